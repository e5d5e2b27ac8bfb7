/*
 * Shows a modal dialog with the works of a request and returns the path of the chosen one, or an
 * empty string if none is chosen. The request's own callback, when there is one, draws both the
 * small icons, all made before the dialog opens, and the larger preview, made as the current item
 * changes.
 */
#include "platform/visor_obras.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

namespace qlm {

QString Visor_Obras_Muestra(const Peticion_Obra& p) {
    QDialog d(QApplication::activeWindow());
    d.setWindowTitle(p.titulo.isEmpty() ? QStringLiteral("Quiloma") : p.titulo);
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(p.rotulo, &d));
    auto* fila = new QHBoxLayout;
    lay->addLayout(fila);
    auto* lista = new QListWidget(&d);
    // Each work with a thumbnail of its own beside its name.
    const QSize icono(96, 72);
    lista->setIconSize(icono);
    for (const QString& r : p.rutas) {
        auto* e = new QListWidgetItem(QFileInfo(r).completeBaseName(), lista);
        // The list shows only the base name, which works in different folders may share, so the
        // full path is kept in the item and read back for the preview and the result.
        e->setData(Qt::UserRole, r);
        e->setToolTip(r);
        if (p.vista_previa) {
            const QImage img = p.vista_previa(r, icono);
            if (!img.isNull()) e->setIcon(QIcon(QPixmap::fromImage(img)));
        }
    }
    fila->addWidget(lista, 1);
    const QSize tamano(360, 260);
    auto* previa = new QLabel(&d);
    previa->setFixedSize(tamano);
    previa->setAlignment(Qt::AlignCenter);
    previa->setStyleSheet(QStringLiteral("background: rgb(48, 52, 48);"));
    fila->addWidget(previa);
    QObject::connect(lista, &QListWidget::currentItemChanged, &d, [&](QListWidgetItem* e) {
        previa->clear();
        if (!e || !p.vista_previa) return;
        const QImage img = p.vista_previa(e->data(Qt::UserRole).toString(), tamano);
        if (!img.isNull()) previa->setPixmap(QPixmap::fromImage(img));
    });
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, &d);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(lista, &QListWidget::itemDoubleClicked, &d, &QDialog::accept);
    lay->addWidget(botones);
    // Done after connecting the handler, so that the first work already has its preview when the
    // dialog opens.
    if (lista->count() > 0) lista->setCurrentRow(0);
    // Open can be pressed with an empty list, so acceptance alone does not prove there is a
    // current item.
    if (d.exec() != QDialog::Accepted || !lista->currentItem()) return QString();
    return lista->currentItem()->data(Qt::UserRole).toString();
}

} // namespace qlm
