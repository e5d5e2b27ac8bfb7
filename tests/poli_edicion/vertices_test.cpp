// Vertex editing, joins, segment deletion and kinds, driven as the user does: the command code,
// then clicks on the drawing.
#include "model/dos_punen.h"
#include "commands/iniciar.h"
#include "model/poli_colores.h"
#include "model/poli_segmentos.h"
#include "model/poli_tipos.h"
#include "model/poli_unir.h"
#include "model/poli_vertices.h"
#include "obra_poli.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Clic;
using prueba::Pto;
using prueba::Vertices;
using V = std::vector<int32_t>;

TEST(Poli_Vertices, ReglaDelExtremo) {
    // n, k (second vertex of the picked segment), end: -1 the start, 0 the end.
    const int casos[][3] = {{4, 4, 0}, {4, 2, -1}, {4, 3, 0}, {3, 3, 0}, {3, 2, -1}, {2, 2, 0}};
    for (const auto& c : casos) EXPECT_EQ(Pol_Extremo_Regla(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST(Poli_Vertices, VerticeEnElExtremoCercano) {
    prueba::Plano({{0, 0, 1}, {100, 0, 1}, {200, 0, 1}, {300, 0, 1}});
    prueba::Poli({1, 2, 3, 4});
    Ejecuta_Orden(QStringLiteral("2236"));
    Clic(250, 1);                          // segment 3-4: the end
    Clic(400, 50);                         // nothing there: a new point
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(W.PtoCod[5], QStringLiteral("Pol_i"));
    // The new vertex takes height 0, not the height 1 of its neighbours.
    EXPECT_EQ(W.PtoZ[5], 0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    Ejecuta_Orden(QStringLiteral("2236"));
    Clic(50, 1);                           // segment 1-2: the start
    // A click on an existing point makes none, so point 4 now appears twice in the polyline and
    // the drawing still has 5 points.
    Clic(300, 0);                          // on point 4: reused
    EXPECT_EQ(Vertices(1), (V{4, 1, 2, 3, 4, 5}));
    EXPECT_EQ(W.NPuntos, 5);
}

TEST(Poli_Vertices, VerticeDentroDeUnTramo) {
    prueba::Plano({});
    // Point i + 1 stands at x = 50i, so the polyline 10-13 runs from x = 450 to 600 and x = 525 is
    // halfway between points 11 and 12. The first click picks the segment, the second places the
    // vertex.
    for (int i = 0; i < 13; ++i) Punto_crea(QString(), 50.0 * i, 300, 0, QString(), 1);
    prueba::Poli({10, 11, 12, 13});
    Ejecuta_Orden(QStringLiteral("2235"));
    Clic(525, 301);                        // segment 11-12
    Clic(520, 340);
    EXPECT_EQ(Vertices(1), (V{10, 11, 14, 12, 13}));
    EXPECT_NEAR(Pto(14)[1], 340, 1e-9) << "the vertex is where the click was";
}

TEST(Poli_Vertices, QuitarVerticeDeTodasLasPolilineas) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 300, 0}});
    prueba::Poli({1, 2, 3, 1});
    prueba::Poli({1, 4});
    Capa_Anade(QStringLiteral("Oculta"), 0, 0, 0);
    prueba::Poli({4, 1, 2});
    W.Poli_Datos[3].Capa = 2;
    Ejecuta_Orden(QStringLiteral("2223"));
    Clic(0, 0);
    ASSERT_EQ(W.NPol, 2) << "the 2-vertex polyline went";
    // Point 1 opened and closed this polyline, and both visits go, leaving it open with two
    // vertices.
    EXPECT_EQ(Vertices(1), (V{2, 3}));
    EXPECT_EQ(Vertices(2), (V{4, 1, 2})) << "a hidden layer keeps its vertex";
    // The command takes the vertex out of the polylines but does not delete the point, which the
    // hidden polyline still uses.
    EXPECT_EQ(W.NPuntos, 4);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pol_Elimina_vert"));
}

