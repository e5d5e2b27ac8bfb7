// Superelevation on the section in the window: the demonstration leaves every point where it
// was, and the tilt keys touch only a typical-section drawing, after an undo snapshot; the crown
// slopes labelled and measured.
#include "commands/ordenes_servicios.h"
#include "work/constructores.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "perfiles/modelo_prueba.h"
#include "rasante/obra_prueba.h"
#include "road/bombeo.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_dibujos.h"
#include "road/peralte_seccion.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A typical section in the active drawing: a platform 3.5 m each side with the normal 2 % crown,
// its slopes down to 5 m, as polyline 1.
void seccion(const QString& tipo) {
    Dibujo_Unico(tipo, QStringLiteral("Tipo"), QStringLiteral("Firme"));
    Poli_Prueba({{-5, -1, 0}, {-3.5, -0.07, 0}, {0, 0, 0}, {3.5, -0.07, 0}, {5, -1, 0}}, -500);
    const Peralte_Ajustes_Datos a = Peralte_Tipo();
    Peralte_Ranura_Escribe(a);
    Peralte_Ajustes = a;
}

} // namespace

TEST(Peralte_Demo, FortySweepStepsAndEveryPointBackExactly) {
    seccion(tipos::Seccion);
    // Points whose coordinates do not survive a tilt and back by arithmetic.
    W.PtoX[2] = -3.5000000001;
    W.PtoY[4] = -0.0700000003;
    const Arreglo<double> X = W.PtoX, Y = W.PtoY;
    Peralte_Demo_Ajustes.Paso_ms = 0;
    Peralte_Demo_Ajustes.Pausa_ms = 0;
    // Ten steps a sweep whatever P: 7 and 9 do not reach P by adding P / 10 in floating point.
    for (double p : {8.0, 7.0, 9.0}) {
        Peralte_Ajustes.Peralte = p;
        Peralte_Ranura_Escribe(Peralte_Ajustes);
        Peralte_Demo();
        EXPECT_EQ(Peralte_Demo_Ajustes.Pasos, 40) << p;
        EXPECT_EQ(W.PtoX, X);
        EXPECT_EQ(W.PtoY, Y);
    }

    // Superelevation off, or not above the crown: nothing is drawn.
    for (double p : {8.0, 2.0}) {
        Peralte_Ajustes_Datos a = Peralte_Ajustes;
        a.Peralte_SiNo = p == 8 ? 0 : 1;
        a.Peralte = p;
        Peralte_Ranura_Escribe(a);
        Peralte_Ajustes = a;
        Peralte_Demo();
        EXPECT_EQ(Peralte_Demo_Ajustes.Pasos, 0) << p;
    }
}

TEST(Peralte_Teclas, OnlyATypicalSectionTiltsAndItCanBeUndone) {
    seccion(tipos::Planta);
    const Arreglo<double> X = W.PtoX, Y = W.PtoY;
    Clo_Peralte_Tecla(-1);
    EXPECT_EQ(W.PtoY, Y);

    seccion(tipos::Seccion);
    const Arreglo<double> Xs = W.PtoX, Ys = W.PtoY;
    Clo_Peralte_Tecla(-1);
    // 6 % each way about the axis, widening only on the left: the platform edge rises on the left.
    EXPECT_GT(W.PtoY[2], Ys[2]);
    EXPECT_LT(W.PtoX[2], Xs[2]);
    EXPECT_EQ(W.PtoY[3], Ys[3]);
    Orden_Deshacer(1);
    // The platform comes back; the ends of a typical section's grade follow its slopes at every
    // redraw, so only the inner vertices are compared.
    for (int32_t q = 2; q <= 4; ++q) {
        EXPECT_EQ(W.PtoX[q], Xs[q]) << q;
        EXPECT_EQ(W.PtoY[q], Ys[q]) << q;
    }
}

TEST(Peralte_Corona, SlopeLabelsAndTheCrownOfTheWork) {
    seccion(tipos::Seccion);
    W.Vista_Estado.Escala = 0.05;          // eight pixels: 0.4 m
    double valor = 0;
    const int32_t textos = W.NTex;
    Clo_Pte_Maxima(-1, valor);
    ASSERT_EQ(W.NTex, textos + 2);
    const Texto_Datos& i = W.Texto_Datos[textos + 1];
    const Texto_Datos& d = W.Texto_Datos[textos + 2];
    EXPECT_EQ(i.Texto, QStringLiteral("-2.00%"));
    EXPECT_EQ(d.Texto, QStringLiteral("-2.00%"));
    // Four fifths out on the left, half way on the right, one text height above the segment: the
    // right label, made once the drawing has a text, takes half the height of text 1.
    EXPECT_NEAR(i.X, -2.8, 1e-12);
    EXPECT_NEAR(i.Y, -0.8 * 0.07 + 0.4, 1e-12);
    EXPECT_NEAR(d.X, 1.75, 1e-12);
    EXPECT_NEAR(d.Y, -0.035 + 0.2, 1e-12);
    EXPECT_EQ(d.Altura, 0.2);
    EXPECT_EQ(valor, 0);

    // The crown of the work is measured on its first typical section: 3 % here.
    W.PtoY[2] = W.PtoY[4] = -0.105;
    Peralte_Ajustes.Bombeo = 7;
    Clo_Bombeo(0);
    EXPECT_NEAR(Peralte_Ajustes.Bombeo, 3, 1e-12);
    // Without a typical-section drawing the crown is 2 %.
    Doc.Dibujos[1].Tipo = tipos::Perfil;
    Clo_Bombeo(0);
    EXPECT_EQ(Peralte_Ajustes.Bombeo, 2);
}
