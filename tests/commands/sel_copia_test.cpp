// Copy buffer, selection file and paste; moving, rotating and mirroring the selection.
#include "view/interaccion.h"
#include "commands/sel_copia.h"
#include "commands/sel_mover.h"
#include "work/seleccion_estado.h"
#include "work/fichero_estado.h"
#include "platform/portapapeles.h"
#include "prueba_util.h"
#include "sel_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Points the data directory at a fresh temporary folder for the life of the object. The destructor
// body clears the variable before the member `dir` is destroyed and removes the folder, so the
// setting never outlives the path it names. Declare it ahead of the first copy in a test.
struct Carpeta_Datos {
    QTemporaryDir dir;
    Carpeta_Datos() { qputenv("QUILOMA_DATA_DIR", dir.path().toUtf8()); }
    ~Carpeta_Datos() { qunsetenv("QUILOMA_DATA_DIR"); }
};

// Selection lists count from 1. The array is grown with its earlier entries kept, then the count
// is raised and used as the index, so array and count stay in step.
void sel_pol(int32_t p) {
    auto& s = Seleccion;
    s.SelPol.Redim_Preserve(s.NSelPol + 1);
    s.SelPol[++s.NSelPol] = p;
}

// Two layers; a polyline on layer 2 whose vertices lie on layers 1 and 2, a loose point, a text.
void obra_de_copia() {
    Doc.NDibujos = 1, Doc.Dibujo_Actual = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Dibujo_Base(2);
    Punto(5, 5, 1);                                // 1: not copied
    // These become points 2 and 3, one on each layer, so the polyline brings both layers into a
    // copy even though it lies on layer 2 itself.
    const int32_t a = Punto(0, 0, 2), b = Punto(10, 0, 1);
    Polilinea({a, b}, 0, 2);
    Punto(20, 20, 1);                              // 4
}

} // namespace

TEST(Sel_Copia, BufferPodadoInformeYFichero) {
    Carpeta_Datos datos;
    obra_de_copia();
    sel_pol(1);
    Sel_copia(0, -1);
    const Dibujo& d = Copia.Sel_Copia_Datos;
    EXPECT_EQ(d.Puntos.NPuntos, 2);
    // Point 2 of the drawing is the first point in the buffer. It keeps its number "2", while the
    // polyline's vertex is renumbered to the buffer's index 1.
    EXPECT_EQ(d.Puntos.PtoNum[1], "2");
    EXPECT_EQ(d.Capas.NCapas, 2);
    EXPECT_EQ(d.Polilineas.NPol, 1);
    EXPECT_EQ(d.Polilineas.Poli_Datos[1].Vertices[1], 1);
    EXPECT_EQ(d.Polilineas.Poli_Datos[1].Capa, 2);
    EXPECT_EQ(Copia.Sel_Copiada, -1);
    // A heading followed by the report. Kinds with nothing copied get no line, so texts and
    // triangles are absent here.
    EXPECT_EQ(Portapapeles_Texto(), QStringLiteral("Quiloma 2024\r\nEntidades copiadas:\r\n\r\n"
                                                   "Puntos     -          2\r\n"
                                                   "Polilíneas -          1\r\n"
                                                   "Capas      -          2\r\n"));
    EXPECT_TRUE(Sel_en_Disco_Hay());
    // Another copy of the program pastes from the file.
    Copia = Copia_Estado{};
    ASSERT_TRUE(Sel_en_Disco_Pega());
    EXPECT_EQ(Copia.Sel_Copia_Datos, d);
}

TEST(Sel_Copia, SoloPuntosUnaLineaYTrianguloSinModelo) {
    Dibujo_Base();
    const int32_t a = Punto(0, 0), b = Punto(1, 0), c = Punto(0, 1);
    Triangulos({{a, b, c}, {b, c, a}});
    // Triangle slots count from 0 although the selection list counts from 1, so the value 1 picks
    // the second triangle, {b, c, a}.
    Seleccion.NSelTri = 1, Seleccion.SelTri.Redim(1), Seleccion.SelTri[1] = 1;
    const Dibujo d = Sel_Copia_Construye();
    EXPECT_EQ(d.Puntos.NPuntos, 3);
    EXPECT_EQ(d.Triangulos.NTri, 0) << "a single triangle is no terrain model";
    // NTri holds the last slot, not a count, so it is 0 with one triangle in slot 0. That
    // triangle's first corner is b, still index 2 because all three points were copied in order.
    EXPECT_EQ(d.Triangulos.Tri1[0], 2);
    // Without this the triangle would stay selected and its corners would be copied too, giving
    // three points in the report instead of one.
    Sel_Anula();
    Seleccion.NSelPto = 1, Seleccion.SelPto.Redim(1), Seleccion.SelPto[1] = 1;
    EXPECT_EQ(Sel_Copia_Informe(Sel_Copia_Construye()), QStringLiteral("\r\nPuntos     -          1\r\nCapas      -          1\r\n"));
}

TEST(Sel_Copia, FicheroDanadoNoPegaNadaYConservaElBuffer) {
    Carpeta_Datos datos;
    obra_de_copia();
    sel_pol(1);
    Sel_copia(0, -1);
    // A copy by value, not a reference, so that a change made to the buffer by the paste would
    // show in the comparison.
    const Dibujo previo = Copia.Sel_Copia_Datos;
    QFile f(Sel_Fichero());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the bytes contain zeros; built from the bare literal, the array
    // would end at the first of them, after one byte.
    f.write(QByteArray("\x04\x00PLAN\xff\xff\xff\xff\x00\x00", 12));
    f.close();
    const int32_t n = W.NPuntos;
    mn_pegar_sel_Click();
    EXPECT_EQ(W.NPuntos, n) << "nothing pasted";
    EXPECT_EQ(Copia.Sel_Copia_Datos, previo);
    EXPECT_EQ(prueba::Guion().informes.size(), 1u);
}

