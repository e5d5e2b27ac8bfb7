/*
 * Puts breaklines into the triangles of W through one cached engine, and builds a model from a
 * chosen list of points. The commands gather sides as point pairs, fuerza_lados splits them at the
 * model corners lying on them, and the pieces go one by one to Rotura_Fuerza, which has the
 * triangle arrays rewritten in place. The cache holds the arrays the engine was prepared from;
 * they are checked against W before the engine is used, and it is prepared again when they no
 * longer match. Refused pieces are counted on the way back and told to the user in one message.
 */
#include "terrain/rotura_mdt.h"
#include "view/indices_edicion.h"

#include "work/sel_indices.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "terrain/lado_partido.h"
#include "terrain/triang_pol.h"
#include "terrain/triangulacion_rapida.h"
#include "model/polilineas_crea.h"
#include "work/mdt_estado.h"
#include "view/desplazamiento.h"

#include <algorithm>

namespace qlm {

namespace {

// The engine with the arrays it was prepared from (shared storage while nothing else writes
// them), and the slots that were no triangle then.
struct Rotura_Cache_Datos {
    Arreglo<double> X, Y;
    Arreglo<int32_t> T1, T2, T3;
    // NTri is the index of the last slot, not a count (the loops run 0..NTri), so an empty model
    // would be -1 and the starting -2 matches no model.
    int32_t ntri = -2, npuntos = -1;
    bool con_huecos = false;
    Motor_Rotura_MDT motor;
};
Rotura_Cache_Datos Rotura_Cache;
const Reinicio_Registrado Rotura_Cache_reinicio{[] { Rotura_Cache = Rotura_Cache_Datos{}; }};

// The copy still holds what the array holds, or (points appended since) its first part does;
// then it takes the array's storage again.
bool rotura_prefijo_vigente(Arreglo<double>& copia, const Arreglo<double>& actual) {
    if (copia.Comparte_Con(actual)) return true;
    const auto a = copia.Datos(), b = actual.Datos();
    // With 3 values in the copy and 5 in the array, the first 3 must be equal; an empty copy or an
    // array that has become shorter fails.
    if (a.size() > b.size() || a.empty() || !std::equal(a.begin(), a.end(), b.begin())) return false;
    copia = actual;
    return true;
}

// Gives the engine for the model as it stands now. Points appended since it was prepared do not
// invalidate it, because the triangles refer to points by number and the earlier coordinates are
// unchanged; a different NTri does. The counts are tested first, so a mismatch there saves
// comparing the arrays.
Motor_Rotura_MDT& rotura_motor_al_dia() {
    const Trabajo& w = W;
    auto& c = Rotura_Cache;
    const bool vale = c.motor.Preparado() && c.ntri == w.NTri && c.npuntos <= w.NPuntos &&
                      rotura_prefijo_vigente(c.X, w.PtoX) && rotura_prefijo_vigente(c.Y, w.PtoY) &&
                      Copia_Vigente(c.T1, w.Tri1) && Copia_Vigente(c.T2, w.Tri2) && Copia_Vigente(c.T3, w.Tri3);
    if (!vale) {
        c.X = w.PtoX, c.Y = w.PtoY, c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
        c.ntri = w.NTri, c.npuntos = w.NPuntos;
        c.motor.Prepara(w.PtoX.Datos(), w.PtoY.Datos(), w.NPuntos, w.NTri, w.Tri1.Datos(), w.Tri2.Datos(),
                        w.Tri3.Datos());
        // A slot with a corner below 1 is no triangle. The flag is worked out here once, so that
        // Rotura_Fuerza knows whether it has to pack the arrays after an insertion.
        c.con_huecos = false;
        const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), d = w.Tri3.Datos();
        for (int32_t t = 0; t <= w.NTri && size_t(t) < std::min({a.size(), b.size(), d.size()}); ++t)
            if (a[size_t(t)] < 1 || b[size_t(t)] < 1 || d[size_t(t)] < 1) c.con_huecos = true;
    }
    return c.motor;
}

// Locking and unlocking go in pairs: a call with true must be followed by one with false, also
// when an error cuts the work short.
void rotura_menus(bool ocupado) {
    Menu_Desactiva(ocupado ? 0 : -1);
    Inicia_Barra_Progreso(ocupado ? -1 : 0);
    if (ocupado) Ventana().Etiqueta_XYZ_Pon(3, QString());
    else Ventana().Progreso_Ver(false);
}

// Contours cleared; when shown, they are traced from the triangles from now on.
void rotura_contornos() {
    Trabajo& w = W;
    Borra_Curvado();
    if (w.Ver_Flags.Terreno.Curvas_Ver == 1) w.Ver_Flags.Terreno.Curvas_Metodo = 1;
}

const QString& texto_no_hay_mdt() {
    static const QString t = QStringLiteral("No hay MDT");
    return t;
}

// The corners of the model's triangles within the X range x0..x1.
Puntos_Por_Celdas esquinas_por_x(double x0, double x1) {
    const Trabajo& w = W;
    const Motor_Rotura_MDT& m = rotura_motor_al_dia();
    std::vector<int32_t> r;
    // Triangle slots start at 0, hence >= 0. Points of the drawing that are no corner of the model
    // are left out, so they do not split a side.
    for (int32_t p = 1; p <= w.NPuntos; ++p)
        if (w.PtoX[p] >= x0 && w.PtoX[p] <= x1 && m.Triangulo_De(p) >= 0) r.push_back(p);
    return Puntos_Para_Partir(r);
}

// Forces the sides a-b (point pairs), each split at the corners of the model lying on it (a side
// left whole beside such a corner would leave a triangle with no area); the pieces the model
// cannot take (they leave it) are counted.
int32_t fuerza_lados(const std::vector<std::pair<int32_t, int32_t>>& lados) {
    const Trabajo& w = W;
    // An inverted range means that no valid point has been seen yet; the first one sets both ends.
    double x0 = 0, x1 = -1;
    for (const auto& [a, b] : lados)
        for (int32_t p : {a, b})
            if (p >= 1 && p <= w.NPuntos) {
                if (x0 > x1) x0 = x1 = w.PtoX[p];
                x0 = std::min(x0, w.PtoX[p]), x1 = std::max(x1, w.PtoX[p]);
            }
    // The 2 mm margin matters for a side parallel to Y: at X = 10 it gathers corners from 9.998 to
    // 10.002, not just those at exactly 10. If no point was valid the range stays inverted (-0.002
    // to -0.998) and gathers nothing.
    const Puntos_Por_Celdas esquinas = esquinas_por_x(x0 - 0.002, x1 + 0.002);
    int32_t rehusados = 0;
    for (const auto& [a, b] : lados) {
        if (a < 1 || b < 1 || a > w.NPuntos || b > w.NPuntos) {
            ++rehusados;
            continue;
        }
        std::vector<std::pair<int32_t, int32_t>> piezas;
        Lado_Partido(a, b, esquinas, piezas);
        for (const auto& [p, q] : piezas) {
            // Pieces are forced independently: a refused one does not stop those after it, so a
            // side can end up partly inserted.
            const Rotura_Resultado r = Rotura_Fuerza(p, q);
            if (r == Rotura_Resultado::Sale_Del_Modelo || r == Rotura_Resultado::Extremo_Fuera) ++rehusados;
        }
    }
    return rehusados;
}

// Forces the sides of polyline n, counting those the model cannot take (they leave it).
int32_t rotura_lados(int32_t n) {
    Trabajo& w = W;
    if (n < 1 || n > w.NPol) return 0;
    const Poli_Datos p = std::as_const(w.Poli_Datos)[n];
    std::vector<std::pair<int32_t, int32_t>> lados;
    // Vertices 4, 7, 9 give the sides 4-7 and 7-9. No side is added from the last vertex to the
    // first, so an outline closes only if its last vertex comes back to the start.
    for (int32_t i = 2; i <= p.NVertices; ++i) lados.push_back({p.Vertices[i - 1], p.Vertices[i]});
    return fuerza_lados(lados);
}

// The number counts pieces, not whole sides: one side split at two corners can add up to three.
void rotura_avisa(int32_t rehusados) {
    if (rehusados < 1) return;
    MsgBox(rehusados == 1 ? QStringLiteral("Un tramo de la línea de rotura sale del MDT y no se ha insertado")
                          : QString::number(rehusados) +
                                QStringLiteral(" tramos de la línea de rotura salen del MDT y no se han insertado"),
           msg::Exclamacion, QStringLiteral("Triangulacion:"));
}

} // namespace

