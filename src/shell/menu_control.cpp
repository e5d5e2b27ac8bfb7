#include "shell/menu_control.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>
#include <vector>

namespace qlm {

namespace {

// Lays its items out left to right at their natural widths and starts a new row where the next
// one would not fit, so no caption is ever squeezed.
class Filas_Flujo : public QLayout {
public:
    explicit Filas_Flujo(QWidget* padre) : QLayout(padre) {}
    ~Filas_Flujo() override {
        while (QLayoutItem* it = takeAt(0)) delete it;
    }
    void addItem(QLayoutItem* it) override { items_.push_back(it); }
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < count() ? items_[size_t(i)] : nullptr; }
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count()) return nullptr;
        QLayoutItem* it = items_[size_t(i)];
        items_.erase(items_.begin() + i);
        return it;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override { return coloca(QRect(0, 0, ancho, 0), false); }
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override {
        QSize s;
        for (QLayoutItem* it : items_) s = s.expandedTo(it->minimumSize());
        const QMargins m = contentsMargins();
        return s + QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        coloca(r, true);
    }

private:
    int coloca(const QRect& r, bool aplica) const {
        const QRect zona = r.marginsRemoved(contentsMargins());
        int x = zona.x(), y = zona.y(), alto_fila = 0;
        for (QLayoutItem* it : items_) {
            const QSize s = it->sizeHint();
            if (x > zona.x() && x + s.width() > zona.right() + 1) {
                x = zona.x();
                y += alto_fila + spacing();
                alto_fila = 0;
            }
            if (aplica) it->setGeometry(QRect(QPoint(x, y), s));
            x += s.width() + spacing();
            alto_fila = std::max(alto_fila, s.height());
        }
        return y + alto_fila - r.y() + contentsMargins().bottom();
    }
    std::vector<QLayoutItem*> items_;
};

// A shortcut written as the key's name ("Ctrl+S", "F1"), which is worth showing beside a caption.
bool tecla_con_nombre(const QString& t) { return !t.isEmpty() && !t.front().isDigit(); }

} // namespace

Menu_Control::Menu_Control(QWidget* barra, QWidget* padre) : QWidget(padre), barra_(barra) {
    setObjectName(QStringLiteral("Menu011"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    pestanas_ = new QTabBar(this);
    pestanas_->setObjectName(QStringLiteral("Menu011_Pestanas"));
    pestanas_->setDrawBase(false);
    pestanas_->setExpanding(false);
    lay->addWidget(pestanas_);
    lay->addStretch(1);
    fila_ = new Filas_Flujo(barra_);
    fila_->setContentsMargins(4, 2, 4, 2);
    fila_->setSpacing(2);
    connect(pestanas_, &QTabBar::currentChanged, this, [this] { botones_rellena(); });
    // The click arrives before the tab changes: the chosen tab is still the old one.
    connect(pestanas_, &QTabBar::tabBarClicked, this, [this](int i) { Pestana_Clic(i); });
}

void Menu_Control::Carga(const Menu_Definicion& menu) {
    menu_ = menu;
    const QSignalBlocker b(pestanas_);
    while (pestanas_->count()) pestanas_->removeTab(0);
    for (const Menu_Principal& p : menu_.Menus) pestanas_->addTab(p.Titulo);
    pestanas_->setCurrentIndex(menu_.Menus.empty() ? -1 : 0);
    botones_rellena();
}

int Menu_Control::Pestana() const { return pestanas_->currentIndex(); }

void Menu_Control::Pestana_Pon(int i) {
    const int n = pestanas_->count();
    if (n == 0) return;
    i %= n;
    if (i < 0) i += n;
    pestanas_->setCurrentIndex(i);
}

void Menu_Control::Pestana_Paso(int paso) { Pestana_Pon(Pestana() + paso); }

void Menu_Control::Pestana_Clic(int i) {
    if (i < 0 || i >= int(menu_.Menus.size())) return;
    const bool barra_oculta = !barra_ || barra_->isHidden();
    if (i != Pestana()) {
        Pestana_Pon(i);
        if (!barra_oculta) return;
    }
    Despliega(i);
}

void Menu_Control::Despliega(int i) {
    if (i < 0 || i >= int(menu_.Menus.size())) return;
    if (desplegable_) desplegable_->deleteLater();
    desplegable_ = new QMenu(this);
    desplegable_->setObjectName(QStringLiteral("Menu011_Desplegable"));
    desplegable_->setAttribute(Qt::WA_DeleteOnClose, false);
    for (const Menu_Opcion& o : menu_.Menus[size_t(i)].Opciones) {
        if (o.Tipo == Menu_Tipo_Sin_Entrada) {
            desplegable_->addSeparator();
        } else if (o.Tipo == Menu_Tipo_Submenu) {
            QMenu* sub = desplegable_->addMenu(o.Titulo);
            for (const Menu_Subopcion& s : o.Subopciones) {
                const QString codigo = s.Codigo;
                sub->addAction(s.Titulo, this, [this, codigo] { emit Orden(codigo); });
            }
        } else {
            const QString codigo = o.Codigo;
            QAction* a = desplegable_->addAction(o.Titulo, this, [this, codigo] { emit Orden(codigo); });
            a->setToolTip(o.Ayuda);
            if (tecla_con_nombre(o.Tecla)) a->setText(o.Titulo + u'\t' + o.Tecla);
        }
    }
    desplegable_->popup(pestanas_->mapToGlobal(pestanas_->tabRect(i).bottomLeft()));
}

void Menu_Control::Bloquear1(bool habilitado) {
    setEnabled(habilitado);
    if (barra_) barra_->setEnabled(habilitado);
}

void Menu_Control::wheelEvent(QWheelEvent* e) {
    Pestana_Paso(e->angleDelta().y() > 0 ? -1 : 1);
    e->accept();
}

void Menu_Control::botones_rellena() {
    while (QLayoutItem* it = fila_->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    const int i = pestanas_->currentIndex();
    if (i >= 0 && i < int(menu_.Menus.size())) {
        for (const Menu_Opcion& o : menu_.Menus[size_t(i)].Opciones) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) {
                fila_->addItem(new QSpacerItem(12, 1));
                continue;
            }
            auto* b = new QToolButton(barra_);
            b->setObjectName(QStringLiteral("Orden_") + o.Codigo);
            b->setText(o.Titulo);
            QString ayuda = o.Ayuda.isEmpty() ? o.Titulo : o.Ayuda;
            if (tecla_con_nombre(o.Tecla)) ayuda += QStringLiteral(" (") + o.Tecla + u')';
            b->setToolTip(ayuda);
            b->setAutoRaise(true);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            if (o.Tipo == Menu_Tipo_Submenu) {
                auto* m = new QMenu(b);
                for (const Menu_Subopcion& s : o.Subopciones) {
                    const QString codigo = s.Codigo;
                    m->addAction(s.Titulo, this, [this, codigo] { emit Orden(codigo); });
                }
                b->setMenu(m);
                b->setPopupMode(QToolButton::InstantPopup);
            } else {
                const QString codigo = o.Codigo;
                connect(b, &QToolButton::clicked, this, [this, codigo] { emit Orden(codigo); });
            }
            fila_->addWidget(b);
            b->show();
        }
    }
    fila_->invalidate();
}

} // namespace qlm
