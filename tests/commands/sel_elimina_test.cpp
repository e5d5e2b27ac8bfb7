// Deleting the selection, against a plain oracle on random drawings.
#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "model/elimina_polilinea.h"
#include "sel_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <tuple>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A polyline or triangle by the names of its points (names survive renumbering).
std::vector<QString> nombres(const Poli_Datos& p) {
    std::vector<QString> r;
    for (int32_t j = 1; j <= p.NVertices; ++j) r.push_back(W.PtoNum[p.Vertices[j]]);
    return r;
}

} // namespace

TEST(Sel_Elimina, SeleccionVaciaNoHaceNada) {
    Dibujo_Base();
    Punto(1, 1);
    int32_t t = 1;
    int16_t r = 5;
    Sel_elimina(1, 1, 1, t, r);
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_EQ(r, 5);
}

TEST(Sel_Elimina, PolilineaConservaDosVerticesYTrianguloBorraCurvas) {
    Dibujo_Base();
    const int32_t a = Punto(0, 0), b = Punto(10, 0), c = Punto(10, 10), d = Punto(0, 10);
    Polilinea({a, b, c}, 5);    // keeps a, c: survives with its kind
    Polilinea({b, d});          // keeps d only: deleted
    Triangulos({{a, c, d}, {a, b, c}});
    W.Curvado_Datos.NCurvas = 3;
    Selecciona_Puntos({b});
    int32_t tri = 1;
    int16_t red = 0;
    Sel_elimina(1, 0, 0, tri, red);
    EXPECT_EQ(tri, 0);
    ASSERT_EQ(W.NPuntos, 3);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 2);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], 5);
    EXPECT_EQ(nombres(W.Poli_Datos[1]), (std::vector<QString>{"1", "3"}));
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri1[0], 1);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0) << "a triangle lost a corner";
    EXPECT_EQ(Seleccion.NSelPto, 0);
}

TEST(Sel_Elimina, SoloPuntosSeBorranEnSitioYBloqueExigeRedibujo) {
    Dibujo_Base();
    Punto(0, 0);
    Punto(1, 1);
    Selecciona_Puntos({1});
    int32_t t = 0;
    int16_t r = 0;
    Sel_elimina(1, 0, 0, t, r);
    EXPECT_EQ(r, -1);
    Punto(2, 2, 1, QStringLiteral("**Arbol"));
    Selecciona_Puntos({2});
    r = 0;
    Sel_elimina(1, 0, 0, t, r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(W.NPuntos, 1);
}

TEST(Sel_Elimina, PolilineasSinPuntosYTextosYTriangulos) {
    Dibujo_Base();
    const int32_t a = Punto(0, 0), b = Punto(1, 0), c = Punto(1, 1);
    Polilinea({a, b});
    Polilinea({b, c});
    Crea_Texto(QStringLiteral("A"), 0, 0, 0, 1, QString(), 0, 0);
    Crea_Texto(QStringLiteral("B"), 0, 0, 0, 1, QString(), 0, 0);
    Triangulos({{a, b, c}, {c, b, a}, {a, c, b}});
    W.Curvado_Datos.NCurvas = 2;
    auto& s = Seleccion;
    s.NSelPol = 1, s.SelPol.Redim(1), s.SelPol[1] = 1;
    s.NSelTex = 1, s.SelTex.Redim(1), s.SelTex[1] = 1;
    s.NSelTri = 1, s.SelTri.Redim(1), s.SelTri[1] = 0;
    Sel_elimina(0, 1, 1, 1);
    EXPECT_EQ(W.NPuntos, 3);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[1], b);
    ASSERT_EQ(W.NTex, 1);
    EXPECT_EQ(W.Texto_Datos[1].Texto, "B");
    EXPECT_EQ(W.NTri, 1);
    EXPECT_EQ(W.Tri1[0], c);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 2) << "deleting triangles alone keeps the contours";
}

TEST(Sel_Elimina, SeleccionCaducadaNoBorraPolilineas) {
    Dibujo_Base();
    Polilinea_XY({{0, 0}, {1, 1}});
    auto& s = Seleccion;
    s.NSelPol = 5, s.SelPol.Redim(5);
    for (int k = 1; k <= 5; ++k) s.SelPol[k] = 1;
    Sel_elimina(1, 1, 0, 0);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(W.NPuntos, 2);
}

