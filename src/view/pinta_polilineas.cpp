// The polyline painter: every polyline, the selected ones, those of a moved point, one alone or
// one highlighted, with its layer pen and its kind (plain strokes, hatches, fills, circles and
// the road and terrain kinds).
#include "view/pinta_polilineas.h"
#include "view/obra_vista_servicios.h"
#include "view/pinta_acuerdos.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/foto_estado.h"
#include "view/mover_estado.h"
#include "view/perfil_rasante.h"
#include "work/en3d_estado.h"
#include "view/pinta_enlaces.h"
#include "view/pinta_eje.h"
#include "view/pinta_geometria.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/en3d_orden.h"
#include "view/en3d_sombra.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/marcas.h"
#include "platform/cede.h"
#include "work/proceso.h"
#include "work/ventana.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>

namespace qlm {
namespace pinta {

// Returns the number of points put into salida, which can be smaller than NVertices: a vertex
// whose point number is below 1, above npuntos or beyond either coordinate array is passed over,
// and its neighbours are then joined directly.
int Pol_Saca(const Poli_Datos& pol, int32_t npuntos, const Arreglo<double>& px, const Arreglo<double>& py,
             const Conversor& c, std::vector<QPointF>& salida) {
    salida.clear();
    if (!c.Valido()) return 0;
    const auto v = pol.Vertices.Datos();
    const auto xs = px.Datos();
    const auto ys = py.Datos();
    // Slot 0 of Vertices holds the polyline's type, so the vertices start at 1 and the last usable
    // index is size - 1. An empty array gives n = -1: the loop does not run, and the max below
    // keeps the negative value from turning into a huge reserve.
    int n = std::min<int64_t>(pol.NVertices, int64_t(v.size()) - 1);
    salida.reserve(size_t(std::max(n, 0)));
    for (int i = 1; i <= n; ++i) {
        int32_t p = v[size_t(i)];
        if (p < 1 || p > npuntos || size_t(p) >= xs.size() || size_t(p) >= ys.size()) continue;
        salida.emplace_back(c.Xr(xs[size_t(p)]), c.Yr(ys[size_t(p)]));
    }
    return int(salida.size());
}

namespace {
// Liang-Barsky on one segment; false when nothing is inside.
bool Recorta(QPointF& a, QPointF& b, double lim) {
    double t0 = 0, t1 = 1, dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() + lim, lim - a.x(), a.y() + lim, lim - a.y()};
    for (int k = 0; k < 4; ++k) {
        // The segment runs parallel to this side: it is either wholly beyond it (q negative) or
        // not limited by it, and the division below would be by zero.
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        double t = q[k] / p[k];
        // A negative p means the segment enters through this side, which moves the start forward;
        // a positive one means it leaves, which brings the end back. Once the start passes the
        // end, no part is inside.
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both ends are worked out before either is stored, because both formulas read the old a.
    QPointF a2(a.x() + t0 * dx, a.y() + t0 * dy), b2(a.x() + t1 * dx, a.y() + t1 * dy);
    a = a2;
    b = b2;
    return true;
}
// Both callers' paths below pass only finite positions already inside the limit, which is what
// keeps the narrowing to int within range.
QPoint Entero(QPointF p) { return {int(CLng(p.x())), int(CLng(p.y()))}; }
} // namespace

// Turns a stroke into whole-pixel pieces, starting a new one wherever the line comes back into the
// square. With a limit of 100, (0,0) (200,0) (200,50) (0,50) gives two pieces: (0,0)-(100,0) and
// (100,50)-(0,50). Fewer than two points give no piece.
void Trazos_Recortados(const std::vector<QPointF>& pts, std::vector<std::vector<QPoint>>& piezas, double limite) {
    piezas.clear();
    if (pts.size() < 2) return;
    bool dentro = true;
    // NaN fails both comparisons with the limit, so it has to be caught by isfinite.
    for (auto& p : pts)
        if (std::abs(p.x()) > limite || std::abs(p.y()) > limite || !std::isfinite(p.x()) || !std::isfinite(p.y())) {
            dentro = false;
            break;
        }
    // The usual case: with no point beyond the limit the whole stroke stays one piece and no
    // segment needs cutting.
    if (dentro) {
        auto& pieza = piezas.emplace_back();
        pieza.reserve(pts.size());
        for (auto& p : pts) pieza.push_back(Entero(p));
        return;
    }
    // Points into piezas, whose elements may move when it grows. It stays valid because the one
    // place that adds a piece in this loop also sets the pointer again.
    std::vector<QPoint>* actual = nullptr;
    for (size_t k = 1; k < pts.size(); ++k) {
        QPointF a = pts[k - 1], b = pts[k];
        // A segment with a non-finite end, or one wholly outside, closes the current piece so that
        // the next visible segment does not get joined to it across the gap.
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()) ||
            !Recorta(a, b, limite)) {
            actual = nullptr;
            continue;
        }
        // QPointF compares with a tolerance, so an end that Recorta merely recomputed, with a
        // rounding difference, does not count as cut.
        bool a_cortado = a != pts[k - 1];
        if (!actual || a_cortado) {
            actual = &piezas.emplace_back();
            actual->push_back(Entero(a));
        }
        actual->push_back(Entero(b));
        // The line left the square inside this segment, so whatever comes next must begin a piece
        // of its own.
        if (b != pts[k]) actual = nullptr;
    }
}

