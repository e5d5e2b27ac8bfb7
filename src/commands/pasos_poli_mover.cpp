// Steps of the commands that move one picked polyline: dragged by two clicks, shifted by typed
// increments, or retyped as a list of point numbers.
#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "model/poli_mover.h"

namespace qlm {

void Pasos_Poli_Mover(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };
    p.Cadena.Pon({L("Mover_poli")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Poli_Mover_Inicia(Inter.Pol_Pulsada);
    });
    // The base point is the first click; the polyline then follows the pointer until the second.
    p.Previa_A.Pon({L("Muevela_Poli")}, [](Paso_Clic&) {
        Poli_Redibuja_Una(0);
        const auto& I = Inter;
        if (I.Goma_Forma == 0) Dos_punen(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, 0);
    });
    p.Par.Pon({L("Muevela_Poli")}, [](Paso_Clic&) { Poli_Redibuja_Una(-1); });
    p.Cadena.Pon({L("Poli_Translación")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Traslacion_Polilinea(Inter.Pol_Pulsada);
    });
    p.Cadena.Pon({L("Editar_Poli")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Editar_Polilinea(Inter.Pol_Pulsada);
    });
}

} // namespace qlm
