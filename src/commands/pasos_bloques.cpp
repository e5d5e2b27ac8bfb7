// Steps of the block commands: the block following the cursor and the click that places it, the
// picks of the instances to edit, move and delete, and the base point of a block drawing.
#include "commands/clic_planta.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/pasos.h"
#include "model/bloques_editar.h"
#include "model/bloques_insertar.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/marcas.h"
#include "view/redibujo.h"

namespace qlm {

void Pasos_Bloques(Pasos_Tablas& p) {
    // The block follows the pointer where a click would place it. In the 3D view only a drawn
    // point or a typed position places it: there the block shows at the projection of the point
    // the click would make (at height 0), where the view will draw it; elsewhere it shows nowhere.
    p.Previa_B.Pon({L("InsertaBloque")}, [](Paso_Clic& c) {
        double x = c.X, y = c.Y;
        if (En3D_Estado.Activa == -1) {
            if (!Puntero_En_Planta(x, y)) {
                Vista_Restaura();
                Ventana().Dibujo_Refresca();
                return;
            }
            const Punto_Vista v = Posicion_En_Vista()(x, y, 0);
            x = v.x, y = v.y;
        }
        Bloque_Insercion_Muestra(x, y);
    });
    p.Cadena.Pon({L("InsertaBloque")}, [](Paso_Clic& c) { Formatos_Punto_Crea(c.X, c.Y); });
    p.Cadena.Pon({L("BloqueInsert")}, En_Planta([](Paso_Clic& c) { Punto_Cero_Bloque(c.X, c.Y); }));
    p.Cadena.Pon({L("PuntoInseccion")}, [](Paso_Clic& c) {
        Bloque_Punto_Base(c.X, c.Y);
        Orden_Termina(0);
    });
    p.Previa_B.Pon({L("MoverBloque"), L("EliminaBloque"), L("Insertar_Edita")},
                   [](Paso_Clic& c) { Bloque_Pto_Cercano(c.X, c.Y); });
    p.Cadena.Pon({L("MoverBloque")}, [](Paso_Clic& c) { Pto_cercano_Bloque_Mueve(c.X, c.Y); });
    p.Cadena.Pon({L("EliminaBloque")}, [](Paso_Clic& c) { Bloque_Eliminar_Uno(c.X, c.Y); });
    p.Cadena.Pon({L("Insertar_Edita")}, [](Paso_Clic& c) {
        int16_t redibuja = 0;
        Insertar_Editar(c.X, c.Y, redibuja);
        if (redibuja == -1) Dibuja();
    });
}

} // namespace qlm
