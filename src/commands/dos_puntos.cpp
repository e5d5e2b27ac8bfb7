/*
 * Collects the two points of a command from successive clicks and keeps the pair in the shared
 * state Inter. Pto1_Pendiente tells the clicks apart: -1 means a pair is open and the click
 * completes it, and another value means the click opens a new one. The completing click fills Pto2
 * and then goes through Dos_puntos_haz, which removes the band and closes the pair.
 */
#include "commands/dos_puntos.h"

#include "commands/bandas.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "model/vista_servicios.h"
#include "view/transformaciones.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/poli_barra.h"
#include "platform/picture.h"
#include "work/vista.h"
#include "work/ventana.h"

#include <utility>

namespace qlm {

void Dos_puntos_inicia(double& x, double& y, int16_t& hecho) {
    int paso = 0;
    Guarda_Procedimiento([&] { return QStringLiteral("Dos_puntos_inicia en ") + QString::number(paso); }, [&] {
        auto& I = Inter;
        if (I.Pto1_Pendiente != -1) {
            paso = 8;
            hecho = 0;
            // The point under the cursor gives just its index here, as the position is taken from
            // x, y further down. Index 0 marks an end that is not a stored point.
            if (I.Pto_Bajo_Cursor >= 1 && I.Pto_Bajo_Cursor <= W.NPuntos) {
                paso = 9;
                I.Pto1_Indice = I.Pto_Bajo_Cursor;
            } else if (I.Punto_Crea_Modo == -1) {
                paso = 10;
                Puntos_Crear(x, y, -1);
                I.Pto_Bajo_Cursor = W.NPuntos;
                I.Pto1_Indice = W.NPuntos;
            } else {
                paso = 11;
                I.Pto_Bajo_Cursor = 0;
                I.Pto1_Indice = 0;
            }
            paso = 12;
            // Pto0 and Pto2 start on Pto1, so the segment has no length until Pto2 is moved.
            I.Pto1_X = I.Pto2_X = I.Pto0_X = x;
            I.Pto1_Y = I.Pto2_Y = I.Pto0_Y = y;
            I.Vista_Guardada = {W.Vista_Estado.Escala, W.Vista_Estado.X0, W.Vista_Estado.Y0};
            I.Goma_Limpia = 0;
            paso = 13;
            I.Pto1_Pendiente = -1;
            I.Clics_Orden = 1;
            return;
        }
        paso = 1;
        // Unlike the first click, this one reads the position from the point arrays, so the
        // segment ends exactly on the stored point whatever x, y hold.
        if (I.Pto_Bajo_Cursor >= 1 && I.Pto_Bajo_Cursor <= W.NPuntos && W.NPuntos > 1 &&
            W.Ver_Flags.Puntos_Ver() == 1 && Captura.Cercano_Activo == -1) {
            paso = 2;
            I.Pto2_X = std::as_const(W.PtoX)[I.Pto_Bajo_Cursor];
            I.Pto2_Y = std::as_const(W.PtoY)[I.Pto_Bajo_Cursor];
            I.Pto2_Indice = I.Pto_Bajo_Cursor;
        } else if (I.Punto_Crea_Modo == -1) {
            paso = 3;
            Puntos_Crear(x, y, -1);
            I.Pto_Bajo_Cursor = W.NPuntos - 1;
            I.Pto2_X = std::as_const(W.PtoX)[W.NPuntos];
            I.Pto2_Y = std::as_const(W.PtoY)[W.NPuntos];
            I.Pto2_Indice = W.NPuntos;
        } else {
            paso = 4;
            I.Pto_Bajo_Cursor = 0;
            I.Pto2_X = x;
            I.Pto2_Y = y;
            I.Pto2_Indice = 0;
        }
        paso = 5;
        I.Clics_Orden += 1;
        paso = 6;
        // Must follow the setting of Pto2, whose position it shows, and must run while
        // Pto1_Pendiente is still -1, or it returns at once.
        Dos_puntos_haz(0);
        paso = 7;
        hecho = -1;
    });
}

void Dos_puntos_haz(int16_t modo) {
    Guarda_Procedimiento(QStringLiteral("Dos_puntos_haz"), [&] {
        auto& I = Inter;
        // A withdrawal (-1) skips this test, so it goes through even with no pair open.
        if (modo != -1 && (I.Pto1_Pendiente != -1 || I.Modo_Entrada_Puntos != -1)) return;
        // The band goes; the closed pair shows in white while its click is handled (a question
        // the step asks shows it too), never left in the picture once the step is done.
        Goma_Borra();
        I.Linea_2P.Visible = false;
        if (modo != -1)
            I.Linea_Par = {true, double(Pantalla_X(I.Pto0_X)), double(Pantalla_Y(I.Pto0_Y)), double(Pantalla_X(I.Pto2_X)),
                           double(Pantalla_Y(I.Pto2_Y))};
        I.Pto1_Pendiente = 0;
        Ventana().Panel_Texto_Pon(QStringLiteral("LabXYZ3"), QString());
    });
}

} // namespace qlm
