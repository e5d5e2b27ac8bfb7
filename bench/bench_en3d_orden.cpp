// The depth order of the 3D view on a model of 2,000,000 triangles: the keys from the projected
// centroids and the sort. It runs once after each projection of a rotation step, so it has to
// stay well inside the half second a step may take.
#include "core/orden_radix.h"
#include "view/en3d_orden.h"
#include "work/giro_3d.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace qlm;

namespace {

// A regular mesh of n x n points on a rolling surface, two triangles a square.
struct Malla_Orden {
    std::vector<double> x, y, z;
    std::vector<int32_t> t1, t2, t3;
    int32_t ntri = -1;
};

const Malla_Orden& malla_orden() {
    static const Malla_Orden m = [] {
        Malla_Orden r;
        const int n = 1001;
        r.x.assign(1, 0), r.y.assign(1, 0), r.z.assign(1, 0);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                r.x.push_back(i * 2.0);
                r.y.push_back(j * 2.0);
                r.z.push_back(600 + 20 * std::sin(i * 0.013) * std::cos(j * 0.017));
            }
        auto p = [n](int i, int j) { return int32_t(j * n + i + 1); };
        for (int j = 0; j + 1 < n; ++j)
            for (int i = 0; i + 1 < n; ++i) {
                r.t1.push_back(p(i, j)), r.t2.push_back(p(i + 1, j)), r.t3.push_back(p(i + 1, j + 1));
                r.t1.push_back(p(i, j)), r.t2.push_back(p(i + 1, j + 1)), r.t3.push_back(p(i, j + 1));
            }
        r.ntri = int32_t(r.t1.size()) - 1;
        return r;
    }();
    return m;
}

void BM_En3D_Orden_2M(benchmark::State& st) {
    const Malla_Orden& m = malla_orden();
    const Giro_3D g = Giro_Prepara(1000, 1000, 600, 2, -1.2, 0, 1.0);
    const double escala = 2.5;             // about 2000 m across 800 pixels
    auto pixel = [&](double x, double y, double z, double& px, double& py) {
        const Punto_Vista v = g.Proyecta(x, y, z);
        px = std::floor((v.x + 1000) / escala);
        py = std::floor(500 - (v.y + 600) / escala);
    };
    for (auto _ : st) {
        const std::vector<double> c = Claves_Vista(m.t1, m.t2, m.t3, m.ntri, m.x, m.y, m.z, 400, 600, pixel);
        benchmark::DoNotOptimize(Orden_Estable(c));
    }
    st.counters["triangles"] = double(m.ntri + 1);
}
BENCHMARK(BM_En3D_Orden_2M)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
