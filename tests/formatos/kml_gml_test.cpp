#include "commands/despachador.h"
#include "commands/kml_ordenes.h"
#include "commands/pasos.h"
#include "core/codigos_orden.h"
#include "core/dibujo_datos1.h"
#include "core/estado.h"
#include "core/utm.h"
#include "exchange/gml.h"
#include "exchange/kml.h"
#include "model/polilineas_crea.h"
#include "model/shell_estado.h"
#include "platform/dialogos.h"
#include "formatos/formatos_prueba.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "puntos/dibujo_prueba.h"
#include "road/clo_pinta.h"
#include "kernels/eje_calculo.h"
#include "view/interaccion.h"
#include "work/ventana.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace qlm;
using namespace qlm::prueba;


TEST(Kml, Colours) {
    const struct {
        int32_t color;
        int16_t t, t_despues;
        const char* esperado;
    } casos[] = {{255, 1, 1, "FD0000FF"}, {3, 1, 1, "FD0000FF"}, {255, 50, 50, "800000FF"}, {255, 150, 100, "000000FF"},
                 {20, 1, 1, "FDFFFFCC"}, {0, 1, 1, ""}, {255, 0, 0, "FF0000FF"}, {0x00FF00, 1, 1, "FD00FF00"}};
    for (const auto& c : casos) {
        int16_t t = c.t;
        EXPECT_EQ(Kml_Color(c.color, t), QString::fromLatin1(c.esperado)) << c.color << " " << c.t;
        EXPECT_EQ(t, c.t_despues);
    }
}

// The drawing by layers: one style and one folder per layer, "Po 7" open and "Po7" closed, names
// escaped in UTF-8; ogrinfo (when installed) reads every placemark; the file reads back to the
// same UTM points.
TEST(Kml, DrawingExportReadsBack) {
    Kml_Documento d;
    d.Titulo = QStringLiteral("Año & <río>");
    d.Huso = 30;
    d.Grosor = 3;
    d.Grupos.push_back({QStringLiteral("Zona A"), QStringLiteral("FD0000FF"),
                        {{7, false, {{440000, 4474000, 650}, {440100, 4474050, 655}}},
                         {8, true, {{440000, 4474000, 650}, {440100, 4474000, 650}, {440100, 4474100, 650}, {440000, 4474000, 650}}}}});
    d.Grupos.push_back({QStringLiteral("Vacía"), QString(), {}});
    const QByteArray b = Kml_Documento_Texto(d);
    EXPECT_TRUE(b.contains("\r\n          <StyleMap id=\"Zona A\">\r\n"));
    EXPECT_TRUE(b.contains("<name> Po 7   </name>"));
    EXPECT_TRUE(b.contains("<name> Po8   </name>"));
    EXPECT_TRUE(b.contains("<name> Año &amp; &lt;río&gt;   </name>"));
    EXPECT_TRUE(b.endsWith("      </Document>\r\n</kml>\r\n"));
    QTemporaryDir dir;
    const QString ruta = Escribe_Fichero(dir, "d.kml", b);
    int codigo = 0;
    const QString xl = Herramienta(QStringLiteral("xmllint"), {QStringLiteral("--noout"), ruta}, &codigo);
    if (!xl.isNull()) {
        EXPECT_EQ(codigo, 0) << xl.toStdString();
    }
    const QString og = Herramienta(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), ruta});
    if (!og.isNull()) {
        EXPECT_TRUE(og.contains(QStringLiteral("Feature Count: 2"))) << og.toStdString();
    }
    const Kml_Lectura l = Kml_Lee(b);
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.Marcas.size(), 2u);
    ASSERT_EQ(l.Marcas[0].Tuplas.size(), 2u);
    double x = 0, y = 0;
    Geo_a_UTM(l.Marcas[0].Tuplas[1][0], l.Marcas[0].Tuplas[1][1], x, y, 30);
    EXPECT_NEAR(x, 440100, 1e-3);
    EXPECT_NEAR(y, 4474050, 1e-3);
    EXPECT_DOUBLE_EQ(l.Marcas[0].Tuplas[1][2], 655);
}

// The main window's zone box, as the KML import sets it (the window for the test's length).
struct Ventana_Huso : IVentana {
    Ventana_Huso() { Ventana_Pon(this); }
    ~Ventana_Huso() override { Ventana_Pon(nullptr); }
    QString huso;
    void Control_Texto(const QString& n, const QString& t) override {
        if (n == u"txtHuso1") huso = t;
    }
};

