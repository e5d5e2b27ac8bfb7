// Solid spans along a line and a polyline; the lookups on longitudinal drawings; the grade line
// carried onto the sections.
#include "view/interaccion.h"
#include "work/constructores.h"
#include "kernels/estado_seccion.h"
#include "model/polilineas_crea.h"
#include "modelo_prueba.h"
#include "prueba_util.h"
#include "road/perfil_consultas.h"
#include "road/perfil_proyecta.h"
#include "road/perfil_solidos.h"
#include "road/perfiles_estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A polyline through new points (x, y, z) on layer `capa`, of the given kind.

void capas(int n) {
    for (int i = 1; i <= n; ++i) Capa_Anade(QStringLiteral("C") + QString::number(i), -1, 1000 * i, 0);
}

// A closed square solid from (x0, y0) to (x1, y1) at height z.
int32_t solido(double x0, double y0, double x1, double y1, double z, int32_t capa = 1) {
    return Poli_Prueba({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {x0, y0, z}}, Tipo_Solido, capa);
}

} // namespace

TEST(Solidos, SinSolidoVisibleElRegistroNoCambia) {
    capas(2);
    solido(0, 0, 10, 10, 5, 2);
    W.Capa_Datos[2].Activa = 0;
    Perfil_Datos r;
    r.NTramos = 5;
    Inter.Pto1_X = -5, Inter.Pto2_X = 15, Inter.Pto1_Y = Inter.Pto2_Y = 5;
    Revit_Perfil_Rapido(r, 0);
    EXPECT_EQ(r.NTramos, 5);
}

TEST(Solidos, LineaCruzaDosSolidos) {
    capas(2);
    solido(20, 0, 30, 10, 7, 2);           // the lower index, farther along the line
    solido(0, 0, 10, 10, 5, 1);
    Perfil_Datos r;
    r.X1 = -5, r.Y1 = 5, r.X2 = 35, r.Y2 = 5;
    Revit_Perfil_Rapido(r, -1);
    ASSERT_EQ(r.NTramos, 2);
    // Spans of the lower-index solid first; within a span from the second point back.
    EXPECT_NEAR(r.Tramo_D1[1], 35, 1e-9);
    EXPECT_NEAR(r.Tramo_D2[1], 25, 1e-9);
    EXPECT_EQ(r.Tramo_Z1[1], 7);
    EXPECT_EQ(r.Tramo_Color[1], 2000);
    EXPECT_EQ(r.Tramo_Capa[1], 2);
    EXPECT_NEAR(r.Tramo_D1[2], 15, 1e-9);
    EXPECT_NEAR(r.Tramo_D2[2], 5, 1e-9);
    // The record's ends became the working points.
    EXPECT_EQ(Inter.Pto2_X, 35);
}

