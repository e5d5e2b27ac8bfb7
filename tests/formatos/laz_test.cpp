#include "commands/despachador.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "exchange/nube_las.h"
#include "kernels/nube_laz.h"
#include "formatos/formatos_prueba.h"
#include "formatos/laz_escritor.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using namespace qlm::laz_prueba;
using namespace qlm::prueba;

namespace {

// A LAS 1.<menor> file of `n` zeroed records: scale 1 mm, X offset 400000; LAS 1.4 counts its
// points in the 64-bit field only.
QByteArray cabecera_las(int menor, int formato, int largo, int n) {
    const int cab = menor >= 4 ? 375 : 227;
    QByteArray b(cab + n * largo, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, "LASF", 4);
    d[24] = 1, d[25] = uchar(menor);
    qToLittleEndian<uint16_t>(uint16_t(cab), d + 94);
    qToLittleEndian<uint32_t>(uint32_t(cab), d + 96);
    d[104] = uchar(formato);
    qToLittleEndian<uint16_t>(uint16_t(largo), d + 105);
    if (menor >= 4) qToLittleEndian<uint64_t>(uint64_t(n), d + 247);
    else qToLittleEndian<uint32_t>(uint32_t(n), d + 107);
    for (int k = 0; k < 3; ++k) qToLittleEndian<double>(0.001, d + 131 + 8 * k);
    qToLittleEndian<double>(400000, d + 155);
    return b;
}

// A waveform descriptor walking through the waveform data: mostly the next packet, now and then
// the same one, a jump back or forth, or one far away; sizes, descriptor index, return point
// and direction changing.
struct Onda_Variada {
    uint8_t indice = 1;
    uint64_t desde = 60000;
    uint32_t tamano = 256;
    int32_t retorno = 0x44000000, xyz[3] = {1, -2, 3};
    void Escribe(std::mt19937& r, uchar* p, bool quieta) {
        if (!quieta) {
            const uint32_t s = r() % 10;
            if (s == 1) desde += uint64_t(int64_t(r() % 100000) - 50000);
            else if (s == 2) desde = (uint64_t(r()) << 32) | r();
            else if (s > 2) desde += tamano;
            if (r() % 8 == 0) tamano = 64 + r() % 512;
            if (r() % 12 == 0) indice = uint8_t(r());
            retorno += int32_t(r() % 64) - 32;
            for (auto& c : xyz)
                if (r() % 3 == 0) c += int32_t(r() % 2000) - 1000;
        }
        p[0] = indice;
        qToLittleEndian<uint64_t>(desde, p + 1), qToLittleEndian<uint32_t>(tamano, p + 9), qToLittleEndian<int32_t>(retorno, p + 13);
        for (int k = 0; k < 3; ++k) qToLittleEndian<int32_t>(xyz[k], p + 17 + 4 * k);
    }
};

// A plain LAS 1.2 file of point format `formato` (0 to 5) whose records are filled with every
// kind of change the compressor predicts: coordinates walking by small, large and wrapping
// steps, returns of every class, intensity, class, angle, user data and source changing now and
// then, GPS times regular, repeated, backwards, by multiples, jumping beyond 32 bits and going
// back and forth between two flight lines, colours grey and coloured, waveform descriptors, and
// `extra` bytes after the record.
QByteArray las_variado(int formato, int n, int extra = 0, unsigned semilla = 7) {
    static const int bases[] = {20, 28, 26, 34, 57, 63};
    const int largo = bases[formato] + extra;
    QByteArray b = cabecera_las(2, formato, largo, n);
    Onda_Variada onda;
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::mt19937 r(semilla);
    auto u = [&](uint32_t m) { return uint32_t(r() % m); };
    int32_t x = 1000, y = -5000, z = 250000;
    uint16_t inten = 300, fuente = 12, rgb[3] = {1000, 2000, 3000};
    uint8_t bits = 9, clase = 2, angulo = 250, usuario = 0;
    int64_t t = 0x41D0000000000000LL, t2 = t + (int64_t(1) << 40), paso = 1000;
    for (int i = 0; i < n; ++i) {
        const uint32_t tipo = u(20);
        if (tipo == 0) x = int32_t(uint32_t(x) + uint32_t(r())), y = int32_t(uint32_t(y) - uint32_t(r()));  // wrapping steps
        else if (tipo < 4) x += int32_t(u(2000000)) - 1000000, y += int32_t(u(50000)) - 25000;
        else x += int32_t(u(200)) - 100, y += int32_t(u(30)) - 15;
        z += int32_t(u(tipo == 1 ? 100000 : 60)) - (tipo == 1 ? 50000 : 30);
        if (u(3) == 0) inten = uint16_t(u(4) == 0 ? r() : inten + u(50));
        if (u(6) == 0) bits = uint8_t(u(5) == 0 ? r() : ((u(5) + 1) << 3) | (u(5) + 1) | (u(2) << 6));
        if (u(8) == 0) clase = uint8_t(u(4) == 0 ? r() : 2 + u(4));
        if (u(10) == 0) angulo = uint8_t(angulo + u(9) - 4);
        if (u(30) == 0) usuario = uint8_t(r());
        if (u(40) == 0) fuente = uint16_t(u(3) == 0 ? r() : fuente + 1);
        const uint32_t tt = u(16);
        if (tt == 0) paso = int64_t(u(3000)) - 500;                      // a new rhythm, maybe backwards
        else if (tt == 1) t += int64_t(r()) << 20;                        // beyond 32 bits
        else if (tt == 2) t += paso * int64_t(u(700));                    // a multiple, sometimes extreme
        else if (tt == 3) t -= paso * int64_t(u(12));                     // a negative multiple
        else if (tt == 5) std::swap(t, t2);                               // another flight line
        else if (tt != 4) t += paso;                                      // (4: the same time)
        if (u(4) == 0) {
            if (u(3) == 0) rgb[0] = rgb[1] = rgb[2] = uint16_t(r());      // grey
            else
                for (auto& c : rgb) c = uint16_t(u(2) ? r() : c + u(300));
        }
        uchar* p = d + 227 + i * largo;
        qToLittleEndian<int32_t>(x, p), qToLittleEndian<int32_t>(y, p + 4), qToLittleEndian<int32_t>(z, p + 8);
        qToLittleEndian<uint16_t>(inten, p + 12);
        p[14] = bits, p[15] = clase, p[16] = angulo, p[17] = usuario;
        qToLittleEndian<uint16_t>(fuente, p + 18);
        if (formato == 1 || formato >= 3) qToLittleEndian<int64_t>(t, p + 20);
        if (formato == 2 || formato == 3 || formato == 5)
            for (int k = 0; k < 3; ++k) qToLittleEndian<uint16_t>(rgb[k], p + (formato == 2 ? 20 : 28) + 2 * k);
        if (formato >= 4) onda.Escribe(r, p + (formato == 4 ? 28 : 34), false);
        for (int k = 0; k < extra; ++k) p[bases[formato] + k] = uchar(u(3) == 0 ? r() : i / 7 + k);
    }
    return b;
}

// A plain LAS 1.4 file of point format `formato` (6 to 10): points of up to four scanner channels
// switching now and then (back to channels already used too), returns up to 15, flags, class,
// user data, angle, source and time changing in runs (the time between two flight lines too),
// colours and infrared, waveform descriptors, extra bytes; with `quietos`, the attributes that a
// layer can leave out (Z, class, flags, intensity, angle, user data, source, time, colour,
// waveform) stay as they are.
QByteArray las14_variado(int formato, int n, int extra = 0, bool quietos = false, unsigned semilla = 11) {
    static const int bases[] = {30, 36, 38, 59, 67};
    const int base = bases[formato - 6], largo = base + extra;
    const bool color = formato == 7 || formato == 8 || formato == 10, nir = formato == 8 || formato == 10;
    QByteArray b = cabecera_las(4, formato, largo, n);
    Onda_Variada onda;
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::mt19937 r(semilla);
    auto u = [&](uint32_t m) { return uint32_t(r() % m); };
    int32_t x = 0, y = 0, z = 1000;
    uint8_t canal = 1, ret = 1, rets = 3, marcas = 0, sentido = 0, borde = 0, clase = 2, usuario = 7;
    uint16_t inten = 100, fuente = 3, rgbn[4] = {10, 20, 30, 40};
    int16_t angulo = -300;
    int64_t t = 0x41C0000000000000LL, t2 = t - (int64_t(1) << 38), paso = 2000;
    for (int i = 0; i < n; ++i) {
        if (u(25) == 0) canal = uint8_t(u(4));
        if (u(3) == 0) rets = uint8_t(1 + u(15)), ret = uint8_t(1 + u(rets));
        else ret = uint8_t(ret % 15 + 1);
        x = int32_t(uint32_t(x) + (u(15) == 0 ? uint32_t(r()) : uint32_t(int32_t(u(400)) - 200)));   // wraps
        y += int32_t(u(100)) - 50;
        if (!quietos) {
            z += int32_t(u(u(10) == 0 ? 100000 : 80)) - (u(2) ? 40 : 0);
            if (u(5) == 0) inten = uint16_t(u(3) == 0 ? r() : inten + u(40));
            if (u(9) == 0) marcas = uint8_t(u(16)), sentido = uint8_t(u(2)), borde = uint8_t(u(2));
            if (u(6) == 0) clase = uint8_t(u(4) == 0 ? r() : 1 + u(6));
            if (u(20) == 0) usuario = uint8_t(r());
            if (u(7) == 0) angulo = int16_t(angulo + int16_t(u(2000)) - 1000);
            if (u(30) == 0) fuente = uint16_t(r());
            const uint32_t tt = u(14);
            if (tt == 0) paso = int64_t(u(5000)) - 1000;
            else if (tt == 1) t += int64_t(r()) << 22;
            else if (tt == 2) t += paso * int64_t(u(900));
            else if (tt == 3) t -= paso * int64_t(u(15));
            else if (tt == 4) std::swap(t, t2);
            else if (tt > 6) t += paso;
            if (u(5) == 0)
                for (auto& c : rgbn) c = uint16_t(u(2) ? r() : c + u(500));
        }
        uchar* p = d + 375 + i * largo;
        qToLittleEndian<int32_t>(x, p), qToLittleEndian<int32_t>(y, p + 4), qToLittleEndian<int32_t>(z, p + 8);
        qToLittleEndian<uint16_t>(inten, p + 12);
        p[14] = uchar(ret | (rets << 4)), p[15] = uchar(marcas | (canal << 4) | (sentido << 6) | (borde << 7));
        p[16] = clase, p[17] = usuario;
        qToLittleEndian<int16_t>(angulo, p + 18), qToLittleEndian<uint16_t>(fuente, p + 20), qToLittleEndian<int64_t>(t, p + 22);
        if (color)
            for (int k = 0; k < (nir ? 4 : 3); ++k) qToLittleEndian<uint16_t>(rgbn[k], p + 30 + 2 * k);
        if (formato >= 9) onda.Escribe(r, p + (formato == 9 ? 30 : 38), quietos);
        for (int k = 0; k < extra; ++k) p[base + k] = uchar(quietos ? k : u(3) == 0 ? r() : i / 5 + k);
    }
    return b;
}

Laz_Cabecera cabecera_de(const QByteArray& b) {
    const auto* d = reinterpret_cast<const uint8_t*>(b.constData());
    const uint16_t cab = qFromLittleEndian<uint16_t>(d + 94);
    return {cab, qFromLittleEndian<uint32_t>(d + 100), qFromLittleEndian<uint32_t>(d + 96), d[104] & 0x3F, qFromLittleEndian<uint16_t>(d + 105),
            cab >= 375 ? qFromLittleEndian<uint64_t>(d + 247) : qFromLittleEndian<uint32_t>(d + 107)};
}

// The records the decompressor hands out, each put in its place, end to end.
QByteArray descomprime(const QByteArray& laz, QString* error = nullptr, size_t hilos = 0) {
    const Laz_Cabecera c = cabecera_de(laz);
    QByteArray r(qsizetype(c.Cuenta * c.Largo), '\0');
    const QString e = Laz_Recorre(
        reinterpret_cast<const uint8_t*>(laz.constData()), size_t(laz.size()), c, [](size_t) {},
        [&](size_t, uint64_t primero, const uint8_t* p, size_t n) { std::memcpy(r.data() + primero * c.Largo, p, n * c.Largo); }, hilos);
    if (error) *error = e;
    return r;
}

Nube_Lectura lee(const QByteArray& b, const Poligono_Recorte* p = nullptr) {
    return Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), p);
}

} // namespace

