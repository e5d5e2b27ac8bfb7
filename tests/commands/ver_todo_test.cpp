// "Ver todo" on a survey with points far from the rest of the drawing: the far points are named
// and the user chooses whether the view leaves them out; the extents stay those of everything.
#include "commands/despachador.h"
#include "core/estado.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "view/extremos_lejanos.h"
#include "view/vista_prueba.h"
#include "view/zoom.h"
#include "work/vista.h"

#include <gtest/gtest.h>
#include <cmath>
#include <tuple>

using namespace qlm;
using namespace qlm::prueba;

namespace {

constexpr double X0 = 450000, Y0 = 4470000;

// `puntos` points 100 m apart in rows of 20 (400: a square of 1.9 km), and `lejanos` more, `lejos`
// metres beyond the north-east corner of that square (diagonally), one after the other 10 m apart.
void levantamiento(double lejos, int lejanos = 1, int puntos = 400) {
    Dibujo_Nuevo();
    for (int i = 0; i < puntos; ++i) Punto_Vista(X0 + (i % 20) * 100.0, Y0 + (i / 20) * 100.0, 600);
    const double d = lejos / std::sqrt(2.0);
    for (int k = 0; k < lejanos; ++k) Punto_Vista(X0 + 1900 + d + 10 * k, Y0 + 1900 + d, 600);
    Pic_Dibujo().Redimensiona(800, 600);
}

const QString& pregunta(size_t antes) {
    static const QString ninguna;
    return Guion().mostrados.size() > antes ? Guion().mostrados.back().texto : ninguna;
}

} // namespace

TEST(Ver_Todo, UnPuntoLejanoSeNombraYElUsuarioEligeLaVista) {
    for (const auto& [lejos, texto] : {std::pair{300000.0, QStringLiteral("300 km")}, std::pair{1e7, QStringLiteral("10000 km")}}) {
        SCOPED_TRACE(texto.toStdString());
        Lejanos_Estado = {};
        levantamiento(lejos);
        const auto& v = W.Vista_Estado;
        // Until the user chooses, the fits take in everything.
        Vista_Refresca();
        EXPECT_GT(v.Ancho, 1.1 * lejos / std::sqrt(2.0));

        size_t antes = Guion().mostrados.size();
        Guion().respuestas = {msg::RespSi};
        Ejecuta_Orden(QStringLiteral("1814"));
        EXPECT_EQ(pregunta(antes), QStringLiteral("El punto nº 401 está a ") + texto +
                                       QStringLiteral(" del resto del dibujo.\n¿Dejarlo fuera de la vista?"));
        EXPECT_NEAR(v.Ancho, 1900 * 1.1, 1e-6);
        EXPECT_NEAR(v.Alto, 1900 * 1.1, 1e-6);
        EXPECT_NEAR(v.X0 + 400 * v.Escala, X0 + 950, 1e-6);        // the survey centred across
        EXPECT_GT(v.XMax, X0 + 1900 + lejos / 2);                  // the extents are everything's
        EXPECT_EQ(Lejanos_Estado.Aviso, QStringLiteral("Fuera de la vista: el punto nº 401, a ") + texto);
        // The later fits keep the answer.
        Vista_Refresca();
        EXPECT_NEAR(v.Ancho, 1900 * 1.1, 1e-6);
        EXPECT_FALSE(Lejanos_Estado.Aviso.isEmpty());

        // One more far point: the view takes in everything until the user chooses again.
        Punto_Vista(X0 - lejos, Y0, 600);
        Vista_Refresca();
        EXPECT_GT(v.Ancho, lejos);
        antes = Guion().mostrados.size();
        Guion().respuestas = {msg::RespSi};
        Ejecuta_Orden(QStringLiteral("1814"));
        EXPECT_TRUE(pregunta(antes).startsWith(QStringLiteral("Los puntos nº 401 y 402 están hasta a "))) << pregunta(antes).toStdString();
        EXPECT_NEAR(v.Ancho, 1900 * 1.1, 1e-6);

        antes = Guion().mostrados.size();
        Guion().respuestas = {msg::RespNo};
        Ejecuta_Orden(QStringLiteral("1814"));
        EXPECT_FALSE(pregunta(antes).isEmpty());
        EXPECT_GT(v.Ancho, 1.1 * lejos / std::sqrt(2.0));
        EXPECT_TRUE(Lejanos_Estado.Aviso.isEmpty());
    }
}

