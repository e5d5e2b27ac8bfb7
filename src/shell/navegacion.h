// Drawing navigation through the work tree and the small text rules of the main window's keys.
#pragma once

#include <QString>
#include <QStringList>

namespace qlm {

// The drawing number of a tree node key ("X12" → 12; the older form "12X" reads the same); 0 for
// group nodes.
int Nodo_Dibujo(const QString& clave);

// The tree position (1-based) the navigation button `indice` (0 "<", 1 ">", 2 ">>", 3 "<<") moves
// to from position `p`, stepping over group nodes. 0 when the tree has no drawing node.
int Navega_Posicion(const QStringList& claves, int p, int indice);

// The coordinate box after Space on the drawing area: an empty box gets "@", a box holding only
// "@" is emptied, anything else stays (trimmed).
QString Espacio_Texto(const QString& caja);

// The vertical exaggeration chosen in the "EV: xN" list, rounded to a whole number; 0 when the
// text holds none.
int EV_De_Texto(const QString& texto);

// The texts of the vertical exaggeration list.
QStringList EV_Lista();

} // namespace qlm
