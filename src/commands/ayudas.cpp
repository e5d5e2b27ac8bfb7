/*
 * Switches the drawing aids by writing shared state in Inter and Captura, then refreshing what
 * shows it. Both grid commands pass the step through one check before using it. The distance and
 * angle boxes keep their visibility in Goma_Forma, and their Enter and Esc keys are handed to the
 * ordinary mouse and keyboard handlers.
 */
#include "commands/ayudas.h"
#include "work/espera.h"

#include "view/interaccion.h"
#include "model/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "view/sel_estado.h"
#include "commands/raton.h"
#include "commands/teclado.h"
#include "model/vista_servicios.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "work/ventana.h"

namespace qlm {

double Intervalo_Reja_Valido() {
    // The negated test also catches NaN, which `<= 0` would let through; the 5 is stored, so later
    // readers of the field get it too.
    if (!(Inter.Intervalo_Reja > 0)) Inter.Intervalo_Reja = 5.0;
    return Inter.Intervalo_Reja;
}

void Marcador_Cercano_Pon() {
    if (Captura.Modo_Cercano == -1) {
        Captura.Modo_Cercano = 0;
        Cercana_Cambia(0);
    } else {
        Captura.Modo_Cercano = -1;
        Cercana_Cambia(-1);
    }
    Cercano_Marca();
}


void Orto_Pon() { Orto_Cambia(); }

void Reja_Pon() {
    Captura.Panel_Reja = !Captura.Panel_Reja;
    // Repairs the step before the redraw that follows the switch.
    Intervalo_Reja_Valido();
    Vista_Dibuja();
    Cercano_Marca();
}

void Reja_Intervalo() {
    const double paso = Intervalo_Reja_Valido();
    // The strip's question waits for the user's number; 0, a negative value or Esc change nothing.
    bool cancelado = false;
    const double v = A_Imput_Numero_R1(paso, QStringLiteral("Intervalo de la Reja:"), &cancelado);
    if (!cancelado && v > 0) {
        Inter.Intervalo_Reja = v;
        Inter.Reja_Tecleada = true;
        Inter.Panel_Reja_Texto = QStringLiteral("Reja ") + Texto_General(v) + QStringLiteral("m");
        Captura.Panel_Reja = true;
        Ventana().Panel_Texto_Pon(QStringLiteral("Reja"), Inter.Panel_Reja_Texto);
        Vista_Dibuja();
    }
    Cercano_Marca();
}



void Dist_Ang_Cambia(int16_t modo) {
    // Shown is stored as 0 and hidden as -1; 1 lives only until the next line. From 0 it becomes 1
    // and hides; from -1 it becomes 0 and shows.
    if (modo == -1) Inter.Goma_Forma = Inter.Goma_Forma == 0 ? 1 : 0;
    Dist_Ang_Muestra(Inter.Goma_Forma == 1 ? 0 : -1);
}

void Dist_Ang_Muestra(int16_t modo) {
    Inter.Dist_Visible = modo == -1;
    Inter.Goma_Forma = modo == -1 ? 0 : -1;
    Marca_Linea& guia = Inter.Lineas_Guia[1];
    guia.Visible = modo == -1;
    if (!guia.Visible) guia.Y1 = guia.Y2 = -1000;
    Vista_Dibuja();
}

bool Dist_Ang_Tecla(int caja, int ascii) {
    switch (ascii) {
    case 13: {
        // Set before the simulated left click, whose 0,0 position is only a filler.
        Inter.Dist_Ang_Tecleado = 2;
        int b = 1, s = 0;
        float x = 0, y = 0;
        draw_MouseUp(b, s, x, y);
        return false;
    }
    case 27: {
        int k = 27, m = 0;
        Form_KeyDown(k, m);
        return false;
    }
    case 32:
        Inter.Dist_Ang_Tecleado = caja == 0 ? 1 : 0;
        Inter.Dist_Foco = caja == 0 ? 1 : 0;
        Ventana().Interaccion_Refresca();
        return false;
    default:
        return true;
    }
}

} // namespace qlm
