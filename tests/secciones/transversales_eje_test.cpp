// The cross sections of the linear work at the kept stations of the computed axis.
#include "core/numeros_texto.h"
#include "work/proceso.h"
#include "platform/dialogos.h"
#include "platform/picture.h"
#include "platform/cede.h"
#include "plano_prueba.h"
#include "prueba_util.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "road/perfil_solidos.h"
#include "road/transversales_eje.h"
#include "work/ventana.h"
#include "view/transformaciones.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Secciones_Eje, EstacionesConSeccion) {
    struct Caso {
        double pk;
        int32_t e;
        const char* etiqueta;
        bool singulares, esperado;
    };
    // Interval 20, stations 1..10.
    for (const Caso c : {Caso{40, 4, "", false, true},
                         Caso{30, 3, "", false, false},
                         Caso{95, 10, "FINAL", false, true},      // the last station
                         Caso{7, 1, "", false, true},             // the first
                         Caso{-20, 2, "", false, true},           // the chainage itself, not from the origin
                         Caso{-25, 2, "", false, false},
                         Caso{0.1 + 0.2 + 59.7, 5, "", false, true}, // a sum that misses 60 by a rounding
                         Caso{33.2, 5, "3- T.E. IZDA.", true, true},
                         Caso{33.2, 5, "3- T.E. IZDA.", false, false},
                         Caso{33.2, 5, "M.", true, false},
                         Caso{33.2, 5, "R.E", true, false}}) {
        EXPECT_EQ(Estacion_Con_Seccion(c.pk, 20, c.e, 10, QString::fromUtf8(c.etiqueta), c.singulares), c.esperado)
            << c.pk << ' ' << c.etiqueta;
    }
}

namespace {

// The plan of 100 × 100 m with its model, and an axis computed east along y = 50 from x = 10:
// stations every 10 m of chainage to PK 80, plus a curve point "R.E." at PK 35 and, off the model
// to the north, a last station at PK 90. The stored ends lie 1 m from the axis point.
void eje_calculado() {
    Plano_Con_Modelo();
    auto& st = Eje_Estado;
    st.Eje_Ajustes.Intervalo = 20;
    st.Eje_Ajustes.Ancho_Izq = 10;
    st.Eje_Ajustes.Ancho_Drc = 8;
    std::vector<std::tuple<double, double, double, QString>> filas;   // PK, X, Y, label
    for (int k = 0; k <= 8; ++k) filas.emplace_back(10.0 * k, 10 + 10.0 * k, 50, k == 0 ? QStringLiteral("INICIO") : QString());
    filas.insert(filas.begin() + 4, {35.0, 45, 50, QStringLiteral("R.E.")});
    filas.emplace_back(90.0, 50, 105, QStringLiteral("FINAL"));
    auto& t = st.Tabla_Estaciones;
    t.N = int32_t(filas.size());
    t.Fila.Redim(t.N);
    for (int32_t i = 1; i <= t.N; ++i) {
        auto& [pk, x, y, etiqueta] = filas[size_t(i - 1)];
        Estacion_Eje& s = t.Fila[i];
        s.PK = pk, s.X = x, s.Y = y, s.Z = 7, s.Etiqueta = etiqueta;
        s.Azimut = -100;
        s.X_Izq = x, s.Y_Izq = y + 1, s.X_Dcha = x, s.Y_Dcha = y - 1;
    }
    st.PK_Final = 90;
}

QStringList secciones() {
    QStringList r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Tipo == QLatin1String("PERFIL")) r << Doc.Dibujos[i].Nombre;
    return r;
}

} // namespace