// Every point format of LAS 1.2, with and without extra bytes, in fixed and variable chunks,
// comes back byte for byte: every record field, not only what the drawing keeps.
TEST(Laz, RoundTripRestoresEveryRecord) {
    struct Caso {
        int formato, puntos, extra;
        uint32_t trozo;
        std::vector<uint32_t> propios;
    };
    const Caso casos[] = {{0, 3000, 0, 50000, {}}, {1, 3000, 0, 700, {}},       {2, 2000, 0, 1, {}}, {3, 5000, 0, 999, {}},
                          {3, 1200, 5, 50000, {}}, {1, 40, 0, 0, {1, 13, 26}}, {3, 1, 0, 50000, {}},
                          {2, 900, 0, 0, {}},      {4, 1500, 0, 400, {}},    {5, 1200, 2, 50000, {}}};
    for (const Caso& c : casos) {
        const QByteArray las = las_variado(c.formato, c.puntos, c.extra);
        const QByteArray laz = Comprime_Las(las, c.trozo, c.propios);
        QString error;
        const QByteArray registros = descomprime(laz, &error);
        EXPECT_TRUE(error.isEmpty()) << c.formato << ": " << error.toStdString();
        EXPECT_TRUE(registros == las.mid(227)) << "format " << c.formato << ", chunk " << c.trozo;
    }
}

