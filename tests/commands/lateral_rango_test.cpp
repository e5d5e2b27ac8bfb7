// The side panel's range of codes through the dispatcher: a display switch of the panel flips and
// the panel is refreshed; the codes of the range that earlier rows take (the pan steps, the
// marked points, the slope colours) never reach it.
#include "commands/despachador.h"
#include "commands/lateral_ordenes.h"
#include "core/estado.h"
#include "work/ventana.h"
#include "work/vista.h"
#include "view/vista_prueba.h"
#include "view/zoom.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

struct Panel_Visto_Rango : IVentana {
    QStringList refrescos;                 // texts the panel refresh was called with
    void Lateral_Actualiza(const QString& t) override { refrescos << t; }
    Panel_Visto_Rango() { Ventana_Pon(this); }
    ~Panel_Visto_Rango() override { Ventana_Pon(nullptr); }
};

void plano_rango() {
    prueba::Dibujo_Nuevo();
    prueba::Punto_Vista(0, 0);
    prueba::Punto_Vista(800, 600);
    Pic_Dibujo().Redimensiona(800, 600);
    Vista_Refresca();
}

} // namespace

TEST(Rango_Lateral, UnInterruptorDelPanelPasaPorElRango) {
    plano_rango();
    Panel_Visto_Rango panel;
    int32_t& puntos = W.Ver_Flags.Entidades[0];
    const int32_t antes = puntos;
    QString desde, hasta;
    ASSERT_EQ(Filas_Ordenes().Clase_De(QStringLiteral("9101"), &desde, &hasta), Tabla_Filas::Clase::Rango);
    EXPECT_EQ(desde + u'-' + hasta, QStringLiteral("9100-9900"));
    Ejecuta_Orden(QStringLiteral("9101"));
    EXPECT_NE(puntos, antes);
    ASSERT_FALSE(panel.refrescos.isEmpty());
    EXPECT_EQ(panel.refrescos.last(), QString()); // the range row's own refresh closes it
    Ejecuta_Orden(QStringLiteral("9101"));
    EXPECT_EQ(puntos, antes);

    // A code of the range the panel does not know changes no switch.
    Lat_Pon_Valores();
    const auto valores = Lateral.Valores;
    panel.refrescos.clear();
    Ejecuta_Orden(QStringLiteral("9500"));
    Lat_Pon_Valores();
    EXPECT_EQ(Lateral.Valores, valores);
    EXPECT_FALSE(panel.refrescos.isEmpty());
}

TEST(Rango_Lateral, LosCodigosQueTomanFilasAnterioresNoLlegan) {
    plano_rango();
    for (const char* c : {"9258", "9331", "9351", "9354", "9355", "9123"})
        EXPECT_EQ(Filas_Ordenes().Clase_De(QString::fromLatin1(c)), Tabla_Filas::Clase::Codigo) << c;
    // A pan step moves the view and flips no switch of the panel.
    auto& v = W.Vista_Estado;
    const double x0 = v.X0, e = v.Escala;
    const int32_t puntos = W.Ver_Flags.Entidades[0];
    Ejecuta_Orden(QStringLiteral("9354"));
    EXPECT_DOUBLE_EQ(v.X0, x0 - 100 * e);
    EXPECT_EQ(W.Ver_Flags.Entidades[0], puntos);
}
