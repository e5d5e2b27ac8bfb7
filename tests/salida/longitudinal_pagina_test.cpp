// The longitudinal profile on the page of the view ("PDF de la pantalla" and "PDF de la vista"):
// the page holds what the screen shows, whatever the picture's shape and the vertical
// exaggeration: every vertex box and slope label of the grade line, and the grade line itself.
#include "hojas_prueba.h"
#include "ladera_prueba.h"
#include "letras_prueba.h"

#include "commands/despachador.h"
#include "model/arbol_navega.h"
#include "view/gdi.h"
#include "view/pintores.h"
#include "view/transformaciones.h"
#include "work/pintores_estado.h"
#include "view/rotulos.h"
#include "view/zoom.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Whether `texto` stands on the page whole: one word, or the pieces poppler cuts a turned text
// into (each beginning where the last ends, or before it on a steep slope, a step up or down),
// each inside the page.
bool en_pagina(const std::vector<Palabra>& w, const QRectF& pagina, const QString& texto) {
    for (const Palabra& a : w) {
        if (!pagina.contains(a.caja) || !texto.startsWith(a.texto)) continue;
        QString hecho = a.texto;
        const Palabra* ultima = &a;
        for (bool sigue = true; sigue && hecho != texto;) {
            sigue = false;
            for (const Palabra& b : w)
                if (&b != ultima && pagina.contains(b.caja) && b.caja.left() > ultima->caja.left() &&
                    b.caja.left() < ultima->caja.right() + 1 &&
                    std::fabs(b.caja.center().y() - ultima->caja.center().y()) < 1.5 * std::max(b.caja.height(), ultima->caja.height()) &&
                    texto.startsWith(hecho + b.texto)) {
                    hecho += b.texto, ultima = &b, sigue = true;
                    break;
                }
        }
        if (hecho == texto) return true;
    }
    return false;
}

bool rojo(QRgb c) { return qRed(c) > 180 && qRed(c) - std::max(qGreen(c), qBlue(c)) > 90; }

} // namespace

// The example road's longitudinal on pictures wider than the page, about as wide, and square, and
// the hillside roads' on the wide one, also with their heights exaggerated three times as much;
// each in the view the drawing keeps and the view fitted by "Ver todo", printed by both commands:
// every slope label and vertex box on the page, no two words over each other (the station labels
// of a short arc among them), the stations' labels large enough to read.
TEST(Longitudinal_Pagina, LaRasanteEnteraEnLaPagina) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    struct Caso {
        const Ladera_Obra* ladera;         // the example road when null
        QSize pantalla;
        QStringList pendientes;
        double exageracion = 5;            // as the user sets it on the view's bar
    };
    const QStringList carretera_pendientes{QStringLiteral("2.08%"), QStringLiteral("8.38%"), QStringLiteral("7.24%")};
    const QStringList ladera_pendientes{QStringLiteral("6.31%"), QStringLiteral("5.93%"), QStringLiteral("7.11%")};
    const QStringList empinada_pendientes{QStringLiteral("14.44%"), QStringLiteral("-0.14%"), QStringLiteral("-4.18%"),
                                          QStringLiteral("20.75%")};
    const Caso casos[] = {{nullptr, {1250, 750}, carretera_pendientes},
                          {nullptr, {1000, 700}, carretera_pendientes},
                          {nullptr, {800, 800}, carretera_pendientes},
                          {&Ladera_Suave, {1250, 750}, ladera_pendientes},
                          {&Ladera_Suave, {1250, 750}, ladera_pendientes, 15},
                          {&Ladera_Empinada, {1250, 750}, empinada_pendientes},
                          {&Ladera_Empinada, {1250, 750}, empinada_pendientes, 15}};
    for (const Caso& k : casos)
        for (const bool ver_todo : {false, true})
            for (const char* orden : {"1611", "1614"}) {
                const QString caso = QStringLiteral("%1%2 %3 on %4 x %5%6")
                                         .arg(k.ladera ? QString::fromUtf8(k.ladera->nombre) : QStringLiteral("carretera"))
                                         .arg(k.exageracion != 5 ? QStringLiteral(" K=%1").arg(k.exageracion) : QString())
                                         .arg(QLatin1String(orden))
                                         .arg(k.pantalla.width())
                                         .arg(k.pantalla.height())
                                         .arg(ver_todo ? QStringLiteral("_todo") : QString());
                if (k.ladera) ladera_con_carretera(*k.ladera);
                else carretera();
                Pic_Dibujo().Redimensiona(k.pantalla.width(), k.pantalla.height());
                M_Dibujo(QStringLiteral("D"), dibujo_de(QStringLiteral("Rasante Eje 1")));
                ASSERT_EQ(W.Vista_Estado.K, 5);
                if (k.exageracion != 5) Slider2_Change(k.exageracion);
                if (ver_todo) Vista_Refresca();
                const QString ruta = c.ruta(QStringLiteral("rasante ") + caso + QStringLiteral(".pdf"));
                QFile::remove(ruta);
                Guion().ficheros.push_back(ruta);
                Ejecuta_Orden(QString::fromLatin1(orden));
                ASSERT_TRUE(QFileInfo::exists(ruta)) << caso.toStdString();
                const auto paginas = Pdf_Palabras(ruta);
                ASSERT_EQ(paginas.size(), 1u);
                const QRectF pagina(QPointF(0, 0), paginas[0].tamano);
                const auto& w = paginas[0].palabras;
                for (const QString& p : k.pendientes) EXPECT_TRUE(en_pagina(w, pagina, p)) << caso.toStdString() << ": " << p.toStdString();
                // The grade line (red, and the rings at its ends) runs from the start of the profile
                // to its end, the stations its diagram labels "INICIO" and "FINAL" (turned, just left
                // of their station).
                QRectF inicio, fin;
                for (const Palabra& p : w) {
                    if (p.texto == QLatin1String("INICIO")) inicio = p.caja;
                    if (p.texto == QLatin1String("FINAL")) fin = p.caja;
                }
                ASSERT_FALSE(inicio.isEmpty() || fin.isEmpty()) << caso.toStdString();
                // The stations' labels read on paper however small the profile is drawn to fit:
                // capitals of 1.3 mm at least, measured by their font's size on the page.
                static const QRegularExpression estacion(QStringLiteral("^([0-9]+- )?(INICIO|FINAL|[RT]\\.[ES]\\.|M\\.)( (DCHA|IZDA)\\.?)?$"));
                int estaciones = 0;
                for (const Letras_Texto& l : Pdf_Letras(ruta))
                    if (estacion.match(l.texto).hasMatch()) {
                        ++estaciones;
                        EXPECT_GE(l.mayusculas_mm, Mayusculas_Legibles_mm) << caso.toStdString() << ": " << l.texto.toStdString();
                    }
                if (!Letras_Python().isEmpty()) EXPECT_GE(estaciones, 7) << caso.toStdString();
                // Nothing over anything else: singular points crowd where an arc is short.
                sin_fallos(encuentros(ruta), ruta);
                const double dpi = 100;
                const QImage img = Pdf_Pagina(ruta, 1, int(dpi));
                ASSERT_FALSE(img.isNull());
                const auto [a, b] = Pdf_Columnas_De(img, rojo);
                const double pt = 72 / dpi;
                EXPECT_GE(a, 0) << caso.toStdString() << ": no grade line on the page";
                EXPECT_NEAR(a * pt, inicio.right(), 3 * Pt_mm) << caso.toStdString();
                EXPECT_NEAR(b * pt, fin.right(), 3 * Pt_mm) << caso.toStdString();
                int cajas = 0, cotas = 0;
                for (const Palabra& p : w) {
                    cajas += p.texto == QLatin1String("V-") && pagina.contains(p.caja);
                    cotas += p.texto == QLatin1String("Cota=") && pagina.contains(p.caja);
                }
                const int vertices = k.ladera ? int(k.ladera->rasante.size()) : int(Ejemplo_Rasante_Vertices.size());
                EXPECT_EQ(cajas, vertices) << caso.toStdString() << ": vertex boxes on the page";
                EXPECT_EQ(cotas, vertices) << caso.toStdString();
                sin_fallos(juzga(ruta, A4_Apaisado, 1), ruta);
            }
}

