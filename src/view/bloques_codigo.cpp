/*
 * Reads block codes and works out where blocks land, including blocks held in other blocks.
 * Bloque_Lee_Codigo splits a code into name, scale and turn; the walk behind Bloques_Dentro looks
 * the name up, places the inner block with Bloque_Anidado and goes down into it. Bloque_Escalar
 * and Bloque_Girar instead alter Sesion.Dibujo_Aux in place, so the set must be loaded beforehand
 * and repeated calls add up.
 */
#include "view/bloques_codigo.h"

#include "core/numeros_texto.h"
#include "core/registros.h"
#include "work/pintores_estado.h"
#include "work/empaquetado.h"
#include "work/vista.h"
#include "view/pintores.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <QPointF>

namespace qlm {

// "**Casa/2/50,nota" is cut at the comma, then the slashes at 6 and 8 give the name Casa, scale 2
// and turn 50. "***A1" gives "*A1", whose remaining asterisk marks a sheet format below.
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
    // d is -1 without a second slash, and the scale then runs to the end of the text.
    escala = Val_Punto(d > b ? c.mid(b + 1, d - b - 1) : c.mid(b + 1));
    if (!(escala > 0)) escala = 1;
    if (d > 0) giro = Val_Punto(c.mid(d + 1));
    // A sheet format printed one page per format is drawn unturned: the page turns instead.
    if (Pintores.Pdf_Activo == -1 && Pintores.Pdf_Modo == u"C" && nombre.startsWith(u'*')) giro = 0;
}

void Arregla_Bloques() {
    for (int32_t i = 1; i <= W.NPuntos; ++i) {
        // Read as const and written just where a comma is found, so that codes without one leave a
        // shared array shared. Unchanged, "**Casa/1,5/0" would be cut at its comma and read as
        // scale 1.
        const QString& c = std::as_const(W.PtoCod)[i];
        if (c.startsWith(QLatin1String("**")) && c.contains(u',')) W.PtoCod[i] = QString(c).replace(u',', u'.');
    }
}

int32_t Dibujo_Busca_Nombre(const QString& nombre) {
    for (int32_t i = 1; i <= Doc.NDibujos && i <= Doc.Dibujos.Limite_Superior(); ++i) {
        const auto& d = Doc.Dibujos[i];
        // The first match wins when names repeat, and case matters.
        if (d.Tipo != tipos::Datos1 && d.Nombre == nombre) return i;
    }
    return 0;
}

namespace {
// Radians in one gon, pi / 200.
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
    // With a turn of 100 gons and scale 2 at (100, 200), a point 1 to the right of the base lands
    // at (100, 198).
    r.X = x + escala * (dx * c + dy * s);
    r.Y = y + escala * (-dx * s + dy * c);
    r.Escala = escala * escala_q;
    // Full turns are dropped: 350 + 100 gives 50. fmod keeps the sign, so -50 stays -50.
    r.Giro = std::fmod(giro + giro_q, 400.0);
    return r;
}

namespace {

// The block points of one drawing, copied: the walk's callers may yield, and what runs meanwhile
// may change the drawings.
struct Punto_Bloque {
    double X, Y;
    QString Codigo;
};

std::vector<Punto_Bloque> puntos_bloque(int32_t d) {
    std::vector<Punto_Bloque> r;
    if (d < 1 || d > Doc.NDibujos || d > Doc.Dibujos.Limite_Superior()) return r;
    const Dibujo& b = std::as_const(Doc.Dibujos)[d];
    const auto& p = b.Puntos;
    const int32_t n = std::min({p.NPuntos, p.PtoX.Limite_Superior(), p.PtoY.Limite_Superior(), p.PtoCod.Limite_Superior(),
                                p.PtoCapa.Limite_Superior()});
    const auto& capas = b.Capas.Capa_Datos;
    for (int32_t i = 1; i <= n; ++i) {
        if (!p.PtoCod[i].startsWith(QLatin1String("**"))) continue;
        const int16_t c = p.PtoCapa[i];
        // A layer number outside the table does not hide the point.
        if (c >= 1 && c <= capas.Limite_Superior() && capas[c].Activa == 0) continue;
        r.push_back({p.PtoX[i], p.PtoY[i], p.PtoCod[i]});
    }
    return r;
}

// cadena is the path of drawings from the outermost block to this one, so a drawing may occur
// twice side by side but not inside itself. The path starts with one entry, hence f sees at most
// 16 levels. Too deep or empty returns true, because false means that f asked to stop.
bool dentro(const Bloque_Situado& b, std::vector<int32_t>& cadena, const std::function<bool(const Bloque_Situado&)>& f) {
    if (int(cadena.size()) > Bloques_Profundidad) return true;
    const std::vector<Punto_Bloque> puntos = puntos_bloque(b.Dibujo);
    if (puntos.empty()) return true;
    // A point in the list proves the index valid. The base point is taken before the first call of
    // f, which may change the drawings.
    const auto& base = std::as_const(Doc.Dibujos)[b.Dibujo].Puntos;
    const QPointF origen = Punto_Base(base);
    const double bx = origen.x(), by = origen.y();
    for (const Punto_Bloque& q : puntos) {
        QString nombre;
        double giro = 0, escala = 1;
        Bloque_Lee_Codigo(q.Codigo, nombre, giro, escala);
        const int32_t d = Dibujo_Busca_Nombre(nombre);
        if (d < 1 || d == Doc.Dibujo_Actual || std::find(cadena.begin(), cadena.end(), d) != cadena.end()) continue;
        const Bloque_Colocado k = Bloque_Anidado(b.X, b.Y, bx, by, b.Escala, b.Giro, q.X, q.Y, escala, giro);
        const Bloque_Situado s{d, k.X, k.Y, k.Escala, k.Giro};
        if (!f(s)) return false;
        cadena.push_back(d);
        const bool sigue = dentro(s, cadena, f);
        cadena.pop_back();
        if (!sigue) return false;
    }
    return true;
}

} // namespace

