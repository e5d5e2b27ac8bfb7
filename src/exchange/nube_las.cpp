#include "exchange/nube_las.h"

#include <cmath>
#include <cstring>

namespace qlm {

namespace {

template <class T>
T le_las(const uchar* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// The shortest record of each point format, and where its colour starts (0: none).
constexpr int kLargo_Las[11] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
constexpr int kColor_Las[11] = {0, 0, 20, 28, 0, 28, 0, 30, 30, 0, 30};

} // namespace

QString Nube_Clase_Nombre(int clase) {
    static const char* const nombres[] = {"Creado sin clasificar", "Sin clasificar", "Suelo", "Vegetación baja", "Vegetación media",
                                          "Vegetación alta", "Edificios", "Puntos bajos", "Puntos clave", "Agua", "Ferrocarril",
                                          "Calzada", "Solapes", "Cable de protección", "Cable conductor", "Torre de transmisión",
                                          "Conector de cables", "Tablero de puente", "Ruido alto"};
    if (clase >= 0 && clase < int(std::size(nombres))) return QString::fromUtf8(nombres[clase]);
    return QStringLiteral("Clase ") + QString::number(clase);
}

Nube_Lectura Las_Lee(const uchar* d, size_t n, const Poligono_Recorte* poligono) {
    Nube_Lectura r;
    if (n < 227 || std::memcmp(d, "LASF", 4) != 0) {
        r.Error = QStringLiteral("no es un fichero LAS");
        return r;
    }
    const int mayor = d[24], menor = d[25];
    const uint16_t cabecera = le_las<uint16_t>(d + 94);
    const uint32_t inicio = le_las<uint32_t>(d + 96);
    const uint8_t formato_byte = d[104];
    const int formato = formato_byte & 0x3F;
    const uint16_t largo = le_las<uint16_t>(d + 105);
    uint64_t cuenta = le_las<uint32_t>(d + 107);
    r.Variante = QStringLiteral("LAS %1.%2, formato de puntos %3").arg(mayor).arg(menor).arg(formato);
    if (mayor != 1 || menor > 4) {
        r.Error = QStringLiteral("la versión ") + QString::number(mayor) + u'.' + QString::number(menor) + QStringLiteral(" no se lee");
        return r;
    }
    if (formato_byte & 0xC0) {
        r.Error = QStringLiteral("es una nube comprimida (LAZ, ") + r.Variante + QStringLiteral(") y todavía no se lee; descomprímala a LAS");
        return r;
    }
    if (formato > 10) {
        r.Error = QStringLiteral("el formato de puntos ") + QString::number(formato) + QStringLiteral(" no se lee");
        return r;
    }
    if (menor >= 4 && cabecera >= 375 && n >= 255) {
        const uint64_t c14 = le_las<uint64_t>(d + 247);
        if (cuenta == 0 || c14 > cuenta) cuenta = c14;
    }
    const double esc[3] = {le_las<double>(d + 131), le_las<double>(d + 139), le_las<double>(d + 147)};
    const double off[3] = {le_las<double>(d + 155), le_las<double>(d + 163), le_las<double>(d + 171)};
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(esc[k]) || esc[k] == 0 || !std::isfinite(off[k])) {
            r.Error = QStringLiteral("la cabecera tiene escalas o desplazamientos que no valen");
            return r;
        }
    if (cabecera < 227 || inicio < cabecera || largo < kLargo_Las[formato]) {
        r.Error = QStringLiteral("la cabecera está dañada");
        return r;
    }
    if (inicio > n || cuenta > (n - inicio) / largo) {
        r.Error = QStringLiteral("el fichero está incompleto: declara ") + QString::number(cuenta) + QStringLiteral(" puntos y solo caben ") +
                  QString::number(inicio > n ? 0 : (n - inicio) / largo);
        return r;
    }
    const int col = kColor_Las[formato];
    const int byte_clase = formato >= 6 ? 16 : 15;
    const uint8_t mascara = formato >= 6 ? 0xFF : 0x1F;
    // Colours of 16 bits come down to 8; files that store 8-bit values keep them.
    int desplaza = 0;
    if (col) {
        for (uint64_t i = 0; i < cuenta && desplaza == 0; ++i) {
            const uchar* p = d + inicio + i * largo + col;
            if (le_las<uint16_t>(p) > 255 || le_las<uint16_t>(p + 2) > 255 || le_las<uint16_t>(p + 4) > 255) desplaza = 8;
        }
    }
    const size_t m = size_t(cuenta);
    r.X.reserve(m), r.Y.reserve(m), r.Z.reserve(m), r.Clase.reserve(m);
    if (col) r.Color.reserve(m);
    for (uint64_t i = 0; i < cuenta; ++i) {
        const uchar* p = d + inicio + i * largo;
        const double x = le_las<int32_t>(p) * esc[0] + off[0];
        const double y = le_las<int32_t>(p + 4) * esc[1] + off[1];
        if (poligono && !Punto_En_Poligono(x, y, *poligono)) continue;
        r.X.push_back(x);
        r.Y.push_back(y);
        r.Z.push_back(le_las<int32_t>(p + 8) * esc[2] + off[2]);
        r.Clase.push_back(p[byte_clase] & mascara);
        if (col) {
            const int32_t rr = le_las<uint16_t>(p + col) >> desplaza, gg = le_las<uint16_t>(p + col + 2) >> desplaza,
                          bb = le_las<uint16_t>(p + col + 4) >> desplaza;
            r.Color.push_back(rr + 256 * gg + 65536 * bb);
        }
    }
    return r;
}

} // namespace qlm
