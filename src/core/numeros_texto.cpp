/*
 * Reads numbers out of loosely typed text and writes them back with a fixed "." separator.
 * Val_Texto and Val_Punto share lee_numero, which copies the accepted characters into a plain
 * ASCII buffer and lets std::from_chars convert it. Writing goes the other way: digitos15 breaks
 * the double into decimal digits, redondea shortens them and escribe_fijo lays them out, so
 * rounding is done on decimal text and not on the binary value. Chainages, grouped counts and
 * column cells are built on those texts. Values that are not finite must be turned away before
 * digitos15, as Texto_General and Formato_Num do.
 */
#include "core/numeros_texto.h"

#include "core/error_vb.h"
#include "platform/dialogos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace qlm {

namespace {

// A growing character buffer that stays on the stack for every ordinary number.
class Buffer {
public:
    // The first character that no longer fits copies the full fixed array into largo_, which from
    // then on holds the whole text. That is why a non-empty largo_ is enough for Datos to choose
    // the source. There is no terminating zero, so Datos must be used together with Tamano.
    void Pon(char c) {
        if (n_ < sizeof(fijo_)) {
            fijo_[n_++] = c;
            return;
        }
        if (largo_.empty()) largo_.assign(fijo_, n_);
        largo_ += c;
        ++n_;
    }
    const char* Datos() const { return largo_.empty() ? fijo_ : largo_.data(); }
    size_t Tamano() const { return n_; }

private:
    char fijo_[96];
    size_t n_ = 0;
    std::string largo_;
};

// A carriage return is not in the set, so it ends a number instead of being skipped.
bool es_blanco(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Hexadecimal or octal whole number after "&H" / "&O"; `i` points past the letter.
double lee_base(QStringView t, qsizetype i, int base) {
    uint64_t v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (es_blanco(c)) continue;
        int d = -1;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        else if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        // A digit too big for the base ends the number like any other character: "&O18" reads as
        // 1.
        if (d < 0 || d >= base) break;
        // Tests before multiplying that v * base + d still fits in 64 bits; a longer number gives
        // 0 instead of wrapping round.
        if (v > (UINT64_MAX - uint64_t(d)) / uint64_t(base)) return 0;
        v = v * uint64_t(base) + uint64_t(d);
    }
    return double(v);
}

// Accepts characters one by one into the buffer, dropping blanks even between digits, so "1 234.5"
// reads as 1234.5. The flags allow one sign, one point and one converted comma; whatever breaks
// that order ends the mantissa.
double lee_numero(QStringView t, bool coma_es_punto) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && es_blanco(t[i].unicode())) ++i;
    if (i < n && t[i] == u'&') {
        qsizetype j = i + 1;
        while (j < n && es_blanco(t[j].unicode())) ++j;
        if (j < n && (t[j] == u'H' || t[j] == u'h')) return lee_base(t, j + 1, 16);
        if (j < n && (t[j] == u'O' || t[j] == u'o')) return lee_base(t, j + 1, 8);
        return 0;
    }
    Buffer b;
    // Starting as already used makes a comma end the number for Val_Texto. With Val_Punto, "1,5,2"
    // turns the first comma into a point and stops at the second, giving 1.5.
    bool coma_usada = !coma_es_punto;
    bool punto = false, digitos = false, signo = false;
    // Mantissa.
    for (; i < n; ++i) {
        char16_t c = t[i].unicode();
        if (es_blanco(c)) continue;
        if (c == u',' && !coma_usada) {
            coma_usada = true;
            c = u'.';
        }
        if ((c == u'+' || c == u'-') && !signo && !digitos && !punto) {
            signo = true;
            // A plus is accepted but not copied, because std::from_chars rejects a leading "+".
            if (c == u'-') b.Pon('-');
            continue;
        }
        if (c >= u'0' && c <= u'9') {
            digitos = true;
            b.Pon(char(c));
            continue;
        }
        if (c == u'.' && !punto) {
            punto = true;
            b.Pon('.');
            continue;
        }
        break;
    }
    // A lone sign or point stops here, so the conversion below has at least one digit to work on.
    if (!digitos) return 0;
    // Exponent: only when at least one digit follows the letter and its sign.
    if (i < n) {
        const char16_t c = t[i].unicode();
        if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
            qsizetype j = i + 1;
            char signo_e = 0;
            bool hay = false;
            // Exponent digits are collected apart and joined to the mantissa only once one has
            // been seen; "5E" or "5E+" therefore still reads as 5. The letter D is rewritten as
            // "e", the one std::from_chars knows.
            Buffer e;
            for (; j < n; ++j) {
                const char16_t d = t[j].unicode();
                if (es_blanco(d)) continue;
                if ((d == u'+' || d == u'-') && !signo_e && !hay) {
                    signo_e = char(d);
                    continue;
                }
                if (d >= u'0' && d <= u'9') {
                    hay = true;
                    e.Pon(char(d));
                    continue;
                }
                break;
            }
            if (hay) {
                b.Pon('e');
                if (signo_e == '-') b.Pon('-');
                for (size_t k = 0; k < e.Tamano(); ++k) b.Pon(e.Datos()[k]);
            }
        }
    }
    double v = 0;
    const char* p = b.Datos();
    auto r = std::from_chars(p, p + b.Tamano(), v, std::chars_format::general);
    if (r.ec != std::errc()) return 0;
    return v == 0 ? 0.0 : v; // no negative zero
}

