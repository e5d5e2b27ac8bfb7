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
// The status text of far points left out of the view: "Fuera de la vista: " + names + ", a " + distance.
QString Lejanos_Aviso(const Puntos_Lejanos& l);

// The far points the user chose to leave out of the view when fitting it to the whole drawing:
// the later fits leave them out while the far points are these (a work with others, or these
// and one more, is fitted whole until the user chooses again).
struct Lejanos_Estado_Datos {
    bool Fuera = false;
    std::vector<int32_t> primeros;
    int32_t cuantos = 0;
    // The far points the last framing of the view left out, as the status bar names them
    // ("Fuera de la vista: el punto nº 401, a 300 km"); empty when it left none out. Every framing
    // sets it, so it holds while the view leaves them out, whatever the status label showed since.
    QString Aviso;
};
// The far points of the active drawing when the user chose to leave them out; none otherwise.
Puntos_Lejanos Lejanos_Fuera(const Trabajo& w);
inline Lejanos_Estado_Datos Lejanos_Estado;
inline const Reinicio_Registrado Lejanos_Estado_reinicio{[] { Lejanos_Estado = Lejanos_Estado_Datos{}; }};

} // namespace qlm
