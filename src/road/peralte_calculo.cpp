/*
 * Reads the labels of an axis's main points to work out superelevation stations, a curvature band
 * and a text listing. Ptos_Singulares_Calcula walks the points curve by curve; its result feeds
 * Ptos_Singulares_Listado and gives Curvatura_Diagrama_Calcula its first point. A point's role
 * comes from the text its label contains, so the walk relies on the labels being in axis order.
 * The transition is used as given, so it should already have gone through Transicion_Arcos.
 */
#include "road/peralte_calculo.h"

#include "core/numeros_texto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace qlm {

namespace {

// Label i of a list, empty outside it.
const QString& etiqueta_pk(const Puntos_PK& p, int32_t i) {
    static const QString vacia;
    return i >= 1 && i <= p.N() ? p.Etiqueta[size_t(i)] : vacia;
}

bool tiene(const QString& s, const char* t) { return s.contains(QLatin1String(t)); }

} // namespace

QString Transicion_Corta_Mensaje() {
    return QStringLiteral("La distancia de transición (si no hay Clotoide) debe ser de ") + Texto_General(Transicion_Minima) +
           QStringLiteral(" m o más: con menos, el peralte cambiaría de golpe al entrar y al salir de cada curva.");
}

double Transicion_Arcos(double trancision) {
    // The negated comparison also catches NaN. A setting of 0 gives 30, 4 gives 10 and 45 stays
    // 45.
    if (!(trancision > 0) || !std::isfinite(trancision)) return Transicion_Sin_Clotoides;
    return std::max(trancision, Transicion_Minima);
}

Puntos_PK Ptos_Singulares_Calcula(const Puntos_PK& m, double transicion, std::vector<Peralte_Curva>* curvas) {
    Puntos_PK s;
    std::vector<Peralte_Curva> c;
    const int32_t n = m.N();
    if (curvas) curvas->clear();
    if (n == 0) return s;
    // A curve cut by the end of the axis is taken as ending there.
    auto pk = [&](int32_t i) { return m.PK[size_t(std::min(i, n))]; };
    auto L = [&](int32_t i) -> const QString& { return m.Etiqueta[size_t(std::min(i, n))]; };
    // An arc's transition: three tenths before it, seven tenths inside it, at each end.
    const double antes = 0.3 * transicion, dentro = 0.7 * transicion;
    s.Anade(m.PK[1], QString());
    // An arc is a T.E. point and the next one, its T.S.; the last point of the axis takes the label
    // "FINAL" even where an arc ends on it. A curve that begins on the first point of the axis
    // (its tangent the whole first straight) starts there.
    auto fin_de_arco = [&](int32_t i) { return tiene(L(i), "T.S.") || pk(i) == pk(n); };
    for (int32_t j = tiene(L(1), "T.E.") ? 1 : 2; j <= n - 1; ++j) {
        const bool derecha = tiene(L(j), "DCHA");
        const QString S = derecha ? QStringLiteral("-Dch ") : QStringLiteral("-Izq ");
        Peralte_Curva curva;
        curva.Izquierda = !derecha;
        curva.Inicio = pk(j);
        // The indices are set before the points exist, so each branch below must add Ent, R.E and
        // R.S first and in this order.
        curva.Ent = s.N() + 1, curva.RE = s.N() + 2, curva.RS = s.N() + 3;
        if (tiene(L(j), "T.E.") && fin_de_arco(j + 1)) {
            curva.Fin = pk(j + 1);
            // With 30 m, antes is 9 and dentro 21: an arc from 100 to 200 whose last singular
            // point before it is at 0 gets Ent 91, R.E 121 and R.S 179.
            if (pk(j) - s.PK.back() >= antes) {
                s.Anade(pk(j) - antes, QStringLiteral("Ent ") + S);
                s.Anade(pk(j) + dentro, QStringLiteral("R.E ") + S + L(j));
                s.Anade(pk(j + 1) - dentro, QStringLiteral("R.S ") + S + L(j + 1));
            } else {
                // Too little room before the arc, so the run-in lies wholly outside it. With the
                // previous main point and the last singular one both at 94 and the T.E. at 100,
                // Ent is 97 and R.E 100.
                s.Anade(j > 1 ? (pk(j - 1) + pk(j)) / 2 : pk(j), QStringLiteral("Ent ") + S);
                s.Anade(pk(j), QStringLiteral("R.E ") + S + L(j));
                s.Anade(pk(j + 1), QStringLiteral("R.S ") + S + L(j + 1));
            }
            // An arc ending on the last main point gets no Sal; curva.Sal keeps its 0, on which
            // the diagram holds the superelevation to the end.
            if (j + 1 < n) {
                double sal = pk(j + 2) - s.PK.back() >= antes ? pk(j + 1) + antes : (pk(j + 1) + pk(j + 2)) / 2;
                if (sal > pk(n)) sal = pk(n);
                s.Anade(sal, QStringLiteral("Sal ") + S);
                curva.Sal = s.N();
            }
            c.push_back(curva);
            j += 1;
            continue;
        }
        // Otherwise four main points in a row serve unchanged as the singular points, and the
        // transition plays no part. Near the end they repeat: with n 5 and j 4, the last three all
        // fall on point 5.
        curva.Clotoides = true;
        curva.Fin = pk(j + 3);
        s.Anade(pk(j), QStringLiteral("Ent ") + S + L(j));
        s.Anade(pk(j + 1), QStringLiteral("R.E ") + S + L(j + 1));
        s.Anade(pk(j + 2), QStringLiteral("R.S ") + S + L(j + 2));
        s.Anade(pk(j + 3), QStringLiteral("Sal ") + S + L(j + 3));
        curva.Sal = s.N();
        c.push_back(curva);
        j += 3;
    }
    s.Anade(m.PK[size_t(n)], m.Etiqueta[size_t(n)]);
    if (curvas) *curvas = std::move(c);
    return s;
}

