#include "commands/despachador.h"
#include "core/estado.h"
#include "exchange/nube_e57.h"
#include "formatos/formatos_prueba.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// An E57 file made here: one scan of points (x, y, z, red, green, blue) as doubles and 8-bit
// colours in one data packet, its pose a translation, pages with their CRC-32C.
QByteArray e57(const std::vector<std::array<double, 6>>& puntos, std::array<double, 3> traslado) {
    const auto fisico = [](qsizetype l) { return l / 1020 * 1024 + l % 1020; };
    QByteArray logico(48, '\0');
    // The points' section at logical 48: its header, then one data packet.
    const qsizetype seccion = logico.size();
    QByteArray flujos[6];
    for (const auto& p : puntos) {
        for (int k = 0; k < 3; ++k) flujos[k].append(reinterpret_cast<const char*>(&p[size_t(k)]), 8);
        for (int k = 3; k < 6; ++k) flujos[k].append(char(uint8_t(p[size_t(k)])));
    }
    QByteArray paquete(6 + 12, '\0');
    for (int k = 0; k < 6; ++k) qToLittleEndian<uint16_t>(uint16_t(flujos[k].size()), paquete.data() + 6 + 2 * k);
    for (const auto& f : flujos) paquete += f;
    while (paquete.size() % 4) paquete += '\0';
    paquete[0] = 1;
    qToLittleEndian<uint16_t>(uint16_t(paquete.size() - 1), paquete.data() + 2);
    qToLittleEndian<uint16_t>(6, paquete.data() + 4);
    QByteArray cabeza(32, '\0');
    cabeza[0] = 1;
    qToLittleEndian<uint64_t>(uint64_t(32 + paquete.size()), cabeza.data() + 8);
    qToLittleEndian<uint64_t>(uint64_t(fisico(seccion + 32)), cabeza.data() + 16);
    logico += cabeza + paquete;
    const QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e57Root type=\"Structure\"><data3D type=\"Vector\"><vectorChild type=\"Structure\">"
        "<pose type=\"Structure\"><rotation type=\"Structure\"><w type=\"Float\">1</w><x type=\"Float\">0</x><y type=\"Float\">0</y>"
        "<z type=\"Float\">0</z></rotation><translation type=\"Structure\"><x type=\"Float\">%1</x><y type=\"Float\">%2</y>"
        "<z type=\"Float\">%3</z></translation></pose><points type=\"CompressedVector\" fileOffset=\"%4\" recordCount=\"%5\">"
        "<prototype type=\"Structure\"><cartesianX type=\"Float\"/><cartesianY type=\"Float\"/><cartesianZ type=\"Float\"/>"
        "<colorRed type=\"Integer\" minimum=\"0\" maximum=\"255\"/><colorGreen type=\"Integer\" minimum=\"0\" maximum=\"255\"/>"
        "<colorBlue type=\"Integer\" minimum=\"0\" maximum=\"255\"/></prototype><codecs type=\"Vector\"/></points></vectorChild>"
        "</data3D></e57Root>")
                               .arg(traslado[0], 0, 'f', 3)
                               .arg(traslado[1], 0, 'f', 3)
                               .arg(traslado[2], 0, 'f', 3)
                               .arg(fisico(seccion))
                               .arg(puntos.size())
                               .toUtf8();
    const qsizetype xml_logico = logico.size();
    logico += xml;
    while (logico.size() % 1020) logico += '\0';
    const qsizetype largo = logico.size() / 1020 * 1024;
    std::memcpy(logico.data(), "ASTM-E57", 8);
    qToLittleEndian<uint32_t>(1, logico.data() + 8);
    qToLittleEndian<uint64_t>(uint64_t(largo), logico.data() + 16);
    qToLittleEndian<uint64_t>(uint64_t(fisico(xml_logico)), logico.data() + 24);
    qToLittleEndian<uint64_t>(uint64_t(xml.size()), logico.data() + 32);
    qToLittleEndian<uint64_t>(1024, logico.data() + 40);
    QByteArray r;
    for (qsizetype p = 0; p < logico.size(); p += 1020) {
        const QByteArray pagina = logico.mid(p, 1020);
        const uint32_t c = Crc32c(reinterpret_cast<const uchar*>(pagina.constData()), 1020);
        r += pagina;
        char be[4];
        qToBigEndian<uint32_t>(c, be);
        r.append(be, 4);
    }
    return r;
}

Nube_Lectura lee_e57(const QByteArray& b) { return E57_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size())); }

} // namespace

// The points come back moved by the scan's pose, with their colours, across page boundaries.
TEST(E57, ReadsPointsAcrossPages) {
    EXPECT_EQ(Crc32c(reinterpret_cast<const uchar*>("123456789"), 9), 0xE3069283u);
    std::vector<std::array<double, 6>> p;
    for (int i = 0; i < 100; ++i) p.push_back({double(i), 2.0 * i, 0.5 * i, double(i), 0, 255});
    const Nube_Lectura l = lee_e57(e57(p, {1000, 2000, 10}));
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.size(), 100u);
    EXPECT_DOUBLE_EQ(l.X[99], 1099);
    EXPECT_DOUBLE_EQ(l.Y[50], 2100);
    EXPECT_DOUBLE_EQ(l.Z[10], 15);
    ASSERT_EQ(l.Color.size(), 100u);
    EXPECT_EQ(l.Color[7], 7 + 65536 * 255);
}

// A damaged page or a short file is refused, naming what is wrong.
TEST(E57, DamagedFilesAreRefused) {
    const QByteArray b = e57({{1, 2, 3, 0, 0, 0}}, {0, 0, 0});
    QByteArray danado = b;
    danado[100] = char(danado[100] ^ 1);
    EXPECT_TRUE(lee_e57(danado).Error.contains(QStringLiteral("CRC-32C")));
    EXPECT_TRUE(lee_e57(b.left(1000)).Error.contains(QStringLiteral("incompleto")));
    EXPECT_TRUE(lee_e57(QByteArray(2048, 'x')).Error.contains(QStringLiteral("no es un fichero E57")));
}

// Command 1428: the cloud into a new plan drawing.
TEST(E57, ImportCommand) {
    QTemporaryDir dir;
    Dibujo_Puntos({{0, 0, 0}});
    Guion().ficheros.push_back(Escribe_Fichero(dir, "escaneo.e57", e57({{1, 2, 3, 255, 0, 0}, {4, 5, 1, 0, 0, 0}}, {500, 600, 0})));
    Ejecuta_Orden(QStringLiteral("1428"));
    ASSERT_EQ(Doc.NDibujos, 2);
    ASSERT_EQ(W.NPuntos, 2);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 1);
    EXPECT_DOUBLE_EQ(W.PtoX[2], 501);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("C255"));
}
