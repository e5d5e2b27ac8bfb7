// Which entities make up the 3D objects (walls, solids and buildings) of the drawing: their
// raised points coded "BIM" and their faces, polylines of kind -71. Only what lies on layers that
// are on is looked at. The base polyline an object was raised from is not part of it.
#pragma once

#include "core/estado.h"

#include <cstdint>
#include <vector>

namespace qlm {

// Every 3D object on the layers that are on: the "BIM" points there, and the polylines there
// (of any kind) that use a "BIM" point.
struct Objetos_3D {
    std::vector<int32_t> puntos;           // increasing
    std::vector<int32_t> polilineas;       // increasing
};
Objetos_3D Objetos_3D_Todos(const Trabajo& w);

// The one object the picked polyline `pol` belongs to. It starts from the "BIM" vertices of
// `pol`; a polyline without any (the base of a wall or a building) hands over to the first face,
// other than itself, on a layer that is on and through an end of the picked segment (points a and
// b), and so on while the candidates are new. From there it gathers every face on a layer that
// is on through a gathered point whose layer is on, and the "BIM" vertices of every face
// gathered, until nothing new is reached.
struct Objeto_3D {
    int32_t inicio = 0;                    // the polyline it started from; 0 when it is no object
    std::vector<int32_t> caras;            // the faces gathered, increasing
    std::vector<int32_t> puntos;           // the "BIM" points reached, increasing
};
Objeto_3D Objeto_3D_Reune(const Trabajo& w, int32_t pol, int32_t a, int32_t b);

// Whether point p is coded "BIM" and lies on a layer that is on.
bool Punto_BIM_Visible(const Trabajo& w, int32_t p);

} // namespace qlm
