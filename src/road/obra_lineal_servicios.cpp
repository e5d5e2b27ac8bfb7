/*
 * Builds the table of callables through which the axis commands and the regeneration reach the
 * subsystems. Building it runs none of the routines: each lambda captures nothing and forwards its
 * arguments when called, with reference parameters carrying results back.
 */
#include "road/obra_lineal_servicios.h"

#include "road/cajeo_ajustes.h"
#include "road/cajeo_obra_lineal.h"
#include "road/obra_lineal_ordenes.h"
#include "road/rasante_obra.h"
#include "road/transversales_eje.h"
#include "terrain/inserta_dibujo.h"

namespace qlm {

Servicios_Obra_Lineal_Datos Servicios_Obra_Lineal_Conectados() {
    Servicios_Obra_Lineal_Datos s;
    // Each subsystem adds the line of its routine here.
    s.Clo_Rasante_Comprueba = [](int16_t& r) { Clo_Rasante_Comprueba(r); };
    // The form without arguments; the window calls another that also returns the length and the
    // kind of grade line.
    s.Clo_Rasante_Busca = [] { return Clo_Rasante_Busca(); };
    s.Clo_Secc_Hay = [] { return Clo_Secc_Hay(); };
    s.Sec_Tipo_Propiedades_Obra = [](int16_t modo) { Sec_Tipo_Obra_Lineal(modo); };
    s.Taludes_Propiedades = [](int16_t modo, int16_t otro) { Taludes_Propiedades(modo, otro); };
    s.Clo_Cajeo = [](QString& texto, int16_t silencioso, int16_t regenerando) { Clo_Cajeo(texto, silencioso, regenerando); };
    s.Clo_Secc_Anchos = [] { return Clo_Secc_Anchos(); };
    // `eje` arrives as `recalcula`: -1 opens the window as "Recalcular", 0 as "Crear".
    s.Clo_Obra_Lineal_Recalcula = [](int32_t poli, int16_t eje) { Clo_Obra_Lineal_Recalcula(poli, eje); };
    s.Inserta_Dibujo = [](int32_t destino, int32_t insertar) { Inserta_Dibujo(destino, insertar); };
    s.Clo_Perf_Transversales = [](int16_t& c) { Clo_Perf_Transversales(c); };
    s.Clo_Transversales_Filtra = [] { Clo_Transversales_Filtra(); };
    return s;
}

} // namespace qlm
