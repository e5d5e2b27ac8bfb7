// The colours of the terrain model: the density list and the sizes of the ramps, the height and
// slope legends, and the colouring by closed polylines with its report.
#include "mdt_prueba.h"

#include "commands/despachador.h"
#include "core/numeros_texto.h"
#include "view/colores_z.h"
#include "terrain/leyendas_mdt.h"
#include "view/redibujo_ligero.h"
#include "view/tri_color_capa.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

// Entries each ramp writes for each item of the density list.
TEST(Colores, TamanoDeLasRampasPorDensidad) {
    const struct {
        const char* item;
        size_t defecto, rojo, calido, blanco_azul, dos_lados;
    } casos[] = {{"x8", 10, 4, 9, 11, 6},       {"x16", 15, 6, 19, 17, 10},  {"x32", 25, 10, 35, 29, 18},
                 {"x64", 45, 18, 74, 53, 35},   {"x128", 85, 35, 147, 102, 69}, {"x256", 160, 68, 294, 199, 136},
                 {"otro", 15, 6, 19, 17, 10}};
    Obra_MDT();
    for (const auto& c : casos) {
        Colores(QString::fromUtf8(c.item));
        Colores_Z_Tabla();
        EXPECT_EQ(Colores_Z.Tabla.size(), c.defecto) << c.item;
        Colores_Z_Rojos();
        EXPECT_EQ(Colores_Z.Tabla.size(), c.rojo) << c.item;
        Colores_Z_Azules();
        EXPECT_EQ(Colores_Z.Tabla.size(), c.rojo) << c.item;
        Colores_Z_Calidos();
        EXPECT_EQ(Colores_Z.Tabla.size(), c.calido) << c.item;
        Colores_Z_Blanco_Azul();
        EXPECT_EQ(Colores_Z.Tabla.size(), c.blanco_azul) << c.item;
        Colores_Z_del_Dibujo();
        EXPECT_EQ(Colores_Z.Tabla.size(), c.dos_lados) << c.item;
        EXPECT_EQ(Colores_Z.Colores_Z_Pasos, std::max<int32_t>(1, int32_t(c.dos_lados) - 2));
    }
}

namespace {

// A model from height 92.5 up to 101.5.
void modelo_colores() {
    Obra_MDT();
    Malla_Cuadrada(0, 0, 90, 3, [](double x, double) { return 92.5 + x / 10; });
}

QStringList etiquetas(const Formulario_Propiedades& f) {
    QStringList r;
    for (const auto& c : f.campos) r << c.etiqueta;
    return r;
}

} // namespace

// Codes 9333 and 9332: ten rows from the top of the model down, whole heights in between.
TEST(Leyendas, CotasDeArribaAAbajo) {
    modelo_colores();
    Ejecuta_Orden(QStringLiteral("9333"));
    ASSERT_EQ(Guion().formularios.size(), 1u);
    const auto& f = Guion().formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("MDT en color rojo por cotas:"));
    QStringList esperadas{QStringLiteral("Z =        101.500")};
    for (int z = 100; z >= 93; --z) esperadas << QStringLiteral("Z = ") + QString::number(z).rightJustified(10);
    esperadas << QStringLiteral("Z =         92.500");
    EXPECT_EQ(etiquetas(f), esperadas);
    EXPECT_EQ(f.campos[0].tipo, campo::Color);
    EXPECT_EQ(f.campos[1].valor.toInt(), Color_de_Z(100, 101.5, 92.5));
    EXPECT_EQ(f.campos[9].valor.toInt(), Colores_Z.Tabla[0]);
    // The drawing's ramp: the same rows, coloured around the reference height.
    Ejecuta_Orden(QStringLiteral("9341"));
    ASSERT_EQ(Guion().formularios.size(), 2u);
    EXPECT_EQ(etiquetas(Guion().formularios[1]), esperadas);
    EXPECT_EQ(Guion().formularios[1].campos[3].valor.toInt(), Color_Por_Cota(98));
}

TEST(Leyendas, Pendientes) {
    Obra_MDT();
    Ejecuta_Orden(QStringLiteral("9331"));
    ASSERT_EQ(Guion().formularios.size(), 1u);
    const auto& f = Guion().formularios[0];
    EXPECT_EQ(f.titulo, QStringLiteral("MDT: color por pendientes:"));
    ASSERT_EQ(f.campos.size(), 10u);
    EXPECT_EQ(f.campos[0].etiqueta, QStringLiteral("de  70.00000  a  100.00000"));
    EXPECT_EQ(f.campos[0].valor.toInt(), 250 * 256);
    EXPECT_EQ(f.campos[9].etiqueta, QStringLiteral("de  0.00000  a  0.50000"));
}

// Code 2615: the triangles inside closed polylines take their layers' colours, and the report
// counts the triangles coloured (not the size of the list).
TEST(Colores_por_polilineas, InformeSegunLasPolilineas) {
    modelo_colores();
    Capa_Anade(QStringLiteral("Zona"), -1, 255, 0);
    // Through the model's own points (0, 0), (60, 0), (60, 60), (0, 60): eight triangles inside.
    Polilinea({1, 3, 11, 9, 1}, 0, 2);
    Ejecuta_Orden(QStringLiteral("2615"));
    EXPECT_EQ(W.MDT_Color_Por_Pol, -1);
    int32_t coloreados = 0;
    for (int32_t k : Tri_Color.Tri_Color_Capa.Datos()) coloreados += k == 2;
    EXPECT_EQ(coloreados, 8);
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("Coloreados") + Numero_Con_Blanco(coloreados) +
                                           QStringLiteral(" triángulos interiores a 1 polilíneas cerradas del MDT"));
    W.Ver_Flags.Polilineas_Ver = 0;
    Ejecuta_Orden(QStringLiteral("2615"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("No hay polilíneas activadas"));
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Poli_Datos[1].NVertices = 4;         // open
    Ejecuta_Orden(QStringLiteral("2615"));
    EXPECT_EQ(Guion().Textos().last(), QStringLiteral("No hay polilíneas cerradas en el MDT para colorear sus triángulos"));
}
