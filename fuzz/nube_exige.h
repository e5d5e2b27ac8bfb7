// What every point-cloud reader must give back: a refusal with nothing read, or parallel arrays of
// finite coordinates with at most one colour per point.
#pragma once

#include "objetivo.h"

#include "exchange/nube_las.h"

#include <cmath>

namespace qlm::fuzz {

inline void Nube_Exige(const Nube_Lectura& l) {
    if (!l.Error.isEmpty()) {
        QLM_EXIGE(l.size() == 0);
        return;
    }
    QLM_EXIGE(l.Y.size() == l.size() && l.Z.size() == l.size() && l.Clase.size() == l.size());
    QLM_EXIGE(l.Color.empty() || l.Color.size() == l.size());
    for (size_t i = 0; i < l.size(); ++i) QLM_EXIGE(std::isfinite(l.X[i]) && std::isfinite(l.Y[i]) && std::isfinite(l.Z[i]));
}

} // namespace qlm::fuzz
