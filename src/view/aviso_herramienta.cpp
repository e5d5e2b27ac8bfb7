/*
 * Chooses the prompt and picture shown to the user, a running view tool taking precedence over the
 * pending command. Aviso_Herramienta demands that the tool's name and its mode agree, so a name
 * left behind after its mode ends yields an empty text, which the other two functions read as no
 * tool.
 */
#include "view/aviso_herramienta.h"

#include "core/codigos_orden.h"
#include "view/desplazamiento.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "work/en3d_estado.h"

namespace qlm {

QString Aviso_Herramienta() {
    const QString& h = Inter.Herramienta;
    const auto& p = Puntero;
    if (h == QLatin1String(Cod::Acercar) && p.Modo_Zoom_Clic == 1) return QStringLiteral("Indica dónde acercar...");
    if (h == QLatin1String(Cod::Alejar) && p.Modo_Zoom_Clic == 2) return QStringLiteral("Indica dónde alejar...");
    if (h == QLatin1String(Cod::Ventana_de_zoom) && p.Modo_Zoom_Ventana == -1)
        return Ventanas.Zoom_Pendiente == -1 ? QStringLiteral("indica final ventana...") : QStringLiteral("indica comienzo ventana...");
    if (h == QLatin1String(Cod::Mano) && p.Modo_Mano == -1) return QStringLiteral("Arrastra el dibujo para desplazarlo...");
    if (h == QLatin1String(Cod::Mano_3D) && En3D_Estado.Activa == -1 && En3D_Estado.Rotar_Raton == -1)
        return QStringLiteral("Arrastra para girar la vista 3D...");
    return QString();
}

QString Informa_Mostrado() {
    const QString a = Aviso_Herramienta();
    return a.isEmpty() ? Inter.Informa_Texto : a;
}

// Decided by the prompt, not by the path, so text and picture switch together.
QString Icono_Mostrado() { return Aviso_Herramienta().isEmpty() ? Inter.Icono_Ruta : Inter.Herramienta_Icono; }

} // namespace qlm
