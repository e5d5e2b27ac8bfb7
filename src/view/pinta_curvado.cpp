#include "view/pinta_curvado.h"

#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "view/mover_estado.h"
#include "work/ventana.h"
#include "view/colores_z.h"
#include "kernels/niveles_curvas.h"
#include "view/terreno_vista.h"
#include "view/colores_pon.h"
#include "work/en3d_estado.h"
#include "view/gdi.h"
#include "work/giro_3d.h"
#include "view/pinta_franjas.h"
#include "view/pinta_curvado_capas.h"
#include "view/pinta_curvado_trazo.h"
#include "view/pinta_mdt_marco.h"
#include "work/pintores_estado.h"
#include "work/vista.h"
#include "view/transformaciones.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

constexpr int32_t Blanco = 16777215;

// `de_vista`: n counts what lies in the view (segments traced), not the whole stored set.
void cuenta_muestra(int32_t n, bool de_vista) {
    Terreno_Vista.NVertices_Mostrados = n;
    Terreno_Vista.Cuenta_De_Vista = de_vista;
    Ventana().Control_Texto(QStringLiteral("labN5"), QString::number(n));
}

// The range the last pass over the whole set coloured its lines by.
Curvado_Rango& curvas_rango() {
    static Curvado_Rango r;
    return r;
}
const Reinicio_Registrado rango_reinicio{[] { curvas_rango() = Curvado_Rango{}; }};

// The colour of a stored line; zmax, zmin the terrain's height range when it is coloured by height.
int32_t color_linea(const Curva_Nivel& l, double zmax, double zmin) {
    const auto& t = W.Ver_Flags.Terreno;
    if (t.MDT_Coloreado > 0) return Blanco;
    if (t.MDT_Coloreado == 0) {
        const auto vs = l.Vertices.Datos();
        return vs.empty() ? 0 : Color_de_Z(vs[0].Z, zmax, zmin);
    }
    return l.Maestra != 0 ? t.Color_Maestras : t.Color_Finas;
}

// The picture positions of a stored line into q: the vertices it goes through after the first
// (less than 2 when it is not drawn), and in `cerca` whether any of it comes near the picture.
int32_t proyecta(const Picture& pic, const Curva_Nivel& l, std::vector<QPointF>& q, bool& cerca) {
    cerca = false;
    if (l.NVertices < 2) return 0;
    const auto vs = l.Vertices.Datos();
    const int32_t nv = std::min<int32_t>(l.NVertices, int32_t(vs.size()) - 1);
    if (nv < 2) return nv;
    const auto& v = W.Vista_Estado;
    const double k = v.K == 0 ? 1 : v.K;
    const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
    q.resize(size_t(nv) + 1);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int32_t j = 0; j <= nv; ++j) {
        const double px = std::floor((vs[size_t(j)].X + dx - v.X0) / v.Escala);
        const double py = std::nearbyint(v.Alto_Pantalla - std::floor((vs[size_t(j)].Y + dy - v.Y0) * k / v.Escala));
        q[size_t(j)] = {px, py};
        x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
    }
    cerca = !(x1 < -50 || y1 < -50 || x0 > pic.Ancho() + 50 || y0 > pic.Alto() + 50);
    return nv;
}

// Draws a stored line (on the page too when one is being made); the vertices it goes through
// after the first, or less than 2 when it is not drawn.
int32_t pinta_linea(Picture& pic, const Curva_Nivel& l, int32_t color, std::vector<QPointF>& q, bool pagina) {
    bool cerca = false;
    const int32_t nv = proyecta(pic, l, q, cerca);
    if (nv < 2) return nv;
    const int ancho = l.Maestra != 0 ? 2 : 1;
    if (pagina) Polilinea_GDI(q.data(), nv + 1, color, ancho);
    if (cerca) {
        pic.DrawWidth = ancho;
        QPainter& p = pic.Pintor(color);
        p.drawPolyline(q.data(), nv + 1);
    }
    return nv;
}

// Lines of this many vertices together are drawn on threads between two looks at the time slice.
constexpr int64_t Ronda_Vertices = int64_t(1) << 20;

} // namespace

