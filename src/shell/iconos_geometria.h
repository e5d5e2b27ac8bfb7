// Geometry of the icon buttons and of the user bars, in twips (15 to the pixel at 96 dpi): how a
// button of each display type lays out its picture, frame and caption, and where the loaders of
// the vertical and horizontal user bars place their buttons. Pure functions: the caller measures
// texts and looks codes up.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace qlm {

inline constexpr int Icono_Lado = 360;          // side of a square icon
inline constexpr double Icono_Factor_Alto = 3.0;
inline constexpr double Icono_Factor_Ancho = 2.0;
inline constexpr int Icono_AnchoB_Defecto = 1000; // width of a type-7 bar when its host gives none

// The layout of one button. Members that a type does not set keep their former value, as a
// relayout leaves them.
struct Icono_Geometria {
    int Ancho = Icono_Lado, Alto = Icono_Lado;
    QRect Imagen{50, 50, 260, 260};
    bool Imagen_Visible = true;
    QRect Marco{0, 0, Icono_Lado, Icono_Lado};
    bool Marco_Visible = false;
    bool Marco_Solido = false;                    // frame painted in the highlight colour
    QRect Leyenda;
    bool Leyenda_Visible = false;
    bool Leyenda_Varias_Lineas = false;           // breaks at blanks within its width (type 15)
    int Alineacion = 0;                           // 0 left, 1 right, 2 centre
    QString Leyenda_Texto;
    double AnchoTexto = 0;
};

// What a layout reads of the button and of the window.
struct Icono_Datos {
    int16_t Tipo = 0;
    QString Leyenda;        // caption; type 15 turns an empty one into a blank
    QString Infomacion;     // the key, the caption of type 8
    int AnchoB = 0;         // width of type 7 (0: the default)
    bool Enablado = false;  // switched off: picture and caption hidden
    bool Flecha = false;    // the right-arrow marker is shown (types 16 and 71 grow by 140)
    double Ancho_Ventana = 0; // inner width of the main window (type 71)
};

using Icono_Mide = std::function<double(const QString&)>;

// Lays the button out for its type. Type 71 reads and may raise the group count to 1.
void Tipo_Haz_Calcula(Icono_Geometria& g, Icono_Datos& d, int32_t& grupos, const Icono_Mide& mide);

// The text whose width sizes a type-15 caption.
QString Icono_Texto_Medida_15(const QString& leyenda);

// The lines of a caption broken at its blanks only (never inside a word such as "Roto-Escalar"),
// each line taking as many words as fit in `ancho`; a word wider than that has a line of its own.
QStringList Icono_Leyenda_Lineas(const QString& leyenda, double ancho, const Icono_Mide& mide);

// Types that take no mouse input (separators, heading, locked).
inline bool Icono_Sin_Entrada(int tipo) { return tipo >= 5 && tipo <= 14; }

// One button placed on a user bar.
struct Icono_Colocado {
    QString Clave;          // the code ("S" for a separator of the horizontal bar)
    int16_t Tipo = 0;       // type handed to the button (50 or 71, separators 6 or 5)
    int32_t Entrada = 0;    // command-table entry (0 for a separator)
    int Left = 0, Top = 0, Ancho = 0, Alto = 0;
};

// The command-table entry (1..) whose command a bar code names, 0 when none.
using Iconos_Busca = std::function<int32_t(const QString&)>;
// Width of the horizontal icon of an entry.
using Iconos_Ancho = std::function<int(int32_t entrada)>;

// The vertical bar: two to a row from Left 10, Top 10; a separator starts a new row. A bar never
// starts with a separator nor holds two in a row.
std::vector<Icono_Colocado> Iconos_V_Coloca(const QStringList& codigos, const Iconos_Busca& busca);
// The horizontal bar: three to a column at Tops 30, 390 and 750, columns rightward from `x0`;
// a separator starts a new column.
std::vector<Icono_Colocado> Iconos_H_Coloca(const QStringList& codigos, const Iconos_Busca& busca,
                                            const Iconos_Ancho& ancho, int x0);
// The number of icon groups of a horizontal bar: a group ends at a separator or at three icons.
int32_t Iconos_Grupos(const QStringList& codigos);

} // namespace qlm
