// Clicks of the polyline shape commands: removal, one height, parallels, walls and the division
// of a segment.
#include "commands/clic_planta.h"
#include "commands/busca_polilinea.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/sel_estado.h"
#include "model/poli_divide.h"
#include "model/poli_numeros_orden.h"
#include "model/poli_paralelas.h"
#include "model/poli_pared.h"
#include "model/poli_suprime.h"
#include "view/redibujo_ligero.h"

namespace qlm {

namespace {

// The first click of a parallel: the polyline and segment nearest to it are kept, and the next
// clicks give the side and distance.
void paralela_elige(Paso_Clic& c) {
    int32_t pol = 0, seg = 0;
    Polilinea_cercana(c.X, c.Y, pol, seg);
    if (pol < 1) return;
    auto& I = Inter;
    I.Pol_Pulsada = pol;
    I.Paralela_Pol = pol;
    I.Seg_Vertice1 = Captura.Seg_Punto_1;
    I.Seg_Vertice2 = Captura.Seg_Punto_2;
    I.Modo_Entrada_Puntos = -1;
    I.Pto1_Pendiente = 0;
}

// Every click after the segment was picked adds one more parallel of it; each click stands alone.
void paralela_segmento(Paso_Clic& c) {
    auto& I = Inter;
    I.Pto1_Pendiente = 0;
    Paralela_Segmento(I.Seg_Vertice1, I.Seg_Vertice2, c.X, c.Y);
    Dibuja_Polilinea();
}

void paralela_polilinea(Paso_Clic& c) {
    auto& I = Inter;
    const int32_t a = I.Seg_Vertice1, b = I.Seg_Vertice2, pol = I.Paralela_Pol;
    Paralela_Dinamica(a, b, c.X, c.Y, pol);
    Orden_Termina(0);
    Dibuja_Polilinea();
}

} // namespace

void Pasos_Poli_Formas(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };
    // Removal and one height: the press handed the polyline under the cursor over.
    p.Cadena.Pon({L("BorraPolilineaSolo")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Polilinea_Suprime(Inter.Pol_Pulsada, 0);
    });
    p.Cadena.Pon({L("BorraPolilinea_Y_puntos")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Pol_Elimina_Orden(Inter.Pol_Pulsada);
    });
    p.Cadena.Pon({L("Poli_Iguala_cotas")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Polilinea_Igualar_Cotas(Inter.Pol_Pulsada);
    });

    // The picked polyline's vertices edited as a list of point numbers.
    p.Cadena.Pon({L("Polilinea_Edita")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Poli_Editor_Vertices(Inter.Pol_Pulsada);
        Orden_Termina(0);
    });

    // Parallels: the segment first, then the side.
    p.Cadena.Pon({L("Paralela_Segm"), L("Paralela_Poli")}, paralela_elige);
    p.Primer_Clic.Pon({L("Paralela_Segm")}, paralela_segmento);
    p.Par.Pon({L("Paralela_Segm")}, paralela_segmento);
    p.Primer_Clic.Pon({L("Paralela_Poli")}, paralela_polilinea);
    p.Par.Pon({L("Paralela_Poli")}, paralela_polilinea);

    // One wall per command.
    p.Cadena.Pon({L("Pared_Poli")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) PARED(Inter.Pol_Pulsada);
        Orden_Termina(0);
    });

    // Segment division: every click divides the segment nearest to it.
    for (int16_t modo = 0; modo <= 5; ++modo) {
        p.Cadena.Pon({QStringLiteral("DivideSegmento") + QString::number(modo)}, [modo](Paso_Clic& c) {
            int32_t pol = 0, seg = 0;
            Polilinea_cercana(c.X, c.Y, pol, seg);
            if (pol < 1) return;
            const bool clic = modo >= 4;
            double x = c.X, y = c.Y;
            if (clic && !Clic_En_Planta(x, y)) return;
            Poli_Divide_Segmento(pol, seg, modo, clic ? x : 0, clic ? y : 0);
        });
    }
}

} // namespace qlm
