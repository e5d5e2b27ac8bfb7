/*
 * Builds each example of the help menu from formulas and fixed coordinates and returns it as file
 * bytes. Ejemplo_Fichero turns a command number into a file name, and Ejemplo_Bytes turns that
 * name into content. For a work, a builder starts with Ejemplo_Empieza, adds points, lines and
 * texts to W through the ej_ helpers and ends in ej_termina, which packs W into Doc for
 * Top_Escribe to write. The point list skips all this and is composed directly as text.
 */
#include "work/ejemplos_obras.h"

#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "work/ejemplos.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "work/limpieza.h"
#include "work/nuevo_trabajo.h"
#include "platform/cp1252.h"
#include "platform/picture.h"

#include <cmath>
#include <vector>

namespace qlm {

// Ejemplo_Bytes compares these names exactly, so renaming a file here without changing it there
// makes that example come out empty. The numbers skip 8120, so a position cannot be worked out
// from a code.
const Ejemplo_Def Ejemplos_Menu_Tabla[11] = {
    {8111, "Zanjas_01.top"},
    {8112, "Zanjas_02.top"},
    {8113, "Zanjas_03.top"},
    {8114, "LIDAR_37000.top"},
    {8115, "Urbanización.top"},
    {8116, "Bloques.top"},
    {8117, "Topo.pun"},
    {8118, "Acotaciones.top"},
    {8119, "Plataforma 01.top"},
    {8121, "Plataforma 02 - Sin compensar.top"},
    {8122, "Plataforma 03 - Compensada.top"},
};

QString Ejemplo_Fichero(int16_t codigo) {
    for (const Ejemplo_Def& e : Ejemplos_Menu_Tabla)
        if (e.codigo == codigo) return QString::fromUtf8(e.fichero);
    return QString();
}

namespace {

// Added to local coordinates by ej_punto and ej_texto, so the builders can work in small metres
// from 0.
constexpr double Ej_X0 = 512400.0, Ej_Y0 = 4391600.0;

// Rounds to three decimals, so 1.23456 becomes 1.235.
double ej_redondea(double v) { return std::round(v * 1000.0) / 1000.0; }

// The terrain of the examples: a slope rising to the north-east with a gentle ridge.
double ej_cota(double x, double y) {
    // Along x = 0 the sine is zero and only the slope counts: (0, 100) gives 210 + 3 = 213.
    return 210.0 + 0.045 * x + 0.03 * y + 4.0 * std::sin(x / 38.0) * std::cos(y / 52.0);
}

// A point at local (x, y) with height z (NaN: the terrain's), on a layer; its index.
int32_t ej_punto(double x, double y, int32_t capa, const QString& codigo, double z = std::nan("")) {
    // NaN marks a missing height because 0.0 is a real one, used by the trees and the dimensions.
    // The terrain is evaluated at the unrounded position.
    if (std::isnan(z)) z = ej_cota(x, y);
    Punto_crea(QString::number(W.NPuntos + 1), ej_redondea(Ej_X0 + x), ej_redondea(Ej_Y0 + y), ej_redondea(z), codigo,
               capa);
    // The point just created is the last one, so the count is its index; the builders keep it to
    // join points into lines.
    return W.NPuntos;
}

// A polyline through points, of a kind.
void ej_linea(const std::vector<int32_t>& v, int32_t capa, int32_t tipo = 0) {
    Arreglo<int32_t> a;
    a.Redim(int32_t(v.size()));
    for (size_t k = 0; k < v.size(); ++k) a[int32_t(k) + 1] = v[k];
    Pol_crea_de_Ptos(int32_t(v.size()), a, capa);
    // Slot 0 carries the kind, with the vertices from 1 on. This must follow the creation above,
    // since W.NPol then names the new polyline.
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
}

// The terrain as a loose grid of points on a layer.
void ej_terreno(int nx, int ny, double paso, int32_t capa) {
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            ej_punto(i * paso + 1.7 * std::sin(3.1 * i + j), j * paso + 1.3 * std::cos(2.3 * j + i), capa,
                     QStringLiteral("TN"));
}

void ej_texto(const char* t, double x, double y, double giro, double altura, int32_t capa) {
    // Crea_Texto is given no layer, so the current one is switched and stays switched until
    // ej_termina sets it again.
    W.CapaActual = int16_t(capa);
    Crea_Texto(QString::fromUtf8(t), Ej_X0 + x, Ej_Y0 + y, giro, altura, QString(), 0, 0);
}

// A trench along a path: its axis at the bottom (terrain less the depth) and its two edges at
// the terrain, `ancho` apart.
void ej_zanja(const std::vector<std::pair<double, double>>& eje, double ancho, double hondo, int32_t capa_eje,
              int32_t capa_borde) {
    std::vector<int32_t> fondo, izq, der;
    for (size_t k = 0; k < eje.size(); ++k) {
        const auto& [x, y] = eje[k];
        // The direction at a vertex runs from its previous to its next neighbour. At either end
        // the vertex stands in for the missing neighbour, so the single adjoining stretch decides.
        const auto& [xa, ya] = eje[k == 0 ? 0 : k - 1];
        const auto& [xb, yb] = eje[k + 1 < eje.size() ? k + 1 : k];
        const double dx = xb - xa, dy = yb - ya, l = std::hypot(dx, dy);
        // Unit normal to the left of the path. An eastward axis at y = 30 with a width of 0.8 gets
        // edges at 30.4 and 29.6. If the neighbours coincide, (0, 1) is used instead of dividing
        // by zero.
        const double nx = l > 0 ? -dy / l : 0, ny = l > 0 ? dx / l : 1;
        // Only the axis is lowered by the depth; the edge points pass no height and so take the
        // terrain's at their own position.
        fondo.push_back(ej_punto(x, y, capa_eje, QStringLiteral("ZANJA"), ej_cota(x, y) - hondo));
        izq.push_back(ej_punto(x + nx * ancho / 2, y + ny * ancho / 2, capa_borde, QStringLiteral("BORDE")));
        der.push_back(ej_punto(x - nx * ancho / 2, y - ny * ancho / 2, capa_borde, QStringLiteral("BORDE")));
    }
    ej_linea(fondo, capa_eje);
    ej_linea(izq, capa_borde);
    ej_linea(der, capa_borde);
}

// The closing step of each work: the display switches and the current layer are part of what
// Quiloma_Haz packs, so they are set before it. Changes to W after this call need another packing
// to reach Doc.
void ej_termina(int32_t capa_actual = 1) {
    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    Ejemplo_Curvado_Pon(1, 5);
    W.Vista_Estado.Escala = -1;
    W.CapaActual = int16_t(capa_actual);
    Quiloma_Haz();
}

// 1 and 2 choose the first two trenches; other values give the trench with a track.
void zanjas(int n) {
    Ejemplo_Empieza(n == 1 ? "Zanja" : n == 2 ? "Zanjas" : "Zanja y camino",
               {{"Terreno", RGB(255, 255, 0)}, {"Fondo zanja", RGB(255, 60, 60)}, {"Bordes", RGB(0, 200, 255)},
                {"Textos", RGB(255, 255, 255)}});
    ej_terreno(12, 10, 10.0, 1);
    if (n == 1) {
        ej_zanja({{5, 20}, {35, 28}, {70, 40}, {105, 62}}, 0.8, 1.2, 2, 3);
        ej_texto("Zanja de abastecimiento", 30, 36, 0, 1.5, 4);
    } else if (n == 2) {
        ej_zanja({{5, 30}, {55, 30}, {100, 30}}, 0.8, 1.2, 2, 3);
        // The branch starts at the main trench's middle vertex but gets a point of its own there,
        // 0.3 m higher because it is 0.9 deep instead of 1.2.
        ej_zanja({{55, 30}, {55, 60}, {58, 85}}, 0.6, 0.9, 2, 3);
        ej_texto("Zanja principal", 65, 24, 0, 1.5, 4);
        ej_texto("Ramal", 60, 70, 100, 1.5, 4);
    } else {
        ej_zanja({{10, 10}, {40, 45}, {70, 80}}, 1.0, 1.5, 2, 3);
        // Becomes layer 5, after the four created at the start, and must exist before the track
        // points that use that number.
        Capa_Anade(QStringLiteral("Camino"), -1, RGB(255, 140, 0), 0);
        std::vector<int32_t> a, b;
        for (int k = 0; k <= 5; ++k) {
            // The edges fall 0.1 per metre and stay 6 m apart in y: at k = 5, x is 110 and they
            // lie at 41 and 47.
            a.push_back(ej_punto(k * 22.0, 52.0 - 0.1 * k * 22.0, 5, QStringLiteral("CAMINO")));
            b.push_back(ej_punto(k * 22.0, 58.0 - 0.1 * k * 22.0, 5, QStringLiteral("CAMINO")));
        }
        ej_linea(a, 5);
        ej_linea(b, 5);
        ej_texto("Cruce de la zanja con el camino", 60, 62, 0, 1.5, 4);
    }
    ej_termina();
}

void lidar() {
    Ejemplo_Empieza("LIDAR", {{"LIDAR", RGB(0, 255, 0)}});
    // 37000 returns over 370 x 185 m: a strip of a laser survey, one point every half square metre
    // and some more, with the scatter of the real returns.
    const int nx = 200, ny = 185;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double x = i * 1.85 + 0.6 * std::sin(7.3 * i + 1.9 * j);
            const double y = j * 1.0 + 0.45 * std::cos(3.7 * j + 5.1 * i);
            ej_punto(x, y, 1, QString(), ej_cota(x, y) + 0.05 * std::sin(11.0 * i * j));
        }
    W.Ver_Flags.Puntos_Color_Modo() = 4;
    ej_termina();
    // ej_termina has just set the mode to 1 and packed it, so the 4 is set again and packed a
    // second time; otherwise the stored drawing would keep 1.
    W.Ver_Flags.Puntos_Color_Modo() = 4;
    Quiloma_Haz();
}

void urbanizacion() {
    Ejemplo_Empieza("Urbanización", {{"Viales", RGB(255, 140, 0)}, {"Parcelas", RGB(0, 255, 0)},
                                {"Textos", RGB(255, 255, 255)}, {"Terreno", RGB(255, 255, 0)}});
    ej_terreno(10, 8, 12.0, 4);
    // Two streets crossing, each with its two edges.
    auto calle = [](double x0, double y0, double x1, double y1, double ancho) {
        // The normal is already scaled to half the width: the street along y = 40, 10 wide, gets
        // edges at 45 and 35. The ends must differ, because l is a divisor.
        const double l = std::hypot(x1 - x0, y1 - y0), nx = -(y1 - y0) / l * ancho / 2, ny = (x1 - x0) / l * ancho / 2;
        ej_linea({ej_punto(x0 + nx, y0 + ny, 1, QStringLiteral("VIAL")), ej_punto(x1 + nx, y1 + ny, 1, QStringLiteral("VIAL"))}, 1);
        ej_linea({ej_punto(x0 - nx, y0 - ny, 1, QStringLiteral("VIAL")), ej_punto(x1 - nx, y1 - ny, 1, QStringLiteral("VIAL"))}, 1);
    };
    calle(0, 40, 108, 40, 10);
    calle(54, 0, 54, 84, 8);
    // Eight plots, four each side of the main street.
    int n = 0;
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            // The columns start at 4, 28, 60 and 84 and are 22 wide, leaving x from 50 to 60 free
            // for the cross street. The rows cover y from 48 to 74 and from 8 to 34, clear of the
            // main street.
            const double x0 = k < 2 ? 4 + k * 24.0 : 60 + (k - 2) * 24.0, y0 = lado == 0 ? 48 : 8;
            std::vector<int32_t> v = {ej_punto(x0, y0, 2, QStringLiteral("PARCELA")),
                                      ej_punto(x0 + 22, y0, 2, QStringLiteral("PARCELA")),
                                      ej_punto(x0 + 22, y0 + 26, 2, QStringLiteral("PARCELA")),
                                      ej_punto(x0, y0 + 26, 2, QStringLiteral("PARCELA"))};
            // Repeating the first index closes the plot without creating a fifth point.
            v.push_back(v[0]);
            ej_linea(v, 2);
            // Held in a variable so that the characters outlive the call below. The counter runs
            // on across both sides, from 1 to 8.
            const QByteArray t = "Parcela " + QByteArray::number(++n);
            ej_texto(t.constData(), x0 + 5, y0 + 12, 0, 2.0, 3);
        }
    ej_texto("Calle Mayor", 10, 38, 0, 2.5, 3);
    ej_texto("Calle de la Fuente", 52, 60, 100, 2.5, 3);
    ej_termina();
}

