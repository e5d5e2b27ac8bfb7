// The road listings' texts against what they must read, character for character.
#include "core/numeros_texto.h"
#include "kernels/estado_seccion.h"
#include "kernels/listados_textos.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

using namespace qlm;

namespace {

// A profile boxed with no topsoil measured.
Perfil_De_Listado perfil(const QString& nombre, double pk, double zt, double zr, double terr = 0, double desm = 0) {
    Perfil_De_Listado p;
    p.Nombre = nombre, p.PK = pk, p.Cota_Terreno = zt, p.Cota_Rasante = zr;
    p.Superficie_Terraplen = terr, p.Superficie_Desmonte = desm;
    p.Estado = QStringLiteral("SeccionDT");
    return p;
}

QStringList lineas(const QString& t) { return t.split(CRLF); }

} // namespace

TEST(ListadosTextos, LongitudinalDelTerrenoEntero) {
    const Listado_Texto l = Listado_Longitudinal_Texto(
        1, QStringLiteral("Carretera.top"),
        {perfil(QStringLiteral("PK0+000"), 0, 100, 0), perfil(QStringLiteral("Perfil con un nombre largo"), 20, -3.25, 0)});
    EXPECT_EQ(l.Titulo_Pdf, QStringLiteral("LISTADO DEL LONGITUDINAL DEL TERRENO - EJE 1"));
    const QString esperado =
        QStringLiteral("\r\n\t\t\t\t         LISTADO DEL LONGITUDINAL DEL TERRENO - EJE 1\r\n"
                       "\t\t\t\t------------------------------------------------------\r\n"
                       "\t\t\t\t\tCarretera.top\r\n\r\n"
                       "\t\t\tPerfil          P.K.                 Cota  \t  Código \r\n"
                       "\t\t\t------  ---------------------     ---------\t --------\r\n"
                       "\t\t\t   1\tPK0+000                     100.000\t\r\n"
                       "\t\t\t   2\tPerfil con un nombre         -3.250\t\r\n");
    EXPECT_EQ(l.Documento(), esperado);
}

TEST(ListadosTextos, GuitarraAlturasDeLasCotasImpresas) {
    const Listado_Texto l = Listado_Guitarra_Texto(
        3, QStringLiteral("F"),
        {perfil(QStringLiteral("a"), 0, 100, 101), perfil(QStringLiteral("b"), 20, 102.2344, 101), perfil(QStringLiteral("c"), 40, 99, 0)});
    const QStringList c = lineas(l.Cuerpo);
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0], QStringLiteral("\t    1\t      0.000\t    0.000\t     100.000\t     101.000\t    0.000\t    1.000"));
    EXPECT_EQ(c[1], QStringLiteral("\t    2\t     20.000\t   20.000\t     102.234\t     101.000\t    1.234\t    0.000"));
    // A grade elevation of 0 lists the whole terrain elevation as cut.
    EXPECT_EQ(c[2], QStringLiteral("\t    3\t     40.000\t   20.000\t      99.000\t       0.000\t   99.000\t    0.000"));
    EXPECT_TRUE(l.Cabecera.contains(QStringLiteral("\t\t\t\t    LISTADO DEL PERFIL LONGITUDINAL COMPUESTO - EJE 3\r\n")));
}

// The grade elevation the composite longitudinal and the grade-line listing print: the grade line's
// where it moved more than a micrometre from the one the section holds, and with it the cut or fill
// height; the held one, to the last figure, where the line is within a micrometre of it (here across
// a rounding of the third decimal), where there is no line or where it gives no number.
TEST(ListadosTextos, GuitarraYRasanteConLaRasanteDeHoy) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double guardada;
        std::optional<double> linea;
        const char *cota, *desmonte, *terraplen;
    };
    const Caso casos[] = {
        {100.2504, std::nullopt, "100.250", "0.000", "0.150"},
        {100.2504, 100.7504, "100.750", "0.000", "0.650"},
        {100.2504, 99.9137, "99.914", "0.186", "0.000"},
        {100.0005004, 100.0004996, "100.001", "0.099", "0.000"},
        {100.0004996, 100.0005004, "100.000", "0.100", "0.000"},
        {100.0004994, 100.0005006, "100.001", "0.099", "0.000"},
        {100.0005006, 100.0004994, "100.000", "0.100", "0.000"},
        {100.2504, nan, "100.250", "0.000", "0.150"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.guardada << " against " << (c.linea ? *c.linea : -1));
        Perfil_De_Listado p = perfil(QStringLiteral("PK0+020"), 20, 100.1, c.guardada);
        p.Rasante_Linea = c.linea;
        const QString cota = QString::fromLatin1(c.cota);
        const QString alturas = QString::fromLatin1(c.desmonte).rightJustified(9) + u'\t' + QString::fromLatin1(c.terraplen).rightJustified(9);
        const QString g = lineas(Listado_Guitarra_Texto(1, QStringLiteral("F"), {p}).Cuerpo)[0];
        EXPECT_EQ(g.toStdString(), (QStringLiteral("\t    1\t     20.000\t    0.000\t     100.100\t") + cota.rightJustified(12) + u'\t' + alturas)
                                       .toStdString());
        const QString r = lineas(Listado_Rasante_Texto(1, QStringLiteral("F"), {}, {p}).Cuerpo2)[0];
        EXPECT_EQ(r.toStdString(), (QStringLiteral("\t\t\t    1\t\t0+020               ") + cota.rightJustified(19)).toStdString());
    }
}

