// What a new user meets in the first hour, driven through the real window: the file commands
// under their captions, the examples, the bars, the keys, the toolkit's dialogs, the layout.
#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "commands/info_rapida.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "core/fichero_top.h"
#include "work/autoguardado.h"
#include "work/nuevo_trabajo.h"
#include "model/arbol_navega.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "work/autoguardado_reloj.h"
#include "shell/ayuda.h"
#include "shell/disposicion.h"
#include "shell/f_qlm.h"
#include "shell/idioma_qt.h"
#include "shell/boton_menu.h"
#include "shell/icono_boton.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_fichero.h"
#include "shell/menu_principal.h"
#include "model/shell_estado.h"
#include "view/transformaciones.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <utility>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QToolButton>

using namespace qlm;

namespace {

const QString Ejemplo = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top");

Menu_Datos menu_instalado() {
    Menu_Datos m;
    EXPECT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m));
    return m;
}

// The code of the command a menu shows under a caption (empty when none does).
QString codigo_de(const QString& titulo) {
    for (const Menu_Titulo& p : menu_instalado().Menu)
        for (const Menu_Opcion& o : p.Opcion)
            if (o.Texto == titulo) return o.Codigo;
    return QString();
}

// A key pressed and released on a control that has the focus.
void tecla(QWidget* w, int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    w->setFocus();
    QKeyEvent baja(QEvent::KeyPress, k, m), sube(QEvent::KeyRelease, k, m);
    QApplication::sendEvent(w, &baja);
    QApplication::sendEvent(w, &sube);
}

// A click of the left button at a world point, as the drawing area hands it on.
void clic(F_qlm& f, double x, double y, int boton = 1) {
    const double px = Pantalla_X(x), py = Pantalla_Y(y);
    f.draw->Al_Mover(0, 0, px, py);
    f.draw->Al_Bajar(boton, 0, px, py);
    f.draw->Al_Subir(boton, 0, px, py);
}

int32_t puntos_guardados_en(const QString& ruta) {
    const Top_Lectura l = Top_Fichero_Lee(ruta);
    return l.ok ? l.documento.Dibujos[1].Puntos.NPuntos : -1;
}

class PrimeraHora : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.resize(1280, 800);
        f.show();
        QCoreApplication::processEvents();
    }
    F_qlm f;
};

} // namespace

// "Guardar" writes the work to its own file; "Guardar como" always asks for a name.
TEST_F(PrimeraHora, SaveCaptionsDoWhatTheySay) {
    QTemporaryDir dir;
    const QString obra = dir.filePath(QStringLiteral("obra.top"));
    ASSERT_TRUE(QFile::copy(Ejemplo, obra));
    QFile::setPermissions(obra, QFile::ReadOwner | QFile::WriteOwner);
    auto& g = prueba::Guion();
    g.ficheros.push_back(obra);
    Ejecuta_Orden(QStringLiteral("1201"));
    ASSERT_EQ(W.NPuntos, 54);

    Punto_crea(QStringLiteral("55"), W.PtoX[1] + 5, W.PtoY[1] + 5, 0, QString(), 1);
    size_t preguntas = g.peticiones_fichero.size();
    Ejecuta_Orden(codigo_de(QStringLiteral("Guardar")));
    EXPECT_EQ(g.peticiones_fichero.size(), preguntas);
    EXPECT_EQ(puntos_guardados_en(obra), 55);

    const QString otra = dir.filePath(QStringLiteral("otra.Top"));
    g.ficheros.push_back(otra);
    preguntas = g.peticiones_fichero.size();
    Ejecuta_Orden(codigo_de(QStringLiteral("Guardar como")));
    EXPECT_EQ(g.peticiones_fichero.size(), preguntas + 1);
    EXPECT_EQ(puntos_guardados_en(otra), 55);
    EXPECT_EQ(Fichero_Estado.Ruta, otra);
}

