/*
 * Checks the listing of a drawing's highest and lowest coordinates, both the form shown and the
 * point numbers behind it. The tests fill the global W with layers and points, run
 * Ver_MaximosyMinimos and read the captured forms and reports from prueba::Guion(). They clear
 * neither first, yet count on points numbered from 1 and on a single form.
 */
#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "view/extremos_listado.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// -1 turns a layer on and 0 turns it off.
void capas(int16_t primera, int16_t segunda) {
    Capa_Anade(QStringLiteral("A"), primera, 0, 0);
    Capa_Anade(QStringLiteral("B"), segunda, 0, 0);
}

QStringList etiquetas(const Formulario_Propiedades& f) {
    QStringList r;
    for (const auto& c : f.campos) r << c.etiqueta;
    return r;
}

} // namespace

TEST(Extremos_Listado, RowsLabelsAndPaddedValues) {
    capas(-1, -1);
    Punto_crea("a", 1234.5, 10, 5, QString(), 1);
    Punto_crea("b", 1000, -2, 7, QString(), 1);
    Punto_crea("c", 1234.5, 3, 5, QString(), 2); // ties on X and Z keep the lower index
    Ver_MaximosyMinimos();
    ASSERT_EQ(prueba::Guion().formularios.size(), 1u);
    const auto& f = prueba::Guion().formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Valores máximos y mínimos:"));
    EXPECT_EQ(etiquetas(f), QStringList({"Máximos", "  en X (nº 1)", "  en Y (nº 1)", "  en Z (nº 2)", "Mínimos",
                                         "  en X (nº 2)", "  en Y (nº 2)", "  en Z (nº 1)", "Diferencias", "  en X ",
                                         "  en Y ", "  en Z "}));
    EXPECT_EQ(f.campos[0].tipo, campo::Rotulo);
    EXPECT_EQ(f.campos[1].tipo, campo::Texto);
    // Values are padded on the left to 24 characters: 16 spaces and 8 for 1234.500, 18 and 6 for
    // -2.000.
    EXPECT_EQ(f.campos[1].valor, QString(16, ' ') + "1234.500");
    EXPECT_EQ(f.campos[6].valor, QString(18, ' ') + "-2.000");
    // Maximum less minimum: 1234.5 - 1000 in X, then 10 - (-2) in Y.
    EXPECT_EQ(f.campos[9].valor.trimmed(), "234.500");
    EXPECT_EQ(f.campos[10].valor.trimmed(), "12.000");
    EXPECT_EQ(W.Vista_Estado.Extremos_Hechos, -1);
}

TEST(Extremos_Listado, HiddenLayersAndPolylineSwitch) {
    capas(-1, 0);
    Punto_crea("a", 5, 5, 5, QString(), 1);
    Punto_crea("b", 100, 100, 100, QString(), 2); // on a layer that is off
    W.CapaActual = 1;
    Pol_crea_2_Vertices(1, 2, 1);
    W.Ver_Flags.Polilineas_Ver = 0;
    // Max_X holds a point number, not a coordinate.
    EXPECT_EQ(Extremos_Calcula(W).Max_X, 1);
    W.Ver_Flags.Polilineas_Ver = 1; // now the point comes in through the visible polyline
    EXPECT_EQ(Extremos_Calcula(W).Max_X, 2);
}

TEST(Extremos_Listado, NothingVisibleListsIndexZero) {
    Ver_MaximosyMinimos();
    ASSERT_EQ(prueba::Guion().formularios.size(), 1u);
    const auto& f = prueba::Guion().formularios[0];
    EXPECT_EQ(f.campos[1].etiqueta, "  en X (nº 0)");
    // With no point counted, the differences still print as zero and no error is reported.
    EXPECT_EQ(f.campos[11].valor.trimmed(), "0.000");
    EXPECT_TRUE(prueba::Guion().informes.empty());
}

TEST(Extremos_Listado, BadLayerIsReportedWithItsStep) {
    capas(-1, -1);
    Punto_crea("a", 1, 1, 1, QString(), 1);
    // Written straight into the array, beyond the two layers created, so the listing fails before
    // showing a form.
    W.PtoCapa[1] = 9;
    Ver_MaximosyMinimos();
    EXPECT_TRUE(prueba::Guion().formularios.empty());
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith("Ver_MaximosyMinimos 1 - Error nº 9"))
        << prueba::Guion().informes[0].mensaje.toStdString();
}
