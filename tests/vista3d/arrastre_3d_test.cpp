// What a drag step of the 3D view paints. While redraws are quick each step projects and redraws
// lightly: no depth sort, no coloured bands and no triangle edges, the triangles drawn once
// instead; the release sorts and paints the whole picture again. While they are slow a step moves
// the frame alone and paints nothing of the model.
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
#include "view/redibujo_servicios.h"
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

// The painters and the sort of a redraw, counted as they are called.
class Cuentas {
public:
    Cuentas() : antes_(Servicios_Redibujo) {
        auto& s = Servicios_Redibujo;
        s.En3d_Sort = [this, f = s.En3d_Sort] { ++n_["orden"], f(); };
        s.Dibujo_Curvado_Color1 = [this, f = s.Dibujo_Curvado_Color1](Picture& p, int m) { ++n_["bandas"], f(p, m); };
        s.Dibuja_Triangulos = [this, f = s.Dibuja_Triangulos](Picture& p, int m, int k) { ++n_["aristas"], f(p, m, k); };
        s.Dibuja_Triangulos2 = [this, f = s.Dibuja_Triangulos2](Picture& p, int m) { ++n_["triangulos"], f(p, m); };
    }
    ~Cuentas() { Servicios_Redibujo = antes_; }
    // The counts since the last call, as "orden bandas aristas triangulos".
    std::string Lee() {
        std::string r;
        for (const char* k : {"orden", "bandas", "aristas", "triangulos"}) r += std::to_string(n_[k]) + " ";
        n_.clear();
        return r.substr(0, r.size() - 1);
    }

private:
    Servicios_Redibujo_Datos antes_;
    std::map<std::string, int> n_;
};

TEST(Arrastre3D, PasoLigeroYSueltaCompleta) {
    struct Caso {
        const char* nombre;
        bool sombreado;
        const char* paso;      // what a quick drag step paints
        const char* suelta;    // what the release paints
    };
    // orden bandas aristas triangulos
    for (const Caso c : {Caso{"sombreado", true, "0 0 0 1", "1 1 0 0"}, Caso{"triangulos", false, "0 0 0 1", "1 0 1 0"}}) {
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
        EXPECT_EQ(cuentas.Lee(), c.paso);
        EXPECT_NE(e.Vista_X[1], x1);  // projected at the step
        // The triangles keep the order of the last sort until the release.
        EXPECT_EQ(e.En3D_Reordenar, -1);
        EXPECT_TRUE(*Triangulos_En_Orden() == orden);
        raton(draw_MouseUp, 390, 240);
        EXPECT_EQ(cuentas.Lee(), c.suelta);
        EXPECT_EQ(e.En3D_Reordenar, 0);

        // Slow redraws: the step moves the frame alone, the release paints the model.
        raton(draw_MouseDown, 390, 240);
        const double x2 = e.Vista_X[1];
        Vista.Redibujo_Duracion = 0.8;
        raton(draw_MouseMove, 300, 150);
        EXPECT_EQ(cuentas.Lee(), "0 0 0 0");
        EXPECT_EQ(e.Vista_X[1], x2);
        Vista.Redibujo_Duracion = 0.8;
        raton(draw_MouseUp, 300, 150);
        EXPECT_EQ(cuentas.Lee(), c.suelta);
        EXPECT_NE(e.Vista_X[1], x2);
        Ejecuta_Orden(QStringLiteral("8801"));
    }
}

} // namespace
} // namespace qlm
