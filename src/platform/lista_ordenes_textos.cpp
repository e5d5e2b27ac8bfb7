/*
 * Gives the command list its wording in the language asked for. A static table pairs each language
 * code with a full set of texts, and the public lookup compares codes and returns a reference into
 * that table, so nothing is copied. The table is built on first use and lives until the program
 * ends, so the references stay good.
 */
#include "platform/lista_ordenes_textos.h"

#include <QLatin1String>

namespace qlm {

namespace {

struct Textos_Idioma {
    const char* codigo;
    Lista_Ordenes_Textos textos;
};

// Each row is filled by position, in the field order of Lista_Ordenes_Textos; all fields are
// QString, so swapped texts would still compile. The index is not checked and must be 0 to 5.
const Textos_Idioma& textos_por_idioma(int i) {
    static const Textos_Idioma tabla[] = {
        {"ES",
         {QStringLiteral("Buscar órdenes por su nombre, su ayuda, su menú, su tecla o su número"), QStringLiteral("Nº"),
          QStringLiteral("Orden"), QStringLiteral("Menú"), QStringLiteral("Tecla"), QStringLiteral("Ayuda"),
          QStringLiteral("%1 órdenes"), QStringLiteral("Ejecutar")}},
        {"PT",
         {QStringLiteral("Procurar comandos pelo nome, a ajuda, o menu, a tecla ou o número"), QStringLiteral("Nº"),
          QStringLiteral("Comando"), QStringLiteral("Menu"), QStringLiteral("Tecla"), QStringLiteral("Ajuda"),
          QStringLiteral("%1 comandos"), QStringLiteral("Executar")}},
        {"IT",
         {QStringLiteral("Cerca comandi per nome, guida, menu, tasto o numero"), QStringLiteral("N."),
          QStringLiteral("Comando"), QStringLiteral("Menu"), QStringLiteral("Tasto"), QStringLiteral("Guida"),
          QStringLiteral("%1 comandi"), QStringLiteral("Esegui")}},
        {"IN",
         {QStringLiteral("Search commands by name, help, menu, key or number"), QStringLiteral("No."),
          QStringLiteral("Command"), QStringLiteral("Menu"), QStringLiteral("Key"), QStringLiteral("Help"),
          QStringLiteral("%1 commands"), QStringLiteral("Run")}},
        {"FR",
         {QStringLiteral("Rechercher des commandes par nom, aide, menu, touche ou numéro"), QStringLiteral("N°"),
          QStringLiteral("Commande"), QStringLiteral("Menu"), QStringLiteral("Touche"), QStringLiteral("Aide"),
          QStringLiteral("%1 commandes"), QStringLiteral("Exécuter")}},
        {"AL",
         {QStringLiteral("Befehle nach Name, Hilfe, Menü, Taste oder Nummer suchen"), QStringLiteral("Nr."),
          QStringLiteral("Befehl"), QStringLiteral("Menü"), QStringLiteral("Taste"), QStringLiteral("Hilfe"),
          QStringLiteral("%1 Befehle"), QStringLiteral("Ausführen")}},
    };
    return tabla[i];
}

} // namespace

const Lista_Ordenes_Textos& Lista_Ordenes_Textos_De(const QString& idioma) {
    // Row 0 is left out because it is the fallback: "ES" matches nothing here and reaches it just
    // as an unknown code does. The comparison is exact, so "fr" gets Spanish too.
    for (int i = 1; i < 6; ++i)
        if (idioma == QLatin1String(textos_por_idioma(i).codigo)) return textos_por_idioma(i).textos;
    return textos_por_idioma(0).textos;
}

} // namespace qlm
