/*
 * Checks the sorts that leave the keys where they are and order an array of positions instead,
 * then the reversal of such an array, the extents of three coordinate arrays and the vertex lists
 * of polylines. Arrays are used from 1 to n with entry 0 spare; two helpers build keys and read
 * results in that form. Failures inside the library are looked for in prueba::Guion().informes,
 * which must be empty when a test starts. One test changes the global threshold for sorting on
 * threads and restores it.
 */
#include "work/constructores.h"
#include "core/estado.h"
#include "core/ordenar.h"
#include "prueba_util.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace qlm;

namespace {
Arreglo<double> claves(std::initializer_list<double> v) {
    Arreglo<double> a;
    a.Redim(int32_t(v.size()));
    int32_t i = 1;
    for (double x : v) a[i++] = x;
    return a;
}
// Skips entry 0, so the array must already have been dimensioned.
std::vector<int32_t> lista(const Arreglo<int32_t>& ix) {
    return std::vector<int32_t>(ix.Datos().begin() + 1, ix.Datos().end());
}
} // namespace

TEST(Ordenar, NumericKeys) {
    Arreglo<int32_t> ix;
    // Each result entry is the position of a key: the smallest, 1, stands at position 2, hence 2,
    // 3, 1.
    Ordena_Double_Index(3, claves({3, 1, 2}), ix);
    EXPECT_EQ(lista(ix), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(ix[0], 0);
    Ordena_Double_Index(3, claves({-5, 0, 5}), ix);
    EXPECT_EQ(lista(ix), (std::vector<int32_t>{1, 2, 3}));
    Ordena_Double_Index(2, claves({12.5, -12.5}), ix);
    EXPECT_EQ(lista(ix), (std::vector<int32_t>{2, 1}));
    // Keys that agree to the third decimal compare equal; the third decimal tells.
    EXPECT_EQ(Clave_Orden_Numero(1.0001), Clave_Orden_Numero(1.0002));
    // The key is the number shifted by 300000000000 and kept to 15 significant digits; twelve go
    // to the whole part, which leaves three decimals.
    EXPECT_LT(Clave_Orden_Numero(1.001), Clave_Orden_Numero(1.002));
    // Magnitudes where fixed-width texts went wrong keep their numeric order.
    Ordena_Double_Index(4, claves({8e11, -1.5e11, 7e11, -3e11}), ix);
    EXPECT_EQ(lista(ix), (std::vector<int32_t>{4, 2, 3, 1}));
}

TEST(Ordenar, SameOrderAsAPlainSortForDistinctKeys) {
    std::mt19937 r(3);
    std::uniform_real_distribution<double> u(-1e6, 1e6);
    for (int n : {1, 7, 8, 9, 100, 5000}) {
        Arreglo<double> k;
        k.Redim(n);
        for (int i = 1; i <= n; ++i) k[i] = std::round(u(r)) + i * 1e-2; // distinct to the third decimal
        Arreglo<int32_t> ix;
        Ordena_Double_Index(n, k, ix);
        std::vector<int32_t> esperado(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) esperado[size_t(i)] = i + 1;
        // std::sort promises nothing about the order of equal keys, so it can serve as reference
        // only while the keys differ.
        std::sort(esperado.begin(), esperado.end(), [&](int32_t a, int32_t b) { return k[a] < k[b]; });
        EXPECT_EQ(lista(ix), esperado) << n;
    }
}

// On threads the sort leaves the one-thread order, ties included (most keys here are shared by
// a dozen others; a few are not numbers or are infinite), over the whole array and a first part.
TEST(Ordenar, OnThreadsTheOneThreadOrder) {
    std::mt19937 r(9);
    const int32_t n = 30000;
    Arreglo<double> k;
    k.Redim(n);
    // Ordinary keys take 2500 values from 100 to 102.499, and those at multiples of three lie 200
    // lower, so ties occur among both signs.
    for (int32_t i = 1; i <= n; ++i)
        k[i] = i % 1000 == 0 ? std::nan("") : i % 1001 == 0 ? -HUGE_VAL : 100 + int(r() % 2500) * 0.001 - (i % 3 == 0 ? 200 : 0);
    const int32_t desde = Ordenar_Hilos_Desde;
    for (const int32_t hasta : {n, n - 1234}) {
        Arreglo<int32_t> uno, varios;
        // No length here reaches this threshold, which keeps the sort on one thread; 0 below lets
        // any length use several.
        Ordenar_Hilos_Desde = INT32_MAX;
        Ordena_Double_Index(hasta, k, uno);
        Ordenar_Hilos_Desde = 0;
        Ordena_Double_Index(hasta, k, varios);
        // Restored before the ASSERT, which leaves the test at once on failure and would otherwise
        // keep the changed threshold for later tests.
        Ordenar_Hilos_Desde = desde;
        ASSERT_EQ(uno.Limite_Superior(), hasta);
        EXPECT_EQ(lista(uno), lista(varios)) << hasta;
    }
}

TEST(Ordenar, TextKeysRangesAndReverse) {
    Arreglo<QString> t;
    t.Redim(8);
    const char* v[] = {"", "pera", "Pera", "manzana", "pe", "uva", "ñu", "kiwi", "higo"};
    for (int i = 1; i <= 8; ++i) t[i] = QString::fromUtf8(v[i]);
    Arreglo<int32_t> ix;
    ix.Redim(8);
    // This sort rearranges the positions it is given, so the index must be filled beforehand,
    // unlike that of Ordena_Double_Index.
    for (int i = 0; i <= 8; ++i) ix[i] = i;
    Ordena_StringIndexArray0(t, ix, 1, 8); // 8 entries: partitioned
    // "Pera" leads because capitals have lower codes, "pe" precedes "pera" as its prefix, and "ñu"
    // ends the list because ñ lies beyond z.
    EXPECT_EQ(lista(ix), (std::vector<int32_t>{2, 8, 7, 3, 4, 1, 5, 6})); // by UTF-16 codes
    for (int i = 0; i <= 8; ++i) ix[i] = 9 - i;
    Ordena_StringIndexArray0(t, ix, 2, 8); // 7 entries: insertion; position 1 untouched
    EXPECT_EQ(ix[1], 8);
    EXPECT_EQ(t[ix[2]] <= t[ix[3]], true);
    // A key index out of range is reported under the sort's own name; the index stays.
    ix[5] = 99;
    // The copy reveals any entry moved before the bad index was met.
    const auto antes = ix;
    Ordena_StringIndexArray0(t, ix, 1, 8);
    EXPECT_EQ(ix, antes);
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("Ordena_StringIndexArray0- Error nº 9")));

    Arreglo<int32_t> o, d;
    o.Redim(3);
    o[1] = 2;
    o[2] = 3;
    o[3] = 1;
    // With 1 the list is read backwards, 2, 3, 1 becoming 1, 3, 2; this is not the inverse
    // permutation, which would be 3, 1, 2. With 0 it is copied as it stands.
    Ordena_Invierte(3, o, d, 1);
    EXPECT_EQ(lista(d), (std::vector<int32_t>{1, 3, 2}));
    Ordena_Invierte(3, o, d, 0);
    EXPECT_EQ(d, o);
}

