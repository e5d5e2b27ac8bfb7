// Block references read from DXF drawings: where their block and their attributes land, whether
// the reference stays a block point (a turn and one scale) or becomes the block's entities (a
// mirror, unequal scales), against hand-worked figures and against ezdxf's own placing.
#include "work/empaquetado.h"
#include "dxf/prueba_dxf.h"
#include "dxf/rejillas_dxf.h"
#include "core/numeros_texto.h"
#include "commands/dxf_exporta.h"
#include "commands/dxf_importa.h"
#include "exchange/lector_dxf.h"
#include "view/bloques_codigo.h"
#include "qlm_rutas.h"

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Xy = std::array<double, 2>;

// What a drawing shows, in the plan: its lines (circles and arcs within 0.01 mm) and its
// texts as x, y and direction (degrees counter-clockwise).
struct Geometria {
    std::vector<std::vector<Xy>> lineas;
    std::vector<std::array<double, 3>> textos;
};

std::vector<Xy> arco(double cx, double cy, double r, double a0, double giro) {
    const int n = std::clamp(int(std::ceil(std::fabs(giro) / (2 * std::acos(1 - 1e-5 / std::max(r, 1e-5))))), 2, 20000);
    std::vector<Xy> v;
    for (int k = 0; k <= n; ++k) v.push_back({cx + r * std::cos(a0 + giro * k / n), cy + r * std::sin(a0 + giro * k / n)});
    return v;
}

// The polylines and texts of a drawing record (or of the auxiliary set), moved by (dx, dy).
template <class D>
void anade(const D& d, double dx, double dy, Geometria& g) {
    const auto& p = d.Puntos;
    const auto xy = [&](int32_t k) { return Xy{p.PtoX[k] + dx, p.PtoY[k] + dy}; };
    for (int32_t i = 1; i <= d.Polilineas.NPol; ++i) {
        const Poli_Datos& q = d.Polilineas.Poli_Datos[i];
        const int32_t tipo = q.Vertices[0];
        if (tipo == 2 && q.NVertices == 2) {
            const Xy c = xy(q.Vertices[1]), a = xy(q.Vertices[2]);
            g.lineas.push_back(arco(c[0], c[1], std::hypot(a[0] - c[0], a[1] - c[1]), 0, 2 * std::numbers::pi));
        } else if (tipo == 3 && q.NVertices == 3) {
            const Xy a = xy(q.Vertices[1]), b = xy(q.Vertices[2]), c = xy(q.Vertices[3]);
            const double dd = 2 * (a[0] * (b[1] - c[1]) + b[0] * (c[1] - a[1]) + c[0] * (a[1] - b[1]));
            const double s1 = a[0] * a[0] + a[1] * a[1], s2 = b[0] * b[0] + b[1] * b[1], s3 = c[0] * c[0] + c[1] * c[1];
            const double cx = (s1 * (b[1] - c[1]) + s2 * (c[1] - a[1]) + s3 * (a[1] - b[1])) / dd;
            const double cy = (s1 * (c[0] - b[0]) + s2 * (a[0] - c[0]) + s3 * (b[0] - a[0])) / dd;
            const double dos = 2 * std::numbers::pi, a0 = std::atan2(a[1] - cy, a[0] - cx);
            const auto hasta = [&](const Xy& q2) { return std::fmod(std::atan2(q2[1] - cy, q2[0] - cx) - a0 + 2 * dos, dos); };
            const double g2 = hasta(b), g3 = hasta(c);
            g.lineas.push_back(arco(cx, cy, std::hypot(a[0] - cx, a[1] - cy), a0, g2 <= g3 ? g3 : g3 - dos));
        } else {
            std::vector<Xy> v;
            for (int32_t j = 1; j <= q.NVertices; ++j) v.push_back(xy(q.Vertices[j]));
            g.lineas.push_back(v);
        }
    }
    for (int32_t i = 1; i <= d.Textos.NTex; ++i) {
        const Texto_Datos& t = d.Textos.Texto_Datos[i];
        g.textos.push_back({t.X + dx, t.Y + dy, -t.Orientacion * 0.9});
    }
}

