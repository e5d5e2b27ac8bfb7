// The commands of the work files and the drawings of a work, run as the menu runs them: through
// the dispatcher, with the user's answers scripted.
#include "commands/despachador.h"
#include "work/constructores.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "core/fichero_top.h"
#include "work/nuevo_trabajo.h"
#include "prueba_util.h"
#include "model/shell_estado.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

QStringList obra_lista() {
    QStringList r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) r << Doc.Dibujos[i].Tipo + u':' + Doc.Dibujos[i].Nombre;
    return r;
}

// A new work whose plan holds `n` points on its first layer.
void obra_con_puntos(int32_t n) {
    Nuevo_FF();
    for (int32_t i = 1; i <= n; ++i) Punto_crea(QString::number(i), 10.0 * i, 5.0 * i, 100 + i, QString(), 1);
}

// Writes the work as it stands (the active drawing packed) to a file.
bool guarda_como(const QString& ruta) {
    Quiloma_Haz1();
    QByteArray b;
    QString error;
    return Top_Escribe(Doc, b, error) && Top_Fichero_Escribe(ruta, b, error);
}

class Ordenes_Dibujos : public testing::Test {
protected:
    void SetUp() override { Shell.Linea_Ordenes.clear(); }
    QString ruta(const char* nombre) const { return dir_.filePath(QString::fromUtf8(nombre)); }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(Ordenes_Dibujos, AddDrawingOfEachKind) {
    Nuevo_FF();
    struct Caso {
        const char* codigo;
        const char* esperado;
    };
    // Names count the drawings of the kind, the new one included; the new work's plan is
    // "Dibujo_1", so the first added plan is the second.
    const Caso casos[] = {{"1511", "PLANTA:Planta_2"},      {"1512", "LONGITUDINAL:Longitudinal_1"},
                          {"1513", "PERFIL:Perfil_1"},      {"1514", "SECCION:TIPO 1"},
                          {"1515", "PLANOS:Plano_1"},       {"1516", "BLOQUE:Bloque_1"},
                          {"1517", "OTROS:Otros_1"},        {"1511", "PLANTA:Planta_3"}};
    QStringList esperada = obra_lista();
    for (const Caso& c : casos) {
        Ejecuta_Orden(QString::fromUtf8(c.codigo));
        esperada << QString::fromUtf8(c.esperado);
        EXPECT_EQ(obra_lista(), esperada) << c.codigo;
        EXPECT_EQ(Doc.Dibujo_Actual, Doc.NDibujos) << c.codigo;
        EXPECT_EQ(W.NPuntos, 0) << c.codigo;
        EXPECT_EQ(Sesion.Orden_Ocupado, 0);
    }
    EXPECT_TRUE(prueba::Guion().informes.empty());
}

TEST_F(Ordenes_Dibujos, NewWorkAsksOnlyWhenSomethingWouldBeLost) {
    auto& g = prueba::Guion();
    Nuevo_FF();
    Ejecuta_Orden(QStringLiteral("1101"));
    EXPECT_TRUE(g.mostrados.empty());

    obra_con_puntos(3);
    g.respuestas.push_back(msg::RespCancelar);
    Ejecuta_Orden(QStringLiteral("1101"));
    ASSERT_EQ(g.Textos().size(), 1);
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Fichero nuevo:"));
    EXPECT_EQ(W.NPuntos, 3);

    g.respuestas.push_back(msg::RespNo);
    Ejecuta_Orden(QStringLiteral("1101"));
    EXPECT_EQ(obra_lista(), QStringList{"PLANTA:Dibujo_1"});
    EXPECT_EQ(W.NPuntos, 0);
    EXPECT_EQ(W.NCapas, 1);
}

TEST_F(Ordenes_Dibujos, MergeAnotherDrawingChosenByTheUser) {
    auto& g = prueba::Guion();
    obra_con_puntos(2);
    Ejecuta_Orden(QStringLiteral("1511")); // Planta_2, active and empty
    for (int32_t i = 1; i <= 3; ++i) Punto_crea(QString::number(i), i, i, i, QString(), 1);
    Quiloma_Haz1();

    // Cancelled chooser: nothing changes.
    g.propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("1521"));
    EXPECT_EQ(W.NPuntos, 3);

    // The chooser lists the other drawing only; its points come after the active drawing's own,
    // on a layer of their own.
    g.propiedades.push_back({false, {{2, "1"}, {3, "1"}}});
    Ejecuta_Orden(QStringLiteral("1521"));
    const Formulario_Propiedades& f = g.formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Añadir dibujo:"));
    EXPECT_EQ(f.campos[1].elementos, QStringList{" 1 - Dibujo_1"});
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    ASSERT_EQ(W.NPuntos, 5);
    EXPECT_EQ(W.PtoX[4], 10.0);
    EXPECT_EQ(W.PtoCapa[4], 2);
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 2);
    EXPECT_TRUE(g.informes.empty());
}

