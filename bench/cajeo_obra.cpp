// Boxing a 10 km road in a work, as the command does it: 1,000 cross-section drawings of a
// straight axis, each with the two-lane typical section set at its grade elevation, the slopes cast
// against its ground, the topsoil stripped and the section rebuilt and measured; then the volumes
// listed and the stake-out plan drawn with its terrain model. The goal is under 2 s.
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_orden.h"
#include "road/rasante_obra.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using namespace qlm;

// A polyline of the active drawing, of this kind, through new points (x, y).
void polilinea_nueva(std::initializer_list<std::pair<double, double>> puntos, int32_t tipo) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(puntos.size()));
    int32_t k = 0;
    for (const auto& [x, y] : puntos) {
        Punto_crea(QString(), x, y, 0, QString(), 1);
        v[++k] = W.NPuntos;
    }
    Crea_Pol_Capa(k, v);
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
}

double suelo(double pk, double x) { return 300 + 0.004 * pk + 3 * std::sin(pk / 400) - 0.2 * std::cos(pk / 900) * x + 0.3 * std::sin(x / 4); }

void obra_10km(int perfiles) {
    Nuevo_FF();
    Sesion.Eje_Actual = 1;
    const double largo = 10.0 * (perfiles - 1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    polilinea_nueva({{0, 0}, {0, largo}}, -3001);
    Quiloma_Haz();
    Crear(tipos::Longitudinal, Rasante_Nombre(1));
    Dibujo_Recarga(Doc.NDibujos);
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    polilinea_nueva({{0, 301}, {largo / 3, 318}, {2 * largo / 3, 325}, {largo, 340}}, Tipo_Rasante_Pol);
    Quiloma_Haz();
    Crear(tipos::Seccion, QStringLiteral("Dos carriles"));
    Dibujo_Recarga(Doc.NDibujos);
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    polilinea_nueva({{-10, -2}, {-6, -0.12}, {-3.5, -0.07}, {0, 0}, {3.5, -0.07}, {6, -0.12}, {10, -2}}, -500);
    Quiloma_Haz();
    for (int k = 0; k < perfiles; ++k) {
        const double pk = 10.0 * k;
        Crear(tipos::Perfil, QStringLiteral("PK ") + QString::number(pk));
        Dibujo_Recarga(Doc.NDibujos);
        Capa_Anade(QStringLiteral("0"), -1, 0, 0);
        Arreglo<int32_t> v;
        v.Redim(25);
        for (int i = 0; i < 25; ++i) {
            const double x = -30 + 2.5 * i;
            Punto_crea(QString(), x, suelo(pk, x), 0, QString(), 1);
            v[i + 1] = W.NPuntos;
        }
        Crea_Pol_Capa(25, v);
        Quiloma_Haz();
        auto& b = Doc.Dibujos[Doc.NDibujos].Perfil_Bloque;
        b.Eje = 1;
        b.Valores[0] = pk;
        b.Valores[1] = suelo(pk, 0);
        b.Datos = {-30, pk, 0, pk, 30, pk};
    }
    Dibujo_Recarga(1);
}

void BM_Cajeo_Obra_10km(benchmark::State& st) {
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    Ajustes_Reabre();
    Dialogos_Guion_Instala();
    for (auto _ : st) {
        st.PauseTiming();
        obra_10km(int(st.range(0)));
        st.ResumeTiming();
        QString informe;
        double desmonte = 0, terraplen = 0, diferencia = 0;
        Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, -1);
        st.PauseTiming();
        st.counters["perfiles"] = double(Cajeo_Estado.Cajeo_Estaciones.size());
        st.counters["desmonte_m3"] = desmonte;
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Cajeo_Obra_10km)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
