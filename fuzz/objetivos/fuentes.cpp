// The fonts list ("fuentes_.txt"): 116 quoted or bare names read at start-up. More names than
// the list holds is the run-time error 9 the start-up step reports.
#include "objetivo.h"

#include "core/error_vb.h"
#include "platform/cp1252.h"
#include "shell/arranque.h"

#include <QStringDecoder>

using namespace qlm;

QLM_OBJETIVO(fuentes, 64) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(datos);
    if (utf8.hasError()) texto = Cp1252_Decodifica(datos);
    Arreglo<QString> lista;
    try {
        Fuentes_Lee_Texto(texto, lista);
    } catch (const ErrorVB& e) {
        QLM_EXIGE(e.numero == errores::Subindice);
    }
    QLM_EXIGE(lista.Limite_Superior() == 116);
}

QLM_SEMILLAS(fuentes) { return {fuzz::Fichero_Proyecto("resources/fuentes_.txt")}; }
