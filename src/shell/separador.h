// A splitter handle of the side panel: reports press, drag and release in its parent's pixels.
#pragma once

#include <QWidget>
#include <functional>

namespace qlm {

class Separador : public QWidget {
    Q_OBJECT
public:
    Separador(Qt::Orientation o, QWidget* padre);
    std::function<void(QPoint)> Al_Bajar, Al_Mover, Al_Soltar;
    bool Arrastrando = false;              // the drag flag: from the press on the handle to the release

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override;
};

} // namespace qlm
