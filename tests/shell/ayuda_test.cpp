// Help, examples, links, the command windows and the help documents of the menu tree.
#include "commands/comandos_tabla.h"
#include "commands/despachador.h"
#include "commands/ordenes_estado.h"
#include "work/constructores.h"
#include "work/ejemplos_obras.h"
#include "core/estado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"
#include "core/fichero_top.h"
#include "work/nuevo_trabajo.h"
#include "exchange/puntos_ascii.h"
#include "platform/ajustes.h"
#include "platform/picture.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "shell/ayuda.h"
#include "shell/ayuda_documentos.h"
#include "shell/menu_estado.h"
#include "shell/menu_fichero.h"
#include "commands/propiedades_rapidas.h"
#include "model/shell_estado.h"
#include "work/ventana.h"
#include "view/redibujo.h"
#include "ventana_abierta.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace qlm;

// The shipped examples are exactly what the program makes. (QLM_REGENERA_EJEMPLOS=1 writes them.)
TEST(EjemplosMenu, ShippedFilesAreMadeByThisProgram) {
    for (const Ejemplo_Def& e : Ejemplos_Menu_Tabla) {
        const QString nombre = QString::fromUtf8(e.fichero);
        const QByteArray hecho = Ejemplo_Bytes(nombre);
        ASSERT_FALSE(hecho.isEmpty()) << e.fichero;
        const QString ruta = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/") + nombre;
        if (qEnvironmentVariableIsSet("QLM_REGENERA_EJEMPLOS")) {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(hecho);
        }
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << e.fichero;
        EXPECT_EQ(f.readAll(), hecho) << e.fichero;
        if (!nombre.endsWith(u".top")) continue;
        const Top_Lectura l = Top_Fichero_Lee(ruta);
        ASSERT_TRUE(l.ok) << e.fichero;
        EXPECT_GT(l.documento.Dibujos[1].Puntos.NPuntos, 10) << e.fichero;
    }
    const Top_Lectura lidar = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/LIDAR_37000.top"));
    EXPECT_EQ(lidar.documento.Dibujos[1].Puntos.NPuntos, 37000);
    const Top_Lectura bloques = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Bloques.top"));
    ASSERT_EQ(bloques.documento.NDibujos, 2);
    EXPECT_EQ(bloques.documento.Dibujos[2].Nombre, QStringLiteral("Arbol"));
    EXPECT_TRUE(bloques.documento.Dibujos[1].Puntos.PtoCod[10].startsWith(QStringLiteral("**Arbol/")));
    const Top_Lectura plataforma = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Plataforma 01.top"));
    const auto& pol = plataforma.documento.Dibujos[1].Polilineas;
    EXPECT_EQ(pol.Poli_Datos[pol.NPol].Vertices[0], -4001);
}

TEST(EjemplosMenu, TextPointsRead) {
    const auto p = Puntos_Texto_Lee(QByteArray("1 10.5 20,25 3 TN arbol\r\nbasura\r\n\r\n5;6;7\r\nP2\t1\t2\t3\r\n"));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Nombre, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(p[0].Y, 20.25);
    EXPECT_EQ(p[0].Codigo, QStringLiteral("TN arbol"));
    EXPECT_TRUE(p[1].Nombre.isEmpty());
    EXPECT_DOUBLE_EQ(p[1].Z, 7.0);
    EXPECT_EQ(p[2].Nombre, QStringLiteral("P2"));
}

// The listing of a menu of one kind-4 item with help and one sub-item without: fifteen lines, two
// commands and one without help; the recent files are left out.
TEST(AyudaDocumentos, ListingOfTheMenuTree) {
    const Menu_Datos m = Menu_Texto_Lee(QStringLiteral("MENU|Archivo\n"
                                                       "ORDEN|1300|Importar|| Importa\n"
                                                       "SUB|1311|Dxf\n"));
    const QStringList l = Ayuda_Texto_Menus_Texto(m, QStringLiteral("2024")).split(QStringLiteral("\r\n"));
    const QStringList esperado = {"Quiloma 2024", QString(21, u'-'), "Archivo", QString(21, u'-'), "", "1300", "Importar",
                                  "Importa", "", "    1311", "    Dxf", "    ¿?", "",
                                  "Nº de órdenes          = 2", "Nº de órdenes sin ayuda= 1"};
    EXPECT_EQ(l, esperado);
    const Menu_Datos r = Menu_Texto_Lee(QStringLiteral("MENU|A\nORDEN|1701|Salir\nORDEN|1702|x\nORDEN|1720|y\nORDEN|1850|Idioma\n"));
    const QString t = Ayuda_Texto_Menus_Texto(r, QStringLiteral("2024"));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n1701\r\n")));
    EXPECT_FALSE(t.contains(QStringLiteral("\r\n1702\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n1720\r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("= 3\r\nNº de órdenes sin ayuda= 1"))); // 1720 and 1850 end in 0: not counted
    EXPECT_EQ(Ayuda_Texto_Menus_Texto(Menu_Datos{}, QStringLiteral("2024")),
              QStringLiteral("Quiloma 2024\r\nNº de órdenes          = 0\r\nNº de órdenes sin ayuda= 0"));
}

// The help document holds every command of the menu file; written as ODT it reads back with
// odt2txt when that tool is installed.
TEST(AyudaDocumentos, OdtHoldsTheCommands) {
    Menu_Datos m;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m));
    QTextDocument d;
    Ayuda_Documento(m, d);
    const QString t = d.toPlainText();
    EXPECT_TRUE(t.contains(QStringLiteral("Ver todo")));
    EXPECT_TRUE(t.contains(QStringLiteral("Ajusta la vista a todo el dibujo")));
    EXPECT_TRUE(t.contains(QString(14, u'-') + QStringLiteral("Ayuda ") + QString(30, u'-')));
    Menus.Menu_Datos = m;
    QTemporaryDir dir;
    const QString odt = dir.filePath(QStringLiteral("ayuda.odt"));
    ASSERT_TRUE(Ayuda_Word_Iconos(odt));
    EXPECT_EQ(prueba::Guion().urls.size(), 1u);
    const QString herramienta = QStandardPaths::findExecutable(QStringLiteral("odt2txt"));
    if (herramienta.isEmpty()) GTEST_SKIP() << "odt2txt is not installed";
    QProcess p;
    p.start(herramienta, {odt});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("Calcular MDT"))) << texto.left(400).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Guarda el trabajo en un fichero nuevo")));
}

