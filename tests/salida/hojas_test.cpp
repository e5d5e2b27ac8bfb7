// Every kind of page the program prints, from the example road and from a small work of the
// tests' own, at every paper offered, judged by poppler: the page is the paper's size, every word
// lies on the paper inside its frame, no two words overlap and the scale bar meets no word.
#include "hojas_prueba.h"

#include "commands/arnes.h"
#include "commands/despachador.h"
#include "model/formatos.h"
#include "output/listados.h"
#include "output/pdf_motor.h"
#include "work/en3d_estado.h"
#include "kernels/eje_calculo.h"
#include "view/eje_cache.h"
#include "view/eje_contexto.h"
#include "view/interaccion.h"
#include "view/obra_lineal_estado.h"
#include "view/pinta_eje.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"
#include "view/vista_3d.h"
#include "view/zoom.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

// Every cross-section profile of the road, and every typical section of the road and of a work
// of sections of our own, one sheet each on the paper chosen.
TEST(Hojas, CarpetasDePerfilesYSeccionesEnCadaPapel) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    for (const Papel& papel : Papeles) {
        const QString a = QString::fromLatin1(papel.nombre);
        carretera();
        for (const char* orden : {"1612", "1618"}) {
            const QString ruta = c.ruta(QStringLiteral("carpeta_%1_%2.pdf").arg(QLatin1String(orden), a));
            Guion().ficheros.push_back(ruta);
            Salida_Responde({{3, QString::number(papel.elemento)}});
            Salida_Responde();
            Ejecuta_Orden(QString::fromLatin1(orden));
            ASSERT_TRUE(QFileInfo::exists(ruta)) << orden << " " << papel.nombre;
            sin_fallos(juzga(ruta, papel.mm, 1), ruta);
        }
        EXPECT_EQ(Pdf_Paginas(c.ruta(QStringLiteral("carpeta_1612_") + a + QStringLiteral(".pdf"))), 36);
        // Sections of our own: wide and low, narrow and tall.
        Salida_Planta();
        Vista.Escala_Grafica_Ver = -1;
        Salida_Dibujo(tipos::Seccion, QStringLiteral("Ancha"), -30, -2, 60, 4);
        Salida_Dibujo(tipos::Seccion, QStringLiteral("Alta"), -5, -12, 10, 14);
        const QString ruta = c.ruta(QStringLiteral("propias_") + a + QStringLiteral(".pdf"));
        Guion().ficheros.push_back(ruta);
        Salida_Responde({{3, QString::number(papel.elemento)}});
        Salida_Responde();
        Ejecuta_Orden(QStringLiteral("1618"));
        ASSERT_TRUE(QFileInfo::exists(ruta));
        sin_fallos(juzga(ruta, papel.mm, 1), ruta);
    }
}

// The profiles laid out on numbered sheets of each format, printed as their sheet formats: the
// key plan on A4, then every sheet on its paper.
TEST(Hojas, HojasNumeradasEnCadaFormato) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    // The formats are offered as the library lists them.
    const char* orden[] = {"A0", "A1", "A2", "A3", "A4"};
    for (int i = 0; i < 5; ++i) {
        const Papel& papel = *std::find_if(std::begin(Papeles), std::end(Papeles),
                                           [&](const Papel& p) { return qstrcmp(p.nombre, orden[i]) == 0; });
        carretera();
        Salida_Responde({{1, QString::number(i + 1)}, {2, QString::fromLatin1(papel.escala)}});
        Guion().respuestas.push_back(msg::RespSi);
        Salida_Responde();
        Ejecuta_Orden(QStringLiteral("5409"));
        const QString ruta = c.ruta(QStringLiteral("hojas_") + QString::fromLatin1(papel.nombre) + QStringLiteral(".pdf"));
        Guion().respuestas.push_back(msg::RespSi);
        Guion().ficheros.push_back(ruta);
        Ejecuta_Orden(QStringLiteral("1613"));
        ASSERT_TRUE(QFileInfo::exists(ruta)) << papel.nombre;
        EXPECT_GE(Pdf_Paginas(ruta), 2);
        sin_fallos(juzga(ruta, papel.mm, 1, true, A4_Apaisado), ruta);
    }
}

