#include "road/rasante_origen.h"

#include "core/arreglo.h"
#include "core/estado.h"
#include "core/registros.h"
#include "road/rasante_obra.h"
#include "work/empaquetado.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qlm {

namespace {

// Whether a plan drawing holds the axis polyline of linear work `eje` (the active drawing as its
// working arrays have it).
bool obra_del_eje(int32_t eje) {
    const auto tiene = [eje](int32_t n, const Arreglo<Poli_Datos>& polis) {
        for (int32_t l = 1; l <= std::min(n, polis.Limite_Superior()); ++l) {
            const Poli_Datos& x = polis.Datos()[size_t(l)];
            if (x.Vertices.Limite_Superior() >= 0 && x.Vertices.Datos()[0] == -(3000 + eje)) return true;
        }
        return false;
    };
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        if (d.Tipo != tipos::Planta) continue;
        if (i == Doc.Dibujo_Actual ? tiene(W.NPol, W.Poli_Datos) : tiene(d.Polilineas.NPol, d.Polilineas.Poli_Datos)) return true;
    }
    return false;
}

// Every station of a longitudinal drawing moved by `dx`: its points, its texts and its view.
void traslada(Dibujo& d, double dx) {
    Conjunto_Puntos& p = d.Puntos;
    for (int32_t i = 1; i <= std::min(p.NPuntos, p.PtoX.Limite_Superior()); ++i) p.PtoX[i] += dx;
    Conjunto_Textos& t = d.Textos;
    for (int32_t i = 1; i <= std::min(t.NTex, t.Texto_Datos.Limite_Superior()); ++i) {
        Texto_Datos& x = t.Texto_Datos[i];
        x.X += dx, x.X2 += dx, x.X3 += dx;
    }
    Vista_Estado& v = d.Visualizacion.Vista_Estado;
    v.X0 += dx, v.XMin += dx, v.XMax += dx;
}

} // namespace

void Rasante_Sigue_Origen(double antes, double ahora) {
    const double dx = ahora - antes;
    if (!(std::isfinite(dx) && dx != 0)) return;
    if (!obra_del_eje(std::max<int32_t>(1, Sesion.Eje_Actual))) return;
    const int32_t d = Clo_Rasante_Busca();
    if (d < 1) return;
    const bool activo = d == Doc.Dibujo_Actual;
    if (activo) Quiloma_Haz();
    traslada(Doc.Dibujos[d], dx);
    if (activo) {
        int16_t q = -1;
        Quiloma_Lee1(q);
    }
}

} // namespace qlm
