#include "view/redibujo_zona.h"

#include "core/estado.h"
#include "platform/cede.h"
#include "view/bloques_cuenta.h"
#include "view/capas_estado.h"
#include "view/caras3d.h"
#include "view/colores_z.h"
#include "view/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/escala_grafica.h"
#include "view/foto_estado.h"
#include "view/gdi.h"
#include "view/interaccion.h"
#include "view/mover_estado.h"
#include "view/pinta_bandas.h"
#include "view/pinta_enlaces.h"
#include "view/pinta_mdt.h"
#include "view/pinta_mdt_marco.h"
#include "view/pinta_puntos.h"
#include "view/pintores.h"
#include "view/poli_edicion_estado.h"
#include "view/redibujo_servicios.h"
#include "view/redibujo_zona_consultas.h"
#include "view/sel_estado.h"
#include "view/terreno_vista.h"
#include "view/transformaciones.h"
#include "work/pintores_estado.h"
#include "work/seleccion_estado.h"
#include "work/ventana.h"
#include "work/ventana_fija.h"
#include "work/vista.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// Everything besides the entities that the picture of a full redraw is painted from: when it all
// holds, the pixels of an area painted alone are those the whole picture would have there.
struct Clave_Zona {
    Ver_Flags Flags;
    double X0 = 0, Y0 = 0, Escala = 0, K = 0, Alto_Pantalla = 0, Ancho_Pantalla = 0, ZMax = 0, ZMin = 0;
    int Ancho = 0, Alto = 0;
    int32_t Fondo = 0;
    std::vector<Capa_Datos> Capas;
    std::vector<int32_t> Colores;
    int32_t Pasos = 0, Paso_A = 0, Paso_B = 0;
    int16_t Sombreado = 0, Color_Por_Pol = 0, Ver_Bloques = 0, Rotulo_X = 0, Rotulo_Y = 0;
    int16_t Rellenos_Ocultos = 0, Ver_Vertices = 0, Ver_Sentido = 0, Escala_Grafica = 0, Escala_Color = 0;
    double Exageracion = 0, Corte = 0, Desplaza_X = 0, Desplaza_Y = 0;
    int32_t Dibujo = 0;
    const void* Orden_Tri = nullptr;
    const void* Orden_Pol = nullptr;
    bool operator==(const Clave_Zona&) const = default;
};

Clave_Zona clave_zona(const Picture& pic) {
    const Trabajo& w = W;
    const auto& v = w.Vista_Estado;
    Clave_Zona c;
    c.Flags = w.Ver_Flags;
    // The contours' colours (set on unpacking when unset) colour nothing else, and a picture with
    // contours is never repainted by areas.
    c.Flags.Terreno.Color_Finas = c.Flags.Terreno.Color_Maestras = 0;
    c.X0 = v.X0, c.Y0 = v.Y0, c.Escala = v.Escala, c.K = v.K, c.Alto_Pantalla = v.Alto_Pantalla;
    c.Ancho_Pantalla = v.Ancho_Pantalla, c.ZMax = v.ZMax, c.ZMin = v.ZMin;
    c.Ancho = pic.Ancho(), c.Alto = pic.Alto(), c.Fondo = pic.BackColor;
    const auto capas = w.Capa_Datos.Datos();
    c.Capas.assign(capas.begin(), capas.end());
    c.Colores = Colores_Z.Tabla;
    c.Pasos = Colores_Z.Colores_Z_Pasos, c.Paso_A = Colores_Z.Colores_Paso_A, c.Paso_B = Colores_Z.Colores_Paso_B;
    c.Sombreado = Terreno_Vista.Sombreado_MDT;
    c.Color_Por_Pol = int16_t(w.MDT_Color_Por_Pol);
    c.Ver_Bloques = int16_t(w.Ver_Bloques);
    c.Rotulo_X = Pintores.Rotulo_X, c.Rotulo_Y = Pintores.Rotulo_Y;
    c.Rellenos_Ocultos = int16_t(Pintores.Rellenos_Ocultos);
    c.Ver_Vertices = int16_t(Pintores.Ver_Vertices_Pol), c.Ver_Sentido = int16_t(Pintores.Ver_Sentido_Pol);
    c.Escala_Grafica = Vista.Escala_Grafica_Ver, c.Escala_Color = Vista.Escala_Color_Ver;
    c.Exageracion = En3D_Estado.Exageracion;
    c.Desplaza_X = Pintores.Desplaza_X, c.Desplaza_Y = Pintores.Desplaza_Y;
    c.Dibujo = Doc.Dibujo_Actual;
    if (c.Dibujo >= 0 && c.Dibujo <= Doc.Dibujos.Limite_Superior()) c.Corte = Doc.Dibujos[c.Dibujo].Perfil_Bloque.Valores[1];
    c.Orden_Tri = Triangulos_En_Orden();
    c.Orden_Pol = Polilineas_En_Orden();
    return c;
}

