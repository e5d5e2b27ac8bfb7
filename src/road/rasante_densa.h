// The densified grade line: a grade polyline with each vertex replaced by its sampled parabolic
// vertical curve, and the grade elevation at a station read from it. The profile band tables and
// the projection of the grade onto the cross sections read it.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <QString>
#include <cstdint>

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

// The Kv written in a point code after "KV=" (any letter case); 0 when there is none.
double Clo_Kv_Lee(const QString& codigo);

// Kernel: samples the grade line X, Z (1..n) at `paso` metres, each inner vertex replaced by its
// parabolic curve of parameter Kv(i) (mode 1) or length Kv(i) (mode 2); a value of 0 takes 0.8
// times the shorter adjacent distance. Kv(i) receives the signed Kv used (negative in a sag).
// Outputs 1..n_salida, labels and one text per vertex.
void Acuerdos_Parabolicos(int16_t modo, int32_t n, const Arreglo<double>& X, const Arreglo<double>& Z,
                          Arreglo<double>& Kv, int32_t& n_salida, Arreglo<double>& X_salida, Arreglo<double>& Z_salida,
                          Arreglo<QString>& etiquetas, double paso, Arreglo<QString>& textos);

// Fills Rasante_Densa from polyline `pol` of the active drawing (its vertex codes give the Kv;
// the first and last vertex never get a curve), at 1 m.
void Calcula_KV_Rasante(int32_t pol);

// The grade elevation at `pk` on Rasante_Densa (extended along its first or last segment outside
// it; 0 when none); with `dibuja` -1 and a picture, the cut-and-fill marker against `terreno`.
double Kv_Ras(double pk, int32_t pol, double terreno, int16_t dibuja, Picture* imagen = nullptr);

} // namespace qlm
