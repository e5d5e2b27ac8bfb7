/*
 * Draws lines, arcs, fills and texts on the painter of a printed page, and a few composite shapes
 * on the drawing picture. The page primitives fetch their painter from Pintores.DC_Dibujo at each
 * call, draw nothing when it is null, and restore its state after use. Shapes such as
 * Eje_Dibuja_GDI draw on the picture first and repeat themselves on the page only while printing.
 * Texto_GDI reads Fuentes_GDI, so a Fuente_Crea function has to run before it for its font to
 * apply, and each one replaces the fonts of the last.
 */
#include "view/gdi.h"

#include "core/estado.h"
#include "platform/fuentes.h"
#include "platform/picture.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/pinta_lienzo.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm {

namespace {

constexpr int32_t Blanco = RGB(255, 255, 255);
constexpr int32_t Gris_Oscuro = RGB(128, 128, 128);

QPainter* dc() { return Pintores.DC_Dibujo; }
bool imprimiendo() { return Pintores.Pdf_Activo == -1 && dc(); }

// Whole device units as the GDI calls take them.
QPointF pt(double x, double y) { return {std::nearbyint(x), std::nearbyint(y)}; }

} // namespace

int32_t Blanco_A_Negro(int32_t color) { return color == Blanco ? 0 : color; }

void Color_Fondo_Mira(int32_t& color, const Picture& pic) {
    if (color != pic.BackColor || Pintores.Pdf_Activo == -1) return;
    if (pic.BackColor != Blanco) color = Blanco;
}

void Texto_GDI(const QString& texto, double x, double y, int32_t color, int fuente) {
    QPainter* p = dc();
    if (!p) return;
    // An index outside the list falls back to the default face, and below to no turn.
    QFont f = fuente >= 0 && fuente < int(Fuentes_GDI.Fuentes.size()) ? Fuentes_GDI.Fuentes[fuente] : Fuente_Qt(QString());
    if (p == Pintores.DC_Dibujo && pinta::Pdf_Texto_Omitido(f)) return;
    const int escape = fuente >= 0 && fuente < int(Fuentes_GDI.Escapes.size()) ? Fuentes_GDI.Escapes[fuente] : 0;
    p->save();
    p->setFont(f);
    p->setPen(Color_De_RGB(Blanco_A_Negro(color)));
    p->setBackgroundMode(Qt::TransparentMode);
    // Moving the origin first makes the text turn about (x, y). Escapements count counterclockwise
    // and QPainter turns clockwise, hence the minus: 900 becomes -90 degrees and the text runs
    // upwards.
    p->translate(x, y);
    if (escape) p->rotate(-escape / 10.0);
    // drawText places the baseline, so the ascent is added to make (x, y) the top of the cell.
    p->drawText(QPointF(0, QFontMetricsF(f, p->device()).ascent()), texto);
    p->restore();
}

void Circulo_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    QPainter* p = dc();
    if (!p) return;
    p->save();
    Pluma_Pon(*p, Blanco_A_Negro(color), ancho);
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QRectF(pt(x1, y1), pt(x2, y2)).normalized());
    p->restore();
}

void Arco_GDI(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
              int32_t color, int ancho) {
    QPainter* p = dc();
    if (!p) return;
    p->save();
    Pluma_Pon(*p, Blanco_A_Negro(color), ancho);
    Arco_Dibuja_En(*p, QRectF(pt(x1, y1), pt(x2, y2)).normalized(), x3, y3, x4, y4);
    p->restore();
}

void Polilinea_GDI(const QPointF* q, int n, int32_t color, int ancho) {
    QPainter* p = dc();
    if (!p || !q || n < 2) return;
    p->save();
    Pluma_Pon(*p, Blanco_A_Negro(color), ancho);
    p->drawPolyline(q, n);
    p->restore();
}

void Halo_GDI(const QPointF* q, int n, int32_t color_linea, int ancho_linea) {
    QPainter* p = dc();
    if (!p || !q || n < 2) return;
    p->save();
    // A line width of 0 counts as 1, and the margin is added on both sides: with a margin of 2,
    // width 3 gives 7.
    Pluma_Pon(*p, pinta::Color_Halo(Blanco_A_Negro(color_linea)), std::max(ancho_linea, 1) + 2 * pinta::Pdf_Halo_Margen());
    p->drawPolyline(q, n);
    p->restore();
}

void Segmento_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    const QPointF q[2] = {pt(x1, y1), pt(x2, y2)};
    Polilinea_GDI(q, 2, color, ancho);
}