TEST(Sel_Copia, PegarDuplicaYSeleccionaLoPegado) {
    Carpeta_Datos datos;
    obra_de_copia();
    sel_pol(1);
    Sel_copia(0, 0);
    // Replaces the text that the copy left on the clipboard; the paste below must still deliver
    // the copied entities.
    Portapapeles_Pon(QStringLiteral("otro programa"));
    mn_pegar_sel_Click();
    // Four points plus the two in the buffer. The new ones are 5 and 6, and point 5 repeats both
    // the position and the number of point 2, so point numbers may occur twice after a paste.
    EXPECT_EQ(W.NPuntos, 6);
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(W.NCapas, 4) << "the buffer's layers are appended";
    EXPECT_EQ(W.PtoX[5], 0);
    EXPECT_EQ(W.PtoNum[5], "2");
    EXPECT_EQ(Seleccion.NSelPto, 2);
    EXPECT_EQ(Seleccion.SelPto[1], 5);
}

TEST(Sel_Copia, CopiarSinSeleccionAvisa) {
    Dibujo_Base();
    mn_copia_sel_Click();
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    EXPECT_EQ(prueba::Guion().mostrados[0].texto, "No hay ninguna entidad seleccionada");
    EXPECT_EQ(prueba::Guion().mostrados[0].titulo, "Copiar selección");
}

TEST(Sel_Mover, MoverArrastraVerticeCompartido) {
    obra_de_copia();
    // Only the point is selected, not the polyline. Polylines refer to points by index, so the
    // vertex moves with point 2 from (0, 0) to (3, -1), while the other end, point 3, stays at x =
    // 10.
    Seleccion.NSelPto = 1, Seleccion.SelPto.Redim(1), Seleccion.SelPto[1] = 2;
    Copia.Desplaza_X = 3, Copia.Desplaza_Y = -1;
    Seleccion_mover();
    EXPECT_EQ(W.PtoX[2], 3);
    EXPECT_EQ(W.PtoY[2], -1);
    EXPECT_EQ(W.PtoX[3], 10);
}

// Turning and mirroring go through the gon routines and their own constants for pi, so the
// figures hold to a few parts in ten thousand million of the distances involved.
TEST(Sel_Mover, GiroDeCienGonesYGirarTodo) {
    Dibujo_Base();
    Punto(10, 0);
    Crea_Texto(QStringLiteral("T"), 10, 0, 50, 1, QString(), 0, 0);
    Seleccion.NSelPto = 1, Seleccion.SelPto.Redim(1), Seleccion.SelPto[1] = 1;
    Seleccion.NSelTex = 1, Seleccion.SelTex.Redim(1), Seleccion.SelTex[1] = 1;
    Giro_Estado.Cx = 0, Giro_Estado.Cy = 0;
    // The selection and the centre are set before this call, and the call comes before the first
    // turn.
    Seleccion_Giro_Guarda();
    Inter.Pto1_X = 0, Inter.Pto1_Y = 10;           // reference at azimuth 0
    Seleccion_girar(10, 0, 0);                     // cursor at azimuth 100: r = -100
    // Azimuths run clockwise from the Y axis, 400 gons to the circle: the point starts at (10, 0),
    // azimuth 100, and a quarter turn takes it to azimuth 200, which is (0, -10).
    EXPECT_NEAR(W.PtoX[1], 0, 1e-8);
    EXPECT_NEAR(W.PtoY[1], -10, 1e-8);
    Seleccion_girar(0, 0, -1);
    EXPECT_NEAR(W.Texto_Datos[1].Orientacion, 150, 1e-9);
    const double x = W.PtoX[1], y = W.PtoY[1];
    // A full circle about a centre away from the origin must bring every coordinate back to where
    // it was.
    Girar_Todo(3, 4, 400);
    EXPECT_NEAR(W.PtoX[1], x, 1e-8);
    EXPECT_NEAR(W.PtoY[1], y, 1e-8);
}

TEST(Sel_Mover, SimetriaConPendienteYRespuestaVacia) {
    Dibujo_Base();
    Punto(10, 0);
    Seleccion.NSelPto = 1, Seleccion.SelPto.Redim(1), Seleccion.SelPto[1] = 1;
    // The answer is queued first because the call below asks for the slope while it runs.
    prueba::Guion().entradas.push_back(QStringLiteral("2"));
    double x = 0, y = 0;
    Simetria_seleccion(-1, QStringLiteral("XP"), x, y);
    ASSERT_EQ(W.NPuntos, 2);
    EXPECT_NEAR(W.PtoX[2], -10, 1e-5);
    // The slope is a percentage of the distance to the axis: 2 % of 10 raises the image by 0.2.
    EXPECT_NEAR(W.PtoY[2], 0.2, 1e-5);
    EXPECT_EQ(W.PtoX[1], 10);
    prueba::Guion().entradas.push_back(QString());
    Simetria_seleccion(-1, QStringLiteral("YP"), x, y);
    ASSERT_EQ(W.NPuntos, 3);
    // Point 3 lies at 10, not at -10, so the second call duplicated the original point and not the
    // image made by the first.
    EXPECT_EQ(W.PtoX[3], 10) << "an empty slope leaves the duplicate where it was made";
}
