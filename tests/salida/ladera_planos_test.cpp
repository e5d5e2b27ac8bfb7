// The hillside survey with its model in height bands, the legend of the bands and its road's axis,
// framed by a sheet format at the scale the insertion dialog recommends and printed as its
// sheet: the legend prints whole inside the frame and clear of the title block, and the scale bar
// lies on paper the drawing leaves free (or in the sheet's margin), never over the model.
#include "hojas_prueba.h"
#include "ladera_prueba.h"

#include "commands/arnes.h"
#include "commands/despachador.h"
#include "model/formatos.h"
#include "view/extremos.h"
#include "view/interaccion.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The plan framed by the format of `papel` at its recommended scale or at 1:`escala` (inserted as
// the menu does, the frame centred on the plan) and printed by 1613, with its bar or without.
struct Plano_Ladera {
    QString ruta, escala;
    Hoja_Plano hoja;
    QRectF zona;                           // the frame's drawing area (world)
};
Plano_Ladera plano(Carpeta_Pdf& c, const Papel& papel, const QString& escala, const QString& nombre, bool con_barra = true) {
    Plano_Ladera r;
    ladera_con_carretera();
    const QString p = QString::fromLatin1(papel.nombre);
    Formato_Papel_Elige(p, r.escala);
    if (!escala.isEmpty()) r.escala = escala;
    const int elemento = int(Formato_Escalas().indexOf(QStringLiteral("1/") + r.escala)) + 1;
    double ancho = 0, alto = 0, izq = 0, inf = 0;
    Formato_Papel_Tamano(p, r.escala, ancho, alto, izq, inf);
    MaximosyMinimos(-1);
    const auto& v = W.Vista_Estado;
    const QPointF centro((v.XMin + v.XMax) / 2, (v.YMin + v.YMax) / 2);
    const std::map<QString, int> en_lista = {{"A0", 1}, {"A1", 2}, {"A2", 3}, {"A3", 4}, {"A4", 5}};   // as the library lists them
    Salida_Responde({{1, QString::number(en_lista.at(p))}, {2, QString::number(elemento)}, {3, QStringLiteral("0")}});
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("9254"));
    if (Inter.Orden_Actual != QStringLiteral("InsertaBloque")) return r;
    const QPointF esquina(centro.x() - izq - ancho / 2, centro.y() - inf - alto / 2);
    Teclea(QStringLiteral("%1,%2").arg(esquina.x(), 0, 'f', 3).arg(esquina.y(), 0, 'f', 3));
    r.hoja = {papel.mm, esquina, r.escala.toDouble() / 1000};
    r.zona = QRectF(esquina + QPointF(izq, inf), QSizeF(ancho, alto));
    Vista.Escala_Grafica_Ver = con_barra ? -1 : 0;
    const QString ruta = c.ruta(nombre);
    Guion().respuestas.push_back(msg::RespSi);
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1613"));
    if (QFileInfo::exists(ruta)) r.ruta = ruta;
    return r;
}

// A pixel of the bands' colours, from magenta to pale yellow (not white paper, nor the grey of the
// legend's ticks and labels).
bool de_bandas(QRgb c) {
    const int mx = std::max({qRed(c), qGreen(c), qBlue(c)}), mn = std::min({qRed(c), qGreen(c), qBlue(c)});
    return mx - mn > 25 && qRed(c) > 150;
}

} // namespace

