// The texts that the sheets of the example road size themselves (title blocks, a grade line's
// vertex boxes and grades, a section's crossfall, the key plan): readable on every paper,
// none over another or across a line of the title block, and no smaller title block on a larger
// paper; a long project title wrapped in its cell and kept whole in the document's information;
// the crossfall labels of narrow platforms apart at small scales.
#include "hojas_prueba.h"
#include "ladera_empinada_prueba.h"
#include "ladera_prueba.h"
#include "letras_prueba.h"

#include "commands/despachador.h"
#include "model/formatos.h"
#include "view/gdi.h"
#include "work/empaquetado.h"
#include "view/zoom.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// A word of a page (mm from the page's top-left corner) and the height of its letters: the
// height of its box, or the width of an upright word's.
struct Letra {
    QString texto;
    QRectF caja;
    double alto = 0;
};
std::vector<std::vector<Letra>> letras_de(const QString& ruta) {
    std::vector<std::vector<Letra>> r;
    const QString xml = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), ruta, QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                                                      "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).isEmpty()) {
            r.emplace_back();
            continue;
        }
        const QRectF c(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) / Pt_mm,
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) / Pt_mm);
        const QString t = m.captured(5);
        const bool derecha = t.size() >= 3 && c.height() > 1.5 * c.width();
        if (!r.empty()) r.back().push_back({t, c, derecha ? c.width() : c.height()});
    }
    return r;
}

// Words whose letters are under 1.5 mm.
QStringList pequenas(const QString& ruta) {
    QStringList f;
    const auto paginas = letras_de(ruta);
    for (size_t n = 0; n < paginas.size(); ++n)
        for (const Letra& l : paginas[n])
            if (l.alto < 1.5)
                f << QStringLiteral("page %1: '%2' %3 mm").arg(n + 1).arg(l.texto).arg(l.alto, 0, 'f', 2);
    return f;
}

// Words that a line of the page crosses from top to bottom (a column of dark pixels the whole
// height of the word's box), rendered at 300 dpi.
QStringList cruzadas(const QString& ruta, int pagina) {
    QStringList f;
    const double dpi = 300, px = dpi / 25.4;
    const QImage img = Pdf_Pagina(ruta, pagina, int(dpi));
    if (img.isNull()) return f;
    const auto paginas = letras_de(ruta);
    if (size_t(pagina) > paginas.size()) return f;
    for (const Letra& l : paginas[size_t(pagina - 1)]) {
        const int x0 = int(std::ceil(l.caja.left() * px)) + 1, x1 = int(std::floor(l.caja.right() * px)) - 1;
        const int y0 = int(std::ceil(l.caja.top() * px)), y1 = int(std::floor(l.caja.bottom() * px));
        for (int x = std::max(0, x0); x <= std::min(x1, img.width() - 1); ++x) {
            bool linea = y1 > y0;
            for (int y = std::max(0, y0); y <= std::min(y1, img.height() - 1) && linea; ++y) linea = qGray(img.pixel(x, y)) < 110;
            if (linea) {
                f << QStringLiteral("'%1' crossed at x %2 mm").arg(l.texto).arg(x / px, 0, 'f', 1);
                break;
            }
        }
    }
    return f;
}

double alto_de(const QString& ruta, const QString& palabra) {
    const auto p = letras_de(ruta);
    if (!p.empty())
        for (const Letra& l : p.front())
            if (l.texto == palabra) return l.alto;
    return 0;
}

QString carpeta(Carpeta_Pdf& c, const char* orden, const Papel& papel, const QString& nombre) {
    const QString ruta = c.ruta(nombre);
    Guion().ficheros.push_back(ruta);
    Salida_Responde({{3, QString::number(papel.elemento)}});
    Salida_Responde();
    Ejecuta_Orden(QString::fromLatin1(orden));
    return QFileInfo::exists(ruta) ? ruta : QString();
}

} // namespace

