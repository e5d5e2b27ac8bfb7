#include "view/pinta_mdt_marco.h"
#include "view/triangulos_indice.h"
#include "work/en3d_estado.h"
#include "view/pinta_franjas.h"

#include "work/sel_indices.h"
#include "core/en_paralelo.h"
#include "core/estado.h"
#include "platform/cede.h"
#include "work/ventana.h"
#include "view/en3d_orden.h"
#include "view/gdi.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "view/transformaciones.h"

#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <utility>

namespace qlm::mdt {

namespace {

// Whole pixels within this range go into a corner as they are.
bool cabe(double a) { return a > double(INT32_MIN) && a <= double(INT32_MAX); }

} // namespace

// What both ways of working out the positions share: the view and the arrays read, and the entry
// of one point.
struct Posiciones_Calculo {
    const Trabajo& w = W;
    const qlm::Vista_Estado& v = w.Vista_Estado;
    const Arreglo<double>& vx = PtoX_Vista();
    const Arreglo<double>& vy = PtoY_Vista();
    const int32_t n = std::min({w.NPuntos, vx.Limite_Superior(), vy.Limite_Superior()});
    const double k = v.K == 0 ? 1 : v.K;
    const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
    const double nan = std::nan("");
    std::span<const double> px = vx.Datos(), py = vy.Datos(), pz = w.PtoZ.Datos();
    static constexpr Esquina sin_esquina{0, 0, 0, Esquina::Sin_Pixel, Esquina::Sin_Pixel};

