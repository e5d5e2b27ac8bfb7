/*
 * Shows a tree of the program's menus in which ticking a command puts it on the user's horizontal
 * or vertical icon bar. Opening stores which bar is being edited, lays out the frame, fills the
 * tree from the menu data and then ticks what the bar already holds. From then on a change of tick
 * collects all the ticked codes and has the bar rebuilt from that list. Barras.Editando_Barra_H
 * carries the choice of bar between these steps, so it must be set before the tree is ticked.
 */
#include "shell/personaliza_iconos.h"

#include "commands/comandos_tabla.h"
#include "core/error_vb.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "shell/barras_estado.h"
#include "shell/barras_iconos.h"
#include "shell/f_qlm.h"
#include "shell/icono_boton.h"
#include "shell/iconos_ficheros.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "work/ventana.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace qlm {

namespace {

// Each node keeps its key here: a letter for its kind (A menu, K submenu, S option, P option of a
// submenu) followed by the code.
constexpr int Rol_Clave = Qt::UserRole;

// Starts with the object itself and climbs its parents; null when none is the main window, which
// the callers check for.
F_qlm* ventana_de(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<F_qlm*>(o)) return f;
    return nullptr;
}

// The tree disabled and the hourglass on while a tick is stored; both come back however the
// storing ends.
class Tick_En_Curso {
public:
    explicit Tick_En_Curso(QTreeWidget* t) : t_(t) {
        t_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Tick_En_Curso() {
        QApplication::restoreOverrideCursor();
        t_->setEnabled(true);
    }
    // A copy would restore the cursor a second time, and Qt keeps override cursors on a stack.
    Tick_En_Curso(const Tick_En_Curso&) = delete;
    Tick_En_Curso& operator=(const Tick_En_Curso&) = delete;

private:
    // Not owned; the tree must outlive this object.
    QTreeWidget* t_;
};

} // namespace

// Gives -1 when the command is on the bar and 0 otherwise. The key's first letter is dropped
// before its number is read, so "S120" looks for command 120; zero and numbers that do not fit 16
// bits give 0.
int16_t Comando_En_Barra(const QString& clave, bool horizontal) {
    int16_t r = 0;
    Salta_Fallo([&] {
        const int32_t codigo = Codigo_Numero(clave.mid(1));
        if (codigo == 0 || codigo > INT16_MAX || codigo < INT16_MIN) return;
        // The command table is counted from 1.
        for (int32_t i = 1; i <= Tabla_Comandos.NComandos; ++i) {
            const Comando_Ficha& f = Tabla_Comandos.Comandos[size_t(i)];
            // An entry with the right Id but without the bar's flag does not end the search, since
            // a later one may repeat the Id.
            if (f.Id == codigo && (horizontal ? f.En_Barra_H : f.En_Barra_V) == -1) {
                r = -1;
                return;
            }
        }
    });
    return r;
}

// This object belongs to the bars, while the frame and all its controls belong to the canvas.
Personaliza_Iconos::Personaliza_Iconos(QWidget* lienzo, Barras_Iconos* barras)
    : QObject(barras), barras_(barras), lienzo_(lienzo) {
    fra_Ico = new QFrame(lienzo);
    fra_Ico->setObjectName(QStringLiteral("fra_Ico"));
    fra_Ico->setFrameShape(QFrame::StyledPanel);
    fra_Ico->setAutoFillBackground(true);
    fra_Ico->hide();
    Titulo = new QLabel(fra_Ico);
    QFont negrita = Titulo->font();
    negrita.setBold(true);
    Titulo->setFont(negrita);
    TreeView2 = new QTreeWidget(fra_Ico);
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    TreeView2->setHeaderHidden(true);
    TreeView2->setIconSize(QSize(20, 20));
    cmdCerrar = new QPushButton(QStringLiteral("Cerrar Editor de Iconos"), fra_Ico);
    cmdBarra[0] = new QPushButton(QStringLiteral("Leer Barra"), fra_Ico);
    cmdBarra[1] = new QPushButton(QStringLiteral("Grabar Barra"), fra_Ico);
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { Cierra(); });
    connect(cmdBarra[0], &QPushButton::clicked, this, [this] { barras_->cmdBarra_Click(0); });
    connect(cmdBarra[1], &QPushButton::clicked, this, [this] { barras_->cmdBarra_Click(1); });
    // itemChanged also fires for changes made by code, which is why rellena and marca block the
    // tree's signals while they work.
    connect(TreeView2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* n, int columna) {
        if (columna == 0) al_marcar(n);
    });
}

