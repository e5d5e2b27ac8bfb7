// The settings dialogs of points, terrain and contours and the polyline property dialog.
#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "view/ajustes_shell.h"
#include "output/preferencias.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

void responde(std::map<int, QString> valores, bool cancelar = false) {
    Respuesta_Propiedades r;
    r.valores = std::move(valores);
    r.cancelar = cancelar;
    prueba::Guion().propiedades.push_back(r);
}

// A closed square polyline of side 10 on layer 1, and its kind.
int32_t cuadrado(int32_t tipo, bool cerrado = true) {
    if (W.NCapas == 0) {
        Capa_Anade(QStringLiteral("A"), -1, 255, 0);
        Capa_Anade(QStringLiteral("B"), -1, 65280, 0);
    }
    const int32_t b = W.NPuntos;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) Punto_crea(QString(), x, y, 5, QString(), 1);
    Arreglo<int32_t> v;
    v.Redim(cerrado ? 5 : 4);
    for (int k = 1; k <= 4; ++k) v[k] = b + k;
    if (cerrado) v[5] = b + 1;
    Pol_crea_de_Ptos(cerrado ? 5 : 4, v, 1);
    W.Poli_Datos[W.NPol].Vertices[0] = tipo;
    return W.NPol;
}

} // namespace

TEST(PreferenciasPuntos, AcceptedAndCancelled) {
    Ajuste_Guarda("Quiloma", "Preferencias", "Color atributo cota", 4660);
    responde({{7, QStringLiteral("2,01")}, {8, QStringLiteral(" 7")}, {14, QStringLiteral("1234")}, {19, QStringLiteral("1")},
              {23, QStringLiteral("4")}});
    Propiedades_Puntos();
    const auto& f = prueba::Guion().formularios.back();
    ASSERT_EQ(f.campos.size(), 23u);
    EXPECT_EQ(f.titulo, QStringLiteral("Propiedades de los Puntos:"));
    EXPECT_EQ(f.campos[13].valor, QStringLiteral("4660")); // the settings' colour, not the program's
    EXPECT_EQ(f.campos[7].elementos.size(), 25);
    EXPECT_EQ(W.Ver_Flags.Rotulo_Metros(), 2010);  // rounded, not cut to 2009
    EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), 7);
    EXPECT_EQ(Preferencias_Dialogos.Cargando_Datos, 0);
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Color atributo cota", 0), QStringLiteral("1234"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Pos atributo cota", 0), QStringLiteral("1"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Datos", "Decimales Z", 0), QStringLiteral("3"));

    // Cancelled: the values the program holds are written all the same.
    Preferencias.Pos_Atributo_Nombre = 2;
    responde({}, true);
    Propiedades_Puntos();
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Pos atributo nombre", 0), QStringLiteral("2"));
}

TEST(PreferenciasTerreno, ContourIntervalsAndTerrainDialog) {
    auto& t = W.Ver_Flags.Terreno;
    responde({{2, QStringLiteral("1,5")}, {3, QStringLiteral("7.5")}, {6, QStringLiteral("2")}});
    Propiedades_Curvado();
    EXPECT_DOUBLE_EQ(t.Equidistancia_Finas, 1.5);
    EXPECT_DOUBLE_EQ(W.Curvado_Datos.Ajustes.Equidistancia_Maestras, 7.5);
    EXPECT_EQ(t.Curvas_Metodo, 2);
    EXPECT_EQ(Preferencias_Dialogos.Dialogo_Aceptado, -1);
    // An interval of 0 or less is refused: the contours could not be computed with it.
    responde({{2, QStringLiteral("0")}, {3, QStringLiteral("-5")}});
    Propiedades_Curvado();
    EXPECT_DOUBLE_EQ(t.Equidistancia_Finas, 1.5);
    EXPECT_TRUE(prueba::Guion().Textos().last().startsWith(QStringLiteral("Las equidistancias deben ser mayores que 0")));

    responde({}, true);
    const auto antes = t;
    Propiedades_MDT();
    EXPECT_EQ(Preferencias_Dialogos.Dialogo_Aceptado, 0);
    EXPECT_EQ(t, antes);
    const auto& f = prueba::Guion().formularios.back();
    ASSERT_EQ(f.campos.size(), 5u);
    EXPECT_EQ(f.campos[3].elementos[1], QStringLiteral("2") + QStringLiteral(" __").repeated(13));
    responde({{1, QStringLiteral("1")}, {4, QStringLiteral("3")}, {5, QStringLiteral("1")}});
    Propiedades_MDT();
    EXPECT_EQ(t.MDT_Ver, 1);
    EXPECT_EQ(t.MDT_Lineas, 3);
    EXPECT_EQ(t.Mapa_Pendientes, 1);
}

TEST(PropiedadesPolilinea, KindsKeptUnlessChanged) {
    const int32_t eje = cuadrado(-3001);
    responde({{10, QStringLiteral("2")}});
    Propiedades_Polilineas(eje);
    EXPECT_EQ(W.Poli_Datos[eje].Vertices[0], -3001); // an axis the list does not name stays an axis
    EXPECT_EQ(W.Poli_Datos[eje].Capa, 2);
    {
        const auto& f = prueba::Guion().formularios.back();
        EXPECT_EQ(f.campos.size(), 15u);
        EXPECT_EQ(f.campos[5].valor, QString(17, u' ') + QStringLiteral("100.00 m2"));
        EXPECT_EQ(f.campos[4].elementos[0], QStringLiteral("Nº1 =       1"));
    }
    // Its points are on layer 1, the polyline now on 2: the dialog offers to move them.
    responde({{16, QStringLiteral("1")}});
    Propiedades_Polilineas(eje);
    EXPECT_EQ(prueba::Guion().formularios.back().campos.back().etiqueta, QStringLiteral("Pasar 5ptos a su capa")); // the closing vertex counts again
    EXPECT_EQ(W.PtoCapa[1], 2);

    const int32_t sombra = cuadrado(-53);
    responde({{2, QStringLiteral("6")}});
    Propiedades_Polilineas(sombra);
    EXPECT_EQ(W.Poli_Datos[sombra].Vertices[0], -53);

    // The terrain perimeter: only a closed polyline, and only one of them.
    const int32_t abierta = cuadrado(0, false);
    responde({{2, QStringLiteral("8")}, {15, QStringLiteral("2")}});
    Propiedades_Polilineas(abierta);
    EXPECT_EQ(W.Poli_Datos[abierta].Vertices[0], 0);
    EXPECT_EQ(prueba::Guion().Textos().last(), QStringLiteral("La polilínea no está cerrada"));
    const int32_t p1 = cuadrado(0), p2 = cuadrado(0);
    responde({{2, QStringLiteral("8")}});
    Propiedades_Polilineas(p1);
    responde({{2, QStringLiteral("8")}, {12, QStringLiteral("2")}, {13, QStringLiteral("255")}});
    Propiedades_Polilineas(p2);
    EXPECT_EQ(W.Poli_Datos[p1].Vertices[0], 0);
    EXPECT_EQ(W.Poli_Datos[p2].Vertices[0], -200);
    EXPECT_EQ(W.Poli_Datos[p2].Color, 255);

    // Opened from the dialog: the closing vertex goes.
    responde({{15, QStringLiteral("2")}});
    Propiedades_Polilineas(p2);
    EXPECT_EQ(W.Poli_Datos[p2].NVertices, 4);
}
