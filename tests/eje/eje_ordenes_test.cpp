// The axis commands on the work: conversion, curves table, fillets, reversal, removal, lookups.
#include "obra_alineacion.h"
#include "obra_eje.h"

#include "commands/arnes.h"
#include "core/codigos_orden.h"
#include "platform/ajustes.h"
#include "platform/ventana_obra.h"

#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "platform/editor_eje.h"
#include "road/clo_crear.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/eje_ordenes.h"

#include <functional>

using namespace qlm;

namespace {

class Eje_Ordenes : public prueba::Obra_Eje {
protected:
    void SetUp() override {
        Obra_Eje::SetUp();
        guion = &Dialogos_Eje_Guion_Instala();
    }
    Dialogos_Eje_Guion* guion = nullptr;

    static QString codigo(int32_t p, int32_t v) { return W.PtoCod[W.Poli_Datos[p].Vertices[v]]; }
    static QString nombre(int32_t p, int32_t v) { return W.PtoNum[W.Poli_Datos[p].Vertices[v]]; }
};

} // namespace

TEST_F(Eje_Ordenes, ConversionProposalsAndChoices) {
    const int32_t p = Poli({{0, 0}, {0, 60}, {100, 60}}, {}, 0);
    // Clothoids fitted vertex by vertex.
    guion->conversiones.push_back([](Conversion_Eje& c) {
        c.Tipo = 0;
        c.Uniforme = 0;
        return true;
    });
    Clo_Convierte(p);
    ASSERT_EQ(guion->conversiones_vistas.size(), 1u);
    const Conversion_Eje& visto = guion->conversiones_vistas[0];
    EXPECT_EQ(visto.Tipo, 0);
    EXPECT_NEAR(visto.R_c, 20.97187, 1e-5);
    EXPECT_NEAR(visto.L_c, 20.97187, 1e-5);
    EXPECT_NEAR(visto.R_a, 26.96384, 1e-5);
    EXPECT_EQ(codigo(p, 2), QStringLiteral("R=20.972 L=20.972"));
    EXPECT_EQ(nombre(p, 1), QString::fromUtf8("Vértice 1"));
    EXPECT_EQ(nombre(p, 3), QString::fromUtf8("Vértice 3"));
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3200);
    // Converted again: the codes found are offered back; circular arcs fitted per vertex.
    guion->conversiones.push_back([](Conversion_Eje& c) {
        c.Tipo = 1;
        return true;
    });
    Clo_Convierte(p);
    EXPECT_EQ(guion->conversiones_vistas[1].Tipo, 3);
    EXPECT_NEAR(guion->conversiones_vistas[1].R_c, 20.972, 1e-9);
    EXPECT_EQ(codigo(p, 2), QStringLiteral("R=26.964"));
    // A cancel changes nothing; an axis of the linear work keeps its kind.
    W.Poli_Datos[p].Vertices[0] = -3007;
    guion->conversiones.push_back([](Conversion_Eje&) { return false; });
    Clo_Convierte(p);
    EXPECT_EQ(codigo(p, 2), QStringLiteral("R=26.964"));
    guion->conversiones.push_back([](Conversion_Eje& c) {
        c.Tipo = 2;
        return true;
    });
    Clo_Convierte(p);
    EXPECT_EQ(codigo(p, 2), QString());
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3007);
}

TEST_F(Eje_Ordenes, ConversionWritesTheWorkSettings) {
    const int32_t p = Poli({{0, 0}, {0, 60}, {100, 60}, {100, 200}}, {{}, QStringLiteral("KV=2 R=80"), {}, {}}, 0);
    Clo_Propiedades_Taludes();
    Ranura_DATOS1(108).Y2 = 1.5;           // the special labels' height
    guion->conversiones.push_back([](Conversion_Eje& c) {
        c.Tipo = 1;
        c.Uniforme = -1;
        c.R_a = -1;                        // each vertex keeps its own radius
        c.Intervalo = 25;
        c.Altura = 2;
        c.Desplado_Izqu = 4;
        return true;
    });
    Clo_Convierte(p);
    EXPECT_EQ(guion->conversiones_vistas[0].Tipo, 1);
    EXPECT_EQ(guion->conversiones_vistas[0].R_a, 80);
    EXPECT_EQ(codigo(p, 2), QStringLiteral("R=80.000"));
    EXPECT_EQ(codigo(p, 3), QString());
    EXPECT_EQ(Ranura_DATOS1(105).Y, 25);
    EXPECT_EQ(Ranura_DATOS1(108).Y3, 2);
    EXPECT_EQ(Ranura_DATOS1(108).Y2, 1.5);  // the special labels keep their own height
    EXPECT_EQ(Ranura_DATOS1(107).X, 4);
    // The radius the dialog offers back, kept: with its digits, not three.
    const int32_t r = Poli({{0, 0}, {0, 600}, {1000, 600}}, {{}, QStringLiteral("R=604.287907314"), {}}, 0);
    guion->conversiones.push_back([](Conversion_Eje& c) {
        c.Tipo = 1;
        c.Uniforme = -1;
        return true;
    });
    Clo_Convierte(r);
    EXPECT_EQ(codigo(r, 2), QStringLiteral("R=604.287907314"));
    // A polyline that turns back on itself cannot be converted: reported, nothing written.
    const int32_t q = Poli({{0, 0}, {0, 50}, {0, 10}}, {}, 0);
    prueba::Guion().informes.clear();
    Clo_Convierte(q);
    EXPECT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_EQ(W.Poli_Datos[q].Vertices[0], 0);
}

