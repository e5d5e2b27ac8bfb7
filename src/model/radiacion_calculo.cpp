/*
 * Turns survey readings into coordinates: a typed line becomes an observation, a backsight fixes
 * the azimuth of reading 0, and both feed the polar calculation. No state is kept between calls.
 */
#include "model/radiacion_calculo.h"

#include "core/geometria.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <numbers>

namespace qlm {

namespace {
constexpr double gon = std::numbers::pi / 200.0;
}

Radiacion_Punto Radiacion_Calcula(const Radiacion_Estacion& e, const Radiacion_Observacion& o) {
    // Azimuths run clockwise from the Y axis, hence sine for X and cosine for Y. At zenith 100 the
    // sine is 1, so the whole slope distance is horizontal.
    const double az = (e.Acimut_Cero + o.Horizontal) * gon, v = o.Cenital * gon;
    const double dh = o.Distancia * std::sin(v);
    return {e.X + dh * std::sin(az), e.Y + dh * std::cos(az),
            e.Z + e.Altura_Instrumento + o.Distancia * std::cos(v) - o.Altura_Prisma};
}

double Radiacion_Acimut_Cero(double Xe, double Ye, double Xo, double Yo, double lectura) {
    // fmod keeps the sign of its dividend: azimuth 50 less reading 120 gives -70, which the next
    // line lifts to 330.
    double a = std::fmod(Azimut_Puntos(Xe, Ye, Xo, Yo) - lectura, 400.0);
    if (a < 0) a += 400.0;
    return a;
}

std::optional<Radiacion_Observacion> Radiacion_Lee(const QString& linea) {
    static const QRegularExpression sep(QStringLiteral("[\\s;]+"));
    const QStringList p = linea.trimmed().split(sep, Qt::SkipEmptyParts);
    if (p.size() < 2 || p.size() > 4) return std::nullopt;
    double v[4] = {0, 0, 100, 0};
    for (qsizetype i = 0; i < p.size(); ++i) {
        bool ok = false;
        v[i] = QString(p[i]).replace(u',', u'.').toDouble(&ok);
        if (!ok || !std::isfinite(v[i])) return std::nullopt;
    }
    if (v[1] < 0) return std::nullopt;
    return Radiacion_Observacion{v[0], v[1], v[2], v[3]};
}

QString Radiacion_Nombre_Siguiente(const QString& nombre) {
    static const QRegularExpression cola(QStringLiteral("(\\d+)$"));
    const QRegularExpressionMatch m = cola.match(nombre);
    if (!m.hasMatch()) return nombre + QStringLiteral("1");
    const QString n = m.captured(1);
    bool ok = false;
    const qulonglong k = n.toULongLong(&ok);
    // A run of digits too long for 64 bits is treated as plain text.
    if (!ok) return nombre + QStringLiteral("1");
    return nombre.left(m.capturedStart(1)) + QString::number(k + 1);
}

} // namespace qlm
