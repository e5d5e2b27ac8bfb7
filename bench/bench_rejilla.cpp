// Reading an ESRI ASCII grid of 2000 x 2000 heights: the whole grid and thinned every 4 cells,
// warm in one process; and, fresh and warm side by side, the file read and parsed against GDAL's
// reader into doubles (loaded at run time when the machine has the library; a plain strtod reader
// otherwise).
#include "kernels/rejilla_asc.h"
#include "fresco_caliente.h"

#include <QByteArray>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cmath>
#include <dlfcn.h>
#include <memory>

using namespace qlm;

namespace {

const QByteArray& rejilla_grande() {
    static const QByteArray t = [] {
        constexpr int n = 2000;
        QByteArray b = "ncols 2000\nnrows 2000\nxllcorner 450000\nyllcorner 4470000\ncellsize 2\nNODATA_value -9999\n";
        b.reserve(b.size() + qsizetype(n) * n * 8);
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                b += QByteArray::number(600 + 20 * std::sin(r * 0.01) * std::cos(c * 0.013), 'f', 2);
                b += c + 1 < n ? ' ' : '\n';
            }
        }
        return b;
    }();
    return t;
}

void lee(benchmark::State& st, int k) {
    const QByteArray& t = rejilla_grande();
    Rejilla_Cabecera c;
    QString error;
    if (!Rejilla_Cabecera_Lee(t, c, error)) st.SkipWithError("header not read");
    for (auto _ : st) {
        Rejilla_Resultado r;
        if (!Rejilla_Lee(t, c, k, nullptr, r, error)) st.SkipWithError("grid not read");
        benchmark::DoNotOptimize(r.Z.data());
        st.counters["nodos"] = double(r.nodos);
        st.counters["triangulos"] = double(r.triangulos);
    }
}

std::string ruta() { return fresco::Carpeta() + "/rejilla.asc"; }

// The file as the command reads it: mapped, the header, the heights.
double lee_fichero() {
    QFile f(QString::fromStdString(ruta()));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const uchar* m = f.map(0, f.size());
    const QByteArray t = QByteArray::fromRawData(reinterpret_cast<const char*>(m), qsizetype(f.size()));
    Rejilla_Cabecera c;
    Rejilla_Resultado r;
    QString error;
    if (!m || !Rejilla_Cabecera_Lee(t, c, error) || !Rejilla_Lee(t, c, 1, nullptr, r, error)) return 0;
    benchmark::DoNotOptimize(r.Z.data());
    return double(f.size());
}

// GDAL's C entry points, looked up at run time so that the benchmark builds without its headers.
struct Gdal {
    void (*registra)() = nullptr;
    void* (*abre)(const char*, int) = nullptr;
    void* (*banda)(void*, int) = nullptr;
    int (*ancho)(void*) = nullptr;
    int (*alto)(void*) = nullptr;
    int (*lee)(void*, int, int, int, int, int, void*, int, int, int, int, int) = nullptr;
    void (*cierra)(void*) = nullptr;
    bool hay() const { return cierra; }
};

Gdal& gdal() {
    static Gdal g = [] {
        Gdal r;
        void* h = dlopen("libgdal.so.32", RTLD_NOW);
        if (!h) return r;
        r.registra = reinterpret_cast<void (*)()>(dlsym(h, "GDALAllRegister"));
        r.abre = reinterpret_cast<void* (*)(const char*, int)>(dlsym(h, "GDALOpen"));
        r.banda = reinterpret_cast<void* (*)(void*, int)>(dlsym(h, "GDALGetRasterBand"));
        r.ancho = reinterpret_cast<int (*)(void*)>(dlsym(h, "GDALGetRasterXSize"));
        r.alto = reinterpret_cast<int (*)(void*)>(dlsym(h, "GDALGetRasterYSize"));
        r.lee = reinterpret_cast<int (*)(void*, int, int, int, int, int, void*, int, int, int, int, int)>(
            dlsym(h, "GDALRasterIO"));
        r.cierra = reinterpret_cast<void (*)(void*)>(dlsym(h, "GDALClose"));
        if (!r.registra || !r.abre || !r.banda || !r.ancho || !r.alto || !r.lee || !r.cierra) return Gdal{};
        return r;
    }();
    return g;
}

// GDAL's ASCII grid reader: the dataset opened and its band read into fresh doubles.
double lee_gdal() {
    Gdal& g = gdal();
    void* ds = g.abre(ruta().c_str(), 0 /* read only */);
    if (!ds) return 0;
    const int nx = g.ancho(ds), ny = g.alto(ds);
    std::unique_ptr<double[]> z(new double[size_t(nx) * size_t(ny)]);
    const int e = g.lee(g.banda(ds, 1), 0 /* read */, 0, 0, nx, ny, z.get(), nx, ny, 7 /* Float64 */, 0, 0);
    benchmark::DoNotOptimize(z.get());
    g.cierra(ds);
    return e == 0 ? double(QFile(QString::fromStdString(ruta())).size()) : 0;
}

// Without GDAL: the file read whole and its heights converted one by one with strtod.
double lee_strtod() {
    QFile f(QString::fromStdString(ruta()));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray t = f.readAll();
    const char* p = t.constData();
    for (int i = 0; i < 12; ++i) {   // the six keywords and their values
        while (*p == ' ' || *p == '\n') ++p;
        while (*p && *p != ' ' && *p != '\n') ++p;
    }
    const size_t n = 2000 * 2000;
    std::unique_ptr<double[]> z(new double[n]);
    for (size_t i = 0; i < n; ++i) {
        char* fin = nullptr;
        z[i] = std::strtod(p, &fin);
        p = fin;
    }
    benchmark::DoNotOptimize(z.get());
    return double(t.size());
}

} // namespace

static void BM_Rejilla_Entera(benchmark::State& st) { lee(st, 1); }
static void BM_Rejilla_Cada_4(benchmark::State& st) { lee(st, 4); }
BENCHMARK(BM_Rejilla_Entera)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rejilla_Cada_4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const bool con_gdal = gdal().hay();
    const std::string par = con_gdal ? "rejilla_gdal" : "rejilla_strtod";
    const std::vector<fresco::Caso> casos = {
        {"rejilla_2000x2000", par, {}, lee_fichero},
        {"rejilla_gdal", "", [] { gdal().registra(); }, lee_gdal},
        {"rejilla_strtod", "", {}, lee_strtod},
    };
    int rc = 0;
    const auto escribe = [] {
        QFile f(QString::fromStdString(ruta()));
        if (f.open(QIODevice::WriteOnly)) f.write(rejilla_grande());
    };
    if (fresco::Main(argc, argv, casos, escribe, rc)) return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