struct Zona_Estado {
    // The state of the last full redraw.
    bool Valida = false;
    Clave_Zona Clave;
    uint64_t Escrituras = 0;
    const Picture* Pic = nullptr;
    // The polylines and texts it painted (shared with the work's, at no cost), and the counts.
    Arreglo<qlm::Poli_Datos> Pol;
    Arreglo<qlm::Texto_Datos> Tex;
    int32_t NPuntos = 0, NTri = 0, NPol = 0, NTex = 0;
    // The marks since.
    bool Pendiente = false;
    bool Desbordada = false;               // a mark that cannot be bounded
    Caja_Mundo Marcada;
    std::vector<std::shared_ptr<const Paso_Puntos>> Pasos_Atras;
    // Every step marked, and whether it goes forward; whether boxes were marked besides.
    std::vector<std::pair<std::shared_ptr<const Paso_Puntos>, bool>> Pasos;
    bool Cajas = false;
    // The picture as the last redraw left it, when a mark found it so: what runs between the mark
    // and the redraw may clear it (an undo unpacks the drawing), and a full redraw would paint over
    // whatever it drew then.
    QImage Guardada;
    // The last redraw.
    bool Ultima = false;
    QRect Ultima_Zona;
    int Motivo = 0;
    Picture Borrador;                      // where an area is painted before it is copied in
};

Zona_Estado& zona() {
    static Zona_Estado z;
    return z;
}
const Reinicio_Registrado Redibujo_Zona_reinicio{[] {
    auto& z = zona();
    z.Valida = false, z.Pendiente = false, z.Desbordada = false, z.Marcada = Caja_Mundo{}, z.Pasos_Atras.clear();
    z.Pasos.clear(), z.Cajas = false;
    z.Ultima = false, z.Ultima_Zona = QRect();
    z.Pic = nullptr;
    z.Pol = {}, z.Tex = {};
}};

// Notes the entities painted: a mark then tells whether anything else changed since.
void zona_anota_entidades() {
    auto& z = zona();
    const Trabajo& w = W;
    z.Pol = w.Poli_Datos, z.Tex = w.Texto_Datos;
    z.NPuntos = w.NPuntos, z.NTri = w.NTri, z.NPol = w.NPol, z.NTex = w.NTex;
}

// Entries 1..n of two arrays alike: shared storage, or (a write through one detached it: the
// scratch text 0, a repair that changed nothing) equal entries.
template <class T>
bool zona_mismos(const Arreglo<T>& a, const Arreglo<T>& b, int32_t n) {
    if (a.Comparte_Con(b) || (a.Tamano() == 0 && b.Tamano() == 0)) return true;
    if (n > 200000 || a.Limite_Superior() < n || b.Limite_Superior() < n) return false;
    const auto x = a.Datos(), y = b.Datos();
    return std::equal(x.begin() + 1, x.begin() + 1 + std::max(n, 0), y.begin() + 1);
}

