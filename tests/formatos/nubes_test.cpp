#include "commands/despachador.h"
#include "commands/nubes_orden.h"
#include "work/empaquetado.h"
#include "core/codigos_orden.h"
#include "core/estado.h"
#include "exchange/nube_las.h"
#include "core/ordenar.h"
#include "platform/dialogos.h"
#include "view/bloques_cuenta.h"
#include "view/puntos_marcas.h"
#include "formatos/e57_escritor.h"
#include "formatos/formatos_prueba.h"
#include "formatos/laz_escritor.h"
#include "prueba_util.h"
#include "puntos/dibujo_prueba.h"

#include <QtEndian>
#include <algorithm>
#include <numeric>
#include <random>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

struct Punto_Las {
    double x, y, z;
    uint8_t clase;
    uint16_t r = 0, g = 0, b = 0;
};

// A LAS file made here: version 1.<menor>, point format `formato`, scale 0.01.
QByteArray las(int menor, int formato, const std::vector<Punto_Las>& puntos) {
    static const int largos[] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
    static const int colores[] = {0, 0, 20, 28, 0, 28, 0, 30, 30, 0, 30};
    const int cab = menor >= 4 ? 375 : 227, largo = largos[formato];
    QByteArray b(cab + int(puntos.size()) * largo, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    std::memcpy(d, "LASF", 4);
    d[24] = 1, d[25] = uchar(menor);
    qToLittleEndian<uint16_t>(uint16_t(cab), d + 94);
    qToLittleEndian<uint32_t>(uint32_t(cab), d + 96);
    d[104] = uchar(formato);
    qToLittleEndian<uint16_t>(uint16_t(largo), d + 105);
    qToLittleEndian<uint32_t>(formato >= 6 ? 0 : uint32_t(puntos.size()), d + 107);
    for (int k = 0; k < 3; ++k) qToLittleEndian<double>(0.01, d + 131 + 8 * k);
    qToLittleEndian<double>(400000, d + 155);
    if (menor >= 4) qToLittleEndian<uint64_t>(puntos.size(), d + 247);
    for (size_t i = 0; i < puntos.size(); ++i) {
        uchar* p = d + cab + i * size_t(largo);
        qToLittleEndian<int32_t>(int32_t(std::lround((puntos[i].x - 400000) / 0.01)), p);
        qToLittleEndian<int32_t>(int32_t(std::lround(puntos[i].y / 0.01)), p + 4);
        qToLittleEndian<int32_t>(int32_t(std::lround(puntos[i].z / 0.01)), p + 8);
        p[formato >= 6 ? 16 : 15] = puntos[i].clase;
        if (const int c = colores[formato]) {
            qToLittleEndian<uint16_t>(puntos[i].r, p + c);
            qToLittleEndian<uint16_t>(puntos[i].g, p + c + 2);
            qToLittleEndian<uint16_t>(puntos[i].b, p + c + 4);
        }
    }
    return b;
}

Nube_Lectura lee_las(const QByteArray& b, const Poligono_Recorte* p = nullptr) {
    return Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), p);
}

// The same file counting no points (the legacy count and, from 1.4, the 64-bit one at 0).
QByteArray sin_cuenta(QByteArray b) {
    std::memset(b.data() + 107, 0, 4);
    if (b[25] >= 4) std::memset(b.data() + 247, 0, 8);
    return b;
}

} // namespace

// Every version and point format reads the same points; 16-bit colours come down to 8 bits.
TEST(Nubes, LasFormatsAndVersions) {
    const std::vector<Punto_Las> p = {{400010.25, 4474000.5, 650.75, 2, 65535, 0, 0}, {400020, 4474010, 651, 6, 0, 0, 65535}};
    for (const auto& [menor, formato] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 10}}) {
        const Nube_Lectura l = lee_las(las(menor, formato, p));
        ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
        ASSERT_EQ(l.size(), 2u) << l.Variante.toStdString();
        EXPECT_NEAR(l.X[0], 400010.25, 1e-6);
        EXPECT_NEAR(l.Y[1], 4474010, 1e-6);
        EXPECT_NEAR(l.Z[0], 650.75, 1e-6);
        EXPECT_EQ(l.Clase[1], 6);
        const bool color = formato == 2 || formato == 3 || formato == 5 || formato >= 7;
        ASSERT_EQ(l.Color.size(), color ? 2u : 0u) << formato;
        if (color) EXPECT_EQ(l.Color[1], 255 * 65536);
    }
    // Colours of 16 bits keep their high byte; a file whose every colour fits in 8 bits keeps
    // them as stored, with or without a polygon.
    const Poligono_Recorte todo{{399000, 401000, 401000, 399000}, {-1, -1, 10, 10}};
    for (const Poligono_Recorte* recorte : {static_cast<const Poligono_Recorte*>(nullptr), &todo}) {
        const Nube_Lectura dieciseis = lee_las(las(2, 3, {{400010, 1, 1, 2, 256, 0x1234, 255}, {400011, 1, 1, 2}}), recorte);
        ASSERT_EQ(dieciseis.Color.size(), 2u);
        EXPECT_EQ(dieciseis.Color[0], 1 + 256 * 0x12);
        const Nube_Lectura ocho = lee_las(las(2, 3, {{400010, 1, 1, 2, 200, 10, 255}, {400011, 1, 1, 2}}), recorte);
        ASSERT_EQ(ocho.Color.size(), 2u);
        EXPECT_EQ(ocho.Color[0], 200 + 256 * 10 + 65536 * 255);
        EXPECT_EQ(ocho.X.size(), 2u);
    }
}

