/*
 * Turns the text of an elevation grid into a header, a thinned array of heights and, from these,
 * lists of points and triangles. The header is read first, and the offset it leaves tells the
 * height reader where to start. That reader counts kept nodes and triangles as it goes, so a
 * caller can size its spans before the two writers fill them. Its count and the triangle writer
 * apply the same rule to a square and must change together. NaN in the heights marks a node that
 * is not kept.
 */
#include "kernels/rejilla_asc.h"

#include <QList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

bool blanco_asc(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }

// The next blank-separated token at or after `i`; empty at the end of the text.
std::string_view siguiente_asc(const QByteArray& t, qsizetype& i) {
    const qsizetype n = t.size();
    while (i < n && blanco_asc(t[i])) ++i;
    const qsizetype ini = i;
    while (i < n && !blanco_asc(t[i])) ++i;
    return std::string_view(t.constData() + ini, size_t(i - ini));
}

// A number with "." or "," as its decimal point; false when the token is no number.
bool numero_asc(std::string_view s, double& v) {
    if (s.empty()) return false;
    // from_chars accepts a minus sign but no plus, so a leading one is dropped first.
    if (s.front() == '+') s.remove_prefix(1);
    char copia[64];
    // A token with a comma that does not fit the copy keeps its comma; from_chars then stops there
    // and the token is refused.
    if (s.find(',') != std::string_view::npos && s.size() < sizeof copia) {
        for (size_t j = 0; j < s.size(); ++j) copia[j] = s[j] == ',' ? '.' : s[j];
        s = std::string_view(copia, s.size());
    }
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole token must be used up, so "12abc" fails. from_chars also reads "nan" and "inf";
    // refusing them keeps NaN free to mean "not kept".
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

} // namespace

bool Rejilla_Cabecera_Lee(const QByteArray& texto, Rejilla_Cabecera& c, QString& error) {
    c = Rejilla_Cabecera{};
    // A corner of 0 is a valid value, so flags and not the values tell what was given.
    bool ncols = false, nrows = false, x = false, y = false, celda = false, xcentro = false, ycentro = false;
    qsizetype i = 0;
    for (;;) {
        const qsizetype antes = i;
        const std::string_view clave = siguiente_asc(texto, i);
        if (clave.empty() || !(std::isalpha(static_cast<unsigned char>(clave.front())))) {
            // The offset is the one from before this token, so the first height, already consumed
            // here, is read again by Rejilla_Lee.
            c.inicio_datos = antes;
            break;
        }
        const QByteArray k = QByteArray(clave.data(), qsizetype(clave.size())).toLower();
        double v = 0;
        if (!numero_asc(siguiente_asc(texto, i), v)) {
            error = QStringLiteral("La cabecera no da un número para ") + QString::fromLatin1(k);
            return false;
        }
        if (k == "ncols") c.ncols = int64_t(std::llround(v)), ncols = true;
        else if (k == "nrows") c.nrows = int64_t(std::llround(v)), nrows = true;
        else if (k == "xllcorner") c.xll = v, x = true;
        else if (k == "xllcenter") c.xll = v, x = xcentro = true;
        else if (k == "yllcorner") c.yll = v, y = true;
        else if (k == "yllcenter") c.yll = v, y = ycentro = true;
        else if (k == "cellsize") c.celda = v, celda = true;
        else if (k == "nodata_value") c.nodata = v, c.hay_nodata = true;
        else {
            error = QStringLiteral("Palabra desconocida en la cabecera: ") + QString::fromLatin1(k);
            return false;
        }
    }
    if (!ncols || !nrows || !x || !y || !celda) {
        error = QStringLiteral("Faltan datos en la cabecera (ncols, nrows, xllcorner, yllcorner y cellsize)");
        return false;
    }
    if (c.ncols < 1 || c.nrows < 1 || c.ncols > std::numeric_limits<int32_t>::max() ||
        c.nrows > std::numeric_limits<int32_t>::max() || !(c.celda > 0)) {
        error = QStringLiteral("La cabecera da un tamaño de rejilla imposible");
        return false;
    }
    // Done after the loop because cellsize may follow the centre's line: xllcenter 105 with cells
    // of 10 gives a corner of 100.
    if (xcentro) c.xll -= c.celda / 2;
    if (ycentro) c.yll -= c.celda / 2;
    return true;
}

