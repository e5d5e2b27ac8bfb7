/*
 * Works out where the cut and fill slopes of a typical section end, moves the grade line's outer
 * points there, and paints the slopes, the axis and the section's name. The slope texts are read
 * in one fixed order and go through one calculation shared by the model update and the painter, so
 * moved points and drawn slopes agree. The update writes the points of W and belongs before
 * painting; the slope painter just reads them. The axis mark takes its height from the extents in
 * W.Vista_Estado, which it may re-measure and then puts back.
 */
#include "road/cajeo_taludes_seccion.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "output/pdf_motor.h"
#include "platform/picture.h"
#include "road/cajeo_estado.h"
#include "view/eje_estado.h"
#include "road/rasante_obra.h"
#include "view/extremos.h"
#include "view/gdi.h"
#include "view/pintores.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// Measured along the slope, not horizontally, so a steeper slope ends nearer the platform edge.
constexpr double Largo_Talud_Seccion = 6;
constexpr double Altura_Rotulo_Talud = 0.2;
// The low byte of a GDI colour is red, so 255 is pure red.
constexpr int32_t Rojo_Talud = 255;

// H and V of a slope text, silently: a text that is not "H/V" with both parts above 0 is 1 by 1
// (the slope dialogs refuse such texts; a redraw shows no message).
struct Talud_HV {
    double H = 1, V = 1;
    // Rise per unit of horizontal distance, without a sign: "3/2" gives 0.667. The direction, up
    // for cut and down for fill, is applied where the ends are calculated.
    double Gradiente() const { return V / H; }
};
Talud_HV talud_hv(const QString& t) {
    const int barra = t.indexOf(QLatin1Char('/'));
    if (t.size() < 3 || barra < 0) return {};
    const double h = Val_Punto(t.left(barra)), v = Val_Punto(t.mid(barra + 1));
    // Written as a negated "greater than" so that a NaN is refused too. "3/2" gives H 3 and V 2;
    // "0/2" falls back to 1 by 1, which keeps Gradiente from dividing by zero.
    if (!(h > 0) || !(v > 0)) return {};
    return {h, v};
}

// The slope texts as the typical sections read them: cut left, fill left, cut right, fill right.
std::array<QString, 4> textos_taludes_seccion() {
    // The stored order has fill before cut on both sides (0 and 1 left, 2 and 3 right), so the
    // indices are swapped in pairs. The functions below rely on the returned order by position.
    const auto& t = Eje_Estado.Obra_Taludes.Talud;
    return {t[1].Texto_Seccion, t[0].Texto_Seccion, t[3].Texto_Seccion, t[2].Texto_Seccion};
}

// The height Z of a section point is kept in PtoY. The const access picks the read-only subscript.
Pto_Sec punto_de(int32_t q) { return {std::as_const(W.PtoX)[q], std::as_const(W.PtoY)[q]}; }

// True while the picture is also sent to the PDF page.
bool en_pagina_seccion() { return Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo; }

// A world line on the picture, and again on the PDF page with pen `ancho_pdf` while printing.
void linea_mundo(Picture& img, Pto_Sec a, Pto_Sec b, int ancho_pdf) {
    img.Line(Pantalla_X(a.X), Pantalla_Y(a.Z), Pantalla_X(b.X), Pantalla_Y(b.Z));
    // The PDF copy takes its colour from the picture's ForeColor, so callers set that first; its
    // pen width is given apart from DrawWidth.
    if (en_pagina_seccion()) Segmento_GDI(Pantalla_Xd(a.X), Pantalla_Yd(a.Z), Pantalla_Xd(b.X), Pantalla_Yd(b.Z), img.ForeColor, ancho_pdf);
}

// Up to ten significant digits without trailing zeros: 2 gives "2" and 1.5 gives "1.5".
QString numero_corto(double v) { return QString::number(v, 'g', 10); }

} // namespace