// A large cloud, whole or clipped by a polygon, reads the same whatever the threads the reading is
// split over: whole, every point as written; clipped, the points inside the polygon in file order.
// The colours come down from 16 bits when any point of the file (kept or not) needs them, and
// stay as stored when every one fits in 8 bits.
TEST(Nubes, LasReadsAlikeOnAnyNumberOfThreads) {
    // A C-shaped polygon over a square of 100 m: the points of its mouth fall outside.
    const Poligono_Recorte ce{{400000, 400100, 400100, 400030, 400030, 400100, 400100, 400000}, {0, 0, 30, 30, 70, 70, 100, 100}};
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> u(-1000, 11000);
    std::vector<Punto_Las> p(530'003);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = {400000 + u(rng) / 100.0, u(rng) / 100.0, u(rng) / 100.0, uint8_t(i % 9), uint16_t(i % 256), uint16_t(i * 7 % 256),
                uint16_t(i * 13 % 256)};
    // The only colour of 16 bits, on a point in the polygon's mouth.
    std::vector<Punto_Las> dieciseis = p;
    dieciseis[265'001] = {400080, 50, 1, 2, 0x1234, 0, 0};
    struct Caso {
        int menor, formato;
        const std::vector<Punto_Las>* puntos;
    };
    for (const Caso& c : {Caso{2, 3, &p}, Caso{2, 3, &dieciseis}, Caso{4, 7, &dieciseis}, Caso{2, 1, &p}}) {
        const QByteArray b = las(c.menor, c.formato, *c.puntos);
        auto lee = [&](const Poligono_Recorte* pol, size_t hilos) {
            return Las_Lee(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), pol, hilos);
        };
        const bool ocho = c.puntos == &p, color = c.formato != 1;
        const Nube_Lectura todo = lee(nullptr, 1);
        ASSERT_EQ(todo.size(), p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            const Punto_Las& q = (*c.puntos)[i];
            ASSERT_TRUE(std::abs(todo.X[i] - q.x) < 1e-6 && std::abs(todo.Y[i] - q.y) < 1e-6 && std::abs(todo.Z[i] - q.z) < 1e-6) << i;
            ASSERT_EQ(todo.Clase[i], q.clase) << i;
            if (color) ASSERT_EQ(todo.Color[i], ocho ? q.r + 256 * q.g + 65536 * q.b : (q.r >> 8) + 256 * (q.g >> 8) + 65536 * (q.b >> 8)) << i;
        }
        ASSERT_EQ(todo.Color.size(), color ? p.size() : 0u);
        Nube_Lectura dentro;
        for (size_t i = 0; i < todo.size(); ++i)
            if (Punto_En_Poligono(todo.X[i], todo.Y[i], ce)) {
                dentro.X.push_back(todo.X[i]), dentro.Y.push_back(todo.Y[i]), dentro.Z.push_back(todo.Z[i]);
                dentro.Clase.push_back(todo.Clase[i]);
                if (color) dentro.Color.push_back(todo.Color[i]);
            }
        ASSERT_GT(dentro.size(), 180'000u);
        ASSERT_LT(dentro.size(), 350'000u);
        for (const size_t hilos : {1, 3, 0})
            for (const Poligono_Recorte* pol : {static_cast<const Poligono_Recorte*>(nullptr), &ce}) {
                const Nube_Lectura l = lee(pol, hilos);
                const Nube_Lectura& e = pol ? dentro : todo;
                ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
                EXPECT_TRUE(l.X == e.X && l.Y == e.Y && l.Z == e.Z && l.Clase == e.Clase && l.Color == e.Color)
                    << c.formato << (pol ? " clipped" : " whole") << " on " << hilos;
            }
    }
}

// Damaged and unsupported files are refused with a message naming what is wrong.
TEST(Nubes, LasRefusals) {
    const std::vector<Punto_Las> p = {{400001, 1, 1, 2}};
    QByteArray comprimido = las(2, 3, p);
    comprimido[104] = char(3 | 0x80);
    QByteArray corto = las(2, 3, p);
    corto.chop(5);
    QByteArray largo_malo = las(2, 3, p);
    largo_malo[105] = 10;
    QByteArray escala = las(2, 0, p);
    std::memset(escala.data() + 131, 0, 8);
    // A scale that carries some whole number beyond the numbers.
    QByteArray escala_enorme = las(2, 0, p);
    qToLittleEndian<double>(-1.7e306, escala_enorme.data() + 139);
    const std::pair<QByteArray, const char*> casos[] = {{comprimido, "LAZ"},
                                                        {corto, "incompleto"},
                                                        {largo_malo, "dañada"},
                                                        {escala, "escalas"},
                                                        {escala_enorme, "escalas"},
                                                        {QByteArray("LASF"), "no es un fichero LAS"},
                                                        {QByteArray(300, 'x'), "no es un fichero LAS"}};
    for (const auto& [b, texto] : casos) {
        const Nube_Lectura l = lee_las(b);
        EXPECT_TRUE(l.Error.contains(QString::fromUtf8(texto))) << l.Error.toStdString();
        EXPECT_EQ(l.size(), 0u);
    }
}

// A header that counts no points before records that follow it, as a writer that stopped before
// writing its count leaves it (LAS 1.2; LAS 1.4 with both its counts at 0): the whole records come
// in, and the user is told the count and the records found; records end before the extended
// records kept after them, and the bytes of one left unfinished are named.
TEST(Nubes, LasHeaderThatCountsNoPoints) {
    const std::vector<Punto_Las> p = {{400010.25, 4474000.5, 650.75, 2}, {400020, 4474010, 651, 2}, {400030, 4474020, 652, 6}};
    QByteArray con_evlr = las(4, 6, p);
    qToLittleEndian<uint64_t>(uint64_t(con_evlr.size()), con_evlr.data() + 235);
    qToLittleEndian<uint32_t>(1, con_evlr.data() + 243);
    con_evlr += QByteArray(60 + 90, 'e');   // an extended record: its header and 90 bytes
    const QString tres = QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 3 registros de puntos: se han leído los 3.");
    struct Caso {
        QByteArray bytes;
        size_t puntos;
        QString aviso;
    };
    const Caso casos[] = {
        {sin_cuenta(las(2, 3, p)), 3, tres},
        {sin_cuenta(las(4, 6, p)), 3, tres},
        {sin_cuenta(con_evlr), 3, tres},
        {sin_cuenta(las(2, 3, p)) + QByteArray(7, 'x'), 3,
         QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 3 registros de puntos y 7 bytes de otro sin "
                        "terminar: se han leído los 3.")},
        {sin_cuenta(las(2, 3, {p[0]})), 1,
         QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 1 registro de puntos: se ha leído.")},
        {sin_cuenta(las(2, 3, {})) + QByteArray(20, 'x'), 0,
         QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 20 bytes de un registro de puntos sin terminar: "
                        "no hay ningún punto que leer.")},
        // A file of no points is what it says.
        {las(2, 3, {}), 0, QString()},
        {sin_cuenta(las(4, 6, {})), 0, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        const Nube_Lectura l = lee_las(c.bytes);
        ASSERT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
        ASSERT_EQ(l.size(), c.puntos);
        for (size_t i = 0; i < c.puntos; ++i) {
            EXPECT_NEAR(l.X[i], p[i].x, 1e-6);
            EXPECT_NEAR(l.Z[i], p[i].z, 1e-6);
            EXPECT_EQ(l.Clase[i], p[i].clase);
        }
        EXPECT_EQ(Nube_Avisos(l), c.aviso);
    }

    // Through the command: the points in a new drawing, and the message.
    QTemporaryDir dir;
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{0, 0, 0}});
    Guion().ficheros.push_back(Escribe_Fichero(dir, "sin_cuenta.las", casos[1].bytes));
    Ejecuta_Orden(QStringLiteral("1422"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(W.NPuntos, 3);
    EXPECT_TRUE(Guion().Textos().contains(tres)) << Guion().Textos().join(u'|').toStdString();
}

namespace {

// An extended record: its 60-byte header (the user and record ids, the length after it) and `datos`.
QByteArray registro_extendido(const char* usuario, uint16_t id, const QByteArray& datos) {
    QByteArray cabeza(60, '\0');
    std::memcpy(cabeza.data() + 2, usuario, std::strlen(usuario));
    qToLittleEndian<uint16_t>(id, cabeza.data() + 18);
    qToLittleEndian<uint64_t>(uint64_t(datos.size()), cabeza.data() + 20);
    return cabeza + datos;
}

// The reference system as text, the payload of an extended record.
const QByteArray kWkt = QByteArray("PROJCS[\"ETRS89 / UTM zone 30N\",GEOGCS[\"ETRS89\"],UNIT[\"metre\",1]]").leftJustified(60, ' ', true);

// A LAS 1.4 file of point format 6 with the points and, after them, one extended record (the
// reference system as text, 60 bytes after its 60-byte header) at the offset `evlr` (0: where it
// is written); `cuenta` the points the header counts.
QByteArray las14_con_evlr(const std::vector<Punto_Las>& p, uint64_t cuenta, uint64_t evlr = 0) {
    QByteArray b = las(4, 6, p);
    qToLittleEndian<uint64_t>(evlr ? evlr : uint64_t(b.size()), b.data() + 235);
    qToLittleEndian<uint32_t>(1, b.data() + 243);
    qToLittleEndian<uint64_t>(cuenta, b.data() + 247);
    return b + registro_extendido("LASF_Projection", 2112, kWkt);
}

// What a LAS 1.3 or 1.4 file keeps after its points, and what its header says of it.
struct Tras_Puntos {
    int menor, formato;
    uint16_t codificacion;                 // the global encoding: 2 waveform data in the file, 4 in another
    bool evlr;                             // an extended record after the points, counted (1.4)
    bool ondas;                            // waveform data after the points (from 1.4 the first extended record)
};

// A LAS 1.3 (a header of 235 bytes) or 1.4 file of the points `p`, counting them, with what `t`
// says after them; the header's offsets at what is there.
QByteArray las_tras(const Tras_Puntos& t, const std::vector<Punto_Las>& p) {
    QByteArray b = las(t.menor, t.formato, p);
    if (t.menor == 3) {
        b.insert(227, QByteArray(8, '\0'));
        qToLittleEndian<uint16_t>(235, b.data() + 94);
        qToLittleEndian<uint32_t>(235, b.data() + 96);
    }
    qToLittleEndian<uint16_t>(t.codificacion, b.data() + 6);
    auto cuenta_registro = [&] {
        qToLittleEndian<uint64_t>(uint64_t(b.size()), b.data() + 235);
        qToLittleEndian<uint32_t>(1, b.data() + 243);
    };
    if (t.ondas) {
        qToLittleEndian<uint64_t>(uint64_t(b.size()), b.data() + 227);
        if (t.menor >= 4) cuenta_registro();
        b += registro_extendido("LASF_Spec", 65535, QByteArray(60, '\x7f'));
    }
    if (t.evlr) {
        cuenta_registro();
        b += registro_extendido("LASF_Projection", 2112, kWkt);
    }
    return b;
}

// A work of one plan drawing with one point, and the cloud `bytes` written as `nombre` imported
// through its command (1428 for E57, 1422 for the others); the file's path.
QString importa_nube(const QTemporaryDir& dir, const char* nombre, const QByteArray& bytes) {
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{400000, 0, 0}});
    const QString ruta = Escribe_Fichero(dir, nombre, bytes);
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(ruta.endsWith(QLatin1String(".e57")) ? Cod::Importar_nube_E57 : Cod::Importar_nube_LAS);
    return ruta;
}

} // namespace

