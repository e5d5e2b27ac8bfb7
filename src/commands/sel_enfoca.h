// Locate and zoom: the host side of the point and polyline locators. The locator windows report
// the entry the user chose; these handlers pan the view to it, mark it and zoom on request.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// One point as a locator hands it back after the user edited it.
struct Enfoca_Punto {
    QString numero, codigo;
    double x = 0, y = 0, z = 0;
    int32_t capa = 1;                      // layer index, 1..NCapas
};

// Command 2143: opens the point locator on the drawing's points.
void Punto_Enfoca();
// Opens the polyline locator on polyline `indice`; `modo` 0 locates, 1 also writes back edits.
void Enfocar_Polilinea(int32_t indice, int16_t modo);

// Point locator events.
// The user confirmed an entry, possibly edited: it is written to point `indice`, then the view
// goes to it. An index outside the drawing, a coordinate that is not finite or a layer that does
// not exist changes nothing and says why; false then.
bool EnfocaPto_EnfocaPunto(int32_t indice, const Enfoca_Punto& p);
void EnfocaPto_EnfocaPuntito(int32_t indice);
void EnfocaPto_Zoom(int16_t acercar, int32_t indice);
void EnfocaPto_CancelarEnfoca();
// Polyline locator events.
void EnfocaPol_newPolCambiala(int32_t indice);
// The user confirmed an entry: in modify mode the vertex list is written back (a list of fewer
// than 2 vertices changes nothing); then the point is shown and the polyline marked.
void EnfocaPol_EnfocaPol(int32_t punto, int32_t pol, const std::vector<int32_t>& vertices);
void EnfocaPol_Zoom(int16_t acercar, int32_t punto, int32_t pol);
// A vertex's point edited in the polyline locator: written back only in modify mode, then the
// polyline is marked again; false when nothing was written.
bool EnfocaPol_Punto_Edita(int32_t pol, int32_t punto, const Enfoca_Punto& p);

// Pans the view so that point `indice` (clamped into 1..NPuntos) is inside it, redraws and
// marks it.
void Enfoca_Muestra_Punto(int32_t indice);
// The dotted cross-hair through a point.
void Enfoca_Marca(int32_t indice);

} // namespace qlm
