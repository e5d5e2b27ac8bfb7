/*
 * Writes the dimension texts of one polyline, with angles in gons, 400 to a turn. Acotar_Pol finds
 * the shortest side, makes the two layers and walks the sides once, writing the texts and growing
 * a bounding box that later centres the area text. Etiquetador holds the height and layer numbers
 * and does the writing. It chooses the layer through the shared W.CapaActual, so the order of the
 * calls decides where a text without a layer of its own lands.
 */
#include "model/cotas_pol.h"

#include "core/colores.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "model/poli_superficie.h"
#include "model/textos_estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "view/pinta_rectangulos.h"

#include <algorithm>
#include <limits>

namespace qlm {

namespace {

struct Etiquetador {
    double H = 0;
    bool angulos = true;
    int16_t capa_lados = 0, capa_angulos = 0;

    double X(int32_t i) const { return std::as_const(W.PtoX)[i]; }
    double Y(int32_t i) const { return std::as_const(W.PtoY)[i]; }

    void texto(const QString& t, double x, double y, double o, double h, int16_t capa) {
        // A layer of 0 keeps the current one, which is how the azimuth follows the length text
        // onto the sides layer.
        if (capa > 0) W.CapaActual = capa;
        Crea_Texto(t, x, y, o, h, QString(), 0, 0);
    }

    // Name and angle of vertex p between its previous vertex r and its next q.
    void vertice(int32_t r, int32_t p, int32_t q) {
        if (!angulos) return;
        double w = 0, b = 0;
        Bisectriz(X(r), Y(r), X(p), Y(p), X(q), Y(q), w, b);
        QString nombre = std::as_const(W.PtoNum)[p];
        if (nombre.isEmpty()) nombre = QString::number(p);
        double nx, ny;
        Punto_Polar(X(p), Y(p), b, 1.5 * H, nx, ny);
        texto(nombre, nx, ny, 0, H, capa_lados);
        double x1, y1, x2, y2, x3, y3;
        // The name stands 1.5 heights out along the bisector b; this point of the angular
        // dimension lies 4 heights out the opposite way.
        Punto_Polar(X(p), Y(p), b - 200, 4 * H, x3, y3);
        Punto_Polar(X(p), Y(p), Azimut_Puntos(X(p), Y(p), X(q), Y(q)), 4 * H, x1, y1);
        Punto_Polar(X(p), Y(p), Azimut_Puntos(X(p), Y(p), X(r), Y(r)), 4 * H, x2, y2);
        // The number written is the rest of the turn: w = 300 gives 100.
        texto(Formato_Num(400 - w, 4), x1, y1, 0, H, capa_angulos);
        // Relies on Crea_Texto leaving the new text at index W.NTex, so nothing may be created
        // between the two.
        auto& t = W.Texto_Datos[W.NTex];
        t.X2 = x2, t.Y2 = y2;
        t.X3 = x3, t.Y3 = y3;
        t.Estilo = tipo_texto::Angular;
    }
};

} // namespace

void Acotar_Pol(int32_t n, double& altura, int16_t por_defecto) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Acotar Pol- Error nº "); }, [&] {
        const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Acotar Pol");
        const bool azimut = por_defecto != 0 || Ajuste_Lee(g, s, QStringLiteral("Azimut"), QStringLiteral("1")) == u"1";
        Etiquetador e;
        e.angulos = por_defecto != 0 || Ajuste_Lee(g, s, QStringLiteral("Angulo"), QStringLiteral("1")) == u"1";
        if (n < 1 || n > W.NPol) return;
        const auto r = W.Poli_Datos[n];
        const int32_t nv = r.NVertices;
        // Checked before anything is made, so a refused polyline leaves no layers behind.
        if (nv < 3) {
            MsgBox(QStringLiteral("Solo hay dos vertices"), msg::Critico, QStringLiteral("Acotar Polilínea"));
            return;
        }
        auto V = [&](int32_t k) { return r.Vertices[k]; };
        // The shortest side; sides of no length (a repeated point) are passed over.
        double L = std::numeric_limits<double>::infinity();
        for (int32_t i = 2; i <= nv; ++i) {
            const double d = Distancia_Puntos(e.X(V(i - 1)), e.Y(V(i - 1)), e.X(V(i)), e.Y(V(i)));
            if (d > 0) L = std::min(L, d);
        }
        // When all the points coincide L is still infinite and would give an infinite height, so
        // it stops before any layer is made.
        if (!std::isfinite(L)) return;

