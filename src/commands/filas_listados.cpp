// The road listings in the command chain: each listing, then its document shown; the .LON export
// and all the listings printed together.
#include "commands/filas.h"
#include "model/arbol_navega.h"
#include "model/arbol_trabajo.h"
#include "road/listados_obra.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Listados(Tabla_Filas& t) {
    // The row keeps accion by value, as it runs long after this function returns. The lambdas
    // passed below must capture nothing, or they would not convert to a plain function pointer.
    auto listado = [&t](const char* codigo, void (*accion)()) {
        t.Codigos({L(codigo)}, [accion](const QString&) {
            accion();
            // Runs after the listing has been made, and the work tree call follows it, so both see
            // what the listing left.
            Dibujo_Datos1_Navega(QStringLiteral("F"));
            Arbol_de_Trabajo();
        });
    };
    listado(Cod::Eje_en_planta_vertices, [] { Listado_Eje_Alzado_Obra(0); });
    listado(Cod::Eje_en_alzado, [] { Listado_Eje_Alzado(0); });
    listado(Cod::Perfiles_del_terreno, [] { Listado_Terreno(0); });
    listado(Cod::Longitudinal_del_terreno, [] { Listado_longitudinal(0); });
    listado(Cod::Longitudinal_compuesto, [] { Listado__Guitarra(0); });
    listado(Cod::Secciones_tipo, [] { Listado_Secciones_Tipo(0); });
    listado(Cod::Volumenes_de_tierra, [] { Listado_volumenes(0); });
    listado(Cod::Volumenes_de_materiales, [] { Listados_Materiales(0, 0); });
    // Registered directly rather than through listado, so neither the navigation nor the tree call
    // follows these two.
    t.Codigos({L(Cod::Imprimir_todos)}, [](const QString&) { IMPRIMIR_TODO(); });
    t.Codigos({L(Cod::Exportar_longitudinal_LON)}, [](const QString&) { Exporta_Lon(); });
}

} // namespace qlm
