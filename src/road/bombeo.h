// The crown of a section: the highest vertex on the axis among its design polylines, and the
// cross slope of the segment that leaves it on each side, labelled in percent ("-2.00%"). The
// crown slope of the work's first typical section is the crown "Bombeo" of the superelevation.
#pragma once

#include "core/registros.h"

#include <QString>
#include <cstdint>
#include <span>

namespace qlm {

// Kernel: the crown among the polylines of a section (points X, Y; polylines 1..npol; layers
// 1..ncapas). A design polyline lies on a layer that is on and not named "Terreno", "Desmonte",
// "Terraplen", "Desbroce" or "Puntos", or has the kind -500 or -505 on any layer. Its inner
// vertices within 0.01 of the axis are candidates; the highest (the first of equals) is the
// crown, and its neighbours on each side are the segment ends L and R (a side a crown does not
// set keeps an earlier crown's).
struct Corona_Datos {
    bool Hallada = false;
    double Y = 0;                          // the crown's elevation
    double XL = 0, YL = 0, XR = 0, YR = 0;
    // The left and right cross slopes in percent (negative falling away from the axis).
    double Pendiente_Izq() const { return 100 * (YL - Y) / -XL; }
    double Pendiente_Dch() const { return 100 * (YR - Y) / XR; }
    bool Completa() const { return Hallada && XL != 0 && XR != 0; }
};
Corona_Datos Corona_Busca(std::span<const double> X, std::span<const double> Y, std::span<const Poli_Datos> polis,
                          int32_t npol, std::span<const Capa_Datos> capas, int32_t ncapas);

// Labels the two slopes of the active section's crown: `modo` 0 on the picture only, -1 as texts
// of the drawing, other values nothing. With `valor` above 0 on entry the right slope is not
// labelled and its magnitude (percent) is written into `valor` instead.
void Clo_Pte_Maxima(int16_t modo, double& valor);

// The crown slope (percent, a magnitude) of the work's first SECCION drawing, and its name: the
// crown the sections are drawn with. False when there is none or it has no crown.
bool Bombeo_Seccion_Tipo(double& bombeo, QString& nombre);

// Bombeo becomes the crown slope of the work's first SECCION drawing (2 when there is none or it
// has no crown). `redibuja` -1 redraws the active drawing afterwards.
void Clo_Bombeo(int16_t redibuja);

// The crown the settings take for one written in a field ("Bombeo existente") showing `decimales`
// decimals: the typical section's, since the sections are drawn with it and the superelevation
// turns them from it; a written crown that differs cannot hold, and the user is told so. Without
// a typical section with a crown, the written one.
double Bombeo_Escrito(double escrito, int decimales);

// Does nothing (the block-text painter and the linear work call it).
void Procedimiento_Vacio();

} // namespace qlm
