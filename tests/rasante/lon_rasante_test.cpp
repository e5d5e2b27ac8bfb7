// The longitudinal drawing of the axis rebuilt from the cross sections: its eight layers, terrain,
// grade line, station labels, the kept grade alignment and the superelevation and curvature bands;
// a drawing merged into a cross section tilted to the superelevation of its station; and that
// superelevation following the axis and the settings.
#include "work/dibujos_obra.h"
#include "core/estado.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/lon_rasante.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "road/peralte_seccion.h"
#include "road/rasante_obra.h"
#include "rasante/obra_prueba.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// An axis of 500 m with one left curve with clothoids (100 to 320), its sections every 100 m,
// a typical section with the normal 2 % crown and a grade line with its kept alignment.
void obra_con_curva() {
    auto& st = Eje_Estado;
    st.PK_Final = 500;
    st.Eje_NVertices = 3;
    st.Modo_Cubicar = -1;
    Sesion.Eje_Actual = 1;
    const std::vector<std::pair<double, const char*>> est = {
        {0, "1- T.E."}, {100, "T.E. IZDA."}, {160, "R.E."}, {200, ""}, {260, "R.S."}, {320, "T.S. IZDA."}, {500, "9"}};
    st.Tabla_Estaciones.N = int32_t(est.size());
    st.Tabla_Estaciones.Fila.Redim(st.Tabla_Estaciones.N);
    auto& r = st.Estaciones_Rotuladas;
    for (size_t i = 0; i < est.size(); ++i) {
        st.Tabla_Estaciones.Fila[int32_t(i) + 1].PK = est[i].first;
        st.Tabla_Estaciones.Fila[int32_t(i) + 1].Etiqueta = QString::fromUtf8(est[i].second);
    }
    const std::vector<std::pair<double, const char*>> principales = {
        {0, ""}, {100, "T.E. IZDA."}, {160, "R.E."}, {260, "R.S."}, {320, "T.S. IZDA."}, {500, "FINAL"}};
    r.N = int32_t(principales.size());
    r.PK.Redim(r.N);
    r.Etiqueta.Redim(r.N);
    for (size_t i = 0; i < principales.size(); ++i) {
        r.PK[int32_t(i) + 1] = principales[i].first;
        r.Etiqueta[int32_t(i) + 1] = QString::fromUtf8(principales[i].second);
    }
    Dibujo tipo;
    tipo.Tipo = tipos::Seccion;
    tipo.Nombre = QStringLiteral("Tipo");
    tipo.Capas.NCapas = 1;
    tipo.Capas.Capa_Datos.Redim(1);
    tipo.Capas.Capa_Datos[1].Nombre = QStringLiteral("Firme");
    tipo.Capas.Capa_Datos[1].Activa = -1;
    Poli_Guardada(tipo, -500, {{-4, -0.1}, {-3.5, -0.07}, {0, 0}, {3.5, -0.07}, {4, -0.1}});
    Dibujo_Anade(tipo);
    for (const auto& [pk, z] : std::vector<std::pair<double, double>>{{0, 100}, {100, 104}, {200, 96}, {300, 98}, {400, 99}, {500, 101}}) {
        Dibujo s;
        s.Tipo = tipos::Perfil;
        s.Perfil_Bloque.Eje = 1;
        s.Perfil_Bloque.Valores[0] = pk;
        s.Perfil_Bloque.Valores[1] = z;
        Dibujo_Anade(s);
    }
    Dibujo lon;
    lon.Tipo = tipos::Longitudinal;
    lon.Nombre = QStringLiteral("Rasante Obra Lineal");
    Poli_Guardada(lon, -400, {{0, 100}, {250, 106}, {500, 100}});
    Poli_Guardada(lon, -401, {{0, 99}, {500, 99}});
    Dibujo_Anade(lon);
    Peralte_Ajustes_Datos a = Peralte_Tipo();
    a.Bombeo = 3;                          // measured again on the typical section
    Peralte_Ranura_Escribe(a);
    Peralte_Ajustes = a;
}

std::vector<int32_t> tipos_de(const Dibujo& d) {
    std::vector<int32_t> t;
    for (int32_t i = 1; i <= d.Polilineas.NPol; ++i) t.push_back(d.Polilineas.Poli_Datos[i].Vertices[0]);
    return t;
}

} // namespace

