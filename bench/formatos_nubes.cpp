// A LAS cloud of ten million points of format 3 read from memory, plain and compressed (LAZ in
// chunks of 50,000 points, made by the tests' writer); and the same points as LAS 1.4 of format 7
// from two scanner channels, compressed in layers. The table printed first gives the plain cloud
// read fresh and warm beside a plain decoder of the same fields (coordinates, class, colour) that
// appends them one by one, and beside one that writes them into arrays sized first, with the
// record's layout fixed in the code. The fresh figures swing with the machine (a fresh page may
// cost many times its writing on a virtual machine), so the table is worth running with
// --repeticiones=9 or more and read by its round-by-round ratios; --turnos[=N] gives instead the
// reader and its peers in turns in one process, warm and on pages handed back before every run.
// Both also read the cloud from a file as the program does (mapped), beside read() in blocks.
// --importar[=N] gives instead the menu's import of a scanned cloud (every point coloured, a few
// hundred thousand colours, heights of a rolling ground to the millimetre, in scan order) into a
// new work with no window, from the file to the redrawn picture, beside its reader alone as the
// command reads it (mapped, on the program's threads), in N turns (9 by default) at one and ten
// million points; the ratio is taken turn by turn.
#include "../tests/formatos/laz_escritor.h"
#include "view/triangulos_indice.h"
#include "view/puntos_indice.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "exchange/nube_las.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/sel_indices.h"
#include "work/vista.h"
#include "fresco_caliente.h"
#include "platform/mapeo.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray nube(int n) {
    QByteArray b(227 + qsizetype(n) * 34, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, "LASF", 4);
    d[24] = 1, d[25] = 2;
    qToLittleEndian<uint16_t>(227, d + 94);
    qToLittleEndian<uint32_t>(227, d + 96);
    d[104] = 3;
    qToLittleEndian<uint16_t>(34, d + 105);
    qToLittleEndian<uint32_t>(uint32_t(n), d + 107);
    for (int k = 0; k < 3; ++k) qToLittleEndian<double>(0.001, d + 131 + 8 * k);
    for (int i = 0; i < n; ++i) {
        uchar* p = d + 227 + qsizetype(i) * 34;
        qToLittleEndian<int32_t>(i % 100000, p);
        qToLittleEndian<int32_t>(i / 100, p + 4);
        qToLittleEndian<int32_t>(i % 5000, p + 8);
        p[15] = uchar(i % 7);
        qToLittleEndian<uint16_t>(uint16_t(i * 7), p + 28);
        qToLittleEndian<double>(1000.0 + i * 1e-5, p + 20);
        p[14] = uchar(9 + (i % 3 == 0) * 8);
        qToLittleEndian<uint16_t>(uint16_t(i % 900), p + 12);
    }
    return b;
}

// The cloud above as LAS 1.4 records of point format 7, the scanner channel changing every
// thousand points.
QByteArray nube14(int n) {
    const QByteArray b12 = nube(n);
    QByteArray b(375 + qsizetype(n) * 36, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, b12.constData(), 227);
    d[25] = 4;
    qToLittleEndian<uint16_t>(375, d + 94);
    qToLittleEndian<uint32_t>(375, d + 96);
    d[104] = 7;
    qToLittleEndian<uint16_t>(36, d + 105);
    qToLittleEndian<uint32_t>(0, d + 107);
    qToLittleEndian<uint64_t>(uint64_t(n), d + 247);
    for (int i = 0; i < n; ++i) {
        const uchar* p = reinterpret_cast<const uchar*>(b12.constData()) + 227 + qsizetype(i) * 34;
        uchar* q = d + 375 + qsizetype(i) * 36;
        std::memcpy(q, p, 14);
        q[14] = uchar((p[14] & 7) | ((p[14] >> 3 & 7) << 4)), q[15] = uchar((i / 1000 % 2) << 4), q[16] = p[15];
        std::memcpy(q + 22, p + 20, 8), std::memcpy(q + 30, p + 28, 6);
    }
    return b;
}

