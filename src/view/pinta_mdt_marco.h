// What the terrain painters share: the picture positions of the model's points computed once per
// pass, the triangles near the picture found through a grid of triangle boxes (ascending, as a
// scan would visit them), batched drawing (one call per colour for lines, our own scanline fill
// into the picture's image for areas, a lone pixel for a triangle smaller than one), the copy on
// a printed page, and the time-sliced yield that lets a long pass be interrupted.
#pragma once

#include "core/en_paralelo.h"
#include "core/vector_sin_ceros.h"
#include "core/estado.h"
#include "platform/picture.h"

#include <QImage>
#include <QLine>
#include <QString>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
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
// corners (E), all in one pass in point order. The buffers grow without being cleared first (the
// threads of a large model's first pass touch their pages once, by writing them): a pass reads only
// the entries it wrote.
struct Posiciones {
    Vector_Sin_Ceros<double> X, Y;
    Vector_Sin_Ceros<Esquina> E;
    // Room for Calcula_Para: a bit per point (all clear between calls) and the corners met.
    std::vector<uint64_t> Vistos;
    std::vector<int32_t> Esquinas;
    void Calcula(bool esquinas = false);
    // The same for the corners of the triangles `tris` alone (as the triangle arrays hold them
    // now) when they are few beside the points: the entries of every other point are left as an
    // earlier pass wrote them, and must not be read. Many triangles, or a pass that spreads its
    // work by every point's position (the strips), take every point as Calcula does.
    void Calcula_Para(const std::vector<int32_t>& tris, bool esquinas = false);
    // The picture position of point a as a corner.
    double Px(const Esquina& e, size_t a) const { return e.Px != Esquina::Sin_Pixel ? double(e.Px) : X[a]; }
    double Py(const Esquina& e, size_t a) const { return e.Px != Esquina::Sin_Pixel ? double(e.Py) : Y[a]; }
};

// From this many triangles on, a pass that only fills may visit them zone by zone (see Por_Zonas).
inline size_t Zonas_Desde = 20000;

// The threads a long pass of the terrain painters may take where the picture comes out the same.
inline size_t Hilos_Pintura() { return Hilos_Disponibles(8); }

// From this many triangles on, Por_Zonas deals them by a few threads (the same order).
inline size_t Zonas_Hilos_Desde = 200000;

// A triangle with its corners, as a pass zone by zone visits it, and the turn it is filled in (its
// place in the pass's order, from 1).
struct Zona_Tri {
    int32_t T;
    int32_t V[3];
    uint32_t Turno;
};

// The entries of a pass zone by zone, every one written when the pass is laid out.
using Zonas_Lista = Vector_Sin_Ceros<Zona_Tri>;

// The triangles of `tris` zone by zone: the picture cut into squares of 16 pixels, row after row,
// each triangle in the square of its first corner (the nearest square for a corner beyond the
// picture), in their own order within a square, with their corners as the triangle arrays hold
// them now. Filled with turns (each one's place in `tris` + 1), they leave the picture of the pass
// in the order of `tris` (ascending numbers, or a painting order such as the 3D view's depth)
// while every fill finds its corners and its pixels near those of the last.
Zonas_Lista Por_Zonas(const std::vector<int32_t>& tris, const Posiciones& p, int ancho, int alto);
// The same into `r`, with `zona` as room to work in (both keep their memory for the next pass).
void Por_Zonas(const std::vector<int32_t>& tris, const Posiciones& p, int ancho, int alto, Zonas_Lista& r,
               Vector_Sin_Ceros<uint32_t>& zona);

// The buffers of a pass over a large model (its corners, its triangles zone by zone), kept from
// one pass to the next: taken fresh, their tens of megabytes cost more in page faults than the
// painting of a zoom step. A pass borrows them and gives them back when it ends; a pass begun while
// another holds them (an event during a yield) works with buffers of its own.
struct Memoria_Pase {
    Posiciones P;
    Zonas_Lista Zonas;
    Vector_Sin_Ceros<uint32_t> Zona;
    std::shared_ptr<std::vector<uint32_t>> Turnos;             // the turns of the picture's pixels
    std::shared_ptr<std::vector<uint64_t>> Pares;              // the same shared by threads
};
inline Memoria_Pase Memoria_Pase_Reserva;
inline const Reinicio_Registrado Memoria_Pase_reinicio{[] { Memoria_Pase_Reserva = Memoria_Pase{}; }};

