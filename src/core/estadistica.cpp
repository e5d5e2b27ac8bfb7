/*
 * Counts the entities in a set of working arrays and shows the active drawing's totals in a
 * dialog. Estadistica_Calcula only reads its argument, so it can be used on any Trabajo, while
 * Dibujo_Estadistica applies it to W. Loops over the arrays are limited to the entries that exist,
 * since a stored count may exceed them.
 */
#include "core/estadistica.h"

#include "core/numeros_texto.h"
#include "platform/dialogo_propiedades.h"

#include <algorithm>

namespace qlm {

namespace {

// How many of the first n entries an array really holds (index 1..n).
int32_t hasta(int32_t n, int32_t limite) { return std::max(0, std::min(n, limite)); }

} // namespace

// The slot must exist in all three arrays before any is read. Vertices start at 1 because point 0
// is reserved: with 10 points, (1, 5, 10) passes while (0, 5, 10) and (1, 5, 11) do not.
bool Triangulo_Valido(const Trabajo& t, int32_t i) {
    if (i < 0 || i > t.Tri1.Limite_Superior() || i > t.Tri2.Limite_Superior() || i > t.Tri3.Limite_Superior())
        return false;
    const int32_t n = std::min(t.NPuntos, t.PtoX.Limite_Superior());
    for (int32_t v : {t.Tri1[i], t.Tri2[i], t.Tri3[i]})
        if (v < 1 || v > n) return false;
    return true;
}

Estadistica_Cuentas Estadistica_Calcula(const Trabajo& t) {
    Estadistica_Cuentas c;
    c.Puntos = std::max(0, t.NPuntos);
    c.Polilineas = std::max(0, t.NPol);
    c.Textos = std::max(0, t.NTex);
    c.Capas = std::max(0, t.NCapas);
    c.Curvas = std::max(0, t.Curvado_Datos.NCurvas);

    const int32_t np = hasta(t.NPol, t.Poli_Datos.Limite_Superior());
    for (int32_t i = 1; i <= np; ++i) c.Vertices_Pol += std::max(0, t.Poli_Datos[i].NVertices);

    const int32_t nc = hasta(t.Curvado_Datos.NCurvas, t.Curvado_Datos.Curvas.Limite_Superior());
    for (int32_t i = 1; i <= nc; ++i) c.Vertices_Curvas += std::max(0, t.Curvado_Datos.Curvas[i].NVertices);

    // Triangle slots start at 0 and NTri is the highest one, so the loop includes both ends. An
    // NTri of 0 may mean one triangle or none; the vertex test tells them apart, and -1 skips the
    // loop.
    for (int32_t i = 0; i <= t.NTri; ++i)
        if (Triangulo_Valido(t, i)) ++c.Triangulos;

    const int32_t nb = hasta(t.NPuntos, t.PtoCod.Limite_Superior());
    for (int32_t i = 1; i <= nb; ++i) {
        const QString& cod = t.PtoCod[i];
        if (cod.startsWith(QLatin1String("**")) || cod.startsWith(QLatin1String("##"))) ++c.Bloques;
    }
    return c;
}

void Dibujo_Estadistica() {
    const Estadistica_Cuentas c = Estadistica_Calcula(W);
    Dialogo_Propiedades d;
    d.Titulo(QStringLiteral("Nº de Entidades:"));
    const struct {
        const char* etiqueta;
        int64_t valor;
    } filas[] = {
        {"Puntos ", c.Puntos},          {"Polílíneas", c.Polilineas}, {"Vertices pol.", c.Vertices_Pol},
        {"MDT", c.Triangulos},          {"Curvas", c.Curvas},         {"Vertices curvas", c.Vertices_Curvas},
        {"Textos", c.Textos},           {"Bloques", c.Bloques},       {"Capas", c.Capas},
    };
    for (const auto& f : filas)
        d.Anade_Campo(campo::Valor, QString::fromUtf8(f.etiqueta), Formato_Num(double(f.valor), 0, 15));
    d.Mostrar();
}

} // namespace qlm