void BM_Las_Lee(benchmark::State& st) {
    const QByteArray b = nube(int(st.range(0)));
    for (auto _ : st) benchmark::DoNotOptimize(qlm::Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size())).size());
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// The cloud clipped by a polygon of 64 sides that keeps about half its points (radius 40 m), or
// a small part of them (5 m), on 1 and on the program's threads.
void BM_Las_Poligono(benchmark::State& st) {
    const QByteArray b = nube(10'000'000);
    qlm::Poligono_Recorte p;
    for (int k = 0; k < 64; ++k)
        p.X.push_back(50 + double(st.range(1)) * std::cos(k * M_PI / 32)), p.Y.push_back(50 + double(st.range(1)) * std::sin(k * M_PI / 32));
    size_t n = 0;
    for (auto _ : st)
        n = qlm::Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), &p, size_t(st.range(0))).size();
    st.counters["dentro"] = double(n);
}

void BM_Laz_Lee(benchmark::State& st) {
    const QByteArray b = qlm::laz_prueba::Comprime_Las(nube(int(st.range(0))), 50000);
    for (auto _ : st)
        if (qlm::Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size())).size() != size_t(st.range(0)))
            st.SkipWithError("the cloud did not read whole");
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["MB"] = double(b.size()) / 1e6;
}

void BM_Laz14_Lee(benchmark::State& st) {
    const QByteArray b = qlm::laz_prueba::Comprime_Las(nube14(int(st.range(0))), 50000);
    for (auto _ : st)
        if (qlm::Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size())).size() != size_t(st.range(0)))
            st.SkipWithError("the cloud did not read whole");
    st.SetItemsProcessed(st.iterations() * st.range(0));
    st.counters["MB"] = double(b.size()) / 1e6;
}

// Fresh and warm: the reader against a plain single-pass decoder into the same arrays.
constexpr int kNube = 10'000'000;
QByteArray fresca;
std::optional<qlm::Nube_Lectura> leida;

// On `hilos` threads (0: as the program reads).
double lee_nube(size_t hilos) {
    leida.emplace(qlm::Las_Lee(reinterpret_cast<const uchar*>(fresca.constData()), size_t(fresca.size()), nullptr, hilos));
    return leida->size() == size_t(kNube) ? double(fresca.size()) : 0;
}

// The plain decoder's loop: the n records from p appended one by one.
inline void anade_plano(qlm::Nube_Lectura& r, const uchar* p, size_t n, size_t largo, const double* esc, const double* off) {
    for (size_t i = 0; i < n; ++i, p += largo) {
        r.X.push_back(qFromLittleEndian<int32_t>(p) * esc[0] + off[0]);
        r.Y.push_back(qFromLittleEndian<int32_t>(p + 4) * esc[1] + off[1]);
        r.Z.push_back(qFromLittleEndian<int32_t>(p + 8) * esc[2] + off[2]);
        r.Clase.push_back(p[15] & 0x1F);
        r.Color.push_back((qFromLittleEndian<uint16_t>(p + 28) >> 8) + 256 * (qFromLittleEndian<uint16_t>(p + 30) >> 8) +
                          65536 * (qFromLittleEndian<uint16_t>(p + 32) >> 8));
    }
}

double decodifica_plano() {
    const auto* d = reinterpret_cast<const uchar*>(fresca.constData());
    double esc[3], off[3];
    for (int k = 0; k < 3; ++k)
        esc[k] = qFromLittleEndian<double>(d + 131 + 8 * k), off[k] = qFromLittleEndian<double>(d + 155 + 8 * k);
    const size_t n = qFromLittleEndian<uint32_t>(d + 107), largo = qFromLittleEndian<uint16_t>(d + 105);
    const uchar* p = d + qFromLittleEndian<uint32_t>(d + 96);
    qlm::Nube_Lectura& r = leida.emplace();
    qlm::Memoria_Prepara(n * (3 * sizeof(double) + 1 + sizeof(int32_t)));   // as the reader does
    r.X.reserve(n), r.Y.reserve(n), r.Z.reserve(n), r.Clase.reserve(n), r.Color.reserve(n);
    anade_plano(r, p, n, largo, esc, off);
    return double(fresca.size());
}

