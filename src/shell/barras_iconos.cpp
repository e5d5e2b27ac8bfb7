/*
 * Fills the horizontal and vertical user icon bars from text files of command codes, runs the
 * order behind a pressed icon, and stores the bars again when they change. A load reads a file
 * into a list of codes, keeps that list in `Barras`, and hands it to `coloca_v` or `coloca_h`,
 * which look the codes up in the command table and set up reusable buttons. `Menus.Barra_H1_Fija`
 * decides what the horizontal bar shows: the user's own icons when pinned, the strip of the
 * current menu tab when not. The icon menu and the hover tips serve both, so they find their icon
 * through `Icono_H`. Tips go through the shared `Tarjeta`, with one timer to show them and another
 * to take them away.
 */
#include "shell/barras_iconos.h"

#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/tarjeta.h"
#include "core/error_vb.h"
#include "work/importar_dibujos.h"
#include "platform/ajustes.h"
#include "platform/cp1252.h"
#include "platform/dialogos.h"
#include "shell/barras_estado.h"
#include "shell/desplazamiento_continuo.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"
#include "shell/iconos_ficheros.h"
#include "shell/iconos_geometria.h"
#include "shell/iconos_marcas.h"
#include "shell/idioma.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_iconos.h"
#include "shell/menu_principal.h"
#include "shell/panel_entidades.h"
#include "shell/personaliza_iconos.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "core/codigos_orden.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace qlm {

namespace {

// The one live instance: the constructor sets it as its last step and the destructor clears it, so
// it stays null while the bars are being built.
Barras_Iconos* barras_ventana = nullptr;

// Twips per pixel. Positions from the icon layout and those of the tip card are in twips, while
// widgets use pixels; `px` rounds to the nearest pixel, so 370 twips become 25.
constexpr double Tw = 15.0;
int px(int twips) { return int(std::lround(twips / Tw)); }

const QString Fichero_V = QStringLiteral("IconosV3.txt");
const QString Fichero_V3D = QStringLiteral("IconosV_3D.txt");
const QString Fichero_H = QStringLiteral("IconosH2.txt");
const QString Fichero_Tipos = QStringLiteral("Iconos 2019.txt");

// First command-table entry of each command number.
QHash<int32_t, int32_t> indice_comandos() {
    QHash<int32_t, int32_t> h;
    // Runs from the last entry to the first because `insert` overwrites: when a number appears
    // twice, the lower index is written last and stays. Entries count from 1, which leaves 0 free
    // to mean "no such command" in the lookups.
    for (int32_t i = Tabla_Comandos.NComandos; i >= 1; --i) h.insert(Tabla_Comandos.Comandos[size_t(i)].Id, i);
    return h;
}

// A reader's complaint about a damaged file, said once for the whole file.
void informa_lectura(const QString& procedimiento, const QString& ruta, const Iconos_Lectura& l) {
    // Unreadable entries and entries beyond the limit are counted apart, so one file can bring up
    // both messages.
    if (l.malos > 0)
        Error_Informe(Error_Mensaje(procedimiento, 13, Error_Descripcion(13)), QStringLiteral("Quiloma"),
                      QStringLiteral("%1: %2 elementos que no son códigos de orden se han saltado")
                          .arg(QDir::toNativeSeparators(ruta))
                          .arg(l.malos));
    if (l.sobrantes > 0)
        Error_Informe(Error_Mensaje(procedimiento, 9, Error_Descripcion(9)), QStringLiteral("Quiloma"),
                      QStringLiteral("%1: una barra tiene como mucho %2 iconos; %3 más se han dejado fuera")
                          .arg(QDir::toNativeSeparators(ruta))
                          .arg(Iconos_Maximo)
                          .arg(l.sobrantes));
}

// The lines of a text file as they stand (a last line end closes the last line).
bool lineas_lee(const QString& ruta, QStringList& lineas) {
    QByteArray b;
    // On failure `lineas` is left as the caller passed it.
    if (!Iconos_Fichero_Lee(ruta, b)) return false;
    QString t = Cp1252_Decodifica(b);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lineas = t.split(u'\n');
    // Splitting "a\nb\n" gives "a", "b" and an empty piece; only that last piece goes, and blank
    // lines inside the file stay. An empty file ends up as an empty list.
    if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
    return true;
}

// Every line gets its line end, the last one too, which is the form `lineas_lee` takes apart again
// without gaining a blank line.
bool lineas_escribe(const QString& ruta, const QStringList& lineas) {
    QString t;
    for (const QString& l : lineas) t += l + QStringLiteral("\r\n");
    return Iconos_Fichero_Escribe(ruta, Cp1252_Codifica(t));
}

// Null when the parent is not the main window; callers test for it, so the bars can also work
// without one.
F_qlm* ventana_principal(QObject* o) { return qobject_cast<F_qlm*>(o); }

} // namespace

Barras_Iconos* Barras_Ventana() { return barras_ventana; }
void Barras_Ventana_Pon(Barras_Iconos* b) { barras_ventana = b; }

