#include "shell/punteros_dibujo.h"

#include "view/interaccion.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "view/desplazamiento.h"

#include <QPainter>
#include <QPixmap>

namespace qlm {

namespace {

constexpr int Lado_Puntero = 32;

QPixmap lienzo_puntero() {
    QPixmap px(Lado_Puntero, Lado_Puntero);
    px.fill(Qt::transparent);
    return px;
}

// The polyline picker: a fine cross with a small open square at its centre, drawn twice so that it
// shows on dark and light drawings alike.
QCursor puntero_polilinea() {
    QPixmap px = lienzo_puntero();
    QPainter p(&px);
    for (auto [color, ancho] : {std::pair{QColor(0, 0, 0), 3.0}, std::pair{QColor(255, 255, 255), 1.0}}) {
        p.setPen(QPen(color, ancho));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(16, 2), QPointF(16, 11));
        p.drawLine(QPointF(16, 21), QPointF(16, 30));
        p.drawLine(QPointF(2, 16), QPointF(11, 16));
        p.drawLine(QPointF(21, 16), QPointF(30, 16));
        p.drawRect(QRectF(12.5, 12.5, 7, 7));
    }
    return QCursor(px, 16, 16);
}

// The zoom pointers: a lens, with a plus sign when it enlarges.
QCursor puntero_lupa(bool amplia) {
    QPixmap px = lienzo_puntero();
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(230, 240, 255, 220));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(8, 12), QPointF(16, 12));
    if (amplia) p.drawLine(QPointF(12, 8), QPointF(12, 16));
    return QCursor(px, 12, 12);
}

} // namespace

std::optional<QCursor> Puntero_Forma(int codigo, const QString& imagen) {
    switch (codigo) {
    case 0: return std::nullopt;
    case 1: return QCursor(Qt::ArrowCursor);
    case 2: return QCursor(Qt::CrossCursor);
    case 3: return QCursor(Qt::IBeamCursor);
    case 5:
    case 15: return QCursor(Qt::SizeAllCursor);
    case 11: return QCursor(Qt::WaitCursor);
    case 13: return QCursor(Qt::BusyCursor);
    case 14: return QCursor(Qt::WhatsThisCursor);
    case 99:
        if (imagen == u"27") return puntero_polilinea();
        if (imagen == u"32") return QCursor(Qt::IBeamCursor);
        if (imagen == u"imgMano") return QCursor(Qt::OpenHandCursor);
        if (imagen == u"amplia" || imagen == u"zoom") return puntero_lupa(imagen == u"amplia");
        return QCursor(Qt::CrossCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

void F_qlm::Puntero_Pon(int codigo, const QString& imagen) {
    if (!draw) return;
    if (const auto c = Puntero_Forma(codigo, imagen)) draw->setCursor(*c);
    else draw->unsetCursor();
}

// The interaction's pointer (the size-all arrows of the 3D view's turning, a command's picker),
// unless a zoom or pan tool of the view is on: that shows its own until it ends.
void F_qlm::Puntero_Dibujo_Pon() {
    const auto& p = Puntero;
    if (p.Modo_Zoom_Clic != 0 || p.Modo_Mano == -1 || p.Modo_Zoom_Ventana == -1 || p.Arrastrando == -1) return;
    Puntero_Pon(Inter.Puntero, QString::number(Inter.Puntero_Imagen));
}

} // namespace qlm
