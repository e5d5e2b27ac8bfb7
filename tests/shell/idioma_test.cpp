// The language files: reading, applying, writing, and the six languages of the program.
#include "commands/despachador.h"
#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "platform/cp1252.h"
#include "platform/dialogos.h"
#include "platform/lista_ordenes_textos.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "shell/boton_menu.h"
#include "shell/icono_boton.h"
#include "shell/idioma.h"
#include "shell/idioma_fichero.h"
#include "shell/menu_control.h"
#include "shell/menu_estado.h"
#include "shell/menu_fichero.h"
#include "shell/menu_principal.h"
#include "shell/panel_textos.h"
#include "shell/capas_panel.h"
#include "model/shell_estado.h"
#include "ventana_abierta.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;

namespace {

Menu_Datos menu_prueba() {
    return Menu_Texto_Lee(QStringLiteral("MENU|Archivo\n"
                                         "ORDEN|1201|Abrir||Abre un trabajo\n"
                                         "SEPARADOR\n"
                                         "ORDEN|1300|Importar\n"
                                         "SUB|1311|  dxf  ||  lee un dxf  \n"
                                         "SUB|1312|Puntos||\n"
                                         "ORDEN|1701|salir||cierra\n"
                                         "MENU|Ver\n"
                                         "ORDEN|1814|Ver todo||** ajusta la vista\n"));
}

QByteArray lineas(std::initializer_list<const char*> l) {
    QByteArray b;
    for (const char* s : l) b += QByteArray(s) + "\r\n";
    return b;
}

QByteArray fichero(const char* nombre) {
    QFile f(QStringLiteral(QLM_RESOURCES_DIR "/") + QString::fromLatin1(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The reader's rules: trimming, up to two tabs, a capital first letter, "NNNN a", codes of 4 or 5
// characters, numbers of 1 or less skipped, the first of two equal codes.
TEST(IdiomaFichero, ReaderRules) {
    const Idioma_Entradas e = Idioma_Lee_Bytes(lineas({
        "Ayuda 2021  Ingles",
        "=====================",
        "",
        "\t\t1201",
        "\topen  ",
        "\t   opens a work   ",
        "1701 a",
        "exit",
        "",
        "0001",
        "00001",
        "1.5",
        "10000",
        "Tab ten",
        "help",
        "1201",
        "second",
        "ignored",
        "0123",
        "leading zero",
        "",
    }));
    ASSERT_EQ(e.Cuenta(), 5);
    EXPECT_EQ(e.Codigos, QStringList({"1201", "1701", "10000", "1201", "0123"}));
    EXPECT_EQ(e.Titulos[0], QStringLiteral("Open"));
    EXPECT_EQ(e.Ayudas[0], QStringLiteral("Opens a work"));
    EXPECT_EQ(e.Ayudas[1], QString());
    EXPECT_EQ(e.Busca(QStringLiteral("1201")), 0);
    EXPECT_EQ(e.Busca(QStringLiteral("123")), -1);
}

// A file whose only entry is the first tab's renames that tab and marks every item's help once,
// however often the translation runs; kind-7 items are left alone.
TEST(IdiomaFichero, AppliedOnceOrTwice) {
    const Idioma_Entradas e = Idioma_Lee_Bytes(lineas({"1000", "File", ""}));
    Menu_Datos m = menu_prueba();
    Idioma_Aplica(m, e);
    const Menu_Datos una = m;
    Idioma_Aplica(m, e);
    EXPECT_EQ(m.Menu[0].Texto, QStringLiteral("File"));
    EXPECT_EQ(m.Menu[1].Texto, QStringLiteral("Ver"));
    EXPECT_EQ(m.Menu[0].Opcion[0].Texto, QStringLiteral("Abrir"));
    EXPECT_EQ(m.Menu[0].Opcion[0].Ayuda, QStringLiteral("** Abre un trabajo"));
    EXPECT_EQ(m.Menu[0].Opcion[2].Sub[0].Ayuda, QStringLiteral("** lee un dxf"));
    EXPECT_EQ(m.Menu[1].Opcion[0].Ayuda, QStringLiteral("** ajusta la vista"));
    EXPECT_TRUE(m.Menu[0].Opcion[1].Ayuda.isEmpty()); // the gap
    for (size_t i = 0; i < m.Menu[0].Opcion.size(); ++i) EXPECT_EQ(m.Menu[0].Opcion[i].Ayuda, una.Menu[0].Opcion[i].Ayuda);

    // Once the code is there the file's help replaces the marked one.
    Idioma_Aplica(m, Idioma_Lee_Bytes(lineas({"1814", "Show all", "fits the view"})));
    EXPECT_EQ(m.Menu[1].Opcion[0].Texto, QStringLiteral("Show all"));
    EXPECT_EQ(m.Menu[1].Opcion[0].Ayuda, QStringLiteral("Fits the view"));
}

// More than 700 entries, or a file that ends inside an entry, is an error and changes nothing.
TEST(IdiomaFichero, DamagedFilesChangeNothing) {
    QByteArray largo;
    for (int i = 0; i < 701; ++i) largo += QByteArray::number(2000 + i) + "\r\nc\r\nh\r\n";
    for (const QByteArray& b : {largo, lineas({"1201", "Open"}), QByteArray("1201\r\nOpen\r\nhelp\r\n1701")}) {
        bool error = false;
        try {
            Idioma_Lee_Bytes(b);
        } catch (const ErrorVB&) {
            error = true;
        }
        EXPECT_TRUE(error);
    }
    QTemporaryDir dir;
    Shell.Carpeta = dir.path();
    QFile f(dir.filePath(QStringLiteral("Ayuda 2021 Ingles.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lineas({"1000", "File", "", "1201"}));
    f.close();
    Menus.Menu_Datos = menu_prueba();
    Traduce_Menu(QStringLiteral("Ayuda 2021 Ingles.txt"));
    EXPECT_EQ(Menus.Menu_Datos.Menu[0].Texto, QStringLiteral("Archivo"));
    ASSERT_EQ(prueba::Guion().informes.size(), 1u);
    EXPECT_TRUE(prueba::Guion().informes[0].mensaje.startsWith(QStringLiteral("Traduce_Menu - Error nº 62: ")));
    Traduce_Menu(QStringLiteral("Ayuda 2021 Aleman.txt"));
    EXPECT_EQ(prueba::Guion().Textos().last(),
              QStringLiteral("No está el archivo del idioma seleccionado Ayuda 2021 Aleman.txt"));
    Shell.Carpeta.clear();
}

// Written and read back, every item keeps its caption and help (trimmed, first letter capital),
// items with sub-items come back with an empty help, gaps are not written.
TEST(IdiomaFichero, WrittenThenReadBack) {
    Menu_Datos m = menu_prueba();
    m.Menu[0].Opcion[2].Sub[0].Texto = QStringLiteral("  dxf  ");
    m.Menu[0].Opcion[2].Sub[0].Ayuda = QStringLiteral(" lee un dxf  ");
    const QByteArray b = Idioma_Escribe(m);
    EXPECT_TRUE(b.startsWith("Ayuda 2021  Espanol\r\n=====================\r\n\r\n\r\n"));
    EXPECT_TRUE(b.contains("\r\n\t1311\r\n\tdxf\r\n\tlee un dxf\r\n"));
    EXPECT_TRUE(b.contains("\r\n1300\r\nImportar\r\n\r\n\t1311"));
    Menu_Datos vuelta = menu_prueba();
    Idioma_Aplica(vuelta, Idioma_Lee_Bytes(b));
    const auto& a = vuelta.Menu[0].Opcion;
    EXPECT_EQ(a[0].Ayuda, QStringLiteral("Abre un trabajo"));
    EXPECT_EQ(a[2].Texto, QStringLiteral("Importar"));
    EXPECT_TRUE(a[2].Ayuda.isEmpty());
    EXPECT_EQ(a[2].Sub[0].Texto, QStringLiteral("Dxf"));
    EXPECT_EQ(a[2].Sub[0].Ayuda, QStringLiteral("Lee un dxf"));
    EXPECT_EQ(a[3].Texto, QStringLiteral("Salir"));
    EXPECT_EQ(vuelta.Menu[1].Opcion[0].Ayuda, QStringLiteral("** ajusta la vista"));
    EXPECT_EQ(vuelta.Menu[0].Texto, QStringLiteral("Archivo"));
}

// The six shipped files: Windows-1252 with CR LF, the Spanish one exactly as the writer makes it
// from the menu file, and every other one translating every tab, item and sub-item the menu has.
// (QLM_IDIOMAS_ESCRIBE=1 writes the Spanish file from the menu file.)
TEST(IdiomaFichero, ShippedFilesCoverTheMenu) {
    Menu_Datos m;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m));
    const QByteArray espanol = Idioma_Escribe(m);
    if (qEnvironmentVariableIsSet("QLM_IDIOMAS_ESCRIBE")) {
        QFile f(QStringLiteral(QLM_RESOURCES_DIR "/Ayuda 2021 Espanol.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(espanol);
    }
    EXPECT_EQ(fichero("Ayuda 2021 Espanol.txt"), espanol)
        << "the Spanish file must follow the menu file: run this test with QLM_IDIOMAS_ESCRIBE=1";
    QStringList codigos;
    for (int i = 1; i <= m.NMenu(); ++i) codigos << QString::number(i * 1000);
    for (const auto& t : m.Menu)
        for (const auto& o : t.Opcion) {
            if (o.Tipo == Menu_Tipo_Sin_Entrada) continue;
            codigos << o.Codigo;
            for (const auto& s : o.Sub) codigos << s.Codigo;
        }
    // The side panel's captions and tips.
    for (const Lateral_Texto_Def& d : Lateral_Textos_Tabla()) codigos << QString::fromLatin1(d.codigo);
    for (const Idioma_Def& d : Idiomas) {
        const QByteArray b = fichero(d.fichero);
        ASSERT_FALSE(b.isEmpty()) << d.fichero;
        EXPECT_FALSE(b.contains("\n\n") || b.contains("\r\r") || b.count('\n') != b.count("\r\n")) << d.fichero;
        EXPECT_EQ(Cp1252_Codifica(Cp1252_Decodifica(b)), b) << d.fichero;
        EXPECT_TRUE(b.startsWith("Ayuda 2021  ")) << d.fichero;
        const Idioma_Entradas e = Idioma_Lee_Bytes(b);
        if (QLatin1String(d.codigo) == u"ES") continue;
        QStringList faltan;
        for (const QString& c : codigos)
            if (e.Busca(c) < 0) faltan << c;
        EXPECT_TRUE(faltan.isEmpty()) << d.fichero << " lacks " << faltan.join(u' ').toStdString();
        for (int i = 0; i < e.Cuenta(); ++i) EXPECT_FALSE(e.Titulos[i].isEmpty()) << d.fichero << " " << e.Codigos[i].toStdString();
    }
}

namespace {
using IdiomaVentana = Ventana_Abierta;
}

// Switching the language changes the tabs, the drop-down's captions, the command table and the
// language button, and lasts to the next start; back in Spanish the captions are Spanish again.
TEST_F(IdiomaVentana, SwitchingChangesEveryCaption) {
    const QString archivo = f.Menu011->Titulo(1);
    EXPECT_EQ(archivo, QStringLiteral("Archivo"));
    Ejecuta_Orden(QStringLiteral("1854"));
    EXPECT_EQ(f.Menu011->Titulo(1), QStringLiteral("File"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Preferencias", "Idioma", ""), QStringLiteral("IN"));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Configuaracion", "Idioma", ""), QStringLiteral("IN"));
    EXPECT_EQ(f.Ico2_60->Leyenda(), QStringLiteral("IN"));
    ASSERT_TRUE(Comando_Busca(1814));
    EXPECT_EQ(Comando_Busca(1814)->Titulo, QStringLiteral("Show all"));
    EXPECT_TRUE(Comando_Busca(1412)->Ayuda.contains(QLatin1String("DXF R12")));
    for (const auto& t : Menus.Menu_Datos.Menu)
        for (const auto& o : t.Opcion) {
            EXPECT_FALSE(o.Ayuda.startsWith(QStringLiteral("** "))) << o.Codigo.toStdString();
            for (const auto& s : o.Sub) EXPECT_FALSE(s.Ayuda.startsWith(QStringLiteral("** "))) << s.Codigo.toStdString();
        }
    f.Menus_V->Menu011_DbClic(1, 0);
    bool salir = false;
    for (int i = 1; i <= 28; ++i) salir = salir || f.Menus_V->IcoM[size_t(i)]->Texto() == u"Exit";
    EXPECT_TRUE(salir);
    f.Menus_V->QuitaMenu();
    // The command finder and the command list: named by their translated captions, and their own
    // texts in the language handed over.
    auto& g = prueba::Guion();
    Ejecuta_Orden(QStringLiteral("8011"));
    Ejecuta_Orden(QStringLiteral("1861"));
    ASSERT_EQ(g.peticiones_ordenes.size(), 2u);
    EXPECT_EQ(g.peticiones_ordenes[0].titulo, QStringLiteral("Find commands"));
    EXPECT_EQ(g.peticiones_ordenes[1].titulo, QStringLiteral("Command list"));
    EXPECT_EQ(g.peticiones_ordenes[0].idioma, QStringLiteral("IN"));
    EXPECT_TRUE(g.peticiones_ordenes[0].titulos.contains(QStringLiteral("Show all")));
    EXPECT_EQ(Lista_Ordenes_Textos_De(QStringLiteral("IN")).ejecutar, QStringLiteral("Run"));

    // The side panel: its tabs, its tree's check box and groups, the layers' heading and list.
    auto tab = [&](int modo) { return f.findChild<QPushButton*>(QStringLiteral("IcoM1_%1").arg(modo)); };
    ASSERT_TRUE(tab(0) && tab(3));
    EXPECT_EQ(tab(0)->text(), QStringLiteral("All"));
    EXPECT_EQ(tab(2)->text(), QStringLiteral("Drawings"));
    EXPECT_EQ(tab(3)->text(), QStringLiteral("×"));
    EXPECT_EQ(tab(3)->toolTip(), QStringLiteral("Hides the side panel"));
    EXPECT_EQ(f.chkArbol->text(), QStringLiteral("Delete"));
    EXPECT_EQ(f.PanelCapas->labCapas->text(), QStringLiteral("Layers"));
    EXPECT_EQ(f.PanelCapas->ListView1->headerItem()->text(0), QStringLiteral("Name"));
    ASSERT_GE(f.TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->text(0), QStringLiteral("PLANS (1)"));

    Ejecuta_Orden(QStringLiteral("1851"));
    EXPECT_EQ(tab(0)->text(), QStringLiteral("Todo"));
    EXPECT_EQ(f.chkArbol->text(), QStringLiteral("Eliminar"));
    EXPECT_EQ(f.PanelCapas->ListView1->headerItem()->text(0), QStringLiteral("Nombre"));
    EXPECT_EQ(f.TreeView1->topLevelItem(0)->text(0), QStringLiteral("PLANTAS  (1)"));
    EXPECT_EQ(f.Menu011->Titulo(1), QStringLiteral("Archivo"));
    EXPECT_EQ(Comando_Busca(1814)->Titulo, QStringLiteral("Ver todo"));
    // The DXF exports say which version they write, whatever CAD product the top bar names.
    for (int32_t c : {1411, 1412}) EXPECT_TRUE(Comando_Busca(c)->Ayuda.contains(QLatin1String("DXF R12"))) << c;
    Ejecuta_Orden(QStringLiteral("8011"));
    EXPECT_EQ(g.peticiones_ordenes.back().titulo, QStringLiteral("Buscar órdenes"));
    EXPECT_EQ(Lista_Ordenes_Textos_De(g.peticiones_ordenes.back().idioma).ejecutar, QStringLiteral("Ejecutar"));
}
