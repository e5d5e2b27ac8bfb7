// The longitudinal profile on the page of the view ("PDF de la pantalla" and "PDF de la vista"):
// the page holds what the screen shows, whatever the picture's shape and the vertical
// exaggeration: every vertex box and slope label of the grade line, and the grade line itself.
#include "hojas_prueba.h"

#include "commands/despachador.h"
#include "model/arbol_navega.h"
#include "view/zoom.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Whether `texto` stands on the page whole: one word, or two pieces of it (poppler cuts a
// turned text), each inside the page.
bool en_pagina(const std::vector<Palabra>& w, const QRectF& pagina, const QString& texto) {
    for (const Palabra& a : w) {
        if (!pagina.contains(a.caja) || !texto.startsWith(a.texto)) continue;
        if (a.texto == texto) return true;
        for (const Palabra& b : w)
            if (&a != &b && pagina.contains(b.caja) && a.texto + b.texto == texto) return true;
    }
    return false;
}

bool rojo(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }

} // namespace

TEST(Longitudinal_Pagina, LaRasanteEnteraEnLaPagina) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Carpeta_Pdf c;
    const QStringList pendientes{QStringLiteral("2.08%"), QStringLiteral("8.38%"), QStringLiteral("7.24%")};
    // Pictures wider than the page, about as wide, and square; the view the drawing keeps and
    // the view fitted by "Ver todo".
    const QSize pantallas[] = {{1250, 750}, {1000, 700}, {800, 800}};
    for (const QSize pantalla : pantallas)
        for (const bool ver_todo : {false, true})
            for (const char* orden : {"1611", "1614"}) {
                const QString caso = QStringLiteral("%1 on %2 x %3%4")
                                         .arg(QLatin1String(orden))
                                         .arg(pantalla.width())
                                         .arg(pantalla.height())
                                         .arg(ver_todo ? QStringLiteral(", Ver todo") : QString());
                carretera();
                Pic_Dibujo().Redimensiona(pantalla.width(), pantalla.height());
                M_Dibujo(QStringLiteral("D"), dibujo_de(QStringLiteral("Rasante Eje 1")));
                ASSERT_EQ(W.Vista_Estado.K, 5);
                if (ver_todo) Vista_Refresca();
                const QString ruta = c.ruta(QStringLiteral("rasante_%1_%2x%3%4.pdf")
                                                .arg(QLatin1String(orden))
                                                .arg(pantalla.width())
                                                .arg(pantalla.height())
                                                .arg(ver_todo ? QStringLiteral("_todo") : QString()));
                QFile::remove(ruta);
                Guion().ficheros.push_back(ruta);
                Ejecuta_Orden(QString::fromLatin1(orden));
                ASSERT_TRUE(QFileInfo::exists(ruta)) << caso.toStdString();
                const auto paginas = Pdf_Palabras(ruta);
                ASSERT_EQ(paginas.size(), 1u);
                const QRectF pagina(QPointF(0, 0), paginas[0].tamano);
                const auto& w = paginas[0].palabras;
                int cajas = 0, cotas = 0;
                QRectF vertices;
                for (const Palabra& p : w) {
                    if (p.texto == QLatin1String("V-") && pagina.contains(p.caja)) ++cajas, vertices |= p.caja;
                    if (p.texto == QLatin1String("Cota=") && pagina.contains(p.caja)) ++cotas;
                }
                EXPECT_EQ(cajas, 4) << caso.toStdString() << ": vertex boxes on the page";
                EXPECT_EQ(cotas, 4) << caso.toStdString();
                for (const QString& p : pendientes) EXPECT_TRUE(en_pagina(w, pagina, p)) << caso.toStdString() << ": " << p.toStdString();
                // The grade line (red) runs from the first vertex to the last.
                const double dpi = 50;
                const QImage img = Pdf_Pagina(ruta, 1, int(dpi));
                ASSERT_FALSE(img.isNull());
                const auto [a, b] = Pdf_Columnas_De(img, rojo);
                const double pt = 72 / dpi;
                EXPECT_GE(a, 0) << caso.toStdString() << ": no grade line on the page";
                EXPECT_NEAR(a * pt, vertices.left(), 4 * Pt_mm) << caso.toStdString();
                EXPECT_GT(b * pt, vertices.right() - 4 * Pt_mm) << caso.toStdString();
                sin_fallos(juzga(ruta, A4_Apaisado, 1), ruta);
            }
}