void Curvado_Directo_Dibuja(Picture& pic, int modo) {
    const Trabajo& w = W;
    auto& t = W.Ver_Flags.Terreno;
    if (!Hay_Triangulos(w) || (En3D_Estado.Activa == -1 && t.MDT_Coloreado > 0)) return;
    int32_t segmentos = 0;
    Salta_Fallo([&] {
        const double eF = t.Equidistancia_Finas == 0 ? 1.0 : t.Equidistancia_Finas;
        const double eM = t.Equidistancia_Maestras == 0 ? 5.0 : t.Equidistancia_Maestras;
        if (t.Color_Maestras == 0) t.Color_Maestras = 12631232;
        if (t.Color_Finas == 0) t.Color_Finas = 48383;
        if (t.MDT_Coloreado == 0 && Colores_Z.Colores_Z_Pasos == 0) Colores_Pon();
        // A negative interval traces nothing.
        if (!(eF > 0)) return;
        const int32_t fina = modo == 2 ? pic.BackColor : t.MDT_Coloreado > 0 ? Blanco : t.Color_Finas;
        const int32_t maestra = modo == 2 ? pic.BackColor : t.MDT_Coloreado > 0 ? Blanco : t.Color_Maestras;
        if (modo == 0) mdt::Etiqueta(0, QStringLiteral("Dibujando Curvado..."));
        const bool pagina = mdt::En_Pagina();
        mdt::Lineas_Lote lote(pic);
        const bool fondo_3d = En3D_Estado.Activa == -1 && t.MDT_Coloreado == 0;
        // Traced already by the band pass just painted under them: its layer goes over the
        // picture and its masters are drawn, with no corner fetched again.
        auto& juntas = mdt::Curvas_Con_Bandas_Hechas;
        if (std::exchange(juntas.Lista, false) && modo == 0 && !pagina && !fondo_3d && fina == maestra &&
            juntas.Para == Curvas_Con_Bandas_Clave(pic, eF, eM)) {
            QImage& img = pic.Imagen();
            const QImage& capa = juntas.Capa;
            if (capa.size() == img.size() && img.depth() == 32) {
                for (int r = 0; r < img.height(); ++r) {
                    QRgb* d = reinterpret_cast<QRgb*>(img.scanLine(r));
                    const QRgb* o = reinterpret_cast<const QRgb*>(capa.constScanLine(r));
                    for (int x = 0, n = img.width(); x < n; ++x)
                        if (o[x] != 0) d[x] = o[x];
                }
                segmentos = int32_t(std::min<int64_t>(juntas.Segmentos, INT32_MAX));
                for (const auto& l : juntas.Maestras)
                    for (const QLineF& a : l) lote.Anade(a.x1(), a.y1(), a.x2(), a.y2(), maestra, 2);
                lote.Vacia();
                juntas.Maestras.clear();
                mdt::Etiqueta(0, QString());
                Ventana().Progreso_Ver(false);
                return;
            }
        }
        mdt::Memoria_Prestada memoria;
        mdt::Posiciones& p = memoria.m.P;
        const std::vector<int32_t> tris = modo == 0 ? mdt::Triangulos_Visibles(pic, pagina) : Mover.Mover_Triangulos;
        if (modo == 0) p.Calcula(true);
        else p.Calcula_Para(tris, true);
        const auto z = w.PtoZ.Datos();
        QImage* img = fondo_3d ? &pic.Imagen() : nullptr;
        const mdt::Anticipo anticipo(p, img);
        // The contour pieces of triangle i: linea(px, py, qx, qy, maestra) for each segment and
        // relleno(x, y) for a triangle its levels would cover whole; false once past the model.
        auto curvas_de = [&](int32_t i, auto&& linea, auto&& relleno) {
            if (i < 0 || i > w.NTri) return false;
            const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
            if (size_t(i) >= std::min({t1.size(), t2.size(), t3.size()})) return false;
            const int32_t v[3] = {t1[size_t(i)], t2[size_t(i)], t3[size_t(i)]};
            double x[3], y[3], zz[3];
            if (!mdt::Curvas_Esquinas(p, z.size(), v, [eF](double c) { return Cota_Desplazada(c, eF); }, x, y, zz))
                return true;
            if (!pagina && mdt::Fuera(pic, x[0], y[0], x[1], y[1], x[2], y[2])) return true;
            if (fondo_3d) {
                mdt::Rellena_Convexo(*img, x, y, 3, pic.BackColor);
                if (pagina) mdt::Pagina_Poligono(x, y, 3, pic.BackColor);
            }
            mdt::Curvas_Triangulo(x, y, zz, eF, [eM](double lev) { return Es_Maestra(lev, eM); }, linea, relleno);
            return true;
        };
        const size_t hilos = mdt::Hilos_Pintura();
        if (modo == 0 && !pagina && !fondo_3d && fina == maestra && hilos >= 2 && tris.size() >= mdt::Franjas_Desde) {
            // Every line and fill in one colour (over the coloured model): the picture is the
            // same in any order, so a few threads trace a part of the model each straight into
            // the image. The wider lines of the master levels are gathered and drawn after.
            std::optional<mdt::Trazos_Finos> trazos(std::in_place, pic.Imagen());
            mdt::Pixeles px(pic.Imagen());
            px.Varios_Hilos();
            const QRgb c = mdt::Rgb_Qt(fina);
            std::vector<std::vector<QLineF>> maestras(hilos);
            std::vector<int32_t> cuentas(hilos, 0);
            mdt::Recorre_Partes(
                pic, tris, hilos,
                [&](size_t h, size_t j, size_t) {
                    anticipo.Pide(tris, j);
                    curvas_de(
                        tris[j],
                        [&](double a, double b, double d, double e, bool m) {
                            ++cuentas[h];
                            if (a == d && b == e) trazos->Punto(a, b, c);
                            else if (m) maestras[h].emplace_back(a, b, d, e);
                            else trazos->Linea(a, b, d, e, c);
                        },
                        [&](const double* x, const double* y) { mdt::Rellena_Convexo(px, x, y, 3, fina); });
                },
                [&] {
                    trazos.emplace(pic.Imagen());
                    px.Renueva();
                });
            for (const int32_t n : cuentas) segmentos += n;
            for (const auto& l : maestras)
                for (const QLineF& a : l) lote.Anade(a.x1(), a.y1(), a.x2(), a.y2(), maestra, 2);
        } else {
            mdt::Recorre(
                pic, tris, true, lote,
                [&](int32_t i) {
                    return curvas_de(
                        i,
                        [&](double px, double py, double qx, double qy, bool m) {
                            const int32_t c = m ? maestra : fina;
                            const int ancho = m ? 2 : 1;
                            if (px == qx && py == qy) lote.Punto(px, py, c);
                            else lote.Anade(px, py, qx, qy, c, ancho);
                            if (pagina) mdt::Pagina_Linea(px, py, qx, qy, c, ancho);
                            ++segmentos;
                        },
                        [&](const double* x, const double* y) {
                            mdt::Rellena_Convexo(pic.Imagen(), x, y, 3, fina);
                            if (pagina) mdt::Pagina_Poligono(x, y, 3, fina);
                        });
                },
                &anticipo);
        }
        lote.Vacia();
        if (modo == 0) {
            mdt::Etiqueta(0, QString());
            Ventana().Progreso_Ver(false);
        }
    });
    cuenta_muestra(segmentos, true);
    pic.DrawWidth = 1;
}