// A small circle of n vertices about (x, y) on a layer.
void ej_circulo(double x, double y, double r, int32_t capa) {
    // Sixteen points, one every 22.5 degrees, with the first index repeated to close the ring.
    std::vector<int32_t> v;
    for (int k = 0; k < 16; ++k)
        v.push_back(ej_punto(x + r * std::cos(k * M_PI / 8), y + r * std::sin(k * M_PI / 8), capa, QString(), 0.0));
    v.push_back(v[0]);
    ej_linea(v, capa);
}

// Makes two drawings, the garden and then the block it uses. Each tree is a point whose code gives
// block, scale and turn: k = 1 yields "**Arbol/1/25" and k = 3 yields "**Arbol/1.5/75".
void bloques() {
    Ejemplo_Empieza("Jardín", {{"Jardin", RGB(0, 200, 0)}, {"Arboles", RGB(0, 255, 0)}, {"Textos", RGB(255, 255, 255)}});
    std::vector<int32_t> borde = {ej_punto(0, 0, 1, QString()), ej_punto(60, 0, 1, QString()),
                                  ej_punto(60, 40, 1, QString()), ej_punto(0, 40, 1, QString())};
    borde.push_back(borde[0]);
    ej_linea(borde, 1);
    // Trees placed as instances of the block "Arbol", at two scales and turned.
    for (int k = 0; k < 8; ++k)
        ej_punto(6 + k * 7.0, k % 2 ? 8 : 32, 2, QStringLiteral("**Arbol/%1/%2").arg(k % 3 ? 1.0 : 1.5).arg(k * 25), 0.0);
    ej_texto("Árboles del jardín (bloque Arbol)", 4, 20, 0, 1.8, 3);
    W.Ver_Bloques = 1; // the work opens with its trees drawn, as after inserting them
    // The garden must be packed before the block is begun, since Borra_Todo below clears the
    // working arrays.
    ej_termina();
    // The block: a crown and a trunk about its base point.
    Crear(QStringLiteral("BLOQUE"), QStringLiteral("Arbol"));
    Borra_Todo();
    Capa_Anade(QStringLiteral("Arbol"), -1, RGB(0, 255, 0), 0);
    // Cancels the offset that ej_punto adds, so the circles are centred on (0, 0).
    const double x0 = -Ej_X0, y0 = -Ej_Y0; // block coordinates about the origin
    ej_circulo(x0, y0, 2.0, 1);
    ej_circulo(x0, y0, 0.3, 1);
    ej_termina();
    // Only after ej_termina: Quiloma_Haz packs into the drawing this index names, so setting it
    // earlier would write the block over the garden.
    Doc.Dibujo_Actual = 1;
}

