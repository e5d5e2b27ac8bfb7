// The settings store: text values under application "Quiloma", section "group sub", key.
// Kept in an INI file in the user's configuration folder; QUILOMA_CONFIG_DIR redirects it.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <initializer_list>

namespace qlm {

// The group of the program's own settings.
inline const QString Grupo_Quiloma = QStringLiteral("Quiloma");

// The store is written to disk once for all the keys changed while one event is handled (or
// inside one Ajustes_Lote), not once per key.

// Writes one value (stored as its text). Failures are ignored.
void Ajuste_Guarda(const QString& grupo, const QString& sub, const QString& clave, const QVariant& valor);

// Values that must be on disk the moment they are set, so that a program killed right after still
// leaves them (the crash trail each command start writes): appended in one write to a small journal
// beside the settings file, without rewriting the file, and flushed to disk right after off the
// caller's thread. The store takes the journal in when it opens and each time it writes the file,
// which then holds its values, and empties it; runs of the program sharing the settings lock the
// journal for that, so none loses the lines of another.
struct Ajuste_Valor {
    QString grupo, sub, clave;
    QVariant valor;
};
void Ajustes_Guarda_Ya(std::initializer_list<Ajuste_Valor> valores);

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

// Path of the INI file in use, and of its journal.
QString Ajustes_Fichero();
QString Ajustes_Diario();

// Writes what is pending, then forgets the open store so the next access reopens it (after
// QUILOMA_CONFIG_DIR changes).
void Ajustes_Reabre();

// Writes the changed keys (and those the journal holds) to the file now; nothing when nothing
// changed.
void Ajustes_Escribe();

// How many times this run has written the settings file, and appended to its journal.
int64_t Ajustes_Escrituras();
int64_t Ajustes_Diario_Escrituras();

// Waits until the journal's lines written so far are flushed to disk (done off the caller's
// thread after each append); how many flushes this run has done.
int64_t Ajustes_Diario_En_Disco();
// When that thread cannot be started, the lines are flushed on the caller's thread instead.
// Run before each flush, with the descriptor about to be flushed, when set (tests).
inline void (*Ajustes_Diario_Al_Sincronizar)(int descriptor) = nullptr;
// Run just before the flushing thread is started, when set (tests: it throws as a start the
// system refuses does).
inline void (*Ajustes_Diario_Al_Arrancar)() = nullptr;
// Ends the flushing thread once what was asked of it is on disk; the next append starts it again
// (tests).
void Ajustes_Diario_Para();

// While one is alive, changed keys wait; the last one to close writes them at once (the start-up
// writes its settings in one go).
class Ajustes_Lote {
public:
    Ajustes_Lote();
    ~Ajustes_Lote();
    Ajustes_Lote(const Ajustes_Lote&) = delete;
    Ajustes_Lote& operator=(const Ajustes_Lote&) = delete;
};

// The web address the user set in the configuration (Opciones/"Pagina web"), trimmed; "" until
// one is set. The footers of listings and plans print it, the help menu's web pages start from
// it.
QString Enlace_Web();

} // namespace qlm
