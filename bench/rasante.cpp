// The design elevation and the superelevation of a 10 km road at 10,000 stations (goal: under
// 10 ms in all): the grade line with a vertical curve every 250 m computed once and read by
// bisection, and the superelevation diagram of 20 curves with clothoids built once and read the
// same way.
#include "road/peralte_diagrama.h"
#include "road/rasante_calculo.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double Largo = 10000;
constexpr int Estaciones = 10000;

qlm::Rasante_Entrada rasante_10km() {
    qlm::Rasante_Entrada e;
    for (int i = 0; i <= 40; ++i) {
        e.X.push_back(i * Largo / 40);
        e.Z.push_back(500 + (i % 2 ? 4.0 : -3.0) + 0.2 * i);
        e.Kv.push_back(i == 0 || i == 40 ? 0 : 2000 + 100 * (i % 7));
    }
    return e;
}

// Main points of 20 left and right curves with clothoids, 500 m apart.
qlm::Puntos_PK principales_10km() {
    qlm::Puntos_PK m;
    m.Anade(0, QString());
    for (int c = 0; c < 20; ++c) {
        const double x = 100 + 500 * c;
        const QString lado = c % 2 ? QStringLiteral("DCHA.") : QStringLiteral("IZDA.");
        m.Anade(x, QStringLiteral("T.E. ") + lado);
        m.Anade(x + 60, QStringLiteral("R.E."));
        m.Anade(x + 240, QStringLiteral("R.S."));
        m.Anade(x + 300, QStringLiteral("T.S. ") + lado);
    }
    m.Anade(Largo, QStringLiteral("FINAL"));
    return m;
}

void BM_Rasante_Y_Peralte_10000(benchmark::State& st) {
    const qlm::Rasante_Entrada e = rasante_10km();
    const qlm::Puntos_PK m = principales_10km();
    qlm::Peralte_Ajustes_Datos a;
    a.Peralte_SiNo = 1;
    a.Peralte = 8;
    a.Bombeo = 2;
    a.Sobreancho = 1.5;
    a.Trancision = 30;
    double suma = 0;
    for (auto _ : st) {
        const qlm::Rasante_Calculo r = qlm::Rasante_Calcula(e);
        const qlm::Peralte_Diagrama_Datos d = qlm::Peralte_Diagrama_Calcula(m, a, 3);
        for (int k = 0; k < Estaciones; ++k) {
            const double pk = k * Largo / Estaciones + 0.37;
            double izq = -a.Bombeo, dch = -a.Bombeo;
            d.En_PK(pk, izq, dch);
            suma += r.Cota(pk) + izq + dch;
        }
    }
    benchmark::DoNotOptimize(suma);
}
BENCHMARK(BM_Rasante_Y_Peralte_10000)->Unit(benchmark::kMillisecond);

// The lookups alone, on a line and a diagram already built.
void BM_Solo_Consultas_10000(benchmark::State& st) {
    const qlm::Rasante_Calculo r = qlm::Rasante_Calcula(rasante_10km());
    qlm::Peralte_Ajustes_Datos a;
    a.Peralte_SiNo = 1;
    a.Peralte = 8;
    a.Bombeo = 2;
    a.Trancision = 30;
    const qlm::Peralte_Diagrama_Datos d = qlm::Peralte_Diagrama_Calcula(principales_10km(), a, 3);
    st.counters["puntos_densos"] = r.Densa.N();
    double suma = 0;
    for (auto _ : st)
        for (int k = 0; k < Estaciones; ++k) {
            const double pk = k * Largo / Estaciones + 0.37;
            double izq = -2, dch = -2;
            d.En_PK(pk, izq, dch);
            suma += r.Cota(pk) + izq + dch;
        }
    benchmark::DoNotOptimize(suma);
}
BENCHMARK(BM_Solo_Consultas_10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
