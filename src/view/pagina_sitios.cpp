/*
 * Marks a drawing into a coarse grid of cells and picks the box that hides least of it.
 * Ocupacion_Dibujo fills the grid; large runs go on threads, with a grid apiece, joined afterwards
 * by the higher level of each cell. Sitios_Origenes lists candidate origins in order of
 * preference, and Sitio_Elige_Formas scores boxes through Ocupacion::Coste, which reads running
 * sums instead of walking the cells. A mark that changes a cell drops those sums and the next
 * question rebuilds them, so marking belongs before the first question.
 */
#include "view/pagina_sitios.h"

#include "core/en_paralelo.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "view/bloques_codigo.h"
#include "view/pinta_eje.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

namespace qlm {

// Cells are square and the longer side sets their size: 200 × 100 at 160 cells gives a side of
// 1.25 and 160 × 80 cells. A rectangle of no size gets a side of 1 and a single cell, which keeps
// the divisions by lado_ defined.
Ocupacion::Ocupacion(const QRectF& todo, int celdas) : todo_(todo.normalized()) {
    celdas = std::clamp(celdas, 1, 2000);
    const double largo = std::max(todo_.width(), todo_.height());
    lado_ = largo > 0 && std::isfinite(largo) ? largo / celdas : 1;
    nx_ = std::clamp(int(std::ceil(todo_.width() / lado_)), 1, 2000);
    ny_ = std::clamp(int(std::ceil(todo_.height() / lado_)), 1, 2000);
    c_.assign(size_t(nx_) * size_t(ny_), 0);
}

// Clamped before the conversion to int, which is undefined for a double out of range. What lies
// left of the grid, or is not finite, gives -1 and what lies right of it nx_; marca drops both.
int Ocupacion::col(double x) const {
    const double f = std::floor((x - todo_.left()) / lado_);
    return std::isfinite(f) ? int(std::clamp(f, -1.0, double(nx_))) : -1;
}

int Ocupacion::fila(double y) const {
    const double f = std::floor((y - todo_.top()) / lado_);
    return std::isfinite(f) ? int(std::clamp(f, -1.0, double(ny_))) : -1;
}

// The highest level to reach a cell stays, so the order of marking does not change the result.
// Emptying sumas_[0] is enough to void the three tables, since Coste tests that one and refills
// them together.
void Ocupacion::marca(int i, int j, Nivel n) {
    if (i < 0 || j < 0 || i >= nx_ || j >= ny_) return;
    uint8_t& c = c_[size_t(j) * size_t(nx_) + size_t(i)];
    if (c >= n) return;
    c = n;
    sumas_[0].clear();
}

void Ocupacion::Punto(QPointF p, Nivel n) { marca(col(p.x()), fila(p.y()), n); }

void Ocupacion::Segmento(QPointF a, QPointF b, Nivel n) {
    if (!std::isfinite(a.x() + a.y() + b.x() + b.y())) return;
    // Clipped to the grid first: a segment running far beyond it costs what its part in it does.
    const QRectF r = todo_.adjusted(-lado_, -lado_, lado_, lado_);
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    const double largo = std::hypot(dx, dy) * (t1 - t0);
    // Samples stand about half a cell apart, so a stretch of 10 cells takes 21 steps. There is at
    // least one step, so a segment of no length still marks its point and the division by pasos is
    // defined.
    const int pasos = int(std::min(4.0 * (nx_ + ny_), std::ceil(2 * largo / lado_))) + 1;
    for (int k = 0; k <= pasos; ++k) {
        const double t = t0 + (t1 - t0) * k / pasos;
        Punto({a.x() + t * dx, a.y() + t * dy}, n);
    }
}

void Ocupacion::Triangulo(QPointF a, QPointF b, QPointF c, Nivel n) {
    if (!std::isfinite(a.x() + a.y() + b.x() + b.y() + c.x() + c.y())) return;
    // Most triangles of a large model lie in one cell: their sides mark that one alone.
    const int ca = col(std::min({a.x(), b.x(), c.x()})), fa = fila(std::min({a.y(), b.y(), c.y()}));
    if (ca == col(std::max({a.x(), b.x(), c.x()})) && fa == fila(std::max({a.y(), b.y(), c.y()}))) {
        marca(ca, fa, n);
        return;
    }
    // The sides are marked on their own because a sliver can pass between cell centres, and the
    // scan below takes only cells whose centre is inside.
    Segmento(a, b, n), Segmento(b, c, n), Segmento(c, a, n);
    const int i0 = std::max(0, col(std::min({a.x(), b.x(), c.x()}))), i1 = std::min(nx_ - 1, col(std::max({a.x(), b.x(), c.x()})));
    const int j0 = std::max(0, fila(std::min({a.y(), b.y(), c.y()}))), j1 = std::min(ny_ - 1, fila(std::max({a.y(), b.y(), c.y()})));
    const auto lado = [](QPointF p, QPointF q, QPointF r) { return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x()); };
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const QPointF m(todo_.left() + (i + 0.5) * lado_, todo_.top() + (j + 0.5) * lado_);
            const double u = lado(a, b, m), v = lado(b, c, m), w = lado(c, a, m);
            // The same sign against the three sides means the centre is inside; both signs are
            // accepted because the corners may come in either turn.
            if ((u >= 0 && v >= 0 && w >= 0) || (u <= 0 && v <= 0 && w <= 0)) marca(i, j, n);
        }
}