void acotaciones() {
    Ejemplo_Empieza("Acotaciones", {{"Edificio", RGB(255, 255, 255)}, {"Cotas", RGB(0, 255, 255)}});
    // The corners of an L-shaped outline, listed anticlockwise; the outward side computed below
    // depends on that order.
    const double xs[] = {0, 24.4, 24.4, 14.2, 14.2, 0}, ys[] = {0, 0, 16.6, 16.6, 10.3, 10.3};
    std::vector<int32_t> v;
    for (int k = 0; k < 6; ++k) v.push_back(ej_punto(xs[k], ys[k], 1, QStringLiteral("EDIF"), 0.0));
    v.push_back(v[0]);
    ej_linea(v, 1);
    // Each side dimensioned: a line 2 m out with its length written at its middle.
    for (int k = 0; k < 6; ++k) {
        // The last corner wraps round to the first, so the sixth side is dimensioned too.
        const int k2 = (k + 1) % 6;
        const double dx = xs[k2] - xs[k], dy = ys[k2] - ys[k], l = std::hypot(dx, dy);
        // Points 2 m to the right of the side, which is outside: the bottom side, running east,
        // gets (0, -2).
        const double nx = dy / l * 2, ny = -dx / l * 2;
        ej_linea({ej_punto(xs[k] + nx, ys[k] + ny, 2, QString(), 0.0), ej_punto(xs[k2] + nx, ys[k2] + ny, 2, QString(), 0.0)},
                 2);
        // Converts to 400 units a turn and folds into half a turn so that labels are not upside
        // down. A side going down is -100, then 300, then 100. Adding 400 first matters because
        // fmod keeps the sign of its argument.
        const double giro = std::fmod(std::atan2(dy, dx) * 200.0 / M_PI + 400.0, 200.0);
        const QByteArray t = QByteArray::number(l, 'f', 2);
        // The factor 1.3 puts the label 2.6 m from the side, just beyond the dimension line at 2
        // m.
        ej_texto(t.constData(), (xs[k] + xs[k2]) / 2 + nx * 1.3, (ys[k] + ys[k2]) / 2 + ny * 1.3, giro, 0.8, 2);
    }
    ej_termina();
}

