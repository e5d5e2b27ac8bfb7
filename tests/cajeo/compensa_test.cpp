// Balancing cut and fill by passes over the grade line, and the cut and fill zones of a platform.
#include "work/dibujos_obra.h"
#include "obra_cajeo.h"
#include "road/cajeo_compensa.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_modificado.h"
#include "road/cajeo_orden.h"
#include "platform/ventana_obra.h"
#include "road/peralte_ajustes.h"

#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Compensa = Obra_Cajeo;

double diferencia_actual() {
    QString informe;
    double d = 0, t = 0, dif = 0;
    Dibujo_Recarga(1);
    Cajeo(QStringLiteral("T4"), informe, d, t, dif, -1, -1);
    Dibujo_Recarga(1);
    return dif;
}

} // namespace

TEST(Cajeo_Compensa_Paso, DesnivelYCoeficiente) {
    // Fill 1200, cut 1000 over 500 m: 200 / 15000.
    EXPECT_NEAR(Compensa_Desnivel(1000, 1200, 1, 500), 200.0 / 15000, 1e-12);
    EXPECT_EQ(Compensa_Desnivel(1000, 1200, 1, 0), 0);
    const std::pair<double, double> c[] = {{0, 1}, {-0.5, 0.5}, {-1.5, 0.5}, {2, 2}};
    for (const auto& [dado, usado] : c) EXPECT_DOUBLE_EQ(Coeficiente_Compensa(dado), usado) << dado;
}

// The passes bring the difference down; the ends stay, the inner vertex moves, the switches are
// back at the end and the change is reported.
TEST_F(Compensa, PasadasAcercanDesmonteYTerraplen) {
    Obra();
    Peralte_Ajustes.Desbroce = 0;
    const double antes = diferencia_actual();
    const Dibujo& r = Doc.Dibujos[2];
    const double y0 = r.Puntos.PtoY[1], y1 = r.Puntos.PtoY[2], y2 = r.Puntos.PtoY[3];
    Guion().propiedades.push_back({false, {{1, QStringLiteral("1")}, {2, QStringLiteral("4")}, {3, QStringLiteral("1")}}});
    Ventana_Obra_Guion_Instala().usuarios.push_back(
        [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 5}); });
    Guion().respuestas.push_back(msg::RespSi);          // the topsoil question
    Guion().respuestas.push_back(msg::RespSi);          // "¿Quieres Compensar?"
    Cajeo_Compensa();
    EXPECT_TRUE(Guion().informes.empty());
    const Dibujo& g = Doc.Dibujos[2];
    EXPECT_EQ(g.Puntos.PtoY[1], y0);
    EXPECT_EQ(g.Puntos.PtoY[3], y2);
    EXPECT_NE(g.Puntos.PtoY[2], y1);
    const double despues = diferencia_actual();
    EXPECT_LT(std::fabs(despues), std::fabs(antes) / 2) << antes << " -> " << despues;
    EXPECT_EQ(Cajeo_Estado.Sin_Dibujar, 0);
    EXPECT_EQ(Cajeo_Estado.Sin_Avisar, 0);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Compesación:"));
    EXPECT_TRUE(Guion().mostrados.back().texto.contains(QStringLiteral("Rasante ")));
}

TEST_F(Compensa, SinRasanteOFueraDeLaPlanta) {
    Obra();
    Dibujo_Recarga(3);
    Cajeo_Compensa();
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.front().texto, QStringLiteral("Debes de estar en un dibujo de Planta"));
    Guion().mostrados.clear();
    Dibujo_Recarga(1);
    Doc.Dibujos[2].Nombre = QStringLiteral("Otra");
    Cajeo_Compensa();
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.front().texto, QStringLiteral("No hay Rasante Vertical"));
}

// The zones between a platform edge and its contact line, one per pair of contact points, on the
// layer of the slope before the closing point; slope lines by the code of their end.
TEST_F(Compensa, ZonasDeDesmonteYTerraplen) {
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Capa_Anade(QStringLiteral("0"), -1, 0, 0);
    Capa_Anade(QStringLiteral("Desmonte"), -1, 255, 0);
    Capa_Anade(QStringLiteral("Terraplen"), -1, 65280, 0);
    // Edge along y = 0 with contact points at x = 0, 10 and 20; contact line along y = 5.
    auto punto = [](double x, double y, const char* c) {
        Ptos_crea_uno_NXYZC(QString(), x, y, 0, QString::fromLatin1(c), 1);
        return W.NPuntos;
    };
    const int32_t c0 = punto(0, 0, "Contac1"), e1 = punto(5, 0, ""), c1 = punto(10, 0, "Contac2"), e2 = punto(15, 0, "D"),
                  c2 = punto(20, 0, "Contac3");
    Arreglo<int32_t> v;
    v.Redim(5);
    v[1] = c0, v[2] = e1, v[3] = c1, v[4] = e2, v[5] = c2;
    Pol_crea_de_Ptos(5, v, 1);
    const int32_t t = punto(10, -4, "T");
    Arreglo<int32_t> lt;
    lt.Redim(2);
    lt[1] = e1, lt[2] = t;
    Pol_crea_de_Ptos(2, lt, 1);
    // The contact line runs back and forth through the contact points.
    Arreglo<int32_t> c;
    c.Redim(5);
    c[1] = c0, c[2] = punto(5, 5, ""), c[3] = punto(10, 0.0005, ""), c[4] = punto(15, 5, ""), c[5] = punto(20, 0.0002, "");
    Pol_crea_de_Ptos(5, c, 1);
    const int32_t n = W.NPol;
    Desmonte_terraplen(1, 3);
    EXPECT_TRUE(Guion().informes.empty());
    EXPECT_EQ(W.Poli_Datos[2].Capa, W.NCapas);          // the "T" slope line on "Terraplen", the last layer
    EXPECT_EQ(W.Poli_Datos[3].Vertices[1], c0);         // the first zone closes back on its contact point
    EXPECT_EQ(W.Poli_Datos[3].Vertices[W.Poli_Datos[3].NVertices], c0);
    // Two zones, then the contact line last.
    ASSERT_EQ(W.NPol, n + 2);
    EXPECT_EQ(W.Poli_Datos[W.NPol].NVertices, 5);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[1], c0);
}

// The modified terrain: a copy of the plan with the stake-out plan set in, its axis a plain
// polyline; made again in the same drawing.
TEST_F(Compensa, TerrenoModificado) {
    Obra();
    QString informe;
    double d = 0, t = 0, dif = 0;
    Cajeo(QStringLiteral("T4"), informe, d, t, dif, -1, -1);
    Dibujo_Recarga(1);
    const int32_t puntos_plano = W.NPuntos;
    Clo_Modificado();
    Clo_Modificado();
    int32_t modificados = 0, indice = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == QStringLiteral("Terreno Modificado Eje 1")) ++modificados, indice = i;
    ASSERT_EQ(modificados, 1);
    EXPECT_EQ(Doc.Dibujo_Actual, indice);
    EXPECT_GT(W.NPuntos, puntos_plano);
    for (int32_t l = 1; l <= W.NPol; ++l) EXPECT_NE(W.Poli_Datos[l].Vertices[0], -3001);
    EXPECT_EQ(Terreno_Modificado_Pendiente, 0);
}
