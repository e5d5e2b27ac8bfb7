#include "core/utilidades.h"

#include "core/estado.h"

namespace qlm {

namespace {

// Makes room for index i in the arrays of a list (capacity doubles, element 0 reserved).
template <class... A>
void hueco(int32_t i, A&... arrays) {
    const int32_t ub = std::min({arrays.Limite_Superior()...});
    if (ub >= i) return;
    const int32_t nuevo = std::max(i, std::max(16, 2 * ub));
    (arrays.Redim_Preserve(nuevo), ...);
}

} // namespace

void Lineas_Registro_Pon(int16_t registra) {
    if (registra == -1) {
        Lineas.Lineas_Lista = Lineas_Lista_Datos{};
        Lineas.Lineas_Lista2 = Lineas_Lista2_Datos{};
    }
    Lineas.Lineas_Registro = registra;
}

namespace {

// Appends a segment to either list (making room in its further arrays too) and returns its index.
template <class Lista, class... Mas>
int32_t anade_segmento(Lista& l, double x1, double y1, double x2, double y2, int32_t color, Mas&... mas) {
    const int32_t i = l.N + 1;
    hueco(i, l.X1, l.Y1, l.X2, l.Y2, l.Color, mas...);
    l.N = i;
    l.X1[i] = x1;
    l.Y1[i] = y1;
    l.X2[i] = x2;
    l.Y2[i] = y2;
    l.Color[i] = color;
    return i;
}

} // namespace

void Linea_Lista_Anade(double x1, double y1, double x2, double y2, int32_t color) {
    if (Lineas.Lineas_Registro == 0) return;
    anade_segmento(Lineas.Lineas_Lista, x1, y1, x2, y2, color);
}

void Linea_Lista_Anade2(double x1, double y1, double x2, double y2, double a, double b, int32_t color) {
    auto& l = Lineas.Lineas_Lista2;
    const int32_t i = anade_segmento(l, x1, y1, x2, y2, color, l.A, l.B);
    l.A[i] = a;
    l.B[i] = b;
}

} // namespace qlm
