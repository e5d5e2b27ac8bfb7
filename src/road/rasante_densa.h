// The densified grade line: a grade polyline with each vertex replaced by its sampled parabolic
// vertical curve, and the grade elevation at a station read from it. The profile band tables,
// the projection of the grade onto the cross sections and the grade-line painter read it.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"
#include "road/rasante_calculo.h"
#include "view/perfil_rasante.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace qlm {

class Picture;

struct Rasante_Densa_Datos {
    // Dense points 1..N; N 0 means the grade line has no vertical curves (X and Z then hold the
    // polyline's own vertices and readers use the polyline itself).
    double N = 0;
    Arreglo<double> X, Z;
    Arreglo<QString> Etiquetas;            // "T.E.", "T.S.", "/" inside a curve, "" elsewhere
    Arreglo<QString> Textos;               // one description per grade vertex (1..n)
};

inline Rasante_Densa_Datos Rasante_Densa;
inline const Reinicio_Registrado Rasante_Densa_reinicio{[] { Rasante_Densa = Rasante_Densa_Datos{}; }};

// Rasante_Densa becomes the dense line of a computed grade line (its texts included).
void Rasante_Densa_Pon(const std::shared_ptr<const Rasante_Calculo>& c);

// The end of every interactive command: no dense line any more (the vertex texts stay).
void Rasante_Densa_Vacia();

// Fills Rasante_Densa from polyline `pol` of the active drawing (its vertex codes give the Kv;
// the first and last vertex never get a curve), at 1 m. Returns the computation, null when the
// line has no curves (or failed).
std::shared_ptr<const Rasante_Calculo> Calcula_KV_Rasante(int32_t pol);

// The grade elevation at `pk` on Rasante_Densa (extended along its first or last segment outside
// it; 0 when none); with `dibuja` -1 and a picture, the cut-and-fill marker against `terreno`.
double Kv_Ras(double pk, int32_t pol, double terreno, int16_t dibuja, Picture* imagen = nullptr);

} // namespace qlm
