// What the user does to whole drawings from the work tree: open a drawing by clicking it, delete
// or refit from the keyboard, and the tree's context menu (rename, change folder, duplicate,
// create, editor, import, export, delete ticked drawings).
#pragma once

#include "model/arbol_trabajo.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qlm {

// The tree's context menu for this many ticked drawings, check boxes shown or not, the selected
// node's text and the active drawing's kind.
std::vector<Arbol_Menu_Entrada> Arbol_Menu_Compone(int ticados, bool casillas, const QString& seleccionado,
                                                   const QString& tipo_activo);

// The tree's events. Buttons: 1 left, 2 right. Key codes as the window reports them.
void TreeView1_MouseDown(int Button, int Shift, double X, double Y);
void TreeView1_MouseUp(int Button, int Shift, double X, double Y);
void TreeView1_MouseMove(int Button, int Shift, double X, double Y);
void TreeView1_NodeClick(const QString& clave);
void TreeView1_KeyDown(int KeyCode, int Shift);
// The widget's current node changed (a click or an arrow key).
void Arbol_Seleccion_Pon(const QString& clave);

// The context menu entry `nombre` was chosen.
void Arbol_Menu_Elige(const QString& nombre);

// Leaves the 3D view (command "8861") before the tree acts.
void Arbol_Orden();

// The context menu's operations; `Clave` is the key of the node last clicked.
void Arb_Duplicar(const QString& Clave);
void Arb_CambiarNombre(const QString& Clave);
void Arb_Exportar(const QString& Clave);
// The rename / change-folder dialog on the active drawing; Cancelado -1 when nothing changed.
void Dibujo_Renombrar(int16_t& Cancelado);
// Why a drawing name cannot be used ("" when it can).
QString Dibujo_Nombre_Motivo(const QString& nombre);
// Deletes the ticked drawings and turns the check boxes off.
void Dibujos_Elimina_Seleccion();
// Removes record I of the table; the working arrays are not touched.
void Dibujo_Elimina(int32_t I);
// Deletes the profile drawings of the current axis (asking unless Sin_Preguntar is not 0; a "No"
// comes back as Sin_Preguntar -1) and keeps the active drawing active. Returns -1.
int16_t Perfiles_Elimina(int16_t& Sin_Preguntar, int16_t Sin_Redibujo);

} // namespace qlm
