// The terrain after an edit of a point repainted by areas: the model's height range kept between
// redraws follows the edit's steps, the painters place only the corners of the triangles they are
// given, and the terrain's kept picture is brought up to date with the areas, so that the pan after
// the edit takes it. Every picture must be the one a whole redraw gives.
#include "arnes.h"
#include "commands/ordenes_servicios.h"
#include "view/indices_edicion.h"
#include "core/estado.h"
#include "model/punto_editar.h"
#include "model/puntos_clic.h"
#include "model/puntos_insertar.h"
#include "model/punto_mover.h"
#include "obra_colina.h"
#include "sel_fixture.h"
#include "terrain/curvado.h"
#include "terrain/curvado_motor.h"
#include "terrain/modelo_tri.h"
#include "view/capa_terreno.h"
#include "view/desplazamiento.h"
#include "view/mdt_extremos.h"
#include "view/pinta_mdt_marco.h"
#include "view/redibujo.h"
#include "view/redibujo_zona.h"
#include "view/terreno_vista.h"
#include "work/deshacer.h"
#include "work/vista.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// 20 × 16 points 10 m apart on a hill, two triangles a cell, on a picture of 640 × 400 at half a
// metre a pixel, coloured by height and shaded with the triangles' lines over it, and contours
// every metre (masters every five) when `curvas` says how (1 traced, 2 the stored set of the
// model). The highest point
// is 175 (125 m, row 8) and the lowest 1 (80 m, a corner), each alone at its height; the others lie
// between 88 and 112 m.
void obra_terreno(int coloreado = 2, int curvas = 0) {
    Obra_Vista(1, 640, 400, 0.5, 1005, 1005, 1020, 1020, 1210, 1170);
    const int32_t lado = 20, filas = 16;
    const Colina colina{1020, 1020, 10, 5, 7};
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < lado; ++c) colina.Punto(c, f);
    W.PtoZ[8 * lado + 15] = 125;
    W.PtoZ[1] = 80;
    Triangulos_Malla(lado, lado - 1, filas - 1);
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = 1, t.Curvas_Ver = 1, t.MDT_Coloreado = coloreado, t.Curvas_Metodo = curvas, t.MDT_Coloreado_Opcion = 1;
    t.Equidistancia_Finas = 1, t.Equidistancia_Maestras = 5;
    // Contours in colours of their own, not those a painter puts in when unset.
    t.Color_Finas = 0x30a050, t.Color_Maestras = 0x1020c0;
    if (curvas == 2) {
        Trabajo& w = W;
        Curvado_A_Datos(Curvado_Calcula(Modelo_De(w), 1, 5), w.Curvado_Datos);
        ASSERT_GT(w.Curvado_Datos.NCurvas, 10);
    }
    Terreno_Vista.Sombreado_MDT = -1;
    Deshacer(-1);
}

