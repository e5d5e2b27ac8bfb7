// The pickers' grids follow point edits without being rebuilt: boxes changed and ids renumbered
// give the candidates a fresh build gives, and after moving, creating and deleting points the
// point snap and the triangle under the cursor are what the plain scans find.
#include "arnes.h"
#include "view/triangulos_indice.h"
#include "view/puntos_indice.h"
#include "view/indices_edicion.h"
#include "view/busqueda.h"
#include "model/captura_punto.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "platform/dialogos.h"
#include "view/sel_elimina.h"
#include "work/sel_indices.h"
#include "sel_fixture.h"
#include "view/mdt_tocado.h"
#include "terrain/mdt_triangulo.h"
#include "work/deshacer.h"
#include "work/limpieza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Caja = Rejilla_Cajas::Caja;

std::vector<int32_t> a_mano(const std::vector<Caja>& cajas, double x0, double y0, double x1, double y1) {
    std::vector<int32_t> r;
    for (const Caja& c : cajas)
        if (c.x0 <= x1 && x0 <= c.x1 && c.y0 <= y1 && y0 <= c.y1) r.push_back(c.id);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

// Every candidate a box query gives is an id with a box meeting the query, and every such id is
// given (the grid may add ids whose boxes share a cell with the query but miss it).
void comprueba(const Rejilla_Cajas& r, const std::vector<Caja>& cajas, std::mt19937& g) {
    std::uniform_real_distribution<double> u(0, 1000);
    std::vector<int32_t> ids;
    for (int k = 0; k < 50; ++k) {
        const double x = u(g), y = u(g), l = u(g) / 50;
        ASSERT_TRUE(r.Consulta(x, y, x + l, y + l, ids));
        const auto esperado = a_mano(cajas, x, y, x + l, y + l);
        for (int32_t id : esperado) ASSERT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
        ASSERT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        for (int32_t id : ids) ASSERT_TRUE(std::any_of(cajas.begin(), cajas.end(), [&](const Caja& c) { return c.id == id; }));
        // The first candidate that a test takes, found without gathering the others, is the
        // first of them all that it takes.
        for (const int32_t resto : {0, 1, 2}) {
            const auto acepta = [&](int32_t id) { return id % 3 == resto; };
            int32_t primero = -2;
            ASSERT_TRUE(r.Primero(x, y, x + l, y + l, acepta, primero));
            const auto i = std::find_if(ids.begin(), ids.end(), acepta);
            EXPECT_EQ(primero, i == ids.end() ? -1 : *i);
        }
    }
    // Several boxes in one query: every id of any of them, each once, ascending.
    std::vector<Rejilla_Cajas::Consulta_Caja> qs;
    std::vector<int32_t> esperado;
    for (int k = 0; k < 40; ++k) {
        const double x = u(g), y = u(g), l = u(g) / 50;
        qs.push_back({x, y, x + l, y + l});
        const auto e = a_mano(cajas, x, y, x + l, y + l);
        esperado.insert(esperado.end(), e.begin(), e.end());
    }
    ASSERT_TRUE(r.Consulta(qs, ids));
    ASSERT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    ASSERT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    for (int32_t id : esperado) ASSERT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
}

int32_t pick_indice(double x, double y) {
    QString l;
    return Pto_Cercano(x, y, l, 0);
}

int32_t por_recorrido(double x, double y) {
    const double t = Caja_Captura_Px;
    for (int32_t i = 1; i <= W.NPuntos; ++i)
        if (x - t < W.PtoX[i] && W.PtoX[i] < x + t && y - t < W.PtoY[i] && W.PtoY[i] < y + t) return i;
    return -1;
}

// 160 x 160 points 5 apart, and a model of two triangles per cell of the first 80 x 80.
void obra() {
    Dibujo_Base();
    const int32_t lado = 160;
    Ptos_Redim(lado * lado);
    for (int32_t i = 1; i <= lado * lado; ++i) {
        W.PtoX[i] = 10 + ((i - 1) % lado) * 5.0;
        W.PtoY[i] = 10 + ((i - 1) / lado) * 5.0;
        W.PtoCapa[i] = 1;
    }
    Triangulos_Malla(lado, 80, 80);
}

} // namespace