// Builds the frames, the icon menu, the tip timers, the pin button and the customiser. No bar is
// loaded here: that takes a later call to `Carga_IcoV` or `Carga_IcoH`, or the start-up pinning.
Barras_Iconos::Barras_Iconos(QFrame* barra_h, QFrame* barra_v, QWidget* lienzo, QWidget* dibujo, QObject* padre)
    : QObject(padre), barra_h_(barra_h), barra_v_(barra_v) {
    marco_h_ = new QWidget(barra_h_);
    marco_h_->setObjectName(QStringLiteral("IcoH"));
    marco_h_->hide();
    marco_v_ = new QWidget(barra_v_);
    marco_v_->setObjectName(QStringLiteral("IcoV"));
    for (QWidget* w : {static_cast<QWidget*>(barra_h_), static_cast<QWidget*>(barra_v_), marco_h_, marco_v_})
        w->installEventFilter(this);
    // `elemento` does not store slot 0 itself, so it is pushed here. Real icons therefore start at
    // index 1 and 0 can mean "none"; the hidden `IcoH[0]` also serves `coloca_h` as the button it
    // measures widths on.
    IcoV.push_back(elemento(IcoV, marco_v_, 0, false));
    IcoH.push_back(elemento(IcoH, marco_h_, 0, true));
    IcoV[0]->hide();
    IcoH[0]->hide();

    // The menu's actions read `Barras.IcoH_Clave` and `Barras.IcoH_Indice` when they are chosen,
    // so `IcoH_TocadoB2` must have set both before the menu opens.
    Ico_ver = new QMenu(QStringLiteral("Iconos"), barra_h_);
    Ico_Tipo2 = Ico_ver->addAction(QStringLiteral("Icono Grande"), this, [this] { Iconos_Configura(Barras.IcoH_Indice, 1); });
    Ico_Tipo1 = Ico_ver->addAction(QStringLiteral("Icono con Texto"), this, [this] { Iconos_Configura(Barras.IcoH_Indice, 2); });
    Ico_Tipo0 = Ico_ver->addAction(QStringLiteral("Icono Normal"), this, [this] { Iconos_Configura(Barras.IcoH_Indice, 0); });
    Ico_eliminar = Ico_ver->addAction(QStringLiteral("Eliminar icono"), this, [this] {
        // The bar is read back only when the shortened file was really written; a refused removal
        // leaves the icons on screen as they were.
        if (Iconos_Quita_H(Barras.IcoH_Clave, QString())) Carga_IcoH(-1, QString(), -1);
    });
    Ico_anadir_H = Ico_ver->addAction(QStringLiteral("Añadir a Barra horizontal de Usuario"), this, [this] {
        Iconos_Pon_H(Barras.IcoH_Clave);
        if (IcoN* i = Icono_H(Barras.IcoH_Indice)) i->senalaNo();
    });
    Ico_cancelar = Ico_ver->addAction(QStringLiteral("Cancelar"), this, [this] {
        Barras.IcoH_Clave.clear();
        if (IcoN* i = Icono_H(Barras.IcoH_Indice)) i->senalaNo();
    });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2_Barras"));
    // The pointer has to rest one second on an icon before its tip shows. Both timers repeat by
    // nature, so their handlers stop them first.
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4_Barras"));
    // A tip that is left alone goes away after ten seconds.
    Timer4->setInterval(10000);
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4_Timer(); });
    if (F_qlm* f = ventana_principal(padre); f && f->Tira) {
        // The tab's icons share the icon menu and the tips of the horizontal bar.
        connect(f->Tira, &Tira_Menu::Menu_Icono, this, [this](int k, const QString& c) { IcoH_TocadoB2(k, c); });
        connect(f->Tira, &Tira_Menu::Dentro, this, [this](int k) { IcoH_Dentro(k); });
        connect(f->Tira, &Tira_Menu::Fuera, this, [this](int k) { IcoH_Fuera(k); });
        // After the strip is laid out, and after its command has run, its switches show their state.
        connect(f->Tira, &Tira_Menu::Rellenada, this, [this] { marca_h(); });
        connect(f->Tira, &Tira_Menu::Orden, this, [this] { marca_h(); });
        // Its drop-downs tick the switches that are on, as the strip marks its own.
        f->Tira->Marca = [f](const QString& codigo) {
            return Marca_De(codigo, f->CooBarH1->isVisible(), f->CooBarV1->isVisible(),
                            f->cmbCAD ? f->cmbCAD->currentText() : QString());
        };
    }
    if (F_qlm* f = ventana_principal(padre); f && f->FraBot) {
        // The pin beside the tool lists at the top right: pressed, it pins or unpins the bar,
        // also in the 3D view, where pinning is refused with its message.
        Ico2_63 = new IcoN(63, f->FraBot);
        Ico2_63->setObjectName(QStringLiteral("Ico2_63"));
        // Beside the horizontal bar's switch, among the bars' switches.
        QWidget* marco = f->Frame2_1 ? static_cast<QWidget*>(f->Frame2_1) : f->FraBot;
        Ico2_63->setParent(marco);
        if (auto* l = qobject_cast<QBoxLayout*>(marco->layout())) {
            // The pin goes right after button 53: with that button at index 2 it is inserted at 3.
            // If the button is not in this layout, `indexOf` gives -1 and the sum is 0, so the pin
            // goes to the front.
            const int tras = f->Ico2.count(53) ? l->indexOf(f->Ico2.at(53)) + 1 : 0;
            l->insertWidget(tras, Ico2_63);
        }
        connect(Ico2_63, &IcoN::Tocado, this, [this] {
            tip_oculta();
            Menu_Bloqueo_3D();
        });
        connect(Ico2_63, &IcoN::Dentro, this, [this] { Ico2_63_Dentro(); });
        connect(Ico2_63, &IcoN::Fuera, this, [this] { tip_oculta(); });
    }
    personaliza_ = new Personaliza_Iconos(lienzo, this);
    reloj_ = new Reloj_XY(dibujo, this);
    ajusta_marcos();
    Barras_Ventana_Pon(this);
}

