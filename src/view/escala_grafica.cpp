#include "view/escala_grafica.h"

#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "view/papel.h"
#include "platform/ajustes.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "view/extremos.h"
#include "view/gdi.h"
#include "view/marcas.h"
#include "work/pintores_estado.h"
#include "view/redibujo.h"
#include "view/redibujo_servicios.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qlm {

namespace {


bool imprimiendo_escala() { return Pintores.Pdf_Activo == -1; }

QString numero(double v) { return QString::number(v, 'g', 15); }

void guarda(const QString& clave, int16_t valor) {
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), clave, QVariant(valor == -1));
}

} // namespace

Escala_Grafica_Plan Escala_Grafica_Calcula(double cuarto) {
    Escala_Grafica_Plan p;
    p.Paso = Paso_Escala(cuarto);
    const bool km = p.Paso > 1000;
    p.Divisor = km ? 1000 : 1;
    p.Unidad = km ? QStringLiteral("Km") : QStringLiteral("m");
    for (int i = 1; i < 6; ++i) p.Etiquetas << numero(i * p.Paso / p.Divisor) + p.Unidad;
    return p;
}

Escala_Grafica_Plan plan_actual() {
    const Picture& pic = Pic_Dibujo();
    const double cuarto = imprimiendo_escala() ? Papel_a_Dibujo_Dist(pic.Ancho() / 4.0) : Papel_Factor(pic.Ancho() / 4.0);
    return Escala_Grafica_Calcula(cuarto);
}

QRectF Escala_Grafica_Caja() {
    const Escala_Grafica_Plan p = plan_actual();
    const double largo = std::nearbyint(Dibujo_a_Papel_Dist(5 * p.Paso));
    // Labels stand over the bar line (ten pixels high), ticks reach 28 under it.
    return QRectF(QPointF(-2, -14), QPointF(largo + 2, 30));
}

