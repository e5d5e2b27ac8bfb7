// State of the longitudinal profiles kept for the whole run: the current quick profile, the
// spans along the last axis, the points of the last profile by width, the hand-over stamps of
// the section builder and the settings of the profile commands.
#pragma once

#include "core/estado.h"
#include "road/motor_transversales.h"
#include "road/perfil_datos.h"

#include <cmath>
#include <memory>

namespace qlm {

// The settings of the profile by regression (held while the program runs, not stored).
struct Regresion_Ajustes {
    double Pki = 0;                        // "PK Inicial": kept, no step uses it
    double LN = 0;                         // not shown, not used
    double Fra = 5;                        // band half width
    double Alh = 2;                        // label height of the band table
    double Dy = 4;                         // vertical exaggeration of the band table
};

struct Perfiles_Estado_Datos {
    Perfil_Datos Perfil_Actual;            // the current quick profile
    Tramos_Eje Tramos_Solidos_Eje;         // spans of the last polyline cut along
    int16_t Perfil_Rapido_Ocupado = 0;     // -1 while a quick profile of a line is computed
    // Second point of the last quick profile of a line (not recomputed while it stays put).
    double Ultimo_X = std::nan(""), Ultimo_Y = std::nan("");
    // The points of the last profile by width (1..N): point index, distance along the line,
    // offset (positive left of first point -> second point) and height.
    int32_t Puntos_Ancho_N = 0;
    Arreglo<int32_t> Puntos_Ancho_Indice;
    Arreglo<double> Puntos_Ancho_D, Puntos_Ancho_Desvio, Puntos_Ancho_Z;
    // Hand-over stamps: triangle and point counts at the last hand-over of the model for the
    // quick profiles, at the last whole-drawing hand-over, and at the last polyline profile.
    int32_t Sello_Tri = 0, Sello_Ptos = 0, Sello_Mete_Tri = 0, Sello_Pol_Tri = 0, Sello_Pol_Ptos = 0;
    int32_t Guitarra_Primera = 0;          // terrain line of the two-pick band-table command
    Regresion_Ajustes Regresion;
    int16_t Regresion_Cancelada = 0;
    // -1: the cut-and-fill markers of a grade line stand on a fixed level near the bottom of
    // the picture instead of the datum of the "INICIO" text.
    int16_t Marcas_Nivel_Fijo = 0;
    // The section builder of the run (made at first use).
    std::shared_ptr<Motor_Transversales> Motor;
    // The terrain edge list prepared for cutting, with the arrays it was built from (kept while
    // they hold the same values).
    struct {
        Arreglo<double> X, Y, Z;
        Arreglo<int32_t> A, B;
        int32_t n = -1, m = -1;
        Modelo_Corte modelo;
        int32_t construcciones = 0;        // whole builds of the model, for the tests

    } Rectas;
};

inline Perfiles_Estado_Datos Perfiles;
inline const Reinicio_Registrado Perfiles_reinicio{[] { Perfiles = Perfiles_Estado_Datos{}; }};

// The section builder kept for the whole run.
inline Motor_Transversales& Perfiles_Motor() {
    if (!Perfiles.Motor) Perfiles.Motor = std::make_shared<Motor_Transversales>();
    return *Perfiles.Motor;
}

} // namespace qlm
