// Numbers of a DXF file: a value that is not a number as the format writes one is never read as
// another number. The entity, layer or block that holds it is left out and named with its line and
// the value's, as those past the coordinates' reach are; a value that reads as a number but not a
// finite one refuses the file, naming its line.
#include "dxf/rejillas_dxf.h"
#include "commands/dxf_importa.h"
#include "core/estado.h"
#include "exchange/lector_dxf.h"
#include "platform/dialogos.h"
#include "prueba_util.h"
#include "qlm_rutas.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const QString Antes = QStringLiteral("0\nPOINT\n8\nA\n10\n1.5\n20\n2.5\n30\n0\n");
const QString Despues = QStringLiteral("0\nPOINT\n8\nA\n10\n3.5\n20\n4.5\n30\n0\n");

// A point at (x, 4474000.25, z) between two good ones; its type stands on line 22, its X on 26 and
// its Z on 30.
QByteArray punto_entre(const QString& x, const QString& z) {
    return Dxf_Fichero(QString(), Antes + QStringLiteral("0\nPOINT\n8\nA\n10\n%1\n20\n4474000.25\n30\n%2\n").arg(x, z) + Despues);
}

} // namespace

TEST(Dxf_Numeros, UnValorQueNoEsUnNumeroNoSeLeeComoOtro) {
    struct Caso {
        const char* x;
        const char* z;
        double leida;          // the X read; NaN when the point is left out
        const char* valor;     // the value named, its line 26 (X) or 30 (Z)
    };
    const double fuera = std::numeric_limits<double>::quiet_NaN();
    const Caso casos[] = {
        {"452050,5", "100", fuera, "«452050,5» en la línea 26"},
        {"452050.5", "100,25", fuera, "«100,25» en la línea 30"},
        {"abc", "100", fuera, "«abc» en la línea 26"},
        {"-1.#IND", "100", fuera, "«-1.#IND» en la línea 26"},
        {"1.#INF", "100", fuera, "«1.#INF» en la línea 26"},
        {"1.#QNAN", "100", fuera, "«1.#QNAN» en la línea 26"},
        {"452050xyz", "100", fuera, "«452050xyz» en la línea 26"},
        {"4.52e5.5", "100", fuera, "«4.52e5.5» en la línea 26"},
        {"", "100", fuera, "«» en la línea 26"},
        // Numbers as the format writes them, blanks about them, signs and exponents.
        {"  452050.5 ", "100", 452050.5, ""},
        {"+4.5205E5", "-.25", 452050, ""},
        {"452050.", "1e-400", 452050, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.x) + " / " + c.z);
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(punto_entre(QString::fromUtf8(c.x), QString::fromUtf8(c.z)), r, error)) << error.toStdString();
        const auto& p = r.Resultado.Dibujos[1].Puntos;
        if (std::isnan(c.leida)) {
            ASSERT_EQ(p.NPuntos, 2);
            EXPECT_EQ(p.PtoX[2], 3.5);
            EXPECT_EQ(r.Mal_Escritas, 1);
            EXPECT_EQ(Dxf_Omitidas_Texto(r).toStdString(),
                      "1 entidad sin leer por un número mal escrito: POINT de la línea 22 (" + std::string(c.valor) + ")");
        } else {
            ASSERT_EQ(p.NPuntos, 3);
            EXPECT_EQ(p.PtoX[2], c.leida);
            EXPECT_EQ(r.Mal_Escritas, 0);
            EXPECT_EQ(Dxf_Omitidas_Texto(r), QString());
        }
    }
    // Numbers that are no finite ones refuse the file.
    for (const char* x : {"nan", "inf", "1e309"}) {
        Dxf_Lectura r;
        QString error;
        EXPECT_FALSE(Dxf_Lee(punto_entre(QString::fromUtf8(x), QStringLiteral("0")), r, error));
        EXPECT_EQ(error.toStdString(), "La línea 26 tiene un número que no es finito: " + std::string(x));
    }
}