    // Sizes the buffers; false (every position NaN) when there is nothing to place.
    bool prepara(Posiciones& p, bool esquinas) const {
        const size_t tam = size_t(std::max(n, 0)) + 1;
        // Kept at their size (the entries are written where needed) rather than cleared.
        if (!esquinas || v.Escala == 0 || n < 1) p.E.clear();
        if (v.Escala == 0 || n < 1) {
            p.X.assign(tam, nan);
            p.Y.assign(tam, nan);
            return false;
        }
        p.X.resize(tam), p.Y.resize(tam);
        p.X[0] = p.Y[0] = nan;
        if (esquinas) {
            p.E.resize(tam);
            p.E[0] = sin_esquina;
        }
        return true;
    }
    // Asks for the memory point i reads and writes ahead of its use.
    void pide(const Posiciones& p, bool esquinas, int32_t i) const {
        __builtin_prefetch(&px[size_t(i)]), __builtin_prefetch(&py[size_t(i)]);
        __builtin_prefetch(&p.X[size_t(i)], 1), __builtin_prefetch(&p.Y[size_t(i)], 1);
        if (esquinas && size_t(i) < pz.size()) __builtin_prefetch(&pz[size_t(i)]);
        if (esquinas) __builtin_prefetch(&p.E[size_t(i)], 1);
    }
    void punto(Posiciones& p, bool esquinas, int32_t i) const {
        const double x = std::floor((px[size_t(i)] + dx - v.X0) / v.Escala);
        const double y = std::nearbyint(v.Alto_Pantalla - std::floor((py[size_t(i)] + dy - v.Y0) * k / v.Escala));
        const bool finita = std::isfinite(x) && std::isfinite(y);
        p.X[size_t(i)] = finita ? x : nan, p.Y[size_t(i)] = finita ? y : nan;
        if (esquinas) {
            Esquina& e = p.E[size_t(i)];
            e = sin_esquina;
            e.Z = size_t(i) < pz.size() ? pz[size_t(i)] : 0.0;
            e.X = px[size_t(i)], e.Y = py[size_t(i)];
            if (finita && cabe(x) && cabe(y)) e.Px = int32_t(x), e.Py = int32_t(y);
        }
    }
};

void Posiciones::Calcula(bool esquinas) {
    const Posiciones_Calculo c;
    if (!c.prepara(*this, esquinas)) return;
    const int32_t n = c.n;
    // Each point on its own: a large model's by a few threads.
    const size_t hilos = n >= 200000 ? Hilos_Pintura() : 1;
    En_Paralelo(hilos, [&](size_t h) {
        for (int32_t i = int32_t(1 + h * size_t(n) / hilos); i <= int32_t((h + 1) * size_t(n) / hilos); ++i)
            c.punto(*this, esquinas, i);
    });
}

void Posiciones::Calcula_Para(const std::vector<int32_t>& tris, bool esquinas) {
    const Posiciones_Calculo c;
    // Three corners a triangle: as many as the points or more cost as much as all of them.
    if (tris.size() >= Franjas_Desde || tris.size() * 3 >= size_t(std::max(c.n, 0))) return Calcula(esquinas);
    if (!c.prepara(*this, esquinas)) return;
    const Trabajo& w = W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const size_t nt = std::min({t1.size(), t2.size(), t3.size()});
    // Each corner once (a point is the corner of about six triangles), in ascending order: the
    // entries are written in one sweep over the buffers rather than scattered.
    Vistos.resize(size_t(c.n) / 64 + 1, 0);
    Esquinas.clear();
    // The triangles lie scattered in their arrays: their corners are asked for some steps ahead.
    constexpr size_t antes = 16;
    for (size_t j = 0; j < tris.size(); ++j) {
        if (j + antes < tris.size() && tris[j + antes] >= 0 && size_t(tris[j + antes]) < nt) {
            const size_t u = size_t(tris[j + antes]);
            __builtin_prefetch(&t1[u]), __builtin_prefetch(&t2[u]), __builtin_prefetch(&t3[u]);
        }
        const int32_t t = tris[j];
        if (t < 0 || size_t(t) >= nt) continue;
        for (const int32_t a : {t1[size_t(t)], t2[size_t(t)], t3[size_t(t)]}) {
            if (a < 1 || a > c.n) continue;
            uint64_t& b = Vistos[size_t(a) / 64];
            const uint64_t m = uint64_t(1) << (a % 64);
            if (b & m) continue;
            b |= m;
            Esquinas.push_back(a);
        }
    }
    std::sort(Esquinas.begin(), Esquinas.end());
    for (size_t j = 0; j < Esquinas.size(); ++j) {
        if (j + 8 < Esquinas.size()) c.pide(*this, esquinas, Esquinas[j + 8]);
        const int32_t a = Esquinas[j];
        c.punto(*this, esquinas, a);
        Vistos[size_t(a) / 64] = 0;
    }
}

Anticipo::Anticipo(const Posiciones& p, QImage* img) : p_(p) {
    if (img && !img->isNull() && img->depth() == 32) {
        bits_ = img->bits();
        fila_ = img->bytesPerLine();
        ancho_ = img->width(), alto_ = img->height();
    }
}

void Anticipo::Pide(const std::vector<int32_t>& tris, size_t j) const {
    if (p_.E.empty()) return;
    if (j == 0)
        for (size_t i = 0; i < std::min(tris.size(), esquinas_); ++i) esquinas(tris[i]);
    // Farther ahead the triangle's own entries, whose corners are asked for some steps later.
    if (j + triangulos_ < tris.size()) triangulo(tris[j + triangulos_]);
    if (j + esquinas_ < tris.size()) esquinas(tris[j + esquinas_]);
    if (bits_ && j + filas_ < tris.size()) filas(tris[j + filas_]);
}

namespace {

// The corners of triangle t as the arrays hold them now (a pass yields to events between slices),
// false when t is not a triangle.
bool esquinas_de(int32_t t, int32_t* a) {
    const Trabajo& w = W;
    if (t < 0 || t >= w.Tri1.Tamano() || t >= w.Tri2.Tamano() || t >= w.Tri3.Tamano()) return false;
    a[0] = w.Tri1.Datos()[size_t(t)], a[1] = w.Tri2.Datos()[size_t(t)], a[2] = w.Tri3.Datos()[size_t(t)];
    return true;
}

} // namespace

void Anticipo::Pide(const Zonas_Lista& tris, size_t j) const {
    if (p_.E.empty()) return;
    if (j == 0)
        for (size_t i = 0; i < std::min(tris.size(), esquinas_); ++i) esquinas(tris[i].V);
    // Zone by zone the picture rows are near at hand already. A number made negative marks a
    // triangle dealt to a later strip too.
    if (j + esquinas_ < tris.size()) {
        const Zona_Tri& z = tris[j + esquinas_];
        esquinas(z.V);
        if (const size_t t = size_t(z.T & INT32_MAX); t < nvalores_) __builtin_prefetch(valores_ + t);
    }
}

void Anticipo::Pide_Atras(const Zonas_Lista& tris, size_t j) const {
    if (p_.E.empty() || j >= tris.size()) return;
    if (j + 1 == tris.size())
        for (size_t i = j + 1; i-- > 0 && j - i < esquinas_;) esquinas(tris[i].V);
    if (j >= esquinas_) {
        const Zona_Tri& z = tris[j - esquinas_];
        esquinas(z.V);
        if (const size_t t = size_t(z.T & INT32_MAX); t < nvalores_) __builtin_prefetch(valores_ + t);
    }
}

void Anticipo::triangulo(int32_t t) const {
    const Trabajo& w = W;
    if (t < 0 || t >= w.Tri1.Tamano() || t >= w.Tri2.Tamano() || t >= w.Tri3.Tamano()) return;
    __builtin_prefetch(w.Tri1.Datos().data() + t);
    __builtin_prefetch(w.Tri2.Datos().data() + t);
    __builtin_prefetch(w.Tri3.Datos().data() + t);
    if (size_t(t) < nvalores_) __builtin_prefetch(valores_ + t);
}

void Anticipo::esquinas(int32_t t) const {
    int32_t v[3];
    if (esquinas_de(t, v)) esquinas(v);
}

void Anticipo::filas(int32_t t) const {
    int32_t v[3];
    if (esquinas_de(t, v)) filas(v);
}

void Anticipo::esquinas(const int32_t* v) const {
    for (int m = 0; m < 3; ++m)
        if (v[m] >= 0 && size_t(v[m]) < p_.E.size()) __builtin_prefetch(&p_.E[size_t(v[m])]);
}

void Anticipo::filas(const int32_t* v) const {
    for (int m = 0; m < 3; ++m) {
        const int32_t a = v[m];
        if (a < 0 || size_t(a) >= p_.E.size()) continue;
        const Esquina& e = p_.E[size_t(a)];
        if (e.Px >= 0 && e.Py >= 0 && e.Px < ancho_ && e.Py < alto_) __builtin_prefetch(bits_ + e.Py * fila_ + e.Px * 4, 1);
    }
}

std::vector<int32_t> Triangulos_Visibles(const Picture& pic, bool todos, bool en_orden) {
    const Trabajo& w = W;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    std::vector<int32_t> r;
    const auto& v = w.Vista_Estado;
    // Only when the picture shows part of the drawing is it worth asking the grid.
    const bool parte = v.Escala > 0 && (v.XMin < v.X0 || v.XMax > v.X0 + pic.Ancho() * v.Escala ||
                                        v.YMax > v.Y0 + v.Alto_Pantalla * v.Escala / (v.K == 0 ? 1 : v.K) ||
                                        v.YMin < v.Y0 + (v.Alto_Pantalla - pic.Alto()) * v.Escala / (v.K == 0 ? 1 : v.K));
    if (!todos && parte && nt >= 5000 && v.Escala > 0) {
        const double k = v.K == 0 ? 1 : v.K;
        const double m = 52 * v.Escala;
        const double x0 = v.X0 - m - Pintores.Desplaza_X, x1 = v.X0 + pic.Ancho() * v.Escala + m - Pintores.Desplaza_X;
        const double y0 = v.Y0 + (v.Alto_Pantalla - pic.Alto() - 52) * v.Escala / k - Pintores.Desplaza_Y;
        const double y1 = v.Y0 + (v.Alto_Pantalla + 52) * v.Escala / k - Pintores.Desplaza_Y;
        // A grid not yet built (a new model, an undo) is built aside: meanwhile the pass walks the
        // whole model, skipping what lies off the picture, and the paint waits for nothing.
        Cache_Triangulos* c = Triangulos_Indice_Sin_Esperar();
        if (c && c->cajas.Consulta(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), r)) {
            r.erase(std::remove_if(r.begin(), r.end(), [nt](int32_t t) { return t < 0 || t > nt; }), r.end());
            // The part shown, in the painting order when one is set.
            if (const std::vector<int32_t>* rango = en_orden ? Triangulos_Rango() : nullptr)
                std::sort(r.begin(), r.end(), [rango](int32_t a, int32_t b) { return (*rango)[size_t(a)] < (*rango)[size_t(b)]; });
            return r;
        }
    }
    if (const std::vector<int32_t>* orden = en_orden ? Triangulos_En_Orden() : nullptr; orden && nt == w.NTri) return *orden;
    r.resize(size_t(std::max(nt, -1) + 1));
    std::iota(r.begin(), r.end(), 0);
    return r;
}

