// The profile commands from their codes, driven by clicks and mouse moves as the drawing area
// delivers them.
#include "commands/arnes.h"
#include "modelo_prueba.h"
#include "road/perfil_barra.h"
#include "road/perfil_mdt.h"
#include "road/perfil_regresion.h"
#include "road/perfil_ventana.h"
#include "road/perfiles_estado.h"
#include "road/pol_punto_perfil.h"
#include "road/rasante_densa.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The fixed view of the harness with the polylines shown (they are picked by clicks).
void vista() {
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
}

// Twenty pixels a metre: clicks between the model's points snap to none of them.
void plano_con_modelo(Malla m = Malla::Aleatoria(10, 10, 10)) {
    Obra_Un_Dibujo();
    vista();
    W.Vista_Estado.Escala = 0.05;
    m.Al_Dibujo();
}


void mueve(double x, double y) { Raton_Mueve(0, 0, Pantalla_X(x), Pantalla_Y(y)); }

} // namespace

TEST(Ordenes_Perfil, PerfilRapidoSigueAlRaton) {
    const Malla m = Malla::Aleatoria(10, 10, 10);
    plano_con_modelo(m);
    Ejecuta_Orden(QStringLiteral("4202"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Perfil_rapido"));
    EXPECT_TRUE(Perfiles_Motor().Tiene_Modelo());
    Clic(5, 5);
    mueve(95, 55);
    const auto esperado = m.Modelo().Corta(5, 5, 95, 55);
    auto& r = Perfiles.Perfil_Actual;
    ASSERT_EQ(r.NPerfil, int32_t(esperado.size()));
    EXPECT_NEAR(r.Perfil_D[r.NPerfil], esperado.back().D, 1e-12);
    EXPECT_TRUE(Perfil_Barra.Visible);
    EXPECT_EQ(Perfil_Barra.Ct1, r.NPerfil);
    EXPECT_EQ(Perfil_Barra.X2A, 95);
    // The pointer staying on one spot does not compute again.
    r.NPerfil = -7;
    mueve(95, 55);
    EXPECT_EQ(r.NPerfil, -7);
    mueve(95, 45);
    EXPECT_GT(r.NPerfil, 0);
    EXPECT_EQ(Perfiles.Perfil_Rapido_Ocupado, 0);
    // The second point starts the command again; the profile shown stays.
    Clic(95, 45);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Perfil_rapido"));
    EXPECT_EQ(Perfil_Barra.X2A, 95);
}

TEST(Ordenes_Perfil, ElModeloSeEntregaSoloSiCambia) {
    plano_con_modelo();
    Ejecuta_Orden(QStringLiteral("4202"));
    const Modelo_Corte* antes = &Perfiles_Motor().Modelo();
    const int32_t aristas = Perfiles_Motor().Modelo().Aristas();
    EXPECT_TRUE(Perfil_Modelo_Vigente());
    // A moved point hands the model over again (the counts did not change).
    W.PtoZ[3] += 1;
    EXPECT_FALSE(Perfil_Modelo_Vigente());
    Ejecuta_Orden(QStringLiteral("4202"));
    EXPECT_TRUE(Perfil_Modelo_Vigente());
    EXPECT_EQ(&Perfiles_Motor().Modelo(), antes);
    EXPECT_EQ(Perfiles_Motor().Modelo().Aristas(), aristas);
}

TEST(Ordenes_Perfil, PerfilDePolilineaAlPasarYAlPulsar) {
    plano_con_modelo();
    const int32_t p = Poli_Prueba({{5, 5}, {50, 50}, {95, 20}});
    Ejecuta_Orden(QStringLiteral("4203"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Perfi_Poli"));
    mueve(27.5, 27.5);
    EXPECT_EQ(Perfil_Barra.Polia, p);
    const auto& r = Perfiles.Perfil_Actual;
    ASSERT_GT(r.NPerfil, 2);
    EXPECT_EQ(r.Perfil_Txt[1], QStringLiteral("V-1"));
    EXPECT_NEAR(r.Perfil_D[r.NPerfil], std::hypot(45, 45) + std::hypot(45, 30), 1e-9);
    Clic(27.5, 27.5);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // The read-out over a polyline profile marks the place along the polyline.
    Perfil_Raton(std::hypot(45, 45));
    ASSERT_TRUE(Perfil_Marca.Visible);
    EXPECT_EQ(Perfil_Marca.X, Pantalla_X(50));
}

TEST(Ordenes_Perfil, PerfilConAnchoDeTresPuntos) {
    plano_con_modelo();
    Ejecuta_Orden(QStringLiteral("4251"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("EjeAnhc 3P"));
    Clic(10, 50);
    Clic(90, 50);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("EjeAnhc 3PS"));
    Clic(90, 60);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    const auto& P = Perfiles;
    ASSERT_GT(P.Puntos_Ancho_N, 0);
    for (int32_t i = 1; i <= P.Puntos_Ancho_N; ++i) {
        const int32_t k = P.Puntos_Ancho_Indice[i];
        EXPECT_LE(std::abs(W.PtoY[k] - 50), 10);
        EXPECT_NEAR(P.Puntos_Ancho_D[i], W.PtoX[k] - 10, 1e-3);  // the line tilts by the 0.0001 nudge
        EXPECT_NEAR(P.Puntos_Ancho_Desvio[i], W.PtoY[k] - 50, 1e-3);  // positive on the left
        EXPECT_EQ(P.Puntos_Ancho_Z[i], W.PtoZ[k]);
    }
    EXPECT_EQ(Perfil_Barra.Puntos, P.Puntos_Ancho_N);
    EXPECT_GT(P.Perfil_Actual.NPerfil, 0);
}

TEST(Ordenes_Perfil, AnchoDeUnMetroNoVale) {
    plano_con_modelo();
    Ejecuta_Orden(QStringLiteral("4251"));
    Clic(10, 50);
    Clic(90, 50);
    Clic(90, 50.5);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Tienes que dar un ancho de perfil mayor de 1 metro")});
    EXPECT_EQ(Perfiles.Puntos_Ancho_N, 0);
}

TEST(Ordenes_Perfil, AnchoSinModeloUsaUnoProvisional) {
    Obra_Un_Dibujo();
    vista();
    for (int i = 0; i < 6; ++i) {
        Punto_crea(QString(), 10 + 15 * i, 48, 100 + i, QString(), 1);
        Punto_crea(QString(), 12 + 15 * i, 53, 100 + i, QString(), 1);
    }
    W.NTri = -1;
    Ejecuta_Orden(QStringLiteral("4251"));
    Clic(5, 50);
    Clic(95, 50);
    Clic(95, 58);
    EXPECT_EQ(Perfiles.Puntos_Ancho_N, 12);
    EXPECT_GT(Perfiles.Perfil_Actual.NPerfil, 2);
    EXPECT_LT(W.NTri, 1);                  // the temporary model is gone
}

TEST(Ordenes_Perfil, GuitarraDosPulsaciones) {
    Obra_Un_Dibujo();
    Doc.Dibujos[1].Tipo = tipos::Longitudinal;
    vista();
    Capa_Anade(QStringLiteral("Rasante"), -1, 255, 0);
    Capa_Anade(QStringLiteral("Etiquetas"), -1, 255, 0);
    const int32_t t = Poli_Prueba({{100, 300}, {500, 340}});
    const int32_t r = Poli_Prueba({{100, 320}, {500, 320}});
    Ejecuta_Orden(QStringLiteral("4207"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Guitarra_Ras"));
    Clic(200, 310);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Guitarra_Ras1"));
    EXPECT_EQ(Perfiles.Guitarra_Primera, t);
    EXPECT_EQ(Inter.Informa_Texto, QStringLiteral("Señala la rasante..."));
    // The same polyline again: still waiting for the grade line.
    Clic(200, 310);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Guitarra_Ras1"));
    Guion().propiedades.push_back({false, {{7, QStringLiteral("20")}}});
    Clic(400, 320);
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Guitarra Rasante"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    (void)r;
}

TEST(Ordenes_Perfil, RasanteSoloEnLongitudinal) {
    plano_con_modelo();
    Ejecuta_Orden(QStringLiteral("4211"));
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Debes seleccionar la rasante en el perfil longitudinal")});
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Ordenes_Perfil, RegresionCancelarYCrear) {
    Obra_Un_Dibujo();
    vista();
    const int32_t p = Poli_Prueba({{0, 100}, {100, 100}, {100, 200}});
    for (double s : {10.0, 40.0, 70.0}) Punto_crea(QStringLiteral("A"), s, 103, 50 + s / 10, QString(), 1);
    Punto_crea(QStringLiteral("B"), 104, 150, 60, QString(), 1);
    Guion().propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("4219"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    Guion().propiedades.push_back({false, {}});
    Ejecuta_Orden(QStringLiteral("4219"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Poli_Regresion"));
    Clic(50, 100);
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("P. Regresión"));
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    const auto& r = Perfiles.Perfil_Actual;
    // Start, three points, the corner, one point, the end.
    ASSERT_EQ(r.NPerfil, 7);
    EXPECT_EQ(r.Perfil_Txt[1], QStringLiteral("V-1"));
    EXPECT_EQ(r.Perfil_Z[1], 51);
    EXPECT_EQ(r.Perfil_Txt[5], QStringLiteral("V-2"));
    EXPECT_EQ(r.Perfil_Z[5], 57);
    EXPECT_NEAR(r.Perfil_D[6], 150, 1e-9);
    EXPECT_EQ(r.Perfil_Txt[7], QStringLiteral("V-3"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    (void)p;
}

TEST(Regresion, EntradasDelKernel) {
    // A segment of 20 m; a point 0.001 beyond its end is taken, one at exactly the band is taken,
    // one beyond the band is not, the segment's own ends never.
    const std::vector<double> VX{0, 0, 20}, VY{0, 0, 0};
    const std::vector<int32_t> V{0, 1, 2};
    const std::vector<double> PX{0, 0, 20, 20.0009, 5, 6}, PY{0, 0, 0, 1, 5, 5.01}, PZ{0, 9, 9, 7, 3, 4};
    const std::vector<QString> N{QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                 QStringLiteral("d"), QStringLiteral("e")};
    const std::vector<char> activo{0, 1, 1, 1, 1, 1};
    const auto e = Regresion_Entradas(VX, VY, V, PX, PY, PZ, N, activo, 5);
    // The segment's end gets its entry, as the last point taken in index order lies before it,
    // with the elevation of the farthest point taken; the start takes the first point taken.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].Rotulo, QStringLiteral("V-1"));
    EXPECT_EQ(e[0].Cota, 7);
    EXPECT_EQ(e[1].Rotulo, QStringLiteral("d"));
    EXPECT_EQ(e[2].Rotulo, QStringLiteral("V-2"));
    EXPECT_EQ(e[2].Cota, 7);
    EXPECT_EQ(e[3].Rotulo, QStringLiteral("c"));
    EXPECT_NEAR(e[3].Estacion, 20.0009, 1e-9);
}

TEST(Puntos_Perfil, InsertaMarcaYElMasCercano) {
    Obra_Un_Dibujo();
    vista();
    W.Vista_Estado.Escala = 0.01;          // 10 pixels are 0.1 m
    const int32_t p = Poli_Prueba({{0, 0}, {20, 0}, {20, 20}});
    W.PtoCod[2] = QStringLiteral("R=30");
    double x = 10, y = 0.5;
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    ASSERT_EQ(W.Poli_Datos[p].NVertices, 4);
    const int32_t nuevo = W.Poli_Datos[p].Vertices[2];
    EXPECT_EQ(nuevo, W.NPuntos);
    EXPECT_NEAR(W.PtoX[nuevo], 10, 1e-9);
    EXPECT_NEAR(W.PtoY[nuevo], 0, 1e-9);
    EXPECT_EQ(W.PtoCod[nuevo], QStringLiteral("@"));
    EXPECT_EQ(W.PtoZ[nuevo], 0);
    // A foot 0.05 from a vertex marks the vertex; a second time nothing changes.
    x = 19.95, y = -0.3;
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("R=30@"));
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    EXPECT_EQ(W.PtoCod[2], QStringLiteral("R=30@"));
    EXPECT_EQ(W.Poli_Datos[p].NVertices, 4);
    // "/" becomes "@".
    W.PtoCod[3] = QStringLiteral("/");
    x = 20.3, y = 19.97;
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("@"));
}

TEST(Puntos_Perfil, ElPieMasCercanoGana) {
    Obra_Un_Dibujo();
    vista();
    W.Vista_Estado.Escala = 0.001;
    // An L with a foot of the pick on both segments: 0.6 m from the first, 0.7 m from the
    // second. The nearer, earlier one gets the vertex (a distance kept rounded to whole metres
    // would have let the later one take it).
    const int32_t p = Poli_Prueba({{0, 0}, {10, 0}, {10, 10}});
    double x = 9.3, y = 0.6;
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    EXPECT_NEAR(W.PtoX[W.NPuntos], 9.3, 1e-9);
    EXPECT_NEAR(W.PtoY[W.NPuntos], 0, 1e-9);
    EXPECT_EQ(W.Poli_Datos[p].Vertices[2], W.NPuntos);
    // A later segment that is nearer wins.
    x = 9.9, y = 1.2;
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    EXPECT_NEAR(W.PtoX[W.NPuntos], 10, 1e-9);
    EXPECT_NEAR(W.PtoY[W.NPuntos], 1.2, 1e-9);
    EXPECT_EQ(W.Poli_Datos[p].Vertices[4], W.NPuntos);
    // Beyond the ends of every segment: nothing.
    const int32_t n = W.NPuntos;
    x = -3, y = -3;
    Pol_Inserta_Punto_Perfil(p, 0, x, y);
    EXPECT_EQ(W.NPuntos, n);
}

TEST(Ordenes_Perfil, LineaDeRoturaEnElModelo) {
    Malla m = Malla::Aleatoria(4, 4, 10);
    plano_con_modelo(m);
    // A polyline whose middle vertex is a new point inside the model.
    Punto_crea(QString(), 17, 23, 0, QString(), 1);
    const int32_t medio = W.NPuntos;
    Arreglo<int32_t> v;
    v.Redim(3);
    v[1] = 1, v[2] = medio, v[3] = 25;      // corner (0, 0), the new point, corner (40, 40)
    Crea_Pol_Capa(3, v);
    Ejecuta_Orden(QStringLiteral("2654"));
    const int32_t tri = W.NTri;
    Clic(8.5, 11.5);
    EXPECT_EQ(W.NTri, tri + 2);
    auto lado = [](int32_t a, int32_t b) {
        for (int32_t t = 1; t <= W.NTri; ++t) {
            const int32_t c[3] = {W.Tri1[t], W.Tri2[t], W.Tri3[t]};
            for (int i = 0; i < 3; ++i)
                if ((c[i] == a && c[(i + 1) % 3] == b) || (c[i] == b && c[(i + 1) % 3] == a)) return true;
        }
        return false;
    };
    EXPECT_TRUE(lado(1, medio));
    EXPECT_TRUE(lado(medio, 25));
    EXPECT_NE(W.PtoZ[medio], 0);           // a plan vertex takes the model's height
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Mdt_ins_Pol_rotura"));
}

TEST(Ordenes_Perfil, UnFalloNoApagaElPerfilRapido) {
    plano_con_modelo();
    Ejecuta_Orden(QStringLiteral("4202"));
    // A solid, and a polyline whose vertex list is missing: cutting the solids fails and is
    // reported.
    Poli_Prueba({{40, 40}, {60, 40}, {60, 60}, {40, 40}}, -71);
    Poli_Datos roto;
    roto.NVertices = 4;
    W.NPol += 1;
    W.Poli_Datos.Redim_Preserve(W.NPol);
    W.Poli_Datos[W.NPol] = roto;
    Clic(5, 5);
    mueve(95, 55);
    EXPECT_FALSE(Guion().informes.empty());
    EXPECT_EQ(Perfiles.Perfil_Rapido_Ocupado, 0);
    // The next move still gives its profile.
    Perfiles.Perfil_Actual.NPerfil = -7;
    mueve(95, 45);
    EXPECT_GT(Perfiles.Perfil_Actual.NPerfil, 0);
}
