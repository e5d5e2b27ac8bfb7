// PDF pages of the drawing, of its sheet formats and of folders of sections, judged by poppler
// when it is installed: page size and count, the texts on the page, and ink on the paper.
#include "salida_prueba.h"

#include "commands/arnes.h"
#include "commands/despachador.h"
#include "view/interaccion.h"
#include "core/estado.h"
#include "model/formatos.h"
#include "output/pdf_motor.h"
#include "view/impresora.h"
#include "output/pdf_ordenes.h"
#include "view/redibujo.h"
#include "view/bloques_cuenta.h"
#include "platform/cede.h"
#include "view/desplazamiento.h"
#include "view/pinta_mdt_marco.h"
#include "view/vista_prueba.h"
#include "work/pintores_estado.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Pixels of a page that are not white paper.
int tinta(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// An A3 format inserted in the active drawing at (x, y), scale 1:1000, its instance point coded
// as the block insertion leaves it.
void formato_a3(int n, double x, double y) {
    const QString nombre = QStringLiteral("*PLANTA_A3_E1000_") + QString::number(n);
    ASSERT_TRUE(Plano_Formato_Inserta(nombre, QStringLiteral("A3"), QStringLiteral("1000")));
    Punto_crea(QString(), x, y, 0, QStringLiteral("**") + nombre + QStringLiteral("/1"), 1);
}

// The left edge, in points from the page's left edge, of the first word on page n that reads
// `palabra` (-1 when there is none).
double palabra_x(const QString& ruta, int n, const QString& palabra) {
    const QString cajas = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(n),
                                                                QStringLiteral("-l"), QString::number(n), ruta, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\"[^>]*>") + palabra + u'<');
    const QRegularExpressionMatch m = re.match(cajas);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
}

} // namespace

TEST(Pdf, PlanoDeLaPantallaEnUnaHojaA4Apaisada) {
    Salida_Planta();
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("plano"));
    const int32_t puntos = W.NPuntos;
    Ejecuta_Orden(QStringLiteral("1611"));
    // The document's name is proposed, ".pdf" added to the answer.
    EXPECT_EQ(Guion().peticiones_fichero.back().nombre, QStringLiteral("Planta.pdf"));
    ASSERT_TRUE(QFileInfo::exists(ruta + QStringLiteral(".pdf")));
    EXPECT_EQ(W.NPuntos, puntos);
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = ruta + QStringLiteral(".pdf");
    EXPECT_EQ(Pdf_Paginas(pdf), 1);
    // A4 across (Qt writes whole points).
    EXPECT_TRUE(Pdf_Info(pdf).contains(QStringLiteral("842 x 595 pts (A4)"))) << Pdf_Info(pdf).toStdString();
    const QString texto = Pdf_Texto(pdf);
    EXPECT_TRUE(texto.contains(QStringLiteral("Plano de situación - Planta"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Parcela 7")));
    EXPECT_GT(tinta(Pdf_Pagina(pdf, 1)), 200);
}

namespace {

// A coloured terrain model of 130 × 130 points filling the screen, nothing else shown: over
// 33,000 triangles, two slices of the bands' pass on a page.
void terreno_coloreado() {
    Salida_Obra_Nueva();
    prueba::Dibujo_Nuevo();
    prueba::Terreno_Coloreado(130);
    Quiloma_Haz();
    Vista_Refresca();
}

// Pixels of a page that are strongly coloured: the bands' ramp.
int saturados(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            n += c.saturation() > 150 && c.value() > 150;
        }
    return n;
}

} // namespace

// What the window does while the page is drawn (it yields to the event loop now and then) never
// leaves a piece of it out: a redraw asked for meanwhile (a resize, a repaint) or a wheel step waits
// for the page and the screen is drawn after it, at the picture's size of then.
TEST(Pdf, LaPaginaSaleEnteraAunqueSePidaRedibujarMientrasSeDibuja) {
    struct Caso {
        const char* nombre;
        std::function<void()> pide;
    } casos[] = {
        {"a redraw", [] { Dibuja(0, 0); }},
        {"a resize of the picture", [] {
             Pic_Dibujo().Redimensiona(900, 600);
             Dibujo_Redimensionado();
         }},
        {"a wheel step", [] { MWheel2_Rueda(120); }},
    };
    QTemporaryDir dir;
    terreno_coloreado();
    const QString ref = Salida_Pdf_Responde(dir, QStringLiteral("ref.pdf"));
    QString documento;
    ASSERT_TRUE(Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento));
    // The pictures of the page undisturbed (the letterhead, the bands and their mask).
    const auto imagenes = [](const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll().count("/Subtype /Image") : -1;
    };
    const qsizetype esperadas = imagenes(ref);
    ASSERT_GE(esperadas, 2);
    struct Vuelta {
        ~Vuelta() {
            Cede_Gancho_Pon(nullptr);
            Reloj_Fuente_Pon(nullptr);
        }
    } vuelta;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        terreno_coloreado();
        const auto vista = W.Vista_Estado;
        const QString ruta = Salida_Pdf_Responde(dir, QString::fromLatin1(k.nombre) + QStringLiteral(".pdf"));
        // Time runs fast, so the bands' pass yields at every look at its time slice; the ask
        // comes at its first yield, with most of the model not painted yet.
        int64_t reloj = Reloj_Ms();
        Reloj_Fuente_Pon([&reloj] { return reloj += 150; });
        int pedidas = 0;
        Cede_Gancho_Pon([&] {
            if (mdt::En_Pagina() && Vista.Redibujo_Paso == QLatin1String("23") && ++pedidas == 1) k.pide();
        });
        const int32_t contador = Vista.Redibujo_Contador;
        EXPECT_TRUE(Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento));
        Cede_Gancho_Pon(nullptr);
        Reloj_Fuente_Pon(nullptr);
        ASSERT_GE(pedidas, 1);
        // The page and then the screen, once each.
        EXPECT_EQ(Vista.Redibujo_Contador - contador, 2);
        EXPECT_EQ(Sesion.Redibujando, 0);
        EXPECT_EQ(Sesion.Redibujo_Cancelar, 0);
        EXPECT_EQ(Vista.Redibujo_Cede, -1);
        // The screen is drawn for the picture as it stands, with the view the run began with.
        EXPECT_EQ(W.Vista_Estado.Ancho_Pantalla, Pic_Dibujo().Ancho());
        EXPECT_EQ(W.Vista_Estado.Alto_Pantalla, Pic_Dibujo().Alto());
        EXPECT_EQ(W.Vista_Estado.Escala, vista.Escala);
        EXPECT_GT(saturados(Pic_Dibujo().Imagen()), Pic_Dibujo().Ancho() * Pic_Dibujo().Alto() / 10);
        // The bands go on the page once, as one picture.
        EXPECT_EQ(imagenes(ruta), esperadas);
        if (!Poppler_Hay()) continue;
        const QImage a = Pdf_Pagina(ref, 1), b = Pdf_Pagina(ruta, 1);
        ASSERT_EQ(a.size(), b.size());
        const int esperados = saturados(a);
        EXPECT_GT(esperados, a.width() * a.height() / 10);
        EXPECT_NEAR(saturados(b), esperados, esperados / 100);
    }
}

