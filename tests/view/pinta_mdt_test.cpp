// The terrain painters (outlines, fills, zones, traced and stored contours, bands) and the
// contour commands on a small model.
#include "pinta_prueba.h"
#include "vista_prueba.h"

#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "view/caras3d.h"
#include "terrain/curvado.h"
#include "terrain/curvas_ordenes.h"
#include "terrain/curvas_rotulos.h"
#include "view/terreno_vista.h"
#include "view/pinta_bandas.h"
#include "view/pinta_curvado.h"
#include "view/pinta_mdt.h"
#include "view/tri_color_capa.h"
#include "work/vista.h"

#include "view/mover_estado.h"
#include "view/pinta_mdt_marco.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QLocale>
#include <set>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A 5 × 5 grid 40 m apart, a cone rising to the middle, at 1 m per pixel on a 200 × 200 picture.
class Pinta_Mdt : public testing::Test {
protected:
    void SetUp() override {
        Estado_Reiniciar();
        Dibujo_Nuevo();
        Vista_Pon(1, 200);
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) prueba::Punto(20 + i * 40.0, 20 + j * 40.0, 100 - std::hypot(i - 2, j - 2) * 4.3, QString());
        W.NTri = -1;
        W.Tri1.Redim(-1), W.Tri2.Redim(-1), W.Tri3.Redim(-1);
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) {
                const int a = j * 5 + i + 1;
                tri(a, a + 1, a + 6);
                tri(a, a + 6, a + 5);
            }
        Dialogos_Guion_Instala();
    }
    void tri(int a, int b, int c) {
        ++W.NTri;
        W.Tri1.Redim_Preserve(W.NTri), W.Tri2.Redim_Preserve(W.NTri), W.Tri3.Redim_Preserve(W.NTri);
        W.Tri1[W.NTri] = a, W.Tri2[W.NTri] = b, W.Tri3[W.NTri] = c;
    }
    // Contours every metre, masters every five, computed and shown.
    void curvado_visible() {
        auto& t = W.Ver_Flags.Terreno;
        t.Equidistancia_Finas = 1;
        t.Equidistancia_Maestras = 5;
        Calcula_Curvado(0);
        t.Curvas_Ver = 1;
    }
    Picture pic = Lienzo_Negro();
};

} // namespace

TEST_F(Pinta_Mdt, ContornosYRellenos) {
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = 1;
    t.MDT_Color = 0;
    Dibuja_Triangulos2(pic, 0);
    EXPECT_EQ(t.MDT_Color, 65280);
    EXPECT_GT(Cuenta(pic, 65280), 1000);
    EXPECT_EQ(Pixel(pic, 30, 150), 0);        // inside a triangle: not filled
    // Method 2 fills in green; 0 or 1 draws nothing.
    pic = Lienzo_Negro();
    t.MDT_Metodo = 1;
    Dibuja_Triangulos(pic, 0);
    EXPECT_EQ(Cuenta(pic, 65280), 0);
    t.MDT_Metodo = 2;
    Dibuja_Triangulos(pic, 0);
    EXPECT_EQ(Pixel(pic, 30, 150), 65280);
    // Shaded by slope: darker than the flat green.
    pic = Lienzo_Negro();
    Terreno_Vista.Sombreado_MDT = -1;
    Dibuja_Triangulos(pic, 0);
    const int32_t c = Pixel(pic, 30, 150);
    EXPECT_GT((c >> 8) & 255, 0);
    EXPECT_LT((c >> 8) & 255, 255);
    // Erase mode on the touched triangles paints the background.
    Terreno_Vista.Sombreado_MDT = 0;
    Dibuja_Triangulos(pic, 0);
    Mover.Mover_Triangulos = {0, 1};
    Dibuja_Triangulos(pic, 2);
    EXPECT_EQ(Pixel(pic, 50, 175), pic.BackColor);
    // A triangle wholly left of the picture is skipped; the picture shifted one with a vertex at -50
    // is drawn.
    EXPECT_TRUE(mdt::Fuera(pic, -51, 0, -60, 10, -70, 5));
    EXPECT_FALSE(mdt::Fuera(pic, -50, 0, -60, 10, -70, 5));
}

