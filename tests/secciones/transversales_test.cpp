// Terrain sections along a polyline ("4205") and at a typed distance ("4208"), from their codes
// and clicks, with the settings dialog and the questions answered by script.
#include "commands/arnes.h"
#include "core/claves.h"
#include "work/empaquetado.h"
#include "core/numeros_texto.h"
#include "model/capas_crea.h"
#include "perfiles/modelo_prueba.h"
#include "platform/ajustes.h"
#include "road/perfil_ventana.h"
#include "road/transversales_poli.h"
#include "plano_prueba.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

std::vector<int32_t> perfiles() {
    std::vector<int32_t> r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Perfil) r.push_back(i);
    return r;
}

QStringList nombres_perfiles() {
    QStringList r;
    for (int32_t i : perfiles()) r << Doc.Dibujos[i].Nombre;
    return r;
}

int32_t longitudinales() {
    int32_t n = 0;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) n += Doc.Dibujos[i].Tipo == tipos::Longitudinal;
    return n;
}

// Command 4205 on polyline `pol`, picked at (x, y).
void secciones_a_lo_largo(double x, double y) {
    Ejecuta_Orden(QStringLiteral("4205"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Perfi_Transv_Poli"));
    Clic(x, y);
}

} // namespace

TEST(Secciones_Transversales, CadaIntervaloUnPerfilConSuRotuloEnPlanta) {
    Plano_Con_Modelo();
    const int32_t pol = Poli_Prueba({{20, 50, 0}, {45, 50, 0}});
    Guion().propiedades.push_back(Ajustes_Transversales(10, 5, 6, 1000));
    secciones_a_lo_largo(30, 50);
    EXPECT_TRUE(Guion().informes.empty());
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << "the command ends";
    // A longitudinal drawing of the terrain first, then the sections at 0, 10, 20 and 25 from the
    // PK origin.
    EXPECT_EQ(longitudinales(), 1);
    EXPECT_EQ(nombres_perfiles(), (QStringList{"PK 1+000", "PK 1+010", "PK 1+020", "PK 1+025"}));
    const Dibujo& s = Doc.Dibujos[perfiles()[1]];
    EXPECT_EQ(s.Perfil_Bloque.Eje, 1);
    EXPECT_DOUBLE_EQ(s.Perfil_Bloque.Valores[0], 1010);
    EXPECT_EQ(s.Perfil_Bloque.Marca, QStringLiteral("200.00000")) << "the direction towards the right end";
    EXPECT_NEAR(s.Perfil_Bloque.Datos[2], 30, 1e-6);
    EXPECT_NEAR(s.Perfil_Bloque.Datos[3], 50, 1e-6);
    // The section runs 5 m left (north) and 6 m right (south) of the axis.
    EXPECT_NEAR(s.Perfil_Bloque.Datos[1], 55, 1e-6);
    EXPECT_NEAR(s.Perfil_Bloque.Datos[5], 44, 1e-6);
    const Conjunto_Puntos& p = s.Puntos;
    EXPECT_NEAR(p.PtoX[1], -5, 1e-6);
    EXPECT_NEAR(p.PtoX[s.Polilineas.Poli_Datos[1].NVertices], 6, 1e-6);
    EXPECT_NEAR(s.Perfil_Bloque.Valores[1], Malla::Aleatoria(10, 10, 10).Modelo().Corta(30, 55, 30, 44)[0].Z, 10);

    // In the plan: the polyline is the plan axis (kind -603), its points on "Eje_Final", a layer
    // "Perfiles" with a line and a label per section; the settings kept with the plan.
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(W.Poli_Datos[pol].Vertices[0], -603);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[W.Poli_Datos[pol].Vertices[1]]].Nombre, QStringLiteral("Eje_Final"));
    const int32_t capa = Capa_Numero(QStringLiteral("Perfiles"));
    ASSERT_GT(capa, 0);
    QStringList rotulos;
    for (int32_t i = 1; i <= W.NTex; ++i)
        if (W.Texto_Datos[i].Capa == capa) rotulos << W.Texto_Datos[i].Texto;
    EXPECT_EQ(rotulos, (QStringList{"PK 1+000", "PK 1+010", "PK 1+020", "PK 1+025"}));
    int32_t lineas = 0;
    for (int32_t i = 1; i <= W.NPol; ++i) lineas += W.Poli_Datos[i].Capa == capa;
    EXPECT_EQ(lineas, 4);
    EXPECT_EQ(Clave_Lee(QStringLiteral("P_Hch")), QStringLiteral("Si"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("P_Par")), QStringLiteral("10"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("P_Pko")), QStringLiteral("1000"));
    EXPECT_EQ(Clave_Lee(QStringLiteral("P_POL")), QString::number(pol));
}

