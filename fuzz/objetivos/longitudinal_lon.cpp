// The profile files (".lon"), read by command "4216": the last line's pairs become the points of
// one LONGITUDINAL drawing.
#include "objetivo.h"
#include "semillas_obras.h"

#include "core/estado.h"
#include "platform/cp1252.h"
#include "platform/dialogos.h"
#include "road/ficheros_seccion.h"
#include "road/transversales_lee.h"

using namespace qlm;

QLM_OBJETIVO(longitudinal_lon, 256) {
    const auto pares = Lon_Lee(Cp1252_Decodifica(datos));
    fuzz::Obra_Un_Plano();
    static_cast<Dialogos_Guion&>(Dialogos()).ficheros.push_back(fuzz::Fichero_Temporal(QStringLiteral("perfil.lon"), datos));
    Longitudinal_Lee();
    QLM_EXIGE(Doc.NDibujos == 2);
    QLM_EXIGE(Doc.Dibujos[2].Tipo == tipos::Longitudinal && Doc.Dibujos[2].Puntos.NPuntos == int32_t(pares.size()));
}

QLM_SEMILLAS(longitudinal_lon) {
    return {fuzz::Fichero_Proyecto("tests/data/secciones/terreno.lon"), QByteArray("0 1 2 3\n4,5 6 7,25 8 9\n")};
}