Barras_Iconos::~Barras_Iconos() {
    // Compared first, so that destroying an older instance does not clear the pointer of a newer
    // one.
    if (barras_ventana == this) barras_ventana = nullptr;
}

// Stretches both inner frames over their bars. It must run again whenever a bar changes size,
// which the event filter takes care of.
void Barras_Iconos::ajusta_marcos() {
    marco_h_->setGeometry(barra_h_->rect());
    marco_v_->setGeometry(barra_v_->rect());
}

// Watches both bars and their inner frames for resizes and double clicks; other events pass
// through untouched.
bool Barras_Iconos::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Resize && (o == barra_h_ || o == barra_v_)) {
        // The frames follow every resize, but the horizontal icons are laid out again only when
        // the window's width differs from the one `coloca_h` noted. A change of height alone does
        // not move them.
        ajusta_marcos();
        // The captions of the horizontal bar take a share of the window's width.
        if (o == barra_h_ && barra_h_->window()->width() != ancho_h_ && !lista_h_.isEmpty())
            coloca_h(lista_h_, x0_h_);
    }
    if (e->type() == QEvent::MouseButtonDblClick) {
        // A double click on a bar opens its customiser.
        if (o == barra_h_ || o == marco_h_) Ejecuta_Orden(QString(Cod::Personalizar_barra_horizontal));
        if (o == barra_v_ || o == marco_v_) Ejecuta_Orden(QString(Cod::Personalizar_barra_vertical));
        // A double click on an inner frame is used up here. Passed on, it would reach the bar
        // behind, whose own filter match would run the same order a second time.
        return o == marco_h_ || o == marco_v_;
    }
    return false;
}

// Returns the button of slot `i`, making it on first use; buttons are hidden and reused, not
// deleted. A new one goes to the end of the vector, so slots must be asked for in order without
// gaps, or index and position would no longer agree.
IcoN* Barras_Iconos::elemento(std::vector<IcoN*>& barra, QWidget* marco, size_t i, bool horizontal) {
    if (i < barra.size()) return barra[i];
    auto* b = new IcoN(int(i), marco);
    b->setObjectName(QStringLiteral("%1_%2").arg(horizontal ? QStringLiteral("IcoH") : QStringLiteral("IcoV")).arg(i));
    connect(b, &IcoN::Tocado, this, [this, horizontal](int, const QString& clave) {
        tip_oculta();
        if (!clave.isEmpty()) Ejecuta_Orden(clave);
        // The order just run may have switched something that an icon displays, so the marks are
        // worked out again after it.
        if (horizontal) marca_h();
    });
    if (horizontal) {
        connect(b, &IcoN::TocadoB2, this, [this](int k, const QString& clave) { IcoH_TocadoB2(k, clave); });
        connect(b, &IcoN::Dentro, this, [this](int k) { IcoH_Dentro(k); });
        connect(b, &IcoN::Fuera, this, [this](int k) { IcoH_Fuera(k); });
    } else {
        connect(b, &IcoN::Dentro, this, [this](int k) { IcoV_Dentro(k); });
        connect(b, &IcoN::Fuera, this, [this](int k) { IcoV_Fuera(k); });
    }
    if (i > 0) barra.push_back(b);
    return b;
}

// The codes now on a bar, in bar order. `isVisibleTo` asks whether the icon itself is hidden, so
// the list is still right while the whole bar is out of sight; slot 0 is passed over.
QStringList Barras_Iconos::Claves(const std::vector<IcoN*>& barra) const {
    QStringList r;
    for (size_t i = 1; i < barra.size(); ++i)
        if (barra[i]->isVisibleTo(barra[i]->parentWidget())) r << barra[i]->Infomacion;
    return r;
}

// Rebuilds the vertical bar from nothing: all icons are hidden and all `En_Barra_V` flags cleared,
// then the placed commands are shown and flagged. Without the clearing, a shorter list would leave
// old icons and flags behind.
void Barras_Iconos::coloca_v(const QStringList& codigos) {
    const QHash<int32_t, int32_t> indice = indice_comandos();
    for (size_t i = 1; i < IcoV.size(); ++i) IcoV[i]->hide();
    for (int32_t e = 1; e <= Tabla_Comandos.NComandos; ++e) Tabla_Comandos.Comandos[size_t(e)].En_Barra_V = 0;
    const auto colocados = Iconos_V_Coloca(codigos, [&](const QString& c) -> int32_t {
        // The vertical bar matches the code as the command's number written out.
        bool ok = false;
        const int n = c.toInt(&ok);
        // The number must write back to the same text: "0123" reads as 123, which is not "0123",
        // so it counts as no command.
        return ok && QString::number(n) == c ? indice.value(n, 0) : 0;
    });
    // Raised before use, so the first placed icon takes slot 1 and the following ones come without
    // gaps, as `elemento` requires.
    size_t i = 0;
    for (const Icono_Colocado& p : colocados) {
        IcoN* b = elemento(IcoV, marco_v_, ++i, false);
        if (p.Tipo == 6) {
            b->Prop(6, QStringLiteral("1000"), QString(), true);
        } else {
            Comando_Ficha& f = Tabla_Comandos.Comandos[size_t(p.Entrada)];
            f.En_Barra_V = -1;
            b->Prop(50, QString::number(f.Id), f.Titulo, true, f.Imagen);
        }
        b->move(px(p.Left), px(p.Top));
        b->show();
    }
}

