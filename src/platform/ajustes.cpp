#include "platform/ajustes.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace qlm {

namespace {

std::unique_ptr<QSettings>& almacen_ptr() {
    static std::unique_ptr<QSettings> s;
    return s;
}

QSettings& almacen() {
    auto& s = almacen_ptr();
    if (!s) {
        s = std::make_unique<QSettings>(Ajustes_Fichero(), QSettings::IniFormat);
    }
    return *s;
}

// QSettings treats '/' and '\' in keys as group separators: escape them so that a section or a
// key holding them stays one level.
QString escapa(const QString& t) {
    QString r;
    r.reserve(t.size());
    for (QChar c : t) {
        if (c == u'%') r += QStringLiteral("%25");
        else if (c == u'/') r += QStringLiteral("%2F");
        else if (c == u'\\') r += QStringLiteral("%5C");
        else r += c;
    }
    return r;
}

QString ruta_seccion(const QString& seccion, const QString& clave) {
    return escapa(seccion) + u'/' + escapa(clave);
}

QString ruta_clave(const QString& grupo, const QString& sub, const QString& clave) {
    // An INI section per "group sub"; the application level is the file itself.
    return ruta_seccion(grupo + u' ' + sub, clave);
}

void guarda(const QString& k, const QVariant& valor) {
    QSettings& s = almacen();
    s.setValue(k, Ajuste_Texto(valor));
    s.sync();
}

QString lee(const QString& k, const QVariant& defecto) {
    QSettings& s = almacen();
    if (!s.contains(k)) return Ajuste_Texto(defecto);
    QString v = s.value(k).toString();
    if (v == QStringLiteral("Falso")) return QStringLiteral("False");
    if (v == QStringLiteral("Verdadero")) return QStringLiteral("True");
    return v;
}

} // namespace

QString Ajustes_Fichero() {
    QString dir = qEnvironmentVariable("QUILOMA_CONFIG_DIR");
    if (dir.isEmpty()) {
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
        dir += QStringLiteral("/Quiloma");
    }
    return QDir(dir).filePath(QStringLiteral("Quiloma.ini"));
}

void Ajustes_Reabre() { almacen_ptr().reset(); }

QString Ajuste_Texto(const QVariant& valor) {
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valor.toDouble(), 'g', 15);
    default:
        return valor.toString();
    }
}

void Ajuste_Guarda(const QString& grupo, const QString& sub, const QString& clave, const QVariant& valor) {
    guarda(ruta_clave(grupo, sub, clave), valor);
}

QString Ajuste_Lee(const QString& grupo, const QString& sub, const QString& clave, const QVariant& defecto) {
    return lee(ruta_clave(grupo, sub, clave), defecto);
}

void Ajuste_Guarda_Seccion(const QString& seccion, const QString& clave, const QVariant& valor) {
    guarda(ruta_seccion(seccion, clave), valor);
}

QString Ajuste_Lee_Seccion(const QString& seccion, const QString& clave, const QVariant& defecto) {
    return lee(ruta_seccion(seccion, clave), defecto);
}

void Ajuste_Borra(const QString& grupo, const QString& sub, const QString& clave) {
    QSettings& s = almacen();
    s.remove(ruta_clave(grupo, sub, clave));
    s.sync();
}

} // namespace qlm
