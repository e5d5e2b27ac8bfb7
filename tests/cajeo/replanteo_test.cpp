// The stake-out plan of the example road against its fitted sections: every platform point at the
// offset and height its section gives the same vertex (crossfall and widening applied), the change
// points on the lines between the platform edges they part; the superelevation read along the axis
// without a step; and the sections whose slopes meet no ground, which would stake their slope
// limits in the air, named with the result of every command that boxes the road.
#include "commands/despachador.h"
#include "core/fichero_top.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/ventana_obra.h"
#include "obra_cajeo.h"
#include "ejemplo_cajeado.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "road/cajeo_avisos.h"
#include "road/cajeo_compensa.h"
#include "road/cajeo_estado.h"
#include "road/cajeo_orden.h"
#include "road/peralte_obra.h"
#include "view/eje_ajustes.h"
#include "work/empaquetado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const Dibujo* replanteo() {
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Nombre == QStringLiteral("Replanteo Eje 1")) return &Doc.Dibujos[i];
    return nullptr;
}

// Whether point (p, z) lies on the 3D segment from (a, za) to (b, zb), within a millimetre.
bool en_tramo(Plano_Punto p, double z, Plano_Punto a, double za, Plano_Punto b, double zb) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy) < 0.001 && std::fabs(z - za - t * (zb - za)) < 0.001;
}

} // namespace

// Every inner vertex of every station is staked where the fitted section has it: with the
// example's superelevation (curves with 8 % and 1.5 m of widening on the right) and without it.
// Each change point lies on the platform edge between its two stations, in plan and in height
// (on the curves, where the edge is shorter or longer than the axis, too).
TEST(Replanteo_Ejemplo, PuntosDePlataformaEnSuSeccion) {
    for (const bool peralte : {true, false}) {
        SCOPED_TRACE(peralte ? "superelevation on" : "superelevation off");
        ejemplo_cajeado(peralte);
        const std::vector<Seccion_Encajada> s = secciones_encajadas();
        ASSERT_EQ(s.size(), 36u);
        const int32_t N = int32_t(s.size()), n = int32_t(s[0].X.size());
        ASSERT_EQ(n, 7);
        const Dibujo* plano = replanteo();
        ASSERT_NE(plano, nullptr);
        const Conjunto_Puntos& pt = plano->Puntos;
        // The vertex points come last, vertex by vertex, station 1 first.
        const int32_t primero = pt.NPuntos - (n - 2) * N + 1;
        int32_t desplazados = 0, ensanchados = 0;
        for (int32_t k = 2; k <= n - 1; ++k)
            for (int32_t i = 0; i < N; ++i) {
                const Seccion_Encajada& e = s[size_t(i)];
                const int32_t q = primero + (k - 2) * N + i;
                const Plano_Punto p{pt.PtoX[q], pt.PtoY[q]};
                const double x = (p.X - e.A.X) * e.U.X + (p.Y - e.A.Y) * e.U.Y;
                const double fuera = (p.X - e.A.X) * e.U.Y - (p.Y - e.A.Y) * e.U.X;
                const double dx = std::fabs(x - e.X[size_t(k - 1)]), dz = std::fabs(pt.PtoZ[q] - e.Z[size_t(k - 1)]);
                desplazados += dx > 0.001 || dz > 0.001;
                EXPECT_LT(dx, 0.001) << "PK " << e.PK << " vertex " << k;
                EXPECT_LT(dz, 0.001) << "PK " << e.PK << " vertex " << k;
                EXPECT_LT(std::fabs(fuera), 0.001) << "PK " << e.PK << " vertex " << k;
                ensanchados += std::fabs(std::fabs(e.X[size_t(k - 1)]) - 3.5) > 0.001 && (k == 3 || k == n - 2);
            }
        EXPECT_EQ(desplazados, 0);
        // The superelevated run widens the lanes; without superelevation none is widened.
        if (peralte) EXPECT_GT(ensanchados, 0);
        else EXPECT_EQ(ensanchados, 0);

        int32_t cambios = 0;
        for (int32_t q = 1; q < primero; ++q) {
            if (!pt.PtoCod[q].endsWith(QStringLiteral("/Interpolado"))) continue;
            ++cambios;
            const Plano_Punto p{pt.PtoX[q], pt.PtoY[q]};
            const bool izquierda = pt.PtoCod[q].mid(3).trimmed().startsWith(u'-');
            const size_t v = izquierda ? 1 : size_t(n - 2);
            bool sobre = false;
            for (size_t i = 1; i < s.size() && !sobre; ++i) {
                const Seccion_Encajada &a = s[i - 1], &b = s[i];
                sobre = en_tramo(p, pt.PtoZ[q], a.En_Planta(a.X[v]), a.Z[v], b.En_Planta(b.X[v]), b.Z[v]);
            }
            EXPECT_TRUE(sobre) << pt.PtoNum[q].toStdString() << " " << pt.PtoCod[q].toStdString();
        }
        EXPECT_GT(cambios, 0);
    }
}

