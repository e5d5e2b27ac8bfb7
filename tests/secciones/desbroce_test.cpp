// The topsoil of a section fitted with its typical section: the polygon between the natural ground
// and the stripped line, from one slope end to the other, as the fitting makes it, measured and
// stored; made again by itself and by a second fitting.
#include "core/fichero_top.h"
#include "core/numeros_texto.h"
#include "model/poli_superficie.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_inserta.h"
#include "road/cajeo_orden.h"
#include "road/cubicacion_estado.h"
#include "road/desbroce_seccion.h"
#include "road/ejemplo_obra_lineal.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_obra.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "work/nuevo_trabajo.h"
#include "desbroce_prueba.h"
#include "qlm_rutas.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <random>

using namespace qlm;
using namespace qlm::prueba;

namespace {

struct Caso_Desbroce {
    const char* nombre;
    Linea_Sec g;
    double cota;
    Taludes_Seccion t;
    double s_izq, s_dch;
};

// A typical-section drawing and a cross section over ground `g`, the section active.
int32_t seccion_sobre(const Linea_Sec& g) {
    Nuevo_FF();
    Crear(tipos::Seccion, QStringLiteral("Tipo"));
    const int32_t tipo = Doc.NDibujos;
    Dibujo_Recarga(tipo);
    Linea_Seccion({{-4, -1}, {-3, 0}, {3, 0}, {4, -1}});
    W.Poli_Datos[W.NPol].Vertices[0] = Tipo_Seccion_Tipo_Pol;
    Quiloma_Haz();
    Crear(tipos::Perfil, QStringLiteral("PK 20"));
    Dibujo_Recarga(Doc.NDibujos);
    Vertices_XY v;
    for (const Pto_Sec& p : g) v.emplace_back(p.X, p.Z);
    Linea_Seccion(v);
    Doc.Dibujos[Doc.NDibujos].Perfil_Bloque.Valores[0] = 20;
    Doc.Dibujos[Doc.NDibujos].Perfil_Bloque.Marca = QStringLiteral("Seccion");
    return tipo;
}

// The area of the first topsoil polygon of the active drawing; -1 when there is none.
double area_desbroce() {
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == Tipo_Desbroce_Pol) {
            double perimetro = 0;
            return Pol_Superficie(i, perimetro);
        }
    return -1;
}

int32_t poligonos_desbroce() {
    int32_t n = 0;
    for (int32_t i = 1; i <= W.NPol; ++i) n += W.Poli_Datos[i].Vertices[0] == Tipo_Desbroce_Pol;
    return n;
}

// A section fitted over ground `g` at grade `cota` as the boxing fits it (the typical section of
// seccion_sobre), stripped `e` deep with feet of the cut slopes' gradients: its cut, fill and
// topsoil, its slope ends (the ends of the fitted section) and its stripped line.
struct Seccion_Medida {
    double des = 0, terr = 0, tveg = 0;
    double x0 = 0, x1 = 0;
    Linea_Sec linea;
};
Seccion_Medida encaja_y_mide(const Linea_Sec& g, double cota, const Taludes_Seccion& t, double e) {
    Peralte_Ajustes.Peralte_SiNo = 0;
    Obra_Cubicacion.Desbroce = e;
    const int32_t tipo = seccion_sobre(g);
    Cajeo_Contexto c;
    c.Taludes = t;
    c.Desbroce = e;
    c.Gradiente_Izq = t.Desmonte_Izq.Subida / t.Desmonte_Izq.Avance;
    c.Gradiente_Dch = t.Desmonte_Dch.Subida / t.Desmonte_Dch.Avance;
    Sec_Tipo_Inserta(tipo, cota, c);
    Seccion_Medida m;
    const auto& b = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque;
    m.terr = b.Valores[3];
    m.des = b.Valores[4];
    m.tveg = area_desbroce();
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == Tipo_Seccion_Encajada) {
            m.x0 = Vertices_De(i).front().first;
            m.x1 = Vertices_De(i).back().first;
        }
    for (const auto& [x, y] : Vertices_De(1)) m.linea.push_back({x, y});
    return m;
}

// Fill 3/2 on both sides, cut `corte` (H/V) on both.
Taludes_Seccion taludes_con_corte(double corte) {
    const Talud_Paso d{1, 1 / corte}, t{1, 2.0 / 3};
    return {d, t, d, t};
}

} // namespace

