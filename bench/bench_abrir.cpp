// Opening a large work in a freshly started program.
//
// The work: 1,000,000 points uniform in a 10 km square, numbered 1..1000000, each with a survey
// code, 10,000 polylines of 100 vertices and 30,000 texts (about 52 MB on disk). Each measurement
// starts this program again, which opens the work once and reports the time and the heap the open
// work holds, so the figures are those of a user's first open and not of a warmed-up heap.
//
// Counters: MB/s of the file opened; "memoria_x" = heap held after the open / file size, and
// "residente_x" the same for the process's resident memory; "cpu_ms" the processor time of the
// open. The table printed first gives the reader alone fresh and warm beside read() of the bytes.
#include "core/estado.h"
#include "work/fichero_obra.h"
#include "core/fichero_top.h"
#include "work/vista.h"
#include "fresco_caliente.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <random>
#include <string>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string programa;

// Resident memory of this process, from the kernel's own count.
size_t residente() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    long paginas = 0, residentes = 0;
    if (f) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return size_t(residentes) * size_t(sysconf(_SC_PAGESIZE));
}

// Processor time of this process (less disturbed than the clock by other work on the machine).
double cpu_segundos() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

size_t heap_en_uso() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

qlm::Documento obra_grande() {
    using namespace qlm;
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    Dibujo& p = d.Dibujos[1];
    p.Tipo = tipos::Planta;
    p.Nombre = QStringLiteral("Levantamiento");
    const int32_t n = 1000000;
    const QString codigos[] = {QStringLiteral("TERRENO"), QStringLiteral("BORDE"), QStringLiteral("EJE"),
                               QStringLiteral("CUNETA"), QStringLiteral("TALUD"), QStringLiteral("MURO"),
                               QStringLiteral("ARBOL"), QStringLiteral("POZO"), QStringLiteral("ACERA"),
                               QStringLiteral("FAROLA"), QStringLiteral("CASA"), QStringLiteral("VALLA")};
    std::mt19937 azar(11);
    std::uniform_real_distribution<double> u(0, 10000);
    auto& pt = p.Puntos;
    pt.NPuntos = n;
    pt.PtoNum.Redim(n); pt.PtoX.Redim(n); pt.PtoY.Redim(n); pt.PtoZ.Redim(n);
    pt.PtoCod.Redim(n); pt.PtoTxt.Redim(n); pt.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        pt.PtoNum[i] = QString::number(i);
        pt.PtoX[i] = 400000.0 + u(azar);
        pt.PtoY[i] = 4400000.0 + u(azar);
        pt.PtoZ[i] = 600.0 + u(azar) / 50;
        pt.PtoCod[i] = codigos[azar() % std::size(codigos)];
        pt.PtoCapa[i] = 1;
    }
    auto& pl = p.Polilineas;
    pl.NPol = 10000;
    pl.Poli_Datos.Redim(pl.NPol);
    for (int32_t i = 1; i <= pl.NPol; ++i) {
        Poli_Datos& q = pl.Poli_Datos[i];
        q.NVertices = 100;
        q.Vertices.Redim(100);
        // A breakline through nearby numbers: no vertex repeats its neighbour.
        const int32_t inicio = 1 + int32_t(azar() % uint32_t(n - 1000));
        for (int32_t k = 1; k <= 100; ++k) q.Vertices[k] = inicio + 7 * k;
        q.Capa = 1;
    }
    auto& tx = p.Textos;
    tx.NTex = 30000;
    tx.Texto_Datos.Redim(tx.NTex);
    for (int32_t i = 1; i <= tx.NTex; ++i) {
        Texto_Datos& t = tx.Texto_Datos[i];
        t.Texto = QString::number(600.0 + u(azar) / 50, 'f', 2);
        t.X = 400000.0 + u(azar);
        t.Y = 4400000.0 + u(azar);
        t.Altura = 1.5;
        t.Capa = 1;
    }
    auto& c = p.Capas;
    c.NCapas = 1;
    c.CapaActual = 1;
    c.Capa_Datos.Redim(1);
    c.Capa_Datos[1].Nombre = QStringLiteral("Puntos");
    c.Capa_Datos[1].Activa = -1;
    return d;
}

const QString& fichero() {
    static QTemporaryDir dir;
    static const QString ruta = [] {
        const QString r = dir.filePath(QStringLiteral("grande.top"));
        QString error;
        if (!qlm::Top_Fichero_Guarda(r, obra_grande(), error)) std::fprintf(stderr, "%s\n", qPrintable(error));
        return r;
    }();
    return ruta;
}

struct Medida {
    double segundos = 0;
    double heap = 0;
    double residente = 0;
    double cpu = 0;
};

// Starts this program on the work and reads back its one measurement.
Medida mide(const char* modo) {
    const std::string orden = programa + " --abre " + modo + " '" + fichero().toStdString() + "'";
    Medida m;
    if (FILE* p = popen(orden.c_str(), "r")) {
        if (std::fscanf(p, "%lf %lf %lf %lf", &m.segundos, &m.heap, &m.residente, &m.cpu) != 4) m = {};
        pclose(p);
    }
    return m;
}