// Curve 2 of the example (an arc without clothoids turning right) ends its superelevation at
// 369.934 and curve 3 (turning left) starts its own at 370.516: their crown run-outs overlap from
// 361.766 to 377.434. Read every centimetre along the axis the superelevation passes from one
// curve to the other without a step, no side changing faster than the quicker of the two
// transitions turns it (8 % over 30 m), level at the middle of the straight between the curves
// (365.725) and nowhere sloping against the turn of either; the boxing says where the curves are
// too close.
TEST(Replanteo_Ejemplo, PeralteSinSaltosEntreCurvas) {
    const QString mensaje = ejemplo_cajeado(true);
    const auto peralte = Peralte_Eje();
    ASSERT_TRUE(peralte->Aplicado);
    const Puntos_PK& s = peralte->Singulares;
    const double P = peralte->Ajustes.Peralte;
    double ritmo = 0;
    for (int32_t i = 2; i <= s.N(); ++i) {
        const QString &e = s.Etiqueta[size_t(i)], &previa = s.Etiqueta[size_t(i - 1)];
        if ((previa.startsWith(QStringLiteral("Ent")) && e.startsWith(QStringLiteral("R.E"))) ||
            (previa.startsWith(QStringLiteral("R.S")) && e.startsWith(QStringLiteral("Sal"))))
            ritmo = std::max(ritmo, P / (s.PK[size_t(i)] - s.PK[size_t(i - 1)]));
    }
    EXPECT_NEAR(ritmo, 8.0 / 30, 1e-9);
    const Peralte_Diagrama_Datos& d = peralte->Diagrama;
    double izq0 = 0, dch0 = 0, salto = 0, donde = 0;
    for (int32_t cm = 0; cm <= int32_t(s.PK[size_t(s.N())] * 100); ++cm) {
        double izq = 99, dch = 99;
        d.En_PK(cm / 100.0, izq, dch);
        ASSERT_LE(std::fabs(izq), P) << cm;
        ASSERT_LE(std::fabs(dch), P) << cm;
        const double paso = std::max(std::fabs(izq - izq0), std::fabs(dch - dch0));
        if (cm > 0 && paso > salto) salto = paso, donde = cm / 100.0;
        izq0 = izq, dch0 = dch;
    }
    EXPECT_LE(salto, ritmo * 0.01 + 1e-9) << "at " << donde;
    const double nulo = (360.934 + 370.516) / 2;
    double izq = 99, dch = 99;
    d.En_PK(nulo, izq, dch);
    EXPECT_NEAR(izq, 0, 1e-3);
    EXPECT_NEAR(dch, 0, 1e-3);
    for (const double pk : {360.934, 370.516}) {
        d.En_PK(pk, izq, dch);
        // Curve 2 turns right (its outer side the left one), curve 3 left.
        EXPECT_GT(pk < nulo ? izq : dch, 0) << pk;
    }
    EXPECT_TRUE(mensaje.contains(QStringLiteral("demasiado próximas para sus transiciones de peralte")));
    EXPECT_TRUE(mensaje.contains(QStringLiteral("\r\n PK 0+361.766 a PK 0+377.434  ->  peralte nulo en PK 0+365.725, "
                                                "girando de PK 0+335.725 a PK 0+400.725")))
        << mensaje.toStdString();
}

