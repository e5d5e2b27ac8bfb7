/*
 * Turns the nested menu definition into one flat list of commands and searches it from the front,
 * so the first of several equal numbers or shortcuts wins. Lookups miss while the table is empty,
 * so Menu_Etiquetas has to come first. Key presses are matched against the shortcut texts:
 * Teclas_rapidas runs the entry it finds through the dispatcher, while Teclas_Nombres only returns
 * its number as text.
 */
#include "commands/comandos_tabla.h"

#include "core/error_vb.h"

#include <cmath>
#include <limits>

namespace qlm {

int32_t Codigo_Numero(const QString& codigo) {
    // Leading blanks, a sign, digits, an optional decimal point and digits; the rest is ignored.
    int i = 0;
    const int n = int(codigo.size());
    while (i < n && codigo[i] == u' ') ++i;
    QString num;
    if (i < n && (codigo[i] == u'-' || codigo[i] == u'+')) num += codigo[i++];
    bool punto = false;
    while (i < n) {
        const QChar c = codigo[i];
        // isDigit also accepts the digits of other scripts, so the limit on the character code
        // keeps only 0 to 9.
        if (c.isDigit() && c.unicode() < 128) num += c;
        else if (c == u'.' && !punto) { punto = true; num += c; }
        else break;
        ++i;
    }
    bool ok = false;
    const double v = num.toDouble(&ok);
    // An empty text, a lone sign or a lone point does not convert and gives 0.
    if (!ok) return 0;
    const double r = std::nearbyint(v); // the default rounding mode rounds halves to even
    // " 12.5a" is cut to 12.5 and gives 12, while "13.5" gives 14. The range is tested on the
    // double, because converting a value that does not fit is undefined.
    if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
        Lanza_Desbordamiento();
    return int32_t(r);
}

void Menu_Etiquetas(const Menu_Datos& menu, int16_t sin_imagenes, const QImage& imagen_defecto) {
    Guarda_Procedimiento(QStringLiteral("Menu_Etiquetas"), [&] {
        // Built aside and moved in at the end, so a code that overflows halfway leaves the old
        // table whole.
        std::vector<Comando_Ficha> nueva(1);
        nueva[0].Imagen = imagen_defecto;
        const bool imagenes = sin_imagenes == 0;
        int32_t m = 0;
        for (const auto& principal : menu.Menu) {
            ++m;
            Comando_Ficha f;
            // m counts the main menus from 1, so the third one gets 3000.
            f.Id = m * 1000;
            f.Titulo = principal.Texto;
            nueva.push_back(f);
            for (const auto& op : principal.Opcion) {
                if (op.Tipo == Menu_Tipo_Sin_Entrada) continue;
                Comando_Ficha e;
                e.Id = Codigo_Numero(op.Codigo);
                e.Titulo = op.Texto;
                e.Ayuda = op.Ayuda;
                // The submenu's own entry gets no group, shortcut or picture; its items follow it
                // directly as entries of their own.
                if (op.Tipo == Menu_Tipo_Submenu) {
                    nueva.push_back(e);
                    for (const auto& sub : op.Sub) {
                        Comando_Ficha s;
                        s.Id = Codigo_Numero(sub.Codigo);
                        s.Titulo = op.Texto + QStringLiteral(" - ") + sub.Texto;
                        s.Grupo = principal.Texto;
                        s.Tecla = sub.Tecla;
                        s.Ayuda = sub.Ayuda;
                        if (imagenes) s.Imagen = sub.Icono;
                        nueva.push_back(s);
                    }
                } else {
                    e.Grupo = principal.Texto;
                    e.Tecla = op.Tecla;
                    if (imagenes) e.Imagen = op.Icono;
                    nueva.push_back(e);
                }
            }
        }
        // Icon-bar flags belong to the bars: keep them where the entry kept its place and number.
        const auto& vieja = Tabla_Comandos.Comandos;
        // Place and number must both match: an entry pushed down by a new one before it is
        // compared with a different old entry and normally starts with both flags at 0.
        for (size_t i = 1; i < nueva.size() && i < vieja.size(); ++i) {
            if (vieja[i].Id == nueva[i].Id) {
                nueva[i].En_Barra_H = vieja[i].En_Barra_H;
                nueva[i].En_Barra_V = vieja[i].En_Barra_V;
            }
        }
        Tabla_Comandos.Comandos = std::move(nueva);
        Tabla_Comandos.NComandos = int32_t(Tabla_Comandos.Comandos.size()) - 1;
    });
}

// The pointer goes into the table's vector, so the next Menu_Etiquetas makes it invalid.
const Comando_Ficha* Comando_Busca(int32_t id) {
    const auto& c = Tabla_Comandos.Comandos;
    for (int32_t i = 1; i <= Tabla_Comandos.NComandos && i < int32_t(c.size()); ++i)
        if (c[size_t(i)].Id == id) return &c[size_t(i)];
    return nullptr;
}

QString Etiqueta_Nombre(const QString& codigo) {
    QString r;
    Guarda_Procedimiento(QStringLiteral("Etiqueta_Nombre"), [&] {
        const Comando_Ficha* f = Comando_Busca(Codigo_Numero(codigo));
        r = f ? f->Grupo + QStringLiteral(" - ") + f->Titulo : QStringLiteral(" <>");
    });
    return r;
}

} // namespace qlm

#include "commands/despachador.h"

namespace qlm {

void Teclas_rapidas(int& tecla) {
    const QString c = QString(QChar(tecla));
    const auto& v = Tabla_Comandos.Comandos;
    for (int32_t i = 1; i <= Tabla_Comandos.NComandos && i < int32_t(v.size()); ++i) {
        if (v[size_t(i)].Tecla == c) {
            tecla = 0;
            // The number becomes a separate text before the call and the loop ends right after it,
            // so a command that rebuilds the table cannot upset this search.
            Ejecuta_Orden(QString::number(v[size_t(i)].Id));
            return;
        }
    }
}

QString Teclas_Nombres(int tecla, int mascara) {
    const QString ninguna = QStringLiteral("0");
    if (tecla == 16 || tecla == 17 || tecla == 18 || tecla >= 124 || tecla < 0) return ninguna;
    QString nombre;
    // Codes 112 to 123 become F1 to F12: 116 with mask 2 gives "Ctrl+F5", which is compared as
    // "CTRL+F5".
    if (tecla >= 112) nombre = QStringLiteral("F") + QString::number(tecla - 111);
    else if (tecla < 100) nombre = QString(QChar(tecla)).toUpper();
    else return ninguna;
    switch (mascara) {
    case 0: break;
    case 1: nombre = QStringLiteral("Mayus+") + nombre; break;
    case 2: nombre = QStringLiteral("Ctrl+") + nombre; break;
    case 4: nombre = QStringLiteral("Alt+") + nombre; break;
    default: return ninguna;
    }
    const QString buscado = nombre.toUpper();
    const auto& v = Tabla_Comandos.Comandos;
    for (int32_t i = 1; i <= Tabla_Comandos.NComandos && i < int32_t(v.size()); ++i)
        if (v[size_t(i)].Tecla.toUpper() == buscado) return QString::number(v[size_t(i)].Id);
    return QStringLiteral("0");
}

} // namespace qlm
