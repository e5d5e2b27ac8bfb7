// Filling the work's panels again: once the work's procedures, the redraw or the zoom change the
// drawings or the layers, they ask for the work tree, the layer table and its list again, for the
// tree's order of the drawings, for a first layer, for the status bar's vertex total and for the
// side column's captions, all kept by the panels above them. Servicios_Conecta
// (app/servicios.cpp) connects every entry; the seams' test names any left unset.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>
#include "core/servicio.h"

namespace qlm {

struct Servicios_Arbol {
    Entrada<void()> Arbol_de_Trabajo{"Servicios_Arbol", "Arbol_de_Trabajo"};                       // fills the work tree again
    Entrada<std::vector<int32_t>()> Arbol_Dibujos_En_Orden{"Servicios_Arbol", "Arbol_Dibujos_En_Orden"};  // drawings in the tree's order
    Entrada<void()> LISTA_DE_CAPAS{"Servicios_Arbol", "LISTA_DE_CAPAS"};                           // marks the layer list out of date
    Entrada<int16_t(int16_t)> CAPAS_ACTUALIZA{"Servicios_Arbol", "CAPAS_ACTUALIZA"};               // counts and shows the layers again
    Entrada<void()> Capa_Crear_Dialogo{"Servicios_Arbol", "Capa_Crear_Dialogo"};                   // asks for a first layer
    Entrada<void(const QString& nombre, int16_t activa, int32_t color, int32_t tipo, int16_t actual,
                  int16_t grosor, int16_t buscar, int16_t reemplazar)> Capas_crea{"Servicios_Arbol", "Capas_crea"};
    Entrada<void()> Vertices_Total_Muestra{"Servicios_Arbol", "Vertices_Total_Muestra"};           // the status bar's vertex total
    Entrada<QString(const char*)> Lateral_Titulo{"Servicios_Arbol", "Lateral_Titulo"};             // the side column's caption of a text code
};

Servicios_Arbol& Arbol_Servicios();

} // namespace qlm
