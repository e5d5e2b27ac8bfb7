// A section fitted with the typical section: cut and fill measured and stored, the topsoil, the
// running volumes by average end areas, and the annotated sheet (axis, datum, elevations, PK
// title, data band, label block and frame).
#include "commands/arnes.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_nucleo.h"
#include "road/desbroce_seccion.h"
#include "road/superf_sec_tipo.h"
#include "view/gdi.h"
#include "desbroce_prueba.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const QString Sub = QStringLiteral("Seccion Tipo");

// The active drawing a section at `pk` with three layers: the terrain flat at 100 + dy from -10 to
// 10 and the design line peaking at the axis (101 + dy) down to 99 + dy at both ends, so a cut
// wedge on each side and a fill between -5 and 5. Grade points (second text "Rasante") at `rasante`.
void seccion_tipo(double pk, double dy = 0, const std::vector<double>& rasante = {}) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Obra_Un_Dibujo();
    Doc.Dibujos[1].Tipo = QStringLiteral("PERFIL");
    for (const char* c : {"Terreno", "Rasante", "Textos"}) Capa_Anade(QString::fromLatin1(c), -1, 0, 0);
    W.Capa_Datos[3].Tipo = 2;
    Linea_Seccion({{-10, 100 + dy}, {0, 100 + dy}, {10, 100 + dy}});
    Linea_Seccion({{-10, 99 + dy}, {0, 101 + dy}, {10, 99 + dy}});
    for (double x : rasante) {
        Punto_crea(QString(), x, 101 + dy, 0, QString(), 2);
        W.PtoTxt[W.NPuntos] = QStringLiteral("Rasante");
    }
    auto& b = Doc.Dibujos[1].Perfil_Bloque;
    b.Valores[0] = pk;
    b.Valores[1] = 100 + dy;
    b.Valores[2] = 101 + dy;
    b.Marca = QStringLiteral("Seccion");
}

struct Medida {
    double des = 0, terr = 0, tveg = 0;
};

Medida mide_tipo() {
    Medida m;
    int32_t nsec = 2;
    Superf_Sec_Tipo(1, nsec, 0, m.des, m.terr, m.tveg);
    return m;
}

const Texto_Datos* texto_que(const QString& empieza) {
    for (int32_t i = 1; i <= W.NTex; ++i)
        if (W.Texto_Datos[i].Texto.startsWith(empieza)) return &W.Texto_Datos[i];
    return nullptr;
}

QString capa_poli(int32_t p) { return W.Capa_Datos[W.Poli_Datos[p].Capa].Nombre; }

// The texts in Courier New (the label block), top to bottom.
QStringList bloque_textos() {
    QStringList r;
    for (int32_t i = 1; i <= W.NTex; ++i)
        if (W.Texto_Datos[i].Fuente == QLatin1String("Courier New")) r << W.Texto_Datos[i].Texto;
    return r;
}

} // namespace

