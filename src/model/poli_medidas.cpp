/*
 * Measures a polyline in one walk along its sides, adding up both lengths and the cross products
 * that give the area, and writing the listing on the way if asked. The public functions taking a
 * polyline number go through medidas_mide, which checks the vertex indices against the coordinate
 * arrays before Poli_Mide reads them. They differ in which results they hand back and in what they
 * do with the outputs when the number is below 1. The drawing is only read.
 */
#include "model/poli_medidas.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "platform/dialogos.h"
#include "work/en3d_estado.h"

#include <cmath>

namespace qlm {

namespace {

const QChar Medidas_Tab = QLatin1Char('\t');
const QString Medidas_Fin = QStringLiteral("\r\n");

// The name is padded on the left to 10 characters so that the column lines up on the right. The
// max keeps the padding at zero for longer names.
QString medidas_linea_vertice(int32_t k, double x, double y, double z, const QString& nombre) {
    return Formato_Num(double(k), 0, 6) + Medidas_Tab + Formato_Num(x, 3, 10) + Medidas_Tab + Formato_Num(y, 3, 10) + Medidas_Tab +
           Formato_Num(z, 3, 10) + QStringLiteral("  ") + QString(std::max<qsizetype>(0, 10 - nombre.size()), QLatin1Char(' ')) +
           Medidas_Tab + nombre;
}

} // namespace

// The coordinates are compared exactly, with no tolerance: ends a millimetre apart in both X and Y
// do not close.
bool Poli_Cierre_Area(std::span<const double> X, std::span<const double> Y, int32_t a, int32_t b) {
    return a == b || X[size_t(a)] == X[size_t(b)] || Y[size_t(a)] == Y[size_t(b)];
}

Poli_Medida Poli_Mide(std::span<const double> X, std::span<const double> Y, std::span<const double> Z,
                      std::span<const int32_t> v, int32_t n, Textos_Vista nombres, QString* listado) {
    Poli_Medida m;
    // Leaves before the listing is touched, so a polyline without vertices keeps the caller's old
    // text.
    if (n < 1) return m;
    // A point index beyond the list of names gives an empty name instead of a read outside it.
    const auto nombre = [&](int32_t k) { return size_t(k) < nombres.size() ? nombres[size_t(k)] : QString(); };
    if (listado) {
        *listado = QStringLiteral("   Nº ") + Medidas_Tab + QStringLiteral("       X      ") + Medidas_Tab + QStringLiteral("       Y      ") +
                   Medidas_Tab + QStringLiteral("       Z      ") + Medidas_Tab + QStringLiteral("    Nombre   ") + Medidas_Tab +
                   QStringLiteral("  D.Parcial ") + Medidas_Tab + QStringLiteral("   D.Origen  ") + Medidas_Tab + QStringLiteral("   Azimut ") +
                   Medidas_Fin;
        *listado += QStringLiteral(" _____") + Medidas_Tab + QStringLiteral(" _____________") + Medidas_Tab + QStringLiteral(" _____________") +
                    Medidas_Tab + QStringLiteral(" _____________") + Medidas_Tab + QStringLiteral("  ___________") + Medidas_Tab +
                    QStringLiteral(" ___________") + Medidas_Tab + QStringLiteral(" ____________") + Medidas_Tab + QStringLiteral(" __________") + Medidas_Fin;
        // The first vertex has no side before it: its line carries zero distances and no azimuth.
        const int32_t k = v[1];
        *listado += medidas_linea_vertice(k, X[size_t(k)], Y[size_t(k)], Z[size_t(k)], nombre(k)) + Medidas_Tab +
                    QStringLiteral("       0.000") + Medidas_Tab + QStringLiteral("        0.000") + Medidas_Fin;
    }
    // The shoelace sum about the first vertex keeps its digits far from the origin.
    const double x0 = X[size_t(v[1])], y0 = Y[size_t(v[1])];
    // Twice the signed area. For (0,0), (10,0), (10,10), (0,10) the terms are 0, 100 and 100, so
    // the area is 200/2 = 100. The side back to the first vertex would add 0 because its end is
    // the reference point, so the area includes it without a term. The lengths do not: here largo
    // is 30.
    double suma = 0;
    for (int32_t i = 2; i <= n; ++i) {
        const int32_t p = v[size_t(i - 1)], q = v[size_t(i)];
        const double xp = X[size_t(p)], yp = Y[size_t(p)], xq = X[size_t(q)], yq = Y[size_t(q)];
        suma += (xp - x0) * (yq - y0) - (xq - x0) * (yp - y0);
        const double d2 = std::hypot(xp - xq, yp - yq);
        m.largo += d2;
        // The plan length and the height difference are the legs of a right triangle: 4 in plan
        // and 3 in height give 5.
        m.largo_3d += std::hypot(d2, Z[size_t(p)] - Z[size_t(q)]);
        if (listado) {
            double az = 0, d = 0;
            Azimut_Distancia0(xp, yp, xq, yq, az, d);
            *listado += medidas_linea_vertice(q, xq, yq, Z[size_t(q)], nombre(q)) + Medidas_Tab + Formato_Num(d2, 3, 8) + Medidas_Tab +
                        Formato_Num(m.largo, 3, 9) + Medidas_Tab + Formato_Num(az, 4, 6) + Medidas_Fin;
        }
    }
    // Fewer than three vertices enclose nothing. The sign of the sum depends on the direction of
    // travel, hence the absolute value.
    const bool cierra = n >= 3 && Poli_Cierre_Area(X, Y, v[1], v[size_t(n)]);
    m.area = cierra ? std::fabs(suma) / 2 : 0;
    // Written as a negation so that a NaN, which fails every comparison, also becomes 0.
    if (!(m.area >= 0)) m.area = 0;
    return m;
}

namespace {

// The measures of polyline p on the given coordinates.
Poli_Medida medidas_mide(int32_t p, std::span<const double> X, std::span<const double> Y, std::span<const double> Z,
                 QString* listado) {
    const Trabajo& w = W;
    const auto& pol = w.Poli_Datos[p];
    // The stored count is capped by the real end of the vertex array, so the loop and Poli_Mide
    // stay inside it.
    const int32_t n = std::min(pol.NVertices, pol.Vertices.Limite_Superior());
    const auto v = pol.Vertices.Datos();
    // All indices are checked before measuring because Poli_Mide uses them unchecked. The shortest
    // of the three coordinate arrays sets the limit.
    for (int32_t i = 1; i <= n; ++i)
        if (v[size_t(i)] < 0 || size_t(v[size_t(i)]) >= std::min({X.size(), Y.size(), Z.size()})) Lanza_Subindice();
    return Poli_Mide(X, Y, Z, v, n, w.PtoNum.Datos(), listado);
}

} // namespace

void Polili_Superfic_y_long1(int32_t p, double& area, double& largo, double& largo_3d, QString& texto,
                             int16_t listado) {
    // Returns before the outputs are cleared, unlike Poli_superficie_perimetro, so the caller's
    // values survive.
    if (p < 1) return;
    Guarda_Procedimiento(QStringLiteral("Polili_Superfic_y_long1"), [&] {
        area = largo = largo_3d = 0;
        const Trabajo& w = W;
        // Only a listado of -1 passes the address of texto; with other values the text is left
        // alone and no listing is built.
        const Poli_Medida m =medidas_mide(p, w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), listado == -1 ? &texto : nullptr);
        area = m.area, largo = m.largo, largo_3d = m.largo_3d;
    });
}

