#include "terrain/delaunay.h"

#include "core/error_vb.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

namespace qlm {

namespace {

// 32-bit integer arithmetic: a result outside the range is the overflow error.
int32_t rango32(int64_t v) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
    return int32_t(v);
}
int32_t suma(int32_t a, int32_t b) { return rango32(int64_t(a) + b); }
int32_t resta(int32_t a, int32_t b) { return rango32(int64_t(a) - b); }
// Rounds to the nearest 32-bit integer, halves to even.
int32_t entero(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
    return int32_t(r);
}

constexpr double EPS = 0.000001;

// The circle of a triangle as the test computes it from its stored corner order. `plano` is
// false for three corners on one horizontal line: the test then answers false without a circle.
struct Circulo {
    double xc = 0, yc = 0, rsqr = 0, derecha = 0; // derecha = xc + r, the completion bound
    bool plano = false;
};

Circulo circulo_de(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) {
    Circulo c;
    if (std::abs(double(resta(y1, y2))) < EPS && std::abs(double(resta(y2, y3))) < EPS) {
        c.plano = true;
        return c;
    }
    double xc, yc;
    if (std::abs(double(resta(y2, y1))) < EPS) {
        const double m2 = -double(resta(x3, x2)) / double(resta(y3, y2));
        const double mx2 = double(suma(x2, x3)) / 2.0;
        const double my2 = double(suma(y2, y3)) / 2.0;
        xc = double(suma(x2, x1)) / 2.0;
        yc = m2 * (xc - mx2) + my2;
    } else if (std::abs(double(resta(y3, y2))) < EPS) {
        const double m1 = -double(resta(x2, x1)) / double(resta(y2, y1));
        const double mx1 = double(suma(x1, x2)) / 2.0;
        const double my1 = double(suma(y1, y2)) / 2.0;
        xc = double(suma(x3, x2)) / 2.0;
        yc = m1 * (xc - mx1) + my1;
    } else {
        const double m1 = -double(resta(x2, x1)) / double(resta(y2, y1));
        const double m2 = -double(resta(x3, x2)) / double(resta(y3, y2));
        const double mx1 = double(suma(x1, x2)) / 2.0;
        const double mx2 = double(suma(x2, x3)) / 2.0;
        const double my1 = double(suma(y1, y2)) / 2.0;
        const double my2 = double(suma(y2, y3)) / 2.0;
        if (m1 == m2) xc = 0; // collinear corners
        else xc = (m1 * mx1 - m2 * mx2 + my2 - my1) / (m1 - m2);
        yc = m1 * (xc - mx1) + my1;
    }
    c.xc = xc;
    c.yc = yc;
    c.rsqr = (x2 - xc) * (x2 - xc) + (y2 - yc) * (y2 - yc);
    c.derecha = xc + std::sqrt(c.rsqr);
    return c;
}

bool dentro(const Circulo& c, int32_t xp, int32_t yp) {
    const double drsqr = (xp - c.xc) * (xp - c.xc) + (yp - c.yc) * (yp - c.yc);
    return drsqr <= c.rsqr;
}

// A triangle of the run. `pos` is its position in the list. Slots of removed triangles are used
// again; `gen` changes at every removal, so a reference made for the old triangle goes stale.
struct Tri {
    int32_t v1, v2, v3;
    int32_t pos;
    uint32_t gen;
    Circulo c;
};

// A reference to a triangle from the grid.
struct Ref {
    int32_t id;
    uint32_t gen;
};

// A triangle whose circle is too big for the grid, with its circle at hand for the scan.
struct Ref_Grande {
    double xc, yc, rsqr, derecha;
    int32_t id;
    uint32_t gen;
};

// Uniform grid over the point extent holding, per cell, the triangles whose circle's box meets
// it. Queries come in ascending X, so the columns left of the query are released as it moves.
class Rejilla {
public:
    Rejilla(int32_t xmin, int32_t xmax, int32_t ymin, int32_t ymax, int32_t n) : x0_(xmin), y0_(ymin) {
        const double dx = std::max(1.0, double(xmax) - xmin), dy = std::max(1.0, double(ymax) - ymin);
        const double celdas = std::max(1.0, n / 2.0);
        double lado = std::sqrt(dx * dy / celdas);
        lado = std::max({lado, dx / 65536.0, dy / 65536.0, 1.0});
        lado_ = lado;
        nx_ = std::max(1, int32_t(std::ceil(dx / lado)) + 1);
        ny_ = std::max(1, int32_t(std::ceil(dy / lado)) + 1);
        celdas_.resize(size_t(nx_) * size_t(ny_));
    }