// A file that holds no points adds no drawing: a LAS 1.2 or 1.4 header alone, a 1.2 file whose
// points would start at its end, a LAZ 1.2 or 1.4 with an empty chunk table, a header counting
// none before bytes too few for a record, an E57 scan of no points; and a cloud with none inside
// the picked polyline. The user is told, with what the reader found; each came in as an empty
// drawing without a word.
TEST(Nubes, UnaNubeSinPuntosNoAnadeDibujo) {
    QByteArray tras_vlr = las(2, 3, {}) + QByteArray(54, '\0');
    qToLittleEndian<uint32_t>(1, tras_vlr.data() + 100);
    qToLittleEndian<uint32_t>(uint32_t(tras_vlr.size()), tras_vlr.data() + 96);
    std::memcpy(tras_vlr.data() + 227 + 2, "Quiloma", 7);
    QByteArray sin_cuenta_corto = las(2, 3, {}) + QByteArray(20, 'x');
    struct Caso {
        const char* fichero;
        QByteArray bytes;
        QString aviso;             // what the reader found, after the message
    } casos[] = {
        {"cabecera.las", las(2, 3, {}), QString()},
        {"cabecera14.las", las(4, 6, {}), QString()},
        {"inicio_al_final.las", tras_vlr, QString()},
        {"vacia.laz", laz_prueba::Comprime_Las(las(2, 3, {}), 50000), QString()},
        {"vacia14.laz", laz_prueba::Comprime_Las(las(4, 6, {}), 50000), QString()},
        {"corta.las", sin_cuenta_corto,
         QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 20 bytes de un registro de puntos sin terminar: "
                        "no hay ningún punto que leer.")},
        {"vacia.e57", e57({}), QString()},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        const QString ruta = importa_nube(dir, c.fichero, c.bytes);
        const auto& g = Guion();
        EXPECT_EQ(Doc.NDibujos, 1);
        EXPECT_EQ(Doc.Dibujo_Actual, 1);
        EXPECT_EQ(W.NPuntos, 1);
        EXPECT_TRUE(g.informes.empty());
        ASSERT_EQ(g.Textos().size(), 1);
        EXPECT_EQ(g.Textos()[0].toStdString(),
                  (QStringLiteral("El fichero ") + ruta + QStringLiteral(" no tiene ningún punto que leer: no se ha añadido ningún dibujo.") +
                   (c.aviso.isEmpty() ? QString() : QStringLiteral("\r\n") + c.aviso))
                      .toStdString());
    }

    // None inside the picked polyline.
    Estado_Reiniciar();
    Dialogos_Guion_Instala();
    Dibujo_Puntos({{400000, 0, 0}, {400100, 0, 0}, {400100, 100, 0}});
    Pol({1, 2, 3, 1});
    const QString fuera = Escribe_Fichero(dir, "fuera.las", las(2, 3, {{400500, 500, 1, 2}, {400600, 500, 2, 2}}));
    Laz_Pol(fuera, 1);
    EXPECT_EQ(Doc.NDibujos, 1);
    ASSERT_EQ(Guion().Textos().size(), 1);
    EXPECT_EQ(Guion().Textos()[0],
              QStringLiteral("El fichero ") + fuera + QStringLiteral(" no tiene ningún punto dentro de la polilínea: no se ha añadido ningún dibujo."));
}

