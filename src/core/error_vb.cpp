/*
 * Turns run-time failures into report texts, shows them in a window and, if the user agrees, opens
 * a prepared e-mail. A guard runs a procedure's body, translates what it throws into a number and
 * description, and passes the message to Error_Informe. That shows the dialog and may go on to
 * Error_Informe_Correo, which builds a mailto address and hands it to the system. The reporting
 * steps swallow their own failures, because they run while another error is being handled.
 */
#include "core/error_vb.h"

#include "platform/ajustes.h"
#include "platform/dialogos.h"

#include <QUrl>

namespace qlm {

namespace {

// The support mailbox that receives error reports.
const QString kDestinatario = QStringLiteral("soporte@quiloma.org");

// A local static is built on first use, so the text is ready even if it is asked for during the
// start-up of another unit.
QString& edicion() {
    static QString e = QStringLiteral("2024");
    return e;
}

} // namespace

void Lanza_Subindice() { throw ErrorVB(errores::Subindice, Error_Descripcion(errores::Subindice)); }
void Lanza_Desbordamiento() { throw ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento)); }

QString Error_Descripcion(int numero) {
    switch (numero) {
    case 5: return QStringLiteral("Llamada a procedimiento o argumento no válido");
    case 6: return QStringLiteral("Desbordamiento");
    case 7: return QStringLiteral("Memoria insuficiente");
    case 9: return QStringLiteral("Subíndice fuera del intervalo");
    case 11: return QStringLiteral("División por cero");
    case 13: return QStringLiteral("No coinciden los tipos");
    case 52: return QStringLiteral("Nombre o número de archivo incorrecto");
    case 53: return QStringLiteral("No se ha encontrado el archivo");
    case 57: return QStringLiteral("Error de E/S en el dispositivo");
    case 62: return QStringLiteral("La entrada sobrepasa el final del archivo");
    case 75: return QStringLiteral("Error de acceso a la ruta o el archivo");
    case 76: return QStringLiteral("No se ha encontrado la ruta de acceso");
    default: return QString();
    }
}

// The separator is written again in Guarda_Procedimiento, which builds its prefix without calling
// this; change both together. "Abre" with number 9 begins "Abre - Error nº 9: ".
QString Error_Mensaje(const QString& nombre, int numero, const QString& descripcion) {
    return nombre + QStringLiteral(" - Error nº ") + QString::number(numero) + QStringLiteral(": ") + descripcion;
}

QString Error_Mensaje_Literal(const QString& prefijo, int numero, const QString& descripcion) {
    return prefijo + QString::number(numero) + QStringLiteral(": ") + descripcion;
}

QString Version_Texto() {
    return QStringLiteral(" v%1.%2.%3").arg(QLM_VERSION_MAJOR).arg(QLM_VERSION_MINOR).arg(QLM_VERSION_PATCH);
}

QString Edicion_Texto() { return edicion(); }
void Edicion_Pon(const QString& e) { edicion() = e; }

void Error_Informe(const QString& mensaje, const QString& fuente, const QString& extra, int bandera1,
                   int bandera2) {
    // The reporter skips any of its own steps that fail: a report never stops the program.
    try {
        // The extra text replaces the source as the origin shown; the two are not joined.
        const QString origen = extra.isEmpty() ? fuente : extra;
        const QString version = Version_Texto();
        QString ultima;
        // A setting that cannot be read leaves `ultima` empty and the report still goes on.
        try {
            ultima = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Errores"), QStringLiteral("Cierra"),
                                QString());
        } catch (...) {
        }
        // Either flag being nonzero ends the report before the window is shown; the guards below
        // leave both at 0.
        if (bandera1 != 0 || bandera2 != 0) return;

        const QString crlf = QStringLiteral("\r\n");
        Informe_Error_Textos t;
        t.origen = origen;
        t.mensaje = mensaje;
        t.version = version;
        t.cabecera = QStringLiteral("Disculpa las molestias.") + crlf +
                     QStringLiteral("Se ha generado el siguiente informe de error:") + crlf.repeated(5) +
                     QStringLiteral("Haz clic en Enviar Informe para ayudarnos a analizar las causas del problema.");
        t.invitacion = QStringLiteral("• Te dararemos rápidamente si existe una solución a este problema.") + crlf +
                       QStringLiteral("• Los detalles y el archivo que nos proporciones nos ayudararán a "
                                      "solucionar este problema");
        t.ultima_orden = ultima;
        // Stays false when the dialog throws, so no mail is opened without the user's answer.
        bool enviar = false;
        try {
            enviar = Dialogos().Informe_Error(t);
        } catch (...) {
        }
        if (enviar) Error_Informe_Correo(origen + QStringLiteral(": ") + ultima, version, mensaje);
    } catch (...) {
    }
}