class Memoria_Prestada {
public:
    Memoria_Prestada() { std::swap(m, Memoria_Pase_Reserva); }
    ~Memoria_Prestada() {
        // A pass that ended while another one held the reserve keeps the larger buffers.
        if (m.P.E.capacity() >= Memoria_Pase_Reserva.P.E.capacity()) std::swap(m, Memoria_Pase_Reserva);
    }
    Memoria_Prestada(const Memoria_Prestada&) = delete;
    Memoria_Prestada& operator=(const Memoria_Prestada&) = delete;
    Memoria_Pase m;
};

// Memory asked for ahead of a pass that paints triangles in an order that scatters them (their
// corners over the point arrays, their pixels over the picture): the corners of the triangles
// some steps ahead, and the picture rows of those nearer, whose corners have arrived by then.
class Anticipo {
public:
    Anticipo(const Posiciones& p, QImage* img);
    // At step j of the pass over `tris`.
    void Pide(const std::vector<int32_t>& tris, size_t j) const;
    void Pide(const Zonas_Lista& tris, size_t j) const;
    // The same for a pass going from the last entry to the first.
    void Pide_Atras(const Zonas_Lista& tris, size_t j) const;
    // Also a value of each triangle the pass reads (n values, by triangle number).
    void Tambien(const float* valores, size_t n) { valores_ = valores, nvalores_ = n; }

private:
    static constexpr size_t triangulos_ = 32, esquinas_ = 16, filas_ = 8;
    void triangulo(int32_t t) const;
    void esquinas(int32_t t) const;
    void filas(int32_t t) const;
    void esquinas(const int32_t* v) const;
    void filas(const int32_t* v) const;
    const Posiciones& p_;
    const float* valores_ = nullptr;
    size_t nvalores_ = 0;
    uchar* bits_ = nullptr;
    qsizetype fila_ = 0;
    int ancho_ = 0, alto_ = 0;
};

// The triangles to visit in a full pass: every index 0..NTri in ascending order, or, when the
// picture shows a part of the model, only those whose box comes within the margin of it. The grid
// behind it is kept while the triangle and point arrays hold the same values.
// With `en_orden` false they come in ascending order even when a painting order is set (for a
// pass whose picture does not depend on the order).
std::vector<int32_t> Triangulos_Visibles(const Picture& pic, bool todos, bool en_orden = true);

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
    // The batch of a colour and width, the last one asked for remembered (a pass draws many lines
    // in a row of one colour).
    Lote& lote(int64_t clave);
    Picture& pic_;
    std::unordered_map<int64_t, Lote> lotes_;
    int64_t ultima_ = -1;
    Lote* ultimo_ = nullptr;
    size_t n_ = 0;
};

// One-pixel lines and points straight into the pixels of an image, as the batches of
// Lineas_Lote draw them: a line cut to the image first, then stepped pixel by pixel; a point at
// its nearest pixel. Several threads may draw in one colour at once: every pixel a line or a
// point covers ends in that colour whichever writes it last.
class Trazos_Finos {
public:
    explicit Trazos_Finos(QImage& img);
    void Linea(double x1, double y1, double x2, double y2, QRgb c) const;
    void Punto(double x, double y, QRgb c) const;

private:
    void pon(int x, int y, QRgb c) const;
    QRgb* bits_ = nullptr;
    qsizetype fila_ = 0;
    int ancho_ = 0, alto_ = 0;
};

// A colour as the program keeps it (red in the low byte) as the image's pixel value.
inline QRgb Rgb_Qt(int32_t c) { return qRgb(c & 255, (c >> 8) & 255, (c >> 16) & 255); }

