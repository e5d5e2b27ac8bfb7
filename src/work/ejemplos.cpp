/*
 * Lists the installed example works, lets the user choose one and opens it as untitled work, draws
 * work previews for the chooser and builds one small survey in code. Both entry points go through
 * the same chooser and then Ejemplo_Abre, which reports success as -1; only the menu command asks
 * about unsaved work. The preview draws from the document it has just read, not from the working
 * arrays W. The survey goes the other way: it fills W and then packs W into Doc with Quiloma_Haz.
 */
#include "work/ejemplos.h"
#include "work/redibujo_servicios.h"

#include "work/constructores.h"
#include "work/deshacer.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "work/limpieza.h"
#include "work/nuevo_trabajo.h"
#include "platform/ajustes.h"
#include "platform/cede.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "work/ventana.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <limits>

namespace qlm {

QStringList Ejemplos_Lista() {
    int32_t n = 0;
    Arreglo<QString> rutas;
    Fichero_Instalacion_Lee(QStringLiteral("Ejemplos"), QStringLiteral(".top"), n, rutas, -1);
    QStringList r;
    // The paths sit in slots 1 to n, so slot 0 is skipped; with n still 0 the list comes back
    // empty.
    for (int32_t i = 1; i <= n; ++i) r << rutas[i];
    return r;
}

bool Ejemplos_Permitidos(const QString& linea_ordenes) {
    // Trimming makes a command line of blanks count as empty. The comparison is case-sensitive, so
    // "W2" is refused.
    const QString l = linea_ordenes.trimmed();
    return l.isEmpty() || l == QLatin1String("w2");
}

namespace {

// The chooser of the example works; the chosen path, or empty.
QString elige_ejemplo() {
    Peticion_Obra p;
    p.titulo = QStringLiteral("Ejemplos de Quiloma");
    p.rotulo = QStringLiteral("Elige un ejemplo");
    p.rutas = Ejemplos_Lista();
    p.vista_previa = Obra_Vista_Previa;
    const QString ruta = Dialogos().Elige_Obra(p);
    // An empty path, a folder or a file that has since gone all give an empty string, so callers
    // have a single case to test.
    return QFileInfo(ruta).isFile() ? ruta : QString();
}

} // namespace

int16_t Ejemplo_Abre(const QString& ruta) {
    // The loader lists what it opens among the recent files: an installed example is not the
    // user's file, so the list is put back as it was.
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Fichero");
    QStringList recientes;
    // Read before the load, which changes these settings. Slots 1 to 3 land at list positions 0 to
    // 2, and a slot with no setting is kept as "0".
    for (int n = 1; n <= 3; ++n) recientes << Ajuste_Lee(g, s, QStringLiteral("seguridad %1").arg(n), QStringLiteral("0"));
    if (Fichero_Carga(ruta, -1) != -1) return 0;
    for (int n = 1; n <= 3; ++n) Ajuste_Guarda(g, s, QStringLiteral("seguridad %1").arg(n), recientes[n - 1]);
    Ventana().Recientes_Refresca();
    // Untitled, as a new work: saving asks where.
    Titulo_Pon_Ruta(Ruta_Trabajo_Nuevo(), QStringLiteral(" : "));
    Redibujo_Servicios().Dibuja(0, 0);
    return -1;
}

bool Ejemplos(const QString& linea_ordenes) {
    bool abierto = false;
    Guarda_Procedimiento(QStringLiteral("Ejemplos"), [&] {
        // Each early return leaves abierto false, so a refused command line, a cancelled choice
        // and a failed load look the same to the caller.
        if (!Ejemplos_Permitidos(linea_ordenes)) return;
        const QString ruta = elige_ejemplo();
        if (ruta.isEmpty()) return;
        Cede();
        abierto = Ejemplo_Abre(ruta) == -1;
    });
    return abierto;
}

bool Ejemplos_Orden() {
    bool abierto = false;
    Guarda_Procedimiento(QStringLiteral("Ejemplos"), [&] {
        const QString ruta = elige_ejemplo();
        if (ruta.isEmpty()) return;
        // Asked only once a file is chosen, so cancelling the chooser raises no save question. A
        // false answer leaves before anything is loaded.
        if (!Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1)) return;
        Cede();
        abierto = Ejemplo_Abre(ruta) == -1;
        // Only after a successful load: otherwise the work still in memory would be marked as
        // saved.
        if (abierto) Ejemplo_Sin_Cambios();
    });
    return abierto;
}

