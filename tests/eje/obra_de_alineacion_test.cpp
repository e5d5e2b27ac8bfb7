// A linear work made from an imported alignment through "Crear o recalcular obra lineal" (5106):
// its axis is the axis the import computed, with every curve, a curve that does not fit is named,
// and its stations are the file's.
#include "obra_alineacion.h"
#include "obra_eje.h"

#include "commands/arnes.h"
#include "core/numeros_texto.h"
#include "exchange/landxml.h"
#include "formatos/formatos_prueba.h"
#include "formatos/landxml_prueba.h"
#include "platform/ajustes.h"
#include "platform/ventana_obra.h"
#include "qlm_rutas.h"
#include "road/eje_alineacion.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// What making the work told the user.
QStringList mensajes_obra() {
    QStringList r;
    for (const auto& m : Guion().mostrados)
        if (m.titulo == QStringLiteral("Obra Lineal")) r << m.texto;
    return r;
}

class Obra_De_Alineacion : public Obra_Eje {
protected:
    // A clothoid group and two arcs, each curve starting where the one before ends, with radii
    // written to nine decimals; imported through the command over a flat terrain model.
    void SetUp() override {
        Obra_Eje::SetUp();
        importa(QStringLiteral(QLM_TEST_DATA "/landxml/grupo_y_arcos.xml"));
        importado = ejes_del_dibujo().at(QStringLiteral("Grupo y arcos"));
        alineacion = alineacion_llamada(QStringLiteral("Grupo y arcos"));
        ASSERT_GT(alineacion, 0);
        terreno_plano();
    }

    static int arcos(const Tabla_Elementos_Datos& t) {
        int n = 0;
        for (int32_t k = 1; k <= t.N; ++k) n += t.Fila[k].Tipo == QLatin1String("Arco");
        return n;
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

namespace {

class Alineacion_PK_Inicial : public Obra_Eje {};

// The stations of the singular points' listing (key X): the rows of its first block.
std::vector<double> estaciones_listadas() {
    std::vector<double> r;
    Guion().mostrados.clear();
    Tecla('X');
    if (Guion().mostrados.empty() || Guion().mostrados.back().titulo != QStringLiteral("P.Singulares")) return r;
    const QString bloque = Guion().mostrados.back().texto.split(QStringLiteral("\r\n\r\n")).front();
    for (const QString& l : bloque.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) r.push_back(l.split(u' ', Qt::SkipEmptyParts)[0].toDouble());
    return r;
}

} // namespace

// Alignments that start at a negative, a positive and a zero station, each imported through the
// command and made into a linear work while the settings store holds an origin of 200: "Pk.
// origen" shows the alignment's start, the work starts there, and the singular points' listing
// gives the file's stations of every element's start and of the end. The work started at the
// store's origin (0 before), every station off by the file's start.
TEST_F(Alineacion_PK_Inicial, ObraEnLasEstacionesDelFichero) {
    const QString ruta = QStringLiteral(QLM_TEST_DATA "/landxml/pk_inicial.xml");
    const LandXML_Lectura l = LandXML_Lee(Lee_Fichero(ruta));
    ASSERT_EQ(l.Alineaciones.size(), 3u);
    for (const LandXML_Alineacion& a : l.Alineaciones) {
        SCOPED_TRACE(a.Nombre.toStdString());
        SetUp();
        Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("PK Origen"), 200);
        importa(ruta);
        terreno_plano();
        const int32_t p = alineacion_llamada(a.Nombre);
        ASSERT_GT(p, 0);
        QString campo;
        crea_obra(p, &campo);
        ASSERT_EQ(W.Poli_Datos[p].Vertices[0], -3001);
        EXPECT_TRUE(mensajes_obra().isEmpty()) << mensajes_obra().join(u'\n').toStdString();
        EXPECT_EQ(campo, Formato_Num(a.PK_Inicio, 2, 0));
        EXPECT_NEAR(Eje_Estado.Eje_Ajustes.PK_Origen, a.PK_Inicio, 0.001);
        std::vector<double> fichero = Alineacion_PK(a);
        fichero.push_back(fichero.back() + a.Elementos.back().Longitud);
        // Where two curves meet the listing gives the end of one and the start of the other.
        std::vector<double> listadas = estaciones_listadas();
        listadas.erase(std::unique(listadas.begin(), listadas.end(), [](double x, double y) { return std::fabs(x - y) < 0.001; }),
                       listadas.end());
        ASSERT_EQ(listadas.size(), fichero.size());
        for (size_t k = 0; k < fichero.size(); ++k) EXPECT_NEAR(listadas[k], fichero[k], 0.001) << k;
    }
}
