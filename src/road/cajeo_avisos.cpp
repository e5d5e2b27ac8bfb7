#include "road/cajeo_avisos.h"

#include "core/numeros_texto.h"

#include <cstdint>

namespace qlm {

QString Taludes_Sin_Suelo_Texto(std::span<const Estacion_Sin_Suelo> estaciones) {
    QString lineas;
    int32_t n = 0;
    for (const Estacion_Sin_Suelo& e : estaciones) {
        if (!e.Lados.Izq && !e.Lados.Dch) continue;
        ++n;
        const QString lado = e.Lados.Izq && e.Lados.Dch ? QStringLiteral("izquierdo y derecho")
                             : e.Lados.Izq              ? QStringLiteral("izquierdo")
                                                        : QStringLiteral("derecho");
        lineas += QStringLiteral("\r\n PK ") + Formato_PK(e.PK) + QStringLiteral("  talud ") + lado;
    }
    if (n == 0) return QString();
    const bool una = n == 1;
    return (una ? QStringLiteral("En 1 sección") : QStringLiteral("En ") + QString::number(n) + QStringLiteral(" secciones")) +
           QStringLiteral(" el talud termina en el borde de la sección sin cortar el terreno: amplía ") +
           (una ? QStringLiteral("esa sección") : QStringLiteral("esas secciones")) + QStringLiteral(" antes de replantear") + lineas;
}

QString Avisos_Encaje_Tras_Resultado() {
    const QString& a = Cajeo_Estado.Avisos_Encaje;
    return a.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + a;
}

} // namespace qlm
