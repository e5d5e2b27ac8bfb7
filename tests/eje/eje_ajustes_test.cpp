// The settings of the linear work between the work's DATOS1 slots and the settings store.
#include "core/dibujo_datos1.h"
#include "core/estado.h"
#include "platform/ajustes.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "obra_eje.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

class Ajustes_Eje : public prueba::Obra_Eje {
protected:
    static QString almacen(const char* clave) {
        return Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, QString::fromUtf8(clave), QStringLiteral("?"));
    }
};

} // namespace

TEST_F(Ajustes_Eje, NewWorkTakesTheStoreDefaults) {
    Clo_Propiedades_Taludes();
    const auto& o = Eje_Estado.Obra_Taludes;
    const char* textos[] = {"2/1", "1/2", "2/1", "1/2"};
    const double razones[] = {0.5, 2, 0.5, 2};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(o.Talud[size_t(k)].Texto, QString::fromUtf8(textos[k]));
        EXPECT_EQ(o.Talud[size_t(k)].Razon, razones[k]);
        EXPECT_EQ(o.Talud[size_t(k)].Paso_V, razones[k]);
        // The typical section reads its copy as "H/V".
        EXPECT_EQ(o.Talud[size_t(k)].Texto_Seccion, QString::fromUtf8(textos[k]));
    }
    // The work now holds its own settings, and memory and work agree on one interval.
    EXPECT_TRUE(Obra_Con_Ajustes());
    EXPECT_EQ(Ranura_DATOS1(105).Y, 20);
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.Intervalo, 20);
    EXPECT_EQ(Ranura_DATOS1(106).X, 30);
    EXPECT_EQ(Ranura_DATOS1(107).Y2, 3);
    EXPECT_EQ(Ranura_DATOS1(108).X3, 1);
    EXPECT_EQ(Ranura_DATOS1(109).X, 65280);
    EXPECT_EQ(Ranura_DATOS1(109).Y2, 255);
    Clo_Propiedades_Taludes();
    EXPECT_EQ(Eje_Estado.Eje_Ajustes.Intervalo, 20);
    EXPECT_EQ(Eje_Ajustes_Vigentes(), Eje_Estado.Eje_Ajustes);
}

// The work's own settings win, and the store keeps the user's values: the next new work takes
// those, not the settings of a work merely opened before.
TEST_F(Ajustes_Eje, WorkSlotsWinAndLeaveTheStoreAlone) {
    Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), 10);
    Ajuste_Eje_Guarda(QStringLiteral("Ancho Izq"), 30);
    Ranura_DATOS1(105).Y = 25;
    Ranura_DATOS1(106).X = 12;
    Ranura_DATOS1(108).X3 = 0;
    Ranura_DATOS1(109).X = 255;
    Clo_Propiedades_Taludes();
    const auto& a = Eje_Estado.Eje_Ajustes;
    EXPECT_EQ(a.Intervalo, 25);
    EXPECT_EQ(a.Ancho_Izq, 12);
    EXPECT_EQ(a.Etiq_Esp, QStringLiteral("0"));
    EXPECT_EQ(a.Color_Eje, 255);
    EXPECT_EQ(almacen("Intervalo"), QStringLiteral("10"));
    EXPECT_EQ(almacen("Ancho Izq"), QStringLiteral("30"));
    EXPECT_EQ(almacen("Color Eje"), QStringLiteral("?"));
    EXPECT_EQ(Eje_Ajustes_Vigentes(), a);
}

// The load a dialog makes before the user answers gives the settings of the full load and writes
// nothing of the work; once confirmed, Ajustes_Eje_A_Obra leaves the work as the full load would
// have, whether the work held settings of its own or not (then all sixteen, not only those the
// dialog writes).
TEST_F(Ajustes_Eje, LoadForADialogWritesTheWorkOnlyOnceConfirmed) {
    for (const bool propios : {false, true}) {
        SCOPED_TRACE(propios ? "work with its own settings" : "work without settings");
        Nuevo_FF();
        Ajuste_Eje_Guarda(QStringLiteral("Ancho Izq"), 0);   // taken as 20, into the work and memory alike
        Ajuste_Eje_Guarda(QStringLiteral("Color Eje"), 255);
        if (propios) {
            Ranura_DATOS1(105).Y = 25;
            Ranura_DATOS1(106).Y2 = 12;
            Ranura_DATOS1(109).X = 65535;
        }
        Ranura_DATOS1(100).Texto = QStringLiteral("3/2");
        const Documento antes = Doc;
        Clo_Propiedades_Taludes_Lee();
        EXPECT_TRUE(Doc == antes);
        const Eje_Ajustes_Datos leidos = Eje_Estado.Eje_Ajustes;
        const Obra_Taludes_Datos taludes = Eje_Estado.Obra_Taludes;
        Ajustes_Eje_A_Obra();
        EXPECT_EQ(Eje_Estado.Eje_Ajustes, leidos);
        EXPECT_EQ(Obra_Con_Ajustes(), true);
        const Documento confirmada = Doc;
        Doc = antes;
        Clo_Propiedades_Taludes();
        EXPECT_EQ(Eje_Estado.Eje_Ajustes, leidos);
        EXPECT_EQ(Eje_Estado.Obra_Taludes, taludes);
        EXPECT_TRUE(Doc == confirmada);
        EXPECT_EQ(Ranura_DATOS1(106).X, propios ? 0 : 20);
        EXPECT_EQ(Ranura_DATOS1(109).X, propios ? 65535 : 255);
    }
}

TEST_F(Ajustes_Eje, StoredIntervalOfZeroOrLessIsRefused) {
    for (double malo : {0.0, -5.0}) {
        Nuevo_FF();
        Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), malo);
        Clo_Propiedades_Taludes();
        EXPECT_EQ(Eje_Estado.Eje_Ajustes.Intervalo, 20) << malo;
        EXPECT_EQ(Ranura_DATOS1(105).Y, 20) << malo;
    }
}

TEST_F(Ajustes_Eje, SlopeTexts) {
    // One empty text: all four take their defaults.
    const char* uno[] = {"3/2", "", "1/1", "1/2"};
    for (int k = 0; k < 4; ++k) Ranura_DATOS1(100 + k).Texto = QString::fromUtf8(uno[k]);
    Clo_Propiedades_Taludes();
    EXPECT_EQ(Eje_Estado.Obra_Taludes.Talud[0].Texto, QStringLiteral("2/1"));
    // A text shorter than 3 characters alone takes its default; a change clears the computed flag.
    const char* dos[] = {"3/2", "1", "1/1", "0/1"};
    for (int k = 0; k < 4; ++k) Ranura_DATOS1(100 + k).Texto = QString::fromUtf8(dos[k]);
    Eje_Estado.Obra_Calculada = -1;
    Clo_Propiedades_Taludes();
    const auto& t = Eje_Estado.Obra_Taludes.Talud;
    EXPECT_EQ(t[0].Texto, QStringLiteral("3/2"));
    EXPECT_NEAR(t[0].Razon, 2.0 / 3, 1e-12);
    EXPECT_EQ(t[1].Texto, QStringLiteral("1/2"));
    EXPECT_EQ(t[2].Razon, 1);
    // A slope of 0 reads -1 without any message: none was asked for.
    EXPECT_EQ(t[3].Razon, -1);
    EXPECT_EQ(Eje_Estado.Obra_Calculada, 0);
    EXPECT_TRUE(prueba::Guion().mostrados.empty());
}
