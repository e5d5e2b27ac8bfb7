#include "work/empaquetado.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/transformaciones.h"
#include "work/vista.h"
#include "view/zoom.h"
#include "vista_prueba.h"

#include <cstring>
#include <vector>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Extents of 1000 × 400 in an 800 × 600 picture. The view is not fitted here; the caller does
// that, after setting K if it needs another.
void plano() {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(1000, 400);
    prueba::Punto_Vista(300, 100);
    Pic_Dibujo().Redimensiona(800, 600);
}

// The scale that fits the extents now held in the view. The picture size is written out, so it
// holds only for the 800 × 600 one of plano().
double ajuste() {
    const auto& v = W.Vista_Estado;
    return Escala_Ajuste(v.Ancho, v.Alto, 800, 600);
}

} // namespace

TEST(Zoom, EscalaMinimaExacta) {
    uint64_t bits = 0;
    std::memcpy(&bits, &Escala_Minima, sizeof bits);
    // Compared bit by bit because the step limit is tested below by exact equality, where a
    // last-digit difference would count.
    EXPECT_EQ(bits, 0x3F1163F9BFCAEFF9ull);
}

TEST(Zoom, PasoDeRuedaTrasAjustes) {
    plano();
    Zoom_Total();
    EXPECT_EQ(W.Vista_Estado.Factor_Zoom, 17.0);
    Zoom_Total();                          // the second fit uses the fresh extents
    const double s = W.Vista_Estado.Escala;
    EXPECT_NEAR(s, ajuste(), 1e-12);
    Zoom_por(400, 300, 2);
    // A wheel step out multiplies the scale by 1.3 and by the zoom factor the full zoom left: 1.3
    // × 17 = 22.1. After Vista_Refresca the factor is 1 and the same step gives plain 1.3.
    EXPECT_NEAR(W.Vista_Estado.Escala, 22.1 * s, 1e-9 * s);

    Vista_Refresca();
    EXPECT_EQ(W.Vista_Estado.Factor_Zoom, 1.0);
    const double f = W.Vista_Estado.Escala;
    Zoom_por(400, 300, 2);
    EXPECT_NEAR(W.Vista_Estado.Escala, 1.3 * f, 1e-9 * f);
}

TEST(Zoom, RuedaMantieneElPuntoBajoElCursor) {
    for (double k : {1.0, 10.0}) {
        plano();
        W.Vista_Estado.K = k;
        Vista_Refresca();
        for (int boton : {1, 2, 1, 1}) {
            const double px = 123, py = 456;
            // Taken anew before every step, so that the rounding to whole pixels, which the
            // tolerance of 1 allows for, does not add up over the four.
            const double wx = XrOr(px), wy = YrOr(py);
            Zoom_por(px, py, boton);
            EXPECT_NEAR(Pantalla_X(wx), px, 1) << k;
            EXPECT_NEAR(Pantalla_Y(wy), py, 1) << k;
        }
    }
}

TEST(Zoom, LimitesDeLosPasos) {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(1, 0.5);
    Pic_Dibujo().Redimensiona(800, 600);
    Vista_Refresca();
    // Far more steps than needed: 80 factors of 1.5 come to about 1e14, so the loop ends at the
    // limit whatever the first fit.
    for (int i = 0; i < 80; ++i) Zoom_dibuja(1, -1);
    EXPECT_EQ(W.Vista_Estado.Escala, Escala_Minima);
    const double x0 = W.Vista_Estado.X0;
    Zoom_dibuja(1, -1);                    // nothing moves at the smallest scale
    EXPECT_EQ(W.Vista_Estado.Escala, Escala_Minima);
    EXPECT_EQ(W.Vista_Estado.X0, x0);
    for (int i = 0; i < 80; ++i) Zoom_dibuja(0, -1);
    EXPECT_LE(W.Vista_Estado.Factor_Zoom, 1500);
    // Together with the line above, the factor ends between 1000 and 1500: from there one more
    // step of 1.5 would pass the limit.
    EXPECT_GT(W.Vista_Estado.Factor_Zoom, 1500 / 1.5);
}

TEST(Zoom, PasoCentradoConservaElCentro) {
    plano();
    Vista_Refresca();
    const double cx = XrOr(400), cy = YrOr(300);
    Zoom_dibuja(1, -1);
    // One pixel's worth of world at the new scale is allowed.
    EXPECT_NEAR(XrOr(400), cx, W.Vista_Estado.Escala);
    EXPECT_NEAR(YrOr(300), cy, W.Vista_Estado.Escala);
    EXPECT_NEAR(W.Vista_Estado.Factor_Zoom, 1 / 1.5, 1e-12);
}

TEST(Zoom, ContraerSubeElPerfilUnTercio) {
    double sin = 0, con = 0;
    for (int16_t contraer : {int16_t(0), int16_t(-1)}) {
        prueba::Dibujo_Nuevo(tipos::Longitudinal);
        prueba::Punto_Vista(0, 100);
        prueba::Punto_Vista(500, 120);
        Pic_Dibujo().Redimensiona(800, 600);
        W.Vista_Estado.K = 5;
        Vista.Contraer = contraer;
        Vista_Refresca();
        (contraer ? con : sin) = Pantalla_Y(W.Vista_Estado.YMin);
    }
    // Pixel rows grow downwards, so a raised profile has the smaller row: a third of 600 is 200
    // rows. The 1.5 covers the rounding of both rows.
    EXPECT_NEAR(sin - con, 600.0 / 3, 1.5);
}

