/*
 * Closes the three-sided gaps of the triangle model. Triangle sides left without a partner form
 * the border; from each border side the search steps to a second one at its end and looks for a
 * third that leads back to the start. Rings that are already triangles, or that have a model
 * vertex inside, are dropped. The accepted ones are gathered apart and appended to Tri1, Tri2 and
 * Tri3 together, so the search runs on unchanged arrays; the hole filler and the ordering then
 * work on the enlarged model.
 */
#include "terrain/tri_vacio.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "view/marca_xor.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "terrain/mdt_huecos.h"
#include "view/redibujo_ligero.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace qlm {

namespace {

// Point indices of one side. They start as smaller, larger, so two neighbouring triangles give the
// same pair; the search may turn a border side round later.
struct Lado {
    int32_t ini, fin;
};

// Rounds down rather than towards zero, so the steps stay even across zero: 0.004 gives 0 and
// -0.004 gives -1.
int64_t cm(double v) { return int64_t(std::floor(v * 100)); }

// Winding test of q against the triangle (0, 0), b, c in whole centimetres; points on a side count
// as inside.
bool en_triangulo(int64_t bx, int64_t by, int64_t cx, int64_t cy, int64_t qx, int64_t qy) {
    auto giro = [](int64_t ax, int64_t ay, int64_t bx_, int64_t by_, int64_t px, int64_t py) {
        // The product of two 64-bit differences may not fit in 64 bits, hence the wider type.
        const __int128 v = __int128(bx_ - ax) * (py - ay) - __int128(by_ - ay) * (px - ax);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    const int s1 = giro(0, 0, bx, by, qx, qy), s2 = giro(bx, by, cx, cy, qx, qy), s3 = giro(cx, cy, 0, 0, qx, qy);
    // Mixed signs mean outside, whichever way the triangle turns; a zero belongs to neither sign.
    // With b = (400, 0) and c = (0, 300), the point (100, 100) gives three positives and is
    // inside; (300, 200) gives a positive s1 and a negative s2 and is outside.
    const bool neg = s1 < 0 || s2 < 0 || s3 < 0, pos = s1 > 0 || s2 > 0 || s3 > 0;
    return !(neg && pos);
}

} // namespace

void MDT_busca_tri_vacio(int16_t interactivo) {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) {
        if (interactivo == -1) MsgBox(QStringLiteral("No hay MDT"), msg::Ok | msg::Critico, QStringLiteral("MDT busca triángulos vacios:"));
        return;
    }
    // True between Inicia and Termina, so the catch closes the process only when it is still open.
    bool abierto = false;
    Picture* pic = Ventana().Dibujo_Picture();
    try {
        // PtoTxt serves as a mark here, "1" for the points some triangle uses; whatever text the
        // points held is overwritten.
        for (int32_t i = 0; i <= w.NPuntos; ++i) w.PtoTxt[i].clear();
        for (int32_t t = 0; t <= w.NTri; ++t)
            for (int32_t p : {w.Tri1[t], w.Tri2[t], w.Tri3[t]})
                if (p >= 0 && p <= w.NPuntos) w.PtoTxt[p] = QStringLiteral("1");
        std::vector<int32_t> vertices; // ascending index, then kept in X order for the inside test
        for (int32_t p = 1; p <= w.NPuntos; ++p)
            if (w.PtoTxt[p] == QStringLiteral("1")) vertices.push_back(p);
        // The X order lets the inside test jump to the first vertex in reach and stop after the
        // last.
        std::sort(vertices.begin(), vertices.end(), [&](int32_t a, int32_t b) { return w.PtoX[a] < w.PtoX[b]; });
        const int32_t viejo = w.NTri;
        Inicia(QString(), 0);
        abierto = true;

        // Shared sides: each side meets the first later unshared occurrence of itself.
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Analizando triángulos perimetrales"));
        std::vector<Lado> lados;
        for (int32_t t = 0; t <= w.NTri; ++t) {
            const int32_t v[4] = {w.Tri1[t], w.Tri2[t], w.Tri3[t], w.Tri1[t]};
            for (int s = 0; s < 3; ++s) lados.push_back({std::min(v[s], v[s + 1]), std::max(v[s], v[s + 1])});
        }
        std::vector<char> compartido(lados.size(), 0);
        {
            // Sides waiting for a partner, keyed by both indices in one 64-bit value. A matched
            // side is erased, so of three equal sides the first two pair off and the third stays
            // on the border.
            std::unordered_map<uint64_t, size_t> abierto_lado;
            for (size_t i = 0; i < lados.size(); ++i) {
                const uint64_t k = (uint64_t(uint32_t(lados[i].ini)) << 32) | uint32_t(lados[i].fin);
                auto it = abierto_lado.find(k);
                if (it == abierto_lado.end()) abierto_lado.emplace(k, i);
                else compartido[it->second] = compartido[i] = 1, abierto_lado.erase(it);
            }
        }
        std::vector<Lado> borde;
        if (pic) pic->DrawWidth = 2;
        for (size_t i = 0; i < lados.size(); ++i) {
            if (compartido[i]) continue;
            borde.push_back(lados[i]);
            Marca_XOR(w.PtoX[lados[i].ini], w.PtoY[lados[i].ini], w.PtoX[lados[i].fin], w.PtoY[lados[i].fin], 0);
        }
        if (pic) pic->DrawWidth = 5;
        Ventana().Etiqueta_XYZ_Pon(1, QStringLiteral("Calculando perimetros de triángulos vacios"));

        // The search. Per point, the border sides touching it, in list order.
        const int32_t k = int32_t(borde.size());
        // A side is filed under both its ends, so turning it round later does not spoil these
        // lists.
        std::unordered_map<int32_t, std::vector<int32_t>> toca;
        for (int32_t s = 0; s < k; ++s) {
            toca[borde[size_t(s)].ini].push_back(s);
            if (borde[size_t(s)].fin != borde[size_t(s)].ini) toca[borde[size_t(s)].fin].push_back(s);
        }
        std::vector<char> usado(size_t(k), 0);
        std::vector<std::array<int32_t, 3>> nuevos;
        for (int32_t i = 0; i < k; ++i) {
            if (usado[size_t(i)]) continue;
            const std::vector<int32_t> ls = toca[borde[size_t(i)].fin];
            for (int32_t l : ls) {
                if (l == i || usado[size_t(l)]) continue;
                Lado& bl = borde[size_t(l)];
                // Makes l run on from the end of i: with i = 4-7 and l = 5-7, l becomes 7-5 and
                // the candidate is a = 4, b = 7, c = 5.
                if (borde[size_t(i)].fin == bl.fin) std::swap(bl.ini, bl.fin); // reversed for the rest of the run
                if (borde[size_t(i)].fin != bl.ini) continue;
                const int32_t a = borde[size_t(i)].ini, b = borde[size_t(i)].fin, c = bl.fin;
                for (int32_t m : toca[c]) {
                    if (m == i || m == l || usado[size_t(m)]) continue;
                    const Lado& bm = borde[size_t(m)];
                    if (!((bm.ini == c && bm.fin == a) || (bm.fin == c && bm.ini == a))) continue;
                    int16_t existe = 0;
                    // The sides of an isolated triangle also close on each other, so a ring alone
                    // does not prove a gap; -1 drops the candidate.
                    Tri_mira_si_existe(a, b, c, existe);
                    if (existe == -1) continue;
                    // A model vertex inside the candidate rejects it.
                    const double x0 = w.PtoX[a], y0 = w.PtoY[a];
                    const int64_t bx = cm(w.PtoX[b] - x0), by = cm(w.PtoY[b] - y0), cx = cm(w.PtoX[c] - x0), cy = cm(w.PtoY[c] - y0);
                    // The margin exceeds the centimetre that rounding down can shift a coordinate,
                    // so no vertex the integer test could count as inside is passed over.
                    const double xmin = std::min({w.PtoX[a], w.PtoX[b], w.PtoX[c]}) - 0.02;
                    const double xmax = std::max({w.PtoX[a], w.PtoX[b], w.PtoX[c]}) + 0.02;
                    auto it = std::lower_bound(vertices.begin(), vertices.end(), xmin,
                                               [&](int32_t p, double x) { return w.PtoX[p] < x; });
                    bool ocupado = false;
                    for (; it != vertices.end() && w.PtoX[*it] <= xmax && !ocupado; ++it) {
                        const int32_t p = *it;
                        if (p == a || p == b || p == c) continue;
                        const int64_t qx = cm(w.PtoX[p] - x0), qy = cm(w.PtoY[p] - y0);
                        // Beyond all three corners, with a at 0: for bx = 400 and cx = 250, a qx
                        // of -1 or 401 is skipped before the costlier winding test.
                        if ((qx < 0 && qx < bx && qx < cx) || (qx > 0 && qx > bx && qx > cx)) continue;
                        if ((qy < 0 && qy < by && qy < cy) || (qy > 0 && qy > by && qy > cy)) continue;
                        ocupado = en_triangulo(bx, by, cx, cy, qx, qy);
                    }
                    if (ocupado) continue;
                    if (interactivo == -1) {
                        const int32_t magenta = 16711935;
                        for (const Lado& s : {borde[size_t(i)], bl, bm})
                            Marca_XOR(w.PtoX[s.ini], w.PtoY[s.ini], w.PtoX[s.fin], w.PtoY[s.fin], magenta);
                    }
                    nuevos.push_back({a, b, c});
                    // One mark is enough: reaching the same ring again from l or m would need side
                    // i, which is skipped once used.
                    usado[size_t(i)] = 1;
                }
            }
        }
        if (!nuevos.empty()) {
            // NTri is the last slot, not the count: with NTri = 9, two new triangles fill slots 10
            // and 11.
            const int32_t base = w.NTri + 1;
            const int32_t ub = w.NTri + int32_t(nuevos.size());
            w.Tri1.Redim_Preserve(ub);
            w.Tri2.Redim_Preserve(ub);
            w.Tri3.Redim_Preserve(ub);
            for (size_t n = 0; n < nuevos.size(); ++n) {
                w.Tri1[base + int32_t(n)] = nuevos[n][0];
                w.Tri2[base + int32_t(n)] = nuevos[n][1];
                w.Tri3[base + int32_t(n)] = nuevos[n][2];
            }
            w.NTri = ub;
        }
        Termina();
        abierto = false;
        MDT_perimetros_internos_vacios();
        MDT_Ordena();
        if (interactivo == -1) {
            // Taken after the hole filler and the ordering, so it includes any change they make to
            // NTri.
            const int32_t anadidos = w.NTri - viejo;
            if (anadidos > 0)
                MsgBox(QStringLiteral("Se han encontrado ") + QString::number(anadidos) + QStringLiteral(" triángulos vacios en el MDT"),
                       msg::Ok | msg::Informacion, QStringLiteral("MDT - Crear triángulos vacíos:"));
            else
                MsgBox(QStringLiteral("No hemos encontrado triángulos vacios con los criterios dados"), msg::Ok | msg::Informacion,
                       QStringLiteral("MDT - Crear triángulos vacíos:"));
            Dibuja_1(0);
        }
        if (pic) pic->DrawWidth = 1;
        Termina();
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("MDT_busca_tri_vacio"), e.numero, e.descripcion), e.fuente);
        if (abierto) Termina();
    }
}

} // namespace qlm
