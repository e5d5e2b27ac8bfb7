// The item buttons of the drop-down (`IcoM`) and of the sub-item bar (`IcoB`): the icon button
// drawn as a menu row, with picture, caption and shortcut, a highlight, and the events of the
// pointer entering, leaving and releasing the left button over it (with the button's key). A
// kind-7 item is drawn as a gap line and raises no press.
#pragma once

#include "shell/icono_boton.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace qlm {

class Boton_Menu : public IcoN {
    Q_OBJECT
public:
    Boton_Menu(int indice, QWidget* padre);

    // Sets the button up: kind, the key it raises, caption, locked (kept for the interface),
    // picture (the key's own picture when none is given) and shortcut text.
    void Prop(int16_t tipo, const QString& clave, const QString& texto, bool fijo = true,
              const QImage& imagen = QImage(), const QString& tecla = QString());
    // 1 shows it pressed, 0 released.
    void Fija(int16_t valor);
    QString Texto() const { return leyenda_; }
    QString Tecla() const { return tecla_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mousePressEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString tecla_;
    bool fijado_ = false;
};

} // namespace qlm
