// The drawing to DXF: every family on its layer, the options honoured, heights or none, blocks
// defined once, and the drawing left as it was; ezdxf judges the file.
#include "dxf/prueba_dxf.h"
#include "work/empaquetado.h"
#include "commands/despachador.h"
#include "commands/dxf_exporta.h"
#include "core/codigos_orden.h"
#include "core/dibujo_datos1.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"

#include <QFile>
#include <QProcess>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// Answers the options dialog: every family on, point labels off, heights as asked.
void opciones(bool tres_d) {
    Respuesta_Propiedades r;
    for (int c : {2, 3, 4, 5, 6, 7, 8}) r.valores[c] = QStringLiteral("1");
    r.valores[10] = tres_d ? QStringLiteral("1") : QStringLiteral("0");
    r.valores[11] = QStringLiteral("0");
    Guion().propiedades.push_back(r);
}

const char* kCuentas =
    "a=d.audit()\n"
    "m=d.modelspace()\n"
    "c={}\n"
    "for e in m: c[e.dxftype()]=c.get(e.dxftype(),0)+1\n"
    "t=sorted((e.dxf.text,round(e.dxf.insert[1],3),round(e.dxf.rotation,3)) for e in m.query('TEXT'))\n"
    "ins=[(e.dxf.name,round(e.dxf.rotation,3),e.dxf.xscale) for e in m.query('INSERT')]\n"
    "p=[[list(v.dxf.location) for v in e.vertices] for e in m.query('POLYLINE') if e.dxf.layer=='Bordes']\n"
    "print(json.dumps({'errores':len(a.errors),'cuentas':c,'capas':sorted(l.dxf.name for l in d.layers),\n"
    "  'apagada':d.layers.get('Apagada').is_off(),'tipo':d.layers.get('Bordes').dxf.linetype,\n"
    "  'textos':t,'inserts':ins,'bloques':sorted(b.name for b in d.blocks if not b.name.startswith('*')),\n"
    "  'bordes':p,'arcos':[[round(e.dxf.start_angle%360,3),round(e.dxf.end_angle%360,3),round(e.dxf.radius,3)] for e in m.query('ARC')],\n"
    "  'circulos':sorted(round(e.dxf.radius,3) for e in m.query('CIRCLE')),\n"
    "  'caras':sorted(e.dxf.layer for e in m.query('3DFACE'))}))\n";

} // namespace

TEST(Dxf_Exporta, TodasLasFamiliasQueLeeEzdxf) {
    Plano_Completo();
    const Dibujo antes = Mete();
    QTemporaryDir dir;
    Guion().ficheros.push_back(dir.filePath(QStringLiteral("plano")));
    opciones(true);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    const QString ruta = dir.filePath(QStringLiteral("plano.dxf"));
    ASSERT_TRUE(QFile::exists(ruta));
    // The drawing is back as it was: same entities, no faces or triangles left behind.
    EXPECT_FALSE(Trabajo_Difiere_De(antes));
    EXPECT_EQ(W.NTri, 1);

    const QJsonObject o = Ezdxf(ruta, QString::fromLatin1(kCuentas));
    if (o.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(o["errores"].toInt(), 0);
    const QJsonObject c = o["cuentas"].toObject();
    EXPECT_EQ(c["POINT"].toInt(), W.NPuntos);
    // The open polyline, the three points in line, the block's line is inside the block; the
    // slope arrows' shafts and heads on their layer.
    EXPECT_EQ(c["CIRCLE"].toInt(), 2);
    EXPECT_EQ(c["ARC"].toInt(), 1);
    EXPECT_EQ(c["INSERT"].toInt(), 2);
    // Two triangles of the model and one face of the solid square.
    EXPECT_EQ(c["3DFACE"].toInt(), 3);
    EXPECT_EQ(o["caras"].toArray().size(), 3);
    EXPECT_EQ(o["caras"].toArray()[0].toString(), QStringLiteral("0"));
    // "a#b#c" as three texts half a height, 1.8 and 3.1 heights above the stored point; the text
    // on the layer that is off is not written.
    const QJsonArray t = o["textos"].toArray();
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].toArray()[0].toString(), QStringLiteral("a"));
    EXPECT_DOUBLE_EQ(t[0].toArray()[1].toDouble(), 206.2);
    EXPECT_DOUBLE_EQ(t[1].toArray()[1].toDouble(), 203.6);
    EXPECT_DOUBLE_EQ(t[2].toArray()[1].toDouble(), 201.0);
    EXPECT_DOUBLE_EQ(t[0].toArray()[2].toDouble(), 0.0);
    // Layers with their state and line type.
    const QJsonArray capas = o["capas"].toArray();
    for (const char* n : {"0", "Bordes", "Apagada", "Copa", "Cv", "Cvd", "TRI", "FLECHAS_PTE"})
        EXPECT_TRUE(capas.contains(QString::fromLatin1(n))) << n;
    EXPECT_TRUE(o["apagada"].toBool());
    EXPECT_EQ(o["tipo"].toString(), QStringLiteral("DASHED"));
    // One definition for two references; 100 gons turn to -90 degrees.
    EXPECT_EQ(o["bloques"].toArray(), QJsonArray{QStringLiteral("ARBOL")});
    const QJsonArray ins = o["inserts"].toArray();
    ASSERT_EQ(ins.size(), 2);
    EXPECT_EQ(ins[0].toArray()[1].toDouble(), -90.0);
    EXPECT_EQ(ins[0].toArray()[2].toDouble(), 2.0);
    EXPECT_EQ(ins[1].toArray()[1].toDouble(), 0.0);
    // The open 3D polyline keeps its heights; the three points in line go out as a polyline.
    const QJsonArray bordes = o["bordes"].toArray();
    ASSERT_GE(bordes.size(), 2);
    EXPECT_EQ(bordes[0].toArray()[2].toArray()[2].toDouble(), 3.0);
    EXPECT_EQ(bordes[1].toArray().size(), 3);
    // The arc through (10,0), (0,10), (-10,0): radius 10 from 0 to 180 degrees.
    EXPECT_EQ(QJsonDocument(o["arcos"].toArray()).toJson(QJsonDocument::Compact), QByteArray("[[0,180,10]]"));
    EXPECT_EQ(o["circulos"].toArray(), (QJsonArray{5.0, 5.0}));
}