void Error_Informa_Ruta(const QString& mensaje, const QString& fuente) {
    Error_Informe(mensaje, fuente, QString(), 0, 0);
}

QString Error_Informe_Correo_Url(const QString& linea, const QString& version, const QString& mensaje) {
    // The mail text is composed with plain line breaks, then percent-encoded as a whole so that
    // '&', '#', '?' and blanks in the arguments cannot break the address.
    const QString nl = QStringLiteral("\r\n");
    auto lineas = [&](const QString& t) {
        QString r = t;
        r.replace(QStringLiteral("\r\n"), nl);
        return r;
    };
    const QString asunto = QStringLiteral("Informe de error de Quiloma ") + Edicion_Texto() + u' ' + version;
    QString cuerpo;
    cuerpo += QStringLiteral("Hola Equipo,") + nl;
    cuerpo += QStringLiteral("Les adjunto el fichero necesario para que podais reproducir y localizar el siguiente error:") + nl;
    cuerpo += nl;
    cuerpo += lineas(linea) + nl;
    cuerpo += lineas(mensaje) + nl;
    cuerpo += nl;
    cuerpo += QStringLiteral("Y esta es la descripción de lo que estaba haciendo: ") + nl;
    cuerpo += nl + nl + nl;
    cuerpo += QStringLiteral("Quedo a la espera de una rápida resolución del problema y un informe sobre el error.") + nl;
    cuerpo += nl;
    cuerpo += QStringLiteral("Un saludo") + nl;
    cuerpo += QStringLiteral("Nombre _______________") + nl;
    cuerpo += QStringLiteral("Colaborador de Quiloma");
    // Percent-encoding yields plain ASCII, so reading it back as Latin-1 loses nothing. Accented
    // letters are encoded as their UTF-8 bytes: "ó" becomes %C3%B3.
    auto codifica = [](const QString& t) { return QString::fromLatin1(QUrl::toPercentEncoding(t)); };
    return QStringLiteral("mailto:") + kDestinatario + QStringLiteral("?subject=") + codifica(asunto) +
           QStringLiteral("&body=") + codifica(cuerpo);
}

void Error_Informe_Correo(const QString& linea, const QString& version, const QString& mensaje) {
    // Covers composing the address as well as opening it, so a failure in either is dropped and
    // the caller carries on.
    try {
        Dialogos().Abre_Url(Error_Informe_Correo_Url(linea, version, mensaje));
    } catch (...) {
    }
}

// ErrorVB and bad_alloc both derive from std::exception, so their handlers must stay ahead of the
// general one or their numbers would be lost. Anything not derived from std::exception passes
// through to the caller. Whatever `cuerpo` changed before failing stays changed; false only tells
// that it did not finish.
bool Guarda_Procedimiento_Literal(const std::function<QString()>& prefijo, const std::function<void()>& cuerpo) {
    try {
        cuerpo();
        return true;
    } catch (const ErrorVB& e) {
        // `prefijo` is called here, after the failure, so it can read a step label that `cuerpo`
        // was updating. It runs outside the try block, so an exception from it would leave the
        // guard.
        Error_Informe(Error_Mensaje_Literal(prefijo(), e.numero, e.descripcion), e.fuente);
    } catch (const std::bad_alloc&) {
        Error_Informe(Error_Mensaje_Literal(prefijo(), 7, Error_Descripcion(7)), QStringLiteral("Quiloma"));
    } catch (const std::exception& e) {
        // Other exceptions carry no number of their own: they are reported as 5, with their what()
        // text in place of the standard description.
        Error_Informe(Error_Mensaje_Literal(prefijo(), 5, QString::fromLocal8Bit(e.what())), QStringLiteral("Quiloma"));
    }
    return false;
}

bool Guarda_Procedimiento(const std::function<QString()>& nombre, const std::function<void()>& cuerpo) {
    // The name is wrapped in another function, not read now, so a step label still has its value
    // at the moment of failure.
    return Guarda_Procedimiento_Literal([&] { return nombre() + QStringLiteral(" - Error nº "); }, cuerpo);
}

bool Guarda_Procedimiento(const QString& nombre, const std::function<void()>& cuerpo) {
    // The lambda converts to std::function and not to QString, so this picks the overload above
    // instead of calling itself. Capturing by reference is enough because the guard ends before
    // this returns.
    return Guarda_Procedimiento([&] { return nombre; }, cuerpo);
}

} // namespace qlm
