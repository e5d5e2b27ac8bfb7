// The linear-work panel over the drawing area: for the drawing shown, what the linear work will
// use. In a plan the volume summary of the work; in a typical section its slopes, superelevation,
// widening and topsoil, or a prompt to pick its grade; in a longitudinal drawing that the grade
// line is chosen, or a prompt to pick it.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

struct Panel_Obra_Vista {
    bool Visible = false;
    QString Titulo;                        // the frame's caption
    QString Texto;                         // lines separated by CR LF
    bool Aviso = false;                    // the blue prompt (else red)
    bool Boton1 = false, Boton2 = false;
    int Ancho = 0, Alto = 0;               // twips
    QString Modo;                          // "ST" / "LG" while prompting
    QString Consejo;                       // the tip over the text
    bool Resumen_Pendiente = false;        // a plan's summary is wanted but not kept yet
};

// The panel's back colours (red lowest): red, and the blue of a prompt.
inline constexpr int32_t Panel_Obra_Rojo = 0x0000FF;
inline constexpr int32_t Panel_Obra_Azul = 0xFF0000;

// The panel for the active drawing, from the work as it stands (nothing is computed or changed:
// a plan whose summary is not kept yet shows the "Volumenes" tab).
Panel_Obra_Vista Panel_Obra_Calcula();

// The volume summary the work keeps for the panel (the text of DATOS1 slot 121) forgotten, once the
// boxing it came from is gone: the sections cut again, a run that boxed none, the linear work
// deleted. The panel makes it again from the sections as they are ("Sin cubicar" for sections none
// of which is boxed); the boxes of the slot are kept.
void Resumen_Obra_Olvida();

// Lays the panel out on the window and keeps its prompt mode (the redraws call it). A plan's
// volume summary that the work does not keep yet is computed once the paint has ended, never
// inside it, and the panel shown again with it.
void FRA_Pdef();

} // namespace qlm
