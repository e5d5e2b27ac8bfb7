/*
 * Edits points in a modal dialog and keeps X, Y in step with longitude, latitude through the
 * callbacks of Tabla_Puntos. A hand edit reaches celda_cambiada, which recomputes the other pair,
 * while a change of zone or hemisphere recomputes the geographic cells of all rows. The dialog's
 * own writes go through pon, which silences the table so that the two conversions cannot set each
 * other off. Whether a_geo is set decides which controls and columns show. On OK, recoge builds a
 * new list and replaces the caller's rows, layers and zone together.
 */
#include "platform/tabla_puntos.h"

#include "platform/numero_tecleado.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace qlm {

namespace {

// Column indices in display order; the last enumerator is the column count.
enum Columna_Punto { Numero, X, Y, Z, Codigo, Capa, Longitud, Latitud, Columnas_Punto };

// Fixed notation keeps large coordinates readable: 4500000 gives "4500000.000", where the default
// format would give 4.5e+06.
QString con_decimales(double v, int decimales) { return QString::number(v, 'f', decimales); }

class Editor_Puntos_Dialogo : public QDialog {
public:
    explicit Editor_Puntos_Dialogo(Tabla_Puntos& t) : t_(t) {
        const bool geo = bool(t.a_geo);
        setWindowTitle(geo || t.titulo.isEmpty() ? QStringLiteral("Utm a Geográficas:") : t.titulo);
        auto* arriba = new QHBoxLayout;
        arriba->addWidget(new QLabel(QStringLiteral("Huso:")));
        huso_ = new QSpinBox;
        huso_->setRange(1, 60);
        // The sign of t.huso carries the hemisphere: -30 sets 30 here and selects Sur below. A
        // zone of 0 is raised to 1 to fit the spin box.
        huso_->setValue(std::clamp<int>(std::abs(t.huso), 1, 60));
        arriba->addWidget(huso_);
        hemisferio_ = new QComboBox;
        hemisferio_->addItems({QStringLiteral("Norte"), QStringLiteral("Sur")});
        hemisferio_->setCurrentIndex(t.huso < 0 ? 1 : 0);
        arriba->addWidget(hemisferio_);
        arriba->addStretch();
        auto* anade = new QPushButton(QStringLiteral("Añadir punto"));
        arriba->addWidget(anade);
        auto* quita = new QPushButton(QStringLiteral("Eliminar filas"));
        arriba->addWidget(quita);
        // Items 0 and 1 are the label and the zone box, the first two widgets added. A widget
        // inserted before them would shift these indices.
        for (int k = 0; k < 2; ++k) arriba->itemAt(k)->widget()->setVisible(geo);
        huso_->setVisible(geo), hemisferio_->setVisible(geo), quita->setVisible(!geo);

        tabla_ = new QTableWidget(int(t.filas.size()), Columnas_Punto);
        tabla_->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("X"), QStringLiteral("Y"),
                                           QStringLiteral("Z"), QStringLiteral("Código"), QStringLiteral("Capa"),
                                           QStringLiteral("Longitud"), QStringLiteral("Latitud")});
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // With a_geo set, pon_fila reads the zone and hemisphere controls, so both must exist and
        // hold their values before this loop.
        for (int r = 0; r < int(t.filas.size()); ++r) pon_fila(r, t.filas[size_t(r)]);
        tabla_->setColumnHidden(Longitud, !geo), tabla_->setColumnHidden(Latitud, !geo);

        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        auto* v = new QVBoxLayout(this);
        v->addLayout(arriba);
        v->addWidget(tabla_);
        v->addWidget(botones);
        resize(900, 520);

        // Fires for edits typed by the user; cells written through pon stay silent.
        connect(tabla_, &QTableWidget::cellChanged, this, [this](int r, int c) { celda_cambiada(r, c); });
        connect(huso_, &QSpinBox::valueChanged, this, [this] { geograficas_todas(); });
        connect(hemisferio_, &QComboBox::currentIndexChanged, this, [this] { geograficas_todas(); });
        connect(anade, &QPushButton::clicked, this, [this] {
            Tabla_Puntos::Fila f;
            f.numero = QString::number(tabla_->rowCount() + 1);
            f.capa = 1;
            // The row must exist before pon_fila, because a table ignores items set outside its
            // rows. Afterwards its index is rowCount() - 1.
            tabla_->insertRow(tabla_->rowCount());
            pon_fila(tabla_->rowCount() - 1, f);
            tabla_->scrollToBottom();
        });
        connect(quita, &QPushButton::clicked, this, [this] {
            // The selected rows go, from the last up.
            QList<int> filas;
            // selectedRows lists only rows selected across their full width. With none, the row of
            // the current cell is taken instead.
            for (const auto& r : tabla_->selectionModel()->selectedRows()) filas << r.row();
            if (filas.isEmpty() && tabla_->currentRow() >= 0) filas << tabla_->currentRow();
            // Removing from the bottom keeps the pending indices valid: taking out row 2 first
            // would turn row 5 into row 4.
            std::sort(filas.begin(), filas.end(), std::greater<int>());
            for (int r : filas) tabla_->removeRow(r);
        });
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            if (recoge()) accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

private:
    // Joins both controls into one signed zone: 30 with Sur gives -30.
    int16_t huso() const { return int16_t(hemisferio_->currentIndex() == 1 ? -huso_->value() : huso_->value()); }

