/*
 * Drives the main menu. Signals from the tabs, the strip and the item buttons arrive here and
 * either fill the strip, open a drop-down or run a command through Ejecuta_Orden. The two frames
 * hold fixed sets of buttons that are given new contents at each opening, so nothing is created
 * after construction. The global Menus holds what is open, marked and loaded, and the handlers
 * read it to tell a repeated event from a new one. Three one-second timers hold back the tip card
 * and the sub-item bar and let a new bar settle. While something is open an application-wide event
 * filter watches for what must close it, and QuitaMenu takes that filter off again.
 */
#include "shell/menu_principal.h"

#include "commands/despachador.h"
#include "commands/tarjeta.h"
#include "core/error_vb.h"
#include "work/ficheros_recientes.h"
#include "platform/ajustes.h"
#include "view/ajustes_shell.h"
#include "shell/boton_menu.h"
#include "shell/disposicion.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_fichero.h"
#include "shell/menu_iconos.h"
#include "work/ventana.h"
#include "core/codigos_orden.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

namespace qlm {

namespace {

// Tarjeta takes its place in twips while Qt measures in pixels, so widget positions pass through
// here on their way to the card.
double tw(int pixels) { return pixels * Twips_Por_Pixel; }

// The drop-down and the sub-item bar are small windows of their own, owned by the area: as
// children of the main window they would lie under its tool windows (the quick profile, the
// typed polyline, the photo bar), and a menu must stay above everything it drops over. They take
// no focus and bypass the window manager, as menus do.
QFrame* marco_menu(QWidget* padre, const char* nombre) {
    // The parent owns the frame though it is a window: it is destroyed with the area, not with
    // Menu_Ventana.
    auto* f = new QFrame(padre, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    f->setAttribute(Qt::WA_ShowWithoutActivating);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, QColor(64, 64, 64)); // the edge lines
    f->setPalette(p);
    f->hide();
    return f;
}

// The three recent files as captions of the items 1702 to 1704 of the first menu; a slot that
// holds no work is left out.
void recientes_pon() {
    // Writes into the shared menu definition itself, so it has to run before Menu_crea or the
    // strip reads the items of menu 1.
    Menu_Titulo* t = Menu_De(1);
    if (!t) return;
    const char* codigos[3] = {Cod::Reciente_1, Cod::Reciente_2, Cod::Reciente_3};
    for (int n = 1; n <= 3; ++n) {
        const QString ruta = Fichero_Reciente(n);
        for (Menu_Opcion& o : t->Opcion)
            if (o.Codigo == QLatin1String(codigos[n - 1])) {
                // An empty slot loses its caption and is marked hidden; Menu_crea then skips it
                // and closes the gap.
                o.Texto = ruta.isEmpty() ? QString() : Reciente_Corto(ruta);
                o.Oculta = ruta.isEmpty();
            }
    }
}

// The walk starts at the object itself, so the widget counts as inside itself. fr_Sub is no
// descendant of fr_menu, so callers test each frame apart.
bool dentro_de(QObject* o, const QWidget* w) {
    for (QObject* p = o; p; p = p->parent())
        if (p == w) return true;
    return false;
}

} // namespace

// The start is cut by length, not at a folder: "/home/obra/x.top" gives "/ho.../x.top". A name
// with no separator still gets its first three characters, the dots and the platform's separator
// in front.
QString Reciente_Corto(const QString& ruta) {
    // The later of the two kinds of separator wins, so a path that mixes them still yields the
    // bare file name.
    const qsizetype b = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/'));
    const QChar sep = b >= 0 ? ruta[b] : QDir::separator();
    const QString nombre = b >= 0 ? ruta.mid(b + 1) : ruta;
    return ruta.left(3) + QStringLiteral("...") + sep + nombre;
}

// Builds both button sets once and wires them. The number carried by a button's signal is used as
// the index into IcoM or IcoB, whose element 0 stays null, so numbering starts at 1.
Menu_Ventana::Menu_Ventana(Menu01* control, Tira_Menu* tira, QWidget* area, QObject* padre)
    : QObject(padre), control_(control), tira_(tira), area_(area) {
    fr_menu = marco_menu(area, "fr_menu");
    fr_Sub = marco_menu(area, "fr_Sub");
    for (int i = 1; i <= 28; ++i) {
        auto* b = new Boton_Menu(i, fr_menu);
        b->hide();
        IcoM[size_t(i)] = b;
        connect(b, &Boton_Menu::Dentro, this, [this](int k) { IcoM_Dentro(k); });
        connect(b, &Boton_Menu::Fuera, this, [this](int k) { IcoM_Fuera(k); });
        connect(b, &Boton_Menu::Tocado, this, [this](int k, const QString& c) { IcoM_Tocado(k, c); });
    }
    for (int i = 1; i <= 26; ++i) {
        auto* b = new Boton_Menu(i, fr_Sub);
        b->setObjectName(QStringLiteral("IcoB_%1").arg(i));
        b->hide();
        IcoB[size_t(i)] = b;
        connect(b, &Boton_Menu::Dentro, this, [this](int k) { IcoB_Dentro(k); });
        connect(b, &Boton_Menu::Fuera, this, [this](int k) {
            IcoB[size_t(k)]->senalaNo();
            Timer2->stop();
            Tarjeta.Visible = false;
            Ventana().Interaccion_Refresca();
        });
        connect(b, &Boton_Menu::Tocado, this, [this](int k, const QString& c) { IcoB_Tocado(k, c); });
    }
    // Single-shot timers: calling start() on a running one begins its second again, so moving from
    // item to item keeps putting the tip off.
    auto reloj = [this](const char* nombre, int ms) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(nombre));
        t->setSingleShot(true);
        t->setInterval(ms);
        return t;
    };
    // A second's rest before a tip or a sub-bar shows, and a second's settling after a sub-bar
    // was built.
    Timer2 = reloj("Timer2", 1000);
    Timer3 = reloj("Timer3", 1000);
    // Nothing is connected to this timer's timeout; IcoM_Dentro and IcoM_Fuera only ask whether it
    // is still running.
    Timesub = reloj("Timesub", 1000);
    connect(Timer2, &QTimer::timeout, this, [this] { tip_muestra(); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });

    // A click on the tab whose commands the strip shows leaves them there: that tab's menu drops
    // from its arrow, never over the strip's buttons when the user meant one of them.
    connect(control_, &Menu01::Clic, this, [this](int t, int x) {
        if (t == Menus.Menu_Cargado && Menus.Barra_H1_Fija == 0 && !fr_menu->isVisible() && !tira_->Barra()->isHidden())
            return;
        Menu011_Clic(t, x);
    });
    connect(control_, &Menu01::DbClic, this, [this](int t, int x) { Menu011_DbClic(t, x); });
    connect(control_, &Menu01::MenuP, this, [this](int t, int x) { Menu011_MenuP(t, x); });
    connect(control_, &Menu01::MouseMove, this, [this](int t, int x) { Menu011_MouseMove(t, x); });
    connect(control_, &Menu01::TeclaKey, this, [this](int k, int s) { Menu011_TeclaKey(k, s); });
    // The wheel over the tabs steps through them.
    connect(control_, &Menu01::Rueda, this, [this](int paso) {
        const int n = Menus.Menu_Datos.NMenu();
        // With no menus the wrapping below would give tab 0.
        if (n == 0) return;
        // Wraps at both ends: with 8 menus, a step of 1 from tab 8 gives 9 and so 1, and a step of
        // -1 from tab 1 gives 0 and so 8.
        int t = Menus.Menu_Fijo + paso;
        if (t < 1) t = n;
        if (t > n) t = 1;
        Menu011_Clic(t, 0);
    });
    connect(tira_, &Tira_Menu::Orden, this, [this](const QString& c) {
        // The menu closes first, so the command starts with no drop-down on screen and no event
        // filter installed.
        QuitaMenu();
        Ejecuta_Orden(c);
    });
}

