#include "view/redibujo_zona.h"
#include "view/triangulos_indice.h"
#include "view/capa_terreno.h"

#include "core/estado.h"
#include "platform/cede.h"
#include "view/bloques_cuenta.h"
#include "view/capas_estado.h"
#include "view/caras3d.h"
#include "view/colores_z.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "view/escala_grafica.h"
#include "view/foto_estado.h"
#include "view/gdi.h"
#include "view/interaccion.h"
#include "view/marcas.h"
#include "view/mdt_extremos.h"
#include "view/mover_estado.h"
#include "view/pinta_bandas.h"
#include "view/pinta_enlaces.h"
#include "view/pinta_geometria.h"
#include "view/pinta_mdt.h"
#include "view/pinta_mdt_marco.h"
#include "view/pinta_puntos.h"
#include "view/pintores.h"
#include "view/poli_edicion_estado.h"
#include "view/redibujo_zona_consultas.h"
#include "view/redibujo_zona_curvas.h"
#include "view/redibujo_zona_entidades.h"
#include "view/sel_estado.h"
#include "view/terreno_vista.h"
#include "view/transformaciones.h"
#include "work/pintores_estado.h"
#include "work/seleccion_estado.h"
#include "work/ventana.h"
#include "work/ventana_fija.h"
#include "work/vista.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace qlm {

namespace {

// Pixels around the box of the corners of the triangles an edit changed that their painting may
// cover.
constexpr int Zona_Margen_Terreno = 2;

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
    // The contours' colours (set on unpacking when unset) colour nothing else: they count only
    // while contours are drawn.
    if (!Zona_Curvas_Visibles()) c.Flags.Terreno.Color_Finas = c.Flags.Terreno.Color_Maestras = 0;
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
    // The point and triangle arrays it painted, shared with the work's; let go of before an edit
    // writes them in place (Redibujo_Zona_Suelta), which then marks what it changed.
    struct {
        Arreglo<double> X, Y, Z;
        Arreglo<QString> Num, Cod;
        Arreglo<int16_t> Capa;
        Arreglo<int32_t> T1, T2, T3;
        bool Tomadas = false;
    } Ptos;
    // The marks since.
    // The counts of points and triangles the marked steps leave (those painted, with no marks).
    int32_t NPuntos_Marca = 0, NTri_Marca = 0;
    bool Pendiente = false;
    bool Desbordada = false;               // a mark that cannot be bounded
    Caja_Mundo Marcada;
    bool Marcada_Pol = false;              // a polyline through a point deleted is in it
    std::vector<std::shared_ptr<const Paso_Puntos>> Pasos_Atras;
    // Every step marked, and whether it goes forward; whether boxes were marked besides.
    std::vector<std::pair<std::shared_ptr<const Paso_Puntos>, bool>> Pasos;
    bool Cajas = false;
    // The picture as the last redraw left it, when a mark found it so: what runs between the mark
    // and the redraw may clear it (an undo unpacks the drawing), and a full redraw would paint over
    // whatever it drew then.
    QImage Guardada;
    // It was kept before selection marks were painted over it.
    bool Bajo_Marcas = false;
    // The last redraw.
    bool Ultima = false;
    QRect Ultima_Zona;
    int Ultima_Areas = 0;
    bool Ultima_Terreno_Guardado = false;  // the terrain of its areas taken from the kept picture
    int Motivo = 0;
    Picture Borrador;                      // where an area is painted before it is copied in
    // Blocks of the picture written since the last redraw by code that knew where it wrote (a
    // drag's erasing and preview), each with the pixels it wrote over, oldest first: put back
    // newest first, they give the picture the redraw left. They hold while the picture's writes
    // are those counted after the newest.
    struct Apartado {
        QRect Zona;
        QImage Pixeles;
    };
    std::vector<Apartado> Apartados;
    uint64_t Escrituras_Apartados = 0;
};

Zona_Estado& zona() {
    static Zona_Estado z;
    return z;
}
const Reinicio_Registrado Redibujo_Zona_reinicio{[] {
    auto& z = zona();
    z.Valida = false, z.Pendiente = false, z.Desbordada = false, z.Marcada = Caja_Mundo{}, z.Marcada_Pol = false;
    z.Pasos_Atras.clear();
    z.Pasos.clear(), z.Cajas = false;
    z.Ultima = false, z.Ultima_Zona = QRect(), z.Ultima_Areas = 0;
    z.Pic = nullptr;
    z.Pol = {}, z.Tex = {};
    z.Ptos = {};
    z.Apartados.clear();
}};

// Notes the entities painted: a mark then tells whether anything else changed since.
void zona_anota_entidades() {
    auto& z = zona();
    const Trabajo& w = W;
    z.Pol = w.Poli_Datos, z.Tex = w.Texto_Datos;
    z.NPuntos = w.NPuntos, z.NTri = w.NTri, z.NPol = w.NPol, z.NTex = w.NTex;
    z.NPuntos_Marca = w.NPuntos, z.NTri_Marca = w.NTri;
    auto& c = z.Ptos;
    c.X = w.PtoX, c.Y = w.PtoY, c.Z = w.PtoZ, c.Num = w.PtoNum, c.Cod = w.PtoCod, c.Capa = w.PtoCapa;
    c.T1 = w.Tri1, c.T2 = w.Tri2, c.T3 = w.Tri3;
    c.Tomadas = true;
}

// Whether the points and triangles are still those painted, untouched: their arrays are the copies
// taken then.
bool zona_puntos_pintados() {
    const auto& z = zona();
    const Trabajo& w = W;
    const auto& c = z.Ptos;
    const auto mismo = [](const auto& a, const auto& b) { return a.Comparte_Con(b) || (a.Tamano() == 0 && b.Tamano() == 0); };
    return c.Tomadas && w.NPuntos == z.NPuntos && w.NTri == z.NTri && mismo(c.X, w.PtoX) && mismo(c.Y, w.PtoY) &&
           mismo(c.Z, w.PtoZ) && mismo(c.Num, w.PtoNum) && mismo(c.Cod, w.PtoCod) && mismo(c.Capa, w.PtoCapa) &&
           mismo(c.T1, w.Tri1) && mismo(c.T2, w.Tri2) && mismo(c.T3, w.Tri3);
}

// Entries 1..n of two arrays alike: shared storage, or (a write through one detached it: the
// scratch text 0, a repair that changed nothing) equal entries.
template <class T>
bool zona_mismos(const Arreglo<T>& a, const Arreglo<T>& b, int32_t n) {
    if (n <= 0) return true;
    if (a.Comparte_Con(b) || (a.Tamano() == 0 && b.Tamano() == 0)) return true;
    if (n > 200000 || a.Limite_Superior() < n || b.Limite_Superior() < n) return false;
    const auto x = a.Datos(), y = b.Datos();
    return std::equal(x.begin() + 1, x.begin() + 1 + std::max(n, 0), y.begin() + 1);
}

