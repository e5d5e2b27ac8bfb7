// The layer list's own behaviour: the main (current) layer chosen from the list, the state of
// each row, the list's clicks and keys, and the commands of its pop-up menu that work on the
// selected row or on the main layer. The rows are those of Capas_Estado; the window shows them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace qlm {

// Makes the selected row the main layer (switched on), shows it in the main-layer indicator and,
// when the main layer changed, sets the icon of every row. Does nothing while the list ignores
// its next click.
void Capa_Principal_Pon();

// Row `capa`: its icon and check mark from the layer's state, and the row selected. Nothing for
// a layer outside 1..NCapas.
void CAPAS_ACTUALIZA_Estado(int32_t capa);

// Renames layer i through an input box ("Renombrar capa"); an empty answer keeps the name.
void Capa_Renombra(int32_t i);
void Cap_renombrarla();                    // the selected row

// Command 2461: the main layer's colour from the colour chooser (none chosen: no change).
void Capa_color();
// Command 2462: every layer switched the other way.
void Capas_Invertir();
// Command 2424: deletes the main layer.
void Capa_Principal_Accion();
// Deletes layer i with its entities after an undo snapshot, refills the list and redraws.
void Capa_Elimina_Orden(int32_t i);
// Command 2425: keeps the selected row's layer and deletes all others.
void Capa_Seleccionada_Accion();
void Capa_Lista_Accion(int32_t i);

// Events of the list. Key codes are the classic ones (13 Enter). MouseUp returns true when the
// pop-up menu is to be shown (right button); its captions come from Capas_Menu_Rotulos.
void ListView1_KeyDown(int tecla, int mayusculas);
bool ListView1_MouseUp(int boton, int mayusculas);
void ListView1_DblClick();

// The four captions the pop-up menu takes for the selected row: make main, delete, rename and
// delete all others, with the layer name between "<" and ">".
QStringList Capas_Menu_Rotulos();

} // namespace qlm
