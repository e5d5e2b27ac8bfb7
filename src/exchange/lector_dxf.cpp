#include "exchange/lector_dxf.h"

#include "core/colores.h"
#include "core/numeros_texto.h"
#include "core/texto_corto.h"
#include "exchange/alcance.h"
#include "kernels/curvas_dxf.h"
#include "platform/cp1252.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <numbers>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qlm {

namespace {

using std::string_view;

string_view recorta(string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A numeric value as std::from_chars reads it: without the blanks about it and a leading "+".
string_view cifras(string_view s) {
    s = recorta(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    return s;
}

struct Par {
    int codigo = 0;
    string_view valor;
    int64_t linea = 0;                     // line of the value in the file
    double num = 0;                        // a numeric value as read (0 for no finite number); 0 for
                                           // the others and for extended data, which is not read
};

// Group codes whose value is a real number, outside extended data.
bool codigo_real(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469);
}

// Group codes whose value is a whole number (flags, counts, colours), outside extended data.
bool codigo_entero(int c) {
    return (c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389) ||
           (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459);
}

// What a numeric value is: a finite number and nothing more, as the format writes them (blanks
// about it, a sign, digits with "." and an exponent); a number with more ("452050,5", "abc",
// "-1.#IND", "4.52e5.5"), whose reading would be another number than the one the writer meant;
// or one that reads as a number but no finite one ("inf", "nan", "1e999").
enum class Forma_Numero : uint8_t { Bien, Mal, No_Finito };

// A number std::from_chars read, from `desde` to `hasta`, out of a double's range: too large to
// hold is no finite number, too small reads as 0 (and is no number as the format writes one when
// more follows it). Kept out of the reading of every other number.
[[gnu::cold, gnu::noinline]] Forma_Numero fuera_de_rango(const char* desde, const char* hasta, const char* fin) {
    if (Numero_Desborda(string_view(desde, size_t(hasta - desde)))) return Forma_Numero::No_Finito;
    return hasta == fin ? Forma_Numero::Bien : Forma_Numero::Mal;
}

// Reads a numeric value once: `v` gets what it reads as (what comes before any text after the
// number; 0 for no finite number). A whole number is read as one first; one written as a real
// ("15.0", "1.5E+1") counts by its whole part where it is used.
Forma_Numero lee_numero(string_view s, bool es_entero, double& v) {
    s = cifras(s);
    const char* const fin = s.data() + s.size();
    if (es_entero) {
        int64_t i = 0;
        const auto r = std::from_chars(s.data(), fin, i);
        if (r.ec == std::errc() && r.ptr == fin) {
            v = double(i);
            return Forma_Numero::Bien;
        }
    }
    double d = 0;
    const auto r = std::from_chars(s.data(), fin, d);
    v = 0;
    if (r.ec == std::errc()) {
        if (!std::isfinite(d)) return Forma_Numero::No_Finito;
        v = d;
    } else if (r.ec != std::errc::result_out_of_range) {
        return Forma_Numero::Mal;
    } else {
        return fuera_de_rango(s.data(), r.ptr, fin);
    }
    return r.ptr == fin ? Forma_Numero::Bien : Forma_Numero::Mal;
}

// A whole number as used: its whole part, held within ±10^15.
int64_t entero(double v) { return static_cast<int64_t>(std::clamp(v, -1e15, 1e15)); }

// The file as pairs of lines: group code, value.
class Pares {
public:
    explicit Pares(const QByteArray& d) : p_(d.constData()), ini_(d.constData()), fin_(d.constData() + d.size()) {}

    // False at the end of the bytes; `error` says so when a pair is cut or its code is not a number.
    bool Siguiente(Par& r, QString& error) {
        if (tiene_) {
            tiene_ = false;
            r = guardado_;
            return true;
        }
        string_view c, v;
        if (!linea(c)) return false;
        const int64_t n_linea = linea_;
        if (!linea(v)) {
            error = QStringLiteral("El fichero termina a mitad de un dato (línea %1)").arg(n_linea);
            return false;
        }
        c = recorta(c);
        int codigo = 0;
        const auto x = std::from_chars(c.data(), c.data() + c.size(), codigo);
        if (x.ec != std::errc() || x.ptr != c.data() + c.size()) {
            error = QStringLiteral("La línea %1 no es un código de grupo DXF").arg(n_linea);
            return false;
        }
        if (!v.empty() && v.back() == '\r') v.remove_suffix(1);
        r = {codigo, v, linea_};
        return true;
    }
    void Devuelve(const Par& r) {
        guardado_ = r;
        tiene_ = true;
    }
    double Leido() const { return fin_ == ini_ ? 1 : double(p_ - ini_) / double(fin_ - ini_); }
    // The bytes read so far.
    int64_t Posicion() const { return int64_t(p_ - ini_); }

private:
    bool linea(string_view& s) {
        if (p_ >= fin_) return false;
        const char* e = static_cast<const char*>(std::memchr(p_, '\n', size_t(fin_ - p_)));
        const char* f = e ? e : fin_;
        s = string_view(p_, size_t(f - p_));
        p_ = e ? e + 1 : fin_;
        ++linea_;
        return true;
    }
    const char* p_;
    const char* ini_;
    const char* fin_;
    int64_t linea_ = 0;
    bool tiene_ = false;
    Par guardado_;
};

// One entity: its pairs up to the next 0 group.
struct Entidad {
    string_view tipo;
    int64_t linea = 0;                     // line of its type in the file
    std::vector<Par> pares;
    std::optional<Par> mal;                // its first numeric value that is not a number as written
    string_view de(int codigo) const {
        for (const Par& p : pares)
            if (p.codigo == codigo) return p.valor;
        return {};
    }
    double num(int codigo, double defecto = 0) const {
        for (const Par& p : pares)
            if (p.codigo == codigo) return p.num;
        return defecto;
    }
    // A whole number as used (0 when it is not there).
    int64_t ent(int codigo) const { return entero(num(codigo)); }
    bool hay(int codigo) const {
        for (const Par& p : pares)
            if (p.codigo == codigo) return true;
        return false;
    }
};

struct Capa_Tabla {
    int32_t color = 7;
    int16_t tipo = 0;
    bool activa = true;
};

int16_t tipo_linea(QString n) {
    n = n.toUpper();
    if (n.startsWith(QLatin1String("DASHDOT")) || n.startsWith(QLatin1String("CENTER"))) return 3;
    if (n.startsWith(QLatin1String("DIVIDE")) || n.startsWith(QLatin1String("PHANTOM"))) return 4;
    if (n.startsWith(QLatin1String("DASH")) || n.startsWith(QLatin1String("HIDDEN"))) return 1;
    if (n.startsWith(QLatin1String("DOT"))) return 2;
    return 0;
}

// A block reference: the block's points q land at p + m (q - base), m a 3x3 matrix by rows. A
// grid of references (columns and rows) is one of these: copy k stands at p + (k % columnas)
// paso_c + (k / columnas) paso_f, and those before `desde` are drawn apart (the first copy of a
// grid held as a block point when read).
struct Referencia_Bloque {
    QString bloque;
    std::array<double, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    Punto_3D p{0, 0, 0};
    int16_t capa = 0;
    int32_t punto = 0;                     // its block point in the drawing; 0 while still to be drawn
    bool anonimo = false;                  // of an anonymous block, always drawn as entities
    int64_t columnas = 1, filas = 1, desde = 0;
    Punto_3D paso_c{0, 0, 0}, paso_f{0, 0, 0};
    double escala = 0, giro = 0;           // the file's own scale and rotation (gons) of a block point; 0: from m
    int64_t linea = 0;                     // line of its INSERT in the file

    int64_t Copias() const { return columnas * filas; }
    // Copy k alone.
    Referencia_Bloque Copia(int64_t k) const {
        Referencia_Bloque r = *this;
        const double c = double(k % columnas), f = double(k / columnas);
        for (size_t i = 0; i < 3; ++i) r.p[i] = p[i] + c * paso_c[i] + f * paso_f[i];
        r.columnas = r.filas = 1;
        r.desde = 0;
        return r;
    }
    Punto_3D por(const Punto_3D& v) const {
        return {m[0] * v[0] + m[1] * v[1] + m[2] * v[2], m[3] * v[0] + m[4] * v[1] + m[5] * v[2],
                m[6] * v[0] + m[7] * v[1] + m[8] * v[2]};
    }
    // The largest factor by which the placement stretches a length (the largest singular value
    // of m, by the power method on its square).
    double Estiramiento() const {
        std::array<double, 9> t{};   // mᵀm
        for (size_t i = 0; i < 3; ++i)
            for (size_t j = 0; j < 3; ++j) t[3 * i + j] = m[i] * m[j] + m[3 + i] * m[3 + j] + m[6 + i] * m[6 + j];
        Punto_3D v{1, 0.7, 0.3};
        double l = 0;
        for (int k = 0; k < 60; ++k) {
            const Punto_3D w{t[0] * v[0] + t[1] * v[1] + t[2] * v[2], t[3] * v[0] + t[4] * v[1] + t[5] * v[2],
                             t[6] * v[0] + t[7] * v[1] + t[8] * v[2]};
            l = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
            if (!(l > 0) || !std::isfinite(l)) return std::isfinite(l) ? 0 : l;
            v = {w[0] / l, w[1] / l, w[2] / l};
        }
        return std::sqrt(l);
    }
    // A turn and one scale in the plan, the plan kept level: what a block point can stand for.
    bool Semejante() const {
        const double n = std::fabs(m[0]) + std::fabs(m[1]) + std::fabs(m[3]) + std::fabs(m[4]);
        const double t = 1e-9 * n;
        return n > 0 && std::fabs(m[0] - m[4]) <= t && std::fabs(m[1] + m[3]) <= t && std::fabs(m[2]) <= t &&
               std::fabs(m[5]) <= t && std::fabs(m[6]) <= t && std::fabs(m[7]) <= t && m[0] * m[4] - m[1] * m[3] > 0;
    }
    // The same, a mirror allowed: circles stay circles.
    bool Conforme() const {
        const double n = std::fabs(m[0]) + std::fabs(m[1]) + std::fabs(m[3]) + std::fabs(m[4]);
        const double t = 1e-9 * n;
        const bool giro = std::fabs(m[0] - m[4]) <= t && std::fabs(m[1] + m[3]) <= t;
        const bool espejo = std::fabs(m[0] + m[4]) <= t && std::fabs(m[1] - m[3]) <= t;
        return n > 0 && (giro || espejo) && std::fabs(m[2]) <= t && std::fabs(m[5]) <= t && std::fabs(m[6]) <= t &&
               std::fabs(m[7]) <= t;
    }
};

// The first coordinate past the reach of the readers (or no finite number): which one and its
// value; false when none is.
bool fuera_del_alcance(double x, double y, double z, const char*& que, double& v) {
    if (Dentro_Del_Alcance(x, y, z)) return false;
    if (!Dentro_Del_Alcance(x)) que = "X", v = x;
    else if (!Dentro_Del_Alcance(y)) que = "Y", v = y;
    else que = "Z", v = z;
    return true;
}

// One drawing being filled.
struct Hoja {
    QString tipo, nombre;
    std::vector<QString> num{QString()}, cod{QString()};
    std::vector<double> x{0.0}, y{0.0}, z{0.0};
    std::vector<int16_t> capa{0};
    std::vector<Poli_Datos> pols;
    std::vector<Texto_Datos> textos;
    std::vector<int32_t> t1, t2, t3;
    std::vector<Capa_Datos> capas{Capa_Datos{}};
    QHash<QString, int16_t> indice_capa;
    struct Clave {
        double x, y, z;
        bool operator==(const Clave& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct Hash {
        size_t operator()(const Clave& k) const {
            return std::hash<double>()(k.x) ^ (std::hash<double>()(k.y) * 31) ^ (std::hash<double>()(k.z) * 1009);
        }
    };
    std::unordered_map<Clave, int32_t, Hash> vertices;
    int64_t entidades = 0;                 // entities taken
    std::map<QString, int64_t> omitidas;   // entities left out, by kind
    // The first coordinate past the reach (or no finite number) that the entity or copy being made
    // gave, which then is taken back: which one ("X", "Y", "Z", "altura") and its value.
    QString lejos;
    double lejos_valor = 0;
    std::vector<Referencia_Bloque> referencias;   // its block references, held as block points or still to be drawn
    // In a block, the curves drawn as chords (ellipses, splines, polylines with arcs), by the
    // polyline they became: they are drawn again with closer chords where a placement stretches
    // them. `puntos` gives the chain within a sagitta, in the block's coordinates.
    bool es_bloque = false;
    bool descartada = false;               // what is read into it is left out (paper space, a block not kept)
    std::unordered_map<size_t, std::function<std::vector<Punto_3D>(double, Presupuesto_Curvas&)>> curvas;
    // Keeps how to draw again the polyline just made from a curve (in a block, when one was made).
    void curva(size_t pols_antes, std::function<std::vector<Punto_3D>(double, Presupuesto_Curvas&)> puntos) {
        if (es_bloque && pols.size() == pols_antes + 1) curvas.emplace(pols_antes, std::move(puntos));
    }
    int64_t suma_vertices = 0;             // the vertices of pols[0, pols_sumadas)
    size_t pols_sumadas = 0;

    // The vertices of its polylines (polylines are only ever added).
    int64_t Vertices() {
        for (; pols_sumadas < pols.size(); ++pols_sumadas) suma_vertices += pols[pols_sumadas].NVertices;
        return suma_vertices;
    }

    // Notes the first value past the reach.
    void fuera(const char* que, double v) {
        if (lejos.isEmpty()) lejos = QLatin1String(que), lejos_valor = v;
    }
    void revisa(double px, double py, double pz = 0) {
        const char* que;
        double v;
        if (fuera_del_alcance(px, py, pz, que, v)) fuera(que, v);
    }
    void revisa(const Texto_Datos& t) {
        revisa(t.X, t.Y);
        revisa(t.X2, t.Y2);
        revisa(t.X3, t.Y3);
        if (!std::isfinite(t.Altura)) fuera("altura", t.Altura);
    }

    // What the drawing holds before an entity or a copy is made into it, to take that back whole.
    struct Marca {
        size_t puntos, pols, textos, triangulos, referencias;
    };
    Marca marca() const { return {x.size(), pols.size(), textos.size(), t1.size(), referencias.size()}; }
    void vuelve(const Marca& m) {
        for (size_t k = m.puntos; k < x.size(); ++k)
            if (const auto it = vertices.find({x[k], y[k], z[k]}); it != vertices.end() && size_t(it->second) == k) vertices.erase(it);
        for (auto* v : {&x, &y, &z}) v->resize(m.puntos);
        capa.resize(m.puntos), num.resize(m.puntos), cod.resize(m.puntos);
        for (; pols_sumadas > m.pols; --pols_sumadas) suma_vertices -= pols[pols_sumadas - 1].NVertices;
        pols.resize(m.pols);
        std::erase_if(curvas, [&](const auto& c) { return c.first >= m.pols; });
        textos.resize(m.textos);
        t1.resize(m.triangulos), t2.resize(m.triangulos), t3.resize(m.triangulos);
        referencias.resize(m.referencias);
    }

    int32_t punto(double px, double py, double pz, int16_t c, const QString& n = QString(), const QString& k = QString()) {
        revisa(px, py, pz);
        x.push_back(px), y.push_back(py), z.push_back(pz), capa.push_back(c), num.push_back(n), cod.push_back(k);
        return int32_t(x.size()) - 1;
    }
    int32_t vertice(double px, double py, double pz, int16_t c) {
        const auto it = vertices.find({px, py, pz});
        if (it != vertices.end()) return it->second;
        const int32_t i = punto(px, py, pz, c);
        vertices.emplace(Clave{px, py, pz}, i);
        return i;
    }
    void polilinea(int32_t tipo_pol, const std::vector<int32_t>& v, int16_t c) {
        if (v.empty()) return;
        Poli_Datos p;
        p.NVertices = int32_t(v.size());
        p.Vertices.Redim(p.NVertices);
        p.Vertices[0] = tipo_pol;
        auto d = p.Vertices.Datos_Escritura();
        std::copy(v.begin(), v.end(), d.begin() + 1);
        p.Capa = c;
        pols.push_back(std::move(p));
    }
    void triangulo(int32_t a, int32_t b, int32_t c) {
        if (a == b || b == c || a == c) return;
        t1.push_back(a), t2.push_back(b), t3.push_back(c);
    }
    // A chain of points as a polyline, closed on its first point when it ends where it began.
    void cadena(const std::vector<Punto_3D>& ps, int16_t c, bool cerrar = false) {
        if (ps.size() < 2) return;
        std::vector<int32_t> v;
        v.reserve(ps.size() + 1);
        const Punto_3D& a = ps.front();
        const Punto_3D& b = ps.back();
        const bool vuelve = std::fabs(a[0] - b[0]) < 1e-9 && std::fabs(a[1] - b[1]) < 1e-9 && std::fabs(a[2] - b[2]) < 1e-9;
        const size_t n = vuelve ? ps.size() - 1 : ps.size();
        for (size_t i = 0; i < n; ++i) v.push_back(punto(ps[i][0], ps[i][1], ps[i][2], c));
        if ((vuelve || cerrar) && v.size() > 2) v.push_back(v.front());
        polilinea(0, v, c);
    }
};

// The object coordinate system of a planar entity (codes 210, 220, 230), by the arbitrary axis
// rule of the format: entities drawn on the plan mirrored come with the normal pointing down.
struct Ocs_Dxf {
    Punto_3D ax{1, 0, 0}, ay{0, 1, 0}, az{0, 0, 1};
    Ocs_Dxf() = default;
    Ocs_Dxf(double nx, double ny, double nz) {
        const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (!(l > 0) || !std::isfinite(l)) return;
        nx /= l, ny /= l, nz /= l;
        if (std::fabs(nx) < 1e-12 && std::fabs(ny) < 1e-12 && nz > 0) return;
        const auto cruz = [](const Punto_3D& a, const Punto_3D& b) -> Punto_3D {
            return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        };
        const auto unidad = [](Punto_3D v) {
            const double m = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            return m > 0 ? Punto_3D{v[0] / m, v[1] / m, v[2] / m} : v;
        };
        az = {nx, ny, nz};
        ax = unidad(std::fabs(nx) < 1.0 / 64 && std::fabs(ny) < 1.0 / 64 ? cruz({0, 1, 0}, az) : cruz({0, 0, 1}, az));
        ay = unidad(cruz(az, ax));
    }
    Punto_3D a_wcs(double x, double y, double z) const {
        return {x * ax[0] + y * ay[0] + z * az[0], x * ax[1] + y * ay[1] + z * az[1], x * ax[2] + y * ay[2] + z * az[2]};
    }
    // Arcs turn the other way in the plan when the plane is seen from below.
    bool invertida() const { return az[2] < 0; }
};

// The angle of the chords of an arc of radius `rad` that stray `flecha` from it, as a chord of
// angle a strays rad (1 - cos(a / 2)) = 2 rad sin²(a / 4); a tenth of a half turn for an arc
// within that of its centre.
double paso_arco(double rad, double flecha) {
    return rad > flecha ? 4 * std::asin(std::sqrt(flecha / (2 * rad))) : std::numbers::pi / 18;
}

// Whether a side of length `cuerda` and bulge b (the tangent of a quarter of the arc's turn) is
// drawn as its arc: one that strays more than `flecha` from the side (by |b| times half the
// side), up to a bulge of 1e6 (past it, a whole turn about no length).
bool con_arco(double cuerda, double b, double flecha) {
    return cuerda > 0 && std::fabs(b) <= 1e6 && std::fabs(b) * cuerda / 2 > flecha;
}

// The points strictly between the ends of a bulged segment of a polyline: chords within `flecha`
// of the arc, an even number of them, at the height z; none for a side drawn straight
// (con_arco). The points are found from the side, not from the centre, which a side that bulges
// by next to nothing puts past any drawing (a bulge of 1e-300 puts it 1e300 away).
std::vector<Punto_3D> arco_bulto(double x1, double y1, double x2, double y2, double z, double b, double flecha,
                                 Presupuesto_Curvas& presupuesto) {
    std::vector<Punto_3D> r;
    const double cuerda = std::hypot(x2 - x1, y2 - y1);
    if (!con_arco(cuerda, b, flecha)) return r;
    const double th = 4 * std::atan(b), s = std::sin(th / 2);
    const double rad = std::fabs(cuerda / (2 * s));
    int64_t n = std::max<int64_t>(Presupuesto_Curvas::Pedido(std::fabs(th) / paso_arco(rad, flecha)), 2);
    n = std::min(n, presupuesto.Concede(n));
    n += n % 2;
    // Along the side (u) and square to it to the left (v), from its middle: the point whose angle
    // from the arc's middle is f lies at rad sin f along and rad (cos(th/2) - cos f) across.
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, ux = (x2 - x1) / cuerda, uy = (y2 - y1) / cuerda;
    for (int64_t k = 1; k < n; ++k) {
        const double f = -th / 2 + th * double(k) / double(n);
        const double a = cuerda * std::sin(f) / (2 * s), v = -cuerda * std::sin((th / 2 + f) / 2) * std::sin((th / 2 - f) / 2) / s;
        r.push_back({mx + a * ux - v * uy, my + a * uy + v * ux, z});
    }
    return r;
}

// The corners of a box about the arc of a bulged side, found without drawing it: along the side
// to its ends (or to the radius, for an arc past a half turn), across it as far as the arc strays
// (|b| times half the side) either way.
std::array<Punto_3D, 4> caja_bulto(double x1, double y1, double x2, double y2, double z, double b) {
    const double cuerda = std::hypot(x2 - x1, y2 - y1), ab = std::fabs(b);
    const double largo = ab <= 1 ? cuerda / 2 : cuerda * (1 + ab * ab) / (4 * ab), ancho = ab * cuerda / 2;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2, ux = (x2 - x1) / cuerda, uy = (y2 - y1) / cuerda;
    std::array<Punto_3D, 4> r;
    for (int k = 0; k < 4; ++k) {
        const double a = k & 1 ? largo : -largo, v = k & 2 ? ancho : -ancho;
        r[size_t(k)] = {mx + a * ux - v * uy, my + a * uy + v * ux, z};
    }
    return r;
}

// The vertices of a polyline with each bulged segment replaced by chords within the sagitta
// allowed, at the height of its start.
std::vector<int32_t> con_arcos(Hoja& h, const std::vector<int32_t>& v, const std::vector<double>& bultos, int16_t c,
                               Presupuesto_Curvas& presupuesto) {
    // An arc that would reach past the reach leaves the polyline out before a chord of it is drawn.
    for (size_t i = 0; i + 1 < v.size() && i < bultos.size(); ++i) {
        const size_t i1 = size_t(v[i]), i2 = size_t(v[i + 1]);
        if (con_arco(std::hypot(h.x[i2] - h.x[i1], h.y[i2] - h.y[i1]), bultos[i], Dxf_Flecha))
            for (const Punto_3D& q : caja_bulto(h.x[i1], h.y[i1], h.x[i2], h.y[i2], h.z[i1], bultos[i])) h.revisa(q[0], q[1], q[2]);
    }
    if (!h.lejos.isEmpty()) return v;
    std::vector<int32_t> w;
    w.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        w.push_back(v[i]);
        if (i + 1 >= v.size() || i >= bultos.size()) continue;
        const size_t i1 = size_t(v[i]), i2 = size_t(v[i + 1]);
        for (const Punto_3D& p : arco_bulto(h.x[i1], h.y[i1], h.x[i2], h.y[i2], h.z[i1], bultos[i], Dxf_Flecha, presupuesto))
            w.push_back(h.punto(p[0], p[1], p[2], c));
    }
    return w;
}

// The same as a chain of points, its chords within `flecha`.
std::vector<Punto_3D> cadena_con_arcos(const std::vector<Punto_3D>& v, const std::vector<double>& bultos, double flecha,
                                       Presupuesto_Curvas& presupuesto) {
    std::vector<Punto_3D> w;
    for (size_t i = 0; i < v.size(); ++i) {
        w.push_back(v[i]);
        if (i + 1 >= v.size() || i >= bultos.size()) continue;
        for (const Punto_3D& p : arco_bulto(v[i][0], v[i][1], v[i + 1][0], v[i + 1][1], v[i][2], bultos[i], flecha, presupuesto))
            w.push_back(p);
    }
    return w;
}

template <class T>
void a_arreglo(const std::vector<T>& v, Arreglo<T>& a) {
    if (v.empty()) return;
    a.Redim(int32_t(v.size()) - 1);
    auto d = a.Datos_Escritura();
    std::copy(v.begin(), v.end(), d.begin());
}

Dibujo a_dibujo(Hoja& h) {
    Dibujo d;
    d.Tipo = h.tipo;
    d.Nombre = h.nombre;
    if (h.capas.size() < 2) {
        Capa_Datos c;
        c.Nombre = QStringLiteral("0");
        c.Activa = -1;
        c.Color = Color_Blanco;
        c.Grosor = 1;
        h.capas.push_back(c);
    }
    auto& p = d.Puntos;
    p.NPuntos = int32_t(h.x.size()) - 1;
    a_arreglo(h.num, p.PtoNum), a_arreglo(h.x, p.PtoX), a_arreglo(h.y, p.PtoY), a_arreglo(h.z, p.PtoZ);
    a_arreglo(h.cod, p.PtoCod), a_arreglo(h.capa, p.PtoCapa);
    p.PtoTxt.Redim(p.NPuntos);
    if (!h.t1.empty()) {
        auto& t = d.Triangulos;
        t.NTri = int32_t(h.t1.size()) - 1;
        a_arreglo(h.t1, t.Tri1), a_arreglo(h.t2, t.Tri2), a_arreglo(h.t3, t.Tri3);
    }
    d.Polilineas.NPol = int32_t(h.pols.size());
    h.pols.insert(h.pols.begin(), Poli_Datos{});
    a_arreglo(h.pols, d.Polilineas.Poli_Datos);
    d.Textos.NTex = int32_t(h.textos.size());
    h.textos.insert(h.textos.begin(), Texto_Datos{});
    a_arreglo(h.textos, d.Textos.Texto_Datos);
    d.Capas.NCapas = int32_t(h.capas.size()) - 1;
    d.Capas.CapaActual = 1;
    a_arreglo(h.capas, d.Capas.Capa_Datos);
    auto& v = d.Visualizacion;
    v.Vista_Estado.Escala = -1;
    v.Vista_Estado.K = 1;
    v.Ver_Flags.Puntos_Ver() = 1;
    v.Ver_Flags.Polilineas_Ver = 1;
    v.Ver_Flags.Textos_Ver() = 1;
    v.Ver_Flags.Terreno.MDT_Ver = h.t1.empty() ? 0 : 1;
    return d;
}

// Gons clockwise from the text direction the program keeps, from degrees counter-clockwise.
double a_gones(double grados) {
    double g = std::fmod(-grados / 0.9, 400.0);
    if (g < 0) g += 400;
    if (g >= 400 || g == 0) g = 0;   // no negative zero
    return g;
}

QString limpia_mtext(const QString& s) {
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'{' || c == u'}') continue;
        if (c != u'\\' || i + 1 >= s.size()) {
            r += c;
            continue;
        }
        const QChar k = s[++i];
        if (k == u'P' || k == u'p') r += u'#';
        else if (k == u'~') r += u' ';
        else if (k == u'\\' || k == u'{' || k == u'}') r += k;
        else if (QStringLiteral("LlOoKk").contains(k)) continue;
        else if (k == u'S') {   // stacked fraction: a^b or a/b
            while (i + 1 < s.size() && s[i + 1] != u';') {
                const QChar f = s[++i];
                r += (f == u'^' || f == u'#') ? u'/' : f;
            }
            ++i;
        } else {                // \f...; \H...; \C...; and the like: skip to the ';'
            while (i + 1 < s.size() && s[i] != u';') ++i;
        }
    }
    return r;
}

// The sagitta of a curve drawn again for a placement that stretches it, before the stretch: a
// tenth inside the sagitta allowed, so that the chords' worst point, stretched, stays within it.
constexpr double Flecha_Estirada = 0.9 * Dxf_Flecha;

// Blocks held within blocks deeper than this are not drawn (a block may name itself).
constexpr int Profundidad_Bloques = 16;

// What each record of a drawing takes, as the import holds it (the reader's records and the
// drawing made of them).
constexpr int64_t Memoria_Punto = 160, Memoria_Polilinea = 96, Memoria_Vertice = 8, Memoria_Texto = 640,
                  Memoria_Triangulo = 24, Memoria_Punto_Bloque = 480, Memoria_Copia_Minima = 128;
// The memory the copies of blocks and the chords of curves may take: each a fixed part and a part
// per byte of the file, so that the whole import keeps within the reader's allowance (24 MB and
// 256 bytes per byte of the file), the file's own entities taking the rest. A grid of references
// or blocks held in one another ask for copies without end in a few bytes: past this the copies
// are counted and not made. A curve asks for thousands of vertices in a few bytes (a bulge of a
// polyline, an ellipse or a spline kilometres long): past this the curves of each entity share
// what that entity's own bytes pay for, which a file's own bytes can only pay once, and are
// counted. The three shares per byte leave the file's own records what they take (about 10 bytes
// a byte).
constexpr int64_t Memoria_Copias_Fija = int64_t(8) << 20;
constexpr int64_t Memoria_Copias_Por_Byte = 64;
constexpr int64_t Memoria_Curvas_Fija = int64_t(8) << 20;
constexpr int64_t Memoria_Curvas_Por_Byte = 96;
constexpr int64_t Memoria_Curvas_Propias_Por_Byte = 80;

// The vertices the chords of curves may take (a point and its place in a polyline each): the whole
// file's budget for its `bytes`, and one entity's own for the `bytes` it spans.
int64_t vertices_curvas(int64_t bytes) {
    return (Memoria_Curvas_Fija + Memoria_Curvas_Por_Byte * bytes) / (Memoria_Punto + Memoria_Vertice);
}
int64_t vertices_curvas_propias(int64_t bytes) {
    return Memoria_Curvas_Propias_Por_Byte * bytes / (Memoria_Punto + Memoria_Vertice);
}

// The curves an entity may draw: its bulges and the edges of a hatch (groups 42 not 0, and 72),
// one at least.
int64_t curvas_entidad(const std::vector<Par>& pares) {
    int64_t n = 0;
    for (const Par& p : pares) n += p.codigo == 72 || (p.codigo == 42 && p.num != 0);
    return std::max<int64_t>(n, 1);
}

class Lector {
public:
    Lector(const QByteArray& d, Dxf_Lectura& r, QString& e, const std::function<bool(double)>& p)
        : pares_(d), r_(r), error_(e), progreso_(p), memoria_copias_(Memoria_Copias_Fija + Memoria_Copias_Por_Byte * int64_t(d.size())),
          presupuesto_(vertices_curvas(int64_t(d.size()))) {}

