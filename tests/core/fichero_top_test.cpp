#include "core/fichero_top.h"
#include "prueba_obra.h"
#include "qlm_rutas.h"
#include "core/dibujo_datos1.h"
#include "core/estado.h"
#include "platform/cp1252.h"
#include "platform/disco.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <gtest/gtest.h>
#include <malloc.h>
#include <random>
#include <thread>
#include <unistd.h>

using namespace qlm;

namespace {

QByteArray fixture(const char* nombre) {
    QFile f(QStringLiteral(QLM_TEST_DATA "/") + QLatin1String(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

Top_Lectura lee(const QByteArray& b) { return Top_Lee(b.constData(), b.size()); }

template <class T>
T en(const QByteArray& b, qsizetype offset) {
    T v;
    std::memcpy(&v, b.constData() + offset, sizeof(T));
    return v;
}

} // namespace

TEST(FicheroTop, FixtureConocidoSeLeeCampoACampo) {
    const QByteArray b = fixture("minimo.top");
    // header, count and the drawings descriptor at their fixed offsets; record 1 after 592 bytes
    EXPECT_EQ(b.left(15), QByteArray("Quiloma 1.2.600"));
    EXPECT_EQ(en<int32_t>(b, 15), 1);
    EXPECT_EQ(en<int32_t>(b, 25), 2);
    EXPECT_EQ(en<uint16_t>(b, 33 + 592), 6);  // "PLANTA"
    const Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const Documento& d = r.documento;
    ASSERT_EQ(d.NDibujos, 1);
    EXPECT_EQ(d.Dibujo_Actual, 1);
    const Dibujo& p = d.Dibujos[1];
    EXPECT_EQ(p.Tipo, QStringLiteral("PLANTA"));
    EXPECT_EQ(p.Puntos.NPuntos, 2);
    EXPECT_DOUBLE_EQ(p.Puntos.PtoX[2], 200.25);
    EXPECT_EQ(p.Puntos.PtoCod[1], QStringLiteral("BORDE"));
    EXPECT_EQ(p.Puntos.PtoTxt[2], QStringLiteral("Año"));  // Windows-1252
    EXPECT_EQ(p.Triangulos.NTri, -1);
    EXPECT_EQ(p.Triangulos.Extra, 7);
    EXPECT_EQ(p.Polilineas.Poli_Datos[1].Vertices[2], 2);
    EXPECT_EQ(p.Polilineas.Poli_Datos[1].Color, 255);
    const Texto_Datos& t = p.Textos.Texto_Datos[1];
    EXPECT_EQ(t.Texto, QStringLiteral("Cota 12"));
    EXPECT_DOUBLE_EQ(t.Altura, 2.5);
    EXPECT_EQ(t.Reservado8[7], 8);
    EXPECT_EQ(uint16_t(t.Reservado2), 0xBBAA);
    EXPECT_DOUBLE_EQ(t.Ancla_Y, 2.5);
    EXPECT_FLOAT_EQ(p.Capas.Capa_Datos[1].Grosor, 1.0f);
    const Ver_Flags& f = p.Visualizacion.Ver_Flags;
    EXPECT_EQ(f.Entidades[17], 18);
    EXPECT_EQ(f.Terreno.MDT_Metodo, 2);
    EXPECT_EQ(f.Cuadricula.Cuadricula_Ver(), 1);
    EXPECT_EQ(f.Cuadricula.Entero, 7);
    EXPECT_EQ(f.Reservado[55], 55);
    EXPECT_DOUBLE_EQ(p.Visualizacion.Vista_Estado.Escala, 0.5);
    EXPECT_EQ(p.Curvado_Datos.Ajustes.Motor_Largos[3], 7);
    EXPECT_FALSE(p.Triangulos.Tri1.Limite_Superior() < 0);
    // never sized stays never sized, sized-empty stays sized
    EXPECT_FALSE(d.Dibujos[0].Puntos.PtoX.Dimensionado());
}

TEST(FicheroTop, EscribirLoLeidoDaLosMismosBytes) {
    const QByteArray b = fixture("minimo.top");
    const Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok);
    QByteArray otra;
    QString error;
    ASSERT_TRUE(Top_Escribe(r.documento, otra, error));
    EXPECT_EQ(otra, b);
    // trailing bytes are ignored
    EXPECT_TRUE(lee(b + QByteArray("basura")).ok);
}

TEST(FicheroTop, NuncaDimensionadoYVacioSeDistinguen) {
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    d.Dibujos[1].Puntos.PtoX.Redim(-1);  // sized, no element
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(d, b, error));
    const Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.documento.Dibujos[1].Puntos.PtoX.Dimensionado());
    EXPECT_EQ(r.documento.Dibujos[1].Puntos.PtoX.Limite_Superior(), -1);
    EXPECT_FALSE(r.documento.Dibujos[1].Puntos.PtoY.Dimensionado());
    const Dibujo& a = r.documento.Dibujos[1];
    const Dibujo& e = d.Dibujos[1];
    EXPECT_EQ(a.Puntos, e.Puntos);
    EXPECT_EQ(a.Visualizacion, e.Visualizacion);
    EXPECT_EQ(a.Curvado_Datos, e.Curvado_Datos);
    EXPECT_EQ(a.Perfil_Bloque, e.Perfil_Bloque);
    EXPECT_EQ(a, e);
    EXPECT_EQ(r.documento.Dibujos[0], d.Dibujos[0]);
}