// Whether the polylines and texts (and with `cuentas` the number of points and triangles) are
// still those the picture was painted with: an edit that marks its box changes nothing else.
bool zona_entidades_pintadas(bool cuentas) {
    const auto& z = zona();
    const Trabajo& w = W;
    if (!z.Valida || w.NPol != z.NPol || w.NTex != z.NTex || !zona_mismos(w.Poli_Datos, z.Pol, w.NPol) ||
        !zona_mismos(w.Texto_Datos, z.Tex, w.NTex))
        return false;
    return !cuentas || (w.NPuntos == z.NPuntos && w.NTri == z.NTri);
}

// The box of what a step changes, worked out on the arrays as they are before it: the points it
// deletes, the corners of the triangles it removes and every polyline through a deleted point.
Caja_Mundo zona_caja_de_paso(const Paso_Puntos& p) {
    const Trabajo& w = W;
    Caja_Mundo c;
    // Points moved, edited or appended reach the triangles around them and may change labels'
    // lengths: such a step is not bounded here.
    if (!p.Cambiados.empty() || !p.Anadidos.empty() || !p.Tri_Cambiados.empty() || !p.Tri_Anadidos.empty()) {
        c.Pon(NAN, NAN);
        return c;
    }
    const auto X = w.PtoX.Datos(), Y = w.PtoY.Datos();
    auto punto = [&](int32_t i) {
        if (i < 1 || size_t(i) >= X.size() || size_t(i) >= Y.size()) return c.Pon(NAN, NAN);
        c.Pon(X[size_t(i)], Y[size_t(i)]);
    };
    for (size_t k = 0; k < p.Puntos.size(); ++k) c.Pon(p.X[k], p.Y[k]);
    for (const auto& e : p.Esquinas)
        for (int32_t i : e) punto(i);
    // The polylines through a deleted point, whole.
    if (!p.Puntos.empty()) {
        for (int32_t q = 1; q <= w.NPol && q <= w.Poli_Datos.Limite_Superior(); ++q) {
            const auto& pol = w.Poli_Datos[q];
            const auto v = pol.Vertices.Datos();
            const size_t n = std::min(v.size(), size_t(std::max(pol.NVertices, 0)) + 1);
            bool pasa = false;
            for (size_t j = 1; j < n && !pasa; ++j) pasa = std::binary_search(p.Puntos.begin(), p.Puntos.end(), v[j]);
            if (!pasa) continue;
            for (size_t j = 1; j < n; ++j) punto(v[j]);
        }
    }
    return c;
}


// Whether the polylines `post` are `pre` after the deletes of step `p`, as the delete leaves them:
// the deleted vertices dropped, the others renumbered, a polyline that lost vertices and kept
// fewer than two gone. Anything else changed is no part of the step.
bool zona_polilineas_del_paso(const Arreglo<qlm::Poli_Datos>& pre, int32_t npre, const Arreglo<qlm::Poli_Datos>& post,
                              int32_t npost, const Paso_Puntos& p) {
    if (!p.Cambiados.empty() || !p.Anadidos.empty()) return false;
    if (pre.Limite_Superior() < npre || post.Limite_Superior() < npost || npre < 0 || npost < 0) return false;
    const auto a = pre.Datos(), b = post.Datos();
    std::vector<int32_t> vs;
    int32_t k = 0;
    for (int32_t q = 1; q <= npre; ++q) {
        const auto& x = a[size_t(q)];
        const auto v = x.Vertices.Datos();
        if (x.NVertices < 0 || v.size() <= size_t(x.NVertices)) return false;
        vs.clear();
        bool perdio = false;
        for (int32_t j = 1; j <= x.NVertices; ++j) {
            const int32_t i = v[size_t(j)];
            const int32_t n = i >= 1 && i <= p.NPuntos_Antes ? p.Punto_Tras(i, true) : 0;
            if (n > 0) vs.push_back(n);
            else perdio = true;
        }
        if (perdio && vs.size() < 2) continue;
        if (++k > npost) return false;
        const auto& y = b[size_t(k)];
        const auto u = y.Vertices.Datos();
        if (y.NVertices != int32_t(vs.size()) || y.Color != x.Color || y.Capa != x.Capa || u.size() <= vs.size() ||
            u[0] != v[0] || !std::equal(vs.begin(), vs.end(), u.begin() + 1))
            return false;
    }
    return k == npost;
}

