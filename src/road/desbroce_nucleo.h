// Topsoil stripping of a fitted cross section, the numerical part: the ground line lowered by the
// stripping depth between the slope ends, thinning towards them at the cut slopes' feet, never
// above the ground nor deeper than the depth below it; the natural ground the stripping took the place of,
// which the section keeps so that its topsoil polygon and a later fitting are made from the ground
// as it was; the ground taken back from a stripped section.
//
// Pure functions on the values handed over; the procedures of the boxing move them in and out of
// the section drawings.
#pragma once

#include "road/seccion_pto.h"

#include <QString>
#include <vector>

namespace qlm {

// Point codes of a stripped section.
inline constexpr char Codigo_Desbroce[] = "Dsbr";               // a point of the stripped line
inline constexpr char Codigo_Fin_Desbroce[] = "Ds";             // the right slope end on it
// The natural ground over the stripping, from one end of it to the other, kept beside the
// stripped line: a ground vertex, and an end of the stripping that is no ground vertex.
inline constexpr char Codigo_Terreno_Desbroce[] = "Terreno Desbroce";
inline constexpr char Codigo_Extremo_Desbroce[] = "Extremo Desbroce";

struct Pto_Desbroce {
    double X = 0, Y = 0;
    QString Codigo;
};
struct Extremo_Desbroce {
    double X = 0, Z = 0;
    bool Marca = false;                     // the end lies under the terrain's end vertex
};

// The terrain line stripped to depth `e` between the slope ends. The bottom of the stripping lies
// at the depth below the ground, except within the reach of a foot (the depth over its gradient,
// `s_izq` or `s_dch`, V/H; not above 0: a vertical drop, full depth at the slope end) from its
// slope end, where the layer thins towards the slope end: the bottom runs along the end inclined
// inwards from the slope end with that gradient where the ground stands above the slope end, and
// lies the foot's fall below the ground where the ground falls away from it, so that the layer
// never vanishes however steeply the ground falls. Where the two ends meet before the layer has
// its depth the bottom is theirs. It lies everywhere between the ground and the ground less the
// depth, on each side of a vertical step of the ground (vertices sharing an offset) as well, never
// turns back, and depends on the ground's shape alone: a vertex on the ground's straight line
// changes nothing between the slope ends. A slope end within a micrometre of a ground vertex's
// offset stands at it (the slope cast rounds the end off a step's corner). Outside the slope ends
// the line is the ground itself: where a slope end stands off the ground (a step, or the end taken
// on a platform edge beside a ground vertex) the line meets the ground at that offset. Depth 0
// gives the terrain unchanged. `natural`, when given, receives the natural ground over the
// stripping (codes above): from the left end of the stripping to the right one, both included; it
// starts and ends on the ground (every ground vertex at a slope end's offset, or the ground's
// height there).
std::vector<Pto_Desbroce> Desbroce_Linea(const Linea_Sec& terreno, double e, Extremo_Desbroce izq, Extremo_Desbroce dch,
                                         double s_izq, double s_dch, std::vector<Pto_Desbroce>* natural = nullptr);

// The ground of a stripped section: the stripped line outside the stripping and the ground
// vertices of the natural ground kept over it.
Linea_Sec Terreno_Con_Natural(const std::vector<Pto_Desbroce>& linea, const std::vector<Pto_Desbroce>& natural);

// The terrain line as it was before a stripping at depth `e`, for a section that kept no natural
// ground: the stripped vertices raised back, the inclined and vertical ends of the stripping left
// out. A line without stripped vertices comes back as it is.
Linea_Sec Terreno_Sin_Desbroce(const std::vector<Pto_Desbroce>& linea, double e);

// The heights of a line (increasing X) at offset `x` approached from the left and from the right:
// they differ at a vertical step, which spans every height between; level beyond its ends.
struct Cotas_Lados {
    double Izq = 0, Dch = 0;
};
Cotas_Lados Cotas_En(const Linea_Sec& linea, double x);

// Whether the segment a-b lies between the ground and the ground less `e` (within 1e-9), on both
// sides of every step of the ground it passes.
bool Tramo_En_Banda(const Linea_Sec& terreno, double e, Pto_Sec a, Pto_Sec b);

} // namespace qlm
