// Every kind of page the program prints, from the example road and from a small work of the
// tests' own, at every paper offered, judged by poppler: the page is the paper's size, every word
// lies on the paper inside its frame, no two words overlap and the scale bar meets no word.
#include "salida_prueba.h"

#include "commands/arnes.h"
#include "commands/despachador.h"
#include "work/ejemplos.h"
#include "core/estado.h"
#include "model/formatos.h"
#include "output/listados.h"
#include "output/pdf_motor.h"
#include "qlm_rutas.h"
#include "work/en3d_estado.h"
#include "view/interaccion.h"
#include "work/vista.h"
#include "view/vista_3d.h"
#include "view/zoom.h"

#include <QFileInfo>
#include <algorithm>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const QString Ejemplo_Carretera = QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top");

// Where the pages are kept to be looked at (QUILOMA_PRUEBA_PDF names a folder), else a
// temporary folder.
struct Carpeta_Pdf {
    QTemporaryDir tmp;
    QString ruta(const QString& nombre) const {
        const QString d = qEnvironmentVariable("QUILOMA_PRUEBA_PDF");
        return (d.isEmpty() ? tmp.path() : d) + u'/' + nombre;
    }
};

void carretera() {
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(Ejemplo_Carretera), -1);
    Vista.Escala_Grafica_Ver = -1;   // as the program starts
}

constexpr double Pt_mm = 72 / 25.4;

// The box (points) of the pixels of a page rendered at `dpi` that `es` picks; empty for none.
QRectF pixeles_caja(const QImage& img, double dpi, const std::function<bool(QRgb)>& es) {
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (es(img.pixel(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    const double f = 72 / dpi;
    return QRectF(QPointF(x0 * f, y0 * f), QPointF((x1 + 1) * f, (y1 + 1) * f));
}

// The letterhead's colours: its dark blue lines and letters.
bool es_membrete(QRgb c) { return qRed(c) < 60 && qGreen(c) - qRed(c) >= 18 && qBlue(c) - qGreen(c) >= 35; }

// The letterhead's box (points) on each page, from the page's top-left corner, where it stands,
// rendered finely whatever the paper.
std::vector<QRectF> membretes_de(const QString& ruta) {
    QTemporaryDir d;
    const double dpi = 150;
    const QString lado = QString::number(std::lround(40 / 25.4 * dpi));
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"),
                                         QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), lado,
                                         QStringLiteral("-H"), lado, ruta, d.filePath(QStringLiteral("e"))});
    std::vector<QRectF> r;
    for (const QString& png : QDir(d.path()).entryList({QStringLiteral("e-*.png")}, QDir::Files, QDir::Name))
        r.push_back(pixeles_caja(QImage(d.filePath(png)), dpi, es_membrete));
    return r;
}

// Two word boxes meet when they share more than a hair across and more than the leading of
// stacked lines (a box reaches from the font's ascent to its descent, so lines set at their font
// size share about a tenth of their height without their letters touching, and the lines of one
// text, 1.3 letter heights apart in cells 1.6 high, a fifth and the pixels the cell and the lines
// are rounded to).
bool toca(const QRectF& a, const QRectF& b) {
    const QRectF c = a.intersected(b);
    return c.width() > 0.3 && c.height() > std::max(0.3, 0.24 * std::min(a.height(), b.height()));
}

// Pieces of one turned text: poppler cuts a text set at a slant into pieces of a block, each a
// step across and down from the last, whose upright boxes overlap though the letters do not.
bool girados(const Palabra& a, const Palabra& b) {
    return a.bloque == b.bloque && std::fabs(a.caja.top() - b.caja.top()) > 1 && std::fabs(a.caja.left() - b.caja.left()) > 1;
}

QString caja_texto(const Palabra& p) {
    return QStringLiteral("'%1' (%2, %3)-(%4, %5)")
        .arg(p.texto)
        .arg(p.caja.left(), 0, 'f', 1)
        .arg(p.caja.top(), 0, 'f', 1)
        .arg(p.caja.right(), 0, 'f', 1)
        .arg(p.caja.bottom(), 0, 'f', 1);
}