TEST(Rejilla_Cajas, CambiosYRenumeracionComoUnaConstruccionNueva) {
    std::mt19937 g(11);
    std::uniform_real_distribution<double> u(0, 1000), l(0, 30);
    std::vector<Caja> cajas;
    for (int32_t id = 0; id < 3000; ++id) {
        const double x = u(g), y = u(g);
        cajas.push_back({id, x, y, x + l(g), y + l(g)});
        if (id % 10 == 0) cajas.push_back({id, x + 5, y, x + 6, y + 700}); // a second box, a long one
    }
    Rejilla_Cajas r;
    r.Construye(cajas);
    comprueba(r, cajas, g);
    for (int ronda = 0; ronda < 4; ++ronda) {
        // A few changes, or so many that most ids change several times (their boxes aside are
        // then found by cell, and the slots let go of are taken back).
        for (int k = 0; k < (ronda % 2 ? 9000 : 200); ++k) { // moved, some gone
            const int32_t id = int32_t(g() % 3000);
            std::erase_if(cajas, [&](const Caja& c) { return c.id == id; });
            std::vector<Caja> nuevas;
            if (k % 7) {
                const double x = u(g), y = u(g);
                nuevas.push_back({id, x, y, x + l(g), y + l(g)});
            }
            r.Cambia(id, nuevas);
            cajas.insert(cajas.end(), nuevas.begin(), nuevas.end());
        }
        ASSERT_FALSE(r.Saturada());
        comprueba(r, cajas, g);
        // A few ids gone in the middle, those after them closing up, taken lazily.
        const std::vector<int32_t> cortes{int32_t(100 + ronda), 1500, 2999};
        r.Renumera_Escalones(cortes, true);
        std::erase_if(cajas, [&](const Caja& c) { return std::binary_search(cortes.begin(), cortes.end(), c.id); });
        for (Caja& c : cajas) c.id -= int32_t(std::lower_bound(cortes.begin(), cortes.end(), c.id) - cortes.begin());
        comprueba(r, cajas, g);
        // Every third id gone, the rest closed up.
        std::vector<int32_t> nuevo(3000, -1);
        int32_t siguiente = 0;
        for (int32_t id = 0; id < 3000; ++id)
            if (id % 3 != ronda % 3) nuevo[size_t(id)] = siguiente++;
        r.Renumera(nuevo, -1);
        std::erase_if(cajas, [&](const Caja& c) { return nuevo[size_t(c.id)] < 0; });
        for (Caja& c : cajas) c.id = nuevo[size_t(c.id)];
        comprueba(r, cajas, g);
    }
}

// A query over a large part of a large grid (tens of thousands of candidates, most in several
// cells): each id whose box meets it comes once, in ascending order, whether the ids fill their
// range (a model's triangles) or lie far apart.
TEST(Rejilla_Cajas, UnaConsultaGrandeDaCadaIdUnaVezEnOrden) {
    for (const int32_t paso : {1, 7919}) {
        SCOPED_TRACE(paso);
        std::mt19937 g(5);
        std::uniform_real_distribution<double> u(0, 1000), l(0, 12);
        std::vector<Caja> cajas;
        for (int32_t k = 0; k < 120000; ++k) {
            const int32_t id = k * paso;
            const double x = u(g), y = u(g);
            cajas.push_back({id, x, y, x + l(g), y + l(g)});
            if (k % 5 == 0) cajas.push_back({id, x, y + 20, x + 1, y + 21}); // a second box elsewhere
        }
        Rejilla_Cajas r;
        r.Construye(cajas);
        std::vector<int32_t> ids;
        ASSERT_TRUE(r.Consulta(100, 100, 300, 600, ids));
        ASSERT_GT(ids.size(), 4096u);
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
        for (int32_t id : a_mano(cajas, 100, 100, 300, 600)) ASSERT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
        for (int32_t id : ids) ASSERT_TRUE(id % paso == 0 && id / paso < 120000) << id;
    }
}

