// The notices a fitting run gives with its result: the stations whose slopes met no ground (their
// slope limits would be staked in the air, so the sections are to be widened first), and the
// notices of the run shown after the result.
#pragma once

#include "road/cajeo_estado.h"

#include <QString>
#include <span>

namespace qlm {

struct Estacion_Sin_Suelo {
    double PK = 0;
    Taludes_Sin_Suelo Lados;
};

// How many sections, and at which stations and on which side, a slope ends at the section's
// edge without meeting the ground; empty when there is none.
QString Taludes_Sin_Suelo_Texto(std::span<const Estacion_Sin_Suelo> estaciones);

// The sections a grade line running from station `desde` to `hasta` does not reach, which are left
// unboxed rather than boxed on the line carried past its ends: where the line runs, how many
// sections lie beyond it and from which station to which (before its start, after its end); empty
// when every section lies on it. `pks` are the stations of the sections beyond it, in order.
QString Rasante_No_Cubre_Texto(int32_t eje, double desde, double hasta, std::span<const double> pks);

// The sections of the axis the run boxed none of although the grade line reaches them (no typical
// section for their station, no ground line), by their stations; empty without any.
QString Perfiles_Sin_Encajar_Texto(std::span<const double> pks);

// The notices of the last fitting run as they follow its result in a message, after a blank
// line; empty without any.
QString Avisos_Encaje_Tras_Resultado();

} // namespace qlm
