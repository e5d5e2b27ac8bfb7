#include "platform/ajustes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace qlm {

namespace {

// The store writes its file only when asked to (Ajustes_Escribe): QSettings on its own would
// rewrite the whole file once per event-loop turn that changed a key, and more often still when
// a long process lets events through.
class Almacen : public QSettings {
public:
    using QSettings::QSettings;

    // The event that writes the file (see cambiado).
    static QEvent::Type Escritura_Tipo() {
        static const auto t = QEvent::Type(QEvent::registerEventType());
        return t;
    }

protected:
    bool event(QEvent* e) override;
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

// The journal: one line per value, "key<TAB>text<LF>", with backslash, tab, CR and LF escaped. A
// line cut short by a crash (no LF) is left out when it is read.
struct Diario {
    QFile f;                 // open for appending once the first value went in
    bool pendiente = false;  // it holds values the settings file may not hold yet
    qint64 tamano = 0;
    int64_t escrituras = 0;
};

Diario& diario() {
    static Diario d;
    return d;
}

// The journal's lines are on disk (not only in the system's cache) shortly after they are
// written, without making the command that wrote them wait for the disk: a thread of its own
// flushes the journal after each append, the latest request standing for any it has not reached.
class Sincronizador {
public:
    ~Sincronizador() { Para(); }
    // Ends the thread once what was asked is flushed; the next request starts it again.
    void Para() {
        {
            std::lock_guard<std::mutex> l(m_);
            fin_ = true;
        }
        cv_.notify_all();
        if (hilo_.joinable()) hilo_.join();
        const std::lock_guard<std::mutex> l(m_);
        fin_ = false;
    }
    // Flushes the file open as `fd` soon. The thread flushes and closes a copy of the descriptor
    // of its own, so that the file may be closed meanwhile (and its number reused) without the
    // thread flushing another file; the copy is closed on exec, so that no program started from
    // here keeps the journal open.
    void Pide(int fd) {
        const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copia < 0) return;
        std::unique_lock<std::mutex> l(m_);
        ++pedidas_;
        if (!hilo_.joinable() && !arranca()) {
            // No thread to flush on (the system has none to give): the lines are flushed here,
            // and the caller goes on as after any append.
            const int64_t hasta = pedidas_;
            l.unlock();
            vuelca(copia);
            l.lock();
            hechas_ = std::max(hechas_, hasta);
            cv_.notify_all();
            return;
        }
        if (pendiente_ >= 0) ::close(pendiente_);
        pendiente_ = copia;
        cv_.notify_all();
    }
    // Waits until every request made so far is on disk; how many flushes were done in all.
    int64_t Espera() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return hechas_ == pedidas_; });
        return hechas_;
    }