// The decimal digits of a double at 15 significant digits: value = 0.d0d1d2... x 10^(exp + 1),
// that is d0.d1d2... x 10^exp. No digits for zero.
struct Digitos {
    char d[17];
    int n = 0;
    int exp = 0;
    bool negativo = false;
};

// Fourteen decimals in scientific form give 15 significant digits, which hides binary noise:
// 2.675, stored slightly below that value, comes out as 2675 with exp 0. Trailing zeros are
// removed, so n is the count of digits that matter and 0 means zero. The value must be finite,
// since "inf" or "nan" would be copied as digits.
Digitos digitos15(double x) {
    Digitos r;
    if (x == 0) return r;
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof(buf) - 1, x, std::chars_format::scientific, 14);
    *res.ptr = '\0'; // to_chars does not terminate; the exponent is read with atoi below
    const char* p = buf;
    if (*p == '-') {
        r.negativo = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') r.d[r.n++] = *p;
    r.exp = (p < res.ptr) ? std::atoi(p + 1) : 0;
    while (r.n > 0 && r.d[r.n - 1] == '0') --r.n;
    return r;
}

// Rounds the digits to `dec` decimals, halves away from zero.
void redondea(Digitos& g, int dec) {
    const int k = g.exp + dec + 1; // digits kept
    if (k >= g.n) return;
    // The first digit lies more than one place beyond the last decimal kept, so nothing can round
    // up: 0.004 at 1 decimal has k = -1 and becomes zero.
    if (k < 0) {
        g.n = 0;
        return;
    }
    const bool sube = g.d[k] >= '5';
    g.n = k;
    // Cutting can expose zeros, as 1.204 at 2 decimals leaves 120; they go, and n may drop to 0.
    if (!sube) {
        while (g.n > 0 && g.d[g.n - 1] == '0') --g.n;
        return;
    }
    int i = k - 1;
    while (i >= 0 && g.d[i] == '9') --i;
    if (i < 0) {
        // Carry past the first digit (also the case k == 0): one unit of the next place up.
        g.d[0] = '1';
        g.n = 1;
        g.exp += 1;
        return;
    }
    // The nines passed over are dropped rather than set to 0, because digito supplies zeros beyond
    // n. 1.2997 at 3 decimals becomes the digits 13 and is written "1.300".
    g.d[i] += 1;
    g.n = i + 1;
}

// Positions outside the stored digits read as 0, which supplies both the zeros after the point in
// 0.05 and the trailing ones in 1200.
char digito(const Digitos& g, int i) { return (i >= 0 && i < g.n) ? g.d[i] : '0'; }

// Writes the digits in fixed notation with exactly `dec` decimals.
QString escribe_fijo(const Digitos& g, int dec) {
    QString s;
    s.reserve(g.exp + dec + 4);
    // A negative value rounded away to nothing has n = 0 and loses its sign, so -0.001 at 2
    // decimals gives "0.00".
    if (g.negativo && g.n > 0) s += u'-';
    if (g.n == 0 || g.exp < 0) s += u'0';
    else
        for (int i = 0; i <= g.exp; ++i) s += QChar::fromLatin1(digito(g, i));
    if (dec > 0) {
        s += u'.';
        for (int j = 1; j <= dec; ++j) s += QChar::fromLatin1(g.n == 0 ? '0' : digito(g, g.exp + j));
    }
    return s;
}

QString rellena_izquierda(const QString& s, int ancho) {
    if (ancho > s.size()) return QString(ancho - s.size(), u' ') + s;
    return s;
}

} // namespace

double Val_Texto(QStringView texto) { return lee_numero(texto, false); }

double Val_Punto(QStringView texto) { return lee_numero(texto, true); }

