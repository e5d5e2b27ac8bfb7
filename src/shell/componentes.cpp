/*
 * Draws and holds the start-up window, and gives the notice after a run that did not end well.
 * Abre creates the window, Fin hides it and Cierra destroys it; the last two do nothing harmful
 * when no window was opened, as happens on the offscreen platform.
 */
#include "shell/componentes.h"

#include "platform/ajustes.h"
#include "platform/dialogos.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSplashScreen>

namespace qlm {

Acerca_De_Form::Acerca_De_Form() = default;
// Defined here because the header only declares QSplashScreen, and unique_ptr needs the complete
// type to delete it.
Acerca_De_Form::~Acerca_De_Form() = default;

void Acerca_De_Form::Abre(const QString& version) {
    if (QGuiApplication::platformName() == u"offscreen") return;
    QPixmap fondo(420, 220);
    fondo.fill(QColor(0x20, 0x3a, 0x5c));
    {
        // The block ends the painter before the pixmap is handed to the splash window.
        QPainter p(&fondo);
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Liberation Sans"), 30, QFont::Bold);
        p.setFont(f);
        p.drawText(QRect(0, 40, 420, 70), Qt::AlignCenter, QStringLiteral("Quiloma"));
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 11));
        p.drawText(QRect(0, 110, 420, 30), Qt::AlignCenter, QStringLiteral("Topografía y obra civil"));
        p.drawText(QRect(0, 170, 410, 30), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("versión ") + version);
    }
    splash_ = std::make_unique<QSplashScreen>(fondo);
    splash_->show();
    // Lets the window paint now, without waiting for the main event loop.
    QGuiApplication::processEvents();
}

void Acerca_De_Form::Fin() {
    if (splash_) splash_->hide();
}

void Acerca_De_Form::Cierra() { splash_.reset(); }

bool Aviso_compativilidad() {
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Compatibilidad");
    if (Ajuste_Lee(g, s, QStringLiteral("Ver"), QStringLiteral("Si")) == u"No") return false;
    const int r = MsgBox(QStringLiteral("La última sesión de Quiloma no terminó correctamente.\n\n"
                                        "Si vuelve a ocurrir, guarda el trabajo a menudo y comprueba que el "
                                        "sistema y los controladores de vídeo están al día.\n\n"
                                        "¿Mostrar este aviso la próxima vez?"),
                         msg::SiNo + msg::Informacion, QStringLiteral("Aviso de compatibilidad"));
    // Only No changes the setting; closing the box otherwise keeps the notice for next time.
    if (r == msg::RespNo) Ajuste_Guarda(g, s, QStringLiteral("Ver"), QStringLiteral("No"));
    return true;
}

} // namespace qlm