// Qt also reports the frame as not visible while one of its ancestors is hidden.
bool Personaliza_Iconos::Abierto() const { return fra_Ico->isVisible(); }

void Personaliza_Iconos::Abre(bool horizontal) {
    F_qlm* f = ventana_de(lienzo_);
    // The width in pixels is scaled by 15: a bar of 6 pixels gives 90 and passes the test, one of
    // 7 gives 105 and does not.
    if (!horizontal && f && f->CooBarV1->width() * 15 < 100) f->Barras_Iconos_Cambia(0);
    // Set before anything else runs, because marca, al_marcar and Cierra all read it.
    Barras.Editando_Barra_H = horizontal ? -1 : 0;
    Titulo->setText(horizontal ? QStringLiteral("Personalizar la Barra de Iconos Horizontales de Usuario:")
                               : QStringLiteral("Personalizar la Barra de Iconos Verticales de Usuario:"));
    if (fra_Ico->isVisible()) {
        // Asked again while shown: closed properly, so that the window is usable again.
        Cierra();
        return;
    }
    // Captured by reference, so the error text names the step reached when it is built.
    QString paso;
    const bool ok = Guarda_Procedimiento_Literal(
        [&] {
            return horizontal ? QStringLiteral("Menu_Presenta Icono Horizontales ") + paso + QStringLiteral(" - Error nº ")
                              : QStringLiteral("Menu_Presenta Icono Verticales - Error nº ");
        },
        [&] {
            const QRect zona = lienzo_->rect();
            QRect r;
            if (f && horizontal) {
                // QRect::bottom() is the last row inside the rectangle, so one more gives the
                // first free row below the bar.
                const int top = f->CooBarH1->isVisible() ? f->CooBarH1->geometry().bottom() + 1 : f->Menu011->height();
                // 560 / 15 is an integer division: 37 pixels stay free at the bottom.
                r = QRect(0, top, zona.width(), zona.height() - top - 560 / 15);
            } else if (f) {
                const int left = f->CooBarV1->isVisible() ? f->CooBarV1->width() : 0;
                const int top = f->Menu011->height();
                r = QRect(left, top, zona.width() - left, zona.height() - top - 560 / 15);
            } else {
                r = zona;
            }
            fra_Ico->setGeometry(r);
            Titulo->setGeometry(10, 8, r.width() - 20, 24);
            const int tree_h = r.height() - (horizontal ? 500 : 580) / 15;
            // The minimum of 40 keeps the tree from getting a negative height on a very low
            // canvas.
            TreeView2->setGeometry(50 / 15, 600 / 15, r.width() - 200 / 15, std::max(tree_h, 40));
            const int bw = cmdCerrar->sizeHint().width();
            cmdCerrar->setGeometry(r.width() - bw - 600 / 15, 6, bw, 26);
            int x = r.width() - bw - 600 / 15;
            // Placed from right to left, starting at the close button: "Grabar Barra" ends up
            // beside it and "Leer Barra" to the left of that.
            for (int i = 1; i >= 0; --i) {
                const int w = cmdBarra[i]->sizeHint().width();
                x -= w + 8;
                cmdBarra[i]->setGeometry(x, 6, w, 26);
            }
            if (horizontal) barras_->Carga_IcoH(-1, QString(), 0);
            else barras_->Carga_IcoV(-1);
            // Hidden while it is filled and ticked, and shown again once its contents are
            // complete.
            TreeView2->hide();
            Ventana().Etiqueta_XYZ_Pon(0, horizontal ? QStringLiteral("Iconos H...") : QStringLiteral("Iconos V..."));
            paso = QStringLiteral("4");
            rellena();
            paso = QStringLiteral("5");
            // Needs the nodes that rellena has just created.
            marca();
            paso = QStringLiteral("6");
            fra_Ico->raise();
            if (TreeView2->topLevelItemCount() > 0) TreeView2->setCurrentItem(TreeView2->topLevelItem(0));
            fra_Ico->show();
            TreeView2->setEnabled(true);
            TreeView2->show();
            Menu_Desactiva(0);
            if (!horizontal && f && f->CooBarH1->isVisible()) f->Barras_Iconos_Cambia(1);
        });
    // A failure gets the same call that Cierra makes, undoing the Menu_Desactiva(0) above if it
    // was reached.
    if (!ok) Menu_Desactiva(-1);
}

