/*
 * Builds solids out of closed face polylines in W: prisms raised over a polyline, wall outlines
 * and buildings of several storeys. New points and polylines are appended, so the code finds each
 * one through the count right after creating it, and neighbouring faces share points by index
 * instead of repeating coordinates. Vertices are numbered from 1, and slot 0 holds the kind of the
 * polyline.
 */
#include "model/solidos.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "model/poli_paralelas.h"
#include "model/polilineas_crea.h"
#include "work/en3d_estado.h"

#include <vector>

namespace qlm {

namespace {

double real_x_solido(int32_t i) { return std::as_const(W.PtoX)[i]; }
double real_y_solido(int32_t i) { return std::as_const(W.PtoY)[i]; }
double real_z_solido(int32_t i) { return std::as_const(W.PtoZ)[i]; }

int32_t vertice_solido(int32_t pol, int32_t v) { return std::as_const(W.Poli_Datos)[pol].Vertices[v]; }

// A new polyline of the given points, kind -71, on layer `capa`.
void cara_solido(const std::vector<int32_t>& puntos, int32_t capa) {
    Poli_crea(int32_t(puntos.size()), capa);
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    for (size_t k = 0; k < puntos.size(); ++k) p.Vertices[int32_t(k) + 1] = puntos[k];
    p.Vertices[0] = Tipo_Cara_Solido;
    p.Capa = capa;
}

int32_t punto_bim_solido(int32_t base, double z, int32_t capa) {
    Punto_crea(QString(), real_x_solido(base), real_y_solido(base), z, Codigo_BIM, capa);
    return W.NPuntos;
}

} // namespace

// Closed means that the first and last vertices are the same point index; two different points at
// the same coordinates do not count.
bool Poli_Cerrada_Indices(int32_t pol) {
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    return p.NVertices >= 2 && std::as_const(p.Vertices)[1] == std::as_const(p.Vertices)[p.NVertices];
}

bool Solido_Cotas(int32_t pol, double& zmax, double& zmedia, double& zmin) {
    if (pol < 1 || pol > W.NPol) return false;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    // The repeated closing vertex is left out so that it does not weigh twice in the mean: heights
    // 10, 12, 14 and again 10 give 12, not 11.5.
    const int32_t n = p.NVertices - (Poli_Cerrada_Indices(pol) ? 1 : 0);
    if (n < 1) return false;
    double suma = 0;
    for (int32_t v = 1; v <= n; ++v) {
        const double z = real_z_solido(vertice_solido(pol, v));
        if (v == 1) zmax = zmin = z;
        zmax = std::max(zmax, z);
        zmin = std::min(zmin, z);
        suma += z;
    }
    zmedia = suma / n;
    return true;
}

// Makes one top point above each vertex, one side face per segment and, for a closed polyline, a
// roof. With 100 points before and a closed square of 5 vertices, the tops are 101 to 104, the
// fifth vertex reuses 101, and the roof runs 101, 102, 103, 104, 101. This relies on the tops
// being numbered consecutively from n0 + 1.
void Solido_Levanta(int32_t pol, double altura, int32_t corona, double base) {
    const int32_t capa = std::as_const(W.Poli_Datos)[pol].Capa;
    const int32_t n = std::as_const(W.Poli_Datos)[pol].NVertices;
    const bool cerrada = Poli_Cerrada_Indices(pol);
    const int32_t n0 = W.NPuntos;
    // With corona 1 the top is level at base + altura; otherwise it follows the ground, so a
    // vertex at 48 raised by 3 ends at 51.
    const auto cota = [&](int32_t v) { return (corona == 1 ? base : real_z_solido(vertice_solido(pol, v))) + altura; };
    int32_t previo = 0;
    for (int32_t i = 1; i <= n; ++i) {
        int32_t tope;
        if (cerrada && i == n) tope = n0 + 1;
        else tope = punto_bim_solido(vertice_solido(pol, i), cota(i), capa);
        // Goes along the bottom, back along the top and returns to its first point. The first
        // vertex has no previous top, so it only sets previo.
        if (i > 1) cara_solido({vertice_solido(pol, i - 1), vertice_solido(pol, i), tope, previo, vertice_solido(pol, i - 1)}, capa);
        previo = tope;
    }
    if (cerrada && n >= 2) {
        std::vector<int32_t> techo;
        for (int32_t k = 1; k <= n - 1; ++k) techo.push_back(n0 + k);
        techo.push_back(n0 + 1);
        cara_solido(techo, capa);
    }
}

int32_t Muro_Contorno(int32_t pol, double ancho) {
    const int32_t capa = std::as_const(W.Poli_Datos)[pol].Capa;
    const int32_t npol = W.NPol;
    double d = ancho;
    Paralela_a_Pol(pol, d, -1, -1);
    // An unchanged count means no parallel was made, and 0 tells the caller so.
    if (W.NPol == npol) return 0;
    const int32_t q = W.NPol;
    Poli_Datos& m = W.Poli_Datos[q];
    const int32_t nm = m.NVertices, n = std::as_const(W.Poli_Datos)[pol].NVertices;
    for (int32_t v = 1; v <= nm; ++v) {
        const int32_t p = std::as_const(m.Vertices)[v];
        if (p < 1 || p > W.NPuntos) continue;
        // The wall's own points, on its layer: switching the layer off hides the whole wall.
        W.PtoCod[p] = Codigo_BIM;
        W.PtoCapa[p] = int16_t(capa);
    }
    // The outline runs along the parallel, back along the original in reverse and closes on its
    // first point. Four vertices on each side give 4 + 4 + 1 = 9.
    m.Vertices.Redim_Preserve(nm + n + 1);
    for (int32_t k = 1; k <= n; ++k) m.Vertices[nm + k] = vertice_solido(pol, n + 1 - k);
    m.Vertices[nm + n + 1] = std::as_const(m.Vertices)[1];
    m.NVertices = nm + n + 1;
    m.Capa = capa;
    return q;
}

void Edificio_Levanta(int32_t pol, const Edificio_Ajustes& a, QString* paso) {
    // Records the stage reached for the caller; a null paso is accepted and nothing is recorded.
    const auto en = [paso](const char* p) {
        if (paso) *paso = QString::fromLatin1(p);
    };
    if (!Poli_Cerrada_Indices(pol)) return;
    const int32_t capa = std::as_const(W.Poli_Datos)[pol].Capa;
    const int32_t nv = std::as_const(W.Poli_Datos)[pol].NVertices;
    std::vector<int32_t> esquinas;
    // Stops before the last vertex, which repeats the first.
    for (int32_t v = 1; v < nv; ++v) esquinas.push_back(vertice_solido(pol, v));
    // Creates a ring of points h above the corners and a horizontal face through them. The ring
    // repeats its first point at the end, so caras can join two rings by walking them side by
    // side.
    const auto anillo = [&](double h) {
        std::vector<int32_t> r;
        en("6");
        for (int32_t e : esquinas) r.push_back(punto_bim_solido(e, (a.corona == 1 ? a.base : real_z_solido(e)) + h, capa));
        r.push_back(r.front());
        en("5");
        cara_solido(r, capa);
        return r;
    };
    const auto caras = [&](const std::vector<int32_t>& lo, const std::vector<int32_t>& up) {
        en("4  ");
        for (size_t j = 1; j < lo.size(); ++j) cara_solido({lo[j - 1], lo[j], up[j], up[j - 1], lo[j - 1]}, capa);
    };
    std::vector<int32_t> lo = esquinas;
    lo.push_back(esquinas.front());
    double h = 0;
    // Each storey adds two rings, one at the top of its walls and one above the slab. With altura
    // 3, forjado 0.3 and two storeys they lie at 3, 3.3, 6.3 and 6.6.
    for (int32_t s = 1; s <= a.plantas; ++s) {
        h += a.altura;
        std::vector<int32_t> up = anillo(h);
        // Only types 1 and 3 get the storey walls; the slab edge below is made for all types.
        if (a.tipo == 1 || a.tipo == 3) caras(lo, up);
        // The upper ring becomes the lower one of the next band, so stacked faces share their
        // points.
        lo = up;
        h += a.forjado;
        up = anillo(h);
        caras(lo, up);
        lo = up;
    }
}

} // namespace qlm
