/*
 * Carries out the layer commands: switching, deleting, sorting, setting the line width, counting
 * vertices and selecting. Switching a layer changes its flag, refreshes its row and then repaints
 * through repinta_capa, which picks the repaint from the counts in Capas_Estado.
 * Capa_Desactiva_Tocada and Capa_Activa_Tocada find their layer through capa_tocada, which reads
 * the picked polyline or the triangle under the cursor. Layer numbers start at 1, and the commands
 * that act on one given layer check it with capa_en_tabla before touching its row.
 */
#include "model/capas_ordenes.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "core/numeros_texto.h"
#include "model/capa_elimina.h"
#include "model/capa_principal.h"
#include "model/capas_actualiza.h"
#include "model/capas_agrupar.h"
#include "view/capa_terreno.h"
#include "view/capas_estado.h"
#include "model/capas_nombres.h"
#include "platform/dialogos.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "model/tri_por_pol.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/tri_color_capa.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace qlm {

namespace {

bool capa_en_tabla(int32_t i) { return i >= 1 && i <= W.NCapas && i <= W.Capa_Datos.Limite_Superior(); }

// Repaints after layer i was switched: a layer of points alone that came on gets its points
// painted over the picture; one that went off is painted without them by the light redraw
// (painting them over in the background colour would cut holes in whatever lies under them);
// any other layer, everything.
void repinta_capa(int32_t i) {
    const auto& cu = Capas_Estado.Capas_Cuentas;
    Capa_Cuenta c;
    if (i <= cu.Limite_Superior()) c = cu[i];
    const bool encendida = W.Capa_Datos[i].Activa == -1;
    // With 900 points in the drawing, a layer of up to 300 points that goes off gets the light
    // redraw; one of 400 points takes the full redraw, marked Solo_Vista.
    const bool solo_puntos = c.Puntos > 0 && c.Polilineas == 0 && c.Textos == 0;
    if (solo_puntos && encendida) {
        Dibuja_Puntos(int(i));
    } else if (solo_puntos && double(W.NPuntos) / 3.0 >= c.Puntos) {
        Dibuja_1(0);
    } else {
        // Points change nothing the terrain is painted from: the redraw may take the terrain's
        // picture of the last one, as after a move of the view.
        if (solo_puntos) Capa_Terreno.Solo_Vista = true;
        Dibuja(0, 0);
    }
}

void principal_rojo() {
    Capas_Estado.Principal_Color_Texto = 255;
    Ventana().Capa_Principal_Refresca();
}

// The layer under the cursor for the entity context menu: the picked polyline's, else the layer
// that colours the triangle under the cursor; 0 for none. The picked polyline is forgotten.
int32_t capa_tocada() {
    auto& I = Inter;
    const auto& w = W;
    if (I.Pol_Menu > 0) {
        const int32_t p = I.Pol_Menu;
        // Cleared on reading, so callers ask once and keep the answer; a second call would look at
        // the triangle instead.
        I.Pol_Menu = 0;
        return p <= w.NPol ? w.Poli_Datos[p].Capa : 0;
    }
    const int32_t t = I.Tri_Bajo_Cursor;
    const auto& tc = Tri_Color.Tri_Color_Capa;
    // Triangles are numbered from 0, so index 0 is valid here, unlike a layer number.
    if (t < 0 || t > tc.Limite_Superior()) return 0;
    return tc[t] > 0 ? tc[t] : 0;
}

} // namespace

// Switching off the current layer needs a Yes. After a No the flag stays, but the row is still
// refreshed and the picture repainted.
void Capa_activa_descativa(int32_t i) {
    if (!capa_en_tabla(i)) return;
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Capa_activa_descativa "), [&] {
        Capa_Datos& c = w.Capa_Datos[i];
        if (c.Activa != -1) {
            c.Activa = -1;
        } else if (i != w.CapaActual) {
            c.Activa = 0;
        } else if (MsgBox(QStringLiteral("¿Quieres desactivar la capa principal <") + c.Nombre + QStringLiteral("> "),
                          msg::Informacion | msg::SiNoCancelar, QStringLiteral("Capa Principal:")) == msg::RespSi) {
            principal_rojo();
            w.Capa_Datos[i].Activa = 0;
        }
        CAPAS_ACTUALIZA_Estado(i);
        repinta_capa(i);
    });
}

