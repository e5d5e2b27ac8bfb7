// The spatial indexes on layouts that are not one even spread, each of 200,000 points: one compact
// site (a 2 km square), the same with one point 300 km off, a dense core with a sparse halo (the
// distance from the centre drawn from an exponential of mean 300 m, as aerial and ground surveys
// merged give), a ring (3 km radius, 200 m wide), a 1 cm lattice 3.2 m across (100,000 points, a
// scanned structure) in the middle of a 10 km square holding another 100,000, and 30 % of the
// points at one place in the middle of a compact site (rows that lost their coordinates); and the
// compact site with one point 10,000 km off, as a mistyped coordinate gives, or with its last tenth
// 300 km east, a second site surveyed apart. Each
// build should cost about what it costs on the compact layout: the pickers' point grid, the shape
// commands' look-ups of a point at a place (20,000, with the grid's build), the section-cut model
// and the model from polyline sides (on the sides of the layout's own model).
//
//   indices_desiguales                 the Google Benchmark cases: times, and per case the counts
//                                      (candidates a pick or a look-up, triangles a cut) and bytes
//   indices_desiguales --tabla[=TEXT] [--sin-callgrind]
//                                      for every build and layout (whose name holds TEXT), in a child process each: its
//                                      instructions (callgrind, every thread, when valgrind is
//                                      installed), the bytes the index keeps and the process's
//                                      peak, each beside the compact layout's
//   indices_desiguales ... --puntos=N  the layouts of N points (a lattice of N / 2)
//   indices_desiguales --caso=BUILD/LAYOUT [--callgrind]
//                                      one child: the layout, then the build once, its figures
//                                      printed on one line
#include "model/puntos_busca.h"
#include "terrain/corte_terreno.h"
#include "terrain/delaunay.h"
#include "terrain/mdt_de_polilineas.h"
#include "terrain/mdt_rectas.h"
#include "work/constructores.h"
#include "work/sel_indices.h"
#include "core/estado.h"

#include <algorithm>
#include <array>
#include <bit>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <numbers>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QLM_CALLGRIND 1
#endif

using namespace qlm;

namespace {

// Points a layout holds (--puntos=N), and the option that passes it on to a child.
int32_t N = 200000;
std::string opcion_puntos;
enum Disposicion { Compacto, Un_Punto_Lejano, Nucleo_Y_Halo, Anillo, Detalle_1cm, Un_Sitio_30, Punto_A_10000_km, Dos_Sitios, Disposiciones };
const char* const nombres[] = {"compacto", "un_punto_lejano", "nucleo_y_halo", "anillo", "detalle_1cm", "un_sitio_30", "punto_a_10000_km", "dos_sitios"};

// The layout's points in a fresh work (one layer, on), and, when asked, its model straight from
// the fast core, the points in centimetres for it.
void levantamiento(int d, bool modelo) {
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("C1"), -1, 255, 0);
    Ptos_Redim(N);
    std::mt19937 g(1);
    std::uniform_real_distribution<double> u(0, 1);
    const auto pon = [](int32_t i, double x, double y) {
        W.PtoX[i] = std::round(x * 1000) / 1000, W.PtoY[i] = std::round(y * 1000) / 1000;
        W.PtoZ[i] = 600 + 0.01 * x + 3 * std::sin(y / 97.0), W.PtoCapa[i] = 1;
    };
    for (int32_t i = 1; i <= N; ++i) {
        double x = 2000 * u(g) - 1000, y = 2000 * u(g) - 1000;
        if (d == Un_Punto_Lejano && i == N) x = y = 212132;
        if (d == Punto_A_10000_km && i == N) x = y = 7071068;
        if (d == Nucleo_Y_Halo) {
            const double r = -300 * std::log(1 - u(g)), a = 2 * std::numbers::pi * u(g);
            x = r * std::cos(a), y = r * std::sin(a);
        }
        if (d == Anillo) {
            const double r = 2900 + 200 * u(g), a = 2 * std::numbers::pi * u(g);
            x = r * std::cos(a), y = r * std::sin(a);
        }
        if (d == Detalle_1cm) {
            const int32_t lado = int32_t(std::ceil(std::sqrt(double(N / 2))));
            if (i <= N / 2) x = 0.01 * ((i - 1) % lado), y = 0.01 * ((i - 1) / lado);
            else x = 10000 * u(g) - 5000, y = 10000 * u(g) - 5000;
        }
        if (d == Un_Sitio_30 && i % 10 < 3) x = y = 0;
        if (d == Dos_Sitios && i > N - N / 10) x += 300000;
        pon(i, x, y);
    }
    if (!modelo) return;
    std::vector<MDT_Vertice> v(size_t(N) + 4);
    for (int32_t i = 1; i <= N; ++i) v[size_t(i)] = {int32_t(std::lround(W.PtoX[i] * 100)), int32_t(std::lround(W.PtoY[i] * 100)), i};
    std::sort(v.begin() + 1, v.begin() + N + 1, [](auto& a, auto& b) { return a.X < b.X; });
    std::vector<MDT_Triangulo> t;
    const auto r = Triangulate2(v, N, t, MDT_Progreso{});
    W.NTri = r.ntri - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t k = 0; k < r.ntri; ++k) {
        const auto& x = t[size_t(k) + 1];
        W.Tri1[k] = v[size_t(x.V1)].Punto, W.Tri2[k] = v[size_t(x.V2)].Punto, W.Tri3[k] = v[size_t(x.V3)].Punto;
    }
}

