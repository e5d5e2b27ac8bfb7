// The other road program's files, read by command 1426: whatever the bytes, the axis, the cross
// sections placed along it and the grade line are read (or refused with a message) and every point
// they make has finite coordinates.
#include "objetivo.h"
#include "semillas_obras.h"

#include "commands/aplitop.h"
#include "core/estado.h"
#include "kernels/eje_calculo.h"
#include "road/rasante_calculo.h"

#include <cmath>

using namespace qlm;

QLM_OBJETIVO(aplitop, 512) {
    fuzz::Obra_Un_Plano();
    const QString ruta = fuzz::Fichero_Temporal(QStringLiteral("via.eje"), datos);
    QString eje = ruta, curva;
    Aplitop_Leer_Eje(eje, curva);
    double intervalo = 0, izquierda = 0, derecha = 0;
    Aplitop_Leer_TRA(ruta, W.NPol > 0 ? -1 : 0, intervalo, izquierda, derecha);
    for (int32_t i = 1; i <= W.NPuntos; ++i) QLM_EXIGE(std::isfinite(W.PtoX[i]) && std::isfinite(W.PtoY[i]) && std::isfinite(W.PtoZ[i]));
    Aplitop_Leer_Ras(ruta, 0);
    for (int32_t i = 1; i <= W.NPuntos; ++i) QLM_EXIGE(std::isfinite(W.PtoX[i]) && std::isfinite(W.PtoY[i]));
}

// A grade line of any length is sampled into at most Rasante_Max_Puntos points, held by its
// computation, the drawing's copy of it, their indexes and the picture's stroke (1,400 km of
// curves in 70 bytes take about 70 MB), and an axis into at most Eje_Max_Estaciones stations with
// their labels, marks and section lines drawn: bounds of their own, whatever the file (the three
// readers on 200 bytes have taken 190 MB together).
QLM_MEMORIA_FIJA(aplitop, size_t(Rasante_Max_Puntos) * 192 + size_t(Eje_Max_Estaciones) * 1024);

QLM_SEMILLAS(aplitop) {
    return {fuzz::Fichero_Proyecto("resources/Ejemplos/Aplitop/Carretera.eje"),
            fuzz::Fichero_Proyecto("resources/Ejemplos/Aplitop/Carretera.tra"),
            QByteArray(" 0  1e308  -1e308  0  1e300  1e-300\r\n  5  1e308  1e308  0  0  0\r\n x  1,5  2,5  3  4  5  6\n")};
}
