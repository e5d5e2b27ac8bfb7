// The cross-section builder: it keeps its own copy of a terrain model and of the polylines of a
// drawing, and cuts from them the terrain profiles along lines and polylines and the terrain of
// cross sections, which it also turns into whole longitudinal and section drawings.
//
// One builder is kept for the whole run (Perfiles_Motor(), for the quick profiles and the
// terrain sections); commands that need a model of their own (two terrain models, a breakline
// insertion) make a short-lived one. Every call is synchronous and shows nothing: the callers
// show the profiles in the quick-profile window from the record they get back.
//
// How a caller uses it:
//
//   Motor_Transversales& m = Perfiles_Motor();
//   m.Terreno_Carga(W.NPuntos, W.PtoX, W.PtoY, W.PtoZ, W.NTri, W.Tri1, W.Tri2, W.Tri3);
//   m.Polilineas_Carga(W.NPol, W.Poli_Datos, W.NTri, W.Tri1, W.Tri2, W.Tri3);
//   Perfil_Datos r;                                  // every member zero
//   m.Perfil_Polilinea(pol, r);                      // r.NPerfil, r.Perfil_D, r.Perfil_Z, r.Perfil_Txt
//
//   // a cross section: axis point and ends in the record, settings from Ajustes_Pide
//   r.Eje_X = ..; r.X1 = ..; r.X2 = ..;              // left end (X1, Y1), right end (X2, Y2)
//   m.Seccion_Dibuja(r, 0);                          // offsets from the axis point, Eje_Z, Sin_Seccion
//   Dibujo d = m.Seccion_Crea_Dibujo(r, "PK 0+020", W.Capa_Datos, eje);  // empty Nombre: none
//
// Kernel: it reads nothing of the work in memory and writes only what it is handed.
#pragma once

#include "core/registros.h"
#include "terrain/corte_terreno.h"
#include "road/perfil_datos.h"

#include <QString>
#include <cstdint>

namespace qlm {

class Motor_Transversales {
public:
    Motor_Transversales() = default;

    // --- What the builder is given ---------------------------------------------------------

    // The drawing the next operations work on: its points, polylines and layers, and its terrain
    // model when Modelo_Prepara asks for it.
    void Dibujo_Toma(const Dibujo& d);
    // Builds the model from the taken drawing's points and triangles; with `forzar` 0 only when
    // the taken drawing's model differs from the one held.
    void Modelo_Prepara(int16_t forzar);
    // The terrain model from point and triangle arrays (points 1..n, triangles 1..ntri).
    void Terreno_Carga(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                       int32_t ntri, const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                       const Arreglo<int32_t>& T3);
    // The polylines profiles are cut along (their vertices are points of the model's arrays).
    void Polilineas_Carga(int32_t npol, const Arreglo<Poli_Datos>& polilineas, int32_t ntri,
                          const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3);
    // The terrain model from points and its edge list (edges 1..m as end-point pairs). When the
    // taken drawing holds the same points and its triangles, those are used, so that the ends of
    // a cut get their heights too.
    void Aristas_Carga(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                       int32_t m, const Arreglo<int32_t>& A, const Arreglo<int32_t>& B);

    const Modelo_Corte& Modelo() const { return modelo_; }
    bool Tiene_Modelo() const { return !modelo_.Vacio(); }
    // True when the model held was built from exactly these arrays (the same values; the copies
    // then share their storage again, so the next check costs nothing while nobody writes).
    bool Modelo_Vigente(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                        const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3);

    // --- Profiles ------------------------------------------------------------------------

    // The terrain along the segment (x1, y1)-(x2, y2): every crossing with an edge and the ends
    // that lie on the model, distances from (x1, y1). Fills NPerfil, Perfil_D, Perfil_Z,
    // Perfil_Txt and Listado (1..NPerfil); the spans are left as they are.
    void Perfil_Linea(double x1, double y1, double x2, double y2, Perfil_Datos& r) const;
    // A lighter profile of the same segment: the model's height at `muestras` evenly spaced
    // stations (only those on the model). `muestras` below 2 takes 200.
    void Perfil_Aproximado(double x1, double y1, double x2, double y2, Perfil_Datos& r, int32_t muestras = 200) const;
    // The terrain along loaded polyline `pol`, distances from its first vertex; a vertex of the
    // polyline gets the label "V-" and its number. Nothing when the index is out of range.
    void Perfil_Polilinea(int32_t pol, Perfil_Datos& r) const;
    // Without a terrain model: the polyline's own vertices, distance along it and their height.
    void Perfil_Polilinea_Sin_MDT(int32_t pol, Perfil_Datos& r) const;