// A platform on the slope: a closed polyline of kind -4001 at one height.
void plataforma(int n) {
    const double altura = n == 1 ? 214.0 : n == 2 ? 210.0 : 213.2;
    Ejemplo_Empieza(n == 1 ? "Plataforma" : n == 2 ? "Plataforma sin compensar" : "Plataforma compensada",
               {{"Terreno", RGB(255, 255, 0)}, {"Plataforma", RGB(255, 0, 255)}, {"Textos", RGB(255, 255, 255)}});
    ej_terreno(15, 15, 10.0, 1);
    // A rectangle of 60 by 50 m whose corners share one given height instead of following the
    // terrain.
    std::vector<int32_t> v = {ej_punto(40, 40, 2, QStringLiteral("PLAT"), altura),
                              ej_punto(100, 40, 2, QStringLiteral("PLAT"), altura),
                              ej_punto(100, 90, 2, QStringLiteral("PLAT"), altura),
                              ej_punto(40, 90, 2, QStringLiteral("PLAT"), altura)};
    v.push_back(v[0]);
    ej_linea(v, 2, -4001);
    const QByteArray t = "Plataforma a cota " + QByteArray::number(altura, 'f', 2);
    ej_texto(t.constData(), 45, 64, 0, 2.0, 3);
    ej_termina();
}

