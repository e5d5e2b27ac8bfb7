/*
 * Shows the layer rows and the main-layer indicator held in Capas_Estado and passes the user's
 * clicks, keys and menu choices on to the layer procedures. Data flows one way: Rellena,
 * Fila_Refresca and Principal_Refresca copy the shared state into the widgets, and the panel
 * itself writes back just the selected row. That row number counts from 1, while the list's own
 * indexes count from 0. While rows are being filled, rellenando_ keeps the list's selection
 * signals from overwriting the stored row. Mouse and key events arrive through one event filter
 * installed on the labels, the list and its viewport.
 */
#include "shell/capas_panel.h"
#include "shell/panel_textos.h"

#include "shell/icono_boton.h"
#include "shell/iconos_fijos.h"

#include "commands/despachador.h"
#include "work/deshacer.h"
#include "model/capa_principal.h"
#include "model/capas_actualiza.h"
#include "model/capas_editor.h"
#include "view/capas_estado.h"
#include "model/capas_ordenes.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "shell/f_qlm.h"
#include "work/ventana.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qlm {

namespace {

// Column 0 holds lamp, tick and name; columns 2 to 4 hold the counts of points, polylines and
// texts.
constexpr int Columna_Color = 1;

// Classic key codes of the keys the list cares about.
int codigo_tecla(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    case Qt::Key_Left: return 37;
    case Qt::Key_Right: return 39;
    // Letters and digits keep their value, as Qt numbers them by character: A gives 65.
    default: return k->key() & 0xFFFF;
    }
}

int boton_clasico(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

QPixmap muestra_color(int32_t rgb, int ancho, int alto) {
    QPixmap p(ancho, alto);
    p.fill(Color_De_RGB(rgb));
    QPainter g(&p);
    g.setPen(Qt::black);
    // The outline is drawn one pixel short because a one-pixel pen covers the far edge too: a 30
    // by 12 swatch takes a rectangle of 29 by 11 and stays whole.
    g.drawRect(0, 0, ancho - 1, alto - 1);
    return p;
}

} // namespace

QIcon Capas_Panel::Icono(int indice) {
    // A lamp lit (on) or dark (off); the main layer's lamp carries a frame.
    QPixmap p(16, 16);
    // A new pixmap has undefined content, so it is cleared before the lamp is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The Relleno indexes draw the same lamp as the plain ones; an index not named in either test
    // gives a dark lamp without a frame.
    const bool encendida = indice == capa_icono::Encendida || indice == capa_icono::Principal_Encendida ||
                           indice == capa_icono::Relleno_Encendida || indice == capa_icono::Relleno_Principal;
    const bool principal = indice == capa_icono::Principal_Encendida || indice == capa_icono::Principal_Apagada ||
                           indice == capa_icono::Relleno_Principal;
    if (principal) {
        g.setPen(QPen(QColor(0, 0, 160), 1.5));
        g.drawRect(QRectF(0.75, 0.75, 14.5, 14.5));
    }
    g.setPen(Qt::darkGray);
    g.setBrush(encendida ? QColor(255, 220, 0) : QColor(110, 110, 110));
    g.drawEllipse(QRectF(3.5, 2.5, 9, 9));
    g.fillRect(QRectF(6, 11.5, 4, 2.5), Qt::darkGray);
    return QIcon(p);
}

