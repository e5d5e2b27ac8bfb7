#include "view/escala_grafica.h"
#include "view/escala_color.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "view/papel.h"
#include "platform/ajustes.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/gdi.h"
#include "view/impresora.h"
#include "view/marcas.h"
#include "view/pagina_escalas.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qlm {

namespace {


bool imprimiendo_escala() { return Pintores.Pdf_Activo == -1; }

// While a page is printed the bar is laid out in units of a length of paper; on screen in
// picture pixels.
bool en_pagina() { return imprimiendo_escala() && Pintores.Pdf_Ancho_Pixeles > 0; }

// How a printed bar is laid out: its unit of paper (mm), how many of its boxes it shows, and
// whether it runs up the sheet's margin, turned a quarter to the left about its origin (the left
// end of its bar line), its labels then on the left. The screen's bar is the first, in pixels.
struct Trazado_Barra {
    double mm = Escala_Grafica_Unidad_mm;
    int tramos = 5;
    bool girada = false;
    QPointF origen;                    // the turn's centre, layout units
};

double unidad_pagina(const Trazado_Barra& t) { return t.mm * Impresora_Resolucion / 25.4; }

// A point of the layout (units, y downwards) in the world.
QPointF a_mundo(QPointF p, const Trazado_Barra& t = {}) {
    if (!en_pagina()) return {Papel_a_Dibujo_X(p.x()), Papel_a_Dibujo_Y(p.y())};
    if (t.girada) p = t.origen + QPointF(p.y() - t.origen.y(), t.origen.x() - p.x());
    auto& v = W.Vista_Estado;
    if (v.K == 0) v.K = 1.0;
    const double u = unidad_pagina(t);
    return {p.x() * u * v.Escala + v.X0, (v.Alto_Pantalla - p.y() * u) * v.Escala / v.K + v.Y0};
}
double a_mundo_dist(double d, const Trazado_Barra& t = {}) {
    return en_pagina() ? d * unidad_pagina(t) * W.Vista_Estado.Escala : Papel_a_Dibujo_Dist(d);
}
double de_mundo_dist(double d, const Trazado_Barra& t = {}) {
    return en_pagina() ? d / W.Vista_Estado.Escala / unidad_pagina(t) : Dibujo_a_Papel_Dist(d);
}

QString numero(double v) { return QString::number(v, 'g', 15); }

void guarda(const QString& clave, int16_t valor) {
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), clave, QVariant(valor == -1));
}

} // namespace

Escala_Grafica_Plan Escala_Grafica_Calcula(double cuarto) {
    Escala_Grafica_Plan p;
    p.Paso = Paso_Escala(cuarto);
    const bool km = p.Paso > 1000;
    p.Divisor = km ? 1000 : 1;
    p.Unidad = km ? QStringLiteral("Km") : QStringLiteral("m");
    for (int i = 1; i < 6; ++i) p.Etiquetas << numero(i * p.Paso / p.Divisor) + p.Unidad;
    return p;
}

Escala_Grafica_Plan plan_actual() {
    const Picture& pic = Pic_Dibujo();
    const double cuarto = imprimiendo_escala() ? Papel_a_Dibujo_Dist(pic.Ancho() / 4.0) : Papel_Factor(pic.Ancho() / 4.0);
    return Escala_Grafica_Calcula(cuarto);
}

namespace {

double largo_barra(const Escala_Grafica_Plan& p, const Trazado_Barra& t) { return std::nearbyint(de_mundo_dist(t.tramos * p.Paso, t)); }

// The box the bar takes, labels and ticks included, in its units from its origin.
QRectF caja_barra(const Trazado_Barra& t) {
    // Labels stand over the bar line (ten units high), ticks reach 28 under it.
    return QRectF(QPointF(-2, -14), QPointF(largo_barra(plan_actual(), t) + 2, 30));
}

QRectF mundo_de(const QRectF& caja, const Trazado_Barra& t) {
    const QPointF a = a_mundo(caja.topLeft(), t), b = a_mundo(caja.bottomRight(), t);
    return QRectF(a, b).normalized();
}

} // namespace

