/*
 * Paints small command icons with vector calls on a 20-unit square, so no image files are loaded.
 * A table maps command codes to painting functions, which combine a few shared shapes and change
 * only colours, brushes or overlays. Icono_Panel_Pinta paints on the caller's painter, while
 * Icono_Panel makes its own transparent pixmap. Both try the table first and fall back on
 * Icono_Herramienta_Pinta; Icono_Panel also tries a shared sheet drawing in between. The painting
 * functions leave their pen, brush or font set on the painter, so a caller that needs its own
 * state must save it.
 */
#include "shell/iconos_panel.h"
#include "core/codigos_orden.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>

namespace qlm {

namespace {

// Sizes the pixmaps and some text boxes, but the shapes use literal coordinates meant for 20.
// Changing this alone would enlarge the canvas and not the drawings.
constexpr int Lado_Panel = 20;

using Pintor = std::function<void(QPainter&)>;

// Round caps extend a stroke by half its width beyond its end points, so a 2.2 pen adds 1.1 at
// each end. Allow for that near the border.
QPen pluma(const QColor& c, double w = 1.4) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

const QColor Tinta(40, 40, 40), Azul(30, 110, 210), Rojo(210, 40, 30), Verde(40, 160, 60), Ocre(200, 150, 40);

// Takes at most four colours, one for each place in `sitios`, and the loop doesn't check the
// count. Each place is the centre of a 4 by 4 square: (4, 14) fills x 2 to 6 and y 12 to 16. The
// order of the colours therefore decides where each one lands.
void puntos(QPainter& p, const std::initializer_list<QColor>& colores) {
    const QPointF sitios[] = {{4, 14}, {9, 6}, {15, 12}, {14, 4}};
    int i = 0;
    for (const QColor& c : colores) {
        p.fillRect(QRectF(sitios[i].x() - 2, sitios[i].y() - 2, 4, 4), c);
        ++i;
    }
}

// A property sheet: a frame with three lines, for the settings dialogs.
void hoja(QPainter& p) {
    p.setPen(pluma(Tinta, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 3, 12, 14));
    for (int y : {7, 10, 13}) p.drawLine(QPointF(7, y), QPointF(13, y));
}

// The two triangles share the side from (10, 3) to (12, 17), and the second is painted over the
// first along it. Taking brushes instead of colours lets the callers pass a flat colour, a
// gradient or no fill.
void triangulos(QPainter& p, const QBrush& a, const QBrush& b) {
    const QPolygonF t1({QPointF(2, 17), QPointF(10, 3), QPointF(12, 17)});
    const QPolygonF t2({QPointF(10, 3), QPointF(18, 12), QPointF(12, 17)});
    p.setPen(pluma(Tinta, 1.1));
    p.setBrush(a);
    p.drawPolygon(t1);
    p.setBrush(b);
    p.drawPolygon(t2);
}

// Three lines at heights 5, 10 and 15, from x 2 to 18. `suaves` chooses between one Bézier curve
// and three straight stretches with the same ends, so the two variants differ only in their bends.
void curvas(QPainter& p, const QColor& c, bool suaves) {
    p.setPen(pluma(c, 1.4));
    // drawPath also fills an open path with the current brush, so a brush left by an earlier
    // drawing would fill the bends.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        QPainterPath r;
        const double y = 5 + 5 * k;
        r.moveTo(2, y);
        if (suaves) {
            r.cubicTo(7, y - 4, 12, y + 4, 18, y);
        } else {
            r.lineTo(7, y - 3);
            r.lineTo(12, y + 3);
            r.lineTo(18, y);
        }
        p.drawPath(r);
    }
}

// Each band is 4 high, starting at y 2, so exactly four colours fill the frame: the fourth covers
// y 14 to 18. The frame comes last, without a brush, so that it stays on top and doesn't cover the
// bands.
void bandas(QPainter& p, std::initializer_list<QColor> colores) {
    int k = 0;
    for (const QColor& c : colores) p.fillRect(QRectF(2, 2 + 4 * k++, 16, 4), c);
    p.setPen(pluma(Tinta, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, 16, 16));
}

} // namespace

