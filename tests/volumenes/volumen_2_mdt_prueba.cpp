// The command of the volume between two terrain models: its dialogs, refusals, result drawing,
// labels and listing document.
#include "core/claves.h"
#include "work/empaquetado.h"
#include "core/estado.h"
#include "model/arbol_trabajo.h"
#include "modelos_prueba.h"
#include "platform/ajustes.h"
#include "prueba_util.h"
#include "terrain/volumen_2_mdt.h"
#include "terrain/volumenes_estado.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Cuadricula;

namespace {

// A work of plan drawings named as given, each with a 100 x 100 model of heights z(x, y).
void obra(const std::vector<std::pair<QString, std::function<double(double, double)>>>& dibujos, int32_t activo = 1) {
    Doc = Documento{};
    Doc.NDibujos = int32_t(dibujos.size());
    Doc.Dibujos.Redim(Doc.NDibujos);
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        Dibujo& d = Doc.Dibujos[i];
        d.Tipo = tipos::Planta;
        d.Nombre = dibujos[size_t(i - 1)].first;
        if (dibujos[size_t(i - 1)].second) prueba::Pon_Modelo(d, Cuadricula(0, 100, 100, 4, dibujos[size_t(i - 1)].second));
    }
    Doc.Dibujo_Actual = activo;
    int16_t q = 0;
    Quiloma_Lee1(q);
}

double cero(double, double) { return 0; }

// Each test starts from the settings' defaults (the settings file lives for the whole run).
class Volumen_Dos_MDT : public testing::Test {
protected:
    void SetUp() override {
        Ajuste_Guarda(Grupo_Quiloma, "Volumen", "Intervalo", 2);
        Ajuste_Guarda(Grupo_Quiloma, "Volumen", "H Rotulac", 2);
    }
};
double uno(double, double) { return 1; }

QString capa_de(int32_t punto) { return W.Capa_Datos[W.PtoCapa[punto]].Nombre; }

} // namespace

TEST_F(Volumen_Dos_MDT, DialogoResultadoYDocumento) {
    obra({{"Terreno", cero}, {"Obra", uno}});
    Volumen_2_MDT(0, 0);
    // The dialog as shown: the initial model is the first plan drawing, the final one the last.
    ASSERT_EQ(prueba::Guion().formularios.size(), 1u);
    const Formulario_Propiedades& f = prueba::Guion().formularios[0];
    EXPECT_EQ(f.titulo, "Volumen entre dos MDT:");
    ASSERT_EQ(f.campos.size(), 8u);
    EXPECT_EQ(f.campos[1].elementos, QStringList({"1 - Terreno", "2 - Obra"}));
    EXPECT_EQ(f.campos[1].seleccion, 1);
    EXPECT_EQ(f.campos[2].seleccion, 2);
    EXPECT_EQ(f.campos[3].etiqueta, "Intervalo de cálculo");
    EXPECT_EQ(f.campos[5].valor, "Vol - Obra");

    EXPECT_DOUBLE_EQ(Volumenes.Totales.Volumen_Terraplen, 10000);
    EXPECT_DOUBLE_EQ(Volumenes.Totales.Superficie_Terraplen, 10000);
    EXPECT_EQ(Volumenes.Totales.Volumen_Desmonte, 0);
    ASSERT_EQ(Doc.NDibujos, 4);
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(Doc.Dibujos[3].Nombre, "Vol - Obra");
    EXPECT_EQ(Doc.Dibujos[3].Tipo, tipos::Planta);
    EXPECT_EQ(Doc.Dibujos[4].Tipo, tipos::Otros);
    // The work tree marks the result drawing, not the listing added after it.
    EXPECT_EQ(Arbol_Estado.Modelo.Seleccion, "X3");
    EXPECT_EQ(Arbol_Estado.Modelo.labD, "3 / 4");
    // The models compared are left as they were.
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 25);
    EXPECT_EQ(Doc.Dibujos[2].Triangulos.NTri, 31);

    // Nodes every 2 m, their difference as height, on the fill layer.
    ASSERT_EQ(W.NPuntos, 51 * 51);
    EXPECT_EQ(W.NTri + 1, 50 * 50 * 2);
    EXPECT_EQ(W.PtoNum[2], "2");
    EXPECT_EQ(W.PtoZ[1], 1);
    EXPECT_EQ(W.PtoCod[1], "1.000 - 0.000");
    EXPECT_EQ(capa_de(1), "Terraplen");
    QStringList capas;
    for (int32_t i = 1; i <= W.NCapas; ++i) capas << W.Capa_Datos[i].Nombre;
    EXPECT_EQ(capas, QStringList({"Terreno", "Terraplen", "Desmonte", "Volumen"}));
    EXPECT_EQ(W.Capa_Datos[1].Color, 64 + 256 * 129);

    // Three labels under the lowest node (Y = 100), 1.5 heights apart.
    ASSERT_EQ(W.NTex, 3);
    const QString titulo = "Volumen entre Obra y Terreno (cada 2.00 metros)";
    const QString terraplen = "Terraplen  =       10000.000 m3       10000.00 m2";
    const QString desmonte = "Desmonte   =           0.000 m3           0.00 m2";
    EXPECT_EQ(W.Texto_Datos[1].Texto, titulo);
    EXPECT_EQ(W.Texto_Datos[2].Texto, terraplen);
    EXPECT_EQ(W.Texto_Datos[3].Texto, desmonte);
    EXPECT_EQ(W.Texto_Datos[1].Y, 97);
    EXPECT_EQ(W.Texto_Datos[2].Y, 94);
    EXPECT_EQ(W.Texto_Datos[3].Y, 91);
    EXPECT_EQ(W.Texto_Datos[1].X, 0);

    // The record of an earthwork difference.
    const Dibujo& r = Doc.Dibujos[3];
    EXPECT_EQ(r.Perfil_Bloque.Texto, "Volumen");
    EXPECT_DOUBLE_EQ(r.Perfil_Bloque.Valores[3], 10000);
    EXPECT_EQ(r.Perfil_Bloque.Valores[4], 0);
    EXPECT_EQ(Clave_Lee("Tierras"), "1");
    EXPECT_EQ(W.Ver_Flags.Terreno.Curvas_Ver, 1);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, 0);
    EXPECT_EQ(W.Ver_Flags.Puntos_Ver(), 0);

    // Without the per-triangle rows the document holds the summary and two line ends.
    EXPECT_EQ(Doc.Dibujos[4].Dibujo_Opciones, titulo + "\r\n\r\n" + terraplen + "\r\n" + desmonte + "\r\n\r\n");
    EXPECT_EQ(Ajuste_Lee(Grupo_Quiloma, "Volumen", "Intervalo", 0), "2");
}

