// The linear-work window played by a scripted user: its set-up per mode, the fields filled from
// the work, the field checks, the commit to the work and the settings, the axis and grade-line
// checks, and a cancel that leaves everything as it was.
#include "core/dibujo_datos1.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/obra_lineal_ordenes.h"
#include "road/obra_ventana.h"
#include "road/cajeo_ajustes.h"
#include "road/peralte_ajustes.h"
#include "road/talud_texto.h"
#include "salida/salida_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Envia = std::function<bool(const Evento_Obra&)>;

// A plan with axis 1 of three vertices, its middle vertex coded with a clothoid curve.
void obra_con_eje(const QString& codigo = QStringLiteral("R=250 L=60")) {
    Salida_Obra_Nueva();
    Salida_Poli({{0, 0}, {100, 0}, {200, 80}});
    W.Poli_Datos[1].Vertices[0] = -3001;
    W.PtoCod[W.Poli_Datos[1].Vertices[2]] = codigo;
    W.PtoTxt[W.Poli_Datos[1].Vertices[1]] = QStringLiteral("228.062");
    Sesion.Eje_Actual = 1;
    Quiloma_Haz();
}

Ventana_Obra_Guion& usuario(std::function<void(Formulario_Obra&, const Envia&)> u) {
    auto& g = static_cast<Ventana_Obra_Guion&>(Ventana_Obra());
    g.usuarios.push_back(std::move(u));
    return g;
}

QString clotoide(const char* clave) { return Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QString::fromUtf8(clave), QString()); }

} // namespace

TEST(ObraVentana, CrearMuestraLaObraYGuardaAlConfirmar) {
    obra_con_eje();
    Ventana_Obra_Guion_Instala();
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Ancho Izq"), 5);
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Intervalo"), 1);
    Formulario_Obra visto;
    usuario([&](Formulario_Obra& f, const Envia& envia) {
        visto = f;
        f.Taludes[0] = QStringLiteral("3/2");
        f.Peralte[0] = QStringLiteral("-25");
        envia({Evento_Obra::Peralte_Sale, 0});
        f.Singulares = true;
        f.Volumenes = true;
        envia({Evento_Obra::Boton, 9});
    });
    int16_t salir = -1;
    int32_t poli = 1;
    const Obra_Ventana v = f_Obra_A_Carga(salir, poli, QStringLiteral("Crear"));
    EXPECT_EQ(visto.Titulo, QStringLiteral("Crear Obra Lineal"));
    EXPECT_EQ(visto.Perfiles_Titulo, QStringLiteral("2 - Perfiles Transversales (0)"));
    ASSERT_EQ(visto.Ejes.size(), 1);
    EXPECT_EQ(visto.Ejes[0], QStringLiteral("Eje 1 ->   228.062 m  <Activo> "));
    EXPECT_EQ(visto.Acuerdos[visto.Acuerdo], Acuerdo_Clotoides);   // the vertex holds R= and L=
    EXPECT_EQ(visto.Botones[0], QStringLiteral("Editar Clotoides"));
    EXPECT_EQ(visto.Botones[9], QStringLiteral("Crear"));
    EXPECT_FALSE(visto.Rasante_Ver);
    // Without typical sections in the work the library's files are offered, the fourth chosen or
    // the last of a shorter library.
    ASSERT_FALSE(visto.Secciones.isEmpty());
    EXPECT_TRUE(visto.Secciones[0].startsWith(QStringLiteral("1 - ")));
    EXPECT_EQ(visto.Seccion, std::min<int>(3, int(visto.Secciones.size()) - 1));
    // Widths under 10 and an interval of 1 are corrected when the window fills, in the settings too.
    EXPECT_EQ(visto.Geo[2], QStringLiteral("10.00"));
    EXPECT_EQ(visto.Geo[0], QStringLiteral("10.00"));
    EXPECT_EQ(visto.Taludes, (std::array<QString, 4>{QStringLiteral("1/2"), QStringLiteral("1/2"), QStringLiteral("2/1"),
                                                      QStringLiteral("2/1")}));
    EXPECT_EQ(v.A_Haz, -1);
    EXPECT_EQ(salir, 0);
    // Committed: the settings in memory, the work's records and the store.
    EXPECT_EQ(Peralte_Ajustes.Peralte, 20);
    EXPECT_EQ(Ranura_DATOS1(101).Texto, QStringLiteral("3/2"));   // cut left
    EXPECT_EQ(Ranura_DATOS1(100).Texto, QStringLiteral("2/1"));   // fill left
    EXPECT_EQ(Ranura_DATOS1(120).X, -1);                          // the work's own superelevation
    EXPECT_EQ(Ranura_DATOS1(120).Capa, 1);
    EXPECT_EQ(Ranura_DATOS1(121).X, 1);
    EXPECT_EQ(Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.NTex, 211);
    EXPECT_EQ(Eje_Estado.Obra_Taludes.Talud[1].Texto_Seccion, QStringLiteral("3/2"));
    EXPECT_EQ(clotoide("Volúmenes"), QStringLiteral("0"));
    EXPECT_EQ(clotoide("Guitarra"), QStringLiteral("1"));
    EXPECT_EQ(clotoide("Transv_P_Sing"), QStringLiteral("1"));
    EXPECT_EQ(clotoide("Trasv_pSing"), QStringLiteral("1"));
}

