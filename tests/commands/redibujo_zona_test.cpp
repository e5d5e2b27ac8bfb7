// After deleting a few points in place, and after undoing and redoing that delete, the redraw
// repaints only the area the edit touched: the picture it leaves must be, pixel for pixel, the one a
// redraw of the whole picture gives for the same work.
#include "arnes.h"
#include "view/triangulos_indice.h"
#include "view/puntos_indice.h"
#include "view/indices_edicion.h"
#include "commands/busca_polilinea.h"
#include "model/captura_punto.h"
#include "commands/iniciar.h"
#include "commands/ordenes_servicios.h"
#include "core/codigos_orden.h"
#include "view/sel_elimina.h"
#include "model/poli_barra.h"
#include "model/punto_mover.h"
#include "view/mover_estado.h"
#include "model/punto_editar.h"
#include "model/puntos_clic.h"
#include "view/puntos_en_paso.h"
#include "model/puntos_insertar.h"
#include "terrain/mdt_triangulo.h"
#include "work/sel_indices.h"
#include "obra_colina.h"
#include "sel_fixture.h"
#include "view/redibujo.h"
#include "view/escala_grafica.h"
#include "view/redibujo_zona.h"
#include "view/redibujo_zona_consultas.h"
#include "view/bloques_cuenta.h"
#include "work/pintores_estado.h"
#include "view/busqueda.h"
#include "view/transformaciones.h"
#include "view/terreno_vista.h"
#include "work/deshacer.h"
#include "work/limpieza.h"
#include "work/ventana.h"
#include "work/vista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// 20 × 16 points 10 m apart on a hill, far from the axes drawn at the origin, on a picture of 640 × 400 at half a metre a pixel: two layers,
// names of several lengths, two triangles a cell, polylines through some points.
void obra_zona() {
    Obra_Vista(2, 640, 400, 0.5, 1005, 1005, 1020, 1020, 1210, 1170);
    const int32_t lado = 20, filas = 16;
    const Colina colina{1020, 1020, 10, 5, 7};
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < lado; ++c) {
            const int32_t i = colina.Punto(c, f, 1 + (c * f) % 2);
            if (i % 7 == 0) W.PtoNum[i] = QStringLiteral("Estaca larga %1").arg(i);
            if (i % 3 == 0) W.PtoCod[i] = QStringLiteral("ARB");
        }
    Triangulos_Malla(lado, lado - 1, filas - 1);
    Polilinea({1, 2, 3, 23});
    Polilinea({100, 140, 145});
    Polilinea({205, 206, 207, 227}, 0, 2);
    W.Capa_Datos[2].Color = 65535;
    W.Capa_Datos[2].Grosor = 3;
    Deshacer(-1);
}

// A shaded model with its triangles' lines over it.
void zona_terreno_sombreado() {
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = 1, t.Curvas_Ver = 1, t.MDT_Coloreado = 2, t.Curvas_Metodo = 0, t.MDT_Coloreado_Opcion = 1;
    t.Equidistancia_Finas = 1, t.Equidistancia_Maestras = 5;
    Terreno_Vista.Sombreado_MDT = -1;
}

bool zona_iguales(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0;
}

std::string zona_diferencia(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return "first differing pixel " + std::to_string(x) + ", " + std::to_string(y);
    return {};
}

// The work and its view moved 1100 m down and left: the origin of the coordinates, where the axes
// are drawn, lies at the middle of the model (point 169).
void zona_al_origen() {
    for (int32_t i = 1; i <= W.NPuntos; ++i) W.PtoX[i] -= 1100, W.PtoY[i] -= 1100;
    auto& v = W.Vista_Estado;
    v.X0 -= 1100, v.Y0 -= 1100, v.XMin -= 1100, v.YMin -= 1100, v.XMax -= 1100, v.YMax -= 1100;
    Deshacer(-1);
}

// A point drawn under the scale bar, wherever its corner is.
int32_t zona_bajo_la_barra() {
    const QRect barra = Escala_Grafica_Pantalla();
    const Trabajo& w = W;
    for (int32_t j = 1; j <= w.NPuntos; ++j)
        if (barra.contains(Pantalla_X(w.PtoX[j]), Pantalla_Y(w.PtoY[j]))) return j;
    ADD_FAILURE() << "no point under the bar";
    return 1;
}

// The picture left, against a redraw of the whole picture for the work as it is now.
void zona_como_entero(const char* que) {
    SCOPED_TRACE(que);
    const QImage zona = std::as_const(Pic_Dibujo()).Imagen().copy();
    Dibuja(0, 0);
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    const QImage entera = std::as_const(Pic_Dibujo()).Imagen().copy();
    EXPECT_TRUE(zona_iguales(zona, entera)) << zona_diferencia(zona, entera);
}

} // namespace