// The frames are top-level windows, so pos() is in screen coordinates. It also holds for a hidden
// frame, which lets Menu_Sub_Crea read a place that was set before the bar is shown.
QPoint Menu_Ventana::Lugar(const QWidget* marco) const { return area_->mapFromGlobal(marco->pos()); }

void Menu_Ventana::Lugar_Pon(QWidget* marco, QPoint lugar) const { marco->move(area_->mapToGlobal(lugar)); }

void Menu_Ventana::Menu_Principal() {
    // Declared outside both lambdas so that the error text can name the tab the loop had reached.
    int i = 0;
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Menu_Principal en %1 - Error nº ").arg(i); }, [&] {
        for (i = 1; i <= Menus.Menu_Datos.NMenu(); ++i) control_->Pon_Titulo(i, Menu_De(i)->Texto);
    });
}

// A click either drops the tab's menu or loads its commands into the strip. With a drop-down
// already open it moves to the clicked tab instead of closing. Only the strip branch changes
// Menu_Fijo, the tab the wheel counts from.
void Menu_Ventana::Menu011_Clic(int pestana, int x) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Menu011_Clic - Error nº "); }, [&] {
        auto& m = Menus;
        // While the top strip is hidden a tab can only drop its menu.
        const bool tira_oculta = tira_->Barra()->isHidden();
        if (fr_menu->isVisible()) {
            Menu011_MenuP(pestana, x - 10);
            control_->Marca_Pestana(0);
        } else if (pestana == m.Menu_Cargado || m.Barra_H1_Fija != 0 || tira_oculta) {
            Menu011_MenuP(pestana, x - 10);
            control_->Marca_Pestana(0);
        } else {
            control_->Marca_Pestana(pestana);
            Menu_iconos(pestana, 0);
            m.Menu_Fijo = int16_t(pestana);
        }
        // Saved after each click; when the click just dropped a menu, the value written is the
        // earlier one.
        Preferencias.Fija_Iconos = m.Menu_Fijo;
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Fija iconos"),
                      m.Menu_Fijo);
    });
}

