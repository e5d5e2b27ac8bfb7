// The road axis in the command chain and the mouse engine: axes made from polylines, curves
// edited at their vertices, automatic fillets, one vertex's curve, alignments removed, the linear
// work deleted, reversed and its modified terrain, the display and geometry dialogs, and the pick
// of the polyline that becomes the current axis of the linear work.
#include "commands/busca_polilinea.h"
#include "commands/despachador.h"
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/pasos.h"
#include "view/sel_estado.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "platform/dialogos.h"
#include "road/clo_crear.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"
#include "road/obra_lineal_ordenes.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

// Turns UTF-8 bytes into a QString, so that accented literals such as "polilínea" keep their
// letters in messages.
QString U8_Eje(const char* s) { return QString::fromUtf8(s); }

// The axis steps work only in a plan drawing; elsewhere the command ends with a message.
bool en_planta_eje() {
    // Drawings are numbered from 1. The number is held against both the drawing count and the
    // array's upper bound before Dibujos[a] is read, so the order of these tests matters.
    const int32_t a = Doc.Dibujo_Actual;
    if (a >= 1 && a <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) && Doc.Dibujos[a].Tipo == tipos::Planta)
        return true;
    MsgBox(U8_Eje("Debes estar en un dibujo de planta"), msg::Ok | msg::Informacion, U8_Eje("Eje automático en planta"));
    // The command is already ended when false comes back, so a caller only has to return.
    Orden_Termina(0);
    return false;
}

// Slot 0 of a polyline's vertex list holds its type code, not a vertex. The result is 0 when the
// picked number falls outside 1..NPol.
int32_t tipo_pulsada() {
    const int32_t p = Inter.Pol_Pulsada;
    return p >= 1 && p <= W.NPol ? W.Poli_Datos[p].Vertices[0] : 0;
}

// A command that starts only when the drawing holds an alignment.
Fila_Accion con_alineacion(const QString& clave) {
    // The key is captured by copy because the returned action outlives this call, and a reference
    // could dangle.
    return [clave](const QString&) {
        int16_t hay = 0;
        // With -1 the call serves as a question: only the flag it leaves in hay is used, and 0
        // ends the command before any pick is asked for.
        Clo_Obra_Lineal_Elimina(hay, -1);
        if (hay == 0) {
            Orden_Termina(0);
            return Fila_Fin::Sale;
        }
        int16_t cancela = 0;
        Iniciar(U8_Eje("POL"), clave, U8_Eje("Pol"), cancela, 0, U8_Eje("P1"), QString());
        return Fila_Fin::Cierra;
    };
}

// A picked polyline becomes the current axis of the linear work, or the linear work is made from it.
void obra_lineal_pulsada() {
    const int32_t p = Inter.Pol_Pulsada;
    if (p < 1) return;
    const int32_t k = tipo_pulsada();
    int16_t eje = 0;
    if (Es_Eje_Numerado(k)) {
        // A numbered axis n has the type code -3000 - n, so code -3002 gives 3002 - 3000 = axis 2.
        const int32_t n = -k - 3000;
        if (n == Sesion.Eje_Actual) {
            MsgBox(U8_Eje("Se recalculará el Eje ") + QString::number(n), msg::Ok | msg::Informacion, U8_Eje("Obra Lineal"));
        } else {
            Sesion.Eje_Actual = n;
            MsgBox(U8_Eje("Eje ") + QString::number(n) + U8_Eje(" seleccionado como eje activo"), msg::Ok | msg::Informacion,
                   U8_Eje("Obra Lineal"));
        }
        // Set for a numbered axis whether or not it was already the current one. For other
        // polylines it stays 0, and the same call below receives them.
        eje = -1;
    }
    Clo_Obra_Lineal_Recalcula(p, eje);
    Dibuja(0, 0);
}

} // namespace

