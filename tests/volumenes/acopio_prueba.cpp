// Stockpile volumes: the pile triangles inside the toe, the ground rebuilt from the toe, the
// difference drawing, the labels and the selection command.
#include "work/seleccion_estado.h"
#include "modelos_prueba.h"
#include "platform/ajustes.h"
#include "polilineas/prueba_poli.h"
#include "terrain/acopio_ordenes.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A pyramid pile: toe square (x0..x0+10, 0..10) with heights z0 + pendiente * x, apex in the
// middle `alto` above the toe's plane there, four model triangles.
Modelo_Propio piramide(double x0, double z0, double pendiente, double alto) {
    Modelo_Propio m;
    auto z = [&](double x) { return z0 + pendiente * x; };
    const int32_t a = m.Punto(x0, 0, z(x0)), b = m.Punto(x0 + 10, 0, z(x0 + 10)), c = m.Punto(x0 + 10, 10, z(x0 + 10)),
                  d = m.Punto(x0, 10, z(x0)), e = m.Punto(x0 + 5, 5, z(x0 + 5) + alto);
    m.Triangulo(a, b, e), m.Triangulo(b, c, e), m.Triangulo(c, d, e), m.Triangulo(d, a, e);
    return m;
}

// The toe's base model: the square in two triangles over the pile's corner points.
Modelo_Propio base_de(const Modelo_Propio& p) {
    Modelo_Propio b;
    for (int i = 1; i <= 4; ++i) b.Punto(p.X[size_t(i)], p.Y[size_t(i)], p.Z[size_t(i)]);
    b.Triangulo(1, 2, 3), b.Triangulo(1, 3, 4);
    return b;
}

std::vector<double> coordenadas(const Modelo_Propio& m, const std::vector<double>& v, std::initializer_list<int> orden) {
    std::vector<double> r;
    for (int i : orden) r.push_back(v[size_t(i)]);
    return r;
}

// The plan drawing of the test: the pile's points and triangles, and polylines over them.
void dibujo_pila(const Modelo_Propio& m) {
    Dibujo_Puntos({});
    for (size_t i = 1; i < m.X.size(); ++i) Punto_crea(QString::number(i), m.X[i], m.Y[i], m.Z[i], QString(), 1);
    W.NTri = int32_t(m.T1.size()) - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    for (int32_t t = 0; t <= W.NTri; ++t)
        W.Tri1[t] = m.T1[size_t(t)], W.Tri2[t] = m.T2[size_t(t)], W.Tri3[t] = m.T3[size_t(t)];
    W.Ver_Flags.Polilineas_Ver = 1;
}

} // namespace

TEST(Acopio, PiramideSobreBaseLlanaOInclinada) {
    for (double pendiente : {0.0, 0.1}) {
        const Modelo_Propio p = piramide(0, 0, pendiente, 6);
        const std::vector<double> TX = coordenadas(p, p.X, {1, 2, 3, 4, 1}), TY = coordenadas(p, p.Y, {1, 2, 3, 4, 1}),
                                  TZ = coordenadas(p, p.Z, {1, 2, 3, 4, 1});
        const std::vector<int32_t> dentro = Acopio_Triangulos(p.Vista(), TX, TY);
        ASSERT_EQ(dentro.size(), 4u);
        const Acopio_Superficie s = Acopio_Terr(p.Vista(), dentro);
        EXPECT_EQ(s.Puntos(), 5);
        const Modelo_Propio b = base_de(p);
        const std::vector<double> base = Acopio_Base(b.Vista(), s, TX, TY, TZ);
        EXPECT_EQ(base[1], p.Z[1]);        // a toe vertex keeps its own height
        EXPECT_EQ(Acopio_Texto(Acopio_Cubica(s, base)),
                  "Terraplen =       200.000 m3         100.00 m2\r\n"
                  "Desmonte  =         0.000 m3           0.00 m2")
            << pendiente;
    }
}