// A large set built by several threads holds in every cell the ids a build on one thread puts
// there, in the same order (the boxes' order): the searches that take the first candidate that
// fits rely on it. Boxes cluster in rows of cells (the bands the threads share out are uneven),
// an id has several boxes, and some boxes are too large for the cells or not finite.
TEST(Rejilla_Cajas, ConstruidaPorVariosHilosEsLaDeUnSoloHilo) {
    std::mt19937 g(17);
    std::uniform_real_distribution<double> u(0, 1000), l(0, 4);
    std::normal_distribution<double> fila(300, 20);
    std::vector<Caja> cajas;
    for (int32_t k = 0; k < 90000; ++k) {
        const int32_t id = int32_t(g() % 60000); // ids out of order and repeated
        const double x = u(g), y = k % 3 ? fila(g) : u(g);
        cajas.push_back({id, x, y, x + l(g), y + l(g)});
        if (k % 997 == 0) cajas.push_back({id, x, 0, x + 600, 900});
        if (k % 4999 == 0) cajas.push_back({id, x, std::nan(""), x, y});
    }
    for (const double por_celda : {1.0, 2.0}) {
        Rejilla_Cajas uno;
        uno.Construye(cajas, por_celda, 1);
        for (const size_t hilos : {2u, 3u, 8u}) {
            Rejilla_Cajas varios;
            varios.Construye(cajas, por_celda, hilos);
            EXPECT_TRUE(varios.Misma_Construccion(uno)) << por_celda << ' ' << hilos;
        }
    }
}

// The pointer's search on a model whose triangle grid is not built (a model just made) finds by a
// scan what the grid would find, and leaves the grid to be built aside instead of building it, or
// waiting for it, on the spot; any other search waits for the grid and then uses it.
TEST(Edicion_Puntos, LaBusquedaDelPunteroNoEsperaLaRejillaDeTriangulos) {
    obra();
    const std::vector<std::pair<double, double>> sitios = {{12, 13}, {200.3, 101.7}, {398, 12}, {900, 900}};
    {
        // The grid started aside cannot be ready within the search, however the threads run.
        struct Retenidas {
            Retenidas() { Construye_Aparte_Retiene(true); }
            ~Retenidas() { Construye_Aparte_Retiene(false); }
        } retenidas;
        Busqueda_Sin_Esperar sin_esperar;
        Busqueda_Guarda busqueda;
        for (const auto& [x, y] : sitios) EXPECT_EQ(MDT_tocado(x, y, 0), triangulo_por_recorrido(x, y)) << x << ' ' << y;
        EXPECT_FALSE(Triangulos_Indice_Al_Dia());
    }
    for (const auto& [x, y] : sitios) EXPECT_EQ(MDT_tocado(x, y, 0), triangulo_por_recorrido(x, y)) << x << ' ' << y;
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
}

// A model made from the menu leaves its triangle grid and the point grid being built aside when
// the command ends: the first pointer move and the first paint of a part of the drawing find them
// ready instead of walking every triangle meanwhile.
TEST(Edicion_Puntos, TrasUnModeloNuevoLasRejillasSeConstruyenAparte) {
    obra();
    Borra_MDT();
    for (int32_t i = 1; i <= W.NPuntos; ++i) W.PtoZ[i] = 100 + 0.01 * W.PtoX[i] + 0.02 * W.PtoY[i];
    Dialogos_Guion_Instala();
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
    ASSERT_GE(W.NTri, 5000);
    ASSERT_FALSE(Triangulos_Indice_Al_Dia());
    Triangulos_Indice_Espera_Aparte();
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
    Puntos_Indice_Espera_Aparte();
    EXPECT_EQ(Indices.Puntos.n, W.NPuntos);
    EXPECT_TRUE(Indices.Puntos.X.Comparte_Con(W.PtoX));
}

