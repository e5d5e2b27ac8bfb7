// The command strip under the menu tabs, rendered through the real window at the widths a user
// meets (1280 and 1600 pixels): on every tab every command shows its whole caption, readable and
// uncovered, and a picture of its own; what the strip has no room for is in drop-downs that name
// their commands whole and run them.
#include "ajustes_limpios.h"
#include "shell/barras_iconos.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/iconos_geometria.h"
#include "shell/menu_control.h"
#include "shell/idioma.h"
#include "shell/menu_estado.h"
#include "shell/menu_iconos.h"
#include "shell/menu_principal.h"
#include "work/vista.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QDir>
#include <QFontMetricsF>
#include <QFrame>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace qlm;

namespace {

// What keeps a user from reading a command on the strip.
struct Faltas {
    std::vector<std::string> sin_leyenda, cortada, tapada, imagen, desplegable;
    int en_cinta = 0, en_desplegables = 0; // commands found on the strip and in its drop-downs
};

// A press and release of the left button in the middle of a button, as a user's click.
void clic(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent baja(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent sube(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &baja);
    QApplication::sendEvent(w, &sube);
}

// A click of the left button at a point of a widget; `doble` adds the second click of a double
// click, as the toolkit delivers it.
void clic_en(QWidget* w, QPoint p, bool doble = false) {
    auto manda = [&](QEvent::Type t, Qt::MouseButtons botones) {
        QMouseEvent e(t, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    manda(QEvent::MouseButtonPress, Qt::LeftButton);
    manda(QEvent::MouseButtonRelease, Qt::NoButton);
    if (doble) {
        manda(QEvent::MouseButtonDblClick, Qt::LeftButton);
        manda(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    QCoreApplication::processEvents();
}

// The commands of a tab the strip should offer (the first tab keeps its last four items, the
// recent works and the exit, in its menu).
int ordenes_de(const Menu_Titulo& m, int t) {
    int n = 0;
    const int items = t == 1 ? m.NOpcion() - 4 : m.NOpcion();
    for (int j = 0; j < items; ++j) {
        const Menu_Opcion& o = m.Opcion[size_t(j)];
        n += o.Tipo == Menu_Tipo_Submenu ? o.NSub() : o.Tipo == Menu_Tipo_Sin_Entrada ? 0 : 1;
    }
    return n;
}

// The picture as drawn on the button, at the size it is shown.
QImage vista(const IcoN* b) {
    const QRect r = b->Geometria().Imagen;
    const QSize s(std::max(1, int(std::lround(r.width() / 15.0))), std::max(1, int(std::lround(r.height() / 15.0))));
    QImage fondo(s, QImage::Format_RGB32);
    fondo.fill(Qt::white);
    QPainter p(&fondo);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(), s), b->Imagen());
    p.end();
    return fondo;
}

// How many pixels of two pictures differ clearly (1000 for pictures of different sizes): two
// that differ in fewer than one pixel in a hundred a user cannot tell apart at the size shown.
int distintos_de(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1000;
    int distintos = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 150)
                ++distintos;
    return distintos;
}

class Cinta : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.show();
    }

    void ancho(int w) {
        f.resize(w, 900);
        QCoreApplication::processEvents();
    }

    void pestana(int t) {
        f.Menus_V->Menu_iconos(t, 0);
        QCoreApplication::processEvents();
        if (const QString d = qEnvironmentVariable("QLM_CINTA_PNG"); !d.isEmpty()) {
            QDir().mkpath(d);
            f.grab(QRect(0, 0, f.width(), f.CooBarH1->geometry().bottom() + 4))
                .save(QStringLiteral("%1/%2_%3.png").arg(d).arg(f.width()).arg(t, 2, 10, QLatin1Char('0')));
        }
    }

    // Every command the strip shows for the open tab, judged as a user reads it.
    Faltas juzga(int t) {
        Faltas r;
        const Menu_Titulo& m = Menus.Menu_Datos.Menu[size_t(t - 1)];
        std::vector<IcoN*> ordenes, desplegables;
        for (IcoN* b : f.CooBarH1->findChildren<IcoN*>()) {
            if (!b->isVisible()) continue;
            if (b->objectName().startsWith(QStringLiteral("Orden_"))) ordenes.push_back(b);
            if (b->objectName().startsWith(QStringLiteral("Desplegable_"))) desplegables.push_back(b);
        }
        r.en_cinta = int(ordenes.size());
        // A drop-down is named on the strip and lists its commands by their whole captions, each
        // with its own picture and its code in the tip.
        for (IcoN* b : desplegables) {
            const QString nombre = b->Leyenda().simplified();
            const std::string quien = m.Texto.toStdString() + ": " + nombre.toStdString();
            if (nombre.isEmpty() || !b->Geometria().Leyenda_Visible) r.desplegable.push_back(quien + " sin nombre");
            const QPoint centro = b->mapTo(&f, QPoint(b->width() / 2, b->height() / 2));
            if (centro.x() >= f.width() || f.childAt(centro) != b) r.tapada.push_back(quien);
            clic(b);
            QMenu* menu = f.Tira->Desplegado();
            if (!menu || !menu->isVisible()) {
                r.desplegable.push_back(quien + " no se abre");
                continue;
            }
            if (const QString d = qEnvironmentVariable("QLM_CINTA_PNG"); !d.isEmpty())
                menu->grab().save(QStringLiteral("%1/%2_%3_%4.png").arg(d).arg(f.width()).arg(t, 2, 10, QLatin1Char('0')).arg(b->objectName()));
            std::vector<QAction*> acciones;
            for (QAction* a : menu->actions()) {
                if (a->menu())
                    for (QAction* s : a->menu()->actions()) acciones.push_back(s);
                else if (!a->isSeparator())
                    acciones.push_back(a);
            }
            std::vector<QImage> vistos;
            std::vector<QString> nombres;
            for (QAction* a : acciones) {
                const QString codigo = a->data().toString(), texto = a->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
                const std::string orden = quien + " > " + texto.toStdString();
                QImage img(16, 16, QImage::Format_RGB32);
                img.fill(Qt::white);
                {
                    QPainter p(&img);
                    p.drawPixmap(0, 0, a->icon().pixmap(16, 16));
                }
                if (texto.isEmpty() || codigo.isEmpty()) r.desplegable.push_back(orden + " sin leyenda");
                if (!a->toolTip().contains(texto) || !a->toolTip().contains(codigo)) r.desplegable.push_back(orden + " sin ayuda");
                const auto igual = std::find_if(vistos.begin(), vistos.end(), [&](const QImage& v) {
                    return distintos_de(v, img) * 100 < img.width() * img.height();
                });
                if (a->icon().isNull()) r.desplegable.push_back(orden + " sin imagen");
                else if (igual != vistos.end())
                    r.desplegable.push_back(orden + " con la imagen de " + nombres[size_t(igual - vistos.begin())].toStdString());
                vistos.push_back(img);
                nombres.push_back(texto);
                ++r.en_desplegables;
            }
            menu->close();
            QCoreApplication::processEvents();
        }
        std::vector<QImage> vistas;
        for (IcoN* b : ordenes) vistas.push_back(vista(b));
        for (size_t i = 0; i < ordenes.size(); ++i) {
            IcoN* b = ordenes[i];
            const Icono_Geometria& g = b->Geometria();
            const int item = b->NumeroI.mid(2, 2).trimmed().toInt(), sub = b->NumeroI.mid(4, 2).trimmed().toInt();
            const Menu_Opcion& o = m.Opcion.at(size_t(item - 1));
            const QString entero = (sub > 0 ? o.Sub.at(size_t(sub - 1)).Texto : o.Texto).simplified();
            const QString texto = g.Leyenda_Visible ? QString(g.Leyenda_Texto).replace(u'\n', u' ').simplified() : QString();
            const std::string quien = m.Texto.toStdString() + ": " + entero.toStdString() + " [" + texto.toStdString() + "]";
            if (texto.isEmpty()) r.sin_leyenda.push_back(quien);
            else if (texto != entero) r.cortada.push_back(quien);
            // The caption's lines as painted, each within the button and all within its height.
            const QFontMetricsF fm(b->font());
            QStringList lineas;
            QRectF caja;
            if (g.Leyenda_Varias_Lineas) {
                lineas = Icono_Leyenda_Lineas(g.Leyenda_Texto, g.Leyenda.width(), [b](const QString& s) { return b->Mide(s); });
                caja = QRectF(g.Leyenda.x() / 15.0, g.Leyenda.y() / 15.0, g.Leyenda.width() / 15.0 + 4,
                              b->height() - g.Leyenda.y() / 15.0);
            } else {
                lineas = g.Leyenda_Texto.split(u'\n');
                caja = QRectF(g.Leyenda.x() / 15.0, 0, b->width() - g.Leyenda.x() / 15.0, b->height());
            }
            if (!texto.isEmpty()) {
                bool cabe = lineas.size() * fm.height() <= caja.height() + 1;
                for (const QString& l : lineas) cabe = cabe && fm.horizontalAdvance(l) <= caja.width() + 1;
                if (!cabe) r.cortada.push_back(quien + " no cabe");
            }
            // Nothing lies over the picture or the caption: the window finds the button itself
            // under their corners and middle.
            std::vector<QPoint> puntos;
            const QRect im(g.Imagen.x() / 15, g.Imagen.y() / 15, g.Imagen.width() / 15, g.Imagen.height() / 15);
            puntos.push_back(im.center());
            if (!texto.isEmpty()) {
                double largo = 0;
                for (const QString& l : lineas) largo = std::max(largo, fm.horizontalAdvance(l));
                const double x0 = g.Alineacion == 2 ? caja.center().x() - largo / 2 : g.Alineacion == 1 ? caja.right() - largo : caja.left();
                const int y = int(g.Leyenda_Varias_Lineas ? caja.top() + fm.height() / 2 : caja.center().y());
                puntos.push_back(QPoint(int(x0 + 1), y));
                puntos.push_back(QPoint(int(x0 + largo - 1), y));
            }
            for (const QPoint& p : puntos) {
                const QPoint w = b->mapTo(&f, p);
                QWidget* encima = f.childAt(w);
                if (w.x() >= f.width() || (encima != b && !b->isAncestorOf(encima))) {
                    r.tapada.push_back(quien + (encima ? " bajo " + encima->objectName().toStdString() : std::string()));
                    break;
                }
            }
            for (size_t k = 0; k < i; ++k)
                if (distintos_de(vistas[i], vistas[k]) * 100 < vistas[i].width() * vistas[i].height()) {
                    r.imagen.push_back(quien + " = " + ordenes[k]->Leyenda().toStdString());
                    break;
                }
        }
        return r;
    }

    F_qlm f;
};

} // namespace

