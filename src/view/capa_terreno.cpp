#include "view/capa_terreno.h"

#include "platform/cede.h"
#include "view/colores_z.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/terreno_vista.h"
#include "work/pintores_estado.h"
#include "work/sel_indices.h"
#include "work/ventana.h"
#include "work/ventana_fija.h"
#include "work/vista.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace qlm {

namespace {

Capa_Terreno_Clave capa_clave(const Picture& pic) {
    const Trabajo& w = W;
    const auto& v = w.Vista_Estado;
    const auto& f = Ventana_Fija;
    Capa_Terreno_Clave c;
    c.Terreno = w.Ver_Flags.Terreno;
    c.Sombreado = Terreno_Vista.Sombreado_MDT;
    c.Ventana_Activa = f.Activa;
    if (f.Activa == -1) {
        const double l[6] = {f.XMin, f.YMin, f.XMax, f.YMax, f.ZMax, f.ZMin};
        std::copy(l, l + 6, c.Ventana);
    }
    c.Color_Por_Pol = int16_t(w.MDT_Color_Por_Pol);
    c.Exageracion = En3D_Estado.Exageracion;
    const int32_t d = Doc.Dibujo_Actual;
    c.Dibujo = d;
    if (d >= 0 && d <= Doc.Dibujos.Limite_Superior()) c.Corte = Doc.Dibujos[d].Perfil_Bloque.Valores[1];
    c.Colores = Colores_Z.Tabla;
    c.Pasos = Colores_Z.Colores_Z_Pasos, c.Paso_A = Colores_Z.Colores_Paso_A, c.Paso_B = Colores_Z.Colores_Paso_B;
    c.Fondo = pic.BackColor;
    c.Escala = v.Escala, c.K = v.K, c.Alto_Pantalla = v.Alto_Pantalla, c.ZMax = v.ZMax, c.ZMin = v.ZMin;
    c.Desplaza_X = Pintores.Desplaza_X, c.Desplaza_Y = Pintores.Desplaza_Y;
    c.Ancho = pic.Ancho(), c.Alto = pic.Alto();
    c.Orden = Triangulos_En_Orden();
    c.NPuntos = w.NPuntos, c.NTri = w.NTri;
    return c;
}

// True when the model's arrays hold what the kept picture was painted from.
bool capa_modelo_igual() {
    auto& c = Capa_Terreno;
    const Trabajo& w = W;
    return Copia_Vigente(c.X, PtoX_Vista()) && Copia_Vigente(c.Y, PtoY_Vista()) && Copia_Vigente(c.Z, w.PtoZ) &&
           Copia_Vigente(c.T1, w.Tri1) && Copia_Vigente(c.T2, w.Tri2) && Copia_Vigente(c.T3, w.Tri3);
}

void capa_guarda(const Picture& pic, const Capa_Terreno_Clave& clave) {
    auto& c = Capa_Terreno;
    const Trabajo& w = W;
    const auto& v = w.Vista_Estado;
    c.Clave = clave;
    c.X = PtoX_Vista(), c.Y = PtoY_Vista(), c.Z = w.PtoZ, c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.X0 = v.X0, c.Y0 = v.Y0;
    c.Vertices = Terreno_Vista.NVertices_Mostrados;
    c.Cuenta_De_Vista = Terreno_Vista.Cuenta_De_Vista;
    const QImage& img = pic.Imagen();
    // Into the kept buffer when it has the size: no fresh megabytes each step.
    if (c.Imagen.size() != img.size() || c.Imagen.format() != img.format()) c.Imagen = QImage(img.size(), img.format());
    std::memcpy(c.Imagen.bits(), img.constBits(), size_t(img.sizeInBytes()));
    c.Valida = true;
}

// The shift in whole pixels from the kept picture's origin to the view's, if it is one.
bool capa_desplazamiento(const Picture& pic, int& dx, int& dy) {
    const auto& c = Capa_Terreno;
    const auto& v = W.Vista_Estado;
    const double k = v.K == 0 ? 1 : v.K;
    const double fx = (c.X0 - v.X0) / v.Escala, fy = (v.Y0 - c.Y0) * k / v.Escala;
    const double rx = std::nearbyint(fx), ry = std::nearbyint(fy);
    if (!(std::abs(fx - rx) < 1e-6 && std::abs(fy - ry) < 1e-6)) return false;
    if (!(std::abs(rx) < pic.Ancho() && std::abs(ry) < pic.Alto())) return false;
    dx = int(rx), dy = int(ry);
    return true;
}

// Pixels by which a painter's work near an edge of its picture (a wide line cut there) can differ
// from the same work in a larger picture: the kept picture is taken this far from the edges it had,
// and a strip is painted this much wider than it is into the picture.
constexpr int Margen = 4;

// Paints the terrain of the picture's block (x, y, ancho, alto) alone: on a picture of that block
// widened by the margin within the picture, standing for it with the view's origin moved to its
// corner; then the block is copied into place.
void capa_bloque(Picture& pic, int x, int y, int ancho, int alto, const std::function<void()>& pinta) {
    if (ancho <= 0 || alto <= 0) return;
    const int bx = std::max(0, x - Margen), by = std::max(0, y - Margen);
    const int bw = std::min(pic.Ancho(), x + ancho + Margen) - bx, bh = std::min(pic.Alto(), y + alto + Margen) - by;
    auto& v = W.Vista_Estado;
    const double x0 = v.X0, alto_pantalla = v.Alto_Pantalla, ancho_pantalla = v.Ancho_Pantalla;
    QImage entera;
    std::swap(entera, pic.Imagen());
    pic.Imagen() = QImage(bw, bh, entera.format());
    pic.Imagen().fill(Color_De_RGB(pic.BackColor));
    v.X0 = x0 + bx * v.Escala;
    v.Alto_Pantalla = alto_pantalla - by;
    v.Ancho_Pantalla = bw;
    // Whatever happens in the painters, the view and the whole picture come back.
    struct Vuelta {
        Picture& pic;
        QImage& entera;
        double x0, alto, ancho;
        int x, y, w, h, dx, dy;
        ~Vuelta() {
            auto& v = W.Vista_Estado;
            v.X0 = x0, v.Alto_Pantalla = alto, v.Ancho_Pantalla = ancho;
            const QImage bloque = std::exchange(pic.Imagen(), std::move(entera));
            QImage& img = pic.Imagen();
            for (int r = 0; r < h; ++r)
                std::memcpy(img.scanLine(y + r) + size_t(x) * 4, bloque.constScanLine(r + dy) + size_t(dx) * 4, size_t(w) * 4);
        }
    } vuelta{pic, entera, x0, alto_pantalla, ancho_pantalla, x, y, ancho, alto, x - bx, y - by};
    // No other redraw may come in meanwhile: it would find the strip and the moved view.
    const Cede_Suspendida sin_ceder;
    pinta();
}

} // namespace