// Rows either act at once or start a pick. For a pick, the key given here ("Eje_Crea", "Eje en
// PlantC") must match one in Pasos_Eje letter for letter, or the click finds no step.
void Filas_Eje(Tabla_Filas& t) {
    Fila_Iniciar(t, {U8_Eje(Cod::Acuerdos_circulares_automaticos)}, U8_Eje("POL"), U8_Eje("Eje en Planta"),
                 U8_Eje("Pol"), U8_Eje("P1"), QString());
    Fila_Iniciar(t, {U8_Eje(Cod::Eje_con_clotoides_dibujado)}, U8_Eje("POL"), U8_Eje("Eje en PlantC"), U8_Eje("Pol"),
                 U8_Eje("P1"), QString());
    Fila_Iniciar(t, {U8_Eje(Cod::Convertir_polilinea_en_eje)}, U8_Eje("POL"), U8_Eje("Eje_Crea"), U8_Eje("Pol"),
                 U8_Eje("P1"), QString());
    Fila_Iniciar(t, {U8_Eje(Cod::Quitar_eje)}, U8_Eje("POL"), U8_Eje("Eje_Elimina"), U8_Eje("Pol"), U8_Eje("P1"),
                 QString());
    t.Codigos({U8_Eje(Cod::Editar_curvas_del_eje)}, con_alineacion(U8_Eje("Eje_Edita")));
    t.Codigos({U8_Eje(Cod::Editar_vertice_del_eje)}, con_alineacion(U8_Eje("Eje_Edita_V")));
    t.Codigos({U8_Eje(Cod::Crear_o_recalcular_obra_lineal)}, [](const QString&) {
        int16_t cancela = 0;
        Iniciar(U8_Eje("POL"), U8_Eje("Obra Lineal"), U8_Eje("Pol"), cancela, 0, U8_Eje("P1"), QString());
        // Tested after Iniciar, so a zero answer ends the command that has just been started.
        if (Es_Planta(U8_Eje("Obra Lineal")) == 0) Orden_Termina(0);
    });
    t.Codigos({U8_Eje(Cod::Borrar_obra_lineal)}, [](const QString&) {
        int16_t hallado = 0;
        Clo_Obra_Lineal_Elimina(hallado, -2);
        if (hallado == -1) Dibuja_Simple();
    });
    t.Codigos({U8_Eje(Cod::Geometria_de_la_obra_lineal)}, [](const QString&) {
        // Obra_Calculada is read after the dialog call, so a value changed by that call counts.
        // The work is built only when the call returns -1 and the flag is 0.
        if (Clo_Geomeria_Eje(0) != -1 || Eje_Estado.Obra_Calculada != 0) return;
        int16_t cancelado = 0;
        Clo_CREAR(0, cancelado);
        Dibuja_Simple();
    });
    t.Codigos({U8_Eje(Cod::Propiedades_del_eje)}, [](const QString&) {
        if (Clo_Propiedades_Eje(0, 0) == -1) Dibuja(0, 0);
    });
    t.Codigos({U8_Eje(Cod::Kv_de_la_rasante_2)}, [](const QString&) {
        if (Clo_Propiedades_Eje(0, -1) == -1) Dibuja(0, 0);
    });
    t.Codigos({U8_Eje(Cod::Terreno_modificado_de_los_ejes)}, [](const QString&) { Clo_Modificados(); });
    t.Codigos({U8_Eje(Cod::Invertir_eje)}, [](const QString&) { Clo_Invertir(); });
}

