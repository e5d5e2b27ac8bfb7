/*
 * Checks the drawing statistics at two levels: the counts from Estadistica_Calcula and the form
 * that Dibujo_Estadistica shows with them. The tests fill the global work W directly, including
 * counters that disagree with their arrays, and read the form back from prueba::Guion().
 */
#include "work/constructores.h"
#include "core/estadistica.h"
#include "core/estado.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Value text of the statistics row with that label.
QString fila(const Formulario_Propiedades& f, const QString& etiqueta) {
    for (const auto& c : f.campos)
        if (c.etiqueta == etiqueta) return c.valor;
    // A missing row yields a text that no expected value equals, so a wrong label fails the
    // comparison.
    return QStringLiteral("<none>");
}

// Adds a polyline through the given point numbers. The array is filled from slot 1, the first one
// Crea_Pol_Capa uses.
void poligonal(std::initializer_list<int32_t> v) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    int32_t i = 1;
    for (int32_t x : v) a[i++] = x;
    Crea_Pol_Capa(int32_t(v.size()), a);
}

} // namespace

TEST(Estadistica, RowsInOrderWithTrueCounts) {
    Capa_Anade(QStringLiteral("Puntos"), -1, 0, 0);
    for (int i = 1; i <= 6; ++i) Punto_crea(QString::number(i), i, i, i, QString(), 1);
    // These two codes are what the "Bloques" row counts as 2; their points still belong to the 6
    // in "Puntos ".
    W.PtoCod[5] = QStringLiteral("**Arbol/1/0");
    W.PtoCod[6] = QStringLiteral("##Planta_2");
    poligonal({1, 2, 3});
    poligonal({1, 2, 3, 4, 5});
    // two triangles in 0..1, then a slot pointing past the points
    W.NTri = 2;
    // Redim(2) gives slots 0 to 2, one more than the two real triangles. Slot 2 names point 99
    // when only 6 exist, and the "MDT" row must still say 2.
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(2);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    W.Tri1[1] = 2, W.Tri2[1] = 3, W.Tri3[1] = 4;
    W.Tri1[2] = 2, W.Tri2[2] = 3, W.Tri3[2] = 99;
    W.Curvado_Datos.NCurvas = 1;
    W.Curvado_Datos.Curvas.Redim(1);
    W.Curvado_Datos.Curvas[1].NVertices = 7;

    Dibujo_Estadistica();
    const auto& fs = prueba::Guion().formularios;
    ASSERT_EQ(fs.size(), 1u);
    const auto& f = fs[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Nº de Entidades:"));
    QStringList etiquetas;
    for (const auto& c : f.campos) {
        etiquetas << c.etiqueta;
        EXPECT_EQ(c.tipo, campo::Valor);
        // Values are padded to 15 characters, which is why the checks below trim them.
        EXPECT_EQ(c.valor.size(), 15) << c.valor.toStdString();
    }
    EXPECT_EQ(etiquetas, QStringList({"Puntos ", "Polílíneas", "Vertices pol.", "MDT", "Curvas", "Vertices curvas",
                                      "Textos", "Bloques", "Capas"}));
    EXPECT_EQ(fila(f, "Puntos ").trimmed(), "6");
    // The two polylines have 3 and 5 vertices, 8 together.
    EXPECT_EQ(fila(f, "Vertices pol.").trimmed(), "8");
    EXPECT_EQ(fila(f, "MDT").trimmed(), "2");
    EXPECT_EQ(fila(f, "Vertices curvas").trimmed(), "7");
    EXPECT_EQ(fila(f, "Bloques").trimmed(), "2");
    EXPECT_EQ(fila(f, "Capas").trimmed(), "1");
}

TEST(Estadistica, EmptyOrClearedDrawingHasNoTriangles) {
    // Redim(0) still leaves slot 0, so a count based on array size alone would find one triangle.
    // Neither -1 nor 0 in NTri may let it through.
    for (int32_t ntri : {-1, 0}) {
        Estado_Reiniciar();
        W.NTri = ntri;
        W.Tri1.Redim(0), W.Tri2.Redim(0), W.Tri3.Redim(0); // slot 0 holds (0, 0, 0)
        const auto c = Estadistica_Calcula(W);
        EXPECT_EQ(c.Triangulos, 0) << ntri;
        EXPECT_EQ(c.Puntos + c.Polilineas + c.Vertices_Pol + c.Curvas + c.Textos + c.Bloques, 0);
    }
}

TEST(Estadistica, CountsBeyondTheArraysAreNotTrusted) {
    // The counters promise 5 polylines, 3 curves and 10 triangles with no arrays behind them. The
    // totals must come out as 0 instead of reading past the arrays.
    W.NPol = 5; // no polyline array at all
    W.Curvado_Datos.NCurvas = 3;
    W.NTri = 10;
    const auto c = Estadistica_Calcula(W);
    EXPECT_EQ(c.Vertices_Pol, 0);
    EXPECT_EQ(c.Vertices_Curvas, 0);
    EXPECT_EQ(c.Triangulos, 0);
}
