// Platforms on a plane terrain rising 1 m in 10 eastwards: a 20 m square at elevation 100 cuts
// into the ground on its east side and fills on its west side; the slopes meet the plane where
// the slope lines say, the isolated platform and the modified terrain are made, and the
// balancing moves the platform by damped corrections.
#include "work/dibujos_obra.h"
#include "core/numeros_texto.h"
#include "road/plataforma_ajustes.h"
#include "road/plataforma_construye.h"
#include "road/plataforma_nucleo.h"
#include "salida/salida_prueba.h"
#include "terrain/calcula_mdt.h"

#include "work/ventana.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <utility>
#include <vector>
#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The plane z = 100 + x / 10 sampled every 10 m over 200 m by 200 m, triangulated, and the
// platform outline (20 m square at `cota`, counter-clockwise) as polyline 1.
void ladera(double cota = 100) {
    Salida_Obra_Nueva();
    for (int i = -10; i <= 10; ++i)
        for (int j = -10; j <= 10; ++j) Punto_crea(QString(), i * 10.0, j * 10.0, 100 + i, QString(), 1);
    MDT_Calcular(0, -1);
    ASSERT_GT(W.NTri, 100);
    Capa_Anade(QStringLiteral("Borde"), -1, 0, 0);
    Arreglo<int32_t> v;
    v.Redim(5);
    const double xy[5][2] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}};
    for (int i = 0; i < 4; ++i) {
        Punto_crea(QString(), xy[i][0] + 0.3, xy[i][1] + 0.3, cota, QString(), W.NCapas);
        v[i + 1] = W.NPuntos;
    }
    v[5] = v[1];
    Crea_Pol_Capa(5, v);
    Quiloma_Haz();
}

int32_t dibujo(const QString& nombre) {
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == nombre) return i;
    return 0;
}

} // namespace