// The point records run from the point data's offset to the first structure the header places
// after them, never into it. A LAS 1.4 file counting no points, of 3 records and an extended
// record whose offset points inside the header, took that record's 120 bytes for 4 more points
// 1,700 km away; now the offset is named and nothing read. With the offset right, the 3 points
// come in exactly; a count that runs into the extended record, or waveform data placed inside the
// header of a file counting none, is refused by name; a count that bounds the points reads them
// whatever a damaged offset says.
TEST(Nubes, LasRegistrosHastaLoQueLaCabeceraSituaTrasEllos) {
    const std::vector<Punto_Las> p = {{400010.25, 4474000.5, 650.75, 2}, {400020, 4474010, 651, 2}, {400030, 4474020, 652, 6}};
    // LAS 1.3 of point format 4, its waveform data in the file, placed inside the header.
    QByteArray ondas = sin_cuenta(las_tras({3, 4, 2, false, true}, p));
    qToLittleEndian<uint64_t>(100, ondas.data() + 227);
    const QString registros = QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 3 registros de puntos: se han leído los 3.");
    struct Caso {
        const char* que;
        QByteArray bytes;
        size_t puntos;
        QString texto;             // the message, or the reader's reason after "no se puede leer: "
    } casos[] = {
        {"sin cuenta, registro extendido en la cabecera", las14_con_evlr(p, 0, 120), 0,
         QStringLiteral("la cabecera declara 0 puntos y sitúa el registro extendido en el byte 120, antes de los puntos (byte 375): no se "
                        "sabe dónde acaban los puntos")},
        {"sin cuenta, registro extendido en su sitio", las14_con_evlr(p, 0), 3, registros},
        {"cuenta que entra en el registro extendido", las14_con_evlr(p, 7), 0,
         QStringLiteral("el fichero está dañado: declara 7 puntos y solo caben 3 hasta el byte 465, donde la cabecera sitúa el registro "
                        "extendido")},
        {"cuenta, registro extendido en la cabecera", las14_con_evlr(p, 3, 120), 3, QString()},
        {"sin cuenta, ondas en la cabecera", ondas, 0,
         QStringLiteral("la cabecera declara 0 puntos y sitúa los datos de forma de onda en el byte 100, antes de los puntos (byte 235): no "
                        "se sabe dónde acaban los puntos")},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = importa_nube(dir, "nube.las", c.bytes);
        const QStringList textos = Guion().Textos();
        if (c.puntos == 0) {
            EXPECT_EQ(Doc.NDibujos, 1);
            ASSERT_EQ(textos.size(), 1);
            EXPECT_EQ(textos[0].toStdString(), (QStringLiteral("El fichero ") + ruta + QStringLiteral(" no se puede leer: ") + c.texto).toStdString());
            continue;
        }
        ASSERT_EQ(Doc.NDibujos, 2);
        ASSERT_EQ(W.NPuntos, int32_t(c.puntos));
        // Ordered by height, as the file has them.
        for (int32_t i = 1; i <= W.NPuntos; ++i) {
            EXPECT_NEAR(W.PtoX[i], p[size_t(i - 1)].x, 1e-6);
            EXPECT_NEAR(W.PtoY[i], p[size_t(i - 1)].y, 1e-6);
            EXPECT_NEAR(W.PtoZ[i], p[size_t(i - 1)].z, 1e-6);
        }
        EXPECT_EQ(textos, c.texto.isEmpty() ? QStringList() : QStringList{c.texto});
    }
}