void Rotura_Olvida() { Rotura_Cache = Rotura_Cache_Datos{}; }

// Has the engine change the triangles in place and then takes the arrays back into the cache, so a
// run of segments does not prepare the engine each time. Edicion_Triangulos_Empieza is matched by
// Edicion_Triangulos_Termina on both ways out, inserted or not.
Rotura_Resultado Rotura_Fuerza(int32_t a, int32_t b, bool diagonal_clasica) {
    Trabajo& w = W;
    auto& c = Rotura_Cache;
    Motor_Rotura_MDT& m = rotura_motor_al_dia();
    // Nothing but the working arrays holds the triangles while they are written in place.
    const bool indice = Edicion_Triangulos_Empieza();
    c.T1 = {}, c.T2 = {}, c.T3 = {};
    m.Diagonal_Clasica = diagonal_clasica;
    const Rotura_Resultado r = m.Fuerza(a, b, w.PtoX.Datos(), w.PtoY.Datos(), w.NTri, w.Tri1, w.Tri2, w.Tri3);
    if (r == Rotura_Resultado::Insertado && c.con_huecos) {
        // The slots that were no triangle go, the others keep their order.
        int32_t j = -1;
        // Packing in place works because j never passes i, so no slot is overwritten before it is
        // read. With slots 0..3 and slot 1 empty, slots 2 and 3 move to 1 and 2, and NTri becomes
        // 2.
        for (int32_t i = 0; i <= w.NTri; ++i)
            if (w.Tri1[i] > 0 && w.Tri2[i] > 0 && w.Tri3[i] > 0) {
                ++j;
                w.Tri1[j] = w.Tri1[i], w.Tri2[j] = w.Tri2[i], w.Tri3[j] = w.Tri3[i];
            }
        w.NTri = j;
        w.Tri1.Redim_Preserve(std::max(j, 0)), w.Tri2.Redim_Preserve(std::max(j, 0)), w.Tri3.Redim_Preserve(std::max(j, 0));
        // Packing has renumbered the slots, so the engine's list of changed slots no longer
        // applies: none is passed on and the engine is dropped. `m` refers into that cache and
        // must not be used after this.
        Edicion_Triangulos_Termina(false, {});
        Rotura_Olvida();
        return r;
    }
    Edicion_Triangulos_Termina(indice, m.Cambiados());
    // Without taking the arrays back, the next check would compare the model with the emptied
    // copies.
    c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.ntri = w.NTri;
    return r;
}

