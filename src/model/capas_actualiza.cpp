/*
 * Rebuilds the rows of the layer list from the work: it counts the entities of each layer, writes
 * one row per layer, fills the main-layer indicator and has the window show the result. Counting
 * also corrects polyline and text counts that exceed their arrays, so a refresh can change the
 * work itself. After a refill a small set of totals is recorded, and Capas_Al_Dia compares it and
 * the rows with the work to avoid needless refills.
 */
#include "model/capas_actualiza.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/capas_estado.h"
#include "view/redibujo_zona_consultas.h"
#include "model/capas_nombres.h"
#include "model/shell_estado.h"
#include "work/ventana.h"

namespace qlm {

void Capis(Arreglo<int32_t>& puntos, Arreglo<int32_t>& polilineas, Arreglo<int32_t>& vertices,
           Arreglo<int32_t>& textos) {
    auto& w = W;
    const int32_t n = std::max(w.NCapas, 0);
    // Sized before the guarded part, so that the caller can index all four by layer even when the
    // counting stops early.
    for (auto* a : {&puntos, &polilineas, &vertices, &textos}) {
        a->Erase();
        a->Redim(n);
    }
    Guarda_Procedimiento(QStringLiteral("Capis "), [&] {
        Comprueba_Nombres_capas();
        // A count beyond the array is lowered to the real size and marked for cleaning, which
        // keeps the loops in bounds: NPol 10 with 8 entries becomes 8.
        if (w.Poli_Datos.Limite_Superior() < w.NPol) {
            Limpieza_Marca(limpieza::Polilineas);
            w.NPol = std::max(w.Poli_Datos.Limite_Superior(), 0);
        }
        if (w.PtoCapa.Limite_Superior() < w.NPuntos) {
            Limpieza_Marca(limpieza::Puntos);
            return;
        }
        // One pass per kind gives the same counts as one scan per layer; the points' counts are
        // kept between calls.
        const std::vector<int32_t>& por_capa = Zona_Puntos_Por_Capa();
        // The vector is indexed by layer number, so place 0 is skipped; it may also be shorter
        // than the layer table.
        for (int32_t c = 1; c <= n && size_t(c) < por_capa.size(); ++c) puntos[c] = por_capa[size_t(c)];
        for (int32_t p = 1; p <= w.NPol; ++p) {
            const Poli_Datos& pol = std::as_const(w.Poli_Datos)[p];
            // A polyline whose layer is outside 1..n is counted nowhere, rather than writing
            // outside the arrays.
            if (pol.Capa < 1 || pol.Capa > n) continue;
            ++polilineas[pol.Capa];
            vertices[pol.Capa] += pol.NVertices;
        }
        if (w.NTex > 0) {
            if (w.Texto_Datos.Limite_Superior() < w.NTex) w.NTex = std::max(w.Texto_Datos.Limite_Superior(), 0);
            for (int32_t i = 1; i <= w.NTex; ++i) {
                const int32_t c = std::as_const(w.Texto_Datos)[i].Capa;
                if (c >= 1 && c <= n) ++textos[c];
            }
        }
    });
}

namespace {

// Only the switched-on icons differ from those fila_estado sets; the switched-off ones are the
// same.
int icono_relleno(bool principal, bool encendida) {
    if (principal) return encendida ? capa_icono::Relleno_Principal : capa_icono::Principal_Apagada;
    return encendida ? capa_icono::Relleno_Encendida : capa_icono::Apagada;
}

// Kinds with no entities are left out: 12 points and 3 polylines give "Pun= 12  Pol= 3".
QString consejo(int32_t p, int32_t l, int32_t t) {
    QString r;
    if (p > 0) r += QStringLiteral("Pun= ") + QString::number(p) + QStringLiteral("  ");
    if (l > 0) r += QStringLiteral("Pol= ") + QString::number(l);
    if (t > 0) r += QStringLiteral("Tex= ") + QString::number(t);
    return r.isEmpty() ? QStringLiteral("Capa vacía") : r;
}

// The main layer's name is red while that layer is off.
int32_t color_texto_principal(const Capa_Datos& c) { return c.Activa == -1 ? Shell.Color_Texto_Paneles : 255; }

// These totals reveal additions and deletions cheaply, but not an entity moved to another layer,
// which leaves all five equal; such a change has to be announced through Capas_Cambiadas.
std::array<int32_t, 5> recuento() {
    const auto& w = W;
    return {w.NCapas, w.NPuntos, w.NPol, w.NTex, w.CapaActual};
}

} // namespace

// Returns -1 when the previously recorded main layer holds points, polylines or texts of a kind
// currently shown, and 0 otherwise.
int16_t CAPAS_ACTUALIZA(int16_t) {
    auto& w = W;
    auto& e = Capas_Estado;
    int16_t bandera = 0;
    // The guard's result tells whether the rows were completed; Capas_Lista_Al_Dia relies on it
    // before comparing them.
    e.Lista_Completa = Guarda_Procedimiento(QStringLiteral("CAPAS_ACTUALIZA en "), [&] {
        e.Filas.clear();
        // A work without layers gets one here, switched on and current, so the code below can
        // count on layer 1 existing.
        if (w.NCapas <= 0) {
            w.NCapas = 1;
            w.Capa_Datos.Redim_Preserve(1);
            Capa_Datos& c = w.Capa_Datos[1];
            c = Capa_Datos{};
            c.Nombre = QStringLiteral("Puntos");
            c.Activa = -1;
            c.Color = 65535;
            w.CapaActual = 1;
        }
        e.Capas_Cuentas.Erase();
        e.Capas_Cuentas.Redim(w.NCapas);
        Arreglo<int32_t> pun, pol, ver, tex;
        Capis(pun, pol, ver, tex);

        const int32_t a = e.Capa_Principal_Anterior;
        // The recorded number may date from before a deletion, so it is checked before it indexes
        // the counts.
        if (a >= 1 && a <= w.NCapas) {
            const auto& f = w.Ver_Flags;
            if ((pun[a] > 0 && f.Puntos_Ver() != 0) || (pol[a] > 0 && f.Polilineas_Ver != 0) ||
                (tex[a] > 0 && f.Textos_Ver() != 0))
                bandera = -1;
        }
        const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
        e.Filas.reserve(size_t(std::max(n, 0)));
        for (int32_t i = 1; i <= n; ++i) {
            const Capa_Datos& c = std::as_const(w.Capa_Datos)[i];
            Capa_Fila f;
            f.Nombre = c.Nombre;
            f.Icono = icono_relleno(i == w.CapaActual, c.Activa == -1);
            f.Color = c.Color;
            f.Puntos = pun[i];
            f.Polilineas = pol[i];
            f.Textos = tex[i];
            f.Consejo = consejo(f.Puntos, f.Polilineas, f.Textos);
            f.Marcada = c.Activa == -1;
            e.Filas.push_back(f);
            e.Capas_Cuentas[i] = Capa_Cuenta{f.Puntos, f.Polilineas, f.Textos};
        }
        // A main layer number outside the table falls back to the last layer; the next line
        // indexes the table with it.
        if (w.CapaActual <= 0 || w.CapaActual > w.NCapas) w.CapaActual = int16_t(std::min(w.NCapas, 32767));
        const Capa_Datos& p = std::as_const(w.Capa_Datos)[w.CapaActual];
        e.Principal_Nombre = p.Nombre;
        e.Principal_Color_Texto = color_texto_principal(p);
        e.Principal_Color = p.Color;
    });
    // Kept whether the refill succeeded or not: a failed one is not tried again for the same work.
    e.Recuento_Lista = recuento();
    // Cleared before the list shows, so an event handled meanwhile starts no second refresh.
    e.Capas_Cambiadas = 0;
    Ventana().Capas_Lista_Rellena();
    return bandera;
}

bool Capas_Lista_Al_Dia() {
    const auto& w = W;
    const auto& e = Capas_Estado;
    if (e.Capas_Cambiadas == -1 || e.Recuento_Lista != recuento()) return false;
    // After a failed refill the rows are partial and would differ at each check, so the list
    // passes as current until the totals or the change flag say otherwise.
    if (!e.Lista_Completa) return true;
    const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    if (n < 0 || e.Filas.size() != size_t(n)) return false;
    for (int32_t i = 1; i <= n; ++i) {
        const Capa_Datos& c = std::as_const(w.Capa_Datos)[i];
        const Capa_Fila& f = e.Filas[size_t(i - 1)];
        // Renaming, recolouring or switching a layer leaves the totals alone, so these three are
        // compared row by row.
        if (f.Nombre != c.Nombre || f.Color != c.Color || f.Marcada != (c.Activa == -1)) return false;
    }
    const int32_t a = w.CapaActual;
    // An invalid main layer counts as out of date, since the refill is what brings it back into
    // range.
    if (a < 1 || a > n) return false;
    const Capa_Datos& p = std::as_const(w.Capa_Datos)[a];
    return e.Principal_Nombre == p.Nombre && e.Principal_Color == p.Color &&
           e.Principal_Color_Texto == color_texto_principal(p);
}

void Capas_Al_Dia() {
    if (!Capas_Lista_Al_Dia()) CAPAS_ACTUALIZA();
}

} // namespace qlm
