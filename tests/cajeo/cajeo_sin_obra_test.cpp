// "Cajear obra lineal" where boxing cannot start says what is missing and which command makes it,
// never ending in silence: an axis just converted from a polyline (no linear work yet), a numbered
// axis whose linear work was never made, a linear work with no typical section to fit, a grade line
// that is not there and cannot be made. Once the linear work is made the same axis boxes, on the
// provisional grade line "Cubicar" makes for it.
#include "../commands/arnes.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "obra_cajeo.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "platform/ventana_obra.h"
#include "road/secciones_tipo_biblioteca.h"
#include "kernels/estado_seccion.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_orden.h"
#include "road/rasante_obra.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "view/interaccion.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Cajeo_Sin_Obra = Obra_Cajeo;
using Usuario = std::function<void(Formulario_Obra&, const std::function<bool(const Evento_Obra&)>&)>;

// A plan of 6 x 6 points 20 m by 50 m apart with its terrain model, seen one metre a pixel, its
// polylines shown.
void planta_con_mdt() {
    Vista_Fija();
    W.Ver_Flags.Polilineas_Ver = 1;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) Ptos_crea_uno_NXYZC(QString(), 50.0 + 20 * i, 50.0 * j, 100 + i, QString(), 1);
    Ejecuta_Orden(QString(Cod::Calcular_MDT));
}

// The messages shown under the command's title since the last clear.
QStringList avisos() {
    QStringList r;
    for (const auto& m : Guion().mostrados)
        if (m.titulo == QStringLiteral("Cubicar Obra Lineal")) r << m.texto;
    return r;
}

Usuario pulsa(int boton) {
    return [boton](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, boton}); };
}

// A new linear work on an axis converted from a polyline over the plan's terrain model, its
// chainage starting at `origen` as typed in the window that creates it: its cross sections and
// longitudinal drawing, no typical section and no grade line yet.
Ventana_Obra_Guion& obra_nueva(const QString& origen = QString()) {
    planta_con_mdt();
    Obra_Cajeo::Poli({{100, 20}, {100, 120}, {130, 220}}, 0);
    Dialogos_Eje_Guion_Instala();
    Ejecuta_Orden(QString(Cod::Convertir_polilinea_en_eje));
    Clic(100, 70);
    Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    ventana.usuarios.push_back([origen](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        if (!origen.isEmpty()) f.Geo[1] = origen;
        envia({Evento_Obra::Boton, 9});
    });
    Clic(100, 70);
    Guion().mostrados.clear();
    return ventana;
}

// The cross sections of axis 1 that wait for a boxing.
int32_t sin_cubicar() {
    int32_t n = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        const Perfil_Bloque& b = Doc.Dibujos[i].Perfil_Bloque;
        if (Doc.Dibujos[i].Tipo == tipos::Perfil && Seccion_Sin_Cubicar(b.Marca, b.Valores[2], b.Valores[2], true)) ++n;
    }
    return n;
}

int32_t perfiles() {
    int32_t n = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) n += Doc.Dibujos[i].Tipo == tipos::Perfil;
    return n;
}

// Whether the grade-line drawing of the current axis holds a grade line.
bool con_rasante() {
    int32_t p = 0;
    double largo = 0;
    int16_t kv = 0;
    Clo_Rasante_Busca(p, largo, kv);
    return p > 0;
}

} // namespace

TEST_F(Cajeo_Sin_Obra, EjeRecienConvertido) {
    planta_con_mdt();
    Poli({{100, 20}, {100, 120}, {130, 220}}, 0);
    Dialogos_Eje_Guion_Instala();
    Ejecuta_Orden(QString(Cod::Convertir_polilinea_en_eje));
    Clic(100, 70);
    ASSERT_EQ(W.Poli_Datos[W.NPol].Vertices[0], -3200) << "the polyline is an axis of the plan";

    Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
    Guion().mostrados.clear();
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    EXPECT_TRUE(ventana.vistos.empty());
    ASSERT_EQ(avisos().size(), 1) << "no window and no word before";
    EXPECT_TRUE(avisos()[0].contains(QStringLiteral("«Crear o recalcular obra lineal»"))) << avisos()[0].toStdString();
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Obra Lineal_T")) << "the pick of the axis waits";

    // The axis picked: its linear work is made, and then it boxes.
    ventana.usuarios.push_back(pulsa(9));
    Clic(100, 70);
    ASSERT_EQ(ventana.vistos.size(), 1u);
    EXPECT_EQ(ventana.vistos[0].Titulo, QStringLiteral("Crear Obra Lineal"));
    Guion().mostrados.clear();
    ventana.usuarios.push_back(pulsa(5));
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    ASSERT_FALSE(avisos().isEmpty());
    EXPECT_TRUE(avisos().back().startsWith(QStringLiteral("Volúmenes Eje 1"))) << avisos().back().toStdString();
}

