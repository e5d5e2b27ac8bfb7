// The quick-properties hover panel (`FraInf`): what lies under the cursor (polyline, point,
// text, contour line or terrain triangle) described in a few rows beside it, shown once the
// cursor rests; and the command tag that keeps the running command's caption by the cursor.
// This is model state: the window paints it over the drawing.
//
// Rows are placed as the panel's own layout measures them: twips inside the panel, 240 apart
// from 300, each label as wide as its caption in the panel's fixed-pitch font; the panel's size
// in pixels of the drawing (twips / 14.7).
#pragma once

#include "core/estado.h"

#include <QString>
#include <array>
#include <cstdint>

namespace qlm {

struct Info_Etiqueta {
    QString Caption;
    double Left = 150, Top = 0;            // twips inside the panel
    bool Visible = false;
    // Width of the caption in the panel's font, twips.
    double Width() const;
};

struct Info_Datos {
    std::array<Info_Etiqueta, 9> LabI;     // 0 title, 1..4 rows, 5 layer name, 6 "Capa", 7 hint, 8 heights
    bool ahaCap_Visible = false;           // the layer row's swatch
    double ahaCap_Top = 0;
    int32_t ahaCap_Color = 0;
    bool LinInf_Visible = false;           // the line over a hint row
    double LinInf_Y = 0;
    bool Visible = false;                  // FraInf shown
    bool Oculta_Por_Vista = false;         // put away because the view moved under it
    double Left = 0, Top = 0, Width = 0, Height = 0; // pixels of the drawing
    int16_t Info_Activa = 0;               // -1: the last refresh found an entity
    bool Reloj = false;                    // timerInf running (400 ms to show the panel)
    int32_t Pol_Candidata = 0;             // the polyline F7 hands over
    int32_t Curva_Resaltada = 0;           // contour drawn highlighted by the last refresh
    int32_t Tri_Hallado = -1;
    double Tramo_Longitud = 0, Tramo_Pendiente = 0; // the polyline segment under the cursor
    // The command tag: caption at (Tag_Left, Tag_Top), icon frame at (Icono_Left, Icono_Top).
    double Tag_Left = 0, Tag_Top = 0, Icono_Left = 0, Icono_Top = 0;
    bool Tag_Visible = false, Icono_Visible = false;
    // The point marker of the properties panel (`LinC`): a diagonal cross 40 pixels wide.
    bool LinC_Visible = false;
    double LinC_X = 0, LinC_Y = 0;
    // Where the last refresh looked: the world position and its pixel, the point found there and
    // that point's place.
    double Lugar_X = 0, Lugar_Y = 0, Lugar_Px = 0, Lugar_Py = 0, Lugar_Pto_X = 0, Lugar_Pto_Y = 0;
    int32_t Lugar_Pto = 0;
};

inline Info_Datos Info;
inline const Reinicio_Registrado Info_reinicio{[] { Info = Info_Datos{}; }};

// Row and title character widths of the panel's fonts, twips.
inline constexpr double Info_Ancho_Caracter = 105, Info_Ancho_Titulo = 120;

// The contents: each fills the rows and sets the panel's size (not its place or visibility).
void Informa_Poli(int32_t p);
void Informa_MDT(double cota, int32_t tri, double pendiente, int32_t tri_debajo);
void Curva_Informa(int32_t c);
void Texto_Informa(int32_t t);
void Punto_Informa(int32_t p, int32_t cuenta);

// The hover refresh at a world position with the point found under the cursor: picks what lies
// there, fills the panel, places it beside the cursor and restarts the show delay, or hides it.
void Propiedades_Rapidas(double x, double y, int32_t pto);
// A command or a click changed the work: the panel, when shown, describes anew what lies where
// it was filled, in the same place, or hides when nothing lies there now.
void Info_Al_Dia();
// The show delay ended: the panel shows when the last refresh found something.
void timerInf_Timer();
// Hides the panel and stops its delay.
void FraInf_Oculta();
// Keys F5 (next), F6 (previous) of the points or polylines under the cursor; F7 hands the
// polyline shown to the pending command. True when the key was one of them.
bool Info_Teclas(int tecla);

// The command tag beside the cursor (pixels of the drawing).
void Informa_Coloca(double x, double y);

} // namespace qlm
