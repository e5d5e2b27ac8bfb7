/*
 * Checks the point table: Tabla_De_Puntos turns points into rows, the rows are edited, and
 * Puntos_Aplica_Tabla writes them back and renumbers polylines and triangles. Each row carries in
 * origen the index of its point, which is how removed, reordered and added rows are told apart.
 * The first cases edit the table directly. The editor cases queue the edit with edita before
 * calling Puntos_Editor or Editor_Puntos_Sel, which run it as if the user had typed it.
 */
#include "work/seleccion_estado.h"
#include "dibujo_prueba.h"
#include "model/puntos_rejilla.h"
#include "model/puntos_renumera.h"
#include "prueba_util.h"

#include <gtest/gtest.h>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

std::vector<int32_t> todos() {
    std::vector<int32_t> r;
    for (int32_t i = 1; i <= W.NPuntos; ++i) r.push_back(i);
    return r;
}

// Queues one edit of the table.
void edita(std::function<void(Tabla_Puntos&)> f, bool acepta = true) {
    // The edit runs later, when the editor opens, so f and acepta are captured by value; returning
    // false stands for cancelling.
    Guion().ediciones_puntos.push_back([f, acepta](Tabla_Puntos& t) {
        f(t);
        return acepta;
    });
}

} // namespace

// Removing rows gives what the one-point cascade gives, point by point from the highest down.
TEST(Rejilla, QuitarFilasComoLaCascada) {
    std::mt19937 g(11);
    for (int vuelta = 0; vuelta < 15; ++vuelta) {
        Estado_Reiniciar();
        Dibujo_Puntos({});
        // X equals the point's number, so comparing X afterwards tells which points survived and
        // in what order.
        for (int i = 1; i <= 10; ++i) Ptos_crea_uno_NXYZC(QString::number(i), i, 0, 0, QString(), 1);
        for (int p = 0; p < 5; ++p) {
            std::vector<int32_t> v;
            // The limit is drawn again on each pass, giving 2 to 4 vertices; a point may repeat
            // within a polyline.
            for (int k = 0; k < 2 + int(g() % 3); ++k) v.push_back(1 + int32_t(g() % 10));
            Pol(v);
        }
        Triangulos({{1, 2, 3}, {3, 4, 5}, {5, 6, 7}, {7, 8, 9}, {9, 10, 1}});
        // Both draws can coincide, and then a single point is removed.
        std::set<int32_t> quita{int32_t(1 + g() % 10), int32_t(1 + g() % 10)};

        Trabajo oraculo = W;
        // Going from the highest down keeps the pending indices valid: removing 3 before 7 would
        // turn 7 into 6.
        for (auto it = quita.rbegin(); it != quita.rend(); ++it) {
            Triangulos_Quita_Punto(oraculo, *it);
            Polilineas_Quita_Punto(oraculo, *it, true, false);
            Puntos_Quita_Punto(oraculo, *it);
        }
        Tabla_Puntos t = Tabla_De_Puntos(W, todos(), QString());
        std::erase_if(t.filas, [&](const Tabla_Puntos::Fila& f) { return quita.count(f.origen) > 0; });
        Puntos_Aplica_Tabla(W, t);
        ASSERT_EQ(W.NPuntos, oraculo.NPuntos);
        for (int32_t i = 1; i <= W.NPuntos; ++i) EXPECT_EQ(W.PtoX[i], oraculo.PtoX[i]);
        ASSERT_EQ(W.NPol, oraculo.NPol);
        for (int32_t p = 1; p <= W.NPol; ++p) EXPECT_EQ(W.Poli_Datos[p], oraculo.Poli_Datos[p]);
        if (oraculo.NTri >= 1) {
            ASSERT_EQ(W.NTri, oraculo.NTri);
            // Triangles count from 0 and NTri is the last index, hence the inclusive loop.
            for (int32_t j = 0; j <= W.NTri; ++j) EXPECT_EQ(W.Tri1[j], oraculo.Tri1[j]);
        }
    }
}

// Rows reordered, or one removed and one added (the count unchanged), still keep every reference
// on its point.
TEST(Rejilla, ReordenarYSustituirNoDescolocaReferencias) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    W.PtoTxt[3] = QStringLiteral("nota");
    Pol({1, 3});
    Tabla_Puntos t = Tabla_De_Puntos(W, todos(), QString());
    // The origins go from 1, 2, 3 to 3, 2, 1, then to 3, 1 and finally 3, 1, 0. Old point 3 is now
    // 1 and old point 1 is now 2, so the polyline 1, 3 has to become 2, 1.
    std::swap(t.filas[0], t.filas[2]);
    t.filas.erase(t.filas.begin() + 1);  // point 2 goes
    // The final 0 is the origin of a row that comes from no existing point.
    t.filas.push_back({QStringLiteral("N"), QString(), 9, 9, 9, 1, 0});
    Puntos_Aplica_Tabla(W, t);
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_EQ(W.PtoTxt[1], QStringLiteral("nota"));
    EXPECT_EQ(Polilineas_Coordenadas(),
              (std::vector<std::vector<std::tuple<double, double, double>>>{{{0, 0, 0}, {2, 0, 0}}}));
    EXPECT_DOUBLE_EQ(W.PtoX[3], 9);
}

TEST(Rejilla, EditorDeTodosCapaNuevaYCancelar) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}});
    edita([](Tabla_Puntos& t) { t.filas[0].z = 5; }, false);
    Puntos_Editor();
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 0);
    edita([](Tabla_Puntos& t) {
        t.capas << QStringLiteral("Nueva");
        // A row's layer is a position in capas counted from 1, so the size after appending is the
        // new layer.
        t.filas[1].capa = int32_t(t.capas.size());
        t.filas[0].z = 5;
    });
    Puntos_Editor();
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 5);
    ASSERT_EQ(W.NCapas, 3);
    EXPECT_EQ(W.Capa_Datos[3].Activa, -1);
    EXPECT_EQ(W.PtoCapa[2], 3);
    // One point over the limit: the editor must refuse with a message.
    Ptos_Redim(32701);
    Puntos_Editor();
    EXPECT_EQ(Guion().Textos().value(0),
              QStringLiteral("El máximo nº de puntos admitido para \r\nesta versión es de 32700 y hay 32701 puntos"));
}

TEST(Rejilla, EditorDeLaSeleccion) {
    Dibujo_Puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    Pol({2, 3, 4});
    auto& s = Seleccion;
    s.NSelPol = 1, s.SelPol.Redim(1), s.SelPol[1] = 1; // its vertices, none picked by hand
    edita([](Tabla_Puntos& t) {
        ASSERT_EQ(t.filas.size(), 3u);
        // Drops old point 2. Point 1 was not in the table, so its absence must not remove it; old
        // points 3 and 4 become 2 and 3.
        t.filas.erase(t.filas.begin());
        for (auto& f : t.filas) f.z = 7;
    });
    Editor_Puntos_Sel();
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 0);
    EXPECT_DOUBLE_EQ(W.PtoZ[2], 7);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 7);
    EXPECT_EQ(Vertices(1), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Seleccion.NSelPto, 0);

    // The first run also cleared the polyline selection, so nothing is left to edit.
    Editor_Puntos_Sel();
    EXPECT_EQ(Guion().Textos().value(0), QStringLiteral("No hay puntos selecionados"));
}
