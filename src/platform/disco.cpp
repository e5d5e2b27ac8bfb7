#include "platform/disco.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qlm {

namespace {
std::atomic<int64_t> sincronizadas{0};
}

bool Carpeta_Sincroniza(const QString& ruta_fichero, QString* error) {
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
    const int e = errno;
    ::close(fd);
    if (r != 0 && e != EINVAL && e != EROFS && e != ENOTSUP) {
        if (error) *error = QString::fromLocal8Bit(std::strerror(e));
        return false;
    }
    ++sincronizadas;
    return true;
}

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
    if (error_sistema != 0) return QStringLiteral("error de escritura (código %1)").arg(error_sistema);
    return QStringLiteral("error de escritura");
}

int64_t Carpetas_Sincronizadas() { return sincronizadas.load(); }

Sello_Fichero Fichero_Sello(const QString& ruta) {
    Sello_Fichero s;
    struct stat e {};
    if (ruta.isEmpty() || ::stat(QFile::encodeName(ruta).constData(), &e) != 0 || !S_ISREG(e.st_mode)) return s;
    s.existe = true;
    s.tamano = int64_t(e.st_size);
    s.modificado_ns = int64_t(e.st_mtim.tv_sec) * 1'000'000'000 + int64_t(e.st_mtim.tv_nsec);
    s.dispositivo = uint64_t(e.st_dev);
    s.inodo = uint64_t(e.st_ino);
    return s;
}

} // namespace qlm
