/*
 * Builds two help outputs from one walk of the menu tree: a plain text with counts, shown in a
 * message, and a rich-text document with pictures, saved to disk and opened. `recorre` decides
 * which entries are visited and in what order, and hands each one to callbacks that only format
 * it, so a change there alters both outputs. The two commands run the building inside an error
 * guard and go on only when it succeeded.
 */
#include "shell/ayuda_documentos.h"

#include "commands/etiquetas.h"
#include "core/error_vb.h"
#include "work/fichero_estado.h"
#include "work/guardas.h"
#include "platform/dialogos.h"
#include "shell/menu_estado.h"
#include "model/shell_estado.h"

#include <QGuiApplication>
#include <QImage>
#include <QTextCursor>
#include <QTextDocumentWriter>
#include <QTextImageFormat>
#include <QUrl>
#include <functional>

namespace qlm {

namespace {

QString edicion_en_uso() { return Shell.Ano_Version.isEmpty() ? QStringLiteral("2024") : Shell.Ano_Version; }

// The code values that the listing leaves out: the recent files' items, whose captions are file
// names.
bool fuera_de_listado(const QString& codigo) {
    // A code that is not a number gives 0 and so stays in the listing. The limits are exclusive:
    // 1702 to 1719 are left out, 1701 and 1720 are kept.
    const int v = codigo.toInt();
    return v > 1701 && v < 1720;
}

// The walk of both outputs: menus, their items, and the sub-items of items that have them.
struct Recorrido {
    // `menu`, `item` and `sub` are called without a test and must be set; only `cabecera_sub` may
    // be left empty.
    std::function<void(const Menu_Titulo&)> menu;
    std::function<void(const Menu_Opcion&)> item;
    std::function<void(const Menu_Opcion&)> cabecera_sub;
    std::function<void(const Menu_Subopcion&)> sub;
};

void recorre(const Menu_Datos& m, const Recorrido& r) {
    for (const Menu_Titulo& t : m.Menu) {
        r.menu(t);
        for (const Menu_Opcion& o : t.Opcion) {
            // Skips the sub-items of such an entry too, while a left-out code below drops only the
            // entry itself.
            if (o.Tipo == Menu_Tipo_Sin_Entrada) continue;
            if (!fuera_de_listado(o.Codigo)) r.item(o);
            if (o.Tipo != Menu_Tipo_Submenu) continue;
            // Runs after `item`, so the document shows a submenu's caption twice: once as an item
            // and once heading its sub-items.
            if (r.cabecera_sub) r.cabecera_sub(o);
            for (const Menu_Subopcion& s : o.Sub)
                if (!fuera_de_listado(s.Codigo)) r.sub(s);
        }
    }
}

} // namespace

QString Ayuda_Texto_Menus_Texto(const Menu_Datos& menu, const QString& edicion) {
    const QString fl = QStringLiteral("\r\n"), guiones(21, u'-');
    QString t = QStringLiteral("Quiloma ") + edicion;
    int32_t ordenes = 0, sin_ayuda = 0;
    auto pieza = [&](const QString& sangria, const QString& codigo, const QString& texto, const QString& ayuda) {
        t += fl + sangria + codigo + fl + sangria + texto;
        // The size test comes first because it protects the read of the fourth character. With no
        // help, "8032" gets the mark and is counted, while "8010" or a code under four characters
        // gets an empty line and is not.
        if (ayuda.isEmpty() && codigo.size() >= 4 && codigo[3] != u'0') {
            t += fl + sangria + QStringLiteral("¿?");
            ++sin_ayuda;
        } else {
            t += fl + sangria + ayuda;
        }
        t += fl;
        // Items that open a submenu count as well as their sub-items; menu titles do not.
        ++ordenes;
    };
    recorre(menu, {[&](const Menu_Titulo& m) { t += fl + guiones + fl + m.Texto + fl + guiones + fl; },
                   [&](const Menu_Opcion& o) { pieza(QString(), o.Codigo, o.Texto, o.Ayuda); }, {},
                   [&](const Menu_Subopcion& s) { pieza(QStringLiteral("    "), s.Codigo, s.Texto, s.Ayuda); }});
    t += fl + QStringLiteral("Nº de órdenes          = ") + QString::number(ordenes);
    t += fl + QStringLiteral("Nº de órdenes sin ayuda= ") + QString::number(sin_ayuda);
    return t;
}

void Ayuda_Texto_Menus() {
    QString t;
    // The text is built inside the guard and shown outside it; when the guard reports failure no
    // listing appears.
    if (!Guarda_Procedimiento_Literal([] { return QStringLiteral("Word no se puede abrir - Error nº "); },
                                      [&] { t = Ayuda_Texto_Menus_Texto(Menus.Menu_Datos, edicion_en_uso()); }))
        return;
    Ext_Mensaje(t, QStringLiteral("Menú Quiloma ") + edicion_en_uso() + u':');
}

void Ayuda_Documento(const Menu_Datos& menu, QTextDocument& d) {
    d.clear();
    QFont f = d.defaultFont();
    f.setPointSizeF(8);
    d.setDefaultFont(f);
    QTextCursor c(&d);
    const QString gif = Carpeta_Programa() + QStringLiteral("/Gif/"), jpg = Carpeta_Programa() + QStringLiteral("/Jpg/");
    int n = 0;
    // Inserts a picture at the cursor and tells whether it did. A file that is missing or does not
    // load as an image is passed over, and the counter moves only on success, giving "imagen1",
    // "imagen2" and so on.
    auto imagen = [&](const QString& ruta) {
        const QString r = Fichero_Existe_Sin_Caso(ruta);
        if (r.isEmpty()) return false;
        const QImage i(r);
        if (i.isNull()) return false;
        const QString nombre = QStringLiteral("imagen%1").arg(++n);
        // The resource and the image format must carry the same name, as that is how the document
        // finds the picture.
        d.addResource(QTextDocument::ImageResource, QUrl(nombre), i);
        QTextImageFormat fi;
        fi.setName(nombre);
        c.insertImage(fi);
        return true;
    };
    auto pieza = [&](const QString& codigo, const QString& texto, const QString& ayuda, const QString& vacia) {
        imagen(gif + codigo + QStringLiteral(".gif"));
        c.insertText(u' ' + texto + u'\n');
        c.insertText((ayuda.isEmpty() ? vacia : ayuda) + u'\n');
        // The line break belongs to the illustration, so a command without one leaves no gap.
        if (imagen(jpg + codigo + QStringLiteral(".bmp"))) c.insertText(QStringLiteral("\n"));
    };
    recorre(menu, {[&](const Menu_Titulo& m) {
                       c.insertText(QStringLiteral(" \n\n\n") + QString(14, u'-') + m.Texto + u' ' + QString(30, u'-') +
                                    QStringLiteral("\n\n\n"));
                   },
                   [&](const Menu_Opcion& o) { pieza(o.Codigo, o.Texto, o.Ayuda, QStringLiteral("¿?")); },
                   [&](const Menu_Opcion& o) { c.insertText(o.Texto + u'\n'); },
                   [&](const Menu_Subopcion& s) {
                       pieza(s.Codigo, s.Texto, s.Ayuda, QStringLiteral("Ayuda no disponible"));
                   }});
}

bool Ayuda_Word_Iconos(const QString& ruta) {
    bool ok = false;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("Word no se puede abrir - Error nº "); }, [&] {
        QTextDocument d;
        Ayuda_Documento(Menus.Menu_Datos, d);
        const QString r = ruta.isEmpty() ? Carpeta_Programa() + QStringLiteral("/Ayuda de Quiloma.odt") : ruta;
        // The format is named outright, so the extension of `ruta` does not decide it.
        QTextDocumentWriter w(r, "odf");
        // A failed write is turned into an error so that the guard deals with it and `ok` stays
        // false.
        if (!w.write(&d)) throw ErrorVB(75, Error_Descripcion(75));
        // Set before the viewer is called: the result speaks of the writing, not of the opening.
        ok = true;
        Dialogos().Abre_Url(QUrl::fromLocalFile(r).toString());
    });
    return ok;
}

} // namespace qlm