TEST(Secciones_Desbroce, PoligonoEntreElTerrenoYLaLineaDesbrozada) {
    // Sections fitted and stripped 0.3 deep as the boxing fits them: V valleys under a platform
    // 3 m above their bottom (slopes 1:1, the foot of the stripping at 2/3), and grounds of 10 m
    // steps as a terrain model cuts them (the foot at 2/3 on the left and 1 on the right). The
    // topsoil polygon is the region between the ground as it was and the stripped line from one
    // slope end to the other, equal to shapely's; the area stored and labelled is its area; the
    // polygon made again, and the section fitted again, give the same area.
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    const Taludes_Seccion unos = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    const Taludes_Seccion tabla = {{1, 2.0 / 3}, {1, 0.5}, {1, 1}, {2, 1}};
    const auto cruce = [](double pendiente) { return [pendiente](double x) { return 101 + pendiente * x; }; };
    const Caso_Desbroce casos[] = {
        {"gentle V valley (sides 1:2)", {{-40, 120}, {0, 100}, {40, 120}}, 103, unos, 2.0 / 3, 2.0 / 3},
        {"V valley (sides 1:1)", {{-40, 140}, {0, 100}, {40, 140}}, 103, unos, 2.0 / 3, 2.0 / 3},
        // The fill slope meets the ground 0.07 mm before a bend of the ground, where the sheet
        // joins the slope end to the ground vertex beyond it.
        {"a bend of the ground by the right slope end", {{-40, 120}, {0, 100}, {4.00008, 102.00001}, {40, 120}}, 103, unos, 2.0 / 3, 2.0 / 3},
        {"plane, cut", Suelo_Cada(-46.3, 40, 10, [](double x) { return 104 + 0.25 * x; }), 100, tabla, 2.0 / 3, 1},
        {"plane, both", Suelo_Cada(-43.9, 40, 10, [](double x) { return 100 + 0.25 * x; }), 100.5, tabla, 2.0 / 3, 1},
        {"valley", Suelo_Cada(-47.2, 40, 10, [](double x) { return 100 + 0.4 * std::fabs(x - 1.3); }), 103, tabla, 2.0 / 3, 1},
        {"ridge", Suelo_Cada(-42.8, 40, 10, [](double x) { return 106 - 0.3 * std::fabs(x + 0.7); }), 101, tabla, 2.0 / 3, 1},
        {"ridge, a vertex by the slope end", Suelo_Cada(-46.6, 40, 10, [](double x) { return 104 - x * x / 100; }), 101, tabla, 2.0 / 3, 1},
        {"ground crossing the platform", Suelo_Cada(-44.4, 40, 10, [](double x) { return 100.02 + 0.08 * x; }), 100, tabla, 2.0 / 3, 1},
        {"ground 0.328 above the edge", Suelo_Cada(-44.4, 40, 10, cruce(0.1)), 101.0045, tabla, 2.0 / 3, 1},
        {"slopes beyond the ground", Suelo_Cada(-6, 6, 4, [](double x) { return 97 + 0.1 * x; }), 100, tabla, 2.0 / 3, 1},
        // Vertical steps of the ground taller than the depth: 1 m down and up under a fill, and a
        // steep ground in cut with a step down of 1.5 m.
        {"1 m step down", {{-40, 100}, {1, 100}, {1, 99}, {40, 99}}, 101, tabla, 2.0 / 3, 1},
        {"1 m step up", {{-40, 99}, {1, 99}, {1, 100}, {40, 100}}, 101, tabla, 2.0 / 3, 1},
        {"steep ground in cut, 1.5 m step", {{-40, 89}, {-1, 104.65}, {-1, 103.15}, {40, 117.5}}, 101, tabla, 2.0 / 3, 1},
        {"spikes", Suelo_Cada(-20.5, 20, 0.7, [](double x) { return 101 + ((int(std::floor(x / 0.7)) & 1) ? 1.4 : 0); }), 102, unos, 0.5,
         2},
    };
    const double e = 0.3;
    Peralte_Ajustes.Peralte_SiNo = 0;
    Obra_Cubicacion.Desbroce = e;
    struct Medido {
        double area, otra_vez, encajada_otra_vez;
        QString marca;
    };
    std::vector<Medido> medidos;
    std::vector<Entre_Lineas> lineas;
    for (const Caso_Desbroce& c : casos) {
        const int32_t tipo = seccion_sobre(c.g);
        Cajeo_Contexto x;
        x.Taludes = c.t;
        x.Desbroce = e;
        x.Gradiente_Izq = c.s_izq;
        x.Gradiente_Dch = c.s_dch;
        Sec_Tipo_Inserta(tipo, c.cota, x);
        Medido m;
        m.area = area_desbroce();
        m.marca = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Marca;
        // The lines the oracle takes: the ground as given, the stripped line (polyline 1) and
        // the slope ends (the ends of the fitted section).
        Entre_Lineas l;
        l.a = c.g;
        for (const auto& [x, y] : Vertices_De(1)) l.b.push_back({x, y});
        int32_t encajada = 0;
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (W.Poli_Datos[i].Vertices[0] == Tipo_Seccion_Encajada) encajada = i;
        ASSERT_GT(encajada, 0) << c.nombre;
        l.x0 = Vertices_De(encajada).front().first;
        l.x1 = Vertices_De(encajada).back().first;
        lineas.push_back(l);
        // Made again from what the section keeps: one polygon, the same area.
        Repon_Desbroce();
        EXPECT_EQ(poligonos_desbroce(), 1) << c.nombre;
        m.otra_vez = area_desbroce();
        // The section fitted again (as a second boxing does) strips the ground as it was.
        Quiloma_Haz();
        Sec_Tipo_Inserta(tipo, c.cota, x);
        m.encajada_otra_vez = area_desbroce();
        Linea_Sec otra;
        for (const auto& [x, y] : Vertices_De(1)) otra.push_back({x, y});
        EXPECT_EQ(otra, l.b) << c.nombre << ": fitted again, the stripped line moved";
        medidos.push_back(m);
    }
    const std::vector<double> oraculo = Shapely_Entre(py, lineas);
    ASSERT_EQ(oraculo.size(), medidos.size()) << "shapely did not run";
    for (size_t k = 0; k < medidos.size(); ++k) {
        const Medido& m = medidos[k];
        EXPECT_NEAR(m.area, oraculo[k], 1e-6) << casos[k].nombre;
        EXPECT_NEAR(m.otra_vez, m.area, 1e-9) << casos[k].nombre;
        EXPECT_NEAR(m.encajada_otra_vez, m.area, 1e-9) << casos[k].nombre;
        EXPECT_EQ(m.marca, Formato_Num(oraculo[k], 2)) << casos[k].nombre;
    }
}

