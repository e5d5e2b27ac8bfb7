/*
 * Asks for label settings and writes the area and perimeter labels of a polyline. The dialog
 * stores height and decimals in the program settings, and the labelling code later reads the
 * decimals back from there, so the two are linked through the stored values as well as through the
 * height the caller passes on. The labelling code measures the polyline first, then builds its
 * texts, and only then places them according to the mode.
 */
#include "model/rotulos_superficie.h"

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
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "model/superficie_3d.h"

#include <cmath>
#include <limits>

namespace qlm {

namespace {
const QString G_Rotulos = QStringLiteral("Quiloma");
const QString Acotar = QStringLiteral("Acotar Pol");
const QString Parcela = QStringLiteral("Parcela");

// Brings the stored value to a whole number from 0 to 15, so 20 becomes 15 and -3 becomes 0. A
// value that is not finite gives the default of 2.
int decimales_guardados() {
    const double v = Val_Punto(Ajuste_Lee(G_Rotulos, Parcela, QStringLiteral("Decimales"), 2));
    return std::isfinite(v) ? int(std::clamp(std::nearbyint(v), 0.0, 15.0)) : 2;
}
} // namespace

void Capa_Pol_Angulos_Crea() { Capas_crea(QStringLiteral("Pol_Angulos"), -1, Color_RGB(255, 0, 0), 0, -1, 0, 0, 0); }

void Acota_pol(double& altura, const QString& modo) {
    Guarda_Procedimiento(QStringLiteral("Acota_pol"), [&] {
        const int decimales = decimales_guardados();
        const double alto = Val_Punto(Ajuste_Lee(G_Rotulos, Acotar, QStringLiteral("Alto"), Textos_Estado.Altura_Texto));
        const QString azimut = Ajuste_Lee(G_Rotulos, Acotar, QStringLiteral("Azimut"), QStringLiteral("1"));
        const QString angulo = Ajuste_Lee(G_Rotulos, Acotar, QStringLiteral("Angulo"), QStringLiteral("1"));
        // The last stored height wins over the recommended one. A stored height of 0 or less is
        // passed over, so the recommendation is offered again.
        const double propuesta = alto > 0 ? alto : altura;
        const bool plano = modo.isEmpty();

        Dialogo_Propiedades d;
        if (plano) d.Titulo(QStringLiteral("Acotar Polilínea:"));
        else if (modo == u"3D") d.Titulo(QStringLiteral("Superficie en 2D y 3D:"));
        else if (modo == u"Cuadro") d.Titulo(QStringLiteral("Cuadro de construcción:"));
        else if (modo == u"Auto") d.Titulo(QStringLiteral("Rotulación de Superficies"));
        if (plano) {
            d.Anade_Campo(campo::Texto, QStringLiteral("Altura recomendada"), Formato_Num(altura, 2));
            d.Anade_Campo(campo::Numero, QStringLiteral("Altura rotulación"), Formato_Num(propuesta, 2));
            d.Anade_Campo(campo::Casilla, QStringLiteral("Rotular Azimut"), azimut);
            d.Anade_Campo(campo::Casilla, QStringLiteral("Acotar  Angulo"), angulo);
        } else {
            d.Anade_Campo(campo::Numero, QStringLiteral("Altura rotulación"), Formato_Num(propuesta, 2));
            d.Anade_Campo(campo::Entero, QStringLiteral("Decimales superf."), QString::number(decimales));
        }
        d.Mostrar();
        if (d.Cancelado()) {
            // Leaving here skips the saves below, so a cancelled dialog keeps the earlier
            // settings.
            altura = 0;
            return;
        }
        if (plano) {
            // Fields are read by position, counted from 1 in the order they were added. The
            // recommended height takes position 1 in this form, so the height to use is field 2;
            // in the other form it is field 1. Adding or moving a field means renumbering these
            // reads.
            altura = Val_Punto(d.Lee(2));
            Ajuste_Guarda(G_Rotulos, Acotar, QStringLiteral("Alto"), altura);
            Ajuste_Guarda(G_Rotulos, Acotar, QStringLiteral("Azimut"), d.Lee(3));
            Ajuste_Guarda(G_Rotulos, Acotar, QStringLiteral("Angulo"), d.Lee(4));
        } else {
            altura = Val_Punto(d.Lee(1));
            double dec = std::nearbyint(Val_Punto(d.Lee(2)));
            // Written as a negated test so that a NaN also becomes 0. The limit of 15 is applied
            // before the conversion to int, which keeps a huge entry within range.
            if (!(dec >= 0)) dec = 0;
            Ajuste_Guarda(G_Rotulos, Acotar, QStringLiteral("Alto"), altura);
            Ajuste_Guarda(G_Rotulos, Parcela, QStringLiteral("Decimales"), int(std::min(dec, 15.0)));
        }
        if (altura > 0) return;
        MsgBox(QStringLiteral("La altura de rotulación debe ser mayor de 0.00"), msg::Exclamacion,
               QStringLiteral("Altura de rotulación"));
        altura = 0;
    });
}

void Acotar_Pol_Superf(int32_t n, double& h, QString& modo, int32_t& contador, double az, double h2, bool capa_hecha) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Acotar Pol Superf- Error nº "); }, [&] {
        const int decimales = decimales_guardados();
        if (n < 1 || n > W.NPol) return;
        // A height in h2 overrides whatever mode came in, and the caller sees the change because
        // modo is a reference.
        if (h2 > 0) modo = QStringLiteral("SS");
        const auto r = W.Poli_Datos[n];
        if (r.NVertices < 3) {
            MsgBox(QStringLiteral("Solo hay dos vertices"), msg::Critico, QStringLiteral("Acotar Polilínea"));
            return;
        }
        // Made only after the polyline has passed its checks, so a rejected one does not leave an
        // empty layer behind.
        if (modo != u"SS" && !capa_hecha) Capa_Pol_Angulos_Crea();
        const auto& PX = std::as_const(W.PtoX);
        const auto& PY = std::as_const(W.PtoY);
        double L = std::numeric_limits<double>::infinity();
        double xmin = PX[r.Vertices[1]], xmax = xmin, ymin = PY[r.Vertices[1]], ymax = ymin;
        for (int32_t v = 2; v <= r.NVertices; ++v) {
            const int32_t p = r.Vertices[v - 1], q = r.Vertices[v];
            const double d = Distancia_Puntos(PX[p], PY[p], PX[q], PY[q]);
            // Sides of zero length, such as repeated points, are left out of the minimum; counting
            // them would bring the derived height to 0.
            if (d > 0) L = std::min(L, d);
            xmin = std::min(xmin, PX[q]), xmax = std::max(xmax, PX[q]);
            ymin = std::min(ymin, PY[q]), ymax = std::max(ymax, PY[q]);
        }
        // A shortest side of 30 gives a height of 2. If no side has any length L stays infinite,
        // and h is left at 0.
        if (h == 0 && std::isfinite(L)) h = L / 15;
        // This is the middle of the bounding box, not the centroid, so in a concave polyline the
        // label may fall outside the outline.
        const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
        double perimetro = 0;
        const double area = Pol_Superficie(n, perimetro);

