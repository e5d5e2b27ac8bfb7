// A linear work made from an imported alignment through "Crear o recalcular obra lineal" (5106):
// its axis is the axis the import computed, with every curve, and a curve that does not fit is
// named.
#include "obra_eje.h"

#include "commands/arnes.h"
#include "formatos/landxml_prueba.h"
#include "platform/ventana_obra.h"
#include "qlm_rutas.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

using namespace qlm;
using namespace qlm::prueba;

namespace {

class Obra_De_Alineacion : public Obra_Eje {
protected:
    // A clothoid group and two arcs, each curve starting where the one before ends, with radii
    // written to nine decimals; imported through the command over a flat terrain model.
    void SetUp() override {
        Obra_Eje::SetUp();
        importa(QStringLiteral(QLM_TEST_DATA "/landxml/grupo_y_arcos.xml"));
        importado = ejes_del_dibujo().at(QStringLiteral("Grupo y arcos"));
        for (int32_t i = 1; i <= W.NPol; ++i)
            if (W.Poli_Datos[i].Vertices[0] == -3200) alineacion = i;
        ASSERT_GT(alineacion, 0);
        const int32_t a = W.NPuntos + 1;
        for (const auto& [x, y] : {std::pair{451000.0, 4538000.0}, {454000.0, 4538000.0}, {454000.0, 4541000.0}, {451000.0, 4541000.0}})
            Ptos_crea_uno_NXYZC(QString(), x, y, 100, QString(), 1);
        for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(1);
        W.Tri1[0] = a, W.Tri2[0] = a + 1, W.Tri3[0] = a + 2;
        W.Tri1[1] = a, W.Tri2[1] = a + 2, W.Tri3[1] = a + 3;
        W.NTri = 1;
    }

    // The linear work of polyline p as the user makes it: the command, a click on its first
    // side, "Crear" in the window.
    static void crea_obra(int32_t p) {
        Ventana_Obra_Guion_Instala().usuarios.push_back(
            [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 9}); });
        Ejecuta_Orden(QStringLiteral("5106"));
        ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Obra Lineal"));
        const QPointF a = Vertice(p, 1), b = Vertice(p, 2);
        Clic(0.7 * a.x() + 0.3 * b.x(), 0.7 * a.y() + 0.3 * b.y());
    }

    static int arcos(const Tabla_Elementos_Datos& t) {
        int n = 0;
        for (int32_t k = 1; k <= t.N; ++k) n += t.Fila[k].Tipo == QLatin1String("Arco");
        return n;
    }

    static QStringList mensajes_obra() {
        QStringList r;
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Obra Lineal")) r << m.texto;
        return r;
    }

    Eje_Importado importado;
    int32_t alineacion = 0;
};

} // namespace

// Made after the work of a single straight (which the window used to describe instead, offering
// no curves and clearing them), the work's axis is the import's: its length within a millimetre,
// its three curves, each code's values as the import wrote them, and nothing to report.
TEST_F(Obra_De_Alineacion, WorkAxisIsTheImportedAxis) {
    ASSERT_EQ(arcos(importado.Calculo.Elementos), 3);
    ASSERT_TRUE(importado.Calculo.Avisos.empty());
    const double largo = importado.Calculo.PK_Final - importado.PK_Inicio;
    const QPointF o = Vertice(alineacion, 1);
    const int32_t recta = Poli({{o.x() - 300, o.y()}, {o.x() - 300, o.y() + 400}}, {}, 0);
    crea_obra(recta);
    ASSERT_EQ(W.Poli_Datos[recta].Vertices[0], -3001);

    Guion().mostrados.clear();
    crea_obra(alineacion);
    ASSERT_EQ(W.Poli_Datos[alineacion].Vertices[0], -3002);
    EXPECT_NEAR(Eje_Estado.PK_Final - Eje_Estado.Eje_Ajustes.PK_Origen, largo, 0.001);
    EXPECT_EQ(arcos(Eje_Estado.Tabla_Elementos), 3);
    const Poli_Datos& p = W.Poli_Datos[alineacion];
    ASSERT_EQ(size_t(p.NVertices - 1), importado.Codigos.size());
    for (int32_t k = 2; k < p.NVertices; ++k) {
        double R = 0, L = 0, R0 = 0, L0 = 0;
        Eje_RL_Lee(W.PtoCod[p.Vertices[k]], R, L);
        Eje_RL_Lee(importado.Codigos[size_t(k - 2)], R0, L0);
        EXPECT_GT(R0, 0) << k;
        EXPECT_EQ(R, R0) << k;
        EXPECT_EQ(L, L0) << k;
    }
    EXPECT_TRUE(mensajes_obra().isEmpty()) << mensajes_obra().join(u'\n').toStdString();
}

// The same alignment with its radii rounded to the millimetre, as the linear work used to rewrite
// them: the arc of 708.662 now overlaps the curve before it, the axis leaves it out and the user is
// told which.
TEST_F(Obra_De_Alineacion, CurveThatNoLongerFitsIsNamed) {
    const Poli_Datos& p = W.Poli_Datos[alineacion];
    ASSERT_EQ(p.NVertices, 5);
    const char* redondeados[] = {"R=604.288 L=40.000", "R=708.662", "R=511.124"};
    for (int32_t k = 2; k <= 4; ++k) W.PtoCod[p.Vertices[k]] = QString::fromUtf8(redondeados[k - 2]);
    crea_obra(alineacion);
    EXPECT_EQ(arcos(Eje_Estado.Tabla_Elementos), 2);
    EXPECT_EQ(mensajes_obra(), QStringList{QStringLiteral("Eje 1: esta curva no cabe entre las de sus vértices vecinos y el eje "
                                                          "la deja fuera: vértice 3 (R=708.662)")});
}