TEST_F(Eje_Ordenes, CurvesTableWritesNormalisedCodes) {
    Sesion.Eje_Actual = 2;
    const int32_t p = Poli({{0, 0}, {0, 300}, {300, 400}, {300, 800}, {0, 900}},
                           {{}, QStringLiteral("R=100 L=30"), QString(), QStringLiteral("L=25"), {}}, 0);
    int32_t poli = p;
    Clotoide_Acuerdos(poli, 0, 0, -1, 0);
    EXPECT_EQ(codigo(p, 2), QStringLiteral("R=100.000 L=30.000"));
    EXPECT_EQ(codigo(p, 3), QString());
    EXPECT_EQ(codigo(p, 4), QStringLiteral("R=0.000 L=25.000"));
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3002);
    // The table shows the angles unfolded and takes the user's curves; a curve left as it was
    // keeps its digits.
    W.PtoCod[W.Poli_Datos[p].Vertices[2]] = QStringLiteral("R=604.287907314 L=40");
    guion->curvas.push_back([](Tabla_Eje& t) {
        t.R[3] = 250;
        t.L[3] = 40;
        return true;
    });
    Clotoide_Acuerdos(poli, 0, 0, 0, 0);
    ASSERT_EQ(guion->tablas_curvas.size(), 1u);
    const Tabla_Eje& t = guion->tablas_curvas[0];
    EXPECT_EQ(t.N, 5);
    // A turn to the right: above 200.
    EXPECT_NEAR(t.Angulo[2], 400 + (100 - std::atan2(100, 300) * 200 / 3.14159265358979) - 200, 1e-6);
    EXPECT_EQ(codigo(p, 3), QStringLiteral("R=250.000 L=40.000"));
    EXPECT_EQ(codigo(p, 2), QStringLiteral("R=604.287907314 L=40.000"));
    // Cancelled: nothing changes and the caller learns it.
    guion->curvas.push_back([](Tabla_Eje&) { return false; });
    Clotoide_Acuerdos(poli, 0, 0, 0, 0);
    EXPECT_EQ(poli, -1);
    // Edited as another axis's: it becomes an axis in plan.
    poli = p;
    Sesion.Eje_Actual = 3;
    Clotoide_Acuerdos(poli, 0, 0, 0, -1);
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3200);
}

// "Eje en PlantC": the computed axis drawn as a polyline through its stations, the interval of
// the store put back as it was (here: absent).
// An axis 1 already in the drawing stays the linear work's axis: the picked polyline is the
// one drawn and marked.
TEST_F(Eje_Ordenes, ComputedAxisAsPolyline) {
    Sesion.Eje_Actual = 1;
    const int32_t eje = Poli({{900, 0}, {900, 300}, {1200, 600}}, {{}, QStringLiteral("R=100"), {}}, -3001);
    const int32_t p = Poli({{0, 0}, {0, 300}, {300, 600}}, {{}, QStringLiteral("R=150 L=40"), {}}, 0);
    guion->curvas.push_back([](Tabla_Eje& t) {
        t.Intervalo = 5;
        t.Altura_Rotulos = 2;
        return true;
    });
    int32_t poli = p;
    const int32_t polis = W.NPol, textos = W.NTex;
    Clotoide_Acuerdos(poli, -1, 0, 0, 0);
    EXPECT_EQ(poli, p);
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -601);
    EXPECT_EQ(W.Poli_Datos[eje].Vertices[0], -3001);
    ASSERT_EQ(W.NPol, polis + 1);
    const Poli_Datos& nueva = W.Poli_Datos[W.NPol];
    EXPECT_EQ(nueva.NVertices, Eje_Estado.Tabla_Estaciones.N);
    EXPECT_NEAR(W.PtoX[nueva.Vertices[1]], 0, 1e-9);
    EXPECT_NEAR(W.PtoX[nueva.Vertices[nueva.NVertices]], 300, 1e-6);
    EXPECT_EQ(W.Capa_Datos[nueva.Capa].Nombre, QStringLiteral("Eje Clotoides"));
    EXPECT_GT(W.NTex, textos);
    EXPECT_EQ(W.Texto_Datos[W.NTex].Altura, 2);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Intervalo"), QStringLiteral("ausente")),
              QStringLiteral("ausente"));
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Etiq Esp"), 0), QStringLiteral("1"));
}

