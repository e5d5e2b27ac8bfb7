/*
 * Asks for a target path, has Excel_Puntos_Escribe write the points of W there and passes the
 * resulting file to the platform to open. With no points or no path it ends before writing. The
 * writer reports through two channels: a false result ends the command, while error text beside a
 * true result is shown and the workbook still opens.
 */
#include "commands/excel_orden.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "work/guardas.h"
#include "work/importar_dibujos.h"
#include "work/proceso.h"
#include "exchange/excel.h"
#include "platform/dialogos.h"

#include <QUrl>

namespace qlm {

void Excel() {
    Guarda_Procedimiento(QStringLiteral("Excel"), [&] {
        const QString titulo = QStringLiteral("Exportar a Excel");
        if (!Hay_Puntos(titulo)) return;
        QString nombre;
        QString ruta = Fichero_Leer(nombre, QStringLiteral("Guardar Excel:"), QStringLiteral("Excel (*.xlsx)|*.xlsx"),
                                    QStringLiteral("Excel"), -1);
        if (ruta.isEmpty()) return;
        if (!ruta.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) ruta += QStringLiteral(".xlsx");
        QString error;
        bool hecho = false;
        {
            // The bracket closes on every path, errors included, so the menus never stay locked.
            Proceso_En_Curso proceso(QStringLiteral("Exportando a Excel"));
            int16_t partes = 100;
            const int32_t paso = Progreso_Paso(W.NPuntos, partes, 0);
            // The floor of 1 keeps a step of 0 from dividing by zero in the callback; with a step
            // of 25, i = 50 sets the bar to 2.
            hecho = Excel_Puntos_Escribe(ruta, W, error, std::max(paso, 1), [&](int32_t i) {
                Barra_Progreso_Valor(i / std::max(paso, 1));
                Cede_si_Entrada();
            });
        }
        // The inner block has ended, so proceso is already destroyed before a message box can
        // open.
        if (!hecho) {
            MsgBox(QStringLiteral("No se puede escribir el fichero ") + ruta + QStringLiteral(": ") + error, msg::Exclamacion, titulo);
            return;
        }
        if (!error.isEmpty()) MsgBox(QStringLiteral("El fichero ") + ruta + QStringLiteral(": ") + error, msg::Exclamacion, titulo);
        Dialogos().Abre_Url(QUrl::fromLocalFile(ruta).toString());
    });
}

} // namespace qlm