// Rebuilds the horizontal bar starting at `x0`. The list, the start and the window's width are
// kept so that the event filter can repeat the same layout after a resize.
void Barras_Iconos::coloca_h(const QStringList& codigos, int x0) {
    lista_h_ = codigos;
    x0_h_ = x0;
    ancho_h_ = barra_h_->window()->width();
    const QHash<int32_t, int32_t> indice = indice_comandos();
    for (size_t i = 1; i < IcoH.size(); ++i) IcoH[i]->hide();
    for (int32_t e = 1; e <= Tabla_Comandos.NComandos; ++e) Tabla_Comandos.Comandos[size_t(e)].En_Barra_H = 0;
    // Caption widths vary, so the layout asks for each one: the hidden sample button is set up
    // with the same type, code and text as the real icon, and its width is read back.
    IcoN* muestra = IcoH[0];
    const auto colocados = Iconos_H_Coloca(
        codigos, [&](const QString& c) { return indice.value(Codigo_Numero(c), 0); },
        [&](int32_t e) {
            const QString codigo = QString::number(Tabla_Comandos.Comandos[size_t(e)].Id);
            muestra->Prop(71, codigo, Orden_Texto(codigo), true);
            return muestra->Geometria().Ancho;
        },
        x0);
    size_t i = 0;
    for (const Icono_Colocado& p : colocados) {
        IcoN* b = elemento(IcoH, marco_h_, ++i, true);
        b->NumeroI.clear();
        if (p.Tipo == 5) {
            b->Prop(5, QStringLiteral("S"), QString(), true);
        } else {
            Comando_Ficha& f = Tabla_Comandos.Comandos[size_t(p.Entrada)];
            f.En_Barra_H = -1;
            const QString codigo = QString::number(f.Id);
            b->Prop(71, codigo, Orden_Texto(codigo), true, f.Imagen);
        }
        b->move(px(p.Left), px(p.Top));
        b->show();
    }
    // Last, because the marks are set on buttons that must already carry their codes.
    marca_h();
}

// Marks the switches that are on, using the visibility of both bars and the text of the `cmbCAD`
// box. Only the set in use is marked: the user's icons when pinned, the tab's strip otherwise.
void Barras_Iconos::marca_h() {
    F_qlm* f = ventana_principal(parent());
    if (!f) return;
    const QString cad = f->cmbCAD ? f->cmbCAD->currentText() : QString();
    if (Menus.Barra_H1_Fija != 0) Activa_Iconos(IcoH, f->CooBarH1->isVisible(), f->CooBarV1->isVisible(), cad);
    else if (f->Tira) Activa_Iconos(f->Tira->Iconos(), f->CooBarH1->isVisible(), f->CooBarV1->isVisible(), cad);
}

// Loads the vertical bar; an `inicio` of 0 does nothing. A file that cannot be read leaves the
// list empty, and the bar is then drawn empty.
void Barras_Iconos::Carga_IcoV(int inicio) {
    if (inicio == 0) return;
    Guarda_Procedimiento(QStringLiteral("Carga_IcoV"), [&] {
        QString ruta = Iconos_Ruta_Lectura(Fichero_V);
        // In the 3D view the bar of that view; without its file, the ordinary bar.
        if (En3D_Estado.Activa != 0 && QFileInfo::exists(Iconos_Ruta_Lectura(Fichero_V3D)))
            ruta = Iconos_Ruta_Lectura(Fichero_V3D);
        QByteArray b;
        Iconos_Lectura l;
        if (Iconos_Fichero_Lee(ruta, b)) {
            l = Iconos_V_Lee(b);
            informa_lectura(QStringLiteral("Iconos_Sel_Lee"), ruta, l);
        }
        Barras.Iconos_Sel_Lista = l.codigos;
        coloca_v(l.codigos);
    });
}

