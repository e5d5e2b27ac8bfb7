#include "view/sel_entorno.h"

#include "work/seleccion_estado.h"
#include "view/sel_estado.h"
#include "core/estado.h"
#include "view/redibujo_zona.h"
#include "work/ventana.h"
#include "work/vista.h"


namespace qlm {

namespace {
double k_vista() { return W.Vista_Estado.K == 0 ? 1.0 : W.Vista_Estado.K; }
} // namespace

double Sel_Papel_X(double px) { return W.Vista_Estado.X0 + px * W.Vista_Estado.Escala; }

double Sel_Papel_Y(double py) {
    const auto& v = W.Vista_Estado;
    return v.Y0 + (v.Alto_Pantalla - py) * v.Escala / k_vista();
}

Picture* Sel_Picture() {
    // Whoever asks for it paints marks of the selection (or of the polyline under the cursor).
    Redibujo_Zona_Guarda_Marcas();
    Seleccion.Marcas_En_Dibujo = true;
    return &Pic_Dibujo();
}

void Sel_Etiqueta(int n, const QString& texto) {
    if (n == 2) Captura.Etiqueta_Punto = texto;
    if (n == 3) Captura.Etiqueta_Estado3 = texto;
    Ventana().Etiqueta_XYZ_Pon(n, texto);
}

void Sel_Marcas_Refresca() { Ventana().Marcas_Captura_Refresca(); }

// The redraw orchestrator is the view's; until it is in place the window is only asked to show
// its picture again.
void Sel_Redibuja() { Ventana().Dibujo_Refresca(); }
void Sel_Redibuja_Ligero() { Ventana().Dibujo_Refresca(); }

} // namespace qlm