    // False when the circle's box covers too many cells: the caller keeps it aside.
    bool Anade(Ref ref, const Circulo& c) {
        const double r = std::sqrt(c.rsqr) + 2.0; // margin over the rounding of the test
        const int32_t cx0 = col(c.xc - r), cx1 = col(c.xc + r), cy0 = fil(c.yc - r), cy1 = fil(c.yc + r);
        if (int64_t(cx1 - cx0 + 1) * (cy1 - cy0 + 1) > 64) return false;
        for (int32_t i = std::max(cx0, col_min_); i <= cx1; ++i)
            for (int32_t j = cy0; j <= cy1; ++j) celdas_[size_t(i) * ny_ + j].push_back(ref);
        return true;
    }

    std::vector<Ref>& Celda(int32_t x, int32_t y) {
        const int32_t cx = col(x);
        while (col_min_ < cx) { // columns left of the sweep are never asked again
            for (int32_t j = 0; j < ny_; ++j) std::vector<Ref>().swap(celdas_[size_t(col_min_) * ny_ + j]);
            ++col_min_;
        }
        return celdas_[size_t(cx) * ny_ + fil(y)];
    }

private:
    int32_t col(double x) const { return std::clamp(int32_t(std::floor((x - x0_) / lado_)), 0, nx_ - 1); }
    int32_t fil(double y) const { return std::clamp(int32_t(std::floor((y - y0_) / lado_)), 0, ny_ - 1); }
    double x0_, y0_, lado_ = 1;
    int32_t nx_ = 1, ny_ = 1, col_min_ = 0;
    std::vector<std::vector<Ref>> celdas_;
};

struct Lado {
    int32_t a, b;
};

// Cancels every side met twice in opposite directions: side j pairs with the first later side
// not yet cancelled that runs the other way.
void cancela_lados(std::vector<Lado>& e) {
    const size_t n = e.size();
    for (size_t j = 0; j + 1 < n; ++j) {
        if (e[j].a == 0 && e[j].b == 0) continue;
        for (size_t k = j + 1; k < n; ++k) {
            if (e[k].a == 0 && e[k].b == 0) continue;
            if (e[j].a == e[k].b && e[j].b == e[k].a) {
                e[j] = {0, 0};
                e[k] = {0, 0};
                break;
            }
        }
    }
}

} // namespace

bool MDT_CircumCircle(int32_t xp, int32_t yp, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                      int32_t y3, double& xc, double& yc, double& r) {
    const Circulo c = circulo_de(x1, y1, x2, y2, x3, y3);
    if (c.plano) return false;
    xc = c.xc;
    yc = c.yc;
    r = std::sqrt(c.rsqr);
    return dentro(c, xp, yp);
}

