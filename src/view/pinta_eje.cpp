#include "view/pinta_eje.h"

#include "core/estado.h"
#include "core/geometria.h"
#include "platform/picture.h"
#include "view/eje_contexto.h"
#include "view/eje_cache.h"
#include "view/obra_lineal_estado.h"
#include "view/pagina_escalas.h"
#include "view/pagina_sitios.h"
#include "view/papel.h"
#include "work/en3d_estado.h"
#include "view/gdi.h"
#include "view/pinta_geometria.h"
#include "view/pinta_lienzo.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "view/transformaciones.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace qlm {

namespace {

constexpr int32_t Rojo = 255;
constexpr int32_t Amarillo = RGB(255, 255, 0);

std::optional<Eje_Contexto>& contexto_pintura() { return Ejes_Pintura.Contexto; }

bool en_pagina() { return Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo; }

QSizeF lienzo(const Picture& img) { return Lienzo_Pixeles(img); }

// The smallest font cell of a label that reads, in pixels of the surface (the text painter's
// unit): on screen a font of 12 pixels, on a page capitals 2.5 mm high on the paper, whatever the
// paper.
double celda_minima() {
    const QString cara = QStringLiteral("Courier New");
    if (!en_pagina()) {
        int c = 12;
        while (c < 48 && pinta::Fuente(cara, c).pixelSize() < 12) ++c;
        return c;
    }
    const QPaintDevice* d = Pintores.DC_Dibujo->device();
    const double dpi = d ? d->logicalDpiX() : 0;
    const double mayusculas = QFontMetricsF(pinta::Fuente(cara, 1000)).capHeight() / 1000;
    if (dpi <= 0 || mayusculas <= 0) return 16;
    // A little over, as the letters come out a hair under the font's measure.
    return std::ceil(2.6 * dpi / 25.4 / mayusculas);
}

QPointF px(double x, double y) { return {Pantalla_Xd(x), Pantalla_Yd(y)}; }

// A world polyline drawn clipped to the picture (plus a margin wider than any pen), with the
// points that fall within a pixel of the last one drawn left out: a long axis seen whole costs
// what its picture needs, not what its stations number.
class Trazo_Vista {
public:
    Trazo_Vista(Picture& img, int32_t color, int ancho, bool halo = false)
        : img_(img), color_(color), ancho_(ancho), halo_(halo) {
        const double m = 50;
        x0_ = -m;
        y0_ = -m;
        x1_ = lienzo(img).width() + m;
        y1_ = lienzo(img).height() + m;
    }
    ~Trazo_Vista() { corta(); }

    void Punto(double X, double Y) {
        const QPointF p = px(X, Y);
        if (hay_previo_) tramo(previo_, p);
        previo_ = p;
        hay_previo_ = true;
    }

private:
    void tramo(QPointF a, QPointF b) {
        double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
        if (!Recorta_Segmento(ax, ay, bx, by, x0_, y0_, x1_, y1_)) {
            corta();
            return;
        }
        const QPointF ca(ax, ay), cb(bx, by);
        if (run_.empty() || ca != (pendiente_ ? ultimo_ : run_.back())) {
            corta();
            run_.push_back(ca);
        }
        const QPointF& u = run_.back();
        if (std::fabs(cb.x() - u.x()) + std::fabs(cb.y() - u.y()) >= 2) {
            run_.push_back(cb);
            pendiente_ = false;
        } else {
            ultimo_ = cb;
            pendiente_ = true;
        }
        if (cb != b) corta();
    }
    void corta() {
        if (pendiente_ && !run_.empty()) run_.push_back(ultimo_);
        pendiente_ = false;
        if (run_.size() >= 2) {
            // Bevelled joins: at these widths they look as round ones and cost far less.
            QPainter& p = img_.Pintor(color_);
            QPen pen(Color_De_RGB(color_));
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::BevelJoin);
            if (halo_) {
                pen.setColor(Color_De_RGB(pinta::Color_Halo(color_)));
                pen.setWidth(std::max(ancho_, 1) + pinta::Halo_Ancho);
                p.setPen(pen);
                p.drawPolyline(run_.data(), int(run_.size()));
                if (en_pagina()) Halo_GDI(run_.data(), int(run_.size()), color_, ancho_);
                pen.setColor(Color_De_RGB(color_));
            }
            pen.setWidth(std::max(ancho_, 1));
            p.setPen(pen);
            p.drawPolyline(run_.data(), int(run_.size()));
            if (en_pagina()) Polilinea_GDI(run_.data(), int(run_.size()), color_, ancho_);
        }
        run_.clear();
    }

