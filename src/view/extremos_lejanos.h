// Points far from the rest of the drawing (a point typed with a wrong coordinate, a reference
// station hundreds of kilometres off). Fitted into the view with them, the survey is a dot; the
// user chooses, when fitting the view to the whole drawing, whether the fit leaves them out.
#pragma once

#include "core/estado.h"
#include "kernels/celdas_niveles.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

struct Trabajo;

struct Puntos_Lejanos {
    bool hay = false;
    Marco resto{0, 0, 0, 0};               // the extent of the other visible points
    std::vector<int32_t> primeros;         // the first few far points, ascending
    int32_t cuantos = 0;
    double distancia = 0;                  // the farthest one's distance from the rest (metres)
};

// The points on layers that are on whose distance from the bulk of the others is more than four
// and a half times the others' extent, so that a view of them all would show the others in less
// than a tenth of its width.
Puntos_Lejanos Lejanos_Busca(const Trabajo& w);

// The far points named, a few and the rest counted: "el punto nº 7", "los puntos nº 7, 9, 12 y
// 4 más"; and the farthest one's distance from the rest: "300 km", "850 m".
QString Lejanos_Nombres(const Puntos_Lejanos& l);
QString Lejanos_Distancia(const Puntos_Lejanos& l);

// Whether the fits of the view leave the far points out (the user's last answer to the question
// of the whole-drawing fit; they are shown until the user says otherwise).
struct Lejanos_Estado_Datos {
    bool Fuera = false;
};
inline Lejanos_Estado_Datos Lejanos_Estado;
inline const Reinicio_Registrado Lejanos_Estado_reinicio{[] { Lejanos_Estado = Lejanos_Estado_Datos{}; }};

} // namespace qlm
