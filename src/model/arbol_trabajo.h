// The work tree of drawings.
#pragma once

#include <cstdint>
#include <vector>

namespace qlm {

// The groups of the work tree in their order: the drawing kind and the group's caption. The
// hidden DATOS1 drawing belongs to none.
struct Arbol_Grupo {
    const char* Tipo;
    const char* Titulo;   // UTF-8
};
extern const Arbol_Grupo Arbol_Grupos[7];

// The drawings of the work in the order of the tree's drawing nodes: by group, then by index.
std::vector<int32_t> Arbol_Orden();

// Repairs the drawings table, then rebuilds the work tree from it and selects the active
// drawing. Runs after every change of the drawings table.
void Arbol_de_Trabajo();

} // namespace qlm
