// The side panel's three stacked frames (drawings tree, layers, entities), their splitters, the
// one-frame modes and folding, in twips in the panel's coordinates. The window places the frames
// from this model; the splitter sizes are kept in the settings ("Arbol"/"Alto", "Alto 2").
#pragma once

#include "shell/disposicion.h"

namespace qlm {

struct Panel_Lateral {
    Rect_T FraArbol{0, 600, 4350, 1500};
    Rect_T FraCapas{0, 2260, 4350, 2440};
    Rect_T FraEnti{0, 4860, 4350, 4790};
    double TreeView1_Top = 400, ListView1_Top = 300;
    double TreeView1_Height = 0, ListView1_Height = 0;
    double imgSeparaV_Top = 2100, imgSepara2_Top = 4700;
    double labArbol_Height = 300;
    bool FraArbol_Visible = true, FraCapas_Visible = true, FraEnti_Visible = true;
    bool Separadores_Visibles = true;      // the tree and layers splitters
    bool SeparadorV_Visible = true;        // the tree splitter alone (folding hides it)
    bool Separador2_Visible = true;        // the layers splitter alone
    double Arbol_Alto_Guardado = 0;        // the tree frame's height kept while it is folded
    double Ancho = 4350;                   // width of the inner frames

    // Tree frame height Y; the frames below are stacked after it. Writes "Alto" when Y > 400.
    void SizeControlsV(double Y);
    // The layers frame ends at Y (at least 1500 below its top; the raised value comes back in Y).
    void SizeControls2(double& Y);
    // All three frames, heights from the settings ("Alto" ≤ 2500, "Alto 2" ≤ 6500).
    void Paneles_Altura();
    // The three frames filling a panel `alto_panel` high: the entity frame keeps its height at the
    // panel's foot and the tree and layers frames share the rest in the proportion they have, so
    // the tree grows (and shrinks) with the panel. Nothing while a frame is folded or hidden.
    void Paneles_Reparte(double alto_panel);
    // One frame alone at top 600, the others and the splitters hidden; `alto_dibujo` is the
    // drawing picture's height.
    void Panel_Solo_Capas(double alto_dibujo);
    void Panel_Solo_Arbol(double alto_dibujo);
    void Panel_Solo_Entidades();
    // Fold (1) or unfold (any other value) the tree frame.
    void Arbol_Pliega(int modo);
    // 0 fold layers, 1 unfold layers, 2 fold entities, 3 unfold entities; `con_puntos`: the points
    // are shown and the drawing has some; `modo_panel` 7 keeps the entity frame where it is.
    void Paneles_Ajusta(int modo, bool con_puntos, int modo_panel);
    // Fold toggle of the tree (0), layers (1) or entity frame (2).
    void Arbol_Ajusta(int modo, bool con_puntos, int modo_panel);
    // The inner width of the frames.
    void Paneles_Ancho(double W) { Ancho = W; FraArbol.Width = FraCapas.Width = FraEnti.Width = W; }
};

// Where the side splitter may go for a window of outer width `ancho`: the panel is kept between
// 4500 and 9000 twips wide. Returns the clamped splitter position.
double Separador_Lateral_Limita(double X, double ancho);

// A splitter drag candidate: the tree and layers splitters do not move below 500 (nullopt-like:
// returns `actual`) and stop at `limite` - 500; the side splitter stops at 500 and at `limite` - 500.
double Separador_Candidato(double candidato, double actual, double limite, bool lateral);

// The drop of the tree splitter: keeps room below it for the layers frame and a reserve for the
// entity frame (5300 when that frame is taller than 430, else 430).
double Separador_Arbol_Suelta(double top, const Panel_Lateral& p, double alto_dibujo);
// The drop of the layers splitter: keeps room for the entity frame.
double Separador_Capas_Suelta(double top, const Panel_Lateral& p, double alto_dibujo);

} // namespace qlm
