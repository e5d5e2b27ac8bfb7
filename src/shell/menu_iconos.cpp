#include "shell/menu_iconos.h"

#include <QLayout>
#include <QMenu>
#include <QToolButton>
#include <QWidget>
#include <vector>

namespace qlm {

namespace {

// Lays its items out left to right at their natural widths and starts a new row where the next
// one would not fit.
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
bool tecla_con_nombre(const QString& t) { return t.size() > 1; }

} // namespace

Tira_Menu::Tira_Menu(QWidget* barra) : QObject(barra), barra_(barra) {
    fila_ = new Filas_Flujo(barra_);
    fila_->setContentsMargins(4, 2, 4, 2);
    fila_->setSpacing(2);
}

void Tira_Menu::Rellena(const Menu_Titulo* menu) {
    while (QLayoutItem* it = fila_->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete it;
    }
    if (menu) {
        for (const Menu_Opcion& o : menu->Opcion) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) {
                fila_->addItem(new QSpacerItem(12, 1));
                continue;
            }
            auto* b = new QToolButton(barra_);
            b->setObjectName(QStringLiteral("Orden_") + o.Codigo);
            b->setText(o.Texto);
            if (!o.Icono.isNull()) {
                b->setIcon(QIcon(QPixmap::fromImage(o.Icono)));
                b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            } else {
                b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            }
            QString ayuda = o.Ayuda.isEmpty() ? o.Texto : o.Ayuda;
            if (tecla_con_nombre(o.Tecla)) ayuda += QStringLiteral(" (") + o.Tecla + u')';
            b->setToolTip(ayuda);
            b->setAutoRaise(true);
            if (o.Tipo == Menu_Tipo_Submenu) {
                auto* m = new QMenu(b);
                for (const Menu_Subopcion& s : o.Sub) {
                    const QString codigo = s.Codigo;
                    QString t = s.Texto;
                    if (tecla_con_nombre(s.Tecla)) t += u'\t' + s.Tecla;
                    m->addAction(t, this, [this, codigo] { emit Orden(codigo); })->setToolTip(s.Ayuda);
                }
                m->setToolTipsVisible(true);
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
