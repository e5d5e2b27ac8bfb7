// The grid: the lattice is prepared (its intervals and colour settled and stored), then painted
// with its labels by the redraw, or created once as entities after the creation dialog. Painting
// never adds to the drawing.
#include "output/cuadricula.h"

#include "work/constructores.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "view/pinta_lienzo.h"
#include "work/pintores_estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <cmath>

namespace qlm {

namespace {

using namespace cuadricula;

// Replaces a grid colour of 0, which reja_prepara treats as not set.
constexpr int32_t Blanco_Reja = RGB(255, 255, 255);

// A segment of the grid on the picture and on the page.
void reja_linea(Picture& pic, int x1, int y1, int x2, int y2, int32_t color) {
    // Both outputs get the same pixel coordinates, so the page matches the picture.
    pic.Line(x1, y1, x2, y2, color);
    pinta::Pdf_Segmento(x1, y1, x2, y2, color, 1);
}

// Style 1 draws crosses, 2 dots and 3 full lines; another style draws nothing. nx and ny count
// intervals, so the loops include the last index: nx = 4 gives 5 columns.
void reja_marcas(Picture& pic, const Cuadricula_Reja& r, int32_t estilo, int32_t color) {
    if (estilo == 3) {
        const int ya = Pantalla_Y(r.Y(0)), yb = Pantalla_Y(r.Y(r.ny));
        const int xa = Pantalla_X(r.X(0)), xb = Pantalla_X(r.X(r.nx));
        for (int32_t i = 0; i <= r.nx; ++i) {
            const int px = Pantalla_X(r.X(i));
            reja_linea(pic, px, ya, px, yb, color);
        }
        for (int32_t j = 0; j <= r.ny; ++j) {
            const int py = Pantalla_Y(r.Y(j));
            reja_linea(pic, xa, py, xb, py, color);
        }
        return;
    }
    if (estilo != 1 && estilo != 2) return;
    for (int32_t i = 0; i <= r.nx; ++i) {
        const int px = Pantalla_X(r.X(i));
        for (int32_t j = 0; j <= r.ny; ++j) {
            const int py = Pantalla_Y(r.Y(j));
            if (estilo == 1) {
                // The arms are 5 pixels long at any zoom, unlike the crosses made by reja_crea,
                // whose arms are measured in drawing units.
                reja_linea(pic, px - 5, py, px + 5, py, color);
                reja_linea(pic, px, py - 5, px, py + 5, color);
            } else {
                pic.PSet(px, py, color);
                // The page receives the dot as a segment whose two ends coincide.
                pinta::Pdf_Segmento(px, py, px, py, color, 1);
            }
        }
    }
}

void reja_rotulos(Picture& pic, const Cuadricula_Reja& r, int32_t color, int decimales) {
    const auto& vf = W.Ver_Flags;
    const double escala = W.Vista_Estado.Escala;
    double alto = 15;
    // Escala is drawing units per pixel. Rotulo_Metros 2000 at scale 0.1 gives 2 * 1.2 / 0.1 = 24
    // pixels; without this unit the height is 15.
    if (vf.Rotulo_Unidad() == 1) alto = std::nearbyint(vf.Rotulo_Metros() / 1000.0 * 1.2 / escala);
    // Written as a negated test so that NaN is refused too. Letters rounded down to 0 pixels and
    // the infinite height from a zero scale also end here, leaving the grid without labels.
    if (!(alto > 0) || alto > 100000) return;
    const QFont f = pinta::Fuente(QStringLiteral("Courier New"), int(alto));
    // The width of one digit serves as the gap between the lattice edge and the labels.
    const double tw = std::nearbyint(pinta::Ancho_Texto(f, QStringLiteral("1")));
    const int y1 = Pantalla_Y(r.Y(0)), xn = Pantalla_X(r.X(r.nx));
    for (int32_t i = 0; i <= r.nx; ++i) {
        const QString t = Formato_Num(r.X(i), decimales);
        const double x = Pantalla_X(r.X(i)) + tw, y = y1 + tw;
        pic.Texto(x, y, t, f, color, 2700);
        pinta::Pdf_Texto(x, y, t, f, 2700, color);
    }
    for (int32_t j = 0; j <= r.ny; ++j) {
        const QString t = Formato_Num(r.Y(j), decimales);
        const double x = xn + tw, y = Pantalla_Y(r.Y(j)) - tw;
        pic.Texto(x, y, t, f, color, 0);
        pinta::Pdf_Texto(x, y, t, f, 0, color);
    }
}

// The grid as entities on a new layer of its own. False when the user declined because a layer
// of that name exists (nothing is created then).
bool reja_crea(const Cuadricula_Reja& r, Bloque_Cuadricula& c, QString& paso) {
    const QString g = QStringLiteral("Quiloma"), s = QStringLiteral("Cuadricula");
    const QString nombre = Ajuste_Lee(g, s, QStringLiteral("Capa"), QStringLiteral("Cuadricula"));
    const double a = Val_Punto(Ajuste_Lee(g, s, QStringLiteral("Altura"), QStringLiteral("2")));
    paso = QStringLiteral("18");
    // The question comes before anything is created, so a refusal leaves the drawing untouched.
    // The loop goes on after a yes and asks again for another layer with the same name.
    for (int32_t k = 1; k <= W.NCapas && k <= W.Capa_Datos.Limite_Superior(); ++k) {
        if (W.Capa_Datos[k].Nombre != nombre) continue;
        if (MsgBox(QStringLiteral("Ya hay creada una capa <") + nombre + QStringLiteral("> ¿quieres seguir?"),
                   msg::SiNo | msg::Critico, QStringLiteral("Crear cuadricula")) != msg::RespSi)
            return false;
    }
    Capas_crea(nombre, -1, Color(c), 0, -1, 0, 0, 0);
    // The new layer is the last one, so its number must be read before another layer is added.
    const int32_t capa = W.NCapas;
    paso = QStringLiteral("19");
    const int32_t estilo = Estilo(c);
    const QString barra = QStringLiteral("/");
    // Each segment makes its own two end points and joins the last two points of the drawing, so
    // no point may be created between these calls. Crossing segments share no points.
    auto tramo = [&](double x1, double y1, double x2, double y2) {
        Punto_crea(QString(), x1, y1, 0, barra, capa);
        Punto_crea(QString(), x2, y2, 0, barra, capa);
        paso = QStringLiteral("22");
        Pol_crea_2_Vertices(W.NPuntos - 1, W.NPuntos, capa);
    };
    paso = QStringLiteral("20");
    if (estilo == 1 || estilo == 2) {
        for (int32_t i = 0; i <= r.nx; ++i)
            for (int32_t j = 0; j <= r.ny; ++j) {
                const double x = r.X(i), y = r.Y(j);
                if (estilo == 2) {
                    Punto_crea(QString(), x, y, 0, QString(), capa);
                    continue;
                }
                // `a` is half the width of the cross: with 2, a node at x = 100 gets an arm from
                // 98 to 102. Each cross costs four points and two polylines.
                tramo(x - a, y, x + a, y);
                tramo(x, y - a, x, y + a);
            }
    } else if (estilo == 3) {
        paso = QStringLiteral("21");
        for (int32_t i = 0; i <= r.nx; ++i) tramo(r.X(i), r.Y(0), r.X(i), r.Y(r.ny));
        for (int32_t j = 0; j <= r.ny; ++j) tramo(r.X(0), r.Y(j), r.X(r.nx), r.Y(j));
    }
    // The grid itself is already made, so leaving out the labels still counts as success.
    if (Textos(c) != 1) return true;
    paso = QStringLiteral("13");
    const int decimales = std::clamp<int>(Decimales(c), 0, 3);
    const double th = a;
    const bool cruz = estilo == 1;
    for (int32_t i = 0; i <= r.nx; ++i) {
        paso = QStringLiteral("14");
        // With height 2, the label of X = 100 is placed at 99, and 3 below the first row for
        // crosses or 2 below for the other styles, which clears the arm of the cross.
        Crea_Texto(Formato_Num(r.X(i), decimales), r.X(i) - th / 2, r.Y(0) - (cruz ? 1.5 * th : th), 100, th,
                   QString(), 0, 0);
    }
    // With height 2, the Y labels are placed 3 to the right of the last column for crosses and 2
    // for the other styles.
    const double xr = r.X(r.nx) + 2 * th;
    for (int32_t j = 0; j <= r.ny; ++j) {
        paso = QStringLiteral("16");
        Crea_Texto(Formato_Num(r.Y(j), decimales), cruz ? xr - th / 2 : xr - th, r.Y(j) - th / 1.5, 0, th, QString(), 0, 0);
    }
    return true;
}

} // namespace

namespace {

// The lattice of the drawing's points with the grid's intervals settled (an unset interval taken
// from the view) and its density limits applied: false when there is nothing to draw (fewer than
// two points, an interval not above 0, which is said, or a lattice still too dense).
bool reja_prepara(const Picture& pic, Cuadricula_Reja& r, QString& paso) {
    auto& c = W.Ver_Flags.Cuadricula;
    // Done before the horizontal interval gets its default, so when both are 0 each takes its own
    // value from the view below.
    if (Vertical(c) == 0) Vertical(c) = Horizontal(c);
    paso = QStringLiteral("2");
    if (W.NPuntos < 2) return false;
    double xmin = W.PtoX[1], xmax = xmin, ymin = W.PtoY[1], ymax = ymin;
    for (int32_t i = 2; i <= W.NPuntos; ++i) {
        xmin = std::min(xmin, W.PtoX[i]), xmax = std::max(xmax, W.PtoX[i]);
        ymin = std::min(ymin, W.PtoY[i]), ymax = std::max(ymax, W.PtoY[i]);
    }
    auto& v = W.Vista_Estado;
    // The extent of the points is also stored in the shared view state, and stays there even if no
    // grid follows.
    v.XMin = xmin, v.XMax = xmax, v.YMin = ymin, v.YMax = ymax;
    paso = QStringLiteral("3 ");
    if (v.K == 0) v.K = 1;
    // Thrown by hand because a floating-point division by zero raises no error by itself; the
    // caller's guard then handles it with the step reached.
    if (v.Escala == 0) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
    // Scale 0.5 gives 20. A scale above 10 rounds down to 0 and leads to the message below.
    if (Horizontal(c) <= 0) Horizontal(c) = std::floor(10 / v.Escala);
    // A picture 600 pixels high at scale 0.5 with K = 1 gives 600 * 0.5 / 10 = 30. K is a divisor,
    // which is why 0 was replaced by 1.
    if (Vertical(c) <= 0) Vertical(c) = std::floor(pic.Alto() * v.Escala / 10 / v.K);
    paso = QStringLiteral("4");
    if (Horizontal(c) <= 0) {
        MsgBox(QStringLiteral("La cuadricula horizontal debe ser mayor de 0.00"), msg::Exclamacion | msg::Ok,
               QStringLiteral("Cuadricula:"));
        return false;
    }
    if (Vertical(c) <= 0) {
        MsgBox(QStringLiteral("La cuadricula vertical debe ser mayor de 0.00"), msg::Exclamacion | msg::Ok,
               QStringLiteral("Cuadricula:"));
        return false;
    }
    paso = QStringLiteral("5");
    // Ver goes through a local and is written back, as limiting the lattice may change it.
    int32_t ver = Ver(c);
    r = Cuadricula_Limitada(xmin, xmax, ymin, ymax, Horizontal(c), Vertical(c), Izquierda(c), Derecha(c), Arriba(c),
                            Abajo(c), ver);
    Ver(c) = ver;
    paso = QStringLiteral("6");
    // Checked again after the limiting: 200 by 1000 intervals still pass, 201 columns of intervals
    // do not.
    if (r.nx > 200 || r.ny > 1000) return false;
    paso = QStringLiteral("7");
    if (Color(c) == 0) Color(c) = Blanco_Reja;
    return true;
}

} // namespace

void Dibuja_Cuadricula(Picture& pic) {
    // Shared by reference with reja_prepara and the title function, so an error names the last
    // step reached.
    QString paso = QStringLiteral("1");
    auto& c = W.Ver_Flags.Cuadricula;
    Guarda_Procedimiento([&] { return QStringLiteral("Dibuja cuadrícula en ") + paso; }, [&] {
        Cuadricula_Reja r;
        if (!reja_prepara(pic, r, paso)) return;
        paso = QStringLiteral("8");
        reja_marcas(pic, r, Estilo(c), Color(c));
        if (Textos(c) == 1) {
            paso = QStringLiteral("10");
            reja_rotulos(pic, r, Color_Textos(c), std::clamp<int>(Decimales(c), 0, 3));
        }
    });
}

void Cuadricula_Crea_Pendiente() {
    QString paso = QStringLiteral("1");
    auto& c = W.Ver_Flags.Cuadricula;
    // Without a pending request it returns before reja_prepara, which would otherwise alter the
    // stored intervals and view extent.
    if (Crear(c) != 1) return;
    Guarda_Procedimiento([&] { return QStringLiteral("Dibuja cuadrícula en ") + paso; }, [&] {
        Cuadricula_Reja r;
        if (!reja_prepara(Pic_Dibujo(), r, paso)) return;
        paso = QStringLiteral("9");
        // The entities are made once; a new layer of the same name may be declined.
        reja_crea(r, c, paso);
        // Ver drops to 0 after a creation and after a refusal alike; it is not reached when
        // reja_prepara yields no lattice.
        Ver(c) = 0;
    });
    // Made, declined or failed: nothing stays pending.
    Crear(c) = 0;
}

} // namespace qlm