    bool Lee();

private:
    QString texto(string_view s) const {
        QString t = utf8_? QString::fromUtf8(s.data(), qsizetype(s.size())) : Cp1252_Decodifica(s.data(), qsizetype(s.size()));
        if (!t.contains(QLatin1String("\\U+"))) return t;
        QString r;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i] == u'\\' && i + 6 < t.size() + 0 && t.mid(i, 3) == QLatin1String("\\U+")) {
                bool ok = false;
                const uint u = t.mid(i + 3, 4).toUInt(&ok, 16);
                if (ok && u > 0) {
                    r += QChar(char16_t(u));
                    i += 6;
                    continue;
                }
            }
            r += t[i];
        }
        return r;
    }

    bool par(Par& p) {
        if (!pares_.Siguiente(p, error_)) return false;
        if ((++cuenta_ & 0x3FFFF) == 0 && progreso_ && !progreso_(pares_.Leido())) {
            cancelado_ = true;
            return false;
        }
        return true;
    }
    // Reads the pairs of one entity after its 0 group; the next 0 group is left for the caller.
    // Its curves share what its bytes pay for, past the file's budget for curves.
    bool entidad(Entidad& e) {
        e.pares.clear();
        e.mal.reset();
        const int64_t inicio = pares_.Posicion();
        Par p;
        bool sigue = false;
        while (!sigue && par(p)) {
            if (p.codigo == 0) {
                pares_.Devuelve(p);
                sigue = true;
            } else {
                // Numbers are read here, once; extended data is the writer's own and is not read.
                if (const bool real = codigo_real(p.codigo); real || codigo_entero(p.codigo)) {
                    const Forma_Numero f = lee_numero(p.valor, !real, p.num);
                    if (f == Forma_Numero::No_Finito && real) {
                        error_ = QStringLiteral("La línea %1 tiene un número que no es finito: %2")
                                     .arg(p.linea)
                                     .arg(texto(recorta(p.valor)).left(40));
                        return false;
                    }
                    if (f != Forma_Numero::Bien && !e.mal) e.mal = p;
                }
                e.pares.push_back(p);
            }
        }
        presupuesto_.Entidad_Propia(vertices_curvas_propias(pares_.Posicion() - inicio), curvas_entidad(e.pares));
        return sigue || (error_.isEmpty() && !cancelado_);
    }
    bool seccion_cabecera();
    bool seccion_tablas();
    bool seccion_entidades(bool bloques);
    // One entity into `h`, taken back whole and named when it gives a coordinate past the reach.
    bool una_entidad(Entidad& e, Hoja& h);
    bool lee_entidad(Entidad& e, Hoja& h);
    // Counts what was left out for a coordinate past the reach, naming the first five: each entity
    // of the file once, however many copies of a block it is left out of.
    void lejana(string_view tipo, int64_t linea, const QString& que, double valor);
    // The same for what was left out for a number not written as one (`p`, its first).
    void mal_escrita(string_view tipo, int64_t linea, const Par& p);
    bool polilinea(Entidad& cab, Hoja& hoja);
    void texto_entidad(const Entidad& e, Hoja& h, int16_t c);
    // Keeps how to draw again a polyline of a block that has arcs (bulges).
    static void curva_con_arcos(Hoja& h, size_t antes, const std::vector<int32_t>& v, const std::vector<double>& bultos) {
        if (!h.es_bloque || std::all_of(bultos.begin(), bultos.end(), [](double b) { return b == 0; })) return;
        std::vector<Punto_3D> pos;
        pos.reserve(v.size());
        for (int32_t k : v) pos.push_back({h.x[size_t(k)], h.y[size_t(k)], h.z[size_t(k)]});
        h.curva(antes, [pos, bultos](double flecha, Presupuesto_Curvas& p) { return cadena_con_arcos(pos, bultos, flecha, p); });
    }
    bool elipse(const Entidad& e, Hoja& h, int16_t c);
    bool spline(const Entidad& e, Hoja& h, int16_t c);
    void sombreado(const Entidad& e, Hoja& h, int16_t c);
    bool cota(const Entidad& e, Hoja& h, int16_t c);
    void insercion(const Entidad& e, Hoja& h, int16_t c);
    Hoja* bloque(const QString& nombre);
    void resuelve(Hoja& h);
    void coloca(const Referencia_Bloque& r, Hoja& h, int profundidad);
    enum class Copia { Hecha, Sin_Memoria, Lejos };
    Copia descompone(Hoja& b, const Referencia_Bloque& r, Hoja& h, int profundidad);
    // Names the reference whose copy `h` took back for a coordinate past the reach.
    void copia_lejana(const Referencia_Bloque& r, Hoja& h) {
        lejana("INSERT", r.linea, h.lejos, h.lejos_valor);
        h.lejos.clear();
    }
    // The block point of one reference (its scale and rotation those of the file when given,
    // else taken from the placement).
    int32_t punto_bloque(Hoja& h, Referencia_Bloque r);
    int64_t memoria(Hoja& b);
    void afina_curvas();
    bool rehace_curva(Hoja& b, size_t ip, double flecha);
    int64_t coste_copia(Hoja& b);

    int16_t capa(Hoja& h, string_view nombre) { return capa_nombre(h, texto(recorta(nombre))); }
    int16_t capa_nombre(Hoja& h, QString n) {
        if (n.isEmpty()) n = QStringLiteral("0");
        const auto it = h.indice_capa.constFind(n);
        if (it != h.indice_capa.constEnd()) return *it;
        if (h.capas.size() >= 32000) return int16_t(h.capas.size() - 1);
        Capa_Datos c;
        c.Nombre = n;
        const Capa_Tabla t = tabla_.value(n.toUpper());
        c.Activa = t.activa ? -1 : 0;
        c.Color = Color_ACI_RGB(std::clamp(std::abs(t.color), 1, 255));
        c.Tipo = t.tipo;
        c.Grosor = 1;
        h.capas.push_back(c);
        const int16_t i = int16_t(h.capas.size() - 1);
        h.indice_capa.insert(n, i);
        return i;
    }

    Pares pares_;
    Dxf_Lectura& r_;
    QString& error_;
    const std::function<bool(double)>& progreso_;
    int64_t cuenta_ = 0;
    bool cancelado_ = false;
    bool utf8_ = false;
    QHash<QString, Capa_Tabla> tabla_;
    Hoja plano_;
    std::vector<Hoja> bloques_;
    QHash<QString, int> nombres_bloque_;
    std::map<QString, Hoja> anonimos_;     // the anonymous blocks (dimensions), by name
    std::set<QString> copiados_;           // those already drawn by a dimension
    std::set<const Hoja*> resueltas_;      // those whose references are drawn or being drawn
    std::set<std::pair<const Hoja*, const Hoja*>> mostrados_; // a drawing and a block it has a block point of
    int resolviendo_ = 0;                  // drawings being resolved, one within another
    std::vector<QString> bloques_plano_;   // the blocks the model space's block points show, in order
    QSet<QString> nombres_plano_;
    QHash<QString, double> escalas_plano_; // the largest scale of a block point of the model space, by block
    int64_t memoria_copias_ = 0;           // bytes copies of blocks may still take (see Memoria_Copias)
    Presupuesto_Curvas presupuesto_;       // vertices the chords of curves may still take
    std::unordered_set<int64_t> lejanas_;  // the lines of the entities counted in Lejanas
    std::unordered_set<int64_t> mal_escritas_; // and in Mal_Escritas
};