TEST(Secciones_Desbroce, PoligonoEnSeccionesAlAzar) {
    // 1,050 random sections fitted as the boxing fits them: random-walk grounds with random slopes,
    // depths, feet and grade, most with a ground vertex put within a centimetre or two of where a
    // slope ends or of a platform edge (where the slope end is taken on the edge). The natural
    // ground kept starts and ends on the ground, the stripped line lies within the band, and the
    // topsoil polygon is the region between the ground and the stripped line.
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    std::mt19937 azar(20260522);
    const auto u = [&](double a, double b) { return a + (b - a) * double(azar()) / 4294967296.0; };
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    Peralte_Ajustes.Peralte_SiNo = 0;
    std::vector<Entre_Lineas> lineas;
    std::vector<double> areas;
    int sin_poligono = 0, fuera_de_banda = 0, extremos_fuera = 0;
    double peor_extremo = 0;
    for (int k = 0; k < 1050; ++k) {
        Linea_Sec g;
        double z = 100, paso = u(0.3, 4), pendiente = u(-0.3, 0.3);
        const double aspero = k % 3 == 0 ? 1.5 : 0.4;
        for (double x = -40 - u(0, paso); x < 40; x += paso) {
            g.push_back({x, z});
            z += pendiente * paso + u(-1, 1) * aspero * paso;
        }
        Cajeo_Contexto c;
        const auto talud = [&] { return Talud_Paso{1, 1 / u(0.5, 3)}; };
        c.Taludes = {talud(), talud(), talud(), talud()};
        c.Desbroce = u(0.05, 1);
        c.Gradiente_Izq = u(0.3, 2);
        c.Gradiente_Dch = u(0.3, 2);
        double cota = 100 + u(-4, 4);
        // A ground vertex at (x, y), in its place along the ground.
        const auto pon = [&](double x, double y) {
            const auto p = std::upper_bound(g.begin(), g.end(), x, [](double v, const Pto_Sec& q) { return v < q.X; });
            g.insert(p, Pto_Sec{x, y});
        };
        const int modo = k % 5;
        if (modo == 1 || modo == 2) {
            const Encaje_Seccion e = Encaja_Seccion(g, tipo, cota, c.Taludes, c.Desbroce, c.Gradiente_Izq, c.Gradiente_Dch);
            const Extremo_Talud& t = modo == 1 ? e.Izq : e.Dch;
            if (t.Hallado && !t.Marca) pon(t.P.X + u(-0.015, 0.015), t.P.Z + u(-0.01, 0.01));
        } else if (modo >= 3) {
            const double x = modo == 3 ? -3 : 3;
            cota = Valores_En(g, x)->first + u(-0.01, 0.01);
            pon(x + u(-0.01, 0.01), cota + u(-0.01, 0.01));
        }
        Obra_Cubicacion.Desbroce = c.Desbroce;
        const int32_t t = seccion_sobre(g);
        Sec_Tipo_Inserta(t, cota, c);
        const double area = area_desbroce();
        if (area < 0) {
            ++sin_poligono;
            continue;
        }
        Entre_Lineas l;
        l.a = g;
        for (const auto& [x, y] : Vertices_De(1)) l.b.push_back({x, y});
        int32_t encajada = 0;
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (W.Poli_Datos[i].Vertices[0] == Tipo_Seccion_Encajada) encajada = i;
        ASSERT_GT(encajada, 0) << "section " << k;
        l.x0 = Vertices_De(encajada).front().first;
        l.x1 = Vertices_De(encajada).back().first;
        const auto [encima, debajo] = Fuera_De_Banda(g, l.b, c.Desbroce);
        fuera_de_banda += std::max(encima, debajo) > 1e-9;
        const std::vector<Pto_Desbroce> natural = Desbroce_Natural_Lee();
        for (const Pto_Desbroce* p : {&natural.front(), &natural.back()}) {
            const auto v = Valores_En(g, p->X);
            const double d = !v ? HUGE_VAL : std::max({0.0, v->first - p->Y, p->Y - v->second});
            extremos_fuera += d > 1e-9;
            peor_extremo = std::max(peor_extremo, d);
        }
        lineas.push_back(l);
        areas.push_back(area);
    }
    const std::vector<double> oraculo = Shapely_Entre(py, lineas);
    ASSERT_EQ(oraculo.size(), lineas.size()) << "shapely did not run";
    int distintos = 0;
    double peor = 0;
    for (size_t k = 0; k < areas.size(); ++k) {
        const double d = std::fabs(areas[k] - oraculo[k]);
        distintos += d > 1e-6;
        peor = std::max(peor, d);
    }
    EXPECT_GE(areas.size(), 1000u);
    EXPECT_EQ(sin_poligono, 0);
    EXPECT_EQ(distintos, 0) << "topsoil polygons off the region by more than 1e-6 m2 of " << areas.size() << ", worst " << peor;
    EXPECT_EQ(extremos_fuera, 0) << "ends of the natural ground off the ground, by up to " << peor_extremo << " m";
    EXPECT_EQ(fuera_de_banda, 0) << "stripped lines leaving the band";
}

