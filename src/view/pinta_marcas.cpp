#include "view/pinta_marcas.h"

#include "core/en_paralelo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

// Below this many marks one painter does it all.
constexpr size_t kPorFranjas = 4096;

// Runs pinta(painter, first row, row past the last) on strips of the picture's rows, each with a
// painter of its own over the picture's pixels, clipped to its rows and set up as the picture
// sets its own up in `color`.
template <class F>
void por_franjas(Picture& pic, size_t n, int32_t color, F&& pinta) {
    QImage& img = pic.Imagen();            // closes the kept painter
    if (img.isNull()) return;
    const int ancho = img.width(), alto = img.height();
    const size_t hilos = n < kPorFranjas ? 1 : std::min<size_t>(Hilos_Disponibles(8), size_t(std::max(alto / 32, 1)));
    if (hilos == 1) {
        QPainter p(&img);
        pic.Prepara(p, color);
        pinta(p, 0, alto);
        return;
    }
    uchar* bits = img.bits();
    const qsizetype fila = img.bytesPerLine();
    const QImage::Format formato = img.format();
    En_Paralelo(hilos, [&](size_t h) {
        const int y0 = int(h * size_t(alto) / hilos), y1 = int((h + 1) * size_t(alto) / hilos);
        QImage vista(bits, ancho, alto, fila, formato);
        QPainter p(&vista);
        p.setClipRect(QRect(0, y0, ancho, y1 - y0));
        pic.Prepara(p, color);
        pinta(p, y0, y1);
    });
}

// Whether a shape spanning rows a..b (either order) with a pen of width `pluma` reaches rows y0..y1-1.
bool alcanza(double a, double b, int pluma, int y0, int y1) {
    const double m = pluma + 2;
    return std::max(a, b) + m >= y0 && std::min(a, b) - m < y1;
}

} // namespace

void Pinta_Cajas_Marcadas(Picture& pic, std::span<const QRectF> cajas, int32_t relleno, int32_t contorno) {
    if (cajas.empty()) return;
    if (pic.DrawMode == Picture::Modo_Xor) {
        for (const QRectF& c : cajas) {
            pic.Caja(c.left(), c.top(), c.right(), c.bottom(), relleno, true);
            pic.Caja(c.left(), c.top(), c.right(), c.bottom(), contorno, false);
        }
        return;
    }
    // The outline drawn second covers the first's in full, and the fill of the picture (when it
    // has one) covers the first's: one box with both gives the same pixels.
    const QBrush brocha(Color_De_RGB(pic.FillStyle == 0 ? pic.FillColor : relleno >= 0 ? relleno : pic.ForeColor));
    const int pluma = std::max(pic.DrawWidth, 1);
    por_franjas(pic, cajas.size(), contorno, [&](QPainter& p, int y0, int y1) {
        p.setBrush(brocha);
        for (const QRectF& c : cajas)
            if (alcanza(c.top(), c.bottom(), pluma, y0, y1)) p.drawRect(c.normalized());
    });
    pic.CurrentX = cajas.back().right();
    pic.CurrentY = cajas.back().bottom();
}

void Pinta_Segmentos(Picture& pic, std::span<const QLineF> segmentos, int32_t color) {
    if (segmentos.empty()) return;
    if (pic.DrawMode == Picture::Modo_Xor) {
        for (const QLineF& s : segmentos) pic.Line(s.x1(), s.y1(), s.x2(), s.y2(), color);
        return;
    }
    const int pluma = std::max(pic.DrawWidth, 1);
    por_franjas(pic, segmentos.size(), color, [&](QPainter& p, int y0, int y1) {
        for (const QLineF& s : segmentos)
            if (alcanza(s.y1(), s.y2(), pluma, y0, y1)) p.drawLine(s.p1(), s.p2());
    });
    pic.CurrentX = segmentos.back().x2();
    pic.CurrentY = segmentos.back().y2();
}

} // namespace qlm
