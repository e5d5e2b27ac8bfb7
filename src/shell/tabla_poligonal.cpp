/*
 * Edits the points of a traverse, the errors of its measurements and a text height in a modal
 * dialog. The table holds plain text, in which an empty cell means that no value was given. Ok
 * runs lee, which checks the rows in order and writes to the caller's Tabla_Poligonal only once
 * all of them can be read; otherwise the dialog stays open with the edits in place. No adjustment
 * is computed here.
 */
#include "platform/tabla_poligonal.h"

#include "core/numeros_texto.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace qlm {

namespace {

// The order must match the header labels; Columnas, last, is the number of columns.
enum Columna { Col_Nombre, Col_X, Col_Y, Col_Angulo, Col_Distancia, Columnas };

// An empty cell is no value; a number takes a decimal point or comma.
std::optional<double> numero(const QString& texto, bool& mal) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(v)) {
        mal = true;
        return std::nullopt;
    }
    return v;
}

// The flag, not the value, decides: a coordinate of 0 is still written, and a missing one stays
// blank so that numero reads it back as missing.
QString celda(bool hay, double v, int decimales) { return hay ? Formato_Num(v, decimales) : QString(); }

class Editor_Poligonal_Dialogo : public QDialog {
public:
    explicit Editor_Poligonal_Dialogo(Tabla_Poligonal& t) : t_(t) {
        setWindowTitle(QStringLiteral("Poligonal por mínimos cuadrados"));
        auto* ayuda = new QLabel(QStringLiteral(
            "Puntos en el orden de la poligonal: primero el punto de orientación y la estación de salida, con "
            "coordenadas; en cada estación, el ángulo horizontal del punto anterior al siguiente y la distancia "
            "reducida al siguiente. Un punto con coordenadas queda fijo; para cerrar, repite el nombre de la "
            "primera estación."), this);
        ayuda->setWordWrap(true);
        tabla_ = new QTableWidget(0, Columnas, this);
        tabla_->setHorizontalHeaderLabels({QStringLiteral("Punto"), QStringLiteral("X"), QStringLiteral("Y"),
                                           QStringLiteral("Ángulo (g)"), QStringLiteral("Distancia (m)")});
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        for (const auto& f : t_.filas) anade(f, tabla_->rowCount());
        auto* nueva = new QPushButton(QStringLiteral("Añadir fila"), this);
        connect(nueva, &QPushButton::clicked, this, [this] {
            // Row order is the order of the traverse, so a new row goes just after the current
            // one: with row 2 current it becomes row 3. With none current it goes at the end.
            anade({}, tabla_->currentRow() >= 0 ? tabla_->currentRow() + 1 : tabla_->rowCount());
        });
        auto* quita = new QPushButton(QStringLiteral("Quitar fila"), this);
        connect(quita, &QPushButton::clicked, this, [this] {
            if (tabla_->currentRow() >= 0) tabla_->removeRow(tabla_->currentRow());
        });
        auto* filas = new QHBoxLayout;
        filas->addWidget(nueva);
        filas->addWidget(quita);
        filas->addStretch();

        // Decimals and range come before the value, because setValue rounds and clamps to what is
        // in force: with the default maximum of 99.99, an error of 150 would be cut to 99.99.
        auto campo = [this](double v, int decimales, double maximo) {
            auto* c = new QDoubleSpinBox(this);
            c->setDecimals(decimales);
            c->setRange(0, maximo);
            c->setValue(v);
            return c;
        };
        angulo_ = campo(t_.precision.Angulo_cc, 1, 100000);
        mm_ = campo(t_.precision.Distancia_mm, 1, 10000);
        ppm_ = campo(t_.precision.Distancia_ppm, 1, 10000);
        altura_ = campo(t_.Altura_Texto, 2, 1000);
        auto* forma = new QFormLayout;
        forma->addRow(QStringLiteral("Error de los ángulos (cc)"), angulo_);
        forma->addRow(QStringLiteral("Error de las distancias (mm)"), mm_);
        forma->addRow(QStringLiteral("Error de las distancias (ppm)"), ppm_);
        forma->addRow(QStringLiteral("Altura de texto (0 automática)"), altura_);

        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            if (lee()) accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* lay = new QVBoxLayout(this);
        lay->addWidget(ayuda);
        lay->addWidget(tabla_);
        lay->addLayout(filas);
        lay->addLayout(forma);
        lay->addWidget(botones);
        resize(720, 560);
    }

private:
    // The table back into t_; false (and said) when a cell does not hold a number.
    bool lee() {
        std::vector<Poligonal_Fila> r;
        for (int i = 0; i < tabla_->rowCount(); ++i) {
            auto texto = [&](int c) { return tabla_->item(i, c) ? tabla_->item(i, c)->text() : QString(); };
            Poligonal_Fila f;
            f.Nombre = texto(Col_Nombre).trimmed();
            bool mal = false;
            const auto x = numero(texto(Col_X), mal), y = numero(texto(Col_Y), mal);
            const auto a = numero(texto(Col_Angulo), mal), d = numero(texto(Col_Distancia), mal);
            if (mal) {
                QMessageBox::warning(this, windowTitle(), QStringLiteral("La fila ") + QString::number(i + 1) +
                                                              QStringLiteral(" tiene un número que no se entiende"));
                return false;
            }
            // Tested after the bad numbers, so that unreadable text is reported and not dropped
            // with the row. A row with only a name is kept.
            if (f.Nombre.isEmpty() && !x && !y && !a && !d) continue; // an empty row
            // Both coordinates are needed, and presence is what counts: 0 and 0 give Con_XY true,
            // X alone gives false.
            f.Con_XY = x && y;
            f.X = x.value_or(0), f.Y = y.value_or(0);
            f.Con_Angulo = a.has_value(), f.Angulo = a.value_or(0);
            f.Con_Distancia = d.has_value(), f.Distancia = d.value_or(0);
            r.push_back(f);
        }
        // Nothing in t_ is touched before this point, so the early return above leaves it whole.
        t_.filas = std::move(r);
        t_.precision = {angulo_->value(), mm_->value(), ppm_->value()};
        t_.Altura_Texto = altura_->value();
        return true;
    }

    void anade(const Poligonal_Fila& f, int i) {
        tabla_->insertRow(i);
        tabla_->setItem(i, Col_Nombre, new QTableWidgetItem(f.Nombre));
        tabla_->setItem(i, Col_X, new QTableWidgetItem(celda(f.Con_XY, f.X, 3)));
        tabla_->setItem(i, Col_Y, new QTableWidgetItem(celda(f.Con_XY, f.Y, 3)));
        tabla_->setItem(i, Col_Angulo, new QTableWidgetItem(celda(f.Con_Angulo, f.Angulo, 4)));
        tabla_->setItem(i, Col_Distancia, new QTableWidgetItem(celda(f.Con_Distancia, f.Distancia, 3)));
    }

    Tabla_Poligonal& t_;
    QTableWidget* tabla_ = nullptr;
    QDoubleSpinBox *angulo_ = nullptr, *mm_ = nullptr, *ppm_ = nullptr, *altura_ = nullptr;
};

} // namespace

bool Editor_Poligonal_Muestra(Tabla_Poligonal& t) {
    const Tabla_Poligonal antes = t;
    Editor_Poligonal_Dialogo d(t);
    d.setParent(QApplication::activeWindow(), d.windowFlags());
    if (d.exec() == QDialog::Accepted) return true;
    // Puts back the copy taken before the dialog, so a cancelled edit leaves t as it came in.
    t = antes;
    return false;
}

} // namespace qlm
