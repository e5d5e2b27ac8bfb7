// What the axis commands and the regeneration of the linear work call of the subsystems built
// around them: the cross sections along the axis, the grade line, the typical sections and the
// earthworks, the linear-work window, the terrain insertion. Each entry is connected, in
// obra_lineal_servicios.cpp, by the subsystem that builds its routine; an entry left empty is
// passed over, as when the work holds nothing of that kind.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace qlm {

struct Servicios_Obra_Lineal_Datos {
    // Cross sections along the axis: the PERFIL drawings of the kept stations (`cancelado` -1
    // when the user cancelled), and the kept flag of every station.
    std::function<void(int16_t& cancelado)> Clo_Perf_Transversales;
    std::function<void()> Clo_Transversales_Filtra;
    // Grade line: compares the grade polyline of the current axis with its kept copy (-1 equal).
    std::function<void(int16_t& resultado)> Clo_Rasante_Comprueba;
    // Above 0 when the grade polyline of the current axis exists.
    std::function<int32_t()> Clo_Rasante_Busca;
    // Typical sections and earthworks.
    std::function<int32_t()> Clo_Secc_Hay;                      // above 0: a typical section exists
    std::function<void(int16_t solo_carga)> Sec_Tipo_Propiedades_Obra;
    std::function<void(QString& texto, int16_t, int16_t silencio)> Clo_Cajeo;
    std::function<void(int16_t solo_carga, int16_t)> Taludes_Propiedades;
    std::function<int16_t()> Clo_Secc_Anchos;                   // -1: the platform half-widths were taken
    // The linear work of a picked polyline computed again (existing axis -1) or created (0).
    std::function<void(int32_t poli, int16_t eje)> Clo_Obra_Lineal_Recalcula;
    // The terrain of drawing `insertar` inserted into the terrain model of drawing `destino`.
    std::function<void(int32_t destino, int32_t insertar)> Inserta_Dibujo;
};

// The entries whose routine is built, connected.
Servicios_Obra_Lineal_Datos Servicios_Obra_Lineal_Conectados();

inline Servicios_Obra_Lineal_Datos Servicios_Obra_Lineal = Servicios_Obra_Lineal_Conectados();

} // namespace qlm
