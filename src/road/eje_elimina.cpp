// The linear work deleted (its axes kept as axes in plan), an alignment turned back into a plain
// polyline, and the curve of one vertex edited.
#include "core/estado.h"
#include "core/geometria.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "platform/picture.h"
#include "kernels/eje_calculo.h"
#include "road/cajeo_panel.h"
#include "road/eje_ordenes.h"
#include "road/rasante_origen.h"
#include "view/eje_ajustes.h"
#include "view/transformaciones.h"
#include "work/vista.h"

namespace qlm {

void Clo_Obra_Lineal_Elimina(int16_t& encontrado, int32_t modo) {
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    if (modo == -1) {
        for (int32_t i = 1; i <= n; ++i)
            if (Es_Alineacion(W.Poli_Datos[i].Vertices[0])) encontrado = -1;
        if (encontrado == 0)
            MsgBox(QStringLiteral("No hay Alineaciones en el dibujo"), msg::Ok | msg::Informacion, QStringLiteral("Alineaciones"));
    } else if (modo == -2) {
        // Its grade line keeps the origin it was drawn for, should the work be made again at
        // another one.
        Rasantes_Origen_Anota(Eje_Ajustes_Vigentes().PK_Origen);
        for (int32_t i = 1; i <= n; ++i) {
            int32_t& k = W.Poli_Datos[i].Vertices[0];
            if (!Es_Eje_Numerado(k)) continue;
            k = -3200;
            encontrado = -1;
        }
        if (encontrado == 0)
            MsgBox(QStringLiteral("No hay ninguna Obra Lineal"), msg::Ok | msg::Informacion, QStringLiteral("Eliminar Obra Lineal:"));
        // Its volumes go with it: a work made again has not been boxed.
        else Resumen_Obra_Olvida();
    } else if (modo > 0) {
        Poli_Datos& p = W.Poli_Datos[modo];
        if (p.Vertices.Limite_Superior() >= 0) p.Vertices[0] = 0;
    }
}

void Clo_Marca_Dibuja(int32_t a, int32_t b, double X, double Y) {
    const double dB = Distancia_Puntos(X, Y, W.PtoX[b], W.PtoY[b]);
    const double dA = Distancia_Puntos(X, Y, W.PtoX[a], W.PtoY[a]);
    const int32_t q = dA < dB ? a : b;
    Picture& pic = Pic_Dibujo();
    const double px = Pantalla_X(W.PtoX[q]), py = Pantalla_Y(W.PtoY[q]);
    pic.Circle(px, py, 10, RGB(255, 255, 255));
    pic.Circle(px, py, 15, RGB(255, 255, 255));
    QString codigo = std::as_const(W.PtoCod)[q];
    if (Dialogos_Eje().Vertice_Edita(codigo, q) && q <= W.PtoCod.Limite_Superior()) W.PtoCod[q] = codigo;
}

} // namespace qlm
