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

// The user's words for a system error number met writing or creating a file ("disco lleno",
// "la carpeta es de solo lectura" ...); "" for a number without words of its own.
QString Motivo_Sistema(int error_sistema);

// Why writing to or creating `f` failed, in the user's words: the system's reason when
// `error_sistema` (the errno seen right after the failed call) has words, else the kind of
// failure the file reports; never the library's English text nor an empty one.
QString Motivo_Escritura(const QFileDevice& f, int error_sistema);

// What tells one version of a file on disk from another: its size, its modification time to the
// nanosecond and its file number (a save that replaces the file by renaming gives a new one).
struct Sello_Fichero {
    bool existe = false;
    int64_t tamano = 0, modificado_ns = 0;
    uint64_t dispositivo = 0, inodo = 0;
    bool operator==(const Sello_Fichero&) const = default;
};
// The stamp of the file at `ruta` now (existe false when there is none).
Sello_Fichero Fichero_Sello(const QString& ruta);

// How many folders this run has synced (for tests of the writers).
int64_t Carpetas_Sincronizadas();

// An advisory lock on an existing file, held while this object lives: two runs of the program
// saving one work take turns through it. The system drops it when its holder ends, killed or not,
// so nothing is left behind to clear. It is taken on the file the path names at that moment
// (re-opened when another run replaced the file meanwhile).
class Cerrojo_Fichero {
public:
    enum class Estado {
        Sin_Fichero,   // no file to lock (none yet, or it cannot be opened): nothing is held
        Tomado,        // this run holds it
        Ocupado        // another holds it
    };
    Cerrojo_Fichero() = default;
    Cerrojo_Fichero(const Cerrojo_Fichero&) = delete;
    Cerrojo_Fichero& operator=(const Cerrojo_Fichero&) = delete;
    Cerrojo_Fichero(Cerrojo_Fichero&& o) noexcept;
    Cerrojo_Fichero& operator=(Cerrojo_Fichero&& o) noexcept;
    ~Cerrojo_Fichero();

    // Takes the lock on `ruta` at once if it is free; waits up to `espera_ms` for another holder
    // to let it go.
    static Cerrojo_Fichero Toma(const QString& ruta, int espera_ms = 0);
    Estado estado() const { return estado_; }
    // Lets it go before the object ends.
    void Suelta();

private:
    int fd_ = -1;
    Estado estado_ = Estado::Sin_Fichero;
};

} // namespace qlm
