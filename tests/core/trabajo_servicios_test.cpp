#include "work/trabajo_servicios.h"
#include "app/servicios.h"

#include <gtest/gtest.h>

using namespace qlm;

// The work's procedures call the view, the tree, the layers and the linear work only through these
// services: one left unconnected would silently skip a redraw or a refill. The binding names every
// member, so a service added without being listed here (and wired) does not compile.
TEST(Servicios_Trabajo, EveryServiceIsConnectedAtStartUp) {
    Trabajo_Servicios() = Servicios_Trabajo{};
    Servicios_Trabajo_Conecta();
    const auto& [dibuja, dibuja_1, si_se_ve, orden, limpia, refresca, zoom_todo, zoom, extremos, vision_3d,
                 desempaquetado, arbol, lista_capas, capas_actualiza, capa_crear, curvado, eje, perfil, formatos,
                 peralte] = Trabajo_Servicios();
    const bool conectados[] = {bool(dibuja),    bool(dibuja_1),       bool(si_se_ve),    bool(orden),
                               bool(limpia),    bool(refresca),       bool(zoom_todo),   bool(zoom),
                               bool(extremos),  bool(vision_3d),      bool(desempaquetado), bool(arbol),
                               bool(lista_capas), bool(capas_actualiza), bool(capa_crear), bool(curvado),
                               bool(eje),       bool(perfil),         bool(formatos),    bool(peralte)};
    for (size_t i = 0; i < std::size(conectados); ++i) EXPECT_TRUE(conectados[i]) << "service " << i;
}