// Random drawings: what survives, and what every kept reference names, against a plain oracle.
TEST(Sel_Elimina, OraculoAleatorio) {
    std::mt19937 g(11);
    for (int caso = 0; caso < 40; ++caso) {
        Estado_Reiniciar();
        Dibujo_Base();
        const int n = 5 + int(g() % 40);
        for (int i = 0; i < n; ++i) Punto(double(g() % 100), double(g() % 100));
        std::vector<std::vector<int32_t>> pols;
        for (int p = 0; p < 8; ++p) {
            std::vector<int32_t> v;
            for (int k = 0, m = 2 + int(g() % 4); k < m; ++k) v.push_back(1 + int32_t(g() % n));
            pols.push_back(v);
            Arreglo<int32_t> a;
            a.Redim(int32_t(v.size()));
            for (size_t k = 0; k < v.size(); ++k) a[int32_t(k + 1)] = v[k];
            Pol_crea_de_Ptos(int32_t(v.size()), a, 1);
        }
        std::vector<std::array<int32_t, 3>> tris;
        for (int t = 0; t < 10; ++t) tris.push_back({1 + int32_t(g() % n), 1 + int32_t(g() % n), 1 + int32_t(g() % n)});
        W.Tri1.Redim(9), W.Tri2.Redim(9), W.Tri3.Redim(9);
        for (int t = 0; t < 10; ++t) W.Tri1[t] = tris[t][0], W.Tri2[t] = tris[t][1], W.Tri3[t] = tris[t][2];
        W.NTri = 9;
        std::set<int32_t> borra;
        std::set<int32_t> selpol;
        auto& s = Seleccion;
        s.SelPto.Redim(n), s.NSelPto = 0;
        for (int i = 1; i <= n; ++i)
            if (g() % 4 == 0) s.SelPto[++s.NSelPto] = i, borra.insert(i);
        s.SelPol.Redim(2), s.NSelPol = 0;
        if (g() % 2) s.SelPol[++s.NSelPol] = 1 + int32_t(g() % 8), selpol.insert(s.SelPol[s.NSelPol]);
        for (int32_t p : selpol)
            for (int32_t v : pols[size_t(p - 1)]) borra.insert(v);
        // oracle
        std::map<int32_t, QString> nombre;
        for (int i = 1; i <= n; ++i) nombre[i] = W.PtoNum[i];
        std::vector<std::vector<QString>> pols_esperadas;
        for (int p = 1; p <= 8; ++p) {
            if (selpol.count(p)) continue;
            std::vector<QString> r;
            for (int32_t v : pols[size_t(p - 1)])
                if (!borra.count(v)) r.push_back(nombre[v]);
            if (r.size() >= 2) pols_esperadas.push_back(r);
        }
        std::vector<std::vector<QString>> tris_esperados;
        for (auto& t : tris)
            if (!borra.count(t[0]) && !borra.count(t[1]) && !borra.count(t[2]))
                tris_esperados.push_back({nombre[t[0]], nombre[t[1]], nombre[t[2]]});
        const bool todos = int(borra.size()) == n;
        std::vector<std::tuple<QString, double, double>> puntos_esperados;
        for (int i = 1; i <= n; ++i)
            if (!borra.count(i)) puntos_esperados.emplace_back(W.PtoNum[i], W.PtoX[i], W.PtoY[i]);

        Sel_elimina(1, 1, 0, 0);

        ASSERT_EQ(W.NPuntos, n - int(borra.size())) << caso;
        std::vector<std::tuple<QString, double, double>> puntos_hechos;
        for (int i = 1; i <= W.NPuntos; ++i) puntos_hechos.emplace_back(W.PtoNum[i], W.PtoX[i], W.PtoY[i]);
        EXPECT_EQ(puntos_hechos, puntos_esperados) << caso;
        std::vector<std::vector<QString>> pols_hechas;
        for (int32_t p = 1; p <= W.NPol; ++p) pols_hechas.push_back(nombres(W.Poli_Datos[p]));
        if (!todos) {
            EXPECT_EQ(pols_hechas, pols_esperadas) << caso;
        }
        std::vector<std::vector<QString>> tris_hechos;
        if (!tris_esperados.empty())
            for (int32_t t = 0; t <= W.NTri; ++t)
                tris_hechos.push_back({W.PtoNum[W.Tri1[t]], W.PtoNum[W.Tri2[t]], W.PtoNum[W.Tri3[t]]});
        EXPECT_EQ(tris_hechos, tris_esperados) << caso;
    }
}