// An empty `fichero` means the bar's own file, and `graba` at -1 also stores the codes read as the
// user's bar. An `inicio` of 0 does nothing.
void Barras_Iconos::Carga_IcoH(int inicio, const QString& fichero, int graba) {
    if (inicio == 0) return;
    Guarda_Procedimiento(QStringLiteral("Carga_IcoH 0"), [&] {
        const QString ruta = fichero.isEmpty() ? Iconos_Ruta_Lectura(Fichero_H) : fichero;
        QByteArray b;
        if (!Iconos_Fichero_Lee(ruta, b)) {
            // A chosen bar that cannot be read changes nothing; the bar's own file may simply not
            // exist yet (an empty bar).
            if (!fichero.isEmpty()) {
                MsgBox(QStringLiteral("No se puede leer la barra de iconos:\n") + QDir::toNativeSeparators(ruta),
                       msg::Exclamacion, QStringLiteral("Leer Barra"));
                return;
            }
        }
        const Iconos_Lectura l = Iconos_H_Lee(b);
        informa_lectura(QStringLiteral("Iconos_Sel_LeeH"), ruta, l);
        // Tested before anything is drawn or kept, so a refused file leaves screen, state and
        // stored bar alone.
        if (graba == -1 && l.codigos.isEmpty()) {
            // Storing an empty read would wipe the user's bar: keep it and say why.
            MsgBox(QStringLiteral("El fichero no tiene ningún icono; la Barra Horizontal de Usuario no cambia:\n") +
                       QDir::toNativeSeparators(ruta),
                   msg::Exclamacion, QStringLiteral("Leer Barra"));
            return;
        }
        Barras.Iconos_Sel_Lista = l.codigos;
        Barras.Grupos_Barra_H = Iconos_Grupos(l.codigos);
        coloca_h(l.codigos, 0);
        // What is stored is the cleaned list, without the entries the reader skipped or cut, and
        // not a copy of the chosen file.
        if (graba == -1 && !Iconos_Fichero_Escribe(Iconos_Ruta_Escritura(Fichero_H), Iconos_Escribe(l.codigos)))
            throw ErrorVB(75, Error_Descripcion(75));
    });
}

// Shows and stores a new vertical bar. An empty list or one over the limit is turned down with
// false before any icon moves; otherwise the result is that of the guarded block, where a failed
// write raises error 75.
bool Barras_Iconos::Rehace_IcoV(const QStringList& codigos) {
    if (codigos.isEmpty() || codigos.size() > Iconos_Maximo) return false;
    return Guarda_Procedimiento(QStringLiteral("Carga_IcoV"), [&] {
        coloca_v(codigos);
        if (!Iconos_Fichero_Escribe(Iconos_Ruta_Escritura(Fichero_V), Iconos_Escribe(codigos)))
            throw ErrorVB(75, Error_Descripcion(75));
    });
}

// The horizontal counterpart, under the same limits, with its icons starting at 10 instead of 0.
bool Barras_Iconos::Rehace_IcoH(const QStringList& codigos) {
    if (codigos.isEmpty() || codigos.size() > Iconos_Maximo) return false;
    // The procedure name used for error reports carries the number of icons: three icons give
    // "Carga_IcoH 11003".
    return Guarda_Procedimiento(QStringLiteral("Carga_IcoH %1").arg(11000 + codigos.size()), [&] {
        coloca_h(codigos, 10);
        if (!Iconos_Fichero_Escribe(Iconos_Ruta_Escritura(Fichero_H), Iconos_Escribe(codigos)))
            throw ErrorVB(75, Error_Descripcion(75));
    });
}

// Switches the horizontal bar between the user's pinned icons and the strip of a menu tab, then
// shows the state on the pin button and stores it as a setting.
void Barras_Iconos::Menu_Bloqueo_3D() {
    F_qlm* f = ventana_principal(parent());
    auto& m = Menus;
    if (m.Barra_H1_Fija != 0) {
        int ficha = m.Menu_Fijo;
        // The remembered tab must lie in 1..17 and exist in the loaded menu; otherwise tab 5 is
        // taken, or the last one if there are fewer. With three menus, a remembered 9 becomes 3.
        if (ficha < 1 || ficha > 17 || ficha > m.Menu_Datos.NMenu()) ficha = std::min(5, int(m.Menu_Datos.NMenu()));
        m.Menu_Fijo = int16_t(ficha);
        marco_h_->hide();
        // Cleared before the strip is filled, because `marca_h` and `Icono_H` choose between strip
        // and user bar by this flag.
        m.Barra_H1_Fija = 0;
        if (f) {
            f->Menu011->Marca_Pestana(ficha);
            f->Menus_V->Menu_iconos(ficha, 0);
        }
    } else {
        // Leaves before anything has changed, so neither the flag nor the stored setting is
        // touched by a refused pinning.
        if (En3D_Estado.Activa == -1) {
            MsgBox(QStringLiteral("Menú bloqueado con la Visión 3D"), msg::Exclamacion, QStringLiteral("Visión 3D"));
            return;
        }
        // Passing 0 as `graba` only reads the user's bar; pinning never rewrites its file.
        Carga_IcoH(-1, QString(), 0);
        if (f) {
            f->Menu011->Resalta(false);
            f->Menu011->Marca_Pestana(0);
            f->Tira->Rellena(nullptr);
        }
        ajusta_marcos();
        // The frame starts hidden and is hidden at each unpinning, so it is fitted, shown and
        // raised above whatever shares the bar with it.
        marco_h_->show();
        marco_h_->raise();
        m.Barra_H1_Fija = 1;
    }
    if (Ico2_63) Ico2_63->Fija(m.Barra_H1_Fija == 1 ? 1 : 0);
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Iconos"), QStringLiteral("Fija H1"), m.Barra_H1_Fija);
}

void Barras_Iconos::Pestana_En_Barra(int pestana) {
    if (F_qlm* f = ventana_principal(parent()); f && f->Menus_V) f->Menus_V->Menu_iconos(pestana, 0);
}

