// The element routines of the axis computation: the straight, the clothoid and the circular arc.
// Each appends its stations (on whole multiples of its step, counted from PK 0), its labels and
// one element record with its LandXML attributes.
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "core/numeros_texto.h"
#include "kernels/eje_calculo_interno.h"

#include <cmath>

namespace qlm::eje_interno {

namespace {

constexpr double Pi_Programa = 3.141592654;

// Rows for the tables, never more than they can hold (a length that is not a number asks for as
// many).
int32_t hasta_maximo_ee(double n) { return int32_t(n < Eje_Max_Estaciones ? n : Eje_Max_Estaciones); }

// The length of the axis polyline, and the stations a straight of that length would have.
double largo_ee(const Eje_Entrada& e) {
    double l = 0;
    for (size_t i = 1; i < e.Vertices.size(); ++i)
        l += std::hypot(e.Vertices[i].X - e.Vertices[i - 1].X, e.Vertices[i].Y - e.Vertices[i - 1].Y);
    return l;
}
double por_intervalo_ee(const Eje_Entrada& e) { return e.Ajustes.Intervalo > 0 ? largo_ee(e) / e.Ajustes.Intervalo : 0; }

[[noreturn]] void lanza_division() {
    throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
}

// The clothoid series for a point at arc length l, given K = 2·A² (the same for every point of
// one spiral).
void serie_clotoide(double l, double K, double& X, double& Y) {
    // In powers of u = l² / K: X = l(1 - u²/10 + u⁴/216 - u⁶/9360), Y = l(u/3 - u³/42 + u⁵/1320 - u⁷/75600).
    const double u = l * l / K, u2 = u * u;
    X = l * (1 - u2 / 10 + u2 * u2 / 216 - u2 * u2 * u2 / 9360);
    Y = l * u * (1.0 / 3 - u2 / 42 + u2 * u2 / 1320 - u2 * u2 * u2 / 75600);
}

// A turn of the plane by an angle in gons about a centre.
struct Giro {
    Pto centro;
    double c = 1, s = 0;
    Giro(Pto o, double gon) : centro(o), c(std::cos(gon * Gon_a_Radian)), s(std::sin(gon * Gon_a_Radian)) {}
    // Azimuths grow clockwise: a turn by +g takes azimuth a to a + g.
    Pto operator()(Pto p) const {
        const double dx = p.x - centro.x, dy = p.y - centro.y;
        return {centro.x + dx * c + dy * s, centro.y - dx * s + dy * c};
    }
};

} // namespace

Pto Polar(Pto p, double azimut, double distancia) {
    Pto q;
    Punto_Polar(p.x, p.y, azimut, distancia, q.x, q.y);
    return q;
}

double Az(Pto a, Pto b) { return Azimut_Puntos(a.x, a.y, b.x, b.y); }

double Dist(Pto a, Pto b) { return std::hypot(b.x - a.x, b.y - a.y); }

Pto Prolonga(Pto a, Pto b, double distancia) {
    Pto q;
    Punto_Prolonga(a.x, a.y, b.x, b.y, distancia, q.x, q.y);
    return q;
}

}  // namespace qlm::eje_interno

namespace qlm {

int32_t Eje_Estaciones_Previstas(const Eje_Entrada& e) {
    return eje_interno::hasta_maximo_ee(eje_interno::por_intervalo_ee(e) + eje_interno::largo_ee(e) + 16);
}

double Eje_Valor_Texto(const QString& texto) {
    bool ok = false;
    const double v = texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok) throw ErrorVB(errores::Tipos_No_Coinciden, Error_Descripcion(errores::Tipos_No_Coinciden));
    return v;
}

} // namespace qlm

