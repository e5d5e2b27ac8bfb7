// The walk over the axis: tangent lengths first, then each straight and each curve group in turn,
// then the finishing of the station table (repeated chainages dropped, the start station) and the
// choice of the stations the drawing marks with their chainage labels.
#include "kernels/eje_calculo.h"

#include "core/geometria.h"
#include "core/numeros_texto.h"
#include "kernels/eje_calculo_interno.h"

#include <cmath>
#include <vector>

namespace qlm {

using namespace eje_interno;

namespace {

// The start station at vertex 1 with the origin chainage (its label and flag are kept).
void estacion_inicial(Estacion_Eje& e, Pto p1, Pto p2, const Eje_Ajustes_Datos& A) {
    const double a = Az(p1, p2);
    Estacion_Pon(e, p1, Polar(p1, a - 100, A.Ancho_Izq), Polar(p1, a + 100, A.Ancho_Drc), a - 200, A.PK_Origen);
}

// A curve point's label that went with a station dropped for repeating a chainage, and the
// station that stayed in its place.
struct Rotulo_Caido {
    int32_t Estacion = 0;
    QString Etiqueta;
};

// A curve point's label: the T.E. and T.S. of a curve, the R.E. and R.S. of its clothoids (not the
// middle of an arc, nor the end of the axis).
bool punto_de_curva(const QString& e) {
    return e.size() > 3 && e != QLatin1String("FINAL");
}

// Stations closer than this are one station: the same place on the road, one cross section.
constexpr double Estaciones_Distintas = 0.001;

// Of each run of stations less than a millimetre from its first one, one stays. It stands where
// the start of the axis, else a station of the interval, else a curve point, else the first of the
// run stands; it takes the label of the run's first curve point, or the first's own label when the
// run holds none, so that the section there is the curve point's, with its name, and the
// superelevation, laid out from the labelled stations, turns there. The other curve points of the
// run (the T.E. of a curve that begins where the one before it ends, with no straight between) are
// returned with the station that stayed, so that the labelled stations still hold every curve;
// "FINAL" on a dropped end station goes with it. A station alone is only moved down the table.
std::vector<Rotulo_Caido> quita_repetidas(Tabla_Estaciones_Datos& t, double pk_origen, double intervalo) {
    std::vector<Rotulo_Caido> caidos;
    if (t.N < 1) return caidos;
    auto f = t.Fila.Datos_Escritura();
    f[1].PK = pk_origen;
    int32_t k = 0;
    for (int32_t a = 1; a <= t.N;) {
        int32_t b = a;
        while (b < t.N && std::fabs(f[size_t(b + 1)].PK - f[size_t(a)].PK) < Estaciones_Distintas) ++b;
        ++k;
        if (b == a) {
            if (k != a) f[size_t(k)] = std::move(f[size_t(a)]);
            ++a;
            continue;
        }
        int32_t lugar = a == 1 ? 1 : 0, curva = 0;
        for (int32_t i = a; i <= b && lugar == 0; ++i)
            if (intervalo > 0 && PK_Es_Multiplo(f[size_t(i)].PK, intervalo)) lugar = i;
        for (int32_t i = a; i <= b && curva == 0; ++i)
            if (punto_de_curva(f[size_t(i)].Etiqueta)) curva = i;
        if (lugar == 0) lugar = curva > 0 ? curva : a;
        Estacion_Eje s = f[size_t(lugar)];
        s.Etiqueta = f[size_t(curva > 0 ? curva : a)].Etiqueta;
        for (int32_t i = a; i <= b; ++i)
            if (i != curva && punto_de_curva(f[size_t(i)].Etiqueta)) caidos.push_back({k, f[size_t(i)].Etiqueta});
        f[size_t(k)] = std::move(s);
        a = b + 1;
    }
    t.N = k;
    t.Fila.Redim_Preserve(k);
    return caidos;
}

// The straight of the leg a-b is nothing when the tangents of its two ends take the whole leg.
// A leg with no curve at either end stays, however short.
bool recta_nula(Pto a, Pto b, double Ta, double Tb) {
    return (Ta > 0 || Tb > 0) && Dist(a, b) - Ta - Tb <= Holgura_Tangente;
}

// The walk of an axis of three or more vertices.
void recorre(Calculo& c, double& PK) {
    const auto& v = c.in.Vertices;
    const int32_t NV = int32_t(v.size());
    auto P = [&](int32_t i) { return Pto{v[size_t(i - 1)].X, v[size_t(i - 1)].Y}; };
    std::vector<double> R(size_t(NV) + 2, 0.0), L(size_t(NV) + 2, 0.0), T(size_t(NV) + 2, 0.0);
    for (int32_t i = 3; i <= NV; ++i) Eje_RL_Lee(v[size_t(i - 2)].Codigo, R[size_t(i - 1)], L[size_t(i - 1)]);
    const bool cerrado = v.front().Punto != 0 && v.front().Punto == v.back().Punto;
    if (cerrado) Eje_RL_Lee(v.front().Codigo, R[1], L[1]);

    for (int32_t i = 3; i <= NV; ++i) {
        const double d = Dist(P(i - 2), P(i - 1));
        if (R[size_t(i - 1)] > 0)
            c.Clotoide_TANG(R[size_t(i - 1)], L[size_t(i - 1)], P(i - 2), P(i - 1), P(i), T[size_t(i - 1)],
                            T[size_t(i - 2)], i - 1, d);
    }
    if (cerrado && R[1] > 0) {
        c.Clotoide_TANG(R[1], L[1], P(NV - 1), P(1), P(2), T[1], T[size_t(NV - 1)], 1, 0);
        if (T[1] + T[2] > Dist(P(1), P(2))) T[1] = 0;
        T[size_t(NV)] = T[1];
    }

    for (int32_t i = 3; i <= NV; ++i) {
        if (c.Cortado()) return;
        const Pto S = Prolonga(P(i - 2), P(i - 1), T[size_t(i - 2)]);
        const Pto E = Prolonga(P(i - 1), P(i - 2), T[size_t(i - 1)]);
        // Between two curves that meet, or before a curve that begins the axis, no straight.
        if (!recta_nula(P(i - 2), P(i - 1), T[size_t(i - 2)], T[size_t(i - 1)])) PK += c.Cl_Recta(S, E, NV == 3, PK, i == 3, 0);
        if (T[size_t(i - 1)] > 0) {
            c.Clotoide_HAZ(R[size_t(i - 1)], L[size_t(i - 1)], P(i - 2), P(i - 1), P(i), PK, i - 2);
        } else {
            // An uncurved vertex is a station of its own, across the corner on its bisector.
            double angulo = 0, bis = 0;
            const Pto a = P(i - 2), V = P(i - 1), b = P(i);
            Bisectriz(a.x, a.y, V.x, V.y, b.x, b.y, angulo, bis);
            if (!c.Estaciones_Llenas())
                c.Nueva_Estacion(V, Polar(V, bis, c.A.Ancho_Izq), Polar(V, bis + 200, c.A.Ancho_Drc), bis, PK);
        }
    }
    if (c.Cortado()) return;
    const Pto S = Prolonga(P(NV - 1), P(NV), T[size_t(NV - 1)]);
    const Pto E = Prolonga(P(NV), P(NV - 1), T[1]);
    if (!recta_nula(P(NV - 1), P(NV), T[size_t(NV - 1)], cerrado ? T[1] : 0)) PK += c.Cl_Recta(S, E, !cerrado, PK, false, NV);
    if (cerrado && T[1] > 0) c.Clotoide_HAZ(R[1], L[1], P(NV - 1), P(1), P(2), PK, NV);
}

// The stations the drawing marks (interval stations, the ends, and the labelled curve points),
// with their chainage labels.
void marcas(Calculo& c) {
    const auto& A = c.A;
    auto& t = c.r.Estaciones;
    const bool en_planta = c.in.Tipo == -3200;
    const bool particulares = A.Etiq_Esp == QLatin1String("1") || c.in.Transv_P_Sing == 1;
    const bool rotula = A.Etiq_Tras == QLatin1String("1");
    double libre = 0;                      // next chainage free for a label of an axis in plan
    for (int32_t i = 1; i <= t.N; ++i) {
        const Estacion_Eje& e = t.Fila[i];
        const bool multiplo = PK_Es_Multiplo(e.PK, A.Intervalo);
        const bool larga = e.Etiqueta.size() > 3 && e.Etiqueta != QLatin1String("M.");
        if (!(multiplo || i == 1 || i == t.N || (particulares && larga))) continue;
        if (rotula) {
            const QString pk = Formato_PK(e.PK, 0);
            if (en_planta) {
                if (libre <= e.PK) {
                    libre = (i > 1 ? t.Fila[i - 1].PK : 0) + 2 * A.Altura * pk.size();
                    Pto p = Polar(Pto{e.X_Izq, e.Y_Izq}, e.Azimut + 100, 0.6 * A.Altura);
                    p = Polar(p, e.Azimut, (pk.size() / 2.0 - 0.5) * A.Altura);
                    c.Etiqueta(QStringLiteral(" ") + pk, p, e.Azimut + 100, A.Altura, A.Colro_Texto, 0, Pto{});
                }
            } else {
                c.Etiqueta(pk, Pto{e.X_Izq, e.Y_Izq}, e.Azimut, A.Altura, A.Colro_Texto, 0, Pto{});
            }
        }
        const bool linea = e.Etiqueta.size() < 4 || c.in.Transv_P_Sing != 0 || multiplo;
        c.r.Marcas.push_back(Marca_Estacion{i, linea && A.Dibujar_Trans == QLatin1String("1")});
    }
}

// The offset line at distance d, to the right of travel when the side is +1: each station's
// point moved square to the chord that reaches it.
std::vector<QPointF> desplazada(const Tabla_Estaciones_Datos& t, double d, int lado) {
    std::vector<QPointF> v;
    if (!(d > 0) || t.N < 2) return v;
    v.reserve(size_t(t.N));
    const auto f = t.Fila.Datos();
    // Square to the chord a-b on the given side (a chord of no length points north).
    auto punto = [&](const Estacion_Eje& a, const Estacion_Eje& b, const Estacion_Eje& p) {
        double ux = b.X - a.X, uy = b.Y - a.Y;
        const double n = std::hypot(ux, uy);
        if (n > 0) ux /= n, uy /= n;
        else ux = 0, uy = 1;
        v.emplace_back(p.X + lado * d * uy, p.Y - lado * d * ux);
    };
    punto(f[1], f[2], f[1]);
    for (int32_t i = 2; i <= t.N; ++i) punto(f[size_t(i - 1)], f[size_t(i)], f[size_t(i)]);
    return v;
}

// The first station, every labelled one after it (with the curve points that went with the
// stations dropped in its place, in their order) and the last one.
void rotuladas(Eje_Resultado& r, const std::vector<Rotulo_Caido>& caidos) {
    const auto& t = r.Estaciones;
    auto& e = r.Rotuladas;
    e.PK.Redim(0);
    e.Etiqueta.Redim(0);
    e.N = 0;
    auto anade = [&](double pk, const QString& etiqueta) {
        ++e.N;
        e.PK.Anade(pk);
        e.Etiqueta.Anade(etiqueta);
    };
    if (t.N < 1) return;
    auto caido = caidos.begin();
    for (int32_t i = 1; i <= t.N; ++i) {
        const Estacion_Eje& s = t.Fila[i];
        if (i == 1 || (!s.Etiqueta.isEmpty() && s.Etiqueta != QLatin1String("M."))) anade(s.PK, s.Etiqueta);
        for (; caido != caidos.end() && caido->Estacion == i; ++caido) anade(s.PK, caido->Etiqueta);
    }
    anade(t.Fila[t.N].PK, t.Fila[t.N].Etiqueta);
}

} // namespace

double Eje_Longitud(const Tabla_Estaciones_Datos& t, double PK_Final) {
    if (t.N < 1 || t.Fila.Limite_Superior() < 1) return 0;
    return PK_Final - t.Fila.Datos()[1].PK;
}

Eje_Resultado Eje_Calcula(const Eje_Entrada& e) {
    Calculo c(e);
    const int32_t NV = int32_t(e.Vertices.size());
    if (NV < 2 || !Es_Eje_Calculable(e.Tipo)) return std::move(c.r);
    c.r.Valido = true;
    const auto& A = e.Ajustes;
    double PK = A.PK_Origen;
    // A start that is not on the station grid gets its own station, made once the walk is done.
    if (A.PK_Origen != 0) c.Nueva_Estacion();

    const Pto p1{e.Vertices[0].X, e.Vertices[0].Y}, p2{e.Vertices[1].X, e.Vertices[1].Y};
    if (NV == 2) PK += c.Cl_Recta(p1, p2, true, PK, true, 2);
    else recorre(c, PK);
    c.r.PK_Final = PK;
    if (c.Cortado()) {
        c.r.Cortado = true;
        c.r.PK_Corte = A.PK_Origen;
        for (int32_t i = 1; i <= c.r.Elementos.N; ++i) c.r.PK_Corte += c.r.Elementos.Fila[i].Longitud;
    }
    auto& t = c.r.Estaciones;
    if (t.N >= 1) t.Fila[t.N].Etiqueta = QStringLiteral("FINAL");

    const std::vector<Rotulo_Caido> caidos = quita_repetidas(t, A.PK_Origen, A.Intervalo);
    if (A.PK_Origen != 0 && t.N >= 1) estacion_inicial(t.Fila[1], p1, p2, A);
    c.r.Lineas_Punteadas = Es_Eje_Calculable(e.Tipo) && e.Tipo != -3200 && e.Tipo != -(3000 + e.Eje_Actual);
    marcas(c);
    rotuladas(c.r, caidos);
    c.r.Desplazada_Dcha = desplazada(t, A.Desplado_Dcha, 1);
    c.r.Desplazada_Izq = desplazada(t, A.Desplado_Izqu, -1);
    return std::move(c.r);
}

} // namespace qlm
