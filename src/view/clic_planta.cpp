/*
 * Turns a position in the picture into one on the plan. The three entry points share one helper,
 * which tries a typed position, then the caller's point, then the snapped one. They differ in
 * whether a failure shows a message and whether the point number goes back to the caller.
 */
#include "view/clic_planta.h"

#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"

#include <QString>

namespace qlm {

namespace {

// What a click or the pointer names on the plan; `avisa` tells the user when it names nothing.
bool clic_planta_nombra(double& x, double& y, int32_t& punto, bool avisa) {
    const Trabajo& w = W;
    const bool en3d = En3D_Estado.Activa == -1;
    if (en3d && Inter.Pto_Tecleado == -1) {
        punto = 0;
        x = Inter.Tecleado_X;
        y = Inter.Tecleado_Y;
        return true;
    }
    if (punto < 1 || punto > w.NPuntos) {
        // On the flat plan the click already is a plan position, so x, y and punto go back
        // unchanged.
        if (!en3d) return true;
        punto = Captura.Cercano_Activo == -1 ? Inter.Pto_Bajo_Cursor : 0;
    }
    if (punto >= 1 && punto <= w.NPuntos) {
        x = w.PtoX[punto];
        y = w.PtoY[punto];
        return true;
    }
    // Clears an out-of-range number, so the caller is not left with a point that does not exist.
    punto = 0;
    if (!avisa) return false;
    MsgBox(QStringLiteral("Debes capturar puntos exitentes,\r\nEn esta versión no puedes crear puntos em 3D."),
           msg::Informacion, QStringLiteral("Crear Polilínea"));
    return false;
}

} // namespace

bool Clic_En_Planta(double& x, double& y, int32_t& punto) { return clic_planta_nombra(x, y, punto, true); }

bool Clic_En_Planta(double& x, double& y) {
    int32_t punto = 0;
    return clic_planta_nombra(x, y, punto, true);
}

bool Puntero_En_Planta(double& x, double& y) {
    int32_t punto = 0;
    return clic_planta_nombra(x, y, punto, false);
}

} // namespace qlm
