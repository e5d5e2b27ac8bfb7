// One plan drawing's terrain set into another's: the outline of the inserted model becomes a
// contact line draped on the other terrain, the other model is cut away inside it, and the
// inserted drawing is merged in.
#pragma once

#include <cstdint>

namespace qlm {

// Closed polyline n gets a new vertex wherever a side crosses an edge of the active model (code
// "Contac" and the crossing's number along the side, at the terrain's height) and one halfway
// between consecutive crossings ("Paso" and the number). Its own vertices stay; it moves to the
// last layer. An open polyline only gets the message.
void Pol_Inser_Contac_Terr(int32_t n);

// Command 1522 (both 0: the two drawings are chosen in a dialog) and the platforms' service.
// At the end the initial drawing is the active one, holding the layer "Contacto" with the contact
// line, none of its own triangles inside it, and the inserted drawing's entities and triangles.
void Inserta_Dibujo(int32_t inicial, int32_t insertado);

} // namespace qlm
