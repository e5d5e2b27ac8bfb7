// DXF drawings read: every entity kind of a drawing written by another program, what our own
// export writes coming back, and damaged files refused with a message and nothing lost.
#include "work/empaquetado.h"
#include "dxf/curvas_largas_dxf.h"
#include "dxf/prueba_dxf.h"
#include "commands/dxf_exporta.h"
#include "commands/dxf_importa.h"
#include "core/numeros_texto.h"
#include "exchange/lector_dxf.h"
#include "kernels/curvas_dxf.h"
#include "qlm_rutas.h"

#include <QFile>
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

QByteArray fichero(const char* nombre) {
    QFile f(QStringLiteral(QLM_TEST_DATA "/dxf/") + QString::fromLatin1(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

int32_t de_tipo(const Dibujo& d, int32_t tipo) {
    int32_t n = 0;
    for (int32_t i = 1; i <= d.Polilineas.NPol; ++i) n += d.Polilineas.Poli_Datos[i].Vertices[0] == tipo;
    return n;
}

const Capa_Datos& capa(const Dibujo& d, const QString& nombre) {
    for (int32_t i = 1; i <= d.Capas.NCapas; ++i)
        if (d.Capas.Capa_Datos[i].Nombre == nombre) return d.Capas.Capa_Datos[i];
    static const Capa_Datos ninguna;
    ADD_FAILURE() << "no layer " << nombre.toStdString();
    return ninguna;
}

// One of every entity kind the reader takes (tests/data/dxf/hacer_dxf.py), whatever the version.
void comprueba_todas(const Dxf_Lectura& r) {
    ASSERT_EQ(r.Resultado.NDibujos, 2);
    const Dibujo& d = r.Resultado.Dibujos[1];
    EXPECT_EQ(d.Tipo, tipos::Planta);
    // Polylines: the line, the light polyline, the 3D polyline (kind 0), the circle (2), the arc
    // (3); from 2000 on the ellipse too (kind 0).
    const int32_t elipses = r.Omitidas == 0 ? 1 : 0;
    EXPECT_EQ(de_tipo(d, 0), 3 + elipses);
    EXPECT_EQ(de_tipo(d, 2), 1);
    EXPECT_EQ(de_tipo(d, 3), 1);
    EXPECT_EQ(d.Polilineas.NPol, 5 + elipses);
    // The light polyline is closed on its first vertex, its bulged first side a half circle in
    // chords at its elevation.
    const Poli_Datos* lw = nullptr;
    for (int32_t i = 1; i <= d.Polilineas.NPol && !lw; ++i)
        if (d.Polilineas.Poli_Datos[i].NVertices > 5) lw = &d.Polilineas.Poli_Datos[i];
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(lw->Vertices[1], lw->Vertices[lw->NVertices]);
    const auto& p = d.Puntos;
    // n chords of the half circle (an even number, within the sagitta): the n/2-th ends at its middle.
    const int32_t cuerdas = lw->NVertices - 3;
    EXPECT_EQ(cuerdas % 2, 0);
    EXPECT_LE(5 * (1 - std::cos(std::numbers::pi / cuerdas / 2)), 0.0005);
    const int32_t medio = lw->Vertices[1 + cuerdas / 2];
    EXPECT_NEAR(p.PtoX[medio], 5, 1e-9);
    EXPECT_NEAR(std::fabs(p.PtoY[medio]), 5, 1e-9);
    EXPECT_EQ(p.PtoZ[lw->Vertices[2]], 7);
    // The circle: centre and a point at its radius.
    for (int32_t i = 1; i <= d.Polilineas.NPol; ++i) {
        const Poli_Datos& c = d.Polilineas.Poli_Datos[i];
        if (c.Vertices[0] != 2) continue;
        EXPECT_EQ(p.PtoX[c.Vertices[1]], 50);
        EXPECT_EQ(std::hypot(p.PtoX[c.Vertices[2]] - 50, p.PtoY[c.Vertices[2]] - 50), 3);
    }
    // Texts: the rotated text with its ñ, the multi-line text with its lines split by "#".
    ASSERT_EQ(d.Textos.NTex, 2);
    EXPECT_EQ(d.Textos.Texto_Datos[1].Texto, QStringLiteral("Cota ñ"));
    EXPECT_DOUBLE_EQ(d.Textos.Texto_Datos[1].Orientacion, 300);
    EXPECT_EQ(d.Textos.Texto_Datos[1].Altura, 2.5);
    EXPECT_EQ(d.Textos.Texto_Datos[2].Texto, QStringLiteral("Línea 1#Línea 2"));
    // Block references as coded points; the block a drawing with its base point as point 0.
    QStringList codigos;
    for (int32_t i = 1; i <= p.NPuntos; ++i)
        if (p.PtoCod[i].startsWith(QLatin1String("**"))) codigos << p.PtoCod[i];
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("**Pozo/2/300"), QStringLiteral("**Pozo")}));
    const Dibujo& b = r.Resultado.Dibujos[2];
    EXPECT_EQ(b.Tipo, tipos::Bloque);
    EXPECT_EQ(b.Nombre, QStringLiteral("Pozo"));
    EXPECT_EQ(b.Puntos.PtoX[0], 1);
    EXPECT_EQ(b.Polilineas.NPol, 2);
    EXPECT_EQ(b.Capas.Capa_Datos[1].Nombre, QStringLiteral("Árboles"));
    // Faces as terrain triangles: a quad gives two, a triangle one, the polyface one.
    EXPECT_EQ(d.Triangulos.NTri + 1, 4);
    // Layers keep their state, colour and line type.
    EXPECT_EQ(capa(d, QStringLiteral("Apagada")).Activa, 0);
    EXPECT_EQ(capa(d, QStringLiteral("Bordes")).Activa, -1);
    EXPECT_EQ(capa(d, QStringLiteral("Bordes")).Color, 255);
    EXPECT_EQ(capa(d, QStringLiteral("Bordes")).Tipo, 1);
    // Release 12 has a trace, which is not read; the later ones an ellipse, which is.
    EXPECT_LE(r.Omitidas, 1);
    EXPECT_EQ(r.Omitidas, r.Omitidas_Tipos.count(QStringLiteral("TRACE")) ? 1 : 0);
}

