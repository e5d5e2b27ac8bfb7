// The commands on the selection: their rows in the command chain (move, copy, turn, mirror and
// delete the selection; delete a terrain triangle or flip its diagonal) and what their clicks do
// in the mouse engine.
#include "commands/clic_planta.h"
#include "commands/busca_triangulo.h"
#include "model/captura_punto.h"
#include "commands/filas.h"
#include "view/interaccion.h"
#include "commands/iniciar.h"
#include "commands/ordenes_servicios.h"
#include "commands/pasos.h"
#include "commands/sel_copia.h"
#include "commands/sel_enfoca.h"
#include "commands/sel_mover.h"
#include "commands/seleccion_ops.h"
#include "model/vista_servicios.h"
#include "view/marcas.h"
#include "view/vista_3d.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

// The command then takes its points in pairs, prompting for the second.
void por_pares() {
    Vista_Copia();
    Inter.Modo_Entrada_Puntos = -1;
    Inter.Texto_Segundo_Punto = QStringLiteral("Indica segundo punto...");
}

// The pending offset of the selection: from the pair's first point to the clicked one.
void desplazamiento(const Paso_Clic& c) {
    Copia.Desplaza_X = c.X - Inter.Pto1_X;
    Copia.Desplaza_Y = c.Y - Inter.Pto1_Y;
}

} // namespace

void Filas_Seleccion(Tabla_Filas& t) {
    t.Codigos({L(Cod::Buscar_punto)}, [](const QString&) { Punto_Enfoca(); });
    const QString sel = L("Sel"), SEL = L("SEL");
    Fila_Iniciar(t, {L(Cod::Simetria)}, sel, L("seleccion_SimetrX"), SEL, L("1"), L("2"), por_pares);
    Fila_Iniciar(t, {L(Cod::Simetria_con_copia)}, sel, L("seleccion_SimetrC"), SEL, L("1"), L("2"), por_pares);
    Fila_Iniciar(t, {L(Cod::Seleccion_simetria_XX)}, SEL, L("seleccion_SimetrXX"), SEL, L("1P"), L("2"));
    Fila_Iniciar(t, {L(Cod::Seleccion_simetria_YY)}, sel, L("seleccion_SimetrYY"), SEL, L("1P"), L("2"));
    Fila_Iniciar(t, {L(Cod::Seleccion_simetria_XP)}, sel, L("seleccion_SimetrXP"), SEL, L("1P"), L("2"));
    Fila_Iniciar(t, {L(Cod::Seleccion_simetria_YP)}, sel, L("seleccion_SimetrYP"), SEL, L("1P"), L("2"));
    Fila_Iniciar(t, {L(Cod::Mover_seleccion)}, sel, L("seleccion_mover"), SEL, L("1"), L("2"), por_pares);
    // The previews of these commands rest on a clean copy of the picture taken as they start.
    Fila_Iniciar(t, {L(Cod::Copiar_seleccion)}, sel, L("seleccion_copiar"), SEL, L("1"), L("2"), [] {
        Vista_Copia();
        Inter.Modo_Entrada_Puntos = -1;
    });
    Fila_Iniciar(t, {L(Cod::Girar_seleccion)}, sel, L("seleccion_girar"), SEL, L("1GI"), L("2GI"), [] {
        Vista_Copia();
        Inter.Modo_Entrada_Puntos = -1;
    });
    // In the 3D view the rotate mode is back once the selection is gone.
    t.Codigos({L(Cod::Borrar_seleccion)}, [sel, SEL](const QString&) {
        Vista3D_Escape();
        int16_t cancela = 0;
        Iniciar(sel, L("seleccion_borrar"), SEL, cancela, 0, QString(), QString());
        if (cancela != 0) return;
        Orden_Borrar();
        Vista3D_Mano_Activa();
        Vista_Dibuja();
    });
    // The terrain triangle under the cursor: flip its diagonal, delete the one containing the
    // cursor, or delete the one whose middle is nearest.
    const QString mdt = L("Mdt");
    Fila_Iniciar(t, {L(Cod::Cambiar_diagonal)}, mdt, L("Tri_Permutar"), mdt, L("M1"), QString());
    Fila_Iniciar(t, {L(Cod::Borrar_triangulo)}, mdt, L("BorraTriUno"), mdt, L("1T"), QString());
    Fila_Iniciar(t, {L(Cod::Triangulo_borra_uno_seleccion)}, mdt, L("BorraTriUnoSel"), mdt, L("1T"), QString());
}