TEST(FicheroTop, CadaTruncamientoDaUnErrorClaro) {
    const QByteArray b = fixture("minimo.top");
    for (qsizetype n = 0; n < b.size(); ++n) {
        const Top_Lectura r = Top_Lee(b.constData(), n);
        ASSERT_FALSE(r.ok) << n;
        ASSERT_FALSE(r.error.isEmpty()) << n;
    }
    const Top_Lectura r = Top_Lee(b.constData(), b.size() - 10);
    EXPECT_TRUE(r.error.startsWith(QStringLiteral("Fichero dañado: fichero truncado en el byte"))) << r.error.toStdString();
    EXPECT_TRUE(r.error.contains(QStringLiteral("dibujo 1, opciones")));
}

TEST(FicheroTop, CuentasHostilesNoReservanMemoria) {
    const QByteArray b = fixture("minimo.top");
    const qsizetype npuntos = 33 + 592 + 8 + 10 + 96;  // NPuntos of drawing 1
    struct Caso {
        qsizetype offset;
        int32_t valor;
        const char* contiene;
    } casos[] = {
        {25, 0x7fffffff, "tabla de 2147483647"},  // drawings count
        {29, 1, "desde 1"},                       // lower bound not 0
        {npuntos + 6, 100000000, "mayor que el fichero"},  // PtoNum count
        {15, -3, "faltan datos: -3 dibujos"},
    };
    for (const Caso& c : casos) {
        QByteArray x = b;
        std::memcpy(x.data() + c.offset, &c.valor, 4);
        const Top_Lectura r = lee(x);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.contiene))) << r.error.toStdString();
    }
    // a dimension count other than 0 or 1
    QByteArray x = b;
    x[npuntos + 4] = 2;
    EXPECT_FALSE(lee(x).ok);
}

// An active drawing beyond the table opens the first; a count larger than its table is not a
// slip to mend but entities whose data the file lacks.
TEST(FicheroTop, DibujoActualFueraDeLaTablaSeRepara) {
    QByteArray x = fixture("minimo.top");
    const int32_t actual = 9;
    std::memcpy(x.data() + 19, &actual, 4);
    const Top_Lectura r = lee(x);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.documento.Dibujos[1].Puntos.NPuntos, 2);
    EXPECT_EQ(r.documento.Dibujo_Actual, 1);
}

// A count larger than what its table holds (a work that says 22,000,000 points and holds the
// data of none) or below any a work can hold (a negative number of points, once read as none:
// the work opened with those entities gone and no word) is a damaged file, told as a cut one
// is, for every count of the header and of a drawing and for its table's own count; a count
// its table does hold reads as it is, one below the table too (the format keeps spare slots).
TEST(FicheroTop, CuentaFueraDeSuTablaEsFicheroDanado) {
    const QByteArray b = prueba::Obra_Con_Cuentas();
    ASSERT_TRUE(lee(b).ok);
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // Puts `v` at `o` and reads: "" when the file reads, else its message (the selection file's
    // reader, which shares the layout of a drawing, must say the same).
    auto lee_con = [&b](qsizetype o, int32_t v, int32_t* npuntos = nullptr) {
        QByteArray x = b;
        std::memcpy(x.data() + o, &v, 4);
        const Top_Lectura r = lee(x);
        if (r.ok) {
            if (npuntos) *npuntos = r.documento.Dibujos[1].Puntos.NPuntos;
            return QString();
        }
        const qsizetype inicio = 33 + 592;  // drawing 1, after the empty record 0
        Dibujo d;
        QString error;
        if (o >= inicio) {
            EXPECT_FALSE(Top_Lee_Dibujo(x.constData() + inicio, x.size() - inicio, d, error));
            EXPECT_EQ(error.section(u' ', 0, 5), r.error.section(u' ', 0, 5));
        }
        return r.error;
    };
    const QString faltan = QStringLiteral("Fichero dañado: faltan datos: ");
    for (const prueba::Cuenta_Obra& c : prueba::Cuentas_Obra) {
        SCOPED_TRACE(c.que);
        const qsizetype o = prueba::Cuenta_En(b, c.n, c.salto);
        ASSERT_GE(o, 0);
        const QString nombre = QString::fromUtf8(c.nombre);
        for (int32_t v : {c.n + 1, c.n + 9, 22000000, -1, -2, kMin}) {
            SCOPED_TRACE(v);
            const QString error = lee_con(o, v);
            if (v >= c.minimo && v <= c.n) {
                EXPECT_EQ(error, QString());
                continue;
            }
            EXPECT_TRUE(error.startsWith(faltan + QString::number(v) + u' ' + nombre)) << error.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("(dibujo 1, "))) << error.toStdString();
        }
        // The table's own count.
        for (int32_t v : {-1, kMin}) {
            const QString error = lee_con(o + 4 + c.salto + 2, v);
            EXPECT_TRUE(error.startsWith(faltan + QStringLiteral("tabla de ") + QString::number(v) + u' ' + nombre))
                << error.toStdString();
        }
        int32_t npuntos = -99;
        EXPECT_EQ(lee_con(o, c.n - 1, &npuntos), QString()) << "a count below its table";
        EXPECT_EQ(npuntos, c.n == 7 ? 6 : 7);
    }
    // The header: the number of drawings and the drawings table's count.
    const std::pair<int32_t, const char*> cabecera[] = {{3, "3 dibujos y la tabla tiene 2"}, {-1, "-1 dibujos"}, {kMin, "-2147483648 dibujos"}};
    for (const auto& [v, dice] : cabecera) {
        const QString error = lee_con(15, v);
        EXPECT_TRUE(error.startsWith(faltan + QString::fromUtf8(dice))) << error.toStdString();
    }
    for (int32_t v : {-1, kMin}) {
        const QString error = lee_con(25, v);
        EXPECT_TRUE(error.startsWith(faltan + QStringLiteral("tabla de ") + QString::number(v) + QStringLiteral(" dibujos")))
            << error.toStdString();
    }
    EXPECT_EQ(lee_con(19, -1), QString()) << "the active drawing is an index, brought within the drawings";
}

