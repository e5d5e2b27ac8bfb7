// The band tables: stations, rows and captions, the two tables and their commands, and the
// densified grade line they read.
#include "work/constructores.h"
#include "modelo_prueba.h"
#include "prueba_util.h"
#include "road/guitarra.h"
#include "road/guitarra_ordenes.h"
#include "road/lote_trabajo.h"
#include "road/rasante_densa.h"
#include "view/gdi.h"
#include "kernels/columnas_aparte.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {


void longitudinal(const QString& nombre = QStringLiteral("Terreno")) {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Longitudinal;
    Doc.Dibujos[1].Nombre = nombre;
    Doc.Dibujo_Actual = 1;
    for (const char* c : {"Terreno", "Rasante", "Etiquetas"}) Capa_Anade(QString::fromUtf8(c), -1, 255, 0);
}

const Texto_Datos* texto(const QString& t) {
    for (int32_t i = 1; i <= W.NTex; ++i)
        if (W.Texto_Datos[i].Texto == t) return &W.Texto_Datos[i];
    return nullptr;
}

int cuenta_textos(const QString& t) {
    int n = 0;
    for (int32_t i = 1; i <= W.NTex; ++i) n += W.Texto_Datos[i].Texto == t;
    return n;
}

} // namespace

TEST(Guitarra, EstacionesEquidistantes) {
    std::vector<double> e;
    EXPECT_TRUE(Estaciones_Equidistantes(0, 10, 1.4, 100, e));
    ASSERT_EQ(e.size(), 9u);
    EXPECT_NEAR(e[7], 9.8, 1e-12);
    EXPECT_EQ(e[8], 10);
    // An exact multiple gives the end twice.
    EXPECT_TRUE(Estaciones_Equidistantes(0, 10, 2.5, 100, e));
    EXPECT_EQ(e, (std::vector<double>{0, 2.5, 5, 7.5, 10, 10}));
    // Drawn right to left: only the end station.
    EXPECT_TRUE(Estaciones_Equidistantes(10, 0, 2, 100, e));
    EXPECT_EQ(e, (std::vector<double>{0}));
    // A spacing of 0 never gets there.
    EXPECT_FALSE(Estaciones_Equidistantes(0, 10, 0, 5, e));
}

TEST(Guitarra, OrdenadasComoLaBusquedaEnOrden) {
    // Increasing X searched by bisection gives what the scan in vertex order gives, vertical
    // segments and the ends included.
    const std::vector<double> X{0, 0, 10, 10, 20, 30}, Y{0, 5, 7, 9, 8, 2};
    const std::vector<double> a{-5, 0, 5, 10, 15, 30, 40};
    const auto r = Ordenadas_En_Abscisas(X, Y, a);
    const std::vector<double> esperado{4, 5, 6, 7, 8.5, 2, -4};
    for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(r[i], esperado[i], 1e-12) << a[i];
}

TEST(Guitarra, CabeceraYColumnas) {
    longitudinal();
    const double H = 2, Z0 = 100, Xini = 50;
    {
        Lote_Trabajo lote;
        Texto_cabecera(Xini, 150, Z0, H, 1, lote);
        Guitarra_Fila_Rasante(QStringLiteral("P1"), 50, 0, 101, 101.004, -0.004, Z0, H, 1, 0, lote);
        Guitarra_Fila_Rasante(QStringLiteral("P2"), 60, 10, 103, 101, 2, Z0, H, 1, 0, lote);
    }
    // Frame 7 points-polyline, separator, six row lines; the current layer ends at 3.
    EXPECT_EQ(W.NPol, 8);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 7);
    EXPECT_EQ(W.CapaActual, 3);
    const Texto_Datos* pc = texto(QStringLiteral("PC=100.00"));
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->X, Xini - 10 * H);
    EXPECT_NEAR(pc->Y, Z0 + 0.2 * H, 1e-12);
    const Texto_Datos* rojas = texto(QStringLiteral("Cotas Rojas Desmonte"));
    ASSERT_NE(rojas, nullptr);
    EXPECT_EQ(rojas->X, Xini - 41.5 * H);
    EXPECT_EQ(rojas->Y, Z0 - 16 * H);
    EXPECT_EQ(rojas->Altura, 2 * H);
    EXPECT_NE(texto(QStringLiteral("Distáncias a Origen")), nullptr);
    EXPECT_EQ(texto(QStringLiteral("Diagrama de Curvatura")), nullptr);
    // A red elevation that reads 0.00 writes nothing; 2 goes to the cut row.
    EXPECT_EQ(texto(QStringLiteral("0.00")), nullptr);
    const Texto_Datos* roja = texto(QStringLiteral("   2.00"));
    ASSERT_NE(roja, nullptr);
    EXPECT_EQ(roja->Y, Z0 - 17 * H);
    EXPECT_EQ(roja->X, 60 + H / 2);
    EXPECT_EQ(roja->Orientacion, -100);
    EXPECT_EQ(roja->Fuente, QStringLiteral("Simplex"));
}

