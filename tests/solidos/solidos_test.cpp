// Solids, walls and buildings raised from plan polylines: the points and faces made, the settings
// dialogs and their stored answers, and the refusals.
#include "../view/vista_prueba.h"
#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/solidos_ordenes.h"
#include "core/estado.h"
#include "model/solidos.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "work/en3d_estado.h"
#include "view/vista_3d.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// A polyline through the given points (indices), on layer 1.
int32_t poli(std::initializer_list<int32_t> puntos) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(puntos.size()));
    int32_t k = 0;
    // Points go in from slot 1, because slot 0 of a polyline's vertex array holds its type, which
    // tipo reads.
    for (int32_t p : puntos) v[++k] = p;
    Pol_crea_de_Ptos(int32_t(puntos.size()), v, 1);
    // The new polyline is added at the end, so the count is also its number.
    return W.NPol;
}

// The copy starts at slot 1, leaving the type out, so element 0 of the result is the first vertex.
// A closed polyline shows its first point again at the end.
std::vector<int32_t> vertices(int32_t pol) {
    std::vector<int32_t> r;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    for (int32_t v = 1; v <= p.NVertices; ++v) r.push_back(std::as_const(p.Vertices)[v]);
    return r;
}

int32_t tipo(int32_t pol) { return std::as_const(W.Poli_Datos)[pol].Vertices[0]; }

// A square of side 10 with corner heights z1..z4 (points 1..4) and its closed polyline.
int32_t cuadrado(double z1, double z2, double z3, double z4) {
    // The fresh drawing makes the corners points 1 to 4, which the fixed numbers passed to poli
    // rely on. Repeating point 1 at the end is what closes the polyline.
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, z1);
    prueba::Punto_Vista(10, 0, z2);
    prueba::Punto_Vista(10, 10, z3);
    prueba::Punto_Vista(0, 10, z4);
    return poli({1, 2, 3, 4, 1});
}

} // namespace

TEST(Solidos, AbiertaYCerrada) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 1);
    prueba::Punto_Vista(10, 0, 2);
    prueba::Punto_Vista(10, 10, 3);
    const int32_t p = poli({1, 2, 3});
    // With mode 2 each raised point takes its own base height plus 3: point 6 stands over point 3,
    // so 3 + 3 = 6.
    Solido_Levanta(p, 3, 2, 0);
    ASSERT_EQ(W.NPuntos, 6);
    EXPECT_EQ(W.PtoCod[4], Codigo_BIM);
    EXPECT_EQ(W.PtoZ[6], 6);
    EXPECT_EQ(W.PtoX[5], 10);
    // The base and one face for each of its two sides. An open polyline gets no top.
    ASSERT_EQ(W.NPol, 3);
    // A side face runs along the base edge and comes back along the raised one; raised points are
    // numbered as the base plus 3.
    EXPECT_EQ(vertices(2), (std::vector<int32_t>{1, 2, 5, 4, 1}));
    EXPECT_EQ(vertices(3), (std::vector<int32_t>{2, 3, 6, 5, 2}));
    EXPECT_EQ(tipo(2), -71);
    EXPECT_EQ(vertices(1), (std::vector<int32_t>{1, 2, 3}));

    const int32_t c = cuadrado(10, 12, 14, 16);
    Solido_Levanta(c, 2, 1, 20);           // horizontal crown at 20
    ASSERT_EQ(W.NPuntos, 8);
    // Mode 1 ignores the uneven corners: 20 + 2 = 22 for all four.
    for (int32_t i = 5; i <= 8; ++i) EXPECT_EQ(W.PtoZ[i], 22);
    // The base, four sides and the top, which is made last.
    ASSERT_EQ(W.NPol, 6);
    EXPECT_EQ(vertices(2), (std::vector<int32_t>{1, 2, 6, 5, 1}));
    EXPECT_EQ(vertices(5), (std::vector<int32_t>{4, 1, 5, 8, 4}));
    EXPECT_EQ(vertices(6), (std::vector<int32_t>{5, 6, 7, 8, 5}));
}

