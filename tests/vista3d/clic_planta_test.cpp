// Commands that place something where the user clicks, with the 3D view open: the picture is
// turned, so a bare click names no plan position and is refused; a click on a drawn point places
// at that point's true coordinates, and a typed position is taken as typed.
#include "commands/arnes.h"
#include "model/dos_punen.h"
#include "view/interaccion.h"
#include "commands/iniciar.h"
#include "commands/ordenes_estado.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "model/bloques_insertar.h"
#include "view/poli_edicion_estado.h"
#include "model/polilineas_crea.h"
#include "model/poli_vertices.h"
#include "model/textos_estado.h"
#include "prueba_util.h"
#include "work/en3d_estado.h"
#include "view/vista_3d.h"

#include <QPointF>
#include <functional>
#include <gtest/gtest.h>

namespace qlm {
namespace {

using prueba::Guion;

// Four points at (10 i, 20 i, i) and the polyline 1-2, on a plan drawing.
void obra_de_colocar() {
    prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("D1")}});
    for (int i = 1; i <= 4; ++i) Punto_crea(QString::number(i), 10.0 * i, 20.0 * i, i, QString(), 0);
    Poli_crea(2, 0);
    W.Poli_Datos[1].Vertices[1] = 1;
    W.Poli_Datos[1].Vertices[2] = 2;
    W.Ver_Flags.Puntos_Ver() = 1;
}

struct Colocacion {
    const char* orden;
    std::function<void()> arma;            // the command waiting for its click
    std::function<int32_t()> cuantos;      // how many things it has placed so far
    std::function<QPointF()> ultimo;       // where the last one stands on the plan
};

const Colocacion colocaciones[] = {
    {"texto",
     [] {
         Textos_Estado.Texto_Nuevo = QStringLiteral("Caseta");
         Textos_Estado.Altura_Texto = 1;
         Inter.Orden_Actual = QStringLiteral("texto_crea");
     },
     [] { return W.NTex; }, [] { return QPointF(W.Texto_Datos[W.NTex].X, W.Texto_Datos[W.NTex].Y); }},
    {"punto", [] { Puntos_Crear_Inicia(); }, [] { return W.NPuntos; },
     [] { return QPointF(W.PtoX[W.NPuntos], W.PtoY[W.NPuntos]); }},
    {"vértice de polilínea",
     [] {
         Inter.Orden_Actual = QStringLiteral("Pol_inserta_pto_por_extremo");
         Inter.Pol_Edita = 1;
         Medida.Extremo_Inicial_Cercano = 0;  // after the last vertex
     },
     [] { return W.Poli_Datos[1].NVertices; },
     [] { return prueba::Vertice(1, W.Poli_Datos[1].NVertices); }},
    {"bloque",
     [] {
         Bloques_Insercion.Bloque_Codigo_Pendiente = QStringLiteral("**Arqueta");
         Inter.Orden_Actual = QStringLiteral("InsertaBloque");
     },
     [] { return W.NPuntos; }, [] { return QPointF(W.PtoX[W.NPuntos], W.PtoY[W.NPuntos]); }},
};

