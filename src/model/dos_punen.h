// What the pending pair measures, shown while the second point is picked: a guide line from the
// first point to the pointer, a dimension line with the distance box and an angle figure with the
// angle box. And the guide lines and nearer-end answers of the commands that extend or split a
// polyline or build a triangle by clicks.
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

struct Medida_Datos {
    std::array<double, 4> Segmento_Medido{};  // x1, y1, x2, y2 of the figures on the picture
    int16_t Dibujo_Limpio = -1;               // -1 when no figure is on the picture to erase
    int32_t Redibujo_Visto = -1;              // full redraw count when the figures were drawn
    // Centres of the distance and angle boxes, in picture pixels.
    double Dist_Caja_X = -10000, Dist_Caja_Y = 0;
    double Ang_Caja_X = -10000, Ang_Caja_Y = 0;

    // Guide lines and nearer ends.
    int32_t Pol_Actual_Indice = 0;            // polyline the command works on, 0 none
    int16_t Extremo_Inicial_Cercano = 0;      // -1 the first vertex is the nearer end, 0 the last
    int32_t Vertice_Cercano = 0, Vertice_Lejano = 0;
    int32_t Segmento_Visible = 0;             // 1: the guide lines also show the segment p-q
};
inline Medida_Datos Medida;
inline const Reinicio_Registrado Medida_reinicio{[] { Medida = Medida_Datos{}; }};

// Updates the overlay for the pair (x1, y1)-(x2, y2); `modo` -1 paints the figures away in the
// background colour. Nothing while a redraw runs, for a zero-length pair, or when the pointer has
// not moved since the last call. Whether the boxes are shown follows Inter.Goma_Forma (0 shown).
void Dos_punen(double x1, double y1, double x2, double y2, int16_t modo);

// Draws the dimension figure of the segment, 50 pixels to one side, and gives the distance text
// (3 decimals) and the world point in the middle of the dimension line.
void Dibuja_Paralela_2P(double x1, double y1, double x2, double y2, QString& texto, double& xm, double& ym);

// Guide lines from points p and q to the pointer (X, Y); while a joining command is pending both
// become the nearer end of the current polyline.
void Pinta_dos_rectas(int32_t& p, int32_t& q, double X, double Y);
// Sets Extremo_Inicial_Cercano for the current polyline (a tie takes the last vertex).
void Dos_puntos_Linea(double X, double Y);
// Orders Vertice_Cercano and Vertice_Lejano of polyline `pol` so that the nearer comes first.
void Dos_puntos_Circulo(int32_t pol, double X, double Y);

} // namespace qlm
