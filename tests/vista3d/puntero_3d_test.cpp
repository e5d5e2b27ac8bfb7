// What follows the pointer in the turned 3D view: the guides and the rubber band of a command
// start where their points are drawn, the measure of a pair drawn on the plan is left out, a
// contour is found and outlined where the view draws it, the triangle described is the one
// painted on top, the status bar gives the true coordinates of the ground under the pointer, and
// a turn does not make the pointer wait for the triangle grids.
#include "commands/arnes.h"
#include "commands/busca_triangulo.h"
#include "view/busqueda.h"
#include "model/dos_punen.h"
#include "commands/info_rapida.h"
#include "commands/iniciar.h"
#include "view/interaccion.h"
#include "commands/ordenes_estado.h"
#include "view/sel_estado.h"
#include "work/sel_indices.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "view/poli_edicion_estado.h"
#include "model/polilineas_crea.h"
#include "platform/picture.h"
#include "work/ventana.h"
#include "terrain/curvas_ordenes.h"
#include "work/en3d_estado.h"
#include "view/en3d_orden.h"
#include "work/giro_3d.h"
#include "view/pinta_curvado.h"
#include "view/proyeccion_3d.h"
#include "view/transformaciones.h"
#include "view/vista_3d.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

// Points at (10 i, 20 i, 5 i), the polyline 1-2, on a plan drawing.
void obra_de_puntos() {
    prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("D1")}});
    for (int i = 1; i <= 4; ++i) Punto_crea(QString::number(i), 10.0 * i, 20.0 * i, 5.0 * i, QString(), 0);
    Poli_crea(2, 0);
    W.Poli_Datos[1].Vertices[1] = 1;
    W.Poli_Datos[1].Vertices[2] = 2;
    W.Ver_Flags.Puntos_Ver() = 1;
    Captura.Cercano_Activo = -1;
}

void abre_3d() {
    Ejecuta_Orden(QStringLiteral("8801"));
    ASSERT_EQ(En3D_Estado.Activa, -1);
    En3D_Rotar_Raton(-1);  // the pointer goes to the command, not to turning the view
}

// A place of the picture far from every drawn point.
QPointF lejos() { return QPointF(Pantalla_X(En3D_Estado.Vista_X[4] + 400), Pantalla_Y(En3D_Estado.Vista_Y[4] + 300)); }

TEST(Puntero3D, LasGuiasDeUnVerticeSalenDeDondeSeDibujanSusExtremos) {
    obra_de_puntos();
    abre_3d();
    const auto& e = En3D_Estado;
    ASSERT_NE(Pantalla_X(e.Vista_X[1]), Pantalla_X(10.0));
    Inter.Orden_Actual = QStringLiteral("Pol_inserta_pto_en_linea");
    Inter.Pol_Edita = 1;
    Poli_Edicion.Seg_Guardado_P1 = 1;
    Poli_Edicion.Seg_Guardado_P2 = 2;
    const QPointF p = lejos();
    Raton_Mueve(0, 0, p.x(), p.y());
    const auto& g1 = Inter.Lineas_Guia[1];
    const auto& g0 = Inter.Lineas_Guia[0];
    ASSERT_TRUE(g1.Visible);
    EXPECT_NEAR(g1.X1, Pantalla_X(e.Vista_X[1]), 1e-6);
    EXPECT_NEAR(g1.Y1, Pantalla_Y(e.Vista_Y[1]), 1e-6);
    EXPECT_NEAR(g0.X1, Pantalla_X(e.Vista_X[2]), 1e-6);
    EXPECT_NEAR(g0.Y1, Pantalla_Y(e.Vista_Y[2]), 1e-6);
    EXPECT_NEAR(g1.X2, p.x(), 1);
    EXPECT_NEAR(g1.Y2, p.y(), 1);
}

