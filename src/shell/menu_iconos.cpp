#include "shell/menu_iconos.h"

#include "shell/icono_boton.h"
#include "shell/iconos_pestana.h"
#include "shell/idioma.h"

#include <QEvent>
#include <algorithm>
#include <QWidget>

namespace qlm {

namespace {
int px(int twips) { return int(std::lround(twips / 15.0)); }
} // namespace

Tira_Menu::Tira_Menu(QWidget* barra) : QObject(barra), barra_(barra) {
    iconos_.push_back(nullptr);
    Ficha_Ancho_Texto.fill(0);
    for (int i = 1; i <= 16; ++i) Ficha_Ancho_Texto[size_t(i)] = 20;
    barra_->installEventFilter(this);
}

IcoN* Tira_Menu::icono(size_t i) {
    while (iconos_.size() <= i) {
        auto* b = new IcoN(int(iconos_.size()), barra_);
        b->hide();
        connect(b, &IcoN::Tocado, this, [this, b](int, const QString& c) {
            // The press takes the pointer's highlight off, as on the other bars: the command it
            // starts is not shown as the one under the pointer once it has run.
            b->senalaNo();
            if (!c.isEmpty()) emit Orden(c);
        });
        connect(b, &IcoN::TocadoB2, this, [this](int k, const QString& c) { emit Menu_Icono(k, c); });
        connect(b, &IcoN::Dentro, this, [this](int k) { emit Dentro(k); });
        connect(b, &IcoN::Fuera, this, [this](int k) { emit Fuera(k); });
        iconos_.push_back(b);
    }
    return iconos_[i];
}

bool Tira_Menu::eventFilter(QObject*, QEvent* e) {
    // A wider or narrower window fits the strip again.
    if (e->type() == QEvent::Resize && menu_ && barra_->width() != ancho_) Rellena(menu_, tab_);
    return false;
}

void Tira_Menu::Rellena(const Menu_Titulo* menu, int tab) {
    for (size_t i = 1; i < iconos_.size(); ++i) iconos_[i]->hide();
    usados_ = 0;
    menu_ = menu;
    tab_ = tab;
    ancho_ = barra_->width();
    if (!menu) return;
    IcoN* muestra = icono(1);
    const Pestana_Mide mide = [&](int16_t tipo, const QString& clave, const QString& leyenda) {
        muestra->Prop(tipo, tipo == 8 ? clave : QStringLiteral("0"), leyenda, true);
        return muestra->Geometria().Ancho;
    };
    int16_t& largo = Ficha_Ancho_Texto[size_t(std::clamp(tab, 0, 18))];
    // The strip stops short of what else the bar shows at its right end (the side panel's switch),
    // so that no command lies under it.
    int ancho = barra_->width();
    for (QWidget* w : barra_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(barra_) && w->x() > barra_->width() / 2 &&
            std::find(iconos_.begin(), iconos_.end(), w) == iconos_.end())
            ancho = std::min(ancho, w->x());
    const auto v = Pestana_Ajusta(*menu, tab, largo, int(ancho * 15.0), Ico_Tipo, mide);
    for (size_t k = 0; k < v.size(); ++k) {
        const Pestana_Icono& c = v[k];
        IcoN* b = icono(k + 1);
        QImage img;
        if (c.Item > 0) {
            const Menu_Opcion& o = menu->Opcion[size_t(c.Item - 1)];
            img = c.Subitem > 0 ? o.Sub[size_t(c.Subitem - 1)].Icono : o.Icono;
        }
        b->Prop(c.Tipo, c.Tipo == 5 ? QString() : c.Clave, c.Leyenda, true, img);
        b->NumeroI = c.NumeroI;
        b->setObjectName(c.Tipo == 5 || c.Tipo == 8 ? QString() : QStringLiteral("Orden_") + c.Clave);
        b->move(px(c.Left), px(c.Top));
        b->show();
        b->raise();
    }
    usados_ = int(v.size());
    emit Rellenada();
}

} // namespace qlm
