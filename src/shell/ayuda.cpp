/*
 * Carries out the help commands: local documents, web pages, the calculator, the about box and the
 * example works. Documents are looked for under the resources folder, and web pages are built from
 * one configured address. Both are handed to the dialogs service to open, and a missing file or an
 * unset address ends in a message. Loading an example is the one command here that replaces the
 * work in memory, so it first asks about unsaved changes.
 */
#include "shell/ayuda.h"

#include "work/ejemplos.h"
#include "work/ejemplos_obras.h"
#include "core/error_vb.h"
#include "work/fichero_obra.h"
#include "work/nuevo_trabajo.h"
#include "commands/puntos_texto_importa.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "shell/menu_estado.h"
#include "model/shell_estado.h"
#include "work/ventana.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qlm {

namespace {

const QString Guia_DWG = QStringLiteral("Leer dibujos DWG.pdf");

// Opens a document of the program folder; a missing one is said.
void abre_documento(const QString& ruta, const QString& titulo) {
    // A folder with that name also counts as missing, since isFile is true only for files.
    if (!QFileInfo(ruta).isFile()) {
        MsgBox(QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) + QStringLiteral(" no existe."), msg::Critico,
               titulo);
        return;
    }
    Dialogos().Abre_Url(QUrl::fromLocalFile(ruta).toString());
}

// The guard reports an error under nombre, so each command passes the name it wants to see in the
// report. An empty url means that no address is configured, and the user is told where to set it.
void abre_enlace(const QString& nombre, const QString& url) {
    Guarda_Procedimiento(nombre, [&] {
        if (url.isEmpty())
            MsgBox(QStringLiteral("No hay ninguna página web configurada.\nIndica su dirección en Herramientas - Configuración."),
                   msg::Informacion, QStringLiteral("Página web:"));
        else
            Dialogos().Abre_Url(url);
    });
}

// A page under the configured address; "" while none is set.
QString bajo_web(const QString& pagina) {
    // The empty base is returned before the slash is added. Otherwise an unset address would
    // become a path such as /foro, and abre_enlace would try to open it instead of showing its
    // message.
    QString base = Enlace_Web();
    if (base.isEmpty()) return base;
    if (!base.endsWith(u'/')) base += u'/';
    return base + pagina;
}

} // namespace

QString Ayuda_Fichero() { return Carpeta_Recursos() + QStringLiteral("/Ayuda/Quiloma.html"); }

void Excel_Ayuda() {
    Guarda_Procedimiento(QStringLiteral("Ayuda"), [] { abre_documento(Ayuda_Fichero(), QStringLiteral("Ayuda:")); });
}

void Ayuda_Leeme() {
    Guarda_Procedimiento(QStringLiteral("Ayuda"),
                         [] { abre_documento(Carpeta_Recursos() + QStringLiteral("/leeme.txt"), QStringLiteral("Ayuda:")); });
}