// What is wrong with the pages of a PDF printed on paper `papel` (mm, as it stands on the page):
// a page of another size, a word off the paper or its frame (`margen` mm in from the edge), two
// words over each other, a word under the scale bar or the letterhead, a letterhead in the
// printers' margin.
// A key plan before the sheets is an A4 page (`primera`).
QStringList juzga(const QString& ruta, QSizeF papel, double margen, bool con_barra = true, QSizeF primera = {}) {
    QStringList fallos;
    const auto paginas = Pdf_Palabras(ruta);
    if (paginas.empty()) return {QStringLiteral("no pages")};
    // Every page rendered at once, about 36 dpi for an A4 page.
    QTemporaryDir imagenes;
    const double dpi = 36 * 842 / std::max(paginas.back().tamano.width(), paginas.back().tamano.height());
    Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi, 'f', 2), ruta,
                                         imagenes.filePath(QStringLiteral("p"))});
    const QStringList pngs = QDir(imagenes.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name);
    const std::vector<QRectF> esquinas = membretes_de(ruta);
    for (size_t n = 0; n < paginas.size(); ++n) {
        const QSizeF pt = (n == 0 && !primera.isEmpty() ? primera : papel) * Pt_mm;
        const Pagina_Pdf& p = paginas[n];
        const QString pag = QStringLiteral("page %1: ").arg(n + 1);
        if (std::fabs(p.tamano.width() - pt.width()) > 1 || std::fabs(p.tamano.height() - pt.height()) > 1)
            fallos << pag + QStringLiteral("%1 x %2 pt, the paper is %3 x %4")
                                .arg(p.tamano.width()).arg(p.tamano.height()).arg(pt.width()).arg(pt.height());
        const QRectF marco(QPointF(margen * Pt_mm, margen * Pt_mm),
                           QPointF(p.tamano.width() - margen * Pt_mm, p.tamano.height() - margen * Pt_mm));
        const auto& w = p.palabras;
        for (size_t i = 0; i < w.size(); ++i) {
            if (!marco.contains(w[i].caja)) fallos << pag + QStringLiteral("off the frame ") + caja_texto(w[i]);
            for (size_t j = i + 1; j < w.size(); ++j)
                if (toca(w[i].caja, w[j].caja) && !girados(w[i], w[j])) fallos << pag + caja_texto(w[i]) + QStringLiteral(" over ") + caja_texto(w[j]);
        }
        const QImage img = n < size_t(pngs.size()) ? QImage(imagenes.filePath(pngs[int(n)])) : QImage();
        const double f = img.isNull() ? 0 : img.width() / p.tamano.width() * 72;
        // The scale bar: its dark and light blue boxes; its own labels stand over it.
        const QRectF barra = img.isNull() ? QRectF() : pixeles_caja(img, f, [](QRgb c) {
            return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 100 && !(qRed(c) > 10 && qGreen(c) > 40);
        });
        static const QRegularExpression etiqueta(QStringLiteral("^[0-9.]+(m|Km)$"));
        if (con_barra && !barra.isEmpty())
            for (const Palabra& x : w)
                if (barra.adjusted(0, -0.9 * barra.height(), 0, 0).intersects(x.caja) && !etiqueta.match(x.texto).hasMatch())
                    fallos << pag + QStringLiteral("under the scale bar ") + caja_texto(x);
        // The letterhead.
        const QRectF membrete = img.isNull() ? QRectF() : pixeles_caja(img, f, es_membrete);
        // The letterhead, upright (plain pages and sheets) or horizontal (titled pages and
        // listings), keeps the printers' margin.
        if (n < esquinas.size() && !esquinas[n].isEmpty() && std::min(esquinas[n].left(), esquinas[n].top()) < 4.5 * Pt_mm)
            fallos << pag + QStringLiteral("the letterhead is %1 mm from the paper's edge")
                                .arg(std::min(esquinas[n].left(), esquinas[n].top()) / Pt_mm, 0, 'f', 1);
        if (!membrete.isEmpty())
            for (const Palabra& x : w)
                if (membrete.intersects(x.caja)) fallos << pag + QStringLiteral("under the letterhead ") + caja_texto(x);
    }
    return fallos;
}

// The papers offered, as they stand on a sheet (across).
struct Papel {
    const char* nombre;
    QSizeF mm;
    int elemento;       // in the paper list of the folder PDF
    const char* escala; // item of the scale list at which the road's profiles fit the sheet
};
const Papel Papeles[] = {{"A4", {297, 210}, 1, "16"},
                         {"A3", {420, 297}, 2, "12"},
                         {"A2", {594, 420}, 3, "12"},
                         {"A1", {841, 594}, 4, "12"},
                         {"A0", {1189, 841}, 5, "12"}};
const QSizeF A4_Apaisado(297, 210);

void sin_fallos(const QStringList& f, const QString& que) {
    EXPECT_TRUE(f.isEmpty()) << que.toStdString() << ": " << f.size() << " faults, first: "
                             << f.mid(0, 8).join(QStringLiteral("\n  ")).toStdString();
}

} // namespace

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
// the dialog recommends for it, printed as its sheet: the plan fills the frame, and the scale bar
// finds its place all the same.
TEST(Hojas, PlanoEnUnFormatoDeCadaPapel) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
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
    }
}

// The view as a titled page and as a plain sheet, the cell sheet of the profiles, and the 3D
// view's page, of the road and of a plan of our own.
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

