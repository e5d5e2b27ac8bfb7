// The point snap, the selection-first snap and the snap switches.
#include "view/busqueda.h"
#include "model/captura_punto.h"
#include "commands/cruz_ventana.h"
#include "view/interaccion.h"
#include "commands/iniciar.h"
#include "view/sel_estado.h"
#include "work/sel_indices.h"
#include "sel_fixture.h"
#include "view/desplazamiento.h"
#include "platform/cede.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {
int32_t pick(double x, double y, QString* lista = nullptr) {
    QString l;
    const int32_t r = Pto_Cercano(x, y, l, 0);
    if (lista) *lista = l;
    return r;
}
// 25,000 points on a lattice of rows 20 apart, 100 a row 9 apart: enough for the point grid.
void puntos_en_reticula() {
    Dibujo_Base();
    Ptos_Redim(25000);
    for (int32_t i = 1; i <= 25000; ++i) {
        W.PtoX[i] = 10 + (i % 100) * 9.0;
        W.PtoY[i] = 10 + (i / 100) * 20.0;
        W.PtoCapa[i] = 1;
    }
}
} // namespace

TEST(Sel_Captura, PrimerPuntoEnOrdenDeIndiceDentroDeLaCajaEstricta) {
    Dibujo_Base();
    Punto(103, 100);          // 1: farther, lower index
    Punto(100.5, 100);        // 2: nearer
    Punto(500, 500);          // 3
    QString lista;
    EXPECT_EQ(pick(100, 100, &lista), 1);
    EXPECT_EQ(lista, "1,2");
    EXPECT_EQ(Captura.Ptos_Bajo_Cursor, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(Captura.Marcador.Visible);
    EXPECT_EQ(Captura.Etiqueta_Punto, QStringLiteral("Nº=1 (1) - C1"));
    // exactly tolX away is outside the box
    EXPECT_EQ(pick(500 + Caja_Captura_Px, 500), -1);
    EXPECT_FALSE(Captura.Marcador.Visible);
    EXPECT_EQ(pick(500 + Caja_Captura_Px * 0.99, 500), 3);
}

TEST(Sel_Captura, PuertasDelSnap) {
    Dibujo_Base();
    Punto(10, 10);
    EXPECT_EQ(pick(10, 10), -1) << "a single point never snaps";
    Punto(0, 0);
    EXPECT_EQ(pick(0, 0), 2) << "a point at the origin snaps";
    Captura.Cercano_Activo = 0;
    EXPECT_EQ(pick(0, 0), 0);
    Captura.Cercano_Activo = -1;
    W.Ver_Flags.Puntos_Ver() = 0;
    EXPECT_EQ(pick(0, 0), -1) << "points hidden";
    W.Ver_Flags.Puntos_Ver() = 1;
    Captura.Pto_En_Mover = 2;
    EXPECT_EQ(pick(0, 0), -1) << "the point being moved";
    Captura.Pto_En_Mover = 0;
    W.Capa_Datos[1].Activa = 0;
    EXPECT_EQ(pick(0, 0), -1) << "layer off";
}

TEST(Sel_Captura, SoloBloquesPasaPorAltoLosPuntosSimples) {
    Dibujo_Base();
    Punto(50, 50);
    Punto(51, 50, 1, QStringLiteral("**Arbol"));
    Captura.Solo_Bloques = -1;
    W.Ver_Flags.Puntos_Ver() = 0;
    EXPECT_EQ(pick(50, 50), 2);
}

TEST(Sel_Captura, CapaFueraDeLaTablaTerminaLaBusquedaYPideLaRevision) {
    Dibujo_Base();
    Punto(50, 50);
    Punto(60, 60);
    W.PtoCapa[1] = 7;
    EXPECT_EQ(pick(60, 60), -1);
    EXPECT_EQ(Sesion.Limpieza_Pendiente[0], QLatin1Char('1'));
}

TEST(Sel_Captura, MoverRapidoSoloConLaOrdenAdecuadaYDentroDeUnTercio) {
    Dibujo_Base();
    Punto(50, 50);
    Punto(300, 300);
    Inter.Orden_Actual = QStringLiteral("MoverPunto");
    EXPECT_EQ(pick(51, 50), 1);
    EXPECT_EQ(Captura.Pto_Mover_Rapido, 1);
    EXPECT_EQ(Captura.Marcador.Color_Borde, 0x0000FF);
    EXPECT_EQ(pick(54, 50), 1);
    EXPECT_EQ(Captura.Pto_Mover_Rapido, 0);
    EXPECT_EQ(Captura.Marcador.Color_Borde, 0x00FF00);
    Inter.Orden_Actual = QStringLiteral("Linea 2P");
    EXPECT_EQ(pick(50, 50), 1);
    EXPECT_EQ(Captura.Pto_Mover_Rapido, 0);
}

TEST(Sel_Captura, LaSeleccionVaPrimero) {
    Dibujo_Base();
    const int32_t a = Punto(100, 100), b = Punto(102, 100), c = Punto(101, 100);
    const int32_t d = Punto(103.5, 100), e = Punto(104, 100);
    Polilinea({a, d});        // 1: vertex a at distance 1 from the cursor
    Polilinea({e, b});        // 2: vertex e farther, then b nearer
    Seleccion.NSelPol = 2;
    Seleccion.SelPol.Redim(2);
    Seleccion.SelPol[1] = 1, Seleccion.SelPol[2] = 2;
    // The cursor at 101: polyline 1 gives a (d = 1); polyline 2 gives e? no: e (d = 3) is not
    // nearer than 1, then b (d = 1) is not nearer either: a stays.
    EXPECT_EQ(Pto_Cercano_Pol(101, 100, 0), a);
    // A stale entry ends the selection snap and the full scan takes the first point.
    Seleccion.SelPol[2] = 99;
    EXPECT_EQ(Pto_Cercano_Pol(101, 100, 0), 0);
    EXPECT_EQ(pick(101, 100), a);
    // Selected point on a layer that is off: still taken by the selection snap.
    Sel_Anula();
    Seleccion.NSelPto = 1;
    Seleccion.SelPto.Redim(1);
    Seleccion.SelPto[1] = c;
    W.Capa_Datos[1].Activa = 0;
    EXPECT_EQ(pick(101, 100), c);
    EXPECT_EQ(c, 3);
}

TEST(Sel_Captura, InterruptoresDeAyudas) {
    Dibujo_Base();
    // A mouse move over the drawing placed the cross-hair.
    Inter.Puntero_Sobre_Dibujo = true;
    Cursor_Ver(100, 100);
    Captura.Cursor_Activo = 0;
    const int16_t modo = Captura.Modo_Cercano;
    Panel_Aviso_Pulsado(QStringLiteral("Cercano"));
    Panel_Aviso_Pulsado(QStringLiteral("Cercano"));
    EXPECT_EQ(Captura.Modo_Cercano, modo);
    EXPECT_EQ(Captura.Cercano_Activo, -1);
    Panel_Aviso_Pulsado(QStringLiteral("Cercana"));
    EXPECT_EQ(Captura.Modo_Cercano, -1);
    EXPECT_FALSE(Captura.Panel_Cercana);
    Panel_Aviso_Pulsado(QStringLiteral("Cercana"));
    EXPECT_EQ(Captura.Modo_Cercano, 0);
    EXPECT_TRUE(Captura.Panel_Cercana);
    // orto and a pick preparer keep the panel and the aid in step
    Panel_Aviso_Pulsado(QStringLiteral("orto"));
    EXPECT_TRUE(Captura.Panel_Orto);
    EXPECT_EQ(Captura.Orto_Activo, -1);
    Pol_Marca_Cercana();
    EXPECT_FALSE(Captura.Panel_Orto);
    EXPECT_EQ(Captura.Orto_Activo, 0);
    EXPECT_TRUE(Captura.Marca_Pol_Visible);
    EXPECT_FALSE(Inter.Cruz_H.Visible) << "cross-hair preference off";
    Panel_Aviso_Pulsado(QStringLiteral("Forzar"));
    EXPECT_TRUE(Inter.Cruz_H.Visible && Inter.Cruz_V.Visible);
    Pto_Marca_Cercana();
    EXPECT_EQ(Captura.Modo_Cercano, -1);
    Tex_Marca_Cercana();
    EXPECT_EQ(Inter.Busca_Textos, -1);
    EXPECT_EQ(Captura.Modo_Cercano, 0);
}

// Through the point grid (many points) the snap takes what the plain scan takes.
TEST(Sel_Captura, ElIndiceDaLoMismoQueElRecorrido) {
    Dibujo_Base(2);
    W.Capa_Datos[2].Activa = 0;
    Ptos_Redim(30000);
    for (int64_t i = 1; i <= 30000; ++i) {
        W.PtoX[int32_t(i)] = (i * 7919) % 1000 + (i % 3) * 0.3;
        W.PtoY[int32_t(i)] = (i * 104729) % 997;
        W.PtoCapa[int32_t(i)] = int16_t(1 + (i % 5 == 0));
    }
    const Trabajo& w = W;
    for (int k = 0; k < 200; ++k) {
        const double x = (k * 37) % 1000 + 0.2, y = (k * 91) % 997 + 0.1;
        const double t = Caja_Captura_Px;
        int32_t esperado = -1;
        for (int32_t i = 1; i <= w.NPuntos && esperado < 0; ++i)
            if (w.PtoCapa[i] == 1 && x - t < w.PtoX[i] && w.PtoX[i] < x + t && y - t < w.PtoY[i] && w.PtoY[i] < y + t)
                esperado = i;
        ASSERT_EQ(pick(x, y), esperado) << k;
    }
}

// The grid lives as long as the coordinates it was built from: a read through a writable reference
// keeps it, a point written in place rebuilds it, a point created goes into it, and the snap then
// finds the point where it is.
TEST(Sel_Captura, LaRejillaSeRehaceSoloCuandoCambianLosPuntos) {
    puntos_en_reticula();
    const auto& c = Indices.Puntos;
    EXPECT_EQ(pick(19, 10), 1);
    const int32_t hechas = c.construcciones;
    EXPECT_EQ(pick(19, 30), 101);
    EXPECT_EQ(c.construcciones, hechas) << "nothing changed";

    const double x = W.PtoX[5];            // writable access that only reads
    EXPECT_EQ(pick(x, 10), 5);
    EXPECT_EQ(c.construcciones, hechas) << "same values: the grid is kept";

    W.PtoX[5] = 995, W.PtoY[5] = 995;      // moved out of its row to an empty corner
    EXPECT_EQ(pick(995, 995), 5);
    EXPECT_EQ(c.construcciones, hechas + 1);
    EXPECT_EQ(pick(x, 10), -1) << "nothing is left where point 5 was";

    Punto(995.5, 10);                      // a new point
    EXPECT_EQ(pick(995.5, 10), 25001);
    EXPECT_EQ(c.construcciones, hechas + 1);
}

TEST(Sel_Captura, FinDeOrdenOlvidaLaVentanaDeZoomAMedias) {
    Dibujo_Base();
    Puntero.Modo_Zoom_Ventana = -1;
    Ventanas.Zoom_Pendiente = -1;
    Inter.Busqueda_En_Curso = -1;
    Orden_Termina(0);
    EXPECT_EQ(Ventanas.Zoom_Pendiente, 0);
    EXPECT_EQ(Puntero.Modo_Zoom_Ventana, 0);
    EXPECT_EQ(Inter.Busqueda_En_Curso, 0);
    EXPECT_EQ(Captura.Pto_Cercano_Actual, -1);
}

// After a change the point grid is rebuilt aside while the pointer moves: the moves scan (the same
// point found) until it is ready and take it then; a pick outside a move takes the build under
// way, and a change meanwhile drops it.
TEST(Sel_Captura, LaRejillaSeRehaceAparteMientrasSeMueveElPuntero) {
    puntos_en_reticula();
    auto& c = Indices.Puntos;
    const auto en_movimiento = [](double x, double y) {
        const Busqueda_Desde_Raton raton;
        return pick(x, y);
    };
    EXPECT_EQ(en_movimiento(19, 10), 1);
    EXPECT_EQ(c.construcciones, 0) << "the move did not wait for the grid";
    ASSERT_TRUE(c.aparte);
    c.aparte->lista.wait();
    EXPECT_EQ(en_movimiento(19, 30), 101);
    EXPECT_EQ(c.construcciones, 1);
    EXPECT_FALSE(c.aparte);

    // A point moved: the next move starts a build aside and finds the point by the scan.
    W.PtoX[5] = 995, W.PtoY[5] = 995;
    EXPECT_EQ(en_movimiento(995, 995), 5);
    ASSERT_TRUE(c.aparte);
    const auto primera = c.aparte;
    // Moved again before that build was taken: it is dropped for a new one.
    W.PtoX[5] = 990;
    EXPECT_EQ(en_movimiento(990, 995), 5);
    ASSERT_TRUE(c.aparte);
    EXPECT_NE(c.aparte, primera);
    // A click does not scan on while a build is under way: it takes it.
    EXPECT_EQ(pick(990, 995), 5);
    EXPECT_EQ(c.construcciones, 2);
    EXPECT_FALSE(c.aparte);
    EXPECT_EQ(pick(55, 10), -1) << "nothing is left where point 5 was";
}

// A build aside that becomes ready while a move's scan yields is left to the next move: one pick
// looks at the grid once, so the point and the points under the cursor come from one source.
TEST(Sel_Captura, UnaBusquedaMiraLaRejillaUnaSolaVez) {
    puntos_en_reticula();
    auto& c = Indices.Puntos;
    struct Ganchos {
        ~Ganchos() {
            Cede_Gancho_Pon(nullptr);
            Reloj_Fuente_Pon(nullptr);
        }
    } ganchos;
    int64_t reloj = 0;
    Reloj_Fuente_Pon([&] { return reloj += 1000; });   // every clock read is a yield
    Cede_Gancho_Pon([&] {
        if (c.aparte) c.aparte->lista.wait();
    });
    const Busqueda_Desde_Raton raton;
    // Point 24,950 lies far down the scan, which yields on the way there.
    EXPECT_EQ(pick(10 + 50 * 9.0, 10 + 249 * 20.0), 24950);
    EXPECT_EQ(c.construcciones, 0) << "the grid ready half-way through the pick was taken";
    ASSERT_TRUE(c.aparte);
    EXPECT_EQ(pick(10 + 50 * 9.0, 10 + 249 * 20.0), 24950);
    EXPECT_EQ(c.construcciones, 1);
    EXPECT_FALSE(c.aparte);
}
