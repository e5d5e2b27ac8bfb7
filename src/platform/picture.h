// Picture: the persistent image the painters draw into, with the drawing state they set
// (fore colour, pen width and style, draw mode, fill) and the basic drawing calls. The main
// window blits it in paintEvent; tests draw into one without a display.
//
// Drawing goes through one painter kept open on the image between calls (opening a painter per
// segment would dominate a redraw of many entities); Imagen() closes it, so whoever reads the
// pixels sees everything drawn so far.
//
// What is drawn while DrawMode is the XOR pen (7) does not touch the image: it goes into an
// overlay list where drawing the same figure a second time removes it again. The window shows
// the overlays XORed over the image; tests read the list. Cls empties it.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPainterPath;

namespace qlm {

// Colours are stored as red + 256 × green + 65536 × blue.
QColor Color_De_RGB(int32_t rgb);
int32_t RGB_De_Color(const QColor& c);
inline constexpr int32_t RGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }

// One figure drawn with the XOR pen.
struct Superpuesto {
    enum Tipo { Linea, Caja, Circulo, Punto, Polilinea, Texto };
    Tipo tipo = Linea;
    std::vector<QPointF> puntos;           // Linea/Caja: 2 ends; Circulo/Punto/Texto: 1; Polilinea: n
    double radio = 0;                      // Circulo; Caja and Polilinea: not 0 when filled
    int32_t color = 0;
    int ancho = 1;
    int estilo = 0;                        // DrawStyle
    QString texto;                         // Texto
    QString fuente;                        // Texto: font family
    double altura = 0;                     // Texto: pixel size
    bool operator==(const Superpuesto&) const = default;
};

class Picture {
public:
    // Draw modes as the painters name them.
    static constexpr int Modo_Copia = 13;  // copy pen
    static constexpr int Modo_Xor = 7;     // XOR pen

    Picture();
    Picture(int ancho, int alto);
    ~Picture();
    Picture(const Picture& o);
    Picture& operator=(const Picture& o);

    // Resizes the backing image (content is kept where it fits, the rest gets the back colour).
    void Redimensiona(int ancho, int alto);
    int Ancho() const { return img_.width(); }   // ScaleWidth in pixels
    int Alto() const { return img_.height(); }   // ScaleHeight in pixels

    // Fills the whole picture with the back colour and drops the XOR overlays.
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
    // Colour of one pixel (-1 outside the picture).
    int32_t Point(int x, int y);

    // GDI-style helpers, all in pixels. `color` < 0 takes the fore colour; `ancho` 0 is one pixel.
    // Polyline through the points with a solid pen with round caps and joins.
    void Polilinea(const QPointF* p, int n, int32_t color, int ancho);
    // Polygon filled with a solid colour; `modo` 1 alternate (odd-even), 2 winding. No outline.
    // With the XOR pen it becomes a filled overlay.
    void Poligono_Relleno(const QPointF* p, int n, int32_t color, int modo);
    // Polygon filled with a hatch brush (styles 0 horizontal, 1 vertical, 2 and 3 diagonals,
    // 4 cross, 5 diagonal cross) on a transparent background.
    void Poligono_Trama(const QPointF* p, int n, int32_t color, int modo, int estilo);
    // Ellipse inside the box, solid pen; filled with the fill state of the picture.
    void Elipse(double x1, double y1, double x2, double y2, int32_t color, int ancho);
    // Counter-clockwise arc of the ellipse in the box from the ray towards (x3, y3) to the ray
    // towards (x4, y4); equal rays give the whole ellipse.
    void Arco(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
              int32_t color, int ancho);
    // One line of text with its cell's top-left at (x, y), turned `escape` tenths of a degree
    // anticlockwise about that corner, on a transparent background.
    void Texto(double x, double y, const QString& texto, const QFont& fuente, int32_t color, int escape = 0);
    // Width and height of the text's cell in the font.
    static QSizeF Texto_Extension(const QString& texto, const QFont& fuente);
    // Copies a w × h block of `origen` at (sx, sy) to (x, y).
    void BitBlt(int x, int y, int w, int h, const QImage& origen, int sx, int sy);
    // Stretches the block (sx, sy, sw, sh) of `origen` onto (x, y, w, h).
    void StretchBlt(double x, double y, double w, double h, const QImage& origen, double sx, double sy,
                    double sw, double sh);

    // The XOR overlays, oldest first.
    const std::vector<Superpuesto>& Superpuestos() const { return sup_; }
    // Draws `s` with the XOR pen: an identical overlay present is removed, otherwise it is added.
    void Superpuesto_Alterna(const Superpuesto& s);
    void Superpuestos_Borra() {
        if (!sup_.empty()) cambia_todo_();
        sup_.clear();
    }

