// Window, crossing, rotated-window and region selection; the region scale; the zoom window.
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "commands/sel_ventana.h"
#include "commands/sel_zoom.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "sel_fixture.h"
#include "view/desplazamiento.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
// Runs window, rotated-window and region selection, the zoom window and the marking of selected
// points on small drawings, and checks the lists and view values they leave. This helper puts two
// corners in Inter, where Sel_Ventana takes them from. The order of the X values picks the mode:
// X1 below X2 is a window, otherwise a crossing. Results gather in Seleccion as lists with
// separate counts, and a new window adds to what is already there, so tests call Sel_Anula when
// they need an empty start.
void ventana_seleccion(double x1, double y1, double x2, double y2) {
    Inter.Ventana_Sel_X1 = x1, Inter.Ventana_Sel_Y1 = y1, Inter.Ventana_Sel_X2 = x2, Inter.Ventana_Sel_Y2 = y2;
    Sel_Ventana(QString());
}
// Copies entries 1 to n of a list that counts from 1, so that it can be compared with a plain
// vector; whatever lies past the count n is ignored.
std::vector<int32_t> lista(int32_t n, const Arreglo<int32_t>& l) {
    std::vector<int32_t> r;
    for (int32_t k = 1; k <= n; ++k) r.push_back(l[k]);
    return r;
}
} // namespace

