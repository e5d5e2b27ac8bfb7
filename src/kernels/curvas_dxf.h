// The curves of a CAD drawing as chains of chords: ellipses and their arcs, NURBS splines by their
// control points, and splines given only by the points they pass through. The chords keep within
// a sagitta of the curve (Dxf_Flecha) unless the drawing's budget of vertices runs out, which
// bounds the memory a file can ask for whatever its curves say: the curves past it are drawn with
// the chords their own entity's bytes pay for, and counted.
// Kernel: plain values in, points out; no state.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace qlm {

using Punto_3D = std::array<double, 3>;

// Greatest distance allowed between a curve and its chords, in drawing units (metres). The
// functions below take another where the chords are to be stretched afterwards (a block placed
// with a scale): this one divided by the stretch.
inline constexpr double Dxf_Flecha = 0.0005;

// The vertices the curves of one file may still take, set by the reader from the file's size. A
// curve asks for what it needs, however many, and gets it while the budget lasts (what is left of
// it, when it asks for more). Once that budget is spent, the curves of the entity being read share
// what its own bytes pay for (`Entidad_Propia`), each at most an even share, never fewer than
// `Minimo` (or its own points, for a spline); one given fewer than it needs is counted.
struct Presupuesto_Curvas {
    static constexpr int64_t Minimo = 4;
    // What one curve may ask for: far beyond any file's budget, a bound on the arithmetic alone.
    static constexpr int64_t Pedido_Maximo = int64_t(1) << 40;
    // The vertices `n` a curve needs, as a whole number within what it may ask (one that is no
    // number asks for one).
    static int64_t Pedido(double n) { return std::isnan(n) ? 1 : int64_t(std::clamp(std::ceil(n), 1.0, double(Pedido_Maximo))); }
    explicit Presupuesto_Curvas(int64_t vertices) : Restante(std::max<int64_t>(vertices, 0)) {}
    int64_t Restante;
    int64_t Propio = 0;                    // past the budget, the vertices the entity being read still pays for
    int64_t Parte = 0;                     // and the most each of its curves takes of them
    int64_t Recortadas = 0;                // curves drawn with fewer chords than their sagitta asks
    // The entity read next pays for `vertices`, shared among its `curvas` curves.
    void Entidad_Propia(int64_t vertices, int64_t curvas) {
        Propio = std::max<int64_t>(vertices, 0);
        Parte = Propio / std::max<int64_t>(curvas, 1);
    }
    // For a curve that needs `pedido` vertices: counted in Recortadas when it gets fewer.
    int64_t Concede(int64_t pedido);
    // For a curve that learns what it needs as it is drawn (it asks for the most): the caller gives
    // back what it did not use and counts itself when it ran short.
    int64_t Toma(int64_t pedido);
    // What a curve was given and did not use goes back.
    void Devuelve(int64_t n) { Restante += std::max<int64_t>(n, 0); }
};

// The arc of ellipse from parameter t0 to t1 (radians, counter-clockwise about the normal; t1 is
// taken after t0 within one turn, equal ends make the whole ellipse): centre, end of the major
// axis relative to the centre, minor to major ratio and normal of its plane.
std::vector<Punto_3D> Elipse_Puntos(const Punto_3D& centro, const Punto_3D& mayor, double razon, const Punto_3D& normal,
                                    double t0, double t1, Presupuesto_Curvas& presupuesto, double flecha = Dxf_Flecha);

// The least and the greatest coordinates of the same arc of ellipse, the curve itself, found
// without drawing it (so that one too large for the drawing can be refused first); none when
// there is no curve to draw (an axis of no length, or no number).
std::optional<std::array<Punto_3D, 2>> Elipse_Caja(const Punto_3D& centro, const Punto_3D& mayor, double razon,
                                                   const Punto_3D& normal, double t0, double t1);

// A NURBS curve: degree, knots (control points + degree + 1 of them, never decreasing), control
// points and their weights (empty: all 1).
struct Nurbs_Dxf {
    int Grado = 3;
    std::vector<double> Nudos;
    std::vector<Punto_3D> Control;
    std::vector<double> Pesos;
};
bool Nurbs_Valida(const Nurbs_Dxf& n);
// Its points from the first to the last parameter of its domain (empty when not valid).
std::vector<Punto_3D> Nurbs_Puntos(const Nurbs_Dxf& n, Presupuesto_Curvas& presupuesto, double flecha = Dxf_Flecha);

// The cubic through the points, parameter by chord length, with the unit tangents at its ends
// when given (else no bending at the ends).
std::vector<Punto_3D> Ajuste_Puntos(const std::vector<Punto_3D>& pasa, const std::optional<Punto_3D>& tangente_inicio,
                                    const std::optional<Punto_3D>& tangente_fin, Presupuesto_Curvas& presupuesto,
                                    double flecha = Dxf_Flecha);

// Angles reduced to [0, 360) degrees or [0, 2π) radians without looping, whatever their size.
double Grados_Reducidos(double g);
double Radianes_Reducidos(double a);

} // namespace qlm