// What the strip shows, button by button: the same layout twice is the same list.
std::vector<std::string> disposicion(const F_qlm& f) {
    std::vector<std::string> v;
    for (IcoN* b : f.CooBarH1->findChildren<IcoN*>())
        if (b->isVisible()) {
            const QRect r = b->geometry();
            v.push_back(QStringLiteral("%1 [%2] %3,%4 %5x%6")
                            .arg(b->objectName(), b->Leyenda().simplified())
                            .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                            .toStdString());
        }
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(Cinta, EveryCommandReadableOnEveryTab) {
    // A window of each width, and one that grows from the narrowest to the next with the tab
    // chosen: the strip fits the new width as a tab chosen there would.
    struct Fila {
        int ancho, crece;
    };
    for (const Fila fila : {Fila{1024, 0}, Fila{1280, 0}, Fila{1600, 0}, Fila{1024, 1280}}) {
        ancho(fila.ancho);
        for (int t = 1; t <= Menus.Menu_Datos.NMenu(); ++t) {
            if (fila.crece) ancho(fila.ancho);
            pestana(t);
            if (fila.crece) ancho(fila.crece);
            const Faltas r = juzga(t);
            const std::string donde = std::to_string(fila.ancho) + (fila.crece ? " > " + std::to_string(fila.crece) : "") +
                                      " " + Menus.Menu_Datos.Menu[size_t(t - 1)].Texto.toStdString();
            if (!qEnvironmentVariableIsEmpty("QLM_CINTA_PNG"))
                std::printf("%s: sin leyenda %zu, cortadas %zu, tapadas %zu, imagen repetida %zu; en la cinta %d, desplegadas %d\n",
                        donde.c_str(), r.sin_leyenda.size(), r.cortada.size(), r.tapada.size(), r.imagen.size(),
                        r.en_cinta, r.en_desplegables);
            for (const auto& s : r.sin_leyenda) ADD_FAILURE() << donde << " sin leyenda: " << s;
            for (const auto& s : r.cortada) ADD_FAILURE() << donde << " cortada: " << s;
            for (const auto& s : r.tapada) ADD_FAILURE() << donde << " tapada: " << s;
            for (const auto& s : r.imagen) ADD_FAILURE() << donde << " imagen como otra: " << s;
            for (const auto& s : r.desplegable) ADD_FAILURE() << donde << " desplegable: " << s;
            // No command is lost: each is on the strip or in one of its drop-downs.
            EXPECT_EQ(r.en_cinta + r.en_desplegables, ordenes_de(Menus.Menu_Datos.Menu[size_t(t - 1)], t)) << donde;
            if (fila.crece) {
                const auto crecida = disposicion(f);
                pestana(t);
                EXPECT_EQ(crecida, disposicion(f)) << donde << ": the strip kept the narrow window's layout";
            }
        }
    }
}

// At the widths a user meets every tab can be reached and is named whole: a tab out of view comes
// into view with the row's scroll buttons, nothing lies over a tab in view, and a click on it
// chooses it.
TEST_F(Cinta, EveryTabReachableAndNamedWhole) {
    Menu01* m = f.Menu011;
    for (int w : {1024, 1280, 1600}) {
        ancho(w);
        for (int t = 1; t <= Menus.Menu_Datos.NMenu(); ++t) {
            const std::string donde = std::to_string(w) + " " + m->Titulo(t).toStdString();
            // Scrolling by the buttons the user sees, towards the tab.
            for (int k = 0; k < 20 && m->Pestana_Rect(t).isEmpty(); ++k) {
                int primera = 1;
                while (primera < Menus.Menu_Datos.NMenu() && m->Pestana_Rect(primera).isEmpty()) ++primera;
                QWidget* boton = t < primera ? m->Atras() : m->Adelante();
                if (!boton->isVisible() || !boton->isEnabled()) break;
                clic_en(boton, boton->rect().center());
            }
            const QRect r = m->Pestana_Rect(t);
            ASSERT_FALSE(r.isEmpty()) << donde << ": out of reach";
            // Every tab in view lies whole before the scroll buttons and the lists at the right.
            for (int k = 1; k <= Menus.Menu_Datos.NMenu(); ++k) {
                const QRect q = m->Pestana_Rect(k);
                if (q.isEmpty()) continue;
                const std::string cual = std::to_string(w) + " " + m->Titulo(k).toStdString();
                EXPECT_LE(m->x() + q.right(), f.FraBot->x()) << cual << " under the lists";
                if (m->Atras()->isVisible()) EXPECT_LT(q.right(), m->Atras()->x()) << cual << " under the scroll buttons";
                for (const QPoint p : {q.topLeft() + QPoint(2, q.height() / 2), q.topRight() + QPoint(-2, q.height() / 2)})
                    EXPECT_EQ(f.childAt(m->mapTo(&f, p)), m) << cual << " covered";
            }
            clic_en(m, QPoint(r.left() + 4, r.center().y()));
            EXPECT_EQ(Menus.Menu_Cargado, t) << donde;
            EXPECT_EQ(m->Marcada(), t) << donde;
            EXPECT_FALSE(m->Pestana_Rect(t).isEmpty()) << donde << ": the chosen tab went out of view";
        }
    }
}

// A click on the tab already chosen, or the second click of a double click on a tab, drops no
// menu over the strip (the next click meant for "Guardar como" landed on the drop-down's "Nuevo");
// the chosen tab's arrow drops it when asked.
TEST_F(Cinta, AClickOnTheChosenTabCoversNoButton) {
    ancho(1280);
    Menu01* m = f.Menu011;
    QFrame* menu = f.Menus_V->fr_menu;
    auto tapa = [&]() -> std::string {
        if (!menu->isVisible()) return {};
        const QRect d(menu->mapToGlobal(QPoint()), menu->size());
        for (IcoN* b : f.CooBarH1->findChildren<IcoN*>())
            if (b->isVisible() && d.intersects(QRect(b->mapToGlobal(QPoint()), b->size())))
                return b->objectName().toStdString() + " " + b->Leyenda().simplified().toStdString();
        return {};
    };
    const int archivo = 1, ver = 4;
    ASSERT_EQ(m->Titulo(ver), QStringLiteral("Ver"));
    clic_en(m, m->Pestana_Rect(archivo).topLeft() + QPoint(4, 4));
    ASSERT_EQ(Menus.Menu_Cargado, archivo);
    clic_en(m, m->Pestana_Rect(archivo).topLeft() + QPoint(4, 4));
    EXPECT_EQ(tapa(), std::string()) << "a click on the chosen tab dropped its menu over the strip";
    EXPECT_TRUE(f.CooBarH1->findChild<IcoN*>(QStringLiteral("Orden_1203"))->isVisible());

    clic_en(m, m->Pestana_Rect(ver).topLeft() + QPoint(4, 4), true);
    EXPECT_EQ(Menus.Menu_Cargado, ver);
    EXPECT_EQ(tapa(), std::string()) << "a double click on a tab dropped its menu over the strip";

    // Asked for: the arrow drops the chosen tab's menu under it.
    const QRect flecha = m->Flecha_Rect();
    ASSERT_FALSE(flecha.isEmpty());
    EXPECT_TRUE(m->Pestana_Rect(ver).contains(flecha));
    clic_en(m, flecha.center());
    ASSERT_TRUE(menu->isVisible());
    EXPECT_EQ(Menus.Menu_Abierto, QString::number(ver));
    f.Menus_V->QuitaMenu();
    EXPECT_EQ(m->Marcada(), ver);
}

// At 1280 pixels the contour group of "Ver" is a drop-down: it ticks the switch that is on, and
// its item runs the command as the strip's button would.
TEST_F(Cinta, ADropDownTicksItsSwitchesAndRunsItsCommands) {
    ancho(1280);
    int ver = 0;
    for (int t = 1; t <= Menus.Menu_Datos.NMenu(); ++t)
        if (Menus.Menu_Datos.Menu[size_t(t - 1)].Texto == u"Ver") ver = t;
    ASSERT_GT(ver, 0);
    pestana(ver);
    IcoN* curvas = nullptr;
    for (IcoN* b : f.CooBarH1->findChildren<IcoN*>())
        if (b->isVisible() && b->objectName().startsWith(QStringLiteral("Desplegable_")) &&
            b->Leyenda().simplified() == u"Curvas de nivel")
            curvas = b;
    ASSERT_NE(curvas, nullptr);
    clic(curvas);
    QMenu* menu = f.Tira->Desplegado();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    std::map<QString, QAction*> acciones;
    for (QAction* a : menu->actions()) acciones[a->data().toString()] = a;
    ASSERT_TRUE(acciones.count(QStringLiteral("6006")) && acciones.count(QStringLiteral("9401")));
    EXPECT_EQ(acciones[QStringLiteral("6006")]->text(), QStringLiteral("Escala de colores"));
    EXPECT_TRUE(acciones[QStringLiteral("6006")]->isCheckable());
    EXPECT_EQ(acciones[QStringLiteral("6006")]->isChecked(), Vista.Escala_Color_Ver == -1);
    // The item runs the command: the scale goes, and the drop-down opened again shows it so.
    const int16_t antes = Vista.Escala_Color_Ver;
    acciones[QStringLiteral("6006")]->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(Vista.Escala_Color_Ver, antes);
    clic(curvas);
    menu = f.Tira->Desplegado();
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions())
        if (a->data().toString() == u"6006") EXPECT_EQ(a->isChecked(), Vista.Escala_Color_Ver == -1);
    menu->close();
}

