// The drawings of the photo bar's buttons: the photo turned, stretched across or down and moved,
// in steps (one or two arrows, back or forth) and by points, on a 20-pixel square.
#include "shell/iconos_panel.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace qlm {

namespace {

const QColor Tinta_F(40, 40, 40), Cielo(150, 200, 240), Prado(40, 160, 60), Rojo_F(210, 40, 30),
    Azul_F(30, 110, 210);

// A small photo: sky, a hill and its frame, within `r`.
void foto_en(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Tinta_F, 1));
    p.setBrush(Cielo);
    p.drawRect(r);
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(Prado);
    p.drawPolygon(QPolygonF({QPointF(x, y + h), QPointF(x + w * 0.35, y + h * 0.45), QPointF(x + w * 0.6, y + h * 0.75),
                             QPointF(x + w * 0.8, y + h * 0.55), QPointF(x + w, y + h)}));
}

// Three picked points, red crosses.
void tres_puntos(QPainter& p) {
    p.setPen(QPen(Rojo_F, 1.4));
    for (QPointF c : {QPointF(4, 16), QPointF(16, 16), QPointF(16, 4)}) {
        p.drawLine(c - QPointF(2.5, 0), c + QPointF(2.5, 0));
        p.drawLine(c - QPointF(0, 2.5), c + QPointF(0, 2.5));
    }
}

// One or two arrowheads along a direction (1 forth, -1 back) on the axis: across or down.
void pasos(QPainter& p, bool vertical, int sentido, int cuantos) {
    p.setPen(Qt::NoPen);
    p.setBrush(Azul_F);
    for (int k = 0; k < cuantos; ++k) {
        const double c = 10 + (cuantos == 2 ? (k == 0 ? -3.5 : 3.5) * sentido : 0);
        QPolygonF t({QPointF(c + 3.5 * sentido, 10), QPointF(c - 3.5 * sentido, 5), QPointF(c - 3.5 * sentido, 15)});
        if (vertical) t = QTransform(0, 1, 1, 0, 0, 0).map(t);
        p.drawPolygon(t);
    }
}

// A turn: an arc with its head, clockwise or back.
void giro(QPainter& p, int sentido, int cuantos) {
    p.setPen(QPen(Azul_F, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const int barrido = cuantos == 2 ? 270 : 160;
    p.drawArc(QRectF(4, 4, 12, 12), 90 * 16, -sentido * barrido * 16);
    const double a = (90 - sentido * barrido) * M_PI / 180;
    const QPointF fin(10 + 6 * std::cos(a), 10 - 6 * std::sin(a));
    const QPointF tangente(sentido * std::sin(a), sentido * std::cos(a));
    const QPointF normal(-tangente.y(), tangente.x());
    p.setPen(Qt::NoPen);
    p.setBrush(Azul_F);
    p.drawPolygon(QPolygonF({fin + 3.5 * tangente, fin - 2 * tangente + 3 * normal, fin - 2 * tangente - 3 * normal}));
}

// The photo with a double-headed stretch across or down.
void estira(QPainter& p, bool vertical) {
    foto_en(p, vertical ? QRectF(6, 2, 8, 16) : QRectF(2, 6, 16, 8));
    p.setPen(QPen(Rojo_F, 1.4));
    if (vertical) p.drawLine(QPointF(17, 3), QPointF(17, 17));
    else p.drawLine(QPointF(3, 17), QPointF(17, 17));
}

} // namespace

bool Icono_Foto_Pinta(const QString& codigo, QPainter& p) {
    bool ok = false;
    const int n = codigo.toInt(&ok);
    if (!ok) return false;
    switch (n) {
    case 1010: // turn by three points
        foto_en(p, QRectF(3, 3, 14, 14));
        p.save();
        p.translate(10, 10);
        p.rotate(-20);
        p.translate(-10, -10);
        p.setPen(QPen(Tinta_F, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 14, 14));
        p.restore();
        tres_puntos(p);
        return true;
    case 1011: giro(p, -1, 2); return true;
    case 1012: giro(p, -1, 1); return true;
    case 1013: giro(p, 1, 1); return true;
    case 1014: giro(p, 1, 2); return true;
    case 1019: // scale across by three points
        estira(p, false);
        tres_puntos(p);
        return true;
    case 1024: // scale down by three points
        estira(p, true);
        tres_puntos(p);
        return true;
    case 1015: case 1016: case 1017: case 1018: { // scale across, in steps
        const int k = n - 1015;
        estira(p, false);
        p.save();
        p.translate(0, -5);
        pasos(p, false, k < 2 ? -1 : 1, k == 0 || k == 3 ? 2 : 1);
        p.restore();
        return true;
    }
    case 1020: case 1021: case 1022: case 1023: { // scale down, in steps
        const int k = n - 1020;
        estira(p, true);
        p.save();
        p.translate(-5, 0);
        pasos(p, true, k < 2 ? -1 : 1, k == 0 || k == 3 ? 2 : 1);
        p.restore();
        return true;
    }
    case 1025: case 1026: case 1027: case 1028: { // move, in steps (across or down by their frame)
        const int k = n - 1025;
        pasos(p, false, k < 2 ? -1 : 1, k == 0 || k == 3 ? 2 : 1);
        return true;
    }
    case 1007: // move by two points
        foto_en(p, QRectF(6, 2, 12, 10));
        Icono_Flecha(p, QPointF(3, 17), QPointF(12, 8), Rojo_F);
        return true;
    case 1003: // drop the georeference: the photo centred in the view
        p.setPen(QPen(Tinta_F, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, 17, 17));
        foto_en(p, QRectF(5, 6, 10, 8));
        return true;
    case 6024: // turn and scale by six points
        foto_en(p, QRectF(3, 3, 14, 14));
        tres_puntos(p);
        p.save();
        p.translate(20, 20);
        p.rotate(180);
        tres_puntos(p);
        p.restore();
        return true;
    case 6025: // remove the photo
        foto_en(p, QRectF(2, 4, 14, 11));
        p.setPen(QPen(Rojo_F, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(18, 18));
        p.drawLine(QPointF(18, 11), QPointF(11, 18));
        return true;
    case 6027: // photo hidden
        p.setOpacity(0.35);
        foto_en(p, QRectF(2, 4, 16, 12));
        p.setOpacity(1);
        p.setPen(QPen(Tinta_F, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 17), QPointF(17, 3));
        return true;
    case 9123: // more icons: the bar grows downward
        p.setPen(QPen(Tinta_F, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 2, 14, 6));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(3, 9, 14, 6));
        pasos(p, true, 1, 1);
        return true;
    default: return false;
    }
}

} // namespace qlm
