// The singular points' listing ("P.Singulares", key X) prints at every cross section the
// crossfall the fitted section is built with, equal within its three decimals: on the example
// road, with superelevation and without it (the station alone), and on a road whose curves are
// joined (a 30 m arc and a curve with clothoids the same way, then a reverse curve 2 m on); and
// with the transition of the arcs without clothoids the work sets; and on an imported LandXML
// alignment whose curves meet end to end; the singular points in station order where curves'
// run-outs overlap; a crown written in the linear-work window that cannot hold; and sections built
// with a crown of their own, as the superelevation drawing and the crossfall at a station give
// them too.
#include "../commands/arnes.h"
#include "commands/despachador.h"
#include "core/dibujo_datos1.h"
#include "core/estado.h"
#include "ejemplo_cajeado.h"
#include "formatos/landxml_prueba.h"
#include "obra_cajeo.h"
#include "obra_pulsada.h"
#include "core/numeros_texto.h"
#include "prueba_util.h"
#include "platform/ventana_obra.h"
#include "road/cajeo_ajustes.h"
#include "road/cajeo_orden.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "view/eje_estado.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The singular points' rows of the listing just shown (the third block): station and label, in
// station order, each row's distance the one from the row before.
std::vector<std::pair<double, QString>> filas_singulares() {
    std::vector<std::pair<double, QString>> r;
    if (Guion().mostrados.empty()) return r;
    const QStringList bloques = Guion().mostrados.back().texto.split(QStringLiteral("\r\n\r\n"));
    if (bloques.size() != 4) return r;
    for (const QString& l : bloques[2].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList c = l.split(u' ', Qt::SkipEmptyParts);
        const double pk = c[0].toDouble(), d = c[1].toDouble();
        EXPECT_GE(d, 0) << l.toStdString();
        if (!r.empty()) EXPECT_NEAR(d, pk - r.back().first, 0.0015) << l.toStdString();
        r.push_back({pk, c.mid(2).join(u' ')});
    }
    return r;
}

// The listing shown now against the fitted sections; returns how many lines carry values.
int32_t compara(const std::vector<Seccion_Encajada>& secciones, bool con_peralte) {
    double transicion = 0;
    Clo_Ver_Ptos_Singul(-1, transicion);
    EXPECT_FALSE(Guion().mostrados.empty());
    if (Guion().mostrados.empty()) return 0;
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("P.Singulares"));
    return Listado_Contra_Secciones(Guion().mostrados.back().texto, secciones, con_peralte);
}

} // namespace

TEST(Peralte_Listado, EjemploComoSusSecciones) {
    for (const bool peralte : {true, false}) {
        SCOPED_TRACE(peralte ? "superelevation" : "no superelevation");
        ejemplo_cajeado(peralte);
        const std::vector<Seccion_Encajada> s = secciones_encajadas();
        ASSERT_EQ(s.size(), 36u);
        EXPECT_EQ(compara(s, peralte), peralte ? 36 : 0);
    }
}

// A switch the work stores as 2 is on, as any value but 0 is: the sections are built as with 1,
// and the listing prints what they are built with.
TEST(Peralte_Listado, InterruptorGuardadoComoDos) {
    ejemplo_cajeado(true);
    const std::vector<Seccion_Encajada> uno = secciones_encajadas();
    ejemplo_cajeado(true, 2);
    const std::vector<Seccion_Encajada> dos = secciones_encajadas();
    ASSERT_EQ(dos.size(), uno.size());
    for (size_t i = 0; i < uno.size(); ++i) EXPECT_EQ(dos[i].Z, uno[i].Z) << uno[i].PK;
    EXPECT_EQ(compara(dos, true), 36);
}