    // --- Cross sections ------------------------------------------------------------------

    // The terrain across the section from its left end (X1, Y1) to its right end (X2, Y2), as
    // offsets from the axis point (Eje_X, Eje_Y), negative to the left: NPerfil, Perfil_D,
    // Perfil_Z and the same in Seccion; Eje_Z the terrain at the axis point (0 when the model
    // does not reach it); Sin_Seccion -1 when fewer than two terrain points were found. `modo` is
    // kept for the callers that pass it (0 terrain sections, -1 the linear work).
    void Seccion_Dibuja(Perfil_Datos& r, int16_t modo) const;

    // --- Drawings ------------------------------------------------------------------------

    // The longitudinal drawing of the last profile in `r`: the terrain line (kind -300) through
    // points (distance, height), the spans, a grid at the record's intervals with its labels,
    // and the texts "INICIO" and "FINAL". `capas` gives the colours of the spans' layers.
    Dibujo Longitudinal_Dibujo(const Perfil_Datos& r, const QString& titulo, const Arreglo<Capa_Datos>& capas) const;
    // The section drawing of the last section in `r` (kind "PERFIL", named `nombre`): terrain
    // points first, in increasing offset, and the terrain line as polyline 1; the spans; the
    // datum text as text 2 (its X and height place the area labels); the axis, the grid and the
    // labels the settings ask for. Perfil_Bloque: `eje`, the terrain height at the axis as second
    // Double, and the plan XY of the left end, axis point and right end as the six trailing
    // Doubles. With fewer than two terrain points and no span the drawing comes back with an
    // empty name (no drawing).
    Dibujo Seccion_Crea_Dibujo(const Perfil_Datos& r, const QString& nombre, const Arreglo<Capa_Datos>& capas,
                               int32_t eje) const;

    // --- Two terrain models ----------------------------------------------------------------

    // The longitudinal drawing of two terrains along one polyline: the initial terrain as above
    // (kind -300), the final one on its own layer.
    Dibujo Longitudinal_Dibujo_2MDT(const Perfil_Datos& inicial, const Perfil_Datos& final, const QString& titulo) const;
    // The section drawing of two terrains cut along the same line (settings, ends and axis from
    // `inicial`): the initial terrain as polyline 1 and the final one as polyline 2 (the points of
    // both first, in that order), which is the order the cut and fill between them is measured in.
    // With neither terrain nor a span the drawing comes back with an empty name.
    Dibujo Seccion_Crea_Dibujo_2MDT(const Perfil_Datos& inicial, const Perfil_Datos& final, const QString& nombre,
                                    int32_t eje) const;

private:
    void Carga_Puntos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z);
    // Vertex coordinates of loaded polyline `pol` (1..n), or false.
    bool Vertices(int32_t pol, std::vector<double>& X, std::vector<double>& Y, std::vector<double>& Z) const;

    Modelo_Corte modelo_;
    Arreglo<double> mx_, my_, mz_;          // points of the model (shared copies)
    Arreglo<int32_t> mt1_, mt2_, mt3_;      // its triangles (empty when given as edges)
    Arreglo<double> px_, py_, pz_;          // points of the polylines
    Conjunto_Polilineas polilineas_;
    Dibujo dibujo_;                         // the drawing last taken
};

// Puts a profile into the record: NPerfil, Perfil_D, Perfil_Z (1..n), empty labels, the listing.
void Perfil_Registro_Pon(Perfil_Datos& r, const std::vector<Corte_Punto>& c);

// The profile's listing: one line per point with its number, PK and height.
QString Perfil_Listado(int32_t n, const Arreglo<double>& D, const Arreglo<double>& Z);

} // namespace qlm
