// The commands on axes: a polyline converted into an axis, the curves of its vertices edited in a
// table (and the computed axis drawn as a polyline), automatic circular fillets, one vertex's
// curve edited, an axis turned back into a polyline, the linear work deleted, the axis reversed,
// the modified terrain of the axes, the display and geometry dialogs, and the axis as plain
// entities for the CAD exports.
#pragma once

#include <cstdint>

namespace qlm {

// A polyline of the active drawing into an axis: curves proposed or kept at every inner vertex,
// chosen in the conversion dialog, written into the vertex codes; the vertices named "Vértice n".
void Clo_Convierte(int32_t poli);

// The curves at the vertices of polyline `poli` in the table editor, written back into the codes.
// `calcula` -1: the computed axis is also drawn as a polyline through its stations; `circular`
// -1: circular arcs only; `sin_tabla` -1: the codes are only normalised; `edita` -1: the edit of
// an existing axis. `poli` comes back -1 when the table was cancelled.
void Clotoide_Acuerdos(int32_t& poli, int16_t calcula, int16_t circular, int16_t sin_tabla, int16_t edita);
// The computed current axis drawn as a polyline on the layer "Eje Clotoides", with its element
// labels as texts of height `altura` (none when 0).
void Clo_Pol_Crea(int32_t& poli, double altura);

// Automatic circular fillets at the vertices of polyline `poli`: the alignment stays, labelled,
// on "Eje_Alineacion", and the filleted axis is drawn as a new polyline on "Eje_Final".
void Acuerdo_Circular_automatico(int32_t& poli);
void Acuerdo_Circular_Automatico_Eje(int32_t& poli);

// Alignment tools. `modo` -1: `encontrado` becomes -1 when the drawing holds an alignment (else
// a message); -2: every numbered axis becomes an axis in plan (-3200); above 0: that polyline
// becomes a plain one.
void Clo_Obra_Lineal_Elimina(int16_t& encontrado, int32_t modo);
// The vertex nearer to (X, Y) of the segment a-b (point indices) marked, and its curve edited.
void Clo_Marca_Dibuja(int32_t a, int32_t b, double X, double Y);

// The current axis reversed, in plan and in its grade line.
void Clo_Invertir();
// The drawing "Terreno Modificado Ejes": the plan with the stake-out drawings of the axes inserted.
void Clo_Modificados();

// The dialogs. -1 when accepted; `solo_carga` -1 only loads the settings.
int16_t Clo_Propiedades_Eje(int16_t solo_carga, int16_t con_intervalo);
int16_t Clo_Geomeria_Eje(int16_t solo_carga);

// The current axis and the axes in plan as points, polylines and texts of the active drawing,
// for the CAD exports (which restore the drawing afterwards).
void Clo_Dib_Genera();

} // namespace qlm
