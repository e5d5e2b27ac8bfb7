// The cross sections of a 10 km road axis, one every 10 m (1,001 sections, 30 m to each side),
// over a terrain model of 2,000,000 triangles: the whole run, from the kept stations to the
// section drawings in the work (goal: under 2 s). The terrain goes to the builder once; the cost
// per section is the walk of its line through the builder's grid of triangles. The first run
// after the model is built is also measured fresh and warm, beside its peer: a plain walk of the same 1,001
// section lines through the same triangles (each triangle's neighbours found from the triangles
// around each point, then the line walked from triangle to triangle, the height of every edge
// crossing computed), which is the least any cut of these sections must do.
#include "fresco_caliente.h"
#include "modelo_terreno.h"

#include "core/estado.h"
#include "platform/dialogos.h"
#include "view/eje_estado.h"
#include "road/transversales_eje.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// An axis running north-east across the model, stations every 10 m of chainage.
void eje_10km() {
    auto& st = qlm::Eje_Estado;
    st.Eje_Ajustes.Intervalo = 10;
    st.Eje_Ajustes.Ancho_Izq = 30;
    st.Eje_Ajustes.Ancho_Drc = 30;
    auto& t = st.Tabla_Estaciones;
    t.N = 1001;
    t.Fila.Redim(t.N);
    const double c = std::sqrt(0.5);
    for (int32_t i = 1; i <= t.N; ++i) {
        qlm::Estacion_Eje& s = t.Fila[i];
        s.PK = 10.0 * (i - 1);
        s.X = 1400 + s.PK * c, s.Y = 1400 + s.PK * c;
        s.Azimut = 50 - 200;
        s.X_Izq = s.X - c, s.Y_Izq = s.Y + c;
        s.X_Dcha = s.X + c, s.Y_Dcha = s.Y - c;
    }
    st.PK_Final = t.Fila[t.N].PK;
}

// The model's plan as the one drawing of the work; messages answered by the script, so that
// nothing waits for a click.
void obra() {
    qlm::Dialogos_Guion_Instala();
    qlm::Doc.NDibujos = 1;
    qlm::Doc.Dibujos.Redim(1);
    qlm::Doc.Dibujos[1].Tipo = QStringLiteral("PLANTA");
    qlm::Doc.Dibujo_Actual = 1;
}