// LAS 1.4 formats in layers, items of versions 3 and 4: several scanner channels, attributes that
// never change in a chunk (their layers left out) and extra bytes all come back byte for byte.
TEST(Laz, LayeredRoundTripRestoresEveryRecord) {
    struct Caso {
        int formato, puntos, extra;
        bool quietos, v4;
        uint32_t trozo;
        std::vector<uint32_t> propios;
    };
    const Caso casos[] = {{6, 3000, 0, false, false, 1000, {}}, {7, 2500, 0, false, true, 50000, {}}, {8, 2000, 3, false, false, 600, {}},
                          {8, 1500, 2, true, true, 700, {}},    {7, 60, 0, false, false, 0, {1, 2, 57}},
                          {9, 1500, 0, false, false, 500, {}},  {10, 1200, 1, false, true, 50000, {}},
                          {10, 800, 0, true, false, 300, {}}};
    for (const Caso& c : casos) {
        const QByteArray las = las14_variado(c.formato, c.puntos, c.extra, c.quietos);
        const QByteArray laz = Comprime_Las(las, c.trozo, c.propios, c.v4);
        QString error;
        const QByteArray registros = descomprime(laz, &error);
        EXPECT_TRUE(error.isEmpty()) << c.formato << ": " << error.toStdString();
        EXPECT_TRUE(registros == las.mid(375)) << "format " << c.formato << (c.v4 ? " v4" : " v3") << (c.quietos ? ", still" : "");
    }
    // Attributes that never change leave their layers out: the file is much smaller.
    EXPECT_LT(Comprime_Las(las14_variado(8, 1500, 2, true), 700).size() * 2, Comprime_Las(las14_variado(8, 1500, 2, false), 700).size());
}

