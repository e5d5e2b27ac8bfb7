/*
 * Chooses the printer for jobs and remembers it by name in the settings. The dialog stores the
 * name as given, and Impresora_Predeterminada checks it against the current printer list at each
 * read, so a stored name can outlive its printer.
 */
#include "view/impresora.h"

#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"

#include <QPrinterInfo>

namespace qlm {

namespace {
const QString Seccion_Impresora = QStringLiteral("Impresora");
const QString Clave_Predeterminada = QStringLiteral("Predeterminada");
} // namespace

QString Impresora_Pdf() { return QStringLiteral("Quiloma PDF"); }

QStringList Impresoras_Sistema() {
    if (Impresoras.Lista) return Impresoras.Lista();
    return QPrinterInfo::availablePrinterNames();
}

QString Impresora_Predeterminada() {
    const QString n = Ajuste_Lee(Grupo_Quiloma, Seccion_Impresora, Clave_Predeterminada, Impresora_Pdf());
    if (n.isEmpty() || n == Impresora_Pdf()) return Impresora_Pdf();
    // The setting is left as it is on this fallback, so the chosen printer counts again once the
    // system lists it.
    return Impresoras_Sistema().contains(n) ? n : Impresora_Pdf();
}

void Impresora_Predeterminada_Pon(const QString& nombre) {
    Ajuste_Guarda(Grupo_Quiloma, Seccion_Impresora, Clave_Predeterminada, nombre);
}

void Show_Printer0() {
    Guarda_Procedimiento(QStringLiteral("Show_Printer0"), [] {
        if (Impresoras_Sistema().isEmpty()) {
            MsgBox(QStringLiteral("No hay ninguna impresora instalada en el sistema.") + QStringLiteral("\r\n") +
                       QStringLiteral("Los planos y listados se imprimen en ficheros PDF."),
                   msg::Informacion, QStringLiteral("Impresora predeterminada:"));
            return;
        }
        const QString elegida = Dialogos().Impresora(Impresora_Predeterminada(), Impresora_Pdf());
        // An empty answer keeps the earlier choice; picking the PDF writer stores its name like
        // any other.
        if (!elegida.isEmpty()) Impresora_Predeterminada_Pon(elegida);
    });
}

} // namespace qlm