namespace {

// The corner of the picture the bar takes on screen and the view it was chosen for: it moves when
// the view does, not when a command adds something under it.
struct Escala_Grafica_Sitio_Datos {
    bool Hecho = false;
    int16_t Esquina = 0;               // 0 lower left, 1 lower right, 2 upper left
    double X0 = 0, Y0 = 0, Escala = 0, K = 0, Alto_Pantalla = 0;
    int Ancho = 0, Alto = 0;
    int32_t Dibujo = 0;
};
Escala_Grafica_Sitio_Datos Escala_Grafica_Sitio;
const Reinicio_Registrado Escala_Grafica_Sitio_reinicio{[] { Escala_Grafica_Sitio = Escala_Grafica_Sitio_Datos{}; }};

// The bar's origin on the screen picture at a corner: 0 lower left (where it always stood), 1
// lower right, 2 upper left, each with the same gap to the picture's edges.
QPointF origen_esquina(int esquina, const QRectF& caja, const Picture& pic) {
    const double x = esquina == 1 ? std::nearbyint(pic.Ancho() - 8.0 - caja.right()) : 10;
    const double y = esquina == 2 ? std::nearbyint(20.0 - caja.top()) : std::nearbyint(pic.Alto() - 50.0);
    return {x, y};
}

bool segmento_corta(const QRectF& r, QPointF a, QPointF b) {
    double x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    return Recorta_Segmento(x1, y1, x2, y2, r.left(), r.top(), r.right(), r.bottom());
}

// How much of what the drawing shows lies in each world rectangle: a point, a polyline segment
// or a text counts one.
std::vector<int64_t> dibujo_en(const std::vector<QRectF>& rs) {
    std::vector<int64_t> n(rs.size(), 0);
    const auto& f = W.Ver_Flags;
    const int32_t np = std::min({W.NPuntos, W.PtoX.Limite_Superior(), W.PtoY.Limite_Superior()});
    if (f.Puntos_Ver() == 1)
        for (int32_t i = 1; i <= np; ++i)
            for (size_t k = 0; k < rs.size(); ++k) n[k] += rs[k].contains(W.PtoX[i], W.PtoY[i]);
    if (f.Polilineas_Ver == 1)
        for (int32_t i = 1; i <= std::min(W.NPol, W.Poli_Datos.Limite_Superior()); ++i) {
            const Poli_Datos& p = W.Poli_Datos[i];
            for (int32_t v = 2; v <= std::min(p.NVertices, p.Vertices.Limite_Superior()); ++v) {
                const int32_t a = p.Vertices[v - 1], b = p.Vertices[v];
                if (a < 1 || b < 1 || a > np || b > np) continue;
                const QPointF pa(W.PtoX[a], W.PtoY[a]), pb(W.PtoX[b], W.PtoY[b]);
                for (size_t k = 0; k < rs.size(); ++k) n[k] += segmento_corta(rs[k], pa, pb);
            }
        }
    if (f.Textos_Ver() == 1)
        for (int32_t t = 1; t <= std::min(W.NTex, W.Texto_Datos.Limite_Superior()); ++t) {
            const Texto_Datos& x = W.Texto_Datos[t];
            const double h = std::fabs(x.Altura);
            if (!std::isfinite(h)) continue;
            const QRectF caja(x.X, x.Y, std::max(h, 0.6 * h * x.Texto.size()), std::max(h, 1e-9));
            for (size_t k = 0; k < rs.size(); ++k) n[k] += rs[k].intersects(caja);
        }
    return n;
}

// The corner where the bar covers least of the drawing, lower left first: the upper left is left
// to the colour scale while it is shown, and the band table under a profile fills both lower
// corners.
int16_t esquina_elige() {
    const Picture& pic = Pic_Dibujo();
    const QRectF caja = Escala_Grafica_Caja();
    const auto& t = W.Ver_Flags.Terreno;
    const bool colores = Vista.Escala_Color_Ver == -1 && t.Curvas_Ver != 0 && t.MDT_Coloreado != 0 && W.NTri >= 1;
    const int esquinas = colores ? 2 : 3;
    std::vector<QRectF> rs;
    for (int e = 0; e < esquinas; ++e) {
        const QRectF c = caja.translated(origen_esquina(e, caja, pic));
        rs.push_back(QRectF(QPointF(Papel_a_Dibujo_X(c.left()), Papel_a_Dibujo_Y(c.bottom())),
                            QPointF(Papel_a_Dibujo_X(c.right()), Papel_a_Dibujo_Y(c.top())))
                         .normalized());
    }
    std::vector<int64_t> n = dibujo_en(rs);
    if (Banda_Reserva() != 0) n[0] = n[1] = std::numeric_limits<int64_t>::max() / 2;
    return int16_t(std::min_element(n.begin(), n.end()) - n.begin());
}

// The corner of the screen picture the bar takes: chosen again only when the view or the
// picture changed, so every redraw of one view puts it in the same place.
int16_t esquina_pantalla() {
    auto& s = Escala_Grafica_Sitio;
    const auto& v = W.Vista_Estado;
    const Picture& pic = Pic_Dibujo();
    if (s.Hecho && s.X0 == v.X0 && s.Y0 == v.Y0 && s.Escala == v.Escala && s.K == v.K && s.Alto_Pantalla == v.Alto_Pantalla &&
        s.Ancho == pic.Ancho() && s.Alto == pic.Alto() && s.Dibujo == Doc.Dibujo_Actual)
        return s.Esquina;
    int16_t e = 0;
    Salta_Fallo([&] { e = esquina_elige(); });
    s = {true, e, v.X0, v.Y0, v.Escala, v.K, v.Alto_Pantalla, pic.Ancho(), pic.Alto(), Doc.Dibujo_Actual};
    return e;
}

} // namespace