TEST_F(Ordenes_Dibujos, ExportThenImportEachMode) {
    auto& g = prueba::Guion();
    obra_con_puntos(4);
    Ejecuta_Orden(QStringLiteral("1512")); // Longitudinal_1
    Ejecuta_Orden(QStringLiteral("1511")); // Planta_2
    Punto_crea("1", 1, 2, 3, QString(), 1);
    Quiloma_Haz1();
    // The whole work to a file, for the import.
    Doc.Dibujo_Actual = 1;
    int16_t q = 0;
    Quiloma_Lee1(q);
    const QString origen = ruta("origen.top");
    ASSERT_TRUE(guarda_como(origen));

    // Export the active plan alone: the name is asked first, then the file.
    g.propiedades.push_back({false, {{1, "solo"}}});
    g.ficheros.push_back(ruta("solo"));
    Ejecuta_Orden(QStringLiteral("1427"));
    const Top_Lectura solo = Top_Fichero_Lee(ruta("solo.top"));
    ASSERT_TRUE(solo.ok);
    ASSERT_EQ(solo.documento.NDibujos, 1);
    EXPECT_EQ(solo.documento.Dibujos[1].Puntos.NPuntos, 4);

    struct Caso {
        const char* modo;        // position in the first question
        const char* posicion;    // position in the drawing chooser
        QStringList anadidos;
    };
    // The one-drawing chooser lists the plans first: the longitudinal profile is the third entry.
    const Caso casos[] = {{"1", "3", {"LONGITUDINAL:Longitudinal_1"}},
                          {"2", "1", {"PLANTA:Dibujo_1", "PLANTA:Planta_2"}},
                          {"3", "1", {"PLANTA:Dibujo_1", "LONGITUDINAL:Longitudinal_1", "PLANTA:Planta_2"}}};
    for (const Caso& c : casos) {
        Nuevo_FF();
        g.propiedades.push_back({false, {{1, c.modo}}});
        g.ficheros.push_back(origen);
        g.propiedades.push_back({false, {{3, c.posicion}}});
        Ejecuta_Orden(QStringLiteral("1313"));
        EXPECT_EQ(obra_lista(), QStringList{"PLANTA:Dibujo_1"} + c.anadidos) << c.modo;
        EXPECT_EQ(Doc.Dibujo_Actual, 2) << c.modo; // the first imported drawing
    }

    // Cancelling the first question shows no file dialog.
    const size_t pedidos = g.peticiones_fichero.size();
    g.propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("1313"));
    EXPECT_EQ(g.peticiones_fichero.size(), pedidos);
    EXPECT_TRUE(g.informes.empty());
}

TEST_F(Ordenes_Dibujos, ExamplesAndViewerOpenTheChosenWork) {
    auto& g = prueba::Guion();
    obra_con_puntos(2);
    Ejecuta_Orden(QStringLiteral("1511"));
    Punto_crea("1", 1, 2, 3, QString(), 1);
    const QString obra = ruta("obra.top");
    ASSERT_TRUE(guarda_como(obra));

    for (const char* codigo : {"1399", "1205"}) {
        Nuevo_FF();
        g.obras.push_back(obra);
        Ejecuta_Orden(QString::fromUtf8(codigo));
        EXPECT_EQ(obra_lista(), QStringList({"PLANTA:Dibujo_1", "PLANTA:Planta_2", "DATOS1:"})) << codigo;
        EXPECT_EQ(Doc.Dibujo_Actual, 2) << codigo;
        EXPECT_EQ(W.NPuntos, 1) << codigo;
    }

    // Started with a work on the command line, the menu still offers the examples.
    Shell.Linea_Ordenes = obra;
    const size_t ofrecidos = g.peticiones_obra.size();
    Ejecuta_Orden(QStringLiteral("1399"));
    EXPECT_EQ(g.peticiones_obra.size(), ofrecidos + 1);
}

TEST_F(Ordenes_Dibujos, CountsAndExtremesOfTheActiveDrawing) {
    auto& g = prueba::Guion();
    obra_con_puntos(3);
    Ejecuta_Orden(QStringLiteral("1841"));
    ASSERT_FALSE(g.formularios.empty());
    EXPECT_EQ(g.formularios.back().titulo, QStringLiteral("Nº de Entidades:"));
    EXPECT_EQ(g.formularios.back().campos[0].valor.trimmed(), QStringLiteral("3"));
    Ejecuta_Orden(QStringLiteral("1842"));
    EXPECT_EQ(g.formularios.back().titulo, QStringLiteral("Valores máximos y mínimos:"));
    EXPECT_TRUE(g.informes.empty());
}