// The round trips above hold for any mirror pair of writer and reader. These three files were
// decoded by an independent LAZ decoder into exactly the records they were made from (LAS 1.2
// format 3 in point-by-point chunks; LAS 1.4 formats 7 and 8 in layers, with scanner channels,
// near infrared, extra bytes and GPS times switching between flight lines), so their bytes are
// pinned: a change that moves them has left the format, whatever the round trips say.
TEST(Laz, WriterBytesMatchTheFormat) {
    auto fnv = [](const QByteArray& b) {
        uint64_t h = 0xcbf29ce484222325ULL;
        for (const char c : b) h = (h ^ uint8_t(c)) * 0x100000001b3ULL;
        return h;
    };
    const QByteArray f3 = Comprime_Las(las_variado(3, 5000), 999), f7 = Comprime_Las(las14_variado(7, 2500), 50000),
                     f8 = Comprime_Las(las14_variado(8, 2000, 3), 600);
    EXPECT_EQ(f3.size(), 44444);
    EXPECT_EQ(fnv(f3), 0x716502a6fd6f3977ULL);
    EXPECT_EQ(f7.size(), 33737);
    EXPECT_EQ(fnv(f7), 0xb0ebe8cbc2eb7d39ULL);
    EXPECT_EQ(f8.size(), 34921);
    EXPECT_EQ(fnv(f8), 0x0b86d09ea9576a87ULL);
}

