#include "work/nuevo_trabajo.h"
#include "work/redibujo_servicios.h"
#include "work/arbol_servicios.h"
#include "work/carga_servicios.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "work/fichero_obra.h"
#include "core/ficheros.h"
#include "work/ficheros_recientes.h"
#include "work/limpieza.h"
#include "platform/dialogos.h"
#include "work/ventana.h"
#include "work/ventana_fija.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "work/en3d_estado.h"

#include <QDir>
#include <cstring>

namespace qlm {

namespace {

const QString Nombre_Nuevo = QStringLiteral("Dibujo_1");

// The one-drawing table: drawing 1 an empty plan "Dibujo_1", every earlier record dropped.
void tabla_de_un_dibujo() {
    Doc.Dibujos.Erase();
    Doc.Dibujos.Redim(1);
    Doc.Dibujo_Actual = 1;
    Doc.NDibujos = 1;
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Doc.Dibujos[1].Nombre = Nombre_Nuevo;
}

void titulo_de_trabajo_nuevo() { Titulo_Pon_Ruta(Ruta_Trabajo_Nuevo(), QStringLiteral(" : ")); }

// Whether the work holds anything a new work would lose: a change since it was loaded, saved or
// begun. A work just saved is its file, whatever it holds.
bool hay_algo_que_perder() { return Trabajo_Sin_Guardar(); }

// The reset of the working state for an empty drawing, framed and drawn; `nuevo_trabajo` selects
// the new-work variant (the fixed zoom window goes off instead of the vertical ratio being reset,
// and the one-drawing table is made just before the drawing is drawn).
void limpia_dibujo(bool mantiene_capas, bool nuevo_trabajo) {
    if (nuevo_trabajo) Ventana_Fija.Activa = 0;
    else W.Vista_Estado.K = 1.0;

    if (mantiene_capas && W.NCapas != 0) {
        Arbol_Servicios().CAPAS_ACTUALIZA(0);
    } else {
        const int32_t n = std::max(0, W.NPuntos);
        W.PtoCapa.Redim(n);
        W.Capa_Datos.Erase();
        W.Capa_Datos.Redim(1);
        W.Capa_Datos[1].Nombre = QStringLiteral("Puntos");
        W.Capa_Datos[1].Activa = -1;
        for (int32_t i = 1; i <= n; ++i) W.PtoCapa[i] = 1;
        W.NCapas = 0; // the layer refresh below makes layer 1 whole again
        W.CapaActual = 1;
    }

    Sin_Triangulos(W);
    W.NPol = 0;
    W.NTex = 0;
    Pintores.Vertices_Total = 0;
    Pintores.Ptos_Visibles = 0;
    Vista.Recuento_Previo.Triangulos = 0;
    std::memset(W.Ver_Flags.Reservado.data() + 48, 0, 4); // the painters' running total kept there

    Borra_Curvado();
    Borra_MDT();
    Redibujo_Servicios().MaximosyMinimos(0);
    Arbol_Servicios().CAPAS_ACTUALIZA(0);
    // The layers as the check before every command leaves them, so that an empty drawing does not
    // read as changed after the first command.
    Limpia_Capas();
    Redibujo_Servicios().Zoom_dibuja(2, 0);
    Arbol_Servicios().Arbol_de_Trabajo();
    Dibujo_Picture_Limpia();
    if (nuevo_trabajo) M_inicia_fichero();
    Redibujo_Servicios().Dibuja(0, 0);
}

} // namespace

QString Ruta_Trabajo_Nuevo() { return QDir(Carpeta_Programa()).filePath(Nombre_Nuevo); }

bool Es_Trabajo_Nuevo(const QString& ruta) {
    return ruta.isEmpty() || QDir::cleanPath(ruta) == QDir::cleanPath(Ruta_Trabajo_Nuevo());
}

void M_inicia_fichero() {
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    Guarda_Procedimiento(QStringLiteral("M_inicia_fichero en "), [] {
        tabla_de_un_dibujo();
        titulo_de_trabajo_nuevo();
        Ficheros_Registra(Ruta_Trabajo_Nuevo());
        Arbol_Servicios().Arbol_de_Trabajo();
    });
}

void Dibujos_Inicia() {
    Bandera_Activa ocupado(Sesion.Documento_Ocupado);
    tabla_de_un_dibujo();
    titulo_de_trabajo_nuevo();
}

void Dibujo_Nuevo_Limpia(int16_t mantiene_capas) { limpia_dibujo(mantiene_capas != 0, false); }

void Dibujo_Nuevo_Limpia2(int16_t mantiene_capas) { limpia_dibujo(mantiene_capas != 0, true); }

namespace {

void trabajo_nuevo() {
    // A new work starts in the plan.
    if (En3D_Estado.Activa == -1) Redibujo_Servicios().Vision_3D(0);
    Borra_Todo();
    M_inicia_fichero();
    Dibujo_Nuevo_Limpia2(0);
    Deshacer(-1);
    // The empty drawing is packed so that the record equals what is shown: a new work holds
    // nothing unsaved.
    Quiloma_Haz1();
    // The road's settings in memory become the store's, as for a work opened without its own:
    // none is kept from the work open before.
    Carga_Servicios().Eje_Trabajo_Abierto();
    Trabajo_Guardado();
}

} // namespace

void Nuevo_fichero(int16_t& cancela) {
    Guarda_Procedimiento(QStringLiteral("Nuevo_fichero "), [&] {
        if (hay_algo_que_perder()) {
            const QString texto = cancela == -1
                                      ? QStringLiteral("Si quieres seguir se perderan los datos actuales.\r\n"
                                                       " ¿Quieres guardar los datos?")
                                      : QStringLiteral("¿Quieres guardar los cambios?");
            const int r = MsgBox(texto, msg::SiNoCancelar | msg::Pregunta, QStringLiteral("Fichero nuevo:"));
            cancela = 0;
            if (r == msg::RespCancelar) {
                cancela = -1;
                return;
            }
            // A save that did not happen (refused, cancelled, failed) keeps the work.
            if (r == msg::RespSi && !Guarda_Fichero(0)) {
                cancela = -1;
                return;
            }
        }
        cancela = 0;
        trabajo_nuevo();
    });
}

void Nuevo_FF() { Guarda_Procedimiento(QStringLiteral("Nuevo_FF "), [] { trabajo_nuevo(); }); }

} // namespace qlm
