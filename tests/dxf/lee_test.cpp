// DXF drawings read: every entity kind of a drawing written by another program, what our own
// export writes coming back, and damaged files refused with a message and nothing lost.
#include "core/empaquetado.h"
#include "dxf/prueba_dxf.h"
#include "exchange/dxf_exporta.h"
#include "exchange/dxf_importa.h"
#include "exchange/lector_dxf.h"
#include "qlm_rutas.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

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
    // Polylines: the line, the light polyline, the 3D polyline (kind 0), the circle (2), the arc (3).
    EXPECT_EQ(de_tipo(d, 0), 3);
    EXPECT_EQ(de_tipo(d, 2), 1);
    EXPECT_EQ(de_tipo(d, 3), 1);
    EXPECT_EQ(d.Polilineas.NPol, 5);
    // The light polyline is closed on its first vertex, its bulged first side a half circle in
    // chords at its elevation.
    const Poli_Datos* lw = nullptr;
    for (int32_t i = 1; i <= d.Polilineas.NPol; ++i)
        if (d.Polilineas.Poli_Datos[i].NVertices > 5) lw = &d.Polilineas.Poli_Datos[i];
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(lw->Vertices[1], lw->Vertices[lw->NVertices]);
    const auto& p = d.Puntos;
    const int32_t medio = lw->Vertices[1 + 9];   // 18 chords of the half circle: the ninth is its middle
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
    // The ellipse is not a kind the reader takes.
    EXPECT_EQ(r.Omitidas, 1);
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
