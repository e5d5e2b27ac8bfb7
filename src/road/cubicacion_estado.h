// The running state of an earthwork run along an axis (the areas of the previous section, its PK
// and the running volumes), and the switches of the linear work the section sheets read.
#pragma once

#include "core/estado.h"

#include <cstdint>

namespace qlm {

struct Cubicacion_Estado_Datos {
    double Desm_Anterior = 0, Terr_Anterior = 0, TVeg_Anterior = 0;   // areas of the previous section
    double PK_Anterior = 0;
    double Desm_Acumulado = 0, Terr_Acumulado = 0, TVeg_Acumulado = 0; // running volumes
};

// The linear work's switches as its form and settings leave them: the check boxes "Volúmenes"
// and "Guitarra" (0 clear, 1 ticked, 2 grey) and the topsoil depth (above 0: topsoil is stripped).
struct Obra_Cubicacion_Datos {
    int32_t Obra_Volumenes = 0;
    int32_t Obra_Guitarra = 0;
    double Desbroce = 0;
};

inline Cubicacion_Estado_Datos Cubicacion_Estado;
inline Obra_Cubicacion_Datos Obra_Cubicacion;
inline const Reinicio_Registrado Cubicacion_Estado_reinicio{[] {
    Cubicacion_Estado = Cubicacion_Estado_Datos{};
    Obra_Cubicacion = Obra_Cubicacion_Datos{};
}};

// Starts a run: everything 0 and the previous PK at the axis's PK origin.
inline void Cubicacion_Inicia(double pk_origen) {
    Cubicacion_Estado = Cubicacion_Estado_Datos{};
    Cubicacion_Estado.PK_Anterior = pk_origen;
}

} // namespace qlm
