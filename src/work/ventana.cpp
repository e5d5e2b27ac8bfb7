/*
 * Resolves the window in use at each call: the installed pointer, or one shared base IVentana
 * while that pointer is null.
 */
#include "work/ventana.h"

#include "core/numeros_texto.h"
#include "platform/dialogos.h"

namespace qlm {

namespace {
IVentana& nula() {
    static IVentana v;
    return v;
}
IVentana*& actual() {
    static IVentana* v = nullptr;
    return v;
}
} // namespace

double IVentana::A_Imput_Numero_R1(double numero, const QString& pregunta, bool* cancelado) {
    bool no = false;
    const QString t = InputBox(pregunta, QString(), Texto_General(numero), &no);
    if (cancelado) *cancelado = no;
    return no ? 0 : Val_Punto(t);
}

IVentana& Ventana() { return actual() ? *actual() : nula(); }
// Not owned: the caller keeps the window alive while installed; nullptr brings the do-nothing one
// back.
void Ventana_Pon(IVentana* ventana) { actual() = ventana; }

} // namespace qlm
