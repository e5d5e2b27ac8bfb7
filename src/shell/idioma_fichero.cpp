/*
 * Turns language file text into entries, merges them into a menu definition and writes such a file
 * back. Idioma_Lee_Bytes decodes the bytes and hands over to Idioma_Lee_Texto, which fills three
 * parallel lists with code, caption and help at the same index. Idioma_Aplica looks menu codes up
 * there, and Idioma_Escribe puts out records in the same line order, so reader and writer must
 * change together.
 */
#include "shell/idioma_fichero.h"
#include "shell/panel_textos.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/cp1252.h"

namespace qlm {

namespace {

QString sin_tab(const QString& t) { return t.startsWith(u'\t') ? t.mid(1) : t; }

QString mayuscula_inicial(QString t) {
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t;
}

// The value of the decimal number a line begins with; 0 when it begins with anything else.
double numero_inicial(const QString& t) {
    qsizetype i = 0;
    QString n;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) n += t[i++];
    bool punto = false;
    while (i < t.size()) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') n += c;
        else if (c == u'.' && !punto) {
            punto = true;
            n += c;
        } else break;
        ++i;
    }
    bool ok = false;
    const double v = n.toDouble(&ok);
    return ok ? v : 0.0;
}

[[noreturn]] void fin_de_fichero() { throw ErrorVB(62, Error_Descripcion(62)); }

// Removing the mark before adding it keeps a single one: "** Abre" stays "** Abre" however often
// it is marked.
void marca(QString& ayuda) {
    const QString m = QStringLiteral("** ");
    if (ayuda.startsWith(m)) ayuda.remove(0, m.size());
    ayuda.prepend(m);
}

// Serves items and sub-items alike through their Codigo, Texto and Ayuda. One without a code is
// neither translated nor marked.
template <class T>
void aplica_a(T& e, const Idioma_Entradas& d) {
    if (e.Codigo.isEmpty()) return;
    const int i = d.Busca(e.Codigo);
    if (i >= 0) {
        e.Texto = d.Titulos[i];
        e.Ayuda = d.Ayudas[i];
    } else {
        marca(e.Ayuda);
    }
}

} // namespace

Idioma_Entradas Idioma_Lee_Texto(const QString& texto) {
    QStringList lineas = texto.split(u'\n');
    // The last line end closes the last line; it does not open another.
    if (!lineas.isEmpty() && lineas.back().isEmpty()) lineas.removeLast();
    for (QString& l : lineas)
        if (l.endsWith(u'\r')) l.chop(1);
    Idioma_Entradas e;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        QString l = sin_tab(sin_tab(Sin_Blancos(lineas[i])));
        l = mayuscula_inicial(l);
        // "1200 a" is cut to "1200"; its six characters would otherwise fail the length test
        // below.
        if (l.size() == 6 && l.mid(4) == u" a" && numero_inicial(l.left(4)) > 0) l = l.left(4);
        // Leading number and length together pick out code lines: "1851" passes, "2021 Ayuda" has
        // the number but ten characters, and a rule of dashes reads as 0.
        if (l.isEmpty() || numero_inicial(l) <= 1) continue;
        if (l.size() != 4 && l.size() != 5) continue;
        if (e.Cuenta() >= Idioma_Entradas_Max) throw ErrorVB(9, Error_Descripcion(9));
        if (i + 1 >= lineas.size()) fin_de_fichero();
        // Advancing i consumes the caption, and then the help, so a caption like "2021" is not
        // taken for a code.
        const QString titulo = mayuscula_inicial(sin_tab(Sin_Blancos(lineas[++i])));
        if (i + 1 >= lineas.size()) fin_de_fichero();
        const QString ayuda = mayuscula_inicial(Sin_Blancos(sin_tab(lineas[++i])));
        e.Codigos << l;
        e.Titulos << titulo;
        e.Ayudas << ayuda;
    }
    return e;
}

Idioma_Entradas Idioma_Lee_Bytes(const QByteArray& bytes) { return Idioma_Lee_Texto(Cp1252_Decodifica(bytes)); }

void Idioma_Aplica(Menu_Datos& menu, const Idioma_Entradas& d) {
    for (int m = 1; m <= menu.NMenu(); ++m) {
        // The third tab looks for "3000"; a tab without an entry keeps its caption and gets no
        // mark.
        const int i = d.Busca(QString::number(m * 1000));
        if (i >= 0) menu.Menu[size_t(m - 1)].Texto = d.Titulos[i];
    }
    for (Menu_Titulo& t : menu.Menu)
        for (Menu_Opcion& o : t.Opcion) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) continue;
            aplica_a(o, d);
            if (o.Tipo == Menu_Tipo_Submenu)
                for (Menu_Subopcion& s : o.Sub) aplica_a(s, d);
        }
}

QByteArray Idioma_Escribe(const Menu_Datos& menu, const QString& idioma) {
    QString t;
    auto linea = [&](const QString& s) { t += s + QStringLiteral("\r\n"); };
    linea(QStringLiteral("Ayuda 2021  ") + idioma);
    linea(QString(21, u'='));
    for (const Menu_Titulo& m : menu.Menu) {
        linea(QString());
        linea(QString());
        linea(QString(45, u'-'));
        linea(m.Texto);
        linea(QString(46, u'-'));
        linea(QString());
        for (const Menu_Opcion& o : m.Opcion) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) continue;
            linea(QString());
            linea(o.Codigo);
            linea(Sin_Blancos(o.Texto));
            // A group writes no help line. The blank line that opens whatever follows takes that
            // place when read back, so the group returns with an empty help text.
            if (o.Tipo == Menu_Tipo_Submenu) {
                for (const Menu_Subopcion& s : o.Sub) {
                    linea(QString());
                    linea(u'\t' + s.Codigo);
                    linea(u'\t' + Sin_Blancos(s.Texto));
                    linea(u'\t' + Sin_Blancos(s.Ayuda));
                }
            } else {
                linea(Sin_Blancos(o.Ayuda));
            }
        }
    }
    // The side panel's captions and tips, a block of plain entries under a heading of their own.
    linea(QString());
    linea(QString());
    linea(QString(45, u'-'));
    linea(QStringLiteral("Panel lateral"));
    linea(QString(46, u'-'));
    linea(QString());
    // These rows use the menu's record form, so the reader returns both kinds in one list.
    for (const Lateral_Texto_Def& d : Lateral_Textos_Tabla()) {
        linea(QString());
        linea(QString::fromLatin1(d.codigo));
        linea(QString::fromUtf8(d.titulo));
        linea(QString::fromUtf8(d.ayuda));
    }
    return Cp1252_Codifica(t);
}

} // namespace qlm
