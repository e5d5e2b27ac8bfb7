// Labels written as texts: polyline dimensions, area labels and their dialog, the labelling
// commands, the construction table and the coordinate labels of points.
#include "view/interaccion.h"
#include "work/seleccion_estado.h"
#include "core/geometria.h"
#include "model/acotar_poli.h"
#include "model/cotas_pol.h"
#include "model/cuadro_construccion.h"
#include "model/poli_superficie.h"
#include "model/rotulos_superficie.h"
#include "model/textos_estado.h"
#include "obra_textos.h"
#include "view/ajustes_shell.h"
#include "model/superficie_3d.h"

#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

QString capa_de(int32_t texto) { return W.Capa_Datos[W.Texto_Datos[texto].Capa].Nombre; }

// A 10 m square drawn clockwise from (0, 0), closed on its first point.
int32_t cuadrado() { return Poli({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}); }

} // namespace

TEST(Acotar_Pol, CuadradoEnSentidoHorarioYAntihorario) {
    Obra_Textos();
    const int32_t p = cuadrado();
    double h = 0;
    Acotar_Pol(p, h, -1);
    EXPECT_NEAR(h, 10.0 / 15, 1e-12);                        // the automatic height, written back
    EXPECT_TRUE(Guion().Textos().isEmpty());                 // 1 > 0.667: no notice
    // Length and azimuth per side, name and angle from the third vertex on, then the area and
    // the closing vertex.
    EXPECT_EQ(Textos_Dibujo(), QStringList({"10.000 m", "0.0000 g", "10.000 m", "100.0000 g", "2", "100.0000", "10.000 m",
                                     "200.0000 g", "3", "100.0000", "10.000 m", "300.0000 g", "4", "100.0000",
                                     "Supef= 100.00 m2", "1", "100.0000"}));
    EXPECT_EQ(capa_de(1), QStringLiteral("Polig_lados"));
    EXPECT_EQ(capa_de(5), QStringLiteral("Polig_lados"));
    EXPECT_EQ(capa_de(6), QStringLiteral("Polig_Angulos"));
    EXPECT_EQ(capa_de(15), QStringLiteral("Polig_Angulos"));   // the area follows the last text
    const auto& area = W.Texto_Datos[15];
    EXPECT_NEAR(area.X, 5 - 16 * 1.0 * 0.6 / 2, 1e-9);        // centred by its estimated width
    EXPECT_NEAR(area.Y, 5, 1e-12);
    EXPECT_NEAR(area.Altura, 1.0, 1e-12);
    const auto& angulo = W.Texto_Datos[6];
    EXPECT_EQ(angulo.Estilo, QStringLiteral("8"));
    EXPECT_NEAR(angulo.X, 4 * h, 1e-6);                       // 4 H along the next side (east)
    EXPECT_NEAR(angulo.Y, 10, 1e-6);
    EXPECT_NEAR(angulo.X2, 0, 1e-6);                          // 4 H along the previous side (south)
    EXPECT_NEAR(angulo.Y2, 10 - 4 * h, 1e-6);

    // Counter-clockwise: exterior angles, the names inside.
    Obra_Textos();
    const int32_t q = Poli({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    h = 0;
    Acotar_Pol(q, h, -1);
    EXPECT_EQ(W.Texto_Datos[6].Texto, QStringLiteral("300.0000"));
    EXPECT_GT(W.Texto_Datos[5].X, 0);
    EXPECT_LT(W.Texto_Datos[5].X, 10);
}

TEST(Acotar_Pol, LecturaDeLosLadosYAvisos) {
    Obra_Textos();
    // A side of azimuth 250 reads toward 50: orientation 350; its azimuth text keeps 250.
    Punto_crea(QString(), 0, 0, 0, QString(), 1);
    double x, y;
    Punto_Polar(0, 0, 250, 10, x, y);
    Punto_crea(QString(), x, y, 0, QString(), 1);
    Punto_crea(QString(), x, y + 2, 0, QString(), 1);           // a 2 m side
    Arreglo<int32_t> v;
    v.Redim(3);
    v[1] = 1, v[2] = 2, v[3] = 3;
    Crea_Pol_Capa(3, v);
    double h = 0.5;
    Acotar_Pol(1, h, -1);
    EXPECT_EQ(Guion().Textos(), QStringList{"Hay al menos un lado menor que la rotulación, reduce la altura del texto a 0.20m"});
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("10.000 m"));
    EXPECT_NEAR(W.Texto_Datos[1].Orientacion, 350, 1e-6);
    EXPECT_EQ(W.Texto_Datos[2].Texto, QStringLiteral("250.0000 g"));
    EXPECT_EQ(W.Texto_Datos[1].Altura, 0.5);
    // Open: two lengths, two azimuths, one name and one angle; no area.
    EXPECT_EQ(W.NTex, 6);

    // A two-vertex polyline: the refusal comes before any layer is made.
    const int32_t capas = W.NCapas;
    Guion().mostrados.clear();
    const int32_t dos = Poli({{50, 50}, {60, 50}});
    Acotar_Pol(dos, h, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{"Solo hay dos vertices"});
    EXPECT_EQ(W.NCapas, capas);
    // A repeated point (a side of no length) does not make the automatic height 0.
    const int32_t r = Poli({{100, 100}, {100, 100}, {106, 100}, {106, 103}});
    h = 0;
    Acotar_Pol(r, h, 0);
    EXPECT_NEAR(h, 3.0 / 15, 1e-12);
    // Settings switch azimuths and angles off; a last vertex at the first's place under another
    // point is open.
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Acotar Pol"), QStringLiteral("Azimut"), QStringLiteral("0"));
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Acotar Pol"), QStringLiteral("Angulo"), QStringLiteral("0"));
    const int32_t antes = W.NTex;
    const int32_t abierto = Poli({{200, 0}, {210, 0}, {210, 10}});
    Punto_crea(QString(), 200, 0, 0, QString(), 1);
    W.Poli_Datos[abierto].NVertices = 4;
    W.Poli_Datos[abierto].Vertices.Redim_Preserve(4);
    W.Poli_Datos[abierto].Vertices[4] = W.NPuntos;
    h = 1;
    Acotar_Pol(abierto, h, 0);
    EXPECT_EQ(W.NTex - antes, 3);                              // three lengths, nothing else
}

TEST(Acotar_Pol_Superf, EtiquetasDeSuperficieDeUnRectangulo) {
    Obra_Textos();
    const int32_t p = Poli({{100, 200}, {140, 200}, {140, 225}, {100, 225}, {100, 200}});
    const double cx = 120, cy = 212.5;
    struct Caso {
        const char* modo;
        QStringList textos;
        double x, y;
    };
    for (const Caso& c : {Caso{"S", {"S1 = 1000.00 m2"}, cx - 6.75, cy},
                          Caso{"SP", {"1000.00 m2", "130.000 m"}, cx - 4.5, cy},
                          Caso{"P", {"130.000 m"}, cx - 4.5, cy}}) {
        const int32_t antes = W.NTex, capas = W.NCapas;
        double h = 1;
        QString modo = QString::fromUtf8(c.modo);
        int32_t contador = 0;
        Acotar_Pol_Superf(p, h, modo, contador, 0, 0);
        ASSERT_EQ(W.NTex - antes, c.textos.size()) << c.modo;
        for (int k = 0; k < c.textos.size(); ++k) {
            const auto& t = W.Texto_Datos[antes + 1 + k];
            EXPECT_EQ(t.Texto, c.textos[k]) << c.modo;
            EXPECT_NEAR(t.X, c.x, 1e-9) << c.modo;
            EXPECT_NEAR(t.Y, c.y - 2.5 * k, 1e-9) << c.modo;
            EXPECT_EQ(t.Altura, 1.5);
            EXPECT_EQ(t.Color, 1);                              // opaque
            EXPECT_EQ(capa_de(antes + 1 + k), QStringLiteral("Pol_Angulos"));
        }
        EXPECT_EQ(W.NCapas, capas + 1) << c.modo;               // one more layer per call
        EXPECT_EQ(contador, QString::fromUtf8(c.modo) == u"S" ? 1 : 0);
    }
    // h 0: one fifteenth of the shortest side, seen by the caller.
    double h = 0;
    QString modo = QStringLiteral("S");
    int32_t contador = 4;
    Acotar_Pol_Superf(p, h, modo, contador, 0, 0);
    EXPECT_NEAR(h, 25.0 / 15, 1e-12);
    EXPECT_EQ(W.Texto_Datos[W.NTex].Texto, QStringLiteral("S4 = 1000.00 m2"));

    // Laid along a direction: centred on the centre whatever way the direction points.
    const int32_t capas = W.NCapas;
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Parcela"), QStringLiteral("Decimales"), 3);
    for (double az : {100.0, 300.0}) {
        h = 1, contador = 0, modo = QStringLiteral("S");
        Acotar_Pol_Superf(p, h, modo, contador, az, 1);
        EXPECT_EQ(modo, QStringLiteral("SS"));
        const auto& t = W.Texto_Datos[W.NTex];
        EXPECT_EQ(t.Texto, QStringLiteral("S1 = 1000.000 m2"));
        EXPECT_NEAR(t.Orientacion, az == 100 ? 0 : 400, 1e-9);   // both read toward +X
        EXPECT_NEAR(t.X, cx - 7.2, 1e-6) << az;
        EXPECT_NEAR(t.X2, cx + 7.2, 1e-6) << az;
        EXPECT_NEAR(t.Y, cy, 1e-6);
    }
    EXPECT_EQ(W.NCapas, capas);                                 // no layer for laid labels
}

TEST(Acota_pol, DialogoDeRotulacion) {
    Obra_Textos();
    // "Auto": height and decimals taken to a whole number.
    Responde({{1, QStringLiteral("0.5")}, {2, QStringLiteral("3.4")}});
    double h = 0.5;
    Acota_pol(h, QStringLiteral("Auto"));
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Rotulación de Superficies"));
    EXPECT_EQ(h, 0.5);
    EXPECT_EQ(Ajuste("Acotar Pol", "Alto"), QStringLiteral("0.5"));
    EXPECT_EQ(Ajuste("Parcela", "Decimales"), QStringLiteral("3"));
    // A stored height of 0 proposes the caller's; the plain mode keeps the two switches.
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Acotar Pol"), QStringLiteral("Alto"), 0);
    Responde({{3, QStringLiteral("0")}});
    h = 1.25;
    Acota_pol(h, QString());
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Acotar Polilínea:"));
    EXPECT_EQ(f.campos[1].valor, QStringLiteral("1.25"));
    EXPECT_EQ(f.campos[3].etiqueta, QStringLiteral("Acotar  Angulo"));
    EXPECT_EQ(h, 1.25);
    EXPECT_EQ(Ajuste("Acotar Pol", "Azimut"), QStringLiteral("0"));
    EXPECT_EQ(Ajuste("Acotar Pol", "Angulo"), QStringLiteral("1"));
    // A height of 0 is refused; a cancel gives 0 quietly.
    Responde({{1, QStringLiteral("0")}});
    h = 1;
    Acota_pol(h, QStringLiteral("Cuadro"));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{"La altura de rotulación debe ser mayor de 0.00"});
    Cancela();
    h = 1;
    Acota_pol(h, QStringLiteral("3D"));
    EXPECT_EQ(h, 0);
    EXPECT_EQ(Guion().Textos().size(), 1);
}

