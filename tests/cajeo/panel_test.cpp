// The linear-work panel: what it says in a typical section, a longitudinal drawing and a plan.
#include "../commands/arnes.h"
#include "core/dibujo_datos1.h"
#include "ejemplo_cajeado.h"
#include "work/constructores.h"
#include "work/dibujos_obra.h"
#include "core/numeros_texto.h"
#include "model/arbol_ordenes.h"
#include "model/panel_obra.h"
#include "road/panel_obra_ordenes.h"
#include "road/rasante_obra.h"
#include "obra_cajeo.h"
#include "obra_pulsada.h"
#include "platform/dialogos.h"
#include "platform/ventana_obra.h"
#include "road/cajeo_orden.h"
#include "road/cajeo_panel.h"
#include "road/clo_pinta.h"
#include "view/eje_ajustes.h"
#include "road/peralte_ajustes.h"
#include "work/ventana.h"
#include "work/pintores_estado.h"

#include <QCoreApplication>
#include <QPointF>
#include <cmath>
#include <functional>
#include <map>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// What the panel does to the window.
struct Ventana_Panel : IVentana {
    std::map<QString, bool> visibles;
    std::map<QString, int32_t> fondos;
    std::map<QString, QString> consejos;
    void Control_Visible(const QString& n, bool v) override { visibles[n] = v; }
    void Control_Fondo(const QString& n, int32_t c) override { fondos[n] = c; }
    void Control_Consejo(const QString& n, const QString& t) override { consejos[n] = t; }
};

} // namespace

TEST_F(Obra_Cajeo, PanelDeLaObraLineal) {
    Obra(5);
    // The typical section: its slopes in columns, superelevation off shown as 0.00, the topsoil.
    Dibujo_Recarga(seccion);
    // The work's own settings, as the panel loads them: switched off, whatever memory holds.
    Peralte_Ajustes_Datos a = Peralte_Ajustes_Defecto();
    a.Peralte_SiNo = 0;
    a.Desbroce = 0.3;
    Peralte_Ranura_Escribe(a);
    Peralte_Ajustes.Peralte_SiNo = 1;
    Panel_Obra_Vista v = Panel_Obra_Calcula();
    EXPECT_TRUE(v.Visible);
    EXPECT_EQ(v.Titulo, QStringLiteral("SECCION TIPO - Dos carriles"));
    const QStringList l = v.Texto.split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(l[0], QStringLiteral("Seleccionada para cajear"));
    EXPECT_EQ(l[3], QStringLiteral("Izquierda     2/1           1/2"));
    EXPECT_EQ(l[6], QStringLiteral("Peralte  = ") + Formato_Num(0.0, 2) + QStringLiteral("%  SobreAncho = ") + Formato_Num(0.0, 2));
    EXPECT_EQ(l[7], QStringLiteral("Desbroce = ") + Formato_Num(0.3, 2));
    EXPECT_EQ(v.Alto, 2100);
    // Without its grade: the prompt that picks it.
    W.Poli_Datos[1].Vertices[0] = 0;
    v = Panel_Obra_Calcula();
    EXPECT_TRUE(v.Aviso);
    EXPECT_EQ(v.Modo, QStringLiteral("ST"));
    EXPECT_EQ(v.Texto, QStringLiteral("Pulsa para seleccionar la Secc. Tipo"));
    // Laid out on the window: blue while it asks, red with the tip once the grade is chosen.
    Ventana_Panel ventana;
    Ventana_Pon(&ventana);
    FRA_Pdef();
    EXPECT_TRUE(ventana.visibles[QStringLiteral("FraPDF")]);
    EXPECT_EQ(ventana.fondos[QStringLiteral("FraPDF")], 0xFF0000);
    EXPECT_EQ(ventana.fondos[QStringLiteral("labPDF")], 0xFF0000);
    EXPECT_EQ(Panel_Obra.Panel_Obra_Modo, QStringLiteral("ST"));
    W.Poli_Datos[1].Vertices[0] = -500;
    FRA_Pdef();
    EXPECT_EQ(ventana.fondos[QStringLiteral("FraPDF")], 0x0000FF);
    EXPECT_EQ(ventana.consejos[QStringLiteral("labPDF")], QStringLiteral("Pulsa para editar los Taludes"));
    Ventana_Pon(nullptr);
    // A click on its text opens the slopes dialog.
    Guion().propiedades.push_back({true, {}});
    labPDF_Click();
    ASSERT_FALSE(Guion().formularios.empty());
    EXPECT_EQ(Guion().formularios.back().titulo, QStringLiteral("Parámetro de Cajeo:"));
    Quiloma_Haz();
    // The longitudinal drawing with its grade line.
    Dibujo_Recarga(2);
    v = Panel_Obra_Calcula();
    EXPECT_EQ(v.Texto, QStringLiteral("Rasante vertical seleccionada para cajear"));
    // The plan: the tab until a summary is kept, then the summary while the panel is open.
    Dibujo_Recarga(1);
    v = Panel_Obra_Calcula();
    EXPECT_EQ(v.Texto, QStringLiteral("Volumenes"));
    QString informe;
    double d = 0, t = 0, dif = 0;
    Cajeo(QStringLiteral("T4"), informe, d, t, dif, -1, 0);
    Panel_Obra.Panel_Obra_Activo = -1;
    v = Panel_Obra_Calcula();
    EXPECT_EQ(v.Texto, informe);
    EXPECT_TRUE(v.Boton1 && v.Boton2);
    // A summary the work does not keep: the tab while painting, the summary made once the paint
    // has ended, and the plan still the drawing shown.
    Ranura_DATOS1(121).Texto.clear();
    v = Panel_Obra_Calcula();
    EXPECT_EQ(v.Texto, QStringLiteral("Volumenes"));
    EXPECT_TRUE(v.Resumen_Pendiente);
    FRA_Pdef();
    EXPECT_TRUE(Ranura_DATOS1(121).Texto.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Ranura_DATOS1(121).Texto, informe);
    EXPECT_EQ(Panel_Obra_Calcula().Texto, informe);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_TRUE(Guion().informes.empty());
    // A document shown: the panel hides, except while a drawing is printed to PDF.
    Crear(tipos::Otros, QStringLiteral("Notas"));
    Dibujo_Recarga(Doc.NDibujos);
    Ventana_Panel otra;
    Ventana_Pon(&otra);
    Pintores.Pdf_Activo = -1;
    FRA_Pdef();
    EXPECT_TRUE(otra.visibles.empty());
    Pintores.Pdf_Activo = 0;
    FRA_Pdef();
    EXPECT_FALSE(otra.visibles[QStringLiteral("FraPDF")]);
    Ventana_Pon(nullptr);
}