// The numbered A3 sheets of the road's sections print nothing at their blocks' insertion points
// (the lower-left corner of each section's cell): the red mark that shows where a block is
// inserted belongs to the screen.
TEST(Hojas, HojasSinMarcasDeInsercion) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    carretera();
    Salida_Responde({{1, QStringLiteral("4")}, {2, QStringLiteral("12")}});   // A3, 1/200
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("5409"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    const QString ruta = c.ruta(QStringLiteral("hojas_marcas_A3.pdf"));
    Guion().respuestas.push_back(msg::RespSi);
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1613"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    // Each sheet (page 2 on, after the key plan) by its format's point, the paper's lower-left
    // corner, at 0.2 m of the world a millimetre of paper.
    const double f = 0.2, dpi = 50, px = dpi / 25.4;
    const QSizeF papel(420, 297);
    int pagina = 1, marcas = 0, puntos = 0;
    for (int32_t k = 1; k <= W.NPuntos; ++k) {
        if (!W.PtoCod[k].startsWith(QLatin1String("***"))) continue;
        const QImage img = Pdf_Pagina(ruta, ++pagina, int(dpi));
        ASSERT_FALSE(img.isNull()) << pagina;
        const QRectF hoja(W.PtoX[k], W.PtoY[k], papel.width() * f, papel.height() * f);
        for (int32_t i = 1; i <= W.NPuntos; ++i) {
            if (W.PtoCod[i].startsWith(QLatin1String("***")) || !W.PtoCod[i].startsWith(QLatin1String("**")) ||
                !hoja.contains(W.PtoX[i], W.PtoY[i]))
                continue;
            ++puntos;
            const QPointF mm((W.PtoX[i] - hoja.x()) / f, papel.height() - (W.PtoY[i] - hoja.y()) / f);
            int rojos = 0;
            for (int y = int((mm.y() - 2) * px); y <= int((mm.y() + 2) * px); ++y)
                for (int x = int((mm.x() - 2) * px); x <= int((mm.x() + 2) * px); ++x) {
                    if (!img.valid(x, y)) continue;
                    const QRgb p = img.pixel(x, y);
                    rojos += qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100;
                }
            marcas += rojos > 0;
        }
    }
    EXPECT_EQ(pagina, Pdf_Paginas(ruta));
    EXPECT_GE(puntos, 30);
    EXPECT_EQ(marcas, 0) << "of " << puntos << " insertion points";
}

