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

// The transition rule at fraction t, as (inner, outer).
void transicion(double t, double B, double P, double& interior, double& exterior) {
    if (t <= 0.3) {
        interior = -B;
        exterior = std::fabs(t / 0.3 * B);
        return;
    }
    const double u = (t - 0.3) / 0.7;
    interior = -(P - B) * u - B;
    exterior = std::fabs(u * (P - B)) + B;
}

} // namespace

Puntos_PK Ptos_Singulares_Calcula(const Puntos_PK& m) {
    Puntos_PK s;
    const int32_t n = m.N();
    if (n == 0) return s;
    // A curve cut by the end of the axis is taken as ending there.
    auto pk = [&](int32_t i) { return m.PK[size_t(std::min(i, n))]; };
    auto L = [&](int32_t i) -> const QString& { return m.Etiqueta[size_t(std::min(i, n))]; };
    s.Anade(m.PK[1], QString());
    for (int32_t j = 2; j <= n - 1; ++j) {
        const QString S = tiene(L(j), "DCHA") ? QStringLiteral("-Dch ") : QStringLiteral("-Izq ");
        if (tiene(L(j), "T.E.") && tiene(L(j + 1), "T.S.")) {
            if (pk(j) - s.PK.back() >= 9) {
                s.Anade(pk(j) - 9, QStringLiteral("Ent ") + S);
                s.Anade(pk(j) + 21, QStringLiteral("R.E ") + S + L(j));
                s.Anade(pk(j + 1) - 21, QStringLiteral("R.S ") + S + L(j + 1));
            } else {
                s.Anade((pk(j - 1) + pk(j)) / 2, QStringLiteral("Ent ") + S);
                s.Anade(pk(j), QStringLiteral("R.E ") + S + L(j));
                s.Anade(pk(j + 1), QStringLiteral("R.S ") + S + L(j + 1));
            }
            if (j + 1 < n) {
                double sal = pk(j + 2) - s.PK.back() >= 9 ? pk(j + 1) + 9 : (pk(j + 1) + pk(j + 2)) / 2;
                if (sal > pk(n)) sal = pk(n);
                s.Anade(sal, QStringLiteral("Sal ") + S);
            }
            j += 1;
            continue;
        }
        s.Anade(pk(j), QStringLiteral("Ent ") + S + L(j));
        s.Anade(pk(j + 1), QStringLiteral("R.E ") + S + L(j + 1));
        s.Anade(pk(j + 2), QStringLiteral("R.S ") + S + L(j + 2));
        s.Anade(pk(j + 3), QStringLiteral("Sal ") + S + L(j + 3));
        j += 3;
    }
    s.Anade(m.PK[size_t(n)], m.Etiqueta[size_t(n)]);
    return s;
}

bool Peralte_de_PK(const Puntos_PK& s, const Peralte_Ajustes_Datos& a, double pk, int16_t& lado, double& izq,
                   double& dch) {
    const double B = a.Bombeo, P = a.Peralte;
    if (a.Peralte_SiNo == 0 || !(P > B)) return false;
    const double D = a.Trancision * B / (P - B);
    double wi = -B, wd = -B;
    int16_t w = 0;
    auto termina = [&] {
        lado = w;
        izq = wi;
        dch = wd;
        return true;
    };
    // Inner and outer values to the sides of the curve.
    auto lados = [&](double interior, double exterior) {
        wi = w == -1 ? interior : exterior;
        wd = w == -1 ? exterior : interior;
    };
    auto en_punto = [&] { lados(-B, 0); };
    const int32_t k = s.N();
    for (int32_t i = 2; i <= k; ++i) {
        const QString& e = s.Etiqueta[size_t(i)];
        const QString& previa = s.Etiqueta[size_t(i - 1)];
        const double x = s.PK[size_t(i)], x0 = s.PK[size_t(i - 1)];
        if (tiene(e, "IZD")) w = -1;
        if (tiene(e, "DCH")) w = 0;
        if (tiene(e, "Ent")) {
            if (pk == x) {
                en_punto();
                return termina();
            }
            if (x - D < pk && pk < x + D) {
                const double t = std::fabs(x - pk) / D;
                if (tiene(etiqueta_pk(s, i + 1), "R.E.")) lados(-B, -B * t);
                else lados(-B * t, -B);
            }
        }
        if (tiene(e, "Sal")) {
            if (pk == x) {
                en_punto();
                return termina();
            }
            if (x < pk && pk < x + D) lados(-B, -B * (pk - x) / D);
        }
        const bool entrada = tiene(previa, "Ent") && tiene(e, "R.E");
        const bool salida = tiene(e, "Sal") && tiene(previa, "R.S");
        if ((entrada || salida) && x0 <= pk && pk <= x) {
            // A transition of no length holds the crown.
            if (x == x0) {
                wi = wd = -B;
                return termina();
            }
            double t = entrada ? (pk - x0) / (x - x0) : (x - pk) / (x - x0);
            // An arc too short for its two transitions has its R.S before its R.E: from the R.S
            // on, the way down to the Sal point holds the section as well, and the lesser of the
            // two governs, so that the superelevation turns back without a step where they cross.
            if (entrada && i + 2 <= k && tiene(s.Etiqueta[size_t(i + 1)], "R.S") && tiene(s.Etiqueta[size_t(i + 2)], "Sal")) {
                const double rs = s.PK[size_t(i + 1)], sal = s.PK[size_t(i + 2)];
                if (rs < x && rs <= pk && sal > rs) t = std::min(t, (sal - pk) / (sal - rs));
            }
            double interior = 0, exterior = 0;
            transicion(t, B, P, interior, exterior);
            lados(interior, exterior);
            return termina();
        }
        if (tiene(e, "R.S") && tiene(previa, "R.E") && x0 <= pk && pk <= x) {
            lados(-P, P);
            return termina();
        }
    }
    izq = wi;
    dch = wd;
    return true;
}

