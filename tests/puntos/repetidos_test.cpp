/*
 * Checks how points closer together than a precision are merged into one, and what follows for the
 * polylines and triangles that use them. The search is compared with a plain pairwise scan on
 * local drawings, both crowded and with far outliers. The merge itself works on the global drawing
 * W: a test fills W, runs the merge through limpia or the dialog, and reads the renumbered
 * entities back. Dialog answers are queued in Guion() before the call and messages are read from
 * it afterwards. The last test covers a sort that carries values along with their keys.
 */
#include "dibujo_prueba.h"
#include "core/ordenar.h"
#include "model/puntos_repetidos.h"
#include "platform/ajustes.h"
#include "prueba_util.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The plain pairwise scan in X order, with the same stop rule: the oracle of the indexed search.
std::vector<int32_t> por_pares(const Trabajo& t, const Arreglo<int32_t>& orden, double pre, bool en3d) {
    const int32_t n = t.NPuntos;
    // Entry q holds the point that q repeats, or 0 when q stays. Points count from 1, so 0 is free
    // to mean none.
    std::vector<int32_t> de(size_t(n) + 1, 0);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t p = orden[i];
        // A point already marked as a repeat takes no others, so chains do not collapse: with X at
        // 0, 0.008 and 0.016 and precision 0.01, the second goes to the first and the third stays.
        // A BIM point takes no repeats either, but the inner loop has no such test, so it can be
        // marked as one itself.
        if (de[size_t(p)] || t.PtoCod[p] == QLatin1String("BIM")) continue;
        for (int32_t j = i + 1; j <= n; ++j) {
            const int32_t q = orden[j];
            if (de[size_t(q)]) continue;
            const double dx = t.PtoX[q] - t.PtoX[p], dy = t.PtoY[q] - t.PtoY[p];
            const double dz = en3d ? t.PtoZ[q] - t.PtoZ[p] : 0;
            // The scan can stop here because orden runs by ascending X. Under the order by
            // thousandths X may step back slightly, so the result depends on stopping at exactly
            // this point.
            if (dx > pre) break;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) <= pre) de[size_t(q)] = p;
        }
    }
    return de;
}

void limpia(double pre, bool en3d) {
    int16_t e = en3d ? -1 : 0;
    // Starting from 0 lets the merge go ahead; BimYTriangulosYConteo starts from -1 and gets the
    // number of repeats with the drawing unchanged.
    int32_t cuenta = 0;
    Puntos_sin_Repetir_3(pre, e, cuenta);
}

} // namespace

TEST(Repetidos, IndiceIgualQuePares) {
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        Trabajo t;
        t.NPuntos = 400;
        for (auto* a : {&t.PtoX, &t.PtoY, &t.PtoZ}) a->Redim(t.NPuntos);
        t.PtoCod.Redim(t.NPuntos);
        for (int32_t i = 1; i <= t.NPuntos; ++i) {
            // The coarse grid crowds 400 points into about 0.1 by 0.08, with Z at 0, 0.005 or
            // 0.01, so at precision 0.01 repeats and equal X values are plentiful.
            t.PtoX[i] = std::floor(u(g) * 200) * 0.0005;
            t.PtoY[i] = std::floor(u(g) * 20) * 0.004;
            t.PtoZ[i] = std::floor(u(g) * 3) * 0.005;
            if (i % 37 == 0) t.PtoCod[i] = QStringLiteral("BIM");
        }
        // The search's own order, and the sort's by thousandths, which may step back a little.
        Arreglo<int32_t> milesimas;
        Ordena_Double_Index(t.NPuntos, t.PtoX, milesimas);
        for (bool en3d : {false, true}) {
            // Which point of a group is kept depends on the order of the scan, so the oracle must
            // be given the same order that the search uses.
            EXPECT_EQ(Repetidos_Busca(t, 0.01, en3d), por_pares(t, Repetidos_Orden(t), 0.01, en3d));
            EXPECT_EQ(Repetidos_Busca(t, 0.01, en3d, milesimas), por_pares(t, milesimas, 0.01, en3d));
        }
    }
}

