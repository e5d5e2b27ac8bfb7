#include "shell/panel_captura.h"

#include "core/numeros_texto.h"
#include "model/rototraslacion.h"

#include <QDockWidget>
#include <QListWidget>
#include <QMainWindow>

namespace qlm {

void Panel_Captura_Refresca(QMainWindow* ventana) {
    if (!ventana) return;
    const auto& c = Captura_Datos;
    // The panel is the window's own child: looked for among its children alone, not through every
    // widget of the window (this runs at each refresh of an interactive command).
    auto* d = ventana->findChild<QDockWidget*>(QStringLiteral("Panel_Captura"), Qt::FindDirectChildrenOnly);
    if (!d) {
        if (!c.Activa) return;
        d = new QDockWidget(ventana);
        d->setObjectName(QStringLiteral("Panel_Captura"));
        d->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        d->setWidget(new QListWidget(d));
        ventana->addDockWidget(Qt::RightDockWidgetArea, d);
    }
    if (!c.Activa) {
        d->hide();
        return;
    }
    d->setWindowTitle(c.Titulo);
    auto* l = static_cast<QListWidget*>(d->widget());
    l->clear();
    for (size_t i = 0; i < c.Pasos.size(); ++i) {
        const Captura_Paso& p = c.Pasos[i];
        QString t = p.Etiqueta.trimmed();
        if (p.Hecho) {
            t += p.Tipo == 10 ? QStringLiteral(": ") + QString::number(p.Indice)
                              : QStringLiteral(": ") + Formato_Num(p.X, 3) + QStringLiteral("  ") + Formato_Num(p.Y, 3);
        }
        auto* e = new QListWidgetItem(t, l);
        if (int(i) == c.Actual) l->setCurrentItem(e);
    }
    d->show();
}

} // namespace qlm