// Whether the polylines and texts (and with `cuentas` the number of points and triangles) are
// still those the picture was painted with: an edit that marks its box changes nothing else.
// Without `entidades`, polylines and texts may have changed: the redraw finds where.
bool zona_entidades_pintadas(bool cuentas, bool entidades = true) {
    const auto& z = zona();
    const Trabajo& w = W;
    if (!z.Valida) return false;
    if (entidades && (w.NPol != z.NPol || w.NTex != z.NTex || !zona_mismos(w.Poli_Datos, z.Pol, w.NPol) ||
                      !zona_mismos(w.Texto_Datos, z.Tex, w.NTex)))
        return false;
    return !cuentas || (w.NPuntos == z.NPuntos && w.NTri == z.NTri);
}

// The box of what a step changes, worked out on the arrays as they are before it: the points it
// deletes, the corners of the triangles it removes and every polyline through a deleted point
// (`con_pol` is set when there was one).
Caja_Mundo zona_caja_de_paso(const Paso_Puntos& p, bool& con_pol) {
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
            con_pol = true;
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

// How far the symbol of a point reaches from its pixel: the ring (whose stamp is r + W + 2 each
// way), the small cross of labels in metres, and with `cruz` the cross of a station's name ('+',
// drawn as wide as a label is high with the symbol's pen; '@' half that) or a block mark.
int zona_simbolo(int ancho, int h, bool metros, bool cruz) {
    const int r = int(std::abs(pinta::CLng(h * 0.1 / 2)));
    int s = metros ? std::max(int(std::abs(pinta::CLng(0.3 * h))), r) + 2 : r + ancho + 2;
    if (cruz) s = std::max(s, h + ancho + 1);
    return s;
}

// The reach of the point drawings. Not bounded when labels show the points' numbers (every later
// point is renumbered by a delete).
// With `propio`, the reach of the drawings of the points the steps delete, rewrite or append alone
// (as they were and are), not of every point: what those points drew is all that changes around
// them. Otherwise that of any point of the work, from the figures kept of every point.
// Labels count only where they are drawn.
Alcance_Puntos zona_alcance_puntos(const std::vector<std::pair<std::shared_ptr<const Paso_Puntos>, bool>>& pasos,
                                   bool propio = false) {
    const Trabajo& w = W;
    const auto& vf = w.Ver_Flags;
    Alcance_Puntos a;
    if (vf.Puntos_Ver() != 1) return a;
    const int ancho = pinta::Simbolo_Pixeles(vf.Rotulo_Pixeles());
    const bool metros = vf.Rotulo_Unidad() != 0;
    const int h = std::abs(metros ? pinta::Altura_Rotulo(ancho, true, vf.Rotulo_Metros(), w.Vista_Estado.Escala)
                                  : pinta::Altura_Rotulo(ancho, false, 0, 0));
    const auto es_cruz = [&w](const QString& num, const QString& cod) {
        return num.startsWith(QLatin1Char('+')) || num.contains(QLatin1Char('@')) ||
               (w.Ver_Bloques == 1 && cod.contains(QLatin1String("**")));
    };
    // The symbol, a cross of names with '+' or '@', the block mark.
    bool cruz = !propio && (Zona_Hay_Cruces() || w.Ver_Bloques == 1);
    for (const auto& [p, adelante] : pasos) {
        for (size_t k = 0; k < p->Num.size(); ++k)
            cruz = cruz || es_cruz(p->Num[k], k < p->Cod.size() ? p->Cod[k] : QString());
        for (const auto* l : {&p->Antes, &p->Despues, &p->Anadidos})
            for (const Punto_Valores& v : *l) cruz = cruz || es_cruz(v.Num, v.Cod);
    }
    const int s = zona_simbolo(ancho, h, metros, cruz);
    a.izq = a.der = a.arr = a.aba = s;
    const pinta::Rotulos_Interruptores rv = pinta::Rotulos_Ver();
    const bool numero = rv.Numero || Pintores.Rotulo_X == 1 || Pintores.Rotulo_Y == 1;
    if (!rv.Rotulos || h == 0 || !(numero || rv.Cota || rv.Codigo || rv.Nombre)) return a;
    // A point's number label is its index: a step that deletes points, or puts deleted ones back,
    // renumbers every point after them, and their labels change wherever they are. Steps that only
    // rewrite or append points leave every other number as it was.
    if (rv.Numero && std::any_of(pasos.begin(), pasos.end(), [](const auto& p) { return !p.first->Sin_Borrados(); })) {
        a.valido = false;
        return a;
    }
    int32_t mayor = w.NPuntos;
    for (const auto& [p, adelante] : pasos) mayor = std::max(mayor, p->NPuntos_Antes + int32_t(p->Anadidos.size()));
    const int cifras = rv.Numero ? int(QString::number(mayor).size()) + 2 : 0;
    auto [nombre, codigo] = propio ? std::pair<int, int>{0, 0} : Zona_Rotulos_Largos();
    // The labels of the points a step deleted, painted before it, and of those it rewrites or
    // appends, as they were and are.
    double z_paso = 0;
    for (const auto& [p, adelante] : pasos) {
        for (const QString& t : p->Num) nombre = std::max(nombre, int(t.size()));
        for (const QString& t : p->Cod) codigo = std::max(codigo, int(t.size()));
        for (double v : p->Z) z_paso = std::max(z_paso, std::abs(v));
        for (const auto* l : {&p->Antes, &p->Despues, &p->Anadidos})
            for (const Punto_Valores& v : *l) {
                nombre = std::max(nombre, int(v.Num.size())), codigo = std::max(codigo, int(v.Cod.size()));
                z_paso = std::max(z_paso, std::abs(v.Z));
            }
    }
    int cota = 0;
    if (rv.Cota) {
        const double z = propio ? z_paso : std::max(Zona_Cota_Maxima(), z_paso);
        const int decimales = std::clamp<int>(pinta::Rotulos_Lee().Decimales_Z, 0, 20);
        cota = std::isfinite(z) && z < 1e300 ? int(std::log10(std::max(z, 1.0))) + 4 + decimales : 400;
    }
    const int64_t caracteres = int64_t(nombre) + codigo + cota + cifras + (Pintores.Rotulo_X == 1 ? 24 : 0) +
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
    a.izq = std::max(s, int(vertical ? 4 * c + h : 2));
    a.der = std::max(s, int(c + largo));
    a.arr = std::max(s, int(3 * c + (vertical ? largo : 0) + 2));
    a.aba = std::max(s, int(c + 2 * h + 2));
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
int zona_estorba(const Picture& pic, const std::vector<QRect>& rs) {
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
    // Contours that cannot be painted by areas, the slope map, the grid, blocks, the ray. A rubber
    // band being drawn is put back over the areas as over the whole picture.
    if (const int c = Zona_Curvas_Estorba()) return c;
    if (t.Mapa_Pendientes == 1 || f.Cuadricula.Cuadricula_Ver() == 1) return 75;
    if ((w.Ver_Bloques == 1 && Bloques_Cuenta.Bloques_Numero > 0) || Captura.Solo_Bloques == -1) return 76;
    if (w.NPuntos > 0 && w.PtoNum.Limite_Superior() >= 0 && std::as_const(w).PtoNum[0] == QLatin1String("Bloque")) return 77;
    if (Poli_Edicion.Rayo_Visible == -1) return 78;
    // Triangles painted in an order of their own, or by a method that colours them by number.
    if (t.MDT_Ver == 1 && t.MDT_Coloreado == 0 && (t.MDT_Metodo == 2 || Triangulos_En_Orden())) return 80;
    if (f.Polilineas_Ver == 1 && (Polilineas_En_Orden() || Pintores.Ver_Vertices_Pol == -1 || Pintores.Ver_Sentido_Pol == -1))
        return 81;
    // The linear work of a plan.
    if (const int o = Zona_Obra_Lineal()) return o;
    const int alto = pic.Alto();
    // The scale bar is repainted with the areas once its corner is settled for the view; the
    // axes at the origin always are (see zona_pinta_area).
    const bool barra = Vista.Escala_Grafica_Ver == -1 && !Escala_Grafica_Zona_Posible();
    const QRect caja_barra = barra ? Escala_Grafica_Pantalla() : QRect();
    for (const QRect& r : rs) {
        // The colour scale down the left side.
        if (Vista.Escala_Color_Ver == -1 && r.intersects(QRect(0, 0, 280, alto))) return 84;
        if (barra && r.intersects(caja_barra)) return 85;
    }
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

// A few boxes of the work, found by place: which of them a point or a box meets.
class Cajas_Indice {
public:
    explicit Cajas_Indice(std::vector<Caja_Mundo> cajas) : cajas_(std::move(cajas)) {
        for (const Caja_Mundo& c : cajas_) todo_.Pon(c);
        lado_ = cajas_.size() <= 4 ? 1 : std::min<int>(64, int(std::ceil(std::sqrt(double(cajas_.size())))) * 2);
        celdas_.assign(size_t(lado_) * size_t(lado_), {});
        for (size_t k = 0; k < cajas_.size(); ++k) {
            const auto [a, b, c, d] = celdas(cajas_[k]);
            for (int y = b; y <= d; ++y)
                for (int x = a; x <= c; ++x) celdas_[size_t(y) * size_t(lado_) + size_t(x)].push_back(int32_t(k));
        }
    }
    const std::vector<Caja_Mundo>& Cajas() const { return cajas_; }
    const Caja_Mundo& Todo() const { return todo_; }
    bool Contiene(double x, double y) const {
        if (!(x >= todo_.x0 && x <= todo_.x1 && y >= todo_.y0 && y <= todo_.y1)) return false;
        for (int32_t k : celdas_[size_t(celda(y, todo_.y0, todo_.y1)) * size_t(lado_) + size_t(celda(x, todo_.x0, todo_.x1))]) {
            const Caja_Mundo& c = cajas_[size_t(k)];
            if (x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1) return true;
        }
        return false;
    }
    bool Toca(const Caja_Mundo& k) const {
        if (!Cajas_Tocan(k, todo_)) return false;
        const auto [a, b, c, d] = celdas(k);
        for (int y = b; y <= d; ++y)
            for (int x = a; x <= c; ++x)
                for (int32_t j : celdas_[size_t(y) * size_t(lado_) + size_t(x)])
                    if (Cajas_Tocan(k, cajas_[size_t(j)])) return true;
        return false;
    }

private:
    std::vector<Caja_Mundo> cajas_;
    Caja_Mundo todo_;
    int lado_ = 1;
    std::vector<std::vector<int32_t>> celdas_;
    int celda(double v, double a, double b) const {
        const double f = b > a ? (v - a) / (b - a) * lado_ : 0;
        return std::clamp(std::isfinite(f) ? int(f) : 0, 0, lado_ - 1);
    }
    std::array<int, 4> celdas(const Caja_Mundo& c) const {
        return {celda(c.x0, todo_.x0, todo_.x1), celda(c.y0, todo_.y0, todo_.y1), celda(c.x1, todo_.x0, todo_.x1),
                celda(c.y1, todo_.y0, todo_.y1)};
    }
};

// The triangles whose box meets one of the boxes, ascending.
std::vector<int32_t> triangulos_en_cajas(const Cajas_Indice& cajas) {
    if (cajas.Cajas().size() == 1) return Zona_Triangulos_En_Caja(cajas.Cajas().front());
    const Trabajo& w = W;
    const int32_t nt = std::min({w.NTri, w.Tri1.Limite_Superior(), w.Tri2.Limite_Superior(), w.Tri3.Limite_Superior()});
    std::vector<int32_t> r;
    if (nt < 0 || !Hay_Triangulos(w)) return r;
    if (nt >= 20000) {
        // Every box in one query: the candidates come sorted once, not each box's apart.
        if (Cache_Triangulos* g = Triangulos_Indice_Sin_Esperar()) {
            std::vector<Rejilla_Cajas::Consulta_Caja> qs;
            qs.reserve(cajas.Cajas().size());
            for (const Caja_Mundo& k : cajas.Cajas()) qs.push_back({k.x0, k.y0, k.x1, k.y1});
            if (g->cajas.Consulta(qs, r)) {
                std::erase_if(r, [nt](int32_t t) { return t < 0 || t > nt; });
                return r;
            }
            r.clear();
        }
    }
    // Those meeting the box around them all, then each one's own box.
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), d = w.Tri3.Datos();
    for (int32_t t : Zona_Triangulos_En_Caja(cajas.Todo())) {
        Caja_Mundo k;
        bool mala = false;
        for (int32_t i : {a[size_t(t)], b[size_t(t)], d[size_t(t)]}) {
            mala = mala || i < 0 || size_t(i) >= X.size() || size_t(i) >= Y.size();
            if (!mala) k.Pon(X[size_t(i)], Y[size_t(i)]);
        }
        if (mala || cajas.Toca(k)) r.push_back(t);
    }
    return r;
}

// The points within one of the boxes, ascending; false as Zona_Puntos_En_Caja. A few boxes are
// asked one by one, many by the box around them all.
bool puntos_en_cajas(const Cajas_Indice& cajas, std::vector<int32_t>& r) {
    const auto& cs = cajas.Cajas();
    if (cs.size() <= 8) {
        for (const Caja_Mundo& c : cs)
            if (!Zona_Puntos_En_Caja(c, r)) return false;
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        return true;
    }
    std::vector<int32_t> todos;
    if (!Zona_Puntos_En_Caja(cajas.Todo(), todos)) return false;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    for (int32_t i : todos)
        if (cajas.Contiene(X[size_t(i)], Y[size_t(i)])) r.push_back(i);
    return true;
}

// The polylines that reach one of the boxes, ascending; false as Zona_Polilineas_En_Caja.
bool polilineas_en_cajas(const Cajas_Indice& cajas, std::vector<int32_t>& r) {
    if (cajas.Cajas().size() == 1) return Zona_Polilineas_En_Caja(cajas.Cajas().front(), r);
    std::vector<int32_t> todas;
    if (!Zona_Polilineas_En_Caja(cajas.Todo(), todas)) return false;
    const Trabajo& w = W;
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    for (int32_t q : todas) {
        const auto& pol = std::as_const(w.Poli_Datos)[q];
        const auto v = pol.Vertices.Datos();
        Caja_Mundo k;
        for (size_t j = 1; j <= size_t(pol.NVertices); ++j) k.Pon(X[size_t(v[j])], Y[size_t(v[j])]);
        if (cajas.Toca(k)) r.push_back(q);
    }
    return true;
}

// Paints the area `r` of the drawing on `b` (the picture's size, its other pixels left as they
// are) the way the full redraw paints it; false when something met on the way cannot be painted
// by areas.
bool zona_pinta_area(Picture& b, const std::vector<QRect>& rs, const Alcance_Puntos& ap, int margen_pol,
                     int32_t terreno_intacto) {
    Trabajo& w = W;
    const auto& f = w.Ver_Flags;
    const auto& t = f.Terreno;
    {
        QImage& img = b.Imagen();
        const QRgb fondo = mdt::Rgb_Qt(b.BackColor);
        for (const QRect& r : rs)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + r.left(), r.width(), fondo);
    }
    // The boxes of the work each thing painted must reach.
    const auto en_mundo = [&rs](int izq, int arr, int der, int aba) {
        std::vector<Caja_Mundo> c;
        for (const QRect& r : rs) c.push_back(mundo_de_zona(r.adjusted(-izq, -arr, der, aba)));
        return Cajas_Indice(std::move(c));
    };
    b.DrawMode = Picture::Modo_Copia;
    b.DrawWidth = 1;
    b.DrawStyle = 0;
    // The terrain: the triangles reaching the area, in the passes of the full redraw.
    const bool bandas = t.Curvas_Ver == 1 && t.MDT_Coloreado > 0 && w.NTri >= 0;
    const bool caras = t.MDT_Ver == 1 && t.MDT_Coloreado == 0;
    const bool lineas = t.MDT_Ver == 1 && t.MDT_Coloreado_Opcion == 1;
    const bool curvas = Zona_Curvas_Visibles();
    if (bandas || caras || lineas || curvas) {
        std::vector<int32_t> tris = triangulos_en_cajas(en_mundo(3, 3, 3, 3));
        // Edits that changed nothing the bands are painted from (points appended off the model or
        // relabelled): the bands and lines of the areas are those of the terrain's kept picture,
        // as long as it still is the terrain's (the same view, colours and height range) and no
        // triangle reaching the areas has a corner among the points appended.
        bool guardado = false;
        if (terreno_intacto > 0 && bandas && !caras && Colores_Z.Colores_Z_Pasos != 0) {
            MaxMin_MDT();
            const auto a = w.Tri1.Datos(), c = w.Tri2.Datos(), d = w.Tri3.Datos();
            const auto esquina = [terreno_intacto](int32_t i) { return i >= 1 && i <= terreno_intacto; };
            const bool fuera = std::any_of(tris.begin(), tris.end(), [&](int32_t k) {
                const size_t u = size_t(k);
                return k < 0 || u >= a.size() || u >= c.size() || u >= d.size() || !esquina(a[u]) || !esquina(c[u]) ||
                       !esquina(d[u]);
            });
            if (!fuera && Capa_Terreno_Toma_Zona(b, rs)) {
                guardado = zona().Ultima_Terreno_Guardado = true;
                Terreno_Cuenta_Olvida();
                tris.clear();
            }
        }
        auto& m = Mover;
        const bool pinta = !guardado;
        const std::vector<int32_t> antes = std::exchange(m.Mover_Triangulos, std::move(tris));
        const int32_t vertices = Terreno_Vista.NVertices_Mostrados;
        // The band pass writes its count into the entities panel; the area's own count must not
        // stay there, nor the whole picture's, which no longer holds.
        // Stored contours drawn over the bands write the count last, of the whole set: it stays.
        const bool almacenadas = curvas && t.Curvas_Metodo == 2;
        struct Vuelta {
            std::vector<int32_t> antes;
            int32_t vertices;
            bool de_vista;
            bool olvida, rehace;
            ~Vuelta() {
                Mover.Mover_Triangulos = std::move(antes);
                Terreno_Vista.NVertices_Mostrados = vertices;
                Terreno_Vista.Cuenta_De_Vista = de_vista;
                if (olvida) Terreno_Cuenta_Olvida();
                else if (rehace) Ventana().Control_Texto(QStringLiteral("labN5"), QString::number(vertices));
            }
        } vuelta{antes, vertices, Terreno_Vista.Cuenta_De_Vista, (bandas || curvas) && !almacenadas && pinta,
                 bandas && almacenadas && pinta};
        if (bandas && pinta) Dibujo_Curvado_Color1(b, 1);
        // The contours over the bands, unless the kept picture gave them with the bands.
        if (curvas && pinta) Zona_Curvas_Pinta(b, en_mundo(4, 4, 4, 4).Cajas());
        if (caras) Dibuja_Triangulos(b, 1);
        if (lineas && pinta) Dibuja_Triangulos2(b, 1);
    }
    Capa_Terreno_Zona(b, rs);
    // The scale bar lies over everything, drawn last where the areas meet it.
    const QRect caja_barra = Vista.Escala_Grafica_Ver == -1 ? Escala_Grafica_Pantalla() : QRect();
    const bool barra = std::any_of(rs.begin(), rs.end(), [&](const QRect& r) { return r.intersects(caja_barra); });
    // Polylines reaching the area, in their order.
    if (f.Polilineas_Ver == 1 && w.NPol > 0) {
        std::vector<int32_t> pols;
        if (!polilineas_en_cajas(en_mundo(margen_pol, margen_pol, margen_pol, margen_pol), pols)) return false;
        const int32_t convertidos = Pintores.Vertices_Total;
        for (int32_t q : pols) Dibuja_Polilinea1(b, 0, q);
        Pintores.Vertices_Total = convertidos;
    }
    // Points whose symbols or labels reach the area, in their order.
    if (f.Puntos_Ver() == 1 && w.NPuntos > 0) {
        std::vector<int32_t> pts;
        // A point left of the area reaches it with what it draws on its right, and so on.
        if (!puntos_en_cajas(en_mundo(ap.der + 2, ap.aba + 2, ap.izq + 2, ap.arr + 2), pts)) return false;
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
    // Over everything, as the full redraw ends: the axes at the origin, then the bar.
    Ejes_XY_Dibuja(b);
    return !barra || Escala_Grafica_Zona(b, caja_barra, rs);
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

namespace {

enum class Marca_Modo { Adelante, Atras, Hecho };

// Marks step `paso`: about to be applied forward or back, or applied forward already. The counts
// of points and triangles must be those the picture and the steps marked before leave, and then
// the step's.
void zona_marca_paso(const std::shared_ptr<const Paso_Puntos>& paso, Marca_Modo modo) {
    auto& z = zona();
    z.Pendiente = true;
    // A step that deletes renumbers the points the polylines run through: the polylines must be
    // those painted. Other steps leave them to the redraw, which finds what changed among them.
    if (!paso || !zona_entidades_pintadas(false, !paso->Sin_Borrados())) {
        z.Desbordada = true;
        return;
    }
    const Paso_Puntos& p = *paso;
    const int32_t np = p.NPuntos_Quedan() + int32_t(p.Anadidos.size()), nt = p.NTri_Quedan() + int32_t(p.Tri_Anadidos.size());
    const Trabajo& w = W;
    bool cuentas = false;
    switch (modo) {
    case Marca_Modo::Adelante:
        cuentas = w.NPuntos == p.NPuntos_Antes && w.NTri == p.NTri_Antes;
        break;
    case Marca_Modo::Atras:
        cuentas = w.NPuntos == np && w.NTri == nt;
        break;
    case Marca_Modo::Hecho:
        cuentas = w.NPuntos == np && w.NTri == nt && z.NPuntos_Marca == p.NPuntos_Antes && z.NTri_Marca == p.NTri_Antes;
        break;
    }
    if (modo != Marca_Modo::Hecho) cuentas = cuentas && w.NPuntos == z.NPuntos_Marca && w.NTri == z.NTri_Marca;
    // Steps that delete renumber the points: they are not marked together with others.
    const bool borra = !p.Sin_Borrados();
    for (const auto& [q, adelante] : z.Pasos)
        if (!q->Sin_Borrados() || borra) cuentas = false;
    if (!cuentas) {
        z.Desbordada = true;
        return;
    }
    zona_guarda_picture();
    z.Pasos.emplace_back(paso, modo != Marca_Modo::Atras);
    if (modo == Marca_Modo::Atras) z.NPuntos_Marca = p.NPuntos_Antes, z.NTri_Marca = p.NTri_Antes;
    else z.NPuntos_Marca = np, z.NTri_Marca = nt;
    // The box of a delete is worked out on the arrays before it: now when it goes forward, at the
    // redraw when it goes back. Other steps are placed at the redraw.
    if (!borra) return;
    if (modo == Marca_Modo::Adelante) z.Marcada.Pon(zona_caja_de_paso(p, z.Marcada_Pol));
    else z.Pasos_Atras.push_back(paso);
}

} // namespace

void Redibujo_Zona_Marca_Paso(const std::shared_ptr<const Paso_Puntos>& paso, bool antes) {
    zona_marca_paso(paso, antes ? Marca_Modo::Adelante : Marca_Modo::Atras);
}

void Redibujo_Zona_Marca_Hecho(const std::shared_ptr<const Paso_Puntos>& paso) { zona_marca_paso(paso, Marca_Modo::Hecho); }

void Redibujo_Zona_Guarda() { zona_guarda_picture(); }

void Redibujo_Zona_Guarda_Marcas() {
    zona_guarda_picture();
    auto& z = zona();
    if (!z.Guardada.isNull()) z.Bajo_Marcas = true;
}

bool Redibujo_Zona_Aparta(const Picture& pic, const QRect& area) {
    auto& z = zona();
    const QImage& img = pic.Imagen();
    const QRect r = area & img.rect();
    const bool tal_cual = z.Apartados.empty() ? pic.Escrituras() == z.Escrituras : pic.Escrituras() == z.Escrituras_Apartados;
    if (!z.Valida || z.Pic != &pic || !tal_cual || r.isEmpty() || img.depth() != 32) {
        z.Apartados.clear();
        return false;
    }
    // The whole picture kept by a mark would be parted from it by the first write: the blocks
    // give it back as well (not the one kept under selection marks, which another redraw takes).
    if (!z.Bajo_Marcas) z.Guardada = QImage();
    z.Apartados.push_back({r, img.copy(r)});
    z.Escrituras_Apartados = pic.Escrituras();
    return true;
}

void Redibujo_Zona_Apartado(const Picture& pic) {
    auto& z = zona();
    if (!z.Apartados.empty()) z.Escrituras_Apartados = pic.Escrituras();
}

bool Redibujo_Zona_Devuelve(Picture& pic) {
    auto& z = zona();
    if (z.Apartados.empty()) return false;
    if (z.Pic != &pic || pic.Escrituras() != z.Escrituras_Apartados) {
        z.Apartados.clear();
        return false;
    }
    const Zona_Estado::Apartado a = std::move(z.Apartados.back());
    z.Apartados.pop_back();
    QImage& d = pic.Imagen_Zona(a.Zona);
    const size_t ancho = size_t(a.Zona.width()) * 4;
    for (int y = 0; y < a.Zona.height(); ++y)
        std::memcpy(d.scanLine(a.Zona.top() + y) + size_t(a.Zona.left()) * 4, a.Pixeles.constScanLine(y), ancho);
    // All put back: the picture is the one the last redraw left.
    if (z.Apartados.empty()) z.Escrituras = pic.Escrituras();
    else z.Escrituras_Apartados = pic.Escrituras();
    return true;
}

void Redibujo_Zona_Olvida() {
    auto& z = zona();
    z.Pendiente = false, z.Desbordada = false, z.Marcada = Caja_Mundo{}, z.Marcada_Pol = false, z.Pasos_Atras.clear();
    z.Pasos.clear(), z.Cajas = false;
    z.Guardada = QImage();
    z.Bajo_Marcas = false;
    z.Apartados.clear();
    z.NPuntos_Marca = z.NPuntos, z.NTri_Marca = z.NTri;
}

void Redibujo_Zona_Invalida() {
    zona().Valida = false;
    zona().Ptos = {};
    Redibujo_Zona_Olvida();
}

void Redibujo_Zona_Suelta() { zona().Ptos = {}; }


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
    Zona_Curvas_Anota();
    z.Ultima = false;
    z.Ultima_Zona = QRect();
    Redibujo_Zona_Olvida();
}

namespace {

// Joins the rectangles that overlap or lie within `cerca` pixels of each other into the rectangle
// around both, until none does; only where that rectangle is no larger than the two together, so
// that many small areas close to each other are not joined into one large one.
void zona_junta(std::vector<QRect>& rs, int cerca) {
    for (bool junto = true; junto && rs.size() > 1;) {
        junto = false;
        std::sort(rs.begin(), rs.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        std::vector<QRect> r;
        std::vector<bool> tomado(rs.size(), false);
        for (size_t i = 0; i < rs.size(); ++i) {
            if (tomado[i]) continue;
            QRect a = rs[i];
            // Those after it start at or right of its left edge; each one taken may widen it.
            for (bool crece = true; crece;) {
                crece = false;
                for (size_t j = i + 1; j < rs.size() && rs[j].left() <= a.right() + cerca + 1; ++j) {
                    if (tomado[j] || !a.adjusted(-cerca, -cerca, cerca, cerca).intersects(rs[j])) continue;
                    const QRect u = a | rs[j];
                    if (int64_t(u.width()) * u.height() >
                        int64_t(a.width()) * a.height() + int64_t(rs[j].width()) * rs[j].height())
                        continue;
                    a |= rs[j];
                    tomado[j] = true;
                    crece = junto = true;
                }
            }
            r.push_back(a);
        }
        rs = std::move(r);
    }
}

// The triangles of the work around each of the points (their triangles' boxes hold them): through
// the pickers' grid when it is at hand for a large model, otherwise by a scan.
void zona_alrededor(std::span<const int32_t> puntos, std::vector<std::vector<int32_t>>& tri) {
    const Trabajo& w = W;
    // A grid being built would be waited for by the next edit: it is used only when at hand.
    if (w.NTri >= 20000 && puntos.size() < 100000 && Triangulos_Indice_Al_Dia()) {
        if (Cache_Triangulos* g = &Indices.Triangulos) {
            const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
            const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), d = w.Tri3.Datos();
            const int32_t nt = std::min({w.NTri, int32_t(a.size()) - 1, int32_t(b.size()) - 1, int32_t(d.size()) - 1});
            tri.assign(puntos.size(), {});
            std::vector<int32_t> c;
            bool hecho = true;
            for (size_t k = 0; k < puntos.size() && hecho; ++k) {
                const int32_t i = puntos[k];
                c.clear();
                hecho = size_t(i) < X.size() && size_t(i) < Y.size() && g->cajas.Consulta(X[size_t(i)], Y[size_t(i)], X[size_t(i)], Y[size_t(i)], c);
                for (int32_t t : c)
                    if (t >= 0 && t <= nt && (a[size_t(t)] == i || b[size_t(t)] == i || d[size_t(t)] == i)) tri[k].push_back(t);
            }
            if (hecho) return;
        }
    }
    Triangulos_Con_Puntos(w, puntos, tri);
}

} // namespace

bool Redibujo_Zona_Pinta(Picture& pic, bool todo_en_pantalla) {
    auto& z = zona();
    z.Ultima_Terreno_Guardado = false;
    // What was written over by blocks since the last redraw is put back in place first: the
    // picture is then the one it left, with no copy of the whole.
    if (z.Pic == &pic)
        while (Redibujo_Zona_Devuelve(pic)) {
        }
    const bool marcas = z.Pendiente, desbordada = z.Desbordada;
    const bool pendiente = marcas && !desbordada;
    const int32_t npuntos = z.NPuntos_Marca, ntri = z.NTri_Marca;
    Caja_Mundo marcada = z.Marcada;
    // Boxes marked as such may hold anything drawn: they are widened as far as anything reaches.
    bool marcada_pol = z.Marcada_Pol || z.Cajas;
    const bool cajas_marcadas = z.Cajas;
    for (const auto& p : z.Pasos_Atras) marcada.Pon(zona_caja_de_paso(*p, marcada_pol));
    // The counts of points and triangles are those the marked steps leave; with no marks, the points
    // and triangles are those painted. After a step that deletes, the polylines are those painted
    // but for what its deletes made of them; otherwise any change of the polylines and texts is
    // placed below.
    bool entidades = false, borra = false, polilineas = true;
    {
        const Trabajo& w = W;
        for (const auto& [p, adelante] : z.Pasos) borra = borra || !p->Sin_Borrados();
        entidades = marcas ? w.NPuntos == npuntos && w.NTri == ntri : zona_puntos_pintados();
        if (entidades && borra && !(w.NPol == z.NPol && zona_mismos(w.Poli_Datos, z.Pol, w.NPol))) {
            entidades = !z.Cajas && z.Pasos.size() == 1;
            if (entidades) {
                const auto& [p, adelante] = z.Pasos.front();
                entidades = adelante ? zona_polilineas_del_paso(z.Pol, z.NPol, w.Poli_Datos, w.NPol, *p)
                                     : zona_polilineas_del_paso(w.Poli_Datos, w.NPol, z.Pol, z.NPol, *p);
            }
            polilineas = false;
        }
    }
    // Polylines and texts that changed with no mark are an edit of the drawing alone; with nothing
    // changed, a selection whose marks were painted over the picture and then dropped leaves the
    // picture as it was before them.
    const bool mismas = W.NPol == z.NPol && zona_mismos(W.Poli_Datos, z.Pol, W.NPol) && W.NTex == z.NTex &&
                        zona_mismos(W.Texto_Datos, z.Tex, W.NTex);
    const auto& sel = Seleccion;
    const bool sin_marcas = mismas && z.Bajo_Marcas && sel.Marcas_Sueltas && sel.NSelPto == 0 && sel.NSelPol == 0 &&
                            sel.NSelTex == 0 && sel.NSelTri == 0;
    const bool dibujo = !marcas && entidades && (!mismas || sin_marcas);
    QImage guardada = std::move(z.Guardada);
    const auto pasos = std::move(z.Pasos);
    Redibujo_Zona_Olvida();
    // Written since the last redraw: only the picture it left, kept by the mark, will do.
    const bool de_nuevo = pic.Escrituras() != z.Escrituras;
    if (!de_nuevo) guardada = QImage();
    else if (guardada.size() != std::as_const(pic).Imagen().size() || guardada.format() != std::as_const(pic).Imagen().format())
        guardada = QImage();
    if (!(pendiente || dibujo) || !z.Valida || !entidades || z.Pic != &pic || (de_nuevo && guardada.isNull()))
        return motivo(!marcas && !dibujo ? 0 : desbordada || !entidades ? 9 : 1);
    // The height range is worked out again by the painting (an undo brings back the one stored
    // with the drawing): it is compared after it.
    Clave_Zona clave = clave_zona(pic);
    clave.ZMax = z.Clave.ZMax, clave.ZMin = z.Clave.ZMin;
    if (!(clave == z.Clave)) return motivo(2);
    if (!(W.Vista_Estado.Escala > 0)) return motivo(3);
    // Where the polylines and texts that changed were drawn and are drawn now.
    Zona_Cambios_Entidades cambios;
    {
        std::vector<std::pair<const Paso_Puntos*, bool>> ps;
        for (const auto& [p, adelante] : pasos) ps.emplace_back(p.get(), adelante);
        if (const int m = Zona_Entidades_Cambiadas(z.Pol, z.NPol, z.Tex, z.NTex, polilineas, ps, pic, z.Borrador, cambios))
            return motivo(m);
    }
    // The boxes of the work the edits touched: that of the deletes, and one for each thing a step
    // moved, edited or appended.
    // Each box tells whether a polyline drawn in it changed (it is widened as far as a polyline's
    // pen reaches; otherwise as far as the triangles' lines and the points' own drawings reach).
    struct Caja_Zona {
        Caja_Mundo c;
        bool pol = false;
        bool entidad = false;              // a polyline's alone: no point drawing changed there
    };
    std::vector<Caja_Zona> cajas;
    if (!marcada.Vacia()) cajas.push_back({marcada, marcada_pol});
    // The boxes after the first (the deletes') are those of the points a step rewrites or appends.
    const size_t de_borrados = cajas_marcadas ? cajas.size() : 0;
    {
        std::vector<const Paso_Puntos*> otros;
        for (const auto& [p, adelante] : pasos)
            if (p->Sin_Borrados()) otros.push_back(p.get());
        if (!otros.empty())
            for (const Lugar_Paso& l : Paso_Lugares(otros, W, zona_alrededor)) {
                Caja_Mundo c;
                c.Pon(l.x0, l.y0), c.Pon(l.x1, l.y1);
                cajas.push_back({c, l.Polilinea});
            }
    }
    for (const Caja_Mundo& c : cambios.Polilineas) cajas.push_back({c, true, true});
    const auto nada = [&] {
        // Nothing drawn changed, or nothing of it is in the picture: what was drawn on the picture
        // since goes.
        if (de_nuevo) {
            pic.Superpuestos_Borra();
            pic.Imagen() = std::move(guardada);
            Sel_Marcas_Borradas();
            z.Escrituras = pic.Escrituras();
        }
        if (sin_marcas) Sel_Marcas_Borradas();
        zona_anota_entidades();
        z.Ultima = true, z.Ultima_Zona = QRect(), z.Ultima_Areas = 0;
        return true;
    };
    if (cajas.empty() && cambios.Textos.empty()) return nada();
    const Alcance_Puntos ap = zona_alcance_puntos(pasos);
    if (!ap.valido) return motivo(4);
    const Alcance_Puntos propio = zona_alcance_puntos(pasos, true);
    if (!propio.valido) return motivo(4);
    const int mpol = W.Ver_Flags.Polilineas_Ver == 1 && W.NPol > 0 ? zona_margen_polilineas() : 0;
    // What the edits touched, in pixels, widened by all that their entities may have drawn around:
    // a triangle's lines (a pen a pixel wide) stay within a pixel of its corners' box.
    const int ancho = pic.Ancho(), alto = pic.Alto();
    std::vector<QRect> rs;
    int64_t dentro = 0;
    for (size_t k = 0; k < cajas.size(); ++k) {
        const Caja_Mundo& c = cajas[k].c;
        const int m = cajas[k].pol ? std::max(mpol, 4) + 2 : Zona_Margen_Terreno;
        const Alcance_Puntos& a = cajas[k].entidad ? Alcance_Puntos{0, 0, 0, 0, true} : k < de_borrados ? ap : propio;
        const double ax = Pantalla_Xd(c.x0), bx = Pantalla_Xd(c.x1);
        const double ay = Pantalla_Yd(c.y1), by = Pantalla_Yd(c.y0);
        if (!std::isfinite(ax + bx + ay + by)) return motivo(5);
        const double x0 = std::floor(std::min(ax, bx)) - std::max(m, a.izq + 2), x1 = std::ceil(std::max(ax, bx)) + std::max(m, a.der + 2);
        const double y0 = std::floor(std::min(ay, by)) - std::max(m, a.arr + 2), y1 = std::ceil(std::max(ay, by)) + std::max(m, a.aba + 2);
        if (x1 < 0 || y1 < 0 || x0 >= ancho || y0 >= alto) continue;
        const QRect r(QPoint(int(std::max(0.0, x0)), int(std::max(0.0, y0))),
                      QPoint(int(std::min<double>(ancho - 1, x1)), int(std::min<double>(alto - 1, y1))));
        // Areas that together pass the limit below need not be joined first.
        dentro += int64_t(r.width()) * r.height();
        if (dentro > int64_t(ancho) * alto * 4) return motivo(6);
        rs.push_back(r);
    }
    for (const QRect& t : cambios.Textos) {
        const QRect r = t.adjusted(-2, -2, 2, 2) & QRect(0, 0, ancho, alto);
        if (r.isEmpty()) continue;
        dentro += int64_t(r.width()) * r.height();
        if (dentro > int64_t(ancho) * alto * 4) return motivo(6);
        rs.push_back(r);
    }
    if (rs.empty()) return nada();
    zona_junta(rs, 8);
    int64_t area = 0;
    for (const QRect& r : rs) area += int64_t(r.width()) * r.height();
    // The areas' repaint paints what reaches them on one thread, where a whole redraw of a large
    // work shares its passes among threads: the share of the picture beyond which the whole redraw
    // is the quicker falls as the work grows (at a million points and two million triangles, a
    // sixteenth of the picture painted by areas took about as long as the whole picture).
    const double cuantas = double(std::max(W.NPuntos, 0)) + double(std::max(W.NTri + 1, 0));
    const double parte = std::min(1.0 / 3, std::max(1.0 / 16, 60000.0 / std::max(cuantas, 1.0)));
    if (double(area) > parte * double(ancho) * alto) return motivo(6);
    if (const int e = zona_estorba(pic, rs)) return motivo(e);
    // The areas are painted on a picture of the same size and view: every painter works out the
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
    // The points that every triangle of the model is drawn from when the steps changed nothing it
    // is drawn from (points appended, or rewritten in place with no corner moved nor raised): the
    // points there were before them; 0 otherwise.
    int32_t terreno_intacto = !marcas ? INT32_MAX : cajas_marcadas || !marcada.Vacia() || pasos.empty() ? 0 : INT32_MAX;
    for (const auto& [p, adelante] : pasos) {
        bool intacto = adelante && p->Sin_Borrados() && p->Tri_Cambiados.empty() && p->Tri_Anadidos.empty() &&
                       p->Antes.size() >= p->Cambiados.size() && p->Despues.size() >= p->Cambiados.size();
        for (size_t j = 0; intacto && j < p->Cambiados.size(); ++j) {
            const Punto_Valores &a = p->Antes[j], &d = p->Despues[j];
            intacto = a.X == d.X && a.Y == d.Y && a.Z == d.Z;
        }
        terreno_intacto = intacto ? std::min(terreno_intacto, p->NPuntos_Antes) : 0;
    }
    bool hecho = false;
    {
        // No other redraw may come in meanwhile.
        const Cede_Suspendida sin_ceder;
        hecho = zona_pinta_area(b, rs, ap, mpol, terreno_intacto);
    }
    // What the painting worked out (the height range, the colours) must be what the whole
    // picture was painted with.
    if (!hecho || !(clave_zona(pic) == z.Clave)) return motivo(8);
    const QImage& o = std::as_const(b).Imagen();
    // The previews over the picture (a drag's) go, and what was drawn on it since, as when the
    // whole picture is cleared.
    pic.Superpuestos_Borra();
    if (de_nuevo) {
        pic.Imagen() = std::move(guardada);
        Sel_Marcas_Borradas();
    }
    QRect todo;
    for (const QRect& r : rs) todo |= r;
    // The window is told of each area, or of the rectangle around them all when there are many (it
    // gathers what it is told into a region, whose cost grows faster than their number).
    const bool una = rs.size() > 16;
    QImage* d = una ? &pic.Imagen_Zona(todo) : nullptr;
    for (const QRect& r : rs) {
        if (!una) d = &pic.Imagen_Zona(r);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(d->scanLine(y) + size_t(r.left()) * 4, o.constScanLine(y) + size_t(r.left()) * 4, size_t(r.width()) * 4);
    }
    // The marks that went with the redraw are taken off where they lay.
    if (todo_en_pantalla) Ventana().Marcas_Captura_Refresca();
    z.Escrituras = pic.Escrituras();
    zona_anota_entidades();
    z.Ultima = true;
    z.Ultima_Zona = todo;
    z.Ultima_Areas = int(rs.size());
    z.Motivo = 0;
    return true;
}

QRect Redibujo_Zona_Arrastre(const Picture& pic) {
    const auto& m = Mover;
    const Trabajo& w = W;
    const int32_t p = m.Punto_Movido;
    // Whole polylines, blocks and slope arrows reach further than their points say; the 3D view
    // and pages place them otherwise.
    if (p < 1 || p > w.NPuntos || m.Es_Bloque == 1 || !m.Mover_Polilineas.empty() ||
        w.Ver_Flags.Terreno.Mapa_Pendientes == 1 || En3D_Estado.Activa == -1 || mdt::En_Pagina() ||
        Pintores.Desplaza_X != 0 || Pintores.Desplaza_Y != 0 || !(w.Vista_Estado.Escala > 0) || Zona_Curvas_Estorba() != 0)
        return {};
    const auto X = PtoX_Vista().Datos(), Y = PtoY_Vista().Datos();
    const auto a = w.Tri1.Datos(), b = w.Tri2.Datos(), c = w.Tri3.Datos();
    Caja_Mundo caja;
    bool mala = false;
    const auto pon = [&](int32_t i) {
        if (i < 1 || i > w.NPuntos || size_t(i) >= X.size() || size_t(i) >= Y.size()) mala = true;
        else caja.Pon(X[size_t(i)], Y[size_t(i)]);
    };
    for (int32_t t : m.Mover_Triangulos) {
        if (t < 0 || size_t(t) >= a.size() || size_t(t) >= b.size() || size_t(t) >= c.size()) return {};
        pon(a[size_t(t)]), pon(b[size_t(t)]), pon(c[size_t(t)]);
    }
    for (const Mover_Tramo& s : m.Mover_Tramos) pon(s.P1), pon(s.P2);
    pon(p);
    if (mala) return {};
    const Alcance_Puntos ap = zona_alcance_puntos({});
    if (!ap.valido) return {};
    // The triangles' fills and lines and the contours in them stay within a pen of their corners;
    // a segment goes as far as its layer's pen; the point gets a box of 5 pixels round it, its
    // symbol and its labels.
    const int borde = m.Mover_Tramos.empty() ? Zona_Margen_Terreno : std::max(Zona_Margen_Terreno, zona_margen_polilineas() + 4);
    const double ax = Pantalla_Xd(caja.x0), bx = Pantalla_Xd(caja.x1), ay = Pantalla_Yd(caja.y1), by = Pantalla_Yd(caja.y0);
    const double px = Pantalla_Xd(X[size_t(p)]), py = Pantalla_Yd(Y[size_t(p)]);
    if (!std::isfinite(ax + bx + ay + by + px + py)) return {};
    const double x0 = std::min(std::floor(std::min(ax, bx)) - borde, std::floor(px) - std::max(8, ap.izq + 2));
    const double x1 = std::max(std::ceil(std::max(ax, bx)) + borde, std::ceil(px) + std::max(8, ap.der + 2));
    const double y0 = std::min(std::floor(std::min(ay, by)) - borde, std::floor(py) - std::max(8, ap.arr + 2));
    const double y1 = std::max(std::ceil(std::max(ay, by)) + borde, std::ceil(py) + std::max(8, ap.aba + 2));
    const double ancho = pic.Ancho(), alto = pic.Alto();
    if (x1 < 0 || y1 < 0 || x0 >= ancho || y0 >= alto) return QRect(0, 0, 1, 1);
    return QRect(QPoint(int(std::max(0.0, x0)), int(std::max(0.0, y0))),
                 QPoint(int(std::min(ancho - 1, x1)), int(std::min(alto - 1, y1))));
}

bool Redibujo_Zona_Pendiente() {
    const auto& z = zona();
    return z.Pendiente && !z.Desbordada && z.Valida && z.Pic && zona_estorba(*z.Pic, {}) == 0;
}

int Redibujo_Zona_Areas() { return zona().Ultima ? zona().Ultima_Areas : 0; }

bool Redibujo_Zona_Terreno_Guardado() { return zona().Ultima && zona().Ultima_Terreno_Guardado; }

} // namespace qlm