Lineas_Lote::Lote& Lineas_Lote::lote(int64_t clave) {
    // The map's entries stay where they are until it is emptied.
    if (clave != ultima_ || !ultimo_) ultima_ = clave, ultimo_ = &lotes_[clave];
    return *ultimo_;
}

void Lineas_Lote::Anade(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    lote(int64_t(uint32_t(color)) | int64_t(ancho) << 32).lineas.emplace_back(x1, y1, x2, y2);
    if (++n_ >= 1 << 20) Vacia();
}

void Lineas_Lote::Punto(double x, double y, int32_t color) {
    lote(int64_t(uint32_t(color)) | int64_t(1) << 32).puntos.emplace_back(x, y);
    if (++n_ >= 1 << 20) Vacia();
}

Trazos_Finos::Trazos_Finos(QImage& img) {
    if (img.isNull() || img.depth() != 32) return;
    bits_ = reinterpret_cast<QRgb*>(img.bits());
    fila_ = img.bytesPerLine() / 4;
    ancho_ = img.width(), alto_ = img.height();
}

void Trazos_Finos::pon(int x, int y, QRgb c) const {
    std::atomic_ref<QRgb>(bits_[qsizetype(y) * fila_ + x]).store(c, std::memory_order_relaxed);
}

void Trazos_Finos::Linea(double x1, double y1, double x2, double y2, QRgb c) const {
    if (!bits_) return;
    const double W_ = ancho_ - 1, H_ = alto_ - 1;
    // A segment inside the image is left as it is by the cut: most of a pass's are.
    auto dentro = [&](double x, double y) { return x >= 0 && x <= W_ && y >= 0 && y <= H_; };
    const bool entero = dentro(x1, y1) && dentro(x2, y2);
    // A segment reaching out of the image a little is stepped whole, its pixels beyond the image
    // left out: the same pixels as in a larger picture, so a picture painted in parts (the strips a
    // pan uncovers) joins the rest without a seam. Only one reaching far out is cut first.
    constexpr double cerca = 4096;
    auto cercano = [&](double x, double y) { return x >= -cerca && x <= W_ + cerca && y >= -cerca && y <= H_ + cerca; };
    const bool mira = !entero && cercano(x1, y1) && cercano(x2, y2);
    if (!entero && !mira && !Recorta_Segmento(x1, y1, x2, y2, 0, 0, W_, H_)) return;
    int xa = int(std::lround(x1)), ya = int(std::lround(y1));
    const int xb = int(std::lround(x2)), yb = int(std::lround(y2));
    const int dx = std::abs(xb - xa), dy = -std::abs(yb - ya);
    const int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    int e = dx + dy;
    for (;;) {
        if (!mira || (xa >= 0 && xa < ancho_ && ya >= 0 && ya < alto_)) pon(xa, ya, c);
        if (xa == xb && ya == yb) break;
        const int e2 = 2 * e;
        if (e2 >= dy) e += dy, xa += sx;
        if (e2 <= dx) e += dx, ya += sy;
    }
}

