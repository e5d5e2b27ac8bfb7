// Superelevation along a road axis, from the main points of the computed axis (its ends and the
// ends of every clothoid and circular arc, with their station labels):
// - the singular points: for each curve where the crown run-out ends ("Ent"), where the full
//   superelevation is reached ("R.E") and left ("R.S"), and where the crown is restored ("Sal");
//   an arc without clothoids gets the transition of the settings ("Distancia de transición (si no
//   hay Clotoide)", 30 m by default) laid three tenths before and seven tenths inside each end;
// - the curves they belong to, which the superelevation diagram (road/peralte_diagrama.h) is
//   built from;
// - the schematic curvature band (0 straight, -1 left, +1 right) and the listing of the points.
//
// Kernel: no state, no widgets. Arrays are indexed from 1 (element 0 unused).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// Labelled stations 1..N: the main points of an axis, or its singular points.
struct Puntos_PK {
    std::vector<double> PK{0};
    std::vector<QString> Etiqueta{QString()};
    int32_t N() const { return int32_t(PK.size()) - 1; }
    void Anade(double pk, const QString& etiqueta) {
        PK.push_back(pk);
        Etiqueta.push_back(etiqueta);
    }
    bool operator==(const Puntos_PK&) const = default;
};

// The transition laid around each end of an arc without clothoids when the settings give none,
// metres.
inline constexpr double Transicion_Sin_Clotoides = 30;

// The shortest transition an arc without clothoids takes, metres: over it the crossfall turns at
// most (P + crown) / 10 % a metre, 1 % a metre at 8 % and a 2 % crown, 1.7 % at the 15 % ceiling.
// Shorter, it steps at each end of the arc (10 % within 2 cm at 0.01 m) rather than runs out.
inline constexpr double Transicion_Minima = 10;

// What the user is told when a transition under Transicion_Minima is written with
// superelevation applied: the window or dialog refuses it and stays open.
QString Transicion_Corta_Mensaje();

// The transition an arc without clothoids takes from the setting: its length when it is one a
// crossfall can run out over (Transicion_Minima or more); a shorter one, kept in a work from
// before the window refused it, reads as Transicion_Minima, the nearest that runs out; a setting
// of no length (or none) reads as Transicion_Sin_Clotoides, since it would step the crossfall
// from the crown to the full superelevation.
double Transicion_Arcos(double trancision);

// One curve as the superelevation sees it: its side, its first and last main points (T.E and
// T.S) and its singular points, by their index.
struct Peralte_Curva {
    bool Izquierda = false;                // turning left ("-Izq ")
    bool Clotoides = false;                // a curve with clothoids; else an arc without them
    double Inicio = 0, Fin = 0;            // its T.E and T.S main points
    int32_t Ent = 0, RE = 0, RS = 0;       // its Ent, R.E and R.S singular points
    int32_t Sal = 0;                       // its Sal point; 0 when the axis ends first
    bool operator==(const Peralte_Curva&) const = default;
};

// The singular points of the main points, with `transicion` metres (Transicion_Arcos) around each
// end of an arc without clothoids, and into `curvas` (when given) the curves they belong to. A curve whose points run past the last main point is taken as ending there; an arc ending on
// the last main point ("FINAL") ends there, and a curve beginning on the first main point begins
// there. Main points 0 give no singular points.
Puntos_PK Ptos_Singulares_Calcula(const Puntos_PK& principales, double transicion,
                                  std::vector<Peralte_Curva>* curvas = nullptr);

// The curvature band, points 1..N with their values (-1, 0, +1) and labels; the first point is
// the first singular point. Main points 0 give nothing.
struct Curvatura_Diagrama_Datos {
    std::vector<double> PK{0}, Valor{0};
    std::vector<QString> Etiqueta{QString()};
    int32_t N() const { return int32_t(PK.size()) - 1; }
};
Curvatura_Diagrama_Datos Curvatura_Diagrama_Calcula(const Puntos_PK& principales, const Puntos_PK& singulares);

// The listing of the main points, the transition used and the singular points (CR LF line ends),
// before the lines of the sections.
QString Ptos_Singulares_Listado(const Puntos_PK& principales, const Puntos_PK& singulares, double transicion);

} // namespace qlm