TEST(Secciones_Sec_Tipo, MideYAnotaLaHoja) {
    seccion_tipo(120, 0, {0, 0.5, 5});
    Obra_Cubicacion.Obra_Guitarra = 1;
    const Medida m = mide_tipo();
    // Two cut wedges of 2.5 and a fill of 5.
    EXPECT_NEAR(m.des, 5, 1e-9);
    EXPECT_NEAR(m.terr, 5, 1e-9);
    const auto& pb = Doc.Dibujos[1].Perfil_Bloque;
    EXPECT_DOUBLE_EQ(pb.Valores[3], m.terr);
    EXPECT_DOUBLE_EQ(pb.Valores[4], m.des);
    EXPECT_EQ(pb.Marca, QStringLiteral("Seccion")) << "no topsoil: the marker stays";

    // The pieces follow the terrain line, filled (kind -61) on their layers.
    ASSERT_GE(W.NPol, 4);
    EXPECT_EQ(capa_poli(2), QStringLiteral("Desmonte"));
    EXPECT_EQ(capa_poli(3), QStringLiteral("Terraplen"));
    EXPECT_EQ(capa_poli(4), QStringLiteral("Desmonte"));
    EXPECT_EQ(W.Poli_Datos[3].Vertices[0], -61);
    EXPECT_EQ(W.Capa_Datos[3].Tipo, 0) << "layer 3 is made current with a plain line";

    // Datum Int(99) - 1 - 2h = 96; axis from Ymax + 1 + 3h down to it.
    const double y0 = 96;
    const Texto_Datos* pc = texto_que(QStringLiteral("PC="));
    ASSERT_TRUE(pc);
    EXPECT_EQ(pc->Texto, QStringLiteral("PC=96.00"));
    EXPECT_DOUBLE_EQ(pc->X, -10);
    EXPECT_DOUBLE_EQ(pc->Y, y0 + 0.5);
    bool eje = false;
    for (int32_t p = 1; p <= W.NPol; ++p)
        if (capa_poli(p) == QLatin1String("Eje")) {
            const auto& v = W.Poli_Datos[p].Vertices;
            eje = W.PtoX[v[1]] == 0 && W.PtoY[v[1]] == 105 && W.PtoY[v[2]] == y0;
        }
    EXPECT_TRUE(eje);

    // Fill at the axis (grade 101 over terrain 100): the grade label 3h above, the terrain label
    // 3h below, each pointing at its level; the PK title centred above both.
    const Texto_Datos* zr = texto_que(QStringLiteral("101.000"));
    const Texto_Datos* zt = texto_que(QStringLiteral("100.000"));
    ASSERT_TRUE(zr && zt);
    EXPECT_DOUBLE_EQ(zr->Y, 104);
    EXPECT_DOUBLE_EQ(zt->Y, 97);
    EXPECT_EQ(zr->Estilo, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(zr->Y3, 101);
    EXPECT_DOUBLE_EQ(zt->Y3, 100);
    const Texto_Datos* pk = texto_que(QStringLiteral("PK "));
    ASSERT_TRUE(pk);
    EXPECT_EQ(pk->Texto, QStringLiteral("PK ") + Formato_PK(120, 2));
    EXPECT_DOUBLE_EQ(pk->Y, 106.5);     // top = max(Ymax + 4h, 104 + 1.5h) = 105.5, then + 1
    EXPECT_DOUBLE_EQ(pk->Altura, 1.5);
    EXPECT_DOUBLE_EQ(pk->X, -Texto_Ancho_GDI(pk->Texto, 1.5, QString()) / 2);
    EXPECT_LT(pk->X, 0);

    // The data band: each grade point's offset and elevation turned 300 gons; the point 0.5 from
    // the one before moves 1.4h right, the one 4.5 further does not.
    std::vector<double> xs;
    for (int32_t i = 1; i <= W.NTex; ++i)
        if (W.Texto_Datos[i].Orientacion == 300 && W.Texto_Datos[i].Y == y0 - 8) xs.push_back(W.Texto_Datos[i].X);
    EXPECT_EQ(xs, (std::vector<double>{0, 0.5 + 1.4, 5}));
    ASSERT_TRUE(texto_que(QStringLiteral("Distancias")));
    EXPECT_DOUBLE_EQ(texto_que(QStringLiteral("Cotas Rasante"))->Y, y0 - 13);

    // The block of two lines with the frame 5h high left of the section.
    EXPECT_EQ(bloque_textos(), (QStringList{QStringLiteral("Sup.Desm. =") + Formato_Num(5.0, 2, 7) + QStringLiteral(" m2"),
                                     QStringLiteral("Sup.Terr. =") + Formato_Num(5.0, 2, 7) + QStringLiteral(" m2")}));
    EXPECT_DOUBLE_EQ(texto_que(QStringLiteral("Sup.Desm."))->Y, y0 + 3);
    EXPECT_DOUBLE_EQ(texto_que(QStringLiteral("Sup.Terr."))->X, -33);
    const auto& f = W.Poli_Datos[W.NPol];
    ASSERT_EQ(f.NVertices, 5);
    EXPECT_EQ(f.Vertices[5], f.Vertices[1]);
    EXPECT_DOUBLE_EQ(W.PtoX[f.Vertices[1]], -34);
    EXPECT_DOUBLE_EQ(W.PtoY[f.Vertices[2]], y0 + 5);
    EXPECT_DOUBLE_EQ(W.PtoX[f.Vertices[3]], -12);
    EXPECT_EQ(capa_poli(W.NPol), QStringLiteral("Guitarra"));
}

TEST(Secciones_Sec_Tipo, BloqueSegunDesbroceYVolumenes) {
    struct Caso {
        double desbroce;
        int32_t volumenes;
        int32_t alto;
        int32_t lineas;
    };
    for (const Caso c : {Caso{0, 0, 5, 2}, Caso{0.3, 1, 23, 11}, Caso{0.3, 0, 7, 3}, Caso{0, 1, 17, 8}, Caso{0, 2, 17, 2},
                         Caso{0.3, 2, 23, 3}}) {
        seccion_tipo(20);
        Obra_Cubicacion.Desbroce = c.desbroce;
        Obra_Cubicacion.Obra_Volumenes = c.volumenes;
        Cubicacion_Inicia(0);
        // The natural ground kept over the stripping: 0.3 above the terrain line from end to end.
        if (c.desbroce > 0)
            Desbroce_Natural_Guarda({{-10, 100.3, QLatin1String(Codigo_Extremo_Desbroce)}, {10, 100.3, QLatin1String(Codigo_Extremo_Desbroce)}});
        const Medida m = mide_tipo();
        const QStringList b = bloque_textos();
        ASSERT_EQ(b.size(), c.lineas) << c.desbroce << ' ' << c.volumenes;
        // The lines stand 2h apart, the last one at Y0 + h, under a frame B·h high.
        for (int i = 0; i < b.size(); ++i) EXPECT_DOUBLE_EQ(texto_que(b[i])->Y, 96 + c.alto - 2 * (i + 1));
        EXPECT_DOUBLE_EQ(W.PtoY[W.Poli_Datos[W.NPol].Vertices[2]], 96 + c.alto);
        if (c.desbroce > 0) {
            // The topsoil between that ground and the terrain line: 20 × 0.3.
            EXPECT_NEAR(m.tveg, 6, 1e-9);
            EXPECT_EQ(Doc.Dibujos[1].Perfil_Bloque.Marca, QStringLiteral("6.00"));
            EXPECT_EQ(b[2], QStringLiteral("Sup.T.Veg.=") + Formato_Num(6.0, 2, 7) + QStringLiteral(" m2"));
        }
        if (c.volumenes == 1) {
            EXPECT_EQ(b[b.size() - 2], QStringLiteral("Z.Rasante =") + Formato_Num(101.0, 3, 6));
            EXPECT_EQ(b.back(), QStringLiteral("Z.Terreno =") + Formato_Num(100.0, 3, 6));
        }
    }
}

TEST(Secciones_Sec_Tipo, SueloVegetalEntreElTerrenoYLaLineaDesbrozada) {
    // Flat ground at 100, the platform 2 m below it with cut slopes of 2/1 ending at -4 and 4,
    // stripped 0.3 deep: the topsoil runs from one slope end to the other over the stripped line,
    // 8 m wide on top and 7.7 m at the bottom.
    seccion_tipo(100);
    Obra_Cubicacion.Desbroce = 0.3;
    Linea_Sec g;
    for (double x = -20; x <= 20; x += 5) g.push_back({x, 100});
    const Encaje_Seccion e = Encaja_Seccion(g, {{-5, -1}, {-3, 0}, {3, 0}, {5, -1}}, 98, {{1, 2}, {1, 0.5}, {1, 2}, {1, 0.5}}, 0.3, 2, 2);
    W.NPol = 0;
    Vertices_XY lg, ld;
    for (const Pto_Desbroce& p : e.Desbrozado) lg.emplace_back(p.X, p.Y);
    for (const Pto_Sec& p : e.Tipo) ld.emplace_back(p.X, p.Z);
    Linea_Seccion(lg);
    for (size_t k = 0; k < e.Desbrozado.size(); ++k) W.PtoCod[W.Poli_Datos[1].Vertices[int32_t(k) + 1]] = e.Desbrozado[k].Codigo;
    Linea_Seccion(ld);
    Desbroce_Natural_Guarda(e.Natural);
    const Medida m = mide_tipo();
    EXPECT_NEAR(m.tveg, 0.3 * (8 + 7.7) / 2, 1e-9);
    int32_t poligonos = 0;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        if (W.Poli_Datos[i].Vertices[0] != -63) continue;
        ++poligonos;
        EXPECT_EQ(capa_poli(i), QStringLiteral("Desbroce"));
        for (const auto& [x, y] : Vertices_De(i)) {
            EXPECT_GE(x, -4 - 1e-9);
            EXPECT_LE(x, 4 + 1e-9);
            EXPECT_TRUE(std::fabs(y - 100) < 1e-9 || std::fabs(y - 99.7) < 1e-9) << x << ' ' << y;
        }
    }
    EXPECT_EQ(poligonos, 1);
}

TEST(Secciones_Sec_Tipo, VolumenesPorSemisuperficiesAcumulados) {
    // Sections at PK 10, 30 and back at 20 after a PK origin of 0: the first takes d = 10 from the
    // origin, the last a negative d and negative volumes.
    Cubicacion_Inicia(0);
    const double d = 5, t = 5;
    double acu_d = 0, acu_t = 0, ant_d = 0, ant_t = 0, pk_ant = 0;
    for (const double pk : {10.0, 30.0, 20.0}) {
        const Cubicacion_Estado_Datos guardado = Cubicacion_Estado;
        seccion_tipo(pk);
        Cubicacion_Estado = guardado;
        Obra_Cubicacion.Obra_Volumenes = 1;
        mide_tipo();
        const double vd = (ant_d + d) * (pk - pk_ant) / 2, vt = (ant_t + t) * (pk - pk_ant) / 2;
        acu_d += vd, acu_t += vt;
        ant_d = d, ant_t = t, pk_ant = pk;
        EXPECT_NEAR(Cubicacion_Estado.Desm_Acumulado, acu_d, 1e-9);
        EXPECT_NEAR(Cubicacion_Estado.Terr_Acumulado, acu_t, 1e-9);
        EXPECT_EQ(Cubicacion_Estado.PK_Anterior, pk);
        const QStringList b = bloque_textos();
        EXPECT_EQ(b[2], QStringLiteral("Vol.Desm. =") + Formato_Num(vd, 3, 6) + QStringLiteral(" m3"));
        EXPECT_EQ(b[5], QStringLiteral("Acu.Terr. =") + Formato_Num(acu_t, 3, 6) + QStringLiteral(" m3"));
    }
    EXPECT_TRUE(bloque_textos()[2].contains(u'-')) << "a negative volume is kept";

    // With the switch off the state does not move.
    const Cubicacion_Estado_Datos antes = Cubicacion_Estado;
    seccion_tipo(40);
    Cubicacion_Estado = antes;
    mide_tipo();
    EXPECT_EQ(Cubicacion_Estado.PK_Anterior, 20);
    EXPECT_EQ(Cubicacion_Estado.Desm_Acumulado, antes.Desm_Acumulado);
}

