/*
 * Splits paths, finds the program's data folders and lists or chooses files in them. The name and
 * folder helpers are plain string work that starts from the last separator of either kind, and
 * they never touch the disk. Fichero_Instalacion_Lee joins the installation's folder and the
 * user's into one list indexed from 1. Fichero_Elige passes a remembered folder to the dialog and,
 * once a file is chosen, stores the folder that S_Extrae_Ruta_de_Nombre cuts from it.
 */
#include "core/ficheros.h"
#include "qlm_rutas.h"

#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qlm {

namespace {

bool es_separador(QChar c) { return c == u'\\' || c == u'/'; }

qsizetype ultimo_separador(const QString& r) {
    for (qsizetype i = r.size() - 1; i >= 0; --i)
        if (es_separador(r[i])) return i;
    return -1;
}

} // namespace

QString S_Extrae_Nombre_de_Ruta(const QString& ruta) {
    const qsizetype i = ultimo_separador(ruta);
    return i < 0 ? ruta : ruta.mid(i + 1);
}

QString Fichero_Nombre(const QString& ruta) { return S_Extrae_Nombre_de_Ruta(ruta); }

QString S_Extrae_Nomb_sin_Ext(const QString& ruta) {
    const QString nombre = S_Extrae_Nombre_de_Ruta(ruta);
    const qsizetype p = nombre.indexOf(u'.');
    // An extension longer than three characters, counted from the first point, gives "": "x.y.dxf"
    // leaves five characters after that point.
    if (p < 0 || nombre.size() - p - 1 > 3) return QString();
    return nombre.left(p);
}

QString Fichero_Nombre_Base(const QString& ruta) {
    const QString nombre = S_Extrae_Nombre_de_Ruta(ruta);
    const qsizetype p = nombre.lastIndexOf(u'.');
    // A point at position 0 starts a hidden file's name such as ".perfil"; cutting there would
    // leave an empty name, so the name stays whole.
    return p <= 0 ? nombre : nombre.left(p);
}

QString S_Extrae_Ruta_de_Nombre(const QString& ruta) {
    const qsizetype i = ultimo_separador(ruta);
    // The length test must come before the next line, which reads the fourth character from the
    // end.
    if (ruta.size() <= 3 || i < 0) return QString();
    if (ruta[ruta.size() - 4] != u'.' && es_separador(ruta.back())) return ruta;
    return ruta.left(i);
}

int16_t Fichero_Existe(const QString& ruta) {
    if (ruta.isEmpty()) return 0;
    // The path is tried as written first, because on Linux a backslash is a legal character in a
    // file name.
    if (QFileInfo::exists(ruta)) return -1;
    if (ruta.contains(u'\\')) {
        QString r = ruta;
        r.replace(u'\\', u'/');
        if (QFileInfo::exists(r)) return -1;
    }
    return 0;
}

bool Ruta_Es_Absoluta(const QString& ruta) {
    if (ruta.isEmpty()) return false;
    if (es_separador(ruta[0])) return true; // "/x", and "\\server\x"
    // "C:x" is not absolute: without a separator after the colon it depends on the drive's current
    // folder.
    return ruta.size() >= 3 && ruta[0].isLetter() && ruta[1] == u':' && es_separador(ruta[2]);
}

QString Carpeta_Instalacion(const QString& nombre) {
    // The environment variable wins, then the share folder beside the executable when it exists,
    // and last the path fixed at build time.
    QString base = qEnvironmentVariable("QUILOMA_RESOURCES_DIR");
    if (base.isEmpty()) {
        const QString junto = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quiloma");
        base = QDir(junto).exists() ? junto : QStringLiteral(QLM_RESOURCES_DIR);
    }
    // cleanPath drops a trailing slash, so it is added afterwards; Fichero_Instalacion_Lee joins
    // folder and file name with nothing between them.
    return QDir::cleanPath(base + u'/' + nombre) + u'/';
}

QString Carpeta_Usuario(const QString& nombre) {
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share/Quiloma");
    return QDir::cleanPath(base + u'/' + nombre) + u'/';
}

// The documents folder when the machine has one; a folder that is named but missing would be
// taken by the chooser as a file name to save under.
QString Carpeta_Inicial() {
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !d.isEmpty() && QFileInfo(d).isDir() ? d : QDir::homePath();
}

void Fichero_Instalacion_Lee(const QString& nombre, const QString& extension, int32_t& n,
                             Arreglo<QString>& nombres, int16_t completo) {
    QStringList rutas, vistos;
    for (const QString& carpeta : {Carpeta_Instalacion(nombre), Carpeta_Usuario(nombre)}) {
        QDir d(carpeta);
        if (!d.exists()) continue;
        d.setNameFilters({Patron_Sin_Mayusculas(u'*' + extension)});
        d.setFilter(QDir::Files);
        d.setSorting(QDir::Name | QDir::IgnoreCase);
        for (const QString& f : d.entryList()) {
            const QString sin_ext = f.left(f.size() - extension.size());
            // The first file seen keeps the name, ignoring case, so one in the installation's
            // folder hides a user's file of the same name. This holds for full paths too, since
            // the test uses the bare name.
            if (vistos.contains(sin_ext, Qt::CaseInsensitive)) continue;
            vistos << sin_ext;
            rutas << (completo == -1 ? carpeta + f : sin_ext);
        }
    }
    n = int32_t(rutas.size());
    nombres.Redim(n);
    for (int32_t i = 1; i <= n; ++i) nombres[i] = rutas[i - 1];
}

void Fichero_Elige(QString& nombre, const QString& clave, const QString& titulo, const QString& filtro) {
    Guarda_Procedimiento(QStringLiteral("Fichero_Elige"), [&] {
        const QString q = QStringLiteral("Quiloma");
        const QString k = QStringLiteral("Directorio y Nombre");
        const QString carpeta = Ajuste_Lee(q, clave, k, Carpeta_Inicial());
        Ajuste_Guarda_Seccion(QStringLiteral("Quiloma_Carpeta"), k, carpeta);
        Peticion_Fichero p;
        p.titulo_programa = q;
        p.titulo = titulo;
        p.filtro = filtro;
        p.opciones = 0;
        p.nombre = nombre;
        p.carpeta = carpeta;
        nombre = Dialogo_Fichero(p);
        // A cancelled dialog returns "" and stores nothing, so the last folder used for this key
        // survives.
        if (!nombre.isEmpty()) Ajuste_Guarda(q, clave, k, S_Extrae_Ruta_de_Nombre(nombre));
    });
}

} // namespace qlm
