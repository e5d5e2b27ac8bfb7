// The axis of the work: computed into the work's tables, painted from its kept computation.
#include "obra_eje.h"

#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "view/eje_cache.h"
#include "view/eje_contexto.h"
#include "view/eje_estado.h"
#include "view/pinta_eje.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QImage>

using namespace qlm;

namespace {

class Eje_Pinta : public prueba::Obra_Eje {};

int cuenta_color(const QImage& img, int32_t rgb) {
    const QColor c = Color_De_RGB(rgb);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += QColor(img.pixel(x, y)) == c;
    return n;
}

} // namespace

TEST_F(Eje_Pinta, ComputedIntoTheWorkTables) {
    const int32_t p = Poli({{0, 0}, {0, 300}, {300, 600}}, {{}, QStringLiteral("R=150 L=40"), {}});
    Sesion.Eje_Actual = 1;
    Clo_Pinta(p, -1);
    const auto& e = Eje_Estado;
    EXPECT_GT(e.Tabla_Estaciones.N, 100);
    EXPECT_EQ(e.Tabla_Elementos.N, 5);
    EXPECT_GT(e.PK_Final, 600);
    EXPECT_EQ(e.Eje_Copia.N, 3);
    EXPECT_EQ(e.Eje_Copia.Codigos[2], QStringLiteral("R=150 L=40"));
    EXPECT_EQ(e.Eje_Copia.X[0], 0);
    EXPECT_EQ(W.PtoTxt[W.Poli_Datos[p].Vertices[1]], Formato_Num(e.PK_Final, 3));
    EXPECT_EQ(W.Poli_Datos[p].Color, RGB(128, 128, 128));
    // A polyline that is no axis, or of fewer than two vertices, leaves the tables.
    const int32_t q = Poli({{0, 0}, {10, 0}}, {}, 0);
    Clo_Pinta(q, -1);
    EXPECT_EQ(e.Tabla_Elementos.N, 5);
}

TEST_F(Eje_Pinta, RedrawPaintsFromTheKeptComputation) {
    Poli({{0, 0}, {0, 300}, {300, 600}}, {{}, QStringLiteral("R=150 L=40"), {}});
    Sesion.Eje_Actual = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Vista_Estado.Escala = -1;
    Dibuja(0, 0);
    const int64_t hechos = Eje_Cache.Calculos;
    EXPECT_EQ(hechos, 1);
    EXPECT_GT(cuenta_color(Pic_Dibujo().Imagen(), 65280), 200);   // the axis line, green
    EXPECT_GT(cuenta_color(Pic_Dibujo().Imagen(), 65535), 200);   // the cross-section lines, yellow
    Dibuja(0, 0);
    EXPECT_EQ(Eje_Cache.Calculos, hechos);
    // An edited code is a new input: computed once more.
    W.PtoCod[2] = QStringLiteral("R=100 L=30");
    Dibuja(0, 0);
    EXPECT_EQ(Eje_Cache.Calculos, hechos + 1);
    // So is a changed setting of the work.
    Ranura_DATOS1(105).Y = 20;
    Ranura_DATOS1(109).X = 255;
    Dibuja(0, 0);
    EXPECT_EQ(Eje_Cache.Calculos, hechos + 2);
    EXPECT_EQ(cuenta_color(Pic_Dibujo().Imagen(), 65280), 0);
}

// A curve that does not fit gets its warning sign, red and yellow.
TEST_F(Eje_Pinta, WarningSignWhereTheCurveDoesNotFit) {
    Poli({{0, 0}, {0, 40}, {40, 40}}, {{}, QStringLiteral("R=50"), {}});
    Sesion.Eje_Actual = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Vista_Estado.Escala = -1;
    Dibuja(0, 0);
    Pic_Dibujo().Imagen().save("/tmp/aviso.png");
    EXPECT_GT(cuenta_color(Pic_Dibujo().Imagen(), RGB(255, 255, 0)), 40);
}

// A vertex's box drawn larger than the axis keeps it (letters six times as high) stands off the
// axis's line: where the side the axis gave it would lie over a leg of the axis (hairpins, the
// ends of a zigzag), it takes another side round its vertex. Every vertex keeps its box.
TEST_F(Eje_Pinta, EnlargedVertexBoxesKeepOffTheLine) {
    const std::vector<std::vector<std::array<double, 2>>> formas = {
        {{0, 0}, {0, 300}, {60, 0}},
        {{0, 0}, {300, 0}, {0, 60}},
        {{0, 0}, {200, 200}, {400, 0}, {600, 200}},
        {{0, 300}, {0, 0}, {80, 300}, {160, 0}},
    };
    for (size_t f = 0; f < formas.size(); ++f) {
        SetUp();
        std::vector<QString> codigos(formas[f].size());
        for (size_t i = 1; i + 1 < codigos.size(); ++i) codigos[i] = QStringLiteral("R=20 L=10");
        const int32_t p = Poli(formas[f], codigos);
        Sesion.Eje_Actual = 1;
        W.Ver_Flags.Polilineas_Ver = 1;
        W.Vista_Estado.Escala = -1;
        Dibuja(0, 0);
        Eje_Entrada e;
        ASSERT_TRUE(Eje_Entrada_Poli(p, 0, Eje_Contexto_Vigente(), e));
        const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
        ASSERT_TRUE(k && k->Resultado);
        const Eje_Resultado& r = *k->Resultado;
        double altura = 0;
        for (int32_t i = 1; i <= r.Etiquetas.N; ++i)
            if (r.Etiquetas.Fila[i].Texto.contains(u'#')) altura = std::max(altura, r.Etiquetas.Fila[i].Altura);
        ASSERT_GT(altura, 0);
        int cajas = 0;
        for (const Etiqueta_Vista& v : Eje_Etiquetas_Vistas(Pic_Dibujo(), r, 6 * altura)) {
            if (!r.Etiquetas.Fila[v.Indice].Texto.contains(u'#')) continue;
            ++cajas;
            for (int32_t j = 2; j <= r.Estaciones.N; ++j) {
                double x1 = Pantalla_Xd(r.Estaciones.Fila[j - 1].X), y1 = Pantalla_Yd(r.Estaciones.Fila[j - 1].Y);
                double x2 = Pantalla_Xd(r.Estaciones.Fila[j].X), y2 = Pantalla_Yd(r.Estaciones.Fila[j].Y);
                const QRectF c = v.Caja;
                EXPECT_FALSE(Recorta_Segmento(x1, y1, x2, y2, c.left(), c.top(), c.right(), c.bottom()))
                    << "shape " << f << ", box " << r.Etiquetas.Fila[v.Indice].Texto.left(10).toStdString();
            }
        }
        EXPECT_EQ(cajas, int(formas[f].size())) << "shape " << f;
    }
}