TEST_F(Volumen_Dos_MDT, ListadoPorTriangulos) {
    obra({{"Terreno", cero}, {"Obra", [](double x, double) { return x < 50 ? -1.0 : 1.0; }}});
    prueba::Guion().propiedades.push_back({false, {{4, "50"}, {8, "1"}}});
    Volumen_2_MDT(0, 0);
    const QString doc = Doc.Dibujos[Doc.NDibujos].Dibujo_Opciones;
    const QStringList l = doc.split("\r\n");
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l[0], "Número  \tSuperf.\tDistanc.\tTerrapl.\tDesmonte\tTotal D\tTotal T");
    // A cell of 50 m: the first column of nodes lies in cut, the middle one at the step.
    // A cell of 50 m whose west nodes lie 1 m below the initial model and the others 1 m above:
    // the first triangle (SW, SE, NE) is in fill by a third of a metre, the second in cut.
    EXPECT_EQ(l[1], "0\t   -0.333\t 1250.00\t\t  416.667\t\t  416.667");
    EXPECT_EQ(l[2], "1\t    0.333\t 1250.00\t  416.667\t\t  416.667");
    EXPECT_EQ(l.mid(l.size() - 4), QStringList({"", "\tVolumen en Desmonte  =   833.333",
                                                 "\tVolumen en Terraplen =  5833.333", ""}));
}

TEST_F(Volumen_Dos_MDT, DiferenciaDeMilimetrosEnLaCapaTerreno) {
    obra({{"Terreno", cero}, {"Obra", [](double, double) { return 0.004; }}});
    Volumen_2_MDT(0, 0);
    EXPECT_NEAR(Volumenes.Totales.Volumen_Terraplen, 40, 1e-9);
    EXPECT_EQ(W.PtoZ[7], 0);
    EXPECT_EQ(capa_de(7), "Terreno");
}