void Capa_Terreno_Suelta() {
    auto& c = Capa_Terreno;
    const Trabajo& w = W;
    // A second edit before the repaint: the areas of both are repainted together. Copies that no
    // longer share the arrays are not compared (what detached them most likely wrote them).
    if (!c.Por_Zonas)
        c.Por_Zonas = c.Valida && c.X.Comparte_Con(PtoX_Vista()) && c.Y.Comparte_Con(PtoY_Vista()) &&
                      c.Z.Comparte_Con(w.PtoZ) && c.T1.Comparte_Con(w.Tri1) && c.T2.Comparte_Con(w.Tri2) &&
                      c.T3.Comparte_Con(w.Tri3);
    c.Valida = false;
    c.X = {}, c.Y = {}, c.Z = {}, c.T1 = {}, c.T2 = {}, c.T3 = {};
}

void Terreno_Cuenta_Olvida() {
    Terreno_Vista.NVertices_Mostrados = -1;
    Terreno_Vista.Cuenta_De_Vista = true;
    Ventana().Control_Texto(QStringLiteral("labN5"), QString());
}

namespace {

// Whether the kept picture, waiting for the repaint of areas, was painted as the terrain of `pic`
// is painted now (the same view, colours and height range); only the counts follow the edits.
bool capa_como_ahora(const Picture& pic, const Capa_Terreno_Clave& clave) {
    const auto& c = Capa_Terreno;
    const auto& v = W.Vista_Estado;
    const QImage& img = pic.Imagen();
    Capa_Terreno_Clave antes = c.Clave, ahora = clave;
    antes.NPuntos = clave.NPuntos, antes.NTri = clave.NTri;
    // The contours' colours (set on unpacking when unset, as an undo does) colour nothing here when
    // no contours are drawn; when they are, the areas' repaint compares them itself.
    for (Capa_Terreno_Clave* k : {&antes, &ahora}) k->Terreno.Color_Finas = k->Terreno.Color_Maestras = 0;
    return antes == ahora && c.X0 == v.X0 && c.Y0 == v.Y0 && c.Imagen.size() == img.size() && c.Imagen.format() == img.format();
}

} // namespace

