// Volumes, parcels and measurement: their rows in the command chain and what their clicks do in
// the mouse engine.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "model/vista_servicios.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "terrain/acopio_ordenes.h"
#include "terrain/distancia_dos_puntos.h"
#include "terrain/encofrado_orden.h"
#include "terrain/parcela_orden.h"
#include "terrain/volumen_plano.h"
#include "terrain/volumen_2_mdt.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Volumenes(Tabla_Filas& t) {
    t.Codigos({L(Cod::Volumen_entre_dos_MDT)}, [](const QString&) {
        Volumen_2_MDT(0, 0);
        Vista_Refresca();
    });
    // Two clicks on points, snapped to them.
    t.Codigos({L(Cod::Distancia_entre_dos_puntos)}, [](const QString&) {
        int16_t cancela = 0;
        Iniciar(L("PUN"), L("Distancia"), L("Pun"), cancela, 0, L("1"), L("2"));
        if (cancela != 0) return;
        Inter.Modo_Entrada_Puntos = -1;
        Captura.Cercano_Activo = -1;
    });
    Fila_Iniciar(t, {L(Cod::Volumen_contra_un_plano)}, L("MDT"), L("Volumen_Poli"), L("Pol"), L("P1"), QString());
    Fila_Iniciar(t, {L(Cod::Acopio)}, L("POL"), L("Acopio"), L("Pol"), L("P1"), QString());
    t.Codigos({L(Cod::Acopios_seleccionados)}, [](const QString&) { Acopios_Volumen(); });
    t.Codigos({L(Cod::Resolucion_de_triangulos)}, [](const QString&) { Resolucion_triangulo(); });
    Fila_Iniciar(t, {L(Cod::Encofrado)}, L("POL"), L("Encofrado"), L("Pol"), L("P1"), QString());
    Fila_Iniciar(t, {L(Cod::Parcelacion_en_partes_iguales)}, L("POL"), L("ParcelacionDiv"), L("POL"), L("P1"),
                 QString());
    Fila_Iniciar(t, {L(Cod::Parcelacion_por_superficie)}, L("POL"), L("ParcelacionPar"), L("POL"), L("P1"), QString());
}

void Pasos_Volumenes(Pasos_Tablas& p) {
    p.Par.Pon({L("Distancia")}, [](Paso_Clic&) {
        Distancia_Dos_Puntos();
        Orden_Termina(0);
    });
    // The model inside the polyline under the click against a plane; measuring ends the command.
    p.Cadena.Pon({L("Volumen_Poli")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Volumen_Polilinea_Orden(Inter.Pol_Pulsada);
    });
    // The stockpile outlined by the polyline under the click; measuring ends the command.
    p.Cadena.Pon({L("Acopio")}, [](Paso_Clic&) {
        QString texto;
        if (Inter.Pol_Pulsada > 0) Polilinea_Acopio1(Inter.Pol_Pulsada, -1, texto);
    });
    // The formwork under the polyline under the click; every click ends the command.
    p.Cadena.Pon({L("Encofrado")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Encofrado_Haz(Inter.Pol_Pulsada);
        Orden_Termina(0);
    });
    // The plot under the click divided on the side clicked: into equal parts, or by area.
    p.Cadena.Pon({L("ParcelacionDiv")}, [](Paso_Clic&) { Parcela_Clic(2); });
    p.Cadena.Pon({L("ParcelacionPar")}, [](Paso_Clic&) { Parcela_Clic(0); });
    // The volume of the model inside the polyline under the click; the command stays.
    p.Cadena.Pon({L("Vol_Mdt_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Volumen_MDT_Pol(Inter.Pol_Pulsada);
    });
}

} // namespace qlm