TEST(Acotar_Poli, OrdenesDeRotulacion) {
    Obra_Textos();
    // The recommended height: a twentieth of the shortest side, to 2 decimals.
    const int32_t p = Poli({{0, 0}, {9.6, 0}, {9.6, 20}, {0, 20}, {0, 0}});
    Cancela();
    Ejecuta_Orden(QStringLiteral("2586"));
    Clic(5, 20);
    EXPECT_EQ(Guion().formularios.back().campos[0].valor, QStringLiteral("0.48"));
    EXPECT_EQ(W.NTex, 0);                                       // cancelled: nothing
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());

    // Three selected polylines: one dialog, all dimensioned, six new layers, selection cleared.
    Poli({{100, 0}, {110, 0}, {110, 10}});
    Poli({{200, 0}, {201, 0}, {201, 10}});
    Seleccion.SelPol.Redim(3);
    Seleccion.NSelPol = 3;
    for (int k = 1; k <= 3; ++k) Seleccion.SelPol[k] = k;
    const int32_t capas = W.NCapas;
    Responde({});
    Ejecuta_Orden(QStringLiteral("2586"));
    EXPECT_EQ(Guion().formularios.back().campos[0].valor, QStringLiteral("0.48"));
    EXPECT_EQ(W.NCapas, capas + 6);
    EXPECT_EQ(Seleccion.NSelPol, 0);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    (void)p;
}

