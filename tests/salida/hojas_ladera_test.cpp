// The numbered sheets of cross sections of a steep hillside, whose sections stand some 35 m tall:
// refused where a section does not fit a sheet at the chosen scale, with the scale at which it
// does; at that scale every section whole on a sheet of its own and printed there; and two tall
// sections on one sheet of one row.
#include "hojas_prueba.h"
#include "ladera_empinada_prueba.h"
#include "letras_prueba.h"

#include "commands/despachador.h"
#include "core/codigos_orden.h"
#include "core/fichero_top.h"
#include "model/formatos.h"
#include "output/planos.h"
#include "view/gdi.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"

#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

int32_t dibujos_de_tipo(const QString& tipo) {
    int32_t n = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) n += Doc.Dibujos[k].Tipo == tipo;
    return n;
}

// The largest width and height of the cross sections of axis 1.
QSizeF mayor_seccion() {
    QSizeF m;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
        const Dibujo& d = Doc.Dibujos[k];
        if (d.Tipo != tipos::Perfil || d.Perfil_Bloque.Eje != 1) continue;
        const auto& v = d.Visualizacion.Vista_Estado;
        m = m.expandedTo(QSizeF(v.XMax - v.XMin, v.YMax - v.YMin));
    }
    return m;
}

// 5409 on A3 at the scale of the list's item `escala`, answering Yes to the sheet count.
void hojas_a3(int escala) {
    Salida_Responde({{1, QStringLiteral("4")}, {2, QString::number(escala)}});   // A3, of A0 .. A4
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("5409"));
}

// The answers a refused command left unused.
void sin_respuestas() {
    Guion().respuestas.clear();
    Guion().propiedades.clear();
}

// The sections of the active sheet drawing on each of its sheets (A3 at 1:escala), in the order of
// the sheets; a section whose drawing, placed through its base point, is not wholly inside one
// sheet's drawing area is a fault.
std::vector<int> secciones_por_hoja(const QString& escala, QStringList& fallos) {
    const Planos_Hoja u = Planos_Hoja_Util(QStringLiteral("A3"), escala);
    std::vector<QRectF> zonas;
    for (int32_t k = 1; k <= W.NPuntos; ++k)
        if (W.PtoCod[k].startsWith(QLatin1String("***")))
            zonas.emplace_back(QPointF(W.PtoX[k] + u.izq, W.PtoY[k] + u.inf), QSizeF(u.ancho, u.alto));
    std::vector<int> r(zonas.size(), 0);
    for (int32_t k = 1; k <= W.NPuntos; ++k) {
        if (!W.PtoCod[k].startsWith(QLatin1String("**")) || W.PtoCod[k].startsWith(QLatin1String("***"))) continue;
        const int32_t d = dibujo_de(W.PtoCod[k].mid(2));
        if (d == 0) {
            fallos << QStringLiteral("no drawing for ") + W.PtoCod[k];
            continue;
        }
        // The reference places the section's base point.
        const auto& v = Doc.Dibujos[d].Visualizacion.Vista_Estado;
        const QPointF esquina = QPointF(W.PtoX[k], W.PtoY[k]) + QPointF(v.XMin, v.YMin) - Punto_Base(Doc.Dibujos[d].Puntos);
        const QRectF seccion(esquina, QSizeF(v.XMax - v.XMin, v.YMax - v.YMin));
        const auto z = std::find_if(zonas.begin(), zonas.end(),
                                    [&](const QRectF& h) { return h.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(seccion); });
        if (z == zonas.end())
            fallos << QStringLiteral("%1 at %2, %3 on no sheet").arg(W.PtoCod[k]).arg(seccion.x()).arg(seccion.y());
        else
            ++r[size_t(z - zonas.begin())];
    }
    return r;
}

// The sheets printed by 1613: a page for the key plan where there are more than one, then one a
// sheet, each with the titles of the sections laid out on it, every word on the paper inside its
// frame and none over another.
void impresas(const Carpeta_Pdf& c, const QString& nombre, const std::vector<int>& por_hoja) {
    const QString ruta = c.ruta(nombre);
    Guion().respuestas.push_back(msg::RespSi);
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1613"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    const auto paginas = Pdf_Palabras(ruta);
    const size_t guia = por_hoja.size() > 1 ? 1 : 0;
    ASSERT_EQ(paginas.size(), por_hoja.size() + guia);
    for (size_t p = guia; p < paginas.size(); ++p) {
        const auto& w = paginas[p].palabras;
        EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const Palabra& x) { return x.texto == QStringLiteral("PK"); }),
                  por_hoja[p - guia])
            << "sheet " << p + 1 - guia;
    }
    sin_fallos(juzga(ruta, {420, 297}, 1, true, guia ? A4_Apaisado : QSizeF()), ruta);
    if (!Letras_Python().isEmpty()) sin_fallos(Pdf_Letras_Menores(ruta, Mayusculas_Legibles_mm), ruta);
}

} // namespace

