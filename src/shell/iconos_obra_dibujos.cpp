// The drawings of the road and terrain commands on the command strip, each on a 20-unit square:
// the axis in plan (straight, clothoid and arc, with its stations), the grade line over the
// terrain, a cross section, a typical section, volumes of cut and fill, the model and its
// contours, and the listings; a small sign in a corner tells apart the commands that share a
// motif (new, edit, remove, reverse, table, print). The CAD links show their product (by colour)
// and version.
#include "shell/iconos_panel.h"
#include "core/codigos_orden.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>

namespace qlm {

namespace {

using Dibujo_Orden = std::function<void(QPainter&)>;

const QColor Tinta_O(40, 40, 40), Rojo_O(205, 40, 30), Azul_O(30, 100, 205), Verde_O(40, 150, 60),
    Tierra_O(150, 100, 50), Gris_O(140, 140, 140), Ocre_O(215, 160, 40);

// The width is in units of the 20-unit square, so strokes grow with the painter's scale just as
// the shapes do.
QPen pluma_o(const QColor& c, double w = 1.3) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The axis: a straight, a clothoid easing into an arc, and the station ticks across it.
void eje(QPainter& p, const QColor& c = Rojo_O) {
    // The pieces join without a kink because each control point continues the direction before it:
    // the straight climbs 3 in 5, and the first control point lies 1.8 up in 3, the same slope. At
    // (13.5, 8) both curves run along (1.5, -2.5). Moving one point means moving its neighbours
    // too.
    QPainterPath r;
    r.moveTo(2, 17);
    r.lineTo(7, 14);
    r.cubicTo(10, 12.2, 12, 10.5, 13.5, 8);
    r.cubicTo(15, 5.5, 16, 4, 18, 2.5);
    p.setPen(pluma_o(c, 1.6));
    // drawPath fills even an open path with the current brush, and the motif drawn before may have
    // left one set; without this line the axis would come out as a filled shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(r);
    p.setPen(pluma_o(Tinta_O, 0.9));
    // The positions are fractions of the path's length. The first, 0.12, falls on the straight,
    // which takes up roughly the first quarter.
    for (qreal t : {0.12, 0.42, 0.72}) {
        const QPointF a = r.pointAtPercent(t);
        // Qt gives the angle in degrees, counter-clockwise as seen on the screen, hence the change
        // to radians for sin and cos.
        const qreal ang = r.angleAtPercent(t) * M_PI / 180;
        // With y growing downwards the direction along the path is (cos, -sin), so (sin, cos) is
        // square to it. On a level stretch the angle is 0 and the offset is (0, 2.2), an upright
        // tick 4.4 long.
        const QPointF n(std::sin(ang) * 2.2, std::cos(ang) * 2.2);
        p.drawLine(a - n, a + n);
    }
}

// A polyline: its straight legs and its vertices.
void polilinea(QPainter& p, const QColor& c = Azul_O) {
    // The drawing for automatic curves repeats these legs with its corners rounded, so the two
    // sets of points have to change together.
    const QPolygonF v({QPointF(2, 16), QPointF(7, 8), QPointF(13, 12), QPointF(18, 3)});
    p.setPen(pluma_o(c, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(v);
    p.setPen(Qt::NoPen);
    // The brush stays set on return, with no pen; whoever draws a path after this must set a pen
    // and clear the brush first.
    p.setBrush(c);
    for (const QPointF& q : v) p.drawRect(QRectF(q.x() - 1.4, q.y() - 1.4, 2.8, 2.8));
}

// The terrain's line as a longitudinal profile shows it.
void terreno(QPainter& p, double alto = 0) {
    // A positive `alto` moves the line down, since y grows downwards: with 3 the first point goes
    // from y 12 to y 15.
    p.setPen(pluma_o(Tierra_O, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(1, 12 + alto), QPointF(4, 9 + alto), QPointF(7, 11 + alto), QPointF(11, 6 + alto),
                              QPointF(15, 10 + alto), QPointF(19, 8 + alto)}));
}

// The grade line over the terrain: two grades and the vertical curve between them.
void rasante(QPainter& p) {
    // The ground goes first so that the grade line covers it. It also leaves the brush cleared,
    // and the path below depends on that to stay a bare line.
    terreno(p, 3);
    QPainterPath r;
    r.moveTo(1, 13);
    r.lineTo(7, 9.5);
    // The control point lies almost on the prolongation of the first grade (3.5 up in 6, then 1.8
    // up in 3), which makes the curve leave it smoothly.
    r.quadTo(10, 7.7, 13, 9);
    r.lineTo(19, 11);
    p.setPen(pluma_o(Rojo_O, 1.6));
    p.drawPath(r);
}

// A cross section: the ground, the platform with its slopes and the axis.
void seccion(QPainter& p, bool relleno = false) {
    // Slope, level top at y 9, slope. The drawings for the side slopes and the road box place
    // their own strokes on these same points.
    const QPolygonF plataforma({QPointF(1, 15), QPointF(5, 9), QPointF(15, 9), QPointF(19, 15)});
    if (relleno) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 120, 100));
        // The fill reaches down to y 12, half way down the slopes, where they pass x 3 and x 17;
        // its corners sit 0.2 further in so the outline covers its edge. It is painted first to
        // stay behind the ground and the platform.
        p.drawPolygon(QPolygonF({QPointF(3.2, 12), QPointF(5, 9), QPointF(15, 9), QPointF(16.8, 12)}));
    }
    p.setPen(pluma_o(Tierra_O, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(1, 12.5), QPointF(6, 11.5), QPointF(12, 12.5), QPointF(19, 11.5)}));
    p.setPen(pluma_o(Tinta_O, 1.3));
    p.drawPolyline(plataforma);
    QPen rayas = pluma_o(Rojo_O, 0.9);
    rayas.setStyle(Qt::DashLine);
    // Dash lengths count in pen widths: with 0.9 they are 1.8 drawn and 1.35 left blank, before
    // the round caps lengthen the strokes a little. Changing the width changes the pattern as
    // well.
    rayas.setDashPattern({2, 1.5});
    p.setPen(rayas);
    p.drawLine(QPointF(10, 3), QPointF(10, 18));
}

