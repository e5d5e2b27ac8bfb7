/*
 * Converts colours between the program's 32-bit values, a hue ramp read by index and CAD palette
 * numbers, and picks a colour that shows against a given background. The ramp and the exact-match
 * table are constants, while the 256-entry palette is computed on first use and then shared by the
 * lookups from number to colour and from colour to number. Numbers outside a table give a fixed
 * colour instead of an error.
 */
#include "core/colores.h"

#include <array>
#include <cmath>

namespace qlm {

namespace {

struct RGB3 { uint8_t r, g, b; };

// Indexes 3-4, 5-6, ..., 59-60 of the hue ramp.
constexpr RGB3 kRampa[] = {
    {255, 200, 0}, {255, 150, 0}, {255, 100, 0}, {255, 50, 0},  {255, 0, 0},   {255, 0, 50},  {255, 0, 100},
    {255, 0, 150}, {255, 0, 200}, {255, 0, 255}, {200, 0, 255}, {150, 0, 255}, {100, 0, 255}, {50, 0, 255},
    {0, 0, 255},   {0, 50, 255},  {0, 100, 255}, {0, 150, 255}, {0, 200, 255}, {0, 255, 255}, {0, 255, 200},
    {0, 255, 150}, {0, 255, 100}, {0, 255, 50},  {0, 255, 0},   {50, 255, 0},  {100, 255, 0}, {150, 255, 0},
    {200, 255, 0},
};

struct Par_CAD { RGB3 c; int16_t n; };
constexpr Par_CAD kCAD[] = {
    {{64, 129, 0}, 74},   {{0, 191, 255}, 140}, {{0, 127, 255}, 150}, {{0, 63, 255}, 172},  {{0, 0, 189}, 174},
    {{0, 0, 129}, 176},   {{0, 0, 104}, 178},   {{0, 0, 79}, 18},     {{79, 0, 0}, 16},     {{104, 0, 0}, 14},
    {{129, 0, 0}, 12},    {{189, 0, 0}, 1},     {{255, 0, 0}, 10},    {{255, 63, 0}, 20},   {{255, 127, 0}, 30},
    {{255, 191, 0}, 40},  {{0, 0, 255}, 5},     {{0, 255, 255}, 130}, {{0, 255, 191}, 120}, {{255, 255, 0}, 2},
    {{255, 60, 0}, 20},   {{255, 124, 0}, 30},  {{255, 188, 0}, 40},  {{255, 252, 0}, 50},  {{192, 252, 0}, 60},
    {{120, 252, 0}, 70},  {{64, 252, 0}, 80},   {{0, 252, 0}, 90},    {{0, 252, 56}, 10},   {{0, 252, 128}, 110},
    {{0, 252, 184}, 120}, {{0, 252, 255}, 130}, {{0, 188, 255}, 140}, {{0, 124, 255}, 150}, {{0, 60, 255}, 160},
    {{64, 0, 255}, 180},  {{128, 0, 255}, 190}, {{192, 0, 255}, 200}, {{255, 0, 255}, 210}, {{255, 0, 184}, 220},
    {{255, 0, 128}, 230}, {{255, 0, 64}, 240},  {{48, 52, 48}, 250},
};

constexpr int32_t valor(RGB3 c) { return Color_RGB(c.r, c.g, c.b); }

// The standard CAD palette: 1-9 fixed colours; 10-249 24 hues in steps of 15 degrees, five
// brightnesses each, full and half saturation; 250-255 greys.
std::array<int32_t, 256> tabla_aci() {
    std::array<int32_t, 256> t{};
    constexpr RGB3 fijos[] = {{0, 0, 0},       {255, 0, 0},   {255, 255, 0},   {0, 255, 0},    {0, 255, 255},
                              {0, 0, 255},     {255, 0, 255}, {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
    for (int i = 0; i < 10; ++i) t[i] = valor(fijos[i]);
    constexpr double brillo[] = {1.0, 0.8, 0.6, 0.5, 0.3};
    // The tens pick the hue and the last digit the shade: digits 0 and 1 share the first
    // brightness, 8 and 9 the last. Entry 32 has h = 30, v = 204 and minimo = 0, so f = 0.5, sube
    // = 102 and the colour is (204, 102, 0).
    for (int i = 10; i < 250; ++i) {
        // The integer division has to come before the product, so that ten entries share one hue:
        // 10-19 get 0 and 240-249 get 345.
        const double h = ((i - 10) / 10) * 15.0; // hue in degrees
        const int j = i % 10;
        const double v = 255.0 * brillo[j / 2];
        const double minimo = (j % 2) ? v * 0.5 : 0.0; // odd: half saturation
        // Hue to RGB with the given maximum v and minimum.
        const double x = std::fmod(h / 60.0, 6.0);
        double r = 0, g = 0, b = 0;
        const double f = x - std::floor(x);
        const double sube = minimo + (v - minimo) * f, baja = v - (v - minimo) * f;
        switch (int(x)) {
        case 0: r = v; g = sube; b = minimo; break;
        case 1: r = baja; g = v; b = minimo; break;
        case 2: r = minimo; g = v; b = sube; break;
        case 3: r = minimo; g = baja; b = v; break;
        case 4: r = sube; g = minimo; b = v; break;
        default: r = v; g = minimo; b = baja; break;
        }
        // Fractions are cut, not rounded: entry 30 has sube = 127.5 and stores 127.
        t[i] = Color_RGB(int(r), int(g), int(b));
    }
    constexpr int grises[] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i) t[250 + i] = Color_RGB(grises[i], grises[i], grises[i]);
    return t;
}

const std::array<int32_t, 256>& aci() {
    // Built by the first caller. The language runs the initialiser of a local static once, even
    // when several threads arrive together.
    static const std::array<int32_t, 256> t = tabla_aci();
    return t;
}

} // namespace

int32_t Color_Indice_RGB(int32_t i) {
    if (i >= 61) return Color_RGB(255, 255, 0);
    if (i <= 2) return 0;
    // The two tests above keep the subscript within the 29 entries: 3 and 4 give 0, 60 gives 28.
    // Index 31 gives 14, pure blue.
    return valor(kRampa[(i - 3) / 2]);
}

// No tolerance is applied: (255, 191, 0) gives 40, while (255, 190, 0) is not in the table and
// gives 7.
int16_t Vcadd(int32_t color) {
    for (const auto& p : kCAD)
        if (valor(p.c) == color) return p.n;
    return 7;
}

int32_t Color_Contrario(int32_t fondo, int32_t color) {
    // Dark grey on black differs in value but would hardly show, so it is turned white even though
    // the two colours are not equal.
    if (color != fondo) return (color == Color_Gris_Fondo && fondo == 0) ? Color_Blanco : color;
    if (color == 0 || color == Color_Gris_Fondo) return Color_Blanco;
    if (color == Color_Blanco) return 0;
    return color;
}

int32_t Color_ACI_RGB(int indice) { return (indice >= 1 && indice <= 255) ? aci()[size_t(indice)] : 0; }

int32_t Color_ACI_Cercano(int32_t color) {
    const int r = color & 255, g = (color >> 8) & 255, b = (color >> 16) & 255;
    int mejor = 7;
    // -1 means no candidate yet, so entry 1 is taken first whatever its distance. The strict
    // comparison below then keeps the earlier of two equal distances: white matches both 7 and 255
    // exactly and gives 7.
    long mejor_d = -1;
    for (int i = 1; i <= 255; ++i) {
        const int32_t c = aci()[size_t(i)];
        const long dr = r - (c & 255), dg = g - ((c >> 8) & 255), db = b - ((c >> 16) & 255);
        const long d = dr * dr + dg * dg + db * db;
        if (mejor_d < 0 || d < mejor_d) {
            mejor_d = d;
            mejor = i;
        }
    }
    return mejor;
}

} // namespace qlm
