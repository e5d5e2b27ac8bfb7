// Looking at the model in the 3D view: angle steps, presets, exaggeration, switches with their
// guard, turning by dragging, the pan keys, and the PDF of the view.
#include "commands/despachador.h"
#include "commands/raton.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "salida/salida_prueba.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "work/vista.h"
#include "view/vista_3d_ordenes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qlm {
namespace {

using prueba::Guion;

// The small survey of the output tests, with heights, in the open 3D view.
void vista_abierta() {
    prueba::Salida_Planta();
    for (int32_t i = 1; i <= W.NPuntos; ++i) W.PtoZ[i] = 100 + i;
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
}

void raton(void (*f)(int&, int&, float&, float&), int boton, float x, float y) {
    int b = boton, m = 0;
    f(b, m, x, y);
}

TEST(Ordenes3D, PasosDeAngulo) {
    vista_abierta();
    auto& e = En3D_Estado;
    struct Caso {
        const char* mueve;
        double* angulo;
        double cambio;
    };
    for (const Caso c : {Caso{"X++", &e.Rx, 0.23999999463558197}, Caso{"X+", &e.Rx, 0.07999999821186066},
                         Caso{"Y--", &e.Ry, -0.23999999463558197}, Caso{"Z-", &e.Rz, -0.07999999821186066},
                         Caso{"", &e.Rx, 0}, Caso{"Q+", &e.Rx, 0}}) {
        const double antes = *c.angulo;
        Dibuja3D(QString::fromLatin1(c.mueve));
        EXPECT_EQ(*c.angulo, antes + c.cambio) << c.mueve;
    }
    // The projection follows the new angles.
    const Punto_Vista p = En3D_Proyecta(W.PtoX[2], W.PtoY[2], W.PtoZ[2]);
    EXPECT_EQ(e.Vista_X[2], p.x);
    // Four of the pan keys turn the model in the view.
    const double rx = e.Rx, rz = e.Rz;
    Dibujar(2);
    EXPECT_EQ(e.Rx, rx + En3D_Paso);
    Dibujar(4);
    EXPECT_EQ(e.Rz, rz - En3D_Paso);
}

TEST(Ordenes3D, ExageracionYPresets) {
    vista_abierta();
    auto& e = En3D_Estado;
    Ejecuta_Orden(QStringLiteral("8856"));
    EXPECT_EQ(e.Exageracion, 10.0);
    Ejecuta_Orden(QStringLiteral("8855"));
    const int32_t redibujos = Vista.Redibujo_Contador;
    Ejecuta_Orden(QStringLiteral("8855"));  // already 5: nothing is drawn again
    EXPECT_EQ(e.Exageracion, 5.0);
    EXPECT_EQ(Vista.Redibujo_Contador, redibujos);

    Ejecuta_Orden(QStringLiteral("8871"));
    EXPECT_EQ(e.Rx, -1.56999999172986);
    EXPECT_EQ(e.Ry, 4.72000000998378);
    EXPECT_EQ(e.Rz, -2.44000000506639);
    Ejecuta_Orden(QStringLiteral("8873"));
    EXPECT_EQ(e.Rx, -0.0999999836087226);
    EXPECT_EQ(e.Rz, -2.64000000804662);
    e.Rz = 0.5, e.Of = 3, e.Xr0 = 40;
    Ejecuta_Orden(QStringLiteral("8874"));
    EXPECT_EQ(e.Rx, -1.2);
    EXPECT_EQ(e.Ry, 0.0);
    EXPECT_EQ(e.Rz, 0.5);  // kept
    EXPECT_EQ(e.Of, 1.0);
    EXPECT_EQ(e.Xr0, 0.6);
    EXPECT_EQ(e.Vista_X[3], En3D_Proyecta(W.PtoX[3], W.PtoY[3], W.PtoZ[3]).x);
}

TEST(Ordenes3D, InterruptoresYSuGuarda) {
    // Without points: the message and nothing else.
    prueba::Salida_Obra_Nueva();
    Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("8863"));
    ASSERT_EQ(Guion().mostrados.size(), 1u);
    EXPECT_EQ(Guion().mostrados[0].texto, QStringLiteral("No hay Puntos"));
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Visión 3D"));
    EXPECT_EQ(En3D_Estado.Activa, 0);
    EXPECT_EQ(En3D_Estado.Caja, -1);

