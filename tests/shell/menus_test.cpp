// The main menu: the menu file, the tabs and their drop-down, the recent files, the sub-item bars
// and the shortcut keys.
#include "ajustes_limpios.h"
#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/ordenes_estado.h"
#include "commands/tarjeta.h"
#include "core/codigos_orden.h"
#include "work/ejemplos.h"
#include "work/constructores.h"
#include "work/fichero_estado.h"
#include "work/ficheros_recientes.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "shell/area_dibujo.h"
#include "shell/boton_menu.h"
#include "shell/disposicion.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_fichero.h"
#include "shell/menu_principal.h"
#include "model/shell_estado.h"
#include "shell/tarjeta_vista.h"
#include "ventana_abierta.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "view/desplazamiento.h"

using namespace qlm;

TEST(MenuFichero, ReadsMenusItemsAndTheirPlaces) {
    QStringList avisos;
    const Menu_Datos m = Menu_Texto_Lee(QStringLiteral("# comentario\n"
                                                       "MENU|Archivo\n"
                                                       "ORDEN|1701|Salir|Ctrl+Q|Cierra\n"
                                                       "SEPARADOR\n"
                                                       "ORDEN|1800|Ver\n"
                                                       "SUB|1821|Panel|F12\n"
                                                       "SUB|1874|Barra\n"
                                                       "RARO|x\n"
                                                       "MENU|Ñandú|3000|3300|-1\n"),
                                        &avisos);
    ASSERT_EQ(m.NMenu(), 2);
    const Menu_Titulo& a = m.Menu[0];
    EXPECT_EQ(m.Menu[1].Texto, QStringLiteral("Ñandú"));
    ASSERT_EQ(a.NOpcion(), 3);
    EXPECT_EQ(a.Opcion[0].Codigo, QStringLiteral("1701"));
    EXPECT_EQ(a.Opcion[0].Tecla, QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(a.Opcion[0].Ayuda, QStringLiteral("Cierra"));
    EXPECT_EQ(a.Opcion[0].Tipo, Menu_Tipo_Orden);
    EXPECT_EQ(a.Opcion[1].Tipo, Menu_Tipo_Sin_Entrada);
    EXPECT_EQ(a.Opcion[2].Tipo, Menu_Tipo_Submenu);
    EXPECT_EQ(a.Opcion[2].NSub(), 2);
    EXPECT_EQ(a.Opcion[2].Sub[0].Tecla, QStringLiteral("F12"));
    // Items stack from the top; the sizes left out come from them.
    EXPECT_EQ(a.Opcion[0].Arriba, Menu_Arriba_Inicial);
    EXPECT_EQ(a.Opcion[1].Arriba, Menu_Arriba_Inicial + Alto_Orden);
    EXPECT_EQ(a.Opcion[2].Arriba, Menu_Arriba_Inicial + Alto_Orden + Alto_Separador);
    EXPECT_EQ(a.Ancho_Opcion, Ancho_Opcion_Defecto);
    EXPECT_GT(a.Alto_Menu, a.Opcion[2].Arriba + Alto_Orden);
    EXPECT_EQ(m.Menu[1].Ancho_Opcion, 3000);
    EXPECT_EQ(m.Menu[1].Alto_Menu, -1);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("línea 8")));
}

