#include "kernels/membrete.h"

#include "platform/fuentes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace qlm {

namespace {

const QColor Azul_Membrete(20, 50, 110);

// A station mark: a triangle over a cross, the survey point the program starts from.
void marca(QPainter& p, QPointF c, double r) {
    QPainterPath t;
    t.moveTo(c.x(), c.y() - r);
    t.lineTo(c.x() + r * 0.87, c.y() + r * 0.5);
    t.lineTo(c.x() - r * 0.87, c.y() + r * 0.5);
    t.closeSubpath();
    p.setPen(QPen(Azul_Membrete, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    p.drawLine(QPointF(c.x() - r * 0.35, c.y()), QPointF(c.x() + r * 0.35, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - r * 0.35), QPointF(c.x(), c.y() + r * 0.35));
}

// A text in its box at the largest pixel size up to `px` at which it fits the width.
void texto_ajustado(QPainter& p, QFont f, int px, const QRectF& caja, const QString& texto) {
    for (; px > 6; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(texto) <= caja.width()) break;
    }
    f.setPixelSize(px);
    p.setFont(f);
    p.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter, texto);
}

QImage lienzo(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// The frame of a letterhead round its picture and the station mark.
void marco(QPainter& p, const QImage& m, QPointF c, double r) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Azul_Membrete, 2));
    p.drawRect(QRectF(1, 1, m.width() - 2, m.height() - 2));
    marca(p, c, r);
}

} // namespace

const QImage& Membrete_Horizontal() {
    static const QImage img = [] {
        QImage m = lienzo(217, 75);
        QPainter p(&m);
        marco(p, m, QPointF(36, 38), 24);
        // Each line at the size that fits the box with the font at hand.
        QFont f = Fuente_Qt(QStringLiteral("Arial"));
        f.setBold(true);
        texto_ajustado(p, f, 30, QRectF(68, 8, 143, 38), QStringLiteral("Quiloma"));
        f.setBold(false);
        texto_ajustado(p, f, 12, QRectF(68, 46, 143, 20), QStringLiteral("Topografía y obra civil"));
        return m;
    }();
    return img;
}

const QImage& Membrete_Vertical() {
    static const QImage img = [] {
        QImage m = lienzo(69, 215);
        QPainter p(&m);
        marco(p, m, QPointF(34, 36), 22);
        QFont f = Fuente_Qt(QStringLiteral("Arial"));
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        p.translate(46, 200);
        p.rotate(-90);
        p.drawText(QPointF(0, 0), QStringLiteral("Quiloma"));
        return m;
    }();
    return img;
}

} // namespace qlm