bool Capa_Terreno_Toma_Bandas(Picture& pic) {
    const auto& c = Capa_Terreno;
    QImage& img = pic.Imagen();
    if (!c.Valida || std::as_const(pic).Imagen().depth() != 32 || c.Imagen.size() != img.size() ||
        c.Imagen.format() != img.format())
        return false;
    Capa_Terreno_Clave antes = c.Clave, ahora = capa_clave(pic);
    // Bands with nothing over them: no contours traced or stored, no triangle lines.
    const auto& k = antes.Terreno;
    if (k.Curvas_Ver != 1 || k.MDT_Coloreado <= 0 || k.Curvas_Metodo != 0 || (k.MDT_Ver == 1 && k.MDT_Coloreado_Opcion == 1))
        return false;
    // In the plan the bands follow none of the contours' settings.
    for (Capa_Terreno_Clave* x : {&antes, &ahora}) {
        auto& t = x->Terreno;
        t.Curvas_Metodo = 0;
        t.Equidistancia_Finas = t.Equidistancia_Maestras = 0;
        t.Color_Finas = t.Color_Maestras = 0;
    }
    const auto& v = W.Vista_Estado;
    if (!(antes == ahora) || c.X0 != v.X0 || c.Y0 != v.Y0 || !capa_modelo_igual()) return false;
    std::memcpy(img.bits(), c.Imagen.constBits(), size_t(img.sizeInBytes()));
    Capa_Terreno.Ultima = 3;
    // What the bands' pass counts, as it counted it then.
    Terreno_Vista.NVertices_Mostrados = c.Vertices;
    Terreno_Vista.Cuenta_De_Vista = c.Cuenta_De_Vista;
    Ventana().Control_Texto(QStringLiteral("labN5"), c.Vertices < 0 ? QString() : QString::number(c.Vertices));
    return true;
}

bool Capa_Terreno_Toma_Zona(Picture& pic, const std::vector<QRect>& rs) {
    const auto& c = Capa_Terreno;
    if (!c.Por_Zonas || std::as_const(pic).Imagen().depth() != 32 || !capa_como_ahora(pic, capa_clave(pic))) return false;
    QImage& img = pic.Imagen();
    const QRect todo(QPoint(0, 0), img.size());
    for (const QRect& r0 : rs) {
        const QRect r = r0 & todo;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(img.scanLine(y) + size_t(r.left()) * 4, c.Imagen.constScanLine(y) + size_t(r.left()) * 4,
                        size_t(r.width()) * 4);
    }
    return true;
}

