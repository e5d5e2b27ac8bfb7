// DXF exchange at survey size: the export of a terrain model of 1,000,000 points and about
// 2,000,000 triangles (points and triangles with heights, command 1412), and the read of a DXF
// file of about 100 MB; the export also fresh and warm, beside writing its bytes. And the import
// (command 1311, read and drawings appended) of small files whose mirrored grids of block
// references ask for millions of copies, or whose long curves ask for millions of chords, with the
// peak of the memory it takes; and a survey with one vertex, or one curve, past the reach of the
// readers.
#include "fresco_caliente.h"
#include "modelo_terreno.h"

#include "../tests/dxf/curvas_largas_dxf.h"
#include "../tests/dxf/puntos_lejanos_dxf.h"
#include "core/estado.h"
#include "commands/dxf_exporta.h"
#include "commands/dxf_importa.h"
#include "exchange/lector_dxf.h"
#include "platform/ajustes.h"
#include "app/servicios.h"
#include "platform/dialogos.h"
#include "platform/escritura_directa.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

using namespace qlm;

namespace {

// The active drawing of a fresh work as the plan of a one-drawing work.
void obra_plana() {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujo_Actual = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Vista_Estado.Escala = 1;
    W.Vista_Estado.K = 1;
}

// Answers the export's questions: the file, then points and triangles with heights.
void respuestas(Dialogos_Guion& g, const QString& ruta) {
    g.ficheros.push_back(ruta);
    Respuesta_Propiedades o;
    for (int c = 2; c <= 11; ++c) o.valores[c] = QStringLiteral("0");
    o.valores[2] = o.valores[4] = o.valores[10] = QStringLiteral("1");
    g.propiedades.push_back(o);
}

// A fresh work holding the model of n points, and its guard of scripted dialogs.
Dialogos_Guion& modelo(int n) {
    Ajustes_Reabre();
    auto& guion = Dialogos_Guion_Instala();
    modelo_terreno::Aleatorio(n, 10000);
    obra_plana();
    return guion;
}

} // namespace

static void BM_Dxf_Exporta_Modelo(benchmark::State& st) {
    auto& guion = modelo(int(st.range(0)));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("modelo.dxf"));
    for (auto _ : st) {
        respuestas(guion, ruta);
        int16_t tres_d = -1;
        DXF_Exporta(tres_d);
    }
    st.counters["MB"] = double(QFileInfo(ruta).size()) / 1e6;
    st.counters["triangulos"] = double(W.NTri + 1);
}
BENCHMARK(BM_Dxf_Exporta_Modelo)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_Dxf_Lee_100MB(benchmark::State& st) {
    auto& guion = modelo(int(st.range(0)));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("modelo.dxf"));
    respuestas(guion, ruta);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    const QByteArray datos = f.readAll();
    int64_t triangulos = 0;
    for (auto _ : st) {
        Dxf_Lectura r;
        QString error;
        if (!Dxf_Lee(datos, r, error)) st.SkipWithError(error.toUtf8().constData());
        triangulos = r.Resultado.NDibujos ? r.Resultado.Dibujos[1].Triangulos.NTri + 1 : 0;
    }
    st.counters["MB"] = double(datos.size()) / 1e6;
    st.counters["triangulos"] = double(triangulos);
    st.SetBytesProcessed(st.iterations() * datos.size());
}
BENCHMARK(BM_Dxf_Lee_100MB)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The export of the model of 1,000,000 points, fresh and warm, in MB/s of the file written,
// beside its peer: the same bytes, already in memory, written with write() to a new file in the
// same folder, synced with fsync and renamed over the name, the plain safe save of that file, so
// the ratio shows what is the export's and what is the disk's. The export writes around the page
// cache; the same bytes written that way from memory (synced and renamed) are measured too. The
// files go to the run's temporary folder, or to QLM_DXF_CARPETA when set (a tmpfs, to leave the
// disk out).
Dialogos_Guion* guion_fresco = nullptr;
std::string bytes_par;

std::string carpeta_dxf() {
    const char* c = std::getenv("QLM_DXF_CARPETA");
    return c && *c ? std::string(c) : fresco::Carpeta();
}
QString ruta_salida() { return QString::fromStdString(carpeta_dxf()) + QStringLiteral("/modelo_%1.dxf").arg(getpid()); }
QString ruta_referencia() { return QString::fromStdString(fresco::Carpeta()) + QStringLiteral("/referencia.dxf"); }