TEST(Secciones_Sec_Tipo, AjustesDeRellenoYAltura) {
    // The polygon kind from "Color Relleno T" and the label height from "AlturaR" (0 and a
    // non-number give 1). A section whose lowest vertex is at -0.3 puts the datum at -2 - 2h.
    struct Caso {
        const char* relleno;
        const char* altura;
        int32_t tipo;
        double h;
    };
    for (const Caso c : {Caso{"2", "2", -54, 2}, Caso{"7", "0", -51, 1}, Caso{"9", "x", 0, 1}, Caso{"", "0,5", 0, 0.5}}) {
        seccion_tipo(0, -99.3);
        Ajuste_Guarda(Grupo_Quiloma, Sub, QStringLiteral("Color Relleno T"), QString::fromLatin1(c.relleno));
        Ajuste_Guarda(Grupo_Quiloma, Sub, QStringLiteral("AlturaR"), QString::fromLatin1(c.altura));
        mide_tipo();
        EXPECT_EQ(W.Poli_Datos[3].Vertices[0], c.tipo) << c.relleno;
        EXPECT_DOUBLE_EQ(texto_que(QStringLiteral("PC="))->Altura, c.h) << c.altura;
        EXPECT_DOUBLE_EQ(texto_que(QStringLiteral("PC="))->Y, -2 - 2 * c.h + 0.5 * c.h) << c.altura;
    }
}

TEST(Secciones_Sec_Tipo, LineasIgualesYGuardas) {
    // A design line lying on the terrain: no crossing point, no piece, 0 stored.
    seccion_tipo(0);
    W.Poli_Datos[2].Vertices = W.Poli_Datos[1].Vertices;
    auto& pb = Doc.Dibujos[1].Perfil_Bloque;
    pb.Valores[3] = pb.Valores[4] = 7;
    const int32_t puntos = W.NPuntos;
    const Medida m = mide_tipo();
    EXPECT_EQ(m.des + m.terr, 0);
    EXPECT_EQ(pb.Valores[3], 0);
    EXPECT_EQ(pb.Valores[4], 0);
    for (int32_t i = puntos + 1; i <= W.NPuntos; ++i) EXPECT_NE(W.PtoCod[i], QStringLiteral("X"));
    for (int32_t p = 2; p <= W.NPol; ++p) EXPECT_NE(capa_poli(p), QStringLiteral("Desmonte"));

    // Fewer than 3 vertices: nothing at all, the outputs as given.
    seccion_tipo(0);
    W.Poli_Datos[2].NVertices = 2;
    const int32_t textos = W.NTex, polis = W.NPol;
    double des = -1, terr = -2, tveg = -3;
    int32_t nsec = 2;
    Superf_Sec_Tipo(1, nsec, 0, des, terr, tveg);
    EXPECT_EQ(des, -1);
    EXPECT_EQ(tveg, -3);
    EXPECT_EQ(W.NTex, textos);
    EXPECT_EQ(W.NPol, polis);
    EXPECT_TRUE(Guion().informes.empty());
}

TEST(Secciones_Sec_Tipo, IgualQueShapely) {
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    std::mt19937 gen(108);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<Corte_Medido> casos;
    for (int caso = 0; caso < 8; ++caso) {
        // A rough terrain over 40 m and a road (slopes, shoulders, a crowned platform) across it.
        seccion_tipo(100);
        Vertices_XY g, d;
        double y = 100;
        for (double x = -20; x <= 20.001; x += 1.3 + 0.5 * u(gen)) {
            g.emplace_back(std::min(x, 20.0), y);
            y += 1.1 * u(gen);
        }
        if (g.back().first < 20) g.emplace_back(20, y);
        const double z = 100 + 1.5 * u(gen);
        d = {{-20, z + 5 * u(gen)}, {-6, z - 0.1}, {-5, z}, {0, z + 0.1}, {5, z}, {6, z - 0.1}, {20, z + 5 * u(gen)}};
        W.NPol = 0;
        Linea_Seccion(g);
        Linea_Seccion(d);
        const Medida m = mide_tipo();
        casos.push_back({g, d, m.des, m.terr});
    }
    Compara_Con_Shapely(py, casos);
}

