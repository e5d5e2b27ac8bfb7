/*
 * Renumbers the layers of the drawing in bulk. Merging and deleting both work out which old layers
 * stay, hand that list to Capas_Reconstruye, which rewrites the table and the layer number of
 * points, polylines and texts, and then refresh the layer list. Entities have to be off a dropped
 * layer before the rebuild: merging moves them first, and deleting drops only layers that nothing
 * uses. Moving the selection to the current layer changes entities and leaves the table alone.
 */
#include "model/capas_agrupar.h"

#include "work/seleccion_estado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "view/capas_estado.h"
#include "model/capas_nombres.h"
#include "model/poli_colores.h"
#include "model/poli_suprime.h"
#include "platform/dialogos.h"
#include "view/redibujo_ligero.h"
#include "work/vista.h"

#include <QHash>

namespace qlm {

namespace {

// Applies old -> new layer numbers to every entity whose layer is in the map's range.
template <class F>
void cambia_capas(F&& nueva) {
    auto& w = W;
    const int32_t np = std::min(w.NPuntos, w.PtoCapa.Limite_Superior());
    for (int32_t i = 1; i <= np; ++i) {
        // Each entity is mapped once, from its old number, so a swap such as 1 to 2 and 2 to 1
        // cannot chain; nothing is written when the number stays.
        const int32_t c = std::as_const(w.PtoCapa)[i], d = nueva(c);
        if (d != c) w.PtoCapa[i] = int16_t(d);
    }
    const int32_t nl = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    for (int32_t p = 1; p <= nl; ++p) {
        const int32_t c = std::as_const(w.Poli_Datos)[p].Capa, d = nueva(c);
        if (d != c) w.Poli_Datos[p].Capa = d;
    }
    const int32_t nt = std::min(w.NTex, w.Texto_Datos.Limite_Superior());
    for (int32_t i = 1; i <= nt; ++i) {
        const int32_t c = std::as_const(w.Texto_Datos)[i].Capa, d = nueva(c);
        if (d != c) w.Texto_Datos[i].Capa = int16_t(d);
    }
}

// Points and polylines on a layer above NCapas are put on the last layer.
void fuera_a_ultima() {
    auto& w = W;
    const int32_t n = w.NCapas;
    const int32_t np = std::min(w.NPuntos, w.PtoCapa.Limite_Superior());
    for (int32_t i = 1; i <= np; ++i)
        if (std::as_const(w.PtoCapa)[i] > n) w.PtoCapa[i] = int16_t(n);
    const int32_t nl = std::min(w.NPol, w.Poli_Datos.Limite_Superior());
    for (int32_t p = 1; p <= nl; ++p)
        if (std::as_const(w.Poli_Datos)[p].Capa > n) w.Poli_Datos[p].Capa = n;
}

} // namespace

// Inverts the list into nuevo, indexed by old number, where 0 means not listed. With three layers
// and orden {3, 1}, nuevo is {0, 2, 0, 1}: entities of layer 3 go to 1, those of 1 go to 2, and
// those of 2 keep their number, which no longer means their old layer. Callers therefore empty the
// dropped layers first. The entries of orden must be valid old indices, as they are used unchecked
// to read the old table.
void Capas_Reconstruye(const std::vector<int32_t>& orden) {
    auto& w = W;
    const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
    std::vector<int32_t> nuevo(size_t(std::max(n, 0)) + 1, 0);
    for (size_t f = 0; f < orden.size(); ++f)
        if (orden[f] >= 1 && orden[f] <= n) nuevo[size_t(orden[f])] = int32_t(f) + 1;
    // Rows are read from this copy and written to a separate table, so reordering cannot overwrite
    // a row that is still needed.
    const Arreglo<qlm::Capa_Datos> viejo = w.Capa_Datos;
    Arreglo<qlm::Capa_Datos> tabla;
    tabla.Redim(int32_t(orden.size()));
    tabla[0] = viejo[0];
    for (size_t f = 0; f < orden.size(); ++f) tabla[int32_t(f) + 1] = viejo[orden[f]];
    cambia_capas([&](int32_t c) { return c >= 1 && c <= n && nuevo[size_t(c)] > 0 ? nuevo[size_t(c)] : c; });
    w.Capa_Datos = tabla;
    // A shorter table can leave CapaActual above NCapas; the callers run CAPAS_ACTUALIZA next,
    // which bounds it.
    w.NCapas = int32_t(orden.size());
}

void Capas_Agrupar_iguales(int16_t silencio) {
    auto& w = W;
    const QString titulo = QStringLiteral("Agrupar capas:");
    Guarda_Procedimiento(QStringLiteral("Capas Agrupar iguales"), [&] {
        if (w.NCapas == 1) {
            if (silencio == 0) MsgBox(QStringLiteral("Solo existe una capa"), msg::Critico, QStringLiteral("Agrupar capas iguales:"));
            return;
        }
        // Normalising can make different names equal: "Eje 1" and "Eje-1" both become "Eje_1" and
        // are then merged. The new names stay even when the user cancels below.
        Comprueba_Nombres_capas();
        fuera_a_ultima();
        const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
        // destino[d]: the first layer of d's name; each name is looked up once.
        std::vector<int32_t> destino(size_t(std::max(n, 0)) + 1, 0);
        QHash<QString, int32_t> primera;
        int32_t marcadas = 0;
        // The first layer of a name is its own destination and later ones point back to it. Names
        // A, A, B give destino 1, 1, 3 and marcadas 1.
        for (int32_t k = 1; k <= n; ++k) {
            const QString& nombre = std::as_const(w.Capa_Datos)[k].Nombre;
            const auto it = primera.constFind(nombre);
            if (it == primera.cend()) {
                primera.insert(nombre, k);
                destino[size_t(k)] = k;
            } else {
                destino[size_t(k)] = *it;
                ++marcadas;
            }
        }
        if (marcadas == 0) {
            if (silencio == 0) MsgBox(QStringLiteral("No hay capas con nombres iguales"), msg::Critico, titulo);
            return;
        }
        bool colores = false;
        if (silencio == 0) {
            const int r = MsgBox(QStringLiteral("Se han agruparan ") + QString::number(marcadas) +
                                     QStringLiteral(" capas con el mismo nombre\r\n\r\n"
                                                    "¿ Quieres conservar el color individual de las polilíneas afectadas?,  No = PorCapa"),
                                 msg::Exclamacion | msg::SiNoCancelar, titulo);
            if (r == msg::RespCancelar) return;
            if (r == msg::RespSi) {
                colores = true;
                // Called before the renumbering, while each polyline still carries its old layer
                // number.
                Poli_color_Individual_Dibuja(-1);
            }
        }
        // Texts on a layer about to be absorbed take its colour as their own now, because after
        // the renumbering their old layer can no longer be told.
        if (colores) {
            const int32_t nt = std::min(w.NTex, w.Texto_Datos.Limite_Superior());
            for (int32_t i = 1; i <= nt; ++i) {
                const int32_t c = std::as_const(w.Texto_Datos)[i].Capa;
                if (c >= 1 && c <= n && destino[size_t(c)] != c) w.Texto_Datos[i].Color = std::as_const(w.Capa_Datos)[c].Color;
            }
        }
        cambia_capas([&](int32_t c) { return c >= 1 && c <= n ? destino[size_t(c)] : c; });
        fuera_a_ultima();
        // Layers that are their own destination survive: 1, 1, 3 leaves {1, 3}, and the rebuild
        // then turns layer 3 into 2.
        std::vector<int32_t> quedan;
        for (int32_t k = 1; k <= n; ++k)
            if (destino[size_t(k)] == k) quedan.push_back(k);
        Capas_Reconstruye(quedan);
        CAPAS_ACTUALIZA();
        if (silencio == 0) Dibuja_1(0);
    });
}

void Capas_eliminar_vacias(int16_t preguntar, int16_t sin_dibujar) {
    auto& w = W;
    const QString titulo = QStringLiteral("Eliminar capas vacias");
    Guarda_Procedimiento(QStringLiteral("Capas eliminar vacias"), [&] {
        if (w.NCapas == 1 && preguntar == -1) {
            MsgBox(QStringLiteral("Solo existe una capa"), msg::Critico, QStringLiteral("Eliminar capas vacias:"));
            return;
        }
        Comprueba_Nombres_capas();
        const int32_t n = std::min(w.NCapas, w.Capa_Datos.Limite_Superior());
        std::vector<char> usada(size_t(std::max(n, 0)) + 1, 0);
        auto marca = [&](int32_t c) {
            if (c >= 1 && c <= n) usada[size_t(c)] = 1;
        };
        for (int32_t i = 1, m = std::min(w.NPuntos, w.PtoCapa.Limite_Superior()); i <= m; ++i) marca(std::as_const(w.PtoCapa)[i]);
        for (int32_t p = 1, m = std::min(w.NPol, w.Poli_Datos.Limite_Superior()); p <= m; ++p)
            marca(std::as_const(w.Poli_Datos)[p].Capa);
        for (int32_t i = 1, m = std::min(w.NTex, w.Texto_Datos.Limite_Superior()); i <= m; ++i)
            marca(std::as_const(w.Texto_Datos)[i].Capa);
        std::vector<int32_t> quedan;
        for (int32_t k = 1; k <= n; ++k)
            if (usada[size_t(k)]) quedan.push_back(k);
        const int32_t vacias = n - int32_t(quedan.size());
        // At least one layer has to remain: of 5 layers, 2 empty ones are deleted, while 5 empty
        // ones are all kept. This also protects a single layer when no questions are asked.
        if (vacias >= 1 && vacias < w.NCapas) {
            if (preguntar == -1 &&
                MsgBox(QStringLiteral("Hay  ") + QString::number(vacias) + QStringLiteral(" capas vacias.\r\n¿ Quieres eliminarlas ?"),
                       msg::Critico | msg::SiNoCancelar, titulo) != msg::RespSi)
                return;
            Capas_Reconstruye(quedan);
            CAPAS_ACTUALIZA();
            if (sin_dibujar == 0) Dibuja_1(0);
        } else if (preguntar == -1) {
            MsgBox(vacias == 0 ? QStringLiteral("No hay capas vacias")
                               : QStringLiteral("Todas las capas están vacías: no se elimina ninguna"),
                   msg::Critico, titulo);
        }
    });
    // Returning inside the guarded block leaves only the lambda, so this check runs after a
    // refusal too. With 3 layers left, a current layer of 5 becomes 3; the clamp fits the count to
    // 16 bits.
    if (!(w.NCapas == 1 && preguntar == -1) && (w.CapaActual == 0 || w.CapaActual > w.NCapas))
        w.CapaActual = int16_t(std::clamp(w.NCapas, 0, 32767));
}

void Capa_Todo_a_Actual() {
    auto& w = W;
    if (w.CapaActual == 0) w.CapaActual = 1;
    const int16_t c = w.CapaActual;
    const auto& s = Seleccion;
    const auto pto = s.SelPto.Datos(), tex = s.SelTex.Datos(), pol = s.SelPol.Datos();
    auto pon_punto = [&](int32_t i) {
        if (i >= 1 && i <= w.NPuntos && i <= w.PtoCapa.Limite_Superior()) w.PtoCapa[i] = c;
    };
    for (int32_t k = 1; k <= s.NSelPto && size_t(k) < pto.size(); ++k) pon_punto(pto[k]);
    for (int32_t k = 1; k <= s.NSelTex && size_t(k) < tex.size(); ++k)
        if (tex[k] >= 1 && tex[k] <= w.NTex) w.Texto_Datos[tex[k]].Capa = c;
    for (int32_t k = 1; k <= s.NSelPol && size_t(k) < pol.size(); ++k) {
        const int32_t p = pol[k];
        if (p < 1 || p > w.NPol) continue;
        w.Poli_Datos[p].Capa = c;
        const Poli_Datos& d = std::as_const(w.Poli_Datos)[p];
        const auto v = d.Vertices.Datos();
        // A point shared with an unselected polyline moves too, although that polyline keeps its
        // layer.
        for (int32_t j = 1; j <= d.NVertices && size_t(j) < v.size(); ++j) pon_punto(v[j]);
    }
    Sel_Anula();
    Pic_Dibujo().Cls();
    Capas_Estado.Capas_Cambiadas = -1;
    Dibuja_1(0);
}

} // namespace qlm
