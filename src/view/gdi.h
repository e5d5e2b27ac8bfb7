// The GDI-style layer shared by the painters: simple primitives on the output painter of a
// print or PDF page (Pintores.DC_Dibujo), fonts for printed texts, composite shapes drawn on
// the drawing picture (and on the page while printing) and the colour rules that keep lines
// visible on paper and on the screen.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace qlm {

class Picture;

// Fonts of the printed texts (Fuentes_GDI): the font creators keep theirs at element 0.
struct Fuentes_GDI_Datos {
    std::vector<QFont> Fuentes;
    std::vector<int> Escapes;              // escapement of each font, tenths of a degree
};
inline Fuentes_GDI_Datos Fuentes_GDI;

// White drawn as black: paper is white.
int32_t Blanco_A_Negro(int32_t color);
// A colour equal to the picture's back colour turned into one that shows on it (white on any
// background but white); nothing changes while printing or when the colour differs.
void Color_Fondo_Mira(int32_t& color, const Picture& pic);

// Simple primitives on the page painter (nothing without one). Points are device units.
void Texto_GDI(const QString& texto, double x, double y, int32_t color, int fuente = 0);
void Circulo_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho);
void Arco_GDI(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
              int32_t color, int ancho);
void Polilinea_GDI(const QPointF* p, int n, int32_t color, int ancho);
// The halo under such a line (see pinta::Color_Halo), in its own colour, white too.
void Halo_GDI(const QPointF* p, int n, int32_t color_linea, int ancho_linea);
void Segmento_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho);
void Rectangulo_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho);
void Relleno_GDI(const QPointF* p, int n, int32_t color, int modo);
void Relleno_GDI_Lista(double x1, double y1, double x2, double y2, double x3, double y3, int32_t color, int modo);
void Relleno_GDI_Simple(const QPointF* p, int n, int32_t color, int modo);
void Relleno_Trama_GDI(const QPointF* p, int n, int32_t color, int modo, int estilo);

// Fonts of the printed texts.
void Fuente_Crea_Arial();
void Fuente_Crea_Courier();
void Fuentes_Elimina();
// The escapement of the printed point labels: 4501 tenths of a degree for vertical labels.
int Fuente_Escape_Courier();
// Width in world units of a text `altura` world units high in the face, as the painters write
// it (the face's cell 1.6 × `altura`); a view scale of 0 is made 1 first.
double Texto_Ancho_GDI(const QString& texto, double altura, const QString& fuente);
// Height of the capitals of such a text, in the same units: the face's capitals in its cell of
// 1.6 × `altura`.
double Texto_Mayusculas_GDI(double altura, const QString& fuente);
// The capitals (mm) of the smallest lettering a page draws smaller to find room (a legend's
// heights, a scale bar's numbers): those of Arial in a font of 1.8 mm.
inline constexpr double Mayusculas_Legibles_mm = 1.3;
// Whether such lettering laid out in units of `mm_unidad` mm of paper, its numbers 10 units high
// in Arial, keeps capitals of that size.
bool Unidad_Legible(double mm_unidad);

// Composite shapes on the drawing picture (and on the page while printing).
void Eje_Dibuja_GDI(double x1, double y1, double x2, double y2, int32_t color, int ancho);
void Eje_Dibuja_GDI_2(double x1, double y1, double z1, double x2, double y2, double z2, int32_t color, int ancho);
void Rectangulo_Relleno_Dibuja(double x1, double y1, double x2, double y2, int32_t relleno, int32_t borde);
void Poligono_Relleno_GDI(const QPointF* p, int n, int32_t color);
void Pto_Circulo_Dibuja(double x, double y, int32_t color, int ancho);
void Circulo_Dibuja(Picture& pic, double x1, double y1, double x2, double y2, int32_t color, int ancho);
void Texto_Temporal_Dibuja(const QString& texto, double x, double y, double altura, double orientacion,
                           const QString& fuente, int modo, int32_t color);

} // namespace qlm
