#include "model/cajetin.h"

#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "kernels/fechas.h"
#include "platform/ajustes.h"
#include "platform/dialogo_propiedades.h"
#include "platform/dialogos.h"
#include "view/gdi.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qlm {

namespace {

struct Atributo {
    const char* etiqueta;
    const char* defecto;
    int ranura_formato;
};

constexpr std::array<Atributo, Cajetin_Atributos> Atributos{{
    {"Titulo del Proyecto", "Titulo 1", 19}, {"", "Titulo 2", 20},          {"Designacion del Plano", "Designacion 1", 30},
    {"", "Designacion 2", 31},               {"", "Designacion 3", 32},     {"Ingeniero del Proyecto", "ingeniero 2", 3},
    {"El Consultor", "Consultor 2", 6},      {"Escala Horizontal", "1/1000", 13}, {"Escala Vertical", "", 15},
    {"Fecha", "", 34},                       {"Nº del Proyecto", "", 36},   {"Referencia", "", 22},
    {"Nº Plano", "", 24},                    {"Hoja", "", 26},              {"De", "", 28},
    {"Sustituye a", "", 8},                  {"Sustituido por", "", 10},
}};

constexpr int Ranura_Marca = 50;           // its layer 17: the work holds a title block
constexpr int Ranura_Primera = 51;         // attribute n in text slot 50 + n
constexpr int Atributo_Escala = 8;
constexpr int Atributo_Fecha = 10;
constexpr int Atributos_Reducidos = 13;

QString clave(int n) { return QStringLiteral("Texto ") + QString::number(n); }

// The work's store of attributes: the DATOS1 drawing's texts (found or made).
Conjunto_Textos& almacen() {
    Dibujo_DATOS1(QString());
    return Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos;
}

// The last drawing of the work that is not the hidden DATOS1 one (0 when none).
int32_t ultimo_dibujo() {
    for (int32_t d = Doc.NDibujos; d >= 1; --d)
        if (Doc.Dibujos[d].Tipo != tipos::Datos1) return d;
    return 0;
}

} // namespace

int Cajetin_Ranura_Formato(int atributo) {
    return atributo >= 1 && atributo <= Cajetin_Atributos ? Atributos[size_t(atributo - 1)].ranura_formato : 0;
}

namespace {

// The attributes as the dialogs start from them: the work's own when it holds a title block,
// else the last ones entered (the settings), else the defaults; "-" shows as empty, and the date
// is always today's.
std::array<QString, Cajetin_Atributos + 1> atributos_iniciales() {
    Conjunto_Textos& t = almacen();
    const bool propio = t.Texto_Datos.Limite_Superior() >= Ranura_Marca && t.Texto_Datos[Ranura_Marca].Capa == 17;
    std::array<QString, Cajetin_Atributos + 1> v;
    for (int n = 1; n <= Cajetin_Atributos; ++n) {
        v[size_t(n)] = propio ? t.Texto_Datos[Ranura_Primera - 1 + n].Texto
                              : Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Cajetin"), clave(n),
                                           QString::fromUtf8(Atributos[size_t(n - 1)].defecto));
        if (v[size_t(n)] == u"-") v[size_t(n)].clear();
    }
    v[Atributo_Fecha] = Fecha_Corta();
    return v;
}

// Stores attribute n in the settings and in the work ("-" for an empty value) and marks the work
// as holding a title block.
void atributo_guarda(int n, QString valor) {
    Conjunto_Textos& u = almacen();
    u.Texto_Datos[Ranura_Marca].Capa = 17;
    if (valor.isEmpty()) valor = QStringLiteral("-");
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Cajetin"), clave(n), valor);
    u.Texto_Datos[Ranura_Primera - 1 + n].Texto = valor;
}