TEST(Secciones_Transversales, LosViejosSeSustituyenSoloAlTerminar) {
    Plano_Con_Modelo();
    Poli_Prueba({{20, 50, 0}, {45, 50, 0}});
    Guion().propiedades.push_back(Ajustes_Transversales(10));
    secciones_a_lo_largo(30, 50);
    ASSERT_EQ(perfiles().size(), 4u);
    const int32_t capas = W.NCapas;

    // No to the question: nothing changes, the polyline keeps its kind and layer.
    Guion().respuestas.push_back(msg::RespNo);
    secciones_a_lo_largo(30, 50);
    EXPECT_EQ(Guion().Textos().back(),
              QStringLiteral("Exiten 4 Perfiles Transversales que se eliminaran\r\n¿Quieres continuar?"));
    EXPECT_EQ(perfiles().size(), 4u);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[0], -603);

    // Yes, then a cancelled dialog: still nothing.
    Guion().respuestas.push_back(msg::RespSi);
    Guion().propiedades.push_back({true, {}});
    secciones_a_lo_largo(30, 50);
    EXPECT_EQ(perfiles().size(), 4u);
    EXPECT_EQ(Capa_Numero(QStringLiteral("Perfiles")) > 0, true);

    // Yes and a new interval: the old set goes and the new one takes its place; the layer
    // "Perfiles" is made again, not added.
    Guion().respuestas.push_back(msg::RespSi);
    Guion().propiedades.push_back(Ajustes_Transversales(25));
    secciones_a_lo_largo(30, 50);
    EXPECT_EQ(nombres_perfiles(), (QStringList{"PK 0+000", "PK 0+025"}));
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_EQ(longitudinales(), 2);
}

TEST(Secciones_Transversales, UnSoloPerfilViejoTambienSeSustituye) {
    Plano_Con_Modelo();
    Poli_Prueba({{20, 50, 0}, {45, 50, 0}});
    Quiloma_Haz();
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim_Preserve(2);
    Doc.Dibujos[2].Tipo = tipos::Perfil;
    Doc.Dibujos[2].Nombre = QStringLiteral("viejo");
    Guion().respuestas.push_back(msg::RespSi);
    Guion().propiedades.push_back(Ajustes_Transversales(30));
    secciones_a_lo_largo(30, 50);
    EXPECT_EQ(Guion().Textos().front(),
              QStringLiteral("Exiten 1 Perfiles Transversales que se eliminaran\r\n¿Quieres continuar?"));
    EXPECT_EQ(nombres_perfiles(), (QStringList{"PK 0+000", "PK 0+025"}));
}

TEST(Secciones_Transversales, ElDialogoPropongaLoGuardadoEnElPlano) {
    Plano_Con_Modelo();
    Poli_Prueba({{20, 50, 0}, {45, 50, 0}});
    Guion().propiedades.push_back(Ajustes_Transversales(12.5, 7, 8));
    secciones_a_lo_largo(30, 50);
    // Another work changed the registry since: the plan's own values come back into the dialog.
    Ajuste_Guarda(Grupo_Quiloma, QStringLiteral("Transv. Terreno"), QStringLiteral("Distancia parcial"), 99);
    Guion().respuestas.push_back(msg::RespNo);
    secciones_a_lo_largo(30, 50);
    Guion().respuestas.push_back(msg::RespSi);
    Guion().propiedades.push_back({true, {}});
    secciones_a_lo_largo(30, 50);
    const Formulario_Propiedades& f = Guion().formularios.back();
    EXPECT_EQ(f.campos[1].valor, QStringLiteral("12.5"));
    EXPECT_EQ(f.campos[2].valor, QStringLiteral("7"));
}

