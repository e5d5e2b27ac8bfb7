// "Calcular MDT" on a survey with points repeated at one place: every point stays in the drawing,
// the model takes one point of each place (the same model as merging them first gives), and the
// report says which points it left out.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "model/puntos_repetidos.h"
#include "platform/ajustes.h"
#include "terrain/calcula_mdt.h"
#include "core/codigos_orden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

constexpr double Muro_Y = 30.5;

double terreno(double x, double y) { return 100 + 0.05 * x + 0.08 * y + (y > Muro_Y ? 2.5 : 0); }

// A hillside rising to the north-east with a retaining wall 2.5 m high along y = 30.5 from x = 8
// to x = 56: 13 pairs of top and foot, 7 at one place and 6 with the top 2 cm uphill, surveyed
// top first and foot first in turn (points 1..26); a breakline along the tops; then the ground on
// a grid sheared by whole metres, 2.5 m higher above the wall; a breakline from the ground down to
// one place of the wall and on, through both its points; and an island around one cell of the
// ground that closes on a point measured again at its first corner (the last point).
void ladera_con_muro() {
    Obra_MDT();
    W.Vista_Estado.Escala = 0.05; // a pick takes the points within 0.3 m
    std::vector<int32_t> coronacion;
    const int32_t lugar = 9; // the pair at x = 24, top first
    for (int k = 0; k <= 12; ++k) {
        const double x = 8 + 4 * k, pie = terreno(x, Muro_Y);
        const double y_cor = k % 2 == 0 ? Muro_Y : Muro_Y + 0.02;
        if (k % 4 == 0) {
            coronacion.push_back(Punto_Z(x, y_cor, pie + 2.5));
            Punto_Z(x, Muro_Y, pie);
        } else {
            Punto_Z(x, Muro_Y, pie);
            coronacion.push_back(Punto_Z(x, y_cor, pie + 2.5));
        }
    }
    const auto polilinea = [](const std::vector<int32_t>& v, int32_t tipo) {
        Arreglo<int32_t> a;
        a.Redim(int32_t(v.size()));
        a[0] = tipo;
        for (size_t k = 0; k < v.size(); ++k) a[int32_t(k) + 1] = v[k];
        Pol_crea_de_Ptos(int32_t(v.size()), a, 1);
    };
    polilinea(coronacion, 0);
    const auto g = [](int i, int j) { return 27 + j * 11 + i; };
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) Punto_Z(6 * i + j, 6 * j + i, terreno(6 * i + j, 6 * j + i));
    polilinea({g(9, 9), lugar, lugar + 1, g(1, 9)}, 0);
    const int32_t otra = Punto_Z(W.PtoX[g(2, 2)], W.PtoY[g(2, 2)], W.PtoZ[g(2, 2)] + 0.003);
    polilinea({g(2, 2), g(3, 2), g(3, 3), g(2, 3), otra}, -100);
}

using Vertice = std::array<double, 3>;
using Triangulo = std::array<Vertice, 3>;

// The model's triangles by their corners' coordinates, each from its least corner on (turning
// the same way), in order: two models of the same triangles compare equal whatever the point
// numbers.
std::vector<Triangulo> triangulos() {
    std::vector<Triangulo> r;
    if (!Hay_Triangulos(W)) return r;
    const auto v = [](int32_t p) { return Vertice{W.PtoX[p], W.PtoY[p], W.PtoZ[p]}; };
    for (int32_t i = 0; i <= W.NTri; ++i) {
        Triangulo t{v(W.Tri1[i]), v(W.Tri2[i]), v(W.Tri3[i])};
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        r.push_back(t);
    }
    std::sort(r.begin(), r.end());
    return r;
}

using Punto_Medido = std::tuple<QString, double, double, double, QString, int16_t>;

std::vector<Punto_Medido> puntos() {
    std::vector<Punto_Medido> r;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        r.emplace_back(W.PtoNum[i], W.PtoX[i], W.PtoY[i], W.PtoZ[i], W.PtoCod[i], W.PtoCapa[i]);
    return r;
}

// Today's model of the survey: its repeated points merged first, as a merge of repeated points in
// plan does, then the model made.
std::vector<Triangulo> modelo_de_puntos_fusionados() {
    Estado_Reiniciar();
    ladera_con_muro();
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    Limpiar_3D(0, -1, -1);
    EXPECT_EQ(W.NPuntos, 148 - 8);
    MDT_Calcular(0, 0);
    return triangulos();
}