// A block drawn as the block painter draws it: scaled and turned about its base point, then moved
// onto where the instance puts that point.
void Pinta_Bloque(const Bloque_Situado& s, Geometria& g) {
    const Dibujo b = Doc.Dibujos[s.Dibujo];
    const double bx = b.Puntos.PtoX[0], by = b.Puntos.PtoY[0];
    Dibujo_Carga_Aux(b, 0, 0);
    Bloques_Estado = {s.Escala, s.Giro};
    Bloque_Escalar(bx, by);
    Bloque_Girar(bx, by);
    anade(Sesion.Dibujo_Aux, s.X - bx, s.Y - by, g);
    Bloques_Estado = {};
}

// A block point and every block it holds, at any depth, as the painter walks them.
void Pinta_Instancia(const QString& codigo, double x, double y, Geometria& g) {
    QString nombre;
    double giro = 0, escala = 1;
    Bloque_Lee_Codigo(codigo, nombre, giro, escala);
    const int32_t d = Dibujo_Busca_Nombre(nombre);
    if (d < 2) return;
    const Bloque_Situado s{d, x, y, escala, giro};
    Pinta_Bloque(s, g);
    Bloques_Dentro(s, [&](const Bloque_Situado& t) {
        Pinta_Bloque(t, g);
        return true;
    });
}

// The plan as the program shows it: its own entities and its block points.
Geometria Mostrada(const Dxf_Lectura& r) {
    Geometria g;
    Doc = r.Resultado;
    const Dibujo plano = Doc.Dibujos[1];
    anade(plano, 0, 0, g);
    for (int32_t i = 1; i <= plano.Puntos.NPuntos; ++i)
        if (plano.Puntos.PtoCod[i].startsWith(QLatin1String("**")))
            Pinta_Instancia(plano.Puntos.PtoCod[i], plano.Puntos.PtoX[i], plano.Puntos.PtoY[i], g);
    return g;
}

// The lines and texts ezdxf gives of a case (lists of x, y pairs; x, y and direction).
Geometria De_Ezdxf(const QJsonObject& o) {
    Geometria g;
    for (const auto& l : o[QStringLiteral("lineas")].toArray()) {
        g.lineas.emplace_back();
        for (const auto& p : l.toArray()) g.lineas.back().push_back({p.toArray()[0].toDouble(), p.toArray()[1].toDouble()});
    }
    for (const auto& t : o[QStringLiteral("textos")].toArray())
        g.textos.push_back({t.toArray()[0].toDouble(), t.toArray()[1].toDouble(), t.toArray()[2].toDouble()});
    return g;
}

