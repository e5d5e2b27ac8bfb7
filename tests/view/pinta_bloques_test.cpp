#include "pinta_prueba.h"
#include "prueba_util.h"
#include "view/bloques_codigo.h"
#include "view/pintores.h"
#include "view/pinta_triangulos.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
struct Xy_Codigo {
    double x, y;
};

// A block drawing "Arbol": base point (10, 10), points (11, 10) and (11, 11), one polyline between
// them and one text on its layer 1 (layer colour blue).
Dibujo Bloque_Arbol() {
    Dibujo d;
    d.Tipo = tipos::Bloque;
    d.Nombre = QStringLiteral("Arbol");
    auto& p = d.Puntos;
    p.NPuntos = 2;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(2);
    p.PtoNum.Redim(2);
    p.PtoCod.Redim(2);
    p.PtoTxt.Redim(2);
    p.PtoCapa.Redim(2);
    p.PtoX[0] = 10, p.PtoY[0] = 10;
    p.PtoX[1] = 11, p.PtoY[1] = 10;
    p.PtoX[2] = 11, p.PtoY[2] = 11;
    d.Polilineas.NPol = 1;
    d.Polilineas.Poli_Datos.Redim(1);
    auto& pol = d.Polilineas.Poli_Datos[1];
    pol.NVertices = 2;
    pol.Vertices.Redim(2);
    pol.Vertices[1] = 1, pol.Vertices[2] = 2;
    pol.Capa = 1;
    d.Capas.NCapas = 2;
    d.Capas.Capa_Datos.Redim(2);
    d.Capas.Capa_Datos[1] = Capa_Datos{QStringLiteral("0"), -1, RGB(0, 0, 255), 0, 1};
    d.Capas.Capa_Datos[2] = Capa_Datos{QStringLiteral("1"), -1, RGB(0, 0, 255), 0, 1};
    return d;
}
// The box of what the block painter drew of polylines.
void Caja_Bloques(double xmin, double ymin, double xmax, double ymax, double tolerancia) {
    EXPECT_NEAR(Pintores.Bloques_XMin, xmin, tolerancia);
    EXPECT_NEAR(Pintores.Bloques_YMin, ymin, tolerancia);
    EXPECT_NEAR(Pintores.Bloques_XMax, xmax, tolerancia);
    EXPECT_NEAR(Pintores.Bloques_YMax, ymax, tolerancia);
}
} // namespace

TEST(Bloque_Codigo, NameScaleRotation) {
    QString n;
    double g = 9, e = 9;
    Bloque_Lee_Codigo(QStringLiteral("**Arbol/2/100,resto"), n, g, e);
    EXPECT_EQ(n, QStringLiteral("Arbol"));
    EXPECT_EQ(e, 2);
    EXPECT_EQ(g, 100);
    Bloque_Lee_Codigo(QStringLiteral("**Farola"), n, g, e);
    EXPECT_EQ(n, QStringLiteral("Farola"));
    EXPECT_EQ(e, 1);
    EXPECT_EQ(g, 0);
    Bloque_Lee_Codigo(QStringLiteral("**Pino/-3/50"), n, g, e);
    EXPECT_EQ(e, 1);
    EXPECT_EQ(g, 50);
}

class Pinta_Bloques : public testing::Test {
protected:
    void SetUp() override {
        Vista_Pon(1, 700);
        Capas_Pon();
        Doc.NDibujos = 2;
        Doc.Dibujos.Redim(2);
        Doc.Dibujos[1].Tipo = tipos::Planta;
        Doc.Dibujos[1].Nombre = QStringLiteral("Plano");
        Doc.Dibujos[2] = Bloque_Arbol();
        Doc.Dibujo_Actual = 1;
        W.Ver_Bloques = 1;
    }
    Picture pic = Lienzo_Negro(1000, 700);
};

TEST_F(Pinta_Bloques, ScaledAndTurnedAboutTheBasePoint) {
    Punto(500, 300, 0, QString(), QStringLiteral("**Arbol/2/100"));
    Dibuja_Bloques(pic);
    // (11, 10) is 1 east of the base: scale 2 and a turn of 100 gons put it 2 south of the point
    Caja_Bloques(500, 298, 502, 298, 1e-9);
    EXPECT_GT(Cuenta(pic, RGB(0, 0, 255), 499, 400, 503, 404), 0);
    EXPECT_EQ(Pintores.Desplaza_X, 0);
    EXPECT_EQ(Bloques_Estado.Bloque_Escala, 1);
    // the stored block is untouched
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoX[1], 11);
}