void Ejemplo_Sin_Cambios() {
    Deshacer(-1);
    Deshacer(0);
    Deshacer(0);
    Limpia_Capas(); // as the repairs before the next command will leave it
    // Packs the cleaned layers into the record. Left unpacked, W would differ from it and
    // Trabajo_Sin_Guardar would report unsaved work.
    Quiloma_Haz();
    // Last, because Quiloma_Haz counts a change when W and the record differ, and that change must
    // fall before the saved mark.
    Trabajo_Guardado();
}

QImage Obra_Vista_Previa(const QString& ruta, QSize tamano) {
    const Top_Lectura l = Top_Fichero_Lee(ruta);
    if (!l.ok || l.version != Top_Version::V600 || l.documento.NDibujos < 1) return QImage();
    const Documento& doc = l.documento;
    // Brings a stored index into range: with three drawings, 0 becomes 1 and 7 becomes 3.
    const int32_t activo = std::clamp(doc.Dibujo_Actual, 1, std::min(doc.NDibujos, doc.Dibujos.Limite_Superior()));
    const Dibujo& d = doc.Dibujos[activo];
    const Conjunto_Puntos& p = d.Puntos;
    // The smallest of the count and both array bounds, so the loops below can index PtoX and PtoY
    // up to np.
    const int32_t np = std::min({p.NPuntos, p.PtoX.Limite_Superior(), p.PtoY.Limite_Superior()});

    // The box starts inside out, so the first finite point sets all four sides; if none does, x1
    // stays below x0.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int32_t i = 1; i <= np; ++i) {
        const double x = p.PtoX[i], y = p.PtoY[i];
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    QImage img(tamano, QImage::Format_RGB32);
    img.fill(Color_De_RGB(3159088));
    if (x1 < x0) return img;
    const double margen = 10;
    // One scale for both axes keeps the proportions. A 100 x 80 drawing in a 220 x 120 image gets
    // min(200/100, 100/80) = 1.25. The 1e-9 avoids dividing by zero when the points share an x or
    // a y.
    const double escala = std::min((tamano.width() - 2 * margen) / std::max(x1 - x0, 1e-9),
                                   (tamano.height() - 2 * margen) / std::max(y1 - y0, 1e-9));
    // Image rows grow downwards, so y is flipped: in an image 120 high, y0 falls on row 110.
    const auto px = [&](int32_t i) {
        return QPointF(margen + (p.PtoX[i] - x0) * escala, tamano.height() - margen - (p.PtoY[i] - y0) * escala);
    };
    const auto color_capa = [&](int32_t capa) {
        const Conjunto_Capas& c = d.Capas;
        if (capa < 1 || capa > std::min(c.NCapas, c.Capa_Datos.Limite_Superior())) return QColor(Qt::white);
        return Color_De_RGB(c.Capa_Datos[capa].Color);
    };
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    const Conjunto_Polilineas& pl = d.Polilineas;
    for (int32_t k = 1; k <= std::min(pl.NPol, pl.Poli_Datos.Limite_Superior()); ++k) {
        const Poli_Datos& pol = pl.Poli_Datos[k];
        QPainterPath camino;
        // Starts at 1 because slot 0 holds the polyline's kind, not a vertex.
        for (int32_t v = 1; v <= std::min(pol.NVertices, pol.Vertices.Limite_Superior()); ++v) {
            const int32_t i = pol.Vertices[v];
            // A vertex naming no point is dropped, and the line joins its neighbours directly.
            if (i < 1 || i > np) continue;
            if (camino.elementCount() == 0) camino.moveTo(px(i));
            else camino.lineTo(px(i));
        }
        g.setPen(QPen(color_capa(pol.Capa), 1.2));
        g.drawPath(camino);
    }
    for (int32_t i = 1; i <= np; ++i) {
        // A point beyond the end of PtoCapa takes layer 0, which color_capa draws white.
        const int32_t capa = i <= p.PtoCapa.Limite_Superior() ? p.PtoCapa[i] : 0;
        g.setPen(QPen(color_capa(capa), 2.5));
        g.drawPoint(px(i));
    }
    return img;
}

