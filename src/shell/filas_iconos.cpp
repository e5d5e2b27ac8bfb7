// The rows of the command chain that the icon bars answer: the user bars' customisers, the
// pinning of the horizontal bar to the user's icons, and a tab's commands laid out on the
// horizontal bar.
#include "commands/filas.h"
#include "shell/barras_iconos.h"
#include "view/en3d_estado.h"

#include <utility>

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
    // A tab's commands on the horizontal bar, by the tab each code names (none for tabs 6 and 10).
    static const std::pair<const char*, int> pestanas[] = {{"1876", 1}, {"1877", 3},  {"1878", 4},
                                                            {"1879", 5}, {"1881", 7},  {"1882", 8},
                                                            {"1883", 9}, {"1885", 11}, {"1886", 12}};
    for (auto [codigo, pestana] : pestanas)
        t.Codigos({QString::fromLatin1(codigo)}, [pestana = pestana](const QString&) {
            if (Barras_Iconos* b = Barras_Ventana()) b->Pestana_En_Barra(pestana);
        });
}

} // namespace qlm