TEST(Secciones_Eje, SeccionesEnLasEstacionesMarcadas) {
    eje_calculado();
    // An old section of the axis (only one) and one of another axis.
    Doc.Dibujos.Redim_Preserve(3);
    Doc.NDibujos = 3;
    Doc.Dibujos[2].Tipo = Doc.Dibujos[3].Tipo = QStringLiteral("PERFIL");
    Doc.Dibujos[2].Nombre = QStringLiteral("viejo");
    Doc.Dibujos[2].Perfil_Bloque.Eje = 1;
    Doc.Dibujos[3].Nombre = QStringLiteral("otro eje");
    Doc.Dibujos[3].Perfil_Bloque.Eje = 2;
    Ajuste_Eje_Guarda(QStringLiteral("Transv_P_Sing"), 1);

    int16_t cancelado = 0;
    Clo_Perf_Transversales(cancelado);
    EXPECT_EQ(cancelado, 0);
    EXPECT_TRUE(Guion().informes.empty());
    // Whole intervals, the first station and the curve point, the labelled ones named after their
    // label; the last one is off the model. Even a single old section of the axis goes.
    EXPECT_EQ(secciones().join(u','), QStringLiteral("otro eje,PK 0+000 (INICIO),PK 0+020,PK 0+035 (RE),PK 0+040,"
                                                     "PK 0+060,PK 0+080"));
    int32_t ultima = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == QLatin1String("PK 0+080")) ultima = i;
    ASSERT_GT(ultima, 0);
    bool longitudinal = false;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) longitudinal |= Doc.Dibujos[i].Nombre == QLatin1String("Rasante Eje 1");
    EXPECT_TRUE(longitudinal) << "the axis longitudinal follows the sections";
    const Dibujo& d = Doc.Dibujos[ultima];
    EXPECT_EQ(d.Perfil_Bloque.Eje, 1);
    EXPECT_EQ(d.Perfil_Bloque.Valores[0], 80);
    // The section line at the axis widths: the terrain from 10 m left to 8 m right.
    const auto& s = Eje_Estado.Tabla_Estaciones.Fila[10];
    EXPECT_NEAR(s.Y_Izq, 60, 1e-9);
    EXPECT_NEAR(s.Y_Dcha, 42, 1e-9);
    EXPECT_EQ(s.Z_Dcha, 7);
    double dmin = 1e9, dmax = -1e9;
    for (int32_t i = 1; i <= d.Puntos.NPuntos; ++i) dmin = std::min(dmin, d.Puntos.PtoX[i]), dmax = std::max(dmax, d.Puntos.PtoX[i]);
    EXPECT_NEAR(dmin, -10, 1e-6);
    EXPECT_NEAR(dmax, 8, 1e-6);
    // The kept flags: whole intervals and both ends.
    QString marcas;
    for (int32_t i = 1; i <= Eje_Estado.Tabla_Estaciones.N; ++i) marcas += Eje_Estado.Tabla_Estaciones.Fila[i].Marcada ? u'x' : u'.';
    EXPECT_EQ(marcas, QStringLiteral("x.x..x.x.xx"));

    // An axis of more than 10 vertices loses its station, vertex and special labels.
    for (const int32_t vertices : {10, 11}) {
        eje_calculado();
        Eje_Estado.Eje_Copia.N = vertices;
        Clo_Perf_Transversales(cancelado);
        const auto& a = Eje_Estado.Eje_Ajustes;
        const QString esperado = vertices > 10 ? QStringLiteral("0") : QStringLiteral("1");
        EXPECT_EQ(a.Etiq_Tras + a.Etiq_Vert + a.Etiq_Esp, esperado.repeated(3)) << vertices;
    }
}

TEST(Secciones_Eje, SinEjeOSinModeloNadaYCancelarDejaLasViejas) {
    eje_calculado();
    Eje_Estado.PK_Final = 0;
    int16_t cancelado = 0;
    Clo_Perf_Transversales(cancelado);
    EXPECT_TRUE(secciones().isEmpty());
    eje_calculado();
    W.NTri = 0;
    Clo_Perf_Transversales(cancelado);
    EXPECT_TRUE(secciones().isEmpty());

    // Esc during the run, and Yes to the abort question: the old sections stay.
    eje_calculado();
    Clo_Perf_Transversales(cancelado);
    const QStringList antes = secciones();
    ASSERT_EQ(antes.size(), 6);
    int64_t reloj = 0;
    Reloj_Fuente_Pon([&] { return reloj += 100; });
    Cede_Gancho_Pon([] { Proceso_Esc(); });
    Guion().respuestas.push_back(msg::RespSi);
    Clo_Perf_Transversales(cancelado);
    Cede_Gancho_Pon(nullptr);
    Reloj_Fuente_Pon(nullptr);
    EXPECT_EQ(cancelado, -1);
    EXPECT_EQ(Eje_Estado.Secciones_Rehusadas, 0) << "aborted, not declined";
    EXPECT_EQ(secciones(), antes);
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
}