TEST(Poli_Unir, ExtremoConExtremo) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {500, 500, 0}, {600, 500, 0}, {0, 0, 0}, {200, 100, 0},
                   {300, 100, 0}});
    prueba::Poli({1, 2, 3});
    prueba::Poli({3, 7, 8});
    prueba::Poli({4, 5});
    Capa_Anade(QStringLiteral("B"), -1, 0, 0);
    W.Poli_Datos[2].Capa = 2;
    W.PtoCapa[7] = W.PtoCapa[8] = 2;
    Ejecuta_Orden(QStringLiteral("2237"));
    Clic(180, 1);                          // A on its segment 2-3: its end
    Clic(200, 30);                         // B on its segment 3-7: its start
    ASSERT_EQ(W.NPol, 2);
    // Point 3 ends A and starts B, and is written once in the joined polyline.
    EXPECT_EQ(Vertices(1), (V{1, 2, 3, 7, 8}));
    EXPECT_EQ(Vertices(2), (V{4, 5})) << "later polylines move down";
    EXPECT_EQ(W.PtoCapa[8], 1) << "the joined points go to A's layer";
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Poli_Unir, InicioConFinYCierre) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {900, 900, 0}, {0, 200, 0}, {0, 100, 0}});
    prueba::Poli({1, 2, 3});
    prueba::Poli({5, 6, 1});
    Ejecuta_Orden(QStringLiteral("2237"));
    Clic(20, 1);                           // A on its first segment: its start
    Clic(1, 40);                           // B on its last segment: its end
    // Joining A's start to B's end keeps A's number but turns both runs round: A reads 3, 2, 1 and
    // B follows as 6, 5, with the shared point 1 written once.
    EXPECT_EQ(Vertices(1), (V{3, 2, 1, 6, 5}));

    Ejecuta_Orden(QStringLiteral("2237"));
    Clic(150, 1);
    Clic(150, 1);                          // the same polyline again: closed
    EXPECT_EQ(Vertices(1), (V{3, 2, 1, 6, 5, 3}));
}

TEST(Poli_Unir, AbrirYCerrarDesdeLaFicha) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({1, 2, 3});
    Pol_Abrir_Cerrar(1, -1);
    // Two vertices cannot enclose anything, so asking to close this one changes nothing. With
    // three, -1 appends the first vertex again and 0 takes it off.
    EXPECT_EQ(Vertices(1), (V{1, 2}));
    Pol_Abrir_Cerrar(2, -1);
    EXPECT_EQ(Vertices(2), (V{1, 2, 3, 1}));
    Pol_Abrir_Cerrar(2, 0);
    EXPECT_EQ(Vertices(2), (V{1, 2, 3}));
}

