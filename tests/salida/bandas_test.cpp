// The band tables on paper: the values of close grade points on the section sheets and of close
// stations on the longitudinal table stand apart, each text's box clear of its neighbours' as
// poppler finds them.
#include "salida_prueba.h"

#include "commands/despachador.h"
#include "road/superf_sec_tipo.h"
#include "secciones/seccion_prueba.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// The band's values on each page: numbers and station names set turned under the datum text
// "PC=", and the pairs of them that lie over one another.
struct Valores_Banda {
    int cuenta = 0;
    QStringList solapes;
};
Valores_Banda valores_banda(const QString& ruta) {
    static const QRegularExpression valor(QStringLiteral("^(-?[0-9]+\\.[0-9]+|P[0-9]+)$"));
    Valores_Banda r;
    for (const Pagina_Pdf& p : Pdf_Palabras(ruta)) {
        double datum = -1;
        for (const Palabra& w : p.palabras)
            if (w.texto.startsWith(QLatin1String("PC="))) datum = w.caja.bottom();
        std::vector<const Palabra*> v;
        for (const Palabra& w : p.palabras)
            if (datum >= 0 && w.caja.top() > datum && w.caja.height() > w.caja.width() && valor.match(w.texto).hasMatch())
                v.push_back(&w);
        r.cuenta += int(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j) {
                const QRectF c = v[i]->caja.intersected(v[j]->caja);
                if (c.width() > 0.3 && c.height() > 0.3) r.solapes << v[i]->texto + QStringLiteral(" over ") + v[j]->texto;
            }
    }
    return r;
}

// A section drawing of axis 1 at `pk` annotated as the road's sections are, with its band: ground
// flat at 100, the design line peaking at the axis, grade points at `rasante`.
void seccion(double pk, const std::vector<double>& rasante) {
    Quiloma_Haz();
    Doc.NDibujos += 1;
    Doc.Dibujos.Redim_Preserve(Doc.NDibujos);
    Doc.Dibujos[Doc.NDibujos].Tipo = tipos::Perfil;
    Doc.Dibujos[Doc.NDibujos].Nombre = QStringLiteral("PK ") + Formato_PK(pk);
    Doc.Dibujo_Actual = Doc.NDibujos;
    W = Trabajo{};
    Puntos_Redim_Preserve(0);
    W.Texto_Datos.Redim(0);
    for (const char* c : {"Terreno", "Rasante", "Textos"}) Capa_Anade(QString::fromLatin1(c), -1, RGB(0, 160, 0), 0);
    Linea_Seccion({{-20, 100}, {0, 100}, {20, 100}});
    Linea_Seccion({{-20, 98}, {0, 101}, {20, 98}});
    for (double x : rasante) {
        Punto_crea(QString(), x, 101 - std::fabs(x) / 8, 0, QString(), 2);
        W.PtoTxt[W.NPuntos] = QStringLiteral("Rasante");
    }
    auto& b = Doc.Dibujos[Doc.Dibujo_Actual].Perfil_Bloque;
    b.Eje = 1;
    b.Valores[0] = pk;
    b.Valores[1] = 100;
    b.Valores[2] = 101;
    b.Marca = QStringLiteral("Seccion");
    W.Ver_Flags.Polilineas_Ver = 1;
    W.Ver_Flags.Textos_Ver() = 1;
    W.Vista_Estado.K = 1;
    double des = 0, terr = 0, tveg = 0;
    Superf_Sec_Tipo(1, 2, 0, des, terr, tveg);
    Vista_Refresca();
    Quiloma_Haz();
}

// Grade points from x0 on, `huecos` apart.
std::vector<double> puntos(double x0, const std::vector<double>& huecos) {
    std::vector<double> r{x0};
    for (double d : huecos) r.push_back(r.back() + d);
    return r;
}

} // namespace

