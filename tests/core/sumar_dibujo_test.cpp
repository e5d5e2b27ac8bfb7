#include "work/constructores.h"
#include "work/empaquetado.h"
#include "work/sumar_dibujo.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Fills the working arrays: `capas` layers, `puntos` points on the last layer, one polyline per
// entry of `polis`, triangles 0..ntri over points 1..3 (none when ntri < 0).
void llena(int capas, int puntos, const std::vector<std::vector<int32_t>>& polis, int32_t ntri, int32_t tipo = 0) {
    W.NCapas = 0; // in place of the "Puntos" layer an empty drawing gets when it is unpacked
    for (int c = 1; c <= capas; ++c) Capa_Anade(QStringLiteral("C%1").arg(c), -1, 0, 0);
    for (int i = 1; i <= puntos; ++i) Punto_crea(QString::number(i), i, 10 * i, 100 + i, QString(), capas);
    for (const auto& p : polis) {
        Arreglo<int32_t> v;
        v.Redim(int32_t(p.size()));
        v[0] = tipo;
        for (size_t k = 0; k < p.size(); ++k) v[int32_t(k) + 1] = p[k];
        Pol_crea_de_Ptos(int32_t(p.size()), v, capas);
    }
    W.NTri = ntri;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(std::max(0, ntri));
    for (int32_t k = 0; k <= ntri; ++k) W.Tri1[k] = 1, W.Tri2[k] = 2, W.Tri3[k] = 3;
}

// Work: drawing 1 active (3 layers, 10 points, 2 polylines, triangles 0..4), drawing 2 the
// source (2 layers, 5 points, 1 terrain perimeter 1-2-3, triangles 0..1).
void obra_del_ejemplo() {
    prueba::Obra({{tipos::Planta, "Destino"}, {tipos::Planta, "Origen"}}, 2);
    llena(2, 5, {{1, 2, 3}}, 1, -200);
    Crea_Texto("T", 1, 1, 0, 1, QString(), 0, 0);
    Quiloma_Haz1();
    Doc.Dibujo_Actual = 1;
    int16_t q = 0;
    Quiloma_Lee1(q);
    llena(3, 10, {{1, 2}, {3, 4}}, 4);
}

} // namespace

TEST(Sumar_Dibujo, WorkedExampleOffsets) {
    obra_del_ejemplo();
    int32_t fuente = 2;
    int16_t mdt = -1;
    Sumar_Dibujo(fuente, mdt, 0, 0, 0);
    EXPECT_EQ(fuente, 1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(W.NCapas, 5);
    EXPECT_EQ(W.Capa_Datos[4].Nombre, "C1");
    EXPECT_EQ(W.Capa_Datos[5].Nombre, "C2");
    EXPECT_EQ(W.NPuntos, 15);
    EXPECT_EQ(W.PtoCapa[11], 5);
    EXPECT_EQ(W.PtoZ[15], 105);
    ASSERT_EQ(W.NPol, 3);
    const Poli_Datos& p = W.Poli_Datos[3];
    EXPECT_EQ(p.NVertices, 3);
    EXPECT_EQ(p.Vertices[0], 0);
    EXPECT_EQ((std::vector<int32_t>{p.Vertices[1], p.Vertices[2], p.Vertices[3]}), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(p.Capa, 5);
    EXPECT_EQ(W.NTri, 6);
    EXPECT_EQ(W.Tri1[5], 11);
    EXPECT_EQ(W.Tri3[6], 13);
    EXPECT_EQ(W.NTex, 1);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 5);
    // The source is unchanged and the result is packed.
    EXPECT_EQ(Doc.Dibujos[2].Puntos.NPuntos, 5);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 15);
}

TEST(Sumar_Dibujo, OptionsTrianglesTextsAndSheetPoints) {
    obra_del_ejemplo();
    Doc.Dibujos[2].Puntos.PtoCod[2] = "***Formato/1/0";
    int32_t fuente = 2;
    int16_t mdt = 0;
    Sumar_Dibujo(fuente, mdt, 0, -1, 0);
    EXPECT_EQ(W.NTri, 4);
    EXPECT_EQ(W.NTex, 0);
    EXPECT_TRUE(W.PtoCod[12].isEmpty());
    EXPECT_EQ(W.PtoX[12], 0);
    EXPECT_EQ(W.PtoY[12], 0);
    EXPECT_EQ(W.PtoZ[12], 102);

    // A destination without a terrain model takes the source's triangles from slot 0.
    Dibujo d, o;
    d.Triangulos.NTri = -1;
    o.Triangulos.NTri = 1;
    for (auto* t : {&o.Triangulos.Tri1, &o.Triangulos.Tri2, &o.Triangulos.Tri3}) t->Redim(1);
    o.Triangulos.Tri1[1] = 3;
    Sumar_Contenido(d, o, true, 0);
    EXPECT_EQ(d.Triangulos.NTri, 1);
    EXPECT_EQ(d.Triangulos.Tri1[1], 3);
}

TEST(Sumar_Dibujo, AFailureLeavesTheWorkAsItWas) {
    obra_del_ejemplo();
    Doc.Dibujos[2].Polilineas.Poli_Datos[1].NVertices = 9; // beyond its vertex array
    int32_t fuente = 2;
    int16_t mdt = -1;
    Sumar_Dibujo(fuente, mdt, 0, 0, 0);
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith("Sumar_Dibujo en  - Error nº 9"));
    EXPECT_EQ(W.NPuntos, 10);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 10);
    EXPECT_EQ(fuente, 2);
}

TEST(Sumar_Dibujo, CancelledChooserChangesNothing) {
    obra_del_ejemplo();
    prueba::Guion().propiedades.push_back({true, {}});
    int32_t fuente = 0;
    int16_t mdt = -1;
    Sumar_Dibujo(fuente, mdt, 0, 0, 0);
    EXPECT_EQ(fuente, 0);
    EXPECT_EQ(W.NPuntos, 10);
    ASSERT_EQ(prueba::Guion().formularios.size(), 1u);

    prueba::Guion().propiedades.push_back({false, {{2, "1"}, {3, "0"}}});
    Sumar_Dibujo(fuente, mdt, 0, 0, 0);
    EXPECT_EQ(fuente, 1);
    EXPECT_EQ(W.NPuntos, 15);
    EXPECT_EQ(W.NTri, 4); // the answer cleared "añadir MDT:"
}