TEST(Plataforma, NucleosDeCotaSentidoYTaludes) {
    bool con = false;
    EXPECT_EQ(Cota_Media_Plataforma(std::vector<double>{100, 100, 102, 102}, con), 101);
    EXPECT_TRUE(con);
    EXPECT_EQ(Cota_Media_Plataforma(std::vector<double>{0, 0, Cota_Cancelada}, con), Cota_Cancelada / 3);
    EXPECT_FALSE(con);
    EXPECT_EQ(Cota_Media_Plataforma(std::vector<double>{0, 0, 0, 8}, con), 2);
    EXPECT_TRUE(con);
    EXPECT_EQ(Diagonal_Doble(std::vector<double>{0, 30, 30, 0}, std::vector<double>{0, 0, 40, 40}), 100);
    EXPECT_EQ(Sentido_Plataforma(std::vector<double>{0, 10, 10, 0, 0}, std::vector<double>{0, 0, 10, 10, 0}), 0);
    EXPECT_EQ(Sentido_Plataforma(std::vector<double>{0, 0, 10, 10, 0}, std::vector<double>{0, 10, 10, 0, 0}), 1);
    EXPECT_EQ(Sentido_Plataforma(std::vector<double>{0, 5, 10}, std::vector<double>{0, 0, 0}), -1);
    EXPECT_DOUBLE_EQ(Factor_Talud_Esquina(200), 1);        // straight on
    EXPECT_DOUBLE_EQ(Factor_Talud_Esquina(0), 1);          // a spike
    EXPECT_NEAR(Factor_Talud_Esquina(100), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(Factor_Talud_Esquina(300), std::sqrt(2.0), 1e-12);

    const Compensacion_Paso c = Compensacion_Calcula(1000, 800, 500, 1000, 10);
    EXPECT_NEAR(c.Diferencia, 300, 1e-9);
    EXPECT_NEAR(c.Correccion, 0.2, 1e-12);
    double P = 0, N = 0;
    EXPECT_EQ(Compensacion_Amortigua(0.3, P, N), 0.3);
    EXPECT_NEAR(Compensacion_Amortigua(0.5, P, N), 0.5 / 3, 1e-12);
    EXPECT_NEAR(P, 0.5 / 3, 1e-12);
    P = N = 0;
    EXPECT_EQ(Compensacion_Amortigua(-0.4, P, N), -0.4);
    EXPECT_NEAR(Compensacion_Amortigua(-0.9, P, N), -0.3, 1e-12);
    EXPECT_NEAR(N, -0.3, 1e-12);
    const Compensacion_Parametros a = Compensacion_Ajusta({45, 3, 0});
    EXPECT_EQ(a.Esponjamiento, 30);
    EXPECT_EQ(a.Tolerancia, 1);
    EXPECT_EQ(Compensacion_Ajusta({-5, 3, 2}).Esponjamiento, 0);
    EXPECT_EQ(Plataforma_Fila_Altura(100, 103), QStringLiteral("( 100.00 )         -3.00"));
}

TEST(Plataforma, DialogoConAlturasYAjustesGuardados) {
    ladera();
    Salida_Responde({{7, QStringLiteral("3/2")}});
    Plataforma_Ajustes a;
    Prop_Esplanada2(a, W.NPol);
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Plataforma:"));
    ASSERT_EQ(f.campos.size(), 15u);
    EXPECT_EQ(f.campos[5].valor, QStringLiteral("10"));
    EXPECT_EQ(f.campos[6].valor, QStringLiteral("2/1"));
    EXPECT_EQ(f.campos[7].valor, QStringLiteral("1/2"));
    EXPECT_EQ(f.campos[14].valor, QStringLiteral("1"));
    EXPECT_EQ(a.Distancia, 10);
    EXPECT_EQ(a.Talud_Desmonte, 1.5);
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, Sub_Esplanada, QStringLiteral("Talud Horiz 2"), QString()), QStringLiteral("3/2"));
    EXPECT_EQ(Val_Punto(Ajuste_Lee(Grupo_Quiloma, Sub_Esplanada, QStringLiteral("Talud Horiz"), QString())), 1.5);
    // A refused slope brings the dialog back; a cancel stores nothing.
    Salida_Responde({{8, QStringLiteral("2")}});
    Salida_Cancela();
    Plataforma_Ajustes b;
    Prop_Esplanada2(b, W.NPol);
    EXPECT_EQ(b.Distancia, 0);
    EXPECT_EQ(Guion().formularios.size(), 3u);
}