TEST(Secciones_Sec_Tipo, PiezasAcotadasPorElTerreno) {
    // A platform of ±3 m fitted with its slopes onto a table of grounds sampled every 10 m (as a
    // 10 m terrain model cuts them), and two pairs of lines that end apart: each piece is bounded
    // by the ground and the design line alone, and equals shapely's piece on the same lines. The
    // start and end points 0.02 beyond the lines' ends only tell the pieces apart. Each fitted
    // ground is measured as it is and with its topsoil stripped 0.3 deep between the slope ends
    // (the foot of the stripping 0.45 m in on the left, 0.3 m on the right): the stripped line
    // never turns back, and is measured as exactly as the ground.
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    const Taludes_Seccion taludes = {{1, 2.0 / 3}, {1, 0.5}, {1, 1}, {2, 1}};
    const double profundidad = 0.3;
    const auto suelo = [](double desde, double hasta, double paso, const std::function<double(double)>& z) {
        Linea_Sec g;
        for (double x = desde; x < hasta + 1e-9; x += paso) g.push_back({x, z(x)});
        return g;
    };
    const auto cruce = [](double pendiente) { return [pendiente](double x) { return 101 + pendiente * x; }; };
    struct Caso {
        const char* nombre;
        Linea_Sec g;
        double cota = 0;
        Vertices_XY d;                       // given as it is, not fitted, when not empty
        bool des = false, terr = false;      // cut, fill measured unstripped (a check on the table)
    };
    const Caso casos[] = {
        {"plane, cut", suelo(-46.3, 40, 10, [](double x) { return 104 + 0.25 * x; }), 100, {}, true, false},
        {"plane, fill", suelo(-41.7, 40, 10, [](double x) { return 97 + 0.1 * x; }), 100, {}, false, true},
        {"plane, both", suelo(-43.9, 40, 10, [](double x) { return 100 + 0.25 * x; }), 100.5, {}, true, true},
        {"valley", suelo(-47.2, 40, 10, [](double x) { return 100 + 0.4 * std::fabs(x - 1.3); }), 103, {}, false, true},
        {"ridge", suelo(-42.8, 40, 10, [](double x) { return 106 - 0.3 * std::fabs(x + 0.7); }), 101, {}, true, false},
        // A ground vertex 0.26 m inside the left slope end, within the foot's step.
        {"ridge, a vertex by the slope end", suelo(-46.6, 40, 10, [](double x) { return 104 - x * x / 100; }), 101, {}, true, false},
        {"ground crossing the platform", suelo(-44.4, 40, 10, [](double x) { return 100.02 + 0.08 * x; }), 100, {}, true, true},
        // The right slope end 0.328 above the platform: the foot of the stripping reaches its
        // depth 5 mm inside the platform edge and is taken on it; then a fill slope 8 mm long.
        {"ground 0.328 above the edge", suelo(-44.4, 40, 10, cruce(0.1)), 101.0045, {}, true, true},
        {"ground 4 mm below the edge", suelo(-44.4, 40, 10, cruce(0.1)), 101.3048, {}, false, true},
        {"ground meeting the platform at its corner", suelo(-44.4, 40, 10, [](double x) { return 101 + 0.1 * (x - 3); }), 101, {}, false,
         true},
        // Both slopes run past the ground's ends: the stripping drops under its end vertices.
        {"slopes beyond the ground", suelo(-6, 6, 4, [](double x) { return 97 + 0.1 * x; }), 100, {}, false, true},
        {"design starting left of the ground",
         {{-5, 100}, {2.5, 101.5}, {12, 101}},
         0,
         {{-8, 99}, {-3, 100.5}, {3, 100.5}, {10, 102}},
         true,
         true},
        {"design ending in the air", {{-12, 100}, {-1.5, 98.5}, {12, 100.5}}, 0, {{-6, 101}, {0, 99.6}, {6, 101}}, false, true},
    };
    struct Medido {
        QString nombre;
        std::vector<Pieza_Seccion> piezas;
    };
    std::vector<Medido> medidos;
    std::vector<std::pair<Vertices_XY, Vertices_XY>> lineas;
    for (const Caso& c : casos)
        for (const double e : {0.0, profundidad}) {
            if (e > 0 && !c.d.empty()) continue;   // given lines: nothing to strip
            const QString nombre = QString::fromLatin1(c.nombre) + (e > 0 ? QStringLiteral(", stripped") : QString());
            seccion_tipo(100);
            Obra_Cubicacion.Desbroce = e;
            Vertices_XY g, d = c.d;
            QStringList codigos;
            std::vector<Pto_Desbroce> natural;
            if (d.empty()) {
                const Encaje_Seccion en = Encaja_Seccion(c.g, tipo, c.cota, taludes, e, 2.0 / 3, 1);
                ASSERT_TRUE(en.Izq.Hallado && en.Dch.Hallado) << c.nombre;
                for (const Pto_Sec& p : en.Tipo) d.emplace_back(p.X, p.Z);
                natural = en.Natural;
                for (const Pto_Desbroce& p : en.Desbrozado) {
                    EXPECT_TRUE(g.empty() || p.X >= g.back().first) << qPrintable(nombre) << ": the line turns back at " << p.X;
                    g.emplace_back(p.X, p.Y);
                    codigos << p.Codigo;
                }
            } else {
                for (const Pto_Sec& p : c.g) g.emplace_back(p.X, p.Z);
            }
            W.NPol = 0;
            Linea_Seccion(g);
            for (int k = 0; k < codigos.size(); ++k) W.PtoCod[W.Poli_Datos[1].Vertices[k + 1]] = codigos[k];
            Linea_Seccion(d);
            Desbroce_Natural_Guarda(natural);
            const Medida m = mide_tipo();
            if (e == 0) {
                EXPECT_EQ(m.des > 0, c.des) << c.nombre;
                EXPECT_EQ(m.terr > 0, c.terr) << c.nombre;
            }
            medidos.push_back({nombre, Piezas_Dibujo()});
            lineas.emplace_back(g, d);
        }
    const auto oraculo = Shapely_Piezas(py, lineas);
    ASSERT_EQ(oraculo.size(), medidos.size()) << "shapely did not run";
    for (size_t k = 0; k < medidos.size(); ++k) {
        const std::vector<Pieza_Seccion>& a = medidos[k].piezas;
        const std::vector<Pieza_Seccion>& o = oraculo[k];
        bool iguales = a.size() == o.size();
        for (size_t i = 0; iguales && i < a.size(); ++i)
            iguales = a[i].desmonte == o[i].desmonte && std::fabs(a[i].area - o[i].area) <= 1e-6;
        EXPECT_TRUE(iguales) << qPrintable(medidos[k].nombre) << "\n  ours:   " << qPrintable(Texto_Piezas(a))
                             << "\n  shapely:" << qPrintable(Texto_Piezas(o));
    }
}