void MDT_Rotura_Calcula(int32_t a, int32_t b) {
    if (!Hay_Triangulos(W)) {
        MsgBox(texto_no_hay_mdt(), msg::Critico, QStringLiteral("Triangulacion:"));
        return;
    }
    // Declared outside the guarded block so that the menus can still be unlocked below if an error
    // stopped the work. The flag changes before rotura_menus runs, so a failure while locking is
    // undone too.
    bool ocupado = false;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Calcula MDT rotura - Error nº "); }, [&] {
        rotura_contornos();
        rotura_menus(ocupado = true);
        const int32_t rehusados = fuerza_lados({{a, b}});
        rotura_menus(ocupado = false);
        rotura_avisa(rehusados);
    });
    if (ocupado) rotura_menus(false);
}

void MDT_Inserta_Polilinea(int32_t n, int16_t forzar) {
    if (!Hay_Triangulos(W) && forzar == 0) {
        MsgBox(texto_no_hay_mdt(), msg::Critico, QStringLiteral("Triangulacion:"));
        return;
    }
    bool ocupado = false;
    int32_t rehusados = 0;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("MDT:inserta Polilinea - Error nº "); }, [&] {
        rotura_contornos();
        rotura_menus(ocupado = true);
        rehusados = rotura_lados(n);
        rotura_menus(ocupado = false);
        Dibuja_Orden(0);
    });
    if (ocupado) rotura_menus(false);
    // Comes after the menus are unlocked. If an error interrupted the sides, the count is still 0
    // and no message appears.
    rotura_avisa(rehusados);
}