TEST(Plataforma, TaludesHastaLaLaderaYTerrenoModificado) {
    ladera();
    const int32_t n = Doc.NDibujos;
    Salida_Responde();
    Plataforma1(W.NPol, false);
    ASSERT_EQ(Doc.NDibujos, n + 2);
    const int32_t iso = dibujo(QStringLiteral("Plataforma Aislada"));
    const int32_t mod = dibujo(QStringLiteral("Terreno modificado"));
    ASSERT_GT(iso, 0);
    ASSERT_GT(mod, 0);
    EXPECT_EQ(Doc.Dibujo_Actual, mod);
    const Dibujo& d = Doc.Dibujos[iso];
    EXPECT_EQ(d.Perfil_Bloque.Valores[1], 100);
    EXPECT_GT(d.Triangulos.NTri, 0);
    // The east side at x 10.3 is 1.03 m under the ground: the cut rising 1 in 2 meets the plane
    // 1.03 / 0.4 m out. The west side at x -9.7 is 0.97 m over it: the fill falling 1 in 0.5
    // meets it 0.97 / 1.9 m out.
    int este = 0, oeste = 0;
    for (int32_t i = 1; i <= d.Puntos.NPuntos; ++i) {
        const double x = d.Puntos.PtoX[i], z = d.Puntos.PtoZ[i];
        if (d.Puntos.PtoCod[i] == QLatin1String("D") && std::fabs(x - (10.3 + 1.03 / 0.4)) < 0.01) {
            EXPECT_NEAR(z, 100 + x / 10, 0.01);
            ++este;
        }
        if (d.Puntos.PtoCod[i] == QLatin1String("T") && std::fabs(x - (-9.7 - 0.97 / 1.9)) < 0.01) ++oeste;
    }
    EXPECT_GE(este, 1);
    EXPECT_GE(oeste, 1);
    const auto& pol = d.Polilineas;
    bool perimetro = false;
    for (int32_t k = 1; k <= pol.NPol; ++k) perimetro |= pol.Poli_Datos[k].Vertices[0] == -200;
    EXPECT_TRUE(perimetro);
    // The user's drawing keeps its terrain and now marks the outline as a platform.
    EXPECT_EQ(Doc.Dibujos[1].Polilineas.Poli_Datos[Doc.Dibujos[1].Polilineas.NPol].Vertices[0], -4001);
    // Its cut zone (east) and fill zone (west) are made, with no error on the way.
    for (const auto& m : Guion().mostrados) EXPECT_FALSE(m.texto.contains(QStringLiteral("Error nº"))) << qPrintable(m.texto);
    auto zonas = [&](const char* capa) {
        int c = 0;
        for (int32_t k = 1; k <= pol.NPol; ++k) {
            const int32_t l = pol.Poli_Datos[k].Capa;
            c += pol.Poli_Datos[k].NVertices > 2 && l >= 1 && l <= d.Capas.NCapas &&
                 d.Capas.Capa_Datos[l].Nombre == QLatin1String(capa);
        }
        return c;
    };
    EXPECT_GE(zonas("Desmonte"), 1);
    EXPECT_GE(zonas("Terraplen"), 1);
    // How each is shown: the isolated platform with slope arrows and no triangles, coloured by
    // height; the modified terrain coloured in its second mode, without contours or points, its
    // triangles coloured by the enclosing polylines.
    const Bloque_Terreno& ti = d.Visualizacion.Ver_Flags.Terreno;
    EXPECT_EQ(ti.Mapa_Pendientes, 1);
    EXPECT_EQ(ti.MDT_Ver, 0);
    const Ver_Flags& fm = Doc.Dibujos[mod].Visualizacion.Ver_Flags;
    EXPECT_EQ(fm.Terreno.MDT_Coloreado, 2);
    EXPECT_EQ(fm.Terreno.Curvas_Ver, 0);
    EXPECT_EQ(fm.Puntos_Ver(), 0);
    EXPECT_EQ(W.MDT_Color_Por_Pol, -1);
}

