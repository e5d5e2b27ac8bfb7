// Durable replacement of files. A file written to a temporary name and renamed over the old one
// is only safe from a power cut once the folder that holds the new name is on disk too.
#pragma once

#include <QFileDevice>
#include <QString>
#include <cstdint>

namespace qlm {

// Flushes to disk the folder that holds `ruta_fichero` (its entries: names, renames). False
// with `error` set when the folder cannot be opened or synced; file systems that cannot sync a
// folder (some network shares) count as done.
bool Carpeta_Sincroniza(const QString& ruta_fichero, QString* error = nullptr);

// Why writing to `f` failed, in the user's words: "disco lleno" when the disk or the quota is
// full, else the system's reason (never an empty or "Unknown error" text). `error_sistema` is the
// errno seen right after the failed call.
QString Motivo_Escritura(const QFileDevice& f, int error_sistema);

// How many folders this run has synced (for tests of the writers).
int64_t Carpetas_Sincronizadas();

} // namespace qlm