TEST(Redibujo_Zona, BorrarDeshacerYRehacerDejanElCuadroDeUnRedibujoEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> pon;
        std::vector<int32_t> borra;        // points deleted, one command each
        bool zona = true;                  // the areas are small enough to be repainted alone
    };
    auto rotulos = [] {
        auto& e = W.Ver_Flags.Entidades;
        e[13] = 1, e[6] = 1, e[10] = 1, e[7] = 1;
    };
    const std::vector<Caso> casos = {
        // In the middle of the model; then a point beside the first.
        {"sombreado", [] { zona_terreno_sombreado(); }, {150, 151}},
        // Labels on: the names of points left of the deleted one cross the repainted area's edge.
        {"rotulos", [&] { zona_terreno_sombreado(), rotulos(); }, {143, 87}},
        // The point with the longest name goes: the area takes in its label as it was painted.
        {"rotulo largo",
         [] {
             zona_terreno_sombreado();
             W.Ver_Flags.Entidades[13] = 1, W.Ver_Flags.Entidades[6] = 1;
             W.PtoNum[145] = QStringLiteral("Estaca larga 145 b");
         },
         {145},
         false},
        // The second layer off: its points and polyline are not drawn.
        {"capa apagada", [] { zona_terreno_sombreado(), W.Capa_Datos[2].Activa = 0; }, {206, 150}},
        // The triangles' lines alone; points on the polylines (one loses a vertex, one goes).
        {"lineas", [] { W.Ver_Flags.Terreno.MDT_Ver = 1, W.Ver_Flags.Terreno.MDT_Coloreado_Opcion = 1; }, {2, 140, 100}},
        // Coloured by height, without shading; points at the picture's edges and a corner.
        {"bandas", [] { W.Ver_Flags.Terreno.Curvas_Ver = 1, W.Ver_Flags.Terreno.MDT_Coloreado = 1; }, {320, 1}},
        // Large symbols.
        {"simbolos", [] { zona_terreno_sombreado(), W.Ver_Flags.Rotulo_Pixeles() = 12; }, {150, 172}},
        // Large symbols and no model: the area is the symbols' alone.
        {"simbolos sin modelo", [] { Borra_MDT(), W.Ver_Flags.Rotulo_Pixeles() = 12; }, {150, 172}},
        // The scale bar and the colour scale shown, away from the points deleted.
        {"escalas", [] { zona_terreno_sombreado(), Vista.Escala_Grafica_Ver = -1, Vista.Escala_Color_Ver = -1; }, {178, 219}},
        // A point under the scale bar (-1, wherever its corner is), which the redraw lays over the
        // terrain and under the entities; points in every corner of the picture.
        {"bajo la escala",
         [] {
             zona_terreno_sombreado(), Vista.Escala_Grafica_Ver = -1;
             W.Vista_Estado.Escala = 0.25, W.Vista_Estado.X0 = 1030, W.Vista_Estado.Y0 = 1040;
         },
         {-1}},
        // The work moved over the origin of the coordinates: the axes drawn there over everything,
        // and points deleted under them.
        {"ejes", [] { zona_terreno_sombreado(), zona_al_origen(); }, {169, 170}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_zona();
        k.pon();
        Dibuja(0, 0);
        for (int32_t i : k.borra) {
            if (i < 0) i = zona_bajo_la_barra();
            SCOPED_TRACE(i);
            const int32_t n = W.NPuntos;
            Pto_Elimina(i);
            ASSERT_EQ(W.NPuntos, n - 1);
            if (k.zona) ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        }
        zona_como_entero("deletes");
        for (size_t u = 0; u < k.borra.size(); ++u) {
            Orden_Deshacer(1);
            if (k.zona) EXPECT_TRUE(Redibujo_Zona_Ultima());
        }
        zona_como_entero("undos");
        Orden_Deshacer(2);
        if (k.zona) EXPECT_TRUE(Redibujo_Zona_Ultima());
        zona_como_entero("redo");
    }
}

// What the area's repaint cannot tell is painted whole: a change of the model's height range, labels
// of the points' numbers (every later point is renumbered), a view moved in between, a picture
// painted over since, selection marks.
TEST(Redibujo_Zona, LoQueNoSeAcotaSePintaEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> antes, entre;
        int32_t borra = 150;
    };
    const std::vector<Caso> casos = {
        // The lowest point goes: the model's height range, and so its every colour, changes.
        {"extremo", [] { zona_terreno_sombreado(); }, [] {}},
        {"numeros", [] { W.Ver_Flags.Entidades[13] = 1, W.Ver_Flags.Entidades[5] = 1; }, [] {}},
        {"vista", [] { zona_terreno_sombreado(); }, [] { W.Vista_Estado.X0 += 3; }},
        {"pintado encima", [] { zona_terreno_sombreado(); }, [] { Pic_Dibujo().Line(0, 0, 50, 50, 255); }},
        {"seleccion", [] { Selecciona_Puntos({3}); }, [] {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_zona();
        k.antes();
        Dibuja(0, 0);
        k.entre();
        int32_t i = k.borra;
        if (std::string(k.nombre) == "extremo")
            for (int32_t j = 1; j <= W.NPuntos; ++j)
                if (W.PtoZ[j] < W.PtoZ[i]) i = j;
        Pto_Elimina(i);
        EXPECT_FALSE(Redibujo_Zona_Ultima());
        zona_como_entero("delete");
    }
}

// The pointer resting over the drawing after an edit highlights the polyline nearest to it, over
// the picture itself: the next edit (here the redo, after the undo) is still repainted by areas,
// over the picture the redraw left, and leaves no trace of the highlight.
TEST(Redibujo_Zona, UnaPolilineaSenaladaNoObligaAPintarEntero) {
    obra_zona();
    zona_terreno_sombreado();
    Dibuja(0, 0);
    Pto_Elimina(150);
    ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    Orden_Deshacer(1);
    ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    const QImage antes = std::as_const(Pic_Dibujo()).Imagen().copy();
    Polilinea_Senala(2, 0, 0);
    ASSERT_FALSE(zona_iguales(antes, std::as_const(Pic_Dibujo()).Imagen())) << "the highlight drew nothing";
    Orden_Deshacer(2);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("redo");
}

// Undo and redo of a delete that took a polyline with its points (the step accounts for it: the area
// takes in the polyline), and of a point moved.
TEST(Redibujo_Zona, DeshacerOtrosPasos) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;
        bool zona;
    };
    const std::vector<Caso> casos = {
        {"puntos y polilinea",
         [] {
             Deshacer_Si_Cambia();
             Selecciona_Puntos({150});
             Seleccion.SelPol.Redim(1), Seleccion.SelPol[1] = 2, Seleccion.NSelPol = 1;
             Sel_elimina(1, 1, 0, 0);
         },
         true},
        {"punto movido",
         [] {
             Deshacer_Si_Cambia();
             Edicion_En_Paso paso;
             paso.Punto(150);
             W.PtoX[150] += 3;
         },
         true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_zona();
        zona_terreno_sombreado();
        Dibuja(0, 0);
        k.edita();
        Dibuja(0, 0);
        Orden_Deshacer(1);
        EXPECT_EQ(Redibujo_Zona_Ultima(), k.zona);
        zona_como_entero("undo");
        Orden_Deshacer(2);
        EXPECT_EQ(Redibujo_Zona_Ultima(), k.zona);
        zona_como_entero("redo");
    }
}

// The count of the terrain shown in the entities panel is neither the area's own (the band pass
// counts only the triangles it paints) nor the whole picture's from before the edit: it shows none
// until a whole redraw counts the model again.
TEST(Redibujo_Zona, LaCuentaDelTerrenoNoQuedaLaDeOtroCuadro) {
    struct Registro : IVentana {
        std::map<QString, QString> textos;
        void Control_Texto(const QString& n, const QString& t) override { textos[n] = t; }
    } ven;
    obra_zona();
    zona_terreno_sombreado();
    Ventana_Pon(&ven);
    Dibuja(0, 0);
    const QString entera = ven.textos[QStringLiteral("labN5")];
    ASSERT_FALSE(entera.isEmpty());
    Pto_Elimina(150);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    EXPECT_EQ(ven.textos[QStringLiteral("labN5")], QString());
    EXPECT_EQ(Terreno_Vista.NVertices_Mostrados, -1);
    Orden_Deshacer(1);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    EXPECT_EQ(ven.textos[QStringLiteral("labN5")], QString());
    Dibuja(0, 0);
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    EXPECT_EQ(ven.textos[QStringLiteral("labN5")], entera);
    Ventana_Pon(nullptr);
}

