// Walls: the raised crest beside the foot polyline and the lines that join them.
#include "model/poli_pared.h"
#include "platform/ajustes.h"
#include "prueba_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Pto;

namespace {

// The fallback "?" stands for a key that was not written, so a test can tell a setting left alone
// from a stored one.
QString ajuste(const char* clave) {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Pared"), QString::fromLatin1(clave), QStringLiteral("?"));
}

// The answer of an accepted dialog. Keys are field numbers counted from 1, so key 3 answers
// campos[2]; a field left out keeps the value the form offered.
Respuesta_Propiedades acepta(std::map<int, QString> v = {}) { return {false, std::move(v)}; }

// Each test starts without the wall's settings.
class Paredes : public testing::Test {
protected:
    // PARED stores its height, side and horizontal tick and offers them again in the next dialog,
    // so values left by an earlier test would change the defaults expected here.
    void SetUp() override {
        for (const char* k : {"Elevacion", "Izqu", "Hori"})
            Ajuste_Borra(QStringLiteral("Quiloma"), QStringLiteral("Pared"), QString::fromLatin1(k));
    }
};

} // namespace

TEST_F(Paredes, PieAbiertoHorizontalConLosValoresPorDefecto) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 100}, {10, 0, 100}, {20, 0, 100}});
    const int32_t pie = prueba::Poli({1, 2, 3});
    PARED(pie);
    ASSERT_EQ(g.formularios.size(), 1u);
    const auto& f = g.formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Pared:"));
    ASSERT_EQ(f.campos.size(), 3u);  // a level foot has no horizontal tick
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("0.003"));
    EXPECT_EQ(f.campos[1].valor, QStringLiteral("2"));
    EXPECT_EQ(f.campos[2].etiqueta, QStringLiteral("Crear a la Izquierda"));
    // Three crest points 0.003 to the right (south) at 102, the crest, three joining lines.
    ASSERT_EQ(W.NPuntos, 6);
    for (int i = 4; i <= 6; ++i) {
        EXPECT_NEAR(Pto(i)[1], -0.003, 1e-9);
        EXPECT_EQ(Pto(i)[2], 102);
    }
    ASSERT_EQ(W.NPol, 5);
    EXPECT_EQ(W.Poli_Datos[2].NVertices, 3);
    // Polyline j joins foot point j - 2 to crest point j + 1: polyline 3 joins 1 to 4, and
    // polyline 5 joins 3 to 6.
    for (int j = 3; j <= 5; ++j) {
        EXPECT_EQ(W.Poli_Datos[j].NVertices, 2);
        EXPECT_EQ(W.Poli_Datos[j].Vertices[1], j - 2);
        EXPECT_EQ(W.Poli_Datos[j].Vertices[2], j + 1);
        EXPECT_EQ(W.Poli_Datos[j].Capa, W.Poli_Datos[pie].Capa);
    }
    EXPECT_EQ(ajuste("Elevacion"), QStringLiteral("2"));
    EXPECT_EQ(ajuste("Izqu"), QStringLiteral("No"));
    // The horizontal tick was not offered for this level foot, so its setting stays unwritten.
    EXPECT_EQ(ajuste("Hori"), QStringLiteral("?"));
}

TEST_F(Paredes, IzquierdaQuedaComoDefecto) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}});
    prueba::Poli({1, 2});
    // Field 3 ticks the left side, and the height is typed with a decimal comma: -1,5 must be read
    // as -1.5.
    g.propiedades = {acepta({{3, QStringLiteral("1")}, {2, QStringLiteral("-1,5")}})};
    PARED(1);
    EXPECT_NEAR(Pto(3)[1], 0.003, 1e-9);
    EXPECT_EQ(Pto(3)[2], -1.5);  // a negative height builds below the foot
    EXPECT_EQ(ajuste("Izqu"), QStringLiteral("Si"));
    // No answer is scripted for this second wall; its form must show the stored "Si" as a ticked
    // box, value 1.
    PARED(1);
    EXPECT_EQ(g.formularios[1].campos[2].valor, QStringLiteral("1"));
}

