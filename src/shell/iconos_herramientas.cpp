/*
 * Holds the fixed facts about the tool buttons and answers questions on them from a button's
 * index. A constant table ties an index to a command code, and Ico2_Ruta turns a pressed index
 * into an action, taking the code from that table, from a fixed choice or from the caller's key.
 * Separate functions pick the placement group of a button's tip, the state of the view tabs and
 * the Spanish help texts for the linear works icons. Nothing here keeps state, so the functions
 * can be called in any order.
 */
#include "shell/iconos_herramientas.h"
#include "core/codigos_orden.h"

#include <algorithm>
#include <initializer_list>

namespace qlm {

namespace {

// The first number is the key and must stay unique, because the lookup stops at the first match;
// row order is otherwise free for it. Codes do repeat: 43 and 54 share one, as do 55, 62, 71 and
// 98, so an index cannot be recovered from its code. Codes are read as Latin-1 by `designado`.
constexpr Ico2_Fila Tabla[] = {
    {0, Cod::Ver_puntos, "FraEnti", false},
    {11, Cod::Datos_de_los_puntos, "FraEnti", true},
    {89, Cod::Desplazar_5, "FraEnti", false},
    {96, Cod::Entidades_panel, "FraEnti", true},
    {7, Cod::Puntos_por_capa, "Fra1(4)", false},
    {8, Cod::Puntos_degradados_por_cota, "Fra1(4)", false},
    {9, Cod::Puntos_de_color_fijo, "Fra1(4)", false},
    {10, Cod::Puntos_por_cota, "Fra1(4)", false},
    {22, Cod::Atributos_de_puntos, "Fra1(4)", false},
    {12, Cod::Tamano_en_metros, "Fra1(9)", false},
    {13, Cod::Tamano_en_pixels, "Fra1(9)", false},
    {14, Cod::Nombre_del_punto, "FrsAtr", false},
    {15, Cod::Cota_del_punto, "FrsAtr", false},
    {16, Cod::Codigo_del_punto, "FrsAtr", false},
    {17, Cod::X_del_punto, "FrsAtr", false},
    {18, Cod::Y_del_punto, "FrsAtr", false},
    {19, Cod::Numero_del_punto, "FrsAtr", false},
    {20, Cod::Datos_en_horizontal, "FrsAtr", false},
    {21, Cod::Datos_en_vertical, "FrsAtr", false},
    {1, Cod::Ver_polilineas, "Fra1(2)", false},
    {2, Cod::Ver_triangulos, "Fra1(2)", false},
    {3, Cod::Ver_curvas_de_nivel, "Fra1(2)", false},
    {4, Cod::Ver_textos, "Fra1(2)", false},
    {5, Cod::Ver_bloques, "Fra1(2)", false},
    {6, Cod::Ver_cuadricula, "Fra1(2)", false},
    {74, Cod::Senalar_bloques, "Fra1(2)", false},
    {80, Cod::Mostrar_u_ocultar_la_foto, "Fra1(2)", false},
    {24, Cod::Lados_de_triangulos, "Fra1(1)", false},
    {25, Cod::Triangulos_en_verde, "Fra1(1)", false},
    {26, Cod::Triangulos_por_cota, "Fra1(1)", false},
    {27, Cod::Triangulos_por_clases_de_cota, "Fra1(1)", false},
    {28, Cod::Propiedades_del_MDT, "Fra1(1)", false},
    {65, Cod::Colores_por_polilineas, "Fra1(1)", false},
    {68, Cod::Color_por_polilineas, "Fra1(1)", false},
    {29, Cod::Curvado_rapido, "Fra1(3)", false},
    {30, Cod::Curvado_suavizado, "Fra1(3)", false},
    {31, Cod::Bandas_de_color, "Fra1(3)", false},
    {32, Cod::Bandas_de_color_por_cota, "Fra1(3)", false},
    {33, Cod::Propiedades_del_curvado, "Fra1(3)", false},
    {83, Cod::Mapa_de_pendientes, "Fra1(3)", false},
    {23, Cod::Propiedades_de_polilinea, "Fra1(5)", false},
    {43, Cod::Sentido_de_las_polilineas, "Fra1(5)", false},
    {54, Cod::Sentido_de_las_polilineas, "Fra1(5)", true},
    {64, Cod::Rellenos_como_lineas, "Fra1(5)", false},
    {34, Cod::Propiedades_de_textos, "Fra1(6)", false},
    {35, Cod::Propiedades_de_la_cuadricula, "Fra1(7)", false},
    {67, Cod::Crear_cuadricula, "Fra1(7)", false},
    {81, Cod::Insertar_foto, "Fra1(8)", false},
    {82, Cod::Propiedades_de_la_foto, "Fra1(8)", false},
    {90, Cod::Sombreado, "fraColor", false},
    {92, Cod::Renderizado_color, "fraColor", false},
    {93, Cod::Renderizado_relieve, "fraColor", false},
    {36, Cod::Grosor_de_linea, "fraCapP", true},
    {37, Cod::Color_de_la_capa, "fraCapP", true},
    {47, Cod::Nueva_capa, "fraCapP", false},
    {48, Cod::Editor_de_capas, "fraCapP", false},
    {75, Cod::Color_de_fondo, "fraCapP", false},
    {95, Cod::Zoom_perfiles, "FraArbol", false},
    {40, Cod::Propiedades_rapidas, "fraSt(0)", false},
    {56, Cod::Rejilla, "fraSt(0)", false},
    {57, Cod::Captura_de_puntos, "fraSt(0)", false},
    {58, Cod::Orto, "fraSt(0)", false},
    {59, Cod::Panel_forzar, "fraSt(0)", false},
    {66, Cod::Distancias_visibles, "fraSt(0)", false},
    {76, Cod::Escala_grafica, "fraSt(0)", false},
    {77, Cod::Cota_del_lado_senalado, "fraSt(0)", false},
    {79, Cod::Estado_panel, "fraSt(0)", true},
    {94, Cod::Escala_de_colores, "fraSt(0)", false},
    {38, Cod::Escala_de_colores, "fraGoogle(0)", false},
    {41, Cod::Google_panel_1, "fraGoogle(0)", false},
    {42, Cod::Situar_en_Google_Earth, "fraGoogle(0)", true},
    {78, Cod::Google_panel_3, "fraGoogle(0)", false},
    {98, Cod::Google_panel_2, "fraGoogle(0)", false},
    {45, Cod::Imagen_BMP_de_la_vista, "Frame3", true},
    {61, Cod::Mano, "Frame3", false},
    {72, Cod::Mapa_de_pendientes, "Frame3", false},
    {73, Cod::Planos_panel, "Frame3", true},
    {84, Cod::Ventana_de_zoom, "Frame3", false},
    {91, Cod::Ver_todo, "Frame3", false},
    {46, Cod::Configuracion, "FraBot", false},
    {52, Cod::Sub_barra_CAD, "FraBot", false},
    {60, Cod::Idioma, "FraBot", false},
    {49, Cod::Deshacer, "Frame2(1)", true},
    {50, Cod::Rehacer, "Frame2(1)", true},
    {53, Cod::Barra_horizontal, "Frame2(1)", false},
    {63, Cod::Fijar_barra_de_usuario, "Frame2(1)", false},
    {85, Cod::Vision_3D, "Frame2(1)", false},
    {86, Cod::Entidades_panel, "Frame2(1)", true},
    {87, Cod::Renderizado_color, "Frame2(1)", false},
    {88, Cod::Renderizado_relieve, "Frame2(1)", false},
    {55, Cod::Google_panel_2, "Frame1(0)", false},
    {62, Cod::Google_panel_2, "Frame1(0)", false},
    {71, Cod::Google_panel_2, "Frame1(0)", false},
    {69, Cod::Barra_vertical, "Frame4", false},
    {70, Cod::Panel_lateral, "CooBarH1", false},
    {44, Cod::Exportar_PDF_panel, "fraaPDF", false},
};

bool en(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }
// Both ends count: entre(n, 1, 35) accepts 1 and 35.
bool entre(int n, int a, int b) { return n >= a && n <= b; }

// An index without a row gives an empty string, so Ico2_Ruta need not test for null.
QString designado(int indice) {
    const Ico2_Fila* f = Ico2_Busca(indice);
    return f ? QString::fromLatin1(f->Codigo) : QString();
}

} // namespace

// The span views a constant that lives as long as the program, so callers may keep it.
std::span<const Ico2_Fila> Ico2_Tabla() { return Tabla; }

// Linear search over the table. Gaps in the numbering, such as 39 and 51, return null, so the
// result must be tested before use. A pointer that is found stays valid, since it points into the
// constant table.
const Ico2_Fila* Ico2_Busca(int indice) {
    for (const Ico2_Fila& f : Tabla)
        if (f.Indice == indice) return &f;
    return nullptr;
}

// The index sets tested here do not overlap, so their order is free, but a new index must go into
// just one of them. `clave` matters only when no test matches. Index 43 gives Orden with its table
// code, 72 gives Propiedad with its own, and 40 and 63 carry no code at all.
Ico2_Destino Ico2_Ruta(int indice, const QString& clave) {
    if (indice == 40) return {Ico2_Accion::Ajustes_Rapidas, QString()};
    if (indice == 63) return {Ico2_Accion::Bloqueo, QString()};
    if (en(indice, {79, 77, 43, 78, 44, 41, 38, 42, 91})) return {Ico2_Accion::Orden, designado(indice)};
    if (entre(indice, 1, 35) || en(indice, {65, 83, 90, 72})) return {Ico2_Accion::Propiedad, designado(indice)};
    // The table lists a different code for 52, so going through `designado` here would change the
    // command.
    if (indice == 52) return {Ico2_Accion::Orden, QString(Cod::CAD_AutoCAD)};
    if (indice == 60) return {Ico2_Accion::Orden, QString(Cod::Idioma)};
    // Taken by 0, which lies outside the range 1 to 35, and by 36 among others. The caller's key
    // is passed on unchanged, even though the table has a row for these.
    return {Ico2_Accion::Orden, clave};
}

// This grouping is separate from the frame names in the table and cannot be derived from them: 84
// and 91 share a frame there but get Estado and Marco3 here. Indices that match no set, such as 45
// or 85, end as Sin_Mover, so a new button gets that until it is added to a set.
Ico2_Tip Ico2_Tip_Fila(int n) {
    if (en(n, {63, 69})) return Ico2_Tip::Bajo_Barra_H;
    if (en(n, {38, 41, 42, 44, 78, 79})) return Ico2_Tip::Herramientas;
    if (en(n, {49, 50})) return Ico2_Tip::Marco2;
    if (en(n, {46, 52, 53, 60, 70})) return Ico2_Tip::Herramientas;
    if (en(n, {40, 66, 77, 84}) || entre(n, 55, 59)) return Ico2_Tip::Estado;
    if (en(n, {36, 37, 47, 48})) return Ico2_Tip::Capas;
    // The low numbers are split on purpose of this test: 1 to 6 belong here, while 0 and 7 to 23
    // fall to Entidades below.
    if (entre(n, 1, 6) || entre(n, 24, 35) || en(n, {65, 74, 83})) return Ico2_Tip::Entidades_Inferior;
    if (n == 95) return Ico2_Tip::Arbol;
    if (n == 0 || entre(n, 7, 23) || en(n, {43, 64})) return Ico2_Tip::Entidades;
    if (en(n, {54, 61, 72, 91})) return Ico2_Tip::Marco3;
    return Ico2_Tip::Sin_Mover;
}

// IcoM1_Estado relies on this set both for the tab being drawn and for the one pressed.
bool IcoM1_Es_Vista(int indice) { return en(indice, {0, 1, 2, 7}); }

// Returns 1 for the chosen view tab and 2 for the others. Pressing a tab outside the view set
// leaves the current view chosen: with `vista` 1 and `pulsado` 5, tab 1 gets 1 and tab 5 gets 2.
// With `pulsado` 7, tab 7 gets 1 and tab 1 drops to 2.
int IcoM1_Estado(int tab, int pulsado, int vista) {
    if (!IcoM1_Es_Vista(tab)) return 2;
    const int elegido = IcoM1_Es_Vista(pulsado) ? pulsado : vista;
    return tab == elegido ? 1 : 2;
}

// The class is matched without regard to case or outer blanks, but accents count: " seccion "
// matches and "Sección" does not. An unmatched class gives nullopt, which the caller must allow
// for. `rojo` has no effect for PLANTA.
std::optional<Tip_Obra> IcoN1_Tip(const QString& clase, int icono, bool rojo, int eje) {
    const QString n = QString::number(eje);
    const QString dos = QStringLiteral("\r\n\r\n");
    const QString c = clase.trimmed().toUpper();
    if (c == u"PLANTA") {
        if (icono == 1)
            return Tip_Obra{QStringLiteral("Obra Lineal"), QStringLiteral("Activa o desactiva Los Volúmenes"),
                            QStringLiteral("Activa o desactiva la presentación de los volumenes de desmonte y "
                                           "terraplén en este panel.")};
        // Reached by icon numbers other than 1. With `eje` 3 the text names <Replanteo Eje 3>.
        return Tip_Obra{QStringLiteral("Obra Lineal"), QStringLiteral("Activa o desactiva La Planta Modificada"),
                        QStringLiteral("Activa o desactiva el dibujo de la planta <Replanteo Eje ") + n +
                            QStringLiteral("> encima del dibujo actual. Los cambios que hagamos en el dibujo de "
                                           "Replanteo saldrán aquí instantáneamnete.")};
    }
    if (c == u"SECCION") {
        const QString t = QStringLiteral("Sección Tipo");
        // Tested before `rojo`, so icon 2 gets the text for switching off whatever its colour.
        // LONGITUDINAL keeps the same order.
        if (icono == 2)
            return Tip_Obra{t, QStringLiteral("Desactiva La Sección Tipo"),
                            QStringLiteral("Desactiva la polilínea seleccionada como Sección Tipo.") + dos +
                                QStringLiteral("La Sección Tipo quedará desactivada y no participará en los "
                                               "calculos de la Obra Lineal.")};
        if (rojo)
            return Tip_Obra{t, QStringLiteral("Activa o desactiva La Guitarra"),
                            QStringLiteral("Activa o desactiva el dibujo de La Guitarra de la Sección Tipo y "
                                           "presenta el cuadro de dialogo de los valores de la sección Tipo. ") +
                                dos +
                                QStringLiteral("Si indicas un peralte se producirá una animación de la Sección "
                                               "Tipo si este es mayor que el bombeo existente.")};
        return Tip_Obra{t, QStringLiteral("Activa la Sección Tipo"),
                        QStringLiteral("Activa solicitando que indiques la polilínea que define la Sección Tipo y "
                                       "presenta el cuadro de dialogo de los valores de la sección Tipo. ") +
                            dos +
                            QStringLiteral("Si indicas un peralte se producirá una animación de de la sección tipo "
                                           "si el peralte es mayor que el bombeo existente.")};
    }
    if (c == u"LONGITUDINAL") {
        const QString t = QStringLiteral("Longitudinal");
        if (icono == 2)
            return Tip_Obra{t, QStringLiteral("Desactiva La Rasante"),
                            QStringLiteral("Desactiva la polilínea que define La Rasante.")};
        if (rojo)
            return Tip_Obra{t, QStringLiteral("Activa o desactiva la Guitarra"),
                            QStringLiteral("Activa o desactiva el dibujo de La Guitarra del longitudinal.")};
        return Tip_Obra{t, QStringLiteral("Activa la Rasante"),
                        QStringLiteral("Solicita que indiques la polilínea que define la rasante.") + dos +
                            QStringLiteral("La obra Lineal siempre cojerá la rasante seleccionada en el dibujo "
                                           "llamado <Rasante Eje") +
                            n + QStringLiteral("> cuyo nombre no se podrá modificar.")};
    }
    return std::nullopt;
}

} // namespace qlm
