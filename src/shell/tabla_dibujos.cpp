/*
 * Lists the drawings of a Tabla_Dibujos in a modal dialog where the user can rename them or take
 * rows out. Each row carries its drawing's index as hidden data on the name cell. On Ok the
 * remaining rows are matched back by that index and a new list replaces the old one; cancelling
 * leaves the caller's table untouched.
 */
#include "platform/tabla_dibujos.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qlm {

// Seven cells in the order of the editor's header labels; a negative count is shown as 0, while
// the index goes out as it is.
std::vector<QString> Tabla_Dibujos_Celdas(const Tabla_Dibujos::Fila& f) {
    const auto cuenta = [](int32_t n) { return QString::number(std::max(0, n)); };
    return {f.nombre,          f.tipo,           cuenta(f.puntos), cuenta(f.polilineas), cuenta(f.triangulos),
            cuenta(f.textos), QString::number(f.indice)};
}

bool Editor_Dibujos_Muestra(Tabla_Dibujos& t) {
    QDialog d;
    d.setWindowTitle(QStringLiteral("Editor de dibujos"));
    auto* tabla = new QTableWidget(int(t.filas.size()), 7, &d);
    tabla->setHorizontalHeaderLabels({QStringLiteral("Nombre"), QStringLiteral("Tipo"), QStringLiteral("Puntos"),
                                      QStringLiteral("Polilíneas"), QStringLiteral("Triángulos"),
                                      QStringLiteral("Textos"), QStringLiteral("Nº")});
    for (int r = 0; r < int(t.filas.size()); ++r) {
        const Tabla_Dibujos::Fila& f = t.filas[size_t(r)];
        const std::vector<QString> celdas = Tabla_Dibujos_Celdas(f);
        for (int c = 0; c < 7; ++c) {
            auto* it = new QTableWidgetItem(celdas[size_t(c)]);
            // Only the name is edited here; the row keeps the drawing's index.
            if (c != 0) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (c == 0) it->setData(Qt::UserRole, f.indice);
            tabla->setItem(r, c, it);
        }
    }
    // The counts take what they need and the name the rest, so that names stay readable.
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // This must follow the call above, which sets the mode of all sections, the name's included.
    tabla->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* quitar = new QPushButton(QStringLiteral("Eliminar fila"), &d);
    QObject::connect(quitar, &QPushButton::clicked, &d, [tabla] {
        const int r = tabla->currentRow();
        if (r >= 0) tabla->removeRow(r);
    });
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* caja = new QVBoxLayout(&d);
    caja->addWidget(tabla);
    caja->addWidget(quitar);
    caja->addWidget(botones);
    d.resize(720, 420);
    if (d.exec() != QDialog::Accepted) return false;
    std::vector<Tabla_Dibujos::Fila> quedan;
    for (int r = 0; r < tabla->rowCount(); ++r) {
        // Row numbers stop matching t.filas once a row is removed: with indices 4, 7, 9 and the
        // second row gone, row 1 holds 9. The indices must be unique, as the loop below copies
        // each match.
        const int32_t indice = tabla->item(r, 0)->data(Qt::UserRole).toInt();
        for (const Tabla_Dibujos::Fila& f : t.filas)
            if (f.indice == indice) {
                // Copying the old row keeps its real counts; only the name comes from the table.
                Tabla_Dibujos::Fila n = f;
                n.nombre = tabla->item(r, 0)->text();
                quedan.push_back(n);
            }
    }
    t.filas = quedan;
    return true;
}

} // namespace qlm
