/*
 * Reads and writes two plain text formats: cross sections, one point a line as key, X, Y and code,
 * and longitudinal profiles as pairs of numbers. Both readers first cut the text into lines and
 * then each line into values with the two helpers at the top. The writers separate values with
 * spaces and end lines with CR LF, which those helpers take apart again.
 */
#include "road/ficheros_seccion.h"

#include "core/numeros_texto.h"

namespace qlm {

QStringList Seccion_Linea_Valores(const QString& linea) {
    QString t = Sin_Blancos(linea);
    // Each pass shortens the runs of spaces, five becoming three, then two, then one, so that the
    // split yields no empty values between numbers.
    while (t.contains(QStringLiteral("  "))) {
        t = Sin_Blancos(t);
        t.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    QStringList v = t.split(QLatin1Char(' '));
    // Commas are tried when there was no space to split at. A blank line still gives one empty
    // value, never an empty list.
    if (v.size() == 1) v = t.split(QLatin1Char(','));
    return v;
}

QStringList Seccion_Lineas(const QString& texto) {
    QStringList r;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n') continue;
        r << texto.mid(inicio, i - inicio);
        // CR LF counts as one line end, while a lone CR or LF also ends a line. Blank lines in
        // between are kept, which keeps the line numbers true.
        if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n') ++i;
        inicio = i + 1;
    }
    if (inicio < n) r << texto.mid(inicio);
    return r;
}

Tra_Lectura Tra_Lee(const QString& texto) {
    Tra_Lectura l;
    const QStringList lineas = Seccion_Lineas(texto);
    std::vector<Tra_Punto> puntos;
    puntos.reserve(size_t(lineas.size()));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QStringList v = Seccion_Linea_Valores(lineas[i]);
        Tra_Punto p;
        // Two or three values make an incomplete point: the whole reading is given up, with no
        // sections and the line's number counted from 1. A line with a single value, blank ones
        // included, passes and adds a default point.
        if (v.size() == 2 || v.size() == 3) {
            l.Linea_Mala = int32_t(std::min<qsizetype>(i + 1, INT32_MAX));
            l.Secciones.clear();
            return l;
        }
        if (v.size() >= 4) {
            p.Clave = Val_Punto(v[0]);
            p.X = Val_Punto(v[1]);
            p.Y = Val_Punto(v[2]);
            p.Codigo = v[3];
        }
        puntos.push_back(p);
    }
    for (size_t i = 0; i < puntos.size(); ++i) {
        // A section is a run of consecutive equal keys: 0, 0, 20, 0 gives three sections, as the
        // key that returns opens a new one.
        if (i == 0 || puntos[i].Clave != puntos[i - 1].Clave) l.Secciones.emplace_back();
        l.Secciones.back().push_back(puntos[i]);
    }
    return l;
}

// No mark separates the sections; the key repeated on each line does, so neighbours with equal
// keys would be read back as one.
QString Tra_Escribe(const std::vector<std::vector<Tra_Punto>>& secciones) {
    QString t;
    for (const auto& s : secciones)
        for (const Tra_Punto& p : s)
            t += Texto_General(p.Clave) + u' ' + Texto_General(p.X) + u' ' + Texto_General(p.Y) + u' ' + p.Codigo +
                 QStringLiteral("\r\n");
    return t;
}

namespace {

// The layout of the longitudinal export: every line that holds anything starts with a TAB and
// holds one pair, TAB before each value. Its pairs, one a line; false for any other layout.
bool lon_de_exportacion(const QStringList& lineas, std::vector<std::pair<double, double>>& r) {
    r.clear();
    for (const QString& l : lineas) {
        if (l.trimmed().isEmpty()) continue;
        if (!l.startsWith(u'\t')) return false;
        const QStringList v = Seccion_Linea_Valores(QString(l).replace(u'\t', u' '));
        if (v.size() != 2) return false;
        r.emplace_back(Val_Punto(v[0]), Val_Punto(v[1]));
    }
    return !r.empty();
}

} // namespace

std::vector<std::pair<double, double>> Lon_Lee(const QString& texto) {
    const QStringList lineas = Seccion_Lineas(texto);
    std::vector<std::pair<double, double>> r;
    if (lineas.isEmpty() || lon_de_exportacion(lineas, r)) return r;
    // The failed attempt may have left some pairs in r. In the other layout the last line holds
    // all the pairs, and an odd value at its end is dropped.
    r.clear();
    const QStringList v = Seccion_Linea_Valores(lineas.back());
    for (qsizetype i = 0; i + 1 < v.size(); i += 2) r.emplace_back(Val_Punto(v[i]), Val_Punto(v[i + 1]));
    return r;
}

// Puts all pairs on one line, the layout Lon_Lee takes from the last line: "0 318.5 20 319.2"
// comes back as two pairs.
QString Lon_Escribe(const std::vector<std::pair<double, double>>& pares) {
    QStringList v;
    for (const auto& [d, z] : pares) v << Texto_General(d) << Texto_General(z);
    return v.join(u' ') + QStringLiteral("\r\n");
}

} // namespace qlm
