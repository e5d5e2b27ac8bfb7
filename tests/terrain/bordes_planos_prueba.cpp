// The border pass and the compaction of the triangle list: the flat triangles that close the
// border go, one behind the other, and the list keeps the others in their order; the list's
// clean-up drops the places with a corner 0. Checked against a plain rendering of the rule (every
// triangle recounted on every round) on lists in several orders, with blank places and with
// arrays longer than the model.
#include "terrain/bordes_planos.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "terrain/calcula_mdt.h"
#include "terrain/lado_partido.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

using Lista = std::vector<std::array<int32_t, 3>>;

void pon_puntos(const std::vector<std::pair<double, double>>& p) {
    Capa_Anade("Terreno", -1, 0, 0);
    for (const auto& [x, y] : p) Punto_crea(QString(), x, y, 100, QString(), 1);
}

// The list into the model; `mas` places past NTri hold a triangle of their own.
void pon_lista(const Lista& t, int32_t mas = 0) {
    W.NTri = int32_t(t.size()) - 1;
    for (auto* a : {&W.Tri1, &W.Tri2, &W.Tri3}) a->Redim(W.NTri + mas);
    for (int32_t i = 0; i <= W.NTri + mas; ++i) {
        const auto& e = i <= W.NTri ? t[size_t(i)] : t[0];
        W.Tri1[i] = e[0], W.Tri2[i] = e[1], W.Tri3[i] = e[2];
    }
}

Lista lista_del_modelo() {
    Lista t;
    for (int32_t i = 0; i <= W.Tri1.Limite_Superior(); ++i) t.push_back({W.Tri1[i], W.Tri2[i], W.Tri3[i]});
    return t;
}

bool con_hueco(const std::array<int32_t, 3>& t) { return std::count(t.begin(), t.end(), 0) > 0; }

bool usa_lado(const std::array<int32_t, 3>& t, int32_t u, int32_t v) {
    return !con_hueco(t) && std::count(t.begin(), t.end(), u) && std::count(t.begin(), t.end(), v);
}

// The rule as written: while a triangle has a corner on one of its sides (Sobre_Lado) and no other
// triangle uses that side, it goes (a place with a corner 0 holds none); then the places with a
// corner 0 go. The others keep their order.
Lista quedan_segun_la_regla(Lista t) {
    for (bool otra = true; otra;) {
        otra = false;
        for (size_t i = 0; i < t.size() && !otra; ++i) {
            const auto& e = t[i];
            if (con_hueco(e)) continue;
            for (int k = 0; k < 3 && !otra; ++k) {
                const int32_t u = e[size_t(k)], v = e[size_t((k + 1) % 3)], p = e[size_t((k + 2) % 3)];
                if (Sobre_Lado(p, u, v) < 0) continue;
                if (std::count_if(t.begin(), t.end(), [&](const auto& o) { return usa_lado(o, u, v); }) != 1) continue;
                t.erase(t.begin() + std::ptrdiff_t(i));
                otra = true;
            }
        }
    }
    std::erase_if(t, con_hueco);
    return t;
}

// Points on a line along the border, each a fraction of a millimetre inside the line of its
// neighbours (off whole millimetres): 1 and 5 at the ends, 3 0.3 mm inside 1-5, 2 and 4 0.1 mm
// inside 1-3 and 3-5; 6 above them all. Its list closes the border with the flat triangle 1-5-3
// and, behind it, 1-3-2 and 3-5-4.
Lista borde_en_linea() {
    pon_puntos({{500000.0004, 4000000.0003},
            {500002.5004, 4000000.0005503},
            {500005.0004, 4000000.0006},
            {500007.5004, 4000000.0005497},
            {500010.0004, 4000000.0003},
            {500005.0004, 4000005.0003}});
    return {{1, 5, 3}, {1, 3, 2}, {3, 5, 4}, {1, 2, 6}, {2, 3, 6}, {3, 4, 6}, {4, 5, 6}};
}

} // namespace

