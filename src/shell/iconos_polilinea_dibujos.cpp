// The drawings of the typed polyline window's buttons, each on a 20-unit square: a short polyline
// undone, closed, deleted or ended; the point input by absolute, relative or polar figures; the
// sequence join, the hidden point labels, the angle and distance readout, and the order box's
// repeat, "@" and "<".
#include "shell/iconos_panel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>

namespace qlm {

namespace {

const QColor Tinta_P(40, 40, 40), Azul_P(30, 110, 210), Rojo_P(210, 40, 30), Verde_P(40, 150, 60),
    Gris_P(150, 150, 150);

QPen trazo_pol(const QColor& c, double w = 1.4) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A polyline through `v` with its vertices marked.
void polilinea_pinta(QPainter& p, std::initializer_list<QPointF> v, const QColor& c = Tinta_P) {
    p.setPen(trazo_pol(c));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF(QList<QPointF>(v)));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (QPointF q : v) p.drawEllipse(q, 1.3, 1.3);
}

// The polyline the end, delete and undo pictures share, open at its bottom right.
void polilinea_base(QPainter& p) {
    polilinea_pinta(p, {QPointF(2, 15), QPointF(6, 5), QPointF(12, 9), QPointF(15, 3)});
}

// A filled arrowhead at `punta`, pointing along the angle `a` (radians, screen axes).
void punta_pol(QPainter& p, QPointF punta, double a, const QColor& c, double l = 4) {
    const QPointF d(std::cos(a), std::sin(a)), n(-d.y(), d.x());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({punta, punta - d * l + n * (l * 0.55), punta - d * l - n * (l * 0.55)}));
}