void Icono_Flecha(QPainter& p, QPointF a, QPointF b, const QColor& c) {
    p.setPen(pluma(c, 1.6));
    p.drawLine(a, b);
    // `d` is the unit direction and `n` its perpendicular, so the head is 4 long and 5 wide at any
    // angle. From (10, 10) to (18, 10), d is (1, 0), n is (0, 1), and the head's corners are (18,
    // 10), (14, 12.5) and (14, 7.5). The two points must differ, because their distance is the
    // divisor.
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF n(-d.y(), d.x());
    p.setBrush(c);
    p.drawPolygon(QPolygonF({b, b - 4 * d + 2.5 * n, b - 4 * d - 2.5 * n}));
}

void Icono_Rotulo(QPainter& p, const QRectF& r, const QString& texto, const QColor& c, int px) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // Sized in pixels, not points, so the letters keep their proportion to the drawing whatever
    // the screen's resolution.
    f.setPixelSize(px);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, texto);
}

namespace {

void foto(QPainter& p) {
    p.setPen(pluma(Tinta, 1.1));
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(QRectF(2, 4, 16, 12));
    p.setBrush(Verde);
    p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(8, 9), QPointF(12, 13), QPointF(15, 10), QPointF(18, 16)}));
}

void cuadricula(QPainter& p, const QColor& c) {
    p.setPen(pluma(c, 1));
    for (int k : {5, 10, 15}) {
        p.drawLine(QPointF(k, 2), QPointF(k, 18));
        p.drawLine(QPointF(2, k), QPointF(18, k));
    }
}

// A plus sign in the lower right corner, centred on (14, 15). It must be painted after the picture
// it marks, or that picture would cover it.
void mas(QPainter& p) {
    p.setPen(pluma(Verde, 2.2));
    p.drawLine(QPointF(14, 11), QPointF(14, 19));
    p.drawLine(QPointF(10, 15), QPointF(18, 15));
}

