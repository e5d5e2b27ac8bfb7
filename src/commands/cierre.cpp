#include "commands/cierre.h"

#include "view/interaccion.h"
#include "commands/ordenes_estado.h"
#include "commands/rastro_ordenes.h"
#include "view/sel_estado.h"
#include "work/autoguardado.h"
#include "core/error_vb.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "view/ajustes_shell.h"
#include "work/instancia.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "core/codigos_orden.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qlm {

namespace {


// The clean-end mark and the autosave belong to the copy that owns them: another copy's exit
// must not hide a crash of the owner, nor delete its autosave.
void cerrado_bien_cero() {
    if (Instancia_Principal()) Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Errores"), QStringLiteral("Cerrado Bien"), 0);
}

QString dos_decimales(double v) { return Formato_Num(v, 2); }

// Saves the work under its name (a work never saved asks for one). The close goes on only when
// the work was written.
bool guarda_trabajo() { return Guarda_Fichero(-1); }

} // namespace

bool Trabajo_Con_Cambios() {
    // What was changed since the last load or save decides, whatever kind of entity it is: a work of
    // polylines or triangles asks as much as one of points, and an unchanged work does not.
    return Trabajo_Sin_Guardar();
}

bool Cierre_Consulta(int razon) {
    try {
        if (razon == Cierre_Usuario || razon == Cierre_Programa || razon == Cierre_Sistema) {
            if (Trabajo_Con_Cambios()) {
                const bool sistema = razon == Cierre_Sistema;
                const int r = MsgBox(QStringLiteral("¿Quieres guardar los cambios?"),
                                     (sistema ? msg::SiNo : msg::SiNoCancelar) + msg::Pregunta,
                                     sistema ? QStringLiteral("Quiloma cerrar:") : QStringLiteral("Cerrar Quiloma:"));
                if (r != msg::RespSi && r != msg::RespNo) return true;
                if (r == msg::RespSi && !guarda_trabajo()) return true;
                cerrado_bien_cero();
                Cerrar_Todo();
                Shell.Cerrando = -1;
                return false;
            }
            if (razon != Cierre_Sistema) {
                Tiempoo();
                Orden_Registra(QString(Cod::Fin), QStringLiteral("Fin"));
            }
            cerrado_bien_cero();
            Cerrar_Todo();
        }
        return false;
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Form_QueryUnload "), e.numero, e.descripcion), e.fuente);
        return false;
    }
}

bool Cerrar_Todo() {
    QString paso = QStringLiteral("1");
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Cerrar_Todo en ") + paso; }, [&] {
        cerrado_bien_cero();
        paso = QStringLiteral("4");
        Ventana().Posicion_Guarda();
        paso = QStringLiteral("5");
        Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Inicio"), QStringLiteral("Quiloma 2015"), 1);
        paso = QStringLiteral("6");
        // The values the user changed during the run, from where the run keeps them.
        Preferencias.Lateral_Estado = Shell.Lateral_Visible == -1;
        Preferencias.Cursor_Activado = Captura.Cursor_Activo != 0;
        Preferencias.Acotar_Lado = Captura.Acotar_Lado_Activo == -1;
        Preferencias.Polilinea_Ver_Datos = Inter.Goma_Forma == 0 ? 0 : 1;
        if (Inter.Intervalo_Reja > 0) Preferencias.Reja = Inter.Intervalo_Reja;
        Ajustes_Shell_Guarda(Preferencias);
        paso = QStringLiteral("7");
        Ventana().Componentes_Libera();
    });
    // Only a clean exit removes the autosave: after a failure it stays for the next start. A copy
    // still being written ends first (it would come back after the delete).
    Autoguardado_Espera();
    if (ok && Instancia_Principal()) QFile::remove(Fichero_Bak());
    return ok;
}

void Tiempoo() {
    Guarda_Procedimiento(QStringLiteral("Tiempoo "), [] {
        const QString s = QStringLiteral("Tiempo");
        const double unidades = double(Reloj_Ms() - Shell.Tiempo_Inicio) / 1000.0 / 64.0;
        if (W.NPuntos > Ordenes.Puntos_Maximo) Ordenes.Puntos_Maximo = W.NPuntos;
        const double total = Val_Punto(Ajuste_Lee(Grupo_Quiloma, s, QStringLiteral("Total T"), 0));
        // Run at every command start: appended to the settings' journal, not a rewrite of the file.
        Ajustes_Guarda_Ya({{Grupo_Quiloma, s, QStringLiteral("Total"), dos_decimales(unidades)},
                           {Grupo_Quiloma, s, QStringLiteral("Total T"), dos_decimales(total + unidades)},
                           {Grupo_Quiloma, s, QStringLiteral("Ordenes"), Ordenes.Ordenes_Ejecutadas},
                           {Grupo_Quiloma, s, QStringLiteral("Puntos"), Ordenes.Puntos_Maximo}});
    });
}

int Guardar_Antes_de_Perder() {
    if (!Trabajo_Con_Cambios()) return 0;
    const int r = MsgBox(QStringLiteral("Se perderá el trabajo actual.\n\n ¿Quieres guardarlo?"),
                         msg::SiNo + msg::Pregunta, QStringLiteral("Guardar fichero:"));
    if (r == msg::RespSi) guarda_trabajo();
    return 0;
}

} // namespace qlm