namespace {

// The edit made (and the redraw after it), then undone and redone: each time the areas alone are
// repainted (when `zona`) and the picture is that of a whole redraw.
void zona_edita_y_deshace(const std::function<void()>& edita, bool zona) {
    edita();
    EXPECT_EQ(Redibujo_Zona_Ultima(), zona) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("edit");
    Orden_Deshacer(1);
    EXPECT_EQ(Redibujo_Zona_Ultima(), zona) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("undo");
    Orden_Deshacer(2);
    EXPECT_EQ(Redibujo_Zona_Ultima(), zona) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("redo");
}

// Point i retyped through "X Y Z N C", as the point's edit asks for it.
std::function<void()> zona_teclea_punto(int32_t i, double z, const QString& nombre, const QString& codigo) {
    return [=] {
        Deshacer_Si_Cambia();
        const Trabajo& w = W;
        Guion().entradas = {QStringLiteral("%1 %2 %3 %4 %5").arg(w.PtoX[i], 0, 'f', 3).arg(w.PtoY[i], 0, 'f', 3).arg(z).arg(nombre, codigo)};
        Punto_Editar(i);
    };
}

} // namespace

// Moving, editing and adding a few points, and undoing and redoing that, repaint only the areas
// touched: the points where they were and are, the triangles around them, the polylines through
// them, labels as long as the texts before or after.
TEST(Redibujo_Zona, MoverEditarYAnadirDejanElCuadroDeUnRedibujoEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> pon, edita;
    };
    auto rotulos = [] {
        auto& e = W.Ver_Flags.Entidades;
        e[13] = 1, e[6] = 1, e[10] = 1, e[7] = 1;
    };
    auto mueve = [](int32_t i, double dx, double dy) {
        return [=] {
            Deshacer_Si_Cambia();
            Punto_Coloca(i, std::as_const(W.PtoX)[i] + dx, std::as_const(W.PtoY)[i] + dy);
            Dibuja(0, 0);
        };
    };
    const std::vector<Caso> casos = {
        // The triangles around the point change shape: their old and new pixels.
        {"mover", [] { zona_terreno_sombreado(); }, mueve(150, 6.3, -4.1)},
        // A station's name: its cross reaches as far as a label is high, labels or not.
        {"estacion", [] { zona_terreno_sombreado(), W.PtoNum[150] = QStringLiteral("+E1"); }, mueve(150, 4.2, 3.1)},
        // Large symbols and no model: the area is the symbol's, where it was and is.
        {"mover sin modelo", [] { Borra_MDT(), W.Ver_Flags.Rotulo_Pixeles() = 12; }, mueve(150, 6.3, -4.1)},
        // With the points hidden only the triangles around the point reach past its own pixels.
        {"mover sin puntos", [] { zona_terreno_sombreado(), W.Ver_Flags.Puntos_Ver() = 0; }, mueve(150, 2.5, 1.5)},
        // A point on a polyline, the triangles' lines alone, with labels.
        {"mover con polilinea",
         [&] { W.Ver_Flags.Terreno.MDT_Ver = 1, W.Ver_Flags.Terreno.MDT_Coloreado_Opcion = 1, rotulos(); },
         mueve(2, -3, 7)},
        // Far across the picture: the place left and the place taken, and the triangles stretched
        // between them.
        {"mover lejos", [] { zona_terreno_sombreado(); }, mueve(45, 120, 60)},
        // The name made the longest of all, and a code: the labels of every point may reach as far.
        {"nombre", [&] { zona_terreno_sombreado(), rotulos(); },
         zona_teclea_punto(152, 101.25, QStringLiteral("Estaca_mucho_mas_larga_152"), QStringLiteral("MURO"))},
        // A name through its command, longer than any, and the station mark switched on another.
        {"renombrar", [&] { zona_terreno_sombreado(), rotulos(); },
         [] {
             Deshacer_Si_Cambia();
             Guion().entradas = {QStringLiteral("Nombre_mucho_mas_largo_que_ninguno")};
             Pto_Nombre_Editar(std::as_const(W.PtoX)[152], std::as_const(W.PtoY)[152]);
         }},
        {"estacion", [&] { zona_terreno_sombreado(), rotulos(); },
         [] {
             Deshacer_Si_Cambia();
             Pto_Permuta_Estacion(std::as_const(W.PtoX)[131], std::as_const(W.PtoY)[131]);
         }},
        // The height labels and the bands around a point raised within the model's range.
        {"cota", [&] { zona_terreno_sombreado(), rotulos(); }, zona_teclea_punto(173, 104.5, QStringLiteral("P"), QStringLiteral("C"))},
        // A point typed in, off the model, with labels.
        {"anadir",
         [&] { zona_terreno_sombreado(), rotulos(); },
         [] {
             Deshacer_Si_Cambia();
             Guion().entradas = {QStringLiteral("1121.5 1093.2 101 Nuevo ARB")};
             QString pregunta;
             Puntos_Insertar(pregunta);
         }},
        // Points clicked, one command.
        {"clics",
         [] { zona_terreno_sombreado(); },
         [] {
             Deshacer_Si_Cambia();
             Inter.Cota_Modo = 0;
             Puntos_Crear(1061.2, 1044.7, -1);
             Puntos_Crear(1064.9, 1049.3, -1);
         }},
        // Points clicked and the last one taken back (the polyline bar's undo), one command.
        {"clics y quita",
         [] { zona_terreno_sombreado(); },
         [] {
             Deshacer_Si_Cambia();
             Inter.Cota_Modo = 0;
             Puntos_Crear(1061.2, 1044.7, -1);
             Puntos_Crear(1064.9, 1049.3, -1);
             Puntos_Crear(1071.3, 1046.1, -1);
             Puntos_Quita_Ultimo();
             Dibuja(0, 0);
         }},
        // A point put into the model: three triangles where there was one.
        {"anadir al modelo",
         [] { zona_terreno_sombreado(); },
         [] {
             Deshacer_Si_Cambia();
             int32_t p = 0;
             MDT_pto_inserta(p, 1113.3, 1104.6);
             ASSERT_GT(p, 0);
             Dibuja(0, 0);
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_zona();
        k.pon();
        Dibuja(0, 0);
        zona_edita_y_deshace(k.edita, true);
    }
}

// "Mover punto" through its clicks: the drag draws its preview over the picture, and the drop
// still repaints only the areas the move touched, from the picture the last redraw left. A layer
// of width 0, which the command's start mends, is mended once: the undo does not bring it back.
TEST(Redibujo_Zona, ArrastreDeMoverPuntoYSuDeshacer) {
  for (const float grosor : {1.0f, 0.0f}) {
    SCOPED_TRACE(grosor);
    obra_zona();
    zona_terreno_sombreado();
    W.Capa_Datos[1].Grosor = grosor;
    Captura.Cercano_Activo = -1;
    Dibuja(0, 0);
    const Trabajo& w = W;
    const double x = w.PtoX[150], y = w.PtoY[150];
    Ejecuta_Orden(QString(Cod::Mover_punto));
    Clic(x, y);
    ASSERT_EQ(Vista.Pto_Moviendo, 150);
    Raton_Mueve(0, 0, Pantalla_X(x + 4), Pantalla_Y(y + 3));
    Raton_Mueve(0, 0, Pantalla_X(x + 7), Pantalla_Y(y - 2));
    Clic(x + 7, y - 2);
    EXPECT_EQ(Vista.Pto_Moviendo, 0);
    EXPECT_NE(w.PtoX[150], x);
    // The picture the drag started from was painted with the width before its mend.
    if (grosor != 0) EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("drop");
    Orden_Termina(0);
    Orden_Deshacer(1);
    EXPECT_EQ(w.PtoX[150], x);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("undo");
    EXPECT_EQ(std::as_const(W.Capa_Datos)[1].Grosor, 1.0f);
    Orden_Deshacer(2);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("redo");
  }
}

namespace {

// 120 × 90 points 10 m apart on a hill, a model of over 20,000 triangles (the pickers' grid is used),
// shaded, on a picture of 1200 × 900 at a metre a pixel.
void obra_zona_grande() {
    Obra_Vista(1, 1200, 900, 1, 1000, 1000, 1005, 1005, 2195, 1895);
    const int32_t lado = 120, filas = 90;
    const Colina colina{1005, 1005, 10, 15, 11};
    for (int32_t f = 0; f < filas; ++f)
        for (int32_t c = 0; c < lado; ++c) colina.Punto(c, f);
    Triangulos_Malla(lado, lado - 1, filas - 1);
    zona_terreno_sombreado();
    Deshacer(-1);
}

// Every `cada`-th point moved a little, as one step (the moves of a command).
void zona_mueve_dispersos(int32_t cada) {
    Deshacer_Si_Cambia();
    const Trabajo& w = W;
    for (int32_t i = cada / 2; i <= w.NPuntos; i += cada) Punto_Coloca(i, w.PtoX[i] + 1.5, w.PtoY[i] - 2.5);
}

} // namespace

// Points moved all over the picture are as many small areas, not one box over them all; too many
// to repaint by areas, the whole picture.
TEST(Redibujo_Zona, PuntosDispersosSonMuchasAreas) {
    struct Caso {
        const char* nombre;
        int32_t cada;
        bool zona;
    };
    for (const Caso& k : {Caso{"dispersos", 397, true}, Caso{"demasiados", 5, false}}) {
        SCOPED_TRACE(k.nombre);
        obra_zona_grande();
        Dibuja(0, 0);
        // The pickers' grid of the model, as a pick made before the edit leaves it.
        Triangulos_Indice();
        zona_mueve_dispersos(k.cada);
        Dibuja(0, 0);
        EXPECT_EQ(Redibujo_Zona_Ultima(), k.zona) << "motivo " << Redibujo_Zona_Motivo();
        if (k.zona) EXPECT_GT(Redibujo_Zona_Areas(), 10);
        else EXPECT_EQ(Redibujo_Zona_Motivo(), 6);
        zona_como_entero("moves");
        Orden_Deshacer(1);
        EXPECT_EQ(Redibujo_Zona_Ultima(), k.zona) << "motivo " << Redibujo_Zona_Motivo();
        if (k.zona) EXPECT_GT(Redibujo_Zona_Areas(), 10);
        zona_como_entero("undo");
    }
}

// A move whose effect cannot be bounded is painted whole: the model's height range changed, a point
// written straight into the arrays besides the step.
TEST(Redibujo_Zona, MoverLoQueNoSeAcotaSePintaEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> antes, edita;
    };
    const std::vector<Caso> casos = {
        {"extremo", [] {}, [] { Deshacer_Si_Cambia(); Punto_Coloca(150, W.PtoX[150], W.PtoY[150], 50); }},
        {"escrito aparte",
         [] {},
         [] {
             Deshacer_Si_Cambia();
             Punto_Coloca(150, W.PtoX[150] + 3, W.PtoY[150]);
             Ptos_Redim(W.NPuntos + 1);
             W.PtoX[W.NPuntos] = 1100, W.PtoY[W.NPuntos] = 1100, W.PtoCapa[W.NPuntos] = 1;
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_zona();
        zona_terreno_sombreado();
        k.antes();
        Dibuja(0, 0);
        k.edita();
        Dibuja(0, 0);
        EXPECT_FALSE(Redibujo_Zona_Ultima());
        zona_como_entero("edit");
    }
}

// The drag's list of the triangles around the point, taken through the pickers' grid on a large
// model, is the one a scan gives, in its order.
TEST(Redibujo_Zona, TriangulosDelPuntoArrastradoPorLaRejilla) {
    obra_zona_grande();
    Triangulos_Indice();
    const Trabajo& w = W;
    for (int32_t p : {1, 2, 121, 5000, w.NPuntos}) {
        SCOPED_TRACE(p);
        std::vector<int32_t> esperados;
        for (int32_t t = 0; t <= w.NTri; ++t)
            if (w.Tri1[t] == p || w.Tri2[t] == p || w.Tri3[t] == p) esperados.push_back(t);
        Entidades_Mover(p, 1);
        EXPECT_EQ(Mover.Mover_Triangulos, esperados);
    }
}

// Works large enough for the pickers' grids, the figures kept between redraws (the longest labels,
// the largest height, the points of each layer, the block points) and the steps that keep them.
namespace {

// 160 × 128 points 2 m apart (above the grids' threshold), two triangles a cell, two layers, names
// of several lengths, a few block codes, a pair of points on one place in each layer (the later
// one painted over the earlier), a polyline and a text near the middle; a picture of 640 × 400
// at half a metre a pixel over part of it. The pickers' grids are built.
constexpr int32_t Lado_Rejillas = 160, Filas_Rejillas = 128;

int32_t indice_rejillas(int32_t c, int32_t f) { return f * Lado_Rejillas + c + 1; }

void obra_zona_rejillas() {
    Estado_Reiniciar();
    Obra_Un_Dibujo();
    Dibujo_Base(2);
    Pic_Dibujo().Redimensiona(640, 400);
    auto& v = W.Vista_Estado;
    v.Escala = 0.5, v.Ancho_Pantalla = 640, v.Alto_Pantalla = 400, v.X0 = 1030, v.Y0 = 1040;
    v.XMin = 1000, v.YMin = 1000, v.XMax = 1000 + 2 * Lado_Rejillas, v.YMax = 1000 + 2 * Filas_Rejillas;
    v.Extremos_Hechos = -1;
    const int32_t n = Lado_Rejillas * Filas_Rejillas;
    Ptos_Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t c = (i - 1) % Lado_Rejillas, f = (i - 1) / Lado_Rejillas;
        W.PtoNum[i] = QString::number(i);
        W.PtoX[i] = 1000 + c * 2 + 0.37 * ((c * 7 + f * 3) % 5);
        W.PtoY[i] = 1000 + f * 2 + 0.21 * ((c + f) % 3);
        W.PtoZ[i] = 100 + 12 * std::sin(c / 9.0) * std::cos(f / 11.0);
        W.PtoCapa[i] = int16_t(1 + (c * f) % 2);
        if (i % 37 == 0) W.PtoNum[i] = QStringLiteral("Estaca %1").arg(i);
        if (i % 5 == 0) W.PtoCod[i] = QStringLiteral("ARB");
    }
    W.PtoCod[indice_rejillas(10, 10)] = QStringLiteral("**POZO");
    // One place, two layers: the second's symbol lies over the first's.
    const int32_t a = indice_rejillas(60, 50), b = indice_rejillas(61, 50);
    W.PtoX[b] = W.PtoX[a], W.PtoY[b] = W.PtoY[a], W.PtoCapa[a] = 1, W.PtoCapa[b] = 2;
    Triangulos_Malla(Lado_Rejillas, Lado_Rejillas - 1, Filas_Rejillas - 1);
    Polilinea({indice_rejillas(70, 40), indice_rejillas(74, 43), indice_rejillas(80, 40)});
    Crea_Texto(QStringLiteral("Arqueta"), W.PtoX[indice_rejillas(72, 45)], W.PtoY[indice_rejillas(72, 45)], 0, 2, QString(), 0, 0);
    W.Capa_Datos[2].Color = 65535;
    W.Ver_Flags.Textos_Ver() = 1;
    Deshacer(-1);
    // The grids, as the pickers build them.
    QString l;
    Pto_Cercano(W.PtoX[1], W.PtoY[1], l, 0);
    Triangulos_Indice();
}

// Labels of names, codes and heights on.
void rotulos_rejillas() {
    auto& e = W.Ver_Flags.Entidades;
    e[13] = 1, e[6] = 1, e[7] = 1, e[10] = 1;
}

// The figures a scan of the work gives against those kept; the counts must be exact, the largest
// label and height only never below the scan's.
void cifras_como_escaneo_rejillas() {
    int32_t visibles = 0, bloques = 0, por_capa[3] = {};
    int nombre = 0, codigo = 0;
    double z = 0;
    // Read without writing: a write would detach the arrays from the figures' copies.
    const Trabajo& w = W;
    for (int32_t i = 1; i <= w.NPuntos; ++i) {
        const int16_t c = w.PtoCapa[i];
        if (c >= 1 && c <= 2) ++por_capa[c], visibles += w.Capa_Datos[c].Activa == -1;
        const QString cod = w.PtoCod[i];
        bloques += cod.startsWith(QLatin1String("**")) || cod.startsWith(QLatin1String("##"));
        nombre = std::max(nombre, int(w.PtoNum[i].size())), codigo = std::max(codigo, int(cod.size()));
        z = std::max(z, std::abs(w.PtoZ[i]));
    }
    EXPECT_EQ(Zona_Puntos_Visibles(), visibles);
    EXPECT_EQ(Zona_Puntos_Por_Capa()[1], por_capa[1]);
    EXPECT_EQ(Zona_Puntos_Por_Capa()[2], por_capa[2]);
    Numero_Bloques();
    EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, bloques);
    const auto [n, c] = Zona_Rotulos_Largos();
    EXPECT_GE(n, nombre);
    EXPECT_GE(c, codigo);
    EXPECT_GE(Zona_Cota_Maxima(), z);
}

// The picture an area repaint left and its count of visible points, against a whole redraw.
void zona_rejillas_como_entero(const char* que) {
    SCOPED_TRACE(que);
    const int32_t visibles = Pintores.Ptos_Visibles;
    cifras_como_escaneo_rejillas();
    zona_como_entero(que);
    EXPECT_EQ(visibles, Pintores.Ptos_Visibles);
}

void borra_rejillas(int32_t i, bool zona = true) {
    SCOPED_TRACE(i);
    const int32_t n = W.NPuntos;
    Pto_Elimina(i);
    ASSERT_EQ(W.NPuntos, n - 1);
    if (zona) EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
}

} // namespace

