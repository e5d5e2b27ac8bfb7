/*
 * Turns the bytes of the icon bar files into checked codes and records and back into bytes, and
 * finds, reads, writes and migrates the files themselves. The bar readers and the type table
 * reader share one item splitter and then apply their own test to each item, so a bad item costs
 * only itself. Both bar readers add codes through one step that keeps the bar's limit. Parsing and
 * disk access stay apart: a caller picks a path, loads the bytes and hands them to a reader.
 */
#include "shell/iconos_ficheros.h"

#include "core/ficheros.h"
#include "work/fichero_estado.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace qlm {

// Each pass takes one item and the single comma or line end after it. Two commas in a row
// therefore give an empty item ("a,,b" gives three items), while a line end closing the text adds
// none.
QStringList Iconos_Items(const QByteArray& bytes) {
    const QString t = Cp1252_Decodifica(bytes);
    QStringList items;
    const qsizetype n = t.size();
    qsizetype i = 0;
    auto fin_linea = [&](qsizetype k) { return k >= n || t[k] == u'\r' || t[k] == u'\n'; };
    auto salta_fin = [&] {
        // Past the comma, or past one line end (CR, LF or CRLF).
        if (i >= n) return;
        if (t[i] == u',') {
            ++i;
        } else if (t[i] == u'\r') {
            ++i;
            // CRLF counts as one end; taken as two, it would add an empty item after each line.
            if (i < n && t[i] == u'\n') ++i;
        } else if (t[i] == u'\n') {
            ++i;
        }
    };
    while (i < n) {
        while (i < n && (t[i] == u' ' || t[i] == u'\t')) ++i;
        QString item;
        if (i < n && t[i] == u'"') {
            const qsizetype c = t.indexOf(u'"', i + 1);
            // A quote that is never closed takes the rest of the text, line breaks included.
            const qsizetype hasta = c < 0 ? n : c;
            item = t.mid(i + 1, hasta - i - 1);
            i = c < 0 ? n : c + 1;
            // Whatever follows the closing quote up to the item's end is not part of it.
            while (i < n && t[i] != u',' && !fin_linea(i)) ++i;
        } else {
            const qsizetype desde = i;
            while (i < n && t[i] != u',' && !fin_linea(i)) ++i;
            item = t.mid(desde, i - desde);
            while (!item.isEmpty() && (item.back() == u' ' || item.back() == u'\t')) item.chop(1);
        }
        items << item;
        salta_fin();
    }
    return items;
}

// The size test guards the index. A fifth character has no say: "18705" is a separator just like
// "1870".
bool Iconos_Es_Separador(const QString& codigo) { return codigo.size() >= 4 && codigo[3] == u'0'; }

namespace {

// Reads with the C locale, so the result does not depend on the user's regional settings.
bool es_numero(const QString& s, double& v) {
    bool ok = false;
    v = QLocale::c().toDouble(s.trimmed(), &ok);
    return ok;
}

// Codes past the limit are counted instead of stored, so the caller can tell that the bar was cut.
void anota(Iconos_Lectura& l, const QString& codigo) {
    if (l.codigos.size() >= Iconos_Maximo) {
        ++l.sobrantes;
        return;
    }
    l.codigos << codigo;
}

} // namespace

Iconos_Lectura Iconos_V_Lee(const QByteArray& bytes) {
    Iconos_Lectura l;
    for (const QString& item : Iconos_Items(bytes)) {
        // Blank lines are dropped before the number test, which would count them as bad items.
        if (item.isEmpty()) continue;
        double v = 0;
        if (!es_numero(item.left(4), v)) {
            // Not a code at all: skipped and counted, the rest of the file still reads.
            ++l.malos;
            continue;
        }
        // A short number followed by a blank ("999 2") names no code either.
        const QString codigo = item.left(4).trimmed();
        // "1873 x" gives "1873"; zero and negative numbers are dropped without being counted.
        if (v > 0 && codigo.size() == 4) anota(l, codigo);
    }
    return l;
}