TEST_F(Eje_Ordenes, AutomaticFillets) {
    const int32_t p = Poli({{0, -100}, {0, 0}, {60, 0}}, {}, 0);
    guion->acuerdos.push_back([](Tabla_Eje& t) {
        t.Intervalo = 2;
        return true;
    });
    int32_t poli = p;
    Acuerdo_Circular_Automatico_Eje(poli);
    ASSERT_EQ(guion->tablas_acuerdos.size(), 1u);
    EXPECT_NEAR(guion->tablas_acuerdos[0].R[1], 29.7, 1e-6);
    EXPECT_EQ(guion->tablas_acuerdos[0].Angulo[1], 100);
    EXPECT_EQ(nombre(poli, 1), QStringLiteral("INI"));
    EXPECT_EQ(nombre(poli, 2), QStringLiteral("V-2 R=29.70"));
    EXPECT_EQ(nombre(poli, 3), QStringLiteral("FIN"));
    EXPECT_EQ(codigo(poli, 2), QStringLiteral("Tang=29.70/Des=46.65/Ang=100.00"));
    const Poli_Datos& f = W.Poli_Datos[W.NPol];
    EXPECT_EQ(W.Capa_Datos[f.Capa].Nombre, QStringLiteral("Eje_Final"));
    EXPECT_EQ(W.PtoNum[f.Vertices[1]], QStringLiteral("INI"));
    EXPECT_EQ(W.PtoNum[f.Vertices[2]], QStringLiteral("1-T.E."));
    EXPECT_EQ(W.PtoNum[f.Vertices[f.NVertices - 1]], QStringLiteral("1-T.S."));
    EXPECT_EQ(W.PtoNum[f.Vertices[f.NVertices]], QStringLiteral("FIN"));
    // Arc points every 2 m of a quarter circle of 29.7 m: 24 of them, then TS, then the end.
    EXPECT_EQ(f.NVertices, 1 + 24 + 1 + 1);
    // The arc runs between the tangent points, at the radius from its centre (29.7, -29.7).
    for (int32_t k = 2; k < f.NVertices; ++k)
        EXPECT_NEAR(std::hypot(W.PtoX[f.Vertices[k]] - 29.7, W.PtoY[f.Vertices[k]] + 29.7), 29.7, 1e-6) << k;

    // Run again: the old output goes, a user's plan axis of sections (-600) stays.
    const int32_t seccion = Poli({{500, 0}, {500, 100}}, {}, -600);
    const int32_t polis = W.NPol;
    guion->acuerdos.push_back([](Tabla_Eje& t) {
        t.R[1] = 0;                        // a sharp corner this time
        return true;
    });
    Acuerdo_Circular_Automatico_Eje(poli);
    EXPECT_EQ(W.NPol, polis);
    int menos_600 = 0;
    for (int32_t i = 1; i <= W.NPol; ++i) menos_600 += W.Poli_Datos[i].Vertices[0] == -600;
    EXPECT_EQ(menos_600, 1);
    (void)seccion;
    EXPECT_EQ(W.Poli_Datos[W.NPol].NVertices, 3);
    // Cancelled: nothing changes.
    guion->acuerdos.push_back([](Tabla_Eje&) { return false; });
    const int32_t puntos = W.NPuntos;
    Acuerdo_Circular_Automatico_Eje(poli);
    EXPECT_EQ(W.NPuntos, puntos);
}