bool Rejilla_Lee(const QByteArray& texto, const Rejilla_Cabecera& c, int k, const Rejilla_Caja* caja,
                 Rejilla_Resultado& r, QString& error, const std::function<void(int64_t, int64_t)>& avance) {
    r = Rejilla_Resultado{};
    if (k < 1) k = 1;
    // Rounded up because row and column 0 are taken: 10 columns with k = 3 give 4 (0, 3, 6 and 9).
    const int64_t columnas = (c.ncols + k - 1) / k, filas = (c.nrows + k - 1) / k;
    // Each height takes a character and a separator: a text too short for the header's grid is
    // refused before anything is sized from it.
    if (double(c.ncols) * double(c.nrows) > double(texto.size() - c.inicio_datos + 1) / 2) {
        error = QStringLiteral("Faltan alturas: el fichero es corto para %1 x %2 valores").arg(c.ncols).arg(c.nrows);
        return false;
    }
    const double previstos = double(columnas) * double(filas);
    if (previstos > 2e8) {
        error = QStringLiteral("La rejilla tiene demasiados nodos; elige un filtrado mayor");
        return false;
    }
    // Filled aside and moved into `r` at the end, so a failure halfway leaves `r` empty.
    Rejilla_Resultado leido;
    leido.cabecera = c;
    leido.k = k;
    leido.columnas = columnas;
    leido.filas = filas;
    // Reserved and written once: a height is stored where it is read, never zeroed first.
    std::vector<double>& Z = leido.Z;
    Z.reserve(size_t(previstos));
    constexpr double fuera = std::numeric_limits<double>::quiet_NaN();
    const char* p = texto.constData() + c.inicio_datos;
    const char* const fin = texto.constData() + texto.size();
    int64_t nodos = 0, triangulos = 0;
    for (int64_t fila = 0; fila < c.nrows; ++fila) {
        const bool tomada = fila % k == 0;
        const double y = leido.Y_De(fila / k);
        const bool fila_fuera = caja && (y < caja->ymin || y > caja->ymax);
        // Where the previous taken row starts in Z, worked out before this row adds to it: with 4
        // columns the third taken row finds 8 heights stored, so the row above starts at 4.
        const size_t previa = Z.size() - (tomada && fila > 0 ? size_t(columnas) : 0);
        for (int64_t col = 0; col < c.ncols; ++col) {
            while (p < fin && blanco_asc(*p)) ++p;
            const char* const ini = p;
            while (p < fin && !blanco_asc(*p)) ++p;
            if (p == ini) {
                error = QStringLiteral("Faltan alturas: la fila %1 tiene menos de %2 valores").arg(fila + 1).arg(c.ncols);
                return false;
            }
            // Values between the taken rows and columns are stepped over as tokens to keep the
            // count right, but not parsed.
            if (!tomada || col % k != 0) continue;
            double z = 0;
            const std::string_view s(ini, size_t(p - ini));
            const auto [q, ec] = std::from_chars(ini, p, z);
            // numero_asc is the fallback for a plus sign or a decimal comma, which the direct call
            // refuses.
            if (!(ec == std::errc() && q == p && std::isfinite(z)) && !numero_asc(s, z)) {
                error = QStringLiteral("La altura de la fila %1, columna %2 no es un número: ")
                            .arg(fila + 1)
                            .arg(col + 1) +
                        QString::fromLatin1(s.data(), qsizetype(s.size()));
                return false;
            }
            const int64_t j = col / k;
            if ((c.hay_nodata && z == c.nodata) || fila_fuera ||
                (caja && (leido.X_De(j) < caja->xmin || leido.X_De(j) > caja->xmax))) {
                // A node left out still fills its place, so row f, column j stays at f × columnas
                // + j.
                Z.push_back(fuera);
                continue;
            }
            Z.push_back(z);
            ++nodos;
            // A square is counted at its lower-right node, the one just stored; none ends in the
            // first row or column.
            if (j == 0 || fila == 0) continue;
            // The squares' upper-left and upper-right nodes must be kept; the lower-left one
            // decides the first of the two triangles.
            const size_t arriba = previa + size_t(j);
            if (std::isnan(Z[arriba - 1]) || std::isnan(Z[arriba])) continue;
            triangulos += std::isnan(Z[Z.size() - 2]) ? 1 : 2;
        }
        if (tomada && avance) avance(fila / k + 1, filas);
    }
    leido.nodos = nodos;
    leido.triangulos = triangulos;
    r = std::move(leido);
    return true;
}