// Moving, creating and deleting points: the snap and the triangle under the cursor agree with the
// plain scans, and neither grid is built again.
TEST(Edicion_Puntos, LaCapturaYElTrianguloSiguenLasEdicionesSinReconstruir) {
    obra();
    ASSERT_EQ(pick_indice(15, 15), por_recorrido(15, 15));
    ASSERT_EQ(MDT_tocado(12, 13, 0), triangulo_por_recorrido(12, 13));
    const int32_t puntos = Indices.Puntos.construcciones, triangulos = Indices.Triangulos.construcciones;
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u(0, 820);
    const auto revisa = [&](const char* que) {
        for (int k = 0; k < 40; ++k) {
            const double x = u(g), y = u(g);
            ASSERT_EQ(pick_indice(x, y), por_recorrido(x, y)) << que << ' ' << x << ' ' << y;
            const double a = 10 + u(g) / 2.1, b = 10 + u(g) / 2.1;
            ASSERT_EQ(MDT_tocado(a, b, 0), triangulo_por_recorrido(a, b)) << que << ' ' << a << ' ' << b;
        }
    };
    // A drag: the point follows the cursor step by step, inside the model and out of it; the
    // triangles that use it stretch across the model.
    const double x0 = W.PtoX[200], y0 = W.PtoY[200];
    for (int paso = 1; paso <= 30; ++paso) Punto_Coloca(200, 10 + paso * 0.1, 15 + paso * 0.13);
    Punto_Coloca(7000, 700, 3);
    revisa("movidos");
    EXPECT_EQ(pick_indice(700, 3), 7000);
    EXPECT_EQ(pick_indice(W.PtoX[200] + 0.5, W.PtoY[200]), por_recorrido(W.PtoX[200] + 0.5, W.PtoY[200]));
    for (double f = 0; f <= 1; f += 0.01) { // along the stretched triangles
        const double x = x0 + (W.PtoX[200] - x0) * f, y = y0 + 0.5 + (W.PtoY[200] - y0) * f;
        ASSERT_EQ(MDT_tocado(x, y, 0), triangulo_por_recorrido(x, y)) << f;
    }
    for (int k = 0; k < 25; ++k) { // beyond the lattice, where nothing else is under them
        const double x = 850 + (k % 5) * 30, y = 850 + (k / 5) * 30;
        const int32_t nuevo = Punto(x, y);
        EXPECT_EQ(pick_indice(x + 0.1, y), nuevo);
    }
    revisa("creados");
    // Deleting points renumbers the rest; the triangles that used them go.
    Seleccion.NSelPto = 3;
    Seleccion.SelPto.Redim(3);
    Seleccion.SelPto[1] = 2, Seleccion.SelPto[2] = 500, Seleccion.SelPto[3] = 25610;
    Sel_elimina(1, 0, 0, 0);
    ASSERT_EQ(W.NPuntos, 25622);
    revisa("borrados");
    EXPECT_EQ(Indices.Puntos.construcciones, puntos);
    EXPECT_EQ(Indices.Triangulos.construcciones, triangulos);
    // A write that does not go through an edit still counts: the grid is rebuilt for it.
    W.PtoX[9] = 600, W.PtoY[9] = 600;
    EXPECT_EQ(pick_indice(600, 600), 9);
    EXPECT_EQ(Indices.Puntos.construcciones, puntos + 1);
}

// Points put into the terrain model, inside triangles and on their sides: the triangle under the
// cursor stays the plain scan's, and the grid is not built again for each point.
TEST(Edicion_Puntos, ElTrianguloSigueLosPuntosMetidosEnElModelo) {
    obra();
    ASSERT_EQ(MDT_tocado(12, 13, 0), triangulo_por_recorrido(12, 13));
    const int32_t triangulos = Indices.Triangulos.construcciones;
    std::mt19937 g(9);
    std::uniform_real_distribution<double> u(11, 409);
    std::uniform_int_distribution<int> celda(1, 78);
    for (int k = 0; k < 40; ++k) {
        // Every third one halfway along a horizontal side.
        const double x = k % 3 == 0 ? 10 + 5 * celda(g) + 2.5 : u(g), y = k % 3 == 0 ? 10 + 5 * celda(g) : u(g);
        const int32_t antes = W.NTri;
        int32_t p = 0;
        MDT_pto_inserta(p, x, y);
        ASSERT_GT(W.NTri, antes) << k;
        ASSERT_EQ(W.PtoX[p], x);
    }
    for (int k = 0; k < 200; ++k) {
        const double a = u(g), b = u(g);
        ASSERT_EQ(MDT_tocado(a, b, 0), triangulo_por_recorrido(a, b)) << a << ' ' << b;
    }
    EXPECT_EQ(Indices.Triangulos.construcciones, triangulos);
}

