/*
 * Checks the repairs made to a work whose arrays, counts and indices disagree. The tests build a
 * small work through the constructors, damage W, Doc or Seleccion by direct assignment, run one
 * cleaning function and look at what is left. Repairs can be asked for through pending requests,
 * or run before a command, where data already found sound is skipped until something writes it.
 * Arrays of points, polylines, texts and layers are used from element 1, while triangles start at
 * slot 0 and NTri is the last slot in use.
 */
#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace qlm;

namespace {

// Point i lies at (i, i, 0) on layer 1, the layer added here. The tests rely on these indices:
// with puntos(8), any vertex or corner outside 1 to 8 is bad.
void puntos(int32_t n) {
    Capa_Anade(QStringLiteral("C1"), -1, 255, 0);
    for (int32_t i = 1; i <= n; ++i) Punto_crea(QString::number(i), i, i, 0, QString(), 1);
}

// Takes the vertices as given, bad ones included, and copies them to elements 1 to n, as the
// polyline constructor is called with a 1-based array.
void pol(std::initializer_list<int32_t> v) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    int32_t k = 1;
    for (int32_t x : v) a[k++] = x;
    Pol_crea_de_Ptos(int32_t(v.size()), a, 1);
}

// Reads through const access, so the check itself never asks for a writable element of the arrays
// it inspects.
std::vector<int32_t> vertices(int32_t i) {
    std::vector<int32_t> r;
    const Poli_Datos& p = std::as_const(W.Poli_Datos)[i];
    for (int32_t k = 1; k <= p.NVertices; ++k) r.push_back(p.Vertices[k]);
    return r;
}

} // namespace

TEST(Limpieza, PolilineasFiltradasYDescartadasEnOrden) {
    puntos(8);
    // The repeated 3 collapses into one, and 0 and 9 are not among the eight points.
    pol({3, 3, 5, 0, 9});  // -> 3, 5
    pol({4, 4});           // dropped: one vertex left
    pol({1, 2, 1});        // kept whole (closing vertex)
    pol({6, 7});
    W.Poli_Datos[4].Vertices.Redim_Preserve(5);  // more elements than its count: dropped
    // A mark to see that the other fields stay with the polyline when its vertices are filtered.
    W.Poli_Datos[1].Color = 77;
    Limpieza_Marca(limpieza::Polilineas);
    Limpia_Polis();
    ASSERT_EQ(W.NPol, 2);
    EXPECT_EQ(vertices(1), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(W.Poli_Datos[1].Color, 77);
    // The third polyline moves up to place 2, because the second was dropped; the order of the
    // survivors is kept.
    EXPECT_EQ(vertices(2), (std::vector<int32_t>{1, 2, 1}));
    EXPECT_EQ(W.Poli_Datos.Limite_Superior(), 2);
    // Cleaning the polylines also settles the request marked above.
    EXPECT_FALSE(Limpieza_Pedida(limpieza::Polilineas));
}

TEST(Limpieza, PolilineasSanasNoSeCopian) {
    puntos(3);
    pol({1, 2, 3});
    const Arreglo<qlm::Poli_Datos> antes = W.Poli_Datos;
    Limpia_Polis();
    // With nothing to repair the array must not be written at all: it still shares its storage
    // with the copy taken before.
    EXPECT_TRUE(W.Poli_Datos.Comparte_Con(antes));
}

TEST(Limpieza, TriangulosMalosSeCompactan) {
    puntos(8);
    // NTri 2 means three triangles, in slots 0, 1 and 2.
    W.NTri = 2;
    W.Tri1.Redim(2); W.Tri2.Redim(2); W.Tri3.Redim(2);
    // The second triangle repeats corner 1 and the third names point 9 of 8, so only the first one
    // is sound.
    const int32_t t[3][3] = {{1, 2, 3}, {1, 1, 4}, {2, 3, 9}};
    for (int i = 0; i < 3; ++i) { W.Tri1[i] = t[i][0]; W.Tri2[i] = t[i][1]; W.Tri3[i] = t[i][2]; }
    W.Curvado_Datos.NCurvas = 5;
    Limpia_MDT();
    // 0 here means one triangle left, the one in slot 0, not an empty model.
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri1[0], 1); EXPECT_EQ(W.Tri2[0], 2); EXPECT_EQ(W.Tri3[0], 3);
    // The contours go too, as the triangles they belonged to have changed.
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);

    // every triangle bad: NTri -1, arrays keep their size, the request stays
    W.NTri = 1;
    W.Tri1.Redim(1); W.Tri2.Redim(1); W.Tri3.Redim(1);
    Limpieza_Marca(limpieza::Triangulos);
    Limpia_MDT();
    EXPECT_EQ(W.NTri, -1);
    EXPECT_EQ(W.Tri1.Limite_Superior(), 1);
    // Unlike the polylines above, where the request is cleared.
    EXPECT_TRUE(Limpieza_Pedida(limpieza::Triangulos));
}

