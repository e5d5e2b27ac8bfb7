/*
 * Finds points closer together than a tolerance, keeps one and removes the others, and holds the
 * dialog and stored settings for it. Limpiar_3D picks tolerance and mode and runs
 * Puntos_sin_Repetir_3 in passes; each pass sorts by X, has Repetidos_Busca name the kept point
 * for each repeat, moves references to the kept points and deletes the repeats through the shared
 * Seleccion. References must move before the deletion, because the map is in old indices. The
 * dialog hands over its choices through the stored settings. Ordena_Variant stands apart and sorts
 * and thins pairs of numbers.
 */
#include "model/puntos_repetidos.h"

#include "view/sel_elimina.h"
#include "work/seleccion_estado.h"
#include "core/celdas_barrido.h"
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "core/ordenar.h"
#include "core/orden_radix.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "work/ventana.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

namespace {

const QString Sub_Repetidos = QStringLiteral("Puntos Repetidos");

// A number as the plain conversion writes it: a blank before a number that is not negative.
QString con_signo(double v) {
    const QString t = Texto_General(v);
    return v >= 0 ? QLatin1Char(' ') + t : t;
}

// The match is exact and case counts. Such a point never claims others as its repeats, and
// Puntos_sin_Repetir_3 keeps it even when the search marks it.
bool es_bim(const Trabajo& t, int32_t i) { return t.PtoCod[i] == QLatin1String("BIM"); }

} // namespace

Arreglo<int32_t> Repetidos_Orden(const Trabajo& t) {
    const int32_t n = std::max(t.NPuntos, 0);
    const auto x = t.PtoX.Datos();
    if (x.size() <= size_t(n)) Lanza_Subindice();
    // Slot 0 is left out, so the result counts from 0 and gets 1 added below. X = 5, 2, 5 gives 1,
    // 0, 2 and then 2, 1, 3; equal values keep their index order.
    const std::vector<int32_t> o = Orden_Estable(x.subspan(1, size_t(n)));
    Arreglo<int32_t> orden;
    orden.Redim(n);
    auto d = orden.Datos_Escritura();
    for (size_t k = 0; k < o.size(); ++k) d[k + 1] = o[k] + 1;
    return orden;
}

std::vector<int32_t> Repetidos_Busca(const Trabajo& t, double precision, bool en3d) {
    return Repetidos_Busca(t, precision, en3d, Repetidos_Orden(t));
}

