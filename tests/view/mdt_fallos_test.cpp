// Faults of the terrain display that are mended here, each with the case that showed it: zone
// polylines are no longer reordered in the drawing and zones of any size keep their order, a
// triangle outside every zone is never painted, an arc whose directions straddle north is drawn
// through its middle point, long contour lines are measured for labels, a tiny contour interval
// ends the traced contours, and a drawing holding contours gets them back when unpacked.
#include "pinta_prueba.h"
#include "vista_prueba.h"

#include "work/empaquetado.h"
#include "core/estado.h"
#include "view/mover_estado.h"
#include "platform/dialogos.h"
#include "terrain/curvado.h"
#include "terrain/curvas_rotulos.h"
#include "view/terreno_vista.h"
#include "view/pinta_curvado.h"
#include "view/pinta_mdt.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/tri_color_capa.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A 3 × 3 grid of points 100 m apart (8 triangles), at 0.5 m per pixel.
void modelo_fallos() {
    Estado_Reiniciar();
    Dibujo_Nuevo();
    Dialogos_Guion_Instala();
    Vista_Pon(2, 200);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) prueba::Punto(50 + i * 100.0, 50 + j * 100.0, 10 + i + j * 0.5, QString());
    W.NTri = 7;
    W.Tri1.Redim(7), W.Tri2.Redim(7), W.Tri3.Redim(7);
    int32_t t = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int32_t a = j * 3 + i + 1;
            W.Tri1[t] = a, W.Tri2[t] = a + 1, W.Tri3[t] = a + 4, ++t;
            W.Tri1[t] = a, W.Tri2[t] = a + 4, W.Tri3[t] = a + 3, ++t;
        }
}

int32_t capa(const char* nombre, int32_t color) {
    ++W.NCapas;
    W.Capa_Datos.Redim_Preserve(W.NCapas);
    W.Capa_Datos[W.NCapas] = Capa_Datos{QString::fromUtf8(nombre), -1, color, 0, 1};
    return W.NCapas;
}

} // namespace

TEST(MdtFallos, ZonasSinReordenarYDeCualquierTamano) {
    modelo_fallos();
    const int32_t interior = capa("Interior", RGB(0, 0, 255));
    const int32_t exterior = capa("Exterior", RGB(255, 0, 0));
    // The inner zone is the first cell of the grid (its corners are triangle corners); the outer
    // one runs round everything with a detour to corner 1, and its key does not fit in 32 bits.
    Polilinea({1, 2, 5, 4, 1}, 0, interior);
    const int32_t p = prueba::Punto(-900, -900, 0, QString()), q = prueba::Punto(1100, -900, 0, QString());
    const int32_t r = prueba::Punto(1100, 1100, 0, QString()), s = prueba::Punto(-900, 1100, 0, QString());
    Polilinea({p, q, r, s, 1, p}, 0, exterior);
    const auto antes = W.Poli_Datos;
    W.MDT_Color_Por_Pol = -1;
    Tri_Color.Recalcular = -1;
    Picture pic = Lienzo_Negro();
    Dibuja_Triangulos(pic, 0);
    EXPECT_TRUE(W.Poli_Datos == antes);                       // no polyline moved
    EXPECT_TRUE(static_cast<Dialogos_Guion&>(Dialogos()).informes.empty());
    // The middle triangles' test points lie inside the inner zone: blue wins over red.
    int azules = 0, rojos = 0;
    for (int32_t t = 0; t <= W.NTri; ++t) {
        azules += Tri_Color.Tri_Color_Capa[t] == interior;
        rojos += Tri_Color.Tri_Color_Capa[t] == exterior;
    }
    EXPECT_EQ(azules, 2);
    EXPECT_EQ(rojos, 6);
    // The touched-triangle pass paints no triangle that lies in no zone, whatever layer 0's colour.
    W.Capa_Datos[0].Color = RGB(0, 255, 0);
    Tri_Color.Tri_Color_Capa[0] = 0;
    pic = Lienzo_Negro();
    Mover.Mover_Triangulos = {0};
    Dibuja_Triangulos(pic, 1);
    EXPECT_EQ(Cuenta(pic, RGB(0, 255, 0)), 0);
}

// An arc from A through M to B whose directions from A are 390 and 10 gons: it passes through M.
TEST(MdtFallos, ArcoQueCruzaElNorte) {
    Estado_Reiniciar();
    Dibujo_Nuevo();
    Vista_Pon(1, 200);
    Picture pic = Lienzo_Negro();
    pic.ForeColor = RGB(255, 255, 0);      // the arc takes the picture's pen
    // Circle of radius 50 about (100, 50): A at its bottom, M left of the top, B right of the top.
    const double xc = 100, yc = 50, r = 50;
    auto en = [&](double grados) { return QPointF(xc + r * std::sin(grados * M_PI / 180), yc + r * std::cos(grados * M_PI / 180)); };
    const QPointF A = en(180), M = en(-9), B = en(9);
    Arco_Dibuja(pic, A.x(), A.y(), M.x(), M.y(), B.x(), B.y(), RGB(255, 255, 0));
    EXPECT_GT(Cuenta(pic, RGB(255, 255, 0), int(M.x()) - 3, 200 - int(M.y()) - 3, int(M.x()) + 3, 200 - int(M.y()) + 3), 0);
}

// A line of 40,000 vertices is measured whole (its vertex counter no longer overflows).
TEST(MdtFallos, CurvaLargaParaRotulos) {
    std::vector<Vertice_3D> v;
    for (int k = 0; k <= 40000; ++k) v.push_back({double(k), 0, 5});
    EXPECT_DOUBLE_EQ(Rotula_curvado_Longitud(v, 40000), 39999);
    // Its ends share their Y, so it gets no end labels: 39 along it.
    EXPECT_EQ(Rotulos_Automaticos(v, 40000, 2, 0.5, 1000).size(), 39u);
}

// A fine interval too small to move the level any further ends the traced contours.
TEST(MdtFallos, EquidistanciaDiminuta) {
    modelo_fallos();
    for (int32_t i = 1; i <= W.NPuntos; ++i) W.PtoZ[i] = 1e6 + (i % 2);
    W.Ver_Flags.Terreno.Equidistancia_Finas = 1e-11;
    Picture pic = Lienzo_Negro();
    Curvado_Directo_Dibuja(pic, 0);
    SUCCEED();
}

// Unpacking a drawing that held contours computes them again from its model.
TEST(MdtFallos, CurvasAlDesempaquetar) {
    modelo_fallos();
    W.Ver_Flags.Terreno.Equidistancia_Finas = 0.5;
    W.Ver_Flags.Terreno.Equidistancia_Maestras = 2.5;
    Calcula_Curvado(0);
    const Curvado_Datos antes = W.Curvado_Datos;
    ASSERT_GT(antes.NCurvas, 0);
    Quiloma_Haz();
    int16_t q = 0;
    Quiloma_Lee1(q);
    EXPECT_EQ(W.Curvado_Datos.NCurvas, antes.NCurvas);
    EXPECT_TRUE(W.Curvado_Datos.Curvas == antes.Curvas);
    // A changed model gives the set of the new heights.
    W.PtoZ[5] += 3;
    Quiloma_Haz();
    Quiloma_Lee1(q);
    EXPECT_FALSE(W.Curvado_Datos.Curvas == antes.Curvas);
}
