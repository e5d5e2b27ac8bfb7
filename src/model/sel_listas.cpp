#include "model/sel_listas.h"

namespace qlm {

void Sel_Lista_De_Marcas(const Sel_Marcas& m, int32_t& n, Arreglo<int32_t>& l, size_t desde) {
    n = 0;
    l.Redim(int32_t(m.size()));
    for (size_t i = desde; i < m.size(); ++i)
        if (m[i]) l[++n] = int32_t(i);
    l.Redim_Preserve(n);
}

void Sel_Marca_Lista(const Arreglo<int32_t>& l, int32_t n, Sel_Marcas& m, int32_t desde) {
    for (int32_t k = 1; k <= n && k <= l.Limite_Superior(); ++k) {
        const int32_t i = l[k];
        if (i >= desde && size_t(i) < m.size()) m[size_t(i)] = 1;
    }
}

} // namespace qlm
