/*
 * Cuts a text into lines that fit the sheet and sends them to the listings' printer, whose job,
 * position and page number live in the shared Impresora_Listados. Pdf_Documento_Activo prepares
 * the active document's text, names the job and hands the lines to Pdf_Guarda_ImagenSECC, which
 * puts heads and feet between them. The latter leaves the job open, so Impresora_Termina has to
 * follow once the whole listing is out.
 */
#include "output/listado_paginas.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "output/listados.h"
#include "platform/dialogos.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"

#include <QRegularExpression>
#include <QStringList>

namespace qlm {

QString Tabuladores_Expande(const QString& texto) {
    if (!texto.contains(u'\t')) return texto;
    QString r;
    r.reserve(texto.size() * 2);
    qsizetype columna = 0;
    for (const QChar c : texto) {
        if (c == u'\t') {
            // A TAB always advances at least one column: at column 2 it adds 6 spaces, at column 8
            // it adds 8.
            const qsizetype n = 8 - columna % 8;
            r += QString(n, u' ');
            columna += n;
        } else {
            r += c;
            columna = (c == u'\n' || c == u'\r') ? 0 : columna + 1;
        }
    }
    return r;
}

void Pdf_Guarda_ImagenSECC(const QString& pie, const QString& cuerpo, const QString& fichero, const QString& titulo,
                           const QString& columnas, int16_t sin_cabecera, int32_t continuacion, int16_t fin) {
    Guarda_Procedimiento(QStringLiteral("Pdf_Guarda_ImagenSECC"), [&] {
        const QStringList lineas = Tabuladores_Expande(cuerpo).split(QStringLiteral("\r\n"));
        const QString bloque = Tabuladores_Expande(columnas);
        if (sin_cabecera == 0) Impresora_Cabecera(titulo, bloque, fichero, int16_t(continuacion));
        bool fin_de_pagina = false;
        for (qsizetype i = 0; i + 1 < lineas.size(); ++i) {
            Impresora_Linea(lineas[i]);
            fin_de_pagina = false;
            // Without heads there are no page breaks here either. The position has to be tested
            // after each line, since Impresora_Linea is what moves it.
            if (sin_cabecera == 0 && Impresora_Listados.CurrentY > Listado_Pie_Twips) {
                Impresora_Pie(pie);
                Impresora_Cabecera(titulo, bloque, fichero, 0);
                fin_de_pagina = true;
            }
        }
        // A head already printed for a new page gets its foot even when `fin` leaves the page
        // open.
        if (fin == -1 || fin_de_pagina) Impresora_Pie(pie);
    });
}

bool Pdf_Documento_Activo() {
    const int32_t a = Doc.Dibujo_Actual;
    // The index is checked against both the count and the array's bound before the element is
    // read.
    if (a < 1 || a > std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) || Doc.Dibujos[a].Tipo != tipos::Otros) return false;
    Guarda_Procedimiento(QStringLiteral("Pdf_Documento_Activo"), [&] {
        // The record takes the text as the text box holds it.
        Quiloma_Haz1();
        const QString nombre = Doc.Dibujos[a].Nombre;
        const QString texto = Doc.Dibujos[a].Dibujo_Opciones;
        if (texto.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("El documento ") + nombre + QStringLiteral(" no tiene texto que imprimir"), msg::Informacion,
                   QStringLiteral("Imprimir en PDF"));
            return;
        }
        // Every line whole: one too wide for the sheet goes on in the next lines.
        const int32_t columnas = Impresora_Columnas();
        QStringList lineas = Tabuladores_Expande(texto).split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")));
        // A final line end leaves an empty last piece, which would print as an extra blank line.
        if (lineas.back().isEmpty()) lineas.removeLast();
        QString cuerpo;
        for (const QString& linea : lineas) {
            qsizetype i = 0;
            // The body runs at least once, so an empty line is kept. With 100 columns, a line of
            // 250 characters becomes pieces of 100, 100 and 50.
            do {
                cuerpo += linea.mid(i, columnas) + QStringLiteral("\r\n");
                i += columnas;
            } while (i < linea.size());
        }
        // The name must be set before the first output, which opens the job with it.
        Impresora_Documento(nombre);
        Pdf_Guarda_ImagenSECC(Pie_Trabajo(), cuerpo, S_Extrae_Nombre_de_Ruta(Fichero_Estado.Titulo), nombre, QString(), 0, 0,
                              -1);
        Impresora_Termina();
    });
    // True also for an empty document: the request has been dealt with.
    return true;
}

} // namespace qlm
