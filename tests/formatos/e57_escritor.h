// An E57 writer for the tests: one scan of points in one data packet, its pose, the pages with
// their checksums. It never enters the program.
#pragma once

#include "exchange/nube_e57.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstring>
#include <vector>

namespace qlm::prueba {

// How a test scan is written: the names of its three coordinate fields, its pose, and, when named,
// an invalid-state field of 2 bits per point taken from each point's seventh value.
struct Forma_e57 {
    std::array<const char*, 3> ejes{"cartesianX", "cartesianY", "cartesianZ"};
    std::array<double, 4> giro{1, 0, 0, 0};   // w, x, y, z
    std::array<double, 3> traslado{0, 0, 0};
    const char* estado = nullptr;
    QByteArray tras_declaracion{};            // bytes between the XML declaration and the root
    QByteArray campo{};                       // a field of the prototype after the others, as written
};
using Punto_e57 = std::array<double, 7>;

// An E57 file made here: one scan of points (three coordinates as doubles, 8-bit red, green and
// blue, the optional state) in one data packet, its pose, pages with their CRC-32C.
inline QByteArray e57(const std::vector<Punto_e57>& puntos, const Forma_e57& f = {}) {
    const auto fisico = [](qsizetype l) { return l / 1020 * 1024 + l % 1020; };
    QByteArray logico(48, '\0');
    // The points' section at logical 48: its header, then one data packet.
    const qsizetype seccion = logico.size();
    const int nf = f.estado ? 7 : 6;
    QByteArray flujos[7];
    for (size_t i = 0; i < puntos.size(); ++i) {
        const Punto_e57& p = puntos[i];
        for (int k = 0; k < 3; ++k) flujos[k].append(reinterpret_cast<const char*>(&p[size_t(k)]), 8);
        for (int k = 3; k < 6; ++k) flujos[k].append(char(uint8_t(p[size_t(k)])));
        if (!f.estado) continue;
        if (i % 4 == 0) flujos[6].append('\0');
        flujos[6].back() = char(uint8_t(flujos[6].back()) | (uint8_t(p[6]) << (2 * (i % 4))));
    }
    QByteArray paquete(6 + 2 * nf, '\0');
    for (int k = 0; k < nf; ++k) qToLittleEndian<uint16_t>(uint16_t(flujos[k].size()), paquete.data() + 6 + 2 * k);
    for (int k = 0; k < nf; ++k) paquete += flujos[k];
    while (paquete.size() % 4) paquete += '\0';
    paquete[0] = 1;
    qToLittleEndian<uint16_t>(uint16_t(paquete.size() - 1), paquete.data() + 2);
    qToLittleEndian<uint16_t>(uint16_t(nf), paquete.data() + 4);
    QByteArray cabeza(32, '\0');
    cabeza[0] = 1;
    qToLittleEndian<uint64_t>(uint64_t(32 + paquete.size()), cabeza.data() + 8);
    qToLittleEndian<uint64_t>(uint64_t(fisico(seccion + 32)), cabeza.data() + 16);
    logico += cabeza + paquete;
    QString ejes;
    for (const char* e : f.ejes) ejes += QStringLiteral("<%1 type=\"Float\"/>").arg(QLatin1String(e));
    const QString estado = f.estado ? QStringLiteral("<%1 type=\"Integer\" minimum=\"0\" maximum=\"2\"/>").arg(QLatin1String(f.estado)) : QString();
    const auto n = [](double v) { return QString::number(v, 'g', 17); };
    const QByteArray xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e57Root type=\"Structure\"><data3D type=\"Vector\"><vectorChild type=\"Structure\">"
        "<pose type=\"Structure\"><rotation type=\"Structure\"><w type=\"Float\">%1</w><x type=\"Float\">%2</x><y type=\"Float\">%3</y>"
        "<z type=\"Float\">%4</z></rotation><translation type=\"Structure\"><x type=\"Float\">%5</x><y type=\"Float\">%6</y>"
        "<z type=\"Float\">%7</z></translation></pose><points type=\"CompressedVector\" fileOffset=\"%8\" recordCount=\"%9\">"
        "<prototype type=\"Structure\">")
                               .arg(n(f.giro[0]), n(f.giro[1]), n(f.giro[2]), n(f.giro[3]), n(f.traslado[0]), n(f.traslado[1]), n(f.traslado[2]))
                               .arg(fisico(seccion))
                               .arg(puntos.size())
                               .toUtf8()
                               .replace("?><e57Root", "?>" + f.tras_declaracion + "<e57Root") +
                           (ejes +
                            QStringLiteral("<colorRed type=\"Integer\" minimum=\"0\" maximum=\"255\"/><colorGreen type=\"Integer\" minimum=\"0\" "
                                           "maximum=\"255\"/><colorBlue type=\"Integer\" minimum=\"0\" maximum=\"255\"/>") +
                            estado + QString::fromUtf8(f.campo) + QStringLiteral("</prototype><codecs type=\"Vector\"/></points></vectorChild></data3D></e57Root>"))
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

} // namespace qlm::prueba
