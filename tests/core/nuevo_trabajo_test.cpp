#include "core/constructores.h"
#include "core/fichero_estado.h"
#include "core/nuevo_trabajo.h"
#include "obra_prueba.h"
#include "platform/picture.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;

TEST(Nuevo_Trabajo, OneDrawingTableAndCaption) {
    prueba::Obra({{tipos::Planta, "A"}, {tipos::Longitudinal, "B"}, {tipos::Datos1, ""}}, 2);
    M_inicia_fichero();
    EXPECT_EQ(prueba::Obra_Lista(), QStringList({"PLANTA:Dibujo_1"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Doc.Dibujos.Limite_Superior(), 1);
    EXPECT_FALSE(Doc.Dibujos[1].Puntos.PtoX.Dimensionado());
    EXPECT_TRUE(Fichero_Estado.Titulo.startsWith("Quiloma "));
    EXPECT_TRUE(Fichero_Estado.Titulo.endsWith(" : " + Ruta_Trabajo_Nuevo()));
    EXPECT_TRUE(Es_Trabajo_Nuevo(Ruta_Trabajo_Nuevo()));
    EXPECT_FALSE(Es_Trabajo_Nuevo("/tmp/obra.top"));
    EXPECT_EQ(Sesion.Documento_Ocupado, 0);
}

TEST(Nuevo_Trabajo, EmptyDrawingKeepsOrResetsLayers) {
    Capa_Anade("Eje", -1, 255, 0);
    Capa_Anade("Cotas", 0, 0, 0);
    for (int i = 0; i < 3; ++i) Punto_crea("p", 1, 1, 1, QString(), 2);
    Crea_Texto("t", 0, 0, 0, 1, QString(), 0, 0);
    W.Vista_Estado.K = 4;

    Dibujo_Nuevo_Limpia(-1);
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.Capa_Datos[2].Nombre, "Cotas");
    EXPECT_EQ(W.NTex, 0);
    EXPECT_EQ(W.Vista_Estado.K, 1.0);

    Dibujo_Nuevo_Limpia(0);
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(W.Capa_Datos.Limite_Superior(), 1);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, "Puntos");
    EXPECT_EQ(W.Capa_Datos[1].Activa, -1);
    EXPECT_EQ(W.Capa_Datos[1].Color, RGB(255, 255, 0));
    EXPECT_EQ(W.CapaActual, 1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(W.PtoCapa[i], 1);
    EXPECT_EQ(W.NTri, -1); // the terrain model is cleared
}
