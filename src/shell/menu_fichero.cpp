/*
 * Turns the text of a menu file into a filled menu definition. Menu_Fichero_Lee decodes the bytes
 * and passes the text to Menu_Texto_Lee, which goes through it line by line. Commands and
 * sub-commands carry no parent name: each joins the last entry accepted before it, so the order of
 * the lines is what builds the tree. Once the whole text is read, coloca works out positions and
 * missing sizes menu by menu.
 */
#include "shell/menu_fichero.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

namespace qlm {

namespace {

// A size field: a whole number of twips, 0 when empty or not a number.
int32_t medida(const QString& t) {
    bool ok = false;
    const int v = t.toInt(&ok);
    // The limits keep the value within 16 bits. A number too large for int fails in toInt and so
    // counts as left out.
    return ok ? std::clamp(v, -30000, 30000) : 0;
}

// Item tops and the sizes the file left out.
void coloca(Menu_Titulo& m) {
    int32_t arriba = Menu_Arriba_Inicial;
    for (Menu_Opcion& o : m.Opcion) {
        // Command, gap, command get tops 30, 360 and 480; arriba ends at 810, so a height left out
        // becomes 840.
        o.Arriba = int16_t(std::min<int32_t>(arriba, 32000));
        arriba += o.Tipo == Menu_Tipo_Sin_Entrada ? Alto_Separador : Alto_Orden;
    }
    if (m.Ancho_Opcion == 0) m.Ancho_Opcion = Ancho_Opcion_Defecto;
    // Needs the item width settled just above: with both left out, 4200 + 2 * 30 = 4260.
    if (m.Ancho_Menu == 0) m.Ancho_Menu = m.Ancho_Opcion + 2 * Menu_Arriba_Inicial;
    if (m.Alto_Menu == 0) m.Alto_Menu = std::min<int32_t>(arriba + Menu_Arriba_Inicial, 30000);
}

} // namespace

Menu_Datos Menu_Texto_Lee(const QString& texto, QStringList* avisos) {
    Menu_Datos m;
    const QStringList lineas = texto.split(u'\n');
    auto aviso = [&](int n, const QString& t) {
        if (avisos) *avisos << QStringLiteral("línea ") + QString::number(n) + QStringLiteral(": ") + t;
    };
    for (int i = 0; i < lineas.size(); ++i) {
        const QString linea = lineas[i].trimmed();
        if (linea.isEmpty() || linea.startsWith(u'#')) continue;
        // A line that is not empty yields at least f[0]; the padding below makes f[1] to f[4]
        // readable too. Fields past the fifth are dropped, so a help text cannot contain "|".
        QStringList f = linea.split(u'|');
        for (QString& c : f) c = c.trimmed();
        const QString clave = f[0].toUpper();
        while (f.size() < 5) f << QString();
        if (clave == u"MENU") {
            if (f[1].isEmpty()) {
                aviso(i + 1, QStringLiteral("menú sin título"));
                continue;
            }
            Menu_Titulo t;
            t.Texto = f[1];
            t.Ancho_Opcion = medida(f[2]);
            t.Ancho_Menu = medida(f[3]);
            t.Alto_Menu = medida(f[4]);
            m.Menu.push_back(t);
        } else if (clave == u"ORDEN" || clave == u"SEPARADOR") {
            if (m.Menu.empty()) {
                aviso(i + 1, QStringLiteral("orden fuera de un menú"));
                continue;
            }
            Menu_Opcion o;
            if (clave == u"SEPARADOR") {
                o.Tipo = Menu_Tipo_Sin_Entrada;
            } else {
                if (f[1].isEmpty() || f[2].isEmpty()) {
                    aviso(i + 1, QStringLiteral("orden sin código o sin título"));
                    continue;
                }
                o.Codigo = f[1];
                o.Texto = f[2];
                o.Tecla = f[3];
                o.Ayuda = f[4];
            }
            m.Menu.back().Opcion.push_back(o);
        } else if (clave == u"SUB") {
            // The emptiness tests must come first, since back() on an empty vector is undefined.
            if (m.Menu.empty() || m.Menu.back().Opcion.empty() ||
                m.Menu.back().Opcion.back().Tipo == Menu_Tipo_Sin_Entrada || f[1].isEmpty() || f[2].isEmpty()) {
                aviso(i + 1, QStringLiteral("subopción sin orden o sin código"));
                continue;
            }
            Menu_Opcion& o = m.Menu.back().Opcion.back();
            o.Tipo = Menu_Tipo_Submenu;
            // Caption goes before code here, the reverse of their order in the file.
            o.Sub.push_back({QImage(), f[2], f[1], f[3], f[4]});
        } else {
            aviso(i + 1, QStringLiteral("no se entiende \"") + f[0] + u'"');
        }
    }
    for (Menu_Titulo& t : m.Menu) coloca(t);
    return m;
}

bool Menu_Fichero_Lee(const QString& ruta, Menu_Datos& menu, QStringList* avisos) {
    QFile f(ruta);
    // On failure menu and avisos stay as they were.
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) texto = Cp1252_Decodifica(bytes);
    texto.remove(u'\r');
    // trimmed() does not take this mark for a blank; left in, it would stick to the first line's
    // keyword.
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    menu = Menu_Texto_Lee(texto, avisos);
    return true;
}

} // namespace qlm
