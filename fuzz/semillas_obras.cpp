/*
 * Supplies fuzz targets with serialized works as byte arrays, with input bytes placed on disk for
 * code that needs a path, and with a one-plan starting state. The entry points do not call one
 * another: the synthetic seed is built in a local Documento, while Obra_Un_Plano changes the
 * global Doc in place. Arrays are filled from index 1, so each one is sized to its count before
 * its elements are written.
 */
#include "semillas_obras.h"

#include "objetivo.h"

#include "core/estado.h"
#include "core/fichero_top.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qlm::fuzz {

namespace {

// A small work with a record of every kind: points with numbers, codes, texts and layers, a
// terrain model, polylines, texts, two layers, contour lines, a sized array without elements, and
// a document drawing beside the plan.
Documento obra_completa() {
    Documento d;
    d.NDibujos = 2;
    d.Dibujo_Actual = 1;
    d.Dibujos.Redim(2);
    // p refers to an element inside d.Dibujos, so the array needs its final size first; a later
    // Redim could leave the reference dangling.
    Dibujo& p = d.Dibujos[1];
    p.Tipo = tipos::Planta;
    p.Nombre = QStringLiteral("Planta");
    auto& pt = p.Puntos;
    const int32_t n = 6;
    pt.NPuntos = n;
    pt.PtoNum.Redim(n); pt.PtoX.Redim(n); pt.PtoY.Redim(n); pt.PtoZ.Redim(n);
    pt.PtoCod.Redim(n); pt.PtoTxt.Redim(n); pt.PtoCapa.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        pt.PtoNum[i] = QString::number(i);
        // Integer arithmetic lays the points on a grid: i = 2 gives (120, 200, 52) and i = 4 gives
        // (110, 210, 54).
        pt.PtoX[i] = 100 + 10 * (i % 3);
        pt.PtoY[i] = 200 + 10 * (i / 3);
        pt.PtoZ[i] = 50 + i;
        pt.PtoCod[i] = i % 2 ? QStringLiteral("BORDE") : QStringLiteral("EJE");
        // Odd points get layer 2 and even ones layer 1, which must stay within the NCapas = 2 set
        // below.
        pt.PtoCapa[i] = int16_t(1 + i % 2);
    }
    pt.PtoTxt[2] = QStringLiteral("Año");
    auto& t = p.Triangulos;
    t.NTri = 2;
    t.Tri1.Redim(2); t.Tri2.Redim(2); t.Tri3.Redim(2);
    // Triangles 1-2-4 and 2-5-4 share edge 2-4 and together cover the square from (110, 200) to
    // (120, 210).
    t.Tri1[1] = 1, t.Tri2[1] = 2, t.Tri3[1] = 4;
    t.Tri1[2] = 2, t.Tri2[2] = 5, t.Tri3[2] = 4;
    auto& pl = p.Polilineas;
    pl.NPol = 1;
    pl.Poli_Datos.Redim(1);
    pl.Poli_Datos[1].NVertices = 3;
    pl.Poli_Datos[1].Vertices.Redim(3);
    pl.Poli_Datos[1].Vertices[1] = 1, pl.Poli_Datos[1].Vertices[2] = 2, pl.Poli_Datos[1].Vertices[3] = 3;
    pl.Poli_Datos[1].Capa = 2;
    auto& tx = p.Textos;
    tx.NTex = 1;
    tx.Texto_Datos.Redim(1);
    tx.Texto_Datos[1].Texto = QStringLiteral("Cota 55");
    tx.Texto_Datos[1].X = 110, tx.Texto_Datos[1].Y = 205, tx.Texto_Datos[1].Altura = 1.5;
    tx.Texto_Datos[1].Fuente = QStringLiteral("Arial");
    auto& c = p.Capas;
    c.NCapas = 2;
    c.CapaActual = 1;
    c.Capa_Datos.Redim(2);
    c.Capa_Datos[1].Nombre = QStringLiteral("Puntos"), c.Capa_Datos[1].Activa = -1, c.Capa_Datos[1].Color = 65535;
    c.Capa_Datos[2].Nombre = QStringLiteral("Bordes"), c.Capa_Datos[2].Activa = -1, c.Capa_Datos[2].Color = 255;
    auto& cu = p.Curvado_Datos;
    cu.NCurvas = 1;
    cu.Curvas.Redim(1);
    cu.Curvas[1].NVertices = 2;
    cu.Curvas[1].Vertices.Redim(2);
    cu.Curvas[1].Vertices[1] = {100, 200, 52};
    cu.Curvas[1].Vertices[2] = {120, 210, 52};
    cu.Ajustes.Equidistancia_Finas = 1, cu.Ajustes.Equidistancia_Maestras = 5;
    p.Visualizacion.Vista_Estado.Escala = 0.1;
    p.Visualizacion.Vista_Estado.K = 1;
    p.Visualizacion.Ver_Flags.Puntos_Ver() = 1;
    p.Visualizacion.Ver_Flags.Polilineas_Ver = 1;
    p.Visualizacion.Ver_Flags.Terreno.MDT_Ver = 1;
    p.Visualizacion.Ver_Flags.Terreno.Curvas_Ver = 1;
    p.Visualizacion.Ver_Flags.Rotulo_Pixeles() = 4;
    Dibujo& o = d.Dibujos[2];
    o.Puntos.PtoX.Redim(-1);  // sized, without elements
    o.Tipo = tipos::Otros;
    o.Nombre = QStringLiteral("Notas");
    o.Dibujo_Opciones = QStringLiteral("Levantamiento del 3 de mayo");
    return d;
}

} // namespace

std::vector<QByteArray> Obras_Semilla() {
    std::vector<QByteArray> s = {Fichero_Proyecto("tests/data/minimo.top"), Fichero_Proyecto("tests/data/antiguo_120.top"),
                                 Fichero_Proyecto("resources/Ejemplos/Levantamiento.top")};
    QByteArray b;
    QString error;
    // A failed write only leaves this seed out; the three read from files are still returned.
    if (Top_Escribe(obra_completa(), b, error)) s.push_back(b);
    return s;
}

QString Fichero_Temporal(const QString& nombre, const QByteArray& datos) {
    // Being static, the folder is made on the first call and shared by later ones, so reusing a
    // name overwrites the earlier file.
    static QTemporaryDir dir;
    const QString ruta = QDir::isAbsolutePath(nombre) ? nombre : dir.filePath(nombre);
    QFile f(ruta);
    // A short write counts as a failure too, since a cut-off input would differ from datos.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size())
        Hallazgo("no se puede escribir el fichero de la entrada", __FILE__, __LINE__);
    return ruta;
}

void Obra_Un_Plano() {
    Doc.NDibujos = 1;
    Doc.Dibujos.Redim(1);
    Doc.Dibujos[1].Tipo = tipos::Planta;
    // Index 1 is the only drawing left after Redim(1), whatever was active before.
    Doc.Dibujo_Actual = 1;
}

} // namespace qlm::fuzz