// The lines of a format's title block that bound its cells: its upright segments (as x and the
// span of y they cover) and its level ones (as y and the span of x).
struct Borde {
    double a, b0, b1;
};
struct Bordes {
    std::vector<Borde> verticales, horizontales;
};
Bordes bordes_de(int32_t npuntos, const Arreglo<double>& X, const Arreglo<double>& Y, int32_t npol,
                 const Arreglo<Poli_Datos>& polilineas) {
    Bordes r;
    npuntos = std::min({npuntos, X.Limite_Superior(), Y.Limite_Superior()});
    const int32_t n = std::min(npol, polilineas.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Poli_Datos& pol = polilineas[i];
        for (int32_t v = 2; v <= pol.NVertices && v <= pol.Vertices.Limite_Superior(); ++v) {
            const int32_t a = pol.Vertices[v - 1], b = pol.Vertices[v];
            if (a < 1 || b < 1 || a > npuntos || b > npuntos) continue;
            const double xa = X[a], xb = X[b], ya = Y[a], yb = Y[b];
            const double dx = std::fabs(xa - xb), dy = std::fabs(ya - yb);
            if (dy > 0 && dx <= 1e-6 * std::max(1.0, dy)) r.verticales.push_back({xa, std::min(ya, yb), std::max(ya, yb)});
            else if (dx > 0 && dy <= 1e-6 * std::max(1.0, dx)) r.horizontales.push_back({ya, std::min(xa, xb), std::max(xa, xb)});
        }
    }
    return r;
}

// The smallest letters a value is written with to fit its cell: capitals of 1.8 mm in a format
// drawn in millimetres, with a little over for the whole pixels the page's fonts are built at.
constexpr double Mayusculas_Minimas = 1.84;
// Lines of a value wrapped in its cell stand this many letter heights apart: their boxes, 1.6
// letter heights from ascent to descent, just meet.
constexpr double Paso_Lineas = 1.45;
// The top of a text's letters above its insertion point, and the foot of its descenders below it,
// in letter heights (the cell of 1.6 starts 1.28 above).
constexpr double Sube_Texto = 1.28, Baja_Texto = 0.32;

// The values of a title block that share one cell, top first: the project's title, the drawing's
// designation; every other value has a cell of its own.
std::vector<std::vector<int>> grupos_de_ranuras() {
    std::vector<std::vector<int>> g = {{Cajetin_Ranura_Formato(1), Cajetin_Ranura_Formato(2)},
                                       {Cajetin_Ranura_Formato(3), Cajetin_Ranura_Formato(4), Cajetin_Ranura_Formato(5)}};
    for (int n = 6; n <= Cajetin_Atributos; ++n) g.push_back({Cajetin_Ranura_Formato(n)});
    return g;
}

// The layer of a format's continuation lines: the lines of its values after the first, added and
// taken away with them.
const QString Capa_Lineas = QStringLiteral("Cajetin Lineas");

// A text's words in lines no wider than `ancho` at `h`; a word wider than that is cut.
QStringList parte_en_lineas(const QString& texto, double ancho, double h, const QString& fuente) {
    QStringList lineas;
    QString linea;
    auto cabe = [&](const QString& t) { return Texto_Ancho_GDI(t, h, fuente) <= ancho; };
    for (const QString& palabra : texto.split(u' ', Qt::SkipEmptyParts)) {
        const QString junta = linea.isEmpty() ? palabra : linea + u' ' + palabra;
        if (cabe(junta)) {
            linea = junta;
            continue;
        }
        if (!linea.isEmpty()) lineas << linea;
        linea = palabra;
        while (!cabe(linea) && linea.size() > 1) {
            int n = int(linea.size()) - 1;
            while (n > 1 && !cabe(linea.left(n))) --n;
            lineas << linea.left(n);
            linea = linea.mid(n);
        }
    }
    if (!linea.isEmpty() || lineas.isEmpty()) lineas << linea;
    return lineas;
}

// `linea` shortened so that it and an ellipsis fit `ancho`.
QString con_puntos(QString linea, double ancho, double h, const QString& fuente) {
    const QString puntos = QStringLiteral("…");
    while (!linea.isEmpty() && Texto_Ancho_GDI(linea + puntos, h, fuente) > ancho) linea.chop(1);
    return linea.trimmed() + puntos;
}

struct Linea_Valor {
    int ranura;
    QString texto;
    double y, h;
};

