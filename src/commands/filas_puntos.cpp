// Rows of the point commands: the clicks on single points, typed points, sorting and axis swaps,
// transforms, filters, deletion by height and by code, repeated points, the grid editors and
// the stake-out listings.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "model/puntos_cotas.h"
#include "model/puntos_filtros.h"
#include "model/puntos_insertar.h"
#include "model/puntos_ordenar.h"
#include "model/puntos_rejilla.h"
#include "model/puntos_repetidos.h"
#include "model/puntos_replanteo.h"
#include "model/puntos_transforma.h"
#include "view/redibujo.h"
#include "view/vista_3d.h"
#include "view/desplazamiento.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

void Filas_Puntos(Tabla_Filas& t) {
    const auto fila = [&t](const char* codigo, const char* necesita, const char* clave, int16_t usar_seleccion,
                           const char* paso2) {
        t.Codigos({QString::fromUtf8(codigo)},
                  std::function<void(const QString&)>([=](const QString&) {
                      int16_t cancela = 0;
                      Iniciar(QString::fromUtf8(necesita), QString::fromUtf8(clave), QStringLiteral("Pun"), cancela,
                              usar_seleccion, QStringLiteral("1C"), QString::fromUtf8(paso2));
                  }));
    };
    fila(Cod::Mover_punto, "Pun", "MoverPunto", -1, "2N");
    fila(Cod::Cambiar_cota, "Pun", "CambiarCota", -1, "");
    fila(Cod::Borrar_puntos, "PUN", "Puto_Elimina", 0, "");
    fila(Cod::Incrementar_punto, "PUN", "Pto_Incrementar", 0, "");
    fila(Cod::Punto_incrementado, "PUN", "Pto_Incrementar_Nuevo", 0, "");
    fila(Cod::Cambiar_codigo, "Pun", "CambiarCodigo", -1, "");
    fila(Cod::Cambiar_nombre, "Pun", "CambiarNombre", 0, "");
    fila(Cod::Marca_de_estacion, "Pun", "Permuta_Estacion", 0, "");

    // Typed points.
    t.Codigos({QString(Cod::Punto_por_coordenadas)}, [](const QString&) {
        QString pregunta;
        Puntos_Insertar(pregunta);
    });
    t.Codigos({QString(Cod::Punto_con_cota_del_MDT)}, [](const QString&) { Puntos_Insertar_Z_MDT(); });

    // Sorting and axis swaps.
    for (const char* c : {"2161X", "2162Y", "2163Z"}) {
        const QString clave = QString::fromLatin1(c + 4);
        t.Codigos({QString::fromLatin1(c, 4)}, [clave](const QString&) {
            Ordenar_puntos(clave, 0, 0);
            Dibuja_Simple();
        });
    }
    t.Codigos({QString(Cod::Cambiar_X_por_Y)}, [](const QString&) {
        CambiarX_por_Y();
        Vista_Refresca_Doble();
    });
    // Repeated points, with the options dialog; the drawing is redrawn with what is left.
    t.Codigos({QString(Cod::Puntos_repetidos)}, [](const QString&) {
        Limpiar_3D(0, 0, 0);
        Dibuja_Simple();
    });

    t.Codigos({QString(Cod::Borrar_por_cotas)}, [](const QString&) { Ptos_Eliminar_por_Cotas(); });

    // Points by their code, and the points inside a picked polyline.
    t.Codigos({QString(Cod::Puntos_filtrado_por_codigo)}, [](const QString&) {
        Propiedades_Filtrado2D();
        Dibuja_Simple();
    });
    t.Codigos({QString(Cod::Puntos_eliminar_por_codigo)}, [](const QString&) { Propiedades_Eliminar_Por_Codigo(); });
    Fila_Iniciar(t, {QString(Cod::Puntos_interiores_polilinea)}, QStringLiteral("POL"), QStringLiteral("Ptos_int_Pol"),
                 QStringLiteral("Pol"), QStringLiteral("P1"), QString());

    // The point grid editors: one table for all points (the three entries of the menus) and
    // one for the selected points.
    t.Codigos({QString(Cod::Editor_de_puntos), QString(Cod::Editor_de_puntos_2), QString(Cod::Editor_de_puntos_3)},
              [](const QString&) { Puntos_Editor(); });
    t.Codigos({QString(Cod::Editor_de_puntos_seleccionados)}, [](const QString&) { Editor_Puntos_Sel(); });

    // Survey bases, and stake-out listings: of the selection, of one layer, of a code.
    t.Codigos({QString(Cod::Bases)}, [](const QString&) { Bases_crear(); });
    Fila_Iniciar(t, {QString(Cod::Listado_de_replanteo)}, QStringLiteral("Sel"), QStringLiteral("seleccion_Replantea"),
                 QStringLiteral("SEL"), QStringLiteral("1"), QStringLiteral("2"), [] { Replanteo_Inicia(); });
    t.Codigos({QString(Cod::Replanteo_por_capa)}, [](const QString&) {
        int16_t cancela = 0;
        Replanteo_por_Capa(cancela);
        if (cancela == 0) Replanteo_Inicia();
    });
    t.Codigos({QString(Cod::Replanteo_por_codigo)}, [](const QString&) {
        int16_t cancela = 0;
        Replanteo_por_Codigo(cancela);
        if (cancela == 0) Replanteo_Inicia();
    });

    // Transforms of the points.
    t.Codigos({QString(Cod::Trasladar_puntos)}, [](const QString&) { Traslacion_puntos_propiedades(); });
    t.Codigos({QString(Cod::Girar_puntos)}, [](const QString&) { Giro_puntos_propiedades(); });
    t.Codigos({QString(Cod::Escala_puntos_propiedades)}, [](const QString&) { Escala_puntos_propiedades(); });
    t.Codigos({QString(Cod::Escalar_en_Y)}, [](const QString&) { Escalar_en_Y(); });
    Fila_Iniciar(t, {QString(Cod::Traslacion_forzada_punto)}, QStringLiteral("PUN"),
                 QStringLiteral("Translación_Forzada_pto"), QStringLiteral("Pun"), QString(), QString());
    // In the 3D view the rotate mode is back once the selection has moved.
    t.Codigos({QString(Cod::Seleccion_traslada_3D)}, [](const QString&) {
        Vista3D_Escape();
        int16_t cancela = 0;
        Iniciar(QStringLiteral("Sel"), QStringLiteral("Seleccion_Traslada"), QStringLiteral("SEL"), cancela, 0,
                QString(), QString());
        if (cancela != 0) return;
        Translacion_Sel_puntos();
        Vista3D_Mano_Activa();
        Dibuja(0, 0);
    });
    t.Codigos({QString(Cod::Cambiar_Y_por_Z)}, [](const QString&) {
        CambiarY_por_Z();
        Vista_Refresca_Doble();
    });
}

} // namespace qlm
