/*
 * Checks the handling of paths and the choosing of files: splitting a path, testing whether it
 * exists or is absolute, turning filter text into Qt form, finding the folder a chooser opens in,
 * and listing resource files. The chooser runs from a script, prueba::Guion(): a test queues the
 * path the user would pick, calls Fichero_Elige, then reads back the recorded request and the
 * folder left in the settings. Script, settings and environment variables outlive a single call,
 * so the order of steps inside a test matters.
 */
#include "core/ficheros.h"
#include "platform/ajustes.h"
#include "platform/dialogo_fichero.h"
#include "prueba_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

TEST(Rutas, SplitWithEitherSeparator) {
    struct C { const char* ruta; const char* nombre; const char* sin_ext; const char* carpeta; };
    // The name without extension is empty when there is no dot, when there are two ("x.y.dxf") or
    // when four letters follow the dot ("foto.jpeg"). A closing separator stays in the folder of
    // "C:\\a\\" but goes from that of "C:\\x.ab\\". Callers see these results, so the table pins
    // them as they are.
    const C casos[] = {
        {"C:\\a\\b.top", "b.top", "b", "C:\\a"},
        {"b.top", "b.top", "b", ""},
        {"C:\\a\\", "", "", "C:\\a\\"},
        {"", "", "", ""},
        {"C:\\a\\plano.dxf", "plano.dxf", "plano", "C:\\a"},
        {"C:\\a\\plano", "plano", "", "C:\\a"},
        {"C:\\a\\x.y.dxf", "x.y.dxf", "", "C:\\a"},
        {"C:\\a\\foto.jpeg", "foto.jpeg", "", "C:\\a"},
        {"C:\\a\\b.c", "b.c", "b", "C:\\a"},
        {"C:\\", "", "", ""},
        {"C:\\x.ab\\", "", "", "C:\\x.ab"},
        {"/home/u/obras/Bak.top", "Bak.top", "Bak", "/home/u/obras"},
        {"/home/u/obras/", "", "", "/home/u/obras/"},
        {"C:\\R8N/EXE\\Bak.top", "Bak.top", "Bak", "C:\\R8N/EXE"},
    };
    for (const auto& c : casos) {
        const QString r = QString::fromUtf8(c.ruta);
        EXPECT_EQ(S_Extrae_Nombre_de_Ruta(r), QString::fromUtf8(c.nombre)) << c.ruta;
        EXPECT_EQ(Fichero_Nombre(r), QString::fromUtf8(c.nombre)) << c.ruta;
        EXPECT_EQ(S_Extrae_Nomb_sin_Ext(r), QString::fromUtf8(c.sin_ext)) << c.ruta;
        EXPECT_EQ(S_Extrae_Ruta_de_Nombre(r), QString::fromUtf8(c.carpeta)) << c.ruta;
    }
    // Unlike S_Extrae_Nomb_sin_Ext above, this one cuts at the last dot whatever the number of
    // dots or the length of the extension.
    EXPECT_EQ(Fichero_Nombre_Base(QStringLiteral("C:\\w\\Plano.v2.top")), QStringLiteral("Plano.v2"));
    EXPECT_EQ(Fichero_Nombre_Base(QStringLiteral("/w/foto.jpeg")), QStringLiteral("foto"));
}