void Escala_Grafica_Dibuja() {
    Salta_Fallo([] {
        const Picture& pic = Pic_Dibujo();
        double x0 = imprimiendo_escala() ? 50 : 10;
        double yb = std::nearbyint(pic.Alto() - 50.0);
        if (!imprimiendo_escala()) {
            const QPointF o = origen_esquina(esquina_pantalla(), Escala_Grafica_Caja(), pic);
            x0 = o.x();
            yb = o.y();
        } else if (Pintores.Escala_Grafica_Fija) {
            x0 = Pintores.Escala_Grafica_Origen.x();
            yb = Pintores.Escala_Grafica_Origen.y();
        }
        const Escala_Grafica_Plan p = plan_actual();
        const bool km = p.Divisor == 1000;
        for (int i = 6; i >= 0; --i) {
            int32_t c = Color_QB(9);
            Salta_Fallo([&] { c = Color_QB(i % 2 == 1 ? 1 : 9); });
            double xi = 0;
            Salta_Fallo([&] { xi = std::nearbyint(Dibujo_a_Papel_Dist(i * p.Paso)); });
            if (i < 6) {
                Salta_Fallo([&] {
                    Rectangulo_Relleno_Dibuja(Papel_a_Dibujo_X(x0), Papel_a_Dibujo_Y(yb + 18), Papel_a_Dibujo_X(x0 + xi),
                                              Papel_a_Dibujo_Y(yb), c, Color_QB(15));
                });
                Salta_Fallo([&] {
                    Eje_Dibuja_GDI(Papel_a_Dibujo_X(x0 + xi), Papel_a_Dibujo_Y(yb - 8), Papel_a_Dibujo_X(x0 + xi),
                                   Papel_a_Dibujo_Y(yb + 28), Color_QB(15), 1);
                });
            }
            const double valor = i * p.Paso;
            const double w = km ? std::nearbyint((numero(valor / 1000).size() + 2 + 2) * 10.2 - 1)
                                : std::nearbyint((numero(valor).size() + 1) * 10.2);
            if (i > 0 && i < 6) {
                Salta_Fallo([&] {
                    const int32_t color = imprimiendo_escala() ? Color_QB(8) + 1 : Color_QB(15);
                    // Ten picture pixels high, carried over to the page like the boxes, so the
                    // labels keep their size against the bar on paper.
                    Texto_Temporal_Dibuja(numero(valor / p.Divisor) + p.Unidad, Papel_a_Dibujo_X(x0 + xi - w),
                                          Papel_a_Dibujo_Y(yb), Papel_a_Dibujo_Dist(10), 0, QStringLiteral("Arial"), 16,
                                          color);
                });
            }
        }
        Ventana().Icono_Pulsado(76, true);
    });
}

void Escal_grafica_Conmuta() {
    Salta_Fallo([] {
        if (Vista.Escala_Grafica_Ver == -1) {
            Vista.Escala_Grafica_Ver = 0;
            Ventana().Icono_Pulsado(76, false);
            Dibuja(0, 0);
        } else {
            Vista.Escala_Grafica_Ver = -1;
            Escala_Grafica_Dibuja();
            Ventana().Icono_Pulsado(76, true);
            Ventana().Dibujo_Refresca();
        }
    });
    Salta_Fallo([] { guarda(QStringLiteral("Escal_grafica"), Vista.Escala_Grafica_Ver); });
}

void Escal_Color_Conmuta() {
    Salta_Fallo([] {
        if (Vista.Escala_Color_Ver == -1) {
            Vista.Escala_Color_Ver = 0;
            Ventana().Icono_Pulsado(94, false);
            Dibuja(0, 0);
        } else {
            Vista.Escala_Color_Ver = -1;
            Servicio(Servicios_Redibujo.Escala_Color);
            Ventana().Icono_Pulsado(94, true);
            Ventana().Dibujo_Refresca();
        }
    });
    Salta_Fallo([] { guarda(QStringLiteral("Escal_Color"), Vista.Escala_Color_Ver); });
}

void Escalas_Inicia() {
    auto lee = [](const QString& clave) {
        const QString t = Ajuste_Lee(QStringLiteral("Quiloma"), QStringLiteral("Inicio"), clave, QVariant(true));
        return t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ? int16_t(0) : int16_t(-1);
    };
    Vista.Escala_Color_Ver = lee(QStringLiteral("Escal_Color"));
    Vista.Escala_Grafica_Ver = lee(QStringLiteral("Escal_grafica")) == -1 ? 0 : -1;
    Escal_grafica_Conmuta();
}

} // namespace qlm