// A block held in a block is scaled and turned with it: "Hoja" (a line 1 east of its base) held at
// (12, 10) in "Arbol", drawn at (500, 300) with scale 2 and 100 gons, lands 4 south of the point
// and runs 2 further south.
TEST_F(Pinta_Bloques, ABlockHeldInABlockTurnsAndScalesWithIt) {
    Doc.NDibujos = 3;
    Doc.Dibujos.Redim_Preserve(3);
    Dibujo& hoja = Doc.Dibujos[3];
    hoja = Bloque_Arbol();
    hoja.Nombre = QStringLiteral("Hoja");
    hoja.Puntos.PtoX[0] = 0, hoja.Puntos.PtoY[0] = 0;
    hoja.Puntos.PtoX[1] = 0, hoja.Puntos.PtoY[1] = 0;
    hoja.Puntos.PtoX[2] = 1, hoja.Puntos.PtoY[2] = 0;
    auto& p = Doc.Dibujos[2].Puntos;
    p.NPuntos = 3;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim_Preserve(3);
    p.PtoNum.Redim_Preserve(3), p.PtoCod.Redim_Preserve(3), p.PtoTxt.Redim_Preserve(3), p.PtoCapa.Redim_Preserve(3);
    p.PtoX[3] = 12, p.PtoY[3] = 10, p.PtoCapa[3] = 1;
    p.PtoCod[3] = QStringLiteral("**Hoja");
    Punto(500, 300, 0, QString(), QStringLiteral("**Arbol/2/100"));
    Dibuja_Bloques(pic);
    Caja_Bloques(500, 294, 502, 298, 1e-6);
}

// Blocks held three deep are drawn through every block above them: "Tronco" holds "Rama" at
// (0, 3) with scale 2, "Rama" holds "Hoja" (a line 1 east of its base) at (2, 0) turned 100 gons,
// and also "Tronco" itself, which is passed over. "Tronco" at (500, 300) puts the line from
// (504, 303) 2 south.
TEST_F(Pinta_Bloques, BlocksHeldAtAnyDepthAreDrawn) {
    const auto bloque = [](const QString& nombre, std::vector<std::pair<Xy_Codigo, QString>> puntos) {
        Dibujo d = Bloque_Arbol();
        d.Nombre = nombre;
        auto& p = d.Puntos;
        p.NPuntos = int32_t(puntos.size());
        for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(p.NPuntos);
        p.PtoNum.Redim(p.NPuntos), p.PtoCod.Redim(p.NPuntos), p.PtoTxt.Redim(p.NPuntos), p.PtoCapa.Redim(p.NPuntos);
        p.PtoX[0] = p.PtoY[0] = 0;
        for (int32_t i = 1; i <= p.NPuntos; ++i) {
            p.PtoX[i] = puntos[size_t(i - 1)].first.x, p.PtoY[i] = puntos[size_t(i - 1)].first.y;
            p.PtoCod[i] = puntos[size_t(i - 1)].second, p.PtoCapa[i] = 1;
        }
        d.Polilineas.NPol = 0;
        return d;
    };
    Doc.NDibujos = 4;
    Doc.Dibujos.Redim_Preserve(4);
    Doc.Dibujos[2] = bloque(QStringLiteral("Tronco"), {{{0, 3}, QStringLiteral("**Rama/2")}});
    Doc.Dibujos[3] = bloque(QStringLiteral("Rama"), {{{2, 0}, QStringLiteral("**Hoja/1/100")}, {{5, 5}, QStringLiteral("**Tronco")}});
    Doc.Dibujos[4] = bloque(QStringLiteral("Hoja"), {{{0, 0}, QString()}, {{1, 0}, QString()}});
    Doc.Dibujos[4].Polilineas = Bloque_Arbol().Polilineas;
    Punto(500, 300, 0, QString(), QStringLiteral("**Tronco"));
    Dibuja_Bloques(pic);
    Caja_Bloques(504, 301, 504, 303, 1e-9);
    EXPECT_GT(Cuenta(pic, RGB(0, 0, 255), 503, 396, 505, 400), 0);
    EXPECT_EQ(Cuenta(pic, RGB(0, 0, 255)), Cuenta(pic, RGB(0, 0, 255), 503, 396, 505, 400));
    // On a PDF page too, where the screen draws it.
    QImage pagina(1000, 700, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    {
        QPainter p(&pagina);
        Pintores.DC_Dibujo = &p;
        Pintores.Pdf_Activo = -1;
        Dibuja_Bloques(pic);
        Pintores.DC_Dibujo = nullptr;
        Pintores.Pdf_Activo = 0;
    }
    int tinta = 0, fuera = 0;
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1000; ++x)
            if (pagina.pixel(x, y) != qRgb(255, 255, 255)) (x >= 503 && x <= 505 && y >= 396 && y <= 400 ? tinta : fuera) += 1;
    EXPECT_GT(tinta, 0);
    EXPECT_EQ(fuera, 0);
    // The layer of the block point that holds it off: the line is not drawn.
    Doc.Dibujos[3].Capas.Capa_Datos[1].Activa = 0;
    pic = Lienzo_Negro(1000, 700);
    Dibuja_Bloques(pic);
    EXPECT_EQ(Cuenta(pic, RGB(0, 0, 255)), 0);
}

