/*
 * Finds the closed loops formed by the model's border sides and fills those with no triangles
 * inside. Each loop is chained side by side, turned into a polyline, tested with Tri_en_Pol and,
 * when empty, passed to MDT_Pol. The file also holds a lookup for an existing triangle and the
 * sorting of the model.
 */
#include "terrain/mdt_huecos.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "terrain/mdt_pol.h"
#include "terrain/triang_pol.h"
#include "view/mdt_ordena.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qlm {

void Tri_mira_si_existe(int32_t a, int32_t b, int32_t c, int16_t& resultado) {
    resultado = 0;
    try {
        const Trabajo& w = W;
        int32_t x[3] = {a, b, c};
        // Both triples are sorted, so corner order does not matter: 7, 2, 5 matches 5, 7, 2. The
        // result is -1 when found, and stays 0 when not found or after an error.
        std::sort(x, x + 3);
        for (int32_t t = 0; t <= w.NTri; ++t) {
            int32_t y[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
            if (std::any_of(y, y + 3, [&](int32_t p) { return p < 1 || p > w.NPuntos; })) continue;
            std::sort(y, y + 3);
            if (x[0] == y[0] && x[1] == y[1] && x[2] == y[2]) {
                resultado = -1;
                return;
            }
        }
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Tri_mira_si_existe "), e.numero, e.descripcion), e.fuente);
    }
}

void MDT_perimetros_internos_vacios() {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) {
        MsgBox(QStringLiteral("No hay mdt"), msg::Ok | msg::Critico, QStringLiteral("Crear perimetro del MDT"));
        return;
    }
    Proceso_En_Curso proceso(QStringLiteral("Analizando triangulos de los bordes "));
    // Border sides: those of one triangle only (occurrences pair up in order).
    std::map<std::pair<int32_t, int32_t>, int32_t> veces;
    for (int32_t t = 0; t <= w.NTri; ++t) {
        const int32_t v[4] = {w.Tri1[t], w.Tri2[t], w.Tri3[t], w.Tri1[t]};
        // Smaller point first, so the two triangles sharing a side count under one key whichever
        // way each runs.
        for (int s = 0; s < 3; ++s) ++veces[{std::min(v[s], v[s + 1]), std::max(v[s], v[s + 1])}];
    }
    // Gathered in full before any loop is filled, so what MDT_Pol does later cannot alter the
    // loops being walked.
    std::vector<std::pair<int32_t, int32_t>> borde;
    for (const auto& [lado, n] : veces)
        if (n % 2 == 1) borde.push_back(lado);
    std::map<int32_t, std::vector<size_t>> toca;
    for (size_t k = 0; k < borde.size(); ++k) {
        toca[borde[k].first].push_back(k);
        toca[borde[k].second].push_back(k);
    }
    std::vector<char> usado(borde.size(), 0);
    for (size_t inicio = 0; inicio < borde.size(); ++inicio) {
        if (usado[inicio]) continue;
        // Walks one loop from this side until it comes back to its first point.
        std::vector<int32_t> anillo{borde[inicio].first};
        int32_t actual = borde[inicio].second;
        usado[inicio] = 1;
        while (actual != anillo.front()) {
            anillo.push_back(actual);
            size_t siguiente = borde.size();
            // Takes the first unused side at this point. Each side is used once, so the walk must
            // end, either back at its start or where no side is left.
            for (size_t k : toca[actual])
                if (!usado[k]) {
                    siguiente = k;
                    break;
                }
            if (siguiente == borde.size()) break;
            usado[siguiente] = 1;
            // Moves to the other end of the side, which is stored by point number and not by
            // direction.
            actual = borde[siguiente].first == actual ? borde[siguiente].second : borde[siguiente].first;
        }
        if (actual != anillo.front() || anillo.size() < 3) continue; // not a closed loop
        // Repeating the first point closes the polyline: a loop of four points gives five
        // vertices.
        anillo.push_back(anillo.front());
        Arreglo<int32_t> v;
        v.Redim(int32_t(anillo.size()));
        for (size_t k = 0; k < anillo.size(); ++k) v[int32_t(k + 1)] = anillo[k];
        Crea_Pol_Capa(int32_t(anillo.size()), v);
        if (Tri_en_Pol(w.NPol) == 0) {
            MDT_Pol(w.NPol, -1, 0, 0);
            // Drops the polyline that served only to fill the hole. A loop for which Tri_en_Pol
            // answers other than 0 keeps its polyline.
            --w.NPol;
        }
    }
}

void MDT_Ordena() {
    Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    try {
        MDT_Ordena_X(w.PtoX, 0);
    } catch (const ErrorVB& e) {
        // An error here is reported and then followed by Termina, while Tri_mira_si_existe only
        // reports and returns.
        Error_Informe(Error_Mensaje(QStringLiteral("MDT_Ordena"), e.numero, e.descripcion), e.fuente);
        Termina();
    }
}

} // namespace qlm
