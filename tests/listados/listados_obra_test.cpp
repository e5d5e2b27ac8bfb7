// The road listings run as commands on a small road: options, documents of the work, printed
// pages judged by poppler, the .LON file, and all listings printed together.
#include "obra_listados.h"

#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "qlm_rutas.h"
#include "road/listados_obra.h"
#include "road/peralte_ajustes.h"
#include "view/eje_ajustes.h"
#include "view/eje_estado.h"
#include "work/ejemplos.h"

#include "work/proceso.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "road/ficheros_seccion.h"
#include "kernels/listados_textos.h"
#include "platform/ventana_obra.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A typical section "Firme" whose asphalt layer is a material; a closed outline on the reserved
// layer "Desmonte" is none.
void seccion_firme() {
    Obra_Dibujo(tipos::Seccion, QStringLiteral("Firme"), [] {
        Obra_Poli(-500, {{-4, 0}, {4, 0}});
        Capa_Anade(QStringLiteral("V_Asfalto"), -1, 0, 0);
        Salida_Poli({{-4, 0}, {4, 0}, {4, 0.25}, {-4, 0.25}, {-4, 0}});
        Capa_Anade(QStringLiteral("Desmonte"), -1, 0, 0);
        Salida_Poli({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
    });
}

int mensajes() {
    int n = 0;
    for (const auto& m : Guion().mostrados) n += m.tipo == QLatin1String("mensaje");
    return n;
}

} // namespace

TEST(ListadosObra, DocumentoDeLaObraYSusOpciones) {
    Obra_Carretera();
    Salida_Responde();
    Listado__Guitarra(0);
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("PERFIL LONGITUDINAL COMPUESTO - EJE 1"));
    ASSERT_EQ(f.campos.size(), 4u);
    EXPECT_EQ(f.campos[0].etiqueta, QStringLiteral("Perfiles exitentes"));
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("3"));   // the profile of axis 2 is not counted
    const auto d = documentos(QStringLiteral("PERFIL LONGITUDINAL COMPUESTO - EJE 1"));
    ASSERT_EQ(d.size(), 1u);
    const QString texto = Doc.Dibujos[d[0]].Dibujo_Opciones;
    EXPECT_TRUE(texto.contains(QStringLiteral("\t\t\t\t\tCarretera.top\r\n")));
    EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\r\n\t    \\d\t"))), 3);
    EXPECT_FALSE(texto.contains(QStringLiteral("     10.000\t")));   // axis 2's chainage
    // Listed again: the same document takes the new text.
    Salida_Responde();
    Listado__Guitarra(0);
    EXPECT_EQ(documentos(QStringLiteral("PERFIL LONGITUDINAL COMPUESTO - EJE 1")).size(), 1u);

    // Cancelled, or nothing chosen: nothing at all.
    const int32_t n = Doc.NDibujos;
    Salida_Cancela();
    Listado_longitudinal(0);
    Salida_Responde({{4, QStringLiteral("0")}});
    Listado_Terreno(0);
    EXPECT_EQ(Doc.NDibujos, n);
    EXPECT_EQ(mensajes(), 0);
}

TEST(ListadosObra, SinPerfilesDelEjeUnAviso) {
    Obra_Carretera();
    Sesion.Eje_Actual = 5;
    const int32_t n = Doc.NDibujos;
    Listado_volumenes(0);
    ASSERT_EQ(mensajes(), 1);
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No hay dibujos de Perfiles Transversales"));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Volúmenes de Tierra - Eje 5"));
    // Printed together, the same listing is silent and adds nothing.
    Listado_volumenes(-1);
    Listados_Materiales(-1, 0);
    EXPECT_EQ(mensajes(), 1);
    EXPECT_EQ(Doc.NDibujos, n + 1);   // the hidden data drawing the volume listing makes sure of
}

