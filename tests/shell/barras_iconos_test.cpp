// The user icon bars in the real window: loaded at start-up, customised tick by tick, pinned,
// edited from the icon menu, saved and loaded as bar files, and back after a restart.
#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "view/sel_estado.h"
#include "commands/tarjeta.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "shell/barras_estado.h"
#include "shell/barras_iconos.h"
#include "shell/boton_menu.h"
#include "shell/icono_boton.h"
#include "shell/iconos_ficheros.h"
#include "shell/iconos_marcas.h"
#include "shell/menu_control.h"
#include "shell/idioma.h"
#include "shell/menu_estado.h"
#include "shell/menu_principal.h"
#include "shell/personaliza_iconos.h"
#include "ventana_abierta.h"
#include "work/en3d_estado.h"

#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

QString ruta_barra(const char* nombre) { return Iconos_Ruta_Escritura(QString::fromLatin1(nombre)); }

QByteArray lee_barra(const QString& r) {
    QByteArray b;
    Iconos_Fichero_Lee(r, b);
    return b;
}

void borra_barras() {
    for (const char* n : {"IconosV3.txt", "IconosH2.txt", "IconosV_3D.txt", "Iconos 2019.txt", "IconosV.txt", "IconosH.txt"})
        QFile::remove(ruta_barra(n));
}

// Bars start as the program ships them, every test.
class BarrasIconos : public Ventana_Abierta {
protected:
    void SetUp() override {
        borra_barras();
        Ventana_Abierta::SetUp();
    }
    void TearDown() override { borra_barras(); }
    Barras_Iconos& b() { return *f.Iconos; }
    Personaliza_Iconos& p() { return *f.Iconos->Personaliza(); }
    void marca(const QString& clave, bool si) {
        QTreeWidgetItem* n = p().Nodo(clave);
        ASSERT_TRUE(n) << clave.toStdString();
        n->setCheckState(0, si ? Qt::Checked : Qt::Unchecked);
    }
    const std::vector<Dialogos_Guion::Mostrado>& mostrados() { return prueba::Guion().mostrados; }
    static int pestana(QStringView titulo) {
        for (int i = 1; i <= Menus.Menu_Datos.NMenu(); ++i)
            if (Menu_De(i)->Texto == titulo) return i;
        return 0;
    }
    // The icon of a command on the strip of the tab "Ver", laid out anew.
    IcoN* en_ver(const char* codigo) {
        const int ver = pestana(u"Ver");
        EXPECT_GE(ver, 1);
        f.Menus_V->Menu_iconos(ver, 0);
        return f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_") + QLatin1String(codigo));
    }
    bool mostrado(const QString& texto) {
        for (const auto& m : mostrados())
            if (m.texto.contains(texto)) return true;
        return false;
    }
};

} // namespace