TEST(Ordenar, ExtentsAndPolylineLists) {
    // Starting at -1 shows whether a refused call touched its results: a single entry has no
    // extents, so fallo becomes -1 and the maximum stays.
    double xM = -1, xm = -1, yM = -1, ym = -1, zM = -1, zm = -1;
    int16_t fallo = 0;
    MaxMin_3_Matriz(claves({4}), claves({4}), claves({4}), xM, xm, yM, ym, zM, zm, fallo);
    EXPECT_EQ(fallo, -1);
    EXPECT_EQ(xM, -1);
    fallo = 0;
    MaxMin_3_Matriz(claves({4, -2, 9}), claves({1, 2, 3}), claves({7, 7, 0}), xM, xm, yM, ym, zM, zm, fallo);
    EXPECT_EQ(fallo, 0);
    EXPECT_EQ(xM, 9);
    EXPECT_EQ(xm, -2);
    EXPECT_EQ(ym, 1);
    EXPECT_EQ(zm, 0);
    // The second array is shorter than the first, so reading its second entry fails and is
    // reported under the routine's name.
    MaxMin_3_Matriz(claves({4, -2, 9}), claves({1}), claves({7, 7, 0}), xM, xm, yM, ym, zM, zm, fallo);
    ASSERT_FALSE(prueba::Guion().informes.empty());
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("MaxMin_3_Matriz 4-3 - Error nº 9")));

    for (int i = 0; i < 4; ++i) Punto_crea(QString(), i < 2 ? 0 : i, 1, i, QString(), 0);
    // Vertices 2 and 3 on points 1 and 2, which lie at the same place.
    Arreglo<int32_t> v;
    v.Redim(4);
    v[1] = 3;
    v[2] = 1;
    v[3] = 2;
    v[4] = 4;
    Crea_Pol_Capa(4, v);
    int32_t pol = 1, n = 0;
    Arreglo<double> X, Y, Z;
    // The four vertices have X 2, 0, 0, 3. The coincident pair counts once although its heights
    // are 0 and 1, so three remain, and Z[2] being 0 shows that the first of the pair is kept.
    Poli_Vertices_Lista_3D(pol, n, X, Y, Z);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(X.Limite_Superior(), 3);
    EXPECT_EQ(X[3], 3);
    EXPECT_EQ(Z[2], 0);
    v.Redim(2);
    v[1] = 1;
    v[2] = 2;
    Crea_Pol_Capa(2, v);
    pol = 2;
    // Both vertices coincide, which leaves no line: the count is 0 and the polyline number, passed
    // by reference, is set to 0.
    Poli_Vertices_Lista(pol, n, X, Y);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(pol, 0);
    // Only two polylines were created, so number 9 names none and gives no vertices.
    pol = 9;
    Poli_Vertices_Lista(pol, n, X, Y);
    EXPECT_EQ(n, 0);
}
