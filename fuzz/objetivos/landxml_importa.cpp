// The whole of command 1424 on a LandXML file: the read, every alignment turned into an axis, the
// axis computed and measured against the file's elements, the message and the redraw. Whatever
// the file holds, the import ends (a damaged coordinate costs no more than another element) and
// names in its message each element whose own numbers contradict one another.
#include "objetivo.h"
#include "semillas_obras.h"

#include "commands/landxml_ordenes.h"
#include "core/estado.h"
#include "exchange/landxml.h"
#include "platform/dialogos.h"
#include "road/eje_alineacion.h"

#include <cmath>

using namespace qlm;

QLM_OBJETIVO(landxml_importa, 256) {
    fuzz::Obra_Un_Plano();
    auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    g.ficheros.push_back(fuzz::Fichero_Temporal(QStringLiteral("importa.xml"), datos));
    Leer_XML();
    const LandXML_Lectura l = LandXML_Lee(datos);
    if (!l.Error.isEmpty()) return;
    const QString t = g.Textos().join(u'\n');
    for (const LandXML_Alineacion& a : l.Alineaciones) {
        if (a.Elementos.empty()) continue;
        for (const Alineacion_Danado& d : Alineacion_Danados(a))
            QLM_EXIGE(t.contains(QStringLiteral("elemento ") + QString::number(d.Elemento + 1) + QStringLiteral(" (")) &&
                      t.contains(d.Motivo));
    }
    for (int32_t i = 1; i <= W.NPuntos; ++i) QLM_EXIGE(std::isfinite(W.PtoX[i]) && std::isfinite(W.PtoY[i]));
}
QLM_SEMILLAS(landxml_importa) {
    return {fuzz::Fichero_Proyecto("tests/data/landxml/grupos_seguidos.xml"), fuzz::Fichero_Proyecto("tests/data/landxml/arcos_encadenados.xml"),
            fuzz::Fichero_Proyecto("tests/data/landxml/radios_pk.xml")};
}