// How far from a point's pixel its symbol and labels may reach, each way, in pixels.
struct Alcance_Puntos {
    int izq = 0, der = 0, arr = 0, aba = 0;
    bool valido = true;                    // false: it cannot be bounded
};

// The reach of the point drawings. Not bounded when labels show the points' numbers (every later
// point is renumbered by a delete).
Alcance_Puntos zona_alcance_puntos(const std::vector<std::pair<std::shared_ptr<const Paso_Puntos>, bool>>& pasos) {
    const Trabajo& w = W;
    const auto& vf = w.Ver_Flags;
    Alcance_Puntos a;
    if (vf.Puntos_Ver() != 1) return a;
    const int ancho = pinta::Simbolo_Pixeles(vf.Rotulo_Pixeles());
    const bool metros = vf.Rotulo_Unidad() != 0;
    const int h = std::abs(metros ? pinta::Altura_Rotulo(ancho, true, vf.Rotulo_Metros(), w.Vista_Estado.Escala)
                                  : pinta::Altura_Rotulo(ancho, false, 0, 0));
    // The symbol, a cross of names with '+', the block mark.
    const int s = std::max(h, h / 20 + ancho + 2) + ancho + 4;
    a.izq = a.der = a.arr = a.aba = s;
    const pinta::Rotulos_Interruptores rv = pinta::Rotulos_Ver();
    const bool numero = rv.Numero || Pintores.Rotulo_X == 1 || Pintores.Rotulo_Y == 1;
    if (!rv.Rotulos || h == 0 || !(numero || rv.Cota || rv.Codigo || rv.Nombre)) return a;
    if (rv.Numero) {
        a.valido = false;
        return a;
    }
    auto [nombre, codigo] = Zona_Rotulos_Largos();
    // The labels of the points a step deleted, painted before it.
    for (const auto& [p, adelante] : pasos) {
        for (const QString& t : p->Num) nombre = std::max(nombre, int(t.size()));
        for (const QString& t : p->Cod) codigo = std::max(codigo, int(t.size()));
    }
    int cota = 0;
    if (rv.Cota) {
        const double z = Zona_Cota_Maxima();
        const int decimales = std::clamp<int>(pinta::Rotulos_Lee().Decimales_Z, 0, 20);
        cota = std::isfinite(z) && z < 1e300 ? int(std::log10(std::max(z, 1.0))) + 4 + decimales : 400;
    }
    const int64_t caracteres = int64_t(nombre) + codigo + cota + (Pintores.Rotulo_X == 1 ? 24 : 0) +
                               (Pintores.Rotulo_Y == 1 ? 24 : 0) + 4;
    // A character of the labels' fixed-width font is at most two thirds of its height wide; a label
    // starts a character right of the point, up to three above it, and a turned label leans right
    // and up from a corner left of the point.
    const int64_t c = 2 * h / 3 + 2;
    const int64_t largo = caracteres * c + 2 * h;
    if (largo > 100000) {
        a.valido = false;
        return a;
    }
    const bool vertical = vf.Rotulos_Vertical() != 0;
    a.izq = s + int(vertical ? 4 * c + h : 2);
    a.der = s + int(c + largo);
    a.arr = s + int(3 * c + (vertical ? largo : 0) + 2);
    a.aba = s + int(c + 2 * h + 2);
    return a;
}

// Pixels around a polyline that its painter may cover (line width, hatch, round ends).
int zona_margen_polilineas() {
    const Trabajo& w = W;
    float g = 0;
    for (int32_t c = 1; c <= w.NCapas && c <= w.Capa_Datos.Limite_Superior(); ++c) g = std::max(g, w.Capa_Datos[c].Grosor);
    return int(std::min(g, 64.0f)) * 2 + 8;
}

