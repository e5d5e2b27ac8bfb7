// Roto-translation by two pairs of points: the drawing, or the points of one polyline, are moved
// so that the first initial point lands on the first final point and the direction of the initial
// pair turns onto that of the final pair (no scaling; heights unchanged). The points and the
// polyline are taken with the capture steps, whose end runs the transformation its title names.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// One step of a capture: a point (kind 9) or a polyline (kind 10), with what was taken.
struct Captura_Paso {
    int16_t Tipo = 9;
    QString Etiqueta;
    bool Hecho = false;
    int32_t Dibujo = 0;                    // drawing shown when the step was taken
    int32_t Indice = 0;                    // the polyline, or the existing point picked (0 none)
    double X = 0, Y = 0;
};

// The capture: its title, its steps in order and the step awaited.
struct Captura_Componente_Datos {
    QString Titulo;
    std::vector<Captura_Paso> Pasos;
    int Actual = 0;
    bool Activa = false;
};

inline Captura_Componente_Datos Captura_Datos;

// The titles the two commands give their captures.
inline const QString Titulo_Roto_Todo = QStringLiteral("Roto-Traslación:");
inline const QString Titulo_Roto_Pol = QStringLiteral("Roto-Trasladar Polilínea:");

// The plane motion taking P1 to Q1 and the direction P1-P2 onto Q1-Q2, applied to (x, y). A pair
// of one point gives no turn.
void Roto_Traslada(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y, double q2x, double q2y,
                   double& x, double& y);

// Commands 3059 (the whole drawing) and 3053 (one polyline): describe the capture and start it.
void Encajar_una_pol();
void Encajar_una_pol_Dialogo();

// A click of the capture: fills the step awaited; the last one ends the capture.
void Captura_Clic(double x, double y);

// The capture's end: runs the transformation its title names, then empties the title.
void Capt_TerminaYA(int32_t a, int32_t b);
void Encajar_pol();
void Encjar_Todo();

} // namespace qlm
