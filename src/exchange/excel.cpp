/*
 * Streams the points into a one-sheet workbook through libxlsxwriter. In its constant-memory mode
 * a row is flushed once a later one is begun, so the header goes first and the points follow in
 * rising row order. The .xlsx itself is put together in workbook_close, which is where a path that
 * cannot be written shows up.
 */
#include "exchange/excel.h"

#include <QFile>
#include <xlsxwriter.h>

namespace qlm {

bool Excel_Puntos_Escribe(const QString& ruta, const Trabajo& w, QString& error, int32_t paso,
                          const std::function<void(int32_t)>& avance) {
    const QByteArray nombre = QFile::encodeName(ruta);
    lxw_workbook_options opciones{};
    opciones.constant_memory = LXW_TRUE;   // rows streamed to disk: a million points in little memory
    lxw_workbook* libro = workbook_new_opt(nombre.constData(), &opciones);
    if (!libro) {
        error = QStringLiteral("no se puede crear el libro");
        return false;
    }
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Puntos");
    lxw_format* cabecera = workbook_add_format(libro);
    format_set_bold(cabecera);
    lxw_format* tres = workbook_add_format(libro);
    format_set_num_format(tres, "0.000");
    worksheet_set_column(hoja, 0, 0, 12, nullptr);
    worksheet_set_column(hoja, 1, 3, 14, tres);
    worksheet_set_column(hoja, 4, 4, 16, nullptr);
    const char* titulos[] = {"Número", "X", "Y", "Z", "Código"};
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(hoja, 0, c, titulos[c], cabecera);
    // The sheet holds 1,048,576 rows: the header and 1,048,575 points.
    const int32_t n = std::min<int32_t>(std::max(w.NPuntos, 0), 1048575);
    // Points count from 1 and sheet rows from 0, so point i lands on row i, just under the header
    // at row 0.
    for (int32_t i = 1; i <= n; ++i) {
        const lxw_row_t f = lxw_row_t(i);
        const QByteArray num = w.PtoNum[i].toUtf8(), cod = w.PtoCod[i].toUtf8();
        if (!num.isEmpty()) worksheet_write_string(hoja, f, 0, num.constData(), nullptr);
        worksheet_write_number(hoja, f, 1, w.PtoX[i], tres);
        worksheet_write_number(hoja, f, 2, w.PtoY[i], tres);
        worksheet_write_number(hoja, f, 3, w.PtoZ[i], tres);
        if (!cod.isEmpty()) worksheet_write_string(hoja, f, 4, cod.constData(), nullptr);
        // `paso` is tested before the division, as 0 is its default. With 2500 points and a step
        // of 1000, calls come at 1000 and 2000, none at the end.
        if (avance && paso > 0 && i % paso == 0) avance(i);
    }
    // Frees the workbook even when it fails, so `libro` must not be used after this.
    const lxw_error r = workbook_close(libro);
    if (r != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(r));
        return false;
    }
    // A cut list still returns true, with the notice in `error`.
    if (n < w.NPuntos)
        error = QStringLiteral("la hoja admite ") + QString::number(n) + QStringLiteral(" puntos; los demás no se han escrito");
    return true;
}

} // namespace qlm
