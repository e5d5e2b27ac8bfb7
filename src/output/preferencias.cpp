/*
 * Fills property dialogs from the active drawing and the stored settings, shows them, and writes
 * the answers back once they are accepted. The point, terrain and contour dialogs work on the
 * display switches in W.Ver_Flags, and the polyline dialog on one entry of W.Poli_Datos. Each
 * follows the same path: tidy the present values, add the fields in order, call Mostrar, check
 * Aceptado, then read the fields back by number. Lists count from 1, so values that count from 0
 * are shifted by one on the way in and out. The point dialog also passes its label settings
 * through the shared Preferencias object to the settings store, and Preferencias_Dialogos carries
 * the flags that tell other code how a dialog stands.
 */
#include "output/preferencias.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/poli_colores.h"
#include "model/poli_medidas.h"
#include "model/poli_unir.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/ajustes_shell.h"
#include "terrain/curvado.h"
#include "view/tri_region.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"

#include <cmath>

namespace qlm {

namespace {

// The store joins this with the sub-name to form the section, so the keys below land under
// "Quiloma Preferencias" and "Quiloma Datos". Changing it would leave the values already stored
// unread.
const QString Grupo_Pref = QStringLiteral("Quiloma");

// A whole number as the dialogs show it: one blank in front.
QString entero(int64_t v) { return u' ' + QString::number(v); }

// The store gives back text, which is converted here. A key that is absent yields the default
// through Ajuste_Lee, and a text whose conversion raises ErrorVB yields it through the catch, so a
// damaged entry does not stop the dialog from opening.
int32_t lee_largo(const QString& clave, int32_t defecto) {
    try {
        return Texto_A_Long(Ajuste_Lee(Grupo_Pref, QStringLiteral("Preferencias"), clave, defecto));
    } catch (const ErrorVB&) {
        return defecto;
    }
}

int16_t lee_decimales(const QString& clave) {
    // One default with the start-up: 2.
    try {
        // The clamp keeps the value within the four entries (0 to 3) of the decimals lists, which
        // are selected with value + 1: a stored 7 becomes 3 and selects position 4.
        return int16_t(std::clamp<int>(Texto_A_Entero(Ajuste_Lee(Grupo_Pref, QStringLiteral("Datos"), clave, 2)), 0, 3));
    } catch (const ErrorVB&) {
        return 2;
    }
}

// One entry of the polyline kind list: the text shown, in UTF-8, and the code kept in Vertices[0]
// of the polyline.
struct Tipo_Item {
    const char* nombre;
    int32_t codigo;
};
// The order is the order of the dialog's list, and a position is the index plus one: "Rasante" has
// index 11, position 12 and code -500. Positions 6, 8 to 12 and 11 are also written as plain
// numbers in the functions below, so a row that is moved or inserted needs those changed too.
const Tipo_Item Tipos_Pol[12] = {{"Normal", 0},
                                 {"Arco (3 puntos)", 3},
                                 {"Circulo (2 pun)", 2},
                                 {"Acuerdo Circular", -1},
                                 {"Acuerdo Parabólico", -2},
                                 {"Sombreada", -50},
                                 {"Isla del MDT", -100},
                                 {"Perímetro del MDT ", -200},
                                 {"Perfil Terreno", -300},
                                 {"Perfíl Rasante", -400},
                                 {"Eje en Planta", -600},
                                 {"Rasante", -500}};

} // namespace

// Looks the code up in Tipos_Pol after two special cases. A code that is not in the table shows as
// position 1, the same as code 0, so the result alone does not tell "Normal" from an unknown kind;
// Propiedades_Polilineas therefore stores a kind only when the position has changed.
int Pol_Tipo_Posicion(int32_t codigo) {
    // The whole range -70 to -50 shares the one hatch entry: -50 and -63 both give 6.
    if (codigo >= -70 && codigo <= -50) return 6;
    // This code shares the entry of -600, so storing position 11 again would turn it into -600.
    if (codigo == -603) return 11;
    // Index 0 is left out because its position, 1, is what the fall-through returns.
    for (int i = 1; i < 12; ++i)
        if (Tipos_Pol[i].codigo == codigo) return i + 1;
    return 1;
}

// The reverse of Pol_Tipo_Posicion, except where several codes share one position. With position 6
// a present code of -63 stays -63, while 0 becomes -50. A position outside 1 to 12, such as the 0
// of an empty selection, gives the present code back.
int32_t Pol_Tipo_De_Posicion(int posicion, int32_t actual) {
    if (posicion == 6) return actual >= -70 && actual <= -50 ? actual : -50;
    return posicion >= 1 && posicion <= 12 ? Tipos_Pol[posicion - 1].codigo : actual;
}

// Reads the stored label settings, offers them with the drawing's own point switches, and applies
// the answers before drawing. The label values go to Preferencias for the rest of the program and
// from there to the settings store; the point switches go to W.Ver_Flags.
void Propiedades_Puntos() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Propiedades de los puntos en  - Error nº "); }, [] {
        Trabajo& w = W;
        auto& vf = w.Ver_Flags;
        Ajustes_Shell& a = Preferencias;
        Ajuste_Guarda(Grupo_Pref, QStringLiteral("Preferencias"), QStringLiteral("tamaño punto"), vf.Rotulo_Pixeles());
        int32_t color_numero = lee_largo(QStringLiteral("Color atributo numero"), 0xFFFFFF);
        int32_t color_nombre = lee_largo(QStringLiteral("Color atributo nombre"), 0xFFFF);
        int32_t color_codigo = lee_largo(QStringLiteral("Color atributo codigo"), 0xFF00);
        int32_t color_cota = lee_largo(QStringLiteral("Color atributo cota"), 0xFF);
        const int32_t pos_nombre = lee_largo(QStringLiteral("Pos atributo nombre"), 1);
        const int32_t pos_numero = lee_largo(QStringLiteral("Pos atributo numero"), 2);
        const int32_t pos_codigo = lee_largo(QStringLiteral("Pos atributo codigo"), 1);
        const int32_t pos_cota = lee_largo(QStringLiteral("Pos atributo cota"), 3);
        // The decimals go straight into Preferencias, before the dialog is shown, so they are
        // refreshed from the settings even when it is cancelled. The colours and positions above
        // stay in locals until it is accepted.
        a.Decimales_X = lee_decimales(QStringLiteral("Decimales X"));
        a.Decimales_Y = lee_decimales(QStringLiteral("Decimales Y"));
        a.Decimales_Z = lee_decimales(QStringLiteral("Decimales Z"));

        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades de los Puntos:"));
        // Fields are numbered from 1 in the order they are added, and headings count too: this box
        // is 1, the "Colores:" heading 2 and the list after it 3. The literal numbers used below
        // and in the reads after Mostrar depend on this order, so a field added in between shifts
        // all that follow it.
        d.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar Puntos"), vf.Puntos_Ver() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Colores:"));
        d.Anade_Campo(campo::Lista, QStringLiteral("Tipo"));
        for (const char* t : {"1-Por Capa", "2-Degradado por Z (rojo)", "3-Fijo de usuario", "4-Diferentes por Z "})
            d.Anade_Elemento(3, QString::fromUtf8(t));
        d.Selecciona(3, vf.Puntos_Color_Modo());
        d.Anade_Campo(campo::Color, QStringLiteral("Color fijo de usuario"), QString::number(vf.Puntos_Color_Fijo()));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Alturas:"));
        d.Anade_Campo(campo::Lista, QStringLiteral("Tipo"));
        d.Anade_Elemento(6, QStringLiteral("En pixels"));
        d.Anade_Elemento(6, QStringLiteral("En metros"));
        // The unit is held as 0 for pixels and 1 for metres, one less than its list position.
        d.Selecciona(6, vf.Rotulo_Unidad() + 1);
        // The height is held in thousandths of a metre, so the replacement for a missing or
        // negative one shows as 0.20. It is written into the drawing's switches at once and stays
        // there after a cancel.
        if (vf.Rotulo_Metros() <= 0) vf.Rotulo_Metros() = 200;
        d.Anade_Campo(campo::Numero, QStringLiteral("        En metros"), Formato_Num(vf.Rotulo_Metros() / 1000.0, 2));
        d.Anade_Campo(campo::Lista_Texto, QStringLiteral("        En pixels"));
        for (int i = 1; i <= 25; ++i) d.Anade_Elemento(8, entero(i));
        // The entries run from 1 to 25 in step with their positions, so the size in pixels serves
        // directly as the position.
        d.Selecciona(8, vf.Rotulo_Pixeles());
        d.Anade_Campo(campo::Lista, QStringLiteral("Orientación"));
        d.Anade_Elemento(9, QStringLiteral("Horizontal"));
        d.Anade_Elemento(9, QStringLiteral("Vertical"));
        d.Selecciona(9, vf.Rotulos_Vertical() + 1);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Colores de los Datos"));
        d.Anade_Campo(campo::Color, QStringLiteral("Número / X / Y"), QString::number(color_numero));
        d.Anade_Campo(campo::Color, QStringLiteral("Nombre"), QString::number(color_nombre));
        d.Anade_Campo(campo::Color, QStringLiteral("Código"), QString::number(color_codigo));
        d.Anade_Campo(campo::Color, QStringLiteral("Cota"), QString::number(color_cota));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Situación:"), QString::number(w.NPuntos));
        // This order gives the lists the numbers 16 to 19, which are read back below as name,
        // code, number and height. It differs from the order in which the positions were loaded.
        const std::pair<const char*, int32_t> posiciones[] = {
            {"Nombre", pos_nombre}, {"Código", pos_codigo}, {"Número / X / Y", pos_numero}, {"Cota", pos_cota}};
        for (const auto& [etiqueta, pos] : posiciones) {
            const int n = d.Anade_Campo(campo::Lista, QString::fromUtf8(etiqueta));
            for (const char* t : {"1 - Arriba", "2 - Centro", "3 - Abajo"}) d.Anade_Elemento(n, QString::fromUtf8(t));
            d.Selecciona(n, pos);
        }
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Decimales"));
        const int16_t decimales[] = {a.Decimales_X, a.Decimales_Y, a.Decimales_Z};
        const char* para[] = {"para X", "para Y", "para Z"};
        for (int k = 0; k < 3; ++k) {
            const int n = d.Anade_Campo(campo::Lista, QString::fromUtf8(para[k]));
            for (int i = 0; i <= 3; ++i) d.Anade_Elemento(n, QString::number(i));
            // Entry 0 is at position 1, so 2 decimals select position 3; the reads of fields 21 to
            // 23 take the one off again.
            d.Selecciona(n, decimales[k] + 1);
        }
        d.Mostrar();
        if (d.Aceptado()) {
            // Raised before the first value is written and lowered only after Dibuja_1, so code
            // that looks at the flag during the drawing still sees the settings as being applied.
            Preferencias_Dialogos.Cargando_Datos = -1;
            // Gives the position chosen in list n, or the one loaded before the dialog when the
            // answer is not 1, 2 or 3.
            auto posicion = [&](int n, int32_t antes) {
                const int v = d.Lee(n).toInt();
                return v >= 1 && v <= 3 ? v : antes;
            };
            vf.Puntos_Ver() = d.Lee(1) == u"1" ? 1 : 0;
            if (const int t = d.Lee(3).toInt(); t >= 1) vf.Puntos_Color_Modo() = t;
            vf.Puntos_Color_Fijo() = int32_t(Val_Punto(d.Lee(4)));
            // An empty or unreadable answer converts to 0 and would give -1; the max turns it into
            // 0, pixels.
            vf.Rotulo_Unidad() = std::max(0, d.Lee(6).toInt() - 1);
            // Thousandths of a metre, rounded (2.01 m is 2010, not 2009).
            vf.Rotulo_Metros() = int32_t(std::lround(Val_Punto(d.Lee(7)) * 1000.0));
            // A size that rounds to 0 or less is dropped and the present one stays.
            if (const long t = std::lround(Val_Punto(d.Lee(8))); t > 0) vf.Rotulo_Pixeles() = int32_t(t);
            vf.Rotulos_Vertical() = d.Lee(9).toInt() == 2 ? 1 : 0;
            color_numero = int32_t(Val_Punto(d.Lee(11)));
            color_nombre = int32_t(Val_Punto(d.Lee(12)));
            color_codigo = int32_t(Val_Punto(d.Lee(13)));
            color_cota = int32_t(Val_Punto(d.Lee(14)));
            a.Color_Atributo_Numero = color_numero, a.Color_Atributo_Nombre = color_nombre;
            a.Color_Atributo_Codigo = color_codigo, a.Color_Atributo_Cota = color_cota;
            a.Pos_Atributo_Nombre = posicion(16, pos_nombre);
            a.Pos_Atributo_Codigo = posicion(17, pos_codigo);
            a.Pos_Atributo_Numero = posicion(18, pos_numero);
            a.Pos_Atributo_Cota = posicion(19, pos_cota);
            a.Decimales_X = int16_t(std::max(0, d.Lee(21).toInt() - 1));
            a.Decimales_Y = int16_t(std::max(0, d.Lee(22).toInt() - 1));
            a.Decimales_Z = int16_t(std::max(0, d.Lee(23).toInt() - 1));
            Dibuja_1(0);
            // The display's follow-ups run again once the values are in place.
            Preferencias_Dialogos.Cargando_Datos = 0;
        }
        // Runs after a cancel as well, and then writes what Preferencias already holds.
        // Ajuste_Guarda skips a key whose stored text is the same, so unchanged values cause no
        // write of the settings file.
        const QString p = QStringLiteral("Preferencias"), dt = QStringLiteral("Datos");
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Color atributo numero"), a.Color_Atributo_Numero);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Color atributo nombre"), a.Color_Atributo_Nombre);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Color atributo codigo"), a.Color_Atributo_Codigo);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Color atributo cota"), a.Color_Atributo_Cota);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Pos atributo numero"), a.Pos_Atributo_Numero);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Pos atributo nombre"), a.Pos_Atributo_Nombre);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Pos atributo codigo"), a.Pos_Atributo_Codigo);
        Ajuste_Guarda(Grupo_Pref, p, QStringLiteral("Pos atributo cota"), a.Pos_Atributo_Cota);
        Ajuste_Guarda(Grupo_Pref, dt, QStringLiteral("Decimales X"), a.Decimales_X);
        Ajuste_Guarda(Grupo_Pref, dt, QStringLiteral("Decimales Y"), a.Decimales_Y);
        Ajuste_Guarda(Grupo_Pref, dt, QStringLiteral("Decimales Z"), a.Decimales_Z);
    });
    // Stands outside the guarded body so that the flag is also lowered when the body stopped
    // between raising and lowering it and the guard returned normally.
    Preferencias_Dialogos.Cargando_Datos = 0;
}