QRectF Escala_Grafica_Caja() { return caja_barra({}); }

QRectF Escala_Grafica_Mundo(const QRectF& caja) { return mundo_de(caja, {}); }

double Escala_Grafica_Franja_mm() { return 48 * Escala_Grafica_Unidad_mm + 4; }

namespace {

// The corner of the picture the bar takes on screen and the view it was chosen for: it moves when
// the view does, or when a model or contours come or go or are shown otherwise (the terrain fills
// corners the points left free), not when a command adds an entity under it.
struct Escala_Grafica_Sitio_Datos {
    bool Hecho = false;
    int16_t Esquina = 0;               // the corner's place among those the bar may take (esquinas_lista)
    double X0 = 0, Y0 = 0, Escala = 0, K = 0, Alto_Pantalla = 0;
    int Ancho = 0, Alto = 0;
    int32_t Dibujo = 0;
    bool Modelo = false, Curvas = false;
    int32_t MDT_Ver = 0, MDT_Coloreado = 0, MDT_Coloreado_Opcion = 0, Curvas_Ver = 0, Curvas_Metodo = 0;
    bool operator==(const Escala_Grafica_Sitio_Datos& o) const {
        return X0 == o.X0 && Y0 == o.Y0 && Escala == o.Escala && K == o.K && Alto_Pantalla == o.Alto_Pantalla &&
               Ancho == o.Ancho && Alto == o.Alto && Dibujo == o.Dibujo && Modelo == o.Modelo && Curvas == o.Curvas &&
               MDT_Ver == o.MDT_Ver && MDT_Coloreado == o.MDT_Coloreado && MDT_Coloreado_Opcion == o.MDT_Coloreado_Opcion &&
               Curvas_Ver == o.Curvas_Ver && Curvas_Metodo == o.Curvas_Metodo;
    }
};
// A redraw that draws more after the bar's turn leaves the bar to its end, where it is drawn over
// everything: the pixels of each corner as they were at the bar's turn, and whether the corner is
// to be chosen from what the redraw then shows there.
struct Escala_Grafica_Pendiente_Datos {
    bool Pendiente = false;
    bool Pagina = false;               // the page's bar, drawn as it is at the redraw's end
    bool Margen = false;               // the page's bar in the sheet's margin, drawn after the sheet
    Trazado_Barra Trazado_Margen;
    bool Elegir = false;
    Escala_Grafica_Sitio_Datos Vista;
    std::vector<QRect> Cajas;
    std::vector<QImage> Fondos;
};
Escala_Grafica_Sitio_Datos Escala_Grafica_Sitio;
Escala_Grafica_Pendiente_Datos Escala_Grafica_Pendiente;
const Reinicio_Registrado Escala_Grafica_Sitio_reinicio{[] {
    Escala_Grafica_Sitio = Escala_Grafica_Sitio_Datos{};
    Escala_Grafica_Pendiente = Escala_Grafica_Pendiente_Datos{};
}};

int esquina_de_lista(int k);

// The bar's origin on the screen picture at the k-th corner it may take (esquinas_lista): 0 lower
// left (where it always stood), 1 lower right, 2 upper left, 3 upper right, each with the same gap
// to the picture's edges.
QPointF origen_esquina(int k, const QRectF& caja, const Picture& pic) {
    const int esquina = esquina_de_lista(k);
    const double x = esquina == 1 || esquina == 3 ? std::nearbyint(pic.Ancho() - 8.0 - caja.right()) : 10;
    const double y = esquina >= 2 ? std::nearbyint(20.0 - caja.top()) : std::nearbyint(pic.Alto() - 50.0);
    return {x, y};
}

bool segmento_corta(const QRectF& r, QPointF a, QPointF b) {
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    return Recorta_Segmento(x1, y1, x2, y2, r.left(), r.top(), r.right(), r.bottom());
}

// How much of what the drawing shows lies in each world rectangle: a point, a polyline segment
// or a text counts one.
std::vector<int64_t> dibujo_en(const std::vector<QRectF>& rs) {
    std::vector<int64_t> n(rs.size(), 0);
    // Read through a const view: a writable subscript would copy the arrays apart from the
    // undo copy that shares them.
    const Trabajo& w = W;
    const auto& f = w.Ver_Flags;
    const int32_t np = std::min({w.NPuntos, w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior()});
    if (f.Puntos_Ver() == 1)
        for (int32_t i = 1; i <= np; ++i)
            for (size_t k = 0; k < rs.size(); ++k) n[k] += rs[k].contains(w.PtoX[i], w.PtoY[i]);
    if (f.Polilineas_Ver == 1)
        for (int32_t i = 1; i <= std::min(w.NPol, w.Poli_Datos.Limite_Superior()); ++i) {
            const Poli_Datos& p = w.Poli_Datos[i];
            for (int32_t v = 2; v <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++v) {
                const int32_t a = p.Vertices[v - 1], b = p.Vertices[v];
                if (a < 1 || b < 1 || a > np || b > np) continue;
                const QPointF pa(w.PtoX[a], w.PtoY[a]), pb(w.PtoX[b], w.PtoY[b]);
                for (size_t k = 0; k < rs.size(); ++k) n[k] += segmento_corta(rs[k], pa, pb);
            }
        }
    if (f.Textos_Ver() == 1)
        for (int32_t t = 1; t <= std::min(w.NTex, w.Texto_Datos.Limite_Superior()); ++t) {
            const Texto_Datos& x = w.Texto_Datos[t];
            const double h = std::fabs(x.Altura);
            if (!std::isfinite(h)) continue;
            const QRectF caja(x.X, x.Y, std::max(h, 0.6 * h * x.Texto.size()), std::max(h, 1e-9));
            for (size_t k = 0; k < rs.size(); ++k) n[k] += rs[k].intersects(caja);
        }
    return n;
}

// The corners the bar may take, in the order it prefers them: the lower ones, then the upper left
// unless the colour scale stands there, then the upper right unless the drawing holds a road axis,
// whose linear work's panel stands there.
std::vector<int> esquinas_lista() {
    const Trabajo& w = W;
    const auto& t = w.Ver_Flags.Terreno;
    const bool colores = Vista.Escala_Color_Ver == -1 && t.Curvas_Ver != 0 && t.MDT_Coloreado != 0 && Hay_Triangulos(w);
    bool eje = false;
    const auto pols = w.Poli_Datos.Datos();
    for (int32_t i = 1; i <= w.NPol && size_t(i) < pols.size() && !eje; ++i) {
        const auto v = pols[size_t(i)].Vertices.Datos();
        const int32_t tipo = v.empty() ? 0 : v[0];
        eje = (tipo >= -3099 && tipo <= -3000) || tipo == -3200;
    }
    std::vector<int> l{0, 1};
    if (!colores) l.push_back(2);
    if (!eje) l.push_back(3);
    return l;
}

int esquinas_posibles() { return int(esquinas_lista().size()); }

int esquina_de_lista(int k) {
    const std::vector<int> l = esquinas_lista();
    return l[size_t(std::clamp(k, 0, int(l.size()) - 1))];
}

// The bar's box at a corner, in picture pixels, with a few pixels round it for the labels' edges.
QRect caja_pixeles(int esquina, const QRectF& caja, const Picture& pic) {
    return caja.translated(origen_esquina(esquina, caja, pic)).adjusted(-3, -3, 3, 3).toAlignedRect().intersected(
        QRect(0, 0, pic.Ancho(), pic.Alto()));
}

// The corner among `n` (what the bar would hide at each) where it hides least, lower left first.
// The corner it had for the drawing's last view keeps it while it hides nothing more there, or,
// where every corner hides something, no more than a quarter over the fewest: a pan over a drawing
// much alike everywhere (a dense survey, or nothing at all) leaves the bar where it stood.
int16_t esquina_de(const std::vector<int64_t>& n, const Escala_Grafica_Sitio_Datos& antes,
                   const Escala_Grafica_Sitio_Datos& ahora) {
    const int16_t e = int16_t(std::min_element(n.begin(), n.end()) - n.begin());
    const int16_t a = antes.Esquina;
    if (!antes.Hecho || antes.Dibujo != ahora.Dibujo || a < 0 || size_t(a) >= n.size() || a == e) return e;
    const int64_t menos = n[size_t(e)], alli = n[size_t(a)];
    const bool queda = menos == 0 ? alli == 0 : alli <= menos + menos / 4;
    return queda ? a : e;
}

// The corner where the bar covers least of the drawing's entities, lower left first; the band
// table under a profile fills both lower corners.
int16_t esquina_elige(const Escala_Grafica_Sitio_Datos& antes, const Escala_Grafica_Sitio_Datos& ahora) {
    const Picture& pic = Pic_Dibujo();
    const QRectF caja = Escala_Grafica_Caja();
    std::vector<QRectF> rs;
    for (int e = 0; e < esquinas_posibles(); ++e) rs.push_back(Escala_Grafica_Mundo(caja.translated(origen_esquina(e, caja, pic))));
    std::vector<int64_t> n = dibujo_en(rs);
    if (Banda_Reserva() != 0) n[0] = n[1] = std::numeric_limits<int64_t>::max() / 2;
    return esquina_de(n, antes, ahora);
}

// The view and picture the bar's corner is chosen for.
Escala_Grafica_Sitio_Datos vista_actual() {
    Escala_Grafica_Sitio_Datos s;
    const auto& v = W.Vista_Estado;
    const Picture& pic = Pic_Dibujo();
    s.X0 = v.X0, s.Y0 = v.Y0, s.Escala = v.Escala, s.K = v.K, s.Alto_Pantalla = v.Alto_Pantalla;
    s.Ancho = pic.Ancho(), s.Alto = pic.Alto();
    s.Dibujo = Doc.Dibujo_Actual;
    const Trabajo& w = W;
    const auto& t = w.Ver_Flags.Terreno;
    s.Modelo = Hay_Triangulos(w);
    s.Curvas = w.Curvado_Datos.NCurvas > 0;
    s.MDT_Ver = t.MDT_Ver, s.MDT_Coloreado = t.MDT_Coloreado, s.MDT_Coloreado_Opcion = t.MDT_Coloreado_Opcion;
    s.Curvas_Ver = t.Curvas_Ver, s.Curvas_Metodo = t.Curvas_Metodo;
    return s;
}

// The corner of the screen picture the bar takes: chosen again only when the view or the
// picture changed, so every redraw of one view puts it in the same place.
int16_t esquina_pantalla() {
    auto& s = Escala_Grafica_Sitio;
    const Escala_Grafica_Sitio_Datos v = vista_actual();
    if (s.Hecho && s == v) return s.Esquina;
    int16_t e = 0;
    Salta_Fallo([&] { e = esquina_elige(s, v); });
    s = v;
    s.Hecho = true;
    s.Esquina = e;
    return e;
}

// The bar with its origin (its left end on the bar line) at (x0, yb) in layout units.
void barra_dibuja(double x0, double yb, Trazado_Barra t = {}) {
    const Escala_Grafica_Plan p = plan_actual();
    const bool km = p.Divisor == 1000;
    t.origen = QPointF(x0, yb);
    const auto rectangulo = [&t](double xa, double ya, double xb, double yb2, int32_t relleno, int32_t borde) {
        const QPointF a = a_mundo({xa, ya}, t), b = a_mundo({xb, yb2}, t);
        Rectangulo_Relleno_Dibuja(a.x(), a.y(), b.x(), b.y(), relleno, borde);
    };
    // The numbers stand on a strip of the drawing's background, readable over whatever lies there.
    Salta_Fallo([&] {
        const int32_t fondo = Pic_Dibujo().BackColor;
        rectangulo(x0 - 2, yb, x0 + largo_barra(p, t) + 2, yb - 13, fondo, fondo);
    });
    for (int i = t.tramos + 1; i >= 0; --i) {
        int32_t c = Color_QB(9);
        Salta_Fallo([&] { c = Color_QB(i % 2 == 1 ? 1 : 9); });
        double xi = 0;
        Salta_Fallo([&] { xi = std::nearbyint(de_mundo_dist(i * p.Paso, t)); });
        if (i <= t.tramos) {
            Salta_Fallo([&] { rectangulo(x0, yb + 18, x0 + xi, yb, c, Color_QB(15)); });
            Salta_Fallo([&] {
                const QPointF a = a_mundo({x0 + xi, yb - 8}, t), b = a_mundo({x0 + xi, yb + 28}, t);
                Eje_Dibuja_GDI(a.x(), a.y(), b.x(), b.y(), Color_QB(15), 1);
            });
        }
        const double valor = i * p.Paso;
        const double w = km ? std::nearbyint((numero(valor / 1000).size() + 2 + 2) * 10.2 - 1)
                            : std::nearbyint((numero(valor).size() + 1) * 10.2);
        if (i > 0 && i <= t.tramos) {
            Salta_Fallo([&] {
                const int32_t color = imprimiendo_escala() ? Color_QB(8) + 1 : Color_QB(15);
                // Ten layout units high, like the boxes, so the labels keep their size against
                // the bar on paper; a turned bar's read upwards.
                const QPointF a = a_mundo({x0 + xi - w, yb}, t);
                Texto_Temporal_Dibuja(numero(valor / p.Divisor) + p.Unidad, a.x(), a.y(), a_mundo_dist(10, t), t.girada ? 300 : 0,
                                      QStringLiteral("Arial"), 16, color);
            });
        }
    }
}

// The units a page may lay its bar out in, largest first: those whose numbers (10 units high) keep
// capitals of a readable size.
std::vector<double> unidades_legibles() {
    std::vector<double> r;
    for (const double mm : {Escala_Grafica_Unidad_mm, 0.25, 0.2, 0.15})
        if (mm == Escala_Grafica_Unidad_mm || Unidad_Legible(mm))
            r.push_back(mm);
    return r;
}

// The bar in the sheet's margin, turned to run up it from its foot: the largest unit and the most
// boxes the margin holds (at least two); false where it holds none.
bool barra_en_margen(Trazado_Barra& t, QPointF& origen) {
    for (const double mm : unidades_legibles()) {
        Trazado_Barra g{mm, 5, true, {}};
        const double u = unidad_pagina(g);
        const QRectF m = Pagina_Escalas_Margen(QPointF(u, u));
        if (m.isEmpty()) continue;
        // Turned, the bar takes across the margin from its labels (14 left of its line) to its
        // ticks (30 right of it), centred; along it, from its foot up, its origin 2 over the foot.
        if (m.width() < 44) continue;
        for (g.tramos = 5; g.tramos >= 2; --g.tramos) {
            if (caja_barra(g).width() > m.height()) continue;
            origen = QPointF(m.center().x() - 8, m.bottom() - 2);
            t = g;
            return true;
        }
    }
    return false;
}

// The bar's origin and layout on a page that places it (view/pagina_escalas.h): paper that
// nothing takes within the zone the page gives it, a corner of it (lower left, lower right, upper
// left, upper right) or the middle of its lower or upper edge first, at its size and with its five
// boxes where it can, shorter or smaller where only that finds free paper; where the zone has
// none, the sheet's margin, if the page has one; else the place among those and along its foot
// that hides least.
QPointF barra_en_pagina(Trazado_Barra& t) {
    std::vector<Trazado_Barra> trazados;
    for (const double mm : unidades_legibles())
        for (int n = 5; n >= 3; --n) trazados.push_back({mm, n, false, {}});
    std::vector<Pagina_Forma> formas;
    for (const Trazado_Barra& g : trazados) {
        const QRectF caja = caja_barra(g);
        const double u = unidad_pagina(g);
        const QRectF z = Pagina_Escalas_Zona(QPointF(u, u));
        const double x0 = z.left() - caja.left(), x1 = z.right() - caja.right(), medio = (x0 + x1) / 2;
        const double y0 = z.top() - caja.top(), y1 = z.bottom() - caja.bottom();
        formas.push_back({caja, QPointF(u, u), {{x0, y1}, {x1, y1}, {x0, y0}, {x1, y0}, {medio, y1}, {medio, y0}},
                          [g](const QRectF& r) { return mundo_de(r, g); }});
    }
    Trazado_Barra margen;
    QPointF en_margen;
    if (barra_en_margen(margen, en_margen)) {
        margen.origen = en_margen;
        const double u = unidad_pagina(margen);
        formas.push_back({caja_barra(margen), QPointF(u, u), {en_margen}, [margen](const QRectF& r) { return mundo_de(r, margen); }, true});
        trazados.push_back(margen);
    }
    const Pagina_Sitio s = Pagina_Barra_Sitio(formas);
    t = trazados[size_t(std::max(s.forma, 0))];
    return s.origen;
}

// Pixels of `a` and `b` (of one size) that differ.
int64_t distintos(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::numeric_limits<int32_t>::max();
    int64_t n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += (pa[x] & 0xFFFFFF) != (pb[x] & 0xFFFFFF);
    }
    return n;
}