// KML import (1417): tuples over several lines and tabs, a point without altitude, a placemark
// without coordinates that does not steal the next one's, the zone asked once and shown in the
// window's zone box; a bad tuple stops the import with the message and nothing is made.
TEST(Kml, ImportCommand) {
    QTemporaryDir dir;
    Ventana_Huso ventana;
    Dibujo_Puntos({{1, 1, 1}});
    const QString ruta = Escribe_Fichero(dir, "Campo.kml", "<?xml version=\"1.0\"?><kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
                "<Placemark><name>red</name><NetworkLink/></Placemark>"
                "<Placemark><name>L</name><LineString><coordinates>\n  -3.70,40.41,650\t-3.71,40.42,655\n"
                "  -3.72,40.43</coordinates></LineString></Placemark>"
                "<PLACEMARK><Point><coordinates>-3.70,40.41</coordinates></Point></PLACEMARK>"
                "</Document></kml>");
    auto& g = Guion();
    g.ficheros.push_back(ruta);
    g.entradas.push_back(QStringLiteral("30"));
    Ejecuta_Orden(QStringLiteral("1417"));
    ASSERT_EQ(W.NPuntos, 5);
    EXPECT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].NVertices, 3);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 655);
    EXPECT_DOUBLE_EQ(W.PtoZ[4], 0);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[2]].Nombre, QStringLiteral("Campo"));
    EXPECT_TRUE(g.entradas.empty());
    EXPECT_EQ(ventana.huso, QStringLiteral("Huso 30 N"));

    const QString malo = Escribe_Fichero(dir, "malo.kml", "<kml><Placemark><coordinates>1,2,3,4</coordinates></Placemark></kml>");
    g.ficheros.push_back(malo);
    const int32_t capas = W.NCapas;
    Ejecuta_Orden(QStringLiteral("1417"));
    EXPECT_EQ(W.NPuntos, 5);
    EXPECT_EQ(W.NCapas, capas);
    EXPECT_TRUE(g.Textos().last().startsWith(QStringLiteral("manda el archivo KML a Quiloma, algo no está bien")));

    // South of the equator the box names the southern zone.
    g.ficheros.push_back(Escribe_Fichero(dir, "Sur.kml", "<kml><Placemark><coordinates>-70.6,-33.4,500</coordinates></Placemark></kml>"));
    g.entradas.push_back(QStringLiteral("19"));
    Ejecuta_Orden(QStringLiteral("1417"));
    EXPECT_EQ(ventana.huso, QStringLiteral("Huso 19 S"));
}

// The drawing's polylines to KML (1416) with absolute heights: the warning about vertices below the
// viewer's terrain is shown word for word, and the file holds the polyline of its layer.
TEST(Kml, DrawingExportCommand) {
    QTemporaryDir dir;
    Dibujo_Puntos({{440000, 4474000, 650}, {440100, 4474050, 655}});
    Poli_crea(2, 1);
    W.Poli_Datos[W.NPol].Vertices[1] = 1;
    W.Poli_Datos[W.NPol].Vertices[2] = 2;
    auto& g = Guion();
    g.propiedades.push_back({false, {{5, QStringLiteral("2")}, {7, QStringLiteral("0")}, {8, QStringLiteral("0")}}});
    const QString ruta = dir.filePath(QStringLiteral("dibujo.kml"));
    g.ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1416"));
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    ASSERT_FALSE(g.Textos().isEmpty());
    EXPECT_EQ(g.Textos().first(), QStringLiteral("Cotas absolutas: las cotas de los vertices que estén por debajo del terreno en Google no verán"));
    const Kml_Lectura l = Kml_Lee(Lee_Fichero(ruta));
    ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    ASSERT_EQ(l.Marcas.size(), 1u);
    EXPECT_EQ(l.Marcas[0].Tuplas.size(), 2u);
}