        Capas_crea(QStringLiteral("Polig_lados"), -1, Color_RGB(255, 255, 0), 0, -1, 0, 0, 0);
        Capas_crea(QStringLiteral("Polig_Angulos"), -1, Color_RGB(255, 0, 0), 0, -1, 0, 0, 0);
        // Counts on the two calls above having left their layers last in the table, in that order.
        e.capa_lados = int16_t(W.NCapas - 1);
        e.capa_angulos = int16_t(W.NCapas);

        // A shortest side of 30 gives a height of 2, under the warning limit of 3 tested below. A
        // height of 4 passed in warns but is still used.
        if (altura == 0) altura = L / 15;
        e.H = altura;
        const double H = altura;
        if (L / 10 < H)
            MsgBox(QStringLiteral("Hay al menos un lado menor que la rotulación, reduce la altura del texto a ") +
                       Formato_Num(L / 10, 2) + QStringLiteral("m"),
                   msg::Informacion, QStringLiteral("Acotar Polilínea"));

        double xmin = e.X(V(1)), xmax = xmin, ymin = e.Y(V(1)), ymax = ymin;
        for (int32_t i = 2; i <= nv; ++i) {
            const int32_t p = V(i - 1), q = V(i);
            const double qx = e.X(q), qy = e.Y(q), px = e.X(p), py = e.Y(p);
            xmin = std::min(xmin, qx), xmax = std::max(xmax, qx);
            ymin = std::min(ymin, qy), ymax = std::max(ymax, qy);
            double a = 0, d = 0;
            Azimut_Distancia(px, py, qx, qy, a, d);
            // Sides drawn in opposite directions read the same way: azimuth 250 becomes 450, which
            // is 50 plus a whole turn.
            const double al = a >= 200 && a <= 400 ? a + 200 : a;
            const double mx = (px + qx) / 2, my = (py + qy) / 2;
            double sx, sy;
            QString t = Formato_Num(d, 3) + QStringLiteral(" m");
            // The text starts half its estimated width back from the middle, at 0.6 of the height
            // per character: 8 characters at height 1 go back 2.4.
            Punto_Polar(mx, my, al + 200, double(t.size()) * H * 0.6 / 2, sx, sy);
            Punto_Polar(sx, sy, al - 100, 0.25 * H, sx, sy);
            e.texto(t, sx, sy, al - 100, H, e.capa_lados);
            if (azimut) {
                t = Formato_Num(a, 4) + QStringLiteral(" g");
                Punto_Polar(mx, my, al + 200, double(t.size()) * H * 0.6 / 2, sx, sy);
                Punto_Polar(sx, sy, al + 100, 1.5 * H, sx, sy);
                e.texto(t, sx, sy, al - 100, H, 0);
            }
            // Vertex i - 1 has both its sides known only from i = 3 on, so the ends of an open
            // polyline get no label here.
            if (i >= 3) e.vertice(V(i - 2), p, q);
        }
        // Closed means the same point index at both ends; two different points at one place count
        // as open.
        if (V(1) != V(nv)) return;
        double perimetro = 0;
        const double area = Pol_Superficie(n, perimetro);
        const QString t = QStringLiteral("Supef= ") + Formato_Num(area, 2) + QStringLiteral(" m2");
        const double xc = (xmin + xmax) / 2, yc = (ymin + ymax) / 2;
        e.texto(t, xc - double(t.size()) * 1.5 * H * 0.6 / 2, yc, 0, 1.5 * H, 0);
        // The last entry repeats the first point, so the vertex before the closing one is nv - 1.
        e.vertice(V(nv - 1), V(1), V(2));
    });
}

} // namespace qlm