TEST(Acotar_Poli, TodasLasCerradasDeUnaVez) {
    Obra_Textos();
    Capa_Anade(QStringLiteral("apagada"), 0, 0, 0);
    Poli({{0, 0}, {10, 0}, {10, 10}, {0, 0}});                     // 1 closed, on a layer that is off
    W.CapaActual = 1;
    Poli({{100, 0}, {110, 0}, {110, 10}, {100, 0}});               // 2 closed
    Poli({{200, 0}, {210, 0}, {210, 10}});                          // 3 open
    const int32_t a = W.NPuntos + 1;
    Poli({{300, 0}, {310, 0}, {310, 10}});                          // 4 ends at its first place
    Punto_crea(QString(), 300, 0, 0, QString(), 1);
    W.Poli_Datos[4].NVertices = 4;
    W.Poli_Datos[4].Vertices.Redim_Preserve(4);
    W.Poli_Datos[4].Vertices[4] = W.NPuntos;
    (void)a;
    const int32_t capas = W.NCapas;
    Responde({});
    Ejecuta_Orden(QStringLiteral("2538"));
    EXPECT_EQ(Textos_Dibujo(), QStringList({"S1 = 50.00 m2", "S2 = 50.00 m2"}));
    EXPECT_EQ(W.Texto_Datos[1].X, 105 - 13 * 1.5 * 0.6 * 0.5 / 2);
    EXPECT_EQ(W.NCapas, capas + 1);                             // one layer for the whole run

    // Nothing closed on the layers that are on.
    Obra_Textos();
    Poli({{0, 0}, {10, 0}, {10, 10}});
    Responde({});
    Ejecuta_Orden(QStringLiteral("2538"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("No hay polilíneas cerradas en las capas activas"));
    // Selected polylines are labelled as they are, open or not; the selection's polylines go.
    Seleccion.SelPol.Redim(1);
    Seleccion.SelPol[1] = 1;
    Seleccion.NSelPol = 1;
    Responde({});
    Ejecuta_Orden(QStringLiteral("2538"));
    EXPECT_EQ(W.NTex, 1);
    EXPECT_EQ(Seleccion.NSelPol, 0);
    // The parcel division's call: laid along its direction at its height, no dialog.
    const size_t dialogos = Guion().formularios.size();
    Poli({{0, 100}, {10, 100}, {10, 110}, {0, 100}});
    Acotar_Poli(1, 100, 2);
    EXPECT_EQ(Guion().formularios.size(), dialogos);
    EXPECT_EQ(W.Texto_Datos[W.NTex].Altura, 3);
}

TEST(Cuadro_Construccion, TablaDeUnaParcela) {
    Obra_Textos();
    const int32_t p = cuadrado();
    Cuadro_Construccion_Crea(p, 100, 200, 1);
    ASSERT_EQ(W.NTex, 4 + 5 * 3 + 1);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("CUADRO DE CONSTRUCCIÓN"));
    EXPECT_EQ(W.Texto_Datos[1].Altura, 1.2);
    EXPECT_EQ(W.Texto_Datos[2].Y, 197.6);
    QStringList numeros;
    for (int i = 0; i < 5; ++i) {
        numeros << W.Texto_Datos[5 + 3 * i].Texto;
        EXPECT_EQ(W.Texto_Datos[5 + 3 * i].Y, 196 - 2 * i);
        EXPECT_EQ(W.Texto_Datos[5 + 3 * i].Color, 0);
    }
    EXPECT_EQ(numeros, QStringList({"    1", "    2", "    3", "    4", "    1"}));
    EXPECT_EQ(W.Texto_Datos[10].Texto, QStringLiteral("   10.000"));    // Y of vertex 2, width 5
    const auto& area = W.Texto_Datos[W.NTex];
    EXPECT_EQ(area.Texto, QStringLiteral("Superficie =      100.000 m2"));
    EXPECT_EQ(area.X, 102);
    EXPECT_EQ(area.Y, 185);
    EXPECT_EQ(area.Color, 255);
    // The frame: a rectangle from (99, 202.4), 26 by 18, and the two lines, red, on the layer.
    ASSERT_EQ(W.NPol, 4);
    EXPECT_EQ(Vertice(2, 1), QPointF(99, 202.4));
    EXPECT_EQ(Vertice(2, 3), QPointF(125, 184.4));
    EXPECT_NEAR(Vertice(3, 1).y(), 197.4, 1e-12);
    EXPECT_NEAR(Vertice(4, 1).y(), 187.4, 1e-12);
    EXPECT_EQ(W.Poli_Datos[3].Color, 255);
    EXPECT_EQ(W.Capa_Datos[W.Poli_Datos[2].Capa].Nombre, QStringLiteral("Cuadro_Construccion"));

    // An open polyline keeps the number of its last vertex; a second table reuses the layer.
    W.Capa_Datos[W.CapaActual].Color = 255;
    const int32_t capas = W.NCapas;
    const int32_t antes = W.NTex;
    const int32_t q = Poli({{0, 50}, {10, 50}, {10, 60}});
    Cuadro_Construccion_Crea(q, 0, 0, 1);
    EXPECT_EQ(W.Texto_Datos[antes + 5 + 6].Texto, QStringLiteral("    3"));
    EXPECT_EQ(W.Texto_Datos[W.NTex].Texto, QStringLiteral("Superficie =        0.000 m2"));
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_EQ(W.Capa_Datos[capas].Color, 16777215);
}