// The greatest distance from any of the points to the chain of points `a`.
double aparta(const std::vector<std::array<double, 3>>& puntos, const std::vector<std::array<double, 3>>& a) {
    double peor = 0;
    for (const auto& p : puntos) {
        double mejor = 1e300;
        for (size_t i = 0; i + 1 < a.size(); ++i) {
            const double dx = a[i + 1][0] - a[i][0], dy = a[i + 1][1] - a[i][1], dz = a[i + 1][2] - a[i][2];
            const double l2 = dx * dx + dy * dy + dz * dz;
            const double t = l2 > 0 ? std::clamp(((p[0] - a[i][0]) * dx + (p[1] - a[i][1]) * dy + (p[2] - a[i][2]) * dz) / l2, 0.0, 1.0) : 0;
            mejor = std::min(mejor, std::hypot(p[0] - a[i][0] - t * dx, p[1] - a[i][1] - t * dy, p[2] - a[i][2] - t * dz));
        }
        peor = std::max(peor, mejor);
    }
    return peor;
}

std::vector<std::array<double, 3>> vertices(const Dibujo& d, const Poli_Datos& p) {
    std::vector<std::array<double, 3>> v;
    for (int32_t j = 1; j <= p.NVertices; ++j) {
        const int32_t k = p.Vertices[j];
        v.push_back({d.Puntos.PtoX[k], d.Puntos.PtoY[k], d.Puntos.PtoZ[k]});
    }
    return v;
}

} // namespace

TEST(Dxf_Lee, TodasLasEntidadesDeUnDibujo2018) {
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(fichero("todas.dxf"), r, error)) << error.toStdString();
    comprueba_todas(r);
}

TEST(Dxf_Lee, LasVersionesQueEscribeEzdxf) {
    // Release 12 (2D polylines, texts), 2000 (code page), 2007 (UTF-8) and 2018.
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    QTemporaryDir dir;
    for (const char* v : {"R12", "R2000", "R2007", "R2018"}) {
        const QString ruta = dir.filePath(QString::fromLatin1(v) + QStringLiteral(".dxf"));
        QProcess q;
        q.start(py, {QStringLiteral(QLM_TEST_DATA "/dxf/hacer_dxf.py"), ruta, QString::fromLatin1(v)});
        ASSERT_TRUE(q.waitForFinished(60000));
        ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(f.readAll(), r, error)) << v << error.toStdString();
        SCOPED_TRACE(v);
        comprueba_todas(r);
    }
}

