// The fitting run: every cross section of the current axis gets the typical section of its
// station, with the typical sections first ordered, cleared of walls and given equal vertex
// counts and the grade line projected onto the sections.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Projects the grade line of the current axis onto its cross sections: 0 when it was projected,
// -1 when there is none, -2 when the projection failed (the error reported).
int32_t Proyecta_Rasante(int16_t& callado);

// The first polyline of the active drawing of kind `tipo` on a visible layer; 0 when none.
int32_t Pol_de_Codigo_Busca(int32_t tipo);

// The fitting run with slope mode `modo`. `hecho` -1 when it got past its checks and fitted the
// sections (not when the axis has no grade line to fit them to); `replanteo` the stake-out plan
// drawing. On an error the work is put back as it was before the run.
void Sec_Tipo_Cajea(int16_t& hecho, const QString& modo, int32_t& replanteo);

} // namespace qlm
