// The fast triangulation of the active drawing's points into the triangle arrays.
#include "terrain/triangulacion_rapida.h"

#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/picture.h"
#include "prueba_util.h"
#include "work/ventana.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace qlm;

namespace {

Arreglo<int16_t> todos() {
    Arreglo<int16_t> u;
    u.Redim(W.NPuntos);
    for (int32_t i = 1; i <= W.NPuntos; ++i) u[i] = -1;
    return u;
}

void puntos(std::initializer_list<std::array<double, 3>> p) {
    for (const auto& q : p) Punto_crea(QString(), q[0], q[1], q[2], QString(), 1);
}

double giro(int32_t a, int32_t b, int32_t c) {
    return (W.PtoX[b] - W.PtoX[a]) * (W.PtoY[c] - W.PtoY[a]) - (W.PtoY[b] - W.PtoY[a]) * (W.PtoX[c] - W.PtoX[a]);
}

} // namespace

// Sides 10, 10 and 14.1: a maximum of 12 rejects the one triangle, 15 keeps it clockwise, and a
// side exactly at the maximum passes.
TEST(Triangulate_1, FiltroDeLadoMaximo) {
    puntos({{0, 0, 1}, {10, 0, 1}, {0, 10, 1}});
    Triangulate_1(todos(), 0, 12, -1);
    ASSERT_EQ(W.NTri, 1);
    for (int k = 0; k <= 1; ++k) EXPECT_EQ(W.Tri1[k] + W.Tri2[k] + W.Tri3[k], 0) << k;

    Triangulate_1(todos(), 0, 15, -1);
    ASSERT_EQ(W.NTri, 1);
    EXPECT_EQ(W.Tri1[0], 0);
    EXPECT_LT(giro(W.Tri1[1], W.Tri2[1], W.Tri3[1]), 0);

    Triangulate_1(todos(), 0, std::sqrt(200.0), -1);
    EXPECT_NE(W.Tri1[1], 0);
}

TEST(Triangulate_1, OpcionZDejaFueraLosPuntosACotaCero) {
    puntos({{0, 0, 0}, {10, 0, 5}, {0, 10, 5}, {10, 10, 5}});
    Triangulate_1(todos(), 1, 100, -1);
    EXPECT_EQ(W.NTri, 1); // three points left
    Triangulate_1(todos(), 0, 100, -1);
    EXPECT_EQ(W.NTri, 2);
}

TEST(Triangulate_1, DosPuntosUsablesNoCambianNada) {
    puntos({{0, 0, 1}, {10, 0, 1}, {0, 10, 1}});
    W.NTri = 7;
    Arreglo<int16_t> u = todos();
    u[3] = 0;
    Triangulate_1(u, 0, 100, -1);
    EXPECT_EQ(W.NTri, 7);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Control", "Abortar", "x"), "No");
}

TEST(Triangulate_1, PuntosAlineadosNoDanModelo) {
    puntos({{0, 0, 1}, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}});
    Triangulate_1(todos(), 0, 100, -1);
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri1[0], 0);
}

// An abort left in the setting by an earlier run does not stop the next one; one written while
// the run yields stops it with no model.
TEST(Triangulate_1, AbortarSeReiniciaAlEmpezar) {
    for (int i = 0; i < 50; ++i) Punto_crea(QString(), i % 7 * 3.1 + i * 0.01, i / 7 * 2.9, 1, QString(), 1);
    Ajuste_Guarda("Quiloma", "Control", "Abortar", "Si");
    Triangulate_1(todos(), 0, 1000, -1);
    EXPECT_GT(W.NTri, 20);

    Cede_Gancho_Pon([] { Ajuste_Guarda("Quiloma", "Control", "Abortar", "Si"); });
    Triangulate_1(todos(), 0, 1000, -1);
    Cede_Gancho_Pon(nullptr);
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri1.Limite_Superior(), 0);
}

// The progress of a run shows in the progress bar; the drawing is left alone until the model is
// painted (no boxes over it, nothing for the window to repaint at each step).
TEST(Triangulate_1, ElProgresoVaALaBarraYNoAlDibujo) {
    struct Ventana_Progreso : IVentana {
        Picture pic{200, 200};
        std::vector<int> valores;
        void Progreso_Valor(int v) override { valores.push_back(v); }
        Picture* Dibujo_Picture() override { return &pic; }
    } v;
    int cambios = 0;
    v.pic.Al_Cambiar = [&] { ++cambios; };
    for (int i = 0; i < 400; ++i) Punto_crea(QString(), i % 23 * 3.1 + i * 0.01, i / 23 * 2.9, 1, QString(), 1);
    Ventana_Pon(&v);
    Triangulate_1(todos(), 0, 1000, 0);
    Ventana_Pon(nullptr);
    EXPECT_GT(W.NTri, 500);
    EXPECT_GT(v.valores.size(), 10u);
    EXPECT_TRUE(v.pic.Superpuestos().empty());
    EXPECT_EQ(cambios, 0);
}

TEST(Triangulate_1, UnDesbordamientoSeInformaYNoDejaModelo) {
    puntos({{0, 0, 1}, {300000, 0, 1}, {0, 300000, 1}, {300000, 300000, 1}});
    W.NTri = -1;
    Triangulate_1(todos(), 0, 1e9, -1);
    EXPECT_EQ(W.NTri, -1);
    ASSERT_FALSE(prueba::Guion().informes.empty());
}

TEST(Triangulate0, ResultadoCompactoConIndicesPropios) {
    Arreglo<double> X, Y;
    Arreglo<int16_t> u;
    X.Redim(4);
    Y.Redim(4);
    u.Redim(4);
    const double px[] = {0, 0, 10, 0, 10}, py[] = {0, 0, 0, 10, 10};
    for (int i = 1; i <= 4; ++i) {
        X[i] = px[i];
        Y[i] = py[i];
        u[i] = -1;
    }
    int32_t n = 99;
    Arreglo<int32_t> a, b, c;
    Triangulate0(4, X, Y, n, a, b, c, u, 100, -1);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(a.Limite_Superior(), 1);
    Triangulate0(4, X, Y, n, a, b, c, u, 5, -1);
    EXPECT_EQ(n, -1);
}

TEST(Tiempo_Texto, HorasMinutosYSegundos) {
    struct Caso {
        double s;
        const char* texto;
    } casos[] = {{75, "0:01:15"}, {3725, "1:02:05"}, {90000, "25:00:00"}};
    for (const auto& c : casos) {
        int32_t seg = 0;
        EXPECT_EQ(Tiempo_Texto(0.5 + c.s / 86400.0, 0.5, seg), c.texto);
        EXPECT_EQ(seg, int32_t(c.s));
    }
    int32_t seg = 0;
    Tiempo_Texto(0.001, 0.999, seg); // past midnight: negative
    EXPECT_LT(seg, 0);
}

TEST(Ordena_Puntos_X, OrdenAscendenteConNegativos) {
    Arreglo<double> k;
    k.Redim(4);
    k[1] = 5;
    k[2] = -3;
    k[3] = 700000001;
    k[4] = -200000000;
    Arreglo<int32_t> o;
    Ordena_Puntos_X(4, k, o);
    EXPECT_EQ(o[1], 4);
    EXPECT_EQ(o[2], 2);
    EXPECT_EQ(o[3], 1);
    EXPECT_EQ(o[4], 3);
}