// The grade line's vertex boxes on screen as the painter lays them (their frames read from the
// lines it hands to the drawing's line list): one for every vertex, each whole inside the picture
// and none over another, at exaggerations 5 and 15, in the view the drawing keeps and after "Ver
// todo". On the steep hillside at 15 the crest's box and the fourth were left out and the others
// stood above the picture.
TEST(Longitudinal_Pantalla, CadaVerticeConSuCajaEnLaVista) {
    for (const Ladera_Obra* ladera : {static_cast<const Ladera_Obra*>(nullptr), &Ladera_Empinada})
        for (const double k : {5.0, 15.0})
            for (const bool ver_todo : {false, true}) {
                const std::string caso = (ladera ? std::string(ladera->nombre) : std::string("carretera")) + " K=" +
                                         std::to_string(int(k)) + (ver_todo ? " todo" : "");
                if (ladera) ladera_con_carretera(*ladera);
                else carretera();
                Pic_Dibujo().Redimensiona(1250, 750);
                M_Dibujo(QStringLiteral("D"), dibujo_de(QStringLiteral("Rasante Eje 1")));
                if (k != 5) Slider2_Change(k);
                if (ver_todo) Vista_Refresca();
                Pintores.Lista_Lineas.clear();
                Pintores.Lista_Lineas_Activa = -1;
                Dibuja_Polilinea1(Pic_Dibujo(), 0, 0);
                Pintores.Lista_Lineas_Activa = 0;
                // A frame is four lines in a row: its base, left side, right side and top.
                const auto& L = Pintores.Lista_Lineas;
                std::vector<QRectF> marcos;
                for (size_t i = 0; i + 3 < L.size(); ++i) {
                    const auto &s = L[i], &iz = L[i + 1], &de = L[i + 2], &te = L[i + 3];
                    if (s.X1 == iz.X1 && s.Y1 == iz.Y1 && s.X2 == de.X1 && s.Y2 == de.Y1 && iz.X2 == te.X1 && de.X2 == te.X2)
                        marcos.push_back(QRectF(QPointF(Pantalla_Xd(s.X1), Pantalla_Yd(s.Y1)), QPointF(Pantalla_Xd(te.X2), Pantalla_Yd(te.Y2)))
                                             .normalized());
                }
                const size_t vertices = ladera ? ladera->rasante.size() : Ejemplo_Rasante_Vertices.size();
                EXPECT_EQ(marcos.size(), vertices) << caso;
                const QRectF pantalla = QRectF(0, 0, 1250, 750).adjusted(-1, -1, 1, 1);
                for (size_t i = 0; i < marcos.size(); ++i) {
                    EXPECT_TRUE(pantalla.contains(marcos[i])) << caso << ": a box off the picture";
                    for (size_t j = i + 1; j < marcos.size(); ++j)
                        EXPECT_FALSE(marcos[i].intersects(marcos[j])) << caso << ": two boxes meet";
                }
            }
}