TEST(Solidos, MuroDeUnSegmento) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 5);
    prueba::Punto_Vista(10, 0, 5);
    const int32_t p = poli({1, 2});
    // The layer is changed on the polyline alone, so finding 2 on the new points below shows that
    // they take it from there.
    W.Poli_Datos[p].Capa = 2;
    const int32_t q = Muro_Contorno(p, 0.5);   // to the right of east: south
    ASSERT_GT(q, p);
    const std::vector<int32_t> v = vertices(q);
    // The ring is two new points, then the original ones backwards (2, 1), then the first new
    // point again.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[2], 2);
    EXPECT_EQ(v[3], 1);
    EXPECT_EQ(v[4], v[0]);
    EXPECT_NEAR(W.PtoY[v[0]], -0.5, 1e-9);
    EXPECT_EQ(W.PtoCod[v[0]], Codigo_BIM);
    // The wall's own points lie on its layer, as the rest of it.
    EXPECT_EQ(W.PtoCapa[v[0]], 2);
    EXPECT_EQ(W.PtoCapa[v[1]], 2);
    Solido_Levanta(q, 3, 0, 0);
    EXPECT_EQ(W.NPol, q + 5);               // 4 sides and the top
}

TEST(Solidos, OrdenConDialogoYRepeticion) {
    const int32_t c = cuadrado(10, 12, 14, 16);
    auto& g = prueba::Guion();
    Respuesta_Propiedades r;
    // Answers are keyed from 1 while the recorded fields count from 0, so valores[3] answers
    // campos[2].
    r.valores[1] = QStringLiteral("3");
    r.valores[2] = QStringLiteral("1");    // horizontal
    r.valores[3] = QStringLiteral("3");    // on the lowest corner
    g.propiedades.push_back(r);
    int32_t pol = c;
    Muro_Solido_Crear(pol, 0);
    ASSERT_EQ(g.formularios.size(), 1u);
    const auto& f = g.formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Propiedades Sólido:"));
    ASSERT_EQ(f.campos.size(), 3u);
    EXPECT_EQ(f.campos[2].elementos[0], QStringLiteral("1 - La cota máxima  =  16.000"));
    EXPECT_EQ(f.campos[2].elementos[1], QStringLiteral("2 - La cota media    =  13.000"));
    EXPECT_EQ(f.campos[2].elementos[2], QStringLiteral("3 - La cota mínima   =  10.000"));
    // The lowest corner plus the height, 10 + 3. The mean would give 16 and the highest corner 19.
    EXPECT_EQ(W.PtoZ[5], 13);
    EXPECT_EQ(Solidos.Repetir, -1);
    // The next pick asks nothing and keeps the horizontal crown on the lowest corner.
    prueba::Punto_Vista(20, 0, 30);
    prueba::Punto_Vista(30, 0, 40);
    prueba::Punto_Vista(30, 10, 50);
    // The solid above has added points of its own, so the three new corners are counted back from
    // the last one.
    const int32_t d = poli({W.NPuntos - 2, W.NPuntos - 1, W.NPuntos, W.NPuntos - 2});
    pol = d;
    Muro_Solido_Crear(pol, 0);
    EXPECT_EQ(g.formularios.size(), 1u);
    // The last raised point stands over the corner at 50, so 30 + 3 = 33 proves both the
    // horizontal crown and the lowest corner.
    EXPECT_EQ(W.PtoZ[W.NPuntos], 33);
    // Picking a face is refused; a section drawing too.
    pol = W.NPol;
    Muro_Solido_Crear(pol, 0);
    // The polyline number is passed by reference and comes back as 0 when the pick is refused.
    EXPECT_EQ(pol, 0);
    EXPECT_TRUE(g.Textos().contains(QStringLiteral("Ya se ha convertido en Sólido")));
    Orden_Termina(0);
    EXPECT_EQ(Solidos.Repetir, 0);
}