// An example opens as an untitled work: the installed file is never written, the recent files
// do not list it, and the menu item works whatever the command line named.
TEST_F(PrimeraHora, ExampleOpensAsANewWork) {
    QTemporaryDir dir;
    const QString instalado = dir.filePath(QStringLiteral("Levantamiento.top"));
    ASSERT_TRUE(QFile::copy(Ejemplo, instalado));
    const QByteArray antes = [&] {
        QFile fi(instalado);
        return fi.open(QIODevice::ReadOnly) ? fi.readAll() : QByteArray();
    }();
    Ajuste_Guarda("Quiloma", "Fichero", "seguridad 1", "/home/u/mia.top");
    Shell.Linea_Ordenes = QStringLiteral("/home/u/mia.top");
    auto& g = prueba::Guion();
    g.obras.push_back(instalado);
    Ejecuta_Orden(codigo_de(QStringLiteral("Ejemplos")));
    ASSERT_EQ(W.NPuntos, 54);
    EXPECT_TRUE(Es_Trabajo_Nuevo(Fichero_Estado.Ruta)) << Fichero_Estado.Ruta.toStdString();
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Fichero", "seguridad 1", ""), QStringLiteral("/home/u/mia.top"));

    // The quick save asks where; cancelling writes nothing.
    Punto_crea(QStringLiteral("55"), W.PtoX[1] + 5, W.PtoY[1] + 5, 0, QString(), 1);
    const size_t preguntas = g.peticiones_fichero.size();
    Ejecuta_Orden(codigo_de(QStringLiteral("Guardar")));
    EXPECT_EQ(g.peticiones_fichero.size(), preguntas + 1);
    QFile fi(instalado);
    ASSERT_TRUE(fi.open(QIODevice::ReadOnly));
    EXPECT_EQ(fi.readAll(), antes);
}

// With the horizontal bar hidden the menu stays, each tab drops its commands, and the bar comes
// back from the view menu; a start with the bar stored hidden still has the menu.
TEST_F(PrimeraHora, HiddenBarsLeaveAWayBack) {
    Ejecuta_Orden(codigo_de(QStringLiteral("Barra horizontal")));
    EXPECT_FALSE(f.CooBarH1->isVisible());
    EXPECT_TRUE(f.Menu011->isVisible());
    Ejecuta_Orden(codigo_de(QStringLiteral("Barra vertical")));
    Ejecuta_Orden(codigo_de(QStringLiteral("Panel lateral")));

    int ver = 0;
    for (int i = 1; i <= Menus.Menu_Datos.NMenu(); ++i)
        if (Menu_De(i)->Texto == u"Ver") ver = i;
    ASSERT_GE(ver, 1);
    f.Menus_V->Menu011_Clic(ver, f.Menu011->Pestana_X(ver));
    ASSERT_TRUE(f.Menus_V->fr_menu->isVisible());
    int barra = 0;
    for (int i = 1; i <= 28; ++i)
        if (f.Menus_V->IcoM[size_t(i)]->isVisibleTo(f.Menus_V->fr_menu) &&
            f.Menus_V->IcoM[size_t(i)]->Texto() == u"Barra horizontal")
            barra = i;
    ASSERT_GE(barra, 1);
    f.Menus_V->IcoM_Tocado(barra, f.Menus_V->IcoM[size_t(barra)]->Infomacion);
    EXPECT_FALSE(f.Menus_V->fr_menu->isVisible());
    EXPECT_TRUE(f.CooBarH1->isVisible());

    // Stored hidden: the next start shows the menu, the bar hidden, and one toggle brings it.
    Ejecuta_Orden(codigo_de(QStringLiteral("Barra horizontal")));
    f.close();
    QCoreApplication::processEvents();
    F_qlm g;
    ASSERT_TRUE(g.Form_Load());
    g.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(g.Menu011->isVisible());
    EXPECT_FALSE(g.CooBarH1->isVisible());
    Ejecuta_Orden(codigo_de(QStringLiteral("Barra horizontal")));
    EXPECT_TRUE(g.CooBarH1->isVisible());
}

// Shortcuts reach their commands from whatever control has the focus; typing in a text box
// stays typing; F1 opens the help document.
TEST_F(PrimeraHora, KeysReachTheirCommands) {
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 10, 0, QString(), 1);
    Ejecuta_Orden(QStringLiteral("1001")); // a snapshot with the point
    Punto_crea(QStringLiteral("2"), 20, 20, 0, QString(), 1);
    Ejecuta_Orden(QStringLiteral("1001"));
    ASSERT_EQ(W.NPuntos, 2);
    QApplication::setActiveWindow(&f);
    tecla(f.TreeView1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(W.NPuntos, 1);
    tecla(f.draw, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(W.NPuntos, 2);

    auto& g = prueba::Guion();
    tecla(f.draw, Qt::Key_F1);
    ASSERT_EQ(g.urls.size(), 1);
    EXPECT_TRUE(g.urls[0].endsWith(QStringLiteral("Ayuda/Quiloma.html")));
    EXPECT_TRUE(QFile::exists(Ayuda_Fichero()));

    QTemporaryDir dir;
    g.ficheros.push_back(dir.filePath(QStringLiteral("k")));
    tecla(f.draw, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("k.Top"))));

    // A letter typed into a text box of the window is text, not a command.
    f.txtHuso1->setEditable(true);
    const size_t abiertos = g.peticiones_fichero.size();
    tecla(f.txtHuso1->lineEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(g.peticiones_fichero.size(), abiertos);
}

