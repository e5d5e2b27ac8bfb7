// Rows and click steps of the terrain model tools: the grid mesh, breaklines by hand, the
// deletion and selection of triangles, colouring, slope arrows, surfaces and the other tools that
// work on an existing model.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/interaccion.h"
#include "commands/pasos.h"
#include "core/estado.h"
#include "model/polilinea_anade.h"
#include "terrain/malla.h"
#include "terrain/rotura_mdt.h"
#include "view/desplazamiento.h"
#include "view/zoom.h"

namespace qlm {

void Filas_MDT_Utiles(Tabla_Filas& t) {
    t.Codigos({L("5404")}, [](const QString&) {
        int16_t cancela = 0;
        Malla(0, cancela);
        Vista_Refresca();
    });
    // A breakline drawn point by point: each side goes into the model as it is drawn, the points
    // made by clicks taking the model's height.
    Fila_Iniciar(t, {L("2655")}, L("MDT"), L("CreaPolirotura"), L("Pun"), L("1"), QString(), [] {
        auto& I = Inter;
        I.Modo_Entrada_Puntos = -1;
        I.Punto_Crea_Modo = -1;
        I.Pol_Secuencial = 0;
        I.Cota_Modo = 3;
        I.Polirotura_Modo = L("CreaPolirotura");
        W.Ver_Flags.Polilineas_Ver = 1;
    });
}

void Pasos_MDT_Utiles(Pasos_Tablas& p) {
    p.Par.Pon({L("CreaPolirotura")}, [](Paso_Clic&) {
        auto& I = Inter;
        Polilinea_Clic_Sigue();
        const int32_t n = I.Pol_Vertice_Nuevo;
        if (I.Polirotura_Modo != L("CreaPolirotura") || W.NTri <= 1 || n < 1 || n > W.NPol) return;
        const Poli_Datos& pol = std::as_const(W.Poli_Datos)[n];
        if (pol.NVertices < 2) return;
        MDT_Rotura_Calcula(pol.Vertices[pol.NVertices - 1], pol.Vertices[pol.NVertices]);
        Dibuja_Orden(0);
    });
}

} // namespace qlm
