/*
 * Reads and sets a Qt widget's place and size in pixels through the Forma_Ventana interface.
 * Positions are checked against the screens and sizes kept positive before they reach the widget,
 * which is held by plain pointer and must outlive this object.
 */
#include "shell/forma_widget.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qlm {

int Forma_Widget::Estado() const {
    // Qt can hold the minimised and maximised flags together, so the order makes minimised win.
    if (w_->isMinimized()) return 1;
    if (w_->isMaximized()) return 2;
    return 0;
}
void Forma_Widget::Maximiza() { w_->setWindowState(w_->windowState() | Qt::WindowMaximized); }
int Forma_Widget::Top() const { return w_->y(); }
int Forma_Widget::Left() const { return w_->x(); }
int Forma_Widget::Width() const { return w_->width(); }
int Forma_Widget::Height() const { return w_->height(); }

namespace {
// Keeps a window reachable: a position on no screen goes back to the primary screen's corner.
QPoint en_pantalla(QWidget* w, QPoint p) {
    const QRect r(p, w->size());
    // Any overlap with a screen's usable area is enough to keep the position.
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(r)) return p;
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry().topLeft() + QPoint(100, 100);
    return p;
}
} // namespace

void Forma_Widget::Pon_Top(int v) { w_->move(en_pantalla(w_, QPoint(w_->x(), v))); }
void Forma_Widget::Pon_Left(int v) { w_->move(en_pantalla(w_, QPoint(v, w_->y()))); }
void Forma_Widget::Pon_Width(int v) { w_->resize(std::max(v, 1), w_->height()); }
void Forma_Widget::Pon_Height(int v) { w_->resize(w_->width(), std::max(v, 1)); }

} // namespace qlm