void Trazos_Finos::Punto(double x, double y, QRgb c) const {
    if (!bits_) return;
    const int px = int(std::lround(x)), py = int(std::lround(y));
    if (px >= 0 && py >= 0 && px < ancho_ && py < alto_) pon(px, py, c);
}

void Lineas_Lote::Vacia() {
    if (n_ == 0) return;
    const int ancho = pic_.DrawWidth, estilo = pic_.DrawStyle;
    pic_.DrawStyle = 0;
    // One-pixel lines and points go straight into the image; wider lines through the painter.
    {
        const Trazos_Finos trazos(pic_.Imagen());
        for (auto& [clave, l] : lotes_) {
            if ((clave >> 32) != 1) continue;
            const QRgb c = Rgb_Qt(int32_t(clave & 0xFFFFFFFF));
            for (const QLineF& a : l.lineas) trazos.Linea(a.x1(), a.y1(), a.x2(), a.y2(), c);
            for (const QPointF& q : l.puntos) trazos.Punto(q.x(), q.y(), c);
        }
    }
    for (auto& [clave, l] : lotes_) {
        if ((clave >> 32) == 1) continue;
        pic_.DrawWidth = int(clave >> 32);
        QPainter& p = pic_.Pintor(int32_t(clave & 0xFFFFFFFF));
        if (!l.lineas.empty()) p.drawLines(l.lineas.data(), int(l.lineas.size()));
        if (!l.puntos.empty()) p.drawPoints(l.puntos.data(), int(l.puntos.size()));
    }
    pic_.DrawWidth = ancho;
    pic_.DrawStyle = estilo;
    lotes_.clear();
    ultimo_ = nullptr;
    n_ = 0;
}