        QString t1, t2;
        if (modo == u"3D") {
            Superficie_3D_MDT(n, t2);
            t1 = Formato_Num(area, 2) + QStringLiteral(" m2");
        } else if (modo == u"S" || modo == u"SS") {
            // The counter is only started here, never advanced; moving it on for the next label is
            // up to the caller.
            if (contador == 0) contador = 1;
            t1 = QStringLiteral("S") + QString::number(contador) + QStringLiteral(" = ") +
                 Formato_Num(area, modo == u"S" ? 2 : decimales) + QStringLiteral(" m2");
        } else {
            t1 = Formato_Num(area, 2) + QStringLiteral(" m2");
            t2 = Formato_Num(perimetro, 3) + QStringLiteral(" m");
        }
        const double alto = h2 > 0 ? h2 : h;
        // Half the estimated width of the text, taking the letters as 1.5 × alto high and 0.6 of
        // that wide. Ten characters with alto 2 give 9 on each side of the centre.
        const double w = double(t1.size()) * 1.5 * 0.6 * alto / 2;
        auto crea = [&](const QString& t, double x, double y, double o, double altura) {
            Crea_Texto(t, x, y, o, altura, QString(), 1, 0);
        };
        if (modo == u"SS") {
            // Laid along the direction, turned to read left to right, and centred on the centre.
            const double dir = az >= 200 && az <= 400 ? az + 200 : az;
            double sx, sy, ex, ey;
            Punto_Polar(cx, cy, dir, -w, sx, sy);
            Punto_Polar(cx, cy, dir, w, ex, ey);
            // Crea_Texto takes an orientation rather than an azimuth: a direction of 100 gives 0,
            // the value the horizontal labels below pass.
            crea(t1, sx, sy, dir - 100, 1.5 * h2);
            // The text just created is the last one, so this must come straight after crea. It
            // receives the current layer and the far end of its base line.
            auto& t = W.Texto_Datos[W.NTex];
            t.Capa = W.CapaActual;
            t.X2 = ex, t.Y2 = ey;
            return;
        }
        const double sx = cx - w, sy = cy;
        if (modo == u"S") {
            crea(t1, sx, sy, 0, 1.5 * h);
        } else if (modo == u"P") {
            crea(t2, sx, sy, 0, 1.5 * h);
        } else if (modo == u"SP" || modo == u"3D") {
            // The second line starts at the same x, 2.5 × h lower; with letters 1.5 × h high this
            // leaves a gap of h.
            crea(t1, sx, sy, 0, 1.5 * h);
            // Without a terrain model the second line has nothing to say: no empty text is made.
            if (!t2.isEmpty()) crea(t2, sx, sy - 2.5 * h, 0, 1.5 * h);
        }
    });
}

} // namespace qlm
