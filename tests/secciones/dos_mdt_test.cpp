// Sections of two terrain models along an axis, and the volume between them by sections.
#include "commands/arnes.h"
#include "work/empaquetado.h"
#include "model/capas_crea.h"
#include "perfiles/modelo_prueba.h"
#include "road/transversales_2mdt.h"
#include "plano_prueba.h"
#include "seccion_prueba.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

TEST(Secciones_Dos_MDT, ListadoDeVolumenes) {
    const QString esperado = QStringLiteral(
        "                           Volumen entre dos MDT\r\n"
        "\r\n"
        " Nº   Nombre         Distancia    Sup.Desm.    Sup.Terr.      Vol.Desm.      Vol.Terr.\r\n"
        "----  ----------     ---------    ---------    ---------      ---------      ---------\r\n"
        "   1  PK 0+000            0.00         4.00         0.00          0.000          0.000\r\n"
        "   2  PK 0+010           10.00         6.00         1.00         50.000          5.000\r\n"
        "   3  PK 0+020_          10.00         2.00         3.00         40.000         20.000\r\n"
        "                                                             -------------   ------------\r\n"
        "Totales                                                          90.000 m3      25.000 m3\r\n");
    EXPECT_EQ(Volumen_2MDT_Listado({{"PK 0+000", 0, 4, 0}, {"PK 0+010", 10, 6, 1}, {"PK 0+020_largo", 10, 2, 3}}), esperado);
    // No section: the header, the separator and totals of 0.
    EXPECT_TRUE(Volumen_2MDT_Listado({}).endsWith(QStringLiteral("Totales") + QString(49, u' ') + QString(10, u' ') +
                                                   QStringLiteral("0.000 m3") + QString(7, u' ') + QStringLiteral("0.000 m3\r\n")));
}

namespace {

// Two plans of the same site: the initial terrain and, 1 m lower everywhere, the final one.
void dos_modelos() {
    Plano_Con_Modelo();
    Doc.Dibujos[1].Nombre = QStringLiteral("Inicial");
    Quiloma_Haz();
    Dibujo fin = Doc.Dibujos[1];
    fin.Nombre = QStringLiteral("Final");
    for (int32_t i = 1; i <= fin.Puntos.NPuntos; ++i) fin.Puntos.PtoZ[i] -= 1;
    Doc.Dibujos.Redim_Preserve(2);
    Doc.Dibujos[2] = fin;
    Doc.NDibujos = 2;
}

} // namespace