// A typical section: the layers of the road and its shoulders, over the axis.
void seccion_tipo(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 0.9));
    p.setBrush(QColor(90, 90, 90));
    // The three layers are stacked by shared edges, at y 10 and y 13, so one thickness cannot
    // change without the next layer. The top one is a unit narrower on each side than the layer
    // below it, which leaves the shoulders in view.
    p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(17, 8), QPointF(17, 10), QPointF(3, 10)}));
    p.setBrush(Ocre_O);
    p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(18, 10), QPointF(19, 13), QPointF(1, 13)}));
    p.setBrush(QColor(190, 170, 130));
    p.drawPolygon(QPolygonF({QPointF(1, 13), QPointF(19, 13), QPointF(19, 16), QPointF(1, 16)}));
    p.setPen(pluma_o(Rojo_O, 1));
    // The axis stops at the road surface, y 8, and does not cross the layers.
    p.drawLine(QPointF(10, 3), QPointF(10, 8));
}

// Cut and fill of a section: the ground over the platform in green, under it in red.
void volumen(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 190, 110));
    // The two fills meet at (10, 10): green above the platform's level on the left, red below it
    // on the right. The ground line drawn afterwards drops straight from y 4 to y 14 at the axis
    // to follow both.
    p.drawPolygon(QPolygonF({QPointF(2, 10), QPointF(10, 10), QPointF(10, 4), QPointF(6, 5)}));
    p.setBrush(QColor(225, 110, 95));
    p.drawPolygon(QPolygonF({QPointF(10, 10), QPointF(18, 10), QPointF(15, 15), QPointF(10, 14)}));
    p.setPen(pluma_o(Tierra_O, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(1, 6), QPointF(6, 5), QPointF(10, 4), QPointF(10, 14), QPointF(15, 15), QPointF(19, 14)}));
    p.setPen(pluma_o(Tinta_O, 1.3));
    p.drawLine(QPointF(1, 10), QPointF(19, 10));
}

