/*
 * Runs a paint function against a paint engine that notes boxes and draws nothing. The painter
 * passes its pen and transform to updateState and its figures to the draw calls, which all end in
 * anota; that maps the box, widens it and adds it to one region. Marcas_Region reads the region
 * after the painter has ended and cuts it to the widget.
 */
#include "shell/marcas_medida.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// Pixels added round every figure: antialiased edges and rounding to whole pixels.
constexpr int Margen_Figura = 2;

class Motor_Medida final : public QPaintEngine {
public:
    // With every feature claimed, the painter leaves transforms to this engine, so anota has to
    // map the boxes itself.
    Motor_Medida() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QRegion region;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override {
        // A pen of width 0 still draws a line one pixel wide, so it counts as 1; only Qt::NoPen
        // adds no reach.
        if (s.state() & DirtyPen) pluma_ = s.pen().style() == Qt::NoPen ? 0.0 : std::max(1.0, s.pen().widthF());
        if (s.state() & DirtyTransform) giro_ = s.transform();
    }

    void drawRects(const QRectF* r, int n) override {
        for (int i = 0; i < n; ++i) anota(r[i], true);
    }
    void drawLines(const QLineF* l, int n) override {
        // A line running up or left gives a box of negative size, hence normalized; a level one
        // gives a flat box, which gets its height from the margin in anota.
        for (int i = 0; i < n; ++i) anota(QRectF(l[i].p1(), l[i].p2()).normalized(), true);
    }
    void drawEllipse(const QRectF& r) override { anota(r.normalized(), true); }
    void drawPath(const QPainterPath& p) override { anota(p.boundingRect(), true); }
    void drawPoints(const QPointF* p, int n) override {
        for (int i = 0; i < n; ++i) anota(QRectF(p[i], p[i]), true);
    }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode) override {
        if (n > 0) anota(QPolygonF(QList<QPointF>(p, p + n)).boundingRect(), true);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { anota(r, false); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { anota(r, false); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { anota(r, false); }
    void drawTextItem(const QPointF& p, const QTextItem& t) override {
        // The text's cell from its baseline; a slanted or bold face may lean a little past it.
        const double alto = t.ascent() + t.descent();
        // With ascent 12 and descent 4 the cell is 16 high and reaches 4 pixels past the text on
        // either side.
        anota(QRectF(p.x() - alto / 4, p.y() - t.ascent(), t.width() + alto / 2, alto), false);
    }

private:
    void anota(const QRectF& r, bool con_pluma) {
        const QRectF m = giro_.mapRect(r);
        // An infinite or NaN edge makes the sum non-finite too, so one test covers all four before
        // the casts to int.
        if (!std::isfinite(m.left() + m.top() + m.right() + m.bottom())) return;
        const int extra = Margen_Figura + (con_pluma ? int(std::ceil(pluma_ / 2)) : 0);
        // Kept within reach of any widget: only what falls on it is repainted.
        const auto lim = [](double v) { return std::clamp(v, -1e6, 1e6); };
        const int x0 = int(std::floor(lim(m.left()))) - extra, y0 = int(std::floor(lim(m.top()))) - extra;
        const int x1 = int(std::ceil(lim(m.right()))) + extra, y1 = int(std::ceil(lim(m.bottom()))) + extra;
        // Both corners belong to the QRect: a point at (10, 10) with a pen of 1 has an extra of 2
        // + 1 and covers 7 to 13 each way.
        region += QRect(QPoint(x0, y0), QPoint(x1, y1));
    }
    double pluma_ = 1;
    QTransform giro_;
};

class Dispositivo_Medida final : public QPaintDevice {
public:
    explicit Dispositivo_Medida(const QWidget& w) : w_(w) {}
    ~Dispositivo_Medida() override = default;
    QPaintEngine* paintEngine() const override { return &motor_; }
    QRegion Region() const { return motor_.region; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return w_.width();
        case PdmHeight: return w_.height();
        case PdmWidthMM: return w_.widthMM();
        case PdmHeightMM: return w_.heightMM();
        case PdmNumColors: return w_.colorCount();
        case PdmDepth: return w_.depth();
        case PdmDpiX: return w_.logicalDpiX();
        case PdmDpiY: return w_.logicalDpiY();
        case PdmPhysicalDpiX: return w_.physicalDpiX();
        case PdmPhysicalDpiY: return w_.physicalDpiY();
        case PdmDevicePixelRatio: return int(w_.devicePixelRatio());
        // The answer is an int, so a ratio of 1.5 comes through only in this scaled form; the
        // plain one above gives 1.
        case PdmDevicePixelRatioScaled: return int(w_.devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }
    void initPainter(QPainter* p) const override {
        p->setPen(w_.palette().color(w_.foregroundRole()));
        p->setBrush(Qt::NoBrush);
        p->setFont(w_.font());
    }

private:
    const QWidget& w_;
    // Mutable because paintEngine() is const and yet has to hand out an engine that can be written
    // to.
    mutable Motor_Medida motor_;
};

} // namespace

QRegion Marcas_Region(const QWidget& w, const std::function<void(QPainter&)>& pinta) {
    if (!pinta) return {};
    Dispositivo_Medida d(w);
    {
        QPainter p(&d);
        pinta(p);
    }
    return d.Region() & QRect(0, 0, w.width(), w.height());
}

} // namespace qlm