TEST(Secciones_Dos_MDT, EligeDosPlantasDistintas) {
    Obra_Un_Dibujo();
    int32_t a = 9, b = 9;
    Transversales_2MDT_Dialogo(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(Guion().Textos(), QStringList{QStringLiteral("Necesitas dos MDT")});
    dos_modelos();
    Guion().propiedades.push_back({false, {{2, "1"}, {3, "1"}}});
    Transversales_2MDT_Dialogo(a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Los dos MDT tienen que ser diferentes"));
    Transversales_2MDT_Dialogo(a, b);   // accepted as shown: the first and the last plan
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    const Formulario_Propiedades& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Transversales a dos MDT:"));
    EXPECT_EQ(f.campos[1].elementos, (QStringList{" 1 - Inicial", " 2 - Final"}));
    EXPECT_EQ(f.campos[2].seleccion, 2);
}

TEST(Secciones_Dos_MDT, SeccionesYVolumen) {
    dos_modelos();
    Poli_Prueba({{20, 50, 0}, {80, 50, 0}});
    Ejecuta_Orden(QStringLiteral("4206"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("Volumen de dos MDT"));
    Guion().propiedades.push_back({false, {}});          // the two plans as proposed
    Guion().propiedades.push_back(Ajustes_Transversales(10, 5, 5, 1000));
    Clic(50, 50);
    EXPECT_TRUE(Guion().informes.empty());
    // After the two plans: the longitudinal drawing, the sections at 0..50 (none at the end, 60),
    // then the listing.
    ASSERT_EQ(Doc.NDibujos, 2 + 1 + 6 + 1);
    EXPECT_EQ(Doc.Dibujos[3].Tipo, tipos::Longitudinal);
    EXPECT_EQ(Doc.Dibujos[3].Polilineas.NPol >= 2, true) << "both terrains";
    for (int32_t k = 0; k < 6; ++k) {
        const Dibujo& s = Doc.Dibujos[4 + k];
        EXPECT_EQ(s.Tipo, tipos::Perfil);
        EXPECT_EQ(s.Nombre, QStringLiteral("PK 1+0%1").arg(10 * k, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(s.Perfil_Bloque.Valores[0], 1000 + 10 * k);
        // Cut: the initial terrain 1 m over the final one across the 10 m of the section, closed
        // by the verticals at its ends.
        EXPECT_NEAR(s.Perfil_Bloque.Valores[4], 10, 1e-6);
        EXPECT_EQ(s.Perfil_Bloque.Valores[3], 0);
        EXPECT_EQ(s.Perfil_Bloque.Marca, k < 5 ? QStringLiteral("CUVICADO") : s.Perfil_Bloque.Marca);
    }
    const Dibujo& doc = Doc.Dibujos[10];
    EXPECT_EQ(doc.Tipo, tipos::Otros);
    EXPECT_EQ(Doc.Dibujo_Actual, 10);
    EXPECT_TRUE(doc.Dibujo_Opciones.contains(QStringLiteral("Totales")));
    double volumen = 0;
    for (int32_t k = 1; k < 6; ++k)
        volumen += (Doc.Dibujos[3 + k].Perfil_Bloque.Valores[4] + Doc.Dibujos[4 + k].Perfil_Bloque.Valores[4]) * 10 / 2;
    const QString totales = doc.Dibujo_Opciones.mid(doc.Dibujo_Opciones.indexOf(QStringLiteral("Totales")));
    EXPECT_NEAR(Val_Punto(totales.mid(7)), volumen, 0.05) << totales.toStdString();
    // Both plans carry the section lines and the same PK labels; the final plan has the axis copy.
    for (int32_t p : {1, 2}) {
        const Dibujo& d = Doc.Dibujos[p];
        int32_t capa = 0;
        for (int32_t c = 1; c <= d.Capas.NCapas; ++c)
            if (d.Capas.Capa_Datos[c].Nombre == QLatin1String("Transversales")) capa = c;
        ASSERT_GT(capa, 0) << p;
        QStringList rotulos;
        for (int32_t t = 1; t <= d.Textos.NTex; ++t)
            if (d.Textos.Texto_Datos[t].Capa == capa) rotulos << d.Textos.Texto_Datos[t].Texto;
        EXPECT_EQ(rotulos.size(), 6) << p;
        EXPECT_EQ(rotulos.value(1), QStringLiteral("PK 1+010")) << p;
    }
    EXPECT_EQ(Doc.Dibujos[2].Polilineas.NPol, 1 + 6) << "the axis copy and the six lines";
}

TEST(Secciones_Dos_MDT, SinVolumenYSinNada) {
    dos_modelos();
    Poli_Prueba({{20, 50, 0}, {45, 50, 0}});
    Guion().propiedades.push_back({false, {}});
    Guion().propiedades.push_back(Ajustes_Transversales(10));
    Ejecuta_Orden(QStringLiteral("4221"));
    Clic(30, 50);
    ASSERT_EQ(Doc.NDibujos, 2 + 1 + 3) << "sections at 0, 10, 20; no listing";
    EXPECT_EQ(Doc.Dibujo_Actual, 2) << "the final plan stays active";
    // A cancelled settings dialog adds nothing.
    Guion().propiedades.push_back({false, {}});
    Guion().propiedades.push_back({true, {}});
    Ejecuta_Orden(QStringLiteral("4221"));
    Clic(30, 50);
    EXPECT_EQ(Doc.NDibujos, 6);
}
