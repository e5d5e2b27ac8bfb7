// What a drag step of the 3D view paints. While redraws are quick each step projects and redraws
// lightly, keeping the order of the last depth sort; the release sorts and paints the whole
// picture again. While they are slow a step moves the frame alone and leaves the projection.
#include "commands/despachador.h"
#include "commands/raton.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "view/terreno_vista.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/extremos.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo.h"
#include "work/vista.h"
#include "view/vista_prueba.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qlm {
namespace {

// A 12 x 12 grid of points on a slope with bumps, two triangles a square.
void ladera() {
    prueba::Dibujo_Nuevo();
    const int n = 12;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) prueba::Punto_Vista(10.0 * i, 10.0 * j, 50 + 1.5 * i + 3 * ((i * 7 + j * 3) % 5));
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
}

void raton(void (*f)(int&, int&, float&, float&), float x, float y) {
    int b = 1, m = 0;
    f(b, m, x, y);
}

// What a step paints on the drawing area, in writes of the picture since the last call.
class Cuentas {
public:
    Cuentas() : desde_(Pic_Dibujo().Escrituras()) {}
    uint64_t Lee() {
        const uint64_t ahora = Pic_Dibujo().Escrituras(), n = ahora - desde_;
        desde_ = ahora;
        return n;
    }

private:
    uint64_t desde_;
};

TEST(Arrastre3D, PasoLigeroYSueltaCompleta) {
    struct Caso {
        const char* nombre;
        bool sombreado;
    };
    for (const Caso c : {Caso{"sombreado", true}, Caso{"triangulos", false}}) {
        SCOPED_TRACE(c.nombre);
        ladera();
        auto& f = W.Ver_Flags;
        if (c.sombreado) {
            Renderizado_comprueba(0, 0);
        } else {
            f.Terreno.MDT_Ver = 1, f.Terreno.MDT_Coloreado = 0, f.Terreno.MDT_Coloreado_Opcion = 0;
            f.Terreno.Curvas_Ver = 0;
            f.Puntos_Ver() = 0, f.Polilineas_Ver = 0;
        }
        Pic_Dibujo().Redimensiona(400, 300);
        Zoom_Todo();
        Ejecuta_Orden(QStringLiteral("8801"));
        auto& e = En3D_Estado;
        ASSERT_EQ(e.Activa, -1);
        ASSERT_EQ(e.Rotar_Raton, -1);
        Dibuja(0, 0);  // the first picture of the view
        Cuentas cuentas;
        raton(draw_MouseDown, 300, 200);
        ASSERT_TRUE(Triangulos_En_Orden());
        const std::vector<int32_t> orden = *Triangulos_En_Orden();
        const double x1 = e.Vista_X[1];
        Vista.Redibujo_Duracion = 0.1;
        raton(draw_MouseMove, 390, 240);
        const uint64_t paso = cuentas.Lee();
        EXPECT_GT(paso, 0u);
        EXPECT_NE(e.Vista_X[1], x1);  // projected at the step
        // The triangles keep the order of the last sort until the release.
        EXPECT_EQ(e.En3D_Reordenar, -1);
        EXPECT_TRUE(*Triangulos_En_Orden() == orden);
        raton(draw_MouseUp, 390, 240);
        const uint64_t suelta = cuentas.Lee();
        EXPECT_GT(suelta, 0u);
        EXPECT_EQ(e.En3D_Reordenar, 0);

        // Slow redraws: the step moves the frame alone, the release paints the model.
        raton(draw_MouseDown, 390, 240);
        const double x2 = e.Vista_X[1];
        Vista.Redibujo_Duracion = 0.8;
        raton(draw_MouseMove, 300, 150);
        cuentas.Lee();
        EXPECT_EQ(e.Vista_X[1], x2);
        Vista.Redibujo_Duracion = 0.8;
        raton(draw_MouseUp, 300, 150);
        EXPECT_GT(cuentas.Lee(), 0u);
        EXPECT_NE(e.Vista_X[1], x2);
        Ejecuta_Orden(QStringLiteral("8801"));
    }
}

} // namespace
} // namespace qlm
