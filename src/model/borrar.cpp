/*
 * Deletes the current selection through Sel_elimina, after settling whether the points under the
 * selected polylines and triangles go with them. Borrar works on the shared Seleccion: on a yes it
 * widens the point selection first, so that Sel_elimina finds those points already listed. The
 * undo snapshot comes before any of this, and ending the order comes last.
 */
#include "model/borrar.h"
#include "work/orden_servicios.h"

#include "view/sel_elimina.h"
#include "model/sel_listas.h"
#include "work/seleccion_estado.h"
#include "model/sel_listas.h"
#include "view/seleccion_muestra.h"
#include "work/deshacer.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"

#include <algorithm>

namespace qlm {

namespace {

// The three vertex points of every selected triangle join the point selection.
void anade_puntos_de_triangulos() {
    auto& s = Seleccion;
    const Trabajo& w = W;
    // One mark for each point number, with slot 0 unused. Marking removes duplicates: triangles
    // 1-2-3 and 2-3-4 add points 1, 2, 3 and 4 once each, and points selected before stay in the
    // list.
    Sel_Marcas m(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    Sel_Marca_Lista(s.SelPto, s.NSelPto, m);
    auto marca = [&](const Arreglo<int32_t>& t, int32_t i) {
        if (i < 0 || i > t.Limite_Superior()) return;
        const int32_t v = t[i];
        if (v >= 1 && size_t(v) < m.size()) m[size_t(v)] = 1;
    };
    for (int32_t k = 1; k <= s.NSelTri && k <= s.SelTri.Limite_Superior(); ++k) {
        const int32_t t = s.SelTri[k];
        if (t < 0 || t > w.NTri) continue;
        marca(w.Tri1, t);
        marca(w.Tri2, t);
        marca(w.Tri3, t);
    }
    Sel_Lista_De_Marcas(m, s.NSelPto, s.SelPto);
}

// The count is named only when polylines or triangles stand alone; with both, the general wording
// is used.
QString pregunta() {
    const auto& s = Seleccion;
    if (s.NSelPol > 0 && s.NSelTri == 0)
        return QStringLiteral("¿Eliminamos los puntos de las ") + QString::number(s.NSelPol) +
               QStringLiteral(" Polilíneas seleccionadas?");
    if (s.NSelTri > 0 && s.NSelPol == 0)
        return QStringLiteral("¿Eliminamos los puntos de los ") + QString::number(s.NSelTri) +
               QStringLiteral(" Triángulos seleccionados?");
    return QStringLiteral("¿Eliminamos los puntos de las Entidades seleccionadas?");
}

} // namespace

void Borrar() {
    const auto& s = Seleccion;
    // Checked before the snapshot, so an empty selection leaves the undo state and the pending
    // order untouched.
    if (s.NSelPto == 0 && s.NSelPol == 0 && s.NSelTex == 0 && s.NSelTri == 0) return;
    Deshacer_Si_Cambia();
    int32_t puntos = 1;
    if (s.NSelPto == 0 && W.Ver_Flags.Puntos_Ver() != 1) {
        const int r = MsgBox(pregunta(), msg::SiNoCancelar | msg::Informacion,
                             QStringLiteral("Elimiar Entidades seleccionadas:"));
        if (r == msg::RespCancelar) return;
        if (r == msg::RespSi) {
            anade_puntos_de_triangulos();
            Seleccion_Puntos_de_Pol();
        } else {
            // On a no, the 0 tells Sel_elimina to leave the points; in the other cases it stays 1.
            puntos = 0;
        }
    }
    int32_t triangulos = 1;
    int16_t redibuja = 0;
    Sel_elimina(puntos, 1, 1, triangulos, redibuja);
    if (redibuja == 0) Dibuja(0, 0);
    MOSTRAR_PROPIEDADES();
    Orden_Servicios().Orden_Termina(0);
}

} // namespace qlm