    // With the view closed the guard opens it first.
    prueba::Salida_Planta();
    auto& e = En3D_Estado;
    Ejecuta_Orden(QStringLiteral("8863"));
    EXPECT_EQ(e.Activa, -1);
    EXPECT_EQ(e.Caja, 0);
    Ejecuta_Orden(QStringLiteral("8864"));
    EXPECT_EQ(e.Base, -1);
    Ejecuta_Orden(QStringLiteral("8866"));
    EXPECT_EQ(e.Ejes, 0);
    Ejecuta_Orden(QStringLiteral("8865"));
    EXPECT_EQ(e.Vista2D, -1);
    Ejecuta_Orden(QStringLiteral("8869"));
    EXPECT_EQ(e.Rotar_Raton, 0);
    Ejecuta_Orden(QStringLiteral("8869"));
    EXPECT_EQ(e.Rotar_Raton, -1);
}

TEST(Ordenes3D, ArrastreConZonaMuertaYVueltaAlAncla) {
    vista_abierta();
    auto& e = En3D_Estado;
    const double rx0 = e.Rx, rz0 = e.Rz;
    raton(draw_MouseDown, 1, 300, 200);
    EXPECT_EQ(e.Arrastre_Armado, -1);
    EXPECT_EQ(e.Xr0, 300.0);
    raton(draw_MouseMove, 1, 302, 202);  // inside the dead zone
    EXPECT_EQ(e.Rx, rx0);
    EXPECT_EQ(e.Rz, rz0);
    raton(draw_MouseMove, 1, 400, 200);  // 100 to the right
    EXPECT_EQ(e.Rz, rz0 + 0.9999999776482582);
    EXPECT_EQ(e.Rx, rx0);
    raton(draw_MouseMove, 1, 300, 300);  // from the anchor again: 100 down
    EXPECT_EQ(e.Rx, rx0 + 0.9999999776482582);
    EXPECT_EQ(e.Rz, rz0);
    EXPECT_EQ(e.Vista_X[1], En3D_Proyecta(W.PtoX[1], W.PtoY[1], W.PtoZ[1]).x);
    raton(draw_MouseUp, 1, 300, 300);
    // Rotate mode off puts back the angles of the drag's start.
    Ejecuta_Orden(QStringLiteral("8862"));
    EXPECT_EQ(e.Rotar_Raton, 0);
    EXPECT_EQ(e.Rx, rx0);
    EXPECT_EQ(e.Rz, rz0);
}

TEST(Ordenes3D, ArrastreLentoProyectaAlSoltar) {
    vista_abierta();
    auto& e = En3D_Estado;
    raton(draw_MouseDown, 1, 300, 200);
    const Arreglo<double> antes = e.Vista_X;
    Vista.Redibujo_Duracion = 0.8;
    raton(draw_MouseMove, 1, 350, 260);
    EXPECT_NE(e.Rx, e.Rx0);
    EXPECT_EQ(e.Vista_X, antes);  // only the frame followed the drag
    Vista.Redibujo_Duracion = 0.8;
    raton(draw_MouseUp, 1, 350, 260);
    EXPECT_EQ(e.Vista_X[2], En3D_Proyecta(W.PtoX[2], W.PtoY[2], W.PtoZ[2]).x);
}

TEST(Ordenes3D, PdfDeLaVista) {
    vista_abierta();
    const double x1 = W.PtoX[1];
    QTemporaryDir dir;
    const QString ruta = prueba::Salida_Pdf_Responde(dir, QStringLiteral("vista"));
    Ejecuta_Orden(QStringLiteral("8868"));
    EXPECT_EQ(W.PtoX[1], x1);
    EXPECT_EQ(En3D_Estado.Activa, -1);
    const QString pdf = ruta + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!prueba::Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    const QString texto = prueba::Pdf_Texto(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Visión en 3D - Planta"))) << texto.toStdString();
}

} // namespace
} // namespace qlm
