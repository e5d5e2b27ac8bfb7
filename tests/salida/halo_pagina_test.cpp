// On paper as on screen, a point and a polyline drawn over the model's colour bands stand out from
// the band beneath them even in its very colour: the view's page, rendered by poppler, shows a
// halo of the other lightness round them.
#include "salida_prueba.h"
#include "../view/vista_prueba.h"

#include "commands/despachador.h"
#include "core/estado.h"
#include "view/transformaciones.h"
#include "work/vista.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace qlm;
using namespace qlm::prueba;

namespace {

int luz(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// The largest difference of lightness from `fondo` among the pixels of a box.
int contraste(const QImage& img, QRgb fondo, QRect r) {
    int mayor = 0;
    r &= img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) mayor = std::max(mayor, std::abs(luz(img.pixel(x, y)) - luz(fondo)));
    return mayor;
}

// A plane rising to the east, 11 × 11 points 20 m apart on a layer that is off, its bands shown:
// they run north-south across the page.
void ladera() {
    Salida_Obra_Nueva();
    Capa_Anade(QStringLiteral("Modelo"), 0, RGB(255, 255, 255), 0);
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) Punto_crea(QString(), 20.0 * i, 20.0 * j, 100 + 2.0 * i, QString(), 2);
    Triangulos_Pon(Triangulos_Rejilla(11));
    auto& f = W.Ver_Flags.Terreno;
    f.Curvas_Ver = 1;
    f.Curvas_Metodo = 0;
    f.MDT_Coloreado = 1;
    Vista.Escala_Grafica_Ver = 0;
    Vista.Escala_Color_Ver = 0;
    Vista_Refresca();
}

// The page printed by the view's PDF, rendered at `dpi` (kept in the folder QUILOMA_PRUEBA_PDF
// names, to be looked at, when it is set).
QImage pagina(const QTemporaryDir& dir, const QString& nombre, int dpi) {
    const QString carpeta = qEnvironmentVariable("QUILOMA_PRUEBA_PDF");
    const QString ruta = carpeta.isEmpty() ? dir.filePath(nombre) : carpeta + u'/' + nombre;
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1611"));
    if (!QFileInfo::exists(ruta)) return {};
    return Pdf_Pagina(ruta, 1, dpi);
}

} // namespace

TEST(Halo_Pagina, PointAndPolylineInTheirBandsColourShowOnPaper) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir dir;
    const int dpi = 100;
    const double mm = dpi / 25.4;
    ladera();
    // The middle of the picture lands in the middle of the page: the band's colour there.
    const double cx = XrOr(Pic_Dibujo().Ancho() / 2.0), cy = YrOr(Pic_Dibujo().Alto() / 2.0);
    const QImage antes = pagina(dir, QStringLiteral("bandas.pdf"), dpi);
    ASSERT_FALSE(antes.isNull());
    const QPoint medio(antes.width() / 2, antes.height() / 2);
    const QRgb banda = antes.pixel(medio);
    ASSERT_GT(qRed(banda) + qGreen(banda) + qBlue(banda), 0);
    ASSERT_EQ(contraste(antes, banda, QRect(medio, QSize(1, 1)).adjusted(-int(3 * mm), -int(12 * mm), int(3 * mm), int(3 * mm))), 0);

    // A point in the middle and a polyline north of it along the band, in the band's colour.
    W.Capa_Datos[1].Color = int32_t(RGB(qRed(banda), qGreen(banda), qBlue(banda)));
    W.Capa_Datos[1].Grosor = 1;
    W.Ver_Flags.Puntos_Color_Modo() = 1;   // points in their layer's colour
    Punto_crea(QString(), cx, cy, 0, QString(), 1);
    const double paso = W.Vista_Estado.Escala * Pic_Dibujo().Ancho() / 297;   // a millimetre of paper
    Arreglo<int32_t> v;
    v.Redim(2);
    Punto_crea(QString(), cx, cy + 3 * paso, 0, QString(), 2);
    v[1] = W.NPuntos;
    Punto_crea(QString(), cx, cy + 11 * paso, 0, QString(), 2);
    v[2] = W.NPuntos;
    Crea_Pol_Capa(2, v);
    W.Poli_Datos[W.NPol].Capa = 1;
    const QImage despues = pagina(dir, QStringLiteral("halo.pdf"), dpi);
    ASSERT_EQ(despues.size(), antes.size());

    // Round the point, and across the line every millimetre along it, something stands apart
    // from the band by as much as black or white on a bright one would.
    const int r = int(std::lround(1.5 * mm));
    EXPECT_GE(contraste(despues, banda, QRect(medio, QSize(1, 1)).adjusted(-r, -r, r, r)), 100);
    for (int k = 4; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const int y = medio.y() - int(std::lround(k * mm));
        EXPECT_GE(contraste(despues, banda, QRect(medio.x() - r, y, 2 * r + 1, 1)), 100);
    }
}
