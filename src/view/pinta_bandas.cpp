#include "view/pinta_bandas.h"

#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "work/limpieza.h"
#include "view/mover_estado.h"
#include "work/ventana_fija.h"
#include "work/ventana.h"
#include "work/vista.h"
#include "kernels/bandas_triangulo.h"
#include "view/caras3d.h"
#include "view/colores_mdt.h"
#include "view/colores_z.h"
#include "kernels/niveles_curvas.h"
#include "view/mdt_extremos.h"
#include "view/terreno_vista.h"
#include "view/colores_pon.h"
#include "work/en3d_estado.h"
#include "view/en3d_llanuras.h"
#include "view/impresora.h"
#include "view/pinta_curvado.h"
#include "view/pinta_franjas.h"
#include "view/pinta_mdt_marco.h"
#include "work/pintores_estado.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

namespace qlm {

namespace {

// Contour lines of one triangle over its bands (3D view): white, masters 2 pixels wide.
int32_t lineas_3d(mdt::Lineas_Lote& lote, const double* x, const double* y, const double* zw, double ef, double em,
                  int32_t color) {
    int32_t n = 0;
    double z[3];
    for (int k = 0; k < 3; ++k) z[k] = Cota_Desplazada(zw[k], ef);
    int o[3] = {0, 1, 2};
    if (z[o[0]] > z[o[1]]) std::swap(o[0], o[1]);
    if (z[o[0]] > z[o[2]]) std::swap(o[0], o[2]);
    if (z[o[1]] > z[o[2]]) std::swap(o[1], o[2]);
    auto pt = [&](int a, int b, double l, double& px, double& py) {
        px = std::nearbyint((x[a] - x[b]) * (l - z[b]) / (z[a] - z[b]) + x[b]);
        py = std::nearbyint((y[a] - y[b]) * (l - z[b]) / (z[a] - z[b]) + y[b]);
    };
    auto seg = [&](int a1, int b1, int a2, int b2, double l) {
        double px, py, qx, qy;
        pt(a1, b1, l, px, py);
        pt(a2, b2, l, qx, qy);
        const int ancho = Es_Maestra(l, em) ? 2 : 1;
        lote.Anade(px, py, qx, qy, color, ancho);
        if (mdt::En_Pagina()) mdt::Pagina_Linea(px, py, qx, qy, color, ancho);
        ++n;
    };
    const double l0 = std::floor(z[o[0]] / ef) * ef;
    if (std::abs(l0 - z[o[1]]) / ef > 1000) return n;
    for (double l = l0, p = -INFINITY; l <= z[o[1]] && l > p; p = l, l += ef)
        if (z[o[0]] <= l && l < z[o[1]]) seg(o[0], o[1], o[0], o[2], l);
    const double l1 = std::floor(z[o[1]] / ef) * ef;
    if (std::abs(l1 - z[o[2]]) / ef > 1000) return n;
    for (double l = l1, p = -INFINITY; l <= z[o[2]] && l > p; p = l, l += ef)
        if (z[o[1]] <= l && l < z[o[2]]) seg(o[1], o[2], o[0], o[2], l);
    return n;
}

// Colours of band pieces by height, remembered: the pieces of neighbouring triangles share their
// levels. A height is told apart by its bits, so what is remembered is what would be worked out.
class Colores_Por_Cota {
public:
    template <class F>
    int32_t operator()(double cota, F&& calcula) {
        const uint64_t b = std::bit_cast<uint64_t>(cota);
        Entrada& e = tabla_[size_t((b * 0x9E3779B97F4A7C15ULL) >> 56)];
        if (!e.lleno || e.clave != b) e = {b, calcula(), true};
        return e.color;
    }

private:
    struct Entrada {
        uint64_t clave = 0;
        int32_t color = 0;
        bool lleno = false;
    };
    std::array<Entrada, 256> tabla_{};
};

// What one painter of the pass works with: its pixels, its colours remembered, its pieces, what it
// counted and the step it is at.
struct Pintor_Bandas {
    Colores_Por_Cota Colores;
    std::vector<Fragmento_Banda> Piezas;
    int32_t Cuenta = 0;
    int Paso = 0;
    bool Limpiar = false;  // a triangle with a corner that is not a point was met
    // The contours traced on the way (Curvas_Con_Bandas): master lines, segments, triangles seen.
    std::vector<QLineF> Maestras;
    int64_t Segmentos = 0;
    size_t Vistos = 0;
};

} // namespace

void Dibujo_Curvado_Color1(Picture& pic, int modo) {
    const Trabajo& w = W;
    if (!Hay_Triangulos(w)) return;
    auto& t = w.Ver_Flags.Terreno;
    int32_t cuenta = 0;
    int paso = 0;
    const int32_t redibujo = Vista.Redibujo_Contador;
    const bool ok = Guarda_Procedimiento_Literal(
        [&] { return QStringLiteral("Dibujo curvado color1 en %1 - Error nº ").arg(paso); }, [&] {
            const auto& vf = Ventana_Fija;
            double zmax, zmin;
            if (vf.Activa == -1) {
                zmax = vf.ZMax, zmin = vf.ZMin;
            } else {
                MaxMin_MDT();
                zmax = w.Vista_Estado.ZMax, zmin = w.Vista_Estado.ZMin;
            }
            const int32_t esquema = t.MDT_Coloreado;
            if (esquema == 1) Colores_Pon();
            else if (esquema == 2) Colores_Z_Tabla();
            if (Colores_Z.Colores_Z_Pasos == 0)
                throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
            double cr = 0;
            if (Doc.Dibujo_Actual >= 0 && Doc.Dibujo_Actual <= Doc.Dibujos.Limite_Superior())
                cr = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Valores[1];
            const double h = Paso_Bandas(zmax, zmin, Colores_Z.Colores_Z_Pasos);
            const double ef = t.Equidistancia_Finas == 0 ? 1.0 : t.Equidistancia_Finas;
            const double em = t.Equidistancia_Maestras == 0 ? 5.0 : t.Equidistancia_Maestras;
            Caras3D_Vacia();
            if (modo == 0) mdt::Etiqueta(0, QStringLiteral("Dibujando Curvado..."));
            const bool recoger = Caras3D.Recoger_Caras3D == -1;
            const bool pagina = mdt::En_Pagina();
            const bool en3d = En3D_Estado.Activa == -1;
            const bool lineas3d = en3d && t.Curvas_Ver == 1 && t.Curvas_Metodo > 0;
            const bool sombra = Terreno_Vista.Sombreado_MDT == -1;
            // In the 3D view the shades are kept between redraws: a turn does not change them.
            const std::vector<float>* llanuras = sombra && en3d && modo != 2 ? En3D_Llanuras() : nullptr;
            // Scheme 1 follows the view's range (the drawing's ramp), scheme 2 the painting's.
            const double vzmax = w.Vista_Estado.ZMax, vzmin = w.Vista_Estado.ZMin;
            const auto& v = w.Vista_Estado;
            const double k = v.K == 0 ? 1 : v.K;
            const double dx = Pintores.Desplaza_X, dy = Pintores.Desplaza_Y;
            mdt::Memoria_Prestada memoria;
            mdt::Posiciones& p = memoria.m.P;
            const std::vector<int32_t> tris = modo == 0 ? mdt::Triangulos_Visibles(pic, pagina) : Mover.Mover_Triangulos;
            // An area or a drag's preview places the corners of its few triangles alone.
            if (modo == 0) p.Calcula(true);
            else p.Calcula_Para(tris, true);
            QImage& img = pic.Imagen();
            std::optional<mdt::Pagina_Bandas> hoja;
            if (pagina) hoja.emplace(Impresora_Resolucion);
            mdt::Lineas_Lote lote(pic);
            std::vector<Fragmento_Banda> piezas;
            const auto& XX = w.PtoX;
            const auto& YY = w.PtoY;
            const int32_t np = w.NPuntos;
            mdt::Pixeles pix(img);
            const double inversa = 1 / v.Escala;
            // True when the triangle of world corners x, y, z, as the pieces are placed in the
            // picture, lies between two pixel centres across or along, by more than the rounding
            // of a piece's corners on its sides (only the fills of a plain pass are looked at).
            auto sin_centro = [&](const double* x, const double* y, const double* z) {
                if (pagina || recoger || !std::isfinite(z[0] + z[1] + z[2])) return false;
                // Times the inverse scale: off by far less than the margin.
                double qx[3], qy[3];
                for (int m = 0; m < 3; ++m) {
                    qx[m] = (x[m] + dx - v.X0) * inversa;
                    qy[m] = v.Alto_Pantalla - (y[m] + dy - v.Y0) * k * inversa;
                }
                constexpr double margen = 1e-3, lejos = 1e7;
                const double x0 = std::min({qx[0], qx[1], qx[2]}), x1 = std::max({qx[0], qx[1], qx[2]});
                const double y0 = std::min({qy[0], qy[1], qy[2]}), y1 = std::max({qy[0], qy[1], qy[2]});
                if (!(x0 > -lejos && x1 < lejos && y0 > -lejos && y1 < lejos)) return false;
                return std::ceil(y0 - margen - 0.5) > std::floor(y1 + margen - 0.5) ||
                       std::ceil(x0 - margen - 0.5) > std::floor(x1 + margen - 0.5);
            };
            // Triangle i of corners vv into the pixels `px`, what it counts counted when `contar`.
            auto triangulo = [&](Pintor_Bandas& yo, mdt::Pixeles& px, int32_t i, const int32_t* vv, bool contar) {
                int& paso = yo.Paso;
                if (std::any_of(vv, vv + 3, [&](int32_t a) { return a < 1 || a > np || size_t(a) >= p.E.size(); })) {
                    yo.Limpiar = true;
                    return true;
                }
                paso = 12;
                std::array<Vertice_Banda, 3> tri;
                double ex[3], ey[3], zw[3], wx[3], wy[3];
                for (int m = 0; m < 3; ++m) {
                    const size_t a = size_t(vv[m]);
                    const mdt::Esquina& e = p.E[a];
                    ex[m] = p.Px(e, a), ey[m] = p.Py(e, a), zw[m] = e.Z, wx[m] = e.X, wy[m] = e.Y;
                    tri[size_t(m)] = {e.X, e.Y, e.Z, ex[m], ey[m]};
                }
                if (std::isnan(ex[0] + ex[1] + ex[2])) return true;
                paso = 13;
                if (!pagina && mdt::Fuera(pic, ex[0], ey[0], ex[1], ey[1], ex[2], ey[2])) return true;
                paso = 20;
                bool con_bandas = true;
                if (vf.Activa == -1) {
                    auto todos = [&](auto f) { return f(0) && f(1) && f(2); };
                    if (todos([&](int m) { return zw[m] < vf.ZMin; }) || todos([&](int m) { return zw[m] > vf.ZMax; }) ||
                        todos([&](int m) { return XX[vv[m]] < vf.XMin; }) || todos([&](int m) { return XX[vv[m]] > vf.XMax; }) ||
                        todos([&](int m) { return YY[vv[m]] < vf.YMin; }) || todos([&](int m) { return YY[vv[m]] > vf.YMax; }))
                        con_bandas = false;
                }
                if (con_bandas) {
                    paso = 25;
                    // A triangle whose picture holds no pixel centre: none of its pieces holds
                    // one either, and each colours the pixel of its first corner alone.
                    const bool fino = sin_centro(wx, wy, zw);
                    // The shade depends on the triangle alone: worked out once for all its pieces.
                    double llanura = -1;
                    auto sombreado = [&](int32_t c) {
                        if (llanura < 0 && llanuras && i >= 0 && size_t(i) < llanuras->size()) llanura = (*llanuras)[size_t(i)];
                        if (llanura < 0) llanura = Tri_Llanura(vv, wx, wy, zw, 0);
                        return Sombra_Aplica(c, llanura);
                    };
                    auto banda = [&](double cota, bool plano) {
                        return esquema == 1 ? Color_Banda(1, cota, plano, cr, vzmax, vzmin, em)
                                            : Color_Banda(esquema, cota, plano, cr, zmax, zmin, em);
                    };
                    int primera = 0;
                    double cota = 0;
                    // A triangle made into one piece with every pixel it reaches held already by
                    // a later one (in the 3D view, one hidden behind nearer ground): its fill would
                    // change nothing, and no level crosses it to be counted.
                    auto tapado = [&] {
                        if (!px.Con_Turnos() || pagina || recoger) return false;
                        double qx[3], qy[3];
                        for (int m = 0; m < 3; ++m) {
                            qx[m] = (wx[m] + dx - v.X0) / v.Escala;
                            qy[m] = v.Alto_Pantalla - (wy[m] + dy - v.Y0) * k / v.Escala;
                        }
                        return px.Tapado(std::min({qx[0], qx[1], qx[2]}), std::min({qy[0], qy[1], qy[2]}),
                                         std::max({qx[0], qx[1], qx[2]}), std::max({qy[0], qy[1], qy[2]}));
                    };
                    if (!fino && modo != 2 && Banda_Unica(zw, ex, ey, h, cr, primera, cota) && tapado()) {
                        paso = 36;
                    } else if (fino && modo != 2 && Banda_Unica(zw, ex, ey, h, cr, primera, cota)) {
                        // Most triangles of a large model seen whole: one piece smaller than a
                        // pixel, which colours its first corner's pixel; its colour is only worked
                        // out when a later triangle does not hold that pixel already.
                        paso = 36;
                        const double x0 = (wx[primera] + dx - v.X0) / v.Escala;
                        const double y0 = v.Alto_Pantalla - (wy[primera] + dy - v.Y0) * k / v.Escala;
                        if (!(vf.Activa == -1 && (cota < vf.ZMin || cota > vf.ZMax)) && px.Libre(x0, y0)) {
                            int32_t c = yo.Colores(cota, [&] { return banda(cota, false); });
                            if (sombra) c = sombreado(c);
                            mdt::Rellena_Punto(px, x0, y0, c);
                        }
                    } else {
                        std::vector<Fragmento_Banda>& piezas = yo.Piezas;
                        piezas.clear();
                        const int32_t n = fino ? Bandas_Primeras_Esquinas(tri, h, cr, modo == 2, piezas)
                                               : Bandas_Triangulo(tri, h, cr, modo == 2, piezas);
                        if (contar) yo.Cuenta += n;
                        paso = 36;
                        for (const Fragmento_Banda& f : piezas) {
                            if (vf.Activa == -1 && (f.Cota < vf.ZMin || f.Cota > vf.ZMax)) continue;
                            int32_t c = f.Plano ? banda(f.Cota, true) : yo.Colores(f.Cota, [&] { return banda(f.Cota, false); });
                            if (sombra && modo != 2) c = sombreado(c);
                            if (modo == 2) c = pic.BackColor;
                            if (fino) {
                                const double x0 = (f.X[0] + dx - v.X0) / v.Escala;
                                const double y0 = v.Alto_Pantalla - (f.Y[0] + dy - v.Y0) * k / v.Escala;
                                mdt::Rellena_Punto(px, x0, y0, c);
                                continue;
                            }
                            double qx[6], qy[6];
                            const int n = f.N - 1;
                            for (int m = 0; m < n; ++m) {
                                // Unrounded: the pieces of neighbouring triangles meet without slivers.
                                qx[m] = (f.X[size_t(m)] + dx - v.X0) / v.Escala;
                                qy[m] = v.Alto_Pantalla - (f.Y[size_t(m)] + dy - v.Y0) * k / v.Escala;
                            }
                            mdt::Rellena_Convexo(px, qx, qy, n, c);
                            if (hoja) hoja->Rellena(qx, qy, n, c);
                            if (recoger) Guarda_TRI(f.X.data(), f.Y.data(), f.Z.data(), f.N, c);
                        }
                    }
                }
                if (lineas3d) {
                    paso = 18;
                    lote.Vacia();
                    const int32_t n = lineas_3d(lote, ex, ey, zw, ef, em, modo == 2 ? pic.BackColor : 16777215);
                    if (contar) yo.Cuenta += n;
                    lote.Vacia();
                }
                return true;
            };
            mdt::Anticipo anticipo(p, &img);
            if (llanuras) anticipo.Tambien(llanuras->data(), llanuras->size());
            // A long pass that only fills the image is painted by a few threads: the same picture
            // sooner. Zone by zone, the threads take pieces of the zones' order over the whole
            // picture, the turns shared; otherwise each thread paints a strip of the picture.
            const size_t hilos = mdt::Hilos_Pintura();
            const bool franjas = !pagina && !recoger && !lineas3d && hilos >= 2 && tris.size() >= mdt::Franjas_Desde &&
                                 pix.Alto() >= int(hilos);
            // A pass that only fills the image goes zone by zone, each triangle filled in the
            // turn of its number: the same picture, with the corners and pixels of one fill near
            // those of the last instead of scattered by the height order.
            mdt::Zonas_Lista& zonas = memoria.m.Zonas;
            if (!pagina && !recoger && !lineas3d && tris.size() >= mdt::Zonas_Desde) {
                mdt::Por_Zonas(tris, p, img.width(), img.height(), zonas, memoria.m.Zona);
                if (!zonas.empty() && franjas) {
                    auto& pares = memoria.m.Pares;
                    if (!pares) pares = std::make_shared<std::vector<uint64_t>>();
                    pix.Turnos_Compartidos_Activa(pares);
                } else if (!zonas.empty()) {
                    auto& turnos = memoria.m.Turnos;
                    if (!turnos) turnos = std::make_shared<std::vector<uint32_t>>();
                    pix.Turnos_Activa(turnos);
                }
            } else {
                zonas.clear();
            }
            // Worked out once here: the shades of the threads read it.
            if (sombra && En3D_Estado.Exageracion == 0) En3D_Estado.Exageracion = 1;
            std::vector<Pintor_Bandas> pintores(franjas ? hilos : 1);
            // Contours traced through the triangles in white over the bands follow this pass on
            // the same picture: a pass of the whole picture by zones on threads traces them on
            // its way, while it has each triangle's corners at hand, onto a layer of their own
            // that the contour pass puts over the bands. Each piece is what that pass traces.
            const bool juntas = modo == 0 && mdt::Curvas_Con_Bandas_Activa && !en3d && !pagina && !recoger &&
                                !lineas3d && t.Curvas_Ver == 1 && t.Curvas_Metodo == 1 && ef > 0 &&
                                img.depth() == 32 && pix.Con_Turnos() && franjas;
            mdt::Curvas_Con_Bandas::Clave clave_juntas;
            QImage capa;
            std::optional<mdt::Trazos_Finos> trazos;
            std::optional<mdt::Pixeles> capa_px;
            const auto zs = w.PtoZ.Datos();
            if (juntas) {
                clave_juntas = Curvas_Con_Bandas_Clave(pic, ef, em);
                capa = std::move(mdt::Curvas_Con_Bandas_Hechas.Capa);
                // Zero where nothing is traced: every colour written has its alpha set.
                if (capa.size() != img.size() || capa.format() != QImage::Format_ARGB32)
                    capa = QImage(img.size(), QImage::Format_ARGB32);
                capa.fill(0);
                trazos.emplace(capa);
                capa_px.emplace(capa);
                capa_px->Varios_Hilos();
            }
            constexpr int32_t blanco = 16777215;
            const QRgb blanco_qt = mdt::Rgb_Qt(blanco);
            auto curvas = [&](Pintor_Bandas& yo, int32_t i, const int32_t* vv) {
                ++yo.Vistos;
                if (i < 0 || i > w.NTri) return;
                double x[3], y[3], zz[3];
                if (!mdt::Curvas_Esquinas(p, zs.size(), vv, [ef](double c) { return Cota_Desplazada(c, ef); }, x, y, zz))
                    return;
                if (mdt::Fuera(pic, x[0], y[0], x[1], y[1], x[2], y[2])) return;
                mdt::Curvas_Triangulo(
                    x, y, zz, ef, [em](double l) { return Es_Maestra(l, em); },
                    [&](double a, double b, double d, double e, bool maestra) {
                        ++yo.Segmentos;
                        if (a == d && b == e) trazos->Punto(a, b, blanco_qt);
                        else if (maestra) yo.Maestras.emplace_back(a, b, d, e);
                        else trazos->Linea(a, b, d, e, blanco_qt);
                    },
                    [&](const double* qx, const double* qy) { mdt::Rellena_Convexo(*capa_px, qx, qy, 3, blanco); });
            };
            auto recoge = [&] {
                for (const Pintor_Bandas& b : pintores) {
                    cuenta += b.Cuenta;
                    if (b.Limpiar) Limpieza_Marca(limpieza::Triangulos);
                    paso = std::max(paso, b.Paso);
                }
            };
            try {
                if (pix.Con_Turnos() && franjas) {
                    mdt::Recorre_Trozos(pic, zonas, pix, anticipo, pintores,
                                        [&](Pintor_Bandas& yo, mdt::Pixeles& px, int32_t i, const int32_t* vv, bool propio) {
                                            if (juntas) curvas(yo, i, vv);
                                            return triangulo(yo, px, i, vv, propio);
                                        });
                } else if (pix.Con_Turnos()) {
                    mdt::Recorre(
                        pic, zonas, true, lote,
                        [&](const mdt::Zona_Tri& z) {
                            pintores[0].Paso = 0;
                            if (z.T > w.NTri) return true;  // the model shrank while the pass yielded
                            pix.Turno(z.Turno);
                            return triangulo(pintores[0], pix, z.T, z.V, true);
                        },
                        &anticipo, &pix);
                } else if (franjas) {
                    mdt::Recorre_Franjas(pic, tris, p, pix, anticipo, pintores, triangulo);
                } else {
                    mdt::Recorre(
                        pic, tris, true, lote,
                        [&](int32_t i) {
                            pintores[0].Paso = 0;
                            // The arrays as they are now: the pass yields to events between slices.
                            const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
                            if (i < 0 || i > w.NTri || size_t(i) >= std::min({t1.size(), t2.size(), t3.size()})) return true;
                            const int32_t vv[3] = {t1[size_t(i)], t2[size_t(i)], t3[size_t(i)]};
                            return triangulo(pintores[0], pix, i, vv, true);
                        },
                        &anticipo, &pix);
                }
            } catch (...) {
                recoge();
                throw;
            }
            recoge();
            lote.Vacia();
            if (hoja) hoja->Pon();
            if (juntas) {
                // Kept for the contour pass only when every triangle of the pass was seen.
                auto& h = mdt::Curvas_Con_Bandas_Hechas;
                size_t vistos = 0;
                h.Segmentos = 0;
                h.Maestras.clear();
                for (Pintor_Bandas& b : pintores) {
                    vistos += b.Vistos;
                    h.Segmentos += b.Segmentos;
                    h.Maestras.push_back(std::move(b.Maestras));
                }
                h.Para = clave_juntas;
                h.Capa = std::move(capa);
                h.Lista = vistos == zonas.size() && Vista.Redibujo_Contador == redibujo && Sesion.Redibujo_Cancelar != -1;
            }
        });
    if (!ok) return;
    mdt::Etiqueta(0, QString());
    Ventana().Progreso_Ver(false);
    pic.DrawWidth = 1;
    // A pass stopped on request or for a newer redraw counted part of the model: the count shown
    // stays until a pass ends.
    if (Vista.Redibujo_Contador != redibujo || Sesion.Redibujo_Cancelar == -1) return;
    Terreno_Vista.NVertices_Mostrados = cuenta;
    Terreno_Vista.Cuenta_De_Vista = true;
    Ventana().Control_Texto(QStringLiteral("labN5"), QString::number(cuenta));
}

} // namespace qlm