// The pixels of an image as the fills write them. With turns on, every pixel keeps the turn of the
// last figure written into it and a figure of an earlier turn leaves it as it is: figures filled
// in any order then give the picture of filling them in the order of their turns. Copies share the
// turns, so painters of separate rows (Filas) may fill one picture with turns at once.
// With shared turns, each pixel's turn and colour are kept together aside and written as one, so
// painters anywhere in the picture may fill it at once: the figure of the latest turn wins each
// pixel whichever thread gets there first, and Vuelca puts the colours into the image.
class Pixeles {
public:
    explicit Pixeles(QImage& img);
    // The image's pixels read again (a pass that yields to events may find it resized or copied);
    // the turns start again when its size changed.
    void Renueva();
    // Turns on, all at 0; in `buf` when given (a buffer kept from an earlier pass, refilled).
    void Turnos_Activa(std::shared_ptr<std::vector<uint32_t>> buf = nullptr);
    // Shared turns on, all at 0 (nothing written); in `buf` when given, as above.
    void Turnos_Compartidos_Activa(std::shared_ptr<std::vector<uint64_t>> buf = nullptr);
    bool Con_Turnos() const { return turnos_ != nullptr || pares_ != nullptr; }
    // Without turns, for threads writing one colour at once: every pixel is stored whole.
    void Varios_Hilos() { atomico_ = true; }
    // With shared turns: the colours written into rows desde..hasta put into the image.
    void Vuelca(int desde, int hasta);
    // The turn of the figures filled from now on (1 and up; turns on).
    void Turno(uint32_t t) { turno_ = t; }
    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }
    // From now on only rows desde..hasta are written (every row again after Renueva): the fills
    // of one strip of the picture, each pixel as a fill of the whole picture would leave it.
    void Filas(int desde, int hasta) { fila0_ = std::max(desde, 0), fila1_ = std::min(hasta, alto_ - 1); }
    int Fila_Desde() const { return fila0_; }
    int Fila_Hasta() const { return fila1_; }
    // Pixel (x, y), inside the image.
    void Pon(int x, int y, QRgb c) {
        if (y < fila0_ || y > fila1_) return;
        const qsizetype k = qsizetype(y) * fila_ + x;
        if (pares_) {
            pon_par(k, c);
        } else if (!turnos_) {
            if (atomico_) std::atomic_ref<QRgb>(bits_[k]).store(c, std::memory_order_relaxed);
            else bits_[k] = c;
        } else if (turnos_[k] <= turno_) {
            turnos_[k] = turno_;
            bits_[k] = c;
        }
    }
    // Whether a fill of the present turn would write the pixel at (x, y) (in the image, in the rows
    // written, not held by a later turn).
    bool Libre(double x, double y) const {
        if (!(x >= 0 && y >= 0 && x < ancho_ && y < alto_)) return false;
        const int r = int(y);
        if (r < fila0_ || r > fila1_) return false;
        const qsizetype k = qsizetype(r) * fila_ + int(x);
        if (pares_) return uint32_t(std::atomic_ref<uint64_t>(pares_[k]).load(std::memory_order_relaxed) >> 32) <= turno_;
        return !turnos_ || turnos_[k] <= turno_;
    }
    // Whether a fill of the present turn would leave every pixel of the box x0..x1, y0..y1 (picture
    // positions, turns on) as it is: each one outside the image or the rows written, or held by a
    // later turn. False with turns off.
    bool Tapado(double x0, double y0, double x1, double y1) const;
    // Pixels xa..xb of row y, inside the image.
    void Tramo(int y, int xa, int xb, QRgb c);