void Ocupacion::Caja(const QRectF& r, Nivel n) {
    const QRectF q = r.normalized();
    if (!std::isfinite(q.left() + q.right() + q.top() + q.bottom())) return;
    const int i0 = std::max(0, col(q.left())), i1 = std::min(nx_ - 1, col(q.right()));
    const int j0 = std::max(0, fila(q.top())), j1 = std::min(ny_ - 1, fila(q.bottom()));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) marca(i, j, n);
}

// Only the number of cells is compared, so both grids must have been made from the same rectangle
// and cell count; a grid with another number of cells is ignored.
void Ocupacion::Une(const Ocupacion& otra) {
    if (otra.c_.size() != c_.size()) return;
    for (size_t k = 0; k < c_.size(); ++k) c_[k] = std::max(c_[k], otra.c_[k]);
    sumas_[0].clear();
}

Coste_Sitio Ocupacion::Coste(const QRectF& r) const {
    Coste_Sitio c;
    const QRectF n = r.normalized();
    if (!std::isfinite(n.left() + n.right() + n.top() + n.bottom())) return c;
    const size_t w = size_t(nx_) + 1;
    // An empty first table means that a cell changed since the last question, or that none was
    // asked yet. The tables are filled inside a const method, so such a call writes to the object.
    if (sumas_[0].empty()) {
        // Each entry holds the cells of its level or above in its rectangle from the grid's corner.
        for (size_t l = 0; l < sumas_.size(); ++l) {
            auto& s = sumas_[l];
            s.assign(w * (size_t(ny_) + 1), 0);
            for (int j = 0; j < ny_; ++j)
                for (int i = 0; i < nx_; ++i) {
                    const size_t k = (size_t(j) + 1) * w + size_t(i) + 1;
                    s[k] = (c_[size_t(j) * size_t(nx_) + size_t(i)] > l) + s[k - 1] + s[k - w] - s[k - w - 1];
                }
        }
    }
    const int i0 = std::max(0, col(n.left())), i1 = std::min(nx_ - 1, col(n.right()));
    const int j0 = std::max(0, fila(n.top())), j1 = std::min(ny_ - 1, fila(n.bottom()));
    if (i0 > i1 || j0 > j1) return c;
    // The sum up to the far corner, less the strip above and the strip to the left, plus the
    // corner taken off twice. For columns 2 to 4 of row 1 that is s[2w+5] - s[w+5] - s[2w+2] +
    // s[w+2].
    const auto de = [&](const std::vector<int32_t>& s) {
        return int64_t(s[(size_t(j1) + 1) * w + size_t(i1) + 1]) - s[size_t(j0) * w + size_t(i1) + 1] -
               s[(size_t(j1) + 1) * w + size_t(i0)] + s[size_t(j0) * w + size_t(i0)];
    };
    // The counts are nested, not separate: one text cell, two drawn cells and three of bare model
    // give Tomadas 6, Dibujo 3 and Textos 1. A Tomadas of 0 therefore means that the other two are
    // 0 as well.
    c.Tomadas = de(sumas_[0]);
    c.Dibujo = de(sumas_[1]);
    c.Textos = de(sumas_[2]);
    return c;
}