// The table is built on the first call and kept, so iterators from separate calls can be compared.
// Each painting function must set the pen and brush it depends on, since the painter may arrive
// with another drawing's state.
const std::map<QString, Pintor>& pintores() {
    static const std::map<QString, Pintor> m =
        {
            {Cod::Ver_puntos,
             [](QPainter& p) {
        puntos(p, {Ocre, Ocre, Ocre, Ocre});
             }},
            {Cod::Puntos_por_capa,
             [](QPainter& p) {
        puntos(p, {Rojo, Azul, Verde, Ocre});
             }},
                                           {Cod::Puntos_degradados_por_cota,
                                            [](QPainter& p) {
        puntos(p, {QColor(255, 190, 190), QColor(235, 110, 100), Rojo, QColor(130, 0, 0)});
                                            }},
        {Cod::Puntos_de_color_fijo,
         [](QPainter& p) {
        puntos(p, {Azul, Azul, Azul, Azul});
         }},
        {Cod::Puntos_por_cota,
         [](QPainter& p) {
        puntos(p, {Azul, Verde, Ocre, Rojo});
         }},
        {Cod::Datos_de_los_puntos,
         [](QPainter& p) {
        p.fillRect(QRectF(2, 12, 4, 4), Ocre);
        p.setPen(Tinta);
        // Starts from the painter's current font, so family and weight come from the caller and
        // only the size is fixed.
        QFont f = p.font();
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRectF(6, 1, 14, 12), Qt::AlignCenter, QStringLiteral("ab"));
         }},
        {Cod::Datos_en_vertical,
         [](QPainter& p) {
        p.setPen(pluma(Tinta, 1.2));
        for (int x : {6, 10, 14}) p.drawLine(QPointF(x, 3), QPointF(x, 17));
         }},
        {Cod::Datos_en_horizontal,
         [](QPainter& p) {
        p.setPen(pluma(Tinta, 1.2));
        for (int y : {6, 10, 14}) p.drawLine(QPointF(3, y), QPointF(17, y));
         }},
        {Cod::Ver_polilineas,
         [](QPainter& p) {
        p.setPen(pluma(Azul, 1.8));
        p.drawPolyline(QPolygonF({QPointF(2, 16), QPointF(7, 5), QPointF(12, 13), QPointF(18, 3)}));
         }},
        {Cod::Sentido_de_las_polilineas,
         [](QPainter& p) {
        p.setPen(pluma(Azul, 1.2));
        p.setBrush(Qt::NoBrush);
        // The ring is drawn before the arrow because Icono_Flecha leaves a solid brush, which
        // would fill it. The arrow starts about 2.8 from the ring's centre, just outside its
        // radius of 2.5.
        p.drawEllipse(QPointF(4, 15), 2.5, 2.5);
        Icono_Flecha(p, QPointF(6, 13), QPointF(17, 4), Azul);
         }},
        {Cod::Rellenos_como_lineas,
         [](QPainter& p) {
        p.setPen(pluma(Tinta, 1.1));
        p.setBrush(QBrush(Azul, Qt::BDiagPattern));
        p.drawRect(QRectF(2, 3, 16, 14));
         }},
        {Cod::Ver_textos,
         [](QPainter& p) {
        p.setPen(Tinta);
        QFont f = p.font();
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, Lado_Panel, Lado_Panel), Qt::AlignCenter, QStringLiteral("T"));
         }},
        {Cod::Ver_triangulos, [](QPainter& p) { triangulos(p, Qt::NoBrush, Qt::NoBrush); }},
        // The sides alone: the same triangles, their sides bold and blue.
        {Cod::Lados_de_triangulos,
         [](QPainter& p) {
        triangulos(p, Qt::NoBrush, Qt::NoBrush);
        p.setPen(pluma(QColor(30, 80, 200), 2.2));
        // A polyline doesn't close itself, so (2, 17) is repeated at the end. It traces the four
        // outer sides, and the line after it adds the shared one.
        p.drawPolyline(QPolygonF({QPointF(2, 17), QPointF(10, 3), QPointF(18, 12), QPointF(12, 17), QPointF(2, 17)}));
        p.drawLine(QPointF(10, 3), QPointF(12, 17));
         }},
        {Cod::Triangulos_en_verde, [](QPainter& p) { triangulos(p, QColor(90, 180, 80), QColor(60, 140, 60)); }},
        {Cod::Triangulos_por_cota,
         [](QPainter& p) {
        // The gradient runs over the triangles' own height, y 3 to 17, with the middle colour at y
        // 10. Both triangles get the same gradient, so the colours continue across their common
        // side.
        QLinearGradient g(0, 3, 0, 17);
        g.setColorAt(0, Rojo);
        g.setColorAt(0.5, QColor(240, 220, 60));
        g.setColorAt(1, Azul);
        triangulos(p, g, g);
         }},
        {Cod::Triangulos_por_clases_de_cota,
         [](QPainter& p) { triangulos(p, QColor(240, 200, 60), QColor(200, 90, 40)); }},
        {Cod::Colores_por_polilineas,
         [](QPainter& p) {
        p.setPen(pluma(Rojo, 1.4));
        p.setBrush(QColor(250, 180, 170));
        p.drawPolygon(QPolygonF({QPointF(3, 5), QPointF(15, 3), QPointF(17, 15), QPointF(6, 17)}));
         }},
        {Cod::Color_por_polilineas, [](QPainter& p) { triangulos(p, QColor(250, 180, 170), QColor(180, 200, 250)); }},
        {Cod::Mapa_de_pendientes,
         [](QPainter& p) {
        Icono_Flecha(p, QPointF(3, 4), QPointF(11, 12), Rojo);
        Icono_Flecha(p, QPointF(9, 3), QPointF(17, 11), Rojo);
         }},
        {Cod::Sombreado,
         [](QPainter& p) {
        // The light is centred up and left of the disc's centre, (10, 10). The disc's far edge
        // lies about 12.2 from it, so the shade reaches its darkest at the lower right.
        QRadialGradient g(QPointF(7, 7), 12);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(60, 90, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QRectF(2, 2, 16, 16));
         }},
        {Cod::Ver_curvas_de_nivel, [](QPainter& p) { curvas(p, QColor(150, 90, 40), true); }},
        {Cod::Curvado_rapido, [](QPainter& p) { curvas(p, QColor(150, 90, 40), false); }},
        {Cod::Curvado_suavizado, [](QPainter& p) { curvas(p, Azul, true); }},
        {Cod::Bandas_de_color,
         [](QPainter& p) {
        bandas(p, {QColor(80, 160, 80), QColor(170, 210, 90), QColor(240, 220, 120), QColor(200, 140, 80)});
         }},
        {Cod::Bandas_de_color_por_cota,
         [](QPainter& p) {
        bandas(p, {Azul, Verde, QColor(240, 220, 60), Rojo});
         }},
        {Cod::Mostrar_u_ocultar_la_foto, [](QPainter& p) { foto(p); }},
        {Cod::Insertar_foto,
         [](QPainter& p) {
        foto(p);
        mas(p);
         }},
        {Cod::Propiedades_de_la_foto,
         [](QPainter& p) {
        foto(p);
        p.setPen(pluma(Tinta, 1.2));
        p.setBrush(Qt::white);
        // Painted over the photo's lower right corner; the white brush hides what lies beneath.
        p.drawRect(QRectF(11, 10, 8, 9));
         }},
        {Cod::Ver_bloques,
         [](QPainter& p) {
        p.setPen(pluma(Tinta, 1.2));
        p.setBrush(QColor(230, 200, 160));
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(10, 3), QPointF(17, 9), QPointF(17, 17), QPointF(3, 17)}));
         }},
        {Cod::Ver_cuadricula, [](QPainter& p) { cuadricula(p, Tinta); }},
        {Cod::Crear_cuadricula,
         [](QPainter& p) {
        cuadricula(p, QColor(120, 120, 120));
        mas(p);
         }},
        {Cod::Senalar_bloques,
         [](QPainter& p) {
        p.setPen(pluma(Rojo, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.fillRect(QRectF(8, 8, 4, 4), Ocre);
         }},
        {Cod::Desplazar_5,
         [](QPainter& p) {
        Icono_Flecha(p, QPointF(10, 10), QPointF(10, 2), Tinta);
        Icono_Flecha(p, QPointF(10, 10), QPointF(10, 18), Tinta);
        Icono_Flecha(p, QPointF(10, 10), QPointF(2, 10), Tinta);
        Icono_Flecha(p, QPointF(10, 10), QPointF(18, 10), Tinta);
         }},
        };
    return m;
}

} // namespace

