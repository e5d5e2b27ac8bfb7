// The blocks of a DXF export: the block drawings the plan's block points name and, in turn, those
// the block points of each block name, each defined once, a block after the blocks it holds, and
// the references written in the plan and inside each definition.
#pragma once

#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

class Escritor_DXF;

// A block point: where it stands, its code and its layer's name.
struct Dxf_Referencia {
    double X = 0, Y = 0;
    QString Codigo, Capa;
};

// A block to define: its drawing, the name it is written with, the layer of its first reference,
// and the references it holds to blocks defined before it (a reference that would make a block
// hold itself, at any depth, is left out).
struct Dxf_Bloque {
    int32_t Dibujo = 0;
    QString Nombre, Capa;
    std::vector<Dxf_Referencia> Dentro;
};

// The blocks the references name, and the blocks those hold at any depth, in the order they are
// to be defined: the first reference to a name defines it; a drawing missing, the drawing
// `actual` and one whose written name an earlier block took are not defined.
std::vector<Dxf_Bloque> Dxf_Bloques_A_Definir(const std::vector<Dxf_Referencia>& refs, int32_t actual);

// Writes an INSERT for each reference whose block (a drawing other than `actual`) is defined under
// a written name of `definidos`: its scale, and its rotation turned from gons clockwise to degrees
// counter-clockwise.
void Dxf_Inserta_Referencias(Escritor_DXF& e, const std::vector<Dxf_Referencia>& refs, int32_t actual,
                             const QSet<QString>& definidos);

// A block point's block: its drawing (0 when no drawing has its name, or it is `actual`), with
// the name it is written with, its rotation (gons) and its scale.
int32_t Dxf_Bloque_De(const QString& codigo, int32_t actual, QString& nombre, double& giro, double& escala);

} // namespace qlm