TEST(Sel_Ventana, VentanaFrenteACruce) {
    Dibujo_Base();
    Polilinea_XY({{10, 10}, {20, 10}, {60, 10}});  // 1: points 1..3, partly inside 0..30
    Polilinea_XY({{5, 5}, {8, 8}});                // 2: points 4, 5, wholly inside
    ventana_seleccion(0, 0, 30, 30);                         // window, left to right
    EXPECT_EQ(lista(Seleccion.NSelPol, Seleccion.SelPol), (std::vector<int32_t>{2}));
    // the inside vertices of polyline 1 were added to the points, not the polyline
    EXPECT_EQ(lista(Seleccion.NSelPto, Seleccion.SelPto), (std::vector<int32_t>{1, 2, 4, 5}));
    Sel_Anula();
    // X1 = 30 is above X2 = 0, so this is a crossing: polyline 1 comes in whole, and its vertex 3
    // at x = 60 with it, although that lies outside the window.
    ventana_seleccion(30, 30, 0, 0);                         // crossing
    EXPECT_EQ(lista(Seleccion.NSelPol, Seleccion.SelPol), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(lista(Seleccion.NSelPto, Seleccion.SelPto), (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

TEST(Sel_Ventana, BordesEsquinasIgualesYMismaX) {
    Dibujo_Base();
    Polilinea_XY({{0, 5}, {10, 5}});               // vertex on the window's edge x = 0
    ventana_seleccion(0, 0, 20, 20);
    EXPECT_EQ(Seleccion.NSelPol, 0) << "strict for polylines";
    EXPECT_EQ(lista(Seleccion.NSelPto, Seleccion.SelPto), (std::vector<int32_t>{1, 2})) << "edges count for points";
    Sel_Anula();
    // Two equal corners enclose nothing, so not even points are taken.
    ventana_seleccion(5, 5, 5, 5);
    EXPECT_EQ(Seleccion.NSelPto, 0);
    ventana_seleccion(5, 0, 5, 20);                          // same X: crossing, yet no vertex strictly inside
    EXPECT_EQ(Seleccion.NSelPol, 0);
}

TEST(Sel_Ventana, TriangulosSeConservanYSeAnaden) {
    Dibujo_Base();
    const int32_t a = Punto(1, 1), b = Punto(3, 1), c = Punto(2, 3), d = Punto(50, 50), e = Punto(52, 50), f = Punto(51, 53);
    Triangulos({{a, b, c}, {d, e, f}});
    W.NTri = 1;
    // Triangle 0 is selected beforehand and lies far outside the window below. Since 0 is a real
    // triangle index, it cannot be read as an empty entry.
    Seleccion.NSelTri = 1, Seleccion.SelTri.Redim(1), Seleccion.SelTri[1] = 0;
    ventana_seleccion(40, 40, 60, 60);
    EXPECT_EQ(lista(Seleccion.NSelTri, Seleccion.SelTri), (std::vector<int32_t>{0, 1})) << "triangle 0 is carried";
}

TEST(Sel_Ventana, TextoPorSuLineaBaseSinTocarElRegistro) {
    Dibujo_Base();
    Crea_Texto(QStringLiteral("ABCDE"), 10, 10, 0, 2, QString(), 0, 0);   // base line 7 long towards +X
    // A copy by value; a reference would compare the record with itself at the end.
    const Texto_Datos antes = W.Texto_Datos[1];
    ventana_seleccion(5, 5, 16, 15);
    EXPECT_EQ(Seleccion.NSelTex, 0) << "the base line ends at 17";
    ventana_seleccion(5, 5, 18, 15);
    EXPECT_EQ(Seleccion.NSelTex, 1);
    EXPECT_EQ(W.Texto_Datos[1], antes) << "selection writes nothing into the drawing";
}

TEST(Sel_Ventana, MarcasDeVentanaYPrecisa) {
    EXPECT_EQ(Precisa(0, 0, 0, 0), 1000);
    EXPECT_EQ(Precisa(0, 0, 3000, 0), 1000);
    // The limit of 3000 belongs to the finer band: exactly 3000 still gives 1000, and just above
    // it the result drops to 100.
    EXPECT_EQ(Precisa(0, 0, 3000.001, 0), 100);
    EXPECT_EQ(Precisa(0, 0, 40000, 10), 10);
    EXPECT_EQ(Precisa(0, 0, std::numeric_limits<double>::infinity(), 0), 0);
}

TEST(Sel_Ventana, VentanaGiradaYRegion) {
    Dibujo_Base();
    // a rotated square around (50, 50)
    auto& e = Ventanas.Esquinas_Girado;
    // The corners form a diamond that holds the points with |x - 50| + |y - 50| up to 10. Point 2
    // at (41, 41) gives 18, so it is outside even though it lies within the diamond's bounding
    // box.
    e[0] = {40, 50}, e[1] = {50, 60}, e[2] = {60, 50}, e[3] = {50, 40};
    Punto(50, 50);                                 // 1 inside
    Punto(41, 41);                                 // 2 outside
    Polilinea_XY({{48, 50}, {52, 50}});            // 2: points 3, 4 inside
    Polilinea_XY({{48, 50}, {70, 50}});            // 3: one vertex outside
    Sel_Ventana_Girada(QString());
    EXPECT_EQ(lista(Seleccion.NSelPol, Seleccion.SelPol), (std::vector<int32_t>{1}));
    // Point 5 is the inside vertex of the second polyline, which is itself left out because its
    // other end, at x = 70, is outside.
    EXPECT_EQ(lista(Seleccion.NSelPto, Seleccion.SelPto), (std::vector<int32_t>{1, 3, 4, 5}));
    // Region: the points inside polyline 4 go, its own vertices stay.
    Sel_Anula();
    const int32_t n0 = W.NPuntos;
    Polilinea_XY({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    Selecciona_Puntos_Region(W.NPol, -1);
    EXPECT_EQ(W.NPuntos, 4);
    // The six earlier points are gone, polyline vertices among them, and the region's own four
    // have moved down to 1 to 4, so point 1 is now its corner (0, 0).
    EXPECT_EQ(W.PtoX[1], 0);
    (void)n0;
}

TEST(Sel_Zoom, VentanaAjustaPorLaMayorExtension) {
    Dibujo_Base();
    auto& v = W.Vista_Estado;
    v.Ancho_Pantalla = 1000, v.Alto_Pantalla = 500, v.Alto_Pantalla = 500;
    Puntero.Modo_Zoom_Ventana = -1;
    // corners (0, 0) and (100, 80) in world units, given in picture pixels of the 1:1 view
    Ventana_Inicia(100, 500 - 80);
    Ventana_Inicia(0, 500);
    // The larger extent, 100 across against 80 up, sets the scale: 100 / 1000 pixels = 0.1. Y0 is
    // then counted down from the window's top edge: 80 - 50 = 30.
    EXPECT_DOUBLE_EQ(v.Escala, 0.1);
    EXPECT_DOUBLE_EQ(v.X0, 0);
    EXPECT_DOUBLE_EQ(v.Y0, 80 - 500 * 0.1);
    EXPECT_EQ(Puntero.Modo_Zoom_Ventana, 0);
    Puntero.Modo_Zoom_Ventana = -1;
    Ventana_Inicia(10, 10);
    Ventana_Inicia(10, 10);
    // A window of no size would give a scale of 0, so the smallest scale is used instead.
    EXPECT_DOUBLE_EQ(v.Escala, Escala_Minima_Zoom);
}

TEST(Sel_Marcas, PuntosDeLaPolilineaUnaVezYPanel) {
    Dibujo_Base();
    const int32_t a = Punto(0, 0), b = Punto(1, 0), c = Punto(2, 0);
    Polilinea({a, b});
    Polilinea({b, c});
    Seleccion.NSelPto = 1, Seleccion.SelPto.Redim(1), Seleccion.SelPto[1] = c;
    Seleccion.Pol_Bajo_Cursor = 1;
    Sel_Pol_y_Propiedades();
    Seleccion.Pol_Bajo_Cursor = 2;
    Sel_Pol_y_Propiedades();
    // Point b belongs to both polylines and c was selected beforehand, yet each appears once, and
    // the list comes out in ascending order although c was in it first.
    EXPECT_EQ(lista(Seleccion.NSelPto, Seleccion.SelPto), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Seleccion.NSelPol, 2);
    Seleccion.Pol_Bajo_Cursor = 2;
    Sel_Pol_y_Propiedades();
    EXPECT_EQ(Seleccion.NSelPol, 2) << "already selected";
    Inter.Orden_Actual = QStringLiteral("Linea 2P");
    Seleccion.Pol_Bajo_Cursor = 1;
    Sel_Anula();
    // The selection has just been emptied, so a count of 0 after the next call shows that the
    // pending command kept polyline 1 out.
    Seleccion.Pol_Bajo_Cursor = 1;
    Sel_Pol_y_Propiedades();
    EXPECT_EQ(Seleccion.NSelPol, 0) << "a command is pending";
}

TEST(Sel_Marcas, MarcaDeCopia) {
    Dibujo_Base();
    for (int i = 0; i < 10; ++i) Punto(i, 0);
    Seleccion.NSelPto = 2, Seleccion.SelPto.Redim(2), Seleccion.SelPto[1] = 7, Seleccion.SelPto[2] = 3;
    int32_t c = 0;
    Marca_seleccion_puntos_y_Pol(c);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(W.PtoTxt[3], "11");
    // The marks continue from the 10 existing points: point 3 gets 11 and point 7 gets 12,
    // although 7 is listed first. Points that are not selected keep an empty text.
    EXPECT_EQ(W.PtoTxt[7], "12");
    EXPECT_EQ(W.PtoTxt[1], "");
}
