/*
 * Gives the writers of files what they need around a save: syncing the folder, wording a failure,
 * stamping a file's version and locking it against another run. The functions work straight on
 * POSIX calls and read errno right after the call that failed. Cerrojo_Fichero owns one
 * descriptor, and the lock lasts as long as that descriptor stays open, so moving, releasing and
 * destroying the object all come down to who closes it.
 */
#include "platform/disco.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qlm {

namespace {
// Atomic, so that syncs made from several threads are all counted.
std::atomic<int64_t> sincronizadas{0};
}

bool Carpeta_Sincroniza(const QString& ruta_fichero, QString* error) {
    // Only the path is used, so the file itself need not exist: "/obras/a.dat" gives "/obras".
    const QByteArray carpeta = QFile::encodeName(QFileInfo(ruta_fichero).absolutePath());
    const int fd = ::open(carpeta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    // Saved before close, which may overwrite errno. It means something only when r is not 0.
    const int e = errno;
    ::close(fd);
    // These three errors mean that the folder cannot be synced at all, not that a sync went wrong,
    // so they pass as done.
    if (r != 0 && e != EINVAL && e != EROFS && e != ENOTSUP) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(e));
        return false;
    }
    // Folders passed over by the tolerated errors above are counted too.
    ++sincronizadas;
    return true;
}

// Numbers that mean the same to the user share a text, such as a used-up quota (EDQUOT) and a full
// disk. The empty default is what lets Motivo_Escritura go on to its other sources.
QString Motivo_Sistema(int error_sistema) {
    switch (error_sistema) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("disco lleno");
    case EACCES:
    case EPERM: return QStringLiteral("no hay permiso para escribir en la carpeta o el fichero");
    case EROFS: return QStringLiteral("la carpeta es de solo lectura");
    case ENOENT: return QStringLiteral("la carpeta no existe");
    case ENOTDIR: return QStringLiteral("la ruta no es una carpeta");
    case EISDIR: return QStringLiteral("es una carpeta");
    case ENAMETOOLONG: return QStringLiteral("el nombre es demasiado largo");
    case EMFILE:
    case ENFILE: return QStringLiteral("hay demasiados ficheros abiertos");
    case EIO: return QStringLiteral("error de entrada/salida del disco");
    case ETXTBSY:
    case EBUSY: return QStringLiteral("el fichero está en uso");
    case EFBIG: return QStringLiteral("el fichero es demasiado grande");
    default: return QString();
    }
}

QString Motivo_Escritura(const QFileDevice& f, int error_sistema) {
    // The system's number comes first because it is more precise than the file's kind of error. A
    // number of 0 has no words and falls through to the switch.
    if (QString m = Motivo_Sistema(error_sistema); !m.isEmpty()) return m;
    // The library's own texts are English: its kind of failure is said in ours.
    switch (f.error()) {
    case QFileDevice::PermissionsError: return Motivo_Sistema(EACCES);
    case QFileDevice::OpenError: return QStringLiteral("no se puede crear el fichero");
    case QFileDevice::ResizeError: return QStringLiteral("no se puede cambiar el tamaño del fichero");
    case QFileDevice::RenameError: return QStringLiteral("no se puede sustituir el fichero anterior");
    case QFileDevice::ReadError: return QStringLiteral("error de lectura");
    default: break;
    }
    // Reached when neither source has words: EINVAL, 22 on Linux, with a plain write error gives
    // "error de escritura (código 22)".
    if (error_sistema != 0) return QStringLiteral("error de escritura (código %1)").arg(error_sistema);
    return QStringLiteral("error de escritura");
}

int64_t Carpetas_Sincronizadas() { return sincronizadas.load(); }

