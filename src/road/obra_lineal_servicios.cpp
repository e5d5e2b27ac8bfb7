#include "road/obra_lineal_servicios.h"

namespace qlm {

Servicios_Obra_Lineal_Datos Servicios_Obra_Lineal_Conectados() {
    Servicios_Obra_Lineal_Datos s;
    // Each subsystem adds the line of its routine here, for example:
    //   s.Clo_Perf_Transversales = [](int16_t& c) { Clo_Perf_Transversales(c); };
    return s;
}

} // namespace qlm
