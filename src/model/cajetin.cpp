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

// The lines of a format's title block that bound its cells across: the upright segments of its
// polylines, as x and the span of y they cover.
struct Borde {
    double x, y0, y1;
};
std::vector<Borde> bordes_verticales(int32_t npuntos, const Arreglo<double>& X, const Arreglo<double>& Y, int32_t npol,
                                     const Arreglo<Poli_Datos>& polilineas) {
    std::vector<Borde> r;
    npuntos = std::min({npuntos, X.Limite_Superior(), Y.Limite_Superior()});
    const int32_t n = std::min(npol, polilineas.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i) {
        const Poli_Datos& pol = polilineas[i];
        for (int32_t v = 2; v <= pol.NVertices && v <= pol.Vertices.Limite_Superior(); ++v) {
            const int32_t a = pol.Vertices[v - 1], b = pol.Vertices[v];
            if (a < 1 || b < 1 || a > npuntos || b > npuntos) continue;
            const double xa = X[a], xb = X[b], ya = Y[a], yb = Y[b];
            if (std::fabs(xa - xb) > 1e-6 * std::max(1.0, std::fabs(ya - yb)) || ya == yb) continue;
            r.push_back({xa, std::min(ya, yb), std::max(ya, yb)});
        }
    }
    return r;
}

// A value wider than its cell is written smaller, so that it ends before the cell's right
// border with the room the cell leaves at its left; the others keep the format's height.
void ajusta_a_su_celda(Texto_Datos& t, const std::vector<Borde>& bordes) {
    if (t.Texto.isEmpty() || t.Altura <= 0 || std::fmod(std::fabs(t.Orientacion), 400.0) > 1e-9) return;
    const double medio = t.Y + t.Altura / 2;
    double izquierda = -1e300, derecha = 1e300;
    for (const Borde& b : bordes) {
        if (medio < b.y0 || medio > b.y1) continue;
        if (b.x <= t.X) izquierda = std::max(izquierda, b.x);
        else derecha = std::min(derecha, b.x);
    }
    if (derecha >= 1e300) return;
    const double margen = izquierda > -1e300 ? std::min(t.X - izquierda, (derecha - t.X) / 4) : 0;
    const double cabe = derecha - t.X - margen;
    const double ancho = Texto_Ancho_GDI(t.Texto, t.Altura, t.Fuente);
    if (cabe > 0 && ancho > cabe) t.Altura *= cabe / ancho;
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
        Arreglo<Texto_Datos>& destino = en_trabajo ? W.Texto_Datos : Doc.Dibujos[d].Textos.Texto_Datos;
        const Dibujo& b = Doc.Dibujos[d];
        const std::vector<Borde> bordes =
            en_trabajo ? bordes_verticales(W.NPuntos, W.PtoX, W.PtoY, W.NPol, W.Poli_Datos)
                       : bordes_verticales(b.Puntos.NPuntos, b.Puntos.PtoX, b.Puntos.PtoY, b.Polilineas.NPol, b.Polilineas.Poli_Datos);
        for (int n = 1; n <= Cajetin_Atributos; ++n) {
            paso = 5;
            const int r = Ranura_Primera - 1 + n;
            QString valor = r <= t.Texto_Datos.Limite_Superior() ? t.Texto_Datos[r].Texto : QString();
            if (n == Atributo_Escala) valor = QStringLiteral("1/") + escala;
            destino[Cajetin_Ranura_Formato(n)].Texto = valor;
            ajusta_a_su_celda(destino[Cajetin_Ranura_Formato(n)], bordes);
        }
    });
}

} // namespace qlm