// The middle section of three, 20 m apart, holds a ground line only 10 m wide on a hillside rising
// 1.55 m a metre to the left: its left cut slope (2/1) ends on the vertical through the ground's
// end, 6.5 m under it, while its right fill slope and the other sections' slopes meet their
// ground. The result of every command that boxes the road names that section, and it alone.
TEST_F(Obra_Cajeo, TaludSinSueloNombradoConElResultado) {
    Obra(3);
    Dibujo_Recarga(5);
    ASSERT_EQ(Doc.Dibujos[5].Perfil_Bloque.Valores[0], 20);
    W.NPol = 0;
    W.NPuntos = 0;
    std::vector<std::array<double, 2>> suelo;
    for (double x = -5; x <= 5; x += 2.5) suelo.push_back({x, 107.25 - 1.55 * x});
    Poli(suelo, 0);
    Doc.Dibujos[5].Perfil_Bloque.Datos = {-5, 20, 0, 20, 5, 20};
    Quiloma_Haz();
    Dibujo_Recarga(1);
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Desbroce"), QStringLiteral("0"));   // balancing asks none
    const QString aviso = QStringLiteral("En 1 sección el talud termina en el borde de la sección sin cortar el terreno: amplía "
                                         "esa sección antes de replantear\r\n PK 0+020  talud izquierdo");
    struct Camino {
        const char* nombre;
        const char* titulo;
        std::function<void()> corre;
    };
    const auto cubicar = [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) {
        envia({Evento_Obra::Boton, 5});
    };
    const Camino caminos[] = {
        {"volumes", "Volúmenes Eje 1:",
         [] {
             QString informe;
             double desmonte = 0, terraplen = 0, diferencia = 0;
             Cajeo(QStringLiteral("T4"), informe, desmonte, terraplen, diferencia, -1, 0);
         }},
        {"\"Cubicar\"", "Cubicar Obra Lineal",
         [&] {
             Ventana_Obra_Guion_Instala().usuarios.push_back(cubicar);
             Ejecuta_Orden(QStringLiteral("5113"));
         }},
        {"balancing", "Compensacion Tierras:",
         [&] {
             Guion().propiedades.push_back({false, {{1, QStringLiteral("1")}, {2, QStringLiteral("2")}, {3, QStringLiteral("1")}}});
             Ventana_Obra_Guion_Instala().usuarios.push_back(cubicar);
             Guion().respuestas.push_back(msg::RespNo);   // "¿Quieres Compensar?"
             Cajeo_Compensa();
         }},
    };
    for (const Camino& c : caminos) {
        Dibujo_Recarga(1);
        Guion().mostrados.clear();
        c.corre();
        ASSERT_EQ(Cajeo_Estado.Cajeo_Estaciones.size(), 3u) << c.nombre;
        EXPECT_EQ(Cajeo_Estado.Cajeo_Estaciones[1].Sin_Suelo, (Taludes_Sin_Suelo{true, false})) << c.nombre;
        int veces = 0;
        for (const auto& m : Guion().mostrados) {
            if (!m.texto.contains(QStringLiteral("sin cortar el terreno"))) continue;
            ++veces;
            EXPECT_EQ(m.titulo, QString::fromUtf8(c.titulo)) << c.nombre;
            EXPECT_TRUE(m.texto.contains(aviso)) << c.nombre << "\n" << m.texto.toStdString();
        }
        EXPECT_EQ(veces, 1) << c.nombre;
        EXPECT_TRUE(Guion().informes.empty()) << c.nombre;
    }

    // Several sections, either side or both.
    const Estacion_Sin_Suelo varias[] = {{20, {true, false}}, {40, {false, false}}, {60, {false, true}}, {1080.5, {true, true}}};
    EXPECT_EQ(Taludes_Sin_Suelo_Texto(varias),
              QStringLiteral("En 3 secciones el talud termina en el borde de la sección sin cortar el terreno: amplía esas "
                             "secciones antes de replantear\r\n PK 0+020  talud izquierdo\r\n PK 0+060  talud derecho\r\n "
                             "PK 1+080.500  talud izquierdo y derecho"));
    EXPECT_TRUE(Taludes_Sin_Suelo_Texto(std::span(varias + 1, 1)).isEmpty());
}
