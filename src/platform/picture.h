// Picture: the persistent image the painters draw into, with the drawing state they set
// (fore colour, pen width and style, draw mode, fill) and the basic drawing calls. The main
// window blits it in paintEvent; tests draw into one without a display.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

class QPainter;

namespace qlm {

// Colours are stored as red + 256 × green + 65536 × blue.
QColor Color_De_RGB(int32_t rgb);
int32_t RGB_De_Color(const QColor& c);
inline constexpr int32_t RGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }

class Picture {
public:
    // Draw modes as the painters name them.
    static constexpr int Modo_Copia = 13;  // copy pen
    static constexpr int Modo_Xor = 7;     // XOR pen

    Picture() = default;
    Picture(int ancho, int alto);

    // Resizes the backing image (content is kept where it fits, the rest gets the back colour).
    void Redimensiona(int ancho, int alto);
    int Ancho() const { return img_.width(); }   // ScaleWidth in pixels
    int Alto() const { return img_.height(); }   // ScaleHeight in pixels

    // Fills the whole picture with the back colour.
    void Cls();

    int32_t BackColor = 3159088;           // the drawing area's dark grey
    int32_t ForeColor = RGB(255, 255, 255);
    int DrawWidth = 1;
    int DrawStyle = 0;                     // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible
    int DrawMode = Modo_Copia;
    int FillStyle = 1;                     // 0 solid, 1 transparent
    int32_t FillColor = 0;
    double CurrentX = 0, CurrentY = 0;
    QFont Font;

    // Segment in the fore colour (or the given colour when >= 0).
    void Line(double x1, double y1, double x2, double y2, int32_t color = -1);
    // Box outline, or filled box when `relleno`.
    void Caja(double x1, double y1, double x2, double y2, int32_t color = -1, bool relleno = false);
    void PSet(double x, double y, int32_t color = -1);
    void Circle(double x, double y, double radio, int32_t color = -1);
    // Text with its cell's top-left at (CurrentX, CurrentY); CurrentY then moves one line down.
    void Print(const QString& texto);
    double TextWidth(const QString& texto) const;
    double TextHeight(const QString& texto) const;

    QImage& Imagen() { return img_; }
    const QImage& Imagen() const { return img_; }

    // Painter on the image with the picture's pen, draw mode and fill set up.
    void Prepara(QPainter& p, int32_t color = -1) const;

private:
    QImage img_;
};

} // namespace qlm