// A sum that rounds to 0 becomes 1, so a thin layer still gets a visible line: thickness 0.2 gives
// 1 with no extra and 2 with an extra of 2.
int Ancho_Capa(float grosor, int extra) {
    auto a = int(CLng(double(float(extra) + grosor)));
    return a == 0 ? 1 : a;
}

} // namespace pinta

using namespace pinta;

// The halo is ruled out for the whole painter in mode 2, whatever a single stroke asks for, since
// strokes there take the background colour.
Pintor_Pol::Pintor_Pol(Picture& img, int modo)
    : Img(img), L(img), C(Conversor::Actual()), Modo(modo), Halo(modo != 2 && Halo_Sobre_Bandas()) {}

// The polyline's own colour wins over its layer's, and 0 stands for none of its own. A result
// equal to the background is replaced, as the fill would not show.
int32_t Pintor_Pol::Color_Relleno() const {
    const auto& pol = W.Poli_Datos[I];
    int32_t c = pol.Color != 0 ? pol.Color : W.Capa_Datos[pol.Capa].Color;
    if (c == Img.BackColor) c = Color_QB(8);
    return c;
}

// Takes colour, width and style from Img as the caller left them. The colour is adjusted before
// the size test, so ForeColor may come out changed even when nothing is drawn, and callers that
// read it afterwards see the adjusted value.
void Pintor_Pol::Dibuja_Lista(const std::vector<QPointF>& pts, bool halo) {
    // Common ending of every stroke: background colour in mode 2, the contrast rule, the draw
    // and its copy on the PDF page.
    if (Modo == 2) Img.ForeColor = Img.BackColor;
    Img.ForeColor = Color_Contrario(Img.BackColor, Img.ForeColor);
    if (pts.size() < 2) return;
    // Halo, screen line and page copy all work from the same cut pieces, so they coincide.
    Trazos_Recortados(pts, piezas_);
    halo = halo && Halo;
    const int32_t color = Img.ForeColor;
    const int ancho = Img.DrawWidth;
    for (auto& p : piezas_) {
        // The halo of each piece right under it, so that a polyline crossing itself keeps its
        // colour at the crossing as it had without.
        if (halo) {
            L.Halo(p.data(), int(p.size()), Color_Halo(color));
            Pdf_Halo(p.data(), int(p.size()), color, ancho);
        }
        L.Polilinea(p.data(), int(p.size()));
        Pdf_Polilinea(p.data(), int(p.size()), Img.ForeColor, Img.DrawWidth);
    }
}

// A color_forzado of 0 or more takes the place of the polyline's own colour. If the colour in use
// is then 0, both colour and line style come from the layer; otherwise the line is drawn in that
// colour with style 0.
void Pintor_Pol::Trazo(int32_t color_forzado) {
    Paso = QStringLiteral("45");
    if (Foto.Foto_Visible == -1 && Foto.Deslizador > 0) Img.DrawWidth = int(CLng(double(Img.DrawWidth) * Foto.Deslizador));
    Paso = QStringLiteral("46a");
    Pol_Saca(W.Poli_Datos[I], W.NPuntos, PtoX_Vista(), PtoY_Vista(), C, pts_);
    auto& pol = W.Poli_Datos[I];
    int32_t propio = color_forzado >= 0 ? color_forzado : pol.Color;
    if (propio == 0) {
        Paso = QStringLiteral("46b");
        const auto& capa = W.Capa_Datos[pol.Capa];
        Img.ForeColor = capa.Color;
        Img.DrawStyle = capa.Tipo;
    } else {
        Paso = QStringLiteral("46h");
        // Zero went to the other branch, so only a negative colour gets here. The replacement is
        // stored in the polyline too: painting changes the work's data at this point.
        if (propio < 1) {
            propio = Color_QB(15);
            pol.Color = propio;
        }
        Img.ForeColor = propio;
        Img.DrawStyle = 0;
    }
    // A fillet polyline is drawn with its corners rounded.
    if (Tipo == -1) Pol_Acuerdo_Trazo(I, C, Img, pts_);
    Paso = QStringLiteral("46d");
    Dibuja_Lista(pts_, true);
}