void Menu_Ventana::Menu011_DbClic(int pestana, int x) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Menu011_DbClic - Error nº "); },
                                 [&] { Menu011_MenuP(pestana, x); });
}

// Opens the drop-down of a tab, or moves the open one there. x is in twips from the left edge of
// the tab control.
void Menu_Ventana::Menu011_MenuP(int pestana, int x) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Menu011_MenuP  - Error nº "); }, [&] {
        auto& m = Menus;
        Tarjeta.Visible = false;
        Ventana().Informacion_Oculta();
        Timer2->stop();
        Timer3->stop();
        fr_Sub->hide();
        // Must come before Menu_crea, which copies the captions into the buttons.
        if (pestana == 1) recientes_pon();
        const QString abierto = QString::number(pestana);
        // The buttons are filled again only when another menu was open. QuitaMenu sets
        // Menu_Abierto to "0", so an opening after a close refills them, recent files included.
        if (abierto != m.Menu_Abierto) Menu_crea(pestana);
        m.Menu_Abierto = abierto;
        // The top overlaps the tab control by 30 twips. control_'s own position is used as an area
        // position, which holds as long as its parent shares the area's origin.
        Lugar_Pon(fr_menu, QPoint(control_->x() + Twips_Px(x), control_->y() + control_->height() - Twips_Px(30)));
        fr_menu->raise();
        fr_menu->show();
        control_->Pulsa_Pestana(pestana);
        // QuitaMenu hides fr_menu only when it finds this -1.
        m.Menu_Desplegado = -1;
        m.Menu_Cerrado = 0;
        // filtro_ is shared with Menu_Sub_Crea, so the filter goes in once whichever frame opens
        // first, and QuitaMenu removes it once.
        if (!filtro_) {
            qApp->installEventFilter(this);
            filtro_ = true;
        }
    });
}