// A 30 m arc (R 100) and a curve of R 150 with 40 m clothoids turning the same way, joined, then
// a curve of R 150 with 30 m clothoids turning the other way 2 m on, joined too; sections every
// 10 m.
TEST_F(Obra_Cajeo, PeralteListadoComoSusSecciones) {
    Obra(61, 10, {{0, 0}, {150, 0}, {234.5037, 26.14}, {327.12, 110.09}, {576.93, 119.69}},
         {{}, QStringLiteral("R=100 L=0"), QStringLiteral("R=150 L=40"), QStringLiteral("R=150 L=30"), {}});
    QString informe;
    double desmonte = 0, terraplen = 0, diferencia = 0;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    const auto peralte = Peralte_Eje();
    ASSERT_TRUE(peralte->Aplicado);
    ASSERT_EQ(peralte->Diagrama.Solapes.size(), 2u);
    EXPECT_FALSE(peralte->Diagrama.Solapes[0].Reversa);
    EXPECT_TRUE(peralte->Diagrama.Solapes[1].Reversa);
    const std::vector<Seccion_Encajada> s = secciones_encajadas();
    ASSERT_EQ(s.size(), 61u);
    EXPECT_EQ(compara(s, true), 61);
    // The sections inside the joined stretches are superelevated: full between the same-way
    // curves, turning from one side to the other between the reverse ones.
    for (const Seccion_Encajada& e : s) {
        double izq = 0, dch = 0;
        pendientes_seccion(e, izq, dch);
        if (e.PK >= 160 && e.PK <= 250) EXPECT_NEAR(dch, 8, 1e-6) << e.PK;
        if (e.PK == 280) EXPECT_GT(dch, 2) << e.PK;
        if (e.PK == 300) EXPECT_GT(izq, 2) << e.PK;
    }
}

// The transition of the arcs without clothoids is the work's setting: boxed with 20, 30 and 60 m,
// a road of two reverse arcs 12 m apart (R 150, joined) and an arc alone (R 200) builds each
// section with the crossfall of that transition (the outer side level 0.3 T before the first arc,
// rising 8 % in T metres), the listing prints the length used and still equals the sections, and
// 30 m gives what the work gives without settings of its own.
TEST_F(Obra_Cajeo, TransicionDeLosAjustes) {
    // The axis: 200 m east, then legs turning 30 degrees left, right and left at curves whose
    // tangents are R tan 15 degrees.
    const double g = std::numbers::pi / 180, t150 = 150 * std::tan(15 * g);
    std::vector<std::array<double, 2>> eje{{0, 0}, {200, 0}};
    double rumbo = 0;
    for (const auto& [giro, largo] : {std::pair{30.0, t150 + 12 + t150}, {-30.0, 250.0}, {30.0, 200.0}}) {
        rumbo += giro * g;
        eje.push_back({eje.back()[0] + largo * std::cos(rumbo), eje.back()[1] + largo * std::sin(rumbo)});
    }
    const std::vector<QString> codigos{{}, QStringLiteral("R=150"), QStringLiteral("R=150"), QStringLiteral("R=200"), {}};
    auto cajea = [&](double transicion, double& terraplen) {
        SetUp();
        Obra(64, 10, eje, codigos);
        if (transicion > 0) {
            Peralte_Ajustes_Datos a = Peralte_Ajustes_Defecto();
            a.Trancision = transicion;
            Peralte_Ranura_Escribe(a);
        }
        QString informe;
        double desmonte = 0, diferencia = 0;
        Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    };
    double sin_ajustes = 0;
    cajea(0, sin_ajustes);
    std::map<double, double> terraplen;
    for (const double t : {20.0, 30.0, 60.0}) {
        SCOPED_TRACE(testing::Message() << "transition " << t);
        cajea(t, terraplen[t]);
        const std::vector<Seccion_Encajada> s = secciones_encajadas();
        ASSERT_EQ(s.size(), 64u);
        EXPECT_EQ(compara(s, true), 64);
        EXPECT_TRUE(Guion().mostrados.back().texto.contains(QStringLiteral("\r\nTransición ") + Formato_Num(t, 0, 3) + QStringLiteral("\r\n")));
        EXPECT_EQ(filas_singulares().size(), size_t(Peralte_Eje()->Diagrama.Singulares.N()));
        // The section at 170, on the way into the first arc (T.E. at 200 - t150).
        const double ent = 200 - t150 - 0.3 * t;
        for (const Seccion_Encajada& e : s) {
            if (e.PK != 170) continue;
            double izq = 0, dch = 0;
            pendientes_seccion(e, izq, dch);
            EXPECT_NEAR(dch, std::min(8.0, 8 * (170 - ent) / t), 1e-6);
        }
    }
    // Straight after opening the work, before anything has loaded its settings, the listing
    // still prints the transition its sections were built with.
    Peralte_Ajustes = Peralte_Ajustes_Datos{};
    double transicion = 0;
    Clo_Ver_Ptos_Singul(-1, transicion);
    EXPECT_EQ(transicion, 60);
    EXPECT_TRUE(Guion().mostrados.back().texto.contains(QStringLiteral("\r\nTransición  60\r\n")));
    EXPECT_EQ(terraplen[30], sin_ajustes);
    EXPECT_NE(terraplen[20], terraplen[30]);
    EXPECT_NE(terraplen[60], terraplen[30]);
}

