#include "platform/picture.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qlm {

QColor Color_De_RGB(int32_t rgb) { return QColor(rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255); }
int32_t RGB_De_Color(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

Picture::Picture(int ancho, int alto) { Redimensiona(ancho, alto); }

void Picture::Redimensiona(int ancho, int alto) {
    ancho = std::max(ancho, 1);
    alto = std::max(alto, 1);
    if (img_.width() == ancho && img_.height() == alto) return;
    QImage nueva(ancho, alto, QImage::Format_RGB32);
    nueva.fill(Color_De_RGB(BackColor));
    if (!img_.isNull()) {
        QPainter p(&nueva);
        p.drawImage(0, 0, img_);
    }
    img_ = std::move(nueva);
}

void Picture::Cls() {
    if (img_.isNull()) return;
    img_.fill(Color_De_RGB(BackColor));
    CurrentX = CurrentY = 0;
}

void Picture::Prepara(QPainter& p, int32_t color) const {
    QPen pen(Color_De_RGB(color >= 0 ? color : ForeColor));
    pen.setWidth(std::max(DrawWidth, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (DrawStyle) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    case 5: pen.setStyle(Qt::NoPen); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    p.setPen(pen);
    p.setBrush(FillStyle == 0 ? QBrush(Color_De_RGB(FillColor)) : QBrush(Qt::NoBrush));
    if (DrawMode == Modo_Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setFont(Font);
}

void Picture::Line(double x1, double y1, double x2, double y2, int32_t color) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Prepara(p, color);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
}

void Picture::Caja(double x1, double y1, double x2, double y2, int32_t color, bool relleno) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Prepara(p, color);
    if (relleno) p.setBrush(Color_De_RGB(color >= 0 ? color : ForeColor));
    p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    CurrentX = x2;
    CurrentY = y2;
}

void Picture::PSet(double x, double y, int32_t color) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Prepara(p, color);
    p.drawPoint(QPointF(x, y));
    CurrentX = x;
    CurrentY = y;
}

void Picture::Circle(double x, double y, double radio, int32_t color) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Prepara(p, color);
    p.drawEllipse(QPointF(x, y), radio, radio);
    CurrentX = x;
    CurrentY = y;
}

void Picture::Print(const QString& texto) {
    if (img_.isNull()) return;
    QPainter p(&img_);
    Prepara(p);
    QFontMetricsF fm(Font);
    p.drawText(QPointF(CurrentX, CurrentY + fm.ascent()), texto);
    CurrentY += fm.height();
}

double Picture::TextWidth(const QString& texto) const { return QFontMetricsF(Font).horizontalAdvance(texto); }
double Picture::TextHeight(const QString&) const { return QFontMetricsF(Font).height(); }

} // namespace qlm