TEST(Quita_Bordes_Planos, LosPlanosDelBordeUnoTrasOtroYLaListaEnSuOrden) {
    const Lista base = borde_en_linea();
    ASSERT_EQ(quedan_segun_la_regla(base).size(), 4u);
    // The flat triangles first, last, between the others; with blank places; with longer arrays.
    std::vector<Lista> listas{base, {base.rbegin(), base.rend()}};
    Lista mezcla = base;
    std::rotate(mezcla.begin(), mezcla.begin() + 4, mezcla.end());
    listas.push_back(mezcla);
    mezcla.insert(mezcla.begin() + 2, {0, 0, 0});
    mezcla.insert(mezcla.begin(), {4, 0, 6});
    mezcla.push_back({0, 1, 2});
    listas.push_back(mezcla);
    for (const Lista& t : listas)
        for (const int32_t mas : {0, 2}) {
            pon_lista(t, mas);
            EXPECT_EQ(Quita_Bordes_Planos(), 3);
            const Lista e = quedan_segun_la_regla(t);
            EXPECT_EQ(lista_del_modelo(), e) << mas;
            EXPECT_EQ(W.NTri, int32_t(e.size()) - 1);
        }
}

// A flat triangle whose side no other triangle leaves to the border stays, and the list is left as
// it was, blank places and longer arrays too; a model of one flat triangle is left empty.
TEST(Quita_Bordes_Planos, NadaSeMueveSinPlanoEnElBorde) {
    // A square 1-2-3-4 with 5 0.2 mm off its diagonal 1-3, towards 2.
    pon_puntos({{500000.0004, 4000000.0003},
            {500010.0004, 4000000.0003},
            {500010.0004, 4000010.0003},
            {500000.0004, 4000010.0003},
            {500005.0005414, 4000005.0001586}});
    const Lista t{{1, 2, 5}, {2, 3, 5}, {0, 0, 0}, {1, 5, 3}, {1, 3, 4}};
    pon_lista(t, 1);
    const Lista antes = lista_del_modelo();
    EXPECT_EQ(Quita_Bordes_Planos(), 0);
    EXPECT_EQ(lista_del_modelo(), antes);
    EXPECT_EQ(W.NTri, 4);

    pon_lista({{1, 5, 2}, {0, 3, 0}}, 1);
    W.PtoY[5] = 4000000.0005;  // 5 0.2 mm inside the side 1-2: the triangle has no area
    EXPECT_EQ(Quita_Bordes_Planos(), 1);
    EXPECT_EQ(W.NTri, -1);
    EXPECT_EQ(lista_del_modelo(), (Lista{{0, 0, 0}}));
}

// The clean-up drops every place with a corner 0 wherever it stands, and the arrays end with the
// model; without a triangle left the model is empty with one blank place.
TEST(MDT_Limpia_Lista, QuitaLosHuecosYRecortaLaLista) {
    const std::vector<std::pair<Lista, int32_t>> casos{
        {{{0, 2, 3}, {1, 2, 3}, {1, 0, 3}, {2, 3, 4}, {1, 2, 0}}, 0},
        {{{1, 2, 3}, {2, 3, 4}}, 3},
        {{{0, 0, 0}, {1, 2, 0}}, 1},
    };
    for (const auto& [t, mas] : casos) {
        pon_lista(t, mas);
        MDT_Limpia_Lista();
        Lista e = t;
        std::erase_if(e, con_hueco);
        EXPECT_EQ(W.NTri, int32_t(e.size()) - 1);
        if (e.empty()) e.push_back({0, 0, 0});
        EXPECT_EQ(lista_del_modelo(), e);
    }
    W.NTri = -1;
    for (auto* a : {&W.Tri1, &W.Tri2, &W.Tri3}) a->Erase();
    MDT_Limpia_Lista();
    EXPECT_EQ(W.NTri, -1);
    EXPECT_EQ(W.Tri1.Limite_Superior(), -1);
}
