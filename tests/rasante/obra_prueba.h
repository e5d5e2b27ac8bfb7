// Stored drawings made for the grade-line and superelevation tests.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_calculo.h"

#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace qlm::prueba {

// A work of one drawing, active, of the given kind and name, with one layer on.
inline void Dibujo_Unico(const QString& tipo, const QString& nombre, const QString& capa) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipo;
    Doc.Dibujos[1].Nombre = nombre;
    Doc.Dibujo_Actual = 1;
    Capa_Anade(capa, -1, 255, 0);
}

// Appends a drawing to the work.
inline void Dibujo_Anade(const Dibujo& d) {
    Doc.NDibujos += 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujos[Doc.NDibujos] = d;
}

// A polyline of kind `tipo` on layer 1 of a stored drawing, through new points (x, y) with the
// given codes in vertex order.
inline void Poli_Guardada(Dibujo& d, int32_t tipo, const std::vector<std::array<double, 2>>& v,
                          const std::vector<QString>& codigos = {}) {
    auto& P = d.Puntos;
    auto& L = d.Polilineas;
    Poli_Datos p;
    p.NVertices = int32_t(v.size());
    p.Vertices.Redim(p.NVertices);
    p.Vertices[0] = tipo;
    p.Capa = 1;
    for (size_t i = 0; i < v.size(); ++i) {
        const int32_t q = ++P.NPuntos;
        for (auto* a : {&P.PtoX, &P.PtoY, &P.PtoZ}) a->Redim_Preserve(q);
        for (auto* a : {&P.PtoNum, &P.PtoCod, &P.PtoTxt}) a->Redim_Preserve(q);
        P.PtoCapa.Redim_Preserve(q);
        P.PtoX[q] = v[i][0];
        P.PtoY[q] = v[i][1];
        P.PtoCapa[q] = 1;
        if (i < codigos.size()) P.PtoCod[q] = codigos[i];
        p.Vertices[int32_t(i) + 1] = q;
    }
    L.NPol += 1;
    L.Poli_Datos.Redim_Preserve(L.NPol);
    L.Poli_Datos[L.NPol] = p;
}

// Superelevation on: 8 % in the curves, a 2 % crown, 1.5 m of widening on one side, a 30 m
// transition (so the crown run-out zone is 10 m).
inline Peralte_Ajustes_Datos Peralte_Tipo() {
    Peralte_Ajustes_Datos a;
    a.Peralte_SiNo = 1;
    a.Peralte = 8;
    a.Bombeo = 2;
    a.Sobreancho = 1.5;
    a.Trancision = 30;
    return a;
}

// Labelled stations (main or singular points) from (station, label) pairs.
inline Puntos_PK Puntos_Rotulados(const std::vector<std::pair<double, const char*>>& l) {
    Puntos_PK p;
    for (const auto& [pk, e] : l) p.Anade(pk, QString::fromUtf8(e));
    return p;
}

} // namespace qlm::prueba
