// Mouse-down and mouse-move of the drawing area: what a press starts, and what every move
// follows (snap, rounding, orto, cross-hair, rubber band and the keyword previews).
#include "view/aviso_herramienta.h"
#include "model/dos_punen.h"
#include "commands/ayudas.h"
#include "commands/busca_polilinea.h"
#include "view/busqueda.h"
#include "commands/bandas.h"
#include "commands/cruz_ventana.h"
#include "commands/dos_puntos.h"
#include "commands/info_rapida.h"
#include "view/interaccion.h"
#include "model/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "view/sel_entorno.h"
#include "view/sel_estado.h"
#include "commands/sel_zoom.h"
#include "commands/mueve_control.h"
#include "commands/ordenes_estado.h"
#include "commands/ordenes_servicios.h"
#include "commands/ventana_servicios.h"
#include "commands/pasos.h"
#include "commands/raton.h"
#include "commands/tarjeta.h"
#include "model/vista_servicios.h"
#include "view/transformaciones.h"
#include "road/perfil_barra.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "model/capas_actualiza.h"
#include "view/capas_estado.h"
#include "model/textos_raton.h"
#include "view/papel.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "view/vista_3d_ordenes.h"
#include "view/en3d_decora.h"
#include "view/desplazamiento.h"
#include "work/vista.h"

#include <cmath>
#include <utility>

namespace qlm {


void draw_MouseDown(int& Button, int& Shift, float& X, float& Y) {
    auto& I = Inter;
    if (Sesion.Redibujando == -1 || Sesion.Orden_Ocupado == -1) return;
    if (Capas_Estado.Capas_Cambiadas == -1) CAPAS_ACTUALIZA();
    try {
        I.Hover_Visible = false;
        // Rotate mode in the 3D view: the press anchors the drag and does nothing else.
        if (auto& e = En3D_Estado; Shift == 0 && Button == 1 && e.Activa == -1 && e.Rotar_Raton == -1 &&
                                   Puntero.Modo_Zoom_Ventana == 0) {
            e.Arrastre_Armado = -1;
            e.Xr0 = X, e.Yr0 = Y;
            e.Rx0 = e.Rx, e.Ry0 = e.Ry, e.Rz0 = e.Rz;
            e.Rotar_Raton = -1;
            I.Arrastre3D_X = X;
            I.Arrastre3D_Y = Y;
            En3D_Coloca_Controles();
            return;
        }
        I.Raton_Ultimo_X = I.Raton_Reposo;
        I.Raton_Ultimo_Y = I.Raton_Reposo;
        I.Perfil_Pol_Previa = 0;
        if (I.Orden_Actual == u"seleccion_mover_Pto") Captura.Pol_Senalada = 0;

        // Pan: Ctrl+left, the middle button, or any button with the pan tool on.
        if ((Button == 1 && Shift == 2) || Puntero.Modo_Mano == -1 || Button == 4) {
            I.Desplaza_Arrastre = -1;
            I.Desplaza_Puntero = I.Puntero;
            int b = 1;
            Mueve_CtrlSeleccionar(b, Area_Control());
            I.Puntero = 99;
            return;
        }
        if (Puntero.Modo_Zoom_Clic >= 1 || Puntero.Modo_Zoom_Ventana == -1) return;

        I.Pol_Pulsada_Hecha = 0;
        // Pick of the hovered polyline (not while a point is held for a quick move).
        if (Button == 1 && Captura.Pto_Mover_Rapido == 0 && Captura.Pto_Mover_Rapido_Sel == 0) {
            I.Pol_Pulsada = Captura.Pol_Senalada >= 1 ? Captura.Pol_Senalada : 0;
            Captura.Modo_Cercano = 0;
            I.Informa_Visible = false;
            if (I.Pol_Pulsada >= 1) {
                Raton_Pol_Selecciona(I.Pol_Pulsada);
                I.Pol_Pulsada_Hecha = 1;
                if (I.Orden_Actual.isEmpty()) Vista_Dibuja();
                return;
            }
        }
        // Selection window: first press opens it, the next closes it. Only on the idle drawing:
        // the presses of a pending command are its clicks, and a window opened unseen under them
        // would select by the next click and take the first Esc meant for the command.
        if (Button == 1 && I.Punto_Crea_Modo == 0 && I.Orden_Actual.isEmpty() && I.Modo_Entrada_Puntos == 0) {
            if (I.Ventana_Sel_Pendiente == -1) {
                I.Ventana_Sel_Pendiente = 0;
                I.Ventana_Sel.Visible = false;
                Raton_Sel_Ventana();
            } else {
                I.Ventana_Sel_X1 = I.Ventana_Sel_X2 = Papel_a_Dibujo_X(X);
                I.Ventana_Sel_Y1 = I.Ventana_Sel_Y2 = Papel_a_Dibujo_Y(Y);
                I.Ventana_Sel_Pendiente = -1;
            }
        }
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("draw_MouseDown"), e.numero, e.descripcion), e.fuente, QString(), 0, 0);
    } catch (const std::exception& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("draw_MouseDown"), 5, QString::fromLocal8Bit(e.what())),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
    }
    Ventana().Interaccion_Refresca();
}

