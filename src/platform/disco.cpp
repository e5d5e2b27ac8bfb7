#include "platform/disco.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

QString Motivo_Escritura(const QFileDevice& f, int error_sistema) {
    if (error_sistema == ENOSPC || error_sistema == EDQUOT) return QStringLiteral("disco lleno");
    const QString qt = f.errorString();
    if (!qt.isEmpty() && qt != QLatin1String("Unknown error")) return qt;
    if (error_sistema != 0) return QString::fromLocal8Bit(std::strerror(error_sistema));
    return QStringLiteral("error de escritura");
}

int64_t Carpetas_Sincronizadas() { return sincronizadas.load(); }

} // namespace qlm