// Several far points are named a few and counted; points a few kilometres off, and a survey
// without far points, ask nothing.
TEST(Ver_Todo, VariosLejanosYNingunoLejano) {
    Lejanos_Estado = {};
    levantamiento(300000, 5);
    size_t antes = Guion().mostrados.size();
    Guion().respuestas = {msg::RespSi};
    Ejecuta_Orden(QStringLiteral("1814"));
    EXPECT_EQ(pregunta(antes), QStringLiteral("Los puntos nº 401, 402, 403 y 2 más están hasta a 300 km del resto del "
                                              "dibujo.\n¿Dejarlos fuera de la vista?"));
    EXPECT_NEAR(W.Vista_Estado.Ancho, 1900 * 1.1, 1e-6);

    for (const double lejos : {0.0, 5000.0}) {
        levantamiento(lejos);
        antes = Guion().mostrados.size();
        Ejecuta_Orden(QStringLiteral("1814"));
        EXPECT_EQ(Guion().mostrados.size(), antes) << lejos;
        EXPECT_NEAR(W.Vista_Estado.Ancho, (W.Vista_Estado.XMax - W.Vista_Estado.XMin) * 1.1, 1e-6) << lejos;
    }
}

// A small drawing with a point or three far off: they are named as in a large one (a twentieth of
// a few dozen points is not one point).
TEST(Ver_Todo, UnDibujoPequenoConPuntosLejanos) {
    for (const auto& [puntos, lejanos, texto] :
         {std::tuple{4, 1, "El punto nº 5 está"}, std::tuple{10, 1, "El punto nº 11 está"}, std::tuple{20, 3, "Los puntos nº 21, 22 y 23 están"},
          std::tuple{54, 3, "Los puntos nº 55, 56 y 57 están"}}) {
        SCOPED_TRACE(testing::Message() << puntos << " points, " << lejanos << " far");
        Lejanos_Estado = {};
        levantamiento(300000, lejanos, puntos);
        const size_t antes = Guion().mostrados.size();
        Guion().respuestas = {msg::RespSi};
        Ejecuta_Orden(QStringLiteral("1814"));
        EXPECT_TRUE(pregunta(antes).startsWith(QString::fromUtf8(texto))) << pregunta(antes).toStdString();
        EXPECT_LT(W.Vista_Estado.Ancho, 2100 * 1.1);
    }
    // Points spread over a small drawing are no far points.
    levantamiento(0, 0, 10);
    Punto_Vista(X0 + 2000, Y0 + 1000, 600);
    const size_t antes = Guion().mostrados.size();
    Ejecuta_Orden(QStringLiteral("1814"));
    EXPECT_EQ(Guion().mostrados.size(), antes);
}

// The rest of the drawing standing at one place (a DXF's points all at one spot, and one typed far
// off): left out, the far point leaves the rest framed as one point is, not a view of no size
// that draws nothing.
TEST(Ver_Todo, ElRestoEnUnSitio) {
    Lejanos_Estado = {};
    Dibujo_Nuevo();
    for (int i = 0; i < 40; ++i) Punto_Vista(X0, Y0, 600);
    Punto_Vista(X0 + 300000, Y0, 600);
    Pic_Dibujo().Redimensiona(800, 600);
    const size_t antes = Guion().mostrados.size();
    Guion().respuestas = {msg::RespSi};
    Ejecuta_Orden(QStringLiteral("1814"));
    EXPECT_EQ(pregunta(antes), QStringLiteral("El punto nº 41 está a 300 km del resto del dibujo.\n¿Dejarlo fuera de la vista?"));
    const auto& v = W.Vista_Estado;
    EXPECT_NEAR(v.Ancho, 110, 1e-9);
    EXPECT_NEAR(v.Alto, 66, 1e-9);
    EXPECT_NEAR(v.Escala, 110.0 / 800, 1e-12);
    EXPECT_NEAR(v.X0 + 400 * v.Escala, X0, 1e-6);
    EXPECT_EQ(Lejanos_Estado.Aviso, QStringLiteral("Fuera de la vista: el punto nº 41, a 300 km"));
}
