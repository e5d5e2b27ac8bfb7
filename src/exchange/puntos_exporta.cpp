/*
 * Counts, selects, formats and writes the points of a Trabajo as text lines. The analysis has to
 * run first: it counts the scopes, collects the polyline vertices and widens the column widths,
 * and the scope list and the line writer then work from that result. Points are numbered from 1,
 * and indices outside 1 to NPuntos are dropped when a scope is counted or listed, so the line
 * writer can index without checks. The finished text goes through a QSaveFile, so a failed write
 * leaves an existing file as it was.
 */
#include "exchange/puntos_exporta.h"

#include "core/numeros_texto.h"
#include "platform/cp1252.h"
#include "platform/disco.h"

#include <QSaveFile>
#include <cfenv>
#include <cmath>

namespace qlm {

namespace {

int digitos_lp(int64_t n) { return int(QString::number(n).size()); }

// A layer index must lie inside both the layer count and the array's bound. The empty name is
// static because the function returns a reference.
const QString& nombre_capa_lp(const Trabajo& w, int32_t i) {
    static const QString vacio;
    const int32_t c = w.PtoCapa[i];
    return c >= 0 && c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior() ? w.Capa_Datos[c].Nombre : vacio;
}

// Only -1 counts as on; an index outside the layers counts as off.
bool capa_activa_lp(const Trabajo& w, int32_t c) {
    return c >= 0 && c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior() && w.Capa_Datos[c].Activa == -1;
}

QString coordenada_lp(double v) { return Formato_Num(v, 3); }

// m is the running count of measured points, so the sequence column is as wide as that count: 120
// points give 3. Coordinates are measured on the same text that is later written.
void mide_lp(const Trabajo& w, int32_t i, int32_t& m, std::array<int, 8>& a) {
    ++m;
    a[0] = std::max(a[0], digitos_lp(m));
    const double c[3] = {w.PtoX[i], w.PtoY[i], w.PtoZ[i]};
    for (int k = 0; k < 3; ++k) a[3 + k] = std::max(a[3 + k], int(coordenada_lp(c[k]).size()));
    a[6] = std::max(a[6], int(w.PtoCod[i].size()));
    a[2] = std::max(a[2], int(w.PtoNum[i].size()));
    a[7] = std::max(a[7], int(nombre_capa_lp(w, i).size()));
}

void blancos_lp(QString& t, qsizetype n) {
    if (n > 0) t.append(QString(n, u' '));
}

} // namespace

void Lista_Puntos_Analiza(const Trabajo& w, std::span<const int32_t> seleccion, int ambito, Lista_Puntos_Analisis& a) {
    const int32_t n = std::max(w.NPuntos, 0);
    int32_t m = 0;
    int32_t sel = 0;
    for (const int32_t i : seleccion) {
        if (i < 1 || i > n) continue;
        ++sel;
        if (ambito == 2) mide_lp(w, i, m, a.Anchos);
    }
    // One flag per point, with slot 0 unused. A vertex shared by several polylines is counted
    // once, and reading the flags in index order gives the ascending list.
    std::vector<char> marca(size_t(n) + 1, 0);
    for (int32_t p = 1; p <= w.NPol && p <= w.Poli_Datos.Limite_Superior(); ++p) {
        const Poli_Datos& pol = w.Poli_Datos[p];
        if (!capa_activa_lp(w, pol.Capa)) continue;
        for (int32_t j = 1; j <= pol.NVertices && j <= pol.Vertices.Limite_Superior(); ++j) {
            const int32_t v = pol.Vertices[j];
            if (v >= 1 && v <= n) marca[size_t(v)] = 1;
        }
    }
    a.Ptos_Polilineas.clear();
    int32_t en_capas = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (marca[size_t(i)]) {
            a.Ptos_Polilineas.push_back(i);
            if (ambito == 4) mide_lp(w, i, m, a.Anchos);
        }
        if (capa_activa_lp(w, w.PtoCapa[i])) {
            ++en_capas;
            if (ambito == 3) mide_lp(w, i, m, a.Anchos);
        }
        if (ambito == 1) mide_lp(w, i, m, a.Anchos);
    }
    a.Cuentas = {n, sel, en_capas, int32_t(a.Ptos_Polilineas.size())};
    // Número is the point's own index, which can reach n in any scope, so its width comes from the
    // whole drawing and not from the measured points.
    a.Anchos[1] = digitos_lp(n);
    a.Total_Ambito = ambito >= 1 && ambito <= 4 ? a.Cuentas[size_t(ambito - 1)] : 0;
}