namespace {

void mover_cuerpo(int& Button, int& Shift, float& X, float& Y) {
    auto& I = Inter;
    Perfil_Marca_Oculta();
    if (Sesion.Limpieza_Pendiente.isEmpty()) Sesion.Limpieza_Pendiente = QStringLiteral("00000000");
    if (Captura.Cercano_Activo == 0) I.Hover_Visible = false;
    auto& e3 = En3D_Estado;
    e3.Arrastrando = 0;
    if (e3.Activa == -1) {
        // The main menu stays off while the 3D view is on; the centre marker shows only in a drag.
        Ventana().Menu_Barra_Activa(false);
        if (Button == 0) En3D_Controles.SapeLupa.Visible = false;
    }

    // 3D drag: a step for each new pointer position.
    if (Shift == 0 && Button == 1 && e3.Activa == -1 && e3.Rotar_Raton == -1 && e3.Arrastre_Armado == -1 &&
        Puntero.Modo_Zoom_Ventana == 0) {
        if (X != I.Arrastre3D_X || Y != I.Arrastre3D_Y) {
            I.Arrastre3D_X = X;
            I.Arrastre3D_Y = Y;
            e3.Arrastrando = -1;
            En3D_Arrastre(X, Y);
        }
        return;
    }
    I.Arrastre3D_X = X;
    I.Arrastre3D_Y = Y;
    // A search of an earlier move is still running (this move came in while it yielded): it is
    // asked to stop, and this move starts none of its own.
    if (I.Busqueda_En_Curso == -1) {
        FraInf_Oculta();
        I.Busqueda_Parar = 1.0;
    }
    if (Button == -1) {
        X = float(I.Raton_Ultimo_X);
        Y = float(I.Raton_Ultimo_Y);
        I.Raton_Ultimo_X += 1;
    }
    Ventana_Ordenes_Servicios().Arranque_Primer_Movimiento();
    I.Tri_Bajo_Cursor = -1;
    Tarjeta.Visible = false;
    if ((X != I.Raton_Ultimo_X || Y != I.Raton_Ultimo_Y || Button != 0) &&
        (I.Pto_Bajo_Cursor != I.Hover_Pto_Previo || I.Pto_Bajo_Cursor < 1)) {
        I.Hover_Visible = false;
        I.Hover_Pto_Previo = -2;
        FraInf_Oculta();
    }
    I.Raton_Ultimo_X = X;
    I.Raton_Ultimo_Y = Y;

    double xw = Papel_a_Dibujo_X(X), yw = Papel_a_Dibujo_Y(Y);
    if (Button == 10) {
        xw = I.Pto2_X;
        yw = I.Pto2_Y;
        Button = 1;
    }
    double px = X, py = Y;
    I.Informa_Texto = I.Informa_Texto.trimmed();
    for (int i = 3; i <= 8; ++i) I.Lineas_Guia[size_t(i)].Visible = false;

    // Pan drag: the picture follows the cursor.
    if ((Button == 1 || Button == 4) && I.Desplaza_Arrastre == -1) {
        int b = 1, m = 2;
        Mueve_CtrlMover(b, m, Area_Control());
        return;
    }
    // Selection window: the moving corner follows.
    if (I.Orden_Actual.isEmpty() && I.Ventana_Sel_Pendiente == -1 && I.Modo_Entrada_Puntos == 0) {
        I.Ventana_Sel_X2 = xw;
        I.Ventana_Sel_Y2 = yw;
        Ventana_Seleccion_Dibuja();
        return;
    }

    // Snap, rounding and orto.
    if (!Captura.Marca_Pol_Visible && I.Dist_Ang_Tecleado < 2 && I.Busca_Textos == 0) {
        I.Pto_Bajo_Cursor = 0;
        if (W.Ver_Flags.Puntos_Ver() != 1 && !Raton_Hay_Puntos_Seleccionados()) {
            Captura.Marcador.Visible = false;
        } else if (Captura.Cercano_Activo == -1 && W.NPuntos > 1) {
            if (I.Busqueda_En_Curso != -1) {
                I.Busqueda_Parar = 0;
                I.Pto_Bajo_Cursor = Raton_Pto_Cercano(xw, yw);
                // Stopped by a newer move: that move's position is the one to follow.
                if (Busqueda_Cortada()) return;
            }
            if (I.Pto_Bajo_Cursor < 1 || I.Pto_Bajo_Cursor > W.NPuntos) {
                Captura.Marcador.Visible = false;
            } else {
                // Where the point is drawn (in the 3D view its projection), read-only: a writable
                // access would copy the point arrays the pickers' grid shares.
                xw = PtoX_Vista()[I.Pto_Bajo_Cursor];
                yw = PtoY_Vista()[I.Pto_Bajo_Cursor];
            }
        }
        if (Captura.Forzar_Activo == -1) {
            const double s = Intervalo_Reja_Valido();
            xw = std::floor(xw / s) * s;
            yw = std::floor(yw / s) * s;
        }
        if (Captura.Orto_Activo == -1 && I.Pto1_Pendiente == -1) {
            if (std::abs(yw - I.Pto1_Y) >= std::abs(xw - I.Pto1_X)) xw = I.Pto1_X;
            else yw = I.Pto1_Y;
        }
        px = Pantalla_X(xw);
        py = Pantalla_Y(yw);
    } else {
        I.Pto_Bajo_Cursor = -1;
        // A step that picks texts finds the text under the cursor (only with the snap on).
        if (I.Busca_Textos == -1 && Captura.Cercano_Activo == -1) Texto_cercano(xw, yw, Vista.Texto_Elegido);
    }

    // Cross-hair.
    if (I.Busca_Textos == -1 || Captura.Marca_Pol_Visible) {
        if (I.Busca_Textos == -1) Captura.Marca_Pol_Visible = false;
        Cruz_Muestra(false);
    } else if (I.Sel_Repite_Orden != -1) {
        if (Captura.Forzar_Activo == 0 && En3D_Estado.Rotar_Raton == 0 && !I.Hover_Visible) Cursor_Ver(int32_t(std::lround(X)), int32_t(std::lround(Y)));
        else if (Captura.Forzar_Activo == -1 && En3D_Estado.Rotar_Raton == 0 && !I.Hover_Visible) Cursor_Ver(int32_t(px), int32_t(py));
    }
    // What lies under the cursor, described beside it; the command's caption follows the cursor.
    Propiedades_Rapidas(xw, yw, I.Pto_Bajo_Cursor);
    if (Busqueda_Cortada()) return;
    if (!Informa_Mostrado().isEmpty() && (xw != I.Mundo_Ultimo_X || yw != I.Mundo_Ultimo_Y)) Informa_Coloca(X, Y);

    // Zoom window: after its first corner the box follows the cursor.
    if (Puntero.Modo_Zoom_Ventana == -1) {
        if (Ventanas.Zoom_Pendiente != 0) {
            Ventana_Final(X, Y);
            return;
        }
        Sel_Etiqueta(2, QStringLiteral("indica comienzo ventana..."));
    }
    if (Puntero.Modo_Zoom_Clic > 0) return;

    // Point-entry preview: the rubber band of the open pair.
    Paso_Clic clic{xw, yw, Button, Shift, X, Y};
    if (I.Modo_Entrada_Puntos == -1) {
        if (I.Pto1_Pendiente == -1) {
            if (I.Pto_Bajo_Cursor >= 1 && I.Pto_Bajo_Cursor <= W.NPuntos) {
                xw = std::as_const(W.PtoX)[I.Pto_Bajo_Cursor];
                yw = std::as_const(W.PtoY)[I.Pto_Bajo_Cursor];
            } else if (I.Pto_Tecleado == -1) {
                xw = I.Tecleado_X;
                yw = I.Tecleado_Y;
                I.Pto2_X = xw;
                I.Pto2_Y = yw;
            }
            Dos_puntos_Mueve(xw, yw);
            clic.X = xw;
            clic.Y = yw;
            if (float(px) != float(I.Goma_Pos_X) || float(py) != float(I.Goma_Pos_Y)) {
                if (I.Goma_Ocupada == -1) {
                    if (I.Mover_Repetido == 0) {
                        I.Mover_Repetido = -1;
                        I.Goma_Ocupada = 0;
                    }
                    return;
                }
                I.Mover_Repetido = 0;
                I.Goma_Ocupada = -1;
                I.Goma_Pos_X = px;
                I.Goma_Pos_Y = py;
                // The previews draw in the plan: the 3D view shows the rubber line alone.
                const Paso_Accion* a =
                    En3D_Estado.Activa == -1 ? nullptr : Pasos().Previa_A.Busca(I.Orden_Actual);
                if (a) {
                    try {
                        (*a)(clic);
                    } catch (...) {
                        I.Goma_Ocupada = 0;
                        I.Mover_Repetido = 0;
                        throw;
                    }
                }
                I.Goma_Ocupada = 0;
                I.Mover_Repetido = 0;
                if (clic.Termina) return;
            }
            // With the distance and angle boxes on, the pair's measure follows the pointer. Its
            // figures are drawn on the plan: the turned 3D view shows neither them nor the boxes.
            if (I.Goma_Forma == 0 && En3D_Estado.Activa != -1) Dos_punen(I.Pto1_X, I.Pto1_Y, I.Pto2_X, I.Pto2_Y, 0);
            else if (En3D_Estado.Activa == -1) Medida.Dibujo_Limpio = -1;
        }
    }

    // Previews of every move of the command path.
    if (const Paso_Accion* b = Pasos().Previa_B.Busca(I.Orden_Actual)) (*b)(clic);
    I.Mundo_Ultimo_X = xw;
    I.Mundo_Ultimo_Y = yw;
    I.Pixel_Ultimo_X = X;
    I.Pixel_Ultimo_Y = Y;
}

void mover_protegido(int& Button, int& Shift, float& X, float& Y) {
    try {
        mover_cuerpo(Button, Shift, X, Y);
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("draw_MouseMove en "), e.numero, e.descripcion), e.fuente, QString(), 0, 0);
    } catch (const std::exception& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("draw_MouseMove en "), 5, QString::fromLocal8Bit(e.what())),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
    }
}

