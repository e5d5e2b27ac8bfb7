// Rows of the terrain model: filtering its points, computing it, filling its gaps, its perimeter,
// subdivision and vertices.
#include "commands/filas.h"

#include "terrain/calcula_mdt.h"
#include "view/desplazamiento.h"
#include "terrain/perimetro_mdt.h"
#include "terrain/puntos_preparacion.h"
#include "terrain/subdividir.h"
#include "terrain/tri_vacio.h"
#include "core/codigos_orden.h"

namespace qlm {

// These rows act directly on the model or its points, with no click to wait for; the edits by
// clicks have their rows in Filas_Terreno.
void Filas_Terreno_Modelo(Tabla_Filas& t) {
    t.Codigos({QString(Cod::Filtrar_puntos)}, [](const QString&) {
        Filtra_Puntos(0, 0);
        Dibuja_Simple();
    });
    t.Codigos({QString(Cod::Filtrar_puntos_3D)}, [](const QString&) {
        // Same filter as the row above, with -1 as second argument for the 3D variant. Both redraw
        // afterwards so that the view shows the filtered points.
        Filtra_Puntos(0, -1);
        Dibuja_Simple();
    });
    // From here on the rows only call their procedure and ask for no redraw themselves.
    t.Codigos({QString(Cod::Calcular_MDT)}, [](const QString&) { Orden_MDT_Calcular(); });
    t.Codigos({QString(Cod::Perimetro)}, [](const QString&) { Perimetro_MDT(0); });
    t.Codigos({QString(Cod::Triangulos_vacios)}, [](const QString&) { MDT_busca_tri_vacio(-1); });
    t.Codigos({QString(Cod::Perimetro_de_la_seleccion)}, [](const QString&) { Perimetro_MDT_Sel(0); });
    t.Codigos({QString(Cod::Subdividir)}, [](const QString&) { MDT_Subdidvidir(); });
    t.Codigos({QString(Cod::Vertices_a_capa)}, [](const QString&) { MDT_Vertices_a_Capa(); });
}

} // namespace qlm
