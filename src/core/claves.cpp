#include "core/claves.h"

#include "core/estado.h"
#include "core/numeros_texto.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace qlm {

namespace {

// Position of `clave` as a key of the stored text: the pairs are read from the start (skip
// blanks, a key word, one blank, a value word that may be empty). Returns the key's start and
// the value's span, or -1.
struct Lugar {
    qsizetype clave = -1, valor = 0, fin = 0;
};

Lugar busca(const QString& s, const QString& clave) {
    Lugar l;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && s[i] == u' ') ++i;
        if (i >= n) break;
        const qsizetype k = i;
        while (i < n && s[i] != u' ') ++i;
        const qsizetype k_fin = i;
        if (i < n) ++i; // the one blank between key and value
        const qsizetype v = i;
        while (i < n && s[i] != u' ') ++i;
        if (QStringView(s).mid(k, k_fin - k) == clave) {
            l.clave = k;
            l.valor = v;
            l.fin = i;
            return l;
        }
    }
    return l;
}

} // namespace

QString Claves_Lee(const QString& nombre, const QString& clave) {
    if (clave.isEmpty()) return QString();
    const Lugar l = busca(nombre, clave);
    if (l.clave < 0) return QString();
    const QString v = nombre.mid(l.valor, l.fin - l.valor);
    // "#" is a blank; "%23" a "#" and "%25" a "%" of the value. Any other "%" is itself, as
    // stores written before the escape hold it.
    QString r;
    r.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QStringView resto = QStringView(v).mid(i);
        if (v[i] == u'#') r += u' ';
        else if (resto.startsWith(u"%23")) r += u'#', i += 2;
        else if (resto.startsWith(u"%25")) r += u'%', i += 2;
        else r += v[i];
    }
    return r;
}

QString Claves_Guarda(const QString& nombre, const QString& clave, const QString& valor) {
    QString v = valor;
    v.replace(u'%', QStringLiteral("%25"));
    v.replace(u'#', QStringLiteral("%23"));
    v.replace(u' ', u'#');
    const QString s = nombre + u' ';
    const Lugar l = busca(s, clave);
    if (l.clave < 0) return s + u' ' + clave + u' ' + v;
    // Up to the key's end, a blank, the new value, a blank, and what followed the old value's blank.
    const qsizetype tras = std::min(l.fin + 1, s.size());
    return s.left(l.clave + clave.size()) + u' ' + v + u' ' + s.mid(tras);
}

void Claves_Fotos_Ruta_Completa(const QString& desde, const QString& hacia) {
    if (desde.isEmpty() || QDir(desde) == QDir(hacia)) return;
    // Only a name that changes is written: the other drawings' layer names stay as they are.
    const auto completa = [&](QString& nombre) {
        if (nombre.isEmpty()) return;
        const QString almacen = nombre.contains(u' ') ? nombre : QStringLiteral("Foto ") + nombre;
        const QString foto = Claves_Lee(almacen, QStringLiteral("Foto"));
        if (foto.isEmpty() || foto == u"X" || foto.contains(u'/') || foto.contains(u'\\')) return;
        const QString ruta = QDir(desde).filePath(foto);
        if (QFileInfo(ruta).isFile()) nombre = Claves_Guarda(almacen, QStringLiteral("Foto"), ruta);
    };
    for (int32_t d = 1; d <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); ++d) {
        auto& capas = d == Doc.Dibujo_Actual ? W.Capa_Datos : Doc.Dibujos[d].Capas.Capa_Datos;
        if (capas.Limite_Superior() >= 0) completa(capas[0].Nombre);
    }
}

QString Clave_Lee(const QString& clave) {
    if (W.Capa_Datos.Limite_Superior() < 0) return QString();
    QString& nombre = W.Capa_Datos[0].Nombre;
    if (nombre.isEmpty()) return QString();
    if (!nombre.contains(u' ')) nombre = QStringLiteral("Foto ") + nombre;
    return Claves_Lee(nombre, clave);
}

double Clave_Lee_Numero(const QString& clave) { return Val_Punto(Clave_Lee(clave)); }

void Clave_Guarda(const QString& clave, const QString& valor) {
    QString& nombre = W.Capa_Datos[0].Nombre;
    nombre = Claves_Guarda(nombre, clave, valor);
}

} // namespace qlm
