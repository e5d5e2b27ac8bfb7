// Rows of the polyline editing commands that the polyline group does not start: hatches and
// fills, the height-0 clean-up.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "model/autocroquis.h"
#include "view/poli_edicion_estado.h"
#include "model/poli_mover.h"
#include "model/rototraslacion.h"
#include "model/puntos_renumera.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Poli_Edicion(Tabla_Filas& t) {
    const QString Pol = L("Pol"), p1 = L("P1");

    // Hatches by a pick: the code chooses the hatch, 3077 clears it.
    for (const auto& [codigo, tipo] : {std::pair{Cod::Lineas_horizontales, -52},
                                       {Cod::Lineas_verticales, -53},
                                       {Cod::Diagonales_hacia_delante, -50},
                                       {Cod::Diagonales_hacia_atras, -51},
                                       {Cod::Cuadricula, -54},
                                       {Cod::Quitar_sombreado, -55}}) {
        const int16_t h = int16_t(tipo);
        t.Codigos({L(codigo)}, [h, Pol, p1](const QString&) {
            Poli_Edicion.Tipo_Sombreado = h;
            int16_t cancela = 0;
            Iniciar(QStringLiteral("P"), QStringLiteral("Poli_Sombrear"), Pol, cancela, 0, p1, QString());
        });
    }
    Fila_Iniciar(t, {L(Cod::Relleno)}, L("PoL"), L("Poli_Rellenar"), Pol, p1, QString());

    // Moves of one polyline; its vertex points to the polylines' layers.
    Fila_Iniciar(t, {L(Cod::Trasladar_polilinea)}, L("POL"), L("Poli_Translación"), Pol, p1, QString());
    t.Codigos({L(Cod::Puntos_a_la_capa_de_su_polilinea)}, [](const QString&) { Puntos_a_Capas_de_Polilineas(); });

    // The picked polyline as a region: points inside selected, outside or inside deleted, the
    // inside emptied.
    Fila_Iniciar(t, {L(Cod::Seleccionar_puntos_interiores)}, L("POL"), L("Selecciona_int_Pol"), Pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Borrar_puntos_exteriores)}, L("POL"), L("Elimina_ptos_ext_Pol"), L("POL"), p1, QString());
    Fila_Iniciar(t, {L(Cod::Borrar_puntos_interiores)}, L("POL"), L("Elimina_ptos_int_Pol"), L("POL"), p1, QString());
    Fila_Iniciar(t, {L(Cod::Vaciar_interior)}, L("POL"), L("Eliminar_int_Pol"), Pol, p1, QString());

    // The closed region around each click.
    Fila_Iniciar(t, {L(Cod::Crear_region)}, QString(), L("Contorno"), QString(), L("1P"), QString());

    // Roto-translations by two pairs of points taken with the capture steps.
    t.Codigos({L(Cod::Roto_trasladar_dibujo)}, [](const QString&) { Encajar_una_pol(); });
    t.Codigos({L(Cod::Roto_trasladar_polilinea)}, [](const QString&) { Encajar_una_pol_Dialogo(); });

    // The automatic sketch of the coded points.
    t.Codigos({L(Cod::Autocroquis)}, [](const QString&) { Autocroquis(); });

    // Points at height 0 on the layers that are on, after confirmation.
    t.Codigos({L(Cod::Borrar_puntos_con_cota_0)}, [](const QString&) { Orden_Quita_ptos_con_Z0(); });
}

} // namespace qlm