MDT_Resultado Triangulate2(std::vector<MDT_Vertice>& v, int32_t n, std::vector<MDT_Triangulo>& salida,
                           const MDT_Progreso& progreso) {
    MDT_Resultado res;
    salida.assign(1, MDT_Triangulo{});
    int16_t etiqueta = 0;
    try {
        if (n < 1 || int64_t(v.size()) < int64_t(n) + 4) throw ErrorVB(errores::Subindice, Error_Descripcion(errores::Subindice));
        int32_t xmin = v[1].X, xmax = v[1].X, ymin = v[1].Y, ymax = v[1].Y;
        for (int32_t i = 2; i <= n; ++i) {
            xmin = std::min(xmin, v[i].X);
            xmax = std::max(xmax, v[i].X);
            ymin = std::min(ymin, v[i].Y);
            ymax = std::max(ymax, v[i].Y);
        }
        const int32_t dx = resta(xmax, xmin), dy = resta(ymax, ymin);
        const double dmax = dx > dy ? dx : dy;
        const double xmid = std::nearbyint(double(suma(xmax, xmin)) / 2.0);
        const double ymid = std::nearbyint(double(suma(ymax, ymin)) / 2.0);
        v[n + 1] = {entero(xmid - 2 * dmax), entero(ymid - dmax), 0};
        v[n + 2] = {entero(xmid), entero(ymid + 2 * dmax), 0};
        v[n + 3] = {entero(xmid + 2 * dmax), entero(ymid - dmax), 0};

        std::vector<Tri> tris;            // the triangles of the run, by id
        std::vector<int32_t> libres;      // ids of removed triangles, to be used again
        std::vector<int32_t> lista(1, 0); // position -> id; position 0 unused
        std::vector<Ref_Grande> grandes;  // triangles whose circle is too big for the grid
        Rejilla rejilla(xmin, xmax, ymin, ymax, n);
        tris.reserve(size_t(n) * 2 + 16);
        lista.reserve(size_t(n) * 2 + 16);
        // A circle computed for a triangle that a full scan would test later; an overflow there is
        // raised when that test would come.
        bool desborde_pendiente = false;

        auto crea = [&](int32_t a, int32_t b, int32_t c, bool se_probara) {
            Circulo cc;
            try {
                cc = circulo_de(v[a].X, v[a].Y, v[b].X, v[b].Y, v[c].X, v[c].Y);
            } catch (const ErrorVB&) {
                if (se_probara) desborde_pendiente = true;
                cc.plano = true;
            }
            int32_t id;
            if (libres.empty()) {
                id = int32_t(tris.size());
                tris.push_back(Tri{a, b, c, 0, 0, cc});
            } else {
                id = libres.back();
                libres.pop_back();
                Tri& t = tris[size_t(id)];
                t.v1 = a, t.v2 = b, t.v3 = c, t.c = cc;
            }
            Tri& t = tris[size_t(id)];
            t.pos = int32_t(lista.size());
            lista.push_back(id);
            if (!cc.plano && !rejilla.Anade(Ref{id, t.gen}, cc)) grandes.push_back({cc.xc, cc.yc, cc.rsqr, cc.derecha, id, t.gen});
        };
        crea(n + 1, n + 2, n + 3, true);

        MDT_Banda banda;
        banda.x_previo = banda.x_barrido = v[1].X;
        banda.arriba = banda.abajo = v[1].Y;
        int32_t alto_corr = 0, bajo_corr = 0;
        const int32_t paso = std::max(1, progreso.paso);

        std::vector<int32_t> cavidad;
        std::deque<int32_t> pendientes;
        std::vector<Lado> lados;
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t xi = v[i].X, yi = v[i].Y;
            if (i % paso == 0) {
                etiqueta = 41;
                if (progreso.en_paso) {
                    etiqueta = 46;
                    const bool aborta = progreso.en_paso(i, banda);
                    if (!progreso.sin_dibujo) alto_corr = bajo_corr = yi;
                    banda.x_previo = banda.x_barrido;
                    etiqueta = 47;
                    if (aborta) {
                        res.abortado = true;
                        res.ntri = 0;
                        salida.assign(1, MDT_Triangulo{});
                        return res;
                    }
                } else {
                    banda.x_previo = banda.x_barrido;
                    etiqueta = 47;
                }
            }
            if (desborde_pendiente) throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
            if (alto_corr < yi) banda.arriba = alto_corr = yi;
            if (bajo_corr > yi) banda.abajo = bajo_corr = yi;

            // The cavity: the incomplete triangles whose circle holds the point.
            cavidad.clear();
            std::vector<Ref>& celda = rejilla.Celda(xi, yi);
            for (size_t k = 0; k < celda.size();) {
                const Tri& t = tris[size_t(celda[k].id)];
                if (t.gen != celda[k].gen || t.c.derecha < xi) { // removed, or complete for good
                    if (t.gen == celda[k].gen && xi > banda.x_barrido) banda.x_barrido = xi;
                    celda[k] = celda.back();
                    celda.pop_back();
                    continue;
                }
                if (dentro(t.c, xi, yi)) cavidad.push_back(t.pos);
                ++k;
            }
            for (size_t k = 0; k < grandes.size();) {
                const Ref_Grande& g = grandes[k];
                if (tris[size_t(g.id)].gen != g.gen || g.derecha < xi) {
                    grandes[k] = grandes.back();
                    grandes.pop_back();
                    continue;
                }
                const double dx = xi - g.xc, dy = yi - g.yc;
                if (dx * dx + dy * dy <= g.rsqr) cavidad.push_back(tris[size_t(g.id)].pos);
                ++k;
            }

            // Replay the removals in the order of a scan from position 1: the last triangle
            // fills the gap and is looked at again before the scan moves on.
            std::sort(cavidad.begin(), cavidad.end());
            pendientes.assign(cavidad.begin(), cavidad.end());
            lados.clear();
            int32_t ntri = int32_t(lista.size()) - 1;
            while (!pendientes.empty()) {
                const int32_t j = pendientes.front();
                pendientes.pop_front();
                Tri& t = tris[size_t(lista[size_t(j)])];
                lados.push_back({t.v1, t.v2});
                lados.push_back({t.v2, t.v3});
                lados.push_back({t.v3, t.v1});
                t.pos = 0;
                ++t.gen;
                libres.push_back(lista[size_t(j)]);
                if (j != ntri) {
                    const int32_t movido = lista[size_t(ntri)];
                    lista[size_t(j)] = movido;
                    tris[size_t(movido)].pos = j;
                    if (!pendientes.empty() && pendientes.back() == ntri) {
                        pendientes.pop_back();
                        pendientes.push_front(j);
                    }
                }
                lista.pop_back();
                --ntri;
            }

            cancela_lados(lados);
            for (const Lado& e : lados) {
                if (e.a == 0 && e.b == 0) continue;
                crea(e.a, e.b, i, i < n);
                if (banda.arriba < yi) banda.arriba = yi;
                if (banda.abajo > yi) banda.abajo = yi;
            }
        }

        // Drop the triangles that use a super-triangle corner, the last filling each gap.
        int32_t ntri = int32_t(lista.size()) - 1;
        int32_t j = 0;
        do {
            ++j;
            if (j > ntri) break;
            const Tri& t = tris[size_t(lista[size_t(j)])];
            if (t.v1 > n || t.v2 > n || t.v3 > n) {
                lista[size_t(j)] = lista[size_t(ntri)];
                --j;
                --ntri;
            }
        } while (j < ntri);
        salida.resize(size_t(std::max(ntri, 0)) + 1);
        for (int32_t k = 1; k <= ntri; ++k) {
            const Tri& t = tris[size_t(lista[size_t(k)])];
            salida[size_t(k)] = {t.v1, t.v2, t.v3};
        }
        res.ntri = std::max(ntri, 0);
    } catch (const ErrorVB& e) {
        res.error = true;
        res.error_numero = e.numero;
        res.etiqueta = etiqueta;
    } catch (const std::bad_alloc&) {
        res.error = true;
        res.error_numero = 7; // out of memory
        res.etiqueta = etiqueta;
    }
    return res;
}

} // namespace qlm
