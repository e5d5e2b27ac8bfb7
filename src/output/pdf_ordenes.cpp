/*
 * Turns the print commands into calls of Pdf_crear1, each with its own mode. The two view commands
 * do nothing while Pdf_Documento_Activo is true, and they drop the engine's result. The
 * sheet-format command first counts the format blocks among the points in W; outside a folder run
 * it then asks, and only a Yes reaches the engine.
 */
#include "output/pdf_ordenes.h"

#include "core/estado.h"
#include "output/listado_paginas.h"
#include "output/pdf_motor.h"
#include "platform/dialogos.h"

namespace qlm {

void Pdf_Pantalla() {
    if (Pdf_Documento_Activo()) return;
    QString documento;
    Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento);
}

void PDF_Extesion() {
    if (Pdf_Documento_Activo()) return;
    QString documento;
    Pdf_crear1(QStringLiteral("Todo"), 0, 0, 0, documento);
}

bool Pdf_Cajetines(int32_t pagina_run, const QString& documento) {
    // Sheet-format instances: block codes whose block name begins with "*", layers off included.
    int32_t n = 0;
    // A block reference carries "**" before the block name, so a name that itself begins with "*"
    // gives "***": "***A3" adds one to the count, "**P1" adds nothing.
    for (int32_t i = 1; i <= W.NPuntos; ++i) n += W.PtoCod[i].startsWith(QLatin1String("***"));
    QString doc = documento;
    // A folder run leaves here before any message, even with n at 0. The engine writes to the
    // local copy of the name, so the caller's stays as it was.
    if (pagina_run != 0) return Pdf_crear1(QStringLiteral("Cajetin"), n, 0, pagina_run, doc);
    const QString titulo = QStringLiteral("Impreión de Formatos Predefenidos:");
    const QString crlf = QStringLiteral("\r\n");
    int r = 0;
    if (n == 0) {
        MsgBox(QStringLiteral("No hay Formatos DIN Inteligentes insertados en el dibujo actual.") + crlf + crlf +
                   QStringLiteral("Prueba a insertar uno en <Menú-> Herr. -> Bloques -> Fornmato Importar>"),
               msg::Informacion, QStringLiteral("Dibujo de Formatos Predefenidos"));
        return false;
    }
    if (n == 1)
        r = MsgBox(QStringLiteral("Se ha encontrado 1 Formato Predefinido") + crlf + QStringLiteral("¿Quieres imprimirlo?"),
                   msg::Informacion | msg::SiNoCancelar, titulo);
    else
        r = MsgBox(QStringLiteral("Se han encontrado ") + QString::number(n) + QStringLiteral(" Formatos Predefinidos") +
                       crlf + QStringLiteral("¿Quieres imprimirlos?"),
                   msg::Informacion | msg::SiNoCancelar, titulo);
    if (r != msg::RespSi) return false;
    return Pdf_crear1(QStringLiteral("Cajetin"), n, 0, 0, doc);
}

} // namespace qlm