// Deletes, undos and redos one after the other with no whole redraw between them: the figures kept
// follow each step, and every picture is the whole redraw's.
TEST(Redibujo_Zona, LasCifrasSiguenLosPasosSinRedibujoEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> pon;
        std::function<void()> edita;       // the steps, each repainted by areas
    };
    // Left of its neighbours: its long label crosses their areas.
    const int32_t largo = indice_rejillas(60, 45), derecha = indice_rejillas(63, 45);
    const std::vector<Caso> casos = {
        // Two deletes after one whole redraw, undone and redone.
        {"dos borrados", [] { zona_terreno_sombreado(); },
         [] {
             borra_rejillas(indice_rejillas(40, 30));
             borra_rejillas(indice_rejillas(90, 60));
             Orden_Deshacer(1), Orden_Deshacer(1), Orden_Deshacer(2);
         }},
        // The longest label goes, comes back with an undo (the figure must rise with it: no step
        // names it afterwards), and a point to its right goes: its area takes in that label.
        {"rotulo largo",
         [&] {
             zona_terreno_sombreado(), rotulos_rejillas();
             W.PtoNum[largo] = QStringLiteral("Estaca larga 999");
         },
         [&] {
             borra_rejillas(largo);
             Orden_Deshacer(1);
             EXPECT_TRUE(Redibujo_Zona_Ultima());
             borra_rejillas(derecha);
         }},
        // The second layer off, then on again: the visible count counts only the layers that are on.
        {"capa apagada",
         [] { W.Capa_Datos[2].Activa = 0; },
         [] {
             borra_rejillas(indice_rejillas(41, 31));      // a point of layer 2 (not shown)
             borra_rejillas(indice_rejillas(42, 31));
             W.Capa_Datos[2].Activa = -1;
             Dibuja(0, 0);
             borra_rejillas(indice_rejillas(43, 33));
             Orden_Deshacer(1), Orden_Deshacer(1);
         }},
        // A point of the pair on one place, then its twin: the symbol left on top must be the
        // later one's, painted in the order of the points.
        {"mismo lugar", [] { W.Ver_Flags.Rotulo_Pixeles() = 9; },
         [] {
             borra_rejillas(indice_rejillas(59, 50));
             borra_rejillas(indice_rejillas(62, 50));
             Orden_Deshacer(1);
         }},
        // By the polyline and the text.
        {"polilinea y texto", [] { zona_terreno_sombreado(); },
         [] {
             borra_rejillas(indice_rejillas(73, 44));
             borra_rejillas(indice_rejillas(72, 46));
             Orden_Deshacer(1);
         }},
        // The largest symbols, labels off, over triangles smaller than them: the area of a point
        // deleted or moved is as wide as its symbol, and the symbols of points around it reach in.
        {"simbolos grandes", [] { zona_terreno_sombreado(), W.Ver_Flags.Rotulo_Pixeles() = 20; },
         [] {
             borra_rejillas(indice_rejillas(40, 30));
             Orden_Deshacer(1);
             Deshacer_Si_Cambia();
             const int32_t i = indice_rejillas(44, 33);
             Punto_Coloca(i, std::as_const(W).PtoX[i] + 2.7, std::as_const(W).PtoY[i] - 1.9);
             Dibuja(0, 0);
             EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
         }},
        // A station's cross five points left of those deleted and moved, labels off: it reaches
        // their areas as far as a label is high.
        {"cruz vecina",
         [] {
             zona_terreno_sombreado();
             W.PtoNum[indice_rejillas(45, 35)] = QStringLiteral("+E1");
         },
         [] {
             borra_rejillas(indice_rejillas(50, 35));
             Deshacer_Si_Cambia();
             const int32_t i = indice_rejillas(50, 36);
             Punto_Coloca(i, std::as_const(W).PtoX[i] + 0.6, std::as_const(W).PtoY[i]);
             Dibuja(0, 0);
             EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
         }},
        // Labels on: a long name moved and deleted sticks far out of its symbol's area.
        {"rotulo movido",
         [&] {
             zona_terreno_sombreado(), rotulos_rejillas();
             W.PtoNum[largo] = QStringLiteral("Estaca larga 999");
         },
         [&] {
             Deshacer_Si_Cambia();
             Punto_Coloca(largo, std::as_const(W).PtoX[largo] + 1.1, std::as_const(W).PtoY[largo] + 0.9);
             Dibuja(0, 0);
             EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
             Orden_Deshacer(1);
             borra_rejillas(largo);
         }},
        // The last point, then the last two, and back: the corners of the triangles left keep
        // their numbers, and the undos give the model back as it was.
        {"los ultimos", [] { zona_terreno_sombreado(); },
         [] {
             const Trabajo& w = W;
             const auto esquinas = [&w] {
                 std::vector<int32_t> e;
                 for (const auto* t : {&w.Tri1, &w.Tri2, &w.Tri3}) e.insert(e.end(), t->Datos().begin(), t->Datos().end());
                 return e;
             };
             const auto sin = [&w](int32_t desde) {
                 std::vector<int32_t> e[3];
                 for (int32_t t = 0; t <= w.NTri; ++t) {
                     const int32_t v[3] = {w.Tri1[t], w.Tri2[t], w.Tri3[t]};
                     if (v[0] < desde && v[1] < desde && v[2] < desde)
                         for (int k = 0; k < 3; ++k) e[k].push_back(v[k]);
                 }
                 e[0].insert(e[0].end(), e[1].begin(), e[1].end()), e[0].insert(e[0].end(), e[2].begin(), e[2].end());
                 return e[0];
             };
             const std::vector<int32_t> antes = esquinas(), sin_uno = sin(w.NPuntos);
             const int32_t n = w.NPuntos;
             borra_rejillas(n, false);
             EXPECT_EQ(esquinas(), sin_uno);
             Deshacer_Si_Cambia();
             Selecciona_Puntos({n - 2, n - 1});
             Sel_elimina(1, 0, 0, 0);
             ASSERT_EQ(w.NPuntos, n - 3);
             Orden_Deshacer(1);
             EXPECT_EQ(esquinas(), sin_uno);
             Orden_Deshacer(1);
             EXPECT_EQ(esquinas(), antes);
             Orden_Deshacer(2);
             EXPECT_EQ(esquinas(), sin_uno);
         }},
        // The grids dropped after the whole redraw: the queries and the step scan.
        {"sin rejillas", [] { zona_terreno_sombreado(); },
         [] {
             Indices = Indices_Captura{};
             borra_rejillas(indice_rejillas(50, 40));
             Orden_Deshacer(1);
         }},
        // The point grid being built aside when the delete comes.
        {"rejilla aparte", [] { zona_terreno_sombreado(); },
         [] {
             Arreglo<double> x = W.PtoX;
             x[3] += 0.01;
             W.PtoX = x;
             {
                 const Busqueda_Desde_Raton raton;
                 QString l;
                 Pto_Cercano(std::as_const(W).PtoX[5], std::as_const(W).PtoY[5], l, 0);
             }
             Dibuja(0, 0);
             borra_rejillas(indice_rejillas(52, 42));
             borra_rejillas(indice_rejillas(53, 42));
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        obra_zona_rejillas();
        k.pon();
        Dibuja(0, 0);
        k.edita();
        zona_rejillas_como_entero("steps");
        // And the same work whole again, once more by areas after it.
        borra_rejillas(indice_rejillas(30, 20));
        zona_rejillas_como_entero("after");
    }
}

// Labels of the points' numbers stay as they were when an edit moves a point or appends one (no
// point is renumbered): the edit and its undo are repainted by areas, as a whole redraw paints
// them. A delete renumbers the points after it: the picture is painted whole.
TEST(Redibujo_Zona, LosNumerosQueNoCambianSeRepintanPorAreas) {
    obra_zona_rejillas();
    zona_terreno_sombreado(), rotulos_rejillas();
    W.Ver_Flags.Entidades[5] = 1;
    Dibuja(0, 0);
    const std::vector<std::pair<const char*, std::function<void()>>> pasos = {
        {"mover",
         [] {
             Deshacer_Si_Cambia();
             const int32_t i = indice_rejillas(60, 45);
             Punto_Coloca(i, std::as_const(W).PtoX[i] + 1.1, std::as_const(W).PtoY[i] + 0.9);
             Dibuja(0, 0);
         }},
        {"deshacer", [] { Orden_Deshacer(1); }},
        {"anadir",
         [] {
             Deshacer_Si_Cambia();
             Guion().entradas = {QStringLiteral("1100.5 1060.3 3000 N ##B")};
             QString pregunta;
             Puntos_Insertar(pregunta);
         }},
        {"deshacer lo anadido", [] { Orden_Deshacer(1); }},
    };
    for (const auto& [nombre, edita] : pasos) {
        SCOPED_TRACE(nombre);
        edita();
        EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        zona_rejillas_como_entero(nombre);
    }
    Pto_Elimina(indice_rejillas(30, 20));
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    zona_rejillas_como_entero("borrar");
}

// The points of a box through the point grid are those of a scan of every point, in the same
// (ascending) order, boxes whose edges pass exactly through points included.
TEST(Redibujo_Zona, LosPuntosDeUnaCajaSonLosDelEscaneoEnSuOrden) {
    obra_zona_rejillas();
    ASSERT_EQ(Indices.Puntos.n, W.NPuntos);
    // Points deleted and put back keep the grid's renumberings pending.
    Pto_Elimina(indice_rejillas(20, 20));
    Orden_Deshacer(1);
    Pto_Elimina(indice_rejillas(80, 70));
    ASSERT_EQ(Indices.Puntos.n, W.NPuntos);
    // Read without writing: a write would detach the arrays from the grid's copies.
    const auto X = W.PtoX.Datos(), Y = W.PtoY.Datos();
    const size_t a = size_t(indice_rejillas(60, 50)), b = size_t(indice_rejillas(100, 90));
    const std::vector<Caja_Mundo> cajas = {
        {X[a], Y[a], X[b], Y[b]},                                       // corners on points
        {X[a], Y[a], X[a], Y[a]},                                       // one place (two points)
        {X[a] - 7.3, Y[a] - 3.1, X[a] + 11.9, Y[a] + 5.4},
        {900, 900, 1010, 1010},                                         // over the corner of the work
        {2000, 2000, 2100, 2100},                                       // off the work
    };
    const int32_t desde = Zona_Escaneo_Hilos_Desde;
    // Without the grid: a scan by one thread, or by several.
    const auto escanea = [desde](const Caja_Mundo& c, bool hilos, std::vector<int32_t>& r) {
        const Cache_Puntos guardada = Indices.Puntos;
        Indices.Puntos = Cache_Puntos{};
        Zona_Escaneo_Hilos_Desde = hilos ? 0 : desde;
        const bool ok = Zona_Puntos_En_Caja(c, r);
        Zona_Escaneo_Hilos_Desde = desde;
        Indices.Puntos = guardada;
        return ok;
    };
    for (const Caja_Mundo& c : cajas) {
        std::vector<int32_t> rejilla, escaneo, hilos;
        ASSERT_TRUE(Indices.Puntos.X.Comparte_Con(W.PtoX));
        ASSERT_TRUE(Zona_Puntos_En_Caja(c, rejilla));
        ASSERT_TRUE(escanea(c, false, escaneo));
        ASSERT_TRUE(escanea(c, true, hilos));
        EXPECT_EQ(rejilla, escaneo) << c.x0 << ' ' << c.y0 << ' ' << c.x1 << ' ' << c.y1;
        EXPECT_EQ(rejilla, hilos) << c.x0 << ' ' << c.y0 << ' ' << c.x1 << ' ' << c.y1;
    }
    // A grid never built (the pointer has not crossed the drawing) is built aside by the first
    // query, for the next ones.
    Indices.Puntos = Cache_Puntos{};
    std::vector<int32_t> r;
    ASSERT_TRUE(Zona_Puntos_En_Caja(cajas[0], r));
    Puntos_Indice_Espera_Aparte();
    EXPECT_EQ(Indices.Puntos.n, W.NPuntos);
    // A point in the box on a layer beyond the table: every way refuses the box.
    W.PtoCapa[indice_rejillas(80, 70)] = 99;
    for (const bool hilos : {false, true}) {
        r.clear();
        EXPECT_FALSE(escanea(cajas[0], hilos, r)) << hilos;
    }
}

// The triangles of a box without the grid, as the first edit after a model is made asks for them:
// one thread or several, the scan gives the same, ascending, among the grid's candidates, and with corners
// that are no point or no place it keeps those triangles wherever the box lies.
TEST(Redibujo_Zona, LosTriangulosDeUnaCajaSinRejillaSonLosDeLaRejilla) {
    obra_zona_rejillas();
    ASSERT_GE(W.NTri, 20000);
    const int32_t desde = Zona_Escaneo_Hilos_Desde;
    struct Vuelta {
        int32_t d;
        ~Vuelta() { Zona_Escaneo_Hilos_Desde = d; }
    } vuelta{desde};
    const auto X = W.PtoX.Datos(), Y = W.PtoY.Datos();
    const size_t a = size_t(indice_rejillas(60, 50)), b = size_t(indice_rejillas(100, 90));
    const std::vector<Caja_Mundo> cajas = {
        {X[a], Y[a], X[b], Y[b]},
        {X[a], Y[a], X[a], Y[a]},
        {X[a] - 7.3, Y[a] - 3.1, X[a] + 11.9, Y[a] + 5.4},
        {900, 900, 1010, 1010},
        {2000, 2000, 2100, 2100},
    };
    const auto escaneos = [&](const Caja_Mundo& c) {
        Zona_Escaneo_Hilos_Desde = INT32_MAX;
        const std::vector<int32_t> uno = Zona_Triangulos_Escaneo(c);
        Zona_Escaneo_Hilos_Desde = 0;
        const std::vector<int32_t> varios = Zona_Triangulos_Escaneo(c);
        EXPECT_EQ(uno, varios) << c.x0 << ' ' << c.y0;
        return varios;
    };
    for (const Caja_Mundo& c : cajas) {
        ASSERT_TRUE(Triangulos_Indice_Al_Dia());
        // The grid hands out the triangles of the cells the box meets: those of the scan among them.
        const std::vector<int32_t> rejilla = Zona_Triangulos_En_Caja(c), escaneo = escaneos(c);
        EXPECT_TRUE(std::includes(rejilla.begin(), rejilla.end(), escaneo.begin(), escaneo.end())) << c.x0 << ' ' << c.y0;
        EXPECT_EQ(escaneo.empty(), c.x0 >= 2000) << c.x0 << ' ' << c.y0;
    }
    // A corner beyond the points and a point that is no place.
    const int32_t roto = W.NTri / 3, sin_lugar = indice_rejillas(20, 20);
    W.Tri2[roto] = W.NPuntos + 5;
    W.PtoX[sin_lugar] = std::nan("");
    for (const Caja_Mundo& c : cajas) {
        const std::vector<int32_t> r = escaneos(c);
        EXPECT_TRUE(std::binary_search(r.begin(), r.end(), roto));
        for (int32_t t = 0; t <= W.NTri; ++t) {
            if (W.Tri1[t] == sin_lugar || W.Tri2[t] == sin_lugar || W.Tri3[t] == sin_lugar) {
                EXPECT_TRUE(std::binary_search(r.begin(), r.end(), t)) << t;
            }
        }
    }
}

// Moves, edits and adds take the figures kept of the points along from their steps, as deletes
// do: after each one every figure still holds (the delete that follows counts no point again) and
// gives what a scan gives.
TEST(Redibujo_Zona, MoverEditarYAnadirLlevanLasCifras) {
    obra_zona_rejillas();
    zona_terreno_sombreado(), rotulos_rejillas();
    Dibuja(0, 0);
    cifras_como_escaneo_rejillas();
    const int32_t movido = indice_rejillas(50, 40);
    struct Paso {
        const char* nombre;
        std::function<void()> edita;
    };
    const std::vector<Paso> pasos = {
        {"mover",
         [&] {
             Deshacer_Si_Cambia();
             Punto_Coloca(movido, std::as_const(W).PtoX[movido] + 1.3, std::as_const(W).PtoY[movido] - 0.7);
             Dibuja(0, 0);
         }},
        // A name longer than any, a block's code, another height.
        {"editar", zona_teclea_punto(indice_rejillas(52, 41), 104.25, QStringLiteral("Nombre_mas_largo_que_ninguno"),
                                     QStringLiteral("**TAPA"))},
        // Off the model, higher than any point, on the layer that is on.
        {"anadir",
         [] {
             Deshacer_Si_Cambia();
             Guion().entradas = {QStringLiteral("1100.5 1060.3 3000 Nuevo_y_aun_mas_largo_que_ese ##B")};
             QString pregunta;
             Puntos_Insertar(pregunta);
         }},
        {"deshacer", [] { Orden_Deshacer(1); }},
        {"borrar", [] { borra_rejillas(indice_rejillas(53, 41)); }},
    };
    for (const Paso& k : pasos) {
        SCOPED_TRACE(k.nombre);
        const int64_t escaneos = Zona_Cifras_Escaneos();
        k.edita();
        EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        // Every figure held through the step: the repaint counted no point again.
        EXPECT_EQ(Zona_Cifras_Escaneos(), escaneos);
        const uint8_t tenidas = Zona_Cifras_Suelta();
        Zona_Cifras_Toma(tenidas);
        EXPECT_EQ(tenidas, 15);
        zona_rejillas_como_entero(k.nombre);
    }
}

namespace {

// 300 × 240 points 3 m apart, two triangles a cell, on a picture of 1600 × 1200 at a metre a
// pixel: triangles of a few pixels, smaller than a point's area.
void obra_zona_densa() {
    Obra_Vista(1, 1600, 1200, 1, 1000, 1000, 1005, 1005, 1905, 1725);
    const int32_t lado = 300, filas = 240;
    const Colina colina{1005, 1005, 3, 25, 19};
    Ptos_Redim(lado * filas);
    for (int32_t i = 1; i <= lado * filas; ++i) {
        const int32_t c = (i - 1) % lado, f = (i - 1) / lado;
        W.PtoNum[i] = QString::number(i);
        W.PtoX[i] = colina.X(c, f);
        W.PtoY[i] = colina.Y(c, f);
        W.PtoZ[i] = colina.Z(c, f);
        W.PtoCapa[i] = 1;
    }
    Triangulos_Malla(lado, lado - 1, filas - 1);
    zona_terreno_sombreado();
    Deshacer(-1);
}

} // namespace

// A thousand points moved here and there over the picture, as one step: their undo and redo repaint
// each point's small area, not the whole picture.
TEST(Redibujo_Zona, MilPuntosMovidosSeDeshacenPorAreas) {
    obra_zona_densa();
    Dibuja(0, 0);
    Triangulos_Indice();
    const int32_t hechas = Indices.Triangulos.construcciones;
    Deshacer_Si_Cambia();
    const Trabajo& w = W;
    const int32_t n = w.NPuntos;
    // Scattered all over by a multiplicative hash.
    for (int32_t k = 0; k < 1000; ++k) {
        const int32_t i = 1 + int32_t((uint64_t(k) * 2654435761u) % uint64_t(n));
        Punto_Coloca(i, w.PtoX[i] + 1.5, w.PtoY[i] - 2.5);
    }
    Dibuja(0, 0);
    zona_como_entero("moves");
    // The triangles around the points moved and moved back are many thousands: the pickers' grid
    // takes them all the same, and the areas' repaint asks it instead of scanning the model.
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
    Orden_Deshacer(1);
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    EXPECT_GT(Redibujo_Zona_Areas(), 100);
    zona_como_entero("undo");
    Orden_Deshacer(2);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    zona_como_entero("redo");
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
    EXPECT_EQ(Indices.Triangulos.construcciones, hechas);
}

// Two points moved as one step: areas that overlap are joined only where the rectangle around both
// is no larger than the two together (two neighbours), not merely because they lie close (two
// points apart along a diagonal, whose joined rectangle would take in much that did not change).
TEST(Redibujo_Zona, LasAreasSeJuntanSoloSiNoCrecen) {
    struct Caso {
        const char* nombre;
        int32_t a, b;                      // points of the 20 × 16 grid, by index
        int areas;
    };
    for (const Caso& k : {Caso{"vecinos", 5 * 20 + 6, 5 * 20 + 7, 1}, Caso{"en diagonal", 5 * 20 + 6, 7 * 20 + 8, 2},
                          Caso{"lejos", 5 * 20 + 6, 12 * 20 + 16, 2}}) {
        SCOPED_TRACE(k.nombre);
        obra_zona();
        zona_terreno_sombreado();
        Dibuja(0, 0);
        Deshacer_Si_Cambia();
        const Trabajo& w = W;
        for (int32_t i : {k.a, k.b}) Punto_Coloca(i, w.PtoX[i] + 1.5, w.PtoY[i] - 1);
        Dibuja(0, 0);
        ASSERT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        EXPECT_EQ(Redibujo_Zona_Areas(), k.areas);
        zona_como_entero("moves");
    }
}
