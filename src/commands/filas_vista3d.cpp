// The 3D view: opening and closing it, preset views, vertical exaggeration, its switches and
// rotate mode.
#include "commands/etiquetas.h"
#include "commands/filas.h"
#include "commands/ordenes_servicios.h"
#include "core/estado.h"
#include "work/en3d_estado.h"
#include "view/vista_3d.h"
#include "view/vista_3d_ordenes.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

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
    t.Codigos({L(Cod::Vision_3D), L(Cod::Abrir_3D)}, [](const QString&) { Vision_3D(0); });
    // The close icon does nothing while the view is closed.
    t.Codigos({L(Cod::Cerrar_3D)}, [](const QString&) {
        if (En3D_Estado.Activa == -1) Vision_3D(0);
    });

    preset(t, Cod::Vista_3D_1, [] { En3D_Vista_1(); });
    preset(t, Cod::Vista_3D_2, [] { En3D_Vista_2(); });
    preset(t, Cod::Vista_3D_3, [] { En3D_Vista_3(0); });
    preset(t, Cod::Vista_3D_inicial, [] { En3D_Vista_Inicial(); });

    const std::pair<const char*, double> exageraciones[] = {
        {Cod::Exageracion_x1, 1},   {Cod::Exageracion_x2, 2},   {Cod::Exageracion_x3, 3},
        {Cod::Exageracion_x4, 4},   {Cod::Exageracion_x5, 5},   {Cod::Exageracion_x10, 10},
        {Cod::Exageracion_x15, 15}, {Cod::Exageracion_x20, 20}, {Cod::Exageracion_x30, 30}};
    for (const auto& [codigo, valor] : exageraciones) con_guarda(t, codigo, [v = valor] { En3D_Exageracion(v); });

    con_guarda(t, Cod::Girar_con_el_raton, [] { En3D_Rotar_Raton(0); });
    con_guarda(t, Cod::Caja_3D, [] { En3D_Caja_Alterna(); });
    con_guarda(t, Cod::Base_3D, [] { En3D_Base_Alterna(); });
    con_guarda(t, Cod::Cota_cero_fuera, [] { En3D_Redibuja(); });
    con_guarda(t, Cod::Ejes_3D, [] {
        En3D_Ejes_Alterna();
        Vista_Refresca();
        Vista_Refresca();
    });
    con_guarda(t, Cod::Reencuadrar_3D, [] { En3D_Reencuadra(); });
    con_guarda(t, Cod::Mano_3D, [] {
        Vista3D_Mano_Cambia(0);
        Herramienta_Inicia(QString(Cod::Mano_3D));
    });
}

} // namespace qlm