bool Lector::seccion_cabecera() {
    Par p;
    string_view variable;
    while (par(p)) {
        if (p.codigo == 0 && recorta(p.valor) == "ENDSEC") return true;
        if (p.codigo == 9) variable = recorta(p.valor);
        else if (variable == "$ACADVER" && p.codigo == 1) utf8_ = recorta(p.valor) >= string_view("AC1021");
        else if (variable == "$DWGCODEPAGE" && p.codigo == 3) {
            const string_view c = recorta(p.valor);
            if (c == "UTF-8" || c == "UTF8") utf8_ = true;
        }
    }
    return false;
}

bool Lector::seccion_tablas() {
    Par p;
    while (par(p)) {
        if (p.codigo != 0) continue;
        const string_view t = recorta(p.valor);
        if (t == "ENDSEC") return true;
        if (t != "LAYER") continue;
        Entidad e;
        if (!entidad(e)) return false;
        const string_view nombre = e.de(2);
        if (nombre.empty()) continue;   // the table's own header
        if (e.mal) {
            mal_escrita(t, p.linea, *e.mal);
            continue;
        }
        Capa_Tabla c;
        c.color = int32_t(std::clamp<int64_t>(e.ent(62), -256, 256));
        if (!e.hay(62)) c.color = 7;
        c.tipo = tipo_linea(texto(recorta(e.de(6))));
        c.activa = c.color >= 0 && (e.ent(70) & 1) == 0;
        tabla_.insert(texto(recorta(nombre)).toUpper(), c);
    }
    return false;
}

