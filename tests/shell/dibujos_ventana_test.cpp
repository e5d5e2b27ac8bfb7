// The drawings of a work in the main window: the commands run through the dispatcher, and the
// window's tree and picture follow.
#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "dibujo_pintado.h"
#include "commands/despachador.h"
#include "model/eliminar_dibujo.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace qlm;

namespace {

// The drawing names under the tree's groups, in tree order.
QStringList nombres_del_arbol(const QTreeWidget* t) {
    QStringList r;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        for (int k = 0; k < t->topLevelItem(i)->childCount(); ++k) r << t->topLevelItem(i)->child(k)->text(0);
    return r;
}

} // namespace

using DibujosVentana = Ajustes_Limpios;

TEST_F(DibujosVentana, ExampleAddMergeDeleteExportImport) {
    F_qlm f;
    f.Form_Load();
    f.resize(1200, 800);
    f.show();
    auto& g = prueba::Guion();

    g.obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"));
    Ejecuta_Orden(QStringLiteral("1399"));
    EXPECT_EQ(nombres_del_arbol(f.TreeView1), QStringList{"Levantamiento"});
    const int ejemplo = prueba::Pintados(f);
    EXPECT_GT(ejemplo, 200);

    // A new plan is empty and shown; the example merged into it shows again.
    Ejecuta_Orden(QStringLiteral("1511"));
    EXPECT_EQ(nombres_del_arbol(f.TreeView1), QStringList({"Levantamiento", "Planta_2"}));
    // Only the scale bar and the axis mark are left.
    const int vacio = prueba::Pintados(f);
    EXPECT_LT(vacio, ejemplo - 2000);
    g.propiedades.push_back({false, {{2, "1"}, {3, "1"}}});
    Ejecuta_Orden(QStringLiteral("1521"));
    EXPECT_EQ(W.NPuntos, 54);
    EXPECT_GT(prueba::Pintados(f), vacio + 2000);

    // The merged plan to a work of its own, the example deleted, the plan imported back.
    QTemporaryDir dir;
    g.propiedades.push_back({false, {{1, "fusion"}}});
    g.ficheros.push_back(dir.filePath("fusion"));
    Ejecuta_Orden(QStringLiteral("1427"));
    Eliminar_Dibujo(QStringLiteral("1"), -1, 0, 0);
    EXPECT_EQ(nombres_del_arbol(f.TreeView1), QStringList{"Planta_2"});
    g.propiedades.push_back({false, {{1, "1"}}});
    g.ficheros.push_back(dir.filePath("fusion.top"));
    g.propiedades.push_back({false, {{3, "1"}}});
    Ejecuta_Orden(QStringLiteral("1313"));
    EXPECT_EQ(nombres_del_arbol(f.TreeView1), QStringList({"Planta_2", "Planta_2"}));
    EXPECT_EQ(Doc.Dibujo_Actual, Doc.NDibujos - (Doc.Dibujos[Doc.NDibujos].Tipo == tipos::Datos1 ? 1 : 0));
    EXPECT_EQ(W.NPuntos, 54);
    if (qEnvironmentVariableIsSet("QLM_CAPTURA")) f.grab().save(qEnvironmentVariable("QLM_CAPTURA"));
    EXPECT_TRUE(g.informes.empty());
}
