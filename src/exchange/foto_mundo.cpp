/*
 * Reads and writes the six-line world file that places a photo, and finds that file beside the
 * photo. Reading splits the text into lines and hands five of the six to `pon`; writing rebuilds
 * all six from the same five values. The search derives candidate extensions from the photo's own,
 * swaps them into its name and looks each one up on disk.
 */
#include "exchange/foto_mundo.h"

#include "core/numeros_texto.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

namespace qlm {

namespace {

// Lines ended by CR LF or CR; a lone LF stays inside its line. The text after the last end is
// the last line when it is not empty.
QList<QByteArray> lineas_cr(const QByteArray& t) {
    QList<QByteArray> r;
    qsizetype ini = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != '\r') continue;
        r.append(t.mid(ini, i - ini));
        // The LF of a CR LF pair is skipped here, so "a\r\nb\rc" gives a, b and c.
        if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
        ini = i + 1;
    }
    if (ini < t.size()) r.append(t.mid(ini));
    return r;
}

double numero(const QByteArray& b) { return Val_Punto(QString::fromLatin1(b)); }

void pon(Mundo_Foto& m, const QByteArray& a, const QByteArray& b, const QByteArray& d, const QByteArray& e,
         const QByteArray& f) {
    m.PixelX = numero(a);
    m.Giro = numero(b);
    m.PixelY = std::abs(numero(d));
    m.X1 = numero(e);
    m.Y1 = numero(f);
}

} // namespace

// On false `m` is untouched. Lines beyond the sixth are ignored.
bool Mundo_Lee_Texto(const QByteArray& texto, Mundo_Foto& m) {
    const QList<QByteArray> l = lineas_cr(texto);
    if (l.size() >= 6) {
        pon(m, l[0], l[1], l[3], l[4], l[5]);
        return true;
    }
    if (l.isEmpty()) return false;
    // Lines ended by LF alone: six of them, with or without a final LF.
    QList<QByteArray> p = l.back().split('\n');
    // A final LF makes split give an empty last piece, which must not count as a sixth line.
    if (!p.isEmpty() && p.back().isEmpty()) p.removeLast();
    if (p.size() < 6) return false;
    pon(m, p[0], p[1], p[3], p[4], p[5]);
    return true;
}

// 0.2 becomes " .2" and -0.2 becomes "-.2": no zero before the point, and a space where the minus
// would go.
QString Mundo_Numero(double v) {
    QString t = Texto_General(v);
    if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
    if (!(v < 0)) t.prepend(u' ');
    return t;
}

QByteArray Mundo_Texto(const Mundo_Foto& m) {
    QString t;
    for (double v : {m.PixelX, m.Giro, m.Giro, -m.PixelY, m.X1, m.Y1}) t += Mundo_Numero(v) + QLatin1String("\r\n");
    return t.toLatin1();
}

// "jpeg" gives jgw with tfw as second choice; "tiff" gives tfw alone, so it is not looked up
// twice. An extension under two letters gives neither.
Mundo_Extensiones Mundo_Extensiones_De(const QString& foto) {
    const QString s = QFileInfo(foto).suffix().toLower();
    if (s.size() < 2) return {};
    // The first and last letters of the photo's extension and a "w": jgw, bpw, pgw, tfw, gfw ...
    const QString propia = QString(s.front()) + s.back() + u'w';
    return {propia, propia == u"tfw" ? QString() : QStringLiteral("tfw")};
}

QString Mundo_Nombre(const QString& foto, const QString& ext) {
    const QFileInfo fi(foto);
    if (fi.suffix().isEmpty()) return QString();
    return foto.left(foto.size() - fi.suffix().size()) + ext;
}

QString Mundo_Existente(const QString& nombre) {
    if (nombre.isEmpty()) return QString();
    if (QFileInfo(nombre).isFile()) return nombre;
    // Where file names are case-sensitive, "foto.jgw" still finds "foto.JGW", but the base name
    // must match exactly. The path returned carries the spelling on disk.
    const QFileInfo fi(nombre);
    const QDir dir = fi.absoluteDir();
    const QString base = fi.completeBaseName(), ext = fi.suffix();
    for (const QFileInfo& c : dir.entryInfoList(QDir::Files)) {
        if (c.completeBaseName() == base && c.suffix().compare(ext, Qt::CaseInsensitive) == 0) return c.filePath();
    }
    return QString();
}

QString Mundo_Busca(const QString& foto, bool& existe, QString& ext) {
    const Mundo_Extensiones e = Mundo_Extensiones_De(foto);
    existe = false;
    ext = e.propia;
    if (e.propia.isEmpty()) return QString();
    for (const QString& x : {e.propia, e.alternativa}) {
        if (x.isEmpty()) continue;
        const QString f = Mundo_Existente(Mundo_Nombre(foto, x));
        if (!f.isEmpty()) {
            existe = true;
            ext = x;
            return f;
        }
    }
    // Nothing found: the name the photo's own extension would give, with `existe` false and `ext`
    // already matching it.
    return Mundo_Nombre(foto, e.propia);
}

} // namespace qlm
