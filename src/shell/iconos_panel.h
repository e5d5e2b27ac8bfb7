// The pictures of the entities panel's buttons, drawn by the program: points, polylines, texts,
// terrain, contours, photo, blocks and grid, each option in its own small drawing.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace qlm {

// The picture of a panel code; a null icon for the codes the panel writes as letters.
QIcon Icono_Panel(const QString& codigo);
// Draws the picture of one of the window's other tool icons on a 20-pixel square; false for a
// code it has no drawing of.
bool Icono_Herramienta_Pinta(const QString& codigo, QPainter& p);
// Draws the picture of one of the 3D view's commands on a 20-pixel square; false for a code that
// is not one of them.
bool Icono_3D_Pinta(const QString& codigo, QPainter& p);
// Draws the picture of a road, profile, volume or terrain-model command, or of a CAD link, on a
// 20-pixel square; false for a code it has no drawing of.
bool Icono_Obra_Pinta(const QString& codigo, QPainter& p);
// Draws the picture the entities panel or the window's tool icons give a command code, on a
// 20-pixel square; false for a code they have no picture of their own for.
bool Icono_Panel_Pinta(const QString& codigo, QPainter& p);
// Draws the picture of a photo bar's button on a 20-pixel square; false for a number it has no
// drawing of.
bool Icono_Foto_Pinta(const QString& numero, QPainter& p);
// Draws the picture of one of the typed polyline window's buttons on a 20-pixel square, by the
// button's key; false for a key it has no drawing of.
bool Icono_Polilinea_Pinta(const QString& clave, QPainter& p);
// An arrow from `a` to `b` with its head at `b`.
void Icono_Flecha(QPainter& p, QPointF a, QPointF b, const QColor& c);
// A few bold letters centred in `r`, `px` pixels high.
void Icono_Rotulo(QPainter& p, const QRectF& r, const QString& texto, const QColor& c, int px);
// A 20-pixel picture of a few letters (the fields of the point labels, a language's tag).
QImage Icono_Letras(const QString& letras);
// The sight of the entity capture (the properties panel's capture button).
QIcon Icono_Captura();

} // namespace qlm
