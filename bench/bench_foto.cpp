// Painting an 8000 x 6000 photo under a 1600 x 1000 drawing area: the whole photo in view, turned,
// and zoomed in on a part of it. Goal: under 50 ms per redraw.
#include "view/foto_estado.h"
#include "view/foto_pinta.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qlm;

namespace {

Foto_Imagen_Datos& foto_grande() {
    static Foto_Imagen_Datos im = [] {
        Foto_Imagen_Datos d;
        d.original = QImage(8000, 6000, QImage::Format_RGB32);
        // A pattern with detail at every scale, so that no copy is a flat colour.
        for (int y = 0; y < d.original.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(d.original.scanLine(y));
            for (int x = 0; x < d.original.width(); ++x) fila[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
        }
        return d;
    }();
    return im;
}

// Paints with the photo placed so that `ancho_vista` world units fill the 1600 pixels.
void pinta(benchmark::State& st, double giro, double ancho_vista) {
    Foto_Imagen_Datos& im = foto_grande();
    QImage destino(1600, 1000, QImage::Format_RGB32);
    destino.fill(Qt::black);
    Foto = Foto_Estado_Datos{};
    Foto.PixelX = Foto.PixelY = 1;
    Foto.X1 = 0, Foto.Y1 = 6000;
    if (giro != 0) {
        Foto.Girada = -1;
        Foto.Giro_Hecho = giro;
        const double r = std::sqrt(8000.0 * 8000 + 6000 * 6000) / 2;
        Foto.Pivote_X = Foto.Pivote_Y = r;
    }
    const double escala = ancho_vista / 1600;
    // The view's left edge at the photo's middle less half the view.
    const double x0 = -(4000 - ancho_vista / 2) / escala, y0 = -(3000 - ancho_vista * 0.3125) / escala;
    QTransform t;
    Foto_Transforma(im, x0, y0, escala, t);
    {
        QPainter p(&destino);
        Foto_Pinta(p, im, t);      // the smaller copies are made once, before timing
    }
    if (destino.pixel(800, 500) == destino.pixel(0, 0) && destino.pixel(800, 500) == qRgb(0, 0, 0))
        st.SkipWithError("nothing painted in the middle of the view");
    destino.fill(Qt::black);
    for (auto _ : st) {
        QPainter p(&destino);
        Foto_Pinta(p, im, t);
        p.end();
        benchmark::DoNotOptimize(destino.bits());
    }
}

} // namespace

static void BM_Foto_Entera(benchmark::State& st) { pinta(st, 0, 9000); }
static void BM_Foto_Girada(benchmark::State& st) { pinta(st, 37, 12000); }
static void BM_Foto_Detalle(benchmark::State& st) { pinta(st, 0, 800); }
static void BM_Foto_Girada_Detalle(benchmark::State& st) { pinta(st, 37, 800); }
BENCHMARK(BM_Foto_Entera)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Foto_Girada)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Foto_Detalle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Foto_Girada_Detalle)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
