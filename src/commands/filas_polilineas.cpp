// Rows of the polyline commands: creation, lines and shapes by clicks, deletion and editing,
// fits, properties, transforms, parallels and intersections.
#include "commands/busca_polilinea.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "commands/lateral_ordenes.h"
#include "commands/sel_polis_editar.h"
#include "view/interaccion.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/figuras.h"
#include "model/poli_filtro.h"
#include "model/poli_numeros_orden.h"
#include "model/poli_colores.h"
#include "model/poli_suprime.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "platform/dialogos.h"
#include "core/codigos_orden.h"

#include <cmath>

namespace qlm {

namespace {

// A row whose procedure belongs to a subsystem not built yet: the frame runs, nothing else.

// The number of sides asked for the regular polygon ("" or cancel read as 0).
double pide_lados() {
    // The box opens with 5 already typed. A cancel is reported through the flag, so it gives 0
    // whatever text came back, and the caller's minimum of three sides then ends the command.
    bool cancelado = false;
    QString r = InputBox(QStringLiteral("Nº de lados del Poligono"), QString(), QStringLiteral("5"), &cancelado);
    if (cancelado) return 0;
    // Any fraction typed stays in the result; the caller truncates it before checking the range.
    return Val_Punto(r);
}

} // namespace

// Fills the table with two kinds of row. Codigos ties a code to an action that does its work
// directly, while Fila_Iniciar starts a command that goes on with clicks: its texts give what the
// command needs, its key, what is picked and the prompts of its steps. The key is the link to the
// mouse engine, so it must be spelled the same on both sides: "Poli_Adp_Parabol" started here is
// the key that Pasos_Rasante registers.
void Filas_Polilineas(Tabla_Filas& t) {
    // Creation through the polyline-creation bar, with the four height rules.
    t.Codigos({L(Cod::Polilinea)}, [](const QString&) { Polilinea_Crear_Inicia(); });
    t.Codigos({L(Cod::Polilinea_crear_con_cota)}, [](const QString&) { Polilinea_Crear_con_Cota(); });
    t.Codigos({L(Cod::Polilinea_crear_pide_cota)}, [](const QString&) { Polilinea_Crear_Pide_Cota(); });
    t.Codigos({L(Cod::Polilinea_crear_cota_MDT)}, [](const QString&) { Polilinea_Crear_Cota_MDT(); });
    t.Codigos({L(Cod::Polilinea_por_numeros)}, [](const QString&) { Poli_crea_por_numero_Orden(); });

    // Lines and shapes by clicks: points taken in pairs, with the shape's rubber band.
    auto pares = [](const char* forma) {
        // The shape name is copied into a QString held by the returned function, because the table
        // may call it long after this function has ended.
        return [f = QString::fromUtf8(forma)] {
            Inter.Modo_Entrada_Puntos = -1;
            // An empty name leaves Forma_Modo as it was. The plain line and the three-point shapes
            // pass "" and so only switch on the entry by pairs.
            if (!f.isEmpty()) Inter.Forma_Modo = f;
        };
    };
    const QString uno = L("1"), dos = L("2"), pun = L("pun");
    Fila_Iniciar(t, {L(Cod::Linea_2P)}, QString(), L("Linea 2P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L(Cod::Rectangulo)}, QString(), L("Rectangulo"), pun, uno, dos, pares("Rectan"));
    Fila_Iniciar(t, {L(Cod::Circulo_centro_y_radio)}, QString(), L("Circulo CR"), pun, uno, dos, pares("CircCR"));
    Fila_Iniciar(t, {L(Cod::Circulo_2P)}, QString(), L("Circulo 2P"), pun, uno, dos, pares("Circ2P"));
    Fila_Iniciar(t, {L(Cod::Circulo_3P)}, QString(), L("Circulo 3P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L(Cod::Arco_3P)}, QString(), L("Arco 3P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L(Cod::Rectangulo_girado)}, QString(), L("RectG 3P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L(Cod::Rectangulo_3P)}, QString(), L("Rectang 3P"), pun, uno, dos, pares(""));
    // The rotated selection window: three free positions, no point picked.
    Fila_Iniciar(t, {L(Cod::Ventana_entidades_3P)}, QString(), L("VenEnt 3P"), QString(), uno, dos, pares(""));
    // The polygon needs its number of sides before any click, so it calls Iniciar itself instead
    // of using Fila_Iniciar. The early exits clear Orden_Ocupado and return Sale; once Iniciar has
    // been called the row returns Cierra, even if it was cancelled.
    t.Codigos({L(Cod::Poligono)}, Fila_Accion([pares](const QString&) {
                  // Truncated first, so 5.9 gives 5 sides and 2.9 gives 2, which is refused below.
                  const double lados = std::trunc(pide_lados());
                  // Compared while still a double: a huge number is stopped here, before the
                  // conversion to int32_t, which would be undefined for a value out of range.
                  if (lados > Poligono_Lados_Max) {
                      MsgBox(QStringLiteral("Como máximo ") + QString::number(Poligono_Lados_Max) + QStringLiteral(" lados"),
                             msg::Exclamacion, QStringLiteral("Nº de lados del Poligono"));
                      Sesion.Orden_Ocupado = 0;
                      return Fila_Fin::Sale;
                  }
                  // The same care for the low end: a value under -Poligono_Lados_Max becomes 0
                  // instead of being converted. A small negative such as -3 is converted as it is
                  // and falls in the next test.
                  Inter.Poligono_Lados = lados >= -Poligono_Lados_Max ? int32_t(lados) : 0;
                  // A cancel, an empty answer, 1 or 2 all end here without a message; unlike the
                  // upper limit, the lower one is silent.
                  if (Inter.Poligono_Lados < 3) {
                      Sesion.Orden_Ocupado = 0;
                      return Fila_Fin::Sale;
                  }
                  int16_t cancela = 0;
                  Iniciar(QString(), QStringLiteral("Poligono"), QStringLiteral("pun"), cancela, 0, QStringLiteral("1"),
                          QStringLiteral("2"));
                  // The polygon's rubber band is set only when the command really started, so a
                  // cancelled start leaves Modo_Entrada_Puntos and Forma_Modo untouched.
                  if (cancela == 0) pares("Polign")();
                  return Fila_Fin::Cierra;
              }));

    // Deleting, editing and colouring.
    const QString pol = L("POL"), Pol = L("Pol"), p1 = L("P1");
    // Shared by the three rows that join or extend polylines: joining two, adding a vertex at an
    // end and joining at a corner.
    auto unir = [] { Inter.Pol_Unir = QStringLiteral("Unir"); };
    // pol and Pol hold different strings, "POL" and "Pol"; keep the one each row uses when copying
    // or moving rows.
    Fila_Iniciar(t, {L(Cod::Borrar_polilinea)}, pol, L("BorraPolilineaSolo"), pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Borrar_polilinea_y_puntos)}, pol, L("BorraPolilinea_Y_puntos"), Pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Borrar_tramo)}, pol, L("BorraSegmentoPolilinea"), Pol, L("S1"), QString());
    Fila_Iniciar(t, {L(Cod::Quitar_vertice)}, L("PUN"), L("Pol_Elimina_vert"), L("Pun"), L("V1"), QString());
    t.Codigos({L(Cod::Borrar_todas)}, [](const QString&) {
        Poli_Elimina_Todas();
        Dibuja();
    });
    Fila_Iniciar(t, {L(Cod::Igualar_cotas)}, pol, L("Poli_Iguala_cotas"), Pol, p1, QString());
    t.Codigos({L(Cod::Colores_por_capa)}, [](const QString&) { Pol_Colores_Por_Capa_Dibuja(); });
    t.Codigos({L(Cod::Colores_individuales)}, [](const QString&) { Poli_color_Individual_Dibuja(0); });
    Fila_Iniciar(t, {L(Cod::Unir_polilineas)}, pol, L("Pol_añade_pol"), Pol, QString(), QString(), unir);
    Fila_Iniciar(t, {L(Cod::Insertar_vertice)}, pol, L("Pol_inserta_pto_en_linea"), Pol, QString(), QString());
    Fila_Iniciar(t, {L(Cod::Anadir_vertice_en_extremo)}, pol, L("Pol_inserta_pto_por_extremo"), Pol, QString(),
                 QString(), unir);
    // Codes 2261 to 2266 go in step with the keys DivideSegmento0 to DivideSegmento5: i = 3 gives
    // code 2264 and key DivideSegmento3. Both sides are built from i, so the codes must stay
    // consecutive.
    for (int i = 0; i <= 5; ++i)
        Fila_Iniciar(t, {QString::number(2261 + i)}, pol, QStringLiteral("DivideSegmento") + QString::number(i), pol,
                     L("S1"), QString());

    // Properties, fits and sketches.
    t.Codigos({L(Cod::Tabla_de_polilineas)}, [](const QString&) { Polis_Editar(); });
    Fila_Iniciar(t, {L(Cod::Modificar_polilinea)}, pol, L("Polilineas_Modifica"), pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Polilineas_enfoca)}, pol, L("Polilineas_Enfoca"), pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Polilinea_edita)}, pol, L("Polilinea_Edita"), pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Propiedades_de_polilinea)}, pol, L("Poli_Propiedades"), Pol, p1, QString());
    for (const char* c : {Cod::Vertices_de_las_polilineas, Cod::Sentido_de_las_polilineas, Cod::Polilineas_lateral_5,
                          Cod::Polilineas_lateral_6, Cod::Polilineas_lateral_7})
        t.Codigos({L(c)}, [](const QString& c) { Lateral_Orden(c); });
    // Hatches and fills drawn as plain outlines or filled; the panel's icon follows.
    t.Codigos({L(Cod::Rellenos_como_lineas)}, [](const QString& c) {
        // The flag is -1 or 0: a first call turns 0 into -1 and the next one puts 0 back. It
        // changes before the redraw so that the drawing already shows the new state.
        Pintores.Rellenos_Ocultos = Pintores.Rellenos_Ocultos == -1 ? 0 : -1;
        Dibuja(0, 0);
        Ejecuta_Lat(c);
    });
    Fila_Iniciar(t, {L(Cod::Circulo_por_dos_vertices)}, pol, L("Poli_circulo"), Pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Arco_por_tres_vertices)}, pol, L("Poli_arco"), Pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Ajuste_circular)}, pol, L("Poli_Adp_Circul"), Pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Ajuste_parabolico)}, L("PoL"), L("Poli_Adp_Parabol"), Pol, p1, QString());

    // Transforms, parallels and intersections. The move command asks for a polyline first.
    Fila_Iniciar(t, {L(Cod::Mover_polilinea)}, pol, L("Mover_poli"), pol, p1, p1, [] { Inter.Pol_Movida = 0; });
    Fila_Iniciar(t, {L(Cod::Paralela)}, pol, L("Paralela_Poli"), pol, p1, L("PP"));
    Fila_Iniciar(t, {L(Cod::Paralela_a_un_tramo)}, pol, L("Paralela_Segm"), pol, L("1SE"), L("PP"));
    // The vertex filter: polylines on the layers that are on, or on the contour layers chosen.
    t.Codigos({L(Cod::Filtrar_vertices)}, [](const QString&) {
        // The argument picks the polylines: 0 for the layers that are on, -1 in the next row for
        // the contour layers.
        Filtrar_Polis(0);
        Dibuja();
    });
    t.Codigos({L(Cod::Filtrar_vertices_curvas)}, [](const QString&) {
        Filtrar_Polis(-1);
        Dibuja();
    });
    // Walls from a picked polyline.
    Fila_Iniciar(t, {L(Cod::Muro), L(Cod::Pared_poli)}, pol, L("Pared_Poli"), Pol, p1, QString());
    Fila_Iniciar(t, {L(Cod::Copia_polilinea)}, pol, L("Copia_Polilinea"), Pol, p1, QString());
    // Two codes share this row and start the same command under one key.
    Fila_Iniciar(t, {L(Cod::Puntos_en_los_cruces), L(Cod::Intersecc_poli)}, pol, L("Intersecc_Poli"), pol, p1,
                 QString());
    Fila_Iniciar(t, {L(Cod::Unir_en_esquina)}, pol, L("Pol_inters_pol"), Pol, QString(), QString(), unir);
    Fila_Iniciar(t, {L(Cod::Alargar_hasta_borde)}, pol, L("Pol_alargar"), Pol, L("PA"), L("PB"));
    Fila_Iniciar(t, {L(Cod::Alargar_hasta_rayo)}, pol, L("Rayo_alargar"), Pol, L("PA"), L("PB"));
    Fila_Iniciar(t, {L(Cod::Recortar)}, pol, L("Pol_Recortar"), Pol, L("PA"), L("PB"));
    Fila_Iniciar(t, {L(Cod::Punto_de_interseccion)}, pol, L("Intercc_2_Segem"), Pol, L("1SE"), L("2SE"));
    Fila_Iniciar(t, {L(Cod::Prolongar_tramo)}, pol, L("Prolongar_1_Segem"), Pol, L("1SE"), QString());
}

} // namespace qlm
