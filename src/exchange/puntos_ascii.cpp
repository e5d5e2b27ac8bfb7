/*
 * Reads point lists from text, line by line, and clips them by a polygon. Puntos_Texto_Lee settles
 * the encoding once for the whole list, then splits each line with divide_pt, reads its numbers
 * with campo_pt and keeps the point if it lies inside the polygon. The columns are either stated
 * by the caller or recognised anew on each line. The polygon helpers also serve on their own: one
 * builds the polygon from a drawing's polyline, another counts crossings, and Recorte_Poligono
 * adds a box that spares most of that counting for points far away.
 */
#include "exchange/puntos_ascii.h"

#include "core/numeros_texto.h"
#include "platform/cp1252.h"

#include <QUtf8StringView>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace qlm {

namespace {

constexpr const char* kColumnas_Pt[] = {"", "NXYZC", "NYXZC", "XYZC", "YXZC", "NXYZ", "XYZ", "NXY", "XY"};

using Trozo_Pt = std::string_view;

// Coordinates beyond a million kilometres are no survey's: a line that holds one is refused.
constexpr double kMaximo_Pt = 1e9;

// Texto lets the caller try another layout for the line; Imposible makes recognition refuse the
// line outright.
enum class Campo_Pt { Numero, Texto, Imposible };

// A number field: the whole field must read, and the value be finite and within ±kMaximo_Pt.
// A field that reads as a number outside that (1e308, inf, nan, 1e400) is Imposible.
Campo_Pt campo_pt(Trozo_Pt t, bool coma, double& v) {
    // The length limit keeps the copy within b.
    if (t.empty() || t.size() > 64) return Campo_Pt::Texto;
    std::array<char, 65> b;
    size_t n = 0;
    size_t i = 0;
    // std::from_chars does not accept a leading plus sign.
    if (t[0] == '+') i = 1;
    for (; i < t.size(); ++i) b[n++] = (coma && t[i] == ',') ? '.' : t[i];
    if (n == 0) return Campo_Pt::Texto;
    const auto r = std::from_chars(b.data(), b.data() + n, v, std::chars_format::general);
    // The whole field must be consumed: "12a" stops at the a, and "1,234,5" becomes "1.234.5" and
    // stops at its second point. Both count as text.
    if (r.ptr != b.data() + n) return Campo_Pt::Texto;
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold reads as 0; too large is no coordinate.
        if (Numero_Desborda(std::string_view(b.data(), n))) return Campo_Pt::Imposible;
        // std::from_chars leaves v untouched when the result is out of range, so the zero is set
        // by hand.
        v = 0;
        return Campo_Pt::Numero;
    }
    if (r.ec != std::errc()) return Campo_Pt::Texto;
    return std::isfinite(v) && std::fabs(v) <= kMaximo_Pt ? Campo_Pt::Numero : Campo_Pt::Imposible;
}

// On false, v may still have been overwritten, by 2e9 for instance; use it only after a true.
bool numero_pt(Trozo_Pt t, bool coma, double& v) { return campo_pt(t, coma, v) == Campo_Pt::Numero; }

// Includes the carriage return, so CRLF line ends vanish when the line is trimmed.
bool blanco_pt(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

Trozo_Pt recorta_pt(Trozo_Pt t) {
    while (!t.empty() && blanco_pt(t.front())) t.remove_prefix(1);
    while (!t.empty() && blanco_pt(t.back())) t.remove_suffix(1);
    return t;
}

// Splits a line into at most `max` fields; the last one keeps the rest of the line (the code may
// hold separators). Returns the count.
size_t divide_pt(Trozo_Pt linea, char16_t sep, std::array<Trozo_Pt, 8>& f, size_t max) {
    // The fields are views into the line, not copies. Entries of f from n onwards keep whatever an
    // earlier call left, so callers must look at the count before using them.
    size_t n = 0;
    Trozo_Pt resto = recorta_pt(linea);
    const bool en_blancos = sep == u' ' || sep == 0;
    const auto es_sep = [&](char c) {
        if (sep == 0) return blanco_pt(c) || c == ';';
        if (sep == u' ') return blanco_pt(c);
        return c == char(sep);
    };
    while (!resto.empty() && n < max) {
        if (n == max - 1) {
            f[n++] = recorta_pt(resto);
            break;
        }
        size_t k = 0;
        while (k < resto.size() && !es_sep(resto[k])) ++k;
        f[n++] = recorta_pt(resto.substr(0, k));
        if (k == resto.size()) break;
        resto = resto.substr(k + 1);
        // A run of blanks, or of blanks and semicolons when sep is 0, counts as one separator.
        // With an explicit comma, semicolon or tab only the blanks after it are dropped, so "1,,2"
        // keeps its empty middle field.
        if (en_blancos) {
            while (!resto.empty() && es_sep(resto.front())) resto.remove_prefix(1);
        } else {
            while (!resto.empty() && blanco_pt(resto.front())) resto.remove_prefix(1);
        }
    }
    return n;
}

class Texto_Fuente_Pt {
public:
    explicit Texto_Fuente_Pt(bool utf8) : utf8_(utf8) {}
    QString operator()(Trozo_Pt t) const {
        if (t.empty()) return QString();
        // Wraps the field's bytes without copying them; the array lives only for the decoding on
        // the next line.
        const QByteArray b = QByteArray::fromRawData(t.data(), qsizetype(t.size()));
        return utf8_ ? QString::fromUtf8(b) : Cp1252_Decodifica(b);
    }

private:
    bool utf8_;
};

} // namespace

