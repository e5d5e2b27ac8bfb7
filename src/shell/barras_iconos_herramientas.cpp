// The tips of the fixed tool icons: armed on entering an icon, placed by the icon's number beside
// the frame that holds it; a press or a leave hides them, a right press shows the last tip.
#include "commands/tarjeta.h"
#include "core/error_vb.h"
#include "shell/barras_iconos.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/iconos_geometria.h"
#include "shell/iconos_herramientas.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "shell/personaliza_iconos.h"
#include "work/ventana.h"

#include <QFrame>
#include <QTimer>
#include <algorithm>

namespace qlm {

namespace {
constexpr double Tw_Tip = 15.0; // twips to the pixel
} // namespace

void Barras_Iconos::Ico2_Dentro(QWidget* icono, int indice, const QString& clave) {
    Guarda_Procedimiento(QStringLiteral("Ico2_dentro"), [&] {
        if (Menus.Menu_Cerrado == 0) Ventana().QuitaMenu();
        if (clave == Clave_Icono_Dentro) return;
        tip_oculta();
        QWidget* lienzo = personaliza_->fra_Ico->parentWidget();
        F_qlm* f = qobject_cast<F_qlm*>(parent());
        const QPoint p = icono->mapTo(lienzo, QPoint(0, 0));
        const double x = p.x() * Tw_Tip, y = p.y() * Tw_Tip;
        const double bajo_h = (barra_h_->y() + barra_h_->height()) * Tw_Tip;
        const double estado = f && f->coolStatus ? f->coolStatus->y() * Tw_Tip : lienzo->height() * Tw_Tip;
        const double lateral = f && f->fraLateral ? f->fraLateral->x() * Tw_Tip - Tarjeta.Width - 400 : Tarjeta.Left;
        switch (Ico2_Tip_Fila(indice)) {
        case Ico2_Tip::Bajo_Barra_H:
            // Below the bar, ending at the icon's right edge.
            Tarjeta.Left = std::max(0.0, (p.x() + icono->width()) * Tw_Tip - Tarjeta.Width);
            Tarjeta.Top = bajo_h + 300;
            break;
        case Ico2_Tip::Herramientas:
            Tarjeta.Left = x;
            Tarjeta.Top = bajo_h - 390;
            break;
        case Ico2_Tip::Marco2:
            Tarjeta.Left = x;
            Tarjeta.Top = bajo_h + 50;
            break;
        case Ico2_Tip::Estado:
        case Ico2_Tip::Marco3:
            Tarjeta.Left = x + 50;
            Tarjeta.Top = estado - 250 - Tarjeta.Height;
            break;
        case Ico2_Tip::Capas:
        case Ico2_Tip::Arbol:
        case Ico2_Tip::Entidades:
            Tarjeta.Left = lateral;
            Tarjeta.Top = y - 50;
            break;
        case Ico2_Tip::Entidades_Inferior:
            Tarjeta.Left = lateral;
            Tarjeta.Top = y - 50;
            if (Tarjeta.Top + Tarjeta.Height > estado) Tarjeta.Top = estado - Tarjeta.Height - 200;
            break;
        case Ico2_Tip::Sin_Mover: break;
        }
        Timer2->start();
        Clave_Icono_Dentro = Ayuda_Clave = clave;
    });
}

void Barras_Iconos::Ico2_Boton(int boton) {
    if (boton != 2) return;
    Tarjeta.Left = 3550;
    Tarjeta.Top = 3550;
    Tarjeta.Visible = true;
    Ventana().Interaccion_Refresca();
}

} // namespace qlm
