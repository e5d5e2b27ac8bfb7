// The 3D view: opening and closing it, preset views, vertical exaggeration, its switches and
// rotate mode.
#include "commands/filas.h"
#include "commands/ordenes_servicios.h"
#include "core/estado.h"
#include "view/en3d_estado.h"
#include "view/vista_3d.h"
#include "view/vista_3d_ordenes.h"
#include "view/zoom.h"

#include <functional>

namespace qlm {

namespace {

// A row that runs the guard before its work.
void con_guarda(Tabla_Filas& t, const char* codigo, std::function<void()> hacer) {
    t.Codigos({L(codigo)}, Fila_Accion([hacer](const QString&) {
        if (!Vision_3D_Guarda()) return Fila_Fin::Sale;
        hacer();
        return Fila_Fin::Cierra;
    }));
}

// A preset view: its angles first, then the guard (which opens the view with them).
void preset(Tabla_Filas& t, const char* codigo, std::function<void()> hacer) {
    t.Codigos({L(codigo)}, Fila_Accion([hacer](const QString&) {
        hacer();
        return Vision_3D_Guarda() ? Fila_Fin::Cierra : Fila_Fin::Sale;
    }));
}

} // namespace

void Filas_Vista3D(Tabla_Filas& t) {
    t.Codigos({L("8801"), L("8803")}, [](const QString&) { Vision_3D(0); });
    // The close icon does nothing while the view is closed.
    t.Codigos({L("8861")}, [](const QString&) {
        if (En3D_Estado.Activa == -1) Vision_3D(0);
    });

    preset(t, "8871", [] { En3D_Vista_1(); });
    preset(t, "8872", [] { En3D_Vista_2(); });
    preset(t, "8873", [] { En3D_Vista_3(0); });
    preset(t, "8874", [] { En3D_Vista_Inicial(); });

    const std::pair<const char*, double> exageraciones[] = {{"8851", 1},  {"8852", 2},  {"8853", 3},
                                                            {"8854", 4},  {"8855", 5},  {"8856", 10},
                                                            {"8857", 15}, {"8858", 20}, {"8859", 30}};
    for (const auto& [codigo, valor] : exageraciones) con_guarda(t, codigo, [v = valor] { En3D_Exageracion(v); });

    con_guarda(t, "8862", [] { En3D_Rotar_Raton(0); });
    con_guarda(t, "8863", [] { En3D_Caja_Alterna(); });
    con_guarda(t, "8864", [] { En3D_Base_Alterna(); });
    con_guarda(t, "8865", [] { En3D_Redibuja(); });
    con_guarda(t, "8866", [] {
        En3D_Ejes_Alterna();
        Vista_Refresca();
        Vista_Refresca();
    });
    con_guarda(t, "8867", [] { En3D_Reencuadra(); });
    con_guarda(t, "8869", [] { Vista3D_Mano_Cambia(0); });
}

} // namespace qlm