TEST(Puntero3D, LaMedidaDelParSeDejaFueraYElPuntoTecleadoSeVeProyectado) {
    for (bool en3d : {false, true}) {
        SCOPED_TRACE(en3d);
        obra_de_puntos();
        if (en3d) abre_3d();
        else prueba::Vista_Fija();
        const auto& e = En3D_Estado;
        Ejecuta_Orden(QStringLiteral("2315"));
        ASSERT_EQ(Inter.Modo_Entrada_Puntos, -1);
        Inter.Goma_Forma = 0;  // the distance and angle boxes on
        prueba::Clic(PtoX_Vista()[3], PtoY_Vista()[3]);
        ASSERT_EQ(Inter.Pto1_Pendiente, -1);
        const QPointF p = en3d ? lejos() : QPointF(Pantalla_X(200), Pantalla_Y(100));
        Raton_Mueve(0, 0, p.x(), p.y());
        // In the plan the measure follows with its figures; the turned view has no place for them.
        EXPECT_EQ(Medida.Dibujo_Limpio, en3d ? -1 : 0);
        // The rubber line ends at the bare pointer.
        EXPECT_NEAR(Inter.Linea_2P.X2, p.x(), 1);
        EXPECT_NEAR(Inter.Linea_2P.Y2, p.y(), 1);
        if (!en3d) continue;
        // A typed position is a plan position: the band runs to where the view draws it.
        Inter.Pto_Bajo_Cursor = 0;
        Inter.Pto_Tecleado = -1;
        Inter.Tecleado_X = 35, Inter.Tecleado_Y = 45;
        Raton_Mueve(0, 0, p.x() + 3, p.y() + 3);
        const Punto_Vista v = Posicion_En_Vista()(35, 45, e.Zc);
        EXPECT_NEAR(Inter.Linea_2P.X2, Pantalla_X(v.x), 1e-6);
        EXPECT_NEAR(Inter.Linea_2P.Y2, Pantalla_Y(v.y), 1e-6);
        Orden_Termina(-1);
    }
}

// A terrain of n x n squares of 10 m rising 1 m per metre to the east, and the stored contour at
// height 25 running north along x = 25.
void terreno_con_curva(int n) {
    prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("T")}});
    auto id = [n](int i, int j) { return j * (n + 1) + i + 1; };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) Punto_crea(QString(), 10.0 * i, 10.0 * j, 10.0 * i, QString(), 0);
    W.NTri = 2 * n * n - 1;
    W.Tri1.Redim(W.NTri), W.Tri2.Redim(W.NTri), W.Tri3.Redim(W.NTri);
    int32_t t = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            W.Tri1[t] = id(i, j), W.Tri2[t] = id(i + 1, j), W.Tri3[t] = id(i + 1, j + 1), ++t;
            W.Tri1[t] = id(i, j), W.Tri2[t] = id(i + 1, j + 1), W.Tri3[t] = id(i, j + 1), ++t;
        }
    auto& cd = W.Curvado_Datos;
    cd.NCurvas = 1;
    cd.Curvas.Redim(1);
    cd.Curvas[1].NVertices = 1;
    cd.Curvas[1].Vertices.Redim(1);
    cd.Curvas[1].Vertices[0] = Vertice_3D{25, 0, 25};
    cd.Curvas[1].Vertices[1] = Vertice_3D{25, 10.0 * n, 25};
    auto& t3 = W.Ver_Flags.Terreno;
    t3.Curvas_Ver = 1;
    t3.Curvas_Metodo = 2;
    t3.Equidistancia_Finas = 1;
}

TEST(Puntero3D, UnaCurvaSeEncuentraYSeResaltaDondeSeDibuja) {
    terreno_con_curva(6);
    abre_3d();
    // The middle of the contour as drawn, and its plan middle, far apart in the turned view.
    const Punto_Vista m = Posicion_En_Vista()(25, 30, 25);
    ASSERT_GT(std::hypot(m.x - 25, m.y - 30), 20 * W.Vista_Estado.Escala);
    int32_t k = -1;
    Curva_Cercana(m.x, m.y, k);
    EXPECT_EQ(k, 1);
    Curva_Cercana(25, 30, k);
    EXPECT_EQ(k, 0);
    Curva_Cercana_Cota(m.x, m.y, k, 25);
    EXPECT_EQ(k, 1);
    Curva_Cercana_Cota(25, 30, k, 25);
    EXPECT_EQ(k, 0);
    // The outline of the line found lies over it as drawn.
    Picture pic(400, 300);
    Dibuja_1_Curva(pic, 1);
    ASSERT_FALSE(pic.Superpuestos().empty());
    const auto& s = pic.Superpuestos().back();
    ASSERT_EQ(s.puntos.size(), 2u);
    const Punto_Vista a = Posicion_En_Vista()(25, 0, 25);
    EXPECT_NEAR(s.puntos[0].x(), Pantalla_X(a.x), 1e-9);
    EXPECT_NEAR(s.puntos[0].y(), Pantalla_Y(a.y), 1e-9);
}

