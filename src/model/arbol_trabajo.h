// The work tree of drawings: rebuilt whole from the drawings table, grouped by kind, with the
// active drawing selected, its labels, and the tick rules of its check boxes.
//
// The tree lives here as a model (nodes, ticks, colours, labels); the window's tree widget only
// shows it and reports clicks, keys and ticks back. So every rule is testable without a window.
#pragma once

#include "core/estado.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace qlm {

// One node: a group (Padre empty) or a drawing ("X<n>" under its group).
struct Arbol_Nodo {
    QString Clave;
    QString Padre;                         // key of the group; empty for a group node
    QString Texto;
    int Imagen = 0;                        // 1-based index into the tree's picture list
    int Imagen_Sel = 0;                    // picture when selected; 0 = the same
    bool Marcado = false;                  // its check box is ticked
    int32_t Color = 0;                     // text colour (&HBBGGRR): red while a group is all ticked
};

// Images of the tree's picture list, by role.
namespace arbol_img {
inline constexpr int Grupo_Sel = 20, Grupo = 21, Documento = 29, Planta = 30, Longitudinal = 31,
                     Seccion = 32, Perfil = 33, Bloque = 34, Plano = 35, Seccion_Elegida = 36,
                     Longitudinal_Rasante = 37;
} // namespace arbol_img

struct Arbol_Modelo {
    std::vector<Arbol_Nodo> Nodos;         // groups and drawings in the order they were added
    QString Expandir;                      // group to expand; empty: nothing expanded or selected
    QString Seleccion;                     // node selected ("X<active>" when Expandir is set)
    QString labArbol, labClase, labD;      // the three labels above the tree

    Arbol_Nodo* Busca(const QString& clave);
    const Arbol_Nodo* Busca(const QString& clave) const;
    // The drawing nodes of a group, in order.
    std::vector<Arbol_Nodo*> Hijos(const QString& grupo);
};

// One entry of the tree's context menu; a separator has the caption "-"; the entries of a
// submenu name it in Padre.
struct Arbol_Menu_Entrada {
    QString Nombre;
    QString Texto;
    QString Padre;
    bool Visible = true;
};

struct Arbol_Estado_Datos {
    Arbol_Modelo Modelo;
    int16_t Casillas = 0;                  // chkArbol ("Eliminar"): -1 while the check boxes show
    QString Arbol_Clave;                   // key of the node last clicked
    int16_t Arbol_Indice = 0;              // drawing of that key (0 for a group)
    bool Oculto = false;                   // a rebuild failed: the tree stays hidden until the next
    std::vector<Arbol_Menu_Entrada> Menu;  // the context menu as last composed
};
inline Arbol_Estado_Datos Arbol_Estado;
inline const Reinicio_Registrado Arbol_Estado_reinicio{[] { Arbol_Estado = Arbol_Estado_Datos{}; }};

// The drawings the tree walks: the first NDibujos, within the bounds of the table.
inline int32_t Arbol_Hasta(const Documento& doc) { return std::min(doc.NDibujos, doc.Dibujos.Limite_Superior()); }

// -1 when drawing i holds the chosen typical section (a polyline of kind -500); the active drawing
// is read from the working arrays. 0 when not, or when it cannot tell.
int16_t Dibujo_Tiene_Rasante(int16_t i);
// The same for the grade line of a longitudinal drawing (kind -400).
int16_t Dibujo_Tiene_Perfil_Rasante(int16_t i);

// Kernel: repairs the table as the rebuild does (empty names, old kind codes, profile axis 0) and
// builds the tree of `doc` with `activo` selected. `rasante(i, codigo)` says whether drawing i
// holds a polyline of that kind.
Arbol_Modelo Arbol_Construye(Documento& doc, int32_t activo, int16_t (*rasante)(int16_t, int32_t));

// The kind an old four-letter code stands for ("PLAN", "LONG", "SECC", "PERF", "PLNO", "OTRO", and
// "BLQU" when `con_bloques`); any other text is returned as it is.
QString Tipo_Antiguo_Nuevo(const QString& tipo, bool con_bloques);

// The text of labD, the same whichever way the active drawing was reached: the place of drawing
// `activo` and the number of drawings, the hidden "DATOS1" drawings not counted ("2 / 4").
QString Arbol_Posicion_Texto(const Documento& doc, int32_t activo);

// The text of labClase: the name, blanks up to 40 characters (at least one) and the index in
// parentheses.
QString Arbol_Clase_Texto(const QString& nombre, int32_t indice);

// Rebuilds the tree and its labels from the drawings table, repairing the table on the way.
void Arbol_de_Trabajo();

// The drawings in the order of the tree's drawing nodes (group nodes hold none).
std::vector<int32_t> Arbol_Dibujos_En_Orden();

// The tick rules: the node's check box has just been set to `marcado`.
void TreeView1_NodeCheck(const QString& clave, bool marcado);

// Shows (true) or hides the tree's check boxes; hiding clears every tick.
void Arbol_Casillas_Pon(bool activas);

// The ticked drawing nodes' drawings, in tree order.
std::vector<int32_t> Arbol_Marcados();

// The drawing index a node key names ("X7" → 7), 0 for a group key.
int16_t Arbol_Indice_De(const QString& clave);

} // namespace qlm
