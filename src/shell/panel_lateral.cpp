/*
 * Works out, as plain numbers, where the tree, layers and entities frames stand one under another
 * in the side column, with the separators between them. The tree's height places the layers frame
 * and the layers' bottom edge places the entities frame, so sizes are settled from the top down.
 * Start-up, folding the tree and opening the layers go through the two sizing steps, which also
 * save what they set. The free functions at the end only limit a separator's position and change
 * no frame.
 */
#include "shell/panel_lateral.h"

#include "platform/ajustes.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {
const QString Arbol = QStringLiteral("Arbol");

// A stored text that does not read as a number gives the default.
double lee_simple(const QString& clave, double defecto) {
    bool ok = false;
    const double v = Ajuste_Lee(Grupo_Quiloma, Arbol, clave, defecto).trimmed().toDouble(&ok);
    return ok ? v : defecto;
}
} // namespace

void Panel_Lateral::SizeControlsV(double Y) {
    // A height of 400 or less leaves the tree frame and its saved setting alone; the frames below
    // are placed from Y either way.
    if (Y > 400) {
        FraArbol.Height = Y;
        TreeView1_Height = FraArbol.Height - TreeView1_Top + 50;
        imgSeparaV_Top = FraArbol.Top + FraArbol.Height;
        Ajuste_Guarda(Grupo_Quiloma, Arbol, QStringLiteral("Alto"), float(Y));
    }
    FraCapas.Top = Y + 760;
    FraEnti.Top = FraCapas.Top + FraCapas.Height + 160;
    imgSepara2_Top = FraCapas.Top + FraCapas.Height;
}

// Y is the bottom edge of the layers frame, not its height. It is raised to keep the frame at
// least 1500 high, and the caller gets the raised value back.
void Panel_Lateral::SizeControls2(double& Y) {
    if (FraCapas.Top + 1500 > Y) Y = FraCapas.Top + 1500;
    FraCapas.Height = Y - FraCapas.Top;
    ListView1_Height = FraCapas.Height - ListView1_Top + 50;
    imgSepara2_Top = FraCapas.Top + FraCapas.Height;
    Ajuste_Guarda(Grupo_Quiloma, Arbol, QStringLiteral("Alto 2"), float(Y));
    FraEnti.Top = FraCapas.Top + FraCapas.Height + 160;
}

void Panel_Lateral::Paneles_Altura() {
    Separadores_Visibles = SeparadorV_Visible = Separador2_Visible = true;
    double alto = lee_simple(QStringLiteral("Alto"), 1500);
    double alto2 = lee_simple(QStringLiteral("Alto 2"), 4700);
    if (alto2 > 6500) alto2 = 6500;
    if (alto > 2500) alto = 2500;
    // The tree goes first, since the layers' height is measured from the top set here. With the
    // defaults, 1500 puts the layers at 2260, and a bottom of 4700 leaves them 2440 high with the
    // entities at 4860.
    SizeControlsV(alto);
    SizeControls2(alto2);
    FraCapas_Visible = FraEnti_Visible = FraArbol_Visible = true;
}

void Panel_Lateral::Paneles_Reparte(double alto_panel) {
    if (!FraArbol_Visible || !FraCapas_Visible || !FraEnti_Visible) return;
    if (FraArbol.Height <= 580 || FraEnti.Height <= 430) return;
    // The gaps between the frames stay as they are.
    const double hueco1 = FraCapas.Top - (FraArbol.Top + FraArbol.Height);
    const double hueco2 = FraEnti.Top - (FraCapas.Top + FraCapas.Height);
    const double sitio = alto_panel - 60 - FraEnti.Height - FraArbol.Top - hueco1 - hueco2;
    const double ahora = FraArbol.Height + FraCapas.Height;
    // The room must hold both minimum heights, or the clamp below would get a lower bound above
    // its upper one.
    if (ahora <= 0 || sitio < 580 + 1500) return;
    // The tree keeps its share: with 6230 to divide, heights of 1500 and 2440 become 2372 and
    // 3858.
    double arbol = std::nearbyint(sitio * FraArbol.Height / ahora);
    arbol = std::clamp(arbol, 580.0, sitio - 1500);
    const double capas = sitio - arbol;
    // The inner lists change by the same difference as their frames, so this comes before the
    // frame heights are overwritten.
    TreeView1_Height += arbol - FraArbol.Height;
    ListView1_Height += capas - FraCapas.Height;
    FraArbol.Height = arbol;
    imgSeparaV_Top = FraArbol.Top + arbol;
    FraCapas.Top = imgSeparaV_Top + hueco1;
    FraCapas.Height = capas;
    imgSepara2_Top = FraCapas.Top + capas;
    FraEnti.Top = imgSepara2_Top + hueco2;
}

