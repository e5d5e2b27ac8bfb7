// Steps of the click commands on points: moving a point, its height, deleting it, editing it,
// the points inside a polyline, heights from texts and the moves of the whole drawing by a point.
#include "commands/clic_planta.h"
#include "commands/pasos.h"
#include "model/punto_mover.h"
#include "model/captura_punto.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "core/estado.h"
#include "model/punto_editar.h"
#include "model/puntos_clic.h"
#include "model/puntos_cotas_textos.h"
#include "model/puntos_estado.h"
#include "model/puntos_filtros.h"
#include "model/puntos_transforma.h"
#include "view/desplazamiento.h"

namespace qlm {

void Pasos_Puntos(Pasos_Tablas& p) {
    const auto L = [](const char* s) { return QString::fromUtf8(s); };
    // The point waits for its new place: every move drags it with what hangs on it.
    p.Previa_A.Pon({L("seleccion_mover_Pto")}, [](Paso_Clic& c) { Mover_Punto_Arrastra(c.X, c.Y); });
    p.Cadena.Pon({L("MoverPunto")}, [](Paso_Clic& c) { Pto_cercano_Mover(c.X, c.Y); });
    p.Cadena.Pon({L("CambiarCota")}, [](Paso_Clic& c) { Pto_cercano_COTA(c.X, c.Y); });
    p.Cadena.Pon({L("Puto_Elimina")}, [](Paso_Clic& c) { Pto_cercano_Elimina(c.X, c.Y); });
    p.Cadena.Pon({L("Pto_Incrementar")}, [](Paso_Clic& c) { Incrementar_puntos_nuevos(c.X, c.Y, 0); });
    p.Cadena.Pon({L("Pto_Incrementar_Nuevo")}, [](Paso_Clic& c) { Incrementar_puntos_nuevos(c.X, c.Y, -1); });
    p.Cadena.Pon({L("CambiarCodigo")}, [](Paso_Clic& c) { Pto_Codigo_Editar(c.X, c.Y); });
    p.Cadena.Pon({L("CambiarNombre")}, [](Paso_Clic& c) { Pto_Nombre_Editar(c.X, c.Y); });
    p.Cadena.Pon({L("Permuta_Estacion")}, [](Paso_Clic& c) { Pto_Permuta_Estacion(c.X, c.Y); });
    // The points inside the polyline under the press go to the current layer.
    p.Cadena.Pon({L("Ptos_int_Pol")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada > 0) Ptos_int_Pol(Inter.Pol_Pulsada);
        Orden_Termina(0);
    });
    // Heights from texts: the example point, then its height text.
    p.Cadena.Pon({L("Punto 2D")}, [](Paso_Clic& c) {
        QString lista;
        const int32_t i = Pto_Cercano(c.X, c.Y, lista, 0);
        if (i < 1) return;
        Puntos_Estado.Cotas_Punto = i;
        int16_t cancela = 0;
        Iniciar(QStringLiteral("Tex"), QStringLiteral("Texto 2D"), QStringLiteral("TEX"), cancela, 0,
                QStringLiteral("T2"), QString());
    });
    p.Cadena.Pon({L("Texto 2D")}, [](Paso_Clic& c) {
        const int32_t j = Texto_Cercano_Activo(c.X, c.Y);
        if (j < 1) return;
        Calcula_Cota(Puntos_Estado.Cotas_Punto, j);
        Orden_Termina(0);
    });
    // The Y stretch is removed from the clicked point of known true coordinates.
    p.Cadena.Pon({L("DeformaciónY")}, [](Paso_Clic& c) {
        QString lista;
        const int32_t i = Pto_Cercano(c.X, c.Y, lista, 0);
        if (i < 1) return;
        Quitar_Deformacion_en_Y(i);
        Dibuja_Simple();
    });
    // The whole drawing is moved so that the clicked point (or the clicked place) lands on the
    // typed coordinates.
    p.Cadena.Pon({L("Translación_Forzada_pto")}, [](Paso_Clic& c) {
        QString lista;
        int32_t i = Pto_Cercano(c.X, c.Y, lista, 0);
        double x = c.X, y = c.Y;
        if (!Clic_En_Planta(x, y, i)) return;
        if (i >= 1)
            Translacion_Forzada(i, W.PtoX[i], W.PtoY[i], W.PtoZ[i]);
        else
            Translacion_Forzada(0, x, y, 0);
        Orden_Termina(0);
    });
}

} // namespace qlm
