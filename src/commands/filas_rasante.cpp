// The grade line in the command chain and the mouse engine: automatic vertical curves on a picked
// grade line (with or without the tangent and final lines), and the vertical curves fitted at
// the vertices of a picked polyline.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "core/estado.h"
#include "road/acuerdos_automaticos.h"
#include "road/ajustar_kv.h"
#include "view/desplazamiento.h"
#include "work/vista.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

// The automatic vertical curves on the picked polyline; with `lineas_finales` the final lines too.
void acuerdos_pulsada(bool lineas_finales) {
    const int32_t pol = Inter.Pol_Pulsada;
    if (pol > 0) {
        double paso = 1.0;
        Acuerdo_Parabolico_automatico(pol, paso, lineas_finales ? -1 : 0);
        Dibuja_Simple();
    }
    Orden_Termina(0);
}

} // namespace

void Filas_Rasante(Tabla_Filas& t) {
    Fila_Iniciar(t, {L(Cod::Acuerdos_verticales_automaticos)}, L("POL"), L("Eje en Alzado"), L("Pol"), L("P1"),
                 QString());
    Fila_Iniciar(t, {L(Cod::Kv_de_la_rasante)}, L("POL"), L("Eje Parabólico"), L("Pol"), L("P1"), QString());
}

void Pasos_Rasante(Pasos_Tablas& p) {
    p.Cadena.Pon({L("Eje en Alzado")}, [](Paso_Clic&) { acuerdos_pulsada(true); });
    p.Cadena.Pon({L("Eje Parabólico")}, [](Paso_Clic&) { acuerdos_pulsada(false); });
    // The picked polyline drawn with a vertical curve of the default length at each vertex, the
    // Kv of each written into its code.
    p.Cadena.Pon({L("Poli_Adp_Parabol")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            double paso = 1.0;
            std::vector<double> Kv;
            Ajustar_Kv(pol, &Pic_Dibujo(), 0, paso, Kv, 0);
        }
        Orden_Termina(0);
    });
}

} // namespace qlm