// A road axis in the drawing's export goes as computed: its stations along the straights, the
// clothoids and the arc, each within a millimetre of the axis, not the three vertices of its
// tangent polygon; its heights follow the polygon's from its start to its end, at chainage 0 or
// starting at 200 (where they were taken from the station's share of the end station, 200 / 708:
// the start at 608 m).
TEST(Kml, DrawingExportWritesTheAxisAsComputed) {
    for (const char* inicio : {"", "PK=200"}) {
        SCOPED_TRACE(inicio);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        QTemporaryDir dir;
        Dibujo_Puntos({{440000, 4474000, 600}, {440300, 4474000, 610}, {440300, 4474300, 640}});
        W.PtoCod[1] = QString::fromUtf8(inicio);
        W.PtoCod[2] = QStringLiteral("R=150 L=40");
        Poli_crea(3, 1);
        for (int32_t k = 1; k <= 3; ++k) W.Poli_Datos[W.NPol].Vertices[k] = k;
        W.Poli_Datos[W.NPol].Vertices[0] = -3200;
        Eje_Entrada e;
        ASSERT_TRUE(Eje_Entrada_Poli(W.NPol, 0, Eje_Contexto_Vigente(), e));
        const Eje_Resultado eje = Eje_Calcula(e);
        ASSERT_TRUE(eje.Valido);
        auto& g = Guion();
        g.propiedades.push_back({false, {{5, QStringLiteral("2")}, {7, QStringLiteral("0")}, {8, QStringLiteral("0")}}});
        const QString ruta = dir.filePath(QStringLiteral("eje.kml"));
        g.ficheros.push_back(ruta);
        Ejecuta_Orden(QStringLiteral("1416"));
        ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
        const Kml_Lectura l = Kml_Lee(Lee_Fichero(ruta));
        ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
        ASSERT_EQ(l.Marcas.size(), 1u);
        const auto& t = l.Marcas[0].Tuplas;
        ASSERT_EQ(t.size(), size_t(eje.Estaciones.N));
        const int16_t huso = 30;
        double lejos = 0;   // the farthest a written point lies from the corner vertex's straights
        for (size_t i = 0; i < t.size(); ++i) {
            double x = 0, y = 0;
            Geo_a_UTM(t[i][0], t[i][1], x, y, huso);
            const Estacion_Eje& s = eje.Estaciones.Fila[int32_t(i) + 1];
            EXPECT_NEAR(x, s.X, 0.001);
            EXPECT_NEAR(y, s.Y, 0.001);
            lejos = std::max(lejos, std::min(std::fabs(y - 4474000), std::fabs(x - 440300)));
            EXPECT_GE(t[i][2], 600 - 1e-6);
            EXPECT_LE(t[i][2], 640 + 1e-6);
        }
        EXPECT_GT(lejos, 10);   // the curve cuts the corner
        EXPECT_NEAR(t.front()[2], 600, 1e-6);
        EXPECT_NEAR(t.back()[2], 640, 1e-6);
    }
}

// One closed polyline as a KML polygon (1423 after the pick): zone item 72 is zone 12 south, and the
// file is titled after its name.
TEST(Kml, OnePolylineExport) {
    QTemporaryDir dir;
    Dibujo_Puntos({{500000, 9000000, 1}, {500100, 9000000, 2}, {500100, 9000100, 3}});
    W.Capa_Datos[1].Color = 255;
    Pol({1, 2, 3, 1});
    auto& g = Guion();
    g.propiedades.push_back({false, {{2, QStringLiteral("72")}}});
    g.ficheros.push_back(dir.filePath(QStringLiteral("Parcela.kml")));
    Google_Kml_graba_POL(1);
    const QByteArray b = Lee_Fichero(dir.filePath(QStringLiteral("Parcela.kml")));
    EXPECT_TRUE(b.contains("        <name> Parcela.kml   </name>\r\n"));
    EXPECT_TRUE(b.contains("<color>FD0000FF</color>"));
    EXPECT_TRUE(b.contains("<name> Pol-1   </name>"));
    EXPECT_TRUE(b.contains("<LinearRing>"));   // closed: a polygon
    EXPECT_EQ(b.count(",-"), 4);   // southern latitudes, west of the zone's meridian
    double lon = 0, lat = 0;
    UTM_a_Geo(500000, 9000000, lon, lat, -12);
    EXPECT_TRUE(b.contains(QStringLiteral("%1,%2,1.00000000000000").arg(lon, 0, 'f', 14).arg(lat, 0, 'f', 14).toUtf8()));
}