// Brings back the pinned state at start-up; `Menus.Barra_H1_Fija` must already hold the stored
// value.
void Barras_Iconos::Bloqueo_Inicial() {
    if (Ico2_63) Ico2_Equipa(Ico2_63, QString(Cod::Fijar_barra_de_usuario));
    // Flipped once, so that the toggle brings the stored state back and writes it again.
    Menus.Barra_H1_Fija = Menus.Barra_H1_Fija == 0 ? 1 : 0;
    // A stored 1 was flipped to 0, so the toggle runs its pinning branch and ends at 1. In the 3D
    // view that branch is refused, and the flag stays 0 while the setting keeps its value. A
    // stored 0 was flipped to 1 and is put back by hand below.
    if (Menus.Barra_H1_Fija == 0) {
        Menu_Bloqueo_3D();
        return;
    }
    // Unpinned: the tab's strip is filled by the start-up's click on the saved tab.
    Menus.Barra_H1_Fija = 0;
    marco_h_->hide();
    if (Ico2_63) Ico2_63->Fija(0);
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Iconos"), QStringLiteral("Fija H1"), 0);
}

// Opens the icon menu for an icon of the strip or of the user's bar, after noting which icon its
// actions will apply to.
void Barras_Iconos::IcoH_TocadoB2(int indice, const QString& clave) {
    Guarda_Procedimiento(QStringLiteral("IIcoH_TocadoB2"), [&] {
        // Only one icon stays highlighted: opening the menu on another one releases the former.
        if (Barras.IcoH_Indice != indice && Barras.IcoH_Indice > 0)
            if (IcoN* antes = Icono_H(Barras.IcoH_Indice)) antes->senalaNo();
        Barras.IcoH_Clave = clave;
        Barras.IcoH_Indice = indice;
        tip_oculta();
        // On the user's own bar an icon can only be removed; on the tab's strip it can change its
        // type or be added to the bar. "Cancelar" shows in both cases.
        const bool propia = Menus.Barra_H1_Fija != 0;
        for (QAction* a : {Ico_Tipo0, Ico_Tipo1, Ico_Tipo2, Ico_anadir_H}) a->setVisible(!propia);
        Ico_eliminar->setVisible(propia);
        // `popup` returns at once, so nothing after it could rely on a choice having been made.
        Ico_ver->popup(QCursor::pos());
    });
}

// Stores display type `tipo` for the command the menu was opened on. The index passed in is not
// used: the key in `Barras` identifies the command.
void Barras_Iconos::Iconos_Configura(int, int tipo) {
    // The display type goes with the command, in the table kept in "Iconos 2019.txt".
    auto& u = Menus.Icono_Usuario;
    if (u.size() < 702) u.resize(702);
    bool ok = false;
    const int codigo = Barras.IcoH_Clave.toInt(&ok);
    // Code and type are kept as 16-bit numbers, so a key that is not a number from 1 to 32767 is
    // ignored before the narrowing.
    if (!ok || codigo <= 0 || codigo > INT16_MAX) return;
    size_t libre = 0, hallado = 0;
    // One pass finds both the command's own slot and the first free one. With codes 120, 0 and 305
    // in slots 1 to 3, setting 305 notes slot 2 as free but ends at slot 3, and the existing entry
    // wins, so a command does not get a second one.
    for (size_t i = 1; i <= 701; ++i) {
        if (u[i].Codigo == 0 && libre == 0) libre = i;
        if (u[i].Codigo == codigo) {
            hallado = i;
            break;
        }
    }
    if (hallado == 0 && libre == 0) {
        MsgBox(QStringLiteral("La tabla de tipos de icono está llena (701 órdenes): el tipo no se guarda."),
               msg::Exclamacion, QStringLiteral("Iconos"));
        return;
    }
    const size_t k = hallado ? hallado : libre;
    u[k] = {int16_t(codigo), int16_t(tipo)};
    Iconos_Guarda();
    // The strip is built again so that the new type shows at once; with the user's bar pinned
    // there is no strip to refresh.
    if (F_qlm* f = ventana_principal(parent()); f && Menus.Barra_H1_Fija == 0 && Menus.Menu_Cargado > 0)
        f->Menus_V->Menu_iconos(Menus.Menu_Cargado, 0);
}

// Gives a code's place in the menu, used only to compare which comes first. An option adds 1, then
// 1 for each entry of its submenu, or 1 more if it has none. After a plain first option (place 0)
// the second is at 2 and its first submenu entry at 3. An unknown code also gives 0.
int Barras_Iconos::Menu_Clave_Busca(const QString& codigo) {
    int n = 0;
    for (const Menu_Titulo& t : Menus.Menu_Datos.Menu)
        for (const Menu_Opcion& o : t.Opcion) {
            ++n;
            if (o.Codigo == codigo) return n - 1;
            if (o.Tipo == Menu_Tipo_Submenu) {
                for (const Menu_Subopcion& s : o.Sub) {
                    ++n;
                    if (s.Codigo == codigo) return n - 1;
                }
            } else {
                ++n;
            }
        }
    return 0;
}