    Picture& img_;
    int32_t color_;
    int ancho_;
    bool halo_;
    double x0_, y0_, x1_, y1_;
    std::vector<QPointF> run_;
    QPointF previo_, ultimo_;
    bool hay_previo_ = false, pendiente_ = false;
};

// One segment in the picture's current style, repeated solid on the page while printing.
void segmento(Picture& img, double X1, double Y1, double X2, double Y2, int32_t color) {
    img.ForeColor = color;
    Linea_Mundo(img, X1, Y1, X2, Y2, color);
    if (en_pagina()) Segmento_GDI(Pantalla_Xd(X1), Pantalla_Yd(Y1), Pantalla_Xd(X2), Pantalla_Yd(Y2), color, 0);
}

// True when a world point lies in the picture or within `margen` pixels of it.
bool a_la_vista(const Picture& img, double X, double Y, double margen) {
    const double x = Pantalla_Xd(X), y = Pantalla_Yd(Y);
    const QSizeF l = lienzo(img);
    return x >= -margen && y >= -margen && x <= l.width() + margen && y <= l.height() + margen;
}

// The scratch text of the drawing set to a label, `altura` high.
Texto_Datos& texto_de(const Etiqueta_Eje& l, double altura) {
    auto& tx = W.Texto_Datos;
    if (tx.Limite_Superior() < 0) tx.Redim(0);
    Texto_Datos& t = tx[0];
    // Turned text has its letters drawn afresh for every angle: the angle is rounded as far as
    // moves the label's far end less than half a pixel, so labels along a curve share their letters.
    const double largo_px = std::max(1.0, 0.6 * 1.6 * altura * l.Texto.size() / W.Vista_Estado.Escala);
    const double paso = std::clamp(0.5 / largo_px * 200 / 3.141592654, 0.01, 2.0);
    t.Orientacion = std::nearbyint(l.Orientacion / paso) * paso;
    t.Texto = l.Texto;
    t.Altura = altura;
    t.Estilo = QString::number(l.Tipo);
    t.X = l.X;
    t.Y = l.Y;
    t.X3 = l.X0;
    t.Y3 = l.Y0;
    t.Color = l.Color;
    if (t.Fuente.isEmpty()) t.Fuente = QStringLiteral("Courier New");
    return t;
}

// The corners, in pixels, of the plate a text covers: its frame for a text of several lines (as
// the text painter draws it), else the cell of its one line (above its base for a leader's text,
// about its point for a plain one) with a little margin.
// The side of that plate where its writing starts (its first and last corners), whatever the
// width of its letters.
std::array<QPointF, 2> placa_inicio(const Texto_Datos& t) {
    const double h = t.Altura;
    const int lineas = int(t.Texto.count(QLatin1Char('#'))) + 1;
    const bool lider = t.Estilo == QLatin1String("1");
    const QPointF A = lineas > 1 ? QPointF(t.X, t.Y) : pinta::Polar(t.X, t.Y, t.Orientacion, lider ? -0.1 * h : -0.42 * h);
    const double alto = lineas > 1 ? 1.3 * h * lineas + h / 2 : lider ? 1.85 * h : 1.8 * h;
    return {A, pinta::Polar(A, t.Orientacion, alto)};
}

// The plate, or its part within `ancho` (world) of the side where the writing starts.
std::array<QPointF, 4> placa_mundo(const Texto_Datos& t, double ancho) {
    const auto [A, D] = placa_inicio(t);
    const QPointF B = pinta::Polar(A, t.Orientacion + 100, ancho),
                  C = pinta::Polar(B, t.Orientacion, std::hypot(D.x() - A.x(), D.y() - A.y()));
    return {A, B, C, D};
}
std::array<QPointF, 4> placa_mundo(const Texto_Datos& t) { return placa_mundo(t, Texto_Marco_Ancho(t)); }

std::array<QPointF, 4> en_pixeles(std::array<QPointF, 4> q) {
    for (QPointF& p : q) p = px(p.x(), p.y());
    return q;
}
std::array<QPointF, 4> placa(const Texto_Datos& t) { return en_pixeles(placa_mundo(t)); }

