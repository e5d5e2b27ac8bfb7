// Direction marks of the polylines: a ring on the first vertex, an arrowhead and a bar on the
// last one, in the layer's colour, sized from the layer's width.
#include "core/error_vb.h"
#include "work/en3d_estado.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "work/ventana.h"

namespace qlm {

using namespace pinta;

void Dibuja_Pol_Vertices(Picture& Imagen) {
    if (Pintores.Ver_Vertices_Pol == 0 && Pintores.Ver_Sentido_Pol == 0) return;
    try {
        Ventana().Estado_Texto_Pon(QStringLiteral("Dibujando vértices Pol..."));
        Lienzo l(Imagen);
        auto c = Conversor::Actual();
        const bool sentido = Pintores.Ver_Sentido_Pol == -1;
        for (int32_t i = 1; i <= W.NPol; ++i) {
            auto& pol = W.Poli_Datos[i];
            if (pol.Capa < 1 || pol.Capa > W.NCapas) pol.Capa = W.NCapas;
            const int32_t tipo = pol.Vertices[0];
            const auto& capa = W.Capa_Datos[pol.Capa];
            if (tipo == -71 || capa.Activa != -1) continue;
            double grosor = capa.Grosor;
            if (tipo == -200 && grosor < 3) grosor = 3;
            int w = int(CLng(grosor));
            if (w <= 0) w = 1;
            Imagen.ForeColor = capa.Color;
            if (!sentido) continue;
            int32_t p1 = pol.Vertices[1];
            QPoint P = c.P(PtoX_Vista()[p1], PtoY_Vista()[p1]);
            l.Circulo(P.x(), P.y(), w + 3);
            l.Punto(P.x(), P.y());
            // A single vertex has no last segment: no end mark.
            if (pol.NVertices < 2) continue;
            int32_t pq = pol.Vertices[pol.NVertices - 1], pl = pol.Vertices[pol.NVertices];
            QPointF Lp = c.P(PtoX_Vista()[pl], PtoY_Vista()[pl]), Q = c.P(PtoX_Vista()[pq], PtoY_Vista()[pq]);
            double r = tipo < -200 ? 60 : 3 * w + 10;
            // Azimuths in picture pixels: y grows downwards, so turn it up for the gon geometry.
            double a = Azimut_Puntos(Lp.x(), -Lp.y(), Q.x(), -Q.y());
            auto polar = [&](double az) {
                QPointF p = Polar(Lp.x(), -Lp.y(), az, r);
                return QPointF(p.x(), -p.y());
            };
            QPointF A = polar(a + 15), B = polar(a - 15), Cc = polar(a + 100), D = polar(a - 100);
            l.Linea(A.x(), A.y(), Lp.x(), Lp.y());
            l.Linea(B.x(), B.y(), Lp.x(), Lp.y());
            l.Linea(A.x(), A.y(), B.x(), B.y());
            Imagen.DrawWidth = 2;
            l.Linea(Cc.x(), Cc.y(), D.x(), D.y());
            Imagen.DrawWidth = 1;
        }
        Ventana().Estado_Texto_Pon(QString());
    } catch (const ErrorVB& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja_Pol_Vertices "), e.numero, e.descripcion), e.fuente);
        Limpia_Polis();
    }
}

} // namespace qlm
