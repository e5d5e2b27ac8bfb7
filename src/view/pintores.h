// Entry points of the entity painters: what the full and light redraws, the overlay routines
// and the commands call to put polylines, points, texts and block instances on a picture.
//
// Every painter takes its target picture explicitly (the window's picture, a test image, the
// block picture). While a PDF page is printed the painters repeat their drawing on the page
// painter of the painting state (Pintores.DC_Dibujo); while the DXF export collects line work
// they append to its lists (Pintores.Lista_Lineas_Activa). See pintores_estado.h.
#pragma once

#include <QPointF>
#include <array>

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Picture;
struct Texto_Datos;

// Polylines. Indice > 0: that polyline alone; Indice < 0: polyline -Indice highlighted (width 3,
// white); Indice 0: the set chosen by Modo (0 all, 3 the selection shifted by Desplaza_X/Y,
// -3/-1/1/2 the polylines of the point being moved; 2 also paints in the background colour).
void Dibuja_Polilinea1(Picture& Imagen, int Modo, int32_t Indice);

// Points with their symbols, colours and labels. Modo 0 is the main pass; the other modes draw
// one point or the selection (see the point painter).
void Dibuja_Puntos1(Picture& Imagen, int Modo, int32_t Indice = 0);
// The listed points whose layers are on, drawn over the picture as the main pass draws them
// (after the polylines a command just made, so their vertices lie on top as in a full redraw).
void Dibuja_Puntos_Lista(Picture& Imagen, const std::vector<int32_t>& lista);

// Every text of a layer that is on.
void Dibuja_Textos(Picture& Imagen);
// Text `t` as that pass paints it, the work's texts left untouched.
void Dibuja_Texto_De_Pasada(Picture& Imagen, Texto_Datos t);
// The selected texts, shifted by Desplaza_X/Y, each turned back by Angulo (gons); Mantener 0
// puts every orientation back after drawing.
void Dibuja_Textos_Sel(Picture& Imagen, double Angulo = 0, int Mantener = 0);
// One text (0 = the scratch text) in a colour mode: 0/1 normal, 3 background colour, -1 block
// text of the auxiliary set, and the others of the text painter.
void Dibuja_1_texto(Picture& Imagen, int32_t Indice, int Modo, int Extra = 0);
// A text that is not in the work (a label of the scale bars), painted as the scratch text would be
// with the same record, leaving the work's texts untouched.
void Dibuja_Texto_Suelto(Picture& Imagen, Texto_Datos t, int Modo);
// True for the text styles (dimensions, leaders) whose painter leaves an insertion point of its
// own in Texto_Insercion; for the others it is the top-left corner of the text's cell.
bool Texto_Insercion_Propia(const QString& estilo);
// The width, in world units, of the frame a text of several lines ("#" between them) is drawn in:
// its widest line and one and a half heights (that margin divided by the exaggeration of a
// longitudinal drawing).
double Texto_Marco_Ancho(const Texto_Datos& t);
// That margin alone: the part of the frame's width known without measuring the letters.
double Texto_Marco_Margen(const Texto_Datos& t);
// The corners (world) of that frame as the painter draws it: the text's point, across its width,
// then the far corners past its last line.
std::array<QPointF, 4> Texto_Marco(const Texto_Datos& t);
// That frame filled with `color` on the picture and, while a page is drawn, on the page: a box
// that hides what lies under it, so that its lines read whole.
void Texto_Marco_Opaco(Picture& Imagen, const Texto_Datos& t, int32_t color);

// A text slot (0 = the scratch text) written at (X, Y) without the text painter: no layer, no
// style cases; a text of several lines gets a frame and a ring. Text, height, angle and style
// replace the slot's own when given (not empty, above 0, not 0, not 0).
void Texto_solo(Picture& Imagen, int32_t Indice, double X, double Y, int32_t Color, const QString& Texto = QString(),
                double Altura = 0, double Angulo = 0, int32_t Estilo = 0);

// The corner crosses and "X="/"Y=" labels of a coordinate frame; a graphic scale bar.
void Texto_Coordenadas(Picture& Imagen, double X1, double Y1, double X2, double Y2, double h, int32_t Color,
                       int32_t Capa);
void Texto_Escala_Grafica(Picture& Imagen, double X1, double Y1, double X2, double Y2, double h, int32_t Color);

// Block instances, drawing references and sheet formats of the points of the active drawing;
// Punto > 0 draws that one instance.
void Dibuja_Bloques(Picture& Imagen, int Punto = 0);
// The drawing held in the auxiliary set as one instance, scaled by Bloque_Escala and turned by
// Bloque_Giro about (X0, Y0) and shifted by Desplaza_X/Y; Marco -1 for a sheet format.
void Bloq_pinta(Picture& Imagen, double X0, double Y0, int32_t Color, int Marco);

// The start and end marks of every visible polyline (direction switches on).
void Dibuja_Pol_Vertices(Picture& Imagen);

// Circle helpers (world coordinates, shifted by Desplaza_X/Y): the whole circle about a centre
// through a point; the circle on a diameter; the circle through three points.
void Arco_Dibuja_Pol(Picture& Imagen, double Xc, double Yc, double X, double Y, int32_t Color);
void Arco_Medio(Picture& Imagen, double X1, double Y1, double X2, double Y2, int32_t Color);
void Arco_Tres_Puntos(Picture& Imagen, double X1, double Y1, double X2, double Y2, double X3,
                      double Y3, int32_t Color);

} // namespace qlm