private:
    // Starts the thread (the lock held); false when the system gives none.
    bool arranca() {
        try {
            if (Ajustes_Diario_Al_Arrancar) Ajustes_Diario_Al_Arrancar();
            hilo_ = std::thread([this] { bucle(); });
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // Flushes and closes the copy `fd`.
    static void vuelca(int fd) {
        if (const auto al_sincronizar = Ajustes_Diario_Al_Sincronizar) al_sincronizar(fd);
        while (::fdatasync(fd) != 0 && errno == EINTR) {
        }
        ::close(fd);
    }
    void bucle() {
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            cv_.wait(l, [this] { return fin_ || pendiente_ >= 0; });
            if (pendiente_ < 0) return;  // asked to end with nothing left
            const int fd = std::exchange(pendiente_, -1);
            const int64_t hasta = pedidas_;
            l.unlock();
            vuelca(fd);
            l.lock();
            hechas_ = hasta;
            cv_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::thread hilo_;
    int pendiente_ = -1;
    int64_t pedidas_ = 0, hechas_ = 0;
    bool fin_ = false;
};

Sincronizador& sincronizador() {
    static Sincronizador s;
    return s;
}

// Another run of the program may use the same settings at once: each append to the journal, and
// the taking of the journal into the settings file together with its emptying, hold an exclusive
// lock on the journal, so that no run empties lines another has just written.
class Cerrojo {
public:
    explicit Cerrojo(int fd) : fd_(fd) {
        if (fd_ < 0) return;
        int r;
        do {
            r = ::flock(fd_, LOCK_EX);
        } while (r != 0 && errno == EINTR);
        if (r != 0) fd_ = -1;
    }
    ~Cerrojo() {
        if (fd_ >= 0) ::flock(fd_, LOCK_UN);
    }
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;

private:
    int fd_;
};

// Past this size the settings file is written (and the journal emptied) at the next turn of the
// event loop, so the journal stays small between the file's writes.
constexpr qint64 Diario_Maximo = 64 * 1024;

QByteArray diario_escapa(const QString& t) {
    QByteArray r;
    const QByteArray u = t.toUtf8();
    r.reserve(u.size());
    for (char c : u) {
        if (c == '\\') r += "\\\\";
        else if (c == '\t') r += "\\t";
        else if (c == '\n') r += "\\n";
        else if (c == '\r') r += "\\r";
        else r += c;
    }
    return r;
}

QString diario_lee(QByteArrayView v) {
    QByteArray r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        char c = v[i];
        if (c == '\\' && i + 1 < v.size()) {
            const char n = v[++i];
            c = n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        }
        r += c;
    }
    return QString::fromUtf8(r);
}

// Empties the journal open (and locked) as `j`.
void diario_vacia(QFile& j) {
    j.resize(0);
    Diario& d = diario();
    d.tamano = 0;
    d.pendiente = false;
}

void cambiado();

// The values of the journal's whole lines go into the store, in their order; whether there was one.
bool diario_toma(QSettings& s, const QByteArray& todo) {
    qsizetype i = 0;
    bool alguno = false;
    while (i < todo.size()) {
        const qsizetype fin = todo.indexOf('\n', i);
        if (fin < 0) break;
        const QByteArrayView linea(todo.constData() + i, fin - i);
        i = fin + 1;
        const qsizetype tab = linea.indexOf('\t');
        if (tab <= 0) continue;
        s.setValue(diario_lee(linea.first(tab)), diario_lee(linea.sliced(tab + 1)));
        alguno = true;
    }
    return alguno;
}

// A journal left by a run that ended before writing the settings file: its values go into the
// store, to be written with the next write. One older than the file was already written into it.
void diario_recoge(QSettings& s) {
    QFile j(Ajustes_Diario());
    if (j.size() <= 0 || !j.open(QIODevice::ReadWrite)) return;
    {
        // Let go before the write that follows, which takes the journal again.
        const Cerrojo cerrojo(j.handle());
        const QFileInfo ini(Ajustes_Fichero());
        if (ini.exists() && QFileInfo(j).lastModified() < ini.lastModified()) {
            diario_vacia(j);
            return;
        }
        if (!diario_toma(s, j.readAll())) return;
    }
    diario().pendiente = true;
    cambiado();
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
        diario_recoge(*s);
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
    // Posted behind the repaints already asked for (they go at the same low priority, in order):
    // the window shows what the command left before the file is written and synced to disk,
    // which on a busy disk takes tens of milliseconds.
    QCoreApplication::postEvent(almacen_ptr().get(), new QEvent(Almacen::Escritura_Tipo()), Qt::LowEventPriority);
}

bool Almacen::event(QEvent* e) {
    if (e->type() == QEvent::UpdateRequest) return true;
    if (e->type() == Escritura_Tipo()) {
        escritura().programada = false;
        if (escritura().lotes == 0) Ajustes_Escribe();
        return true;
    }
    return QSettings::event(e);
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

QString Ajustes_Diario() { return Ajustes_Fichero() + QStringLiteral(".diario"); }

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
    Diario& d = diario();
    d.f.close();
    d.tamano = 0;
    d.pendiente = false;
}

void Ajustes_Escribe() {
    Escritura& e = escritura();
    Diario& d = diario();
    if ((!e.pendiente && !d.pendiente) || !almacen_ptr()) return;
    e.pendiente = false;
    // The journal as it is, this run's lines and any another run has added since, goes into the
    // file with this write, and leaves the journal empty; a failed write keeps it.
    QFile j(Ajustes_Diario());
    const bool con_diario = (d.pendiente || j.size() > 0) && j.open(QIODevice::ReadWrite);
    const Cerrojo cerrojo(con_diario ? j.handle() : -1);
    if (con_diario) diario_toma(*almacen_ptr(), j.readAll());
    almacen_ptr()->sync();
    ++e.escrituras;
    if (con_diario && almacen_ptr()->status() == QSettings::NoError) diario_vacia(j);
}

int64_t Ajustes_Escrituras() { return escritura().escrituras; }

int64_t Ajustes_Diario_Escrituras() { return diario().escrituras; }

void Ajustes_Guarda_Ya(std::initializer_list<Ajuste_Valor> valores) {
    QSettings& s = almacen();
    QByteArray lineas;
    for (const Ajuste_Valor& v : valores) {
        const QString k = ruta_clave(v.grupo, v.sub, v.clave);
        const QString texto = Ajuste_Texto(v.valor);
        if (s.value(k).toString() != texto || !s.contains(k)) s.setValue(k, texto);
        // Every value goes in, the ones the store already held too: they may not be on disk yet.
        lineas += diario_escapa(k) + '\t' + diario_escapa(texto) + '\n';
    }
    if (lineas.isEmpty()) return;
    Diario& d = diario();
    if (!d.f.isOpen()) {
        d.f.setFileName(Ajustes_Diario());
        if (!d.f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            cambiado();  // no journal: the values go with the file's next write
            return;
        }
    }
    // One write: the values are in the system's hands when it returns, and survive the program;
    // on disk soon after.
    qint64 n = -1;
    {
        const Cerrojo cerrojo(d.f.handle());
        n = d.f.write(lineas);
        d.tamano = d.f.size();
    }
    ++d.escrituras;
    d.pendiente = true;
    if (n != lineas.size()) {
        cambiado();
        return;
    }
    sincronizador().Pide(d.f.handle());
    if (d.tamano > Diario_Maximo) cambiado();
}

int64_t Ajustes_Diario_En_Disco() { return sincronizador().Espera(); }

void Ajustes_Diario_Para() { sincronizador().Para(); }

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

QString Enlace_Web() {
    return Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Opciones"), QStringLiteral("Pagina web"), QString()).trimmed();
}

} // namespace qlm
