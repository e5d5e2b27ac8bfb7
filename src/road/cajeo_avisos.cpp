#include "road/cajeo_avisos.h"

#include "road/cajeo_estado.h"

namespace qlm {

QString Avisos_Encaje_Tras_Resultado() {
    const QString& a = Cajeo_Estado.Avisos_Encaje;
    return a.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + a;
}

} // namespace qlm
