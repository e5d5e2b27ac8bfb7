/*
 * Turns clicked positions into points and polylines of the working drawing W. The command steps
 * read the pending positions from Inter, make sure the current layer is not 0, call the matching
 * Crea_ function and redraw. The shape functions get point indices from punto_en and hand them to
 * pol_con, so a polyline stores references to points and not coordinates. Crea_RectanguloV
 * differs: it adds no geometry but fills the shared Ventana_Fija with a window and the height
 * range of the points inside it.
 */
#include "model/figuras.h"

#include "view/interaccion.h"
#include "model/vista_servicios.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "model/puntos_busca.h"

#include <cmath>
#include <numbers>

namespace qlm {

namespace {

// Radians in one gon; a full turn is 400 gons.
constexpr double Gon = std::numbers::pi / 200.0;

// Azimuth in gons from north, clockwise (0..400), and distance from (x1, y1) to (x2, y2).
void azimut_distancia(double x1, double y1, double x2, double y2, double& az, double& d) {
    const double dx = x2 - x1, dy = y2 - y1;
    d = std::hypot(dx, dy);
    // The arguments are swapped from the usual atan2(dy, dx), which makes north zero and clockwise
    // positive. East (dx 1, dy 0) gives 100; west (dx -1, dy 0) gives -100, raised to 300 below.
    az = std::atan2(dx, dy) / Gon;
    if (az < 0) az += 400.0;
}

void capa_actual_minima() {
    if (W.CapaActual == 0) W.CapaActual = 1;
}

// Point reused at (x, y) or appended there on `capa` (set to 1 first when it is 0); `busca`, when
// given, finds the point to reuse for a long run of corners.
int32_t punto_en(double x, double y, int16_t& capa, Busca_XY_Activo* busca = nullptr) {
    // A reused point keeps its own layer and height; `capa` applies to new points alone.
    if (const int32_t i = busca ? (*busca)(x, y) : Pto_Busca_XY_Activo(x, y); i > 0) return i;
    // `capa` is a reference, so the corrected layer also reaches the following corners and the
    // polyline made by the caller.
    if (capa == 0) capa = 1;
    Punto_crea(QString(), x, y, 0, QString(), capa);
    return W.NPuntos;
}

// Has to run before the shape's first point or polyline is made, since it tests for counts of
// zero; later the test would fail and the first shape could stay hidden.
void interruptores_visibles() {
    if (W.NPuntos == 0) W.Ver_Flags.Puntos_Ver() = 1;
    if (W.NPol == 0) W.Ver_Flags.Polilineas_Ver = 1;
}

// Appends the polyline through `indices` (1..n) with the given kind and layer.
void pol_con(const std::vector<int32_t>& indices, int32_t tipo, int16_t capa) {
    const int32_t n = int32_t(indices.size());
    Crea_Pol(n);
    // The reference is taken after Crea_Pol, when W.NPol names the new polyline. Slot 0 of
    // Vertices carries the kind and the points start at 1: {a, b, c, d, a} with kind 0 is stored
    // as 0, a, b, c, d, a.
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    for (int32_t i = 0; i < n; ++i) p.Vertices[i + 1] = indices[size_t(i)];
    p.Vertices[0] = tipo;
    p.Capa = capa;
}

} // namespace

void Crea_Pol_2P() {
    Guarda_Procedimiento(QStringLiteral("Crea_Pol_2P"), [] {
        capa_actual_minima();
        auto extremo = [](double x, double y) {
            if (const int32_t i = Pto_Busca_Coordenadas(x, y); i > 0) return i;
            Punto_crea(QString(), x, y, 0, QString(), W.CapaActual);
            return W.NPuntos;
        };
        // The ends are resolved in separate statements so that a point made for the first end
        // exists before the second is searched.
        const int32_t a = extremo(Inter.Pto1_X, Inter.Pto1_Y);
        const int32_t b = extremo(Inter.Pto2_X, Inter.Pto2_Y);
        Pol_crea_2_Vertices(a, b, W.CapaActual);
        W.Poli_Datos[W.NPol].Capa = W.CapaActual;
        Vista_Dibuja_Polilineas();
    });
}

void Crea_Rectangulo(double X1, double Y1, double X2, double Y2, int16_t& capa) {
    Guarda_Procedimiento(QStringLiteral("Crea_Rectangulo"), [&] {
        if (X1 == X2 && Y1 == Y2) return;
        interruptores_visibles();
        const int32_t a = punto_en(X1, Y1, capa);
        const int32_t b = punto_en(X1, Y2, capa);
        const int32_t c = punto_en(X2, Y2, capa);
        const int32_t d = punto_en(X2, Y1, capa);
        // Repeating the first index closes the outline, so four corners make five vertices.
        pol_con({a, b, c, d, a}, 0, capa);
        W.Ver_Flags.Polilineas_Ver = 1;
    });
}

void crea_Pol_rectangulo() {
    Guarda_Procedimiento(QStringLiteral("crea_Pol_rectangulo"), [] {
        capa_actual_minima();
        Crea_Rectangulo(Inter.Pto1_X, Inter.Pto1_Y, Inter.Pto2_X, Inter.Pto2_Y, W.CapaActual);
        // From 100000 points on, just the polylines are redrawn instead of the whole view.
        if (W.NPuntos < 100000) Vista_Dibuja_1();
        else Vista_Dibuja_Polilineas();
    });
}

void Crea_RectanguloGirado(const std::array<double, 8>& e) {
    Guarda_Procedimiento(QStringLiteral("Crea_RectanguloGirado"), [&] {
        if (e[0] == e[2] && e[1] == e[3]) return;
        interruptores_visibles();
        capa_actual_minima();
        std::vector<int32_t> v;
        // Each corner takes two array slots, x before y; the third corner (k = 2) is e[4], e[5].
        for (int k = 0; k < 4; ++k) v.push_back(punto_en(e[size_t(2 * k)], e[size_t(2 * k + 1)], W.CapaActual));
        v.push_back(v.front());
        pol_con(v, 0, W.CapaActual);
        Vista_Dibuja_Polilineas();
    });
}

void Crea_Poligono(double Xc, double Yc, double Xv, double Yv, int16_t& capa, int32_t n) {
    Guarda_Procedimiento(QStringLiteral("Crea_Poligono"), [&] {
        if (Xc == Xv && Yc == Yv) return;
        // Raised before 400.0 / n is computed, as a division by zero error instead of an infinite
        // step.
        if (n == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
        if (n > Poligono_Lados_Max || !std::isfinite(Xc) || !std::isfinite(Yc) || !std::isfinite(Xv) || !std::isfinite(Yv))
            return;
        interruptores_visibles();
        // For n = 4 the step is 100 and the loop limit 350, so t runs 0, 100, 200, 300. A negative
        // n gives a negative step, the loop does not run and the empty list ends the method.
        const double paso = 400.0 / n;
        double a0 = 0, r = 0;
        azimut_distancia(Xc, Yc, Xv, Yv, a0, r);
        std::vector<int32_t> v;
        Busca_XY_Activo existente;
        // The bound yields exactly n vertices whatever the rounding of the running sum.
        for (double t = 0; paso > 0 && t <= 400.0 - paso / 2; t += paso) {
            // Inverse of azimut_distancia: sine goes to x and cosine to y. At t = 0 this gives
            // back (Xv, Yv) up to rounding, and growing t moves clockwise.
            const double az = (a0 + t) * Gon;
            v.push_back(punto_en(Xc + r * std::sin(az), Yc + r * std::cos(az), capa, &existente));
        }
        if (v.empty()) return;
        v.push_back(v.front());
        pol_con(v, 0, capa);
    });
}

void crea_Pol_Poligono(int32_t n) {
    Guarda_Procedimiento(QStringLiteral("crea_Pol_Poligono"), [&] {
        capa_actual_minima();
        Crea_Poligono(Inter.Pto1_X, Inter.Pto1_Y, Inter.Pto2_X, Inter.Pto2_Y, W.CapaActual, n);
        Vista_Dibuja_Polilineas();
    });
}

void Crea_RectanguloV(double X1, double Y1, double X2, double Y2, int16_t& bandera) {
    Guarda_Procedimiento(QStringLiteral("Crea_RectanguloV"), [&] {
        // Returning here leaves Ventana_Fija with its earlier window and state.
        if ((X1 == X2 && Y1 == Y2) || W.NPuntos == 0) return;
        auto& v = Ventana_Fija;
        v.XMin = std::min(X1, X2);
        v.XMax = std::max(X1, X2);
        v.YMin = std::min(Y1, Y2);
        v.YMax = std::max(Y1, Y2);
        v.ZMax = v.ZMin = 0;
        // Off during the scan; it is switched on at the end once a usable height range is found.
        v.Activa = 0;
        bool primero = true;
        for (int32_t i = 1; i <= W.NPuntos; ++i) {
            const double x = W.PtoX[i], y = W.PtoY[i];
            // The comparisons are strict, so points on the window's edge do not count. Writing the
            // test as a negation also skips coordinates that are not numbers.
            if (!(x > v.XMin && x < v.XMax && y > v.YMin && y < v.YMax) || !Pto_En_Capa_Activa(i)) continue;
            const double z = W.PtoZ[i];
            if (primero) {
                // The first point found seeds both limits. Without this the zeros set above would
                // join the range: heights 120 and 135 would give 0 to 135.
                v.ZMax = v.ZMin = z;
                primero = false;
            }
            v.ZMax = std::max(v.ZMax, z);
            v.ZMin = std::min(v.ZMin, z);
        }
        // One point, or points of equal height, give no range: the window stays off and `bandera`
        // keeps the caller's value.
        if (v.ZMax > v.ZMin) {
            v.Activa = -1;
            bandera = -1;
        }
    });
}

void Pol_Rectangulo_Cmd() {
    Guarda_Procedimiento(QStringLiteral("crea_Pol_rectangulo"), [] {
        int16_t bandera = 0;
        Crea_RectanguloV(Inter.Pto1_X, Inter.Pto1_Y, Inter.Pto2_X, Inter.Pto2_Y, bandera);
        if (bandera == -1 && Ventana_Fija.Activa == -1) Vista_Refresca();
    });
}

void Crea_circulo_CR(double X1, double Y1, double X2, double Y2, int16_t& capa, int16_t tipo) {
    Guarda_Procedimiento(QStringLiteral(" Crea_circulo_CR"), [&] {
        if (X1 == X2 && Y1 == Y2) return;
        interruptores_visibles();
        const int32_t a = punto_en(X1, Y1, capa);
        const int32_t b = punto_en(X2, Y2, capa);
        pol_con({a, b}, tipo, capa);
    });
}

void crea_Pol_circulo_CR(int16_t tipo) {
    Guarda_Procedimiento(QStringLiteral("crea_Pol_circulo_CR"), [&] {
        capa_actual_minima();
        Crea_circulo_CR(Inter.Pto1_X, Inter.Pto1_Y, Inter.Pto2_X, Inter.Pto2_Y, W.CapaActual, tipo);
        Vista_Dibuja_Polilineas();
    });
}

void Crea_Circulo_3P(double X1, double Y1, double X2, double Y2, double X3, double Y3, int16_t& capa, int16_t tipo) {
    Guarda_Procedimiento(QStringLiteral("Crea_Circulo_3P"), [&] {
        if ((X1 == X2 && Y1 == Y2) || (X2 == X3 && Y2 == Y3)) return;
        interruptores_visibles();
        const int32_t a = punto_en(X1, Y1, capa);
        const int32_t b = punto_en(X2, Y2, capa);
        const int32_t c = punto_en(X3, Y3, capa);
        pol_con({a, b, c}, tipo, capa);
    });
}

void crea_Pol_circulo_3P(int16_t tipo) {
    Guarda_Procedimiento(QStringLiteral("crea_Pol_circulo_3P"), [&] {
        capa_actual_minima();
        const double p1x = Inter.Pto3P_X, p1y = Inter.Pto3P_Y; // first click
        const double fx = Inter.Pto1_X, fy = Inter.Pto1_Y;     // second click
        const double cx = Inter.Pto2_X, cy = Inter.Pto2_Y;     // third click
        double a1 = 0, a2 = 0, d = 0;
        // Both azimuths are seen from the third click. With it at (0,0), the first at (0,10) and
        // the second at (10,10), a1 is 0 and a2 is 50, so the ends are swapped. The second click
        // stays the middle vertex either way.
        azimut_distancia(cx, cy, p1x, p1y, a1, d);
        azimut_distancia(cx, cy, fx, fy, a2, d);
        if (a1 < a2) Crea_Circulo_3P(cx, cy, fx, fy, p1x, p1y, W.CapaActual, tipo);
        else Crea_Circulo_3P(p1x, p1y, fx, fy, cx, cy, W.CapaActual, tipo);
        Vista_Dibuja_Polilineas();
    });
}

void Crea_Circulo_3P_Numero(int32_t a, int32_t b, int32_t c, int16_t capa) {
    // The indices are used as given: no point search, no change to the layer or the visibility
    // switches, and no redraw.
    Guarda_Procedimiento(QStringLiteral("Crea_Circulo_3P_Numero"), [&] { pol_con({a, b, c}, 3, capa); });
}

} // namespace qlm