TEST(Pdf, HojaSinRotulosYCanceladaSinFichero) {
    Salida_Planta();
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("extension.pdf"));
    Ejecuta_Orden(QStringLiteral("1614"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    if (Poppler_Hay()) {
        const QString texto = Pdf_Texto(ruta);
        EXPECT_FALSE(texto.contains(QStringLiteral("Página 1")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Parcela 7")));
    }
    // A point made since the last pack survives a run, which puts the drawing back from its
    // record at the end.
    Punto_crea(QStringLiteral("Nuevo"), 40, 40, 100, QString(), 1);
    Salida_Pdf_Responde(dir, QStringLiteral("otra.pdf"));
    QString documento;
    EXPECT_TRUE(Pdf_crear1(QStringLiteral("Todo"), 0, 0, 0, documento));
    EXPECT_EQ(W.NPuntos, 9);
    EXPECT_EQ(W.PtoNum[9], QStringLiteral("Nuevo"));
    // No file chosen: nothing printed, nothing left behind, the drawing as it was.
    const int32_t antes = QDir(dir.path()).entryList(QDir::Files).size();
    EXPECT_FALSE(Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), antes);
    EXPECT_EQ(W.NPuntos, 9);
    // Another printer than a PDF one asks first; declined, nothing starts.
    Impresora_Predeterminada_Pon(QStringLiteral("Oficina"));
    Impresoras.Lista = [] { return QStringList{QStringLiteral("Oficina")}; };
    Guion().respuestas.push_back(msg::RespCancelar);
    EXPECT_FALSE(Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento));
    EXPECT_TRUE(Guion().Textos().back().startsWith(QStringLiteral("Debes tener instalada una impresora virtual")));
    // Accepted, but the printer cannot take the job: said, and the drawing stays as it was.
    Guion().respuestas.push_back(msg::RespOk);
    EXPECT_FALSE(Pdf_crear1(QStringLiteral("Pantalla"), 0, 0, 0, documento));
    // (refused when the job is set up or when it starts, as the print service answers)
    const QString aviso = Guion().Textos().back();
    EXPECT_TRUE(aviso == QStringLiteral("La impresora Oficina no está disponible.") ||
                aviso == QStringLiteral("No se puede imprimir en Oficina"))
        << aviso.toStdString();
    EXPECT_EQ(W.NPuntos, 9);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), antes);
}