// An offset bounds the points only where the header announces what lies there: the extended
// records when it counts some, the waveform data when the point format carries waveform packets and
// the encoding says the data are in the file. Each kind of file with the offset at the points,
// inside them, at the file's end and past it (by 100 bytes, at 2^63 and at 2^64 - 1), imported:
// - counting its points, it reads them whole without a word, unless the offset announces a
//   structure inside the points, which the count then runs into (refused, naming it);
// - counting none, what nothing announces is left alone and the records run to the file's end; an
//   announced structure ends them where it starts, and one placed where it cannot start (its
//   60-byte header past the file's end) refuses the file, naming the offset, where the bytes
//   really after the points came in as points.
TEST(Nubes, LasSoloAcotaLoQueLaCabeceraAnuncia) {
    const std::vector<Punto_Las> p = {{400010.25, 4474000.5, 650.75, 2}, {400020, 4474010, 651, 2}, {400030, 4474020, 652, 6},
                                      {400040, 4474030, 653, 2}, {400050, 4474040, 654, 6}};
    const QString evlr = QStringLiteral("el registro extendido"), ondas = QStringLiteral("los datos de forma de onda");
    struct Clase {
        const char* que;
        Tras_Puntos tras;
        int campo;                         // the offset moved: 227 waveform data, 235 extended records
        QString anuncia;                   // what the offset places when the header announces it, or ""
    } clases[] = {
        {"1.4, formato 6, 0 registros extendidos", {4, 6, 0, false, false}, 235, QString()},
        {"1.4, formato 6, un registro extendido", {4, 6, 0, true, false}, 235, evlr},
        {"1.3, formato 1, sin ondas", {3, 1, 0, false, false}, 227, QString()},
        {"1.3, formato 4, ondas en otro fichero", {3, 4, 4, false, false}, 227, QString()},
        {"1.4, formato 6, bit de ondas en el fichero", {4, 6, 2, false, false}, 227, QString()},
        {"1.3, formato 4, ondas en el fichero", {3, 4, 2, false, true}, 227, ondas},
        {"1.4, formato 9, ondas en el fichero", {4, 9, 2, false, true}, 227, ondas},
    };
    QTemporaryDir dir;
    for (const Clase& c : clases)
        for (const bool cuenta : {true, false})
            for (int donde = 0; donde < 6; ++donde) {
                QByteArray b = las_tras(c.tras, p);
                if (!cuenta) b = sin_cuenta(b);
                const uint64_t inicio = c.tras.menor >= 4 ? 375 : 235, largo = qFromLittleEndian<uint16_t>(b.constData() + 105), n = uint64_t(b.size());
                const uint64_t v[] = {inicio, inicio + 2 * largo + 3, n, n + 100, uint64_t(1) << 63, ~uint64_t(0)};
                qToLittleEndian<uint64_t>(v[donde], b.data() + c.campo);
                SCOPED_TRACE(testing::Message() << c.que << (cuenta ? ", con cuenta" : ", sin cuenta") << ", desplazamiento " << v[donde]);
                const QString ruta = importa_nube(dir, "nube.las", b);
                const QString no_se_lee = QStringLiteral("El fichero ") + ruta + QStringLiteral(" no se puede leer: ");
                size_t puntos = p.size();
                QString texto;
                if (!c.anuncia.isEmpty() && cuenta && donde <= 1) {
                    puntos = 0;
                    texto = no_se_lee + QStringLiteral("el fichero está dañado: declara 5 puntos y solo caben ") + QString::number(2 * donde) +
                            QStringLiteral(" hasta el byte ") + QString::number(v[donde]) + QStringLiteral(", donde la cabecera sitúa ") + c.anuncia;
                } else if (!c.anuncia.isEmpty() && !cuenta && donde == 0) {
                    puntos = 0;
                    texto = QStringLiteral("El fichero ") + ruta + QStringLiteral(" no tiene ningún punto que leer: no se ha añadido ningún dibujo.");
                } else if (!c.anuncia.isEmpty() && !cuenta && donde == 1) {
                    puntos = 2;
                    texto = QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 2 registros de puntos y 3 bytes de otro "
                                           "sin terminar: se han leído los 2.");
                } else if (!c.anuncia.isEmpty() && !cuenta) {
                    puntos = 0;
                    texto = no_se_lee + QStringLiteral("la cabecera declara 0 puntos y sitúa ") + c.anuncia + QStringLiteral(" en el byte ") +
                            QString::number(v[donde]) + QStringLiteral(", donde no cabe (el fichero tiene ") + QString::number(n) +
                            QStringLiteral(" bytes): no se sabe dónde acaban los puntos");
                } else if (!cuenta) {
                    texto = QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene 5 registros de puntos: se han leído los 5.");
                }
                EXPECT_EQ(Guion().Textos().join(u'|').toStdString(), texto.toStdString());
                EXPECT_EQ(Doc.NDibujos, puntos ? 2 : 1);
                if (!puntos || Doc.NDibujos != 2) continue;
                EXPECT_EQ(W.NPuntos, int32_t(puntos));
                for (int32_t i = 1; i <= std::min(W.NPuntos, int32_t(puntos)); ++i) {
                    EXPECT_NEAR(W.PtoX[i], p[size_t(i - 1)].x, 1e-6);
                    EXPECT_NEAR(W.PtoY[i], p[size_t(i - 1)].y, 1e-6);
                    EXPECT_NEAR(W.PtoZ[i], p[size_t(i - 1)].z, 1e-6);
                }
            }
}

