/*
 * Turns what the user does in the 3D view into changes of the shared En3D_Estado, then has the
 * model shown again. Steps, presets and drags write the angles Rx, Ry and Rz; En3d_Pon then
 * projects and Dibuja paints, in that order. The box and base switches leave the projection as it
 * is and only repaint. An angle step opens a closed view through Dibuja_3D_activa, while a preset
 * just stores its angles there.
 */
#include "view/vista_3d_ordenes.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/en3d_decora.h"
#include "work/en3d_estado.h"
#include "view/limites_3d.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "view/vista_3d.h"
#include "view/zoom.h"

#include <cmath>

namespace qlm {

namespace {

bool algo_visible() {
    const auto& f = W.Ver_Flags;
    return f.Puntos_Ver() == 1 || f.Terreno.MDT_Ver == 1 || f.Terreno.Curvas_Ver == 1 || f.Polilineas_Ver == 1;
}

} // namespace

void Dibuja3D(const QString& mueve) {
    Guarda_Procedimiento(QStringLiteral("Dibuja3D"), [&] {
        auto& e = En3D_Estado;
        if (mueve.size() >= 2) {
            // The first letter picks the angle and the rest the step: "Z--" takes 0.24 rad off Rz.
            // An unknown step such as "X*" turns nothing, yet still projects and redraws.
            double* angulo = mueve[0] == u'X' ? &e.Rx : mueve[0] == u'Y' ? &e.Ry : mueve[0] == u'Z' ? &e.Rz : nullptr;
            const QStringView paso = QStringView(mueve).mid(1);
            if (angulo) {
                if (paso == u"+") *angulo += En3D_Paso;
                else if (paso == u"-") *angulo -= En3D_Paso;
                else if (paso == u"++") *angulo += En3D_Paso_Largo;
                else if (paso == u"--") *angulo -= En3D_Paso_Largo;
            }
        }
        if (e.Activa != -1) Dibuja_3D_activa(0);
        // The entry can be refused (fewer than 3 points, or not a plan drawing), and then there is
        // no view to paint.
        if (e.Activa != -1) return;
        if (!mueve.isEmpty()) {
            // With the four layers hidden the projection is only marked as due, not computed.
            if (algo_visible()) En3d_Pon();
            else e.Proyeccion_Pendiente = -1;
        }
        Dibuja(0, 0);
        Ventana().Dibujo_Foco();
    });
}

void En3D_Actualiza() {
    En3d_Pon();
    // The redraw of the view paints the base, the box and the gizmo with the model.
    Dibuja(0, 0);
}

void En3D_Exageracion(double n) {
    auto& e = En3D_Estado;
    // Chosen with the view closed, it is the one the view opens with.
    if (e.Activa != -1 && n > 0) e.Exageracion_3D = n;
    // Tested after Exageracion_3D is stored: with the plan at 1 and the view's value at 5,
    // choosing 1 while closed must still replace the 5.
    if (e.Exageracion == n) return;
    e.Exageracion = n;
    En3D_Exageracion_Muestra();
    En3D_Actualiza();
}

void En3D_Exageracion_Muestra() {
    const auto& e = En3D_Estado;
    if (e.Activa != -1) return;
    const double n = e.Exageracion == 0 ? 1 : e.Exageracion;
    Ventana().Control_Texto(QStringLiteral("Combo1"), QStringLiteral("EV: x") + QString::number(n, 'g', 15));
}

namespace {

// A null rz keeps the current turn about Z.
void preset(double rx, double ry, const double* rz) {
    auto& e = En3D_Estado;
    e.Rx = rx, e.Ry = ry;
    if (rz) e.Rz = *rz;
    if (e.Activa == -1) En3D_Actualiza();
}

} // namespace

void En3D_Vista_1() {
    const double rz = -2.44000000506639;
    preset(-1.56999999172986, 4.72000000998378, &rz);
}

void En3D_Vista_2() {
    const double rz = -2.34000000357627;
    preset(-1.56999999172986, 6.02000002935529, &rz);
}

void En3D_Vista_3(int16_t modo) {
    const double rz = -2.64000000804662;
    preset(-0.0999999836087226, 0, modo == 0 ? &rz : nullptr);
}

void En3D_Vista_Inicial() {
    auto& e = En3D_Estado;
    e.Of = 1.0;
    e.Xr0 = 0.6, e.Yr0 = 0.7;
    preset(-1.2, 0, nullptr);
}

void En3D_Caja_Alterna() {
    auto& e = En3D_Estado;
    e.Caja = e.Caja == -1 ? 0 : -1;
    Dibuja(0, 0);
}

void En3D_Base_Alterna() {
    auto& e = En3D_Estado;
    e.Base = e.Base == -1 ? 0 : -1;
    Dibuja(0, 0);
}

void En3D_Redibuja() {
    auto& e = En3D_Estado;
    e.Vista2D = e.Vista2D == -1 ? 0 : -1;
    // The switch changes which heights count, so the limits are taken again before projecting.
    Limites_Dibujo();
    En3d_Pon();
    Dibuja(0, 0);
}

void En3D_Ejes_Alterna() { Ver_Ejes(En3D_Estado.Ejes == -1 ? 0 : -1); }

void En3D_Reencuadra() {
    Vista_Refresca();
    Limites_Dibujo();
    En3d_Pon();
    Dibuja(0, 0);
}

void En3D_Arrastre(float x, float y) {
    auto& e = En3D_Estado;
    if (e.Arrastre_Armado != -1) return;
    const float dx = float(e.Xr0) - x, dy = float(e.Yr0) - y;
    if (std::fabs(dx) < 3 && std::fabs(dy) < 3) return;
    // Measured from the anchor, so steps do not accumulate: 50 units below it gives dy = -50 and
    // Rx = Rx0 + 0.5.
    e.Rx = e.Rx0 - double(dy) * En3D_Radianes_Unidad;
    e.Rz = e.Rz0 - double(dx) * En3D_Radianes_Unidad;
    if (Vista.Redibujo_Duracion > 0.5) {
        // Slow redraws: the drag moves only the frame of the model; the model follows at release.
        Pic_Dibujo().Cls();
        Ejes_3D();
        Ver_Ejes(-1);
        if (e.Caja == -1) Vista3D_Caja_Dibuja(-1);
        if (e.Base == -1) Vista3D_Base_Dibuja();
        Ventana().Dibujo_Refresca();
        return;
    }
    En3d_Pon();
    // The empty text skips the angle step and a second projection, leaving the redraw and the
    // focus.
    Dibuja3D(QString());
}

} // namespace qlm
