#include "road/rasante_origen.h"

#include "core/arreglo.h"
#include "core/estado.h"
#include "core/registros.h"
#include "kernels/eje_calculo.h"
#include "road/rasante_obra.h"
#include "work/empaquetado.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace qlm {

namespace {

// The axis numbers of the linear works: n is one when a plan drawing holds the axis polyline of
// kind -(3000 + n) (the active drawing as its working arrays have it).
using Ejes_Obra = std::array<bool, 100>;

Ejes_Obra ejes_de_obras() {
    Ejes_Obra r{};
    const auto marca = [&r](int32_t n, const Arreglo<Poli_Datos>& polis) {
        for (int32_t l = 1; l <= std::min(n, polis.Limite_Superior()); ++l) {
            const Poli_Datos& x = polis.Datos()[size_t(l)];
            if (x.Vertices.Limite_Superior() < 0) continue;
            const int32_t k = x.Vertices.Datos()[0];
            if (Es_Eje_Numerado(k)) r[size_t(-k - 3000)] = true;
        }
    };
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        const Dibujo& d = Doc.Dibujos.Datos()[size_t(i)];
        if (d.Tipo != tipos::Planta) continue;
        if (i == Doc.Dibujo_Actual) marca(W.NPol, W.Poli_Datos);
        else marca(d.Polilineas.NPol, d.Polilineas.Poli_Datos);
    }
    return r;
}

// Whether drawing `d` is the grade-line drawing of one of the linear works.
bool de_una_obra(const Dibujo& d, const Ejes_Obra& ejes) {
    if (d.Tipo != tipos::Longitudinal) return false;
    for (int32_t n = 1; n < int32_t(ejes.size()); ++n)
        if (ejes[size_t(n)] && d.Nombre == Rasante_Nombre(n)) return true;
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
    const Ejes_Obra ejes = ejes_de_obras();
    // A drawing still named "Rasante Obra Lineal" is the current axis's: it takes its name first.
    if (ejes[size_t(std::clamp<int32_t>(Sesion.Eje_Actual, 1, 99))]) Clo_Rasante_Busca();
    const int32_t activo = Doc.Dibujo_Actual;
    bool empaquetado = false;
    for (int32_t i = 1; i <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++i) {
        if (!de_una_obra(Doc.Dibujos.Datos()[size_t(i)], ejes)) continue;
        if (i == activo) {
            Quiloma_Haz();
            empaquetado = true;
        }
        traslada(Doc.Dibujos[i], dx);
    }
    if (empaquetado) {
        int16_t q = -1;
        Quiloma_Lee1(q);
    }
}

} // namespace qlm
