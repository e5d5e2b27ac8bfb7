// The curve group at a vertex (entry clothoid, circular arc, exit clothoid) and the check of its
// tangent length before the walk, with the vertex label.
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "kernels/eje_calculo_interno.h"

#include <cmath>

namespace qlm::eje_interno {

namespace {

constexpr double Gon_Rad = 0.01570796327;
constexpr double Pi_Curvas = 3.141592654;

// The quantities of a clothoid of length L joining radius R.
struct Grupo_Clotoide {
    double tau = 0, X = 0, Y = 0, Xm = 0, Ym = 0, TK = 0, TL = 0;
};

Grupo_Clotoide grupo_clotoide(double R, double L) {
    Grupo_Clotoide g;
    g.tau = L / (2 * R);
    Clotoide_XY(L, R, g.X, g.Y);
    g.Xm = g.X - R * std::sin(g.tau);
    g.Ym = g.Y + R * std::cos(g.tau);
    g.TK = g.Y / std::sin(g.tau);
    g.TL = g.X - g.TK * std::cos(g.tau);
    return g;
}

// A point (x along the leg towards the vertex, y across it) of the frame of a clothoid starting
// at O on a leg whose azimuth from the vertex is a0; s = +1 bends counter-clockwise.
Pto punto_local(Pto O, double a0, int s, double x, double y) {
    double b = 0, d = 0;
    Azimut_Distancia0(0, 0, x, y, b, d);
    return Polar(O, a0 + s * (b + 100), d);
}

// The side on which the curve at V turns first: +1 when the bisector from V reaches the chord
// P1–P2.
int lado_inicial(Pto P1, Pto V, Pto P2, double beta) {
    const Pto Q = Polar(V, beta, Dist(P1, P2));
    double x = 0, y = 0;
    return Interseccion_Rectas(V.x, V.y, Q.x, Q.y, P1.x, P1.y, P2.x, P2.y, x, y) == -1 ? 1 : -1;
}

// The side to which the legs turn at V: +1 counter-clockwise, -1 clockwise, 0 when they run on.
int giro_piernas(Pto P1, Pto V, Pto P2) {
    const double c = (V.x - P1.x) * (P2.y - V.y) - (V.y - P1.y) * (P2.x - V.x);
    return c > 0 ? 1 : c < 0 ? -1 : 0;
}

bool se_cortan(Pto a, Pto b, Pto c, Pto d) {
    double x = 0, y = 0;
    int16_t ambos = 0, extremo = 0;
    Interseccion_Rectas0(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y, ambos, extremo);
    return ambos == -1;
}

double tangente_grupo(const Grupo_Clotoide& g, double H) {
    const double t = std::tan(H * Gon_Rad);
    if (t == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    return std::fabs(g.Ym / t) + g.Xm;
}

} // namespace

bool Calculo::Clotoide_HAZ(double& R, double& L, Pto P1, Pto V, Pto P2, double& PK, int32_t n) {
    return Guarda([] { return QStringLiteral("*Clotoide HAZ"); }, [&] {
        if (R == 0 && L == 0) return;
        if (L == 0 || L == 0.001) L = 1e-8;
        double alfa = 0, beta = 0;
        Bisectriz(P1.x, P1.y, V.x, V.y, P2.x, P2.y, alfa, beta);
        if (alfa > 200) alfa = 400 - alfa;
        const double H = alfa / 2;
        int s = lado_inicial(P1, V, P2, beta);
        R = std::fabs(R);
        if (R == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
        const Grupo_Clotoide g = grupo_clotoide(R, L);
        const double T = tangente_grupo(g, H);

        const double aE = Az(V, P1);
        Pto TE, PIE, SC, C;
        auto entrada = [&] {
            TE = Polar(V, aE, T);
            PIE = Polar(TE, aE + 200, g.TL);
            SC = punto_local(TE, aE, s, g.X, g.Y);
            C = punto_local(TE, aE, s, g.Xm, g.Ym);
        };
        entrada();
        const Pto TS0 = Prolonga(V, P2, T);
        auto cruza = [&] { return se_cortan(TE, TS0, V, Prolonga(C, V, -30 * R)); };
        auto en_radio = [&](Pto p) {
            const double d = Dist(C, p);
            return d > R - 0.01 && d < R + 0.01;
        };
        // At a vertex that hardly turns, the chord TE–TS passes within the crossing test's
        // centimetre of V and the test holds on both sides alike; there the turn of the legs
        // decides. Elsewhere each test turns the side at most once.
        const bool cruza_aqui = cruza();
        s = -s;
        entrada();
        const bool ambiguo = cruza_aqui && cruza() && giro_piernas(P1, V, P2) != 0;
        s = -s;
        entrada();
        if (ambiguo) {
            s = giro_piernas(P1, V, P2);
            entrada();
        } else {
            if (!cruza_aqui) {
                s = -s;
                entrada();
            }
            if (!en_radio(SC)) {
                s = -s;
                entrada();
            }
        }
        const int s_entrada = s;
        if (L > 1e-8) {
            Cl_Clotoide(L, s * R, TE, PIE, SC, true, PK, n);
            PK += L;
        }
        if (Cortado()) return;

        const double aS = Az(V, P2);
        Pto TS, PIS, CS;
        auto salida = [&] {
            TS = Polar(V, aS, T);
            PIS = Polar(TS, aS + 200, g.TL);
            CS = punto_local(TS, aS, s, g.X, g.Y);
        };
        salida();
        // A clothoid whose offset stays under the radius test's centimetre lies on the circle
        // from either side; the exit clothoid then mirrors the entry one.
        bool radio_ambiguo = false;
        if (L > 1e-8 && en_radio(CS)) {
            s = -s;
            salida();
            radio_ambiguo = en_radio(CS);
            s = -s;
            salida();
        }
        if (radio_ambiguo) {
            s = -s_entrada;
            salida();
        } else {
            if (!se_cortan(TE, TS, V, Prolonga(C, V, -30 * R))) {
                s = -s;
                salida();
            }
            if (!en_radio(CS)) {
                s = -s;
                salida();
            }
        }
        Cl_Arco(R, L, SC, C, CS, PK, n);
        if (Cortado()) return;
        if (L > 1e-8) {
            Cl_Clotoide(L, s * R, TS, PIS, CS, false, PK, n);
            PK += L;
        }
    });
}

void Calculo::Clotoide_TANG(double& R, double& L, Pto P1, Pto V, Pto P2, double& T, double T_antes, int32_t vertice,
                            double lado) {
    Guarda([] { return QStringLiteral("*Clotoide_TANG"); }, [&] {
        double alfa = 0, beta = 0;
        Bisectriz(P1.x, P1.y, V.x, V.y, P2.x, P2.y, alfa, beta);
        double B = beta;
        if (alfa > 200) {
            alfa = 400 - alfa;
            B = beta - 200;
        }
        const double H = alfa / 2;
        auto rotulo = [&] {
            if (A.Etiq_Vert != QLatin1String("1")) return;
            const double he = A.Altura_Esp;
            const Pto pos = Polar(V, B, -15 * he);
            const QString largo = L <= 1e-8 ? QString() : QStringLiteral("# Long  = ") + Formato_Num(L, 3);
            if (acumulador_ + lado > 5 * he) {
                acumulador_ = 0;
            } else {
                acumulador_ += lado;
                return;
            }
            QString t = QString::fromUtf8(" Vértice ") + QString::number(vertice) + QStringLiteral("# X = ") +
                        Formato_Num(V.x, 3) + QStringLiteral("# Y = ") + Formato_Num(V.y, 3);
            if (!(R <= 0 && L <= 1e-6))
                t += QStringLiteral("# Radio = ") + Formato_Num(R, 3) + largo + QStringLiteral("# Tang  = ") + Formato_Num(T, 3);
            Etiqueta(t, pos, 0, he, A.Colro_Tex_ESp, 1, V);
        };
        if (R == 0 && L == 0) {
            rotulo();
            return;
        }
        if (L == 0) L = 1e-8;
        const int s = lado_inicial(P1, V, P2, beta);
        R = std::fabs(R);
        const double Lp = L < 0 ? 0 : L;
        if (R == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
        const double tau = Lp / (2 * R);
        const double tau_g = 400 * tau / (2 * Pi_Curvas);
        auto no_cabe = [&] {
            T = 0;
            r.Avisos.push_back(Eje_Vertice{V.x, V.y, 0, QString()});
            L = 0;
            R = 0;
        };
        if (H / 2 > 100 - tau_g) {
            no_cabe();
            return;
        }
        const Grupo_Clotoide g = grupo_clotoide(R, Lp);
        T = tangente_grupo(g, H);
        const double a1 = Az(V, P1);
        const Pto TE = Polar(V, a1, T), TS = Polar(V, Az(V, P2), T);
        const Pto M{(TE.x + TS.x) / 2, (TE.y + TS.y) / 2};
        const double d1 = Dist(V, P1), d2 = Dist(V, P2);
        const Pto Q = Polar(TE, a1 - 200, g.X);
        const Pto SC = Polar(Q, a1 + s * 100, g.Y);
        const bool solapa = se_cortan(TE, SC, V, Prolonga(M, V, -10 * R));
        // Curves that meet with no straight between (or a curve that begins or ends the axis) fit
        // exactly; a micrometre of rounding does not push them out.
        if (d1 - T_antes < T - Holgura_Tangente || T > d2 + Holgura_Tangente || solapa) no_cabe();
        rotulo();
    });
}

} // namespace qlm::eje_interno
