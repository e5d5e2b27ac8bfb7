/*
 * Lays out the table as loose texts placed by multiples of the label height, then frames them and
 * draws once at the end. All positions count down from (x0, y0), and the number of vertices sets
 * how far the area line and the frame reach.
 */
#include "model/cuadro_construccion.h"

#include "core/colores.h"
#include "work/constructores.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/poli_medidas.h"
#include "model/polilineas_crea.h"
#include "view/redibujo_ligero.h"

#include <vector>

namespace qlm {

void Cuadro_Construccion_Crea(int32_t n, double x0, double y0, double h) {
    if (h == 0 || n < 1 || n > W.NPol) return;
    // Comes after the argument checks and before the first change, so a refused call leaves no
    // undo step and the layer is covered too.
    Deshacer(0);
    Capa_Propiedad_Pon(QStringLiteral("Cuadro_Construccion"), Color_RGB(255, 255, 255), 0, -1, 0);
    const auto r = W.Poli_Datos[n];
    const int32_t N = r.NVertices;
    // A polyline closed on its first vertex repeats it at the end: its table numbers it 1 again.
    // An open one keeps its last vertex's own number.
    const bool cerrada = N >= 2 && Pol_Cerrada_XY(n);
    double area = 0, largo = 0, largo_3d = 0;
    QString listado;
    Poli_superficie_perimetro(n, area, largo, largo_3d, listado, 0);

    // Rows are two heights apart. With h = 1 the title is at y0, the headings at y0 - 2.4 and the
    // first vertex at y0 - 4.
    const double s = 2 * h, c1 = 5 * h, c2 = 15.5 * h;
    auto texto = [&](const QString& t, double x, double y, double altura, bool rojo) {
        Crea_Texto(t, x, y, 0, altura, QString(), 0, 0);
        // Works on the text just appended, so it must directly follow Crea_Texto.
        if (rojo) W.Texto_Datos[W.NTex].Color = 255;
    };
    texto(QStringLiteral("CUADRO DE CONSTRUCCIÓN"), x0, y0, 1.2 * h, true);
    texto(QStringLiteral("Nº"), x0 + 0.7 * s, y0 - 1.2 * s, h, true);
    texto(QStringLiteral("X"), x0 + c1 + 1.7 * s, y0 - 1.2 * s, h, true);
    texto(QStringLiteral("Y"), x0 + c2 + 2.2 * s, y0 - 1.2 * s, h, true);
    for (int32_t i = 1; i <= N; ++i) {
        const int32_t p = r.Vertices[i];
        const double y = y0 - (i + 1) * s;
        // A closed square has five entries, numbered 1, 2, 3, 4, 1.
        const int32_t numero = i == N && cerrada ? 1 : i;
        texto(Formato_Num(numero, 0, 5), x0, y, h, false);
        texto(Formato_Num(W.PtoX[p], 3, 5), x0 + c1, y, h, false);
        texto(Formato_Num(W.PtoY[p], 3, 5), x0 + c2, y, h, false);
    }
    texto(QStringLiteral("Superficie =") + Formato_Num(area, 3, 9) + QStringLiteral(" m2"), x0 + s, y0 - (N + 2.5) * s,
          1.2 * h, true);
    // The frame gains one row per vertex: N = 5 and h = 1 give 26 by 18.
    Figura_crea(x0 - s / 2, y0 + 1.2 * s, 13 * s, (N + 4) * s, 0, 2.5 * s, 1.5 * s);
    Textos_Dibuja_Orden();
    Dibuja_Polilinea();
}

} // namespace qlm
