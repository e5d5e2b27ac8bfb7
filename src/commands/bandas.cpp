#include "commands/bandas.h"

#include "commands/etiquetas.h"
#include "view/interaccion.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/geometria.h"
#include "core/intersecciones.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/pinta_polilineas_pasos.h"
#include "view/pinta_rectangulos.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qlm {

namespace {

constexpr int32_t Blanco = RGB(255, 255, 255);
constexpr int32_t Verde = RGB(0, 255, 0);

// The XOR pen for the band, and the picture's pen as it was afterwards (the painters that follow
// expect the copy pen).
class Pluma_Goma {
public:
    explicit Pluma_Goma(Picture& p)
        : p_(p), modo_(p.DrawMode), ancho_(p.DrawWidth), estilo_(p.DrawStyle), color_(p.ForeColor) {
        p.DrawMode = Picture::Modo_Xor;
        p.DrawStyle = 0;
        p.DrawWidth = 1;
        p.ForeColor = Blanco;
    }
    ~Pluma_Goma() {
        p_.DrawMode = modo_;
        p_.DrawWidth = ancho_;
        p_.DrawStyle = estilo_;
        p_.ForeColor = color_;
    }
    Pluma_Goma(const Pluma_Goma&) = delete;
    Pluma_Goma& operator=(const Pluma_Goma&) = delete;

private:
    Picture& p_;
    int modo_, ancho_, estilo_;
    int32_t color_;
};

QPointF px(double x, double y) { return {double(Pantalla_X(x)), double(Pantalla_Y(y))}; }

// The figure of the pending shape for the pointer at P (F the first point of the pair, B the first
// point of a three-point command). Every figure but the boxes ends with the segment F-P. False
// for the plain pair, which has no figure.
bool figura(Picture& pic, const QString& forma, double x, double y) {
    const auto& I = Inter;
    const QPointF f = px(I.Pto0_X, I.Pto0_Y), p = px(x, y);
    pic.DrawWidth = 1;
    if (forma == u"Rectan" || forma == u"RectanV") {
        pic.Caja(f.x(), f.y(), p.x(), p.y(), Blanco);
        return true;
    }
    if (forma == u"Polign") {
        const int32_t n = I.Poligono_Lados;
        if (n >= 1) {
            double a = 0, d = 0;
            Azimut_Distancia(I.Pto0_X, I.Pto0_Y, x, y, a, d);
            std::vector<QPointF> v;
            for (int32_t k = 0; k <= n; ++k) {
                double vx = 0, vy = 0;
                Punto_Polar(I.Pto0_X, I.Pto0_Y, a + k * 400.0 / n, d, vx, vy);
                v.push_back(px(vx, vy));
            }
            pic.Polilinea(v.data(), int(v.size()), Blanco, 1);
        }
    } else if (forma == u"CircCR") {
        pic.Circle(f.x(), f.y(), std::hypot(p.x() - f.x(), p.y() - f.y()), Blanco);
    } else if (forma == u"Circ2P") {
        pic.Circle((f.x() + p.x()) / 2, (f.y() + p.y()) / 2, std::hypot(p.x() - f.x(), p.y() - f.y()) / 2, Blanco);
    } else if (forma == u"Circ3P") {
        double xc = 0, yc = 0, r = 0;
        Circulo_Tres_Puntos(xc, yc, I.Pto3P_X, I.Pto3P_Y, I.Pto0_X, I.Pto0_Y, x, y, r);
        const QPointF c = px(xc, yc);
        const double escala = W.Vista_Estado.Escala;
        if (escala > 0) pic.Circle(c.x(), c.y(), r / escala, Blanco);
    } else if (forma == u"Arco3P") {
        Arco_Dibuja(pic, x, y, I.Pto0_X, I.Pto0_Y, I.Pto3P_X, I.Pto3P_Y, Blanco);
    } else if (forma == u"Rectang3P" || forma == u"EjeAnhc3P") {
        Dos_Puntos_Traza(pic, x, y, I.Pto0_X, I.Pto0_Y, I.Pto3P_X, I.Pto3P_Y, forma == u"EjeAnhc3P" ? 3 : 1, true);
    } else if (forma == u"RectGi3P" || forma == u"VenEnt3P") {
        Dos_Puntos_Area(pic, x, y, I.Pto0_X, I.Pto0_Y, I.Pto3P_X, I.Pto3P_Y, true);
    } else {
        return false;
    }
    pic.Line(f.x(), f.y(), p.x(), p.y(), Blanco);
    return true;
}

// The cursor cross at a picture position: two diagonals of 5 pixels each way, 3 wide.
void cruz(Picture& pic, QPointF c) {
    pic.DrawWidth = 3;
    pic.Line(c.x() - 5, c.y() - 5, c.x() + 5, c.y() + 5, Verde);
    pic.Line(c.x() - 5, c.y() + 5, c.x() + 5, c.y() - 5, Verde);
    pic.DrawWidth = 1;
}

// Runs a drawing with the XOR pen and hands back the overlays it added.
template <class F>
std::vector<Superpuesto> anade(Picture& pic, F&& dibuja) {
    const size_t antes = pic.Superpuestos().size();
    dibuja();
    const auto& v = pic.Superpuestos();
    if (v.size() <= antes) return {};
    return {v.begin() + std::ptrdiff_t(antes), v.end()};
}

// Takes the overlays off the picture where they are still there.
void retira(Picture& pic, std::vector<Superpuesto>& lista) {
    for (const Superpuesto& s : lista) {
        const auto& v = pic.Superpuestos();
        if (std::find(v.begin(), v.end(), s) != v.end()) pic.Superpuesto_Alterna(s);
    }
    lista.clear();
}

} // namespace