// A LandXML alignment whose curves meet end to end (a right-hand spiral–arc–spiral group, a
// left-hand one starting where it ends, then a right-hand arc without clothoids starting where
// that one ends), imported through the command and boxed with sections every 10 m: every curve
// is a curve of the superelevation, each arc superelevated towards its own turn (in full where its
// clothoids give it room), the straights before and after at the crown, and the listing as the
// sections.
TEST_F(Obra_Cajeo, AlineacionLandXMLDeCurvasSeguidas) {
    importa(QStringLiteral(QLM_TEST_DATA "/landxml/grupos_seguidos.xml"));
    std::vector<std::array<double, 2>> eje;
    std::vector<QString> codigos;
    for (int32_t l = 1; l <= W.NPol; ++l) {
        const Poli_Datos& p = W.Poli_Datos[l];
        if (p.Vertices[0] != -3200) continue;
        for (int32_t k = 1; k <= p.NVertices; ++k) {
            eje.push_back({W.PtoX[p.Vertices[k]], W.PtoY[p.Vertices[k]]});
            // The axis of the linear work starts at 0: the file's start chainage is left out.
            codigos.push_back(k == 1 ? QString() : W.PtoCod[p.Vertices[k]]);
        }
    }
    ASSERT_EQ(eje.size(), 5u);
    SetUp();
    Obra(45, 10, eje, codigos);
    QString informe;
    double desmonte = 0, terraplen = 0, diferencia = 0;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    const Puntos_PK m = Eje_Puntos_Principales();
    QStringList etiquetas;
    for (int32_t i = 1; i <= m.N(); ++i) etiquetas << m.Etiqueta[size_t(i)];
    EXPECT_EQ(etiquetas.filter(QStringLiteral("T.E.")).size(), 3) << etiquetas.join(u'|').toStdString();

    // The middle of each arc, from the element table in travel order (Radio >= 0 turning left).
    const auto peralte = Peralte_Eje();
    const auto& el = Eje_Estado.Tabla_Elementos;
    double pk = 0;
    int32_t arcos = 0;
    for (int32_t k = 1; k <= el.N; ++k) {
        const Elemento_Eje& e = el.Fila[k];
        if (e.Tipo == QLatin1String("Arco")) {
            ++arcos;
            double izq = 99, dch = 99;
            peralte->En_PK(pk + e.Longitud / 2, izq, dch);
            const double exterior = e.Radio >= 0 ? dch : izq, interior = e.Radio >= 0 ? izq : dch;
            EXPECT_GT(exterior, 2) << "arc " << arcos;
            EXPECT_LT(interior, -2) << "arc " << arcos;
            if (arcos < 3) EXPECT_NEAR(exterior, 8, 1e-9) << "arc " << arcos;
        }
        pk += e.Longitud;
    }
    EXPECT_EQ(arcos, 3);
    for (const double recta : {40.0, pk - 30}) {
        double izq = 99, dch = 99;
        peralte->En_PK(recta, izq, dch);
        EXPECT_NEAR(izq, -2, 1e-9) << recta;
        EXPECT_NEAR(dch, -2, 1e-9) << recta;
    }
    // The section at 220, where the two groups meet, turns through level: its line holds the
    // station alone.
    const std::vector<Seccion_Encajada> s = secciones_encajadas();
    ASSERT_EQ(s.size(), 45u);
    EXPECT_EQ(compara(s, true), 44);
}

