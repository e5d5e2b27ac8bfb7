/*
 * Edits drawing texts in a modal dialog, one table row per text, with combo boxes for layer and
 * font and a button that removes rows. Since rows can disappear, a row is tied to its record by
 * the origen number in the read-only first column, not by position. On OK, recoge starts each text
 * from the stored record with that number, overwrites it with the cells and stops at the first bad
 * one. The caller's list is replaced only after all rows pass, so texts whose rows were removed
 * drop out of it.
 */
#include "platform/tabla_textos.h"

#include "platform/numero_tecleado.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

// Named, so that batch compilation with the other table editors sees no clash of names.
namespace editor_textos {

// Column indices in display order; the last enumerator is the column count.
enum Col { C_Numero, C_Texto, C_Capa, C_X, C_Y, C_Orientacion, C_Altura, C_Fuente, C_Color, C_Tipo, C_Columnas };

// Used for the number and type columns. recoge depends on the number staying as it was written,
// since it finds the record by it.
QTableWidgetItem* fija(const QString& s) {
    auto* i = new QTableWidgetItem(s);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

QString numero(double v) { return QString::number(v, 'f', 3); }

class Editor_Textos_Dialogo : public QDialog {
public:
    explicit Editor_Textos_Dialogo(Tabla_Textos& t) : t_(t) {
        setObjectName(QStringLiteral("Editor_Textos"));
        setWindowTitle(QStringLiteral("Textos"));
        tabla_ = new QTableWidget(int(t.textos.size()), C_Columnas);
        tabla_->setObjectName(QStringLiteral("Tabla_Textos"));
        tabla_->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Texto"), QStringLiteral("Capa"),
                                           QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Orientación"),
                                           QStringLiteral("Altura"), QStringLiteral("Estilo"),
                                           QStringLiteral("Color"), QStringLiteral("Tipo")});
        tabla_->verticalHeader()->hide();
        // A click selects the full row, which is what selectedRows needs in order to report it to
        // the remove button.
        tabla_->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int r = 0; r < int(t.textos.size()); ++r) {
            const auto& x = t.textos[size_t(r)];
            tabla_->setItem(r, C_Numero, fija(QString::number(x.origen)));
            tabla_->setItem(r, C_Texto, new QTableWidgetItem(x.texto));
            auto* capa = new QComboBox;
            capa->addItems(t.capas);
            // Layers are 1-based in the record and 0-based in the box: capa 3 selects index 2. A
            // value outside the list leaves the box on its first entry, and recoge then stores
            // that one.
            if (x.capa >= 1 && x.capa <= t.capas.size()) capa->setCurrentIndex(x.capa - 1);
            tabla_->setCellWidget(r, C_Capa, capa);
            tabla_->setItem(r, C_X, new QTableWidgetItem(numero(x.x)));
            tabla_->setItem(r, C_Y, new QTableWidgetItem(numero(x.y)));
            tabla_->setItem(r, C_Orientacion, new QTableWidgetItem(QString::number(x.orientacion, 'f', 4)));
            tabla_->setItem(r, C_Altura, new QTableWidgetItem(numero(x.altura)));
            auto* fuente = new QComboBox;
            // The box must be editable before the font is set: an editable box takes any text,
            // while a fixed list would ignore a name it does not contain.
            fuente->setEditable(true);
            fuente->addItems(t.fuentes);
            fuente->setCurrentText(x.fuente);
            tabla_->setCellWidget(r, C_Fuente, fuente);
            tabla_->setItem(r, C_Color, new QTableWidgetItem(QString::number(x.color)));
            tabla_->setItem(r, C_Tipo, fija(x.tipo));
        }
        tabla_->horizontalHeader()->setSectionResizeMode(C_Texto, QHeaderView::Stretch);
        auto* quitar = new QPushButton(QStringLiteral("Quitar filas"));
        quitar->setObjectName(QStringLiteral("Quitar"));
        connect(quitar, &QPushButton::clicked, this, [this] {
            const auto filas = tabla_->selectionModel()->selectedRows();
            std::vector<int> r;
            for (const auto& i : filas) r.push_back(i.row());
            // Sorting through reverse iterators leaves r in descending order: 2, 7, 4 becomes 7,
            // 4, 2. Each removal then leaves the rows still to be removed at their old indices.
            std::sort(r.rbegin(), r.rend());
            for (int f : r) tabla_->removeRow(f);
        });
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        auto* pie = new QHBoxLayout;
        pie->addWidget(quitar);
        pie->addStretch();
        pie->addWidget(botones);
        auto* v = new QVBoxLayout(this);
        v->addWidget(tabla_);
        v->addLayout(pie);
        // A refusal by recoge leaves the dialog open, with what the user typed still in the table.
        connect(botones, &QDialogButtonBox::accepted, this, [this] {
            if (recoge()) accept();
        });
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        resize(900, 520);
    }

