#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "prueba_obra.h"
#include "prueba_util.h"
#include "work/en3d_estado.h"
#include "work/vista.h"

using namespace qlm;

namespace {

// Adds one point and records: snapshot k holds k points.
void punto_y_graba() {
    Punto_crea(QString::number(W.NPuntos + 1), W.NPuntos, 0, 0, QString(), 0);
    Deshacer(0);
}

} // namespace

TEST(Deshacer, AnilloDeVeinte) {
    prueba::Obra({"PLANTA"});
    for (int i = 0; i < 20; ++i) punto_y_graba();
    EXPECT_EQ(Deshacer_Estado.Anillo[1].Puntos.NPuntos, 1);  // no shift yet
    for (int i = 0; i < 5; ++i) punto_y_graba();
    EXPECT_EQ(Deshacer_Estado.Pos, 20);
    EXPECT_EQ(Deshacer_Estado.Max, 20);
    EXPECT_EQ(Deshacer_Estado.Anillo[1].Puntos.NPuntos, 6);
    EXPECT_EQ(Deshacer_Estado.Anillo[20].Puntos.NPuntos, 25);
}

TEST(Deshacer, DeshacerYRehacer) {
    prueba::Obra({"PLANTA"});
    Deshacer(-1);
    punto_y_graba();
    Deshacer(1);  // one record, one undo: nothing to restore
    EXPECT_EQ(Deshacer_Estado.Pos, 1);
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_FALSE(Deshacer_Estado.Ver_Deshacer);
    punto_y_graba();
    punto_y_graba();  // snapshots 1, 2, 3 in slots 1..3
    Deshacer(1);
    Deshacer(1);
    EXPECT_EQ(W.NPuntos, 1);
    punto_y_graba();  // goes to slot 2; redo still reaches slot 3
    EXPECT_EQ(Deshacer_Estado.Pos, 2);
    EXPECT_EQ(Deshacer_Estado.Max, 3);
    Deshacer(2);
    EXPECT_EQ(W.NPuntos, 3);
    Deshacer(2);  // at the limit: nothing restored, redo button hidden
    EXPECT_EQ(Deshacer_Estado.Pos, 3);
    EXPECT_FALSE(Deshacer_Estado.Ver_Rehacer);
}

TEST(Deshacer, NadaSinEntidadesYTextoSolo) {
    prueba::Obra({"PLANTA"});
    Deshacer(0);
    EXPECT_EQ(Deshacer_Estado.Pos, 0);
    Crea_Texto(QStringLiteral("t"), 0, 0, 0, 1, QString(), 0, 0);
    Deshacer(0);
    EXPECT_EQ(Deshacer_Estado.Pos, 1);
}

// The 3D view keeps the stored coordinates true, so undo works in it as anywhere.
TEST(Deshacer, TambienConLaVista3D) {
    prueba::Obra({"PLANTA"});
    punto_y_graba();
    En3D_Estado.Activa = -1;
    punto_y_graba();
    Deshacer(1);
    EXPECT_EQ(Deshacer_Estado.Pos, 1);
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_EQ(En3D_Estado.Activa, 0);  // one point is too few for the view: it closes
}

// A mistaken delete on a large survey is taken back like any other: the ring works whatever the
// number of points, polylines and triangles (each above a size that once switched undo off).
TEST(Deshacer, SinLimiteDeTamano) {
    prueba::Obra({"PLANTA"});
    const int32_t n = 60000, nt = 160000;
    W.NPuntos = n;
    W.PtoNum.Redim(n); W.PtoX.Redim(n); W.PtoY.Redim(n); W.PtoZ.Redim(n);
    W.PtoCod.Redim(n); W.PtoTxt.Redim(n); W.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) W.PtoX[i] = i, W.PtoY[i] = i % 300;
    W.NTri = nt;
    W.Tri1.Redim(nt); W.Tri2.Redim(nt); W.Tri3.Redim(nt);
    for (int32_t t = 1; t <= nt; ++t) W.Tri1[t] = 1 + t % (n - 2), W.Tri2[t] = W.Tri1[t] + 1, W.Tri3[t] = W.Tri1[t] + 2;
    W.NPol = n;
    W.Poli_Datos.Redim(n);
    for (int32_t i = 1; i < n; ++i) {
        W.Poli_Datos[i].NVertices = 2;
        W.Poli_Datos[i].Vertices.Redim(2);
        W.Poli_Datos[i].Vertices[1] = i, W.Poli_Datos[i].Vertices[2] = i + 1;
    }
    W.NPol = n - 1;
    Deshacer(-1);
    Deshacer(0);
    W.PtoX[7] = -1;  // an edit after the snapshot
    Deshacer(0);
    W.NPuntos = 1, W.NTri = 0, W.NPol = 0;  // nearly everything deleted
    Deshacer(0);
    EXPECT_EQ(Deshacer_Estado.Pos, 3);
    Deshacer(1);
    EXPECT_EQ(W.NPuntos, n);
    EXPECT_EQ(W.NTri, nt);
    EXPECT_EQ(W.NPol, n - 1);
    EXPECT_EQ(W.PtoX[7], -1);
    Deshacer(1);
    EXPECT_EQ(W.PtoX[7], 7);
    Deshacer(2);
    EXPECT_EQ(W.PtoX[7], -1);
    EXPECT_TRUE(Deshacer_Estado.Ver_Deshacer);
    EXPECT_TRUE(Deshacer_Estado.Ver_Rehacer);
}

TEST(Deshacer, NuncaEnOtroDibujo) {
    prueba::Obra({"PLANTA", "PLANTA"});
    punto_y_graba();
    punto_y_graba();
    M_Dibujo_Pon(2, -1);  // a command switched drawings internally, the ring was not reset
    Punto_crea(QStringLiteral("x"), 0, 0, 0, QString(), 0);
    Deshacer(1);
    EXPECT_EQ(W.NPuntos, 1);  // drawing 2 untouched
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 2);
    // after a reset, redo finds only blank slots and restores nothing
    Deshacer(-1);
    Deshacer(2);
    EXPECT_EQ(W.NPuntos, 1);
}

TEST(Deshacer, SinCurvasTrasDeshacer) {
    prueba::Obra({"PLANTA"});
    punto_y_graba();
    W.Curvado_Datos.NCurvas = 1;
    W.Curvado_Datos.Curvas.Redim(1);
    punto_y_graba();
    Deshacer(1);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, 0);
}

// An undo or redo that restores a snapshot draws the drawing again; one that runs out does not.
TEST(Deshacer, RedibujaLoRestaurado) {
    prueba::Obra({"PLANTA"});
    Deshacer(-1);
    punto_y_graba();
    punto_y_graba();
    const int32_t antes = Vista.Redibujo_Contador;
    Deshacer(1);
    EXPECT_EQ(Vista.Redibujo_Contador, antes + 1);
    Deshacer(1);
    EXPECT_EQ(Vista.Redibujo_Contador, antes + 1);
    Deshacer(2);
    EXPECT_EQ(Vista.Redibujo_Contador, antes + 2);
    EXPECT_EQ(W.NPuntos, 2);
}