// The terrain model: its triangles shaded.
void modelo(QPainter& p) {
    // The three faces share their corners (8, 4), (18, 8) and (11, 17), so moving one of these in
    // a single face would open a gap in the model. The last face's brush stays set for whatever is
    // drawn next.
    p.setPen(pluma_o(Tinta_O, 0.9));
    p.setBrush(QColor(140, 200, 120));
    p.drawPolygon(QPolygonF({QPointF(2, 17), QPointF(8, 4), QPointF(11, 17)}));
    p.setBrush(QColor(90, 160, 80));
    p.drawPolygon(QPolygonF({QPointF(8, 4), QPointF(18, 8), QPointF(11, 17)}));
    p.setBrush(QColor(180, 220, 160));
    p.drawPolygon(QPolygonF({QPointF(11, 17), QPointF(18, 8), QPointF(19, 17)}));
}

// A listing: a sheet with its rows.
void listado(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 1));
    p.setBrush(Qt::white);
    // The sheet is opaque and nearly fills the square, so it has to be the first thing drawn; as a
    // sign over another motif it would hide it.
    p.drawRect(QRectF(3, 2, 14, 16));
    p.setPen(pluma_o(Gris_O, 0.9));
    for (double y : {6.0, 9.0, 12.0, 15.0}) p.drawLine(QPointF(5, y), QPointF(15, y));
    p.drawLine(QPointF(9, 4), QPointF(9, 16.5));
}

// The signs in the lower right corner that tell the commands of one motif apart.
void signo_mas(QPainter& p) {
    // The signs are drawn last, over the motif, and most keep to the corner around (15.5, 15.5).
    // They leave their own pen and brush set.
    p.setPen(pluma_o(Verde_O, 2));
    p.drawLine(QPointF(15.5, 12), QPointF(15.5, 19));
    p.drawLine(QPointF(12, 15.5), QPointF(19, 15.5));
}
void signo_quita(QPainter& p) {
    p.setPen(pluma_o(Rojo_O, 2));
    p.drawLine(QPointF(12.5, 12.5), QPointF(18.5, 18.5));
    p.drawLine(QPointF(18.5, 12.5), QPointF(12.5, 18.5));
}
void signo_lapiz(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 0.8));
    p.setBrush(Ocre_O);
    p.drawPolygon(QPolygonF({QPointF(12, 19), QPointF(12.5, 16.5), QPointF(18, 11), QPointF(19.5, 12.5), QPointF(14, 18)}));
}
void signo_tabla(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 0.8));
    p.setBrush(Qt::white);
    // The white fill blots out the motif under the table, which keeps its thin rules readable over
    // a busy drawing.
    p.drawRect(QRectF(11.5, 11.5, 7.5, 7.5));
    p.drawLine(QPointF(11.5, 14), QPointF(19, 14));
    p.drawLine(QPointF(11.5, 16.5), QPointF(19, 16.5));
    p.drawLine(QPointF(15, 11.5), QPointF(15, 19));
}
// The centre is given by the caller, since this ring marks a place on the motif and not the
// corner. The vertex command puts it at (13.5, 8), where the axis's two curves join.
void signo_circulo(QPainter& p, QPointF c) {
    p.setPen(pluma_o(Azul_O, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 3, 3);
}
void signo_engranaje(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 1.6));
    const QPointF c(15.5, 15.5);
    // Eight teeth, 45 degrees apart, from radius 2.5 to 4. The white disc of radius 2.6 comes
    // after them and covers their inner ends, so it must stay a little larger than 2.5.
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 2.5, c + QPointF(std::cos(a), std::sin(a)) * 4);
    }
    p.setPen(pluma_o(Tinta_O, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 2.6, 2.6);
}
void signo_balanza(QPainter& p) {
    p.setPen(pluma_o(Azul_O, 1.3));
    p.drawLine(QPointF(15.5, 11.5), QPointF(15.5, 19));
    p.drawLine(QPointF(11.5, 13), QPointF(19.5, 13));
    p.drawLine(QPointF(11.5, 13), QPointF(12.5, 17));
    p.drawLine(QPointF(19.5, 13), QPointF(18.5, 17));
}
void signo_impresora(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 0.9));
    p.setBrush(Gris_O);
    p.drawRect(QRectF(10.5, 13, 9, 4.5));
    p.setBrush(Qt::white);
    // The paper is painted after the grey body and overlaps it above and below, so that it seems
    // to pass through the printer.
    p.drawRect(QRectF(12.5, 10.5, 5, 3));
    p.drawRect(QRectF(12.5, 16, 5, 3.5));
}
void signo_fichero(QPainter& p) {
    p.setPen(pluma_o(Tinta_O, 0.8));
    p.setBrush(QColor(250, 245, 225));
    p.drawPolygon(QPolygonF({QPointF(12, 11), QPointF(17, 11), QPointF(19, 13), QPointF(19, 19.5), QPointF(12, 19.5)}));
    Icono_Flecha(p, QPointF(15.5, 12.5), QPointF(15.5, 18.5), Azul_O);
}
void signo_letra(QPainter& p, const QString& letra, const QColor& c) {
    // The box runs to the right and lower edges of the square, a little larger than the drawn
    // signs, to make room for two letters such as PK or 3D.
    Icono_Rotulo(p, QRectF(11, 10.5, 9, 9.5), letra, c, 9);
}