// Points of the layout for picks and look-ups (20,000): a pick's box a metre across up to 2 m
// off the point each way, half the look-ups at the point and half 0.25 m off.
std::vector<int32_t> puntos_al_azar(unsigned semilla) {
    std::mt19937 g(semilla);
    std::vector<int32_t> p(20000);
    for (int32_t& i : p) i = 1 + int32_t(g() % uint32_t(N));
    return p;
}

// Cuts of 40 m from points of the model (a metre off) in random directions.
std::vector<std::array<double, 4>> cortes(int cuantos) {
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(-1, 1), angulo(0, 2 * std::numbers::pi);
    std::vector<std::array<double, 4>> r;
    for (int k = 0; k < cuantos; ++k) {
        const int32_t p = 1 + int32_t(g() % uint32_t(N));
        const double x = W.PtoX[p] + u(g), y = W.PtoY[p] + u(g), a = angulo(g);
        r.push_back({x, y, x + 40 * std::cos(a), y + 40 * std::sin(a)});
    }
    return r;
}

// Bytes the allocator holds in use.
size_t en_uso() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The builds, each as the commands make it: what it keeps stays in `hecho` until the next.
struct Hecho {
    Rejilla_Cajas rejilla;
    Modelo_Corte corte;
    size_t hallados = 0;
    std::vector<int32_t> encontrados;      // the look-ups' answers, or the triangles' corners
};

// A signature of what the build gives (its answers, the points a pick meets, the cuts), to tell
// that two builds give the same.
struct Firma {
    uint64_t h = 1469598103934665603ull;
    void operator()(uint64_t v) {
        for (int k = 0; k < 8; ++k) h = (h ^ ((v >> (8 * k)) & 255)) * 1099511628211ull;
    }
    void operator()(double v) { (*this)(std::bit_cast<uint64_t>(v)); }
};

enum Indice { Rejilla, Busca, Corte, Lineas, Indices };
const char* const indices[] = {"rejilla", "busca", "corte", "lineas"};

struct Lados {
    std::vector<int32_t> a, b;
    std::vector<double> X, Y;
};
Lados lados;

// The sides of the layout's model as the model from polyline sides takes them.
void prepara_lineas() {
    Arreglo<int32_t> ra, rb;
    int32_t m = 0;
    MDT_Rectas_Optimizadas(m, ra, rb);
    lados = {};
    for (int32_t i = 1; i <= m; ++i) lados.a.push_back(std::min(ra[i], rb[i])), lados.b.push_back(std::max(ra[i], rb[i]));
    const auto px = W.PtoX.Datos(), py = W.PtoY.Datos();
    lados.X.assign(px.begin(), px.end()), lados.Y.assign(py.begin(), py.end());
}

