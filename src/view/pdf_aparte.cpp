#include "view/pdf_aparte.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPixmap>
#include <QTransform>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace qlm {

namespace {

// One recorded call, painted again on the writing thread.
using Orden = std::function<void(QPainter&, QPdfWriter&)>;

// Calls handed over at a time, and points gathered into one figure at most.
constexpr size_t Ordenes_Parte = 512;
constexpr size_t Puntos_Figura = 65536;

// A font of its own for the writing thread: a copy that shares nothing with the window's fonts
// (their cached engines belong to the window's thread). The lines under, over and through the
// text are left out: the painter draws them as figures of their own, recorded apart.
QFont fuente_propia(const QFont& f) {
    QFont c;
    c.fromString(f.toString());
    if (!f.families().isEmpty()) c.setFamilies(f.families());
    c.setHintingPreference(f.hintingPreference());
    c.setKerning(f.kerning());
    c.setUnderline(false);
    c.setOverline(false);
    c.setStrikeOut(false);
    return c;
}

// A figure of its own (a painter path caches its bounds in the data it shares).
QPainterPath camino_propio(const QPainterPath& p) {
    QPainterPath c(p);
    if (c.elementCount() > 0) {
        const QPainterPath::Element e = c.elementAt(0);
        c.setElementPositionAt(0, e.x, e.y);
    }
    return c;
}

// Points drawn one after another in the same state. In an opaque pen they make one figure, in
// rows (the order of dots of one colour does not show; in rows the page's stream is deflated in
// less time); otherwise each is drawn on its own, as it came.
void puntos_pinta(QPainter& q, std::vector<QPointF>& v) {
    const QPen& p = q.pen();
    const bool opaca = p.brush().style() == Qt::SolidPattern && p.brush().isOpaque() && q.opacity() == 1.0 &&
                       q.compositionMode() == QPainter::CompositionMode_SourceOver;
    if (!opaca) {
        for (const QPointF& a : v) q.drawPoint(a);
        return;
    }
    std::sort(v.begin(), v.end(), [](const QPointF& a, const QPointF& b) {
        return a.y() < b.y() || (a.y() == b.y() && a.x() < b.x());
    });
    q.drawPoints(v.data(), int(v.size()));
}

} // namespace

struct Pdf_Aparte::Datos {
    class Motor;
    class Lienzo;

    QString ruta, creador, titulo;
    int resolucion = 0;
    QPageLayout hoja_inicial;

    // The window's thread: a writer never begun that measures the page as the real one does.
    QBuffer nada;
    std::unique_ptr<QPdfWriter> medida;
    std::unique_ptr<Lienzo> lienzo;

    // The parts handed over, and the writing thread's state.
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::vector<Orden>> cola;
    bool fin = false, abandona = false;
    std::atomic<int64_t> hechas{0};
    int64_t entregadas = 0;
    std::promise<bool> empezado;
    std::promise<bool> terminado;
    std::future<bool> terminado_f;
    bool abierto = false, terminado_ = false, cerrado = false;
    std::thread hilo;

    void entrega(std::vector<Orden>&& parte) {
        if (parte.empty()) return;
        entregadas += int64_t(parte.size());
        {
            std::lock_guard l(m);
            cola.push_back(std::move(parte));
        }
        cv.notify_one();
    }

    void escribe();
    void para(bool abandonar);
    // The whole sheet of the page being painted, in the device's pixels, with a hair's allowance:
    // a figure that just touches the sheet's edge is written.
    QRectF pagina;
    void pagina_mide() {
        const QPageLayout h = medida->pageLayout();
        pagina = QRectF(h.fullRectPixels(resolucion).translated(-h.paintRectPixels(resolucion).topLeft())).adjusted(-1, -1, 1, 1);
    }
};

// Records the calls of the painter on the device.
class Pdf_Aparte::Datos::Motor final : public QPaintEngine {
public:
    Motor(Datos& d, QPaintEngine::PaintEngineFeatures rasgos) : QPaintEngine(rasgos), d_(d) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override {
        Entrega();
        return true;
    }
    Type type() const override { return QPaintEngine::User; }