// A count that drifts below what a work holds in memory is written as the least count, so that
// what is saved always opens; the triangles keep -1 (no terrain model).
TEST(FicheroTop, CuentaNegativaEnMemoriaSeGuardaComoNinguna) {
    const QByteArray b = prueba::Obra_Con_Cuentas();
    Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok);
    Dibujo& d = r.documento.Dibujos[1];
    d.Puntos.NPuntos = -5;
    d.Triangulos.NTri = -1;
    d.Polilineas.Poli_Datos[2].NVertices = -3;
    d.Textos.NTex = std::numeric_limits<int32_t>::min();
    d.Curvado_Datos.Curvas[1].NVertices = -1;
    QByteArray x;
    QString error;
    ASSERT_TRUE(Top_Escribe(r.documento, x, error));
    const Top_Lectura l = lee(x);
    ASSERT_TRUE(l.ok) << l.error.toStdString();
    const Dibujo& e = l.documento.Dibujos[1];
    EXPECT_EQ(e.Puntos.NPuntos, 0);
    EXPECT_EQ(e.Triangulos.NTri, -1);
    EXPECT_EQ(e.Polilineas.Poli_Datos[2].NVertices, 0);
    EXPECT_EQ(e.Textos.NTex, 0);
    EXPECT_EQ(e.Curvado_Datos.Curvas[1].NVertices, 0);
    d.Triangulos.NTri = -7;
    ASSERT_TRUE(Top_Escribe(r.documento, x, error));
    EXPECT_EQ(lee(x).documento.Dibujos[1].Triangulos.NTri, -1);
}

TEST(FicheroTop, Cabeceras) {
    EXPECT_EQ(lee(QByteArray()).error, QStringLiteral("Fichero vacío "));
    EXPECT_EQ(lee(QByteArray("quiloma 1.2.600xxxx")).error, QStringLiteral("Fichero no valido  >> quiloma 1.2.600"));
    // What is quoted of a file that is not a work: its first text up to a comma or a line end
    // when it reads as text, nothing when its bytes are not text (a photo renamed, a damaged file).
    const std::pair<QByteArray, const char*> extractos[] = {
        {QByteArray("Punto,X,Y,Z\r\n1,2,3"), "Fichero no valido  >> Punto"},
        {QByteArray("Cota\r\n"), "Fichero no valido  >> Cota"},
        {Cp1252_Codifica(QStringLiteral("Año de obra 2024 ...")), "Fichero no valido  >> Año de obra 202"},
        {QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01", 16), "Fichero no valido "},
        {QByteArray("7\xE2\xB6\xF1)\xE8\xB3\x9F\x85" "abcdefgh"), "Fichero no valido "},
        {QByteArray(",,,,,,,,,,,,,,,,,,,,"), "Fichero no valido "},
    };
    for (const auto& [bytes, texto] : extractos)
        EXPECT_EQ(lee(bytes).error, QString::fromUtf8(texto)) << bytes.toHex().toStdString();
    // Random bytes whose first ones happen to be letters before a comma quote nothing either:
    // what follows is no text.
    std::mt19937 azar(66);
    for (int vez = 0; vez < 200; ++vez) {
        QByteArray bytes(4096, Qt::Uninitialized);
        for (char& b : bytes) b = char(azar() & 0xFF);
        if (vez == 0) bytes.replace(0, 4, "\xD1\xF6\x8E,");
        EXPECT_EQ(lee(bytes).error, QStringLiteral("Fichero no valido ")) << vez;
    }
    const Top_Lectura r = lee(QByteArray("Quiloma 1.2.700") + QByteArray(40, '\0'));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.version, Top_Version::V700);
}

