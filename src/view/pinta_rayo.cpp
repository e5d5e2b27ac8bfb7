/*
 * Draws temporary guide marks on the drawing picture, turning world positions into screen pixels
 * just before each stroke. The ray routine settles which two points to use, prolongs their segment
 * outwards at both ends, and finishes by ringing each point through the circle routine.
 */
#include "view/pinta_rayo.h"
#include "work/en3d_estado.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "view/poli_edicion_estado.h"
#include "platform/picture.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <algorithm>

namespace qlm {

void Marca_Circulo(double x, double y, double radio, int32_t color) {
    Pic_Dibujo().Circle(Pantalla_X(x), Pantalla_Y(y), radio, color);
}

void Dibuja_Rayo(int32_t a, int32_t b) {
    Guarda_Procedimiento(QStringLiteral("Dibuja Rayo"), [&] {
        const Trabajo& w = W;
        int32_t e = a, f = b;
        // Both zero selects the pair held in Poli_Edicion. The range test below covers that pair
        // too, so an index under 1 or over NPuntos draws nothing.
        if (a == 0 && b == 0) e = Poli_Edicion.Rayo_Pto1, f = Poli_Edicion.Rayo_Pto2;
        if (e < 1 || f < 1 || e > w.NPuntos || f > w.NPuntos) return;
        const double R = 3 * std::max(w.Vista_Estado.Ancho, w.Vista_Estado.Alto);
        double az = 0, d = 0;
        Azimut_Distancia0(PtoX_Vista()[e], PtoY_Vista()[e], PtoX_Vista()[f], PtoY_Vista()[f], az, d);
        double Fx = 0, Fy = 0, Ex = 0, Ey = 0;
        Punto_Polar(PtoX_Vista()[f], PtoY_Vista()[f], az, R, Fx, Fy);
        // The negative distance carries E backwards from e, so each line starts at its own point
        // and the segment between them stays undrawn.
        Punto_Polar(PtoX_Vista()[e], PtoY_Vista()[e], az, -R, Ex, Ey);
        Picture& pic = Pic_Dibujo();
        const int estilo = pic.DrawStyle;
        pic.DrawStyle = 2;
        const int32_t blanco = RGB(255, 255, 255);
        pic.Line(Pantalla_X(PtoX_Vista()[e]), Pantalla_Y(PtoY_Vista()[e]), Pantalla_X(Ex), Pantalla_Y(Ey), blanco);
        pic.Line(Pantalla_X(PtoX_Vista()[f]), Pantalla_Y(PtoY_Vista()[f]), Pantalla_X(Fx), Pantalla_Y(Fy), blanco);
        pic.DrawStyle = estilo;
        Marca_Circulo(PtoX_Vista()[e], PtoY_Vista()[e], 5, blanco);
        Marca_Circulo(PtoX_Vista()[f], PtoY_Vista()[f], 5, blanco);
    });
}

} // namespace qlm