QRectF caja_de(const std::array<QPointF, 4>& q) {
    double x0 = q[0].x(), x1 = x0, y0 = q[0].y(), y1 = y0;
    for (const QPointF& p : q) x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x()), y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).adjusted(-2, -2, 2, 2);
}

// The boxes of the labels taken so far, filed by the cells of a coarse grid over the picture
// (boxes beyond it in the border cells), so that each new label is checked against those near it.
// A long axis seen whole has many labels on every pixel: most fall on a box already taken, which
// the side where their writing starts shows before their letters are measured.
class Cajas_Tomadas {
public:
    explicit Cajas_Tomadas(QSizeF lienzo)
        : nx_(std::clamp(int(lienzo.width() / Celda) + 1, 1, 256)), ny_(std::clamp(int(lienzo.height() / Celda) + 1, 1, 256)),
          celdas_(size_t(nx_) * size_t(ny_)) {}

    bool Corta(const QRectF& r) const {
        bool corta = false;
        recorre(r, [&](const std::vector<int>& c) {
            corta = corta || std::any_of(c.begin(), c.end(), [&](int k) { return cajas_[size_t(k)].intersects(r); });
        });
        return corta;
    }
    void Toma(const QRectF& r) {
        const int k = int(cajas_.size());
        cajas_.push_back(r);
        recorre(r, [&](std::vector<int>& c) { c.push_back(k); });
    }

private:
    static constexpr double Celda = 32;
    static int celda(double v, int n) {
        if (!(v >= 0)) return 0;
        return int(std::min(v / Celda, double(n - 1)));
    }
    template <class F> void recorre(const QRectF& r, F f) {
        for (int j = celda(r.top(), ny_); j <= celda(r.bottom(), ny_); ++j)
            for (int i = celda(r.left(), nx_); i <= celda(r.right(), nx_); ++i) f(celdas_[size_t(j) * size_t(nx_) + size_t(i)]);
    }
    template <class F> void recorre(const QRectF& r, F f) const {
        for (int j = celda(r.top(), ny_); j <= celda(r.bottom(), ny_); ++j)
            for (int i = celda(r.left(), nx_); i <= celda(r.right(), nx_); ++i) f(celdas_[size_t(j) * size_t(nx_) + size_t(i)]);
    }
    int nx_, ny_;
    std::vector<std::vector<int>> celdas_;
    std::vector<QRectF> cajas_;
};

// A label as the text painter draws a text of that kind (kind 1: with its leader to the reference
// point). Over the model's bands it is written on a plate, black under light letters and white
// under dark ones, so that it reads on every band. A vertex's box (a text of several lines) hides
// whatever lies under it elsewhere too, on the background's colour, so that its figures read whole.
void etiqueta(Picture& img, const Etiqueta_Eje& l, double altura, bool con_placa) {
    Texto_Datos& t = texto_de(l, altura);
    if (!con_placa && t.Texto.contains(QLatin1Char('#'))) {
        Texto_Marco_Opaco(img, t, img.BackColor);
    } else if (con_placa) {
        const std::array<QPointF, 4> q = placa(t);
        const int32_t fondo = pinta::Color_Halo(l.Color);
        img.Poligono_Relleno(q.data(), 4, fondo, 2);
        if (en_pagina()) Relleno_GDI(q.data(), 4, fondo, 2);
    }
    Dibuja_1_texto(img, 0, 0);
}

// The labels a full redraw keeps to the end (Ejes_Etiquetas_Aplaza).
struct Etiquetas_Aplazadas_Datos {
    bool Activa = false;
    bool Placas = false;
    std::vector<std::pair<Etiqueta_Eje, double>> Etiquetas;
};
Etiquetas_Aplazadas_Datos Etiquetas_Aplazadas;
const Reinicio_Registrado Etiquetas_Aplazadas_reinicio{[] { Etiquetas_Aplazadas = Etiquetas_Aplazadas_Datos{}; }};

// An offset line, with a small ring at each end.
void desplazada(Picture& img, const std::vector<QPointF>& v, int32_t color_eje, int32_t color_linea, int ancho,
                bool halo) {
    if (v.size() < 2) return;
    img.Circle(Pantalla_Xd(v.front().x()), Pantalla_Yd(v.front().y()), 2, color_eje);
    {
        Trazo_Vista trazo(img, color_linea, ancho, halo);
        for (const QPointF& p : v) trazo.Punto(p.x(), p.y());
    }
    img.Circle(Pantalla_Xd(v.back().x()), Pantalla_Yd(v.back().y()), 2, color_eje);
}

