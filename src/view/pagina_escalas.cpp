#include "view/pagina_escalas.h"

#include "core/estado.h"
#include "view/impresora.h"
#include "view/pagina_sitios.h"
#include "view/pinta_eje.h"
#include "work/pintores_estado.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// The page is looked at in cells of about a millimetre of paper on an A4 sheet, fine enough to
// find the strip a sheet leaves under its drawing.
constexpr int Celdas = 300;

struct Pagina_Escalas_Datos {
    bool Activa = false;
    QRectF Zona_Px;                        // where the legend and the bar may stand, page pixels
    std::optional<Ocupacion> Escrito;      // what the page wrote, over the zone (world)
    bool Dibujo_Anadido = false;           // the drawing itself joined to it
    std::optional<QRectF> Leyenda;         // the legend's box as placed (world)
};
Pagina_Escalas_Datos Pagina_Escalas;
const Reinicio_Registrado Pagina_Escalas_reinicio{[] { Pagina_Escalas = Pagina_Escalas_Datos{}; }};

// Page pixels to the world, with the page's view.
QPointF mundo(QPointF p) {
    const auto& v = W.Vista_Estado;
    const double k = v.K == 0 ? 1 : v.K;
    return {p.x() * v.Escala + v.X0, (v.Alto_Pantalla - p.y()) * v.Escala / k + v.Y0};
}

QRectF mundo(const QRectF& r) { return QRectF(mundo(r.topLeft()), mundo(r.bottomRight())).normalized(); }

// What the page shows so far: its writing and the drawing.
const Ocupacion& ocupacion() {
    auto& e = Pagina_Escalas;
    if (!e.Dibujo_Anadido) {
        e.Dibujo_Anadido = true;
        e.Escrito->Une(Ocupacion_Dibujo(mundo(e.Zona_Px), Eje_Etiqueta_Altura_Minima(), Celdas));
    }
    return *e.Escrito;
}

// The places a box may take: their origins (the box's units) and boxes (world), the first `Borde`
// of them on the page's edge.
struct Candidatos {
    std::vector<QPointF> Origenes;
    std::vector<QRectF> Cajas;
    size_t Borde = 0;
};

Candidatos candidatos(const QRectF& caja, const std::vector<QPointF>& preferidos, QPointF unidad,
                      const Pagina_A_Mundo& a_mundo, bool desde_abajo) {
    Candidatos c;
    if (unidad.x() <= 0 || unidad.y() <= 0) return c;
    const QRectF zona = Pagina_Escalas_Zona(unidad);
    // A step of a cell of the grid, in the box's units.
    const double mundo_px = std::fabs(W.Vista_Estado.Escala);
    const double paso = mundo_px > 0 ? ocupacion().Lado() / mundo_px / std::max(unidad.x(), unidad.y()) : 0;
    c.Origenes = Sitios_Origenes(zona, caja, paso, desde_abajo, preferidos, c.Borde);
    c.Cajas.reserve(c.Origenes.size());
    for (const QPointF& o : c.Origenes) c.Cajas.push_back(a_mundo(caja.translated(o)));
    return c;
}

} // namespace

void Pagina_Escalas_Empieza(const QRectF& zona_mm, const std::vector<QRectF>& escritos_mm) {
    auto& e = Pagina_Escalas;
    e = Pagina_Escalas_Datos{};
    const double px = Impresora_Resolucion / 25.4;
    const QRectF zona(zona_mm.topLeft() * px, zona_mm.bottomRight() * px);
    if (zona.isEmpty() || W.Vista_Estado.Escala <= 0) return;
    e.Activa = true;
    e.Zona_Px = zona;
    e.Escrito.emplace(mundo(zona), Celdas);
    for (const QRectF& r : escritos_mm) {
        const QRectF q(r.topLeft() * px, r.bottomRight() * px);
        e.Escrito->Caja(mundo(q), Ocupacion::Texto);
    }
}

void Pagina_Escalas_Termina() { Pagina_Escalas = Pagina_Escalas_Datos{}; }

bool Pagina_Escalas_Activa() { return Pagina_Escalas.Activa; }

QRectF Pagina_Escalas_Zona(QPointF unidad) {
    const QRectF& z = Pagina_Escalas.Zona_Px;
    if (unidad.x() <= 0 || unidad.y() <= 0) return {};
    return QRectF(QPointF(z.left() / unidad.x(), z.top() / unidad.y()), QPointF(z.right() / unidad.x(), z.bottom() / unidad.y()));
}

void Pagina_Escalas_Texto(const QTransform& g, double ancho, double alto) {
    auto& e = Pagina_Escalas;
    if (!e.Activa || !e.Escrito) return;
    const QPointF a = mundo(g.map(QPointF(0, 0))), b = mundo(g.map(QPointF(ancho, 0)));
    const QPointF c = mundo(g.map(QPointF(ancho, alto))), d = mundo(g.map(QPointF(0, alto)));
    e.Escrito->Triangulo(a, b, c, Ocupacion::Texto);
    e.Escrito->Triangulo(a, c, d, Ocupacion::Texto);
}

namespace {

// The legend's place (`leyenda`) from the top of the paper down, as it reads; where the page has
// no free room, at its top. The bar's from the foot of the paper up, off the legend; where the page
// has no free room, at a corner or the middle of an edge, or along its foot.
QPointF sitio(bool leyenda, const QRectF& caja, const std::vector<QPointF>& preferidos, QPointF unidad,
              const Pagina_A_Mundo& a_mundo) {
    auto& e = Pagina_Escalas;
    const QPointF primero = preferidos.empty() ? QPointF() : preferidos.front();
    if (!e.Activa) return primero;
    const Candidatos c = candidatos(caja, preferidos, unidad, a_mundo, !leyenda);
    std::vector<QRectF> leyendas;
    if (!leyenda && e.Leyenda) leyendas.push_back(*e.Leyenda);
    const Sitios_Pagina s = leyenda ? Sitios_Elige(ocupacion(), c.Cajas, {}, c.Borde)
                                    : Sitios_Elige(ocupacion(), leyendas, c.Cajas, SIZE_MAX, c.Borde);
    const int k = leyenda ? s.Leyenda : s.Barra;
    if (k < 0) return primero;
    if (leyenda) e.Leyenda = c.Cajas[size_t(k)];
    return c.Origenes[size_t(k)];
}

} // namespace

QPointF Pagina_Leyenda_Sitio(const QRectF& caja, const std::vector<QPointF>& preferidos, QPointF unidad,
                             const Pagina_A_Mundo& a_mundo) {
    return sitio(true, caja, preferidos, unidad, a_mundo);
}

QPointF Pagina_Barra_Sitio(const QRectF& caja, const std::vector<QPointF>& preferidos, QPointF unidad,
                           const Pagina_A_Mundo& a_mundo) {
    return sitio(false, caja, preferidos, unidad, a_mundo);
}

} // namespace qlm