// The toolkit's message boxes and choosers speak Spanish.
TEST(IdiomaQt, StandardButtonsInSpanish) {
    if (!Qt_Idioma_Pon(QStringLiteral("ES"))) GTEST_SKIP() << "the toolkit's translations are not installed";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("No"));
    EXPECT_FALSE(Qt_Idioma_Pon(QStringLiteral("XX")));
    QMessageBox box2;
    box2.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(box2.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
    Qt_Idioma_Pon(QStringLiteral("ES"));
}

// At 1280 pixels the command bar of every tab fits (its captions shortened as needed), no two
// icons overlap, and the lists at the top right are not cut.
TEST_F(PrimeraHora, EveryCaptionReadableAt1280) {
    f.resize(1280, 800);
    QCoreApplication::processEvents();
    const int tabs = Menus.Menu_Datos.NMenu();
    for (int t = 1; t <= tabs; ++t) {
        f.Menus_V->Menu_iconos(t, 0);
        QCoreApplication::processEvents();
        const auto botones = f.CooBarH1->findChildren<IcoN*>();
        ASSERT_FALSE(botones.isEmpty());
        std::vector<QRect> vistos;
        for (IcoN* b : botones) {
            if (!b->isVisible() || !b->objectName().startsWith(QStringLiteral("Orden_"))) continue;
            const QRect r = b->geometry();
            const std::string t = b->Leyenda().toStdString();
            EXPECT_GE(r.width(), b->sizeHint().width()) << t;
            EXPECT_TRUE(f.CooBarH1->rect().contains(r)) << t;
            // Nor under the side panel's switch at the bar's right end.
            if (IcoN* lat = f.Ico2.count(70) ? f.Ico2.at(70) : nullptr; lat && lat->isVisible())
                EXPECT_FALSE(lat->geometry().intersects(r)) << t;
            for (const QRect& v : vistos) EXPECT_FALSE(v.intersects(r)) << t;
            vistos.push_back(r);
        }
    }
    for (QComboBox* c : f.FraBot->findChildren<QComboBox*>()) {
        EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
        EXPECT_LE(c->mapTo(&f, QPoint(c->width(), 0)).x(), f.width());
    }
}

// On a 1600-pixel window the fullest tabs of plan work still name their own commands on the
// strip: the commands of their groups go as icons under the group's caption, which leaves room
// for the captions of the rest.
TEST_F(PrimeraHora, FullTabsNameTheirCommandsAt1600) {
    f.resize(1600, 900);
    QCoreApplication::processEvents();
    auto pestana = [](const QString& titulo) {
        for (int t = 1; t <= Menus.Menu_Datos.NMenu(); ++t)
            if (Menus.Menu_Datos.Menu[size_t(t - 1)].Texto == titulo) return t;
        return 0;
    };
    struct Caso {
        const char* pestana;
        const char* codigo;
        const char* leyenda;
    } const casos[] = {{"Polilíneas", "2211", "Polilínea"},       {"Polilíneas", "2241", "Modificar polilínea"},
                       {"Polilíneas", "3021", "Paralela"},        {"MDT", "2611", "Calcular MDT"},
                       {"MDT", "2711", "Calcular curvado"},       {"MDT", "2752", "Etiquetar curvas"},
                       {"Perfiles", "4202", "Perfil rápido"},     {"Perfiles", "4203", "Perfil de polilínea"},
                       {"Perfiles", "4208", "Transversal por PK"},
                       {"Ver", "1814", "Ver todo"},               {"Ver", "1813", "Ventana de zoom"}};
    for (const Caso& c : casos) {
        const int tab = pestana(QString::fromUtf8(c.pestana));
        ASSERT_GT(tab, 0) << c.pestana;
        f.Menus_V->Menu_iconos(tab, 0);
        QCoreApplication::processEvents();
        const IcoN* b = f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_") + QLatin1String(c.codigo));
        ASSERT_NE(b, nullptr) << c.codigo;
        EXPECT_TRUE(b->isVisible()) << c.codigo;
        EXPECT_EQ(b->Leyenda().simplified(), QString::fromUtf8(c.leyenda)) << c.codigo;
    }
}