    QString texto(int r, int c) const {
        const QTableWidgetItem* i = tabla_->item(r, c);
        return i ? i->text() : QString();
    }

    // Writes a cell without emitting cellChanged; the blocker lasts until the function returns. An
    // existing item is reused rather than replaced, so data attached to it, such as the origin in
    // the number cell, is kept.
    void pon(int r, int c, const QString& s) {
        const QSignalBlocker b(tabla_);
        if (QTableWidgetItem* i = tabla_->item(r, c)) i->setText(s);
        else tabla_->setItem(r, c, new QTableWidgetItem(s));
    }

    // Row r must already exist. The geographic cells come last because they are computed from the
    // X and Y text just written.
    void pon_fila(int r, const Tabla_Puntos::Fila& f) {
        pon(r, Numero, f.numero);
        // The origin travels as user data on the number cell, so it survives the user retyping the
        // number. The item exists by now because pon has just made it.
        tabla_->item(r, Numero)->setData(Qt::UserRole, f.origen);
        pon(r, X, con_decimales(f.x, 3));
        pon(r, Y, con_decimales(f.y, 3));
        pon(r, Z, con_decimales(f.z, 3));
        pon(r, Codigo, f.codigo);
        // f.capa is 1-based; a value outside the layer list shows as a blank cell, which recoge
        // reads back as layer 1.
        pon(r, Capa, f.capa >= 1 && f.capa <= t_.capas.size() ? t_.capas[f.capa - 1] : QString());
        geograficas(r);
    }

    // Longitude and latitude of a row from its X and Y.
    void geograficas(int r) {
        // Works from the cell text, not from a stored record. If X or Y cannot be read, both
        // geographic cells are blanked instead of keeping values that no longer belong to the row.
        const auto x = Numero_Tecleado(texto(r, X)), y = Numero_Tecleado(texto(r, Y));
        double lon = 0, lat = 0;
        if (x && y && t_.a_geo) t_.a_geo(*x, *y, lon, lat, huso());
        pon(r, Longitud, x && y ? con_decimales(lon, 9) : QString());
        pon(r, Latitud, x && y ? con_decimales(lat, 9) : QString());
    }

    // A new zone or hemisphere leaves X and Y fixed and changes what they mean in longitude and
    // latitude.
    void geograficas_todas() {
        for (int r = 0; r < tabla_->rowCount(); ++r) geograficas(r);
    }

    // Only the four coordinate columns cause any work here, and each pair drives the other.
    void celda_cambiada(int r, int c) {
        if (c == X || c == Y) {
            geograficas(r);
        } else if ((c == Longitud || c == Latitud) && t_.a_utm) {
            const auto lon = Numero_Tecleado(texto(r, Longitud)), lat = Numero_Tecleado(texto(r, Latitud));
            // With one half blank or unreadable, X and Y keep their last values until both can be
            // read.
            if (!lon || !lat) return;
            double x = 0, y = 0;
            t_.a_utm(*lon, *lat, x, y, huso());
            // These writes are silent, so the longitude or latitude just typed is not replaced by
            // the result of converting the rounded X and Y back.
            pon(r, X, con_decimales(x, 3));
            pon(r, Y, con_decimales(y, 3));
        }
    }

    // Reads the table back; a cell that is no number keeps the dialog open.
    bool recoge() {
        // Rows and layer names are gathered in locals, so a refusal at a later row leaves t_ as it
        // was.
        std::vector<Tabla_Puntos::Fila> filas;
        QStringList capas = t_.capas;
        for (int r = 0; r < tabla_->rowCount(); ++r) {
            const auto x = Numero_Tecleado(texto(r, X)), y = Numero_Tecleado(texto(r, Y)), z = Numero_Tecleado(texto(r, Z));
            if (!x || !y || !z) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("Coordenada no válida en la fila %1").arg(r + 1));
                // Selects the first coordinate that failed, tested in the order X, Y, Z.
                tabla_->setCurrentCell(r, !x ? X : !y ? Y : Z);
                return false;
            }
            Tabla_Puntos::Fila f;
            f.numero = texto(r, Numero).trimmed();
            if (const QTableWidgetItem* i = tabla_->item(r, Numero)) f.origen = i->data(Qt::UserRole).toInt();
            f.codigo = texto(r, Codigo);
            f.x = *x, f.y = *y, f.z = *z;
            const QString capa = texto(r, Capa).trimmed();
            // A blank name means index 0. indexOf gives -1 for an unknown name, which is then
            // appended, so later rows with that name find it: with three layers, the first new
            // name gets index 3 and f.capa becomes 4.
            int k = capa.isEmpty() ? 0 : int(capas.indexOf(capa));
            if (k < 0) {
                capas << capa;
                k = int(capas.size()) - 1;
            }
            f.capa = k + 1;
            filas.push_back(f);
        }
        t_.filas = std::move(filas);
        t_.capas = capas;
        t_.huso = huso();
        return true;
    }

    Tabla_Puntos& t_;
    QSpinBox* huso_ = nullptr;
    QComboBox* hemisferio_ = nullptr;
    QTableWidget* tabla_ = nullptr;
};

} // namespace

// Blocks until the dialog closes; t is written only when the result is true.
bool Editor_Puntos_Muestra(Tabla_Puntos& t) {
    Editor_Puntos_Dialogo d(t);
    return d.exec() == QDialog::Accepted;
}

} // namespace qlm