Pixeles::Pixeles(QImage& img) : img_(img) { Renueva(); }

void Pixeles::Renueva() {
    const qsizetype fila = fila_;
    const int alto = alto_;
    bits_ = nullptr, fila_ = 0, ancho_ = alto_ = 0;
    fila0_ = 0, fila1_ = -1;
    if (img_.isNull() || img_.depth() != 32) {
        turnos_buf_.reset();
        turnos_ = nullptr;
        pares_buf_.reset();
        pares_ = nullptr;
        return;
    }
    bits_ = reinterpret_cast<QRgb*>(img_.bits());
    fila_ = img_.bytesPerLine() / 4;
    ancho_ = img_.width(), alto_ = img_.height();
    fila0_ = 0, fila1_ = alto_ - 1;
    if (turnos_ && (fila != fila_ || alto != alto_)) Turnos_Activa();
    if (pares_ && (fila != fila_ || alto != alto_)) Turnos_Compartidos_Activa();
}

void Pixeles::Turnos_Activa(std::shared_ptr<std::vector<uint32_t>> buf) {
    // A buffer of its own: copies made before keep theirs.
    const size_t n = size_t(fila_) * size_t(alto_);
    if (buf) buf->assign(n, 0);
    else buf = std::make_shared<std::vector<uint32_t>>(n, 0);
    turnos_buf_ = std::move(buf);
    turnos_ = turnos_buf_->data();
}

void Pixeles::Turnos_Compartidos_Activa(std::shared_ptr<std::vector<uint64_t>> buf) {
    const size_t n = size_t(fila_) * size_t(alto_);
    if (buf) buf->assign(n, 0);
    else buf = std::make_shared<std::vector<uint64_t>>(n, 0);
    pares_buf_ = std::move(buf);
    pares_ = pares_buf_->data();
    turnos_buf_.reset();
    turnos_ = nullptr;
}

void Pixeles::Vuelca(int desde, int hasta) {
    if (!pares_) return;
    desde = std::max(desde, 0), hasta = std::min(hasta, alto_ - 1);
    for (int y = desde; y <= hasta; ++y) {
        const uint64_t* t = pares_ + qsizetype(y) * fila_;
        QRgb* p = bits_ + qsizetype(y) * fila_;
        for (int x = 0; x < ancho_; ++x)
            if (t[x] != 0) p[x] = QRgb(t[x]);
    }
}