TEST(ListadosTextos, TerrenoUnaLineaPorVerticeYCuentaEnElTitulo) {
    Perfil_De_Listado p = perfil(QStringLiteral("x"), 1234.5, 0, 0);
    p.Con_Polilinea = true;
    p.Terreno = {{-10, 99}, {0, 100}, {10, 101}, {20, 102}, {30, 103}};
    Perfil_De_Listado vacio = perfil(QStringLiteral("y"), 20, 0, 0);
    const Listado_Texto l = Listado_Terreno_Texto(1, QStringLiteral("F"), {p, vacio}, 7);
    EXPECT_TRUE(l.Titulo_Pdf.endsWith(QStringLiteral("EJE 1 ( 7)")));
    const QStringList c = lineas(l.Cuerpo);
    ASSERT_EQ(c.size(), 6);                      // five vertices; the profile without a line gives none
    EXPECT_EQ(c[0], QStringLiteral("\t\t\t\t1+234.500     \t          -10.000\t           99.000"));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(c[i].startsWith(QStringLiteral("\t\t\t\t1+234.500     \t")));
}

TEST(ListadosTextos, LonExacto) {
    const QString t = Texto_Lon({perfil(QString(), 20, 655.1234, 0), perfil(QString(), 1234.5, -3.25, 0),
                                 perfil(QString(), 123456789, 1, 0)});
    EXPECT_EQ(t, QStringLiteral("\t      20.000\t         655.123\r\n"
                                "\t    1234.500\t          -3.250\r\n"
                                "\t123456789.000\t           1.000\r\n"
                                "\r\n"));
}

TEST(ListadosTextos, VolumenesPorAreasMediasDeLasAreasImpresas) {
    Volumenes_Listado_Datos d;
    d.Eje = 1, d.Longitud = 850.5, d.Cuenta = 2;
    d.Talud_Desmonte = Taludes_Texto(QStringLiteral("1/2"), QStringLiteral("1/2"));
    d.Talud_Terraplen = Taludes_Texto(QStringLiteral("2/1"), QStringLiteral("3/2"));
    const std::vector<Perfil_De_Listado> p{perfil(QString(), 0, 0, 0, 5, 10.004), perfil(QString(), 20, 0, 0, 1, 13.996)};
    const Listado_Texto l = Listado_Volumenes_Texto(d, p);
    EXPECT_EQ(l.Titulo_Pdf, QStringLiteral("Listado de Volúmenes de Tierra - Eje 1 (2)"));
    const QStringList col = lineas(l.Columnas);
    EXPECT_EQ(col[0], QString(27, u' ') + QStringLiteral("Longitud = 850.50m Perfiles = 2"));
    EXPECT_EQ(col[1], QString(27, u' ') + QStringLiteral("Talud en Desmonte 1/2 y Talud en Terraplén izq= 2/1 dch= 3/2"));
    EXPECT_EQ(col[3].size(), 114);
    const QStringList c = lineas(l.Cuerpo);
    EXPECT_EQ(c[0].size(), 114);
    EXPECT_EQ(c[1], QStringLiteral("  0+020       ") + Formato_Num(20, 3, 8) + Formato_Num(14, 2, 11) + Formato_Num(1, 2, 11) +
                        Formato_Num(240, 3, 11) + Formato_Num(240, 3, 11) + Formato_Num(60, 3, 11) + Formato_Num(60, 3, 11));
    EXPECT_TRUE(l.Cuerpo.endsWith(QStringLiteral(" Desmonte   =        240.000 m3\r\n Terraplén  =         60.000 m3\r\n"
                                                 " Diferencia =        180.000 m3\r\n")));

    // With topsoil: its columns, and the running totals on a second line under the volumes.
    d.Desbroce = 0.3;
    std::vector<Perfil_De_Listado> q = p;
    q[0].Estado = QStringLiteral("2.50");
    q[1].Estado = QStringLiteral("1.50");
    const Listado_Texto v = Listado_Volumenes_Texto(d, q);
    EXPECT_EQ(lineas(v.Columnas)[3].size(), 113);
    const QStringList cv = lineas(v.Cuerpo);
    EXPECT_EQ(cv[2].size(), 113);
    EXPECT_EQ(cv[3], QString(68, u' ') + Formato_Num(40, 3, 11) + Formato_Num(240, 3, 11) + Formato_Num(60, 3, 11));
    EXPECT_FALSE(v.Cuerpo.contains(QStringLiteral("Veg")));   // no topsoil total
}