namespace {
using AyudaVentana = Ventana_Abierta;
}

// Help, links, calculator, About and the guide: each reaches the system, or says why not.
TEST_F(AyudaVentana, DocumentsLinksAndTools) {
    auto& g = prueba::Guion();
    // No web page is opened, nor printed, until the user sets its address.
    for (const char* orden : {"8015", "8003", "8013"}) {
        Ejecuta_Orden(QString::fromLatin1(orden));
        EXPECT_TRUE(g.urls.empty()) << orden;
        EXPECT_TRUE(g.Textos().last().startsWith(QStringLiteral("No hay ninguna página web configurada."))) << orden;
    }
    Ajuste_Guarda("Quiloma", "Opciones", "Pagina web", " https://topografia.test ");
    Ejecuta_Orden(QStringLiteral("8016"));
    Ejecuta_Orden(QStringLiteral("8015"));
    Ejecuta_Orden(QStringLiteral("8003"));
    Ejecuta_Orden(QStringLiteral("4213"));
    Ejecuta_Orden(QStringLiteral("7312"));
    ASSERT_EQ(g.urls.size(), 5);
    EXPECT_TRUE(g.urls[0].endsWith(QStringLiteral("Ayuda/Quiloma.html")));
    EXPECT_EQ(g.urls[1], QStringLiteral("https://topografia.test"));
    EXPECT_EQ(g.urls[2], QStringLiteral("https://topografia.test/foro"));
    EXPECT_TRUE(g.urls[3].endsWith(QStringLiteral(".pdf"))) << g.urls[3].toStdString();
    EXPECT_TRUE(g.urls[4].endsWith(QStringLiteral("Leer dibujos DWG.pdf"))) << g.urls[4].toStdString();

    Ajuste_Guarda("Quiloma", "Opciones", "Calculadora", "micalc --basica");
    Ejecuta_Orden(QStringLiteral("8001"));
    ASSERT_EQ(g.programas.size(), 1);
    EXPECT_EQ(g.programas[0], QStringLiteral("micalc --basica"));
    g.programas_ok.push_back(false);
    Ejecuta_Orden(QStringLiteral("8001"));
    EXPECT_TRUE(g.Textos().last().startsWith(QStringLiteral("No se encuentra ninguna calculadora (\"micalc --basica\")")));

    Ejecuta_Orden(QStringLiteral("8002"));
    EXPECT_TRUE(g.Textos().last().contains(Version_Acerca()));

    // The notice component's window, whatever the setting that keeps it from opening at start-up.
    Ajuste_Guarda("Quiloma", "Compatibilidad", "Ver", "No");
    Ejecuta_Orden(QStringLiteral("8008"));
    EXPECT_TRUE(g.Textos().last().contains(QStringLiteral("compatibilidad")));
}