double decodifica_directo() {
    const auto* d = reinterpret_cast<const uchar*>(fresca.constData());
    double esc[3], off[3];
    for (int k = 0; k < 3; ++k)
        esc[k] = qFromLittleEndian<double>(d + 131 + 8 * k), off[k] = qFromLittleEndian<double>(d + 155 + 8 * k);
    const size_t n = qFromLittleEndian<uint32_t>(d + 107);
    const uchar* p = d + qFromLittleEndian<uint32_t>(d + 96);
    qlm::Nube_Lectura& r = leida.emplace();
    qlm::Memoria_Prepara(n * (3 * sizeof(double) + 1 + sizeof(int32_t)));
    r.X.resize(n), r.Y.resize(n), r.Z.resize(n), r.Clase.resize(n), r.Color.resize(n);
    double *x = r.X.data(), *y = r.Y.data(), *z = r.Z.data();
    uint8_t* clase = r.Clase.data();
    int32_t* color = r.Color.data();
    for (size_t i = 0; i < n; ++i, p += 34) {
        x[i] = qFromLittleEndian<int32_t>(p) * esc[0] + off[0];
        y[i] = qFromLittleEndian<int32_t>(p + 4) * esc[1] + off[1];
        z[i] = qFromLittleEndian<int32_t>(p + 8) * esc[2] + off[2];
        clase[i] = p[15] & 0x1F;
        color[i] = (qFromLittleEndian<uint16_t>(p + 28) >> 8) + 256 * (qFromLittleEndian<uint16_t>(p + 30) >> 8) +
                   65536 * (qFromLittleEndian<uint16_t>(p + 32) >> 8);
    }
    return double(fresca.size());
}

// The cloud as a file, read as the program reads it: mapped, then decoded (on `hilos` threads).
std::string ruta_fichero() { return fresco::Carpeta() + "/nube.las"; }

void escribe_fichero() {
    QFile f(QString::fromStdString(ruta_fichero()));
    if (f.open(QIODevice::WriteOnly)) f.write(nube(kNube));
}

double lee_fichero(size_t hilos) {
    const qlm::Fichero_Mapeado m(QString::fromStdString(ruta_fichero()));
    if (!m.Datos()) return 0;
    leida.emplace(qlm::Las_Lee(m.Datos(), m.Tamano(), nullptr, hilos));
    return leida->size() == size_t(kNube) ? double(m.Tamano()) : 0;
}

// The plain way to read the file: read() in blocks of 4 MB into one buffer, each block's records
// appended as they come.
double fichero_plano() {
    const int fd = ::open(ruta_fichero().c_str(), O_RDONLY);
    if (fd < 0) return 0;
    std::vector<uchar> bloque(size_t(4) << 20);
    size_t hay = size_t(::read(fd, bloque.data(), 227));
    const uchar* d = bloque.data();
    double esc[3], off[3];
    for (int k = 0; k < 3; ++k)
        esc[k] = qFromLittleEndian<double>(d + 131 + 8 * k), off[k] = qFromLittleEndian<double>(d + 155 + 8 * k);
    const size_t n = qFromLittleEndian<uint32_t>(d + 107), largo = 34;
    qlm::Nube_Lectura& r = leida.emplace();
    qlm::Memoria_Prepara(n * (3 * sizeof(double) + 1 + sizeof(int32_t)));
    r.X.reserve(n), r.Y.reserve(n), r.Z.reserve(n), r.Clase.reserve(n), r.Color.reserve(n);
    double bytes = double(hay);
    hay = 0;
    for (;;) {
        const ssize_t k = ::read(fd, bloque.data() + hay, bloque.size() - hay);
        if (k <= 0) break;
        hay += size_t(k), bytes += double(k);
        const size_t m = hay / largo;
        anade_plano(r, bloque.data(), m, largo, esc, off);
        hay -= m * largo;
        std::memmove(bloque.data(), bloque.data() + m * largo, hay);
    }
    ::close(fd);
    return r.size() == size_t(kNube) ? bytes : 0;
}

