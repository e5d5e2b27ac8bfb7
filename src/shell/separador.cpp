/*
 * A left press raises Arrastrando, which lets moves through until a release lowers it; each stage
 * calls its callback if one is set.
 */
#include "shell/separador.h"

#include <QMouseEvent>
#include <QPainter>

namespace qlm {

Separador::Separador(Qt::Orientation o, QWidget* padre) : QWidget(padre) {
    // The orientation is that of the bar itself: a vertical bar is dragged sideways, hence the
    // left-right cursor.
    setCursor(o == Qt::Vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void Separador::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    Arrastrando = true;
    if (Al_Bajar) Al_Bajar(mapToParent(e->position().toPoint()));
}

void Separador::mouseMoveEvent(QMouseEvent* e) {
    if (Arrastrando && Al_Mover) Al_Mover(mapToParent(e->position().toPoint()));
}

void Separador::mouseReleaseEvent(QMouseEvent* e) {
    if (!Arrastrando) return;
    Arrastrando = false;
    if (Al_Soltar) Al_Soltar(mapToParent(e->position().toPoint()));
}

void Separador::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window().color().darker(108));
}

} // namespace qlm