    // Hands over what was recorded so far.
    void Entrega() {
        puntos_cierra();
        d_.entrega(std::move(parte_));
        parte_.clear();
    }
    void Anade(Orden o) {
        puntos_cierra();
        parte_.push_back(std::move(o));
        if (parte_.size() >= Ordenes_Parte) Entrega();
    }

    void updateState(const QPaintEngineState& s) override {
        // The font goes with each text (the writer takes none from the state).
        const DirtyFlags f = s.state() & ~DirtyFont;
        if (!f) return;
        if (f & DirtyTransform) transformada_ = s.transform();
        if (f & DirtyPen) pluma_ = s.pen();
        struct Estado {
            DirtyFlags f;
            QTransform transformada;
            QPainter::RenderHints consejos;
            QPen pluma;
            QBrush brocha, fondo;
            QPointF origen;
            Qt::BGMode modo_fondo = Qt::TransparentMode;
            QPainter::CompositionMode composicion = QPainter::CompositionMode_SourceOver;
            qreal opacidad = 1;
            bool recorta = false;
            QPainterPath camino;
            QRegion region;
            Qt::ClipOperation op = Qt::NoClip;
        } e;
        e.f = f;
        if (f & DirtyTransform) e.transformada = s.transform();
        if (f & DirtyHints) e.consejos = s.renderHints();
        if (f & DirtyPen) e.pluma = s.pen();
        if (f & DirtyBrush) e.brocha = s.brush();
        if (f & DirtyBrushOrigin) e.origen = s.brushOrigin();
        if (f & DirtyBackground) e.fondo = s.backgroundBrush();
        if (f & DirtyBackgroundMode) e.modo_fondo = s.backgroundMode();
        if (f & DirtyCompositionMode) e.composicion = s.compositionMode();
        if (f & DirtyOpacity) e.opacidad = s.opacity();
        if (f & DirtyClipEnabled) e.recorta = s.isClipEnabled();
        if (f & (DirtyClipPath | DirtyClipRegion)) e.op = s.clipOperation();
        if (f & DirtyClipPath) e.camino = camino_propio(s.clipPath());
        if (f & DirtyClipRegion) e.region = s.clipRegion().translated(0, 0);
        Anade([e = std::move(e)](QPainter& q, QPdfWriter&) {
            const DirtyFlags f = e.f;
            if (f & DirtyTransform) q.setWorldTransform(e.transformada);
            if (f & DirtyHints) {
                q.setRenderHints(q.renderHints(), false);
                q.setRenderHints(e.consejos, true);
            }
            if (f & DirtyPen) q.setPen(e.pluma);
            if (f & DirtyBrush) q.setBrush(e.brocha);
            if (f & DirtyBrushOrigin) q.setBrushOrigin(e.origen);
            if (f & DirtyBackground) q.setBackground(e.fondo);
            if (f & DirtyBackgroundMode) q.setBackgroundMode(e.modo_fondo);
            if (f & DirtyCompositionMode) q.setCompositionMode(e.composicion);
            if (f & DirtyOpacity) q.setOpacity(e.opacidad);
            if (f & DirtyClipPath) q.setClipPath(e.camino, e.op);
            if (f & DirtyClipRegion) q.setClipRegion(e.region, e.op);
            if (f & DirtyClipEnabled) q.setClipping(e.recorta);
        });
    }