// The fillet and linear work steps end the command after acting. The convert, edit and remove
// steps do not end it themselves after a successful action, so another polyline can be picked.
void Pasos_Eje(Pasos_Tablas& p) {
    p.Cadena.Pon({U8_Eje("Eje_Crea")}, [](Paso_Clic& c) {
        // A click that takes no polyline says why, and the command waits for another.
        if (Inter.Pol_Pulsada < 1) {
            MsgBox(Polilinea_Por_Que_No(c.X, c.Y), msg::Ok | msg::Informacion, U8_Eje("Convertir polilínea en eje"));
            return;
        }
        if (!en_planta_eje()) return;
        // Two vertices make one straight side, the least an axis can have; with fewer, the command
        // stays and waits for another click.
        if (std::as_const(W).Poli_Datos[Inter.Pol_Pulsada].NVertices < 2) {
            MsgBox(U8_Eje("La polilínea necesita al menos dos vértices para ser un eje"), msg::Ok | msg::Informacion,
                   U8_Eje("Convertir polilínea en eje"));
            return;
        }
        Clo_Convierte(Inter.Pol_Pulsada);
        Dibuja_Simple();
    });
    p.Cadena.Pon({U8_Eje("Eje_Edita")}, [](Paso_Clic&) {
        if (Inter.Pol_Pulsada < 1 || !en_planta_eje()) return;
        int32_t pol = Inter.Pol_Pulsada;
        // An existing alignment has its curves edited; a plain polyline is converted into an axis
        // instead of being refused.
        if (Es_Alineacion(tipo_pulsada())) Clotoide_Acuerdos(pol, 0, 0, 0, -1);
        else Clo_Convierte(pol);
        Dibuja_Simple();
    });
    p.Cadena.Pon({U8_Eje("Eje_Edita_V")}, [](Paso_Clic& c) {
        if (Inter.Pol_Pulsada < 1 || !en_planta_eje()) return;
        if (!Es_Alineacion(tipo_pulsada())) {
            MsgBox(U8_Eje("No es una alineación"), msg::Ok | msg::Informacion, U8_Eje("Editar vértice alineación"));
            return;
        }
        Clo_Marca_Dibuja(Captura.Seg_Punto_1, Captura.Seg_Punto_2, c.X, c.Y);
        Dibuja_Simple();
    });
    p.Cadena.Pon({U8_Eje("Eje_Elimina")}, [](Paso_Clic&) {
        int16_t hay = 0;
        // Asked again at each click, since an earlier click may have removed the last alignment.
        // It comes before the pick is checked, so even a click on nothing ends the command once
        // hay is 0.
        Clo_Obra_Lineal_Elimina(hay, -1);
        if (hay == 0) {
            Orden_Termina(0);
            return;
        }
        if (Inter.Pol_Pulsada < 1 || !en_planta_eje()) return;
        if (!Es_Alineacion(tipo_pulsada())) {
            MsgBox(U8_Eje("No es una alineación"), msg::Ok | msg::Informacion, U8_Eje("Eliminar alineación"));
            return;
        }
        // The same function that answered the question above now receives the polyline number; hay
        // is not read afterwards.
        Clo_Obra_Lineal_Elimina(hay, Inter.Pol_Pulsada);
        Dibuja_Simple();
    });
    p.Cadena.Pon({U8_Eje("Eje en Planta")}, [](Paso_Clic&) {
        int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) Acuerdo_Circular_automatico(pol);
        Orden_Termina(0);
    });
    p.Cadena.Pon({U8_Eje("Eje en PlantC")}, [](Paso_Clic&) {
        int32_t pol = Inter.Pol_Pulsada;
        if (pol > 0) {
            // Called before the fillets change the drawing, and only when a polyline was picked,
            // so an empty click does not reach the undo code.
            Deshacer(0);
            Clotoide_Acuerdos(pol, -1, 0, 0, 0);
        }
        Orden_Termina(0);
    });
    p.Cadena.Pon({U8_Eje("Obra Lineal"), U8_Eje("Obra Lineal_T")}, [](Paso_Clic& c) {
        // A click that takes no polyline says why, and the command waits for another.
        if (Inter.Pol_Pulsada < 1) {
            MsgBox(Polilinea_Por_Que_No(c.X, c.Y), msg::Ok | msg::Informacion, U8_Eje("Obra Lineal"));
            return;
        }
        // No plan check is made at the click; the row that starts "Obra Lineal" makes it with
        // Es_Planta.
        obra_lineal_pulsada();
        Orden_Termina(0);
    });
}

} // namespace qlm
