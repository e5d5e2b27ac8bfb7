#include "core/estado.h"
#include "shell/disposicion.h"
#include "shell/panel_lateral.h"
#include "ajustes_limpios.h"

using namespace qlm;

TEST(Disposicion, FullRelayoutWithTheSidePanel) {
    Disposicion d;
    const double S = 18000, H = 12000, W = d.fraLateral.Width;
    const double B = d.CooBarH1.Top + d.CooBarH1.Height;
    QString paso;
    Form_Resize_Calcula(d, S, H, QStringLiteral("PLANTA"), true, &paso);
    EXPECT_EQ(paso, QStringLiteral("10"));
    EXPECT_EQ(d.fradraw, (Rect_T{d.CooBarV1.Width, B, S - W - d.CooBarV1.Width - d.VscrZoom.Width,
                                 H - B - d.stbPanel.Height - d.HScroll1.Height - 30}));
    EXPECT_EQ(d.draw.Width, d.fradraw.Width);
    EXPECT_EQ(d.VScroll1.Left, S - W - d.VScroll1.Width);
    EXPECT_EQ(d.VscrZoom.Height, d.fradraw.Height - d.HScroll1.Height + 280);
    EXPECT_EQ(d.HScroll1.Top, d.fradraw.Top + d.fradraw.Height);
    EXPECT_EQ(d.HScroll1.Width, d.fradraw.Width);
    EXPECT_EQ(d.fraLateral.Left, S - W + 100);
    EXPECT_EQ(d.imgSepara.Left, S - W + 50);
    EXPECT_EQ(d.stbPanel.Top, H - d.stbPanel.Height - 50);
    EXPECT_EQ(d.coolStatus.Width, S);
    EXPECT_EQ(d.picSts.Top, d.coolStatus.Top - d.picSts.Height);
    EXPECT_EQ(d.picSts.Width, d.fraLateral.Left - d.CooBarV1.Width - 100);
    EXPECT_TRUE(d.Vista_Previa_Teclas);
    EXPECT_FALSE(d.Text1_Visible);
}

TEST(Disposicion, HiddenPanelAndDocumentDrawings) {
    Disposicion d;
    d.fraLateral_Visible = false;
    Form_Resize_Calcula(d, 18000, 12000, QStringLiteral("OTROS"), false);
    EXPECT_EQ(d.fradraw.Width, 18000 - d.VscrZoom.Width - d.CooBarV1.Width);
    // The prompt strip still ends short of where the side panel would stand.
    EXPECT_EQ(d.picSts.Width, d.fraLateral.Left - d.CooBarV1.Width - 100);
    EXPECT_TRUE(d.Text1_Visible);
    EXPECT_FALSE(d.Vista_Previa_Teclas);
    EXPECT_EQ(d.Text1, d.fradraw);
    EXPECT_EQ(d.fraaPDF.Top, d.Text1.Top + 30);
    EXPECT_EQ(d.fraaPDF.Left, d.Text1.Left + d.Text1.Width - d.fraaPDF.Width - 300);
    Form_Resize_Calcula(d, 18000, 12000, QStringLiteral("PLANTA"), false);
    EXPECT_FALSE(d.Text1_Visible);
    EXPECT_TRUE(d.Vista_Previa_Teclas);
}

TEST(Disposicion, WindowBounds) {
    Ventana_Marco v = Ventana_Limites({-500, 3000, 2000}, false, 12000);
    EXPECT_EQ(v.Width, 5000);
    EXPECT_EQ(v.Height, 3000);
    EXPECT_EQ(v.Top, 100);
    v = Ventana_Limites({0, 9000, 11900}, false, 12000);
    EXPECT_EQ(v.Height, 11500);
    v = Ventana_Limites({-500, 9000, 11900}, true, 12000); // maximised keeps top and height
    EXPECT_EQ(v.Top, -500);
    EXPECT_EQ(v.Height, 11900);
}

using PanelLateral = Ajustes_Limpios;

TEST_F(PanelLateral, FoldingTheTreeTwiceGrowsItBy60Each) {
    Panel_Lateral p;
    p.SizeControlsV(2500);
    p.Arbol_Ajusta(0, true, 0);
    EXPECT_EQ(p.FraArbol.Height, 580);
    EXPECT_FALSE(p.SeparadorV_Visible);
    p.Arbol_Ajusta(0, true, 0);
    EXPECT_EQ(p.FraArbol.Height, 2560);
    p.Arbol_Ajusta(0, true, 0);
    p.Arbol_Ajusta(0, true, 0);
    EXPECT_EQ(p.FraArbol.Height, 2620);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Arbol", "Alto", 0), QStringLiteral("2620"));
}

