#include "shell/menu_fichero.h"

#include "platform/cp1252.h"

#include <QFile>
#include <QStringDecoder>

namespace qlm {

Menu_Definicion Menu_Texto_Lee(const QString& texto, QStringList* avisos) {
    Menu_Definicion m;
    const QStringList lineas = texto.split(u'\n');
    auto aviso = [&](int n, const QString& t) {
        if (avisos) *avisos << QStringLiteral("línea ") + QString::number(n) + QStringLiteral(": ") + t;
    };
    for (int i = 0; i < lineas.size(); ++i) {
        const QString linea = lineas[i].trimmed();
        if (linea.isEmpty() || linea.startsWith(u'#')) continue;
        QStringList f = linea.split(u'|');
        for (QString& c : f) c = c.trimmed();
        const QString clave = f[0].toUpper();
        while (f.size() < 5) f << QString();
        if (clave == u"MENU") {
            if (f[1].isEmpty()) {
                aviso(i + 1, QStringLiteral("menú sin título"));
                continue;
            }
            m.Menus.push_back({f[1], {}});
        } else if (clave == u"ORDEN" || clave == u"SEPARADOR") {
            if (m.Menus.empty()) {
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
                o.Titulo = f[2];
                o.Tecla = f[3];
                o.Ayuda = f[4];
            }
            m.Menus.back().Opciones.push_back(o);
        } else if (clave == u"SUB") {
            if (m.Menus.empty() || m.Menus.back().Opciones.empty() ||
                m.Menus.back().Opciones.back().Tipo == Menu_Tipo_Sin_Entrada || f[1].isEmpty() || f[2].isEmpty()) {
                aviso(i + 1, QStringLiteral("subopción sin orden o sin código"));
                continue;
            }
            Menu_Opcion& o = m.Menus.back().Opciones.back();
            o.Tipo = Menu_Tipo_Submenu;
            o.Subopciones.push_back({QImage(), f[2], f[1], f[3], f[4]});
        } else {
            aviso(i + 1, QStringLiteral("no se entiende \"") + f[0] + u'"');
        }
    }
    return m;
}

bool Menu_Fichero_Lee(const QString& ruta, Menu_Definicion& menu, QStringList* avisos) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) texto = Cp1252_Decodifica(bytes);
    texto.remove(u'\r');
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    menu = Menu_Texto_Lee(texto, avisos);
    return true;
}

void Atajos_Construye(const Menu_Definicion& menu, QStringList& teclas, QStringList& codigos) {
    teclas.clear();
    codigos.clear();
    auto pon = [&](const QString& tecla, const QString& codigo) {
        if (tecla.isEmpty() || codigo.isEmpty() || teclas.contains(tecla)) return;
        teclas << tecla;
        codigos << codigo;
    };
    for (const Menu_Principal& p : menu.Menus)
        for (const Menu_Opcion& o : p.Opciones) {
            if (o.Tipo != Menu_Tipo_Submenu) pon(o.Tecla, o.Codigo);
            for (const Menu_Subopcion& s : o.Subopciones) pon(s.Tecla, s.Codigo);
        }
}

QString Tecla_Texto(int codigo_tecla, int mayusculas) {
    if (codigo_tecla >= 16 && codigo_tecla <= 20) return QString();
    QString t = QString::number(mayusculas);
    // Function keys carry an "F" so that F5 and the digit 5 differ and F10..F12 fit the table.
    if (codigo_tecla >= 112 && codigo_tecla <= 123) return t + u'F' + QString::number(codigo_tecla - 111);
    return t + QChar(codigo_tecla);
}

QString Atajo_Busca(const QString& tecla, const QStringList& teclas, const QStringList& codigos) {
    if (tecla.isEmpty()) return QString();
    const int i = int(teclas.indexOf(tecla));
    return i >= 0 && i < codigos.size() ? codigos[i] : QString();
}

} // namespace qlm