// Adds a code to the stored user bar at its menu position. Only the file changes: the action is
// offered while the bar is unpinned, and pinning reads the file again.
void Barras_Iconos::Iconos_Pon_H(const QString& codigo) {
    Guarda_Procedimiento(QStringLiteral("Iconos_Pon_H"), [&] {
        QStringList lineas;
        lineas_lee(Iconos_Ruta_Lectura(Fichero_H), lineas); // a bar not yet stored is an empty bar
        if (lineas.contains(codigo)) {
            MsgBox(QStringLiteral("Este icono ya existe en la Barra Horizontal de Usuario"), msg::Exclamacion,
                   QStringLiteral("Barra Horizontal Usuario"));
            return;
        }
        if (lineas.size() >= Iconos_Maximo) {
            Error_Informe(QStringLiteral("No puedes añadir mas de 300 iconos"),
                          QStringLiteral("Añadir Iconos en Barra Horizontal Usuario"));
            return;
        }
        const int d = Menu_Clave_Busca(codigo);
        QStringList nueva;
        bool puesto = false;
        for (const QString& l : lineas) {
            const int r = Menu_Clave_Busca(l);
            // The code goes before the first line whose place is not lower than its own. Lines at
            // place 0 are no guide and are stepped over: with places 2, 0 and 8, a code at 5 goes
            // in just before the 8. If no line qualifies it is added at the end.
            if (!puesto && r != 0 && r >= d) {
                nueva << codigo;
                puesto = true;
            }
            nueva << l;
        }
        if (!puesto) nueva << codigo;
        if (!lineas_escribe(Iconos_Ruta_Escritura(Fichero_H), nueva)) throw ErrorVB(75, Error_Descripcion(75));
        MsgBox(QStringLiteral("Icono añadido en Barra Horizontal de Usuario "), msg::Informacion,
               QStringLiteral("Añadir Iconos:"));
    });
}

// Writes the stored bar without any line equal to `codigo`, to `ruta` or, when that is empty, back
// to the bar's own file. Returns true only once the file is written.
bool Barras_Iconos::Iconos_Quita_H(const QString& codigo, const QString& ruta) {
    bool escrito = false;
    Guarda_Procedimiento(QStringLiteral("Iconos_Quita_H"), [&] {
        QStringList lineas;
        if (!lineas_lee(Iconos_Ruta_Lectura(Fichero_H), lineas)) throw ErrorVB(53, Error_Descripcion(53));
        QStringList quedan;
        for (const QString& l : lineas)
            if (l != codigo) quedan << l;
        // A bar may not lose its last icon; nothing is written and the result stays false.
        if (quedan.isEmpty()) {
            MsgBox(QStringLiteral("Debe haber al menos un icono"), msg::Critico,
                   QStringLiteral("Eliminar Iconos Barra H. Usuario"));
            return;
        }
        if (quedan.size() > Iconos_Maximo) throw ErrorVB(9, Error_Descripcion(9));
        const QString destino = ruta.isEmpty() ? Iconos_Ruta_Escritura(Fichero_H) : ruta;
        if (!lineas_escribe(destino, quedan)) throw ErrorVB(75, Error_Descripcion(75));
        barra_h_->update();
        escrito = true;
    });
    return escrito;
}

// An index of 1 saves the user's bar to a chosen file; any other loads one. Cancelling the dialog
// gives an empty path and ends it.
void Barras_Iconos::cmdBarra_Click(int indice) {
    QString nombre = QStringLiteral("Defecto");
    const QString filtro = QStringLiteral(" Barra de Iconos (*.BAR)|*.Bar");
    if (indice == 1) {
        QString ruta = Fichero_Leer(nombre, QStringLiteral("Grabar Barra de Iconos Horizontales:"), filtro,
                                    QStringLiteral("BAR"), -1);
        if (ruta.isEmpty()) return;
        if (QFileInfo(ruta).suffix().isEmpty()) ruta += QStringLiteral(".BAR");
        // With an empty code the removal drops only blank lines, which makes it a plain copy of
        // the stored bar to the chosen path.
        Iconos_Quita_H(QString(), ruta);
    } else {
        const QString ruta = Fichero_Leer(nombre, QStringLiteral("Leer Barra de Iconos Horizontales:"), filtro,
                                          QStringLiteral("BAR"), 0);
        if (ruta.isEmpty()) return;
        // The last -1 makes the chosen file the user's bar from now on, not just for display.
        Carga_IcoH(-1, ruta, -1);
    }
}

// Loads the display types chosen per command. The table always gets its 702 places, with 1 to 701
// in use, even when there is no file; a shorter file leaves the remaining slots as they are.
void Barras_Iconos::Iconos_Lee() {
    auto& u = Menus.Icono_Usuario;
    if (u.size() < 702) u.resize(702);
    QByteArray b;
    if (!Iconos_Fichero_Lee(Iconos_Ruta_Lectura(Fichero_Tipos), b)) return;
    const std::vector<Icono_Tipo_Registro> r = Iconos_Tipos_Lee(b);
    for (size_t i = 1; i < r.size() && i <= 701; ++i) u[i] = {r[i].Codigo, r[i].Tipo};
}

bool Barras_Iconos::Iconos_Guarda() {
    return Guarda_Procedimiento(QStringLiteral("Iconos_Guarda"), [] {
        // The file always has the full 702 records; slots the table lacks are written as blank
        // records.
        std::vector<Icono_Tipo_Registro> r(702);
        const auto& u = Menus.Icono_Usuario;
        for (size_t i = 1; i <= 701 && i < u.size(); ++i) r[i] = {u[i].Codigo, u[i].Tipo};
        if (!Iconos_Fichero_Escribe(Iconos_Ruta_Escritura(Fichero_Tipos), Iconos_Tipos_Escribe(r)))
            throw ErrorVB(75, Error_Descripcion(75));
    });
}