// A motif with a sign.
Dibujo_Orden con(void (*motivo)(QPainter&), std::function<void(QPainter&)> signo) {
    // Both functions are captured by value because the drawing is kept in the table long after
    // this call ends. The motif must run first: a sign painted before it would be covered.
    return [motivo, signo](QPainter& p) {
        motivo(p);
        signo(p);
    };
}

// These wrappers exist because a plain function pointer carries no default arguments: eje, terreno
// and seccion take a second parameter and cannot be handed to con as motifs directly.
void eje_rojo(QPainter& p) { eje(p); }
void terreno_plano(QPainter& p) { terreno(p, 2); }
void seccion_vacia(QPainter& p) { seccion(p); }
void seccion_llena(QPainter& p) { seccion(p, true); }

// A CAD product's link: a tile in the product's colour with its version's year, large (its last
// two digits, "Cl" for the classic one), and a yellow band for a 64-bit build, numbered where a
// year has two releases.
void cad(QPainter& p, const QString& version, const QString& bits, const QColor& color) {
    p.setPen(pluma_o(Tinta_O, 0.9));
    p.setBrush(color);
    p.drawRoundedRect(QRectF(1, 1, 18, 18), 3, 3);
    // Four characters mean a year, cut to its last two: 2019 shows as 19. Other text, such as Cl,
    // is shown whole.
    Icono_Rotulo(p, QRectF(1, 1.5, 18, 11), version.size() == 4 ? version.right(2) : version, Qt::white, 11);
    // An empty text and 32 stop here and get no band, so the classic version looks like a 32-bit
    // one apart from its label.
    if (bits.isEmpty() || bits == u"32") return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 80));
    p.drawRect(QRectF(2, 13, 16, 5));
    // A text such as v1 is written on the band. Its box is taller than the band but has the same
    // middle, y 15.5, so the label is centred on it.
    if (bits.startsWith(u'v')) Icono_Rotulo(p, QRectF(2, 12, 16, 7), QStringLiteral("v") + bits.mid(1), QColor(90, 20, 0), 8);
}