// Whether anything shown besides the terrain, polylines, points and texts could reach the area
// `r` of the picture, or whether something shown cannot be repainted by areas: which (71..), or 0.
int zona_estorba(const Picture& pic, const QRect& r) {
    const Trabajo& w = W;
    const auto& f = w.Ver_Flags;
    const auto& t = f.Terreno;
    const auto& s = Seleccion;
    const int32_t d = Doc.Dibujo_Actual;
    if (d < 0 || d > Doc.Dibujos.Limite_Superior() || Doc.Dibujos[d].Tipo != tipos::Planta) return 71;
    if (En3D_Estado.Activa == -1 || En3D_Estado.Arrastrando == -1 || Foto.Foto_Visible == -1 || Captura.Panel_Reja ||
        Caras3D.Recoger_Caras3D == -1 || w.MDT_Color_Por_Pol == -1 || mdt::En_Pagina() || Ventana_Fija.Activa == -1 ||
        Sesion.Lote_Dibujos == -1 || Pintores.Pdf_Activo == -1)
        return 72;
    if (s.NSelPto != 0 || s.NSelPol != 0 || s.NSelTex != 0 || s.NSelTri != 0) return 73;
    // Contours (stored or traced), the slope map, the grid, blocks, the ray, a pending band.
    if (t.Curvas_Ver == 1 && (t.Curvas_Metodo == 1 || t.Curvas_Metodo == 2)) return 74;
    if (t.Mapa_Pendientes == 1 || f.Cuadricula.Cuadricula_Ver() == 1) return 75;
    if ((w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero > 0) || Captura.Solo_Bloques == -1) return 76;
    if (w.NPuntos > 0 && w.PtoNum.Limite_Superior() >= 0 && std::as_const(w).PtoNum[0] == QLatin1String("Bloque")) return 77;
    if (Poli_Edicion.Rayo_Visible == -1) return 78;
    const auto& S = Servicios_Redibujo;
    if (S.Banda_Pendiente && S.Banda_Pendiente()) return 79;
    // Triangles painted in an order of their own, or by a method that colours them by number.
    if (t.MDT_Ver == 1 && t.MDT_Coloreado == 0 && (t.MDT_Metodo == 2 || Triangulos_En_Orden())) return 80;
    if (f.Polilineas_Ver == 1 && (Polilineas_En_Orden() || Pintores.Ver_Vertices_Pol == -1 || Pintores.Ver_Sentido_Pol == -1))
        return 81;
    // The linear work of a plan.
    if (const int o = Zona_Obra_Lineal()) return o;
    const int alto = pic.Alto();
    // The colour scale down the left side.
    if (Vista.Escala_Color_Ver == -1 && r.intersects(QRect(0, 0, 280, alto))) return 84;
    // The scale bar: the redraw lays it over the terrain and under the entities drawn there.
    if (Vista.Escala_Grafica_Ver == -1 && r.intersects(Escala_Grafica_Pantalla().adjusted(-4, -4, 4, 4))) return 85;
    // The axes at the origin of the coordinates.
    const double ox = Pantalla_Xd(0.0), oy = Pantalla_Yd(0.0);
    if (std::isfinite(ox) && std::isfinite(oy) && std::abs(ox) < 1e6 && std::abs(oy) < 1e6 &&
        r.intersects(QRect(int(ox) - 20, int(oy) - 90, 140, 120)))
        return 86;
    return 0;
}

// The world box of a block of pixels.
Caja_Mundo mundo_de_zona(const QRect& r) {
    const auto& v = W.Vista_Estado;
    const double k = v.K == 0 ? 1 : v.K;
    Caja_Mundo c;
    const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
    c.Pon(v.X0 + r.left() * v.Escala - dx, v.Y0 + (v.Alto_Pantalla - r.bottom() - 1) * v.Escala / k - dy);
    c.Pon(v.X0 + (r.right() + 1) * v.Escala - dx, v.Y0 + (v.Alto_Pantalla - r.top()) * v.Escala / k - dy);
    return c;
}

