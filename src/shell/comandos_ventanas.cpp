/*
 * Opens the command lists and the settings dialogs. Comandos_T and Sugerencia both go through
 * muestra, which hands the command table to the list window, opens a second list if a heading was
 * chosen, and runs the command picked at the end. The two settings dialogs share one pattern:
 * fields are added with their present values, the dialog is shown, and the answers are stored only
 * if it was accepted. Arranque_Primer_Movimiento may open the finder once after start-up.
 */
#include "shell/comandos_ventanas.h"

#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "shell/ayuda.h"
#include "shell/idioma.h"
#include "shell/menu_estado.h"
#include "commands/propiedades_rapidas.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "work/vista.h"
#include "core/codigos_orden.h"

#include <functional>
#include <set>

namespace qlm {

namespace {

// The table handed over: entries 1..NComandos, main-menu entries included, or only those that
// `incluye` takes. The window is named by its own command's caption, which the language file
// translates with the rest of the command table.
Peticion_Ordenes peticion(const QString& codigo, const QString& titulo, bool buscar,
                          const std::function<bool(int32_t)>& incluye = {}) {
    Peticion_Ordenes p;
    const QString traducido = Orden_Texto(codigo);
    // The titulo argument is only the fallback for a command without a caption.
    p.titulo = traducido.isEmpty() ? titulo : traducido;
    p.idioma = Menus.Idioma;
    p.buscar = buscar;
    const auto& c = Tabla_Comandos.Comandos;
    // Entry 0 is not used. The second limit keeps the index inside the vector should NComandos be
    // larger than what it holds.
    for (int32_t i = 1; i <= Tabla_Comandos.NComandos && i < int32_t(c.size()); ++i) {
        const Comando_Ficha& f = c[size_t(i)];
        if (incluye && !incluye(f.Id)) continue;
        // The six lists run in parallel: position k in each belongs to the same command, so an
        // entry must be added to all of them or to none.
        p.ids << QString::number(f.Id);
        p.titulos << f.Titulo;
        p.menus << f.Grupo;
        p.ayudas << f.Ayuda;
        p.teclas << f.Tecla;
        p.imagenes.push_back(f.Imagen);
    }
    return p;
}

// The menu item that heads a group of commands (its sub-items), when the code is one; such an
// item runs nothing of its own.
const Menu_Opcion* encabezado(const QString& codigo) {
    bool numero = false;
    // Codes are compared as numbers, so spaces around them or leading zeros do not matter. An
    // empty or non-numeric code heads nothing. The pointer returned looks into Menus.Menu_Datos
    // and holds only while that data is not rebuilt.
    const double n = codigo.trimmed().toDouble(&numero);
    if (!numero) return nullptr;
    for (const Menu_Titulo& t : Menus.Menu_Datos.Menu)
        for (const Menu_Opcion& o : t.Opcion)
            if (o.Tipo == Menu_Tipo_Submenu && !o.Sub.empty() && o.Codigo.trimmed().toDouble() == n) return &o;
    return nullptr;
}

// The choice is made inside the guard and carried out after it. If a list fails or is left without
// a choice, elegida stays empty and nothing runs.
void muestra(const QString& nombre, const QString& codigo, const QString& titulo, bool buscar) {
    QString elegida;
    Guarda_Procedimiento(nombre, [&] { elegida = Dialogos().Lista_Ordenes(peticion(codigo, titulo, buscar)); });
    // A heading chosen ("Formas") offers its commands to choose from, named by the heading.
    if (const Menu_Opcion* o = encabezado(elegida)) {
        std::set<int32_t> suyas;
        for (const Menu_Subopcion& s : o->Sub) suyas.insert(Codigo_Numero(s.Codigo));
        // The heading's code and text are copied before the second list opens, so that nothing
        // below depends on the pointer into the menu data. Clearing elegida keeps the heading
        // itself from passing as the choice if the second list gives none.
        const QString grupo = o->Codigo, nombre_grupo = o->Texto.simplified();
        elegida.clear();
        Guarda_Procedimiento(nombre, [&] {
            elegida = Dialogos().Lista_Ordenes(
                peticion(grupo, nombre_grupo, buscar, [&](int32_t id) { return suyas.count(id) > 0; }));
        });
    }
    // Codes that are multiples of 1000 are not run: 2000 % 1000 is 0 and stops here, 2144 % 1000
    // is 144 and goes on. A heading picked in the second list does not open a third one.
    if (!elegida.isEmpty() && Codigo_Numero(elegida) % 1000 != 0 && !encabezado(elegida)) Ejecuta_Orden(elegida);
}

} // namespace

void Comandos_T() {
    muestra(QStringLiteral("Comandos_T"), QString(Cod::Lista_de_ordenes), QStringLiteral("Órdenes de Quiloma"), false);
}

void Sugerencia() {
    muestra(QStringLiteral("Sugerencia"), QString(Cod::Buscar_ordenes), QStringLiteral("Buscar órdenes"), true);
}

void Configuracion_Dialogo() {
    Guarda_Procedimiento(QStringLiteral("Configuración"), [] {
        const QString g = QStringLiteral("Quiloma");
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Configuración:"));
        const int idioma = d.Anade_Campo(campo::Lista, QStringLiteral("Idioma"));
        // List positions count from 1 while Idiomas counts from 0, so entry 0 is position 1.
        // Position 1 is also what shows if the current language is not among the six.
        int actual = 1;
        for (int i = 0; i < 6; ++i) {
            d.Anade_Elemento(idioma, QString::fromLatin1(Idiomas[i].codigo));
            if (Menus.Idioma == QLatin1String(Idiomas[i].codigo)) actual = i + 1;
        }
        d.Selecciona(idioma, actual);
        const int calc = d.Anade_Campo(
            campo::Texto, QStringLiteral("Calculadora"),
            Ajuste_Lee(g, QStringLiteral("Opciones"), QStringLiteral("Calculadora"), QString()));
        // The stored key keeps its reading: "1" (the default) opens nothing at start.
        const QString clave_sug = QStringLiteral("Mostrar sugerencias al iniciar");
        // The box says the opposite of the stored key: "1" shows it unticked, any other value
        // ticked. The save below turns it round again, so a ticked box stores "0". Both places
        // must change together.
        const int sugerencias = d.Anade_Campo(
            campo::Casilla, QStringLiteral("Buscar órdenes al iniciar"),
            Ajuste_Lee(g, QStringLiteral("Opciones"), clave_sug, QStringLiteral("1")) == u"1" ? QStringLiteral("0")
                                                                                             : QStringLiteral("1"));
        // Only an exact "No" unticks the box. Aviso_compativilidad reads the same key.
        const int aviso = d.Anade_Campo(
            campo::Casilla, QStringLiteral("Aviso tras un cierre incorrecto"),
            Ajuste_Lee(g, QStringLiteral("Compatibilidad"), QStringLiteral("Ver"), QStringLiteral("Si")) == u"No"
                ? QStringLiteral("0")
                : QStringLiteral("1"));
        const int web = d.Anade_Campo(campo::Texto, QStringLiteral("Página web"), Enlace_Web());
        d.Mostrar();
        // Leaving the dialog without accepting it writes no setting and keeps the language.
        if (!d.Aceptado()) return;
        Ajuste_Guarda(g, QStringLiteral("Opciones"), QStringLiteral("Calculadora"), d.Lee(calc).trimmed());
        Ajuste_Guarda(g, QStringLiteral("Opciones"), QStringLiteral("Pagina web"), d.Lee(web).trimmed());
        Ajuste_Guarda(g, QStringLiteral("Opciones"), clave_sug, d.Lee(sugerencias) == u"1" ? QStringLiteral("0")
                                                                                           : QStringLiteral("1"));
        Ajuste_Guarda(g, QStringLiteral("Compatibilidad"), QStringLiteral("Ver"),
                      d.Lee(aviso) == u"1" ? QStringLiteral("Si") : QStringLiteral("No"));
        // Text that is not a number converts to 0, which the range test rejects. The language is
        // loaded only when it differs from the current one.
        const int i = d.Lee(idioma).toInt();
        if (i >= 1 && i <= 6 && Menus.Idioma != QLatin1String(Idiomas[i - 1].codigo))
            Carga_Treducc(QString::fromLatin1(Idiomas[i - 1].codigo));
    });
}

void Propiedades_Rapidas_Ajustes() {
    Guarda_Procedimiento(QStringLiteral("Propiedades_rápidas"), [] {
        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Propiedades rápidas:"));
        std::vector<std::pair<int, int>> casillas; // field, row key
        const char* grupo = nullptr;
        for (const Fila_Rapida& f : Filas_Rapidas) {
            // A heading is added whenever the group differs from that of the row before, so the
            // rows of a group must stand together in Filas_Rapidas or their heading would appear
            // again.
            if (!grupo || qstrcmp(grupo, f.grupo) != 0) {
                grupo = f.grupo;
                d.Anade_Campo(campo::Rotulo, QString::fromUtf8(grupo));
            }
            const int n = d.Anade_Campo(campo::Casilla, QString::fromUtf8(f.fila),
                                        Fila_Rapida_Ver(f.clave) ? QStringLiteral("1") : QStringLiteral("0"));
            // The field number is kept beside the row's key because headings take part in the same
            // dialog, and so a row's place in the table does not tell its field.
            casillas.push_back({n, f.clave});
        }
        d.Mostrar();
        if (!d.Aceptado()) return;
        for (const auto& [n, clave] : casillas) Fila_Rapida_Pon(clave, d.Lee(n) == u"1");
    });
}

void Arranque_Primer_Movimiento() {
    // The counter of full redraws: start-up leaves it at 10; afterwards it is set past the window.
    int32_t& cuenta = Vista.Redibujo_Contador;
    if (cuenta < 5 || cuenta > 18 || Shell.Formulario_Cargado != -1) return;
    // Set before the calls below, so that a call arriving while the finder is open returns at
    // once: 20 lies outside 5 to 18. An early return above leaves the counter as it was, and a
    // later move can still qualify.
    cuenta = 20;
    Ventana().Lateral_Actualiza(QString());
    if (Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Opciones"), QStringLiteral("Mostrar sugerencias al iniciar"),
                   QStringLiteral("1")) != u"1")
        Sugerencia();
}

} // namespace qlm
