// The cross sections in the command chain and the mouse engine: sections along a polyline and at a
// typed distance, and the section and profile files.
#include "commands/clic_planta.h"
#include "commands/busca_polilinea.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "core/estado.h"
#include "road/interseccion_transversales.h"
#include "road/perfiles_3d.h"
#include "road/transversales_2mdt.h"
#include "road/transversales_lee.h"
#include "road/transversales_poli.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Secciones(Tabla_Filas& t) {
    Fila_Iniciar(t, {L(Cod::Transversales_de_una_polilinea)}, L("MDT"), L("Perfi_Transv_Poli"), L("POL"), L("P1"),
                 QString());
    Fila_Iniciar(t, {L(Cod::Transversal_por_PK)}, L("POL"), L("Pk de Pol"), L("POL"), L("Pk"), QString());
    Fila_Iniciar(t, {L(Cod::Volumen_entre_dos_MDT_por_perfiles)}, L("MDT"), L("Volumen de dos MDT"), L("POL"), L("P1"),
                 QString());
    Fila_Iniciar(t, {L(Cod::Transversales_de_dos_MDT)}, L("MDT"), L("Perfi_Transv_Poli_2MDT_Solo"), L("POL"), L("P1"),
                 QString());
    t.Codigos({L(Cod::Leer_transversales_TRA)}, [](const QString&) { Transversales_Lee(); });
    t.Codigos({L(Cod::Leer_longitudinal_LON)}, [](const QString&) { Longitudinal_Lee(); });
    t.Codigos({L(Cod::Transversales_en_3D)}, [](const QString&) { Perfiles_a_3D(); });
    Fila_Iniciar(t, {L(Cod::Polilinea_en_los_transversales)}, L("PoL"), L("Poli_Intersecc_Transv"), L("Pol"), L("P1"),
                 QString());
}

void Pasos_Secciones(Pasos_Tablas& p) {
    // The sections along the picked polyline; a completed run shows the plan whole.
    p.Cadena.Pon({L("Perfi_Transv_Poli")}, [](Paso_Clic&) {
        int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            Perfil_Transversales_1MDT(pol);
            if (pol == -1) Vista_Refresca();
        }
        Orden_Termina(0);
    });
    // The sections of two terrain models along the picked polyline, with or without the volume.
    for (const auto& [clave, volumen] : {std::pair{"Volumen de dos MDT", int16_t(-1)}, std::pair{"Perfi_Transv_Poli_2MDT_Solo", int16_t(0)}}) {
        p.Cadena.Pon({L(clave)}, [volumen = volumen](Paso_Clic&) {
            if (const int32_t pol = Inter.Pol_Pulsada; pol > 0) {
                int16_t hecho = 0;
                Perfil_Transversales_2MDT(pol, volumen, hecho);
                if (hecho == -1) Vista_Refresca();
            }
            Orden_Termina(0);
        });
    }
    // The crossings of the picked polyline with the sections; the sections are shown fitted.
    p.Cadena.Pon({L("Poli_Intersecc_Transv")}, [](Paso_Clic&) {
        int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            Pol_Interseccion_Transversales(pol);
            if (pol > 0) Zoom_Perfiles(-1, -1);
        }
        Orden_Termina(0);
    });
    // One section at a typed distance along the polyline under each click.
    p.Cadena.Pon({L("Pk de Pol")}, [](Paso_Clic& c) {
        int32_t pol = 0, seg = 0;
        Polilinea_cercana(c.X, c.Y, pol, seg);
        double x = c.X, y = c.Y;
        if (pol > 0 && Clic_En_Planta(x, y)) Inserta_Transversal_por_PK(pol, seg, x, y);
    });
}

} // namespace qlm
