/*
 * Refines the triangle model by halving long sides until a pass adds no point or the triangle
 * limit is passed. Each pass copies the triangles into a Pase, splits there while new points go
 * straight into the shared point arrays, and then writes the survivors back through compacta.
 * Sides are identified by their pair of point numbers, which is how the triangle across a side is
 * found and split at the same midpoint.
 */
#include "terrain/subdividir.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/z_interpola.h"
#include "model/capas_crea.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/mdt_ordena.h"
#include "view/redibujo_ligero.h"

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace qlm {

namespace {

const QString Titulo = QStringLiteral("Subdividir en triángulos más pequeños");
// A pass stops growing the model beyond this many triangles: a very small maximum would
// otherwise multiply it until memory runs out.
constexpr int32_t Limite_Triangulos = 20000000;

// Length in plan; heights do not count towards the maximum.
double largo_lado(int32_t a, int32_t b) {
    const Trabajo& w = W;
    return std::sqrt((w.PtoX[a] - w.PtoX[b]) * (w.PtoX[a] - w.PtoX[b]) + (w.PtoY[a] - w.PtoY[b]) * (w.PtoY[a] - w.PtoY[b]));
}

// Whole units, halves to the even neighbour.
double redondo(double v) { return std::nearbyint(v); }

// Gives a side one key whichever way round a triangle runs along it: 7-3 and 3-7 are both 3-7.
std::pair<int32_t, int32_t> clave(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

// Working copy of the triangles for one pass. Triangles are only appended or flagged as replaced,
// never erased, so the indices held in por_lado remain valid.
struct Pase {
    std::vector<int32_t> t1, t2, t3;
    std::vector<char> sustituido;
    std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> por_lado; // side -> triangles, ascending

    void anade(int32_t a, int32_t b, int32_t c) {
        // The index is taken before the push, which makes it the new triangle's own position and
        // keeps each list in por_lado ascending.
        const int32_t k = int32_t(t1.size());
        t1.push_back(a), t2.push_back(b), t3.push_back(c);
        sustituido.push_back(0);
        por_lado[clave(a, b)].push_back(k);
        por_lado[clave(b, c)].push_back(k);
        por_lado[clave(c, a)].push_back(k);
    }
};

// Puts the pass's surviving triangles, in order, into the triangle arrays.
void compacta(const Pase& p) {
    Trabajo& w = W;
    std::vector<int32_t> quedan;
    for (size_t k = 0; k < p.t1.size(); ++k)
        if (!p.sustituido[k]) quedan.push_back(int32_t(k));
    // NTri is the highest slot, counted from 0, not the number of triangles; with none left it is
    // -1, while the arrays keep a size of at least 0.
    const int32_t n = int32_t(quedan.size()) - 1;
    w.NTri = n;
    w.Tri1.Redim(std::max(n, 0));
    w.Tri2.Redim(std::max(n, 0));
    w.Tri3.Redim(std::max(n, 0));
    for (int32_t i = 0; i <= n; ++i) {
        const size_t k = size_t(quedan[size_t(i)]);
        w.Tri1[i] = p.t1[k], w.Tri2[i] = p.t2[k], w.Tri3[i] = p.t3[k];
    }
}

} // namespace

void MDT_Subdidvidir() {
    Trabajo& w = W;
    if (Hay_MDT(Titulo) == 0) return;
    double mayor = 0;
    for (int32_t t = 0; t <= w.NTri; ++t)
        mayor = std::max({mayor, redondo(largo_lado(w.Tri1[t], w.Tri2[t])), redondo(largo_lado(w.Tri2[t], w.Tri3[t])),
                          redondo(largo_lado(w.Tri3[t], w.Tri1[t]))});
    // Half of the longest rounded side is offered: 37.4 rounds to 37 and gives 18.5.
    const double maximo = Ext_Pide_Numero2(mayor / 2, QStringLiteral("Insertar MDT - Distancia máxima de los lados :"), 3);
    if (!(maximo > 0)) return;
    Cede_Ya();
    Ventana().Puntero_Pantalla_Espera(true);
    const int32_t capa = Capa_Propiedad_Pon(QStringLiteral("MDT_Inserta"), RGB(255, 255, 255), 0, 0, 0);
    // Outlives the passes, so a side once split does not get a second midpoint.
    std::set<std::pair<int32_t, int32_t>> partidos;
    Pase p;
    bool en_pase = false;
    try {
        for (;;) {
            // Only triangles present at the start of the pass are visited; the halves created in
            // it wait for the next one.
            const int32_t puntos0 = w.NPuntos, ntri0 = w.NTri;
            p = Pase{};
            for (int32_t t = 0; t <= ntri0; ++t) p.anade(w.Tri1[t], w.Tri2[t], w.Tri3[t]);
            // Set only once the copy is complete, because the handler writes p back and a partial
            // copy would lose triangles.
            en_pase = true;
            for (int32_t i = 0; i <= ntri0; ++i) {
                if (p.sustituido[size_t(i)]) continue;
                const int32_t a = p.t1[size_t(i)], b = p.t2[size_t(i)], c = p.t3[size_t(i)];
                const double l12 = redondo(largo_lado(a, b)), l23 = redondo(largo_lado(b, c)), l31 = redondo(largo_lado(c, a));
                // Of equal rounded lengths the later side wins.
                int32_t v = a, u = b, t = c;
                // v-u is the side to split and t the corner facing it. Sides of 10.2, 9.8 and 5
                // round to 10, 10 and 5, so the second is taken.
                if (l23 >= l31 && l23 >= l12) v = b, u = c, t = a;
                if (l31 >= l23 && l31 >= l12) v = c, u = a, t = b;
                // Compared unrounded; a side exactly at the maximum is still split.
                if (largo_lado(v, u) < maximo) continue;
                if (partidos.count(clave(v, u))) continue;
                const double xm = (w.PtoX[v] + w.PtoX[u]) / 2, ym = (w.PtoY[v] + w.PtoY[u]) / 2;
                const double zm = Z_Interpola_Tramo(w.PtoX[v], w.PtoY[v], w.PtoZ[v], w.PtoX[u], w.PtoY[u], w.PtoZ[u], w.PtoX[t],
                                                    w.PtoY[t], w.PtoZ[t], xm, ym);
                Punto_crea(QString(), xm, ym, zm, QString(), capa);
                const int32_t m = w.NPuntos;
                // Flagged only after the point exists: if Punto_crea throws, triangle i still
                // stands in p and is written back.
                p.sustituido[size_t(i)] = 1;
                p.anade(u, m, t);
                p.anade(v, m, t);
                partidos.insert(clave(v, u));
                // The lowest triangle still standing across the same side is split at m too.
                for (int32_t j : p.por_lado[clave(v, u)]) {
                    if (j == i || p.sustituido[size_t(j)]) continue;
                    const int32_t x = p.t1[size_t(j)], y = p.t2[size_t(j)], z = p.t3[size_t(j)];
                    // The corner of the neighbour that is not on the shared side.
                    const int32_t resto = x != v && x != u ? x : y != v && y != u ? y : z;
                    p.sustituido[size_t(j)] = 1;
                    p.anade(u, m, resto);
                    p.anade(v, m, resto);
                    break;
                }
            }
            compacta(p);
            en_pase = false;
            if (w.NPuntos == puntos0 || w.NTri > Limite_Triangulos) break;
        }
    } catch (const ErrorVB& e) {
        if (en_pase) compacta(p); // the model stays whole: the split triangles are already replaced
        Error_Informe(Error_Mensaje(QStringLiteral("MDT_Subdidvidir en "), e.numero, e.descripcion), e.fuente);
    }
    Dibuja_1(0);
    MDT_Ordena_X(w.PtoZ, -1);
    // Also reached after a caught error, so the wait cursor does not remain.
    Ventana().Puntero_Pantalla_Espera(false);
}

} // namespace qlm