TEST(Cuadro_Construccion, OrdenConSusDosClics) {
    Obra_Textos();
    cuadrado();
    Ejecuta_Orden(QStringLiteral("2528"));
    Clic(300, 300);                                             // no polyline: waits
    EXPECT_EQ(Guion().formularios.size(), 0u);
    Responde({{1, QStringLiteral("1")}});
    Clic(5, 10);
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Cuadro de construcción:"));
    Clic(100, 200);
    EXPECT_EQ(W.NTex, 20);
    EXPECT_EQ(W.Texto_Datos[1].X, 100);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
}

TEST(Acota_Coordenadas, RotulosDeCoordenadas) {
    Obra_Textos();
    Punto_crea(QStringLiteral("1"), 1250.5, 4378.25, 12.3, QString(), 1);
    Punto_crea(QStringLiteral("2"), 1500, 4500, 0, QString(), 1);
    W.Vista_Estado.X0 = 1000, W.Vista_Estado.Y0 = 4000;
    Preferencias.Altura_Textos_D = 2000;
    struct Caso {
        const char *codigo, *texto;
        double x, y, orientacion;
    };
    for (const Caso& c : {Caso{"2521", "X= 1250.500", 1250.5, 4382.25, -100}, Caso{"2523", "X= 1250.500, Y= 4378.250", 1250.5, 4382.25, -100},
                          Caso{"2529", " Y= 4378.250", 1250.5, 4382.25, 0}, Caso{"2533", "X= 1250.500, Y= 4378.250", 1254.5, 4382.25, 0},
                          Caso{"2524", "Z= 12.300", 1254.5, 4382.25, 0}}) {
        Ejecuta_Orden(QString::fromUtf8(c.codigo));
        Clic(1250.5, 4378.25);
        const auto& t = W.Texto_Datos[W.NTex];
        EXPECT_EQ(t.Texto, QString::fromUtf8(c.texto)) << c.codigo;
        EXPECT_EQ(t.X, c.x) << c.codigo;
        EXPECT_EQ(t.Y, c.y) << c.codigo;
        EXPECT_EQ(t.Orientacion, c.orientacion) << c.codigo;
        EXPECT_EQ(t.Estilo, QStringLiteral("1"));
        EXPECT_EQ(t.X3, 1250.5);
        EXPECT_EQ(t.Y3, 4378.25);
    }
    // The command stays for the next point; far from every point nothing is written; a default
    // height of 0 labels at 2.
    const int32_t n = W.NTex;
    Clic(1600, 4600);
    EXPECT_EQ(W.NTex, n);
    Preferencias.Altura_Textos_D = 0;
    Clic(1250.5, 4378.25);
    EXPECT_EQ(W.NTex, n + 1);
    EXPECT_EQ(W.Texto_Datos[W.NTex].Altura, 2);
}