// Only the sign of the resulting power of ten is checked, so the answer has meaning only for text
// already found out of range; "12" would also give true. For "0.001e-400" the first significant
// digit has power -3, the sum is -403 and the result is false.
bool Numero_Desborda(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    // The power of ten of the first significant digit: digits before the point count it up from
    // the first of them not 0, zeros after the point down.
    int64_t potencia = 0;
    bool significativa = false, punto = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            punto = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        if (!punto) {
            if (significativa) ++potencia;
            else if (c != '0') significativa = true;
        } else if (!significativa) {
            --potencia;
            if (c != '0') significativa = true;
        }
    }
    if (!significativa) return false;
    // The exponent, held far beyond any digits a text can carry.
    int64_t exponente = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool menos = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        // The cap keeps the multiplication by 10 within 64 bits however many exponent digits
        // follow.
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) exponente = std::min<int64_t>(exponente * 10 + (s[i] - '0'), int64_t(1) << 40);
        if (menos) exponente = -exponente;
    }
    return potencia + exponente >= 0;
}

QString Texto_General(double valor) {
    if (!std::isfinite(valor)) return QString();
    Digitos g = digitos15(valor);
    if (g.n == 0) return QStringLiteral("0");
    // Fixed notation covers 0.0001 up to just below 1E+15. The decimals are the digits left after
    // the units: 1234.5 has n = 5 and exp = 3, hence 1, while 1200 has n = 2 and the negative
    // result is raised to 0.
    if (g.exp > -5 && g.exp < 15) {
        const int dec = std::max(0, g.n - 1 - g.exp);
        return escribe_fijo(g, dec);
    }
    QString s;
    if (g.negativo) s += u'-';
    s += QChar::fromLatin1(g.d[0]);
    if (g.n > 1) {
        s += u'.';
        for (int i = 1; i < g.n; ++i) s += QChar::fromLatin1(g.d[i]);
    }
    s += g.exp < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    const int e = std::abs(g.exp);
    if (e < 10) s += u'0';
    s += QString::number(e);
    return s;
}

// Recognises an untouched field by formatting the value again, so `decimales` must be the count
// used to fill it, without padding. With 1.23456 shown as "1.23", the unchanged text gives back
// 1.23456.
double Campo_Numero(const QString& texto, double valor, int decimales) {
    return texto == Formato_Num(valor, decimales) ? valor : Val_Punto(texto);
}

QString Formato_Num(double valor, int decimales, int ancho) {
    if (!std::isfinite(valor)) return QString();
    const int dec = std::clamp(decimales, 0, 15);
    Digitos g = digitos15(valor);
    redondea(g, dec);
    QString s = escribe_fijo(g, dec);
    if (ancho > 0) {
        // Align on the part before the point, counting the decimals actually written.
        const int antes = int(s.size()) - (dec > 0 ? dec + 1 : 0);
        if (ancho > antes) s = QString(ancho - antes, u' ') + s;
    }
    return s;
}

QString Numero_Mensaje(const QString& texto, double valor) {
    // Counts every digit written, decimals and zeros included, not just the significant ones.
    return std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }) <= 15 ? texto : Texto_General(valor);
}

QString Formato_Num(const QString& valor, int decimales, int ancho) {
    // Text holding no number reads as 0 and is written as such: "abc" with 2 decimals gives
    // "0.00".
    return Formato_Num(Val_Punto(valor), decimales, ancho);
}

// Splits the absolute value into whole metres and fraction, and rounds the fraction first so that
// its carry reaches the kilometres. For 999.9996 the fraction becomes "1.000", m rises to 1000 and
// the text is "1+000.000".
QString Formato_PK(double x, int ancho) {
    if (!std::isfinite(x)) return QString();
    const bool negativo = x < 0;
    const double a = std::fabs(x);
    double m = std::floor(a);
    const double f = a - m;
    QString fraccion;
    if (f > 0) {
        fraccion = Formato_Num(f, 3);       // "0.250", or "1.000" when it rounds up
        if (fraccion.startsWith(u'1')) {
            m += 1;
            fraccion = QStringLiteral(".000");
        } else {
            fraccion = fraccion.mid(1);
        }
    }
    // The metres within the kilometre from the remainder, exact at any size (a difference of
    // large values can round outside 0..999).
    const double resto = std::fmod(m, 1000.0);
    const int metros = int(resto);
    const double km = (m - resto) / 1000;
    const QString km_t = QString::number(km, 'f', 0);
    QString s;
    // With no whole kilometre the separator alone carries the sign: -250 gives "0-250".
    if (negativo && km != 0) s += u'-';
    if (ancho > km_t.size()) s += QString(ancho - km_t.size(), u' ');
    s += km_t;
    s += negativo ? u'-' : u'+';
    s += QStringLiteral("%1").arg(metros, 3, 10, QChar(u'0'));
    s += fraccion;
    return s;
}