// A listing longer than a text's 16-bit count keeps its whole lines from the start that fit and
// its last lines (the totals), and is named; the rest of the work is saved with it.
TEST(FicheroTop, TextoDemasiadoLargoSeGuardaCortadoPorLineas) {
    Documento d;
    d.NDibujos = 2;
    d.Dibujos.Redim(2);
    d.Dibujos[1].Nombre = QStringLiteral("Listado");
    QString filas;
    for (int i = 0; filas.size() <= 70000; ++i) filas += QStringLiteral("%1\t0.000\t2.00\r\n").arg(i, 6);
    const QString totales = QStringLiteral("\r\n\tVolumen en Desmonte  = 20316.988\r\n");
    filas += totales;
    d.Dibujos[1].Dibujo_Opciones = filas;
    d.Dibujos[2].Nombre = QStringLiteral("Planta");
    d.Dibujos[2].Dibujo_Opciones = QString(70000, QLatin1Char('x'));
    QByteArray b;
    QString error;
    QStringList cortados;
    ASSERT_TRUE(Top_Escribe(d, b, error, nullptr, &cortados)) << error.toStdString();
    ASSERT_EQ(cortados.size(), 2);
    EXPECT_TRUE(cortados[0].startsWith(QStringLiteral("\"Listado\" (opciones, ") + QString::number(filas.size())))
        << cortados[0].toStdString();
    const Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    const QString guardado = r.documento.Dibujos[1].Dibujo_Opciones;
    EXPECT_LE(guardado.size(), 65535);
    EXPECT_GT(guardado.size(), 65535 - 40);
    EXPECT_EQ(guardado, Top_Texto_Que_Cabe(filas));
    const qsizetype marca = guardado.indexOf(QStringLiteral("\r\n[...]\r\n"));
    ASSERT_GT(marca, 0);
    EXPECT_TRUE(filas.startsWith(guardado.left(marca + 2)));
    EXPECT_TRUE(filas.endsWith(guardado.mid(marca + 9)));
    EXPECT_TRUE(guardado.endsWith(totales));
    EXPECT_GT(guardado.size() - marca, 1000);
    // A text without line ends keeps as much as the count can say.
    EXPECT_EQ(r.documento.Dibujos[2].Dibujo_Opciones, QString(65535, QLatin1Char('x')));
    EXPECT_EQ(r.documento.Dibujos[2].Nombre, QStringLiteral("Planta"));

    d.Dibujos[1].Dibujo_Opciones = QStringLiteral("€ y ☃");
    d.Dibujos[2].Dibujo_Opciones.clear();
    int perdidos = 0;
    ASSERT_TRUE(Top_Escribe(d, b, error, &perdidos));
    EXPECT_EQ(perdidos, 1);
    EXPECT_EQ(lee(b).documento.Dibujos[1].Dibujo_Opciones, QStringLiteral("€ y ?"));
}

TEST(FicheroTop, AntiguoSeLee) {
    const Top_Lectura r = lee(fixture("antiguo_120.top"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.version, Top_Version::V120);
    EXPECT_EQ(r.antiguo.Puntos.NPuntos, 3);
    EXPECT_EQ(r.antiguo.Polilineas.Poli_Datos[1].NVertices, 3);
    EXPECT_DOUBLE_EQ(r.antiguo.Vista[2], 0.5);
    EXPECT_EQ(r.antiguo.Ajustes[6], -1);
}

TEST(FicheroTop, EscrituraAtomica) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("obra.top"));
    QString error;
    ASSERT_TRUE(Top_Fichero_Escribe(ruta, QByteArray("uno"), error));
    // a target that cannot be replaced (a folder in the way) fails and leaves no partial file
    EXPECT_FALSE(Top_Fichero_Escribe(dir.filePath(QStringLiteral("no/existe.top")), QByteArray("x"), error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("uno"));
    EXPECT_FALSE(Top_Fichero_Lee(dir.filePath(QStringLiteral("falta.top"))).ok);

    // written straight to the file: the same bytes
    const Top_Lectura m = lee(fixture("minimo.top"));
    ASSERT_TRUE(Top_Fichero_Guarda(ruta, m.documento, error));
    EXPECT_EQ(Top_Fichero_Lee(ruta).documento, m.documento);
    QFile g(ruta);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), fixture("minimo.top"));
    g.close();
    // An over-long code is cut on its way to the file, and said so, as in memory.
    Documento largo = m.documento;
    largo.Dibujos[1].Puntos.PtoCod[1] = QString(70000, QLatin1Char('c'));
    QStringList cortados;
    ASSERT_TRUE(Top_Fichero_Guarda(ruta, largo, error, nullptr, &cortados)) << error.toStdString();
    ASSERT_EQ(cortados.size(), 1);
    EXPECT_TRUE(cortados[0].contains(QStringLiteral("Dibujo_1")));
    EXPECT_EQ(Top_Fichero_Lee(ruta).documento.Dibujos[1].Puntos.PtoCod[1], QString(65535, QLatin1Char('c')));
}