// A 2010 drawing with the entities a surveyor's drawing holds beyond lines and texts: ellipses
// and splines come in as polylines within a millimetre of the curve ezdxf draws, hatches as their
// closed outlines, the dimension by the lines and text of its block, the attribute values as
// texts, one 3D face as a model of one triangle; the kinds not read are named with their counts.
TEST(Dxf_Lee, CurvasSombreadosCotasAtributosYUnaCara) {
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    if (py.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("familias.dxf"));
    QProcess q;
    q.start(py, {QStringLiteral(QLM_TEST_DATA "/dxf/hacer_dxf.py"), ruta, QStringLiteral("familias")});
    ASSERT_TRUE(q.waitForFinished(60000));
    ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
    const QJsonObject ref = QJsonDocument::fromJson(q.readAllStandardOutput()).object();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(f.readAll(), r, error)) << error.toStdString();
    const Dibujo& d = r.Resultado.Dibujos[1];

    // Every curve and outline of the reference has a polyline of ours that keeps within a
    // millimetre of it both ways; the outlines of hatches are closed.
    const QJsonArray curvas = ref[QStringLiteral("curvas")].toArray();
    ASSERT_EQ(curvas.size(), 8);
    for (qsizetype c = 0; c < curvas.size(); ++c) {
        std::vector<std::array<double, 3>> e;
        for (const QJsonValue& v : curvas[c].toArray()) {
            const QJsonArray a = v.toArray();
            e.push_back({a[0].toDouble(), a[1].toDouble(), a[2].toDouble()});
        }
        double mejor = 1e300, ida = 0;
        const Poli_Datos* hallada = nullptr;
        for (int32_t i = 1; i <= d.Polilineas.NPol; ++i) {
            const auto v = vertices(d, d.Polilineas.Poli_Datos[i]);
            if (v.size() < 3) continue;
            const double vuelta = aparta(e, v);
            if (vuelta < mejor) mejor = vuelta, ida = aparta(v, e), hallada = &d.Polilineas.Poli_Datos[i];
        }
        SCOPED_TRACE(c);
        ASSERT_NE(hallada, nullptr);
        EXPECT_LT(mejor, 0.001);
        EXPECT_LT(ida, 0.001);
        RecordProperty("desvio_mm_" + std::to_string(c), std::to_string(std::max(mejor, ida) * 1000));
        if (c >= 6) EXPECT_EQ(hallada->Vertices[1], hallada->Vertices[hallada->NVertices]);
    }

    // Texts: the dimension's measure and the two attribute values, not their templates.
    QStringList textos;
    for (int32_t i = 1; i <= d.Textos.NTex; ++i) textos << d.Textos.Texto_Datos[i].Texto;
    for (const QJsonValue& t : ref[QStringLiteral("textos_cota")].toArray()) EXPECT_TRUE(textos.contains(t.toString())) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(QStringLiteral("P-12")));
    EXPECT_TRUE(textos.contains(QStringLiteral("101.25")));
    EXPECT_FALSE(textos.contains(QStringLiteral("NUM")));
    // The dimension's lines on its layer.
    int32_t en_cotas = 0;
    for (int32_t i = 1; i <= d.Polilineas.NPol; ++i)
        en_cotas += d.Capas.Capa_Datos[d.Polilineas.Poli_Datos[i].Capa].Nombre == u"Cotas";
    EXPECT_GE(en_cotas, 3);
    // One triangle: the last index is 0 and slot 0 holds the face.
    EXPECT_EQ(d.Triangulos.NTri, 0);
    ASSERT_EQ(d.Triangulos.Tri1.Limite_Superior(), 0);
    EXPECT_EQ(d.Puntos.PtoZ[d.Triangulos.Tri3[0]], 12);
    EXPECT_EQ(d.Visualizacion.Ver_Flags.Terreno.MDT_Ver, 1);
    // What is left out, named.
    EXPECT_EQ(Dxf_Omitidas_Texto(r), QStringLiteral("1 entidad RAY no leída\r\n2 entidades XLINE no leídas"));
    EXPECT_EQ(r.Omitidas, 3);
}

