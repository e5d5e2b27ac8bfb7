// State of the linear work's axis: the tables of the last axis computed (the cross sections, the
// grade line, the listings and the LandXML export read them), its end chainage, the copy of the
// axis polyline the regeneration compares against, the settings in memory and the flags of the
// regeneration. Reset with every new work.
#pragma once

#include "core/estado.h"
#include "kernels/eje_ajustes_datos.h"
#include "kernels/eje_tablas.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The axis polyline as the last full computation saw it. X[0] = 1.0 asks the next regeneration
// for a full run.
struct Eje_Copia_Datos {
    int32_t N = 0;
    Arreglo<double> X, Y, Z;               // 0..N
    Arreglo<QString> Codigos;
    bool operator==(const Eje_Copia_Datos&) const = default;
};

// The current axis as the regeneration keeps it.
struct Eje_Registro {
    int32_t Eje_Actual = 0;
    Eje_Copia_Datos Eje_Copia;
    Eje_Ajustes_Datos Eje_Ajustes;
};

struct Eje_Estado_Datos {
    Tabla_Estaciones_Datos Tabla_Estaciones;
    Tabla_Elementos_Datos Tabla_Elementos;
    Tabla_Etiquetas_Datos Tabla_Etiquetas;
    Estaciones_Rotuladas_Datos Estaciones_Rotuladas;
    double PK_Final = 0;                   // 0 until an axis is computed
    int32_t Eje_NVertices = 0;             // vertices of the axis computed last (2: one straight)
    Eje_Copia_Datos Eje_Copia;
    int16_t Eje_Calculando = 0;            // -1 while the regeneration computes the axis

    Eje_Ajustes_Datos Eje_Ajustes;         // the settings loaded last
    Obra_Taludes_Datos Obra_Taludes;
    int16_t Obra_Calculada = 0;            // -1 once the regeneration computed the axis
    int16_t Eje_Sin_Cambios = -1;          // -1 while the axis equals Eje_Copia
    int16_t Secciones_Rehusadas = 0;       // -1 when the user declined the last section run at its start
    std::vector<Eje_Registro> Ejes_Guardados; // axes processed by the last regeneration (0 or 1)
    int16_t Solo_Pintar_Eje = 0;           // -1 during the first full redraw after start-up
    int32_t Eje_Poli_Indice = 0;           // polyline of the current axis, set before each computation
    int16_t Regenera_Pendiente = 0;        // -1: a regeneration waits for the paint to end

    // Of the linear-work window and the earthworks, until they are built.
    int32_t Obra_Tipo_Acuerdo = 1;         // "Tipo": 1 clothoids, 2 circular, 0 no curves
    int16_t Modo_Cubicar = 0;              // -1 in the earthwork mode of the linear-work window
    int16_t Cubicando = 0;                 // -1 while the earthwork commands run
    int16_t Cubicar_Pedido = 0;            // -1: "Cubicar" asks the regeneration to fit even an unchanged work
    QString Materiales_Texto;
};

inline Eje_Estado_Datos Eje_Estado;
inline const Reinicio_Registrado Eje_Estado_reinicio{[] { Eje_Estado = Eje_Estado_Datos{}; }};

// The next regeneration cuts the sections of the axis again (a new station interval, origin or
// section width moves them), also when it is the first of the run, which compares nothing with
// the axis it found.
inline void Eje_Secciones_Cortar_De_Nuevo() {
    auto& st = Eje_Estado;
    st.Obra_Calculada = 0;
    if (st.Eje_Copia.X.Limite_Superior() < 0) st.Eje_Copia.X.Redim(0);
    st.Eje_Copia.X[0] = 1.0;
    st.Eje_Sin_Cambios = 0;
}

} // namespace qlm
