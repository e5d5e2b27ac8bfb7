/*
 * Starts interactive commands and leaves the shared state in `Inter` ready for the mouse handling
 * that follows. `Iniciar` is the general path: it settles the previous command, sets the captions,
 * checks what the command needs, then either runs on the current selection or shows the prompt for
 * a pick. The polyline creation entries bypass it: each chooses `Cota_Modo` and then calls
 * `Polilinea_Crear_Barra`, which prepares the bar and the entry modes.
 */
#include "commands/iniciar.h"

#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/etiquetas.h"
#include "view/interaccion.h"
#include "model/captura_punto.h"
#include "commands/seleccion_ops.h"
#include "view/sel_estado.h"
#include "commands/ordenes_estado.h"
#include "commands/ordenes_servicios.h"
#include "commands/raton.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/poli_barra.h"
#include "platform/dialogos.h"
#include "road/perfil_ventana.h"
#include "work/ventana.h"

namespace qlm {

namespace {

// The number of the command being dispatched; a text that is no number is a type mismatch.
int32_t orden_numero(const QString& orden) {
    bool ok = false;
    orden.trimmed().toDouble(&ok);
    if (!ok) throw ErrorVB(errores::Tipos_No_Coinciden, Error_Descripcion(errores::Tipos_No_Coinciden));
    return Codigo_Numero(orden);
}

void muestra_aviso() {
    Inter.Informa_Visible = true;
    Inter.Puntero = 14;
}

// The caption of the command that starts: its own, or that of a code of the menus that runs the
// same row (a code kept for the icon bars has no caption of its own). Empty when none has one.
QString titulo_de(int32_t numero) {
    // The command's own number goes first in the list, so its own caption wins over that of
    // another code of the same row.
    QStringList codigos{QString::number(numero)};
    codigos += Filas_Ordenes().Codigos_Fila(codigos.front());
    for (const QString& c : codigos)
        if (const Comando_Ficha* f = Comando_Busca(Codigo_Numero(c))) return f->Titulo.trimmed();
    return QString();
}

} // namespace

// `cancela` is only ever written as -1, on a refusal or an error, so the caller must set it to 0
// beforehand. `necesita_arg` and `recoge_arg` are compared in upper case, so "Pol" and "POL" are
// the same.
void Iniciar(const QString& necesita_arg, const QString& clave, const QString& recoge_arg, int16_t& cancela,
             int16_t usar_seleccion, const QString& paso1_arg, const QString& paso2_arg) {
    // Names the stage reached, for the error report: a failure while checking a need of "SEL" is
    // reported under "Iniciar 3-SEL".
    QString paso;
    const QString necesita = necesita_arg.toUpper();
    const QString recoge = recoge_arg.toUpper();
    try {
        Inter.Usar_Seleccion = usar_seleccion == -1 ? -1 : 0;
        paso = QStringLiteral("1-") + recoge_arg;
        const bool sel = Inter.Usar_Seleccion == -1;
        if (recoge == u"POL") {
            // The previous command is kept only when this one may use the selection and polylines
            // are selected; otherwise it ends here.
            if (!(sel && Seleccion_NPolilineas() > 0)) Orden_Termina(-1);
        } else if (recoge == u"PUN") {
            // Selected polylines count as well as points here, unlike the "POL" case.
            if (!(sel && (Seleccion_NPuntos() > 0 || Seleccion_NPolilineas() > 0))) Orden_Termina(-1);
        } else if (recoge == u"TEX") {
            Orden_Termina(-1);
        }

        paso = QStringLiteral("2  ");
        QString p1 = paso1_arg, p2 = paso2_arg;
        const int32_t numero = orden_numero(Ordenes.Orden_Ultima);
        Etiqueta_Ico(numero, p1, p2);

        // The guards' messages go under the command's caption, not the prompt of its first
        // click ("No hay textos" came titled "Señala un texto...").
        const QString caption = titulo_de(numero);
        const QString titulo = caption.isEmpty() ? Inter.Informa_Texto : caption;
        // The tag stays hidden while the guards run; the branches below that wait for a pick show
        // it again.
        Inter.Informa_Visible = false;
        Ventana().Interaccion_Refresca();

        paso = QStringLiteral("3-") + necesita_arg;
        if (necesita == u"SEL") {
            // With nothing selected the start is cancelled but switches to selecting entities, and
            // `Orden_Termina` is not called, unlike a failed guard below.
            if (!Seleccion_Hay()) {
                cancela = -1;
                Seleccion_Modo_Entidades();
                return;
            }
        } else if (!Iniciar_Guarda(necesita, titulo)) {
            cancela = -1;
            Orden_Termina(-1);
            return;
        }

        // Reached only once the needs are met, so a refused start never writes its key here.
        Inter.Orden_Actual = clave;

        paso = QStringLiteral("4-") + recoge_arg;
        if (recoge == u"POL") {
            if (sel && Seleccion_NPolilineas() > 0) {
                // The step runs at once on the selection, as a click would.
                Fuera_De_Orden([] { Raton_Sube(1, 0, 0, 0); });
                Orden_Termina(-1);
            } else {
                muestra_aviso();
                Pol_Marca_Cercana();
            }
        } else if (recoge == u"PUN" || recoge == u"SEL") {
            muestra_aviso();
            Pto_Marca_Cercana();
        } else if (recoge == u"TEX") {
            muestra_aviso();
            Tex_Marca_Cercana();
        } else if (recoge == u"BLQ") {
            muestra_aviso();
            Pto_Marca_Cercana();
            Captura.Solo_Bloques = -1;
        }
        Ventana().Interaccion_Refresca();
    } catch (const ErrorVB& e) {
        // A start that failed half-way does not start: the caller must not arm the command.
        cancela = -1;
        Error_Informe(Error_Mensaje(QStringLiteral("Iniciar ") + paso, e.numero, e.descripcion), e.fuente, QString(), 0, 0);
    } catch (const std::exception& e) {
        // A standard exception carries only a text, so the number and the source of the report are
        // fixed here.
        cancela = -1;
        Error_Informe(Error_Mensaje(QStringLiteral("Iniciar ") + paso, 5, QString::fromLocal8Bit(e.what())),
                      QStringLiteral("Quiloma"), QString(), 0, 0);
    }
}

void Puntos_Crear_Inicia() {
    int16_t cancela = 0;
    Iniciar(QString(), QStringLiteral("Crear puntos"), QString(), cancela, 0, QString(), QString());
    Inter.Punto_Crea_Modo = -1;
}

void Puntos_Crear_Color_Medio() {
    Inter.Cota_Modo = 3;
    // Without triangles mode 3 falls back to 0 after the warning, and point creation starts all
    // the same.
    if (W.NTri == 0 && !Hay_Triangulos(W)) {
        MsgBox(QStringLiteral("No hay MDT creado, las cotas seran iguales a <0.000>"), msg::Critico,
               QStringLiteral("Color medio:"));
        Inter.Cota_Modo = 0;
    }
    Puntos_Crear_Inicia();
}

void Polilinea_Crear_Barra() {
    // Each step is shielded on its own: if ending the previous command throws, the modes below are
    // still set and the bar is still loaded.
    auto ignora = [](auto&& f) {
        try {
            f();
        } catch (...) {
        }
    };
    ignora([] { Orden_Termina(-1); });
    ignora([] {
        const int16_t c = W.CapaActual;
        // The range is checked before indexing, so a current layer of 0 or beyond the upper limit
        // is skipped; a layer with `Activa` 0 is switched on.
        if (c >= 1 && c <= W.Capa_Datos.Limite_Superior() && W.Capa_Datos[c].Activa == 0) W.Capa_Datos[c].Activa = -1;
    });
    Inter.Modo_Entrada_Puntos = -1;
    Inter.Punto_Crea_Modo = -1;
    Inter.Pol_Secuencial = 0;
    ignora([] { Cercana_Cambia(-1); });
    ignora([] { BPol().CargaBarra(); });
    ignora([] { Perfil_Barra_Oculta(); });
    ignora([] {
        QString p1 = QStringLiteral("1S"), p2 = QStringLiteral("2S");
        Etiqueta_Ico(Codigo_Numero(Ordenes.Orden_Ultima), p1, p2);
    });
    W.Ver_Flags.Polilineas_Ver = 1;
}

void Polilinea_Crear_Inicia() {
    Inter.Cota_Modo = 0;
    Polilinea_Crear_Barra();
}

void Polilinea_Crear_con_Cota() {
    Inter.Cota_Modo = 1;
    bool cancelado = false;
    const QString r = InputBox(QStringLiteral("Cota de la polilínea a crear :"), QString(),
                               Formato_Num(Inter.Cota_Puntos_Crear, 3), &cancelado);
    // Cancelling keeps the previous height, and the creation bar opens either way.
    if (!cancelado) {
        Inter.Cota_Puntos_Crear = Val_Punto(r);
    }
    Polilinea_Crear_Barra();
}

void Polilinea_Crear_Pide_Cota() {
    Inter.Cota_Modo = 2;
    Polilinea_Crear_Barra();
}

void Polilinea_Crear_Cota_MDT() {
    Inter.Cota_Modo = 3;
    Polilinea_Crear_Barra();
}

void Cad_Pol_Pegar_Inicia() {
    // With `usar_seleccion` 0 a selection is never used: the previous command ends, and once the
    // "POL" guard passes, the prompt waits for a polyline to be picked.
    int16_t cancela = 0;
    Iniciar(QStringLiteral("POL"), QStringLiteral("Cad_pol_pegar"), QStringLiteral("Pol"), cancela, 0, QString(), QString());
}

} // namespace qlm
