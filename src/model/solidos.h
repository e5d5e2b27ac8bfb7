// Bodies raised from plan polylines, made of plain entities: points coded "BIM" on top and faces
// as polylines of kind -71. A solid raises a polyline (side faces, and a top face when it is
// closed); a wall first turns the polyline into the closed footprint of a given width; a building
// repeats a closed footprint upwards as a ring at each storey's ceiling and slab, with faces
// between rings.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

inline const QString Codigo_BIM = QStringLiteral("BIM");
inline constexpr int32_t Tipo_Cara_Solido = -71;

// Highest, mean and lowest elevation of the polyline's vertices, its closing vertex (the first
// point repeated) counted once. False for a polyline of no vertices.
bool Solido_Cotas(int32_t pol, double& zmax, double& zmedia, double& zmin);

// Whether the polyline's last vertex is the same point as its first.
bool Poli_Cerrada_Indices(int32_t pol);

// Raises polyline `pol`: a top point per vertex (Z = base + altura with a horizontal crown,
// corona 1; else the vertex's own Z + altura) and a side face per segment, plus a top face when
// the polyline is closed; all on the polyline's layer.
void Solido_Levanta(int32_t pol, double altura, int32_t corona, double base);

// The closed footprint of a wall of signed width `ancho` (negative: to the left of the direction
// of travel) along polyline `pol`: the parallel, then `pol` reversed, then the first parallel
// vertex again, on `pol`'s layer, its points coded "BIM". Returns the footprint's index (0 when
// no parallel could be made).
int32_t Muro_Contorno(int32_t pol, double ancho);

struct Edificio_Ajustes {
    int32_t plantas = 2;
    double altura = 2.5, forjado = 0.4;
    int32_t tipo = 2;                      // 1 walls and slabs, 2 slabs only, 3 outer faces
    int32_t corona = 0;                    // 1: levels horizontal at `base`
    double base = 0;
};

// Raises a building on the closed polyline `pol`: per storey a ring at the ceiling and one at the
// top of the slab, faces from the lower ring to each ceiling ring (types 1 and 3) and to each slab
// ring (every type). Nothing for an open polyline.
// `paso`, when given, follows the step under way for an error report: "4  " faces, "5" a ring,
// "6" a level point.
void Edificio_Levanta(int32_t pol, const Edificio_Ajustes& a, QString* paso = nullptr);

} // namespace qlm