TEST_F(Cajeo_Sin_Obra, EjeSinObraLineal) {
    planta_con_mdt();
    Poli({{100, 20}, {100, 120}, {130, 220}}, -3001);
    Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
    Guion().mostrados.clear();
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    EXPECT_TRUE(ventana.vistos.empty()) << "a window whose \"Cubicar\" boxes nothing";
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_EQ(avisos()[0].toStdString(),
              "No existe la Obra Lineal del Eje 1 (su perfil longitudinal y sus perfiles transversales): créala con "
              "«Crear o recalcular obra lineal» antes de cajearla.");
}

// The linear work without a typical section drawing, and none of the library chosen (the window's
// list empty, its file gone): "Cubicar" says where one comes from.
TEST_F(Cajeo_Sin_Obra, SinSeccionTipo) {
    Obra();
    Doc.Dibujos[seccion].Tipo = tipos::Otros;
    Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
    ventana.usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        f.Secciones.clear();
        f.Seccion = -1;
        Secciones_Tipo_Estado.Sec_Tipo_Ruta = QStringLiteral("/no/existe/Carretera.top");
        envia({Evento_Obra::Boton, 5});
    });
    Guion().mostrados.clear();
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    ASSERT_EQ(ventana.vistos.size(), 1u);
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].contains(QStringLiteral("«Añadir sección tipo»"))) << avisos()[0].toStdString();
}

// "Cubicar" on a linear work never boxed, with the grade "Crear con Alineaciones Rectas", the
// typical section "3 - Carretera dos carriles", 0.30 m of topsoil and superelevation on: the
// provisional grade line is made and every section boxed.
TEST_F(Cajeo_Sin_Obra, RasanteProvisionalYCajeo) {
    Ventana_Obra_Guion& ventana = obra_nueva();
    ASSERT_FALSE(con_rasante());
    const int32_t n = perfiles();
    ASSERT_GE(n, 10);
    EXPECT_EQ(sin_cubicar(), n);
    ventana.usuarios.push_back([](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        EXPECT_EQ(f.Rasante_Texto, QStringLiteral("Crear con Alineaciones Rectas"));
        EXPECT_EQ(f.Secciones.value(f.Seccion), QStringLiteral("3 - Carretera dos carriles.top"));
        f.Desbroce = QStringLiteral("0.30");
        envia({Evento_Obra::Desbroce, 0});
        f.Peraltes = true;
        envia({Evento_Obra::Peraltes, 0});
        envia({Evento_Obra::Boton, 5});
    });
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    EXPECT_TRUE(con_rasante());
    EXPECT_EQ(sin_cubicar(), 0);
    EXPECT_EQ(int32_t(Cajeo_Estado.Cajeo_Estaciones.size()), n);
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith(QStringLiteral("Volúmenes Eje 1"))) << avisos()[0].toStdString();
    EXPECT_FALSE(avisos()[0].contains(QStringLiteral("Desmonte   =          0.000"))) << avisos()[0].toStdString();
}

