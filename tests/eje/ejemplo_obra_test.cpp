// The road work among the examples is the program's own, its contours and its axis compute whole.
#include "work/empaquetado.h"
#include "core/fichero_top.h"
#include "obra_eje.h"
#include "qlm_rutas.h"
#include "road/clo_pinta.h"
#include "view/eje_estado.h"
#include "road/ejemplo_obra_lineal.h"
#include "terrain/curvado.h"

#include <QFile>

using namespace qlm;

namespace {

using Ejemplo_Obra = prueba::Obra_Eje;

const QString Ruta_Obra = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/") + Ejemplo_Obra_Lineal_Fichero;

} // namespace

// Run with QLM_REGENERA_EJEMPLOS=1 to write it again after a deliberate change.
TEST_F(Ejemplo_Obra, ShippedRoadWorkIsMadeByThisProgram) {
    QByteArray hecho;
    QString error;
    ASSERT_TRUE(Top_Escribe(Ejemplo_Obra_Lineal(), hecho, error)) << error.toStdString();
    if (qEnvironmentVariableIsSet("QLM_REGENERA_EJEMPLOS")) ASSERT_TRUE(Top_Fichero_Escribe(Ruta_Obra, hecho, error));
    QFile f(Ruta_Obra);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), hecho);

    const Top_Lectura l = Top_Fichero_Lee(Ruta_Obra);
    ASSERT_TRUE(l.ok);
    Doc = l.documento;
    Doc.Dibujo_Actual = 1;
    int16_t q = 0;
    Quiloma_Lee1(q);
    EXPECT_GT(W.NTri, 300);
    // Its contours compute with the intervals it keeps, without asking for them.
    prueba::Guion().mostrados.clear();
    Calcula_Curvado(0);
    for (const auto& m : prueba::Guion().mostrados) ADD_FAILURE() << m.texto.toStdString();
    EXPECT_GT(W.Curvado_Datos.NCurvas, 10);
    Sesion.Eje_Actual = 1;
    Clo_Pinta(W.NPol, -1);
    const auto& el = Eje_Estado.Tabla_Elementos;
    QStringList tipos;
    for (int32_t k = 1; k <= el.N; ++k) tipos << el.Fila[k].Tipo;
    EXPECT_EQ(tipos.join(u' ').toStdString(), std::string("Recta ClotoideE Arco ClotoideS Recta Arco Recta ClotoideE Arco "
                                               "ClotoideS Recta"));
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.Intervalo, 20);
    EXPECT_TRUE(prueba::Guion().informes.empty());
    // Its sections, and so its earthworks, run from the start of the axis to its end.
    std::vector<double> pk;
    for (int32_t d = 1; d <= Doc.NDibujos; ++d)
        if (Doc.Dibujos[d].Tipo == QStringLiteral("PERFIL")) pk.push_back(Doc.Dibujos[d].Perfil_Bloque.Valores[0]);
    ASSERT_GE(pk.size(), 2u);
    const auto& est = Eje_Estado.Tabla_Estaciones;
    EXPECT_NEAR(pk.front(), std::as_const(est.Fila)[1].PK, 1e-6);
    EXPECT_NEAR(pk.back(), std::as_const(est.Fila)[est.N].PK, 1e-6);
}