// After a change the grids are not built for (an undo puts other arrays in place), a pointer move
// starts their builds aside; a point deleted meanwhile waits for those builds and keeps the grids
// in step, so the pick and the hover after the delete find them ready instead of building them
// again on the spot.
TEST(Edicion_Puntos, UnBorradoTomaLasRejillasQueSeConstruyenAparte) {
    obra();
    ASSERT_EQ(pick_indice(15, 15), por_recorrido(15, 15));
    ASSERT_EQ(MDT_tocado(12, 13, 0), triangulo_por_recorrido(12, 13));
    Arreglo<double> x = W.PtoX;
    x[5] += 0.25;
    W.PtoX = x;
    ASSERT_FALSE(Triangulos_Indice_Al_Dia());
    {
        const Busqueda_Desde_Raton raton;  // the move's pick starts the point grid aside
        pick_indice(15, 15);
    }
    ASSERT_EQ(Triangulos_Indice_Sin_Esperar(), nullptr); // as the redraw starts the triangle grids
    ASSERT_TRUE(Indices.Puntos.aparte && Indices.Triangulos.aparte);
    const int32_t puntos = Indices.Puntos.construcciones, triangulos = Indices.Triangulos.construcciones;
    Seleccion.NSelPto = 1;
    Seleccion.SelPto.Redim(1);
    Seleccion.SelPto[1] = 162;
    Sel_elimina(1, 0, 0, 0);
    EXPECT_TRUE(Triangulos_Indice_Al_Dia());
    EXPECT_EQ(Indices.Puntos.n, W.NPuntos);
    EXPECT_EQ(Indices.Puntos.construcciones, puntos + 1);
    EXPECT_EQ(Indices.Triangulos.construcciones, triangulos + 1);
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(10, 400);
    for (int k = 0; k < 100; ++k) {
        const double a = u(g), b = u(g);
        ASSERT_EQ(pick_indice(a, b), por_recorrido(a, b)) << a << ' ' << b;
        ASSERT_EQ(MDT_tocado(a, b, 0), triangulo_por_recorrido(a, b)) << a << ' ' << b;
    }
    EXPECT_EQ(Indices.Puntos.construcciones, puntos + 1);
    EXPECT_EQ(Indices.Triangulos.construcciones, triangulos + 1);
}

// Undo and redo put other arrays in place: the grids follow from what differs between them (points
// and triangles deleted, moved or added by one edit), so the picks after each step agree with the
// plain scans and neither grid is built again; when too much differs they are built anew.
TEST(Edicion_Puntos, DeshacerYRehacerSiguenConLasRejillas) {
    struct Caso {
        const char* que;
        std::function<void()> edita;
        bool sigue;                        // the grids follow the step
    };
    const std::vector<Caso> casos = {
        {"borrados", [] {
             Seleccion.NSelPto = 3;
             Seleccion.SelPto.Redim(3);
             Seleccion.SelPto[1] = 2, Seleccion.SelPto[2] = 500, Seleccion.SelPto[3] = 25610;
             Sel_elimina(1, 0, 0, 0);
         }, true},
        {"movidos", [] { Punto_Coloca(200, 12, 17.5), Punto_Coloca(7000, 700, 3); }, true},
        {"creados", [] { for (int k = 0; k < 5; ++k) Punto(850 + k * 30, 860); }, true},
        {"en el modelo", [] {
             int32_t p = 0;
             MDT_pto_inserta(p, 101.3, 57.9);
         }, true},
        {"demasiados", [] { for (int32_t i = 1; i <= W.NPuntos; i += 10) Punto_Coloca(i, W.PtoX[i] + 1, W.PtoY[i]); }, false},
    };
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(0, 820), m(10, 400);
    for (const Caso& c : casos) {
        obra();
        Obra_Un_Dibujo();
        Deshacer(-1);
        ASSERT_EQ(pick_indice(15, 15), por_recorrido(15, 15));
        ASSERT_EQ(MDT_tocado(12, 13, 0), triangulo_por_recorrido(12, 13));
        Deshacer(0);
        c.edita();
        const int32_t antes = 25600, despues = W.NPuntos;
        Deshacer(0);
        for (const auto& [modo, n] : {std::pair{1, antes}, {2, despues}}) {
            const int32_t puntos = Indices.Puntos.construcciones, triangulos = Indices.Triangulos.construcciones;
            Deshacer(int16_t(modo));
            ASSERT_EQ(W.NPuntos, n) << c.que << ' ' << modo;
            EXPECT_EQ(Triangulos_Indice_Al_Dia(), c.sigue) << c.que << ' ' << modo;
            for (int k = 0; k < 60; ++k) {
                const double x = u(g), y = u(g), a = m(g), b = m(g);
                ASSERT_EQ(pick_indice(x, y), por_recorrido(x, y)) << c.que << ' ' << modo << ' ' << x << ' ' << y;
                ASSERT_EQ(MDT_tocado(a, b, 0), triangulo_por_recorrido(a, b)) << c.que << ' ' << modo << ' ' << a << ' ' << b;
            }
            EXPECT_EQ(Indices.Puntos.construcciones, puntos + (c.sigue ? 0 : 1)) << c.que << ' ' << modo;
            EXPECT_EQ(Indices.Triangulos.construcciones, triangulos + (c.sigue ? 0 : 1)) << c.que << ' ' << modo;
        }
    }
}

