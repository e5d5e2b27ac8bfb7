// Removal of 3D objects: all of them on the layers that are on, or the one picked, with what
// stays (bases, other objects, entities on layers that are off) and the refusals.
#include "../view/vista_prueba.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/sel_estado.h"
#include "commands/solidos_eliminar.h"
#include "core/estado.h"
#include "model/solidos.h"
#include "model/solidos_quita.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

std::vector<int32_t> tipos_quita() {
    std::vector<int32_t> r;
    for (int32_t i = 1; i <= W.NPol; ++i) r.push_back(std::as_const(W.Poli_Datos)[i].Vertices[0]);
    return r;
}

int32_t cuenta_bim() {
    int32_t n = 0;
    for (int32_t i = 1; i <= W.NPuntos; ++i) n += W.PtoCod[i] == Codigo_BIM;
    return n;
}

// A closed square of side 10 at (x0, 0), its corners at height 0, raised by 3: 4 base points,
// 4 "BIM" top points, the base polyline, 4 side faces and a top face.
int32_t solido_quita(double x0) {
    const int32_t p0 = W.NPuntos;
    prueba::Punto_Vista(x0, 0);
    prueba::Punto_Vista(x0 + 10, 0);
    prueba::Punto_Vista(x0 + 10, 10);
    prueba::Punto_Vista(x0, 10);
    const int32_t base = prueba::Polilinea_De({p0 + 1, p0 + 2, p0 + 3, p0 + 4, p0 + 1});
    Solido_Levanta(base, 3, 0, 0);
    return base;
}

// The step of "Elimina_Un_Solido" on polyline `pol`, picked on its segment a-b.
void pulsa_quita(int32_t pol, int32_t a, int32_t b) {
    Inter.Pol_Pulsada = pol;
    Captura.Seg_Punto_1 = a, Captura.Seg_Punto_2 = b;
    int boton = 1, shift = 0;
    float px = 0, py = 0;
    Paso_Clic c{0, 0, boton, shift, px, py};
    (*Pasos().Cadena.Busca(QStringLiteral("Elimina_Un_Solido")))(c);
}

} // namespace

TEST(Solidos_Eliminar, SinObjetosNadaCambia) {
    prueba::Dibujo_Nuevo();
    solido_quita(0);
    W.Capa_Datos[1].Activa = 0;              // the solid lies on a layer that is off
    const int32_t np = W.NPuntos, npol = W.NPol;
    auto& g = prueba::Guion();
    Solidos_Eliminar();
    int32_t pol = 2;
    Solidos_Eliminar_Sel(pol);
    ASSERT_EQ(g.mostrados.size(), 2u);
    for (const auto& m : g.mostrados) EXPECT_EQ(m.texto, QStringLiteral("No hay Objetos 3D en capas activas"));
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Eliminar todos los Objeto 3D"));
    EXPECT_EQ(g.mostrados[1].titulo, QStringLiteral("Eliminar un Objeto 3D"));
    EXPECT_EQ(W.NPuntos, np);
    EXPECT_EQ(W.NPol, npol);
}

