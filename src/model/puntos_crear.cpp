/*
 * Makes a point from a click, with its height chosen by Cota_Modo: the stored one for 1, a typed
 * one for 2, and 0 for other values.
 */
#include "model/puntos_crear.h"

#include "commands/interaccion.h"
#include "core/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"

namespace qlm {

void Puntos_Crear(double x, double y, int16_t /*bandera*/) {
    Guarda_Procedimiento(QStringLiteral("Puntos_Crear"), [&] {
        double z = 0;
        if (Inter.Cota_Modo == 1) {
            z = Inter.Cota_Puntos_Crear;
        } else if (Inter.Cota_Modo == 2) {
            // Cancelling dismisses only the question about the height: the point is still made, at
            // height 0.
            bool cancelado = false;
            QString r = InputBox(QStringLiteral("Cota del punto a crear:"), QString(), QStringLiteral("0"), &cancelado);
            z = cancelado ? 0 : Val_Punto(r);
        }
        Punto_crea(QString(), x, y, z, QString(), 0);
    });
}

} // namespace qlm