// A configured order wins and is returned without checking that it exists. Failing that, the first
// program of the list found on the search path is used, so the order of the list is the order of
// preference. The result is empty when none is found.
QString Calculadora_Orden() {
    const QString puesta =
        Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Opciones"), QStringLiteral("Calculadora"), QString()).trimmed();
    if (!puesta.isEmpty()) return puesta;
    for (const char* p : {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
        const QString r = QStandardPaths::findExecutable(QString::fromLatin1(p));
        if (!r.isEmpty()) return r;
    }
    return QString();
}

void Calculadora() {
    const QString orden = Calculadora_Orden();
    // The order may carry arguments, and quotes keep a program path with spaces in one piece. The
    // first part is the program and the rest are its arguments.
    QStringList partes = QProcess::splitCommand(orden);
    // takeFirst needs a list that is not empty, so isEmpty is tested first. No order at all and a
    // program that fails to start share one message, which quotes the order only when there is
    // one.
    if (partes.isEmpty() || !Dialogos().Ejecuta_Programa(partes.takeFirst(), partes))
        MsgBox(QStringLiteral("No se encuentra ninguna calculadora") +
                   (orden.isEmpty() ? QString() : QStringLiteral(" (\"") + orden + QStringLiteral("\")")) +
                   QStringLiteral(".\nInstala una, o indica la orden que la abre en Herramientas - Configuración."),
               msg::Exclamacion, QStringLiteral("Calculadora:"));
}

QString Version_Acerca() {
    return QStringLiteral("%1.%2.%3").arg(QLM_VERSION_MAJOR).arg(QLM_VERSION_MINOR).arg(QLM_VERSION_PATCH);
}

void Acerca_De() {
    // The edition falls back to 2024 while Shell holds no year.
    const QString edicion = Shell.Ano_Version.isEmpty() ? QStringLiteral("2024") : Shell.Ano_Version;
    MsgBox(QStringLiteral("Quiloma ") + edicion + QStringLiteral("\nVersión ") + Version_Acerca() +
               QStringLiteral("\n\nTopografía y obra civil: puntos, polilíneas, modelos del terreno, curvas de nivel, "
                              "perfiles y mediciones.\n\nLicencia GPL-3.0 o posterior."),
           msg::Informacion, QStringLiteral("Acerca de Quiloma"));
}

void Novedades_Abrir_Pdf() {
    abre_documento(Carpeta_Recursos() + QStringLiteral("/Novedades/Cajear y cubicar una Sección Tipo.pdf"),
                   QStringLiteral("Novedades:"));
}

void PDF_Muestra() {
    Guarda_Procedimiento(QStringLiteral("PDF_Muestra"), [] {
        // The current folder is tried before the resources folder, so a copy of the guide placed
        // there takes precedence. The web page is used only when neither has it.
        for (const QString& carpeta : {QDir::currentPath(), Carpeta_Recursos() + QStringLiteral("/Ayuda")}) {
            const QString r = carpeta + u'/' + Guia_DWG;
            if (QFileInfo(r).isFile()) {
                Dialogos().Abre_Url(QUrl::fromLocalFile(r).toString());
                return;
            }
        }
        abre_enlace(QStringLiteral("PDF_Muestra"), bajo_web(QStringLiteral("guias/leer-dibujos-dwg.pdf")));
    });
}

// Each link is built anew on every call, and is empty while no web address is set.
QString Enlace_Donacion() { return bajo_web(QStringLiteral("colabora")); }
QString Enlace_Foro() { return bajo_web(QStringLiteral("foro")); }
QString Enlace_Videos() { return bajo_web(QStringLiteral("videos")); }
QString Enlace_Videos_2() { return bajo_web(QStringLiteral("videos/cursos")); }

void A_Donacion() { abre_enlace(QStringLiteral("A_Donacion"), Enlace_Donacion()); }
void A_Foro() { abre_enlace(QStringLiteral("A_Foro"), Enlace_Foro()); }
void A_Videos() { abre_enlace(QStringLiteral("A_Videos"), Enlace_Videos()); }
void A_Videos_2() { abre_enlace(QStringLiteral("A_Videos"), Enlace_Videos_2()); }
void A_Web() { abre_enlace(QStringLiteral("A_Web"), Enlace_Web()); }

void Ejemplos_Menu(int16_t n) {
    const QString f = Ejemplo_Fichero(n);
    // A number for which Ejemplo_Fichero gives no name does nothing.
    if (!f.isEmpty()) Ejemplo_Leer(f);
}

void Ejemplo_Leer(const QString& nombre) {
    const QString ruta = Carpeta_Recursos() + QStringLiteral("/Ejemplos/") + nombre;
    // Checked before the question about unsaved changes, so a missing example neither bothers the
    // user nor touches the work in memory.
    if (!QFileInfo(ruta).isFile()) {
        MsgBox(QStringLiteral("El fichero ") + QDir::toNativeSeparators(ruta) + QStringLiteral(" no existe."), msg::Critico,
               QStringLiteral("Leer fichero ejemplo:"));
        return;
    }
    // The work in memory is not given up without the question.
    if (!Guardar_Si_Hay_Cambios(QStringLiteral("Leer fichero ejemplo:"), -1)) return;
    // Reached only once the user has agreed to give up the current work.
    Ventana().QuitaMenu();
    // The last three letters choose the reader, in any case: TOP and top are both opened as a
    // work.
    const QString tipo = nombre.right(3).toLower();
    if (tipo == u"top") {
        // Any result other than -1 leaves here, so Ejemplo_Sin_Cambios is not reached after a
        // failed opening.
        if (Ejemplo_Abre(ruta) != -1) return;
    } else if (tipo == u"pun") {
        // A points file is imported rather than opened, so Nuevo_FF has to run before the import.
        Nuevo_FF();
        Ascii_Importa(0, ruta);
    } else {
        return;
    }
    // Untitled and unchanged: closing it, or opening another, asks nothing.
    Ejemplo_Sin_Cambios();
}

} // namespace qlm