// Strokes the same vertices as Trazo but leaves the pen alone. Por_Tipo needs this for a second,
// narrower pass in another colour, which Trazo would overwrite with the polyline's or the layer's.
void Pintor_Pol::Trazo_Actual() {
    Paso = QStringLiteral("41");
    Pol_Saca(W.Poli_Datos[I], W.NPuntos, PtoX_Vista(), PtoY_Vista(), C, pts_);
    Dibuja_Lista(pts_);
}

// Leaves out the first and last vertices. Four vertices give one segment; three leave a single
// point, and Dibuja_Lista then draws nothing.
void Pintor_Pol::Trazo_Interior() {
    Paso = QStringLiteral("44");
    const auto& pol = W.Poli_Datos[I];
    pts_.clear();
    for (int k = 2; k <= pol.NVertices - 1; ++k) {
        int32_t p = pol.Vertices[k];
        pts_.emplace_back(C.X(PtoX_Vista()[p]), C.Y(PtoY_Vista()[p]));
    }
    Dibuja_Lista(pts_);
}

// Thickens the line by drawing it three times, with the shifts adding up: in place, one pixel
// right, then one right and one up. The colour is the one Una set.
void Pintor_Pol::Trazo_Triple() {
    Paso = QStringLiteral("39");
    Pol_Saca(W.Poli_Datos[I], W.NPuntos, PtoX_Vista(), PtoY_Vista(), C, pts_);
    const int16_t tipo_linea = W.Capa_Datos[W.Poli_Datos[I].Capa].Tipo;
    Paso = QStringLiteral("40");
    for (int vez = 0; vez < 3; ++vez) {
        if (vez == 1)
            for (auto& p : pts_) p.rx() += 1;
        if (vez == 2)
            for (auto& p : pts_) p.ry() -= 1;
        Img.DrawStyle = tipo_linea;
        Dibuja_Lista(pts_);
    }
}

// Leaves the outline in lista_, where the two fill methods read it, so it must run before them. A
// lone vertex gives an empty list.
int Pintor_Pol::Contorno() {
    Paso = QStringLiteral("48 ");
    const auto& pol = W.Poli_Datos[I];
    lista_.clear();
    int n = pol.NVertices;
    for (int k = 1; k <= n; ++k) {
        int32_t p = pol.Vertices[k];
        // A point number past the last one ends the outline there, unlike Pol_Saca, which skips
        // the vertex and goes on.
        if (p > W.NPuntos || n == 1) break;
        ++Convertidos;
        lista_.push_back(C.P(PtoX_Vista()[p], PtoY_Vista()[p]));
    }
    return int(lista_.size());
}

// Works on the outline left by Contorno. On the page, a hatch of colour 15 is drawn in 0 instead,
// as white would not show on paper.
void Pintor_Pol::Relleno_Trama(int estilo) {
    Paso = QStringLiteral("22 ");
    int32_t c = Color_Relleno();
    QBrush brocha = Trama(estilo, Modo == 2 ? Fondo_Modo2 : c);
    int n = int(lista_.size());
    L.Polilinea(lista_.data(), n);
    L.Region(lista_.data(), n, brocha);
    if (Pdf()) {
        Pdf_Region(lista_.data(), n, Trama(estilo, c == Color_QB(15) ? 0 : c));
        Pdf_Polilinea(lista_.data(), n, c, 1);
    }
}