// Paints the area `r` of the drawing on `b` (the picture's size, its other pixels left as they
// are) the way the full redraw paints it; false when something met on the way cannot be painted
// by areas.
bool zona_pinta_area(Picture& b, const QRect& r, const Alcance_Puntos& ap, int margen_pol) {
    Trabajo& w = W;
    const auto& f = w.Ver_Flags;
    const auto& t = f.Terreno;
    {
        QImage& img = b.Imagen();
        const QRgb fondo = mdt::Rgb_Qt(b.BackColor);
        for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + r.left(), r.width(), fondo);
    }
    b.DrawMode = Picture::Modo_Copia;
    b.DrawWidth = 1;
    b.DrawStyle = 0;
    // The terrain: the triangles reaching the area, in the passes of the full redraw.
    const bool bandas = t.Curvas_Ver == 1 && t.MDT_Coloreado > 0 && w.NTri >= 0;
    const bool caras = t.MDT_Ver == 1 && t.MDT_Coloreado == 0;
    const bool lineas = t.MDT_Ver == 1 && t.MDT_Coloreado_Opcion == 1;
    if (bandas || caras || lineas) {
        std::vector<int32_t> tris = Zona_Triangulos_En_Caja(mundo_de_zona(r.adjusted(-3, -3, 3, 3)));
        auto& m = Mover;
        const std::vector<int32_t> antes = std::exchange(m.Mover_Triangulos, std::move(tris));
        const int32_t vertices = Terreno_Vista.NVertices_Mostrados;
        // The band pass writes its count into the entities panel; the area's own count must not
        // stay there.
        struct Vuelta {
            std::vector<int32_t> antes;
            int32_t vertices;
            bool bandas;
            ~Vuelta() {
                Mover.Mover_Triangulos = std::move(antes);
                Terreno_Vista.NVertices_Mostrados = vertices;
                if (bandas) Ventana().Control_Texto(QStringLiteral("labN5"), QString::number(vertices));
            }
        } vuelta{antes, vertices, bandas};
        if (bandas) Dibujo_Curvado_Color1(b, 1);
        if (caras) Dibuja_Triangulos(b, 1);
        if (lineas) Dibuja_Triangulos2(b, 1);
    }
    // Polylines reaching the area, in their order.
    if (f.Polilineas_Ver == 1 && w.NPol > 0) {
        const Caja_Mundo c = mundo_de_zona(r.adjusted(-margen_pol, -margen_pol, margen_pol, margen_pol));
        std::vector<int32_t> pols;
        if (!Zona_Polilineas_En_Caja(c, pols)) return false;
        const int32_t convertidos = Pintores.Vertices_Total;
        for (int32_t q : pols) Dibuja_Polilinea1(b, 0, q);
        Pintores.Vertices_Total = convertidos;
    }
    // Points whose symbols or labels reach the area, in their order.
    if (f.Puntos_Ver() == 1 && w.NPuntos > 0) {
        std::vector<int32_t> pts;
        // A point left of the area reaches it with what it draws on its right, and so on.
        if (!Zona_Puntos_En_Caja(mundo_de_zona(r.adjusted(-ap.der - 2, -ap.aba - 2, ap.izq + 2, ap.arr + 2)), pts)) return false;
        int32_t c = f.Puntos_Color_Fijo();
        Color_Fondo_Mira(c, b);
        w.Ver_Flags.Puntos_Color_Fijo() = c;
        Dibuja_Puntos_Lista(b, pts);
        Pintores.Ptos_Visibles = Zona_Puntos_Visibles();
    } else {
        Pintores.Ptos_Visibles = 0;
    }
    if (f.Textos_Ver() == 1 && w.NTex > 0) Dibuja_Textos(b);
    b.DrawStyle = 0;
    return true;
}

// Notes why the redraw paints the whole picture; false.
bool motivo(int n) {
    zona().Motivo = n;
    return false;
}

} // namespace

// Keeps the picture the last redraw left, if it still is that one.
void zona_guarda_picture() {
    auto& z = zona();
    if (z.Valida && z.Pic && z.Guardada.isNull() && z.Pic->Escrituras() == z.Escrituras) z.Guardada = z.Pic->Imagen();
}