// One polyline (1423 after the pick) that is open goes as a line string, not a ring closed back to
// its start; a road axis goes as computed, every station within a millimetre, not as its tangent
// polygon; ogrinfo (when installed) reads a line.
TEST(Kml, OnePolylineExportOpenLineAndAxis) {
    QTemporaryDir dir;
    Dibujo_Puntos({{440000, 4474000, 600}, {440300, 4474000, 610}, {440300, 4474300, 640}});
    W.PtoCod[2] = QStringLiteral("R=150 L=40");
    Pol({1, 2, 3});
    Pol({1, 2, 3});
    W.Poli_Datos[2].Vertices[0] = -3200;
    Eje_Entrada e;
    ASSERT_TRUE(Eje_Entrada_Poli(2, 0, Eje_Contexto_Vigente(), e));
    const Eje_Resultado eje = Eje_Calcula(e);
    ASSERT_TRUE(eje.Valido);
    for (int32_t n : {1, 2}) {
        SCOPED_TRACE(n);
        auto& g = Guion();
        g.propiedades.push_back({false, {{2, QStringLiteral("30")}}});
        const QString ruta = dir.filePath(QStringLiteral("pol%1.kml").arg(n));
        g.ficheros.push_back(ruta);
        Google_Kml_graba_POL(n);
        ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
        const QByteArray b = Lee_Fichero(ruta);
        EXPECT_TRUE(b.contains("<LineString>"));
        EXPECT_FALSE(b.contains("<Polygon>"));
        EXPECT_FALSE(b.contains("<LinearRing>"));
        const Kml_Lectura l = Kml_Lee(b);
        ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
        ASSERT_EQ(l.Marcas.size(), 1u);
        std::vector<std::array<double, 2>> xy;
        for (const auto& t : l.Marcas[0].Tuplas) {
            double x = 0, y = 0;
            Geo_a_UTM(t[0], t[1], x, y, 30);
            xy.push_back({x, y});
        }
        ASSERT_GE(xy.size(), 3u);
        EXPECT_GT(std::hypot(xy.front()[0] - xy.back()[0], xy.front()[1] - xy.back()[1]), 100);
        // How far the farthest station of the axis (or vertex of the polyline) lies from the line written.
        double lejos = 0;
        const auto mide = [&](double px, double py) {
            double d = 1e300;
            for (size_t i = 1; i < xy.size(); ++i) {
                const double ax = xy[i - 1][0], ay = xy[i - 1][1], dx = xy[i][0] - ax, dy = xy[i][1] - ay;
                const double l2 = dx * dx + dy * dy;
                const double u = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
                d = std::min(d, std::hypot(px - ax - u * dx, py - ay - u * dy));
            }
            lejos = std::max(lejos, d);
        };
        if (n == 1) {
            EXPECT_EQ(xy.size(), 3u);
            for (int32_t k = 1; k <= 3; ++k) mide(W.PtoX[k], W.PtoY[k]);
        } else {
            EXPECT_EQ(xy.size(), size_t(eje.Estaciones.N));
            for (int32_t i = 1; i <= eje.Estaciones.N; ++i) mide(eje.Estaciones.Fila[i].X, eje.Estaciones.Fila[i].Y);
        }
        EXPECT_LT(lejos, 0.001);
        const QString og =
            Herramienta(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-geom=SUMMARY"), ruta});
        if (!og.isNull()) {
            EXPECT_TRUE(og.contains(QStringLiteral("LINESTRING : %1 points").arg(xy.size()))) << og.toStdString();
        }
    }
}

// The locate command (6011): the outline of the view, the box added when ticked, the viewer asked.
// A file cut short is refused in the program's words, with the line where it stops, and gives no
// placemark; a byte its encoding cannot read is named on its own line, and a coordinate too long
// to read is quoted by its beginning.
TEST(Kml, DamagedFileSaysWhyInSpanish) {
    const Kml_Lectura l = Kml_Lee("<?xml version=\"1.0\"?>\n<kml>\n<Placemark>\n<LineString><coordinates>-3,40,0 -3.1,40.1,0");
    EXPECT_TRUE(l.Marcas.empty());
    EXPECT_EQ(l.Error, QStringLiteral("acaba sin cerrar sus elementos (línea 4)"));
    // A name in Latin-1 in a UTF-8 file: its own line is named.
    QByteArray latin = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml>\n";
    for (int k = 0; k < 300; ++k) latin += "<Placemark><name>P</name></Placemark>\n";
    latin += "<Placemark><name>Pe\xf1on</name></Placemark>\n</kml>\n";
    EXPECT_EQ(Kml_Lee(latin).Error.toStdString(), "hay texto mal codificado (línea 303)");
    // A coordinate of ten thousand values is quoted by its first 40 characters.
    QByteArray larga = "<kml><Placemark><LineString><coordinates>-3";
    for (int k = 0; k < 10000; ++k) larga += ",40";
    larga += "</coordinates></LineString></Placemark></kml>";
    EXPECT_EQ(Kml_Lee(larga).Error.toStdString(), "la coordenada -3,40,40,40,40,40,40,40,40,40,40,40,40,… tiene más de tres valores");
}

TEST(Kml, LocateCommand) {
    Dibujo_Puntos({{440000, 4474000, 1}});
    W.Vista_Estado.X0 = 1000, W.Vista_Estado.Y0 = 2000, W.Vista_Estado.Escala = 0.5;
    W.Vista_Estado.Ancho_Pantalla = 800, W.Vista_Estado.Alto_Pantalla = 600;
    auto& g = Guion();
    Google_Kml_graba(-1);
    ASSERT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
    ASSERT_EQ(g.Textos().size(), 1);
    EXPECT_TRUE(g.Textos()[0].startsWith(QStringLiteral("Recuerda que debes tener instalado")));
    const QByteArray b = Lee_Fichero(Kml_Localiza_Ruta());
    EXPECT_TRUE(b.contains("(Límites)   </name>"));
    EXPECT_TRUE(b.contains("<name>Localización</name>"));
    ASSERT_EQ(W.NPuntos, 5);
    EXPECT_DOUBLE_EQ(W.PtoX[3], 1400);
    EXPECT_DOUBLE_EQ(W.PtoY[4], 2300);
    EXPECT_EQ(W.Poli_Datos[W.NPol].Vertices[5], 2);
    ASSERT_EQ(g.urls.size(), 1);
    EXPECT_TRUE(g.urls[0].endsWith(QStringLiteral("Quiloma.Kml")));
}

namespace {

// Whether the last command run by elige_poligonal waited for a polyline to be picked.
bool espero_poligonal = false;

// A command that picks a polyline, run as from the menu, and polyline 1 picked when it waits for
// one (the step `paso` of the mouse engine).
void elige_poligonal(const char* orden, const char* paso) {
    Ejecuta_Orden(orden);
    espero_poligonal = Inter.Orden_Actual == QLatin1String(paso);
    if (!espero_poligonal) return;
    Inter.Pol_Pulsada = 1;
    int boton = 1, shift = 0;
    float px = 0, py = 0;
    Paso_Clic c{0, 0, boton, shift, px, py};
    (*Pasos().Cadena.Busca(QLatin1String(paso)))(c);
}

} // namespace

// Only a plan holds survey coordinates: the exports that write the active drawing at survey or
// geographic coordinates (a LandXML surface, KML of the drawing, of one polyline and of the view, a
// GML parcel) refuse every other drawing the program makes, each made by its own command, with a
// message naming the drawing and its kind, before asking anything (a polyline to pick included); a
// plan goes out. A listing kept as a document (5517 with "Documento TOP") stayed active and 1425
// wrote it as an empty surface without a word; the composite longitudinal with its PDF (5515)
// leaves the last cross section active, and 1425 wrote its (offset, elevation) pairs as a surface
// at world coordinates.
TEST(Exportaciones, SoloUnaPlantaSeExportaEnCoordenadas) {
    const QString distancias = QStringLiteral("sus puntos son distancias y cotas, no coordenadas del terreno");
    struct Tipo {
        const char* orden;                 // the command that makes it; none: the road data drawing
        QString tipo, nombre;
        const char* clase;                 // "": a plan, which goes out
        QString medidas;
    } tipos_[] = {
        {Cod::Nueva_planta, tipos::Planta, QStringLiteral("Planta_2"), "", QString()},
        {Cod::Nuevo_longitudinal, tipos::Longitudinal, QStringLiteral("Longitudinal_1"), "un perfil longitudinal", distancias},
        {Cod::Nuevo_perfil, tipos::Perfil, QStringLiteral("Perfil_1"), "un perfil transversal", distancias},
        {Cod::Nueva_seccion_tipo, tipos::Seccion, QStringLiteral("TIPO 1"), "una sección tipo", distancias},
        {Cod::Nuevo_plano, tipos::Planos, QStringLiteral("Plano_1"), "un plano",
         QStringLiteral("sus medidas son las de la hoja, no coordenadas del terreno")},
        {Cod::Nuevo_bloque, tipos::Bloque, QStringLiteral("Bloque_1"), "un bloque",
         QStringLiteral("sus medidas parten de su punto de inserción, no coordenadas del terreno")},
        {Cod::Nuevo_documento, tipos::Otros, QStringLiteral("Otros_1"), "un documento",
         QStringLiteral("guarda un texto, no coordenadas del terreno")},
        {nullptr, tipos::Datos1, QString(), "el de los datos de la obra lineal",
         QStringLiteral("guarda sus ajustes, no coordenadas del terreno")},
    };
    struct Exportacion {
        const char* titulo;
        std::function<void()> orden;
    } exportaciones[] = {{"Grabar LandXML:", [] { Ejecuta_Orden(Cod::Exportar_LandXML); }},
                         {"Crear Kml:", [] { Ejecuta_Orden(Cod::Exportar_KML); }},
                         {"Localizar en Google Earh", [] { Ejecuta_Orden(Cod::Situar_en_Google_Earth); }},
                         {"Guardar KML:", [] { elige_poligonal(Cod::Polilinea_a_KML, "KML_Pol"); }},
                         {"Guardar GML:", [] { elige_poligonal(Cod::Parcela_catastral_GML, "GML_Pol"); }}};
    for (const Tipo& t : tipos_) {
        for (const Exportacion& e : exportaciones) {
            SCOPED_TRACE(t.tipo.toStdString() + " " + e.titulo);
            QTemporaryDir dir;
            Estado_Reiniciar();
            Dialogos_Guion_Instala();
            Dibujo_Puntos({});
            if (t.orden) Ejecuta_Orden(t.orden);
            else {
                Dibujo_DATOS1(QString());
                Doc.Dibujo_Actual = Doc.NDibujos;
            }
            ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo.toStdString(), t.tipo.toStdString());
            ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre.toStdString(), t.nombre.toStdString());
            Dibujo_Puntos({{440000, 4474000, 650}, {440100, 4474000, 651}, {440100, 4474050, 652}, {440000, 4474050, 653}});
            Pol({1, 2, 3, 4, 1});
            auto& g = Guion();
            g.ficheros.push_back(dir.filePath(QStringLiteral("salida")));
            const int32_t puntos = W.NPuntos;
            espero_poligonal = false;
            e.orden();
            const QString planta = QStringLiteral("Exporta desde un dibujo de Planta");
            if (*t.clase == 0) {
                EXPECT_FALSE(g.Textos().join(u'|').contains(planta)) << g.Textos().join(u'|').toStdString();
                EXPECT_TRUE(g.informes.empty()) << g.informes[0].mensaje.toStdString();
                // Every file written is well-formed for xmllint (when installed); the view goes to
                // the viewer.
                const QStringList escritos = QDir(dir.path()).entryList(QDir::Files);
                EXPECT_EQ(escritos.size(), e.titulo == std::string("Localizar en Google Earh") ? 0 : 1);
                for (const QString& f : escritos) {
                    int codigo = 0;
                    const QString xl = Herramienta(QStringLiteral("xmllint"), {QStringLiteral("--noout"), dir.filePath(f)}, &codigo);
                    if (!xl.isNull()) EXPECT_EQ(codigo, 0) << f.toStdString() << ": " << xl.toStdString();
                }
                if (escritos.isEmpty()) EXPECT_EQ(g.urls.size(), 1);
                EXPECT_EQ(espero_poligonal, std::string(e.titulo).starts_with("Guardar "));
                continue;
            }
            ASSERT_FALSE(g.mostrados.empty());
            EXPECT_EQ(g.mostrados.front().texto.toStdString(),
                      ((t.nombre.isEmpty() ? QStringLiteral("El dibujo activo") : QStringLiteral("El dibujo «") + t.nombre + u'»') +
                       QStringLiteral(" es ") + QString::fromUtf8(t.clase) + QStringLiteral(": ") +
                       t.medidas + QStringLiteral(". ") + planta + u'.')
                          .toStdString());
            EXPECT_EQ(g.mostrados.front().titulo.toStdString(), e.titulo);
            EXPECT_EQ(g.mostrados.size(), 1u);
            EXPECT_TRUE(g.peticiones_fichero.empty());
            EXPECT_TRUE(g.formularios.empty());
            EXPECT_TRUE(g.informes.empty());
            EXPECT_TRUE(g.urls.empty());
            EXPECT_FALSE(espero_poligonal);
            EXPECT_EQ(W.NPuntos, puntos);                       // the view's frame is not drawn either
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
        }
    }
}

