// Layout of the main window, in twips (15 to a pixel), computed by the window's two relayout
// procedures: the full relayout on every resize and the re-fit of the drawing area against the
// side panel. The window places its widgets from these rectangles.
#pragma once

#include <QRect>
#include <QString>

namespace qlm {

inline constexpr double Twips_Por_Pixel = 15.0;

// A length in twips as whole pixels.
inline int Twips_Px(double twips) { return int(twips / Twips_Por_Pixel + (twips < 0 ? -0.5 : 0.5)); }

struct Rect_T {
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rect_T&) const = default;
};

struct Disposicion {
    Rect_T Menu011{0, 0, 0, 390};
    Rect_T CooBarH1{0, 390, 0, 1400};
    Rect_T CooBarV1{0, 0, 780, 0};
    Rect_T fradraw, draw, HScroll1{0, 0, 0, 255};
    Rect_T VScroll1{0, 0, 255, 0}, VscrZoom{0, 0, 255, 0};
    Rect_T fraLateral{0, 0, 4500, 0};
    Rect_T imgSepara{0, 0, 90, 0};
    Rect_T FraBot{0, 0, 5600, 390};
    Rect_T Ico70{0, 30, 360, 360};          // the side panel's switch, at the horizontal bar's right end
    Rect_T Frame4{0, 0, 780, 0};            // the corner above the vertical bar
    Rect_T picSts{0, 0, 0, 330};
    Rect_T stbPanel{0, 0, 0, 390}, coolStatus{0, 0, 0, 390};
    Rect_T labInforma{0, 0, 3000, 300};
    Rect_T Text1, fraaPDF{0, 0, 1500, 390};
    bool CooBarV1_Visible = true, CooBarH1_Visible = true;
    bool fraLateral_Visible = true;
    bool Text1_Visible = false;            // a document drawing shows its text over the drawing frame
    bool Vista_Previa_Teclas = true;       // the window sees keys before its controls
    bool Minimizada = false;               // flag: a resize found the window minimised
};

// The window's outer size after the bounds of a relayout: at least 5000 × 3000 twips; a normal
// window above the screen top by more than 100 goes to top 100, and one taller than the screen
// less 200 becomes the screen less 500 high.
struct Ventana_Marco {
    double Top = 0, Width = 0, Height = 0;
};
Ventana_Marco Ventana_Limites(Ventana_Marco v, bool maximizada, double alto_pantalla);

// The window of a first start (no placement saved yet), in pixels: nine tenths of the screen's
// free area, never below the window's minimum, centred on it.
QRect Ventana_Primera(const QRect& disponible, const QSize& minimo);

// The full relayout for an inner size S × H (steps "2" to "9"); `tipo_dibujo` is the kind of the
// active drawing ("OT"/"OTROS" show the text box). `lateral_visible` is the flag the re-fit reads.
// `paso` receives the label of the step under way.
void Form_Resize_Calcula(Disposicion& d, double S, double H, const QString& tipo_dibujo, bool lateral_visible,
                         QString* paso = nullptr);

// The re-fit of the drawing area, scroll bars and side splitter against the side panel.
void Ajusta_Formulario_Calcula(Disposicion& d, double S, bool lateral_visible);

} // namespace qlm