// On a closed foot the tick means inside, not left. The inside is on the right of a clockwise ring
// and on the left of a counter-clockwise one, so the offset's sign must follow the ring's
// direction.
TEST_F(Paredes, AnilloDentroOFueraSinImportarElSentido) {
    auto& g = prueba::Guion();
    // The same square, clockwise (polyline 1) and counter-clockwise (polyline 2).
    prueba::Dibujo_Puntos({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
    prueba::Poli({1, 2, 3, 4, 1});
    prueba::Poli({1, 4, 3, 2, 1});
    for (int32_t pie : {1, 2}) {
        for (bool interior : {true, false}) {
            // Each wall leaves its points and polylines in the drawing, so the counts are taken
            // again before every pass and checked as increases.
            const int32_t n0 = W.NPuntos, p0 = W.NPol;
            g.propiedades = {acepta({{1, QStringLiteral("1")}, {3, interior ? QStringLiteral("1") : QStringLiteral("0")}})};
            PARED(pie);
            EXPECT_EQ(g.formularios.back().campos[2].etiqueta, QStringLiteral("Crear en Interior"));
            ASSERT_EQ(W.NPuntos, n0 + 4);
            ASSERT_EQ(W.NPol, p0 + 1 + 4);  // the crest ring and one line per corner
            for (int32_t i = n0 + 1; i <= n0 + 4; ++i) {
                const auto p = Pto(i);
                // At distance 1 the crest corners have coordinates 1 and 9 inside, or -1 and 11
                // outside, so none falls on the foot itself.
                const bool dentro = p[0] > 0 && p[0] < 10 && p[1] > 0 && p[1] < 10;
                EXPECT_EQ(dentro, interior) << "foot " << pie << " point " << i;
            }
        }
    }
}

TEST_F(Paredes, PieInclinadoConCoronacionHorizontal) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 10}, {10, 0, 12}, {20, 0, 11}});
    prueba::Poli({1, 2, 3});
    g.propiedades = {acepta({{5, QStringLiteral("1")}})};
    PARED(1);
    const auto& f = g.formularios[0];
    ASSERT_EQ(f.campos.size(), 5u);
    EXPECT_EQ(f.campos[3].etiqueta, QStringLiteral("Coronación"));
    EXPECT_EQ(f.campos[4].etiqueta, QStringLiteral("Horizontal"));
    // The level crest is measured from the highest foot point: 12 plus the default height 2 gives
    // 14 for all three points, also above the feet at 10 and 11.
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(Pto(i)[2], 14);
    EXPECT_EQ(ajuste("Hori"), QStringLiteral("1"));
}

TEST_F(Paredes, DistanciaMinimaYCancelar) {
    auto& g = prueba::Guion();
    prueba::Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}});
    prueba::Poli({1, 2});
    // Cancel on the dialog, and Cancel on the minimum-distance message: nothing, no settings.
    g.propiedades = {Respuesta_Propiedades{true, {}}, acepta({{1, QStringLiteral("0.002")}})};
    // One button is enough for both calls: the first ends at its cancelled dialog, and only the
    // second, with 0.002, reaches the message.
    g.respuestas = {msg::RespCancelar};
    PARED(1);
    PARED(1);
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(ajuste("Elevacion"), QStringLiteral("?"));
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().texto, QStringLiteral("La distancia minima es 0.003"));
    // OK builds at 0.003.
    g.propiedades = {acepta({{1, QStringLiteral("0")}})};
    // A distance of 0 is also under the minimum; OK goes on with 0.003 in its place, where Cancel
    // above gave up the wall.
    g.respuestas = {msg::RespOk};
    PARED(1);
    ASSERT_EQ(W.NPuntos, 4);
    EXPECT_NEAR(Pto(3)[1], -0.003, 1e-12);
}
