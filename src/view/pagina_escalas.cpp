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
    QRectF Margen_Px;                      // where the bar may stand turned, page pixels
    std::vector<QRectF> Escritos_Px;       // what the page writes beside the drawing, page pixels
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

// The places a size may take: their origins (the box's units) and boxes (world), the first
// `Borde` of them on the page's edge.
struct Candidatos {
    std::vector<QPointF> Origenes;
    Sitios_Forma Forma;
};

Candidatos candidatos(const Pagina_Forma& f, bool desde_abajo) {
    Candidatos c;
    const QPointF unidad = f.unidad_px;
    if (unidad.x() <= 0 || unidad.y() <= 0 || !f.a_mundo) return c;
    if (f.solo_preferidos) {
        c.Origenes = f.preferidos;
    } else {
        // A step of a cell of the grid, in the box's units.
        const double mundo_px = std::fabs(W.Vista_Estado.Escala);
        const double paso = mundo_px > 0 ? ocupacion().Lado() / mundo_px / std::max(unidad.x(), unidad.y()) : 0;
        c.Origenes = Sitios_Origenes(Pagina_Escalas_Zona(unidad), f.caja, paso, desde_abajo, f.preferidos, c.Forma.Borde);
    }
    c.Forma.Cajas.reserve(c.Origenes.size());
    for (const QPointF& o : c.Origenes) c.Forma.Cajas.push_back(f.a_mundo(f.caja.translated(o)));
    return c;
}

} // namespace

void Pagina_Escalas_Empieza(const QRectF& zona_mm, const std::vector<QRectF>& escritos_mm, const QRectF& margen_mm) {
    auto& e = Pagina_Escalas;
    e = Pagina_Escalas_Datos{};
    const double px = Impresora_Resolucion / 25.4;
    const QRectF zona(zona_mm.topLeft() * px, zona_mm.bottomRight() * px);
    if (zona.isEmpty() || W.Vista_Estado.Escala <= 0) return;
    e.Activa = true;
    e.Zona_Px = zona;
    if (!margen_mm.isEmpty()) e.Margen_Px = QRectF(margen_mm.topLeft() * px, margen_mm.bottomRight() * px);
    e.Escrito.emplace(mundo(zona), Celdas);
    for (const QRectF& r : escritos_mm) {
        const QRectF q(r.topLeft() * px, r.bottomRight() * px);
        e.Escrito->Caja(mundo(q), Ocupacion::Texto);
        e.Escritos_Px.push_back(q);
    }
}

void Pagina_Escalas_Termina() { Pagina_Escalas = Pagina_Escalas_Datos{}; }

bool Pagina_Escalas_Activa() { return Pagina_Escalas.Activa; }

namespace {

QRectF en_unidades(const QRectF& z, QPointF unidad) {
    if (unidad.x() <= 0 || unidad.y() <= 0 || z.isEmpty()) return {};
    return QRectF(QPointF(z.left() / unidad.x(), z.top() / unidad.y()), QPointF(z.right() / unidad.x(), z.bottom() / unidad.y()));
}

} // namespace

QRectF Pagina_Escalas_Zona(QPointF unidad) { return en_unidades(Pagina_Escalas.Zona_Px, unidad); }

QRectF Pagina_Escalas_Margen(QPointF unidad) { return en_unidades(Pagina_Escalas.Margen_Px, unidad); }

QRectF Pagina_Rotulos_Zona(QSizeF lienzo) {
    const QRectF todo(QPointF(0, 0), lienzo);
    const auto& e = Pagina_Escalas;
    if (!e.Activa || Pintores.Pdf_Activo != -1) return todo;
    const QRectF z = e.Zona_Px.intersected(todo);
    return z.isEmpty() ? todo : z;
}

bool Pagina_Escritos_Corta(const QRectF& caja) {
    const auto& e = Pagina_Escalas;
    if (!e.Activa || Pintores.Pdf_Activo != -1) return false;
    return std::any_of(e.Escritos_Px.begin(), e.Escritos_Px.end(), [&](const QRectF& r) { return r.intersects(caja); });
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
Pagina_Sitio sitio(bool leyenda, const std::vector<Pagina_Forma>& formas) {
    auto& e = Pagina_Escalas;
    Pagina_Sitio r;
    if (formas.empty()) return r;
    r.origen = formas.front().preferidos.empty() ? QPointF() : formas.front().preferidos.front();
    if (!e.Activa) return r;
    std::vector<std::vector<QPointF>> origenes;
    std::vector<Sitios_Forma> f;
    for (const Pagina_Forma& forma : formas) {
        Candidatos c = candidatos(forma, !leyenda);
        origenes.push_back(std::move(c.Origenes));
        f.push_back(std::move(c.Forma));
    }
    const Sitio_Elegido s = Sitio_Elige_Formas(ocupacion(), f, !leyenda && e.Leyenda ? *e.Leyenda : QRectF());
    r.tapa = true;
    if (s.Forma < 0) return r;
    const QRectF& caja = f[size_t(s.Forma)].Cajas[size_t(s.Sitio)];
    if (leyenda) e.Leyenda = caja;
    return {s.Forma, origenes[size_t(s.Forma)][size_t(s.Sitio)], !ocupacion().Coste(caja).Nada()};
}

} // namespace

Pagina_Sitio Pagina_Leyenda_Sitio(const std::vector<Pagina_Forma>& formas) { return sitio(true, formas); }

Pagina_Sitio Pagina_Barra_Sitio(const std::vector<Pagina_Forma>& formas) { return sitio(false, formas); }

} // namespace qlm
