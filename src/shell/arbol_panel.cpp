/*
 * Shows the work tree held in Arbol_Estado in a Qt tree widget and passes clicks, keys, check
 * marks and menu choices on to the program's tree handlers. The model is the master: Rellena
 * rebuilds the items from it, marcas_refleja only updates marks, colours and pictures, and each
 * item finds its node again by the key stored in it. Changing the widget from code also fires Qt
 * signals, so the shared flag rellenando_ mutes the handlers during such changes. Mouse and key
 * events pass through eventFilter before the widget sees them.
 */
#include "shell/arbol_panel.h"
#include "shell/panel_textos.h"

#include "commands/teclado.h"
#include "model/arbol_ordenes.h"
#include "model/arbol_trabajo.h"
#include "platform/picture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace qlm {

namespace {

// Data role under which column 0 of an item holds its node's key, the link between widget and
// model.
constexpr int Rol_Clave = Qt::UserRole;

// Button numbers as the handlers expect them: right 2, middle 4, and 1 for all else.
int boton_de(Qt::MouseButton b) { return b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 1; }

// The modifiers add up as bits: Shift 1, Ctrl 2, Alt 4, so Shift with Ctrl gives 3.
int mayusculas_de(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

Arbol_Panel::Arbol_Panel(QTreeWidget* arbol, QCheckBox* casillas, QLabel* lab_arbol, QLabel* lab_clase,
                         QLabel* lab_d, QObject* padre)
    : QObject(padre), arbol_(arbol), casillas_(casillas), lab_arbol_(lab_arbol), lab_clase_(lab_clase),
      lab_d_(lab_d) {
    arbol_->setHeaderHidden(true);
    arbol_->setIndentation(5 + 10);
    arbol_->setRootIsDecorated(true);
    arbol_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, Qt sends mouse moves only while a button is held down.
    arbol_->setMouseTracking(true);
    // The filter goes on two objects because keys arrive at the tree itself and mouse events at
    // its viewport.
    arbol_->installEventFilter(this);
    vista_ = arbol_->viewport();
    vista_->installEventFilter(this);
    // A click on the drawing's name edits its name and folder.
    lab_clase_->installEventFilter(this);
    Lateral_Texto_Pon(lab_arbol_, "10107", Lateral_Tip);
    Lateral_Texto_Pon(lab_clase_, "10108", Lateral_Tip);
    connect(arbol_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
        if (!rellenando_ && it) TreeView1_NodeClick(it->data(0, Rol_Clave).toString());
    });
    // Also fires when the arrow keys move through the tree, so the model's selection follows
    // without a click. The item is null when the tree is emptied.
    connect(arbol_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* it, QTreeWidgetItem*) {
        if (!rellenando_ && it) Arbol_Seleccion_Pon(it->data(0, Rol_Clave).toString());
    });
    // Qt sends this for a change of text, icon or colour too, not just for a check mark. Comparing
    // with the node's mark lets only a real change of the mark through.
    connect(arbol_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int) {
        if (rellenando_ || !it || Arbol_Estado.Casillas == 0) return;
        const QString clave = it->data(0, Rol_Clave).toString();
        const Arbol_Nodo* n = Arbol_Estado.Modelo.Busca(clave);
        const bool marcado = it->checkState(0) == Qt::Checked;
        if (!n || n->Marcado == marcado) return;
        TreeView1_NodeCheck(clave, marcado);
        // Shows the marks again from the model, whatever the handler made of the change.
        marcas_refleja();
    });
    // A selected group expands and the group selected before collapses.
    connect(arbol_, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (rellenando_) return;
        marcas_refleja();   // the selected group's picture
        const auto sel = arbol_->selectedItems();
        // Only a top-level group goes on from here; selecting a drawing leaves the groups as they
        // are.
        if (sel.isEmpty() || sel.front()->parent()) return;
        for (int i = 0; i < arbol_->topLevelItemCount(); ++i)
            if (arbol_->topLevelItem(i) != sel.front()) arbol_->topLevelItem(i)->setExpanded(false);
        sel.front()->setExpanded(true);
    });
    connect(casillas_, &QCheckBox::toggled, this, [this](bool marcado) {
        if (!rellenando_) Arbol_Casillas_Pon(marcado);
    });
}