// A section keeps in one text its status and, once measured with a topsoil depth, its topsoil
// area. One not boxed with the grade line as it is (never boxed, only projected, boxed at another
// grade elevation than the line gives now, or without topsoil where the topsoil is listed) lists no
// figures but says so; then no volume is listed, and the totals say how many sections to box again.
// A direction or a status is never read as a topsoil area.
TEST(ListadosTextos, VolumenesDeSeccionesSinCubicarLoDicen) {
    constexpr double zr = 101.2345678;   // the grade elevation the middle section holds
    struct Caso {
        const char* estado;
        double desbroce;
        std::optional<double> rasante;   // the grade line at its station
        bool sin_cubicar;
    };
    const Caso casos[] = {
        {"3.50", 0.3, zr, false},              // boxed and measured: its topsoil area
        {"3.50", 0, std::nullopt, false},      // no grade line to read: the status tells
        {"3.50", 0.3, zr + 9e-7, false},       // within a micrometre the grade has not moved
        {"3.50", 0.3, zr - 9e-7, false},
        {"3.50", 0.3, zr + 1.1e-6, true},      // beyond it, it has
        {"3.50", 0, zr - 1.1e-6, true},
        {"SeccionDT", 0, zr + 0.5, true},
        {"Seccion", 0.3, zr, true},            // the grade written since the boxing
        {"Seccion", 0, zr, true},
        {"SeccionDT", 0, zr, false},           // fitted, no topsoil asked for
        {"SeccionDT", 0.3, zr, true},          // fitted with no topsoil measured, now listed with topsoil
        {"CUVICADO", 0.3, zr + 0.5, false},    // measured between two terrain models, whatever the grade
        {"                           Volumen entre dos MDT\r\n", 0, zr + 0.5, false},
        {"", 0.3, zr, true},                   // never boxed
        {"", 0, std::nullopt, true},
        {"163.52781", 0.3, zr, true},          // the direction a terrain model's section is cut in
        {"163.52781", 0, std::nullopt, true},
        {"2,50", 0.3, zr, false},              // a topsoil area with a decimal comma
        {"2,50", 0, zr + 0.5, true},
        {"2.5", 0.3, zr, true},                // no text the measurement writes
        {"Seccion|101.2345678|3.50", 0.3, zr, false},   // boxed at zr, the grade moved and came back
        {"Seccion|101.7345678|3.50", 0.3, std::nullopt, true},   // no line: the elevation it holds tells
        {"Seccion|101.7345678|3.50", 0.3, zr + 0.5, false},
        {"Seccion|101.7345678|SeccionDT", 0, zr + 0.5, false},
        {"Seccion|101.7345678|3.50", 0.3, zr, true},
        {"Seccion|101.7345678|Seccion", 0.3, zr + 0.5, true},  // no boxing kept in it
    };
    for (const Caso& c : casos) {
        const QString estado = QString::fromUtf8(c.estado);
        SCOPED_TRACE(c.estado);
        Volumenes_Listado_Datos d;
        d.Eje = 1, d.Longitud = 40, d.Cuenta = 3, d.Desbroce = c.desbroce;
        std::vector<Perfil_De_Listado> p{perfil(QString(), 0, 0, 0, 1, 2), perfil(QString(), 20, 0, zr, 3, 4),
                                         perfil(QString(), 40, 0, 0, 5, 6)};
        p[0].Estado = p[2].Estado = QStringLiteral("2.00");
        p[1].Estado = estado;
        p[1].Rasante_Linea = c.rasante;
        const QStringList l = lineas(Listado_Volumenes_Texto(d, p).Cuerpo);
        const bool vegetal = c.desbroce > 0;
        const QString inicio = QStringLiteral("  0+020       ") + Formato_Num(20, 3, 8);
        const QString desbroce_2 = vegetal ? Formato_Num(2, 2, 11) : QString();   // the first and last sections'
        if (!c.sin_cubicar) {
            const QString desbroce_medio = vegetal ? Formato_Num(Seccion_Desbroce(estado), 2, 11) : QString();
            EXPECT_TRUE(l[vegetal ? 2 : 1].startsWith(inicio + desbroce_medio + Formato_Num(4, 2, 11) + Formato_Num(3, 2, 11)));
            EXPECT_TRUE(l.contains(QStringLiteral(" Desmonte   =") + Formato_Num(160, 3, 11) + QStringLiteral(" m3")));
            EXPECT_FALSE(l.join(CRLF).contains(QStringLiteral("cubicar")));
            continue;
        }
        ASSERT_EQ(l.size(), 7);   // a line a section, a blank one, the totals' two
        EXPECT_EQ(l[0], QStringLiteral("  0+000       ") + Formato_Num(0, 3, 8) + desbroce_2 + Formato_Num(2, 2, 11) +
                            Formato_Num(1, 2, 11));
        EXPECT_EQ(l[1], inicio + QStringLiteral("     Sin cubicar"));
        EXPECT_EQ(l[2], QStringLiteral("  0+040       ") + Formato_Num(20, 3, 8) + desbroce_2 + Formato_Num(6, 2, 11) +
                            Formato_Num(5, 2, 11));
        EXPECT_EQ(l[5], QStringLiteral(" Faltan por cubicar 1 de 3 perfiles: vuelve a cubicar la Obra Lineal."));
    }
}