// The text point list: number, X, Y, Z and code, one point a line.
QByteArray topo_pun() {
    QString t;
    int n = 0;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 10; ++i) {
            const double x = i * 12.0 + 0.9 * std::sin(i + 2.0 * j), y = j * 12.0 + 0.7 * std::cos(3.0 * i + j);
            // Trees fall in rows 3 and 4 at columns 0, 3, 6 and 9, so 8 of the 80 points are
            // ARBOL.
            const QString codigo = (j == 3 || j == 4) && i % 3 == 0 ? QStringLiteral("ARBOL") : QStringLiteral("TN");
            // Blanks separate the fields, so a code must not contain one.
            t += QStringLiteral("%1 %2 %3 %4 %5\r\n")
                     .arg(++n)
                     .arg(Ej_X0 + x, 0, 'f', 3)
                     .arg(Ej_Y0 + y, 0, 'f', 3)
                     .arg(ej_cota(x, y), 0, 'f', 3)
                     .arg(codigo);
        }
    return Cp1252_Codifica(t);
}

} // namespace

QByteArray Ejemplo_Bytes(const QString& fichero) {
    const QByteArray f = fichero.toUtf8();
    // Returns before a builder runs, so asking for the point list leaves the work in memory as it
    // was.
    if (f == "Topo.pun") return topo_pun();
    if (f == "Zanjas_01.top") zanjas(1);
    else if (f == "Zanjas_02.top") zanjas(2);
    else if (f == "Zanjas_03.top") zanjas(3);
    else if (f == "LIDAR_37000.top") lidar();
    else if (f == "Urbanización.top") urbanizacion();
    else if (f == "Bloques.top") bloques();
    else if (f == "Acotaciones.top") acotaciones();
    else if (f == "Plataforma 01.top") plataforma(1);
    else if (f == "Plataforma 02 - Sin compensar.top") plataforma(2);
    else if (f == "Plataforma 03 - Compensada.top") plataforma(3);
    else return QByteArray();
    QByteArray b;
    QString error;
    // A failed write gives the same empty result as an unknown name, but by then the work in
    // memory has been replaced.
    if (!Top_Escribe(Doc, b, error)) return QByteArray();
    return b;
}

} // namespace qlm
