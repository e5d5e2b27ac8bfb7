// The photo of the active drawing: insertion and loading with its world file, show/hide, the
// provisional placement over the drawing, properties, removal, and the editing commands (steps,
// turns, moves by the mouse, three-point turn and scale, six-point roto-scaling).
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>
#include <functional>

namespace qlm {

// The photo path of the active drawing (its key "Foto"): "" none, "X" dropped.
QString Foto_Ruta();

// The world file and the placement.
void Foto_Lee(const QString& ruta);
void Foto_Graba(const QString& ruta, int16_t bandera);
void Foto_Georreferencia(QString& ruta, int32_t& estado);
void Foto_Graba_Mundo();
void Foto_Duplica_Datos(const QString& ff);

// The commands 6021, 6022, 6023, 6025 and 6033.
void Foto_Raster_Inserta();
void Foto_Raster_Activa();
void Foto_Propiedades();
void Foto_Elimina();
void Foto_Centra();
// Loads the image file as the photo picture (a plain load, not turned).
void Foto_Mete(const QString& ruta);
QString Foto_Fichero_Elige(const QString& rotulo, const QString& filtro, const QString& clave);

// Editing.
void Foto_Escala(const QString& codigo);
void Foto_Gira(double angulo);
void Foto_Desplaza(double cursor_x, double cursor_y);
void Foto_Gira_y_Escala();
// The last click of a three-point turn or scale: the placement goes to the world file.
void Foto_Tres_Puntos_Termina();
// Renders the photo at `giro` gons about the pivot (pixels of the square); 0 renders nothing.
void Foto_Rota_Imagen(double& giro, const QString& ruta, double px, double py);
// The world position of image pixel (u, v) under the present placement, and the image pixel
// under a world point.
QPointF Foto_Imagen_a_Mundo(double u, double v);
QPointF Foto_Mundo_a_Imagen(double x, double y);
// Moves the photo so that image pixel (u, v) lies at world (x, y).
void Foto_Fija_Pixel(double u, double v, double x, double y);
// A plain picture held from now on as its square at no turn, the image left where it lay: an edit
// that turns the photo starts from here, so the photo does not jump by the square's margin.
void Foto_Como_Cuadro();

// The painting step of the full redraw (runs a pending load first).
void Foto_Dibuja();
// Called when a drawing is unpacked: a drawing whose key "Foto" holds a path gets its photo
// marked shown and its load pending.
void Foto_Desempaqueta();


} // namespace qlm
