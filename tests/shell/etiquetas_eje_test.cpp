// The labels of an axis read at the scale a work opens at: the shipped linear work opened in the
// real window, its curve boxes and station labels are drawn with letters a person can read, and
// none covers another.
#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "road/clo_pinta.h"
#include "view/eje_cache.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "view/pinta_eje.h"
#include "view/pinta_lienzo.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/transformaciones.h"
#include "work/constructores.h"

#include <QImage>

#include <cmath>

#include <QCoreApplication>

using namespace qlm;

namespace {

class Etiquetas_Eje : public Ajustes_Limpios {
protected:
    void SetUp() override {
        Ajustes_Limpios::SetUp();
        ASSERT_TRUE(f.Form_Load());
        f.timerInf->setInterval(24 * 3600 * 1000);
    }
    F_qlm f;
};

} // namespace

TEST_F(Etiquetas_Eje, ReadableAndApartAtTheOpeningScale) {
    for (const QSize tam : {QSize(1600, 1000), QSize(1280, 800)}) {
        SCOPED_TRACE(tam.width());
        f.resize(tam);
        f.show();
        QCoreApplication::processEvents();
        prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
        Ejecuta_Orden(QString(Cod::Ejemplos));
        QCoreApplication::processEvents();
        int32_t eje = 0;
        for (int32_t i = 1; i <= W.NPol && !eje; ++i)
            if (Es_Eje_Calculable(W.Poli_Datos[i].Vertices[0])) eje = i;
        ASSERT_GT(eje, 0);
        Ejes_Al_Dia(eje);
        Eje_Entrada e;
        ASSERT_TRUE(Eje_Entrada_Poli(eje, 0, Eje_Contexto_Vigente(), e));
        const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
        ASSERT_TRUE(k && k->Resultado);
        const Eje_Resultado& r = *k->Resultado;
        const std::vector<Etiqueta_Vista> v = Eje_Etiquetas_Vistas(f.draw->Pic(), r);

        // The boxes of the curves and a station every so often show, none smaller than can be
        // read: the font the text painter takes for the label's cell is of 12 pixels at least.
        int cajas = 0, estaciones = 0;
        for (const Etiqueta_Vista& a : v) {
            (r.Etiquetas.Fila[a.Indice].Tipo == 1 ? cajas : estaciones) += 1;
            const int celda = int(std::nearbyint(1.6 * a.Altura / W.Vista_Estado.Escala));
            EXPECT_GE(pinta::Fuente(QStringLiteral("Courier New"), celda).pixelSize(), 12)
                << r.Etiquetas.Fila[a.Indice].Texto.toStdString();
        }
        EXPECT_GE(cajas, 4);
        EXPECT_GE(estaciones, 5);
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j)
                EXPECT_FALSE(v[i].Caja.intersects(v[j].Caja))
                    << r.Etiquetas.Fila[v[i].Indice].Texto.toStdString() << " / "
                    << r.Etiquetas.Fila[v[j].Indice].Texto.toStdString();
    }
}

// Over the model's bands the labels stand on plates, drawn over the survey: a point put in the
// middle of each curve box and station label leaves the label as it was.
TEST_F(Etiquetas_Eje, PlatesLieOverThePoints) {
    f.resize(QSize(1600, 1000));
    f.show();
    QCoreApplication::processEvents();
    prueba::Guion().obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
    Ejecuta_Orden(QString(Cod::Ejemplos));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Hay_Triangulos(W));
    W.Ver_Flags.Terreno.Curvas_Ver = 1, W.Ver_Flags.Terreno.MDT_Coloreado = 1;
    W.Ver_Flags.Puntos_Ver() = 1;
    int32_t eje = 0;
    for (int32_t i = 1; i <= W.NPol && !eje; ++i)
        if (Es_Eje_Calculable(W.Poli_Datos[i].Vertices[0])) eje = i;
    ASSERT_GT(eje, 0);
    Dibuja(0, 0);
    const QImage antes = f.draw->Pic().Imagen().copy();
    Eje_Entrada e;
    ASSERT_TRUE(Eje_Entrada_Poli(eje, 0, Eje_Contexto_Vigente(), e));
    const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
    ASSERT_TRUE(k && k->Resultado);
    const std::vector<Etiqueta_Vista> v = Eje_Etiquetas_Vistas(f.draw->Pic(), *k->Resultado);
    ASSERT_GE(v.size(), 5u);
    for (const Etiqueta_Vista& a : v) {
        const QPointF c = a.Caja.center();
        Punto_crea(QString::number(W.NPuntos + 1), XrOr(c.x()), YrOr(c.y()), 100, QString(), 1);
    }
    // The full redraw and the light one a command ends with.
    for (const bool ligero : {false, true}) {
        SCOPED_TRACE(ligero ? "light redraw" : "full redraw");
        if (ligero) Dibuja_1(0);
        else Dibuja(0, 0);
        const QImage despues = f.draw->Pic().Imagen();
        for (const Etiqueta_Vista& a : v) {
            const QRect r = a.Caja.toAlignedRect().adjusted(4, 4, -4, -4).intersected(antes.rect());
            int distintos = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) distintos += antes.pixel(x, y) != despues.pixel(x, y);
            EXPECT_EQ(distintos, 0) << k->Resultado->Etiquetas.Fila[a.Indice].Texto.toStdString();
        }
    }
}