void Pasos_Seleccion(Pasos_Tablas& p) {
    // Move: the selection goes by the pair, and the command ends keeping the selection.
    p.Par.Pon({L("seleccion_mover"), L("Pto_Mover")}, [](Paso_Clic& c) {
        desplazamiento(c);
        Seleccion_mover();
        Orden_Termina(-1);
        Vista_Dibuja();
    });
    // Copy: a copy displaced by the pair at every second click; the command goes on from the
    // same base point.
    p.Par.Pon({L("seleccion_copiar")}, [](Paso_Clic& c) {
        desplazamiento(c);
        Copiar_seleccion_ya();
        Vista_Dibuja();
        Vista_Copia();
        Inter.Pto1_Pendiente = -1;
    });
    // Turn: the first pair gives the centre and the reference point; then every move turns the
    // selection towards the cursor and the next click fixes it.
    p.Par.Pon({L("seleccion_girar")}, [](Paso_Clic& c) {
        auto& I = Inter;
        Giro_Estado.Cx = I.Pto1_X, Giro_Estado.Cy = I.Pto1_Y;
        I.Pto1_X = c.X, I.Pto1_Y = c.Y;
        I.Pto1_Pendiente = -1;
        I.Orden_Actual = L("seleccion_girar1");
        Seleccion_Giro_Guarda();
        I.Informa_Texto = QStringLiteral("       Indica el nuevo punto de referencia...");
    });
    // The preview turns the selection itself: in the 3D view only toward a drawn point.
    p.Previa_B.Pon({L("seleccion_girar1")}, [](Paso_Clic& c) {
        double x = c.X, y = c.Y;
        if (Puntero_En_Planta(x, y)) Seleccion_girar(x, y, 0);
    });
    p.Par.Pon({L("seleccion_girar1")}, [](Paso_Clic& c) {
        Seleccion_girar(c.X, c.Y, 0);
        Seleccion_girar(c.X, c.Y, -1);
        Vista_Dibuja();
        Orden_Termina(-1);
    });
    // Mirror about the axis through the pair (the selection itself, or a copy of it).
    const auto espejo = [](int16_t copia) {
        return [copia](Paso_Clic& c) {
            double x = c.X, y = c.Y;
            Simetria_seleccion(copia, QString(), x, y);
            Orden_Termina(0);
            Vista_Dibuja();
        };
    };
    p.Par.Pon({L("seleccion_SimetrX")}, espejo(0));
    p.Par.Pon({L("seleccion_SimetrC")}, espejo(-1));
    // Mirror a copy about the vertical or horizontal line through the clicked point.
    const auto espejo_linea = [](const char* modo) {
        return En_Planta([m = L(modo)](Paso_Clic& c) {
            double x = c.X, y = c.Y;
            Simetria_seleccion(-1, m, x, y);
            Orden_Termina(0);
            Vista_Dibuja();
        });
    };
    // Terrain triangles: every move marks the triangle under the cursor, the click acts on it;
    // the command stays armed for the next one.
    p.Previa_B.Pon({L("BorraTriUno")}, [](Paso_Clic& c) { Tri_Cercano(c.X, c.Y, -1, -1, 0); });
    p.Previa_B.Pon({L("BorraTriUnoSel")}, [](Paso_Clic& c) { Tri_Cercano(c.X, c.Y, 0, -1, 0); });
    p.Cadena.Pon({L("BorraTriUno")}, [](Paso_Clic& c) { Tri_Cercano(c.X, c.Y, -1, -1, -1); });
    p.Cadena.Pon({L("BorraTriUnoSel")}, [](Paso_Clic& c) { Tri_Cercano(c.X, c.Y, 0, -1, -1); });
    p.Cadena.Pon({L("Tri_Permutar")}, [](Paso_Clic& c) { Tri_Permuta_Diagonal(c.X, c.Y); });
    p.Cadena.Pon({L("seleccion_SimetrXX")}, espejo_linea("X"));
    p.Cadena.Pon({L("seleccion_SimetrYY")}, espejo_linea("Y"));
    p.Cadena.Pon({L("seleccion_SimetrXP")}, espejo_linea("XP"));
    p.Cadena.Pon({L("seleccion_SimetrYP")}, espejo_linea("YP"));
}

} // namespace qlm
