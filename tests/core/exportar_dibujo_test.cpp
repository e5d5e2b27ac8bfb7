/*
 * Runs Dib_Exportar on the active drawing and follows its two outcomes: a plan goes through the
 * save dialog to a one-drawing .top file, and a typical section goes by default to the user's
 * gallery. Answers for the form, the dialog and the message box are queued in prueba::Guion()
 * before each call. The results are checked both in what was asked and in the files on disk.
 */
#include "work/constructores.h"
#include "work/exportar_dibujo.h"
#include "core/fichero_top.h"
#include "prueba_obra.h"
#include "prueba_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

// The user's data folder (where the gallery lives) in a temporary folder.
class Exportar : public testing::Test {
protected:
    // The gallery path follows this variable, so it must be set before any export. The environment
    // belongs to the whole process, hence the former value is kept for TearDown.
    void SetUp() override {
        previo_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", datos_.path().toUtf8());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", previo_); }

    // GoogleTest builds a new fixture object for each test, so both folders start empty and are
    // removed with it. One stands for the user's data, the other receives files chosen in the
    // dialog.
    QTemporaryDir datos_, trabajo_;
    QByteArray previo_;
};

// The 2 makes the section the active drawing, the one Dib_Exportar works on.
void seccion_activa() {
    prueba::Obra({{tipos::Planta, "P"}, {tipos::Seccion, "TIPO 1"}}, 2);
    Punto_crea("1", 1, 2, 3, QString(), 0);
}

} // namespace

TEST_F(Exportar, PlanWrittenAsAOneDrawingWork) {
    prueba::Obra({{tipos::Planta, "Mi planta"}, {tipos::Longitudinal, "L"}}, 1);
    Punto_crea("1", 10, 20, 30, QString(), 0); // an edit not packed yet
    auto& g = prueba::Guion();
    const QString ruta = trabajo_.filePath("plano");
    g.ficheros.push_back(ruta);
    Dib_Exportar();
    ASSERT_EQ(g.formularios.size(), 1u);
    EXPECT_EQ(g.formularios[0].titulo, "Exportar Dibujo de PLANTA (*.TOP):");
    EXPECT_EQ(g.formularios[0].campos[0].valor, "Mi planta");
    ASSERT_EQ(g.peticiones_fichero.size(), 1u);
    EXPECT_EQ(g.peticiones_fichero[0].titulo, "Exportar PLANTA");
    EXPECT_EQ(g.peticiones_fichero[0].filtro, "Quiloma TOP|*.top");
    EXPECT_TRUE(g.peticiones_fichero[0].guardar);

    const Top_Lectura l = Top_Fichero_Lee(ruta + ".top");
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    // The work has two drawings, but only the active one is written, renumbered as drawing 1 of
    // its own file.
    EXPECT_EQ(l.documento.NDibujos, 1);
    EXPECT_EQ(l.documento.Dibujo_Actual, 1);
    EXPECT_EQ(l.documento.Dibujos[1].Nombre, "Mi planta");
    EXPECT_EQ(l.documento.Dibujos[1].Puntos.NPuntos, 1);
    // Height 30 belongs to the point created just before the export, so pending edits in W must be
    // packed before writing.
    EXPECT_EQ(l.documento.Dibujos[1].Puntos.PtoZ[1], 30);

    // A chosen name that already ends with the extension keeps a single one.
    g.ficheros.push_back(trabajo_.filePath("otro.TOP"));
    Dib_Exportar();
    EXPECT_TRUE(QFile::exists(trabajo_.filePath("otro.TOP")));
    EXPECT_FALSE(QFile::exists(trabajo_.filePath("otro.TOP.top")));
}

TEST_F(Exportar, TypicalSectionToTheGallery) {
    seccion_activa();
    auto& g = prueba::Guion();
    // With nothing queued the form is accepted with its proposed values, and for a section that
    // means the gallery box is on.
    Dib_Exportar();
    EXPECT_EQ(g.formularios[0].titulo, "Exportar Dibujo de Sección Tipo (*.TOP) :");
    EXPECT_EQ(g.formularios[0].campos[0].valor, "TIPO 1 de usuario");
    // The gallery file name is "_" plus the name in the form plus ".top".
    const QString ruta = Galeria_Secciones_Usuario() + "_TIPO 1 de usuario.top";
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_TRUE(ruta.startsWith(datos_.path()));
    EXPECT_EQ(g.Textos().back(), "Sección Tipo guardada en la galería");

    // Again: it asks first, and No keeps the old file.
    const qint64 tam = QFileInfo(ruta).size();
    // The extra point makes the drawing differ from the saved one, so an overwrite would show up
    // as a changed file size.
    Punto_crea("2", 1, 2, 3, QString(), 0);
    g.respuestas.push_back(msg::RespNo);
    Dib_Exportar();
    EXPECT_TRUE(g.Textos().back().startsWith("El nombre elegido ya exite en la galería"));
    EXPECT_EQ(QFileInfo(ruta).size(), tam);

    // The box cleared: the save dialog as "SECCION1".
    g.propiedades.push_back({false, {{1, "mi seccion"}, {2, "0"}}});
    Dib_Exportar();
    EXPECT_EQ(g.peticiones_fichero.back().titulo, "Exportar SECCION1");
    EXPECT_EQ(g.peticiones_fichero.back().nombre, "mi seccion");
}

TEST_F(Exportar, HostileGalleryNamesAreRefused) {
    seccion_activa();
    auto& g = prueba::Guion();
    // The name becomes part of a path in the gallery folder, so separators of either kind and a
    // blank name are refused, each with one message and no file.
    for (const char* nombre : {"../../fuera", "a/b", "a\\b", " "}) {
        g.propiedades.push_back({false, {{1, QString::fromUtf8(nombre)}}});
        Dib_Exportar();
    }
    EXPECT_EQ(g.Textos().size(), 4);
    for (const QString& t : g.Textos()) EXPECT_TRUE(t.startsWith("Nombre no válido para la galería")) << t.toStdString();
    EXPECT_TRUE(QDir(Galeria_Secciones_Usuario()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(datos_.path() + "/fuera.top"));

    // An extension typed by the user is not doubled: "x.top" is stored as "_x.top".
    g.propiedades.push_back({false, {{1, "x.top"}}});
    Dib_Exportar();
    EXPECT_TRUE(QFile::exists(Galeria_Secciones_Usuario() + "_x.top"));
}

TEST_F(Exportar, SheetsAndDocumentsAreNotExportedAndCancelWritesNothing) {
    prueba::Obra({{tipos::Planos, "Plano 1"}, {tipos::Otros, "Doc"}}, 1);
    auto& g = prueba::Guion();
    Dib_Exportar();
    g.propiedades.push_back({true, {}});
    prueba::Obra({{tipos::Planta, "P"}});
    Dib_Exportar();
    // Both calls show the form, yet neither reaches the file dialog: the first stops because the
    // active drawing is a sheet, the second because the queued true cancels the form.
    EXPECT_EQ(g.formularios.size(), 2u);
    EXPECT_TRUE(g.peticiones_fichero.empty());
    EXPECT_TRUE(g.informes.empty());
}
