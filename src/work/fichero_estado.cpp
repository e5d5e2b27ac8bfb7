#include "work/fichero_estado.h"

#include "core/error_vb.h"
#include "core/ficheros.h"
#include "work/ventana.h"

#include <QDir>

namespace qlm {

void Titulo_Pon_Ruta(const QString& ruta, const QString& separador) {
    Fichero_Estado.Ruta = ruta.trimmed();
    Fichero_Estado.Titulo = QStringLiteral("Quiloma ") + Edicion_Texto() + separador + ruta;
    Ventana().Titulo_Pon(Fichero_Estado.Titulo);
}

QString Carpeta_Programa() {
    QString c = qEnvironmentVariable("QUILOMA_DATA_DIR");
    if (c.isEmpty()) c = Carpeta_Usuario(QString());
    c = QDir::cleanPath(c);
    QDir().mkpath(c);
    return c;
}

} // namespace qlm
