// Start-up of the main window with no settings yet (a first run): its time, and how many times
// the settings file is written ("escrituras", once for the whole start-up).
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "shell/f_qlm.h"
#include "app/servicios.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_Arranque_Sin_Ajustes(benchmark::State& st) {
    int64_t escrituras = 0;
    for (auto _ : st) {
        st.PauseTiming();
        qlm::Ajustes_Reabre();
        QFile::remove(qlm::Ajustes_Fichero());
        qlm::Estado_Reiniciar();
        qlm::Dialogos_Guion_Instala();  // the example chooser of a first run is cancelled
        const int64_t antes = qlm::Ajustes_Escrituras();
        st.ResumeTiming();
        {
            qlm::F_qlm f;
            f.Form_Load();
            f.show();
            QCoreApplication::processEvents();
        }
        st.PauseTiming();
        escrituras = qlm::Ajustes_Escrituras() - antes;
        st.ResumeTiming();
    }
    st.counters["escrituras"] = double(escrituras);
}
BENCHMARK(BM_Arranque_Sin_Ajustes)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    qlm::Servicios_Conecta();
    QTemporaryDir config;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
