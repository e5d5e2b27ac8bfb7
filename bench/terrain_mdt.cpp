// The terrain model of a million-point work, as the user runs it: the close-point filter before the
// fast method (aim: 0.2 s on every layout), the whole fast method "Calcular MDT" (aim: 2 s), and
// the classic method with 100,000 breakline segments (aim: under 3 s) beside CGAL's constrained
// triangulation of the same points and segments, with the ratio, and the classic method on a survey
// with a tenth of its places measured twice. Fresh and warm, each beside its
// peer: "Calcular MDT" (its redraw held back) beside CGAL's Delaunay triangulation from the work's
// point arrays to its triangle arrays, the classic method with the breaklines beside CGAL's
// constrained triangulation of the same points and segments, and the classic method on that work
// with three points more, whose model closes its border with a flat triangle that the border pass
// takes off, beside the method on the work without them.
#include "fresco_caliente.h"
#include "nubes.h"
#include "oraculo_cgal.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "terrain/calcula_mdt.h"
#include "terrain/puntos_preparacion.h"
#include "view/terreno_vista.h"
#include "view/extremos.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

double segundos(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The drawing as the user sees it once the work is open: the whole extent in a 1920 x 1080 view.
void obra_vista() {
    qlm::Pic_Dibujo().Redimensiona(1920, 1080);
    qlm::Zoom_Todo();
}

// A work of one drawing: the points on one layer that is on; breaklines as polylines of
// `por_polilinea` segments along runs of points close together. The points of `mas` follow those
// of `p` in the work and take no part in the breaklines.
void obra(const std::vector<nubes::Punto>& p, int32_t segmentos, int32_t por_polilinea = 10,
          const std::vector<nubes::Punto>& mas = {}) {
    using namespace qlm;
    Estado_Reiniciar();
    Capa_Anade(QStringLiteral("Terreno"), -1, 0, 0);
    const int32_t n = int32_t(p.size());
    Ptos_Redim(n + int32_t(mas.size()));
    for (int32_t i = 1; i <= n + int32_t(mas.size()); ++i) {
        const nubes::Punto& q = i <= n ? p[size_t(i - 1)] : mas[size_t(i - n - 1)];
        W.PtoX[i] = q.x, W.PtoY[i] = q.y, W.PtoZ[i] = q.z;
        W.PtoCapa[i] = 1;
    }
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    obra_vista();
    if (segmentos == 0) return;
    // Breakline vertices: points near each other (neighbours in a coarse grid order).
    std::vector<int32_t> cerca(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) cerca[size_t(i)] = i + 1;
    std::sort(cerca.begin(), cerca.end(), [&](int32_t a, int32_t b) {
        const auto& u = p[size_t(a - 1)];
        const auto& v = p[size_t(b - 1)];
        const int fu = int(u.y / 50), fv = int(v.y / 50);
        return fu != fv ? fu < fv : (fu % 2 ? u.x > v.x : u.x < v.x);
    });
    Arreglo<int32_t> vert;
    vert.Redim(por_polilinea + 1);
    const int32_t paso = std::max(1, n / std::max(1, segmentos + 2 * (segmentos / por_polilinea)));
    int32_t k = 0;
    for (int32_t s = 0; s < segmentos / por_polilinea && k + (por_polilinea + 1) * paso < n; ++s) {
        for (int32_t j = 1; j <= por_polilinea + 1; ++j) vert[j - 1] = cerca[size_t(k + j * paso)];
        Arreglo<int32_t> a;
        a.Redim(por_polilinea + 1);
        a[0] = 0;
        for (int32_t j = 1; j <= por_polilinea + 1; ++j) a[j] = vert[j - 1];
        Pol_crea_de_Ptos(por_polilinea + 1, a, 1);
        k += (por_polilinea + 2) * paso;
    }
}

// "Calcular MDT" with the redraw that ends it held back.
void calcula_sin_dibujo() {
    qlm::Sesion.Lote_Dibujos = -1;
    qlm::MDT_Calcular(0, 0);
    qlm::Sesion.Lote_Dibujos = 0;
}

void BM_Filtro_De_Cercanos(benchmark::State& st) {
    const auto d = nubes::Disposicion(st.range(0));
    obra(nubes::Genera(d, 1000000), 0);
    double t = 0;
    int32_t conservados = 0;
    for (auto _ : st) {
        qlm::Arreglo<int16_t> usados;
        const auto t0 = std::chrono::steady_clock::now();
        qlm::Puntos_sin_Repetir_Activados(usados, st.range(1) / 1000.0, conservados);
        t += segundos(t0);
    }
    st.SetLabel(nubes::Nombre(d));
    st.counters["quiloma_s"] = t / double(st.iterations());
    st.counters["conservados"] = conservados;
}
BENCHMARK(BM_Filtro_De_Cercanos)->ArgsProduct({{0, 1, 2}, {1, 1000}})->Unit(benchmark::kMillisecond)->Iterations(3);

// "Calcular MDT" on a million points and no breakline chooses the fast method: the whole command
// with the redraw of the shaded model that ends it, and apart the computation alone (the redraw
// held back) and that redraw after it.
void BM_Calcular_MDT_Rapido(benchmark::State& st) {
    const auto d = nubes::Disposicion(st.range(0));
    const auto p = nubes::Genera(d, 1000000);
    std::vector<double> entero, calculo, dibujo;
    for (auto _ : st) {
        obra(p, 0);
        auto t0 = std::chrono::steady_clock::now();
        qlm::MDT_Calcular(0, 0);
        entero.push_back(segundos(t0));
        obra(p, 0);
        t0 = std::chrono::steady_clock::now();
        calcula_sin_dibujo();
        calculo.push_back(segundos(t0));
        t0 = std::chrono::steady_clock::now();
        qlm::Dibuja_1(0);
        dibujo.push_back(segundos(t0));
    }
    st.SetLabel(nubes::Nombre(d));
    st.counters["quiloma_s"] = mediana(entero);
    st.counters["calculo_s"] = mediana(calculo);
    st.counters["dibujo_s"] = mediana(dibujo);
    st.counters["triangulos"] = qlm::W.NTri + 1;
}
BENCHMARK(BM_Calcular_MDT_Rapido)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The redraw alone of the shaded model a fast "Calcular MDT" leaves, repeated on one model.
void BM_Redibujo_MDT(benchmark::State& st) {
    const auto d = nubes::Disposicion(st.range(0));
    obra(nubes::Genera(d, 1000000), 0);
    calcula_sin_dibujo();
    std::vector<double> t;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        qlm::Dibuja_1(0);
        t.push_back(segundos(t0));
    }
    st.SetLabel(nubes::Nombre(d));
    st.counters["quiloma_s"] = mediana(t);
    st.counters["cortes"] = qlm::Terreno_Vista.NVertices_Mostrados;
}
BENCHMARK(BM_Redibujo_MDT)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The extents of a million-point work with its terrain model, as a view with no scale yet asks
// for them (points and the model's triangles both shown).
void BM_Maximos_Y_Minimos(benchmark::State& st) {
    const auto d = nubes::Disposicion(st.range(0));
    obra(nubes::Genera(d, 1000000), 0);
    calcula_sin_dibujo();
    auto& f = qlm::W.Ver_Flags;
    f.Puntos_Ver() = 1;
    f.Terreno.MDT_Ver = 1;
    std::vector<double> t;
    for (auto _ : st) {
        qlm::W.Vista_Estado.Escala = 0;
        const auto t0 = std::chrono::steady_clock::now();
        qlm::MaximosyMinimos(0);
        t.push_back(segundos(t0));
    }
    st.SetLabel(nubes::Nombre(d));
    st.counters["quiloma_s"] = mediana(t);
}
BENCHMARK(BM_Maximos_Y_Minimos)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The classic method with breaklines beside CGAL alone on the same points and segments (all the
// points in its spatial order, then the segments between their vertices).
void BM_Clasico_Con_Roturas_Frente_A_CGAL(benchmark::State& st) {
    const auto d = nubes::Disposicion(st.range(0));
    const auto p = nubes::Genera(d, 1000000);
    std::vector<double> qx, qy;
    for (const auto& x : p) qx.push_back(x.x), qy.push_back(x.y);
    double nuestro = 0, cgal = 0;
    size_t segmentos = 0;
    for (auto _ : st) {
        obra(p, 100000);
        std::vector<oraculo::Segmento> s;
        for (int32_t k = 1; k <= qlm::W.NPol; ++k) {
            const auto& pol = qlm::W.Poli_Datos[k];
            for (int32_t j = 2; j <= pol.NVertices; ++j) s.push_back({pol.Vertices[j - 1] - 1, pol.Vertices[j] - 1});
        }
        segmentos = s.size();
        auto t0 = std::chrono::steady_clock::now();
        qlm::MDT_Calcular(0, 0);
        nuestro += segundos(t0);
        t0 = std::chrono::steady_clock::now();
        const oraculo::Delaunay_Restringida_Cgal cdt(qx, qy, s);
        cgal += segundos(t0);
    }
    const double it = double(st.iterations());
    st.SetLabel(nubes::Nombre(d));
    st.counters["quiloma_s"] = nuestro / it;
    st.counters["cgal_s"] = cgal / it;
    st.counters["ratio"] = nuestro / cgal;
    st.counters["segmentos"] = double(segmentos);
}
BENCHMARK(BM_Clasico_Con_Roturas_Frente_A_CGAL)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

// The classic method on a survey where 100,000 places of the uniform million were measured twice
// (the second point 2.5 m lower, as the foot under a wall's top), with the 100,000 breakline
// segments: the model takes one point of each place and every point stays in the work.
void BM_Clasico_Con_Repetidos(benchmark::State& st) {
    auto p = nubes::Genera(nubes::Disposicion::Uniforme, 1000000);
    for (size_t k = 0; k < 100000; ++k) p.push_back({p[k * 10].x, p[k * 10].y, p[k * 10].z - 2.5});
    std::vector<double> t;
    for (auto _ : st) {
        obra(p, 100000);
        const auto t0 = std::chrono::steady_clock::now();
        qlm::MDT_Calcular(0, 0);
        t.push_back(segundos(t0));
    }
    st.counters["quiloma_s"] = mediana(t);
    st.counters["puntos"] = qlm::W.NPuntos;
    st.counters["triangulos"] = qlm::W.NTri + 1;
}
BENCHMARK(BM_Clasico_Con_Repetidos)->Unit(benchmark::kMillisecond)->Iterations(3);

// Three points off the corner of the 10 km square, outside the survey: A and B close its border
// there, and C lies 0.19 mm inside their line, off whole millimetres, as rounding leaves a point
// computed on it. The model closes the border with the flat triangle A-C-B, which the border pass
// takes off (C is within half a millimetre of the line A-B).
const std::vector<nubes::Punto> borde_plano{{-3.00024, 1.00003, 120}, {1.00003, -3.00024, 120}, {-0.99948, -1.00046, 120}};

// The fresh and warm cases: the uniform million points, read into the work before each run.
std::vector<nubes::Punto> puntos_fresco;
std::vector<double> fx, fy;
std::vector<oraculo::Segmento> fsegmentos;

void prepara_puntos() {
    puntos_fresco = nubes::Genera(nubes::Disposicion::Uniforme, 1000000);
    fx.clear(), fy.clear();
    for (const auto& q : puntos_fresco) fx.push_back(q.x), fy.push_back(q.y);
}

// The breaklines of the classic case as position pairs, from the polylines the work holds.
void prepara_roturas() {
    prepara_puntos();
    obra(puntos_fresco, 100000);
    fsegmentos.clear();
    for (int32_t k = 1; k <= qlm::W.NPol; ++k) {
        const auto& pol = qlm::W.Poli_Datos[k];
        for (int32_t j = 2; j <= pol.NVertices; ++j) fsegmentos.push_back({pol.Vertices[j - 1] - 1, pol.Vertices[j] - 1});
    }
}

double mdt_rapido() {
    calcula_sin_dibujo();
    benchmark::DoNotOptimize(qlm::W.NTri);
    return 0;
}

// CGAL's Delaunay triangulation from the work's point arrays to its triangle arrays.
double cgal_a_triangulos() {
    using namespace qlm;
    const int32_t n = W.NPuntos;
    const oraculo::Delaunay_Cgal dt(W.PtoX.Datos().subspan(1, size_t(n)), W.PtoY.Datos().subspan(1, size_t(n)));
    const auto t = dt.Triangulos();
    W.NTri = int32_t(t.size()) - 1;
    for (auto* a : {&W.Tri1, &W.Tri2, &W.Tri3}) a->Redim(W.NTri);
    auto a = W.Tri1.Datos_Escritura(), b = W.Tri2.Datos_Escritura(), c = W.Tri3.Datos_Escritura();
    for (size_t k = 0; k < t.size(); ++k) a[k] = t[k][0] + 1, b[k] = t[k][1] + 1, c[k] = t[k][2] + 1;
    return 0;
}

double cgal_restringida() {
    const oraculo::Delaunay_Restringida_Cgal cdt(fx, fy, fsegmentos);
    benchmark::DoNotOptimize(cdt.Caras());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Settings go to a folder of the run's own, not the user's; no window is shown.
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    const auto obra_plana = [] { obra(puntos_fresco, 0); };
    const auto obra_roturas = [] { obra(puntos_fresco, 100000); };
    const auto obra_roturas_borde = [] { obra(puntos_fresco, 100000, 10, borde_plano); };
    int rc = 0;
    if (fresco::Main(argc, argv,
                     {{"calcular_mdt_1M_uniforme", "cgal_delaunay_a_triangulos", [&] { prepara_puntos(), obra_plana(); },
                       mdt_rapido, obra_plana},
                      {"cgal_delaunay_a_triangulos", "", [&] { prepara_puntos(), obra_plana(); }, cgal_a_triangulos,
                       obra_plana},
                      {"clasico_100k_roturas", "cgal_restringida_100k", prepara_roturas, mdt_rapido, obra_roturas},
                      {"clasico_100k_roturas_borde_plano", "clasico_100k_roturas", [&] { prepara_roturas(), obra_roturas_borde(); },
                       mdt_rapido, obra_roturas_borde},
                      {"cgal_restringida_100k", "", prepara_roturas, cgal_restringida}},
                     {}, rc))
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