mdt::Curvas_Con_Bandas::Clave Curvas_Con_Bandas_Clave(const Picture& pic, double ef, double em) {
    const Trabajo& w = W;
    const auto& v = w.Vista_Estado;
    mdt::Curvas_Con_Bandas::Clave c;
    c.Redibujo = Vista.Redibujo_Contador;
    const QImage& img = pic.Imagen();
    c.Bits = img.constBits();
    c.Ancho = img.width(), c.Alto = img.height();
    c.X0 = v.X0, c.Y0 = v.Y0, c.Escala = v.Escala, c.K = v.K, c.Alto_Pantalla = v.Alto_Pantalla;
    c.Desplaza_X = Pintores.Desplaza_X, c.Desplaza_Y = Pintores.Desplaza_Y;
    c.Finas = ef, c.Maestras = em;
    c.NPuntos = w.NPuntos, c.NTri = w.NTri;
    c.Z = w.PtoZ.Datos().data(), c.T1 = w.Tri1.Datos().data();
    return c;
}

void Curvado_Dibuja_Lineas(Picture& pic) {
    const Trabajo& w = W;
    auto& t = W.Ver_Flags.Terreno;
    const auto& cd = w.Curvado_Datos;
    // No stored line (an undo back to a drawing that held none, the set deleted): nothing drawn, and
    // the count says so instead of keeping that of the lines drawn before.
    if (cd.NCurvas == 0) {
        Terreno_Vista.NCurvas_Mostradas = 0;
        cuenta_muestra(0, false);
        return;
    }
    if (!Hay_Triangulos(w) || (En3D_Estado.Activa == -1 && t.MDT_Coloreado > 0) || w.Tri1.Limite_Superior() < 0) return;
    int32_t suma = 0;
    int32_t n = 0;
    QString paso = QStringLiteral("1");
    Guarda_Procedimiento([&] { return QStringLiteral("Dibuja curvado ") + paso; }, [&] {
        paso = QStringLiteral("2");
        // The terrain's height range from the triangles' corners, for the lines coloured by
        // height (the only ones that need it: a walk of every corner of a large model).
        double zmin = 0, zmax = 0;
        if (t.MDT_Coloreado == 0) {
            const Curvado_Rango r = Curvado_Rango_Lineas();
            zmin = r.ZMin, zmax = r.ZMax;
            curvas_rango() = r;
        }
        paso = QStringLiteral("3");
        n = cd.NCurvas;
        if (t.MDT_Coloreado == 0 && Colores_Z.Colores_Z_Pasos == 0) Colores_Pon();
        paso = QStringLiteral("4");
        if (t.Color_Maestras == 0) t.Color_Maestras = 12631232;
        if (t.Color_Finas == 0) t.Color_Finas = 48383;
        if (w.Vista_Estado.Escala == 0) return;
        const bool pagina = mdt::En_Pagina();
        mdt::Rebanada reb(pic);
        const int32_t ultima = std::min(n, cd.Curvas.Limite_Superior());
        const auto ls = cd.Curvas.Datos();
        const size_t hilos = mdt::Hilos_Pintura();
        auto peso = [&](int32_t c) { return int64_t(std::max(ls[size_t(c)].NVertices, 0)); };
        bool en_hilos = false;
        if (!pagina && hilos >= 2 && pic.DrawStyle == 0 && pic.DrawMode != Picture::Modo_Xor &&
            std::as_const(pic).Imagen().depth() == 32) {
            int64_t vertices = 0;
            for (int32_t c = 1; c <= ultima && !en_hilos; ++c) en_hilos = (vertices += peso(c)) >= mdt::Curvas_Hilos_Desde;
        }
        if (en_hilos) {
            // Many vertices: runs of lines drawn at once on threads, in rounds between which the
            // time slice is looked at as the one-thread loop looks at it.
            paso = QStringLiteral("8");
            const auto linea = [&](int32_t c, mdt::Linea_Pintada& lp) {
                const Curva_Nivel& l = ls[size_t(c)];
                bool cerca = false;
                const int32_t nv = proyecta(pic, l, lp.Puntos, cerca);
                if (nv < 2) return nv;
                lp.Color = color_linea(l, zmax, zmin);
                lp.Ancho = l.Maestra != 0 ? 2 : 1;
                lp.Dibuja = cerca;
                return nv;
            };
            for (int32_t c = 1; c <= ultima;) {
                int32_t hasta = c;
                for (int64_t r = peso(c); hasta < ultima && r < Ronda_Vertices; r += peso(++hasta)) {
                }
                const int64_t s = mdt::Curvas_Pinta_Por_Partes(pic.Imagen(), c, hasta, hilos, peso, linea);
                suma = int32_t(std::min<int64_t>(int64_t(suma) + s, INT32_MAX));
                if (hasta < ultima && reb.Paso(hasta, n)) break;
                c = hasta + 1;
            }
            return;
        }
        std::vector<QPointF> q;
        int32_t dibujadas = 0;
        for (int32_t c = 1; c <= n && c <= cd.Curvas.Limite_Superior(); ++c) {
            paso = QStringLiteral("8");
            const Curva_Nivel& l = cd.Curvas[c];
            const int32_t nv = pinta_linea(pic, l, color_linea(l, zmax, zmin), q, pagina);
            if (nv < 2) continue;
            suma += nv;
            ++dibujadas;
            if (dibujadas % 100 == 0 && reb.Paso(c, n)) break;
        }
    });
    pic.DrawWidth = 1;
    Terreno_Vista.NCurvas_Mostradas = n;
    cuenta_muestra(suma, false);
}

