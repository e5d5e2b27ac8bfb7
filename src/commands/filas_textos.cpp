// Rows of the text, dimension and labelling commands: texts made, picked, edited and deleted;
// dimensions by clicks; coordinate labels; polyline dimensions, area labels and the
// construction table; the live side dimension switch.
#include "commands/acotar_lado.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "model/acotar_poli.h"
#include "model/cotas_raton.h"
#include "model/textos_crear.h"
#include "model/textos_estado.h"
#include "model/textos_ordenes.h"

#include <QHash>

namespace qlm {

namespace {

// A labelling command that acts on the selected polylines when there are any.
void fila_con_seleccion(Tabla_Filas& t, const char* codigo, const char* clave) {
    t.Codigos({L(codigo)}, std::function<void(const QString&)>([c = L(clave)](const QString&) {
                  int16_t cancela = 0;
                  Iniciar(QStringLiteral("POL"), c, QStringLiteral("Pol"), cancela, -1, QStringLiteral("P1"), QString());
              }));
}

} // namespace

void Filas_Textos(Tabla_Filas& t) {
    const QString tex = L("TEX"), t1 = L("T1"), pun = L("Pun"), nada;

    // Texts made with the mouse.
    t.Codigos({L("2351")}, [](const QString&) {
        Rotular_Texto_Dialogo(-1);
        if (!(Textos_Estado.Altura_Texto > 0)) return;
        int16_t cancela = 0;
        Iniciar(QString(), QStringLiteral("texto_crea"), QStringLiteral("Pun"), cancela, 0, QString(), QString());
    });
    t.Codigos({L("2352")}, [](const QString&) {
        Rotular_Texto_Dialogo(0);
        // A dynamic text needs its text: a cancelled dialog (or an empty text) starts nothing.
        if (Textos_Estado.Texto_Nuevo.isEmpty()) return;
        int16_t cancela = 0;
        Iniciar(QString(), QStringLiteral("Crear_texto_d"), QStringLiteral("Pun"), cancela, 0, QString(), QString());
        if (cancela == 0) Inter.Modo_Entrada_Puntos = -1;
    });
    t.Codigos({L("2353")}, [](const QString&) {
        Propiedades_Textos();
        if (!(Textos_Estado.Altura_Texto > 0)) return;
        int16_t cancela = 0;
        Iniciar(QString(), QStringLiteral("texto_crea_MDT"), QStringLiteral("Pun"), cancela, 0, QString(), QString());
    });
    t.Codigos({L("2385"), L("2585")}, [](const QString&) { Propiedades_Textos(); });

    // Picked texts.
    Fila_Iniciar(t, {L("2342"), L("2542")}, tex, L("texto_modifica"), tex, t1, nada);
    Fila_Iniciar(t, {L("2361"), L("2561")}, tex, L("texto_elimina"), tex, t1, nada);
    Fila_Iniciar(t, {L("2363"), L("2563")}, tex, L("texto_elimina_porcapa"), tex, t1, nada);
    Fila_Iniciar(t, {L("2371"), L("2571")}, tex, L("texto_mover"), tex, t1, nada);
    Fila_Iniciar(t, {L("2372"), L("2572")}, tex, L("texto_girar"), tex, t1, nada);
    Fila_Iniciar(t, {L("2373"), L("2573")}, tex, L("texto_modificar"), tex, t1, nada);
    Fila_Iniciar(t, {L("2381")}, tex, L("texto_escala_porcapa"), tex, t1, nada);
    Fila_Iniciar(t, {L("2581")}, tex, L("texto_escala_porcapa"), tex, nada, nada);
    Fila_Iniciar(t, {L("2576")}, tex, L("texto_alinear_X"), tex, t1, nada);
    Fila_Iniciar(t, {L("2577")}, tex, L("texto_alinear_Y"), tex, t1, nada);
    Fila_Iniciar(t, {L("2574")}, tex, L("texto_simetria_X"), tex, t1, nada);
    Fila_Iniciar(t, {L("2575")}, tex, L("texto_simetria_Y"), tex, t1, nada);

    // All texts at once.
    t.Codigos({L("2341"), L("2541")}, [](const QString&) { Textos_editar(); });
    t.Codigos({L("2362"), L("2562")}, [](const QString&) { Textos_eliminar(); });
    t.Codigos({L("2382"), L("2582")}, [](const QString&) { Escalar_Textos(); });

    // Dimensions by clicks: letter of the dialog, whether it always shows, keyword and kind.
    const QString uno = L("1"), dos = L("2");
    struct Cota {
        const char *codigo, *letra;
        bool siempre;
        const char *clave, *tipo;
    };
    for (const Cota& c : {Cota{"5312", "C", true, "Crear_AcotarC", "11"}, Cota{"5313", "E", false, "Crear_AcotarC", "12"},
                          Cota{"2391", "G", false, "Crear_Acotar", "5"}, Cota{"2395", "H", false, "Crear_Acotar_Continua", "6"},
                          Cota{"2396", "V", false, "Crear_Acotar_Continua", "7"}, Cota{"2392", "H", false, "Crear_Acotar", "6"},
                          Cota{"2393", "V", false, "Crear_Acotar", "7"}})
        t.Codigos({L(c.codigo)}, [c, uno, dos](const QString&) {
            Cota_Orden(L(c.letra), c.siempre, QString(), L(c.clave), L(c.tipo), QStringLiteral("Pun"), uno, dos);
        });
    t.Codigos({L("2514")}, [](const QString&) {
        Cota_Orden(QStringLiteral("A"), false, QStringLiteral("POL"), QStringLiteral("Crear_Acotar_Ang"),
                   tipo_texto::Angular, QStringLiteral("Pol"), QStringLiteral("1R"), QStringLiteral("2R"));
    });
    t.Codigos({L("2515")}, std::function<void(const QString&)>{});

    // Coordinate labels of points.
    const QString p1 = L("1P");
    for (const char* clave : {"acota_X=", "acota_Y=", "acota_Z=", "acota_XY=", "acota_X", "acota_Y", "acota_Z", "acota_XY"}) {
        static const QHash<QString, QString> codigos{{L("acota_X="), L("2521")}, {L("acota_Y="), L("2522")},
                                                     {L("acota_Z="), L("2531")}, {L("acota_XY="), L("2523")},
                                                     {L("acota_X"), L("2532")},  {L("acota_Y"), L("2529")},
                                                     {L("acota_Z"), L("2524")},  {L("acota_XY"), L("2533")}};
        Fila_Iniciar(t, {codigos.value(L(clave))}, pun, L(clave), pun, p1, nada);
    }

    // Polyline dimensions and area labels.
    fila_con_seleccion(t, "2586", "Acotar_poli");
    fila_con_seleccion(t, "2525", "Acotar_poli_Sup");
    fila_con_seleccion(t, "2526", "Acotar_poli_Per");
    fila_con_seleccion(t, "2527", "Acotar_poli_S_P");
    const QString pol = L("POL"), Pol = L("Pol"), P1 = L("P1");
    Fila_Iniciar(t, {L("5301")}, pol, L("Area"), Pol, P1, nada);
    Fila_Iniciar(t, {L("5305")}, pol, L("Area 3D"), Pol, P1, nada);
    t.Codigos({L("2538")}, [](const QString&) { Acotar_Poli(0, 0, 0); });
    Fila_Iniciar(t, {L("2528")}, pol, L("Textos_Pol"), pol, P1, nada, [] { Textos_Estado.Cuadro_Pol = 0; });

    // The live side dimension.
    t.Codigos({L("1867")}, [](const QString&) { Acotar_Lado_Pol(); });
}

} // namespace qlm
