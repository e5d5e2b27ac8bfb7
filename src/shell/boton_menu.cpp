/*
 * Draws an icon button as a row of a menu and turns pointer events over it into signals. Prop
 * stores the item's content, sizeHint measures it and paintEvent draws it with matching margins,
 * so those two have to change together. Entering, leaving and releasing emit Dentro, Fuera and
 * Tocado with the button's number, and Tocado also carries the key given to Prop.
 */
#include "shell/boton_menu.h"

#include <QMouseEvent>
#include <QPainter>

#include "commands/menu_datos.h"

namespace qlm {

namespace {
constexpr int Lado_Imagen = 16;
}

Boton_Menu::Boton_Menu(int indice, QWidget* padre) : IcoN(indice, padre) {
    setObjectName(QStringLiteral("IcoM_%1").arg(indice));
    setFont(QFont());
}

void Boton_Menu::Prop(int16_t tipo, const QString& clave, const QString& texto, bool, const QImage& imagen,
                      const QString& tecla) {
    Tipo = tipo;
    Infomacion = clave;
    leyenda_ = texto;
    tecla_ = tecla;
    // An item given no picture takes the one of its key, except the kind without an entry; a row
    // with no picture still keeps its space, so captions stay aligned.
    imagen_ = imagen.isNull() && tipo != Menu_Tipo_Sin_Entrada ? Icono_Imagen(clave, false) : imagen;
    setToolTip(QString());
    updateGeometry();
    update();
}

void Boton_Menu::Fija(int16_t valor) {
    fijado_ = valor != 0;
    update();
}

QSize Boton_Menu::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    // A 60 pixel caption alone needs 8 + 16 + 6 + 60 + 8 = 98; a 30 pixel shortcut adds 24 + 30
    // and makes it 152.
    int w = 8 + Lado_Imagen + 6 + fm.horizontalAdvance(leyenda_) + 8;
    if (!tecla_.isEmpty()) w += 24 + fm.horizontalAdvance(tecla_);
    if (Tipo == 4) w += 14;
    return QSize(w, std::max(fm.height() + 6, Lado_Imagen + 4));
}

void Boton_Menu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    if (Tipo == 7) {
        p.setPen(pal.color(QPalette::Mid));
        const int y = height() / 2;
        p.drawLine(4, y, width() - 5, y);
        return;
    }
    if (senalado_ || fijado_) p.fillRect(rect(), pal.color(QPalette::Highlight).lighter(senalado_ ? 160 : 185));
    int x = 6;
    if (!imagen_.isNull())
        p.drawImage(QRect(x, (height() - Lado_Imagen) / 2, Lado_Imagen, Lado_Imagen), imagen_);
    x += Lado_Imagen + 6;
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    QRect r(x, 0, width() - x - 6, height());
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, leyenda_);
    if (Tipo == 4) {
        // The item opens its sub-items.
        const int ax = width() - 12, ay = height() / 2;
        p.setBrush(pal.color(QPalette::ButtonText));
        p.drawPolygon(QPolygon({QPoint(ax, ay - 4), QPoint(ax + 5, ay), QPoint(ax, ay + 4)}));
    } else if (!tecla_.isEmpty()) {
        // The shortcut in a softer tone than the caption, readable on any face colour.
        const QColor t = pal.color(QPalette::Active, QPalette::ButtonText), f = pal.color(QPalette::Button);
        p.setPen(QColor((2 * t.red() + f.red()) / 3, (2 * t.green() + f.green()) / 3, (2 * t.blue() + f.blue()) / 3));
        p.drawText(r, Qt::AlignVCenter | Qt::AlignRight, tecla_);
    }
}

void Boton_Menu::enterEvent(QEnterEvent*) { emit Dentro(Indice()); }
void Boton_Menu::leaveEvent(QEvent*) { emit Fuera(Indice()); }

void Boton_Menu::mouseReleaseEvent(QMouseEvent* e) {
    // Qt sends the release to the button that took the press even when the pointer has moved off
    // it, so the rectangle test lets the user drag away to cancel.
    if (e->button() != Qt::LeftButton || Tipo == 7 || !rect().contains(e->position().toPoint())) return;
    emit Tocado(Indice(), Infomacion);
}

} // namespace qlm