// Columns of close stations stand apart: taken by increasing station, each keeps its place or
// moves right just clear (1.7 H) of the column before.
TEST(Guitarra, ColumnasCercanasSeApartan) {
    struct Caso {
        std::vector<double> X;
        double H;
        std::vector<double> dx;
    } casos[] = {
        {{0, 20, 40}, 2, {0, 0, 0}},
        {{240, 259.315, 260, 280}, 2, {0, 0, 2.715, 0}},   // a singular point 0.685 before
        {{10, 10}, 1, {0, 1.7}},                            // the end station twice
        {{0, 0.5, 1, 5.1}, 1, {0, 1.2, 2.4, 0}},            // three close ones, one clear of them
        {{0, 0.5, 1, 4}, 1, {0, 1.2, 2.4, 1.1}},            // ... and one they push
        {{20, 0, 0.5}, 1, {0, 0, 1.2}},                     // out of order: by station
    };
    for (const Caso& c : casos) {
        const std::vector<double> dx = Guitarra_Desplazamientos(c.X, c.H);
        ASSERT_EQ(dx.size(), c.dx.size());
        for (size_t i = 0; i < dx.size(); ++i) EXPECT_NEAR(dx[i], c.dx[i], 1e-9) << c.X[1] << " column " << i;
    }
}

// Two texts along a line with a mark between them (a section's crossfall labels either side of its
// axis): apart they stay; closer than the gap, each goes to its own side of the mark, half the gap
// clear of it, and no farther than it must.
TEST(Guitarra, ParejaApartadaDeSuMarca) {
    struct Caso {
        double a, ancho, b, eje, hueco, ma, mb;
    } casos[] = {
        {-2.8, 1.5, 1.75, 0, 0.5, 0, 0},         // small: apart
        {-2.8, 4.0, 1.75, 0, 0.5, 0, 0},         // over the axis, still clear of the other
        {-2.8, 6.5, 1.75, 0, 1, -4.2, 0},        // over the other: the first back, the second where it is
        {-2.8, 6.5, 0.25, 0, 1, -4.2, 0.25},     // both
        {-2.8, 2.6, 0.2, 0, 1, -0.3, 0.3},       // within the gap only
        {7.2, 6.5, 11.75, 10, 1, -4.2, 0},       // the mark elsewhere
    };
    for (const Caso& c : casos) {
        const Pareja_Movida m = Pareja_Aparte(c.a, c.ancho, c.b, c.eje, c.hueco);
        EXPECT_NEAR(m.a, c.ma, 1e-9) << c.a << " " << c.ancho << " " << c.b;
        EXPECT_NEAR(m.b, c.mb, 1e-9) << c.a << " " << c.ancho << " " << c.b;
    }
}

TEST(Guitarra, DiagramasBajoLaTabla) {
    longitudinal();
    Poli_Prueba({{0, 5}, {10, 6}}, -103, 1, {QStringLiteral("-2%"), QStringLiteral("2%")});
    Poli_Prueba({{0, 1}, {10, 2}}, -104);
    {
        Lote_Trabajo lote;
        Texto_cabecera(0, 10, 100, 1, 1, lote);
    }
    EXPECT_NEAR(W.PtoY[1], 100 - 70, 1e-12);
    EXPECT_NEAR(W.PtoY[2], 100 - 69, 1e-12);
    EXPECT_NEAR(W.PtoY[3], 100 - 62, 1e-12);
    EXPECT_NE(texto(QStringLiteral("Diagrama de Peraltes")), nullptr);
    EXPECT_EQ(texto(QStringLiteral("-2% "))->Altura, 0);
    EXPECT_EQ(texto(QStringLiteral("2% "))->Altura, 1);
    EXPECT_NE(texto(QStringLiteral("10.000")), nullptr);   // the PK labels of a -103 polyline
}