// The texts of one group of values in the cell of its first one: as the format has them when each
// fits the cell's width; else wrapped onto as many lines as the cell holds, written smaller only
// down to the readable least, and what then does not fit ends with an ellipsis. Each text's first
// line stays in its slot, its other lines come back apart.
std::vector<Linea_Valor> grupo_coloca(Arreglo<Texto_Datos>& t, const std::vector<int>& grupo, const Bordes& bordes) {
    std::vector<int> g;
    for (int r : grupo)
        if (r >= 1 && r <= t.Limite_Superior() && t[r].Altura > 0 && std::fmod(std::fabs(t[r].Orientacion), 400.0) <= 1e-9)
            g.push_back(r);
    if (g.empty()) return {};
    std::stable_sort(g.begin(), g.end(), [&](int a, int b) { return t[a].Y > t[b].Y; });
    const Texto_Datos& p = t[g.front()];
    const double medio = p.Y + p.Altura / 2;
    double izquierda = -1e300, derecha = 1e300, suelo = -1e300;
    for (const Borde& b : bordes.verticales) {
        if (medio < b.b0 || medio > b.b1) continue;
        if (b.a <= p.X) izquierda = std::max(izquierda, b.a);
        else derecha = std::min(derecha, b.a);
    }
    if (derecha >= 1e300) return {};
    for (const Borde& b : bordes.horizontales)
        if (p.X >= b.b0 && p.X <= b.b1 && b.a < p.Y) suelo = std::max(suelo, b.a);
    const double margen = izquierda > -1e300 ? std::min(p.X - izquierda, (derecha - p.X) / 4) : 0;
    const double ancho = derecha - p.X - margen;
    if (ancho <= 0) return {};
    bool caben = true;
    for (int r : g) caben = caben && Texto_Ancho_GDI(t[r].Texto, t[r].Altura, t[r].Fuente) <= ancho;
    if (caben) return {};
    // Without a line under it the cell ends where the lowest of its texts does.
    // (To the micrometre: the same values written again come out where they stood, to the bit.)
    const double techo = std::round((p.Y + Sube_Texto * p.Altura) * 1e6) / 1e6;
    if (suelo <= -1e300) suelo = t[g.back()].Y - Baja_Texto * t[g.back()].Altura;
    double h_max = 0, mayusculas = 0;
    for (int r : g)
        if (t[r].Altura > h_max) h_max = t[r].Altura, mayusculas = Texto_Mayusculas_GDI(t[r].Altura, t[r].Fuente);
    const double f_min = mayusculas > 0 ? std::min(1.0, Mayusculas_Minimas / mayusculas) : 1.0;
    // The lines of each text at the factor f, and the foot of the last one.
    auto parte = [&](double f, std::vector<QStringList>& lineas) {
        lineas.clear();
        double arriba = techo, pie = techo;
        for (int r : g) {
            const double h = f * t[r].Altura;
            lineas.push_back(parte_en_lineas(t[r].Texto, ancho, h, t[r].Fuente));
            pie = arriba - (lineas.back().size() - 1) * Paso_Lineas * h - (Sube_Texto + Baja_Texto) * h;
            arriba -= lineas.back().size() * Paso_Lineas * h;
        }
        return pie;
    };
    std::vector<QStringList> lineas;
    double f = 1;
    // (Values written before are at their least already: a factor a rounding under 1 leaves them.)
    while (parte(f, lineas) < suelo + Baja_Texto * f * h_max / 2 && f > f_min + 1e-9) f = std::max(f_min, f * 0.95);
    // Still too many at the least size: each text keeps as many of its lines as leave one to each
    // text after it, the last line kept ending in an ellipsis.
    const double paso = Paso_Lineas * f * h_max;
    const double alto = techo - suelo - Baja_Texto * f * h_max / 2 - (Sube_Texto + Baja_Texto) * f * h_max;
    const int caben_lineas = std::max(1, int(std::floor(alto / paso + 1e-9)) + 1);
    int total = 0;
    for (const QStringList& l : lineas) total += int(l.size());
    if (total > caben_lineas) {
        int quedan = caben_lineas;
        for (size_t i = 0; i < lineas.size(); ++i) {
            const int despues = std::min(int(lineas.size() - i - 1), std::max(0, quedan - 1));
            const int toma = std::max(0, std::min(int(lineas[i].size()), quedan - despues));
            if (toma < lineas[i].size()) {
                QStringList l = lineas[i].mid(0, toma);
                if (toma > 0) {
                    const Texto_Datos& x = t[g[i]];
                    l.back() = con_puntos(l.back() + u' ' + lineas[i].mid(toma).join(u' '), ancho, f * x.Altura, x.Fuente);
                }
                lineas[i] = l;
            }
            quedan -= toma;
        }
    }
    std::vector<Linea_Valor> resto;
    double arriba = techo;
    for (size_t i = 0; i < g.size(); ++i) {
        Texto_Datos& x = t[g[i]];
        const double h = f * x.Altura;
        x.Altura = h;
        x.Texto = lineas[i].isEmpty() ? QString() : lineas[i].front();
        x.Y = arriba - Sube_Texto * h;
        for (qsizetype k = 1; k < lineas[i].size(); ++k) resto.push_back({g[i], lineas[i][k], x.Y - k * Paso_Lineas * h, h});
        arriba -= std::max<qsizetype>(1, lineas[i].size()) * Paso_Lineas * h;
    }
    return resto;
}