namespace {

// A section fitted with the typical section `tipo` at grade `cota` onto `suelo`, stripped `e`
// deep, and measured through the sheet: its pieces, cut, fill and topsoil, the two lines measured
// (the stripped ground and the fitted section) as given and as the sheet measured them (without
// the repeated vertices it drops), the spikes in the stripped line and in the rings of the pieces
// and of the topsoil polygon, and the rings of the pieces that touch themselves. None when a slope
// finds no ground.
struct Encajada {
    std::string nombre;
    std::vector<Pieza_Seccion> piezas;
    Medida m;
    Vertices_XY g, d, g_medida, d_medida;
    int espigas = 0, se_tocan = 0;
};
std::optional<Encajada> encaja_y_mide(const std::string& nombre, const Linea_Sec& suelo, const Linea_Sec& tipo, double cota,
                                      const Taludes_Seccion& t, double e, double pie_izq, double pie_dch) {
    const Encaje_Seccion en = Encaja_Seccion(suelo, tipo, cota, t, e, pie_izq, pie_dch);
    if (!en.Izq.Hallado || !en.Dch.Hallado) return std::nullopt;
    seccion_tipo(100);
    Obra_Cubicacion.Desbroce = e;
    Encajada r;
    r.nombre = nombre;
    for (const Pto_Sec& p : en.Tipo) r.d.emplace_back(p.X, p.Z);
    for (const Pto_Desbroce& p : en.Desbrozado) r.g.emplace_back(p.X, p.Y);
    W.NPol = 0;
    Linea_Seccion(r.g);
    for (size_t k = 0; k < en.Desbrozado.size(); ++k) W.PtoCod[W.Poli_Datos[1].Vertices[int32_t(k) + 1]] = en.Desbrozado[k].Codigo;
    Linea_Seccion(r.d);
    Desbroce_Natural_Guarda(en.Natural);
    r.m = mide_tipo();
    r.piezas = Piezas_Dibujo();
    r.espigas = Espigas(r.g);
    for (int32_t i = 1; i <= W.NPol; ++i) {
        const bool pieza = capa_poli(i) == QLatin1String("Desmonte") || capa_poli(i) == QLatin1String("Terraplen");
        if (pieza || W.Poli_Datos[i].Vertices[0] == Tipo_Desbroce_Pol) r.espigas += Espigas(Vertices_De(i));
        if (pieza) r.se_tocan += Anillo_Se_Toca(Vertices_De(i));
        // The sheet puts the pieces right after the ground line, then the design line.
        if (i > 1 && !pieza && r.d_medida.empty()) r.d_medida = Vertices_De(i);
    }
    r.g_medida = Vertices_De(1);
    return r;
}

// The sections measured, judged by shapely's pieces on the same lines. A piece is on its side
// when shapely has a piece of its kind with its area over the same offsets (within a centimetre:
// shapely's pieces lose the part of a tip narrower than 0.2 um, which is that long where the lines
// part at an angle of 2e-5 rad; a stripped line leaving a slope end at its foot gradient can part
// from the slope at 1e-4 rad); it is on the wrong side when that piece is of the other kind.
void como_shapely(const QString& py, const std::vector<Encajada>& medidos) {
    std::vector<std::pair<Vertices_XY, Vertices_XY>> lineas;
    for (const Encajada& m : medidos) lineas.emplace_back(m.g, m.d);
    const auto oraculo = Shapely_Piezas(py, lineas);
    ASSERT_EQ(oraculo.size(), medidos.size()) << "shapely did not run";
    int del_otro = 0, sin_par = 0, distintas = 0, areas = 0, espigas = 0, se_tocan = 0;
    double mayor = 0, peor = 0;
    std::string ejemplo, con_espigas, que_se_toca;
    for (size_t k = 0; k < medidos.size(); ++k) {
        const Encajada& m = medidos[k];
        for (const Pieza_Seccion& a : m.piezas) {
            const auto igual = [&](const Pieza_Seccion& o) {
                return std::fabs(o.area - a.area) <= 1e-6 && std::fabs(o.x0 - a.x0) <= 1e-2 && std::fabs(o.x1 - a.x1) <= 1e-2;
            };
            const auto o = std::find_if(oraculo[k].begin(), oraculo[k].end(), igual);
            if (o == oraculo[k].end()) {
                ++sin_par;
            } else if (o->desmonte != a.desmonte) {
                ++del_otro;
                if (a.area > mayor) mayor = a.area, ejemplo = m.nombre;
            }
        }
        distintas += m.piezas.size() != oraculo[k].size();
        double sd = 0, st = 0;
        for (const Pieza_Seccion& o : oraculo[k]) (o.desmonte ? sd : st) += o.area;
        const double d = std::max(std::fabs(sd - m.m.des), std::fabs(st - m.m.terr));
        if (d > 1e-6) ++areas, peor = std::max(peor, d);
        if (m.espigas > 0 && espigas++ == 0) con_espigas = m.nombre;
        if (m.se_tocan > 0 && se_tocan++ == 0) que_se_toca = m.nombre;
    }
    EXPECT_EQ(del_otro, 0) << "pieces on the wrong side, the largest " << mayor << " m2: " << ejemplo;
    EXPECT_EQ(sin_par, 0) << "pieces shapely does not find";
    EXPECT_EQ(distintas, 0) << "sections with another count of pieces than shapely's";
    EXPECT_EQ(areas, 0) << "sections whose cut or fill differs from shapely's, by up to " << peor << " m2";
    EXPECT_EQ(espigas, 0) << "sections with a spike in a piece, the topsoil or the stripped line, the first: " << con_espigas;
    EXPECT_EQ(se_tocan, 0) << "sections with a piece whose ring touches itself, the first: " << que_se_toca;
}

// A random walk of ground over ±40 m, a grade within 3 m of 100 and slopes of one gradient
// between 1/2 and 2 (the feet of the stripping the same), fitted with `tipo` unstripped; none
// when a slope finds no ground. The slope end of one side (the left with `izq`) and the height of
// a wall to stand there, 0.5 to 3 m, raising the ground beyond a fill slope and lowering it beyond
// a cut one. `u(a, b)` draws a number between a and b.
struct Suelo_Al_Azar {
    Linea_Sec g;
    double cota = 0, s = 0;
    Taludes_Seccion t;
    Extremo_Talud x;
    double h = 0;
};
std::optional<Suelo_Al_Azar> suelo_al_azar(const std::function<double(double, double)>& u, const Linea_Sec& tipo, bool izq) {
    Suelo_Al_Azar r;
    double z = 100;
    const double paso = u(0.5, 4), pendiente = u(-0.3, 0.3);
    for (double x = -40 - u(0, paso); x < 40; x += paso) {
        r.g.push_back({x, z});
        z += pendiente * paso + u(-0.5, 0.5) * paso;
    }
    r.cota = 100 + u(-3, 3), r.s = 1 / u(0.5, 2);
    r.t = {{1, r.s}, {1, r.s}, {1, r.s}, {1, r.s}};
    const Encaje_Seccion llano = Encaja_Seccion(r.g, tipo, r.cota, r.t, 0, r.s, r.s);
    if (!llano.Izq.Hallado || !llano.Dch.Hallado) return std::nullopt;
    r.x = izq ? llano.Izq : llano.Dch;
    r.h = (r.x.Letra == 'T' ? 1 : -1) * u(0.5, 3);
    return r;
}

} // namespace

TEST(Secciones_Sec_Tipo, PiezasDeSuLadoSobreEscalones) {
    // The table of stepped grounds fitted with the platform of ±3 m, measured as they are and with
    // their topsoil stripped: each piece is cut where the ground lies above the design line and
    // fill where it lies below, as shapely finds the parts between the two lines, and the cut and
    // fill are shapely's. First a step of 1.513 m down across the design line, no stripping: the
    // region over the design left of the step is cut; then a step of 1 m down under the left fill
    // slope, the ground between the step and the platform edge 0.6 m below the grade.
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    std::vector<Encajada> medidos;
    const auto mide = [&](const std::string& nombre, const Linea_Sec& suelo, double cota, double e) {
        if (auto m = encaja_y_mide(nombre, suelo, Tipo_Escalones, cota, Taludes_Escalones, e, Pie_Izq_Escalones, Pie_Dch_Escalones))
            medidos.push_back(std::move(*m));
    };
    mide("step across the design line", {{-40, 98.68}, {-1.392, 98.68}, {-1.392, 97.167}, {40, 97.167}}, 98, 0);
    ASSERT_EQ(medidos.size(), 1u);
    EXPECT_TRUE(medidos[0].piezas.size() == 2 && medidos[0].piezas[0].desmonte && !medidos[0].piezas[1].desmonte)
        << Texto_Piezas(medidos[0].piezas).toStdString();
    EXPECT_GT(medidos[0].m.des, 0.47);
    mide("step under the left slope",
         {{-40.3, 100}, {-30.3, 100}, {-20.3, 100}, {-10.3, 100}, {-3.6, 100}, {-3.6, 99}, {-0.3, 99}, {9.7, 99}, {19.7, 99}, {29.7, 99}, {39.7, 99}},
         99.6, 0);
    for (const Suelo_Escalonado& c : Suelos_Escalonados())
        for (const double e : {0.0, c.e}) mide(c.nombre + (e > 0 ? ", stripped" : ""), c.g, c.cota, e);
    como_shapely(py, medidos);
}

