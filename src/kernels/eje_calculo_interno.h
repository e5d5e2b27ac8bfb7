// The working state of one axis computation, shared by the walk (eje_calculo.cpp) and the
// element routines (eje_elementos.cpp, eje_curvas.cpp). Not for other callers.
#pragma once

#include "core/error_vb.h"
#include "kernels/eje_calculo.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace qlm::eje_interno {

struct Pto {
    double x = 0, y = 0;
};

// Polar point, azimuth and distance on Pto.
Pto Polar(Pto p, double azimut, double distancia);
double Az(Pto a, Pto b);
double Dist(Pto a, Pto b);
Pto Prolonga(Pto a, Pto b, double distancia);

// Fills a station's axis point, ends, stored azimuth and chainage.
void Estacion_Pon(Estacion_Eje& e, Pto eje, Pto izq, Pto dcha, double azimut, double pk);

// The first chainage n·h (n whole) of a step grid after `pk`: `pk` itself when it lies on the grid
// (within a billionth of a step) and `incluye`, else the next one. Returns n.
double Primer_Indice(double pk, double h, bool incluye);

// How far a curve's tangent may reach past its leg (rounding of curves that meet with no straight
// between them); a straight no longer than this is no element of its own.
inline constexpr double Holgura_Tangente = 1e-6;

// The station table is full (see Eje_Max_Estaciones).
struct Eje_Lleno : ErrorVB {
    Eje_Lleno();
};

class Calculo {
public:
    explicit Calculo(const Eje_Entrada& e);

    const Eje_Entrada& in;
    const Eje_Ajustes_Datos& A;
    Eje_Resultado r;

    // Past Eje_Max_Estaciones it throws Eje_Lleno, which Guarda reports once and which ends the
    // element routine that met it.
    Estacion_Eje& Nueva_Estacion();
    bool Estaciones_Llenas() const { return r.Estaciones.N >= Eje_Max_Estaciones; }
    // An element went past Eje_Max_Estaciones: the walk lays out nothing more.
    bool Cortado() const { return lleno_avisado_; }
    // A new station at the axis point with its two ends, its stored azimuth and chainage.
    Estacion_Eje& Nueva_Estacion(Pto eje, Pto izq, Pto dcha, double azimut, double pk);
    Elemento_Eje& Nuevo_Elemento();
    void Etiqueta(const QString& texto, Pto p, double orientacion, double altura, int32_t color, int32_t tipo, Pto ref);
    // Runs one element routine under its guard: an error is recorded with the routine's name
    // (read when it fails) and the routine ends there. False after an error.
    bool Guarda(const std::function<QString()>& nombre, const std::function<void()>& cuerpo);

    // The element routines; each appends its stations, labels and element record.
    double Cl_Recta(Pto a, Pto b, bool fin, double PK0, bool rotulo_inicio, int32_t vertice);
    void Cl_Clotoide(double L, double R, Pto inicio, Pto tangente, Pto extremo, bool entrada, double PK, int32_t n);
    void Cl_Arco(double R, double L, Pto SC, Pto C, Pto CS, double& PK, int32_t n);
    bool Clotoide_HAZ(double& R, double& L, Pto P1, Pto V, Pto P2, double& PK, int32_t n);
    void Clotoide_TANG(double& R, double& L, Pto P1, Pto V, Pto P2, double& T, double T_antes, int32_t vertice,
                       double lado);

private:
    double acumulador_ = 0;                // leg lengths since the last vertex label
    bool lleno_avisado_ = false;           // the overflow of the station table is reported
};

} // namespace qlm::eje_interno
