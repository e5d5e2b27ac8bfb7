// The DXF reader: ASCII drawings of Release 12 to 2018 as the common CAD programs write them, made
// into drawing records ready to be appended to a work. The model space becomes a plan drawing;
// each named block becomes a block drawing whose point 0 is its base point, and each reference
// to it a point coded "**name/scale/rotation" where that point lands; a reference mirrored, with
// unequal scales or on a tilted plane, and one to an anonymous block, becomes the block's
// entities placed as it places them, with the blocks it holds at any depth. Copies of blocks
// (grids of references, blocks held in one another) are made while a memory allowance in
// proportion to the file lasts, the model space's first; the rest are counted. So are the chords
// of curves: past their allowance a curve is drawn with the chords its own entity's bytes pay for,
// and counted. Read: layers
// (colour, line type, on or off), points, lines, 2D and 3D polylines and light polylines, circles
// and arcs (as the program's circle and arc polylines), ellipses and splines (as polylines within
// half a millimetre of the curve), the outlines of hatches (closed polylines), texts, multi-line
// texts and the values of attributes, dimensions (the lines, arrowheads and texts of the block
// that draws them), block references, and 3D faces and solids (as terrain triangles). Paper space
// is left out; other entities are counted by kind. An entity that gives a coordinate past the
// readers' reach (Coordenadas_Alcance) is left out whole and named (a curve that would reach past
// it before it is drawn), and so is a block whose base point lies past it; a copy of a block
// that would land there is not made, nor the rest of its grid.
// An entity, layer or block with a numeric value that is not a number as the format writes them
// ("452050,5", "abc", "-1.#IND") is left out and named the same way, rather than read as another
// number; one that reads as a number but not a finite one ("nan", "1e999") refuses the file.
// Extended data (groups 1000 and up) is another program's own and is not read: whatever it holds
// refuses nothing.
//
// Kernel: bytes in, records out; no state, no dialogs. Nothing in the file is trusted: counts it
// gives are not used to reserve memory, and a damaged file gives a message and no drawing.
#pragma once

#include "core/registros.h"
#include "core/texto_corto.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace qlm {

struct Dxf_Lectura {
    Documento Resultado;                   // drawings 1..NDibujos: the plan, then the blocks
    double Altura_Rotulos = 0;             // label height the drawing suggests, 0 for none
    int64_t Entidades = 0;                 // entities taken
    int64_t Omitidas = 0;                  // entities of kinds not read
    std::map<QString, int64_t> Omitidas_Tipos; // the same by kind ("SPLINE", "LEADER", ...)
    int64_t Descompuestas = 0;             // block references drawn as their block's entities
    int64_t Sin_Dibujar = 0;               // references not drawn: block missing, holding itself or held too deep
    int64_t Copias_Dibujadas = 0;          // copies of blocks made: block points of grids and blocks held, blocks drawn as entities
    int64_t Pasan_Limite = 0;              // copies asked past the memory allowed for copies: counted, not made
    int64_t Curvas_Recortadas = 0;         // curves drawn with fewer chords, past the memory allowed for chords
    // Entities (references of blocks among them) left out for a coordinate past Coordenadas_Alcance,
    // each once however many copies of a block held it.
    int64_t Lejanas = 0;
    std::vector<QString> Lejanas_Nombres;  // the first five of them ("LINE de la línea 21 (X 1e+18)")
    // Entities (layers and blocks among them) left out for a number not written as one ("452050,5",
    // "abc", "-1.#IND"), which would be read as another, and the first five of them ("LINE de la
    // línea 21 («452050,5» en la línea 26)").
    int64_t Mal_Escritas = 0;
    std::vector<QString> Mal_Escritas_Nombres;
};

// Lines Dxf_Omitidas_Texto takes at most: the import's message adds its heading, blank lines and
// the file's path, and keeps within a screenful (Mensaje_Lineas).
inline constexpr qsizetype Dxf_Lineas_Omitidas = 12;

// Characters of a kind's name the reader keeps to tell kinds apart (its head and its tail).
inline constexpr qsizetype Dxf_Largo_Tipo = 256;

// What the user should know, one line each, or "": the entities left out for a number not written
// as one and those left out for a coordinate past the reach of the readers (each list a few named,
// the rest counted, as Mensaje_Lista writes a list), the block references drawn as entities and
// those not drawn, the copies made and those left past the memory allowed for them, the curves
// drawn with fewer chords past the memory allowed for chords, then what was left out: one line per
// kind, by name ("3 entidades SPLINE no leídas"), while they fit within Dxf_Lineas_Omitidas lines,
// else one line that names the most numerous kinds and counts the rest ("3.000 entidades no
// leídas, de 3.000 tipos: 1 A, 1 B, 1 C, 1 D, 1 E y 2.995 tipos más").
QString Dxf_Omitidas_Texto(const Dxf_Lectura& r);

// Reads the bytes of a DXF file. False with a message for the user in `error` when the bytes are
// not a readable DXF drawing (binary, damaged, cut short). `progreso` receives the share read
// (0..1) now and then; returning false from it cancels the read (false, `error` empty).
bool Dxf_Lee(const QByteArray& datos, Dxf_Lectura& r, QString& error,
             const std::function<bool(double)>& progreso = {});

} // namespace qlm