std::span<const char* const> Columnas_Ofrecidas() { return kColumnas_Pt; }

// Indices start at 1. A polyline number out of range gives an empty polygon, which
// Punto_En_Poligono treats as containing nothing.
Poligono_Recorte Poligono_De_Polilinea(const Trabajo& w, int32_t pol) {
    Poligono_Recorte r;
    if (pol < 1 || pol > w.NPol) return r;
    const Poli_Datos& p = w.Poli_Datos[pol];
    for (int32_t j = 1; j <= p.NVertices && j <= p.Vertices.Limite_Superior(); ++j) {
        const int32_t v = p.Vertices[j];
        if (v < 1 || v > w.NPuntos) continue;
        r.X.push_back(w.PtoX[v]);
        r.Y.push_back(w.PtoY[v]);
    }
    return r;
}

bool Punto_En_Poligono(double x, double y, const Poligono_Recorte& p) {
    const size_t n = std::min(p.X.size(), p.Y.size());
    if (n < 3) return false;
    bool dentro = false;
    // j trails i and starts at the last vertex, which closes the polygon. A repeated closing
    // vertex only adds a side of no length, which is never crossed.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p.X[i], yi = p.Y[i], xj = p.X[j], yj = p.Y[j];
        // A side counts when exactly one end is above y. A vertex at that height is thus not
        // counted twice, and horizontal sides are passed over, so yj - yi is never zero. In the
        // square from (0,0) to (10,10), the point (5,5) has one crossing to its right, at x = 10,
        // and is inside.
        if ((yi > y) != (yj > y)) {
            const double xc = xi + (y - yi) * (xj - xi) / (yj - yi);
            if (x < xc) dentro = !dentro;
        }
    }
    return dentro;
}

Recorte_Poligono::Recorte_Poligono(const Poligono_Recorte& p) : p_(&p) {
    const size_t n = std::min(p.X.size(), p.Y.size());
    caja_ = n >= 3;
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (size_t i = 0; i < n && caja_; ++i) {
        // Fewer than three vertices, or one that is not finite, leave caja_ false, and Dentro then
        // goes straight to the full count.
        caja_ = std::isfinite(p.X[i]) && std::isfinite(p.Y[i]);
        x0 = std::min(x0, p.X[i]), x1 = std::max(x1, p.X[i]);
        y0 = std::min(y0, p.Y[i]), y1 = std::max(y1, p.Y[i]);
    }
    // For x from 500000 to 500100 the margin is about 0.001. The tiny constant keeps it above zero
    // when every x is 0. Only x needs it, since the crossing test compares y without rounding.
    // Without a box the limits may be meaningless, but Dentro looks at caja_ first.
    const double margen = 1e-9 * (std::abs(x0) + std::abs(x1) + (x1 - x0)) + 1e-300;
    x0_ = x0 - margen, x1_ = x1 + margen, y0_ = y0, y1_ = y1;
}