// Both slopes of a side leave its platform edge outwards, cut rising and fill falling. With a cut
// gradient of 0.75 on the left the direction is (-1, 0.75), of length 1.25, so CL lies 4.8 to the
// left of E and 3.6 above it.
Extremos_Talud_Seccion Extremos_Talud_Calcula(Pto_Sec e, Pto_Sec f, double g_cl, double g_fl, double g_cr, double g_fr) {
    Extremos_Talud_Seccion r;
    auto prolonga = [](Pto_Sec a, double dx, double dz) {
        Pto_Sec p;
        Punto_Prolonga(a.X, a.Z, a.X + dx, a.Z + dz, Largo_Talud_Seccion, p.X, p.Z);
        return p;
    };
    r.CL = prolonga(e, -1, g_cl);
    r.FL = prolonga(e, -1, -g_fl);
    r.CR = prolonga(f, 1, g_cr);
    r.FR = prolonga(f, 1, -g_fr);
    return r;
}

void Taludes_Extremos_Pon() {
    Salta_Fallo([] {
        const int32_t d = Doc.Dibujo_Actual;
        if (d < 1 || d > Cajeo_NDibujos() || std::as_const(Doc.Dibujos)[d].Tipo != tipos::Seccion) return;
        const std::array<QString, 4> t = textos_taludes_seccion();
        for (int32_t l = 1; l <= Cajeo_NPol(); ++l) {
            const Poli_Datos& p = std::as_const(W.Poli_Datos)[l];
            // Vertices 2 and n - 1 are the platform edges and 1 and n the movable ends, so at
            // least four vertices are needed for the edges to be two different points.
            if (Cajeo_Tipo(p) != Tipo_Seccion_Tipo_Pol || p.NVertices < 4) continue;
            const int32_t n = p.NVertices, a = p.Vertices[1], z = p.Vertices[n];
            const Extremos_Talud_Seccion x =
                Extremos_Talud_Calcula(punto_de(p.Vertices[2]), punto_de(p.Vertices[n - 1]), talud_hv(t[0]).Gradiente(),
                                       talud_hv(t[1]).Gradiente(), talud_hv(t[2]).Gradiente(), talud_hv(t[3]).Gradiente());
            // A cut rises outwards, so the higher end is taken as the cut side. Ends at equal
            // height count as fill on the left and cut on the right.
            const bool izquierda_alta = std::as_const(W.PtoY)[a] > std::as_const(W.PtoY)[z];
            const Pto_Sec i = izquierda_alta ? x.CL : x.FL, dch = izquierda_alta ? x.FR : x.CR;
            // Ends already in place are not written again, so repeated calls leave the points
            // alone.
            if (punto_de(a) == i && punto_de(z) == dch) continue;
            W.PtoX[a] = i.X, W.PtoY[a] = i.Z;
            W.PtoX[z] = dch.X, W.PtoY[z] = dch.Z;
        }
    });
}