// Needs lista_ from Contorno, with n its size, and Color_Relleno_Actual set by the caller.
void Pintor_Pol::Relleno_Solido(int n) {
    Paso = QStringLiteral("21");
    if (Pintores.Rellenos_Ocultos != -1) {
        int32_t c = Color_Relleno_Actual;
        double factor = 2;
        // Only the fill on the screen takes this colour; the outline and the page copy keep
        // Color_Relleno_Actual.
        if (Tipo == -71) c = En3D_colorr_Pol2(I, c, factor);
        L.Region(lista_.data(), n, QBrush(Color_De_RGB(c)));
    }
    Img.ForeColor = Color_Relleno_Actual;
    L.Polilinea(lista_.data(), n);
    Pdf_Region(lista_.data(), n, QBrush(Color_De_RGB(Color_Relleno_Actual == Color_QB(15) ? 0 : std::abs(Color_Relleno_Actual))));
}

// Draws one segment straight between two points, without a polyline behind it. It bypasses
// Dibuja_Lista, so it gets no halo, no cutting to a limit and no copy on the page.
void Pintor_Pol::Tramo_Movido(const Mover_Tramo& t) {
    Img.DrawMode = Picture::Modo_Copia;
    int32_t color;
    int ancho;
    if (Modo == 2) {
        Paso = QStringLiteral("47d");
        color = Img.BackColor;
        ancho = int(CLng(W.Capa_Datos[t.Capa].Grosor + 4.0));
    } else {
        Paso = QStringLiteral("47a-") + QString::number(t.Capa) + QLatin1Char('-') + QString::number(W.NCapas);
        if (t.Capa < 1 || t.Capa > W.NCapas) return;
        Paso = QStringLiteral("47aa");
        auto& capa = W.Capa_Datos[t.Capa];
        color = capa.Color;
        Paso = QStringLiteral("47a");
        // A layer of zero thickness is given 1 for good, not just for this segment.
        if (capa.Grosor == 0) capa.Grosor = 1;
        Paso = QStringLiteral("47c");
        ancho = int(CLng(capa.Grosor));
    }
    if (color == Img.BackColor) color = Color_QB(8);
    Paso = QStringLiteral("47b");
    // The point numbers are checked before they index the view arrays; a segment with an end out
    // of range is left undrawn.
    if (t.P1 < 1 || t.P1 > W.NPuntos || t.P2 < 1 || t.P2 > W.NPuntos) return;
    L.Pluma(color, ancho);
    L.P().drawLine(C.X_Sin(PtoX_Vista()[t.P1]), C.Y_Sin(PtoY_Vista()[t.P1]), C.X_Sin(PtoX_Vista()[t.P2]), C.Y_Sin(PtoY_Vista()[t.P2]));
}

void Pintor_Pol::Una(int32_t i) {
    I = i;
    auto& pol = W.Poli_Datos[i];
    // With the type in slot 0, the array must reach index NVertices. A shorter one is not drawn,
    // and a pending cleanup is noted instead.
    if (pol.Vertices.Limite_Superior() < pol.NVertices) {
        Sesion.Limpieza_Pendiente[1] = QLatin1Char('1');
        return;
    }
    Img.ForeColor = W.Capa_Datos[pol.Capa].Color;
    Img.ForeColor = Color_Contrario(Img.BackColor, Img.ForeColor);
    if (Modo == 2) Img.ForeColor = Img.BackColor;
    // The type is rewritten in the polyline itself, so the change outlasts this pass.
    if (pol.Vertices[0] == -700) pol.Vertices[0] = -500;
    Tipo = pol.Vertices[0];
    // Only the painter's copy of the type becomes 0: with fills hidden these polylines are drawn
    // as plain strokes, and they get their fill back once fills are shown.
    if (Pintores.Rellenos_Ocultos == -1 && std::abs(Tipo) >= 50 && std::abs(Tipo) <= 69) Tipo = 0;
    Paso = QStringLiteral("4");
    int ancho = Ancho_Capa(W.Capa_Datos[pol.Capa].Grosor, Ancho_Extra);
    Paso = QStringLiteral("5");
    Img.DrawWidth = ancho;
    Paso = QStringLiteral("6-Tipo ") + QString::number(Tipo);
    Por_Tipo();
    Img.DrawWidth = 1;
}