// Differs from Capa_activa_descativa in also calling the triangle routines, Tri_mira_por_pol when
// the layer comes on and Tri_desac_por_pol on the other branch, and in giving the main layer's
// caption its panel colour back when that layer comes on.
void Capa_Cambia_activa(int32_t i) {
    if (!capa_en_tabla(i)) return;
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Capa_Cambia_activa "), [&] {
        if (w.Capa_Datos[i].Activa != -1) {
            w.Capa_Datos[i].Activa = -1;
            Tri_mira_por_pol(i);
            if (i == w.CapaActual) {
                Capas_Estado.Principal_Color_Texto = Shell.Color_Texto_Paneles;
                Ventana().Capa_Principal_Refresca();
            }
        } else {
            Tri_desac_por_pol(i);
            if (i != w.CapaActual) {
                w.Capa_Datos[i].Activa = 0;
            } else if (MsgBox(QStringLiteral("Atención quieres desactivar la capa principal\r\n<") + w.Capa_Datos[i].Nombre +
                                  QStringLiteral("> "),
                              msg::Exclamacion | msg::SiNoCancelar, QStringLiteral("Capa Principal:")) == msg::RespSi) {
                principal_rojo();
                w.Capa_Datos[i].Activa = 0;
            }
        }
        CAPAS_ACTUALIZA_Estado(i);
        repinta_capa(i);
    });
}

// Keeps layer k and deletes the others with what they hold; a number outside the table changes
// nothing.
void Capas_Elimina_Aislar(int32_t k) {
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Capas_Elimina_Aislar( "), [&] {
        if (!capa_en_tabla(k)) return;
        // The vertex points of its polylines move to it first, so that they survive.
        for (int32_t p = 1, n = std::min(w.NPol, w.Poli_Datos.Limite_Superior()); p <= n; ++p) {
            const Poli_Datos& pol = std::as_const(w.Poli_Datos)[p];
            if (pol.Capa != k) continue;
            const auto v = pol.Vertices.Datos();
            for (int32_t j = 1; j <= pol.NVertices && size_t(j) < v.size(); ++j)
                if (v[j] >= 1 && v[j] <= w.NPuntos && v[j] <= w.PtoCapa.Limite_Superior()) w.PtoCapa[v[j]] = int16_t(k);
        }
        // Downwards, so the layers still to visit keep their numbers.
        for (int32_t j = w.NCapas; j >= 1; --j)
            if (j != k) Capa_Elimina(j);
        Dibuja(0, 0);
    });
}

void Capas_Elimina_Desactivadas() {
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Capas_Elimina_Desactivadas "), [&] {
        for (int32_t i = w.NCapas; i >= 1; --i) {
            // A deletion may have lowered the count below i, so i is brought back to the last
            // layer; the next line ends the loop when none is left.
            if (i > w.NCapas) i = w.NCapas;
            if (i < 1) break;
            if (std::as_const(w.Capa_Datos)[i].Activa != -1) Capa_Elimina(i);
        }
        CAPAS_ACTUALIZA();
        Dibuja(0, 0);
    });
}

void Capas_Vacias_Elimina() { Capas_eliminar_vacias(0, 0); }

void Capas_Ordenar() {
    auto& w = W;
    Guarda_Procedimiento(QStringLiteral("Capas ordenar"), [&] {
        if (w.NCapas == 1) {
            MsgBox(QStringLiteral("Solo existe una capa"), msg::Critico, QStringLiteral("Ordenar capas :"));
            return;
        }
        Comprueba_Nombres_capas();
        const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
        // Holds old layer numbers, from 1. Names C, A, B sort to {2, 3, 1}, so old layer 2 becomes
        // the first. By code unit, capitals precede small letters: "Zona" comes before "agua".
        std::vector<int32_t> orden(size_t(std::max(n, 0)));
        std::iota(orden.begin(), orden.end(), 1);
        // Names compare by code unit; equal names keep their order.
        std::stable_sort(orden.begin(), orden.end(), [&](int32_t a, int32_t b) {
            return QStringView(std::as_const(w.Capa_Datos)[a].Nombre).compare(std::as_const(w.Capa_Datos)[b].Nombre) < 0;
        });
        Capas_Reconstruye(orden);
        CAPAS_ACTUALIZA();
        Dibuja_Orden(0);
    });
}

void GrosorLinea() {
    auto& w = W;
    const int32_t i = w.CapaActual;
    if (!capa_en_tabla(i)) return;
    const float antes = w.Capa_Datos[i].Grosor;
    // A stored width of 0 is offered as 1, the lowest value accepted.
    const double inicial = std::max(1.0, std::nearbyint(double(antes)));
    const QString r = Ext_Pide_Texto(QString::number(inicial), QStringLiteral("Grosor de linea para la capa actual (de 1 a 20)"));
    if (r.isEmpty()) return;
    double v = Val_Punto(r);
    // Rounded, then bounded: 2.4 gives 2, 0 gives 1 and 35 gives 20; a value that is not finite
    // gives 1.
    v = std::isfinite(v) ? std::clamp(std::nearbyint(v), 1.0, 20.0) : 1.0;
    w.Capa_Datos[i].Grosor = float(v);
    Capas_Estado.Linea_Alto = (v + 1) * 10;
    Ventana().Capa_Principal_Refresca();
    if (float(v) == antes || w.Ver_Flags.Polilineas_Ver == 0) return;
    // A wider line covers the old one, so the polylines can be painted over the picture; a
    // narrower one would leave the old edges showing.
    if (float(v) > antes) Dibuja_Polilinea();
    else Dibuja(0, 0);
}

