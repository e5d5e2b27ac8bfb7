// Stake-out listing: for the chosen points, the azimuth and plan distance from a base point, with
// a second base as the orientation, written as the text of a new document drawing.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// A base point (station): its name begins with "+" or holds "@".
bool Es_Base(const QString& nombre);

// Kernel: the listing from base `b` oriented on `o` for the points `puntos` (indices of `t`), lines
// ending in CR LF.
QString Replanteo_Listado(const Trabajo& t, int32_t b, int32_t o, const std::vector<int32_t>& puntos);

// Choices of the points to set out, into the selection; `flag` -1 when cancelled or none found.
void Replanteo_por_Capa(int16_t& flag);
void Replanteo_por_Codigo(int16_t& flag);

// The base and orientation dialog; base 0 when none was chosen.
void Replanteo_Bases(int32_t& base, int32_t& orientacion, int32_t cuenta);

// The listing of the selected points (empty when there is nothing to list).
void Replantea(QString& listado);

// Survey bases typed one after another, each on its layer (made current), until cancelled.
void Bases_crear();

// Builds the listing and opens it as the document drawing "Replanteo 1".
void Replanteo_Inicia();

} // namespace qlm
