// The title block of a sheet read as a person reads it: its captions with capitals of 1.3 mm at
// least on every paper (the floor of the lettering the layout sets), and a long project title in
// capitals of 1.8 mm at least, never smaller on a larger paper.
#include "hojas_prueba.h"

#include "commands/despachador.h"
#include "platform/fuentes.h"
#include "view/gdi.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <map>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// What poppler's box of a word (from its font's ascent to its descent) says of the word's font
// size and of its capitals, in the face the sheets write with.
struct Medidas_Cara {
    double em = 0, mayusculas = 0;   // per unit of the box's height
};
Medidas_Cara medidas_arial() {
    QFont f = Fuente_Qt(QStringLiteral("Arial"));
    f.setPixelSize(1000);
    const QFontMetricsF m(f);
    const double caja = m.ascent() + m.descent();
    return {1000 / caja, m.capHeight() / caja};
}

// The typical-section sheets of the road on a paper, printed with the project's title `titulo`.
QString hoja_con_titulo(Carpeta_Pdf& c, const Papel& papel, const QString& titulo) {
    carretera();
    titulo_cajetin(titulo);
    Ajuste_Guarda(QStringLiteral("Quiloma"), QStringLiteral("Cajetin"), QStringLiteral("Texto 1"), titulo);
    const QString ruta = c.ruta(QStringLiteral("cajetin_%1.pdf").arg(QLatin1String(papel.nombre)));
    Guion().ficheros.push_back(ruta);
    Salida_Responde({{3, QString::number(papel.elemento)}});
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("1618"));
    return QFileInfo::exists(ruta) ? ruta : QString();
}

} // namespace

TEST(Cajetines, RotulosYTituloLegiblesEnCadaPapel) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    const QString titulo =
        QStringLiteral("Proyecto de trazado y construcción de la variante de población de la carretera comarcal entre "
                       "los puntos kilométricos doce y diecinueve, tramo Norte");
    ASSERT_GE(titulo.size(), 140);
    const QStringList palabras_titulo = titulo.split(u' ');
    const QStringList rotulos = {QStringLiteral("PROYECTO"), QStringLiteral("INGENIERO"), QStringLiteral("CONSULTOR"),
                                 QStringLiteral("SUSTITUYE"), QStringLiteral("SUSTITUIDO"), QStringLiteral("ESCALA"),
                                 QStringLiteral("REFERENCIA"), QStringLiteral("PLANO"), QStringLiteral("HOJA"),
                                 QStringLiteral("DE"), QStringLiteral("DESIGNACIÓN"), QStringLiteral("FECHA")};
    const Medidas_Cara cara = medidas_arial();
    double titulo_antes = 0;
    for (const Papel& papel : Papeles) {
        SCOPED_TRACE(papel.nombre);
        const QString ruta = hoja_con_titulo(c, papel, titulo);
        ASSERT_FALSE(ruta.isEmpty());
        sin_fallos(juzga(ruta, papel.mm, 1), ruta);
        const auto paginas = Pdf_Palabras(ruta);
        ASSERT_FALSE(paginas.empty());
        // The title block stands in the strip under the frame's drawing area.
        const std::map<QString, double> pie = {{"A4", 34}, {"A3", 22}, {"A2", 27}, {"A1", 35}, {"A0", 45}};
        const double cajetin = paginas.front().tamano.height() - (pie.at(QString::fromLatin1(papel.nombre)) + 1) * Pt_mm;
        QStringList vistos;
        double titulo_min = 1e9;
        int palabras = 0;
        for (const Palabra& p : paginas.front().palabras) {
            if (p.caja.top() < cajetin) continue;
            const double alto_mm = p.caja.height() / Pt_mm;
            if (rotulos.contains(p.texto)) {
                vistos << p.texto;
                EXPECT_GE(alto_mm * cara.mayusculas, Mayusculas_Legibles_mm) << "caption " << p.texto.toStdString();
            } else if (palabras_titulo.contains(p.texto)) {
                ++palabras;
                titulo_min = std::min(titulo_min, alto_mm * cara.mayusculas);
            }
        }
        for (const QString& r : rotulos) EXPECT_TRUE(vistos.contains(r)) << r.toStdString();
        ASSERT_GE(palabras, 8);
        EXPECT_GE(titulo_min, 1.8 - 0.02) << "capitals of the title";
        EXPECT_GE(titulo_min, titulo_antes - 0.02) << "a smaller title than on the paper before";
        titulo_antes = titulo_min;
    }
}