TEST(Solidos, MuroPorLaIzquierdaGuardaElAnchoSinSigno) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0, 5);
    prueba::Punto_Vista(10, 0, 5);
    int32_t pol = poli({1, 2});
    Respuesta_Propiedades r;
    // The sign of the width picks the side of the line: negative goes left.
    r.valores[2] = QStringLiteral("-0.5");
    r.valores[3] = QStringLiteral("1");
    prueba::Guion().propiedades.push_back(r);
    Muro_Solido_Crear(pol, -1);
    // On return the variable holds the wall's contour, not the line that was picked.
    EXPECT_EQ(pol, 2);
    EXPECT_NEAR(W.PtoY[3], 0.5, 1e-9);      // left of east: north
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Solido"), QStringLiteral("AnchoM"), 0), QStringLiteral("0.5"));
}

TEST(Solidos, Edificios) {
    struct Caso {
        int tipo;
        int32_t caras;
    };
    for (const Caso c : {Caso{3, 16}, Caso{2, 8}, Caso{1, 16}}) {
        SCOPED_TRACE(c.tipo);
        // Each round starts a new drawing, so the counts below begin again from four points and
        // one polyline.
        const int32_t base = cuadrado(100, 100, 100, 100);
        Edificio_Ajustes a;
        a.tipo = c.tipo;
        Edificio_Levanta(base, a);
        EXPECT_EQ(W.NPuntos, 4 + 16);
        // The base, four polylines common to the three types and those that depend on the type: 21
        // in all for types 3 and 1, 13 for type 2.
        EXPECT_EQ(W.NPol, 1 + 4 + c.caras);
        // Points 5, 9, 13 and 17 each begin a ring of four. With the default settings the rings
        // climb from 100 by 2.5, 0.4, 2.5 and 0.4.
        EXPECT_NEAR(W.PtoZ[5], 102.5, 1e-12);
        EXPECT_NEAR(W.PtoZ[9], 102.9, 1e-12);
        EXPECT_NEAR(W.PtoZ[13], 105.4, 1e-12);
        EXPECT_NEAR(W.PtoZ[17], 105.8, 1e-12);
    }
    // Through the command: the dialog's statistics, an open polyline refused.
    const int32_t base = cuadrado(10, 10, 12, 12);
    auto& g = prueba::Guion();
    int32_t pol = base;
    Edifico_Crear(pol, 0);
    // The loop above raised its buildings directly, without a dialog, so this is the first form
    // recorded.
    ASSERT_EQ(g.formularios.size(), 1u);
    EXPECT_EQ(g.formularios[0].campos[6].elementos[1], QStringLiteral("2 - La cota media    =  11.000"));
    EXPECT_EQ(W.NPuntos, 4 + 16);
    const int32_t abierta = poli({1, 2, 3});
    pol = abierta;
    Edifico_Crear(pol, 0);
    EXPECT_EQ(pol, 0);
    EXPECT_TRUE(g.Textos().contains(QStringLiteral("La polilínea debe estar cerrada")));
}

// The second code of each pair opens the 3D view before arming its pick; without points it only
// says so.
TEST(Solidos, LaSegundaOrdenAbreLaVista3D) {
    struct Caso {
        const char* codigo;
        const char* clave;
        bool abre;
    };
    for (const Caso c : {Caso{"5107", "Crear Solido", false}, Caso{"5108", "Crear Solido", true},
                         Caso{"5131", "Crear_Muro_Solido", false}, Caso{"5132", "Crear_Muro_Solido", true},
                         Caso{"5121", "Crear Edificio", false}, Caso{"5122", "Crear Edificio", true}}) {
        SCOPED_TRACE(c.codigo);
        // The drawing needs points, since the 3D view does not open without them.
        cuadrado(1, 2, 3, 4);
        Ejecuta_Orden(QString::fromLatin1(c.codigo));
        EXPECT_EQ(En3D_Estado.Activa, c.abre ? -1 : 0);
        EXPECT_EQ(Inter.Orden_Actual, QString::fromUtf8(c.clave));
        Orden_Termina(-1);
        // The view is closed again so that the next code, which must leave it shut, does not find
        // it active.
        if (En3D_Estado.Activa == -1) Vision_3D(0);
    }
    prueba::Dibujo_Nuevo();
    // Old messages are cleared so that the text found below can only come from this order.
    prueba::Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5122"));
    EXPECT_EQ(En3D_Estado.Activa, 0);
    EXPECT_TRUE(prueba::Guion().Textos().contains(QStringLiteral("No hay Puntos")));
}
