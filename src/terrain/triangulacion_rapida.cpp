#include "terrain/triangulacion_rapida.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "core/orden_radix.h"
#include "work/proceso.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "work/ventana.h"
#include "kernels/mdt_unidades.h"
#include "terrain/delaunay.h"
#include "work/mdt_estado.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace qlm {

namespace {

const QString Grupo = QStringLiteral("Quiloma");
const QString Control = QStringLiteral("Control");
const QString Abortar = QStringLiteral("Abortar");

// Coordinate v in the models' units from `origen` (MDT_Unidades) as a 32-bit integer; out of range
// is the overflow error.
int32_t entero(double v, double origen) {
    const double r = MDT_Unidades(v, origen);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) Lanza_Desbordamiento();
    return int32_t(r);
}

void comienza(int16_t sin_dibujo) {
    MDT_Estado.MDT_Sin_Dibujo = sin_dibujo;
    MDT_Estado.MDT_Hora_Inicio = Hora_Del_Dia();
    Ajuste_Guarda(Grupo, Control, Abortar, QStringLiteral("No"));
}

// One point taking part: its plane coordinates and the index the result names it by.
struct Punto_Usado {
    double x, y;
    int32_t indice;
};

double lado(const double* X, const double* Y, int32_t a, int32_t b) {
    return std::sqrt((X[a] - X[b]) * (X[a] - X[b]) + (Y[a] - Y[b]) * (Y[a] - Y[b]));
}

// Sorts the points by X, converts them to integers around the first and runs the core with its
// progress display. The triangles come back with the points' own indices (position 0 of the list
// is (0, 0, 0)), each with whether none of its sides is longer than `lado_maximo` (position 0's
// sides are 0); false when the core failed (already reported) and the caller should stop.
bool triangula(const std::vector<Punto_Usado>& usados, double lado_maximo, std::vector<MDT_Triangulo>& tri,
               std::vector<char>& pasa, int32_t& ntri) {
    const int32_t m = int32_t(usados.size());
    Arreglo<double> claves;
    claves.Redim(m);
    for (int32_t k = 1; k <= m; ++k) claves[k] = usados[size_t(k - 1)].x;
    Arreglo<int32_t> orden;
    Ordena_Puntos_X(m, claves, orden);
    claves.Erase();

    const Punto_Usado& p0 = usados[size_t(orden[1] - 1)];
    MDT_Estado.MDT_Origen_X = p0.x;
    MDT_Estado.MDT_Origen_Y = p0.y;
    std::vector<MDT_Vertice> v(size_t(m) + 11);
    std::vector<double> x(size_t(m) + 1), y(size_t(m) + 1); // the coordinates in X order
    for (int32_t k = 1; k <= m; ++k) {
        const Punto_Usado& p = usados[size_t(orden[k] - 1)];
        v[size_t(k)] = {entero(p.x, p0.x), entero(p.y, p0.y), p.indice};
        x[size_t(k)] = p.x, y[size_t(k)] = p.y;
    }

    Proceso_En_Curso proceso(QStringLiteral("Calculando MDT..."), 0);
    int16_t partes = 500;
    MDT_Progreso prog;
    prog.paso = Progreso_Paso(m, partes, 0);
    const int32_t s = prog.paso;
    // The progress goes to the bar and the counter; the drawing stays as it is until the model is
    // painted. Pending input is let through at most every 50 ms, the abort value read before it.
    prog.en_paso = [&](int32_t i, const MDT_Banda&) {
        Ventana().Progreso_Valor(i / s);
        Ventana().Progreso_Ver(true);
        Ventana().Etiqueta_XYZ_Pon(1, Texto_Millares(i) + QStringLiteral(" de") + Texto_Millares(m) +
                                          QStringLiteral(" puntos    (") + QString::number(i / s) +
                                          QStringLiteral(" / 500 partes)"));
        Ventana().Etiqueta_XYZ_Pon(2, QString());
        // Read before the yield: an abort answered during this yield counts at the next step.
        const bool aborta = Ajuste_Lee(Grupo, Control, Abortar, QStringLiteral("No")) == QStringLiteral("Si");
        if (!aborta) Cede();
        return aborta;
    };
    const MDT_Resultado r = Triangulate2(v, m, tri, prog);
    if (r.error) {
        Error_Informe(Error_Mensaje(QStringLiteral("Triangulate2 en ") + u' ' + QString::number(r.etiqueta), r.error_numero,
                                    Error_Descripcion(r.error_numero)),
                      QStringLiteral("Quiloma"));
        return false;
    }
    // The side filter on the coordinates in X order (the core lists the triangles by their last
    // corner, so these reads stay near each other); then the core's vertex numbers become the
    // points' own indices.
    pasa.assign(size_t(r.ntri) + 1, 0);
    pasa[0] = 0 <= lado_maximo;
    MDT_Estado.Triangulos_Largos = 0;
    for (size_t k = 1; k < size_t(r.ntri) + 1; ++k) {
        MDT_Triangulo& t = tri[k];
        pasa[k] = lado(x.data(), y.data(), t.V1, t.V2) <= lado_maximo && lado(x.data(), y.data(), t.V2, t.V3) <= lado_maximo &&
                  lado(x.data(), y.data(), t.V3, t.V1) <= lado_maximo;
        MDT_Estado.Triangulos_Largos += !pasa[k];
        t = {v[size_t(t.V1)].Punto, v[size_t(t.V2)].Punto, v[size_t(t.V3)].Punto};
    }
    ntri = r.ntri;
    return true;
}

} // namespace