// The reader on one thread does the same work as its peers; on the program's threads it is what
// a user meets.
double un_hilo() { return lee_nube(1); }
double hilos() { return lee_nube(0); }
double fichero_un_hilo() { return lee_fichero(1); }
double fichero_hilos() { return lee_fichero(0); }

// One process, the reader and its peers in turns, the order reversed every round: warm (the heap
// kept from run to run) and on fresh pages (each run's memory handed back to the system before
// the next, so every run faults its arrays in anew, as a first run does, but all of them on a
// machine in the same state). Ratios to the plain decoder are taken turn by turn.
int turnos(int vueltas) {
    fresco::Asignador();
    QTemporaryDir dir;
    qputenv("QLM_FRESCO_DIR", dir.path().toLocal8Bit());
    escribe_fichero();
    fresca = nube(kNube);
    struct Uno {
        const char* nombre;
        double (*corre)();
        size_t par;                        // the plain decoder it is measured against
        std::vector<double> caliente = {}, fresco = {}, fallos = {};
    };
    std::vector<Uno> unos = {{"decodificador_plano", decodifica_plano, 0},  {"las_10M_un_hilo", un_hilo, 0},
                             {"decodificador_directo", decodifica_directo, 0}, {"las_10M_hilos", hilos, 0},
                             {"fichero_plano", fichero_plano, 4},           {"las_fichero_un_hilo", fichero_un_hilo, 4},
                             {"las_fichero_hilos", fichero_hilos, 4}};
    auto mide = [](Uno& u, bool paginas_nuevas) {
        if (paginas_nuevas) malloc_trim(0);
        rusage a, b;
        getrusage(RUSAGE_SELF, &a);
        const auto t0 = std::chrono::steady_clock::now();
        u.corre();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        getrusage(RUSAGE_SELF, &b);
        leida.reset();
        (paginas_nuevas ? u.fresco : u.caliente).push_back(s);
        if (paginas_nuevas) u.fallos.push_back(double(b.ru_minflt - a.ru_minflt));
    };
    for (Uno& u : unos) mide(u, false);
    for (Uno& u : unos) u.caliente.clear();
    for (const bool nuevas : {false, true})
        for (int v = 0; v < vueltas; ++v)
            for (size_t k = 0; k < unos.size(); ++k) mide(unos[v % 2 ? unos.size() - 1 - k : k], nuevas);
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    std::printf("One process, %d turns each (medians; ratios to the plain decoder turn by turn, with their range;\n"
                "the file read by read() in blocks for the file's cases)\n", vueltas);
    std::printf("%-24s %9s %16s %12s %16s %8s\n", "case", "warm ms", "ratio", "fresh pg ms", "ratio", "faults");
    for (const Uno& u : unos) {
        std::vector<double> rc, rf;
        for (int v = 0; v < vueltas; ++v)
            rc.push_back(u.caliente[size_t(v)] / unos[u.par].caliente[size_t(v)]),
                rf.push_back(u.fresco[size_t(v)] / unos[u.par].fresco[size_t(v)]);
        std::printf("%-24s %9.1f %5.2f (%.2f-%.2f) %12.1f %5.2f (%.2f-%.2f) %8.0f\n", u.nombre, mediana(u.caliente) * 1e3, mediana(rc),
                    *std::min_element(rc.begin(), rc.end()), *std::max_element(rc.begin(), rc.end()), mediana(u.fresco) * 1e3, mediana(rf),
                    *std::min_element(rf.begin(), rf.end()), *std::max_element(rf.begin(), rf.end()), mediana(u.fallos));
    }
    return 0;
}

