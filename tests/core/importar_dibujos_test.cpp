/*
 * Checks that drawings of another work file are appended to the open work, and which forms,
 * messages and file dialogs that brings up. A helper writes a real file into a temporary folder,
 * and the tests queue the answers to the file chooser and the form in the script returned by
 * prueba::Guion(). Answers have to be queued before the call that uses them. Afterwards the tests
 * read the drawing table in Doc, the unpacked drawing in W and the requests the script recorded.
 */
#include "work/constructores.h"
#include "core/fichero_top.h"
#include "work/importar_dibujos.h"
#include "work/anade_quiloma_sel.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra_Lista;

namespace {

// Writes a work of (kind, name) drawings, each holding as many points as its position, and
// returns its path.
QString obra_en_fichero(const QTemporaryDir& dir, const std::vector<std::pair<QString, QString>>& dibujos) {
    Documento d;
    d.NDibujos = int32_t(dibujos.size());
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(d.NDibujos);
    for (int32_t i = 1; i <= d.NDibujos; ++i) {
        Dibujo& r = d.Dibujos[i];
        r.Tipo = dibujos[size_t(i - 1)].first;
        r.Nombre = dibujos[size_t(i - 1)].second;
        r.Puntos.NPuntos = i;
        // Only the count and the X array are filled in: the tests compare point counts, never
        // coordinates.
        r.Puntos.PtoX.Redim(i);
    }
    QByteArray bytes;
    QString error;
    // EXPECT, not ASSERT: a helper that returns a value cannot use ASSERT, so a failed write is
    // reported here and the path is still returned.
    EXPECT_TRUE(Top_Escribe(d, bytes, error));
    const QString ruta = dir.filePath("otra.top");
    EXPECT_TRUE(Top_Fichero_Escribe(ruta, bytes, error));
    return ruta;
}

// The two plans are kept apart so that position in a list differs from position in the file. The
// nameless DATOS1 drawing is in no expected list: seven entries give at most six imported
// drawings.
const std::vector<std::pair<QString, QString>> Otra = {
    {tipos::Planta, "P1"}, {tipos::Longitudinal, "L1"}, {tipos::Datos1, ""}, {tipos::Otros, "Doc"},
    {tipos::Planta, "P2"}, {tipos::Bloque, "B"}, {tipos::Planos, "Plano 1"}};

} // namespace

TEST(Importar_Dibujos, EachModeAppendsItsDrawings) {
    QTemporaryDir dir;
    const QString ruta = obra_en_fichero(dir, Otra);
    struct Caso {
        QString modo;
        QString posicion;
        QStringList anadidos;
    };
    // The one-drawing list goes kind by kind: the second entry is the second plan.
    for (const Caso& c : {Caso{"D", "2", {"PLANTA:P2"}},
                          Caso{"C", "1", {"PLANTA:P1", "PLANTA:P2"}},
                          Caso{"T", "1", {"PLANTA:P1", "LONGITUDINAL:L1", "OTROS:Doc", "PLANTA:P2", "BLOQUE:B", "PLANOS:Plano 1"}}}) {
        // The work is rebuilt for each mode, so each starts with one drawing; the file on disk is
        // shared by the three.
        prueba::Obra({{tipos::Planta, "Mio"}});
        Punto_crea("1", 1, 1, 1, QString(), 0);
        auto& g = prueba::Guion();
        g.ficheros.push_back(ruta);
        // The first value is true for a cancelled form. Field numbers count from 1, so field 3 is
        // campos[2], the list of drawings.
        g.propiedades.push_back({false, {{3, c.posicion}}});
        Importar_Dibujos(c.modo);
        EXPECT_EQ(Obra_Lista(), QStringList{"PLANTA:Mio"} + c.anadidos) << c.modo.toStdString();
        EXPECT_EQ(Doc.Dibujo_Actual, 2);
        EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 1); // packed before the import
        // In mode D that drawing is P2, fifth in the file and so written with five points; in C
        // and T it is P1, with one.
        EXPECT_EQ(W.NPuntos, Doc.Dibujos[2].Puntos.NPuntos); // the first imported one is unpacked
        EXPECT_EQ(g.formularios.back().campos[0].valor, "otra.top");
    }
}

TEST(Importar_Dibujos, SilentTakesTheWholeFileOnly) {
    QTemporaryDir dir;
    QString ruta = obra_en_fichero(dir, Otra);
    prueba::Obra({{tipos::Planta, "Mio"}});
    Anade_Quiloma_Sel(ruta, "T", -1);
    // The path argument doubles as the result and comes back as "Ok", which is why the path is
    // made again before the next call.
    EXPECT_EQ(ruta, "Ok");
    // One drawing of its own plus the six that are not DATOS1.
    EXPECT_EQ(Doc.NDibujos, 7);
    ruta = obra_en_fichero(dir, Otra);
    Anade_Quiloma_Sel(ruta, "D", -1);
    // Asking silently for one drawing adds nothing: the count stays at 7, and no form is opened to
    // choose it.
    EXPECT_EQ(Doc.NDibujos, 7);
    EXPECT_TRUE(prueba::Guion().formularios.empty());
}