// The customiser rebuilds and stores the bar at every tick, and the bar comes back at the next start.
TEST_F(BarrasIconos, CustomisedBarsComeBackAfterARestart) {
    // The shipped vertical bar: its icons, its separators, and the marks in the command table.
    const QStringList enviada = b().Claves(b().IcoV);
    ASSERT_GE(enviada.size(), 10);
    EXPECT_EQ(enviada.front(), QStringLiteral("1101"));
    EXPECT_EQ(Comando_Busca(1101)->En_Barra_V, -1);

    Ejecuta_Orden(QStringLiteral("1872"));
    ASSERT_TRUE(p().Abierto());
    // Hiding the horizontal bar lays the window out again: nothing of it comes over the list.
    const QWidget* marco = p().fra_Ico;
    const auto& hermanos = marco->parentWidget()->children();
    for (qsizetype i = hermanos.indexOf(marco) + 1; i < hermanos.size(); ++i)
        if (const auto* w = qobject_cast<const QWidget*>(hermanos[i]); w && !w->isHidden())
            EXPECT_FALSE(w->geometry().intersects(marco->geometry())) << w->objectName().toStdString();
    EXPECT_FALSE(f.Menu011->Habilitada());
    EXPECT_EQ(p().TreeView2->topLevelItem(0)->text(0), Menu_De(1)->Texto.toUpper());
    EXPECT_EQ(p().Nodo(QStringLiteral("S1101"))->checkState(0), Qt::Checked);
    EXPECT_EQ(p().Nodo(QStringLiteral("S1399"))->checkState(0), Qt::Unchecked);
    // The vertical customiser ticks no menu node but opens those holding commands of the bar.
    EXPECT_EQ(p().Nodo(QStringLiteral("A1000"))->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(p().Nodo(QStringLiteral("A1000"))->isExpanded());

    marca(QStringLiteral("S1101"), false);
    marca(QStringLiteral("S1399"), true);
    const QStringList ahora = b().Claves(b().IcoV);
    EXPECT_FALSE(ahora.contains(QStringLiteral("1101")));
    EXPECT_TRUE(ahora.contains(QStringLiteral("1399")));
    EXPECT_EQ(Iconos_V_Lee(lee_barra(ruta_barra("IconosV3.txt"))).codigos, p().Marcados());
    EXPECT_EQ(Comando_Busca(1101)->En_Barra_V, 0);
    EXPECT_TRUE(p().TreeView2->isEnabled());

    p().cmdCerrar->click();
    EXPECT_FALSE(p().Abierto());
    EXPECT_TRUE(f.Menu011->Habilitada());

    // The horizontal bar: customised, then pinned in place of the tab's commands.
    Ejecuta_Orden(QStringLiteral("1871"));
    ASSERT_TRUE(p().Abierto());
    EXPECT_EQ(p().Nodo(QStringLiteral("S2211"))->checkState(0), Qt::Checked);
    marca(QStringLiteral("S1399"), true);
    p().cmdCerrar->click();
    Ejecuta_Orden(QStringLiteral("1873"));
    EXPECT_EQ(Menus.Barra_H1_Fija, 1);
    EXPECT_TRUE(b().Marco_H()->isVisible());
    EXPECT_TRUE(b().Claves(b().IcoH).contains(QStringLiteral("1399")));
    EXPECT_EQ(f.Menu011->Marcada(), 0);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Iconos"), QStringLiteral("Fija H1"), 9), QStringLiteral("1"));

    const QStringList v = b().Claves(b().IcoV), h = b().Claves(b().IcoH);
    f.close();
    QCoreApplication::processEvents();
    F_qlm g;
    ASSERT_TRUE(g.Form_Load());
    g.resize(1000, 800);
    g.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.Iconos->Claves(g.Iconos->IcoV), v);
    EXPECT_EQ(g.Iconos->Claves(g.Iconos->IcoH), h);
    EXPECT_EQ(Menus.Barra_H1_Fija, 1);
    EXPECT_TRUE(g.Iconos->Marco_H()->isVisible());
    EXPECT_FALSE(g.Menus_V->fr_menu->isVisible());

    // Unpinned, the tab's commands come back.
    Ejecuta_Orden(QStringLiteral("1873"));
    EXPECT_EQ(Menus.Barra_H1_Fija, 0);
    EXPECT_FALSE(g.Iconos->Marco_H()->isVisible());
    EXPECT_EQ(g.Menu011->Marcada(), Menus.Menu_Fijo);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Iconos"), QStringLiteral("Fija H1"), 9), QStringLiteral("0"));
}

TEST_F(BarrasIconos, PinningIsRefusedInThe3DView) {
    En3D_Estado.Activa = -1;
    b().Menu_Bloqueo_3D();
    EXPECT_EQ(Menus.Barra_H1_Fija, 0);
    EXPECT_TRUE(mostrado(QStringLiteral("Menú bloqueado con la Visión 3D")));
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, QStringLiteral("Iconos"), QStringLiteral("Fija H1"), 9), QStringLiteral("0"));
    En3D_Estado.Activa = 0;
}

// The 3D view has a vertical bar of its own; without that file the ordinary one stays.
TEST_F(BarrasIconos, VerticalBarOfThe3DView) {
    En3D_Estado.Activa = -1;
    b().Carga_IcoV(-1);
    EXPECT_EQ(b().Claves(b().IcoV), (QStringList{"1811", "1812", "1813", "1814", "1815"}));
    En3D_Estado.Activa = 0;
    b().Carga_IcoV(-1);
    EXPECT_EQ(b().Claves(b().IcoV).front(), QStringLiteral("1101"));
}

