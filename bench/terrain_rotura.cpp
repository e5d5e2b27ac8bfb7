// A breakline of 100 segments forced into a terrain model of 2,000,000 triangles (a million points
// in a square kilometre), aim: under 10 ms; beside it CGAL's constrained Delaunay triangulation of
// the same points taking the same 100 segments, with the ratio. The engine's neighbours of the
// model are built once per model version (its own benchmark); the insertion is timed with them
// ready, as every segment after the first one of a session finds them.
#include "modelo_terreno.h"

#include "terrain/rotura_mdt.h"

#include "oraculo_cgal.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace {

constexpr int Puntos = 1000000;
constexpr double Lado = 1000;

struct Datos_Bench {
    qlm::Arreglo<int32_t> t1, t2, t3;      // the model as triangulated
    int32_t ntri = -1;
    std::vector<int32_t> linea;            // the breakline's 101 corners
    double media_ms_cgal = 0;
};

Datos_Bench& datos() {
    static Datos_Bench d = [] {
        Datos_Bench r;
        modelo_terreno::Aleatorio(Puntos, Lado);
        r.ntri = qlm::W.NTri;
        r.t1 = qlm::W.Tri1, r.t2 = qlm::W.Tri2, r.t3 = qlm::W.Tri3;
        // The point nearest to each of 101 places 8 m apart along a winding line.
        const auto& X = std::as_const(qlm::W.PtoX);
        const auto& Y = std::as_const(qlm::W.PtoY);
        for (int k = 0; k <= 100; ++k) {
            const double px = 100 + 8.0 * k, py = 500 + 120 * std::sin(k / 15.0);
            int32_t mejor = 1;
            double dm = 1e300;
            for (int32_t i = 1; i <= Puntos; ++i) {
                const double d = (X[i] - px) * (X[i] - px) + (Y[i] - py) * (Y[i] - py);
                if (d < dm) dm = d, mejor = i;
            }
            r.linea.push_back(mejor);
        }
        return r;
    }();
    return d;
}

// The working arrays back to the model as triangulated, each in storage of its own.
void restaura(const Datos_Bench& d) {
    auto copia = [](const qlm::Arreglo<int32_t>& a) {
        qlm::Arreglo<int32_t> c;
        c.Redim(a.Limite_Superior());
        std::copy(a.Datos().begin(), a.Datos().end(), c.Datos_Escritura().begin());
        return c;
    };
    qlm::W.Tri1 = copia(d.t1), qlm::W.Tri2 = copia(d.t2), qlm::W.Tri3 = copia(d.t3);
    qlm::W.NTri = d.ntri;
    qlm::Rotura_Olvida();
}

void BM_Rotura_100_Tramos(benchmark::State& st) {
    const Datos_Bench& d = datos();
    int64_t cambiados = 0;
    for (auto _ : st) {
        st.PauseTiming();
        restaura(d);
        qlm::Rotura_Fuerza(1, 1);   // the engine takes in the model (nothing is forced)
        st.ResumeTiming();
        for (size_t i = 1; i < d.linea.size(); ++i) qlm::Rotura_Fuerza(d.linea[i - 1], d.linea[i]);
    }
    for (int32_t k = 0; k <= qlm::W.NTri; ++k)
        cambiados += qlm::W.Tri1[k] != d.t1[k] || qlm::W.Tri2[k] != d.t2[k] || qlm::W.Tri3[k] != d.t3[k];
    st.counters["triangulos"] = double(qlm::W.NTri + 1);
    st.counters["reescritos"] = double(cambiados);
    if (d.media_ms_cgal > 0)
        st.counters["cgal_ms"] = d.media_ms_cgal;
}

void BM_Rotura_Prepara_Modelo(benchmark::State& st) {
    const Datos_Bench& d = datos();
    for (auto _ : st) {
        st.PauseTiming();
        restaura(d);
        st.ResumeTiming();
        qlm::Rotura_Fuerza(1, 1);
    }
    st.counters["triangulos"] = double(d.ntri + 1);
}

// CGAL's constrained triangulation of the same points takes the same segments (built afresh for
// each round, untimed); the ratio is ours over CGAL's.
void BM_Rotura_100_Tramos_CGAL(benchmark::State& st) {
    Datos_Bench& d = datos();
    std::vector<double> px, py; // point i at i - 1
    for (int32_t i = 1; i <= Puntos; ++i) px.push_back(qlm::W.PtoX[i]), py.push_back(qlm::W.PtoY[i]);
    double total = 0;
    int vueltas = 0;
    for (auto _ : st) {
        st.PauseTiming();
        oraculo::Delaunay_Restringida_Cgal cdt(px, py);
        st.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 1; i < d.linea.size(); ++i) cdt.Fuerza(d.linea[i - 1] - 1, d.linea[i] - 1);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++vueltas;
    }
    d.media_ms_cgal = total / std::max(vueltas, 1);
    st.counters["cgal_ms"] = d.media_ms_cgal;
}

// Ours over CGAL's, from the two timed runs above (run after them).
void BM_Rotura_Razon(benchmark::State& st) {
    const Datos_Bench& d = datos();
    double total = 0;
    int vueltas = 0;
    for (auto _ : st) {
        st.PauseTiming();
        restaura(d);
        qlm::Rotura_Fuerza(1, 1);
        st.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 1; i < d.linea.size(); ++i) qlm::Rotura_Fuerza(d.linea[i - 1], d.linea[i]);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++vueltas;
    }
    const double nuestro = total / std::max(vueltas, 1);
    st.counters["nuestro_ms"] = nuestro;
    st.counters["cgal_ms"] = d.media_ms_cgal;
    if (d.media_ms_cgal > 0) st.counters["razon"] = nuestro / d.media_ms_cgal;
}

} // namespace

BENCHMARK(BM_Rotura_100_Tramos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Rotura_Prepara_Modelo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Rotura_100_Tramos_CGAL)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Rotura_Razon)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
