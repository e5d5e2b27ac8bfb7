/*
 * Finds which visible points hold the largest and smallest X, Y and Z and lists them in a dialog.
 * The search carries point indices instead of values, so that each row can show both the point
 * number and its coordinate. Extremos_Calcula feeds the points and then the polyline vertices to
 * one Acumulador; Ver_MaximosyMinimos reads the coordinates back through the indices it returns.
 */
#include "view/extremos_listado.h"

#include "core/error_vb.h"
#include "core/numeros_texto.h"
#include "platform/dialogo_propiedades.h"

namespace qlm {

namespace {

// Keeps a reference to the drawing and reads the coordinates of the current extremes again at each
// comparison, so the drawing must outlive it and stay unchanged during the walk.
class Acumulador {
public:
    explicit Acumulador(const Trabajo& t) : t_(t) {}

    void toma(int32_t i) {
        const double x = t_.PtoX[i], y = t_.PtoY[i], z = t_.PtoZ[i];
        // The first point taken becomes all six extremes. A flag marks this, since index 0 can
        // itself be taken as a polyline vertex.
        if (!hay_) {
            r_ = {i, i, i, i, i, i};
            hay_ = true;
            return;
        }
        if (x > t_.PtoX[r_.Max_X]) r_.Max_X = i;
        if (y > t_.PtoY[r_.Max_Y]) r_.Max_Y = i;
        if (z > t_.PtoZ[r_.Max_Z]) r_.Max_Z = i;
        if (x < t_.PtoX[r_.Min_X]) r_.Min_X = i;
        if (y < t_.PtoY[r_.Min_Y]) r_.Min_Y = i;
        if (z < t_.PtoZ[r_.Min_Z]) r_.Min_Z = i;
    }
    const Extremos_Indices& resultado() const { return r_; }

private:
    const Trabajo& t_;
    Extremos_Indices r_;
    bool hay_ = false;
};

bool capa_encendida(const Trabajo& t, int32_t capa) { return t.Capa_Datos[capa].Activa == -1; }

// A coordinate of point i, or 0 where the arrays do not reach (element 0 of a drawing whose
// arrays were never sized).
double coordenada(const Arreglo<double>& a, int32_t i) { return i <= a.Limite_Superior() ? a[i] : 0.0; }

} // namespace

Extremos_Indices Extremos_Calcula(const Trabajo& t, QString* paso) {
    Acumulador a(t);
    // Written before each walk, so that if an error leaves the function the caller still holds the
    // step that failed.
    if (paso) *paso = QStringLiteral("1");
    for (int32_t i = 1; i <= t.NPuntos; ++i)
        if (capa_encendida(t, t.PtoCapa[i])) a.toma(i);

    if (paso) *paso = QStringLiteral("2");
    // The polyline's layer decides here, not the point's: a vertex on a layer that is off still
    // counts when its polyline's layer is on.
    if (t.Ver_Flags.Polilineas_Ver == 1) {
        for (int32_t p = 1; p <= t.NPol; ++p) {
            const Poli_Datos& pol = t.Poli_Datos[p];
            if (!capa_encendida(t, pol.Capa)) continue;
            for (int32_t v = 1; v <= pol.NVertices; ++v) {
                const int32_t i = pol.Vertices[v];
                // The bound is the number of points in use, which may be less than the arrays
                // hold. Vertex 0 passes.
                if (i < 0 || i > t.NPuntos) Lanza_Subindice();
                a.toma(i);
            }
        }
    }
    return a.resultado();
}

void Ver_MaximosyMinimos() {
    QString paso;
    // The name is built from paso by reference, so it carries the step reached when the guard asks
    // for it.
    Guarda_Procedimiento([&] { return QStringLiteral("Ver_MaximosyMinimos ") + paso; }, [&] {
        W.Vista_Estado.Extremos_Hechos = -1;
        const Extremos_Indices e = Extremos_Calcula(W, &paso);

        paso = QStringLiteral("3");
        // With no point taken all indices are 0, so both ends of each axis read the same element
        // and the differences come out as 0.
        const auto X = [](int32_t i) { return coordenada(W.PtoX, i); };
        const auto Y = [](int32_t i) { return coordenada(W.PtoY, i); };
        const auto Z = [](int32_t i) { return coordenada(W.PtoZ, i); };
        const auto fila = [](const char* eje, int32_t i) {
            return QStringLiteral("  en %1 (nº %2)").arg(QLatin1String(eje)).arg(i);
        };
        const auto valor = [](double v) { return Formato_Num(v, 3, 20); };

        Dialogo_Propiedades d;
        d.Titulo(QStringLiteral("Valores máximos y mínimos:"));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Máximos"));
        d.Anade_Campo(campo::Texto, fila("X", e.Max_X), valor(X(e.Max_X)));
        d.Anade_Campo(campo::Texto, fila("Y", e.Max_Y), valor(Y(e.Max_Y)));
        d.Anade_Campo(campo::Texto, fila("Z", e.Max_Z), valor(Z(e.Max_Z)));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Mínimos"));
        d.Anade_Campo(campo::Texto, fila("X", e.Min_X), valor(X(e.Min_X)));
        d.Anade_Campo(campo::Texto, fila("Y", e.Min_Y), valor(Y(e.Min_Y)));
        d.Anade_Campo(campo::Texto, fila("Z", e.Min_Z), valor(Z(e.Min_Z)));
        d.Anade_Campo(campo::Rotulo, QStringLiteral("Diferencias"));
        d.Anade_Campo(campo::Texto, QStringLiteral("  en X "), valor(X(e.Max_X) - X(e.Min_X)));
        d.Anade_Campo(campo::Texto, QStringLiteral("  en Y "), valor(Y(e.Max_Y) - Y(e.Min_Y)));
        d.Anade_Campo(campo::Texto, QStringLiteral("  en Z "), valor(Z(e.Max_Z) - Z(e.Min_Z)));
        d.Mostrar();
    });
}

} // namespace qlm
