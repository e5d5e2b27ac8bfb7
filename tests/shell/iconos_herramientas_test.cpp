// The fixed tool icons: their table, the routing of a press, the placement of their tips, the
// side panel's view tabs and the tips of the linear-work icons.
#include "commands/comandos_tabla.h"
#include "commands/tarjeta.h"
#include "shell/iconos_herramientas.h"
#include "qlm_rutas.h"
#include "shell/menu_fichero.h"

#include <gtest/gtest.h>
#include <set>

using namespace qlm;

// Every tool icon is in the table once with a four-digit code. Its tip comes from the command
// table: the codes the menu holds show their title and help; the others, whose commands the menu
// does not offer, show "Sin definir", and they are exactly these (a menu row lost shows here).
TEST(IconosHerramientas, EveryIconHasOneRowAndATip) {
    std::set<int> vistos;
    for (const Ico2_Fila& f : Ico2_Tabla()) {
        EXPECT_TRUE(vistos.insert(f.Indice).second) << f.Indice;
        EXPECT_EQ(QString::fromLatin1(f.Codigo).size(), 4) << f.Indice;
        EXPECT_GT(Codigo_Numero(QString::fromLatin1(f.Codigo)), 999) << f.Indice;
    }
    std::set<int> esperados;
    for (int i = 0; i <= 98; ++i)
        if (i != 39 && i != 51 && i != 97) esperados.insert(i);
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(Ico2_Busca(39), nullptr);

    Menu_Datos m;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m, nullptr));
    Menu_Etiquetas(m, 1);
    const std::set<QString> sin_fila = {
        QStringLiteral("9148"), QStringLiteral("6009"), QStringLiteral("1415"),
        QStringLiteral("1710"), QStringLiteral("6012"), QStringLiteral("1869"), QStringLiteral("1891"),
        QStringLiteral("1631"), QStringLiteral("6014"), QStringLiteral("6015"), QStringLiteral("9054"),
        QStringLiteral("9055"), QStringLiteral("9056"), QStringLiteral("9355"), QStringLiteral("6007")};
    for (const Ico2_Fila& f : Ico2_Tabla()) {
        const QString c = QString::fromLatin1(f.Codigo);
        Etiqueta_haz(int16_t(Codigo_Numero(c)));
        if (sin_fila.contains(c)) {
            EXPECT_EQ(Tarjeta.Titulo, QStringLiteral("Sin definir")) << f.Indice;
            EXPECT_TRUE(Tarjeta.Texto.isEmpty()) << f.Indice;
            // Nor the caption, number or picture of the tip shown before it.
            EXPECT_TRUE(Tarjeta.Orden.isEmpty()) << f.Indice;
            EXPECT_TRUE(Tarjeta.Numero.isEmpty()) << f.Indice;
            continue;
        }
        EXPECT_NE(Tarjeta.Titulo, QStringLiteral("Sin definir")) << f.Indice;
        EXPECT_TRUE(Tarjeta.Orden.startsWith(Comando_Busca(Codigo_Numero(c))->Titulo)) << f.Indice;
    }
    Menu_Etiquetas(Menu_Datos{});
}

TEST(IconosHerramientas, APressIsRoutedByTheIconsNumber) {
    struct Caso {
        int indice;
        const char* clave;
        Ico2_Accion accion;
        const char* codigo;
    };
    const Caso casos[] = {
        {40, "1892", Ico2_Accion::Ajustes_Rapidas, ""},
        {63, "1873", Ico2_Accion::Bloqueo, ""},
        {52, "1710", Ico2_Accion::Orden, "7120"},       // the sub-bar, not the code it shows
        {60, "1850", Ico2_Accion::Orden, "1850"},
        {43, "", Ico2_Accion::Orden, "9204"},           // its designed code, whatever the key
        {54, "9204", Ico2_Accion::Orden, "9204"},       // the same code, from its key
        {54, "", Ico2_Accion::Orden, ""},               // no key: nothing runs
        {91, "", Ico2_Accion::Orden, "1814"},
        {2, "", Ico2_Accion::Propiedad, "9301"},        // a display switch, never the dispatcher
        {35, "9611", Ico2_Accion::Propiedad, "9611"},
        {72, "", Ico2_Accion::Propiedad, "4315"},
        {90, "", Ico2_Accion::Propiedad, "4319"},
        {36, "x", Ico2_Accion::Orden, "x"},             // past 35 and not listed: its key
        {0, "9101", Ico2_Accion::Orden, "9101"},
    };
    for (const Caso& c : casos) {
        const Ico2_Destino d = Ico2_Ruta(c.indice, QString::fromLatin1(c.clave));
        EXPECT_EQ(d.Accion, c.accion) << c.indice;
        EXPECT_EQ(d.Codigo, QString::fromLatin1(c.codigo)) << c.indice;
    }
}

