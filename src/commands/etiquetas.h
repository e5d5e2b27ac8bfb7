// How a starting command shows itself: caption, icon and the prompts of its steps, and the
// icon files of the commands.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

// Shows the caption and icon of command `numero` and turns the step codes into prompts.
// `paso1` receives the first step's prompt and then, when `paso2` is a second-step code, the
// second step's prompt; `paso2` is left as it was. Sets Texto_Segundo_Punto.
void Etiqueta_Ico(int32_t numero, QString& paso1, QString& paso2);

// The prompt of a first-step / second-step code, or a null QString when the text is no code.
QString Paso_Primero_Texto(const QString& codigo);
QString Paso_Segundo_Texto(const QString& codigo);

// Path of the icon file of a code: preference -1 the ".gif" picture first, else "p.gif" first;
// the fallback "1000.gif" / "1000p.gif" is returned without a test.
QString Comando_Gif(const QString& codigo, int16_t preferencia);

// The path of an ordinary file at that path, its name matched without regard to letter case
// (the program's files come from a system where case was not significant); empty when none.
QString Fichero_Existe_Sin_Caso(const QString& ruta);

// A view tool starts (zoom by clicks, zoom window, hand, the 3D view's hand): its prompt and
// picture show beside the cursor while it is on (view/aviso_herramienta.h).
void Herramienta_Inicia(const QString& codigo);

// Shows the coordinate strip with a command prompt; keys then go to the strip.
void Comando_Enciende(const QString& texto, int16_t primer_punto);

} // namespace qlm