int32_t Vertices_Total_Cuenta() {
    if (En3D_Estado.Activa == -1) return 0;
    const auto& w = W;
    // Summed in 64 bits and capped at the end, so a huge total cannot wrap.
    int64_t suma = 0;
    for (int32_t p = 1, n = std::min(w.NPol, w.Poli_Datos.Limite_Superior()); p <= n; ++p)
        suma += w.Poli_Datos[p].NVertices;
    return int32_t(std::min<int64_t>(suma, INT32_MAX));
}

void Vertices_Total_Muestra() {
    auto& e = Capas_Estado;
    e.Vertices_Total = Vertices_Total_Cuenta();
    // While En3D_Estado.Activa is -1 the total is stored as 0 and the label is left as it is.
    if (En3D_Estado.Activa == -1) return;
    Ventana().Control_Texto(QStringLiteral("LabPol"),
                            e.Vertices_Total < 1 ? QString() : Texto_Millares(double(e.Vertices_Total)) + u'v');
}

void Capa_Desactiva_Tocada() {
    const int32_t c = capa_tocada();
    if (!capa_en_tabla(c)) return;
    W.Capa_Datos[c].Activa = 0;
    Tri_desac_por_pol(c);
    Dibuja(0, 0);
    CAPAS_ACTUALIZA();
}

void Capa_Pol_a_Actual() {
    auto& w = W;
    const int32_t p = Inter.Pol_Menu;
    // Only the polyline changes layer; its vertex points keep theirs, unlike in
    // Capa_Todo_a_Actual.
    if (p >= 1 && p <= w.NPol && p <= w.Poli_Datos.Limite_Superior()) w.Poli_Datos[p].Capa = w.CapaActual;
    Dibuja(0, 0);
}

void Capa_Activa_Tocada() {
    const int32_t c = capa_tocada();
    if (!capa_en_tabla(c)) return;
    W.Capa_Datos[c].Activa = -1;
    W.CapaActual = int16_t(c);
    CAPAS_ACTUALIZA();
}

// Makes a fresh selection for each kind that is shown; the lists of hidden kinds keep what they
// had. Polylines and points count only when their layer is on.
void Seleccionar_todo() {
    const auto& w = W;
    auto& s = Seleccion;
    const auto& f = w.Ver_Flags;
    auto encendida = [&](int32_t c) { return c >= 1 && c <= w.NCapas && w.Capa_Datos[c].Activa == -1; };
    if (f.Polilineas_Ver == 1) {
        // Sized for the case that every polyline qualifies, then cut to the number found: of 10
        // polylines with 4 on lit layers, 4 entries remain.
        s.SelPol.Redim(std::max(w.NPol, 0));
        s.NSelPol = 0;
        for (int32_t p = 1, n = std::min(w.NPol, w.Poli_Datos.Limite_Superior()); p <= n; ++p)
            if (encendida(w.Poli_Datos[p].Capa)) s.SelPol[++s.NSelPol] = p;
        s.SelPol.Redim_Preserve(s.NSelPol);
    }
    if (f.Puntos_Ver() == 1) {
        s.SelPto.Redim(std::max(w.NPuntos, 0));
        s.NSelPto = 0;
        for (int32_t i = 1, n = std::min(w.NPuntos, w.PtoCapa.Limite_Superior()); i <= n; ++i)
            if (encendida(w.PtoCapa[i])) s.SelPto[++s.NSelPto] = i;
        s.SelPto.Redim_Preserve(s.NSelPto);
    }
    if (f.Textos_Ver() == 1) {
        const int32_t n = std::max(std::min(w.NTex, w.Texto_Datos.Limite_Superior()), 0);
        s.SelTex.Redim(n);
        for (int32_t i = 1; i <= n; ++i) s.SelTex[i] = i;
        s.NSelTex = n;
    }
    if (f.Terreno.MDT_Ver == 1 || f.Terreno.Curvas_Ver == 1) {
        // NTri is the highest triangle number, counted from 0, while the selection starts at 1:
        // NTri 5 gives 6 entries, with triangle 0 in SelTri[1]; NTri -1 gives none.
        const int32_t n = std::max(w.NTri, -1);
        s.SelTri.Redim(n + 1);
        for (int32_t t = 0; t <= n; ++t) s.SelTri[t + 1] = t;
        s.NSelTri = n + 1;
    }
    Orden_Servicios().Seleccion_Marca();
}

} // namespace qlm