// On A4 at 1/3000 and A3 at 1/2000, as recommended, and on A4 at 1/2500, where the hillside runs
// past the frame: the legend's column of heights with its colour boxes beside them the whole way
// down, inside the frame and over the title block nowhere, the heights on paper of their own also
// where the legend has to stand on the bands; the bar's box and numbers over nothing that the same
// page without them shows (in the margin, turned, where the frame has no room); the axis's vertex
// boxes whole inside the frame and off their vertices where the plan fits it; nothing of the
// drawing in the title block's cells, also where the plan runs past the frame.
TEST(Ladera, LeyendaEnteraYBarraEnPapelLibre) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    const std::map<QString, double> pie = {{"A4", 34}, {"A3", 22}};   // the title block's top, from the paper's foot
    struct Caso {
        int papel;                         // of Papeles
        const char* escala;                // empty: the one recommended
        const char* esperada;
        bool en_margen;
    };
    for (const Caso& k : {Caso{0, "", "3000", false}, Caso{1, "", "2000", false}, Caso{0, "2500", "2500", true}}) {
        const Papel& papel = Papeles[k.papel];
        const QString nombre = QString::fromLatin1(papel.nombre) + QString::fromLatin1(k.escala);
        SCOPED_TRACE(nombre.toStdString());
        const Plano_Ladera con = plano(c, papel, QString::fromLatin1(k.escala), QStringLiteral("ladera_%1.pdf").arg(nombre));
        ASSERT_FALSE(con.ruta.isEmpty());
        EXPECT_EQ(con.escala, QString::fromLatin1(k.esperada));
        // (At 1/2500 the plan runs past the frame: its own labels there run off the paper, and what
        // of them the sheet's mask hides left of the frame lies under the bar in the margin.)
        QStringList fallos = juzga(con.ruta, papel.mm, 1);
        if (k.en_margen) {
            static const QRegularExpression oculta(QStringLiteral("^page 1: under the scale bar '[^']*' \\([-0-9.]+, [-0-9.]+\\)-\\(([-0-9.]+),"));
            fallos.removeIf([](const QString& f) {
                const auto m = oculta.match(f);
                return f.startsWith(QLatin1String("page 1: off the frame")) || (m.hasMatch() && m.captured(1).toDouble() < 20 * Pt_mm);
            });
        }
        sin_fallos(fallos, con.ruta);
        // The axis's vertex boxes whole inside the frame's drawing area, none over its vertex.
        if (!k.en_margen) sin_fallos(cajas_en_hoja(con.ruta, con.hoja, con.zona), con.ruta);
        const auto paginas = Pdf_Palabras(con.ruta);
        ASSERT_EQ(paginas.size(), 1u);
        const double cajetin = (papel.mm.height() - pie.at(QString::fromLatin1(papel.nombre))) * Pt_mm, marco_izq = 20 * Pt_mm;

        // The legend: the most heights (two decimals, or one) that start at one place across.
        static const QRegularExpression altura(QStringLiteral("^[0-9]{3}\\.[0-9]{1,2}$"));
        std::map<long, std::vector<QRectF>> columnas;
        for (const Palabra& p : paginas.front().palabras)
            if (altura.match(p.texto).hasMatch()) columnas[std::lround(p.caja.left())].push_back(p.caja);
        ASSERT_FALSE(columnas.empty());
        const auto& rotulos = std::max_element(columnas.begin(), columnas.end(), [](const auto& a, const auto& b) {
                                  return a.second.size() < b.second.size();
                              })->second;
        ASSERT_GE(rotulos.size(), 5u);
        // (The first and the last stand over their ticks, at the ends of the boxes, the first's foot
        // a millimetre over the boxes' top.)
        double arriba = 1e9, abajo = -1e9;
        for (const QRectF& r : rotulos) {
            EXPECT_LE(r.bottom(), cajetin) << "a height over the title block";
            EXPECT_GE(r.left(), marco_izq) << "a height outside the frame";
            arriba = std::min(arriba, r.bottom()), abajo = std::max(abajo, r.top());
        }
        // Its colour boxes at every row between the first height and the last, whole: their middle
        // (the heights' text is 10 units high, 1.6 of that its box; the boxes end 12 units left of
        // the text and are 20 wide) inside the frame, not cut by the sheet's mask at its line.
        const double dpi = 100, px = dpi / 72;
        const QImage img = Pdf_Pagina(con.ruta, 1, int(dpi));
        ASSERT_FALSE(img.isNull());
        const double unidad = rotulos.front().height() / 16, medio = rotulos.front().left() - 22 * unidad;
        EXPECT_GE(medio - 5 * unidad, marco_izq) << "the legend's boxes cut by the frame";
        int filas = 0, coloreadas = 0;
        // (A row crossed by a tick counts by the rows beside it.)
        for (int y = int((arriba + Pt_mm) * px); y <= int(abajo * px); ++y, ++filas) {
            bool color = false;
            for (int f = y - 1; f <= y + 1 && !color; ++f)
                for (int x = int((medio - 5 * unidad) * px); x <= int((medio + 5 * unidad) * px) && !color; ++x)
                    color = img.valid(x, f) && de_bandas(img.pixel(x, f));
            coloreadas += color;
        }
        EXPECT_GE(coloreadas, filas - 2) << "the legend's colours on " << coloreadas << " of " << filas << " rows";
        // Its heights read on paper of their own, not on the bands.
        int bajo_rotulos = 0;
        for (const QRectF& r : rotulos)
            for (int y = int(r.top() * px); y <= int(r.bottom() * px); ++y)
                for (int x = int(r.left() * px); x <= int(r.right() * px); ++x) bajo_rotulos += img.valid(x, y) && de_bandas(img.pixel(x, y));
        EXPECT_EQ(bajo_rotulos, 0) << "pixels of the bands under the legend's heights";

        // Nothing of the drawing in the title block's cells (from the frame's foot to the block's
        // top, between the frame's sides, a pixel in from its lines): the format's black ink alone.
        const QRectF celdas(QPointF(marco_izq, cajetin), QPointF((papel.mm.width() - 10) * Pt_mm, (papel.mm.height() - 10) * Pt_mm));
        int en_cajetin = 0;
        for (int y = int(celdas.top() * px) + 2; y <= int(celdas.bottom() * px) - 2; ++y)
            for (int x = int(celdas.left() * px) + 2; x <= int(celdas.right() * px) - 2; ++x) {
                const QRgb q = img.pixel(x, y);
                en_cajetin += std::max({qRed(q), qGreen(q), qBlue(q)}) - std::min({qRed(q), qGreen(q), qBlue(q)}) > 25;
            }
        EXPECT_EQ(en_cajetin, 0) << "coloured pixels of the drawing in the title block";

        // The bar's boxes and numbers: blank paper on the page without the bar.
        const QRectF barra = pixeles_caja(img, dpi, [](QRgb q) {
            return qRed(q) < 60 && qGreen(q) < 60 && qBlue(q) > 100 && !(qRed(q) > 10 && qGreen(q) > 40);
        });
        ASSERT_FALSE(barra.isEmpty()) << "no scale bar";
        // With its numbers.
        QRectF con_numeros = barra;
        static const QRegularExpression numero(QStringLiteral("^[0-9.]+(m|Km)$"));
        for (const Palabra& p : paginas.front().palabras)
            if (numero.match(p.texto).hasMatch()) con_numeros = con_numeros.united(p.caja);
        EXPECT_EQ(con_numeros.right() < marco_izq, k.en_margen) << "the bar at " << con_numeros.left() / Pt_mm << " mm";
        if (!k.en_margen) EXPECT_LE(con_numeros.bottom(), cajetin + 1) << "the bar over the title block";
        const Plano_Ladera sin_barra = plano(c, papel, QString::fromLatin1(k.escala), QStringLiteral("ladera_%1_sin_barra.pdf").arg(nombre), false);
        ASSERT_FALSE(sin_barra.ruta.isEmpty());
        const QImage limpia = Pdf_Pagina(sin_barra.ruta, 1, int(dpi));
        int tapados = 0;
        for (int y = int(con_numeros.top() * px); y <= int(con_numeros.bottom() * px); ++y)
            for (int x = int(con_numeros.left() * px); x <= int(con_numeros.right() * px); ++x)
                tapados += limpia.valid(x, y) && qGray(limpia.pixel(x, y)) < 235;
        EXPECT_EQ(tapados, 0) << "pixels of the drawing under the bar, at " << con_numeros.left() / Pt_mm << ", "
                              << con_numeros.top() / Pt_mm << " mm";
    }
}