// The example at a 60 m transition: its second curve (an arc without clothoids turning right) and
// its third (with clothoids, turning left) turn as one through the level point at 365.725, where
// the rows listed each alone ran backwards ("378.934 60.000 Sal -Dch" and then "370.516 -8.418
// Ent -Izq"). The listing gives the points the sections are built with, in station order: the
// second curve's full superelevation left 60 m before the level point, the third's reached at the
// end of its clothoid, as the boxing's notice says; and each section as it is built.
TEST(Peralte_Listado, EjemploConTransicionDe60) {
    const QString aviso = ejemplo_cajeado(true, 1, 60);
    EXPECT_TRUE(aviso.contains(QStringLiteral("peralte nulo en PK 0+365.725, girando de PK 0+305.725 a PK 0+400.725")))
        << aviso.toStdString();
    const std::vector<Seccion_Encajada> s = secciones_encajadas();
    ASSERT_EQ(s.size(), 36u);
    EXPECT_EQ(compara(s, true), 36);
    const std::vector<std::pair<double, QString>> filas = filas_singulares();
    const Puntos_PK& usados = Peralte_Eje()->Diagrama.Singulares;
    ASSERT_EQ(filas.size(), size_t(usados.N()));
    for (int32_t i = 1; i <= usados.N(); ++i) {
        EXPECT_NEAR(filas[size_t(i - 1)].first, usados.PK[size_t(i)], 0.0005) << i;
        EXPECT_EQ(filas[size_t(i - 1)].second, usados.Etiqueta[size_t(i)].trimmed()) << i;
    }
    const std::vector<std::pair<double, QString>> giro{{305.725, QStringLiteral("R.S -Dch 2- T.S. DCHA.")},
                                                       {365.725, QStringLiteral("Sal -Dch")},
                                                       {365.725, QStringLiteral("Ent -Izq 3- T.E. IZDA.")},
                                                       {400.725, QStringLiteral("R.E -Izq R.E.")}};
    const auto en = std::search(filas.begin(), filas.end(), giro.begin(), giro.end(),
                                [](const auto& f, const auto& g) { return std::fabs(f.first - g.first) < 0.0005 && f.second == g.second; });
    EXPECT_NE(en, filas.end());
}

