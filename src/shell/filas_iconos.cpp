// The rows of the command chain that the icon bars answer: the user bars' customisers, the
// pinning of the horizontal bar to the user's icons, and a tab's commands laid out on the
// horizontal bar.
#include "shell/filas_ventana.h"
#include "commands/filas.h"
#include "shell/barras_iconos.h"
#include "work/en3d_estado.h"
#include "core/codigos_orden.h"

#include <utility>

namespace qlm {

void Filas_Iconos(Tabla_Filas& t) {
    t.Codigos({QString(Cod::Personalizar_barra_horizontal)}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->Barra_Horizontal_Comprueba();
    });
    t.Codigos({QString(Cod::Personalizar_barra_vertical)}, [](const QString&) {
        if (Barras_Iconos* b = Barras_Ventana()) b->Barra_Vertical_Comprueba();
    });
    t.Codigos({QString(Cod::Fijar_barra_de_usuario)}, [](const QString&) {
        // The command pins only outside the 3D view (the pin icon itself says why it cannot).
        if (Barras_Iconos* b = Barras_Ventana(); b && En3D_Estado.Activa != -1) b->Menu_Bloqueo_3D();
    });
    // A tab's commands on the horizontal bar, by the tab each code names (none for tabs 6 and 10).
    static const std::pair<const char*, int> pestanas[] = {
        {Cod::Pestana_1_en_barra, 1}, {Cod::Pestana_3_en_barra, 3},   {Cod::Pestana_4_en_barra, 4},
        {Cod::Pestana_5_en_barra, 5}, {Cod::Pestana_7_en_barra, 7},   {Cod::Pestana_8_en_barra, 8},
        {Cod::Pestana_9_en_barra, 9}, {Cod::Pestana_11_en_barra, 11}, {Cod::Pestana_12_en_barra, 12}};
    for (auto [codigo, pestana] : pestanas)
        t.Codigos({QString::fromLatin1(codigo)}, [pestana = pestana](const QString&) {
            if (Barras_Iconos* b = Barras_Ventana()) b->Pestana_En_Barra(pestana);
        });
}

} // namespace qlm
