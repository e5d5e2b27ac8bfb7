/*
 * Finds the highest design vertex on the axis of a cross-section and turns the segments leaving it
 * into cross slopes in percent. Corona_Busca does the search on plain spans, so the working arrays
 * of the active drawing and the stored record of another one go through the same code.
 * Clo_Pte_Maxima labels the result on the active section, while Bombeo_Seccion_Tipo takes the
 * right-hand slope of the first typical section. Clo_Bombeo and Bombeo_Escrito build on that last
 * value, so the crown setting follows the drawn section and not what was typed.
 */
#include "road/bombeo.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/peralte_ajustes.h"
#include "view/pintores.h"
#include "view/papel.h"
#include "view/perfil_rasante.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"

#include <array>
#include <cmath>

namespace qlm {

namespace {

// The layer must be on (Activa -1) and its name must differ from the five names as a whole; a name
// that merely contains one of them still counts as design.
bool capa_de_diseno(const Capa_Datos& c) {
    static const std::array<QLatin1String, 5> fuera{QLatin1String("Terreno"), QLatin1String("Desmonte"),
                                                    QLatin1String("Terraplen"), QLatin1String("Desbroce"),
                                                    QLatin1String("Puntos")};
    if (c.Activa != -1) return false;
    for (const QLatin1String& f : fuera)
        if (c.Nombre == f) return false;
    return true;
}

} // namespace

Corona_Datos Corona_Busca(std::span<const double> X, std::span<const double> Y, std::span<const Poli_Datos> polis,
                          int32_t npol, std::span<const Capa_Datos> capas, int32_t ncapas) {
    Corona_Datos c;
    // A starting height below real elevations, so the first candidate above -50000 wins.
    double mejor = -50000;
    // The index is tested against X and Y together, which is why the reads of Y below use an index
    // only after x_de has been called with it.
    auto x_de = [&](int32_t q) {
        if (q < 0 || size_t(q) >= X.size() || size_t(q) >= Y.size()) Lanza_Subindice();
        return X[size_t(q)];
    };
    // Element 0 is not a polyline. The bound is the smaller of the count and the array's last
    // index, so an empty span gives -1 and no turn of the loop.
    for (int32_t i = 1; i <= std::min<int32_t>(npol, int32_t(polis.size()) - 1); ++i) {
        const Poli_Datos& p = polis[size_t(i)];
        const int32_t tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
        const bool capa_ok = p.Capa >= 1 && p.Capa <= std::min<int32_t>(ncapas, int32_t(capas.size()) - 1) &&
                             capa_de_diseno(capas[size_t(p.Capa)]);
        // The kinds -500 and -505 pass even when their layer is off, excluded or out of range.
        if (!capa_ok && tipo != -500 && tipo != -505) continue;
        // Vertices run from 1 to NVertices. Leaving out both ends guarantees the two neighbours
        // read below; a polyline of fewer than three vertices offers no candidate.
        for (int32_t j = 2; j <= p.NVertices - 1; ++j) {
            const int32_t v = p.Vertices[j];
            const double xv = x_de(v);
            if (!(xv > -0.01 && xv < 0.01) || !(Y[size_t(v)] > mejor)) continue;
            mejor = Y[size_t(v)];
            c.Hallada = true;
            c.Y = mejor;
            // The sign of x decides the side, so the direction in which the polyline was drawn
            // does not matter. A neighbour at exactly x = 0, such as a vertical step, sets neither
            // side. With the crown at (0, 10) and a neighbour at (-5, 9.9), XL is -5, YL is 9.9
            // and the left slope is -2 %.
            for (const int32_t vecino : {p.Vertices[j - 1], p.Vertices[j + 1]}) {
                const double xn = x_de(vecino);
                if (xn < 0) {
                    c.XL = xn;
                    c.YL = Y[size_t(vecino)];
                } else if (xn > 0) {
                    c.XR = xn;
                    c.YR = Y[size_t(vecino)];
                }
            }
        }
    }
    return c;
}

void Clo_Pte_Maxima(int16_t modo, double& valor) {
    Guarda_Procedimiento(QStringLiteral("Clo_Pte_Máxima"), [&] {
        const Corona_Datos c = Corona_Busca(W.PtoX.Datos(), W.PtoY.Datos(), W.Poli_Datos.Datos(), W.NPol,
                                            W.Capa_Datos.Datos(), W.NCapas);
        // Without both sides there is nothing to divide by; `valor` then keeps what the caller put
        // in it.
        if (!c.Completa()) return;
        // Eight pixels of the view, a length of paper each on a page.
        const double escala = Pixel_Rotulo(), k = W.Vista_Estado.K == 0 ? 1 : W.Vista_Estado.K;
        // Places one label on its segment: 80 % of the way out on the left, halfway on the right,
        // raised by the text height h. `s` is positive when the segment falls away from the axis
        // and is negated for the text. With XL -5 and a drop of 0.1, s is 2, the label reads -2
        // and stands at x = -4, 0.08 below the crown plus h. The factor k enters the angle only,
        // never the printed slope.
        auto rotulo = [&](double s, double angulo, bool izquierda, double dy) {
            double h = 8 * escala;
            // Texts added to the drawing take half the height of its first text, when there is one
            // with a height other than zero.
            if (modo == -1 && W.NTex >= 1 && W.Texto_Datos.Limite_Superior() >= 1) {
                const double h1 = std::as_const(W.Texto_Datos)[1].Altura / 2;
                if (h1 != 0) h = h1;
            }
            const double x = izquierda ? 0.8 * c.XL : c.XR / 2;
            const double y = izquierda ? c.Y - 0.8 * dy + h : c.Y - dy / 2 + h;
            const QString texto = Pendiente_Rotulo(-s);
            if (modo == -1) {
                Crea_Texto(texto, x, y, angulo - 100, h, QString(), 0, 0);
            } else if (modo == 0) {
                // Element 0 lies outside the drawing's texts, which start at 1, so it serves as
                // scratch for painting and is overwritten by each label.
                if (W.Texto_Datos.Limite_Superior() < 0) W.Texto_Datos.Redim(0);
                Texto_Datos& t = W.Texto_Datos[0];
                t.Texto = texto;
                t.X = x;
                t.Y = y;
                t.Orientacion = angulo - 100;
                t.Altura = h;
                t.Estilo = QStringLiteral("0");
                t.Capa = 3;
                t.Color = RGB(255, 255, 255);
                Dibuja_1_texto(Pic_Dibujo(), 0, 1, 0);
            }
        };
        const double dyl = c.Y - c.YL;
        rotulo(-100 * dyl / c.XL, Azimut_Puntos(0, 0, -c.XL, dyl * k), true, dyl);
        const double dyr = c.Y - c.YR;
        const double sr = 100 * dyr / c.XR;
        // The left label has been handled by now. A caller that wants just the figure passes a
        // `modo` other than 0 and -1, with which the label step draws and creates nothing.
        if (valor > 0) {
            valor = std::fabs(sr);
            return;
        }
        rotulo(sr, Azimut_Puntos(0, 0, -c.XR, dyr * k) + 200, false, dyr);
    });
}

// The first typical section decides alone: if its crown is incomplete the search ends with false
// instead of trying the next. Both outputs stay untouched on false, and Clo_Bombeo relies on that
// to keep its 2.
bool Bombeo_Seccion_Tipo(double& bombeo, QString& nombre) {
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        if (d.Tipo != tipos::Seccion) continue;
        // The active drawing is read from the working arrays, any other from its record.
        const Corona_Datos c =
            i == Doc.Dibujo_Actual
                ? Corona_Busca(W.PtoX.Datos(), W.PtoY.Datos(), W.Poli_Datos.Datos(), W.NPol, W.Capa_Datos.Datos(), W.NCapas)
                : Corona_Busca(d.Puntos.PtoX.Datos(), d.Puntos.PtoY.Datos(), d.Polilineas.Poli_Datos.Datos(),
                               d.Polilineas.NPol, d.Capas.Capa_Datos.Datos(), d.Capas.NCapas);
        if (!c.Completa()) return false;
        bombeo = std::fabs(100 * (c.Y - c.YR) / c.XR);
        nombre = d.Nombre;
        return true;
    }
    return false;
}

void Clo_Bombeo(int16_t redibuja) {
    Guarda_Procedimiento(QStringLiteral("Clo_Bombeo"), [&] {
        double b = 2;
        QString nombre;
        Bombeo_Seccion_Tipo(b, nombre);
        Peralte_Ajustes.Bombeo = b;
        if (redibuja == -1) Dibuja_1(0);
    });
}

double Bombeo_Escrito(double escrito, int decimales) {
    double b = 0;
    QString nombre;
    if (!Bombeo_Seccion_Tipo(b, nombre)) return escrito;
    // What the field showed of the section's crown, left as it was, is the section's crown.
    if (std::fabs(escrito - b) > 0.5 * std::pow(10.0, -decimales) + 1e-9)
        MsgBox(QStringLiteral("Las secciones se construyen con el bombeo de la sección tipo «") + nombre +
                   QStringLiteral("», ") + Formato_Num(b, 2) + QStringLiteral(" %.\r\nEl ") + Formato_Num(escrito, 2) +
                   QStringLiteral(" % escrito no puede aplicarse: para otro bombeo, cambia la pendiente de la sección tipo."),
               msg::Informacion, QStringLiteral("Bombeo:"));
    return b;
}

void Procedimiento_Vacio() {}

} // namespace qlm
