// Block instance codes and what the block painter needs of the blocks: reading a code
// ("**name/scale/rotation", "***" for sheet formats), finding a drawing by name, and scaling
// and turning the auxiliary set about a base point.
#pragma once

#include "core/estado.h"

#include <QString>
#include <functional>

namespace qlm {

struct Bloques_Estado_Datos {
    double Bloque_Escala = 1;
    double Bloque_Giro = 0;                // gons
};

inline Bloques_Estado_Datos Bloques_Estado;
inline const Reinicio_Registrado Bloques_Estado_reinicio{[] { Bloques_Estado = Bloques_Estado_Datos{}; }};

// Block instances being put into the active drawing, and the drawing shown as their reference.
struct Bloques_Insercion_Datos {
    QString Bloque_Codigo_Pendiente;       // code the next "InsertaBloque" click gives its point
    // The block following the cursor (also Bloque_Muestra): its turn (gons), scale and drawing.
    double Muestra_Giro = 0, Muestra_Escala = 1;
    int32_t Muestra_Dibujo = 0;
    int32_t Dibujo_Referencia = 0;         // drawing shown in red as a reference, 0 none
};

inline Bloques_Insercion_Datos Bloques_Insercion;
inline const Reinicio_Registrado Bloques_Insercion_reinicio{[] { Bloques_Insercion = Bloques_Insercion_Datos{}; }};

// Makes `codigo` (when not empty) the drawing's current code and shows the drawing that the
// current code names in red; none when it names none.
void Codigo_Actual_Pon(const QString& codigo);

// Name, rotation (gons) and scale of a block code "**name/scale/rotation": scale 1 when missing,
// empty or not above 0, rotation 0 when missing; text from the first "," on is a remark and is
// not read (the code itself is left alone). An empty code leaves the name as it was.
void Bloque_Lee_Codigo(const QString& codigo, QString& nombre, double& giro, double& escala);

// Every block code of the active drawing with its commas turned into points, so that numbers
// written with a decimal comma read back whole.
void Arregla_Bloques();

// Index 1..NDibujos of the first drawing (not DATOS1) of that exact name, else 0.
int32_t Dibujo_Busca_Nombre(const QString& nombre);

// A block point held in a block drawing: where it lands and the scale and rotation (gons) it is
// drawn with, when its block is drawn with `escala` and `giro` on the point (x, y), the block's
// base point being (bx, by); (qx, qy) is the inner point in the block, drawn by its own code with
// `escala_q` and `giro_q`.
struct Bloque_Colocado {
    double X = 0, Y = 0, Escala = 1, Giro = 0;
};
Bloque_Colocado Bloque_Anidado(double x, double y, double bx, double by, double escala, double giro, double qx, double qy,
                               double escala_q, double giro_q);

// A block drawing as an instance places it: where its base point lands, its scale and its
// rotation (gons).
struct Bloque_Situado {
    int32_t Dibujo = 0;
    double X = 0, Y = 0, Escala = 1, Giro = 0;
};

// Blocks held in blocks deeper than this are not drawn (a file may nest them without end).
inline constexpr int Bloques_Profundidad = 16;

// The blocks the block `b` holds, at every depth: `f` receives each block point of its drawing
// that lies on a layer that is on, placed through `b`, then the blocks that one holds placed
// through both, and so on down, depth first. Passed over: a name no drawing has, the active
// drawing, a block that holds itself at any depth and blocks deeper than Bloques_Profundidad.
// `f` returns false to stop the walk, which then returns false.
bool Bloques_Dentro(const Bloque_Situado& b, const std::function<bool(const Bloque_Situado&)>& f);

// Scales by Bloque_Escala (turns by Bloque_Giro) every auxiliary point and each auxiliary text's
// three points about (x0, y0); texts also get their height scaled (orientation turned).
void Bloque_Escalar(double x0, double y0);
void Bloque_Girar(double x0, double y0);

} // namespace qlm