TEST(Solidos, ToqueYCaraAbiertaNoDanTramo) {
    capas(1);
    solido(0, 0, 10, 10, 5);
    // Through the corner (10, 10) only: found on two sides, counted once, no span.
    Perfil_Datos r;
    r.X1 = 5, r.Y1 = 15, r.X2 = 15, r.Y2 = 5;
    Revit_Perfil_Rapido(r, -1);
    EXPECT_EQ(r.NTramos, 0);
    // A solid without its closing side: a line across that side and one other gives one crossing.
    Estado_Reiniciar();
    capas(1);
    Poli_Prueba({{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}, Tipo_Solido);
    r.X1 = -5, r.Y1 = 5, r.X2 = 15, r.Y2 = 5;
    Revit_Perfil_Rapido(r, -1);
    EXPECT_EQ(r.NTramos, 0);
}

TEST(Solidos, AlolargoDeLaPolilinea) {
    capas(1);
    solido(15, -5, 25, 5, 3);
    const int32_t eje = Poli_Prueba({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {40, 0, 0}});
    Perfil_Datos r;
    Revit_Perfil_Longitud(eje, r);
    ASSERT_EQ(r.NTramos, 1);
    EXPECT_NEAR(r.Tramo_D1[1], 15, 1e-9);
    EXPECT_NEAR(r.Tramo_D2[1], 25, 1e-9);
    EXPECT_EQ(Perfiles.Tramos_Solidos_Eje.N, 1);
    EXPECT_NEAR(Perfiles.Tramos_Solidos_Eje.D2[1], 25, 1e-9);
    // Cut along a solid itself: nothing changes, the axis spans hold none.
    Perfil_Datos s;
    s.NTramos = 3;
    Revit_Perfil_Longitud(1, s);
    EXPECT_EQ(s.NTramos, 3);
    EXPECT_EQ(Perfiles.Tramos_Solidos_Eje.N, 0);
}

TEST(Consultas, EjeDelNombre) {
    const struct {
        const char* nombre;
        int32_t eje;
    } casos[] = {{"Rasante Eje 3", 3}, {"Rasante Eje 2.6", 3}, {"Rasante Eje 2.5", 2}, {"Rasante Eje 0", 1},
                 {"Rasante Eje x", 1}, {"Rasante Eje ", 1},   {"Terreno", 1},          {"Mi Rasante Eje 7", 1}};
    for (const auto& c : casos) EXPECT_EQ(Eje_De_Nombre(QString::fromUtf8(c.nombre)), c.eje) << c.nombre;
}

TEST(Consultas, CotaEnAbscisa) {
    Abscisa_Caso caso;
    const std::vector<double> X{0, 0, 10, 20}, Y{0, 100, 110, 100};
    EXPECT_NEAR(Cota_En_Abscisa(X, Y, 5, caso), 105, 1e-12);
    EXPECT_EQ(caso, Abscisa_Caso::Tramo);
    // A station on the shared vertex comes from the segment that ends there.
    EXPECT_NEAR(Cota_En_Abscisa(X, Y, 10, caso), 110, 1e-12);
    EXPECT_NEAR(Cota_En_Abscisa(X, Y, -10, caso), 90, 1e-12);
    EXPECT_EQ(caso, Abscisa_Caso::Extiende_Inicio);
    EXPECT_NEAR(Cota_En_Abscisa(X, Y, 30, caso), 90, 1e-12);
    EXPECT_EQ(caso, Abscisa_Caso::Extiende_Final);
    // A vertical first segment: a station at its X that no later segment holds gives 0.
    const std::vector<double> Xv{0, 5, 5, 8}, Yv{0, 100, 104, 90};
    EXPECT_EQ(Cota_En_Abscisa(Xv, Yv, 5, caso), 104);  // taken from the next segment
    const std::vector<double> Xw{0, 5, 5}, Yw{0, 100, 104};
    EXPECT_EQ(Cota_En_Abscisa(Xw, Yw, 5, caso), 0);
    EXPECT_EQ(caso, Abscisa_Caso::Ninguno);
}

namespace {

// A work of a longitudinal drawing named `nombre` (active, with a grade polyline) and sections of
// axes at the given stations.
int32_t obra_con_secciones(const QString& nombre, std::initializer_list<std::pair<int32_t, double>> secciones) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Longitudinal;
    Doc.Dibujos[1].Nombre = nombre;
    Doc.Dibujo_Actual = 1;
    for (const auto& [eje, pk] : secciones) {
        Dibujo d;
        d.Tipo = tipos::Perfil;
        d.Perfil_Bloque.Eje = eje;
        d.Perfil_Bloque.Valores[0] = pk;
        d.Perfil_Bloque.Valores[1] = 100;
        Doc.NDibujos += 1;
        Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
        Doc.Dibujos[Doc.NDibujos] = d;
    }
    capas(1);
    Poli_Prueba({{0, 0, 0}, {50, 0, 0}}, -400);    // an old grade line
    return Poli_Prueba({{100, 110, 0}, {0, 100, 0}});  // drawn right to left
}

} // namespace

