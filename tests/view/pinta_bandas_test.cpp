// The shaded band painter on a computed model (triangles in height order, corners scattered over
// the point arrays) gives, pixel for pixel, the picture of the plain walk: every triangle in
// order, its corners read from the point arrays, every piece shaded on its own.
#include "pinta_prueba.h"
#include "vista_prueba.h"

#include "core/estado.h"
#include "platform/cede.h"
#include "work/ventana_fija.h"
#include "kernels/bandas_triangulo.h"
#include "terrain/calcula_mdt.h"
#include "view/colores_mdt.h"
#include "view/colores_z.h"
#include "view/mdt_extremos.h"
#include "view/terreno_vista.h"
#include "view/pinta_bandas.h"
#include "view/pinta_franjas.h"
#include "view/pinta_mdt_marco.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

using namespace qlm;

namespace {

// 600 points over 400 × 400 m with hills and noise, on 2 m per pixel, triangulated by the
// command; one more triangle reaches a point so far away that its picture position does not fit
// a 32-bit integer. With `perfiles`, seven survey profiles 30 m apart, a point every 0.5 m at
// random heights: long thin triangles across many bands, each thinner than a pixel.
void modelo(bool perfiles = false) {
    Estado_Reiniciar();
    prueba::Dibujo_Nuevo();
    prueba::Vista_Pon(2, 200);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 400), ruido(0, 3), cota(100, 140);
    if (perfiles) {
        for (int p = 0; p < 7; ++p)
            for (int k = 0; k < 80; ++k) prueba::Punto(30.0 * p + 3, 0.5 * k + 0.25 * (p % 2) + 3, cota(rng));
    } else {
        for (int i = 0; i < 600; ++i) {
            const double x = u(rng), y = u(rng);
            prueba::Punto(x, y, 100 + 20 * std::sin(x / 60) * std::cos(y / 80) + ruido(rng));
        }
    }
    Sesion.Lote_Dibujos = -1;
    MDT_Calcular(0, 0);
    Sesion.Lote_Dibujos = 0;
    ASSERT_GT(W.NTri, 500);
    const int32_t lejos = prueba::Punto(2e10, 150, 130);
    ++W.NTri;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim_Preserve(W.NTri);
    W.Tri1[W.NTri] = lejos, W.Tri2[W.NTri] = W.Tri1[0], W.Tri3[W.NTri] = W.Tri2[0];
    auto& t = W.Ver_Flags.Terreno;
    t.Curvas_Ver = 1;
    t.Curvas_Metodo = 0;
    t.Equidistancia_Maestras = 5;
}

// The plain walk, after the painter has set the colour tables and the height range.
QImage referencia(int32_t esquema, bool sombra) {
    Picture ref = prueba::Lienzo_Negro();
    QImage& img = ref.Imagen();
    const Trabajo& w = W;
    const auto& v = w.Vista_Estado;
    const auto& vf = Ventana_Fija;
    const double zmax = vf.Activa == -1 ? vf.ZMax : v.ZMax, zmin = vf.Activa == -1 ? vf.ZMin : v.ZMin;
    const double h = Paso_Bandas(zmax, zmin, Colores_Z.Colores_Z_Pasos);
    const double cr = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Valores[1];
    mdt::Posiciones p;
    p.Calcula();
    std::vector<Fragmento_Banda> piezas;
    for (int32_t i = 0; i <= w.NTri; ++i) {
        const int32_t c3[3] = {w.Tri1[i], w.Tri2[i], w.Tri3[i]};
        std::array<Vertice_Banda, 3> t;
        for (int m = 0; m < 3; ++m) {
            const int32_t a = c3[m];
            t[size_t(m)] = {w.PtoX[a], w.PtoY[a], w.PtoZ[a], p.X[size_t(a)], p.Y[size_t(a)]};
        }
        if (std::isnan(t[0].Px + t[1].Px + t[2].Px)) continue;
        if (mdt::Fuera(ref, t[0].Px, t[0].Py, t[1].Px, t[1].Py, t[2].Px, t[2].Py)) continue;
        auto todos = [&](auto f) { return f(t[0]) && f(t[1]) && f(t[2]); };
        if (vf.Activa == -1 && (todos([&](const Vertice_Banda& a) { return a.Z < vf.ZMin; }) ||
                                todos([&](const Vertice_Banda& a) { return a.Z > vf.ZMax; }) ||
                                todos([&](const Vertice_Banda& a) { return a.X < vf.XMin; }) ||
                                todos([&](const Vertice_Banda& a) { return a.X > vf.XMax; }) ||
                                todos([&](const Vertice_Banda& a) { return a.Y < vf.YMin; }) ||
                                todos([&](const Vertice_Banda& a) { return a.Y > vf.YMax; })))
            continue;
        piezas.clear();
        Bandas_Triangulo(t, h, cr, false, piezas);
        for (const Fragmento_Banda& f : piezas) {
            if (vf.Activa == -1 && (f.Cota < vf.ZMin || f.Cota > vf.ZMax)) continue;
            int32_t c = esquema == 1 ? Color_Banda(1, f.Cota, f.Plano, cr, v.ZMax, v.ZMin, 5)
                                     : Color_Banda(esquema, f.Cota, f.Plano, cr, zmax, zmin, 5);
            if (sombra) c = Tri_Color_Sombra(i, c, 0);
            double qx[6], qy[6];
            for (int m = 0; m < f.N - 1; ++m) {
                qx[m] = (f.X[size_t(m)] - v.X0) / v.Escala;
                qy[m] = v.Alto_Pantalla - (f.Y[size_t(m)] - v.Y0) / v.Escala;
            }
            mdt::Rellena_Convexo(img, qx, qy, f.N - 1, c);
        }
    }
    return img;
}

} // namespace

