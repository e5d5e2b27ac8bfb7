// What the main window does for the quick-profile window: the bar's keys (export, listing, new
// drawings), the plan marker at the place the pointer reads on the profile, and the close.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

// The plan marker: an image standing on the point and a label over it, in picture pixels of the
// drawing area. The next mouse move over the drawing hides it.
struct Perfil_Marca_Datos {
    bool Visible = false;
    double X = 0, Y = 0;                   // the point, picture pixels
    QString Texto;                         // the label ("12.345 , 101.250")
};

inline Perfil_Marca_Datos Perfil_Marca;
inline const Reinicio_Registrado Perfil_Marca_reinicio{[] { Perfil_Marca = Perfil_Marca_Datos{}; }};

// A key of the bar: "NPKZ" lists the profile, "DXF" exports it (both then close the window);
// "Long", "Trans" and "Planta" make a drawing of it (after a profile by width that found points,
// "Long" and "Trans" fill a new empty drawing); any other key closes the window.
void BPf_Tool(QString& tocado);
// The pointer reads distance `xo` on a profile along polyline `pol`: the polyline is highlighted
// and the marker stands at that distance along it.
void Bpf_PintaLong(double& xo, double& cota, QString& t, int32_t& pol);
// The pointer reads the plan point (x, y) on a profile of a line: the marker stands there and the
// profile line is drawn in white over the drawing.
void Bpf_PintaPerf(double& x, double& y, QString& t);
// The window closed: the pending command ends.
void BPf_Cierra();

// Hides the marker (a mouse move over the drawing); true when it was shown.
bool Perfil_Marca_Oculta();

// Kernel: the plan point at distance `d` along the vertices (1..n), chords between vertices; the
// last vertex beyond the end; (0, 0) for fewer than two vertices.
void Punto_A_Distancia(const double* X, const double* Y, int32_t n, double d, double& x, double& y);

} // namespace qlm
