/*
 * Switches the program to one of six languages and answers small lookups about command codes.
 * Carga_Treducc drives the change: Idioma_Pon sets the button, stores the code and calls
 * Traduce_Menu, which rebuilds the menu definition from the language file; the window, toolkit and
 * preferences follow. The functions meet in the shared Menus state, and Ico_Tipo needs the icon
 * table at least at the size Idioma_Pon gives it.
 */
#include "shell/idioma.h"

#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/etiquetas.h"
#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "view/ajustes_shell.h"
#include "shell/idioma_fichero.h"
#include "shell/idioma_qt.h"
#include "shell/menu_estado.h"
#include "shell/panel_textos.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "core/codigos_orden.h"

#include <QFile>
#include <QSaveFile>

namespace qlm {

const Idioma_Def Idiomas[6] = {
    {"ES", "Ayuda 2021 Espanol.txt", 1851, "es"},  {"PT", "Ayuda 2021 Portugues.txt", 1852, "pt"},
    {"IT", "Ayuda 2021 Italiano.txt", 1853, "it"}, {"IN", "Ayuda 2021 Ingles.txt", 1854, "en"},
    {"FR", "Ayuda 2021 Frances.txt", 1855, "fr"},  {"AL", "Ayuda 2021 Aleman.txt", 1856, "de"},
};

// With nullptr for an unknown code, Idioma_Pon skips the button and the translation but still
// stores the code.
const Idioma_Def* Idioma_De(const QString& codigo) {
    for (const Idioma_Def& d : Idiomas)
        if (codigo == QLatin1String(d.codigo)) return &d;
    return nullptr;
}

void Traduce_Menu(const QString& fichero) {
    const QString ruta = Carpeta_Recursos() + u'/' + fichero;
    QFile f(ruta);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("No está el archivo del idioma seleccionado ") + fichero, msg::Ok, QStringLiteral("Quiloma"));
        return;
    }
    Guarda_Procedimiento(QStringLiteral("Traduce_Menu"), [&] {
        const Idioma_Entradas e = Idioma_Lee_Bytes(f.readAll());
        // The entries go onto a copy of Menu_Original, so captions and "** " marks of an earlier
        // language do not carry over; when it holds no menus the current definition serves. The
        // result is assigned only after the merge, so a read that throws leaves the menu as it
        // was.
        Menu_Datos m = Menus.Menu_Original.NMenu() > 0 ? Menus.Menu_Original : Menus.Menu_Datos;
        Idioma_Aplica(m, e);
        Menus.Menu_Datos = std::move(m);
        Lateral_Textos_Aplica(e);
    });
}

void Idioma_Pon(const QString& codigo) {
    const Idioma_Def* d = Idioma_De(codigo);
    if (d) {
        const Comando_Ficha* f = Comando_Busca(d->id);
        if (!f) throw ErrorVB(9, Error_Descripcion(9));
        Ventana().Idioma_Boton(QString::fromLatin1(d->codigo), Comando_Gif(QString::number(f->Id), -1));
    }
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Configuaracion"), QStringLiteral("Idioma"), codigo);
    if (d) Traduce_Menu(QString::fromLatin1(d->fichero));
    auto& u = Menus.Icono_Usuario;
    // Ico_Tipo reads indexes 1 to 701 and raises error 9 on a shorter table.
    if (u.size() < 702) u.resize(702);
    Ventana().Menu_Tira_Refresca();
}

void Carga_Treducc(const QString& codigo) {
    Guarda_Procedimiento(QStringLiteral("Cargando Tradución"), [&] {
        Idioma_Pon(codigo);
        Ventana().Menu_Principal();
        Menu_Etiquetas(Menus.Menu_Datos, 0);
        Idioma_Pon(codigo);
        // An unknown code leaves the toolkit's language as it is.
        if (const Idioma_Def* d = Idioma_De(codigo)) Qt_Idioma_Pon(QString::fromLatin1(d->qt));
        Ventana().Lateral_Textos_Pon();
        Menus.Idioma = codigo;
        Preferencias.Idioma = codigo;
        Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Preferencias"), QStringLiteral("Idioma"), codigo);
    });
}

bool Menu_2019(const QString& ruta) {
    bool ok = false;
    Guarda_Procedimiento(QStringLiteral("Menu_2019"), [&] {
        // QSaveFile replaces the target only on commit, so a failed write keeps the existing file
        // and ok stays false.
        QSaveFile f(ruta.isEmpty() ? Carpeta_Recursos() + QStringLiteral("/Ayuda 2021 Espanol.txt") : ruta);
        if (!f.open(QIODevice::WriteOnly)) throw ErrorVB(75, Error_Descripcion(75));
        f.write(Idioma_Escribe(Menus.Menu_Datos));
        ok = f.commit();
        if (!ok) throw ErrorVB(75, Error_Descripcion(75));
    });
    return ok;
}

QString Orden_Texto(const QString& codigo) {
    const Comando_Ficha* f = Comando_Busca(Codigo_Numero(codigo));
    return f ? f->Titulo.trimmed() : QString();
}

int16_t Ico_Tipo(const QString& codigo) {
    int16_t r = 0;
    Guarda_Procedimiento(QStringLiteral("Ico_Tipo"), [&] {
        const auto& u = Menus.Icono_Usuario;
        if (u.size() < 702) throw ErrorVB(9, Error_Descripcion(9));
        const int32_t n = Codigo_Numero(codigo);
        // Index 0 is not searched and the first match wins; the return leaves just the lambda,
        // with r already set.
        for (size_t i = 1; i <= 701; ++i)
            if (u[i].Codigo == n) {
                r = u[i].Tipo;
                return;
            }
    });
    return r;
}

void Capa_Color_Orden() { Ejecuta_Orden(QString(Cod::Color_de_la_capa)); }

} // namespace qlm