// Angles of any size are brought within a turn at once; numbers that are no finite number refuse
// the file naming their line.
TEST(Dxf_Lee, AngulosEnormesYNumerosNoFinitos) {
    const auto arco = [](const char* inicio, const char* radio = "5.0") {
        return QByteArray("0\nSECTION\n2\nENTITIES\n0\nARC\n8\n0\n10\n0.0\n20\n0.0\n30\n0.0\n40\n") + radio +
               "\n50\n" + inicio + "\n51\n90.0\n0\nENDSEC\n0\nEOF\n";
    };
    for (const char* a : {"1e30", "1e12", "-1e300", "720.0"}) {
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(arco(a), r, error)) << a << error.toStdString();
        ASSERT_EQ(r.Resultado.Dibujos[1].Polilineas.NPol, 1) << a;
        const auto& p = r.Resultado.Dibujos[1].Puntos;
        for (int32_t i = 1; i <= p.NPuntos; ++i) EXPECT_TRUE(std::isfinite(p.PtoX[i]) && std::isfinite(p.PtoY[i])) << a;
    }
    // 720 is 0: the quarter from east to north.
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(arco("720.0"), r, error));
    const auto& p = r.Resultado.Dibujos[1].Puntos;
    EXPECT_NEAR(p.PtoX[1], 5, 1e-12);
    EXPECT_NEAR(p.PtoY[3], 5, 1e-12);

    struct Caso {
        QByteArray bytes;
        const char* mensaje;
    };
    const Caso casos[] = {
        {arco("-inf"), "La línea 18 tiene un número que no es finito: -inf"},
        {arco("nan"), "La línea 18 tiene un número que no es finito: nan"},
        {arco("0.0", "1e999"), "La línea 16 tiene un número que no es finito: 1e999"},
    };
    for (const Caso& c : casos) {
        Dxf_Lectura x;
        EXPECT_FALSE(Dxf_Lee(c.bytes, x, error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mensaje))) << c.mensaje << " / " << error.toStdString();
        EXPECT_EQ(x.Resultado.NDibujos, 0);
    }
    // A number too small to hold is 0, not an error.
    EXPECT_TRUE(Dxf_Lee(arco("1e-999"), r, error)) << error.toStdString();
}