TEST(Dxf_Exporta, EnPlantaTodasLasCotasSonCero) {
    Plano_Completo();
    QTemporaryDir dir;
    Guion().ficheros.push_back(dir.filePath(QStringLiteral("plano.dxf")));
    opciones(false);
    int16_t tres_d = 0;
    DXF_Exporta(tres_d);
    const QJsonObject o = Ezdxf(dir.filePath(QStringLiteral("plano.dxf")),
                                QStringLiteral("m=d.modelspace()\n"
                                               "z=[v.dxf.location[2] for e in m.query('POLYLINE') for v in e.vertices]\n"
                                               "z+=[c[2] for e in m.query('3DFACE') if e.dxf.layer=='TRI' for c in (e.dxf.vtx0,e.dxf.vtx1,e.dxf.vtx2)]\n"
                                               "z+=[e.dxf.location[2] for e in m.query('POINT')]\n"
                                               "print(json.dumps({'n':len(z),'max':max(abs(x) for x in z)}))\n"));
    if (o.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_GT(o["n"].toInt(), 10);
    EXPECT_EQ(o["max"].toDouble(), 0.0);
}

TEST(Dxf_Exporta, VacioCanceladoYDialogoRechazado) {
    // An empty drawing says so and asks nothing.
    Obra_Textos();
    int16_t tres_d = 0;
    DXF_Exporta(tres_d);
    ASSERT_FALSE(Guion().mostrados.empty());
    EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("El dibujo está vacio"));
    EXPECT_TRUE(Guion().peticiones_fichero.empty());

    // Options refused: nothing is written and the drawing is as it was.
    Plano_Completo();
    const Dibujo antes = Mete();
    QTemporaryDir dir;
    Guion().ficheros.push_back(dir.filePath(QStringLiteral("no.dxf")));
    Guion().propiedades.push_back({true, {}});
    DXF_Exporta(tres_d);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no.dxf"))));
    EXPECT_FALSE(Trabajo_Difiere_De(antes));
    EXPECT_EQ(Guion().peticiones_fichero.back().titulo, QStringLiteral("Guardar DXF:"));
}

TEST(Dxf_Exporta, OgrinfoCuentaLasEntidades) {
    QProcess q;
    q.start(QStringLiteral("ogrinfo"), {QStringLiteral("--version")});
    if (!q.waitForFinished(60000) || q.exitCode() != 0) GTEST_SKIP() << "gdal-bin is not installed";
    Plano_Completo();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("plano.dxf"));
    Guion().ficheros.push_back(ruta);
    opciones(true);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    q.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), ruta});
    ASSERT_TRUE(q.waitForFinished(60000));
    const QString s = QString::fromUtf8(q.readAllStandardOutput());
    ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
    const qsizetype k = s.indexOf(QStringLiteral("Feature Count: "));
    ASSERT_GE(k, 0) << s.toStdString();
    const int n = s.mid(k + 15).section(u'\n', 0, 0).toInt();
    // Every entity is a feature, the block's one line standing for each reference.
    const QJsonObject o = Ezdxf(ruta, QStringLiteral("print(json.dumps({'n':len(d.modelspace())}))\n"));
    if (o.isEmpty()) EXPECT_GT(n, 40);
    else EXPECT_EQ(n, o["n"].toInt());
}