TEST(Secciones_Desbroce, EjemploDeCarretera) {
    // Every section of the example road: the natural ground kept over its stripping, the stripped
    // line between that ground and 0.30 m below it, the topsoil polygon the region between the
    // two from slope end to slope end (as shapely finds it), and the area stored its area.
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    const Top_Lectura lectura = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
    ASSERT_TRUE(lectura.ok);
    Doc = lectura.documento;
    std::vector<Entre_Lineas> lineas;
    std::vector<double> areas;
    std::vector<QString> marcas;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        if (Doc.Dibujos[i].Tipo != tipos::Perfil) continue;
        Doc.Dibujo_Actual = i;
        int16_t q = 0;
        Quiloma_Lee1(q);
        std::vector<Pto_Desbroce> s;
        for (const auto& [x, y] : Vertices_De(1)) s.push_back({x, y, QString()});
        const std::vector<Pto_Desbroce> natural = Desbroce_Natural_Lee();
        ASSERT_GE(natural.size(), 2u) << "section " << i;
        Entre_Lineas l{Terreno_Con_Natural(s, natural), Linea_De(s), natural.front().X, natural.back().X};
        const auto [encima, debajo] = Fuera_De_Banda(l.a, l.b, 0.3);
        EXPECT_LE(encima, 1e-9) << "section " << i;
        EXPECT_LE(debajo, 1e-9) << "section " << i;
        lineas.push_back(l);
        areas.push_back(area_desbroce());
        marcas.push_back(Doc.Dibujos[i].Perfil_Bloque.Marca);
    }
    ASSERT_EQ(lineas.size(), 36u);
    const std::vector<double> oraculo = Shapely_Entre(py, lineas);
    ASSERT_EQ(oraculo.size(), lineas.size()) << "shapely did not run";
    for (size_t k = 0; k < lineas.size(); ++k) {
        EXPECT_NEAR(areas[k], oraculo[k], 1e-6) << "section " << k + 1;
        EXPECT_EQ(marcas[k], Formato_Num(areas[k], 2)) << "section " << k + 1;
    }
}