void Menu_Ventana::Menu011_MouseMove(int pestana, int x) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Menu011_MouseMove - Error nº "); }, [&] {
        Ventana().Informacion_Oculta();
        if (fr_menu->isVisible()) {
            // Without this comparison each small move over the open tab would hide the sub-item
            // bar and stop its timer.
            if (QString::number(pestana) != Menus.Menu_Abierto) Menu011_MenuP(pestana, x);
        } else {
            Menus.Menu_Cerrado = 0;
        }
        Menus.Raton_Sobre_Menu = -1;
    });
}

void Menu_Ventana::Menu011_TeclaKey(int, int) {
    // The key goes on to the window's key-up table, which holds no command.
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Menu011_TeclaKey - Error nº "); }, [&] { QuitaMenu(); });
}

// Refills the 28 shared buttons from the menu definition, stacks them without gaps and sizes the
// frame to fit.
void Menu_Ventana::Menu_crea(int menu) {
    auto& m = Menus;
    const Menu_Titulo* t = Menu_De(menu);
    // The buttons are reused, so a highlight left from the previous menu would show on an
    // unrelated item.
    if (m.Opcion_Senalada > 0 && m.Opcion_Senalada <= 28) IcoM[size_t(m.Opcion_Senalada)]->senalaNo();
    const int n = t ? std::min(t->NOpcion(), 28) : 0;
    // Done before the null check, so an unknown menu leaves an empty frame rather than the
    // previous items.
    for (int i = n + 1; i <= 28; ++i) IcoM[size_t(i)]->hide();
    if (!t) return;
    int ancho = Twips_Px(t->Ancho_Opcion);
    int alto_botones = 0;
    // The items after one left out move up into its place; a separator right under another
    // shown (the items between them left out) is left out too.
    int32_t sube = 0;
    bool tras_separador = false;
    for (int i = 1; i <= n; ++i) {
        const Menu_Opcion& o = t->Opcion[size_t(i - 1)];
        Boton_Menu* b = IcoM[size_t(i)];
        const bool separador = o.Tipo == Menu_Tipo_Sin_Entrada;
        const int16_t alto_item = separador ? Alto_Separador : Alto_Orden;
        // Skipped items leave tras_separador as it was; that is how a separator still sees the one
        // above it across hidden items. It starts false, so a separator at the very top is kept.
        if (o.Oculta || (separador && tras_separador)) {
            sube += alto_item;
            b->hide();
            continue;
        }
        tras_separador = separador;
        b->AnchoB = t->Ancho_Opcion;
        b->Prop(o.Tipo, o.Codigo, o.Texto, true, o.Icono, o.Tecla);
        ancho = std::max(ancho, b->sizeHint().width());
        const int alto = Twips_Px(alto_item), arriba = Twips_Px(o.Arriba - sube);
        b->setGeometry(Twips_Px(Menu_Arriba_Inicial), arriba, ancho, alto);
        alto_botones = std::max(alto_botones, arriba + alto);
        b->show();
    }
    // The width can grow until the last item is measured, so the earlier buttons are brought to
    // the final width here.
    for (int i = 1; i <= n; ++i) IcoM[size_t(i)]->resize(ancho, IcoM[size_t(i)]->height());
    // The drop-down is as wide as its items need, never narrower than the menu says.
    const int w = std::max(Twips_Px(t->Ancho_Menu), ancho + 2 * Twips_Px(Menu_Arriba_Inicial));
    // A negative Alto_Menu asks for a fixed height of 6000 twips, whatever the items take up.
    const int h = t->Alto_Menu < 0 ? Twips_Px(6000)
                                   : std::max(Twips_Px(t->Alto_Menu - sube), alto_botones + Twips_Px(Menu_Arriba_Inicial));
    fr_menu->resize(w, h);
}