namespace {

// Where a point of the rubber band shows on the screen. In the 3D view the two-click commands
// take true plan positions: a point taken from the drawing (`indice`) shows at its place in the
// view, another anchor or a typed position at its projection, and the bare pointer where it is.
QPointF pantalla_goma(double x, double y, int32_t indice, bool ancla) {
    if (En3D_Estado.Activa != -1) return QPointF(Pantalla_X(x), Pantalla_Y(y));
    const auto& vx = PtoX_Vista();
    const auto& vy = PtoY_Vista();
    const Trabajo& w = W;
    if (indice >= 1 && indice <= w.NPuntos && indice <= vx.Limite_Superior() && w.PtoX[indice] == x && w.PtoY[indice] == y)
        return QPointF(Pantalla_X(vx[indice]), Pantalla_Y(vy[indice]));
    if (!ancla) return QPointF(Pantalla_X(x), Pantalla_Y(y));
    const Punto_Vista v = Posicion_En_Vista()(x, y, En3D_Estado.Zc);
    return QPointF(Pantalla_X(v.x), Pantalla_Y(v.y));
}

} // namespace

void Dos_puntos_Mueve(double x, double y) {
    auto& I = Inter;
    if (x == I.Goma_Raton_X && y == I.Goma_Raton_Y) return;
    I.Goma_Raton_X = x;
    I.Goma_Raton_Y = y;
    if (I.Pto1_Pendiente != -1) return;
    Guarda_Procedimiento(QStringLiteral("Dos_puntos_Mueve"), [&] {
        Picture& pic = Pic_Dibujo();
        Pluma_Goma pluma(pic);
        I.Pto2_X = x;
        I.Pto2_Y = y;
        const auto& v = W.Vista_Estado;
        I.Vista_Guardada = {v.Escala, v.X0, v.Y0};
        retira(pic, Bandas.Figura);
        retira(pic, Bandas.Cruz);
        // The shapes are drawn in the plan: the 3D view shows the line of the pair alone.
        bool hay_figura = false;
        if (En3D_Estado.Activa != -1)
            Bandas.Figura = anade(pic, [&] { hay_figura = figura(pic, I.Forma_Modo, x, y); });
        const QPointF b = pantalla_goma(x, y, I.Pto_Bajo_Cursor, I.Pto_Tecleado == -1);
        if (!hay_figura) {
            Marca_Linea& l = I.Linea_2P;
            l.Visible = true;
            const QPointF a = pantalla_goma(I.Pto0_X, I.Pto0_Y, I.Pto1_Indice, true);
            l.X1 = a.x();
            l.Y1 = a.y();
            l.X2 = b.x();
            l.Y2 = b.y();
        }
        // No cross over a point the pointer is snapped to.
        if (I.Pto_Bajo_Cursor == 0) Bandas.Cruz = anade(pic, [&] { cruz(pic, b); });
        if (!I.Texto_Segundo_Punto.isEmpty()) {
            const QString t = I.Texto_Segundo_Punto.trimmed();
            I.Informa_Texto = t + QStringLiteral("     ");
            Comando_Enciende(t, 0);
        }
    });
    Ventana().Interaccion_Refresca();
}

void Goma_Borra() {
    if (Bandas.Figura.empty() && Bandas.Cruz.empty()) return;
    Salta_Fallo([] {
        Picture& pic = Pic_Dibujo();
        retira(pic, Bandas.Figura);
        retira(pic, Bandas.Cruz);
    });
    Bandas.Figura.clear();
    Bandas.Cruz.clear();
    Ventana().Interaccion_Refresca();
}

bool Goma_Pendiente() { return Inter.Modo_Entrada_Puntos == -1 && Inter.Pto1_Pendiente == -1; }

void Goma_Redibuja() {
    auto& I = Inter;
    if (!Goma_Pendiente() || std::isnan(I.Goma_Raton_X) || std::isnan(I.Goma_Raton_Y)) return;
    // Only a band that was on the screen comes back: a pair no move has followed yet has none.
    if (!I.Linea_2P.Visible && Bandas.Figura.empty() && Bandas.Cruz.empty()) return;
    const double x = I.Goma_Raton_X, y = I.Goma_Raton_Y;
    // The position is forgotten so that the same one is followed again.
    I.Goma_Raton_X = I.Goma_Raton_Y = std::nan("");
    Dos_puntos_Mueve(x, y);
}

} // namespace qlm