TEST(Secciones_Sec_Tipo, TaludQueAcabaEnLaEsquinaDeUnMuro) {
    // Platform 100 of ±3 m, slopes 1/1, feet of the stripping 2/3 and 1: a wall of 3 m rising
    // outwards exactly where the left fill slope meets the ground at 98 (x = -5), and its mirror
    // on the right. The platform stands 2 m above the ground everywhere: all fill, the stripped
    // topsoil under it too, and no piece runs up the wall and back.
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    const Taludes_Seccion unos = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    const Linea_Sec izquierda{{-40, 101}, {-5, 101}, {-5, 98}, {40, 98}}, derecha{{-40, 98}, {5, 98}, {5, 101}, {40, 101}};
    struct Caso {
        double e, terr, tveg;
    };
    // The topsoil between the feet: 10 m on top, 10 - 0.45 - 0.3 at the bottom, 0.3 deep; 2 m
    // deep the inclined ends reach 3 m and 2 m in.
    for (const Caso c : {Caso{0, 16, 0}, Caso{0.3, 16 + 2.8875, 2.8875}, Caso{2, 16 + 15, 15}})
        for (const bool dch : {false, true}) {
            const auto m = encaja_y_mide(dch ? "wall right" : "wall left", dch ? derecha : izquierda, tipo, 100, unos, c.e, dch ? 1 : 2.0 / 3,
                                         dch ? 2.0 / 3 : 1);
            ASSERT_TRUE(m) << c.e;
            EXPECT_EQ(m->m.des, 0) << m->nombre << ", depth " << c.e;
            EXPECT_NEAR(m->m.terr, c.terr, 1e-6) << m->nombre << ", depth " << c.e;
            EXPECT_NEAR(m->m.tveg, c.tveg, 1e-6) << m->nombre << ", depth " << c.e;
            EXPECT_EQ(m->espigas, 0) << m->nombre << ", depth " << c.e << ":" << Texto_Piezas(m->piezas).toStdString();
        }
}

TEST(Secciones_Sec_Tipo, EscalonBajoElPieQueVuelveAlTalud) {
    // Platform 100 of ±3 m, cut slopes 1/1 and feet of the stripping 1/1 (the inclined ends lie
    // on the cut slopes); ground at 101.5 with a step up of 1.5 m at x = 5, 1 m inside the right
    // slope end (6, 103). The ground falls away from the slope end down the step: below it the
    // layer thickens from the slope end at the foot gradient under the ground. 2 m deep it is
    // 1 m thick at the step and reaches its depth at x = 4, 99.5: one fill piece of 5.375 from the
    // left slope to the step. 0.3 deep it has its depth at the step already: it leaves the slope at
    // 4.2, above it (cut 8.64 under it), lies under the slope from there to the step (fill 0.32)
    // and 0.3 under the ground above the step (cut 0.245). And the mirror image.
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    const Taludes_Seccion unos = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    struct Caso {
        double e, des, terr;
        size_t piezas;
    };
    for (const Caso c : {Caso{2, 0, 5.375, 1}, Caso{0.3, 8.64 + 0.245, 0.32, 3}})
        for (const bool dch : {true, false}) {
            const double s = dch ? 1 : -1;
            Linea_Sec suelo{{-40, 101.5}, {5, 101.5}, {5, 103}, {40, 103}};
            if (!dch) {
                std::reverse(suelo.begin(), suelo.end());
                for (Pto_Sec& p : suelo) p.X = -p.X;
            }
            const auto m = encaja_y_mide(dch ? "step right" : "step left", suelo, tipo, 100, unos, c.e, 1, 1);
            ASSERT_TRUE(m) << c.e;
            const std::string que = m->nombre + ", depth " + std::to_string(c.e) + ":" + Texto_Piezas(m->piezas).toStdString();
            ASSERT_NEAR((dch ? m->d.back() : m->d.front()).first * s, 6, 1e-6) << que;   // the slope end above the step
            EXPECT_NEAR(m->m.des, c.des, 1e-6) << que;
            EXPECT_NEAR(m->m.terr, c.terr, 1e-6) << que;
            EXPECT_EQ(m->piezas.size(), c.piezas) << que;
            EXPECT_EQ(m->se_tocan, 0) << que;
            EXPECT_EQ(m->espigas, 0) << que;
        }
}

TEST(Secciones_Sec_Tipo, PiezasDeSuLadoConCifrasRedondas) {
    // Grounds of whole-metre levels either side of one wall at a whole-metre offset, under a
    // platform at whole metres, with slopes and feet of 1/1, 3/2, 2/1 and 1/2, stripped 0, 0.3
    // and 2 m deep: slope ends fall on the wall's corners and on the platform's level, where the
    // rounding of the slope cast decides. Then random walks with a wall placed exactly at a slope
    // end, rising outwards from a fill slope and falling outwards from a cut one. Every piece as
    // shapely finds it, no spike anywhere.
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    std::vector<Encajada> medidos;
    const auto mide = [&](const std::string& nombre, const Linea_Sec& suelo, double cota, const Taludes_Seccion& t, double e, double s) {
        if (auto m = encaja_y_mide(nombre, suelo, tipo, cota, t, e, s, s)) medidos.push_back(std::move(*m));
    };
    for (const double cota : {98.0, 100.0, 102.0})
        for (const double a : {96.0, 99.0, 101.0, 104.0})
            for (const double b : {96.0, 99.0, 101.0, 104.0})
                for (const double x0 : {-9.0, -6.0, -5.0, -4.0, 4.0, 5.0, 6.0, 9.0}) {
                    if (a == b) continue;
                    for (const double s : {1.0, 1.5, 2.0, 0.5})
                        for (const double e : {0.0, 0.3, 2.0})
                            mide("grade " + std::to_string(cota) + ", ground " + std::to_string(a) + " | " + std::to_string(b) + " at " +
                                     std::to_string(x0) + ", slopes " + std::to_string(s) + ", depth " + std::to_string(e),
                                 {{-40, a}, {x0, a}, {x0, b}, {40, b}}, cota, {{1, s}, {1, s}, {1, s}, {1, s}}, e, s);
                }
    std::mt19937 azar(20260601);
    const auto u = [&](double a, double b) { return a + (b - a) * double(azar()) / 4294967296.0; };
    for (int k = 0; k < 200; ++k) {
        const bool izq = k % 2 == 0;
        const auto azaroso = suelo_al_azar(u, tipo, izq);
        if (!azaroso) continue;
        // The ground beyond the slope end raised (fill) or lowered (cut) by the wall.
        const auto& [g, cota, s, t, x, h] = *azaroso;
        const Pto_Sec arriba{x.P.X, x.P.Z + h};
        Linea_Sec m;
        for (const Pto_Sec& p : g) {
            if (p.X > x.P.X && (m.empty() || m.back().X < x.P.X)) {
                m.push_back(izq ? arriba : x.P);
                m.push_back(izq ? x.P : arriba);
            }
            const bool fuera = izq ? p.X < x.P.X : p.X > x.P.X;
            m.push_back({p.X, p.Z + (fuera ? h : 0)});
        }
        for (const double e : {0.0, 0.3, 2.0}) mide("random " + std::to_string(k) + ", depth " + std::to_string(e), m, cota, t, e, s);
    }
    EXPECT_GT(medidos.size(), 3500u);
    como_shapely(py, medidos);
}