std::vector<int32_t> Lista_Puntos_Ambito(const Trabajo& w, std::span<const int32_t> seleccion, int ambito,
                                         const Lista_Puntos_Analisis& a) {
    std::vector<int32_t> r;
    const int32_t n = std::max(w.NPuntos, 0);
    switch (ambito) {
    case 1:
        r.reserve(size_t(n));
        for (int32_t i = 1; i <= n; ++i) r.push_back(i);
        break;
    case 2:
        // A point selected twice gives two lines, as the analysis also counted it twice.
        for (const int32_t i : seleccion)
            if (i >= 1 && i <= n) r.push_back(i);
        break;
    case 3:
        for (int32_t i = 1; i <= n; ++i)
            if (capa_activa_lp(w, w.PtoCapa[i])) r.push_back(i);
        break;
    case 4:
        // The stored list may come from an earlier analysis, so it is checked against the present
        // point count.
        for (const int32_t i : a.Ptos_Polilineas)
            if (i >= 1 && i <= n) r.push_back(i);
        break;
    default: break;
    }
    return r;
}

void Lista_Puntos_Linea(const Trabajo& w, int32_t i, int64_t secuencia, const Lista_Puntos_Opciones& o,
                        const Lista_Puntos_Analisis& a, QString& t) {
    const bool columnas = o.Separador.isEmpty();
    bool primero = true;
    // The separator goes before a ticked field unless it is the first one, so a line neither
    // starts nor ends with it.
    const auto campo = [&](bool marcado, auto&& escribe) {
        if (!marcado) return;
        if (!columnas && !primero) t.append(o.Separador);
        primero = false;
        escribe();
    };
    // Right-aligned with one blank between columns: 42 in a width of 3 gets 3 + 1 - 2 = 2 blanks.
    const auto entero = [&](int64_t v, int ancho) {
        const QString s = QString::number(v);
        if (columnas) blancos_lp(t, ancho + 1 - s.size());
        t.append(s);
    };
    const auto texto = [&](const QString& s, int ancho) {
        if (columnas) blancos_lp(t, std::max<qsizetype>(1, ancho - s.size() + 1));
        t.append(s);
    };
    // The padding counts only the digits before the point, which lines the points up: in a width
    // of 7, "123.456" gets 5 blanks and "12.5" gets 6. Without a point the whole text counts.
    const auto numero = [&](double v, int ancho) {
        const QString s = coordenada_lp(v);
        if (columnas) {
            const qsizetype punto = s.indexOf(u'.');
            blancos_lp(t, ancho + 1 - (punto < 0 ? s.size() : punto));
        }
        t.append(s);
    };
    campo(o.Campos[7], [&] { entero(secuencia, a.Anchos[0]); });
    campo(o.Campos[0], [&] { entero(i, a.Anchos[1]); });
    campo(o.Campos[1], [&] { texto(w.PtoNum[i], a.Anchos[2]); });
    campo(o.Campos[2], [&] { numero(w.PtoX[i], a.Anchos[3]); });
    campo(o.Campos[3], [&] { numero(w.PtoY[i], a.Anchos[4]); });
    campo(o.Campos[4], [&] { numero(w.PtoZ[i], a.Anchos[5]); });
    campo(o.Campos[5], [&] { texto(w.PtoCod[i], a.Anchos[6]); });
    campo(o.Campos[6], [&] { texto(nombre_capa_lp(w, i), a.Anchos[7]); });
    t.append(QStringLiteral("\r\n"));
}

// Reading stops at the first character that does not fit: "12.5abc" gives 12, "13.5" gives 14 and
// "1,5" gives 1. A lone sign fails the conversion and gives 0.
int32_t Lista_Puntos_Inicio(const QString& texto) {
    const QByteArray b = texto.trimmed().toLatin1();
    // The longest leading part that reads as a decimal number with a point.
    qsizetype k = 0;
    if (k < b.size() && (b[k] == '-' || b[k] == '+')) ++k;
    while (k < b.size() && std::isdigit(uchar(b[k]))) ++k;
    if (k < b.size() && b[k] == '.') {
        ++k;
        while (k < b.size() && std::isdigit(uchar(b[k]))) ++k;
    }
    bool ok = false;
    const double v = QString::fromLatin1(b.left(k)).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0;
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined.
    const double r = std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0));
    return int32_t(r);
}

QString Lista_Puntos_Ruta(const QString& ruta) {
    if (ruta.isEmpty()) return ruta;
    const QString m = ruta.toUpper();
    if (m.contains(QStringLiteral(".TXT")) || m.contains(QStringLiteral(".PUN"))) return ruta;
    return ruta + QStringLiteral(".Txt");
}

bool Lista_Puntos_Escribe(const QString& ruta, const QString& texto, QString& error) {
    QSaveFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        error = Motivo_Escritura(f, errno);
        return false;
    }
    // The result of the write is not tested here: QSaveFile remembers a write error and then makes
    // commit fail.
    f.write(Cp1252_Codifica(texto + QStringLiteral("\r\n")));
    errno = 0;
    if (!f.commit()) {
        error = Motivo_Escritura(f, errno);
        return false;
    }
    return true;
}

} // namespace qlm