TEST(ListadosTextos, MaterialesPaginaResumenYNombre) {
    EXPECT_EQ(Material_Nombre(QStringLiteral("v_Asfalto")), QStringLiteral("Asfalto") + QString(15, u' '));
    EXPECT_TRUE(Material_De_Capa(QStringLiteral("V_ASFALTO"), Material_Nombre(QStringLiteral("V_Asfalto"))));
    EXPECT_TRUE(Material_De_Capa(QStringLiteral("Base"), Material_Nombre(QStringLiteral("Base"))));
    EXPECT_FALSE(Material_De_Capa(QStringLiteral("Bases"), Material_Nombre(QStringLiteral("Base"))));

    const QStringList m{Material_Nombre(QStringLiteral("V_Asfalto")), Material_Nombre(QStringLiteral("Zahorra"))};
    const Materiales_Listado l = Listado_Materiales_Texto(1, m, {{1, 3, 3}, {0, 0, 0}}, {0, 20, 20.5});
    ASSERT_FALSE(l.Vacio);
    ASSERT_EQ(l.Paginas.size(), 3);
    EXPECT_TRUE(l.Columnas[0].startsWith(QStringLiteral("\t") + QString(35, u' ') + QStringLiteral("MATERIAL - ASFALTO") +
                                         QString(15, u' ') + CRLF + QStringLiteral("\t") + QString(86, u'-')));
    const QStringList c = lineas(l.Paginas[0]);
    auto fila = [](const char* pk, double d, double a, double v, double t) {
        return QStringLiteral("\t%1\t").arg(QString::fromUtf8(pk)) + Formato_Num(d, 3, 10) + u'\t' + Formato_Num(a, 2, 10) + u'\t' +
               Formato_Num(v, 3, 10) + u'\t' + Formato_Num(t, 3, 10);
    };
    EXPECT_EQ(c[0], fila("1\t0+000    ", 0, 1, 0, 0));
    EXPECT_EQ(c[1], fila("2\t0+020    ", 20, 3, 40, 40));
    EXPECT_EQ(c[2], fila("3\t0+020.500", 0.5, 3, 1.5, 41.5));
    EXPECT_EQ(c[1].size(), 1 + 1 + 1 + 9 + 1 + 14 + 1 + 13 + 1 + 14 + 1 + 14);
    EXPECT_EQ(l.Resumen, QStringLiteral("\r\n\r\nMateriales:\r\nAsfalto    =         41.500 m3\r\nZahorra    =          0.000 m3\r\n"));
    EXPECT_TRUE(l.Paginas[2].contains(QString(10, u' ') + QStringLiteral("ASFALTO    =         41.500 m3\r\n")));
    EXPECT_TRUE(l.Columnas[2].isEmpty());

    // Materials with no volume anywhere: nothing to deliver.
    EXPECT_TRUE(Listado_Materiales_Texto(1, m, {{0, 0, 0}, {0, 0, 0}}, {0, 20, 40}).Vacio);
}