// A scanned cloud of n points of format 3 (scale 1 mm): rows of a grid in scan order over a
// rolling ground with a few centimetres of noise, classes mixed, each point's colour its class's
// tone drifting with the place plus noise.
QByteArray nube_escaneada(int n) {
    QByteArray b(227 + qsizetype(n) * 34, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, "LASF", 4);
    d[24] = 1, d[25] = 2;
    qToLittleEndian<uint16_t>(227, d + 94);
    qToLittleEndian<uint32_t>(227, d + 96);
    d[104] = 3;
    qToLittleEndian<uint16_t>(34, d + 105);
    qToLittleEndian<uint32_t>(uint32_t(n), d + 107);
    for (int k = 0; k < 3; ++k) qToLittleEndian<double>(0.001, d + 131 + 8 * k);
    qToLittleEndian<double>(400000, d + 155), qToLittleEndian<double>(4400000, d + 163);
    const int lado = int(std::ceil(std::sqrt(double(n))));
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> ruido(-12, 12), clase(0, 9), cm(-30, 30);
    for (int i = 0; i < n; ++i) {
        uchar* q = d + 227 + qsizetype(i) * 34;
        const double x = (i % lado) * 0.5, y = (i / lado) * 0.5;
        const double z = 600 + 25 * std::sin(x / 300) + 18 * std::cos(y / 220) + 3 * std::sin((x + y) / 40);
        qToLittleEndian<int32_t>(int32_t(std::lround(x * 1000)), q);
        qToLittleEndian<int32_t>(int32_t(std::lround(y * 1000)), q + 4);
        qToLittleEndian<int32_t>(int32_t(std::lround(z * 1000)) + cm(rng) * 10, q + 8);
        const int c = clase(rng);
        const uint8_t cls = c < 6 ? 2 : c < 8 ? 3 + c - 6 : c == 8 ? 5 : 6;
        q[15] = cls;
        const double t = 0.5 + 0.25 * std::sin(x / 700) + 0.25 * std::cos(y / 900);
        static const int base[4][3] = {{150, 120, 90}, {90, 140, 60}, {40, 100, 40}, {170, 160, 150}};
        const int* tono = base[cls == 2 ? 0 : cls == 6 ? 3 : cls == 5 ? 2 : 1];
        for (int k = 0; k < 3; ++k)
            qToLittleEndian<uint16_t>(uint16_t(std::clamp(int(tono[k] * (0.7 + 0.6 * t)) + ruido(rng), 0, 255) * 257), q + 28 + 2 * k);
    }
    return b;
}

