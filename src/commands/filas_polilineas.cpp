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

#include <cmath>

namespace qlm {

namespace {

// A row whose procedure belongs to a subsystem not built yet: the frame runs, nothing else.

// The number of sides asked for the regular polygon ("" or cancel read as 0).
double pide_lados() {
    bool cancelado = false;
    QString r = InputBox(QStringLiteral("Nº de lados del Poligono"), QString(), QStringLiteral("5"), &cancelado);
    if (cancelado) return 0;
    return Val_Punto(r);
}

} // namespace

void Filas_Polilineas(Tabla_Filas& t) {
    // Creation through the polyline-creation bar, with the four height rules.
    t.Codigos({L("2211")}, [](const QString&) { Polilinea_Crear_Inicia(); });
    t.Codigos({L("2212")}, [](const QString&) { Polilinea_Crear_con_Cota(); });
    t.Codigos({L("2213")}, [](const QString&) { Polilinea_Crear_Pide_Cota(); });
    t.Codigos({L("2214")}, [](const QString&) { Polilinea_Crear_Cota_MDT(); });
    t.Codigos({L("2215")}, [](const QString&) { Poli_crea_por_numero_Orden(); });

    // Lines and shapes by clicks: points taken in pairs, with the shape's rubber band.
    auto pares = [](const char* forma) {
        return [f = QString::fromUtf8(forma)] {
            Inter.Modo_Entrada_Puntos = -1;
            if (!f.isEmpty()) Inter.Forma_Modo = f;
        };
    };
    const QString uno = L("1"), dos = L("2"), pun = L("pun");
    Fila_Iniciar(t, {L("2315")}, QString(), L("Linea 2P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L("2216")}, QString(), L("Rectangulo"), pun, uno, dos, pares("Rectan"));
    Fila_Iniciar(t, {L("2311")}, QString(), L("Circulo CR"), pun, uno, dos, pares("CircCR"));
    Fila_Iniciar(t, {L("2312")}, QString(), L("Circulo 2P"), pun, uno, dos, pares("Circ2P"));
    Fila_Iniciar(t, {L("2313")}, QString(), L("Circulo 3P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L("2314")}, QString(), L("Arco 3P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L("2317")}, QString(), L("RectG 3P"), pun, uno, dos, pares(""));
    Fila_Iniciar(t, {L("2318")}, QString(), L("Rectang 3P"), pun, uno, dos, pares(""));
    // The rotated selection window: three free positions, no point picked.
    Fila_Iniciar(t, {L("9057")}, QString(), L("VenEnt 3P"), QString(), uno, dos, pares(""));
    t.Codigos({L("2316")}, Fila_Accion([pares](const QString&) {
                  const double lados = std::trunc(pide_lados());
                  if (lados > Poligono_Lados_Max) {
                      MsgBox(QStringLiteral("Como máximo ") + QString::number(Poligono_Lados_Max) + QStringLiteral(" lados"),
                             msg::Exclamacion, QStringLiteral("Nº de lados del Poligono"));
                      Sesion.Orden_Ocupado = 0;
                      return Fila_Fin::Sale;
                  }
                  Inter.Poligono_Lados = lados >= -Poligono_Lados_Max ? int32_t(lados) : 0;
                  if (Inter.Poligono_Lados < 3) {
                      Sesion.Orden_Ocupado = 0;
                      return Fila_Fin::Sale;
                  }
                  int16_t cancela = 0;
                  Iniciar(QString(), QStringLiteral("Poligono"), QStringLiteral("pun"), cancela, 0, QStringLiteral("1"),
                          QStringLiteral("2"));
                  if (cancela == 0) pares("Polign")();
                  return Fila_Fin::Cierra;
              }));

    // Deleting, editing and colouring.
    const QString pol = L("POL"), Pol = L("Pol"), p1 = L("P1");
    auto unir = [] { Inter.Pol_Unir = QStringLiteral("Unir"); };
    Fila_Iniciar(t, {L("2221")}, pol, L("BorraPolilineaSolo"), pol, p1, QString());
    Fila_Iniciar(t, {L("2226")}, pol, L("BorraPolilinea_Y_puntos"), Pol, p1, QString());
    Fila_Iniciar(t, {L("2222")}, pol, L("BorraSegmentoPolilinea"), Pol, L("S1"), QString());
    Fila_Iniciar(t, {L("2223")}, L("PUN"), L("Pol_Elimina_vert"), L("Pun"), L("V1"), QString());
    t.Codigos({L("2225")}, [](const QString&) {
        Poli_Elimina_Todas();
        Dibuja();
    });
    Fila_Iniciar(t, {L("2231")}, pol, L("Poli_Iguala_cotas"), Pol, p1, QString());
    t.Codigos({L("2233")}, [](const QString&) { Pol_Colores_Por_Capa_Dibuja(); });
    t.Codigos({L("2234")}, [](const QString&) { Poli_color_Individual_Dibuja(0); });
    Fila_Iniciar(t, {L("2237")}, pol, L("Pol_añade_pol"), Pol, QString(), QString(), unir);
    Fila_Iniciar(t, {L("2235")}, pol, L("Pol_inserta_pto_en_linea"), Pol, QString(), QString());
    Fila_Iniciar(t, {L("2236")}, pol, L("Pol_inserta_pto_por_extremo"), Pol, QString(), QString(), unir);
    for (int i = 0; i <= 5; ++i)
        Fila_Iniciar(t, {QString::number(2261 + i)}, pol, QStringLiteral("DivideSegmento") + QString::number(i), pol,
                     L("S1"), QString());

    // Properties, fits and sketches.
    t.Codigos({L("2243")}, [](const QString&) { Polis_Editar(); });
    Fila_Iniciar(t, {L("2241")}, pol, L("Polilineas_Modifica"), pol, p1, QString());
    Fila_Iniciar(t, {L("2242")}, pol, L("Polilineas_Enfoca"), pol, p1, QString());
    Fila_Iniciar(t, {L("2244")}, pol, L("Polilinea_Edita"), pol, p1, QString());
    Fila_Iniciar(t, {L("2281")}, pol, L("Poli_Propiedades"), Pol, p1, QString());
    for (const char* c : {"9203", "9204", "9205", "9206", "9207"})
        t.Codigos({L(c)}, [](const QString& c) { Lateral_Orden(c); });
    // Hatches and fills drawn as plain outlines or filled; the panel's icon follows.
    t.Codigos({L("9202")}, [](const QString& c) {
        Pintores.Rellenos_Ocultos = Pintores.Rellenos_Ocultos == -1 ? 0 : -1;
        Dibuja(0, 0);
        Ejecuta_Lat(c);
    });
    Fila_Iniciar(t, {L("2254")}, pol, L("Poli_circulo"), Pol, p1, QString());
    Fila_Iniciar(t, {L("2255")}, pol, L("Poli_arco"), Pol, p1, QString());
    Fila_Iniciar(t, {L("2256")}, pol, L("Poli_Adp_Circul"), Pol, p1, QString());
    Fila_Iniciar(t, {L("2257")}, L("PoL"), L("Poli_Adp_Parabol"), Pol, p1, QString());

    // Transforms, parallels and intersections. The move command asks for a polyline first.
    Fila_Iniciar(t, {L("3023")}, pol, L("Mover_poli"), pol, p1, p1, [] { Inter.Pol_Movida = 0; });
    Fila_Iniciar(t, {L("3021")}, pol, L("Paralela_Poli"), pol, p1, L("PP"));
    Fila_Iniciar(t, {L("3181")}, pol, L("Paralela_Segm"), pol, L("1SE"), L("PP"));
    // The vertex filter: polylines on the layers that are on, or on the contour layers chosen.
    t.Codigos({L("2171")}, [](const QString&) {
        Filtrar_Polis(0);
        Dibuja();
    });
    t.Codigos({L("7308")}, [](const QString&) {
        Filtrar_Polis(-1);
        Dibuja();
    });
    // Walls from a picked polyline.
    Fila_Iniciar(t, {L("5406"), L("5431")}, pol, L("Pared_Poli"), Pol, p1, QString());
    Fila_Iniciar(t, {L("3022")}, pol, L("Copia_Polilinea"), Pol, p1, QString());
    Fila_Iniciar(t, {L("3061"), L("3161")}, pol, L("Intersecc_Poli"), pol, p1, QString());
    Fila_Iniciar(t, {L("3162")}, pol, L("Pol_inters_pol"), Pol, QString(), QString(), unir);
    Fila_Iniciar(t, {L("3163")}, pol, L("Pol_alargar"), Pol, L("PA"), L("PB"));
    Fila_Iniciar(t, {L("3165")}, pol, L("Rayo_alargar"), Pol, L("PA"), L("PB"));
    Fila_Iniciar(t, {L("3164")}, pol, L("Pol_Recortar"), Pol, L("PA"), L("PB"));
    Fila_Iniciar(t, {L("3166")}, pol, L("Intercc_2_Segem"), Pol, L("1SE"), L("2SE"));
    Fila_Iniciar(t, {L("3167")}, pol, L("Prolongar_1_Segem"), Pol, L("1SE"), QString());
}

} // namespace qlm