TEST(Acopio, VerticeFueraDelPieTomaLaCotaDelPie) {
    // A toe at 100 m and a triangle whose test point lies inside but whose third corner lies
    // 2 m beyond the toe line: that corner takes the toe's height there, not a height of zero.
    Modelo_Propio p = piramide(0, 100, 0, 6);
    const int32_t f = p.Punto(12, 5, 100.5), g = p.Punto(8, 2, 101), h = p.Punto(8, 8, 101);
    p.Triangulo(g, h, f);
    const std::vector<double> TX{0, 10, 10, 0, 0}, TY{0, 0, 10, 10, 0}, TZ{100, 100, 100, 100, 100};
    std::vector<int32_t> dentro = Acopio_Triangulos(p.Vista(), TX, TY);
    EXPECT_EQ(dentro, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    dentro = {4};
    const Acopio_Superficie s = Acopio_Terr(p.Vista(), dentro);
    const std::vector<double> base = Acopio_Base(base_de(p).Vista(), s, TX, TY, TZ);
    EXPECT_EQ(base, (std::vector<double>{0, 100, 100, 100}));
    const Acopio_Sumas a = Acopio_Cubica(s, base);
    EXPECT_NEAR(a.Volumen_Terraplen, (2.5 / 3) * 12, 1e-9);
}

TEST(Acopio, OrdenConSusDibujosYRotulos) {
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 25);
    // The toe above zero: the triangulation leaves out points at height 0 when all are.
    dibujo_pila(piramide(0, 50, 0, 6));
    Poli({1, 2, 3, 4, 1});
    Ejecuta_Orden(QStringLiteral("5303"));
    EXPECT_EQ(Inter.Orden_Actual, "Acopio");
    Clic(5, 0);
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, "Terr. Original Pol 1");
    EXPECT_EQ(Doc.Dibujos[3].Nombre, "Volumen Acopio Pol 1");
    // The base: the four toe points, the perimeter and the model computed from them.
    const Dibujo& b = Doc.Dibujos[2];
    EXPECT_EQ(b.Puntos.NPuntos, 4);
    EXPECT_EQ(b.Polilineas.Poli_Datos[1].Vertices[0], -200);
    EXPECT_EQ(b.Triangulos.NTri, 1);
    EXPECT_EQ(b.Capas.Capa_Datos[1].Nombre, "Terreno original");
    // The difference: points above the base on "Terraplen", the toe points on "Desmonte".
    const Dibujo& d = Doc.Dibujos[3];
    ASSERT_EQ(d.Puntos.NPuntos, 5);
    EXPECT_EQ(d.Puntos.PtoZ[5], 6);
    EXPECT_EQ(d.Capas.Capa_Datos[d.Puntos.PtoCapa[5]].Nombre, "Terraplen");
    EXPECT_EQ(d.Capas.Capa_Datos[d.Puntos.PtoCapa[1]].Nombre, "Desmonte");
    EXPECT_EQ(d.Triangulos.NTri, 3);
    // Back in the source drawing, the labels under the toe and the outline of the pile.
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    ASSERT_EQ(W.NTex, 3);
    EXPECT_EQ(W.Texto_Datos[1].Texto, "Volumen Acopio <Polilínea 1>");
    EXPECT_EQ(W.Texto_Datos[2].Texto, "Terraplen =       200.000 m3         100.00 m2");
    EXPECT_EQ(W.Texto_Datos[3].Y, -9);
    // The layer "Volumen Pol1", its blank turned into a valid character of a layer name.
    EXPECT_EQ(W.Capa_Datos[W.Texto_Datos[1].Capa].Nombre, "Volumen_Pol1");
    EXPECT_EQ(W.NPol, 2);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // The longest side was raised for the base model only.
    EXPECT_EQ(Ajuste_Lee("MDT", "Triangulación", "Distacia Maxima", 0), "25");
}

TEST(Acopio, SeleccionDeVariosAcopios) {
    // Two piles side by side in one model, both toes selected.
    Modelo_Propio m = piramide(0, 0, 0, 6);
    const Modelo_Propio q = piramide(20, 0, 0, 3);
    const int32_t n = int32_t(m.X.size()) - 1;
    for (size_t i = 1; i < q.X.size(); ++i) m.Punto(q.X[i], q.Y[i], q.Z[i]);
    for (size_t t = 0; t < q.T1.size(); ++t) m.Triangulo(q.T1[t] + n, q.T2[t] + n, q.T3[t] + n);
    dibujo_pila(m);
    const int32_t a = Poli({1, 2, 3, 4, 1}), b = Poli({6, 7, 8, 9, 6});
    Seleccion.NSelPol = 2;
    Seleccion.SelPol.Redim(2);
    Seleccion.SelPol[1] = a, Seleccion.SelPol[2] = b;
    Ejecuta_Orden(QStringLiteral("5304"));
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, "Terreno natural");
    EXPECT_EQ(Doc.Dibujos[3].Nombre, "Volumen 2 Acopios");
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(W.NPuntos, 10);
    EXPECT_EQ(W.NTri, 7);
    // The summary label adds both piles up (200 + 100).
    ASSERT_GE(W.NTex, 3);
    EXPECT_EQ(W.Texto_Datos[W.NTex - 2].Texto, "Volumen Acopio <Polilínea 0>");
    EXPECT_EQ(W.Texto_Datos[W.NTex - 1].Texto, "Terraplen =       300.000 m3         200.00 m2");
}

TEST(Acopio, UnaPolilineaAbiertaDetieneLaSeleccion) {
    Modelo_Propio m = piramide(0, 0, 0, 6);
    dibujo_pila(m);
    const int32_t a = Poli({1, 2, 3, 4, 1}), b = Poli({2, 3, 4}), c = Poli({1, 2, 3, 4, 1});
    Seleccion.NSelPol = 3;
    Seleccion.SelPol.Redim(3);
    Seleccion.SelPol[1] = a, Seleccion.SelPol[2] = b, Seleccion.SelPol[3] = c;
    Ejecuta_Orden(QStringLiteral("5304"));
    EXPECT_EQ(Guion().Textos().back(), "La polilinea nº2 no está cerrada ");
    // The first pile's two drawings stay as they were made; the third was not measured.
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, "Terr. Original Pol 1");
    EXPECT_EQ(Doc.Dibujos[3].Nombre, "Volumen Acopio Pol 1");
    // Nothing selected: its own message.
    Seleccion.NSelPol = 0;
    Ejecuta_Orden(QStringLiteral("5304"));
    EXPECT_EQ(Guion().Textos().back(), " No hay polilieas de acopios selecciomadas");
}
