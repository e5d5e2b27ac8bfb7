/*
 * Triangulates small sets of points with the sides of one polyline as forced segments. Both entry
 * points take the same path: the polyline becomes a list of sides, the list becomes compact engine
 * input, and the resulting corners are turned back into point indices of the drawing. MDT_Pol then
 * writes the triangles into the model in W, while MDT_Rotura hands them to its caller and leaves
 * the model alone. Errors are caught and reported here.
 */
#include "terrain/mdt_pol.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ordenar.h"
#include "work/proceso.h"
#include "work/mdt_estado.h"
#include "terrain/motor_triangulacion.h"

#include <vector>

namespace qlm {

namespace {

// The engine's input for a set of forced segments: the points they use, each once, numbered
// in ascending X, and the segments in those numbers.
struct Entrada_Motor {
    Arreglo<double> X, Y, Z;
    Arreglo<int32_t> Desde, Hasta;
    std::vector<int32_t> punto; // local number -> point index (0 -> 0)
    int32_t m = 0;
};

Entrada_Motor prepara(const std::vector<std::pair<int32_t, int32_t>>& lados) {
    Entrada_Motor e;
    const Trabajo& w = W;
    // An entry is 0 for a point that no side uses, -1 once marked, and finally its number for the
    // engine. Marking first makes a point shared by several sides count once.
    std::vector<int32_t> local(size_t(std::max(w.NPuntos, 0)) + 1, 0);
    auto valido = [&](int32_t p) { return p >= 1 && p <= w.NPuntos; };
    for (auto [a, b] : lados) {
        if (valido(a)) local[size_t(a)] = -1;
        if (valido(b)) local[size_t(b)] = -1;
    }
    std::vector<int32_t> por_indice; // first numbering: ascending point index
    for (int32_t p = 1; p <= w.NPuntos; ++p)
        if (local[size_t(p)] == -1) por_indice.push_back(p);
    e.m = int32_t(por_indice.size());
    // The coordinate and segment arrays are still unsized here, so callers test m before running
    // the engine.
    if (e.m < 3) return e;
    Arreglo<double> claves;
    claves.Redim(e.m);
    for (int32_t k = 1; k <= e.m; ++k) claves[k] = w.PtoX[por_indice[size_t(k - 1)]];
    Arreglo<int32_t> orden;
    Ordena_Double_Index(e.m, claves, orden);
    e.X.Redim(e.m);
    e.Y.Redim(e.m);
    e.Z.Redim(e.m);
    e.punto.assign(size_t(e.m) + 1, 0);
    // orden[k] is the 1-based place in por_indice of the k-th smallest X. With sides (7,3) and
    // (3,9), and X 5 at point 7, 8 at point 3 and 1 at point 9, por_indice is 3, 7, 9 and orden 3,
    // 2, 1; punto becomes 0, 9, 7, 3 and the segments (2,3) and (3,1).
    for (int32_t k = 1; k <= e.m; ++k) {
        const int32_t p = por_indice[size_t(orden[k] - 1)];
        e.punto[size_t(k)] = p;
        local[size_t(p)] = k;
        e.X[k] = w.PtoX[p];
        e.Y[k] = w.PtoY[p];
        e.Z[k] = w.PtoZ[p];
    }
    const int32_t ns = int32_t(lados.size());
    e.Desde.Redim(ns);
    e.Hasta.Redim(ns);
    for (int32_t k = 1; k <= ns; ++k) {
        const auto [a, b] = lados[size_t(k - 1)];
        e.Desde[k] = valido(a) ? local[size_t(a)] : 0;
        e.Hasta[k] = valido(b) ? local[size_t(b)] : 0;
    }
    return e;
}

std::vector<std::pair<int32_t, int32_t>> lados_de(const qlm::Poli_Datos& p, int32_t desde, int32_t hasta) {
    std::vector<std::pair<int32_t, int32_t>> l;
    const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    // The last vertex is not joined to the first: an outline is closed only if it repeats its
    // first vertex.
    for (int32_t j = 2; j <= n; ++j) l.push_back({p.Vertices[j - 1], p.Vertices[j]});
    if (desde > 0 && hasta > 0) l.push_back({desde, hasta});
    return l;
}

// Runs the engine and translates its corners back to point indices.
int32_t corre(const Entrada_Motor& e, int16_t conmutador, const QString& texto, Arreglo<int32_t>& T1,
              Arreglo<int32_t>& T2, Arreglo<int32_t>& T3) {
    Motor_Triangulacion motor;
    motor.Conmutador = conmutador;
    motor.Texto = texto;
    motor.Pon_Datos(e.X, e.Y, e.Z, e.Desde, e.Hasta);
    motor.Ejecuta(100000.0);
    int32_t n = 0;
    Arreglo<int32_t> v1, v2, v3;
    motor.Resultado(n, v1, v2, v3);
    // A positive n that does not match the arrays becomes 0, a negative one passes through. T1 to
    // T3 are resized only after this test, so on failure they keep what they held.
    if (n < 0 || v1.Limite_Superior() != n) return std::min(n, 0);
    auto traduce = [&](int32_t k) { return k >= 1 && k <= e.m ? e.punto[size_t(k)] : 0; };
    T1.Redim(n);
    T2.Redim(n);
    T3.Redim(n);
    for (int32_t i = 0; i <= n; ++i) {
        T1[i] = traduce(v1[i]);
        T2[i] = traduce(v2[i]);
        T3[i] = traduce(v3[i]);
    }
    return n;
}

} // namespace

void MDT_Rotura(int32_t& n, Arreglo<int32_t>& T1, Arreglo<int32_t>& T2, Arreglo<int32_t>& T3, int32_t desde,
                int32_t hasta) {
    try {
        if (W.Poli_Datos.Limite_Superior() < 0) {
            n = 0;
            return;
        }
        const Entrada_Motor e = prepara(lados_de(W.Poli_Datos[0], desde, hasta));
        n = 0; // fewer than three points: no triangle (never the caller's count)
        if (e.m < 3) return;
        n = corre(e, -1, QStringLiteral("Rotura"), T1, T2, T3);
    } catch (const ErrorVB& x) {
        n = 0;
        Error_Informe(Error_Mensaje(QStringLiteral("MDT Rotura"), x.numero, x.descripcion), x.fuente);
    } catch (const std::exception&) {
        n = 0;
        Error_Informe(Error_Mensaje(QStringLiteral("MDT Rotura"), 7, Error_Descripcion(7)), QStringLiteral("Quiloma"));
    }
}

void MDT_Pol(int32_t pol, int16_t anadir, int32_t desde, int32_t hasta) {
    bool abierto = false;
    try {
        Trabajo& w = W;
        if (pol < 0 || pol > w.Poli_Datos.Limite_Superior()) return;
        const Entrada_Motor e = prepara(lados_de(w.Poli_Datos[pol], desde, hasta));
        if (e.m < 3) return;
        Inicia(QStringLiteral("MDT de Pol"));
        abierto = true;
        Arreglo<int32_t> t1, t2, t3;
        const QString texto = desde > 0 && hasta > 0 ? QStringLiteral("Rotura") : QStringLiteral("Pol");
        const int32_t n = corre(e, 0, texto, t1, t2, t3);
        // n is an upper index, so 0 means either one triangle in slot 0 or no result; only in the
        // first case has corre sized t1.
        if (n > 0 || (n == 0 && t1.Limite_Superior() == 0)) {
            // Appending n = 2 to a model with NTri 9 gives base 10 and ub 12. Replacing gives base
            // 0 and ub 2, and the resize drops the old triangles above that.
            const int32_t base = (anadir == -1 && Hay_Triangulos(w)) ? w.NTri + 1 : 0;
            const int32_t ub = base + n;
            w.Tri1.Redim_Preserve(ub);
            w.Tri2.Redim_Preserve(ub);
            w.Tri3.Redim_Preserve(ub);
            for (int32_t i = 0; i <= n; ++i) {
                w.Tri1[base + i] = t1[i];
                w.Tri2[base + i] = t2[i];
                w.Tri3[base + i] = t3[i];
            }
            w.NTri = ub;
        }
        MDT_Estado.Tri_Borra_Interior = 0;
        w.Ver_Flags.Terreno.MDT_Ver = 1;
        w.Ver_Flags.Terreno.MDT_Coloreado = 1;
        Termina();
    } catch (const ErrorVB& x) {
        Error_Informe(Error_Mensaje(QStringLiteral("MDT Pol"), x.numero, x.descripcion), x.fuente);
        // Termina closes what Inicia opened, so it is skipped when the failure came earlier.
        if (abierto) Termina();
    } catch (const std::exception&) {
        Error_Informe(Error_Mensaje(QStringLiteral("MDT Pol"), 7, Error_Descripcion(7)), QStringLiteral("Quiloma"));
        if (abierto) Termina();
    }
}

} // namespace qlm