Capas_Panel::Capas_Panel(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Capas_Panel"));
    labCapas = new QLabel(QStringLiteral("Capas"), this);
    labCapas->setObjectName(QStringLiteral("labCapas"));
    Lateral_Texto_Pon(labCapas, "10109", Lateral_Caption);
    labCapaPrinc = new QLabel(this);
    labCapaPrinc->setObjectName(QStringLiteral("labCapaPrinc"));
    linPrinc = new QFrame(this);
    linPrinc->setObjectName(QStringLiteral("linPrinc"));
    linPrinc->setFixedWidth(40);
    linPrinc->setAutoFillBackground(true);
    Lateral_Texto_Pon(linPrinc, "10111", Lateral_Tip);
    linPrinc->installEventFilter(this);
    labCapaPrinc->installEventFilter(this);
    // The main layer's line width and colour: the window routes their presses.
    Ico2_36 = Ico2_Nuevo(36, this);
    Ico2_37 = Ico2_Nuevo(37, this);
    Ico2_36->show();
    Ico2_37->show();

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(5);
    ListView1->setHeaderLabels({QStringLiteral("Nombre"), QString(), QString(), QString(), QString()});
    Lateral_Texto_Pon(ListView1, "10110", Lateral_Caption);
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without tracking, moves with no button held would not reach the filter, which hides the
    // information on them.
    ListView1->setMouseTracking(true);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c) ListView1->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    // Both filters are needed: an item view receives its mouse events on the viewport and its keys
    // on the view itself.
    ListView1->viewport()->installEventFilter(this);
    ListView1->installEventFilter(this);
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
        // Covers selection changes made with the keyboard as well as the mouse. During a refill,
        // clearing or reselecting rows also raises this signal, and it must not replace the stored
        // row that Rellena is about to restore.
        if (rellenando_ || !it) return;
        Capas_Estado.Fila_Seleccionada = ListView1->indexOfTopLevelItem(it) + 1;
    });

    auto* cabecera = new QHBoxLayout;
    // Room at the left for the section's fold button.
    cabecera->setContentsMargins(34, 0, 2, 0);
    cabecera->setSpacing(4);
    cabecera->addWidget(labCapas);
    cabecera->addWidget(labCapaPrinc, 1);
    cabecera->addWidget(linPrinc);
    cabecera->addWidget(Ico2_36);
    cabecera->addWidget(Ico2_37);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    lay->addLayout(cabecera);
    lay->addWidget(ListView1, 1);
    menu_construye();
}

// Paints the lamp, tick and colour of one row, counted from 1. A null item or a row outside
// Capas_Estado.Filas is left alone, so the list may briefly be longer than the state.
void Capas_Panel::fila_pinta(QTreeWidgetItem* it, int32_t fila) {
    const auto& f = Capas_Estado.Filas;
    if (!it || fila < 1 || size_t(fila) > f.size()) return;
    const Capa_Fila& r = f[size_t(fila - 1)];
    // The lamp and the colour swatch are drawn again only when they change: a refill after a
    // command leaves the cells it did not change alone, instead of repainting every row.
    constexpr int Rol_Icono = Qt::UserRole + 1;
    // The index last drawn is kept in the item under its own role, as an icon cannot be compared
    // with the number it came from; the swatch below does the same with its colour.
    if (it->icon(0).isNull() || it->data(0, Rol_Icono) != QVariant(int(r.Icono))) {
        it->setIcon(0, Icono(r.Icono));
        it->setData(0, Rol_Icono, int(r.Icono));
    }
    // The tick only displays the state: the row's flags leave out user checking, so a click does
    // not toggle it by itself.
    it->setData(0, Qt::CheckStateRole, r.Marcada ? Qt::Checked : Qt::Unchecked);
    if (it->data(Columna_Color, Qt::DecorationRole).isNull() ||
        it->data(Columna_Color, Qt::UserRole) != QVariant(int(r.Color))) {
        it->setData(Columna_Color, Qt::DecorationRole, muestra_color(r.Color, 30, 12));
        it->setData(Columna_Color, Qt::UserRole, r.Color);
    }
}

namespace {

// A row of the list: its tip is kept once, in the first column, and shown over every column, so
// that a refill after a count changed tells the view of one change, not of one per column.
class Fila_Capa : public QTreeWidgetItem {
public:
    QVariant data(int column, int role) const override {
        return QTreeWidgetItem::data(role == Qt::ToolTipRole ? 0 : column, role);
    }
};

} // namespace