// The table is built once, on the first call, and lives until the program ends, so the reference
// and the iterators taken from it stay valid. The drawings run only when an icon is painted.
const std::map<QString, Dibujo_Orden>& dibujos_obra() {
    static const std::map<QString, Dibujo_Orden> m = [] {
        // Filled in two steps, first the work commands and then the CAD links, which is why it is
        // a local map that can still change and is returned into the constant one.
        std::map<QString, Dibujo_Orden> d =
            {
                // The axis in plan.
                {QString(Cod::Convertir_polilinea_en_eje),
                 [](QPainter& p) {
            // The old polyline in grey goes underneath and the axis over it, so the picture reads
            // as a change from one into the other.
            polilinea(p, Gris_O);
            Icono_Flecha(p, QPointF(4, 4), QPointF(10, 4), Verde_O);
            eje(p);
                 }},
                {QString(Cod::Editar_curvas_del_eje), con(eje_rojo, signo_tabla)},
                {QString(Cod::Editar_vertice_del_eje),
                 con(eje_rojo, [](QPainter& p) { signo_circulo(p, QPointF(13.5, 8)); })},
                {QString(Cod::Eje_con_clotoides_dibujado), con(eje_rojo, signo_lapiz)},
                {QString(Cod::Acuerdos_circulares_automaticos),
                 [](QPainter& p) {
            polilinea(p, Gris_O);
            p.setPen(pluma_o(Rojo_O, 1.6));
            // Needed because polilinea leaves its brush set; the open path below would otherwise
            // be filled in grey.
            p.setBrush(Qt::NoBrush);
            QPainterPath r;
            r.moveTo(2, 16);
            r.lineTo(5.5, 10.5);
            // The control points of the two curves are the polyline's inner vertices, (7, 8) and
            // (13, 12), and the ends lie on its legs, so the red line follows the grey one and
            // only cuts its corners.
            r.quadTo(7, 8, 9, 9.3);
            r.lineTo(11, 10.6);
            r.quadTo(13, 12, 14.5, 9.5);
            r.lineTo(18, 3);
            p.drawPath(r);
                 }},
                                        {QString(Cod::Invertir_eje),
                                         [](QPainter& p) {
            eje(p);
            // The two arrows point opposite ways at different heights, below most of the axis, to
            // suggest the reversal.
            Icono_Flecha(p, QPointF(13, 17), QPointF(5, 17), Azul_O);
            Icono_Flecha(p, QPointF(11, 19.5), QPointF(19, 19.5), Azul_O);
                                         }},
            {QString(Cod::Quitar_eje), con(eje_rojo, signo_quita)},
            // The linear work.
            {QString(Cod::Crear_o_recalcular_obra_lineal),
             [](QPainter& p) {
            eje(p);
            p.setPen(pluma_o(Gris_O, 0.9));
            // The two grey edges are parallel to the axis's first straight, also 3 up in 5, one on
            // each side of it.
            p.drawLine(QPointF(1, 13), QPointF(6, 10));
            p.drawLine(QPointF(4, 19), QPointF(9, 16));
            signo_mas(p);
             }},
            {QString(Cod::Geometria_de_la_obra_lineal),
             [](QPainter& p) {
            eje(p);
            p.setPen(pluma_o(Azul_O, 1.2));
            p.drawLine(QPointF(3, 2), QPointF(3, 8));
            p.drawLine(QPointF(1, 5), QPointF(5, 5));
            signo_letra(p, QStringLiteral("PK"), Azul_O);
             }},
            {QString(Cod::Propiedades_del_eje), con(eje_rojo, signo_engranaje)},
            {QString(Cod::Borrar_obra_lineal),
             [](QPainter& p) {
            seccion_tipo(p);
            signo_quita(p);
             }},
            {QString(Cod::Terreno_modificado_de_los_ejes),
             [](QPainter& p) {
            modelo(p);
            eje(p, Rojo_O);
             }},
            {QString(Cod::Anadir_seccion_tipo), con(seccion_tipo, signo_mas)},
            {QString(Cod::Taludes_del_cajeo),
             [](QPainter& p) {
            seccion(p);
            p.setPen(pluma_o(Verde_O, 2));
            // These strokes lie exactly on the slopes of seccion and cover them in green; if its
            // platform moves, they must move with it.
            p.drawLine(QPointF(1, 15), QPointF(5, 9));
            p.drawLine(QPointF(15, 9), QPointF(19, 15));
             }},
            {QString(Cod::Cajear_obra_lineal),
             [](QPainter& p) {
            seccion(p);
            p.setPen(pluma_o(Tinta_O, 0.8));
            p.setBrush(Ocre_O);
            // The box rests on the platform's top, y 9, and is centred on the axis at x 10. Being
            // drawn later, it hides the dashes behind it.
            p.drawRect(QRectF(6, 7, 8, 2));
             }},
            {QString(Cod::Compensar_obra_lineal), con(rasante, signo_balanza)},
            {QString(Cod::Obra_explanada),
             [](QPainter& p) {
            p.setPen(pluma_o(Tinta_O, 1));
            p.setBrush(QColor(220, 205, 160));
            p.drawPolygon(QPolygonF({QPointF(3, 7), QPointF(15, 4), QPointF(18, 13), QPointF(6, 16)}));
            eje(p);
             }},
            {QString(Cod::Exportar_longitudinal_LON), con(rasante, signo_fichero)},
            {QString(Cod::Longitudinal_del_terreno),
             [](QPainter& p) {
            listado(p);
            terreno(p, 0);
             }},
            {QString(Cod::Perfiles_del_terreno), con(listado, [](QPainter& p) { seccion(p); })},
            {QString(Cod::Longitudinal_compuesto), con(listado, rasante)},
            {QString(Cod::Volumenes_de_tierra), con(volumen, signo_tabla)},
            {QString(Cod::Volumenes_de_materiales),
             [](QPainter& p) {
            seccion_tipo(p);
            signo_tabla(p);
             }},
            {QString(Cod::Eje_en_planta_vertices), con(listado, [](QPainter& p) { eje(p); })},
            {QString(Cod::Eje_en_alzado),
             [](QPainter& p) {
            listado(p);
            p.setPen(pluma_o(Rojo_O, 1.6));
            // drawPolyline never fills, so the white brush left by the sheet does no harm here; a
            // path in its place would need the brush cleared.
            p.drawPolyline(QPolygonF({QPointF(3, 14), QPointF(9, 8), QPointF(17, 11)}));
             }},
            {QString(Cod::Secciones_tipo), con(listado, [](QPainter& p) { seccion_tipo(p); })},
            {QString(Cod::Imprimir_todos), con(listado, signo_impresora)},
            // Profiles, grade lines and sections.
            {QString(Cod::Definir_rasante),
             [](QPainter& p) {
            rasante(p);
            signo_lapiz(p);
             }},
            {QString(Cod::Definir_seccion_tipo), con(seccion_tipo, signo_lapiz)},
            {QString(Cod::Transversales_de_una_polilinea),
             [](QPainter& p) {
            polilinea(p, Rojo_O);
            p.setPen(pluma_o(Tinta_O, 1));
            p.drawLine(QPointF(1, 10), QPointF(7, 14));
            p.drawLine(QPointF(6, 4), QPointF(12, 8));
            p.drawLine(QPointF(11, 15), QPointF(17, 9));
             }},
            {QString(Cod::Transversal_por_PK),
             con(seccion_vacia, [](QPainter& p) { signo_letra(p, QStringLiteral("PK"), Azul_O); })},
            {QString(Cod::Volumen_entre_dos_MDT_por_perfiles),
             con(volumen, [](QPainter& p) { signo_letra(p, QStringLiteral("2"), Azul_O); })},
            {QString(Cod::Transversales_de_dos_MDT),
             [](QPainter& p) {
            seccion(p);
            p.setPen(pluma_o(Verde_O, 1.1));
            // The second terrain, in green, runs well above the brown one of seccion, which keeps
            // the two lines apart at icon size.
            p.drawPolyline(QPolygonF({QPointF(1, 7), QPointF(8, 6), QPointF(13, 7.5), QPointF(19, 6)}));
             }},
            {QString(Cod::Transversales_en_3D),
             con(seccion_llena, [](QPainter& p) { signo_letra(p, QStringLiteral("3D"), Azul_O); })},
            {QString(Cod::Leer_transversales_TRA), con(seccion_vacia, signo_fichero)},
            {QString(Cod::Leer_longitudinal_LON), con(terreno_plano, signo_fichero)},
            {QString(Cod::Guitarra_del_terreno), con(terreno_plano, signo_tabla)},
            {QString(Cod::Guitarra_de_terreno_y_rasante), con(rasante, signo_tabla)},
            {QString(Cod::Acuerdos_verticales_automaticos),
             [](QPainter& p) {
            rasante(p);
            signo_letra(p, QStringLiteral("Kv"), Azul_O);
             }},
            // Volumes and the terrain model.
            {QString(Cod::Volumen_entre_dos_MDT),
             [](QPainter& p) {
            volumen(p);
            // The motif and the figure are those of the volume by profiles; only the dark ink,
            // against blue there, tells the two icons apart.
            signo_letra(p, QStringLiteral("2"), Tinta_O);
             }},
            {QString(Cod::Volumen_contra_un_plano),
             [](QPainter& p) {
            volumen(p);
            p.setPen(pluma_o(Azul_O, 1.6));
            // The plane is set at y 18, under the lowest point of the volumes (y 15), so it does
            // not cross them.
            p.drawLine(QPointF(1, 18), QPointF(19, 18));
             }},
            {QString(Cod::Calcular_MDT), [](QPainter& p) { modelo(p); }},
            {QString(Cod::Calcular_curvado),
             [](QPainter& p) {
            modelo(p);
            p.setPen(pluma_o(Qt::white, 1.1));
            p.setBrush(Qt::NoBrush);
            // Qt measures arcs in sixteenths of a degree, counter-clockwise from the right: this
            // one starts at 20 degrees and spans 140, ending at 160, the upper part of the
            // ellipse. The second is a smaller one inside it, like the next contour.
            p.drawArc(QRectF(4, 6, 12, 14), 20 * 16, 140 * 16);
            p.drawArc(QRectF(6.5, 9, 7, 9), 20 * 16, 140 * 16);
             }},
            };
        // The CAD links: one picture for each product and version.
        struct Enlace {
            const char* codigo;
            // Serves only to choose the tile's colour; the letter itself is not drawn.
            const char* marca;
            const char* version;
            // 64 gives a plain band, a text beginning with v a numbered one, and 32 or an empty
            // text none.
            const char* bits;
        };
        static const Enlace enlaces[] = {
            {Cod::GstarCAD_2019_x32, "G", "2019", "32"},
            {Cod::ZWCAD_Classic, "Z", "Cl", ""},
            {Cod::ZWCAD_2017_x32, "Z", "2017", "32"},
            {Cod::ZWCAD_2017_x64, "Z", "2017", "64"},
            {Cod::ZWCAD_2018_x32, "Z", "2018", "32"},
            {Cod::ZWCAD_2018_x64, "Z", "2018", "64"},
            {Cod::ZWCAD_2019_x32, "Z", "2019", "32"},
            {Cod::ZWCAD_2019_x64, "Z", "2019", "64"},
            {Cod::ZWCAD_2020_x32, "Z", "2020", "32"},
            {Cod::ZWCAD_2020_x64, "Z", "2020", "64"},
            {Cod::ZWCAD_2021_x64, "Z", "2021", "64"},
            {Cod::AutoCad_2000_2_x32, "A", "2000", "32"},
            {Cod::AutoCad_2004_6_x32, "A", "2004", "32"},
            {Cod::AutoCad_2007_9_x32, "A", "2007", "32"},
            {Cod::AutoCad_2007_9_x64, "A", "2007", "64"},
            {Cod::AutoCad_2010_12_x32, "A", "2010", "32"},
            {Cod::AutoCad_2010_12_x64, "A", "2010", "64"},
            {Cod::AutoCad_2013_14_x32, "A", "2013", "32"},
            {Cod::AutoCad_2013_14_x64, "A", "2013", "64"},
            {Cod::AutoCad_2015_16_x32, "A", "2015", "32"},
            {Cod::AutoCad_2015_16_x64, "A", "2015", "64"},
            {Cod::AutoCad_2017_x32, "A", "2017", "32"},
            {Cod::AutoCad_2017_x64, "A", "2017", "64"},
            {Cod::AutoCad_2018_x32, "A", "2018", "32"},
            {Cod::AutoCad_2018_x64_v1, "A", "2018", "v1"},
            {Cod::AutoCad_2018_x64_v2, "A", "2018", "v2"},
            {Cod::AutoCad_2019_x64, "A", "2019", "64"},
            {Cod::AutoCad_2020_x64, "A", "2020", "64"},
            {Cod::AutoCad_2021_x64, "A", "2021", "64"}};
        for (const Enlace& e : enlaces) {
            const QString marca = QString::fromLatin1(e.marca), version = QString::fromLatin1(e.version),
                          bits = QString::fromLatin1(e.bits);
            // Any mark other than A or Z takes the green, so a new product needs its own case here
            // to look different.
            const QColor color = marca == u"A" ? QColor(170, 40, 40) : marca == u"Z" ? QColor(40, 90, 170) : QColor(30, 140, 50);
            // The values are copied into the drawing because these variables end with each turn of
            // the loop. Assigning by key also means that a code already in the table would get the
            // tile in place of its earlier drawing.
            d[QString::fromLatin1(e.codigo)] = [=](QPainter& p) { cad(p, version, bits, color); };
        }
        return d;
    }();
    return m;
}

} // namespace

// Expects a painter already scaled to the 20-unit square, and leaves its pen and brush changed.
// For a code without a drawing it paints nothing and returns false, so the caller can try another
// source.
bool Icono_Obra_Pinta(const QString& codigo, QPainter& p) {
    const auto it = dibujos_obra().find(codigo);
    if (it == dibujos_obra().end()) return false;
    it->second(p);
    return true;
}

} // namespace qlm