// Pixels of `a` other than `color`.
int64_t distintos_de(const QImage& a, QRgb color) {
    int64_t n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += (pa[x] & 0xFFFFFF) != (color & 0xFFFFFF);
    }
    return n;
}

} // namespace

void Escala_Grafica_Dibuja(bool revisable) {
    Salta_Fallo([&] {
        auto& d = Escala_Grafica_Pendiente;
        d.Pendiente = false;
        d.Pagina = false;
        d.Margen = false;
        const Picture& pic = Pic_Dibujo();
        if (!imprimiendo_escala() && revisable) {
            // The corners as they are now: what the redraw draws later lies over the bar.
            const Escala_Grafica_Sitio_Datos v = vista_actual();
            d.Elegir = !(Escala_Grafica_Sitio.Hecho && Escala_Grafica_Sitio == v);
            d.Vista = v;
            d.Cajas.clear();
            d.Fondos.clear();
            const QRectF caja = Escala_Grafica_Caja();
            const QImage& img = pic.Imagen();
            for (int k = 0; k < esquinas_posibles(); ++k) {
                d.Cajas.push_back(caja_pixeles(k, caja, pic));
                d.Fondos.push_back(img.copy(d.Cajas.back()));
            }
            d.Pendiente = true;
        } else if (revisable) {
            // On the page the bar's place is fixed: it is drawn as the redraw ends, over the rest.
            d.Pagina = true;
            d.Pendiente = true;
        } else {
            Trazado_Barra t;
            double x0 = 50;
            double yb = en_pagina() ? std::nearbyint(Pintores.Pdf_Alto_Pixeles / unidad_pagina(t) - 50.0)
                                    : std::nearbyint(pic.Alto() - 50.0);
            if (!imprimiendo_escala()) {
                const QPointF o = origen_esquina(esquina_pantalla(), Escala_Grafica_Caja(), pic);
                x0 = o.x();
                yb = o.y();
            } else if (en_pagina() && Pagina_Escalas_Activa()) {
                const QPointF o = barra_en_pagina(t);
                x0 = o.x();
                yb = o.y();
                if (t.girada) {
                    // In the sheet's margin, which the sheet's mask paints over: drawn after it.
                    d.Margen = true;
                    d.Trazado_Margen = t;
                    return;
                }
            }
            barra_dibuja(x0, yb, t);
        }
        Ventana().Icono_Pulsado(76, true);
    });
}