TEST(Poli_Unir, EsquinaEnElCruceDeLosTramosFinales) {
    prueba::Plano({{0, 0, 5}, {100, 0, 5}, {200, 50, 5}, {200, 300, 5}, {0, 500, 0}, {300, 500, 0}, {0, 600, 0},
                   {300, 600, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    prueba::Poli({5, 6});
    prueba::Poli({7, 8});
    Ejecuta_Orden(QStringLiteral("3162"));
    // Both polylines have a single segment, for which Pol_Extremo_Regla would give the end. Here
    // the picks yield one end and one start, each the end nearest its click.
    Clic(90, 1);                           // end (100, 0)
    Clic(201, 60);                         // start (200, 50)
    // The lines y = 0 and x = 200 cross at (200, 0), where points 2 and 3 both move. Sharing
    // height 5, they become one point, and old point 4 is renumbered 3.
    EXPECT_EQ(W.NPuntos, 7) << "the two ends met at the same height: one point";
    EXPECT_NEAR(Pto(2)[0], 200, 1e-9);
    EXPECT_NEAR(Pto(2)[1], 0, 1e-9);
    EXPECT_EQ(Vertices(2), (V{2, 3}));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Parallel end segments: a message, nothing moves and a second pick may follow.
    Ejecuta_Orden(QStringLiteral("3162"));
    Clic(250, 501);
    Clic(250, 601);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Son paralelas"));
    // Point 5 is the old point 6 at (300, 500), renumbered by the merge above.
    EXPECT_EQ(Pto(5)[0], 300);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pol_inters_pol"));
}

TEST(Poli_Unir, EsquinaConCotasDistintasDejaDosPuntos) {
    prueba::Plano({{0, 0, 1}, {100, 0, 1}, {200, 50, 2}, {200, 300, 2}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4});
    Ejecuta_Orden(QStringLiteral("3162"));
    Clic(90, 1);
    Clic(201, 60);
    EXPECT_EQ(W.NPuntos, 4);
    // Both ends move to (200, 0), but heights 1 and 2 differ, and merging them would lose one of
    // the two.
    EXPECT_EQ(Pto(2)[0], Pto(3)[0]);
    EXPECT_EQ(Pto(2)[1], Pto(3)[1]);
}

TEST(Poli_Segmentos, BorrarTramo) {
    struct Caso {
        double x;
        // Removing an end segment shortens the polyline by one vertex; removing 2-3 splits it, the
        // first part keeping the number and the kind -52. The second part is plain but inherits
        // the colour.
        V queda, nueva;
    } casos[] = {{50, {2, 3, 4, 5}, {}}, {350, {1, 2, 3, 4}, {}}, {150, {1, 2}, {3, 4, 5}}};
    for (const auto& c : casos) {
        Estado_Reiniciar();
        prueba::Plano({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
        prueba::Poli({1, 2, 3, 4, 5}, -52);
        W.Poli_Datos[1].Color = 77;
        Ejecuta_Orden(QStringLiteral("2222"));
        Clic(c.x, 1);
        EXPECT_EQ(Vertices(1), c.queda) << c.x;
        EXPECT_EQ(prueba::Tipo(1), -52);
        ASSERT_EQ(W.NPol, c.nueva.empty() ? 1 : 2);
        if (!c.nueva.empty()) {
            EXPECT_EQ(Vertices(2), c.nueva);
            EXPECT_EQ(prueba::Tipo(2), 0);
            EXPECT_EQ(W.Poli_Datos[2].Color, 77);
        }
        Orden_Termina(0);
    }
    // The only segment of a line deletes it; later polylines move down.
    Estado_Reiniciar();
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {0, 100, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({1, 3});
    Ejecuta_Orden(QStringLiteral("2222"));
    Clic(50, 1);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(Vertices(1), (V{1, 3}));
    // Only the polyline goes; points 1 and 2 stay, though no polyline uses point 2 any more.
    EXPECT_EQ(W.NPuntos, 3);
}

TEST(Poli_Segmentos, DegeneradasYPuntosPropios) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    prueba::Poli({1, 2, 3});
    prueba::Poli({4, 5});
    // A polyline of one vertex is forced by hand. The count and the array are shortened together
    // so that they agree when Pol_comprueba reads them; it drops the record and the next polyline
    // becomes number 2.
    W.Poli_Datos[2].NVertices = 1;
    W.Poli_Datos[2].Vertices.Redim_Preserve(1);
    prueba::Poli({2, 4, 5, 1});
    Pol_comprueba();
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(Vertices(2), (V{2, 4, 5, 1}));
    // Polyline 1 and the points only it uses (3): the shared ones stay, renumbered.
    Puntos_de_pol_Elimina(1);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.NPuntos, 4);
    // With point 3 gone, points 4 and 5 become 3 and 4, so the vertices 2, 4, 5, 1 read 2, 3, 4,
    // 1.
    EXPECT_EQ(Vertices(1), (V{2, 3, 4, 1}));
}

TEST(Poli_Segmentos, SombreaSoloDentroDelContorno) {
    // A U shape: a vertical line through the gap meets the outline four times.
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {7, 10, 0}, {7, 3, 0}, {3, 3, 0}, {3, 10, 0}, {0, 10, 0}});
    prueba::Poli({1, 2, 3, 4, 5, 6, 7, 8, 1});
    Sombrea(1);
    // Lines at x = 0, 2, 4, 6, 8: 0, 2 and 8 run the full height, 4 and 6 stop under the gap.
    ASSERT_EQ(W.NPol, 6);
    // The difference is signed, so the checks below also require the hatch lines to run upwards.
    // Polyline p is the line at x = 2(p - 2): number 4 is at x = 4, where the outline is 3 high.
    const auto largo = [](int32_t p) { return Pto(W.Poli_Datos[p].Vertices[2])[1] - Pto(W.Poli_Datos[p].Vertices[1])[1]; };
    EXPECT_DOUBLE_EQ(largo(2), 10);
    EXPECT_DOUBLE_EQ(largo(4), 3);
    EXPECT_EQ(W.PtoCod[W.NPuntos], QStringLiteral("/"));
}

TEST(Poli_Tipos, SombreadoRellenoYAjustes) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {0, 200, 0}, {100, 200, 0}});
    prueba::Poli({1, 2});
    prueba::Poli({3, 4}, 101);
    // Returns the kind after one click. The command is ended each time because it may stay active,
    // and y chooses which polyline is both clicked and read: 1 below 100, otherwise 2.
    const auto pica = [](const char* codigo, double y) {
        Ejecuta_Orden(QString::fromLatin1(codigo));
        Clic(50, y);
        Orden_Termina(0);
        return prueba::Tipo(y < 100 ? 1 : 2);
    };
    EXPECT_EQ(pica("3072", 1), -52);
    EXPECT_EQ(pica("3072", 1), 0);
    EXPECT_EQ(pica("3074", 1), -50);
    EXPECT_EQ(pica("3077", 1), 0);
    EXPECT_EQ(pica("3071", 1), -60);
    EXPECT_EQ(pica("3071", 1), 0);
    EXPECT_EQ(pica("3072", 201), 101) << "pipes keep their kind";
    EXPECT_EQ(pica("3071", 201), 101);
    EXPECT_EQ(pica("2256", 201), -1) << "the fillet toggle takes pipes too";
    // The second click gives 0, not 101: the toggle does not remember the kind it replaced.
    EXPECT_EQ(pica("2256", 201), 0);
    W.Poli_Datos[1].Vertices[0] = 5;
    Pol_Tipo_Marca_60(1);
    EXPECT_EQ(prueba::Tipo(1), -60);
    Pol_Tipo_Marca_60(1);
    EXPECT_EQ(prueba::Tipo(1), 0) << "the circle does not come back";
}