double a_tramo(const Xy& p, const Xy& a, const Xy& b) {
    const double ux = b[0] - a[0], uy = b[1] - a[1], l2 = ux * ux + uy * uy;
    const double t = l2 > 0 ? std::clamp(((p[0] - a[0]) * ux + (p[1] - a[1]) * uy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p[0] - a[0] - t * ux, p[1] - a[1] - t * uy);
}

// The farthest any vertex of one set of lines lies from the other set (lines whose box lies
// farther than the nearest found are passed over).
double desde(const std::vector<std::vector<Xy>>& de, const std::vector<std::vector<Xy>>& a) {
    std::vector<std::array<double, 4>> cajas;
    for (const auto& m : a) {
        std::array<double, 4> c{1e300, 1e300, -1e300, -1e300};
        for (const Xy& q : m) c = {std::min(c[0], q[0]), std::min(c[1], q[1]), std::max(c[2], q[0]), std::max(c[3], q[1])};
        cajas.push_back(c);
    }
    double peor = 0;
    for (const auto& l : de)
        for (const Xy& p : l) {
            double mejor = 1e300;
            for (size_t i = 0; i < a.size(); ++i) {
                const auto& c = cajas[i];
                if (std::hypot(std::max({c[0] - p[0], 0.0, p[0] - c[2]}), std::max({c[1] - p[1], 0.0, p[1] - c[3]})) >= mejor) continue;
                const auto& m = a[i];
                for (size_t k = 0; k < m.size(); ++k) mejor = std::min(mejor, a_tramo(p, m[k], m[std::min(k + 1, m.size() - 1)]));
            }
            peor = std::max(peor, mejor);
        }
    return peor;
}

// How far two drawings are apart: lines both ways, and each text from the nearest of the other's
// (its direction too, in degrees).
struct Distancia {
    double lineas = 0, textos = 0, giro = 0;
};

Distancia Distancia_Entre(const Geometria& a, const Geometria& b) {
    Distancia d;
    d.lineas = std::max(desde(a.lineas, b.lineas), desde(b.lineas, a.lineas));
    for (const auto& t : b.textos) {
        const auto* cerca = &a.textos.front();
        for (const auto& u : a.textos)
            if (std::hypot(u[0] - t[0], u[1] - t[1]) < std::hypot((*cerca)[0] - t[0], (*cerca)[1] - t[1])) cerca = &u;
        d.textos = std::max(d.textos, std::hypot((*cerca)[0] - t[0], (*cerca)[1] - t[1]));
        d.giro = std::max(d.giro, std::fabs(std::remainder((*cerca)[2] - t[2], 360.0)));
    }
    return d;
}

// Runs a fixture script of ezdxf's that writes <folder>/<case>.dxf for each of its `casos` cases
// and prints where ezdxf places what each draws; what the program shows of each case lies within
// half a millimetre of it, texts turned the same way. Each case's distance is printed.
void Como_Ezdxf(const QString& script, const QStringList& argumentos, int casos) {
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    QTemporaryDir dir;
    QProcess q;
    q.start(py, QStringList{script, dir.path()} + argumentos);
    ASSERT_TRUE(q.waitForFinished(120000));
    ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
    const QJsonObject ezdxf = QJsonDocument::fromJson(q.readAllStandardOutput()).object();
    ASSERT_EQ(ezdxf.size(), casos);
    for (auto it = ezdxf.begin(); it != ezdxf.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const Geometria suya = De_Ezdxf(it.value().toObject());
        QFile f(dir.filePath(it.key() + QStringLiteral(".dxf")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(f.readAll(), r, error)) << error.toStdString();
        const Geometria nuestra = Mostrada(r);
        ASSERT_EQ(nuestra.lineas.size(), suya.lineas.size());
        ASSERT_EQ(nuestra.textos.size(), suya.textos.size());
        const Distancia d = Distancia_Entre(nuestra, suya);
        std::printf("%s: %.5f mm (textos %.4f mm, %.2g grados)\n", it.key().toUtf8().constData(), d.lineas * 1000, d.textos * 1000,
                    d.giro);
        EXPECT_LT(d.lineas, 0.0005);
        EXPECT_LT(d.textos, 0.0005);
        EXPECT_LT(d.giro, 1e-6);
    }
}

// A Release 12 drawing with the block "B" (base point 2, 1; a line from 0, 0 to 4, 3) and one
// reference to it, given by its groups, followed by an attribute.
QByteArray Dibujo_Con(const QString& insercion, const QString& atributo) {
    QString s = QStringLiteral("0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n2\n10\n2\n20\n1\n30\n0\n"
                               "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n4\n21\n3\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
                               "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\nPozos\n66\n1\n2\nB\n");
    s += insercion + QStringLiteral("0\nATTRIB\n8\nPozos\n1\nP-7\n2\nN\n40\n0.25\n70\n0\n") + atributo +
         QStringLiteral("0\nSEQEND\n8\nPozos\n0\nENDSEC\n0\nEOF\n");
    return s.toLatin1();
}

} // namespace

// A reference mirrored, with unequal scales or seen from below lands where the file puts it, its
// attribute too (given in the plane of the reference); a turn and one scale, however the file
// writes them (both scales negative, a mirror seen from below), stays a block point.
TEST(Dxf_Bloques, CadaReferenciaYSuAtributoDondeLosPoneElFichero) {
    struct Caso {
        const char* nombre;
        QString insercion, atributo;
        std::vector<Xy> linea;             // the block's line in the plan
        Xy texto;                          // the attribute's point
        QString codigo;                    // the block point's code; empty when drawn as entities
    };
    const Caso casos[] = {
        {"espejo en X", QStringLiteral("10\n100\n20\n50\n30\n0\n41\n-1\n"), QStringLiteral("10\n101\n20\n51\n30\n0\n"),
         {{102, 49}, {98, 52}}, {101, 51}, {}},
        {"escalas 2 y 0,5", QStringLiteral("10\n100\n20\n50\n30\n0\n41\n2\n42\n0.5\n"), QStringLiteral("10\n101\n20\n51\n30\n0\n"),
         {{96, 49.5}, {104, 51}}, {101, 51}, {}},
        {"visto desde abajo", QStringLiteral("10\n-100\n20\n50\n30\n0\n210\n0\n220\n0\n230\n-1\n"),
         QStringLiteral("10\n-101\n20\n51\n30\n0\n210\n0\n220\n0\n230\n-1\n"), {{102, 49}, {98, 52}}, {101, 51}, {}},
        {"desde abajo y en espejo", QStringLiteral("10\n-100\n20\n50\n30\n0\n41\n-1\n210\n0\n220\n0\n230\n-1\n"),
         QStringLiteral("10\n-101\n20\n51\n30\n0\n210\n0\n220\n0\n230\n-1\n"), {{98, 49}, {102, 52}}, {101, 51},
         QStringLiteral("**B")},
        {"media vuelta", QStringLiteral("10\n100\n20\n50\n30\n0\n41\n-1\n42\n-1\n"), QStringLiteral("10\n101\n20\n51\n30\n0\n"),
         {{102, 51}, {98, 48}}, {101, 51}, QStringLiteral("**B/1/200")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(Dibujo_Con(c.insercion, c.atributo), r, error)) << error.toStdString();
        const Dibujo& plano = r.Resultado.Dibujos[1];
        int32_t bloques = 0;
        for (int32_t i = 1; i <= plano.Puntos.NPuntos; ++i)
            if (plano.Puntos.PtoCod[i].startsWith(QLatin1String("**"))) {
                ++bloques;
                EXPECT_EQ(plano.Puntos.PtoCod[i], c.codigo);
                EXPECT_NEAR(plano.Puntos.PtoX[i], 100, 1e-9);
                EXPECT_NEAR(plano.Puntos.PtoY[i], 50, 1e-9);
            }
        EXPECT_EQ(bloques, c.codigo.isEmpty() ? 0 : 1);
        EXPECT_EQ(r.Descompuestas, c.codigo.isEmpty() ? 1 : 0);
        // Entities drawn from the block take the reference's layer.
        if (c.codigo.isEmpty()) {
            ASSERT_EQ(plano.Polilineas.NPol, 1);
            EXPECT_EQ(plano.Capas.Capa_Datos[plano.Polilineas.Poli_Datos[1].Capa].Nombre, QStringLiteral("Pozos"));
        }
        const Geometria g = Mostrada(r);
        ASSERT_EQ(g.lineas.size(), 1u);
        ASSERT_EQ(g.lineas[0].size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(g.lineas[0][size_t(k)][0], c.linea[size_t(k)][0], 1e-9);
            EXPECT_NEAR(g.lineas[0][size_t(k)][1], c.linea[size_t(k)][1], 1e-9);
        }
        ASSERT_EQ(g.textos.size(), 1u);
        EXPECT_NEAR(g.textos[0][0], c.texto[0], 1e-9);
        EXPECT_NEAR(g.textos[0][1], c.texto[1], 1e-9);
    }
    // The user is told which references became entities.
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(Dibujo_Con(casos[0].insercion, casos[0].atributo), r, error));
    EXPECT_EQ(Dxf_Omitidas_Texto(r),
              QStringLiteral("1 referencia de bloque simétrica o con escalas distintas, dibujada como sus entidades"));
}