TEST(IconosHerramientas, TipsArePlacedByTheFirstMatchingRow) {
    const std::pair<int, Ico2_Tip> casos[] = {
        {63, Ico2_Tip::Bajo_Barra_H},   {69, Ico2_Tip::Bajo_Barra_H},    {44, Ico2_Tip::Herramientas},
        {52, Ico2_Tip::Herramientas},   {50, Ico2_Tip::Marco2},          {55, Ico2_Tip::Estado},
        {84, Ico2_Tip::Estado},         {48, Ico2_Tip::Capas},           {6, Ico2_Tip::Entidades_Inferior},
        {74, Ico2_Tip::Entidades_Inferior}, {95, Ico2_Tip::Arbol},       {7, Ico2_Tip::Entidades},
        {23, Ico2_Tip::Entidades},      {64, Ico2_Tip::Entidades},       {54, Ico2_Tip::Marco3},
        {72, Ico2_Tip::Marco3},         {75, Ico2_Tip::Sin_Mover},       {98, Ico2_Tip::Sin_Mover},
    };
    for (auto [n, fila] : casos) EXPECT_EQ(Ico2_Tip_Fila(n), fila) << n;
}

// A view tab selects exactly itself among 0, 1, 2 and 7; the closing and folding tabs keep the view.
TEST(IconosHerramientas, SidePanelTabsSelectOnlyTheViewPressed) {
    for (int pulsado : {0, 1, 2, 7, 3, 4, 5, 6})
        for (int tab : {0, 1, 2, 7}) {
            const int vista = 1;
            const int esperado = tab == (IcoM1_Es_Vista(pulsado) ? pulsado : vista) ? 1 : 2;
            EXPECT_EQ(IcoM1_Estado(tab, pulsado, vista), esperado) << pulsado << " " << tab;
        }
    EXPECT_EQ(IcoM1_Estado(3, 3, 0), 2);
}

TEST(IconosHerramientas, LinearWorkTipsFollowTheDrawingsKind) {
    EXPECT_FALSE(IcoN1_Tip(QStringLiteral("PERFIL"), 1, false, 1).has_value());
    const auto p = IcoN1_Tip(QStringLiteral("PLANTA"), 2, false, 3);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Titulo, QStringLiteral("Obra Lineal"));
    EXPECT_TRUE(p->Texto.contains(QStringLiteral("<Replanteo Eje 3>")));
    EXPECT_EQ(IcoN1_Tip(QStringLiteral("SECCION"), 1, true, 1)->Orden, QStringLiteral("Activa o desactiva La Guitarra"));
    EXPECT_EQ(IcoN1_Tip(QStringLiteral("SECCION"), 1, false, 1)->Orden, QStringLiteral("Activa la Sección Tipo"));
    const auto l = IcoN1_Tip(QStringLiteral("LONGITUDINAL"), 1, false, 2);
    EXPECT_TRUE(l->Texto.contains(QStringLiteral("\r\n\r\nLa obra Lineal")));
    EXPECT_TRUE(l->Texto.contains(QStringLiteral("<Rasante Eje2>")));
    EXPECT_EQ(IcoN1_Tip(QStringLiteral("LONGITUDINAL"), 2, true, 2)->Orden, QStringLiteral("Desactiva La Rasante"));
}
