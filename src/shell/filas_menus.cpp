// The rows of the command chain that the menus, the languages and the help answer.
#include "commands/filas.h"
#include "shell/idioma.h"
#include "shell/ventana.h"

namespace qlm {

void Filas_Menus(Tabla_Filas& t) {
    for (const Idioma_Def& d : Idiomas) {
        const QString codigo = QString::fromLatin1(d.codigo);
        t.Codigos({QString::number(d.id)}, [codigo](const QString&) { Carga_Treducc(codigo); });
    }
    t.Codigos({L("7120"), L("1850")}, [](const QString& c) { Ventana().Sub_menu(c.toInt()); });
}

} // namespace qlm
