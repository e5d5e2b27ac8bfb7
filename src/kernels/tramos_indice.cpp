/*
 * Cuts a list of stations into rising and falling runs once, then answers each query by bisecting
 * within a run. One query walks the runs forwards for the first match, the other backwards for the
 * last. With stations 0, 10, 10, 20 and x = 10 they give segments 2 and 4.
 */
#include "kernels/tramos_indice.h"

#include <algorithm>

namespace qlm {

Tramos_Indice::Tramos_Indice(std::span<const double> X) : x_(X.begin(), X.end()) {
    const int32_t n = int32_t(x_.size()) - 1;
    int direccion = 0;
    for (int32_t i = 2; i <= n; ++i) {
        const double d = x_[size_t(i)] - x_[size_t(i - 1)];
        const int s = d > 0 ? 1 : (d < 0 ? -1 : 0);
        if (tramos_.empty() || (s != 0 && direccion != 0 && s != direccion)) {
            tramos_.push_back({i, i, s >= 0});
            direccion = s;
            continue;
        }
        tramos_.back().b = i;
        // A run that opens with equal stations takes its direction from the first step that moves.
        if (direccion == 0 && s != 0) {
            direccion = s;
            tramos_.back().creciente = s > 0;
        }
    }
}

int32_t Tramos_Indice::Primero_Creciente(double x) const {
    const double* X = x_.data();
    for (const Tramo& t : tramos_) {
        if (!t.creciente) continue;
        // First segment of the run whose end reaches x.
        const double* fin = std::lower_bound(X + t.a, X + t.b + 1, x);
        for (int32_t j = int32_t(fin - X); j <= t.b; ++j) {
            // Later starts in a rising run are no smaller, so this run holds no match.
            if (X[j - 1] > x) break;
            if (X[j - 1] != X[j]) return j;
        }
    }
    return 0;
}

int32_t Tramos_Indice::Ultimo_No_Vertical(double x) const {
    const double* X = x_.data();
    for (auto t = tramos_.rbegin(); t != tramos_.rend(); ++t) {
        int32_t j;
        if (t->creciente) {
            // Last segment of the run whose start is not past x.
            j = int32_t(std::upper_bound(X + t->a - 1, X + t->b, x) - X);
            for (; j >= t->a; --j) {
                if (X[j] < x) break;
                if (X[j - 1] != X[j]) return j;
            }
        } else {
            // Falling stations are sorted the other way, hence the reversed comparison.
            j = int32_t(std::upper_bound(X + t->a - 1, X + t->b, x, std::greater<>()) - X);
            for (; j >= t->a; --j) {
                if (X[j] > x) break;
                if (X[j - 1] != X[j]) return j;
            }
        }
    }
    return 0;
}

} // namespace qlm
