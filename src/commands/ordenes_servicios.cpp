#include "commands/ordenes_servicios.h"

#include "view/interaccion.h"
#include "model/captura_punto.h"
#include "work/seleccion_estado.h"
#include "commands/seleccion_ops.h"
#include "view/sel_estado.h"
#include "work/autoguardado.h"
#include "model/polilinea_anade.h"
#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "work/guardas.h"
#include "work/limpieza.h"
#include "commands/sel_ventana.h"
#include "commands/sel_zoom.h"
#include "model/borrar.h"
#include "model/punto_mover.h"
#include "terrain/mdt_triangulo.h"
#include "view/desplazamiento.h"
#include "work/en3d_estado.h"
#include "view/vista_3d.h"
#include "work/en3d_estado.h"
#include "view/redibujo_zona.h"
#include "view/zoom.h"

#include <QHash>

namespace qlm {

void Orden_Instantanea() {
    Deshacer_Toma_Vista();
    Deshacer(0);
}

void Orden_Controles() {
    // The repairs before a command are no change of the work the user made: neither the file's
    // state nor the undo record taken just before counts them.
    const bool al_dia = Deshacer_Al_Dia();
    Sin_Contar_Reparaciones([] {
        Limpieza_Antes_De_Orden();
        return true;
    });
    if (al_dia) Deshacer_Toma_Reparaciones();
}

void Inter_Puntero_Defecto() { Inter.Puntero = 0; }

} // namespace qlm

namespace qlm {

bool Iniciar_Guarda(const QString& tipo, const QString& titulo) {
    // The kinds the commands name; any other kind needs nothing.
    static const QHash<QString, int16_t (*)(const QString&)> guardas{
        {QStringLiteral("BIM"), &Hay_MDT2},       {QStringLiteral("PUN"), &Hay_Puntos},
        {QStringLiteral("MDT"), &Hay_MDT},        {QStringLiteral("PPM"), &Hay_Datos},
        {QStringLiteral("POL"), &Hay_Polilineas}, {QStringLiteral("CURV"), &Hay_Curvado_Suavizado},
        {QStringLiteral("TEX"), &Hay_Textos},
    };
    const auto guarda = guardas.value(tipo.toUpper());
    return guarda == nullptr || guarda(titulo) != 0;
}
bool Vision_3D_Guarda() {
    if (!Iniciar_Guarda(QStringLiteral("PUN"), QStringLiteral("Visión 3D"))) {
        En3D_Estado.Activa = 0;
        Sesion.Orden_Ocupado = 0;
        return false;
    }
    if (En3D_Estado.Activa == 0) Vision_3D(-1);
    return true;
}
int32_t Seleccion_NPolilineas() { return Seleccion.NSelPol; }
int32_t Seleccion_NPuntos() { return Seleccion.NSelPto; }
bool Seleccion_Hay() { return Hay_Seleccion(); }
void Seleccion_Modo_Entidades() {
    Sel_Modo_Entidades();
    // The right button then repeats the command with the selection made.
    Inter.Sel_Repite_Orden = -1;
    Inter.Informa_Visible = true;
}
void Seleccion_Anula() { Sel_Anula(); }

} // namespace qlm

namespace qlm {
void Orden_Deshacer(int16_t modo) {
    // Each command records the drawing before it runs, so what the last command made is in no
    // snapshot yet: record it first, so that undo takes back that command alone and redo brings
    // it back.
    if (modo == 1) {
        const auto& e = Deshacer_Estado;
        const auto p = size_t(e.Pos);
        if (e.Pos >= 1 && p < e.Anillo.size() && e.Dibujo_De[p] == Doc.Dibujo_Actual && !Deshacer_Al_Dia())
            Deshacer(0);
    }
    // A step of a small edit between the two snapshots: the redraw of the one put back may repaint
    // the area of the step alone.
    const auto& e = Deshacer_Estado;
    const int32_t p = e.Pos, q = modo == 1 ? p - 1 : p + 1;
    if ((modo == 1 || modo == 2) && q >= 1 && q <= Deshacer_Estado_Datos::kNiveles && (modo == 1 || q <= e.Max) &&
        En3D_Estado.Activa != -1 && e.Dibujo_De[size_t(q)] == Doc.Dibujo_Actual && Deshacer_Al_Dia()) {
        const auto& paso = e.Paso[size_t(std::min(p, q))];
        if (paso && !paso->Identidad()) Redibujo_Zona_Marca_Paso(paso, modo == 2);
    }
    // Unpacking the drawing may clear the picture: the redraw repaints over the one kept what the
    // snapshot put back, when it finds where (polylines and texts alone).
    if (modo == 1 || modo == 2) Redibujo_Zona_Guarda();
    Deshacer(modo);
    Redibujo_Zona_Olvida();
}
void Orden_Borrar() { Borrar(); }
} // namespace qlm

namespace qlm {
void Raton_Punto_Polar(double x0, double y0, double az, double d, double& x, double& y) { Punto_Polar(x0, y0, az, d, x, y); }
int32_t Raton_Pto_Cercano(double x, double y) {
    QString lista;
    return Pto_Cercano(x, y, lista, 0);
}
void Raton_Pto_Mover_Rapido() { Pto_cercano_Mover(0, 0); }
void Raton_Desplaza_Termina() {
    Inter.Desplaza_Arrastre = 0;
    DRAW_DESPLAZA();
}
void Raton_Zoom_Por(float x, float y, int32_t modo) { Zoom_por(x, y, modo); }
void Raton_Ventana_Inicia(float x, float y) { Ventana_Inicia(x, y); }
void Raton_Polilinea_Haz() { Polilinea_Haz(); }
} // namespace qlm

namespace qlm {
void Raton_Triangulo_Crea(int32_t a, int32_t b, int32_t c) { MDT_Crea_Triangulo(a, b, c, -1); }
} // namespace qlm

namespace qlm {
bool Raton_Hay_Puntos_Seleccionados() { return Seleccion.NSelPto > 0; }
} // namespace qlm

