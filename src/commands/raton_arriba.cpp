// The mouse-up engine: carries out the pending interactive command one click at a time.
#include "work/seleccion_estado.h"
#include "view/seleccion_muestra.h"
#include "commands/ayudas.h"
#include "commands/clic_planta.h"
#include "commands/cruz_ventana.h"
#include "commands/despachador.h"
#include "commands/dos_puntos.h"
#include "commands/info_rapida.h"
#include "view/interaccion.h"
#include "view/sel_estado.h"
#include "commands/iniciar.h"
#include "commands/ordenes_estado.h"
#include "commands/ordenes_servicios.h"
#include "commands/pasos.h"
#include "commands/raton.h"
#include "commands/teclado.h"
#include "model/vista_servicios.h"
#include "view/transformaciones.h"
#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "core/estado.h"
#include "model/poli_barra.h"
#include "model/polilinea_anade.h"
#include "view/papel.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "work/vista.h"
#include "view/proyeccion_3d.h"
#include "view/vista_3d_ordenes.h"
#include "view/en3d_decora.h"
#include "view/desplazamiento.h"
#include "core/codigos_orden.h"
#include "platform/cede.h"

#include <cmath>
#include <numbers>

namespace qlm {

namespace {

// Stage 6: the world point of a click, with snap, rounding and ortho; rewrites X and Y.
void posicion_clic(double& px, double& py, float& X, float& Y) {
    auto& I = Inter;
    if (I.Dist_Ang_Tecleado >= 2) {
        I.Dist_Ang_Tecleado = 0;
        const double a = Val_Texto(I.Texto_Angulo);
        const double d = Val_Texto(I.Texto_Distancia);
        const double az = I.Pto2_Y > I.Pto1_Y ? 500.0 - a : a + 100.0;
        Raton_Punto_Polar(I.Pto1_X, I.Pto1_Y, az, d, I.Pto2_X, I.Pto2_Y);
        px = I.Pto2_X;
        py = I.Pto2_Y;
        return;
    }
    px = Papel_a_Dibujo_X(X);
    py = Papel_a_Dibujo_Y(Y);
    I.Raton_Ultimo_X = I.Raton_Reposo;
    I.Raton_Ultimo_Y = I.Raton_Reposo;
    if (Captura.Marca_Pol_Visible) return;
    if (Captura.Cercano_Activo == -1 && W.NPuntos > 0 && W.Ver_Flags.Puntos_Ver() == 1 && I.Pol_Menu > 0) {
        I.Pto_Bajo_Cursor = Raton_Pto_Cercano(px, py);
        // Where the point is drawn: in the 3D view its projection, where the pickers look.
        if (I.Pto_Bajo_Cursor > 0) {
            px = PtoX_Vista()[I.Pto_Bajo_Cursor];
            py = PtoY_Vista()[I.Pto_Bajo_Cursor];
        }
    }
    if (Captura.Forzar_Activo == -1) {
        const double s = Intervalo_Reja_Valido();
        px = std::floor(px / s) * s;
        py = std::floor(py / s) * s;
    }
    if (Captura.Orto_Activo == -1 && I.Pto1_Pendiente == -1) {
        const double dx = std::abs(Papel_a_Dibujo_X(X) - I.Pto1_X);
        const double dy = std::abs(Papel_a_Dibujo_Y(Y) - I.Pto1_Y);
        if (dy < dx) py = I.Pto1_Y;
        else px = I.Pto1_X;
    }
    X = float(Pantalla_X(px));
    Y = float(Pantalla_Y(py));
}

void cuerpo(int& Button, int& Shift, float& X, float& Y) {
    auto& I = Inter;
    // 2. The hover frame never stays up across a click.
    I.Hover_Visible = false;

    // 3. End of a 3D drag.
    // The model is drawn whole again at the release; after a slow drag it is projected first.
    if (auto& e = En3D_Estado; Button == 1 && e.Activa == -1 && e.Rotar_Raton == -1 && e.Arrastre_Armado == -1 &&
                               Shift == 0 && Puntero.Modo_Zoom_Ventana == 0) {
        if (Vista.Redibujo_Duracion >= 0.5 || e.Arrastrando == -1) {
            e.Arrastrando = 0;
            En3d_Pon();
        }
        Dibuja3D(QString());
        En3D_Controles.SapeLupa.Visible = false;
        return;
    }

    // 4. Quick move of the point under the marker.
    if ((I.Orden_Actual.isEmpty() || I.Orden_Actual == u"MoverPunto") && Button == 1 &&
        (Captura.Pto_Mover_Rapido > 0 || Captura.Pto_Mover_Rapido_Sel > 0) && I.Modo_Entrada_Puntos == 0 &&
        En3D_Estado.Activa == 0 && Captura.Marcador.Color_Borde == 255) {
        Raton_Pto_Mover_Rapido();
        return;
    }

    // 5. End of a point drag (any button).
    if (I.Orden_Actual == u"seleccion_mover_Pto") {
        Captura.Pol_Senalada = 0;
        Orden_Termina(-1);
        Vista_Dibuja();
        if (Ordenes.Orden_Ultima == QLatin1String(Cod::Mover_punto) ||
            Ordenes.Orden_Ultima == QLatin1String(Cod::Mover_bloque)) {
            // Armed again for the next point without a yield: this release is handled inside the
            // event loop already, and what it left to paint is painted once when it returns
            // rather than half-way through (and then again).
            const Cede_Suspendida sin_ceder;
            Ejecuta_Orden(Ordenes.Orden_Ultima);
        } else {
            Informa_Limpia();
            Informa_Limpia2();
        }
        return;
    }

    // 6. The click position.
    double px = 0, py = 0;
    posicion_clic(px, py, X, Y);

    // 7. A typed point lands exactly where it was typed.
    if (Button == 10) {
        px = I.Tecleado_X;
        py = I.Tecleado_Y;
        Button = 1;
    }

    // 8. Buttons other than the left one.
    if (Button != 1) {
        if (Button == 2) {
            if (I.Sel_Repite_Orden == -1) {
                I.Sel_Repite_Orden = 0;
                Ejecuta_Orden(Ordenes.Orden_Ultima);
            } else if (Puntero.Modo_Zoom_Clic < 1 && Orden_Pendiente()) {
                // A pending command ends with the right button; the menu belongs to the idle drawing.
                Orden_Pendiente_Termina();
            } else if (Puntero.Modo_Zoom_Clic < 1) {
                Ventana().Menu_Raton_Muestra(X, Y);
            } else {
                I.Puntero = Puntero.Puntero_Previo;
                Puntero.Modo_Zoom_Clic = 0;
            }
        } else if (Button == 4 && I.Desplaza_Arrastre == -1) {
            Raton_Desplaza_Termina();
        }
        return;
    }

    // 9. Left-button modes that are not commands.
    if (I.Desplaza_Arrastre == -1) {
        Raton_Desplaza_Termina();
        return;
    }
    if (Puntero.Modo_Zoom_Clic > 0) {
        Raton_Zoom_Por(X, Y, Puntero.Modo_Zoom_Clic);
        return;
    }
    if (Puntero.Modo_Zoom_Ventana == -1) {
        Raton_Ventana_Inicia(X, Y);
        return;
    }

    Paso_Clic clic{px, py, Button, Shift, X, Y};

    // 10. Point-entry branch: clicks taken in pairs.
    if (I.Modo_Entrada_Puntos == -1) {
        const bool capturado = Captura.Cercano_Activo == -1 && I.Pto_Bajo_Cursor > 0 && I.Pto_Bajo_Cursor <= W.NPuntos;
        const bool tecleado = !capturado && I.Pto_Tecleado == -1;
        if (capturado) {
            px = std::as_const(W.PtoX)[I.Pto_Bajo_Cursor];
            py = std::as_const(W.PtoY)[I.Pto_Bajo_Cursor];
        } else if (tecleado) {
            px = I.Tecleado_X;
            py = I.Tecleado_Y;
            I.Pto2_X = px;
            I.Pto2_Y = py;
            I.Pto_Tecleado = 0;
        } else if (!Clic_En_Planta(px, py)) {
            return;
        }
        int16_t hecho = 0;
        Dos_puntos_inicia(px, py, hecho);
        clic.X = px;
        clic.Y = py;
        if (hecho != -1) {
            if (const Paso_Accion* a = Pasos().Primer_Clic.Busca(I.Orden_Actual)) (*a)(clic);
            return;
        }
        if (const Paso_Accion* a = Pasos().Par.Busca(I.Orden_Actual)) {
            (*a)(clic);
        } else if (I.Orden_Actual.isEmpty() && I.Punto_Crea_Modo == -1) {
            Polilinea_Clic_Sigue();
        } else {
            // Shift and clear.
            I.Pto1_X = I.Pto2_X;
            I.Pto1_Y = I.Pto2_Y;
            I.Pto1_Indice = I.Pto2_Indice;
            I.Orden_Actual.clear();
        }
        return;
    }

    // 11. Point creation by clicks.
    if (I.Punto_Crea_Modo == -1) {
        if (!Clic_En_Planta(px, py)) return;
        I.Modo_Entrada_Puntos = 0;
        Puntos_Crear(px, py, -1);
        return;
    }

    // 12. The keyword chain.
    if (const Paso_Accion* a = Pasos().Cadena.Busca(I.Orden_Actual)) (*a)(clic);
}

} // namespace

void draw_MouseUp(int& Button, int& Shift, float& X, float& Y) {
    if (Sesion.Redibujando == -1 || Sesion.Orden_Ocupado == -1) return;
    try {
        cuerpo(Button, Shift, X, Y);
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Draw_MouseUp ") + Inter.Orden_Actual, e.numero, e.descripcion),
                      e.fuente, QString(), 0, 0);
    } catch (const std::exception& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Draw_MouseUp ") + Inter.Orden_Actual, 5, QString::fromLocal8Bit(e.what())),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
    }
    Inter.Linea_Par.Visible = false;
    Seleccion_Al_Dia();
    Info_Al_Dia();
    Ventana().Interaccion_Refresca();
}

void Raton_Sube(int boton, int shift, double x, double y) {
    float fx = float(x), fy = float(y);
    draw_MouseUp(boton, shift, fx, fy);
}

} // namespace qlm