void Taludes_Dibuja(Picture& img, int32_t pol) {
    if (pol < 1 || pol > Cajeo_NPol()) return;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    if (p.NVertices < 4) return;
    const std::array<QString, 4> t = textos_taludes_seccion();
    const std::array<Talud_HV, 4> hv = {talud_hv(t[0]), talud_hv(t[1]), talud_hv(t[2]), talud_hv(t[3])};
    const Pto_Sec e = punto_de(p.Vertices[2]), f = punto_de(p.Vertices[p.NVertices - 1]);
    const Extremos_Talud_Seccion x =
        Extremos_Talud_Calcula(e, f, hv[0].Gradiente(), hv[1].Gradiente(), hv[2].Gradiente(), hv[3].Gradiente());
    // The pen is saved after the early returns and put back at the end, so the caller's colour,
    // width and style survive the drawing.
    const int32_t color = img.ForeColor;
    const int ancho = img.DrawWidth, estilo = img.DrawStyle;
    img.ForeColor = Rojo_Talud;
    img.DrawStyle = 2;
    img.DrawWidth = 3;
    linea_mundo(img, x.CL, e, 2);
    linea_mundo(img, x.FL, e, 2);
    linea_mundo(img, x.CR, f, 2);
    linea_mundo(img, x.FR, f, 2);
    img.DrawWidth = 1;
    img.DrawStyle = 0;
    // The slope triangles: a horizontal leg of H and a vertical one of V at each slope end.
    const double h = Altura_Rotulo_Talud;
    struct Triangulo {
        Pto_Sec P;
        const Talud_HV& s;
        double lado;                       // +1 the leg goes right (left side), -1 left
        double sube;                       // -1 the vertical leg goes down (cut), +1 up (fill)
    };
    const Triangulo tri[4] = {{x.CL, hv[0], 1, -1}, {x.FL, hv[1], 1, 1}, {x.CR, hv[2], -1, -1}, {x.FR, hv[3], -1, 1}};
    for (const Triangulo& c : tri) {
        // The triangle starts 0.2 inwards from the slope end. For a left cut of 3/2 the horizontal
        // leg runs 3 to the right and the vertical one 2 down, so the line that would close it is
        // parallel to the slope.
        const Pto_Sec a{c.P.X + c.lado * 0.2, c.P.Z}, b{a.X + c.lado * c.s.H, c.P.Z};
        linea_mundo(img, a, b, 1);
        linea_mundo(img, b, {b.X, b.Z + c.sube * c.s.V}, 1);
        const QString th = numero_corto(c.s.H), tv = numero_corto(c.s.V);
        if (c.lado > 0) {
            Texto_solo(img, 0, c.P.X + c.s.H / 2, c.P.Z + (c.sube < 0 ? 0.3 : -h / 3), Rojo_Talud, th, h, 0);
            Texto_solo(img, 0, c.P.X + c.s.H + 0.3, c.P.Z + c.sube * c.s.V / 2 + (c.sube < 0 ? 0.4 : 0), Rojo_Talud, tv, h, 0);
        } else {
            Texto_solo(img, 0, c.P.X - c.s.H / 2 - 0.2, c.P.Z + (c.sube < 0 ? 0.2 : 0), Rojo_Talud, th, h, 0);
            // The shift to the left grows with the text: 0.4 for "2", 0.8 for "1.5".
            Texto_solo(img, 0, c.P.X - c.s.H - (tv.size() + 1) * 0.2, c.P.Z + c.sube * c.s.V / 2 + 0.1, Rojo_Talud, tv, h, 0);
        }
    }
    // The labels along each slope.
    const double az_cl = Azimut_Puntos(e.X, e.Z, x.CL.X, x.CL.Z), az_fl = Azimut_Puntos(e.X, e.Z, x.FL.X, x.FL.Z);
    const double az_cr = Azimut_Puntos(f.X, f.Z, x.CR.X, x.CR.Z), az_fr = Azimut_Puntos(f.X, f.Z, x.FR.X, x.FR.Z);
    Texto_solo(img, 0, x.CL.X, x.CL.Z, Rojo_Talud, QStringLiteral("Talud Desmonte ") + t[0], h, az_cl + 100);
    double ax = 0, ay = 0, bx = 0, by = 0;
    // The fill label sits on a parallel 0.4 from the slope and starts at its outer end (bx, by).
    Paralela_Puntos(e.X, e.Z, x.FL.X, x.FL.Z, ax, ay, bx, by, 0.4);
    Texto_solo(img, 0, bx, by, Rojo_Talud, QStringLiteral("Talud Terraplen ") + t[1], h, az_fl + 100);
    // Right-hand labels are placed from their end: the start point is found by going back the
    // text's width from the outer end towards the platform, along a parallel at distance d.
    auto al_final = [&](Pto_Sec desde, Pto_Sec hasta, double d, const QString& texto, double medida, double az) {
        double px = 0, py = 0, qx = 0, qy = 0;
        Paralela_Puntos(desde.X, desde.Z, hasta.X, hasta.Z, px, py, qx, qy, d);
        double sx = qx, sy = qy;
        Punto_Prolonga(qx, qy, px, py, medida, sx, sy);
        Texto_solo(img, 0, sx, sy, Rojo_Talud, texto, h, az - 100);
    };
    const QString cr = QStringLiteral("Talud Desmonte ") + t[2], fr = QStringLiteral("Talud Terraplen ") + t[3];
    // The width is measured with one more space than the drawn text has, so the label stops a
    // little short of the slope's end.
    al_final(f, x.CR, 0.04, cr, Texto_Ancho_GDI(QStringLiteral("Talud Desmonte  ") + t[2], h, QStringLiteral("Arial")), az_cr);
    al_final(f, x.FR, -0.4, fr, Texto_Ancho_GDI(fr, h, QStringLiteral("Arial")), az_fr);
    img.ForeColor = color;
    img.DrawWidth = ancho;
    img.DrawStyle = estilo;
}