Sello_Fichero Fichero_Sello(const QString& ruta) {
    Sello_Fichero s;
    struct stat e {};
    // stat follows symbolic links, so the stamp is that of the target. An empty path, a failed
    // stat, a folder or a device gives the default stamp, and two such stamps compare equal.
    if (ruta.isEmpty() || ::stat(QFile::encodeName(ruta).constData(), &e) != 0 || !S_ISREG(e.st_mode)) return s;
    s.existe = true;
    s.tamano = int64_t(e.st_size);
    // Seconds and nanoseconds are joined in one number: 2 s and 5 ns give 2000000005.
    s.modificado_ns = int64_t(e.st_mtim.tv_sec) * 1'000'000'000 + int64_t(e.st_mtim.tv_nsec);
    // An inode number is unique only within its device, so both are kept.
    s.dispositivo = uint64_t(e.st_dev);
    s.inodo = uint64_t(e.st_ino);
    return s;
}

Cerrojo_Fichero::Cerrojo_Fichero(Cerrojo_Fichero&& o) noexcept : fd_(o.fd_), estado_(o.estado_) {
    // The source must forget the descriptor, or its destructor would close it and drop the lock
    // just moved.
    o.fd_ = -1;
    o.estado_ = Estado::Sin_Fichero;
}

Cerrojo_Fichero& Cerrojo_Fichero::operator=(Cerrojo_Fichero&& o) noexcept {
    if (this != &o) {
        // Lets go of the lock held so far before taking over the other; the self-check above keeps
        // an object from releasing its own.
        Suelta();
        fd_ = o.fd_;
        estado_ = o.estado_;
        o.fd_ = -1;
        o.estado_ = Estado::Sin_Fichero;
    }
    return *this;
}

Cerrojo_Fichero::~Cerrojo_Fichero() { Suelta(); }

void Cerrojo_Fichero::Suelta() {
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor of the open file drops its lock
    // With the descriptor forgotten, a second call or the destructor does nothing more.
    fd_ = -1;
    estado_ = Estado::Sin_Fichero;
}

Cerrojo_Fichero Cerrojo_Fichero::Toma(const QString& ruta, int espera_ms) {
    Cerrojo_Fichero c;
    const QByteArray nombre = QFile::encodeName(ruta);
    QElapsedTimer reloj;
    reloj.start();
    int sustituidos = 0;
    for (;;) {
        // Opened for reading only: a file the user may read but not write is still locked, and
        // the writer's own refusal says why it is not saved.
        const int fd = ::open(nombre.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        // Whatever the reason open fails, the result is Sin_Fichero. O_CLOEXEC above matters for
        // the lock: a program started meanwhile would otherwise inherit the descriptor and keep
        // the lock alive.
        if (fd < 0) return c;
        int r;
        do {
            // LOCK_NB returns at once when another holds the lock, so that the loop can measure
            // the wait itself.
            r = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (r != 0 && errno == EINTR);
        if (r != 0) {
            const int e = errno;
            ::close(fd);
            // A file system without locks has nothing to take turns through.
            if (e != EWOULDBLOCK) return c;
            // With espera_ms 0 this holds at the first try, so a busy file is reported without
            // waiting. With 25, tries about 10 ms apart go on until one fails at 25 ms or later.
            if (reloj.elapsed() >= espera_ms) {
                c.estado_ = Estado::Ocupado;
                return c;
            }
            QThread::msleep(10);
            continue;
        }
        // The lock belongs to the file opened; a holder may have replaced the file at the path by
        // renaming another over it meanwhile: then the new one is the one to lock.
        struct stat abierto {}, ahora {};
        if (::fstat(fd, &abierto) == 0 && ::stat(nombre.constData(), &ahora) == 0 &&
            (abierto.st_dev != ahora.st_dev || abierto.st_ino != ahora.st_ino)) {
            ::close(fd);
            // This branch neither sleeps nor looks at the clock, so the count is what ends it: the
            // 1001st replacement gives Ocupado.
            if (++sustituidos > 1000) {
                c.estado_ = Estado::Ocupado;
                return c;
            }
            continue;
        }
        // From here c owns the descriptor and closes it.
        c.fd_ = fd;
        c.estado_ = Estado::Tomado;
        return c;
    }
}

} // namespace qlm
