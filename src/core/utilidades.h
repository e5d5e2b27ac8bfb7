// Small helpers shared across the program: the recorders of drawn segments (the CAD export and
// the slope-arrow file collect what the painters draw), the upper bound with the empty-as-zero
// flag, the swap of two indices and the decoding of the stored triangle display mode.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <cstdint>

namespace qlm {

// Recorded segments, indexed 1..N. The lists grow as needed: an export never loses line work.
struct Lineas_Lista_Datos {
    int32_t N = 0;
    Arreglo<double> X1, Y1, X2, Y2;
    Arreglo<int32_t> Color;
};
struct Lineas_Lista2_Datos {
    int32_t N = 0;
    Arreglo<double> X1, Y1, X2, Y2, A, B;
    Arreglo<int32_t> Color;
};
struct Lineas_Datos {
    int16_t Lineas_Registro = 0;           // -1 while segments are being recorded
    Lineas_Lista_Datos Lineas_Lista;       // also Lista_Lineas
    Lineas_Lista2_Datos Lineas_Lista2;     // also Lista_Triangulos
};
inline Lineas_Datos Lineas;
inline const Reinicio_Registrado Lineas_reinicio{[] { Lineas = Lineas_Datos{}; }};

// Starts (-1) or stops (0) recording; starting empties both lists.
void Lineas_Registro_Pon(int16_t registra);
// Appends one segment while recording is on.
void Linea_Lista_Anade(double x1, double y1, double x2, double y2, int32_t color);
// Appends one segment with two further values, whatever the recording flag.
void Linea_Lista_Anade2(double x1, double y1, double x2, double y2, double a, double b, int32_t color);

// Upper bound with the empty-as-zero flag: a never-sized array gives -1 with flag 0 (as
// Arreglo::Limite_Superior); with flag -1 a never-sized or empty array gives 0.
template <class T>
int32_t Limite_Superior(const Arreglo<T>& a, int16_t vacio_cero) {
    const int32_t ub = a.Limite_Superior();
    return (vacio_cero == -1 && ub < 0) ? 0 : ub;
}

inline void Intercambia(int32_t& a, int32_t& b) {
    const int32_t t = a;
    a = b;
    b = t;
}

// Decodes the stored triangle display mode of the active drawing in place: 5, 15, ..., 45 give
// modes 0..4 with the colouring-by-polylines switch on; 0..4 stay with it off; anything else 0.
void Estado_Paso();

} // namespace qlm