TEST(Plataforma, LineasDeRoturaYAisladasAnteriores) {
    // A second polyline on the outline's layer is offered as a breakline; the automatic platform
    // replaces the isolated platform an earlier run left, and the user's drawing stays active.
    ladera();
    const int32_t capa = W.NCapas;
    Arreglo<int32_t> v;
    v.Redim(2);
    Punto_crea(QString(), -5, 2, 101, QString(), capa);
    v[1] = W.NPuntos;
    Punto_crea(QString(), 5, 2, 101, QString(), capa);
    v[2] = W.NPuntos;
    Crea_Pol_Capa(2, v);
    Quiloma_Haz();
    const int32_t contorno = W.NPol - 1, n = Doc.NDibujos;
    auto aisladas = [] {
        int c = 0;
        for (int32_t i = 1; i <= Doc.NDibujos; ++i) c += Doc.Dibujos[i].Nombre == QLatin1String("Plataforma_Aislada");
        return c;
    };
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Responde();
    Plataforma1(contorno, true);
    const auto& q = Guion().mostrados.back();
    EXPECT_EQ(q.texto, QStringLiteral("La capa de la plataforma tiene 1 polilíneas\r\n\r\n ¿Las usamos como lineas de rotura de la plataforma?"));
    EXPECT_EQ(q.titulo, QStringLiteral("Plataforma:"));
    ASSERT_EQ(Doc.NDibujos, n + 1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    // The breakline's two points are in the isolated platform.
    auto de_rotura = [] {
        const int32_t iso = dibujo(QStringLiteral("Plataforma_Aislada"));
        if (iso < 1) return -1;
        const auto& p = Doc.Dibujos[iso].Puntos;
        int c = 0;
        for (int32_t i = 1; i <= p.NPuntos; ++i) c += p.PtoZ[i] == 101 && std::fabs(p.PtoY[i] - 2) < 1e-9;
        return c;
    };
    EXPECT_EQ(de_rotura(), 2);
    // Again, without the breakline: one isolated platform still, without its points.
    Guion().respuestas.push_back(msg::RespNo);
    Salida_Responde();
    Plataforma1(contorno, true);
    EXPECT_EQ(Doc.NDibujos, n + 1);
    EXPECT_EQ(aisladas(), 1);
    EXPECT_EQ(de_rotura(), 0);
    // Cancel at the question: nothing more is made.
    Guion().respuestas.push_back(msg::RespCancelar);
    Salida_Responde();
    Plataforma1(contorno, true);
    EXPECT_EQ(Doc.NDibujos, n + 1);
    EXPECT_EQ(aisladas(), 1);
}

TEST(Plataforma, CotaPedidaYCancelada) {
    ladera(0);
    const int32_t n = Doc.NDibujos;
    Guion().entradas.push_back(QString());   // the elevation prompt cancelled
    Plataforma1(W.NPol, false);
    EXPECT_EQ(Doc.NDibujos, n);
    EXPECT_EQ(W.PtoZ[W.Poli_Datos[W.NPol].Vertices[1]], 0);
    EXPECT_TRUE(Guion().formularios.empty());
}

namespace {

// The progress frame's named controls as the balancing writes them.
struct Ventana_Marco : IVentana {
    std::vector<std::pair<QString, bool>> visibles;
    std::vector<QString> textos;
    std::vector<std::pair<int, int>> barra;
    void Control_Visible(const QString& n, bool v) override { visibles.push_back({n, v}); }
    void Control_Texto(const QString& n, const QString& t) override {
        if (n == QLatin1String("Label3")) textos.push_back(t);
    }
    void Control_Progreso(const QString& n, int v, int m) override {
        if (n == QLatin1String("ProgressBar2")) barra.push_back({v, m});
    }
};

} // namespace

TEST(Plataforma, CompensaSubeOBajaHastaIgualar) {
    ladera(95);
    const int32_t n = Doc.NDibujos;
    Guion().propiedades.push_back({false, {{1, QStringLiteral("0")}, {2, QStringLiteral("3")}, {3, QStringLiteral("5")}}});
    Ventana_Marco marco;
    Ventana_Pon(&marco);
    Plataforma_Compensa(W.NPol);
    Ventana_Pon(nullptr);
    // The frame shows the wait, then each try's report, its bar running to 10 × 3 + 11; hidden at the end.
    ASSERT_FALSE(marco.textos.empty());
    EXPECT_EQ(marco.textos.front(), QStringLiteral("VOLUMENES PLATAFORMA:\r\n\r\n\r\nEspera, estoy estudiando el terreno..."));
    EXPECT_TRUE(marco.textos.back().startsWith(QStringLiteral("COMPENSANDO VOLUMENES PLATAFORMA - Intento Nº ")));
    ASSERT_FALSE(marco.barra.empty());
    EXPECT_EQ(marco.barra.front(), std::make_pair(1, 41));
    EXPECT_EQ(marco.barra[1], std::make_pair(13, 41));
    EXPECT_EQ(marco.barra.back(), std::make_pair(41, 41));
    EXPECT_EQ(std::count(marco.visibles.begin(), marco.visibles.end(), std::make_pair(QStringLiteral("Frame7"), true)), 1);
    EXPECT_EQ(marco.visibles.back(), std::make_pair(QStringLiteral("Frame7"), false));
    const int32_t mod = dibujo(QStringLiteral("Terreno modificado"));
    ASSERT_GT(mod, 0);
    EXPECT_EQ(Doc.NDibujos, n + 4);   // the last try's three drawings and the modified terrain
    // Deep in cut at 95, the platform is raised towards the ground's mean of 100.
    EXPECT_GT(Doc.Dibujos[mod].Perfil_Bloque.Valores[1], 95);
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Compensación Volúmenes Plataforma"));
    EXPECT_TRUE(Guion().mostrados.back().texto.startsWith(QStringLiteral("COMPENSANDO VOLUMENES PLATAFORMA - Intento Nº ")));
}
