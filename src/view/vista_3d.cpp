#include "view/vista_3d.h"
#include "view/en3d_decora.h"
#include "work/orden_servicios.h"

#include "view/interaccion.h"
#include "core/estado.h"
#include "core/registros.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_claves.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/limites_3d.h"
#include "view/vista_3d_ordenes.h"
#include "view/proyeccion_3d.h"
#include "view/redibujo.h"
#include "view/seleccion_muestra.h"
#include "view/zoom.h"
#include "core/codigos_orden.h"

namespace qlm {

namespace {

constexpr int Puntero_Mover = 5;  // the size-all pointer of rotate mode

// The axis gizmo shown or hidden (the switch follows even before the gizmo is drawn).
void ejes_ver(bool ver) {
    Ver_Ejes(int16_t(ver ? -1 : 0));
}

void coloca_controles() { En3D_Coloca_Controles(); }

// A selection window left pending across the switch would stay on screen with its corners in
// the other space (plan or projection): entering and leaving drop it, as Esc does.
void ventana_sel_anula_3d() {
    Inter.Ventana_Sel_Pendiente = 0;
    Inter.Ventana_Sel.Visible = false;
}

void puntero(int p) {
    Inter.Puntero = p;
    // While dragging turns the view the cross-hair does not follow the pointer: it is hidden
    // rather than left where the pointer last was.
    if (p == Puntero_Mover) Cruz_Muestra(false);
    Ventana().Interaccion_Refresca();
}

void carga_icov() {
    Ventana().Barra_Vertical_Carga();
}

QString& tipo_activo() {
    static QString nada;
    if (Doc.Dibujo_Actual < 0 || Doc.Dibujo_Actual > Doc.Dibujos.Limite_Superior()) return nada = QString();
    return Doc.Dibujos[Doc.Dibujo_Actual].Tipo;
}

// The screen's hourglass while the view is entered.
struct Reloj_Pantalla {
    Reloj_Pantalla() { Ventana().Puntero_Pantalla_Espera(true); }
    ~Reloj_Pantalla() { Ventana().Puntero_Pantalla_Espera(false); }
};

} // namespace

void En3D_Dibujo_Desempaquetado(const Vista_Estado& previa) {
    auto& e = En3D_Estado;
    if (e.Activa != -1) return;
    e.Proyeccion_Pendiente = -1;
    if (Sesion.Lote_Dibujos != 0) return;
    const QString& tipo = tipo_activo();
    if ((tipo.isEmpty() || tipo == tipos::Planta) && W.NPuntos >= 3) {
        // The drawing came with its plan view and its texts switch: the plan view waits for the
        // view to close, the texts stay hidden, and the view keeps its framing.
        e.Vista_Guardada = W.Vista_Estado;
        auto& textos = W.Ver_Flags.Textos_Ver();
        e.Textos_Recordados = textos;
        textos = 0;
        W.Vista_Estado = previa;
        Limites_Dibujo();
        return;
    }
    e.Vista_Guardada = W.Vista_Estado;
    e.Vista3D_Abierta = 1;
    Vision_3D(0);
}

void Dibujo_copia_1() {
    if (Picture* p = Ventana().Dibujo_Picture()) En3D_Estado.Plano_Foto = p->Imagen().copy();
}

void Dibujo_repon_1() {
    auto& foto = En3D_Estado.Plano_Foto;
    Picture* p = Ventana().Dibujo_Picture();
    if (p && !foto.isNull() && foto.size() == p->Imagen().size()) {
        p->Imagen() = foto;
        Ventana().Dibujo_Refresca();
    }
    foto = QImage();
}

void Vision_3D(int16_t modo) {
    auto& e = En3D_Estado;
    auto& textos = W.Ver_Flags.Textos_Ver();
    if (modo == 0 && e.Vista3D_Abierta == 1) {
        e.Vista3D_Abierta = 0;
        Ventana().Icono_Pulsado(42, false);
        textos = e.Textos_Recordados;
        Dibuja_3D_desactiva(0);
        return;
    }
    if (W.NPuntos < 3) {
        MsgBox(W.NPuntos >= 1 ? QStringLiteral("No hay puntos suficientes, mínimo 3 puntos") : QStringLiteral("No hay puntos"),
               msg::Informacion, QStringLiteral("Visión 3D"));
        return;
    }
    e.Vista3D_Abierta = 1;
    Ventana().Icono_Pulsado(42, true);
    e.Textos_Recordados = textos;
    textos = 0;
    Ventana().Menu_Pestana(15);
    Ventana().QuitaMenu();
    Cede();
    e.Rotar_Raton = -1;
    puntero(Puntero_Mover);
    Dibuja_3D_activa(0);
    // A refused entry leaves nothing of the open command behind: icon released, texts back.
    if (e.Activa != -1) {
        Ventana().Icono_Pulsado(42, false);
        textos = e.Textos_Recordados;
    }
}

void Dibuja_3D_activa(int16_t no_hagas) {
    auto& e = En3D_Estado;
    if (W.NPuntos < 3) {
        e.Activa = 0;
        return;
    }
    if (no_hagas == 0) {
        // Entered without the open command (an angle step with the view closed): the texts are
        // put aside all the same, so that closing gives them back as they were.
        if (e.Vista3D_Abierta != 1) {
            auto& textos = W.Ver_Flags.Textos_Ver();
            e.Textos_Recordados = textos;
            textos = 0;
        }
        Orden_Servicios().Orden_Termina(-1);
        ventana_sel_anula_3d();
        Vista3D_Mano_Cambia(-1);
        Dibujo_copia_1();
        Ventana().Menu_Bloqueo_3D();
        QString& tipo = tipo_activo();
        if (tipo.isEmpty()) tipo = tipos::Planta;
        if (tipo != tipos::Planta) {
            ejes_ver(false);
            En3D_Rotar_Raton(-1);
            e.Activa = 0;
            e.Vista3D_Abierta = 0;
            e.Plano_Foto = QImage();
            W.Ver_Flags.Textos_Ver() = e.Textos_Recordados;
            MsgBox(QStringLiteral("Debe ser un dibujo de planta y es un ") + tipo, msg::Exclamacion,
                   QStringLiteral(" Visión en 3D"));
            return;
        }
    }
    Reloj_Pantalla reloj;
    e.Vista3D_Abierta = 1;
    e.Activa = -1;
    if (no_hagas == 0) {
        Ventana().Menu_Barra_Activa(false);
        ejes_ver(true);
        // The plan view is kept before anything of it changes, so closing gives it back exactly;
        // so is the exaggeration its slope shading is drawn with.
        e.Vista_Guardada = W.Vista_Estado;
        e.Exageracion_Plano = e.Exageracion;
        if (e.Exageracion_3D > 0) e.Exageracion = e.Exageracion_3D;
    }
    Limites_Dibujo();
    En3d_Pon();
    Ventana().QuitaMenu();
    Cede();
    if (no_hagas != 0) {
        Dibuja(0, 0);
        return;
    }
    Vista_Refresca();
    Ventana().Menu_Barra_Activa(false);
    En3D_Exageracion_Muestra();
    // The open icon becomes the close icon wherever the bars show it.
    Ventana().Iconos_Reclave(QString(Cod::Abrir_3D), QString(Cod::Cerrar_3D), QStringLiteral("Cerrar 3D"));
    carga_icov();
}

void Dibuja_3D_desactiva(int16_t no_hagas) {
    auto& e = En3D_Estado;
    e.Vista3D_Abierta = 0;
    if (no_hagas == 0) {
        W.Vista_Estado = e.Vista_Guardada;
        // The exaggeration chosen in the view stays with the view: the plan is shaded as before.
        e.Exageracion_3D = e.Exageracion;
        e.Exageracion = e.Exageracion_Plano;
    }
    // The stored coordinates were never changed: only the view's arrays go.
    e.Vista_X.Erase();
    e.Vista_Y.Erase();
    En3D_Orden_Libera();
    e.Vista_Proyectada = 0;
    e.Activa = 0;
    if (no_hagas == 0) Ventana().Menu_Barra_Activa(true);
    Ventana().Barra_Vertical_Repon();
    ejes_ver(false);
    e.Rotar_Raton = 0;
    coloca_controles();
    En3D_Guarda_val();
    if (no_hagas == -1) return;
    ventana_sel_anula_3d();
    puntero(0);
    Dibujo_repon_1();
    Ventana().Iconos_Reclave(QString(Cod::Cerrar_3D), QString(Cod::Abrir_3D), QStringLiteral("Abrir 3D"));
    carga_icov();
    Dibuja(0, 0);
}

void En3D_Rotar_Raton(int16_t modo) {
    auto& e = En3D_Estado;
    const bool enciende = modo == 1 || (modo == 0 && e.Rotar_Raton == 0);
    if (enciende) {
        e.Rotar_Raton = -1;
        e.Arrastre_Armado = -1;
        puntero(Puntero_Mover);
        Cursor(0);
    } else {
        e.Rx = e.Rx0, e.Ry = e.Ry0, e.Rz = e.Rz0;
        e.Rotar_Raton = 0;
        e.Arrastre_Armado = 0;
        puntero(0);
        Cursor(-1);
    }
    coloca_controles();
}

void Vista3D_Mano_Cambia(int16_t modo) {
    auto& e = En3D_Estado;
    if (modo != -1 && e.Activa != -1) return;
    if (modo != -1 && e.Rotar_Raton == -1) {
        puntero(0);
        e.Rotar_Raton = 0;
    } else {
        puntero(Puntero_Mover);
        e.Rotar_Raton = -1;
    }
    coloca_controles();
}

void Vista3D_Mano_Activa() {
    auto& e = En3D_Estado;
    if (Hay_Seleccion() || e.Activa != -1) return;
    puntero(Puntero_Mover);
    e.Rotar_Raton = -1;
    coloca_controles();
}

void Vista3D_Escape() {
    if (Hay_Seleccion() || En3D_Estado.Activa != -1) return;
    int tecla = 27, mayus = 0;
    Orden_Servicios().Form_KeyDown(tecla, mayus);
}

} // namespace qlm
