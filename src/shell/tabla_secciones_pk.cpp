/*
 * Edits a list of records, each with a PK, a label and a section picked from a given list, in a
 * modal dialog. The table is the working copy: anade turns a record into a table row and fila
 * turns a row back into a record. Nothing reaches the caller's data until lee runs, after the
 * dialog has been accepted.
 */
#include "platform/tabla_secciones_pk.h"

#include "core/numeros_texto.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qlm {

namespace {

enum Columna_PK { Col_PK, Col_Etiqueta, Col_Seccion, Columnas_PK };

class Editor_Secciones_PK_Dialogo : public QDialog {
public:
    explicit Editor_Secciones_PK_Dialogo(Tabla_Secciones_PK& t) : t_(t) {
        setWindowTitle(QStringLiteral("Secciones Tipo por PK"));
        tabla_ = new QTableWidget(0, Columnas_PK, this);
        tabla_->setHorizontalHeaderLabels({QStringLiteral("PK"), QStringLiteral("Etiqueta"), QStringLiteral("Sección Tipo")});
        tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        for (const auto& f : t_.filas) anade(f, tabla_->rowCount());
        auto* nueva = new QPushButton(QStringLiteral("Añadir fila"), this);
        connect(nueva, &QPushButton::clicked, this, [this] {
            Tabla_Secciones_PK::Fila f;
            // The new row goes below the current one, or at the end when there is none. It copies
            // the PK and section of the row above it and clears the label; in an empty table i is
            // 0 and a default record is used.
            const int i = tabla_->currentRow() >= 0 ? tabla_->currentRow() + 1 : tabla_->rowCount();
            if (i > 0) f = fila(i - 1);
            f.Etiqueta.clear();
            anade(f, i);
        });
        auto* quita = new QPushButton(QStringLiteral("Quitar fila"), this);
        connect(quita, &QPushButton::clicked, this, [this] {
            if (tabla_->currentRow() >= 0) tabla_->removeRow(tabla_->currentRow());
        });
        auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* filas = new QHBoxLayout;
        filas->addWidget(nueva);
        filas->addWidget(quita);
        filas->addStretch();
        auto* lay = new QVBoxLayout(this);
        lay->addWidget(tabla_);
        lay->addLayout(filas);
        lay->addWidget(botones);
        resize(560, 420);
    }

    // Replaces all the caller's rows with those of the table, in table order.
    void lee() {
        std::vector<Tabla_Secciones_PK::Fila> r;
        for (int i = 0; i < tabla_->rowCount(); ++i) r.push_back(fila(i));
        t_.filas = std::move(r);
    }

private:
    // The item and widget pointers are used unchecked because anade fills all three columns of
    // each row it inserts. The cast relies on the same method placing a QComboBox in the section
    // column.
    Tabla_Secciones_PK::Fila fila(int i) const {
        Tabla_Secciones_PK::Fila f;
        f.PK = Val_Punto(tabla_->item(i, Col_PK)->text());
        f.Etiqueta = tabla_->item(i, Col_Etiqueta)->text();
        f.Seccion = static_cast<QComboBox*>(tabla_->cellWidget(i, Col_Seccion))->currentText();
        return f;
    }

    void anade(const Tabla_Secciones_PK::Fila& f, int i) {
        tabla_->insertRow(i);
        tabla_->setItem(i, Col_PK, new QTableWidgetItem(Formato_Num(f.PK, 3)));
        tabla_->setItem(i, Col_Etiqueta, new QTableWidgetItem(f.Etiqueta));
        auto* s = new QComboBox;
        s->addItems(t_.secciones);
        // indexOf gives -1 for a section that is not in the list; max turns that into the first
        // entry.
        s->setCurrentIndex(std::max(0, int(t_.secciones.indexOf(f.Seccion))));
        // The table takes ownership of the combo box and deletes it with the row.
        tabla_->setCellWidget(i, Col_Seccion, s);
    }

    Tabla_Secciones_PK& t_;
    QTableWidget* tabla_ = nullptr;
};

} // namespace

bool Editor_Secciones_PK_Muestra(Tabla_Secciones_PK& t) {
    Editor_Secciones_PK_Dialogo d(t);
    // setParent without flags would drop the window flags and embed the dialog in the active
    // window, so its own flags are passed along.
    d.setParent(QApplication::activeWindow(), d.windowFlags());
    if (d.exec() != QDialog::Accepted) return false;
    // exec has returned and the dialog is hidden, but its table still exists and can be read.
    d.lee();
    return true;
}

} // namespace qlm
