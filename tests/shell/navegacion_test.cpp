#include "commands/despachador.h"
#include "qlm_rutas.h"
#include "shell/menu_fichero.h"
#include "shell/navegacion.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Navegacion, StepsThroughDrawingsSkippingGroupsAndWrapping) {
    const QStringList arbol = {"PTL", "X1", "X2", "PER3", "X3"};
    EXPECT_EQ(Navega_Posicion(arbol, 2, 0), 5);  // "<" on the first drawing wraps to the last node
    EXPECT_EQ(Navega_Posicion(arbol, 5, 1), 2);  // ">" on the last wraps to node 1, a group, then on
    EXPECT_EQ(Navega_Posicion(arbol, 3, 1), 5);  // steps over the group "PER3"
    EXPECT_EQ(Navega_Posicion(arbol, 3, 2), 5);  // ">>"
    EXPECT_EQ(Navega_Posicion(arbol, 5, 3), 2);  // "<<"
    EXPECT_EQ(Navega_Posicion({"PTL", "X1", "PER"}, 2, 2), 2); // ">>" on a tree ending with a group
    EXPECT_EQ(Navega_Posicion({"PTL"}, 1, 1), 0);
    EXPECT_EQ(Nodo_Dibujo(QStringLiteral("X12")), 12);
    EXPECT_EQ(Navega_Etiqueta(1, 2, 1), QStringLiteral("1 / 1"));
}

TEST(Navegacion, KeyTextsAndShortcuts) {
    EXPECT_EQ(Tecla_Texto(116, 0), QStringLiteral("0F5"));
    EXPECT_EQ(Tecla_Texto(116, 1), QStringLiteral("1F5"));
    EXPECT_EQ(Tecla_Texto('5', 0), QStringLiteral("05")); // the digit no longer collides with F5
    EXPECT_EQ(Tecla_Texto('A', 2), QStringLiteral("2A"));
    EXPECT_EQ(Tecla_Texto(121, 0), QStringLiteral("0F10"));
    EXPECT_TRUE(Tecla_Texto(16, 1).isEmpty());
    const QStringList teclas = {"0F10", "2A"}, codigos = {"1821", "1701"};
    EXPECT_EQ(Atajo_Busca(Tecla_Texto(121, 0), teclas, codigos), QStringLiteral("1821"));
    EXPECT_EQ(Atajo_Busca(Tecla_Texto('A', 2), teclas, codigos), QStringLiteral("1701"));
    EXPECT_TRUE(Atajo_Busca(Tecla_Texto('A', 0), teclas, codigos).isEmpty());
}

TEST(Navegacion, SpaceAndExaggeration) {
    EXPECT_EQ(Espacio_Texto(QString()), QStringLiteral("@"));
    EXPECT_EQ(Espacio_Texto(QStringLiteral(" @ ")), QString());
    EXPECT_EQ(Espacio_Texto(QStringLiteral(" 12,5 ")), QStringLiteral("12,5"));
    EXPECT_EQ(EV_De_Texto(QStringLiteral("EV: x10")), 10);
    EXPECT_EQ(EV_De_Texto(QStringLiteral("EV: x5")), 5);
    EXPECT_EQ(EV_Lista().size(), 9);
}

TEST(MenuFichero, ReadsMenusCommandsAndShortcuts) {
    QStringList avisos;
    const Menu_Definicion m = Menu_Texto_Lee(QStringLiteral("# comentario\n"
                                                            "MENU|Archivo\n"
                                                            "ORDEN|1701|Salir|2Q|Cierra\n"
                                                            "SEPARADOR\n"
                                                            "ORDEN|1800|Ver\n"
                                                            "SUB|1821|Panel|0F12\n"
                                                            "SUB|1874|Barra\n"
                                                            "RARO|x\n"
                                                            "MENU|Ñandú\n"),
                                             &avisos);
    ASSERT_EQ(m.Menus.size(), 2u);
    EXPECT_EQ(m.Menus[1].Titulo, QStringLiteral("Ñandú"));
    ASSERT_EQ(m.Menus[0].Opciones.size(), 3u);
    EXPECT_EQ(m.Menus[0].Opciones[0].Codigo, QStringLiteral("1701"));
    EXPECT_EQ(m.Menus[0].Opciones[0].Ayuda, QStringLiteral("Cierra"));
    EXPECT_EQ(m.Menus[0].Opciones[1].Tipo, Menu_Tipo_Sin_Entrada);
    EXPECT_EQ(m.Menus[0].Opciones[2].Tipo, Menu_Tipo_Submenu);
    EXPECT_EQ(m.Menus[0].Opciones[2].Subopciones.size(), 2u);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("línea 8")));
    QStringList teclas, codigos;
    Atajos_Construye(m, teclas, codigos);
    EXPECT_EQ(teclas, QStringList({"2Q", "0F12"}));
    EXPECT_EQ(codigos, QStringList({"1701", "1821"}));
}

TEST(MenuFichero, TheShippedFileReadsCleanly) {
    Menu_Definicion m;
    QStringList avisos;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m, &avisos));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    EXPECT_FALSE(m.Menus.empty());
    // Every item the user can press reaches a row of the dispatcher.
    for (const auto& menu : m.Menus)
        for (const auto& o : menu.Opciones)
            if (!o.Codigo.isEmpty())
                EXPECT_NE(qlm::Filas_Ordenes().Busca(o.Codigo), nullptr) << o.Codigo.toStdString();
}