// Boxes kept apart as the columns' texts are: taken along the row, each stays or moves right just
// clear of every box before it that it would meet; boxes one over the other stay.
TEST(Guitarra, CajasCercanasSeApartan) {
    struct Caso {
        const char* que;
        std::vector<QRectF> cajas;
        std::vector<double> dx;
    } casos[] = {
        {"apart", {{0, 0, 4, 1}, {5, 0, 4, 1}}, {0, 0}},
        {"on one place", {{0, 0, 4, 1}, {0, 0, 2, 1}}, {0, 4.1}},
        {"one over the other", {{0, 0, 4, 1}, {1, 2, 4, 1}}, {0, 0}},
        {"a row pushed on", {{0, 0, 4, 1}, {1, 0, 4, 1}, {5, 0, 1, 1}}, {0, 3.1, 3.2}},
        {"past a box beyond", {{0, 0, 10, 1}, {4, 2, 8, 1}, {5, 0, 1, 3}}, {0, 0, 7.1}},
        {"one before reaching back", {{5, 0, 2, 1}, {2, 0, 4, 1}}, {0, 5.1}},
    };
    for (const Caso& c : casos) {
        const std::vector<double> dx = Cajas_Separadas(c.cajas, 0.1);
        ASSERT_EQ(dx.size(), c.dx.size());
        for (size_t i = 0; i < dx.size(); ++i) EXPECT_NEAR(dx[i], c.dx[i], 1e-9) << c.que << " box " << i;
    }
    // A station turned up from its point, left of it; an element's name level, right of it.
    EXPECT_EQ(Rotulo_Caja(10, 5, 300, 1, 6), QRectF(QPointF(8.72, 5), QPointF(10.32, 11)));
    EXPECT_EQ(Rotulo_Caja(10, 5, 0, 1, 6), QRectF(QPointF(10, 4.68), QPointF(16, 6.28)));
}

// The labels of close points of a diagram stand apart along its band in the order of their points
// (a point's station, then its name), a station named once where the diagram steps.
TEST(Guitarra, DiagramasConRotulosAparte) {
    longitudinal();
    Poli_Prueba({{0, 1}, {1, 1}, {1, 2}, {30, 2}}, -105, 1,
                {QStringLiteral("1- T.E. IZDA."), QStringLiteral("R.E."), QString(), QStringLiteral("R.S.")});
    {
        Lote_Trabajo lote;
        Texto_cabecera(0, 30, 100, 1, 1, lote);
    }
    EXPECT_EQ(cuenta_textos(QStringLiteral("1.000")), 1);
    const Texto_Datos *pk0 = texto(QStringLiteral("0.000")), *te = texto(QStringLiteral("1- T.E. IZDA. ")),
                      *pk1 = texto(QStringLiteral("1.000")), *re = texto(QStringLiteral("R.E. ")),
                      *pk30 = texto(QStringLiteral("30.000")), *rs = texto(QStringLiteral("R.S. "));
    ASSERT_TRUE(pk0 && te && pk1 && re && pk30 && rs);
    const double ancho = Texto_Ancho_GDI(te->Texto, 1, QStringLiteral("Simplex"));
    EXPECT_EQ(pk0->X, 0);
    EXPECT_NEAR(te->X, 0.32 + 0.1, 1e-9);               // clear of its own station
    EXPECT_NEAR(pk1->X - 1.28, te->X + ancho + 0.1, 1e-9); // the next station past the name before it
    EXPECT_NEAR(re->X, pk1->X + 0.32 + 0.1, 1e-9);        // and its name past it
    EXPECT_EQ(pk30->X, 30);                                // far from them, where it stands
    EXPECT_NEAR(rs->X, 30.42, 1e-9);
}

TEST(Guitarra, TerrenoPorEquidistancia) {
    longitudinal();
    const int32_t t = Poli_Prueba({{0, 100}, {10, 110}});
    double Z0 = 90, H = 0, E = 0, S = 2.5;
    Guitarra_Terreno(t, Z0, H, E, S, 2, 0, 0);
    EXPECT_EQ(H, 1);
    EXPECT_EQ(E, 1);
    // Stations 0, 2.5, 5, 7.5, 10 and 10 again: the last column's partial distance is 0.
    EXPECT_NE(texto(QStringLiteral("P6")), nullptr);
    EXPECT_EQ(texto(QStringLiteral("P7")), nullptr);
    EXPECT_EQ(cuenta_textos(QStringLiteral("   0.00")), 3);   // the first station and two partials
    EXPECT_EQ(cuenta_textos(QStringLiteral(" 105.00")), 1);
    // Elevations kept in Z; with E 1 the Y stay.
    EXPECT_EQ(W.PtoZ[2], 110);
    EXPECT_TRUE(Guion().mostrados.empty());
}

