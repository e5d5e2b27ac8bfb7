// What the click steps of the polyline editing commands share: the polyline pick at a click with
// its segment, and the prompt of the next step.
#pragma once

#include "commands/busca_polilinea.h"
#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "core/estado.h"

#include <QString>

namespace qlm::poli_pasos {

// The polyline under (x, y), 0 when none. Its segment's positions are left in Captura
// (Seg_Cercano_1/2, point indices Seg_Punto_1/2) and, as picked, in Medida.Vertice_Cercano and
// Medida.Vertice_Lejano.
inline int32_t Toma(double x, double y) {
    int32_t pol = 0, seg = 0;
    Polilinea_cercana(x, y, pol, seg);
    if (pol < 1 || pol > W.NPol) return 0;
    Medida.Vertice_Cercano = Captura.Seg_Cercano_1;
    Medida.Vertice_Lejano = Captura.Seg_Cercano_2;
    return pol;
}

// Orders the picked segment's ends so that the nearer to (x, y) comes first; gives their points.
inline void Ordena(int32_t pol, double x, double y, int32_t& cerca, int32_t& lejos) {
    Dos_puntos_Circulo(pol, x, y);
    const auto& v = std::as_const(W).Poli_Datos[pol].Vertices;
    cerca = v[Medida.Vertice_Cercano];
    lejos = v[Medida.Vertice_Lejano];
}

// The information label's prompt.
inline void Indica(const QString& texto) {
    Inter.Informa_Texto = texto;
    Inter.Informa_Visible = true;
}

} // namespace qlm::poli_pasos
