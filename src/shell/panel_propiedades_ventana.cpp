// The properties panel on the main window: the point stepped to marked and brought into view,
// polylines highlighted, the drawing redrawn after an edit, entity capture, the help tips beside
// the panel, and the panel dragged and kept where it was left.
#include "shell/f_qlm.h"

#include "commands/busca_polilinea.h"
#include "commands/info_rapida.h"
#include "commands/sel_ventana.h"
#include "work/seleccion_estado.h"
#include "commands/tarjeta.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "platform/ajustes.h"
#include "view/ajustes_shell.h"
#include "shell/area_dibujo.h"
#include "shell/disposicion.h"
#include "shell/panel_propiedades.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"

#include <QFrame>
#include <cmath>

namespace qlm {

namespace {
QPoint arrastre_; // cursor to panel corner, while the panel is dragged
}

void F_qlm::uP1_Conecta() {
    uP1 = new uP(draw);
    connect(uP1, &uP::Puntito, this, [this](int32_t n) { uP1_Puntito(n); });
    connect(uP1, &uP::Polilin, this, [](int32_t p) { Polilinea_Senala(p, 7, 0); });
    connect(uP1, &uP::Redibuja, this, [] {
        CAPAS_ACTUALIZA(0);
        Dibuja(0, 0);
    });
    connect(uP1, &uP::Captura, this, [] { Sel_Modo_Entidades(); });
    connect(uP1, &uP::Etiqueta, this, [this](int imagen, const QString& t, const QString& o, const QString& a) {
        const int x = int((uP1->x() + uP1->width() + fradraw->x()) * Twips_Por_Pixel);
        int y = int((uP1->y() + fradraw->y()) * Twips_Por_Pixel);
        if (imagen == 8011) y = int((uP1->y() + uP1->height() + fradraw->y()) * Twips_Por_Pixel) - 400;
        Etiqueta_pon(int16_t(imagen), t, o, a, x, y);
    });
    connect(uP1, &uP::MouseDown, this, [this](int b, int, double x, double y) {
        if (b != 1) return;
        arrastre_ = QPoint(int(x), int(y)) - uP1->pos();
        uP1->raise();
    });
    connect(uP1, &uP::Mueve, this, [this](int b, int, double x, double y) {
        if (b == 1) uP1->move(QPoint(int(x), int(y)) - arrastre_);
    });
    connect(uP1, &uP::Graba, this, [this](int b, int, double, double) {
        if (b != 1) return;
        Preferencias.Situa_X = float(uP1->y() * Twips_Por_Pixel);
        Preferencias.Situa_Y = float(uP1->x() * Twips_Por_Pixel);
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Propiedades"), QStringLiteral("Situa X"), Preferencias.Situa_X);
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Propiedades"), QStringLiteral("Situa Y"), Preferencias.Situa_Y);
    });
}

void F_qlm::uP1_Sitio() {
    // "Situa X" holds the top and "Situa Y" the left; the panel stays inside the drawing.
    const int top = int(Preferencias.Situa_X / Twips_Por_Pixel), left = int(Preferencias.Situa_Y / Twips_Por_Pixel);
    uP1->move(std::clamp(left, 0, std::max(0, draw->width() - 40)), std::clamp(top, 0, std::max(0, draw->height() - 40)));
}

void F_qlm::uP1_Puntito(int32_t n) {
    Trabajo& w = W;
    if (w.NPuntos < 1) return;
    auto& v = w.Vista_Estado;
    const double escala = v.Escala == 0 ? 1 : v.Escala;
    const double ancho = v.Ancho_Pantalla, alto = v.Alto_Pantalla;
    const double xr = v.X0 + ancho * escala, yt = v.Y0 + alto * escala;
    n = std::clamp(n, int32_t(1), w.NPuntos);
    const double x = w.PtoX[n], y = w.PtoY[n];
    if (!(v.X0 < x && x < xr && v.Y0 < y && y < yt)) {
        v.X0 = x - ancho * escala / 2;
        v.Y0 = y - alto * escala / 2;
        Dibuja(0, 0);
    }
    Info.LinC_X = Pantalla_X(x);
    Info.LinC_Y = Pantalla_Y(y);
    Info.LinC_Visible = true;
    draw->update();
}

void F_qlm::Propiedades_Muestra() { uP1->Mostrar(); }

void F_qlm::Propiedades_Limpia() {
    Info.LinC_Visible = false;
    uP1->Limpia();
}

} // namespace qlm