// At 1280 pixels the room that the groups leave goes to the tab's own commands: the polyline tab,
// whose groups show pictures only, still names its commands.
TEST_F(PrimeraHora, PolylineTabNamesItsCommandsAt1280) {
    f.resize(1280, 800);
    QCoreApplication::processEvents();
    int tab = 0;
    for (int t = 1; t <= Menus.Menu_Datos.NMenu(); ++t)
        if (Menus.Menu_Datos.Menu[size_t(t - 1)].Texto == QStringLiteral("Polilíneas")) tab = t;
    ASSERT_GT(tab, 0);
    f.Menus_V->Menu_iconos(tab, 0);
    QCoreApplication::processEvents();
    for (const auto& [codigo, leyenda] : {std::pair{"2211", "Polilínea"}, std::pair{"2271", "Autocroquis"},
                                          std::pair{"2315", "Línea 2P"}}) {
        const IcoN* b = f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_") + QLatin1String(codigo));
        ASSERT_NE(b, nullptr) << codigo;
        EXPECT_TRUE(b->isVisible()) << codigo;
        EXPECT_EQ(b->Leyenda().simplified(), QString::fromUtf8(leyenda)) << codigo;
    }
}

// At 1280, 1440 and 1600 pixels every tab's name shows whole and every command of every tab
// tells itself apart on the strip: its caption is whole or read by no other command of the tab,
// every command shows a picture and no two commands the same one, and no group's caption runs
// into the next one's. With room to spare the road design groups name their commands.
TEST_F(PrimeraHora, EveryCommandOfEveryTabToldApart) {
    for (int ancho : {1280, 1440, 1600}) {
        f.resize(ancho, 800);
        QCoreApplication::processEvents();
        for (int t = 1; t <= Menus.Menu_Datos.NMenu(); ++t) {
            // The tab's name clear of the lists at the top right.
            EXPECT_LE(f.Menu011->x() + f.Menu011->Pestana_Rect(t).right(), f.FraBot->x())
                << ancho << " " << f.Menu011->Titulo(t).toStdString();
            f.Menus_V->Menu_iconos(t, 0);
            QCoreApplication::processEvents();
            const Menu_Titulo& m = Menus.Menu_Datos.Menu[size_t(t - 1)];
            const std::string donde = std::to_string(ancho) + " " + m.Texto.toStdString();
            std::vector<IcoN*> ordenes, grupos;
            for (IcoN* b : f.CooBarH1->findChildren<IcoN*>()) {
                if (!b->isVisible()) continue;
                if (b->objectName().startsWith(QStringLiteral("Orden_"))) ordenes.push_back(b);
                else if (b->Tipo == 8) grupos.push_back(b);
            }
            ASSERT_FALSE(ordenes.empty()) << donde;
            QMap<QString, int> leyendas;
            for (IcoN* b : ordenes) ++leyendas[b->Leyenda().simplified()];
            for (size_t i = 0; i < ordenes.size(); ++i) {
                IcoN* b = ordenes[i];
                const int item = b->NumeroI.mid(2, 2).trimmed().toInt(), sub = b->NumeroI.mid(4, 2).trimmed().toInt();
                const Menu_Opcion& o = m.Opcion.at(size_t(item - 1));
                const QString entero = (sub > 0 ? o.Sub.at(size_t(sub - 1)).Texto : o.Texto).simplified();
                const QString leyenda = b->Leyenda().simplified();
                const std::string quien = donde + " " + entero.toStdString() + " [" + leyenda.toStdString() + "]";
                if (!leyenda.isEmpty()) EXPECT_TRUE(leyenda == entero || leyendas[leyenda] == 1) << quien;
                EXPECT_FALSE(b->Imagen().isNull()) << quien;
                for (size_t k = i + 1; k < ordenes.size(); ++k)
                    EXPECT_FALSE(b->Imagen() == ordenes[k]->Imagen()) << quien << " / " << ordenes[k]->Leyenda().toStdString();
                if (ancho == 1600 && (o.Texto == QStringLiteral("Eje en planta") || o.Texto == QStringLiteral("Obra lineal")) &&
                    sub > 0 && sub <= 10)
                    EXPECT_FALSE(leyenda.isEmpty()) << quien;
            }
            for (size_t i = 0; i < grupos.size(); ++i)
                for (size_t k = i + 1; k < grupos.size(); ++k)
                    EXPECT_FALSE(grupos[i]->geometry().intersects(grupos[k]->geometry()))
                        << donde << " " << grupos[i]->Infomacion.toStdString() << " / " << grupos[k]->Infomacion.toStdString();
        }
    }
}