bool iguales(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

// The picture left, against a redraw of the whole picture (terrain included) for the work now.
void como_entero(const char* que) {
    SCOPED_TRACE(que);
    const QImage visto = std::as_const(Pic_Dibujo()).Imagen().copy();
    Capa_Terreno_Olvida();
    Dibuja(0, 0);
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    EXPECT_TRUE(iguales(visto, std::as_const(Pic_Dibujo()).Imagen()));
}

// The height range over the triangles' corners, by a walk of them.
std::pair<double, double> rango_recorrido() {
    const Trabajo& w = W;
    double lo = INFINITY, hi = -INFINITY;
    for (int32_t t = 0; t <= w.NTri; ++t)
        for (const int32_t i : {w.Tri1.Datos()[size_t(t)], w.Tri2.Datos()[size_t(t)], w.Tri3.Datos()[size_t(t)]})
            lo = std::min(lo, w.PtoZ.Datos()[size_t(i)]), hi = std::max(hi, w.PtoZ.Datos()[size_t(i)]);
    return {lo, hi};
}

// The range the painters take, against a walk of the corners.
void rango_como_recorrido(const char* que) {
    SCOPED_TRACE(que);
    MaxMin_MDT();
    const auto [lo, hi] = rango_recorrido();
    EXPECT_EQ(W.Vista_Estado.ZMin, lo);
    EXPECT_EQ(W.Vista_Estado.ZMax, hi);
}

// Point i retyped with height z, as the point's edit asks for it.
void teclea_cota(int32_t i, double z) {
    Deshacer_Si_Cambia();
    const Trabajo& w = W;
    Guion().entradas = {QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(w.PtoX.Datos()[size_t(i)], 0, 'f', 3)
                            .arg(w.PtoY.Datos()[size_t(i)], 0, 'f', 3)
                            .arg(z)
                            .arg(w.PtoNum.Vista_De(i).Vista().toString(), QStringLiteral("C"))};
    Punto_Editar(i);
}

// A drag of the view by (dx, dy) pixels.
void arrastra(int dx, int dy) {
    auto& p = Puntero;
    p.Arrastrando = -1;
    p.Arrastre_Inicio_X = 320, p.Arrastre_Inicio_Y = 200;
    p.Cursor_X = 320 + dx, p.Cursor_Y = 200 + dy;
    DRAW_DESPLAZA();
}

void curvas_anade() {
    Deshacer_Si_Cambia();
    Guion().entradas = {QStringLiteral("1101.5 1093.2 101.7 Nuevo ARB")};
    QString pregunta;
    Puntos_Insertar(pregunta);
}

void curvas_mueve() {
    Deshacer_Si_Cambia();
    Punto_Coloca(150, std::as_const(W.PtoX)[150] + 3.2, std::as_const(W.PtoY)[150] - 1.7);
    Dibuja(0, 0);
}

} // namespace

// A delete or a height typed in, its undo and its redo: the range is the corners' each time, and
// is worked out again only when the edit reaches an end of it (the highest or the lowest point
// deleted, a point raised above the highest); the picture is that of a whole redraw, by areas when
// the range stays.
TEST(Terreno_Zona, ElRangoDeAlturasSigueLasEdiciones) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;
        bool rango_igual;
    };
    const std::vector<Caso> casos = {
        {"borra uno de dentro", [] { Pto_Elimina(150); }, true},
        {"borra el mas alto", [] { Pto_Elimina(175); }, false},
        {"borra el mas bajo", [] { Pto_Elimina(1); }, false},
        {"sube uno por encima", [] { teclea_cota(150, 140); }, false},
        {"cambia uno por dentro", [] { teclea_cota(150, 101.5); }, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_terreno();
        Dibuja(0, 0);
        rango_como_recorrido("start");
        const auto antes = rango_recorrido();
        for (int paso = 0; paso < 3; ++paso) {
            SCOPED_TRACE(paso);
            const int64_t escaneos = Extremos_MDT_Escaneos();
            if (paso == 0) k.edita();
            else Orden_Deshacer(paso);
            const bool igual = rango_recorrido() == antes;
            ASSERT_EQ(igual, k.rango_igual || paso == 1);
            // A range that stays is taken from the steps, with no walk of the model; the repaint
            // compares the range after painting and paints whole when it changed.
            if (k.rango_igual) EXPECT_EQ(Extremos_MDT_Escaneos(), escaneos);
            EXPECT_EQ(Redibujo_Zona_Ultima(), k.rango_igual) << "motivo " << Redibujo_Zona_Motivo();
            rango_como_recorrido("after");
            como_entero("picture");
        }
    }
}

// An edit that lets go of the range, writes a height beyond it and is left by an error before its
// end told nothing: the edit after it, made before any redraw, must not keep the range from its
// own steps alone.
TEST(Terreno_Zona, UnaEdicionDejadaPorUnErrorNoDejaElRangoDeFiar) {
    obra_terreno();
    Dibuja(0, 0);
    rango_como_recorrido("start");
    Extremos_MDT_Suelta();
    W.PtoZ[150] = 300;
    teclea_cota(151, 101.5);
    rango_como_recorrido("after");
    // Undone and done again, in any order, the range still follows the corners.
    Orden_Deshacer(1);
    rango_como_recorrido("undone");
}

