// The 3D view: opening and closing it.
#include "commands/filas.h"
#include "view/en3d_estado.h"
#include "view/vista_3d.h"

namespace qlm {

void Filas_Vista3D(Tabla_Filas& t) {
    t.Codigos({L("8801"), L("8803")}, [](const QString&) { Vision_3D(0); });
    // The close icon does nothing while the view is closed.
    t.Codigos({L("8861")}, [](const QString&) {
        if (En3D_Estado.Activa == -1) Vision_3D(0);
    });
}

} // namespace qlm
