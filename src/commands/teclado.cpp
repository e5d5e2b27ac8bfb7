/*
 * Turns key presses into actions. One function translates Qt keys into numeric codes, and the key
 * handler passes such a code through the pointer modes, the quick keys and a list of fixed cases
 * before it looks for a command by name. The key and its modifier mask are passed by reference and
 * carry the answer back: a key of 0 was consumed, a mask of 15 means the press only ended a
 * pointer mode. The cancel entry of the right button goes through the same handler as a simulated
 * Esc.
 */
#include "commands/teclado.h"
#include "model/poli_mover.h"
#include "model/arbol_navega.h"
#include "model/poli_barra.h"

#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/iniciar.h"
#include "commands/info_rapida.h"
#include "view/interaccion.h"
#include "model/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "commands/busca_polilinea.h"
#include "view/sel_estado.h"
#include "commands/ordenes_estado.h"
#include "commands/ordenes_servicios.h"
#include "commands/ventana_servicios.h"
#include "commands/raton.h"
#include "model/vista_servicios.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "road/peralte_dibujos.h"
#include "road/peralte_obra.h"
#include "road/peralte_seccion.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/zoom.h"
#include "work/mdt_estado.h"
#include "work/mdt_opciones.h"
#include "view/desplazamiento.h"
#include "core/codigos_orden.h"

#include <cmath>

namespace qlm {

// Qt gives the same key value for a digit on the keypad and on the main row, so the modifier is
// looked at first: keypad 5 gives 101, the other 53. Keypad keys without a case of their own, such
// as Enter, fall through to the common mapping. Unknown keys give 0.
int Tecla_VK(int k, Qt::KeyboardModifiers m) {
    const bool teclado_num = m & Qt::KeypadModifier;
    if (teclado_num) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    default: return 0;
    }
}

bool Orden_Pendiente() {
    const auto& I = Inter;
    return !I.Orden_Actual.isEmpty() || I.Modo_Entrada_Puntos == -1 || I.Punto_Crea_Modo == -1 ||
           !I.Forma_Modo.isEmpty();
}

void Orden_Pendiente_Termina() {
    auto& I = Inter;
    // The name decides how the command is undone, so this has to run before Orden_Actual is
    // cleared below.
    if (I.Orden_Actual == u"Muevela_Poli" || I.Orden_Actual == u"seleccion_mover_Pto") {
        Arrastre_Esc();
    } else if (I.Orden_Actual == u"BorraTriUno") {
        int16_t cancela = 0;
        Iniciar(QStringLiteral("Mdt"), QStringLiteral("BorraTriUno"), QStringLiteral("Mdt"), cancela, 0, QString(), QString());
    }
    I.Orden_Actual.clear();
    I.Ptos_Candidatos = 0;
    if (I.Punto_Crea_Modo == -1 || BPol().Visible()) {
        BPol().descargaBarra();
        Cercana_Cambia(0);
    }
    Orden_Termina(0);
    Vista_Dibuja();
}

void mn_Raton1_Cancelar_Click() {
    // Swallows whatever a step throws, so that the following steps of the cancel still run.
    auto paso = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    paso([] {
        if (!Inter.Orden_Actual.isEmpty()) Orden_Termina(0);
    });
    paso([] {
        if (En3D_Estado.Activa == -1) En3D_Estado.Rotar_Raton = 0;
    });
    // Variables, not constants, because Form_KeyDown answers through them. A mask of 15 says the
    // Esc was spent on leaving a zoom or hand mode, and the rest of the cancel is skipped.
    int tecla = 27, mascara = 0;
    paso([&] { Form_KeyDown(tecla, mascara); });
    if (mascara == 15) return;
    paso([] { Orden_Termina(0); });
    paso([] { Dibuja_Orden(0); });
}

namespace {

// Esc: stops what runs, in order, or ends the pending command. True when the key is consumed.
bool escape() {
    auto& I = Inter;
    // While a terrain computation runs, Esc only brings up its abort prompt.
    if (MDT_Estado.Proceso_Calculo > 0) {
        Triangulacion_Abortar();
        return true;
    }
    // Written before the checks below, so the request is on record whichever of them ends the
    // function.
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Control"), QStringLiteral("Abortarlo"), QStringLiteral("Si"));
    if (Sesion.Redibujando == -1 && I.Mover_Repetido == 0) {
        I.Mover_Repetido = -1;
        Sesion.Redibujando = 0;
        return false;
    }
    if (I.Ventana_Sel_Pendiente == -1) {
        I.Ventana_Sel_Pendiente = 0;
        I.Ventana_Sel.Visible = false;
        return false;
    }
    // A long process: the first Esc asks it to pause, a further one ends the command. While the
    // process's own watch is installed it has already taken the key.
    if (Proceso.Vigilante_Esc) return false;
    if (Proceso.Proceso_Estado == u"Pausado") {
        Orden_Termina(0);
        Vista_Dibuja();
        return false;
    }
    if (Proceso.Proceso_Estado == u"Activado") {
        Proceso_Esc();
        return false;
    }
    Orden_Pendiente_Termina();
    return true;
}

// Moves the view origin by a number of pixels' worth of metres.
void mueve_origen(double& origen, double pixeles) {
    // A shift of 200 pixels at a scale of 0.5 moves the origin by 100.
    origen += pixeles * W.Vista_Estado.Escala;
    Vista_Dibuja();
}

} // namespace