bool Lector::polilinea(Entidad& cab, Hoja& hoja) {
    const int64_t inicio = pares_.Posicion();
    if (!entidad(cab)) return false;
    const bool papel = cab.ent(67) == 1;
    Hoja descarte;
    Hoja& h = papel ? descarte : hoja;
    const int64_t f = cab.ent(70);
    const bool cerrada = f & 1, tres_d = f & 8, malla = f & 16, caras = f & 64;
    const double elev = cab.num(30);
    const int16_t c = capa(h, cab.de(8));
    const Ocs_Dxf ocs = tres_d || caras || malla ? Ocs_Dxf() : Ocs_Dxf(cab.num(210), cab.num(220), cab.num(230, 1));
    std::vector<int32_t> v;
    std::vector<std::array<double, 3>> posiciones;
    std::vector<std::array<int64_t, 4>> indices;
    std::vector<double> bulto;
    int64_t curvas = 0;
    Par p;
    Entidad e;
    while (par(p)) {
        if (p.codigo != 0) continue;
        const string_view t = recorta(p.valor);
        if (t != "VERTEX") {
            if (t != "SEQEND") pares_.Devuelve(p);
            else if (!entidad(e)) return false;
            break;
        }
        if (!entidad(e)) return false;
        if (!cab.mal) cab.mal = e.mal;   // a vertex's is the polyline's
        const int64_t vf = e.ent(70);
        if (vf & 16) continue;   // spline frame
        const double x = e.num(10), y = e.num(20), z = tres_d || caras || malla ? e.num(30) : elev;
        if (caras) {
            if (vf & 64) posiciones.push_back({x, y, z});
            else if (vf & 128)
                indices.push_back({e.ent(71), e.ent(72), e.ent(73), e.ent(74)});
            continue;
        }
        if (malla) continue;
        const Punto_3D w = tres_d ? Punto_3D{x, y, z} : ocs.a_wcs(x, y, z);
        v.push_back(h.punto(w[0], w[1], w[2], c));
        bulto.push_back(ocs.invertida() ? -e.num(42) : e.num(42));
        curvas += bulto.back() != 0;
    }
    if (!error_.isEmpty() || cancelado_) return false;
    if (!h.lejos.isEmpty()) return true;
    if (malla) {
        ++h.omitidas[QStringLiteral("POLYLINE (malla)")];
        return true;
    }
    ++h.entidades;
    if (caras) {
        auto pos = [&](int64_t i) -> int32_t {
            i = std::llabs(i);
            if (i < 1 || i > int64_t(posiciones.size())) return 0;
            const auto& q = posiciones[size_t(i - 1)];
            return h.vertice(q[0], q[1], q[2], c);
        };
        for (const auto& k : indices) {
            const int32_t a = pos(k[0]), b = pos(k[1]), d = pos(k[2]), e4 = pos(k[3]);
            if (a && b && d) h.triangulo(a, b, d);
            if (a && d && e4) h.triangulo(a, d, e4);
        }
        return true;
    }
    if (cerrada && v.size() > 2) {
        v.push_back(v.front());
        bulto.push_back(0);
    }
    // Its arcs share what the polyline's bytes pay for, its vertices' with the header's.
    presupuesto_.Entidad_Propia(vertices_curvas_propias(pares_.Posicion() - inicio), curvas);
    const size_t antes = h.pols.size();
    h.polilinea(0, con_arcos(h, v, bulto, c, presupuesto_), c);
    curva_con_arcos(h, antes, v, bulto);
    return true;
}

// The program's texts from TEXT, MTEXT and ATTRIB (whose vertical alignment is group 74).
void Lector::texto_entidad(const Entidad& e, Hoja& h, int16_t c) {
    const string_view t = e.tipo;
    const bool mtext = t == "MTEXT";
    const int vertical = t == "ATTRIB" ? 74 : 73;
    Texto_Datos x;
    const bool alineado = !mtext && (e.ent(72) != 0 || e.ent(vertical) != 0) && e.hay(11);
    x.X = alineado ? e.num(11) : e.num(10);
    x.Y = alineado ? e.num(21) : e.num(20);
    x.Altura = e.num(40, 1);
    double grados = e.num(50);
    if (mtext) {
        QString s;
        for (const Par& p : e.pares)
            if (p.codigo == 3) s += texto(p.valor);
        s += texto(e.de(1));
        x.Texto = limpia_mtext(s);
        if (!e.hay(50) && e.hay(11)) grados = std::atan2(e.num(21), e.num(11)) * 180 / std::numbers::pi;
    } else {
        x.Texto = texto(e.de(1));
    }
    grados = Grados_Reducidos(grados);
    // Which way is down for the text, in the plan.
    double abajo_x = std::sin(grados * std::numbers::pi / 180), abajo_y = -std::cos(grados * std::numbers::pi / 180);
    // A text or an attribute lies in its own plane (a mirrored block's come with the normal
    // pointing down): its point and direction are taken to the plan.
    const Ocs_Dxf ocs = mtext ? Ocs_Dxf() : Ocs_Dxf(e.num(210), e.num(220), e.num(230, 1));
    if (ocs.az[2] != 1) {
        const double a = grados * std::numbers::pi / 180;
        const Punto_3D p = ocs.a_wcs(x.X, x.Y, alineado ? e.num(31) : e.num(30));
        const Punto_3D d = ocs.a_wcs(std::cos(a), std::sin(a), 0), arriba = ocs.a_wcs(-std::sin(a), std::cos(a), 0);
        x.X = p[0], x.Y = p[1];
        if (d[0] != 0 || d[1] != 0) grados = Grados_Reducidos(std::atan2(d[1], d[0]) * 180 / std::numbers::pi);
        abajo_x = -arriba[0], abajo_y = -arriba[1];
    }
    x.Orientacion = a_gones(grados);
    // A text hung by its top or its middle stands on its base line in the drawing: the point
    // is moved down by the part of the height the program's texts rise above their point.
    if (alineado) {
        const int64_t v = e.ent(vertical);
        const double baja = v == 3 ? 1.28 * x.Altura : v == 2 ? 0.5 * x.Altura : 0;
        x.X += baja * abajo_x, x.Y += baja * abajo_y;
    }
    h.revisa(x);
    const QString estilo = texto(recorta(e.de(7)));
    if (estilo.compare(QLatin1String("STANDARD"), Qt::CaseInsensitive) != 0 &&
        estilo.compare(QLatin1String("Txt"), Qt::CaseInsensitive) != 0)
        x.Fuente = estilo;
    x.Capa = c;
    if (!x.Texto.isEmpty()) h.textos.push_back(x);
}

bool Lector::elipse(const Entidad& e, Hoja& h, int16_t c) {
    const double t0 = e.num(41, 0), t1 = e.num(42, 2 * std::numbers::pi);
    const Punto_3D centro{e.num(10), e.num(20), e.num(30)}, mayor{e.num(11), e.num(21), e.num(31)}, normal{e.num(210), e.num(220), e.num(230, 1)};
    const double razon = e.num(40, 1);
    // One that reaches past the reach is left out before a chord of it is drawn.
    if (const auto caja = Elipse_Caja(centro, mayor, razon, normal, t0, t1)) {
        for (const Punto_3D& q : *caja) h.revisa(q[0], q[1], q[2]);
        if (!h.lejos.isEmpty()) return true;
    }
    const auto puntos = [=](double flecha, Presupuesto_Curvas& p) { return Elipse_Puntos(centro, mayor, razon, normal, t0, t1, p, flecha); };
    const std::vector<Punto_3D> ps = puntos(Dxf_Flecha, presupuesto_);
    if (ps.size() < 2) return false;
    const size_t antes = h.pols.size();
    h.cadena(ps, c, Radianes_Reducidos(t0) == Radianes_Reducidos(t1));
    h.curva(antes, puntos);
    return true;
}

bool Lector::spline(const Entidad& e, Hoja& h, int16_t c) {
    Nurbs_Dxf n;
    n.Grado = int(std::clamp<int64_t>(e.ent(71), 0, 64));
    std::vector<Punto_3D> pasa;
    std::optional<Punto_3D> t_ini, t_fin;
    for (const Par& p : e.pares) {
        const double v = p.num;
        switch (p.codigo) {
        case 40: n.Nudos.push_back(v); break;
        case 41: n.Pesos.push_back(v); break;
        case 10: n.Control.push_back({v, 0, 0}); break;
        case 20: if (!n.Control.empty()) n.Control.back()[1] = v; break;
        case 30: if (!n.Control.empty()) n.Control.back()[2] = v; break;
        case 11: pasa.push_back({v, 0, 0}); break;
        case 21: if (!pasa.empty()) pasa.back()[1] = v; break;
        case 31: if (!pasa.empty()) pasa.back()[2] = v; break;
        case 12: t_ini = Punto_3D{v, 0, 0}; break;
        case 22: if (t_ini) (*t_ini)[1] = v; break;
        case 32: if (t_ini) (*t_ini)[2] = v; break;
        case 13: t_fin = Punto_3D{v, 0, 0}; break;
        case 23: if (t_fin) (*t_fin)[1] = v; break;
        case 33: if (t_fin) (*t_fin)[2] = v; break;
        default: break;
        }
    }
    // The points it gives, the control points and those it passes through, within the reach
    // before it is drawn (a NURBS curve keeps within its control points).
    for (const std::vector<Punto_3D>* v : {&n.Control, &pasa})
        for (const Punto_3D& q : *v) h.revisa(q[0], q[1], q[2]);
    if (!h.lejos.isEmpty()) return true;
    if (!Nurbs_Valida(n) && pasa.size() >= 2 && (e.ent(70) & 1) && pasa.front() != pasa.back()) pasa.push_back(pasa.front());
    const auto puntos = [n, pasa, t_ini, t_fin](double flecha, Presupuesto_Curvas& p) {
        if (Nurbs_Valida(n)) return Nurbs_Puntos(n, p, flecha);
        return pasa.size() >= 2 ? Ajuste_Puntos(pasa, t_ini, t_fin, p, flecha) : std::vector<Punto_3D>{};
    };
    const std::vector<Punto_3D> ps = puntos(Dxf_Flecha, presupuesto_);
    if (ps.size() < 2) return false;
    const size_t antes = h.pols.size();
    h.cadena(ps, c);
    h.curva(antes, puntos);
    return true;
}