// Grade points 0.05 to 1.5 m apart, printed at 1/200 with the label height of 1 m: clusters of
// three and more, points just beyond one text height, the odd one after a wide gap.
TEST(Bandas, PuntosCercanosDeLasSecciones) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Salida_Planta();
    Obra_Cubicacion.Obra_Guitarra = 1;
    const std::vector<double> huecos{0.05, 0.1, 0.2, 1.4, 0.3, 0.5, 1.05, 1.5, 0.7, 0.9, 1.0, 1.2, 1.5, 0.05, 1.05};
    std::vector<double> al_reves(huecos.rbegin(), huecos.rend());
    seccion(20, puntos(-12, huecos));
    seccion(40, puntos(-12, al_reves));
    seccion(60, {-5.147, -5, -3.6, 0, 5, 6.5, 7.045});
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("secciones.pdf"));
    Guion().ficheros.push_back(ruta);
    Salida_Responde({{3, QStringLiteral("2")}});   // A3
    Salida_Responde();
    Ejecuta_Orden(QStringLiteral("1612"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    ASSERT_TRUE(Pdf_Texto(ruta).contains(QStringLiteral("1/200")));
    const Valores_Banda b = valores_banda(ruta);
    EXPECT_EQ(b.cuenta, 2 * (16 + 16 + 7));
    EXPECT_TRUE(b.solapes.isEmpty()) << b.solapes.size() << ": " << b.solapes.join(QStringLiteral(", ")).toStdString();
}

// The band table of terrain and grade line over sections of which two pairs stand 0.685 and
// 0.934 m apart among sections every 20 m, printed as the view.
TEST(Bandas, PerfilesCercanosDelLongitudinal) {
    if (!Poppler_Hay()) GTEST_SKIP() << "poppler-utils is not installed";
    Salida_Obra_Nueva();
    Doc.Dibujos[1].Tipo = tipos::Longitudinal;
    Doc.Dibujos[1].Nombre = QStringLiteral("Rasante Eje 1");
    Capa_Anade(QStringLiteral("Rasante"), -1, RGB(255, 0, 0), 0);
    Capa_Anade(QStringLiteral("Etiquetas"), -1, RGB(255, 255, 0), 0);
    std::vector<double> pks;
    for (int k = 0; k <= 20; ++k) pks.push_back(20.0 * k);
    pks.insert(pks.begin() + 13, 259.315);
    pks.insert(pks.begin() + 20, 360.934);
    auto terreno = [](double pk) { return 322 + 0.07 * pk + 2 * std::sin(pk / 40); };
    Salida_Poli({{0, terreno(0)}, {130, terreno(130)}, {260, terreno(260)}, {400, terreno(400)}});
    W.Poli_Datos[1].Vertices[0] = -300;
    Salida_Poli({{0, 324.7}, {175, 328.3}, {400, 350.2}});
    W.Poli_Datos[2].Vertices[0] = -400;
    W.Poli_Datos[2].Capa = 2;
    Sesion.Eje_Actual = 1;
    for (double pk : pks) {
        const int32_t d = Salida_Dibujo(tipos::Perfil, QStringLiteral("PK ") + Formato_PK(pk), -10, 300, 20, 30);
        Doc.Dibujos[d].Perfil_Bloque.Valores[0] = pk;
        Doc.Dibujos[d].Perfil_Bloque.Valores[1] = terreno(pk);
    }
    Vista_Refresca();
    Salida_Responde();                              // datum, height 2, exaggeration 5
    Ejecuta_Orden(QStringLiteral("4207"));
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Nombre, QStringLiteral("Guitarra Rasante"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("guitarra.pdf"));
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1614"));
    ASSERT_TRUE(QFileInfo::exists(ruta));
    const Valores_Banda b = valores_banda(ruta);
    EXPECT_GE(b.cuenta, 5 * int(pks.size()));       // name, station, partial, terrain, grade
    EXPECT_TRUE(b.solapes.isEmpty()) << b.solapes.size() << ": " << b.solapes.join(QStringLiteral(", ")).toStdString();
}