namespace qlm::eje_interno {

double Primer_Indice(double pk, double h, bool incluye) {
    const double q = pk / h;
    const double n = std::floor(q + 1e-9);
    const bool en_rejilla = std::fabs(q - n) <= 1e-9;
    return en_rejilla && incluye ? n : n + 1;
}

Calculo::Calculo(const Eje_Entrada& e) : in(e), A(e.Ajustes) {
    r.Estaciones.Fila.Redim(0);
    r.Elementos.Fila.Redim(0);
    r.Etiquetas.Fila.Redim(0);
    // Room for row 0 and the rows foreseen after it, so that the tables are not copied as they grow.
    r.Estaciones.Fila.Reserva(Eje_Estaciones_Previstas(e) + 1);
    r.Elementos.Fila.Reserva(int32_t(3 * e.Vertices.size() + 4));
    r.Etiquetas.Fila.Reserva(hasta_maximo_ee(por_intervalo_ee(e) + 6.0 * double(e.Vertices.size()) + 16) + 1);
}

void Estacion_Pon(Estacion_Eje& e, Pto eje, Pto izq, Pto dcha, double azimut, double pk) {
    e.X = eje.x;
    e.Y = eje.y;
    e.X_Izq = izq.x;
    e.Y_Izq = izq.y;
    e.X_Dcha = dcha.x;
    e.Y_Dcha = dcha.y;
    e.Azimut = azimut;
    e.PK = pk;
}

Eje_Lleno::Eje_Lleno()
    : ErrorVB(errores::Desbordamiento, Error_Descripcion(errores::Desbordamiento) + QStringLiteral(": el eje tendría más de ") +
                                           QString::number(Eje_Max_Estaciones) + QStringLiteral(" estaciones")) {}

Estacion_Eje& Calculo::Nueva_Estacion() {
    if (Estaciones_Llenas()) throw Eje_Lleno();
    auto& t = r.Estaciones;
    ++t.N;
    t.Fila.Anade(Estacion_Eje{});
    return t.Fila[t.N];
}

Estacion_Eje& Calculo::Nueva_Estacion(Pto eje, Pto izq, Pto dcha, double azimut, double pk) {
    Estacion_Eje& e = Nueva_Estacion();
    Estacion_Pon(e, eje, izq, dcha, azimut, pk);
    return e;
}

Elemento_Eje& Calculo::Nuevo_Elemento() {
    auto& t = r.Elementos;
    ++t.N;
    t.Fila.Anade(Elemento_Eje{});
    return t.Fila[t.N];
}

void Calculo::Etiqueta(const QString& texto, Pto p, double orientacion, double altura, int32_t color, int32_t tipo,
                       Pto ref) {
    auto& t = r.Etiquetas;
    ++t.N;
    t.Fila.Anade(Etiqueta_Eje{p.x, p.y, orientacion, texto, tipo, ref.x, ref.y, altura, color});
}

bool Calculo::Guarda(const std::function<QString()>& nombre, const std::function<void()>& cuerpo) {
    try {
        cuerpo();
        return true;
    } catch (const Eje_Lleno& e) {
        if (!lleno_avisado_) r.Errores << Error_Mensaje(nombre(), e.numero, e.descripcion);
        lleno_avisado_ = true;
    } catch (const ErrorVB& e) {
        r.Errores << Error_Mensaje(nombre(), e.numero, e.descripcion);
    } catch (const std::exception& e) {
        r.Errores << Error_Mensaje(nombre(), errores::Desbordamiento, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

double Calculo::Cl_Recta(Pto a, Pto b, bool fin, double PK0, bool rotulo_inicio, int32_t vertice) {
    QString paso = QStringLiteral("1");
    double D = 0;
    Guarda([&] { return QStringLiteral("Cl_Recta ") + paso; }, [&] {
        const double I = A.Intervalo;
        if (!(I > 0)) lanza_division();
        double azimut = 0;
        Azimut_Distancia0(a.x, a.y, b.x, b.y, azimut, D);
        const double h = A.Altura_Esp;
        paso = QStringLiteral("2");
        const QString atributos = QStringLiteral(" length=\"") + Formato_Num(D, 11) + QLatin1Char('"');

        // Stations on the multiples of the interval; K is the distance from the start. An end within
        // a nanometre of a multiple is that multiple.
        // The straight's direction and its square: P + K·u is the axis point, the ends lie along
        // ±(u turned a quarter).
        const double us = std::sin(azimut * Gon_a_Radian), uc = std::cos(azimut * Gon_a_Radian);
        const double n0 = Primer_Indice(PK0, I, true);
        for (int64_t j = 0;; ++j) {
            paso = QStringLiteral("3");
            const double pk = (n0 + double(j)) * I;
            double K = std::max(0.0, pk - PK0);
            if (std::fabs(K - D) <= 1e-9) K = D;
            if (K > D + I) break;
            if (K > D) {
                if (!fin) break;
                K = D;
            }
            const Pto P{a.x + K * us, a.y + K * uc};
            if (vertice == 0 && K == D) break;
            paso = QStringLiteral("4");
            Nueva_Estacion(P, {P.x - A.Ancho_Izq * uc, P.y + A.Ancho_Izq * us},
                           {P.x + A.Ancho_Drc * uc, P.y - A.Ancho_Drc * us}, azimut - 200, K == D ? PK0 + D : pk);
            if (K == D) break;
        }

        paso = QStringLiteral("5");
        const int32_t color = A.Colro_Tex_ESp;
        if (Eje_Valor_Texto(A.Etiq_Esp) == 1) {
            const QString t = Formato_PK(PK0, 0) + QStringLiteral("  L=") + Formato_Num(D, 2);
            Etiqueta(t, Polar(a, azimut - 100, 5 * h), azimut + 200, h, color, 1, a);
        }
        if (A.Etiq_Vert == QLatin1String("1") && rotulo_inicio) {
            const QString t = QString::fromUtf8(" Vértice 1# X = ") + Formato_Num(a.x, 3) + QStringLiteral("# Y = ") +
                              Formato_Num(a.y, 3);
            Etiqueta(t, Polar(a, azimut, -15 * h), 0, h, color, 1, a);
        }

        const bool con_fin = fin && in.Tipo_Acuerdo != 4 && vertice >= 1;
        if (con_fin && A.Etiq_Vert == QLatin1String("1")) {
            paso = QStringLiteral("6");
            if (Eje_Valor_Texto(A.Etiq_Esp) == 1)
                Etiqueta(Formato_PK(PK0 + D, 0), Polar(b, azimut - 100, 5 * h), azimut + 200, h, color, 1, b);
            const QString t = QString::fromUtf8(" Vértice ") + QString::number(vertice) + QStringLiteral("# X = ") +
                              Formato_Num(b.x, 3) + QStringLiteral("# Y = ") + Formato_Num(b.y, 3);
            Etiqueta(t, Polar(b, azimut, 8 * h), 0, h, color, 1, b);
        }
        if (con_fin) {
            paso = QStringLiteral("7");
            Nueva_Estacion(b, Polar(b, azimut - 100, A.Ancho_Izq), Polar(b, azimut + 100, A.Ancho_Drc), azimut - 200,
                           D + PK0);
        }

        paso = QStringLiteral("8");
        Elemento_Eje& el = Nuevo_Elemento();
        el.X_Ini = a.x;
        el.Y_Ini = a.y;
        el.X_PI = el.X_Fin = b.x;
        el.Y_PI = el.Y_Fin = b.y;
        el.Radio = 0;
        el.Longitud = D;
        el.Tipo = QStringLiteral("Recta");
        el.Atributos = atributos;
    });
    return D;
}

void Calculo::Cl_Clotoide(double L, double R, Pto inicio, Pto tangente, Pto extremo, bool entrada, double PK,
                          int32_t n) {
    Guarda([] { return QStringLiteral("Cl_Clotoide"); }, [&] {
        const double Ra = std::fabs(R);
        if (Ra == 0) lanza_division();
        if (std::fabs(L) <= 1e-8) return;
        const double A2 = Ra * L;                       // A², the clothoid parameter squared
        const double tau = L / (2 * Ra);
        const double theta = tau * 360 / (2 * Pi_Programa);
        double X = 0, Y = 0;
        serie_clotoide(L, 2 * A2, X, Y);
        const double V = Y / std::sin(tau);
        const double U = X - V * std::cos(tau);
        const QString atributos = QStringLiteral(" theta=\"") + Formato_Num(theta, 11) + QStringLiteral("\" totalY=\"") +
                                  Formato_Num(Y, 11) + QStringLiteral("\" totalX=\"") + Formato_Num(X, 11) +
                                  QStringLiteral("\" tanLong=\"") + Formato_Num(U, 11) + QStringLiteral("\" tanShort=\"") +
                                  Formato_Num(V, 11) + QLatin1Char('"');
        const double alfa = Az(inicio, tangente);
        const int s = R >= 0 ? 1 : -1;
        const Giro gira(inicio, alfa - 100);

        // The local point at arc length l: the first axis along the start tangent (azimuth 100),
        // the second to its left (azimuth 0).
        auto local = [&](double l) {
            double x = 0, y = 0;
            serie_clotoide(l, 2 * A2, x, y);
            return Pto{inicio.x + x, inicio.y + s * y};
        };
        // A station at local point P, its direction given by the chord from the previous one.
        auto estacion = [&](Pto P, Pto previo, double pk) {
            const double d = Az(previo, P);
            const Pto izq = gira(Polar(P, d - 100, A.Ancho_Izq));
            const Pto dcha = gira(Polar(P, d + 100, A.Ancho_Drc));
            Nueva_Estacion(gira(P), izq, dcha, Az(dcha, izq) - 100, pk);
        };
        const double h = L >= 10 ? 1 : 0.1;
        const double n0 = Primer_Indice(PK, h, false);

        if (entrada) {
            Estacion_Eje& e = Nueva_Estacion(inicio, Polar(inicio, alfa - 100, A.Ancho_Izq),
                                             Polar(inicio, alfa + 100, A.Ancho_Drc), alfa - 200, PK);
            e.Etiqueta = QString::number(n) + (s == 1 ? QStringLiteral("- T.E. IZDA.") : QStringLiteral("- T.E. DCHA."));
            if (Eje_Valor_Texto(A.Etiq_Esp) == 1) {
                const double beta = Az(tangente, inicio);
                const QString t = QStringLiteral("CE ") + Formato_PK(PK, 0) + QStringLiteral("  L=") + Formato_Num(L, 3);
                Etiqueta(t, Polar(inicio, beta + 100, 5 * A.Altura_Esp), beta, A.Altura_Esp, A.Colro_Tex_ESp, 1, inicio);
            }
            // The counter runs from the first step after TE, shifted back by the interval, so the
            // stations keep to the interval's grid; a station on TE or SC is that point's own row.
            const double I = A.Intervalo;
            Pto previo = inicio;
            const double desde = std::max(0.0, std::ceil((PK + I) / h - n0 - 1e-9));
            for (double k = desde;; ++k) {
                const double pk = (n0 + k) * h - I;
                const double c = pk - PK;
                if (c > L - 1e-9) break;
                if (c < 1e-9) continue;
                const Pto P = local(c);
                estacion(P, previo, pk);
                previo = P;
            }
        } else {
            Estacion_Eje& ant = r.Estaciones.Fila[r.Estaciones.N];
            ant.PK = PK;
            ant.Etiqueta = QStringLiteral("R.S.");
            Pto previo = local(L);
            for (double k = 0;; ++k) {
                const double pk = (n0 + k) * h;
                const double c = L - (pk - PK);
                if (c < 1e-9) break;
                const Pto P = local(c);
                estacion(P, previo, pk);
                previo = P;
            }
            Estacion_Eje& e = Nueva_Estacion(inicio, Polar(inicio, alfa + 100, A.Ancho_Izq),
                                             Polar(inicio, alfa - 100, A.Ancho_Drc), alfa, PK + L);
            e.Etiqueta = QString::number(n) + (s == -1 ? QStringLiteral("- T.S. IZDA.") : QStringLiteral("- T.S. DCHA"));
        }

        const Pto PI = Prolonga(inicio, tangente, U);
        Elemento_Eje& el = Nuevo_Elemento();
        el.X_Ini = entrada ? inicio.x : extremo.x;
        el.Y_Ini = entrada ? inicio.y : extremo.y;
        el.X_PI = PI.x;
        el.Y_PI = PI.y;
        el.X_Fin = entrada ? extremo.x : inicio.x;
        el.Y_Fin = entrada ? extremo.y : inicio.y;
        el.Longitud = L;
        el.Radio = (entrada ? s : -s) * Ra;
        el.Tipo = entrada ? QStringLiteral("ClotoideE") : QStringLiteral("ClotoideS");
        el.Atributos = atributos;
    });
}

void Calculo::Cl_Arco(double R, double L, Pto SC, Pto C, Pto CS, double& PK, int32_t n) {
    Guarda([] { return QStringLiteral("Cl_Arco"); }, [&] {
        if (R == 0) lanza_division();
        const double PK0 = PK;
        double theta = 0, bis = 0;
        Bisectriz(SC.x, SC.y, C.x, C.y, CS.x, CS.y, theta, bis);
        if (theta > 200) theta = 400 - theta;
        const double largo = theta * (2 * Pi_Programa * R) / 400;
        const double cuerda = Dist(SC, CS);
        const double delta = theta * 360 / 400;
        const double a_sc = Az(C, SC);
        const Pto P = Polar(C, a_sc + theta, R);
        const int d = CS.x > P.x - 0.01 && CS.x < P.x + 0.01 && CS.y > P.y - 0.01 && CS.y < P.y + 0.01 ? 1 : -1;
        const double h = largo < 10 ? 0.1 : 1;
        const double n0 = Primer_Indice(PK0, h, false);
        const bool con_clotoides = L > 1e-8;

        // The station at angle a: on the circle, its ends along the radius (outwards on the left of
        // a clockwise arc), its direction the radius's turned back a quarter.
        auto estacion = [&](double a, double pk, const QString& etiqueta) {
            double rho = std::fmod(a_sc + d * a, 400.0);
            if (rho < 0) rho += 400;
            const double rs = std::sin(rho * Gon_a_Radian), rc = std::cos(rho * Gon_a_Radian);
            const Pto E{C.x + R * rs, C.y + R * rc};
            Nueva_Estacion(E, {E.x + d * A.Ancho_Izq * rs, E.y + d * A.Ancho_Izq * rc},
                           {E.x - d * A.Ancho_Drc * rs, E.y - d * A.Ancho_Drc * rc},
                           (d == 1 ? rho : std::fmod(rho + 200, 400.0)) - 100, pk)
                .Etiqueta = etiqueta;
        };
        const QString lado = d == -1 ? QStringLiteral("IZDA.") : QStringLiteral("DCHA.");
        estacion(0, PK0, con_clotoides ? QStringLiteral("R.E.") : QString::number(n) + QStringLiteral("- T.E. ") + lado);
        bool medio = false;
        // Loop stations strictly inside the arc: one on CS would hide that point's own row.
        for (double k = 0;; ++k) {
            const double pk = (n0 + k) * h;
            const double s = pk - PK0;
            if (s > largo - 1e-9) break;
            const double a = s * 400 / (2 * Pi_Programa * R);
            if (!medio && a > theta / 2) {
                estacion(theta / 2, PK0 + largo / 2, QStringLiteral("M."));
                medio = true;
            }
            estacion(a, pk, QString());
        }
        if (!medio) estacion(theta / 2, PK0 + largo / 2, QStringLiteral("M."));
        estacion(theta, PK0 + largo, con_clotoides ? QStringLiteral("R.S.") : QString::number(n) + QStringLiteral("- T.S. ") + lado);

        // Special labels, on the left of the axis seen in the direction of travel.
        const Pto Q = Polar(CS, Az(CS, SC) + 100, R);
        const int k = Dist(C, Q) >= R ? 1 : 0;
        if (Eje_Valor_Texto(A.Etiq_Esp) == 1) {
            const double he = A.Altura_Esp;
            const int32_t color = A.Colro_Tex_ESp;
            const Pto M = Polar(C, a_sc + d * theta / 2, R);
            Etiqueta(QStringLiteral("M ") + Formato_PK(PK0 + largo / 2, 0) + QStringLiteral("  R=") + Formato_Num(R, 2),
                     Polar(M, Az(M, C) + 200 * k, 5 * he), a_sc + d * theta / 2 + 100 + 200 * k, he, color, 1, M);
            Etiqueta(QStringLiteral("RE ") + Formato_PK(PK0, 0) + QStringLiteral("  L=") + Formato_Num(largo, 2),
                     Polar(SC, Az(SC, C) + 200 * k, 5 * he), Az(SC, C) + 200 * k + 300, he, color, 1, SC);
            if (std::fabs(L) > 1e-8)
                Etiqueta(QStringLiteral("CS ") + Formato_PK(PK0 + largo, 0) + QStringLiteral("  L=") + Formato_Num(L, 2),
                         Polar(CS, Az(CS, C) + 200 * k, 5 * A.Altura), Az(CS, C) + 200 * k + 300, he, color, 1, CS);
        }

        // The meeting point of the end tangents, and the LandXML curve (directions are left out:
        // an empty numeric attribute would make the file invalid).
        const Pto M = Polar(C, a_sc + d * theta / 2, R);
        const Pto T2 = Polar(CS, Az(CS, C) - 100, 2 * R);
        Pto PI = CS;
        int16_t paralelas = 0;
        Interseccion_Rectas_Coef(CS.x, CS.y, T2.x, T2.y, C.x, C.y, M.x, M.y, PI.x, PI.y, paralelas);
        const double tangente = Dist(CS, PI);
        const double medio_rad = theta * Pi_Programa / 400;
        const double externa = std::cos(medio_rad) != 0 ? R * (1 / std::cos(medio_rad) - 1) : 0;
        const double flecha = R * (1 - std::cos(medio_rad));
        auto num = [](double v) { return Formato_Num(v, 8); };
        Elemento_Eje& el = Nuevo_Elemento();
        el.X_Ini = SC.x;
        el.Y_Ini = SC.y;
        el.X_PI = PI.x;
        el.Y_PI = PI.y;
        el.X_Fin = CS.x;
        el.Y_Fin = CS.y;
        el.X_Centro = C.x;
        el.Y_Centro = C.y;
        el.Radio = d == 1 ? -R : R;
        el.Longitud = largo;
        el.Tipo = QStringLiteral("Arco");
        el.Atributos = QStringLiteral(" chord=\"") + num(cuerda) + QStringLiteral("\" crvType=\"arc\" delta=\"") + num(delta) +
                       QStringLiteral("\" external=\"") + num(externa) + QStringLiteral("\" length=\"") + num(largo) +
                       QStringLiteral("\" midOrd=\"") + num(flecha) + QStringLiteral("\" radius=\"") + num(R) +
                       QStringLiteral("\" tangent=\"") + num(tangente) + QLatin1Char('"');
        PK = PK0 + largo;
    });
}

} // namespace qlm::eje_interno