TEST(Vista3D_Colocar, NingunaPosicionGuardadaEsUnaProyectada) {
    for (const Colocacion& k : colocaciones) {
        SCOPED_TRACE(k.orden);
        obra_de_colocar();
        Ejecuta_Orden(QStringLiteral("8801"));
        ASSERT_EQ(En3D_Estado.Activa, -1);
        En3D_Rotar_Raton(-1);  // clicks go to the command, not to turning the view
        const auto& e = En3D_Estado;
        Captura.Cercano_Activo = -1;

        // A bare click, away from every drawn point: refused, nothing placed.
        k.arma();
        int32_t antes = k.cuantos();
        Guion().mostrados.clear();
        const double bx = Pantalla_X(e.Vista_X[4] + 400), by = Pantalla_Y(e.Vista_Y[4] + 300);
        Inter.Pto_Bajo_Cursor = 0;
        Raton_Baja(1, 0, bx, by);
        Raton_Sube(1, 0, bx, by);
        EXPECT_EQ(k.cuantos(), antes);
        ASSERT_FALSE(Guion().mostrados.empty());
        EXPECT_TRUE(Guion().mostrados.back().texto.startsWith(QStringLiteral("Debes capturar puntos")));
        EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Crear Polilínea"));
        Orden_Termina(-1);

        // On point 3 as drawn: its true place, not where the turned view draws it.
        ASSERT_NE(QPointF(e.Vista_X[3], e.Vista_Y[3]), QPointF(30, 60));
        k.arma();
        antes = k.cuantos();
        prueba::Clic(e.Vista_X[3], e.Vista_Y[3]);
        ASSERT_EQ(k.cuantos(), antes + 1);
        EXPECT_EQ(k.ultimo(), QPointF(30, 60));
        Orden_Termina(-1);

        // A typed position, as typed.
        k.arma();
        antes = k.cuantos();
        prueba::Teclea(QStringLiteral("123.5,456.25"));
        ASSERT_EQ(k.cuantos(), antes + 1);
        EXPECT_EQ(k.ultimo(), QPointF(123.5, 456.25));
        Orden_Termina(-1);

        // The points placed are true: closing the view changes none of them.
        Ejecuta_Orden(QStringLiteral("8861"));
        EXPECT_EQ(W.PtoX[3], 30.0);
        EXPECT_EQ(W.PtoY[3], 60.0);
        EXPECT_EQ(k.ultimo(), QPointF(123.5, 456.25));
    }
}

// Turning the selection: the preview turns the points themselves as the pointer moves, so in the
// turned view it follows only drawn points; point 1 ends exactly half a turn about point 3.
TEST(Vista3D_Colocar, ElGiroDeLaSeleccionSoloHaciaPuntosDibujados) {
    obra_de_colocar();
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    En3D_Rotar_Raton(-1);
    Captura.Cercano_Activo = -1;
    auto& s = Seleccion;
    s.NSelPto = 1;
    s.SelPto.Redim(1);
    s.SelPto[1] = 1;
    const auto& e = En3D_Estado;
    Ejecuta_Orden(QStringLiteral("3014"));
    prueba::Clic(e.Vista_X[3], e.Vista_Y[3]);  // centre
    prueba::Clic(e.Vista_X[4], e.Vista_Y[4]);  // reference
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("seleccion_girar1"));

    // Over bare ground, and a bare click there: nothing turns.
    const double bx = Pantalla_X(e.Vista_X[4] + 400), by = Pantalla_Y(e.Vista_Y[4] + 300);
    Raton_Mueve(0, 0, bx, by);
    Raton_Baja(1, 0, bx, by);
    Raton_Sube(1, 0, bx, by);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(W.PtoX[i], 10.0 * i) << i;
        EXPECT_EQ(W.PtoY[i], 20.0 * i) << i;
    }

    // Toward point 2 as drawn: the reference turns onto it, half a turn.
    prueba::Clic(e.Vista_X[2], e.Vista_Y[2]);
    EXPECT_NEAR(W.PtoX[1], 50, 1e-6);
    EXPECT_NEAR(W.PtoY[1], 100, 1e-6);
    EXPECT_EQ(W.PtoX[2], 20.0) << "not selected";
    EXPECT_EQ(W.PtoY[2], 40.0) << "not selected";
}

// Picking the end of a two-point polyline to grow: the end nearer the click as drawn.
TEST(Vista3D_Colocar, ElExtremoElegidoEsElDibujadoMasCerca) {
    obra_de_colocar();
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    const auto& e = En3D_Estado;
    EXPECT_EQ(Pol_Extremo_Elegido(1, 2, e.Vista_X[1], e.Vista_Y[1]), -1);
    EXPECT_EQ(Pol_Extremo_Elegido(1, 2, e.Vista_X[2], e.Vista_Y[2]), 0);
}

} // namespace
} // namespace qlm