// A crown written in the linear-work window's "Bombeo existente" (2.5 or 1 % on a road whose
// typical section has a 2 % crown, at 8 % and at 15 % of superelevation) cannot hold: the sections
// are drawn with the section's crown and turned from it. Leaving the field puts the section's
// crown back in it and says so; pressing "Cubicar" with it still written says so too. Boxed twice,
// the sections, the listing, the crossfall at a station and the work's record all have the
// section's 2 %, and no side passes the superelevation. The slopes dialog keeps it the same way.
TEST_F(Obra_Cajeo, BombeoEscritoEnLaVentana) {
    const double g = std::numbers::pi / 180, t150 = 150 * std::tan(15 * g);
    std::vector<std::array<double, 2>> eje{{0, 0}, {200, 0}};
    double rumbo = 0;
    for (const auto& [giro, largo] : {std::pair{30.0, t150 + 12 + t150}, {-30.0, 250.0}, {30.0, 200.0}}) {
        rumbo += giro * g;
        eje.push_back({eje.back()[0] + largo * std::cos(rumbo), eje.back()[1] + largo * std::sin(rumbo)});
    }
    const std::vector<QString> codigos{{}, QStringLiteral("R=150"), QStringLiteral("R=150"), QStringLiteral("R=200"), {}};
    auto avisos = [] {
        int n = 0;
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Bombeo:")) {
                ++n;
                EXPECT_TRUE(m.texto.contains(QStringLiteral("sección tipo «Dos carriles», 2.00 %.\r\nEl "))) << m.texto.toStdString();
            }
        return n;
    };
    for (const auto& [bombeo, peralte] : {std::pair{2.5, 8.0}, {1.0, 8.0}, {1.0, 15.0}}) {
        SCOPED_TRACE(testing::Message() << "crown " << bombeo << ", superelevation " << peralte);
        SetUp();
        Obra(39, 10, eje, codigos);
        Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
        for (const bool sale : {true, false}) {
            ventana.usuarios.push_back([&](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
                EXPECT_EQ(f.Peralte[1], QStringLiteral("2.00"));
                f.Peraltes = true;
                f.Peralte[0] = QString::number(peralte);
                f.Peralte[1] = QString::number(bombeo);
                if (sale) {
                    envia({Evento_Obra::Peralte_Sale, 1});
                    EXPECT_EQ(f.Peralte[1], QStringLiteral("2.00"));
                }
                envia({Evento_Obra::Boton, 5});
            });
            Guion().mostrados.clear();
            Ejecuta_Orden(QStringLiteral("5113"));
            EXPECT_EQ(avisos(), 1);
            EXPECT_NEAR(Ranura_DATOS1(Ranura_Peralte).X2, 2, 1e-9);
            const auto p = Peralte_Eje();
            EXPECT_NEAR(p->Ajustes.Bombeo, 2, 1e-9);
            EXPECT_EQ(p->Ajustes.Peralte, peralte);
            double izq = 0, dch = 0;
            int16_t lado = 0;
            Clo_Peralte(30, lado, izq, dch);
            EXPECT_NEAR(izq, -2, 1e-9);
            EXPECT_NEAR(dch, -2, 1e-9);
            const std::vector<Seccion_Encajada> s = secciones_encajadas();
            ASSERT_EQ(s.size(), 39u);
            EXPECT_EQ(compara(s, true), 39);
            for (const Seccion_Encajada& e : s) {
                pendientes_seccion(e, izq, dch);
                EXPECT_LE(std::max(std::fabs(izq), std::fabs(dch)), peralte + 1e-9) << e.PK;
            }
        }
        // The crown the window showed, left as it was: nothing to say.
        ventana.usuarios.push_back([](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) {
            envia({Evento_Obra::Peralte_Sale, 1});
            envia({Evento_Obra::Boton, 5});
        });
        Guion().mostrados.clear();
        Ejecuta_Orden(QStringLiteral("5113"));
        EXPECT_EQ(avisos(), 0);
    }
    // The slopes dialog, its field 12 the crown.
    Guion().propiedades.push_back({false, {{12, QStringLiteral("2.5")}}});
    Guion().mostrados.clear();
    int16_t modo = 0, nada = 0;
    Taludes_Propiedades(modo, nada);
    EXPECT_EQ(avisos(), 1);
    EXPECT_NEAR(Ranura_DATOS1(Ranura_Peralte).X2, 2, 1e-9);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Bombeo"), QString()), QStringLiteral("2.000"));
}

namespace {

// The value a polyline of (station, value) drawn at `escala` units a percent gives at pk: the last
// of its segments that holds pk, as a diagram is read.
double lee_trazo(const Poli_Datos& p, double pk, double escala) {
    double v = std::nan("");
    for (int32_t k = 2; k <= p.NVertices; ++k) {
        const double x1 = W.PtoX[p.Vertices[k - 1]], x2 = W.PtoX[p.Vertices[k]];
        const double y1 = W.PtoY[p.Vertices[k - 1]], y2 = W.PtoY[p.Vertices[k]];
        if (x1 == x2 || pk < std::min(x1, x2) || pk > std::max(x1, x2)) continue;
        v = (y1 + (y2 - y1) * (pk - x1) / (x2 - x1)) / escala;
    }
    return v;
}

} // namespace

