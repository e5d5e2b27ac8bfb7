#include "model/vista_servicios.h"
#include "view/transformaciones.h"

#include "core/estado.h"
#include "view/pintores.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/redibujo_zona.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace qlm {

void Vista_Dibuja() { Dibuja(0, 0); }

} // namespace qlm

namespace qlm {
void Vista_Dibuja_1() { Dibuja_1(0); }
void Vista_Dibuja_Polilineas(int32_t nueva) {
    auto& f = W.Ver_Flags;
    if (f.Polilineas_Ver != 1) {
        f.Polilineas_Ver = 1;
        Dibuja_1(0);
        return;
    }
    const auto& w = std::as_const(W);
    if (nueva == 0) nueva = w.NPol;
    if (nueva < 1 || nueva > w.NPol || nueva > w.Poli_Datos.Limite_Superior()) return;
    const auto& p = w.Poli_Datos[nueva];
    // As the painter's main pass: a polyline without a layer of its own is on the current one.
    const int32_t capa = p.Capa == 0 || p.Capa > w.NCapas ? w.CapaActual : p.Capa;
    if (capa < 1 || capa > w.Capa_Datos.Limite_Superior() || w.Capa_Datos[capa].Activa == 0 || p.NVertices < 2) return;
    // The picture as the last redraw left it is kept: the next one repaints what changed over it.
    Redibujo_Zona_Guarda();
    Picture& pic = Pic_Dibujo();
    Dibuja_Polilinea1(pic, 0, nueva);
    const auto v = p.Vertices.Datos();
    std::vector<int32_t> lista;
    for (int32_t k = 1; k <= p.NVertices && size_t(k) < v.size(); ++k) lista.push_back(v[size_t(k)]);
    Dibuja_Puntos_Lista(pic, lista);
}
} // namespace qlm