// A curved arrow: from `a` to `b` through the control points, its head at `b`.
void curva_flecha(QPainter& p, QPointF a, QPointF c1, QPointF c2, QPointF b, const QColor& c) {
    QPainterPath k(a);
    k.cubicTo(c1, c2, b);
    p.setPen(trazo_pol(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(k);
    punta_pol(p, b, std::atan2(b.y() - c2.y(), b.x() - c2.x()), c, 5);
}

// Two axes meeting at the bottom left.
void ejes_pol(QPainter& p) {
    Icono_Flecha(p, QPointF(3, 18), QPointF(19, 18), Gris_P);
    Icono_Flecha(p, QPointF(3, 18), QPointF(3, 1), Gris_P);
}

} // namespace

bool Icono_Polilinea_Pinta(const QString& clave, QPainter& p) {
    if (clave == u"Deshacer") {
        polilinea_pinta(p, {QPointF(2, 17), QPointF(5, 10), QPointF(10, 13)});
        QPen rayas = trazo_pol(Gris_P);
        rayas.setDashPattern({1.5, 1.5});
        p.setPen(rayas);
        p.drawLine(QPointF(10, 13), QPointF(17, 16));
        curva_flecha(p, QPointF(17, 11), QPointF(17, 2), QPointF(8, 1), QPointF(6, 6), Azul_P);
    } else if (clave == u"Propiedades") {
        p.setPen(trazo_pol(Tinta_P, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        const QColor marcas[] = {Rojo_P, Verde_P, Azul_P};
        for (int i = 0; i < 3; ++i) {
            const double y = 6 + 4.5 * i;
            p.setPen(Qt::NoPen);
            p.setBrush(marcas[i]);
            p.drawRect(QRectF(4.5, y - 1.5, 3, 3));
            p.setPen(trazo_pol(Gris_P, 1.2));
            p.drawLine(QPointF(9.5, y), QPointF(15.5, y));
        }
    } else if (clave == u"CierraPol") {
        polilinea_pinta(p, {QPointF(3, 16), QPointF(6, 4), QPointF(16, 6), QPointF(16, 16)});
        QPen rayas = trazo_pol(Rojo_P, 1.6);
        rayas.setDashPattern({1.5, 1.2});
        p.setPen(rayas);
        p.drawLine(QPointF(16, 16), QPointF(3, 16));
    } else if (clave == u"Estilo de línea") {
        const Qt::PenStyle estilos[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine};
        for (int i = 0; i < 3; ++i) {
            QPen l(Tinta_P, 2 - 0.4 * i, estilos[i], Qt::FlatCap);
            p.setPen(l);
            p.drawLine(QPointF(2, 4.5 + 5.5 * i), QPointF(18, 4.5 + 5.5 * i));
        }
    } else if (clave == u"VerAngDist") {
        // The angle between two sides, and the length of one.
        p.setPen(trazo_pol(Tinta_P));
        p.drawLine(QPointF(2, 17), QPointF(18, 17));
        p.drawLine(QPointF(2, 17), QPointF(12, 4));
        p.setPen(trazo_pol(Rojo_P, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-5, 10, 14, 14), 0, int(52.4 * 16));
        p.setPen(trazo_pol(Azul_P, 1));
        p.drawLine(QPointF(6, 17.5), QPointF(15, 5.5));
        p.drawLine(QPointF(4.5, 16.3), QPointF(7.5, 18.7));
        p.drawLine(QPointF(13.5, 4.3), QPointF(16.5, 6.7));
    } else if (clave == u"AbsXY") {
        ejes_pol(p);
        QPen rayas = trazo_pol(Azul_P, 1);
        rayas.setDashPattern({1.5, 1.5});
        p.setPen(rayas);
        p.drawLine(QPointF(13, 7), QPointF(3, 7));
        p.drawLine(QPointF(13, 7), QPointF(13, 18));
        p.setPen(Qt::NoPen);
        p.setBrush(Rojo_P);
        p.drawEllipse(QPointF(13, 7), 2.2, 2.2);
    } else if (clave == u"RelXY") {
        // From the last point by an increment across and one up.
        Icono_Flecha(p, QPointF(4, 16), QPointF(16, 16), Azul_P);
        Icono_Flecha(p, QPointF(16, 16), QPointF(16, 4), Azul_P);
        p.setPen(Qt::NoPen);
        p.setBrush(Tinta_P);
        p.drawEllipse(QPointF(4, 16), 2, 2);
        p.setBrush(Rojo_P);
        p.drawEllipse(QPointF(16, 4), 2.2, 2.2);
        Icono_Rotulo(p, QRectF(1, 1, 11, 11), QStringLiteral("@"), Tinta_P, 9);
    } else if (clave == u"AngDist") {
        // The azimuth from the north, clockwise, and the distance along it.
        Icono_Flecha(p, QPointF(5, 18), QPointF(5, 1), Gris_P);
        p.setPen(trazo_pol(Tinta_P));
        p.drawLine(QPointF(5, 18), QPointF(17, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(Rojo_P);
        p.drawEllipse(QPointF(17, 6), 2.2, 2.2);
        p.setPen(trazo_pol(Rojo_P, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-2, 11, 14, 14), 90 * 16, -45 * 16);
    } else if (clave == u"secuencia") {
        polilinea_pinta(p, {QPointF(2, 16), QPointF(7, 10), QPointF(12, 13)}, Azul_P);
        p.setPen(QPen(Azul_P, 1.2, Qt::DotLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 13), QPointF(17, 6));
        Icono_Rotulo(p, QRectF(0, 1, 8, 8), QStringLiteral("1"), Tinta_P, 8);
        Icono_Rotulo(p, QRectF(13, 0, 7, 7), QStringLiteral("n"), Tinta_P, 8);
        p.setPen(Qt::NoPen);
        p.setBrush(Azul_P);
        p.drawEllipse(QPointF(17, 6), 1.3, 1.3);
    } else if (clave == u"AnulaPuntos") {
        // The vertices without their labels.
        polilinea_pinta(p, {QPointF(2, 17), QPointF(8, 10), QPointF(18, 14)});
        Icono_Rotulo(p, QRectF(4, 0, 14, 9), QStringLiteral("P1"), Gris_P, 8);
        p.setPen(trazo_pol(Rojo_P, 1.8));
        p.drawLine(QPointF(5, 1), QPointF(17, 9));
    } else if (clave == u"terminar") {
        polilinea_base(p);
        p.setPen(trazo_pol(Verde_P, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(9, 14), QPointF(12.5, 17.5), QPointF(19, 10)}));
    } else if (clave == u"Eliminar") {
        polilinea_base(p);
        p.setPen(trazo_pol(Rojo_P, 2.4));
        p.drawLine(QPointF(10, 11), QPointF(18, 19));
        p.drawLine(QPointF(18, 11), QPointF(10, 19));
    } else if (clave == u"terminaPol") {
        // A flag at the last vertex.
        polilinea_pinta(p, {QPointF(2, 17), QPointF(6, 8), QPointF(11, 12), QPointF(13, 18)});
        p.setPen(trazo_pol(Tinta_P, 1.2));
        p.drawLine(QPointF(13, 18), QPointF(13, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(Rojo_P);
        p.drawPolygon(QPolygonF({QPointF(13, 2), QPointF(19, 4.5), QPointF(13, 7)}));
    } else if (clave == u"Repite") {
        // Round again to the last order.
        p.setPen(trazo_pol(Azul_P, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 14, 14), 60 * 16, 270 * 16);
        const double a = (60 + 270) * M_PI / 180;
        punta_pol(p, QPointF(10 + 7 * std::cos(a), 10 - 7 * std::sin(a)), std::atan2(-std::cos(a), -std::sin(a)), Azul_P, 5);
    } else if (clave == u"Inserta@") {
        Icono_Rotulo(p, QRectF(0, 0, 20, 20), QStringLiteral("@"), Azul_P, 17);
    } else if (clave == u"Inserta<") {
        Icono_Rotulo(p, QRectF(0, 0, 20, 20), QStringLiteral("<"), Azul_P, 19);
    } else {
        return false;
    }
    return true;
}

} // namespace qlm