// A press does at once what resting on the item does after a second: it marks the item, then opens
// its sub-items. An item that is no submenu goes on to close the menu and run its command.
void Menu_Ventana::IcoM_Tocado(int boton, const QString& codigo) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("IcoM_Tocado - Error nº "); }, [&] {
        // IcoM_Dentro ignores everything while this timer runs, so a press soon after a bar was
        // built would otherwise not mark the item.
        Timesub->stop();
        IcoM_Dentro(boton);
        Timer3_Timer();
        Boton_Menu* b = IcoM[size_t(boton)];
        if (b->Tipo != Menu_Tipo_Submenu) {
            b->senalaNo();
            QuitaMenu();
            Menus.Menu_Desplegado = 0;
            Ejecuta_Orden(codigo);
        }
    });
}

// Takes away the tip card and the information and stops both delays; the frames themselves are
// hidden by QuitaMenu.
void Menu_Ventana::oculta_marcos() {
    Tarjeta.Visible = false;
    Ventana().Informacion_Oculta();
    Timer2->stop();
    Timer3->stop();
}

void Menu_Ventana::QuitaMenu() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("QuitaMenu  - Error nº "); }, [&] {
        auto& m = Menus;
        oculta_marcos();
        // Menu_Abierto is text, "0" when nothing is open. The pressed look goes back from the
        // dropped tab to the marked one.
        if (m.Menu_Abierto.toInt() != m.Menu_Marcado) control_->Pulsa_Pestana(m.Menu_Marcado);
        m.Menu_Abierto = QStringLiteral("0");
        const bool senalada = m.Opcion_Senalada >= 1 && m.Opcion_Senalada <= 28;
        if (m.Menu_Desplegado == -1) {
            if (fr_menu->isVisible()) {
                fr_menu->hide();
                if (senalada) IcoM[size_t(m.Opcion_Senalada)]->senalaNo();
            }
            m.Menu_Desplegado = 0;
        }
        // Tested apart from the drop-down, because Sub_menu can show the bar with no drop-down
        // open.
        if (fr_Sub->isVisible()) {
            fr_Sub->hide();
            if (senalada) IcoM[size_t(m.Opcion_Senalada)]->senalaNo();
        }
        m.Menu_Cerrado = -1;
        // The tab whose commands fill the strip shows as chosen again.
        if (m.Barra_H1_Fija == 0) control_->Marca_Pestana(m.Menu_Cargado);
        control_->Repinta();
        // This often runs from inside eventFilter itself; Qt allows a filter to be removed while
        // it is active.
        if (filtro_) {
            qApp->removeEventFilter(this);
            filtro_ = false;
        }
        Ventana().Interaccion_Refresca();
    });
}

void Menu_Ventana::Sub_menu(int codigo, int left, int top) {
    // Advanced between the steps so that the error text tells how far the method got.
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Sub_menu ") + paso + QStringLiteral("- Error nº "); },
                                 [&] {
                                     fr_Sub->hide();
                                     Tarjeta.Visible = false;
                                     Ventana().Informacion_Oculta();
                                     QPoint lugar = Lugar(fr_Sub);
                                     lugar.setY(Twips_Px(360));
                                     paso = QStringLiteral("2");
                                     // A top of 0 means none was given, and the bar stays 360
                                     // twips below the top of the area.
                                     if (top != 0) lugar.setY(Twips_Px(top));
                                     paso = QStringLiteral("3");
                                     lugar.setX(Twips_Px(left));
                                     // The place is set before the bar is built, since
                                     // Menu_Sub_Crea starts from it when it fits the bar into the
                                     // area.
                                     Lugar_Pon(fr_Sub, lugar);
                                     paso = QStringLiteral("4");
                                     Menu_Sub_Crea(QString::number(codigo));
                                 });
}