// The newest move handed in, and how many moves are being handled (a move that arrives while a
// search of an earlier one yields is handled inside it).
struct Movimiento_Raton {
    int boton = 0, shift = 0;
    float x = 0, y = 0;
};
Movimiento_Raton Movimiento_Ultimo;
int Movimientos_En_Curso = 0;

} // namespace

void draw_MouseMove(int& Button, int& Shift, float& X, float& Y) {
    // A move of the pointer itself (not a typed point, not the preview drawn again).
    if (Button != -1 && Button != 10) Inter.Puntero_Sobre_Dibujo = true;
    if (Sesion.Redibujando == -1 || Sesion.Proceso_Ocupado == -1 || Sesion.Orden_Ocupado == -1) return;
    if (Capas_Estado.Capas_Cambiadas == -1) CAPAS_ACTUALIZA();
    Movimiento_Ultimo = {Button, Shift, X, Y};
    struct Cuenta {
        Cuenta() { ++Movimientos_En_Curso; }
        ~Cuenta() { --Movimientos_En_Curso; }
    } cuenta;
    const Busqueda_Desde_Raton raton;
    mover_protegido(Button, Shift, X, Y);
    // A search of this move was stopped, by a newer move or by a change of the work while it
    // yielded: what this move found is stale, so the handler runs again for the newest position
    // (the newer move itself did not search, a search being under way).
    while (Movimientos_En_Curso == 1 && Busqueda_Cortada_Toma()) {
        Movimiento_Raton m = Movimiento_Ultimo;
        mover_protegido(m.boton, m.shift, m.x, m.y);
    }
    Ventana().Interaccion_Refresca();
}

void Raton_Baja(int boton, int shift, double x, double y) {
    float fx = float(x), fy = float(y);
    draw_MouseDown(boton, shift, fx, fy);
}

void Raton_Mueve(int boton, int shift, double x, double y) {
    float fx = float(x), fy = float(y);
    draw_MouseMove(boton, shift, fx, fy);
}

} // namespace qlm