// The provisional grade line of a new work made at chainage origin 0 and at 5000, and of one made
// at 0 and boxed at 1000 typed in the window (its terrain line moved with the stations): from the
// road's start to its end in four stretches of a quarter of its length, the inner vertices 2 m
// above and below the terrain in turn; every section boxed on it.
TEST_F(Cajeo_Sin_Obra, RasanteProvisionalEnCuartosDelEje) {
    for (const auto& [creada, origen] : {std::pair{0.0, 0.0}, {5000.0, 5000.0}, {0.0, 1000.0}}) {
        SetUp();
        Ventana_Obra_Guion& ventana = obra_nueva(QString::number(creada));
        ASSERT_EQ(Eje_Estado.Eje_Ajustes.PK_Origen, creada);
        const double largo = Eje_Estado.PK_Final - creada;
        ASSERT_GT(largo, 200);
        const int32_t n = perfiles();
        ventana.usuarios.push_back([origen](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
            f.Geo[1] = QString::number(origen);
            envia({Evento_Obra::Boton, 5});
        });
        Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
        ASSERT_TRUE(con_rasante()) << origen;
        int32_t p = 0;
        double l = 0;
        int16_t kv = 0;
        const Dibujo& d = Doc.Dibujos[Clo_Rasante_Busca(p, l, kv)];
        const Poli_Datos& g = d.Polilineas.Poli_Datos[p];
        const Poli_Datos& terreno = d.Polilineas.Poli_Datos[1];
        std::vector<double> tx, tz;
        for (int32_t k = 1; k <= terreno.NVertices; ++k)
            tx.push_back(d.Puntos.PtoX[terreno.Vertices[k]]), tz.push_back(d.Puntos.PtoY[terreno.Vertices[k]]);
        const auto suelo = [&](double x) {
            const size_t k = size_t(std::upper_bound(tx.begin(), tx.end() - 1, x) - tx.begin());
            return k == 0 ? tz[0] : tz[k - 1] + (tz[k] - tz[k - 1]) * (x - tx[k - 1]) / (tx[k] - tx[k - 1]);
        };
        ASSERT_EQ(g.NVertices, 5) << origen;
        for (int32_t k = 1; k <= 5; ++k) {
            const double x = d.Puntos.PtoX[g.Vertices[k]], z = d.Puntos.PtoY[g.Vertices[k]];
            EXPECT_NEAR(x, origen + largo * (k - 1) / 4, 1e-6) << origen << " vertex " << k;
            EXPECT_NEAR(z - suelo(x), k == 1 || k == 5 ? 0 : k % 2 == 0 ? 2 : -2, 1e-6) << origen << " vertex " << k;
        }
        EXPECT_EQ(sin_cubicar(), 0) << origen;
        EXPECT_EQ(perfiles(), n) << origen;
        ASSERT_FALSE(avisos().isEmpty()) << origen;
        EXPECT_TRUE(avisos().back().startsWith(QStringLiteral("Volúmenes Eje 1"))) << avisos().back().toStdString();
    }
}

// Where the grade line cannot be made (the axis's start past the end of the terrain line: a work
// whose records were given another origin, its longitudinal drawing left at the stations of the
// old one; an origin typed in the window moves the drawing with it) or is not there, nothing is
// boxed and no volumes are given: the user is told why.
TEST_F(Cajeo_Sin_Obra, SinRasanteNoHayVolumenes) {
    Ventana_Obra_Guion& ventana = obra_nueva();
    const int32_t n = perfiles();
    Ranura_DATOS1(105).X = 1000;
    ventana.usuarios.push_back(pulsa(5));
    Ejecuta_Orden(QString(Cod::Cajear_obra_lineal));
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith(QStringLiteral("No se puede crear la Rasante provisional: el terreno del Perfil "
                                                      "Longitudinal del Eje 1 acaba en el PK 0+204.286, sin pasar del origen "
                                                      "del eje (PK 1+000)")))
        << avisos()[0].toStdString();
    EXPECT_FALSE(con_rasante());
    EXPECT_EQ(sin_cubicar(), n);

    // The boxing itself, on a longitudinal drawing without a grade line.
    Guion().mostrados.clear();
    QString informe;
    double desmonte = -1, terraplen = -1, diferencia = -1;
    Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
    EXPECT_TRUE(informe.isEmpty()) << informe.toStdString();
    EXPECT_EQ(desmonte, -1);
    ASSERT_EQ(Guion().mostrados.size(), 1u);
    EXPECT_EQ(Guion().mostrados[0].texto, QStringLiteral("No hay Rasante en el Perfil Longitudinal del Eje 1: no se ha cajeado ningún perfil."));
    EXPECT_EQ(sin_cubicar(), n);
}
