#include "commands/ordenes_servicios.h"

#include "commands/interaccion.h"
#include "commands/captura_punto.h"
#include "commands/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "commands/sel_estado.h"
#include "core/autoguardado.h"
#include "core/deshacer.h"
#include "core/limpieza.h"
#include "view/en3d_estado.h"

namespace qlm {

void Orden_Instantanea() { Deshacer(0); }

void Orden_Controles() { Limpieza_Antes_De_Orden(); }

void Inter_Puntero_Defecto() { Inter.Puntero = 0; }

} // namespace qlm

namespace qlm {

bool Iniciar_Guarda(const QString& /*tipo*/, const QString& /*titulo*/) { return true; }
int32_t Seleccion_NPolilineas() { return Seleccion.NSelPol; }
int32_t Seleccion_NPuntos() { return Seleccion.NSelPto; }
bool Seleccion_Hay() { return Hay_Seleccion(); }
void Seleccion_Modo_Entidades() {}
void Seleccion_Anula() { Sel_Anula(); }

} // namespace qlm

namespace qlm {
void Orden_Deshacer(int16_t modo) { Deshacer(modo); }
void Orden_Borrar() {}
} // namespace qlm

#include <cmath>
#include <numbers>

namespace qlm {
void Raton_Punto_Polar(double x0, double y0, double az, double d, double& x, double& y) {
    const double t = az * std::numbers::pi / 200.0;
    x = x0 + d * std::sin(t);
    y = y0 + d * std::cos(t);
}
int32_t Raton_Pto_Cercano(double x, double y) {
    QString lista;
    return Pto_Cercano(x, y, lista, 0);
}
void Raton_Pto_Mover_Rapido() {}
void Raton_Desplaza_Termina() { Inter.Desplaza_Arrastre = 0; }
void Raton_Zoom_Por(float, float, int32_t) {}
void Raton_Ventana_Inicia(float, float) {}
void Raton_Polilinea_Haz() {}
} // namespace qlm

namespace qlm {
void Raton_Triangulo_Crea(int32_t, int32_t, int32_t) {}
} // namespace qlm

namespace qlm {
bool Raton_Hay_Puntos_Seleccionados() { return Seleccion.NSelPto > 0; }
} // namespace qlm

namespace qlm {
void Motor_Sincroniza() {
    Motor.Orden_Actual = Inter.Orden_Actual;
    Motor.Modo_Entrada_Puntos = Inter.Modo_Entrada_Puntos;
    Motor.Base_X = Inter.Pto1_X;
    Motor.Base_Y = Inter.Pto1_Y;
    Motor.Actual_X = Inter.Pto2_X;
    Motor.Actual_Y = Inter.Pto2_Y;
}
} // namespace qlm