// The triangles and the points' layers found sound are not read again before the next command
// unless something wrote them since: each way of writing them is seen and repaired.
TEST(Limpieza, LoHalladoSanoSeLeeDeNuevoTrasEscribirse) {
    struct Caso {
        const char* nombre;
        // The damage done between the two cleaning passes.
        std::function<void()> estropea;
        int32_t ntri;                      // triangles left
        int16_t capa5;                     // layer of point 5 then
        std::vector<int32_t> pol;          // vertices of the polyline then
    };
    // In the first case the second pass must change nothing. Corner 99 does not exist, so the
    // triangle in slot 1 goes and NTri falls from 1 to 0. With three points left, that triangle
    // and the polyline both lose point 4. Layer 7 becomes 1, the only layer. A vertex count of 3
    // against four elements drops the whole polyline. Writing 3 in Tri1[1] gives corners 3, 3, 4,
    // a repeated corner.
    const std::vector<Caso> casos = {
        {"nothing written", [] {}, 1, 1, {1, 2, 3, 4}},
        {"a corner written", [] { W.Tri3[1] = 99; }, 0, 1, {1, 2, 3, 4}},
        {"the point count lowered", [] { W.NPuntos = 3; }, 0, 1, {1, 2, 3}},
        {"a layer written", [] { W.PtoCapa[5] = 7; }, 1, 1, {1, 2, 3, 4}},
        {"a vertex written", [] { W.Poli_Datos[1].Vertices[2] = 99; }, 1, 1, {1, 3, 4}},
        {"a vertex count written", [] { W.Poli_Datos[1].NVertices = 3; }, 1, 1, {}},
        // An edit in place lets go of the copies first and then writes where the arrays are.
        {"written in place", [] { Limpieza_Suelta_Copias(), W.Tri1.Datos_Escritura()[1] = 3; }, 0, 1, {1, 2, 3, 4}},
        {"a layer written in place", [] { Limpieza_Suelta_Copias(), W.PtoCapa.Datos_Escritura()[5] = 0; }, 1, 1, {1, 2, 3, 4}},
        // The polylines' copy outlives that: a polyline written then is still read again.
        {"a vertex written after letting go", [] { Limpieza_Suelta_Copias(), W.Poli_Datos[1].Vertices[4] = 0; }, 1, 1, {1, 2, 3}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        // Starts each case from a fresh state, so that nothing found sound in the previous one is
        // carried over.
        Estado_Reiniciar();
        puntos(8);
        pol({1, 2, 3, 4});
        W.NTri = 1;
        W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
        W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
        W.Tri1[1] = 2, W.Tri2[1] = 3, W.Tri3[1] = 4;
        // This first pass finds everything sound; only then does the damage test whether the
        // second pass notices the write.
        Limpieza_Antes_De_Orden();
        ASSERT_EQ(W.NTri, 1);
        EXPECT_TRUE(Limpieza_Sana().polilineas);
        k.estropea();
        Limpieza_Antes_De_Orden();
        EXPECT_EQ(W.NTri, k.ntri);
        EXPECT_EQ(std::as_const(W.PtoCapa)[5], k.capa5);
        EXPECT_EQ(W.NPol, k.pol.empty() ? 0 : 1);
        if (W.NPol == 1) EXPECT_EQ(vertices(1), k.pol);
        // Whatever was repaired, the polylines count as sound again after the pass.
        EXPECT_TRUE(Limpieza_Sana().polilineas);
    }
}

TEST(Limpieza, TextosYCapasYPuntos) {
    puntos(2);
    Capa_Anade(QStringLiteral("C2"), -1, 0, 0);
    Crea_Texto(QStringLiteral("a"), 0, 0, 0, 1, QString(), 0, 0);
    Crea_Texto(QStringLiteral("b"), 0, 0, 0, 1, QString(), 0, 0);
    Crea_Texto(QStringLiteral("c"), 0, 0, 0, 1, QString(), 0, 0);
    // Text a has a layer that does not exist and b is empty: a is repaired, b is dropped and c
    // moves up to place 2.
    W.Texto_Datos[1].Capa = 0;
    W.Texto_Datos[2].Texto.clear();
    Limpia_Textos();
    ASSERT_EQ(W.NTex, 2);
    EXPECT_EQ(W.Texto_Datos[1].Capa, 2);  // layer 0 goes to the last layer
    EXPECT_EQ(W.Texto_Datos[2].Texto, QStringLiteral("c"));

    W.Capa_Datos[1].Grosor = 0.5f;
    W.Capa_Datos[2].Grosor = 0;
    W.NCapas = 5;  // more than the array holds
    Limpia_Capas();
    // The count comes down to what the array holds. A thickness of 0 becomes 1, and a valid 0.5 is
    // left alone.
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_FLOAT_EQ(W.Capa_Datos[1].Grosor, 0.5f);
    EXPECT_FLOAT_EQ(W.Capa_Datos[2].Grosor, 1.0f);

    // Layer 9 does not exist and goes to the last one, 2; the layers were cleaned just before, so
    // their count is right by now.
    W.PtoCapa[1] = 9;
    W.NPuntos = 7;
    W.PtoTxt.Redim_Preserve(0);  // a shorter companion array is padded, not trusted
    Limpia_Puntos();
    // The count of 7 falls to the two points the arrays really hold.
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.PtoCapa[1], 2);
    EXPECT_EQ(W.PtoTxt.Limite_Superior(), 2);
}

