// The rows of the command chain that the main window answers: exit, the autosave period, the
// icon bars and side panel, the background colour, the point label colours and the help.
#include "commands/filas.h"
#include "work/autoguardado_reloj.h"
#include "shell/ayuda.h"
#include "shell/colores.h"
#include "model/shell_estado.h"
#include "work/ventana.h"

namespace qlm {

void Filas_Ventana(Tabla_Filas& t) {
    // A closing window leaves the dispatcher at once: nothing may run after the clean end (an
    // autosave written then would be offered back at the next start).
    t.Codigos({QStringLiteral("1701")}, Fila_Accion([](const QString&) {
                  return Ventana().Salir_Programa() ? Fila_Fin::Sale : Fila_Fin::Cierra;
              }));
    t.Codigos({QStringLiteral("1204")}, [](const QString&) { Autoguardado_Pon(); });
    t.Codigos({QStringLiteral("1821")}, [](const QString&) { Ventana().Barras_Iconos_Cambia(2); });
    t.Codigos({QStringLiteral("1874")}, [](const QString&) { Ventana().Barras_Iconos_Cambia(1); });
    t.Codigos({QStringLiteral("1875")}, [](const QString&) { Ventana().Barras_Iconos_Cambia(0); });
    t.Codigos({QStringLiteral("9892")}, [](const QString&) { Color_Fondo(Shell.Color_Pantalla); });
    t.Codigos({QStringLiteral("2144")}, [](const QString&) { Atributos_Colores_Carga(); });
    t.Codigos({QStringLiteral("8016")}, [](const QString&) { Excel_Ayuda(); });
}

} // namespace qlm
