// Sheets of profiles and sections: the layout of cells on numbered paper sheets and in one grid,
// and the sheet drawing the commands leave.
#include "salida_prueba.h"

#include "commands/despachador.h"
#include "core/estado.h"
#include "output/planos.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

void cerca(const QPointF& p, double x, double y, const char* que) {
    EXPECT_NEAR(p.x(), x, 1e-9) << que;
    EXPECT_NEAR(p.y(), y, 1e-9) << que;
}

int32_t dibujos_de(const QString& tipo) {
    int32_t n = 0;
    for (int32_t k = 1; k <= Doc.NDibujos; ++k) n += Doc.Dibujos[k].Tipo == tipo;
    return n;
}

} // namespace

TEST(Planos, HojasDeCeldasConSuFormato) {
    // Ten profiles of 30 × 8 at 1:1000 on A3 (390 × 265 usable): cells of 33 × 12.32.
    const Planos_Reparto a3 = Planos_Hojas_Cuenta(10, 33, 12.32, 390, 265);
    EXPECT_EQ(a3.Filas, 21);
    EXPECT_EQ(a3.Columnas, 11);
    EXPECT_EQ(a3.Hojas, 1);
    // Thirteen 10 × 10 drawings on a 35 × 42 paper: four rows of three columns, two sheets.
    const Planos_Reparto r = Planos_Hojas_Cuenta(13, 10, 10, 35, 42);
    EXPECT_EQ(r.Filas, 4);
    EXPECT_EQ(r.Columnas, 3);
    EXPECT_EQ(r.Hojas, 2);
    const Planos_Colocacion c = Planos_Hojas_Coloca(13, 10, 10, 35, 42, 2, 3, r.Filas, r.Columnas);
    ASSERT_EQ(c.Dibujos.size(), 13u);
    for (int i = 0; i < 4; ++i) cerca(c.Dibujos[size_t(i)], 0, -10.0 * (i + 1), "first column");
    cerca(c.Dibujos[12], 50, -10, "drawing 13");
    ASSERT_EQ(c.Formatos.size(), 2u);
    cerca(c.Formatos[0], -4.5, -45, "sheet 1");
    cerca(c.Formatos[1], 45.5, -45, "sheet 2");
    // A cell wider or taller than the paper: no row or no column, and no sheet; nothing is laid
    // out with no rows or columns.
    EXPECT_EQ(Planos_Hojas_Cuenta(3, 50, 10, 35, 42).Columnas, 0);
    EXPECT_EQ(Planos_Hojas_Cuenta(3, 50, 10, 35, 42).Hojas, 0);
    EXPECT_EQ(Planos_Hojas_Cuenta(3, 10, 50, 35, 42).Filas, 0);
    EXPECT_EQ(Planos_Hojas_Cuenta(3, 10, 50, 35, 42).Hojas, 0);
    EXPECT_TRUE(Planos_Hojas_Coloca(3, 10, 50, 35, 42, 2, 3, 0, 3).Dibujos.empty());
    EXPECT_TRUE(Planos_Hojas_Coloca(3, 10, 50, 35, 42, 2, 3, 0, 3).Formatos.empty());
}

