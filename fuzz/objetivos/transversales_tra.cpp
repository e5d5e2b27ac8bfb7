// The section files (".tra"), read by command "4215" into one PERFIL drawing per section: a file
// is either refused whole (a line of two or three values, no drawing added) or every line becomes
// a point of the section drawing its run of keys gives.
#include "objetivo.h"
#include "semillas_obras.h"

#include "core/estado.h"
#include "platform/cp1252.h"
#include "platform/dialogos.h"
#include "road/ficheros_seccion.h"
#include "road/transversales_lee.h"

using namespace qlm;

QLM_OBJETIVO(transversales_tra, 512) {
    const Tra_Lectura l = Tra_Lee(Cp1252_Decodifica(datos));
    size_t puntos = 0;
    for (const auto& s : l.Secciones) puntos += s.size();
    QLM_EXIGE(l.Linea_Mala > 0 ? l.Secciones.empty() : puntos == size_t(Seccion_Lineas(Cp1252_Decodifica(datos)).size()));

    fuzz::Obra_Un_Plano();
    static_cast<Dialogos_Guion&>(Dialogos()).ficheros.push_back(fuzz::Fichero_Temporal(QStringLiteral("secciones.tra"), datos));
    Transversales_Lee();
    QLM_EXIGE(Doc.NDibujos == 1 + int32_t(l.Secciones.size()));
    for (int32_t i = 2; i <= Doc.NDibujos; ++i)
        QLM_EXIGE(Doc.Dibujos[i].Tipo == tipos::Perfil && Doc.Dibujos[i].Puntos.NPuntos == int32_t(l.Secciones[size_t(i - 2)].size()));
}

QLM_SEMILLAS(transversales_tra) {
    return {fuzz::Fichero_Proyecto("tests/data/secciones/terreno.tra"), QByteArray("10,-5,100.5,T\n10 0 101 EJE\r\n\r\n20 1 2\n")};
}