// The commands: a whole file into a new plan drawing with a layer per class, sorted by height;
// clipped by a picked closed polyline; an open polyline refused; a damaged file adds nothing.
TEST(Nubes, CloudCommands) {
    QTemporaryDir dir;
    Dibujo_Puntos({{400000, 0, 0}, {400100, 0, 0}, {400100, 100, 0}, {400000, 100, 0}});
    Pol({1, 2, 3, 4, 1});
    Pol({1, 2, 3});
    const QString ruta = Escribe_Fichero(dir, "nube.las", las(2, 3, {{400050, 50, 9, 2, 255, 0, 0}, {400200, 50, 3, 5}, {400010, 10, 1, 2}}));
    auto& g = Guion();
    g.ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1422"));
    ASSERT_EQ(Doc.NDibujos, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("nube.las"));
    ASSERT_EQ(W.NPuntos, 3);
    EXPECT_DOUBLE_EQ(W.PtoZ[1], 1);
    EXPECT_DOUBLE_EQ(W.PtoZ[3], 9);
    EXPECT_EQ(W.PtoCod[3], QStringLiteral("C255"));
    EXPECT_EQ(W.NCapas, 2);
    EXPECT_EQ(W.Capa_Datos[W.PtoCapa[3]].Nombre, QStringLiteral("Suelo"));
    EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), 2);

    M_Dibujo_Pon(1, 0);
    Laz_Pol(ruta, 2);
    EXPECT_TRUE(g.Textos().contains(QStringLiteral("La polilínea debe estar cerrada")));
    Laz_Pol(ruta, 1);
    ASSERT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(W.NPuntos, 2);

    const QString malo = Escribe_Fichero(dir, "malo.laz", las(2, 3, {}).replace(104, 1, QByteArray(1, char(0x83))));
    g.ficheros.push_back(malo);
    Ejecuta_Orden(QStringLiteral("1422"));
    EXPECT_EQ(Doc.NDibujos, 3);
    EXPECT_TRUE(g.Textos().last().contains(QStringLiteral("LAZ")));
}

