// The superelevation settings of the linear work: whether superelevation is applied, the
// superelevation of the curves and the crown of the straights (percent), the curve widening and
// on how many sides, the transition from which the crown run-out is derived, whether sections are
// also cut at the singular points, and the topsoil depth. A work that keeps its own copy (slot 120
// of the hidden DATOS1 drawing, X = -1) overrides the settings store ("Quiloma", "Clotoide").
#pragma once

#include "core/estado.h"
#include "view/eje_ajustes.h"

#include <cstdint>
#include <optional>

namespace qlm {

struct Peralte_Ajustes_Datos {
    int32_t Peralte_SiNo = 0;              // not 0: superelevation applied ("Aplicar Peraltes")
    double Peralte = 0;                    // %, a magnitude, never above 15 after a load
    double Bombeo = 0;                     // %, crown of the straight road, a magnitude
    double Sobreancho = 0;                 // m, curve widening at full superelevation
    int32_t Sobreancho_Dbl = 0;            // not 0: widening on both sides
    double Trancision = 0;                 // m, from which the crown run-out length is derived
    int32_t Transv_P_Sing = 0;             // 1: cross sections also at the singular stations
    double Desbroce = 0;                   // m, topsoil stripping depth
    bool operator==(const Peralte_Ajustes_Datos&) const = default;
};

inline Peralte_Ajustes_Datos Peralte_Ajustes;
// The settings a Peralte_Ajustes_Fijos holds while it lives.
inline std::optional<Peralte_Ajustes_Datos> Peralte_Ajustes_Fijados;
inline const Reinicio_Registrado Peralte_Ajustes_reinicio{[] {
    Peralte_Ajustes = Peralte_Ajustes_Datos{};
    Peralte_Ajustes_Fijados.reset();
}};

inline constexpr double Peralte_Maximo = 15;

// The settings of a work that neither keeps its own nor finds any in the store: superelevation
// applied, 8 % on the curves, a 2 % crown, 1.5 m of widening on one side, 30 m of transition,
// sections also at the singular stations and 0.30 m of topsoil.
Peralte_Ajustes_Datos Peralte_Ajustes_Defecto();

// Whether superelevation is applied: the switch is on (any value but 0). Every reader decides it
// through this test, on settings it has loaded.
inline bool Peralte_Activo(const Peralte_Ajustes_Datos& a) { return a.Peralte_SiNo != 0; }
// Whether the curves get a superelevation of their own: it is applied and above the crown (at or
// below the crown every section keeps the crown).
inline bool Peralte_Sobre_Bombeo(const Peralte_Ajustes_Datos& a) { return Peralte_Activo(a) && a.Peralte > a.Bombeo; }

// Loads Peralte_Ajustes: from the work's slot 120 when it holds them, else every setting from the
// store, so that a work gives the same road whatever was open before it; the crown `Bombeo` is the
// typical section's when the work has one with a crown, the one its sections are built with.
// `modo` is always -1 (load only). Nothing is written.
void Clo_Propiedades_Peralte(int16_t& modo);
void Clo_Propiedades_Peralte();

// The settings loaded now (into Peralte_Ajustes too): what every reader of the superelevation
// works from. Inside a Peralte_Ajustes_Fijos the load reads nothing and gives the settings that
// scope loaded.
Peralte_Ajustes_Datos Peralte_Ajustes_Carga();

// While it lives, a load gives the settings loaded when it began, without reading the work or the
// store again: a run that fits many sections (the boxing) reads them once. Scopes nest; the inner
// one loads afresh.
class Peralte_Ajustes_Fijos {
public:
    Peralte_Ajustes_Fijos();
    ~Peralte_Ajustes_Fijos();
    Peralte_Ajustes_Fijos(const Peralte_Ajustes_Fijos&) = delete;
    Peralte_Ajustes_Fijos& operator=(const Peralte_Ajustes_Fijos&) = delete;

private:
    std::optional<Peralte_Ajustes_Datos> previos_;
};

// The topsoil depth of the work: its own when slot 120 holds the settings, else the store's. What
// is in memory is not looked at, so the same work gives the same depth whatever ran before.
double Desbroce_Obra();

// Slot 120 written whole from the settings (the slopes dialog when accepted).
void Peralte_Ranura_Escribe(const Peralte_Ajustes_Datos& a);

} // namespace qlm