// Shows three switches (MDT_Coloreado_Opcion, MDT_Metodo and MDT_Coloreado) as one drawing method
// and splits the answer up again. It does not draw anything itself: the outcome is left in the
// switches and in Dialogo_Aceptado.
void Propiedades_MDT() {
    Guarda_Procedimiento(QStringLiteral("Propiedades MDT"), [] {
        auto& t = W.Ver_Flags.Terreno;
        // The drawing method of the list over the display switches: 1 the triangles' sides, 2 the
        // triangles filled by colour, 3 both.
        const bool lados = t.MDT_Coloreado_Opcion == 1, relleno = t.MDT_Metodo >= 2;
        // With neither sides nor fill switched on the list still shows 1, so accepting it
        // unchanged leaves the switches as they were.
        const int metodo = lados && relleno ? 3 : relleno ? 2 : 1;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades del MDT:"));
        d.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar"), t.MDT_Ver == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Anade_Campo(campo::Color, QStringLiteral("Color"), QString::number(t.MDT_Color));
        d.Anade_Campo(campo::Lista, QStringLiteral("Método de dibujo"));
        for (const char* m : {"1 - Triángulos", "2 - Color por pendiente", "3 - Triáng. y color pendiente"})
            d.Anade_Elemento(3, QString::fromUtf8(m));
        d.Selecciona(3, metodo);
        d.Anade_Campo(campo::Lista, QStringLiteral("Líneas"));
        // The entries are samples of the line styles drawn with characters; their order must match
        // the values 1 to 5 of MDT_Lineas.
        d.Anade_Elemento(4, QStringLiteral("1 ") + QString(32, u'_'));
        d.Anade_Elemento(4, QStringLiteral("2") + QStringLiteral(" __").repeated(13));
        d.Anade_Elemento(4, QStringLiteral("3") + QStringLiteral(" _").repeated(22) + u' ');
        d.Anade_Elemento(4, QStringLiteral("4") + QStringLiteral(" . _").repeated(10));
        d.Anade_Elemento(4, QStringLiteral("5") + QStringLiteral(" _ ..").repeated(8) + QStringLiteral(" _"));
        // A style outside 1 to 5 is brought to the nearest entry so that the list has a selection.
        d.Selecciona(4, std::clamp<int>(t.MDT_Lineas, 1, 5));
        d.Anade_Campo(campo::Casilla, QStringLiteral("Mapa por pendintes"), t.Mapa_Pendientes == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Mostrar();
        // Lowered before the early return, so a cancel does not leave the -1 of an earlier
        // accepted dialog behind.
        Preferencias_Dialogos.Dialogo_Aceptado = 0;
        if (!d.Aceptado()) return;
        Preferencias_Dialogos.Dialogo_Aceptado = -1;
        t.MDT_Ver = d.Lee(1) == u"1" ? 1 : 0;
        t.MDT_Color = int32_t(Val_Punto(d.Lee(2)));
        const int m = d.Lee(3).toInt();
        // Acts only on a real change of method. MDT_Metodo has more values than the list can show,
        // and rewriting it for an unchanged entry would lose which one was in use.
        if (m >= 1 && m <= 3 && m != metodo) {
            // The sides are drawn for entries 1 and 3 and left out for entry 2.
            t.MDT_Coloreado_Opcion = m != 2 ? 1 : 0;
            if (m == 1) t.MDT_Metodo = 0;
            else if (t.MDT_Metodo < 2) {
                // Reached only when the fill was off. Going from entry 3 to entry 2 with
                // MDT_Metodo at 2 keeps that 2 and only clears MDT_Coloreado_Opcion.
                t.MDT_Metodo = 3;
                t.MDT_Coloreado = 0;
            }
        }
        if (const int l = d.Lee(4).toInt(); l >= 1) t.MDT_Lineas = l;
        t.Mapa_Pendientes = d.Lee(5) == u"1" ? 1 : 0;
    });
}

// Applies the contour switches, copies them to the settings of the computed contours, computes a
// missing set if the smoothed method needs one, and then draws. That order matters: the copy has
// to be in place before Calcula_Curvado is called.
void Propiedades_Curvado() {
    Guarda_Procedimiento(QStringLiteral("Propiedades Curvado"), [] {
        Trabajo& w = W;
        auto& t = w.Ver_Flags.Terreno;
        // Intervals that were never set get 1 and 5 before the dialog shows them. They are written
        // to the drawing's switches, so they remain after a cancel.
        if (t.Equidistancia_Finas == 0) t.Equidistancia_Finas = 1.0;
        if (t.Equidistancia_Maestras == 0) t.Equidistancia_Maestras = 5.0;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades Curvado:"));
        d.Anade_Campo(campo::Casilla, QStringLiteral("Dibujar"), t.Curvas_Ver == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia Finas"), Formato_Num(t.Equidistancia_Finas, 2));
        d.Anade_Campo(campo::Numero, QStringLiteral("Equidistancia Maestras"), Formato_Num(t.Equidistancia_Maestras, 2));
        d.Anade_Campo(campo::Color, QStringLiteral("Color Finas"), QString::number(t.Color_Finas));
        d.Anade_Campo(campo::Color, QStringLiteral("Color Maestras"), QString::number(t.Color_Maestras));
        d.Anade_Campo(campo::Lista, QStringLiteral("Método de dibujo"));
        d.Anade_Elemento(6, QStringLiteral("1 - Rápido"));
        d.Anade_Elemento(6, QStringLiteral("2 - Suavizado"));
        // Any stored method other than 2 is shown as the quick one.
        d.Selecciona(6, t.Curvas_Metodo == 2 ? 2 : 1);
        d.Mostrar();
        Preferencias_Dialogos.Dialogo_Aceptado = 0;
        if (!d.Aceptado()) return;
        Preferencias_Dialogos.Dialogo_Aceptado = -1;
        t.Curvas_Ver = d.Lee(1) == u"1" ? 1 : 0;
        // An interval of 0 or less would leave the contour computation without a step.
        const double finas = Val_Punto(d.Lee(2)), maestras = Val_Punto(d.Lee(3));
        // The two intervals are taken together or not at all: 2 for the fine ones with 0 for the
        // master ones keeps both old values. The colours, the method and the visibility are still
        // applied after the message.
        if (finas > 0 && maestras > 0) {
            t.Equidistancia_Finas = finas;
            t.Equidistancia_Maestras = maestras;
        } else {
            MsgBox(QStringLiteral("Las equidistancias deben ser mayores que 0; se conservan las anteriores."),
                   msg::Exclamacion, QStringLiteral("Propiedades Curvado:"));
        }
        t.Color_Finas = int32_t(Val_Punto(d.Lee(4)));
        t.Color_Maestras = int32_t(Val_Punto(d.Lee(5)));
        const int m = d.Lee(6).toInt();
        if (m == 1 || m == 2) t.Curvas_Metodo = m;
        // The contour data keep their own copy of the intervals and colours. It is filled from the
        // switches, not from the answers, so refused intervals do not reach it.
        auto& a = w.Curvado_Datos.Ajustes;
        a.Equidistancia_Finas = t.Equidistancia_Finas, a.Equidistancia_Maestras = t.Equidistancia_Maestras;
        a.Color_Finas = t.Color_Finas, a.Color_Maestras = t.Color_Maestras;
        // The stored display without a stored set: it is computed, as the panel's switch does.
        if (t.Curvas_Metodo == 2 && w.Curvado_Datos.NCurvas == 0 && Hay_Triangulos(w)) Calcula_Curvado(0);
        Dibuja_1(0);
    });
}

// Gathers the measurements and state of the polyline, shows them, and then writes only what the
// answers change. Unlike the other dialogs it keeps the field numbers returned by Anade_Campo in
// variables, since the last field exists only in some cases.
void Propiedades_Polilineas(int32_t p) {
    Guarda_Procedimiento(QStringLiteral("Propiedades Polilíneas1"), [&] {
        Trabajo& w = W;
        // Polylines count from 1, so 0 or a number past the last one ends the call without a
        // dialog.
        if (p < 1 || p > w.NPol) return;
        // A copy taken before the dialog, used for display and comparison; the changes are written
        // to w.Poli_Datos[p].
        const qlm::Poli_Datos pol = w.Poli_Datos[p];
        // Slot 0 of Vertices holds the kind code, and the point numbers of the vertices are in
        // slots 1 to n.
        const int32_t n = pol.NVertices, codigo = pol.Vertices[0];
        double area = 0, largo = 0, largo_3d = 0;
        QString listado;
        Poli_superficie_perimetro(p, area, largo, largo_3d, listado, 0);
        int32_t fuera = 0;
        Poli_estan_Puntos_a_su_Capa(p, fuera);
        // Closed means that the first and last vertices are the same point number: 4, 7, 9, 4 is
        // closed (1) and 4, 7, 9 is open (2). Without vertices the test on n makes it open, so
        // slot 0 is not taken for a vertex.
        const int estado = n >= 1 && pol.Vertices[1] == pol.Vertices[n] ? 1 : 2;
        const int tipo_inicial = Pol_Tipo_Posicion(codigo);

        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades Polilínea:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Número"), entero(p));
        const int tipo = d.Anade_Campo(campo::Lista, QStringLiteral("Tipo"));
        for (const Tipo_Item& t : Tipos_Pol) d.Anade_Elemento(tipo, QString::fromUtf8(t.nombre));
        d.Selecciona(tipo, tipo_inicial);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Datos"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Nº de vértices"), entero(n));
        const int vertices = d.Anade_Campo(campo::Lista, QStringLiteral("Vértices:"));
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t k = pol.Vertices[i];
            QString t = QStringLiteral("Nº") + QString::number(i) + QStringLiteral(" =") + Formato_Num(double(k), 0, 8);
            // The point number is checked against 1 to NPuntos before it is used as an index; a
            // vertex outside that range is listed by number alone.
            if (k >= 1 && k <= w.NPuntos && !w.PtoNum[k].isEmpty()) t += QStringLiteral("  (") + w.PtoNum[k] + u')';
            d.Anade_Elemento(vertices, t);
        }
        d.Selecciona(vertices, 1);
        d.Anade_Campo(campo::Valor, QStringLiteral("Superficie"), Formato_Num(area, 2, 20) + QStringLiteral(" m2"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Perímetro horizontal"), Formato_Num(largo, 3, 20) + QStringLiteral(" m"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Perímetro geométrico"), Formato_Num(largo_3d, 3, 20) + QStringLiteral(" m"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Capa"));
        const int capa = d.Anade_Campo(campo::Lista, QStringLiteral("Actual"));
        for (int32_t c = 1; c <= w.NCapas; ++c) d.Anade_Elemento(capa, w.Capa_Datos[c].Nombre);
        d.Selecciona(capa, pol.Capa);
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Color"));
        const int color_tipo = d.Anade_Campo(campo::Lista, QStringLiteral("Tipo"));
        d.Anade_Elemento(color_tipo, QStringLiteral("1 - Por Capa"));
        d.Anade_Elemento(color_tipo, QStringLiteral("2 - Individual"));
        // A colour of 0 stands for "by layer", which is why choosing that entry stores 0 below.
        d.Selecciona(color_tipo, pol.Color == 0 ? 1 : 2);
        const int color = d.Anade_Campo(campo::Color, QStringLiteral("Individual"), QString::number(pol.Color));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Otros"));
        const int cerrada = d.Anade_Campo(campo::Lista, QStringLiteral("Estado"));
        d.Anade_Elemento(cerrada, QStringLiteral("1 - Cerrada"));
        d.Anade_Elemento(cerrada, QStringLiteral("2 - Abierta"));
        d.Selecciona(cerrada, estado);
        // Zero means that the box was not added, as field numbers start at 1. It is offered only
        // when Poli_estan_Puntos_a_su_Capa left a count above 0.
        int pasar = 0;
        if (fuera > 0)
            pasar = d.Anade_Campo(campo::Casilla, QStringLiteral("Pasar ") + QString::number(fuera) + QStringLiteral("ptos a su capa"),
                                  QStringLiteral("0"));
        d.Mostrar();
        if (!d.Aceptado()) return;

        // The kind changes only when the list was changed: an axis, a circle or any kind the list
        // does not name keeps its code.
        const int posicion = d.Lee(tipo).toInt();
        if (posicion >= 1 && posicion <= 12 && posicion != tipo_inicial) {
            const int32_t nuevo = Pol_Tipo_De_Posicion(posicion, codigo);
            bool vale = true;
            // The perimeter of the terrain model has to be a closed polyline. If it is not, only
            // the change of kind is dropped; the layer, colour and state below are still applied.
            if (posicion == 8 && Pol_Cerrada_XYZ(p) != -1) {
                MsgBox(QStringLiteral("La polilínea no está cerrada"), msg::Informacion, QStringLiteral("Perímetro del MDT"));
                vale = false;
            }
            if (vale) {
                // Kinds 8 to 12 belong to one polyline at a time, so a present holder goes back to
                // 0 first: if polyline 3 has -500 and 7 is given position 12, 3 becomes 0 and 7
                // gets -500. Doing this after the assignment would clear the new holder as well.
                if (posicion >= 8 && posicion <= 12)
                    for (int32_t i = 1; i <= w.NPol; ++i)
                        if (w.Poli_Datos[i].Vertices[0] == nuevo) w.Poli_Datos[i].Vertices[0] = 0;
                w.Poli_Datos[p].Vertices[0] = nuevo;
            }
        }
        const int c = d.Lee(capa).toInt();
        if (c >= 1 && c <= w.NCapas) w.Poli_Datos[p].Capa = c;
        const int ct = d.Lee(color_tipo).toInt();
        if (ct == 1) w.Poli_Datos[p].Color = 0;
        else if (ct == 2) w.Poli_Datos[p].Color = int32_t(Val_Punto(d.Lee(color)));
        const int e = d.Lee(cerrada).toInt();
        // Called only when the chosen state differs from the one found before the dialog, with -1
        // to close and 0 to open.
        if ((e == 1 || e == 2) && e != estado) Pol_Abrir_Cerrar(p, e == 1 ? -1 : 0);
        // Comes after the layer has been stored, so the call finds the newly chosen layer in the
        // polyline. The test on pasar keeps a field that was not added from being read.
        if (pasar > 0 && d.Lee(pasar) == u"1") Poli_Puntos_a_su_Capa(p);
    });
}

// The redraw follows a cancelled dialog too, since Propiedades_Polilineas returns nothing that
// would tell the two apart.
void Pol_Propiedades_Muestra(int32_t p) {
    Propiedades_Polilineas(p);
    Dibuja(0, 0);
}

} // namespace qlm
