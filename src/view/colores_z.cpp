#include "view/colores_z.h"

#include "core/colores.h"
#include "core/redondeo.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr int32_t blanco = 16777215;
constexpr size_t maximo_entradas = 301;   // indices 0..300


// Builds a ramp from its counted loops: each appends one colour per value from `desde` to
// `hasta` in steps of `paso`. The step count is the last index written minus one, at least 1.
class Rampa {
public:
    Rampa() { Colores_Z.Tabla.clear(); }
    ~Rampa() {
        const int32_t ultimo = int32_t(Colores_Z.Tabla.size()) - 1;
        Colores_Z.Colores_Z_Pasos = std::max(1, ultimo - 1);
    }
    template <class F>
    void bucle(int desde, int hasta, int paso, F color) {
        if (paso < 1) paso = 1;
        for (int v = desde; v <= hasta; v += paso) una(color(v));
    }
    void una(int32_t c) {
        if (Colores_Z.Tabla.size() < maximo_entradas) Colores_Z.Tabla.push_back(c);
    }
};

// The density pair, repaired: no B gives both defaults; no A gives 1.
void densidad_repara() {
    auto& c = Colores_Z;
    if (c.Colores_Paso_B == 0) {
        c.Colores_Paso_A = 16;
        c.Colores_Paso_B = 50;
    } else if (c.Colores_Paso_A == 0) {
        c.Colores_Paso_A = 1;
    }
}

int redondea(double x) { return int(std::nearbyint(x)); }   // a half goes to the even neighbour

void sombras(bool azul) {
    densidad_repara();
    Rampa r;
    const auto tono = [azul](int n) { return azul ? Color_RGB(0, 0, n) : Color_RGB(n, 0, 0); };
    r.bucle(0, 200, Colores_Z.Colores_Paso_A * 3, [&](int v) { return tono(255 - v); });
    r.una(tono(50));
}

} // namespace

void Colores_Z_Tabla() {
    // magenta to red, red to yellow, yellow to green, green to cyan, cyan to blue
    densidad_repara();
    Rampa r;
    const int b = redondea(Colores_Z.Colores_Paso_B * 5.0 / 2.0);
    r.bucle(1, 255, b, [](int v) { return Color_RGB(255, 0, 255 - v); });
    r.bucle(1, 255, b, [](int v) { return Color_RGB(255, v, 0); });
    r.bucle(1, 255, b, [](int v) { return Color_RGB(255 - v, 255, 0); });
    r.bucle(1, 255, b, [](int v) { return Color_RGB(0, 255, v); });
    r.bucle(1, 255, b, [](int v) { return Color_RGB(0, 255 - v, 255); });
}

void Colores_Z_Rojos() { sombras(false); }

void Colores_Z_Azules() { sombras(true); }

void Colores_Z_Calidos() {
    densidad_repara();
    Rampa r;
    const int b = redondea(Colores_Z.Colores_Paso_B * 2.0 / 3.0);
    r.bucle(125, 255, b, [](int v) { return Color_RGB(255, 0, 255 - v); });
    r.bucle(1, 255, b, [](int v) { return Color_RGB(255, v, 0); });
    r.bucle(1, 200, b, [](int v) { return Color_RGB(255, 255, v); });
}

void Colores_Z_Blanco_Azul() {
    densidad_repara();
    Rampa r;
    const int s = Colores_Z.Colores_Paso_A * 3;
    r.bucle(1, 200, s, [](int v) { return Color_RGB(v, 255, 255); });
    r.una(Color_RGB(255, 255, 255));
    r.bucle(1, 255, s, [](int v) { return Color_RGB(255, 255 - v, 255); });
    r.una(Color_RGB(0, 255, 255));
    r.bucle(125, 255, s, [](int v) { return Color_RGB(255 - v, 0, 255); });
    r.una(Color_RGB(0, 0, 255));
}

void Colores_Z_del_Dibujo() {
    densidad_repara();
    // The drawing's reference height (second value of its profile block) swaps the two sides.
    double referencia = 0;
    const int32_t d = Doc.Dibujo_Actual;
    if (d >= 0 && d <= Doc.Dibujos.Limite_Superior()) referencia = Doc.Dibujos[d].Perfil_Bloque.Valores[1];
    Rampa r;
    const int s = Colores_Z.Colores_Paso_B;
    if (referencia == 0) {
        r.bucle(0, 200, s, [](int v) { return Color_RGB(255 - v, 0, 0); });
        r.bucle(50, 255, s, [](int v) { return Color_RGB(0, 0, v); });
    } else {
        r.bucle(0, 200, s, [](int v) { return Color_RGB(0, 0, 255 - v); });
        r.bucle(50, 255, s, [](int v) { return Color_RGB(v, 0, 0); });
    }
}

int32_t Color_de_Indice(int32_t i) {
    if (i < 0 || i > Colores_Z.Colores_Z_Pasos + 1 || size_t(i) >= Colores_Z.Tabla.size()) return blanco;
    return Colores_Z.Tabla[size_t(i)];
}

int32_t Color_de_Z(double z, double arriba, double base) {
    const int32_t n = Colores_Z.Colores_Z_Pasos;
    double paso = n != 0 ? std::abs((arriba - base) / n) : 0;
    if (paso == 0 || !std::isfinite(paso)) paso = 1;
    const double k = Redondeo_Par(std::abs(z - base) / paso);
    if (!(std::abs(k) < 2e9)) return blanco;
    return Color_de_Indice(int32_t(k));
}

int32_t Color_Pendiente_Verde(double p) {
    static const struct {
        double desde;
        int verde;
    } filas[] = {{70, 250}, {52, 225}, {32, 205}, {20, 180}, {12, 160}, {8, 140}, {5, 120}, {2.5, 100}, {0.5, 80}, {0, 60}};
    for (const auto& f : filas)
        if (p >= f.desde) return Color_RGB(0, f.verde, 0);
    return Color_RGB(0, 50, 0);
}

int32_t Color_de_Z_Punto(double z) {
    if (z == 0) return blanco;
    const auto& v = W.Vista_Estado;
    int32_t pasos = Colores_Z.Colores_Z_Pasos > 0 ? Colores_Z.Colores_Z_Pasos : 1;
    double paso = std::abs(v.ZMax - v.ZMin) / pasos;
    if (paso == 0) paso = 1;
    double k = std::nearbyint(std::abs(z - v.ZMin) / paso);
    // Written so that a NaN (a height or extent damaged in the file) gives white as well.
    if (!(k >= 0 && k < double(Colores_Z.Tabla.size()))) return blanco;
    return Colores_Z.Tabla[size_t(k)];
}

} // namespace qlm
