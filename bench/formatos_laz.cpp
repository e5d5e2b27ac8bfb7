// A LAZ cloud that compresses as a laser scan does: four million points of LAS 1.2 format 3 laid
// in scan lines over smooth ground with millimetre noise, houses and trees (several returns a
// pulse), GPS times at the scanner's rate, intensities and colours that follow the surface with
// noise; five bytes a point once compressed in chunks of 50,000 points (by the tests'
// writer). Read on 1, 2 and 4 threads: the chunks decode apart from each other, so 4 threads
// should read it well over twice as fast as one on an idle machine. The table printed first
// gives 4 threads beside 1, fresh and warm.
#include "../tests/formatos/laz_escritor.h"
#include "exchange/nube_las.h"
#include "fresco_caliente.h"

#include <QFile>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>

namespace {

constexpr int kPuntos = 4'000'000;

QByteArray escaneo(int n) {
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
    qToLittleEndian<double>(400000, d + 155), qToLittleEndian<double>(4500000, d + 163);
    std::mt19937 r(5);
    std::normal_distribution<double> ruido(0, 1);
    std::uniform_real_distribution<double> u(0, 1);
    const int por_linea = 1600;            // 40 m across the track, a point every 25 mm
    int retorno = 1, retornos = 1;
    double x = 0, y = 0, suelo = 0;
    for (int i = 0; i < n; ++i) {
        uchar* p = d + 227 + qsizetype(i) * 34;
        const int linea = i / por_linea, j = i % por_linea;
        if (retorno == retornos) {        // a new pulse
            x = j * 0.025 + 0.004 * ruido(r), y = linea * 0.03 + 0.004 * ruido(r);
            suelo = 100 + 3 * std::sin(x / 17) + 2 * std::cos(y / 23) + 0.5 * std::sin((x + y) / 5);
            const bool arbol = std::sin(x / 7) * std::cos(y / 9) > 0.8;
            retornos = arbol ? 1 + int(u(r) * 3) : 1;
            retorno = 0;
        }
        ++retorno;
        const bool arbol = retornos > 1 && retorno < retornos;
        const bool casa = std::fmod(x, 20.0) < 8 && std::fmod(y, 30.0) < 12;
        double z = suelo + 0.005 * ruido(r);
        int clase = 2, intensidad = 900 + int(60 * std::sin(x / 3) + 25 * ruido(r));
        if (arbol) z += 2 + 6 * u(r), clase = 5, intensidad = 300 + int(120 * u(r));
        else if (casa) z += 6 + 0.3 * std::fmod(y, 30.0), clase = 6, intensidad = 1500 + int(20 * ruido(r));
        qToLittleEndian<int32_t>(int32_t(std::lround(x * 1000)), p);
        qToLittleEndian<int32_t>(int32_t(std::lround(y * 1000)), p + 4);
        qToLittleEndian<int32_t>(int32_t(std::lround(z * 1000)), p + 8);
        qToLittleEndian<uint16_t>(uint16_t(std::clamp(intensidad, 0, 65535)), p + 12);
        p[14] = uchar(retorno | (retornos << 3) | ((linea % 2) << 6) | ((j == 0 || j == por_linea - 1) << 7));
        p[15] = uchar(clase);
        p[16] = uchar(int8_t(std::lround((j - por_linea / 2) * 30.0 / por_linea)));
        p[17] = 0;
        qToLittleEndian<uint16_t>(uint16_t(7 + linea / 500), p + 18);
        qToLittleEndian<double>(325000.0 + i * 2e-6, p + 20);   // a pulse every 2 µs
        const double tono = 0.5 + 0.25 * std::sin(x / 11) + 0.25 * std::cos(y / 13);
        const int rojo = int(120 + 60 * tono + 6 * ruido(r)), verde = int(110 + 70 * tono + 6 * ruido(r)),
                  azul = int(90 + 40 * tono + 6 * ruido(r));
        for (const auto& [v, en] : {std::pair{rojo, 28}, {verde, 30}, {azul, 32}})
            qToLittleEndian<uint16_t>(uint16_t(std::clamp(v, 0, 255) * 256), p + en);
    }
    return b;
}

const QByteArray& laz() {
    static const QByteArray b = qlm::laz_prueba::Comprime_Las(escaneo(kPuntos), 50000);
    return b;
}

void BM_Laz_Escaneo(benchmark::State& st) {
    const QByteArray& b = laz();
    for (auto _ : st)
        if (qlm::Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), nullptr, size_t(st.range(0))).size() !=
            size_t(kPuntos))
            st.SkipWithError("the cloud did not read whole");
    st.SetItemsProcessed(st.iterations() * kPuntos);
    st.counters["MB"] = double(b.size()) / 1e6;
    st.counters["bytes_punto"] = double(b.size()) / kPuntos;
}

// Fresh and warm: the cloud on 4 threads beside 1, read from the file the parent wrote once.
QByteArray leido;
std::optional<qlm::Nube_Lectura> nube_leida;

double lee_laz(size_t hilos) {
    nube_leida.emplace(qlm::Las_Lee(reinterpret_cast<const uchar*>(leido.constData()), size_t(leido.size()), nullptr, hilos));
    return nube_leida->size() == size_t(kPuntos) ? double(leido.size()) : 0;
}

} // namespace

BENCHMARK(BM_Laz_Escaneo)->ArgName("hilos")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The allocator as the program sets it at start-up (QLM_ASIGNADOR=sistema keeps the system's):
// with the system's, every read zero-fills its arrays in freshly mapped pages on one thread
// before the chunks are shared out, and that alone caps what more threads can gain.
int main(int argc, char** argv) {
    const auto fichero = [] { return QString::fromStdString(fresco::Carpeta()) + QStringLiteral("/escaneo.laz"); };
    const auto escribe = [&] {
        QFile f(fichero());
        if (f.open(QIODevice::WriteOnly)) f.write(laz());
    };
    // (A child started by hand, in a folder without the file, makes it there.)
    const auto prepara = [&] {
        QFile f(fichero());
        if (f.open(QIODevice::ReadOnly)) leido = f.readAll();
        else leido = laz(), escribe();
    };
    const auto suelta = [] { nube_leida.reset(); };
    const std::vector<fresco::Caso> casos = {{"laz_4_hilos", "laz_1_hilo", prepara, [] { return lee_laz(4); }, suelta},
                                             {"laz_1_hilo", "", prepara, [] { return lee_laz(1); }, suelta}};
    int rc = 0;
    if (fresco::Main(argc, argv, casos, escribe, rc)) return rc;
    fresco::Asignador();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
