/*
 * Reads block codes, finds the drawing a block name refers to, and scales or turns the auxiliary
 * drawing held in Sesion. The two transformations take their factor and angle from Bloques_Estado,
 * which must be set before the call, and share Transforma to visit points and texts.
 */
#include "model/bloques_codigo.h"

#include "core/numeros_texto.h"

#include <cmath>

namespace qlm {

void Bloque_Lee_Codigo(const QString& codigo, QString& nombre, double& giro, double& escala) {
    giro = 0;
    escala = 1;
    nombre.clear();
    if (codigo.isEmpty()) return;
    QString c = codigo.section(QLatin1Char(','), 0, 0);
    // Only the first two characters are dropped: "**PINO/2/50,x" gives PINO, scale 2, rotation 50,
    // while "***A4" gives "*A4", with the star that sheet format names begin with.
    const QStringList partes = c.mid(2).split(QLatin1Char('/'));
    nombre = partes.value(0);
    if (partes.size() >= 2) escala = Val_Punto(partes[1]);
    if (!(escala > 0)) escala = 1;
    if (partes.size() >= 3) giro = Val_Punto(partes[2]);
}

int32_t Dibujo_Busca_Nombre(const QString& nombre) {
    for (int32_t i = 1; i <= Doc.NDibujos && i <= Doc.Dibujos.Limite_Superior(); ++i) {
        const auto& d = Doc.Dibujos[i];
        if (d.Tipo != tipos::Datos1 && d.Nombre == nombre) return i;
    }
    return 0;
}

namespace {
// Radians in one gon, pi / 200.
constexpr double Gon = 0.01570796327;

// Calls f with references to each coordinate pair, so f changes the data in place.
template <typename F>
void Transforma(double x0, double y0, F&& f) {
    auto& a = Sesion.Dibujo_Aux;
    auto& px = a.Puntos.PtoX;
    auto& py = a.Puntos.PtoY;
    const int32_t n = std::min({a.Puntos.NPuntos, px.Limite_Superior(), py.Limite_Superior()});
    auto xs = px.Datos_Escritura();
    auto ys = py.Datos_Escritura();
    for (int32_t i = 1; i <= n; ++i) f(xs[size_t(i)], ys[size_t(i)]);
    for (int32_t i = 1; i <= a.Textos.NTex && i <= a.Textos.Texto_Datos.Limite_Superior(); ++i) {
        auto& t = a.Textos.Texto_Datos[i];
        f(t.X, t.Y);
        f(t.X2, t.Y2);
        f(t.X3, t.Y3);
    }
}
} // namespace

void Bloque_Escalar(double x0, double y0) {
    const double e = Bloques_Estado.Bloque_Escala;
    Transforma(x0, y0, [&](double& x, double& y) {
        x = x0 + (x - x0) * e;
        y = y0 + (y - y0) * e;
    });
    auto& a = Sesion.Dibujo_Aux.Textos;
    for (int32_t i = 1; i <= a.NTex && i <= a.Texto_Datos.Limite_Superior(); ++i) a.Texto_Datos[i].Altura *= e;
}

void Bloque_Girar(double x0, double y0) {
    const double g = Bloques_Estado.Bloque_Giro;
    // Azimuths grow clockwise: a turn of g gons is a clockwise rotation.
    const double s = std::sin(g * Gon), c = std::cos(g * Gon);
    Transforma(x0, y0, [&](double& x, double& y) {
        // Both differences are taken first because x is overwritten before y is computed. With g =
        // 100, s is 1 and c is 0, so a point one unit north of the base moves one unit east.
        double dx = x - x0, dy = y - y0;
        x = x0 + dx * c + dy * s;
        y = y0 - dx * s + dy * c;
    });
    auto& a = Sesion.Dibujo_Aux.Textos;
    for (int32_t i = 1; i <= a.NTex && i <= a.Texto_Datos.Limite_Superior(); ++i) a.Texto_Datos[i].Orientacion += g;
}

} // namespace qlm
