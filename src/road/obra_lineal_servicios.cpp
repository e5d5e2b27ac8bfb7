#include "road/obra_lineal_servicios.h"

#include "road/rasante_obra.h"

namespace qlm {

Servicios_Obra_Lineal_Datos Servicios_Obra_Lineal_Conectados() {
    Servicios_Obra_Lineal_Datos s;
    // Each subsystem adds the line of its routine here, for example:
    //   s.Clo_Perf_Transversales = [](int16_t& c) { Clo_Perf_Transversales(c); };
    s.Clo_Rasante_Comprueba = [](int16_t& r) { Clo_Rasante_Comprueba(r); };
    s.Clo_Rasante_Busca = [] { return Clo_Rasante_Busca(); };
    s.Clo_Secc_Hay = [] { return Clo_Secc_Hay(); };
    return s;
}

} // namespace qlm
