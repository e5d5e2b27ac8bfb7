// The rubber bands of the two-point commands: while a pair is open, each pointer move redraws
// the figure the pending command would create (box, regular polygon, circle, arc, three-point
// band) and a small cross at the pointer, all with the XOR pen, so they live in the drawing
// picture's overlay list where drawing a figure twice removes it. The plain pair has no figure:
// its rubber line is the Linea_2P mark.
#pragma once

#include "core/estado.h"
#include "platform/picture.h"

#include <vector>

namespace qlm {

// The overlays the band put on the picture: the figure and the cross at the last position. They
// are taken off only where still present, so a redraw that wiped them leaves no ghost behind.
struct Bandas_Datos {
    std::vector<Superpuesto> Figura;
    std::vector<Superpuesto> Cruz;
};
inline Bandas_Datos Bandas;
inline const Reinicio_Registrado Bandas_reinicio{[] { Bandas = Bandas_Datos{}; }};

// Follows the pointer at the world point (x, y) with the band of the open pair.
void Dos_puntos_Mueve(double x, double y);

// Takes the band and the cross off the picture (pair closed, command ended).
void Goma_Borra();

// Whether a pair is open (its first point given) while the command takes points by clicks.
bool Goma_Pendiente();
// Draws the band of the open pair again at the last position it followed, over a picture that
// was redrawn or whose view changed: its ends are placed anew from their world points.
void Goma_Redibuja();

} // namespace qlm
