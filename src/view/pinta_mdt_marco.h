// What the terrain painters share: the picture positions of the model's points computed once per
// pass, the triangles near the picture found through a grid of triangle boxes (ascending, as a
// scan would visit them), batched drawing (one call per colour for lines, our own scanline fill
// into the picture's image for areas, a lone pixel for a triangle smaller than one), the copy on
// a printed page, and the time-sliced yield that lets a long pass be interrupted.
#pragma once

#include "platform/picture.h"

#include <QLine>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qlm::mdt {

// Picture positions of points 0..n (whole pixels, as Pantalla_X and Pantalla_Y give them, drawing
// offsets added); NaN for a point whose position is not finite.
struct Posiciones {
    std::vector<double> X, Y;
    void Calcula();
};

// The triangles to visit in a full pass: every index 0..NTri in ascending order, or, when the
// picture shows a part of the model, only those whose box comes within the margin of it. The grid
// behind it is kept while the triangle and point arrays hold the same values.
std::vector<int32_t> Triangulos_Visibles(const Picture& pic, bool todos);

// True when all three positions lie beyond one side of the picture by more than 50 pixels.
inline bool Fuera(const Picture& pic, double x1, double y1, double x2, double y2, double x3, double y3) {
    const double w = pic.Ancho() + 50.0, h = pic.Alto() + 50.0;
    return (x1 < -50 && x2 < -50 && x3 < -50) || (x1 > w && x2 > w && x3 > w) || (y1 < -50 && y2 < -50 && y3 < -50) ||
           (y1 > h && y2 > h && y3 > h);
}

// Lines gathered by colour and width and drawn in one call each.
class Lineas_Lote {
public:
    explicit Lineas_Lote(Picture& pic) : pic_(pic) {}
    ~Lineas_Lote() { Vacia(); }
    void Anade(double x1, double y1, double x2, double y2, int32_t color, int ancho);
    // A segment shorter than a pixel: the pixel itself.
    void Punto(double x, double y, int32_t color);
    void Vacia();

private:
    struct Lote {
        std::vector<QLineF> lineas;
        std::vector<QPointF> puntos;
    };
    Picture& pic_;
    std::unordered_map<int64_t, Lote> lotes_;
    size_t n_ = 0;
};

// Fills a convex polygon (picture positions) straight into the image: every pixel whose centre
// lies inside or on its outline; one smaller than a pixel colours the pixel of its first corner.
void Rellena_Convexo(QImage& img, const double* x, const double* y, int n, int32_t color);

// The time slice of a long pass: a yield at most every 100 ms (with the picture shown as it is),
// and the stop request read after it.
class Rebanada {
public:
    explicit Rebanada(Picture& pic);
    // True when the pass must stop.
    bool Paso(int32_t i, int32_t n);
    bool Parado() const { return parado_; }

private:
    Picture& pic_;
    int64_t t0_;
    bool parado_ = false;
};

// Visits the triangles in order. In a sliced pass every 16384 triangles the batch is drawn and
// the time slice may stop the pass; `f(i)` returns false to end it.
template <class F>
void Recorre(Picture& pic, const std::vector<int32_t>& tris, bool rebanar, Lineas_Lote& lote, F&& f) {
    Rebanada reb(pic);
    int32_t k = 0;
    for (int32_t i : tris) {
        if (rebanar && (++k & 0x3FFF) == 0) {
            lote.Vacia();
            if (reb.Paso(k, int32_t(tris.size()))) return;
        }
        if (!f(i)) return;
    }
}

// Status labels of the main window.
void Etiqueta(int indice, const QString& texto);

// While a page is printed the painters repeat each figure on it.
bool En_Pagina();
void Pagina_Poligono(const double* x, const double* y, int n, int32_t color);
void Pagina_Linea(double x1, double y1, double x2, double y2, int32_t color, int ancho);

} // namespace qlm::mdt