[[gnu::noinline]] void construye(int indice, Hecho& h, const std::vector<int32_t>& sitios) {
    switch (indice) {
    case Rejilla:
        Rejilla_De_Puntos(h.rejilla, W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos);
        break;
    case Busca: {
        Busca_XY_Activo busca;
        for (size_t k = 0; k < sitios.size(); ++k) {
            const int32_t p = sitios[k];
            h.encontrados.push_back(busca(W.PtoX[p] + (k % 2 ? 0 : 0.25), W.PtoY[p]));
            h.hallados += h.encontrados.back() > 0;
        }
        break;
    }
    case Corte:
        h.corte.Carga_Triangulos(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
        break;
    case Lineas: {
        bool parado = false;
        for (const auto& t : Triangulos_De_Lineas(lados.a, lados.b, lados.X, lados.Y, [](int32_t) { return false; }, parado))
            h.encontrados.insert(h.encontrados.end(), {t.A, t.B, t.C});
        break;
    }
    }
}

// The build's figures besides its cost: candidates a pick (and the points that meet the pick),
// candidates a look-up (those the grid hands out for it), triangles a cut (and the crossings it
// finds), triangles of the model from lines.
struct Cifras {
    double cifra = 0, cierta = 0;
    Firma firma;
};

// The candidates a look-up of the box puts to the test: those up to the first that `vale` takes,
// where the grid hands them out in order, otherwise all it gathers.
template <class R, class F>
size_t examinados(const R& r, double x0, double y0, double x1, double y1, F&& vale, std::vector<int32_t>& ids) {
    if constexpr (requires(int32_t i, size_t* e) { r.Primero(x0, y0, x1, y1, vale, i, e); }) {
        size_t n = 0;
        int32_t i;
        return r.Primero(x0, y0, x1, y1, vale, i, &n) ? n : 0;
    } else {
        return r.Consulta(x0, y0, x1, y1, ids) ? ids.size() : 0;
    }
}

Cifras cifras(int indice, Hecho& h) {
    Cifras c;
    std::vector<int32_t> ids;
    if (indice == Rejilla) {
        std::mt19937 g(3);
        std::uniform_real_distribution<double> u(-2, 2);
        for (const int32_t p : puntos_al_azar(2)) {
            const double x = W.PtoX[p] + u(g), y = W.PtoY[p] + u(g);
            if (h.rejilla.Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5, ids)) c.cifra += double(ids.size()) / 20000;
            for (const int32_t i : ids)
                if (std::abs(W.PtoX[i] - x) <= 0.5 && std::abs(W.PtoY[i] - y) <= 0.5) c.cierta += 1.0 / 20000, c.firma(uint64_t(i));
        }
    } else if (indice == Busca) {
        Rejilla_Cajas r;
        Rejilla_De_Puntos(r, W.PtoX.Datos(), W.PtoY.Datos(), W.NPuntos);
        const auto sitios = puntos_al_azar(4);
        for (size_t k = 0; k < sitios.size(); ++k) {
            const double x = W.PtoX[sitios[k]] + (k % 2 ? 0 : 0.25), y = W.PtoY[sitios[k]];
            // The candidates a look-up puts to the test: those before the first that holds, where
            // the grid hands them out in order, otherwise all it gathers.
            const auto vale = [&](int32_t i) { return std::abs(W.PtoX[i] - x) < 0.005 && std::abs(W.PtoY[i] - y) < 0.005; };
            c.cifra += double(examinados(r, x - 0.005, y - 0.005, x + 0.005, y + 0.005, vale, ids)) / 20000;
        }
        c.cierta = double(h.hallados);
        for (const int32_t i : h.encontrados) c.firma(uint64_t(i));
    } else if (indice == Corte) {
        const auto k = cortes(2000);
        for (const auto& e : k) {
            c.cifra += double(h.corte.Coste(e[0], e[1], e[2], e[3]).triangulos) / double(k.size());
            const auto corte = h.corte.Corta(e[0], e[1], e[2], e[3]);
            c.cierta += double(corte.size()) / double(k.size());
            for (const Corte_Punto& p : corte) c.firma(p.D), c.firma(p.Z), c.firma(uint64_t(p.Orden));
        }
    } else {
        c.cifra = double(h.encontrados.size() / 3), c.cierta = double(lados.a.size());
        for (const int32_t i : h.encontrados) c.firma(uint64_t(i));
    }
    return c;
}

void prepara(int disposicion, int indice) {
    levantamiento(disposicion, indice == Corte || indice == Lineas);
    if (indice == Lineas) prepara_lineas();
}

void BM_Indice(benchmark::State& st) {
    const int indice = int(st.range(0)), d = int(st.range(1));
    prepara(d, indice);
    const auto sitios = puntos_al_azar(4);
    size_t bytes = 0;
    auto h = std::make_unique<Hecho>();
    for (auto _ : st) {
        st.PauseTiming();
        h = std::make_unique<Hecho>();
        const size_t antes = en_uso();
        st.ResumeTiming();
        construye(indice, *h, sitios);
        st.PauseTiming();
        bytes = en_uso() - antes;
        st.ResumeTiming();
    }
    const Cifras c = cifras(indice, *h);
    st.counters["bytes"] = double(bytes);
    st.counters["cifra"] = c.cifra;
    st.counters["cierta"] = c.cierta;
    st.SetLabel(std::string(indices[indice]) + "/" + nombres[d]);
}

void todos(benchmark::internal::Benchmark* b) {
    for (int i = 0; i < Indices; ++i)
        for (int d = 0; d < Disposiciones; ++d) b->Args({i, d});
}
BENCHMARK(BM_Indice)->Apply(todos)->Unit(benchmark::kMillisecond)->Iterations(1);