// The outlines of a hatch, each a closed polyline at the hatch's elevation: outlines of vertices
// (with bulges) or of edges (lines, arcs, arcs of ellipse, splines) joined end to end.
void Lector::sombreado(const Entidad& e, Hoja& h, int16_t c) {
    const Ocs_Dxf ocs(e.num(210), e.num(220), e.num(230, 1));
    const double elev = e.num(30);
    const std::vector<Par>& ps = e.pares;
    size_t i = 0;
    while (i < ps.size() && ps[i].codigo != 91) ++i;
    if (i == ps.size()) return;
    int64_t caminos = entero(ps[i++].num);
    // The pairs in their order: each field is taken only when its group code comes next.
    const auto toma = [&](int codigo, double& v) {
        if (i < ps.size() && ps[i].codigo == codigo) {
            v = ps[i++].num;
            return true;
        }
        return false;
    };
    const auto cuenta = [&](int codigo) {
        double v = 0;
        return toma(codigo, v) ? int64_t(std::clamp(v, 0.0, double(ps.size()))) : int64_t(0);
    };
    for (; caminos > 0 && i < ps.size(); --caminos) {
        double tipo = 0;
        if (!toma(92, tipo)) break;
        std::vector<Punto_3D> borde;   // in the hatch's own plane
        const auto anade = [&](std::vector<Punto_3D> tramo) {
            if (tramo.empty()) return;
            // Edges are joined by their nearest ends, whichever way their file runs them.
            if (!borde.empty()) {
                const auto d = [&](const Punto_3D& p) { return std::hypot(p[0] - borde.back()[0], p[1] - borde.back()[1]); };
                if (d(tramo.back()) < d(tramo.front())) std::reverse(tramo.begin(), tramo.end());
                const auto q = tramo.front();
                if (std::hypot(q[0] - borde.back()[0], q[1] - borde.back()[1]) < 1e-9) tramo.erase(tramo.begin());
            }
            borde.insert(borde.end(), tramo.begin(), tramo.end());
        };
        if (int64_t(tipo) & 2) {
            double con_bulto = 0, cerrado = 0;
            toma(72, con_bulto);
            toma(73, cerrado);
            const int64_t n = cuenta(93);
            std::vector<int32_t> v;
            std::vector<double> bultos;
            for (int64_t k = 0; k < n && i < ps.size(); ++k) {
                double x = 0, y = 0, b = 0;
                if (!toma(10, x) || !toma(20, y)) break;
                toma(42, b);
                const Punto_3D w = ocs.a_wcs(x, y, elev);
                v.push_back(h.punto(w[0], w[1], w[2], c));
                bultos.push_back(ocs.invertida() ? -b : b);
            }
            if (v.size() > 2) {
                v.push_back(v.front());
                bultos.push_back(0);
                h.polilinea(0, con_arcos(h, v, bultos, c, presupuesto_), c);
            }
        } else {
            const int64_t aristas = cuenta(93);
            for (int64_t k = 0; k < aristas && i < ps.size(); ++k) {
                double clase = 0;
                if (!toma(72, clase)) break;
                double x = 0, y = 0, x2 = 0, y2 = 0, r = 0, a1 = 0, a2 = 0, ccw = 1;
                if (clase == 1) {
                    toma(10, x), toma(20, y), toma(11, x2), toma(21, y2);
                    anade({{x, y, 0}, {x2, y2, 0}});
                } else if (clase == 2 || clase == 3) {
                    double razon = 1;
                    toma(10, x), toma(20, y);
                    if (clase == 3) toma(11, x2), toma(21, y2);
                    toma(40, r);
                    if (clase == 3) razon = r;
                    toma(50, a1), toma(51, a2), toma(73, ccw);
                    // A clockwise edge keeps its angles mirrored; as a set of points it is the
                    // counter-clockwise arc between the mirrored angles.
                    if (ccw == 0) std::swap(a1, a2), a1 = 360 - a1, a2 = 360 - a2;
                    const Punto_3D mayor = clase == 2 ? Punto_3D{r, 0, 0} : Punto_3D{x2, y2, 0};
                    const auto parametro = [&](double g) {
                        const double a = Grados_Reducidos(g) * std::numbers::pi / 180;
                        return clase == 2 ? a : std::atan2(std::sin(a) / (razon != 0 ? razon : 1), std::cos(a));
                    };
                    const bool entera = std::fabs(a2 - a1) >= 360;
                    const double t1 = parametro(a1), t2 = entera ? parametro(a1) : parametro(a2);
                    // The edge as it will stand, within the reach before it is drawn.
                    const Punto_3D mw = ocs.a_wcs(mayor[0], mayor[1], 0);
                    if (const auto caja = Elipse_Caja(ocs.a_wcs(x, y, elev), mw, razon, ocs.az, t1, t2)) {
                        for (const Punto_3D& q : *caja) h.revisa(q[0], q[1], q[2]);
                        if (!h.lejos.isEmpty()) return;
                    }
                    std::vector<Punto_3D> arco = Elipse_Puntos({x, y, 0}, mayor, razon, {0, 0, 1}, t1, t2, presupuesto_);
                    if (ccw == 0) std::reverse(arco.begin(), arco.end());
                    anade(std::move(arco));
                } else if (clase == 4) {
                    Nurbs_Dxf n;
                    double g = 3, racional = 0, periodica = 0;
                    toma(94, g), toma(73, racional), toma(74, periodica);
                    n.Grado = int(std::clamp(g, 0.0, 64.0));
                    const int64_t nn = cuenta(95), nc = cuenta(96);
                    for (int64_t j = 0; j < nn; ++j) {
                        double u = 0;
                        if (!toma(40, u)) break;
                        n.Nudos.push_back(u);
                    }
                    for (int64_t j = 0; j < nc; ++j) {
                        double px = 0, py = 0, w = 1;
                        if (!toma(10, px) || !toma(20, py)) break;
                        if (toma(42, w) || racional != 0) n.Pesos.push_back(w);
                        n.Control.push_back({px, py, 0});
                    }
                    if (!n.Pesos.empty() && n.Pesos.size() != n.Control.size()) n.Pesos.clear();
                    // Fit data (from 2010 on): its count only when fit points or tangents follow.
                    std::vector<Punto_3D> pasa;
                    if (i + 1 < ps.size() && ps[i].codigo == 97 &&
                        (ps[i + 1].codigo == 11 || ps[i + 1].codigo == 12 || ps[i + 1].codigo == 97 || ps[i + 1].codigo == 72)) {
                        const int64_t nf = cuenta(97);
                        for (int64_t j = 0; j < nf; ++j) {
                            double px = 0, py = 0;
                            if (!toma(11, px) || !toma(21, py)) break;
                            pasa.push_back({px, py, 0});
                        }
                        double t = 0;
                        toma(12, t), toma(22, t), toma(13, t), toma(23, t);
                    }
                    for (const std::vector<Punto_3D>* v : {&n.Control, &pasa})
                        for (const Punto_3D& q : *v) {
                            const Punto_3D w = ocs.a_wcs(q[0], q[1], elev);
                            h.revisa(w[0], w[1], w[2]);
                        }
                    if (!h.lejos.isEmpty()) return;
                    anade(Nurbs_Valida(n) ? Nurbs_Puntos(n, presupuesto_) : Ajuste_Puntos(pasa, {}, {}, presupuesto_));
                } else {
                    break;
                }
            }
        }
        // The objects the outline came from.
        const int64_t fuentes = cuenta(97);
        for (int64_t k = 0; k < fuentes && i < ps.size() && ps[i].codigo == 330; ++k) ++i;
        if (borde.size() > 2) {
            std::vector<Punto_3D> w;
            w.reserve(borde.size() + 1);
            for (const Punto_3D& p : borde) w.push_back(ocs.a_wcs(p[0], p[1], elev));
            h.cadena(w, c, true);
        }
    }
}

// A dimension is drawn by its anonymous block, whose entities lie where the dimension shows
// them: they are copied into the drawing, those on layer "0" taking the dimension's layer, and
// the arrowheads (solids) as closed outlines rather than terrain.
bool Lector::cota(const Entidad& e, Hoja& h, int16_t c) {
    QString nombre = texto(recorta(e.de(2)));
    nombre.replace(u'/', u'_');
    const auto it = anonimos_.find(nombre);
    if (it == anonimos_.end() || &it->second == &h) return false;
    // Each dimension has a block of its own: a block named again brings nothing more, so that a
    // file cannot multiply one block by its references.
    if (!copiados_.insert(nombre).second) return true;
    const Hoja& b = it->second;
    std::vector<int16_t> capas(b.capas.size(), c);
    for (size_t k = 1; k < b.capas.size(); ++k)
        if (b.capas[k].Nombre != u"0") capas[k] = capa_nombre(h, b.capas[k].Nombre);
    const auto capa_de = [&](int16_t k) { return k >= 1 && size_t(k) < capas.size() ? capas[size_t(k)] : c; };
    std::vector<int32_t> indice(b.x.size(), 0);
    for (size_t k = 1; k < b.x.size(); ++k) indice[k] = h.punto(b.x[k], b.y[k], b.z[k], capa_de(b.capa[k]), b.num[k], b.cod[k]);
    const auto nuevo = [&](int32_t k) { return k >= 1 && size_t(k) < indice.size() ? indice[size_t(k)] : 0; };
    for (const Poli_Datos& p : b.pols) {
        Poli_Datos q = p;
        auto d = q.Vertices.Datos_Escritura();
        for (size_t k = 1; k < d.size(); ++k) d[k] = nuevo(d[k]);
        q.Capa = capa_de(p.Capa);
        h.pols.push_back(std::move(q));
    }
    for (const Texto_Datos& t : b.textos) {
        Texto_Datos u = t;
        u.Capa = capa_de(t.Capa);
        h.textos.push_back(std::move(u));
    }
    for (size_t k = 0; k < b.t1.size(); ++k) {
        const int32_t v1 = nuevo(b.t1[k]), v2 = nuevo(b.t2[k]), v3 = nuevo(b.t3[k]);
        h.polilinea(0, {v1, v2, v3, v1}, capa_de(b.capa[size_t(b.t1[k])]));
    }
    // Its block references (arrowheads), in place already: held ones by their copied points,
    // the rest drawn with the drawing's own.
    for (Referencia_Bloque r : b.referencias) {
        r.capa = capa_de(r.capa);
        r.punto = r.punto != 0 ? nuevo(r.punto) : 0;
        h.referencias.push_back(r);
    }
    h.entidades += b.entidades;
    for (const auto& [tipo, n] : b.omitidas) h.omitidas[tipo] += n;
    return true;
}

Hoja* Lector::bloque(const QString& nombre) {
    if (const auto it = nombres_bloque_.constFind(nombre); it != nombres_bloque_.constEnd() && *it >= 1 && size_t(*it) <= bloques_.size())
        return &bloques_[size_t(*it - 1)];
    if (const auto it = anonimos_.find(nombre); it != anonimos_.end()) return &it->second;
    return nullptr;
}

// A reference whose block keeps its shape up to one scale and a turn in the plan is a block
// point "**name/scale/rotation" where the block's base point lands (scale and rotation left out
// when 1 and 0). Any other (a mirror, unequal scales, a tilted plane) and any reference to an
// anonymous block is drawn as the block's entities once every block is read.
void Lector::insercion(const Entidad& e, Hoja& h, int16_t c) {
    QString n = texto(recorta(e.de(2)));
    n.replace(u'/', u'_');
    const Ocs_Dxf ocs(e.num(210), e.num(220), e.num(230, 1));
    const double sx = e.num(41, 1), sy = e.num(42, 1), sz = e.num(43, 1);
    const double grados = Grados_Reducidos(e.num(50));
    const double a = grados * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
    Referencia_Bloque r;
    r.bloque = n;
    r.capa = c;
    r.anonimo = n.startsWith(u'*');
    const Punto_3D ex = ocs.a_wcs(ca * sx, sa * sx, 0), ey = ocs.a_wcs(-sa * sy, ca * sy, 0), ez = ocs.a_wcs(0, 0, sz);
    r.m = {ex[0], ey[0], ez[0], ex[1], ey[1], ez[1], ex[2], ey[2], ez[2]};
    r.p = ocs.a_wcs(e.num(10), e.num(20), e.num(30));
    r.linea = e.linea;
    // A reference placed past the reach is left out before its block is shown anywhere.
    h.revisa(r.p[0], r.p[1], r.p[2]);
    if (!h.lejos.isEmpty()) return;
    // A grid of references (columns and rows, their spacing turned with the reference but not
    // scaled); a spacing of 0 puts every copy of that way on the first.
    const double dx = e.num(44), dy = e.num(45);
    constexpr int64_t Mayor = 1'000'000'000;
    r.columnas = dx == 0 ? 1 : std::clamp<int64_t>(e.ent(70), 1, Mayor);
    r.filas = dy == 0 ? 1 : std::clamp<int64_t>(e.ent(71), 1, Mayor);
    r.paso_c = ocs.a_wcs(dx * ca, dx * sa, 0);
    r.paso_f = ocs.a_wcs(-dy * sa, dy * ca, 0);
    // Seen from above with one positive scale, the file's own figures are kept as they are.
    if (ocs.az[2] == 1 && sx == sy && sx > 0) r.escala = sx, r.giro = a_gones(grados);
    // The first copy of a turn and one scale is a block point at once; the rest, and any other
    // reference, are drawn once every block is read.
    if (!r.anonimo && r.Semejante()) {
        punto_bloque(h, r.Copia(0));
        r.desde = 1;
    }
    if (r.desde < r.Copias()) h.referencias.push_back(r);
}