void Secc_Tipo_eje(Picture& img, int32_t dibujo) {
    Guarda_Procedimiento(QStringLiteral("Secc_Tipo_eje"), [&] {
        const bool activo = dibujo == 0;
        if (activo) dibujo = Doc.Dibujo_Actual;
        if (dibujo < 1 || dibujo > Cajeo_NDibujos()) return;
        // The view is put back as it was, whatever is measured here.
        const Vista_Estado vista = W.Vista_Estado;
        // A block instance has its axis at the instance's offset; the active drawing has it at X
        // 0.
        const double eje = activo ? 0 : Pintores.Desplaza_X;
        // A sheet format inserted in the drawing does not count in the height the axis spans:
        // neither its drawing nor its point, the paper's corner, which would stretch the axis
        // down through the title block to the paper's foot.
        if (Impresion.Carpeta_Pdf_Activa == 1 || (activo && W.Ver_Bloques == 1)) {
            std::vector<std::pair<int32_t, Pto_Sec>> formatos;
            // The count is capped by the upper limits of the three arrays, so no index runs past
            // the shortest.
            const int32_t n = std::min({W.NPuntos, W.PtoCod.Limite_Superior(), W.PtoX.Limite_Superior(), W.PtoY.Limite_Superior()});
            for (int32_t q = 1; q <= n; ++q)
                if (std::as_const(W.PtoCod)[q].startsWith(QLatin1String("***"))) formatos.emplace_back(q, punto_de(q));
            if (!formatos.empty()) {
                const int32_t bloques = W.Ver_Bloques;
                W.Ver_Bloques = 0;
                // A point without finite coordinates counts in no extents.
                for (const auto& [q, p] : formatos) W.PtoX[q] = W.PtoY[q] = std::numeric_limits<double>::quiet_NaN();
                MaximosyMinimos(0);
                // The saved coordinates go back right after measuring, before anything is painted
                // from these points.
                for (const auto& [q, p] : formatos) W.PtoX[q] = p.X, W.PtoY[q] = p.Z;
                W.Ver_Bloques = bloques;
            }
        }
        // With YMax 10 and YMin -4, arriba is 8 and abajo -3: the axis runs from 8.5 down to -4
        // and the name is placed at 9.2. Both must be read before the view is restored on the next
        // line.
        const double arriba = W.Vista_Estado.YMax - 2, abajo = W.Vista_Estado.YMin + 1;
        W.Vista_Estado = vista;
        // Black on a white background, white on any other.
        const int32_t color = img.BackColor == RGB(255, 255, 255) ? RGB(0, 0, 0) : RGB(255, 255, 255);
        const int32_t previo = img.ForeColor;
        const int estilo = img.DrawStyle;
        img.ForeColor = color;
        img.DrawStyle = 3;
        const int x = Pantalla_X(eje);
        // Three lines one pixel apart make the axis three pixels wide on the picture; the PDF page
        // gets a single line.
        for (int dx : {0, 1, -1}) img.Line(x + dx, Pantalla_Y(arriba + 0.5), x + dx, Pantalla_Y(abajo - 1));
        if (en_pagina_seccion()) Segmento_GDI(Pantalla_Xd(eje), Pantalla_Yd(arriba + 0.5), Pantalla_Xd(eje), Pantalla_Yd(abajo - 1), color, 0);
        if (activo) {
            // The grade level across the whole picture.
            img.DrawStyle = 2;
            // The X limits are picture coordinates, not world ones, so the line's length does not
            // depend on the view.
            img.Line(-100, Pantalla_Y(0), 15000, Pantalla_Y(0));
            if (en_pagina_seccion()) Segmento_GDI(-30000, Pantalla_Yd(0), 30000, Pantalla_Yd(0), color, 0);
        }
        img.DrawStyle = 0;
        const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
        // The variable eje already includes the instance's X offset, so the offsets are zeroed
        // while the name is drawn to keep it from being shifted twice, then put back for the rest
        // of the block's painting.
        Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
        Texto_Temporal_Dibuja(QStringLiteral("SECCIÓN ") + std::as_const(Doc.Dibujos)[dibujo].Nombre.toUpper(), eje, arriba + 1.2, 0.3, 0,
                              QStringLiteral("Arial"), 15, color);
        Pintores.Desplaza_X = dx, Pintores.Desplaza_Y = dy;
        img.ForeColor = previo;
        img.DrawStyle = estilo;
    });
}

} // namespace qlm
