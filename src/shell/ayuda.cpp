#include "shell/ayuda.h"

#include "core/error_vb.h"
#include "platform/dialogos.h"
#include "shell/shell_estado.h"

#include <QFileInfo>
#include <QUrl>

namespace qlm {

QString Ayuda_Fichero() { return Carpeta_Recursos() + QStringLiteral("/Ayuda/Quiloma.html"); }

void Excel_Ayuda() {
    Guarda_Procedimiento(QStringLiteral("Ayuda"), [] {
        const QString ruta = Ayuda_Fichero();
        if (!QFileInfo(ruta).isFile()) {
            MsgBox(QStringLiteral("El fichero ") + ruta + QStringLiteral(" no existe."), msg::Critico,
                   QStringLiteral("Ayuda:"));
            return;
        }
        Dialogos().Abre_Url(QUrl::fromLocalFile(ruta).toString());
    });
}

} // namespace qlm