// Skips the NaN heights in the same walk as Rejilla_Triangulos, so the n-th point written is the
// node numbered n there.
void Rejilla_Nodos(const Rejilla_Resultado& r, std::span<double> X, std::span<double> Y, std::span<double> Z) {
    size_t n = 0;
    for (int64_t f = 0; f < r.filas; ++f) {
        const double* z = r.Z.data() + size_t(f * r.columnas);
        const double y = r.Y_De(f);
        for (int64_t j = 0; j < r.columnas; ++j) {
            if (std::isnan(z[j])) continue;
            X[n] = r.X_De(j);
            Y[n] = y;
            Z[n] = z[j];
            ++n;
        }
    }
}

// Works with two rows of node numbers, so no index of the whole grid is held. A full 2 x 2 grid
// with `primero` 101 gives (101, 103, 104) and (101, 102, 104).
size_t Rejilla_Triangulos(const Rejilla_Resultado& r, int32_t primero, std::span<int32_t> A, std::span<int32_t> B,
                        std::span<int32_t> C) {
    // Node numbers of the previous and the current row (0 = none), `primero` standing for 1.
    std::vector<int32_t> previa(size_t(r.columnas), 0), actual(size_t(r.columnas), 0);
    int32_t nodo = 0;
    size_t t = 0;
    const int32_t base = primero - 1;
    const size_t limite = std::min({A.size(), B.size(), C.size()});
    for (int64_t f = 0; f < r.filas; ++f) {
        const double* z = r.Z.data() + size_t(f * r.columnas);
        for (int64_t j = 0; j < r.columnas; ++j) {
            const size_t i = size_t(j);
            if (std::isnan(z[j])) {
                // Must be cleared: after the swap this buffer still holds the numbers of two rows
                // back.
                actual[i] = 0;
                continue;
            }
            actual[i] = ++nodo;
            if (j == 0 || previa[i] == 0) continue;
            const int32_t ul = previa[i - 1], ll = actual[i - 1], ur = previa[i], lr = actual[i];
            const int32_t tri[2][3] = {{ul, ll, lr}, {ul, ur, lr}};
            for (const auto& v : tri) {
                // The upper-right and lower-right nodes are known to be kept here; only the
                // upper-left, shared by both triangles, and the lower-left can be missing.
                if (!v[0] || !v[1]) continue;
                if (t >= limite) return t;
                A[t] = base + v[0], B[t] = base + v[1], C[t] = base + v[2], ++t;
            }
        }
        std::swap(previa, actual);
    }
    return t;
}

void Rejilla_Intervalos(double rango, double& maestra, double& fina) {
    // A range of 730 gives 73 and 14; 35 gives 3 and 1; 8 gives a master of 0, and so 50 and 10.
    maestra = std::trunc(rango / 10);
    fina = std::trunc(maestra / 5);
    if (maestra == 0) maestra = 50, fina = 10;
    if (fina == 0) fina = 1;
}

} // namespace qlm