// Extended data holds another program's own values, which the import does not read: a real there
// that is no finite number, or no number as written, neither refuses the file nor leaves out the
// entity that carries it.
TEST(Dxf_Numeros, LosDatosExtendidosNoSeLeen) {
    // As ezdxf writes them (tests/data/dxf/hacer_dxf.py): "nan" and "inf" in groups 1040 and 1041.
    QFile f(QStringLiteral(QLM_TEST_DATA "/dxf/extendidos.dxf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(f.readAll(), r, error)) << error.toStdString();
    ASSERT_EQ(r.Resultado.NDibujos, 1);
    const Dibujo& d = r.Resultado.Dibujos[1];
    ASSERT_EQ(d.Puntos.NPuntos, 3);   // the point and the ends of the line
    EXPECT_EQ(d.Puntos.PtoX[1], 452050.5);
    EXPECT_EQ(d.Puntos.PtoY[1], 4474000.25);
    EXPECT_EQ(d.Puntos.PtoZ[1], 101.5);
    EXPECT_EQ(d.Polilineas.NPol, 1);
    EXPECT_EQ(r.Mal_Escritas + r.Omitidas + r.Lejanas, 0);
    EXPECT_EQ(Dxf_Omitidas_Texto(r), QString());

    // Written by hand, in the real groups of extended data, between two good points.
    for (const char* codigo : {"1040", "1041", "1042"})
        for (const char* valor : {"inf", "1e309", "-1e999", "nan", "1.#QNAN", "452050,5", ""}) {
            SCOPED_TRACE(std::string(codigo) + " " + valor);
            const QString punto = QStringLiteral("0\nPOINT\n8\nA\n10\n7.5\n20\n8.5\n30\n0\n1001\nTOPO\n1000\nP-2\n%1\n%2\n1070\n3\n")
                                      .arg(QLatin1String(codigo), QLatin1String(valor));
            ASSERT_TRUE(Dxf_Lee(Dxf_Fichero(QString(), Antes + punto + Despues), r, error)) << error.toStdString();
            const auto& p = r.Resultado.Dibujos[1].Puntos;
            ASSERT_EQ(p.NPuntos, 3);
            EXPECT_EQ(p.PtoX[2], 7.5);
            EXPECT_EQ(r.Mal_Escritas, 0);
            EXPECT_EQ(Dxf_Omitidas_Texto(r), QString());
        }
}

// A whole number written as a real, with an exponent or a sign, is the number it writes: layers
// of colour 15 written four ways all take the colour of the one written plainly. A layer whose
// colour is no finite number ("nan") is left out and named, not read as colour 0.
TEST(Dxf_Numeros, EnterosEscritosComoReales) {
    QString capas;
    int k = 0;
    for (const char* color : {"15", " 1.5E+1", "+15.0", "1.5e1 ", "150E-1"})
        capas += QStringLiteral("0\nLAYER\n2\nC%1\n70\n0\n62\n%2\n").arg(k++).arg(QLatin1String(color));
    capas += QStringLiteral("0\nLAYER\n2\nN\n70\n0\n62\nnan\n");
    QString entidades;
    for (int i = 0; i < k; ++i) entidades += QStringLiteral("0\nPOINT\n8\nC%1\n10\n%1\n20\n0\n30\n0\n").arg(i);
    const QByteArray d = (QStringLiteral("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n") + capas + QStringLiteral("0\nENDTAB\n0\nENDSEC\n") +
                          QString::fromLatin1(Dxf_Fichero(QString(), entidades)))
                             .toLatin1();
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(d, r, error)) << error.toStdString();
    EXPECT_EQ(Dxf_Omitidas_Texto(r).toStdString(), "1 entidad sin leer por un número mal escrito: LAYER de la línea 50 («nan» en la línea 56)");
    const Conjunto_Capas& c = r.Resultado.Dibujos[1].Capas;
    ASSERT_EQ(c.NCapas, 5);
    for (int32_t i = 2; i <= c.NCapas; ++i) EXPECT_EQ(c.Capa_Datos[i].Color, c.Capa_Datos[1].Color) << c.Capa_Datos[i].Nombre.toStdString();
}

// Where the value stands: a vertex of a polyline (its bulge, its flags), a layer's colour, a
// block's base point (its reference then finds it missing); each left out once, the rest read.
// Five named, the rest counted.
TEST(Dxf_Numeros, PolilineasCapasYBloques) {
    const QString bloque = QStringLiteral("0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\nabc\n20\n0\n30\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
                                          "0\nENDBLK\n8\n0\n");
    const QString entidades =
        QStringLiteral("0\nLWPOLYLINE\n8\nA\n90\n2\n10\n0\n20\n0\n42\n1.#QNAN\n10\n5\n20\n0\n") +
        QStringLiteral("0\nPOLYLINE\n8\nA\n66\n1\n70\n0\n0\nVERTEX\n8\nA\n10\n1\n20\n1\n30\n0\n0\nVERTEX\n8\nA\n10\n2\n20\n1\n30\n0\n70\n0x20\n"
                       "0\nSEQEND\n8\nA\n") +
        QStringLiteral("0\nINSERT\n8\nA\n2\nB\n10\n9\n20\n9\n30\n0\n") + QStringLiteral("0\nLINE\n8\nA\n10\n0\n20\n0\n30\n0\n11\n7\n21\n7\n31\n0\n");
    const QByteArray d = (QStringLiteral("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n70\n0\n62\n7x\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n") +
                          QString::fromLatin1(Dxf_Fichero(bloque, Antes + entidades + Despues)))
                             .toLatin1();
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(d, r, error)) << error.toStdString();
    EXPECT_EQ(r.Resultado.NDibujos, 1);
    const Dibujo& plano = r.Resultado.Dibujos[1];
    EXPECT_EQ(plano.Polilineas.NPol, 1);   // the line
    EXPECT_EQ(plano.Puntos.NPuntos, 5);      // with the block point of the reference to "B"
    EXPECT_EQ(r.Mal_Escritas, 4);
    const QString linea = Dxf_Omitidas_Texto(r).split(QStringLiteral("\r\n")).front();
    const auto en = [&](const char* texto) { return QString::number(d.left(d.indexOf(texto)).count('\n') + 2); };
    EXPECT_EQ(linea.toStdString(),
              (QStringLiteral("4 entidades sin leer por números mal escritos: LAYER de la línea 10 («7x» en la línea 16), BLOCK de la línea ") +
               en("0\nBLOCK") + QStringLiteral(" («abc» en la línea ") + QString::number(en("0\nBLOCK").toInt() + 8) +
               QStringLiteral("), LWPOLYLINE de la línea ") + en("0\nLWPOLYLINE") + QStringLiteral(" («1.#QNAN» en la línea ") +
               QString::number(en("0\nLWPOLYLINE").toInt() + 10) + QStringLiteral(") y POLYLINE de la línea ") + en("0\nPOLYLINE") +
               QStringLiteral(" («0x20» en la línea ") + QString::number(en("0\nPOLYLINE").toInt() + 28) + u')')
                  .toStdString());

    QString muchas;
    for (int i = 0; i < 7; ++i) muchas += QStringLiteral("0\nPOINT\n8\nA\n10\n%1,5\n20\n0\n30\n0\n").arg(i);
    ASSERT_TRUE(Dxf_Lee(Dxf_Fichero(QString(), Antes + muchas), r, error));
    EXPECT_EQ(Dxf_Omitidas_Texto(r).toStdString(),
              "7 entidades sin leer por números mal escritos: POINT de la línea 22 («0,5» en la línea 26), POINT de la línea 32 («1,5» en la "
              "línea 36), POINT de la línea 42 («2,5» en la línea 46), POINT de la línea 52 («3,5» en la línea 56), POINT de la línea 62 "
              "(«4,5» en la línea 66) y 2 más");
}