void Escala_Grafica_Tras_Formato() {
    Salta_Fallo([] {
        auto& d = Escala_Grafica_Pendiente;
        if (!d.Margen) return;
        d.Margen = false;
        if (!en_pagina()) return;
        const Trazado_Barra& t = d.Trazado_Margen;
        barra_dibuja(t.origen.x(), t.origen.y(), t);
    });
}

void Escala_Grafica_Termina() {
    Salta_Fallo([] {
        auto& d = Escala_Grafica_Pendiente;
        if (!d.Pendiente) return;
        d.Pendiente = false;
        if (d.Pagina) {
            d.Pagina = false;
            if (imprimiendo_escala()) Escala_Grafica_Dibuja();
            return;
        }
        if (imprimiendo_escala()) return;
        Picture& pic = Pic_Dibujo();
        if (!(d.Vista == vista_actual()) || d.Cajas.empty()) return;
        auto& s = Escala_Grafica_Sitio;
        if (d.Elegir) {
            // What the redraw drew in each corner after the bar's turn: road stations, an axis's
            // labels, a profile's texts and band table, the axes' mark as much as the entities.
            // (A profile's lower corners are free of its band table until the table is made.)
            // The terrain under it (the model's bands or lines, contours and their labels) counts
            // as well: a corner of bare background is freer than one of the model.
            std::vector<int64_t> n;
            const QImage& img = pic.Imagen();
            const QRgb fondo = Color_De_RGB(pic.BackColor).rgb();
            for (size_t k = 0; k < d.Cajas.size(); ++k)
                n.push_back(distintos(img.copy(d.Cajas[k]), d.Fondos[k]) + distintos_de(d.Fondos[k], fondo));
            const int16_t e = esquina_de(n, s, d.Vista);
            s = d.Vista;
            s.Hecho = true;
            s.Esquina = e;
        }
        const size_t e = std::min(size_t(std::max<int16_t>(s.Esquina, 0)), d.Cajas.size() - 1);
        // The bar is read over the finished picture: nothing drawn there hides its boxes or numbers.
        const QPointF o = origen_esquina(int(e), Escala_Grafica_Caja(), pic);
        barra_dibuja(o.x(), o.y());
    });
}