TEST(Dxf_Exporta, SolidosSinModeloDanCarasYElModeloNoCambia) {
    // Solids go out as 3D faces although the drawing has no terrain model: a square as one
    // four-corner face, a pentagon as the triangles of its own triangulation.
    Obra_Textos();
    Poli_Tipo(-71, {{0, 0, 1}, {10, 0, 1}, {10, 10, 2}, {0, 10, 2}, {0, 0, 1}});
    Poli_Tipo(-71, {{20, 0, 0}, {30, 0, 0}, {34, 8, 1}, {25, 14, 2}, {16, 8, 1}, {20, 0, 0}});
    const Dibujo antes = Mete();
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("solidos.dxf"));
    Guion().ficheros.push_back(ruta);
    opciones(true);
    int16_t tres_d = -1;
    DXF_Exporta(tres_d);
    EXPECT_FALSE(Trabajo_Difiere_De(antes));
    EXPECT_EQ(W.NTri, 0);
    EXPECT_EQ(W.Tri1.Limite_Superior(), antes.Triangulos.Tri1.Limite_Superior());
    const QJsonObject o = Ezdxf(ruta, QStringLiteral("f=list(d.modelspace().query('3DFACE'))\n"
                                                     "print(json.dumps({'n':len(f)}))\n"));
    if (o.isEmpty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ(o["n"].toInt(), 4);
}

// An export reads the work: a work as saved, with a road axis (whose drawing the export adds for
// the file) or without, with the hidden data drawing or without it, is left as saved, with no
// drawing added, no change counted and nothing to save, whether it is exported or its export
// refused.
TEST(Dxf_Exporta, LaObraGuardadaQuedaSinCambios) {
    for (const bool eje : {false, true})
    for (const bool datos1 : {false, true})
    for (const bool acepta : {true, false}) {
        SCOPED_TRACE(std::string(eje ? "an axis, " : "") + (datos1 ? "with" : "without") + " the data drawing, " +
                     (acepta ? "exported" : "options refused"));
        // A survey of points, a polyline and a text: the work as a load leaves it (packed), then
        // the repairs of the first command, which are no change.
        Obra_Textos();
        Capa_Anade(QStringLiteral("Bordes"), -1, 255, 1);
        Poli_Tipo(0, {{10, 10, 1}, {20, 10, 2}, {20, 30, 3}}, 1);
        Crea_Texto(QStringLiteral("cota"), 100, 200, 0, 2, QString(), 0, 0);
        if (eje) Poli_Tipo(-3001, {{300, 0, 0}, {300, 300, 0}, {600, 600, 0}}, 1);
        if (datos1) Dibujo_DATOS1(QString());
        Quiloma_Haz();
        Trabajo_Guardado();
        Ejecuta_Orden(QString(Cod::Ver_todo));
        ASSERT_EQ(Fichero_Estado.Cambios, 0);
        const Documento antes = Doc;
        QTemporaryDir dir;
        Guion().ficheros.push_back(dir.filePath(QStringLiteral("plano.dxf")));
        if (acepta) opciones(true);
        else Guion().propiedades.push_back({true, {}});
        Ejecuta_Orden(QString(Cod::Exportar_DXF_en_3D));
        EXPECT_EQ(QFile::exists(dir.filePath(QStringLiteral("plano.dxf"))), acepta);
        EXPECT_EQ(Fichero_Estado.Cambios, 0);
        EXPECT_EQ(Doc.NDibujos, antes.NDibujos);
        EXPECT_EQ(Doc.Dibujo_Actual, antes.Dibujo_Actual);
        for (int32_t i = 1; i <= std::min(Doc.NDibujos, antes.NDibujos); ++i) {
            EXPECT_EQ(Doc.Dibujos[i].Tipo, antes.Dibujos[i].Tipo) << i;
            EXPECT_EQ(Doc.Dibujos[i].Nombre, antes.Dibujos[i].Nombre) << i;
        }
        EXPECT_FALSE(Trabajo_Difiere_De(antes.Dibujos[1]));
        const size_t mostrados = Guion().mostrados.size();
        EXPECT_TRUE(Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1));
        EXPECT_EQ(Guion().mostrados.size(), mostrados) << "asked to save an unchanged work";

        // A change after it is asked about.
        Punto_crea(QStringLiteral("N"), 500, 500, 1, QString(), 1);
        Guion().respuestas.push_back(msg::RespNo);
        EXPECT_TRUE(Guardar_Si_Hay_Cambios(QStringLiteral("Abrir fichero de Quiloma:"), -1));
        ASSERT_EQ(Guion().mostrados.size(), mostrados + 1);
        EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("¿Quieres guardar los cambios?"));
    }
}
