// A LAS cloud of ten million points of format 3 read from memory, plain and compressed (LAZ in
// chunks of 50,000 points, made by the tests' writer); and the same points as LAS 1.4 of format 7
// from two scanner channels, compressed in layers.
#include "../tests/formatos/laz_escritor.h"
#include "exchange/nube_las.h"

#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstring>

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

} // namespace

BENCHMARK(BM_Laz14_Lee)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Laz_Lee)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Las_Lee)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
