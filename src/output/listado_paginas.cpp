#include "output/listado_paginas.h"

#include "core/error_vb.h"
#include "output/listados.h"

#include <QStringList>

namespace qlm {

QString Tabuladores_Expande(const QString& texto) {
    if (!texto.contains(u'\t')) return texto;
    QString r;
    r.reserve(texto.size() * 2);
    qsizetype columna = 0;
    for (const QChar c : texto) {
        if (c == u'\t') {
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
            if (sin_cabecera == 0 && Impresora_Listados.CurrentY > Listado_Pie_Twips) {
                Impresora_Pie(pie);
                Impresora_Cabecera(titulo, bloque, fichero, 0);
                fin_de_pagina = true;
            }
        }
        if (fin == -1 || fin_de_pagina) Impresora_Pie(pie);
    });
}

} // namespace qlm