Lectura_Puntos Puntos_Texto_Lee(const QByteArray& bytes, const Formato_Puntos_Texto& formato,
                                const Poligono_Recorte* poligono, const Avance_Lectura& avance) {
    Lectura_Puntos r;
    std::optional<Recorte_Poligono> recorte;
    if (poligono) recorte.emplace(*poligono);
    // Decided over all the bytes: a single invalid sequence makes the whole list Windows-1252, so
    // names are not decoded differently from line to line.
    const bool utf8 = QUtf8StringView(bytes.constData(), bytes.size()).isValidUtf8();
    const Texto_Fuente_Pt texto(utf8);
    std::string_view todo(bytes.constData(), size_t(bytes.size()));
    if (utf8 && todo.starts_with("\xEF\xBB\xBF")) todo.remove_prefix(3);
    const QString cols = formato.Columnas;
    std::array<Trozo_Pt, 8> f;
    size_t inicio = 0;
    int64_t lineas = 0;
    while (inicio < todo.size()) {
        // Reports every 4096 lines, blank ones included; the counter only moves when there is a
        // report to call.
        if (avance && (++lineas & 4095) == 0 && !avance(int64_t(inicio), int64_t(todo.size()))) {
            r.Puntos.clear();
            r.Abortada = true;
            return r;
        }
        size_t fin = todo.find('\n', inicio);
        if (fin == std::string_view::npos) fin = todo.size();
        const Trozo_Pt linea = todo.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (recorta_pt(linea).empty()) continue;
        Punto_Texto p;
        bool ok = false;
        if (!cols.isEmpty()) {
            const char16_t sep = formato.Separador;
            const bool coma = formato.Coma_Decimal && sep != u',';
            // The last stated column takes the rest of the line. With "XYZ" and blanks, "1 2 3
            // tree" gives "3 tree" as Z and the line is refused; "XYZC" reads it. The cap of 8 is
            // the size of f.
            const size_t n = divide_pt(linea, sep, f, size_t(std::min<qsizetype>(cols.size(), 8)));
            bool hx = false, hy = false, hz = false;
            ok = true;
            for (size_t k = 0; k < size_t(cols.size()) && k < 8 && ok; ++k) {
                // A missing field is read as empty: harmless for a name or code, but a missing
                // coordinate refuses the line.
                const Trozo_Pt v = k < n ? f[k] : Trozo_Pt();
                switch (cols[qsizetype(k)].unicode()) {
                case 'N': p.Nombre = texto(v); break;
                case 'C': p.Codigo = texto(v); break;
                case 'X': ok = hx = numero_pt(v, coma, p.X); break;
                case 'Y': ok = hy = numero_pt(v, coma, p.Y); break;
                case 'Z': ok = hz = numero_pt(v, coma, p.Z); break;
                default: break;
                }
            }
            ok = ok && hx && hy && (hz || !cols.contains(u'Z'));
        } else {
            // "N X Y Z C" when the second to fourth fields are numbers, else "X Y Z C".
            // A line whose coordinates read as numbers of no plausible size is refused whole,
            // not read again with its columns shifted.
            bool imposible = false;
            // Tries one separator on the line; p is written only when it succeeds, so a failed try
            // leaves nothing behind for the next.
            const auto reconoce = [&](char16_t sep, bool coma) {
                const size_t n = divide_pt(linea, sep, f, 5);
                double a = 0, b = 0, c = 0;
                // Fields k0..k0+2 all read as numbers, one of them of no plausible size.
                const auto imposibles = [&](size_t k0) {
                    bool alguno = false;
                    for (size_t k = k0; k < k0 + 3; ++k) {
                        double x = 0;
                        const Campo_Pt r = campo_pt(f[k], coma, x);
                        if (r == Campo_Pt::Texto) return false;
                        alguno = alguno || r == Campo_Pt::Imposible;
                    }
                    return alguno;
                };
                // Must come before the normal reading: "1 2 3 1e12" would otherwise fail as "N X Y
                // Z" and pass as X, Y, Z with the code "1e12".
                if ((n >= 4 && imposibles(1)) || (n >= 3 && imposibles(0))) {
                    imposible = true;
                    return false;
                }
                if (n >= 4 && numero_pt(f[1], coma, a) && numero_pt(f[2], coma, b) && numero_pt(f[3], coma, c)) {
                    p.Nombre = texto(f[0]);
                    p.X = a, p.Y = b, p.Z = c;
                    if (n == 5) p.Codigo = texto(f[4]);
                    return true;
                }
                if (n >= 3 && numero_pt(f[0], coma, a) && numero_pt(f[1], coma, b) && numero_pt(f[2], coma, c)) {
                    p.X = a, p.Y = b, p.Z = c;
                    // Split again into four, so that the code keeps its separators: in "100 200 5
                    // big tree" the first split cut it into "big" and "tree".
                    if (divide_pt(linea, sep, f, 4) == 4) p.Codigo = texto(f[3]);
                    return true;
                }
                return false;
            };
            if (formato.Separador != 0) {
                ok = reconoce(formato.Separador, formato.Coma_Decimal && formato.Separador != u',');
            } else {
                // A line with commas and neither semicolons nor tabs is tried as comma-separated
                // first (its code may hold blanks); otherwise the comma is a decimal mark.
                const bool comas = linea.find(',') != Trozo_Pt::npos && linea.find_first_of("\t;") == Trozo_Pt::npos;
                // "100,5 200,5 3" fails as comma-separated, because "5 200" is no number, and then
                // reads by blanks as 100.5, 200.5 and 3. An implausible size in the first try
                // rules out the second.
                ok = (comas && reconoce(u',', false)) || (!imposible && reconoce(0, formato.Coma_Decimal));
            }
        }
        if (!ok) {
            ++r.Lineas_Saltadas;
            continue;
        }
        // Points outside the polygon are dropped without counting as skipped lines.
        if (recorte && !recorte->Dentro(p.X, p.Y)) continue;
        r.Puntos.push_back(std::move(p));
    }
    return r;
}

std::vector<Punto_Texto> Puntos_Texto_Lee(const QByteArray& bytes) {
    return Puntos_Texto_Lee(bytes, Formato_Puntos_Texto{}).Puntos;
}

} // namespace qlm
