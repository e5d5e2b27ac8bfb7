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
#include "core/codigos_orden.h"

#include <QHash>

namespace qlm {

namespace {

// A labelling command that acts on the selected polylines when there are any.
void fila_con_seleccion(Tabla_Filas& t, const char* codigo, const char* clave) {
    // The key is captured as a QString by value, because the lambda runs long after this function
    // has returned. Spelling out std::function picks the Codigos overload for plain actions. The
    // fifth argument of Iniciar is -1 here, while the rows for new texts pass 0. The cancela
    // result is not read, as nothing has to be done after the start.
    t.Codigos({L(codigo)}, std::function<void(const QString&)>([c = L(clave)](const QString&) {
                  int16_t cancela = 0;
                  Iniciar(QStringLiteral("POL"), c, QStringLiteral("Pol"), cancela, -1, QStringLiteral("P1"), QString());
              }));
}

} // namespace

// Only fills the table: each row ties one or more command codes to a lambda or to the arguments of
// Iniciar, and nothing in the rows runs until its code is asked for. Lambdas must therefore hold
// copies of what they need from here, as the locals are gone by then.
void Filas_Textos(Tabla_Filas& t) {
    const QString tex = L("TEX"), t1 = L("T1"), pun = L("Pun"), nada;

    // Texts made with the mouse.
    t.Codigos({L(Cod::Texto)}, [](const QString&) {
        Rotular_Texto_Dialogo(-1);
        // The height left in Textos_Estado by the dialog decides whether to go on. Written as !(x
        // > 0), the test stops on zero, on negative heights and on NaN, which a plain x <= 0 would
        // let through.
        if (!(Textos_Estado.Altura_Texto > 0)) return;
        int16_t cancela = 0;
        Iniciar(QString(), QStringLiteral("texto_crea"), QStringLiteral("Pun"), cancela, 0, QString(), QString());
    });
    t.Codigos({L(Cod::Texto_dinamico)}, [](const QString&) {
        Rotular_Texto_Dialogo(0);
        // A dynamic text needs its text: a cancelled dialog (or an empty text) starts nothing.
        if (Textos_Estado.Texto_Nuevo.isEmpty()) return;
        int16_t cancela = 0;
        Iniciar(QString(), QStringLiteral("Crear_texto_d"), QStringLiteral("Pun"), cancela, 0, QString(), QString());
        // Point entry is switched on only after Iniciar has left cancela at 0; doing it for a
        // cancelled start would leave the mode on with no command to use it.
        if (cancela == 0) Inter.Modo_Entrada_Puntos = -1;
    });
    t.Codigos({L(Cod::Rotulos_de_cota_del_MDT)}, [](const QString&) {
        Propiedades_Textos();
        // The same height rule as for a plain new text, but the height comes from the text
        // properties, since these labels take no typed text first.
        if (!(Textos_Estado.Altura_Texto > 0)) return;
        int16_t cancela = 0;
        Iniciar(QString(), QStringLiteral("texto_crea_MDT"), QStringLiteral("Pun"), cancela, 0, QString(), QString());
    });
    t.Codigos({L(Cod::Propiedades_de_textos), L(Cod::Propiedades_de_textos_2)},
              [](const QString&) { Propiedades_Textos(); });

    // Picked texts.
    Fila_Iniciar(t, {L(Cod::Modificar_texto), L(Cod::Texto_modifica)}, tex, L("texto_modifica"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Borrar_texto), L(Cod::Texto_elimina)}, tex, L("texto_elimina"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Borrar_textos_de_una_capa), L(Cod::Texto_elimina_por_capa)}, tex,
                 L("texto_elimina_porcapa"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Mover_texto), L(Cod::Texto_mover)}, tex, L("texto_mover"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Girar_texto), L(Cod::Texto_girar)}, tex, L("texto_girar"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Ajustar_texto), L(Cod::Texto_modificar)}, tex, L("texto_modificar"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Escalar_textos_de_una_capa)}, tex, L("texto_escala_porcapa"), tex, t1, nada);
    // Kept apart from the row above although the key is the same: this code passes an empty string
    // where the other passes T1, so the two cannot be merged into one list of codes.
    Fila_Iniciar(t, {L(Cod::Texto_escala_por_capa)}, tex, L("texto_escala_porcapa"), tex, nada, nada);
    Fila_Iniciar(t, {L(Cod::Alinear_textos_en_X)}, tex, L("texto_alinear_X"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Alinear_textos_en_Y)}, tex, L("texto_alinear_Y"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Simetria_de_texto_en_X)}, tex, L("texto_simetria_X"), tex, t1, nada);
    Fila_Iniciar(t, {L(Cod::Simetria_de_texto_en_Y)}, tex, L("texto_simetria_Y"), tex, t1, nada);

    // All texts at once.
    t.Codigos({L(Cod::Tabla_de_textos), L(Cod::Textos_editar)}, [](const QString&) { Textos_editar(); });
    t.Codigos({L(Cod::Borrar_todos_los_textos), L(Cod::Textos_eliminar)}, [](const QString&) { Textos_eliminar(); });
    t.Codigos({L(Cod::Escalar_todos_los_textos), L(Cod::Escalar_textos)}, [](const QString&) { Escalar_Textos(); });

    // Dimensions by clicks: letter of the dialog, whether it always shows, keyword and kind.
    const QString uno = L("1"), dos = L("2");
    // One row of the table below. The pointers refer to constants that live as long as the
    // program, so copying a Cota into a lambda copies no text and leaves nothing dangling.
    struct Cota {
        const char *codigo, *letra;
        bool siempre;
        const char *clave, *tipo;
    };
    // Keyword and kind work together: a single horizontal dimension and a horizontal chain share
    // letter H and kind 6, and only Crear_Acotar against Crear_Acotar_Continua tells them apart.
    // Kinds 11 and 12 share Crear_AcotarC in the same way. Only the grid dimension has siempre
    // set.
    for (const Cota& c : {Cota{Cod::Cota_de_cuadricula, "C", true, "Crear_AcotarC", "11"},
                          Cota{Cod::Escala_grafica_acotar, "E", false, "Crear_AcotarC", "12"},
                          Cota{Cod::Cota_alineada, "G", false, "Crear_Acotar", "5"},
                          Cota{Cod::Cotas_horizontales_en_cadena, "H", false, "Crear_Acotar_Continua", "6"},
                          Cota{Cod::Cotas_verticales_en_cadena, "V", false, "Crear_Acotar_Continua", "7"},
                          Cota{Cod::Cota_horizontal, "H", false, "Crear_Acotar", "6"},
                          Cota{Cod::Cota_vertical, "V", false, "Crear_Acotar", "7"}})
        t.Codigos({L(c.codigo)}, [c, uno, dos](const QString&) {
            // Uses the lambda's own copy of the row, as the list the loop walks over no longer
            // exists when the command runs.
            Cota_Orden(L(c.letra), c.siempre, QString(), L(c.clave), L(c.tipo), QStringLiteral("Pun"), uno, dos);
        });
    t.Codigos({L(Cod::Cota_angular)}, [](const QString&) {
        Cota_Orden(QStringLiteral("A"), false, QStringLiteral("POL"), QStringLiteral("Crear_Acotar_Ang"),
                   tipo_texto::Angular, QStringLiteral("Pol"), QStringLiteral("1R"), QStringLiteral("2R"));
    });
    // Registered with an empty function, so these codes have a row but no work attached to them.
    t.Codigos({L(Cod::Cotas_sin_accion)}, std::function<void(const QString&)>{});

    // Coordinate labels of points.
    const QString p1 = L("1P");
    // A trailing "=" marks the vertical form of a label. The key goes on to Iniciar with its "=",
    // so acota_X= and acota_X remain two commands that the later steps can tell apart.
    for (const char* clave : {"acota_X=", "acota_Y=", "acota_Z=", "acota_XY=", "acota_X", "acota_Y", "acota_Z", "acota_XY"}) {
        // Built once, on the first pass of the loop. Each key in the loop's list needs an entry
        // here: value() returns an empty string for a missing one, and the row would be registered
        // under an empty code.
        static const QHash<QString, QString> codigos{
            {L("acota_X="), L(Cod::Rotular_X_vertical)}, {L("acota_Y="), L(Cod::Rotular_Y_vertical)},
            {L("acota_Z="), L(Cod::Rotular_Z_vertical)}, {L("acota_XY="), L(Cod::Rotular_XY_vertical)},
            {L("acota_X"), L(Cod::Rotular_X)},           {L("acota_Y"), L(Cod::Rotular_Y)},
            {L("acota_Z"), L(Cod::Rotular_Z)},           {L("acota_XY"), L(Cod::Rotular_XY)}};
        Fila_Iniciar(t, {codigos.value(L(clave))}, pun, L(clave), pun, p1, nada);
    }

    // Polyline dimensions and area labels.
    fila_con_seleccion(t, Cod::Acotar_polilinea, "Acotar_poli");
    fila_con_seleccion(t, Cod::Superficie_de_polilinea, "Acotar_poli_Sup");
    fila_con_seleccion(t, Cod::Perimetro_de_polilinea, "Acotar_poli_Per");
    fila_con_seleccion(t, Cod::Superficie_y_perimetro, "Acotar_poli_S_P");
    // The two constants differ only in case and are not interchangeable: pol holds "POL" and Pol
    // holds "Pol". The area rows pass one of each, the construction table passes "POL" twice.
    const QString pol = L("POL"), Pol = L("Pol"), P1 = L("P1");
    Fila_Iniciar(t, {L(Cod::Superficie_2D_y_3D)}, pol, L("Area"), Pol, P1, nada);
    Fila_Iniciar(t, {L(Cod::Area_3D)}, pol, L("Area 3D"), Pol, P1, nada);
    t.Codigos({L(Cod::Rotular_superficies)}, [](const QString&) { Acotar_Poli(0, 0, 0); });
    // The extra lambda sets Cuadro_Pol to 0 for each start of the command, so that a value left by
    // an earlier table is not carried into the new one.
    Fila_Iniciar(t, {L(Cod::Cuadro_de_construccion)}, pol, L("Textos_Pol"), pol, P1, nada,
                 [] { Textos_Estado.Cuadro_Pol = 0; });

    // The live side dimension.
    t.Codigos({L(Cod::Cota_del_lado_senalado)}, [](const QString&) { Acotar_Lado_Pol(); });
}

} // namespace qlm
