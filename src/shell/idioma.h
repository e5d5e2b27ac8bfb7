// The program's languages: the menu captions and help texts come from the language files of the
// program folder, applied over the menu definition; the choice lasts from run to run.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

struct Idioma_Def {
    const char* codigo;                    // "ES", "PT", "IT", "IN", "FR", "AL"
    const char* fichero;                   // "Ayuda 2021 Espanol.txt", ...
    int16_t id;                            // its menu command, 1851..1856
    const char* qt;                        // the toolkit's language for its own dialogs
};
extern const Idioma_Def Idiomas[6];
// The language of a code (compared exactly), or nullptr.
const Idioma_Def* Idioma_De(const QString& codigo);

// Applies a language and keeps it as the user's choice (Preferencias/"Idioma"): the menu is
// translated, the tabs and the command table rebuilt, the language button shows its icon.
void Carga_Treducc(const QString& codigo);
// The language button's icon, Configuaracion/"Idioma", the translation and the top strip.
void Idioma_Pon(const QString& codigo);
// Reads a language file of the program folder and applies it to the menu definition as the menu
// file gave it; a missing or unreadable file changes nothing.
void Traduce_Menu(const QString& fichero);

// Writes the Spanish language file from the menu definition (default: the program folder).
// False when it cannot be written.
bool Menu_2019(const QString& ruta = QString());
// The caption of a command code in the command table, trimmed; "" when no entry has it.
QString Orden_Texto(const QString& codigo);
// The display type of a command code in the user icon layout; 0 when none.
int16_t Ico_Tipo(const QString& codigo);
// Runs the colour command of the main layer.
void Capa_Color_Orden();

} // namespace qlm
