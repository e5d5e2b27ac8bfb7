// The stake-out drawings of the road axes laid in red over the plan: found by name for each axis
// shown, never for an axis on a layer that is off, and with several axes the current one drawn
// again on top.
#include "core/registros.h"
#include "view/obra_vista_servicios.h"
#include "model/replanteo_eje_dibuja.h"
#include "pinta_prueba.h"
#include "work/vista.h"
#include "view/obra_lineal_estado.h"
#include "view/redibujo_ligero.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A plan drawing whose one red polyline runs across row `fila` (world Y = 200 - fila).
Dibujo replanteo(const QString& nombre, double y) {
    Dibujo s;
    s.Tipo = tipos::Planta;
    s.Nombre = nombre;
    auto& p = s.Puntos;
    p.NPuntos = 2;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(2);
    p.PtoNum.Redim(2), p.PtoCod.Redim(2), p.PtoTxt.Redim(2), p.PtoCapa.Redim(2);
    p.PtoX[1] = 10, p.PtoX[2] = 190, p.PtoY[1] = p.PtoY[2] = y, p.PtoCapa[1] = p.PtoCapa[2] = 1;
    s.Polilineas.NPol = 1;
    s.Polilineas.Poli_Datos.Redim(1);
    auto& l = s.Polilineas.Poli_Datos[1];
    l.NVertices = 2;
    l.Vertices.Redim(2);
    l.Vertices[1] = 1, l.Vertices[2] = 2;
    l.Capa = 1;
    s.Capas.NCapas = 1;
    s.Capas.Capa_Datos.Redim(1);
    s.Capas.Capa_Datos[1] = Capa_Datos{QStringLiteral("0"), -1, RGB(0, 0, 255), 0, 1};
    return s;
}

class Replanteo_Eje : public testing::Test {
protected:
    void SetUp() override {
        Vista_Pon();
        Capas_Pon();
        Doc.NDibujos = 4;
        Doc.Dibujos.Redim(4);
        Doc.Dibujos[1].Tipo = tipos::Planta;
        Doc.Dibujos[1].Nombre = QStringLiteral("Plano");
        Doc.Dibujos[2] = replanteo(QStringLiteral("Replanteo Eje 1   "), 150);
        Doc.Dibujos[3] = replanteo(QStringLiteral("Replanteo Eje 02"), 100);
        Doc.Dibujos[4] = replanteo(QStringLiteral("Replanteo Eje 2"), 50);
        Doc.Dibujo_Actual = 1;
        const int32_t a = Punto(20, 20), b = Punto(20, 180);
        eje1 = Polilinea({a, b}, -3001, 2);
        Pic_Dibujo() = Lienzo_Negro();
    }
    int rojos_en(int fila) { return Cuenta(Pic_Dibujo(), RGB(255, 0, 0), 30, fila - 1, 180, fila + 1); }
    int32_t eje1 = 0;
};

} // namespace

TEST_F(Replanteo_Eje, PintaElDeCadaEjeVisible) {
    Replanteo_Eje_Dibuja();
    EXPECT_GT(rojos_en(50), 100) << "axis 1's drawing, trailing blanks and all";
    EXPECT_EQ(rojos_en(100), 0);
    EXPECT_EQ(rojos_en(150), 0) << "no axis 2 drawn yet";
    EXPECT_EQ(W.PtoCod[0], QStringLiteral("-1"));

    // Axis 2 added: its drawing comes ("Replanteo Eje 02" is no name of axis 2), and the current
    // axis 1 is drawn again, highlighted, over them.
    const int32_t a = Punto(10, 60), b = Punto(190, 60);
    Polilinea({a, b}, -3002, 1);
    Sesion.Eje_Actual = 1;
    Pic_Dibujo() = Lienzo_Negro();
    Replanteo_Eje_Dibuja();
    EXPECT_GT(rojos_en(150), 100);
    EXPECT_EQ(rojos_en(100), 0);
    EXPECT_GT(Cuenta(Pic_Dibujo(), RGB(255, 255, 255), 18, 30, 22, 170), 100);

    // Both axes on a layer that is off: nothing painted, the point code left empty.
    W.Capa_Datos[1].Activa = 0;
    W.Capa_Datos[2].Activa = 0;
    Pic_Dibujo() = Lienzo_Negro();
    Replanteo_Eje_Dibuja();
    EXPECT_EQ(Cuenta(Pic_Dibujo(), RGB(255, 0, 0)), 0);
    EXPECT_EQ(W.PtoCod[0], QString());
}

// The light redraw lays the stake-out drawings over a plan, never over the stake-out drawing of
// the current axis itself.
TEST_F(Replanteo_Eje, NoSobreElPropioReplanteo) {
    Obra_Lineal.Obra_Lineal_Ver = -1;
    W.Vista_Estado.Extremos_Hechos = -1;
    const auto guarda = Obra_Vista_Servicios().Replanteo_Eje_Dibuja.Rutina();
    int pintados = 0;
    Obra_Vista_Servicios().Replanteo_Eje_Dibuja = [&] { ++pintados; };
    Dibuja_1(0);
    EXPECT_EQ(pintados, 1);
    Doc.Dibujos[1].Nombre = QStringLiteral("Replanteo Eje 1 ");
    Dibuja_1(0);
    EXPECT_EQ(pintados, 1);
    Obra_Vista_Servicios().Replanteo_Eje_Dibuja = guarda;
}