private:
    // A cell without an item reads as empty text.
    QString celda(int r, int c) const {
        const QTableWidgetItem* i = tabla_->item(r, c);
        return i ? i->text() : QString();
    }

    // Returns false in every case, so recoge can report the cell and leave in one statement.
    bool rechaza(int r, int c, const QString& mensaje) {
        QMessageBox::warning(this, windowTitle(), mensaje);
        tabla_->setCurrentCell(r, c);
        return false;
    }

    // Reads the rows back; a bad cell keeps the dialog open with the cell selected.
    bool recoge() {
        // Collected apart from t_.textos, which is still needed below as the source of the
        // original records.
        std::vector<Tabla_Textos::Texto> r;
        for (int f = 0; f < tabla_->rowCount(); ++f) {
            Tabla_Textos::Texto x;
            // The whole stored record is copied first, so fields the table does not edit, such as
            // the type, keep their values. The cell assignments must therefore come after this
            // search.
            x.origen = celda(f, C_Numero).toInt();
            for (const auto& o : t_.textos)
                if (o.origen == x.origen) x = o;
            x.texto = celda(f, C_Texto);
            // Back to the 1-based number. An empty layer list gives index -1 and so stores 0.
            x.capa = static_cast<QComboBox*>(tabla_->cellWidget(f, C_Capa))->currentIndex() + 1;
            // Lets one loop parse four columns. The destinations point into x, which is local to
            // this row, so the array has to be built anew for each row.
            const struct {
                int col;
                double* destino;
                const char* nombre;
            } numeros[] = {{C_X, &x.x, "X"}, {C_Y, &x.y, "Y"}, {C_Orientacion, &x.orientacion, "Orientación"},
                           {C_Altura, &x.altura, "Altura"}};
            for (const auto& n : numeros) {
                const auto v = Numero_Tecleado(celda(f, n.col));
                if (!v) return rechaza(f, n.col, QStringLiteral("%1 no válida en el texto %2").arg(QString::fromUtf8(n.nombre)).arg(x.origen));
                *n.destino = *v;
            }
            // Written as a negated comparison so that a NaN would be refused too, along with zero
            // and negative heights.
            if (!(x.altura > 0)) return rechaza(f, C_Altura, QStringLiteral("La altura del texto %1 debe ser mayor de 0").arg(x.origen));
            // Takes the text and not the index, because the user may have typed a font that is not
            // in the list.
            x.fuente = static_cast<QComboBox*>(tabla_->cellWidget(f, C_Fuente))->currentText().trimmed();
            const auto color = Numero_Tecleado(celda(f, C_Color));
            // The range and whole-number tests make the int32_t cast below exact; 16777215 is the
            // largest colour accepted.
            if (!color || *color < 0 || *color > 0xFFFFFF || *color != std::floor(*color))
                return rechaza(f, C_Color, QStringLiteral("Color no válido en el texto %1").arg(x.origen));
            x.color = int32_t(*color);
            r.push_back(x);
        }
        t_.textos = std::move(r);
        return true;
    }

    Tabla_Textos& t_;
    QTableWidget* tabla_ = nullptr;
};

} // namespace editor_textos

// Blocks until the dialog closes; t is written only when the result is true.
bool Editor_Textos_Muestra(Tabla_Textos& t) {
    editor_textos::Editor_Textos_Dialogo d(t);
    return d.exec() == QDialog::Accepted;
}

} // namespace qlm
