/*
 * Appends points and polylines to the active drawing W, and answers whether a polyline is closed
 * and of what kind it is. Most polyline constructors get a blank record from pol_nueva and then
 * fill in its vertices and layer, while Poli_crea_de_rango starts from Crea_Pol and takes the
 * polyline at W.NPol. Element 0 of a vertex array holds the kind code and the point indices start
 * at 1, which the kind queries rely on.
 */
#include "model/polilineas_crea.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/en3d_estado.h"

#include <limits>
#include <utility>

namespace qlm {

namespace {

// Repairs the current layer as well as returning it: with NCapas = 4, a CapaActual of 0 or 9
// becomes 4 and stays so. A layer count too large for int16_t raises an overflow error instead of
// wrapping.
int16_t capa_actual_a_ultima() {
    if (W.CapaActual == 0 || W.CapaActual > W.NCapas) {
        if (W.NCapas > std::numeric_limits<int16_t>::max()) Lanza_Desbordamiento();
        W.CapaActual = int16_t(W.NCapas);
    }
    return W.CapaActual;
}

// Grows the polyline array by one record of n vertices (all 0) and returns its index.
int32_t pol_nueva(int32_t n) {
    const int32_t k = Cuenta_Siguiente(W.NPol);
    W.Poli_Datos.Redim_Preserve(k);
    // The count is raised after the array has grown, so a failed allocation leaves W.NPol
    // unchanged.
    W.NPol = k;
    Poli_Datos& p = W.Poli_Datos[k];
    p = Poli_Datos{};
    p.NVertices = n;
    p.Vertices.Redim(n);
    return k;
}

void marca_polis() {
    QString& m = Sesion.Limpieza_Pendiente;
    // The string serves as a row of flag characters; padding it to 8 makes index 1 valid and keeps
    // what is already there, so "1" ends as "11000000".
    if (m.size() < 8) m = m.leftJustified(8, u'0');
    m[1] = u'1';
}

} // namespace

void Poli_crea(int32_t n, int32_t capa) {
    Guarda_Procedimiento(QStringLiteral("Poli_crea "), [&] {
        if (n < 2) return;
        const int32_t k = pol_nueva(n);
        W.Poli_Datos[k].Capa = capa != 0 ? capa : capa_actual_a_ultima();
    });
}

void Poli_crea_LINEA(int32_t a, int32_t b, int32_t& capa, int32_t tipo) {
    Guarda_Procedimiento(QStringLiteral("Poli_crea_LINEA("), [&] {
        if (a > W.NPuntos || b > W.NPuntos) return;
        const int32_t k = pol_nueva(2);
        Poli_Datos& p = W.Poli_Datos[k];
        p.Vertices[1] = a;
        p.Vertices[2] = b;
        if (capa < 1 || capa > W.NCapas) capa = W.CapaActual;
        p.Capa = capa;
        if (tipo != 0) p.Vertices[0] = tipo;
    });
}

void Poli_crea_de_rango(int32_t f, int32_t l) {
    // The l - f + 1 points of the range plus one closing vertex: f = 10 and l = 13 give m = 5 and
    // the vertices 10, 11, 12, 13, 10.
    const int32_t m = l - f + 2;
    Crea_Pol(m);
    Poli_Datos& p = W.Poli_Datos[W.NPol];
    for (int32_t i = 1; i <= m - 1; ++i) p.Vertices[i] = f + i - 1;
    p.Vertices[m] = f;
}

void Poli_crea_con_XYZ(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z) {
    Guarda_Procedimiento(QStringLiteral("Poli_crea_con_XYZ"), [&] {
        if (n < 2) return;
        const int32_t c = W.NPuntos;
        // The first points or the first polyline of a drawing switch their display on; both tests
        // have to come before the counts grow.
        if (c == 0) W.Ver_Flags.Puntos_Ver() = 1;
        if (W.NPol == 0) W.Ver_Flags.Polilineas_Ver = 1;
        // The comparison is exact and includes Z, so a ring that ends at another height stays
        // open. When closed, the repeated last triple makes no point: n = 5 adds the points c + 1
        // to c + 4, and vertex 5 refers to c + 1 again.
        const bool cerrada = X[1] == X[n] && Y[1] == Y[n] && Z[1] == Z[n];
        const int32_t e = cerrada ? 1 : 0;
        const int32_t total = c + n - e;
        Puntos_Redim_Preserve(total);
        W.NPuntos = total;
        const int16_t capa = capa_actual_a_ultima();
        for (int32_t i = 1; i <= n - e; ++i) {
            W.PtoX[c + i] = X[i];
            W.PtoY[c + i] = Y[i];
            W.PtoZ[c + i] = Z[i];
            W.PtoCapa[c + i] = capa;
            W.PtoNum[c + i].clear();
            W.PtoCod[c + i].clear();
            W.PtoTxt[c + i].clear();
        }
        const int32_t k = pol_nueva(n);
        Poli_Datos& p = W.Poli_Datos[k];
        for (int32_t j = 1; j <= n - e; ++j) p.Vertices[j] = c + j;
        if (cerrada) p.Vertices[n] = p.Vertices[1];
        p.Capa = capa;
    });
}

void Ptos_Anexa(int32_t n, const Arreglo<QString>& numeros, const Arreglo<double>& X, const Arreglo<double>& Y,
                const Arreglo<double>& Z, const Arreglo<QString>& codigos, const Arreglo<int32_t>& capas) {
    // The old count is the offset for the copy: with 20 points present, element 1 of the arrays
    // becomes point 21.
    const int32_t c = W.NPuntos;
    Puntos_Redim_Preserve(c + n);
    W.NPuntos = c + n;
    for (int32_t i = 1; i <= n; ++i) {
        W.PtoNum[c + i] = numeros[i];
        W.PtoX[c + i] = X[i];
        W.PtoY[c + i] = Y[i];
        W.PtoZ[c + i] = Z[i];
        W.PtoCod[c + i] = codigos[i];
        W.PtoCapa[c + i] = int16_t(capas[i]);
    }
}

bool Pol_Cerrada_XY(int32_t i) {
    try {
        const Poli_Datos& p = W.Poli_Datos[i];
        const int32_t a = p.Vertices[1], b = p.Vertices[p.NVertices];
        // A shared point settles it without reading coordinates; otherwise X and Y are compared
        // and height is ignored.
        if (a == b) return true;
        return W.PtoX[a] == W.PtoX[b] && W.PtoY[a] == W.PtoY[b];
    } catch (...) {
        return true;
    }
}

QString Pol_Tipo_Nombre_De(int32_t k) {
    auto t = [](const char* s) { return QString::fromUtf8(s); };
    if (k == 0) return QString();
    if (k == 2) return t("Circulo (2 pun)");
    if (k == 3) return t("Arco (3 puntos)");
    if (k == -1) return t("Acuerdo Circular");
    if (k == -2) return t("Acuerdo Parabólico");
    if (k >= -70 && k <= -50) return t("Sólida");
    if (k == -71) return t("Sólido 3D");
    if (k == -72) return t("BIM");
    if (k == -100) return t("Isla MDT");
    if (k == -200) return t("Perímetro MDT");
    if (k == -300) return t("Terreno");
    if (k == -400 || k == -402) return t("Rasante en Alzado");
    if (k == -401) return t("Alineación Rasante");
    if (k == -403) return t("Alin+Rasante Vert.");
    if (k == -600 || k == -603) return t("Eje en Planta");
    if (k == -601) return t("Alineación Eje");
    if (k == -500) return t("Rasante Sec.Tipo");
    // The axis number is the distance below -3000, so -3007 gives "Obra Lineal Eje 7".
    if (k >= -3099 && k <= -3001) return t("Obra Lineal Eje ") + QString::number(-k - 3000);
    if (k == -3200) return t("Eje en Planta");
    if (k == -4001) return t("Plataforma");
    // Positive codes other than 2 and 3 have a name only above 100; 1 and 4 to 100 fall through to
    // the empty string.
    if (k > 100) return t("Tuberia");
    return QString();
}

QString Pol_Tipo_Nombre(int32_t i) {
    const QString n = Pol_Tipo_Nombre_De(std::as_const(W.Poli_Datos)[i].Vertices[0]);
    return n.isEmpty() ? QString() : QStringLiteral("<") + n + QStringLiteral(">");
}

bool Pol_Busca_por_Tipo(int32_t k) {
    for (int32_t i = 1; i <= W.NPol; ++i) {
        const Poli_Datos& p = W.Poli_Datos[i];
        // A vertex array shorter than its count is skipped and flagged. The search stops at the
        // first match, so damaged polylines after it are not flagged by this call.
        if (p.Vertices.Limite_Superior() < p.NVertices) {
            marca_polis();
            continue;
        }
        if (p.Vertices[0] == k && p.NVertices > 1) return true;
    }
    return false;
}

} // namespace qlm