// Adding from the icon menu keeps menu order and refuses a second copy and a 301st icon;
// removing the last icon is refused.
TEST_F(BarrasIconos, IconMenuAddsAndRemoves) {
    ASSERT_TRUE(Iconos_Fichero_Escribe(ruta_barra("IconosH2.txt"), "2211\r\n2611\r\n"));
    b().IcoH_TocadoB2(0, QStringLiteral("2315"));
    EXPECT_TRUE(b().Ico_anadir_H->isVisible());
    EXPECT_FALSE(b().Ico_eliminar->isVisible());
    b().Ico_anadir_H->trigger();
    b().Ico_ver->hide();
    EXPECT_EQ(lee_barra(ruta_barra("IconosH2.txt")), QByteArray("2211\r\n2315\r\n2611\r\n"));
    EXPECT_TRUE(mostrado(QStringLiteral("Icono añadido en Barra Horizontal de Usuario ")));
    b().Iconos_Pon_H(QStringLiteral("2315"));
    EXPECT_TRUE(mostrado(QStringLiteral("Este icono ya existe en la Barra Horizontal de Usuario")));
    b().Iconos_Pon_H(QStringLiteral("1101"));
    EXPECT_TRUE(lee_barra(ruta_barra("IconosH2.txt")).startsWith("1101\r\n2211"));

    QByteArray lleno;
    for (int i = 0; i < Iconos_Maximo; ++i) lleno += QByteArray::number(3001 + i) + "\r\n";
    ASSERT_TRUE(Iconos_Fichero_Escribe(ruta_barra("IconosH2.txt"), lleno));
    b().Iconos_Pon_H(QStringLiteral("1101"));
    EXPECT_EQ(lee_barra(ruta_barra("IconosH2.txt")), lleno);
    EXPECT_TRUE(mostrado(QStringLiteral("No puedes añadir mas de 300 iconos")));

    // On the pinned bar the menu removes; the last icon stays.
    ASSERT_TRUE(Iconos_Fichero_Escribe(ruta_barra("IconosH2.txt"), "2211\r\n2315\r\n2211\r\n"));
    Ejecuta_Orden(QStringLiteral("1873"));
    ASSERT_EQ(b().Claves(b().IcoH), (QStringList{"2211", "2315", "2211"}));
    b().IcoH_TocadoB2(1, QStringLiteral("2211"));
    EXPECT_FALSE(b().Ico_Tipo0->isVisible());
    EXPECT_TRUE(b().Ico_eliminar->isVisible());
    b().Ico_eliminar->trigger();
    b().Ico_ver->hide();
    EXPECT_EQ(b().Claves(b().IcoH), QStringList{"2315"});
    b().IcoH_TocadoB2(1, QStringLiteral("2315"));
    b().Ico_eliminar->trigger();
    b().Ico_ver->hide();
    EXPECT_TRUE(mostrado(QStringLiteral("Debe haber al menos un icono")));
    EXPECT_EQ(lee_barra(ruta_barra("IconosH2.txt")), QByteArray("2315\r\n"));
}

// A saved bar is the user's bar without its empty lines; loading one that holds no code keeps
// the user's bar as it was.
TEST_F(BarrasIconos, SavedBarFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(Iconos_Fichero_Escribe(ruta_barra("IconosH2.txt"), "2211\r\n\r\n2315\r\n"));
    auto& g = prueba::Guion();
    g.ficheros.push_back(dir.filePath(QStringLiteral("mia")));
    Ejecuta_Orden(QStringLiteral("1893"));
    EXPECT_EQ(lee_barra(dir.filePath(QStringLiteral("mia.BAR"))), QByteArray("2211\r\n2315\r\n"));

    const QString rota = dir.filePath(QStringLiteral("rota.bar"));
    ASSERT_TRUE(Iconos_Fichero_Escribe(rota, "abc\r\n123456\r\n"));
    g.ficheros.push_back(rota);
    Ejecuta_Orden(QStringLiteral("1894"));
    EXPECT_EQ(lee_barra(ruta_barra("IconosH2.txt")), QByteArray("2211\r\n\r\n2315\r\n"));
    EXPECT_TRUE(mostrado(QStringLiteral("la Barra Horizontal de Usuario no cambia")));
    g.ficheros.push_back(dir.filePath(QStringLiteral("no_existe.bar")));
    Ejecuta_Orden(QStringLiteral("1894"));
    EXPECT_EQ(lee_barra(ruta_barra("IconosH2.txt")), QByteArray("2211\r\n\r\n2315\r\n"));

    const QString buena = dir.filePath(QStringLiteral("buena.BAR"));
    ASSERT_TRUE(Iconos_Fichero_Escribe(buena, "1101\r\n1000\r\n2611\r\n"));
    g.ficheros.push_back(buena);
    Ejecuta_Orden(QStringLiteral("1894"));
    EXPECT_EQ(lee_barra(ruta_barra("IconosH2.txt")), QByteArray("1101\r\n1000\r\n2611\r\n"));
    EXPECT_EQ(b().Claves(b().IcoH), (QStringList{"1101", "S", "2611"}));
}