TEST(Guitarra, TerrenoRechazaEquidistancias) {
    const struct {
        double S;
        int32_t modo;
        bool rechaza;
    } casos[] = {{1, 2, false}, {0.5, 2, true}, {-2, 2, true}, {0, 2, true}, {0, 1, false}};
    for (const auto& c : casos) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        longitudinal();
        const int32_t t = Poli_Prueba({{0, 100}, {10, 110}});
        double Z0 = 90, H = 1, E = 1, S = c.S;
        Guitarra_Terreno(t, Z0, H, E, S, c.modo, 0, 0);
        EXPECT_EQ(!Guion().mostrados.empty(), c.rechaza) << c.S;
        if (c.rechaza) {
            EXPECT_EQ(W.NCapas, 3);
            EXPECT_TRUE(Guion().Textos().first().startsWith(QStringLiteral("la equidistacia debe der mayor de un metro <")));
        }
    }
}

TEST(Guitarra, TerrenoEnVerticesConNombres) {
    longitudinal();
    const int32_t t = Poli_Prueba({{0, 100}, {10, 110}, {20, 105}});
    W.PtoNum[2] = QStringLiteral("B7");
    double Z0 = 90, H = 1, E = 2, S = 3;
    Guitarra_Terreno(t, Z0, H, E, S, 1, 0, -1);
    EXPECT_EQ(S, 0);
    EXPECT_NE(texto(QStringLiteral("B7")), nullptr);
    EXPECT_NE(texto(QStringLiteral("P1")), nullptr);
    // Above the datum twice as far; the datum itself and what is below stay.
    EXPECT_EQ(W.PtoY[2], 90 + 20 * 2);
    EXPECT_EQ(W.PtoZ[2], 110);
}

TEST(Guitarra, RasanteDesdeSecciones) {
    longitudinal(QStringLiteral("Rasante Eje 1"));
    const int32_t t = Poli_Prueba({{0, 100}, {40, 104}}, -300);
    const int32_t r = Poli_Prueba({{40, 101}, {0, 101}}, -400, 2);  // right to left
    for (double pk : {0.0, 20.0, 40.0}) {
        Dibujo d;
        d.Tipo = tipos::Perfil;
        d.Perfil_Bloque.Eje = 1;
        d.Perfil_Bloque.Valores[0] = pk;
        d.Perfil_Bloque.Valores[1] = 100 + pk / 10;
        Doc.NDibujos += 1;
        Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
        Doc.Dibujos[Doc.NDibujos] = d;
    }
    W.Vista_Estado.YMax = 104;
    const int32_t npol = W.NPol;
    double Z0 = 95, H = -1, E = 0, S = 0;
    int32_t ras = r;
    Guitarra_Rasante(t, ras, Z0, H, E, S);
    EXPECT_EQ(H, 1);
    EXPECT_EQ(E, 1);
    // The columns come from the sections: terrain 100, 102, 104 under a grade at 101, so red
    // elevations of 1 in the fill row, then 1 and 3 in the cut row.
    EXPECT_NE(texto(QStringLiteral("P3")), nullptr);
    std::vector<double> filas;
    for (int32_t i = 1; i <= W.NTex; ++i)
        if (W.Texto_Datos[i].Texto == QLatin1String("   1.00") || W.Texto_Datos[i].Texto == QLatin1String("   3.00"))
            filas.push_back(W.Texto_Datos[i].Y);
    EXPECT_EQ(filas, (std::vector<double>{Z0 - 9, Z0 - 17, Z0 - 17}));
    // Grade vertex labels, left to right, with leaders to the vertices.
    const Texto_Datos* v1 = texto(QStringLiteral(" V- 1# PK  = 0+000# Cota= 101.000# Pte = 0.00000"));
    ASSERT_NE(v1, nullptr);
    EXPECT_EQ(v1->Estilo, QStringLiteral("1"));
    EXPECT_EQ(v1->Y3, 101);
    EXPECT_EQ(v1->Capa, 3);
    EXPECT_NE(texto(QStringLiteral(" V- 2# PK  = 0+040# Cota= 101.000")), nullptr);
    // The station line was removed and every kind cleared.
    for (int32_t i = 1; i <= W.NPol; ++i) EXPECT_EQ(W.Poli_Datos[i].Vertices[0], 0);
    EXPECT_GT(W.NPol, npol);
    EXPECT_EQ(W.Capa_Datos[W.NCapas].Nombre, QStringLiteral("Guitarra"));
}