// Every item the user can press reaches a row of the dispatcher, and every menu fits the
// drop-down (28 items) and every item's sub-items the sub-item bar (26).
TEST(MenuFichero, TheShippedFileReadsCleanlyAndFits) {
    Menu_Datos m;
    QStringList avisos;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m, &avisos));
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
    ASSERT_GT(m.NMenu(), 5);
    // A command whose code is a tab's number times 1000 would take that tab's translation.
    QStringList pestanas, vistos;
    for (int i = 1; i <= m.NMenu(); ++i) pestanas << QString::number(i * 1000);
    // Each code once: the language files give every code one caption.
    auto unico = [&](const QString& c) {
        EXPECT_FALSE(vistos.contains(c)) << c.toStdString();
        vistos << c;
    };
    for (const auto& t : m.Menu) {
        EXPECT_LE(t.NOpcion(), 28) << t.Texto.toStdString();
        for (const auto& o : t.Opcion) {
            EXPECT_LE(o.NSub(), 26) << o.Codigo.toStdString();
            if (o.Tipo == Menu_Tipo_Orden)
                EXPECT_NE(Filas_Ordenes().Busca(o.Codigo), nullptr) << o.Codigo.toStdString();
            EXPECT_FALSE(pestanas.contains(o.Codigo)) << o.Codigo.toStdString();
            if (o.Tipo != Menu_Tipo_Sin_Entrada) unico(o.Codigo);
            for (const auto& s : o.Sub) unico(s.Codigo);
            for (const auto& s : o.Sub) EXPECT_NE(Filas_Ordenes().Busca(s.Codigo), nullptr) << s.Codigo.toStdString();
        }
    }
}

TEST(MenuFichero, RecentFilesShortened) {
    EXPECT_EQ(Reciente_Corto(QStringLiteral("C:\\Obras\\calle.top")), QStringLiteral("C:\\...\\calle.top"));
    EXPECT_EQ(Reciente_Corto(QStringLiteral("/home/ana/obras/calle.top")), QStringLiteral("/ho.../calle.top"));
    EXPECT_TRUE(Reciente_Corto(QString()).startsWith(QStringLiteral("...")));
}

// The key names of the command table: the exact character alone, or a name with at most one of
// Shift, Ctrl and Alt; letter case does not count in the names.
TEST(Teclas, NamesAndCharacters) {
    auto menu = [](std::initializer_list<std::pair<const char*, const char*>> teclas) {
        Menu_Datos m;
        Menu_Titulo t;
        t.Texto = QStringLiteral("M");
        for (const auto& [codigo, tecla] : teclas) {
            Menu_Opcion o;
            o.Codigo = QString::fromLatin1(codigo);
            o.Texto = o.Codigo;
            o.Tecla = QString::fromUtf8(tecla);
            t.Opcion.push_back(o);
        }
        m.Menu.push_back(t);
        return m;
    };
    Menu_Etiquetas(menu({{"1201", "CTRL+a"}, {"1202", "Ctrl+A"}, {"1203", "Mayus+F5"}, {"1204", "Mayús+F6"},
                         {"1205", "A"}, {"1206", "F8"}, {"1207", ""}, {"1208", "Alt+3"}}));
    struct Caso {
        int tecla, mascara;
        const char* codigo;
    };
    for (const Caso& c : {Caso{65, 2, "1201"}, Caso{116, 1, "1203"}, Caso{117, 1, "0"}, Caso{97, 0, "1205"},
                          Caso{119, 0, "1206"}, Caso{51, 4, "1208"}, Caso{65, 3, "0"}, Caso{65, 6, "0"},
                          Caso{103, 0, "0"}, Caso{124, 0, "0"}, Caso{200, 2, "0"}, Caso{17, 2, "0"}})
        EXPECT_EQ(Teclas_Nombres(c.tecla, c.mascara), QString::fromLatin1(c.codigo)) << c.tecla << "/" << c.mascara;
    // The plain character: keypad 1 (97) is a small a, which no shortcut holds; the capital A
    // runs its command; an empty shortcut is never found.
    int k = 97;
    Teclas_rapidas(k);
    EXPECT_EQ(k, 97);
    k = 65;
    Teclas_rapidas(k);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(Ordenes.Orden_Ultima, QStringLiteral("1205"));
    Menu_Etiquetas(Menu_Datos{});
    k = 65;
    Teclas_rapidas(k);
    EXPECT_EQ(k, 65);
    EXPECT_EQ(Teclas_Nombres(65, 2), QStringLiteral("0"));
}