void Capa_Terreno_Zona(const Picture& pic, const std::vector<QRect>& rs) {
    auto& c = Capa_Terreno;
    if (!std::exchange(c.Por_Zonas, false)) return;
    const QImage& img = pic.Imagen();
    const Capa_Terreno_Clave clave = capa_clave(pic);
    if (!capa_como_ahora(pic, clave)) return;
    const QRect todo(QPoint(0, 0), img.size());
    for (const QRect& r0 : rs) {
        const QRect r = r0 & todo;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(c.Imagen.scanLine(y) + size_t(r.left()) * 4, img.constScanLine(y) + size_t(r.left()) * 4,
                        size_t(r.width()) * 4);
    }
    const Trabajo& w = W;
    c.X = PtoX_Vista(), c.Y = PtoY_Vista(), c.Z = w.PtoZ, c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.Clave = clave;
    c.Vertices = Terreno_Vista.NVertices_Mostrados;
    c.Cuenta_De_Vista = Terreno_Vista.Cuenta_De_Vista;
    c.Valida = true;
}

void Capa_Terreno_Pinta(Picture& pic, bool permitida, bool solo_vista, const std::function<void()>& pinta) {
    auto& c = Capa_Terreno;
    c.Ultima = 0;
    c.Por_Zonas = false;
    const int32_t redibujo = Vista.Redibujo_Contador;
    if (!permitida || pic.Imagen().depth() != 32) {
        c.Valida = false;
        pinta();
        return;
    }
    int dx = 0, dy = 0;
    const int ancho = pic.Ancho(), alto = pic.Alto();
    // The kept picture where it lands, less the margin along the edges it had inside this one.
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (solo_vista && c.Valida && c.Clave == capa_clave(pic) && c.Imagen.size() == pic.Imagen().size() &&
        capa_desplazamiento(pic, dx, dy) && capa_modelo_igual()) {
        x0 = dx > 0 ? dx + Margen : 0, x1 = dx < 0 ? ancho + dx - Margen : ancho;
        y0 = dy > 0 ? dy + Margen : 0, y1 = dy < 0 ? alto + dy - Margen : alto;
        if (x1 > x0 && y1 > y0) c.Ultima = dx == 0 && dy == 0 ? 1 : 2;
    }
    if (c.Ultima == 0) {
        pinta();
    } else {
        QImage& img = pic.Imagen();
        for (int r = y0; r < y1; ++r)
            std::memcpy(img.scanLine(r) + size_t(x0) * 4, c.Imagen.constScanLine(r - dy) + size_t(x0 - dx) * 4,
                        size_t(x1 - x0) * 4);
        const int32_t vertices = c.Vertices;
        Terreno_Vista.Cuenta_De_Vista = false;
        // What it leaves uncovered: the rows above and below, whole; then the columns left and
        // right of the kept part.
        capa_bloque(pic, 0, 0, ancho, y0, pinta);
        capa_bloque(pic, 0, y1, ancho, alto - y1, pinta);
        capa_bloque(pic, 0, y0, x0, y1 - y0, pinta);
        capa_bloque(pic, x1, y0, ancho - x1, y1 - y0, pinta);
        // The same picture counts what it counted; shifted, a count of what lies in the view is
        // not known (the strips count their own, and the part kept counted the view before). A
        // count of the whole stored set stays.
        if (c.Ultima == 2 && Terreno_Vista.Cuenta_De_Vista) {
            Terreno_Cuenta_Olvida();
        } else {
            Terreno_Vista.NVertices_Mostrados = vertices;
            Terreno_Vista.Cuenta_De_Vista = c.Cuenta_De_Vista;
            if (vertices < 0) Ventana().Control_Texto(QStringLiteral("labN5"), QString());
            else Ventana().Control_Texto(QStringLiteral("labN5"), QString::number(vertices));
        }
    }
    // A redraw begun during a yield of the pass has the picture (and keeps its own); a pass stopped
    // on request left part of it.
    if (Vista.Redibujo_Contador != redibujo) return;
    if (Sesion.Redibujo_Cancelar == -1) {
        c.Valida = false;
        return;
    }
    capa_guarda(pic, capa_clave(pic));
}

} // namespace qlm
