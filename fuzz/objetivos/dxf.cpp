// DXF drawings read by command 1311: whatever the bytes, a drawing that reads holds only
// references that stand (vertices, triangle corners and layers within their tables) and
// coordinates within the readers' reach.
#include "objetivo.h"
#include "../../tests/dxf/puntos_lejanos_dxf.h"

#include "exchange/alcance.h"
#include "exchange/lector_dxf.h"

#include <cmath>

using namespace qlm;

// Counts and table bounds are checked before the loops that index by them, so a wrong count is
// reported as a finding first.
QLM_OBJETIVO(dxf, 256) {
    Dxf_Lectura r;
    QString error;
    if (!Dxf_Lee(datos, r, error)) {
        // A refusal must carry a message and leave no drawings behind, not even those read before
        // the error.
        QLM_EXIGE(!error.isEmpty() && r.Resultado.NDibujos == 0);
        return;
    }
    const Documento& d = r.Resultado;
    // A file may read with no drawings, and the table's bound is then left unchecked.
    QLM_EXIGE(d.NDibujos == 0 || d.Dibujos.Limite_Superior() == d.NDibujos);
    for (int32_t k = 1; k <= d.NDibujos; ++k) {
        const Dibujo& b = d.Dibujos[k];
        const int32_t np = b.Puntos.NPuntos, nc = b.Capas.NCapas;
        QLM_EXIGE(nc >= 1 && b.Capas.Capa_Datos.Limite_Superior() == nc);
        QLM_EXIGE(b.Puntos.PtoX.Limite_Superior() == np && b.Puntos.PtoCapa.Limite_Superior() == np);
        for (int32_t i = 1; i <= np; ++i) {
            // Layer 0 exists in the table, but no point may refer to it.
            QLM_EXIGE(b.Puntos.PtoCapa[i] >= 1 && b.Puntos.PtoCapa[i] <= nc);
            QLM_EXIGE(Dentro_Del_Alcance(b.Puntos.PtoX[i], b.Puntos.PtoY[i], b.Puntos.PtoZ[i]));
        }
        for (int32_t i = 1; i <= b.Polilineas.NPol; ++i) {
            const Poli_Datos& p = b.Polilineas.Poli_Datos[i];
            // One vertex is enough; an empty polyline is a finding.
            QLM_EXIGE(p.NVertices >= 1 && p.Vertices.Limite_Superior() == p.NVertices && p.Capa >= 1 && p.Capa <= nc);
            for (int32_t v = 1; v <= p.NVertices; ++v) QLM_EXIGE(p.Vertices[v] >= 1 && p.Vertices[v] <= np);
        }
        for (int32_t i = 1; i <= b.Textos.NTex; ++i) {
            const Texto_Datos& t = b.Textos.Texto_Datos[i];
            QLM_EXIGE(t.Capa >= 1 && t.Capa <= nc && Dentro_Del_Alcance(t.X, t.Y) && std::isfinite(t.Altura));
        }
        // Triangles count from 0 and NTri is the last index, so NTri = 0 means one triangle; the
        // bound tells that from a table never sized.
        if (b.Triangulos.Tri1.Limite_Superior() >= 0)
            for (int32_t t = 0; t <= b.Triangulos.NTri; ++t)
                for (int32_t v : {b.Triangulos.Tri1[t], b.Triangulos.Tri2[t], b.Triangulos.Tri3[t]}) QLM_EXIGE(v >= 1 && v <= np);
    }
}

QLM_SEMILLAS(dxf) {
    // A missing project file ends the run through Hallazgo.
    return {fuzz::Fichero_Proyecto("tests/data/dxf/todas.dxf"), fuzz::Fichero_Proyecto("tests/data/dxf/plano_r12.dxf"),
            fuzz::Fichero_Proyecto("tests/data/fuzz/dxf/bloques_referencias.dxf"), prueba::Dxf_Puntos_Cuadrado(200, true)};
}