void Menu_Ventana::IcoM_Dentro(int boton) {
    // For a second after a sub-bar was built, passing over other items changes nothing, so the
    // pointer can cross them on its way to the bar.
    if (Timesub->isActive() || boton < 1 || boton > 28) return;
    auto& m = Menus;
    Boton_Menu* b = IcoM[size_t(boton)];
    if (m.Opcion_Senalada >= 1 && m.Opcion_Senalada <= 28 && m.Opcion_Senalada != boton)
        IcoM[size_t(m.Opcion_Senalada)]->senalaNo();
    // Other kinds, separators among them, take no highlight, but the previous item has already
    // lost its own.
    if (b->Tipo != Menu_Tipo_Orden && b->Tipo != Menu_Tipo_Submenu) return;
    b->senalaSi();
    // Coming back to the same item neither hides its open bar nor starts a timer again.
    if (b->Infomacion == m.Clave_Senalada && m.Opcion_Senalada == boton) return;
    fr_Sub->hide();
    m.Opcion_Senalada = int16_t(boton);
    m.Clave_Senalada = b->Infomacion;
    if (b->Tipo == Menu_Tipo_Submenu) {
        Timer2->stop();
        Tarjeta.Visible = false;
        Ventana().Informacion_Oculta();
        // When it fires, Timer3_Timer builds the bar for the code just stored in Clave_Senalada.
        Timer3->start();
        // Forgets the last sub-button, so the first one entered in the new bar arms its tip even
        // if it has the same code.
        subopcion_clave_ = QStringLiteral("0");
        const QPoint menu = Lugar(fr_menu);
        // The bar is placed now and built later: it overlaps the right edge of the drop-down by 60
        // twips and starts 30 above the item.
        Lugar_Pon(fr_Sub, QPoint(menu.x() + fr_menu->width() - Twips_Px(60), b->y() + menu.y() - Twips_Px(30)));
    } else {
        Tarjeta.Visible = false;
        Ventana().Informacion_Oculta();
        Timer3->stop();
        Ventana().Estado_Texto_Pon(QStringLiteral("Menú nº=") + b->Infomacion);
        // tip_muestra reads this code when Timer2 fires.
        ayuda_clave_ = b->Infomacion;
        const QPoint menu = Lugar(fr_menu);
        Tarjeta.Left = tw(menu.x() + fr_menu->width());
        Tarjeta.Top = tw(b->y() + menu.y()) + 300;
        Timer2->start();
    }
    Ventana().Interaccion_Refresca();
}

void Menu_Ventana::IcoM_Fuera(int boton) {
    if (boton < 1 || boton > 28) return;
    auto& m = Menus;
    if (Timesub->isActive()) {
        // While a new bar settles, the item that opened it is kept highlighted whichever button
        // the pointer leaves.
        if (m.Opcion_Senalada >= 1 && m.Opcion_Senalada <= 28) IcoM[size_t(m.Opcion_Senalada)]->senalaSi();
        return;
    }
    Timer2->stop();
    Tarjeta.Visible = false;
    Ventana().Informacion_Oculta();
    Boton_Menu* b = IcoM[size_t(boton)];
    // A submenu item keeps its highlight and its bar, or the pointer could never reach the
    // sub-items. Timer3 is left running too, so a bar still pending will open.
    if (b->Tipo != Menu_Tipo_Submenu) {
        fr_Sub->hide();
        b->senalaNo();
    }
    Ventana().Interaccion_Refresca();
}

void Menu_Ventana::Timer3_Timer() {
    // IcoM_Tocado calls this directly, so a pending timeout must be stopped or the bar would be
    // built a second time.
    Timer3->stop();
    Tarjeta.Visible = false;
    Menu_Sub_Crea(Menus.Clave_Senalada);
}