TEST(Lon_Rasante, RebuiltWithItsLayersBandsAndKeptAlignment) {
    obra_con_curva();
    const int32_t n = Doc.NDibujos;
    Clo_Crea_Lon_Rasante();
    ASSERT_EQ(Doc.NDibujos, n);            // found under its old name, not appended
    const Dibujo& d = Doc.Dibujos[8];
    EXPECT_EQ(d.Nombre, QStringLiteral("Rasante Eje 1"));
    EXPECT_EQ(Secciones_Eje.N, 6);
    // The crown measured on the typical section goes to the work's settings.
    EXPECT_NEAR(Peralte_Ajustes.Bombeo, 2, 1e-9);
    EXPECT_NEAR(Ranura_DATOS1(Ranura_Peralte).X2, 2, 1e-9);

    ASSERT_EQ(d.Capas.NCapas, 8);
    const char* nombres[] = {"Terreno", "Rasante Vertical", "Puntos Singulares", "BIM", "Peralte Izq", "Peralte Dch",
                             "Peralte Eje", "Curvatura"};
    for (int32_t i = 1; i <= 8; ++i) EXPECT_EQ(d.Capas.Capa_Datos[i].Nombre, QString::fromUtf8(nombres[i - 1]));
    EXPECT_EQ(tipos_de(d), (std::vector<int32_t>{-300, -400, -77, -401, -105, -104, -103, -102, -101}));
    // The kept alignment is given the grade line's layer.
    EXPECT_EQ(d.Polilineas.Poli_Datos[4].Capa, 2);

    // Labels: the ends renamed INICIO and FINAL, one text per labelled station.
    EXPECT_EQ(Eje_Estado.Tabla_Estaciones.Fila[1].Etiqueta, QStringLiteral("INICIO"));
    EXPECT_EQ(Eje_Estado.Tabla_Estaciones.Fila[7].Etiqueta, QStringLiteral("FINAL"));
    ASSERT_EQ(d.Textos.NTex, 6);
    // Terrain 96..104 and grade up to 106: the base half the range (10) below the lowest point.
    const double ybase = 96 - 5;
    EXPECT_EQ(d.Textos.Texto_Datos[1].Texto, QStringLiteral("INICIO"));
    EXPECT_EQ(d.Textos.Texto_Datos[1].Y, ybase + 1);
    EXPECT_EQ(d.Textos.Texto_Datos[1].Orientacion, -100);

    // Superelevation band: at R.E the left side at -8 %, drawn a tenth of it below Ybase - 10.
    const Poli_Datos& izq = d.Polilineas.Poli_Datos[9];
    bool visto = false;
    for (int32_t k = 1; k <= izq.NVertices; ++k) {
        const int32_t q = izq.Vertices[k];
        if (d.Puntos.PtoX[q] != 160) continue;
        visto = true;
        EXPECT_NEAR(d.Puntos.PtoY[q], ybase - 10 - 0.8, 1e-12);
        EXPECT_EQ(d.Puntos.PtoCod[q], QStringLiteral("-8.00%"));
    }
    EXPECT_TRUE(visto);
    // Curvature band: -1 through the left arc, two below Ybase - 5.
    const Poli_Datos& curva = d.Polilineas.Poli_Datos[6];
    ASSERT_GT(curva.NVertices, 4);
    EXPECT_EQ(d.Puntos.PtoY[curva.Vertices[4]], ybase - 5 - 2);

    // A second run gives the same drawing.
    const Dibujo antes = d;
    Clo_Crea_Lon_Rasante();
    EXPECT_EQ(Doc.NDibujos, n);
    EXPECT_EQ(Doc.Dibujos[8].Polilineas, antes.Polilineas);
    EXPECT_EQ(Doc.Dibujos[8].Puntos, antes.Puntos);

    // Creating mode: no superelevation band, the curvature band still drawn.
    Eje_Estado.Modo_Cubicar = 0;
    Clo_Crea_Lon_Rasante();
    const Dibujo& c = Doc.Dibujos[8];
    EXPECT_EQ(c.Polilineas.Poli_Datos[9].NVertices, 0);
    EXPECT_GT(c.Polilineas.Poli_Datos[6].NVertices, 0);
}

TEST(Lon_Rasante, StationLabelForSectionNames) {
    struct Caso {
        const char* e;
        const char* r;
    } casos[] = {{"3- T.E. IZDA.", "3-TE Izda"}, {"R.S. DCHA. x", "RS Dcha"}, {"R.E.", "RE"}, {"t.e. izda", "teizda"}};
    for (const Caso& c : casos) EXPECT_EQ(Clo_PK_Texto(QString::fromUtf8(c.e)), QString::fromUtf8(c.r)) << c.e;
}

