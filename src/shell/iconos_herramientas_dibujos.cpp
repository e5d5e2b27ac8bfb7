// The drawings of the window's fixed tool icons outside the entities panel: the drawing aids of
// the status area, the view tools, the bars and panels, the 3D view and the settings, each on a
// 20-pixel square.
#include "shell/iconos_panel.h"
#include "core/codigos_orden.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>

namespace qlm {

namespace {

using Dibujo_Herramienta = std::function<void(QPainter&)>;

const QColor Negro(40, 40, 40), Azul_H(30, 110, 210), Rojo_H(210, 40, 30), Verde_H(40, 160, 60),
    Gris_H(130, 130, 130);

QPen trazo(const QColor& c, double w = 1.4) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A small window: its frame, a title strip, and the part `resalta` filled in blue.
void ventana(QPainter& p, const QRectF& resalta) {
    p.setPen(trazo(Negro, 1.1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 3, 16, 14));
    p.fillRect(QRectF(2.5, 3.5, 15, 2.5), Gris_H);
    p.fillRect(resalta, Azul_H);
}

void lupa(QPainter& p) {
    p.setPen(trazo(Negro, 1.6));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(8, 8), 5, 5);
    p.setPen(trazo(Negro, 2.6));
    p.drawLine(QPointF(12, 12), QPointF(18, 18));
}

void flecha_curva(QPainter& p, bool atras) {
    QPainterPath r;
    if (atras) {
        r.moveTo(16, 15);
        r.cubicTo(17, 6, 8, 4, 5, 9);
    } else {
        r.moveTo(4, 15);
        r.cubicTo(3, 6, 12, 4, 15, 9);
    }
    p.setPen(trazo(Azul_H, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(r);
    const QPointF a = atras ? QPointF(5, 9) : QPointF(15, 9);
    p.setBrush(Azul_H);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({a + QPointF(atras ? -2 : 2, -4), a + QPointF(atras ? 3 : -3, 1), a + QPointF(0, 4)}));
}

// Two faces of a terrain in the sun, for the rendering checks.
void terreno_al_sol(QPainter& p, const QColor& claro, const QColor& oscuro) {
    p.setPen(trazo(Negro, 1));
    p.setBrush(claro);
    p.drawPolygon(QPolygonF({QPointF(2, 17), QPointF(9, 6), QPointF(11, 17)}));
    p.setBrush(oscuro);
    p.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(18, 12), QPointF(11, 17)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(15, 4), 3, 3);
}

void engranaje(QPainter& p, QPointF c, double r, const QColor& color) {
    p.setPen(trazo(color, 2.2));
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.7, c + QPointF(std::cos(a), std::sin(a)) * r);
    }
    p.setPen(trazo(color, 1.6));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.7, r * 0.7);
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

void mira(QPainter& p, const QColor& c) {
    p.setPen(trazo(c, 1.3));
    p.drawLine(QPointF(10, 2), QPointF(10, 18));
    p.drawLine(QPointF(2, 10), QPointF(18, 10));
}