// The imported work point by point against the cloud as read: ordered by height with equal heights
// (to the thousandth) in the file's order, each point's class layer and its code "C<colour>" (none
// for black), on a small cloud and on ones large enough to be worked on threads: heights over a
// few metres, over tens of kilometres in whole metres (many equal, far apart), and over thousands
// of kilometres. The block count and the painter's code colours known from the import follow a
// code written afterwards.
TEST(Nubes, ImportedWorkFollowsTheCloud) {
    QTemporaryDir dir;
    struct Caso {
        int n;
        int desde, hasta;          // the heights' range in units of `unidad` metres
        double unidad;
    };
    for (const Caso& caso : {Caso{7, 0, 400, 0.01}, Caso{250000, 0, 400, 0.01}, Caso{250000, -20000, 20000, 1},
                             Caso{100000, -2000000000, 2000000000, 0.01}}) {
        const int n = caso.n;
        SCOPED_TRACE(testing::Message() << n << " points, heights to " << caso.hasta * caso.unidad);
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> cota(caso.desde, caso.hasta), clase(0, 3), tono(0, 40);
        std::vector<Punto_Las> p(static_cast<size_t>(n));
        static const uint8_t clases[] = {2, 3, 6, 9};
        for (int i = 0; i < n; ++i)
            p[size_t(i)] = {double(400000 + i % 1000), double(i / 1000), cota(rng) * caso.unidad - 1, clases[clase(rng)], uint16_t(tono(rng) * 257),
                            uint16_t(i % 3 ? 200 * 257 : 0), 0};
        p[0].r = p[0].g = p[0].b = 0;
        const QByteArray bytes = las(2, 3, p);
        const Nube_Lectura l = lee_las(bytes);
        ASSERT_EQ(l.size(), size_t(n));
        std::vector<int32_t> orden(static_cast<size_t>(n));
        std::iota(orden.begin(), orden.end(), 0);
        std::stable_sort(orden.begin(), orden.end(),
                         [&](int32_t a, int32_t b) { return Clave_Orden_Numero(l.Z[size_t(a)]) < Clave_Orden_Numero(l.Z[size_t(b)]); });

        // A layer per class present, in class order.
        std::array<int16_t, 256> capa{};
        for (const uint8_t c : l.Clase) capa[c] = 1;
        for (int16_t c = 0, k = 0; c < 256; ++c)
            if (capa[size_t(c)]) capa[size_t(c)] = ++k;
        Guion().ficheros.push_back(Escribe_Fichero(dir, "nube.las", bytes));
        Ejecuta_Orden(QStringLiteral("1422"));
        const Trabajo& w = W;
        ASSERT_EQ(w.NPuntos, n);
        ASSERT_EQ(w.NCapas, 4);
        int fallos = 0;
        for (int32_t i = 1; i <= n && fallos < 5; ++i) {
            const size_t j = size_t(orden[size_t(i - 1)]);
            const QString cod = l.Color[j] > 0 ? QStringLiteral("C") + QString::number(l.Color[j]) : QString();
            const bool igual = w.PtoX[i] == l.X[j] && w.PtoY[i] == l.Y[j] && w.PtoZ[i] == l.Z[j] && w.PtoCod[i] == cod &&
                               w.PtoCapa[i] == capa[l.Clase[j]] && w.PtoNum[i].isNull();
            if (!igual) ADD_FAILURE() << "point " << i << " is not the cloud's point " << j, ++fallos;
        }
        EXPECT_TRUE(w.PtoCod[1].isEmpty() || w.PtoCod[1].startsWith(QLatin1Char('C')));

        Numero_Bloques();
        EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 0);
        W.PtoCod[n / 2 + 1] = QStringLiteral("**ARB");
        W.PtoCod[n / 3 + 1] = QStringLiteral("C42");
        Numero_Bloques();
        EXPECT_EQ(Bloques_Cuenta.Bloques_Numero, 1);
        const auto marcas = Puntos_Marcas_De(w);
        ASSERT_EQ(marcas->Color.size(), size_t(n) + 1);
        EXPECT_EQ(marcas->Color[size_t(n / 3 + 1)], 42);
        EXPECT_EQ(marcas->Color[size_t(n / 2 + 1)], 0);
        for (int32_t i = 1; i <= n; i += std::max(1, n / 1000))
            ASSERT_EQ(marcas->Color[size_t(i)], Color_De_Codigo_Punto(w.PtoCod.Vista_De(i).Vista())) << i;
    }
}