    // While one lasts, whatever is drawn on the picture is drawn inside the block `zona` alone:
    // the kept painter is clipped to it, and whoever shows the picture is told of that block
    // (Al_Cambiar_Zona) instead of the whole. Code that knows where it draws takes one; what it
    // writes into the pixels itself must stay inside the block too.
    class Zona_Escritura {
    public:
        Zona_Escritura(Picture& pic, const QRect& zona);
        ~Zona_Escritura();
        Zona_Escritura(const Zona_Escritura&) = delete;
        Zona_Escritura& operator=(const Zona_Escritura&) = delete;

    private:
        Picture& pic_;
        QRect previa_;
    };

    // Called when the picture starts to change (a painter opens on it, it is cleared, an overlay
    // comes or goes, its image is handed out for writing), so that whoever shows it repaints.
    // It stays with this picture: copies and assignments neither take nor replace it.
    std::function<void()> Al_Cambiar;
    // Called in place of Al_Cambiar when only a block of the image was written (Imagen_Zona).
    std::function<void(const QRect&)> Al_Cambiar_Zona;

    // The image as drawn so far (closes the open painter). The writable one counts as a change.
    QImage& Imagen();
    const QImage& Imagen() const;
    // The image for writing the block `zona` alone: whoever shows it repaints that block.
    QImage& Imagen_Zona(const QRect& zona);
    // Changes each time the image may have been written (a painter opened on it, the writable image
    // handed out, cleared, resized, assigned); overlays coming and going do not count.
    uint64_t Escrituras() const { return escrituras_; }
    // The image with the overlays XORed over it, as the window shows it.
    QImage Imagen_Compuesta() const;

    // The painter kept open on the image, with the picture's pen, draw mode and fill set up in the
    // given colour (fore colour when < 0).
    QPainter& Pintor(int32_t color = -1);
    // Closes the open painter (before the image is read, resized or shown).
    void Termina() const;
    // Changes each time the kept painter opens or closes: whoever holds on to the painter across
    // other work compares it to know whether its reference still stands.
    uint64_t Pintor_Serie() const { return serie_; }
    // Sets up pen, draw mode, fill and font of any painter from the picture's state.
    void Prepara(QPainter& p, int32_t color = -1) const;

private:
    void xor_(Superpuesto s);
    void cambia_() const {
        if (zona_.isValid() && Al_Cambiar_Zona) Al_Cambiar_Zona(zona_);
        else if (Al_Cambiar) Al_Cambiar();
    }
    // Overlays are shown over the whole picture, whatever block is being written.
    void cambia_todo_() const {
        if (Al_Cambiar) Al_Cambiar();
    }
    void escribe_() const {
        ++escrituras_;
        cambia_();
    }

    void pon_estado_(QPainter& p, int32_t color);
    // The pen, brush and font last set on the kept painter, and what they were made from.
    struct Estado_Puesto {
        QPen pluma;
        QBrush brocha;
        QFont fuente, fuente_pintor;       // the picture's font, and the painter's once set from it
        int32_t color = 0, relleno = 0;
        int ancho = 0, estilo = 0;
        bool solido = false, pluma_hecha = false, brocha_hecha = false, fuente_hecha = false;
    };

    QImage img_;
    mutable std::unique_ptr<QPainter> pintor_;
    Estado_Puesto puesto_;
    mutable uint64_t serie_ = 0;
    mutable uint64_t escrituras_ = 0;
    std::vector<Superpuesto> sup_;
    QRect zona_;                           // the block written while a Zona_Escritura lasts
};

// Fills the painter's pen from a GDI-style solid pen: colour, width (0 = one pixel), round ends.
void Pluma_Pon(QPainter& p, int32_t color, int ancho);
// The painter's path for a polygon with the given fill mode (1 alternate, 2 winding).
Qt::FillRule Modo_Relleno(int modo);
// The brush of a GDI hatch style (0..5).
Qt::BrushStyle Estilo_Trama(int estilo);
// Draws the counter-clockwise arc of the ellipse in `caja` from the ray towards (x3, y3) to the
// ray towards (x4, y4) with the painter's pen (equal rays give the whole ellipse).
void Arco_Dibuja_En(QPainter& p, const QRectF& caja, double x3, double y3, double x4, double y4);
// The same arc as a path.
void Arco_Camino(QPainterPath& camino, const QRectF& caja, double x3, double y3, double x4, double y4);
// Draws one overlay figure with `p` (used to show them and by printing).
void Superpuesto_Dibuja(QPainter& p, const Superpuesto& s);

} // namespace qlm
