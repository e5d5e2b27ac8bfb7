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

// Every character drawn alone in colour `color`, in a cell of its own (`por_fila` cells a row, each
// `ancho` x `alto`, its corner m pixels in), on one clear sheet.
QImage hoja(const QFont& f, double ascenso, QColor color, int ancho, int alto, int m, int por_fila, char16_t primera,
            int cuantas) {
    QImage img(ancho * por_fila, alto * ((cuantas + por_fila - 1) / por_fila), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter q(&img);
    q.setFont(f);
    q.setPen(color);
    for (int k = 0; k < cuantas; ++k)
        q.drawText(QPointF(k % por_fila * ancho + m, k / por_fila * alto + m + ascenso), QString(QChar(char16_t(primera + k))));
    return img;
}

// The pixels of cell (x0, y0, ancho, alto) of `img` a glyph covers, as offsets from the cell's
// corner plus (m, m), when every one of them holds `valor` alone; false when any is partly covered
// or of another value.
bool cubiertos(const QImage& img, int x0, int y0, int ancho, int alto, QRgb valor, int m, std::vector<QPoint>& pixeles) {
    pixeles.clear();
    for (int y = y0; y < y0 + alto; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = x0; x < x0 + ancho; ++x) {
            if (qAlpha(fila[x]) == 0) continue;
            if (fila[x] != valor) return false;
            pixeles.emplace_back(x - x0 - m, y - y0 - m);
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
    // Glyphs are laid at sums of advances in 64ths of a pixel, each at the whole pixel left of its
    // place.
    int mayor = 0;
    for (char16_t c = Primera; c <= Ultima; ++c) {
        const qreal avance = fm.horizontalAdvance(QChar(c)) * 64;
        if (!(avance >= 0 && avance < 256 * fm.height()) || avance != std::round(avance)) return;
        sellos_[c - Primera].avance = int(avance);
        mayor = std::max(mayor, int(avance));
    }
    constexpr int cuantas = Ultima - Primera + 1, por_fila = 16;
    const int ancho = mayor / 64 + 1 + 2 * m, alto = int(std::ceil(fm.height())) + 2 * m;
    const QImage hoja_a = hoja(f, ascenso, a, ancho, alto, m, por_fila, Primera, cuantas);
    const QImage hoja_b = hoja(f, ascenso, b, ancho, alto, m, por_fila, Primera, cuantas);
    std::vector<QPoint> pixeles, otros;
    QString muestra;
    for (int k = 0; k < cuantas; ++k) {
        Sello& s = sellos_[size_t(k)];
        const int x0 = k % por_fila * ancho, y0 = k / por_fila * alto;
        if (!cubiertos(hoja_a, x0, y0, ancho, alto, va, m, pixeles) || !cubiertos(hoja_b, x0, y0, ancho, alto, vb, m, otros) ||
            otros != pixeles)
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
        muestra += QChar(char16_t(Primera + k));
    }
    // A text drawn whole is its characters side by side: the characters in turn, and the pairs
    // numbers and coordinates are made of.
    muestra += QStringLiteral(" -1234.50, 67.89 0.00 A1-B2_c3");
    int largo = 2 * m + 1;
    for (QChar c : muestra) largo += (sellos_[c.unicode() - Primera].avance + 63) / 64;
    const QImage entera = dibujada(f, ascenso, muestra, a, largo, alto, m);
    QImage compuesta(largo, alto, QImage::Format_ARGB32_Premultiplied);
    compuesta.fill(Qt::transparent);
    validas_ = true;
    Escribe(compuesta.bits(), compuesta.bytesPerLine(), largo, muestra, m, m, va, 0, alto);
    validas_ = entera == compuesta;
}

std::shared_ptr<const Letras_Sellos> Letras_De(const QFont& f, double ascenso) {
    auto& u = Letras_Ultimas;
    const QString clave = f.key() + QLatin1Char('|') + QString::number(ascenso, 'g', 17);
    if (!u.Sellos || u.Clave != clave) u.Sellos = std::make_shared<const Letras_Sellos>(f, ascenso), u.Clave = clave;
    return u.Sellos;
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