void Pol_Interior_Elimina(int32_t n) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Eliminar interior polilínea - Error nº "); }, [&] {
        if (!Pol_Cerrada_XY(n)) {
            MsgBox(QStringLiteral("La polilinea nº") + Numero_Con_Blanco(n) + QStringLiteral(" no está cerrada "), msg::Critico,
                   QStringLiteral("Eliminar interior polilínea"));
            return;
        }
        // The sides go in before the deletion so that triangle edges follow the outline; otherwise
        // triangles could straddle it, part inside and part outside.
        MDT_Inserta_Polilinea(n, 0);
        MDT_Estado.Tri_Borra_Interior = -1;
        Triang_Elim_Ext_pol(n, 0, 0);
        Dibuja_Orden(0);
    });
}

void MDT_Ruptura_2P() {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Ruptura 2P - Error nº "); }, [&] {
        const QString titulo = QStringLiteral("MDT: Linea de rotura manual");
        int32_t p[2] = {0, 0};
        const QString preguntas[2] = {QStringLiteral("Escriba el primer punto:"), QStringLiteral("Escriba el segundo punto:")};
        for (int i = 0; i < 2; ++i) {
            bool cancelado = false;
            const QString t = InputBox(preguntas[i], titulo, QString(), &cancelado).trimmed();
            if (cancelado || t.isEmpty()) return;
            bool ok = false;
            // Read as 64 bits so that a huge number is compared as typed: 4294967297 is refused,
            // where cutting it to 32 bits first would turn it into point 1.
            const qlonglong v = t.toLongLong(&ok);
            // A number that names no point of the drawing is refused here.
            if (!ok || v < 1 || v > W.NPuntos) {
                MsgBox(QStringLiteral("El punto ") + t + QStringLiteral(" no existe: escribe un nº entre 1 y") +
                           Numero_Con_Blanco(W.NPuntos),
                       msg::Critico, titulo);
                return;
            }
            p[i] = int32_t(v);
        }
        if (p[0] == p[1]) {
            MsgBox(QStringLiteral("Los dos puntos tienen que ser diferentes"), msg::Critico, titulo);
            return;
        }
        if (!Hay_Triangulos(W)) {
            MsgBox(texto_no_hay_mdt(), msg::Critico, QStringLiteral("Triangulacion:"));
            return;
        }
        rotura_avisa(fuerza_lados({{p[0], p[1]}}));
    });
}

// Triangulates under a compact numbering 1..k and then translates the corners back to point
// numbers. If the list is 12, 30, 45 and the layer of 30 is off, k is 2 and `mapa` holds 12 and
// 45, so a corner 2 becomes point 45. A band value of exactly 1 still takes part.
void Triangulate(int32_t n, const Arreglo<int32_t>& indices, const Arreglo<double>& banda) {
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Triangulate - Error nº "); }, [&] {
        Trabajo& w = W;
        Arreglo<int32_t> mapa;
        Arreglo<double> X, Y;
        Arreglo<int16_t> usar;
        mapa.Redim(std::max(n, 0)), X.Redim(std::max(n, 0)), Y.Redim(std::max(n, 0)), usar.Redim(std::max(n, 0));
        int32_t k = 0;
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t p = indices[j];
            const int16_t capa = std::as_const(w.PtoCapa)[p];
            if (std::as_const(w.Capa_Datos)[capa].Activa != -1 || banda[j] > 1.0) continue;
            ++k;
            X[k] = std::as_const(w.PtoX)[p], Y[k] = std::as_const(w.PtoY)[p];
            mapa[k] = p;
            usar[k] = -1;
        }
        mapa.Redim_Preserve(k), X.Redim_Preserve(k), Y.Redim_Preserve(k), usar.Redim_Preserve(k);
        Triangulate0(k, X, Y, w.NTri, w.Tri1, w.Tri2, w.Tri3, usar, 10000.0, -1);
        for (int32_t i = 0; i <= w.NTri; ++i) {
            for (Arreglo<int32_t>* t : {&w.Tri1, &w.Tri2, &w.Tri3}) {
                int32_t& v = (*t)[i];
                // Corner values outside 1..k have no entry in `mapa` and stay as they are.
                if (v >= 1 && v <= k) v = mapa[v];
            }
        }
    });
}

} // namespace qlm
