// The drawing area `draw`: shows the persistent picture and hands mouse events on as
// (button, shift mask, x, y in pixels).
#pragma once

#include "platform/picture.h"

#include <QRegion>
#include <QWidget>
#include <functional>

class QPainter;

namespace qlm {

class Area_Dibujo : public QWidget {
    Q_OBJECT
public:
    explicit Area_Dibujo(QWidget* padre = nullptr);

    Picture& Pic() { return pic_; }
    // Gives the picture the widget's size at once (a hidden widget gets its resize event only
    // when shown, and start-up fits the work to the picture before that).
    void Ajusta_Picture();

    // Mouse handlers (button 1 left, 2 right, 4 middle; shift mask 1 shift, 2 ctrl, 4 alt).
    std::function<void(int, int, double, double)> Al_Bajar, Al_Subir, Al_Mover;
    // Paints marks over the picture (the interactive commands' rubber lines, cross-hair, boxes).
    std::function<void(QPainter&)> Al_Pintar_Encima;
    // Called after the picture was resized to the widget.
    std::function<void()> Al_Redimensionar;
    // The pointer left the area.
    std::function<void()> Al_Salir;
    // The area was painted (after every change of the picture, which repaints it by itself).
    std::function<void()> Al_Pintado;
    // Wheel turned (delta in eighths of a degree, positive away from the user).
    std::function<void(int)> Al_Rueda;

    // The marks over the picture changed (and not the picture): only where they lay on the screen
    // and where they lie now is painted again.
    void Marcas_Actualiza();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    Picture pic_;
    // Where the screen shows marks: what each paint painted of them, less what later paints
    // painted over.
    QRegion marcas_pantalla_;
    bool marcas_a_medir_ = false;
};

int Boton_De(Qt::MouseButtons b);
int Mascara_De(Qt::KeyboardModifiers m);

} // namespace qlm
