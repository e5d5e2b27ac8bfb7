// The point snap: the existing point under the cursor, the selection-first snap, and the switches
// of the drawing aids with the preparation of a picking command.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Half-width of the pick box in pixels.
inline constexpr double Caja_Captura_Px = 15.0 * 1.5 / 4.0;

// The point under (x, y) (world units): the first qualifying point in index order inside the
// strict pick box. Result 1..NPuntos, -1 none, 0 when the snap is switched off. `lista` receives
// the indices of the points in the box ("" when only the point found); `marca` -1 draws the
// confirmation cross on a newly marked point.
int32_t Pto_Cercano(double x, double y, QString& lista, int16_t marca);

// The snap over the selection: vertices of the selected polylines first, then the selected
// points. Result the point, -1 when nothing was found, 0 when it did not search.
int32_t Pto_Cercano_Pol(double x, double y, int16_t marca);

// Hides the snap marker and forgets the point it showed.
void Pto_Cercano_Oculta();

// Switches of the drawing aids.
void Cercano_Marca();
void Orto_Cambia();
void Orto_Apaga();
void Cercana_Cambia(int16_t bandera);
void Cercano_Apaga();
void Cercano_Pon();
void Cercano_Panel_Cambia();
void Cercana_Pon();
void Forzar_Pon();
// A click on the status-bar panel with this key ("Cercano", "Cercana", "orto", "Reja", "Forzar").
void Panel_Aviso_Pulsado(const QString& clave);

// The picking part of the end of every command: the search flags, the blocks-only pick, the text
// pick, the zoom window (also a half-given one, so the next zoom starts afresh), the selection
// mode, the point being moved and the last polyline found are reset; the marker forgets its point;
// the cross-hair comes back when the user keeps it on.
void Captura_Orden_Termina();

// Preparation of a picking command.
void Pol_Marca_Cercana();
void Pto_Marca_Cercana();
void Tex_Marca_Cercana();

} // namespace qlm