bool Escala_Grafica_Zona_Posible() {
    const auto& s = Escala_Grafica_Sitio;
    return !imprimiendo_escala() && s.Hecho && s == vista_actual();
}

bool Escala_Grafica_Zona(Picture& b, const QRect& caja, const std::vector<QRect>& rs) {
    if (!Escala_Grafica_Zona_Posible() || caja != Escala_Grafica_Pantalla()) return false;
    std::vector<QRect> partes;
    for (const QRect& r : rs)
        if (const QRect q = r.intersected(caja); !q.isEmpty()) partes.push_back(q);
    if (partes.empty()) return true;
    bool hecho = false;
    Salta_Fallo([&] {
        // The bar is drawn by its painters on the drawing picture, over the pixels the areas' painting
        // left in its block and with the pen that painting left (the full redraw draws it at its end
        // with the pen its painting left); the picture gets back its pixels and its pen.
        Picture& pic = Pic_Dibujo();
        const QImage antes = std::as_const(pic).Imagen().copy(caja);
        const int32_t fore = pic.ForeColor, fill = pic.FillColor;
        const int ancho = pic.DrawWidth, estilo = pic.DrawStyle, modo = pic.DrawMode, relleno = pic.FillStyle;
        const double cx = pic.CurrentX, cy = pic.CurrentY;
        pic.ForeColor = b.ForeColor, pic.FillColor = b.FillColor, pic.DrawWidth = b.DrawWidth;
        pic.DrawStyle = b.DrawStyle, pic.DrawMode = b.DrawMode, pic.FillStyle = b.FillStyle;
        pic.BitBlt(caja.x(), caja.y(), caja.width(), caja.height(), std::as_const(b).Imagen().copy(caja), 0, 0);
        const int e = std::min(std::max<int>(Escala_Grafica_Sitio.Esquina, 0), esquinas_posibles() - 1);
        const QPointF o = origen_esquina(e, Escala_Grafica_Caja(), pic);
        QImage barra;
        {
            const auto vuelta = [&] {
                pic.BitBlt(caja.x(), caja.y(), caja.width(), caja.height(), antes, 0, 0);
                pic.ForeColor = fore, pic.FillColor = fill, pic.DrawWidth = ancho;
                pic.DrawStyle = estilo, pic.DrawMode = modo, pic.FillStyle = relleno;
                pic.CurrentX = cx, pic.CurrentY = cy;
            };
            try {
                barra_dibuja(o.x(), o.y());
            } catch (...) {
                vuelta();
                throw;
            }
            barra = std::as_const(pic).Imagen().copy(caja);
            vuelta();
        }
        QImage& img = b.Imagen();
        for (const QRect& q : partes)
            for (int y = q.top(); y <= q.bottom(); ++y)
                for (int x = q.left(); x <= q.right(); ++x) img.setPixel(x, y, barra.pixel(x - caja.x(), y - caja.y()));
        hecho = true;
    });
    return hecho;
}