// A damaged bar file is read as far as it goes, reported once, and not rewritten.
TEST_F(BarrasIconos, DamagedBarFileIsReportedOnce) {
    const QByteArray rota("1101\r\nxx\r\n\x81\xff\r\n1202\r\n");
    ASSERT_TRUE(Iconos_Fichero_Escribe(ruta_barra("IconosV3.txt"), rota));
    const size_t antes = mostrados().size();
    b().Carga_IcoV(-1);
    EXPECT_EQ(b().Claves(b().IcoV), (QStringList{"1101", "1202"}));
    EXPECT_EQ(mostrados().size(), antes + 1);
    EXPECT_EQ(lee_barra(ruta_barra("IconosV3.txt")), rota);
}

// Asked again while open, the customiser closes and gives the window back; a tick beyond the
// limit of a bar is refused.
TEST_F(BarrasIconos, CustomiserClosesCleanlyAndKeepsTheLimit) {
    Ejecuta_Orden(QStringLiteral("1871"));
    ASSERT_TRUE(p().Abierto());
    Ejecuta_Orden(QStringLiteral("1871"));
    EXPECT_FALSE(p().Abierto());
    EXPECT_TRUE(f.Menu011->Habilitada());
    EXPECT_TRUE(f.CooBarH1->isEnabled());

    Ejecuta_Orden(QStringLiteral("1871"));
    QStringList claves;
    QTreeWidgetItemIterator it(p().TreeView2);
    for (; *it; ++it) claves << (*it)->data(0, Qt::UserRole).toString();
    ASSERT_GT(claves.size(), Iconos_Maximo);
    {
        const QSignalBlocker bl(p().TreeView2);
        for (int i = 0; i < Iconos_Maximo; ++i) p().Nodo(claves[i])->setCheckState(0, Qt::Checked);
    }
    const QByteArray guardada = lee_barra(Iconos_Ruta_Lectura(QStringLiteral("IconosH2.txt")));
    marca(claves[Iconos_Maximo], true);
    EXPECT_EQ(p().Nodo(claves[Iconos_Maximo])->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(mostrado(QStringLiteral("No puedes añadir mas de 300 iconos")));
    EXPECT_EQ(lee_barra(Iconos_Ruta_Lectura(QStringLiteral("IconosH2.txt"))), guardada);
    EXPECT_TRUE(p().TreeView2->isEnabled());
}

// The display type chosen from the icon menu is stored by command in "Iconos 2019.txt".
TEST_F(BarrasIconos, DisplayTypeIsStored) {
    b().IcoH_TocadoB2(0, QStringLiteral("2315"));
    b().Ico_Tipo2->trigger();
    b().Ico_ver->hide();
    EXPECT_EQ(Ico_Tipo(QStringLiteral("2315")), 1);
    const QByteArray t = lee_barra(ruta_barra("Iconos 2019.txt"));
    EXPECT_EQ(t.count("\r\n"), 701);
    EXPECT_TRUE(t.contains("\n2315 1\r\n") || t.startsWith("2315 1\r\n"));
    Menus.Icono_Usuario.assign(702, {});
    Barras_Iconos::Iconos_Lee();
    EXPECT_EQ(Ico_Tipo(QStringLiteral("2315")), 1);
}

// The icon button: events with its key, none from separators, the hatch gone with the state.
TEST_F(BarrasIconos, IconButtonEventsAndStates) {
    IcoN i(3);
    i.Prop(0, QStringLiteral("2315"), QStringLiteral("Línea 2P"), true);
    EXPECT_FALSE(i.Imagen().isNull());
    std::vector<std::pair<int, QString>> tocado;
    int b2 = 0;
    QObject::connect(&i, &IcoN::Tocado, [&](int k, const QString& c) { tocado.emplace_back(k, c); });
    QObject::connect(&i, &IcoN::TocadoB2, [&](int, const QString&) { ++b2; });
    auto pulsa = [&](Qt::MouseButton boton) {
        QMouseEvent baja(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), boton, boton, Qt::NoModifier);
        QMouseEvent sube(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), boton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&i, &baja);
        QCoreApplication::sendEvent(&i, &sube);
    };
    pulsa(Qt::LeftButton);
    pulsa(Qt::RightButton);
    ASSERT_EQ(tocado.size(), 1);
    EXPECT_EQ(tocado[0].first, 3);
    EXPECT_EQ(tocado[0].second, QStringLiteral("2315"));
    EXPECT_EQ(b2, 1);
    i.Prop(5, QStringLiteral("S"), QString(), true);
    pulsa(Qt::LeftButton);
    EXPECT_EQ(tocado.size(), 1);

    i.Fija(10);
    EXPECT_TRUE(i.Sombreado());
    i.Fija(0);
    EXPECT_FALSE(i.Sombreado());

    // Pictures: the command's own drawing, the stand-in for an unknown key, none for a menu code.
    EXPECT_FALSE(Icono_Imagen(QStringLiteral("9998"), false).isNull());
    EXPECT_TRUE(Icono_Imagen(QStringLiteral("2000"), false).isNull());
    EXPECT_NE(Icono_Imagen(QStringLiteral("2315"), true), Icono_Imagen(QStringLiteral("2211"), true));
}

