// The axis of the work: computed into the work's tables, painted from its kept computation.
#include "obra_eje.h"

#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "view/eje_cache.h"
#include "view/eje_estado.h"
#include "view/redibujo.h"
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