TEST(ObraVentana, CancelarNoGuardaYDevuelveElEje) {
    obra_con_eje();
    Salida_Poli({{0, 50}, {100, 50}});
    W.Poli_Datos[2].Vertices[0] = -3002;
    Quiloma_Haz();
    Ventana_Obra_Guion_Instala();
    Peralte_Ajustes.Peralte_SiNo = 1;
    Peralte_Ranura_Escribe(Peralte_Ajustes);
    Guion().respuestas.push_back(msg::RespSi);
    usuario([](Formulario_Obra& f, const Envia& envia) {
        envia({Evento_Obra::Eje, int(f.Ejes.size()) - 1});   // axis 2, confirmed in the question
        EXPECT_EQ(Sesion.Eje_Actual, 2);
        f.Taludes[0] = QStringLiteral("7/1");
        envia({Evento_Obra::Boton, 10});
    });
    int16_t salir = 0;
    int32_t poli = 1;
    f_Obra_A_Carga(salir, poli, QStringLiteral("Recalcular"));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Eje activo"));
    EXPECT_EQ(salir, -1);
    EXPECT_EQ(Sesion.Eje_Actual, 1);
    // Opening for a new linear work switched superelevation off in the window only.
    EXPECT_EQ(Ranura_DATOS1(120).Altura, 1);
    EXPECT_TRUE(Ranura_DATOS1(101).Texto.isEmpty());
}

TEST(ObraVentana, ComprobacionesDeLosCampos) {
    EXPECT_EQ(Peralte_Campo(QStringLiteral("-25")), QStringLiteral("20.00"));
    EXPECT_EQ(Peralte_Campo(QStringLiteral("-7,5")), QStringLiteral("7.5"));
    EXPECT_EQ(Peralte_Campo(QStringLiteral("20")), QStringLiteral("20"));
    for (auto [texto, valor, fuera] : {std::tuple{"2", 2.0, false}, {"2.01", 0.0, true}, {"-0.1", 0.0, true}, {"0", 0.0, false}}) {
        bool f = false;
        EXPECT_EQ(Desbroce_Campo(QString::fromUtf8(texto), f), valor) << texto;
        EXPECT_EQ(f, fuera) << texto;
    }
    EXPECT_EQ(Rasante_Lista_Texto(1, true, 850.5), QStringLiteral("Eje 1 con Acuerdos Parabólicos -  Longitud =850.500m"));
    EXPECT_EQ(Rasante_Lista_Texto(3, false, 20), QStringLiteral("Eje 3 Alineaciones -  Longitud =20.000m"));

    // A slope that is not "H/V" is told and becomes "1/2"; the topsoil depth is bounded at once.
    obra_con_eje();
    Ventana_Obra_Guion_Instala();
    usuario([](Formulario_Obra& f, const Envia& envia) {
        f.Taludes[2] = QStringLiteral("2");
        envia({Evento_Obra::Talud_Sale, 2});
        EXPECT_EQ(f.Taludes[2], QStringLiteral("1/2"));
        f.Desbroce = QStringLiteral("2,5");
        envia({Evento_Obra::Desbroce, 0});
        EXPECT_EQ(f.Desbroce, QStringLiteral("0.00"));
        f.Acuerdo = 2;
        envia({Evento_Obra::Acuerdo, 2});
        EXPECT_FALSE(f.Botones_Ver[0]);
        envia({Evento_Obra::Boton, 9});
    });
    int16_t salir = 0;
    int32_t poli = 1;
    f_Obra_A_Carga(salir, poli, QStringLiteral("Crear"));
    EXPECT_EQ(Guion().mostrados.back().tipo, QStringLiteral("mensaje"));
    // Curve type 3 takes every curve code off the axis without asking.
    EXPECT_TRUE(W.PtoCod[W.Poli_Datos[1].Vertices[2]].isEmpty());
    EXPECT_EQ(Eje_Estado.Obra_Tipo_Acuerdo, 0);
}

