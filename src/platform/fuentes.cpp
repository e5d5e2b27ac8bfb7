#include "platform/fuentes.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace qlm {

namespace {

// The names works and the program use for their fonts, by the family each is drawn in: the
// Windows faces and their generic names, and the CAD text styles (with or without ".shx").
const QHash<QString, QString>& tabla_fuentes() {
    static const QHash<QString, QString> tabla = [] {
        QHash<QString, QString> t;
        const auto pon = [&t](const QString& familia, std::initializer_list<const char*> nombres) {
            for (const char* n : nombres) t.insert(QString::fromLatin1(n), familia);
        };
        pon(Familia_Sans, {"liberation sans", "arial", "arial unicode ms", "helvetica", "helv", "ms sans serif",
                           "microsoft sans serif", "ms shell dlg", "ms shell dlg 2", "tahoma", "verdana", "calibri",
                           "segoe ui", "trebuchet ms", "century gothic", "lucida sans", "lucida sans unicode",
                           "franklin gothic medium", "arimo", "swiss", "system", "small fonts", "sans", "sans serif",
                           "sans-serif", "txt", "simplex", "standard", "romans", "isocp", "isocp2", "isocp3", "isoct",
                           "isoct2", "isoct3", "isocpeur", "isocteur", "iso"});
        pon(Familia_Sans_Estrecha, {"liberation sans narrow", "arial narrow", "helvetica narrow"});
        pon(Familia_Serif, {"liberation serif", "times new roman", "times", "tms rmn", "ms serif", "georgia",
                            "garamond", "book antiqua", "palatino linotype", "cambria", "century schoolbook", "tinos",
                            "roman", "serif", "romanc", "romand", "romant", "complex", "italic", "italicc", "italict"});
        pon(Familia_Mono, {"liberation mono", "courier new", "courier", "lucida console", "consolas", "fixedsys",
                           "terminal", "cousine", "monospace", "mono", "monotxt"});
        return t;
    }();
    return tabla;
}

// The table's family for a name it does not list, by the kind the name says.
QString familia_de_su_clase(const QString& n) {
    if (n.contains(QLatin1String("mono")) || n.contains(QLatin1String("courier")) ||
        n.contains(QLatin1String("console")))
        return Familia_Mono;
    if (n.contains(QLatin1String("narrow"))) return Familia_Sans_Estrecha;
    if ((n.contains(QLatin1String("serif")) && !n.contains(QLatin1String("sans"))) || n.contains(QLatin1String("times")) ||
        n.contains(QLatin1String("roman")))
        return Familia_Serif;
    return Familia_Sans;
}

// The machine's family of that name (in its own spelling), or an empty text. The font list is
// asked once: it needs the application, and a running program does not learn new fonts.
QString familia_instalada(const QString& nombre) {
    static QMutex cerrojo;
    static QHash<QString, QString> familias;
    static bool leidas = false;
    QMutexLocker l(&cerrojo);
    if (!leidas) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
        for (QString f : QFontDatabase::families()) {
            // A family two foundries make is listed once per foundry, "Family [Foundry]".
            const qsizetype corchete = f.indexOf(QLatin1String(" ["));
            if (corchete > 0 && f.endsWith(QLatin1Char(']'))) f.truncate(corchete);
            familias.insert(f.toLower(), f);
        }
        leidas = true;
    }
    return familias.value(nombre.toLower());
}

} // namespace

QString Fuente_Familia(const QString& nombre) {
    QString n = nombre.trimmed();
    if (n.isEmpty()) return Familia_Sans;
    QString clave = n.toLower();
    if (clave.endsWith(QLatin1String(".shx")) || clave.endsWith(QLatin1String(".ttf"))) clave.chop(4);
    const auto& tabla = tabla_fuentes();
    if (const auto it = tabla.constFind(clave); it != tabla.constEnd()) return *it;
    const QString instalada = familia_instalada(n);
    return instalada.isEmpty() ? familia_de_su_clase(clave) : instalada;
}

void Fuente_Familia_Pon(QFont& f, const QString& nombre) {
    f.setFamilies({Fuente_Familia(nombre)});
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoFontMerging));
    f.setHintingPreference(QFont::PreferVerticalHinting);
}

QFont Fuente_Qt(const QString& nombre) {
    QFont f;
    Fuente_Familia_Pon(f, nombre);
    return f;
}

} // namespace qlm