void BM_Secciones_Eje_10km(benchmark::State& st) {
    modelo_terreno::Aleatorio(1'000'000, 10'000);
    obra();
    eje_10km();
    int16_t cancelado = 0;
    qlm::Clo_Perf_Transversales(cancelado);   // the builder takes the model once
    for (auto _ : st) {
        qlm::Clo_Perf_Transversales(cancelado);
        benchmark::DoNotOptimize(qlm::Doc.NDibujos);
    }
    st.counters["triangulos"] = qlm::W.NTri;
    st.counters["secciones"] = qlm::Doc.NDibujos - 1;
}
BENCHMARK(BM_Secciones_Eje_10km)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same run with the model handed over in it, as the first run of a session does.
void BM_Secciones_Eje_10km_Primera(benchmark::State& st) {
    for (auto _ : st) {
        st.PauseTiming();
        modelo_terreno::Aleatorio(1'000'000, 10'000);
        obra();
        eje_10km();
        st.ResumeTiming();
        int16_t cancelado = 0;
        qlm::Clo_Perf_Transversales(cancelado);
        benchmark::DoNotOptimize(qlm::Doc.NDibujos);
    }
}
BENCHMARK(BM_Secciones_Eje_10km_Primera)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

// The first run of the sections after the model is built, fresh and warm (the model built anew
// before each run).
void modelo_eje() {
    modelo_terreno::Aleatorio(1'000'000, 10'000);
    obra();
    eje_10km();
}

double secciones_primera() {
    int16_t cancelado = 0;
    qlm::Clo_Perf_Transversales(cancelado);
    benchmark::DoNotOptimize(qlm::Doc.NDibujos);
    return 0;
}

// The peer: edge adjacency from the triangles around each point, then a walk along each section
// line from the triangle that holds its left end, one height per edge crossed.
namespace recorrido {

std::vector<int32_t> vecinos;   // 3 per triangle: across sides 1-2, 2-3, 3-1; -1 on the hull

double orienta(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

void adyacencia() {
    const auto& w = qlm::W;
    const int32_t nt = w.NTri + 1, np = w.NPuntos;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    std::vector<int32_t> ini(size_t(np) + 2, 0), lista(size_t(nt) * 3);
    for (int32_t t = 0; t < nt; ++t) ++ini[size_t(t1[t]) + 1], ++ini[size_t(t2[t]) + 1], ++ini[size_t(t3[t]) + 1];
    for (size_t i = 1; i < ini.size(); ++i) ini[i] += ini[i - 1];
    std::vector<int32_t> pos(ini.begin(), ini.end() - 1);
    for (int32_t t = 0; t < nt; ++t)
        for (int32_t v : {t1[t], t2[t], t3[t]}) lista[size_t(pos[size_t(v)]++)] = t;
    vecinos.assign(size_t(nt) * 3, -1);
    for (int32_t t = 0; t < nt; ++t) {
        const int32_t v[3] = {t1[t], t2[t], t3[t]};
        for (int s = 0; s < 3; ++s) {
            const int32_t a = v[s], b = v[(s + 1) % 3];
            for (int32_t k = ini[size_t(a)]; k < ini[size_t(a) + 1]; ++k) {
                const int32_t u = lista[size_t(k)];
                if (u != t && (t1[u] == b || t2[u] == b || t3[u] == b)) {
                    vecinos[size_t(t) * 3 + size_t(s)] = u;
                    break;
                }
            }
        }
    }
}

// Walks from triangle t towards (px, py) until a triangle holds it; returns that triangle.
int32_t localiza(int32_t t, double px, double py) {
    const auto& w = qlm::W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    for (int pasos = 0; pasos < 100000000; ++pasos) {
        const int32_t v[3] = {t1[t], t2[t], t3[t]};
        int s = 0;
        for (; s < 3; ++s) {
            const int32_t a = v[s], b = v[(s + 1) % 3], c = v[(s + 2) % 3];
            const double lado = orienta(X[a], Y[a], X[b], Y[b], X[c], Y[c]);
            if (orienta(X[a], Y[a], X[b], Y[b], px, py) * lado < 0 && vecinos[size_t(t) * 3 + size_t(s)] >= 0) break;
        }
        if (s == 3) return t;
        t = vecinos[size_t(t) * 3 + size_t(s)];
    }
    return t;
}

// The crossings of P-Q with the edges, as (distance from P, height); the walk ends in the
// triangle that holds Q or at the hull.
void corta(int32_t& t, double x1, double y1, double x2, double y2, std::vector<std::pair<double, double>>& r) {
    const auto& w = qlm::W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos(), Z = w.PtoZ.Datos();
    const double largo = std::hypot(x2 - x1, y2 - y1);
    t = localiza(t, x1, y1);
    int32_t previo = -1;
    for (;;) {
        const int32_t v[3] = {t1[t], t2[t], t3[t]};
        int salida = -1;
        double u = 0;
        for (int s = 0; s < 3; ++s) {
            if (vecinos[size_t(t) * 3 + size_t(s)] == previo && previo >= 0) continue;
            const int32_t a = v[s], b = v[(s + 1) % 3];
            const double da = orienta(x1, y1, x2, y2, X[a], Y[a]), db = orienta(x1, y1, x2, y2, X[b], Y[b]);
            if ((da < 0) == (db < 0)) continue;
            // Where the line crosses the side, and whether that is ahead of P and before Q.
            const double f = da / (da - db);
            const double cx = X[a] + f * (X[b] - X[a]), cy = Y[a] + f * (Y[b] - Y[a]);
            const double d = ((cx - x1) * (x2 - x1) + (cy - y1) * (y2 - y1)) / largo;
            if (d < 0 || d > largo) continue;
            salida = s, u = f;
            r.push_back({d, Z[a] + u * (Z[b] - Z[a])});
            break;
        }
        if (salida < 0) return;
        const int32_t siguiente = vecinos[size_t(t) * 3 + size_t(salida)];
        if (siguiente < 0) return;
        previo = t, t = siguiente;
    }
}

double secciones() {
    adyacencia();
    const auto& f = qlm::Eje_Estado.Tabla_Estaciones;
    std::vector<std::pair<double, double>> r;
    size_t cruces = 0;
    int32_t t = 0;
    for (int32_t i = 1; i <= f.N; ++i) {
        const qlm::Estacion_Eje& s = std::as_const(f.Fila)[i];
        const double ux = s.X_Izq - s.X, uy = s.Y_Izq - s.Y;
        r.clear();
        corta(t, s.X + 30 * ux, s.Y + 30 * uy, s.X - 30 * ux, s.Y - 30 * uy, r);
        cruces += r.size();
    }
    benchmark::DoNotOptimize(cruces);
    return 0;
}

} // namespace recorrido

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    QApplication app(argc, argv);
    int rc = 0;
    if (fresco::Main(argc, argv, {{"secciones_1001_primera", "recorrido_simple", modelo_eje, secciones_primera, modelo_eje},
                                  {"recorrido_simple", "", modelo_eje, recorrido::secciones, modelo_eje}}, {}, rc))
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
