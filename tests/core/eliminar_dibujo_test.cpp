#include "work/constructores.h"
#include "core/dibujo_datos1.h"
#include "model/eliminar_dibujo.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;
using prueba::Obra_Lista;

namespace {
const QString Pla = tipos::Planta, Lon = tipos::Longitudinal;

void eje(int32_t i, int32_t e) { Doc.Dibujos[i].Perfil_Bloque.Eje = e; }
} // namespace

TEST(Eliminar_Dibujo, OneDrawingIsRefused) {
    Obra({{Pla, "Dibujo_1"}});
    for (const char* clave : {"5X", "PTL"}) {
        Eliminar_Dibujo(clave, -1, 0, 0);
        EXPECT_EQ(Doc.NDibujos, 1);
    }
    ASSERT_EQ(prueba::Guion().Textos().size(), 2);
    EXPECT_EQ(prueba::Guion().Textos()[0],
              "No se puede eliminar la carpeta\r\nSiempre tiene que existir una carpeta y un dibujo");
    EXPECT_EQ(prueba::Guion().mostrados[0].titulo, "Eliminar dibujo:");
    EXPECT_EQ(Sesion.Documento_Ocupado, 0);
}

TEST(Eliminar_Dibujo, SingleDrawingChoosesTheNewActive) {
    struct Caso {
        QString clave;
        int32_t activo;
        QStringList quedan;
        int32_t nuevo_activo;
    };
    const std::vector<std::pair<QString, QString>> obra = {{Pla, "1"}, {Lon, "2"}, {Pla, "3"}, {Lon, "4"}, {Lon, "5"}};
    for (const Caso& c : {Caso{"2", 1, {"PLANTA:1", "PLANTA:3", "LONGITUDINAL:4", "LONGITUDINAL:5"}, 3},
                          Caso{"X1", 1, {"LONGITUDINAL:2", "PLANTA:3", "LONGITUDINAL:4", "LONGITUDINAL:5"}, 2},
                          Caso{"5X", 3, {"PLANTA:1", "LONGITUDINAL:2", "PLANTA:3", "LONGITUDINAL:4"}, 2}}) {
        Obra(obra, c.activo);
        Eliminar_Dibujo(c.clave, -1, 0, 0);
        EXPECT_EQ(Obra_Lista(), c.quedan) << c.clave.toStdString();
        EXPECT_EQ(Doc.Dibujo_Actual, c.nuevo_activo) << c.clave.toStdString();
        EXPECT_EQ(Doc.Dibujos.Limite_Superior(), Doc.NDibujos);
    }
    // The only plan of a work that also holds profiles: drawing 1 becomes active.
    Obra({{Lon, "a"}, {Pla, "b"}, {Lon, "c"}}, 2);
    Eliminar_Dibujo("X2", -1, 0, 0);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
}

TEST(Eliminar_Dibujo, TheActiveDrawingKeepsItsEdits) {
    Obra({{Pla, "a"}, {Lon, "b"}, {Lon, "c"}}, 1);
    Punto_crea("1", 1, 1, 1, QString(), 0); // not packed yet
    Eliminar_Dibujo("3", -1, 0, 0);
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1);
    // Deleting by number leaves the first drawing of the deleted kind active, here drawing 2.
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
}

TEST(Eliminar_Dibujo, Folders) {
    // The axis group's key names the axis whose profiles go, whatever the current axis; axis 0
    // counts as axis 1.
    Obra({{Pla, "p"}, {tipos::Perfil, "e1"}, {tipos::Perfil, "e2"}, {tipos::Perfil, "e0"}, {tipos::Perfil, "e2b"}});
    eje(2, 1), eje(3, 2), eje(4, 0), eje(5, 2);
    Sesion.Eje_Actual = 1;
    Eliminar_Dibujo("PER2", -1, 0, 0);
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:p", "PERFIL:e1", "PERFIL:e0"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 3);

    // The plans folder when only the hidden data drawing remains.
    Obra({{Pla, "a"}, {tipos::Datos1, "d"}, {Pla, "b"}});
    Eliminar_Dibujo("PTL", -1, 0, 0);
    EXPECT_EQ(Obra_Lista(), QStringList({"DATOS1:d"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Sesion.Lote_Dibujos, 0);

    // A work made only of that kind is refused, profiles of several axes too.
    Obra({{tipos::Perfil, "x"}, {tipos::Perfil, "y"}});
    eje(2, 3);
    Eliminar_Dibujo("PER", -1, 0, 0);
    EXPECT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(prueba::Guion().mostrados.back().titulo, "Eliminar Carpeta:");
}

TEST(Eliminar_Dibujo, TheDataDrawingIndexFollowsTheTable) {
    Obra({{Pla, "a"}, {Lon, "b"}, {tipos::Datos1, ""}, {Lon, "c"}});
    Dibujos_Estado.Indice_DATOS1 = 3;
    Eliminar_Dibujo("2", -1, 0, 0);
    EXPECT_EQ(Dibujos_Estado.Indice_DATOS1, 2);
    EXPECT_EQ(Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Tipo, tipos::Datos1);
    Eliminar_Dibujo("PTL", -1, 0, 0);
    EXPECT_EQ(Dibujos_Estado.Indice_DATOS1, 1);
}