TEST_F(Pinta_Mdt, ZonasPorPolilineas) {
    // A closed square polyline around the middle on a blue layer: its triangles take that colour;
    // the drawing's polylines keep their order.
    W.NCapas = 2;
    W.Capa_Datos.Redim_Preserve(2);
    W.Capa_Datos[2] = Capa_Datos{QStringLiteral("Zona"), -1, RGB(0, 0, 255), 0, 1};
    const int32_t p = Polilinea({7, 9, 19, 17, 7}, 0, 2);
    W.MDT_Color_Por_Pol = -1;
    Tri_Color.Recalcular = -1;
    Dibuja_Triangulos(pic, 0);
    EXPECT_EQ(W.NPol, p);
    EXPECT_EQ(Tri_Color.Tri_Color_Capa[12], 2);    // middle cell
    EXPECT_EQ(Tri_Color.Tri_Color_Capa[0], 0);     // corner cell
    const int32_t c = Pixel(pic, 100, 100);
    EXPECT_GT((c >> 16) & 255, 0);
    EXPECT_EQ(c & 0xFFFF, 0);
    EXPECT_EQ(Pixel(pic, 25, 175), 0);
}

TEST_F(Pinta_Mdt, CurvasTrazadas) {
    auto& t = W.Ver_Flags.Terreno;
    t.Equidistancia_Finas = 1;
    t.Equidistancia_Maestras = 5;
    t.MDT_Coloreado = -1;                     // the master and fine colours
    Curvado_Directo_Dibuja(pic, 0);
    EXPECT_GT(Terreno_Vista.NVertices_Mostrados, 40);
    EXPECT_GT(Cuenta(pic, 48383), 100);
    EXPECT_GT(Cuenta(pic, 12631232), 50);
    // Coloured terrain: all white. A negative interval draws nothing.
    pic = Lienzo_Negro();
    t.MDT_Coloreado = 1;
    Curvado_Directo_Dibuja(pic, 0);
    EXPECT_EQ(Cuenta(pic, 48383), 0);
    EXPECT_GT(Cuenta(pic, 16777215), 100);
    pic = Lienzo_Negro();
    t.Equidistancia_Finas = -1;
    Curvado_Directo_Dibuja(pic, 0);
    EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, 0);
    EXPECT_EQ(Cuenta(pic, 16777215), 0);
}

TEST_F(Pinta_Mdt, BandasYCaras) {
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Coloreado = 2;
    t.Curvas_Ver = 1;
    Caras3D.Recoger_Caras3D = -1;
    Dibujo_Curvado_Color1(pic, 0);
    Caras3D.Recoger_Caras3D = 0;
    EXPECT_GT(Caras3D.NCaras3D, 32);
    EXPECT_GT(Terreno_Vista.NVertices_Mostrados, 0);
    // The picture is covered where the model is, with several colours.
    std::set<int32_t> colores;
    for (int x = 25; x < 175; x += 5) {
        colores.insert(Pixel(pic, x, 100));
        EXPECT_NE(Pixel(pic, x, 100), 0) << x;
    }
    EXPECT_GE(colores.size(), 5u);
    EXPECT_FALSE(colores.count(0));
}

// A drawing whose intervals were never set shows traced contours at 1 and 5 m; computing them
// without asking (an export, a switch of drawing) takes the same intervals instead of refusing.
TEST_F(Pinta_Mdt, SinEquidistanciasCalculaConLasDelDibujo) {
    auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    auto& t = W.Ver_Flags.Terreno;
    t.Equidistancia_Finas = 0;
    t.Equidistancia_Maestras = 0;
    const auto mensajes = g.Textos().size();
    Calcula_Curvado(0);
    EXPECT_EQ(g.Textos().size(), mensajes);
    EXPECT_GT(W.Curvado_Datos.NCurvas, 5);
    EXPECT_EQ(t.Equidistancia_Finas, 1);
    EXPECT_EQ(t.Equidistancia_Maestras, 5);
}

