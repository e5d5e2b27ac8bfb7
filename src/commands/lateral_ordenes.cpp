/*
 * Carries out the view commands of the side panel: points, polylines, terrain model, contours,
 * texts, blocks and grid. Lateral_Orden is the full path: Ejecuta_Lat changes the switches kept in
 * W, Pintores and Terreno_Vista and leaves a number in Lateral.Modo, the window then updates the
 * panel, and that number picks the dialog, calculation or redraw that follows. The order matters,
 * because the drawing step has to find the switches already changed. Separately, the same switches
 * and some element counts are gathered into a numbered array, which tells whether the panel still
 * matches the work.
 */
#include "commands/lateral_ordenes.h"
#include "work/ventana.h"
#include "view/foto_estado.h"

#include "commands/iniciar.h"
#include "model/capas_ordenes.h"
#include "view/capas_estado.h"
#include "view/poli_tipo_hay.h"
#include "core/error_vb.h"
#include "view/bloques_cuenta.h"
#include "model/textos_crear.h"
#include "work/ventana_fija.h"
#include "output/cuadricula.h"
#include "output/preferencias.h"
#include "terrain/curvado.h"
#include "view/terreno_vista.h"
#include "view/marcas_referencia.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "core/codigos_orden.h"

#include <algorithm>

