/*
 * Edits a table of layers in a modal dialog. Each row of the Tabla_Capas becomes a table row of
 * items and cell widgets, which hold the edits while the dialog is open. They are read back over
 * the caller's rows only after Ok, so cancelling leaves those rows as they were. Rows can be added
 * at the end but not removed, and reading back relies on that to pair rows by position.
 */
#include "platform/tabla_capas.h"

#include "platform/picture.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qlm {

namespace {

// The order must match the header labels, and Puntos to Textos must stay together, because the
// counts are indexed by their distance from Puntos: Vertices is 7 - 5 = 2, the third count.
enum Columna_Capa { Nombre, Activa, Color, Grosor, Tipo, Puntos, Polilineas, Vertices, Textos, Columnas_Capa };


class Editor_Capas_Dialogo : public QDialog {
public:
    explicit Editor_Capas_Dialogo(Tabla_Capas& t) : t_(t) {
        setWindowTitle(QStringLiteral("Editor de capas"));
        tabla_ = new QTableWidget(0, Columnas_Capa, this);
        tabla_->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Activa"), QStringLiteral("Color"),
                                           QStringLiteral("Grosor"), QStringLiteral("Tipo"), QStringLiteral("Puntos"),
                                           QStringLiteral("Polilíneas"), QStringLiteral("Vértices"), QStringLiteral("Textos")});
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        for (const auto& f : t_.filas) anade(f);
        auto* nueva = new QPushButton(QStringLiteral("Añadir capa"), this);
        connect(nueva, &QPushButton::clicked, this, [this] {
            Tabla_Capas::Fila f;
            f.nombre = QStringLiteral("Capa_") + QString::number(tabla_->rowCount() + 1);
            f.activa = QStringLiteral("Si");
            f.color = 16777215;
            anade(f);
        });
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* lay = new QVBoxLayout(this);
        lay->addWidget(tabla_);
        lay->addWidget(nueva);
        lay->addWidget(botones);
        resize(760, 420);
    }

    void lee() {
        std::vector<Tabla_Capas::Fila> r;
        for (int i = 0; i < tabla_->rowCount(); ++i) {
            // Row i of the table is row i of t_.filas; starting from a copy keeps the counts,
            // which are not read back. Rows beyond the old size were added in the dialog and start
            // from a default Fila.
            Tabla_Capas::Fila f = size_t(i) < t_.filas.size() ? t_.filas[size_t(i)] : Tabla_Capas::Fila{};
            f.nombre = tabla_->item(i, Nombre)->text();
            f.activa = static_cast<QComboBox*>(tabla_->cellWidget(i, Activa))->currentText();
            f.color = tabla_->cellWidget(i, Color)->property("rgb").toInt();
            f.grosor = static_cast<QSpinBox*>(tabla_->cellWidget(i, Grosor))->value();
            f.tipo = static_cast<QSpinBox*>(tabla_->cellWidget(i, Tipo))->value();
            r.push_back(f);
        }
        t_.filas = std::move(r);
    }

private:
    void anade(const Tabla_Capas::Fila& f) {
        const int i = tabla_->rowCount();
        tabla_->insertRow(i);
        tabla_->setItem(i, Nombre, new QTableWidgetItem(f.nombre));
        auto* activa = new QComboBox;
        activa->addItems({QStringLiteral("Si"), QStringLiteral("No")});
        activa->setCurrentIndex(f.activa == QLatin1String("Si") ? 0 : 1);
        tabla_->setCellWidget(i, Activa, activa);
        auto* color = new QPushButton;
        // The rgb property is the value that lee reads back; the style sheet only shows it, so
        // both are set together.
        auto pinta = [color](int32_t rgb) {
            color->setProperty("rgb", rgb);
            color->setStyleSheet(QStringLiteral("background-color: %1").arg(Color_De_RGB(rgb).name()));
        };
        pinta(f.color);
        connect(color, &QPushButton::clicked, this, [this, color, pinta] {
            const QColor c = QColorDialog::getColor(Color_De_RGB(color->property("rgb").toInt()), this);
            // A cancelled colour dialog returns an invalid colour, which leaves the button as it
            // was.
            if (c.isValid()) pinta(RGB(c.red(), c.green(), c.blue()));
        });
        tabla_->setCellWidget(i, Color, color);
        auto* grosor = new QSpinBox;
        grosor->setRange(1, 20);
        // A thickness outside 1 to 20 is brought to the nearer end, so a 0 is shown as 1 and
        // stored as 1 on Ok.
        grosor->setValue(std::clamp(f.grosor, 1, 20));
        tabla_->setCellWidget(i, Grosor, grosor);
        auto* tipo = new QSpinBox;
        tipo->setRange(-32768, 32767);
        tipo->setValue(f.tipo);
        tabla_->setCellWidget(i, Tipo, tipo);
        const int32_t cuentas[] = {f.puntos, f.polilineas, f.vertices, f.textos};
        for (int c = Puntos; c <= Textos; ++c) {
            auto* it = new QTableWidgetItem(QString::number(cuentas[c - Puntos]));
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tabla_->setItem(i, c, it);
        }
    }

    Tabla_Capas& t_;
    QTableWidget* tabla_ = nullptr;
};

} // namespace

bool Editor_Capas_Muestra(Tabla_Capas& t) {
    Editor_Capas_Dialogo d(t);
    // The flags are passed again because setParent with the parent alone would clear the window
    // flag and embed the dialog in its parent.
    d.setParent(QApplication::activeWindow(), d.windowFlags());
    if (d.exec() != QDialog::Accepted) return false;
    d.lee();
    return true;
}

} // namespace qlm
