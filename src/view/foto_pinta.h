// Painting the photo under the drawing. The image is kept as read from its file, with copies at
// half, a quarter ... of its size for views that show it small. A turned photo is held as a
// square of side 3r (r half the image's diagonal) with the image drawn turned inside it; the
// square is never made: its geometry becomes one transform that paints the image straight from
// the copy that fits the zoom.
#pragma once

#include "core/estado.h"

#include <QImage>
#include <QString>
#include <QTransform>
#include <vector>

class QPainter;

namespace qlm {

struct Foto_Imagen_Datos {
    QString ruta;                          // file the image came from
    QImage original;                       // as read, in a format quick to paint
    std::vector<QImage> niveles;           // 1/2, 1/4 ... (made when first needed)
};

inline Foto_Imagen_Datos Foto_Imagen;
inline const Reinicio_Registrado Foto_Imagen_reinicio{[] { Foto_Imagen = Foto_Imagen_Datos{}; }};

// Reads the image file into `im` (JPEG, PNG, BMP, TIFF ... whatever Qt's readers take); false and
// `im` unchanged when it cannot be read.
bool Foto_Imagen_Lee(Foto_Imagen_Datos& im, const QString& ruta, QString* error = nullptr);

// Width and height in pixels of the photo picture as held: the image, or the square of a turned
// rendering (side N(3r)).
double Foto_Picture_Ancho(const Foto_Imagen_Datos& im, bool girada);
double Foto_Picture_Alto(const Foto_Imagen_Datos& im, bool girada);

// The map from image pixels to pixels of the turned square: the image's middle at (r, r), its
// corners turned about the pivot (px, py) by `giro` gons (positive: clockwise on the screen),
// each destination corner rounded to the nearest whole pixel (halves to even).
QTransform Foto_Imagen_a_Cuadro(double ancho, double alto, double giro, double px, double py);

// The angle as the rendering takes it: above 400, 400 is taken off, at most three times.
double Foto_Giro_Reducido(double giro);

// Paints the whole image through `imagen_a_pantalla` (image pixel -> picture pixel), from the copy
// whose pixels are nearest in size to the picture's. A turned image is not cut to its square: a
// turn about the square's corner carries part of it past the square's edge, and the photo keeps
// that part.
void Foto_Pinta(QPainter& p, Foto_Imagen_Datos& im, const QTransform& imagen_a_pantalla);

// The transform from image pixels to picture pixels of the present photo state (Foto) at a view
// of `escala` world units per pixel, whose world point (X1, Y1) falls at picture (x0, y0). False
// when nothing would be visible.
bool Foto_Transforma(const Foto_Imagen_Datos& im, double x0, double y0, double escala, QTransform& t);

// Sets the photo's world box (Foto.XMin ...) from its placement and picture size.
void Foto_Caja_Actualiza();

} // namespace qlm