// Clouds whose heights lie far apart, as LAS, LAZ and E57 through their commands: three points at
// +1,000 km, -1,000 km and +2,000 km, then 255 and 256 points over the same span, and heights
// 42,000 km apart; and a cloud of a single point. Each comes in whole, ordered by height.
TEST(Nubes, HeightsFarApartComeInOrdered) {
    QTemporaryDir dir;
    struct Caso {
        const char* fichero;
        int n;
        double bajo, alto;   // the heights run between these, the first three as in the header
    };
    const Caso casos[] = {{"lejanas.las", 3, -1e6, 2e6}, {"lejanas.laz", 3, -1e6, 2e6}, {"lejanas.e57", 3, -1e6, 2e6},
                          {"lejanas.las", 255, -1e6, 2e6}, {"lejanas.las", 256, -1e6, 2e6}, {"lejanas.e57", 255, -1e6, 2e6},
                          {"lejanas.las", 300, -2.1e7, 2.1e7}, {"uno.las", 1, 1e6, 1e6}, {"uno.e57", 1, 1e6, 1e6}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fichero << ", " << c.n << " points");
        std::vector<Punto_Las> p;
        for (int i = 0; i < c.n; ++i) {
            const double z = i == 0 ? 1e6 : i == 1 ? c.bajo : i == 2 ? c.alto : c.bajo + (c.alto - c.bajo) * ((i * 37) % c.n) / c.n;
            p.push_back({400000.0 + i, 10.0 * i, z, 2});
        }
        const QString nombre = QString::fromUtf8(c.fichero);
        QByteArray bytes;
        if (nombre.endsWith(QLatin1String(".e57"))) {
            std::vector<Punto_e57> q;
            for (const Punto_Las& x : p) q.push_back({x.x, x.y, x.z, 0, 0, 0});
            bytes = e57(q);
        } else {
            bytes = las(2, 0, p);
            if (nombre.endsWith(QLatin1String(".laz"))) bytes = laz_prueba::Comprime_Las(bytes, 50);
        }
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Dibujo_Puntos({{0, 0, 0}});
        Guion().ficheros.push_back(Escribe_Fichero(dir, c.fichero, bytes));
        Ejecuta_Orden(nombre.endsWith(QLatin1String(".e57")) ? QStringLiteral("1428") : QStringLiteral("1422"));
        ASSERT_EQ(Doc.NDibujos, 2);
        ASSERT_EQ(W.NPuntos, c.n);
        std::vector<double> esperadas;
        for (const Punto_Las& x : p) esperadas.push_back(x.z);
        std::sort(esperadas.begin(), esperadas.end());
        for (int32_t i = 1; i <= c.n; ++i) ASSERT_NEAR(W.PtoZ[i], esperadas[size_t(i - 1)], 0.006) << i;
        std::vector<double> xs(W.PtoX.Datos().begin() + 1, W.PtoX.Datos().begin() + 1 + c.n);
        std::sort(xs.begin(), xs.end());
        for (int i = 0; i < c.n; ++i) ASSERT_NEAR(xs[size_t(i)], p[size_t(i)].x, 0.006) << i;
        EXPECT_EQ(W.PtoZ[1], c.bajo);
        EXPECT_EQ(W.PtoZ[c.n], c.alto);
    }
}