double HV(const QString& texto, int16_t bandera, double& H, double& V) {
    const QString formato = QStringLiteral("Tu Talud ") + texto + QStringLiteral(" debe tener el formato 'H/V' ejemplo:'1/2'");
    const QString valores = QStringLiteral("Tu Talud ") + texto + QStringLiteral(" debe tener valores mayores de 0 con el formato '3/2'");
    const QString mal = QStringLiteral("Talud mal esrito");
    const qsizetype barra = texto.indexOf(u'/');
    // Shared way out for text that cannot be split and for a quotient of 0. Only `bandera` -1
    // shows the message, and then H and V are not touched here; otherwise the slope falls back to
    // 1/1.
    auto sin_barra = [&](const QString& mensaje) -> double {
        if (bandera == -1) {
            MsgBox(mensaje, msg::Ok | msg::Informacion, mal);
            return -1;
        }
        H = 1;
        V = 1;
        return 1;
    };
    if (barra < 0 || texto.size() <= 2) return sin_barra(formato);
    H = Val_Punto(QStringView(texto).left(barra));
    V = Val_Punto(QStringView(texto).mid(barra + 1));
    if (H > 0 && V > 0) {
        const double q = V / H;
        // Both parts can be positive and the quotient still underflow to 0, as with
        // "1e300/1e-300".
        if (q == 0) return sin_barra(valores);
        return q;
    }
    // This message appears whatever `bandera` is, and H and V keep the values just read.
    MsgBox(valores, msg::Ok | msg::Informacion, QStringLiteral("Talud erroreo:"));
    return -1;
}

namespace {

// A point between groups of three characters counted from the right.
QString con_puntos(const QString& valor) {
    const qsizetype L = valor.size();
    QString s;
    s.reserve(L + 7);
    for (qsizetype i = 0; i < L; ++i) {
        if (i > 0 && (L - i) % 3 == 0) s += u'.';
        s += valor[i];
    }
    return s;
}

} // namespace

QString Texto_Millares(const QString& valor) {
    if (valor.isEmpty()) return QString();
    // More than 18 characters are replaced by a single blank, while empty text stays empty.
    if (valor.size() > 18) return QStringLiteral(" ");
    return u' ' + con_puntos(valor);
}

QString Numero_Con_Miles(const QString& valor) {
    if (valor.isEmpty()) return QString();
    if (valor.size() > 18) return QStringLiteral(" ");
    return con_puntos(valor) + u' ';
}

QString Numero_Con_Miles(int64_t valor) { return Numero_Con_Miles(QString::number(valor)); }

QString Texto_Millares(double valor) { return Texto_Millares(Texto_General(valor)); }

QString Texto_Rellena_Espacios(const QString& valor, int ancho) {
    // The strict comparison guarantees a leading blank: "123" in width 4 is padded to " 123",
    // whereas "1234" takes the other path and comes out 5 characters wide.
    if (ancho > 0 && valor.size() < ancho) return rellena_izquierda(valor, ancho);
    return u' ' + valor;
}

QString Texto_Rellena_Espacios(double valor, int ancho) { return Texto_Rellena_Espacios(Texto_General(valor), ancho); }

// The rows must stay in descending order, since the search stops at the first match. The
// comparison is strict: 130 exceeds 100 and gives 50, but exactly 100 falls to the next row and
// gives 20. Spans of 0.0002 or less in size give 0, which a caller must not use as a divisor or
// loop step.
double Paso_Escala(double s) {
    // Threshold and step of each row; the first row whose threshold the span exceeds wins.
    static constexpr double filas[][2] = {
        {10000000, 5000000}, {5000000, 2000000}, {2000000, 1000000}, {1000000, 500000}, {500000, 200000},
        {200000, 100000},    {100000, 50000},    {50000, 20000},     {20000, 10000},    {10000, 5000},
        {5000, 2000},        {2000, 1000},       {1000, 500},        {500, 200},        {200, 100},
        {100, 50},           {50, 20},           {20, 10},           {10, 5},           {5, 2},
        {2, 1},              {1, 0.5},           {0.1, 0.2},         {0.05, 0.1},       {0.02, 0.05},
        {0.01, 0.02},        {0.005, 0.01},      {0.002, 0.005},     {0.001, 0.002},    {0.0005, 0.001},
        {0.0002, 0.0005},
    };
    const double a = std::fabs(s);
    for (const auto& f : filas)
        if (a > f[0]) return s < 0 ? -f[1] : f[1];
    return 0;
}

QString Numero_Con_Blanco(int64_t n) { return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n); }

// On text made only of spaces the first loop brings a up to b, so the second does nothing and the
// result is empty.
QString Sin_Blancos(const QString& t) {
    qsizetype a = 0, b = t.size();
    while (a < b && t[a] == u' ') ++a;
    while (b > a && t[b - 1] == u' ') --b;
    return t.mid(a, b - a);
}

} // namespace qlm