TEST(Gml, AreaRingAndPath) {
    // A closed square, the same without its repeated vertex (the ring is closed in the file), and
    // an L-shaped outline whose missing closing edge counts.
    EXPECT_DOUBLE_EQ(Gml_Area({0, 10, 10, 0, 0}, {0, 0, 10, 10, 0}), 100);
    EXPECT_DOUBLE_EQ(Gml_Area({0, 10, 10, 0}, {0, 0, 10, 10}), 100);
    EXPECT_DOUBLE_EQ(Gml_Area({0, 10, 10, 5, 5}, {5, 5, 15, 15, 5}), 50);
    const Gml_Espacios ns = Gml_Espacios_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Parcela GML.txt"));
    const QByteArray b = Gml_Parcela_Texto({0, 10, 10, 100.126}, {0, 0, 10, 10}, QStringLiteral("Peñón & co"), QStringLiteral("29"), ns);
    EXPECT_TRUE(b.contains("xmlns:cp=\"" + ns.parcelas.toUtf8() + "\" xmlns:base=\"" + ns.tipos_base.toUtf8() + '"'));
    EXPECT_TRUE(b.contains("\r\n100.13 10.00\r\n0.00 0.00\r\n                          </gml:posList>"));
    EXPECT_TRUE(b.contains("srsName=\"urn:ogc:def:crs:EPSG::25829\""));
    EXPECT_TRUE(b.contains("<base:localId>Peñón &amp; co</base:localId>"));
    EXPECT_EQ(Gml_Ruta(QStringLiteral("finca")), QStringLiteral("finca.Gml"));
    EXPECT_EQ(Gml_Ruta(QStringLiteral("finca.gml")), QStringLiteral("finca.gml"));
}