// On A3 at 1/200 the tallest section's cell stands higher than the sheet's drawing area: the
// command says so, with the sections' size, the sheet's room and the scale at which they fit, and
// makes nothing. At that scale (and at none of the list between) every section lies on a sheet
// of its own and prints there.
TEST(Hojas_Ladera, SeccionesAltasRechazadasYALaEscalaQueCaben) {
    Carpeta_Pdf c;
    ladera_empinada();
    const QSizeF mayor = mayor_seccion();
    ASSERT_GT(mayor.height(), 30);
    const int32_t dibujos = Doc.NDibujos, activo = Doc.Dibujo_Actual, puntos = W.NPuntos;
    const int a200 = int(Formato_Escalas().indexOf(QStringLiteral("1/200"))) + 1;
    hojas_a3(a200);
    ASSERT_FALSE(Guion().Textos().isEmpty());
    const QString texto = Guion().Textos().back();
    static const QRegularExpression mensaje(QStringLiteral(
        "^Los perfiles no caben en la hoja A3 a 1/200: miden hasta ([0-9.]+) x ([0-9.]+) m y con sus márgenes piden celdas de "
        "([0-9.]+) x ([0-9.]+) m, y la hoja tiene 78\\.00 x 49\\.32 m útiles\\.\r\nCaben a 1/([0-9]+)\\.$"));
    const auto m = mensaje.match(texto);
    ASSERT_TRUE(m.hasMatch()) << texto.toStdString();
    EXPECT_NEAR(m.captured(1).toDouble(), mayor.width(), 0.006);
    EXPECT_NEAR(m.captured(2).toDouble(), mayor.height(), 0.006);
    EXPECT_GT(m.captured(4).toDouble(), 49.32);
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Crear Planos"));
    EXPECT_EQ(Guion().mostrados.back().estilo, msg::Exclamacion);
    // Nothing asked (the title block's answer is still waiting) and nothing made.
    EXPECT_FALSE(Guion().Textos().join(u'|').contains(QStringLiteral("Se crearan")));
    EXPECT_EQ(Guion().propiedades.size(), 1u);
    sin_respuestas();
    EXPECT_EQ(Doc.NDibujos, dibujos);
    EXPECT_EQ(Doc.Dibujo_Actual, activo);
    EXPECT_EQ(W.NPuntos, puntos);
    EXPECT_EQ(dibujos_de_tipo(tipos::Planos), 0);
    EXPECT_EQ(dibujos_de_tipo(tipos::Bloque), 0);

    // The scales between are refused as well.
    const QString cabe = m.captured(5);
    const int item = int(Formato_Escalas().indexOf(QStringLiteral("1/") + cabe)) + 1;
    ASSERT_GT(item, a200);
    for (int e = a200 + 1; e < item; ++e) {
        hojas_a3(e);
        EXPECT_TRUE(Guion().Textos().back().startsWith(QStringLiteral("Los perfiles no caben"))) << Formato_Escalas()[e - 1].toStdString();
        sin_respuestas();
    }
    EXPECT_EQ(Doc.NDibujos, dibujos);

    // At the scale given, every section whole on one sheet, each sheet with its sections.
    hojas_a3(item);
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    static const QRegularExpression pregunta(QStringLiteral("^Se crearan ([0-9]+) planos"));
    QString contadas;
    for (const QString& t : Guion().Textos())
        if (pregunta.match(t).hasMatch()) contadas = pregunta.match(t).captured(1);
    QStringList fallos;
    const std::vector<int> por_hoja = secciones_por_hoja(cabe, fallos);
    sin_fallos(fallos, QStringLiteral("A3 1/") + cabe);
    EXPECT_EQ(contadas, QString::number(por_hoja.size()));
    EXPECT_EQ(std::accumulate(por_hoja.begin(), por_hoja.end(), 0), dibujos_de_tipo(tipos::Perfil));
    for (size_t h = 0; h < por_hoja.size(); ++h) EXPECT_GT(por_hoja[h], 0) << "sheet " << h + 1;
    impresas(c, QStringLiteral("ladera_hojas_A3_%1.pdf").arg(cabe), por_hoja);
}