TEST(FicheroTop, BytesAlteradosNuncaRompenLaLectura) {
    // Thousands of damaged copies of a valid file: each read either succeeds or says why, and
    // what it gives back is consistent enough to write again.
    const QByteArray b = fixture("minimo.top");
    uint32_t semilla = 12345;
    auto azar = [&semilla] { return semilla = semilla * 1664525u + 1013904223u; };
    for (int k = 0; k < 3000; ++k) {
        QByteArray x = b;
        const int cambios = 1 + int(azar() % 4);
        for (int c = 0; c < cambios; ++c) x[qsizetype(azar() % uint32_t(x.size()))] = char(azar() >> 24);
        const Top_Lectura r = lee(x);
        if (!r.ok) {
            ASSERT_FALSE(r.error.isEmpty());
            continue;
        }
        const Dibujo& d = r.documento.Dibujos[r.documento.Dibujo_Actual];
        ASSERT_LE(d.Puntos.NPuntos, std::max(0, d.Puntos.PtoX.Limite_Superior()));
        ASSERT_LE(d.Polilineas.NPol, std::max(0, d.Polilineas.Poli_Datos.Limite_Superior()));
        QByteArray y;
        QString error;
        ASSERT_TRUE(Top_Escribe(r.documento, y, error));
    }
}

namespace {

size_t heap_en_uso() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

Documento un_dibujo() {
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    return d;
}

} // namespace

// Counts in memory that drift from their tables are written as no more than the tables hold,
// so that the reader, which refuses such a file, takes what the writer makes; and reading stays
// within what the bytes of the file describe. A huge point count with only the 2-byte layer
// array present once made the reader size six more arrays to it (about 50 times the file).
TEST(FicheroTop, ReparacionesProporcionalesAlFichero) {
    Documento d = un_dibujo();
    Conjunto_Puntos& p = d.Dibujos[1].Puntos;
    p.NPuntos = 2000000;
    p.PtoCapa.Redim(2000000);
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(d, b, error));
    const size_t antes = heap_en_uso();
    Top_Lectura r = lee(b);
    const size_t usado = heap_en_uso() - antes;
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_LT(usado, size_t(b.size()) * 3);
    const Conjunto_Puntos& q = r.documento.Dibujos[1].Puntos;
    EXPECT_EQ(q.NPuntos, 0);  // no coordinates, no points
    EXPECT_FALSE(q.PtoNum.Dimensionado());
    EXPECT_FALSE(q.PtoX.Dimensionado());
    b.clear();
    r = Top_Lectura{};

    // Points with coordinates keep them; the shorter arrays are filled out to the count only.
    struct Caso {
        int32_t n, ub_x, ub_y, ub_z, ub_texto, n_leidos;
    } casos[] = {
        {3, 3, 3, 3, -1, 3},     // numbers, codes, texts and layers missing
        {9, 3, 5, 4, 2, 3},      // the shortest coordinate array bounds the count
        {2, 3, 3, 3, 100000, 2}, // a long array is not matched by the others
        {-4, 3, 3, 3, 3, 0},
    };
    for (const Caso& c : casos) {
        Documento e = un_dibujo();
        Conjunto_Puntos& s = e.Dibujos[1].Puntos;
        s.NPuntos = c.n;
        s.PtoX.Redim(c.ub_x); s.PtoY.Redim(c.ub_y); s.PtoZ.Redim(c.ub_z);
        if (c.ub_texto >= 0) s.PtoNum.Redim(c.ub_texto), s.PtoCod.Redim(c.ub_texto);
        for (int32_t i = 0; i <= c.ub_x; ++i) s.PtoX[i] = i;
        ASSERT_TRUE(Top_Escribe(e, b, error));
        const Top_Lectura l = lee(b);
        ASSERT_TRUE(l.ok);
        const Conjunto_Puntos& t = l.documento.Dibujos[1].Puntos;
        EXPECT_EQ(t.NPuntos, c.n_leidos) << c.n;
        EXPECT_EQ(t.PtoX[c.n_leidos], c.n_leidos);
        for (int32_t ub : {t.PtoNum.Limite_Superior(), t.PtoCod.Limite_Superior(), t.PtoTxt.Limite_Superior(),
                           t.PtoCapa.Limite_Superior()}) {
            if (c.n_leidos > 0) EXPECT_GE(ub, c.n_leidos);
            EXPECT_LE(ub, std::max({c.n_leidos, c.ub_texto, 0})) << c.n;
        }
    }
}