TEST(Guitarra, RasanteSinSeccionesNoTomaOtraPolilinea) {
    longitudinal();
    const int32_t t = Poli_Prueba({{0, 100}, {10, 104}});
    const int32_t r = Poli_Prueba({{0, 101}, {10, 101}});
    double Z0 = 95, H = 1, E = 1, S = 0;
    int32_t ras = r;
    Guitarra_Rasante(t, ras, Z0, H, E, S);
    // Nothing made and the user's polylines are all there.
    EXPECT_EQ(W.NPol, 2);
    EXPECT_EQ(W.NCapas, 3);
    EXPECT_FALSE(Guion().mostrados.empty());
}

TEST(Guitarra, IndicesFueraDeLaTabla) {
    longitudinal();
    Poli_Prueba({{0, 100}, {10, 104}});
    double Z0 = 0, H = 1, E = 1, S = 1;
    int32_t r = 1;
    Guitarra_Rasante(5, r, Z0, H, E, S);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Hay 1y has puesto la nº5")});
    EXPECT_EQ(Guion().mostrados[0].titulo, QStringLiteral("Terreno:"));
}

TEST(Guitarra, ComandoRasanteConDialogoYLeyenda) {
    longitudinal();
    Poli_Prueba({{0, 100}, {40, 104}}, -300);
    Poli_Prueba({{0, 101}, {40, 102}}, -400, 2);
    W.Texto_Datos.Redim(10);           // texts the source drawing already holds
    W.NTex = 10;
    for (int32_t i = 1; i <= 10; ++i) W.Texto_Datos[i].Texto = QStringLiteral("propio ") + QString::number(i);
    Guion().propiedades.push_back({false, {{4, QStringLiteral("2")}, {5, QStringLiteral("1")}, {7, QStringLiteral("5")}}});
    Guitarra_Rasante_Inicia();
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Guitarra Rasante"));
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    // The source's texts stay as they were; the caption goes with the table.
    EXPECT_EQ(W.Texto_Datos[9].Texto, QStringLiteral("propio 9"));
    EXPECT_EQ(W.Texto_Datos[10].Texto, QStringLiteral("propio 10"));
    EXPECT_NE(texto(QStringLiteral("Deformación Vertical = 1")), nullptr);
    EXPECT_EQ(W.Vista_Estado.K, 1.0);
    // The source drawing holds no table.
    EXPECT_EQ(Doc.Dibujos[1].Polilineas.NPol, 2);
}

TEST(Guitarra, CancelarNoHaceNada) {
    longitudinal();
    const int32_t t = Poli_Prueba({{0, 100}, {40, 104}});
    Guion().propiedades.push_back({true, {}});
    Guitarra_del_Terreno(t);
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(W.Poli_Datos[t].Vertices[0], 0);
}

TEST(Guitarra, DelTerrenoFueraDeUnPerfil) {
    longitudinal();
    Doc.Dibujos[1].Tipo = tipos::Planta;
    const int32_t t = Poli_Prueba({{0, 100}, {40, 104}});
    Guitarra_del_Terreno(t);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("El dibujo actual no es un Longitudinal ni un Perfil Transversal ")});
    EXPECT_EQ(Doc.NDibujos, 1);
}

TEST(Rasante_Densa, AcuerdoConvexo) {
    longitudinal();
    const int32_t r = Poli_Prueba({{0, 10}, {100, 12}, {200, 11}}, -400, 2,
                           {QString(), QStringLiteral("KV=2000"), QString()});
    Calcula_KV_Rasante(r);
    const auto& R = Rasante_Densa;
    // 1 + 61 stepped points of the curve + its end + the last vertex.
    ASSERT_EQ(R.N, 64);
    EXPECT_EQ(R.X[2], 70);
    EXPECT_EQ(R.Etiquetas[2], QStringLiteral("T.E."));
    EXPECT_EQ(R.Etiquetas[63], QStringLiteral("T.S."));
    EXPECT_NEAR(Kv_Ras(100, r, 0, 0), 11.775, 1e-9);
    EXPECT_NEAR(R.Z[2], 11.4, 1e-9);
    EXPECT_TRUE(R.Textos[2].startsWith(QStringLiteral(" V-2 # PK = 0+100 # ZV = 12.000 # Kv = 2000.000# T  = 30.000")));
    // Without Kv codes there is no dense line.
    W.PtoCod[2].clear();
    Calcula_KV_Rasante(r);
    EXPECT_EQ(R.N, 0);
    EXPECT_EQ(R.X[3], 200);
}
