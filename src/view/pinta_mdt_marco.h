// What the terrain painters share: the picture positions of the model's points computed once per
// pass, the triangles near the picture found through a grid of triangle boxes (ascending, as a
// scan would visit them), batched drawing (one call per colour for lines, our own scanline fill
// into the picture's image for areas, a lone pixel for a triangle smaller than one), the copy on
// a printed page, and the time-sliced yield that lets a long pass be interrupted.
#pragma once

#include "platform/picture.h"

#include <QLine>
#include <QString>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qlm::mdt {

// A point as a triangle's corner: height, world and picture position side by side in 32 bytes, so
// that a painter walking the triangles (in height order after a model is computed, their corners
// scattered over the point arrays) fetches each corner as one piece of memory, not from five
// arrays. The picture position is held in whole pixels; Sin_Pixel where it is not finite or lies
// beyond that range (Posiciones holds it then).
struct alignas(32) Esquina {
    static constexpr int32_t Sin_Pixel = INT32_MIN;
    double Z, X, Y;
    int32_t Px, Py;
};

// Picture positions of points 0..n (whole pixels, as Pantalla_X and Pantalla_Y give them, drawing
// offsets added); NaN for a point whose position is not finite. With `esquinas` also the points as
// corners (E), all in one pass in point order.
struct Posiciones {
    std::vector<double> X, Y;
    std::vector<Esquina> E;
    void Calcula(bool esquinas = false);
    // The picture position of point a as a corner.
    double Px(const Esquina& e, size_t a) const { return e.Px != Esquina::Sin_Pixel ? double(e.Px) : X[a]; }
    double Py(const Esquina& e, size_t a) const { return e.Px != Esquina::Sin_Pixel ? double(e.Py) : Y[a]; }
};

// Memory asked for ahead of a pass that paints triangles in an order that scatters them (their
// corners over the point arrays, their pixels over the picture): the corners of the triangles
// some steps ahead, and the picture rows of those nearer, whose corners have arrived by then.
class Anticipo {
public:
    Anticipo(const Posiciones& p, QImage* img);
    // At step j of the pass over `tris`.
    void Pide(const std::vector<int32_t>& tris, size_t j) const;

private:
    static constexpr size_t esquinas_ = 16, filas_ = 8;
    void esquinas(int32_t t) const;
    void filas(int32_t t) const;
    const Posiciones& p_;
    uchar* bits_ = nullptr;
    qsizetype fila_ = 0;
    int ancho_ = 0, alto_ = 0;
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
// the time slice may stop the pass; `f(i)` returns false to end it. With `a`, memory is asked for
// ahead of the painting.
template <class F>
void Recorre(Picture& pic, const std::vector<int32_t>& tris, bool rebanar, Lineas_Lote& lote, F&& f,
             const Anticipo* a = nullptr) {
    Rebanada reb(pic);
    int32_t k = 0;
    const size_t n = tris.size();
    for (size_t j = 0; j < n; ++j) {
        if (rebanar && (++k & 0x3FFF) == 0) {
            lote.Vacia();
            if (reb.Paso(k, int32_t(n))) return;
        }
        if (a) a->Pide(tris, j);
        if (!f(tris[j])) return;
    }
}

// Status labels of the main window.
void Etiqueta(int indice, const QString& texto);

// While a page is printed the painters repeat each figure on it.
bool En_Pagina();
void Pagina_Poligono(const double* x, const double* y, int n, int32_t color);
void Pagina_Linea(double x1, double y1, double x2, double y2, int32_t color, int ancho);

} // namespace qlm::mdt
