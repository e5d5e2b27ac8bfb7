/*
 * Computes the main window's geometry as plain arithmetic on rectangles, without touching a
 * widget. Form_Resize_Calcula places the bars and the drawing frame, calls
 * Ajusta_Formulario_Calcula to fit the widths against the side panel, and then places what depends
 * on that result. Both write into the same Disposicion, and later lines read fields set by earlier
 * ones, so the order of the assignments is part of the result. The two window functions give the
 * outer size and the first placement.
 */
#include "shell/disposicion.h"

namespace qlm {

// On a screen 12000 high, a height of 11900 exceeds 11800 and becomes 11500. The screen limit
// comes after the minimum, so on a very low screen it wins over the 3000.
Ventana_Marco Ventana_Limites(Ventana_Marco v, bool maximizada, double alto_pantalla) {
    if (v.Width < 5000) v.Width = 5000;
    if (v.Height < 3000) v.Height = 3000;
    if (!maximizada) {
        if (v.Top < -100) v.Top = 100;
        if (v.Height > alto_pantalla - 200) v.Height = alto_pantalla - 500;
    }
    return v;
}

// Multiplying before dividing keeps the integer result exact to the pixel: 1920 × 1040 gives 1728
// × 936. Each dimension is raised to the minimum separately.
QRect Ventana_Primera(const QRect& disponible, const QSize& minimo) {
    const QSize tam = QSize(disponible.width() * 9 / 10, disponible.height() * 9 / 10).expandedTo(minimo);
    QRect r(QPoint(0, 0), tam);
    r.moveCenter(disponible.center());
    return r;
}

// With S = 20000, the default widths and the panel visible, the panel starts at 15500, the scroll
// bar at 15245 and the drawing is 14465 wide. Added to the 780 of the vertical bar, that ends
// exactly at the scroll bar.
void Ajusta_Formulario_Calcula(Disposicion& d, double S, bool lateral_visible) {
    d.fraLateral.Left = S - d.fraLateral.Width;
    if (lateral_visible) {
        d.VScroll1.Left = d.fraLateral.Left - d.VScroll1.Width;
        d.fradraw.Width = S - d.fraLateral.Width - d.CooBarV1.Width - d.VscrZoom.Width;
    } else {
        d.VScroll1.Left = S - d.VScroll1.Width;
        d.fradraw.Width = S - d.VscrZoom.Width - d.CooBarV1.Width;
    }
    // The zoom bar shares the wheel bar's strip, so it moves with it.
    d.VscrZoom.Left = d.VScroll1.Left;
    // The drawing is placed relative to its frame, so its origin is 0, 0.
    d.draw = {0, 0, d.fradraw.Width, d.fradraw.Height};
    d.HScroll1.Width = d.fradraw.Width;
    d.imgSepara.Left = d.fraLateral.Left - 50;
    // The shift comes after the scroll bar has been placed from the unshifted position; the
    // splitter then takes the 50 twips it opens.
    d.fraLateral.Left += 50;
    d.imgSepara.Left = d.fraLateral.Left - 50;
    d.imgSepara.Height = d.fradraw.Height;
    d.imgSepara.Top = d.fraLateral.Top;
}

void Form_Resize_Calcula(Disposicion& d, double S, double H, const QString& tipo_dibujo, bool lateral_visible,
                         QString* paso) {
    auto etiqueta = [&](const char* e) {
        if (paso) *paso = QString::fromLatin1(e);
    };
    etiqueta("2");
    d.fradraw.Left = d.CooBarV1.Width;
    d.CooBarV1.Top = d.CooBarH1.Top + d.CooBarH1.Height;
    d.fraLateral.Left = S - d.fraLateral.Width;
    etiqueta("3");
    d.Ico70.Left = S - d.Ico70.Width - 800;
    d.VscrZoom.Top = d.fraLateral.Top;
    etiqueta("4");
    d.FraBot.Left = S - d.FraBot.Width + 50;
    d.VScroll1.Left = d.fraLateral_Visible ? d.fraLateral.Left - d.VScroll1.Width : S - d.VScroll1.Width;
    etiqueta("5");
    d.fradraw.Top = d.CooBarH1.Top + d.CooBarH1.Height;
    // With the default heights and H = 12000 the frame starts at 1790 and gets 12000 - 1790 - 390
    // - 255 - 30 = 9535.
    d.fradraw.Height = H - d.fradraw.Top - d.stbPanel.Height - d.HScroll1.Height - 30;
    d.HScroll1.Left = d.fradraw.Left;
    d.HScroll1.Top = d.fradraw.Top + d.fradraw.Height;
    etiqueta("6");
    d.VscrZoom.Left = d.VScroll1.Left;
    d.VscrZoom.Height = d.fradraw.Height - d.HScroll1.Height + 280;
    d.labInforma.Top = d.draw.Height - d.labInforma.Height;
    d.labInforma.Left = 0;
    d.fraLateral.Top = d.fradraw.Top;
    d.VScroll1.Top = d.fradraw.Top;
    d.VScroll1.Height = d.VscrZoom.Height;
    d.stbPanel.Top = H - d.stbPanel.Height - 50;
    etiqueta("6 ");
    d.coolStatus = {0, d.stbPanel.Top, S, d.stbPanel.Height};
    etiqueta("7");
    // The frame's height must be set by now, because the re-fit copies it to the drawing and the
    // splitter. It also gives the scroll bars their final left side, from lateral_visible.
    Ajusta_Formulario_Calcula(d, S, lateral_visible);
    // The side panel runs from the drawing frame's top to the status bar.
    d.fraLateral.Height = d.coolStatus.Top - d.fraLateral.Top;
    if (tipo_dibujo != u"OT" && tipo_dibujo != u"OTROS") {
        d.Vista_Previa_Teclas = true;
        d.Text1_Visible = false;
    } else {
        // The text box covers the drawing frame, so this has to follow the re-fit that sets the
        // frame's width. The key preview goes off with it, leaving the keys to the text.
        d.Text1 = d.fradraw;
        d.fraaPDF.Top = d.Text1.Top + 30;
        d.fraaPDF.Left = d.Text1.Left + d.Text1.Width - d.fraaPDF.Width - 300;
        d.Text1_Visible = true;
        d.Vista_Previa_Teclas = false;
    }
    // This adds to the shift made in the re-fit: with S = 20000 and a panel 4500 wide, the panel
    // ends up at 15600 and the splitter at 15550.
    d.fraLateral.Left += 50;
    etiqueta("8");
    d.imgSepara.Left = d.fraLateral.Left - 50;
    d.imgSepara.Height = d.fradraw.Height;
    d.imgSepara.Top = d.fraLateral.Top;
    d.CooBarH1.Width = S - d.CooBarH1.Left;
    d.Menu011.Width = S;
    d.CooBarV1.Height = d.draw.Height;
    etiqueta("9");
    d.picSts.Left = d.CooBarV1.Width;
    d.picSts.Top = d.coolStatus.Top - d.picSts.Height;
    d.picSts.Width = d.fraLateral.Left - d.CooBarV1.Width - 100;
    etiqueta("10");
}

} // namespace qlm