// A work that another program shortens while it is read gives a clear error, never a crash
// (a mapped file dies with SIGBUS when its pages go away under the reader).
TEST(FicheroTop, ObraQueEncogeMientrasSeLee) {
    Documento d = un_dibujo();
    Conjunto_Puntos& p = d.Dibujos[1].Puntos;
    const int32_t n = 80000;
    p.NPuntos = n;
    p.PtoNum.Redim(n); p.PtoX.Redim(n); p.PtoY.Redim(n); p.PtoZ.Redim(n);
    p.PtoCod.Redim(n); p.PtoTxt.Redim(n); p.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) p.PtoNum[i] = QString::number(i), p.PtoX[i] = i;
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(d, b, error));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("compartida.top"));
    ASSERT_TRUE(Top_Fichero_Escribe(ruta, b, error));
    const QByteArray nombre = QFile::encodeName(ruta);
    std::atomic<bool> fin{false};
    std::thread otro([&] {
        // Another program cutting the file to a few bytes and writing it back, again and again.
        const int fd = ::open(nombre.constData(), O_WRONLY);
        while (!fin) {
            (void)!::ftruncate(fd, 64);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            (void)!::pwrite(fd, b.constData(), size_t(b.size()), 0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ::close(fd);
    });
    int completas = 0, cortadas = 0;
    for (int k = 0; k < 60; ++k) {
        const Top_Lectura r = Top_Fichero_Lee(ruta);
        if (r.ok) {
            ++completas;
        } else {
            ++cortadas;
            EXPECT_FALSE(r.error.isEmpty());
        }
    }
    fin = true;
    otro.join();
    EXPECT_EQ(completas + cortadas, 60);
}

// The writers sync the folder after the rename: without it a power cut right after a save may
// lose the new name and leave neither file.
TEST(FicheroTop, GuardarSincronizaLaCarpeta) {
    QTemporaryDir dir;
    QString error;
    const int64_t antes = Carpetas_Sincronizadas();
    ASSERT_TRUE(Top_Fichero_Guarda(dir.filePath(QStringLiteral("a.top")), lee(fixture("minimo.top")).documento, error));
    EXPECT_EQ(Carpetas_Sincronizadas(), antes + 1);
    ASSERT_TRUE(Top_Fichero_Escribe(dir.filePath(QStringLiteral("Sel.tpp")), QByteArray("x"), error));
    EXPECT_EQ(Carpetas_Sincronizadas(), antes + 2);
    EXPECT_FALSE(Carpeta_Sincroniza(dir.filePath(QStringLiteral("no/existe/a.top")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// A full disk names the file and the cause, and the old file stays whole. /dev/full refuses every
// write with ENOSPC; a whole save needs a small file system of its own (a tmpfs, where the tests
// may mount one).
TEST(FicheroTop, DiscoLlenoDiceQueFicheroYPorQue) {
    QFile lleno(QStringLiteral("/dev/full"));
    if (lleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        errno = 0;
        EXPECT_EQ(lleno.write(QByteArray(1 << 16, 'x')), -1);
        EXPECT_EQ(Motivo_Escritura(lleno, errno), QStringLiteral("disco lleno"));
    }
    QTemporaryDir dir;
    const QString punto = dir.filePath(QStringLiteral("pequeno"));
    ASSERT_TRUE(QDir().mkpath(punto));
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                      QStringLiteral("size=64k"), QStringLiteral("tmpfs"), punto}) != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Desmonta {
        QString p;
        ~Desmonta() { QProcess::execute(QStringLiteral("umount"), {p}); }
    } desmonta{punto};
    const QString ruta = punto + QStringLiteral("/obra.top");
    QString error;
    const Documento pequeno = lee(fixture("minimo.top")).documento;
    ASSERT_TRUE(Top_Fichero_Guarda(ruta, pequeno, error)) << error.toStdString();
    Documento grande = pequeno;
    grande.Dibujos[1].Puntos.PtoCod[1] = QString(60000, QLatin1Char('c'));
    grande.Dibujos[1].Puntos.PtoTxt[1] = QString(60000, QLatin1Char('t'));
    EXPECT_FALSE(Top_Fichero_Guarda(ruta, grande, error));
    EXPECT_EQ(error, QStringLiteral("No se ha podido guardar ") + ruta + QStringLiteral(": disco lleno"));
    EXPECT_EQ(Top_Fichero_Lee(ruta).documento, pequeno);
}

// A save that cannot create its file says why in the program's words, never in the library's
// English: a read-only file system (a tmpfs mounted read-only, where the tests may mount one) and a
// folder that is a file. The old file stays as it was.
TEST(FicheroTop, GuardarSinPermisoDiceElMotivoEnEspanol) {
    const Documento pequeno = lee(fixture("minimo.top")).documento;
    QTemporaryDir dir;
    QString error;
    const QString fichero = dir.filePath(QStringLiteral("fichero"));
    ASSERT_TRUE(Top_Fichero_Escribe(fichero, QByteArray("x"), error));
    const QString bajo_fichero = fichero + QStringLiteral("/obra.top");
    EXPECT_FALSE(Top_Fichero_Guarda(bajo_fichero, pequeno, error));
    EXPECT_EQ(error, QStringLiteral("No se ha podido guardar ") + bajo_fichero + QStringLiteral(": la ruta no es una carpeta"));
    const QString punto = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(punto));
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                      QStringLiteral("ro,size=64k"), QStringLiteral("tmpfs"), punto}) != 0)
        GTEST_SKIP() << "no read-only file system can be mounted here";
    struct Desmonta {
        QString p;
        ~Desmonta() { QProcess::execute(QStringLiteral("umount"), {p}); }
    } desmonta{punto};
    const QString ruta = punto + QStringLiteral("/obra.top");
    EXPECT_FALSE(Top_Fichero_Guarda(ruta, pequeno, error));
    EXPECT_EQ(error, QStringLiteral("No se ha podido guardar ") + ruta + QStringLiteral(": la carpeta es de solo lectura"));
}