void Poli_superficie_perimetro(int32_t p, double& area, double& largo, double& largo_3d, QString& texto,
                               int16_t listado) {
    // Cleared before the number is tested, so a p below 1 yields zeros; texto is not cleared.
    area = largo = largo_3d = 0;
    if (p < 1) return;
    Guarda_Procedimiento(QStringLiteral("Polilínea superficie y perímetro"), [&] {
        const Trabajo& w = W;
        const Poli_Medida m =
            medidas_mide(p, w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), listado == -1 ? &texto : nullptr);
        area = m.area, largo = m.largo, largo_3d = m.largo_3d;
    });
}

double Poli_Longt(int32_t p) {
    // Assigned only once the measurement has finished, so it remains 0 until then.
    double largo = 0;
    if (p < 1) return 0;
    Guarda_Procedimiento(QStringLiteral("Poli_Longt"), [&] {
        const Trabajo& w = W;
        largo =medidas_mide(p, w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), nullptr).largo;
    });
    return largo;
}

double Poli_Cerrada(int32_t p, int16_t aviso) {
    double area = 0;
    if (p < 1) return 0;
    Guarda_Procedimiento(QStringLiteral("Poli_Cerrada"), [&] {
        const Trabajo& w = W;
        area =medidas_mide(p, w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos(), nullptr).area;
        // The message depends on the resulting area rather than on a separate closure test; values
        // of aviso other than -1 stay silent.
        if (aviso == -1 && area == 0)
            MsgBox(QStringLiteral("La polilínea no está cerrada"), msg::Informacion, QStringLiteral("Superficie polilínea"));
    });
    return area;
}

} // namespace qlm