// Points far from the survey (a vertex at 1e18, the ends of the doubles) leave the search's result
// as the pairwise scan gives it, in plan and in space.
TEST(Repetidos, PuntosLejanosNoCambianElResultado) {
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(0, 100);
    Trabajo t;
    t.NPuntos = 3000;
    for (auto* a : {&t.PtoX, &t.PtoY, &t.PtoZ}) a->Redim(t.NPuntos);
    t.PtoCod.Redim(t.NPuntos);
    for (int32_t i = 1; i <= t.NPuntos; ++i) {
        // Each pair is about 0.000086 apart in space (the root of 0.00007² + 0.00005²), under the
        // 0.0001 searched below, so it is a repeat in 3D as well as in plan.
        const bool repite = i % 30 == 0;   // 0.07 mm off the point before, 0.05 mm apart in height
        t.PtoX[i] = repite ? t.PtoX[i - 1] + 0.00007 : 431000 + u(g);
        t.PtoY[i] = repite ? t.PtoY[i - 1] : 4582000 + u(g);
        t.PtoZ[i] = repite ? t.PtoZ[i - 1] + 0.00005 : 700 + u(g) / 10;
    }
    const double lejos[][3] = {{1e18, 4582050, 0}, {-1e18, 4582050, 0}, {1e18, 4582050.00005, 0}, {1.7e308, 0, 0}, {-1.7e308, 1, 1e300}};
    int32_t k = 0;
    for (const auto& p : lejos) {
        // The far points land on 97, 194, 291, 388 and 485, none of which belongs to a planted
        // pair, so all 100 pairs survive.
        k += 97;
        t.PtoX[k] = p[0], t.PtoY[k] = p[1], t.PtoZ[k] = p[2];
    }
    const Arreglo<int32_t> orden = Repetidos_Orden(t);
    for (bool en3d : {false, true}) {
        const std::vector<int32_t> de = Repetidos_Busca(t, 0.0001, en3d);
        EXPECT_EQ(de, por_pares(t, orden, 0.0001, en3d));
        // With 100 pairs planted, this floor keeps the comparison above from passing on two empty
        // results.
        EXPECT_GE(std::count_if(de.begin(), de.end(), [](int32_t q) { return q != 0; }), 90);
    }
}

TEST(Repetidos, FusionConPolilineasCodigoYCota) {
    // Points 1 and 2 are 0.005 apart and merge; point 3, at about 20.008, is out of reach.
    Dibujo_Puntos({{10.005, 0, 0}, {10, 0, 0}, {10.008 + 10.0, 0, 0}});
    W.PtoCod[2] = QString();
    W.PtoCod[1] = QStringLiteral("ARB");
    W.PtoZ[1] = 7;
    Pol({1, 3});
    limpia(0.01, false);
    ASSERT_EQ(W.NPuntos, 2);
    EXPECT_DOUBLE_EQ(W.PtoX[1], 10); // the smaller X is kept
    // The kept point had no code and a height of 0, and takes both from the point merged into it.
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("ARB"));
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 7);
    // The number shows that old point 2 survived and moved down to index 1. The polyline follows:
    // its vertex 1 passes to the survivor, and its vertex 3 drops to 2.
    EXPECT_EQ(W.PtoNum[1], QStringLiteral("2"));
    EXPECT_EQ(Vertices(1), (std::vector<int32_t>{1, 2}));
}

TEST(Repetidos, CasosDeDistancia) {
    const struct {
        std::vector<std::tuple<double, double, double>> pts;
        double pre;
        bool en3d;
        int32_t quedan;
    } casos[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 0.01, true, 2},       // apart in height: both kept in 3D
        {{{0, 0, 0}, {0, 0, 1}}, 0.01, false, 1},      // merged in plan
        {{{0, 0, 0}, {0.25, 0, 0}}, 0.25, false, 1},   // exactly at the precision: a repeat
        {{{0, 0, 0}, {0.008, 0, 0}, {0.016, 0, 0}}, 0.01, false, 2}, // C stays
        {{{0, 0, 0}, {0.0009, 0, 0}}, 0, false, 1},    // precision 0 searches at 0.001
    };
    for (const auto& c : casos) {
        // The cases share the global drawing, so each one starts from a clean state or the points
        // of the case before would be counted.
        Estado_Reiniciar();
        Dibujo_Puntos({});
        for (const auto& [x, y, z] : c.pts) Ptos_crea_uno_NXYZC(QString(), x, y, z, QString(), 1);
        limpia(c.pre, c.en3d);
        EXPECT_EQ(W.NPuntos, c.quedan);
    }
}

