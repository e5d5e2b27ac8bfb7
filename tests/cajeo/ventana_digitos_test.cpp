// Values with more decimals than the linear-work window or the slopes dialog shows go on with
// every digit they came with: confirming again without touching a field changes nothing the work
// keeps, builds or lists.
#include "../commands/arnes.h"
#include "ejemplo_cajeado.h"
#include "platform/ventana_obra.h"
#include "work/fichero_estado.h"
#include "road/cajeo_ajustes.h"
#include "road/peralte_ajustes.h"
#include "view/eje_estado.h"

#include <QCoreApplication>
#include <functional>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// "Cubicar" in the linear-work window (5113) after `cambia` worked on its fields; what the window
// showed and the result of the boxing.
struct Cubicado {
    Formulario_Obra Visto;
    QString Resultado;
};

Cubicado cubica_en_ventana(const std::function<void(Formulario_Obra&)>& cambia = {}) {
    Cubicado c;
    Ventana_Obra_Guion_Instala().usuarios.push_back([&](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        c.Visto = f;
        if (cambia) cambia(f);
        envia({Evento_Obra::Boton, 5});
    });
    Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("5113"));
    for (const auto& m : Guion().mostrados)
        if (m.titulo == QStringLiteral("Cubicar Obra Lineal")) c.Resultado = m.texto;
    return c;
}

// The example opened through the open command (1201), with an empty settings store.
void ejemplo_por_la_orden() {
    Estado_Reiniciar();
    Ajustes_Reabre();
    QFile::remove(Ajustes_Fichero());
    Dialogos_Guion_Instala();
    const QString ruta = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top");
    Trabajo_Guardado();
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1201"));
    QCoreApplication::processEvents();   // the regeneration the opening leaves for its first redraw
    ASSERT_EQ(Fichero_Estado.Ruta, ruta);
}

} // namespace

// The example boxed with "Pk. origen" 123.456, a superelevation of 7.125 %, a transition of
// 22.345 m and 0.125 m of topsoil typed, then boxed again as the window shows them (123.46, 7.13,
// 22.35, 0.13): the work keeps the typed values, the stations stay where they were cut and the
// result is the same. The second boxing stored the rounded ones: the origin moved to 123.46, its
// first section (PK 0+123.456) fell before the axis and went unboxed, and the volumes changed.
TEST(Ventana_Digitos, ConfirmarSinTocarGuardaLosValoresEnteros) {
    ejemplo_por_la_orden();
    const Cubicado primero = cubica_en_ventana([](Formulario_Obra& f) {
        f.Geo[1] = QStringLiteral("123.456");
        f.Peralte[0] = QStringLiteral("7.125");
        f.Peralte[3] = QStringLiteral("22.345");
        f.Desbroce = QStringLiteral("0.125");
    });
    ASSERT_TRUE(primero.Resultado.startsWith(QStringLiteral("Volúmenes Eje 1 ("))) << primero.Resultado.toStdString();
    const Cubicado segundo = cubica_en_ventana();
    EXPECT_EQ(segundo.Visto.Geo[1], QStringLiteral("123.46"));
    EXPECT_EQ(segundo.Visto.Peralte[0], QStringLiteral("7.13"));
    EXPECT_EQ(segundo.Resultado.toStdString(), primero.Resultado.toStdString());
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.PK_Origen, 123.456);
    EXPECT_EQ(Ranura_DATOS1(105).X, 123.456);
    const Texto_Datos& t = Ranura_DATOS1(Ranura_Peralte);
    EXPECT_EQ(t.Y, 7.125);
    EXPECT_EQ(t.X3, 22.345);
    EXPECT_EQ(t.Ancla_Y, 0.125);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("PK Origen"), QString()), QStringLiteral("123.456"));
    // A field the user changes is taken as typed.
    cubica_en_ventana([](Formulario_Obra& f) { f.Geo[1] = QStringLiteral("100"); });
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.PK_Origen, 100);
}

// The slopes dialog shows three decimals: accepted as shown, the work keeps a topsoil depth of
// 0.1255 m, a superelevation of 7.1255 % and a transition of 22.3456 m as they were (they became
// 0.126, 7.126 and 22.346); a field the user changes is taken as typed.
TEST(Ventana_Digitos, DialogoDeTaludesAceptadoComoSeMuestra) {
    ejemplo_abierto();
    Peralte_Ajustes_Datos a = Peralte_Ajustes_Carga();
    a.Desbroce = 0.1255, a.Peralte = 7.1255, a.Trancision = 22.3456;
    Peralte_Ranura_Escribe(a);
    int16_t modo = 0, nada = 0;
    Guion().propiedades.push_back({false, {}});
    Taludes_Propiedades(modo, nada);
    ASSERT_FALSE(Guion().formularios.empty());
    EXPECT_EQ(Guion().formularios.back().campos[10].valor, QStringLiteral("7.126"));
    EXPECT_EQ(Peralte_Ajustes_Carga(), a);
    Guion().propiedades.push_back({false, {{11, QStringLiteral("6.5")}}});
    Taludes_Propiedades(modo, nada);
    EXPECT_EQ(Ranura_DATOS1(Ranura_Peralte).Y, 6.5);
    EXPECT_EQ(Ranura_DATOS1(Ranura_Peralte).Ancla_Y, 0.1255);
}
