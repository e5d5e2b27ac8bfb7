// A work's file life in the main window, as a user drives it through the commands: open, save
// as, quick save, undo and redo, append.
#include "ajustes_limpios.h"
#include "qlm_rutas.h"
#include "dibujo_pintado.h"
#include "commands/despachador.h"
#include "work/constructores.h"
#include "core/estado.h"
#include "model/fichero_anadir.h"
#include "work/fichero_estado.h"
#include "core/fichero_top.h"
#include "prueba_util.h"
#include "shell/area_dibujo.h"
#include "shell/f_qlm.h"
#include "work/vista.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace qlm;

namespace {

int32_t puntos_en(const QString& ruta) {
    const Top_Lectura l = Top_Fichero_Lee(ruta);
    return l.ok ? l.documento.Dibujos[1].Puntos.NPuntos : -1;
}

} // namespace

using ObraVentana = Ajustes_Limpios;

TEST_F(ObraVentana, AbrirGuardarDeshacerYAnadir) {
    QTemporaryDir dir;
    const QString obra = dir.filePath(QStringLiteral("obra.top"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Levantamiento.top"), obra));
    F_qlm f;
    f.Form_Load();
    f.resize(1200, 800);
    f.show();
    auto& g = prueba::Guion();

    // Opened and drawn on the dark grey of a first run.
    g.ficheros.push_back(obra);
    Ejecuta_Orden(QStringLiteral("1201"));
    ASSERT_EQ(W.NPuntos, 54);
    EXPECT_EQ(f.draw->grab().toImage().pixel(2, 2), qRgb(48, 52, 48));
    EXPECT_GT(prueba::Pintados(f), 200);

    // Saved under another name, then a point added and saved quickly without a question.
    const QString copia = dir.filePath(QStringLiteral("copia.Top"));
    g.ficheros.push_back(dir.filePath(QStringLiteral("copia")));
    Ejecuta_Orden(QStringLiteral("1203"));
    EXPECT_EQ(Fichero_Estado.Ruta, copia);
    EXPECT_EQ(puntos_en(copia), 54);
    Punto_crea(QStringLiteral("55"), W.PtoX[1] + 5, W.PtoY[1] + 5, 0, QString(), 1);
    const size_t preguntas = g.peticiones_fichero.size();
    Ejecuta_Orden(QStringLiteral("1202"));
    EXPECT_EQ(g.peticiones_fichero.size(), preguntas);
    EXPECT_EQ(puntos_en(copia), 55);

    // Undo takes the point away and redraws; redo brings it back.
    const int32_t redibujos = Vista.Redibujo_Contador;
    Ejecuta_Orden(QStringLiteral("1002"));
    EXPECT_EQ(W.NPuntos, 54);
    EXPECT_GT(Vista.Redibujo_Contador, redibujos);
    Ejecuta_Orden(QStringLiteral("1003"));
    EXPECT_EQ(W.NPuntos, 55);

    // The first work appended as a block drawing; the active drawing stays.
    g.ficheros.push_back(obra);
    Fichero_Anadir();
    ASSERT_GE(Doc.NDibujos, 3);
    EXPECT_EQ(Doc.Dibujos[Doc.NDibujos].Tipo, tipos::Bloque);
    EXPECT_EQ(Doc.Dibujos[Doc.NDibujos].Puntos.NPuntos, 54);
    EXPECT_EQ(W.NPuntos, 55);
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
    if (qEnvironmentVariableIsSet("QLM_CAPTURA")) f.grab().save(qEnvironmentVariable("QLM_CAPTURA"));
    EXPECT_TRUE(g.informes.empty());
}
