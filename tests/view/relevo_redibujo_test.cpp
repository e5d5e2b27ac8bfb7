// Steps of the view that come while a redraw yields (a quick turn of the wheel, a drag) stop it:
// the screen settles on one picture of the newest view, the one a plain redraw of that view paints.
#include "pinta_prueba.h"
#include "vista_prueba.h"

#include "core/estado.h"
#include "platform/cede.h"
#include "view/capa_terreno.h"
#include "view/desplazamiento.h"
#include "view/pinta_franjas.h"
#include "view/pinta_mdt_marco.h"
#include "view/redibujo.h"
#include "view/terreno_vista.h"
#include "view/zoom.h"
#include "work/constructores.h"
#include "work/vista.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using namespace qlm;

namespace {

// A 110 × 110 grid of points 1.5 m apart with a hill, shaded bands, on a 300 × 200 picture with
// the whole model in view: about 24,000 triangles, each reaching a pixel or two.
void obra() {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    const int n = 110;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            prueba::Punto_Vista(1.5 * i + 0.13, 1.5 * j + 0.29, 100 + 12 * std::sin(i / 6.0) * std::cos(j / 9.0) + 0.37 * ((i * 7 + j * 3) % 5));
    prueba::Triangulos_Pon(prueba::Triangulos_Rejilla(n));
    Pic_Dibujo().Redimensiona(300, 200);
    prueba::Vista_Pon(1, 200);
    auto& v = W.Vista_Estado;
    v.Ancho_Pantalla = 300;
    v.XMin = 0, v.YMin = 0, v.XMax = 165, v.YMax = 165;
    auto& t = W.Ver_Flags.Terreno;
    t.Curvas_Ver = 1;
    t.MDT_Coloreado = 2;
    t.Curvas_Metodo = 0;
    Terreno_Vista.Sombreado_MDT = -1;
    Vista_Refresca();
    Puntero.Raton_X = 140, Puntero.Raton_Y = 90, Puntero.Raton_Fuera = 0;
}

// A drag of the view by 25 pixels right and 10 down.
void arrastra() {
    auto& p = Puntero;
    p.Arrastrando = -1;
    p.Arrastre_Inicio_X = 150, p.Arrastre_Inicio_Y = 100;
    p.Cursor_X = 175, p.Cursor_Y = 110;
    DRAW_DESPLAZA();
}

struct Pasos_Pintura {
    size_t zonas = mdt::Zonas_Desde, franjas = mdt::Franjas_Desde, tramo = mdt::Franjas_Tramo;
    ~Pasos_Pintura() {
        mdt::Zonas_Desde = zonas, mdt::Franjas_Desde = franjas, mdt::Franjas_Tramo = tramo;
        Cede_Gancho_Pon(nullptr);
        Reloj_Fuente_Pon(nullptr);
    }
};

} // namespace