bool Pixeles::Tapado(double x0, double y0, double x1, double y1) const {
    if (!turnos_ && !pares_) return false;
    if (!(x0 <= x1 && y0 <= y1)) return false;
    // The whole pixels the box reaches, cut to those that may be written.
    const int ca = int(std::max(std::floor(x0), 0.0)), cb = int(std::min(std::floor(x1), double(ancho_ - 1)));
    const int ra = int(std::max(std::floor(y0), double(fila0_))), rb = int(std::min(std::floor(y1), double(fila1_)));
    for (int r = ra; r <= rb; ++r) {
        const qsizetype k = qsizetype(r) * fila_;
        for (int c = ca; c <= cb; ++c) {
            const uint32_t t = pares_ ? uint32_t(std::atomic_ref<uint64_t>(pares_[k + c]).load(std::memory_order_relaxed) >> 32)
                                      : turnos_[k + c];
            if (t <= turno_) return false;
        }
    }
    return true;
}

void Pixeles::Tramo(int y, int xa, int xb, QRgb c) {
    QRgb* p = bits_ + qsizetype(y) * fila_;
    if (pares_) {
        for (qsizetype k = qsizetype(y) * fila_ + xa, fin = k + (xb - xa); k <= fin; ++k) pon_par(k, c);
        return;
    }
    if (!turnos_) {
        if (atomico_)
            for (int x = xa; x <= xb; ++x) std::atomic_ref<QRgb>(p[x]).store(c, std::memory_order_relaxed);
        else
            std::fill(p + xa, p + xb + 1, c);
        return;
    }
    uint32_t* t = turnos_ + qsizetype(y) * fila_;
    for (int x = xa; x <= xb; ++x)
        if (t[x] <= turno_) t[x] = turno_, p[x] = c;
}

void Rellena_Convexo(QImage& img, const double* x, const double* y, int n, int32_t color) {
    Pixeles px(img);
    Rellena_Convexo(px, x, y, n, color);
}

void Rellena_Convexo(Pixeles& px, const double* x, const double* y, int n, int32_t color) {
    if (n < 3) return;
    const int W_ = px.Ancho(), H_ = px.Alto();
    double x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, x[i]), x1 = std::max(x1, x[i]);
        y0 = std::min(y0, y[i]), y1 = std::max(y1, y[i]);
    }
    if (x1 < 0 || y1 < 0 || x0 >= W_ || y0 >= H_ || !std::isfinite(x0 + x1 + y0 + y1)) return;
    const QRgb c = Rgb_Qt(color);
    const int ra = int(std::max(0.0, std::ceil(y0 - 0.5))), rb = int(std::min(double(H_ - 1), std::floor(y1 - 0.5)));
    if (ra > rb || std::ceil(x0 - 0.5) > std::floor(x1 - 0.5)) {
        // Smaller than a pixel: its first corner's pixel.
        const int cx = int(std::floor(x[0])), cy = int(std::floor(y[0]));
        if (cx >= 0 && cy >= 0 && cx < W_ && cy < H_) px.Pon(cx, cy, c);
        return;
    }
    // Each row is cut apart from the others: the rows of a strip come out as in the whole fill.
    const int ultima = std::min(rb, px.Fila_Hasta());
    for (int r = std::max(ra, px.Fila_Desde()); r <= ultima; ++r) {
        const double yc = r + 0.5;
        double xl = 1e300, xr = -1e300;
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const double ya = y[i], yb = y[j];
            if ((yc < ya && yc < yb) || (yc > ya && yc > yb)) continue;
            if (ya == yb) {
                xl = std::min({xl, x[i], x[j]}), xr = std::max({xr, x[i], x[j]});
                continue;
            }
            const double xc = x[i] + (x[j] - x[i]) * (yc - ya) / (yb - ya);
            xl = std::min(xl, xc), xr = std::max(xr, xc);
        }
        const int ca = int(std::max(0.0, std::ceil(xl - 0.5))), cb = int(std::min(double(W_ - 1), std::floor(xr - 0.5)));
        if (ca <= cb) px.Tramo(r, ca, cb, c);
    }
}