// Curves hundreds of kilometres long ask for thousands of chords each in a few bytes: the points
// made for them keep within the reader's memory (24 MB and 256 bytes a byte of the file, at 160
// bytes a point and 8 its place in a polyline), the first curves keep within the sagitta and those
// past the allowance are drawn with a few chords still on the curve, and the message counts them
// (every ellipse of 1,000 km, which alone asks for more than the allowance).
TEST(Dxf_Lee, CurvasLargasDentroDeLaMemoriaDeLaLectura) {
    struct Caso {
        Curvas_Largas tipo;
        int n;
        int64_t curvas;
        bool todas = false;                // each asks for more than the whole allowance: all are counted
    };
    for (const Caso& c : {Caso{Curvas_Largas::Bultos, 500, 499}, Caso{Curvas_Largas::Elipses, 600, 600, true},
                          Caso{Curvas_Largas::Splines, 600, 600}, Caso{Curvas_Largas::Polilineas, 700, 1400}}) {
        SCOPED_TRACE(int(c.tipo));
        const QByteArray dxf = Dxf_Curvas_Largas(c.tipo, c.n);
        Dxf_Lectura r;
        QString error;
        ASSERT_TRUE(Dxf_Lee(dxf, r, error)) << error.toStdString();
        const Dibujo& d = r.Resultado.Dibujos[1];
        EXPECT_LE(168.0 * d.Puntos.NPuntos, double(24 << 20) + 256.0 * double(dxf.size()));
        EXPECT_GT(r.Curvas_Recortadas, 0);
        if (c.todas) {
            EXPECT_EQ(r.Curvas_Recortadas, c.curvas);
        } else {
            EXPECT_LT(r.Curvas_Recortadas, c.curvas);
        }
        EXPECT_TRUE(Dxf_Omitidas_Texto(r).contains(Texto_Millares(double(r.Curvas_Recortadas)).mid(1) +
                                                   QStringLiteral(" curvas dibujadas con menos cuerdas, pasado el límite de memoria de la lectura")));
    }
    // The polyline's half circles all lie on one circle of 5 km: every vertex on it, the first
    // chords within the sagitta, the last half circle in equal chords, more than four: what the
    // polyline's own bytes pay for.
    Dxf_Lectura r;
    QString error;
    ASSERT_TRUE(Dxf_Lee(Dxf_Curvas_Largas(Curvas_Largas::Bultos, 500), r, error));
    const Dibujo& d = r.Resultado.Dibujos[1];
    ASSERT_EQ(d.Polilineas.NPol, 1);
    const auto v = vertices(d, d.Polilineas.Poli_Datos[1]);
    ASSERT_GT(v.size(), 3000u);
    const auto flecha = [&](size_t i) {
        const double c = std::hypot(v[i + 1][0] - v[i][0], v[i + 1][1] - v[i][1]);
        return 5000 - std::sqrt(5000.0 * 5000 - c * c / 4);
    };
    for (const auto& p : v) EXPECT_NEAR(std::hypot(p[0] - 5000, p[1]), 5000, 1e-6);
    for (size_t i = 0; i < 3000; ++i) EXPECT_LE(flecha(i), Dxf_Flecha * (1 + 1e-9)) << i;
    size_t ultimo = v.size() - 2;   // the file's last vertex but one, where the last half circle begins
    while (ultimo > 0 && std::fabs(v[ultimo][1]) > 1e-9) --ultimo;
    const size_t cuerdas = v.size() - 1 - ultimo;
    EXPECT_GT(cuerdas, 4u);
    for (size_t i = ultimo; i + 1 < v.size(); ++i)
        EXPECT_NEAR(flecha(i), 5000 * (1 - std::cos(std::numbers::pi / double(2 * cuerdas))), 1e-6) << i;

    // A road drawing of 12 lines of 150 straights and 150 arcs (140 KB as light polylines, 224 KB
    // as 2D polylines) asks for more chords than the allowance for curves. Past it every arc still
    // keeps within a few centimetres of its chords, and the memory within the reader's.
    const auto lineas = Carretera_Lineas(12, 150);
    for (const bool vertices_aparte : {false, true}) {
        SCOPED_TRACE(vertices_aparte);
        const QByteArray dxf = Dxf_Carretera(lineas, vertices_aparte);
        Dxf_Lectura rc;
        ASSERT_TRUE(Dxf_Lee(dxf, rc, error)) << error.toStdString();
        const Dibujo& dc = rc.Resultado.Dibujos[1];
        ASSERT_EQ(dc.Polilineas.NPol, 12);
        EXPECT_LE(168.0 * dc.Puntos.NPuntos, double(24 << 20) + 256.0 * double(dxf.size()));
        EXPECT_GT(rc.Curvas_Recortadas, 0);
        double peor = 0;
        for (int32_t i = 1; i <= 12; ++i) {
            SCOPED_TRACE(i);
            const auto w = vertices(dc, dc.Polilineas.Poli_Datos[i]);
            const auto& l = lineas[size_t(i - 1)];
            const auto es = [](const std::array<double, 3>& p, const Vertice_Bulto& q) {
                return std::fabs(p[0] - q.x) < 1e-6 && std::fabs(p[1] - q.y) < 1e-6;
            };
            ASSERT_TRUE(es(w.front(), l.front()));
            // The chords from file vertex j to the next, on the circle its bulge gives.
            size_t j = 0;
            for (size_t k = 1; k < w.size() && j + 1 < l.size(); ++k) {
                const Vertice_Bulto &a = l[j], &b = l[j + 1];
                if (a.bulto != 0) {
                    const double radio = std::hypot(b.x - a.x, b.y - a.y) / (2 * std::sin(2 * std::atan(std::fabs(a.bulto))));
                    const double c = std::hypot(w[k][0] - w[k - 1][0], w[k][1] - w[k - 1][1]);
                    peor = std::max(peor, radio - std::sqrt(radio * radio - c * c / 4));
                }
                if (es(w[k], b)) ++j;
            }
            EXPECT_EQ(j + 1, l.size());
        }
        EXPECT_LT(peor, 0.05);
    }
}