// An example opens as a new work after the save question; 8120 opens nothing; the text point list
// becomes a drawing of its points.
TEST_F(AyudaVentana, ExamplesOpenAsNewWorks) {
    auto& g = prueba::Guion();
    Punto_crea(QStringLiteral("1"), 1, 1, 1, QString(), 1);
    Fichero_Estado.Cambios = 1;
    g.respuestas.push_back(msg::RespCancelar);
    Ejecuta_Orden(QStringLiteral("8119"));
    EXPECT_EQ(W.NPuntos, 1);
    EXPECT_TRUE(g.Textos().last().contains(QStringLiteral("¿Quieres guardar los cambios?")));
    g.respuestas.push_back(msg::RespNo);
    Ejecuta_Orden(QStringLiteral("8119"));
    EXPECT_EQ(W.NPuntos, 229);
    EXPECT_TRUE(Es_Trabajo_Nuevo(Fichero_Estado.Ruta));

    const int32_t antes = W.NPuntos;
    Ejecuta_Orden(QStringLiteral("8120"));
    EXPECT_EQ(W.NPuntos, antes);

    Ejecuta_Orden(QStringLiteral("8117"));
    EXPECT_EQ(W.NPuntos, 80) << g.Textos().join(u'|').toStdString();
    EXPECT_EQ(W.NCapas, 1);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Topo.pun"));

    QTemporaryDir dir;
    Shell.Carpeta = dir.path();
    Ejecuta_Orden(QStringLiteral("8111"));
    EXPECT_TRUE(g.Textos().last().endsWith(QStringLiteral("Zanjas_01.top no existe.")));
    EXPECT_EQ(W.NPuntos, 80);
    Shell.Carpeta.clear();
}

// An example opened from the menu or from the examples window is the work as its file, whatever
// its first drawing mends: opening another asks nothing.
TEST_F(AyudaVentana, UnEjemploAbiertoNoTieneNadaQueGuardar) {
    auto& g = prueba::Guion();
    for (const char* orden : {"8111", "1399"}) {
        SCOPED_TRACE(orden);
        Nuevo_FF();
        g.obras.push_back(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Zanjas_01.top"));
        Ejecuta_Orden(QString::fromLatin1(orden));
        ASSERT_EQ(W.NPuntos, 132);
        const qsizetype n = g.Textos().size();
        EXPECT_TRUE(Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1));
        EXPECT_EQ(g.Textos().size(), n) << g.Textos().join(u'|').toStdString();
        g.obras.clear();
    }
}

// The command list hands every command over and runs the one chosen; the finder likewise.
TEST_F(AyudaVentana, CommandListAndFinder) {
    auto& g = prueba::Guion();
    g.ordenes_elegidas.push_back(QStringLiteral("1814"));
    Ejecuta_Orden(QStringLiteral("1861"));
    ASSERT_EQ(g.peticiones_ordenes.size(), 1u);
    EXPECT_EQ(g.peticiones_ordenes[0].ids.size(), Tabla_Comandos.NComandos);
    EXPECT_FALSE(g.peticiones_ordenes[0].buscar);
    EXPECT_EQ(Ordenes.Orden_Ultima, QStringLiteral("1814"));
    Ejecuta_Orden(QStringLiteral("8011"));
    ASSERT_EQ(g.peticiones_ordenes.size(), 2u);
    EXPECT_TRUE(g.peticiones_ordenes[1].buscar);
    EXPECT_TRUE(g.peticiones_ordenes[1].ayudas.contains(QStringLiteral("Ajusta la vista a todo el dibujo")));
}

// The hover rows' settings: the dialog writes them and the hover reads them back at once.
TEST_F(AyudaVentana, QuickPropertiesSettings) {
    EXPECT_TRUE(Fila_Rapida_Ver(8));
    Respuesta_Propiedades r;
    int campo_longitud = 0;
    prueba::Guion().propiedades.push_back(r);
    Ejecuta_Orden(QStringLiteral("1892"));
    const auto& f = prueba::Guion().formularios.back();
    for (size_t i = 0; i < f.campos.size(); ++i)
        if (f.campos[i].etiqueta == u"Longitud" && campo_longitud == 0) campo_longitud = int(i) + 1;
    ASSERT_GT(campo_longitud, 0);
    r.valores[campo_longitud] = QStringLiteral("0");
    prueba::Guion().propiedades.push_back(r);
    Ejecuta_Orden(QStringLiteral("1892"));
    EXPECT_FALSE(Fila_Rapida_Ver(8));
    EXPECT_EQ(Ajuste_Lee("Quiloma", "Propiedades rápidas", "8", 1), QStringLiteral("0"));
}

// The blocks example opens with its trees drawn at the instance points, on layers whose names
// survive the layer-name rule.
TEST_F(AyudaVentana, BlocksExampleOpensWithItsTreesDrawn) {
    Ejecuta_Orden(QStringLiteral("8116"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Jardín"));
    EXPECT_EQ(W.Ver_Bloques, 1);
    ASSERT_GE(W.NCapas, 3);
    EXPECT_EQ(W.Capa_Datos[1].Nombre, QStringLiteral("Jardin"));
    EXPECT_EQ(W.Capa_Datos[2].Nombre, QStringLiteral("Arboles"));
    Picture& pic = *Ventana().Dibujo_Picture();
    auto trazados = [&] {
        Dibuja(0, 0);
        const QImage& img = pic.Imagen();
        const QColor fondo = Color_De_RGB(pic.BackColor);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) != fondo;
        return n;
    };
    const int con_arboles = trazados();
    W.Ver_Bloques = 0;
    const int sin_arboles = trazados();
    // eight crowns, each a ring some tens of pixels across
    EXPECT_GT(con_arboles - sin_arboles, 8 * 50) << con_arboles << " " << sin_arboles;
}