// A sized array without elements has no storage: the writer must not copy from its null data
// (undefined behaviour that the sanitizers of the fuzzing build report).
TEST(FicheroTop, TablasDimensionadasVaciasSeEscriben) {
    Documento d = un_dibujo();
    Dibujo& x = d.Dibujos[1];
    x.Puntos.PtoX.Redim(-1);
    x.Puntos.PtoCapa.Redim(-1);
    x.Triangulos.Tri1.Redim(-1);
    x.Polilineas.Poli_Datos.Redim(1);
    x.Polilineas.Poli_Datos[1].Vertices.Redim(-1);
    x.Curvado_Datos.Curvas.Redim(1);
    x.Curvado_Datos.Curvas[1].Vertices.Redim(-1);
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(d, b, error));
    const Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.documento.Dibujos[1], x);
}

// The point texts read back as written, byte for byte: plain numbers ("5", kept as numbers) and
// numbers that are not plain ("05", "12.03", " 73", "A120"), codes
// repeated point after point (read into one shared entry, yet each point's own to change), every
// Windows-1252 byte, empty texts and texts too long to be looked for among the recent ones.
TEST(FicheroTop, TextosDeLosPuntosIdaYVuelta) {
    QByteArray todos;
    for (int c = 1; c < 256; ++c) todos += char(c);
    const QString raros = Cp1252_Decodifica(todos);
    const std::vector<QString> muestras{QStringLiteral("A12"), QStringLiteral("12.0"), QStringLiteral(" 7"),
                                        QStringLiteral("BORDE"), QString(), QStringLiteral("€ Año Ÿ"), raros,
                                        QStringLiteral("BORDE"), QString(30, QLatin1Char('z')), QStringLiteral("0")};
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    Conjunto_Puntos& p = d.Dibujos[1].Puntos;
    const int32_t n = 3000;
    p.NPuntos = n;
    p.PtoNum.Redim(n), p.PtoX.Redim(n), p.PtoY.Redim(n), p.PtoZ.Redim(n);
    p.PtoCod.Redim(n), p.PtoTxt.Redim(n), p.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        p.PtoNum[i] = muestras[size_t(i) % muestras.size()] + QString::number(i % 7);
        p.PtoCod[i] = muestras[size_t(i / 10) % muestras.size()];
        if (i <= n / 2) p.PtoTxt[i] = muestras[size_t(i * 7) % muestras.size()];
    }
    QByteArray b;
    QString error;
    ASSERT_TRUE(Top_Escribe(d, b, error)) << error.toStdString();
    Top_Lectura r = lee(b);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    Conjunto_Puntos& q = r.documento.Dibujos[1].Puntos;
    EXPECT_EQ(q, p);
    for (int32_t i = 0; i <= n; ++i) {
        ASSERT_EQ(std::as_const(q.PtoCod)[i], std::as_const(p.PtoCod)[i]) << i;
        ASSERT_EQ(std::as_const(q.PtoNum)[i], std::as_const(p.PtoNum)[i]) << i;
    }
    QByteArray otra;
    ASSERT_TRUE(Top_Escribe(r.documento, otra, error));
    EXPECT_EQ(otra, b);

    // Points 30..39 read as one shared "BORDE": changing one leaves the others.
    ASSERT_EQ(std::as_const(q.PtoCod)[31], QStringLiteral("BORDE"));
    q.PtoCod[31] += QStringLiteral(" x");
    EXPECT_EQ(std::as_const(q.PtoCod)[30], QStringLiteral("BORDE"));
    EXPECT_EQ(std::as_const(q.PtoCod)[31], QStringLiteral("BORDE x"));
    EXPECT_EQ(std::as_const(q.PtoCod)[32], QStringLiteral("BORDE"));
}