// The layer of continuation lines in a format's layers, made (like the layer of its first value)
// when missing; 0 when there is no room for it.
int32_t capa_lineas(Conjunto_Capas& c, int32_t como) {
    const int32_t n = std::min(c.NCapas, c.Capa_Datos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (c.Capa_Datos[i].Nombre == Capa_Lineas) return i;
    c.NCapas = n + 1;
    c.Capa_Datos.Redim_Preserve(c.NCapas);
    Capa_Datos nueva;
    if (como >= 1 && como <= n) nueva = c.Capa_Datos[como];
    else nueva.Activa = -1;
    nueva.Nombre = Capa_Lineas;
    c.Capa_Datos[c.NCapas] = nueva;
    return c.NCapas;
}

// Writes `valores` (format slot and text) into a format's texts, each group of them fitted into
// its cell, with the continuation lines written before taken away.
void valores_escribe(Conjunto_Textos& textos, Conjunto_Capas& capas, const Bordes& bordes,
                     const std::vector<std::pair<int, QString>>& valores) {
    auto& t = textos.Texto_Datos;
    const int32_t n = std::min(textos.NTex, t.Limite_Superior());
    // The groups written, and the continuation lines of their values (those standing under the
    // values' own texts) taken away.
    std::vector<std::vector<int>> grupos;
    for (const std::vector<int>& grupo : grupos_de_ranuras())
        if (std::any_of(valores.begin(), valores.end(),
                        [&](const auto& v) { return std::find(grupo.begin(), grupo.end(), v.first) != grupo.end(); }))
            grupos.push_back(grupo);
    std::vector<double> columnas;
    for (const std::vector<int>& grupo : grupos)
        for (int r : grupo)
            if (r >= 1 && r <= n) columnas.push_back(t[r].X);
    int32_t lineas = 0;
    for (int32_t i = 1; i <= std::min(capas.NCapas, capas.Capa_Datos.Limite_Superior()); ++i)
        if (capas.Capa_Datos[i].Nombre == Capa_Lineas) lineas = i;
    if (lineas > 0) {
        int32_t k = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const bool de_estos = t[i].Capa == lineas && std::any_of(columnas.begin(), columnas.end(), [&](double x) {
                                      return std::fabs(x - t[i].X) <= 1e-9 * std::max(1.0, std::fabs(x));
                                  });
            if (!de_estos) t[++k] = t[i];
        }
        textos.NTex = k;
        t.Redim_Preserve(k);
    }
    for (const auto& [r, v] : valores)
        if (r >= 1 && r <= std::min(textos.NTex, t.Limite_Superior())) t[r].Texto = v;
    for (const std::vector<int>& grupo : grupos) {
        for (const Linea_Valor& l : grupo_coloca(t, grupo, bordes)) {
            Texto_Datos x = t[l.ranura];
            x.Texto = l.texto;
            x.Y = l.y;
            x.Altura = l.h;
            x.Capa = int16_t(capa_lineas(capas, t[l.ranura].Capa));
            textos.NTex = std::min(textos.NTex, t.Limite_Superior()) + 1;
            t.Redim_Preserve(textos.NTex);
            t[textos.NTex] = x;
        }
    }
}

// The same in the drawing `d` of the work, or in the working arrays (`en_trabajo`).
void formato_escribe(int32_t d, bool en_trabajo, const std::vector<std::pair<int, QString>>& valores) {
    if (en_trabajo) {
        Conjunto_Textos textos{W.NTex, W.Texto_Datos};
        Conjunto_Capas capas{W.NCapas, W.CapaActual, W.Capa_Datos};
        valores_escribe(textos, capas, bordes_de(W.NPuntos, W.PtoX, W.PtoY, W.NPol, W.Poli_Datos), valores);
        W.NTex = textos.NTex;
        W.Texto_Datos = textos.Texto_Datos;
        W.NCapas = capas.NCapas;
        W.Capa_Datos = capas.Capa_Datos;
        return;
    }
    Dibujo& b = Doc.Dibujos[d];
    valores_escribe(b.Textos, b.Capas, bordes_de(b.Puntos.NPuntos, b.Puntos.PtoX, b.Puntos.PtoY, b.Polilineas.NPol, b.Polilineas.Poli_Datos),
                    valores);
}

} // namespace

