// A step of the view takes the terrain's picture from the last redraw (as it was, or shifted with
// the strips it uncovers painted) and must show what a redraw painting everything shows.
#include "pinta_prueba.h"
#include "vista_prueba.h"

#include "core/estado.h"
#include "platform/cede.h"
#include "view/capa_terreno.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "view/terreno_vista.h"
#include "view/zoom.h"
#include "terrain/curvado.h"
#include "work/vista.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace qlm;

namespace {

// An n × n grid of points 5 m apart with a hill, on 0.5 m a pixel: the model is larger than the
// 300 × 200 picture, so every pan brings new terrain in. Its diagonals pass beside the pixels'
// centres, not through them: a centre on an edge goes to one side or the other by the last bit of
// a position, which a view a few metres along may round the other way.
void obra(int coloreado, int metodo_curvas, int mdt_ver, int n = 41) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            prueba::Punto_Vista(5.0 * i + 0.13, 5.0 * j + 0.29, 100 + 12 * std::sin(i / 6.0) * std::cos(j / 9.0) + 0.37 * ((i * 7 + j * 3) % 5));
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
    Pic_Dibujo().Redimensiona(300, 200);
    prueba::Vista_Pon(0.5, 200);
    auto& v = W.Vista_Estado;
    v.X0 = 20, v.Y0 = 30;
    v.Ancho_Pantalla = 300;
    v.XMin = 0, v.YMin = 0, v.XMax = 200, v.YMax = 200;
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = mdt_ver;
    t.Curvas_Ver = 1;
    t.MDT_Coloreado = coloreado;
    t.Curvas_Metodo = metodo_curvas;
    t.Equidistancia_Finas = 1;
    t.Equidistancia_Maestras = 5;
    Terreno_Vista.Sombreado_MDT = -1;
    Dibuja(0, 0);
}

// A drag of the view by (dx, dy) pixels; none is the arrows' redraw in place.
void arrastra(int dx, int dy) {
    if (dx == 0 && dy == 0) return Dibujar(5);
    auto& p = Puntero;
    p.Arrastrando = -1;
    p.Arrastre_Inicio_X = 150, p.Arrastre_Inicio_Y = 100;
    p.Cursor_X = 150 + dx, p.Cursor_Y = 100 + dy;
    DRAW_DESPLAZA();
}

bool iguales(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

// The picture as a redraw that paints everything gives it for the view as it is now.
QImage entera() {
    Capa_Terreno_Olvida();
    Dibuja(0, 0);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    return Pic_Dibujo().Imagen().copy();
}

} // namespace

TEST(Capa_Terreno, UnPaneoDaElCuadroDeUnRedibujoEntero) {
    struct Caso {
        int coloreado, curvas, mdt;
    } casos[] = {{2, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "coloreado " << k.coloreado << " curvas " << k.curvas << " mdt " << k.mdt);
        obra(k.coloreado, k.curvas, k.mdt);
        ASSERT_TRUE(Capa_Terreno.Valida);
        // Right, up and left at once, back, by a pixel, nowhere, down, then beyond the picture.
        const int pasos[][2] = {{37, 0}, {-23, -15}, {0, 40}, {1, -1}, {0, 0}, {-120, 70}, {400, 0}};
        for (const auto& d : pasos) {
            SCOPED_TRACE(testing::Message() << d[0] << ", " << d[1]);
            arrastra(d[0], d[1]);
            const bool lejos = std::abs(d[0]) >= 300 || std::abs(d[1]) >= 200;
            EXPECT_EQ(Capa_Terreno.Ultima, lejos ? 0 : d[0] == 0 && d[1] == 0 ? 1 : 2);
            const QImage paneo = Pic_Dibujo().Imagen().copy();
            const int32_t vertices = Terreno_Vista.NVertices_Mostrados;
            const QImage ref = entera();
            EXPECT_TRUE(iguales(paneo, ref));
            // The same picture keeps its count; one shifted does not know what the view holds
            // now, and shows none until a whole pass counts it.
            EXPECT_GE(Terreno_Vista.NVertices_Mostrados, 0);
            if (lejos || (d[0] == 0 && d[1] == 0)) EXPECT_EQ(vertices, Terreno_Vista.NVertices_Mostrados);
            else EXPECT_EQ(vertices, -1);
        }
    }
}

TEST(Capa_Terreno, OtroModeloOtraEscalaOUnRedibujoCualquieraPintanDeNuevo) {
    obra(2, 0, 0);
    ASSERT_TRUE(Capa_Terreno.Valida);
    // A height changed since: the pan paints the whole terrain, as it now is.
    W.PtoZ[W.NPuntos / 2] += 30;
    arrastra(10, 5);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    QImage paneo = Pic_Dibujo().Imagen().copy();
    EXPECT_TRUE(iguales(paneo, entera()));
    // A triangle turned over.
    std::swap(W.Tri2[7], W.Tri3[7]);
    arrastra(-4, 0);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    // The scale changed: a zoom paints it whole.
    Zoom_por(150, 100, 1);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    paneo = Pic_Dibujo().Imagen().copy();
    EXPECT_TRUE(iguales(paneo, entera()));
    // The colours changed without moving the view: a redraw that is not a step of the view
    // paints it afresh, and the next step takes that one.
    W.Ver_Flags.Terreno.MDT_Coloreado = 1;
    Dibuja(0, 0);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    arrastra(0, 0);
    EXPECT_EQ(Capa_Terreno.Ultima, 1);
    EXPECT_TRUE(iguales(Pic_Dibujo().Imagen().copy(), entera()));
}

