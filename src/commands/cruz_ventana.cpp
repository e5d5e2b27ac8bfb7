/*
 * Sets the cross-hair, the selection box and the prompt in the shared state Inter; the box also
 * asks the window for a refresh. The three-point triangle is spread over three calls, which
 * Inter.Clics_Orden tells apart, and the third ends by running the last command again through the
 * dispatcher.
 */
#include "commands/cruz_ventana.h"

#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/ordenes_estado.h"
#include "commands/ordenes_servicios.h"
#include "model/vista_servicios.h"
#include "view/transformaciones.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/mover_estado.h"
#include "view/redibujo_ligero.h"
#include "work/ventana.h"

#include <limits>

namespace qlm {

namespace {
// Raises the overflow error instead of wrapping round: x = 32720 passes by itself, but the end of
// its right arm, 32770, does not.
int16_t entero(int32_t v) {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) Lanza_Desbordamiento();
    return int16_t(v);
}
} // namespace

void Cursor_Ver(int32_t x, int32_t y) {
    const int16_t cx = entero(x), cy = entero(y);
    // Placed where the pointer was last seen; shown only while it is still over the drawing.
    const bool ver = Inter.Puntero_Sobre_Dibujo;
    Inter.Cruz_H = {ver, double(entero(cx - 50)), double(cy), double(entero(cx + 50)), double(cy)};
    Inter.Cruz_V = {ver, double(cx), double(entero(cy - 50)), double(cx), double(entero(cy + 50))};
}

void Ventana_Seleccion_Dibuja() {
    auto& I = Inter;
    const double a = Pantalla_X(I.Ventana_Sel_X1), b = Pantalla_X(I.Ventana_Sel_X2);
    const double c = Pantalla_Y(I.Ventana_Sel_Y1), d = Pantalla_Y(I.Ventana_Sel_Y2);
    Marca_Caja& v = I.Ventana_Sel;
    // The corners may come in either order, so the smaller one becomes Left and the width is never
    // negative: 300 then 120 gives Left 120 and Width 180.
    if (a >= b) {
        v.Color_Relleno = 0x4000;
        v.Estilo_Borde = 3;
        v.Width = a - b;
        v.Left = b;
    } else {
        v.Width = b - a;
        v.Left = a;
        v.Color_Relleno = 0x400000;
        v.Estilo_Borde = 1;
    }
    // Only the horizontal direction picks the colour and border; dragging up or down just swaps
    // the edges.
    if (c >= d) {
        v.Height = c - d;
        v.Top = d;
    } else {
        v.Height = d - c;
        v.Top = c;
    }
    v.Visible = true;
    Ventana().Interaccion_Refresca();
}

void Informa_Limpia() {
    Inter.Informa_Texto.clear();
    Inter.Informa_Visible = false;
    Inter.Icono_Ruta.clear();
    Inter.Modo_Entrada_Puntos = 0;
    Inter.Orden_Actual.clear();
}

void Informa_Limpia2() {
    Inter.Informa_Texto.clear();
    Inter.Modo_Entrada_Puntos = 0;
    Inter.Goma_Limpia = 0;
    // A selection window given up goes from the screen too, or its box would stay drawn.
    Inter.Ventana_Sel_Pendiente = 0;
    Inter.Ventana_Sel.Visible = false;
}

void Deshacer_Orden() { Orden_Deshacer(0); }

void Triangulo_Crea_3P(int32_t punto) {
    auto& I = Inter;
    // The number of clicks before this one; from 3 on, a call changes nothing but the count.
    const int32_t k = I.Clics_Orden;
    I.Clics_Orden += 1;
    if (k == 0) {
        I.Pol1_Indice = punto;
        I.Informa_Texto = QStringLiteral("       Señala el punto 2");
        I.Pol_Edita = 1;
        // Both ends start on the first point; the second click moves only the second end.
        I.Seg_Vertice1 = I.Seg_Vertice2 = punto;
    } else if (k == 1) {
        I.Pol2_Indice = punto;
        I.Informa_Texto = QStringLiteral("       Señala el punto 3");
        I.Tri3P_Modo = 1;
        I.Seg_Vertice2 = punto;
    } else if (k == 2) {
        I.Pol3_Indice = punto;
        Raton_Triangulo_Crea(I.Pol1_Indice, I.Pol2_Indice, I.Pol3_Indice);
        Orden_Termina(0);
        // Only the new triangle is painted now, over what is on the picture.
        Mover.Mover_Triangulos = {W.NTri};
        Dibuja_Superpuestos(1);
        Mover.Mover_Triangulos.clear();
        // Repeats the command for the next triangle, once the highlight list is empty again.
        // Passing Orden_Ultima itself works because the dispatcher copies the text before it
        // writes to that field.
        Ejecuta_Orden(Ordenes.Orden_Ultima);
    }
}

} // namespace qlm