// Returns for each point the index of the point it repeats, or 0 if there is none. With precision
// 0.01 and equal Y, X = 0, 0.008, 0.016 marks only the second: the third is 0.016 from the first,
// and the second, being marked, does not scan. So a point named in the result is itself unmarked,
// and callers need follow one step only.
std::vector<int32_t> Repetidos_Busca(const Trabajo& t, double precision, bool en3d, const Arreglo<int32_t>& orden) {
    const int32_t n = t.NPuntos;
    std::vector<int32_t> de(size_t(std::max(n, 0)) + 1, 0);
    if (n < 1) return de;
    // In X order, each point not yet marked (and not "BIM") scans the points after it, passing
    // over marked ones, until one lies beyond its X plus the precision, and marks those within the
    // precision. So a point is marked by the first scanning point before it whose scan reaches it.
    // The scanning points wait in cells around which each point looks for its first.
    std::vector<double> X(size_t(n) + 1), Y(X.size()), Z(en3d ? X.size() : 0);
    const auto px = t.PtoX.Datos(), py = t.PtoY.Datos(), pz = t.PtoZ.Datos();
    if (px.size() <= size_t(n) || py.size() <= size_t(n) || (en3d && pz.size() <= size_t(n))) Lanza_Subindice();
    for (int32_t i = 1; i <= n; ++i) {
        const size_t p = size_t(orden[i]);
        X[size_t(i)] = px[p], Y[size_t(i)] = py[p];
        if (en3d) Z[size_t(i)] = pz[p];
    }
    // The sort key keeps only 15 digits, so X may step back a little: a scan may stop at a point
    // beyond its reach and miss a later one within it. cumbre[k] = the greatest X up to k tells
    // at once when no point before j can have stopped the scan of i.
    std::vector<double> cumbre(X.size(), -INFINITY);
    for (size_t k = 1; k < X.size(); ++k) cumbre[k] = X[k] > cumbre[k - 1] ? X[k] : cumbre[k - 1];
    std::vector<int32_t> marcado_por(X.size(), 0); // position of the scanning point that marked k
    const double p2 = precision;
    // Walks back from j and ends once cumbre shows that nothing earlier lies beyond the reach of
    // i. A point k beyond it is a stop only if the scan of i saw it unmarked: it was never marked,
    // or was marked by a later scan.
    const auto parada = [&](size_t i, size_t j) { // the scan of i stopped before j
        for (size_t k = j - 1; k > i && cumbre[k] - X[i] > p2; --k)
            if (X[k] - X[i] > p2 && (marcado_por[k] == 0 || size_t(marcado_por[k]) > i)) return true;
        return false;
    };
    Celdas_Barrido celdas(X.data(), Y.data(), 1, X.size(), p2);
    // Positions are settled in order, so marcado_por is final for every k before j when parada
    // reads it.
    for (int32_t j = 1; j <= n; ++j) {
        size_t primero = SIZE_MAX;
        celdas.Alguno(size_t(j), [&](size_t i) {
            const double dx = X[size_t(j)] - X[i];
            if (i > primero || dx > p2) return false;
            const double dy = Y[size_t(j)] - Y[i];
            // In 2D the height difference counts as 0, so points one above the other are repeats.
            const double dz = en3d ? Z[size_t(j)] - Z[i] : 0.0;
            if (std::sqrt(dx * dx + dy * dy + dz * dz) <= p2 && !parada(i, size_t(j))) primero = i;
            return false;
        });
        const int32_t q = orden[j];
        if (primero != SIZE_MAX) {
            de[size_t(q)] = orden[int32_t(primero)];
            marcado_por[size_t(j)] = int32_t(primero);
        } else if (!es_bim(t, q)) {
            celdas.Guarda(size_t(j));
        }
    }
    return de;
}