double exporta_1M() {
    const QString ruta = ruta_salida();
    respuestas(*guion_fresco, ruta);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    return double(QFileInfo(ruta).size());
}

double escribe_par() {
    const std::string ruta = ruta_salida().toStdString(), temporal = ruta + ".tmp";
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    size_t hecho = 0;
    while (hecho < bytes_par.size()) {
        const ssize_t r = ::write(fd, bytes_par.data() + hecho, std::min<size_t>(bytes_par.size() - hecho, size_t(8) << 20));
        if (r <= 0) break;
        hecho += size_t(r);
    }
    ::fsync(fd);
    ::close(fd);
    ::rename(temporal.c_str(), ruta.c_str());
    return double(hecho);
}

// The same bytes written around the page cache, as the export writes them.
double escribe_directo() {
    const std::string ruta = ruta_salida().toStdString(), temporal = ruta + ".tmp";
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    Escritura_Directa e(fd);
    e.Escribe(bytes_par.data(), bytes_par.size());
    const bool ok = e.Cierra();
    ::fdatasync(fd);
    ::close(fd);
    ::rename(temporal.c_str(), ruta.c_str());
    return ok ? double(bytes_par.size()) : 0;
}

void borra_salida() { QFile::remove(ruta_salida()); }

namespace {

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM").
double estado_kb(const char* clave) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char linea[256];
    double v = 0;
    const size_t n = std::strlen(clave);
    while (std::fgets(linea, sizeof linea, f))
        if (std::strncmp(linea, clave, n) == 0 && linea[n] == ':') v = std::atof(linea + n + 1);
    std::fclose(f);
    return v;
}

// The peak of resident memory from now on, above where it stands now: the heap given back first,
// and the peak set back to the present (writing 5 to /proc/self/clear_refs).
class Pico_Memoria {
public:
    Pico_Memoria() {
        malloc_trim(0);
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        base_ = estado_kb("VmRSS");
    }
    double MB() const { return (estado_kb("VmHWM") - base_) / 1024; }

private:
    double base_ = 0;
};

// Command 1311 on the bytes: the file chosen, the repeated points kept.
void importa(const QByteArray& datos, benchmark::State& st) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("rejillas.dxf"));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(datos);
    f.close();
    double pico = 0;
    int32_t dibujados = 0;
    for (auto _ : st) {
        st.PauseTiming();
        Estado_Reiniciar();
        auto& g = Dialogos_Guion_Instala();
        obra_plana();
        g.ficheros.push_back(ruta);
        g.respuestas.push_back(msg::RespOk);
        g.respuestas.push_back(msg::RespNo);
        const Pico_Memoria m;
        st.ResumeTiming();
        Leer_DXF();
        st.PauseTiming();
        pico = std::max(pico, m.MB());
        dibujados = Doc.NDibujos >= 2 ? Doc.Dibujos[2].Polilineas.NPol : 0;
        Estado_Reiniciar();
        st.ResumeTiming();
    }
    st.counters["KB"] = double(datos.size()) / 1024;
    st.counters["pico_MB"] = pico;
    st.counters["lineas_plano"] = dibujados;
}

} // namespace

// 880 grids of 100 by 100 mirrored copies of a block of 10 lines: 8,800,000 copies asked in 65 KB.
static void BM_Dxf_Importa_Rejillas_Espejo_65KB(benchmark::State& st) { importa(prueba::Dxf_Rejillas_Espejo(10, 880, 100, 100), st); }
BENCHMARK(BM_Dxf_Importa_Rejillas_Espejo_65KB)->Unit(benchmark::kMillisecond)->Iterations(1);

// Three grids of 100 by 100 mirrored copies held in one another, around a block of 380 lines:
// 10^12 copies asked in 17 KB.
static void BM_Dxf_Importa_Rejillas_Anidadas_17KB(benchmark::State& st) { importa(prueba::Dxf_Rejillas_Anidadas(380, 100, 3), st); }
BENCHMARK(BM_Dxf_Importa_Rejillas_Anidadas_17KB)->Unit(benchmark::kMillisecond)->Iterations(1);