Curvado_Rango Curvado_Rango_Lineas() {
    const Trabajo& w = W;
    Curvado_Rango r;
    r.Z = w.PtoZ.Datos().data(), r.T1 = w.Tri1.Datos().data(), r.NTri = w.NTri;
    const auto z = w.PtoZ.Datos();
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const int64_t nt = std::min<int64_t>({int64_t(w.NTri) + 1, int64_t(t1.size()), int64_t(t2.size()), int64_t(t3.size())});
    if (nt <= 0) return r;
    // As a walk of the corners in order leaves it: the first corner that is a point starts the
    // range (a height that is not a number there keeps it so), and later heights that are not
    // numbers change nothing. Parts of a large model on threads, joined in order.
    struct Parte {
        bool hay = false;
        double primera = 0, lo = INFINITY, hi = -INFINITY;
    };
    const size_t partes = nt >= 200000 ? mdt::Hilos_Pintura() : 1;
    std::vector<Parte> ps(partes);
    En_Paralelo(partes, [&](size_t h) {
        Parte& p = ps[h];
        const int64_t desde = nt * int64_t(h) / int64_t(partes), hasta = nt * int64_t(h + 1) / int64_t(partes);
        for (int64_t i = desde; i < hasta; ++i)
            for (const int32_t k : {t1[size_t(i)], t2[size_t(i)], t3[size_t(i)]}) {
                if (k < 0 || size_t(k) >= z.size()) continue;
                const double v = z[size_t(k)];
                if (!p.hay) p.hay = true, p.primera = v;
                if (v < p.lo) p.lo = v;
                if (v > p.hi) p.hi = v;
            }
    });
    const auto primera = std::find_if(ps.begin(), ps.end(), [](const Parte& p) { return p.hay; });
    if (primera == ps.end()) return r;
    if (std::isnan(primera->primera)) {
        r.ZMin = r.ZMax = primera->primera;
        return r;
    }
    r.ZMin = r.ZMax = primera->primera;
    for (const Parte& p : ps)
        if (p.hay) r.ZMin = std::min(r.ZMin, p.lo), r.ZMax = std::max(r.ZMax, p.hi);
    return r;
}