// A block that holds itself, a reference to a block the file lacks, or copies of a grid past the
// limit draw nothing and are named; the reading ends.
TEST(Dxf_Bloques, UnBloqueQueSeContieneNoSeDibujaSinFin) {
    const QByteArray dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nA\n70\n0\n10\n0\n20\n0\n30\n0\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
                           "0\nINSERT\n8\n0\n2\nA\n10\n1\n20\n0\n30\n0\n41\n-1\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n30\n0\n42\n3\n"
                           "0\nINSERT\n8\n0\n2\nFALTA\n10\n0\n20\n0\n30\n0\n42\n3\n0\nENDSEC\n0\nEOF\n";
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(dxf, r, error)) << error.toStdString();
    EXPECT_GE(r.Sin_Dibujar, 2);
    EXPECT_TRUE(Dxf_Omitidas_Texto(r).contains(QStringLiteral("no dibujadas")));
    // The reference to the missing block keeps its place as a block point.
    const Dibujo& plano = r.Resultado.Dibujos[1];
    int32_t falta = 0;
    for (int32_t i = 1; i <= plano.Puntos.NPuntos; ++i) falta += plano.Puntos.PtoCod[i] == u"**FALTA";
    EXPECT_EQ(falta, 1);
    // A grid of 100,000 by 100,000 copies draws those that fit in the memory allowed for copies
    // and counts the rest without making them.
    const QByteArray rejilla = "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n30\n0\n"
                               "70\n100000\n71\n100000\n44\n1\n45\n1\n0\nENDSEC\n0\nEOF\n";
    ASSERT_TRUE(Dxf_Lee(rejilla, r, error)) << error.toStdString();
    const int32_t puntos = r.Resultado.Dibujos[1].Puntos.NPuntos;
    EXPECT_GT(puntos, 1000);
    EXPECT_LT(puntos, 100000);
    EXPECT_EQ(r.Copias_Dibujadas, puntos - 1);
    EXPECT_EQ(r.Pasan_Limite, 10'000'000'000 - puntos);
    EXPECT_TRUE(Dxf_Omitidas_Texto(r).endsWith(QStringLiteral("; sin dibujar, con lo que contienen: ") +
                                               Texto_Millares(double(r.Pasan_Limite)).mid(1)));
}