TEST(Solidos_Eliminar, TodosTrasConfirmar) {
    prueba::Dibujo_Nuevo();
    W.NCapas = 2;
    W.Capa_Datos.Redim_Preserve(2);
    W.Capa_Datos[2].Activa = 0;
    solido_quita(0);
    solido_quita(20);
    // A wall along a segment: its outline (kind 0) uses "BIM" points and goes too.
    prueba::Punto_Vista(0, 30);
    prueba::Punto_Vista(10, 30);
    const int32_t eje = prueba::Polilinea_De({W.NPuntos - 1, W.NPuntos});
    Solido_Levanta(Muro_Contorno(eje, 0.5), 3, 0, 0);
    // A single-vertex polyline on a layer that is off has nothing to do with the objects.
    prueba::Punto_Vista(50, 50, 0, 2);
    prueba::Polilinea_De({W.NPuntos, W.NPuntos}, 2);
    W.Poli_Datos[W.NPol].NVertices = 1;
    const int32_t bim = cuenta_bim();
    ASSERT_EQ(bim, 4 + 4 + 6);

    auto& g = prueba::Guion();
    g.respuestas.push_back(msg::RespCancelar);
    const int32_t np = W.NPuntos, npol = W.NPol;
    Solidos_Eliminar();
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("Se eliminaran  14 puntos y polilíneas de Objetos 3D"));
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Eliminar todos los Objeto 3D:"));
    EXPECT_EQ(W.NPuntos, np);
    EXPECT_EQ(W.NPol, npol);

    Solidos_Eliminar();
    EXPECT_EQ(cuenta_bim(), 0);
    EXPECT_EQ(W.NPuntos, np - bim);
    // The two bases, the wall's axis and the single vertex on the layer that is off stay.
    EXPECT_EQ(tipos_quita(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(W.Poli_Datos[4].NVertices, 1);
}

TEST(Solidos_Eliminar, UnoPorSuBase) {
    prueba::Dibujo_Nuevo();
    const int32_t a = solido_quita(0);
    // A second solid sharing a base corner with the first: the shared point is not "BIM".
    const int32_t p = W.NPuntos;
    prueba::Punto_Vista(20, 0);
    prueba::Punto_Vista(20, 10);
    const int32_t b = prueba::Polilinea_De({2, p + 1, p + 2, 3, 2});
    Solido_Levanta(b, 4, 0, 0);
    ASSERT_EQ(W.NPol, 12);
    ASSERT_EQ(W.NPuntos, 14);

    // The picked removal opens the 3D view first; the pick there leaves the drag turning it.
    Ejecuta_Orden(QStringLiteral("5137"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Elimina_Un_Solido"));
    EXPECT_EQ(En3D_Estado.Activa, -1);
    En3D_Estado.Rotar_Raton = 0;
    // The first solid's base is picked on its side 1-2: its faces and top points go.
    pulsa_quita(a, 1, 2);
    EXPECT_EQ(Inter.Orden_Actual, QString());
    EXPECT_EQ(W.NPuntos, 10);
    ASSERT_EQ(W.NPol, 7);
    EXPECT_EQ(tipos_quita(), (std::vector<int32_t>{0, 0, -71, -71, -71, -71, -71}));
    EXPECT_EQ(cuenta_bim(), 4);
    for (int32_t i = 1; i <= 6; ++i) EXPECT_NE(W.PtoCod[i], Codigo_BIM) << i;
    EXPECT_EQ(En3D_Estado.Rotar_Raton, -1);
}

TEST(Solidos_Eliminar, GuardaSinPuntos) {
    prueba::Dibujo_Nuevo();
    auto& g = prueba::Guion();
    Ejecuta_Orden(QStringLiteral("5136"));
    ASSERT_EQ(g.mostrados.size(), 1u);
    EXPECT_EQ(g.mostrados[0].texto, QStringLiteral("No hay Puntos"));
    EXPECT_EQ(g.mostrados[0].titulo, QStringLiteral("Visión 3D"));
    EXPECT_EQ(En3D_Estado.Activa, 0);
}

TEST(Solidos_Eliminar, NoEsUnSolido) {
    prueba::Dibujo_Nuevo();
    solido_quita(0);
    prueba::Punto_Vista(50, 50);             // 9
    prueba::Punto_Vista(60, 50);             // 10
    const int32_t suelta = prueba::Polilinea_De({9, 10});
    // Two faces without "BIM" points through point 10: each would hand over to the other.
    prueba::Punto_Vista(70, 50);             // 11
    prueba::Punto_Vista(70, 60);             // 12
    for (int32_t i : {prueba::Polilinea_De({11, 12, 10}), prueba::Polilinea_De({10, 12, 11})}) W.Poli_Datos[i].Vertices[0] = -71;
    // A polyline that touches nothing.
    prueba::Punto_Vista(90, 90);             // 13
    prueba::Punto_Vista(95, 95);             // 14
    const int32_t lejos = prueba::Polilinea_De({13, 14});
    const int32_t np = W.NPuntos, npol = W.NPol;
    Ejecuta_Orden(QStringLiteral("5138"));
    auto& g = prueba::Guion();
    pulsa_quita(suelta, 9, 10);
    pulsa_quita(lejos, 13, 14);
    ASSERT_EQ(g.mostrados.size(), 2u);
    for (const auto& m : g.mostrados) {
        EXPECT_EQ(m.texto, QStringLiteral("No es un Sólido"));
        EXPECT_EQ(m.titulo, QStringLiteral("Elimiar un Objeto 3D:"));
    }
    // Nothing removed, and the command waits for another pick.
    EXPECT_EQ(W.NPuntos, np);
    EXPECT_EQ(W.NPol, npol);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Elimina_Un_Solido"));
}

TEST(Solidos_Eliminar, CarasEnCapaApagada) {
    // A face on a layer that is off is neither gathered nor removed, and it links nothing.
    prueba::Dibujo_Nuevo();
    W.NCapas = 2;
    W.Capa_Datos.Redim_Preserve(2);
    W.Capa_Datos[2].Activa = -1;
    const int32_t base = solido_quita(0);
    W.Poli_Datos[3].Capa = 2;                // the side face over 2-3
    W.Capa_Datos[2].Activa = 0;
    const Objeto_3D o = Objeto_3D_Reune(W, base, 1, 2);
    EXPECT_EQ(o.inicio, 2);                   // the face over 1-2 takes over from the base
    EXPECT_EQ(o.caras, (std::vector<int32_t>{2, 4, 5, 6}));
    EXPECT_EQ(o.puntos, (std::vector<int32_t>{5, 6, 7, 8}));
}