// Point texts read through the file's reading window, which texts straddle: short codes alike up
// to their last byte (the lengths around the word sizes the reader compares by), long texts, runs
// of null labels of every length, numbers kept as numbers and look-alikes that are not. What is
// read from the file equals what is read from memory and what was written, nullness included.
TEST(FicheroTop, TextosALoLargoDeLaVentanaDeLectura) {
    std::vector<QString> codigos;
    for (int largo : {1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 40}) {
        const QString base = QString(largo, QLatin1Char('K'));
        codigos.push_back(base);
        codigos.push_back(base.left(largo - 1) + QLatin1Char('L'));   // differs only in its last byte
        codigos.push_back(QLatin1Char('L') + base.mid(1));            // only in its first
    }
    codigos.push_back(QStringLiteral("AB") + QChar(0));                  // a zero byte of its own
    codigos.push_back(QStringLiteral("AB"));
    codigos.push_back(QStringLiteral("Año€"));
    codigos.push_back(QString(300, QLatin1Char('x')));
    const QStringList numeros{QStringLiteral("0"),         QStringLiteral("007"),        QStringLiteral("9"),
                              QStringLiteral("12345678"),  QStringLiteral("10000000"),   QStringLiteral("999999999"),
                              QStringLiteral("1000000000"), QStringLiteral("-5"),        QStringLiteral("12a"),
                              QStringLiteral("1234567:"),  QStringLiteral("123/"),       QStringLiteral("00")};

    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    Conjunto_Puntos& p = d.Dibujos[1].Puntos;
    const int32_t n = 250000;   // each text array well past the 1 MB window
    p.NPuntos = n;
    p.PtoNum.Redim(n), p.PtoX.Redim(n), p.PtoY.Redim(n), p.PtoZ.Redim(n);
    p.PtoCod.Redim(n), p.PtoTxt.Redim(n), p.PtoCapa.Redim(n);
    std::mt19937 azar(7);
    for (int32_t i = 1; i <= n; ++i) {
        p.PtoNum[i] = azar() % 5 ? QString::number(i) : numeros[int(azar() % numeros.size())];
        p.PtoCod[i] = codigos[azar() % codigos.size()];
        p.PtoX[i] = i;
        // Labels: runs of 0..9 nulls between texts.
        if (azar() % 10 == 0) p.PtoTxt[i] = codigos[azar() % codigos.size()] + QString::number(i % 3);
    }
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("textos.top"));
    QString error;
    ASSERT_TRUE(Top_Fichero_Guarda(ruta, d, error)) << error.toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    for (const Top_Lectura& r : {Top_Fichero_Lee(ruta), lee(bytes)}) {
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const Conjunto_Puntos& q = r.documento.Dibujos[1].Puntos;
        for (const auto& [leido, escrito] : {std::pair{&q.PtoNum, &p.PtoNum}, std::pair{&q.PtoCod, &p.PtoCod},
                                             std::pair{&q.PtoTxt, &p.PtoTxt}}) {
            ASSERT_EQ(leido->Tamano(), escrito->Tamano());
            for (int32_t i = 0; i <= n; ++i) {
                ASSERT_EQ(leido->Vista_De(i).Vista(), escrito->Vista_De(i).Vista()) << i;
                ASSERT_EQ(leido->Es_Nulo(i), escrito->Vista_De(i).Vista().isEmpty()) << i;
            }
        }
        QByteArray otra;
        ASSERT_TRUE(Top_Escribe(r.documento, otra, error));
        EXPECT_EQ(otra, bytes);
    }
}

// Labels null for more than the reader's window, then one text; codes all null: the codes keep no
// slots, the labels are built at their first text with the nulls before it, and both read back
// null where they were null and write the same bytes.
TEST(FicheroTop, TextosNulosSinCasillas) {
    Documento d;
    d.NDibujos = 1;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(1);
    Conjunto_Puntos& p = d.Dibujos[1].Puntos;
    const int32_t n = 700000;   // 1.4 MB of null labels before the text
    p.NPuntos = n;
    p.PtoNum.Redim(n), p.PtoX.Redim(n), p.PtoY.Redim(n), p.PtoZ.Redim(n);
    p.PtoCod.Redim(n), p.PtoTxt.Redim(n), p.PtoCapa.Redim(n);
    p.PtoTxt[n - 1] = QStringLiteral("Arqueta");
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("nulos.top"));
    QString error;
    ASSERT_TRUE(Top_Fichero_Guarda(ruta, d, error)) << error.toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    for (const Top_Lectura& r : {Top_Fichero_Lee(ruta), lee(bytes)}) {
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const Conjunto_Puntos& q = r.documento.Dibujos[1].Puntos;
        EXPECT_TRUE(q.PtoCod.Sin_Casillas());
        EXPECT_TRUE(q.PtoNum.Sin_Casillas());
        EXPECT_FALSE(q.PtoTxt.Sin_Casillas());
        ASSERT_EQ(q.PtoTxt.Tamano(), n + 1);
        ASSERT_EQ(q.PtoCod.Tamano(), n + 1);
        for (int32_t i = 0; i <= n; ++i) {
            ASSERT_EQ(q.PtoTxt.Es_Nulo(i), i != n - 1) << i;
            ASSERT_TRUE(q.PtoCod.Es_Nulo(i)) << i;
        }
        EXPECT_EQ(std::as_const(q.PtoTxt)[n - 1], QStringLiteral("Arqueta"));
        QByteArray otra;
        ASSERT_TRUE(Top_Escribe(r.documento, otra, error));
        EXPECT_EQ(otra, bytes);
    }
}