TEST(Puntero3D, ElTrianguloDescritoEsElPintadoEncima) {
    // Two triangles over the same plan place: the low one first, the high one 10 m above it.
    prueba::Obra({{QStringLiteral("PLANTA"), QStringLiteral("T")}});
    for (double z : {0.0, 10.0}) {
        Punto_crea(QString(), 0, 0, z, QString(), 0);
        Punto_crea(QString(), 10, 0, z, QString(), 0);
        Punto_crea(QString(), 0, 10, z, QString(), 0);
    }
    W.NTri = 1;
    W.Tri1.Redim(1), W.Tri2.Redim(1), W.Tri3.Redim(1);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    W.Tri1[1] = 4, W.Tri2[1] = 5, W.Tri3[1] = 6;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    EXPECT_EQ(MDT_tocado_Vista(3, 3), 0);  // the plan keeps the first one
    abre_3d();
    // Seen from above the two are drawn over one another; the high one is painted last.
    auto& e = En3D_Estado;
    e.Rx = 0, e.Ry = 0;
    En3d_Pon();
    En3d_Sort();
    ASSERT_NE(Triangulos_Rango(), nullptr);
    const Punto_Vista c = Posicion_En_Vista()(3, 3, 0);
    EXPECT_EQ(MDT_tocado_Vista(c.x, c.y), 1);
}

struct Etiquetas_XYZ : IVentana {
    QString xyz[4];
    void Etiqueta_XYZ_Pon(int i, const QString& t) override { xyz[i] = t; }
};

TEST(Puntero3D, LaBarraDeEstadoDaLasCoordenadasVerdaderasDelSuelo) {
    Etiquetas_XYZ ventana;
    terreno_con_curva(6);
    Captura.Cercano_Activo = -1;
    W.Curvado_Datos = Curvado_Datos{};
    W.Ver_Flags.Terreno.Curvas_Ver = 0;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    W.Ver_Flags.Puntos_Ver() = 0;
    abre_3d();
    Ventana_Pon(&ventana);
    // The drawn place of the ground at (33, 27), height 33.
    const Punto_Vista v = Posicion_En_Vista()(33, 27, 33);
    Propiedades_Rapidas(v.x, v.y, 0);
    EXPECT_EQ(ventana.xyz[0], QStringLiteral("33.000, 27.000, 33.000"));
    // Off the model there is no ground: nothing, never the turned picture's numbers.
    Propiedades_Rapidas(v.x + 5000, v.y + 5000, 0);
    EXPECT_TRUE(ventana.xyz[0].isEmpty());
    Ventana_Pon(nullptr);
}

// On a large model each turn moves every triangle where it is drawn: while the pointer moves the
// triangle grids are rebuilt aside, the moves finding the same triangle by the scan meanwhile.
TEST(Puntero3D, TrasUnGiroLaRejillaDeTriangulosSeRehaceAparte) {
    terreno_con_curva(60);  // 7200 triangles: beyond the grid's threshold
    abre_3d();
    auto& e = En3D_Estado;
    auto& c = Indices.Triangulos;
    const auto en_movimiento = [](double x, double y) {
        const Busqueda_Desde_Raton raton;
        const Busqueda_Guarda busqueda;
        return MDT_tocado_Vista(x, y);
    };
    const auto centro = [&](int32_t t) {
        double cx = 0, cy = 0;
        for (int32_t p : {W.Tri1[t], W.Tri2[t], W.Tri3[t]}) cx += e.Vista_X[p] / 3, cy += e.Vista_Y[p] / 3;
        return QPointF(cx, cy);
    };
    const int32_t t = 2000;
    QPointF p = centro(t);
    EXPECT_EQ(MDT_tocado_Vista(p.x(), p.y()), t);
    const int32_t hechas = c.construcciones;
    e.Rz += 0.24;
    En3d_Pon();
    p = centro(t);
    EXPECT_EQ(en_movimiento(p.x(), p.y()), t);
    EXPECT_EQ(c.construcciones, hechas) << "the move did not wait for the grids";
    ASSERT_TRUE(c.aparte);
    c.aparte->lista.wait();
    EXPECT_EQ(en_movimiento(p.x(), p.y()), t);
    EXPECT_EQ(c.construcciones, hechas + 1);
    EXPECT_FALSE(c.aparte);
}

} // namespace
} // namespace qlm
