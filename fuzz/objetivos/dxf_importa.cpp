// The whole of command 1311 on a DXF file: the read, the drawings appended to the work, the first
// opened with the settings of a CAD drawing, the message of what was left out and the question on
// repeated points. Whatever the file asks for (grids of block references mirrored and held in one
// another ask for copies without end in a few bytes, curves hundreds of kilometres long for
// thousands of chords each), the import keeps within the reader's memory allowance, the work keeps
// the drawing it had, and a file whose model space holds entities of its own ends with them in the
// drawing it opens; copies left undrawn are named.
#include "objetivo.h"
#include "semillas_obras.h"
#include "../../tests/dxf/curvas_largas_dxf.h"
#include "../../tests/dxf/puntos_lejanos_dxf.h"

#include "core/estado.h"
#include "commands/dxf_importa.h"
#include "exchange/lector_dxf.h"
#include "platform/dialogos.h"

using namespace qlm;

QLM_OBJETIVO(dxf_importa, 256) {
    fuzz::Obra_Un_Plano();
    auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    g.ficheros.push_back(fuzz::Fichero_Temporal(QStringLiteral("importa.dxf"), datos));
    g.respuestas = {msg::RespOk, msg::RespNo};
    Leer_DXF();
    QLM_EXIGE(Doc.NDibujos >= 1 && Doc.Dibujos[1].Tipo == tipos::Planta);
    if (Doc.NDibujos == 1) return;
    // What was read is the drawing opened, the model space's own entities in it.
    QLM_EXIGE(Doc.Dibujo_Actual == 2 && Doc.Dibujos[2].Tipo == tipos::Planta);
    QLM_EXIGE(W.NPuntos > 0 || W.NTex > 0 || Doc.NDibujos > 2);
    const QString t = g.Textos().join(u'\n');
    if (t.contains(QStringLiteral("sin dibujar"))) QLM_EXIGE(t.contains(QStringLiteral("límite de memoria")));
}

QLM_SEMILLAS(dxf_importa) {
    return {fuzz::Fichero_Proyecto("tests/data/dxf/todas.dxf"), fuzz::Fichero_Proyecto("tests/data/fuzz/dxf/bloques_referencias.dxf"),
            prueba::Dxf_Rejillas_Espejo(10, 880, 100, 100), prueba::Dxf_Rejillas_Anidadas(380, 100, 3),
            prueba::Dxf_Rejillas_Espejo(200, 1, 100, 100), prueba::Dxf_Rejillas_Espejo(200, 100, 100, 100),
            prueba::Dxf_Curvas_Largas(prueba::Curvas_Largas::Bultos, 500), prueba::Dxf_Curvas_Largas(prueba::Curvas_Largas::Elipses, 600),
            prueba::Dxf_Curvas_Largas(prueba::Curvas_Largas::Splines, 600), prueba::Dxf_Curvas_Largas(prueba::Curvas_Largas::Polilineas, 700),
            prueba::Dxf_Puntos_Cuadrado(2000, true)};
}