// The shift (pixels) that takes the box `caja` of a vertex `v` (an upright box, its leader
// drawn from the nearer end of its foot to the vertex), drawn larger than its axis keeps it and
// written from `a`, off its vertex: to one of the eight sides round the vertex (its corner, or
// the middle of its side, `hueco` off the vertex), the one nearest the side `a` lies on first,
// where the box lies inside `zona`, its leader does not cross it and it is `libre`; else the
// first of them inside `zona` whose leader does not cross it; else the first.
QPointF caja_corrida(const QRectF& caja, QPointF v, QPointF a, double hueco, const QRectF& zona,
                     const std::function<bool(const QRectF&)>& libre) {
    const double pi = std::numbers::pi;
    // Angles upwards on the surface (its rows run down).
    const double escrito = a == v ? 1.25 * pi : std::atan2(v.y() - a.y(), a.x() - v.x());
    struct Lado {
        double angulo;
        QRectF r;
    };
    std::vector<Lado> lados;
    for (int i = 0; i < 8; ++i) {
        const double t = i * pi / 4, cx = std::round(std::cos(t)), cy = std::round(std::sin(t));
        QRectF r = caja;
        // Across: right of the vertex, left of it, or about it; up and down likewise.
        const double x = cx > 0 ? v.x() + hueco : cx < 0 ? v.x() - hueco - r.width() : v.x() - r.width() / 2;
        const double y = cy > 0 ? v.y() - hueco - r.height() : cy < 0 ? v.y() + hueco : v.y() - r.height() / 2;
        r.moveTopLeft(QPointF(x, y));
        lados.push_back({t, r});
    }
    const auto lejos = [&](double t) {
        const double d = std::fmod(std::fabs(t - escrito), 2 * pi);
        return std::min(d, 2 * pi - d);
    };
    std::stable_sort(lados.begin(), lados.end(), [&](const Lado& x, const Lado& y) { return lejos(x.angulo) < lejos(y.angulo); });
    const auto lider_fuera = [&](const QRectF& r) {
        const QPointF pie = std::fabs(v.x() - r.left()) <= std::fabs(v.x() - r.right()) ? r.bottomLeft() : r.bottomRight();
        const QRectF dentro = r.adjusted(3, 3, -3, -3);
        double x1 = pie.x(), y1 = pie.y(), x2 = v.x(), y2 = v.y();
        return !Recorta_Segmento(x1, y1, x2, y2, dentro.left(), dentro.top(), dentro.right(), dentro.bottom());
    };
    std::optional<QRectF> dentro;
    for (const Lado& l : lados) {
        if (!zona.contains(l.r) || !lider_fuera(l.r)) continue;
        if (libre(l.r)) return l.r.topLeft() - caja.topLeft();
        if (!dentro) dentro = l.r;
    }
    return (dentro ? *dentro : lados.front().r).topLeft() - caja.topLeft();
}

} // namespace

void Clotoide_Tang_Ayuda(Picture& img, double Xv, double Yv) {
    const double x = Pantalla_X(Xv), y = Pantalla_Y(Yv);
    const QPointF t[4] = {{x, y - 20}, {x - 20, y + 20}, {x + 20, y + 20}, {x, y - 20}};
    img.Polilinea(t, 4, Rojo, 4);
    img.Polilinea(t, 4, Amarillo, 2);
    img.DrawWidth = 2;
}