TEST(Pinta_Bandas, IgualQueElRecorridoSencillo) {
    // At 2 m a pixel the triangles span several pixels; at 7 m many and at 25 m all of them lie
    // between pixel centres and cover each other's pixels, where the order of the fills decides.
    // Zone by zone the pass must leave the same picture as in the triangles' order, and so must
    // the zones dealt to threads strip by strip (each thread filling its rows in its own time).
    struct Caso {
        int32_t esquema;
        bool sombra, ventana;
        double escala;
        bool zonas, perfiles = false, franjas = false, rebanadas = false;
    } casos[] = {{2, true, false, 2, false},       {1, true, false, 2, false}, {2, false, false, 2, false},
                 {2, true, true, 2, false},        {2, true, false, 2, true},  {1, true, false, 7, true},
                 {2, false, false, 25, true},      {2, true, true, 7, true},   {2, true, false, 25, true},
                 {2, true, false, 2, false, true}, {2, true, false, 2, true, true}, {1, false, false, 2, true, true},
                 {2, true, false, 2, true, false, true}, {2, true, true, 7, true, false, true},
                 {2, true, false, 25, true, false, true}, {1, false, false, 2, true, true, true},
                 {2, true, false, 2, true, false, true, true}, {2, true, true, 7, true, false, true, true}};
    const size_t desde = mdt::Zonas_Desde, franjas = mdt::Franjas_Desde, tramo = mdt::Franjas_Tramo;
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "esquema " << k.esquema << " sombra " << k.sombra << " ventana " << k.ventana
                                        << " escala " << k.escala << " zonas " << k.zonas << " perfiles " << k.perfiles
                                        << " franjas " << k.franjas << " rebanadas " << k.rebanadas);
        modelo(k.perfiles);
        prueba::Vista_Pon(k.escala, 200);
        mdt::Zonas_Desde = k.zonas ? 0 : SIZE_MAX;
        mdt::Franjas_Desde = k.franjas ? 0 : SIZE_MAX;
        W.Ver_Flags.Terreno.MDT_Coloreado = k.esquema;
        Terreno_Vista.Sombreado_MDT = k.sombra ? -1 : 0;
        if (k.ventana) Ventana_Fija = {-1, 60, 80, 300, 320, 115, 95};
        // In slices, time running fast: the threads meet every 97 triangles of a strip and the
        // pass yields there, the corners then read from the arrays again.
        int64_t reloj = Reloj_Ms();
        if (k.rebanadas) Reloj_Fuente_Pon([&reloj] { return reloj += 150; });
        mdt::Franjas_Tramo = k.rebanadas ? 97 : SIZE_MAX;
        Picture pic = prueba::Lienzo_Negro();
        Dibujo_Curvado_Color1(pic, 0);
        Reloj_Fuente_Pon(nullptr);
        mdt::Franjas_Tramo = tramo;
        const QImage ref = referencia(k.esquema, k.sombra);
        const QImage& img = pic.Imagen();
        ASSERT_EQ(img.size(), ref.size());
        int distintos = 0, pintados = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                distintos += img.pixel(x, y) != ref.pixel(x, y);
                pintados += (img.pixel(x, y) & 0xFFFFFF) != 0;
            }
        EXPECT_EQ(distintos, 0);
        EXPECT_GT(pintados, k.escala == 2 && !k.perfiles ? 5000 : 100);
        // What the pass counts (each triangle once, whatever strips it reaches) is what the walk
        // in the triangles' order counts.
        const int32_t cuenta = Terreno_Vista.NVertices_Mostrados;
        mdt::Zonas_Desde = mdt::Franjas_Desde = SIZE_MAX;
        Picture sencillo = prueba::Lienzo_Negro();
        Dibujo_Curvado_Color1(sencillo, 0);
        EXPECT_EQ(cuenta, Terreno_Vista.NVertices_Mostrados);
        Ventana_Fija = {};
    }
    mdt::Zonas_Desde = desde;
    mdt::Franjas_Desde = franjas;
}