// One child: the layout, the build once (the only part callgrind instruments, when asked), then
// its figures on one line.
int caso(const std::string& nombre, bool callgrind) {
    int indice = -1, d = -1;
    for (int i = 0; i < Indices; ++i)
        for (int k = 0; k < Disposiciones; ++k)
            if (nombre == std::string(indices[i]) + "/" + nombres[k]) indice = i, d = k;
    if (indice < 0) {
        std::fprintf(stderr, "caso desconocido: %s\n", nombre.c_str());
        return 2;
    }
    prepara(d, indice);
    const auto sitios = puntos_al_azar(4);
    Hecho h;
    const size_t antes = en_uso();
    const auto t0 = std::chrono::steady_clock::now();
#ifdef QLM_CALLGRIND
    if (callgrind) CALLGRIND_START_INSTRUMENTATION;
#endif
    construye(indice, h, sitios);
#ifdef QLM_CALLGRIND
    if (callgrind) CALLGRIND_STOP_INSTRUMENTATION;
#endif
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const size_t bytes = en_uso() - antes;
    struct rusage u {};
    getrusage(RUSAGE_SELF, &u);
    const Cifras c = cifras(indice, h);
    std::printf("CASO %s bytes=%zu pico=%ld cifra=%.3f cierta=%.3f ms=%.1f firma=%016llx\n", nombre.c_str(), bytes, u.ru_maxrss,
                c.cifra, c.cierta, ms, (unsigned long long)c.firma.h);
    return 0;
}

// The table: every build on every layout, each in a child (under callgrind where valgrind is
// installed), beside the compact layout's.
int tabla(const char* programa, const char* filtro, bool callgrind) {
    const bool valgrind = callgrind && std::system("valgrind --version >/dev/null 2>&1") == 0;
    std::printf("%-8s %-16s %14s %7s %12s %7s %10s %9s %9s %9s %16s\n", "indice", "disposicion", "instrucciones", "x comp", "bytes",
                "x comp", "pico KB", "cifra", "cierta", "ms", "firma");
    for (int i = 0; i < Indices; ++i) {
        double base_i = 0, base_b = 0;
        for (int d = 0; d < Disposiciones; ++d) {
            const std::string nombre = std::string(indices[i]) + "/" + nombres[d];
            if (filtro && nombre.find(filtro) == std::string::npos) continue;
            double instrucciones = 0, bytes = 0, cifra = 0, cierta = 0, ms = 0;
            char firma[32] = "";
            long pico = 0;
            const auto lee = [&](const std::string& orden, bool medida) {
                FILE* f = popen(orden.c_str(), "r");
                if (!f) return;
                char linea[512];
                while (std::fgets(linea, sizeof linea, f)) {
                    if (const char* c = std::strstr(linea, "Collected : ")) instrucciones = std::atof(c + 12);
                    if (medida && std::strncmp(linea, "CASO ", 5) == 0) {
                        size_t b = 0;
                        std::sscanf(std::strstr(linea, "bytes="), "bytes=%zu pico=%ld cifra=%lf cierta=%lf ms=%lf firma=%31s", &b, &pico,
                                    &cifra, &cierta, &ms, firma);
                        bytes = double(b);
                    }
                }
                pclose(f);
            };
            lee(std::string(programa) + opcion_puntos + " --caso=" + nombre + " 2>&1", true);
            if (valgrind)
                lee("valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file=/dev/null " + std::string(programa) +
                        opcion_puntos + " --caso=" + nombre + " --callgrind 2>&1",
                    false);
            if (d == Compacto) base_i = instrucciones, base_b = bytes;
            std::printf("%-8s %-16s %14.0f %7.2f %12.0f %7.2f %10ld %9.2f %9.2f %9.1f %16s\n", indices[i], nombres[d], instrucciones,
                        base_i > 0 ? instrucciones / base_i : 0, bytes, base_b > 0 ? bytes / base_b : 0, pico, cifra, cierta, ms, firma);
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool callgrind = false, sin = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--puntos=", 9) == 0) N = std::atoi(argv[i] + 9), opcion_puntos = std::string(" ") + argv[i];
        callgrind = callgrind || std::strcmp(argv[i], "--callgrind") == 0;
        sin = sin || std::strcmp(argv[i], "--sin-callgrind") == 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--caso=", 7) == 0) return caso(argv[i] + 7, callgrind);
        if (std::strcmp(argv[i], "--tabla") == 0) return tabla(argv[0], nullptr, !sin);
        if (std::strncmp(argv[i], "--tabla=", 8) == 0) return tabla(argv[0], argv[i] + 8, !sin);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