// Chooses the drawing by type. Una has already set the pen to the layer's width, and some branches
// widen or replace it. Types without a branch get a plain stroke, and those above 100 draw
// nothing.
void Pintor_Pol::Por_Tipo() {
    auto& pol = W.Poli_Datos[I];
    auto al_menos_3 = [&] { Img.DrawWidth = std::max(Img.DrawWidth, 3); };
    // Picks red (255, with red in the low byte), or colour 15 when the pen is already red, so that
    // the inner line stands out from the wider one under it. It reads the colour left by the
    // stroke just drawn.
    auto alterna = [&] { Img.ForeColor = Img.ForeColor == 255 ? Color_QB(15) : 255; };
    const int t = Tipo;
    if (t == -200) {
        al_menos_3();
        // This type requires a closed polyline. When the first and last vertices differ, it is
        // stored as type 0 and already drawn at width 1 this time.
        if (pol.NVertices >= 1 && pol.Vertices[1] != pol.Vertices[pol.NVertices]) {
            pol.Vertices[0] = 0;
            Img.DrawWidth = 1;
        }
        Trazo();
    } else if (t == -100) {
        al_menos_3();
        Trazo();
    } else if (t <= -50 && t >= -55) {
        // Indexed by -50 - t: type -52 takes entry 2, which is style 0.
        static constexpr int estilos[6] = {2, 3, 0, 1, 4, 5};
        Contorno();
        Relleno_Trama(estilos[-50 - t]);
        if (t == -55) Trazo();
    } else if (t == -60 || t == -61 || t == -63) {
        Img.DrawMode = Picture::Modo_Copia;
        int n = Contorno();
        Color_Relleno_Actual = Color_Relleno();
        Relleno_Solido(n);
    } else if (t == -71) {
        // With fills hidden this type leaves nothing, not even an outline, whereas types 50 to 69
        // of either sign turn into strokes in Una.
        if (Pintores.Rellenos_Ocultos != -1) {
            int n = Contorno();
            Color_Relleno_Actual = Color_Relleno();
            Relleno_Solido(n);
        }
    } else if (t == -300) {
        Img.DrawWidth = 3;
        Trazo();
    } else if (t == -400 || t == -2) {
        // With Kv codes the line is drawn with its vertical curves instead of its corners.
        if (Clo_Kv_Hay(I) == -1) {
            Obra_Vista_Servicios().Ajustar_Kv_Pinta(Img, I, 0.5);
        } else {
            Img.DrawWidth = 4;
            Trazo();
        }
        Img.DrawWidth = 1;
        Rasante_Marcas();
    } else if (t == -401) {
        Img.DrawWidth = 1;
        Trazo_Triple();
        Rasante_Pendientes();
    } else if (t == -500) {
        // A band six pixels wide with a three-pixel core in another colour. The order matters, as
        // the core would vanish under the band.
        Img.DrawWidth = 6;
        Trazo_Interior();
        Img.DrawWidth = 3;
        alterna();
        Trazo_Interior();
        Paso = QStringLiteral("13");
        Img.DrawWidth = 1;
        Guitarra_Seccion_Tipo_Si();
        Obra_Vista_Servicios().Taludes_Dibuja(Img, I);
    } else if (t == -600 || t == -603 || t == -4001) {
        Img.DrawWidth = 6;
        Trazo();
        Img.DrawWidth = 3;
        alterna();
        Trazo_Actual();
        Puntos_Singulares();
    } else if (t == -601) {
        Img.DrawWidth = 1;
        Trazo_Triple();
    } else if ((t <= -3001 && t >= -3099) || t == -3200) {
        // An axis is drawn from its kept computation, with its stations and labels.
        Eje_Pinta_Poli(Img, I);
    } else if (t == -1) {
        Trazo();
        Paso = QStringLiteral("16");
    } else if (t == 3 || t == 2 || t == 4 || t == 5) {
        Circulos();
    } else if (t > 100) {
        Img.DrawWidth = 1;
    } else {
        Trazo();
    }
}

