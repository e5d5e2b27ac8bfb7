// Cross sections of two terrain models (commands "4206" and "4221"): along an axis drawn in a
// plan, both models are cut with the same section lines; each station gives one PERFIL drawing with
// both terrain lines, both plans get the section lines and their "PK" labels, and "4206" ends with
// the volume between the two models by average end areas.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace qlm {

// The choice of the initial and the final model among the plans of the work; both come back as
// drawing indices, or `inicial` 0 when there is nothing to do (fewer than two plans, cancel, the
// same plan twice).
void Transversales_2MDT_Dialogo(int32_t& inicial, int32_t& final);

// The run along polyline `pol` of the active plan; `volumen` -1 adds the volume listing; `hecho`
// becomes -1 when the run completes.
void Perfil_Transversales_2MDT(int32_t pol, int16_t volumen, int16_t& hecho);

// The volume between the two terrains of the section drawings after drawing `inicio` (those of
// the current axis): each one measured, and the listing "Volumen entre dos MDT" as a new document.
void Volumen_2MDT(int32_t inicio, double intervalo, double altura);

// Kernel: the listing of the measured sections, in order: each one's name, its distance from the
// drawing before it (0 for the first), its cut and fill areas; the volumes since the previous
// section by average end areas and their totals, laid out for a fixed-width font, CR LF lines.
struct Seccion_Medida {
    QString Nombre;
    double Distancia = 0, Desmonte = 0, Terraplen = 0;
};
QString Volumen_2MDT_Listado(const std::vector<Seccion_Medida>& secciones);

} // namespace qlm
