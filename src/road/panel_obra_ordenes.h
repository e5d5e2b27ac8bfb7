// The clicks on the linear-work panel over the drawing area: its two icons fold or close the panel
// in plan drawings, fold the band of profile and section drawings (or start choosing the missing
// grade line or typical section) and cancel the chosen typical section or grade line; its caption
// on a typical-section drawing opens the slopes dialog.
#pragma once

namespace qlm {

// A touch on icon 1 ("Contraer") or 2 ("Cerrar") of the panel.
void IcoN1_Tocado(int Index);

// Asks, and cancels the typical section (section drawing) or the grade line (any other drawing)
// chosen in the active drawing.
void Seleccion_ST_Rasante();

// The caption of a typical-section drawing's panel opens the slopes dialog.
void labPDF_Click();

} // namespace qlm