void Redibujo_Zona_Marca(double x0, double y0, double x1, double y1) {
    auto& z = zona();
    z.Pendiente = true;
    zona_guarda_picture();
    z.Cajas = true;
    if (!zona_entidades_pintadas(false)) z.Desbordada = true;
    Caja_Mundo c;
    c.Pon(x0, y0), c.Pon(x1, y1);
    if (c.Vacia()) z.Desbordada = true;
    z.Marcada.Pon(c);
}

void Redibujo_Zona_Marca_Paso(const std::shared_ptr<const Paso_Puntos>& paso, bool antes) {
    auto& z = zona();
    z.Pendiente = true;
    if (!paso || !zona_entidades_pintadas(true)) {
        z.Desbordada = true;
        return;
    }
    zona_guarda_picture();
    z.Pasos.emplace_back(paso, antes);
    if (antes) z.Marcada.Pon(zona_caja_de_paso(*paso));
    else z.Pasos_Atras.push_back(paso);
}

void Redibujo_Zona_Olvida() {
    auto& z = zona();
    z.Pendiente = false, z.Desbordada = false, z.Marcada = Caja_Mundo{}, z.Pasos_Atras.clear();
    z.Pasos.clear(), z.Cajas = false;
    z.Guardada = QImage();
}

void Redibujo_Zona_Invalida() {
    zona().Valida = false;
    Redibujo_Zona_Olvida();
}

int Redibujo_Zona_Motivo() { return zona().Motivo; }

bool Redibujo_Zona_Ultima(QRect* area) {
    if (area) *area = zona().Ultima_Zona;
    return zona().Ultima;
}

void Redibujo_Zona_Pintado(const Picture& pic) {
    auto& z = zona();
    z.Clave = clave_zona(pic);
    z.Escrituras = pic.Escrituras();
    z.Pic = &pic;
    // Selection marks painted with the rest are not the redraw's to keep track of.
    const auto& s = Seleccion;
    z.Valida = pic.Imagen().depth() == 32 && s.NSelPto == 0 && s.NSelPol == 0 && s.NSelTex == 0 && s.NSelTri == 0;
    zona_anota_entidades();
    z.Ultima = false;
    z.Ultima_Zona = QRect();
    Redibujo_Zona_Olvida();
}