// Fills the bar with the sub-items of the first item, over all the menus, that has this code and a
// non-empty list. With no such item the bar is hidden.
void Menu_Ventana::Menu_Sub_Crea(const QString& codigo) {
    Timesub->start();
    const Menu_Titulo* menu = nullptr;
    const Menu_Opcion* item = nullptr;
    for (const Menu_Titulo& t : Menus.Menu_Datos.Menu) {
        for (const Menu_Opcion& o : t.Opcion)
            if (o.Codigo == codigo && !o.Sub.empty()) {
                item = &o;
                break;
            }
        if (item) {
            menu = &t;
            break;
        }
    }
    if (!item) {
        fr_Sub->hide();
        return;
    }
    // Code 7110 (by value: " 7110" and "7110.0" too) lays out the sub-items of its menu's first
    // two items, one group below the other.
    std::vector<const Menu_Subopcion*> subs;
    bool numero = false;
    // The conversion has to stand first in the condition: it sets numero, which is false for a
    // code that is no number.
    if (codigo.trimmed().toDouble(&numero) == 7110 && numero) {
        // Both of the first two items are read below, so a shorter menu gives no bar.
        if (menu->NOpcion() < 2) {
            fr_Sub->hide();
            return;
        }
        for (int i : {0, 1})
            for (const Menu_Subopcion& s : menu->Opcion[size_t(i)].Sub) subs.push_back(&s);
    } else {
        for (const Menu_Subopcion& s : item->Sub) subs.push_back(&s);
    }
    // The bar has 26 buttons; further sub-items are not shown. For 7110 the limit applies to the
    // two groups together.
    const int n = std::min<int>(int(subs.size()), 26);
    int ancho = Twips_Px(Ancho_Opcion_Defecto);
    for (int k = 1; k <= n; ++k) {
        const Menu_Subopcion& s = *subs[size_t(k - 1)];
        IcoB[size_t(k)]->Prop(Menu_Tipo_Orden, s.Codigo, s.Texto, true, s.Icono, s.Tecla);
        ancho = std::max(ancho, IcoB[size_t(k)]->sizeHint().width());
    }
    const int alto = Twips_Px(Alto_Orden), borde = Twips_Px(Menu_Arriba_Inicial);
    // A second pass, because the common width is known only once all the captions have been
    // measured. Row k starts (k - 1) rows below the border, so the third lies two rows down.
    for (int k = 1; k <= 26; ++k) {
        if (k > n) {
            IcoB[size_t(k)]->hide();
            continue;
        }
        IcoB[size_t(k)]->setGeometry(borde, borde + (k - 1) * alto, ancho, alto);
        IcoB[size_t(k)]->show();
    }
    fr_Sub->resize(ancho + 2 * borde, n * alto + 2 * borde);
    // Kept inside the window's area.
    QPoint lugar = Lugar(fr_Sub);
    // A 300-pixel bar at x 800 in an area 1000 wide would end at 1100, so it moves to 700. A bar
    // wider than the area starts at 0.
    if (lugar.x() + fr_Sub->width() > area_->width()) lugar.setX(std::max(0, area_->width() - fr_Sub->width()));
    if (lugar.y() + fr_Sub->height() > area_->height()) lugar.setY(std::max(0, area_->height() - fr_Sub->height()));
    Lugar_Pon(fr_Sub, lugar);
    fr_Sub->raise();
    fr_Sub->show();
    if (!filtro_) {
        qApp->installEventFilter(this);
        filtro_ = true;
    }
}

void Menu_Ventana::IcoB_Dentro(int boton) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("IcoB_Dentro - Error nº "); }, [&] {
        Boton_Menu* b = IcoB[size_t(boton)];
        b->senalaSi();
        // Entering the same button again arms nothing; the item that opened the bar stays marked
        // and keeps its code, so passing back over it leaves the bar open.
        if (b->Tipo != Menu_Tipo_Orden || b->Infomacion == subopcion_clave_) return;
        const auto& m = Menus;
        // Crossing from the drop-down may have moved the highlight, so the item that owns the bar
        // is marked again.
        if (m.Opcion_Senalada >= 1 && m.Opcion_Senalada <= 28) IcoM[size_t(m.Opcion_Senalada)]->senalaSi();
        subopcion_clave_ = ayuda_clave_ = b->Infomacion;
        Tarjeta.Visible = false;
        Ventana().Informacion_Oculta();
        // A pending timeout would build the bar anew under the pointer.
        Timer3->stop();
        Ventana().Estado_Texto_Pon(QStringLiteral("Menú nº=") + b->Infomacion);
        // Right of the bar, level with the button.
        const QPoint sub = Lugar(fr_Sub);
        Tarjeta.Left = tw(sub.x() + fr_Sub->width());
        Tarjeta.Top = tw(sub.y() + b->y());
        Timer2->start();
        Ventana().Interaccion_Refresca();
    });
}