double Hora_Del_Dia() { return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; }

void Ordena_Puntos_X(int32_t n, const Arreglo<double>& claves, Arreglo<int32_t>& orden) {
    orden.Redim(std::max(n, 0));
    if (n < 1) return;
    // Ascending X for any magnitude; equal keys keep their order.
    const std::vector<int32_t> o = Orden_Estable(claves.Datos().subspan(1, size_t(n)));
    auto d = orden.Datos_Escritura();
    for (size_t k = 0; k < o.size(); ++k) d[k + 1] = o[k] + 1;
}

QString Tiempo_Texto(double hora_fin, double hora_inicio, int32_t& segundos) {
    const double d = hora_fin - hora_inicio;
    // Single precision hides the last-digit error of the day fraction (75 s stays 75).
    segundos = int32_t(std::floor(float(d * 24 * 3600)));
    const int64_t horas = int64_t(std::floor(float(d * 24)));
    // Minutes and seconds of the value read as a time of day (the fraction of the day, unsigned).
    int64_t s = int64_t(std::nearbyint(std::fabs(d - std::trunc(d)) * 86400.0)) % 86400;
    const QChar cero(u'0');
    return QString::number(horas) + u':' + QStringLiteral("%1").arg(s / 60 % 60, 2, 10, cero) + u':' +
           QStringLiteral("%1").arg(s % 60, 2, 10, cero);
}

int32_t Triangulate_1(const Arreglo<int16_t>& usados, int32_t opcion_z, double lado_maximo, int16_t sin_dibujo) {
    comienza(sin_dibujo);
    int32_t entregados = 0;
    try {
        Trabajo& w = W;
        std::vector<Punto_Usado> lista;
        for (int32_t i = 1; i <= w.NPuntos; ++i)
            if (usados[i] == -1 && (w.PtoZ[i] != 0 || opcion_z <= 0)) lista.push_back({w.PtoX[i], w.PtoY[i], i});
        entregados = int32_t(lista.size());
        if (entregados < 3) return entregados;
        std::vector<MDT_Triangulo> tri;
        std::vector<char> pasan;
        int32_t c = 0;
        if (!triangula(lista, lado_maximo, tri, pasan, c)) return entregados;
        lista = {};
        w.NTri = c;
        w.Tri1.Redim(c);
        w.Tri2.Redim(c);
        w.Tri3.Redim(c);
        if (c < 1) return entregados;
        // Side filter over the core's list from its position 0, which is (0, 0, 0) and passes.
        auto t1 = w.Tri1.Datos_Escritura(), t2 = w.Tri2.Datos_Escritura(), t3 = w.Tri3.Datos_Escritura();
        int32_t l = -1;
        for (int32_t k = 0; k <= c; ++k) {
            const MDT_Triangulo& t = tri[size_t(k)];
            if (!pasan[size_t(k)]) continue;
            ++l;
            t1[size_t(l)] = t.V1;
            t2[size_t(l)] = t.V2;
            t3[size_t(l)] = t.V3;
        }
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Triangulate_1* "), e.numero, e.descripcion), e.fuente);
        Termina();
    } catch (const std::exception&) {
        Error_Informe(Error_Mensaje(QStringLiteral("Triangulate_1* "), 7, Error_Descripcion(7)), QStringLiteral("Quiloma"));
        Termina();
    }
    return entregados;
}

void Triangulate0(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y, int32_t& ntri, Arreglo<int32_t>& T1,
                  Arreglo<int32_t>& T2, Arreglo<int32_t>& T3, const Arreglo<int16_t>& usados, double lado_maximo,
                  int16_t sin_dibujo) {
    comienza(sin_dibujo);
    try {
        std::vector<Punto_Usado> lista;
        for (int32_t i = 1; i <= n; ++i)
            if (usados[i] == -1) lista.push_back({X[i], Y[i], i});
        if (lista.size() < 3) return;
        std::vector<MDT_Triangulo> tri;
        std::vector<char> pasan;
        int32_t c = 0;
        if (!triangula(lista, lado_maximo, tri, pasan, c)) return;
        ntri = c;
        T1.Redim(c);
        T2.Redim(c);
        T3.Redim(c);
        int32_t l = -1;
        for (int32_t k = 1; k <= c; ++k) {
            const MDT_Triangulo& t = tri[size_t(k)];
            if (!pasan[size_t(k)]) continue;
            ++l;
            T1[l] = t.V1;
            T2[l] = t.V2;
            T3[l] = t.V3;
        }
        ntri = l;
        T1.Redim_Preserve(std::max(l, 0));
        T2.Redim_Preserve(std::max(l, 0));
        T3.Redim_Preserve(std::max(l, 0));
    } catch (const ErrorVB& e) {
        Error_Informe(Error_Mensaje(QStringLiteral("Triangulate0 "), e.numero, e.descripcion), e.fuente);
        Termina();
    } catch (const std::exception&) {
        Error_Informe(Error_Mensaje(QStringLiteral("Triangulate0 "), 7, Error_Descripcion(7)), QStringLiteral("Quiloma"));
        Termina();
    }
}

} // namespace qlm
