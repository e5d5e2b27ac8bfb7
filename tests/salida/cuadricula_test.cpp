// The coordinate grid: its lattice round the drawing, the density limits, its creation as
// entities on a layer of its own, and the grid on a PDF page.
#include "salida_prueba.h"

#include "commands/despachador.h"
#include "core/estado.h"
#include "model/capas_crea.h"
#include "output/cuadricula.h"
#include "view/pdf_escala.h"
#include "view/redibujo.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Cuadricula, RejaAlrededorDelDibujo) {
    struct Caso {
        double xmin, xmax, H;
        int32_t izq, der;
        double X1, X2;
        int32_t nx;
    } casos[] = {
        {212.3, 487.9, 50, 0, 0, 200, 500, 6},
        {212.3, 487.9, 50, 2, 1, 100, 550, 9},
        {-37.2, 12.0, 10, 0, 0, -40, 20, 6},
    };
    for (const Caso& c : casos) {
        const Cuadricula_Reja r = Cuadricula_Limites(c.xmin, c.xmax, 0, 1, c.H, 1, c.izq, c.der, 0, 0);
        EXPECT_EQ(r.X(0), c.X1) << c.xmin;
        EXPECT_EQ(r.X(r.nx), c.X2) << c.xmin;
        EXPECT_EQ(r.nx, c.nx) << c.xmin;
    }
    // Too dense: the intervals grow until the lattice is within its limits, counted again each
    // time; rows beyond the limit also switch the grid off.
    double H = 1, V = 1;
    int32_t ver = 1;
    Cuadricula_Reja r = Cuadricula_Limitada(0, 1e6, 0, 10, H, V, 0, 0, 0, 0, ver);
    EXPECT_EQ(H, 10000);
    EXPECT_LE(r.nx, 200);
    EXPECT_EQ(ver, 1);
    H = 1000, V = 0.01;
    r = Cuadricula_Limitada(0, 10, 0, 5000, H, V, 0, 0, 0, 0, ver);
    EXPECT_LE(r.ny, 1000);
    EXPECT_EQ(V, 100);
    EXPECT_EQ(ver, 0);
}

TEST(Cuadricula, CreadaEnSuCapaConRotulos) {
    Salida_Planta();
    // Layer, colour, text height 2, 2 decimals, crosses; intervals 50.
    Salida_Responde({{3, QStringLiteral("2")}, {4, QStringLiteral("2")}, {5, QStringLiteral("1")},
                     {7, QStringLiteral("50")}, {8, QStringLiteral("50")}});
    const int32_t textos = W.NTex, puntos = W.NPuntos;
    Ejecuta_Orden(QStringLiteral("5311"));
    const int32_t capa = Capa_Numero(QStringLiteral("Cuadricula"));
    ASSERT_GE(capa, 1);
    // Extents -10..90 × 0..70 at 50: columns and rows -50..100 (4 each); each crossing two
    // strokes of two points.
    EXPECT_EQ(W.NPuntos - puntos, 4 * 4 * 4);
    QStringList rotulos;
    for (int32_t i = textos + 1; i <= W.NTex; ++i) rotulos << W.Texto_Datos[i].Texto;
    EXPECT_EQ(rotulos.size(), 4 + 4);
    EXPECT_TRUE(rotulos.contains(QStringLiteral("-50.00")));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("100.00")));
    // Made once: the next redraw creates nothing more, and painting the grid never adds to the
    // drawing, even with a creation armed.
    const int32_t hechos = W.NPuntos;
    auto& c = W.Ver_Flags.Cuadricula;
    EXPECT_EQ(cuadricula::Crear(c), 0);
    cuadricula::Crear(c) = 1;
    c.Cuadricula_Ver() = 1;
    Dibuja();
    EXPECT_EQ(W.NPuntos, hechos);
    // Cancelled: nothing armed, nothing made.
    Salida_Cancela();
    Ejecuta_Orden(QStringLiteral("5311"));
    EXPECT_EQ(W.NPuntos, hechos);
}

TEST(Cuadricula, PintadaEnLaPaginaPdf) {
    Salida_Planta();
    auto& c = W.Ver_Flags.Cuadricula;
    cuadricula::Horizontal(c) = 20;
    cuadricula::Vertical(c) = 20;
    cuadricula::Estilo(c) = 3;
    cuadricula::Textos(c) = 1;
    cuadricula::Decimales(c) = 2;
    cuadricula::Color(c) = RGB(255, 0, 0);
    cuadricula::Color_Textos(c) = RGB(255, 0, 0);
    // The side panel's switch shows it.
    Ejecuta_Orden(QStringLiteral("9601"));
    EXPECT_EQ(c.Cuadricula_Ver(), 1);
    // Zoomed out so that the labels round the lattice are on the page.
    W.Vista_Estado.Escala = 0.25;
    W.Vista_Estado.X0 = -60;
    W.Vista_Estado.Y0 = -60;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("rejilla.pdf"));
    ASSERT_TRUE(Pdf_Vista_Escala(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_TRUE(Pdf_Texto(ruta).contains(QStringLiteral("40.00")));
    const QImage img = Pdf_Pagina(ruta, 1);
    int rojos = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            rojos += qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
        }
    EXPECT_GT(rojos, 100);
    Ejecuta_Orden(QStringLiteral("9601"));
    EXPECT_EQ(c.Cuadricula_Ver(), 0);
}