void Pintor_Pol::Circulos() {
    auto& pol = W.Poli_Datos[I];
    const int t = Tipo;
    const int requeridos = t == 2 || t == 4 ? 2 : 3;
    // Types 2 and 4 are defined by two vertices, 3 and 5 by three. With any other count the
    // polyline becomes type 0 in the work and is drawn as a plain line.
    if (pol.NVertices != requeridos) {
        pol.Vertices[0] = 0;
        Trazo();
        return;
    }
    Paso = t == 3 ? QStringLiteral("17") : t == 2 ? QStringLiteral("18") : t == 4 ? QStringLiteral("19") : QStringLiteral("20");
    Color_Relleno_Actual = Color_Relleno();
    const int32_t v1 = pol.Vertices[1], v2 = pol.Vertices[2], v3 = requeridos == 3 ? pol.Vertices[3] : 0;
    // Outside the 3D view the arcs are drawn from the view positions of the vertices; in it
    // Circulos_3D takes the vertex numbers instead.
    if (En3D_Estado.Activa != -1) {
        double x1 = PtoX_Vista()[v1], y1 = PtoY_Vista()[v1], x2 = PtoX_Vista()[v2], y2 = PtoY_Vista()[v2];
        if (t == 2) Arco_Dibuja_Pol(Img, x1, y1, x2, y2, Color_Relleno_Actual);
        else if (t == 4) Arco_Medio(Img, x1, y1, x2, y2, Color_Relleno_Actual);
        else if (t == 5) Arco_Tres_Puntos(Img, x1, y1, x2, y2, PtoX_Vista()[v3], PtoY_Vista()[v3], Color_Relleno_Actual);
        else Arco_Dibuja(Img, x1, y1, x2, y2, PtoX_Vista()[v3], PtoY_Vista()[v3], Color_Relleno_Actual);
        return;
    }
    Circulos_3D(v1, v2, v3);
}

