// Text point files, read by commands 1312 and 1316: every line either becomes a point with finite
// coordinates or is counted as skipped, and a file with no point leaves the work as it was.
#include "objetivo.h"
#include "semillas_obras.h"

#include "commands/puntos_texto_importa.h"
#include "core/estado.h"
#include "exchange/puntos_ascii.h"
#include "platform/dialogos.h"

#include <cmath>

using namespace qlm;

QLM_OBJETIVO(puntos_texto, 96) {
    for (const char* columnas : {"", "NYXZC", "XY"}) {
        Formato_Puntos_Texto f;
        f.Columnas = QString::fromLatin1(columnas);
        const Lectura_Puntos l = Puntos_Texto_Lee(datos, f);
        for (const auto& p : l.Puntos) QLM_EXIGE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z));
    }
    const size_t n = Puntos_Texto_Lee(datos).size();
    fuzz::Obra_Un_Plano();
    Ascii_Importa(0, fuzz::Fichero_Temporal(QStringLiteral("puntos.txt"), datos));
    QLM_EXIGE(Doc.NDibujos == 1 && W.NPuntos == int32_t(n));
}
QLM_SEMILLAS(puntos_texto) {
    return {QByteArray("1,1234.500,567.250,12.000,EJE\r\n2,-10.125,8.000,100.500,\r\n"),
            QByteArray("A 10,5 20,25 3 TN arbol\nB\t1\t2\t3\n5;6;7\n"),
            QByteArray("\xEF\xBB\xBFP1 1e3 2E-2 -0 Año\n\n  \nbasura\n")};
}
