#include "terrain/delaunay.h"

#include "core/error_vb.h"
#include "terrain/circulo_barrido.h"
#include "terrain/malla_delaunay.h"
#include "terrain/motor_triangulacion.h"
#include "kernels/orden_hilbert.h"
#include "kernels/predicados_enteros.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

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

// A clockwise triangle of ranks as the sweep lists it: the corner of highest rank last (the point
// whose insertion made it).
MDT_Triangulo como_lista(int32_t a, int32_t b, int32_t c) {
    if (a > b && a > c) return {b, c, a};
    if (b > c) return {c, a, b};
    return {a, b, c};
}

// A triangle of the mesh, by rank, as the sweep lists it. The enclosing corners rank -3, -2, -1.
MDT_Triangulo como_lista(const int32_t* rango, const Malla_Delaunay& m, int32_t t) {
    return como_lista(rango[m.Esquina(3 * t)], rango[m.Esquina(3 * t + 2)], rango[m.Esquina(3 * t + 1)]); // clockwise
}

// The enclosing triangle keeps some hull triangles out of the mesh: those whose circle reaches one
// of its corners. They are the triangles between the mesh's points that touch a corner, outside
// the sides that face one: the pockets between those sides and the convex hull, filled here and
// appended to `lista`.
void completa_casco(const std::vector<Punto_Rango>& puntos, const int32_t* rango, const Malla_Delaunay& m,
                    std::vector<MDT_Triangulo>& lista) {
    std::vector<int32_t> indice(puntos.size(), -1), posicion;
    std::vector<double> x, y;
    std::vector<std::pair<int32_t, int32_t>> bordes;
    const auto de = [&](int32_t p) {
        if (indice[size_t(p)] < 0) {
            indice[size_t(p)] = int32_t(posicion.size());
            posicion.push_back(p);
            x.push_back(puntos[size_t(p)].x);
            y.push_back(puntos[size_t(p)].y);
        }
        return indice[size_t(p)];
    };
    for (int32_t t = 0; t < m.Triangulos(); ++t) {
        const int32_t e[3] = {m.Esquina(3 * t), m.Esquina(3 * t + 1), m.Esquina(3 * t + 2)};
        if (rango[e[0]] >= 1 && rango[e[1]] >= 1 && rango[e[2]] >= 1) continue;
        for (int j = 0; j < 3; ++j)
            if (rango[e[j]] >= 1 && rango[e[(j + 1) % 3]] >= 1) bordes.push_back({de(e[j]), de(e[(j + 1) % 3])});
            else if (rango[e[j]] >= 1) de(e[j]);
    }
    const std::vector<int32_t> r = Triangula_Bolsas(x, y, bordes);
    for (size_t k = 0; k + 2 < r.size(); k += 3) // counter-clockwise: the sweep's order is the other way round
        lista.push_back(como_lista(rango[posicion[size_t(r[k])]], rango[posicion[size_t(r[k + 2])]], rango[posicion[size_t(r[k + 1])]]));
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
        // The enclosing triangle of the sweep, about the middle of the points' box, when its corners
        // are 32-bit numbers. Wider sets (beyond about 61 km) triangulate about the middle of the
        // box instead, in a triangle that reaches three times its half side: up to about 143 km.
        const int64_t dx = int64_t(xmax) - xmin, dy = int64_t(ymax) - ymin;
        const double dmax = double(std::max(dx, dy));
        const double xmid = std::nearbyint((double(xmax) + xmin) / 2.0), ymid = std::nearbyint((double(ymax) + ymin) / 2.0);
        const double barrido[6] = {xmid - 2 * dmax, ymid - dmax, xmid, ymid + 2 * dmax, xmid + 2 * dmax, ymid - dmax};
        const bool caben = std::all_of(std::begin(barrido), std::end(barrido),
                                       [](double c) { return c >= -2147483648.0 && c <= 2147483647.0; });
        int64_t ox = 0, oy = 0; // the mesh works on the vertices' coordinates less these
        int32_t esquina[6];
        if (caben) {
            for (int j = 0; j < 6; ++j) esquina[j] = int32_t(barrido[j]);
            for (int j = 0; j < 3; ++j) v[size_t(n + 1 + j)] = {esquina[2 * j], esquina[2 * j + 1], 0};
        } else {
            ox = int64_t(xmid), oy = int64_t(ymid);
            const int64_t h = std::max({int64_t(xmax) - ox, ox - xmin, int64_t(ymax) - oy, oy - ymin}) + 1;
            if (3 * h > 2147483647) throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
            const int32_t h1 = int32_t(h), h3 = int32_t(3 * h);
            const int32_t e[6] = {-h3, -h1, 0, h3, h3, -h1};
            std::copy(std::begin(e), std::end(e), esquina);
            for (int j = 0; j < 3; ++j) v[size_t(n + 1 + j)] = {}; // beyond the vertices' range
        }

        // Every point at one place: nothing is made.
        const bool plano = dmax == 0;
        // The points go in by rounds along a Hilbert curve, each with its X order as its rank.
        const std::vector<int32_t> orden = Orden_Insercion(&v[1].X, &v[1].Y, n, 3);
        std::vector<Punto_Rango> puntos(size_t(n) + 3);
        for (int32_t k = 0; k < n; ++k) {
            const int32_t id = orden[size_t(k)] + 1;
            puntos[size_t(k)] = {int32_t(v[size_t(id)].X - ox), int32_t(v[size_t(id)].Y - oy), id};
        }
        for (int32_t j = 0; j < 3; ++j) puntos[size_t(n + j)] = {esquina[2 * j], esquina[2 * j + 1], j - 3};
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
            const MDT_Vertice& p = v[size_t(puntos[size_t(i - 1)].rango)];
            if (banda_vacia) {
                banda.x_previo = banda.x_barrido = p.X;
                banda.arriba = banda.abajo = p.Y;
                banda_vacia = false;
            }
            banda.x_previo = std::min<double>(banda.x_previo, p.X);
            banda.x_barrido = std::max<double>(banda.x_barrido, p.X);
            banda.arriba = std::max(banda.arriba, p.Y);
            banda.abajo = std::min(banda.abajo, p.Y);
            if (malla) malla->Inserta(i - 1);
        }
        if (plano) return res;

        // The triangles with an enclosing corner are dropped, and the hull's pockets filled. All
        // come listed by their last corner, then their first.
        const int32_t nt = malla->Triangulos();
        std::vector<int32_t> rangos(puntos.size());
        for (size_t k = 0; k < puntos.size(); ++k) rangos[k] = puntos[k].rango;
        const int32_t* rango = rangos.data();
        std::vector<MDT_Triangulo> lista;
        lista.reserve(size_t(nt));
        for (int32_t t = 0; t < nt; ++t) {
            const MDT_Triangulo l = como_lista(rango, *malla, t);
            if (l.V1 >= 1 && l.V2 >= 1) lista.push_back(l); // the enclosing corners rank lowest
        }
        completa_casco(puntos, rango, *malla, lista);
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
