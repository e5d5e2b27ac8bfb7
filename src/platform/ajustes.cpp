#include "platform/ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTimer>
#include <QStandardPaths>
#include <memory>

namespace qlm {

namespace {

// The store writes its file only when asked to (Ajustes_Escribe): QSettings on its own would
// rewrite the whole file once per event-loop turn that changed a key, and more often still when
// a long process lets events through.
class Almacen : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) return true;
        return QSettings::event(e);
    }
};

struct Escritura {
    bool pendiente = false;     // keys changed since the last write
    bool programada = false;    // a write waits for the event loop
    int lotes = 0;              // open Ajustes_Lote brackets
    int64_t escrituras = 0;
};

Escritura& escritura() {
    static Escritura e;
    return e;
}

std::unique_ptr<QSettings>& almacen_ptr() {
    static std::unique_ptr<QSettings> s;
    return s;
}

QSettings& almacen() {
    auto& s = almacen_ptr();
    if (!s) {
        s = std::make_unique<Almacen>(Ajustes_Fichero(), QSettings::IniFormat);
        // Whatever is still pending is written when the program ends.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, s.get(), [] { Ajustes_Escribe(); });
    }
    return *s;
}

// One write for all the keys changed while the current event is handled: the write runs when
// control is back in the event loop (at once without one), or at the end of the open bracket.
void cambiado() {
    Escritura& e = escritura();
    e.pendiente = true;
    if (e.lotes > 0 || e.programada) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        Ajustes_Escribe();
        return;
    }
    e.programada = true;
    QTimer::singleShot(0, almacen_ptr().get(), [] {
        escritura().programada = false;
        if (escritura().lotes == 0) Ajustes_Escribe();
    });
}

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
    const QString texto = Ajuste_Texto(valor);
    // A key written again with the value it holds changes nothing on disk.
    if (s.contains(k) && s.value(k).toString() == texto) return;
    s.setValue(k, texto);
    cambiado();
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

void Ajustes_Reabre() {
    Ajustes_Escribe();
    almacen_ptr().reset();
    escritura().programada = false;
}

void Ajustes_Escribe() {
    Escritura& e = escritura();
    if (!e.pendiente || !almacen_ptr()) return;
    e.pendiente = false;
    almacen_ptr()->sync();
    ++e.escrituras;
}

int64_t Ajustes_Escrituras() { return escritura().escrituras; }

Ajustes_Lote::Ajustes_Lote() { ++escritura().lotes; }

Ajustes_Lote::~Ajustes_Lote() {
    if (--escritura().lotes == 0) Ajustes_Escribe();
}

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
    const QString k = ruta_clave(grupo, sub, clave);
    if (!s.contains(k)) return;
    s.remove(k);
    cambiado();
}

} // namespace qlm