    void drawRects(const QRectF* r, int n) override {
        std::vector<QRectF> v;
        for (int k = 0; k < n; ++k)
            if (en_pagina(r[k], true)) v.push_back(r[k]);
        if (v.empty()) return;
        Anade([v = std::move(v)](QPainter& q, QPdfWriter&) { q.drawRects(v.data(), int(v.size())); });
    }
    void drawLines(const QLineF* l, int n) override {
        std::vector<QLineF> v;
        for (int k = 0; k < n; ++k)
            if (en_pagina(QRectF(l[k].p1(), l[k].p2()).normalized(), true)) v.push_back(l[k]);
        if (v.empty()) return;
        Anade([v = std::move(v)](QPainter& q, QPdfWriter&) { q.drawLines(v.data(), int(v.size())); });
    }
    void drawEllipse(const QRectF& r) override {
        if (!en_pagina(r, true)) return;
        Anade([r](QPainter& q, QPdfWriter&) { q.drawEllipse(r); });
    }
    void drawPath(const QPainterPath& p) override {
        if (!en_pagina(p.controlPointRect(), true)) return;
        Anade([c = camino_propio(p)](QPainter& q, QPdfWriter&) { q.drawPath(c); });
    }
    void drawPoints(const QPointF* p, int n) override {
        for (int k = 0; k < n; ++k)
            if (en_pagina(QRectF(p[k], QSizeF(0, 0)), true)) puntos_.push_back(p[k]);
        if (puntos_.size() >= Puntos_Figura) puntos_cierra();
    }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode modo) override {
        if (n < 1 || !en_pagina(caja_de(p, n), true)) return;
        Anade([v = std::vector<QPointF>(p, p + n), modo](QPainter& q, QPdfWriter&) {
            const int k = int(v.size());
            switch (modo) {
            case OddEvenMode: q.drawPolygon(v.data(), k, Qt::OddEvenFill); break;
            case WindingMode: q.drawPolygon(v.data(), k, Qt::WindingFill); break;
            case ConvexMode: q.drawConvexPolygon(v.data(), k); break;
            case PolylineMode: q.drawPolyline(v.data(), k); break;
            }
        });
    }
    // An image takes long to write (it is deflated when drawn): the writing thread starts on it
    // straight away.
    void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags flags) override {
        if (!en_pagina(r, false)) return;
        // Whoever drew it may write on its pixels straight after (a painter is done with an image
        // by then): the writing thread takes a copy of its own.
        Anade([r, img = img.copy(), sr, flags](QPainter& q, QPdfWriter&) { q.drawImage(r, img, sr, flags); });
        Entrega();
    }
    // Pixmaps belong to the window's thread: their image goes instead.
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        if (!en_pagina(r, false)) return;
        Anade([r, img = pm.toImage(), sr](QPainter& q, QPdfWriter&) { q.drawImage(r, img, sr); });
        Entrega();
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& desde) override {
        if (!en_pagina(r, false)) return;
        Anade([r, img = pm.toImage(), desde](QPainter& q, QPdfWriter&) {
            const QPointF origen = q.brushOrigin();
            q.setBrushOrigin(r.topLeft() - desde);
            q.fillRect(r, QBrush(img));
            q.setBrushOrigin(origen);
        });
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        const QString texto = ti.text();
        if (texto.isEmpty()) return;
        // The text's cell from its base line (its advance along, its ascent above, its descent
        // below), and a little round it for letters that reach past their cell.
        const qreal a = ti.ascent(), b = ti.descent(), m = 0.1 * (a + b);
        if (!en_pagina(QRectF(p.x() - m, p.y() - a - m, ti.width() + 2 * m, a + b + 2 * m), false)) return;
        Anade([p, texto, f = fuente(ti.font())](QPainter& q, QPdfWriter&) {
            q.setFont(f);
            q.drawText(p, texto);
        });
    }