QIcon Icono_Captura() {
    QPixmap px(Lado_Panel, Lado_Panel);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pluma(Tinta, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 6, 6);
    // Each hair crosses the ring, whose radius is 6, and stops 3 short of the centre, leaving the
    // middle open.
    p.drawLine(QPointF(10, 1), QPointF(10, 7));
    p.drawLine(QPointF(10, 13), QPointF(10, 19));
    p.drawLine(QPointF(1, 10), QPointF(7, 10));
    p.drawLine(QPointF(13, 10), QPointF(19, 10));
    p.end();
    return QIcon(px);
}

// Has no step for the property sheets: a code listed only in Icono_Panel's `hojas` goes on to
// Icono_Herramienta_Pinta, whose answer is returned. Pixel size and antialiasing are up to the
// caller's painter.
bool Icono_Panel_Pinta(const QString& codigo, QPainter& p) {
    const auto it = pintores().find(codigo);
    if (it != pintores().end()) {
        it->second(p);
        return true;
    }
    return Icono_Herramienta_Pinta(codigo, p);
}

QIcon Icono_Panel(const QString& codigo) {
    // These codes share one sheet drawing. The list is consulted after the table, so an entry
    // added there for one of them would take precedence.
    static const QStringList hojas = {
        QString(Cod::Atributos_de_puntos),     QString(Cod::Propiedades_de_polilinea),
        QString(Cod::Propiedades_de_textos),   QString(Cod::Propiedades_del_MDT),
        QString(Cod::Propiedades_del_curvado), QString(Cod::Propiedades_de_la_cuadricula)};
    const auto it = pintores().find(codigo);
    QPixmap px(Lado_Panel, Lado_Panel);
    // A new pixmap's contents are undefined until filled, and the drawings leave much of the
    // square unpainted.
    px.fill(Qt::transparent);
    // Declared after the pixmap, so on the early return with a null icon the painter is destroyed
    // before the surface it paints on.
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    if (it != pintores().end()) it->second(p);
    else if (hojas.contains(codigo)) hoja(p);
    else if (!Icono_Herramienta_Pinta(codigo, p)) return QIcon();
    p.end();
    return QIcon(px);
}

QImage Icono_Letras(const QString& letras) {
    QImage i(Lado_Panel, Lado_Panel, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // Three letters or more drop to 9 pixels to fit the width, while one or two get 12. The size
    // doesn't shrink further for longer texts.
    f.setPixelSize(letras.size() > 2 ? 9 : 12);
    p.setFont(f);
    p.setPen(Tinta);
    p.drawText(QRect(0, 0, Lado_Panel, Lado_Panel), Qt::AlignCenter, letras);
    return i;
}

} // namespace qlm
