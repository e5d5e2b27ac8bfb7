// Run-time errors of the program and the guard convention.
//
// Procedures that can fail catch ErrorVB (and std::exception) at their own boundary and report
// through Error_Informe with the message "Name - Error nº N: description"; nothing is thrown
// across procedures.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

namespace qlm {

struct ErrorVB : std::exception {
    int numero = 0;
    QString descripcion;
    QString fuente; // the error's source (component or project name)

    ErrorVB(int n, QString d, QString f = QStringLiteral("Quiloma"))
        : numero(n), descripcion(std::move(d)), fuente(std::move(f)) {}
    const char* what() const noexcept override { return "ErrorVB"; }
};

// The usual run-time errors.
namespace errores {
inline constexpr int Desbordamiento = 6;          // overflow
inline constexpr int Subindice = 9;               // subscript out of range
inline constexpr int Division_Por_Cero = 11;
inline constexpr int Tipos_No_Coinciden = 13;
} // namespace errores

[[noreturn]] void Lanza_Subindice();
[[noreturn]] void Lanza_Desbordamiento();

// The standard description of a run-time error number ("" for unknown numbers).
QString Error_Descripcion(int numero);

// "Name - Error nº N: description": the report text of a guard. `nombre` is the procedure's own
// literal name part, including any step label and blanks it carries.
QString Error_Mensaje(const QString& nombre, int numero, const QString& descripcion);

// For the few literals that are not "name - Error nº ": the whole prefix given as written
// (e.g. "Ordena_StringIndexArray0- Error nº "), then the number, ": " and the description.
QString Error_Mensaje_Literal(const QString& prefijo, int numero, const QString& descripcion);

// Error_Informe: shows the report window and, when the user asks, the e-mail. Never throws.
void Error_Informe(const QString& mensaje, const QString& fuente, const QString& extra = QString(),
                   int bandera1 = 0, int bandera2 = 0);

// Error_Informa_Ruta: forwards to Error_Informe with no extra text and both flags 0.
void Error_Informa_Ruta(const QString& mensaje, const QString& fuente);

// The version text " vMAJOR.MINOR.PATCH" (begins with a blank).
QString Version_Texto();

// The program's edition text, set once at start by the main window.
QString Edicion_Texto();
void Edicion_Pon(const QString& edicion);

// The mailto address of an error report (subject and body as the reporter composes them).
// Subject and body are percent-encoded as a URL needs, line breaks as %0D%0A.
QString Error_Informe_Correo_Url(const QString& linea, const QString& version, const QString& mensaje);

// Composes the e-mail and hands it to the system's mail program.
void Error_Informe_Correo(const QString& linea, const QString& version, const QString& mensaje);

// Runs `cuerpo` under the guard of the procedure `nombre`: an ErrorVB or std::exception is
// reported as "nombre - Error nº N: desc" and the call returns false. `nombre` may be a function
// returning the name (for step labels read at the moment of failure).
bool Guarda_Procedimiento(const QString& nombre, const std::function<void()>& cuerpo);
bool Guarda_Procedimiento(const std::function<QString()>& nombre, const std::function<void()>& cuerpo);
// The same for the guards whose report does not read "name - Error nº ": `prefijo` gives the whole
// text before the number (e.g. "MaximosyMinimos 3- Error nº "), read at the moment of failure.
bool Guarda_Procedimiento_Literal(const std::function<QString()>& prefijo, const std::function<void()>& cuerpo);

// Runs one statement of a procedure that passes over failing statements and carries on.
template <class F>
inline void Salta_Fallo(F&& f) {
    try {
        f();
    } catch (...) {
    }
}

} // namespace qlm
