/*
 * Brings the shared interaction state back to rest when a command ends. Orden_Termina works in
 * layers: some fields are reset on every call, then an active zoom-by-click mode or pan tool is
 * closed alone and the function returns with Orden_Actual untouched. Only when neither is active
 * does the full reset run, which empties Orden_Actual and refreshes the window last.
 */
#include "commands/solidos_ordenes.h"
#include "work/en3d_estado.h"
#include "commands/iniciar.h"
#include "commands/bandas.h"
#include "view/interaccion.h"
#include "model/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "view/sel_estado.h"
#include "commands/ordenes_servicios.h"
#include "model/poli_barra.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/mover_estado.h"
#include "view/poli_edicion_estado.h"
#include "model/textos_raton.h"
#include "road/rasante_densa.h"
#include "view/arcos.h"
#include "work/vista.h"
#include "work/ventana.h"
#include "view/desplazamiento.h"

namespace qlm {

// With `limpia` 0 the full reset also drops the selection; any other value keeps it, as the VenEnt
// 3PS step needs with its -1. The two early exits leave the selection alone whatever `limpia`
// says.
void Orden_Termina(int16_t limpia) {
    auto& I = Inter;
    // Step 1: always.
    I.Busqueda_En_Curso = 0;
    I.Pto_Tecleado = 0;
    I.Puntero = 0;
    I.Busqueda_Parar = 0;

    // Step 2: the checks marked pending, layers first.
    try {
        // A throw here is swallowed, so the flags below are still released.
        Limpieza_Atiende();
    } catch (...) {
    }

    // Step 3: always.
    I.Pol_Cercana_Ultima = 0;
    Sesion.Orden_Ocupado = 0;
    En3D_Estado.Rotar_Raton = 0;
    I.Foto_Modo.clear();
    Solidos.Repetir = 0;
    I.Pto_Movido = 0;
    I.Pto_Bajo_Cursor = 0;
    I.Sel_Repite_Orden = 0;
    I.Busca_Textos = 0;

    // Step 4: a zoom-by-click mode ends alone; the pending command stays.
    if (Puntero.Modo_Zoom_Clic == 1 || Puntero.Modo_Zoom_Clic == 2) {
        // Replaces the 0 set at the top, so it has to come after it: with Puntero_Previo at 2,
        // Puntero goes to 0, then 2.
        I.Puntero = Puntero.Puntero_Previo;
        Puntero.Modo_Zoom_Clic = 0;
        Ventana().Interaccion_Refresca();
        return;
    }

    // Steps 5 to 7.
    Sesion.Redibujando = 0;
    I.Usar_Seleccion = 0;
    I.Linea_2P.Visible = false;
    I.Linea_Par.Visible = false;
    for (auto& l : I.Lineas_Guia) l.Visible = false;
    try {
        Goma_Borra();
    } catch (...) {
    }
    try {
        if (W.NTex == 0) W.Texto_Datos.Redim(0);
        if (W.Texto_Datos.Limite_Superior() >= 0) W.Texto_Datos[0].Texto.clear();
    } catch (...) {
    }

    // Step 9: the pan tool ends alone.
    if (Puntero.Modo_Mano == -1) {
        I.Puntero = I.Desplaza_Puntero;
        Puntero.Modo_Mano = 0;
        I.Desplaza_Arrastre = 0;
        Ventana().Interaccion_Refresca();
        return;
    }

    // Step 10: full reset. A polyline of clicks left with its first point alone leaves nothing.
    try {
        Polilinea_Inacabada_Quita();
    } catch (...) {
    }
    Puntero.Modo_Mano = 0;
    I.Desplaza_Arrastre = 0;
    Captura.Marcador.Visible = false;
    Puntero.Modo_Zoom_Ventana = 0;
    I.Forma_Modo.clear();
    I.Modo_Entrada_Puntos = 0;
    I.Dist_Ang_Tecleado = 0;
    I.Vista_Previa_Teclas = true;
    I.Punto_Crea_Modo = 0;
    // Modes 1 and 2 have already returned; this clears any other value.
    Puntero.Modo_Zoom_Clic = 0;
    I.Clics_Orden = 0;
    I.Pto1_Pendiente = 0;
    I.Goma_Limpia = -1;
    I.Pol1_Indice = 0;
    I.Pol2_Indice = 0;
    I.Pto1_Indice = 0;
    I.Pto2_Indice = 0;
    I.Pol_Edita = 0;
    I.Paralela_Pol = 0;
    I.Pol_Unir.clear();
    I.Tri3P_Modo = 0;
    I.Pol_Vertice_Nuevo = 0;
    I.Polirotura_Modo.clear();
    // Ends at -1 here, but at 0 after an early exit.
    I.Pto_Bajo_Cursor = -1;
    // A step must read the picked polyline before calling Orden_Termina, since it is zeroed here.
    I.Pol_Pulsada = 0;
    Captura.Pol_Senalada = 0;
    Captura.Marca_Pol_Visible = false;
    if (Captura.Cursor_Activo == -1) Cursor(-1);
    Captura_Orden_Termina();
    I.Informa_Texto.clear();
    I.Informa_Visible = false;
    I.Icono_Ruta.clear();
    if (limpia == 0) {
        try {
            Seleccion_Anula();
        } catch (...) {
        }
    }
    I.Sts_Visible = false;
    Textos_Orden_Termina();
    Arcos_Cache_Borra();
    Rasante_Densa_Vacia();
    Poli_Edicion_Termina();
    I.Texto_Segundo_Punto.clear();
    Sesion.Proceso_Ocupado = 0;
    Mover = Mover_Estado_Datos{};
    Vista.Pto_Moviendo = 0;
    I.Orden_Actual.clear();
    Ventana().Interaccion_Refresca();
}

} // namespace qlm