TEST(ObraVentana, CubicarSinLongitudinalNoSeAbre) {
    obra_con_eje();
    auto& g = Ventana_Obra_Guion_Instala();
    Salida_Dibujo(tipos::Seccion, QStringLiteral("Sección"), 0, 0, 10, 1);
    int16_t salir = 5;
    int32_t poli = 0;
    const Obra_Ventana v = f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica"));
    EXPECT_TRUE(g.vistos.empty());
    EXPECT_EQ(salir, 5);
    EXPECT_EQ(v.A_Cubica, 0);
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No existe el Perfil Longitudinal del Eje 1, recalcula la Obra Lineal."));

    // With the grade-line drawing: the volumes mode, its grade-line panel and its buttons.
    Salida_Dibujo(tipos::Longitudinal, QStringLiteral("Rasante Eje 1"), 0, 0, 10, 1);
    usuario([](Formulario_Obra& f, const Envia& envia) {
        EXPECT_EQ(f.Titulo, QStringLiteral("Cubicar Obra Lineal"));
        EXPECT_TRUE(f.Rasante_Ver);
        EXPECT_TRUE(f.Modo_Cubica);
        EXPECT_EQ(f.Rasante_Estado, QStringLiteral("Provisional "));
        EXPECT_EQ(f.Rasantes.size(), 4);
        EXPECT_EQ(f.Rasantes[0], QStringLiteral("Crear con Alineaciones Rectas"));
        f.Mdt_Modificado = true;
        envia({Evento_Obra::Boton, 5});
    });
    const Obra_Ventana c = f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica"));
    EXPECT_EQ(c.A_Cubica, -1);
    EXPECT_EQ(c.A_Modifica, 1);
}

TEST(ObraVentana, EtiquetaDelTalud) {
    for (auto [g, t] : {std::pair{0.5, " 2/1"}, {2.0, " 1/2"}, {1.25, " 4/5"}, {0.6, " 5/3"}, {0.0, "  -"}, {6.0, "  1/6"},
                        {0.1, "  1/0.100"}, {-0.5, " 2/1"}, {-6.0, "  1/6"}, {0.59999999, " 5/3"}, {-0.59999999, " 5/3"},
                        {20.0, "  1/20"}, {10.0, "  1/10"}})
        EXPECT_EQ(Talud_Texto(g), QStringLiteral("   Talud ") + QString::fromUtf8(t)) << g;
    EXPECT_EQ(Numero_Relleno_Ceros(2), QStringLiteral("20000"));
    EXPECT_EQ(Numero_Relleno_Ceros(0.5), QStringLiteral("0.500"));
}

// "Cubicar" with a transition too short for the crossfall to run out over (under 10 m) is refused
// with a message and the window stays open; 10 m is taken. A stored transition that short shows as
// the 10 m the arcs take in its place; with superelevation not applied the field is not checked.
TEST(ObraVentana, TransicionDemasiadoCorta) {
    obra_con_eje(QStringLiteral("R=250"));
    Ventana_Obra_Guion_Instala();
    Salida_Dibujo(tipos::Seccion, QStringLiteral("Sección"), 0, 0, 10, 1);
    Salida_Dibujo(tipos::Longitudinal, QStringLiteral("Rasante Eje 1"), 0, 0, 10, 1);
    Peralte_Ajustes_Datos a = Peralte_Ajustes_Defecto();
    a.Trancision = 0.01;
    Peralte_Ranura_Escribe(a);
    usuario([](Formulario_Obra& f, const Envia& envia) {
        EXPECT_EQ(f.Peralte[3], QStringLiteral("10.00"));
        ASSERT_TRUE(f.Peraltes);
        for (const char* corta : {"0.01", "9.99", "0", "-5"}) {
            f.Peralte[3] = QString::fromUtf8(corta);
            Guion().mostrados.clear();
            EXPECT_FALSE(envia({Evento_Obra::Boton, 5})) << corta;
            ASSERT_EQ(Guion().mostrados.size(), 1u) << corta;
            EXPECT_EQ(Guion().mostrados[0].texto,
                      QStringLiteral("La distancia de transición (si no hay Clotoide) debe ser de 10 m o más: con menos, el "
                                     "peralte cambiaría de golpe al entrar y al salir de cada curva."));
        }
        f.Peralte[3] = QStringLiteral("10");
        EXPECT_TRUE(envia({Evento_Obra::Boton, 5}));
    });
    int16_t salir = 0;
    int32_t poli = 1;
    EXPECT_EQ(f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica")).A_Cubica, -1);
    EXPECT_EQ(Peralte_Ajustes.Trancision, 10);
    EXPECT_EQ(Ranura_DATOS1(Ranura_Peralte).X3, 10);

    usuario([](Formulario_Obra& f, const Envia& envia) {
        f.Peraltes = false;
        f.Peralte[3] = QStringLiteral("1");
        EXPECT_TRUE(envia({Evento_Obra::Boton, 5}));
    });
    EXPECT_EQ(f_Obra_A_Carga(salir, poli, QStringLiteral("Cubica")).A_Cubica, -1);
}

// The slopes dialog ("Parámetro de Cajeo:") holds the transition to the same bound: a stored one
// of 0.01 m shows as the 10 m the arcs take (it showed 0.010), one typed under 10 m with
// superelevation applied is refused with the window's message and the dialog shown again (0.01 m
// was taken without a word), 10 m is taken; with superelevation not applied it is not checked.
TEST(ObraVentana, TransicionCortaEnElDialogoDeTaludes) {
    obra_con_eje(QStringLiteral("R=250"));
    Peralte_Ajustes_Datos a = Peralte_Ajustes_Defecto();
    a.Trancision = 0.01;
    Peralte_Ranura_Escribe(a);
    auto& g = Guion();
    const auto avisos = [&] {
        QStringList r;
        for (const auto& m : g.mostrados)
            if (m.texto.startsWith(QStringLiteral("La distancia de transición"))) r << m.titulo + u'|' + m.texto;
        return r;
    };
    g.propiedades.push_back({false, {{15, QStringLiteral("0.01")}}});
    g.propiedades.push_back({false, {{15, QStringLiteral("10")}}});
    g.mostrados.clear();
    int16_t modo = 0, nada = 0;
    Taludes_Propiedades(modo, nada);
    ASSERT_EQ(g.formularios.size(), 2u);
    EXPECT_EQ(g.formularios[0].campos[14].valor, QStringLiteral("10.000"));
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("Parámetro de Cajeo:|La distancia de transición (si no hay Clotoide) debe ser de 10 m "
                                                   "o más: con menos, el peralte cambiaría de golpe al entrar y al salir de cada curva.")});
    EXPECT_EQ(Ranura_DATOS1(Ranura_Peralte).X3, 10);

    g.propiedades.push_back({false, {{10, QStringLiteral("0")}, {15, QStringLiteral("1")}}});
    g.mostrados.clear();
    Taludes_Propiedades(modo, nada);
    EXPECT_TRUE(avisos().isEmpty());
    EXPECT_EQ(Ranura_DATOS1(Ranura_Peralte).X3, 1);
}