TEST(Pinta_Bandas, TrozosPequenosRepartidosEntreHilos) {
    // Pieces of a few triangles each, taken by the threads as they come over the whole picture:
    // neighbouring and overlapping triangles (at 25 m many share a pixel) land on different threads
    // at once, and the latest turn must still win every pixel.
    struct Caso {
        int32_t esquema;
        bool sombra;
        double escala;
        size_t trozo;
    } casos[] = {{2, true, 2, 5}, {1, false, 7, 3}, {2, true, 25, 1}, {2, false, 25, 7}};
    const size_t desde = mdt::Zonas_Desde, franjas = mdt::Franjas_Desde, trozo = mdt::Trozo_Entradas;
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "esquema " << k.esquema << " escala " << k.escala << " trozo " << k.trozo);
        modelo();
        prueba::Vista_Pon(k.escala, 200);
        mdt::Zonas_Desde = mdt::Franjas_Desde = 0;
        mdt::Trozo_Entradas = k.trozo;
        W.Ver_Flags.Terreno.MDT_Coloreado = k.esquema;
        Terreno_Vista.Sombreado_MDT = k.sombra ? -1 : 0;
        Picture pic = prueba::Lienzo_Negro();
        Dibujo_Curvado_Color1(pic, 0);
        mdt::Trozo_Entradas = trozo;
        const QImage ref = referencia(k.esquema, k.sombra);
        ASSERT_EQ(pic.Imagen().size(), ref.size());
        int distintos = 0;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x) distintos += pic.Imagen().pixel(x, y) != ref.pixel(x, y);
        EXPECT_EQ(distintos, 0);
    }
    mdt::Zonas_Desde = desde;
    mdt::Franjas_Desde = franjas;
}

TEST(Pinta_Bandas, AlturasDelModeloSoloDeSusEsquinas) {
    modelo();
    // A point in no triangle, higher and lower than all, leaves the model's range alone.
    prueba::Punto(10, 10, 1000);
    prueba::Punto(11, 10, -1000);
    MaxMin_MDT();
    double zmax = -INFINITY, zmin = INFINITY;
    for (int32_t i = 0; i <= W.NTri; ++i)
        for (int32_t a : {W.Tri1[i], W.Tri2[i], W.Tri3[i]}) zmax = std::max(zmax, W.PtoZ[a]), zmin = std::min(zmin, W.PtoZ[a]);
    EXPECT_EQ(W.Vista_Estado.ZMax, zmax);
    EXPECT_EQ(W.Vista_Estado.ZMin, zmin);
    EXPECT_LT(zmax, 1000);
}


TEST(Pinta_Bandas, ZonasRepartidasEntreHilosEnElMismoOrden) {
    // The zones' order is a stable sort by the zone of each triangle's first corner, whether one
    // thread deals the pass or several deal a part each; numbers beyond the arrays are left out.
    modelo();
    prueba::Vista_Pon(7, 200);
    mdt::Posiciones p;
    p.Calcula(true);
    std::vector<int32_t> tris(size_t(W.NTri) + 1);
    std::iota(tris.begin(), tris.end(), 0);
    tris.push_back(W.NTri + 5);
    const int ancho = 97, alto = 61;
    std::vector<std::pair<int, int32_t>> esperado;
    for (int32_t t = 0; t <= W.NTri; ++t) {
        const int32_t a = std::as_const(W).Tri1[t];
        const double x = p.Px(p.E[size_t(a)], size_t(a)), y = p.Py(p.E[size_t(a)], size_t(a));
        const int cx = x > 0 ? int(std::min(x, double(ancho - 1))) / 16 : 0, cy = y > 0 ? int(std::min(y, double(alto - 1))) / 16 : 0;
        esperado.emplace_back(cy * ((ancho + 15) / 16) + cx, t);
    }
    std::stable_sort(esperado.begin(), esperado.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const size_t desde = mdt::Zonas_Hilos_Desde;
    for (const size_t umbral : {size_t(0), SIZE_MAX}) {
        mdt::Zonas_Hilos_Desde = umbral;
        const mdt::Zonas_Lista r = mdt::Por_Zonas(tris, p, ancho, alto);
        ASSERT_EQ(r.size(), esperado.size());
        for (size_t j = 0; j < r.size(); ++j) {
            const int32_t t = esperado[j].second;
            ASSERT_EQ(r[j].T, t) << j;
            EXPECT_EQ(r[j].V[2], std::as_const(W).Tri3[t]);
        }
    }
    mdt::Zonas_Hilos_Desde = desde;
}
