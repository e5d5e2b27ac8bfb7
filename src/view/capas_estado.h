// State of the layer list beside the layer table: whether the list on screen is out of date, the
// per-layer counts of the last refresh, the rows and the main-layer indicator the panel shows,
// and the click state of the list. The window shows these; logic never reads the widgets.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qlm {

// Entities of one layer.
struct Capa_Cuenta {
    int32_t Puntos = 0, Polilineas = 0, Textos = 0;
};

// Icons of the list rows.
namespace capa_icono {
inline constexpr int Apagada = 30;             // another layer, off
inline constexpr int Encendida = 31;           // another layer, on
inline constexpr int Principal_Apagada = 33;   // the main layer, off
inline constexpr int Principal_Encendida = 34; // the main layer, on
inline constexpr int Relleno_Encendida = 35;   // another layer, on (as the refill sets it)
inline constexpr int Relleno_Principal = 36;   // the main layer, on (as the refill sets it)
} // namespace capa_icono

// One row of the layer list; row i (1-based) is layer i.
struct Capa_Fila {
    QString Nombre;
    int Icono = capa_icono::Apagada;
    int32_t Color = 0;                     // the colour swatch
    int32_t Puntos = 0, Polilineas = 0, Textos = 0; // shown only when above 0
    QString Consejo;                       // tool tip
    bool Marcada = false;                  // check mark: the layer is on
};

struct Capas_Estado_Datos {
    int16_t Capas_Cambiadas = 0;           // -1: the list on screen is out of date
    Arreglo<Capa_Cuenta> Capas_Cuentas;    // 0..NCapas, rebuilt by every refresh
    int16_t Capa_Principal_Anterior = 0;   // main layer for which all row icons were last set
    int16_t Capas_Ignora_Clic = 0;         // -1: the next left/middle release over the list only clears it

    std::vector<Capa_Fila> Filas;          // rows 1..n at positions 0..n-1
    int32_t Fila_Seleccionada = 0;         // selected row (layer index), 0 none
    // The main-layer indicator: name, the colour of that name, the layer colour and the line
    // sample's height in twips.
    QString Principal_Nombre;
    int32_t Principal_Color_Texto = 0;
    int32_t Principal_Color = 0;
    double Linea_Alto = 30;
    int32_t Vertices_Total = 0;            // vertices of all polylines at the last full redraw
    // Layers, points, polylines, texts and the current layer as the last refresh counted them,
    // and whether that refresh filled the list without failing.
    std::array<int32_t, 5> Recuento_Lista{-1, -1, -1, -1, -1};
    bool Lista_Completa = false;
};

inline Capas_Estado_Datos Capas_Estado;
inline const Reinicio_Registrado Capas_Estado_reinicio{[] { Capas_Estado = Capas_Estado_Datos{}; }};

} // namespace qlm