Zonas_Lista Por_Zonas(const std::vector<int32_t>& tris, const Posiciones& p, int ancho, int alto) {
    Zonas_Lista r;
    Vector_Sin_Ceros<uint32_t> zona;
    Por_Zonas(tris, p, ancho, alto, r, zona);
    return r;
}

void Por_Zonas(const std::vector<int32_t>& tris, const Posiciones& p, int ancho, int alto, Zonas_Lista& r,
               Vector_Sin_Ceros<uint32_t>& zona) {
    if (ancho < 1 || alto < 1 || p.E.empty()) {
        r.clear();
        return;
    }
    constexpr int lado = 16;
    const int zx = (ancho + lado - 1) / lado, zy = (alto + lado - 1) / lado;
    const size_t nzonas = size_t(zx) * size_t(zy);
    const Trabajo& w = W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const size_t nt = std::min({t1.size(), t2.size(), t3.size()});
    const size_t n = tris.size();
    auto esquina = [&](size_t j) -> int64_t {
        const int32_t t = tris[j];
        if (t < 0 || size_t(t) >= nt) return -1;
        const int32_t a = t1[size_t(t)];
        return a >= 0 && size_t(a) < p.E.size() ? a : -1;
    };
    // A stable counting sort by zone, the pass cut into consecutive parts: each part counts its
    // triangles per zone, and then writes them after those of the same zone in earlier parts, so
    // the order is that of one part over the whole pass.
    const size_t partes = n >= Zonas_Hilos_Desde ? Hilos_Pintura() : 1;
    auto desde = [&](size_t h) { return h * n / partes; };
    zona.resize(n);
    std::vector<std::vector<uint32_t>> cuenta(partes, std::vector<uint32_t>(nzonas, 0));
    constexpr uint32_t fuera = UINT32_MAX;
    // The zone of each triangle, its first corner asked for ahead (the corners lie scattered).
    En_Paralelo(partes, [&](size_t h) {
        std::vector<uint32_t>& c = cuenta[h];
        const size_t hasta = desde(h + 1);
        for (size_t j = desde(h); j < hasta; ++j) {
            if (j + 16 < hasta)
                if (const int64_t a = esquina(j + 16); a >= 0) __builtin_prefetch(&p.E[size_t(a)]);
            // A number beyond the triangle arrays is passed over, as the ascending pass does.
            if (tris[j] < 0 || size_t(tris[j]) >= nt) {
                zona[j] = fuera;
                continue;
            }
            const int64_t a = esquina(j);
            double x = 0, y = 0;
            if (a >= 0) x = p.Px(p.E[size_t(a)], size_t(a)), y = p.Py(p.E[size_t(a)], size_t(a));
            // NaN (no position) falls to zone 0: such a triangle is passed over when it is painted.
            const int cx = x > 0 ? int(std::min(x, double(ancho - 1))) / lado : 0;
            const int cy = y > 0 ? int(std::min(y, double(alto - 1))) / lado : 0;
            zona[j] = uint32_t(cy * zx + cx);
            ++c[zona[j]];
        }
    });
    // Where each part's triangles of each zone begin.
    uint32_t m = 0;
    for (size_t z = 0; z < nzonas; ++z)
        for (size_t h = 0; h < partes; ++h) m += std::exchange(cuenta[h][z], m);
    // Every entry is written below: what the buffer held from the last pass is not cleared first.
    r.resize(m);
    En_Paralelo(partes, [&](size_t h) {
        std::vector<uint32_t>& c = cuenta[h];
        const size_t hasta = desde(h + 1);
        for (size_t j = desde(h); j < hasta; ++j) {
            if (zona[j] == fuera) continue;
            const size_t t = size_t(tris[j]);
            r[c[zona[j]]++] = {int32_t(t), {t1[t], t2[t], t3[t]}, uint32_t(j + 1)};
        }
    });
}