std::vector<Etiqueta_Vista> Eje_Etiquetas_Vistas(const Picture& img, const Eje_Resultado& r, double altura_minima) {
    std::vector<Etiqueta_Vista> vistas;
    const double escala = W.Vista_Estado.Escala;
    if (escala <= 0) return vistas;
    const double k_vista = W.Vista_Estado.K > 0 ? W.Vista_Estado.K : 1;
    const bool legibles = Pintores.Lista_Lineas_Activa != -1;
    const double minima = !legibles ? 0 : altura_minima >= 0 ? altura_minima : Eje_Etiqueta_Altura_Minima();
    const auto l = r.Etiquetas.Fila.Datos();
    Cajas_Tomadas tomadas(lienzo(img));
    const QRectF zona = Pagina_Rotulos_Zona(lienzo(img));
    // The cells of a fine grid over the picture that the axis line crosses, for the boxes of the
    // vertices to keep off it (a box meets the line where it shares a cell with it); made when a
    // box first asks for it.
    std::optional<Ocupacion> linea;
    // The last label measured and left out.
    struct Fuera {
        QPointF inicio;
        double orientacion, altura;
        qsizetype largo;
    };
    std::optional<Fuera> fuera;
    // The boxes of the vertices first (leaders of several lines), then the other leaders, then
    // the stations: a vertex's box is never the one left out for a label it meets.
    auto pasada_de = [](const Etiqueta_Eje& k) { return k.Tipo != 1 ? 2 : k.Texto.contains(QLatin1Char('#')) ? 0 : 1; };
    for (int pasada = 0; pasada < 3; ++pasada)
        for (int32_t i = 1; i <= r.Etiquetas.N && size_t(i) < l.size(); ++i) {
            const Etiqueta_Eje& k = l[size_t(i)];
            if (pasada_de(k) != pasada) continue;
            if (!legibles && 1.6 * k.Altura / escala < 3) continue;
            const double altura = std::max(k.Altura, minima);
            const double alto = altura / escala;
            if (!a_la_vista(img, k.X, k.Y, 40 * alto) && !a_la_vista(img, k.X0, k.Y0, 40 * alto)) continue;
            const Texto_Datos& t = texto_de(k, altura);
            // A vertex's box drawn larger than the axis keeps it stands off its vertex.
            if (pasada == 0 && legibles && altura > k.Altura && k.Orientacion == 0) {
                QRectF caja = caja_de(placa(t));
                if (!linea) {
                    linea.emplace(QRectF({0, 0}, lienzo(img)), 512);
                    const auto f = r.Estaciones.Fila.Datos();
                    const int32_t n = std::min<int64_t>(r.Estaciones.N, int64_t(f.size()) - 1);
                    for (int32_t j = 2; j <= n; ++j)
                        linea->Segmento(px(f[size_t(j - 1)].X, f[size_t(j - 1)].Y), px(f[size_t(j)].X, f[size_t(j)].Y));
                }
                const QPointF d = caja_corrida(caja, px(k.X0, k.Y0), px(k.X, k.Y), altura / escala, zona, [&](const QRectF& c) {
                    return !tomadas.Corta(c) && linea->Cuenta(c) == 0 && !Pagina_Escritos_Corta(c);
                });
                caja.translate(d);
                if (tomadas.Corta(caja)) continue;
                tomadas.Toma(caja);
                vistas.push_back({i, altura, QPointF(k.X + d.x() * escala, k.Y - d.y() * escala / k_vista), caja});
                continue;
            }
            // The label's box holds that side and the frame's margin past it (the part of its
            // width known before its letters are measured), so it would cover any box they meet.
            QPointF inicio;
            if (legibles) {
                const std::array<QPointF, 4> cabeza = en_pixeles(placa_mundo(t, Texto_Marco_Margen(t)));
                inicio = cabeza[0];
                if (tomadas.Corta(caja_de(cabeza))) continue;
                // Along a long axis seen whole dozens of labels fall on each pixel: one within half
                // a pixel of a label just left out, written at its angle, height and length, is left
                // out with it, unmeasured.
                if (fuera && std::fabs(inicio.x() - fuera->inicio.x()) <= 0.5 && std::fabs(inicio.y() - fuera->inicio.y()) <= 0.5 &&
                    t.Orientacion == fuera->orientacion && altura == fuera->altura && t.Texto.size() == fuera->largo)
                    continue;
            }
            const QRectF caja = caja_de(placa(t));
            if (legibles && tomadas.Corta(caja)) {
                fuera = Fuera{inicio, t.Orientacion, altura, t.Texto.size()};
                continue;
            }
            if (legibles) tomadas.Toma(caja);
            vistas.push_back({i, altura, QPointF(k.X, k.Y), caja});
        }
    return vistas;
}

