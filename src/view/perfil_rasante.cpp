/*
 * Writes a column of profile texts on a picture and repeats it on the page painter while a page is
 * active. The rest are helpers: one puts a polyline's vertices in left-to-right order, two look
 * for a "KV=" mark in point codes, and three build, recognise and size slope labels. They share
 * the global state in W and Pintores, so the page size and painter must be set before the texts
 * are written.
 */
#include "view/perfil_rasante.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "view/gdi.h"
#include "view/pagina_escalas.h"
#include "view/papel.h"
#include "view/pinta_lienzo.h"
#include "work/pintores_estado.h"

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// One text of the band: on the drawing picture, and on the page while a page is being drawn.
struct Texto_Banda {
    Picture& img;
    QFont a, c;                            // screen fonts: upward and horizontal
    QFont b;                               // page font (the screen height times the page ratio)
    double r = 0;                          // page ratio; 0 when no page is being drawn

    // The page copy is skipped when r is 0 or there is no painter. White becomes black there;
    // other colours are kept.
    void escribe(const QString& t, double x, double y, bool vertical, int32_t color, double xp, double yp) {
        if (t.isEmpty()) return;
        img.Texto(x, y, t, vertical ? a : c, color, vertical ? 4501 : 0);
        QPainter* p = Pintores.DC_Dibujo;
        if (r == 0 || p == nullptr) return;
        p->save();
        QFont f = b;
        p->setFont(f);
        p->setPen(Color_De_RGB(color == RGB(255, 255, 255) ? 0 : color));
        p->setBackgroundMode(Qt::TransparentMode);
        p->translate(xp, yp);
        // Qt turns clockwise for positive angles, so -450.1 is a full turn plus 90.1 degrees
        // anticlockwise, and the text reads upward.
        if (vertical) p->rotate(-450.1);
        const QFontMetricsF m(f, p->device());
        // drawText places the baseline, so the ascent is added to make (xp, yp) the corner of the
        // text's cell.
        p->drawText(QPointF(0, m.ascent()), t);
        Pagina_Escalas_Texto(p->transform(), m.horizontalAdvance(t), m.ascent() + m.descent());
        p->restore();
    }
};

} // namespace

// The rows climb from the foot of the picture: with a height of 600, y0 is 590 and t1, t3, t4 and
// t5 start at 575, 485, 410 and 335. Imagen.ForeColor is left at the last colour set.
void Texto_perfil_Rasante(Picture& Imagen, int x, int x_previo, const QString& t1, const QString& t2,
                          const QString& t3, const QString& t4, const QString& t5, int desplaza) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Texto_perfil_Rasante  - Error nº "); }, [&] {
        constexpr int H = 15, D = 75;
        const QString cara = QStringLiteral("Courier New");
        Texto_Banda b{Imagen, pinta::Fuente(cara, H), pinta::Fuente(cara, H), QFont(), 0};
        if (Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo != nullptr && Imagen.Ancho() > 0) {
            // A page 7000 wide over a picture 1000 wide gives r = 7 and a page font of height 105.
            b.r = double(Pintores.Pdf_Ancho_Pixeles) / Imagen.Ancho();
            b.b = pinta::Fuente(cara, std::max(1, int(std::nearbyint(b.r * H))));
        }
        const int y0 = int(std::nearbyint(Imagen.Alto() - 10.0));
        const int xp = x - H;
        Imagen.ForeColor = RGB(255, 255, 255);
        auto pagina_y = [&](double y, double suma) { return y * b.r + suma; };
        b.escribe(t1, xp, y0 - H, true, Imagen.ForeColor, xp - D, pagina_y(y0 - H, 1500));
        const double y2 = y0 - D - 2 * H;
        // A `desplaza` of 2 moves t3 by one text height (15) but t4 and t5 by two (30); with 1, t3
        // stays put.
        if (desplaza == 2) b.escribe(t3, xp + H, y2, true, RGB(255, 255, 255), xp + H - D, pagina_y(y2, 1500));
        else b.escribe(t3, xp, y2, true, Imagen.ForeColor, xp - D, pagina_y(y2, 1500));
        // An empty t5 also leaves out t4 and the partial distance t2.
        if (t5.isEmpty()) return;
        Imagen.ForeColor = RGB(255, 255, 255);
        const double dx = desplaza * H, y3 = y0 - 2 * D - 2 * H, y4 = y0 - 3 * D - 2 * H;
        b.escribe(t4, xp + dx, y3, true, Imagen.ForeColor, xp + dx - D, pagina_y(y3, 1500));
        // Zero counts with the negatives, in green.
        Imagen.ForeColor = t5 == QLatin1String("DIFER") ? RGB(255, 255, 255)
                           : Val_Texto(t5) > 0          ? RGB(255, 0, 0)
                                                        : RGB(0, 255, 0);
        b.escribe(t5, xp + dx, y4, true, Imagen.ForeColor, xp + dx - D, pagina_y(y4, 1500));
        // The partial distance, horizontal, between this column and the previous one when it fits.
        if (x_previo == x) return;
        const QString parcial = t2 + QStringLiteral("  ");
        const int w = int(int(Texto_Ancho_GDI(parcial, H, cara)) * W.Vista_Estado.Escala);
        if (w >= std::abs(x_previo - x)) return;
        Imagen.ForeColor = RGB(255, 255, 255);
        const double xm = std::nearbyint((x_previo + xp) / 2.0 - w / 2.0 + H / 2.0);
        b.escribe(parcial, xm - 2 * H, y0 - H, false, Imagen.ForeColor, xm - D, pagina_y(y0 - H, 500));
    });
}