// A colour stored as something else than a number keeps its own default, not black.
TEST_F(BarrasIconos, ColourSchemeDefaultsPerKey) {
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Colores"), QStringLiteral("Texto"), QStringLiteral("azul"));
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Colores"), QStringLiteral("Fondo"), 255);
    const Iconos_Colores c = Iconos_Colores_Lee();
    EXPECT_EQ(c.Texto, 0x800000u);
    EXPECT_EQ(c.Fondo, 255u);
    EXPECT_EQ(c.Bordes, 0xFF0000u);
    EXPECT_EQ(Color_BGR(0x4080FF), QColor(0xFF, 0x80, 0x40));
}

// Resting on an icon of a user bar arms its tip, shown a second later beside the bar; entering
// the same icon again arms nothing, leaving hides it, and the tip goes after ten seconds.
TEST_F(BarrasIconos, TipsOfTheUserBars) {
    ASSERT_GE(b().IcoV.size(), 2u);
    IcoN* v = b().IcoV[1];
    b().IcoV_Dentro(1);
    EXPECT_TRUE(b().Timer2->isActive());
    EXPECT_FALSE(Tarjeta.Visible);
    b().Timer2_Timer();
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_EQ(Tarjeta.Numero, v->Infomacion);
    EXPECT_EQ(Tarjeta.Titulo, Comando_Busca(v->Infomacion.toInt())->Grupo);
    EXPECT_EQ(Tarjeta.Left, (f.CooBarV1->x() + f.CooBarV1->width()) * 15 + 10);
    EXPECT_TRUE(b().Timer4->isActive());
    b().IcoV_Fuera(1);
    EXPECT_FALSE(Tarjeta.Visible);
    b().IcoV_Dentro(1);
    EXPECT_FALSE(b().Timer2->isActive());

    Ejecuta_Orden(QStringLiteral("1873"));
    ASSERT_GE(b().IcoH.size(), 2u);
    b().IcoH_Dentro(1);
    b().Timer2_Timer();
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_EQ(Tarjeta.Top, (f.CooBarH1->y() + f.CooBarH1->height()) * 15 + 100);
    b().Timer4_Timer();
    EXPECT_FALSE(Tarjeta.Visible);
    // A separator's key is no command: its tip never shows.
    b().Ayuda_Clave = QStringLiteral("S");
    b().Timer2_Timer();
    EXPECT_FALSE(Tarjeta.Visible);
}

