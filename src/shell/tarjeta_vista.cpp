/*
 * Draws the help card from the global Tarjeta state. Refresca places or hides the widget,
 * converting twips to pixels, and asks for a repaint; paintEvent then reads the same state and
 * draws from top to bottom, moving y down after each block. Code that changes Tarjeta must call
 * Refresca for the card's place and visibility to follow.
 */
#include "shell/tarjeta_vista.h"

#include "commands/tarjeta.h"
#include "shell/disposicion.h"
#include "shell/icono_boton.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace qlm {

namespace {
} // namespace

Tarjeta_Vista::Tarjeta_Vista(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("Fratool"));
    // Clicks and moves pass through to whatever lies beneath the card.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Tarjeta_Vista::Refresca() {
    Tarjeta_Datos& t = Tarjeta;
    // Done before the visibility test, so the width stays current while the card is hidden.
    if (parentWidget()) t.Ancho_Ventana = parentWidget()->width() * Twips_Por_Pixel;
    if (!t.Visible) {
        hide();
        return;
    }
    setGeometry(Twips_Px(t.Left), Twips_Px(t.Top), Twips_Px(t.Width), Twips_Px(t.Height));
    raise();
    show();
    update();
}

void Tarjeta_Vista::paintEvent(QPaintEvent*) {
    const Tarjeta_Datos& t = Tarjeta;
    QPainter p(this);
    p.fillRect(rect(), QColor(255, 255, 225));
    p.setPen(QColor(64, 64, 64));
    // drawRect paints its right and bottom edges one pixel outside the given size, so the frame is
    // shrunk to stay visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int m = 6;
    int y = m;
    // An image file named by the card comes first, then the icon of its number; with neither there
    // is no icon.
    const QImage icono = !t.Imagen.isEmpty() ? QImage(t.Imagen) : t.Numero.isEmpty() ? QImage() : Icono_Imagen(t.Numero, true);
    if (!icono.isNull()) p.drawImage(QRect(width() - 22 - m, y, 22, 22), icono);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    // The 26 pixels kept free are the 22 of the icon and a gap of 4.
    p.drawText(QRect(m, y, width() - 2 * m - 26, 18), Qt::AlignLeft | Qt::AlignVCenter, t.Titulo);
    y += 20;
    p.drawLine(m, y, m + Twips_Px(t.Ancho_Texto) - 2 * m, y);
    y += 4;
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(m, y, width() - 2 * m, 18), Qt::AlignLeft | Qt::AlignVCenter, t.Orden);
    p.drawText(QRect(m, y, width() - 2 * m, 18), Qt::AlignRight | Qt::AlignVCenter, t.Numero);
    y += 22;
    const QRect texto(m, y, width() - 2 * m, height() - y - m);
    // Measures the wrapped text, because the illustration starts 6 pixels below where it ends.
    const QRect usado = p.boundingRect(texto, Qt::TextWordWrap, t.Texto);
    p.drawText(texto, Qt::TextWordWrap, t.Texto);
    // A card without an illustration has no file to read.
    const QImage dibujo = t.Ilustracion.isEmpty() ? QImage() : QImage(t.Ilustracion);
    if (!dibujo.isNull()) {
        const QRect zona(m, usado.bottom() + 6, width() - 2 * m, height() - usado.bottom() - 6 - m);
        // Fits the picture inside the zone without distortion: 200x100 in a 100x100 zone becomes
        // 100x50.
        const QImage e = dibujo.scaled(zona.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        p.drawImage(zona.topLeft(), e);
    }
}

} // namespace qlm