// Texts, counts and tips are written first, then new rows enter the list, then lamps and swatches
// are painted and the stored selection is restored.
void Capas_Panel::Rellena() {
    rellenando_ = true;
    const auto& filas = Capas_Estado.Filas;
    // The same number of rows is written over in place: a refill after a command that changed a
    // count repaints that cell, not the whole list with its header.
    const bool en_sitio = ListView1->topLevelItemCount() == int(filas.size());
    if (!en_sitio) ListView1->clear();
    QList<QTreeWidgetItem*> items;
    for (size_t i = 0; i < filas.size(); ++i) {
        const Capa_Fila& r = filas[i];
        auto* it = en_sitio ? ListView1->topLevelItem(int(i)) : new Fila_Capa;
        // A row told of a change (flags set again, even the same) has all its cells measured anew.
        if (it->flags() != (Qt::ItemIsEnabled | Qt::ItemIsSelectable)) it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        it->setText(0, r.Nombre);
        const int32_t cuentas[] = {r.Puntos, r.Polilineas, r.Textos};
        for (int c = 0; c < 3; ++c) {
            // Counts read as the entities panel writes them ("1.000.000").
            it->setText(2 + c, cuentas[c] > 0 ? Numero_Con_Miles(cuentas[c]) : QString());
            it->setTextAlignment(2 + c, Qt::AlignRight | Qt::AlignVCenter);
        }
        it->setToolTip(0, r.Consejo);
        items << it;
    }
    // From here the list owns the new rows; rows written in place already belong to it.
    if (!en_sitio) ListView1->addTopLevelItems(items);
    for (int i = 0; i < items.size(); ++i) fila_pinta(items[i], i + 1);
    // With five rows, a stored 3 selects items[2], while 0 or 6 selects none. Only the in-place
    // case has to clear the current row, since a rebuilt list starts without one.
    const int32_t sel = Capas_Estado.Fila_Seleccionada;
    if (sel >= 1 && sel <= items.size()) ListView1->setCurrentItem(items[sel - 1]);
    else if (en_sitio) ListView1->setCurrentItem(nullptr);
    rellenando_ = false;
    Principal_Refresca();
}

void Capas_Panel::Fila_Refresca(int32_t fila) {
    rellenando_ = true;
    if (fila == 0) {
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) fila_pinta(ListView1->topLevelItem(i), i + 1);
    } else if (QTreeWidgetItem* it = ListView1->topLevelItem(fila - 1)) {
        fila_pinta(it, fila);
        ListView1->setCurrentItem(it);
    }
    rellenando_ = false;
}

void Capas_Panel::Principal_Refresca() {
    const auto& e = Capas_Estado;
    labCapaPrinc->setText(e.Principal_Nombre);
    QPalette pl = labCapaPrinc->palette();
    pl.setColor(QPalette::WindowText, Color_De_RGB(e.Principal_Color_Texto));
    labCapaPrinc->setPalette(pl);
    QPalette pf = linPrinc->palette();
    pf.setColor(QPalette::Window, Color_De_RGB(e.Principal_Color));
    linPrinc->setPalette(pf);
    // The sample's height follows the width (twips at 15 a pixel), within the caption row.
    linPrinc->setFixedHeight(std::clamp(int(e.Linea_Alto / 15.0 + 0.5), 1, 18));
    Ico2_37->Color(uint32_t(e.Principal_Color) & 0xFFFFFF);
}

// Builds the menu once. The object names matter: menu_muestra finds four of the entries by them to
// replace their captions, so a renamed entry would keep the caption given here.
void Capas_Panel::menu_construye() {
    Mn_Capas = new QMenu(QStringLiteral("Capas"), this);
    Mn_Capas->setObjectName(QStringLiteral("Mn_Capas"));
    auto entrada = [this](const char* nombre, const QString& rotulo, std::function<void()> f) {
        QAction* a = Mn_Capas->addAction(rotulo, this, std::move(f));
        a->setObjectName(QString::fromLatin1(nombre));
        return a;
    };
    entrada("Capa_pon_principal", QStringLiteral("Capa Principal "), [] { Capa_Principal_Pon(); });
    entrada("Cap_crea", QStringLiteral("Crear capa"), [] {
        Ejecuta_Orden(QString(Cod::Nueva_capa));
        CAPAS_ACTUALIZA();
    });
    entrada("Cap_renombrar", QStringLiteral("Renombrar capa "), [] { Cap_renombrarla(); });
    entrada("Cap_editor", QStringLiteral("Editor general "), [] { Capas_Editor(); });
    Mn_Capas->addSeparator();
    entrada("Cap_eliminar", QStringLiteral("Eliminar capa "), [] {
        // The row is read when the entry is chosen, not when the menu is built, so it is the one
        // selected by then.
        Capa_Elimina_Orden(Capas_Estado.Fila_Seleccionada);
        CAPAS_ACTUALIZA();
    });
    Mn_Capas->addSeparator();
    entrada("Cap_Elimiar_vacias", QStringLiteral("Eliminar capas vacias"), [] {
        Ejecuta_Orden(QString(Cod::Borrar_capas_vacias));
        CAPAS_ACTUALIZA();
    });
    entrada("Cap_Elimiar_Desactivadas", QStringLiteral("Eliminar capas desactivadas"), [] {
        // Called before the removal, while the layers are still there.
        Deshacer(0);
        Capas_Elimina_Desactivadas();
    });
    entrada("Cap_Elimiar_todas_Aislando", QStringLiteral("Eliminar capas aislando "),
            [] { Ejecuta_Orden(QString(Cod::Capas_eliminar_aislando)); });
    Mn_Capas->addSeparator();
    entrada("Cap_invertir", QStringLiteral("Invertir estado capas "), [] { Capas_Invertir(); });
    entrada("Cap_Ordenar", QStringLiteral("Ordenar capas"), [] { Ejecuta_Orden(QString(Cod::Ordenar_capas)); });
    entrada("Cap_Agrupar_Iguales", QStringLiteral("Agrupar capas  iguales"),
            [] { Ejecuta_Orden(QString(Cod::Agrupar_capas_iguales)); });
    Mn_Capas->addSeparator();
    entrada("Cap_Camcelar", QStringLiteral("Cancelar"), [this] { ListView1->setFocus(); });
}