void abre(benchmark::State& st, const char* modo) {
    const double bytes = double(QFileInfo(fichero()).size());
    Medida ultima;
    for (auto _ : st) {
        ultima = mide(modo);
        if (ultima.segundos <= 0) {
            st.SkipWithError("the child program did not report");
            return;
        }
        st.SetIterationTime(ultima.segundos);
    }
    st.counters["MB"] = bytes / 1e6;
    st.counters["MB/s"] = benchmark::Counter(bytes * double(st.iterations()) / 1e6, benchmark::Counter::kIsRate);
    st.counters["memoria_x"] = ultima.heap / bytes;
    st.counters["residente_x"] = ultima.residente / bytes;
    st.counters["cpu_ms"] = ultima.cpu * 1000;
}

// On a shared machine one start can be slowed by others: each figure is taken over nine starts;
// read the median.
#define QLM_ABRIR(nombre)                                                                        \
    BENCHMARK(nombre)->UseManualTime()->Iterations(1)->Repetitions(9)->DisplayAggregatesOnly()   \
        ->Unit(benchmark::kMillisecond)

// The reader alone: file to a fresh document.
void BM_Abrir_Lectura(benchmark::State& st) { abre(st, "lectura"); }
QLM_ABRIR(BM_Abrir_Lectura);

// The whole open of the program (read, unpack, layers, work tree, undo ring), without the redraw.
void BM_Abrir_Obra(benchmark::State& st) { abre(st, "obra"); }
QLM_ABRIR(BM_Abrir_Obra);

// The child: opens once and prints seconds and the heap the open work holds.
int hijo(const char* modo, const char* ruta) {
    fresco::Asignador();   // as the program does first thing
    int argc = 1;
    char nombre[] = "bench_abrir";
    char* argv[] = {nombre, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    QApplication app(argc, argv);
    const QString r = QString::fromLocal8Bit(ruta);
    qlm::Pic_Dibujo(); // the window's picture exists before any work is opened
    const size_t antes = heap_en_uso(), residente_antes = residente();
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = cpu_segundos();
    bool ok = false;
    qlm::Top_Lectura lectura;
    if (std::strcmp(modo, "lectura") == 0) {
        lectura = qlm::Top_Fichero_Lee(r);
        ok = lectura.ok;
    } else {
        ok = qlm::Fichero_Carga(r, -1) == -1;
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = cpu_segundos() - cpu0;
    const size_t despues = heap_en_uso(), residente_despues = residente();
    if (!ok) return 1;
    std::printf("%.6f %.0f %.0f %.6f\n", s, double(despues) - double(antes),
                double(residente_despues) - double(residente_antes), cpu);
    return 0;
}

// Fresh and warm: the reader alone, against read() of the file's bytes into fresh memory.
std::string ruta_fresca() { return fresco::Carpeta() + "/grande.top"; }

std::optional<qlm::Top_Lectura> leida;

double lee_obra() {
    leida.emplace(qlm::Top_Fichero_Lee(QString::fromStdString(ruta_fresca())));
    return leida->ok ? double(QFileInfo(QString::fromStdString(ruta_fresca())).size()) : 0;
}

double lee_bytes() {
    const int fd = ::open(ruta_fresca().c_str(), O_RDONLY);
    if (fd < 0) return 0;
    struct stat e {};
    fstat(fd, &e);
    std::unique_ptr<char[]> b(new char[size_t(e.st_size)]);
    size_t hecho = 0;
    while (hecho < size_t(e.st_size)) {
        const ssize_t n = ::read(fd, b.get() + hecho, size_t(e.st_size) - hecho);
        if (n <= 0) break;
        hecho += size_t(n);
    }
    ::close(fd);
    benchmark::DoNotOptimize(b.get());
    return double(hecho);
}

} // namespace

int main(int argc, char** argv) {
    programa = argv[0];
    if (argc == 4 && std::strcmp(argv[1], "--abre") == 0) return hijo(argv[2], argv[3]);
    // The work alone, for profilers: bench_abrir --escribe file.top
    if (argc == 3 && std::strcmp(argv[1], "--escribe") == 0) {
        QString error;
        return qlm::Top_Fichero_Guarda(QString::fromLocal8Bit(argv[2]), obra_grande(), error) ? 0 : 1;
    }
    int rc = 0;
    const std::vector<fresco::Caso> casos = {{"abrir_obra_52MB", "read_bytes", {}, lee_obra, [] { leida.reset(); }},
                                             {"read_bytes", "", {}, lee_bytes}};
    const auto escribe = [] {
        QString error;
        if (!qlm::Top_Fichero_Guarda(QString::fromStdString(ruta_fresca()), obra_grande(), error))
            std::fprintf(stderr, "%s\n", qPrintable(error));
    };
    if (fresco::Main(argc, argv, casos, escribe, rc)) return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