TEST(Relevo_Redibujo, LosPasosQueLleganDuranteUnRedibujoAcabanEnElCuadroDelUltimo) {
    // The bands' pass strip by strip on threads, each strip stopping every 1000 triangles to look at
    // the time slice; time runs fast, so every look yields. The asks come at the bands' first yield
    // (most of the model not painted yet).
    struct Caso {
        const char* nombre;
        std::function<void()> pasos;
    } casos[] = {
        {"three wheel steps", [] { for (int i = 0; i < 3; ++i) MWheel2_Rueda(120); }},
        {"a wheel step and a drag", [] { MWheel2_Rueda(120), arrastra(); }},
        {"a drag and a wheel step out", [] { arrastra(), MWheel2_Rueda(-120); }},
    };
    const Pasos_Pintura vuelta;
    mdt::Zonas_Desde = mdt::Franjas_Desde = 0;
    mdt::Franjas_Tramo = 1000;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The view and picture the same steps give one after the other, with no redraw running.
        obra();
        k.pasos();
        const auto esperada = W.Vista_Estado;
        Capa_Terreno_Olvida();
        Dibuja(0, 0);
        const QImage ref = Pic_Dibujo().Imagen().copy();
        const int32_t vertices = Terreno_Vista.NVertices_Mostrados;

        obra();
        // From the clock's present reading: a yield lets events through 50 ms after the last one.
        int64_t reloj = Reloj_Ms();
        Reloj_Fuente_Pon([&reloj] { return reloj += 150; });
        int cedidas = 0;
        Cede_Gancho_Pon([&] {
            if (Vista.Redibujo_Paso == QLatin1String("23") && ++cedidas == 1) k.pasos();
        });
        const int32_t contador = Vista.Redibujo_Contador;
        Dibuja(0, 0);
        Cede_Gancho_Pon(nullptr);
        Reloj_Fuente_Pon(nullptr);
        ASSERT_GE(cedidas, 1);
        // One redraw more, for all the steps: the one stopped and the one of the newest view.
        EXPECT_EQ(Vista.Redibujo_Contador - contador, 2);
        const auto& v = W.Vista_Estado;
        EXPECT_EQ(v.Escala, esperada.Escala);
        EXPECT_EQ(v.X0, esperada.X0);
        EXPECT_EQ(v.Y0, esperada.Y0);
        EXPECT_EQ(Sesion.Redibujando, 0);
        EXPECT_EQ(Sesion.Redibujo_Cancelar, 0);
        EXPECT_EQ(Vista.Redibujo_Relevo, 0);
        EXPECT_EQ(Vista.Redibujo_Cede, -1);
        const QImage& visto = Pic_Dibujo().Imagen();
        ASSERT_EQ(visto.size(), ref.size());
        EXPECT_EQ(std::memcmp(visto.constBits(), ref.constBits(), size_t(ref.sizeInBytes())), 0);
        EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, vertices);
    }
}

// The polylines' and the texts' passes yield too (a large work's redraw no longer stops the window
// for the whole of either): a wheel step at their first yield ends, as at the bands', on the one
// picture a plain redraw of the newest view paints.
TEST(Relevo_Redibujo, LasPolilineasYLosTextosCedenYAcabanEnElCuadroDelUltimo) {
    const auto obra_con_trazos = [] {
        obra();
        for (int32_t j = 0; j + 1 < 110; j += 3) prueba::Polilinea_De({j * 110 + 1, j * 110 + 40, (j + 1) * 110 + 80});
        for (int k = 0; k < 40; ++k)
            Crea_Texto(QStringLiteral("T%1").arg(k), 4.0 * k, 3.5 * k, 0, 2, QString(), 0, 0);
        W.Ver_Flags.Polilineas_Ver = 1;
        W.Ver_Flags.Textos_Ver() = 1;
        Vista_Refresca();
    };
    const Pasos_Pintura vuelta;
    for (const char* paso : {"28", "29        "}) {
        SCOPED_TRACE(paso);
        obra_con_trazos();
        MWheel2_Rueda(120);
        const auto esperada = W.Vista_Estado;
        Capa_Terreno_Olvida();
        Dibuja(0, 0);
        const QImage ref = Pic_Dibujo().Imagen().copy();

        obra_con_trazos();
        int64_t reloj = Reloj_Ms();
        Reloj_Fuente_Pon([&reloj] { return reloj += 150; });
        int cedidas = 0;
        Cede_Gancho_Pon([&] {
            if (Vista.Redibujo_Paso == QLatin1String(paso) && ++cedidas == 1) MWheel2_Rueda(120);
        });
        const int32_t contador = Vista.Redibujo_Contador;
        Dibuja(0, 0);
        Cede_Gancho_Pon(nullptr);
        Reloj_Fuente_Pon(nullptr);
        ASSERT_GE(cedidas, 1);
        EXPECT_EQ(Vista.Redibujo_Contador - contador, 2);
        EXPECT_EQ(W.Vista_Estado.Escala, esperada.Escala);
        EXPECT_EQ(Sesion.Redibujo_Cancelar, 0);
        EXPECT_EQ(Vista.Redibujo_Relevo, 0);
        const QImage& visto = Pic_Dibujo().Imagen();
        ASSERT_EQ(visto.size(), ref.size());
        EXPECT_EQ(std::memcmp(visto.constBits(), ref.constBits(), size_t(ref.sizeInBytes())), 0);
    }
}