bool Redibujo_Zona_Pinta(Picture& pic, bool todo_en_pantalla) {
    auto& z = zona();
    const bool marcas = z.Pendiente, desbordada = z.Desbordada;
    const bool pendiente = marcas && !desbordada;
    Caja_Mundo marcada = z.Marcada;
    for (const auto& p : z.Pasos_Atras) marcada.Pon(zona_caja_de_paso(*p));
    // The texts are those painted, and the polylines too but for what a step's deletes made of them.
    bool entidades = false;
    {
        const Trabajo& w = W;
        entidades = w.NTex == z.NTex && zona_mismos(w.Texto_Datos, z.Tex, w.NTex);
        if (entidades && !(w.NPol == z.NPol && zona_mismos(w.Poli_Datos, z.Pol, w.NPol))) {
            entidades = !z.Cajas && z.Pasos.size() == 1;
            if (entidades) {
                const auto& [p, adelante] = z.Pasos.front();
                entidades = adelante ? zona_polilineas_del_paso(z.Pol, z.NPol, w.Poli_Datos, w.NPol, *p)
                                     : zona_polilineas_del_paso(w.Poli_Datos, w.NPol, z.Pol, z.NPol, *p);
            }
        }
    }
    QImage guardada = std::move(z.Guardada);
    const auto pasos = std::move(z.Pasos);
    Redibujo_Zona_Olvida();
    // Written since the last redraw: only the picture it left, kept by the mark, will do.
    const bool de_nuevo = pic.Escrituras() != z.Escrituras;
    if (!de_nuevo) guardada = QImage();
    else if (guardada.size() != std::as_const(pic).Imagen().size() || guardada.format() != std::as_const(pic).Imagen().format())
        guardada = QImage();
    if (!pendiente || !z.Valida || !entidades || z.Pic != &pic || (de_nuevo && guardada.isNull()) || !pic.Superpuestos().empty())
        return motivo(!marcas ? 0 : desbordada || !entidades ? 9 : 1);
    // The height range is worked out again by the painting (an undo brings back the one stored
    // with the drawing): it is compared after it.
    Clave_Zona clave = clave_zona(pic);
    clave.ZMax = z.Clave.ZMax, clave.ZMin = z.Clave.ZMin;
    if (!(clave == z.Clave)) return motivo(2);
    if (!(W.Vista_Estado.Escala > 0)) return motivo(3);
    if (marcada.Vacia()) {
        // Nothing drawn changed.
        zona_anota_entidades();
        z.Ultima = true, z.Ultima_Zona = QRect();
        return true;
    }
    const Alcance_Puntos ap = zona_alcance_puntos(pasos);
    if (!ap.valido) return motivo(4);
    const int mpol = W.Ver_Flags.Polilineas_Ver == 1 && W.NPol > 0 ? zona_margen_polilineas() : 0;
    // What the edit touched, in pixels, widened by all that its entities may have drawn around.
    const double ax = Pantalla_Xd(marcada.x0), bx = Pantalla_Xd(marcada.x1);
    const double ay = Pantalla_Yd(marcada.y1), by = Pantalla_Yd(marcada.y0);
    if (!std::isfinite(ax + bx + ay + by)) return motivo(5);
    const int ancho = pic.Ancho(), alto = pic.Alto();
    const int m = std::max(mpol, 4) + 2;
    const double x0 = std::floor(std::min(ax, bx)) - std::max(m, ap.izq + 2), x1 = std::ceil(std::max(ax, bx)) + std::max(m, ap.der + 2);
    const double y0 = std::floor(std::min(ay, by)) - std::max(m, ap.arr + 2), y1 = std::ceil(std::max(ay, by)) + std::max(m, ap.aba + 2);
    if (x1 < 0 || y1 < 0 || x0 >= ancho || y0 >= alto) {
        // Nothing of it in the picture.
        zona_anota_entidades();
        z.Ultima = true, z.Ultima_Zona = QRect();
        return true;
    }
    const QRect r = QRect(QPoint(int(std::max(0.0, x0)), int(std::max(0.0, y0))),
                          QPoint(int(std::min<double>(ancho - 1, x1)), int(std::min<double>(alto - 1, y1))));
    if (int64_t(r.width()) * r.height() * 3 > int64_t(ancho) * alto) return motivo(6);
    if (const int e = zona_estorba(pic, r)) return motivo(e);
    // The area is painted on a picture of the same size and view: every painter works out the
    // same pixels as in the whole picture.
    Picture& b = z.Borrador;
    if (b.Ancho() != ancho || b.Alto() != alto || std::as_const(b).Imagen().format() != std::as_const(pic).Imagen().format()) {
        b = Picture();
        b.Redimensiona(ancho, alto);
    }
    b.BackColor = pic.BackColor;
    b.ForeColor = pic.ForeColor;
    b.FillStyle = pic.FillStyle;
    b.FillColor = pic.FillColor;
    b.Font = pic.Font;
    b.Superpuestos_Borra();
    bool hecho = false;
    {
        // No other redraw may come in meanwhile.
        const Cede_Suspendida sin_ceder;
        hecho = zona_pinta_area(b, r, ap, mpol);
    }
    // What the painting worked out (the height range, the colours) must be what the whole
    // picture was painted with.
    if (!hecho || !(clave_zona(pic) == z.Clave)) return motivo(8);
    const QImage& o = std::as_const(b).Imagen();
    if (de_nuevo) pic.Imagen() = std::move(guardada);
    QImage& d = pic.Imagen_Zona(r);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(d.scanLine(y) + size_t(r.left()) * 4, o.constScanLine(y) + size_t(r.left()) * 4, size_t(r.width()) * 4);
    if (todo_en_pantalla) Ventana().Dibujo_Refresca();
    z.Escrituras = pic.Escrituras();
    zona_anota_entidades();
    z.Ultima = true;
    z.Ultima_Zona = r;
    z.Motivo = 0;
    return true;
}

} // namespace qlm