void Capas_Panel::menu_muestra(const QPoint& global) {
    // The labels are matched to the names below by position, so Capas_Menu_Rotulos has to give at
    // least four, in this same order.
    const QStringList r = Capas_Menu_Rotulos();
    const char* nombres[] = {"Capa_pon_principal", "Cap_eliminar", "Cap_renombrar", "Cap_Elimiar_todas_Aislando"};
    for (int i = 0; i < 4; ++i)
        if (auto* a = Mn_Capas->findChild<QAction*>(QString::fromLatin1(nombres[i]))) a->setText(r[i]);
    // popup returns at once; the chosen entry runs later from the event loop.
    Mn_Capas->popup(global);
}

// Returning true ends an event here, as for the two main-layer widgets. List events go on to the
// list after the panel's own work, so its normal selection still happens.
bool Capas_Panel::eventFilter(QObject* o, QEvent* e) {
    // A click on the main layer's name switches the current layer on and redraws.
    if (o == labCapaPrinc && e->type() == QEvent::MouseButtonRelease) {
        // Layers count from 1. With a current layer out of range nothing is switched on, but the
        // drawing is still redone.
        if (W.CapaActual >= 1 && W.CapaActual <= W.NCapas) W.Capa_Datos[W.CapaActual].Activa = -1;
        Dibuja();
        return true;
    }
    if (o == linPrinc && e->type() == QEvent::MouseButtonRelease) {
        Ejecuta_Orden(QString(Cod::Grosor_de_linea));
        return true;
    }
    if (o == ListView1 && e->type() == QEvent::KeyPress) {
        // Runs before the list handles the key, so on an arrow key the stored row is still the old
        // one; the new row is stored by the selection signal afterwards.
        ListView1_KeyDown(codigo_tecla(static_cast<QKeyEvent*>(e)), 0);
        ListView1->setFocus();
        return false; // the list still moves its selection
    }
    if (o == ListView1->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The row under the pointer is stored before the release is handled, so the menu acts
            // on the row that was clicked. A release on the empty area keeps the earlier
            // selection.
            if (QTreeWidgetItem* it = ListView1->itemAt(m->position().toPoint()))
                Capas_Estado.Fila_Seleccionada = ListView1->indexOfTopLevelItem(it) + 1;
            if (ListView1_MouseUp(boton_clasico(m->button()), 0)) menu_muestra(m->globalPosition().toPoint());
            ListView1->setFocus();
            break;
        }
        case QEvent::MouseButtonDblClick:
            // The release of the first click has already stored the row.
            ListView1_DblClick();
            ListView1->setFocus();
            break;
        case QEvent::MouseMove:
            Ventana().Informacion_Oculta();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(o, e);
}

// The main window's side of the layer list.
void F_qlm::Capas_Lista_Rellena() { PanelCapas->Rellena(); }
// The panel has to be built before any of these forwarders is called, as they use it directly.
void F_qlm::Capas_Fila_Refresca(int32_t fila) { PanelCapas->Fila_Refresca(fila); }
void F_qlm::Capa_Principal_Refresca() { PanelCapas->Principal_Refresca(); }

} // namespace qlm
