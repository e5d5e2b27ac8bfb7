// A PDF written on a thread of its own is the document painted on the writer directly: the same
// pages, the same sizes, the same look (judged by poppler's rendering when it is installed).
#include "view/pdf_aparte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using namespace qlm;

namespace {

constexpr int Ppp = 600;

QPageLayout hoja(QPageSize::PageSizeId papel, QPageLayout::Orientation o) {
    return QPageLayout(QPageSize(papel), o, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// An image with a clear part: the page shows through it.
QImage sello() {
    QImage img(120, 80, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setBrush(QColor(20, 160, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(0, 0, 120, 80));
    return img;
}

// The first page: what the painters of a drawing use, state saved and put back, a clip, turned
// text, a run of dots in one pen and dots in a see-through pen, an image whose pixels its owner
// writes on once it is drawn.
void primera(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF fondo[4] = {{-500, -500}, {7500, -500}, {7500, 5500}, {-500, 5500}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawPolygon(fondo, 4, Qt::WindingFill);
    QImage img = sello();
    uchar* const pixeles = img.bits();
    p.drawImage(QRectF(300, 300, 1200, 800), img);
    // Its owner fills it with another colour right after, through the pixels it held.
    std::memset(pixeles, 0x80, size_t(img.sizeInBytes()));
    p.setBrush(Qt::NoBrush);
    QPen linea(QColor(200, 0, 0), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(linea);
    const QPoint quebrada[5] = {{200, 4000}, {1500, 3200}, {2600, 4300}, {3900, 3100}, {5200, 4200}};
    p.drawPolyline(quebrada, 5);
    QPen punto(QColor(0, 0, 160), 40, Qt::SolidLine, Qt::RoundCap);
    p.setPen(punto);
    for (int i = 0; i < 400; ++i) p.drawPoint(QPointF(2000 + (i * 37) % 3000 + 0.5, 1200 + (i * 53) % 1500 + 0.5));
    p.setPen(QPen(QColor(160, 0, 160, 120), 90, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) p.drawPoint(QPointF(5600 + 40 * i, 800));
    p.save();
    p.setClipRect(QRect(800, 2400, 2000, 500));
    p.setPen(Qt::black);
    p.setBrush(QColor(250, 200, 0));
    p.drawRect(QRect(600, 2300, 2600, 900));
    p.restore();
    p.save();
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(120);
    p.setFont(f);
    p.setPen(QColor(0, 90, 0));
    p.translate(4200, 2600);
    p.rotate(-30);
    p.drawText(QPointF(0, 0), QStringLiteral("Cota 123,45 ñ"));
    p.restore();
    QPainterPath camino;
    camino.addEllipse(QRectF(5800, 3000, 900, 600));
    camino.addRect(QRectF(6000, 3100, 300, 300));
    p.setPen(QPen(Qt::black, 8));
    p.setBrush(QColor(0, 150, 200));
    p.drawPath(camino);
}

// The second page, on another paper.
void segunda(QPainter& p) {
    p.setPen(QPen(Qt::black, 20));
    p.setBrush(QColor(230, 80, 80));
    p.drawEllipse(QRectF(500, 500, 3000, 2000));
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(200);
    p.setFont(f);
    p.drawText(QPointF(600, 3200), QStringLiteral("Hoja 2"));
}

void directo(const QString& ruta) {
    QPdfWriter w(ruta);
    w.setResolution(Ppp);
    w.setPageLayout(hoja(QPageSize::A4, QPageLayout::Landscape));
    QPainter p(&w);
    primera(p);
    w.setPageLayout(hoja(QPageSize::A5, QPageLayout::Portrait));
    w.newPage();
    segunda(p);
}

bool aparte(const QString& ruta) {
    Pdf_Aparte pdf(ruta, Ppp, hoja(QPageSize::A4, QPageLayout::Landscape), QStringLiteral("Prueba"), QStringLiteral("Prueba"));
    if (!pdf.Abierto()) return false;
    QPainter p(pdf.Dispositivo());
    primera(p);
    pdf.Nueva_Pagina(hoja(QPageSize::A5, QPageLayout::Portrait));
    segunda(p);
    p.end();
    return pdf.Cierra([&](int64_t hechas, int64_t total) { EXPECT_LE(hechas, total); });
}

// The pages of `ruta` rendered by poppler at `ppp` dots per inch.
QList<QImage> paginas(const QString& ppm, const QString& ruta, int ppp) {
    QProcess p;
    p.start(ppm, {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(ppp), ruta, ruta + QStringLiteral("-p")});
    if (!p.waitForFinished(60000)) return {};
    QFileInfo info(ruta);
    QList<QImage> r;
    for (const QString& n : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-p*.png")}, QDir::Files, QDir::Name))
        r.push_back(QImage(info.path() + u'/' + n).convertToFormat(QImage::Format_RGB32));
    return r;
}

} // namespace

TEST(PdfAparte, EsLaMismaPaginaQueEscritaDirecta) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("directo.pdf")), b = dir.filePath(QStringLiteral("aparte.pdf"));
    directo(a);
    ASSERT_TRUE(aparte(b));
    QFile fa(a), fb(b);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    const QByteArray da = fa.readAll(), db = fb.readAll();
    EXPECT_TRUE(db.startsWith("%PDF-"));
    EXPECT_TRUE(db.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(db.count("/Type /Page\n"), 2);
    EXPECT_EQ(db.count("/Subtype /Image"), da.count("/Subtype /Image"));
    const QString ppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (ppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const QList<QImage> x = paginas(ppm, a, 60), y = paginas(ppm, b, 60);
    ASSERT_EQ(x.size(), 2);
    ASSERT_EQ(y.size(), 2);
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(x[k].size(), y[k].size()) << k;
        int tinta = 0, distintos = 0;
        for (int r = 0; r < x[k].height(); ++r)
            for (int c = 0; c < x[k].width(); ++c) {
                const QColor p = x[k].pixelColor(c, r), q = y[k].pixelColor(c, r);
                tinta += p.value() < 200 || p.saturation() > 60;
                const int d = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
                distintos += d > 40;
            }
        EXPECT_GT(tinta, 500) << k;
        // The same figures in the same places: a stray pixel of a dot's edge at most.
        EXPECT_LE(distintos, 3) << "page " << k + 1 << ": " << distintos << " of " << tinta;
    }
    // The image as it was drawn (green), not as its owner left it after (grey).
    const QColor sello_visto = y[0].pixelColor(int(900 * 60 / Ppp), int(700 * 60 / Ppp));
    EXPECT_GT(sello_visto.green(), 120);
    EXPECT_LT(sello_visto.red(), 60);
}

TEST(PdfAparte, UnFicheroQueNoSePuedeEscribirNoSeAbre) {
    QTemporaryDir dir;
    Pdf_Aparte pdf(dir.filePath(QStringLiteral("no/existe/hoja.pdf")), Ppp, hoja(QPageSize::A4, QPageLayout::Landscape),
                   QString(), QString());
    EXPECT_FALSE(pdf.Abierto());
    EXPECT_FALSE(pdf.Cierra(nullptr));
}

// Abandoned half way, the writing thread stops and the document is left to the caller.
TEST(PdfAparte, AbandonadoSeDetiene) {
    QTemporaryDir dir;
    Pdf_Aparte pdf(dir.filePath(QStringLiteral("hoja.pdf")), Ppp, hoja(QPageSize::A4, QPageLayout::Landscape), QString(), QString());
    ASSERT_TRUE(pdf.Abierto());
    QPainter p(pdf.Dispositivo());
    primera(p);
    p.end();
    pdf.Abandona();
    EXPECT_FALSE(pdf.Abierto());
    EXPECT_FALSE(pdf.Cierra(nullptr));
}

// What lies wholly off the page is not written: the page of texts and lines far off its paper is
// as large as the page without them, while texts that reach onto it, upright or turned, print
// their part on it.
TEST(PdfAparte, LoQueQuedaFueraDeLaHojaNoSeEscribe) {
    QTemporaryDir dir;
    const auto escribe = [&](const QString& nombre, bool con_fuera) {
        const QString ruta = dir.filePath(nombre);
        Pdf_Aparte pdf(ruta, Ppp, hoja(QPageSize::A4, QPageLayout::Landscape), QString(), QString());
        EXPECT_TRUE(pdf.Abierto());
        QPainter p(pdf.Dispositivo());
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(150);
        p.setFont(f);
        p.setPen(QPen(Qt::black, 6));
        // Across the left edge, and upright across the bottom edge.
        p.drawText(QPointF(-400, 1000), QStringLiteral("ORILLA IZQUIERDA"));
        p.save();
        p.translate(3000, 5050);
        p.rotate(-90);
        p.drawText(QPointF(0, 0), QStringLiteral("ORILLA INFERIOR"));
        p.restore();
        if (con_fuera) {
            for (int i = 0; i < 400; ++i) {
                const QPointF a(i % 2 ? -8000 + 13 * i : 9000 + 17 * i, i % 3 ? 7000 + 11 * i : -3000 - 7 * i);
                p.drawText(a, QStringLiteral("PK 0+%1 fuera de la hoja").arg(i));
                p.drawLine(a, a + QPointF(1500, 300));
            }
            // Turned, its box off the page though its point is near it.
            p.save();
            p.translate(7100, 2000);
            p.rotate(-90);
            p.drawText(QPointF(0, 300), QStringLiteral("VUELTA"));
            p.restore();
        }
        p.end();
        EXPECT_TRUE(pdf.Cierra(nullptr));
        return ruta;
    };
    const QString con = escribe(QStringLiteral("con.pdf"), true), sin = escribe(QStringLiteral("sin.pdf"), false);
    const qint64 a = QFileInfo(con).size(), b = QFileInfo(sin).size();
    EXPECT_LT(a, b + 64) << a << " bytes with the texts off the page, " << b << " without";
    const QString texto = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (texto.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QProcess p;
    p.start(texto, {con, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString leido = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(leido.contains(QStringLiteral("IZQUIERDA"))) << leido.toStdString();
    EXPECT_TRUE(leido.contains(QStringLiteral("INFERIOR"))) << leido.toStdString();
}