TEST(Proyecta, SoloLasSeccionesDelEje) {
    const int32_t pol = obra_con_secciones(QStringLiteral("Rasante Eje 2"), {{1, 20}, {2, 20}, {2, 150}});
    Perfil_Proyecta(pol, 0, 0);
    EXPECT_EQ(Doc.Dibujos[2].Perfil_Bloque.Valores[2], 0);
    EXPECT_NEAR(Doc.Dibujos[3].Perfil_Bloque.Valores[2], 102, 1e-9);
    EXPECT_EQ(Doc.Dibujos[3].Perfil_Bloque.Marca, QStringLiteral("Seccion"));
    // Beyond the grade line's end: on its last segment extended.
    EXPECT_NEAR(Doc.Dibujos[4].Perfil_Bloque.Valores[2], 115, 1e-9);
    // The polyline was put left to right and is the only grade line.
    EXPECT_EQ(W.PtoX[W.Poli_Datos[pol].Vertices[1]], 0);
    EXPECT_EQ(W.Poli_Datos[pol].Vertices[0], -400);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], 0);
    EXPECT_TRUE(Guion().mostrados.empty());
}

TEST(Proyecta, SinSeccionesLoDiceYQuedaRasante) {
    const int32_t pol = obra_con_secciones(QStringLiteral("LONGITUDINAL"), {{3, 20}});
    Doc.Dibujos[1].Tipo = QStringLiteral("LONG");
    Perfil_Proyecta(pol, 0, 0);
    EXPECT_EQ(Doc.Dibujos[1].Tipo, tipos::Longitudinal);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("No exiten perfiles transversales")});
    EXPECT_EQ(W.Poli_Datos[pol].Vertices[0], -400);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], 0);
    // Quiet: nothing shown.
    Guion().mostrados.clear();
    Perfil_Proyecta(pol, -1, 0);
    EXPECT_TRUE(Guion().mostrados.empty());
}

TEST(Proyecta, FueraDeUnLongitudinal) {
    obra_con_secciones(QStringLiteral("x"), {});
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Perfil_Proyecta(1, 0, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Debes definir la rasante en el perfil longitudinal")});
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -400);
}

TEST(Proyecta, ActualizaAntesDeDibujar) {
    const int32_t pol = obra_con_secciones(QStringLiteral("Rasante Eje 1"), {{1, 50}});
    // The drawing's grade line is the -400 polyline 1; the section, which held another grade
    // elevation, takes its elevation without a message and without any polyline changing its kind.
    const auto seccion = [] { return Doc.Dibujos[2].Perfil_Bloque; };
    Doc.Dibujos[2].Perfil_Bloque.Valores[2] = 7;
    Perfil_Proyecta_Actualiza();
    EXPECT_NEAR(seccion().Valores[2], 0, 1e-12);
    EXPECT_EQ(seccion().Marca, QStringLiteral("Seccion"));
    // Boxed (the topsoil area in the status's place), it keeps what the boxing left while its
    // grade elevation stands.
    Doc.Dibujos[2].Perfil_Bloque.Marca = QStringLiteral("4.17");
    Perfil_Proyecta_Actualiza();
    EXPECT_EQ(seccion().Marca, QStringLiteral("4.17"));
    // The grade's end rises: the section follows, waiting for a new boxing, and keeps what the
    // boxing left, which it takes again when the grade comes back.
    const double z = W.PtoY[2];
    W.PtoY[2] = 10;
    Perfil_Proyecta_Actualiza();
    EXPECT_NEAR(seccion().Valores[2], 10, 1e-12);
    EXPECT_TRUE(Seccion_Sin_Cubicar(seccion().Marca, seccion().Valores[2], 10.0, true));
    EXPECT_EQ(Seccion_Desbroce(seccion().Marca), 4.17);
    W.PtoY[2] = z;
    Perfil_Proyecta_Actualiza();
    EXPECT_NEAR(seccion().Valores[2], 0, 1e-12);
    EXPECT_EQ(seccion().Marca, QStringLiteral("4.17"));
    EXPECT_EQ(W.Poli_Datos[pol].Vertices[0], 0);
    EXPECT_TRUE(Guion().mostrados.empty());
}