const std::map<QString, Dibujo_Herramienta>& dibujos() {
    static const std::map<QString, Dibujo_Herramienta> m = {
        // Quick properties: a sheet with the pointer over it.
        {Cod::Propiedades_rapidas, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.1));
             p.setBrush(QColor(255, 250, 200));
             p.drawRect(QRectF(2, 2, 12, 14));
             for (int y : {6, 9, 12}) p.drawLine(QPointF(4, y), QPointF(12, y));
             p.setBrush(Qt::white);
             p.drawPolygon(QPolygonF({QPointF(11, 9), QPointF(11, 19), QPointF(13.5, 16.5), QPointF(15.5, 19.5),
                                      QPointF(17, 18.5), QPointF(15, 15.5), QPointF(18, 15)}));
         }},
        // Grid snap: the grid's nodes with the cross on one of them.
        {Cod::Rejilla, [](QPainter& p) {
             for (int x : {4, 10, 16})
                 for (int y : {4, 10, 16}) p.fillRect(QRectF(x - 1, y - 1, 2.5, 2.5), Negro);
             p.setPen(trazo(Rojo_H, 1.3));
             p.drawLine(QPointF(10, 5), QPointF(10, 15));
             p.drawLine(QPointF(5, 10), QPointF(15, 10));
         }},
        // Snap to points: a point caught in the marker's square.
        {Cod::Captura_de_puntos, [](QPainter& p) {
             p.setPen(trazo(Rojo_H, 1.4));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4, 4, 12, 12));
             p.fillRect(QRectF(8.5, 8.5, 3.5, 3.5), QColor(200, 150, 40));
         }},
        // Orthogonal mode: a right angle with its mark.
        {Cod::Orto, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.8));
             p.drawPolyline(QPolygonF({QPointF(4, 2), QPointF(4, 16), QPointF(18, 16)}));
             p.setPen(trazo(Rojo_H, 1.1));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(4, 11, 5, 5));
         }},
        // Forced cursor: the cross held in a ring.
        {Cod::Panel_forzar, [](QPainter& p) {
             mira(p, Negro);
             p.setPen(trazo(Rojo_H, 1.6));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(10, 10), 5, 5);
         }},
        // Typed distance and angle: a line from a station with its angle's arc.
        {Cod::Distancias_visibles, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.3));
             p.drawLine(QPointF(3, 17), QPointF(18, 17));
             p.setPen(trazo(Azul_H, 1.8));
             p.drawLine(QPointF(3, 17), QPointF(16, 4));
             p.setPen(trazo(Rojo_H, 1.2));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(-4, 10, 14, 14), 0, 45 * 16);
         }},
        // Graphic scale bar: alternate black and white parts with their ticks.
        {Cod::Escala_grafica, [](QPainter& p) {
             p.setPen(trazo(Negro, 1));
             for (int k = 0; k < 4; ++k) {
                 p.setBrush(k % 2 ? Qt::white : Negro);
                 p.drawRect(QRectF(2 + 4 * k, 9, 4, 4));
             }
             for (int k = 0; k <= 4; ++k) p.drawLine(QPointF(2 + 4 * k, 6), QPointF(2 + 4 * k, 9));
         }},
        // Colour scale: the height colours from blue to red with their ticks.
        {Cod::Escala_de_colores, [](QPainter& p) {
             QLinearGradient g(0, 2, 0, 18);
             g.setColorAt(0, Rojo_H);
             g.setColorAt(0.5, QColor(240, 220, 60));
             g.setColorAt(1, Azul_H);
             p.setPen(trazo(Negro, 1));
             p.setBrush(g);
             p.drawRect(QRectF(4, 2, 6, 16));
             for (int y : {4, 10, 16}) p.drawLine(QPointF(11, y), QPointF(16, y));
         }},
        // Length of the side under the cursor: a side with its dimension line.
        {Cod::Cota_del_lado_senalado, [](QPainter& p) {
             p.setPen(trazo(Azul_H, 1.8));
             p.drawLine(QPointF(3, 15), QPointF(17, 15));
             p.setPen(trazo(Negro, 1));
             p.drawLine(QPointF(3, 12), QPointF(3, 17));
             p.drawLine(QPointF(17, 12), QPointF(17, 17));
             Icono_Flecha(p, QPointF(10, 8), QPointF(3.5, 8), Negro);
             Icono_Flecha(p, QPointF(10, 8), QPointF(16.5, 8), Negro);
         }},
        // Pan by dragging: an open hand.
        {Cod::Mano, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.1));
             p.setBrush(QColor(250, 220, 190));
             QPainterPath m;
             m.addRoundedRect(QRectF(5, 9, 10, 9), 3, 3);
             for (int k = 0; k < 4; ++k) m.addRoundedRect(QRectF(5 + 2.6 * k, 3 + (k == 0 || k == 3 ? 2 : 0), 2.4, 9), 1.2, 1.2);
             m.addRoundedRect(QRectF(13, 10, 6, 2.6), 1.2, 1.2);
             p.drawPath(m.simplified());
         }},
        // Zoom window: the magnifier over a dashed box.
        {Cod::Ventana_de_zoom, [](QPainter& p) {
             p.setPen(QPen(Rojo_H, 1, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(1.5, 1.5, 13, 13));
             lupa(p);
         }},
        // Fit the view to the drawing: the magnifier within four corners.
        {Cod::Ver_todo, [](QPainter& p) {
             p.setPen(trazo(Rojo_H, 1.4));
             for (QPointF c : {QPointF(1.5, 1.5), QPointF(18.5, 1.5), QPointF(1.5, 18.5), QPointF(18.5, 18.5)}) {
                 const double sx = c.x() < 10 ? 1 : -1, sy = c.y() < 10 ? 1 : -1;
                 p.drawLine(c, c + QPointF(4 * sx, 0));
                 p.drawLine(c, c + QPointF(0, 4 * sy));
             }
             p.save();
             p.translate(2, 2);
             p.scale(0.8, 0.8);
             lupa(p);
             p.restore();
         }},
        // The view saved as a picture.
        {Cod::Imagen_BMP_de_la_vista, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.1));
             p.setBrush(QColor(150, 200, 240));
             p.drawRect(QRectF(2, 3, 16, 13));
             p.setBrush(Verde_H);
             p.drawPolygon(QPolygonF({QPointF(2, 16), QPointF(8, 9), QPointF(12, 13), QPointF(15, 10), QPointF(18, 16)}));
             p.fillRect(QRectF(12, 4, 4, 3), QColor(250, 220, 60));
         }},
        // Settings: a gear.
        {Cod::Configuracion, [](QPainter& p) { engranaje(p, QPointF(10, 10), 8, Negro); }},
        // The CAD programs: a set square and a pencil.
        {Cod::CAD_AutoCAD, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.2));
             p.setBrush(QColor(180, 220, 250, 180));
             p.drawPolygon(QPolygonF({QPointF(2, 18), QPointF(2, 4), QPointF(16, 18)}));
             p.setPen(trazo(QColor(200, 150, 40), 2.6));
             p.drawLine(QPointF(9, 13), QPointF(17, 3));
             p.setPen(trazo(Negro, 1.2));
             p.drawLine(QPointF(8, 14.5), QPointF(9, 13));
         }},
        // The languages: a globe.
        {Cod::Idioma, [](QPainter& p) {
             p.setPen(trazo(Azul_H, 1.2));
             p.setBrush(QColor(220, 235, 250));
             p.drawEllipse(QPointF(10, 10), 8, 8);
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QPointF(10, 10), 3.5, 8);
             p.drawLine(QPointF(2, 10), QPointF(18, 10));
             p.drawLine(QPointF(10, 2), QPointF(10, 18));
         }},
        {Cod::Barra_horizontal, [](QPainter& p) { ventana(p, QRectF(2.5, 6.5, 15, 3)); }},
        {Cod::Barra_vertical, [](QPainter& p) { ventana(p, QRectF(2.5, 6.5, 3.5, 10)); }},
        {Cod::Panel_lateral, [](QPainter& p) { ventana(p, QRectF(12.5, 6.5, 5, 10)); }},
        // The pin of the horizontal bar.
        {Cod::Fijar_barra_de_usuario, [](QPainter& p) {
             p.setPen(trazo(Negro, 1.4));
             p.drawLine(QPointF(10, 12), QPointF(10, 19));
             p.setBrush(Rojo_H);
             p.drawRect(QRectF(7, 2, 6, 6));
             p.drawRect(QRectF(4, 8, 12, 3));
         }},
        // Rendering checked as the terrain is drawn, and as it is drawn in 3D.
        {Cod::Renderizado_color, [](QPainter& p) { terreno_al_sol(p, QColor(90, 180, 80), QColor(50, 120, 50)); }},
        {Cod::Renderizado_relieve, [](QPainter& p) { terreno_al_sol(p, QColor(200, 170, 110), QColor(150, 110, 60)); }},
        {Cod::Deshacer, [](QPainter& p) { flecha_curva(p, true); }},
        {Cod::Rehacer, [](QPainter& p) { flecha_curva(p, false); }},
        // Width of the main layer's lines: three strokes, thin to thick.
        {Cod::Grosor_de_linea, [](QPainter& p) {
             for (int k = 0; k < 3; ++k) {
                 p.setPen(QPen(Negro, 1 + 1.5 * k, Qt::SolidLine, Qt::FlatCap));
                 p.drawLine(QPointF(2, 4 + 6 * k), QPointF(18, 4 + 6 * k));
             }
         }},
    };
    return m;
}

} // namespace

bool Icono_Herramienta_Pinta(const QString& codigo, QPainter& p) {
    const auto it = dibujos().find(codigo == QLatin1String(Cod::Sub_barra_CAD) ? QString(Cod::CAD_AutoCAD) : codigo);
    if (it == dibujos().end()) return Icono_3D_Pinta(codigo, p);
    it->second(p);
    return true;
}

} // namespace qlm