QString informe() { return Guion().mostrados.empty() ? QString() : Guion().mostrados.back().texto; }

} // namespace

// The classic method, with the filter distance as the options give it (1 mm) and at 0: no point
// leaves the drawing, the model is the one the merged survey gives, the report names the 8 points
// left out, and one undo takes the model back and leaves the points as they were.
TEST(Calcular_MDT, ClasicoDejaLosPuntosRepetidosEnElDibujo) {
    const std::vector<Triangulo> hoy = modelo_de_puntos_fusionados();
    ASSERT_FALSE(hoy.empty());
    for (const char* filtro : {"0.001", "0"}) {
        SCOPED_TRACE(filtro);
        Estado_Reiniciar();
        ladera_con_muro();
        Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
        const std::vector<Punto_Medido> medidos = puntos();
        const auto polilineas = W.Poli_Datos;
        Guion().propiedades.push_back({false, {{5, QString::fromLatin1(filtro)}}});
        Ejecuta_Orden(QString(Cod::Calcular_MDT));
        EXPECT_EQ(W.NPuntos, 148);
        EXPECT_TRUE(puntos() == medidos);
        EXPECT_TRUE(W.Poli_Datos == polilineas);
        EXPECT_EQ(triangulos(), hoy);
        const QString texto = informe();
        EXPECT_TRUE(texto.contains(QStringLiteral("Triangulados  140 de  148 puntos"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("8 puntos repetidos en planta quedan fuera del MDT y siguen en el dibujo:")))
            << texto.toStdString();
        // The first five by number: the wall's points at one place, where they are and what the
        // model took there; the rest counted.
        EXPECT_EQ(texto.count(QStringLiteral(" en X=")), 5) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\n   y 3 más."))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral(" Y=30.500 Z="))) << texto.toStdString();
        // The breakline vertices among them: the breaklines pass through the point taken.
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\n\r\n5 vértices de líneas de rotura están en puntos que quedan fuera del MDT; "
                                                  "las líneas pasan por los puntos que el MDT toma en su lugar:")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("\r\n   Punto 10 (polilínea nº 2): pasa por el punto 9"))) << texto.toStdString();

        Ejecuta_Orden(QString(Cod::Deshacer));
        EXPECT_FALSE(Hay_Triangulos(W));
        EXPECT_TRUE(puntos() == medidos);
    }
}

// The model of the road files searches repeated points in space, so a wall's top and foot at one
// place in plan both reach the triangulation, which takes one point of each tenth of a
// millimetre: the first in X, of equal X the lower number, as the search of repeated points orders
// them, whichever was surveyed first (the places alternate) and whether the later-numbered point
// lies 0.03 mm west of the other or exactly at its place.
TEST(Calcular_MDT, EnEspacioLaTriangulacionTomaElPrimeroEnX) {
    Estado_Reiniciar();
    ladera_con_muro();
    std::vector<std::array<int32_t, 2>> lugares;  // (kept, left out)
    for (int32_t p = 1; p < 26; p += 2) {
        if (W.PtoX[p] != W.PtoX[p + 1] || W.PtoY[p] != W.PtoY[p + 1]) continue;
        const bool oeste = lugares.size() % 2 == 1;
        if (oeste) W.PtoX[p + 1] -= 0.00003;
        lugares.push_back(oeste ? std::array{p + 1, p} : std::array{p, p + 1});
    }
    ASSERT_EQ(lugares.size(), 7u);
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    Calcula_MDT2(0, 0, 10, -1);
    ASSERT_TRUE(Hay_Triangulos(W));
    std::vector<char> vertice(size_t(W.NPuntos) + 1, 0);
    for (int32_t i = 0; i <= W.NTri; ++i)
        for (int32_t p : {W.Tri1[i], W.Tri2[i], W.Tri3[i]}) vertice[size_t(p)] = 1;
    for (const auto& [tomado, fuera] : lugares) {
        EXPECT_TRUE(vertice[size_t(tomado)]) << tomado;
        EXPECT_FALSE(vertice[size_t(fuera)]) << fuera;
    }
}

