// What the DXF export writes of the active drawing, family by family: points, polylines (with
// their circles and arcs), contour lines, terrain triangles, texts with the strokes the text
// painter draws, slope arrows, and the 3D faces of the solid polygons. Each reads the working
// arrays and hands plain values to the writer.
#pragma once

#include "view/caras3d.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

class Escritor_DXF;

// The choices of one export that the families read.
struct Dxf_Opciones {
    bool Tres_D = false;                   // heights written (command 1412)
    bool En_Bloque = false;                // a block definition is being written
    bool Rotulos = false;                  // point numbers and codes written as texts
    double Altura_Rotulos = 1;             // their height
};

void Dxf_Puntos(Escritor_DXF& e, const Dxf_Opciones& o);
void Dxf_Polilineas(Escritor_DXF& e, const Dxf_Opciones& o);
void Dxf_Curvas(Escritor_DXF& e, const Dxf_Opciones& o);
void Dxf_Triangulos(Escritor_DXF& e, const Dxf_Opciones& o);
void Dxf_Textos(Escritor_DXF& e, const Dxf_Opciones& o);
void Dxf_Flechas(Escritor_DXF& e, const Dxf_Opciones& o);
// Writes the faces of the solid polygons; the count written. A polygon of more than four corners
// is cut into the triangles `triangula` appends to the model for the polyline given.
int32_t Dxf_Caras3D(Escritor_DXF& e, const std::function<void(int32_t)>& triangula);

// The 3D faces of the solid polygons (kind -71 on layers that are on) of the active drawing: a
// polygon of five vertices gives one four-corner face, a longer one a face per triangle of its own
// triangulation. The terrain model is left exactly as it was. Returns NTri as it stood.
int32_t Crea_Cara3D(std::vector<Cara3D>& caras, const std::function<void(int32_t)>& triangula);

} // namespace qlm
