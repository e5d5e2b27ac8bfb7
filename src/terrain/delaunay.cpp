#include "terrain/delaunay.h"

#include "core/error_vb.h"
#include "terrain/circulo_barrido.h"
#include "terrain/malla_delaunay.h"
#include "terrain/orden_hilbert.h"
#include "terrain/predicados_enteros.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// Rounds to the nearest 32-bit integer, halves to even.
int32_t entero(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
    return int32_t(r);
}

} // namespace

bool MDT_CircumCircle(int32_t xp, int32_t yp, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                      int32_t y3, double& xc, double& yc, double& r) {
    const Circulo_Barrido c = Circulo_Del_Barrido(x1, y1, x2, y2, x3, y3);
    if (c.plano) return false;
    xc = c.xc;
    yc = c.yc;
    r = std::sqrt(c.rsqr);
    return Dentro_Del_Circulo(c, xp, yp);
}

namespace {

static_assert(sizeof(MDT_Vertice) == 3 * sizeof(int32_t), "the mesh reads X and Y three words apart");

// The sweep by X computes the circle of every triangle it keeps testing; an integer overflow there
// ends the run. These are the circles it computes for the enclosing triangle at its first point and
// for the three triangles that point makes, in their stored corner order.
void comprueba_circulo(const std::vector<MDT_Vertice>& v, int32_t a, int32_t b, int32_t c) {
    Circulo_Del_Barrido(v[size_t(a)].X, v[size_t(a)].Y, v[size_t(b)].X, v[size_t(b)].Y, v[size_t(c)].X, v[size_t(c)].Y);
}

void comprueba_paso(const std::vector<MDT_Vertice>& v, int32_t n, int32_t i) {
    if (i == 1) comprueba_circulo(v, n + 1, n + 2, n + 3);
    if (i == 2) {
        comprueba_circulo(v, n + 1, n + 2, 1);
        comprueba_circulo(v, n + 2, n + 3, 1);
        comprueba_circulo(v, n + 3, n + 1, 1);
    }
}

// A triangle of the mesh as the sweep lists it, by rank: clockwise, the corner of highest rank
// last (the point whose insertion made it). The enclosing corners rank -3, -2, -1.
MDT_Triangulo como_lista(const int32_t* rango, const Malla_Delaunay& m, int32_t t) {
    const int32_t a = rango[m.Esquina(3 * t)], b = rango[m.Esquina(3 * t + 2)], c = rango[m.Esquina(3 * t + 1)]; // clockwise
    if (a > b && a > c) return {b, c, a};
    if (b > c) return {c, a, b};
    return {a, b, c};
}

// Sorts by last corner, then first: stable passes of a radix sort on the last corner (1..n), then
// the few triangles that share one put in order of their first.
void ordena_por_ultima(std::vector<MDT_Triangulo>& t, int32_t n) {
    constexpr int Digito = 11;
    constexpr uint32_t Mascara = (1u << Digito) - 1;
    std::vector<MDT_Triangulo> otra(t.size());
    std::vector<uint32_t> cuenta(size_t(Mascara) + 2);
    for (int desplaza = 0; (uint32_t(n) >> desplaza) != 0; desplaza += Digito) {
        std::fill(cuenta.begin(), cuenta.end(), 0);
        for (const MDT_Triangulo& x : t) ++cuenta[((uint32_t(x.V3) >> desplaza) & Mascara) + 1];
        for (size_t c = 1; c < cuenta.size(); ++c) cuenta[c] += cuenta[c - 1];
        for (const MDT_Triangulo& x : t) otra[cuenta[(uint32_t(x.V3) >> desplaza) & Mascara]++] = x;
        t.swap(otra);
    }
    for (size_t i = 1; i < t.size(); ++i) {
        const MDT_Triangulo x = t[i];
        size_t j = i;
        for (; j > 0 && t[j - 1].V3 == x.V3 && t[j - 1].V1 > x.V1; --j) t[j] = t[j - 1];
        t[j] = x;
    }
}

// The vertex of a rank: points keep theirs, the enclosing corners are n + 1..n + 3.
int32_t exterior(int32_t rango, int32_t n) { return rango >= 1 ? rango : n + 4 + rango; }

} // namespace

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
        const int32_t dx = Resta32(xmax, xmin), dy = Resta32(ymax, ymin);
        const double dmax = dx > dy ? dx : dy;
        const double xmid = std::nearbyint(double(Suma32(xmax, xmin)) / 2.0);
        const double ymid = std::nearbyint(double(Suma32(ymax, ymin)) / 2.0);
        v[n + 1] = {entero(xmid - 2 * dmax), entero(ymid - dmax), 0};
        v[n + 2] = {entero(xmid), entero(ymid + 2 * dmax), 0};
        v[n + 3] = {entero(xmid + 2 * dmax), entero(ymid - dmax), 0};

        // Every point at one place: the enclosing corners coincide and nothing is made.
        const bool plano = dmax == 0;
        // The points go in by rounds along a Hilbert curve, each with its X order as its rank.
        const std::vector<int32_t> orden = Orden_Insercion(&v[1].X, &v[1].Y, n, 3);
        std::vector<Punto_Rango> puntos(size_t(n) + 3);
        for (int32_t k = 0; k < n; ++k) {
            const int32_t id = orden[size_t(k)] + 1;
            puntos[size_t(k)] = {v[size_t(id)].X, v[size_t(id)].Y, id};
        }
        for (int32_t j = 0; j < 3; ++j) puntos[size_t(n + j)] = {v[size_t(n + 1 + j)].X, v[size_t(n + 1 + j)].Y, j - 3};
        std::optional<Malla_Delaunay> malla;
        if (!plano) malla.emplace(puntos);

        MDT_Banda banda;
        bool banda_vacia = true;
        const int32_t paso = std::max(1, progreso.paso);
        for (int32_t i = 1; i <= n; ++i) {
            if (i % paso == 0) {
                etiqueta = 41;
                if (progreso.en_paso) {
                    etiqueta = 46;
                    const bool aborta = progreso.en_paso(i, banda);
                    etiqueta = 47;
                    if (aborta) {
                        res.abortado = true;
                        res.ntri = 0;
                        salida.assign(1, MDT_Triangulo{});
                        return res;
                    }
                }
                etiqueta = 47;
                banda_vacia = true;
            }
            comprueba_paso(v, n, i);
            const Punto_Rango& p = puntos[size_t(i - 1)];
            if (banda_vacia) {
                banda.x_previo = banda.x_barrido = p.x;
                banda.arriba = banda.abajo = p.y;
                banda_vacia = false;
            }
            banda.x_previo = std::min<double>(banda.x_previo, p.x);
            banda.x_barrido = std::max<double>(banda.x_barrido, p.x);
            banda.arriba = std::max(banda.arriba, p.y);
            banda.abajo = std::min(banda.abajo, p.y);
            if (malla) malla->Inserta(i - 1);
        }
        if (plano) return res;

        // The triangles with an enclosing corner are dropped; the circles the sweep would have
        // computed for them are checked for overflow as it would. The rest come listed by their
        // last corner, then their first.
        const int32_t nt = malla->Triangulos();
        std::vector<int32_t> rangos(puntos.size());
        for (size_t k = 0; k < puntos.size(); ++k) rangos[k] = puntos[k].rango;
        const int32_t* rango = rangos.data();
        std::vector<MDT_Triangulo> lista;
        lista.reserve(size_t(nt));
        for (int32_t t = 0; t < nt; ++t) {
            const MDT_Triangulo l = como_lista(rango, *malla, t);
            if (l.V1 < 1 || l.V2 < 1) { // an enclosing corner (they rank lowest, the last corner is not one)
                if (l.V3 < n) comprueba_circulo(v, exterior(l.V1, n), exterior(l.V2, n), exterior(l.V3, n));
                continue;
            }
            lista.push_back(l);
        }
        malla.reset();
        const int32_t ntri = int32_t(lista.size());
        ordena_por_ultima(lista, n);
        salida.resize(size_t(ntri) + 1);
        std::copy(lista.begin(), lista.end(), salida.begin() + 1);
        res.ntri = ntri;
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
