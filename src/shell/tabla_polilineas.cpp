/*
 * Shows polylines and layers as two tables in a modal dialog and writes the edits back to the
 * caller's Tabla_Polilineas only when every cell passes its check. The constructor fills the
 * tables so that row r stands for record r, and neither table gains or loses rows, so the indices
 * still match on the way back. On OK, recoge works on copies: the layers go first, because the
 * polylines are then matched against the edited layer names, and both copies are moved into place
 * at the end. Cancel leaves the caller's data untouched.
 */
#include "platform/tabla_polilineas.h"

#include "platform/numero_tecleado.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// Column indices of the two tables. The last enumerator of each is the column count, and the
// header labels must follow the same order.
enum Col_Pol { P_Numero, P_Tipo, P_Vertices, P_Capa, P_Color, P_Columnas };
enum Col_Capa { C_Nombre, C_Activa, C_Color, C_Tipo, C_Grosor, C_Columnas };

// Accepts a whole number within [minimo, maximo]. The range is tested before the cast, so with the
// bounds used here the conversion to int32_t cannot overflow. A value of 12.5 differs from its
// floor, 12, and yields nullopt, as does text that Numero_Tecleado cannot read.
std::optional<int32_t> entero(const QString& texto, double minimo, double maximo) {
    const auto v = Numero_Tecleado(texto);
    if (!v || *v != std::floor(*v) || *v < minimo || *v > maximo) return std::nullopt;
    return int32_t(*v);
}