// Whatever the cells and the paper, every drawing's cell lies whole in the drawing area of one
// sheet (W × H, M1 in and M2 up from its format's point), each sheet holds cells, and the sheets
// are those counted; all on one sheet, a row is left free where the columns still hold them.
TEST(Planos, CadaCeldaEnSuHoja) {
    struct Caso {
        const char* que;
        int32_t n;
        double w, h, W, H, M1, M2;
        int32_t hojas, filas;              // counted; rows laid out
    };
    const Caso casos[] = {
        {"two sheets", 13, 10, 10, 35, 42, 2, 3, 2, 4},
        {"the last sheet full, little room to spare across", 24, 10, 10, 31, 42, 2, 3, 2, 4},
        {"one column a sheet", 7, 59.4, 53.4, 97.5, 61.7, 5, 10, 7, 1},
        {"one sheet of one row", 2, 59.4, 53.4, 156, 98.6, 8, 16, 1, 1},
        {"one sheet that needs all its rows", 5, 10, 10, 35, 25, 2, 3, 1, 2},
        {"one sheet with a row to spare", 10, 33, 12.32, 390, 265, 20, 22, 1, 20},
        {"one sheet, full width", 36, 59.4, 20.3, 289.75, 191.6, 5, 15.9, 1, 9},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        Planos_Reparto r = Planos_Hojas_Cuenta(k.n, k.w, k.h, k.W, k.H);
        ASSERT_EQ(r.Hojas, k.hojas);
        if (r.Hojas == 1) r = Planos_Hoja_Unica(r, k.n);
        EXPECT_EQ(r.Filas, k.filas);
        ASSERT_GE(r.Columnas, 1);
        const Planos_Colocacion c = Planos_Hojas_Coloca(k.n, k.w, k.h, k.W, k.H, k.M1, k.M2, r.Filas, r.Columnas);
        ASSERT_EQ(c.Dibujos.size(), size_t(k.n));
        ASSERT_EQ(c.Formatos.size(), size_t(k.hojas));
        std::vector<int> en_hoja(c.Formatos.size(), 0);
        for (size_t i = 0; i < c.Dibujos.size(); ++i) {
            const QRectF celda(c.Dibujos[i], QSizeF(k.w, k.h));
            int hoja = -1;
            for (size_t f = 0; f < c.Formatos.size() && hoja < 0; ++f) {
                const QRectF zona(c.Formatos[f] + QPointF(k.M1, k.M2), QSizeF(k.W, k.H));
                if (zona.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(celda)) hoja = int(f);
            }
            EXPECT_GE(hoja, 0) << "the cell of drawing " << i + 1 << " at " << celda.x() << ", " << celda.y() << " on no sheet";
            if (hoja >= 0) ++en_hoja[size_t(hoja)];
        }
        for (size_t f = 0; f < en_hoja.size(); ++f) EXPECT_GT(en_hoja[f], 0) << "sheet " << f + 1 << " holds nothing";
    }
}

TEST(Planos, RejillaDeCeldasPorLaReglaDeCuatroATres) {
    // Four profiles of 20 × 6: cells of 26 × 10.92 in two rows, filled column by column.
    EXPECT_EQ(Planos_Filas(4, 26, 10.92), 2);
    const auto p = Planos_Celdas_Coloca(4, 26, 10.92, 2);
    ASSERT_EQ(p.size(), 4u);
    cerca(p[0], 0, -10.92, "P1");
    cerca(p[1], 0, -21.84, "P2");
    cerca(p[2], 26, -10.92, "P3");
    cerca(p[3], 26, -21.84, "P4");
    EXPECT_EQ(Planos_Filas(1, 26, 10.92), 1);
    EXPECT_EQ(Planos_Filas(9, 1, 100), 1);     // tall cells: one row, never none
}

