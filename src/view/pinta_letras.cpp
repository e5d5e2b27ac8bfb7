#include "view/pinta_letras.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qlm::pinta {

namespace {

// Text t drawn by a painter in colour `color` with its corner at (m, m), on a clear image.
QImage dibujada(const QFont& f, double ascenso, QStringView t, QColor color, int ancho, int alto, int m) {
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter q(&img);
    q.setFont(f);
    q.setPen(color);
    q.drawText(QPointF(m, m + ascenso), t.toString());
    return img;
}

// The pixels of `img` a glyph covers, as offsets from (m, m), when every one of them holds `valor`
// alone; false when any is partly covered or of another value.
bool cubiertos(const QImage& img, QRgb valor, int m, std::vector<QPoint>& pixeles) {
    pixeles.clear();
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(fila[x]) == 0) continue;
            if (fila[x] != valor) return false;
            pixeles.emplace_back(x - m, y - m);
        }
    }
    return true;
}

} // namespace

Letras_Sellos::Letras_Sellos(const QFont& f, double ascenso) {
    const QFontMetricsF fm(f);
    if (!std::isfinite(ascenso) || !(fm.height() > 0)) return;
    const int m = int(std::ceil(fm.height())) + 4;
    const QColor a(255, 255, 255), b(1, 2, 3);
    const QRgb va = a.rgba(), vb = b.rgba();
    std::vector<QPoint> pixeles, otros;
    QString muestra;
    for (char16_t c = Primera; c <= Ultima; ++c) {
        Sello& s = sellos_[c - Primera];
        // Glyphs are laid at sums of advances in 64ths of a pixel, each at the whole pixel left of
        // its place.
        const qreal avance = fm.horizontalAdvance(QChar(c)) * 64;
        if (!(avance >= 0 && avance < 256 * fm.height()) || avance != std::round(avance)) return;
        s.avance = int(avance);
        const QString t(QChar{c});
        const int ancho = s.avance / 64 + 1 + 2 * m, alto = int(std::ceil(fm.height())) + 2 * m;
        if (!cubiertos(dibujada(f, ascenso, t, a, ancho, alto, m), va, m, pixeles) ||
            !cubiertos(dibujada(f, ascenso, t, b, ancho, alto, m), vb, m, otros) || otros != pixeles)
            return;
        // Row by row, left to right: runs of neighbours.
        for (const QPoint& p : pixeles) {
            arriba_ = std::min(arriba_, p.y()), abajo_ = std::max(abajo_, p.y());
            izquierda_ = std::min(izquierda_, p.x());
            if (!s.tramos.empty() && s.tramos.back().dy == p.y() && s.tramos.back().dx + s.tramos.back().largo == p.x())
                ++s.tramos.back().largo;
            else
                s.tramos.push_back({p.y(), p.x(), 1});
        }
        muestra += t;
    }
    // A text drawn whole is its characters side by side: the characters in turn, and the pairs
    // numbers and coordinates are made of.
    muestra += QStringLiteral(" -1234.50, 67.89 0.00 A1-B2_c3");
    int ancho = 2 * m + 1;
    for (QChar c : muestra) ancho += (sellos_[c.unicode() - Primera].avance + 63) / 64;
    const int alto = int(std::ceil(fm.height())) + 2 * m;
    const QImage entera = dibujada(f, ascenso, muestra, a, ancho, alto, m);
    QImage compuesta(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    compuesta.fill(Qt::transparent);
    validas_ = true;
    Escribe(compuesta.bits(), compuesta.bytesPerLine(), ancho, muestra, m, m, va, 0, alto);
    validas_ = entera == compuesta;
}

bool Letras_Sellos::Tiene(QStringView t) const {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.unicode() >= Primera && c.unicode() <= Ultima; });
}

void Letras_Sellos::Escribe(uchar* bits, qsizetype fila, int ancho, QStringView t, int x, int y, QRgb valor, int y0,
                            int y1) const {
    if (y + abajo_ < y0 || y + arriba_ >= y1) return;
    int64_t lugar = 0;                     // 64ths of a pixel from x
    for (QChar c : t) {
        const Sello& s = sellos_[c.unicode() - Primera];
        const int64_t gx = x + (lugar >> 6);
        lugar += s.avance;
        if (gx + izquierda_ >= ancho) break;   // the rest lies right of the picture
        for (const Tramo& r : s.tramos) {
            const int py = y + r.dy;
            if (py < y0 || py >= y1) continue;
            const int64_t a = std::max<int64_t>(gx + r.dx, 0), b = std::min<int64_t>(gx + r.dx + r.largo, ancho);
            if (a < b) std::fill_n(reinterpret_cast<QRgb*>(bits + py * fila) + a, b - a, valor);
        }
    }
}

QFont Fuente_Propia(const QFont& f) {
    QFont c(f);
    // A change of size gives the copy a font of its own, with nothing resolved; the size goes back.
    if (c.pixelSize() > 0) {
        const int px = c.pixelSize();
        c.setPixelSize(px + 1);
        c.setPixelSize(px);
    } else {
        const qreal pt = c.pointSizeF();
        c.setPointSizeF(pt + 1);
        c.setPointSizeF(pt);
    }
    return c;
}

} // namespace qlm::pinta
