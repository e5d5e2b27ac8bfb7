/*
 * Keeps panel state in Shell.Paneles: the setters store first and refresh the window after, so the
 * refresh finds the new value.
 */
#include "shell/shell_estado.h"

#include "shell/ventana.h"

namespace qlm {

QString Carpeta_Recursos() { return Shell.Carpeta.isEmpty() ? QStringLiteral(QLM_RESOURCES_DIR) : Shell.Carpeta; }

void Panel_Pon(const QString& clave, const QString& texto) {
    Shell.Paneles[clave].Texto = texto;
    Ventana().Panel_Refresca(clave);
}

void Panel_Habilita(const QString& clave, bool habilitado) {
    Shell.Paneles[clave].Habilitado = habilitado;
    Ventana().Panel_Refresca(clave);
}

bool Panel_Habilitado(const QString& clave) {
    auto it = Shell.Paneles.find(clave);
    // Looked up with find, so asking creates no entry; a key without one counts as enabled.
    return it == Shell.Paneles.end() || it->second.Habilitado;
}

QString Panel_Texto(const QString& clave) {
    auto it = Shell.Paneles.find(clave);
    return it == Shell.Paneles.end() ? QString() : it->second.Texto;
}

} // namespace qlm