// Long curves keep their half millimetre while the file's allowance for chords lasts, however many
// chords that takes, and every curve drawn coarser is counted: whole ellipses whose major semi-axis
// is 2.5 and 8 km, a spline 10 km long that bends every 250 m, each asking for more than four
// thousand chords; then forty of the 8 km ellipses, which ask for more than the allowance. (The
// spline's chords are chosen by looking at three points of each, which may leave a hundredth more
// than the half millimetre.)
TEST(Dxf_Lee, CurvasLargasEnMedioMilimetroOContadas) {
    const auto elipse = [](double cx, double a) {
        return QStringLiteral("0\nELLIPSE\n8\n0\n10\n%1\n20\n0\n30\n0\n11\n%2\n21\n0\n31\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n")
            .arg(cx)
            .arg(a);
    };
    // The spline's control points: 41 of them 250 m apart, 200 m either side.
    Nurbs_Dxf nurbs;
    QString spline = QStringLiteral("0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n45\n73\n41\n");
    for (int k = 0; k < 45; ++k) nurbs.Nudos.push_back(std::clamp(k - 3, 0, 38));
    for (double u : nurbs.Nudos) spline += QStringLiteral("40\n%1\n").arg(u);
    for (int k = 0; k < 41; ++k) {
        nurbs.Control.push_back({250.0 * k, k % 2 ? 200.0 : -200.0, 0});
        spline += QStringLiteral("10\n%1\n20\n%2\n30\n0\n").arg(250 * k).arg(k % 2 ? 200 : -200);
    }
    // How far a polyline strays from the curve it stands for: for an ellipse about (cx, 0) of
    // semi-axes a and a / 2, between each chord's ends along the ellipse; for the spline, from each
    // point of the curve drawn to a micrometre to the chord beside it.
    const auto de_elipse = [](const std::vector<std::array<double, 3>>& v, double cx, double a) {
        double peor = 0;
        for (size_t k = 0; k + 1 < v.size(); ++k) {
            double t0 = std::atan2(v[k][1] / (a / 2), (v[k][0] - cx) / a), t1 = std::atan2(v[k + 1][1] / (a / 2), (v[k + 1][0] - cx) / a);
            if (t1 < t0) t1 += 2 * std::numbers::pi;
            const double dx = v[k + 1][0] - v[k][0], dy = v[k + 1][1] - v[k][1], l = std::hypot(dx, dy);
            for (int i = 1; i < 16; ++i) {
                const double t = t0 + (t1 - t0) * i / 16, x = cx + a * std::cos(t) - v[k][0], y = a / 2 * std::sin(t) - v[k][1];
                peor = std::max(peor, std::fabs(x * dy - y * dx) / l);
            }
        }
        return peor;
    };
    Presupuesto_Curvas sin_limite(int64_t(1) << 40);
    const std::vector<Punto_3D> fina = Nurbs_Puntos(nurbs, sin_limite, 1e-6);
    const auto de_spline = [&](const std::vector<std::array<double, 3>>& v) {
        // Each vertex drawn lies on the curve: the points of the fine curve between a chord's two
        // ends are those it stands for.
        const auto cerca = [&](size_t desde, const std::array<double, 3>& q) {
            size_t m = desde;
            for (size_t i = desde; i < fina.size() && i < m + 64; ++i)
                if (std::hypot(fina[i][0] - q[0], fina[i][1] - q[1]) < std::hypot(fina[m][0] - q[0], fina[m][1] - q[1])) m = i;
            return m;
        };
        double peor = 0;
        size_t i0 = cerca(0, v[0]);
        for (size_t k = 0; k + 1 < v.size(); ++k) {
            const size_t i1 = cerca(i0, v[k + 1]);
            const double dx = v[k + 1][0] - v[k][0], dy = v[k + 1][1] - v[k][1], l = std::hypot(dx, dy);
            for (size_t i = i0; i <= i1; ++i)
                peor = std::max(peor, std::fabs((fina[i][0] - v[k][0]) * dy - (fina[i][1] - v[k][1]) * dx) / l);
            i0 = i1;
        }
        return peor;
    };
    struct Caso {
        int elipses;
        bool con_spline;
    };
    for (const Caso c : {Caso{0, true}, Caso{2, false}, Caso{40, false}}) {
        SCOPED_TRACE(c.elipses);
        QString e = c.con_spline ? spline : QString();
        for (int k = 0; k < c.elipses; ++k) e += elipse(20000.0 * k, k == 0 && c.elipses == 2 ? 2500 : 8000);
        Dxf_Lectura r;
        QString error;
        const QByteArray dxf = Dxf_Fichero(QString(), e);
        ASSERT_TRUE(Dxf_Lee(dxf, r, error)) << error.toStdString();
        const Dibujo& d = r.Resultado.Dibujos[1];
        ASSERT_EQ(d.Polilineas.NPol, c.elipses + (c.con_spline ? 1 : 0));
        int64_t gruesas = 0;
        for (int32_t i = 1; i <= d.Polilineas.NPol; ++i) {
            const auto v = vertices(d, d.Polilineas.Poli_Datos[i]);
            const double a = c.elipses == 2 && i == 1 ? 2500 : 8000;
            const double flecha = c.con_spline ? de_spline(v) : de_elipse(v, 20000.0 * (i - 1), a);
            RecordProperty("flecha_mm_" + std::to_string(c.elipses) + "_" + std::to_string(i), std::to_string(flecha * 1000));
            if (c.elipses < 40) EXPECT_LE(flecha, Dxf_Flecha * 1.01) << i << ": " << v.size() << " vertices";
            gruesas += flecha > Dxf_Flecha * 1.01;
        }
        EXPECT_LE(168.0 * d.Puntos.NPuntos, double(24 << 20) + 256.0 * double(dxf.size()));
        EXPECT_EQ(r.Curvas_Recortadas, gruesas);
        if (c.elipses == 40) {
            EXPECT_GT(gruesas, 0);
            EXPECT_LT(gruesas, 40);
        }
    }
}