// The pin beside the tool lists pins and unpins the bar, marked while pinned, and shows its card.
TEST_F(BarrasIconos, PinIcon) {
    IcoN* pin = b().Ico2_63;
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->Infomacion, QStringLiteral("1873"));
    EXPECT_EQ(pin->Fijado(), 0);
    emit pin->Tocado(63, pin->Infomacion);
    EXPECT_EQ(Menus.Barra_H1_Fija, 1);
    EXPECT_EQ(pin->Fijado(), 1);
    b().Ico2_63_Dentro();
    b().Timer2_Timer();
    EXPECT_TRUE(Tarjeta.Visible);
    EXPECT_EQ(Tarjeta.Numero, QStringLiteral("1873"));
    // In the 3D view the pin still unpins.
    En3D_Estado.Activa = -1;
    emit pin->Tocado(63, pin->Infomacion);
    EXPECT_EQ(Menus.Barra_H1_Fija, 0);
    EXPECT_EQ(pin->Fijado(), 0);
    emit pin->Tocado(63, pin->Infomacion);
    EXPECT_EQ(Menus.Barra_H1_Fija, 0);
    EXPECT_TRUE(mostrado(QStringLiteral("Menú bloqueado con la Visión 3D")));
    En3D_Estado.Activa = 0;
}

// The tab's icons: the second button offers the display types and the user's bar; a type chosen
// lays the tab out again with it.
TEST_F(BarrasIconos, TabIconsTakeTheirDisplayType) {
    IcoN* i = en_ver("1814");
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Tipo, 16);
    EXPECT_EQ(i->NumeroI.left(2).trimmed().toInt(), pestana(u"Ver"));
    emit i->TocadoB2(i->Indice(), i->Infomacion);
    EXPECT_TRUE(b().Ico_Tipo2->isVisible());
    EXPECT_FALSE(b().Ico_eliminar->isVisible());
    b().Ico_Tipo2->trigger();
    b().Ico_ver->hide();
    i = f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_1814"));
    ASSERT_TRUE(i);
    EXPECT_EQ(i->Tipo, 15);
    EXPECT_EQ(Ico_Tipo(QStringLiteral("1814")), 1);
}