void Menu_Ventana::IcoB_Tocado(int boton, const QString& codigo) {
    // These buttons are reused by the next bar, which would otherwise show this highlight on
    // another command.
    if (boton >= 1 && boton <= 26) IcoB[size_t(boton)]->senalaNo();
    QuitaMenu();
    Menus.Menu_Desplegado = 0;
    Ejecuta_Orden(codigo);
}

// Closes the frames directly rather than through QuitaMenu. An installed event filter and
// Menu_Desplegado stay as they are, so the next press outside still reaches QuitaMenu, which
// finishes the closing.
void Menu_Ventana::CooBarH1_MouseMove() {
    Tarjeta.Visible = false;
    Ventana().Informacion_Oculta();
    fr_Sub->hide();
    fr_menu->hide();
    Timer2->stop();
    Timer3->stop();
    // Makes the next MenuP fill the buttons again, even for the same tab.
    Menus.Menu_Abierto = QStringLiteral("0");
    control_->Resalta(false);
    Menus.Raton_Sobre_Menu = -1;
}

void Menu_Ventana::Menu_iconos(int menu, int) {
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento_Literal([&] { return QStringLiteral("Menu_iconos ") + paso + QStringLiteral(" - Error nº "); },
                                 [&] {
                                     // The strip reads its captions from the menu definition, so
                                     // the recent files are written there first.
                                     if (menu == 1) recientes_pon();
                                     tira_->Rellena(Menu_De(menu), menu);
                                     paso = QStringLiteral("2");
                                     // Set after the strip is filled; clicks compare their tab
                                     // with it to choose between loading and dropping.
                                     Menus.Menu_Cargado = int16_t(menu);
                                 });
}

void Menu_Ventana::Recientes_Refresca() {
    // The captions are renewed even when the strip shows another menu; the drop-down picks them up
    // when it is next filled.
    recientes_pon();
    if (Menus.Menu_Cargado == 1 && Menus.Barra_H1_Fija != 1 && !tira_->Barra()->isHidden()) Menu_iconos(1, 0);
}

void Menu_Ventana::tip_muestra() {
    const int numero = ayuda_clave_.toInt();
    // toInt gives 0 for text that is no number, so such a code shows no card.
    if (numero == 0) return;
    Etiqueta_haz(int16_t(numero));
    Tarjeta.Visible = true;
    Ventana().Interaccion_Refresca();
}

// Installed on the application, it sees the events of every widget while a menu is open. A press
// outside closes the menu and, as false is returned, still reaches the widget that was pressed.
bool Menu_Ventana::eventFilter(QObject* o, QEvent* e) {
    // A press anywhere but on the menu, or Esc, closes an open drop-down; so does the main window
    // moving, resizing or going away, which would leave the drop-down standing alone.
    const QEvent::Type t = e->type();
    if (o == area_->window() && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Hide)) {
        QuitaMenu();
    } else if (t == QEvent::MouseButtonPress && o->isWidgetType()) {
        // Qt hands a press to the native window object before the widget; the isWidgetType test
        // skips that first delivery, which would look like a press outside. The tabs are left out
        // because they handle their own clicks.
        if (!dentro_de(o, fr_menu) && !dentro_de(o, fr_Sub) && !dentro_de(o, control_)) QuitaMenu();
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
               (fr_menu->isVisible() || fr_Sub->isVisible())) {
        QuitaMenu();
        // Esc is consumed here, so closing the menu does not also act on the window below.
        return true;
    }
    return false;
}

} // namespace qlm