// The import through the menu's command against its reader, in turns, the order changed every
// turn; the work emptied and the picture sized (1600 x 900) before every run, untimed, and the
// grids the command leaves building aside waited for after it.
int importar(int vueltas) {
    fresco::Asignador();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("QUILOMA_CONFIG_DIR", config.path().toUtf8());
    qputenv("QUILOMA_DATA_DIR", config.path().toUtf8());
    int argc = 1;
    char nombre[] = "formatos_nubes";
    char* argv[] = {nombre, nullptr};
    QApplication app(argc, argv);
    auto& guion = qlm::Dialogos_Guion_Instala();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("escaneo.las"));
    std::printf("Import of a scanned cloud with no window (the command to the redrawn picture) against its reader,\n"
                "%d turns (medians; the ratios turn by turn, with their range; cpu: the processor time of all threads)\n", vueltas);
    std::printf("%-10s %10s %12s %18s %10s %12s %18s %10s\n", "points", "reader ms", "command ms", "ratio", "reader cpu", "command cpu",
                "cpu ratio", "colours");
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    auto ahora = [] { return std::chrono::steady_clock::now(); };
    // The processor time of every thread of the process, in seconds: a figure a busy machine
    // inflates far less than the time the run takes.
    auto cpu = [] {
        rusage u;
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    auto segundos = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
    for (const int n : {1'000'000, 10'000'000}) {
        {
            QFile f(ruta);
            if (!f.open(QIODevice::WriteOnly) || f.write(nube_escaneada(n)) <= 0) return 1;
        }
        std::vector<double> lector, orden, razon, cpu_lector, cpu_orden, razon_cpu;
        size_t colores = 0;
        auto lee = [&] {
            const double c0 = cpu();
            const auto t0 = ahora();
            const qlm::Fichero_Mapeado m(ruta);
            const qlm::Nube_Lectura l = qlm::Las_Lee(m.Datos(), m.Tamano());
            lector.push_back(segundos(t0, ahora()));
            cpu_lector.push_back(cpu() - c0);
            return l.Error.isEmpty() && l.size() == size_t(n);
        };
        auto importa = [&] {
            qlm::Estado_Reiniciar();
            qlm::Pic_Dibujo().Redimensiona(1600, 900);
            guion.ficheros.push_back(ruta);
            const double c0 = cpu();
            const auto t0 = ahora();
            qlm::Ejecuta_Orden(QString::fromLatin1(qlm::Cod::Importar_nube_LAS));
            orden.push_back(segundos(t0, ahora()));
            cpu_orden.push_back(cpu() - c0);
            if (colores == 0) {
                std::vector<uint8_t> visto(size_t(1) << 24);
                for (int32_t i = 1; i <= qlm::W.NPuntos; ++i) {
                    const auto c = qlm::W.PtoCod.Vista_De(i).Vista();
                    const int32_t k = c.size() > 1 ? c.mid(1).toInt() : 0;
                    if (!visto[size_t(k)]) visto[size_t(k)] = 1, ++colores;
                }
            }
            const bool bien = qlm::W.NPuntos == n;
            // The pickers' grids the command leaves building aside end before the next run.
            qlm::Puntos_Indice_Espera_Aparte();
            qlm::Triangulos_Indice_Espera_Aparte();
            qlm::Estado_Reiniciar();
            return bien;
        };
        // A first run of each, not counted.
        if (!lee() || !importa()) {
            std::printf("%-10d the import or the reader failed\n", n);
            return 1;
        }
        lector.clear(), orden.clear(), cpu_lector.clear(), cpu_orden.clear();
        for (int v = 0; v < vueltas; ++v) {
            const bool bien = v % 2 ? importa() && lee() : lee() && importa();
            if (!bien) return 1;
            razon.push_back(orden.back() / lector.back());
            razon_cpu.push_back(cpu_orden.back() / std::max(cpu_lector.back(), 1e-6));
        }
        std::printf("%-10d %10.1f %12.1f %6.1f (%.1f-%.1f) %10.1f %12.1f %6.1f (%.1f-%.1f) %10zu\n", n, mediana(lector) * 1e3, mediana(orden) * 1e3,
                    mediana(razon), *std::min_element(razon.begin(), razon.end()), *std::max_element(razon.begin(), razon.end()),
                    mediana(cpu_lector) * 1e3, mediana(cpu_orden) * 1e3, mediana(razon_cpu), *std::min_element(razon_cpu.begin(), razon_cpu.end()),
                    *std::max_element(razon_cpu.begin(), razon_cpu.end()), colores);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

BENCHMARK(BM_Laz14_Lee)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Laz_Lee)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Las_Lee)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Las_Poligono)->ArgNames({"hilos", "radio"})->ArgsProduct({{1, 0}, {40, 5}})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    const auto prepara = [] { fresca = nube(kNube); };
    const auto suelta = [] { leida.reset(); };
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--turnos", 8) == 0) return turnos(argv[i][8] == '=' ? std::max(1, std::atoi(argv[i] + 9)) : 9);
        else if (std::strncmp(argv[i], "--importar", 10) == 0) return importar(argv[i][10] == '=' ? std::max(1, std::atoi(argv[i] + 11)) : 9);
    const auto nada = [] {};
    const std::vector<fresco::Caso> casos = {{"las_10M_un_hilo", "decodificador_plano", prepara, un_hilo, suelta},
                                             {"decodificador_plano", "", prepara, decodifica_plano, suelta},
                                             {"las_10M_un_hilo_otra_vez", "decodificador_directo", prepara, un_hilo, suelta},
                                             {"decodificador_directo", "", prepara, decodifica_directo, suelta},
                                             {"las_10M_hilos", "decodificador_plano_otra_vez", prepara, hilos, suelta},
                                             {"decodificador_plano_otra_vez", "", prepara, decodifica_plano, suelta},
                                             {"las_fichero_un_hilo", "fichero_plano", nada, fichero_un_hilo, suelta},
                                             {"fichero_plano", "", nada, fichero_plano, suelta},
                                             {"las_fichero_hilos", "fichero_plano_otra_vez", nada, fichero_hilos, suelta},
                                             {"fichero_plano_otra_vez", "", nada, fichero_plano, suelta}};
    int rc = 0;
    if (fresco::Main(argc, argv, casos, escribe_fichero, rc)) return rc;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
