// Presses an icon button as the mouse would: down and up at the same place.
#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

inline void Icono_Pulsa(QWidget* icono, Qt::MouseButton boton = Qt::LeftButton) {
    QMouseEvent baja(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), boton, boton, Qt::NoModifier);
    QMouseEvent sube(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), boton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(icono, &baja);
    QCoreApplication::sendEvent(icono, &sube);
}