TEST_F(Pinta_Mdt, CalculoGuardadoYBorrado) {
    auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    auto& t = W.Ver_Flags.Terreno;
    t.Equidistancia_Finas = 1;
    t.Equidistancia_Maestras = 5;
    Calcula_Curvado(0);
    ASSERT_GT(W.Curvado_Datos.NCurvas, 5);
    EXPECT_EQ(t.Curvas_Metodo, 2);
    EXPECT_EQ(W.Curvado_Datos.Ajustes.Equidistancia_Finas, 1);
    // The stored lines are drawn with the ramp colours (coloured terrain off).
    Pic_Dibujo() = Lienzo_Negro();
    t.MDT_Coloreado = 0;
    Curvado_Dibuja_Lineas(pic);
    EXPECT_GT(Terreno_Vista.NVertices_Mostrados, 20);
    EXPECT_GT(200 * 200 - Cuenta(pic, 0), 100);
    // The interactive run asks; intervals of 0 are refused and the set kept.
    const int32_t n = W.Curvado_Datos.NCurvas;
    g.propiedades.push_back({false, {{3, QStringLiteral("0")}}});
    Calcula_Curvado(-1);
    EXPECT_EQ(g.Textos().back(), QStringLiteral("La equidistancia debe ser mayor de 0.000"));
    EXPECT_EQ(W.Curvado_Datos.NCurvas, n);
    // Delete: No keeps, Yes deletes.
    g.respuestas = {msg::RespNo, msg::RespSi};
    Curvado_Elimina();
    EXPECT_EQ(W.Curvado_Datos.NCurvas, n);
    EXPECT_EQ(g.Textos().back(), QStringLiteral("¿Quieres eliminar  %1 curvas existentes?").arg(n));
    Curvado_Elimina();
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
    Curvado_Elimina();
    EXPECT_EQ(g.Textos().back(), QStringLiteral("No hay curvado creado"));
    // Without a model the command says so.
    Sin_Triangulos(W);
    Calcula_Curvado(-1);
    EXPECT_EQ(g.Textos().back(), QStringLiteral("No hay MDT creado"));
}

TEST_F(Pinta_Mdt, CurvaAPolilineaYEtiquetas) {
    auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    auto& t = W.Ver_Flags.Terreno;
    curvado_visible();
    // The ring of level 95 crosses x = 100 at about y = 100 + 5 / 4.3 × 40.
    const Curva_Nivel& c = W.Curvado_Datos.Curvas[1];
    const double x = (c.Vertices[0].X + c.Vertices[1].X) / 2, y = (c.Vertices[0].Y + c.Vertices[1].Y) / 2;
    int32_t i = 0;
    Curva_Cercana(x, y, i);
    EXPECT_EQ(i, 1);
    int32_t ninguna = 0;
    Curva_Cercana(-500, -500, ninguna);
    EXPECT_EQ(ninguna, 0);
    const int32_t npol = W.NPol, npt = W.NPuntos;
    Curva_a_Pol(x, y);
    EXPECT_EQ(g.formularios.back().titulo, QStringLiteral("Convertir curva en Pol:"));
    ASSERT_EQ(W.NPol, npol + 1);
    EXPECT_EQ(W.Poli_Datos[W.NPol].NVertices, c.NVertices + 1);
    EXPECT_EQ(W.NPuntos, npt + c.NVertices + 1);
    EXPECT_EQ(W.PtoCod[W.NPuntos], QStringLiteral("Curva"));
    Curva_a_Pol(-500, -500);
    EXPECT_EQ(g.Textos().back(), QStringLiteral("No has tocado ninguna curva"));
    // Hidden contours cannot be touched.
    t.Curvas_Ver = 0;
    i = 0;
    Curva_Cercana(x, y, i);
    EXPECT_EQ(i, 0);

    // Automatic labels: only masters, on a new labels layer, marked as contour labels; removal keeps
    // the other texts.
    Crea_Texto(QStringLiteral("Otro"), 0, 0, 0, 1, QStringLiteral("Arial"), 0, 0);
    g.propiedades.push_back({false, {{3, QStringLiteral("0.2")}, {5, QStringLiteral("10")}}});
    Rotula_curvado();
    ASSERT_GT(W.NTex, 1);
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, QStringLiteral("Etiquetas"));
    for (int32_t k = 2; k <= W.NTex; ++k) {
        EXPECT_EQ(W.Texto_Datos[k].Curvado, 1);
        EXPECT_EQ(W.Texto_Datos[k].Color, 1);
        EXPECT_TRUE(W.Texto_Datos[k].Texto == QStringLiteral("95.00") || W.Texto_Datos[k].Texto == QStringLiteral("90.00") ||
                    W.Texto_Datos[k].Texto == QStringLiteral("85.00"))
            << W.Texto_Datos[k].Texto.toStdString();
    }
    Rotula_curvado_elimina();
    EXPECT_EQ(W.NTex, 1);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("Otro"));
    // A spacing below three label heights is refused.
    g.propiedades.push_back({false, {{3, QStringLiteral("0.2")}, {5, QStringLiteral("0.1")}}});
    Rotula_curvado();
    EXPECT_EQ(g.Textos().back(), QStringLiteral("La esquidistacia es nula o muy pequeña, aumentala"));
    EXPECT_EQ(W.NTex, 1);
}