void Panel_Lateral::Panel_Solo_Capas(double alto_dibujo) {
    FraCapas.Top = 600;
    FraCapas.Height = alto_dibujo - FraCapas.Top - 30;
    ListView1_Height = FraCapas.Height - ListView1_Top;
    FraCapas_Visible = true;
    FraArbol_Visible = FraEnti_Visible = false;
    Separadores_Visibles = false;
}

void Panel_Lateral::Panel_Solo_Arbol(double alto_dibujo) {
    FraArbol.Top = 600;
    FraArbol.Height = alto_dibujo - 400 - 200;
    TreeView1_Height = FraArbol.Height - TreeView1_Top - 30;
    FraArbol_Visible = true;
    FraCapas_Visible = FraEnti_Visible = false;
    Separadores_Visibles = false;
}

void Panel_Lateral::Panel_Solo_Entidades() {
    FraEnti.Top = 600;
    FraEnti_Visible = true;
    FraArbol_Visible = FraCapas_Visible = false;
    Separadores_Visibles = false;
}

void Panel_Lateral::Arbol_Pliega(int modo) {
    if (modo == 1) {
        Arbol_Alto_Guardado = FraArbol.Height;
        SeparadorV_Visible = false;
        SizeControlsV(580);
    } else {
        SeparadorV_Visible = true;
        // A tree folded at 1500 is remembered as 2000 and reopens at 2060.
        if (Arbol_Alto_Guardado < 2000) Arbol_Alto_Guardado = 2000;
        if (Arbol_Alto_Guardado > labArbol_Height) SizeControlsV(Arbol_Alto_Guardado + 60);
    }
}

void Panel_Lateral::Paneles_Ajusta(int modo, bool con_puntos, int modo_panel) {
    switch (modo) {
    case 0:
        FraCapas.Height = 360;
        Separador2_Visible = false;
        break;
    case 1: {
        FraCapas.Height = 3000;
        Separador2_Visible = true;
        // This is a bottom edge for SizeControls2, which replaces the 3000 above. With folded
        // layers at 2260 and the entities at 2780, it is 5420, so the layers end up 3160 high.
        double y = FraCapas.Height + FraEnti.Top - 360;
        SizeControls2(y);
        break;
    }
    case 2:
        FraEnti.Height = 360;
        break;
    case 3:
        FraEnti.Height = 4790;
        (void)con_puntos; // the points sub-frame shows only with points; the entity frame keeps 4790
        break;
    default:
        break;
    }
    if (modo_panel != 7) FraEnti.Top = FraCapas.Top + FraCapas.Height + 160;
}

// The current height tells whether a frame is folded, so the same call folds and unfolds it.
void Panel_Lateral::Arbol_Ajusta(int modo, bool con_puntos, int modo_panel) {
    if (modo == 0) Arbol_Pliega(FraArbol.Height > 580 ? 1 : 0);
    else if (modo == 1) Paneles_Ajusta(FraCapas.Height > 360 ? 0 : 1, con_puntos, modo_panel);
    else if (modo == 2) Paneles_Ajusta(FraEnti.Height > 360 ? 2 : 3, con_puntos, modo_panel);
}

double Separador_Lateral_Limita(double X, double ancho) {
    if (X < ancho - 9000) X = ancho - 9000;
    if (X > ancho - 4500) X = ancho - 4500;
    return X;
}

double Separador_Candidato(double candidato, double actual, double limite, bool lateral) {
    // Too small a candidate stops at 500 for the lateral separator, while another one stays where
    // it was.
    if (candidato < 500) return lateral ? 500 : actual;
    if (candidato > limite - 500) return limite - 500;
    return candidato;
}

double Separador_Arbol_Suelta(double top, const Panel_Lateral& p, double alto_dibujo) {
    // An open entities frame needs 5300 kept below the layers, a folded one 430. With a drawing
    // height of 12000 and layers of 2440, a top of 5000 comes back as 4260.
    const double reserva = p.FraEnti.Height > 430 ? 5300 : 430;
    if (p.FraCapas.Height + top + reserva > alto_dibujo) top = alto_dibujo - reserva - p.FraCapas.Height;
    return top;
}

double Separador_Capas_Suelta(double top, const Panel_Lateral& p, double alto_dibujo) {
    if (p.FraEnti.Height + top > alto_dibujo) top = alto_dibujo - p.FraEnti.Height;
    return top;
}

} // namespace qlm