// Through the cloud reader a LAZ file gives what its plain LAS gives, whole or clipped.
TEST(Laz, ReadsAsItsPlainFile) {
    for (const bool catorce : {false, true}) {
    const QByteArray las = catorce ? las14_variado(7, 4000) : las_variado(3, 4000);
    const QByteArray laz = Comprime_Las(las, 1000);
    Poligono_Recorte p;
    p.X = {399000, 401000, 401000, 399000};
    p.Y = {-1000, -1000, 1000, 1000};
    for (const Poligono_Recorte* pol : std::vector<const Poligono_Recorte*>{nullptr, &p}) {
        const Nube_Lectura a = lee(las, pol), b = lee(laz, pol);
        ASSERT_TRUE(b.Error.isEmpty()) << b.Error.toStdString();
        EXPECT_EQ(b.Variante, catorce ? QStringLiteral("LAZ 1.4, formato de puntos 7") : QStringLiteral("LAZ 1.2, formato de puntos 3"));
        ASSERT_EQ(a.size(), b.size());
        EXPECT_GT(a.size(), 0u);
        EXPECT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Clase == b.Clase && a.Color == b.Color);
    }
    }
}

// The chunks decode apart from each other on any number of threads: the same records come back,
// the error names the first damaged chunk however the threads ran, and a cloud of one point
// repeated (far more points than bytes) reads as its plain file.
TEST(Laz, ChunksReadAlikeOnAnyNumberOfThreads) {
    const QByteArray las = las14_variado(7, 3000);
    const QByteArray laz = Comprime_Las(las, 500);
    // Where chunk k starts: the points of the first k chunks compress alone to the same bytes.
    auto inicio_trozo = [&](int k) {
        QByteArray parte = las.left(375 + 36 * 500 * k);
        qToLittleEndian<uint64_t>(uint64_t(500 * k), parte.data() + 247);
        const QByteArray z = Comprime_Las(parte, 500);
        const uint32_t inicio = qFromLittleEndian<uint32_t>(z.constData() + 96);
        return inicio + 8 + int(qFromLittleEndian<int64_t>(z.constData() + inicio) - inicio - 8);
    };
    // A first layer longer than its chunk, in chunks 2 and 5 of 6.
    QByteArray dos_danados = laz;
    for (const int k : {1, 4}) qToLittleEndian<uint32_t>(0xFFFFFF, dos_danados.data() + inicio_trozo(k) + 36 + 4);
    QByteArray repetido = las.left(375);
    qToLittleEndian<uint64_t>(200000, repetido.data() + 247);
    for (int i = 0; i < 200000; ++i) repetido += las.mid(375, 36);
    const QByteArray laz_repetido = Comprime_Las(repetido, 50000);
    ASSERT_LT(laz_repetido.size() * 64, 200000);
    for (const size_t hilos : {1, 2, 8}) {
        QString error;
        EXPECT_TRUE(descomprime(laz, &error, hilos) == las.mid(375)) << hilos;
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        for (int vez = 0; vez < 5; ++vez) {
            descomprime(dos_danados, &error, hilos);
            EXPECT_EQ(error, QStringLiteral("el trozo 2 de 6 está truncado o dañado")) << hilos;
        }
        const Nube_Lectura a = lee(repetido), b = Las_Lee(reinterpret_cast<const uchar*>(laz_repetido.constData()),
                                                         size_t(laz_repetido.size()), nullptr, hilos);
        ASSERT_TRUE(b.Error.isEmpty()) << b.Error.toStdString();
        EXPECT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Clase == b.Clase && a.Color == b.Color);
    }
}