// Command 1311 on a file of survey points, one with its easting written with a comma: the others
// come in, and the message names the one left out.
TEST(Dxf_Numeros, LaOrdenNombraElPuntoDejadoFuera) {
    QTemporaryDir dir;
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    const QString ruta = dir.filePath(QStringLiteral("coma.dxf"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(punto_entre(QStringLiteral("452050,5"), QStringLiteral("100")));
    f.close();
    Guion().ficheros.push_back(ruta);
    Guion().respuestas = {msg::RespOk, msg::RespNo};
    Leer_DXF();
    EXPECT_EQ(W.NPuntos, 2);
    QStringList textos;
    for (const auto& m : Guion().mostrados)
        if (m.titulo == QStringLiteral("Leer DXF")) textos << m.texto;
    ASSERT_EQ(textos.size(), 1);
    EXPECT_TRUE(textos[0].startsWith(QStringLiteral("1 entidad sin leer por un número mal escrito: POINT de la línea 22 («452050,5» en la línea 26)")))
        << textos[0].toStdString();
}

// A number too small for a double reads as 0 however it is written, and one too large refuses the
// file however it is written, through command 1311: told by where its first significant digit
// stands, not by its exponent's sign. "0." and 330 zeros then "1" refused the file as no finite
// number while "1e-400" read as 0; "1" and 400 zeros then "e-50", a number of 351 digits, read as 0.
TEST(Dxf_Numeros, DemasiadoPequenoEsCeroYDemasiadoGrandeNoEsFinito) {
    const QString ceros330 = QString(330, u'0'), ceros400 = QString(400, u'0');
    struct Caso {
        QString x;
        bool finito;               // reads as 0; else refuses the file
    } casos[] = {
        {QStringLiteral("0.") + ceros330 + u'1', true},
        {QStringLiteral("-0.") + ceros330 + QStringLiteral("25"), true},
        {QStringLiteral("0.") + ceros330 + QStringLiteral("1e-5"), true},
        {QStringLiteral("1e-400"), true},
        {QStringLiteral("0.0001e-400"), true},
        {QStringLiteral("1") + ceros400, false},
        {QStringLiteral("1") + ceros400 + QStringLiteral(".5e-50"), false},
        {QStringLiteral("0.") + ceros330 + QStringLiteral("1e+700"), false},
        {QStringLiteral("1e400"), false},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x.left(50).toStdString());
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        const QString ruta = dir.filePath(QStringLiteral("numero.dxf"));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(punto_entre(c.x, QStringLiteral("100")));
        f.close();
        Guion().ficheros.push_back(ruta);
        Guion().respuestas = {msg::RespOk, msg::RespNo};
        Leer_DXF();
        QStringList textos;
        for (const auto& m : Guion().mostrados)
            if (m.titulo == QStringLiteral("Leer DXF")) textos << m.texto;
        if (!c.finito) {
            EXPECT_EQ(W.NPuntos, 0);
            ASSERT_EQ(textos.size(), 1);
            EXPECT_TRUE(textos[0].contains(QStringLiteral("La línea 26 tiene un número que no es finito: ") + c.x.left(40)))
                << textos[0].toStdString();
            continue;
        }
        EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
        ASSERT_EQ(W.NPuntos, 3);
        int en_cero = 0;
        for (int32_t i = 1; i <= 3; ++i) en_cero += W.PtoX[i] == 0 && W.PtoY[i] == 4474000.25 && W.PtoZ[i] == 100;
        EXPECT_EQ(en_cero, 1);
    }
}
