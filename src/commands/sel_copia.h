// The copy buffer and the selection file "Sel.tpp"; copy, paste and duplicating in place.
#pragma once

#include "core/estado.h"
#include "core/registros.h"

#include <QString>
#include <cstdint>

namespace qlm {

struct Copia_Estado {
    Dibujo Sel_Copia_Datos;                // the copy buffer: the selection pruned with its points and layers
    int16_t Sel_Copiada = 0;               // -1 once a copy was made in this run
    double Desplaza_X = 0, Desplaza_Y = 0; // Sel_Desplazamiento: pending move offset of the selection
};

inline Copia_Estado Copia;
inline const Reinicio_Registrado Copia_reinicio{[] { Copia = Copia_Estado{}; }};

// The clipboard marker of a copy: "Quiloma " and the product year.
QString Sel_Marca_Portapapeles();
// Path of the selection file.
QString Sel_Fichero();

// The buffer: the selected entities with the points and layers they use, renumbered.
Dibujo Sel_Copia_Construye();
// Builds the buffer; `informe` -1 also puts the copy report on the clipboard and writes the file.
void Sel_copia(int16_t no_usado, int16_t informe);
// The copy report: one line per kind with a count above 0 (points always).
QString Sel_Copia_Informe(const Dibujo& d);
// Writes the buffer to the selection file.
void Sel_en_Disco_Copia();
// True when the clipboard holds the marker and the selection file exists.
bool Sel_en_Disco_Hay();
// Reads the selection file into the buffer; a damaged file changes nothing and is reported.
bool Sel_en_Disco_Pega();
// Merges the buffer into the active drawing; `seleccionar` non-zero selects the pasted points
// and texts.
void mn_pegar_sel(int16_t seleccionar);
// Pastes the buffer into a new drawing of the buffer's kind.
void Sel_Pegar_dibujo_Nuevo(const QString& nombre);
// Duplicates the selected points, polylines and texts in place, shifted by the pending offset.
void Copiar_seleccion_ya();

// The context-menu commands.
void mn_copia_sel_Click();
void mn_copia_y_Pega_sel_Click();
void mn_pegar_sel_Click();
void mn_pegar_sel_nueco_Click();

} // namespace qlm