TEST_F(Eje_Ordenes, ReverseAxisAndItsGradeLine) {
    Sesion.Eje_Actual = 2;
    const int32_t p = Poli({{0, 0}, {0, 100}, {100, 200}, {100, 300}}, {{}, QStringLiteral("R=50.000 L=20.000"), {}, {}}, -3002);
    const int32_t b = W.Poli_Datos[p].Vertices[2];
    Quiloma_Haz();
    const int32_t planta = Doc.Dibujo_Actual;
    // Its grade line: two polylines sharing a point, the first from PK 100.
    Crear(tipos::Longitudinal, QStringLiteral("Rasante Eje 2"));
    Dibujo_Recarga(Doc.NDibujos);
    const int32_t g = Poli({{100, 10}, {220, 14}, {400, 12}}, {}, -400);
    Arreglo<int32_t> v;
    v.Redim(2);
    v[1] = W.Poli_Datos[g].Vertices[3];
    Ptos_crea_uno_NXYZC(QString(), 500, 11, 0, QString(), 1);
    v[2] = W.NPuntos;
    Pol_crea_de_Ptos(2, v, 1);
    W.Poli_Datos[W.NPol].Vertices[0] = -401;
    Quiloma_Haz();
    const int32_t rasante = Doc.Dibujo_Actual;
    Dibujo_Recarga(planta);

    Clo_Invertir();
    EXPECT_EQ(W.Poli_Datos[p].Vertices[3], b);
    EXPECT_EQ(W.PtoCod[b], QStringLiteral("R=50.000 L=20.000"));
    EXPECT_EQ(prueba::Guion().Textos().back(), QStringLiteral("Se ha invertido en planta y en la rasante el Eje 2"));
    const Dibujo& r = Doc.Dibujos[rasante];
    const auto& gp = r.Polilineas.Poli_Datos[1];
    auto X = [&](int32_t q) { return r.Puntos.PtoX[q]; };
    // About its own ends: 100..400 stays 100..400 (from the old end), the shared point moved once.
    EXPECT_EQ(X(gp.Vertices[1]), 100);
    EXPECT_EQ(X(gp.Vertices[2]), 280);
    EXPECT_EQ(X(gp.Vertices[3]), 400);
    EXPECT_EQ(r.Puntos.PtoY[gp.Vertices[1]], 12);
    const auto& g2 = r.Polilineas.Poli_Datos[2];
    EXPECT_EQ(X(g2.Vertices[2]), 100);    // shared with the first: moved once
    EXPECT_EQ(X(g2.Vertices[1]), 400);

    // Outside a plan drawing: a message and nothing else.
    Dibujo_Recarga(rasante);
    Clo_Invertir();
    EXPECT_EQ(prueba::Guion().Textos().back(), QStringLiteral("debes estar en un duibujo de Planta"));
}

TEST_F(Eje_Ordenes, AlignmentsRemovedAndLinearWorkDeleted) {
    const int32_t a = Poli({{0, 0}, {0, 100}}, {}, -3001);
    const int32_t b = Poli({{10, 0}, {10, 100}}, {}, -3002);
    const int32_t c = Poli({{20, 0}, {20, 100}}, {}, -3099);
    int16_t hay = 0;
    Clo_Obra_Lineal_Elimina(hay, -2);
    EXPECT_EQ(hay, -1);
    EXPECT_EQ(W.Poli_Datos[a].Vertices[0], -3200);
    EXPECT_EQ(W.Poli_Datos[b].Vertices[0], -3200);
    EXPECT_EQ(W.Poli_Datos[c].Vertices[0], -3099);
    hay = 0;
    Clo_Obra_Lineal_Elimina(hay, -2);
    EXPECT_EQ(prueba::Guion().Textos().back(), QStringLiteral("No hay ninguna Obra Lineal"));
    Clo_Obra_Lineal_Elimina(hay, a);
    Clo_Obra_Lineal_Elimina(hay, b);
    hay = 0;
    Clo_Obra_Lineal_Elimina(hay, -1);
    EXPECT_EQ(hay, 0);
    EXPECT_EQ(prueba::Guion().Textos().back(), QStringLiteral("No hay Alineaciones en el dibujo"));
}