namespace {

class MenuVentana : public Ventana_Abierta {
protected:
    Menu_Ventana& mv() { return *f.Menus_V; }
    int pestana(const char* titulo) {
        for (int i = 1; i <= Menus.Menu_Datos.NMenu(); ++i)
            if (Menu_De(i)->Texto == QString::fromUtf8(titulo)) return i;
        return 0;
    }
    // The drop-down item showing a caption (0 none).
    int boton(const QString& texto) {
        for (int i = 1; i <= 28; ++i)
            if (mv().IcoM[size_t(i)]->isVisibleTo(mv().fr_menu) && mv().IcoM[size_t(i)]->Texto() == texto) return i;
        return 0;
    }
};

} // namespace

// The wheel turned with the pointer over the menu chooses the next or the previous tab, as a click
// on it does, wrapping past the last.
TEST_F(MenuVentana, TheWheelOverTheMenuTurnsTheTabs) {
    const int ver = pestana("Ver");
    ASSERT_GE(ver, 2);
    mv().Menu011_Clic(ver, f.Menu011->Pestana_X(ver));
    ASSERT_EQ(Menus.Menu_Cargado, ver);
    auto& p = Puntero;
    p.Raton_Fuera = -1;
    p.Menu_Pestana = int16_t(ver);
    p.VScroll1_Previo = 5000;
    VScroll1_Change(5001);
    EXPECT_EQ(Menus.Menu_Cargado, ver + 1);
    EXPECT_FALSE(mv().fr_menu->isVisible());
    VScroll1_Change(4999);
    EXPECT_EQ(Menus.Menu_Cargado, ver);
}