TEST(Pdf, UnaPaginaPorFormatoYElPlanoDeSituacion) {
    Salida_Planta();
    formato_a3(1, -20, -30);
    const int32_t dibujos = Salida_Dibujos_Propios(), puntos = W.NPuntos;
    QTemporaryDir dir;
    const QString uno = Salida_Pdf_Responde(dir, QStringLiteral("uno.pdf"));
    Guion().respuestas.push_back(msg::RespSi);
    Ejecuta_Orden(QStringLiteral("1613"));
    EXPECT_TRUE(Guion().Textos().back().startsWith(QStringLiteral("Se ha encontrado 1 Formato Predefinido")));
    ASSERT_TRUE(QFileInfo::exists(uno));
    // Two more, one turned: a key plan and three sheets; the drawing comes back unturned.
    formato_a3(2, 400, -30);
    W.PtoCod[W.NPuntos] += QStringLiteral("/100");
    formato_a3(3, 800, -30);
    const QString tres = Salida_Pdf_Responde(dir, QStringLiteral("tres.pdf"));
    const double x1 = W.PtoX[1], y1 = W.PtoY[1];
    Guion().respuestas.push_back(msg::RespSi);
    Ejecuta_Orden(QStringLiteral("1613"));
    EXPECT_EQ(Impresion.Formatos_Impresos, 3);
    EXPECT_EQ(W.PtoX[1], x1);
    EXPECT_EQ(W.PtoY[1], y1);
    EXPECT_EQ(W.NPuntos, puntos + 2);
    EXPECT_EQ(Salida_Dibujos_Propios(), dibujos + 2);
    // None inserted: a message, no document.
    Salida_Planta();
    Ejecuta_Orden(QStringLiteral("1613"));
    EXPECT_TRUE(Guion().Textos().back().startsWith(QStringLiteral("No hay Formatos DIN Inteligentes")));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(Pdf_Paginas(uno), 1);
    const QString texto = Pdf_Texto(uno);
    EXPECT_TRUE(texto.contains(QStringLiteral("Formato A3"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1/1000")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Página 1")));     // a sheet is a plain page
    EXPECT_EQ(Pdf_Paginas(tres), 4);
    EXPECT_TRUE(Pdf_Texto(tres).contains(QStringLiteral("Plano de situación - Planta")));
    for (int p = 1; p <= 4; ++p) EXPECT_GT(tinta(Pdf_Pagina(tres, p)), 200) << p;
}