void Propiedades_Cajetin(QString& escala, int16_t reducido) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Cajetin"), [&] {
        const auto v = atributos_iniciales();
        const int mostrados = reducido == -1 ? Atributos_Reducidos : Cajetin_Atributos;
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Atributos Cajetin:"));
        for (int n = 1; n <= mostrados; ++n)
            f.Anade_Campo(campo::Texto, QString::fromUtf8(Atributos[size_t(n - 1)].etiqueta),
                          n == Atributo_Escala ? QStringLiteral("1/") + escala : v[size_t(n)]);
        f.Mostrar();
        if (f.Cancelado()) {
            escala.clear();
            return;
        }
        if (!f.Aceptado()) return;
        for (int n = 1; n <= mostrados; ++n) atributo_guarda(n, f.Lee(n));
    });
}

void Propiedades_Cajetin_Carpeta(QString& escala) {
    Guarda_Procedimiento(QStringLiteral("Propiedades_Cajetin"), [&] {
        static constexpr int campos[8] = {1, 2, 6, 7, 10, 11, 12, 13};
        const auto v = atributos_iniciales();
        Dialogo_Propiedades f;
        f.Titulo(QStringLiteral("Atributos Cajetin:"));
        for (int n : campos)
            f.Anade_Campo(campo::Texto, QString::fromUtf8(Atributos[size_t(n - 1)].etiqueta), v[size_t(n)]);
        f.Mostrar();
        if (f.Cancelado()) {
            escala.clear();
            return;
        }
        if (!f.Aceptado()) return;
        std::array<QString, Cajetin_Atributos + 1> r;
        for (int k = 0; k < 8; ++k) r[size_t(campos[k])] = f.Lee(k + 1);
        for (int n = 1; n <= Cajetin_Atributos; ++n) atributo_guarda(n, r[size_t(n)]);
    });
}

void Formato_Atributos(const QString& escala) {
    int paso = 1;
    Guarda_Procedimiento([&] { return QStringLiteral("Formato_Atributos ") + QString::number(paso); }, [&] {
        const int32_t d = ultimo_dibujo();
        paso = 2;
        const bool en_trabajo = d == Doc.Dibujo_Actual && Doc.Dibujos[d].Tipo == tipos::Bloque;
        const int32_t ntex = en_trabajo ? W.NTex : (d >= 1 ? Doc.Dibujos[d].Textos.NTex : 0);
        if (d < 1 || ntex < 36) {
            MsgBox(QStringLiteral("El Bloque con Formato Dim elegido no es el original, reinstala Quiloma."));
            return;
        }
        paso = 3;
        const Conjunto_Textos t = almacen();
        paso = 4;
        std::vector<std::pair<int, QString>> valores;
        for (int n = 1; n <= Cajetin_Atributos; ++n) {
            const int r = Ranura_Primera - 1 + n;
            QString valor = r <= t.Texto_Datos.Limite_Superior() ? t.Texto_Datos[r].Texto : QString();
            if (n == Atributo_Escala) valor = QStringLiteral("1/") + escala;
            valores.emplace_back(Cajetin_Ranura_Formato(n), valor);
        }
        paso = 5;
        formato_escribe(d, en_trabajo, valores);
    });
}

void Cajetin_Formato_Escribe(int32_t dibujo, const std::vector<std::pair<int, QString>>& valores) {
    if (dibujo < 1 || dibujo > std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior())) return;
    formato_escribe(dibujo, dibujo == Doc.Dibujo_Actual && Doc.Dibujos[dibujo].Tipo == tipos::Bloque, valores);
}

QString Cajetin_Titulo() {
    // Read where it is, never made: the PDF that asks changes nothing of the work.
    int32_t d = 0;
    for (int32_t k = 1; k <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) && d == 0; ++k)
        if (Doc.Dibujos[k].Tipo == tipos::Datos1) d = k;
    if (d == 0) return {};
    const Conjunto_Textos& t = Doc.Dibujos[d].Textos;
    if (t.Texto_Datos.Limite_Superior() < Ranura_Primera + 1 || t.Texto_Datos[Ranura_Marca].Capa != 17) return {};
    QStringList partes;
    for (int n : {1, 2}) {
        const QString v = t.Texto_Datos[Ranura_Primera - 1 + n].Texto.trimmed();
        if (!v.isEmpty() && v != u"-") partes << v;
    }
    return partes.join(u' ');
}

} // namespace qlm
