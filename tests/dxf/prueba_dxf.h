// Shared by the DXF tests: a plan with one of every entity family the export writes, and ezdxf
// run on a file.
#pragma once

#include "work/constructores.h"
#include "core/estado.h"
#include "prueba_util.h"
#include "textos/obra_textos.h"

#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace qlm::prueba {

// A polyline of the given kind through new points (heights z).
inline int32_t Poli_Tipo(int32_t tipo, std::initializer_list<std::array<double, 3>> xyz, int32_t capa = 0) {
    Arreglo<int32_t> v;
    v.Redim(int32_t(xyz.size()));
    int32_t k = 0;
    for (const auto& p : xyz) {
        Punto_crea(QString(), p[0], p[1], p[2], QString(), capa);
        v[++k] = W.NPuntos;
    }
    v[0] = tipo;
    Pol_crea_de_Ptos(k, v, capa);
    return W.NPol;
}

// The plan: layers "0", "Bordes" (red, dashed) and "Apagada" (off); a terrain model of two
// triangles; an open 3D polyline, a circle by centre, a circle by diameter, an arc, three points
// in line given as a circle, a circle with too many vertices; a solid square; a text in three
// lines and a text on the layer that is off; two references to the block drawing "Arbol".
inline void Plano_Completo() {
    Obra_Textos();
    Capa_Anade(QStringLiteral("Bordes"), -1, 255, 1);
    Capa_Anade(QStringLiteral("Apagada"), 0, 0xFF0000, 0);
    W.CapaActual = 1;
    // Terrain: (0,0,10) (100,0,20) (100,100,30) (0,100,15).
    for (auto [x, y, z] : {std::array<double, 3>{0, 0, 10}, {100, 0, 20}, {100, 100, 30}, {0, 100, 15}})
        Punto_crea(QString::number(W.NPuntos + 1), x, y, z, QStringLiteral("T"), 1);
    W.NTri = 1;
    for (auto* t : {&W.Tri1, &W.Tri2, &W.Tri3}) t->Redim(1);
    W.Tri1[0] = 1, W.Tri2[0] = 2, W.Tri3[0] = 3;
    W.Tri1[1] = 1, W.Tri2[1] = 3, W.Tri3[1] = 4;
    W.Ver_Flags.Terreno.MDT_Ver = 1;
    Poli_Tipo(0, {{10, 10, 1}, {20, 10, 2}, {20, 30, 3}}, 2);
    Poli_Tipo(2, {{50, 50, 0}, {53, 54, 0}}, 2);
    Poli_Tipo(4, {{60, 50, 0}, {70, 50, 0}}, 2);
    Poli_Tipo(3, {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}}, 2);
    Poli_Tipo(5, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, 2);
    Poli_Tipo(2, {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}, 2);
    Poli_Tipo(-71, {{200, 200, 5}, {210, 200, 5}, {210, 210, 6}, {200, 210, 6}, {200, 200, 5}}, 1);
    Crea_Texto(QStringLiteral("a#b#c"), 100, 200, 0, 2, QString(), 0, 0);
    W.Texto_Datos[W.NTex].Capa = 2;
    Crea_Texto(QStringLiteral("oculto"), 100, 250, 0, 2, QString(), 0, 0);
    W.Texto_Datos[W.NTex].Capa = 3;
    Punto_crea(QStringLiteral("B1"), 300, 300, 0, QStringLiteral("**Arbol/2/100"), 1);
    Punto_crea(QStringLiteral("B2"), 320, 300, 0, QStringLiteral("**Arbol"), 1);
    Doc.NDibujos = 2;
    Doc.Dibujos.Redim_Preserve(2);
    Dibujo& b = Doc.Dibujos[2];
    b.Tipo = tipos::Bloque;
    b.Nombre = QStringLiteral("Arbol");
    auto& p = b.Puntos;
    p.NPuntos = 2;
    for (auto* a : {&p.PtoX, &p.PtoY, &p.PtoZ}) a->Redim(2);
    p.PtoNum.Redim(2), p.PtoCod.Redim(2), p.PtoTxt.Redim(2), p.PtoCapa.Redim(2);
    const double xy[3][2] = {{5, 5}, {0, 5}, {10, 5}};
    for (int i = 0; i <= 2; ++i) p.PtoX[i] = xy[i][0], p.PtoY[i] = xy[i][1], p.PtoCapa[i] = 1;
    b.Polilineas.NPol = 1;
    b.Polilineas.Poli_Datos.Redim(1);
    auto& r = b.Polilineas.Poli_Datos[1];
    r.NVertices = 2;
    r.Vertices.Redim(2);
    r.Vertices[1] = 1, r.Vertices[2] = 2;
    r.Capa = 1;
    b.Capas.NCapas = 1;
    b.Capas.Capa_Datos.Redim(1);
    b.Capas.Capa_Datos[1] = {QStringLiteral("Copa"), -1, 0x00FF00, 0, 1};
}

// Runs a Python script on the file with ezdxf (the script prints one JSON object); an empty
// object when ezdxf is not installed.
inline QJsonObject Ezdxf(const QString& ruta, const QString& script) {
    const QString py = Python_Con(QStringLiteral("ezdxf"));
    if (py.isEmpty()) return {};
    QProcess q;
    q.start(py, {QStringLiteral("-c"), QStringLiteral("import ezdxf,sys,json\nd=ezdxf.readfile(sys.argv[1])\n") + script, ruta});
    q.waitForFinished(120000);
    const QByteArray salida = q.readAllStandardOutput();
    const QJsonObject o = QJsonDocument::fromJson(salida).object();
    if (o.isEmpty()) ADD_FAILURE() << salida.toStdString() << q.readAllStandardError().toStdString();
    return o;
}

} // namespace qlm::prueba
