// The drawing surface of one painter call: the painter the picture keeps open on its image, with
// the pen taken from the picture's state (ForeColor, DrawWidth, DrawStyle, DrawMode) as GDI
// takes it from the selected pen; the pen is set again only when it changes.
//
// Beside the screen it offers the copies of the same primitives on the PDF page painter while a
// PDF is printed (Pintores.DC_Dibujo), and the conversion of world coordinates to pixels.
#pragma once

#include "platform/picture.h"

#include <QFont>
#include <QPainter>
#include <QPoint>
#include <vector>

namespace qlm::pinta {

// World to picture pixels with the view of the active drawing and the drawing offsets.
struct Conversor {
    double X0 = 0, Y0 = 0, Escala = 0, Alto = 0, K = 1;
    double Dx = 0, Dy = 0;                 // Desplaza_X, Desplaza_Y at the time of the call

    // Reads the view and the offsets now.
    static Conversor Actual();
    bool Valido() const { return Escala != 0; }
    // Unclamped picture coordinates (floor of the scaled offset).
    double Xr(double x) const;
    double Yr(double y) const;
    // Clamped to +-32000 as whole pixels, offsets added.
    int X(double x) const;
    int Y(double y) const;
    QPoint P(double x, double y) const { return {X(x), Y(y)}; }
    QPoint P(QPointF p) const { return {X(p.x()), Y(p.y())}; }
    // Without the offsets.
    int X_Sin(double x) const;
    int Y_Sin(double y) const;
};

// A GDI-like font: the cell (ascent + descent) is `alto` pixels, the face as named (empty faces
// fall back as the callers say). Fonts are cached per face and size.
QFont Fuente(const QString& cara, int alto);
// Width in pixels of a text in that font.
double Ancho_Texto(const QFont& f, const QString& texto);

class Lienzo {
public:
    explicit Lienzo(Picture& pic);
    ~Lienzo();
    Lienzo(const Lienzo&) = delete;
    Lienzo& operator=(const Lienzo&) = delete;

    Picture& Pic;
    bool Activo() const { return activo_; }
    // The picture's painter, taken again when something closed it since (the window showing or
    // resizing the picture while the pass yields): a reference to it never outlives a yield.
    QPainter& P() { return *toma_(); }
    // The font of the pass's text, kept across a new take of the painter.
    void Fuente_Pon(const QFont& f);
    // Gives the painter back before a yield, so that nothing is left saved on it if it closes;
    // the next call takes it again.
    void Suelta();

    // Pen of the picture's state, or the given colour/width.
    void Pluma(int32_t color = -1, int ancho = -1, int estilo = -1);
    void Linea(double x1, double y1, double x2, double y2);
    void Polilinea(const QPoint* p, int n);
    // The halo in `color` under the line Polilinea would draw through these points now.
    void Halo(const QPoint* p, int n, int32_t color);
    void Elipse(int x1, int y1, int x2, int y2);  // hollow, GDI bounding box
    void Circulo(double x, double y, double r);   // hollow, picture Circle
    void Punto(int x, int y);
    void Caja_Rellena(double x1, double y1, double x2, double y2, int32_t color);
    // Polygon region filled with a brush (winding or alternate), no outline.
    void Region(const QPoint* p, int n, const QBrush& b, bool winding = true);
    // Text with its cell's top-left corner at (x, y), turned by the GDI escapement.
    void Texto(double x, double y, const QString& t, const QFont& f, int escapement, int32_t color = -1);

private:
    QPainter* toma_() {
        if (activo_ && (!p_ || serie_ != Pic.Pintor_Serie())) abre_();
        return p_;
    }
    void abre_();

    bool activo_ = false;   // the picture has pixels to draw on
    QPainter* p_ = nullptr; // the painter as taken, with one state saved on it
    uint64_t serie_ = 0;    // the picture's painter serial when it was taken
    QFont fuente_;
    bool con_fuente_ = false;
};

// GDI hatch brush 0..5 in a colour.
QBrush Trama(int estilo, int32_t color);

// Lines and symbols drawn over the model's colour bands get a halo, so that a yellow line shows
// on the yellow band as on the blue one: the same stroke a pixel wider on each side, beneath it,
// in black or white, whichever stands apart from the line's own colour. True while the bands are
// shown under the entities.
bool Halo_Sobre_Bandas();
int32_t Color_Halo(int32_t color);
// Extra pen width of a halo.
constexpr int Halo_Ancho = 2;

// Copies on the PDF page (they do nothing unless Pintores.Pdf_Activo is -1 and a page painter
// is set). White is drawn black on paper, as the printing helpers do.
bool Pdf();
void Pdf_Polilinea(const QPoint* p, int n, int32_t color, int ancho, int estilo = 0);
// A line of the picture's pen (its width and style) on the picture and, while a page is drawn,
// its copy on the page: for painters that draw on the picture alone.
void Linea_Y_Pdf(Picture& pic, double x1, double y1, double x2, double y2, int32_t color);
// The same for a hollow circle of the picture's pen, its radius in picture pixels (on the page as
// many times larger as the page is wider).
void Circulo_Y_Pdf(Picture& pic, double x, double y, double r, int32_t color);
// The width of a halo on each side of what it lies under on the page, in page pixels: the
// screen's pixel as the page enlarges the picture, and never under a quarter of a millimetre of
// paper, so that it shows on the page as it does on screen.
int Pdf_Halo_Margen();
// A halo on the page: its own colour (white too), a margin wider each side than the line it lies
// under.
void Pdf_Halo(const QPoint* p, int n, int32_t color_linea, int ancho_linea);
void Pdf_Segmento(int x1, int y1, int x2, int y2, int32_t color, int ancho);
void Pdf_Rectangulo(int x1, int y1, int x2, int y2, int32_t color, int ancho);
void Pdf_Elipse(int x1, int y1, int x2, int y2, int32_t color, int ancho);
// What Pdf_Elipse(x - r, y - r, x + r, y + r, color, 2 * r) leaves on the page, a solid disc, as
// one round dot: a few numbers on the page where the ring takes four curves.
void Pdf_Disco(int x, int y, int r, int32_t color);
// A solid disc `diametro` page pixels across centred on (x, y), over its halo when `halo`.
void Pdf_Punto(double x, double y, double diametro, int32_t color, bool halo);
void Pdf_Region(const QPoint* p, int n, const QBrush& b);
void Pdf_Texto(double x, double y, const QString& t, const QFont& f, int escapement, int32_t color);
// A key plan shows sheets far smaller than their paper: a text whose letters would come out
// there under this height of paper is left off it, the sheets that follow show it whole.
inline constexpr double Plano_Clave_Letra_Minima_mm = 1.5;
bool Pdf_Texto_Omitido(const QFont& f);
// PDF page width over the main picture's width (0 when either is unknown).
double Pdf_Razon(const Picture& pic);

// The DXF lists (nothing unless Pintores.Lista_Lineas_Activa is -1).
void Linea_Lista_Anade(double x1, double y1, double x2, double y2, int32_t capa);
void Triangulo_Lista_Anade(double x1, double y1, double x2, double y2, double x3, double y3, int32_t capa);

} // namespace qlm::pinta