TEST(Secciones_Sec_Tipo, MuroJuntoAlBordeDeLaPlataforma) {
    // Platform 100 of ±3 m, a vertical wall of the ground at the left platform edge, exactly on it
    // or moved 1e-12 to 2 µm out or in, the ground on either side at whole metres (and the mirror
    // image on the right), slopes of 1/1 or of 3/2 in fill and 2/1 in cut: the cut and fill are
    // the regions between the ground and the design line the sheet measured, to 1e-6 m², whatever
    // the distance, and no ring has a spike or touches itself. With slopes of 1/1 and the wall on
    // the edge within 1e-12 the figures are round: ground 99 | 101, cut 6.5 and fill 0.5; 98 | 102,
    // 14 and 2; 97 | 103, 22.5 and 4.5 (the sheet measured a cut of 3.0, 6.0 and 9.0 with the wall
    // 1e-12 outside the edge, and a fill of 0 with it 1e-12 inside: a piece left the wall's corner
    // out).
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    const Taludes_Seccion unos = {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, tendidos = {{1, 2}, {1, 1.5}, {1, 2}, {1, 1.5}};
    struct Redondo {
        double fuera, dentro, des, terr;
    };
    const Redondo redondos[] = {{99, 101, 6.5, 0.5}, {98, 102, 14, 2}, {97, 103, 22.5, 4.5}};
    const std::pair<double, double> niveles[] = {{99, 101}, {98, 102}, {97, 103}, {101, 99}, {102, 98}, {103, 97}};
    const double desvios[] = {-2e-6, -1e-6, -9e-7, -5e-7, -1e-7, -1e-9, -1e-12, 0, 1e-12, 1e-9, 1e-7, 5e-7, 9e-7, 1e-6, 2e-6};
    int secciones = 0, cifras = 0, redondas = 0, espigas = 0, se_tocan = 0;
    double peor = 0;
    std::string ejemplo;
    for (const Taludes_Seccion* t : {&unos, &tendidos})
        for (const auto& [fuera, dentro] : niveles)
            for (const double desvio : desvios)
                for (const bool dch : {false, true}) {
                    const double x0 = -(3 + desvio);
                    Linea_Sec suelo{{-40, fuera}, {x0, fuera}, {x0, dentro}, {40, dentro}};
                    if (dch) {
                        std::reverse(suelo.begin(), suelo.end());
                        for (Pto_Sec& p : suelo) p.X = -p.X;
                    }
                    const std::string nombre = std::string(t == &unos ? "slopes 1/1" : "slopes 3/2 and 2/1") + ", ground " +
                                               std::to_string(fuera) + " | " + std::to_string(dentro) + ", wall " +
                                               (dch ? "right" : "left") + " moved " + std::to_string(desvio * 1e6) + " um";
                    const auto m = encaja_y_mide(nombre, suelo, tipo, 100, *t, 0, 1, 1);
                    ASSERT_TRUE(m) << nombre;
                    ++secciones;
                    const auto [des, terr] = Regiones_Exactas(m->g_medida, m->d_medida);
                    const double d = std::max(std::fabs(m->m.des - des), std::fabs(m->m.terr - terr));
                    cifras += (std::fabs(m->m.des - des) > 1e-6) + (std::fabs(m->m.terr - terr) > 1e-6);
                    if (d > peor) peor = d, ejemplo = nombre;
                    espigas += m->espigas > 0;
                    se_tocan += m->se_tocan > 0;
                    if (t != &unos || dch || std::fabs(desvio) > 1e-12) continue;
                    for (const Redondo& r : redondos)
                        if (r.fuera == fuera && r.dentro == dentro)
                            redondas += std::fabs(m->m.des - r.des) > 1e-6 || std::fabs(m->m.terr - r.terr) > 1e-6;
                }
    EXPECT_EQ(secciones, 360);
    EXPECT_EQ(cifras, 0) << "cut or fill figures off the region, by up to " << peor << " m2: " << ejemplo;
    EXPECT_EQ(redondas, 0) << "sections off their round figures";
    EXPECT_EQ(espigas, 0) << "sections with a spike";
    EXPECT_EQ(se_tocan, 0) << "sections with a ring that touches itself";
}

TEST(Secciones_Sec_Tipo, MuroDondeCaeUnPuntoCalculado) {
    // Random grounds, each fitted with the platform of ±3 m, then given a wall where a computed
    // position falls or within the rounding of it: at the slope end found, and at the platform
    // edge (a wall at 2.9999999999 beside a 3.0 edge); the ground beyond it raised by 0.5 to 3 m
    // where the slope is in fill and lowered where it is in cut; fitted again and measured as it is
    // and stripped 0.3 deep. Every piece, the cut and the fill as shapely finds them between the
    // lines the sheet measured, no spike, no ring that touches itself. The wall at the edge also
    // moved 0.1, 1 and 2 um out or in. Moved that far off the slope end, it leaves the stripped
    // line running down the slope that far off it, a sliver of the cut: there the cut and fill
    // still are shapely's, while whether the sliver's ends part the piece is a matter of where one
    // takes lines to meet (shapely's pieces part where they narrow under 0.2 um).
    const QString py = Python_Con(QStringLiteral("shapely"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-shapely is not installed";
    const Linea_Sec tipo{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}};
    const double redondeo[] = {0, 1e-12, -1e-12, 1e-9, -1e-9}, lejos[] = {1e-7, -1e-7, 1e-6, -1e-6, 2e-6, -2e-6};
    std::mt19937 azar(20261216);
    const auto u = [&](double a, double b) { return a + (b - a) * double(azar()) / 4294967296.0; };
    std::vector<Encajada> medidos;
    std::vector<Corte_Medido> cifras;
    for (int k = 0; k < 60; ++k) {
        const bool izq = k % 2 == 0;
        const auto azaroso = suelo_al_azar(u, tipo, izq);
        if (!azaroso) continue;
        const auto& [g, cota, s, t, x, h] = *azaroso;
        const double lado = izq ? -1 : 1;
        const auto mide = [&](double donde, double desvio, bool entero) {
            const double xm = donde + lado * desvio;
            // The ground with a wall at xm, the part beyond it moved by h.
            Linea_Sec m;
            for (size_t i = 0; i < g.size(); ++i) {
                const Pto_Sec& p = g[i];
                if (i > 0 && g[i - 1].X < xm && xm < p.X) {
                    const double zm = g[i - 1].Z + (p.Z - g[i - 1].Z) * (xm - g[i - 1].X) / (p.X - g[i - 1].X);
                    m.push_back({xm, zm + (izq ? h : 0)});
                    m.push_back({xm, zm + (izq ? 0 : h)});
                }
                const bool fuera = izq ? p.X < xm : p.X > xm;
                m.push_back({p.X, p.Z + (fuera ? h : 0)});
            }
            for (const double e : {0.0, 0.3}) {
                auto r = encaja_y_mide("random " + std::to_string(k) + (donde == x.P.X ? ", wall at the slope end" : ", wall at the edge") +
                                           " moved " + std::to_string(desvio * 1e6) + " um, depth " + std::to_string(e),
                                       m, tipo, cota, t, e, s, s);
                if (!r) continue;
                r->g = r->g_medida;
                r->d = r->d_medida;
                if (entero) {
                    medidos.push_back(std::move(*r));
                } else {
                    EXPECT_EQ(r->espigas, 0) << r->nombre;
                    cifras.push_back({r->g, r->d, r->m.des, r->m.terr});
                }
            }
        };
        for (const double desvio : redondeo) {
            mide(x.P.X, desvio, true);
            mide(3 * lado, desvio, true);
        }
        for (const double desvio : lejos) {
            mide(x.P.X, desvio, false);
            mide(3 * lado, desvio, true);
        }
    }
    EXPECT_GT(medidos.size(), 1000u);
    como_shapely(py, medidos);
    Compara_Con_Shapely(py, cifras);
}

TEST(Secciones_Sec_Tipo, VerticesEnLaRectaDelSueloNoCambianNada) {
    // Each ground boxed as it is and with vertices on its own straight line (at the axis, at the
    // slope ends, within the inclined ends of the stripping, between them): the cut, fill and
    // topsoil agree pair by pair, and the stripped line never turns back. Flat ground 2 m under a
    // platform of ±3 m stripped 2 m deep with feet of 1/10 (the inclined ends meet before they
    // reach the depth); a 3 m path on flat ground stripped 0.3 deep, feet 1/10; plain sloping
    // ground, 0.5 deep, feet 1/5; grounds in cut and across the platform.
    const Linea_Sec via{{-4, -1}, {-3, 0}, {3, 0}, {4, -1}}, senda{{-1.2, -0.2}, {-1, 0}, {1, 0}, {1.2, -0.2}};
    const Taludes_Seccion unos = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
    struct Caso {
        const char* nombre;
        Linea_Sec tipo;
        Linea_Sec g;                 // two points: a straight ground
        double cota, e, pie;
    };
    const Caso casos[] = {
        {"flat, 2 m deep, feet 1/10", via, {{-40, 98}, {40, 98}}, 100, 2, 0.1},
        {"path on flat ground, feet 1/10", senda, {{-40, 100}, {40, 100}}, 100.5, 0.3, 0.1},
        {"sloping, 0.5 deep, feet 1/5", via, {{-40, 96}, {40, 100}}, 100, 0.5, 0.2},
        {"sloping, not stripped", via, {{-40, 96}, {40, 100}}, 100, 0, 0.2},
        {"sloping in cut", via, {{-40, 101}, {40, 105}}, 100, 0.3, 2.0 / 3},
        {"across the platform", via, {{-40, 98}, {40, 102}}, 100, 0.3, 1},
        {"steep, across the platform, 1 m deep", via, {{-40, 84}, {40, 116}}, 100, 1, 0.5},
    };
    for (const Caso& c : casos) {
        const auto z = [&](double x) { return c.g[0].Z + (c.g[1].Z - c.g[0].Z) * (x - c.g[0].X) / (c.g[1].X - c.g[0].X); };
        const Encaje_Seccion llano = Encaja_Seccion(c.g, c.tipo, c.cota, unos, c.e, c.pie, c.pie);
        ASSERT_TRUE(llano.Izq.Hallado && llano.Dch.Hallado) << c.nombre;
        const double xi = llano.Izq.P.X, xd = llano.Dch.P.X;
        const std::vector<std::vector<double>> vertices{
            {0}, {xi, xd}, {xi + 0.1, xd - 0.1}, {-20, -1.7, 0.3, 2.5, 20}, {xi, xi + 0.05, 0, xd - 0.05, xd}};
        const auto m0 = encaja_y_mide(c.nombre, c.g, c.tipo, c.cota, unos, c.e, c.pie, c.pie);
        ASSERT_TRUE(m0);
        for (const std::vector<double>& v : vertices) {
            Linea_Sec g{c.g.front()};
            for (const double x : v) g.push_back({x, z(x)});
            g.push_back(c.g.back());
            std::string donde;
            for (const double x : v) donde += " " + std::to_string(x);
            const auto m = encaja_y_mide(c.nombre, g, c.tipo, c.cota, unos, c.e, c.pie, c.pie);
            ASSERT_TRUE(m);
            EXPECT_NEAR(m->m.des, m0->m.des, 1e-6) << c.nombre << ", vertices at" << donde;
            EXPECT_NEAR(m->m.terr, m0->m.terr, 1e-6) << c.nombre << ", vertices at" << donde;
            EXPECT_NEAR(m->m.tveg, m0->m.tveg, 1e-6) << c.nombre << ", vertices at" << donde;
            for (size_t k = 1; k < m->g.size(); ++k) EXPECT_GE(m->g[k].first, m->g[k - 1].first) << c.nombre << ", vertices at" << donde;
        }
    }
    // The figures: flat ground at 98, 2 m deep, feet of 1/10: the inclined ends meet 0.5
    // below the ground at the axis, 5 m in from the slope ends.
    const auto plano = encaja_y_mide("flat", casos[0].g, via, 100, unos, 2, 0.1, 0.1);
    ASSERT_TRUE(plano);
    EXPECT_NEAR(plano->m.tveg, 2.5, 1e-6);
    EXPECT_NEAR(plano->m.terr, 16 + 2.5, 1e-6);
}

TEST(Secciones_Sec_Tipo, LineasDelBloqueAlineadas) {
    Bloque_Cubicacion b;
    b.Des = 12.5, b.Terr = 3.25, b.TVeg = 6;
    b.Vd = 125.5, b.Vt = 1234.125, b.Vv = 60;
    b.Acu_D = 1000, b.Acu_T = -20.5, b.Acu_V = 60;
    b.Zr = 101.7, b.Zt = 100.25;
    b.Desbroce = true;
    b.Volumenes = 1;
    const std::vector<QString> lineas = Bloque_Lineas(b);
    EXPECT_EQ(QStringList(lineas.begin(), lineas.end()).join(u'|'), QStringLiteral("Sup.Desm. =     12.50 m2|"
                                                          "Sup.Terr. =      3.25 m2|"
                                                          "Sup.T.Veg.=      6.00 m2|"
                                                          "Vol.Desm. =   125.500 m3|"
                                                          "Vol.Terr. =  1234.125 m3|"
                                                          "Vol.T.Veg.=    60.000 m3|"
                                                          "Acu.Desm. =  1000.000 m3|"
                                                          "Acu.Terr. =   -20.500 m3|"
                                                          "Acu.T.Veg.=    60.000 m3|"
                                                          "Z.Rasante =   101.700|"
                                                          "Z.Terreno =   100.250"));
    // Without topsoil the three topsoil lines go; with the switch grey (2) only the areas stay.
    b.Desbroce = false;
    EXPECT_EQ(Bloque_Lineas(b).size(), 8u);
    b.Volumenes = 2;
    EXPECT_EQ(Bloque_Lineas(b).size(), 2u);
}
