// Boxing a 10 km road: 1,000 cross sections of rough ground, each fitted with a two-lane typical
// section (slopes cast, topsoil stripped), its cut and fill measured, then the volumes by average
// end areas and their listing. The goal is well under 2 s for the whole road.
#include "work/constructores.h"
#include "core/estado.h"
#include "road/cajeo_nucleo.h"
#include "road/superf_dos_pol.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace qlm;

std::vector<Linea_Sec> terrenos(int n) {
    std::mt19937 gen(10);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Linea_Sec> r(static_cast<size_t>(n));
    double base = 100;
    for (auto& t : r) {
        base += 0.5 * u(gen);
        double z = base + 4 * u(gen);
        const double ladera = 0.3 * u(gen);
        for (double x = -30; x <= 30.001; x += 1.5 + 0.5 * u(gen)) {
            t.push_back({x, z});
            z += ladera * 1.5 + 0.3 * u(gen);
        }
    }
    return r;
}

// The fitted line and the ground as the section drawing holds them: polyline 1 and 2.
void a_dibujo(const Encaje_Seccion& e) {
    W.NPuntos = 0;
    W.NPol = 0;
    Arreglo<int32_t> idx;
    for (const Linea_Sec* l : {&e.Terreno, &e.Tipo}) {
        idx.Redim(int32_t(l->size()));
        int32_t k = 0;
        for (const Pto_Sec& p : *l) {
            Punto_crea(QString(), p.X, p.Z, 0, QString(), 1);
            idx[++k] = W.NPuntos;
        }
        W.CapaActual = 1;
        Crea_Pol_Capa(k, idx);
    }
}

void BM_Cajeo_10km(benchmark::State& st) {
    const int n = int(st.range(0));
    const std::vector<Linea_Sec> t = terrenos(n);
    const Linea_Sec tipo{{-12, -2}, {-6, 0}, {-3.5, 0.07}, {0, 0.14}, {3.5, 0.07}, {6, 0}, {12, -2}};
    const Taludes_Seccion taludes = {{1, 2}, {2, 1}, {1, 2}, {2, 1}};
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    for (auto _ : st) {
        std::vector<Areas_Seccion> areas;
        areas.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            const Encaje_Seccion e = Encaja_Seccion(t[size_t(i)], tipo, 100 + 0.002 * i, taludes, 0.3, 2, 2);
            a_dibujo(e);
            Areas_Seccion a;
            a.PK = 10.0 * i;
            Superf_dos_Pol0(1, 2, 0, a.Desm, a.Terr);
            areas.push_back(a);
        }
        const std::vector<Fila_Volumen> f = Volumenes_Areas_Medias(areas);
        Listado_Volumenes_Datos d;
        d.Longitud = 10.0 * n;
        benchmark::DoNotOptimize(Listado_Volumenes(d, f));
    }
}
BENCHMARK(BM_Cajeo_10km)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
