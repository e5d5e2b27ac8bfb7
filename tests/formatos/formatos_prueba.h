// Helpers of the exchange-format tests: files written and read whole, and the outside tools that
// judge what the writers make.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qlm::prueba {

inline QString Escribe_Fichero(const QTemporaryDir& dir, const char* nombre, const QByteArray& bytes) {
    const QString ruta = dir.filePath(QString::fromUtf8(nombre));
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return ruta;
}

inline QByteArray Lee_Fichero(const QString& ruta) {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Runs a tool of the system; a null text when the tool is not installed, else what it printed.
inline QString Herramienta(const QString& programa, const QStringList& argumentos, int* codigo = nullptr) {
    const QString p = QStandardPaths::findExecutable(programa);
    if (p.isEmpty()) return QString();
    QProcess q;
    q.start(p, argumentos);
    q.waitForFinished(120000);
    if (codigo) *codigo = q.exitCode();
    return QString::fromUtf8(q.readAllStandardOutput() + q.readAllStandardError()) + u' ';
}

} // namespace qlm::prueba
