// A point's symbol on paper keeps its size against the text beside it as on screen: the view's
// page enlarges the symbol as much as it enlarges the labels, no more.
#include "salida_prueba.h"

#include "commands/despachador.h"
#include "platform/picture.h"
#include "view/redibujo.h"
#include "view/transformaciones.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The box of the pixels of an image that `es` picks.
QRect caja_de(const QImage& img, bool (*es)(QRgb)) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (es(img.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

bool magenta(QRgb c) { return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < 110; }
bool verde(QRgb c) { return qGreen(c) > 100 && qRed(c) < 90 && qBlue(c) < 90; }

} // namespace

// A thin ring (the smallest symbol) and a thick one that fills to a disc.
TEST(Puntos_Pagina, SimboloDelTamanoDeLaPantallaFrenteAlTexto) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    for (const int32_t ancho : {0, 6}) {
        Salida_Obra_Nueva();
        Vista.Escala_Grafica_Ver = 0;
        Capa_Anade(QStringLiteral("Puntos"), -1, RGB(255, 0, 255), 0);
        Capa_Anade(QStringLiteral("Rotulos"), -1, RGB(0, 160, 0), 0);
        W.Ver_Flags.Puntos_Color_Modo() = 1;
        W.Ver_Flags.Rotulo_Pixeles() = ancho;
        Punto_crea(QString(), 30, 10, 0, QString(), 2);
        W.CapaActual = 3;
        Crea_Texto(QStringLiteral("HHHH"), 50, 10, 0, 4, QString(), 0, 0);
        Punto_crea(QString(), 90, 40, 0, QString(), 1);
        Vista_Refresca();
        Dibuja(0, 0);
        // On screen the symbol is what is drawn round the point's pixel.
        const QImage pantalla = Pic_Dibujo().Imagen();
        const QPoint p0(Pantalla_X(30), Pantalla_Y(10));
        const QRgb fondo = Color_De_RGB(Pic_Dibujo().BackColor).rgb();
        QRect ps;
        for (int y = p0.y() - 12; y <= p0.y() + 12; ++y)
            for (int x = p0.x() - 12; x <= p0.x() + 12; ++x)
                if (pantalla.valid(x, y) && pantalla.pixel(x, y) != fondo) ps |= QRect(x, y, 1, 1);
        const QRect ts = caja_de(pantalla, verde);
        ASSERT_FALSE(ps.isEmpty());
        ASSERT_FALSE(ts.isEmpty());

        QTemporaryDir dir;
        const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("punto.pdf"));
        Ejecuta_Orden(QStringLiteral("1611"));
        ASSERT_TRUE(QFileInfo::exists(ruta));
        const QImage pagina = Pdf_Pagina(ruta, 1, 300);
        const QRect pp = caja_de(pagina, magenta), tp = caja_de(pagina, verde);
        ASSERT_FALSE(pp.isEmpty());
        ASSERT_FALSE(tp.isEmpty());
        const double en_pantalla = double(ps.width()) / ts.height(), en_papel = double(pp.width()) / tp.height();
        EXPECT_LE(en_papel, 1.2 * en_pantalla) << ancho << ": symbol over text " << en_papel << " on paper, " << en_pantalla << " on screen";
        EXPECT_GE(en_papel, 0.6 * en_pantalla) << ancho << ": symbol over text " << en_papel << " on paper, " << en_pantalla << " on screen";
    }
}
