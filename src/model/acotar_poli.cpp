/*
 * Labels polylines with side dimensions or areas, taking them from the selection list when it
 * applies. Both commands settle a text height first, through Acota_pol when none was given, and
 * leave without labelling if it comes back 0. One command then labels a single polyline or the
 * selected ones, and the other walks a list and numbers the areas by their place in it.
 */
#include "model/acotar_poli.h"

#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/cotas_pol.h"
#include "model/poli_medidas.h"
#include "model/rotulos_superficie.h"
#include "platform/dialogos.h"
#include "view/redibujo.h"

#include <limits>
#include <vector>

namespace qlm {

namespace {

// SelPol counts from 1; the loop stops at the shorter of the stated count and the table's upper
// bound, so a count ahead of the table reads nothing past it.
std::vector<int32_t> seleccionadas() {
    std::vector<int32_t> r;
    const auto& s = Seleccion;
    for (int32_t k = 1; k <= s.NSelPol && k <= s.SelPol.Limite_Superior(); ++k) r.push_back(s.SelPol[k]);
    return r;
}

// Shortest side of polyline n with a length (0 when none has one).
double lado_minimo(int32_t n) {
    const auto& r = W.Poli_Datos[n];
    double L = std::numeric_limits<double>::infinity();
    // Sides join consecutive vertices, so a closing side counts only if the list repeats its first
    // vertex at the end.
    for (int32_t v = 2; v <= r.NVertices; ++v) {
        const int32_t p = r.Vertices[v - 1], q = r.Vertices[v];
        const double d = Distancia_Puntos(W.PtoX[p], W.PtoY[p], W.PtoX[q], W.PtoY[q]);
        // Repeated points give a side of 0, which would otherwise bring the proposed height down
        // to 0.
        if (d > 0) L = std::min(L, d);
    }
    return std::isfinite(L) ? L : 0;
}

bool encendida(int32_t capa) {
    return capa >= 1 && capa <= W.NCapas && capa <= W.Capa_Datos.Limite_Superior() && W.Capa_Datos[capa].Activa == -1;
}

} // namespace

void Acotar_Poli_Haz(int32_t n, const QString& modo) {
    Guarda_Procedimiento(QStringLiteral("Acotar Poli"), [&] {
        const std::vector<int32_t> sel = seleccionadas();
        const bool con_seleccion = modo.isEmpty() && !sel.empty() && Inter.Usar_Seleccion == -1;
        // The first selected polyline stands in for n, so the checks and the proposed height come
        // from it.
        if (con_seleccion) n = sel.front();
        if (n < 1 || n > W.NPol || W.Poli_Datos[n].NVertices < 2) return;
        // A shortest side of 12 proposes 0.6; passing through text keeps the number as Formato_Num
        // writes it.
        double H = Val_Punto(Formato_Num(lado_minimo(n) / 20, 2));
        Acota_pol(H, modo);
        if (H == 0) return;
        if (modo.isEmpty()) {
            if (con_seleccion)
                for (int32_t p : sel) Acotar_Pol(p, H, 0);
            else
                Acotar_Pol(n, H, 0);
        } else {
            QString m = modo;
            int32_t contador = 0;
            Acotar_Pol_Superf(n, H, m, contador, 0, 0);
        }
        Dibuja();
    });
}

void Acotar_Poli(int32_t primera, double direccion, double altura) {
    Guarda_Procedimiento(QStringLiteral("Acotar Poli"), [&] {
        double H = altura;
        if (altura == 0) {
            H = 0.5;
            Acota_pol(H, QStringLiteral("Auto"));
            // A cancelled dialog labels nothing.
            if (H == 0) return;
        }
        std::vector<int32_t> lista = seleccionadas();
        if (lista.empty()) {
            // A negative `primera` counts as 0, so the walk starts at 1; with 12 it starts at 13.
            for (int32_t i = std::max(primera, 0) + 1; i <= W.NPol; ++i) {
                const auto& r = W.Poli_Datos[i];
                if (encendida(r.Capa) && Poli_Cerrada(i, 0) > 0) lista.push_back(i);
            }
        }
        if (lista.empty()) {
            if (altura == 0)
                MsgBox(QStringLiteral("No hay polilíneas cerradas en las capas activas"), msg::Informacion,
                       QStringLiteral("Rotular superficies automáticamente"));
            return;
        }
        // One layer for the labels of the whole run.
        bool capa_hecha = false;
        if (altura <= 0) {
            Capa_Pol_Angulos_Crea();
            capa_hecha = true;
        }
        for (size_t k = 0; k < lista.size(); ++k) {
            QString modo = QStringLiteral("S");
            // The number is set afresh from the list position, so the first polyline gets 1
            // whatever earlier calls did to their counter.
            int32_t contador = int32_t(k + 1);
            Acotar_Pol_Superf(lista[k], H, modo, contador, direccion, altura, capa_hecha);
        }
        Seleccion.NSelPol = 0;
        if (altura == 0) Dibuja();
    });
}

} // namespace qlm