private:
    Datos& d_;
    std::vector<Orden> parte_;
    std::vector<QPointF> puntos_;
    // The state the painter is in now, as far as it places what it draws.
    QTransform transformada_;
    QPen pluma_;

    static QRectF caja_de(const QPointF* p, int n) {
        qreal x0 = p[0].x(), x1 = x0, y0 = p[0].y(), y1 = y0;
        for (int k = 1; k < n; ++k) {
            x0 = std::min(x0, p[k].x()), x1 = std::max(x1, p[k].x());
            y0 = std::min(y0, p[k].y()), y1 = std::max(y1, p[k].y());
        }
        return QRectF(QPointF(x0, y0), QPointF(x1, y1));
    }

    // Whether what covers `caja` (the painter's coordinates; with the pen's stroke round it when
    // `trazo`) reaches onto the page: what lies wholly off it is not written. Anything the box
    // cannot tell (numbers out of range) is written as it came.
    bool en_pagina(const QRectF& caja, bool trazo) const {
        // Half the pen's width each side, a miter's point beyond it: in the painter's units, or
        // in the page's for a cosmetic pen.
        const bool pluma = trazo && pluma_.style() != Qt::NoPen;
        const qreal m = pluma ? std::max<qreal>(pluma_.widthF(), 1) * std::max<qreal>(pluma_.miterLimit(), 1) : 0;
        const qreal antes = pluma_.isCosmetic() ? 0 : m, despues = pluma_.isCosmetic() ? m : 0;
        const QRectF d = transformada_.mapRect(caja.adjusted(-antes, -antes, antes, antes)).adjusted(-despues, -despues, despues, despues);
        if (!std::isfinite(d.left()) || !std::isfinite(d.top()) || !std::isfinite(d.right()) || !std::isfinite(d.bottom()))
            return true;
        const QRectF& pagina = d_.pagina;
        return d.right() >= pagina.left() && d.left() <= pagina.right() && d.bottom() >= pagina.top() &&
               d.top() <= pagina.bottom();
    }
    // The last fonts seen and their copies for the writing thread.
    std::deque<std::pair<QFont, QFont>> fuentes_;

    const QFont& fuente(const QFont& f) {
        for (const auto& [vista, propia] : fuentes_)
            if (vista == f) return propia;
        if (fuentes_.size() >= 8) fuentes_.pop_back();
        fuentes_.emplace_front(f, fuente_propia(f));
        return fuentes_.front().second;
    }

    void puntos_cierra() {
        if (puntos_.empty()) return;
        parte_.push_back([v = std::move(puntos_)](QPainter& q, QPdfWriter&) mutable { puntos_pinta(q, v); });
        puntos_.clear();
        if (parte_.size() >= Ordenes_Parte) {
            d_.entrega(std::move(parte_));
            parte_.clear();
        }
    }
};