void Eje_Dibuja(Picture& img, const Eje_Entrada& e, const Eje_Resultado& r, bool resaltar) {
    if (!r.Valido || En3D_Estado.Activa == -1 || W.Vista_Estado.Escala <= 0) return;
    const Eje_Ajustes_Datos& A = e.Ajustes;
    const auto& t = r.Estaciones;
    const auto f = t.Fila.Datos();
    const int estilo = img.DrawStyle, ancho = img.DrawWidth;
    img.DrawWidth = 1;

    // Tangent polygon, dotted.
    img.DrawStyle = 2;
    for (size_t j = 1; j < e.Vertices.size(); ++j)
        segmento(img, e.Vertices[j - 1].X, e.Vertices[j - 1].Y, e.Vertices[j].X, e.Vertices[j].Y, A.Color_Espec);

    // Cross-section lines of the marked stations.
    // All in one go; a line closer than a pixel to the last one drawn would add nothing.
    {
        img.DrawStyle = r.Lineas_Punteadas ? 2 : 0;
        std::vector<QLineF> lineas;
        QPointF ultima(-1e9, -1e9);
        const double m = 50;
        for (const Marca_Estacion& k : r.Marcas) {
            if (!k.Linea) continue;
            const Estacion_Eje& s = f[size_t(k.Estacion)];
            const QPointF p = px(s.X, s.Y);
            if (std::fabs(p.x() - ultima.x()) + std::fabs(p.y() - ultima.y()) < 1) continue;
            double x1 = Pantalla_Xd(s.X_Izq), y1 = Pantalla_Yd(s.Y_Izq), x2 = Pantalla_Xd(s.X_Dcha), y2 = Pantalla_Yd(s.Y_Dcha);
            if (!Recorta_Segmento(x1, y1, x2, y2, -m, -m, lienzo(img).width() + m, lienzo(img).height() + m)) continue;
            lineas.emplace_back(x1, y1, x2, y2);
            ultima = p;
        }
        if (!lineas.empty()) {
            img.Pintor(A.Color_Espec).drawLines(lineas.data(), int(lineas.size()));
            if (en_pagina())
                for (const QLineF& q : lineas) Segmento_GDI(q.x1(), q.y1(), q.x2(), q.y2(), A.Color_Espec, 0);
        }
        img.DrawStyle = 0;
    }

    // The axis line through every station, then the offset lines, over their halos where the
    // model's bands lie beneath.
    const bool halo = pinta::Halo_Sobre_Bandas();
    {
        Trazo_Vista eje(img, A.Color_Eje, resaltar ? 6 : 2, halo);
        for (int32_t i = 1; i <= t.N; ++i) eje.Punto(f[size_t(i)].X, f[size_t(i)].Y);
    }
    const int ancho_desplazada = resaltar ? 4 : 1;
    desplazada(img, r.Desplazada_Dcha, A.Color_Eje, A.Color_Espec, ancho_desplazada, halo);
    desplazada(img, r.Desplazada_Izq, A.Color_Eje, A.Color_Espec, ancho_desplazada, halo);

    // Labels over the lines (a vertex's box hides them): those that read and cover no other (see
    // Eje_Etiquetas_Vistas). They are drawn in the order of their angle, so that the letters
    // turned for one angle serve the labels that follow (along a curve nearly every label has an
    // angle of its own). On the bands, on plates.
    const bool placas = halo;
    const auto l = r.Etiquetas.Fila.Datos();
    std::vector<Etiqueta_Vista> vistas = Eje_Etiquetas_Vistas(img, r);
    std::stable_sort(vistas.begin(), vistas.end(), [&l](const Etiqueta_Vista& a, const Etiqueta_Vista& b) {
        return l[size_t(a.Indice)].Orientacion < l[size_t(b.Indice)].Orientacion;
    });
    auto& aplazadas = Etiquetas_Aplazadas;
    if (aplazadas.Activa) aplazadas.Placas = placas;
    for (const Etiqueta_Vista& v : vistas) {
        Etiqueta_Eje e = l[size_t(v.Indice)];
        e.X = v.Punto.x(), e.Y = v.Punto.y();
        if (aplazadas.Activa) aplazadas.Etiquetas.emplace_back(std::move(e), v.Altura);
        else etiqueta(img, e, v.Altura, placas);
    }

    for (const Eje_Vertice& v : r.Avisos) Clotoide_Tang_Ayuda(img, v.X, v.Y);
    img.DrawStyle = estilo;
    img.DrawWidth = ancho;
}