Rebanada::Rebanada(Picture& pic) : pic_(pic), t0_(Reloj_Ms()), redibujo_(Vista.Redibujo_Contador) {}

bool Rebanada::Paso(int32_t i, int32_t n) {
    if (parado_) return true;
    if (Reloj_Ms() - t0_ > 100) {
        Ventana().Progreso_Valor(n > 0 ? int(int64_t(i) * 100 / n) : 0);
        Ventana().Etiqueta_XYZ_Pon(1, QString());
        pic_.Termina();
        Ventana().Dibujo_Refresca();
        Cede();
        t0_ = Reloj_Ms();
        ++cedidas_;
    }
    if (Sesion.Redibujo_Cancelar == -1 || Vista.Redibujo_Contador != redibujo_) parado_ = true;
    return parado_;
}

void Etiqueta(int indice, const QString& texto) { Ventana().Etiqueta_XYZ_Pon(indice, texto); }

bool En_Pagina() { return Pintores.Pdf_Activo == -1 && Pintores.DC_Dibujo != nullptr; }

void Pagina_Poligono(const double* x, const double* y, int n, int32_t color) {
    QPainter* p = Pintores.DC_Dibujo;
    if (!p || n < 3) return;
    QPointF q[8];
    n = std::min(n, 8);
    for (int i = 0; i < n; ++i) q[i] = {x[i], y[i]};
    // Outlined in its own colour with the finest pen, so neighbouring pieces meet without the
    // hairline seams a viewer's smoothing leaves between bare fills.
    p->save();
    QPen pluma(Color_De_RGB(color));
    pluma.setCosmetic(true);
    pluma.setWidth(0);
    p->setPen(pluma);
    p->setBrush(Color_De_RGB(color));
    p->drawPolygon(q, n);
    p->restore();
}

Pagina_Bandas::Pagina_Bandas(int resolucion) {
    const auto& p = Pintores;
    f_ = resolucion > Pagina_Bandas_Ppp ? double(Pagina_Bandas_Ppp) / resolucion : 1.0;
    const int ancho = int(std::ceil(p.Pdf_Ancho_Pixeles * f_)), alto = int(std::ceil(p.Pdf_Alto_Pixeles * f_));
    if (!Pagina_Bandas_Imagen || ancho < 1 || alto < 1 || ancho > 20000 || alto > 20000) return;
    // Clear where no piece falls: what lies under the bands on the page shows there.
    img_ = QImage(ancho, alto, QImage::Format_ARGB32);
    if (img_.isNull()) return;
    img_.fill(0);
    px_.emplace(img_);
}

void Pagina_Bandas::Rellena(const double* x, const double* y, int n, int32_t color) {
    if (!px_) {
        Pagina_Poligono(x, y, n, color);
        return;
    }
    double qx[8], qy[8];
    n = std::min(n, 8);
    for (int i = 0; i < n; ++i) qx[i] = x[i] * f_, qy[i] = y[i] * f_;
    Rellena_Convexo(*px_, qx, qy, n, color);
    usada_ = true;
}

void Pagina_Bandas::Pon() {
    QPainter* p = Pintores.DC_Dibujo;
    if (!p || !px_ || !usada_) return;
    p->save();
    // Kept exact: a lossy image would blur the bands' edges.
    p->setRenderHint(QPainter::LosslessImageRendering, true);
    p->drawImage(QRectF(0, 0, img_.width() / f_, img_.height() / f_), img_);
    p->restore();
    usada_ = false;
}

void Pagina_Linea(double x1, double y1, double x2, double y2, int32_t color, int ancho) {
    const QPointF q[2] = {{x1, y1}, {x2, y2}};
    Polilinea_GDI(q, 2, color, ancho);
}

} // namespace qlm::mdt
