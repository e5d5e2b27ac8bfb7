// Superelevation applied to a section drawn with the normal crown: its points turn so that each
// side takes the cross slope of a station, sliding outward by the curve widening; and the edges
// of the platform, tagged for the explicit-widening mode.
#pragma once

#include "core/registros.h"
#include "road/peralte_ajustes.h"

#include <cstdint>

namespace qlm {

// The rotation rule for one point at offset x (negative left) and elevation y: the point slides
// outward by the widening along the normal crown, then its side turns about the axis by the
// difference between the side's slope and the crown. `solo_izq` / `solo_dch` name the only side
// that widens when the widening is not on both sides. A point on the axis (x = 0) stays.
void Peralte_Gira_Punto(double& x, double& y, double izq, double dch, bool solo_izq, const Peralte_Ajustes_Datos& a);

// The points of a typical section as its fitting onto a cross section turns them to the slopes
// `izq`, `dch` (percent): the vertices of polyline `pol1` turned about the axis by the difference
// from the crown -B (the right side widened), its end segments kept as they were. Nothing moves
// while superelevation is off, P is not above B, or both slopes are the crown -B.
void Peralte_Gira_Seccion(Arreglo<double>& X, Arreglo<double>& Y, int32_t npuntos, const Poli_Datos& pol1, double izq,
                          double dch, const Peralte_Ajustes_Datos& a);

// Moves the section points to the slopes `izq`, `dch` (percent). `modo` -1 rotates ("G"), any
// other value widens by `ancho` metres without turning ("P"); `lado` -1 names the left side ("I"),
// any other the right ("D"). `destino` 0 works on every point of the active drawing, any other
// value on the points of polyline 1 of the auxiliary drawing arrays. The end segments of
// polyline 1 keep their direction and length. Nothing moves while superelevation is off, P is
// not above B, or both slopes are the normal crown.
void Clo_Peralte_Haz(int16_t modo, int16_t lado, double izq, double dch, double ancho, int16_t destino);

// A drawing about to be merged into the cross section at station `pk`: every point takes the
// slopes the superelevation diagram gives there (rotation, widening on the right side only, as
// the fitting of typical sections asks). Settings loaded first; nothing moves while
// superelevation is off or the station keeps the normal crown.
void Peralte_Suma(Dibujo& d, double pk);

// Finds the platform edges of the active section (the nearest polygon vertices on each side
// joined by one segment to a vertex on the axis), codes them "AnchoI" and "AnchoD", inserts a
// vertex where each polyline crosses an edge line, and redraws.
void Clo_Peraltes_Mira(int16_t& argumento);

// The keys A and D (`modo` -1: rotation, left side, 6 % each way) and Z (`modo` 0: widening):
// only on a SECCION drawing, after an undo snapshot, then redrawn.
void Clo_Peralte_Tecla(int16_t modo);

} // namespace qlm
