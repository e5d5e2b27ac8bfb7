// A mouse move that comes in while the search of an earlier move yields: the earlier search stops,
// the newer move starts none of its own, and the handler runs again for the newest position,
// ending as an uninterrupted move there would.
#include "commands/busca_polilinea.h"
#include "view/busqueda.h"
#include "model/captura_punto.h"
#include "commands/info_rapida.h"
#include "view/interaccion.h"
#include "commands/raton.h"
#include "view/sel_estado.h"
#include "platform/cede.h"
#include "sel_fixture.h"
#include "view/transformaciones.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Yields are armed by a clock that runs 100 ms at every reading; the next yield runs `al_ceder`
// once.
struct Cesiones_Busqueda {
    int64_t reloj = 0;
    int veces = 0;
    std::vector<int16_t> en_curso;         // the flag as each yield saw it
    std::function<void()> al_ceder;
    Cesiones_Busqueda() {
        Reloj_Fuente_Pon([this] { return reloj += 100; });
        Cede_Gancho_Pon([this] {
            ++veces;
            en_curso.push_back(Inter.Busqueda_En_Curso);
            const std::function<void()> f = std::move(al_ceder);
            al_ceder = nullptr;
            if (f) f();
        });
    }
    ~Cesiones_Busqueda() {
        Reloj_Fuente_Pon(nullptr);
        Cede_Gancho_Pon(nullptr);
    }
    // The first yield delivers one move to (x, y) in world units.
    void mueve_una_vez(double x, double y) {
        al_ceder = [x, y] {
            Raton_Mueve(0, 0, Pantalla_X(x), Pantalla_Y(y));
        };
    }
};

void mueve_a(double x, double y) { Raton_Mueve(0, 0, Pantalla_X(x), Pantalla_Y(y)); }

// What the hover and the snap left after a move.
struct Lectura_Hover {
    int32_t pol_menu, pto, senalada;
    int16_t activa;
    double lugar_x, lugar_y, left, top;
    QString titulo, fila1;
    bool operator==(const Lectura_Hover&) const = default;
};
void PrintTo(const Lectura_Hover& l, std::ostream* o) {
    *o << "pol " << l.pol_menu << " pto " << l.pto << " senalada " << l.senalada << " activa " << l.activa << " en ("
       << l.lugar_x << ", " << l.lugar_y << ") panel (" << l.left << ", " << l.top << ") " << l.titulo.toStdString()
       << " / " << l.fila1.toStdString();
}
Lectura_Hover lee_hover() {
    return {Inter.Pol_Menu, Inter.Pto_Bajo_Cursor, Captura.Pol_Senalada, Info.Info_Activa, Info.Lugar_X, Info.Lugar_Y,
            Info.Left, Info.Top, Info.LabI[0].Caption, Info.LabI[1].Caption};
}

// 5000 points in a row far from both places, so that the snap looks at every one of them at A;
// a polyline under B.
constexpr double Busca_Ax = 700, Busca_Ay = 100, Busca_Bx = 700, Busca_By = 500.5;
int32_t obra_busca_puntos() {
    Dibujo_Base();
    for (int i = 0; i < 5000; ++i) Punto(0.1 * i, 900);
    return Polilinea_XY({{600, 500}, {800, 500}});
}

// 1100 long diagonals whose boxes cover the whole view, none near A or B, and a short polyline
// under B: at A the polyline search tests every diagonal. Points are hidden: no snap search.
int32_t obra_busca_polilineas() {
    Dibujo_Base();
    W.Ver_Flags.Puntos_Ver() = 0;
    for (int i = 0; i < 1100; ++i) Polilinea_XY({{0, 0.001 * i}, {1000, 1000 + 0.001 * i}});
    return Polilinea_XY({{600, 500}, {800, 500}});
}

// 300 zigzags of 9 vertices, none near A or B, and a short polyline under B: fewer polylines than
// a thousand, but their vertices make the work that lets the search yield.
int32_t obra_busca_zigzags() {
    Dibujo_Base();
    W.Ver_Flags.Puntos_Ver() = 0;
    for (int i = 0; i < 300; ++i) {
        const double y = 800 + 0.1 * i;
        Polilinea_XY({{0, y}, {10, y + 5}, {20, y}, {30, y + 5}, {40, y}, {50, y + 5}, {60, y}, {70, y + 5}, {80, y}});
    }
    return Polilinea_XY({{600, 500}, {800, 500}});
}

} // namespace