// Icons of the top-right frame that come and go (the terrain switches follow the drawing) take
// room from the lists only until the frame has grown: the lists beside them are never cut.
TEST_F(PrimeraHora, TopRightListsKeepTheirWidthWhenIconsAppear) {
    ASSERT_NE(f.Frame2_1, nullptr);
    std::vector<QWidget*> ocultos;
    for (QWidget* w : f.Frame2_1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) {
            w->hide();
            ocultos.push_back(w);
        }
    ASSERT_FALSE(ocultos.empty());
    QCoreApplication::processEvents();
    f.resize(1281, 800); // laid out while the icons are away
    QCoreApplication::processEvents();
    for (QWidget* w : ocultos) w->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    for (QComboBox* c : f.FraBot->findChildren<QComboBox*>()) {
        EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
        EXPECT_LE(c->mapTo(&f, QPoint(c->width(), 0)).x(), f.width()) << c->objectName().toStdString();
    }
}

// The hover card describes an entity of the drawing under the pointer: stepping to another
// drawing from the side panel takes it away instead of leaving it over the new drawing.
TEST_F(PrimeraHora, HoverCardGoesWithTheDrawingLeft) {
    M_inicia_fichero();
    Punto_crea(QStringLiteral("1"), 10, 10, 0, QString(), 1);
    Ejecuta_Orden(QStringLiteral("1511")); // a second plan, made active
    ASSERT_EQ(Doc.NDibujos, 2);
    Info.Visible = true;
    M_Dibujo(QStringLiteral("-"), 0);
    EXPECT_FALSE(Info.Visible);
}

// The first start takes most of the screen, centred; a placement saved before is kept.
TEST(VentanaPrimera, MostOfTheScreenCentred) {
    const QRect r = Ventana_Primera(QRect(0, 0, 1920, 1080), QSize(333, 200));
    EXPECT_EQ(r.center(), QRect(0, 0, 1920, 1080).center());
    EXPECT_GE(r.width(), 1700);
    EXPECT_GE(r.height(), 960);
    EXPECT_EQ(Ventana_Primera(QRect(0, 0, 300, 200), QSize(333, 200)).size(), QSize(333, 200));
}

// A point typed and a polyline clicked, then nothing more: the minute tick writes the copy,
// with or without a cancelled period dialog before, and the next start gets both back.
TEST_F(PrimeraHora, AutosaveCatchesEditsWithoutAFurtherCommand) {
    QFile::remove(Fichero_Bak());
    auto& g = prueba::Guion();
    g.propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("1204")); // the period dialog, cancelled
    ASSERT_EQ(Autoguardado_Estado.Intervalo, 1);

    g.entradas.push_back(QStringLiteral("5 5 100"));
    Ejecuta_Orden(QStringLiteral("2115")); // a point by its coordinates
    ASSERT_EQ(W.NPuntos, 1);
    auto& v = W.Vista_Estado;
    v.Escala = 0.1, v.X0 = 0, v.Y0 = 0, v.K = 1;
    Ejecuta_Orden(QStringLiteral("2211"));
    clic(f, 10, 10);
    clic(f, 30, 10);
    clic(f, 30, 30);
    ASSERT_EQ(W.NPol, 1);
    const int32_t puntos = W.NPuntos;

    QMetaObject::invokeMethod(f.timerAutoG, "timeout"); // the minute tick
    Autoguardado_Espera();                                 // the copy is written on a worker thread
    ASSERT_TRUE(QFile::exists(Fichero_Bak()));

    // As after kill -9: a new run offers the copy back.
    Estado_Reiniciar();
    M_inicia_fichero();
    g.respuestas.push_back(msg::RespSi);
    Leer_Bak();
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(W.NPuntos, puntos);
    QFile::remove(Fichero_Bak());
}
