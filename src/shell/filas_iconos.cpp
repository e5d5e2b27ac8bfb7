// The rows of the command chain that the user icon bars answer: their customisers and the
// pinning of the horizontal bar to the user's icons.
#include "commands/filas.h"
#include "shell/barras_iconos.h"
#include "view/en3d_estado.h"

namespace qlm {

void Filas_Iconos(Tabla_Filas& t) {
    t.Codigos({QStringLiteral("1871")}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->Barra_Horizontal_Comprueba();
    });
    t.Codigos({QStringLiteral("1872")}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->Barra_Vertical_Comprueba();
    });
    t.Codigos({QStringLiteral("1873")}, [](const QString&) {
        // The command pins only outside the 3D view (the pin icon itself says why it cannot).
        if (Barras_Iconos* b = Barras_Ventana(); b && En3D_Estado.Activa != -1) b->Menu_Bloqueo_3D();
    });
}

} // namespace qlm