// Confirming the window asks to change the axis's curves only about curves it has: circular curves
// with clothoids chosen, curves with clothoids with circular ones chosen; an axis of bare
// alignments is asked nothing ("Tienes Acuerdos con Clotoides" was asked of it). A clothoid length
// of 0, as the curves table writes a circular curve, is no clothoid: the window offers circular
// curves for it and asks only with clothoids chosen (it asked with circular ones chosen, and the
// answer Sí fitted the radii again).
TEST(ObraVentana, PreguntaSoloPorLosAcuerdosQueHay) {
    struct Caso {
        const char* codigo;
        int propuesto;                         // the curve type the window offers: 0 clothoids, 1 circular
        int acuerdo;                           // the one chosen
        const char* pregunta;                  // none: ""
    };
    const char* a_clotoides = "Tienes Acuerdos Circulares en el Eje 1\r\n¿Quieres cambiarlos por acuerdos con Clotoides?";
    const char* a_circulares = "Tienes Acuerdos con Clotoides en el Eje 1\r\n¿Quieres cambiarlos por acuerdos Circulares?";
    const Caso casos[] = {
        {"", 0, 0, ""},
        {"", 0, 1, ""},
        {"R=250", 1, 0, a_clotoides},
        {"R=250", 1, 1, ""},
        {"R=250 L=60", 0, 0, ""},
        {"R=250 L=60", 0, 1, a_circulares},
        {"R=200 L=0", 1, 0, a_clotoides},
        {"R=200 L=0", 1, 1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "\"" << c.codigo << "\" " << c.acuerdo);
        obra_con_eje(QString::fromUtf8(c.codigo));
        Ventana_Obra_Guion_Instala();
        usuario([&](Formulario_Obra& f, const Envia& envia) {
            EXPECT_EQ(f.Acuerdo, c.propuesto);
            f.Acuerdo = c.acuerdo;
            envia({Evento_Obra::Acuerdo, c.acuerdo});
            Guion().mostrados.clear();
            Guion().respuestas.push_back(msg::RespNo);
            envia({Evento_Obra::Boton, 9});
        });
        int16_t salir = 0;
        int32_t poli = 1;
        f_Obra_A_Carga(salir, poli, QStringLiteral("Crear"));
        QStringList preguntas;
        for (const auto& m : Guion().mostrados)
            if (m.texto.startsWith(QStringLiteral("Tienes Acuerdos"))) preguntas << m.texto;
        EXPECT_EQ(preguntas, *c.pregunta ? QStringList{QString::fromUtf8(c.pregunta)} : QStringList{});
    }
}
