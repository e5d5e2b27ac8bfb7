/*
 * Converts between drawing and picture coordinates from W.Vista_Estado, and passes labels, marks
 * and redraw requests on to the window.
 */
#include "commands/sel_entorno.h"

#include "commands/sel_estado.h"
#include "core/estado.h"
#include "shell/ventana.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {
// Bounds far-off points to ±32000 pixels, so converting back does not recover them.
double acota(double v) { return std::clamp(std::round(v), -32000.0, 32000.0); }
double k_vista() { return W.Vista_Estado.K == 0 ? 1.0 : W.Vista_Estado.K; }
} // namespace

double Sel_Pantalla_X(double x) {
    const auto& v = W.Vista_Estado;
    if (v.Escala <= 0) return 0;
    return acota((x - v.X0) / v.Escala);
}

double Sel_Pantalla_Y(double y) {
    const auto& v = W.Vista_Estado;
    if (v.Escala <= 0) return 0;
    // Picture y grows downwards and K stretches heights only: with Alto_Pantalla 600, Y0 100,
    // Escala 0.5 and K 2, y = 150 gives 400, and Sel_Papel_Y(400) returns 150.
    return acota(v.Alto_Pantalla - (y - v.Y0) * k_vista() / v.Escala);
}

double Sel_Papel_X(double px) { return W.Vista_Estado.X0 + px * W.Vista_Estado.Escala; }

double Sel_Papel_Y(double py) {
    const auto& v = W.Vista_Estado;
    return v.Y0 + (v.Alto_Pantalla - py) * v.Escala / k_vista();
}

Picture* Sel_Picture() { return Ventana().Dibujo_Picture(); }

void Sel_Etiqueta(int n, const QString& texto) {
    if (n == 2) Captura.Etiqueta_Punto = texto;
    if (n == 3) Captura.Etiqueta_Estado3 = texto;
    Ventana().Etiqueta_Pon(n, texto);
}

void Sel_Marcas_Refresca() { Ventana().Marcas_Captura_Refresca(); }

// The redraw orchestrator is the view's; until it is in place the window is only asked to show
// its picture again.
void Sel_Redibuja() { Ventana().Dibujo_Refresca(); }
void Sel_Redibuja_Ligero() { Ventana().Dibujo_Refresca(); }

void Limpieza_Marca(int p) {
    // Positions count from 1; one outside the string is ignored.
    if (p < 1 || p > Sesion.Limpieza_Pendiente.size()) return;
    Sesion.Limpieza_Pendiente[p - 1] = QLatin1Char('1');
}

} // namespace qlm