TEST(Limpieza, PendientesSeAtiendenYQuedanACero) {
    puntos(2);
    // Both vertices are the same point, so one is left and the polyline has to go.
    pol({1, 1});
    Sesion.Limpieza_Pendiente = QStringLiteral("01000100");
    Limpieza_Atiende();
    EXPECT_EQ(Sesion.Limpieza_Pendiente, QStringLiteral("00000000"));
    EXPECT_EQ(W.NPol, 0);
}

TEST(Limpieza, SeleccionRecortada) {
    puntos(2);
    // The count says 5 but the array has three elements, so reading up to the count would run past
    // its end.
    Seleccion.NSelPto = 5;
    Seleccion.SelPto.Redim(3);
    Seleccion.SelPto[1] = 1; Seleccion.SelPto[2] = 7; Seleccion.SelPto[3] = 2;
    W.PtoCapa[2] = 0;
    Limpia_Sel();
    // The three entries, 1, 7 read as 2, and 2, name only two points.
    EXPECT_EQ(Seleccion.NSelPto, 2);
    EXPECT_EQ(W.PtoCapa[2], 1);  // index 7 is read as NPuntos = 2; its layer repaired
}

TEST(Limpieza, DibujosSobrantesYActivo) {
    // Sets the table, its count and the active drawing directly, without the functions that keep
    // them in step.
    auto tabla = [](std::initializer_list<const char*> tipos_, int32_t activo) {
        Doc.Dibujos.Redim(int32_t(tipos_.size()));
        int32_t i = 1;
        for (const char* t : tipos_) {
            Doc.Dibujos[i].Tipo = QString::fromLatin1(t);
            Doc.Dibujos[i].Nombre = QStringLiteral("D") + QString::number(i);
            ++i;
        }
        Doc.NDibujos = int32_t(tipos_.size());
        Doc.Dibujo_Actual = activo;
    };
    // A work keeps one DATOS1 drawing: the second is removed, and the active one, 3, comes before
    // it and keeps its number.
    tabla({"PLANTA", "DATOS1", "PLANTA", "DATOS1"}, 3);
    Limpia_Dibujos();
    EXPECT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos.Limite_Superior(), 3);  // the table never drifts from the count
    EXPECT_EQ(Doc.Dibujo_Actual, 3);

    // Now the active drawing is the surplus one. The active number falls back to 3, whose single
    // packed point then shows up in W.
    tabla({"PLANTA", "DATOS1", "PLANTA", "DATOS1"}, 4);
    Doc.Dibujos[3].Puntos.NPuntos = 1;
    Doc.Dibujos[3].Puntos.PtoX.Redim(1);
    Limpia_Dibujos();
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(W.NPuntos, 1);  // the remembered drawing was unpacked
}

TEST(Limpieza, TablaDeDibujosRota) {
    Doc.NDibujos = 4;
    Doc.Dibujo_Actual = 3;
    // The count still says four drawings, but the table has no elements at all.
    Doc.Dibujos.Erase();
    Dibujos_Corrige_Error();
    EXPECT_EQ(prueba::Guion().Textos(),
              (QStringList{QStringLiteral("Error corregido en fichero"), QStringLiteral("Error corregido en fichero_")}));
    // Table, count and active drawing agree again, on a single drawing.
    EXPECT_EQ(Doc.Dibujos.Limite_Superior(), 1);
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
}

TEST(Limpieza, BorraTodoDejaTodoACero) {
    puntos(3);
    pol({1, 2});
    Crea_Texto(QStringLiteral("t"), 0, 0, 0, 1, QString(), 0, 0);
    Borra_Todo();
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(W.NPol, 0);
    EXPECT_EQ(W.NTex, 0);
    EXPECT_EQ(W.NCapas, 0);
    EXPECT_EQ(W.CapaActual, 0);
    // The arrays are gone while NTri is 0, which alone would read as one triangle; Borra_MDT below
    // leaves -1 instead.
    EXPECT_EQ(W.NTri, 0);
    EXPECT_FALSE(W.Tri1.Dimensionado());
    // The display flags go back to a starting value that is not zero.
    EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), 4);
    Borra_MDT();
    EXPECT_EQ(W.NTri, -1);
}

// Clearing the arrays ends the pending command, whose picked indices would point into arrays
// that are gone; a batch over many drawings keeps it.
TEST(Limpieza, BorraTodoTerminaLaOrdenPendienteSalvoEnLote) {
    for (const int16_t lote : {int16_t(0), int16_t(-1)}) {
        Inter.Orden_Actual = QStringLiteral("Linea 2P");
        Inter.Pto1_Pendiente = -1;
        Sesion.Lote_Dibujos = lote;
        Borra_Todo();
        EXPECT_EQ(Inter.Orden_Actual.isEmpty(), lote == 0) << "lote " << lote;
        // Put back so that the batch flag does not reach whatever runs next.
        Sesion.Lote_Dibujos = 0;
    }
}
