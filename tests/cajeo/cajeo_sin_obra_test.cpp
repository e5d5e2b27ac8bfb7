// "Cajear obra lineal" where boxing cannot start says what is missing and which command makes it,
// never ending in silence: an axis just converted from a polyline (no linear work yet), a numbered
// axis whose linear work was never made, a linear work with no typical section to fit. Once the
// linear work is made the same axis boxes.
#include "../commands/arnes.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "obra_cajeo.h"
#include "platform/dialogos.h"
#include "platform/editor_eje.h"
#include "platform/ventana_obra.h"
#include "road/secciones_tipo_biblioteca.h"
#include "view/interaccion.h"

#include <functional>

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
