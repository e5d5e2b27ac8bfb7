// A point's solid disc on a page, written as one round dot, covers what the thick ring it stands
// for covers.
#include "view/pinta_lienzo.h"
#include "work/pintores_estado.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::pinta;

namespace {

// The figure drawn by `dibuja` on a white page of 200 x 200 pixels.
template <class F>
QImage pagina(F&& dibuja) {
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    auto& s = Pintores;
    QPainter* const antes = s.DC_Dibujo;
    const auto activo = s.Pdf_Activo;
    s.DC_Dibujo = &p;
    s.Pdf_Activo = -1;
    dibuja();
    s.DC_Dibujo = antes;
    s.Pdf_Activo = activo;
    p.end();
    return img;
}

} // namespace

TEST(PdfDisco, CubreLoQueElAnillo) {
    for (int r : {0, 1, 2, 5, 14, 40}) {
        const int x = 97, y = 101;
        const QImage anillo = pagina([&] { Pdf_Elipse(x - r, y - r, x + r, y + r, 0, 2 * r); });
        const QImage disco = pagina([&] { Pdf_Disco(x, y, r, 0); });
        int tinta = 0, distintos = 0;
        for (int j = 0; j < 200; ++j)
            for (int i = 0; i < 200; ++i) {
                const int a = qGray(anillo.pixel(i, j)), b = qGray(disco.pixel(i, j));
                tinta += a < 128;
                distintos += std::abs(a - b) > 96;
            }
        // The whole inside inked (no hole but the ring's centre pixel) and the edge alike: a
        // disc a pixel wider or off by one would differ all round.
        EXPECT_GT(tinta, 0) << r;
        EXPECT_LE(distintos, 2 + tinta / 50) << r << ": " << distintos << " of " << tinta;
    }
}