TEST(Repetidos, BimYTriangulosYConteo) {
    // Three pairs lie 0.001 apart (1 and 2, 3 and 4, 5 and 6), and point 7 is alone.
    Dibujo_Puntos({{0, 0, 0}, {0.001, 0, 0}, {5, 0, 0}, {5.001, 0, 0}, {0, 5, 0}, {0.001, 5, 0}, {9, 9, 0}});
    W.PtoCod[2] = QStringLiteral("BIM");
    Triangulos({{1, 3, 5}, {1, 2, 7}, {5, 6, 6}, {3, 4, 7}});
    const Trabajo antes = W;
    double pre = 0.01;
    int16_t e = 0;
    int32_t cuenta = -1;
    Puntos_sin_Repetir_3(pre, e, cuenta);
    EXPECT_EQ(cuenta, 3); // the BIM point counts
    EXPECT_EQ(W.NPuntos, antes.NPuntos);
    EXPECT_EQ(W.Tri1[2], 5);

    limpia(0.01, false);
    EXPECT_EQ(W.NPuntos, 5); // 4 and 6 go; the BIM point stays
    // Triangle {5,6,6} became {5,5,5} and went; {1,2,7} keeps its place with a BIM vertex.
    ASSERT_EQ(W.NTri, 2);
    // New numbers once 4 and 6 are gone: 1, 2 and 3 keep theirs, 5 becomes 4 and 7 becomes 5.
    const int32_t bim = 2, p3 = 3, p5 = 4, p7 = 5;
    EXPECT_EQ(std::make_tuple(W.Tri1[0], W.Tri2[0], W.Tri3[0]), std::make_tuple(1, p3, p5));
    EXPECT_EQ(std::make_tuple(W.Tri1[1], W.Tri2[1], W.Tri3[1]), std::make_tuple(1, bim, p7));
    // {3,4,7} has two equal corners after the merge and is still kept, unlike the triangle whose
    // three corners became one. NTri is the last index counting from 0, so 2 above means three
    // triangles.
    EXPECT_EQ(std::make_tuple(W.Tri1[2], W.Tri2[2], W.Tri3[2]), std::make_tuple(p3, p3, p7));
}

TEST(Repetidos, LimpiarDialogoYMensajes) {
    auto& g = Guion();
    Dibujo_Puntos({{0, 0, 0}, {0.001, 0, 0}});
    int16_t e = 0;
    e = Limpiar_3D(e, 0, 0); // two points: nothing at all
    EXPECT_TRUE(g.mostrados.empty());

    Dibujo_Puntos({{3, 3, 0}});
    // The leading true cancels the dialog: the form is shown, but no point goes and no message
    // appears.
    g.propiedades = {{true, {}}};
    e = Limpiar_3D(e, 0, 0);
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_TRUE(g.Textos().isEmpty());
    EXPECT_EQ(g.formularios[0].campos[0].valor, QStringLiteral(" 3"));
    EXPECT_EQ(g.formularios[0].campos[2].seleccion, 2);

    // Answers are keyed by field number from 1, while campos counts from 0. Choice 1 of field 3 is
    // the search in plan, stored below as 3D False.
    g.propiedades = {{false, {{2, "0.01"}, {3, "1"}}}};
    e = Limpiar_3D(e, 0, 0);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(W.NPuntos, 2);
    // One point over two passes means that one of the passes removed nothing.
    EXPECT_EQ(g.Textos().back(), QStringLiteral("Se han eliminado 1 puntos en  2 pasadas"));
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Puntos Repetidos"), QStringLiteral("3D"), true),
              QStringLiteral("False"));

    Dibujo_Puntos({{7, 7, 0}});
    g.propiedades = {{false, {}}};
    e = Limpiar_3D(e, 0, 0);
    EXPECT_EQ(g.Textos().back(), QStringLiteral("No se han econtrado puntos repetidos"));

    // Silent: settings overwritten with 3D and 0.0001.
    const int n = int(g.mostrados.size());
    e = Limpiar_3D(e, -1, 0);
    EXPECT_EQ(e, -1);
    EXPECT_EQ(int(g.mostrados.size()), n);
    EXPECT_EQ(Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Puntos Repetidos"), QStringLiteral("Pre"), 0),
              QStringLiteral("0.0001"));
}

TEST(Repetidos, OrdenaVariant) {
    Arreglo<double> k, v;
    k.Redim(3), v.Redim(3);
    k[1] = 3, k[2] = 1, k[3] = 2, v[1] = 30, v[2] = 10, v[3] = 20;
    int32_t n = 3;
    Ordena_Variant(n, k, v, 0);
    ASSERT_EQ(n, 3);
    EXPECT_EQ((std::vector<double>{k[1], k[2], k[3], v[1], v[2], v[3]}), (std::vector<double>{1, 2, 3, 10, 20, 30}));
    k.Redim(2), v.Redim(2);
    // The keys differ by 0.0004 and the values by 0.0005, and the two entries collapse into one.
    // The count is passed by reference and comes back as 1, with the key array cut to match.
    k[1] = 5, k[2] = 5.0004, v[1] = 7, v[2] = 7.0005;
    n = 2;
    Ordena_Variant(n, k, v, 0);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(k.Limite_Superior(), 1);
}