// Until the user gives a height of their own, the labels are proposed the round height that
// shows about twelve pixels high at the scale the drawing is seen at, and go on a labels layer
// that does not take the place of the user's current layer; a height the user gives is kept.
TEST_F(Pinta_Mdt, EtiquetasLegiblesALaEscalaDelDibujo) {
    Ajustes_Reabre();
    QFile::remove(Ajustes_Fichero());
    auto& g = static_cast<Dialogos_Guion&>(Dialogos());
    curvado_visible();
    const int32_t actual = W.CapaActual;
    auto propuesta = [&] { return g.formularios.back().campos.at(2).valor; };
    // 10 cm per pixel: 1 m.
    W.Vista_Estado.Escala = 0.1;
    Rotula_curvado();
    EXPECT_EQ(propuesta(), QStringLiteral("1.000"));
    ASSERT_GT(W.NTex, 0);
    for (int32_t k = 1; k <= W.NTex; ++k) EXPECT_DOUBLE_EQ(W.Texto_Datos[k].Altura, 1);
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, QStringLiteral("Etiquetas"));
    EXPECT_EQ(W.CapaActual, actual);
    // The proposal accepted was not stored: seen at 5 cm per pixel, 0.5 m.
    Rotula_curvado_elimina();
    W.Vista_Estado.Escala = 0.05;
    Rotula_curvado();
    EXPECT_EQ(propuesta(), QStringLiteral("0.500"));
    // A height typed by the user stays, whatever the scale.
    Rotula_curvado_elimina();
    g.propiedades.push_back({false, {{3, QStringLiteral("0.3")}}});
    Rotula_curvado();
    W.Vista_Estado.Escala = 1;
    Rotula_curvado_elimina();
    Rotula_curvado();
    EXPECT_EQ(propuesta(), QStringLiteral("0.300"));
}

TEST(Etiquetas, AlturaRedondaPorEscala) {
    const struct {
        double escala, altura;
    } casos[] = {{0.215, 2.5}, {1, 10}, {0.0167, 0.2}, {0.004, 0.05}, {0.02, 0.25}, {40, 500}, {0, 0.2}, {-1, 0.2}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Rotulo_Altura_Propuesta(c.escala), c.altura) << c.escala;
}

TEST(Etiquetas, TextoPorDecimales) {
    const struct {
        int d;
        const char* t;
    } casos[] = {{1, "812.4"}, {2, "812.40"}, {0, "812"}, {7, "812.40"}};
    for (const auto& c : casos) EXPECT_EQ(Etiqueta_Texto(812.4, c.d).replace(QLocale::system().decimalPoint(), QStringLiteral(".")), QString::fromLatin1(c.t));
}
