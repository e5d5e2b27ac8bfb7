#include "view/pinta_lienzo.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/fuentes.h"
#include "view/pagina_escalas.h"
#include "view/pinta_geometria.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qlm {

void Informe_Pintor(const QString& mensaje, const QString& fuente) {
    if (Pintores.Pasada_Activa != 0 && Pintores.Pasada_Informes++ > 0) return;
    Error_Informe(mensaje, fuente);
}

} // namespace qlm

namespace qlm::pinta {

namespace {
constexpr double Limite = 32000;

int Recorta(double v) {
    if (!std::isfinite(v)) return 0;
    if (v > Limite) return int(Limite);
    if (v < -Limite) return -int(Limite);
    return int(v);
}

Qt::PenStyle Estilo_Qt(int estilo) {
    switch (estilo) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

QPen Pluma_Gdi(int32_t color, int ancho, int estilo) {
    QPen pen(Color_De_RGB(color));
    pen.setWidth(std::max(ancho, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setStyle(Estilo_Qt(estilo));
    return pen;
}

// On paper white does not show: the printing helpers draw it black.
int32_t Color_Papel(int32_t c) { return c == 16777215 ? 0 : std::abs(c); }
} // namespace

Conversor Conversor::Actual() {
    const auto& v = W.Vista_Estado;
    Conversor c;
    c.X0 = v.X0;
    c.Y0 = v.Y0;
    c.Escala = v.Escala;
    c.Alto = v.Alto_Pantalla;
    c.K = v.K == 0 ? 1 : v.K;
    c.Dx = Pintores.Desplaza_X;
    c.Dy = Pintores.Desplaza_Y;
    return c;
}

double Conversor::Xr(double x) const { return Pantalla_Xd(x + Dx); }
double Conversor::Yr(double y) const { return Pantalla_Yd(y + Dy); }
int Conversor::X(double x) const { return Recorta(Xr(x)); }
int Conversor::Y(double y) const { return Recorta(Yr(y)); }
int Conversor::X_Sin(double x) const { return Pantalla_X(x); }
int Conversor::Y_Sin(double y) const { return Pantalla_Y(y); }

QFont Fuente(const QString& cara, int alto) {
    QString clave = cara + QLatin1Char('|') + QString::number(alto);
    auto it = Pintores.Fuentes.constFind(clave);
    if (it != Pintores.Fuentes.constEnd()) return *it;
    double razon = Pintores.Fuentes_Razon.value(cara, 0);
    if (razon == 0) {
        QFont f = Fuente_Qt(cara);
        f.setPixelSize(100);
        QFontMetricsF fm(f);
        double celda = fm.ascent() + fm.descent();
        razon = celda > 0 ? 100 / celda : 1;
        Pintores.Fuentes_Razon.insert(cara, razon);
    }
    QFont f = Fuente_Qt(cara);
    f.setPixelSize(std::max(1, int(std::lround(alto * razon))));
    // Plain pixels, as the picture's own text output: exact colours and faster.
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    if (Pintores.Fuentes.size() > 2000) Pintores.Fuentes.clear();
    Pintores.Fuentes.insert(clave, f);
    return f;
}

double Ancho_Texto(const QFont& f, const QString& texto) { return QFontMetricsF(f).horizontalAdvance(texto); }

Lienzo::Lienzo(Picture& pic) : Pic(pic) {
    // Only the size is asked: reading the image would close the painter an outer call holds.
    activo_ = pic.Ancho() > 0 && pic.Alto() > 0;
    toma_();
}

Lienzo::~Lienzo() { Suelta(); }

void Lienzo::abre_() {
    p_ = &Pic.Pintor();
    p_->save();
    serie_ = Pic.Pintor_Serie();
    if (con_fuente_) p_->setFont(fuente_);
}

void Lienzo::Suelta() {
    // A painter closed meanwhile took the saved state with it.
    if (p_ && serie_ == Pic.Pintor_Serie()) p_->restore();
    p_ = nullptr;
}

void Lienzo::Fuente_Pon(const QFont& f) {
    fuente_ = f;
    con_fuente_ = true;
    if (QPainter* p = toma_()) p->setFont(f);
}

void Lienzo::Pluma(int32_t color, int ancho, int estilo) {
    QPainter* const q = toma_();
    if (!q) return;
    if (color < 0) color = Pic.ForeColor;
    if (ancho < 0) ancho = Pic.DrawWidth;
    if (estilo < 0) estilo = Pic.DrawStyle;
    const auto modo = Pic.DrawMode == Picture::Modo_Xor ? QPainter::RasterOp_SourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver;
    // The picture's own calls set the pen of the same painter: compare with what it holds.
    const QPen& actual = q->pen();
    if (actual.color() != Color_De_RGB(color) || actual.width() != std::max(ancho, 1) ||
        actual.style() != Estilo_Qt(estilo))
        q->setPen(Pluma_Gdi(color, ancho, estilo));
    if (q->brush().style() != Qt::NoBrush) q->setBrush(Qt::NoBrush);
    if (q->compositionMode() != modo) q->setCompositionMode(modo);
}

void Lienzo::Linea(double x1, double y1, double x2, double y2) {
    Pic.CurrentX = x2;
    Pic.CurrentY = y2;
    QPainter* const q = toma_();
    if (!q) return;
    Pluma();
    q->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Lienzo::Polilinea(const QPoint* p, int n) {
    QPainter* const q = toma_();
    if (!q || n < 2) return;
    Pluma();
    q->drawPolyline(p, n);
}

namespace {

// The halo of a solid line one pixel wide, written straight into the painter's image when it
// draws there plainly (no transform, a clip of one rectangle at most): along each segment the
// pixels a pixel or two across it, as many as a pen `Halo_Ancho` wider covers there, and the nine
// round each vertex, as its round cap covers. Tracing that wider pen costs several times the line
// itself over long lines; this costs a fraction of it, the pixels the same but for one here and
// there along a slant. The pixels depend only on the points and the clip, as the pen's do.
bool halo_directo(QPainter& q, const QPoint* p, int n, int32_t color) {
    if (!q.device() || q.device()->devType() != QInternal::Image) return false;
    auto* img = static_cast<QImage*>(q.device());
    const auto f = img->format();
    // A shared image would be copied by the write, the painter left on the old one.
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) ||
        !img->isDetached())
        return false;
    if (!q.worldTransform().isIdentity() || q.opacity() != 1.0 ||
        q.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QRect caja = img->rect();
    if (q.hasClipping()) {
        const QRegion r = q.clipRegion();
        if (r.rectCount() > 1) return false;
        caja &= r.boundingRect();
    }
    if (caja.isEmpty()) return true;
    const int cx0 = caja.left(), cy0 = caja.top(), cx1 = caja.right(), cy1 = caja.bottom();
    const uint32_t c = uint32_t(color);
    const QRgb valor = 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    uchar* const bits = img->bits();
    const qsizetype fila = img->bytesPerLine();
    auto pon = [&](int x, int y) {
        if (x >= cx0 && x <= cx1 && y >= cy0 && y <= cy1) reinterpret_cast<QRgb*>(bits + y * fila)[x] = valor;
    };
    // A run across the segment at one step along it: `e` pixels each side of (x, y).
    auto cruce = [&](bool en_x, int a, int desde, int hasta) {
        // en_x: `a` is the column and the run goes down its rows `desde`..`hasta`; else the reverse.
        if (en_x) {
            if (a < cx0 || a > cx1) return;
            const int y0 = std::max(desde, cy0), y1 = std::min(hasta, cy1);
            for (int y = y0; y <= y1; ++y) reinterpret_cast<QRgb*>(bits + y * fila)[a] = valor;
        } else {
            if (a < cy0 || a > cy1) return;
            const int x0 = std::max(desde, cx0), x1 = std::min(hasta, cx1);
            QRgb* const r = reinterpret_cast<QRgb*>(bits + a * fila);
            for (int x = x0; x <= x1; ++x) r[x] = valor;
        }
    };
    for (int k = 0; k < n; ++k)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) pon(p[k].x() + dx, p[k].y() + dy);
    for (int k = 0; k + 1 < n; ++k) {
        int ax = p[k].x(), ay = p[k].y(), bx = p[k + 1].x(), by = p[k + 1].y();
        const int64_t ddx = int64_t(bx) - ax, ddy = int64_t(by) - ay;
        const bool en_x = std::llabs(ddx) >= std::llabs(ddy);
        // Along the major axis `u`, across it `v`, `u` growing.
        int64_t u0 = en_x ? ax : ay, v0 = en_x ? ay : ax, u1 = en_x ? bx : by, v1 = en_x ? by : bx;
        if (u1 < u0) std::swap(u0, u1), std::swap(v0, v1);
        const int64_t du = u1 - u0, dv = v1 - v0;
        if (du == 0) continue;
        // A pen 3 wide reaches 1.5 / cos across: two pixels each side from about 41 degrees on.
        const int e = 7 * du * du <= 9 * dv * dv ? 2 : 1;
        const int64_t lo = en_x ? cx0 : cy0, hi = en_x ? cx1 : cy1;
        const int64_t s0 = std::max(u0 + 1, lo), s1 = std::min(u1 - 1, hi);
        if (s0 > s1) continue;
        // The line takes at u the pixel that v0 + (u - u0) dv / du or the same half a step on
        // crosses, the one or the other as its own rounding goes: the halo runs round both. The
        // first is the quotient and remainder of 2 (u - u0) dv over 2 du, carried along.
        const int64_t d2 = 2 * du;
        int64_t num = 2 * (s0 - u0) * dv;
        int64_t q = num >= 0 ? num / d2 : -((-num + d2 - 1) / d2);
        int64_t r = num - q * d2;
        const int64_t paso = 2 * dv;
        for (int64_t u = s0; u <= s1; ++u) {
            const int64_t t = r + dv, q2 = q + (t >= d2) - (t < 0);
            const int64_t v = v0 + std::min(q, q2), w = v0 + std::max(q, q2);
            if (w + e >= 0 && v - e <= (en_x ? cy1 : cx1)) cruce(en_x, int(u), int(v - e), int(w + e));
            r += paso;
            while (r >= d2) r -= d2, ++q;
            while (r < 0) r += d2, --q;
        }
    }
    return true;
}

} // namespace

void Lienzo::Halo(const QPoint* p, int n, int32_t color) {
    QPainter* const q = toma_();
    if (!q || n < 2) return;
    const int ancho = Pic.DrawWidth;
    if (ancho <= 1 && Pic.DrawMode != Picture::Modo_Xor && Pic.DrawStyle == 0 && halo_directo(*q, p, n, color))
        return;
    Pluma(color, std::max(ancho, 1) + Halo_Ancho);
    q->drawPolyline(p, n);
}

void Lienzo::Elipse(int x1, int y1, int x2, int y2) {
    QPainter* const q = toma_();
    if (!q) return;
    Pluma();
    if (x1 == x2 && y1 == y2) {
        q->drawPoint(x1, y1);
        return;
    }
    q->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized());
}

void Lienzo::Circulo(double x, double y, double r) {
    Pic.CurrentX = x;
    Pic.CurrentY = y;
    QPainter* const q = toma_();
    if (!q) return;
    Pluma();
    q->drawEllipse(QPointF(x, y), r, r);
}

void Lienzo::Punto(int x, int y) {
    QPainter* const q = toma_();
    if (!q) return;
    Pluma();
    q->drawPoint(x, y);
}

void Lienzo::Caja_Rellena(double x1, double y1, double x2, double y2, int32_t color) {
    QPainter* const q = toma_();
    if (!q) return;
    q->fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(0, 0, 1, 1),
                 Color_De_RGB(color));
}

void Lienzo::Region(const QPoint* p, int n, const QBrush& b, bool winding) {
    QPainter* const q = toma_();
    if (!q || n < 3) return;
    QPainterPath camino;
    camino.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
    camino.addPolygon(QPolygonF(QPolygon(QList<QPoint>(p, p + n))));
    camino.closeSubpath();
    q->fillPath(camino, b);
}

void Lienzo::Texto(double x, double y, const QString& t, const QFont& f, int escapement, int32_t color) {
    QPainter* const q = toma_();
    if (!q || t.isEmpty()) return;
    q->save();
    q->setCompositionMode(QPainter::CompositionMode_SourceOver);
    q->setPen(Color_De_RGB(color < 0 ? Pic.ForeColor : color));
    q->setFont(f);
    q->translate(x, y);
    int esc = escapement % 3600;
    if (esc != 0 && esc != 1) q->rotate(-esc / 10.0);
    q->drawText(QPointF(0, QFontMetricsF(f).ascent()), t);
    q->restore();
}

QBrush Trama(int estilo, int32_t color) {
    static constexpr Qt::BrushStyle estilos[6] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(Color_De_RGB(color), estilos[std::clamp(estilo, 0, 5)]);
}

bool Pdf() { return Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo && Pintores.DC_Dibujo->isActive(); }

void Pdf_Polilinea(const QPoint* p, int n, int32_t color, int ancho, int estilo) {
    if (!Pdf() || n < 2) return;
    auto* dc = Pintores.DC_Dibujo;
    QPen pluma = Pluma_Gdi(Color_Papel(color), ancho, estilo);
    // Dashes and dots as long on the page, against the drawing, as on the screen.
    if (const double r = Pdf_Razon(Pic_Dibujo()); pluma.style() != Qt::SolidLine && pluma.style() != Qt::NoPen && r > 1) {
        QList<qreal> trazos = pluma.dashPattern();
        for (qreal& t : trazos) t *= r;
        pluma.setDashPattern(trazos);
    }
    dc->setPen(pluma);
    dc->setBrush(Qt::NoBrush);
    dc->drawPolyline(p, n);
}

void Linea_Y_Pdf(Picture& pic, double x1, double y1, double x2, double y2, int32_t color) {
    pic.Line(x1, y1, x2, y2, color);
    if (!Pdf() || pic.DrawStyle == 5) return;
    const QPoint p[2] = {{Recorta(x1), Recorta(y1)}, {Recorta(x2), Recorta(y2)}};
    Pdf_Polilinea(p, 2, color < 0 ? pic.ForeColor : color, pic.DrawWidth, pic.DrawStyle);
}

void Circulo_Y_Pdf(Picture& pic, double x, double y, double r, int32_t color) {
    pic.Circle(x, y, r, color);
    if (!Pdf()) return;
    auto* dc = Pintores.DC_Dibujo;
    dc->setPen(Pluma_Gdi(Color_Papel(color < 0 ? pic.ForeColor : color), pic.DrawWidth, 0));
    dc->setBrush(Qt::NoBrush);
    const double rp = r * Pdf_Razon(Pic_Dibujo());
    dc->drawEllipse(QPointF(x, y), rp, rp);
}

int Pdf_Halo_Margen() {
    const QPaintDevice* d = Pintores.DC_Dibujo ? Pintores.DC_Dibujo->device() : nullptr;
    const double papel = d && d->logicalDpiX() > 0 ? 0.25 * d->logicalDpiX() / 25.4 : 0;
    const double razon = Pdf_Razon(Pic_Dibujo()) * Halo_Ancho / 2;
    return std::max(1, int(std::lround(std::max(razon, papel))));
}

void Pdf_Halo(const QPoint* p, int n, int32_t color_linea, int ancho_linea) {
    if (!Pdf() || n < 2) return;
    auto* dc = Pintores.DC_Dibujo;
    dc->setPen(Pluma_Gdi(Color_Halo(Color_Papel(color_linea)), std::max(ancho_linea, 1) + 2 * Pdf_Halo_Margen(), 0));
    dc->setBrush(Qt::NoBrush);
    dc->drawPolyline(p, n);
}

bool Halo_Sobre_Bandas() {
    const Trabajo& w = W;
    const auto& t = w.Ver_Flags.Terreno;
    return t.Curvas_Ver == 1 && t.MDT_Coloreado > 0 && Hay_Triangulos(w);
}

int32_t Color_Halo(int32_t color) {
    const int32_t c = std::abs(color);
    const int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
    // Light colours (yellow, green, cyan, white) get a black halo, dark ones a white one.
    return 299 * r + 587 * g + 114 * b >= 140000 ? 0 : RGB(255, 255, 255);
}

void Pdf_Segmento(int x1, int y1, int x2, int y2, int32_t color, int ancho) {
    QPoint p[2] = {{x1, y1}, {x2, y2}};
    Pdf_Polilinea(p, 2, color, ancho);
}

void Pdf_Rectangulo(int x1, int y1, int x2, int y2, int32_t color, int ancho) {
    QPoint p[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    Pdf_Polilinea(p, 5, color, ancho);
}

void Pdf_Elipse(int x1, int y1, int x2, int y2, int32_t color, int ancho) {
    if (!Pdf()) return;
    auto* dc = Pintores.DC_Dibujo;
    dc->setPen(Pluma_Gdi(Color_Papel(color), ancho, 0));
    dc->setBrush(Qt::NoBrush);
    dc->drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
}

void Pdf_Disco(int x, int y, int r, int32_t color) {
    // The ring of Pdf_Elipse runs through the middle of its box of 2r + 1 pixels, a pen of 2r
    // wide (one at least): out to r + 1/2 + max(r, 1/2) from the box's centre.
    r = std::max(r, 0);
    Pdf_Punto(x + 0.5, y + 0.5, 2.0 * r + 1 + std::max(2 * r, 1), color, false);
}

void Pdf_Punto(double x, double y, double diametro, int32_t color, bool halo) {
    if (!Pdf()) return;
    auto* dc = Pintores.DC_Dibujo;
    dc->setBrush(Qt::NoBrush);
    // One round dot of a pen as wide as the disc: a few numbers on the page.
    auto punto = [&](int32_t c, double ancho) {
        QPen pluma = Pluma_Gdi(c, 1, 0);
        pluma.setWidthF(std::max(ancho, 1.0));
        dc->setPen(pluma);
        dc->drawPoint(QPointF(x, y));
    };
    if (halo) punto(Color_Halo(Color_Papel(color)), diametro + 2 * Pdf_Halo_Margen());
    punto(Color_Papel(color), diametro);
}

void Pdf_Region(const QPoint* p, int n, const QBrush& b) {
    if (!Pdf() || n < 3) return;
    QPainterPath camino;
    camino.setFillRule(Qt::WindingFill);
    camino.addPolygon(QPolygonF(QPolygon(QList<QPoint>(p, p + n))));
    camino.closeSubpath();
    Pintores.DC_Dibujo->fillPath(camino, b);
}

bool Pdf_Texto_Omitido(const QFont& f) {
    const auto& p = Pintores;
    if (p.Pdf_Modo != QLatin1String("P") || !p.DC_Dibujo || !p.DC_Dibujo->device()) return false;
    const QPaintDevice* d = p.DC_Dibujo->device();
    const double dpi = d->logicalDpiY();
    return dpi > 0 && QFontMetricsF(f, d).height() * 25.4 / dpi < Plano_Clave_Letra_Minima_mm;
}

void Pdf_Texto(double x, double y, const QString& t, const QFont& f, int escapement, int32_t color) {
    if (!Pdf() || t.isEmpty() || Pdf_Texto_Omitido(f)) return;
    auto* dc = Pintores.DC_Dibujo;
    dc->save();
    dc->setPen(Color_De_RGB(Color_Papel(color)));
    dc->setFont(f);
    dc->translate(x, y);
    int esc = escapement % 3600;
    if (esc != 0 && esc != 1) dc->rotate(-esc / 10.0);
    const QFontMetricsF m(f, dc->device());
    dc->drawText(QPointF(0, m.ascent()), t);
    Pagina_Escalas_Texto(dc->transform(), m.horizontalAdvance(t), m.ascent() + m.descent());
    dc->restore();
}

double Pdf_Razon(const Picture& pic) {
    return pic.Ancho() > 0 ? double(Pintores.Pdf_Ancho_Pixeles) / pic.Ancho() : 0;
}

void Linea_Lista_Anade(double x1, double y1, double x2, double y2, int32_t capa) {
    if (Pintores.Lista_Lineas_Activa != -1) return;
    Pintores.Lista_Lineas.push_back({x1, y1, x2, y2, capa});
}

void Triangulo_Lista_Anade(double x1, double y1, double x2, double y2, double x3, double y3, int32_t capa) {
    if (Pintores.Lista_Lineas_Activa != -1) return;
    Pintores.Lista_Triangulos.push_back({x1, y1, x2, y2, x3, y3, capa});
}

} // namespace qlm::pinta
