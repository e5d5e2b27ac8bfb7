// The road listings in the command chain: each listing, then its document shown; the .LON export
// and all the listings printed together.
#include "commands/filas.h"
#include "model/arbol_navega.h"
#include "model/arbol_trabajo.h"
#include "road/listados_obra.h"

namespace qlm {

void Filas_Listados(Tabla_Filas& t) {
    auto listado = [&t](const char* codigo, void (*accion)()) {
        t.Codigos({L(codigo)}, [accion](const QString&) {
            accion();
            Dibujo_Datos1_Navega(QStringLiteral("F"));
            Arbol_de_Trabajo();
        });
    };
    listado("5511", [] { Listado_Eje_Alzado_Obra(0); });
    listado("5512", [] { Listado_Eje_Alzado(0); });
    listado("5513", [] { Listado_Terreno(0); });
    listado("5514", [] { Listado_longitudinal(0); });
    listado("5515", [] { Listado__Guitarra(0); });
    listado("5516", [] { Listado_Secciones_Tipo(0); });
    listado("5517", [] { Listado_volumenes(0); });
    listado("5518", [] { Listados_Materiales(0, 0); });
    t.Codigos({L("5519")}, [](const QString&) { IMPRIMIR_TODO(); });
    t.Codigos({L("4412")}, [](const QString&) { Exporta_Lon(); });
}

} // namespace qlm