// With cuenta at -1 on entry, only the count is made and comes back in it, and the drawing is not
// changed; otherwise the repeats are deleted and cuenta is left alone. A precision of 0 becomes
// 0.001 in the caller's variable, and en3d is -1 for 3D.
void Puntos_sin_Repetir_3(double& precision, int16_t& en3d, int32_t& cuenta) {
    if (precision == 0) precision = 0.001;
    const bool cuenta_solo = cuenta == -1;
    Proceso_En_Curso proceso{QString()};
    Guarda_Procedimiento(QStringLiteral("Puntos_sin_Repetir_3"), [&] {
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Analizando puntos repetidos en 2D"));
        Ventana().Etiqueta_XYZ_Pon(1, QString());
        const Arreglo<int32_t> orden = Repetidos_Orden(W);
        const std::vector<int32_t> de = Repetidos_Busca(W, precision, en3d == -1, orden);
        const int32_t n = W.NPuntos;
        if (cuenta_solo) {
            cuenta = 0;
            for (int32_t i = 1; i <= n; ++i) cuenta += de[size_t(i)] != 0;
            return;
        }
        // The map of every point to the index its references use afterwards. The repeats are
        // taken in X order so that the first coded (and first non-zero) repeat gives its code
        // (and height) to a kept point lacking them.
        std::vector<int32_t> mapa(size_t(n) + 1, 0);
        auto& s = Seleccion;
        s.NSelPto = 0;
        s.SelPto.Redim(n);
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t p = orden[i];
            const int32_t k = de[size_t(p)];
            if (k == 0 || es_bim(W, p)) {
                mapa[size_t(p)] = p;
                continue;
            }
            s.SelPto[++s.NSelPto] = p;
            mapa[size_t(p)] = k;
            // Later repeats find the code and height already filled: a kept height of 0 with
            // repeats at 0, 12.5 and 12.7 becomes 12.5.
            if (W.PtoCod[k].trimmed().isEmpty() && !W.PtoCod[p].isEmpty()) W.PtoCod[k] = W.PtoCod[p];
            if (W.PtoZ[p] != 0 && W.PtoZ[k] == 0) W.PtoZ[k] = W.PtoZ[p];
        }
        // 0 means no point and stays 0; a negative index or one above n is raised as an error.
        const auto m = [&](int32_t v) {
            if (v < 0 || v > n) throw ErrorVB{9, QStringLiteral("Subíndice fuera del intervalo")};
            return v == 0 ? 0 : mapa[size_t(v)];
        };
        if (W.NPol >= 1) {
            Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Cambiando Polilineas..."));
            for (int32_t p = 1; p <= W.NPol; ++p) {
                auto& pol = W.Poli_Datos[p];
                if (pol.Vertices.Limite_Superior() < 0) continue;
                for (int32_t j = 1; j <= pol.NVertices; ++j) pol.Vertices[j] = m(pol.Vertices[j]);
            }
        }
        int32_t k = -1;
        if (Hay_Triangulos(W)) {
            Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Cambiando Triángulos.."));
            for (int32_t j = 0; j <= W.NTri; ++j) {
                const int32_t a = m(W.Tri1[j]), b = m(W.Tri2[j]), c = m(W.Tri3[j]);
                if (a == b && b == c) continue;
                ++k;
                W.Tri1[k] = a, W.Tri2[k] = b, W.Tri3[k] = c;
            }
            W.NTri = std::max(k, 0);
            W.Tri1.Redim_Preserve(W.NTri), W.Tri2.Redim_Preserve(W.NTri), W.Tri3.Redim_Preserve(W.NTri);
            if (k < 0) Sin_Triangulos(W);   // none left: slot 0 must not read as one
        } else if (W.NTri < 0) {
            W.NTri = 0;
        }
        s.SelPto.Redim_Preserve(s.NSelPto);
        int32_t tri = 0;
        int16_t redibuja = 0;
        Sel_elimina(1, 0, 0, tri, redibuja);
    });
}

void Puntos_Repetidos_Dialogo(int32_t& puntos, int16_t& cancela) {
    // Cancelled until shown otherwise, so a failure before the dialog closes reads as a cancel.
    cancela = -1;
    Guarda_Procedimiento(QStringLiteral("Puntos_Repetidos_Dialogo"), [&] {
        const bool en3d = Ajuste_Lee(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("3D"), true) != QLatin1String("False");
        double pre = Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("Pre"), 0.01));
        // The negated test catches NaN as well as 0 and negative values.
        if (!(pre > 0)) pre = 0.01;
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Eliminar puntos repetidos:"));
        d.Anade_Campo(campo::Valor, QStringLiteral("Puntos existentes"), con_signo(puntos));
        d.Anade_Campo(campo::Texto, QStringLiteral("Precisión de busqueda"), Texto_General(pre));
        const int l = d.Anade_Campo(campo::Lista, QStringLiteral("Buscar puntos"));
        d.Anade_Elemento(l, QStringLiteral("en 2D"));
        d.Anade_Elemento(l, QStringLiteral("en 3D"));
        d.Selecciona(l, en3d ? 2 : 1);
        d.Mostrar();
        cancela = d.Cancelado() ? -1 : 0;
        // A dialog closed with neither answer returns cancela 0 and saves nothing, so the caller
        // goes on with the settings stored before.
        if (d.Cancelado() || !d.Aceptado()) return;
        const double p = Val_Punto(d.Lee(2));
        Ajuste_Guarda(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("3D"), d.Lee(3).toInt() != 1);
        Ajuste_Guarda(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("Pre"), p);
    });
}

// Overwrites the choices stored by the dialog, which will start from these values next time.
void Repetidos_Ajustes_3D() {
    Ajuste_Guarda(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("3D"), true);
    Ajuste_Guarda(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("Pre"), 0.0001);
}