int64_t Ocupacion::Cuenta(const QRectF& r) const { return Coste(r).Tomadas; }

namespace {

// What a place hides, and whether it may be taken at all (past the edge, only where it hides
// nothing; over `evita` only when every place is).
struct Valor_Sitio {
    // Declared first because the default comparison goes in order of declaration: an allowed place
    // sorts before a forbidden one, whatever the two hide.
    bool Vedado = false;
    Coste_Sitio Coste;
    auto operator<=>(const Valor_Sitio&) const = default;
};

// The place of one size that hides least, the first of those; -1 for none.
int mejor_sitio(const Ocupacion& o, const Sitios_Forma& f, const QRectF& evita, Valor_Sitio& valor) {
    int k = -1;
    std::optional<Valor_Sitio> menos;
    for (size_t i = 0; i < f.Cajas.size(); ++i) {
        Valor_Sitio v{false, o.Coste(f.Cajas[i])};
        // A forbidden place stays a candidate, so a size whose places are all forbidden still
        // returns the least bad of them.
        v.Vedado = (i >= f.Borde && !v.Coste.Nada()) ||
                   (!evita.isEmpty() && f.Cajas[i].normalized().intersects(evita.normalized()));
        if (!menos || v < *menos) menos = v, k = int(i);
    }
    if (menos) valor = *menos;
    return k;
}

} // namespace

Sitio_Elegido Sitio_Elige_Formas(const Ocupacion& o, const std::vector<Sitios_Forma>& formas, const QRectF& evita) {
    Sitio_Elegido s;
    Valor_Sitio menos;
    for (size_t f = 0; f < formas.size(); ++f) {
        Valor_Sitio v;
        const int k = mejor_sitio(o, formas[f], evita, v);
        if (k < 0) continue;
        if (!v.Vedado && v.Coste.Nada()) return {int(f), k};
        // Tomadas is left out of this weight, and the strict comparison keeps the earlier size on
        // a tie. With equal texts and 3 drawn cells each, a first size over 20 taken cells stays
        // ahead of a second over 8; a second with 2 drawn cells would replace it.
        const auto peso = [](const Valor_Sitio& x) { return std::tuple(x.Vedado, x.Coste.Textos, x.Coste.Dibujo); };
        if (s.Forma < 0 || peso(v) < peso(menos)) s = {int(f), k}, menos = v;
    }
    return s;
}

std::vector<QPointF> Sitios_Origenes(const QRectF& zona, const QRectF& caja, double paso, bool desde_y_mayor,
                                     const std::vector<QPointF>& preferidos, size_t& borde) {
    std::vector<QPointF> r;
    const QRectF z = zona.normalized(), c = caja.normalized();
    const auto cabe = [&](QPointF o) {
        const QRectF b = c.translated(o);
        return b.left() >= z.left() - 1e-9 && b.right() <= z.right() + 1e-9 && b.top() >= z.top() - 1e-9 &&
               b.bottom() <= z.bottom() + 1e-9;
    };
    for (const QPointF& o : preferidos)
        if (cabe(o)) r.push_back(o);
    borde = r.size();
    if (!(paso > 0) || !std::isfinite(paso)) return r;
    // Origins from the zone's edges inwards; a zone smaller than the box holds none.
    const double x0 = z.left() - c.left(), x1 = z.right() - c.right();
    const double y0 = z.top() - c.top(), y1 = z.bottom() - c.bottom();
    if (x1 < x0 || y1 < y0) return r;
    // Places are counted from x0 and the remainder stays unused: a range of 70 with a step of 20
    // gives 4 columns, at 0, 20, 40 and 60. The cap of 2001 places a side bounds the list when the
    // step is tiny.
    const int nx = int(std::min(2000.0, std::floor((x1 - x0) / paso))) + 1;
    const int ny = int(std::min(2000.0, std::floor((y1 - y0) / paso))) + 1;
    r.reserve(r.size() + size_t(nx) * size_t(ny));
    for (int j = 0; j < ny; ++j) {
        const double y = desde_y_mayor ? y1 - j * paso : y0 + j * paso;
        for (int i = 0; i < nx; ++i) r.emplace_back(x0 + i * paso, y);
        if (j == 0) borde = r.size();
    }
    return r;
}