// Damaged or foreign files stop with their reason and give no point.
TEST(Laz, RefusesDamageAndUnknownVariants) {
    const QByteArray laz = Comprime_Las(las_variado(1, 3000), 1000);
    const int vlr = 227, z = vlr + 54, inicio = qFromLittleEndian<uint32_t>(laz.constData() + 96);
    const int64_t tabla = qFromLittleEndian<int64_t>(laz.constData() + inicio);
    auto cambia = [&](int en, QByteArray bytes) { return QByteArray(laz).replace(en, bytes.size(), bytes); };
    auto u16 = [](uint16_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    auto u32 = [](uint32_t v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    QByteArray sin_tabla = laz.left(int(tabla));
    QByteArray mas_puntos = cambia(107, u32(3500));
    // One chunk cut to half its bytes, behind a sound table that gives the shorter size.
    const QByteArray entero = Comprime_Las(las_variado(1, 3000), 50000);
    const int mitad = int(qFromLittleEndian<int64_t>(entero.constData() + inicio) - inicio - 8) / 2;
    QByteArray trozo_corto = entero.left(inicio + 8 + mitad);
    qToLittleEndian<int64_t>(trozo_corto.size(), trozo_corto.data() + inicio);
    Codificador e;
    Entero_Comprimido ic(32, 2, true);
    e.Entero(ic, 0, mitad, 1);
    e.Fin();
    trozo_corto += u32(0) + u32(1) + QByteArray(reinterpret_cast<const char*>(e.Sale.data()), qsizetype(e.Sale.size()));
    QByteArray sin_vlr = cambia(100, u32(0));
    const std::pair<QByteArray, const char*> casos[] = {
        {sin_tabla, "incompleto"},
        {cambia(int(tabla), u32(1)), "tabla de trozos está dañada"},
        {cambia(int(tabla) + 4, u32(1000000)), "tabla de trozos está dañada"},
        {cambia(int(tabla) + 4, u32(2)), "no alcanza a los 3000 puntos"},
        {cambia(inicio, QByteArray(8, char(0x7F))), "incompleto"},
        {mas_puntos, "no alcanza"},
        {cambia(107, u32(0xFFFFFFFF)), "más de los que caben"},
        {trozo_corto, "trozo 1 de 1 está truncado o dañado"},
        {sin_vlr, "le falta el registro de compresión"},
        {cambia(z + 34 + 4, u16(1)), "POINT10 v1"},
        {cambia(z + 40, u16(9)), "WAVEPACKET13 v2"},
        {cambia(z, u16(3)), "los puntos no empiezan por su registro básico"},
        {cambia(z + 2, u16(1)), "codificador 1"},
        {cambia(z + 42, u16(9)), "describe puntos de 29 bytes"},
    };
    // The layered kind: a waveform item, and a layer larger than its chunk.
    const QByteArray laz14 = Comprime_Las(las14_variado(7, 2000), 1000);
    const int z14 = 375 + 54, inicio14 = qFromLittleEndian<uint32_t>(laz14.constData() + 96);
    QByteArray onda = laz14, capa_larga = laz14;
    onda.replace(z14 + 40, 2, u16(13));
    capa_larga.replace(inicio14 + 8 + 36 + 4, 4, u32(0xFFFFFF));
    std::vector<std::pair<QByteArray, const char*>> todos(std::begin(casos), std::end(casos));
    todos.push_back({onda, "WAVEPACKET14 v3"});
    todos.push_back({capa_larga, "trozo 1 de 2 está truncado o dañado"});
    for (const auto& [b, texto] : todos) {
        const Nube_Lectura l = lee(b);
        EXPECT_TRUE(l.Error.contains(QString::fromUtf8(texto))) << texto << " / " << l.Error.toStdString();
        EXPECT_EQ(l.size(), 0u);
    }
}

// A header that counts no points before compressed points, as a writer that stopped before its
// count leaves them: chunks that state their own counts are read whole and the user told; chunks
// of a fixed count, whose last one's count is unknown, and points without a chunk table are
// refused with their reason. A file of no points is what it says.
TEST(Laz, HeaderThatCountsNoPoints) {
    const auto sin_cuenta = [](QByteArray b) {
        std::memset(b.data() + 107, 0, 4);
        if (b[25] >= 4) std::memset(b.data() + 247, 0, 8);
        return b;
    };
    const QByteArray las12 = las_variado(1, 40), las14 = las14_variado(7, 60);
    struct Caso {
        QByteArray con_cuenta;        // the file as written, with its count
        size_t puntos;
        bool error;
        const char* texto;            // the message, or a piece of the error
    };
    const Caso casos[] = {
        {Comprime_Las(las12, 0, {1, 13, 26}), 40, false,
         "La cabecera del fichero declara 0 puntos, pero el fichero tiene 40 registros de puntos: se han leído los 40."},
        {Comprime_Las(las14, 0, {1, 2, 57}), 60, false,
         "La cabecera del fichero declara 0 puntos, pero el fichero tiene 60 registros de puntos: se han leído los 60."},
        {Comprime_Las(las12, 16), 0, true,
         "la cabecera declara 0 puntos, pero el fichero tiene 3 trozos de hasta 16 puntos comprimidos: sin la cuenta no se sabe"},
        {Comprime_Las(las14, 50000), 0, true, "el fichero tiene 1 trozo de hasta 50000 puntos comprimidos"},
        {Comprime_Las(las12, 0), 0, true, "puntos comprimidos uno tras otro, sin tabla de trozos"},
        {Comprime_Las(las_variado(1, 0), 50000), 0, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const Nube_Lectura l = lee(sin_cuenta(c.con_cuenta));
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(l.size(), c.puntos);
        if (c.error) {
            EXPECT_TRUE(l.Error.contains(texto)) << l.Error.toStdString();
            continue;
        }
        ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
        EXPECT_EQ(Nube_Avisos(l), texto);
        // The points are those of the file with its count.
        const Nube_Lectura a = lee(c.con_cuenta);
        EXPECT_TRUE(a.X == l.X && a.Y == l.Y && a.Z == l.Z && a.Clase == l.Clase);
    }
}

// The commands read LAZ as they read LAS: 1422 the whole file into a new plan drawing; the step of
// 1421 the points inside the picked closed polyline, and a click on no polyline only ends the
// command.
TEST(Laz, CommandsReadCompressedClouds) {
    QTemporaryDir dir;
    Dibujo_Puntos({{400000, 0, 0}, {400100, 0, 0}, {400100, 100, 0}, {400000, 100, 0}});
    Pol({1, 2, 3, 4, 1});
    QByteArray las = cabecera_las(2, 3, 34, 3);
    const double puntos[3][4] = {{400050, 50, 9, 2}, {400200, 50, 3, 5}, {400010, 10, 1, 2}};
    for (int i = 0; i < 3; ++i) {
        uchar* p = reinterpret_cast<uchar*>(las.data()) + 227 + 34 * i;
        qToLittleEndian<int32_t>(int32_t(std::lround((puntos[i][0] - 400000) / 0.001)), p);
        qToLittleEndian<int32_t>(int32_t(std::lround(puntos[i][1] / 0.001)), p + 4);
        qToLittleEndian<int32_t>(int32_t(std::lround(puntos[i][2] / 0.001)), p + 8);
        p[15] = uchar(puntos[i][3]);
    }
    const QString ruta = Escribe_Fichero(dir, "nube.laz", Comprime_Las(las, 2));
    auto& g = Guion();
    g.ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1422"));
    ASSERT_EQ(Doc.NDibujos, 2);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 9);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[3]].Nombre, QStringLiteral("Suelo"));

    M_Dibujo_Pon(1, 0);
    auto pulsa = [](int32_t pol) {
        Inter.Pol_Pulsada = pol;
        int boton = 1, shift = 0;
        float px = 0, py = 0;
        Paso_Clic c{0, 0, boton, shift, px, py};
        (*Pasos().Cadena.Busca(QStringLiteral("LAZ_Pol")))(c);
    };
    pulsa(0);
    EXPECT_EQ(Doc.NDibujos, 2);
    g.ficheros.push_back(ruta);
    pulsa(1);
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(W.NPuntos, 2);
}
