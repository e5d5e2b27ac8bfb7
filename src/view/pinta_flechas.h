// The slope map: the slope arrow of every terrain triangle painted over the model, switched on
// and off per drawing; and the file of the segments and filled arrow heads the text painter
// draws, left for the CAD link.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Picture;

// Paints the slope arrows of every triangle near the picture (modo 0; all of them while a page is
// printed) or of the triangles listed for the overlay redraw (any other modo; 2 paints them in the
// background colour). Each arrow also goes to the printed page and to the DXF lists when those
// are collecting.
void MDT_Flechas_Pendiente(Picture& pic, int modo);

// Command 4315: switches the slope map of the active drawing. Turned on, the arrows are painted
// over the present picture; turned off, the drawing is redrawn without them; without a model the
// switch is only turned off.
void MDT_Mapa_por_Pte();

// The text of "Flechas.txt": the counts, then one line per segment (attribute and ends) and one
// per filled triangle (colour and corners), fields in zones of 14 characters, CR LF after each.
struct Lista_Linea;
struct Lista_Triangulo;
QString Flechas_Texto(const std::vector<Lista_Linea>& lineas, const std::vector<Lista_Triangulo>& triangulos);

// Collects what the text painter draws for every text of the active drawing and writes it to
// "Flechas.txt" in the program's folder; false (after the error report) when it cannot.
bool FlechasyLineas();

} // namespace qlm