// The polylines as a whole pass over them leaves them once point k of n goes: vertices deleted or
// out of range dropped, the others renumbered, a polyline that lost some and kept fewer than 2
// gone, each vertex array cut to its count, slot 0 of the array fresh.
Arreglo<qlm::Poli_Datos> polilineas_tras_borrar(const Arreglo<qlm::Poli_Datos>& antes, int32_t npol, int32_t n, int32_t k) {
    Arreglo<qlm::Poli_Datos> r;
    r.Redim(0);
    for (int32_t p = 1; p <= npol; ++p) {
        const Poli_Datos& a = antes[p];
        const auto v = a.Vertices.Datos();
        std::vector<int32_t> q;
        bool perdio = false;
        for (int32_t j = 1; j <= a.NVertices && size_t(j) < v.size(); ++j) {
            if (v[j] < 1 || v[j] > n || v[j] == k) perdio = true;
            else q.push_back(v[j] - int32_t(v[j] > k));
        }
        if (perdio && q.size() < 2) continue;
        Poli_Datos b = a;
        b.NVertices = int32_t(q.size());
        b.Vertices.Redim(b.NVertices);
        b.Vertices[0] = v.empty() ? 0 : v[0];
        for (size_t j = 0; j < q.size(); ++j) b.Vertices[int32_t(j + 1)] = q[j];
        r.Anade(b);
    }
    return r;
}

// One point deleted from a work large enough for the delete to be made in place: the polylines
// come out as a whole pass leaves them, whether none, some or all of them reach past the point,
// whether one goes, and from an array a reader left with odd slots; the polylines that lie wholly
// below the point keep their vertices where they were, shared with the copy taken before.
TEST(Sel_Elimina, UnPuntoDejaLasPolilineasComoUnaPasadaEntera) {
    struct Caso {
        const char* que;
        int32_t borra;
        bool rara;      // out-of-range vertices, a vertex array longer than its count, slot 0 and a slot past the count used
        int copias = 1; // the polylines given so many times (many are looked at on threads)
    };
    const Caso casos[] = {
        {"none reaches the point", 39, false},    {"one keeps two vertices", 30, false},
        {"two lose all but one", 20, false},      {"an odd array", 3, true},
        {"an odd array, none reaches", 39, true}, {"many, none goes", 30, false, 1500},
        {"many, some go", 20, false, 1500},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Estado_Reiniciar();
        Dibujo_Base();
        const int32_t n = 40;
        for (int32_t i = 0; i < n; ++i) Punto(i % 8 * 10, i / 8 * 10);
        std::vector<std::pair<std::vector<int32_t>, int32_t>> pols = {
            {{0, 2, 3, 4}, 3}, {{0, 5, 30, 31}, 3}, {{0, 20, 21}, 2}, {{0, 19, 20}, 2}, {{7, 35}, 1},
            {{4}, 0},          {{3, 25, 26, 27}, 3},
        };
        if (c.rara) pols.push_back({{0, 0, 2, 41, 3}, 4}), pols.push_back({{0, 6, 7, 8, 9}, 2});
        const auto una_vez = pols;
        for (int k = 1; k < c.copias; ++k) pols.insert(pols.end(), una_vez.begin(), una_vez.end());
        auto& w = W;
        w.NPol = int32_t(pols.size());
        w.Poli_Datos.Redim(w.NPol + (c.rara ? 1 : 0));
        for (int32_t p = 1; p <= w.NPol; ++p) {
            const auto& [v, nv] = pols[size_t(p - 1)];
            Poli_Datos& d = w.Poli_Datos[p];
            d.NVertices = nv;
            d.Vertices.Redim(int32_t(v.size()) - 1);
            for (size_t j = 0; j < v.size(); ++j) d.Vertices[int32_t(j)] = v[j];
            d.Capa = 1, d.Color = p;
        }
        if (c.rara) w.Poli_Datos[0].Color = 9, w.Poli_Datos[w.NPol + 1].NVertices = 2;
        const Arreglo<qlm::Poli_Datos> antes = std::as_const(w).Poli_Datos;
        const Arreglo<qlm::Poli_Datos> esperado = polilineas_tras_borrar(antes, w.NPol, n, c.borra);
        Selecciona_Puntos({c.borra});
        Sel_elimina(1, 0, 0, 0);
        ASSERT_EQ(w.NPuntos, n - 1);
        EXPECT_EQ(w.NPol, esperado.Limite_Superior());
        EXPECT_TRUE(std::as_const(w).Poli_Datos == esperado);
        for (int32_t p = 1; p <= w.NPol; ++p) {
            const auto& hecha = std::as_const(w).Poli_Datos[p];
            const auto& quiere = esperado[p];
            EXPECT_EQ(hecha.NVertices, quiere.NVertices) << p;
            EXPECT_EQ(std::vector<int32_t>(hecha.Vertices.Datos().begin(), hecha.Vertices.Datos().end()),
                      std::vector<int32_t>(quiere.Vertices.Datos().begin(), quiere.Vertices.Datos().end()))
                << p;
        }
        if (!c.rara) EXPECT_TRUE(std::as_const(w).Poli_Datos[1].Vertices.Comparte_Con(antes[1].Vertices));
        if (!c.rara && c.borra == 39) EXPECT_TRUE(std::as_const(w).Poli_Datos.Comparte_Con(antes));
    }
}