namespace {

// Terrain of the example: a low hill sloping gently to the south-east.
double cota(double x, double y) {
    const double dx = x - 60, dy = y - 45;
    // At the hill's centre (60, 45) the exponential is 1, giving 640 + 9 - 1.5 + 0.45 = 647.95.
    return 640.0 + 9.0 * std::exp(-(dx * dx / 2200.0 + dy * dy / 1400.0)) - 0.025 * x + 0.01 * y;
}

double redondea(double v, double paso) { return std::round(v / paso) * paso; }

// Appends a point at local (x, y) of the survey and returns its index.
int32_t punto(const QString& codigo, double x, double y, int32_t capa) {
    const double X0 = 452300.0, Y0 = 4478200.0;
    Punto_crea(QString::number(W.NPuntos + 1), redondea(X0 + x, 0.001), redondea(Y0 + y, 0.001),
               redondea(cota(x, y), 0.001), codigo, capa);
    return W.NPuntos;
}

void linea(const std::vector<int32_t>& indices, int32_t capa) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(indices.size()));
    // Moves indices from base 0 to base 1, leaving slot 0 free.
    for (size_t k = 0; k < indices.size(); ++k) v[int32_t(k) + 1] = indices[k];
    Pol_crea_de_Ptos(int32_t(indices.size()), v, capa);
}

} // namespace

void Ejemplo_Curvado_Pon(double finas, double maestras) {
    // Both copies must agree: Quiloma_Lee1 fills the terrain block from the settings, while
    // Quiloma_Haz_rapido fills the settings from the terrain block.
    W.Ver_Flags.Terreno.Equidistancia_Finas = W.Curvado_Datos.Ajustes.Equidistancia_Finas = finas;
    W.Ver_Flags.Terreno.Equidistancia_Maestras = W.Curvado_Datos.Ajustes.Equidistancia_Maestras = maestras;
}

void Ejemplo_Empieza(const char* nombre, std::initializer_list<std::pair<const char*, int32_t>> capas) {
    Estado_Reiniciar();
    Dibujos_Inicia();
    Borra_Todo();
    Doc.Dibujos[1].Nombre = QString::fromUtf8(nombre);
    // Layers are numbered from 1 in the order given, and the builders refer to them by that
    // number.
    for (const auto& [c, color] : capas) Capa_Anade(QString::fromUtf8(c), -1, color, 0);
}

Documento Ejemplo_Levantamiento() {
    Ejemplo_Empieza("Levantamiento", {{"Terreno", RGB(255, 255, 0)},
                                      {"Camino", RGB(255, 140, 0)},
                                      {"Arroyo", RGB(0, 170, 255)},
                                      {"Textos", RGB(255, 255, 255)}});
    for (int32_t c = 1; c <= 4; ++c) W.Capa_Datos[c].Grosor = 1;

    // Terrain points on a loose 6 x 6 grid (the offsets keep it from looking machine-made).
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            punto(QStringLiteral("TN"), i * 24.0 + 3.0 * std::sin(1.7 * i + j), j * 18.0 + 2.5 * std::cos(1.3 * j + i), 1);

    // The two edges of a track crossing the survey, measured as breaklines.
    std::vector<int32_t> borde1, borde2;
    for (int k = 0; k < 6; ++k) {
        const double x = k * 24.0, y = 20.0 + 0.22 * x;
        // The edges are created in alternation after 36 terrain points, so borde1 holds 37, 39 up
        // to 47 and borde2 holds 38, 40 up to 48.
        borde1.push_back(punto(QStringLiteral("BORDE"), x, y, 2));
        borde2.push_back(punto(QStringLiteral("BORDE"), x + 0.8, y + 5.0, 2));
    }
    linea(borde1, 2);
    linea(borde2, 2);

    // A stream bed running down the slope.
    std::vector<int32_t> arroyo;
    for (int k = 0; k < 6; ++k) arroyo.push_back(punto(QStringLiteral("ARROYO"), 100.0 + 8.0 * std::sin(k), 90.0 - 18.0 * k, 3));
    linea(arroyo, 3);

    // Crea_Texto is given no layer, so the labels' layer is set here beforehand.
    W.CapaActual = 4;
    const double X0 = 452300.0, Y0 = 4478200.0;
    // Angles run 400 to the turn: 100 is upright, and 13.9 nearly follows the track, whose slope
    // of 0.22 is about 13.8.
    Crea_Texto(QStringLiteral("Camino"), X0 + 40, Y0 + 33, 13.9, 2.0, QString(), 0, 0);
    Crea_Texto(QStringLiteral("Arroyo"), X0 + 108, Y0 + 40, 100.0, 2.0, QString(), 0, 0);
    Crea_Texto(QStringLiteral("Levantamiento de ejemplo"), X0, Y0 + 100, 0.0, 3.0, QString(), 0, 0);

    W.Ver_Flags.Puntos_Ver() = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;   // points in their layer's colour
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    Ejemplo_Curvado_Pon(1, 5);
    W.Vista_Estado.Escala = -1; // fitted to the drawing when first shown
    W.CapaActual = 1;
    // Without this packing, the Doc returned below would lack the points, lines and texts, which
    // so far exist only in W.
    Quiloma_Haz();
    return Doc;
}

} // namespace qlm