// Grids of mirrored copies ask for millions of copies in a few kilobytes: those past the memory
// allowed for copies are counted, not made, so a hundred grids of 10,000 copies draw about what
// one does; grids held in one another three deep (10^12 copies) leave the model space its own line
// and the copies that fit, the block its block points show drawn first; the message gives both
// figures.
TEST(Dxf_Bloques, LasCopiasPasadoElLimiteSeCuentanSinHacerse) {
    Dxf_Lectura una, cien;
    QString error;
    ASSERT_TRUE(Dxf_Lee(Dxf_Rejillas_Espejo(200, 1, 100, 100), una, error));
    ASSERT_TRUE(Dxf_Lee(Dxf_Rejillas_Espejo(200, 100, 100, 100), cien, error));
    for (const Dxf_Lectura* r : {&una, &cien}) {
        EXPECT_GT(r->Copias_Dibujadas, 10);
        EXPECT_EQ(r->Copias_Dibujadas + r->Pasan_Limite, r == &una ? 10'000 : 1'000'000);
        EXPECT_EQ(r->Resultado.Dibujos[1].Polilineas.NPol, 1 + 200 * (r->Copias_Dibujadas));
        EXPECT_TRUE(Dxf_Omitidas_Texto(*r).contains(QStringLiteral("Copias de bloques dibujadas hasta el límite de memoria de la lectura: ") +
                                                    Texto_Millares(double(r->Copias_Dibujadas)).mid(1)));
    }
    EXPECT_LT(cien.Copias_Dibujadas, 2 * una.Copias_Dibujadas);

    Dxf_Lectura r;
    ASSERT_TRUE(Dxf_Lee(Dxf_Rejillas_Anidadas(380, 100, 3), r, error));
    EXPECT_GT(r.Pasan_Limite, 10'000);
    Doc = r.Resultado;
    const Dibujo& plano = Doc.Dibujos[1];
    ASSERT_GE(plano.Polilineas.NPol, 1);
    EXPECT_EQ(plano.Capas.Capa_Datos[plano.Polilineas.Poli_Datos[1].Capa].Nombre, QStringLiteral("Propia"));
    // Mirrored twice the copies of "B2" stand as block points, and "B2" holds copies of "B1".
    int32_t mostradas = 0;
    for (int32_t i = 1; i <= plano.Puntos.NPuntos; ++i)
        if (plano.Puntos.PtoCod[i].startsWith(QLatin1String("**"))) {
            QString nombre;
            double giro, escala;
            Bloque_Lee_Codigo(plano.Puntos.PtoCod[i], nombre, giro, escala);
            const int32_t d = Dibujo_Busca_Nombre(nombre);
            mostradas += d > 1 && Doc.Dibujos[d].Polilineas.NPol >= 380;
        }
    EXPECT_GE(mostradas, 1);
}

// Every reference of a drawing written by ezdxf in Release 12, 2000 and 2018 (upright, turned
// and scaled, mirrored in X and in Y, with unequal scales, seen from below, seen from below and
// mirrored, both scales negative, a grid of references turned and a grid mirrored) shows its
// block's lines, texts and attributes, and those of the blocks its block holds (one turned, one
// mirrored), within half a millimetre of where ezdxf's virtual_entities() puts them, in the same
// direction.
TEST(Dxf_Bloques, ComoLosPoneEzdxf) {
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    for (const char* v : {"R12", "R2000", "R2018"}) {
        SCOPED_TRACE(v);
        Como_Ezdxf(QStringLiteral(QLM_TEST_DATA "/dxf/bloques_dxf.py"), {QString::fromLatin1(v)}, 10);
    }
}

// A dimension's block holding a mirrored arrowhead shows it mirrored, where the file puts it.
TEST(Dxf_Bloques, LaFlechaEnEspejoDeUnaCota) {
    const QByteArray dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nFlecha\n70\n0\n10\n0\n20\n0\n30\n0\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0.2\n31\n0\n0\nENDBLK\n8\n0\n"
                           "0\nBLOCK\n8\n0\n2\n*D1\n70\n1\n10\n0\n20\n0\n30\n0\n"
                           "0\nINSERT\n8\n0\n2\nFlecha\n10\n10\n20\n0\n30\n0\n41\n-1\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n0\nDIMENSION\n8\nCotas\n2\n*D1\n0\nENDSEC\n0\nEOF\n";
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(dxf, r, error)) << error.toStdString();
    const Geometria g = Mostrada(r);
    ASSERT_EQ(g.lineas.size(), 1u);
    ASSERT_EQ(g.lineas[0].size(), 2u);
    EXPECT_NEAR(g.lineas[0][1][0], 9, 1e-9);
    EXPECT_NEAR(g.lineas[0][1][1], 0.2, 1e-9);
}

// A reference to an anonymous block (the dynamic blocks of later releases) draws the block where
// it stands, instead of a block point whose code would read as a sheet format.
TEST(Dxf_Bloques, UnBloqueAnonimoSeDibuja) {
    const QByteArray dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\n*U7\n70\n1\n10\n0\n20\n0\n30\n0\n"
                           "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\nArboles\n2\n*U7\n10\n5\n20\n5\n30\n0\n50\n90\n0\nENDSEC\n0\nEOF\n";
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(dxf, r, error)) << error.toStdString();
    const Dibujo& plano = r.Resultado.Dibujos[1];
    for (int32_t i = 1; i <= plano.Puntos.NPuntos; ++i) EXPECT_FALSE(plano.Puntos.PtoCod[i].startsWith(u'*'));
    const Geometria g = Mostrada(r);
    ASSERT_EQ(g.lineas.size(), 1u);
    EXPECT_NEAR(g.lineas[0][1][0], 5, 1e-9);
    EXPECT_NEAR(g.lineas[0][1][1], 6, 1e-9);
    EXPECT_EQ(r.Descompuestas, 0);
    EXPECT_TRUE(Dxf_Omitidas_Texto(r).isEmpty());
}