TEST(Planos, PlanosDePerfilesNumeradosYCancelados) {
    Salida_Planta();
    Sesion.Eje_Actual = 1;
    for (int i = 1; i <= 10; ++i) Salida_Dibujo(tipos::Perfil, QStringLiteral("P ") + QString::number(i), 0, 0, 30, 8);
    const int32_t dibujos = Salida_Dibujos_Propios();
    // Cancelled at the title block: the empty sheet drawing goes again.
    Salida_Responde({{1, QStringLiteral("4")}, {2, QStringLiteral("17")}});     // A3 (of A0 .. A4), 1/1000
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Cancela();
    Ejecuta_Orden(QStringLiteral("5409"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Se crearan 1 planos, ¿quieres continuar?"));
    EXPECT_EQ(Salida_Dibujos_Propios(), dibujos);
    EXPECT_EQ(dibujos_de(tipos::Planos), 0);
    // Accepted: one sheet drawing holding the ten profiles and its format, numbered 1 of 1. The
    // first profile's base point lies off its lower-left corner.
    Doc.Dibujos[2].Puntos.PtoX[0] = 7;
    Doc.Dibujos[2].Puntos.PtoY[0] = 3;
    Salida_Responde({{1, QStringLiteral("4")}, {2, QStringLiteral("17")}});
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Responde({{1, QStringLiteral("Ronda Norte")}});
    Ejecuta_Orden(QStringLiteral("5409"));
    ASSERT_EQ(dibujos_de(tipos::Planos), 1);
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    ASSERT_EQ(W.NPuntos, 11);
    EXPECT_EQ(W.PtoCod[1], QStringLiteral("**P 1"));
    EXPECT_EQ(W.PtoCod[10], QStringLiteral("**P 10"));
    EXPECT_EQ(W.PtoCod[11], QStringLiteral("***PLANTA_A3_E1000_1/1.000"));
    const Dibujo& f = Doc.Dibujos[Doc.NDibujos];
    EXPECT_EQ(f.Nombre, QStringLiteral("*PLANTA_A3_E1000_1"));   // prefixed by the kind of the drawing active
    EXPECT_EQ(f.Textos.Texto_Datos[19].Texto, QStringLiteral("Ronda Norte"));
    EXPECT_EQ(f.Textos.Texto_Datos[26].Texto, QStringLiteral("1"));
    EXPECT_EQ(f.Textos.Texto_Datos[28].Texto, QStringLiteral("1"));
    EXPECT_TRUE(Doc.Dibujos[Doc.Dibujo_Actual].Dibujo_Opciones.startsWith(u'1'));   // blocks shown
    // The profiles keep their base points; each reference puts its profile's lower-left corner
    // at its cell: the first above the second, one cell of 12.32 m apart.
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoX[0], 7);
    EXPECT_EQ(Doc.Dibujos[2].Puntos.PtoY[0], 3);
    EXPECT_EQ(Doc.Dibujos[3].Puntos.PtoX[0], 0);
    EXPECT_NEAR(W.PtoX[1] - 7, W.PtoX[2], 1e-9);
    EXPECT_NEAR(W.PtoY[1] - 3, W.PtoY[2] + 12.32, 1e-9);
}

TEST(Planos, RejillaDeSeccionesTipo) {
    Salida_Planta();
    for (int i = 1; i <= 4; ++i) Salida_Dibujo(tipos::Seccion, QStringLiteral("ST ") + QString::number(i), 0, 0, 20, 6);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("5408"));
    const auto& f = Guion().formularios.back();
    EXPECT_EQ(f.titulo, QStringLiteral("Planos Secciones Tipo:"));
    EXPECT_EQ(f.campos[0].valor, QStringLiteral("4"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    EXPECT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Secciones Tipo"));
    ASSERT_EQ(W.NPuntos, 4);
    EXPECT_EQ(W.PtoCod[4], QStringLiteral("**ST 4"));
    // With none to lay out, a message and no sheet.
    Salida_Planta();
    Ejecuta_Orden(QStringLiteral("5402"));
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("No hay Perfiles Transversales"));
    EXPECT_EQ(dibujos_de(tipos::Planos), 0);
}

TEST(Planos, HojasNumeradasImpresasEnPdf) {
    // Thirty profiles of 30 × 8 at 1:500 on A4 (267 × 166 mm usable): 2 sheets, then each sheet
    // printed on a page of its own after the key plan.
    Salida_Planta();
    Sesion.Eje_Actual = 1;
    for (int i = 1; i <= 30; ++i) Salida_Dibujo(tipos::Perfil, QStringLiteral("P ") + QString::number(i), 0, 0, 30, 8);
    Salida_Responde({{1, QStringLiteral("5")}, {2, QStringLiteral("16")}});     // A4, 1/500
    Guion().respuestas.push_back(msg::RespSi);
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("5409"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planos);
    EXPECT_EQ(Guion().Textos().back(), QStringLiteral("Se crearan 2 planos, ¿quieres continuar?"));
    QTemporaryDir dir;
    const QString ruta = Salida_Pdf_Responde(dir, QStringLiteral("hojas.pdf"));
    Guion().respuestas.push_back(msg::RespSi);
    Ejecuta_Orden(QStringLiteral("1613"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_EQ(Pdf_Paginas(ruta), 3);
    // The first sheet holds 24 profiles, the second the last 6: more ink on the first.
    const QString texto = Pdf_Texto(ruta);
    EXPECT_TRUE(texto.contains(QStringLiteral("1/500")));
    auto oscuro = [](QRgb p) { return qGray(p) < 128; };
    int tinta[2] = {0, 0};
    for (int p = 2; p <= 3; ++p) {
        const QImage img = Pdf_Pagina(ruta, p);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) tinta[p - 2] += oscuro(img.pixel(x, y));
    }
    EXPECT_GT(tinta[0], tinta[1] + 500);
    EXPECT_GT(tinta[1], 500);
}