TEST_F(Pinta_Bloques, LayersOffReferencesAndMissingBlocks) {
    int32_t p = Punto(500, 300, 0, QString(), QStringLiteral("**Arbol"));
    W.Capa_Datos[1].Activa = 0;
    Dibuja_Bloques(pic);
    EXPECT_EQ(Cuenta(pic, RGB(0, 0, 255)), 0);
    W.Capa_Datos[1].Activa = -1;
    W.PtoCod[p] = QStringLiteral("**Nadie");
    Dibuja_Bloques(pic);
    EXPECT_EQ(Cuenta(pic, RGB(0, 0, 255)), 0);
    EXPECT_TRUE(Guion().informes.empty());
    // a drawing reference draws the drawing at its own coordinates, in red
    W.PtoCod[p] = QStringLiteral("##Arbol");
    Dibuja_Bloques(pic);
    EXPECT_EQ(Pixel(pic, 11, 700 - 10), RGB(0, 0, 255));
}

TEST_F(Pinta_Bloques, BlockTextsOnLayerZeroAreSkippedNotTheRest) {
    auto& d = Doc.Dibujos[2];
    d.Textos.NTex = 2;
    d.Textos.Texto_Datos.Redim(2);
    for (int k = 1; k <= 2; ++k) {
        auto& t = d.Textos.Texto_Datos[k];
        t.Texto = QStringLiteral("XX");
        t.X = 10, t.Y = 10;
        t.Altura = 10;
        t.Fuente = QStringLiteral("Arial");
    }
    d.Textos.Texto_Datos[1].Capa = 0;
    d.Textos.Texto_Datos[2].Capa = 2;
    Punto(500, 300, 0, QString(), QStringLiteral("**Arbol"));
    Dibuja_Bloques(pic);
    EXPECT_GT(Cuenta(pic, RGB(0, 0, 255), 490, 370, 560, 400), 20);
}

TEST(Curvas_Triangulo, LevelsMastersAndNudge) {
    using pinta::Vertice_Tril;
    auto s = pinta::Curvas_Triangulo({0, 0, 0.5}, {10, 0, 3.2}, {5, 10, 6.7}, 1, 5);
    std::vector<double> cotas;
    for (auto& g : s) cotas.push_back(g.Cota);
    EXPECT_EQ(cotas, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    for (auto& g : s) EXPECT_EQ(g.Maestra, g.Cota == 5) << g.Cota;
    // a vertex exactly on a level is lifted 0.001 above it: level 2 passes just below the
    // triangle and only level 3 crosses it
    s = pinta::Curvas_Triangulo({0, 0, 2}, {10, 0, 2.5}, {5, 10, 3.5}, 1, 5);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].Cota, 3);
    // a flat triangle gives nothing; more than 1000 levels in the lower half give nothing
    EXPECT_TRUE(pinta::Curvas_Triangulo({0, 0, 1.5}, {1, 0, 1.5}, {0, 1, 1.5}, 1, 5).empty());
    EXPECT_TRUE(pinta::Curvas_Triangulo({0, 0, 0.5}, {1, 0, 2000}, {0, 1, 3000}, 1, 5).empty());
}