// A sheet format inserted from the menu prints as the paper it stands for: its title block
// where the paper has it, neither enlarged nor cut at the page's edge.
TEST(Pdf, UnFormatoInsertadoLlenaSuPagina) {
    Salida_Planta();
    Salida_Responde({{1, QStringLiteral("5")}, {2, QStringLiteral("16")}, {3, QStringLiteral("0")}});  // A4, 1/500
    Salida_Responde();                                                                                   // title block
    Ejecuta_Orden(QStringLiteral("9254"));
    ASSERT_EQ(Inter.Orden_Actual, QStringLiteral("InsertaBloque"));
    Clic(20, 30);
    ASSERT_TRUE(Inter.Orden_Actual.isEmpty());
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("hoja.pdf"));
    Guion().respuestas.push_back(msg::RespSi);
    Ejecuta_Orden(QStringLiteral("1613"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(Pdf_Paginas(ruta), 1);
    // On the A4 title block PROYECTO stands 21 mm and REFERENCIA 210.7 mm from the paper's left edge.
    const double mm = 72 / 25.4;
    EXPECT_NEAR(palabra_x(ruta, 1, QStringLiteral("PROYECTO")), 21 * mm, 3);
    EXPECT_NEAR(palabra_x(ruta, 1, QStringLiteral("REFERENCIA")), 210.7 * mm, 3);
}

TEST(PdfCarpeta, EscalaComunDelPapel) {
    struct Caso {
        double h, escala;
    } casos[] = {{2.96, 10}, {2.97, 20}, {22.27, 75}, {22.28, 100}, {28.98, 100}, {891, 3000}, {892, 5000}};
    for (const Caso& c : casos) EXPECT_EQ(Carpeta_Escala(c.h), c.escala) << c.h;
    // 40 m across on A3 (410 mm wide) is 28.98 on the A4 scale series.
    EXPECT_NEAR(40 / Carpeta_Papel_Factor(QStringLiteral("A3")), 28.98, 0.01);
    EXPECT_EQ(Carpeta_Papel_Factor(QStringLiteral("Carta")), 1);
}

TEST(PdfCarpeta, DoceSeccionesTipoEnA3) {
    Salida_Planta();
    for (int i = 1; i <= 12; ++i)
        Salida_Dibujo(tipos::Seccion, QStringLiteral("ST ") + QString::number(i), 0, 0, 40, 6 + i % 3);
    const int32_t dibujos = Salida_Dibujos_Propios(), puntos = W.NPuntos;
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("secciones.pdf"));
    Salida_Responde();                                    // paper: A3, the proposal
    Salida_Responde({{1, QStringLiteral("Variante de Olmedo")}});   // the title block
    Ejecuta_Orden(QStringLiteral("1618"));
    EXPECT_EQ(Guion().peticiones_fichero.back().nombre, QStringLiteral("Secciones Tipo en A3.pdf"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    // The format appended for the run is gone, the user's drawings are all there, unchanged.
    EXPECT_EQ(Salida_Dibujos_Propios(), dibujos);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(W.NPuntos, puntos);
    for (int32_t k = 2; k <= Doc.NDibujos; ++k) {
        if (Doc.Dibujos[k].Tipo == tipos::Seccion) EXPECT_EQ(Doc.Dibujos[k].Puntos.NPuntos, 5) << k;
    }
    // Cancelled at the title block: no document and the work as it was.
    Salida_Responde();
    Salida_Cancela();
    Ejecuta_Orden(QStringLiteral("1618"));
    EXPECT_EQ(Salida_Dibujos_Propios(), dibujos);
    EXPECT_EQ(Guion().peticiones_fichero.size(), 1u);
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(Pdf_Paginas(ruta), 12);
    const QString texto = Pdf_Texto(ruta);
    EXPECT_TRUE(texto.contains(QStringLiteral("SECCIONES TIPO"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Variante de Olmedo")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ST 12")));
    // 40 m of section, with room for the slope labels at its ends, stand in the 390 mm of the A3
    // frame at 1/150 (at 1/100 they would run past it).
    EXPECT_TRUE(texto.contains(QStringLiteral("1/150")));
    EXPECT_TRUE(Pdf_Info(ruta).contains(QStringLiteral("1191 x 842 pts (A3)"))) << Pdf_Info(ruta).toStdString();
    // Every sheet is placed by its own drawing: the same section width lands on the same
    // columns of the first and the last page.
    auto verde = [](QRgb p) { return qGreen(p) > 120 && qRed(p) < 100 && qBlue(p) < 100; };
    const auto primera = Pdf_Columnas_De(Pdf_Pagina(ruta, 1), verde);
    const auto ultima = Pdf_Columnas_De(Pdf_Pagina(ruta, 12), verde);
    ASSERT_GE(primera.first, 0);
    EXPECT_NEAR(ultima.first, primera.first, 1);
    EXPECT_NEAR(ultima.second, primera.second, 1);
}

// A plan holding blocks (a sheet format placed at survey coordinates) leaves its painted block
// extents behind; the format of a folder run takes its page from its own entities, so every
// sheet shows its A3 format filling its A3 page.
TEST(PdfCarpeta, LosBloquesDelPlanoNoVacianLasHojas) {
    Salida_Planta();
    formato_a3(1, 431800, 4472500);
    W.Ver_Bloques = 1;
    Dibuja(0, 0);
    ASSERT_GT(Bloques_Cuenta.Bloques_Numero, 0);
    ASSERT_GT(Pintores.Bloques_XMax, 431800);
    for (int i = 1; i <= 2; ++i) Salida_Dibujo(tipos::Seccion, QStringLiteral("ST ") + QString::number(i), 0, 0, 40, 6);
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("secciones.pdf"));
    Salida_Responde();
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("1618"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(Pdf_Paginas(ruta), 2);
    for (int p = 1; p <= 2; ++p) {
        const QString texto = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                                                    QString::number(p), ruta, QStringLiteral("-")});
        EXPECT_TRUE(texto.contains(QStringLiteral("SECCIONES TIPO"))) << p << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("ST ") + QString::number(p))) << p;
        // PROYECTO stands 21 mm from the A3 paper's edge.
        EXPECT_NEAR(palabra_x(ruta, p, QStringLiteral("PROYECTO")), 21 * 72 / 25.4, 3) << p;
    }
}

TEST(PdfCarpeta, SinDibujosDelTipoNoSeImprimeNada) {
    // Profiles of another axis only: the paper dialog refuses; no typical sections at all: the
    // command says so before any dialog.
    Salida_Planta();
    Sesion.Eje_Actual = 1;
    Salida_Dibujo(tipos::Perfil, QStringLiteral("P 1"), 0, 0, 30, 8, 2);
    Ejecuta_Orden(QStringLiteral("1612"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("No hay perfiles"));
    Ejecuta_Orden(QStringLiteral("1618"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("No hay dibujos de SECCION"));
    EXPECT_TRUE(Guion().formularios.empty());
    EXPECT_TRUE(Guion().peticiones_fichero.empty());
    EXPECT_EQ(Salida_Dibujos_Propios(), 2);
}