namespace {

// A code of the horizontal bar is written back one per line, unquoted: an item with a line break,
// a comma, a quote or a blank at either end (possible only inside quotes) would not read back as
// itself, and names no command.
bool codigo_h_valido(const QString& item) {
    // This test comes first because front() and back() need an item that is not empty.
    if (item.size() != 4 && item.size() != 5) return false;
    if (item.front().isSpace() || item.back().isSpace()) return false;
    for (const QChar c : item)
        if (c.unicode() < 0x20 || c == u',' || c == u'"') return false;
    return true;
}

} // namespace

// Rejected items are not counted here: malos stays 0, and only codes over the limit make Limpia()
// false.
Iconos_Lectura Iconos_H_Lee(const QByteArray& bytes) {
    Iconos_Lectura l;
    for (const QString& item : Iconos_Items(bytes))
        if (codigo_h_valido(item)) anota(l, item);
    return l;
}

QByteArray Iconos_Escribe(const QStringList& codigos) {
    QString t;
    for (qsizetype i = 0; i < codigos.size() && i < Iconos_Maximo; ++i) t += codigos[i] + QStringLiteral("\r\n");
    return Cp1252_Codifica(t);
}

std::vector<Icono_Tipo_Registro> Iconos_Tipos_Lee(const QByteArray& bytes) {
    // The blank record at index 0 makes r.size() the number of the next record: with 701 records
    // read the size is 702 and the loop stops.
    std::vector<Icono_Tipo_Registro> r(1);
    for (const QString& item : Iconos_Items(bytes)) {
        if (int(r.size()) > Iconos_Tipos_Registros) break;
        const QStringList partes = item.split(u' ', Qt::SkipEmptyParts);
        if (partes.isEmpty()) continue;
        bool ok = false;
        const int codigo = partes[0].toInt(&ok);
        // Free records are not kept as gaps: after "0 0", a line "1873 2" becomes record 1.
        if (!ok || codigo <= 0 || codigo > INT16_MAX) continue;
        int tipo = 0;
        if (partes.size() > 1) {
            tipo = partes[1].toInt(&ok);
            if (!ok || tipo < INT16_MIN || tipo > INT16_MAX) continue;
        }
        r.push_back({int16_t(codigo), int16_t(tipo)});
    }
    return r;
}

QByteArray Iconos_Tipos_Escribe(const std::vector<Icono_Tipo_Registro>& tipos) {
    QByteArray b;
    for (int i = 1; i <= Iconos_Tipos_Registros; ++i) {
        // Index 0 is never written, and a short or empty table still gives all 701 lines.
        const Icono_Tipo_Registro r = i < int(tipos.size()) ? tipos[size_t(i)] : Icono_Tipo_Registro{};
        b += QByteArray::number(r.Codigo) + ' ' + QByteArray::number(r.Tipo) + "\r\n";
    }
    return b;
}

QString Iconos_Ruta_Escritura(const QString& nombre) { return Carpeta_Programa() + u'/' + nombre; }

QString Iconos_Ruta_Lectura(const QString& nombre) {
    const QString propia = Iconos_Ruta_Escritura(nombre);
    if (QFile::exists(propia)) return propia;
    const QString instalada = Carpeta_Instalacion(QStringLiteral("Iconos")) + nombre;
    // When neither copy exists the program folder's path is returned, and reading it then fails.
    return QFile::exists(instalada) ? instalada : propia;
}

bool Iconos_Fichero_Lee(const QString& ruta, QByteArray& bytes) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    bytes = f.readAll();
    return f.error() == QFile::NoError;
}

bool Iconos_Fichero_Escribe(const QString& ruta, const QByteArray& bytes) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The result of write() needs no test here: QSaveFile remembers a write error and commit()
    // then returns false, leaving the old file as it was.
    f.write(bytes);
    return f.commit();
}

void Iconos_Ficheros_Migra() {
    const std::pair<const char*, const char*> pares[] = {{"IconosV3.txt", "IconosV.txt"},
                                                         {"IconosH2.txt", "IconosH.txt"}};
    for (const auto& [nuevo, viejo] : pares) {
        const QString n = Iconos_Ruta_Escritura(QString::fromLatin1(nuevo));
        const QString v = Iconos_Ruta_Escritura(QString::fromLatin1(viejo));
        // Copying instead of renaming leaves the older file in place.
        if (!QFile::exists(n) && QFile::exists(v)) QFile::copy(v, n);
    }
}

} // namespace qlm