int32_t Lector::punto_bloque(Hoja& h, Referencia_Bloque r) {
    double escala = r.escala, giro = r.giro;
    if (escala <= 0) {
        escala = std::hypot(r.m[0], r.m[3]);
        giro = a_gones(Grados_Reducidos(std::atan2(r.m[3], r.m[0]) * 180 / std::numbers::pi));
        if (std::fabs(escala - 1) < 1e-12) escala = 1;
        if (giro < 1e-9 || giro > 400 - 1e-9) giro = 0;
    }
    QString k = QStringLiteral("**") + r.bloque;
    if (giro != 0) k += u'/' + QString::number(escala, 'g', 12) + u'/' + QString::number(giro, 'g', 12);
    else if (escala != 1) k += u'/' + QString::number(escala, 'g', 12);
    r.punto = h.punto(r.p[0], r.p[1], r.p[2], r.capa, QString(), k);
    // A block keeps its block points' placements for the references that draw it; the plan,
    // which no reference draws, needs only the points.
    if (&h != &plano_) h.referencias.push_back(r);
    else {
        if (!nombres_plano_.contains(r.bloque)) {
            nombres_plano_.insert(r.bloque);
            bloques_plano_.push_back(r.bloque);
        }
        double& mayor = escalas_plano_[r.bloque];
        mayor = std::max(mayor, escala);
    }
    return r.punto;
}

// Draws the references of a drawing still to be drawn (block points for the copies of a turn and
// one scale, the block's entities for the rest), the blocks its block points show first, so that
// what the allowance for copies gives goes first to what is seen.
void Lector::resuelve(Hoja& h) {
    if (resolviendo_ > Profundidad_Bloques || !resueltas_.insert(&h).second) return;
    ++resolviendo_;
    std::vector<Hoja*> mostrados;
    if (&h == &plano_) {
        for (const QString& n : bloques_plano_)
            if (Hoja* b = bloque(n)) mostrados.push_back(b);
    } else {
        for (const Referencia_Bloque& r : h.referencias)
            if (r.punto != 0)
                if (Hoja* b = bloque(r.bloque)) mostrados.push_back(b);
    }
    for (Hoja* b : mostrados) resuelve(*b);
    std::vector<Referencia_Bloque> pendientes;
    for (const Referencia_Bloque& r : h.referencias)
        if (r.punto == 0) pendientes.push_back(r);
    std::erase_if(h.referencias, [](const Referencia_Bloque& r) { return r.punto == 0; });
    for (const Referencia_Bloque& r : pendientes) coloca(r, h, 0);
    --resolviendo_;
}

// Draws the copies of a reference into `h` while the memory allowed for copies lasts; the copies
// past it are counted, not made, and so are those of a block missing, holding itself or too deep.
// A copy that stays a block point where its block is missing keeps its place.
void Lector::coloca(const Referencia_Bloque& r, Hoja& h, int profundidad) {
    const int64_t n = r.Copias();
    Hoja* b = bloque(r.bloque);
    const bool punto = !r.anonimo && r.Semejante();
    if (punto || b == nullptr) {
        if (b != nullptr) resuelve(*b);
        // A block point shows its whole block, which is drawn at every redraw: past the first of
        // a block in a drawing, a copy pays for what it shows as well.
        const int64_t resto = n - r.desde;
        int64_t caben = 0;
        if (resto > 0 && b != nullptr && memoria_copias_ >= Memoria_Punto_Bloque && mostrados_.insert({&h, b}).second) {
            caben = 1;
            memoria_copias_ -= Memoria_Punto_Bloque;
        }
        const int64_t cada = Memoria_Punto_Bloque + (b != nullptr ? memoria(*b) : 0);
        const int64_t mas = std::min(resto - caben, std::max<int64_t>(memoria_copias_, 0) / cada);
        memoria_copias_ -= mas * cada;
        caben += mas;
        // A copy past the reach leaves the rest of its grid undrawn.
        int64_t hechas = 0;
        for (; hechas < caben; ++hechas) {
            const Referencia_Bloque c = r.Copia(r.desde + hechas);
            h.revisa(c.p[0], c.p[1], c.p[2]);
            if (!h.lejos.isEmpty()) break;
            punto_bloque(h, c);
        }
        r_.Copias_Dibujadas += hechas;
        r_.Pasan_Limite += n - r.desde - caben;
        if (!punto) r_.Sin_Dibujar += hechas;
        if (!h.lejos.isEmpty()) copia_lejana(r, h);
        return;
    }
    if (b == &h || profundidad > Profundidad_Bloques) {
        r_.Sin_Dibujar += n - r.desde;
        return;
    }
    for (int64_t k = r.desde; k < n; ++k) {
        const Copia c = descompone(*b, r.Copia(k), h, profundidad + 1);
        if (c != Copia::Hecha) {
            // The copies of one block all take the same: once one does not fit, none does; a
            // copy past the reach leaves the rest of its grid undrawn too.
            if (c == Copia::Sin_Memoria) r_.Pasan_Limite += n - k;
            else copia_lejana(r, h);
            return;
        }
        ++r_.Copias_Dibujadas;
        if (!r.anonimo) ++r_.Descompuestas;
    }
}

// What the records of a drawing take (slot 0, its base point, is no point of its own).
int64_t Lector::memoria(Hoja& b) {
    return int64_t(b.x.size() - 1) * Memoria_Punto + int64_t(b.pols.size()) * Memoria_Polilinea + b.Vertices() * Memoria_Vertice +
           int64_t(b.textos.size()) * Memoria_Texto + int64_t(b.t1.size()) * Memoria_Triangulo;
}

// What one copy of a block takes: its own records, and never less than a copy's least, so that
// copies of empty blocks holding grids of one another cannot run on without end.
int64_t Lector::coste_copia(Hoja& b) { return std::max(memoria(b), Memoria_Copia_Minima); }

// Copies the block `b` into `h` placed by the reference: its entities on layer "0" take the
// reference's layer, circles and arcs become polylines within the sagitta when the placement
// does not keep them round, texts turn and scale with it, and the block's own references are
// placed through both. Nothing is made when the copy does not fit in the memory left for copies,
// or when it lands past the reach (its placement, a point or a text): then `h` tells which value.
Lector::Copia Lector::descompone(Hoja& b, const Referencia_Bloque& r, Hoja& h, int profundidad) {
    h.revisa(r.p[0], r.p[1], r.p[2]);
    for (const double v : r.m)
        if (!std::isfinite(v)) h.fuera("escala", v);
    if (!h.lejos.isEmpty()) return Copia::Lejos;
    if (coste_copia(b) > memoria_copias_) return Copia::Sin_Memoria;
    const Hoja::Marca marca = h.marca();
    const int64_t recortadas = presupuesto_.Recortadas;
    // What the copy takes, as made (curves bent by the placement take more chords).
    const int64_t antes = memoria(h);
    const Punto_3D base{b.x[0], b.y[0], b.z[0]};
    const auto lleva = [&](double x, double y, double z) {
        const Punto_3D v = r.por({x - base[0], y - base[1], z - base[2]});
        return Punto_3D{r.p[0] + v[0], r.p[1] + v[1], r.p[2] + v[2]};
    };
    std::vector<int16_t> capas(b.capas.size(), r.capa);
    for (size_t k = 1; k < b.capas.size(); ++k)
        if (b.capas[k].Nombre != u"0") capas[k] = capa_nombre(h, b.capas[k].Nombre);
    const auto capa_de = [&](int16_t k) { return k >= 1 && size_t(k) < capas.size() ? capas[size_t(k)] : r.capa; };
    // The block points of its references are placed with them.
    std::vector<char> de_referencia(b.x.size(), 0);
    for (const Referencia_Bloque& q : b.referencias)
        if (q.punto >= 1 && size_t(q.punto) < b.x.size()) de_referencia[size_t(q.punto)] = 1;
    std::vector<int32_t> indice(b.x.size(), 0);
    for (size_t k = 1; k < b.x.size(); ++k) {
        if (de_referencia[k]) continue;
        const Punto_3D w = lleva(b.x[k], b.y[k], b.z[k]);
        indice[k] = h.punto(w[0], w[1], w[2], capa_de(b.capa[k]), b.num[k], b.cod[k]);
    }
    const auto nuevo = [&](int32_t k) { return k >= 1 && size_t(k) < indice.size() ? indice[size_t(k)] : 0; };
    const bool redonda = r.Conforme();
    // The largest stretch of the placement, for the chords of the curves it bends.
    const double estira = r.Estiramiento();
    for (size_t ip = 0; ip < b.pols.size(); ++ip) {
        const Poli_Datos& p = b.pols[ip];
        // A curve the placement stretches is drawn again with chords as much closer.
        if (const auto curva = b.curvas.find(ip); curva != b.curvas.end() && estira > 1 + 1e-9) {
            std::vector<Punto_3D> ps = curva->second(Flecha_Estirada / estira, presupuesto_);
            for (Punto_3D& q : ps) q = lleva(q[0], q[1], q[2]);
            const size_t antes = h.pols.size();
            h.cadena(ps, capa_de(p.Capa));
            if (h.pols.size() > antes) continue;
        }
        const int32_t nv = p.NVertices;
        const int32_t tipo = p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0;
        const auto v = [&](int32_t j) {
            const int32_t k = j <= p.Vertices.Limite_Superior() ? p.Vertices[j] : 0;
            return k >= 1 && size_t(k) < b.x.size() ? size_t(k) : size_t(0);
        };
        if (!redonda && ((tipo == 2 && nv == 2) || (tipo == 3 && nv == 3))) {
            const size_t i1 = v(1), i2 = v(2), i3 = tipo == 3 ? v(3) : 0;
            double cx = b.x[i1], cy = b.y[i1], rad = std::hypot(b.x[i2] - cx, b.y[i2] - cy);
            double a0 = std::atan2(b.y[i2] - cy, b.x[i2] - cx), giro = 2 * std::numbers::pi;
            bool curva = rad > 0 && i1 && i2;
            if (tipo == 3) {
                // The circle through the three points, run from the first through the second.
                const double ax = b.x[i1], ay = b.y[i1], bx = b.x[i2], by = b.y[i2], qx = b.x[i3], qy = b.y[i3];
                const double d = 2 * (ax * (by - qy) + bx * (qy - ay) + qx * (ay - by));
                const double l = std::hypot(bx - ax, by - ay) + std::hypot(qx - bx, qy - by);
                curva = i1 && i2 && i3 && std::fabs(d) > 1e-12 * l * l;
                if (curva) {
                    const double s1 = ax * ax + ay * ay, s2 = bx * bx + by * by, s3 = qx * qx + qy * qy;
                    cx = (s1 * (by - qy) + s2 * (qy - ay) + s3 * (ay - by)) / d;
                    cy = (s1 * (qx - bx) + s2 * (ax - qx) + s3 * (bx - ax)) / d;
                    rad = std::hypot(ax - cx, ay - cy);
                    a0 = std::atan2(ay - cy, ax - cx);
                    const double dos = 2 * std::numbers::pi;
                    const auto hasta = [&](double x, double y) {
                        const double g = std::fmod(std::atan2(y - cy, x - cx) - a0, dos);
                        return g < 0 ? g + dos : g;
                    };
                    const double g2 = hasta(bx, by), g3 = hasta(qx, qy);
                    giro = g2 <= g3 ? g3 : g3 - dos;
                }
            }
            if (curva) {
                const double rr = rad * estira;
                int64_t n = std::max<int64_t>(Presupuesto_Curvas::Pedido(std::fabs(giro) / paso_arco(rr, Dxf_Flecha)), 4);
                n = std::min(n, presupuesto_.Concede(n));
                std::vector<Punto_3D> ps;
                ps.reserve(size_t(n) + 1);
                for (int64_t k = 0; k <= n; ++k) {
                    const double a = a0 + giro * double(k) / double(n);
                    ps.push_back(lleva(cx + rad * std::cos(a), cy + rad * std::sin(a), b.z[i1]));
                }
                h.cadena(ps, capa_de(p.Capa), tipo == 2);
                continue;
            }
        }
        Poli_Datos q = p;
        auto d = q.Vertices.Datos_Escritura();
        for (size_t k = 1; k < d.size(); ++k) d[k] = nuevo(d[k]);
        q.Capa = capa_de(p.Capa);
        h.pols.push_back(std::move(q));
    }
    for (size_t k = 0; k < b.t1.size(); ++k) h.triangulo(nuevo(b.t1[k]), nuevo(b.t2[k]), nuevo(b.t3[k]));
    for (const Texto_Datos& t : b.textos) {
        Texto_Datos u = t;
        const double a = -t.Orientacion * 0.9 * std::numbers::pi / 180;
        const Punto_3D w = lleva(t.X, t.Y, base[2]);
        const Punto_3D d = r.por({std::cos(a), std::sin(a), 0}), arriba = r.por({-std::sin(a), std::cos(a), 0});
        u.X = w[0], u.Y = w[1];
        if (d[0] != 0 || d[1] != 0) u.Orientacion = a_gones(Grados_Reducidos(std::atan2(d[1], d[0]) * 180 / std::numbers::pi));
        u.Altura = t.Altura * std::sqrt(arriba[0] * arriba[0] + arriba[1] * arriba[1] + arriba[2] * arriba[2]);
        if (t.X2 != 0 || t.Y2 != 0 || t.X3 != 0 || t.Y3 != 0) {
            const Punto_3D w2 = lleva(t.X2, t.Y2, base[2]), w3 = lleva(t.X3, t.Y3, base[2]);
            u.X2 = w2[0], u.Y2 = w2[1], u.X3 = w3[0], u.Y3 = w3[1];
        }
        u.Capa = capa_de(t.Capa);
        h.revisa(u);
        h.textos.push_back(std::move(u));
    }
    // A copy made and taken back pays for itself as one kept would: copies left out cannot run on
    // without end either.
    memoria_copias_ -= std::max(memoria(h) - antes, Memoria_Copia_Minima);
    if (!h.lejos.isEmpty()) {
        h.vuelve(marca);
        presupuesto_.Recortadas = recortadas;
        return Copia::Lejos;
    }
    // The block's own references, placed through this one.
    const std::vector<Referencia_Bloque> anidadas = b.referencias;
    for (const Referencia_Bloque& q : anidadas) {
        Referencia_Bloque c = q;
        c.capa = capa_de(q.capa);
        c.punto = 0;
        c.escala = c.giro = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                c.m[size_t(3 * i + j)] = r.m[size_t(3 * i)] * q.m[size_t(j)] + r.m[size_t(3 * i + 1)] * q.m[size_t(3 + j)] +
                                         r.m[size_t(3 * i + 2)] * q.m[size_t(6 + j)];
        c.p = lleva(q.p[0], q.p[1], q.p[2]);
        c.paso_c = r.por(q.paso_c);
        c.paso_f = r.por(q.paso_f);
        coloca(c, h, profundidad);
    }
    return Copia::Hecha;
}