void Rectangulo_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    // The first point is repeated because a polyline does not close itself.
    const QPointF q[5] = {pt(x1, y1), pt(x1, y2), pt(x2, y2), pt(x2, y1), pt(x1, y1)};
    Polilinea_GDI(q, 5, color, ancho);
}

// Takes the colour as it is; the callers settle what a negative or white one means.
static void relleno(const QPointF* q, int n, int32_t color, int modo) {
    QPainter* p = dc();
    if (!p || !q || n < 3) return;
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(Color_De_RGB(color));
    p->drawPolygon(q, n, Modo_Relleno(modo));
    p->restore();
}

// The sign is dropped and white stays white, unlike in the line primitives.
void Relleno_GDI(const QPointF* q, int n, int32_t color, int modo) { relleno(q, n, std::abs(color), modo); }

void Relleno_GDI_Lista(double x1, double y1, double x2, double y2, double x3, double y3, int32_t color, int modo) {
    if (W.Vista_Estado.K > 1) return;
    const QPointF q[3] = {pt(x1, y1), pt(x2, y2), pt(x3, y3)};
    Relleno_GDI(q, 3, color, modo);
}

// A negative colour is taken literally, so minus Blanco fills in white while plain Blanco turns
// black.
void Relleno_GDI_Simple(const QPointF* q, int n, int32_t color, int modo) {
    relleno(q, n, color < 0 ? -color : Blanco_A_Negro(color), modo);
}

void Relleno_Trama_GDI(const QPointF* q, int n, int32_t color, int modo, int estilo) {
    QPainter* p = dc();
    if (!p || !q || n < 3) return;
    const int32_t c = Blanco_A_Negro(color);
    p->save();
    p->setBackgroundMode(Qt::TransparentMode);
    p->setBrush(QBrush(Color_De_RGB(c), Estilo_Trama(estilo)));
    p->drawPolygon(q, n, Modo_Relleno(modo));
    p->restore();
    // Joins the points as given: this pen draws the closing side only if the last point repeats
    // the first.
    Polilinea_GDI(q, n, c, 0);
}

// Both lists go together, since one index serves a font and its escapement.
void Fuentes_Elimina() {
    Fuentes_GDI.Fuentes.clear();
    Fuentes_GDI.Escapes.clear();
}

void Fuente_Crea_Arial() {
    Fuentes_Elimina();
    QFont f = Fuente_Qt(QStringLiteral("Arial"));
    f.setPixelSize(60);
    Fuentes_GDI.Fuentes.push_back(f);
    Fuentes_GDI.Escapes.push_back(0);
}

// Texto_GDI turns 4501 into -450.1 degrees, a full turn plus 90.1, so the label reads upwards.
int Fuente_Escape_Courier() { return W.Ver_Flags.Rotulos_Vertical() == 1 ? 4501 : 0; }

void Fuente_Crea_Courier() {
    Fuentes_Elimina();
    QFont f = Fuente_Qt(QStringLiteral("Courier New"));
    int alto = 45;
    const auto& vf = W.Ver_Flags;
    const double escala = W.Vista_Estado.Escala;
    if (vf.Rotulo_Unidad() == 1 && escala != 0) {
        const double a = std::nearbyint(vf.Rotulo_Metros() / 1000.0 / escala);
        // 2000 at a scale of 0.05 gives 40 pixels. A result that is not finite or out of range
        // leaves the 45 above; the upper bound also keeps the conversion to int valid.
        if (std::isfinite(a) && a >= 1 && a < 100000) alto = int(a);
    }
    f.setPixelSize(alto);
    Fuentes_GDI.Fuentes.push_back(f);
    Fuentes_GDI.Escapes.push_back(Fuente_Escape_Courier());
}

double Texto_Ancho_GDI(const QString& texto, double altura, const QString& fuente) {
    if (W.Vista_Estado.Escala == 0) W.Vista_Estado.Escala = 1;
    // Measured in the font the painters write with: a cell of 1.6 heights at 100 pixels per
    // metre, so the width is the same whatever the view.
    const double alto = std::nearbyint(altura * 1.6 / 0.01);
    // Height 2 is measured at 320 pixels, where a width of 500 pixels returns 5 units. The negated
    // test also turns NaN away.
    if (!(alto >= 1) || alto > 1e9) return 0;
    // Beyond the sizes a font is built at, the width grows in proportion.
    if (alto > 20000) return pinta::Ancho_Texto(pinta::Fuente(fuente, 1000), texto) * alto / 1000.0 * 0.01;
    return pinta::Ancho_Texto(pinta::Fuente(fuente, int(alto)), texto) * 0.01;
}

