// The number question of the coordinate strip waits for the user's answer there.
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "work/espera.h"
#include "ventana_abierta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

class Pregunta_Numero : public Ventana_Abierta {
protected:
    // Once the question is in the strip: notes what it offers, types `texto` and presses `tecla`.
    std::unique_ptr<Al_Abrirse> Responde(const QString& pregunta, const QString& texto, int tecla) {
        return std::make_unique<Al_Abrirse>([=, this] {
            if (f.LabSts->text() != pregunta || !f.picSts->isVisible()) return false;
            ofrecido = f.txtSts->text();
            dibujo_cerrado = !f.draw->isEnabled();
            f.txtSts->setText(texto);
            QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(f.txtSts, &k);
            return true;
        });
    }
    QString ofrecido;
    bool dibujo_cerrado = false;
};

} // namespace

TEST_F(Pregunta_Numero, EnterGivesTheNumberTypedAndEscCancels) {
    const QString antes = f.LabSts->text();
    const size_t vistos = Guion().mostrados.size();
    auto r = Responde(QStringLiteral("Añadir Perfil por PK:"), QStringLiteral("12,5"), Qt::Key_Return);
    bool cancelado = true;
    EXPECT_DOUBLE_EQ(A_Imput_Numero_R1(29, QStringLiteral("Añadir Perfil por PK:"), &cancelado), 12.5);
    EXPECT_FALSE(cancelado);
    EXPECT_EQ(ofrecido, QStringLiteral("29"));
    EXPECT_TRUE(dibujo_cerrado);                 // the drawing waits while the question is open
    EXPECT_TRUE(f.draw->isEnabled());
    EXPECT_EQ(f.LabSts->text(), antes);          // the strip is the engine's again
    EXPECT_EQ(Guion().mostrados.size(), vistos); // no input box on the way

    r = Responde(QStringLiteral("Intervalo de la Reja:"), QStringLiteral("7"), Qt::Key_Escape);
    EXPECT_EQ(A_Imput_Numero_R1(5, QStringLiteral("Intervalo de la Reja:"), &cancelado), 0);
    EXPECT_TRUE(cancelado);
}

TEST_F(Pregunta_Numero, TheGridIntervalTakesTheNumberFromTheStrip) {
    Inter.Intervalo_Reja = 0;
    const size_t vistos = Guion().mostrados.size();
    auto r = Responde(QStringLiteral("Intervalo de la Reja:"), QStringLiteral("2.5"), Qt::Key_Enter);
    Ejecuta_Orden(QStringLiteral("1865"));
    EXPECT_EQ(ofrecido, QStringLiteral("5"));    // an interval not above 0 is offered as 5
    EXPECT_DOUBLE_EQ(Inter.Intervalo_Reja, 2.5);
    EXPECT_EQ(Inter.Panel_Reja_Texto, QStringLiteral("Reja 2.5m"));
    EXPECT_EQ(Guion().mostrados.size(), vistos);
}