// A positive Indice paints that polyline and a negative one highlights its opposite, whatever Modo
// says. With 0, Modo decides: 0 paints them all, 3 the selected ones, and -3, -1, 1 or 2 those
// being moved.
void Dibuja_Polilinea1(Picture& Imagen, int Modo, int32_t Indice) {
    Pintor_Pol pp(Imagen, Modo);
    if (Modo == 2) pp.Fondo_Modo2 = Imagen.BackColor;
    if (W.NPol == 0) return;
    try {
        // Paso follows the work step by step so that the handlers at the end can say where an
        // error arose.
        pp.Paso = QStringLiteral("1");
        // A picture without width (minimised) has no PDF ratio: take 0 rather than fail.
        pp.Razon_Pdf = Pdf_Razon(Imagen);
        Imagen.DrawMode = Picture::Modo_Copia;
        Imagen.ForeColor = Color_QB(10);
        Imagen.DrawWidth = 1;
        Imagen.DrawStyle = 0;
        // The pen starts at the corner; no dot is left there.
        Imagen.CurrentX = Imagen.CurrentY = 0;
        // The current layer must be valid here because arregla_capa hands it to polylines whose
        // own layer is not.
        if (W.CapaActual == 0 || W.CapaActual > W.NCapas) W.CapaActual = int16_t(W.NCapas);
        // The axes are computed before they are painted.
        if (Indice >= 0) Ejes_Al_Dia(Indice);
        if (Indice > 0) {
            if (Indice > W.NPol) Lanza_Subindice();
            pp.Una(Indice);
            return;
        }
        if (Indice < 0) {
            int32_t i = -Indice;
            if (i > W.NPol) Lanza_Subindice();
            pp.I = i;
            // Una is bypassed, so neither type nor layer state counts: a hatch or a circle is
            // highlighted as a plain line through its vertices.
            Imagen.DrawWidth = 3;
            pp.Trazo(Color_QB(15));
            return;
        }
        auto arregla_capa = [](Poli_Datos& pol) {
            if (pol.Capa == 0 || pol.Capa > W.NCapas) pol.Capa = W.CapaActual;
        };
        if (Modo == 0) {
            pp.Paso = QStringLiteral("20");
            // The faces of solids in their painting order, the rest in index order.
            const std::vector<int32_t>* orden = Polilineas_En_Orden();
            // The pass yields at most every 100 ms with the progress bar shown (unless a process
            // shows its own), as the points' pass does: the painter is given back first, and a
            // redraw asked for meanwhile stops this one (it paints the work as it is by then).
            struct Barra {
                // The destructor hides the bar however the loop ends, by a break or an exception
                // as well, and only if this pass showed it.
                bool vista = false;
                ~Barra() {
                    if (vista) Ventana().Progreso_Ver(false);
                }
            } barra;
            const int32_t redibujo = Vista.Redibujo_Contador;
            int64_t t0 = Reloj_Ms();
            for (int32_t k = 1; k <= W.NPol; ++k) {
                if (Reloj_Ms() - t0 >= 100) {
                    pp.L.Suelta();
                    if (Proceso.Proceso_Estado.isEmpty()) {
                        if (!barra.vista) {
                            Ventana().Progreso_Rango(0, 100);
                            Ventana().Progreso_Ver(true);
                            barra.vista = true;
                        }
                        // The product is taken in 64 bits, since k * 100 would overflow 32 bits
                        // beyond some 21 million polylines. Polyline 500 of 2000 gives 25.
                        Ventana().Progreso_Valor(int(int64_t(k) * 100 / std::max(W.NPol, 1)));
                    }
                    Cede_Ya();
                    t0 = Reloj_Ms();
                    if (Sesion.Redibujo_Cancelar == -1 || Vista.Redibujo_Contador != redibujo) break;
                    // Events handled during the yield may have changed the work, so the painting
                    // order is fetched again and k is checked against the present count.
                    orden = Polilineas_En_Orden();
                    if (k > W.NPol) break;
                }
                // The order is read from slot 1, matching the numbering of the polylines; a null
                // order means index order.
                const int32_t i = orden ? (*orden)[size_t(k)] : k;
                auto& pol = W.Poli_Datos[i];
                arregla_capa(pol);
                if (W.Capa_Datos[pol.Capa].Activa != 0 && pol.NVertices > 1) pp.Una(i);
            }
        } else if (Modo == -3 || Modo == -1 || Modo == 1 || Modo == 2) {
            pp.Paso = QStringLiteral("2- ");
            // Una adds this to the layer's thickness, so moved polylines stand out: a layer of
            // thickness 1 is drawn at 3.
            pp.Ancho_Extra = 2;
            for (int32_t i : Mover.Mover_Polilineas) {
                // Numbers in the list that no longer match a polyline are skipped.
                if (i > W.Poli_Datos.Limite_Superior() || i < 1 || i > W.NPol) continue;
                auto& pol = W.Poli_Datos[i];
                arregla_capa(pol);
                pp.Paso = QStringLiteral("2a");
                // Activa has to be exactly -1 here, while the full and selection passes accept any
                // nonzero value.
                if (W.Capa_Datos[pol.Capa].Activa == -1 && pol.NVertices > 1) {
                    pp.Paso = QStringLiteral("2b");
                    pp.Una(i);
                }
            }
            pp.Paso = QStringLiteral("2c");
            for (size_t j = 0; j < Mover.Mover_Tramos.size(); ++j) {
                pp.Paso = QStringLiteral("47- ") + QString::number(j + 1);
                pp.Tramo_Movido(Mover.Mover_Tramos[j]);
            }
            pp.Paso = QStringLiteral("2d");
            // Drawn last, so the background-coloured box blanks out the lines that meet at the
            // moved point.
            if (Mover.Punto_Movido >= 1 && Mover.Punto_Movido <= W.NPuntos) {
                int x = pp.C.X_Sin(PtoX_Vista()[Mover.Punto_Movido]), y = pp.C.Y_Sin(PtoY_Vista()[Mover.Punto_Movido]);
                pp.L.Caja_Rellena(x - 5, y - 5, x + 5, y + 5, Imagen.BackColor);
            }
        } else if (Modo == 3) {
            pp.Paso = QStringLiteral("3");
            if (Sesion.Redibujo_Cancelar == -1) return;
            for (int32_t i : Sel_Polilineas()) {
                auto& pol = W.Poli_Datos[i];
                arregla_capa(pol);
                if (W.Capa_Datos[pol.Capa].Activa != 0 && pol.NVertices > 1) {
                    // A cancelled selection pass returns at once, without vertex marks or an
                    // updated total, whereas the full pass breaks out of its loop and still does
                    // both.
                    if (Sesion.Redibujo_Cancelar == -1) return;
                    pp.Una(i);
                }
            }
        }
        if (Pintores.Ver_Vertices_Pol == -1 || Pintores.Ver_Sentido_Pol == -1) Dibuja_Pol_Vertices(Imagen);
        Pintores.Vertices_Total = pp.Convertidos;
        Imagen.DrawWidth = 1;
        Imagen.DrawStyle = 0;
    } catch (const ErrorVB& e) {
        // Both handlers report the error with the last step reached and then run Limpia_Polis, so
        // no exception of these kinds from the painting gets to the caller.
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja polilínea1 en ") + pp.Paso, e.numero, e.descripcion), e.fuente);
        Limpia_Polis();
    } catch (const std::exception& e) {
        Informe_Pintor(Error_Mensaje(QStringLiteral("Dibuja polilínea1 en ") + pp.Paso, 0, QString::fromUtf8(e.what())),
                      QStringLiteral("Quiloma"));
        Limpia_Polis();
    }
}

} // namespace qlm