namespace {

// The parts a run of n items is marked in: a large one on threads.
size_t partes_de(int64_t n) { return n >= 100000 ? Hilos_Disponibles(8) : 1; }

// uno(grid, k, part) for k = desde..hasta in `partes` parts, each marking a grid of its own (on
// threads when there are several), the grids joined into `o` after.
template <class F>
void en_partes(Ocupacion& o, int32_t desde, int32_t hasta, size_t partes, F&& uno) {
    const int64_t n = int64_t(hasta) - desde + 1;
    if (partes <= 1) {
        for (int32_t k = desde; k <= hasta; ++k) uno(o, k, size_t(0));
        return;
    }
    // Each part starts from a copy of o, so earlier marks are kept, and marks its own copy alone,
    // which needs no lock.
    std::vector<Ocupacion> propias(partes, o);
    En_Paralelo(partes, [&](size_t p) {
        // Neighbouring parts share a bound, so no item is skipped or done twice: 10 items from 1
        // in 4 parts are 1-2, 3-5, 6-7 and 8-10.
        const int32_t a = int32_t(desde + n * int64_t(p) / int64_t(partes));
        const int32_t b = int32_t(desde + n * int64_t(p + 1) / int64_t(partes)) - 1;
        for (int32_t k = a; k <= b; ++k) uno(propias[p], k, p);
    });
    for (const Ocupacion& x : propias) o.Une(x);
}

} // namespace