TEST_F(Volumen_Dos_MDT, Rechazos) {
    struct Caso {
        const char* nombre;
        std::function<void()> prepara;
        QString mensaje, titulo;
    };
    const std::vector<Caso> casos = {
        {"un solo plano", [] { obra({{"Terreno", cero}}); }, "Necesitas dos MDT", "Volumen entre dos MDT:"},
        {"el mismo", [] {
             obra({{"Terreno", cero}, {"Obra", uno}});
             prueba::Guion().propiedades.push_back({false, {{3, "1"}}});
         }, "Los dos MDT tienen que ser diferentes", "Volumen entre dos MDT:"},
        {"sin modelo", [] { obra({{"Terreno", nullptr}, {"Obra", uno}}); }, "No hay MDT creado",
         "Volumen:Terreno no tiene MDT creado"},
        {"intervalo cero", [] {
             obra({{"Terreno", cero}, {"Obra", uno}});
             prueba::Guion().propiedades.push_back({false, {{4, "0"}}});
         }, "El intervalo de cálculo tiene que ser mayor que cero", "Volumen entre dos MDT:"},
    };
    for (const Caso& c : casos) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        c.prepara();
        const int32_t n = Doc.NDibujos;
        Volumen_2_MDT(0, 0);
        ASSERT_FALSE(prueba::Guion().mostrados.empty()) << c.nombre;
        EXPECT_EQ(prueba::Guion().mostrados.back().texto, c.mensaje) << c.nombre;
        EXPECT_EQ(prueba::Guion().mostrados.back().titulo, c.titulo) << c.nombre;
        EXPECT_EQ(Doc.NDibujos, n) << c.nombre;
    }
    // Cancelled: nothing shown, nothing written.
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    obra({{"Terreno", cero}, {"Obra", uno}});
    prueba::Guion().propiedades.push_back({true, {}});
    Volumen_2_MDT(0, 0);
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_TRUE(prueba::Guion().Textos().isEmpty());
}

TEST_F(Volumen_Dos_MDT, SinDialogoParaLaPlataforma) {
    Ajuste_Guarda(Grupo_Quiloma, "Volumen", "Intervalo", 5);
    obra({{"Terreno", cero}, {"Otro", uno}, {"Plataforma", [](double, double) { return -1.0; }}});
    Volumen_2_MDT(-1, 1);
    EXPECT_TRUE(prueba::Guion().formularios.empty());
    EXPECT_DOUBLE_EQ(Volumenes.Totales.Volumen_Desmonte, 10000);
    EXPECT_EQ(Doc.Dibujos[4].Nombre, "Vol - Terreno");
    EXPECT_EQ(W.NPuntos, 21 * 21);
}

TEST_F(Volumen_Dos_MDT, ModeloDentroDeUnaPolilinea) {
    obra({{"Terreno", cero}, {"Obra", uno}}, 2);
    // A closed square 0..50 x 100..150 over the final model.
    const int32_t a = W.NPuntos + 1;
    for (auto [x, y] : {std::pair{0.0, 100.0}, {50.0, 100.0}, {50.0, 150.0}, {0.0, 150.0}}) {
        W.NPuntos++;
        W.PtoNum.Redim_Preserve(W.NPuntos), W.PtoX.Redim_Preserve(W.NPuntos), W.PtoY.Redim_Preserve(W.NPuntos);
        W.PtoZ.Redim_Preserve(W.NPuntos), W.PtoCod.Redim_Preserve(W.NPuntos), W.PtoTxt.Redim_Preserve(W.NPuntos);
        W.PtoCapa.Redim_Preserve(W.NPuntos);
        W.PtoX[W.NPuntos] = x, W.PtoY[W.NPuntos] = y, W.PtoZ[W.NPuntos] = 1, W.PtoCapa[W.NPuntos] = 1;
    }
    W.NPol = 1;
    W.Poli_Datos.Redim(1);
    W.Poli_Datos[1].NVertices = 5;
    W.Poli_Datos[1].Vertices.Redim(5);
    for (int k = 0; k < 5; ++k) W.Poli_Datos[1].Vertices[k + 1] = a + k % 4;
    W.Poli_Datos[1].Capa = 1;
    const int32_t ntri = W.NTri;
    Volumen_MDT_Pol(1);
    const Formulario_Propiedades& f = prueba::Guion().formularios.at(0);
    EXPECT_EQ(f.titulo, "Volumen MDT y POl:");
    EXPECT_EQ(f.campos[1].elementos, QStringList({"Terreno"}));
    EXPECT_EQ(f.campos[2].valor, "Obra");
    // Only the quarter inside the polyline counts; the final model keeps all its triangles.
    EXPECT_NEAR(Volumenes.Totales.Volumen_Terraplen, 2500, 1e-6);
    EXPECT_EQ(Doc.Dibujos[2].Triangulos.NTri, ntri);
    EXPECT_EQ(Doc.Dibujos[3].Nombre, "Vol - Obra");
    // The polyline's drawing was merged into the result, its model left out.
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(W.NTri + 1, 25 * 25 * 2);
}