// The two tallest sections alone on A3 at 1/400, where the sheet holds one row of two: one sheet,
// both sections in its one row, whole on it, printed with their titles.
TEST(Hojas_Ladera, DosSeccionesAltasEnUnaHojaDeUnaFila) {
    Carpeta_Pdf c;
    ladera_empinada();
    std::vector<int32_t> secciones;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k)
        if (Doc.Dibujos[k].Tipo == tipos::Perfil) secciones.push_back(k);
    const auto alto = [](int32_t k) {
        const auto& v = Doc.Dibujos[k].Visualizacion.Vista_Estado;
        return v.YMax - v.YMin;
    };
    std::sort(secciones.begin(), secciones.end(), [&](int32_t a, int32_t b) { return alto(a) > alto(b); });
    ASSERT_GE(secciones.size(), 3u);
    for (size_t i = 2; i < secciones.size(); ++i) Doc.Dibujos[secciones[i]].Perfil_Bloque.Eje = 2;   // of another axis
    hojas_a3(int(Formato_Escalas().indexOf(QStringLiteral("1/400"))) + 1);
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    EXPECT_TRUE(Guion().Textos().contains(QStringLiteral("Se crearan 1 planos, ¿quieres continuar?")));
    QStringList fallos;
    const std::vector<int> por_hoja = secciones_por_hoja(QStringLiteral("400"), fallos);
    sin_fallos(fallos, QStringLiteral("A3 1/400"));
    ASSERT_EQ(por_hoja, std::vector<int>{2});
    std::vector<double> filas;
    for (int32_t k = 1; k <= W.NPuntos; ++k)
        if (!W.PtoCod[k].startsWith(QLatin1String("***"))) filas.push_back(W.PtoY[k]);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0], filas[1]) << "not in one row";
    impresas(c, QStringLiteral("ladera_una_hoja_A3_400.pdf"), por_hoja);
}

namespace {

// The work as a save would write it.
QByteArray obra_escrita() {
    Quiloma_Haz();
    QByteArray b;
    QString error;
    EXPECT_TRUE(Top_Escribe(Doc, b, error)) << error.toStdString();
    return b;
}

// The base points of the cross sections, in work order.
std::vector<QPointF> puntos_base() {
    std::vector<QPointF> r;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
        const Dibujo& d = Doc.Dibujos[k];
        if (d.Tipo == tipos::Perfil) r.emplace_back(d.Puntos.PtoX[0], d.Puntos.PtoY[0]);
    }
    return r;
}

// The words of every page of a PDF, with their boxes, one line each.
QStringList palabras(const QString& ruta) {
    QStringList r;
    const auto paginas = Pdf_Palabras(ruta);
    for (size_t p = 0; p < paginas.size(); ++p)
        for (const Palabra& w : paginas[p].palabras)
            r << QStringLiteral("%1 %2 %3,%4").arg(p + 1).arg(w.texto).arg(w.caja.x(), 0, 'f', 1).arg(w.caja.y(), 0, 'f', 1);
    return r;
}

// The active sheet drawing printed: the numbered sheets by 1613, the cell sheet by 1611.
QStringList imprime(const Carpeta_Pdf& c, const QString& nombre) {
    const QString ruta = c.ruta(nombre);
    const bool hojas = Doc.Dibujos[Doc.Dibujo_Actual].Nombre == QStringLiteral("Transversales");
    if (hojas) Guion().respuestas.push_back(msg::RespSi);
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(hojas ? QStringLiteral("1613") : QStringLiteral("1611"));
    EXPECT_TRUE(QFileInfo::exists(ruta)) << nombre.toStdString();
    return palabras(ruta);
}

// The six sections from the crest of the hillside's second curve on: the rest go to another axis.
void seis_secciones() {
    int32_t n = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k)
        if (Doc.Dibujos[k].Tipo == tipos::Perfil && ++n > 6) Doc.Dibujos[k].Perfil_Bloque.Eje = 2;
}

} // namespace

// A run refused because the sections do not fit leaves the work as it was: the same bytes
// written, nothing to save.
TEST(Hojas_Ladera, UnRechazoNoCambiaLaObra) {
    ladera_empinada();
    // "Ver todo" first: the checks before any command give this work's layers their line width.
    Ejecuta_Orden(QString::fromLatin1(Cod::Ver_todo));
    const QByteArray antes = obra_escrita();
    ASSERT_FALSE(Trabajo_Sin_Guardar());
    hojas_a3(int(Formato_Escalas().indexOf(QStringLiteral("1/200"))) + 1);
    ASSERT_TRUE(Guion().Textos().back().startsWith(QStringLiteral("Los perfiles no caben"))) << Guion().Textos().back().toStdString();
    sin_respuestas();
    EXPECT_FALSE(Trabajo_Sin_Guardar());
    EXPECT_EQ(Fichero_Estado.Cambios, 0);
    const QByteArray despues = obra_escrita();
    EXPECT_TRUE(antes == despues) << "the work written differs after the refusal";
}