// Clears only the edit flag, so the cell can still be selected.
QTableWidgetItem* fija(const QString& s) {
    auto* i = new QTableWidgetItem(s);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

class Editor_Polilineas_Dialogo : public QDialog {
public:
    explicit Editor_Polilineas_Dialogo(Tabla_Polilineas& t) : t_(t) {
        setObjectName(QStringLiteral("Editor_Polilineas"));
        setWindowTitle(QStringLiteral("Polilíneas"));
        auto* pestanas = new QTabWidget;
        pols_ = new QTableWidget(int(t.polilineas.size()), P_Columnas);
        pols_->setObjectName(QStringLiteral("Tabla_Polilineas"));
        pols_->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Tipo"), QStringLiteral("Vértices"),
                                          QStringLiteral("Capa"), QStringLiteral("Color")});
        pols_->verticalHeader()->hide();
        for (int r = 0; r < int(t.polilineas.size()); ++r) {
            const auto& p = t.polilineas[size_t(r)];
            pols_->setItem(r, P_Numero, fija(QString::number(r + 1)));
            pols_->setItem(r, P_Tipo, fija(QString::number(p.tipo)));
            pols_->setItem(r, P_Vertices, fija(QString::number(p.vertices)));
            // Layer numbers are 1-based: capa 3 shows the name of capas[2]. A number outside the
            // list is shown as digits, and recoge refuses those on OK unless a layer has them as
            // its name.
            const bool capa_valida = p.capa >= 1 && p.capa <= int32_t(t.capas.size());
            pols_->setItem(r, P_Capa, new QTableWidgetItem(capa_valida ? t.capas[size_t(p.capa - 1)].nombre
                                                                        : QString::number(p.capa)));
            pols_->setItem(r, P_Color, new QTableWidgetItem(QString::number(p.color)));
        }
        capas_ = new QTableWidget(int(t.capas.size()), C_Columnas);
        capas_->setObjectName(QStringLiteral("Tabla_Capas"));
        capas_->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Activa"), QStringLiteral("Color"),
                                           QStringLiteral("Tipo"), QStringLiteral("Grosor")});
        for (int r = 0; r < int(t.capas.size()); ++r) {
            const auto& c = t.capas[size_t(r)];
            capas_->setItem(r, C_Nombre, new QTableWidgetItem(c.nombre));
            auto* activa = new QTableWidgetItem;
            // The cell carries just a check box. With text editing taken away, the check state is
            // the one thing recoge has to read from it.
            activa->setFlags((activa->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
            activa->setCheckState(c.activa ? Qt::Checked : Qt::Unchecked);
            capas_->setItem(r, C_Activa, activa);
            capas_->setItem(r, C_Color, new QTableWidgetItem(QString::number(c.color)));
            capas_->setItem(r, C_Tipo, new QTableWidgetItem(QString::number(c.tipo)));
            // QString::number gives six significant digits by default, which hides the float's
            // rounding tail: 0.1f widened to double still shows as 0.1.
            capas_->setItem(r, C_Grosor, new QTableWidgetItem(QString::number(double(c.grosor))));
        }
        pestanas->addTab(pols_, QStringLiteral("Polilíneas"));
        pestanas->addTab(capas_, QStringLiteral("Capas"));
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The tables and buttons were created without a parent; placing them in this dialog's
        // layout makes Qt delete them with the dialog.
        auto* v = new QVBoxLayout(this);
        v->addWidget(pestanas);
        v->addWidget(botones);
        // OK closes the dialog only after recoge has stored everything. After a refusal the typed
        // values are still there to correct.
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            if (recoge()) accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        resize(560, 460);
    }

private:
    // A cell without an item reads as empty text, and outer spaces never count.
    static QString texto(const QTableWidget* t, int r, int c) {
        const QTableWidgetItem* i = t->item(r, c);
        return i ? i->text().trimmed() : QString();
    }

    // Returns false in every case, so recoge can warn, select the cell and leave in one statement.
    bool rechaza(QTableWidget* t, int r, int c, const QString& mensaje) {
        QMessageBox::warning(this, windowTitle(), mensaje);
        t->setCurrentCell(r, c);
        return false;
    }

    // Reads both tables back; a bad cell keeps the dialog open with the cell selected.
    bool recoge() {
        // Working on a copy means a refusal halfway leaves t_ as it was, and a field without a
        // column keeps its value.
        std::vector<Tabla_Polilineas::Capa> capas = t_.capas;
        for (int r = 0; r < capas_->rowCount(); ++r) {
            auto& c = capas[size_t(r)];
            c.nombre = texto(capas_, r, C_Nombre);
            if (c.nombre.isEmpty()) return rechaza(capas_, r, C_Nombre, QStringLiteral("La capa %1 no tiene nombre").arg(r + 1));
            c.activa = capas_->item(r, C_Activa)->checkState() == Qt::Checked;
            // Colours are limited to 24 bits, 0 to 16777215.
            const auto color = entero(texto(capas_, r, C_Color), 0, 0xFFFFFF);
            if (!color) return rechaza(capas_, r, C_Color, QStringLiteral("Color no válido en la capa %1").arg(r + 1));
            c.color = *color;
            // The upper limit is the largest int16_t, so the cast below loses nothing.
            const auto tipo = entero(texto(capas_, r, C_Tipo), 0, 32767);
            if (!tipo) return rechaza(capas_, r, C_Tipo, QStringLiteral("Tipo de línea no válido en la capa %1").arg(r + 1));
            c.tipo = int16_t(*tipo);
            const auto grosor = Numero_Tecleado(texto(capas_, r, C_Grosor));
            // Zero and fractions are accepted here, unlike the line type, which must be whole.
            if (!grosor || *grosor < 0 || *grosor > 20)
                return rechaza(capas_, r, C_Grosor, QStringLiteral("Grosor no válido en la capa %1").arg(r + 1));
            c.grosor = float(*grosor);
        }
        std::vector<Tabla_Polilineas::Polilinea> pols = t_.polilineas;
        for (int r = 0; r < pols_->rowCount(); ++r) {
            auto& p = pols[size_t(r)];
            const QString capa = texto(pols_, r, P_Capa);
            int32_t k = 0;
            // k is a 1-based layer number and 0 means not found yet; the first match ends the
            // loop. The names as just edited are tried before anything else.
            for (size_t i = 0; i < capas.size() && k == 0; ++i)
                if (capas[i].nombre == capa) k = int32_t(i) + 1;
            // If layer 2 was renamed from "Eje" to "Borde", a polyline cell still saying "Eje"
            // fails above, matches the old list at index 1 and gets k = 2. The old and edited
            // lists have the same length and order, so the number holds for both.
            if (k == 0) {
                // The table may still show a layer's old name, or its number.
                for (size_t i = 0; i < t_.capas.size() && k == 0; ++i)
                    if (t_.capas[i].nombre == capa) k = int32_t(i) + 1;
                // Digits count as a layer number only after both name searches fail. value_or(0)
                // turns a fraction, other text or a number beyond the list into the not-found
                // case.
                if (k == 0) k = entero(capa, 1, double(capas.size())).value_or(0);
            }
            if (k == 0) return rechaza(pols_, r, P_Capa, QStringLiteral("No existe la capa \"%1\" (polilínea %2)").arg(capa).arg(r + 1));
            p.capa = k;
            const auto color = entero(texto(pols_, r, P_Color), 0, 0xFFFFFF);
            if (!color) return rechaza(pols_, r, P_Color, QStringLiteral("Color no válido en la polilínea %1").arg(r + 1));
            p.color = *color;
        }
        // Reached only when all rows of both tables have passed, so layers and polylines change
        // together or not at all.
        t_.capas = std::move(capas);
        t_.polilineas = std::move(pols);
        return true;
    }

    // The caller's object, held by reference; it must outlive the dialog.
    Tabla_Polilineas& t_;
    QTableWidget* pols_ = nullptr;
    QTableWidget* capas_ = nullptr;
};

} // namespace

// Blocks until the dialog closes. True means t holds the checked edits, false that it is
// unchanged.
bool Editor_Polilineas_Muestra(Tabla_Polilineas& t) {
    Editor_Polilineas_Dialogo d(t);
    return d.exec() == QDialog::Accepted;
}

} // namespace qlm