// The arrays are compacted where they are: a copy taken before (an undo snapshot, the drawing's
// packed copy) keeps every point, and an array shorter than the point count comes out padded.
TEST(Sel_Elimina, UnaCopiaPreviaConservaSusPuntosYUnArregloCortoSeRellena) {
    Dibujo_Base();
    for (int i = 1; i <= 6; ++i) Punto(i, 10 * i, 1, QStringLiteral("C%1").arg(i));
    const Trabajo copia = W;
    W.PtoCod.Redim_Preserve(4);            // damaged: codes only up to point 4
    Selecciona_Puntos({2, 5});
    Sel_elimina(1, 0, 0, 0);
    ASSERT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.PtoX.Limite_Superior(), 4);
    EXPECT_EQ(W.PtoY[2], 30);
    EXPECT_EQ(W.PtoY[4], 60);
    ASSERT_EQ(W.PtoCod.Limite_Superior(), 4);
    EXPECT_EQ(W.PtoCod[2], "C3");
    EXPECT_EQ(W.PtoCod[3], "C4");
    EXPECT_EQ(W.PtoCod[4], "") << "point 6 had no code";
    ASSERT_EQ(copia.NPuntos, 6);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(copia.PtoY[i], 10 * i);
    EXPECT_EQ(copia.PtoCod[5], "C5");
}

TEST(Sel_Elimina, EliminaPolilineaConSusPuntos) {
    Dibujo_Base();
    const int32_t a = Punto(0, 0), b = Punto(1, 0), c = Punto(2, 0);
    Polilinea({a, b});
    Polilinea({b, c, a});
    Elimina_Polilinea(1);
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_EQ(W.NPol, 0) << "the other polyline kept one vertex";
}

// A delete of many points from a large model (its triangles closed up in runs on threads): the
// triangles that keep their corners stay, in their order, renumbered.
TEST(Sel_Elimina, LosTriangulosDeUnModeloGrandeSeCierranEnOrden) {
    Dibujo_Base();
    const int32_t lado = 200;
    Ptos_Redim(lado * lado);
    for (int32_t i = 1; i <= lado * lado; ++i) {
        W.PtoX[i] = (i - 1) % lado, W.PtoY[i] = (i - 1) / lado, W.PtoCapa[i] = 1;
        W.PtoNum[i] = QString::number(i);
    }
    Triangulos_Malla(lado, lado - 1, lado - 1);
    std::vector<int32_t> borra;
    for (int32_t i = 3; i <= lado * lado; i += 7) borra.push_back(i);
    std::vector<std::array<QString, 3>> esperados;
    for (int32_t t = 0; t <= W.NTri; ++t) {
        const int32_t c[3] = {W.Tri1[t], W.Tri2[t], W.Tri3[t]};
        if (std::none_of(c, c + 3, [](int32_t p) { return (p - 3) % 7 == 0 && p >= 3; }))
            esperados.push_back({W.PtoNum[c[0]], W.PtoNum[c[1]], W.PtoNum[c[2]]});
    }
    auto& s = Seleccion;
    s.SelPto.Redim(int32_t(borra.size()));
    s.NSelPto = 0;
    for (int32_t p : borra) s.SelPto[++s.NSelPto] = p;
    Sel_elimina(1, 0, 0, 0);
    ASSERT_EQ(W.NPuntos, lado * lado - int32_t(borra.size()));
    std::vector<std::array<QString, 3>> hechos;
    for (int32_t t = 0; t <= W.NTri; ++t) hechos.push_back({W.PtoNum[W.Tri1[t]], W.PtoNum[W.Tri2[t]], W.PtoNum[W.Tri3[t]]});
    EXPECT_EQ(hechos, esperados);
}