// The painters of an area place only the corners of its triangles: the positions of every other
// point are whatever an earlier pass left in the buffers, here a wrong place, and must not be read.
TEST(Terreno_Zona, ElAreaNoLeeOtrasPosiciones) {
    for (const int coloreado : {2, 0}) {
        SCOPED_TRACE(coloreado);
        obra_terreno(coloreado);
        Dibuja(0, 0);
        auto& p = mdt::Memoria_Pase_Reserva.P;
        ASSERT_EQ(p.X.size(), size_t(W.NPuntos) + 1);
        for (size_t i = 1; i < p.X.size(); ++i) {
            p.X[i] = p.Y[i] = 7;
            if (i < p.E.size()) p.E[i].Px = p.E[i].Py = 7, p.E[i].Z = 1e6;
        }
        Pto_Elimina(150);
        ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        // Far from the area: not placed.
        EXPECT_EQ(p.X[300], 7);
        como_entero("delete");
    }
}

// After an edit repainted by areas the terrain's kept picture holds for the model as it is: the pan
// that follows takes it shifted, and shows what a whole redraw shows.
TEST(Terreno_Zona, ElCuadroDelTerrenoSigueAlArea) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;
    };
    const std::vector<Caso> casos = {
        {"borra", [] { Pto_Elimina(150); }},
        {"dos borrados", [] { Pto_Elimina(150), Pto_Elimina(87); }},
        {"cota", [] { teclea_cota(150, 101.5); }},
        {"deshace", [] { Pto_Elimina(150), Orden_Deshacer(1); }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_terreno();
        Dibuja(0, 0);
        ASSERT_TRUE(Capa_Terreno.Valida);
        k.edita();
        ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        EXPECT_TRUE(Capa_Terreno.Valida);
        arrastra(23, -11);
        EXPECT_EQ(Capa_Terreno.Ultima, 2);
        como_entero("pan");
    }
    // A height written beside the steps: the pan paints the terrain whole.
    obra_terreno();
    Dibuja(0, 0);
    Pto_Elimina(150);
    W.PtoZ[100] += 3;
    arrastra(5, 5);
    EXPECT_EQ(Capa_Terreno.Ultima, 0);
    como_entero("written");
}

// Edits that change nothing the bands are drawn from (a point typed in over the model, a name)
// take the bands of their areas from the terrain's kept picture; those that do (a corner raised
// within the range, a corner moved) paint them, here over a kept picture spoiled so that taking it
// shows. Every picture, and that of the undo, is the one a whole redraw gives.
TEST(Terreno_Zona, LasBandasDeUnAreaSinCambioSonLasGuardadas) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;
        bool guardadas;
    };
    const std::vector<Caso> casos = {
        {"anade",
         [] {
             Deshacer_Si_Cambia();
             Guion().entradas = {QStringLiteral("1101.5 1093.2 101 Nuevo ARB")};
             QString pregunta;
             Puntos_Insertar(pregunta);
         },
         true},
        {"nombre",
         [] {
             Deshacer_Si_Cambia();
             Guion().entradas = {QStringLiteral("Otro_nombre")};
             Pto_Nombre_Editar(std::as_const(W.PtoX)[150], std::as_const(W.PtoY)[150]);
         },
         true},
        {"cota", [] { teclea_cota(150, 101.5); }, false},
        {"mueve",
         [] {
             Deshacer_Si_Cambia();
             Punto_Coloca(150, std::as_const(W.PtoX)[150] + 3.2, std::as_const(W.PtoY)[150] - 1.7);
             Dibuja(0, 0);
         },
         false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_terreno();
        Dibuja(0, 0);
        ASSERT_TRUE(Capa_Terreno.Valida);
        if (!k.guardadas) Capa_Terreno.Imagen.fill(Qt::magenta);
        k.edita();
        ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        EXPECT_EQ(Redibujo_Zona_Terreno_Guardado(), k.guardadas);
        como_entero("edit");
        Orden_Deshacer(1);
        EXPECT_FALSE(Redibujo_Zona_Terreno_Guardado());
        como_entero("undo");
    }
}

