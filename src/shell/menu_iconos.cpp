#include "shell/menu_iconos.h"

#include "shell/icono_boton.h"
#include "shell/iconos_pestana.h"
#include "shell/idioma.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace qlm {

namespace {
int px(int twips) { return int(std::lround(twips / 15.0)); }

// The picture of "Más órdenes": a light tile with a double chevron pointing down.
QImage imagen_mas() {
    QImage i(32, 32, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    p.setBrush(QColor(0xF4, 0xF4, 0xF0));
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    p.setPen(QPen(QColor(0x20, 0x40, 0x80), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    for (int y : {8, 16}) p.drawPolyline(QPolygonF({QPointF(9, y), QPointF(16, y + 7), QPointF(23, y)}));
    return i;
}

// The picture a command shows: its own, else the one the menu gives it.
QImage imagen_orden(const QString& codigo, const QImage& del_menu) {
    const QImage i = Icono_Imagen(codigo, false);
    return i.isNull() ? del_menu : i;
}
} // namespace

Tira_Menu::Tira_Menu(QWidget* barra) : QObject(barra), barra_(barra) {
    iconos_.push_back(nullptr);
    Ficha_Ancho_Texto.fill(0);
    for (int i = 1; i <= 16; ++i) Ficha_Ancho_Texto[size_t(i)] = Pestana_Largo_Maximo;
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
            if (plegadas_.count(b)) Despliega(b);
            else if (!c.isEmpty()) emit Orden(c);
        });
        // A drop-down is no command: it has no display type to choose nor place on the user's bar.
        connect(b, &IcoN::TocadoB2, this, [this, b](int k, const QString& c) {
            if (!plegadas_.count(b)) emit Menu_Icono(k, c);
        });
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

void Tira_Menu::Despliega(IcoN* boton) {
    const auto it = plegadas_.find(boton);
    if (it == plegadas_.end() || !menu_) return;
    if (desplegado_) desplegado_->close();
    auto* m = new QMenu(barra_);
    m->setAttribute(Qt::WA_DeleteOnClose);
    m->setToolTipsVisible(true);
    auto anade = [this](QMenu* a_menu, const QString& codigo, const QString& texto, const QImage& img) {
        const QString entero = texto.simplified();
        QAction* a = a_menu->addAction(QIcon(QPixmap::fromImage(imagen_orden(codigo, img))),
                                       QString(entero).replace(u'&', QStringLiteral("&&")));
        a->setToolTip(entero + QStringLiteral(" (") + codigo + u')');
        a->setData(codigo);
        if (const std::optional<int16_t> m = Marca ? Marca(codigo) : std::nullopt; m && (*m == 0 || *m == 1)) {
            a->setCheckable(true);
            a->setChecked(*m == 1);
        }
        // The command runs once the drop-down has finished with the click: a command that waits
        // on a dialog lets the closed drop-down be deleted, and it must not be in its own handler.
        connect(a, &QAction::triggered, this, [this, codigo] { emit Orden(codigo); }, Qt::QueuedConnection);
    };
    QMenu* grupo = nullptr;
    int item_grupo = 0;
    for (const auto& [item, sub] : it->second) {
        if (item < 1 || item > menu_->NOpcion()) continue;
        const Menu_Opcion& o = menu_->Opcion[size_t(item - 1)];
        if (o.Tipo == Menu_Tipo_Submenu && sub == 0) {
            // A whole group of "Más órdenes": a sub-menu under its name.
            grupo = m->addMenu(o.Texto.simplified());
            grupo->setToolTipsVisible(true);
            item_grupo = item;
            continue;
        }
        if (sub > 0 && sub <= o.NSub()) {
            const Menu_Subopcion& s = o.Sub[size_t(sub - 1)];
            anade(grupo && item_grupo == item ? grupo : m, s.Codigo, s.Texto, s.Icono);
        } else if (sub == 0) {
            anade(m, o.Codigo, o.Texto, o.Icono);
        }
    }
    desplegado_ = m;
    m->popup(boton->mapToGlobal(QPoint(0, boton->height())));
}

void Tira_Menu::Rellena(const Menu_Titulo* menu, int tab) {
    for (size_t i = 1; i < iconos_.size(); ++i) iconos_[i]->hide();
    plegadas_.clear();
    if (desplegado_) desplegado_->close();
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
        // A drop-down's arrow stands between its picture and its caption.
        b->grosor(c.Plegadas.empty() ? 0 : 1);
        if (!c.Plegadas.empty()) {
            // A drop-down shows the picture of the first command it holds (the one of "Más
            // órdenes" for that one) and holds no command of its own.
            b->Prop(c.Tipo, c.Clave.isEmpty() ? QStringLiteral("0") : c.Clave, c.Leyenda, true);
            const auto [item, sub] = c.Item > 0 ? c.Plegadas.front() : std::pair{0, 0};
            if (item > 0) {
                const Menu_Subopcion& s = menu->Opcion[size_t(item - 1)].Sub[size_t(sub - 1)];
                b->ImagHaz(imagen_orden(s.Codigo, s.Icono));
            } else {
                b->ImagHaz(imagen_mas());
            }
            b->setObjectName(QStringLiteral("Desplegable_") + (c.Item > 0 ? QString::number(c.Item) : QStringLiteral("Mas")));
            plegadas_[b] = c.Plegadas;
        } else {
            b->Prop(c.Tipo, c.Tipo == 5 ? QString() : c.Clave, c.Leyenda, true, img);
            b->setObjectName(c.Tipo == 5 || c.Tipo == 8 ? QString() : QStringLiteral("Orden_") + c.Clave);
        }
        b->NumeroI = c.NumeroI;
        b->move(px(c.Left), px(c.Top));
        b->show();
        b->raise();
    }
    usados_ = int(v.size());
    emit Rellenada();
}

} // namespace qlm