// Through the command: the kinds left out are named once the drawing is in, the single 3D face
// is a terrain model that shows; written out again, ezdxf reads every family back.
TEST(Dxf_Lee, LaOrdenNombraLoOmitidoYLaCaraEsUnModelo) {
    Guion().ficheros.push_back(QStringLiteral(QLM_TEST_DATA "/dxf/familias.dxf"));
    Guion().respuestas.push_back(msg::RespOk);
    Guion().respuestas.push_back(msg::RespSi);   // the repeated points go: the face keeps its corners
    const int32_t n = Doc.NDibujos;
    Leer_DXF();
    ASSERT_GT(Doc.NDibujos, n);
    ASSERT_EQ(Doc.Dibujo_Actual, n + 1);
    const auto& m = Guion().mostrados;
    const auto aviso = std::find_if(m.begin(), m.end(), [](const auto& x) { return x.texto.contains(QStringLiteral("no leída")); });
    ASSERT_NE(aviso, m.end());
    EXPECT_TRUE(aviso->texto.startsWith(QStringLiteral("1 entidad RAY no leída\r\n2 entidades XLINE no leídas\r\n\r\n")));
    EXPECT_TRUE(aviso->texto.endsWith(QLatin1String("familias.dxf")));
    EXPECT_EQ(aviso->titulo, QStringLiteral("Leer DXF"));
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Ver_Flags.Terreno.MDT_Ver, 1);
    ASSERT_LE(W.Tri3[0], W.NPuntos);
    EXPECT_EQ(W.PtoZ[W.Tri1[0]] + W.PtoZ[W.Tri2[0]] + W.PtoZ[W.Tri3[0]], 33);

    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("vuelta.dxf"));
    Guion().ficheros.push_back(ruta);
    Respuesta_Propiedades o;
    for (int c : {2, 3, 4, 6, 7, 10}) o.valores[c] = QStringLiteral("1");
    o.valores[5] = o.valores[8] = QStringLiteral("0");
    Guion().propiedades.push_back(o);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    ASSERT_TRUE(QFile::exists(ruta));
    const QJsonObject e = Ezdxf(ruta, QStringLiteral("a=d.audit()\nm=d.modelspace()\n"
                                                     "print(json.dumps({'errores':len(a.errors),'caras':len(m.query('3DFACE')),"
                                                     "'polilineas':len(m.query('POLYLINE')),'textos':sorted(t.dxf.text for t in m.query('TEXT'))}))\n"));
    if (e.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(e[QStringLiteral("errores")].toInt(), 0);
    EXPECT_EQ(e[QStringLiteral("caras")].toInt(), 1);
    EXPECT_EQ(e[QStringLiteral("polilineas")].toInt(), W.NPol - de_tipo(Doc.Dibujos[n + 1], 2) - de_tipo(Doc.Dibujos[n + 1], 3));
    const QJsonArray t = e[QStringLiteral("textos")].toArray();
    for (const char* x : {"25", "P-12", "101.25"}) EXPECT_TRUE(t.contains(QString::fromLatin1(x))) << x;
}