// A linear work never boxed: the plan's panel says "Sin cubicar", as the earthwork listing does of
// each of its sections, in place of totals of 0.000 m3; boxed, its totals.
TEST_F(Obra_Cajeo, ObraSinCubicarLoDice) {
    Obra(5);
    Panel_Obra.Panel_Obra_Activo = -1;
    ASSERT_TRUE(Panel_Obra_Calcula().Resumen_Pendiente);
    FRA_Pdef();
    QCoreApplication::processEvents();
    const QString sin = QStringLiteral("Volúmenes Eje 1 (5 Perf.)\r\n\r\nSin cubicar");
    EXPECT_EQ(Ranura_DATOS1(121).Texto, sin);
    EXPECT_EQ(Panel_Obra_Calcula().Texto, sin);
    QString informe;
    double d = 0, t = 0, dif = 0;
    Cajeo(QStringLiteral("T4"), informe, d, t, dif, -1, 0);
    EXPECT_TRUE(informe.startsWith(QStringLiteral("Volúmenes Eje 1 (5 Perf.)\r\n\r\nDesmonte   ="))) << informe.toStdString();
    EXPECT_EQ(Panel_Obra_Calcula().Texto, informe);
}

// A summary kept never outlives the boxing it came from. The example boxed, then: its grade line
// carried 10 km on and "Cubicar", which boxes none; the linear work deleted (5117) and made again
// (5106) at "Pk. origen" 5000 (its grade line goes with it) or where it was; its sections cut
// again along a polyline of 120 m beside the axis (4205, the old ones given up). The opened panel
// says "Sin cubicar" where it showed the first boxing's 1,345.142 / 6,001.735 / 2,057.514 m3 (of
// 36 sections, when 7 were left), and a new boxing of the work made again gives volumes again (its
// own, whose window leaves superelevation off).
TEST(Panel_Obra, ResumenQueNoSobreviveASuCubicacion) {
    auto panel = [] {
        Panel_Obra.Panel_Obra_Activo = -1;
        FRA_Pdef();
        QCoreApplication::processEvents();
        const Panel_Obra_Vista v = Panel_Obra_Calcula();
        EXPECT_EQ(v.Titulo, QStringLiteral("OBRA LINEAL - Eje 1"));
        return v.Texto;
    };
    auto cubicar = [] {
        Ventana_Obra_Guion_Instala().usuarios.push_back(
            [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 5}); });
        Guion().mostrados.clear();
        Ejecuta_Orden(QStringLiteral("5113"));
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Cubicar Obra Lineal")) return true;
        return false;
    };
    // Command 4205 on a polyline of 120 m, 5 m left of the axis's first straight: the boxed sections
    // given up, the section every 20 m, 15 m each side.
    auto corta_a_lo_largo = [] {
        int32_t eje = 0;
        ASSERT_EQ(Eje_Poli_Busca(eje, -3001), 1);
        const QPointF a = Vertice(eje, 1), b = Vertice(eje, 2);
        const QPointF u = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF i = a + QPointF(-u.y(), u.x()) * 5, f = i + u * 120;
        Ptos_crea_uno_NXYZC(QString(), i.x(), i.y(), 0, QString(), 1);
        Ptos_crea_uno_NXYZC(QString(), f.x(), f.y(), 0, QString(), 1);
        Arreglo<int32_t> lista;
        lista.Redim(2);
        lista[1] = W.NPuntos - 1, lista[2] = W.NPuntos;
        Pol_crea_de_Ptos(2, lista, 1);
        Guion().respuestas.push_back(msg::RespSi);
        Guion().propiedades.push_back({false, {{2, QStringLiteral("20")}, {3, QStringLiteral("15")}, {4, QStringLiteral("15")}}});
        Ejecuta_Orden(QStringLiteral("4205"));
        Clic((i.x() + f.x()) / 2, (i.y() + f.y()) / 2);
    };
    const QString sin = QStringLiteral("Volúmenes Eje 1 (36 Perf.)\r\n\r\nSin cubicar");
    for (const int caso : {0, 1, 2, 3}) {
        SCOPED_TRACE(caso == 0 ? "grade line carried on" : caso == 1 ? "made again at 5000" : caso == 2 ? "made again" : "cut along a polyline");
        ejemplo_abierto();
        ASSERT_TRUE(cubicar());
        const QString cubicado = panel();
        EXPECT_TRUE(cubicado.contains(QStringLiteral("Desmonte   =       1345.142 m3"))) << cubicado.toStdString();
        if (caso == 3) {
            corta_a_lo_largo();
            EXPECT_EQ(panel(), QStringLiteral("Volúmenes Eje 1 (7 Perf.)\r\n\r\nSin cubicar"));
            continue;
        }
        if (caso == 0) {
            for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
                Dibujo& d = Doc.Dibujos[i];
                if (d.Nombre != Rasante_Nombre(1)) continue;
                for (int32_t l = 1; l <= d.Polilineas.NPol; ++l) {
                    const Poli_Datos& p = d.Polilineas.Poli_Datos[l];
                    if (p.Vertices[0] != Tipo_Rasante_Pol) continue;
                    for (int32_t k = 1; k <= p.NVertices; ++k) d.Puntos.PtoX[p.Vertices[k]] += 10000;
                }
            }
        } else {
            Obra_Rehecha(caso == 1 ? QStringLiteral("5000") : QString());
            EXPECT_EQ(panel(), sin);
        }
        EXPECT_EQ(cubicar(), caso != 0);
        const QString despues = panel();
        if (caso != 0) EXPECT_TRUE(despues.startsWith(QStringLiteral("Volúmenes Eje 1 (36 Perf.)\r\n\r\nDesmonte   ="))) << despues.toStdString();
        else EXPECT_EQ(despues, sin);
    }
}
