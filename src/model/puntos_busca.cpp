#include "model/puntos_busca.h"

#include "commands/interaccion.h"
#include "commands/sel_estado.h"
#include "core/estado.h"

#include <cmath>

namespace qlm {

bool Pto_En_Capa_Activa(int32_t i) {
    const int32_t c = W.PtoCapa[i];
    return c >= 0 && c <= W.Capa_Datos.Limite_Superior() && W.Capa_Datos[c].Activa == -1;
}

namespace {
int32_t busca(double x, double y, double tol) {
    const auto px = W.PtoX.Datos(), py = W.PtoY.Datos();
    const int32_t n = std::min<int32_t>(W.NPuntos, int32_t(std::min(px.size(), py.size())) - 1);
    for (int32_t i = 1; i <= n; ++i) {
        if (std::abs(px[size_t(i)] - x) < tol && std::abs(py[size_t(i)] - y) < tol && Pto_En_Capa_Activa(i)) return i;
    }
    return 0;
}
} // namespace

int32_t Pto_Busca_XY_Activo(double x, double y) { return busca(x, y, 0.005); }

int32_t Pto_Busca_Coordenadas(double x, double y) {
    if (Captura.Cercano_Activo != -1) return 0;
    return busca(x, y, 0.0005);
}

} // namespace qlm
