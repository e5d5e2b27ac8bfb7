/*
 * Turns an axis polyline and the linear-work settings into the self-contained input of an axis
 * computation. The settings come either from memory, as the last load left them, or from a fresh
 * read that writes nothing. Both public readers wrap their arrays in the same source record, so
 * working arrays and stored drawings pass through one set of checks and copies.
 */
#include "view/eje_contexto.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

#include <algorithm>

namespace qlm {

namespace {

// Element 0 of the vertex array holds the kind of the polyline, the vertices starting at 1; an
// empty array gives kind 0.
int32_t tipo_de(const Poli_Datos& p) { return p.Vertices.Limite_Superior() >= 0 ? p.Vertices.Datos()[0] : 0; }

} // namespace

Eje_Contexto Eje_Contexto_Cargado() {
    return Eje_Contexto{Eje_Estado.Eje_Ajustes, Obra_Tipo_Acuerdo_Lee(), Transv_P_Sing_Lee()};
}

Eje_Contexto Eje_Contexto_Vigente() {
    return Eje_Contexto{Eje_Ajustes_Vigentes(), Obra_Tipo_Acuerdo_Lee(), Transv_P_Sing_Lee()};
}

namespace {

// The point arrays and polylines an axis is read from: the working arrays or a stored drawing.
struct Fuente_Eje {
    // References only: the source arrays must outlive the record, which lasts for one call.
    const Arreglo<Poli_Datos>& Polis;
    int32_t NPol, NPuntos;
    const Arreglo<double>&X, &Y;
    const Arreglo<QString>& Cod;
};

// Every refusal comes before the first write, so `e` is unchanged when false is returned.
bool entrada(const Fuente_Eje& f, int32_t indice, int16_t Completo, const Eje_Contexto& c, Eje_Entrada& e) {
    if (indice < 1 || indice > std::min(f.NPol, f.Polis.Limite_Superior())) return false;
    const Poli_Datos& p = f.Polis.Datos()[size_t(indice)];
    const int32_t tipo = tipo_de(p);
    const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    if (!Es_Eje_Calculable(tipo) || n < 2) return false;
    e.Tipo = tipo;
    e.Eje_Actual = std::max<int32_t>(1, Sesion.Eje_Actual);
    e.Ajustes = c.Ajustes;
    e.Tipo_Acuerdo = c.Tipo_Acuerdo;
    e.Transv_P_Sing = c.Transv_P_Sing;
    // With a text height of 1 and a left offset of 3 the left width becomes 3; with an offset of 0
    // it becomes 1. Only the copy in `e` changes, not the context.
    if (Completo == 0 && tipo == -3200) {
        e.Ajustes.Ancho_Izq = std::max(c.Ajustes.Altura, c.Ajustes.Desplado_Izqu);
        e.Ajustes.Ancho_Drc = std::max(c.Ajustes.Altura, c.Ajustes.Desplado_Dcha);
    }
    e.Vertices.resize(size_t(n));
    const auto v = p.Vertices.Datos();
    const int32_t np = std::min({f.NPuntos, f.X.Limite_Superior(), f.Y.Limite_Superior(), f.Cod.Limite_Superior()});
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t q = v[size_t(i)];
        // A vertex naming a point outside the arrays is an error, not a vertex to skip. Vertex i,
        // counted from 1, lands in e.Vertices[i - 1].
        if (q < 1 || q > np) Lanza_Subindice();
        Eje_Vertice& x = e.Vertices[size_t(i - 1)];
        x.X = f.X.Datos()[size_t(q)];
        x.Y = f.Y.Datos()[size_t(q)];
        x.Punto = q;
        x.Codigo = f.Cod.Datos()[size_t(q)];
    }
    // An axis in plan brought from another program keeps its own start chainage.
    if (tipo == -3200) Eje_PK_Lee(e.Vertices.front().Codigo, e.Ajustes.PK_Origen);
    return true;
}

} // namespace

bool Eje_Entrada_Poli(int32_t indice, int16_t Completo, const Eje_Contexto& c, Eje_Entrada& e) {
    return entrada({W.Poli_Datos, W.NPol, W.NPuntos, W.PtoX, W.PtoY, W.PtoCod}, indice, Completo, c, e);
}

bool Eje_Entrada_Poli(const Dibujo& d, int32_t indice, int16_t Completo, const Eje_Contexto& c, Eje_Entrada& e) {
    const Conjunto_Puntos& p = d.Puntos;
    return entrada({d.Polilineas.Poli_Datos, d.Polilineas.NPol, p.NPuntos, p.PtoX, p.PtoY, p.PtoCod}, indice, Completo, c, e);
}

} // namespace qlm