void Peralte_Diagrama_Datos::Indexa() {
    Indice_Izq = Tramos_Indice(PK_Izq);
    Indice_Dch = Tramos_Indice(PK_Dch);
}

namespace {

// The value a side's segment i gives at pk, when it meets the vertical through pk between -100
// and +100 (the band the diagram's slopes are read in).
bool lee_tramo(const std::vector<double>& X, const std::vector<double>& Y, int32_t i, double pk, double& v) {
    const double x1 = X[size_t(i - 1)], y1 = Y[size_t(i - 1)], x2 = X[size_t(i)], y2 = Y[size_t(i)];
    if (x1 == x2 || pk < std::min(x1, x2) || pk > std::max(x1, x2)) return false;
    const double y = (y2 - y1) * (pk - x1) / (x2 - x1) + y1;
    if (!(y >= -100 && y <= 100)) return false;
    v = y;
    return true;
}

void lee_lado(const std::vector<double>& X, const std::vector<double>& Y, const Tramos_Indice& indice, double pk,
              double& v) {
    int32_t i = indice.Ultimo_No_Vertical(pk);
    if (i == 0 || lee_tramo(X, Y, i, pk, v)) return;
    // A value beyond the band (a crown above 100 %): the scan goes on with the earlier segments.
    for (--i; i >= 2; --i)
        if (lee_tramo(X, Y, i, pk, v)) return;
}

} // namespace

void Peralte_Diagrama_Datos::En_PK(double pk, double& izq, double& dch) const {
    if (N < 2) return;
    lee_lado(PK_Izq, Izq, Indice_Izq, pk, izq);
    lee_lado(PK_Dch, Dch, Indice_Dch, pk, dch);
}

namespace {

// The crown run-out before an Ent point and after a Sal point: the outer edge turns at the rate of
// the transition beside it (its length times B / P).
double recorrido_entrada(const Puntos_PK& s, const Peralte_Ajustes_Datos& a, int32_t i) {
    return (s.PK[size_t(std::min(i + 1, s.N()))] - s.PK[size_t(i)]) * a.Bombeo / a.Peralte;
}
double recorrido_salida(const Puntos_PK& s, const Peralte_Ajustes_Datos& a, int32_t i) {
    return (s.PK[size_t(i)] - s.PK[size_t(std::max(i - 1, 1))]) * a.Bombeo / a.Peralte;
}

// An overlap with the singular points it leaves out of the diagram: the Sal point of the first
// curve up to the Ent point of the next.
struct Solape_Indices {
    int32_t Sal = 0, Ent = 0;
    Peralte_Solape Tramo;
};

std::vector<Solape_Indices> solapes_indices(const Puntos_PK& s, const Peralte_Ajustes_Datos& a) {
    std::vector<Solape_Indices> r;
    const int32_t k = s.N();
    for (int32_t i = 2; i <= k; ++i) {
        if (!tiene(s.Etiqueta[size_t(i)], "Sal") || !tiene(s.Etiqueta[size_t(i - 1)], "R.S")) continue;
        int32_t j = i + 1;
        while (j <= k && !tiene(s.Etiqueta[size_t(j)], "Ent")) ++j;
        if (j + 1 > k || !tiene(s.Etiqueta[size_t(j + 1)], "R.E")) continue;
        const double hasta = s.PK[size_t(i)] + recorrido_salida(s, a, i);
        const double desde = s.PK[size_t(j)] - recorrido_entrada(s, a, j);
        if (!(hasta > desde)) continue;
        r.push_back({i, j, {desde, hasta, s.PK[size_t(i - 1)], s.PK[size_t(j + 1)]}});
        i = j;
    }
    return r;
}

} // namespace

std::vector<Peralte_Solape> Peralte_Solapes(const Puntos_PK& s, const Peralte_Ajustes_Datos& a) {
    std::vector<Peralte_Solape> r;
    for (const Solape_Indices& o : solapes_indices(s, a)) r.push_back(o.Tramo);
    return r;
}

