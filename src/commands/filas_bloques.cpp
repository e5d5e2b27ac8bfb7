// Rows of the block commands: blocks of the work and of the library placed by a click, sheet
// formats with their title block, a drawing shown as a reference, and the instances edited, moved
// and deleted; a block drawing's name and base point.
#include "commands/filas.h"
#include "commands/iniciar.h"
#include "model/bloques_editar.h"
#include "model/bloques_formato.h"
#include "model/bloques_insertar.h"
#include "model/cajetin.h"
#include "view/redibujo.h"

namespace qlm {

void Filas_Bloques(Tabla_Filas& t) {
    t.Codigos({L("9251")}, [](const QString&) { Bloque_Inserta(); });
    t.Codigos({L("9254")}, [](const QString&) { Bloque_Inserta_Formato(); });
    t.Codigos({L("9259")}, [](const QString&) {
        QString escala;
        Propiedades_Cajetin(escala, 0);
    });
    t.Codigos({L("9255")}, [](const QString&) { Bloque_Importa(0); });
    t.Codigos({L("9263")}, [](const QString&) { Bloque_Importa(-1); });
    t.Codigos({L("9252")}, [](const QString&) { Bloque_Referencia_Orden(); });
    // Inside a block drawing its name and base point; elsewhere the instances' scale and turn.
    t.Codigos({L("9253")}, [](const QString&) {
        const int32_t a = Doc.Dibujo_Actual;
        if (a >= 1 && a <= Doc.NDibujos && Doc.Dibujos[a].Tipo == tipos::Bloque) {
            Propiedades_Insertar();
            return;
        }
        int16_t cancela = 0;
        Iniciar(QStringLiteral("Pun"), QStringLiteral("Insertar_Edita"), QStringLiteral("BLQ"), cancela, 0,
                QStringLiteral("1C"), QString());
    });
    // Move and delete act on the selected instances when there are any; the blocks are redrawn
    // (marked) whether or not the command started.
    for (const char* c : {"9256", "9257"})
        t.Codigos({L(c)}, [c](const QString&) {
            int16_t cancela = 0;
            Iniciar(QStringLiteral("Pun"), QString::fromLatin1(c) == u"9256" ? QStringLiteral("MoverBloque")
                                                                              : QStringLiteral("EliminaBloque"),
                    QStringLiteral("BLQ"), cancela, -1, QStringLiteral("1BQ"), QStringLiteral("2N"));
            Dibuja();
        });
    Fila_Iniciar(t, {L("9262")}, L("Pun"), L("PuntoInseccion"), L("PUN"), L("1BP"), QString());
    t.Codigos({L("9261")}, [](const QString&) { Bloques_Eliminar(); });
}

} // namespace qlm