// The volume listing reads the work's own road settings, never what an earlier command left in
// memory: the example gives one listing right after it opens, after the road settings are loaded,
// and over the topsoil depth and axis length another work left behind.
TEST(ListadosObra, VolumenesDeLaObraSeaLoQueSeaLoQueCorrioAntes) {
    const auto listado = [](const std::function<void()>& antes) {
        Salida_Obra_Nueva();
        EXPECT_EQ(Ejemplo_Abre(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top")), -1);
        antes();
        Salida_Responde();
        Listado_volumenes(0);
        const auto d = documentos(QStringLiteral("Volúmenes de Tierra - Eje 1"));
        return d.size() == 1 ? Doc.Dibujos[d[0]].Dibujo_Opciones : QString();
    };
    const QString recien_abierta = listado([] {});
    EXPECT_TRUE(recien_abierta.contains(QStringLiteral("Longitud = 499.73m Perfiles = 36"))) << recien_abierta.toStdString();
    EXPECT_TRUE(recien_abierta.contains(QStringLiteral("Sup.T.Veg")));
    EXPECT_TRUE(recien_abierta.contains(QRegularExpression(QStringLiteral("\\s2057\\.513\\s+1345\\.143\\s+6001\\.741\r\n"))))
        << recien_abierta.right(700).toStdString();
    EXPECT_EQ(listado([] {
                  Clo_Propiedades_Peralte();
                  Clo_Propiedades_Taludes();
              }),
              recien_abierta);
    EXPECT_EQ(listado([] {
                  Peralte_Ajustes.Desbroce = 0;
                  Eje_Estado.PK_Final = 123.4;
              }),
              recien_abierta);
}

// A listing kept as a document is the active drawing after its command ("Volúmenes de Tierra" with
// "Documento TOP", as from the menu): the LandXML export refuses it by name and writes nothing,
// where it wrote the listing as a surface with no points.
TEST(ListadosObra, UnListadoNoSeExportaComoTerreno) {
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
    Salida_Responde();
    Ejecuta_Orden(Cod::Volumenes_de_tierra);
    const auto d = documentos(QStringLiteral("Volúmenes de Tierra - Eje 1"));
    ASSERT_EQ(d.size(), 1u);
    ASSERT_EQ(Doc.Dibujo_Actual, d[0]);
    QTemporaryDir dir;
    auto& g = Guion();
    g.mostrados.clear();
    g.ficheros.push_back(dir.filePath(QStringLiteral("listado.xml")));
    Ejecuta_Orden(Cod::Exportar_LandXML);
    ASSERT_EQ(mensajes(), 1);
    EXPECT_EQ(g.mostrados.back().texto.toStdString(),
              "El dibujo «Volúmenes de Tierra - Eje 1» es un documento: guarda un texto, no coordenadas del terreno. Exporta desde un "
              "dibujo de Planta.");
    EXPECT_EQ(g.mostrados.back().titulo, QStringLiteral("Grabar LandXML:"));
    EXPECT_TRUE(g.peticiones_fichero.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(ListadosObra, AlineacionesDePlantaYRasante) {
    Obra_Carretera();
    Salida_Responde();
    Listado_Eje_Alzado_Obra(0);
    auto d = documentos(QStringLiteral("EJE 1 EN PLANTA DE OBRA"));
    ASSERT_EQ(d.size(), 1u);
    QString t = Doc.Dibujos[d[0]].Dibujo_Opciones;
    EXPECT_TRUE(t.contains(QStringLiteral("\t2\t     100.000\t       0.000\t     250.000\t\t\t\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\t\t\t\t\t0+020               ") + Formato_Num(520, 3, 10) + QStringLiteral("\t") +
                           Formato_Num(600, 3, 10)));
    Salida_Responde();
    Listado_Eje_Alzado(0);
    d = documentos(QStringLiteral("RASANTE 1"));
    ASSERT_EQ(d.size(), 1u);
    t = Doc.Dibujos[d[0]].Dibujo_Opciones;
    EXPECT_TRUE(t.contains(QStringLiteral("\t2\t   0+020               ") + Formato_Num(101, 3, 8) + QStringLiteral("\t    2500.000")));

    // A plan holding only a plan axis and no axis polyline anywhere: the message, whatever a later
    // plan holds.
    Obra_Carretera();
    Doc.Dibujos[1].Polilineas.Poli_Datos[1].Vertices[0] = -600;
    Obra_Dibujo(tipos::Planta, QStringLiteral("Otra"), [] {
        Obra_Poli(-600, {{0, 0}, {1, 1}});
        Obra_Poli(-601, {{0, 0}, {1, 1}});
    });
    W.Poli_Datos[1].Vertices[0] = -600;
    Salida_Responde();
    Listado_Eje_Alzado_Obra(0);
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No encuentro la alineacion del eje de planta"));
    EXPECT_TRUE(documentos(QStringLiteral("EJE 1 EN PLANTA DE OBRA")).empty());
}

TEST(ListadosObra, MaterialesDeLasCapasV) {
    Obra_Carretera();
    seccion_firme();
    // The material in two profiles of axis 1: 2 m2 (two pieces) at 0 and 4 m2 at 20; none at 40.
    auto con_material = [](int32_t k, double ancho) {
        Quiloma_Haz();
        const int32_t activo = Doc.Dibujo_Actual;
        M_Dibujo_Pon(k, -1);
        Capa_Anade(QStringLiteral("V_ASFALTO"), -1, 0, 0);
        Salida_Poli({{0, 0}, {ancho, 0}, {ancho, 1}, {0, 1}, {0, 0}});
        Salida_Poli({{0, 5}, {ancho, 5}, {ancho, 6}, {0, 6}, {0, 5}});
        Capa_Anade(QStringLiteral("Desmonte"), -1, 0, 0);
        Salida_Poli({{0, 0}, {9, 0}, {9, 9}, {0, 0}});
        M_Dibujo_Pon(activo, -1);
    };
    con_material(2, 1);
    con_material(4, 2);
    Salida_Responde();
    Listados_Materiales(0, 0);
    EXPECT_EQ(Eje_Estado.Materiales_Texto,
              QStringLiteral("\r\n\r\nMateriales:\r\nAsfalto    =") + Formato_Num(100, 3, 11) + QStringLiteral(" m3\r\n"));
    const auto d = documentos(QStringLiteral("Volúmenes Materiales - Eje 1"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(Doc.Dibujos[d[0]].Dibujo_Opciones.startsWith(QString(31, u' ') +
                                                             QStringLiteral("LISTADO DE VOLUMEN DE MATERIALES - EJE 1\r\n")));
    EXPECT_EQ(Doc.Dibujo_Actual, d[0]);
}

// Materials defined in the typical section and found in no profile: said before anything is
// asked, silent when the listings print together, nothing kept.
TEST(ListadosObra, MaterialesSinVolumenUnAviso) {
    Obra_Carretera();
    seccion_firme();
    const int32_t n = Doc.NDibujos;
    Salida_Responde({{3, QStringLiteral("1")}});
    Listados_Materiales(0, 0);
    ASSERT_EQ(mensajes(), 1);
    EXPECT_EQ(Guion().mostrados.back().texto,
              QStringLiteral("No hay volúmenes de Materiales que listar.\r\n"
                             "Los Perfiles Transversales del Eje 1 no tienen polilíneas cerradas en las capas de los Materiales."));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Volúmenes Materiales - Eje 1"));
    EXPECT_TRUE(Guion().formularios.empty());
    Listados_Materiales(-1, 0);
    EXPECT_EQ(mensajes(), 1);
    EXPECT_EQ(Doc.NDibujos, n);
    EXPECT_TRUE(Guion().peticiones_fichero.empty());
}

TEST(ListadosObra, MaterialesDirectosSinPerfiles) {
    // Asked for by the typical sections' volumes on a work without profiles: nothing, silently.
    Obra_Carretera();
    Sesion.Eje_Actual = 9;
    const int32_t n = Doc.NDibujos;
    Listados_Materiales(0, -1);
    EXPECT_EQ(Doc.NDibujos, n);
    EXPECT_EQ(mensajes(), 0);
    EXPECT_TRUE(Guion().informes.empty());
}

TEST(ListadosObra, LonExportadoYCancelado) {
    Obra_Carretera();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Carretera.lon"));
    Guion().ficheros.push_back(ruta);
    Exporta_Lon();
    EXPECT_EQ(Guion().peticiones_fichero.back().titulo, QStringLiteral("Exportar Longitudinal *.LON"));
    EXPECT_EQ(Guion().peticiones_fichero.back().nombre, QStringLiteral("Carretera"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\t       0.000\t         100.000\r\n"
                                      "\t      20.000\t         102.234\r\n"
                                      "\t      40.000\t          99.000\r\n"
                                      "\r\n"));
    f.close();
    QFile::remove(ruta);
    Exporta_Lon();   // cancelled: no file
    EXPECT_FALSE(QFile::exists(ruta));
    Sesion.Eje_Actual = 7;
    Exporta_Lon();
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No hay perfiles del Terreno"));
}

TEST(ListadosObra, LonParadoConEscNoEscribe) {
    // Esc while the drawings are walked, and "Sí" to the question: no file, the process closed.
    Obra_Carretera();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Parado.lon"));
    Guion().ficheros.push_back(ruta);
    Guion().respuestas.push_back(msg::RespSi);
    QWidget destino;
    QCoreApplication::postEvent(&destino, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Exporta_Lon();
    EXPECT_FALSE(QFile::exists(ruta));
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().texto,
              QStringLiteral("¿Quieres abortar el proceso en curso  1 de  ") + QString::number(Doc.NDibujos) + QStringLiteral(" ?"));
    EXPECT_TRUE(Proceso.Proceso_Estado.isEmpty());
    EXPECT_EQ(Sesion.Proceso_Ocupado, 0);
}

TEST(ListadosObra, LonExportadoSeLeeDeNuevo) {
    // The export reads back as the longitudinal it came from, one point per line.
    Obra_Carretera();
    const auto pares = Lon_Lee(Texto_Lon(Perfiles_Del_Eje()));
    ASSERT_EQ(pares.size(), 3u);
    EXPECT_EQ(pares[1], std::make_pair(20.0, 102.234));
    EXPECT_EQ(pares[2], std::make_pair(40.0, 99.0));
}

TEST(ListadosObra, TodosLosListadosEnUnPdf) {
    Obra_Carretera_Cubicada();
    const int32_t activo = Doc.Dibujo_Actual;
    const int32_t n = Doc.NDibujos;
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("todo.pdf"));
    Salida_Responde();   // every listing the work can serve, as offered
    IMPRIMIR_TODO();
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Imprimir Listados en PDF:"));
    ASSERT_EQ(f.campos.size(), 8u);
    for (const auto& c : f.campos) EXPECT_EQ(c.valor, QStringLiteral("1")) << c.etiqueta.toStdString();
    EXPECT_EQ(Doc.Dibujo_Actual, activo);
    EXPECT_EQ(Doc.NDibujos, n + 1);   // only the hidden data drawing: no documents when printing together
    EXPECT_EQ(Listados_Estado.Imprimiendo, 0);
    EXPECT_EQ(Guion().peticiones_fichero.size(), 1u);
    ASSERT_TRUE(QFile::exists(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_TRUE(Pdf_Info(ruta).contains(QStringLiteral("(A4)")));
    EXPECT_GE(Pdf_Paginas(ruta), 8);
    const QString t = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    // The cover names the listings that follow and only those: this road has no material.
    EXPECT_FALSE(t.contains(QStringLiteral("Volúmenes de Materiales")));
    for (const char* s : {"LISTADOS INCLUIDOS:", "1 - Volúmenes de Tierra", "2 - Eje en Planta", "7 - Transversales Terreno",
                          "Volúmenes Totales - Eje 1", "LISTADO DE ALINEACIONES",
                          "LISTADO DE LAS SECCIONES TIPO", "LISTADO DEL LONGITUDINAL DEL TERRENO - EJE 1",
                          "LISTADO DE PERFILES DEL TERRENO - EJE 1 ( 3)", "LISTADO DE LA RASANTE 1 (3)", "Página 2"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // The composite longitudinal's columns line up on the page.
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("2\\s+20\\.000\\s+20\\.000\\s+102\\.234\\s+101\\.000\\s+1\\.234\\s+0\\.000"))));
    EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Desmonte\\s+=\\s+380\\.000 m3"))));
}

TEST(ListadosObra, NadaQueImprimir) {
    Salida_Obra_Nueva();
    IMPRIMIR_TODO();
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("No hay datos para imprimir"));
    EXPECT_TRUE(Guion().formularios.empty());
    // Listings chosen on a work that can serve none of them: said, and no file asked for.
    Obra_Carretera();
    Sesion.Eje_Actual = 5;
    Salida_Responde({{5, QStringLiteral("0")}});
    IMPRIMIR_TODO();
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("Los listados elegidos no tienen datos que imprimir"));
    EXPECT_TRUE(Guion().peticiones_fichero.empty());
}

// The length the road's texts give is the axis's, its end station less the chainage origin,
// whatever the origin: the example boxed with "Pk. origen" 0, 200, -50 and 5000 typed in the
// linear-work window, then the earthwork listing (5517) run and the window opened again. The
// listing's two lines, the boxing's volume document and the window's list of axes read 499.73 m
// (499.731); at 200 they read the end station, 699.73 (449.73 at -50, 5499.731 at 5000).
TEST(ListadosObra, LongitudDelEjeEnCualquierOrigen) {
    for (const char* origen : {"0", "200", "-50", "5000"}) {
        SCOPED_TRACE(origen);
        Salida_Obra_Nueva();
        ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
        Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
        ventana.usuarios.push_back([origen](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
            f.Geo[1] = QString::fromUtf8(origen);
            envia({Evento_Obra::Boton, 5});
        });
        Ejecuta_Orden(QStringLiteral("5113"));
        ASSERT_NEAR(Eje_Estado.Eje_Ajustes.PK_Origen, QString::fromUtf8(origen).toDouble(), 1e-9);
        const auto cubicado = documentos(QStringLiteral("Volúmenes Eje 1"));
        ASSERT_EQ(cubicado.size(), 1u);
        EXPECT_EQ(Doc.Dibujos[cubicado[0]].Dibujo_Opciones.count(QStringLiteral("Longitud = 499.73m")), 2);

        Salida_Responde();
        Ejecuta_Orden(QStringLiteral("5517"));
        const auto listado = documentos(QStringLiteral("Volúmenes de Tierra - Eje 1"));
        ASSERT_EQ(listado.size(), 1u);
        const QString texto = Doc.Dibujos[listado[0]].Dibujo_Opciones;
        EXPECT_EQ(texto.count(QStringLiteral("Longitud = 499.73m")), 2) << texto.left(400).toStdString();

        ventana.usuarios.push_back([](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) {
            envia({Evento_Obra::Boton, 10});
        });
        Ejecuta_Orden(QStringLiteral("5113"));
        ASSERT_FALSE(ventana.vistos.empty());
        EXPECT_EQ(ventana.vistos.back().Ejes.value(0), QStringLiteral("Eje 1 ->   499.731 m  <Activo> "));
    }
}