Ocupacion Ocupacion_Dibujo(const QRectF& todo, double altura_etiquetas, int celdas) {
    Ocupacion o(todo, celdas);
    const Trabajo& w = W;
    const auto& f = w.Ver_Flags;
    const auto& t = f.Terreno;
    const int32_t np = std::min({w.NPuntos, w.PtoX.Limite_Superior(), w.PtoY.Limite_Superior(), w.PtoCod.Limite_Superior(),
                                 w.PtoCapa.Limite_Superior()});
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    const auto punto = [&](int32_t i) { return QPointF(X[size_t(i)], Y[size_t(i)]); };
    const auto capa_vista = [&](int32_t c) {
        return c >= 1 && c <= std::min(w.NCapas, w.Capa_Datos.Limite_Superior()) && w.Capa_Datos.Datos()[size_t(c)].Activa != 0;
    };
    // The model, where its bands or its triangles are drawn: the ground the rest is drawn on.
    if (Hay_Triangulos(w) && ((t.Curvas_Ver == 1 && t.MDT_Coloreado > 0) || t.MDT_Ver == 1)) {
        const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
        const int32_t nt = std::min<int64_t>({int64_t(w.NTri), int64_t(a.size()) - 1, int64_t(b.size()) - 1, int64_t(c.size()) - 1});
        const auto valido = [np](int32_t i) { return i >= 1 && i <= np; };
        en_partes(o, 0, nt, partes_de(int64_t(nt) + 1), [&](Ocupacion& m, int32_t k, size_t) {
            const int32_t p = a[size_t(k)], q = b[size_t(k)], r = c[size_t(k)];
            if (valido(p) && valido(q) && valido(r)) m.Triangulo(punto(p), punto(q), punto(r), Ocupacion::Fondo);
        });
    }
    // Points, and block references by the box of their block (looked for after, on this thread).
    if (f.Puntos_Ver() == 1 || w.Ver_Bloques == 1) {
        const size_t partes = partes_de(np);
        std::vector<std::vector<int32_t>> bloques(partes);
        const auto capas = w.PtoCapa.Datos();
        en_partes(o, 1, np, partes, [&](Ocupacion& m, int32_t j, size_t parte) {
            // The code read in place: a large work builds no text for each point.
            const auto texto = w.PtoCod.Vista_De(j);
            const QStringView cod = texto.Vista();
            // The longer prefix is tested first, since a code beginning with three asterisks also
            // begins with two. Codes with three mark nothing; those with just two are set aside as
            // block references.
            if (cod.startsWith(QLatin1String("***")) || !capa_vista(capas[size_t(j)])) return;
            if (!cod.startsWith(QLatin1String("**"))) {
                if (f.Puntos_Ver() == 1) m.Punto(punto(j));
                return;
            }
            bloques[parte].push_back(j);
        });
        for (const auto& b : bloques)
            for (const int32_t j : b) {
                QString nombre;
                double giro = 0, escala = 1;
                Bloque_Lee_Codigo(w.PtoCod.Vista_De(j).Vista().toString(), nombre, giro, escala);
                for (int32_t k = 1; k <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++k) {
                    const Dibujo& d = Doc.Dibujos[k];
                    if (d.Nombre != nombre) continue;
                    const auto& v = d.Visualizacion.Vista_Estado;
                    const QPointF origen = Punto_Base(d.Puntos);
                    const double bx = origen.x(), by = origen.y();
                    const QPointF p = punto(j);
                    // The corners are measured from the block's base point, scaled, then set at
                    // the reference's point: with XMin 2, base 5, scale 2 and the point at 100,
                    // that side falls at 94.
                    o.Caja(QRectF(QPointF(p.x() + (v.XMin - bx) * escala, p.y() + (v.YMin - by) * escala),
                                  QPointF(p.x() + (v.XMax - bx) * escala, p.y() + (v.YMax - by) * escala)));
                    break;
                }
            }
    }
    if (f.Polilineas_Ver == 1) {
        const auto polis = w.Poli_Datos.Datos();
        const int32_t npol = std::min<int64_t>(w.NPol, int64_t(polis.size()) - 1);
        // Long segments cross many cells: a few thousand polylines are worth the threads.
        en_partes(o, 1, npol, npol >= 2000 ? Hilos_Disponibles(8) : 1, [&](Ocupacion& m, int32_t i, size_t) {
            const Poli_Datos& pl = polis[size_t(i)];
            if (!capa_vista(pl.Capa)) return;
            const auto v = pl.Vertices.Datos();
            for (int32_t k = 2; k <= std::min<int64_t>(pl.NVertices, int64_t(v.size()) - 1); ++k) {
                // Each vertex is joined to the one before it; an index outside 1..np drops the
                // segments that use it without ending the polyline.
                const int32_t a = v[size_t(k - 1)], b = v[size_t(k)];
                if (a >= 1 && b >= 1 && a <= np && b <= np) m.Segmento(punto(a), punto(b));
            }
        });
    }
    if (f.Textos_Ver() == 1)
        for (int32_t k = 1; k <= std::min(w.NTex, w.Texto_Datos.Limite_Superior()); ++k) {
            const Texto_Datos& x = w.Texto_Datos.Datos()[size_t(k)];
            const double h = std::fabs(x.Altura);
            if (!std::isfinite(h) || h <= 0) continue;
            // Its cell turned as the text is (its letters upwards at its orientation): about a
            // height wide a letter, 1.6 heights high from a little below its point.
            const auto polar = [](QPointF p, double az, double d) {
                double px = 0, py = 0;
                Punto_Polar(p.x(), p.y(), az, d, px, py);
                return QPointF(px, py);
            };
            const double largo = h * std::max<qsizetype>(1, x.Texto.size());
            // A height of 2.5 with 4 letters gives a cell 10 long, from 1 below the point to 4
            // above it. Adding 100 to the orientation turns from the letters' upward direction to
            // the line of writing.
            const QPointF A = polar({x.X, x.Y}, x.Orientacion, -0.4 * h), B = polar(A, x.Orientacion + 100, largo);
            const QPointF C = polar(B, x.Orientacion, 2 * h), D = polar(A, x.Orientacion, 2 * h);
            // Two triangles follow the turned cell closely; Caja would take the whole upright box
            // around it.
            o.Triangulo(A, B, C, Ocupacion::Texto);
            o.Triangulo(A, C, D, Ocupacion::Texto);
        }
    // The labels of the axes, with their letters as large as they are drawn, and their leaders.
    if (f.Polilineas_Ver == 1)
        Ejes_Etiquetas_Cajas(altura_etiquetas, [&o](const std::array<QPointF, 4>& q, QPointF p, QPointF base) {
            o.Triangulo(q[0], q[1], q[2], Ocupacion::Texto);
            o.Triangulo(q[0], q[2], q[3], Ocupacion::Texto);
            o.Segmento(p, base);
        });
    return o;
}

} // namespace qlm
