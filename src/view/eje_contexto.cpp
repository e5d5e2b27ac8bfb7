#include "view/eje_contexto.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

#include <algorithm>

namespace qlm {

namespace {

int32_t tipo_de(const Poli_Datos& p) { return p.Vertices.Limite_Superior() >= 0 ? p.Vertices.Datos()[0] : 0; }

void coordenadas(int32_t q, double& x, double& y, double& z) {
    x = W.PtoX[q];
    y = W.PtoY[q];
    z = W.PtoZ[q];
}

} // namespace

Eje_Contexto Eje_Contexto_Cargado() {
    return Eje_Contexto{Eje_Estado.Eje_Ajustes, Obra_Tipo_Acuerdo_Lee(), Transv_P_Sing_Lee()};
}

Eje_Contexto Eje_Contexto_Vigente() {
    return Eje_Contexto{Eje_Ajustes_Vigentes(), Obra_Tipo_Acuerdo_Lee(), Transv_P_Sing_Lee()};
}

bool Eje_Entrada_Poli(int32_t indice, int16_t Completo, const Eje_Contexto& c, Eje_Entrada& e) {
    if (indice < 1 || indice > std::min(W.NPol, W.Poli_Datos.Limite_Superior())) return false;
    const Poli_Datos& p = W.Poli_Datos.Datos()[size_t(indice)];
    const int32_t tipo = tipo_de(p);
    const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    if (!Es_Eje_Calculable(tipo) || n < 2) return false;
    e.Tipo = tipo;
    e.Eje_Actual = std::max<int32_t>(1, Sesion.Eje_Actual);
    e.Ajustes = c.Ajustes;
    e.Tipo_Acuerdo = c.Tipo_Acuerdo;
    e.Transv_P_Sing = c.Transv_P_Sing;
    if (Completo == 0 && tipo == -3200) {
        e.Ajustes.Ancho_Izq = std::max(c.Ajustes.Altura, c.Ajustes.Desplado_Izqu);
        e.Ajustes.Ancho_Drc = std::max(c.Ajustes.Altura, c.Ajustes.Desplado_Dcha);
    }
    e.Vertices.resize(size_t(n));
    const auto v = p.Vertices.Datos();
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t q = v[size_t(i)];
        if (q < 1 || q > std::min(W.NPuntos, W.PtoX.Limite_Superior())) Lanza_Subindice();
        Eje_Vertice& x = e.Vertices[size_t(i - 1)];
        double z = 0;
        coordenadas(q, x.X, x.Y, z);
        x.Punto = q;
        x.Codigo = W.PtoCod[q];
    }
    // An axis in plan brought from another program keeps its own start chainage.
    if (tipo == -3200) Eje_PK_Lee(e.Vertices.front().Codigo, e.Ajustes.PK_Origen);
    return true;
}

} // namespace qlm