// Compares only the end vertices, and reverses the whole list in place when the first lies further
// right. Equal X, or an end index outside 1..NPuntos, leaves the order alone.
void Pol_ordena_Izq_Dch(int32_t i) {
    if (i < 1 || i > W.NPol) return;
    auto& pol = W.Poli_Datos[i];
    const int n = pol.NVertices;
    if (n < 2) return;
    int32_t a = pol.Vertices[1], b = pol.Vertices[n];
    if (a < 1 || b < 1 || a > W.NPuntos || b > W.NPuntos || !(W.PtoX[a] > W.PtoX[b])) return;
    for (int k = 1, m = n; k < m; ++k, --m) std::swap(pol.Vertices[k], pol.Vertices[m]);
}

// Returns 0 when there is no mark, so callers can't tell that from a written zero; "A kv=500" is
// read from "500".
double Clo_Kv_Lee(const QString& codigo) {
    const int a = codigo.toUpper().indexOf(QLatin1String("KV="));
    if (a < 0) return 0;
    return Val_Punto(QStringView(codigo).mid(a + 3));
}

// Tests only that the mark is present, whatever its value: -1 if some vertex has it, otherwise 0.
int16_t Clo_Kv_Hay(int32_t pol) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    if (p.NVertices < 2) return 0;
    for (int32_t k = 1; k <= p.NVertices; ++k) {
        const int32_t q = p.Vertices[k];
        if (q >= 0 && q <= W.PtoCod.Limite_Superior() &&
            std::as_const(W.PtoCod)[q].contains(QLatin1String("KV="), Qt::CaseInsensitive))
            return -1;
    }
    return 0;
}

QString Pendiente_Rotulo(double porcentaje) { return Formato_Num(porcentaje, 2) + QStringLiteral("%"); }

// Must follow the format of Pendiente_Rotulo: "-3.50%" matches, "3.5%" and "+3.50%" do not.
bool Es_Pendiente_Rotulo(const QString& texto) {
    static const QRegularExpression pendiente(QStringLiteral("^-?[0-9]+\\.[0-9]{2}%$"));
    return pendiente.match(texto).hasMatch();
}

double Pendiente_Rotulo_Altura(const Texto_Datos& t) {
    return Es_Pendiente_Rotulo(t.Texto.trimmed()) ? Altura_Legible_Pagina(t) : t.Altura;
}

} // namespace qlm
