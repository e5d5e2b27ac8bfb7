// The file chooser's requests: its filters, where it opens and the type it shows for a file.
#include "platform/dialogo_fichero.h"

#include "platform/ajustes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qlm {

QString Patron_Sin_Mayusculas(const QString& patron) {
    QString r;
    // A letter with two cases grows from one character to four ("t" to "[tT]"), so this is room
    // for the longest result.
    r.reserve(patron.size() * 4);
    for (QChar c : patron) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            r += u'[';
            r += c.toLower();
            r += c.toUpper();
            r += u']';
        } else {
            r += c;
        }
    }
    return r;
}

QStringList Filtro_A_Qt(const QString& filtro) {
    QStringList r;
    if (filtro.trimmed().isEmpty()) return r;
    const QStringList partes = filtro.split(u'|');
    // Steps over description and pattern pairs; a last description with no pattern gets "*". For
    // example "Planos|*.a;*.b" gives the single entry "Planos (*.[aA] *.[bB])".
    for (qsizetype i = 0; i < partes.size(); i += 2) {
        const QString desc = partes[i].trimmed();
        const QString pat = i + 1 < partes.size() ? partes[i + 1].trimmed() : QStringLiteral("*");
        if (desc.isEmpty() && pat.isEmpty()) continue;
        QStringList pats;
        for (const QString& p : pat.split(u';', Qt::SkipEmptyParts)) pats << Patron_Sin_Mayusculas(p.trimmed());
        // An entry with a description but an empty pattern still has to match something, so it
        // shows every file.
        if (pats.isEmpty()) pats << QStringLiteral("*");
        r << (desc.isEmpty() ? QString() : desc + u' ') + u'(' + pats.join(u' ') + u')';
    }
    return r;
}

QString Fichero_Tipo_De_Filtro(const QString& filtro, const QString& nombre) {
    const QStringList partes = filtro.split(u'|');
    // A last description without a pattern is left out here: it would match every file and so tell
    // no type.
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        const QString desc = partes[i].trimmed();
        if (desc.isEmpty()) continue;
        for (const QString& p : partes[i + 1].split(u';', Qt::SkipEmptyParts)) {
            const QString patron = p.trimmed();
            // "*" and "*.*" match every file: they say nothing of its type.
            if (patron.isEmpty() || patron == u"*" || patron == u"*.*") continue;
            // The expression Qt makes is anchored at both ends, so "*.top" matches "a.TOP" but not
            // "a.top.bak".
            const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(patron),
                                        QRegularExpression::CaseInsensitiveOption);
            // "Quiloma (*.top)" names its type "Quiloma".
            if (re.match(nombre).hasMatch()) return desc.endsWith(u')') && desc.contains(QStringLiteral(" ("))
                                                        ? desc.left(desc.lastIndexOf(QStringLiteral(" ("))).trimmed()
                                                        : desc;
        }
    }
    return QString();
}

QString Dialogo_Fichero(const Peticion_Fichero& p) { return Dialogos().Fichero(p); }

// The folder is the request's, else the saved one, else the home folder; a proposed name that is
// itself a folder then replaces whichever was found.
Inicio_Fichero Fichero_Inicio(const Peticion_Fichero& p) {
    Inicio_Fichero r;
    r.carpeta = p.carpeta;
    if (r.carpeta.isEmpty())
        r.carpeta = Ajuste_Lee_Seccion(QStringLiteral("Quiloma_Carpeta"), QStringLiteral("Directorio y Nombre"), QString());
    // Qt takes "/" as separator on every platform, so paths written with backslashes are turned
    // first, before any test on the disk.
    r.carpeta.replace(u'\\', u'/');
    // A start given as a file (the last work saved) is that file's folder.
    if (!r.carpeta.isEmpty() && QFileInfo(r.carpeta).isFile()) r.carpeta = QFileInfo(r.carpeta).absolutePath();
    // Must come after the step that cuts a file down to its folder: QDir does not count a file as
    // an existing folder, and the home folder would be taken instead.
    if (r.carpeta.isEmpty() || !QDir(r.carpeta).exists()) r.carpeta = QDir::homePath();
    r.nombre = p.nombre;
    r.nombre.replace(u'\\', u'/');
    if (!r.nombre.isEmpty() && QFileInfo(r.nombre).isDir()) {
        r.carpeta = r.nombre;
        r.nombre.clear();
    }
    return r;
}

} // namespace qlm