TEST(Dxf_Lee, LoExportadoVuelve) {
    Plano_Completo();
    W.Ver_Flags.Terreno.MDT_Ver = 0;   // no triangles, no arrows: the faces come from the solid
    Crea_Texto(QStringLiteral("Cota"), 50, 400, 50, 2, QString(), 0, 0);
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("ida.dxf"));
    Guion().ficheros.push_back(ruta);
    Respuesta_Propiedades o;
    for (int c : {2, 3, 6, 7, 10}) o.valores[c] = QStringLiteral("1");
    o.valores[4] = o.valores[5] = o.valores[8] = QStringLiteral("0");
    Guion().propiedades.push_back(o);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    Quiloma_Haz1();
    const Dibujo antes = Doc.Dibujos[1];

    const int32_t n = Doc.NDibujos;
    Guion().ficheros.push_back(ruta);
    Guion().respuestas.push_back(msg::RespNo);   // keep the repeated points
    Leer_DXF();
    // The plan and its block after the drawings of the work.
    ASSERT_EQ(Doc.NDibujos, n + 2);
    EXPECT_EQ(Doc.Dibujo_Actual, n + 1);
    const Dibujo& d = Doc.Dibujos[n + 1];
    EXPECT_EQ(d.Nombre, QStringLiteral("ida.dxf"));
    EXPECT_EQ(Doc.Dibujos[n + 2].Nombre, QStringLiteral("ARBOL"));
    EXPECT_EQ(Doc.Dibujos[n + 2].Polilineas.NPol, 1);
    // Every point of the plan comes back as a point, the polylines' vertices as points of their
    // own: the question counts them as repeated.
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Puntos repetidos"));
    // The polylines of every kind that are written, the texts, the references and the solid.
    // The circles by centre and by diameter come back by centre; the circle of three vertices is
    // not written. Plain polylines: the open one, the three points in line, the outline of the
    // solid, and the four sides of the frame the text painter draws about the lines of "a#b#c".
    EXPECT_EQ(de_tipo(antes, 2) + de_tipo(antes, 4), 3);
    EXPECT_EQ(de_tipo(d, 2), 2);
    EXPECT_EQ(de_tipo(d, 3), 1);
    EXPECT_EQ(de_tipo(d, 0), 7);
    // The texts; a one-line text hangs from the top of its cell in the file and stands on its
    // point again when read.
    ASSERT_EQ(d.Textos.NTex, 4);
    const Texto_Datos& cota = d.Textos.Texto_Datos[4];
    ASSERT_EQ(cota.Texto, QStringLiteral("Cota"));
    EXPECT_NEAR(cota.X, 50, 1e-6);
    EXPECT_NEAR(cota.Y, 400, 1e-6);
    EXPECT_NEAR(cota.Orientacion, 50, 1e-9);
    int32_t refs = 0;
    for (int32_t i = 1; i <= d.Puntos.NPuntos; ++i) refs += d.Puntos.PtoCod[i].startsWith(QLatin1String("**ARBOL"));
    EXPECT_EQ(refs, 2);
    EXPECT_EQ(d.Triangulos.NTri + 1, 2);
    // Heights kept.
    double zmax = 0;
    for (int32_t i = 1; i <= d.Puntos.NPuntos; ++i) zmax = std::max(zmax, d.Puntos.PtoZ[i]);
    EXPECT_EQ(zmax, 30);
}

TEST(Dxf_Lee, FicherosDanadosDanUnMensajeYNoCambianNada) {
    struct Caso {
        const char* bytes;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"AutoCAD Binary DXF\r\n\x1a", "binario"},
        {"esto no es un dxf\nni de lejos\n", "no es un código de grupo"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\n1.0\n 20\n", "termina a mitad"},
        {"  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\n1.0\n 20\n2.0\n", "incompleto"},
        {"", "ninguna sección"},
        {"  0\nLINE\n  8\n0\n  0\nEOF\n", "se esperaba SECTION"},
    };
    for (const Caso& c : casos) {
        Dxf_Lectura r;
        QString error;
        EXPECT_FALSE(Dxf_Lee(QByteArray(c.bytes), r, error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.mensaje))) << c.mensaje << " / " << error.toStdString();
        EXPECT_EQ(r.Resultado.NDibujos, 0);
    }

    // Through the command: the message names the file, and the work stays as it was.
    Plano_Completo();
    Quiloma_Haz1();
    const Documento antes = Doc;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("roto.dxf"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fichero("todas.dxf").left(5000));
    f.close();
    Guion().ficheros.push_back(ruta);
    Leer_DXF();
    EXPECT_EQ(Doc, antes);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_TRUE(Guion().mostrados.back().texto.contains(ruta));
    EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Leer DXF"));

    // A cancelled dialog adds nothing and asks nothing.
    auto mensajes = [] {
        return std::count_if(Guion().mostrados.begin(), Guion().mostrados.end(),
                             [](const auto& m) { return m.tipo == QLatin1String("mensaje"); });
    };
    const auto n = mensajes();
    Leer_DXF();
    EXPECT_EQ(Doc.NDibujos, antes.NDibujos);
    EXPECT_EQ(mensajes(), n);
}
