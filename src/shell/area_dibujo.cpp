#include "shell/area_dibujo.h"

#include "shell/marcas_medida.h"
#include "work/vista.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <utility>

namespace qlm {

int Boton_De(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

int Mascara_De(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

Area_Dibujo::Area_Dibujo(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("draw"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(100, 100);
    pic_.Redimensiona(width(), height());
    pic_.Cls();
    // Whatever paints the picture, the screen shows it at the next turn of the event loop.
    pic_.Al_Cambiar = [this] { update(); };
    pic_.Al_Cambiar_Zona = [this](const QRect& r) { update(r); };
}

void Area_Dibujo::paintEvent(QPaintEvent* e) {
    // While a full redraw yields, the screen keeps the last picture it showed (the window's own
    // copy holds it): a picture part painted is never shown. The redraw asks for a paint when it ends.
    if (Vista.Redibujo_Cede >= 0) return;
    QPainter p(this);
    if (pic_.Superpuestos().empty())
        p.drawImage(0, 0, std::as_const(pic_).Imagen());
    else
        p.drawImage(0, 0, pic_.Imagen_Compuesta());
    if (Al_Pintar_Encima) {
        Al_Pintar_Encima(p);
        const QRegion pintada = e->region();
        marcas_pantalla_ = marcas_pantalla_.subtracted(pintada) | (Marcas_Region(*this, Al_Pintar_Encima) & pintada);
    }
    if (Al_Pintado) Al_Pintado();
}

void Area_Dibujo::Marcas_Actualiza() {
    // Where they were is known now; where they are is measured once, when the events handled
    // with this one are done (a click refreshes the marks several times) and before the paint
    // (which comes after the other events waiting).
    update(marcas_pantalla_);
    if (std::exchange(marcas_a_medir_, true)) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            marcas_a_medir_ = false;
            update(Marcas_Region(*this, Al_Pintar_Encima));
        },
        Qt::QueuedConnection);
}

void Area_Dibujo::resizeEvent(QResizeEvent*) { Ajusta_Picture(); }

void Area_Dibujo::Ajusta_Picture() {
    if (pic_.Ancho() == width() && pic_.Alto() == height()) return;
    pic_.Redimensiona(width(), height());
    if (Al_Redimensionar) Al_Redimensionar();
}

void Area_Dibujo::mousePressEvent(QMouseEvent* e) {
    if (Al_Bajar) Al_Bajar(Boton_De(e->button()), Mascara_De(e->modifiers()), e->position().x(), e->position().y());
}

void Area_Dibujo::mouseReleaseEvent(QMouseEvent* e) {
    if (Al_Subir) Al_Subir(Boton_De(e->button()), Mascara_De(e->modifiers()), e->position().x(), e->position().y());
}

void Area_Dibujo::wheelEvent(QWheelEvent* e) {
    if (Al_Rueda) Al_Rueda(e->angleDelta().y());
    e->accept();
}

void Area_Dibujo::leaveEvent(QEvent*) {
    if (Al_Salir) Al_Salir();
}

void Area_Dibujo::mouseMoveEvent(QMouseEvent* e) {
    if (Al_Mover) Al_Mover(Boton_De(e->buttons()), Mascara_De(e->modifiers()), e->position().x(), e->position().y());
}

} // namespace qlm
