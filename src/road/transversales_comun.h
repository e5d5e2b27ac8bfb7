// What the commands of terrain cross sections along a polyline share: the polyline as it is
// walked, the section line at a station, the terrain handed to the section builder, and the
// polyline made the plan axis of the sections.
#pragma once

#include "road/motor_transversales.h"

#include <cstdint>
#include <vector>

namespace qlm {

// A plan polyline in its walking order (reversed when asked): vertices 1..n, segment lengths and
// azimuths (segment v - 1 -> v at index v - 2), and the vertices whose code holds "@".
struct Polilinea_Recorrido {
    std::vector<double> X{0}, Y{0};        // 1..n
    std::vector<double> Largos, Azimut;    // n - 1 segments
    std::vector<char> Arroba{0};           // 1..n
    int32_t Arrobas = 0;                   // vertices marked "@"
    int32_t N() const { return int32_t(X.size()) - 1; }
    // Distance from the first vertex to vertex v.
    double Hasta(int32_t v) const;
};

Polilinea_Recorrido Polilinea_Recorrido_De(int32_t pol, bool invertida);

// One section line as cut: its station (PK = distance + PK origin), the segment's azimuth, the
// ends; `Hecha` when the builder found terrain (two points or more) or a solid span under it.
struct Seccion_Cortada {
    bool Hecha = false;
    double PK = 0, Az = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The section at distance S on the segment that ends at vertex v: the axis point on the segment,
// the ends at the record's widths to the left (az - 100) and right (az + 100); with `solidos` the
// spans of the solids along it first; then the builder's cut into `r`.
Seccion_Cortada Seccion_En_Estacion(const Motor_Transversales& m, Perfil_Datos& r, const Polilinea_Recorrido& c,
                                    double S, int32_t v, bool solidos);

// With `arrobas` vertices marked "@", asks whether to cut complementary sections there.
bool Pregunta_Complementarias(int32_t arrobas);

// Packs the active drawing, hands its copy to the builder and, unless the builder still holds
// this model, the terrain: points and triangles.
void Transversales_Terreno(Motor_Transversales& m);

// The picked polyline becomes the plan axis of the sections: the layer "Perfiles" of an earlier
// run goes with everything on it (the polyline is kept whatever layer it was on, and `poli`
// follows it), the polyline moves to the current layer with the kind -600 when the drawing holds
// a polyline of kind -601 (else -603; no other polyline keeps -600), and its vertex points go to
// the layer "Eje_Final", which becomes current.
void Transversales_Eje_En_Planta(int32_t& poli);

} // namespace qlm