// The typical-section sheets on every paper, the sections and the numbered sheets with their key
// plan on A3 and A4, and the grade line's page: every text at least 1.5 mm high, none over
// another, none across a line of the title block, and the title block's labels no smaller on a
// larger paper.
TEST(Rotulos_Hojas, TextosDeLasHojasDeLaCarretera) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    double etiqueta = 0;
    for (const Papel& papel : Papeles) {
        const QString a = QString::fromLatin1(papel.nombre);
        carretera();
        const QString tipos_ruta = carpeta(c, "1618", papel, QStringLiteral("tipo_") + a + QStringLiteral(".pdf"));
        ASSERT_FALSE(tipos_ruta.isEmpty()) << papel.nombre;
        sin_fallos(pequenas(tipos_ruta), tipos_ruta);
        sin_fallos(juzga(tipos_ruta, papel.mm, 1), tipos_ruta);
        sin_fallos(cruzadas(tipos_ruta, 1), tipos_ruta);
        const double e = alto_de(tipos_ruta, QStringLiteral("PROYECTO"));
        EXPECT_GE(e, etiqueta - 0.01) << papel.nombre << ": a smaller title block than on the paper before";
        etiqueta = e;
        if (a != QLatin1String("A4") && a != QLatin1String("A3")) continue;
        const QString secciones = carpeta(c, "1612", papel, QStringLiteral("secciones_") + a + QStringLiteral(".pdf"));
        ASSERT_FALSE(secciones.isEmpty());
        sin_fallos(pequenas(secciones), secciones);
        carretera();
        Salida_Responde({{1, a == QLatin1String("A4") ? QStringLiteral("5") : QStringLiteral("4")}, {2, QString::fromLatin1(papel.escala)}});
        Guion().respuestas.push_back(msg::RespSi);
        Salida_Responde();
        Ejecuta_Orden(QStringLiteral("5409"));
        const QString hojas = c.ruta(QStringLiteral("hojas_") + a + QStringLiteral(".pdf"));
        Guion().respuestas.push_back(msg::RespSi);
        Guion().ficheros.push_back(hojas);
        Ejecuta_Orden(QStringLiteral("1613"));
        ASSERT_TRUE(QFileInfo::exists(hojas));
        sin_fallos(pequenas(hojas), hojas);
        sin_fallos(juzga(hojas, papel.mm, 1, true, A4_Apaisado), hojas);
        // The sections placed on the sheets print their crossfall labels as they do alone.
        if (!Letras_Python().isEmpty()) sin_fallos(Pdf_Letras_Menores(hojas, Mayusculas_Legibles_mm), hojas);
    }
    // The grade line, as the page of its view.
    carretera();
    M_Dibujo_Pon(dibujo_de(QStringLiteral("Rasante Eje 1")), 0);
    Vista_Refresca();
    const QString rasante = c.ruta(QStringLiteral("rasante.pdf"));
    Guion().ficheros.push_back(rasante);
    Ejecuta_Orden(QStringLiteral("1611"));
    ASSERT_TRUE(QFileInfo::exists(rasante));
    sin_fallos(pequenas(rasante), rasante);
    sin_fallos(juzga(rasante, A4_Apaisado, 1), rasante);
    EXPECT_TRUE(Pdf_Texto(rasante).contains(QStringLiteral("Cota= 324.700")));
}

// A project title of 150 letters on A4 typical sections: wrapped in its cell with capitals of at
// least 1.8 mm (boxes of 2.5 mm), every word on the sheet, and the whole title in the PDF's
// document information.
TEST(Rotulos_Hojas, TituloLargoEnSuCelda) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    carretera();
    const QString titulo =
        QStringLiteral("Proyecto de trazado y construcción de la variante de población de la carretera comarcal entre "
                       "los puntos kilométricos doce y diecinueve, tramo Norte");
    ASSERT_GE(titulo.size(), 140);
    titulo_cajetin(titulo);
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Cajetin"), QStringLiteral("Texto 1"), titulo);
    const QString ruta = carpeta(c, "1618", Papeles[0], QStringLiteral("titulo_A4.pdf"));
    ASSERT_FALSE(ruta.isEmpty());
    sin_fallos(juzga(ruta, Papeles[0].mm, 1), ruta);
    sin_fallos(cruzadas(ruta, 1), ruta);
    const auto p = letras_de(ruta);
    ASSERT_FALSE(p.empty());
    QStringList escritas;
    for (const Letra& l : p.front())
        if (titulo.split(u' ').contains(l.texto) && l.caja.top() > 170) {
            escritas << l.texto;
            EXPECT_GE(l.alto, 2.45) << l.texto.toStdString();
        }
    for (const QString& w : titulo.split(u' ')) EXPECT_TRUE(escritas.contains(w)) << w.toStdString();
    EXPECT_TRUE(Pdf_Info(ruta).simplified().contains(titulo.simplified())) << Pdf_Info(ruta).toStdString();
}

