/*
 * Translates between typed fields and vertex numbers, in both directions and without touching the
 * drawing. The reader expands ranges into single numbers and the writer folds runs back into the
 * same notation, so the text from one can be fed to the other once it is split into fields.
 */
#include "model/poli_numeros.h"

#include "core/numeros_texto.h"

#include <cmath>
#include <limits>

namespace qlm {

namespace {

const QString kRango = QStringLiteral("-");

// Half to the even neighbour, as whole numbers are taken from typed values.
double redondea(double v) { return std::nearbyint(v); }

} // namespace

Lista_Numeros Poli_Lista_Numeros(const QStringList& campos, int32_t npuntos, bool estricto) {
    Lista_Numeros r;
    std::vector<int32_t> lista;
    bool rango = false;
    for (qsizetype i = 1; i < campos.size(); ++i) {
        const QString& c = campos[i];
        if (c == kRango) {
            if (i == 1) {
                r.error = QStringLiteral("El primer punto no puede ser el comando <->");
                return r;
            }
            // A range needs a number to start from. When the fields before it were all skipped as
            // 0, the dash is ignored, which keeps lista.back() below valid.
            if (!lista.empty()) rango = true;
            continue;
        }
        if (estricto && c.size() > 1 && c.contains(kRango)) {
            r.error = QStringLiteral("Debes escribir el comando ") + c +
                      QStringLiteral(" separado de los números por espacios, ejm: <1 - 100 1>");
            return r;
        }
        const double v = redondea(estricto ? Val_Punto(c) : Val_Texto(c));
        if (!estricto && v == 0) continue;
        if (v <= 0) {
            r.error = QStringLiteral("Los números tienen que ser positivos mayores de cero: (") + c + QStringLiteral(")");
            return r;
        }
        // Tested on the double, before the conversion to int32_t, so an oversized number cannot
        // overflow.
        if (v > npuntos) {
            r.error = estricto ? QStringLiteral("Los números tienen que ser menores o igual al nº de puntos existentes que son ") +
                                     QString::number(npuntos)
                               : QStringLiteral("Los números tienen que menores o igual al nº de puntos existentes (") +
                                     QString::number(npuntos) + QStringLiteral(")");
            return r;
        }
        const auto n = int32_t(v);
        if (rango) {
            const int32_t desde = lista.back();
            const int32_t paso = n > desde ? 1 : -1;
            // The start is already in the list, so only what follows it is added: 4 - 1 appends 3,
            // 2 and 1. Equal ends append nothing.
            for (int32_t k = desde; k != n;) {
                k += paso;
                lista.push_back(k);
            }
            rango = false;
        } else {
            lista.push_back(n);
        }
    }
    for (int32_t v : lista)
        if (r.vertices.empty() || r.vertices.back() != v) r.vertices.push_back(v);
    return r;
}

QString Poli_Reduce_Lista(std::span<const int32_t> v) {
    // Both marks lie outside the int32_t range, so they cannot be mistaken for a point number.
    constexpr int64_t sube = std::numeric_limits<int64_t>::min(), baja = sube + 1;
    std::vector<int64_t> a(v.begin(), v.end());
    for (size_t i = 2; i < v.size(); ++i) {
        // Marks the middle of each three in sequence, testing v so that earlier marks do not
        // disturb later tests. For 1 2 3 4 1 the 2 and the 3 are marked, and the loop below writes
        // equal neighbours once, giving 1 - 4 1.
        if (v[i] == int64_t(v[i - 2]) + 2 && v[i - 1] == int64_t(v[i - 2]) + 1) a[i - 1] = sube;
        if (v[i - 2] == int64_t(v[i]) + 2 && v[i - 2] == int64_t(v[i - 1]) + 1) a[i - 1] = baja;
    }
    QString t;
    for (size_t i = 0; i < a.size(); ++i) {
        if (i > 0 && a[i] == a[i - 1]) continue;
        t += (a[i] == sube || a[i] == baja) ? kRango : QString::number(a[i]);
        t += QLatin1Char(' ');
    }
    return t;
}

} // namespace qlm