TEST(ListadosTextos, ColumnasDeCurvaDeLosVertices) {
    EXPECT_EQ(Valor_Tras_Igual(QStringLiteral("R=250 L=60")), QStringLiteral("     250.000"));
    EXPECT_EQ(Valor_Tras_Igual(QStringLiteral("V-3")), QString());
    const QStringList tres = Cadena_Curva(QStringLiteral("a=10/b=20/c=30"));
    EXPECT_EQ(tres, (QStringList{Formato_Num(10, 3, 8), Formato_Num(20, 3, 8), Formato_Num(30, 3, 8)}));
    EXPECT_EQ(Cadena_Curva(QStringLiteral("a=10/b=20")), (QStringList{Formato_Num(10, 3, 8), QString(), QString()}));
    EXPECT_EQ(Cadena_Curva(QStringLiteral("17")), (QStringList{QString(), QString(), QString()}));

    // A fillet vertex keeps its chain in the code and its radius in the name.
    const Alineacion_Listado l = Listado_Planta_Texto(
        1, QStringLiteral("F"),
        {{10, 20, QStringLiteral("R=250 L=60"), QStringLiteral("a=1/b=2/c=3")},
         {30, 40, QStringLiteral("Tang=12.50/Des=30.00/Ang=40.00"), QStringLiteral("V-2 R=80")}},
        {});
    const QStringList c = lineas(l.Cuerpo1);
    EXPECT_EQ(c[0], QStringLiteral("\t1\t      10.000\t      20.000\t     250.000\t       1.000\t       2.000\t       3.000"));
    EXPECT_EQ(c[1], QStringLiteral("\t2\t      30.000\t      40.000\t      80.000\t      12.500\t      30.000\t      40.000"));
    EXPECT_EQ(l.Titulo_Pdf2, QStringLiteral("LISTADO DEL EJE 1 EN PLANTA DE OBRA (0 TRANSV.) "));
}

TEST(ListadosTextos, RasanteConKvYCotasDeRasante) {
    Perfil_De_Listado p = perfil(QStringLiteral("PK0+020"), 20, 98, 101.5);
    const Alineacion_Listado l =
        Listado_Rasante_Texto(2, QStringLiteral("F"), {{1234.5, 101, QStringLiteral("KV=2500"), QStringLiteral("V-1")}}, {p});
    EXPECT_EQ(lineas(l.Cuerpo1)[0], QStringLiteral("\t1\t   1+234.500           ") + Formato_Num(101, 3, 8) +
                                        QStringLiteral("\t    2500.000\t\t\t"));
    EXPECT_EQ(lineas(l.Cuerpo2)[0], QStringLiteral("\t\t\t    1\t\t0+020               ") + Formato_Num(101.5, 3, 15));
    EXPECT_EQ(l.Documento_Nombre, QStringLiteral("RASANTE 2"));
    EXPECT_TRUE(l.Documento.contains(QStringLiteral("LISTADO DE RASANTE EJE 2") + QString(22, u' ') + CRLF));
}

TEST(ListadosTextos, SeccionesTipoYPortada) {
    const Secciones_Listado s = Listado_Secciones_Texto({{QStringLiteral("Calzada"), {{-6, -2}, {4, 0}}},
                                                         {QStringLiteral("Arcén"), {{1, 1}}}});
    EXPECT_TRUE(s.Cuerpo.contains(QStringLiteral("\t\t\t\t\tSECCION TIPO Nº 2 de 2\r\n")));
    EXPECT_TRUE(s.Cuerpo.contains(QStringLiteral("\t              1\t\t\t      -6.000\t\t      -2.000\r\n")));
    EXPECT_EQ(s.Cuerpo.count(QStringLiteral("              1\t")), 2);   // numbering restarts per block

    const QString p = Portada_Listados({false, true, false, false, true, false, false, false});
    const QString margen(20, u' ');
    EXPECT_EQ(p, CRLF.repeated(9) + margen + QStringLiteral("LISTADOS INCLUIDOS:\r\n\r\n") +
                     margen + QStringLiteral("1 - Volúmenes de Materiales\r\n\r\n") + margen +
                     QStringLiteral("2 - Secciones Tipo\r\n\r\n"));
}