// A command chosen in a drop-down runs once the drop-down is done with the click: a command that
// waits on a dialog lets the closed drop-down be deleted, which inside its own click handler
// brought the program down ("Crear o recalcular obra lineal" from the folded "Obra lineal").
TEST_F(Cinta, DropDownCommandRunsAfterItsClick) {
    ancho(1280);
    IcoN* desplegable = nullptr;
    for (int t = 1; t <= Menus.Menu_Datos.NMenu() && !desplegable; ++t) {
        pestana(t);
        for (IcoN* b : f.CooBarH1->findChildren<IcoN*>())
            if (b->isVisible() && b->objectName().startsWith(QStringLiteral("Desplegable_"))) desplegable = b;
    }
    ASSERT_TRUE(desplegable);
    clic(desplegable);
    QPointer<QMenu> menu = f.Tira->Desplegado();
    ASSERT_TRUE(menu && menu->isVisible());
    QAction* accion = nullptr;
    for (QAction* a : menu->actions())
        if (!a->menu() && !a->isSeparator()) { accion = a; break; }
    ASSERT_TRUE(accion);
    const QString codigo = accion->data().toString();

    // The command stands for one that opens a dialog: its wait runs the deletions posted so far.
    QObject::disconnect(f.Tira, &Tira_Menu::Orden, nullptr, nullptr);
    bool en_el_clic = false;
    QStringList ordenes;
    std::vector<bool> durante;
    QObject::connect(f.Tira, &Tira_Menu::Orden, f.Tira, [&](const QString& c) {
        ordenes << c;
        durante.push_back(en_el_clic);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const QPointF p = menu->actionGeometry(accion).center();
    QMouseEvent baja(QEvent::MouseButtonPress, p, menu->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent sube(QEvent::MouseButtonRelease, p, menu->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    en_el_clic = true;
    QApplication::sendEvent(menu, &baja);
    QApplication::sendEvent(menu, &sube);
    en_el_clic = false;
    for (int i = 0; i < 5 && ordenes.isEmpty(); ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(ordenes, QStringList{codigo});
    EXPECT_EQ(durante, std::vector<bool>{false}) << "the command ran inside the drop-down's click";
    EXPECT_TRUE(menu.isNull()) << "the closed drop-down is deleted";
}

// The user's own bar (pinned with the pin at the top right) names its commands whole too, at the
// widths a user meets: no caption is cut short and no column lies over the one before it.
TEST_F(Cinta, UserBarCaptionsWholeAndUncovered) {
    Barras_Iconos* barras = Barras_Ventana();
    ASSERT_TRUE(barras);
    if (Menus.Barra_H1_Fija == 0) barras->Menu_Bloqueo_3D();
    ASSERT_NE(Menus.Barra_H1_Fija, 0);
    for (int w : {1280, 1600}) {
        ancho(w);
        int vistos = 0;
        for (IcoN* b : f.CooBarH1->findChildren<IcoN*>()) {
            if (!b->isVisible() || !b->objectName().startsWith(QStringLiteral("IcoH_")) || b->Tipo != 71) continue;
            ++vistos;
            const Icono_Geometria& g = b->Geometria();
            const QString entero = Orden_Texto(b->Infomacion).simplified();
            const QString texto = QString(g.Leyenda_Texto).replace(u'\n', u' ').simplified();
            const std::string quien = std::to_string(w) + " " + entero.toStdString() + " [" + texto.toStdString() + "]";
            EXPECT_TRUE(g.Leyenda_Visible && texto == entero) << quien;
            // Each line as painted fits between the caption's left edge and the button's right,
            // and the window finds the button under both ends of the line.
            const QFontMetricsF fm(b->font());
            const QStringList lineas = g.Leyenda_Texto.split(u'\n');
            EXPECT_LE(lineas.size() * fm.height(), b->height() + 1) << quien;
            const double x0 = g.Leyenda.x() / 15.0;
            for (const QString& l : lineas) {
                const double largo = fm.horizontalAdvance(l);
                EXPECT_LE(x0 + largo, b->width() + 1) << quien << " no cabe";
                for (const double x : {x0 + 1, x0 + largo - 1}) {
                    const QPoint p = b->mapTo(&f, QPoint(int(x), b->height() / 2));
                    EXPECT_EQ(f.childAt(p), b) << quien << " tapada";
                }
            }
        }
        EXPECT_GT(vistos, 0) << w;
    }
}
