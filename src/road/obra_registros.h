// The linear work's settings kept in the work: the records 100 to 121 of its hidden DATOS1
// drawing, written from the settings in memory as the linear-work window commits them. A work
// that holds them boxes with them whatever settings the program holds when it is opened.
#pragma once

namespace qlm {

// The label height of the cross sections of a work that keeps none (record 103 at 0).
inline constexpr double Altura_Perfiles_Defecto = 1;

// Writes the four slopes (100 to 103) and the cross-section label height `altura_perfiles`
// (103), the axis geometry (105, 106) and labels (108), the superelevation and topsoil marked as
// the work's own (120) and the two section switches with the active drawing (121), and runs the
// text list of DATOS1 to 211 at least. A work without axis settings of its own first takes the
// store's (Ajustes_Eje_A_Obra), so that the slots not written here (107, 108 X, 109) hold them too.
void Registros_Obra_Escribe(double altura_perfiles);

} // namespace qlm