TEST(Poli_Tipos, ArcoYCirculoPorNumeroDeVertices) {
    prueba::Plano({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 300, 0}, {100, 300, 0}});
    prueba::Poli({1, 2, 3, 1});
    prueba::Poli({4, 5});
    Ejecuta_Orden(QStringLiteral("2255"));
    Clic(100, 50);
    // The count includes the repeated closing vertex, so three corners closed on the first make
    // four.
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Debe tener tres vertices")) << "a closed triangle has 4";
    Clic(50, 301);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Debe tener tres vertices"));
    Orden_Termina(0);
    // Dropping the fourth vertex leaves the open run 1, 2, 3, which the arc command accepts. The
    // same polyline is first refused by 2254, which wants exactly two.
    W.Poli_Datos[1].NVertices = 3;
    W.Poli_Datos[1].Vertices.Redim_Preserve(3);
    Ejecuta_Orden(QStringLiteral("2254"));
    Clic(100, 50);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Debe tener dos vertices"));
    Clic(50, 301);
    EXPECT_EQ(prueba::Tipo(2), 2);
    Orden_Termina(0);
    Ejecuta_Orden(QStringLiteral("2255"));
    Clic(100, 50);
    EXPECT_EQ(prueba::Tipo(1), 3);
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Poli_arco"));
}