namespace {

// Notes the tree nodes the zoom selects.
struct Arbol_Registro : IVentana {
    std::vector<int32_t> seleccionados;
    void Arbol_Selecciona(int32_t d) override { seleccionados.push_back(d); }
};

// A work of drawings of the given kinds, drawing `activo` unpacked.
void obra(const std::vector<QString>& tipos_dibujos, int32_t activo) {
    Doc = Documento{};
    Doc.NDibujos = int32_t(tipos_dibujos.size());
    Doc.Dibujos.Redim(Doc.NDibujos);
    // The drawings count from 1, the given kinds from 0.
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) Doc.Dibujos[i].Tipo = tipos_dibujos[size_t(i - 1)];
    Doc.Dibujo_Actual = activo;
    int16_t q = 0;
    // Comes last because it unpacks the drawing Dibujo_Actual points to.
    Quiloma_Lee1(q);
}

} // namespace

// The drawings are fitted in the order of the work tree (plans before profiles), documents are
// passed over, and the active drawing comes back selected.
TEST(Zoom, PerfilesEnElOrdenDelArbol) {
    obra({tipos::Perfil, tipos::Planta, tipos::Otros, tipos::Perfil}, 3);
    Arbol_Registro ven;
    Ventana_Pon(&ven);
    Zoom_Perfiles(-1, 0);
    // The plan 2 goes first, then the profiles 1 and 4; the document 3 is not fitted, and appears
    // at the end because it was the active drawing.
    EXPECT_EQ(ven.seleccionados, (std::vector<int32_t>{2, 1, 4, 3}));
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    // The fit is stored in the drawing itself, not just in the working view.
    EXPECT_GT(Doc.Dibujos[4].Visualizacion.Vista_Estado.Escala, 0);
    ven.seleccionados.clear();
    Zoom_Perfiles(-1, -1);
    // With the second argument at -1 the plan is left out.
    EXPECT_EQ(ven.seleccionados, (std::vector<int32_t>{1, 4, 3}));
    // The window is a local of this test; the global pointer must let go of it before it is
    // destroyed.
    Ventana_Pon(nullptr);
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
}

TEST(Zoom, PerfilesSinPerfilesLoDice) {
    obra({tipos::Planta, tipos::Seccion}, 2);
    Zoom_Perfiles(-1, -1);
    ASSERT_EQ(prueba::Guion().mostrados.size(), 1u);
    EXPECT_EQ(prueba::Guion().Textos().back(), QStringLiteral("No hay Dibujos"));
    // With nothing to fit, the active drawing stays where it was.
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
}

// A longitudinal profile with a grade line and a diagram band under it: whatever the exaggeration
// and the picture's shape, a fit shows every band, the lowest included, and the zoom to all
// keeps them clear of the band table painted over the picture's last rows.
TEST(Zoom, PerfilEnteroTrasAjustar) {
    struct Caso {
        double k;
        int ancho, alto;
    } casos[] = {{1, 800, 600}, {5, 800, 600}, {10, 800, 600}, {10, 1600, 500}, {5, 1800, 700}, {1, 600, 900}};
    for (const Caso& c : casos) {
        for (bool todo : {false, true}) {
            prueba::Dibujo_Nuevo(tipos::Longitudinal);
            prueba::Punto_Vista(0, 100);
            prueba::Punto_Vista(500, 130);
            prueba::Polilinea_Vista(1, 2, -400);
            prueba::Punto_Vista(0, 80);           // the diagram's base line, lowest of all
            prueba::Punto_Vista(500, 80);
            prueba::Polilinea_Vista(3, 4, -105);
            Pic_Dibujo().Redimensiona(c.ancho, c.alto);
            // Set after Dibujo_Nuevo, which starts W afresh with K at 1.
            W.Vista_Estado.K = c.k;
            // Dibujo_Nuevo does not touch Vista, and the test of Contraer ends with it at -1,
            // which would raise the profile here.
            Vista.Contraer = 0;
            if (todo) Zoom_Todo();
            else Vista_Refresca();
            // The band table takes the last 335 rows after a zoom to all: a 600-row picture leaves
            // 265 for the profile, the 500-row one 165.
            const int fondo = todo ? c.alto - 335 : c.alto;
            const std::string caso = std::to_string(c.k) + " " + std::to_string(c.ancho) + "x" +
                                     std::to_string(c.alto) + (todo ? " todo" : " ajuste");
            EXPECT_LT(Pantalla_Y(80), fondo) << caso;
            EXPECT_GT(Pantalla_Y(130), 0) << caso;
            EXPECT_GE(Pantalla_X(0), 0) << caso;
            EXPECT_LT(Pantalla_X(500), c.ancho) << caso;
        }
    }
}