void Form_KeyDown(int& KeyCode, int& Shift) {
    auto& I = Inter;
    int paso = 0;
    int valor = KeyCode;
    try {
        // While a zoom click or the hand is active, any key just ends that mode and restores the
        // earlier pointer; the early return keeps the key from doing its usual work as well.
        if (Puntero.Modo_Zoom_Clic > 0) {
            I.Puntero = Puntero.Puntero_Previo;
            Puntero.Modo_Zoom_Clic = 0;
            Shift = 15;
            return;
        }
        if (Puntero.Modo_Mano == -1) {
            Puntero.Modo_Mano = 0;
            I.Puntero = I.Desplaza_Puntero_Previo == 99 ? I.Desplaza_Puntero : I.Desplaza_Puntero_Previo;
            Shift = 15;
            return;
        }
        // Quick keys apply only without modifiers; Teclas_rapidas reports a key it has used by
        // setting it to 0.
        if (Shift == 0) {
            Teclas_rapidas(KeyCode);
            if (KeyCode == 0) return;
        }
        const double ancho = W.Vista_Estado.Ancho_Pantalla;
        // The basic step is an eighth of the view width: 1000 pixels give 125, and the finer step
        // used with mask 3 rounds 125 / 3 to 42.
        double pan = std::nearbyint(ancho / 8.0);
        // A mask of exactly 2 multiplies the code by 100, which lets one switch hold both forms:
        // key 81 is 81 alone and 8100 with the mask. Other masks leave the code as it is, so cases
        // that depend on them test Shift themselves.
        valor = Shift == 2 ? KeyCode * 100 : KeyCode;
        // Divides the vertical step below, hence 1 in place of 0.
        const double k = W.Vista_Estado.K == 0 ? 1.0 : W.Vista_Estado.K;
        bool consumida = true;
        switch (valor) {
        case 8100:
            // The hook that raises an error on purpose, to try the error report.
            throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento));
        case 66: Clo_Peraltes_Pinta(); break;
        case 65: case 68: Clo_Peralte_Tecla(-1); break;
        case 90: Clo_Peralte_Tecla(0); break;
        case 88: {
            double transicion = 30.0;
            Clo_Ver_Ptos_Singul(-1, transicion);
            break;
        }
        // Consumed without an action, so these never reach the lookup by name in the default case.
        case 81: case 8200:
            break;
        case 32:
            if (I.Sts_Visible) I.Sts_Foco = true;
            else Ejecuta_Orden(Ordenes.Orden_Ultima);
            break;
        case 12300:
            Termina();
            Orden_Termina(0);
            consumida = false;
            break;
        case 33: mueve_origen(W.Vista_Estado.Y0, -2 * pan); break;
        case 34: mueve_origen(W.Vista_Estado.Y0, 2 * pan); break;
        case 75:
            W.Vista_Estado.Y0 += 1.0;
            Vista_Dibuja();
            break;
        case 100: case 102:
            if (Shift == 3) pan = std::nearbyint(pan / 3);
            mueve_origen(W.Vista_Estado.X0, valor == 100 ? -pan : pan);
            break;
        case 101: Ejecuta_Orden(QString(Cod::Desplazar_5)); break;
        case 98: case 104:
            if (Shift == 0) {
                Ejecuta_Orden(valor == 98 ? QString(Cod::Desplazar_2) : QString(Cod::Desplazar_8));
            } else if (Shift == 1) {
                Zoom_dibuja(valor == 98 ? 1 : 0, 0);
            } else if (Shift == 3) {
                pan = std::nearbyint(pan / 3);
                W.Vista_Estado.Y0 += (valor == 98 ? -pan : pan) * W.Vista_Estado.Escala / k;
                Vista_Dibuja();
            }
            break;
        case 46: Ejecuta_Orden(QString(Cod::Eliminar_seleccion)); break;
        case 83: case 72: Ejecuta_Orden(QString(Cod::Deshacer_graba)); break;
        case 70: Ejecuta_Orden(QString(Cod::Deshacer_invoca)); break;
        case 116: case 117: case 118: Info_Teclas(valor); break;
        case 36: Dibujo_Datos1_Navega(QStringLiteral("I")); break;
        case 35: Dibujo_Datos1_Navega(QStringLiteral("F")); break;
        case 112:
            Ventana_Ordenes_Servicios().Ayuda_Abre(Ayuda::Guia);
            break;
        case 113:
            if (En3D_Estado.Activa == 0) Vista_Refresca();
            else Ejecuta_Orden(QString(Cod::Reencuadrar_3D));
            break;
        case 27: consumida = escape(); break;
        case 13:
            // Enter ends a pending command, as Esc and the right button do.
            if (Orden_Pendiente()) Orden_Pendiente_Termina();
            else consumida = false;
            break;
        case 10900: case 109: case 10700: case 107:
            Cede_Ya();
            Zoom_dibuja(valor == 10700 || valor == 107 ? 1 : 0, 0);
            break;
        // The modifier keys themselves, pressed under mask 2, are left unconsumed and are not
        // looked up as commands.
        case 1600: case 1700: case 1800: consumida = false; break;
        default: {
            // The text "0" means that no command belongs to the combination; the key then goes
            // back to the caller unconsumed.
            const QString c = Teclas_Nombres(KeyCode, Shift);
            if (c != u"0") Ejecuta_Orden(c);
            else consumida = false;
        }
        }
        // An exception jumps over this line, so a key whose action failed is not marked as
        // consumed here.
        if (consumida) KeyCode = 0;
    } catch (const ErrorVB& e) {
        // The report shows `valor`, not the raw key, so a press with mask 2 appears multiplied by
        // 100.
        Error_Informe(Error_Mensaje(QStringLiteral("Form_KeyDown en %1 key=%2").arg(paso).arg(valor), e.numero, e.descripcion),
                      e.fuente, QString(), 0, 0);
        Termina();
    } catch (const std::exception& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Form_KeyDown en %1 key=%2").arg(paso).arg(valor), 5,
                                    QString::fromLocal8Bit(e.what())),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
        Termina();
    }
    Ventana().Interaccion_Refresca();
}

} // namespace qlm