QString Peralte_Solapes_Texto(const std::vector<Peralte_Solape>& s) {
    if (s.empty()) return QString();
    QString t = QStringLiteral("Estas curvas están demasiado próximas para sus transiciones de peralte, que se solapan: "
                               "el peralte pasa de una curva a la siguiente sin volver al bombeo");
    for (const Peralte_Solape& o : s)
        t += QStringLiteral("\r\n PK ") + Formato_PK(o.Desde) + QStringLiteral(" a PK ") + Formato_PK(o.Hasta) +
             QStringLiteral("  ->  peralte lineal de PK ") + Formato_PK(o.Giro_Desde) + QStringLiteral(" a PK ") +
             Formato_PK(o.Giro_Hasta);
    return t;
}

Peralte_Diagrama_Datos Peralte_Diagrama_Calcula(const Puntos_PK& s, const Peralte_Ajustes_Datos& a,
                                                int32_t vertices_eje) {
    Peralte_Diagrama_Datos d;
    if (vertices_eje == 2) return d;
    const double B = a.Bombeo;
    const int32_t k = s.N();
    const std::vector<Solape_Indices> solapes = solapes_indices(s, a);
    for (const Solape_Indices& o : solapes) d.Solapes.push_back(o.Tramo);
    auto fuera = [&](int32_t i) {
        return std::any_of(solapes.begin(), solapes.end(), [i](const Solape_Indices& o) { return o.Sal <= i && i <= o.Ent; });
    };
    auto lado_diagrama = [&](bool derecha, std::vector<double>& X, std::vector<double>& Y) {
        for (int32_t i = 1; i <= k; ++i) {
            if (fuera(i)) continue;
            const double x = s.PK[size_t(i)];
            const QString& e = s.Etiqueta[size_t(i)];
            const bool izquierda = tiene(e, "Izq");
            // The outer side is level at the Ent and Sal points, the inner one at the crown.
            const double en_punto = derecha == izquierda ? 0 : -B;
            if (tiene(e, "Ent")) {
                const double d = recorrido_entrada(s, a, i);
                X.push_back(x - d);
                Y.push_back(-B);
                X.push_back(x);
                Y.push_back(en_punto);
            } else if (tiene(e, "Sal")) {
                const double d = recorrido_salida(s, a, i);
                X.push_back(x);
                Y.push_back(en_punto);
                X.push_back(x + d);
                Y.push_back(-B);
            } else if (i > 1 && i + 2 <= k && tiene(e, "R.E") && tiene(s.Etiqueta[size_t(i + 1)], "R.S") &&
                       s.PK[size_t(i + 1)] < x && tiene(s.Etiqueta[size_t(i + 2)], "Sal") && !fuera(i + 2)) {
                // An arc too short for its two transitions has its R.S before its R.E: the side goes
                // up its way in as far as it meets its way out and down from there, one point where
                // the two lines cross, so that the diagram never doubles back.
                const double lleno = derecha == izquierda ? a.Peralte : -a.Peralte;
                const double x1 = X.back(), y1 = Y.back(), x3 = s.PK[size_t(i + 1)], x4 = s.PK[size_t(i + 2)];
                const double m1 = (lleno - y1) / (x - x1), m2 = (en_punto - lleno) / (x4 - x3);
                const double xc = std::clamp((lleno - y1 + m1 * x1 - m2 * x3) / (m1 - m2), std::max(x1, x3), std::min(x, x4));
                X.push_back(xc);
                Y.push_back(y1 + m1 * (xc - x1));
                ++i;
            } else {
                int16_t lado = 0;
                double iz = 0, dc = 0;
                Peralte_de_PK(s, a, x, lado, iz, dc);
                X.push_back(x);
                Y.push_back(derecha ? dc : iz);
            }
        }
    };
    lado_diagrama(false, d.PK_Izq, d.Izq);
    lado_diagrama(true, d.PK_Dch, d.Dch);
    d.N = int32_t(d.PK_Dch.size()) - 1;
    d.Indexa();
    return d;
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
        if (tiene(e, "Ent")) {
            if (tiene(siguiente, "R.E")) anade(x, 0, e);
            anade(despues, 0, e);
        }
        if (tiene(e, "Sal")) {
            if (tiene(previa, "R.S")) anade(antes, 0, e);
            anade(x, 0, e);
        }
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
    t += fin + QStringLiteral("Transición ") + Formato_Num(transicion, 0, 3) + fin + fin;
    for (int32_t i = 1; i <= s.N(); ++i) {
        const double d = s.PK[size_t(i)] - (i == 1 ? 0 : s.PK[size_t(i - 1)]);
        t += Formato_Num(s.PK[size_t(i)], 3, 5) + QLatin1Char(' ') + Formato_Num(d, 3, 5) + QLatin1Char(' ') +
             s.Etiqueta[size_t(i)] + fin;
    }
    return t;
}

} // namespace qlm
