// A point typed in or clicked where the area around it cannot be repainted alone (contours traced
// over the model, a selection shown): the picture left must be the one a whole redraw gives, with
// the colour scale and the selection's marks still over the points.
#include "arnes.h"
#include "model/poli_barra.h"
#include "model/puntos_insertar.h"
#include "obra_colina.h"
#include "sel_fixture.h"
#include "view/redibujo.h"
#include "view/redibujo_zona.h"
#include "work/deshacer.h"
#include "work/vista.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// 20 × 16 points 10 m apart on a hill, the first column under the colour scale drawn down the
// picture's left edge, coloured by height with the legend shown.
void obra_leyenda() {
    Obra_Vista(1, 640, 400, 0.5, 1005, 1005, 1020, 1020, 1210, 1170);
    Colina_Malla(Colina{1020, 1020, 10, 5, 7}, 20, 16);
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = 0, t.Curvas_Ver = 1, t.MDT_Coloreado = 1, t.Curvas_Metodo = 0;
    t.Equidistancia_Finas = 1, t.Equidistancia_Maestras = 5;
    Vista.Escala_Color_Ver = -1;
    Deshacer(-1);
}

std::string primera_diferencia(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return "first differing pixel " + std::to_string(x) + ", " + std::to_string(y);
    return {};
}

} // namespace

TEST(Punto_Nuevo, SinAreaPropiaElCuadroEsElDeUnRedibujoEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> pon;
    };
    const std::vector<Caso> casos = {
        {"curvas trazadas", [] { W.Ver_Flags.Terreno.Curvas_Metodo = 1; }},
        {"seleccion", [] { Selecciona_Puntos({3, 40}); }},
    };
    const std::vector<std::pair<const char*, std::function<void()>>> ordenes = {
        {"por coordenadas",
         [] {
             Guion().entradas = {QStringLiteral("1121.5 1093.2 101 Nuevo")};
             QString pregunta;
             Puntos_Insertar(pregunta);
         }},
        {"por clic",
         [] {
             Inter.Cota_Modo = 0;
             Puntos_Crear(1121.5, 1093.2, -1);
         }},
    };
    for (const Caso& k : casos)
        for (const auto& [orden, anade] : ordenes) {
            SCOPED_TRACE(std::string(k.nombre) + ", " + orden);
            obra_leyenda();
            k.pon();
            Dibuja(0, 0);
            const int32_t antes = W.NPuntos;
            Deshacer_Si_Cambia();
            anade();
            ASSERT_EQ(W.NPuntos, antes + 1);
            EXPECT_FALSE(Redibujo_Zona_Ultima());
            const QImage visto = std::as_const(Pic_Dibujo()).Imagen().copy();
            Dibuja(0, 0);
            const QImage entero = std::as_const(Pic_Dibujo()).Imagen();
            EXPECT_TRUE(visto == entero) << primera_diferencia(visto, entero);
        }
}
