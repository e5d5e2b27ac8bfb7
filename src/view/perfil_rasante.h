// What the profile painters need of the longitudinal profiles and the linear work: the texts of
// one column of a band table, the grade-line switches, the left-to-right order of a typical
// section's grade, and the Kv codes that give a grade line its vertical curves.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Picture;

struct Perfil_Estado_Datos {
    int16_t Ver_Guitarra = 0;              // -1: band tables under grade lines and section grades
    int32_t Guitarra_Filas = 2;            // rows of the table being drawn
};

inline Perfil_Estado_Datos Perfil_Estado;
inline const Reinicio_Registrado Perfil_Estado_reinicio{[] { Perfil_Estado = Perfil_Estado_Datos{}; }};

// The kind of the polyline through the feet of a longitudinal drawing's station labels (INICIO,
// T.E., R.E., ... FINAL), which stand on its layer.
inline constexpr int32_t Tipo_Pies_Estaciones = -77;

// Writes one column of the band of a grade line along the bottom of the drawing area, at picture
// x: t1 (station), t3 (first elevation), t4 (grade) and t5 (difference: red above 0, green
// otherwise, white for the heading "DIFER") in rows 75 pixels apart, reading upwards; t2 (the
// partial distance) horizontally between the previous column and this one when it fits there
// (never when both are at the same x). `desplaza` 1 moves rows 3 and 4 aside, 2 also row 2 (a
// vertex at the same station as the previous one). With t5 empty only rows 1 and 2 are written.
// While a page is being drawn every text is written on it too.
void Texto_perfil_Rasante(Picture& Imagen, int x, int x_previo, const QString& t1, const QString& t2,
                          const QString& t3, const QString& t4, const QString& t5, int desplaza);

// The vertex boxes of grade line `pol` of the active drawing (texts of style "1", their leaders to
// the vertices) as its painter lays them out on the surface `img` is drawn on now (the page while
// one is printed): a box for every vertex but those coded "/", in rows where they crowd, all
// inside the room the surface gives its labels where it holds them.
std::vector<Texto_Datos> Rasante_Cajas(const Picture& img, int32_t pol);

// A grade or a cross slope as the profiles and the sections label it: percent with two decimals
// ("-2.00%").
QString Pendiente_Rotulo(double porcentaje);
// Whether a text reads as such a label.
bool Es_Pendiente_Rotulo(const QString& texto);
// The height a text of a fitted cross section prints at: the section's crossfall labels, which the
// boxing sizes from the section's first text, never with capitals under Mayusculas_Legibles_mm on
// a page, whatever the sheet's scale; every other text, and every text off a page, at its own.
double Pendiente_Rotulo_Altura(const Texto_Datos& t);

// A full redraw paints the grade lines with the other polylines, under the points and texts, but
// their vertex boxes last: between these two calls the painter keeps the boxes, and the second
// draws them on `img` over what was drawn since (a box then hides the points and lines beneath it).
void Rasante_Cajas_Aplaza();
void Rasante_Cajas_Aplazadas_Dibuja(Picture& img);
// Drops the boxes kept, if any, and stops keeping them.
void Rasante_Cajas_Aplazadas_Olvida();

// Reverses the stored vertex order of the polyline when its first point lies east of its last.
void Pol_ordena_Izq_Dch(int32_t i);

// The Kv written in a point code after "KV=" (any letter case); 0 when there is none.
double Clo_Kv_Lee(const QString& codigo);
// -1 when a vertex code of polyline `pol` of the active drawing holds "KV=" (any letter case);
// 0 for fewer than two vertices.
int16_t Clo_Kv_Hay(int32_t pol);

} // namespace qlm