// The curves of a block whose block points show it enlarged are drawn again with chords as much
// closer, so that they keep within the sagitta at the scale they are seen (the scales of block
// points held in blocks multiply; the memory of copies pays for the chords added).
void Lector::afina_curvas() {
    constexpr double Mayor = 1000;
    std::map<Hoja*, double> escala;
    std::vector<Hoja*> cola;
    for (auto it = escalas_plano_.cbegin(); it != escalas_plano_.cend(); ++it)
        if (Hoja* b = bloque(it.key()); b && it.value() > 1 + 1e-9) {
            escala[b] = std::min(it.value(), Mayor);
            cola.push_back(b);
        }
    for (int64_t pasos = 0; !cola.empty() && pasos < 100000; ++pasos) {
        Hoja* h = cola.back();
        cola.pop_back();
        const double e = escala[h];
        for (const Referencia_Bloque& q : h->referencias) {
            Hoja* b = q.punto != 0 ? bloque(q.bloque) : nullptr;
            if (b == nullptr) continue;
            const double eb = std::min(e * std::hypot(q.m[0], q.m[3]), Mayor);
            if (eb > escala[b] * (1 + 1e-9) && eb > 1 + 1e-9) {
                escala[b] = eb;
                cola.push_back(b);
            }
        }
    }
    for (const auto& [b, e] : escala) {
        std::vector<size_t> curvas;
        for (const auto& [ip, puntos] : b->curvas) curvas.push_back(ip);
        std::sort(curvas.begin(), curvas.end());
        for (size_t ip : curvas)
            if (!rehace_curva(*b, ip, Flecha_Estirada / e)) return;
    }
}

// The polyline `ip` of a block, from a curve, drawn again within `flecha` on the points it had and
// as many more as it takes. False when the memory left for copies does not pay for them.
bool Lector::rehace_curva(Hoja& b, size_t ip, double flecha) {
    Poli_Datos& p = b.pols[ip];
    const auto d = p.Vertices.Datos();
    if (d.size() < 3) return true;
    const bool cerrada = d.size() > 3 && d[1] == d.back();
    std::vector<int32_t> antes(d.begin() + 1, d.end() - (cerrada ? 1 : 0));
    std::vector<Punto_3D> ps = b.curvas.at(ip)(flecha, presupuesto_);
    const Punto_3D& a = ps.front();
    if (cerrada && ps.size() > 1 && std::hypot(a[0] - ps.back()[0], a[1] - ps.back()[1]) < 1e-9) ps.pop_back();
    if (ps.size() <= antes.size()) return true;
    // Closer chords that would reach past the reach (a curve its first chords cut short of it)
    // leave the curve as it was.
    if (!std::all_of(ps.begin(), ps.end(), [](const Punto_3D& q) { return Dentro_Del_Alcance(q[0], q[1], q[2]); })) return true;
    const int64_t coste = int64_t(ps.size() - antes.size()) * (Memoria_Punto + Memoria_Vertice);
    if (coste > memoria_copias_) return false;
    memoria_copias_ -= coste;
    const int16_t c = b.capa[size_t(antes.front())];
    std::vector<int32_t> v;
    v.reserve(ps.size() + 1);
    for (size_t k = 0; k < ps.size(); ++k) {
        if (k < antes.size()) {
            const size_t i = size_t(antes[k]);
            b.x[i] = ps[k][0], b.y[i] = ps[k][1], b.z[i] = ps[k][2];
            v.push_back(antes[k]);
        } else {
            v.push_back(b.punto(ps[k][0], ps[k][1], ps[k][2], c));
        }
    }
    if (cerrada) v.push_back(v.front());
    const int32_t tipo = d[0];
    if (ip < b.pols_sumadas) b.suma_vertices += int64_t(v.size()) - p.NVertices;
    p.NVertices = int32_t(v.size());
    p.Vertices.Redim(p.NVertices);
    p.Vertices[0] = tipo;
    auto w = p.Vertices.Datos_Escritura();
    std::copy(v.begin(), v.end(), w.begin() + 1);
    return true;
}

void Lector::mal_escrita(string_view tipo, int64_t linea, const Par& p) {
    if (!mal_escritas_.insert(linea).second) return;
    if (r_.Mal_Escritas++ < 5)
        r_.Mal_Escritas_Nombres.push_back(texto(tipo).left(40) + QStringLiteral(" de la línea ") + QString::number(linea) + QStringLiteral(" («") +
                                          Texto_Corto(texto(recorta(p.valor)), 40) + QStringLiteral("» en la línea ") + QString::number(p.linea) +
                                          u')');
}

void Lector::lejana(string_view tipo, int64_t linea, const QString& que, double valor) {
    if (!lejanas_.insert(linea).second) return;
    if (r_.Lejanas++ < 5)
        r_.Lejanas_Nombres.push_back(texto(tipo).left(40) + QStringLiteral(" de la línea ") + QString::number(linea) +
                                     QStringLiteral(" (") + que + u' ' + QString::number(valor, 'g', 15) + u')');
}

bool Lector::una_entidad(Entidad& e, Hoja& h) {
    const Hoja::Marca m = h.marca();
    const int64_t entidades = h.entidades, recortadas = presupuesto_.Recortadas;
    if (!lee_entidad(e, h)) return false;
    // An entity read (taken, or left out for a coordinate it gave) with a number not written as
    // one is left out for that: the coordinate may be the number misread.
    const bool mal = e.mal && (h.entidades > entidades || !h.lejos.isEmpty());
    if (h.lejos.isEmpty() && !mal) return true;
    if (!h.descartada && mal) mal_escrita(e.tipo, e.linea, *e.mal);
    else if (!h.descartada) lejana(e.tipo, e.linea, h.lejos, h.lejos_valor);
    // Its chords are not counted, but what they took of the budget stays taken, so that the
    // work of entities left out keeps within the file's budget too.
    h.vuelve(m);
    h.lejos.clear();
    h.entidades = entidades;
    presupuesto_.Recortadas = recortadas;
    return true;
}

bool Lector::lee_entidad(Entidad& e, Hoja& h) {
    const string_view t = e.tipo;
    if (t == "POLYLINE") return polilinea(e, h);
    if (!entidad(e)) return false;
    if (e.ent(67) == 1) return true;   // paper space
    // The end of a list of attributes, and the attribute templates of a block definition, which
    // the drawing shows only through the attributes of its references.
    if (t == "SEQEND" || t == "ATTDEF") return true;
    const int16_t c = capa(h, e.de(8));
    bool tomada = true;
    if (t == "POINT") {
        h.punto(e.num(10), e.num(20), e.num(30), c);
    } else if (t == "LINE") {
        const int32_t a = h.punto(e.num(10), e.num(20), e.num(30), c);
        const int32_t b = h.punto(e.num(11), e.num(21), e.num(31), c);
        h.polilinea(0, {a, b}, c);
    } else if (t == "LWPOLYLINE") {
        const Ocs_Dxf ocs(e.num(210), e.num(220), e.num(230, 1));
        const double z = e.num(38);
        std::vector<int32_t> v;
        std::vector<double> bultos;
        double x = 0;
        bool hay_x = false;
        for (const Par& p : e.pares) {
            if (p.codigo == 10) x = p.num, hay_x = true;
            else if (p.codigo == 20 && hay_x) {
                const Punto_3D w = ocs.a_wcs(x, p.num, z);
                v.push_back(h.punto(w[0], w[1], w[2], c));
                bultos.push_back(0);
                hay_x = false;
            } else if (p.codigo == 42 && !bultos.empty()) bultos.back() = ocs.invertida() ? -p.num : p.num;
        }
        if (!h.lejos.isEmpty()) return true;   // left out: its arcs are not drawn
        if ((e.ent(70) & 1) && v.size() > 2) v.push_back(v.front()), bultos.push_back(0);
        const size_t antes = h.pols.size();
        h.polilinea(0, con_arcos(h, v, bultos, c, presupuesto_), c);
        curva_con_arcos(h, antes, v, bultos);
    } else if (t == "CIRCLE") {
        const Ocs_Dxf ocs(e.num(210), e.num(220), e.num(230, 1));
        const double x = e.num(10), y = e.num(20), z = e.num(30), r = std::fabs(e.num(40));
        const Punto_3D p = ocs.a_wcs(x, y, z), q = ocs.a_wcs(x + r, y, z);
        const int32_t a = h.punto(p[0], p[1], p[2], c), b = h.punto(q[0], q[1], q[2], c);
        h.polilinea(2, {a, b}, c);
    } else if (t == "ARC") {
        // Angles of any size are brought within one turn by arithmetic: the end is the first
        // position past the start, a whole turn when both are one.
        const Ocs_Dxf ocs(e.num(210), e.num(220), e.num(230, 1));
        const double x = e.num(10), y = e.num(20), z = e.num(30), r = std::fabs(e.num(40));
        const double g1 = Grados_Reducidos(e.num(50));
        double g2 = Grados_Reducidos(e.num(51));
        if (g2 <= g1) g2 += 360;
        const double a1 = g1 * std::numbers::pi / 180, a2 = g2 * std::numbers::pi / 180, am = (a1 + a2) / 2;
        int32_t v[3];
        int k = 0;
        for (double a : {a1, am, a2}) {
            const Punto_3D p = ocs.a_wcs(x + r * std::cos(a), y + r * std::sin(a), z);
            v[k++] = h.punto(p[0], p[1], p[2], c);
        }
        h.polilinea(3, {v[0], v[1], v[2]}, c);
    } else if (t == "TEXT" || t == "MTEXT") {
        texto_entidad(e, h, c);
    } else if (t == "ATTRIB") {
        if ((e.ent(70) & 1) == 0) texto_entidad(e, h, c);   // invisible ones are not shown
    } else if (t == "INSERT") {
        insercion(e, h, c);
    } else if (t == "3DFACE" || t == "SOLID") {
        int32_t v[4];
        for (int i = 0; i < 4; ++i) v[i] = h.vertice(e.num(10 + i), e.num(20 + i), e.num(30 + i), c);
        if (t == "SOLID") std::swap(v[2], v[3]);   // a solid's corners run in a Z
        h.triangulo(v[0], v[1], v[2]);
        if (v[3] != v[2]) h.triangulo(v[0], v[2], v[3]);
    } else if (t == "ELLIPSE") {
        tomada = elipse(e, h, c);
    } else if (t == "SPLINE") {
        tomada = spline(e, h, c);
    } else if (t == "HATCH") {
        sombreado(e, h, c);
    } else if (t == "DIMENSION") {
        if (cota(e, h, c)) return true;
        tomada = false;
    } else {
        tomada = false;
    }
    if (!h.lejos.isEmpty()) return true;
    if (tomada) ++h.entidades;
    else ++h.omitidas[Nombre_Corto(texto(t), Dxf_Largo_Tipo)];
    return true;
}