// The switches of the tab's strip show their state, after the layout and after their command.
TEST_F(BarrasIconos, SwitchesShowTheirState) {
    ASSERT_TRUE(en_ver("1874"));
    auto icono = [&](const char* c) { return f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_") + QLatin1String(c)); };
    ASSERT_TRUE(icono("1821") && icono("1814"));
    EXPECT_EQ(icono("1874")->Fijado(), 1);
    EXPECT_EQ(icono("1814")->Fijado(), 0);
    const int16_t lateral = icono("1821")->Fijado();
    emit icono("1821")->Tocado(icono("1821")->Indice(), QStringLiteral("1821"));
    EXPECT_NE(icono("1821")->Fijado(), lateral);
    emit icono("1821")->Tocado(icono("1821")->Indice(), QStringLiteral("1821"));
    EXPECT_EQ(icono("1821")->Fijado(), lateral);
    EXPECT_EQ(Marca_De(QStringLiteral("1873"), true, true), std::optional<int16_t>(1));
    En3D_Estado.Activa = -1;
    EXPECT_FALSE(Marca_De(QStringLiteral("1873"), true, true).has_value());
    En3D_Estado.Activa = 0;
}

// The point options are live only while points are shown; label options follow their switch.
TEST_F(BarrasIconos, PointOptionsGoInactive) {
    auto& e = W.Ver_Flags.Entidades;
    e[0] = 1;
    e[1] = 2;
    W.NPuntos = 0;
    EXPECT_EQ(Marca_De(QStringLiteral("9112"), true, true), std::optional<int16_t>(11));
    EXPECT_EQ(Marca_De(QStringLiteral("9111"), true, true), std::optional<int16_t>(10));
    EXPECT_EQ(Marca_De(QStringLiteral("9101"), true, true), std::optional<int16_t>(1));
    W.NPuntos = 5;
    EXPECT_EQ(Marca_De(QStringLiteral("9112"), true, true), std::optional<int16_t>(1));
    e[13] = 0;
    e[5] = 1;
    EXPECT_EQ(Marca_De(QStringLiteral("9131"), true, true), std::optional<int16_t>(0));
    EXPECT_EQ(Marca_De(QStringLiteral("9141"), true, true), std::optional<int16_t>(11));
    e[13] = 1;
    EXPECT_EQ(Marca_De(QStringLiteral("9141"), true, true), std::optional<int16_t>(1));
    // Terrain options only over a shown terrain model.
    W.Ver_Flags.Terreno.MDT_Ver = 0;
    EXPECT_FALSE(Marca_De(QStringLiteral("9301"), true, true).has_value());
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    EXPECT_EQ(Marca_De(QStringLiteral("9301"), true, true), std::optional<int16_t>(1));
}

// The CAD application chosen and the 3D view's exaggeration press exactly their icons.
TEST_F(BarrasIconos, ChoicesPressTheirIcon) {
    EXPECT_EQ(Marca_De(QStringLiteral("7131"), true, true, QStringLiteral("AutoCad 2018(x64)v2")), std::optional<int16_t>(1));
    EXPECT_EQ(Marca_De(QStringLiteral("7126"), true, true, QStringLiteral("AutoCad 2018(x64)v2")), std::optional<int16_t>(0));
    EXPECT_EQ(Marca_De(QStringLiteral("7131"), true, true, QStringLiteral("autocad 2018(x64)v2")), std::optional<int16_t>(0));
    struct Caso {
        double exageracion;
        const char* pulsado;
    } const casos[] = {{0, "8851"}, {1, "8851"}, {2, "8852"}, {30, "8859"}, {7, ""}};
    for (const Caso& c : casos) {
        En3D_Estado.Exageracion = c.exageracion;
        for (const char* k : {"8851", "8852", "8853", "8859"})
            EXPECT_EQ(Marca_De(QLatin1String(k), true, true), std::optional<int16_t>(qstrcmp(k, c.pulsado) == 0 ? 1 : 0))
                << c.exageracion << " " << k;
    }
}

// Every refresh of the side panel brings the bar's marks along.
TEST_F(BarrasIconos, MarksFollowTheSidePanelRefresh) {
    IcoN* orto = en_ver("1863");
    ASSERT_TRUE(orto);
    Captura.Panel_Orto = !Captura.Panel_Orto;
    f.Lateral_Actualiza(QString());
    EXPECT_EQ(orto->Fijado(), Captura.Panel_Orto ? 1 : 0);
    Captura.Panel_Orto = !Captura.Panel_Orto;
    f.Lateral_Actualiza(QString());
    EXPECT_EQ(orto->Fijado(), Captura.Panel_Orto ? 1 : 0);
}

// The tab codes lay their tab's commands on the horizontal bar; the two tabs without a code keep
// what the bar shows.
TEST_F(BarrasIconos, TabCodesLayTheirTabOnTheBar) {
    const std::pair<const char*, int> casos[] = {{"1876", 1}, {"1881", 7}, {"1886", 12}, {"1877", 3}};
    for (auto [codigo, pestana] : casos) {
        Ejecuta_Orden(QString::fromLatin1(codigo));
        EXPECT_EQ(Menus.Menu_Cargado, pestana) << codigo;
    }
    Ejecuta_Orden(QStringLiteral("1880"));
    Ejecuta_Orden(QStringLiteral("1884"));
    EXPECT_EQ(Menus.Menu_Cargado, 3);
}

// A sub-bar button arms its tip beside the bar once; entering it again arms nothing, and the
// code of the item that opened the bar is kept.
TEST_F(BarrasIconos, SubBarButtonsArmTheirTipOnce) {
    Menu_Ventana& m = *f.Menus_V;
    Menus.Clave_Senalada = QStringLiteral("1850");
    m.Sub_menu(1850, 3000, 600);
    ASSERT_TRUE(m.fr_Sub->isVisible());
    ASSERT_TRUE(m.IcoB[2]->isVisible());
    m.IcoB_Dentro(2);
    EXPECT_TRUE(m.Timer2->isActive());
    EXPECT_DOUBLE_EQ(Tarjeta.Top, (m.Lugar(m.fr_Sub).y() + m.IcoB[2]->y()) * 15.0);
    EXPECT_EQ(Menus.Clave_Senalada, QStringLiteral("1850"));
    m.Timer2->stop();
    m.IcoB_Dentro(2);
    EXPECT_FALSE(m.Timer2->isActive());
    m.IcoB_Dentro(3);
    EXPECT_TRUE(m.Timer2->isActive());
    m.QuitaMenu();
}
