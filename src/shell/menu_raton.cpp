/*
 * Builds the entries of the right-button menu from the present state and runs the one chosen.
 * Menu_Raton_Prepara reads the selection, what lies under the cursor and the last command, and
 * returns a list in display order with captions, visibility and enabling. Menu_Raton_Elige takes
 * the name of an entry and looks up its action. The names are the only link between the two, so an
 * entry added or renamed in one must be matched in the other. The actions read the global state
 * again when they run; nothing is handed over from the preparation.
 */
#include "shell/menu_raton.h"

#include "view/sel_estado.h"
#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/ordenes_estado.h"
#include "commands/sel_copia.h"
#include "view/sel_elimina.h"
#include "commands/sel_enfoca.h"
#include "work/seleccion_estado.h"
#include "commands/teclado.h"
#include "core/estado.h"
#include "model/capas_agrupar.h"
#include "model/capas_ordenes.h"
#include "model/puntos_rejilla.h"
#include "output/preferencias.h"
#include "shell/desplazamiento_continuo.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/tri_color_capa.h"
#include "core/codigos_orden.h"

#include <functional>
#include <map>

namespace qlm {

namespace {

// The layer entries keep their visibility from one opening to the next where nothing decides it.
bool capa_desact_ver = false, capa_act_ver = false;
// Hands over a reset that puts both flags back to false, since they otherwise outlive each opening
// of the menu.
const Reinicio_Registrado capas_reinicio{[] { capa_desact_ver = capa_act_ver = false; }};

// A layer number out of range gives an empty name, so captions then show "<>" instead of reading
// past the table.
QString nombre_capa(int32_t c) {
    const auto& w = W;
    return c >= 0 && c <= w.Capa_Datos.Limite_Superior() ? w.Capa_Datos[c].Nombre : QString();
}

// 0 stands for no layer, both for a triangle out of range and for one stored with 0; callers test
// for 1 or more.
int32_t capa_triangulo(int32_t t) {
    const auto& tc = Tri_Color.Tri_Color_Capa;
    return t >= 0 && t <= tc.Limite_Superior() ? tc[t] : 0;
}

// Each argument is 1 to delete that kind and 0 to leave it, in the order points, polylines, texts,
// triangles. The drawing is refreshed afterwards.
void elimina(int32_t p, int32_t l, int32_t t, int32_t r) {
    Sel_elimina(p, l, t, r);
    Dibuja(0, 0);
}

} // namespace

// Besides building the list it can change state: CapaActual may go from 0 to 1, and the two layer
// flags are kept for the next opening.
std::vector<Entrada_Raton> Menu_Raton_Prepara() {
    const auto& s = Seleccion;
    const auto& I = Inter;
    Trabajo& w = W;
    const int32_t np = s.NSelPto, nl = s.NSelPol, nt = s.NSelTex, nr = s.NSelTri;
    std::vector<Entrada_Raton> m;
    auto anade = [&](const char* nombre, const QString& texto, bool visible = true, bool activa = true) {
        m.push_back({QString::fromLatin1(nombre), texto, visible, activa});
    };

    const QString ultima = Ordenes.Orden_Ultima;
    anade("mn_repetir_orden",
          QStringLiteral("Repetir: ") + Etiqueta_Nombre(ultima) + QStringLiteral("      <BARRA ESPACIADORA>"),
          !ultima.isEmpty());
    anade("-1", QString());
    anade("mn_Raton1_Cancelar", QStringLiteral("Cancelar "));
    bool sep1 = !ultima.isEmpty();
    // The place of the next separator is kept because its visibility depends on the selection
    // tests further down. An index stays good when push_back moves the vector's storage; a pointer
    // might not.
    const size_t i_sep1 = m.size();
    anade("-2", QString());
    // Triangles count here, so copying is enabled for a selection of triangles alone. The copy
    // entries stay visible and are merely disabled when nothing is selected.
    const bool algo = np > 0 || nl > 0 || nt > 0 || nr > 0;
    anade("mn_copia_sel", QStringLiteral("Copiar"), true, algo);
    anade("mn_copia_y_Pega_sel", QStringLiteral("Copiar y Pegar selección en un Dibujo nuevo"), true, algo);
    anade("mn_pegar_sel", QStringLiteral("Pegar con Cooodenadas Originales "), true,
          Sel_en_Disco_Hay() || Copia.Sel_Copiada == -1);
    anade("-3", QString());
    anade("mn_selecionar_todo3", QStringLiteral("Seleccionar todo"));
    anade("mn_sel_edita_puntos", QStringLiteral("Editar Puntos Seleccionados "), np > 0 || nl > 0);

    // The whole selection: points, polylines and texts (triangles are not counted).
    QString capa_todo = QStringLiteral("Seleccion a capa actual"), sel_elimina = QStringLiteral("Elimina selección:");
    const bool toda = np > 0 || nl > 0 || nt > 0;
    if (toda) {
        // Opening the menu with a selection gives the work a current layer if it had none, so that
        // the caption can name it.
        if (w.CapaActual == 0) w.CapaActual = 1;
        capa_todo = QStringLiteral("Pasar selección a la capa actual <") + nombre_capa(w.CapaActual) + u'>';
        // Added in 64 bits so that three large counts cannot overflow. 3 points and 2 polylines
        // give "Elimina toda la selección:5".
        sel_elimina = QStringLiteral("Elimina toda la selección:") + QString::number(int64_t(np) + nl + nt);
        sep1 = true;
    }
    anade("mn_Capa_todo", capa_todo, toda);
    anade("mn_Sel_elimina", sel_elimina, toda);
    auto por_tipo = [&](const char* nombre, const char* texto, int32_t n) {
        // The text is read as UTF-8 because one caption has an accent. The number is added only
        // from 1 up, and with 0 the entry is hidden.
        anade(nombre, QString::fromUtf8(texto) + (n >= 1 ? QString::number(n) : QString()), n >= 1);
    };
    por_tipo("mn_Sel_elimina_pun", "Elimina puntos seleccionados:", np);
    por_tipo("mn_Sel_elimina_pol", "Elimina polilineas seleccionadas:", nl);
    por_tipo("mn_Sel_elimina_tex", "Elimina textos seleccionados:", nt);
    por_tipo("mn_Sel_elimina_tri", "Elimina triángulos seleccionados:", nr);
    // Shown when there is a command to repeat or a selection other than triangles alone.
    m[i_sep1].visible = sep1;

    // What lies under the cursor: the polyline, its layer, the triangle's layer, the point.
    bool pro = false;
    // Triangle 0 is a valid one; a negative number means none under the cursor.
    const int32_t t = I.Tri_Bajo_Cursor;
    if (t >= 0) pro = capa_triangulo(t) >= 1;
    const int32_t pol = I.Pol_Menu;
    QString pol_texto, desact, act, pol_ac;
    bool pol_ver = false, pol_ac_ver = false;
    // A valid polyline takes precedence over the triangle, and the layer entries then speak of the
    // polyline's layer. Its number must lie within both the count and the table.
    if (pol > 0 && w.NPol >= pol && pol <= w.Poli_Datos.Limite_Superior()) {
        const int32_t c = w.Poli_Datos[pol].Capa;
        pol_ver = true;
        pol_texto = QStringLiteral("Propiedades de la Polilinea nº") + QString::number(pol);
        capa_desact_ver = true;
        desact = QStringLiteral("Desactivar la capa <") + nombre_capa(c) + QStringLiteral("> de la polilínea");
        // Activating the layer and moving the polyline to the current one are both offered only
        // when the two layers differ.
        capa_act_ver = pol_ac_ver = c != w.CapaActual;
        pol_ac = QStringLiteral("Pasar Pol a la capa activa <") + nombre_capa(w.CapaActual) + u'>';
        act = QStringLiteral("Activar la capa <") + nombre_capa(c) + QStringLiteral("> como capa principal");
        pro = true;
    } else {
        // Only a triangle without a layer hides the entries here; in the other cases both flags
        // keep the value of the previous opening.
        if (t >= 0 && capa_triangulo(t) == 0) capa_desact_ver = capa_act_ver = false;
        const QString ct = nombre_capa(capa_triangulo(t));
        desact = QStringLiteral("Desactivar la capa <") + ct + u'>';
        act = QStringLiteral("Activar la capa <") + ct + QStringLiteral("> como capa principal");
    }
    QString pto_texto;
    const int32_t pto = I.Pto_Bajo_Cursor;
    // The point entry needs Cercano_Activo at -1 and a point number from 1 to NPuntos.
    const bool pto_ver = Captura.Cercano_Activo == -1 && pto > 0 && pto <= w.NPuntos;
    if (pto_ver) {
        // A point beyond the end of the layer table is shown with the name of layer 0.
        const int32_t c = pto <= w.PtoCapa.Limite_Superior() ? std::as_const(w.PtoCapa)[pto] : 0;
        pto_texto = QStringLiteral("Propiedades del Punto nº") + QString::number(pto) + QStringLiteral(" <") +
                    nombre_capa(c) + u'>';
        pro = true;
    }
    // This separator appears when a polyline, a point or a triangle with a layer was found.
    anade("-4", QString(), pro);
    anade("mn_Capa_desact", desact, capa_desact_ver);
    anade("mn_Capa_act", act, capa_act_ver);
    anade("mn_Capa_pol_ac", pol_ac, pol_ac_ver);
    anade("mn_Raton1_Pol", pol_texto, pol_ver);
    anade("Rat1_Editar_pto_numero", pto_texto, pto_ver, pto_ver);

    // Moving the selection, with what it holds.
    QString resumen;
    // Only the kinds present are listed: 3 points, no polylines and 2 texts give "3 pun 2 tex ".
    if (np > 0) resumen += QString::number(np) + QStringLiteral(" pun ");
    if (nl > 0) resumen += QString::number(nl) + QStringLiteral(" pol ");
    if (nt > 0) resumen += QString::number(nt) + QStringLiteral(" tex ");
    anade("-5", QString(), toda);
    anade("mn_sel_Mover", toda ? QStringLiteral("Mover selección:  ") + resumen : QStringLiteral("Mover selección:"), toda);
    anade("-6", QString());
    anade("mn_Raton1_Zoom_desplaza", QStringLiteral("Zoom Desplaza"));
    anade("mn_Raton1_Scrool", QStringLiteral("Scroll automático"));
    // Ticks the entry just added, so the automatic scroll must stay the last one before this line.
    m.back().marcada = Desplaza_Continuo.chkMover != 0;
    return m;
}

void Menu_Raton_Elige(const QString& nombre) {
    // Built once, at the first call. The lambdas capture nothing, so each press works on the
    // selection and cursor state of that moment.
    static const std::map<QString, std::function<void()>> acciones = {
        {"mn_repetir_orden", [] { Ejecuta_Orden(Ordenes.Orden_Ultima); }},
        {"mn_Raton1_Cancelar", [] { mn_Raton1_Cancelar_Click(); }},
        {"mn_copia_sel", [] { mn_copia_sel_Click(); }},
        {"mn_copia_y_Pega_sel", [] { mn_copia_y_Pega_sel_Click(); }},
        {"mn_pegar_sel", [] { mn_pegar_sel_Click(); }},
        {"mn_selecionar_todo3", [] { Seleccionar_todo(); }},
        {"mn_sel_edita_puntos", [] { Editor_Puntos_Sel(); }},
        {"mn_Capa_todo", [] { Capa_Todo_a_Actual(); }},
        {"mn_Sel_elimina", [] { elimina(1, 1, 1, 1); }},
        {"mn_Sel_elimina_pun", [] { elimina(1, 0, 0, 0); }},
        {"mn_Sel_elimina_pol", [] { elimina(0, 1, 0, 0); }},
        {"mn_Sel_elimina_tex", [] { elimina(0, 0, 1, 0); }},
        {"mn_Sel_elimina_tri", [] { elimina(0, 0, 0, 1); }},
        {"mn_Capa_desact", [] { Capa_Desactiva_Tocada(); }},
        {"mn_Capa_act", [] { Capa_Activa_Tocada(); }},
        {"mn_Capa_pol_ac", [] { Capa_Pol_a_Actual(); }},
        {"mn_Raton1_Pol", [] {
             Pol_Propiedades_Muestra(Inter.Pol_Menu);
             Dibuja(0, 0);
         }},
        {"Rat1_Editar_pto_numero", [] { Punto_Enfoca(); }},
        {"mn_sel_Mover", [] { Ejecuta_Orden(QString(Cod::Mover_seleccion)); }},
        {"mn_Raton1_Zoom_desplaza", [] { Ejecuta_Orden(QString(Cod::Mano)); }},
        {"mn_Raton1_Scrool", [] { Scroll_Automatico_Conmuta(); }},
    };
    const auto it = acciones.find(nombre);
    // A name without an action, such as those of the separators, does nothing.
    if (it != acciones.end()) it->second();
}

} // namespace qlm
