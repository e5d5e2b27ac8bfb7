#include "view/mdt_ordena.h"

#include "core/estado.h"
#include "core/orden_radix.h"
#include "core/proceso.h"
#include "platform/dialogos.h"
#include "shell/ventana.h"
#include "terrain/terreno_vista.h"

#include <algorithm>
#include <vector>

namespace qlm {

void MDT_Ordena_X(const Arreglo<double>& c, int16_t) {
    Trabajo& w = W;
    if (w.NTri < 1) return;
    Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Ordenando MDT "));
    const int32_t n = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    const auto z = c.Datos();
    const int32_t ub = c.Limite_Superior();
    auto val = [&](int32_t p) { return p >= 0 && p <= ub ? z[size_t(p)] : 0.0; };
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    std::vector<double> clave(size_t(n) + 1);
    for (size_t t = 0; t <= size_t(n); ++t) clave[t] = (val(t1[t]) + val(t2[t]) + val(t3[t])) / 3;
    const std::vector<int32_t> o = Orden_Estable(clave);
    Arreglo<int32_t> a, b, d;
    a.Redim(w.NTri);
    b.Redim(w.NTri);
    d.Redim(w.NTri);
    auto na = a.Datos_Escritura(), nb = b.Datos_Escritura(), nd = d.Datos_Escritura();
    for (size_t k = 0; k <= size_t(n); ++k) {
        const size_t j = size_t(o[k]);
        na[k] = t1[j], nb[k] = t2[j], nd[k] = t3[j];
    }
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