// The first click on a tab selects it (its commands fill the strip); the next click on it drops
// its menu; while a menu is down a click on any tab drops that one; a press elsewhere closes it.
TEST_F(MenuVentana, ClicksSelectThenDrop) {
    const int ver = pestana("Ver"), capas = pestana("Capas");
    ASSERT_GE(ver, 1);
    ASSERT_GE(capas, 1);
    mv().Menu011_Clic(ver, f.Menu011->Pestana_X(ver));
    EXPECT_FALSE(mv().fr_menu->isVisible());
    EXPECT_EQ(Menus.Menu_Cargado, ver);
    EXPECT_EQ(f.Menu011->Marcada(), ver);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Fija iconos", 0), QString::number(ver));
    EXPECT_TRUE(f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_1814")));

    mv().Menu011_Clic(ver, f.Menu011->Pestana_X(ver));
    ASSERT_TRUE(mv().fr_menu->isVisible());
    EXPECT_EQ(Menus.Menu_Abierto, QString::number(ver));
    EXPECT_EQ(Menus.Menu_Desplegado, -1);
    EXPECT_GE(boton(QStringLiteral("Ver todo")), 1);
    EXPECT_EQ(mv().Lugar(mv().fr_menu).x(), f.Menu011->Pestana_Rect(ver).left() + f.Menu011->x() - 1);

    mv().Menu011_Clic(capas, f.Menu011->Pestana_X(capas));
    EXPECT_TRUE(mv().fr_menu->isVisible());
    EXPECT_EQ(Menus.Menu_Abierto, QString::number(capas));
    EXPECT_EQ(Menus.Menu_Cargado, ver); // the strip keeps the selected tab

    QMouseEvent baja(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(f.draw, &baja);
    EXPECT_FALSE(mv().fr_menu->isVisible());
    EXPECT_EQ(Menus.Menu_Abierto, QStringLiteral("0"));
    EXPECT_EQ(Menus.Menu_Cerrado, -1);
}

// The drop-down and the sub-item bar are windows of their own, so the tool windows the main
// window owns (the typed polyline, the quick profile) cannot cover them: the drop-down stands
// under its tab on the screen, and the main window moving closes it.
TEST_F(MenuVentana, DropDownsAreWindowsAboveTheToolWindows) {
    const int herramientas = pestana("Herramientas");
    ASSERT_GE(herramientas, 1);
    mv().Menu011_Clic(herramientas, f.Menu011->Pestana_X(herramientas));
    mv().Menu011_Clic(herramientas, f.Menu011->Pestana_X(herramientas));
    ASSERT_TRUE(mv().fr_menu->isVisible());
    EXPECT_TRUE(mv().fr_menu->isWindow());
    const QPoint tab = f.Menu011->mapToGlobal(f.Menu011->Pestana_Rect(herramientas).topLeft());
    EXPECT_EQ(mv().fr_menu->x(), tab.x() - 1);
    EXPECT_GT(mv().fr_menu->y(), tab.y());
    mv().IcoM_Tocado(boton(QStringLiteral("Idioma")), QStringLiteral("1850"));
    ASSERT_TRUE(mv().fr_Sub->isVisible());
    EXPECT_TRUE(mv().fr_Sub->isWindow());

    f.move(f.pos() + QPoint(40, 30));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mv().fr_menu->isVisible());
    EXPECT_FALSE(mv().fr_Sub->isVisible());
}

// A pressed command item closes the drop-down and runs; an item with sub-items opens their bar
// and runs nothing; a sub-item runs its command.
TEST_F(MenuVentana, ItemsRunAndSubItemsOpen) {
    const int herramientas = pestana("Herramientas");
    ASSERT_GE(herramientas, 1);
    mv().Menu011_DbClic(herramientas, f.Menu011->Pestana_X(herramientas));
    const int idioma = boton(QStringLiteral("Idioma"));
    ASSERT_GE(idioma, 1);
    const QString antes = Ordenes.Orden_Ultima;
    mv().IcoM_Tocado(idioma, QStringLiteral("1850"));
    EXPECT_EQ(Ordenes.Orden_Ultima, antes);
    EXPECT_TRUE(mv().fr_menu->isVisible());
    ASSERT_TRUE(mv().fr_Sub->isVisible());
    EXPECT_EQ(mv().IcoB[1]->Infomacion, QStringLiteral("1851"));
    EXPECT_EQ(mv().IcoB[4]->Texto(), QStringLiteral("English"));
    EXPECT_FALSE(mv().IcoB[7]->isVisibleTo(mv().fr_Sub));
    mv().IcoB_Tocado(1, QStringLiteral("1851"));
    EXPECT_FALSE(mv().fr_menu->isVisible());
    EXPECT_FALSE(mv().fr_Sub->isVisible());
    EXPECT_EQ(Ordenes.Orden_Ultima, QStringLiteral("1851"));

    const int ayuda = pestana("Ayuda");
    mv().Menu011_DbClic(ayuda, f.Menu011->Pestana_X(ayuda));
    const int b = boton(QStringLiteral("Ayuda"));
    ASSERT_GE(b, 1);
    mv().IcoM_Tocado(b, mv().IcoM[size_t(b)]->Infomacion);
    EXPECT_FALSE(mv().fr_menu->isVisible());
    EXPECT_EQ(Ordenes.Orden_Ultima, QStringLiteral("8016"));
}

// The first menu shows the recent files by their short names and leaves out a slot that holds
// none (empty, or "0" as older settings keep it), the items under it moving up; the language
// button opens the languages' bar beside it.
TEST_F(MenuVentana, RecentFilesAndTheLanguageBar) {
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 1", "C:\\Obras\\calle.top");
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 2", "");
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 3", "0");
    mv().Menu011_DbClic(1, 0);
    const int calle = boton(QStringLiteral("C:\\...\\calle.top")), salir = boton(QStringLiteral("Salir"));
    ASSERT_GE(calle, 1);
    ASSERT_GE(salir, 1);
    for (int i = 1; i <= 28; ++i) {
        const Boton_Menu* b = mv().IcoM[size_t(i)];
        if (b->isVisibleTo(mv().fr_menu) && b->Tipo == Menu_Tipo_Orden)
            EXPECT_FALSE(b->Texto().isEmpty() || b->Texto().startsWith(u"...")) << i;
    }
    // "Salir" right under the separator that follows the one recent work.
    EXPECT_EQ(mv().IcoM[size_t(salir)]->y() - mv().IcoM[size_t(calle)]->y(), Twips_Px(Alto_Orden + Alto_Separador));
    EXPECT_LE(mv().fr_menu->height() - mv().IcoM[size_t(salir)]->geometry().bottom(), Twips_Px(2 * Menu_Arriba_Inicial));
    mv().QuitaMenu();

    // With no recent work, one separator between "Impresora" and "Salir", not the two around the
    // empty slots.
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 1", "");
    mv().Menu011_DbClic(1, 0);
    const int impresora = boton(QStringLiteral("Impresora")), salir_solo = boton(QStringLiteral("Salir"));
    ASSERT_GE(impresora, 1);
    ASSERT_GE(salir_solo, 1);
    EXPECT_EQ(mv().IcoM[size_t(salir_solo)]->y() - mv().IcoM[size_t(impresora)]->y(), Twips_Px(Alto_Orden + Alto_Separador));
    EXPECT_LE(mv().fr_menu->height() - mv().IcoM[size_t(salir_solo)]->geometry().bottom(), Twips_Px(2 * Menu_Arriba_Inicial));
    mv().QuitaMenu();

    Ejecuta_Orden(QStringLiteral("1850"));
    ASSERT_TRUE(mv().fr_Sub->isVisible());
    EXPECT_EQ(mv().IcoB[2]->Infomacion, QStringLiteral("1852"));
    EXPECT_FALSE(mv().fr_menu->isVisible());
    mv().QuitaMenu();
    EXPECT_FALSE(mv().fr_Sub->isVisible());
}

// Saving under a new name puts that name on the most recent file's item at once, in the menu
// and on the strip while the strip shows the first menu.
TEST_F(MenuVentana, RecentFileCaptionFollowsANewSave) {
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 1", "/home/ana/obras/vieja.top");
    // Wide enough for the whole first menu on the strip (a narrower window lists its last
    // commands under "Más órdenes").
    f.resize(1280, 800);
    QCoreApplication::processEvents();
    mv().Menu_iconos(1, 0);
    auto leyenda = [&] {
        const IcoN* i = f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_1702"));
        return i && i->isVisibleTo(f.CooBarH1) ? i->Leyenda() : QStringLiteral("(sin icono)");
    };
    // The strip may cut a caption short; it begins as the name does.
    const QString previo = leyenda();
    EXPECT_TRUE(!previo.isEmpty() && Reciente_Corto(QStringLiteral("/home/ana/obras/vieja.top")).startsWith(previo))
        << previo.toStdString();
    Ficheros_Registra(QStringLiteral("/home/ana/obras/nueva.top"));
    const QString corto = Reciente_Corto(QStringLiteral("/home/ana/obras/nueva.top"));
    EXPECT_TRUE(leyenda() != previo && corto.startsWith(leyenda())) << leyenda().toStdString();
    QString texto;
    for (const Menu_Opcion& o : Menu_De(1)->Opcion)
        if (o.Codigo == u"1702") texto = o.Texto;
    EXPECT_EQ(texto, corto);

    // An example opened keeps the list as it was, and so does what the menu shows.
    ASSERT_EQ(Ejemplo_Abre(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top")), -1);
    EXPECT_TRUE(leyenda() != previo && corto.startsWith(leyenda())) << leyenda().toStdString();
}

// Choosing a recent work whose file is gone (moved since, or the new work's name that was never
// saved) says so, before asking to save anything, and takes it off the list; the work open, its
// title and the other entries stay as they were.
TEST_F(MenuVentana, ARecentWorkThatIsGoneIsSaidAndTakenOff) {
    QTemporaryDir dir;
    const QString movida = dir.filePath(QStringLiteral("movida.top")), guardada = dir.filePath(QStringLiteral("guardada.top"));
    {
        QFile fi(guardada);
        ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
    }
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 1", movida);
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 2", Ruta_Trabajo_Nuevo());
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 3", guardada);
    Punto_crea(QStringLiteral("1"), 10, 20, 30, QString(), 1);
    const QString titulo = Fichero_Estado.Titulo;
    auto& g = prueba::Guion();
    g.mostrados.clear();
    Ejecuta_Orden(QStringLiteral("1702"));
    ASSERT_EQ(g.Textos().size(), 1) << g.Textos().join(u'|').toStdString();
    EXPECT_EQ(g.Textos().back().toStdString(), ("No se encuentra el fichero " + QDir::toNativeSeparators(movida) +
                                                ": se ha movido o borrado. Se quita de la lista de trabajos recientes.")
                                                   .toStdString());
    EXPECT_EQ(Fichero_Reciente(1).toStdString(), Ruta_Trabajo_Nuevo().toStdString());
    EXPECT_EQ(Fichero_Reciente(2).toStdString(), guardada.toStdString());
    EXPECT_TRUE(Fichero_Reciente(3).isEmpty());
    g.mostrados.clear();
    Ejecuta_Orden(QStringLiteral("1702"));
    ASSERT_EQ(g.Textos().size(), 1) << g.Textos().join(u'|').toStdString();
    EXPECT_EQ(g.Textos().back().toStdString(),
              "El trabajo Dibujo_1 no se ha guardado nunca en un fichero: se quita de la lista de trabajos recientes.");
    EXPECT_EQ(Fichero_Reciente(1).toStdString(), guardada.toStdString());
    EXPECT_TRUE(Fichero_Reciente(2).isEmpty());
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_EQ(Fichero_Estado.Titulo.toStdString(), titulo.toStdString());
    // The drop-down shows what is left.
    mv().Menu011_DbClic(1, 0);
    EXPECT_GE(boton(Reciente_Corto(guardada)), 1);
    EXPECT_EQ(boton(Reciente_Corto(movida)), 0);
    EXPECT_EQ(boton(Reciente_Corto(Ruta_Trabajo_Nuevo())), 0);
    mv().QuitaMenu();
}

// Resting on an item shows its help card after a moment; leaving it hides the card.
TEST_F(MenuVentana, ItemTipCard) {
    const int ver = pestana("Ver");
    mv().Menu011_DbClic(ver, f.Menu011->Pestana_X(ver));
    const int b = boton(QStringLiteral("Ver todo"));
    ASSERT_GE(b, 1);
    mv().Timer2->setInterval(1);
    mv().IcoM_Dentro(b);
    EXPECT_TRUE(mv().Timer2->isActive());
    QElapsedTimer reloj;
    reloj.start();
    // The card comes on the first pass of the event loop after the timer; the bound only ends the
    // wait on a fault, generous for a machine busy with other work.
    while (!Tarjeta.Visible && reloj.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_EQ(Tarjeta.Numero, QStringLiteral("1814"));
    EXPECT_EQ(Tarjeta.Titulo, QStringLiteral("Ver"));
    EXPECT_TRUE(f.Fratool->isVisible());
    mv().IcoM_Fuera(b);
    EXPECT_FALSE(Tarjeta.Visible);
}

// A menu of more than 28 items shows its first 28; a negative height gives a drop-down 6000
// twips high.
TEST_F(MenuVentana, DropDownLimits) {
    Menu_Titulo t;
    t.Texto = QStringLiteral("Largo");
    t.Ancho_Opcion = 3000;
    t.Ancho_Menu = 3060;
    t.Alto_Menu = -1;
    for (int i = 0; i < 30; ++i) {
        Menu_Opcion o;
        o.Codigo = QString::number(1811 + (i % 4));
        o.Texto = QStringLiteral("Orden %1").arg(i + 1);
        o.Arriba = int16_t(30 + i * 330);
        t.Opcion.push_back(o);
    }
    Menus.Menu_Datos.Menu.push_back(t);
    const int n = Menus.Menu_Datos.NMenu();
    mv().Menu_crea(n);
    EXPECT_TRUE(mv().IcoM[28]->isVisibleTo(mv().fr_menu));
    EXPECT_EQ(mv().IcoM[28]->Texto(), QStringLiteral("Orden 28"));
    EXPECT_EQ(mv().fr_menu->height(), 400);
}

// The CAD group 7110 lays out its menu's first two groups one below the other; any other group
// only its own sub-items, and buttons of a longer bar before are hidden.
TEST_F(MenuVentana, DoubleSubBarOf7110) {
    Menu_Titulo t;
    t.Texto = QStringLiteral("CAD");
    t.Ancho_Opcion = 3000;
    auto grupo = [](const char* codigo, int subs, int primero) {
        Menu_Opcion o;
        o.Codigo = QString::fromLatin1(codigo);
        o.Tipo = Menu_Tipo_Submenu;
        for (int i = 0; i < subs; ++i) {
            Menu_Subopcion s;
            s.Codigo = QString::number(primero + i);
            s.Texto = QStringLiteral("Versión %1").arg(primero + i);
            o.Sub.push_back(s);
        }
        return o;
    };
    t.Opcion = {grupo("7110", 3, 7111), grupo("7150", 2, 7151), grupo("7160", 1, 7145)};
    Menus.Menu_Datos.Menu.push_back(t);
    auto visibles = [&] {
        QStringList c;
        for (int k = 1; k <= 26; ++k)
            if (mv().IcoB[size_t(k)]->isVisibleTo(mv().fr_Sub)) c << mv().IcoB[size_t(k)]->Infomacion;
        return c;
    };
    mv().Menu_Sub_Crea(QStringLiteral("7110"));
    EXPECT_EQ(visibles(), (QStringList{"7111", "7112", "7113", "7151", "7152"}));
    mv().Menu_Sub_Crea(QStringLiteral("7160"));
    EXPECT_EQ(visibles(), QStringList{"7145"});
    mv().QuitaMenu();
}

// A group heading chosen in the command finder ("Formas") runs nothing of its own (it only showed
// "Menú nº= 2310"): its commands are offered under its name, and the one chosen runs; the heading's
// list given up runs nothing.
TEST_F(MenuVentana, FinderHeadingOffersItsCommands) {
    auto& g = Dialogos_Guion_Instala();
    const Menu_Opcion* formas = nullptr;
    for (const Menu_Titulo& t : Menus.Menu_Datos.Menu)
        for (const Menu_Opcion& o : t.Opcion)
            if (o.Codigo == u"2310") formas = &o;
    ASSERT_TRUE(formas && formas->Tipo == Menu_Tipo_Submenu && formas->NSub() > 1);
    const QString primera = formas->Sub[0].Codigo;
    g.ordenes_elegidas = {QStringLiteral("2310"), primera};
    Ejecuta_Orden(QString(Cod::Buscar_ordenes));
    ASSERT_EQ(g.peticiones_ordenes.size(), 2u);
    const Peticion_Ordenes& p = g.peticiones_ordenes[1];
    EXPECT_EQ(p.titulo, formas->Texto.simplified());
    QStringList suyas;
    for (const Menu_Subopcion& s : formas->Sub) suyas << QString::number(Codigo_Numero(s.Codigo));
    EXPECT_EQ(p.ids, suyas);
    EXPECT_EQ(Ordenes.Orden_Ultima, primera);

    g.peticiones_ordenes.clear();
    g.ordenes_elegidas = {QStringLiteral("2310")};
    Ejecuta_Orden(QString(Cod::Buscar_ordenes));
    EXPECT_EQ(g.peticiones_ordenes.size(), 2u);
    EXPECT_EQ(Ordenes.Orden_Ultima, QString(Cod::Buscar_ordenes));
}