// Returns the mode used, or the value received when there are fewer than 3 points or the user
// cancels. fijo_2d other than 0 forces 2D and 0.001, even over the dialog's answer; otherwise the
// stored settings decide, which a silent run first resets to 3D and 0.0001.
int16_t Limpiar_3D(int16_t en3d, int16_t silencio, int16_t fijo_2d) {
    if (W.NPuntos < 3) return en3d;
    Guarda_Procedimiento(QStringLiteral("Limpiar 3D"), [&] {
        double pre = 0.001;
        if (silencio == 0) {
            int32_t n = W.NPuntos;
            int16_t cancela = 0;
            Puntos_Repetidos_Dialogo(n, cancela);
            if (cancela == -1) return;
        } else if (fijo_2d == 0) {
            Repetidos_Ajustes_3D();
        }
        if (fijo_2d != 0) {
            en3d = 0;
            pre = 0.001;
        } else {
            en3d = Ajuste_Lee(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("3D"), true) != QLatin1String("False") ? -1 : 0;
            pre = Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Repetidos, QStringLiteral("Pre"), 0.01));
        }
        Proceso_En_Curso proceso(QStringLiteral("Eliminando puntos repetidos en 3D"));
        const int32_t inicio = W.NPuntos;
        int16_t pasada = 0;
        bool para = false;
        // A pass can create new repeats, because a kept point at height 0 takes a repeat's height.
        // In 3D with precision 0.01 and equal X and Y, heights 0, 0.008, 0.016 lose the second
        // point in pass one; the first then stands at 0.008 and the third goes in pass two. The
        // loop ends when a pass removes nothing, or after the eleventh.
        for (;;) {
            const int32_t antes = W.NPuntos;
            int32_t cuenta = 0;
            Puntos_sin_Repetir_3(pre, en3d, cuenta);
            if (++pasada > 10) {
                pasada = 0;
                para = true;
            }
            Ventana().Etiqueta_XYZ_Pon(3, QStringLiteral("P-") + con_signo(pasada) + QLatin1Char('/') + con_signo(pasada));
            if (W.NPuntos == antes || para) break;
        }
        Inicia_Barra_Progreso(0);
        const int32_t quitados = inicio - W.NPuntos;
        if (silencio != 0) return;
        if (quitados > 0)
            MsgBox(QStringLiteral("Se han eliminado") + con_signo(quitados) + QStringLiteral(" puntos en ") +
                       con_signo(pasada) + QStringLiteral(" pasadas"),
                   msg::Ok | msg::Informacion, QStringLiteral("Puntos eliminados:"));
        else
            MsgBox(QStringLiteral("No se han econtrado puntos repetidos"), msg::Ok | msg::Informacion,
                   QStringLiteral("Puntos repetidos:"));
    });
    return en3d;
}

// Sorts the pairs by claves, ascending, moving valores along; solo_ordena -1 stops there.
// Otherwise pairs that match the last kept pair are dropped and n comes back as the new count.
void Ordena_Variant(int32_t& n, Arreglo<double>& claves, Arreglo<double>& valores, int16_t solo_ordena) {
    if (n <= 1) return;
    for (int32_t i = 1; i <= n - 1; ++i)
        for (int32_t j = 1; j <= n - i; ++j)
            if (claves[j] >= claves[j + 1]) {
                std::swap(claves[j], claves[j + 1]);
                std::swap(valores[j], valores[j + 1]);
            }
    if (solo_ordena == -1) return;
    int32_t k = 1;
    for (int32_t j = 2; j <= n; ++j) {
        const double c = claves[k], v = valores[k];
        // A pair is new if its key or its value differs by about 0.001 or more. Keys 1, 1.0004, 2
        // with values 5, 5, 5 leave keys 1 and 2, so n is 2.
        if (claves[j] - 0.001 >= c || claves[j] + 0.001 <= c || valores[j] - 0.001 >= v || valores[j] + 0.001 <= v) {
            ++k;
            claves[k] = claves[j], valores[k] = valores[j];
        }
    }
    n = k;
    claves.Redim_Preserve(n);
    valores.Redim_Preserve(n);
}

} // namespace qlm