// A wheel step that comes while a redraw yields redraws at once for the new view; the redraw it
// interrupted then leaves the picture alone instead of finishing it for the old view.
TEST(Capa_Terreno, UnZoomDuranteUnRedibujoLoReleva) {
    // Enough triangles for the bands to be painted in slices, with a yield between them: the whole
    // model in the picture, so that every one is painted.
    obra(2, 0, 0, 110);
    Vista_Refresca();
    Puntero.Raton_X = 150, Puntero.Raton_Y = 100, Puntero.Raton_Fuera = 0;
    // Time runs fast: every pass yields at its first chance; the first yield of the bands' pass
    // (some painted, most not yet) brings the wheel.
    int64_t reloj = Reloj_Ms();
    Reloj_Fuente_Pon([&reloj] { return reloj += 150; });
    int cedidas = 0;
    Cede_Gancho_Pon([&cedidas] {
        if (Vista.Redibujo_Paso == QLatin1String("23") && ++cedidas == 1) MWheel2_Rueda(120);
    });
    const double escala = W.Vista_Estado.Escala;
    Dibuja(0, 0);
    Cede_Gancho_Pon(nullptr);
    Reloj_Fuente_Pon(nullptr);
    ASSERT_GE(cedidas, 1);
    ASSERT_LT(W.Vista_Estado.Escala, escala);
    EXPECT_EQ(Sesion.Redibujando, 0);
    EXPECT_EQ(Sesion.Redibujo_Cancelar, 0);
    const QImage visto = Pic_Dibujo().Imagen().copy();
    EXPECT_TRUE(iguales(visto, entera()));
}

// "Ver todo" moves the view alone: on the fitted view it takes the terrain's picture as it was,
// after a pan the picture shifted back, and shows what a redraw painting everything shows.
TEST(Capa_Terreno, VerTodoTomaElCuadroDelTerrenoDeLaVistaAjustada) {
    obra(2, 0, 0);
    Vista_Refresca();
    EXPECT_EQ(Capa_Terreno.Ultima, 0);   // a new scale: painted whole
    Vista_Refresca();
    EXPECT_EQ(Capa_Terreno.Ultima, 1);
    QImage vista = Pic_Dibujo().Imagen().copy();
    EXPECT_TRUE(iguales(vista, entera()));
    arrastra(30, -12);
    Vista_Refresca();
    EXPECT_EQ(Capa_Terreno.Ultima, 2);
    vista = Pic_Dibujo().Imagen().copy();
    EXPECT_TRUE(iguales(vista, entera()));
}

// "Calcular curvado" over the bands the model shows: its repaint lays the new contour lines over
// the bands of the kept picture instead of painting them again, and shows what a redraw painting
// everything shows. Bands that had lines over them are painted anew.
TEST(Capa_Terreno, UnCurvadoCalculadoSePintaSobreLasBandasGuardadas) {
    struct Caso {
        int coloreado, curvas, mdt;
        bool tomadas;
    } casos[] = {{2, 0, 0, true}, {1, 0, 1, true}, {1, 1, 0, false}, {2, 0, 1, true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "coloreado " << k.coloreado << " curvas " << k.curvas << " mdt " << k.mdt);
        obra(k.coloreado, k.curvas, k.mdt);
        ASSERT_TRUE(Capa_Terreno.Valida);
        auto& t = W.Ver_Flags.Terreno;
        t.Equidistancia_Finas = 0.5, t.Equidistancia_Maestras = 2.5;
        t.Color_Finas = 255, t.Color_Maestras = 65280;
        Calcula_Curvado(0);
        ASSERT_GT(W.Curvado_Datos.NCurvas, 0);
        ASSERT_EQ(t.Curvas_Metodo, 2);
        EXPECT_EQ(Capa_Terreno.Ultima, k.tomadas ? 3 : 0);
        const QImage curvado = Pic_Dibujo().Imagen().copy();
        const int32_t vertices = Terreno_Vista.NVertices_Mostrados;
        EXPECT_TRUE(iguales(curvado, entera()));
        EXPECT_EQ(vertices, Terreno_Vista.NVertices_Mostrados);
    }
    // The view moved since the bands were kept (no redraw yet): they are painted for the new one.
    obra(2, 0, 0);
    W.Vista_Estado.X0 += 3;
    Calcula_Curvado(0);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    EXPECT_TRUE(iguales(Pic_Dibujo().Imagen().copy(), entera()));
}