Curvado_Rango Curvado_Rango_Pintado() { return curvas_rango(); }

void Curvado_Cuenta_Lineas(const Arreglo<Curva_Nivel>& curvas, int32_t n) {
    const auto ls = curvas.Datos();
    int64_t suma = 0;
    for (int32_t c = 1; c <= n && size_t(c) < ls.size(); ++c) {
        const Curva_Nivel& l = ls[size_t(c)];
        const int32_t nv = l.NVertices < 2 ? 0 : std::min<int32_t>(l.NVertices, int32_t(l.Vertices.Datos().size()) - 1);
        if (nv >= 2) suma += nv;
    }
    Terreno_Vista.NCurvas_Mostradas = std::max(n, 0);
    cuenta_muestra(int32_t(std::min<int64_t>(suma, INT32_MAX)), false);
}

bool Curvado_Dibuja_Lineas_De(Picture& pic, std::span<const int32_t> lineas, const Curvado_Rango* rango) {
    const Trabajo& w = W;
    auto& t = W.Ver_Flags.Terreno;
    const auto& cd = w.Curvado_Datos;
    if (t.MDT_Coloreado == 0 && !rango) return false;
    if (cd.NCurvas == 0 || !Hay_Triangulos(w) || w.Tri1.Limite_Superior() < 0 || w.Vista_Estado.Escala == 0) return true;
    if (t.MDT_Coloreado == 0 && Colores_Z.Colores_Z_Pasos == 0) Colores_Pon();
    if (t.Color_Maestras == 0) t.Color_Maestras = 12631232;
    if (t.Color_Finas == 0) t.Color_Finas = 48383;
    const double zmin = rango ? rango->ZMin : 0, zmax = rango ? rango->ZMax : 0;
    std::vector<QPointF> q;
    for (const int32_t c : lineas)
        if (c >= 1 && c <= cd.NCurvas && c <= cd.Curvas.Limite_Superior()) {
            const Curva_Nivel& l = cd.Curvas[c];
            pinta_linea(pic, l, color_linea(l, zmax, zmin), q, false);
        }
    pic.DrawWidth = 1;
    return true;
}

