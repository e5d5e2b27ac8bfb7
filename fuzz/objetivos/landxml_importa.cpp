// The whole of command 1424 on a LandXML file: the read, every alignment turned into an axis, the
// axis computed and measured against the file's elements, the message and the redraw. Whatever
// the file holds, the import ends (a damaged coordinate costs no more than another element, and
// the measure of the axis what the elements number, however far they reach) and
// names in its message (of at most a screenful) each element holding a value no survey holds or
// whose own numbers contradict one another, and each alignment left out for its start chainage or
// past the stations allowed for the file's axes.
#include "objetivo.h"
#include "semillas_obras.h"
#include "../../tests/formatos/ejes_largos_landxml.h"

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
    // A message stays within a screenful; one cut short says how many lines are left, and the
    // check below looks only at whole ones.
    for (const QString& m : g.Textos()) QLM_EXIGE(m.count(QStringLiteral("\r\n")) < 16);
    const bool entero = !t.contains(QStringLiteral(" avisos más"));
    const qsizetype donde = t.indexOf(QStringLiteral(" sin leer, pasado el límite de estaciones de la lectura: "));
    const QString fuera = donde < 0 ? QString() : t.mid(donde, t.indexOf(u'\n', donde) - donde);
    for (size_t k = 0; k < l.Alineaciones.size() && entero; ++k) {
        const LandXML_Alineacion& a = l.Alineaciones[k];
        // An alignment refused for its start chainage is named with it, and nothing of it is read.
        if (!a.Rechazo.isEmpty()) {
            QLM_EXIGE(t.contains(a.Rechazo));
            continue;
        }
        if (a.Elementos.empty()) continue;
        // An alignment left out is named (on one line), and nothing of it is read.
        QString nombre = a.Nombre.isEmpty() ? QStringLiteral("Eje ") + QString::number(k + 1) : a.Nombre;
        for (QChar& c : nombre)
            if (c.unicode() < 0x20) c = u' ';
        if (fuera.contains(u'"' + nombre + u'"')) continue;
        for (const Alineacion_Danado& d : Alineacion_Danados(a))
            QLM_EXIGE(t.contains(QStringLiteral("elemento ") + QString::number(d.Elemento + 1) + QStringLiteral(" (")) &&
                      t.contains(d.Motivo));
    }
    for (int32_t i = 1; i <= W.NPuntos; ++i) QLM_EXIGE(std::isfinite(W.PtoX[i]) && std::isfinite(W.PtoY[i]));
}

// The axes of a file's alignments take at most LandXML_Estaciones stations, about 200 bytes each
// as computed and kept for drawing (two straights of 900 km take 43 MB): the part per byte falls
// within the allowance per byte, the fixed part is a bound of its own, however few bytes describe
// the alignments.
QLM_MEMORIA_FIJA(landxml_importa, size_t(LandXML_Estaciones_Fijas) * 256);

QLM_SEMILLAS(landxml_importa) {
    return {fuzz::Fichero_Proyecto("tests/data/landxml/grupos_seguidos.xml"), fuzz::Fichero_Proyecto("tests/data/landxml/arcos_encadenados.xml"),
            fuzz::Fichero_Proyecto("tests/data/landxml/radios_pk.xml"), prueba::LandXML_Zigzag(1000), prueba::LandXML_Arcos(3000),
            prueba::LandXML_Espiral_Larga(), prueba::LandXML_Carretera(1000)};
}
