// The contour and terrain display rows: the display switches, and the contour commands driven
// by clicks (the report of a contour, labels along a line).
#include "arnes.h"
#include "sel_fixture.h"

#include "core/codigos_orden.h"
#include "platform/dialogos.h"
#include "terrain/curvado.h"
#include "work/limpieza.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A cone on a 5 × 5 grid 100 m apart, with contours every metre stored.
void cono() {
    Obra_Un_Dibujo();
    Dibujo_Base();
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) Punto_crea(QString(), 100 + i * 100.0, 100 + j * 100.0, 100 - std::hypot(i - 2, j - 2) * 4.3, QString(), 1);
    auto& w = W;
    w.NTri = 31;
    w.Tri1.Redim(31), w.Tri2.Redim(31), w.Tri3.Redim(31);
    int32_t t = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const int32_t a = j * 5 + i + 1;
            w.Tri1[t] = a, w.Tri2[t] = a + 1, w.Tri3[t] = a + 6, ++t;
            w.Tri1[t] = a, w.Tri2[t] = a + 6, w.Tri3[t] = a + 5, ++t;
        }
    w.Ver_Flags.Terreno.Equidistancia_Finas = 1;
    w.Ver_Flags.Terreno.Equidistancia_Maestras = 5;
    Calcula_Curvado(0);
}

} // namespace

TEST(CurvadoFilas, InterruptoresDeVer) {
    cono();
    auto& t = W.Ver_Flags.Terreno;
    struct Caso {
        const char* codigo;
        int32_t mdt, lineas, metodo, curvas, modo, coloreado;
    } casos[] = {
        // code    triangles edges method contours mode bands
        {"9301", 0, 1, 0, 1, 2, 0},   // triangles off (they were on)
        {"9301", 1, 1, 0, 1, 2, 0},   // on again: edges on with a method below 2
        {"9311", 1, 0, 0, 1, 2, 0},
        {"9321", 1, 0, 2, 1, 2, 0},
        {"9323", 1, 0, 4, 1, 2, 0},
        {"9323", 1, 0, 0, 1, 2, 0},   // the same method again clears it
        {"9422", 1, 0, 0, 1, 2, 2},
        {"9322", 1, 0, 3, 1, 2, 0},   // a fill clears the bands
        {"9411", 1, 0, 3, 1, 1, 0},
        {"9411", 1, 0, 3, 1, 0, 0},
        {"9401", 1, 0, 3, 0, 0, 0},
        {"9401", 1, 0, 3, 1, 1, 0},   // shown again with no mode: traced
    };
    t.MDT_Ver = 1;
    t.MDT_Coloreado_Opcion = 1;
    t.MDT_Metodo = 0;
    t.MDT_Coloreado = 0;
    for (const auto& c : casos) {
        Ejecuta_Orden(QString::fromLatin1(c.codigo));
        EXPECT_EQ(t.MDT_Ver, c.mdt) << c.codigo;
        EXPECT_EQ(t.MDT_Coloreado_Opcion, c.lineas) << c.codigo;
        EXPECT_EQ(t.MDT_Metodo, c.metodo) << c.codigo;
        EXPECT_EQ(t.Curvas_Ver, c.curvas) << c.codigo;
        EXPECT_EQ(t.Curvas_Metodo, c.modo) << c.codigo;
        EXPECT_EQ(t.MDT_Coloreado, c.coloreado) << c.codigo;
    }
}

TEST(CurvadoFilas, DatosDeUnaCurvaYEtiquetasPorAlineacion) {
    cono();
    auto& g = Guion();
    W.Ver_Flags.Terreno.Curvas_Ver = 1;
    // The report of the contour under a click.
    Ejecuta_Orden(QStringLiteral("2741"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Curva_Datos"));
    const Curva_Nivel& c = W.Curvado_Datos.Curvas[1];
    Clic((c.Vertices[0].X + c.Vertices[1].X) / 2, (c.Vertices[0].Y + c.Vertices[1].Y) / 2);
    ASSERT_FALSE(g.mostrados.empty());
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Datos de una curva"));
    EXPECT_TRUE(g.mostrados.back().texto.contains(QStringLiteral("Curva nº:")));
    Tecla(27);
    // Labels where a two-click line crosses the contours: all of them (not only masters).
    g.propiedades.push_back({false, {{5, QStringLiteral("0")}}});
    const int32_t ntex = W.NTex;
    Ejecuta_Orden(QStringLiteral("2751"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Etiquetado"));
    Clic(300, 110);
    Clic(300, 290);
    // The line runs from the rim up to the top: it crosses the levels from 92 to 99.
    EXPECT_GE(W.NTex - ntex, 5);
    EXPECT_EQ(W.Texto_Datos[W.NTex].Curvado, 1);
    EXPECT_EQ(W.Ver_Flags.Textos_Ver(), 1);
}

// A command given up at its first dialog or chooser leaves the drawing as it found it: the grid
// import turned the contours and colour bands on and recoloured the points, the contours turned
// their display on and the labels computed contours, whatever the answer.
TEST(CurvadoFilas, UnaOrdenCanceladaDejaElDibujo) {
    for (const char* codigo : {Cod::Importar_rejilla_ASC, Cod::Calcular_curvado, Cod::Etiquetar_por_alineacion,
                               Cod::Etiquetar_curvas}) {
        cono();
        Borra_Curvado();
        auto& t = W.Ver_Flags.Terreno;
        t.MDT_Ver = 1, t.Curvas_Ver = 0, t.Curvas_Metodo = 0, t.MDT_Metodo = 1;
        t.MDT_Color = 65280; // a colour of its own: a redraw gives an unset one its default
        W.Ver_Flags.Puntos_Color_Modo() = 1;
        W.Ver_Flags.Rotulo_Pixeles() = 0;
        const Ver_Flags antes = W.Ver_Flags;
        const int32_t puntos = W.NPuntos, triangulos = W.NTri, capas = W.NCapas;
        auto& g = Guion();
        g.ficheros.clear();                            // a chooser given up
        g.propiedades.clear();
        g.propiedades.push_back({true, {}});           // a dialog given up
        Ejecuta_Orden(QString::fromLatin1(codigo));
        EXPECT_TRUE(W.Ver_Flags == antes) << codigo;
        EXPECT_EQ(W.Curvado_Datos.NCurvas, 0) << codigo;
        EXPECT_EQ(W.NPuntos, puntos) << codigo;
        EXPECT_EQ(W.NTri, triangulos) << codigo;
        EXPECT_EQ(W.NCapas, capas) << codigo;
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << codigo;
    }
}