// Each cross section is built with the crown of the typical section its station's range gives,
// turned by the superelevation: key X lists, the superelevation drawing (key B) draws and
// Clo_Peralte_de_PK returns at every section the crossfalls it is built with, on each side. The
// example with the library's "Camino" (3 %) from PK 200 on, or up to it, and the example with its
// own section at 3 % on the left (2 % on the right, the crown the superelevation turns from).
// Before, all three gave the first section's crown turned: 23, 13 and all 36 sections off (at 220
// "-2.000 -2.000" listed, -3.002 built; at 180 with "Camino" first -5.886/5.182 listed,
// -6.888/4.531 built).
TEST(Peralte_Listado, CadaSeccionConSuBombeo) {
    struct Caso {
        const char* nombre;
        int tabla;                                 // 1 "Camino" from 200, -1 up to 200, 0 one section at 3 % / 2 %
        int otras;                                 // sections built other than the diagram reads
    };
    for (const Caso c : {Caso{"Camino from 200", 1, 23}, Caso{"Camino up to 200", -1, 13}, Caso{"3 % left, 2 % right", 0, 36}}) {
        SCOPED_TRACE(c.nombre);
        if (c.tabla != 0) {
            ejemplo_con_camino();
            Cubicar_En_Ventana(QString(), [&](Tabla_Secciones_PK& t) {
                const QString a = t.secciones[c.tabla > 0 ? 0 : 1], b = t.secciones[c.tabla > 0 ? 1 : 0];
                t.filas = {{0, QStringLiteral("INICIO"), a}, {200, QString(), b}};
            });
        } else {
            ejemplo_abierto();
            // The left lane falls 3 %: its edge, shoulder and slope foot 3.5 cm lower.
            Dibujo* seccion = nullptr;
            for (int32_t i = 1; i <= Doc.NDibujos; ++i)
                if (Doc.Dibujos[i].Tipo == tipos::Seccion) seccion = &Doc.Dibujos[i];
            ASSERT_NE(seccion, nullptr);
            Conjunto_Puntos& p = seccion->Puntos;
            for (int32_t q = 1; q <= p.NPuntos; ++q)
                if (p.PtoX[q] <= -3.5) p.PtoY[q] -= 0.035;
            Cubicar_En_Ventana();
        }
        const std::vector<Seccion_Encajada> s = secciones_encajadas();
        ASSERT_EQ(s.size(), 36u);
        Guion().mostrados.clear();
        Tecla(88);
        ASSERT_FALSE(Guion().mostrados.empty());
        EXPECT_EQ(Listado_Contra_Secciones(Guion().mostrados.back().texto, s, true, c.tabla != 0), 36);

        const auto diagrama = Peralte_Eje();
        int otras = 0;
        for (const Seccion_Encajada& e : s) {
            double izq = 0, dch = 0, d_izq = -2, d_dch = -2, p_izq = 0, p_dch = 0;
            pendientes_seccion(e, izq, dch);
            diagrama->En_PK(e.PK, d_izq, d_dch);
            otras += std::fabs(d_izq - izq) > 0.0005 || std::fabs(d_dch - dch) > 0.0005;
            int16_t lado = 0;
            Clo_Peralte_de_PK(e.PK, lado, p_izq, p_dch);
            EXPECT_NEAR(p_izq, izq, 1e-9) << e.PK;
            EXPECT_NEAR(p_dch, dch, 1e-9) << e.PK;
        }
        EXPECT_EQ(otras, c.otras);

        // Key B: the left side on layer 2, the right on layer 3, ten units a percent.
        Tecla(66);
        const Poli_Datos* trazo[2] = {nullptr, nullptr};
        for (int32_t p = 1; p <= W.NPol; ++p)
            for (const int32_t lado : {0, 1})
                if (!trazo[lado] && W.Poli_Datos[p].Capa == 2 + lado && W.Poli_Datos[p].NVertices > 2) trazo[lado] = &W.Poli_Datos[p];
        ASSERT_TRUE(trazo[0] && trazo[1]);
        for (const Seccion_Encajada& e : s) {
            double izq = 0, dch = 0;
            pendientes_seccion(e, izq, dch);
            EXPECT_NEAR(lee_trazo(*trazo[0], e.PK, 10), izq, 1e-9) << e.PK;
            EXPECT_NEAR(lee_trazo(*trazo[1], e.PK, 10), dch, 1e-9) << e.PK;
        }
    }
}
