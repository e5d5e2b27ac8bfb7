/*
 * Turns a plan polyline into lengths and azimuths, and a distance along it into a section line
 * that a builder cuts. Polilinea_Recorrido_De reads the polyline once in walking order, and
 * Seccion_En_Estacion then works from that record without going back to the drawing. The other
 * functions load the active terrain into a builder, ask about the marked vertices and turn a
 * polyline into the plan axis.
 */
#include "road/transversales_comun.h"

#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "model/capa_elimina.h"
#include "model/capas_crea.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "road/perfil_solidos.h"

namespace qlm {

// Vertex 1 gives 0. With segments of 10 and 25, vertex 3 gives 35.
double Polilinea_Recorrido::Hasta(int32_t v) const {
    double L = 0;
    for (int32_t k = 2; k <= v; ++k) L += Largos[size_t(k - 2)];
    return L;
}

// An index outside 1..NPol gives an empty record, with N() equal to 0. The vertex count is held to
// what the vertex array really has.
Polilinea_Recorrido Polilinea_Recorrido_De(int32_t pol, bool invertida) {
    Polilinea_Recorrido c;
    if (pol < 1 || pol > W.NPol) return c;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[pol];
    const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t i = p.Vertices[invertida ? n + 1 - k : k];
        c.X.push_back(std::as_const(W.PtoX)[i]);
        c.Y.push_back(std::as_const(W.PtoY)[i]);
        const bool arroba = std::as_const(W.PtoCod)[i].contains(QLatin1Char('@'));
        c.Arroba.push_back(arroba);
        c.Arrobas += arroba;
    }
    for (int32_t v = 2; v <= c.N(); ++v) {
        double az = 0, d = 0;
        Azimut_Distancia(c.X[size_t(v - 1)], c.Y[size_t(v - 1)], c.X[size_t(v)], c.Y[size_t(v)], az, d);
        c.Largos.push_back(d);
        c.Azimut.push_back(az);
    }
    return c;
}

// Needs v from 2 to N(). The axis point is measured back from the end vertex: with vertices at 0,
// 10 and 35, S = 20 and v = 3 give 20 - 35 = -15, so it lies 15 before vertex 3. Angles are in
// gons, so 100 is a right angle.
Seccion_Cortada Seccion_En_Estacion(const Motor_Transversales& m, Perfil_Datos& r, const Polilinea_Recorrido& c,
                                    double S, int32_t v, bool solidos) {
    Seccion_Cortada s;
    s.Az = c.Azimut[size_t(v - 2)];
    s.PK = S + r.P_Pko;
    Punto_Polar(c.X[size_t(v)], c.Y[size_t(v)], s.Az, S - c.Hasta(v), r.Eje_X, r.Eje_Y);
    Punto_Polar(r.Eje_X, r.Eje_Y, s.Az - 100, r.P_Izq, r.X1, r.Y1);
    Punto_Polar(r.Eje_X, r.Eje_Y, s.Az + 100, r.P_Dch, r.X2, r.Y2);
    s.X1 = r.X1, s.Y1 = r.Y1, s.X2 = r.X2, s.Y2 = r.Y2;
    if (solidos) Revit_Perfil_Rapido(r, -1);
    m.Seccion_Dibuja(r, 0);
    s.Hecha = r.NPerfil > 1 || r.NTramos >= 1;
    return s;
}

bool Pregunta_Complementarias(int32_t arrobas) {
    if (arrobas < 1) return false;
    return MsgBox(QStringLiteral("La polilínea seleccionada tiene ") + Texto_Millares(arrobas) +
                      QStringLiteral(" puntos con el codigo especial <@>\r\n¿Quieres sacar perfiles complemntarios en esos puntos?"),
                  msg::SiNo | msg::Informacion, QStringLiteral("Perfiles trasnversales:")) == msg::RespSi;
}

void Transversales_Terreno(Motor_Transversales& m) {
    Quiloma_Haz();
    m.Dibujo_Toma(Sesion.Dibujo_Copia);
    // The builder takes the triangles themselves: the edges it cuts are theirs, and building the
    // edge list here as well would only be thrown away.
    if (!m.Modelo_Vigente(W.PtoX, W.PtoY, W.PtoZ, W.Tri1, W.Tri2, W.Tri3))
        m.Terreno_Carga(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
    // Loaded on every call, since the check above compares only points and triangles.
    m.Polilineas_Carga(W.NPol, W.Poli_Datos, W.NTri, W.Tri1, W.Tri2, W.Tri3);
}

// Vertices[0] holds the kind of the polyline, so it can carry the marker while indices shift.
// Afterwards the polyline must be fetched again through the updated `poli`.
void Transversales_Eje_En_Planta(int32_t& poli) {
    constexpr int32_t Marcador = -111;
    // The polyline is marked and taken off every layer while the old layer "Perfiles" goes, so
    // that it survives and is found again after the renumbering.
    Poli_Datos& p0 = W.Poli_Datos[poli];
    p0.Vertices[0] = Marcador;
    p0.Capa = 0;
    if (const int32_t c = Capa_Numero(QStringLiteral("Perfiles")); c > 0) Capa_Elimina(c);
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (std::as_const(W.Poli_Datos)[i].Vertices[0] == Marcador) {
            poli = i;
            break;
        }
    bool hay_601 = false;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        Poli_Datos& p = W.Poli_Datos[i];
        if (p.Vertices.Limite_Superior() < 0) continue;
        // The marked polyline is not touched here; it gets its kind below.
        if (p.Vertices[0] == -600) p.Vertices[0] = 0;
        hay_601 = hay_601 || p.Vertices[0] == -601;
    }
    // Removing a layer may leave the current number out of range.
    if (W.CapaActual < 1 || W.CapaActual > W.NCapas) W.CapaActual = int16_t(std::max(1, W.NCapas));
    Poli_Datos& p = W.Poli_Datos[poli];
    p.Vertices[0] = hay_601 ? -600 : -603;
    // Must precede Capas_crea, which changes the current layer: the polyline stays on the old one
    // and its points go to the new one.
    p.Capa = W.CapaActual;
    Capas_crea(QStringLiteral("Eje_Final"), -1, RGB(255, 0, 0), 0, -1, 2, -1, 0);
    for (int32_t k = 1; k <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++k) W.PtoCapa[p.Vertices[k]] = W.CapaActual;
}

} // namespace qlm
