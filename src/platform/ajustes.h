// The settings store: text values under application "Quiloma", section "group sub", key.
// Kept in an INI file in the user's configuration folder; QUILOMA_CONFIG_DIR redirects it.
#pragma once

#include <QString>
#include <QVariant>

namespace qlm {

// The group of the program's own settings.
inline const QString Grupo_Quiloma = QStringLiteral("Quiloma");

// Writes one value (stored as its text). Failures are ignored.
void Ajuste_Guarda(const QString& grupo, const QString& sub, const QString& clave, const QVariant& valor);

// Reads one value; a missing key gives the default's text. A stored "Falso" reads as "False" and
// "Verdadero" as "True". Any failure gives the empty text.
QString Ajuste_Lee(const QString& grupo, const QString& sub, const QString& clave, const QVariant& defecto);

// The same with the section given whole, for the few places that name a section directly
// ("Quiloma_Carpeta", where the file chooser takes its starting folder).
void Ajuste_Guarda_Seccion(const QString& seccion, const QString& clave, const QVariant& valor);
QString Ajuste_Lee_Seccion(const QString& seccion, const QString& clave, const QVariant& defecto);

// Removes one key (used where the program deletes a setting).
void Ajuste_Borra(const QString& grupo, const QString& sub, const QString& clave);

// The text a value is stored as: booleans "True"/"False", numbers with "." whatever the locale.
QString Ajuste_Texto(const QVariant& valor);

// Path of the INI file in use.
QString Ajustes_Fichero();

// Forgets the open store so the next access reopens it (after QUILOMA_CONFIG_DIR changes).
void Ajustes_Reabre();

} // namespace qlm
