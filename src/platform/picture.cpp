/*
 * Draws lines, boxes, text, polygons and image blocks into a QImage through one QPainter that
 * stays open between calls. A drawing call gets the painter from Pintor, which opens it when
 * needed, clips it to the block being written and sets it up from the public drawing state.
 * Reading, clearing or resizing the image ends that painter first through Termina. In Modo_Xor
 * several figures go to the list sup_ instead of the pixels, and Imagen_Compuesta XORs that list
 * over a copy. Counters and callbacks let others notice a written image or a replaced painter.
 */
#include "platform/picture.h"

#include "platform/fuentes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qlm {

namespace {
// The metrics of a font as a painter draws it: what the font leaves unset (a font may be made
// before the application) comes from the application's font, as the painter gives it.
QFontMetricsF metricas(const QFont& f) { return QFontMetricsF(f.resolve(QGuiApplication::font())); }

// A picture's own font until someone sets one: the default text family at 12 pixels, whatever
// the desktop's font.
QFont fuente_inicial() {
    QFont f = Fuente_Qt(QString());
    f.setPixelSize(12);
    return f;
}
} // namespace

// Red is the lowest byte, so these values are not QRgb values: 3159088 splits into red 48, green
// 52 and blue 48. Bits above the 24th are dropped.
QColor Color_De_RGB(int32_t rgb) { return QColor(rgb & 255, (rgb >> 8) & 255, (rgb >> 16) & 255); }
int32_t RGB_De_Color(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// The pen is built afresh and therefore solid: any dash style Pintor took from DrawStyle is lost
// until the next call to Pintor puts it back.
void Pluma_Pon(QPainter& p, int32_t color, int ancho) {
    QPen pen(Color_De_RGB(color));
    pen.setWidth(std::max(ancho, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
}

// The sign is ignored, so -2 is winding as well; any other value falls back to odd-even.
Qt::FillRule Modo_Relleno(int modo) { return std::abs(modo) == 2 ? Qt::WindingFill : Qt::OddEvenFill; }

Qt::BrushStyle Estilo_Trama(int estilo) {
    switch (estilo) {
    case 0: return Qt::HorPattern;
    case 1: return Qt::VerPattern;
    case 2: return Qt::FDiagPattern;
    case 3: return Qt::BDiagPattern;
    case 4: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

// Values outside 1 to 5 give a solid line.
static Qt::PenStyle estilo_pluma(int s) {
    switch (s) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The image stays null until Redimensiona or the first call to Pintor makes one.
Picture::Picture() : Font(fuente_inicial()) {}
Picture::Picture(int ancho, int alto) : Font(fuente_inicial()) { Redimensiona(ancho, alto); }
// The painter has to end while the image it draws on still exists.
Picture::~Picture() { Termina(); }

// Reading through o.Imagen() closes the source's painter, so its pending drawing is in the copied
// pixels. The painter, the write block, the counters and the callbacks are left out: the copy
// starts with its own.
Picture::Picture(const Picture& o)
    : BackColor(o.BackColor), ForeColor(o.ForeColor), DrawWidth(o.DrawWidth), DrawStyle(o.DrawStyle),
      DrawMode(o.DrawMode), FillStyle(o.FillStyle), FillColor(o.FillColor), CurrentX(o.CurrentX),
      CurrentY(o.CurrentY), Font(o.Font), img_(o.Imagen()), sup_(o.sup_) {}

Picture& Picture::operator=(const Picture& o) {
    if (this == &o) return *this;
    // The painter is open on the image about to be replaced, so it ends first.
    Termina();
    BackColor = o.BackColor;
    ForeColor = o.ForeColor;
    DrawWidth = o.DrawWidth;
    DrawStyle = o.DrawStyle;
    DrawMode = o.DrawMode;
    FillStyle = o.FillStyle;
    FillColor = o.FillColor;
    CurrentX = o.CurrentX;
    CurrentY = o.CurrentY;
    Font = o.Font;
    img_ = o.Imagen();
    sup_ = o.sup_;
    // The whole image is new even while a write block is set, hence the count and the full notice
    // instead of escribe_, which could report only the block.
    ++escrituras_;
    cambia_todo_();
    return *this;
}

// It is const so that readers can call it, which is why the painter and the counter are mutable.
// References obtained from Pintor dangle afterwards; serie_ moves only if a painter was really
// open.
void Picture::Termina() const {
    if (pintor_) {
        pintor_->end();
        pintor_.reset();
        ++serie_;
    }
}

Picture::Zona_Escritura::Zona_Escritura(Picture& pic, const QRect& zona) : pic_(pic), previa_(pic.zona_) {
    // The painter opened before drew anywhere: the next one is clipped.
    pic_.Termina();
    // An invalid rectangle leaves the enclosing block in force. A valid one replaces it until the
    // destructor puts previa_ back, so nested blocks must end in reverse order.
    if (zona.isValid()) pic_.zona_ = zona;
}

Picture::Zona_Escritura::~Zona_Escritura() {
    // Ending the painter here makes the next one open with the restored clip.
    pic_.Termina();
    pic_.zona_ = previa_;
}

QImage& Picture::Imagen() {
    Termina();
    escribe_();
    return img_;
}

QImage& Picture::Imagen_Zona(const QRect& zona) {
    Termina();
    // The count is raised here and not through escribe_, which would announce zona_ instead of the
    // block passed in.
    ++escrituras_;
    if (Al_Cambiar_Zona) Al_Cambiar_Zona(zona);
    else cambia_();
    return img_;
}

const QImage& Picture::Imagen() const {
    Termina();
    return img_;
}

void Picture::Redimensiona(int ancho, int alto) {
    ancho = std::max(ancho, 1);
    alto = std::max(alto, 1);
    // With the size unchanged the painter stays open and nothing is counted as written.
    if (img_.width() == ancho && img_.height() == alto) return;
    Termina();
    QImage nueva(ancho, alto, QImage::Format_RGB32);
    nueva.fill(Color_De_RGB(BackColor));
    // The old pixels keep their place at the top left: growing from 100 to 150 wide leaves 50
    // columns in the back colour. The local painter ends with this block, before the new image is
    // moved.
    if (!img_.isNull()) {
        QPainter p(&nueva);
        p.drawImage(0, 0, img_);
    }
    img_ = std::move(nueva);
    ++escrituras_;
    cambia_todo_();
}

void Picture::Cls() {
    // Overlays can exist without an image, so their removal is announced before the early return
    // below.
    if (!sup_.empty()) cambia_todo_();
    sup_.clear();
    CurrentX = CurrentY = 0;
    if (img_.isNull()) return;
    Termina();
    img_.fill(Color_De_RGB(BackColor));
    ++escrituras_;
    cambia_todo_();
}

// Builds everything anew for a painter from elsewhere and sets no clip. It must give the same
// result as pon_estado_, so a change in one belongs in the other too.
void Picture::Prepara(QPainter& p, int32_t color) const {
    QPen pen(Color_De_RGB(color >= 0 ? color : ForeColor));
    pen.setWidth(std::max(DrawWidth, 1));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setStyle(estilo_pluma(DrawStyle));
    p.setPen(pen);
    p.setBrush(FillStyle == 0 ? QBrush(Color_De_RGB(FillColor)) : QBrush(Qt::NoBrush));
    p.setCompositionMode(DrawMode == Modo_Xor ? QPainter::RasterOp_SourceXorDestination
                                               : QPainter::CompositionMode_SourceOver);
    p.setFont(Font);
}

QPainter& Picture::Pintor(int32_t color) {
    if (!pintor_) {
        // A painter cannot open on a null image.
        if (img_.isNull()) Redimensiona(1, 1);
        pintor_ = std::make_unique<QPainter>(&img_);
        if (zona_.isValid()) pintor_->setClipRect(zona_);
        ++serie_;
        // Counted and announced once per opening, however many figures follow. The callback runs
        // with the painter already open and in use below, so it must not close it, for instance by
        // calling Imagen.
        escribe_();
        // The new painter starts with Qt's defaults, so what was remembered about the last one no
        // longer holds.
        puesto_ = {};
    }
    pon_estado_(*pintor_, color);
    return *pintor_;
}

// What Prepara sets, on the kept painter, without building a pen, a brush or a font again while the
// state asked for is the one last set: a long run of marks or segments would spend most of its
// time there. Whatever a caller changed on the painter since is set again (the painter's own pen,
// brush and font are compared with those set here).
void Picture::pon_estado_(QPainter& p, int32_t color) {
    const int32_t c = color >= 0 ? color : ForeColor;
    const int ancho = std::max(DrawWidth, 1);
    auto& e = puesto_;
    if (!e.pluma_hecha || e.color != c || e.ancho != ancho || e.estilo != DrawStyle) {
        QPen pen(Color_De_RGB(c));
        pen.setWidth(ancho);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setStyle(estilo_pluma(DrawStyle));
        e.pluma = pen;
        e.color = c, e.ancho = ancho, e.estilo = DrawStyle, e.pluma_hecha = true;
    }
    p.setPen(e.pluma);
    const bool solido = FillStyle == 0;
    // The fill colour matters only for a solid fill; with no fill, a changed FillColor does not
    // rebuild the brush.
    if (!e.brocha_hecha || e.solido != solido || (solido && e.relleno != FillColor)) {
        e.brocha = solido ? QBrush(Color_De_RGB(FillColor)) : QBrush(Qt::NoBrush);
        e.solido = solido, e.relleno = FillColor, e.brocha_hecha = true;
    }
    p.setBrush(e.brocha);
    p.setCompositionMode(DrawMode == Modo_Xor ? QPainter::RasterOp_SourceXorDestination
                                               : QPainter::CompositionMode_SourceOver);
    // The painter may hand back a font that differs from the one it was given, so its own version
    // is remembered and compared. That is how a font left behind by Texto is noticed.
    if (!e.fuente_hecha || !(Font == e.fuente) || !(p.font() == e.fuente_pintor)) {
        p.setFont(Font);
        e.fuente = Font, e.fuente_pintor = p.font(), e.fuente_hecha = true;
    }
}

void Picture::xor_(Superpuesto s) {
    // Widths 0 and 1 draw alike, so they are stored alike and can cancel each other.
    s.ancho = std::max(s.ancho, 1);
    Superpuesto_Alterna(s);
}

void Picture::Superpuesto_Alterna(const Superpuesto& s) {
    cambia_todo_();
    // Equality covers colour, width and style too: the same line in another colour is added, not
    // removed. Toggling A, B and A again leaves only B.
    auto it = std::find(sup_.begin(), sup_.end(), s);
    if (it != sup_.end())
        sup_.erase(it);
    else
        sup_.push_back(s);
}

// The colour is settled before the overlay is stored, so repeating a line after ForeColor has
// changed does not cancel the first one.
void Picture::Line(double x1, double y1, double x2, double y2, int32_t color) {
    const int32_t c = color >= 0 ? color : ForeColor;
    if (DrawMode == Modo_Xor) {
        xor_({Superpuesto::Linea, {{x1, y1}, {x2, y2}}, 0, c, DrawWidth, DrawStyle, {}, {}, 0});
    } else {
        Pintor(c).drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Picture::Caja(double x1, double y1, double x2, double y2, int32_t color, bool relleno) {
    const int32_t c = color >= 0 ? color : ForeColor;
    if (DrawMode == Modo_Xor) {
        xor_({Superpuesto::Caja, {{x1, y1}, {x2, y2}}, relleno ? 1.0 : 0.0, c, DrawWidth, DrawStyle, {}, {}, 0});
    } else {
        QPainter& p = Pintor(c);
        // Replaces the brush Pintor set from FillStyle; without `relleno` that brush still decides
        // whether the box is filled.
        if (relleno) p.setBrush(Color_De_RGB(c));
        p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }
    CurrentX = x2;
    CurrentY = y2;
}

void Picture::PSet(double x, double y, int32_t color) {
    const int32_t c = color >= 0 ? color : ForeColor;
    if (DrawMode == Modo_Xor)
        xor_({Superpuesto::Punto, {{x, y}}, 0, c, DrawWidth, 0, {}, {}, 0});
    else
        Pintor(c).drawPoint(QPointF(x, y));
    CurrentX = x;
    CurrentY = y;
}

// A rejected circle also leaves CurrentX and CurrentY where they were.
void Picture::Circle(double x, double y, double radio, int32_t color) {
    const int32_t c = color >= 0 ? color : ForeColor;
    // A circle about a centre that is no number draws nothing (Qt would warn on each one).
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radio)) return;
    if (DrawMode == Modo_Xor)
        xor_({Superpuesto::Circulo, {{x, y}}, radio, c, DrawWidth, DrawStyle, {}, {}, 0});
    else
        Pintor(c).drawEllipse(QPointF(x, y), radio, radio);
    CurrentX = x;
    CurrentY = y;
}

void Picture::Print(const QString& texto) {
    const QFontMetricsF fm = metricas(Font);
    if (DrawMode == Modo_Xor) {
        xor_({Superpuesto::Texto, {{CurrentX, CurrentY}}, 0, ForeColor, 1, 0, texto, Font.family(),
              Font.pixelSize() > 0 ? double(Font.pixelSize()) : Font.pointSizeF()});
    } else {
        // drawText places the baseline, so the ascent is added to make CurrentY the top of the
        // cell.
        Pintor().drawText(QPointF(CurrentX, CurrentY + fm.ascent()), texto);
    }
    CurrentY += fm.height();
}

double Picture::TextWidth(const QString& texto) const { return metricas(Font).horizontalAdvance(texto); }
// The text plays no part: the height is that of one line, even for an empty string.
double Picture::TextHeight(const QString&) const { return metricas(Font).height(); }

int32_t Picture::Point(int x, int y) {
    const QImage& im = Imagen();
    // No colour can be mistaken for -1, since RGB fills only the low 24 bits and is never
    // negative.
    if (x < 0 || y < 0 || x >= im.width() || y >= im.height()) return -1;
    return RGB_De_Color(QColor(im.pixel(x, y)));
}

void Picture::Polilinea(const QPointF* p, int n, int32_t color, int ancho) {
    if (n < 2 || !p) return;
    const int32_t c = color >= 0 ? color : ForeColor;
    if (DrawMode == Modo_Xor) {
        // The points are copied, so the caller's array need not outlive the call.
        xor_({Superpuesto::Polilinea, std::vector<QPointF>(p, p + n), 0, c, ancho, 0, {}, {}, 0});
        return;
    }
    QPainter& pt = Pintor(c);
    Pluma_Pon(pt, c, ancho);
    pt.drawPolyline(p, n);
}

void Picture::Poligono_Relleno(const QPointF* p, int n, int32_t color, int modo) {
    if (n < 3 || !p) return;
    if (DrawMode == Modo_Xor) {
        // A filled overlay: the polyline's radius field marks the fill, as on a box.
        xor_({Superpuesto::Polilinea, std::vector<QPointF>(p, p + n), 1.0, color, 1, 0, {}, {}, 0});
        return;
    }
    QPainter& pt = Pintor();
    // Without this the pen would widen the polygon beyond its edges.
    pt.setPen(Qt::NoPen);
    pt.setBrush(Color_De_RGB(color));
    pt.drawPolygon(p, n, Modo_Relleno(modo));
}

void Picture::Poligono_Trama(const QPointF* p, int n, int32_t color, int modo, int estilo) {
    if (n < 3 || !p) return;
    QPainter& pt = Pintor();
    pt.setPen(Qt::NoPen);
    // Leaves the image visible between the hatch lines.
    pt.setBackgroundMode(Qt::TransparentMode);
    pt.setBrush(QBrush(Color_De_RGB(color), Estilo_Trama(estilo)));
    pt.drawPolygon(p, n, Modo_Relleno(modo));
}

void Picture::Elipse(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    const int32_t c = color >= 0 ? color : ForeColor;
    QPainter& pt = Pintor(c);
    // Only the pen is replaced; the brush from Pintor stays, so FillStyle still applies.
    Pluma_Pon(pt, c, ancho);
    pt.drawEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void Picture::Arco(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   int32_t color, int ancho) {
    const int32_t c = color >= 0 ? color : ForeColor;
    const QRectF caja = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    if (DrawMode == Modo_Xor) {
        // The XOR overlay keeps the arc as a polyline of short chords.
        QPainterPath camino;
        Arco_Camino(camino, caja, x3, y3, x4, y4);
        const QPolygonF q = camino.toFillPolygon();
        std::vector<QPointF> v(q.begin(), q.end());
        // toFillPolygon closes an open arc by repeating its first point. Kept, that point would
        // draw a chord across the ends.
        if (v.size() > 1 && v.front() == v.back()) v.pop_back();
        xor_({Superpuesto::Polilinea, v, 0, c, ancho, DrawStyle, {}, {}, 0});
        return;
    }
    QPainter& pt = Pintor(c);
    Pluma_Pon(pt, c, ancho);
    Arco_Dibuja_En(pt, caja, x3, y3, x4, y4);
}

// The y differences are taken upwards because pixel rows grow downwards, which gives Qt's
// counter-clockwise angles: a ray to the right is 0, one straight up is 90.
void Arco_Camino(QPainterPath& camino, const QRectF& caja, double x3, double y3, double x4, double y4) {
    const QPointF m = caja.center();
    const double a1 = std::atan2(m.y() - y3, x3 - m.x()) * 180.0 / std::numbers::pi;
    const double a2 = std::atan2(m.y() - y4, x4 - m.x()) * 180.0 / std::numbers::pi;
    // An arc whose circle or ends are not numbers (a curve beyond the numbers' range) has no
    // path: Qt would warn on every such arc, and a long axis draws thousands of them.
    if (!std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(caja.width()) || !std::isfinite(caja.height()) ||
        !std::isfinite(m.x()) || !std::isfinite(m.y()))
        return;
    // The sweep is brought above zero: from 90 to -90 gives -180, then 180, passing through the
    // left side. Equal rays give 0 and so 360, the whole ellipse.
    double barrido = a2 - a1;
    while (barrido <= 0) barrido += 360.0;
    // Starts a new subpath, so no line joins the arc to what the path already holds.
    camino.arcMoveTo(caja, a1);
    camino.arcTo(caja, a1, barrido);
}

void Arco_Dibuja_En(QPainter& p, const QRectF& caja, double x3, double y3, double x4, double y4) {
    QPainterPath camino;
    Arco_Camino(camino, caja, x3, y3, x4, y4);
    // drawPath would otherwise fill the area between the arc and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(camino);
}

void Picture::Texto(double x, double y, const QString& texto, const QFont& fuente, int32_t color, int escape) {
    QPainter& pt = Pintor(color >= 0 ? color : ForeColor);
    pt.setFont(fuente);
    pt.setBackgroundMode(Qt::TransparentMode);
    const QFontMetricsF fm = metricas(fuente);
    if (escape == 0) {
        pt.drawText(QPointF(x, y + fm.ascent()), texto);
        return;
    }
    // The turn must not outlast this text, since the painter is kept for later calls.
    pt.save();
    pt.translate(x, y);
    // Qt turns clockwise for positive angles, hence the sign: 900 becomes -90, a quarter turn
    // anticlockwise.
    pt.rotate(-escape / 10.0);
    pt.drawText(QPointF(0, fm.ascent()), texto);
    pt.restore();
}

QSizeF Picture::Texto_Extension(const QString& texto, const QFont& fuente) {
    const QFontMetricsF fm = metricas(fuente);
    return {fm.horizontalAdvance(texto), fm.height()};
}

void Picture::BitBlt(int x, int y, int w, int h, const QImage& origen, int sx, int sy) {
    QPainter& pt = Pintor();
    // Overrides the mode Pintor took from DrawMode, so the block replaces the pixels even in
    // Modo_Xor. The next call to Pintor sets the mode again.
    pt.setCompositionMode(QPainter::CompositionMode_Source);
    pt.drawImage(QPoint(x, y), origen, QRect(sx, sy, w, h));
}

void Picture::StretchBlt(double x, double y, double w, double h, const QImage& origen, double sx, double sy,
                         double sw, double sh) {
    QPainter& pt = Pintor();
    pt.drawImage(QRectF(x, y, w, h), origen, QRectF(sx, sy, sw, sh));
}

// The composition mode is left to the caller, which must set XOR if it wants it. `puntos` must
// hold at least the points its type needs, as they are indexed unchecked.
void Superpuesto_Dibuja(QPainter& p, const Superpuesto& s) {
    QPen pen(Color_De_RGB(s.color));
    pen.setWidth(std::max(s.ancho, 1));
    pen.setStyle(estilo_pluma(s.estilo));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (s.tipo) {
    case Superpuesto::Linea: p.drawLine(s.puntos[0], s.puntos[1]); break;
    case Superpuesto::Caja:
        if (s.radio != 0) p.setBrush(Color_De_RGB(s.color));
        p.drawRect(QRectF(s.puntos[0], s.puntos[1]).normalized());
        break;
    case Superpuesto::Circulo: p.drawEllipse(s.puntos[0], s.radio, s.radio); break;
    case Superpuesto::Punto: p.drawPoint(s.puntos[0]); break;
    case Superpuesto::Polilinea:
        if (s.radio != 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(Color_De_RGB(s.color));
            p.drawPolygon(s.puntos.data(), int(s.puntos.size()));
        } else {
            p.drawPolyline(s.puntos.data(), int(s.puntos.size()));
        }
        break;
    case Superpuesto::Texto: {
        QFont f = Fuente_Qt(s.fuente);
        // Heights are rounded, 12.6 to 13, and kept at 1 or more because Qt refuses a pixel size
        // of 0.
        if (s.altura > 0) f.setPixelSize(std::max(1, int(std::lround(s.altura))));
        p.setFont(f);
        p.drawText(QPointF(s.puntos[0].x(), s.puntos[0].y() + QFontMetricsF(f).ascent()), s.texto);
        break;
    }
    }
}

QImage Picture::Imagen_Compuesta() const {
    // The deep copy keeps the overlays out of the stored image.
    QImage r = Imagen().copy();
    if (sup_.empty() || r.isNull()) return r;
    QPainter p(&r);
    // White over the default back colour (48, 52, 48) shows as (207, 203, 207); where two overlays
    // of one colour cross, the image shows through again.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const auto& s : sup_) Superpuesto_Dibuja(p, s);
    return r;
}

} // namespace qlm