TEST_F(Eje_Ordenes, VertexCurveEditedAtTheNearerEnd) {
    const int32_t p = Poli({{0, 0}, {0, 100}, {100, 100}}, {}, -3200);
    const int32_t A = W.Poli_Datos[p].Vertices[1], B = W.Poli_Datos[p].Vertices[2];
    guion->vertices.push_back([](QString& c) {
        c = QStringLiteral("R=40.000");
        return true;
    });
    Clo_Marca_Dibuja(A, B, 0, 96);         // 4 m from B, 96 from A
    ASSERT_EQ(guion->vertices_vistos.size(), 1u);
    EXPECT_EQ(guion->vertices_vistos[0].second, B);
    EXPECT_EQ(W.PtoCod[B], QStringLiteral("R=40.000"));
    Clo_Marca_Dibuja(A, B, 0, 50);         // a tie takes B
    EXPECT_EQ(guion->vertices_vistos[1].second, B);
}

TEST_F(Eje_Ordenes, Lookups) {
    Poli({{0, 0}, {0, 1}}, {}, -3001);
    Poli({{0, 0}, {0, 1}}, {}, -3002);
    const int32_t cuarto = Poli({{0, 0}, {0, 1}}, {}, -3004);
    EXPECT_EQ(Clo_Eje_Libre(), 3);
    Sesion.Eje_Actual = 0;
    EXPECT_EQ(Clo_Pol_Es_Eje(1), -1);
    EXPECT_EQ(Sesion.Eje_Actual, 1);
    EXPECT_EQ(Clo_Pol_Es_Eje(cuarto), 0);
    for (int32_t i = 1; i <= W.NPol; ++i) W.Poli_Datos[i].Vertices[0] = 0;
    EXPECT_EQ(Clo_Eje_Libre(), 1);

    Crear(tipos::Longitudinal, QStringLiteral("Rasante Obra Lineal"));
    const int32_t d = Doc.NDibujos;
    Sesion.Eje_Actual = 3;
    EXPECT_EQ(Clo_Rasante_Nombre(d), -1);
    EXPECT_EQ(Doc.Dibujos[d].Nombre, QStringLiteral("Rasante Eje 3"));
    Sesion.Eje_Actual = 2;
    EXPECT_EQ(Clo_Rasante_Nombre(d), 0);
    Doc.Dibujos[d].Nombre = QStringLiteral("Replanteo Eje 2   ");
    EXPECT_EQ(Clo_Dib_Es_Replanteo(d), -1);
    Doc.Dibujos[d].Nombre = QStringLiteral("replanteo eje 2");
    EXPECT_EQ(Clo_Dib_Es_Replanteo(d), 0);
    Doc.Dibujos[d].Nombre = QStringLiteral("Planta");
    EXPECT_EQ(Clo_Dib_Es_Replanteo(d), 0);
}

// "Eje con clotoides dibujado" (5104) lends the interval typed in its curves table, 5, to the store
// while it draws the axis, and gives it back however it ends: with a curve (the axis drawn) and
// with none (nothing to draw). A linear work made next (5106) shows the store's 20 in its window.
// Without a curve the 5 stayed in the store, and the next work was cut every 5 m.
TEST_F(Eje_Ordenes, IntervaloDeLaTablaDevuelto) {
    for (const bool curva : {true, false}) {
        SCOPED_TRACE(curva ? "with a curve" : "without a curve");
        SetUp();
        prueba::Vista_Fija();
        W.Ver_Flags.Polilineas_Ver = 1;
        prueba::terreno_plano(0, 0, 1000, 1000);
        const int32_t p = Poli({{100, 100}, {100, 400}, {400, 700}}, {{}, curva ? QStringLiteral("R=150 L=40") : QString(), {}}, 0);
        const int32_t q = Poli({{600, 100}, {600, 500}}, {}, 0);
        guion->curvas.push_back([](Tabla_Eje& t) {
            t.Intervalo = 5;
            return true;
        });
        Ejecuta_Orden(QString(Cod::Eje_con_clotoides_dibujado));
        prueba::Clic(100, 200);
        ASSERT_EQ(guion->tablas_curvas.size(), 1u);
        EXPECT_NE(W.Poli_Datos[p].Vertices[0], 0);
        EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Intervalo"), QStringLiteral("ausente")),
                  QStringLiteral("ausente"));
        QString intervalo;
        Ventana_Obra_Guion_Instala().usuarios.push_back([&](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
            intervalo = f.Geo[0];
            envia({Evento_Obra::Boton, 10});
        });
        Ejecuta_Orden(QString(Cod::Crear_o_recalcular_obra_lineal));
        prueba::Clic(600, 300);
        EXPECT_EQ(intervalo, QStringLiteral("20.00"));
    }
}