private:
    // Pixel k to colour c unless a later turn holds it.
    void pon_par(qsizetype k, QRgb c) {
        const uint64_t nuevo = uint64_t(turno_) << 32 | c;
        std::atomic_ref<uint64_t> a(pares_[k]);
        uint64_t viejo = a.load(std::memory_order_relaxed);
        while (uint32_t(viejo >> 32) <= turno_ && viejo != nuevo)
            if (a.compare_exchange_weak(viejo, nuevo, std::memory_order_relaxed)) break;
    }
    QImage& img_;
    QRgb* bits_ = nullptr;
    qsizetype fila_ = 0;
    int ancho_ = 0, alto_ = 0;
    int fila0_ = 0, fila1_ = -1;
    std::shared_ptr<std::vector<uint32_t>> turnos_buf_;
    uint32_t* turnos_ = nullptr;           // turnos_buf_'s values, null with turns off
    std::shared_ptr<std::vector<uint64_t>> pares_buf_;
    uint64_t* pares_ = nullptr;            // the shared turns (turn above, colour below), or null
    uint32_t turno_ = 0;
    bool atomico_ = false;
};

// Fills a convex polygon (picture positions) straight into the image: every pixel whose centre
// lies inside or on its outline; one smaller than a pixel colours the pixel of its first corner.
void Rellena_Convexo(Pixeles& px, const double* x, const double* y, int n, int32_t color);
void Rellena_Convexo(QImage& img, const double* x, const double* y, int n, int32_t color);
// What Rellena_Convexo does for a polygon known to be smaller than a pixel whose first corner is
// (x, y): that corner's pixel.
inline void Rellena_Punto(Pixeles& px, double x, double y, int32_t color) {
    if (!(x >= 0 && y >= 0 && x < px.Ancho() && y < px.Alto())) return;
    px.Pon(int(x), int(y), Rgb_Qt(color));
}

// The time slice of a long pass: a yield at most every 100 ms (the picture handed to the window,
// which shows it unless a full redraw is painting it), and the stop request read after it. A
// redraw asked for during the yield (a newer zoom) stops the full redraw, which paints again; one
// begun during it some other way also stops the pass: the picture is that redraw's now.
class Rebanada {
public:
    explicit Rebanada(Picture& pic);
    // True when the pass must stop.
    bool Paso(int32_t i, int32_t n);
    bool Parado() const { return parado_; }
    // Whether the pass has yielded: the work may have changed since it began.
    bool Cedido() const { return cedidas_ > 0; }

private:
    Picture& pic_;
    int64_t t0_;
    int32_t redibujo_;
    int32_t cedidas_ = 0;
    bool parado_ = false;
};

// Visits the triangles in order. In a sliced pass every 16384 triangles the batch is drawn and
// the time slice may stop the pass; `f(i)` returns false to end it. With `a`, memory is asked for
// ahead of the painting; `px` is taken anew from its image after every slice.
template <class L, class F>
void Recorre(Picture& pic, const L& tris, bool rebanar, Lineas_Lote& lote, F&& f,
             const Anticipo* a = nullptr, Pixeles* px = nullptr) {
    Rebanada reb(pic);
    int32_t k = 0;
    const size_t n = tris.size();
    for (size_t j = 0; j < n; ++j) {
        if (rebanar && (++k & 0x3FFF) == 0) {
            lote.Vacia();
            if (reb.Paso(k, int32_t(n))) return;
            if (px) px->Renueva();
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

// The colour bands of a page gathered into one image of it at Pagina_Bandas_Ppp dots per inch,
// put on the page as a single picture when done: millions of pieces would otherwise each be a
// figure of the page's drawing. The pieces are given in page pixels and filled as on the screen.
inline constexpr int Pagina_Bandas_Ppp = 300;
// Off, every piece is a figure of the page again (to judge the image against them).
inline bool Pagina_Bandas_Imagen = true;
class Pagina_Bandas {
public:
    // `resolucion`: the page's pixels per inch.
    explicit Pagina_Bandas(int resolucion);
    Pagina_Bandas(const Pagina_Bandas&) = delete;
    Pagina_Bandas& operator=(const Pagina_Bandas&) = delete;
    void Rellena(const double* x, const double* y, int n, int32_t color);
    // The image onto the page under the figures drawn after it (nothing when no piece was filled).
    void Pon();

private:
    double f_ = 1;
    QImage img_;
    std::optional<Pixeles> px_;
    bool usada_ = false;
};
void Pagina_Linea(double x1, double y1, double x2, double y2, int32_t color, int ancho);

} // namespace qlm::mdt