Curvatura_Diagrama_Datos Curvatura_Diagrama_Calcula(const Puntos_PK& m, const Puntos_PK& s) {
    Curvatura_Diagrama_Datos c;
    const int32_t n = m.N();
    if (n == 0) return c;
    auto anade = [&](double pk, double v, const QString& e) {
        c.PK.push_back(pk);
        c.Valor.push_back(v);
        c.Etiqueta.push_back(e);
    };
    anade(s.N() >= 1 ? s.PK[1] : m.PK[1], 0, etiqueta_pk(s, 1));
    // The side last named by a label carries over to labels that name none, until an unlabelled or
    // end point resets it to 0.
    double v = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const QString& e = m.Etiqueta[size_t(i)];
        const double x = m.PK[size_t(i)];
        const double antes = m.PK[size_t(std::max(i - 1, 1))], despues = m.PK[size_t(std::min(i + 1, n))];
        const QString& siguiente = etiqueta_pk(m, i + 1);
        const QString& previa = etiqueta_pk(m, i - 1);
        if (tiene(e, "IZD")) v = -1;
        if (tiene(e, "DCH")) v = 1;
        if (e.isEmpty() || e == QLatin1String("INICIO") || e == QLatin1String("FINAL")) {
            anade(x, 0, e);
            v = 0;
            continue;
        }
        // A clothoid shows as a step at its inner end. A right curve with Ent 100, R.E 140, R.S
        // 200 and Sal 240 gives 0 at 100 and 140, 1 at 140 and 200, then 0 at 200 and 240.
        if (tiene(e, "Ent")) {
            if (tiene(siguiente, "R.E")) anade(x, 0, e);
            anade(despues, 0, e);
        }
        if (tiene(e, "Sal")) {
            if (tiene(previa, "R.S")) anade(antes, 0, e);
            anade(x, 0, e);
        }
        // Two points on one station draw a step from 0 to v; before an R.E the second is left out,
        // so the band ramps up to it.
        if (tiene(e, "T.E.")) {
            anade(x, 0, e);
            if (!tiene(siguiente, "R.E")) anade(x, v, e);
        }
        if (tiene(e, "T.S.")) {
            if (tiene(previa, "R.S")) {
                anade(antes, v, e);
                anade(x, 0, e);
            } else {
                anade(x, v, e);
                anade(x, 0, e);
            }
        }
        if (!tiene(e, "Sal") && !tiene(e, "Ent") && !tiene(e, "T.E.") && !tiene(e, "T.S.")) anade(x, v, e);
    }
    return c;
}

QString Ptos_Singulares_Listado(const Puntos_PK& m, const Puntos_PK& s, double transicion) {
    const QString fin = QStringLiteral("\r\n");
    QString t;
    for (int32_t i = 1; i <= m.N(); ++i) t += Formato_Num(m.PK[size_t(i)], 3, 5) + QLatin1Char(' ') + m.Etiqueta[size_t(i)] + fin;
    // Whole metres as a whole number; a length with a fraction with its decimals.
    const int16_t decimales = transicion == std::floor(transicion) ? 0 : 3;
    t += fin + QStringLiteral("Transición ") + Formato_Num(transicion, decimales, 3) + fin + fin;
    for (int32_t i = 1; i <= s.N(); ++i) {
        // The distance from the point before; the first row shows its own station.
        const double d = s.PK[size_t(i)] - (i == 1 ? 0 : s.PK[size_t(i - 1)]);
        t += Formato_Num(s.PK[size_t(i)], 3, 5) + QLatin1Char(' ') + Formato_Num(d, 3, 5) + QLatin1Char(' ') +
             s.Etiqueta[size_t(i)] + fin;
    }
    return t;
}

} // namespace qlm