bool Bloques_Dentro(const Bloque_Situado& b, const std::function<bool(const Bloque_Situado&)>& f) {
    std::vector<int32_t> cadena{b.Dibujo};
    return dentro(b, cadena, f);
}

void Bloque_Escalar(double x0, double y0) {
    const double e = Bloques_Estado.Bloque_Escala;
    Transforma(x0, y0, [&](double& x, double& y) {
        x = x0 + (x - x0) * e;
        y = y0 + (y - y0) * e;
    });
    auto& a = Sesion.Dibujo_Aux.Textos;
    // Transforma hands out positions alone, so text heights need their own pass.
    for (int32_t i = 1; i <= a.NTex && i <= a.Texto_Datos.Limite_Superior(); ++i) a.Texto_Datos[i].Altura *= e;
}

void Bloque_Girar(double x0, double y0) {
    const double g = Bloques_Estado.Bloque_Giro;
    // Azimuths grow clockwise: a turn of g gons is a clockwise rotation.
    const double s = std::sin(g * Gon), c = std::cos(g * Gon);
    Transforma(x0, y0, [&](double& x, double& y) {
        // Both differences are taken before x is overwritten, since y needs the old one.
        double dx = x - x0, dy = y - y0;
        x = x0 + dx * c + dy * s;
        y = y0 - dx * s + dy * c;
    });
    auto& a = Sesion.Dibujo_Aux.Textos;
    for (int32_t i = 1; i <= a.NTex && i <= a.Texto_Datos.Limite_Superior(); ++i) a.Texto_Datos[i].Orientacion += g;
}

void Codigo_Actual_Pon(const QString& codigo) {
    if (W.PtoCod.Limite_Superior() < 0) return;
    // Element 0 holds the current code; an empty argument keeps it and looks its reference up
    // again.
    if (!codigo.isEmpty()) W.PtoCod[0] = codigo;
    auto& b = Bloques_Insercion;
    b.Dibujo_Referencia = 0;
    const QString actual = std::as_const(W.PtoCod)[0];
    if (actual.isEmpty()) return;
    // The whole code is compared, and unlike Dibujo_Busca_Nombre this does not pass over drawings
    // of type tipos::Datos1.
    for (int32_t d = 1; d <= Doc.NDibujos && b.Dibujo_Referencia == 0; ++d)
        if (Doc.Dibujos[d].Nombre == actual) b.Dibujo_Referencia = d;
    const int32_t d = b.Dibujo_Referencia;
    // The active drawing is on the screen already.
    if (d == 0 || d == Doc.Dibujo_Actual) return;
    Dibujo_Carga_Aux(Doc.Dibujos[d], 0, 0);
    Pintores.Desplaza_X = Pintores.Desplaza_Y = 0;
    // Scale and turn are shared state; back at 1 and 0, they keep an earlier block's values out of
    // this drawing.
    Bloques_Estado = Bloques_Estado_Datos{};
    Bloq_pinta(Pic_Dibujo(), 0, 0, 255, 0);
}

} // namespace qlm