// Gives the 16 by 16 icon of a picture index, drawn at its first use and then taken from
// imagenes_. An index outside the table gets a grey sheet with a question mark.
QIcon Arbol_Panel::imagen(int indice) {
    auto it = imagenes_.find(indice);
    if (it != imagenes_.end()) return it->second;
    // Each role its own colour and letter: groups are folders, drawings small sheets.
    static const struct {
        int indice;
        QRgb color;
        // A blank means that no letter is drawn.
        char letra;
    } roles[] = {{20, 0xe0b040, ' '}, {21, 0xc89830, ' '}, {29, 0x808080, 'D'}, {30, 0x3070c0, 'P'},
                 {31, 0x30a040, 'L'}, {32, 0xa05030, 'S'}, {33, 0x8040a0, 'T'}, {34, 0x606060, 'B'},
                 {35, 0x2090a0, 'H'}, {36, 0xd03030, 'S'}, {37, 0xd03030, 'L'}};
    QRgb color = 0x808080;
    char letra = '?';
    for (const auto& r : roles)
        if (r.indice == indice) color = r.color, letra = r.letra;
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // QColor built from a QRgb ignores the alpha byte, so the table's six-digit colours come out
    // opaque.
    g.setPen(QColor(color).darker(150));
    g.setBrush(QColor(color));
    if (indice == arbol_img::Grupo || indice == arbol_img::Grupo_Sel) g.drawRect(1, 4, 13, 10);
    else g.drawRoundedRect(2, 1, 11, 14, 2, 2);
    if (letra != ' ') {
        g.setPen(Qt::white);
        QFont f = g.font();
        f.setPixelSize(10);
        f.setBold(true);
        g.setFont(f);
        g.drawText(QRect(2, 1, 11, 14), Qt::AlignCenter, QString(QLatin1Char(letra)));
    }
    // The painter must let go of the pixmap before the pixmap is copied into the icon.
    g.end();
    return imagenes_[indice] = QIcon(p);
}

// Rebuilds the tree from the model. A hidden tree is left empty and hidden, and its labels are not
// refreshed.
void Arbol_Panel::Rellena() {
    // Set before the first change, because setChecked and clear below already fire signals that
    // would otherwise run commands.
    rellenando_ = true;
    const Arbol_Modelo& m = Arbol_Estado.Modelo;
    casillas_->setChecked(Arbol_Estado.Casillas != 0);
    arbol_->hide();
    arbol_->clear();
    if (Arbol_Estado.Oculto) {
        rellenando_ = false;
        return;
    }
    std::map<QString, QTreeWidgetItem*> grupos;
    QTreeWidgetItem* seleccion = nullptr;
    for (const Arbol_Nodo& n : m.Nodos) {
        QTreeWidgetItem* it = nullptr;
        if (n.Padre.isEmpty()) {
            it = new QTreeWidgetItem(arbol_, {n.Texto});
            grupos[n.Clave] = it;
        } else {
            auto g = grupos.find(n.Padre);
            // A drawing is attached only if its group has already been met, so the model must list
            // a group before its drawings.
            if (g == grupos.end()) continue;
            it = new QTreeWidgetItem(g->second, {n.Texto});
        }
        it->setData(0, Rol_Clave, n.Clave);
        it->setIcon(0, imagen(n.Imagen));
        if (n.Clave == m.Seleccion) seleccion = it;
    }
    marcas_refleja();
    arbol_->show();
    rellenando_ = true;
    if (!m.Expandir.isEmpty()) {
        auto g = grupos.find(m.Expandir);
        // The handler that expands a selected group is muted here, so the group is opened
        // explicitly. The selection is restored only when the model names a group to expand.
        if (g != grupos.end()) g->second->setExpanded(true);
        if (seleccion) {
            arbol_->setCurrentItem(seleccion);
            arbol_->scrollToItem(seleccion);
        }
    }
    // Released only after setCurrentItem, so that restoring the selection does not count as a
    // choice of the user.
    rellenando_ = false;
    Etiquetas();
}

// Brings marks, colours and pictures into line with the model without rebuilding, so expanded
// groups and the selection stay.
void Arbol_Panel::marcas_refleja() {
    // Rellena calls this with the flag already set and the signal handlers call it with the flag
    // clear, so the earlier value is restored at the end instead of plain false.
    const bool previo = rellenando_;
    rellenando_ = true;
    const Arbol_Modelo& m = Arbol_Estado.Modelo;
    for (QTreeWidgetItemIterator it(arbol_); *it; ++it) {
        const Arbol_Nodo* n = m.Busca((*it)->data(0, Rol_Clave).toString());
        if (!n) continue;
        // With check boxes off, the state is replaced by an empty value, because Qt draws a box
        // for as long as an item has a check state.
        if (Arbol_Estado.Casillas != 0) {
            (*it)->setFlags((*it)->flags() | Qt::ItemIsUserCheckable);
            (*it)->setCheckState(0, n->Marcado ? Qt::Checked : Qt::Unchecked);
        } else {
            (*it)->setData(0, Qt::CheckStateRole, QVariant());
        }
        (*it)->setForeground(0, n->Color != 0 ? QBrush(Color_De_RGB(n->Color)) : QBrush());
        // The selected group shows its own picture.
        if (n->Imagen_Sel != 0) (*it)->setIcon(0, imagen((*it)->isSelected() ? n->Imagen_Sel : n->Imagen));
    }
    rellenando_ = previo;
}