TEST(Lon_Rasante, DrawingMergedIntoASectionTakesItsSuperelevation) {
    obra_con_curva();
    Peralte_Ranura_Escribe(Peralte_Tipo());
    struct Caso {
        double pk;
        std::vector<double> x, y;
    };
    // At 130 the diagram gives -5 % and +4 %: t = -3 and +6; only the right side widens, by
    // 6 / 10 x 1.5 m. On the straight at 50 nothing moves.
    const std::vector<Caso> casos = {
        {130, {-4, -3.5, 0, 4.4, 0}, {-0.1 - 0.12, -0.07 - 0.105, 0, -0.07 + 0.06 * 4.4 - 0.018, 0}},
        {50, {-4, -3.5, 0, 3.5, 4}, {-0.1, -0.07, 0, -0.07, -0.1}},
    };
    for (const Caso& c : casos) {
        Dibujo tipo = Doc.Dibujos[1];
        Peralte_Suma(tipo, c.pk);
        for (int32_t i = 1; i <= 4; ++i) {
            EXPECT_NEAR(tipo.Puntos.PtoX[i], c.x[size_t(i - 1)], 1e-12) << c.pk << " " << i;
            EXPECT_NEAR(tipo.Puntos.PtoY[i], c.y[size_t(i - 1)], 1e-12) << c.pk << " " << i;
        }
    }
}

// The superelevation of the axis is derived once for its main points and settings: asked again
// with nothing changed it is the same diagram, and a change of the settings (the work's own, as
// the linear-work window writes them) or of the axis gives the slopes of the new ones at once, to
// the sections (Clo_Peralte), the listing (Clo_Peralte_de_PK) and the drawings alike; with
// superelevation not applied the drawings have no diagram.
TEST(Lon_Rasante, SuperelevationFollowsTheAxisAndTheSettings) {
    obra_con_curva();
    // The settings as the linear-work window leaves them: in memory and in the work.
    auto pon = [](const Peralte_Ajustes_Datos& x) {
        Peralte_Ajustes = x;
        Peralte_Ranura_Escribe(x);
    };
    Peralte_Ajustes_Datos a = Peralte_Tipo();
    pon(a);
    struct Pendientes {
        double izq, dch;
    };
    // The slopes at 130 as each reader gives them: the same.
    auto en_130 = [] {
        int16_t lado = 5;
        double izq = -2, dch = -2, l_izq = 0, l_dch = 0;
        Clo_Peralte(130, lado, izq, dch);
        Clo_Peralte_de_PK(130, lado, l_izq, l_dch);
        EXPECT_EQ(l_izq, izq);
        EXPECT_EQ(l_dch, dch);
        Clo_Peraltes_Calcula();
        double d_izq = 0, d_dch = 0;
        Peralte_Estado.Peralte_Diagrama.En_PK(130, d_izq, d_dch);
        EXPECT_EQ(d_izq, izq);
        EXPECT_EQ(d_dch, dch);
        return Pendientes{izq, dch};
    };
    auto igual = [](Pendientes p, double izq, double dch) {
        EXPECT_NEAR(p.izq, izq, 1e-12);
        EXPECT_NEAR(p.dch, dch, 1e-12);
    };
    igual(en_130(), -5, 4);
    const auto primero = Peralte_Eje();
    EXPECT_EQ(Peralte_Eje(), primero);

    // 6 % in the curves: at half its transition, -4 and +3.
    a.Peralte = 6;
    pon(a);
    igual(en_130(), -4, 3);
    EXPECT_NE(Peralte_Eje(), primero);

    // The curve moved 10 m on (T.E. at 110, R.E. at 170): a third of its transition.
    auto& r = Eje_Estado.Estaciones_Rotuladas;
    for (int32_t i = 2; i <= 5; ++i) r.PK[i] += 10;
    igual(en_130(), -2 - 4.0 / 3, 2);

    // Back as it was: the first slopes.
    for (int32_t i = 2; i <= 5; ++i) r.PK[i] -= 10;
    a.Peralte = 8;
    pon(a);
    igual(en_130(), -5, 4);

    // Superelevation not applied (P not above B, or switched off): the sections keep their crown
    // and the drawings have no diagram, not the one built last.
    for (auto cambia : {+[](Peralte_Ajustes_Datos& x) { x.Peralte = 2; }, +[](Peralte_Ajustes_Datos& x) { x.Peralte_SiNo = 0; }}) {
        Peralte_Ajustes_Datos b = a;
        cambia(b);
        pon(b);
        int16_t lado = 5;
        double izq = -2, dch = -2;
        Clo_Peralte(130, lado, izq, dch);
        EXPECT_EQ(izq, -2);
        EXPECT_EQ(dch, -2);
        Clo_Peraltes_Calcula();
        EXPECT_EQ(Peralte_Estado.Peralte_Diagrama.N, 0);
        pon(a);
        igual(en_130(), -5, 4);
    }
}
