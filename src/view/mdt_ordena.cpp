#include "view/mdt_ordena.h"

#include "core/estado.h"
#include "core/proceso.h"
#include "platform/dialogos.h"
#include "shell/ventana.h"
#include "terrain/terreno_vista.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qlm {

void MDT_Ordena_X(const Arreglo<double>& c, int16_t) {
    Trabajo& w = W;
    if (w.NTri < 1) return;
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Ordenando MDT "));
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const int32_t ub = c.Limite_Superior();
    auto val = [&](int32_t p) { return p >= 0 && p <= ub ? c[p] : 0.0; };
    std::vector<double> clave(size_t(n) + 1);
    for (int32_t t = 0; t <= n; ++t) clave[size_t(t)] = (val(w.Tri1[t]) + val(w.Tri2[t]) + val(w.Tri3[t])) / 3;
    std::vector<int32_t> o(clave.size());
    std::iota(o.begin(), o.end(), 0);
    std::stable_sort(o.begin(), o.end(), [&](int32_t a, int32_t b) { return clave[size_t(a)] < clave[size_t(b)]; });
    Arreglo<int32_t> a, b, d;
    a.Redim(w.NTri);
    b.Redim(w.NTri);
    d.Redim(w.NTri);
    for (int32_t k = 0; k <= n; ++k) a[k] = w.Tri1[o[size_t(k)]], b[k] = w.Tri2[o[size_t(k)]], d[k] = w.Tri3[o[size_t(k)]];
    w.Tri1 = a;
    w.Tri2 = b;
    w.Tri3 = d;
    Termina();
}

void Renderizado_comprueba(int16_t modo, int16_t avisa) {
    Trabajo& w = W;
    if (w.NTri < 1) {
        if (avisa == -1) MsgBox(QStringLiteral("No hay MDT creado"), msg::Ok | msg::Informacion, QStringLiteral("Renderizado:"));
        return;
    }
    // The shaded terrain: hypsometric bands with shading, nothing over them but the polylines.
    auto& f = w.Ver_Flags;
    auto& t = f.Terreno;
    t.MDT_Ver = 0;
    t.Curvas_Ver = 1;
    f.Puntos_Ver() = 0;
    t.MDT_Coloreado = 2;
    t.Curvas_Metodo = modo == -1 ? 1 : 0;
    f.Textos_Ver() = 0;
    f.Cuadricula.Cuadricula_Ver() = 0;
    if (avisa == 0) f.Polilineas_Ver = 0;
    Terreno_Vista.Sombreado_MDT = -1;
}

} // namespace qlm
