// Every road listing of a 10 km road: 1,000 cross profiles with 31 terrain vertices each, a plan
// axis of 50 vertices, a grade line of 40 with a vertical curve at each inner vertex, three typical
// sections and three materials. The grade line is computed again and read at every profile, as
// the listings read it after an edit of the line. The goal is all of them written in well under a
// second.
#include "core/numeros_texto.h"
#include "kernels/listados_textos.h"
#include "road/rasante_calculo.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using namespace qlm;

// The grade line: a vertex every 250 m, Kv 2,010 to 2,380 at the inner ones.
Rasante_Entrada rasante_entrada() {
    Rasante_Entrada e;
    for (int i = 0; i < 40; ++i) {
        e.X.push_back(250.0 * i);
        e.Z.push_back(100.0 + i % 5);
        e.Kv.push_back(i == 0 || i == 39 ? 0 : 2000 + 10 * i);
    }
    return e;
}

// Boxed at the grade line's elevation, each its topsoil measured.
std::vector<Perfil_De_Listado> perfiles(int n, const Rasante_Calculo& linea) {
    std::vector<Perfil_De_Listado> r(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Perfil_De_Listado& p = r[size_t(i)];
        p.PK = 10.0 * i;
        p.Nombre = QStringLiteral("PK") + QString::number(p.PK);
        p.Cota_Terreno = 100 + 5 * std::sin(i / 37.0);
        p.Cota_Rasante = linea.Cota(p.PK);
        p.Superficie_Desmonte = std::max(0.0, 20 * std::sin(i / 11.0));
        p.Superficie_Terraplen = std::max(0.0, -20 * std::sin(i / 11.0));
        p.Estado = Formato_Num(3.25 + i % 7, 2);
        p.X_Eje = 500000 + p.PK, p.Y_Eje = 4400000 + std::sin(i / 50.0);
        p.Con_Polilinea = true;
        for (int k = -15; k <= 15; ++k) p.Terreno.push_back({2.0 * k, p.Cota_Terreno + 0.1 * k});
    }
    return r;
}

void BM_Listados_10km(benchmark::State& st) {
    const Rasante_Entrada e = rasante_entrada();
    std::vector<Perfil_De_Listado> p = perfiles(int(st.range(0)), Rasante_Calcula(e));
    std::vector<Vertice_Listado> planta, rasante;
    for (int i = 0; i < 50; ++i)
        planta.push_back({500000.0 + 200 * i, 4400000.0 + 30 * (i % 3), QStringLiteral("R=%1 L=60").arg(300 + i), QString::number(i)});
    for (int i = 0; i < 40; ++i) rasante.push_back({e.X[size_t(i)], e.Z[size_t(i)], QStringLiteral("KV=%1").arg(e.Kv[size_t(i)]), QString()});
    std::vector<Seccion_Tipo_Listado> secciones(3, Seccion_Tipo_Listado{QStringLiteral("Calzada"), {{-12, -2}, {-6, 0}, {0, 0.14}, {6, 0}, {12, -2}}});
    const QStringList materiales{Material_Nombre(QStringLiteral("V_Asfalto")), Material_Nombre(QStringLiteral("V_Base")),
                                 Material_Nombre(QStringLiteral("V_Subbase"))};
    std::vector<std::vector<double>> areas(3, std::vector<double>(p.size(), 1.5));
    std::vector<double> pk;
    for (const auto& x : p) pk.push_back(x.PK);
    Volumenes_Listado_Datos v;
    v.Longitud = 10000, v.Desbroce = 0.3, v.Talud_Desmonte = QStringLiteral("1/2"), v.Talud_Terraplen = QStringLiteral("2/1");
    v.Cuenta = int(p.size());
    for (auto _ : st) {
        const Rasante_Calculo linea = Rasante_Calcula(e);
        for (Perfil_De_Listado& x : p) x.Rasante_Linea = linea.Cota(x.PK);
        qsizetype t = 0;
        t += Listado_Longitudinal_Texto(1, QStringLiteral("Obra.top"), p).Documento().size();
        t += Listado_Terreno_Texto(1, QStringLiteral("Obra.top"), p, int(p.size())).Documento().size();
        t += Listado_Guitarra_Texto(1, QStringLiteral("Obra.top"), p).Documento().size();
        t += Listado_Volumenes_Texto(v, p).Documento().size();
        t += Listado_Materiales_Texto(1, materiales, areas, pk).Documento().size();
        t += Listado_Planta_Texto(1, QStringLiteral("Obra.top"), planta, p).Documento.size();
        t += Listado_Rasante_Texto(1, QStringLiteral("Obra.top"), rasante, p).Documento.size();
        t += Listado_Secciones_Texto(secciones).Documento().size();
        t += Texto_Lon(p).size();
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_Listados_10km)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