TEST(Secciones_Transversales, PuntosArrobaYSentidoInverso) {
    Plano_Con_Modelo();
    Poli_Prueba({{20, 50, 0}, {37, 50, 0}, {43, 50, 0}}, 0, 1, {QString(), QStringLiteral("R=30@"), QString()});
    Guion().respuestas.push_back(msg::RespSi);
    Guion().propiedades.push_back(Ajustes_Transversales(10));
    secciones_a_lo_largo(30, 50);
    EXPECT_EQ(Guion().Textos().front(),
              QStringLiteral("La polilínea seleccionada tiene  1 puntos con el codigo especial <@>\r\n"
                             "¿Quieres sacar perfiles complemntarios en esos puntos?"));
    EXPECT_EQ(nombres_perfiles(), (QStringList{"PK 0+000", "PK 0+010", "PK 0+017", "PK 0+020", "PK 0+023"}));

    // Walked from the last vertex: the first section stands there.
    Guion().respuestas.push_back(msg::RespSi);   // replace
    Guion().respuestas.push_back(msg::RespNo);   // no complementary sections
    Guion().propiedades.push_back(Ajustes_Transversales(10, 5, 5, 0, 1));
    secciones_a_lo_largo(30, 50);
    const Dibujo& primero = Doc.Dibujos[perfiles()[0]];
    EXPECT_EQ(primero.Nombre, QStringLiteral("PK 0+000"));
    EXPECT_NEAR(primero.Perfil_Bloque.Datos[2], 43, 1e-6);
    EXPECT_EQ(primero.Perfil_Bloque.Marca, QStringLiteral("400.00000")) << "walking west, the right end lies north";
}

TEST(Secciones_Transversales, PerfilPorPKPropuestoAlClic) {
    Plano_Con_Modelo();
    const int32_t pol = Poli_Prueba({{20, 20, 0}, {30, 20, 0}, {30, 35, 0}, {60, 35, 0}});
    Ejecuta_Orden(QStringLiteral("4208"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Pk de Pol"));
    Guion().entradas.push_back(QStringLiteral("12"));
    Guion().propiedades.push_back(Ajustes_Transversales(50, 4, 4));
    Clic(34, 35);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.front().tipo, QStringLiteral("entrada"));
    EXPECT_EQ(Guion().mostrados.front().texto, QStringLiteral("Añadir Perfil por PK:"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Pk de Pol")) << "the command stays for the next click";
    // One section at 12, on the second segment; the plan is active again after the sort.
    ASSERT_EQ(perfiles().size(), 1u);
    const Dibujo& s = Doc.Dibujos[perfiles()[0]];
    EXPECT_EQ(s.Nombre, QStringLiteral("PK 0+012"));
    EXPECT_NEAR(s.Perfil_Bloque.Datos[2], 30, 1e-6);
    EXPECT_NEAR(s.Perfil_Bloque.Datos[3], 22, 1e-6);
    EXPECT_EQ(longitudinales(), 1);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planta);
    EXPECT_EQ(W.Poli_Datos[pol].Vertices[0], -600);
    EXPECT_GT(Capa_Numero(QStringLiteral("Perfiles")), 0);
}

TEST(Secciones_Transversales, PerfilPorPKRechazosYDistanciaMasLarga) {
    Plano_Con_Modelo();
    const int32_t pol = Poli_Prueba({{20, 20, 0}, {30, 20, 0}, {30, 35, 0}, {60, 35, 0}});
    Transversales_por_Pk(pol, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("La distancia tiene que ser mayor que cero")});
    EXPECT_EQ(Doc.NDibujos, 1);

    // Beyond the polyline's length: no section, but the longitudinal drawing and the layer.
    Guion().propiedades.push_back(Ajustes_Transversales(50));
    const int32_t capas = W.NCapas;
    Transversales_por_Pk(pol, 56);
    EXPECT_TRUE(perfiles().empty());
    EXPECT_EQ(longitudinales(), 1);
    EXPECT_EQ(W.NCapas, capas + 1);
}
