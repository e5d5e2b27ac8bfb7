// The grade line of a road computed: at each inner vertex the corner between two grades is
// replaced by a parabolic vertical curve, and the line is sampled into dense stations and
// elevations with the tangent-point labels and one descriptive text per vertex. The design
// elevation at a station is then read off the dense line.
//
// A curve at vertex v (station Xv, elevation Zv) between the grades i1 (incoming) and i2
// (outgoing) has the parameter Kv (positive at a crest, negative at a sag) and the length
// L = (i1 - i2) Kv; it starts at X_TE = Xv - L/2 with Z_TE = Zv - L i1 / 2 and follows
// Z(x) = Z_TE + i1 (x - X_TE) - (x - X_TE)^2 / (2 Kv).
//
// Kernel: no state, no widgets. Arrays are indexed from 1 (element 0 unused), as the callers'.
#pragma once

#include "road/perfil_consultas.h"
#include "kernels/tramos_indice.h"

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The dense line as it grows: stations, elevations and labels ("T.E." the first point of a curve,
// "T.S." its last, "/" inside it, "" at the end vertices), all 1..N; plus the tangent points to
// mark on a drawing (the first and the last stepped point of every curve).
struct Rasante_Densa_Puntos {
    std::vector<double> X{0}, Z{0};
    std::vector<QString> Etiquetas{QString()};
    std::vector<QPointF> Marcas;
    int32_t N() const { return int32_t(X.size()) - 1; }
    void Anade(double x, double z, const QString& etiqueta);
};

// The curve of one vertex appended to `d`. `modo` 1 takes `valor` as Kv, 2 as the curve length L;
// a value of 0 takes 0.8 times the shorter adjacent run, and a negative one its magnitude.
// On return `valor` holds the signed Kv used (0 where the grades are equal) and `texto` the
// vertex text (" V-i # PK = ... # ZV = ... # Kv = ...# T  = ...# d  = ..."). A curve that would
// need more than Rasante_Max_Puntos samples raises run-time error 6 (overflow).
void Acuerdo_Parabolico(int32_t i, int16_t modo, double Xp, double Zp, double Xv, double Zv, double Xn, double Zn,
                        double& valor, double paso, Rasante_Densa_Puntos& d, QString& texto);

// A vertical curve that runs past the next vertex's curve (or past an end vertex), so that the
// grade line built from it misses its vertices: the vertex and its station, the stations where the
// curve starts and ends, the magnitude of its Kv, and the largest Kv that keeps its tangents within
// the runs beside it, the neighbours keeping theirs (0 when they leave no room).
struct Acuerdo_Solapado {
    int32_t Vertice = 0;
    double PK = 0, PK_Inicio = 0, PK_Fin = 0;
    double Kv = 0, Kv_Cabe = 0;
};

// The overlapping curves of a grade line X, Z with the Kv of each vertex (1..n, either sign; the
// ends carry no curve), in vertex order.
std::vector<Acuerdo_Solapado> Acuerdos_Solapados(const std::vector<double>& X, const std::vector<double>& Z,
                                                 const std::vector<double>& Kv);

// The most points a dense line holds: 250 km of vertical curves at half a metre, 500 km at 1 m.
inline constexpr int32_t Rasante_Max_Puntos = 500'000;

// What a grade line is computed from.
struct Rasante_Entrada {
    std::vector<double> X{0}, Z{0}, Kv{0}; // vertices 1..n; Kv as in Acuerdo_Parabolico
    int16_t Modo = 1;                      // 0: no curves, the line is its own vertices
    double Paso = 1;                       // sampling step, metres (not above 0 reads 1)
    bool operator==(const Rasante_Entrada&) const = default;
};

struct Rasante_Calculo {
    Rasante_Densa_Puntos Densa;
    std::vector<QString> Textos{QString()}; // one text per vertex, 1..n
    std::vector<double> Kv{0};             // the signed Kv used at each vertex (0 at the ends)
    std::vector<Acuerdo_Solapado> Solapes; // the curves that run past their neighbours
    Tramos_Indice Indice;                  // over Densa.X

    // The elevation at station pk, as a scan of the dense line finds it: the first segment
    // running left to right that holds pk; else the first segment extended before the first
    // station, the last one after it; 0 when pk is the first station and no segment holds it.
    double Cota(double pk, Abscisa_Caso& caso) const;
    double Cota(double pk) const {
        Abscisa_Caso c;
        return Cota(pk, c);
    }
};

// Samples the whole line: the first vertex, the curve of every inner vertex in order, the last
// vertex; and finds the curves that overlap. A line of fewer than two vertices gives its vertices
// alone. Curves too long for Rasante_Max_Puntos points at the entry's step are sampled at the
// least step that fits them.
Rasante_Calculo Rasante_Calcula(const Rasante_Entrada& e);

// The elevation at x on the dense line X, Z (1..N) through an index built on X.
double Densa_Cota(const std::vector<double>& X, const std::vector<double>& Z, const Tramos_Indice& indice, double x,
                  Abscisa_Caso& caso);

} // namespace qlm