// A point moved, put in or deleted, then undone and done again: each picture is the whole
// redraw's, with the contours traced (in one colour over the bands, in their two colours alone) or
// drawn from the stored set (white over the bands, in their colours), and is repainted by areas
// where the contours shown stay those of the picture (a delete lets the stored set go, an undo
// brings back a set of its own).
TEST(Terreno_Zona, UnaEdicionConCurvasRepintaSusAreas) {
    struct Edicion {
        const char* nombre;
        std::function<void()> edita;
        bool almacenadas_por_areas;
    };
    const std::vector<Edicion> ediciones = {
        {"mueve", curvas_mueve, true},
        {"anade", curvas_anade, true},
        {"borra", [] { Pto_Elimina(150); }, false},
    };
    for (const int metodo : {1, 2})
        for (const int coloreado : {2, -1})
            for (const Edicion& e : ediciones) {
                SCOPED_TRACE(std::string(e.nombre) + " metodo " + std::to_string(metodo) + " coloreado " +
                             std::to_string(coloreado));
                obra_terreno(coloreado, metodo);
                Dibuja(0, 0);
                e.edita();
                EXPECT_EQ(Redibujo_Zona_Ultima(), metodo == 1 || e.almacenadas_por_areas)
                    << "motivo " << Redibujo_Zona_Motivo();
                como_entero("edit");
                e.edita();
                Orden_Deshacer(1);
                if (metodo == 1) EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
                como_entero("undo");
                Orden_Deshacer(2);
                if (metodo == 1) EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
                como_entero("redo");
            }
}

// Stored lines coloured by the terrain's height range once an edit changes the range, or a stored
// set other than the one the picture shows: the picture is painted whole. While the range stays,
// lines coloured by height are repainted by areas.
TEST(Terreno_Zona, LoQueNoSePintaPorAreasSePintaEntero) {
    obra_terreno(0, 2);
    Dibuja(0, 0);
    curvas_mueve();
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    como_entero("by height, the range kept");
    teclea_cota(150, 140);
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    EXPECT_EQ(Redibujo_Zona_Motivo(), 91);
    como_entero("by height, a point raised above the highest");

    obra_terreno(2, 2);
    Dibuja(0, 0);
    Trabajo& w = W;
    Curvado_A_Datos(Curvado_Calcula(Modelo_De(w), 2, 10), w.Curvado_Datos);
    curvas_mueve();
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    EXPECT_EQ(Redibujo_Zona_Motivo(), 92);
    como_entero("another set");
}

// The stored set worked out by the engine and brought up to date by an undo or a redo (for the
// model restored, from the set of the model before) is repainted by areas: the lines traced again
// are marked where they changed, which may be beyond the undone step when the set stood for a model
// two edits back. Each picture is the one a whole redraw gives.
TEST(Terreno_Zona, ElConjuntoPuestoAlDiaSeRepintaPorAreas) {
    for (const int coloreado : {2, -1, 0}) {
        SCOPED_TRACE(coloreado);
        obra_terreno(coloreado, 0);
        Calcula_Curvado(0);
        ASSERT_GT(W.Curvado_Datos.NCurvas, 10);
        ASSERT_EQ(W.Ver_Flags.Terreno.Curvas_Metodo, 2);
        Dibuja(0, 0);
        // Two points moved with the set as it was worked out.
        curvas_mueve();
        Deshacer_Si_Cambia();
        Punto_Coloca(40, std::as_const(W.PtoX)[40] - 2.6, std::as_const(W.PtoY)[40] + 4.1);
        Dibuja(0, 0);
        const auto paso = [](const char* que, int modo) {
            SCOPED_TRACE(que);
            Orden_Deshacer(modo);
            EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
            EXPECT_GT(W.Curvado_Datos.NCurvas, 10);
            const int32_t cuenta = Terreno_Vista.NVertices_Mostrados;
            como_entero(que);
            EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, cuenta);
        };
        paso("undo of the second, the set worked out for neither", 1);
        paso("undo of the first", 1);
        paso("redo", 2);
        paso("redo of the second", 2);
    }
}