// The parcel namespaces come from the install's file: a file with both prefixes is read (comments,
// blank lines and CR LF passed over, %XX escapes decoded); one missing, damaged or unreadable, or a
// namespace that decodes to what an attribute cannot hold, gives none, and the command then says
// which file is missing and writes nothing.
TEST(Gml, NamespacesFromTheInstall) {
    QTemporaryDir dir;
    const auto lee = [&](const QByteArray& texto) {
        const QString ruta = dir.filePath(QStringLiteral("Parcela GML.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        f.close();
        return Gml_Espacios_Lee(ruta);
    };
    const Gml_Espacios bien = lee("# notas\r\n\r\ncp urn:a:parcela:1\r\n  base   urn:b:base:2  \r\n");
    EXPECT_EQ(bien.parcelas, QStringLiteral("urn:a:parcela:1"));
    EXPECT_EQ(bien.tipos_base, QStringLiteral("urn:b:base:2"));
    const Gml_Espacios escapado = lee("cp urn:a:%70arcela:1\nbase urn:b:%62%61se:%32\n");
    EXPECT_EQ(escapado.parcelas, QStringLiteral("urn:a:parcela:1"));
    EXPECT_EQ(escapado.tipos_base, QStringLiteral("urn:b:base:2"));
    for (const QByteArray& mal : {QByteArray("cp urn:a\n"), QByteArray("base urn:b\n"), QByteArray("cp urn:a\nbase urn:\"b\n"),
                                  QByteArray("cp urn:a\nbase urn:<b>\n"), QByteArray("cp urn:a\nbase urn:b&c\n"),
                                  QByteArray("cp urn:a\nbase urn:b extra\n"), QByteArray("cp urn:a\nbase urn:b\ngml urn:c\n"),
                                  QByteArray("cp urn:a\nbase urn:%22b\n"), QByteArray("cp urn:a\nbase urn:%20b\n"),
                                  QByteArray("cp urn:a\nbase urn:b%zz\n"), QByteArray("cp urn:a\nbase urn:b%\n"),
                                  QByteArray(), QByteArray(70000, 'x')}) {
        const Gml_Espacios ns = lee(mal);
        EXPECT_TRUE(ns.parcelas.isEmpty() && ns.tipos_base.isEmpty()) << mal.left(60).toStdString();
    }
    EXPECT_TRUE(Gml_Espacios_Lee(dir.filePath(QStringLiteral("ninguno.txt"))).parcelas.isEmpty());

    // The command in an install without the file: the message names it and no file is written.
    QTemporaryDir salida;
    Dibujo_Puntos({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    Pol({1, 2, 3, 1});
    Guion().ficheros.push_back(salida.filePath(QStringLiteral("finca")));
    Shell.Carpeta = salida.path();
    GML_Crea(1);
    Shell.Carpeta.clear();
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_TRUE(Guion().mostrados.back().texto.contains(QStringLiteral("Parcela GML.txt\nReinstala Quiloma original, faltan ficheros.")))
        << Guion().mostrados.back().texto.toStdString();
    EXPECT_FALSE(QFile::exists(salida.filePath(QStringLiteral("finca.Gml"))));
}

// The command (1419 after the pick): the file in the chosen zone with its area; the drawing's
// points keep their coordinates; xmllint and ogrinfo (when installed) read the parcel with its
// EPSG code and area.
TEST(Gml, ParcelExport) {
    QTemporaryDir dir;
    Dibujo_Puntos({{440000.126, 4474000, 0}, {440100, 4474000, 0}, {440100, 4474050, 0}, {440000.126, 4474050, 0}});
    Pol({1, 2, 3, 4, 1});
    auto& g = Guion();
    g.propiedades.push_back({false, {{1, QStringLiteral("4")}}});
    g.ficheros.push_back(dir.filePath(QStringLiteral("finca")));
    GML_Crea(1);
    EXPECT_DOUBLE_EQ(W.PtoX[1], 440000.126);
    const QString ruta = dir.filePath(QStringLiteral("finca.Gml"));
    const QByteArray b = Lee_Fichero(ruta);
    EXPECT_TRUE(b.contains("<cp:areaValue uom=\"m2\">4993</cp:areaValue>"));
    EXPECT_TRUE(b.contains("EPSG::25830"));
    EXPECT_TRUE(b.contains("<base:localId>finca</base:localId>"));
    int codigo = 0;
    const QString xl = Herramienta(QStringLiteral("xmllint"), {QStringLiteral("--noout"), ruta}, &codigo);
    if (!xl.isNull()) {
        EXPECT_EQ(codigo, 0) << xl.toStdString();
    }
    // GDAL reads the file's own declarations, not its built-in template of cadastral parcels
    // (which leaves the reference system out).
    const QString og = Herramienta(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("--config"),
                                                               QStringLiteral("GML_REGISTRY"), dir.filePath(QStringLiteral("ninguno")), ruta});
    if (!og.isNull()) {
        EXPECT_TRUE(og.contains(QStringLiteral("ID[\"EPSG\",25830]"))) << og.toStdString();
        EXPECT_TRUE(og.contains(QStringLiteral("areaValue (Integer) = 4993")) || og.contains(QStringLiteral("areaValue (Real) = 4993")))
            << og.toStdString();
    }
    // GDAL knows a cadastral parcel by its namespace, letter for letter: the one its registry
    // gives the parcel feature is the one the file declares.
    const QString datos = qEnvironmentVariable("GDAL_DATA", QStringLiteral("/usr/share/gdal"));
    const QByteArray registro = Lee_Fichero(datos + QStringLiteral("/gml_registry.xml"));
    if (!registro.isEmpty()) {
        const QRegularExpression parcela(QStringLiteral("<namespace prefix=\"cp\" uri=\"([^\"]+)\"[^>]*>(?:(?!</namespace>)[\\s\\S])*"
                                                        "elementName=\"CadastralParcel\""));
        const QRegularExpressionMatch m = parcela.match(QString::fromUtf8(registro));
        ASSERT_TRUE(m.hasMatch()) << "no cadastral parcel in GDAL's registry";
        EXPECT_TRUE(b.contains("xmlns:cp=\"" + m.captured(1).toUtf8() + '"')) << m.captured(1).toStdString();
    }
}