QRect Escala_Grafica_Pantalla() {
    const Picture& pic = Pic_Dibujo();
    const auto& s = Escala_Grafica_Sitio;
    if (!s.Hecho || !(s == vista_actual())) return QRect(0, 0, pic.Ancho(), pic.Alto());
    const int e = std::min(std::max<int>(s.Esquina, 0), esquinas_posibles() - 1);
    return caja_pixeles(e, Escala_Grafica_Caja(), pic);
}

void Escal_grafica_Conmuta() {
    Salta_Fallo([] {
        if (Vista.Escala_Grafica_Ver == -1) {
            Vista.Escala_Grafica_Ver = 0;
            Ventana().Icono_Pulsado(76, false);
            Dibuja(0, 0);
        } else {
            Vista.Escala_Grafica_Ver = -1;
            Escala_Grafica_Dibuja();
            Ventana().Icono_Pulsado(76, true);
            Ventana().Dibujo_Refresca();
        }
    });
    Salta_Fallo([] { guarda(QStringLiteral("Escal_grafica"), Vista.Escala_Grafica_Ver); });
}

void Escal_Color_Conmuta() {
    Salta_Fallo([] {
        if (Vista.Escala_Color_Ver == -1) {
            Vista.Escala_Color_Ver = 0;
            Ventana().Icono_Pulsado(94, false);
            Dibuja(0, 0);
        } else {
            Vista.Escala_Color_Ver = -1;
            Escala_Color();
            Ventana().Icono_Pulsado(94, true);
            Ventana().Dibujo_Refresca();
        }
    });
    Salta_Fallo([] { guarda(QStringLiteral("Escal_Color"), Vista.Escala_Color_Ver); });
}

void Escalas_Inicia() {
    auto lee = [](const QString& clave) {
        const QString t = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), clave, QVariant(true));
        return t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ? int16_t(0) : int16_t(-1);
    };
    Vista.Escala_Color_Ver = lee(QStringLiteral("Escal_Color"));
    Vista.Escala_Grafica_Ver = lee(QStringLiteral("Escal_grafica")) == -1 ? 0 : -1;
    Escal_grafica_Conmuta();
}

} // namespace qlm