void Arbol_Panel::Etiquetas() {
    const Arbol_Modelo& m = Arbol_Estado.Modelo;
    lab_arbol_->setText(m.labArbol);
    lab_clase_->setText(m.labClase);
    lab_d_->setText(m.labD);
}

// Makes the first item with this key current; an unknown key changes nothing. The flag is not
// raised here, so the selection handlers respond as they do to the user.
void Arbol_Panel::Selecciona(const QString& clave) {
    for (QTreeWidgetItemIterator it(arbol_); *it; ++it)
        if ((*it)->data(0, Rol_Clave).toString() == clave) {
            arbol_->setCurrentItem(*it);
            return;
        }
}

// Builds the context menu anew from Arbol_Estado.Menu each time and runs it at a point given in
// viewport coordinates.
void Arbol_Panel::Menu_Muestra(double x, double y) {
    QMenu menu(arbol_);
    std::map<QString, QMenu*> submenus;
    for (const Arbol_Menu_Entrada& e : Arbol_Estado.Menu) {
        if (!e.Visible) continue;
        QMenu* destino = &menu;
        if (!e.Padre.isEmpty()) {
            auto s = submenus.find(e.Padre);
            // Entries of a hidden submenu end here, since their parent was never added to the map.
            // A parent must also come before its entries in the list.
            if (s == submenus.end()) continue;
            destino = s->second;
        }
        if (e.Texto == u"-") {
            destino->addSeparator();
            continue;
        }
        // An entry becomes a submenu when another one names it as parent; it then has no action of
        // its own.
        const bool con_submenu = std::any_of(Arbol_Estado.Menu.begin(), Arbol_Estado.Menu.end(),
                                             [&](const Arbol_Menu_Entrada& h) { return h.Padre == e.Nombre; });
        if (con_submenu) {
            submenus[e.Nombre] = destino->addMenu(e.Texto);
            continue;
        }
        // The action keeps its own copy of the name, so it does not depend on the menu entry still
        // being in the list.
        const QString nombre = e.Nombre;
        destino->addAction(e.Texto, this, [nombre] { Arbol_Menu_Elige(nombre); });
    }
    menu.exec(arbol_->viewport()->mapToGlobal(QPoint(int(x), int(y))));
}

// Returning true stops an event here; otherwise the widget handles it after the program's handler.
// A left press thus reaches TreeView1_MouseDown first, and the click Qt makes of it reaches
// TreeView1_NodeClick later.
bool Arbol_Panel::eventFilter(QObject* o, QEvent* e) {
    if (o == lab_clase_ && e->type() == QEvent::MouseButtonPress) {
        int16_t cancelado = 0;
        Dibujo_Renombrar(cancelado);
        return true;
    }
    if (o == vista_) {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            const QPointF p = m->position();
            TreeView1_MouseDown(boton_de(m->button()), mayusculas_de(m->modifiers()), p.x(), p.y());
            // The right button opens the menu without moving the selection: the menu's captions
            // name the selected node and its entries act on the node last clicked.
            if (m->button() == Qt::RightButton) return true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(e);
            // The press was withheld from the tree, so the matching release is withheld too.
            if (m->button() == Qt::RightButton) return true;
        } else if (e->type() == QEvent::MouseMove) {
            auto* m = static_cast<QMouseEvent*>(e);
            TreeView1_MouseMove(boton_de(m->button()), mayusculas_de(m->modifiers()), m->position().x(),
                                m->position().y());
        }
    } else if (o == arbol_ && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The handler works with Windows virtual key codes, so the Qt key is translated first.
        const int codigo = Tecla_VK(k->key(), k->modifiers());
        TreeView1_KeyDown(codigo, mayusculas_de(k->modifiers()));
        // Delete, 0 and F2 are the tree's own; the other keys also move through the tree.
        if (codigo == 46 || codigo == 48 || codigo == 113) return true;
    }
    return QObject::eventFilter(o, e);
}

} // namespace qlm
