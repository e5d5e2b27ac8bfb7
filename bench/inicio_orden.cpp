// The fixed cost every command start pays (and the re-arm of a clicks command after each click):
// "Mover punto" started and ended through the dispatcher, on a work of n random points with their
// terrain model and n / 20 polylines of 10 vertices, no window. escrituras counts the rewrites of
// the settings file per start, diario the lines' appends to its journal.
//
// BM_Rastro compares the two ways of putting the crash trail on disk before the command runs, on a
// settings file of 400 keys: /0 sets the six keys and rewrites the whole file, as each start did
// before; /1 appends them to the journal beside it.
#include "modelo_terreno.h"

#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "commands/rastro_ordenes.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "work/constructores.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void settings_usados() {
    qlm::Ajustes_Lote lote;
    for (int i = 0; i < 400; ++i)
        qlm::Ajuste_Guarda(QStringLiteral("Seccion %1").arg(i / 20), QStringLiteral("Sub"), QStringLiteral("Clave %1").arg(i),
                           QStringLiteral("valor de ejemplo %1").arg(i * 7919));
}

void obra(int n) {
    static int hecha = -1;
    if (hecha == n) return;
    hecha = n;
    modelo_terreno::Aleatorio(n, 1000.0);
    qlm::Arreglo<int32_t> v;
    v.Redim(10);
    for (int p = 0; p + 10 <= n && p / 10 < n / 20; p += 10) {
        for (int k = 1; k <= 10; ++k) v[k] = p + k;
        qlm::Pol_crea_de_Ptos(10, v, 1);
    }
}

void BM_Inicio_Orden(benchmark::State& st) {
    obra(int(st.range(0)));
    settings_usados();
    qlm::Ajustes_Escribe();
    const QString mover = QString(qlm::Cod::Mover_punto);
    qlm::Ejecuta_Orden(mover);
    qlm::Orden_Termina(0);
    const int64_t e0 = qlm::Ajustes_Escrituras(), d0 = qlm::Ajustes_Diario_Escrituras();
    for (auto _ : st) {
        qlm::Ejecuta_Orden(mover);
        st.PauseTiming();
        qlm::Orden_Termina(0);
        QCoreApplication::processEvents();
        st.ResumeTiming();
    }
    st.counters["escrituras"] = double(qlm::Ajustes_Escrituras() - e0) / double(st.iterations());
    st.counters["diario"] = double(qlm::Ajustes_Diario_Escrituras() - d0) / double(st.iterations());
}
BENCHMARK(BM_Inicio_Orden)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Rastro(benchmark::State& st) {
    settings_usados();
    qlm::Ajustes_Escribe();
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Errores");
    int n = 0;
    for (auto _ : st) {
        ++n;
        const QString orden = QString::number(2000 + n % 100);
        if (st.range(0) == 0) {
            qlm::Ajuste_Guarda(g, s, QStringLiteral("Ordenes"), n);
            qlm::Ajuste_Guarda(g, s, QStringLiteral("Ord-") + QString::number(n), orden);
            qlm::Ajuste_Guarda(g, s, QStringLiteral("Cierra"), orden + QStringLiteral(" - Mover punto"));
            qlm::Ajuste_Guarda(g, s, QStringLiteral("CierraPuntos"), qlm::Rastro_Cuentas());
            qlm::Ajuste_Guarda(g, s, QStringLiteral("CierraTiempo"), QString());
            qlm::Ajuste_Guarda(g, s, QStringLiteral("CierraOrdenes"), QStringLiteral("1.0.0 "));
            qlm::Ajustes_Escribe();
        } else {
            qlm::Orden_Registra(orden, orden + QStringLiteral(" - Mover punto"));
        }
        // Keep the file as large as a long run leaves it: the trail's entries are dropped again.
        if (n % 200 == 0) {
            st.PauseTiming();
            for (int k = n - 199; k <= n; ++k) qlm::Ajuste_Borra(g, s, QStringLiteral("Ord-") + QString::number(k));
            qlm::Ajustes_Escribe();
            st.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Rastro)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    qlm::Ajustes_Reabre();
    QApplication app(argc, argv);
    qlm::Dialogos_Guion_Instala();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qlm::Estado_Reiniciar();
    return 0;
}
