#include "view/bloques_codigo.h"

#include "core/numeros_texto.h"
#include "work/pintores_estado.h"

#include <cmath>

namespace qlm {

void Bloque_Lee_Codigo(const QString& codigo, QString& nombre, double& giro, double& escala) {
    giro = 0;
    escala = 1;
    if (codigo.isEmpty()) return;
    // A remark begins at the first "," after the first character; the point's own code is left
    // as stored.
    const qsizetype coma = codigo.indexOf(u',', 1);
    const QString c = coma >= 0 ? codigo.left(coma) : codigo;
    const qsizetype b = c.indexOf(u'/', 1);
    const qsizetype d = b >= 0 ? c.indexOf(u'/', b + 1) : -1;
    // The two leading characters ("**") are passed over whatever they are.
    nombre = b >= 0 ? c.mid(2, b - 2) : c.mid(2);
    if (b < 0) return;
    escala = Val_Punto(d > b ? c.mid(b + 1, d - b - 1) : c.mid(b + 1));
    if (!(escala > 0)) escala = 1;
    if (d > 0) giro = Val_Punto(c.mid(d + 1));
    // A sheet format printed one page per format is drawn unturned: the page turns instead.
    if (Pintores.Pdf_Activo == -1 && Pintores.Pdf_Modo == u"C" && nombre.startsWith(u'*')) giro = 0;
}

void Arregla_Bloques() {
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        const QString& c = std::as_const(W.PtoCod)[i];
        if (c.startsWith(QLatin1String("**")) && c.contains(u',')) W.PtoCod[i] = QString(c).replace(u',', u'.');
    }
}

int32_t Dibujo_Busca_Nombre(const QString& nombre) {
    for (int32_t i = 1; i <= Doc.NDibujos && i <= Doc.Dibujos.Limite_Superior(); ++i) {
        const auto& d = Doc.Dibujos[i];
        if (d.Tipo != tipos::Datos1 && d.Nombre == nombre) return i;
    }
    return 0;
}

namespace {
constexpr double Gon = 0.01570796327;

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

Bloque_Colocado Bloque_Anidado(double x, double y, double bx, double by, double escala, double giro, double qx, double qy,
                               double escala_q, double giro_q) {
    // Turned clockwise and scaled about the base point, as the block's own entities are.
    const double s = std::sin(giro * Gon), c = std::cos(giro * Gon);
    const double dx = qx - bx, dy = qy - by;
    Bloque_Colocado r;
    r.X = x + escala * (dx * c + dy * s);
    r.Y = y + escala * (-dx * s + dy * c);
    r.Escala = escala * escala_q;
    r.Giro = std::fmod(giro + giro_q, 400.0);
    return r;
}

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
        double dx = x - x0, dy = y - y0;
        x = x0 + dx * c + dy * s;
        y = y0 - dx * s + dy * c;
    });
    auto& a = Sesion.Dibujo_Aux.Textos;
    for (int32_t i = 1; i <= a.NTex && i <= a.Texto_Datos.Limite_Superior(); ++i) a.Texto_Datos[i].Orientacion += g;
}

} // namespace qlm
