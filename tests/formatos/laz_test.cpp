#include "exchange/nube_las.h"
#include "exchange/nube_laz.h"
#include "formatos/laz_escritor.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using namespace qlm::laz_prueba;

namespace {

// A plain LAS 1.2 file of point format `formato` (0 to 3) whose records are filled with every
// kind of change the compressor predicts: coordinates walking by small, large and wrapping
// steps, returns of every class, intensity, class, angle, user data and source changing now and
// then, GPS times regular, repeated, backwards, by multiples and jumping beyond 32 bits, colours
// grey and coloured, and `extra` bytes after the record.
QByteArray las_variado(int formato, int n, int extra = 0, unsigned semilla = 7) {
    static const int bases[] = {20, 28, 26, 34};
    const int largo = bases[formato] + extra;
    QByteArray b(227 + n * largo, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, "LASF", 4);
    d[24] = 1, d[25] = 2;
    qToLittleEndian<uint16_t>(227, d + 94);
    qToLittleEndian<uint32_t>(227, d + 96);
    d[104] = uchar(formato);
    qToLittleEndian<uint16_t>(uint16_t(largo), d + 105);
    qToLittleEndian<uint32_t>(uint32_t(n), d + 107);
    for (int k = 0; k < 3; ++k) qToLittleEndian<double>(0.001, d + 131 + 8 * k);
    qToLittleEndian<double>(400000, d + 155);
    std::mt19937 r(semilla);
    auto u = [&](uint32_t m) { return uint32_t(r() % m); };
    int32_t x = 1000, y = -5000, z = 250000;
    uint16_t inten = 300, fuente = 12, rgb[3] = {1000, 2000, 3000};
    uint8_t bits = 9, clase = 2, angulo = 250, usuario = 0;
    int64_t t = 0x41D0000000000000LL, paso = 1000;
    for (int i = 0; i < n; ++i) {
        const uint32_t tipo = u(20);
        if (tipo == 0) x += int32_t(r()), y -= int32_t(r());             // wrapping steps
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
        if (formato == 1 || formato == 3) qToLittleEndian<int64_t>(t, p + 20);
        if (formato >= 2)
            for (int k = 0; k < 3; ++k) qToLittleEndian<uint16_t>(rgb[k], p + (formato == 3 ? 28 : 20) + 2 * k);
        for (int k = 0; k < extra; ++k) p[bases[formato] + k] = uchar(u(3) == 0 ? r() : i / 7 + k);
    }
    return b;
}

Laz_Cabecera cabecera_de(const QByteArray& b) {
    const auto* d = reinterpret_cast<const uint8_t*>(b.constData());
    return {qFromLittleEndian<uint16_t>(d + 94), qFromLittleEndian<uint32_t>(d + 100), qFromLittleEndian<uint32_t>(d + 96),
            d[104] & 0x3F,                        qFromLittleEndian<uint16_t>(d + 105), qFromLittleEndian<uint32_t>(d + 107)};
}

// The records the decompressor hands out, end to end.
QByteArray descomprime(const QByteArray& laz, QString* error = nullptr) {
    QByteArray r;
    const QString e = Laz_Recorre(reinterpret_cast<const uint8_t*>(laz.constData()), size_t(laz.size()), cabecera_de(laz),
                                  [&](const uint8_t* p, size_t n) { r.append(reinterpret_cast<const char*>(p), qsizetype(n * cabecera_de(laz).Largo)); });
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
                          {2, 900, 0, 0, {}}};
    for (const Caso& c : casos) {
        const QByteArray las = las_variado(c.formato, c.puntos, c.extra);
        const QByteArray laz = Comprime_Las(las, c.trozo, c.propios);
        QString error;
        const QByteArray registros = descomprime(laz, &error);
        EXPECT_TRUE(error.isEmpty()) << c.formato << ": " << error.toStdString();
        EXPECT_TRUE(registros == las.mid(227)) << "format " << c.formato << ", chunk " << c.trozo;
    }
}

// Through the cloud reader a LAZ file gives what its plain LAS gives, whole or clipped.
TEST(Laz, ReadsAsItsPlainFile) {
    const QByteArray las = las_variado(3, 4000);
    const QByteArray laz = Comprime_Las(las, 1000);
    Poligono_Recorte p;
    p.X = {399000, 401000, 401000, 399000};
    p.Y = {-1000, -1000, 1000, 1000};
    for (const Poligono_Recorte* pol : std::vector<const Poligono_Recorte*>{nullptr, &p}) {
        const Nube_Lectura a = lee(las, pol), b = lee(laz, pol);
        ASSERT_TRUE(b.Error.isEmpty()) << b.Error.toStdString();
        EXPECT_EQ(b.Variante, QStringLiteral("LAZ 1.2, formato de puntos 3"));
        ASSERT_EQ(a.size(), b.size());
        EXPECT_GT(a.size(), 0u);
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
        {cambia(z, u16(3)), "por capas"},
        {cambia(z + 2, u16(1)), "codificador 1"},
        {cambia(z + 42, u16(9)), "describe puntos de 29 bytes"},
    };
    for (const auto& [b, texto] : casos) {
        const Nube_Lectura l = lee(b);
        EXPECT_TRUE(l.Error.contains(QString::fromUtf8(texto))) << texto << " / " << l.Error.toStdString();
        EXPECT_EQ(l.size(), 0u);
    }
}