namespace qlm {

namespace {

// 1 becomes 0, anything else 1.
void flip_1(int32_t& s) { s = s == 1 ? 0 : 1; }
// Anything but 0 becomes 0, 0 becomes 1.
void flip_no_cero(int32_t& s) { s = s != 0 ? 0 : 1; }
// -1 becomes 0, anything else -1.
template <class T>
void flip_menos_1(T& s) { s = s == -1 ? 0 : -1; }

// The triangle fill and the coloured bands exclude each other: `modo` becomes v, or 0 when it was
// v already; setting it clears `otro`.
template <class A, class B>
void exclusivo(A& modo, B& otro, int v) {
    // With modo at 3, asking for 3 gives 0 and leaves otro alone; with modo at 2, asking for 3
    // gives 3 and puts otro at 0. Both may therefore be 0, but a call that sets one to a nonzero
    // value never leaves the other on.
    if (modo == v) {
        modo = 0;
    } else {
        modo = static_cast<A>(v);
        otro = 0;
    }
}

bool es(const QString& c, std::initializer_list<const char*> lista) {
    for (const char* l : lista)
        if (c == QLatin1String(l)) return true;
    return false;
}

} // namespace

namespace {

// The position is the meaning of each value, so Lateral.Valores and Lateral.Previos must keep this
// same numbering. Only 1 to 33 are written; 0, 34 and 35 keep what the caller had there.
void valores_de(std::array<int32_t, 36>& v) {
    const Trabajo& w = W;
    const auto& f = w.Ver_Flags;
    const auto& e = f.Entidades;
    const auto& t = f.Terreno;
    v[1] = w.NPuntos;
    v[2] = w.NPol;
    v[3] = w.NTri;
    v[4] = w.Curvado_Datos.NCurvas;
    v[5] = w.NTex;
    v[6] = Bloques_Cuenta.Bloques_Numero;
    v[7] = f.Cuadricula.Cuadricula_Ver();
    v[8] = 0;
    v[9] = e[2];
    v[10] = e[11];
    v[11] = e[0];
    v[12] = e[1];
    v[13] = e[12];
    v[14] = e[13];
    v[15] = e[5];
    v[16] = e[6];
    v[17] = Pintores.Rotulo_X;
    v[18] = Pintores.Rotulo_Y;
    v[19] = e[7];
    v[20] = e[10];
    v[21] = e[8];
    v[22] = f.Polilineas_Ver;
    v[23] = t.MDT_Ver;
    v[24] = t.MDT_Coloreado_Opcion;
    v[25] = t.MDT_Metodo;
    v[26] = t.Curvas_Ver;
    v[27] = t.Curvas_Metodo;
    v[28] = e[9];
    v[29] = w.Ver_Bloques;
    v[30] = t.MDT_Coloreado;
    // This switch alternates between 0 and -1 in Ejecuta_Lat, so here it is brought to 0 or 1; the
    // shading in position 33 goes in unconverted, as 0 or -1.
    v[31] = w.MDT_Color_Por_Pol != 0 ? 1 : 0;
    v[32] = t.Mapa_Pendientes;
    v[33] = Terreno_Vista.Sombreado_MDT;
}

} // namespace

void Lat_Pon_Valores() { valores_de(Lateral.Valores); }

// Gathers the current values into a local array, so asking changes nothing in Lateral, and
// compares positions 1 to 33 with Lateral.Previos. A new position in valores_de must also widen
// this range, or its changes go unnoticed.
bool Lateral_Al_Dia() {
    std::array<int32_t, 36> v{};
    valores_de(v);
    // The vertex total of the status panel follows the work as well: after a switch of drawings
    // with a light redraw it was the drawing left.
    return std::equal(v.begin() + 1, v.begin() + 34, Lateral.Previos.begin() + 1) &&
           Capas_Estado.Vertices_Total == Vertices_Total_Cuenta();
}

void Ejecuta_Lat(const QString& c) {
    // Cleared before anything else, so the mode of an earlier command cannot be used again.
    // Commands that set no mode, and codes not in the chain below, stay at 0, which Lateral_Orden
    // answers with a full Dibuja.
    Lateral.Modo = 0;
    Guarda_Procedimiento(QStringLiteral("Ejecuta_Lat"), [&] {
        Trabajo& w = W;
        auto& f = w.Ver_Flags;
        auto& e = f.Entidades;
        auto& t = f.Terreno;
        int32_t& puntos = e[0];
        int32_t& rotulos = e[13];
        auto& M = Lateral.Modo;
        // Sets the mode only when the switch has just gone to 1. Switching off leaves 0, and so a
        // full redraw.
        auto se_encendio = [&](int32_t s, int32_t modo) {
            if (s == 1) M = modo;
        };
        if (es(c, {Cod::Vertices_de_las_polilineas, Cod::Sentido_de_las_polilineas})) {
            int16_t& s = c == QLatin1String(Cod::Vertices_de_las_polilineas) ? Pintores.Ver_Vertices_Pol
                                                                             : Pintores.Ver_Sentido_Pol;
            // These two switches use -1 for on. Switching on ends in Dibuja_Polilinea; switching
            // off goes through the full redraw.
            s = s != 0 ? 0 : -1;
            if (s == -1) M = 2;
        } else if (c == QLatin1String(Cod::Rellenos_como_lineas)) {
            // The icon alone: the dispatcher changed the switch.
        } else if (c == QLatin1String(Cod::Ver_puntos)) {
            flip_1(puntos);
            se_encendio(puntos, 1);
        } else if (es(c, {Cod::Puntos_por_capa, Cod::Puntos_degradados_por_cota, Cod::Puntos_de_color_fijo,
                          Cod::Puntos_por_cota})) {
            // The last character of the code is the value stored: a code ending in 2 puts 2 in
            // e[1]. Renumbering these codes would change the colouring they select.
            e[1] = c.right(1).toInt();
            M = 13;
        } else if (es(c, {Cod::Tamano_en_pixels, Cod::Tamano_en_metros})) {
            puntos = 1;
            e[12] = c == QLatin1String(Cod::Tamano_en_pixels) ? 0 : 1;
        } else if (c == QLatin1String(Cod::Datos_de_los_puntos)) {
            puntos = 1;
            flip_no_cero(rotulos);
            se_encendio(rotulos, 1);
        } else if (es(c, {Cod::Numero_del_punto, Cod::Nombre_del_punto, Cod::Cota_del_punto, Cod::Codigo_del_punto})) {
            // A label field can only be seen with the points and their labels shown, so both are
            // forced on, even when the command turns the field itself off.
            puntos = 1, rotulos = 1;
            int32_t& campo = c == QLatin1String(Cod::Numero_del_punto)   ? e[5]
                             : c == QLatin1String(Cod::Nombre_del_punto) ? e[6]
                             : c == QLatin1String(Cod::Cota_del_punto)   ? e[7]
                                                                         : e[10];
            flip_no_cero(campo);
            se_encendio(campo, 1);
        } else if (es(c, {Cod::X_del_punto, Cod::Y_del_punto})) {
            puntos = 1, rotulos = 1;
            int16_t& campo = c == QLatin1String(Cod::X_del_punto) ? Pintores.Rotulo_X : Pintores.Rotulo_Y;
            campo = campo == 1 ? 0 : 1;
            if (campo == 1) M = 1;
        } else if (es(c, {Cod::Datos_en_vertical, Cod::Datos_en_horizontal})) {
            puntos = 1, rotulos = 1;
            flip_1(e[8]);
        } else if (c == QLatin1String(Cod::Atributos_de_puntos)) {
            M = 7;
        } else if (c == QLatin1String(Cod::Ver_polilineas)) {
            flip_1(f.Polilineas_Ver);
            if (f.Polilineas_Ver == 1) {
                // A platform or the current axis on a layer that is on needs the whole picture.
                int32_t i = 0;
                // The axis type is minus 3000 plus the axis number: axis 2 is looked for as -3002.
                // The index returned in i is not used, only whether one was found.
                const bool entero = Poli_Tipo_Hay(-4001, i) == -1 || Poli_Tipo_Hay(-(3000 + Sesion.Eje_Actual), i) == -1;
                M = entero ? 1 : 2;
            }
        } else if (c == QLatin1String(Cod::Propiedades_de_polilinea)) {
            M = 8;
        } else if (c == QLatin1String(Cod::Ver_triangulos)) {
            if (t.MDT_Ver != 1) {
                t.MDT_Ver = 1;
                // A method under 2 means that no fill set by the commands below is active, so the
                // triangle sides are turned on with the model. With a fill active, the sides
                // option keeps its value.
                if (t.MDT_Metodo < 2) t.MDT_Coloreado_Opcion = 1;
            } else {
                t.MDT_Ver = 0;
            }
        } else if (c == QLatin1String(Cod::Lados_de_triangulos)) {
            t.MDT_Ver = 1;
            flip_1(t.MDT_Coloreado_Opcion);
            se_encendio(t.MDT_Coloreado_Opcion, 1);
        } else if (es(c, {Cod::Triangulos_en_verde, Cod::Triangulos_por_cota, Cod::Triangulos_por_clases_de_cota})) {
            t.MDT_Ver = 1;
            // The method is the last digit of the code plus one: a code ending in 2 asks for
            // method 3. Repeating the command returns the method to 0, while MDT_Ver stays at 1.
            exclusivo(t.MDT_Metodo, t.MDT_Coloreado, c.right(1).toInt() + 1);
        } else if (c == QLatin1String(Cod::Colores_por_polilineas)) {
            t.MDT_Ver = 1;
            flip_menos_1(w.MDT_Color_Por_Pol);
        } else if (c == QLatin1String(Cod::Propiedades_del_MDT)) {
            M = 9;
        } else if (c == QLatin1String(Cod::Sombreado)) {
            flip_menos_1(Terreno_Vista.Sombreado_MDT);
        } else if (c == QLatin1String(Cod::Mapa_de_pendientes)) {
            // Slope arrows need a terrain model with triangles.
            if (t.Mapa_Pendientes == 1) t.Mapa_Pendientes = 0;
            else t.Mapa_Pendientes = Hay_Triangulos(w) ? 1 : 0;
        } else if (c == QLatin1String(Cod::Ver_curvas_de_nivel)) {
            if (t.Curvas_Ver == 1) {
                t.Curvas_Ver = 0;
            } else {
                t.Curvas_Ver = 1;
                // With neither colour bands nor a contour method chosen, the quick method 1 is
                // selected. If either is already set, the choice is kept.
                if (t.MDT_Coloreado == 0 && t.Curvas_Metodo == 0) t.Curvas_Metodo = 1;
            }
        } else if (c == QLatin1String(Cod::Curvado_rapido)) {
            t.Curvas_Ver = 1;
            // Quick is method 1 and smoothed is 2, sharing one field, so choosing one replaces the
            // other and repeating it gives 0. Curvas_Ver stays at 1 in every case.
            t.Curvas_Metodo = t.Curvas_Metodo == 1 ? 0 : 1;
        } else if (c == QLatin1String(Cod::Curvado_suavizado)) {
            t.Curvas_Ver = 1;
            t.Curvas_Metodo = t.Curvas_Metodo == 2 ? 0 : 2;
            // With no contours yet, Lateral_Orden goes to Calcula_Curvado instead of a plain
            // redraw.
            if (w.NTri >= 0 && w.Curvado_Datos.NCurvas == 0) M = 5;
        } else if (es(c, {Cod::Bandas_de_color, Cod::Bandas_de_color_por_cota})) {
            t.Curvas_Ver = 1;
            // Here the last digit is used as it is, without the added one of the triangle fills.
            // The arguments are also swapped, so setting a band clears the triangle method.
            exclusivo(t.MDT_Coloreado, t.MDT_Metodo, c.right(1).toInt());
        } else if (c == QLatin1String(Cod::Propiedades_del_curvado)) {
            M = 10;
        } else if (c == QLatin1String(Cod::Ver_textos)) {
            flip_1(e[9]);
            if (e[9] == 1) M = 4;
        } else if (es(c, {Cod::Propiedades_textos_lateral, Cod::Propiedades_de_textos})) {
            M = 11;
        } else if (c == QLatin1String(Cod::Ver_bloques)) {
            // Without blocks the switch is forced to 0, so it cannot stay on with nothing to show.
            if (Bloques_Cuenta.Bloques_Numero > 0) w.Ver_Bloques = w.Ver_Bloques == 0 ? 1 : 0;
            else w.Ver_Bloques = 0;
        } else if (c == QLatin1String(Cod::Ver_cuadricula)) {
            // Cuadricula_Ver gives a reference, so the flip writes straight into the drawing's own
            // switch.
            int32_t& g = f.Cuadricula.Cuadricula_Ver();
            flip_1(g);
            if (g == 1) M = 6;
        } else if (c == QLatin1String(Cod::Propiedades_de_la_cuadricula)) {
            M = 12;
        }
    });
}

void Lateral_Orden(const QString& codigo) {
    Ejecuta_Lat(codigo);
    Ventana().Lateral_Actualiza(codigo);
    // Modes 0 and 1 have no case of their own and end in the full redraw of default.
    switch (Lateral.Modo) {
    case 2: Dibuja_Polilinea(); break;
    case 4: Textos_Dibuja_Orden(); break;
    case 5: Calcula_Curvado(0); break;
    case 6: Cuadricula_Orden(); break;
    case 7: Propiedades_Puntos(); break;
    case 8: {
        int16_t cancela = 0;
        Iniciar(QStringLiteral("POL"), QStringLiteral("Poli_Propiedades"), QStringLiteral("Pol"), cancela, 0, QString(),
                QString());
        break;
    }
    case 9: Propiedades_MDT(); break;
    case 10: Propiedades_Curvado(); break;
    case 11: Propiedades_Textos(); break;
    case 12:
        // The redraw follows the dialog whatever its answer, unlike mode 13, which looks at
        // Dialogo_Aceptado first.
        Cuadricula_Propiedades();
        Dibuja(0, 0);
        break;
    case 13:
        Dibuja_Puntos(0);
        if (Preferencias_Dialogos.Dialogo_Aceptado != 0) Dibuja(0, 0);
        break;
    default: Dibuja(0, 0); break;
    }
}

// Answers for four switches that valores_de does not gather, so a change in them is not noticed by
// Lateral_Al_Dia. They count as pressed only at -1. For any other code it returns false and leaves
// pulsado untouched, so the caller must check the result before using it.
bool Lateral_Pulsado_Fuera(const QString& c, bool& pulsado) {
    if (c == QLatin1String(Cod::Rellenos_como_lineas)) pulsado = Pintores.Rellenos_Ocultos == -1;
    else if (c == QLatin1String(Cod::Vertices_de_las_polilineas)) pulsado = Pintores.Ver_Vertices_Pol == -1;
    else if (c == QLatin1String(Cod::Sentido_de_las_polilineas)) pulsado = Pintores.Ver_Sentido_Pol == -1;
    else if (c == QLatin1String(Cod::Mostrar_u_ocultar_la_foto)) pulsado = Foto.Foto_Visible == -1;
    else return false;
    return true;
}

} // namespace qlm
