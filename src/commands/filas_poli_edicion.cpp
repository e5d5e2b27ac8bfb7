// Rows of the polyline editing commands that the polyline group does not start: hatches and
// fills, the height-0 clean-up.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "model/autocroquis.h"
#include "view/poli_edicion_estado.h"
#include "model/poli_mover.h"
#include "model/rototraslacion.h"
#include "model/puntos_renumera.h"

namespace qlm {

void Filas_Poli_Edicion(Tabla_Filas& t) {
    const QString Pol = L("Pol"), p1 = L("P1");

    // Hatches by a pick: the code chooses the hatch, 3077 clears it.
    for (const auto& [codigo, tipo] : {std::pair{"3072", -52}, {"3073", -53}, {"3074", -50}, {"3075", -51},
                                       {"3076", -54}, {"3077", -55}}) {
        const int16_t h = int16_t(tipo);
        t.Codigos({L(codigo)}, [h, Pol, p1](const QString&) {
            Poli_Edicion.Tipo_Sombreado = h;
            int16_t cancela = 0;
            Iniciar(QStringLiteral("P"), QStringLiteral("Poli_Sombrear"), Pol, cancela, 0, p1, QString());
        });
    }
    Fila_Iniciar(t, {L("3071")}, L("PoL"), L("Poli_Rellenar"), Pol, p1, QString());

    // Moves of one polyline; its vertex points to the polylines' layers.
    Fila_Iniciar(t, {L("3032")}, L("POL"), L("Poli_Translación"), Pol, p1, QString());
    t.Codigos({L("2232")}, [](const QString&) { Puntos_a_Capas_de_Polilineas(); });

    // The picked polyline as a region: points inside selected, outside or inside deleted, the
    // inside emptied.
    Fila_Iniciar(t, {L("9059")}, L("POL"), L("Selecciona_int_Pol"), Pol, p1, QString());
    Fila_Iniciar(t, {L("2124")}, L("POL"), L("Elimina_ptos_ext_Pol"), L("POL"), p1, QString());
    Fila_Iniciar(t, {L("2125")}, L("POL"), L("Elimina_ptos_int_Pol"), L("POL"), p1, QString());
    Fila_Iniciar(t, {L("5401")}, L("POL"), L("Eliminar_int_Pol"), Pol, p1, QString());

    // The closed region around each click.
    Fila_Iniciar(t, {L("3441")}, QString(), L("Contorno"), QString(), L("1P"), QString());

    // Roto-translations by two pairs of points taken with the capture steps.
    t.Codigos({L("3059")}, [](const QString&) { Encajar_una_pol(); });
    t.Codigos({L("3053")}, [](const QString&) { Encajar_una_pol_Dialogo(); });

    // The automatic sketch of the coded points.
    t.Codigos({L("2271")}, [](const QString&) { Autocroquis(); });

    // Points at height 0 on the layers that are on, after confirmation.
    t.Codigos({L("2123")}, [](const QString&) { Orden_Quita_ptos_con_Z0(); });
}

} // namespace qlm