// Takes the tip away and also stops the waiting timer, or a tip would still pop up after the
// pointer had left or the icon had been pressed.
void Barras_Iconos::tip_oculta() {
    Timer2->stop();
    Tarjeta.Visible = false;
    Ventana().Informacion_Oculta();
    Ventana().Interaccion_Refresca();
}

// Finds an icon by index in whichever set the horizontal bar shows now. Gives null for 0, for an
// index past the end and when there is no strip, so callers must test it.
IcoN* Barras_Iconos::Icono_H(int indice) const {
    if (indice <= 0) return nullptr;
    if (Menus.Barra_H1_Fija != 0) return size_t(indice) < IcoH.size() ? IcoH[size_t(indice)] : nullptr;
    F_qlm* f = ventana_principal(parent());
    if (!f || !f->Tira) return nullptr;
    const auto& v = f->Tira->Iconos();
    return size_t(indice) < v.size() ? v[size_t(indice)] : nullptr;
}

void Barras_Iconos::IcoH_Dentro(int indice) {
    if (IcoN* b = Icono_H(indice)) icoh_dentro(b);
}

void Barras_Iconos::icoh_dentro(IcoN* b) {
    Guarda_Procedimiento(QStringLiteral("IcoH_Dentro"), [&] {
        if (Menus.Menu_Cerrado == 0) Ventana().QuitaMenu();
        // Entering the icon whose key was noted last changes nothing, so its tip and its waiting
        // time are not started over.
        if (b->Infomacion == Clave_Icono_Dentro) return;
        tip_oculta();
        // Below the bar, from the icon's left; kept inside the window.
        QWidget* lienzo = personaliza_->fra_Ico->parentWidget();
        const int ancho = int(lienzo->width() * Tw);
        double left = b->mapTo(lienzo, QPoint(0, 0)).x() * Tw + 740;
        // In twips: on a canvas of 1000 pixels (15000), a card 4000 wide at 12000 would run over
        // the edge, so it moves to 15000 - 4000 - 200 = 10800.
        if (left + Tarjeta.Width > ancho) left = ancho - Tarjeta.Width - 200;
        Tarjeta.Left = left;
        Tarjeta.Top = (barra_h_->y() + barra_h_->height()) * Tw + 100;
        Timer2->start();
        // The key is read only when the timer fires, so it must name the icon under the pointer by
        // then.
        Clave_Icono_Dentro = Ayuda_Clave = b->Infomacion;
    });
}

// Also clears the tip's key, so a late timer would find nothing to show.
void Barras_Iconos::IcoH_Fuera(int indice) {
    if (IcoN* b = Icono_H(indice)) b->senalaNo();
    tip_oculta();
    Ayuda_Clave.clear();
}

void Barras_Iconos::IcoV_Dentro(int indice) {
    Guarda_Procedimiento(QStringLiteral("IcoV_Dentro"), [&] {
        if (Menus.Menu_Cerrado == 0) Ventana().QuitaMenu();
        // `at` checks the index, so a wrong one throws inside the guarded block instead of reading
        // past the vector.
        IcoN* b = IcoV.at(size_t(indice));
        if (b->Infomacion == Clave_IcoV_Dentro) return;
        tip_oculta();
        // Right of the bar, level with the icon.
        Tarjeta.Left = (barra_v_->x() + barra_v_->width()) * Tw + 10;
        Tarjeta.Top = (b->mapTo(marco_v_, QPoint(0, 0)).y() + barra_v_->y()) * Tw;
        Timer2->start();
        Clave_IcoV_Dentro = Ayuda_Clave = b->Infomacion;
    });
}

void Barras_Iconos::IcoV_Fuera(int) { tip_oculta(); }

void Barras_Iconos::Ico2_63_Dentro() { Ico2_Dentro(Ico2_63, 63, Ico2_63->Infomacion); }

void Barras_Iconos::Timer2_Timer() {
    Timer2->stop();
    // Only four-character keys get a tip; a key cleared on leaving the icon has none, so nothing
    // is shown.
    if (Ayuda_Clave.size() != 4) return;
    Etiqueta_haz(int16_t(Codigo_Numero(Ayuda_Clave)));
    Tarjeta.Visible = true;
    Ventana().Interaccion_Refresca();
    // The ten seconds count from the moment the tip appears; starting a timer that is already
    // running begins its count again.
    Timer4->start();
}

void Barras_Iconos::Timer4_Timer() {
    Timer4->stop();
    Timer2->stop();
    Tarjeta.Visible = false;
    Ventana().Interaccion_Refresca();
}

// The customiser needs the bar in view. The order is run only when the bar is hidden, so a visible
// one is left alone.
void Barras_Iconos::Barra_Horizontal_Comprueba() {
    if (!barra_h_->isVisible()) Ejecuta_Orden(QString(Cod::Barra_horizontal));
    personaliza_->Abre(true);
}

void Barras_Iconos::Barra_Vertical_Comprueba() {
    // A vertical bar squeezed to almost nothing counts as closed: 1 pixel is 15 twips, under 20,
    // while 2 pixels are 30 and count as open.
    if (!barra_v_->isVisible() || barra_v_->width() * Tw < 20) Ejecuta_Orden(QString(Cod::Barra_vertical));
    personaliza_->Abre(false);
}

} // namespace qlm