TEST(Poli_Tipos, PapelesUnoPorDibujo) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}});
    for (int i = 0; i < 3; ++i) prueba::Poli({1, 2});
    W.Poli_Datos[1].Vertices[0] = -400;
    W.Poli_Datos[2].Vertices[0] = -100;
    EXPECT_EQ(Tipo_de_Pol_saca(3, 0), 1);
    // The kind -400 passes to polyline 3 and polyline 1 goes back to plain, so two never hold it
    // at once.
    Tipo_de_Pol_mete(3, 3);
    EXPECT_EQ(prueba::Tipo(1), 0);
    EXPECT_EQ(prueba::Tipo(3), -400);
    Tipo_de_Pol_mete(1, 0);
    EXPECT_EQ(prueba::Tipo(2), -100) << "islands are not one per drawing";
    Tipo_de_Pol_mete(1, 9);
    EXPECT_EQ(prueba::Tipo(1), 0);
    EXPECT_EQ(Tipo_de_Pol_saca(4, 0), 0);
    // When no polyline has the kind asked for, the second argument comes back as the answer: 0
    // above, 5 here.
    EXPECT_EQ(Tipo_de_Pol_saca(4, 5), 5);
    EXPECT_EQ(Tipo_de_Pol_saca(0, 0), 1) << "0 finds the first plain polyline";
}

TEST(Poli_Colores, PorCapaEIndividual) {
    auto& g = prueba::Guion();
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    Capa_Anade(QStringLiteral("B"), -1, 200, 0);
    W.Capa_Datos[1].Color = 100;
    prueba::Poli({1, 2});
    prueba::Poli({2, 3});
    prueba::Poli({1, 3});
    W.Poli_Datos[1].Capa = W.Poli_Datos[2].Capa = 1;
    W.Poli_Datos[2].Color = 255;
    W.Poli_Datos[3].Capa = 2;
    // The first command wipes the individual colour 255, so the records are kept here and put back
    // before the second command is tried.
    const auto inicial = W.Poli_Datos;
    Ejecuta_Orden(QStringLiteral("2233"));
    EXPECT_EQ(W.Poli_Datos[2].Color, 0);
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Se han cambiado  1 polilíneas a color Por Capa"));
    Ejecuta_Orden(QStringLiteral("2233"));
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("Todas las polilíneas estaban Por Capa"));

    W.Poli_Datos = inicial;
    const size_t vistos = g.mostrados.size();
    Ejecuta_Orden(QStringLiteral("2234"));
    EXPECT_EQ(g.mostrados.size(), vistos) << "silent";
    // Colour 0 means the layer's colour. The command writes that colour into such polylines, 100
    // from layer 1 and 200 from layer 2, while the individual 255 is left as it was.
    EXPECT_EQ(W.Poli_Datos[1].Color, 100);
    EXPECT_EQ(W.Poli_Datos[2].Color, 255);
    EXPECT_EQ(W.Poli_Datos[3].Color, 200);

    W.NPol = 0;
    Pol_Colores_Por_Capa();
    EXPECT_EQ(prueba::Ultimo_Mensaje(), QStringLiteral("No hay polilineas"));
}

TEST(Poli_Colores, PuntosASuCapa) {
    prueba::Plano({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    Capa_Anade(QStringLiteral("B"), -1, 0, 0);
    prueba::Poli({1, 2, 3, 1});
    W.Poli_Datos[1].Capa = 1;
    W.PtoCapa[1] = 2;
    int32_t n = 0;
    Poli_estan_Puntos_a_su_Capa(1, n);
    // Point 1 is the one point off the layer, but the polyline visits it twice.
    EXPECT_EQ(n, 2) << "the closing vertex counts again";
    Poli_Puntos_a_su_Capa(1);
    Poli_estan_Puntos_a_su_Capa(1, n);
    // n still held 2 when passed in, so the count has to restart from zero inside the function
    // rather than add to it.
    EXPECT_EQ(n, 0);
}