double Texto_Mayusculas_GDI(double altura, const QString& fuente) {
    const QFontMetricsF m(pinta::Fuente(fuente, 1000));
    // This cell stands for 1.6 x altura, and the capitals take their share of it: 0.7 of the cell
    // at height 2 gives 2.24.
    const double celda = m.ascent() + m.descent();
    return celda > 0 ? 1.6 * altura * m.capHeight() / celda : 0;
}

// Numbers 10 units high have a cell of 16 x mm_unidad: 0.1125 gives 1.8 mm.
bool Unidad_Legible(double mm_unidad) { return Texto_Mayusculas_GDI(10 * mm_unidad, QStringLiteral("Arial")) >= Mayusculas_Legibles_mm; }

void Eje_Dibuja_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    Picture& pic = Pic_Dibujo();
    // The picture's ForeColor keeps this colour afterwards. The width acts on the page line only.
    pic.ForeColor = color;
    Linea_Mundo(pic, x1, y1, x2, y2, color);
    if (imprimiendo()) Segmento_GDI(Pantalla_X(x1), Pantalla_Y(y1), Pantalla_X(x2), Pantalla_Y(y2), color, ancho);
}

void Eje_Dibuja_GDI_2(double x1, double y1, double z1, double x2, double y2, double z2, int32_t color, int ancho) {
    // Projected points replace the plane ones while the 3D view is active; otherwise z1 and z2
    // have no effect.
    if (En3D_Estado.Activa == -1) {
        const Punto_Vista a = En3D_Proyecta(x1, y1, z1), b = En3D_Proyecta(x2, y2, z2);
        x1 = a.x; y1 = a.y; x2 = b.x; y2 = b.y;
    }
    Eje_Dibuja_GDI(x1, y1, x2, y2, color, ancho);
}

// Fills on the picture only, which is why Rectangulo_Relleno_Dibuja adds the page's fill itself.
void Poligono_Relleno_GDI(const QPointF* q, int n, int32_t color) { Pic_Dibujo().Poligono_Relleno(q, n, color, 2); }

void Rectangulo_Relleno_Dibuja(double x1, double y1, double x2, double y2, int32_t fondo, int32_t borde) {
    const QPointF q[5] = {{Pantalla_Xd(x1), Pantalla_Yd(y1)}, {Pantalla_Xd(x2), Pantalla_Yd(y1)},
                          {Pantalla_Xd(x2), Pantalla_Yd(y2)}, {Pantalla_Xd(x1), Pantalla_Yd(y2)},
                          {Pantalla_Xd(x1), Pantalla_Yd(y1)}};
    // The fill goes first so as not to cover the border. On the page a white border turns black,
    // but a white fill stays white.
    Poligono_Relleno_GDI(q, 5, fondo);
    Picture& pic = Pic_Dibujo();
    pic.Polilinea(q, 5, borde, pic.DrawWidth);
    if (imprimiendo()) {
        Relleno_GDI(q, 5, fondo, -2);
        Polilinea_GDI(q, 5, borde, 0);
    }
}

void Pto_Circulo_Dibuja(double x, double y, int32_t color, int ancho) {
    Picture& pic = Pic_Dibujo();
    if (color == pic.BackColor) color = Gris_Oscuro;
    const double px = Pantalla_X(x), py = Pantalla_Y(y);
    pic.PSet(px, py, pic.ForeColor);
    // A box one pixel wide at the point: 10.2 and 10.7 both give 10 to 11.
    const double x0 = std::nearbyint(px - 0.5), y0 = std::nearbyint(py - 0.5);
    pic.Elipse(x0, y0, x0 + 1, y0 + 1, color, ancho);
}

// Takes picture pixels, not world units, and draws nothing on the page.
void Circulo_Dibuja(Picture& pic, double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    if (color == pic.BackColor) color = Gris_Oscuro;
    pic.Elipse(x1, y1, x2, y2, color, ancho);
}

void Texto_Temporal_Dibuja(const QString& texto, double x, double y, double altura, double orientacion,
                           const QString& fuente, int modo, int32_t color) {
    // Painted from a record of its own: writing the scratch slot of the work would part the text
    // array from the copies sharing it (the undo ring's) at every draw of a scale bar.
    Texto_Datos t;
    t.Texto = texto;
    t.X = x;
    t.Y = y;
    t.Altura = altura;
    t.Orientacion = orientacion;
    t.Fuente = fuente.isEmpty() ? QStringLiteral("Courier New") : fuente;
    t.Color = color;
    t.Estilo = QString::number(modo);
    Dibuja_Texto_Suelto(Pic_Dibujo(), std::move(t), modo);
}

} // namespace qlm
