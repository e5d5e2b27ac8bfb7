/*
 * Adds two points and a two-vertex polyline to the working drawing and paints the line straight
 * away if the window has a picture.
 */
#include "road/linea_2_puntos.h"

#include "model/vista_servicios.h"
#include "view/transformaciones.h"
#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "platform/picture.h"
#include "work/ventana.h"

namespace qlm {

void Crea_Linea_2_Puntos(double X1, double Y1, double X2, double Y2) {
    Guarda_Procedimiento(QStringLiteral("Crea_Linea_2_Puntos "), [&] {
        Punto_crea(QString(), X1, Y1, 0, QString(), 0);
        Punto_crea(QString(), X2, Y2, 0, QString(), 0);
        Crea_Pol(2);
        Poli_Datos& p = W.Poli_Datos[W.NPol];
        // The two points just made are the last ones, so the polyline's vertices are NPuntos - 1
        // and NPuntos, in the order given.
        p.Vertices[1] = W.NPuntos - 1;
        p.Vertices[2] = W.NPuntos;
        W.PtoCod[W.NPuntos - 1] = QStringLiteral("/");
        W.PtoCod[W.NPuntos] = QStringLiteral("/");
        if (Picture* pic = Ventana().Dibujo_Picture()) {
            pic->Line(Pantalla_X(X1), Pantalla_Y(Y1), Pantalla_X(X2), Pantalla_Y(Y2),
                      RGB(0, 255, 255));
        }
    });
}

} // namespace qlm