// Numbered sheets and a cell sheet of the same sections in one work, made in either order: each
// prints its sections where it laid them out, whatever was laid out after it, and neither moves
// the sections' base points. The second order starts from the base points an earlier version of
// the numbered sheets left at the sections' lower-left corners.
TEST(Hojas_Ladera, HojasNumeradasYCeldasEnUnaObra) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    const int a400 = int(Formato_Escalas().indexOf(QStringLiteral("1/400"))) + 1;
    const auto haz = [&](bool hojas) {
        if (hojas) {
            hojas_a3(a400);
        } else {
            Salida_Responde();
            Ejecuta_Orden(QString::fromLatin1(Cod::Transversales_en_celdas));
        }
    };
    for (const bool hojas_primero : {true, false}) {
        SCOPED_TRACE(hojas_primero ? "5409 then 5402" : "5402 then 5409");
        ladera_empinada();
        seis_secciones();
        if (!hojas_primero)
            for (int32_t k = 1; k <= Doc.NDibujos; ++k) {
                Dibujo& d = Doc.Dibujos[k];
                if (d.Tipo != tipos::Perfil) continue;
                d.Puntos.PtoX[0] = d.Visualizacion.Vista_Estado.XMin;
                d.Puntos.PtoY[0] = d.Visualizacion.Vista_Estado.YMin;
            }
        const std::vector<QPointF> bases = puntos_base();
        haz(hojas_primero);
        ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
        const int32_t primero = Doc.Dibujo_Actual;
        const QString que = hojas_primero ? QStringLiteral("hojas") : QStringLiteral("celdas");
        const QStringList antes = imprime(c, que + QStringLiteral("_antes.pdf"));
        ASSERT_GT(antes.size(), 50);
        haz(!hojas_primero);
        ASSERT_NE(Doc.Dibujo_Actual, primero);
        ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
        EXPECT_TRUE(puntos_base() == bases) << "base points moved";
        M_Dibujo_Pon(primero, 0);
        const QStringList despues = imprime(c, que + QStringLiteral("_despues.pdf"));
        QStringList movidas;
        for (const QString& w : antes)
            if (!despues.contains(w)) movidas << w;
        EXPECT_EQ(despues.size(), antes.size());
        sin_fallos(movidas, QStringLiteral("%1 of %2 words moved").arg(movidas.size()).arg(antes.size()));
    }
}

// Each page of the printed sheets holds what lies on it alone: no text of another sheet off its
// paper, so that a tool taking one page takes that sheet, and the document grows as the sheets
// do (a set of several times the sheets, no more bytes a page; each sheet once held the texts of
// all the others, the document growing with the square of their count).
TEST(Hojas_Ladera, CadaPaginaLlevaSoloSuHoja) {
    if (!Poppler_Hay() || Letras_Python().isEmpty()) GTEST_SKIP() << "poppler-utils or python3-pdfminer is not installed";
    Carpeta_Pdf c;
    std::vector<double> por_hoja;
    std::vector<size_t> hojas;
    for (const int parte : {4, 1}) {
        ladera_empinada();
        // A part of the sections: the rest belong to another axis.
        int32_t n = 0;
        for (int32_t k = 1; k <= Doc.NDibujos; ++k)
            if (Doc.Dibujos[k].Tipo == tipos::Perfil && n++ % parte != 0) Doc.Dibujos[k].Perfil_Bloque.Eje = 2;
        hojas_a3(int(Formato_Escalas().indexOf(QStringLiteral("1/400"))) + 1);
        ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
        const QString ruta = c.ruta(QStringLiteral("ladera_hojas_A3_400_%1.pdf").arg(parte));
        Guion().respuestas.push_back(msg::RespSi);
        Guion().ficheros.push_back(ruta);
        Ejecuta_Orden(QStringLiteral("1613"));
        ASSERT_TRUE(QFileInfo::exists(ruta));
        const auto paginas = Pdf_Palabras(ruta);
        ASSERT_GE(paginas.size(), 3u);
        sin_fallos(Pdf_Letras_Fuera(ruta), ruta);
        // Every section's title on one page: its own.
        const auto titulos = [&](size_t p) {
            return std::count_if(paginas[p].palabras.begin(), paginas[p].palabras.end(),
                                 [](const Palabra& x) { return x.texto == QStringLiteral("PK"); });
        };
        int64_t en_hojas = 0;
        for (size_t p = 1; p < paginas.size(); ++p) en_hojas += titulos(p);
        EXPECT_EQ(en_hojas, (n + parte - 1) / parte);
        hojas.push_back(paginas.size() - 1);
        por_hoja.push_back(double(QFileInfo(ruta).size()) / double(paginas.size()));
    }
    // The fonts and the format the document holds once are shared by more pages.
    ASSERT_GE(hojas[1], 3 * hojas[0]);
    EXPECT_LT(por_hoja[1], por_hoja[0]) << hojas[0] << " sheets: " << por_hoja[0] << " bytes a page; " << hojas[1]
                                               << " sheets: " << por_hoja[1];
}
