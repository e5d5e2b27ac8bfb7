/*
 * Reads a text grid of heights into points and triangles. The header has to be read first: it
 * gives the sizes, the origin and the position where the heights start, and the body reader relies
 * on them without checking them again. Both walk the same bytes token by token, so line breaks
 * have no meaning beyond separating tokens. The body reader keeps just two rows of node numbers
 * and joins each new node to its neighbours as it goes.
 */
#include "exchange/rejilla_asc.h"

#include <QList>
#include <charconv>
#include <cmath>
#include <limits>

namespace qlm {

namespace {

bool blanco_asc(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v'; }

// The next blank-separated token at or after `i`; empty at the end of the text.
std::string_view siguiente_asc(const QByteArray& t, qsizetype& i) {
    // The view points into the bytes of t, so it must not be used after t changes or goes away.
    const qsizetype n = t.size();
    while (i < n && blanco_asc(t[i])) ++i;
    const qsizetype ini = i;
    while (i < n && !blanco_asc(t[i])) ++i;
    return std::string_view(t.constData() + ini, size_t(i - ini));
}

// A number with "." or "," as its decimal point; false when the token is no number.
bool numero_asc(std::string_view s, double& v) {
    if (s.empty()) return false;
    // std::from_chars does not accept a leading plus sign.
    if (s.front() == '+') s.remove_prefix(1);
    char copia[64];
    // The text itself is read-only, so commas are changed in a copy. A token with a comma and 64
    // or more characters is not copied and fails below, where parsing stops at the comma.
    if (s.find(',') != std::string_view::npos && s.size() < sizeof copia) {
        for (size_t j = 0; j < s.size(); ++j) copia[j] = s[j] == ',' ? '.' : s[j];
        s = std::string_view(copia, s.size());
    }
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole token has to be used up, so "12abc" and "1.234,5" are refused, and so are
    // infinities and NaN.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

} // namespace

bool Rejilla_Cabecera_Lee(const QByteArray& texto, Rejilla_Cabecera& c, QString& error) {
    c = Rejilla_Cabecera{};
    bool ncols = false, nrows = false, x = false, y = false, celda = false, xcentro = false, ycentro = false;
    qsizetype i = 0;
    for (;;) {
        // The token that ends the header is already the first height, so the position before it is
        // kept for the body reader.
        const qsizetype antes = i;
        const std::string_view clave = siguiente_asc(texto, i);
        if (clave.empty() || !(std::isalpha(static_cast<unsigned char>(clave.front())))) {
            c.inicio_datos = antes;
            break;
        }
        const QByteArray k = QByteArray(clave.data(), qsizetype(clave.size())).toLower();
        double v = 0;
        if (!numero_asc(siguiente_asc(texto, i), v)) {
            error = QStringLiteral("La cabecera no da un número para ") + QString::fromLatin1(k);
            return false;
        }
        // Keys may come in any order and in either case, and a repeated key overwrites the earlier
        // value. The centre forms also set x or y, so they satisfy the test for required data.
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
    // Done after the loop because cellsize may follow the centre: a centre of 100 with cells of 10
    // gives 95.
    if (xcentro) c.xll -= c.celda / 2;
    if (ycentro) c.yll -= c.celda / 2;
    return true;
}

// Takes every k-th row and column, and only nodes inside the box when there is one. A false return
// part way leaves r partly filled.
bool Rejilla_Lee(const QByteArray& texto, const Rejilla_Cabecera& c, int k, const Rejilla_Caja* caja,
                 Rejilla_Resultado& r, QString& error, const std::function<void(int64_t, int64_t)>& avance) {
    r = Rejilla_Resultado{};
    if (k < 1) k = 1;
    // Rounded up, since index 0 is always taken: 10 columns with k = 3 give 0, 3, 6 and 9, so 4.
    const int64_t columnas = (c.ncols + k - 1) / k, filas = (c.nrows + k - 1) / k;
    // Each height takes a character and a separator: a text too short for the header's grid is
    // refused before anything is sized from it.
    if (double(c.ncols) * double(c.nrows) > double(texto.size() - c.inicio_datos + 1) / 2) {
        error = QStringLiteral("Faltan alturas: el fichero es corto para %1 x %2 valores").arg(c.ncols).arg(c.nrows);
        return false;
    }
    const double previstos = double(columnas) * double(filas);
    // This limit also keeps the node numbers within int32_t.
    if (previstos > 2e8) {
        error = QStringLiteral("La rejilla tiene demasiados nodos; elige un filtrado mayor");
        return false;
    }
    if (!caja) {
        r.X.reserve(size_t(previstos));
        r.Y.reserve(size_t(previstos));
        r.Z.reserve(size_t(previstos));
        r.Tri.reserve(size_t(2 * previstos));
    }
    // Node numbers (1-based into the result, 0 = none) of the previous and the current taken row.
    std::vector<int32_t> previa(size_t(columnas), 0), actual(size_t(columnas), 0);
    qsizetype i = c.inicio_datos;
    for (int64_t fila = 0; fila < c.nrows; ++fila) {
        const bool tomada = fila % k == 0;
        // The first row of the file has the highest y: with 3 rows and cells of 10 it lies 20
        // above yll.
        const double y = c.yll + double(c.nrows - 1 - fila) * c.celda;
        for (int64_t col = 0; col < c.ncols; ++col) {
            const std::string_view s = siguiente_asc(texto, i);
            if (s.empty()) {
                error = QStringLiteral("Faltan alturas: la fila %1 tiene menos de %2 valores").arg(fila + 1).arg(c.ncols);
                return false;
            }
            // Tokens that are passed over still have to be read, because a height's place is known
            // only by counting. They are not parsed, so text that is no number goes unnoticed
            // there.
            if (!tomada || col % k != 0) continue;
            double z = 0;
            if (!numero_asc(s, z)) {
                error = QStringLiteral("La altura de la fila %1, columna %2 no es un número: ")
                            .arg(fila + 1)
                            .arg(col + 1) +
                        QString::fromLatin1(s.data(), qsizetype(s.size()));
                return false;
            }
            const size_t j = size_t(col / k);
            // Cleared before the tests below, so a node left out counts as missing for its
            // neighbours.
            actual[j] = 0;
            if (c.hay_nodata && z == c.nodata) continue;
            const double x = c.xll + double(col) * c.celda;
            if (caja && (x < caja->xmin || x > caja->xmax || y < caja->ymin || y > caja->ymax)) continue;
            r.X.push_back(x);
            r.Y.push_back(y);
            r.Z.push_back(z);
            actual[j] = int32_t(r.Z.size());
            // A cell is closed by its lower right node and needs the one above it. In a 2 x 2 grid
            // the nodes 1 2 over 3 4 give the triangles 0 2 3 and 0 1 3, split along the diagonal
            // from upper left to lower right. Without the lower left node only the second is made;
            // without the upper left one, neither.
            if (j == 0 || previa[j] == 0) continue;
            const int32_t ul = previa[j - 1], ll = actual[j - 1], ur = previa[j], lr = actual[j];
            if (ul && ll) r.Tri.push_back({ul - 1, ll - 1, lr - 1});
            if (ul) r.Tri.push_back({ul - 1, ur - 1, lr - 1});
        }
        if (tomada) {
            // Swapped only after a taken row, so previa stays the last taken row while others are
            // passed over.
            std::swap(previa, actual);
            std::fill(actual.begin(), actual.end(), 0);
            if (avance) avance(fila / k + 1, filas);
        }
    }
    return true;
}

// A range of 137 gives 13 and 2, a range of 30 gives 3 and 1, and a range below 10 falls back to
// 50 and 10.
void Rejilla_Intervalos(double rango, double& maestra, double& fina) {
    maestra = std::trunc(rango / 10);
    fina = std::trunc(maestra / 5);
    if (maestra == 0) maestra = 50, fina = 10;
    if (fina == 0) fina = 1;
}

} // namespace qlm
