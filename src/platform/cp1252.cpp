/*
 * Converts between Windows-1252 bytes and UTF-16 one unit at a time, so the result is as long as
 * the input. Both directions use the same table for bytes 0x80 to 0x9F, which is what makes them
 * exact inverses; the other bytes equal their code points.
 */
#include "platform/cp1252.h"

#include <array>

namespace qlm {

namespace {

// Bytes 0x80..0x9F. The five unassigned bytes keep their C1 control code points so that they too
// round-trip.
constexpr std::array<char16_t, 32> kAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t a_unicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kAltos[b - 0x80];
    return char16_t(b);
}

// Gives -1 when no byte stands for the character. U+20AC is above 0xFF, is found at index 0 of the
// table and gives 0x80; U+0081 is found at index 1 and gives 0x81.
int a_byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (int i = 0; i < 32; ++i)
        if (kAltos[size_t(i)] == c) return 0x80 + i;
    return -1;
}

} // namespace

void Cp1252_Decodifica_En(const char* datos, qsizetype n, char16_t* destino) {
    for (qsizetype i = 0; i < n; ++i) destino[i] = a_unicode(static_cast<unsigned char>(datos[i]));
}

QString Cp1252_Decodifica(const char* datos, qsizetype n) {
    QString s(n, Qt::Uninitialized);
    Cp1252_Decodifica_En(datos, n, reinterpret_cast<char16_t*>(s.data()));
    return s;
}

QString Cp1252_Decodifica(const QByteArray& bytes) { return Cp1252_Decodifica(bytes.constData(), bytes.size()); }

QByteArray Cp1252_Codifica(const QString& texto, int* perdidos) {
    QByteArray out(texto.size(), Qt::Uninitialized);
    int malos = 0;
    const QChar* in = texto.constData();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        int b = a_byte(in[i].unicode());
        if (b < 0) {
            b = '?';
            ++malos;
        }
        out[i] = char(b);
    }
    if (perdidos) *perdidos = malos;
    return out;
}

} // namespace qlm