// The device painted on: it measures as the writer does, page by page.
class Pdf_Aparte::Datos::Lienzo final : public QPaintDevice {
public:
    Lienzo(Datos& d, QPaintEngine::PaintEngineFeatures rasgos) : d_(d), motor_(d, rasgos) {}
    ~Lienzo() override = default;
    QPaintEngine* paintEngine() const override { return const_cast<Motor*>(&motor_); }
    Motor& Motor_() { return motor_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        const QPdfWriter& w = *d_.medida;
        switch (m) {
        case PdmWidth: return w.width();
        case PdmHeight: return w.height();
        case PdmWidthMM: return w.widthMM();
        case PdmHeightMM: return w.heightMM();
        case PdmNumColors: return w.colorCount();
        case PdmDepth: return w.depth();
        case PdmDpiX: return w.logicalDpiX();
        case PdmDpiY: return w.logicalDpiY();
        case PdmPhysicalDpiX: return w.physicalDpiX();
        case PdmPhysicalDpiY: return w.physicalDpiY();
        case PdmDevicePixelRatio: return int(w.devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(w.devicePixelRatio() * devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }

private:
    Datos& d_;
    Motor motor_;
};

void Pdf_Aparte::Datos::escribe() {
    bool dicho = false, escrito = false;
    // A failure here (memory run out) ends the document unwritten; the window's thread learns it
    // from Cierra.
    try {
        QPdfWriter w(ruta);
        w.setResolution(resolucion);
        w.setPageLayout(hoja_inicial);
        w.setCreator(creador);
        w.setTitle(titulo);
        QPainter q;
        const bool ok = q.begin(&w);
        empezado.set_value(ok);
        dicho = true;
        if (ok) {
            bool completo = true;
            try {
                for (;;) {
                    std::vector<Orden> parte;
                    {
                        std::unique_lock l(m);
                        cv.wait(l, [&] { return !cola.empty() || fin || abandona; });
                        if (abandona) {
                            completo = false;
                            break;
                        }
                        if (cola.empty()) break;
                        parte = std::move(cola.front());
                        cola.pop_front();
                    }
                    for (Orden& o : parte) o(q, w);
                    hechas += int64_t(parte.size());
                }
            } catch (...) {
                completo = false;
            }
            escrito = q.end() && completo;
        }
    } catch (...) {
        escrito = false;
    }
    if (!dicho) empezado.set_value(false);
    terminado.set_value(escrito);
}

void Pdf_Aparte::Datos::para(bool abandonar) {
    if (!hilo.joinable()) return;
    {
        std::lock_guard l(m);
        if (abandonar) abandona = true;
        fin = true;
    }
    cv.notify_one();
    hilo.join();
}

Pdf_Aparte::Pdf_Aparte(const QString& ruta, int resolucion, const QPageLayout& hoja, const QString& creador,
                       const QString& titulo)
    : d_(std::make_unique<Datos>()) {
    Datos& d = *d_;
    d.ruta = ruta;
    d.creador = creador;
    d.titulo = titulo;
    d.resolucion = resolucion;
    d.hoja_inicial = hoja;
    d.medida = std::make_unique<QPdfWriter>(&d.nada);
    d.medida->setResolution(resolucion);
    d.medida->setPageLayout(hoja);
    d.pagina_mide();
    // The painter takes the same ways with the record as with the writer.
    QPaintEngine::PaintEngineFeatures rasgos;
    if (const QPaintEngine* e = static_cast<const QPaintDevice&>(*d.medida).paintEngine())
        for (int b = 0; b < 32; ++b) {
            const auto r = QPaintEngine::PaintEngineFeature(1u << b);
            if (e->hasFeature(r)) rasgos |= r;
        }
    d.lienzo = std::make_unique<Datos::Lienzo>(d, rasgos);
    d.terminado_f = d.terminado.get_future();
    std::future<bool> empezado = d.empezado.get_future();
    d.hilo = std::thread([&d] { d.escribe(); });
    d.abierto = empezado.get();
    if (!d.abierto) d.hilo.join();
}

Pdf_Aparte::~Pdf_Aparte() {
    if (d_ && !d_->cerrado) Abandona();
}

bool Pdf_Aparte::Abierto() const { return d_->abierto && !d_->cerrado; }

QPaintDevice* Pdf_Aparte::Dispositivo() { return d_->lienzo.get(); }

QPageLayout Pdf_Aparte::Hoja() const { return d_->medida->pageLayout(); }

void Pdf_Aparte::Nueva_Pagina(const QPageLayout& hoja) {
    if (!Abierto() || d_->terminado_) return;
    Datos& d = *d_;
    const bool cambia = !d.medida->pageLayout().isEquivalentTo(hoja);
    if (cambia) {
        d.medida->setPageLayout(hoja);
        d.pagina_mide();
    }
    d.lienzo->Motor_().Anade([hoja, cambia](QPainter&, QPdfWriter& w) {
        if (cambia) w.setPageLayout(hoja);
        w.newPage();
    });
    d.lienzo->Motor_().Entrega();
}

void Pdf_Aparte::Termina() {
    if (!Abierto() || d_->terminado_) return;
    Datos& d = *d_;
    d.lienzo->Motor_().Entrega();
    {
        std::lock_guard l(d.m);
        d.fin = true;
    }
    d.cv.notify_one();
    d.terminado_ = true;
}

bool Pdf_Aparte::Cierra(const std::function<void(int64_t, int64_t)>& mientras) {
    if (!Abierto()) return false;
    Termina();
    Datos& d = *d_;
    while (d.terminado_f.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready)
        if (mientras) mientras(d.hechas.load(), d.entregadas);
    if (d.hilo.joinable()) d.hilo.join();
    d.cerrado = true;
    return d.terminado_f.get();
}

void Pdf_Aparte::Abandona() {
    Datos& d = *d_;
    d.para(true);
    d.cerrado = true;
}

} // namespace qlm