// For both searches, the snap of the move handler and the polyline search of the hover (through
// its grid, and over a few long polylines without it): the same
// ending whether the move to B comes alone after A, comes while A's search yields, or A's search
// yields and nothing comes.
TEST(Busqueda_Raton, UnaMovidaNuevaParaLaBusquedaYGanaLaPosicionMasNueva) {
    for (auto obra : {&obra_busca_puntos, &obra_busca_polilineas, &obra_busca_zigzags}) {
        Estado_Reiniciar();
        const int32_t pol = obra();
        mueve_a(Busca_Ax, Busca_Ay);
        mueve_a(Busca_Bx, Busca_By);
        const Lectura_Hover sola = lee_hover();
        ASSERT_EQ(sola.pol_menu, pol);
        ASSERT_EQ(sola.activa, -1);

        {
            Cesiones_Busqueda c;
            c.mueve_una_vez(Busca_Bx, Busca_By);
            mueve_a(Busca_Ax, Busca_Ay);
            EXPECT_GE(c.veces, 2) << "A's search yields, then B's own search after it";
            ASSERT_FALSE(c.en_curso.empty());
            EXPECT_EQ(c.en_curso.front(), -1) << "the flag is on while the search yields";
            EXPECT_EQ(lee_hover(), sola);
            EXPECT_EQ(Inter.Busqueda_En_Curso, 0);
            EXPECT_FALSE(Busqueda_Cortada());
            EXPECT_EQ(Inter.Raton_Ultimo_X, float(Pantalla_X(Busca_Bx)));
        }
        {
            Cesiones_Busqueda c;
            mueve_a(Busca_Ax, Busca_Ay);
            mueve_a(Busca_Bx, Busca_By);
            EXPECT_GE(c.veces, 2);
            EXPECT_EQ(lee_hover(), sola) << "yields that bring nothing change nothing";
        }
    }
}

// The move that comes in during the search hides the panel, asks the search to stop and starts no
// search of its own: it describes nothing new at its place.
TEST(Busqueda_Raton, LaMovidaQueLlegaDuranteLaBusquedaNoBusca) {
    obra_busca_polilineas();
    Cesiones_Busqueda c;
    Lectura_Hover durante{};
    double parar = 0;
    c.al_ceder = [&] {
        Info.Visible = true;
        mueve_a(Busca_Bx, Busca_By);
        durante = lee_hover();
        parar = Inter.Busqueda_Parar;
    };
    mueve_a(Busca_Ax, Busca_Ay);
    EXPECT_EQ(parar, 1.0);
    EXPECT_EQ(durante.pol_menu, 0) << "no search at B while A's runs";
    EXPECT_EQ(Inter.Pol_Menu, W.NPol) << "the run again for B finds the polyline";
}

// The work changes while the search yields (a key or a click handled meanwhile): the search stops
// without reading the old arrays, and the move is handled again on the work as it is now.
TEST(Busqueda_Raton, LaObraCambiaDuranteLaBusqueda) {
    obra_busca_puntos();
    const int32_t cerca = Punto(Busca_Ax + 1, Busca_Ay);
    Cesiones_Busqueda c;
    c.al_ceder = [&] {
        W.PtoX[cerca] = Busca_Ax + 2;           // the point near A moves
    };
    mueve_a(Busca_Ax, Busca_Ay);
    EXPECT_GE(c.veces, 1);
    EXPECT_EQ(Inter.Pto_Bajo_Cursor, cerca);
    EXPECT_EQ(Captura.Marcador.X, Pantalla_X(Busca_Ax + 2));
    EXPECT_EQ(Inter.Busqueda_En_Curso, 0);
}

// The flag is on while a search runs and takes back its former value however the search leaves:
// at its end, on an early return, and inside another search (a click handled while one yields).
TEST(Busqueda_Raton, LaBanderaVuelveAlSalirLaBusqueda) {
    Dibujo_Base();
    Punto(10, 10);
    QString lista;
    int32_t pol = 0, seg = 0;
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"point search, one point only", [&] { Pto_Cercano(10, 10, lista, 0); }},
        {"polyline search, none", [&] { Polilinea_cercana(10, 10, pol, seg); }},
        {"polyline search, damaged table", [&] {
             W.NPol = 5;
             Polilinea_cercana(10, 10, pol, seg);
             W.NPol = 0;
         }},
    };
    for (int16_t antes : {int16_t(0), int16_t(-1)}) {
        for (const auto& [nombre, busca] : casos) {
            Inter.Busqueda_En_Curso = antes;
            busca();
            EXPECT_EQ(Inter.Busqueda_En_Curso, antes) << nombre;
        }
    }
    // Outside a mouse move a search neither yields nor stops, whatever the stop request says.
    obra_busca_puntos();
    Cesiones_Busqueda c;
    Inter.Busqueda_Parar = 1.0;
    EXPECT_EQ(Pto_Cercano(Busca_Ax, Busca_Ay, lista, 0), -1);
    Inter.Busqueda_Parar = 1.0;
    Polilinea_cercana(Busca_Bx, Busca_By, pol, seg);
    EXPECT_EQ(pol, W.NPol);
    EXPECT_EQ(c.veces, 0);
    EXPECT_FALSE(Busqueda_Cortada());
}