// The existence check answers -1 for yes and 0 for no. A folder counts as existing, and an empty
// path does not.
TEST(Rutas, ExistenceAndAbsolutePaths) {
    QTemporaryDir t;
    EXPECT_EQ(Fichero_Existe(t.path()), -1);
    EXPECT_EQ(Fichero_Existe(QString()), 0);
    EXPECT_EQ(Fichero_Existe(t.path() + QStringLiteral("/no")), 0);
    QFile f(t.path() + QStringLiteral("/a.top"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // Where the backslash is an ordinary character in names, this path is found only if the
    // separator is converted before the disk is asked.
    QString win = t.path() + QStringLiteral("\\a.top");
    EXPECT_EQ(Fichero_Existe(win), -1);
    for (const char* a : {"/home/x", "C:\\x", "c:/x", "\\\\servidor\\obras"}) EXPECT_TRUE(Ruta_Es_Absoluta(QString::fromUtf8(a))) << a;
    // "C:x" has a drive but no separator after it: Windows resolves it against the current folder
    // of that drive, so it is relative.
    for (const char* a : {"", "x.top", "obras/x", "C:x"}) EXPECT_FALSE(Ruta_Es_Absoluta(QString::fromUtf8(a))) << a;
}

TEST(Fichero_Elige, RemembersAFolderPerCallerKey) {
    auto& g = prueba::Guion();
    const QString q = QStringLiteral("Quiloma"), k = QStringLiteral("Directorio y Nombre");
    // First use: the chooser starts in the default folder.
    QString nombre = QStringLiteral("eje1.eje");
    g.ficheros.push_back(QStringLiteral("/obras/ruta 1/eje1.EJE"));
    Fichero_Elige(nombre, QStringLiteral("EJE"), QStringLiteral("Abrir eje"), QStringLiteral(" Eje en planta (*.EJE)|*.eje"));
    EXPECT_EQ(nombre, QStringLiteral("/obras/ruta 1/eje1.EJE"));
    // Stops the test here if no request was recorded, since the lines below index the first one.
    ASSERT_EQ(g.peticiones_fichero.size(), 1u);
    EXPECT_EQ(g.peticiones_fichero[0].carpeta, Carpeta_Inicial());
    EXPECT_EQ(g.peticiones_fichero[0].nombre, QStringLiteral("eje1.eje"));
    EXPECT_EQ(g.peticiones_fichero[0].titulo, QStringLiteral("Abrir eje"));
    EXPECT_FALSE(g.peticiones_fichero[0].guardar);
    // Only the folder of the chosen file is stored, under the caller's key, without the file name.
    EXPECT_EQ(Ajuste_Lee(q, QStringLiteral("EJE"), k, QString()), QStringLiteral("/obras/ruta 1"));

    // Cancelled: the name comes back empty, the caller's folder stays, Quiloma_Carpeta holds it.
    Ajuste_Guarda(q, QStringLiteral("EJE"), k, QStringLiteral("C:\\viejo"));
    // No answer is queued this time, which the scripted chooser takes as a cancel. The name starts
    // as "x" to show that it gets cleared.
    nombre = QStringLiteral("x");
    Fichero_Elige(nombre, QStringLiteral("EJE"), QStringLiteral("t"), QStringLiteral("a|*.a"));
    EXPECT_EQ(nombre, QString());
    EXPECT_EQ(g.peticiones_fichero[1].carpeta, QStringLiteral("C:\\viejo"));
    EXPECT_EQ(Ajuste_Lee(q, QStringLiteral("EJE"), k, QString()), QStringLiteral("C:\\viejo"));
    EXPECT_EQ(Ajuste_Lee_Seccion(QStringLiteral("Quiloma_Carpeta"), k, QString()), QStringLiteral("C:\\viejo"));
    // Another key has its own folder.
    EXPECT_EQ(Ajuste_Lee(q, QStringLiteral("RAS"), k, QStringLiteral("-")), QStringLiteral("-"));
}

// Each letter of a pattern becomes a pair in brackets, "eje" giving "[eE][jJ][eE]", so that files
// match in either case on systems that tell them apart.
TEST(Fichero_Elige, FiltersMatchIgnoringCase) {
    EXPECT_EQ(Filtro_A_Qt(QStringLiteral(" Eje en planta (*.EJE)|*.eje")),
              QStringList{QStringLiteral("Eje en planta (*.EJE) (*.[eE][jJ][eE])")});
    // Bars separate description and pattern by turns, and semicolons separate patterns within one
    // entry. "*.*" has no letters and passes through unchanged.
    EXPECT_EQ(Filtro_A_Qt(QStringLiteral("Puntos|*.txt;*.pun|Todos|*.*")),
              (QStringList{QStringLiteral("Puntos (*.[tT][xX][tT] *.[pP][uU][nN])"), QStringLiteral("Todos (*.*)")}));
    EXPECT_TRUE(Filtro_A_Qt(QString()).isEmpty());
}

// A new work proposes the program folder: the chooser opens there with no name, rather than
// offering the folder as the file to save (where "Guardar" only opened it). A file proposed stays
// the name, a missing folder falls back to the home folder.
TEST(Fichero_Elige, AFolderProposedIsWhereTheChooserOpens) {
    QTemporaryDir t;
    // The folder must really exist: that is what tells a proposed folder from a proposed file
    // name.
    ASSERT_TRUE(QDir(t.path()).mkpath(QStringLiteral("Quiloma")));
    Peticion_Fichero p;
    p.guardar = true;
    p.carpeta = t.path();
    p.nombre = t.path() + QStringLiteral("/Quiloma");
    Inicio_Fichero i = Fichero_Inicio(p);
    EXPECT_EQ(i.carpeta, t.path() + QStringLiteral("/Quiloma"));
    EXPECT_TRUE(i.nombre.isEmpty());

    // Nothing exists at this path, so it is kept whole as the name and the chooser opens in
    // p.carpeta.
    p.nombre = t.path() + QStringLiteral("/obra.top");
    i = Fichero_Inicio(p);
    EXPECT_EQ(i.carpeta, t.path());
    EXPECT_EQ(i.nombre, p.nombre);

    p.carpeta = t.path() + QStringLiteral("/no_hay");
    EXPECT_EQ(Fichero_Inicio(p).carpeta, QDir::homePath());

    // The last work saved given as the start: the chooser opens in its folder.
    QFile f(t.path() + QStringLiteral("/Quiloma/ultima.top"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // With the name cleared, only p.carpeta decides. It now holds the path of a file, which must
    // give way to the folder around it.
    p.guardar = false;
    p.nombre.clear();
    p.carpeta = f.fileName();
    EXPECT_EQ(Fichero_Inicio(p).carpeta, t.path() + QStringLiteral("/Quiloma"));
}

// A home without a documents folder: the chooser starts in the home folder, not at a missing
// "Documents" it would offer as the file name.
TEST(Fichero_Elige, TheStartFolderIsOneThatExists) {
    QTemporaryDir t;
    const QByteArray casa = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", t.path().toUtf8());
    // Qt looks up the user's documents folder in a file under XDG_CONFIG_HOME, so this is moved
    // too; otherwise the real user's setting could decide the result.
    qputenv("XDG_CONFIG_HOME", (t.path() + QStringLiteral("/.config")).toUtf8());
    const QString sin = Carpeta_Inicial();
    ASSERT_TRUE(QDir(t.path()).mkpath(QStringLiteral("Documents")));
    const QString con = Carpeta_Inicial();
    qputenv("HOME", casa);
    // qgetenv gives an empty value for an unset variable, so an empty one is removed rather than
    // set to blank.
    if (xdg.isEmpty()) qunsetenv("XDG_CONFIG_HOME");
    else qputenv("XDG_CONFIG_HOME", xdg);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(sin).canonicalPath(), QDir(t.path()).canonicalPath());
    EXPECT_EQ(QDir(con).canonicalPath(), QDir(t.path() + QStringLiteral("/Documents")).canonicalPath());
}

TEST(Fichero_Instalacion_Lee, ListsBothFoldersIgnoringCase) {
    QTemporaryDir t;
    qputenv("QUILOMA_RESOURCES_DIR", t.path().toUtf8());
    QDir(t.path()).mkpath(QStringLiteral("Secciones Tipo"));
    for (const char* f : {"B.Top", "a.top", "c.txt"}) {
        QFile x(t.path() + QStringLiteral("/Secciones Tipo/") + QString::fromUtf8(f));
        ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    }
    int32_t n = 0;
    Arreglo<QString> nombres;
    Fichero_Instalacion_Lee(QStringLiteral("Secciones Tipo"), QStringLiteral(".Top"), n, nombres, 0);
    ASSERT_EQ(n, 2);
    // Names count from 1. Ignoring case puts "a" before "B", while plain character order would put
    // the capital first. The last argument 0 asks for bare names, and -1 below for full paths.
    EXPECT_EQ(nombres[1], QStringLiteral("a"));
    EXPECT_EQ(nombres[2], QStringLiteral("B"));
    Fichero_Instalacion_Lee(QStringLiteral("Secciones Tipo"), QStringLiteral(".Top"), n, nombres, -1);
    EXPECT_EQ(nombres[2], t.path() + QStringLiteral("/Secciones Tipo/B.Top"));
    // A folder that does not exist must bring n back from 2 to 0.
    Fichero_Instalacion_Lee(QStringLiteral("Nada"), QStringLiteral(".Top"), n, nombres, 0);
    EXPECT_EQ(n, 0);
    qunsetenv("QUILOMA_RESOURCES_DIR");
}
