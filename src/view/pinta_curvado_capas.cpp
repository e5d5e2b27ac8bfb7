/*
 * Draws a range of lines on several threads and leaves the picture as drawing them one after
 * another would. The range is cut into consecutive runs of similar weight, and a first parallel
 * pass draws each run on its own layer and notes the rectangle it touched. A second pass, which
 * needs those rectangles complete, copies the drawn pixels by strips of rows. The layers live in
 * one static store with no lock, so two calls must not overlap.
 */
#include "view/pinta_curvado_capas.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "platform/picture.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <cstring>

namespace qlm::mdt {

namespace {

// A run's layer, kept from one pass to the next (taken fresh, its pages cost more than the
// drawing), with the pixels the last pass wrote in it.
struct Capa {
    QImage Imagen;
    // Must cover every non-zero pixel of the layer, since the next pass clears nothing outside it.
    // Empty means the layer is all zero.
    QRect Sucio;
};

struct Capas_Curvas {
    std::vector<Capa> Capas;
};

Capas_Curvas& capas() {
    static Capas_Curvas c;
    return c;
}

const Reinicio_Registrado reinicio{[] { capas() = Capas_Curvas{}; }};

// The layer cleared where the last pass wrote, the size of the picture.
void prepara(Capa& c, QSize tamano) {
    // A new QImage holds uninitialised pixels, hence the fill before anything is drawn.
    if (c.Imagen.size() != tamano) {
        c.Imagen = QImage(tamano, QImage::Format_ARGB32_Premultiplied);
        c.Imagen.fill(0);
        c.Sucio = QRect();
        return;
    }
    if (c.Sucio.isEmpty()) return;
    // Four bytes a pixel: a rectangle with left 10 and width 5 clears bytes 40 to 59 of each of
    // its rows.
    const qsizetype ancho = qsizetype(c.Sucio.width()) * 4;
    for (int y = c.Sucio.top(); y <= c.Sucio.bottom(); ++y)
        std::memset(c.Imagen.scanLine(y) + qsizetype(c.Sucio.left()) * 4, 0, size_t(ancho));
    c.Sucio = QRect();
}

} // namespace

int64_t Curvas_Pinta_Por_Partes(QImage& img, int32_t desde, int32_t hasta, size_t partes,
                                const std::function<int64_t(int32_t)>& peso,
                                const std::function<int32_t(int32_t, Linea_Pintada&)>& linea) {
    if (hasta < desde || img.isNull() || img.depth() != 32) return 0;
    // No more runs than lines: 3 lines asked for in 8 parts give 3 runs.
    partes = std::clamp<size_t>(partes, 1, size_t(hasta - desde) + 1);
    // The runs: about the same number of vertices each.
    std::vector<int64_t> acumulado(size_t(hasta - desde) + 2, 0);
    // Running totals, with each line weighing at least 1 so that they strictly increase.
    for (int32_t c = desde; c <= hasta; ++c)
        acumulado[size_t(c - desde) + 1] = acumulado[size_t(c - desde)] + std::max<int64_t>(peso(c), 1);
    const int64_t total = acumulado.back();
    std::vector<int32_t> corte(partes + 1, hasta + 1);
    corte[0] = desde;
    for (size_t k = 1; k < partes; ++k) {
        const int64_t meta = total * int64_t(k) / int64_t(partes);
        const auto p = std::lower_bound(acumulado.begin(), acumulado.end(), meta);
        corte[k] = std::max(corte[k - 1], desde + int32_t(p - acumulado.begin()));
    }
    auto& cs = capas().Capas;
    // Grown before the threads start, as resizing moves the layers they hold references to.
    if (cs.size() < partes) cs.resize(partes);
    const QSize tamano = img.size();
    const QRect todo(QPoint(0, 0), tamano);
    std::vector<int64_t> sumas(partes, 0);
    En_Paralelo(partes, [&](size_t k) {
        Capa& capa = cs[k];
        prepara(capa, tamano);
        QPainter p(&capa.Imagen);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        QPen pen;
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setStyle(Qt::SolidLine);
        int32_t color = -1;
        int ancho = -1;
        Linea_Pintada l;
        QRect sucio;
        for (int32_t c = corte[k]; c < corte[k + 1]; ++c) {
            // The same object serves the whole run, so the previous line's flag must not carry
            // over.
            l.Dibuja = false;
            const int32_t nv = linea(c, l);
            // Counted even when the line is not drawn.
            if (nv >= 2) sumas[k] += nv;
            if (!l.Dibuja || l.Puntos.size() < 2) continue;
            if (l.Color != color || l.Ancho != ancho) {
                color = l.Color, ancho = l.Ancho;
                pen.setColor(Color_De_RGB(color));
                pen.setWidth(std::max(ancho, 1));
                p.setPen(pen);
            }
            p.drawPolyline(l.Puntos.data(), int(l.Puntos.size()));
            double x0 = l.Puntos[0].x(), x1 = x0, y0 = l.Puntos[0].y(), y1 = y0;
            for (const QPointF& q : l.Puntos)
                x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x()), y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
            // The pen's reach around the positions (they are whole pixels).
            const int m = std::max(ancho, 1) + 1;
            // Clamped first, because converting a double beyond the range of int is undefined.
            const QRect caja(QPoint(int(std::max(x0, -1e6)) - m, int(std::max(y0, -1e6)) - m),
                             QPoint(int(std::min(x1, 1e6)) + m, int(std::min(y1, 1e6)) + m));
            // Clipping to the picture keeps the later row and column accesses inside both images.
            sucio |= caja & todo;
        }
        p.end();
        capa.Sucio = sucio;
    });
    // The layers onto the picture in the order of the runs, a strip of rows a thread.
    QRect union_sucio;
    for (size_t k = 0; k < partes; ++k) union_sucio |= cs[k].Sucio;
    if (!union_sucio.isEmpty()) {
        const int y0 = union_sucio.top(), filas = union_sucio.height();
        const size_t tiras = std::min<size_t>(partes, size_t(filas));
        // Taken once before the threads start, since bits() may detach the image's shared data.
        uchar* bits = img.bits();
        const qsizetype fila = img.bytesPerLine();
        En_Paralelo(tiras, [&](size_t t) {
            // Each strip ends where the next begins, so no two threads write the same row: 10 rows
            // in 3 strips give 0-2, 3-5 and 6-9.
            const int a = y0 + int(int64_t(filas) * int64_t(t) / int64_t(tiras));
            const int b = y0 + int(int64_t(filas) * int64_t(t + 1) / int64_t(tiras));
            // Ascending order lets later runs overwrite earlier ones.
            for (size_t k = 0; k < partes; ++k) {
                const Capa& capa = cs[k];
                if (capa.Sucio.isEmpty()) continue;
                const int r0 = std::max(a, capa.Sucio.top()), r1 = std::min(b - 1, capa.Sucio.bottom());
                const int x0 = capa.Sucio.left(), x1 = capa.Sucio.right();
                for (int y = r0; y <= r1; ++y) {
                    const QRgb* s = reinterpret_cast<const QRgb*>(capa.Imagen.constScanLine(y));
                    QRgb* d = reinterpret_cast<QRgb*>(bits + qsizetype(y) * fila);
                    // Zero marks an untouched pixel; opaque black still has its alpha bits set, so
                    // it is copied.
                    for (int x = x0; x <= x1; ++x)
                        if (s[x] != 0) d[x] = s[x];
                }
            }
        });
    }
    int64_t suma = 0;
    for (const int64_t s : sumas) suma += s;
    return suma;
}

} // namespace qlm::mdt