TEST(Importar_Dibujos, ChooserTexts) {
    QTemporaryDir dir;
    const QString ruta = obra_en_fichero(dir, {{tipos::Planta, "P"}, {tipos::Datos1, ""}, {tipos::Otros, "D"}});
    auto& g = prueba::Guion();
    for (const char* modo : {"D", "C", "T"}) {
        g.ficheros.push_back(ruta);
        // The form is cancelled, yet the script still records its texts; the work must keep its
        // single drawing.
        g.propiedades.push_back({true, {}});
        prueba::Obra({{tipos::Planta, "Mio"}});
        Importar_Dibujos(modo);
        EXPECT_EQ(Doc.NDibujos, 1);
    }
    ASSERT_EQ(g.formularios.size(), 3u);
    EXPECT_EQ(g.peticiones_fichero[0].titulo, "Importar un Dibujo Quiloma:");
    EXPECT_EQ(g.peticiones_fichero[1].titulo, "Importar Carpeta de Dibujos Quiloma:");
    EXPECT_EQ(g.peticiones_fichero[2].titulo, "Importar Dibujos Quiloma:");
    EXPECT_EQ(g.peticiones_fichero[0].filtro, "Quiloma (*.top)|*.top");
    const auto& d = g.formularios[0];
    EXPECT_EQ(d.titulo, "Importar un Dibujo de Quiloma (Top):");
    // The document D is not offered here, though the whole-file list below does include it.
    EXPECT_EQ(d.campos[2].elementos, QStringList({"Planta - P"}));
    const auto& c = g.formularios[1];
    EXPECT_EQ(c.titulo, "Importar Carpeta de Quiloma (Top):");
    EXPECT_EQ(c.campos[1].etiqueta, "Dibujos Existent.- ");
    // The folder list shows a count for each kind, also for those the file does not have.
    EXPECT_EQ(c.campos[2].elementos, QStringList({"1 - Plantas = 1", "2 - Longitud. = 0", "3 - Secciones = 0",
                                                  "4 - Perfiles = 0", "5 - Bloquess = 0"}));
    const auto& t = g.formularios[2];
    EXPECT_EQ(t.titulo, "Importar Todo de Quiloma (Top):");
    // Two of the three drawings in the file, since DATOS1 is not counted; the leading space is
    // part of the expected text.
    EXPECT_EQ(t.campos[1].valor, " 2");
    EXPECT_EQ(t.campos[2].elementos, QStringList({"1 Planta - P", "2 Docu - D"}));
}

TEST(Importar_Dibujos, FirstQuestionAndFilesThatDoNotServe) {
    auto& g = prueba::Guion();
    g.propiedades.push_back({false, {{1, "2"}}});
    EXPECT_EQ(Propiedades_Importar_Quiloma(), "C");
    g.propiedades.push_back({true, {}});
    EXPECT_EQ(Propiedades_Importar_Quiloma(), "");
    EXPECT_EQ(g.formularios[0].campos[0].elementos,
              QStringList({"1 - Un Dibujo", "2 - Una Carpeta", "3 - Todo (Dibujos y Docum.)"}));

    Importar_Dibujos(""); // nothing at all, not even the file dialog
    EXPECT_TRUE(g.peticiones_fichero.empty());

    prueba::Obra({{tipos::Planta, "Mio"}});
    Punto_crea("1", 1, 1, 1, QString(), 0);
    QTemporaryDir dir;
    g.ficheros.push_back(dir.filePath("no_existe.top"));
    Importar_Dibujos("D");
    // The point made above is still only in W, so the packed copy of the drawing holds none.
    EXPECT_EQ(Doc.Dibujos[1].Puntos.NPuntos, 0); // nothing packed either

    QFile f(dir.filePath("malo.top"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es una obra");
    f.close();
    g.ficheros.push_back(f.fileName());
    Importar_Dibujos("T");
    EXPECT_EQ(Doc.NDibujos, 1);
    // A file that is not a work is refused with a message, and the open drawing keeps its point.
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_TRUE(g.Textos().back().startsWith("Fichero no valido")) << g.Textos().back().toStdString();
}

TEST(Importar_Dibujos, FileChooserRemembersItsFolderPerKey) {
    QTemporaryDir dir;
    auto& g = prueba::Guion();
    QString nombre = "no_existe.txt";
    g.ficheros.push_back(dir.filePath("barra.bar"));
    EXPECT_EQ(Fichero_Leer(nombre, "Guardar barra:", "Barras|*.bar", "BAR", -1), dir.filePath("barra.bar"));
    EXPECT_TRUE(nombre.isEmpty());
    EXPECT_TRUE(g.peticiones_fichero[0].guardar);
    EXPECT_EQ(Fichero_Leer(nombre, "Leer barra:", "Barras|*.bar", "BAR", 0), ""); // cancelled
    // Both calls use the key BAR, so the second dialog opens in the folder of the file picked in
    // the first. The last argument tells saving (-1) from reading (0).
    EXPECT_EQ(g.peticiones_fichero[1].carpeta, dir.path());
    EXPECT_FALSE(g.peticiones_fichero[1].guardar);
}