// A work of our own whose profiles fill a numbered A3 sheet, each labelled at its lower left,
// laid out with the drawing area tall and printed with it short: the strip kept at the sheet's
// foot holds the scale bar whatever the picture's height, so the bar covers no label.
TEST(Hojas, HojaNumeradaLlenaGuardaSuFranjaALaBarra) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    Salida_Planta();
    Vista.Escala_Grafica_Ver = -1;
    Sesion.Eje_Actual = 1;
    for (int i = 1; i <= 100; ++i)
        Salida_Dibujo(tipos::Perfil, QStringLiteral("P ") + QString::number(i), 0, 0, 30, 8, 1, QStringLiteral("P%1").arg(i));
    Salida_Responde({{1, QStringLiteral("4")}, {2, QStringLiteral("16")}});   // A3, 1/500
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Responde();
    Pic_Dibujo().Redimensiona(1000, 900);
    Ejecuta_Orden(QStringLiteral("5409"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    Pic_Dibujo().Redimensiona(1000, 300);
    const QString ruta = c.ruta(QStringLiteral("hojas_llenas_A3.pdf"));
    Guion().respuestas.push_back(msg::RespSi);
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1613"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    EXPECT_EQ(Pdf_Paginas(ruta), 3);
    sin_fallos(juzga(ruta, {420, 297}, 1, true, A4_Apaisado), ruta);
}

// The road's plan framed by a sheet format inserted from the menu, on each paper at the scale
// the dialog recommends for it, printed as its sheet: the plan fills the frame, the scale bar
// finds its place all the same, and every paper shows the box of every vertex of the axis, whole
// inside the frame, off the vertices and with nothing of the plan under its figures.
TEST(Hojas, PlanoEnUnFormatoDeCadaPapel) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    static const QRegularExpression vertice(QStringLiteral("Vértice [0-9]+"));
    const char* orden[] = {"A0", "A1", "A2", "A3", "A4"};   // as the library lists them
    for (int i = 0; i < 5; ++i) {
        const Papel& papel = *std::find_if(std::begin(Papeles), std::end(Papeles),
                                           [&](const Papel& p) { return qstrcmp(p.nombre, orden[i]) == 0; });
        const QString nombre = QString::fromLatin1(papel.nombre);
        carretera();
        QString escala;
        Formato_Papel_Elige(nombre, escala);
        const int elemento = int(Formato_Escalas().indexOf(QStringLiteral("1/") + escala)) + 1;
        ASSERT_GE(elemento, 1) << papel.nombre;
        double ancho = 0, alto = 0, izq = 0, inf = 0;
        Formato_Papel_Tamano(nombre, escala, ancho, alto, izq, inf);
        const auto& v = W.Vista_Estado;
        const QPointF centro((v.XMin + v.XMax) / 2, (v.YMin + v.YMax) / 2);
        Salida_Responde({{1, QString::number(i + 1)}, {2, QString::number(elemento)}, {3, QStringLiteral("0")}});
        Salida_Responde();
        Ejecuta_Orden(QStringLiteral("9254"));
        ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("InsertaBloque"));
        // The paper's lower-left corner, so that its frame is centred on the plan.
        Teclea(QStringLiteral("%1,%2").arg(centro.x() - izq - ancho / 2, 0, 'f', 3).arg(centro.y() - inf - alto / 2, 0, 'f', 3));
        ASSERT_TRUE(Inter.Orden_Actual.isEmpty()) << papel.nombre;
        const QString ruta = c.ruta(QStringLiteral("plano_") + nombre + QStringLiteral(".pdf"));
        Guion().respuestas.push_back(msg::RespSi);
        Guion().ficheros.push_back(ruta);
        Ejecuta_Orden(QStringLiteral("1613"));
        ASSERT_TRUE(QFileInfo::exists(ruta)) << papel.nombre;
        EXPECT_EQ(Pdf_Paginas(ruta), 1);
        sin_fallos(juzga(ruta, papel.mm, 1), ruta);
        QStringList cajas;
        for (auto it = vertice.globalMatch(Pdf_Texto(ruta)); it.hasNext();) cajas << it.next().captured();
        cajas.sort();
        EXPECT_EQ(cajas.join(u',').toStdString(), "Vértice 1,Vértice 2,Vértice 3,Vértice 4,Vértice 5") << papel.nombre;
        sin_fallos(bajo_cajas(ruta), ruta);
        // Each box whole inside the frame's drawing area, none over a vertex of the axis.
        const QPointF esquina(centro.x() - izq - ancho / 2, centro.y() - inf - alto / 2);
        sin_fallos(cajas_en_hoja(ruta, {papel.mm, esquina, escala.toDouble() / 1000}, QRectF(esquina + QPointF(izq, inf), QSizeF(ancho, alto))),
                   ruta);
    }
}

// On screen too a vertex box of the road's plan hides what lies under it: no pixel of the points'
// or of the axis's lines (yellow, green) inside any box of several lines, also after the first
// redraw of the work, when the linear work computed after it draws its axis once more; and no box
// stands over its own vertex.
TEST(Hojas, CajasDeVerticesOpacasEnPantalla) {
    carretera();
    Obra_Lineal.Obra_Lineal_Cambiada = -1;
    Dibuja(0, 0);
    QCoreApplication::processEvents();
    const QImage img = Pic_Dibujo().Imagen();
    const auto ajena = [](QRgb c) { return qGreen(c) > 150 && qBlue(c) < 120; };
    int cajas = 0;
    for (int32_t i = 1; i <= W.NPol; ++i) {
        if (!Es_Eje_Calculable(W.Poli_Datos[i].Vertices[0])) continue;
        Eje_Entrada e;
        ASSERT_TRUE(Eje_Entrada_Poli(i, 0, Eje_Contexto_Vigente(), e));
        const Eje_Cache_Entrada* k = Eje_Cache_Busca(e);
        ASSERT_TRUE(k && k->Resultado);
        for (const Etiqueta_Vista& v : Eje_Etiquetas_Vistas(Pic_Dibujo(), *k->Resultado)) {
            if (!k->Resultado->Etiquetas.Fila[v.Indice].Texto.contains(u'#')) continue;
            ++cajas;
            const QRect r = v.Caja.toAlignedRect().adjusted(4, 4, -4, -4) & img.rect();
            int ajenos = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) ajenos += ajena(img.pixel(x, y));
            EXPECT_EQ(ajenos, 0) << k->Resultado->Etiquetas.Fila[v.Indice].Texto.left(10).toStdString();
            // Nor does it stand over the vertex it names.
            const Etiqueta_Eje& l = k->Resultado->Etiquetas.Fila[v.Indice];
            EXPECT_FALSE(v.Caja.contains(QPointF(Pantalla_Xd(l.X0), Pantalla_Yd(l.Y0)))) << l.Texto.left(10).toStdString();
        }
    }
    EXPECT_EQ(cajas, 5);
}