bool Lector::seccion_entidades(bool bloques) {
    Par p;
    Entidad e;
    Hoja* h = bloques ? nullptr : &plano_;
    Hoja descarte;
    descarte.descartada = true;
    while (par(p)) {
        if (p.codigo != 0) continue;
        const string_view t = recorta(p.valor);
        if (t == "ENDSEC") return true;
        if (t == "EOF") {
            pares_.Devuelve(p);
            return true;
        }
        if (bloques && t == "BLOCK") {
            if (!entidad(e)) return false;
            QString n = texto(recorta(e.de(2)));
            n.replace(u'/', u'_');
            // The model and paper space blocks, which some writers of Release 12 name with "$",
            // are not drawings of their own; anonymous blocks (dimensions, hatches) are kept
            // apart for the entities that are drawn by them.
            const bool espacio = n.compare(QLatin1String("$MODEL_SPACE"), Qt::CaseInsensitive) == 0 ||
                                 n.startsWith(QLatin1String("$PAPER_SPACE"), Qt::CaseInsensitive) ||
                                 n.compare(QLatin1String("*MODEL_SPACE"), Qt::CaseInsensitive) == 0 ||
                                 n.startsWith(QLatin1String("*PAPER_SPACE"), Qt::CaseInsensitive);
            if (!espacio && n.size() > 1 && n.startsWith(u'*') && !anonimos_.contains(n)) {
                h = &anonimos_[n];
                h->es_bloque = true;
                continue;
            }
            if (n.isEmpty() || n.startsWith(u'*') || espacio || nombres_bloque_.contains(n)) {
                h = &descarte;
                continue;
            }
            // A base point past the reach, or not written as a number, would place every copy
            // there: the block is left out, and its references find it missing.
            if (e.mal) {
                mal_escrita(t, p.linea, *e.mal);
                h = &descarte;
                continue;
            }
            const char* que;
            double v;
            if (fuera_del_alcance(e.num(10), e.num(20), e.num(30), que, v)) {
                lejana(t, p.linea, QLatin1String(que), v);
                h = &descarte;
                continue;
            }
            bloques_.emplace_back();
            h = &bloques_.back();
            h->es_bloque = true;
            nombres_bloque_.insert(n, int(bloques_.size()));
            h->tipo = tipos::Bloque;
            h->nombre = n;
            h->x[0] = e.num(10), h->y[0] = e.num(20), h->z[0] = e.num(30);
            continue;
        }
        if (bloques && t == "ENDBLK") {
            if (!entidad(e)) return false;
            h = nullptr;
            descarte = Hoja{};
            descarte.descartada = true;
            continue;
        }
        e.tipo = t;
        e.linea = p.linea;
        if (!una_entidad(e, h ? *h : descarte)) return false;
    }
    return false;
}

bool Lector::Lee() {
    Par p;
    bool alguna = false, fin = false;
    plano_.tipo = tipos::Planta;
    while (par(p)) {
        if (p.codigo == 999) continue;
        if (p.codigo != 0) {
            error_ = QStringLiteral("No es un fichero DXF: falta el comienzo de una sección");
            return false;
        }
        const string_view t = recorta(p.valor);
        if (t == "EOF") {
            fin = true;
            break;
        }
        if (t != "SECTION") {
            error_ = QStringLiteral("No es un fichero DXF: se esperaba SECTION y se encontró \"%1\"")
                         .arg(texto(t).left(40));
            return false;
        }
        if (!par(p)) break;
        const string_view s = recorta(p.valor);
        alguna = true;
        bool ok = true;
        if (p.codigo == 2 && s == "HEADER") ok = seccion_cabecera();
        else if (p.codigo == 2 && s == "TABLES") ok = seccion_tablas();
        else if (p.codigo == 2 && s == "BLOCKS") ok = seccion_entidades(true);
        else if (p.codigo == 2 && s == "ENTITIES") ok = seccion_entidades(false);
        else {
            Par q;
            while ((ok = par(q)) && !(q.codigo == 0 && recorta(q.valor) == "ENDSEC")) {
            }
        }
        if (!ok) break;
    }
    if (cancelado_) {
        error_.clear();
        return false;
    }
    if (!error_.isEmpty()) return false;
    if (!alguna) {
        error_ = QStringLiteral("No es un fichero DXF de texto: no tiene ninguna sección");
        return false;
    }
    if (!fin) {
        error_ = QStringLiteral("El fichero DXF está incompleto: termina antes de su final (EOF)");
        return false;
    }
    // The model space first: what the allowance for copies leaves goes to the block drawings.
    // The curves copies draw again take from the file's budget alone: what an entity's bytes paid
    // for went to its own chords.
    presupuesto_.Entidad_Propia(0, 1);
    resuelve(plano_);
    for (Hoja& b : bloques_) resuelve(b);
    afina_curvas();
    r_.Curvas_Recortadas = presupuesto_.Recortadas;
    for (const Hoja* h : {&plano_}) {
        r_.Entidades += h->entidades;
        for (const auto& [tipo, n] : h->omitidas) r_.Omitidas_Tipos[tipo] += n;
    }
    for (const Hoja& h : bloques_) {
        r_.Entidades += h.entidades;
        for (const auto& [tipo, n] : h.omitidas) r_.Omitidas_Tipos[tipo] += n;
    }
    for (const auto& [tipo, n] : r_.Omitidas_Tipos) r_.Omitidas += n;
    Documento& d = r_.Resultado;
    const bool plano_vacio = plano_.x.size() < 2 && plano_.pols.empty() && plano_.textos.empty();
    if (plano_vacio && bloques_.empty()) return true;
    d.NDibujos = int32_t(1 + bloques_.size());
    d.Dibujos.Redim(d.NDibujos);
    d.Dibujo_Actual = 1;
    d.Dibujos[1] = a_dibujo(plano_);
    for (size_t i = 0; i < bloques_.size(); ++i) d.Dibujos[int32_t(i + 2)] = a_dibujo(bloques_[i]);
    return true;
}

} // namespace

QString Dxf_Omitidas_Texto(const Dxf_Lectura& r) {
    QStringList l;
    const auto cuenta = [](int64_t n) { return Texto_Millares(double(n)).mid(1); };
    // The first named and the rest of `total` counted (Mensaje_Lista).
    const auto nombradas = [&](const QString& cabeza, const std::vector<QString>& nombres, int64_t total) {
        l << Mensaje_Lista(cabeza, QStringList(nombres.begin(), nombres.end()), total);
    };
    if (r.Mal_Escritas > 0)
        nombradas(cuenta(r.Mal_Escritas) + (r.Mal_Escritas == 1 ? QStringLiteral(" entidad sin leer por un número mal escrito: ")
                                                                : QStringLiteral(" entidades sin leer por números mal escritos: ")),
                  r.Mal_Escritas_Nombres, r.Mal_Escritas);
    if (r.Lejanas > 0)
        nombradas(cuenta(r.Lejanas) +
                      (r.Lejanas == 1 ? QStringLiteral(" entidad sin leer por una coordenada que pasa de ")
                                      : QStringLiteral(" entidades sin leer por coordenadas que pasan de ")) +
                      Alcance_Texto() + QStringLiteral(": "),
                  r.Lejanas_Nombres, r.Lejanas);
    if (r.Descompuestas > 0)
        l << cuenta(r.Descompuestas) +
                 (r.Descompuestas == 1
                      ? QStringLiteral(" referencia de bloque simétrica o con escalas distintas, dibujada como sus entidades")
                      : QStringLiteral(" referencias de bloque simétricas o con escalas distintas, dibujadas como sus entidades"));
    if (r.Sin_Dibujar > 0)
        l << cuenta(r.Sin_Dibujar) +
                 (r.Sin_Dibujar == 1 ? QStringLiteral(" referencia de bloque no dibujada (el bloque falta, se contiene a sí mismo o está anidado a más de 16 niveles)")
                                     : QStringLiteral(" referencias de bloque no dibujadas (el bloque falta, se contiene a sí mismo o está anidado a más de 16 niveles)"));
    if (r.Pasan_Limite > 0)
        l << QStringLiteral("Copias de bloques dibujadas hasta el límite de memoria de la lectura: ") + cuenta(r.Copias_Dibujadas) +
                 QStringLiteral("; sin dibujar, con lo que contienen: ") + cuenta(r.Pasan_Limite);
    if (r.Curvas_Recortadas > 0)
        l << cuenta(r.Curvas_Recortadas) +
                 (r.Curvas_Recortadas == 1 ? QStringLiteral(" curva dibujada con menos cuerdas, pasado el límite de memoria de la lectura")
                                           : QStringLiteral(" curvas dibujadas con menos cuerdas, pasado el límite de memoria de la lectura"));
    // The kinds not read: one a line, by name, while they all fit; else one line that names the
    // most numerous and counts the rest.
    std::vector<std::pair<QString, int64_t>> tipos;
    int64_t omitidas = 0;
    for (const auto& [tipo, n] : r.Omitidas_Tipos)
        if (n > 0) tipos.emplace_back(tipo, n), omitidas += n;
    const auto entidades = [](int64_t n) { return n == 1 ? QStringLiteral(" entidad ") : QStringLiteral(" entidades "); };
    const bool una_a_una = l.size() + qsizetype(tipos.size()) <= Dxf_Lineas_Omitidas;
    if (!una_a_una) std::stable_sort(tipos.begin(), tipos.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList nombres;
    for (size_t k = 0; k < tipos.size() && (una_a_una || k < 5); ++k) nombres << tipos[k].first;
    nombres = Nombres_Cortos(nombres);
    if (una_a_una) {
        for (qsizetype k = 0; k < nombres.size(); ++k) {
            const int64_t n = tipos[size_t(k)].second;
            l << cuenta(n) + entidades(n) + nombres[k] + (n == 1 ? QStringLiteral(" no leída") : QStringLiteral(" no leídas"));
        }
    } else {
        QStringList partes;
        for (qsizetype k = 0; k < nombres.size(); ++k) partes << cuenta(tipos[size_t(k)].second) + u' ' + nombres[k];
        l << Mensaje_Lista(cuenta(omitidas) + entidades(omitidas).chopped(1) + QStringLiteral(" no leídas, de ") + cuenta(int64_t(tipos.size())) +
                             QStringLiteral(" tipos: "),
                         partes, int64_t(tipos.size()), QString(), {QStringLiteral("tipo más"), QStringLiteral("tipos más")});
    }
    return l.join(QStringLiteral("\r\n"));
}

bool Dxf_Lee(const QByteArray& datos, Dxf_Lectura& r, QString& error, const std::function<bool(double)>& progreso) {
    r = Dxf_Lectura{};
    error.clear();
    if (datos.startsWith("AutoCAD Binary DXF")) {
        error = QStringLiteral("El fichero es un DXF binario; guárdalo como DXF de texto (ASCII) para leerlo");
        return false;
    }
    Dxf_Lectura nuevo;
    QString e;
    Lector l(datos, nuevo, e, progreso);
    if (!l.Lee()) {
        error = e;
        return false;
    }
    r = std::move(nuevo);
    return true;
}

} // namespace qlm
