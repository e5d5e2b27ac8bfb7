/*
 * Keeps the pointer to the window in use and hands out a shared do-nothing window while it is
 * null.
 */
#include "shell/ventana.h"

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

IVentana& Ventana() { return actual() ? *actual() : nula(); }
void Ventana_Pon(IVentana* ventana) { actual() = ventana; }

} // namespace qlm