TEST(Secciones_Desbroce, CajearOtraVezDaLoMismo) {
    // Boxing a road again fits every section to the ground as it was before its stripping: the
    // example road, made and boxed, gives the same volumes boxed a second and a third time.
    Estado_Reiniciar();
    Ajustes_Reabre();
    QFile::remove(Ajustes_Fichero());
    Dialogos_Guion_Instala();
    Doc = Ejemplo_Obra_Lineal();
    QStringList informes;
    for (int vez = 0; vez < 2; ++vez) {
        QString informe;
        double desmonte = 0, terraplen = 0, diferencia = 0;
        Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, -1);
        informes << informe;
    }
    EXPECT_TRUE(informes[0].contains(QStringLiteral("T. Vegetal =       2057.514 m3"))) << informes[0].toStdString();
    EXPECT_TRUE(informes[0].contains(QStringLiteral("Desmonte   =       1345.142 m3"))) << informes[0].toStdString();
    EXPECT_TRUE(informes[0].contains(QStringLiteral("Terraplén  =       6001.735 m3"))) << informes[0].toStdString();
    EXPECT_EQ(informes[1], informes[0]);
}

TEST(Secciones_Desbroce, CapaEnteraBajoTodaLaHuella) {
    // Fills across gullies and down hillsides (sides 0.3 to 1.2) under a platform of ±3 m at 104,
    // fill 3/2, cut 2/1, 3/2 and 1/1 (the feet of the stripping at the cut gradient), stripped
    // 0.3 deep: where the ground falls from a slope end faster than the foot, the layer still lies
    // under the whole footprint. It has its full depth everywhere beyond the foot's reach (depth
    // over gradient) from both slope ends, thins only within it, and stays between the ground and
    // the ground less the depth.
    const double e = 0.3;
    struct Suelo {
        std::string nombre;
        Linea_Sec g;
    };
    std::vector<Suelo> suelos;
    for (const double lado : {0.3, 0.6, 0.9, 1.2}) {
        suelos.push_back({"gully, sides " + std::to_string(lado), {{-60, 100 + 60 * lado}, {0, 100}, {60, 100 + 60 * lado}}});
        suelos.push_back({"hillside, sides " + std::to_string(lado), {{-60, 100 - 60 * lado}, {60, 100 + 60 * lado}}});
    }
    double total = 0, bandas = 0, peor_fraccion = 1;
    int escasas = 0;
    std::string peor;
    for (const Suelo& s : suelos)
        for (const double corte : {2.0, 1.5, 1.0}) {
            const std::string nombre = s.nombre + ", cut " + std::to_string(corte);
            const Seccion_Medida m = encaja_y_mide(s.g, 104, taludes_con_corte(corte), e);
            const double banda = e * (m.x1 - m.x0), alcance = e * corte;
            ASSERT_GT(banda, 0) << nombre;
            total += m.tveg;
            bandas += banda;
            escasas += m.tveg < 0.75 * banda;
            if (m.tveg / banda < peor_fraccion) peor_fraccion = m.tveg / banda, peor = nombre;
            // At most the foot's reach at each end thins.
            EXPECT_GE(m.tveg, banda - 2 * e * alcance - 1e-9) << nombre;
            const auto [encima, debajo] = Fuera_De_Banda(s.g, m.linea, e);
            EXPECT_LE(encima, 1e-9) << nombre;
            EXPECT_LE(debajo, 1e-9) << nombre;
            int someras = 0;
            for (int i = 0; i <= 200; ++i) {
                const double x = m.x0 + alcance + (m.x1 - m.x0 - 2 * alcance) * i / 200;
                const auto d = Valores_En(m.linea, x), g = Valores_En(s.g, x);
                someras += !d || !g || std::fabs(d->first - (g->first - e)) > 1e-9;
            }
            EXPECT_EQ(someras, 0) << nombre << ": offsets beyond the feet's reach stripped less than the depth";
        }
    EXPECT_EQ(escasas, 0) << "sections stripped less than 75 % of their band, the worst " << peor << " (" << peor_fraccion << ")";
    EXPECT_GE(total, 0.95 * bandas) << total << " m2 stripped of " << bandas;
    // The gully of sides 0.6 with cut 2/1: the right cut slope meets the ground at x = 25, the left
    // fill slope at x = -90/19; the band between them is 8.921 m2, and each end thins over the
    // foot's reach of 0.6 m, by 0.09 m2.
    const Seccion_Medida m = encaja_y_mide(suelos[2].g, 104, taludes_con_corte(2), e);
    EXPECT_NEAR(m.x0, -90.0 / 19, 1e-6);
    EXPECT_NEAR(m.x1, 25, 1e-6);
    EXPECT_NEAR(m.tveg, e * (25 + 90.0 / 19) - 0.18, 1e-6);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque.Marca, QStringLiteral("8.74"));
}