// A work opened again holds the same values in new storage: the grids built for the old storage
// are kept (not built again). One coordinate different anywhere, and they are built again and
// find the point where it now is.
TEST(Edicion_Puntos, UnaObraAbiertaDeNuevoConservaLasRejillas) {
    const auto en_otro_sitio = [](const auto& a) {
        std::remove_cvref_t<decltype(a)> r;
        r.Redim(a.Limite_Superior());
        std::ranges::copy(a.Datos(), r.Datos_Escritura().begin());
        return r;
    };
    for (const bool cambia : {false, true}) {
        SCOPED_TRACE(cambia ? "one point moved" : "the same values");
        obra();
        ASSERT_EQ(pick_indice(15, 15), por_recorrido(15, 15));
        ASSERT_EQ(MDT_tocado(12, 13, 0), triangulo_por_recorrido(12, 13));
        ASSERT_TRUE(Triangulos_Indice_Al_Dia());
        const int32_t puntos = Indices.Puntos.construcciones, triangulos = Indices.Triangulos.construcciones;
        const Trabajo& w = W;
        Arreglo<double> x = en_otro_sitio(w.PtoX);
        if (cambia) x[7] = 1234.5;
        W.PtoX = x;
        W.PtoY = en_otro_sitio(w.PtoY);
        W.Tri1 = en_otro_sitio(w.Tri1), W.Tri2 = en_otro_sitio(w.Tri2), W.Tri3 = en_otro_sitio(w.Tri3);
        Indices_Prepara_Aparte();
        Triangulos_Indice_Espera_Aparte();
        Puntos_Indice_Espera_Aparte();
        EXPECT_TRUE(Triangulos_Indice_Al_Dia());
        EXPECT_TRUE(Indices.Puntos.X.Comparte_Con(w.PtoX) && Indices.Triangulos.X.Comparte_Con(w.PtoX));
        EXPECT_EQ(Indices.Puntos.construcciones, puntos + cambia);
        EXPECT_EQ(Indices.Triangulos.construcciones, triangulos + cambia);
        EXPECT_EQ(pick_indice(1234.5, 10), cambia ? 7 : -1);
        EXPECT_EQ(pick_indice(40, 10), por_recorrido(40, 10));
        for (const auto& [a, b] : {std::pair{12.0, 13.0}, {31.0, 12.5}, {300.2, 200.7}})
            EXPECT_EQ(MDT_tocado(a, b, 0), triangulo_por_recorrido(a, b)) << a << ' ' << b;
    }
}

