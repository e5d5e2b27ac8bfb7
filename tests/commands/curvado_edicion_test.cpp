// The stored contour set through the edits of a point and their undo and redo: always the set a
// whole run gives for the model as it is, the terrain's count row what is drawn, and the progress
// bar of a run moving on.
#include "arnes.h"
#include "view/indices_edicion.h"
#include "core/estado.h"
#include "model/punto_editar.h"
#include "model/puntos_insertar.h"
#include "obra_colina.h"
#include "sel_fixture.h"
#include "commands/ordenes_servicios.h"
#include "terrain/curvado.h"
#include "terrain/curvado_motor.h"
#include "view/redibujo.h"
#include "view/terreno_vista.h"
#include "work/deshacer.h"
#include "work/sel_indices.h"
#include "work/ventana.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// 16 × 12 points 10 m apart on a hill, two triangles a cell, contours every metre (masters every
// five) drawn from the stored set.
void obra_curvas() {
    Obra_Vista(1, 400, 300, 0.5, 1005, 1005, 1020, 1020, 1170, 1130);
    const Colina colina{1020, 1020, 10, 4, 5};
    for (int32_t f = 0; f < 12; ++f)
        for (int32_t c = 0; c < 16; ++c) colina.Punto(c, f);
    Triangulos_Malla(16, 15, 11);
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = 0, t.Curvas_Ver = 1, t.MDT_Coloreado = 0, t.Curvas_Metodo = 2;
    t.Equidistancia_Finas = 1, t.Equidistancia_Maestras = 5;
    t.Color_Finas = 48383, t.Color_Maestras = 12631232;
    Curvado_Cache_Vacia();
    Deshacer(-1);
}

// The set a whole run gives for the model as it is now.
Curvado_Datos fresco() {
    const Trabajo& w = W;
    Curvado_Datos d;
    Curvado_A_Datos(Curvado_Calcula(Modelo_De(w), 1, 5), d);
    d.Ajustes = w.Curvado_Datos.Ajustes;
    return d;
}

// The vertices the stored lines are drawn with (a line of one segment is not drawn).
int32_t vertices(const Curvado_Datos& d) {
    int32_t n = 0;
    for (int32_t c = 1; c <= d.NCurvas; ++c)
        if (const int32_t v = d.Curvas.Datos()[size_t(c)].NVertices; v >= 2) n += v;
    return n;
}

} // namespace

// A height typed, a point moved and a point put in, each after the stored set was drawn: the set
// asked for again is a whole run's for the edited model; an undo gives back the set of the model
// before (a snapshot keeps no lines) and a redo that of the model after, each drawn and counted.
TEST(Curvado_Edicion, ElConjuntoSigueLasEdicionesYSuDeshacer) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;
    };
    const std::vector<Caso> casos = {
        {"cota tecleada",
         [] {
             Deshacer_Si_Cambia();
             const Trabajo& w = W;
             Guion().entradas = {QStringLiteral("%1 %2 %3 %4 C")
                                     .arg(w.PtoX.Datos()[90], 0, 'f', 3)
                                     .arg(w.PtoY.Datos()[90], 0, 'f', 3)
                                     .arg(93.25)
                                     .arg(w.PtoNum.Vista_De(90).Vista().toString())};
             Punto_Editar(90);
         }},
        {"punto movido",
         [] {
             Deshacer(0);
             const Trabajo& w = W;
             Punto_Coloca(77, w.PtoX.Datos()[77] + 6, w.PtoY.Datos()[77] - 4);
         }},
        {"punto anadido",
         [] {
             Deshacer(0);
             Guion().entradas = {QStringLiteral("1075.5 1062.5 131")};
             QString pregunta;
             Puntos_Insertar(pregunta);
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_curvas();
        Calcula_Curvado(0);
        ASSERT_GT(W.Curvado_Datos.NCurvas, 10);
        const Curvado_Datos antes = W.Curvado_Datos;
        ASSERT_EQ(antes, fresco());
        k.edita();
        Calcula_Curvado(0);
        const Curvado_Datos despues = W.Curvado_Datos;
        EXPECT_EQ(despues, fresco());

        Orden_Deshacer(1);
        EXPECT_EQ(W.Curvado_Datos, antes);
        EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, vertices(antes));
        Orden_Deshacer(2);
        EXPECT_EQ(W.Curvado_Datos, despues);
        EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, vertices(despues));
    }
}

// An undo back to a drawing that held no contour lines, with the stored lines still the display:
// nothing is drawn and the count row says so instead of keeping the count of the lines drawn before.
TEST(Curvado_Edicion, LaCuentaTrasUnDeshacerSinCurvasEsLaDeLoDibujado) {
    obra_curvas();
    Deshacer(0);
    Deshacer_Si_Cambia();
    Punto_Coloca(77, 1085, 1085);
    Calcula_Curvado(0);
    Dibuja(0, 0);
    ASSERT_GT(Terreno_Vista.NVertices_Mostrados, 0);
    Orden_Deshacer(1);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
    EXPECT_EQ(W.Ver_Flags.Terreno.Curvas_Metodo, 2);
    EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, 0);
}

// The progress bar of a run goes over 0 to 100 as the engine works, instead of staying at 0.
TEST(Curvado_Edicion, LaBarraDeProgresoAvanza) {
    struct Ventana_Barra : IVentana {
        int maximo = -1;
        std::vector<int> valores;
        void Progreso_Rango(int, int b) override { maximo = b; }
        void Progreso_Valor(int v) override { valores.push_back(v); }
    } v;
    obra_curvas();
    Ventana_Pon(&v);
    Calcula_Curvado(0);
    Ventana_Pon(nullptr);
    ASSERT_GT(W.Curvado_Datos.NCurvas, 0);
    EXPECT_EQ(v.maximo, 100);
    int entre = 0;
    for (int x : v.valores) entre += x > 0 && x < 100;
    EXPECT_GT(entre, 0);
    EXPECT_NE(std::find(v.valores.begin(), v.valores.end(), 100), v.valores.end());
}
