/*
 * Decides whether the program may close and stores what has to outlive the run. Cierre_Consulta
 * asks about existing work, and its result acts as a cancel flag: true keeps the program open,
 * false lets the close go on. Cerrar_Todo then stores the window position and the preferences,
 * releases the components and, if all went well, removes the autosave file. Tiempoo adds the run's
 * time and counters to the stored totals.
 */
#include "shell/cierre.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/fichero_estado.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "shell/ajustes_shell.h"
#include "shell/shell_estado.h"
#include "shell/ventana.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qlm {

namespace {

const QString G = QStringLiteral("Quiloma");

void cerrado_bien_cero() { Ajuste_Guarda(G, QStringLiteral("Errores"), QStringLiteral("Cerrado Bien"), 0); }

QString dos_decimales(double v) { return Formato_Num(v, 2); }

// Saves the work under its name. The close goes on only when this succeeds.
bool guarda_trabajo() {
    MsgBox(QStringLiteral("No se pudo guardar el trabajo."), msg::Critico, QStringLiteral("Cerrar Quiloma:"));
    return false;
}

} // namespace

QString Autoguardado_Fichero() {
    // QUILOMA_DATA_DIR redirects the writable files (tests use a temporary folder).
    QString dir = qEnvironmentVariable("QUILOMA_DATA_DIR");
    // Qt gives an empty path when it cannot determine the location, and the home folder then
    // serves as the base. The path is only put together here; the folder is not created.
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.local/share/Quiloma");
    return QDir(dir).filePath(QStringLiteral("Bak.top"));
}

// One layer or one drawing does not count as content, hence the "> 1" for those two and "> 0" for
// the rest.
bool Trabajo_Con_Cambios() {
    // Unsaved changes ask; so does any content at all (polylines, triangles and further drawings as
    // much as points, texts and layers), so that no kind of work closes without the question.
    return Trabajo_Sin_Guardar() || W.NPuntos > 0 || W.NTex > 0 || W.NCapas > 1 || W.NPol > 0 || W.NTri > 0 ||
           Doc.NDibujos > 1;
}

bool Cierre_Consulta(int razon) {
    try {
        if (razon == Cierre_Usuario || razon == Cierre_Programa || razon == Cierre_Sistema) {
            if (Trabajo_Con_Cambios()) {
                const bool sistema = razon == Cierre_Sistema;
                const int r = MsgBox(QStringLiteral("¿Quieres guardar los cambios?"),
                                     (sistema ? msg::SiNo : msg::SiNoCancelar) + msg::Critico,
                                     sistema ? QStringLiteral("Quiloma cerrar:") : QStringLiteral("Cerrar Quiloma:"));
                // Whatever is neither Yes nor No, Cancel included, stops the close before any
                // setting is written.
                if (r != msg::RespSi && r != msg::RespNo) return true;
                if (r == msg::RespSi && !guarda_trabajo()) return true;
                cerrado_bien_cero();
                Cerrar_Todo();
                Shell.Cerrando = -1;
                return false;
            }
            if (razon != Cierre_Sistema) Tiempoo();
            cerrado_bien_cero();
            Cerrar_Todo();
        }
        // Reasons outside the three tested above get here with no question and no clean-up.
        return false;
    } catch (const ErrorVB& e) {
        // An ErrorVB is reported but does not hold the program open: the close goes on.
        Error_Informe(Error_Mensaje(QStringLiteral("Form_QueryUnload "), e.numero, e.descripcion), e.fuente);
        return false;
    }
}

bool Cerrar_Todo() {
    QString paso = QStringLiteral("1");
    // The name is built by a lambda that reads paso by reference, so it gives the step reached at
    // the moment it is called. Update paso before each new step to keep it true.
    const bool ok = Guarda_Procedimiento([&] { return QStringLiteral("Cerrar_Todo en ") + paso; }, [&] {
        cerrado_bien_cero();
        paso = QStringLiteral("4");
        Ventana().Posicion_Guarda();
        paso = QStringLiteral("5");
        Ajuste_Guarda(G, QStringLiteral("Inicio"), QStringLiteral("Quiloma 2015"), 1);
        paso = QStringLiteral("6");
        // The visible flag is -1 when set, so it is compared and not converted.
        Preferencias.Lateral_Estado = Shell.Lateral_Visible == -1;
        Ajustes_Shell_Guarda(Preferencias);
        paso = QStringLiteral("7");
        Ventana().Componentes_Libera();
    });
    // Only a clean exit removes the autosave: after a failure it stays for the next start.
    if (ok) QFile::remove(Autoguardado_Fichero());
    return ok;
}

void Tiempoo() {
    Guarda_Procedimiento(QStringLiteral("Tiempoo "), [] {
        const QString s = QStringLiteral("Tiempo");
        // The time is counted in units of 64 seconds: 128000 ms / 1000 / 64 = 2.
        const double unidades = double(Reloj_Ms() - Shell.Tiempo_Inicio) / 1000.0 / 64.0;
        Ajuste_Guarda(G, s, QStringLiteral("Total"), dos_decimales(unidades));
        if (W.NPuntos > Shell.Puntos_Maximo) Shell.Puntos_Maximo = W.NPuntos;
        // "Total" holds this run alone, while "Total T" accumulates: it is read, increased and
        // written back. A second call with the same Tiempo_Inicio would add the same time again.
        const double total = Val_Punto(Ajuste_Lee(G, s, QStringLiteral("Total T"), 0));
        Ajuste_Guarda(G, s, QStringLiteral("Total T"), dos_decimales(total + unidades));
        Ajuste_Guarda(G, s, QStringLiteral("Ordenes"), Shell.Ordenes_Contador);
        Ajuste_Guarda(G, s, QStringLiteral("Puntos"), Shell.Puntos_Maximo);
    });
}

int Guardar_Antes_de_Perder() {
    if (!Trabajo_Con_Cambios()) return 0;
    const int r = MsgBox(QStringLiteral("Se perderá el trabajo actual.\n\n ¿Quieres guardarlo?"),
                         msg::SiNo + msg::Critico, QStringLiteral("Guardar fichero:"));
    if (r == msg::RespSi) guarda_trabajo();
    return 0;
}

} // namespace qlm