// Blocks held in blocks one to four levels deep (3, 9, 27 and 81 L-shapes with their circles and
// texts), a block the plan mirrors three levels up, and an ellipse turned in a block that the plan
// stretches three times in X (a shear, which bends its chords three times further from the curve
// unless they are drawn again) or shows four times its size: everything they draw, as the block
// painter walks them, lands within half a millimetre of where ezdxf puts it through the product
// of the references' placements.
TEST(Dxf_Bloques, AnidadosComoLosPoneEzdxf) {
    if (Python_Con(QStringLiteral("ezdxf")).isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    Como_Ezdxf(QStringLiteral(QLM_TEST_DATA "/dxf/anidados_dxf.py"), {}, 7);
}

// The same blocks imported by the command and exported with their blocks: every level is defined
// once and placed inside the block that holds it, so that ezdxf, placing the exported file through
// the product of its references, finds every line and text within half a millimetre of where it
// found them in the file read.
TEST(Dxf_Bloques, AnidadosSalenEnElDxfComoEntraron) {
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    const QString guion = QStringLiteral(QLM_TEST_DATA "/dxf/anidados_dxf.py");
    QTemporaryDir dir;
    QProcess q;
    q.start(py, {guion, dir.path()});
    ASSERT_TRUE(q.waitForFinished(120000));
    const QJsonObject ezdxf = QJsonDocument::fromJson(q.readAllStandardOutput()).object();
    for (const char* caso : {"nivel_1", "nivel_2", "nivel_3", "nivel_4", "espejo_anidado"}) {
        SCOPED_TRACE(caso);
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Guion().ficheros.push_back(dir.filePath(QString::fromLatin1(caso) + QStringLiteral(".dxf")));
        Guion().respuestas.push_back(msg::RespNo);   // keep the repeated points
        Leer_DXF();
        ASSERT_GE(Doc.NDibujos, 1);
        const QString salida = dir.filePath(QString::fromLatin1(caso) + QStringLiteral("_vuelta.dxf"));
        Guion().ficheros.push_back(salida);
        Respuesta_Propiedades o;
        for (int c : {2, 3, 6, 7}) o.valores[c] = QStringLiteral("1");
        for (int c : {4, 5, 8, 10, 11}) o.valores[c] = QStringLiteral("0");
        Guion().propiedades.push_back(o);
        int16_t tres_d = 0;
        DXF_Exporta(tres_d);
        QProcess l;
        l.start(py, {guion, QStringLiteral("--lee"), salida});
        ASSERT_TRUE(l.waitForFinished(120000));
        ASSERT_EQ(l.exitCode(), 0) << l.readAllStandardError().toStdString();
        const Geometria nuestra = De_Ezdxf(QJsonDocument::fromJson(l.readAllStandardOutput()).object());
        const Geometria suya = De_Ezdxf(ezdxf[QString::fromLatin1(caso)].toObject());
        ASSERT_EQ(nuestra.lineas.size(), suya.lineas.size());
        ASSERT_EQ(nuestra.textos.size(), suya.textos.size());
        const Distancia d = Distancia_Entre(nuestra, suya);
        std::printf("%s exportado: %.4f mm (textos %.4f mm, %.2g grados)\n", caso, d.lineas * 1000, d.textos * 1000, d.giro);
        EXPECT_LT(d.lineas, 0.0005);
        EXPECT_LT(d.textos, 0.0005);
        EXPECT_LT(d.giro, 1e-6);
    }
}
