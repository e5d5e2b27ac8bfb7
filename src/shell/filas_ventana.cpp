// The rows of the command chain that the main window answers: exit, the autosave period, the
// icon bars and side panel, the background colour, the point label colours and the help.
#include "shell/filas_ventana.h"
#include "commands/filas.h"
#include "work/autoguardado_reloj.h"
#include "shell/ayuda.h"
#include "shell/colores.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Ventana(Tabla_Filas& t) {
    // A closing window leaves the dispatcher at once: nothing may run after the clean end (an
    // autosave written then would be offered back at the next start).
    t.Codigos({QString(Cod::Salir)}, Fila_Accion([](const QString&) {
                  return Ventana().Salir_Programa() ? Fila_Fin::Sale : Fila_Fin::Cierra;
              }));
    t.Codigos({QString(Cod::Autoguardado)}, [](const QString&) { Autoguardado_Pon(); });
    t.Codigos({QString(Cod::Panel_lateral)}, [](const QString&) { Ventana().Barras_Iconos_Cambia(2); });
    t.Codigos({QString(Cod::Barra_horizontal)}, [](const QString&) { Ventana().Barras_Iconos_Cambia(1); });
    t.Codigos({QString(Cod::Barra_vertical)}, [](const QString&) { Ventana().Barras_Iconos_Cambia(0); });
    t.Codigos({QString(Cod::Color_de_fondo)}, [](const QString&) { Color_Fondo(Shell.Color_Pantalla); });
    t.Codigos({QString(Cod::Atributos_de_puntos)}, [](const QString&) { Atributos_Colores_Carga(); });
    t.Codigos({QString(Cod::Ayuda)}, [](const QString&) { Excel_Ayuda(); });
}

} // namespace qlm