void Curvado_Numero_Vertices() {
    const Trabajo& w = W;
    const auto& t = w.Ver_Flags.Terreno;
    // With neither a model nor a stored set no painter draws terrain, so none writes its count:
    // a count left from another work or model would stay on the panel.
    if (!Hay_Triangulos(w) && w.Curvado_Datos.NCurvas == 0) {
        if (Terreno_Vista.NVertices_Mostrados != 0) Curvado_Nada_Mostrado();
        Terreno_Vista.NCurvas_Mostradas = 0;
        return;
    }
    if (t.Curvas_Ver == 0 && t.MDT_Coloreado == 0 && t.Curvas_Metodo == 0) return;
    Guarda_Procedimiento(QStringLiteral("Curvado_Numero_Vertices"), [&] {
        Terreno_Vista.NCurvas_Mostradas = 0;
        const auto& cd = w.Curvado_Datos;
        // The stored lines shown and none stored: none counted (the painter draws none).
        if (cd.NCurvas == 0) {
            if (t.Curvas_Ver == 1 && t.Curvas_Metodo == 2) cuenta_muestra(0, false);
            return;
        }
        int64_t suma = 0;
        for (int32_t c = 1; c <= cd.NCurvas && c <= cd.Curvas.Limite_Superior(); ++c) suma += cd.Curvas[c].NVertices;
        Terreno_Vista.NCurvas_Mostradas = cd.NCurvas;
        Terreno_Vista.NVertices_Mostrados = int32_t(std::min<int64_t>(suma, INT32_MAX));
        Terreno_Vista.Cuenta_De_Vista = false;
        Ventana().Control_Texto(QStringLiteral("labN5"), QString::number(cd.NCurvas));
    });
}

void Curvado_Nada_Mostrado() {
    Terreno_Vista.NCurvas_Mostradas = 0;
    cuenta_muestra(0, false);
}

void Dibuja_1_Curva(Picture& pic, int32_t indice) {
    const Trabajo& w = W;
    const auto& cd = w.Curvado_Datos;
    if (cd.NCurvas == 0) return;
    Guarda_Procedimiento(QStringLiteral("Dibuja 1 curva"), [&] {
        pic.DrawMode = Picture::Modo_Xor;
        const Curva_Nivel& l = cd.Curvas[indice];
        const bool maestra = l.Maestra != 0;
        const int32_t color = maestra ? cd.Ajustes.Color_Maestras : cd.Ajustes.Color_Finas;
        if (l.NVertices > 0) {
            Superpuesto s;
            s.tipo = Superpuesto::Polilinea;
            s.color = color;
            const Posicion_En_Vista vista;
            for (int32_t j = 0; j <= l.NVertices; ++j) {
                const Vertice_3D& v = l.Vertices[j];
                const Punto_Vista p = vista(v.X, v.Y, v.Z);
                s.puntos.emplace_back(Pantalla_X(p.x), Pantalla_Y(p.y));
            }
            s.ancho = maestra ? 2 : 1;
            pic.Superpuesto_Alterna(s);
            s.ancho = maestra ? 4 : 3;
            pic.Superpuesto_Alterna(s);
            Terreno_Vista.Curva_Resaltada = indice;
        }
    });
}

} // namespace qlm
