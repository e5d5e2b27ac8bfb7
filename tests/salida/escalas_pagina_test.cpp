// The example road's pages as poppler reads them: the scale bar and the height legend stand where
// they hide no text (on the paper the drawing leaves free when the page has some), and the axis's
// labels print with capitals at least 2.5 mm high.
#include "salida_prueba.h"

#include "commands/despachador.h"
#include "core/estado.h"
#include "qlm_rutas.h"
#include "work/ejemplos.h"
#include "work/empaquetado.h"
#include "work/vista.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The example road opened in a picture of that size, the scale bar and legend switched on.
void carretera_en(int ancho, int alto) {
    Salida_Obra_Nueva();
    Pic_Dibujo().Redimensiona(ancho, alto);
    ASSERT_EQ(Ejemplo_Abre(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top")), -1);
    Vista.Escala_Grafica_Ver = -1;
    Vista.Escala_Color_Ver = -1;
}

QString imprime_pdf(const QTemporaryDir& dir, const QString& orden, const QString& nombre) {
    const QString carpeta = qEnvironmentVariable("QUILOMA_PRUEBA_PDF");
    const QString ruta = (carpeta.isEmpty() ? dir.path() : carpeta) + u'/' + nombre;
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(orden);
    return QFileInfo::exists(ruta) ? ruta : QString();
}

// The scale bar of page 1 (points, y downwards) with its numbers above it: the box of its dark and
// light blue pixels, risen by as much again as the numbers stand over them.
QRectF barra_de(const QString& ruta) {
    const double dpi = 50;
    const QImage img = Pdf_Pagina(ruta, 1, int(dpi));
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 100 && !(qRed(c) > 10 && qGreen(c) > 40))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    const QRectF r(QPointF(x0, y0) * 72 / dpi, QPointF(x1 + 1, y1 + 1) * 72 / dpi);
    return r.adjusted(0, -0.9 * r.height(), 0, 0);
}

// The words of page 1 that the bar or the legend hide or meet: any word under the bar but its own
// numbers, and (`leyenda`) any word that meets one of the legend's numbers (heights of one or two
// decimals).
QStringList tapados(const QString& ruta, bool leyenda = true) {
    QStringList r;
    const auto paginas = Pdf_Palabras(ruta);
    if (paginas.empty()) return {QStringLiteral("no page")};
    const auto& w = paginas.front().palabras;
    const QRectF b = barra_de(ruta);
    if (b.isEmpty()) r << QStringLiteral("no scale bar");
    static const QRegularExpression propia(QStringLiteral("^[0-9.]+(m|Km)$")), altura(QStringLiteral("^[0-9]+\\.[0-9]{1,2}$"));
    for (const Palabra& p : w)
        if (b.intersects(p.caja) && !propia.match(p.texto).hasMatch()) r << QStringLiteral("under the bar: ") + p.texto;
    // The legend's numbers stand in a column: the most heights that start at one place across.
    std::map<long, std::vector<const Palabra*>> columnas;
    for (const Palabra& p : w)
        if (altura.match(p.texto).hasMatch()) columnas[std::lround(p.caja.left())].push_back(&p);
    const auto columna = std::max_element(columnas.begin(), columnas.end(),
                                          [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    if (leyenda && (columna == columnas.end() || columna->second.size() < 4)) r << QStringLiteral("no legend");
    if (leyenda && columna != columnas.end())
        for (const Palabra* p : columna->second)
            for (const Palabra& q : w)
                if (&q != p && p->caja.intersects(q.caja)) r << QStringLiteral("legend's ") + p->texto + QStringLiteral(" meets ") + q.texto;
    return r;
}

} // namespace

// The plan with its model's bands, printed from a picture as wide as the page and from a wider
// one (the page then shows paper beyond the drawing), and the longitudinal band table, from the
// view and whole: the bar hides no text, nor the legend where the page has room for it (the
// plan's model, its survey and labels fill the first page from edge to edge).
TEST(Escalas_Pagina, BarAndLegendHideNoTextOfTheRoadsPages) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    for (const QSize picture : {QSize(1070, 740), QSize(1290, 700)}) {
        SCOPED_TRACE(picture.width());
        carretera_en(picture.width(), picture.height());
        W.Ver_Flags.Terreno.Curvas_Ver = 1;
        W.Ver_Flags.Terreno.MDT_Coloreado = 1;
        Vista_Refresca();
        const QString ruta = imprime_pdf(dir, QStringLiteral("1611"), QStringLiteral("planta_%1.pdf").arg(picture.width()));
        ASSERT_FALSE(ruta.isEmpty());
        const QStringList t = tapados(ruta, picture.width() > 1070);
        EXPECT_TRUE(t.isEmpty()) << t.join(QStringLiteral("; ")).toStdString();
    }
    carretera_en(1070, 740);
    M_Dibujo_Pon(3, 0);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("4207"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Longitudinal);
    for (const char* orden : {"1611", "1614"}) {
        SCOPED_TRACE(orden);
        const QString ruta = imprime_pdf(dir, QString::fromLatin1(orden), QStringLiteral("guitarra_%1.pdf").arg(QLatin1String(orden)));
        ASSERT_FALSE(ruta.isEmpty());
        const QStringList t = tapados(ruta);
        EXPECT_TRUE(t.isEmpty()) << t.join(QStringLiteral("; ")).toStdString();
    }
}

// The boxes of the curves on the plan's page: the capitals and figures of their lines are at least
// 2.5 mm high on the paper, measured on the page rendered finely.
TEST(Escalas_Pagina, AxisLabelsPrintWithCapitalsOfTwoAndAHalfMillimetres) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    carretera_en(1070, 740);
    const QString ruta = imprime_pdf(dir, QStringLiteral("1611"), QStringLiteral("rotulos.pdf"));
    ASSERT_FALSE(ruta.isEmpty());
    const auto paginas = Pdf_Palabras(ruta);
    ASSERT_FALSE(paginas.empty());
    int medidas = 0;
    for (const Palabra& p : paginas.front().palabras) {
        // "X" and "Y" of the boxes' coordinate lines: a capital letter alone, upright.
        if (p.texto != QLatin1String("X") && p.texto != QLatin1String("Y")) continue;
        const double dpi = 1200;
        QTemporaryDir d;
        const QRectF c = p.caja;
        Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"),
                                             QString::number(int(c.left() * dpi / 72)), QStringLiteral("-y"),
                                             QString::number(int(c.top() * dpi / 72)), QStringLiteral("-W"),
                                             QString::number(int(c.width() * dpi / 72)), QStringLiteral("-H"),
                                             QString::number(int(c.height() * dpi / 72)), QStringLiteral("-singlefile"), ruta,
                                             d.filePath(QStringLiteral("g"))});
        const QImage img(d.filePath(QStringLiteral("g.pgm")));
        ASSERT_FALSE(img.isNull());
        // The letter's rows: from its top to its base, the first run of rows with ink in the
        // word's box (the next line's letters may reach into its foot).
        int arriba = -1, abajo = -1;
        for (int y = 0; y < img.height(); ++y) {
            bool tinta = false;
            for (int x = 0; x < img.width() && !tinta; ++x) tinta = qGray(img.pixel(x, y)) < 128;
            if (tinta && arriba < 0) arriba = y;
            if (tinta) abajo = y;
            else if (arriba >= 0) break;
        }
        ASSERT_GE(arriba, 0) << p.texto.toStdString();
        const double mm = (abajo - arriba + 1) * 25.4 / dpi;
        EXPECT_GE(mm, 2.5) << p.texto.toStdString() << " at " << c.left() * 25.4 / 72 << ", " << c.top() * 25.4 / 72 << " mm";
        ++medidas;
    }
    EXPECT_GE(medidas, 6);
}
