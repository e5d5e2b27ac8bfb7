// The vertical exaggeration list of the real window on a road's longitudinal profile: opening the
// profile shows the exaggeration it keeps, and choosing another in the list draws the profile with
// it, fitted whole.
#include "qlm_rutas.h"
#include "ventana_abierta.h"

#include "model/arbol_navega.h"
#include "work/ejemplos.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace qlm;

using ExageracionVentana = Ventana_Abierta;

TEST_F(ExageracionVentana, LaListaExageraElLongitudinal) {
    ASSERT_EQ(Ejemplo_Abre(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top")), -1);
    int32_t rasante = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k)
        if (Doc.Dibujos[k].Nombre == QLatin1String("Rasante Eje 1")) rasante = k;
    ASSERT_GT(rasante, 0);
    M_Dibujo(QStringLiteral("D"), rasante);
    ASSERT_EQ(W.Vista_Estado.K, 5);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("EV: x5"));
    const double escala = W.Vista_Estado.Escala;
    const int quince = f.Combo1->findText(QStringLiteral("EV: x15"));
    ASSERT_GE(quince, 0);
    f.Combo1->setCurrentIndex(quince);
    emit f.Combo1->activated(quince);
    EXPECT_EQ(W.Vista_Estado.K, 15);
    // Fitted whole again: three times as tall, the profile takes more metres a pixel.
    EXPECT_GT(W.Vista_Estado.Escala, escala);
    EXPECT_EQ(f.Combo1->currentText(), QStringLiteral("EV: x15"));
}
