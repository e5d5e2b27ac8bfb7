// Rows of the terrain model: filtering its points, computing it, filling its gaps, its perimeter,
// subdivision and vertices.
#include "commands/filas.h"

#include "kernels/calcula_mdt.h"
#include "view/desplazamiento.h"
#include "terrain/perimetro_mdt.h"
#include "terrain/puntos_preparacion.h"
#include "terrain/subdividir.h"
#include "terrain/tri_vacio.h"

namespace qlm {

void Filas_Terreno_Modelo(Tabla_Filas& t) {
    t.Codigos({QStringLiteral("2129")}, [](const QString&) {
        Filtra_Puntos(0, 0);
        Dibuja_Simple();
    });
    t.Codigos({QStringLiteral("2172")}, [](const QString&) {
        Filtra_Puntos(0, -1);
        Dibuja_Simple();
    });
    t.Codigos({QStringLiteral("2611")}, [](const QString&) { Orden_MDT_Calcular(); });
    t.Codigos({QStringLiteral("2613")}, [](const QString&) { Perimetro_MDT(0); });
    t.Codigos({QStringLiteral("2614")}, [](const QString&) { MDT_busca_tri_vacio(-1); });
    t.Codigos({QStringLiteral("2616")}, [](const QString&) { Perimetro_MDT_Sel(0); });
    t.Codigos({QStringLiteral("2617")}, [](const QString&) { MDT_Subdidvidir(); });
    t.Codigos({QStringLiteral("2651")}, [](const QString&) { MDT_Vertices_a_Capa(); });
}

} // namespace qlm