void Ejes_Al_Dia(int32_t indice) {
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    const int32_t desde = indice > 0 ? indice : 1, hasta = indice > 0 ? std::min(indice, n) : n;
    // Most drawings hold no axis: their polylines are passed over without reading any setting.
    bool hay = false;
    for (int32_t i = desde; i <= hasta && !hay; ++i) {
        const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(i)];
        hay = p.Vertices.Limite_Superior() >= 0 && Es_Eje_Calculable(p.Vertices.Datos()[0]);
    }
    if (!hay) return;
    auto& c = contexto_pintura();
    c = Eje_Contexto_Vigente();
    for (int32_t i = desde; i <= hasta; ++i) {
        const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(i)];
        if (p.Vertices.Limite_Superior() < 0 || !Es_Eje_Calculable(p.Vertices.Datos()[0])) continue;
        if (indice == 0 && (p.Capa < 1 || p.Capa > W.Capa_Datos.Limite_Superior() || W.Capa_Datos[p.Capa].Activa == 0))
            continue;
        Eje_Entrada e;
        if (!Eje_Entrada_Poli(i, 0, *c, e)) continue;
        Eje_Cache_Calcula(e);
        // An edit of the current axis (or an undo of one) asks the full redraw to regenerate the
        // linear work.
        if (e.Tipo == -(3000 + std::max<int32_t>(1, Sesion.Eje_Actual))) {
            const uint64_t h = Eje_Huella(e);
            if (h != Ejes_Pintura.Huella_Actual) Obra_Lineal.Obra_Lineal_Cambiada = -1;
            Ejes_Pintura.Huella_Actual = h;
        }
    }
}

double Eje_Etiqueta_Altura_Minima() { return celda_minima() * W.Vista_Estado.Escala / 1.6; }

void Ejes_Etiquetas_Cajas(double altura_minima,
                          const std::function<void(const std::array<QPointF, 4>&, QPointF, QPointF)>& caja) {
    Ejes_Al_Dia();
    auto& c = contexto_pintura();
    if (!c) c = Eje_Contexto_Vigente();
    const int32_t n = std::min(W.NPol, W.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(i)];
        if (p.Vertices.Limite_Superior() < 0 || !Es_Eje_Calculable(p.Vertices.Datos()[0])) continue;
        if (p.Capa < 1 || p.Capa > W.Capa_Datos.Limite_Superior() || W.Capa_Datos[p.Capa].Activa == 0) continue;
        Eje_Entrada e;
        if (!Eje_Entrada_Poli(i, 0, *c, e)) continue;
        const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
        if (!k || !k->Resultado || !k->Resultado->Valido) continue;
        const Eje_Resultado& r = *k->Resultado;
        const auto l = r.Etiquetas.Fila.Datos();
        // The labels as they are drawn, where they are drawn.
        for (const Etiqueta_Vista& v : Eje_Etiquetas_Vistas(Pic_Dibujo(), r, altura_minima)) {
            Etiqueta_Eje et = l[size_t(v.Indice)];
            et.X = v.Punto.x(), et.Y = v.Punto.y();
            caja(placa_mundo(texto_de(et, v.Altura)), v.Punto, et.Tipo == 1 ? QPointF(et.X0, et.Y0) : v.Punto);
        }
    }
}

void Ejes_Etiquetas_Aplaza() {
    Etiquetas_Aplazadas = Etiquetas_Aplazadas_Datos{};
    Etiquetas_Aplazadas.Activa = true;
}

void Ejes_Etiquetas_Aplazadas_Dibuja(Picture& img) {
    Etiquetas_Aplazadas_Datos d = std::move(Etiquetas_Aplazadas);
    Etiquetas_Aplazadas = Etiquetas_Aplazadas_Datos{};
    if (!d.Activa) return;
    const int estilo = img.DrawStyle, ancho = img.DrawWidth;
    img.DrawStyle = 0;
    img.DrawWidth = 1;
    for (const auto& [l, altura] : d.Etiquetas) etiqueta(img, l, altura, d.Placas);
    img.DrawStyle = estilo;
    img.DrawWidth = ancho;
}

void Ejes_Etiquetas_Aplazadas_Olvida() { Etiquetas_Aplazadas = Etiquetas_Aplazadas_Datos{}; }

void Eje_Pinta_Poli(Picture& img, int32_t indice, bool resaltar) {
    auto& c = contexto_pintura();
    if (!c) c = Eje_Contexto_Vigente();
    Eje_Entrada e;
    if (!Eje_Entrada_Poli(indice, 0, *c, e)) return;
    if (const Eje_Cache_Entrada* k = Eje_Cache_Busca(e)) Eje_Dibuja(img, e, *k->Resultado, resaltar);
}

} // namespace qlm
