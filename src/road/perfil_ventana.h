// The quick-profile window ("Perfil  rápido:"): the floating window in which the profile of a
// line or a polyline is shown with its band points, solid spans, grid and statistics, a read-out
// that follows the mouse along the profile, and six buttons (export, listing, new drawings, point
// colour).
//
// The window is model state here (what it holds, its placement, its picture, its read-out); the
// widget in the shell only shows it and reports resizes, mouse moves, buttons, keys and closing
// back through the functions below. Positions are pixels (the window's twip constants at 15
// twips a pixel).
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "road/perfil_datos.h"

#include <QString>
#include <cstdint>

namespace qlm {

// What the window shows over its picture while the mouse is over a profile: a vertical line from
// the frame's top to its bottom at the distance, a marker on the profile and two labels (all in
// the picture's distance/elevation units).
struct Perfil_Lectura {
    bool Visible = false;
    double X = 0, Z = 0;                   // distance and elevation under the pointer
    double Arriba = 0, Abajo = 0;          // frame top and bottom (the line's ends)
    QString Dist, Cota;                    // the two labels (" 12.345 ")
};

struct Perfil_Barra_Datos {
    bool Cargada = false;                  // loaded (settings read) since the last unload
    bool Visible = false;
    // Placement and size in pixels; Estado 2 maximised.
    int Top = 133, Left = 67, Width = 533, Height = 267, Estado = 0;
    int Alto_Barra = 74;                   // the button strip over the picture
    // The profile: count, distances (increasing) and elevations, 1..Ct1.
    int32_t Ct1 = 0;
    Arreglo<double> dx1, Ze1;
    double X1a = 0, Y1a = 0, X2A = 0, Y2A = 0;  // plan ends of a straight profile line
    int32_t Polia = 0;                     // plan polyline of a profile along a polyline, 0 a line
    // The band points: point index, distance, elevation and offset, 1..Puntos.
    int32_t Puntos = 0;
    Arreglo<int32_t> nP1;
    Arreglo<double> Dis, Cota, Ach;
    int32_t Modo_Color = 3;                // colour of the band points: 1..5 (5 hides them)
    int Variante = 1;                      // the picture variant drawn last
    // Frame values of the last picture.
    double Marco_Sup = 0, Marco_Inf = 0, ZMax = 0, ZMin = 0, Longitud = 0;
    // The picture's coordinate system: left, right, top, bottom edges in distance/elevation.
    double Izquierda = 0, Derecha = 1, Arriba = 1, Abajo = 0;
    bool Escala_Puesta = false;
    Picture Panel;                         // the profile picture (DPerf)
    QString Datos;                         // the statistics text (Label2)
    Perfil_Lectura Lectura;
};

inline Perfil_Barra_Datos Perfil_Barra;
inline const Reinicio_Registrado Perfil_Barra_reinicio{[] { Perfil_Barra = Perfil_Barra_Datos{}; }};

// What the window widget does for the model; a do-nothing one until the shell installs its own.
class IPerfil_Ventana {
public:
    virtual ~IPerfil_Ventana() = default;
    virtual void Muestra() {}              // show (modeless, over its owner) at the model's placement
    virtual void Oculta() {}               // hide, keeping the data
    virtual void Descarga() {}             // close the widget
    virtual void Refresca() {}             // picture, statistics or read-out changed
    virtual void Dueno_Tamano(int& ancho, int& alto) { ancho = 1600, alto = 1000; }  // owner size, pixels
    // Where the window first opens, before a place of its own was stored (pixels).
    virtual void Lugar_Inicial(int& /*top*/, int& /*left*/) {}
};
IPerfil_Ventana& Perfil_Ventana();
void Perfil_Ventana_Pon(IPerfil_Ventana* v);

// --- The window's members -------------------------------------------------------------------

// Shows the window over its owner (loading it first when needed) and keeps it inside the owner:
// top at most owner height - 333, left at most owner width - 333, top at least 333 when owner
// height + top is below that, and a negative left becomes 67.
void CargaBarra();
// Unloads the window: its placement is stored, the command in progress ends.
void descargaBarra();
// Hides the window, keeping its data (work loaded, drawing switched, cross sections started).
void Perfil_Barra_Oculta();
// The profile picture.
Picture& Perfil_Panel();
// Takes the band points (count and four arrays, 1..n).
void Perfil_Anade(int32_t n, const Arreglo<int32_t>& indices, const Arreglo<double>& dis, const Arreglo<double>& cota,
                  const Arreglo<double>& ach);
// Takes a profile and draws it with the first picture variant.
void Perfil_Mete(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x1, double y1, double x2,
                 double y2, int32_t pol);
// The same with the second variant, which also shows the spans of `pf` (Perfil_Actual).
void Perfil_Mete0(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x1, double y1, double x2,
                  double y2, int32_t pol, Perfil_Datos& pf);
// The two picture variants (quick-profile picture).
void Perfil_Dibuja();
void Perfil_Dibuja1();

// --- Events the widget reports ------------------------------------------------------------

// The window was resized to w × h pixels (outer size): too small a window snaps back (at least
// 233 wide, at least the bar + 167 high), and the picture is drawn again with the first variant.
void Perfil_Form_Resize(int w, int h);
// The pointer is over the picture at distance x: the read-out follows, and the owner marks the
// matching point in plan.
void Perfil_Raton(double x);
// Button 0..5 of the bar: 0..4 raise their key ("DXF", "NPKZ", "Long", "Trans", "Planta") to the
// owner; 5 changes the colour of the band points (4, 5, 1, 2, 3 from the start).
void Perfil_Boton(int indice);
// Esc on the window asks a long process to stop, as Esc on the main window does.
void Perfil_Tecla(int ascii);
// The user closed the window.
void Perfil_Cierra();

// --- Kernels -----------------------------------------------------------------------------

// Placement of the window over an owner of w × h pixels (top, left changed in place).
void Perfil_Coloca(int ancho_dueno, int alto_dueno, int& top, int& left);
// The elevation of the profile (1..n) at distance x, interpolated between its vertices.
double Perfil_Z_en_D(int32_t n, const Arreglo<double>& d, const Arreglo<double>& z, double x);

} // namespace qlm