// The cross-section sheets of the example road and of the steep hillside road on A4, where the
// hillside's sections of some forty metres print at 1/500: every text the sheets set themselves
// prints with capitals of 1.3 mm at least, measured by its font's size on the page (the
// crossfall's labels, "-2.00%", and the title block's captions among them).
TEST(Rotulos_Hojas, SeccionesConMayusculasLegibles) {
    if (!Poppler_Hay() || Letras_Python().isEmpty()) GTEST_SKIP() << "poppler-utils or python3-pdfminer is not installed";
    Carpeta_Pdf c;
    for (const Ladera_Obra* ladera : {static_cast<const Ladera_Obra*>(nullptr), &Ladera_Empinada}) {
        if (ladera) ladera_con_carretera(*ladera);
        else carretera();
        const QString nombre = QStringLiteral("secciones_%1_A4.pdf").arg(ladera ? QString::fromUtf8(ladera->nombre) : QStringLiteral("carretera"));
        const QString ruta = carpeta(c, "1612", Papeles[0], nombre);
        ASSERT_FALSE(ruta.isEmpty()) << nombre.toStdString();
        int bombeos = 0;
        for (const Letras_Texto& t : Pdf_Letras(ruta)) bombeos += t.texto.endsWith(u'%');
        EXPECT_GE(bombeos, 2 * Pdf_Paginas(ruta)) << nombre.toStdString();
        sin_fallos(Pdf_Letras_Menores(ruta, Mayusculas_Legibles_mm), ruta);
    }
}

// At 1/1000 the crossfall labels, at legible capitals, are wider than half the platform they stand
// over (the example road and the steep hillside on A4 numbered sheets, the hillside's also on A0;
// the hillside with sections of 75 m each side printed alone on A4, where the folder's PDF takes
// 1/1000 by itself): each section's two labels print apart, each its own side of the axis, and
// no word of a page meets another.
TEST(Rotulos_Hojas, BombeosApartadosAEscalaPequena) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    const int a1000 = int(Formato_Escalas().indexOf(QStringLiteral("1/1000"))) + 1;
    const auto bombeos = [](const QString& ruta) {
        int n = 0;
        for (const Pagina_Pdf& p : Pdf_Palabras(ruta))
            for (const Palabra& w : p.palabras) n += w.texto.endsWith(u'%');
        return n;
    };
    struct Caso {
        const char* nombre;
        bool ladera;
        const char* papel;                 // of A0 .. A4 in the sheets' dialog
    };
    for (const Caso& k : {Caso{"carretera_A4", false, "5"}, Caso{"ladera_A4", true, "5"}, Caso{"ladera_A0", true, "1"}}) {
        if (k.ladera) ladera_empinada();
        else carretera();
        int32_t secciones = 0;
        for (int32_t d = 1; d <= Doc.NDibujos; ++d) secciones += Doc.Dibujos[d].Tipo == tipos::Perfil;
        Salida_Responde({{1, QString::fromLatin1(k.papel)}, {2, QString::number(a1000)}});
        Guion().respuestas.push_back(msg::RespSi);
        Salida_Responde();
        Ejecuta_Orden(QStringLiteral("5409"));
        ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos) << k.nombre;
        const QString ruta = c.ruta(QStringLiteral("bombeos_%1_1000.pdf").arg(QString::fromLatin1(k.nombre)));
        Guion().respuestas.push_back(msg::RespSi);
        Guion().ficheros.push_back(ruta);
        Ejecuta_Orden(QStringLiteral("1613"));
        ASSERT_TRUE(QFileInfo::exists(ruta)) << k.nombre;
        sin_fallos(encuentros(ruta), ruta);
        EXPECT_EQ(bombeos(ruta), 2 * secciones) << k.nombre;
    }
    Ladera_Obra ancha = Ladera_Empinada;
    ancha.nombre = "Ladera empinada ancha";
    ancha.ancho = 75;
    ladera_con_carretera(ancha);
    const QString ruta = carpeta(c, "1612", Papeles[0], QStringLiteral("bombeos_ancha_A4.pdf"));
    ASSERT_FALSE(ruta.isEmpty());
    ASSERT_TRUE(Pdf_Texto(ruta).contains(QStringLiteral("1/1000")));
    sin_fallos(encuentros(ruta), ruta);
    EXPECT_EQ(bombeos(ruta), 2 * Pdf_Paginas(ruta));
    // The labels at legible capitals still.
    if (!Letras_Python().isEmpty())
        sin_fallos(Pdf_Letras_Menores(ruta, Mayusculas_Legibles_mm, [](const Letras_Texto& t) { return !t.texto.endsWith(u'%'); }), ruta);
}