// A point surveyed without a height at the place of a measured one (0.6 mm before it in X), with
// the points at Z = 0 taken: the model takes the measured point there, with the height merging
// the two gave it, and the point without a height stays as it was.
TEST(Calcular_MDT, UnPuntoSinCotaCedeSuLugarAlMedido) {
    Estado_Reiniciar();
    Obra_MDT();
    for (const auto& [x, y] : {std::pair{0, 0}, {40, 3}, {38, 41}, {2, 37}}) Punto_Z(x, y, 100 + 0.1 * x);
    const int32_t sin_cota = Punto_Z(19.9994, 20, 0), medido = Punto_Z(20, 20, 104);
    Guion().propiedades.push_back({false, {{6, QStringLiteral("0")}}});
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    ASSERT_EQ(W.NPuntos, 6);
    EXPECT_EQ(W.PtoZ[sin_cota], 0);
    int32_t con_medido = 0;
    for (int32_t i = 0; i <= W.NTri; ++i)
        for (int32_t p : {W.Tri1[i], W.Tri2[i], W.Tri3[i]}) {
            EXPECT_NE(p, sin_cota);
            con_medido += p == medido;
        }
    EXPECT_EQ(con_medido, 4);
}

// Where the model left out a point with a lower number than the one it took at that place (the
// wall's foot at x = 24 surveyed 0.4 mm west of its top, so first in X), a pick there acts on the
// model's point: deleting the triangles around it takes those of the point the model has there.
TEST(Calcular_MDT, ElegirUnPuntoDejadoFueraTomaElDelModelo) {
    Estado_Reiniciar();
    ladera_con_muro();
    W.PtoX[10] -= 0.0004;
    Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    std::vector<char> vertice(size_t(W.NPuntos) + 1, 0);
    for (int32_t i = 0; i <= W.NTri; ++i)
        for (int32_t p : {W.Tri1[i], W.Tri2[i], W.Tri3[i]}) vertice[size_t(p)] = 1;
    int32_t fuera = 0, tomado = 0;
    for (int32_t p = 1; p < 26 && fuera == 0; ++p)
        if (!vertice[size_t(p)] && vertice[size_t(p + 1)] && std::hypot(W.PtoX[p] - W.PtoX[p + 1], W.PtoY[p] - W.PtoY[p + 1]) < 0.001)
            fuera = p, tomado = p + 1;
    ASSERT_GT(fuera, 0) << "no wall place whose lower-numbered point was left out";
    const int32_t antes = W.NTri;
    auto& v = W.Vista_Estado;
    v.X0 = W.PtoX[fuera] - 10, v.Y0 = W.PtoY[fuera] - 10;
    Ejecuta_Orden(QStringLiteral("2624"));
    Clic(W.PtoX[fuera], W.PtoY[fuera]);
    EXPECT_LT(W.NTri, antes);
    for (int32_t i = 0; i <= W.NTri; ++i) EXPECT_TRUE(W.Tri1[i] != tomado && W.Tri2[i] != tomado && W.Tri3[i] != tomado);
}

// The fast method left its filtered points in the drawing already; its report now names them: at
// 1 mm the 8 repeated in plan (5 of them breakline vertices, carried to the points kept there), at
// 0.5 m the 6 wall tops 2 cm from their feet besides, and the ground point (40, 30) just 0.5 m
// from a foot.
TEST(Calcula_MDT, RapidoNombraLosPuntosQueFiltra) {
    const struct {
        const char* filtro;
        const char* nota;
        const char* primero;
    } casos[] = {
        {"0.001", "8 puntos repetidos en planta quedan fuera del MDT y siguen en el dibujo:",
         "\r\n\r\n5 vértices de líneas de rotura están en puntos que quedan fuera del MDT; las líneas pasan por los puntos "
         "que el MDT toma en su lugar:\r\n   Punto 6 (polilínea nº 1): pasa por el punto 5"},
        {"0.5", "15 puntos a 0.500 m o menos de otros quedan fuera del MDT y siguen en el dibujo:", " a 0.020 m, Z="},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        Estado_Reiniciar();
        ladera_con_muro();
        Ajuste_Guarda("MDT", "Triangulación", "Distacia Maxima", 1000);
        const std::vector<Punto_Medido> medidos = puntos();
        Guion().propiedades.push_back({false, {{5, QString::fromLatin1(c.filtro)}}});
        Calcula_MDT(-1, 0);
        EXPECT_TRUE(puntos() == medidos);
        ASSERT_TRUE(Hay_Triangulos(W));
        const QString texto = informe();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.nota))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.primero))) << texto.toStdString();
    }
}