void Personaliza_Iconos::Cierra() {
    fra_Ico->hide();
    Menu_Desactiva(-1);
    F_qlm* f = ventana_de(lienzo_);
    // Counterpart of the last call in Abre: only after editing the vertical bar, and only if the
    // horizontal one is not showing.
    if (f && Barras.Editando_Barra_H == 0 && !f->CooBarH1->isVisible()) f->Barras_Iconos_Cambia(1);
}

void Personaliza_Iconos::rellena() {
    // Otherwise every text, icon and tick set below would reach al_marcar and rebuild the bar.
    const QSignalBlocker b(TreeView2);
    TreeView2->clear();
    // One icon per code, so an image used by several nodes is built once.
    QHash<QString, QIcon> iconos;
    QSet<QString> claves;
    auto icono = [&](const QString& codigo) {
        auto it = iconos.find(codigo);
        if (it == iconos.end()) it = iconos.insert(codigo, QIcon(QPixmap::fromImage(Icono_Imagen(codigo, true))));
        return *it;
    };
    // Gives null for a repeated key, so callers must test the result before hanging children on
    // it. The letter is part of the key: the same code as S and as P makes two nodes.
    auto nodo = [&](QTreeWidgetItem* padre, const QString& clave, const QString& texto, bool con_icono) {
        // A menu that repeats a command keeps one node of it: keys are unique in the tree.
        if (claves.contains(clave)) return static_cast<QTreeWidgetItem*>(nullptr);
        claves.insert(clave);
        auto* n = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(TreeView2);
        n->setText(0, texto);
        n->setData(0, Rol_Clave, clave);
        n->setFlags(n->flags() | Qt::ItemIsUserCheckable);
        n->setCheckState(0, Qt::Unchecked);
        if (con_icono) n->setIcon(0, icono(clave.mid(1)));
        return n;
    };
    const auto& menus = Menus.Menu_Datos.Menu;
    Ventana().Progreso_Rango(0, int(menus.size()));
    for (size_t i = 0; i < menus.size(); ++i) {
        Ventana().Progreso_Valor(int(i + 1));
        // Menus are numbered in thousands by position: the first is "A1000", the second "A2000".
        QTreeWidgetItem* m = nodo(nullptr, QStringLiteral("A%1").arg((i + 1) * 1000), menus[i].Texto.toUpper(), false);
        if (!m) continue;
        for (const Menu_Opcion& o : menus[i].Opcion) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) continue;
            if (o.Tipo == Menu_Tipo_Submenu) {
                QTreeWidgetItem* k = nodo(m, u'K' + o.Codigo, o.Texto, false);
                // A repeated submenu is skipped together with its options.
                if (!k) continue;
                for (const Menu_Subopcion& s : o.Sub) nodo(k, u'P' + s.Codigo, s.Texto, true);
            } else {
                nodo(m, u'S' + o.Codigo, o.Texto, true);
            }
        }
    }
}