// One point far from a survey (300 km, 10,000 km) does not crowd the point grid: a pick's
// candidates and the cells it looks at are those of the survey alone, every point meeting the
// pick is still among them, the far point is found where it lies, and a build by several threads
// is that of one.
TEST(Rejilla_Cajas, UnPuntoLejanoNoLlenaLasCeldas) {
    constexpr int32_t n = 70000;
    std::mt19937 g(3);
    std::uniform_real_distribution<double> u(0, 2000);
    std::vector<double> X(n + 2, 0), Y(n + 2, 0);
    for (int32_t i = 1; i <= n; ++i) X[size_t(i)] = u(g), Y[size_t(i)] = u(g);
    struct Cifras {
        double candidatos = 0, celdas = 0;
    };
    const auto cifras = [&](const Rejilla_Cajas& r, int32_t total) {
        std::mt19937 h(4);
        Cifras c;
        std::vector<int32_t> ids;
        for (int k = 0; k < 300; ++k) {
            const double x = u(h), y = u(h);
            EXPECT_TRUE(r.Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5, ids));
            c.candidatos += double(ids.size()) / 300, c.celdas += double(r.Celdas_Consulta(x - 0.5, y - 0.5, x + 0.5, y + 0.5)) / 300;
            for (int32_t i = 1; i <= total; ++i)
                if (std::abs(X[size_t(i)] - x) <= 0.5 && std::abs(Y[size_t(i)] - y) <= 0.5)
                    EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), i)) << i;
        }
        return c;
    };
    Rejilla_Cajas solo;
    Rejilla_De_Puntos(solo, X, Y, n);
    const Cifras base = cifras(solo, n);
    ASSERT_LT(base.candidatos, 4);
    for (const double lejos : {300e3, 1e7}) {
        SCOPED_TRACE(lejos);
        X[n + 1] = Y[n + 1] = 2000 + lejos / std::sqrt(2.0);
        Rejilla_Cajas r;
        Rejilla_De_Puntos(r, X, Y, n + 1);
        const Cifras c = cifras(r, n + 1);
        EXPECT_LE(c.candidatos, 2 * base.candidatos);
        EXPECT_LE(c.celdas, 2 * base.celdas);
        std::vector<int32_t> ids;
        ASSERT_TRUE(r.Consulta(X[n + 1] - 0.5, Y[n + 1] - 0.5, X[n + 1] + 0.5, Y[n + 1] + 0.5, ids));
        EXPECT_EQ(ids, std::vector<int32_t>{n + 1});
        std::vector<Caja> cajas;
        for (int32_t i = 1; i <= n + 1; ++i) cajas.push_back({i, X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)]});
        Rejilla_Cajas uno, varios;
        uno.Construye(cajas, 2.0, 1);
        varios.Construye(cajas, 2.0, 8);
        EXPECT_TRUE(varios.Misma_Construccion(uno));
    }
}

// The snap on a lattice of points with one more far away takes what the plain scan takes, the far
// point included, through a grid whose picks cost what they cost without it.
TEST(Edicion_Puntos, LaCapturaConUnPuntoLejano) {
    double base = 0;
    for (const double lejos : {0.0, 300e3, 1e7}) {
        SCOPED_TRACE(lejos);
        Estado_Reiniciar();
        obra();
        const double d = 805 + lejos / std::sqrt(2.0);
        if (lejos > 0) Punto(d, d);
        std::mt19937 g(6);
        std::uniform_real_distribution<double> u(0, 820);
        for (int k = 0; k < 40; ++k) {
            const double x = u(g), y = u(g);
            ASSERT_EQ(pick_indice(x, y), por_recorrido(x, y)) << x << ' ' << y;
        }
        if (lejos > 0) EXPECT_EQ(pick_indice(d + 0.2, d), W.NPuntos);
        Cache_Puntos* c = Puntos_Indice_Vigente(false);
        ASSERT_NE(c, nullptr);
        double celdas = 0;
        for (int k = 0; k < 100; ++k) {
            const double x = u(g), y = u(g);
            ASSERT_TRUE(c->rejilla.Consulta(x - 1, y - 1, x + 1, y + 1, c->candidatos));
            celdas += double(c->rejilla.Celdas_Consulta(x - 1, y - 1, x + 1, y + 1)) + double(c->candidatos.size());
        }
        if (lejos == 0) base = celdas;
        EXPECT_LE(celdas, 2 * base);
    }
}
