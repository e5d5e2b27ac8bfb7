// Rows of the survey and GIS exchange formats: text points in and out.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/interaccion.h"
#include "commands/pasos.h"
#include "commands/puntos_texto_importa.h"
#include "commands/seleccion_estado.h"
#include "core/estado.h"
#include "exchange/puntos_exporta_ventana.h"
#include "view/desplazamiento.h"

namespace qlm {

void Filas_Formatos(Tabla_Filas& t) {
    t.Codigos({L("1312")}, [](const QString&) { Ascii_Importa(0, QString()); });
    Fila_Iniciar(t, {L("1316")}, L("POL"), L("ASCII_Pol"), L("POL"), L("P1"), QString());
    t.Codigos({L("1414")}, [](const QString&) {
        std::vector<int32_t> sel;
        for (int32_t k = 1; k <= Seleccion.NSelPto && k <= Seleccion.SelPto.Limite_Superior(); ++k)
            sel.push_back(Seleccion.SelPto[k]);
        Ascii(sel);
    });
}

void Pasos_Formatos(Pasos_Tablas& p) {
    // A click that picks no polyline leaves the command waiting for one.
    p.Cadena.Pon({L("ASCII_Pol")}, [](Paso_Clic&) {
        const int32_t pol = Inter.Pol_Pulsada;
        if (pol < 1) return;
        Orden_Termina(0);
        Leer_Ascii(pol);
        Dibuja_Simple();
    });
}

} // namespace qlm