TEST(Superficie_Plana, NoDependeDelOrigenYCierraSola) {
    const double x[] = {500000, 500040, 500040, 500000};
    const double y[] = {4400000, 4400000, 4400025, 4400025};
    EXPECT_DOUBLE_EQ(Superficie_Plana(x, y), 1000);
    const double x2[] = {0, 10, 10, 0};
    const double y2[] = {10, 10, 0, 10};    // the closing vertex repeated
    EXPECT_DOUBLE_EQ(Superficie_Plana(x2, y2), 50);
}

TEST(Superficie_3D, AreaSobreElModeloDentroDeUnaPolilinea) {
    // Two triangles of a plane rising 1 m per metre eastward, over the square 0..10.
    const double tri[] = {0, 0, 0, 10, 0, 10, 10, 10, 10, /**/ 0, 0, 0, 10, 10, 10, 0, 10, 0};
    const double px[] = {2, 8, 8, 2}, py[] = {2, 2, 8, 8};
    const Superficie_Terreno s = Superficie_Dentro(px, py, tri);
    EXPECT_NEAR(s.Plana, 36, 1e-9);
    EXPECT_NEAR(s.Terreno, 36 * std::sqrt(2.0), 1e-9);
    // Half outside the model: only the half inside counts.
    const double qx[] = {5, 15, 15, 5}, qy[] = {0, 0, 10, 10};
    EXPECT_NEAR(Superficie_Dentro(qx, qy, tri).Plana, 50, 1e-9);

    // The command labels a picked polyline's plane and ground areas.
    Obra_Textos();
    for (auto [x, y, z] : {std::tuple{0., 0., 0.}, {10., 0., 10.}, {10., 10., 10.}, {0., 10., 0.}})
        Punto_crea(QString(), x, y, z, QString(), 1);
    W.NTri = 2;
    W.Tri1.Redim(2), W.Tri2.Redim(2), W.Tri3.Redim(2);
    W.Tri1[1] = 1, W.Tri2[1] = 2, W.Tri3[1] = 3;
    W.Tri1[2] = 1, W.Tri2[2] = 3, W.Tri3[2] = 4;
    Poli({{2, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 2}});
    Responde({{1, QStringLiteral("1")}});
    Ejecuta_Orden(QStringLiteral("5301"));
    Clic(2, 5);
    ASSERT_EQ(W.NTex, 2);
    EXPECT_EQ(W.Texto_Datos[1].Texto, QStringLiteral("36.00 m2"));
    EXPECT_EQ(W.Texto_Datos[2].Texto, QStringLiteral("Supef 3D= ") + QString(8, u' ') + QStringLiteral("50.91 m2"));
}

TEST(Acotar_Lado, InterruptorDeLaCotaDelLado) {
    Obra_Textos();
    Captura.Acotar_Lado_Activo = -1;
    Ejecuta_Orden(QStringLiteral("1867"));
    EXPECT_EQ(Captura.Acotar_Lado_Activo, 0);
    Ejecuta_Orden(QStringLiteral("1867"));
    EXPECT_EQ(Captura.Acotar_Lado_Activo, -1);
}
