// The coordinate box: a point typed as absolute coordinates (x,y), relative increments (@dx,dy)
// or a polar offset from the first point (d<az, @d<az), delivered to the pending command as a
// click at the exact typed point.
#pragma once

#include <QString>

namespace qlm {

// The reading of a typed entry.
struct Lectura_Coordenadas {
    double A = 0, B = 0;
    QString Tipo;                          // "@ Absolutas", "@ Relativas", "< Absolutas", "< Relativas"
    QString Texto;                         // the reading as the box shows it
};

// Reads an entry character by character (a kernel: no state).
Lectura_Coordenadas Lee_Coordenadas(const QString& texto);

// The world point of an entry from the base point; false when the entry delivers nothing (a
// relative or polar entry whose two numbers are 0).
bool Coordenadas_Punto(const Lectura_Coordenadas& l, double base_x, double base_y, double& x, double& y);

// Reads the box's text into X, Y and the kind, and shows the reading. Nothing with an empty box.
void Calcula(double& X, double& Y, QString& Tipo);

// Turns an entry into a world point and delivers it as a mouse move and a mouse-up (button 10).
void Orden_Haz(const QString& Tipo, double X, double Y);

// Events of the box: the text changed; a key went down (Windows key code and mask); a character
// was typed (returns true when the character goes into the box).
void Sts_Cambia();
void Sts_Tecla_Baja(int KeyCode, int Shift);
bool Sts_Tecla_Pulsa(int KeyAscii);

} // namespace qlm