// The view as a titled page (its vertex boxes over what lies under them) and as a plain sheet,
// the cell sheet of the profiles, and the 3D view's page, of the road and of a plan of our own.
TEST(Hojas, VistaCeldasYTresD) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    auto imprime = [&](const QString& orden, const QString& nombre) {
        const QString ruta = c.ruta(nombre);
        Guion().ficheros.push_back(ruta);
        Ejecuta_Orden(orden);
        ASSERT_TRUE(QFileInfo::exists(ruta)) << nombre.toStdString();
        sin_fallos(juzga(ruta, A4_Apaisado, 1), ruta);
    };
    carretera();
    imprime(QStringLiteral("1611"), QStringLiteral("vista.pdf"));
    sin_fallos(bajo_cajas(c.ruta(QStringLiteral("vista.pdf"))), QStringLiteral("vista.pdf"));
    // The vertex boxes stand whole under the titled page's band: the first line of each a line's
    // height (the box's frame and margin over it) below the foot of the page's title.
    {
        const auto paginas = Pdf_Palabras(c.ruta(QStringLiteral("vista.pdf")));
        ASSERT_FALSE(paginas.empty());
        double titulo = 0;
        for (const Palabra& p : paginas.front().palabras)
            if (p.texto == QLatin1String("Plano")) titulo = p.caja.bottom();
        ASSERT_GT(titulo, 0);
        const auto cajas = cajas_vertices(paginas.front().palabras);
        EXPECT_EQ(cajas.size(), 5u);
        for (const Caja_Vertice& k : cajas)
            EXPECT_GE(k.lineas.top() - titulo, k.palabras.front()->caja.height()) << k.nombre.toStdString();
    }
    imprime(QStringLiteral("1614"), QStringLiteral("extension.pdf"));
    Vision_3D(-1);
    ASSERT_EQ(En3D_Estado.Activa, -1);
    imprime(QStringLiteral("8868"), QStringLiteral("vista3d.pdf"));
    EXPECT_TRUE(Pdf_Texto(c.ruta(QStringLiteral("vista3d.pdf"))).contains(QStringLiteral("Visión en 3D - ")));
    Vision_3D(0);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("5402"));
    imprime(QStringLiteral("1614"), QStringLiteral("celdas.pdf"));
    Salida_Planta();
    Vista.Escala_Grafica_Ver = -1;
    Vista_Refresca();
    imprime(QStringLiteral("1611"), QStringLiteral("plano.pdf"));
}

// The road's listings, one and all together, on A4 upright: each page inside the printers'
// margins, the letterhead over no line.
TEST(Hojas, ListadosDeLaObra) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    carretera();
    const QString volumenes = c.ruta(QStringLiteral("volumenes.pdf"));
    Guion().ficheros.push_back(volumenes);
    Salida_Responde({{3, QStringLiteral("1")}, {4, QStringLiteral("0")}});
    Ejecuta_Orden(QStringLiteral("5517"));
    ASSERT_TRUE(QFileInfo::exists(volumenes));
    sin_fallos(juzga(volumenes, A4_Apaisado.transposed(), 4.9, false), volumenes);
    const QString texto = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), volumenes, QStringLiteral("-")});
    EXPECT_TRUE(texto.contains(QStringLiteral("Listado de Volúmenes de Tierra - Eje 1 (36)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Longitud = 499.73m")));
    const QString todos = c.ruta(QStringLiteral("todos.pdf"));
    Guion().ficheros.push_back(todos);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("5519"));
    ASSERT_TRUE(QFileInfo::exists(todos));
    EXPECT_GE(Pdf_Paginas(todos), 10);
    sin_fallos(juzga(todos, A4_Apaisado.transposed(), 4.9, false), todos);
}

