/*
 * Passes the busy switch and the number prompt on to the main window, each inside
 * Guarda_Procedimiento.
 */
#include "work/espera.h"

#include "core/error_vb.h"
#include "work/ventana.h"

namespace qlm {

void Espera_Estado(int16_t bandera) {
    Guarda_Procedimiento(QStringLiteral("Espera_Estado"), [&] { Ventana().Espera_Pon(bandera == -1); });
}

double A_Imput_Numero_R1(double numero, const QString& pregunta, bool* cancelado) {
    double r = 0;
    bool no = true; // an error on the way counts as a cancel
    Guarda_Procedimiento(QStringLiteral("A_Imput_Numero_R1"),
                         [&] { r = Ventana().A_Imput_Numero_R1(numero, pregunta, &no); });
    // A cancel and a typed 0 both return 0; only this optional flag tells them apart.
    if (cancelado) *cancelado = no;
    return no ? 0 : r;
}

} // namespace qlm
