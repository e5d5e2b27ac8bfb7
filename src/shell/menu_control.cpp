#include "shell/menu_control.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

namespace qlm {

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
    fila_ = new QHBoxLayout(barra_);
    fila_->setContentsMargins(4, 2, 4, 2);
    fila_->setSpacing(2);
    connect(pestanas_, &QTabBar::currentChanged, this, [this] { botones_rellena(); });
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
        if (QWidget* w = it->widget()) w->deleteLater();
        delete it;
    }
    const int i = pestanas_->currentIndex();
    if (i >= 0 && i < int(menu_.Menus.size())) {
        for (const Menu_Opcion& o : menu_.Menus[size_t(i)].Opciones) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) {
                fila_->addSpacing(12);
                continue;
            }
            auto* b = new QToolButton(barra_);
            b->setObjectName(QStringLiteral("Orden_") + o.Codigo);
            b->setText(o.Titulo);
            b->setToolTip(o.Ayuda.isEmpty() ? o.Titulo : o.Ayuda);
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
        }
    }
    fila_->addStretch(1);
}

} // namespace qlm