namespace {

// Records what the run shows in the window: the captions of status label 1, the linear-work
// frame, and the plan's picture the section lines are drawn on.
struct Ventana_Secciones : IVentana {
    QStringList etiqueta1;
    int pdf_ocultos = 0;
    Picture plano{2000, 2000};
    QImage durante;     // the plan as the second caption shows
    void Etiqueta_XYZ_Pon(int i, const QString& t) override {
        if (i != 1 || !t.contains(QLatin1String("->>"))) return;
        etiqueta1 << t;
        if (etiqueta1.size() == 2) durante = plano.Imagen().copy();
    }
    void Control_Visible(const QString& c, bool v) override { pdf_ocultos += c == QLatin1String("FraPDF") && !v; }
    Picture* Dibujo_Picture() override { return &plano; }
};

} // namespace

TEST(Secciones_Eje, LaEjecucionMuestraSuAvanceYSusLineas) {
    eje_calculado();
    Ajuste_Eje_Guarda(QStringLiteral("Transv_P_Sing"), 0);
    W.Vista_Estado.Alto_Pantalla = 2000;
    Eje_Estado.Eje_Ajustes.Color_Espec = RGB(0, 255, 255);
    Ventana_Secciones v;
    v.plano.Cls();
    Ventana_Pon(&v);
    int16_t cancelado = 0;
    Clo_Perf_Transversales(cancelado);
    Ventana_Pon(nullptr);
    ASSERT_EQ(cancelado, 0);
    EXPECT_EQ(v.pdf_ocultos, 1);
    // A caption every step of the bar (two stations of eleven), counting the sections made before
    // it (PK 0, 20, 40, 60 and 80; the last station is off the model).
    EXPECT_EQ(v.etiqueta1.join(u'|'), QStringLiteral("2 de11  ->> 1  Perfiles|4 de11  ->> 2  Perfiles|"
                                                    "6 de11  ->> 2  Perfiles|8 de11  ->> 3  Perfiles|"
                                                    "10 de11  ->> 4  Perfiles"));
    // When the fourth station is announced, the section line of PK 20 (x = 30, from 10 m left to 8 m right of
    // y = 50) is on the plan in its colour; none at PK 30, which gets no section.
    // (A one-pixel pen on a whole pixel position paints the column left of it.)
    const auto cian = [&](double x, double y) {
        return v.durante.pixelColor(Pantalla_X(x) - 1, Pantalla_Y(y)) == QColor(0, 255, 255);
    };
    for (const double y : {43.0, 50.0, 59.0}) EXPECT_TRUE(cian(30, y)) << y;
    EXPECT_FALSE(cian(40, 55));
    EXPECT_FALSE(cian(30, 62));
}

TEST(Secciones_Eje, ElInicioMuestraLosCrucesConSolidosYPuedeCancelarse) {
    eje_calculado();
    Ajuste_Eje_Guarda(QStringLiteral("Transv_P_Sing"), 0);
    int16_t cancelado = 0;
    Clo_Perf_Transversales(cancelado);
    const QStringList antes = secciones();
    ASSERT_EQ(antes.size(), 5);
    // A solid across the axis from x = 52 to x = 57 (PK 42 to 47).
    Poli_Prueba({{52, 30, 9}, {57, 30, 9}, {57, 70, 9}, {52, 70, 9}, {52, 30, 9}}, Tipo_Solido);
    Guion().formularios.clear();
    Guion().propiedades.push_back(Respuesta_Propiedades{true, {}});
    Clo_Perf_Transversales(cancelado);
    EXPECT_EQ(cancelado, -1);
    EXPECT_EQ(Eje_Estado.Secciones_Rehusadas, -1) << "declined, not aborted";
    EXPECT_EQ(secciones(), antes);
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
    ASSERT_EQ(Guion().formularios.size(), 1u);
    const Formulario_Propiedades& f = Guion().formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("Perfiles Transversales:"));
    QStringList filas;
    for (const Campo_Propiedad& c : f.campos) filas << c.etiqueta + QLatin1Char('=') + c.valor;
    EXPECT_TRUE(filas.contains(QStringLiteral("Estaciones del eje=11"))) << filas.join(u'|').toStdString();
    EXPECT_TRUE(filas.contains(QStringLiteral("Perfiles a calcular=6")));
    EXPECT_TRUE(filas.contains(QStringLiteral("Ancho a la izquierda=10.00")));
    EXPECT_TRUE(filas.filter(QStringLiteral("=0+042 a 0+047")).size() == 1) << filas.join(u'|').toStdString();
}