TEST(Secciones_Desbroce, VerticesEnLaRectaDelSueloNoCambianNada) {
    // Each ground boxed as it is and with a vertex on its own straight line at a slope end, within
    // the foot's reach of it, at the reach, at a platform edge and at a shoulder: the slope ends,
    // cut, fill and topsoil agree pair by pair. A gully and a hillside falling away from the slope
    // ends (fill 3/2, cut 2/1, 0.3 deep), and a V ground 5 mm under the platform edges, the slopes
    // ending 1 cm and 3 mm out from them.
    struct Caso {
        const char* nombre;
        double fondo, lado, cota;
        bool ladera;
    } casos[] = {{"gully", 100, 0.6, 104, false}, {"hillside", 100, 0.9, 104, true}, {"5 mm under the edges", 96.995, 1, 100, false}};
    const double e = 0.3;
    const Taludes_Seccion t = taludes_con_corte(2);
    for (const Caso& c : casos) {
        const auto z = [&](double x) { return c.fondo + c.lado * (c.ladera ? x : std::fabs(x)); };
        const Linea_Sec g = c.ladera ? Linea_Sec{{-60, z(-60)}, {60, z(60)}} : Linea_Sec{{-60, z(-60)}, {0, z(0)}, {60, z(60)}};
        const Seccion_Medida m0 = encaja_y_mide(g, c.cota, t, e);
        EXPECT_GT(m0.tveg, 0) << c.nombre;
        const double r = 2 * e;
        for (const double x : {m0.x0, m0.x1, m0.x0 + r / 2, m0.x1 - r / 2, m0.x0 + r, m0.x1 - r, -3.0, 3.0, -4.0, 4.0}) {
            if (x <= g.front().X) continue;
            Linea_Sec v = g;
            v.insert(std::upper_bound(v.begin(), v.end(), x, [](double a, const Pto_Sec& p) { return a < p.X; }), Pto_Sec{x, z(x)});
            const Seccion_Medida m = encaja_y_mide(v, c.cota, t, e);
            EXPECT_NEAR(m.x0, m0.x0, 1e-9) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(m.x1, m0.x1, 1e-9) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(m.des, m0.des, 1e-6) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(m.terr, m0.terr, 1e-6) << c.nombre << ", vertex at " << x;
            EXPECT_NEAR(m.tveg, m0.tveg, 1e-6) << c.nombre << ", vertex at " << x;
            for (size_t k = 1; k < m.linea.size(); ++k) EXPECT_GE(m.linea[k].X, m.linea[k - 1].X) << c.nombre << ", vertex at " << x;
        }
    }
}