// A block of 200 lines in one grid of 100 by 100 mirrored copies (10,000 asked), and in a hundred
// of them (1,000,000 asked): past the limit the same drawing.
static void BM_Dxf_Importa_Diez_Mil_Copias(benchmark::State& st) { importa(prueba::Dxf_Rejillas_Espejo(200, 1, 100, 100), st); }
BENCHMARK(BM_Dxf_Importa_Diez_Mil_Copias)->Unit(benchmark::kMillisecond)->Iterations(1);
static void BM_Dxf_Importa_Un_Millon_De_Copias(benchmark::State& st) { importa(prueba::Dxf_Rejillas_Espejo(200, 100, 100, 100), st); }
BENCHMARK(BM_Dxf_Importa_Un_Millon_De_Copias)->Unit(benchmark::kMillisecond)->Iterations(1);

// Curves hundreds of kilometres long, each asking for thousands of chords: one polyline of 500
// half circles (8.5 KB), 600 ellipses (47 KB), 600 splines (97 KB), 700 polylines of two half
// circles (54 KB).
static void BM_Dxf_Importa_Curvas_Largas(benchmark::State& st) {
    constexpr int n[] = {500, 600, 600, 700};
    importa(prueba::Dxf_Curvas_Largas(prueba::Curvas_Largas(st.range(0)), n[st.range(0)]), st);
}
BENCHMARK(BM_Dxf_Importa_Curvas_Largas)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// A road drawing: 12 lines of 150 straights and 150 arcs each (140 KB), whose arcs ask for more
// chords than the memory allowed for curves.
static void BM_Dxf_Importa_Carretera(benchmark::State& st) { importa(prueba::Dxf_Carretera(prueba::Carretera_Lineas(12, 150)), st); }
BENCHMARK(BM_Dxf_Importa_Carretera)->Unit(benchmark::kMillisecond)->Iterations(1);

// A survey of 60,000 and 120,000 points in a 100 m square (a repeat every 50), without and with
// a line to a vertex at X = 1e18, which the import refuses: the far vertex costs nothing more.
static void BM_Dxf_Importa_Vertice_Lejano(benchmark::State& st) {
    importa(prueba::Dxf_Puntos_Cuadrado(int(st.range(0)), st.range(1) != 0), st);
}
BENCHMARK(BM_Dxf_Importa_Vertice_Lejano)->ArgsProduct({{60000, 120000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

// The survey of 60,000 points alone (0), with an ellipse whose major axis is 1e18 long (1), with
// a polyline side bulging by 1e-300 (2), and with a side of 1 km bulging by 1e6 (3): the far
// ellipse and the far arc are refused before they are drawn, the side that bulges by nothing
// drawn as its chord, each at the cost of the survey alone.
static void BM_Dxf_Importa_Curva_Lejana(benchmark::State& st) {
    const QString entidades[] = {QString(), prueba::Dxf_Elipse_Lejana, prueba::Dxf_Bulto_Diminuto, prueba::Dxf_Bulto_Lejano};
    importa(prueba::Dxf_Puntos_Cuadrado(60000, entidades[st.range(0)]), st);
}
BENCHMARK(BM_Dxf_Importa_Curva_Lejana)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qlm::Servicios_Conecta();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a folder of the run's own, not the user's.
    QTemporaryDir ajustes;
    qputenv("QUILOMA_CONFIG_DIR", ajustes.path().toUtf8());
    QApplication app(argc, argv);
    int rc = 0;
    const char* exporta = "dxf_exporta_1M_puntos_2M_triangulos";
    const char* par = "write_fsync_mismos_bytes";
    const char* directo = "directo_fdatasync_mismos_bytes";
    auto lee_referencia = [] {
        QFile f(ruta_referencia());
        if (!f.open(QIODevice::ReadOnly)) return;
        bytes_par.resize(size_t(f.size()));
        f.read(bytes_par.data(), qint64(bytes_par.size()));
    };
    if (fresco::Main(argc, argv,
                     {{exporta, par, [] { guion_fresco = &modelo(1000000); }, exporta_1M, borra_salida},
                      {par, "", lee_referencia, escribe_par, borra_salida},
                      {directo, par, lee_referencia, escribe_directo, borra_salida}},
                     [] {
                         // The peer's bytes: the export's own file, written once here.
                         respuestas(modelo(1000000), ruta_referencia());
                         int16_t tres_d = -1;
                         DXF_Exporta(tres_d);
                         Estado_Reiniciar();
                     },
                     rc))
        return rc;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