void Personaliza_Iconos::marca() {
    const QSignalBlocker b(TreeView2);
    const bool h = Barras.Editando_Barra_H != 0;
    // Sets the node's tick either way, clearing an old one too, and tells whether the command is
    // on the bar.
    auto tick = [&](QTreeWidgetItem* n) {
        const bool en = Comando_En_Barra(n->data(0, Rol_Clave).toString(), h) == -1;
        n->setCheckState(0, en ? Qt::Checked : Qt::Unchecked);
        return en;
    };
    for (int i = 0; i < TreeView2->topLevelItemCount(); ++i) {
        QTreeWidgetItem* m = TreeView2->topLevelItem(i);
        int cuenta = 0;
        for (int j = 0; j < m->childCount(); ++j) {
            QTreeWidgetItem* n = m->child(j);
            // A submenu does not count itself, only its options. A menu with one ticked option and
            // a submenu with two ticked ones reaches 1 + 2 = 3, and both are expanded.
            const bool es_sub = n->data(0, Rol_Clave).toString().startsWith(u'K');
            const bool en = tick(n);
            if (!es_sub && en) ++cuenta;
            int sub = 0;
            for (int k = 0; k < n->childCount(); ++k)
                if (tick(n->child(k))) ++sub;
            cuenta += sub;
            n->setExpanded(sub > 0);
        }
        // The horizontal customiser ticks a menu that holds commands of the bar; both expand it.
        m->setCheckState(0, h && cuenta > 0 ? Qt::Checked : Qt::Unchecked);
        m->setExpanded(cuenta > 0);
    }
}

// Gives the codes without their letter, in tree order; ticked menus and submenus are included.
QStringList Personaliza_Iconos::Marcados() const {
    QStringList r;
    QTreeWidgetItemIterator it(TreeView2);
    for (; *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked) r << (*it)->data(0, Rol_Clave).toString().mid(1);
    return r;
}

// Compares the whole key, letter included, and gives null when no node has it.
QTreeWidgetItem* Personaliza_Iconos::Nodo(const QString& clave) const {
    QTreeWidgetItemIterator it(TreeView2);
    for (; *it; ++it)
        if ((*it)->data(0, Rol_Clave).toString() == clave) return *it;
    return nullptr;
}

void Personaliza_Iconos::al_marcar(QTreeWidgetItem* nodo) {
    // Ignores tick changes that arrive while an earlier one is still being handled, for example
    // from the message box or the rebuilding of the bar.
    if (ocupado_) return;
    ocupado_ = true;
    Guarda_Procedimiento(QStringLiteral("TreeView2_NodeCheck"), [&] {
        const Tick_En_Curso t(TreeView2);
        // The node has already changed state, so the list includes the new tick: exactly
        // Iconos_Maximo codes are accepted and one more is refused.
        const QStringList codigos = Marcados();
        if (codigos.size() > Iconos_Maximo) {
            // One limit for what a bar holds, read or written: the tick that passes it is refused.
            {
                const QSignalBlocker b(TreeView2);
                nodo->setCheckState(0, Qt::Unchecked);
            }
            MsgBox(QStringLiteral("No puedes añadir mas de 300 iconos"), msg::Exclamacion,
                   QStringLiteral("Barra de Iconos de Usuario"));
            // Leaves only the lambda; the tree is enabled again and ocupado_ is still cleared
            // below.
            return;
        }
        // The bar is rebuilt from the complete list, so ticking and unticking take the same path.
        if (Barras.Editando_Barra_H != 0) barras_->Rehace_IcoH(codigos);
        else barras_->Rehace_IcoV(codigos);
    });
    ocupado_ = false;
}

} // namespace qlm