TEST_F(PanelLateral, StoredHeightsAreBounded) {
    Ajuste_Guarda("Quiloma", "Arbol", "Alto", 3000);
    Ajuste_Guarda("Quiloma", "Arbol", "Alto 2", 7000);
    Panel_Lateral p;
    p.Paneles_Altura();
    EXPECT_EQ(p.FraArbol.Height, 2500);
    EXPECT_EQ(p.FraCapas.Top, 2500 + 760);
    EXPECT_EQ(p.FraCapas.Top + p.FraCapas.Height, 6500);
    EXPECT_EQ(p.FraEnti.Top, 6500 + 160);
}

TEST_F(PanelLateral, SplitterRules) {
    Panel_Lateral p;
    // A tree height of 400 or less only restacks the frames below.
    const double alto = p.FraArbol.Height;
    p.SizeControlsV(300);
    EXPECT_EQ(p.FraArbol.Height, alto);
    EXPECT_EQ(p.FraCapas.Top, 1060);
    // The layers frame is at least 1500 high; the raised value is what is stored.
    double y = p.FraCapas.Top + 200;
    p.SizeControls2(y);
    EXPECT_EQ(y, p.FraCapas.Top + 1500);
    EXPECT_EQ(p.FraCapas.Height, 1500);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Arbol", "Alto 2", 0), QString::number(p.FraCapas.Top + 1500));
    // Drag candidates and the side panel's width.
    EXPECT_EQ(Separador_Candidato(300, 1234, 12000, false), 1234);
    EXPECT_EQ(Separador_Candidato(300, 1234, 12000, true), 500);
    EXPECT_EQ(Separador_Candidato(11800, 0, 12000, false), 11500);
    EXPECT_EQ(Separador_Lateral_Limita(100, 18000), 9000);
    EXPECT_EQ(Separador_Lateral_Limita(17000, 18000), 13500);
    // Dropping the tree splitter too low keeps room for the layers and the entity reserve.
    p.FraEnti.Height = 4790;
    EXPECT_EQ(Separador_Arbol_Suelta(9000, p, 10000), 10000 - 5300 - p.FraCapas.Height);
    p.FraEnti.Height = 360;
    EXPECT_EQ(Separador_Arbol_Suelta(9000, p, 10000), 10000 - 430 - p.FraCapas.Height);
}

TEST_F(PanelLateral, FoldingLayersAndEntities) {
    Panel_Lateral p;
    p.FraCapas.Height = 360;
    p.Arbol_Ajusta(1, false, 0); // exactly 360 counts as folded: it unfolds
    EXPECT_GE(p.FraCapas.Height, 1500);
    EXPECT_TRUE(p.Separador2_Visible);
    p.Arbol_Ajusta(1, false, 0);
    EXPECT_EQ(p.FraCapas.Height, 360);
    EXPECT_EQ(p.FraEnti.Top, p.FraCapas.Top + 360 + 160);
    // With the entities alone, folding does not move the entity frame.
    p.FraEnti.Top = 600;
    p.Arbol_Ajusta(2, false, 7);
    EXPECT_EQ(p.FraEnti.Height, 360);
    EXPECT_EQ(p.FraEnti.Top, 600);
    p.Arbol_Ajusta(2, false, 7);
    EXPECT_EQ(p.FraEnti.Height, 4790);
}

// The three frames fill the panel: the entity frame keeps its height at the foot, the tree and the
// layers share the rest as they stood, so a taller panel shows more of the work tree; a folded
// tree stays folded.
TEST_F(PanelLateral, LosMarcosLlenanElPanel) {
    struct Caso {
        double alto_panel, arbol, capas;
    } casos[] = {{15000, 3514, 5716}, {9000, 1230, 2000}, {9650 + 60, 1500, 2440}};
    for (const Caso& c : casos) {
        Panel_Lateral p;
        p.Paneles_Reparte(c.alto_panel);
        EXPECT_EQ(p.FraArbol.Height, c.arbol) << c.alto_panel;
        EXPECT_EQ(p.FraCapas.Height, c.capas) << c.alto_panel;
        EXPECT_EQ(p.FraCapas.Top, p.FraArbol.Top + p.FraArbol.Height + 160);
        EXPECT_EQ(p.FraEnti.Top + p.FraEnti.Height, c.alto_panel - 60);
        EXPECT_EQ(p.imgSeparaV_Top, p.FraArbol.Top + p.FraArbol.Height);
        // Laid out again for the same height, nothing moves.
        const double arbol = p.FraArbol.Height;
        p.Paneles_Reparte(c.alto_panel);
        EXPECT_EQ(p.FraArbol.Height, arbol);
    }
    Panel_Lateral plegado;
    plegado.Arbol_Pliega(1);
    const double capas = plegado.FraCapas.Height;
    plegado.Paneles_Reparte(15000);
    EXPECT_EQ(plegado.FraArbol.Height, 580);
    EXPECT_EQ(plegado.FraCapas.Height, capas);
}
