// The reach of the readers (100,000 km from the origin): LandXML and DXF keep a coordinate
// within it and leave out one past it alike, on either side of the origin and in each axis, at the
// reach itself and a few units of its last bit, a tenth of a millimetre, whole millimetres and a
// kilometre either side; KML reads a file whose altitudes lie within it and refuses one past it.
#include "dxf/rejillas_dxf.h"
#include "exchange/alcance.h"
#include "exchange/kml.h"
#include "exchange/landxml.h"
#include "exchange/lector_dxf.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

// Whether the reader keeps a point whose coordinate `eje` (0 X, 1 Y, 2 Z) is `v` as written, the
// others small.
bool landxml_toma(int eje, const QString& v) {
    QString c[3] = {QStringLiteral("452000.125"), QStringLiteral("4539000.5"), QStringLiteral("712.25")};
    c[eje] = v;
    const QByteArray b = (QStringLiteral("<?xml version=\"1.0\"?>\n<LandXML><Units><Metric linearUnit=\"meter\"/></Units><CgPoints>\n"
                                         "<CgPoint name=\"1\">4539001 452001 700</CgPoint>\n<CgPoint name=\"2\">%1 %2 %3</CgPoint>\n"
                                         "</CgPoints></LandXML>\n")
                              .arg(c[1], c[0], c[2]))
                             .toUtf8();
    const LandXML_Lectura l = LandXML_Lee(b);
    EXPECT_TRUE(l.Error.isEmpty()) << l.Error.toStdString();
    return l.Puntos.size() == 2;
}
bool dxf_toma(int eje, const QString& v) {
    QString c[3] = {QStringLiteral("452000.125"), QStringLiteral("4539000.5"), QStringLiteral("712.25")};
    c[eje] = v;
    Dxf_Lectura r;
    QString error;
    EXPECT_TRUE(Dxf_Lee(prueba::Dxf_Fichero(QString(), QStringLiteral("0\nPOINT\n8\n0\n10\n452001\n20\n4539001\n30\n700\n"
                                                                     "0\nPOINT\n8\n0\n10\n%1\n20\n%2\n30\n%3\n")
                                                          .arg(c[0], c[1], c[2])),
                        r, error))
        << error.toStdString();
    return r.Lejanas == 0 && r.Resultado.Dibujos[1].Puntos.NPuntos == 2;
}

// Whether KML reads a placemark whose altitude is `v` as written.
bool kml_toma(const QString& v) {
    const Kml_Lectura l = Kml_Lee((QStringLiteral("<?xml version=\"1.0\"?>\n<kml><Document><Placemark><name>P</name><Point>"
                                                  "<coordinates>-3.7038,40.4168,%1</coordinates></Point></Placemark></Document></kml>\n")
                                       .arg(v))
                                      .toUtf8());
    if (!l.Error.isEmpty()) {
        EXPECT_EQ(l.Error, QStringLiteral("la coordenada -3.7038,40.4168,") + v + QStringLiteral(" pasa de 100000 km"));
        return false;
    }
    return l.Marcas.size() == 1 && l.Marcas[0].Tuplas.size() == 1 && l.Marcas[0].Tuplas[0][2] == v.toDouble();
}

} // namespace

TEST(Alcance_Lectores, EveryReaderKeepsTheSameCoordinatesAtTheReach) {
    // Metres off the reach: its last bit is 1.5e-8 m there.
    for (const double d : {-1000.0, -0.1, -0.001, -0.0004, -1e-4, -3e-8, 0.0, 3e-8, 1e-4, 0.0004, 0.001, 0.1, 1000.0})
        for (const double signo : {1.0, -1.0})
            for (int eje = 0; eje < 3; ++eje) {
                const QString v = QString::number(signo * (Coordenadas_Alcance + d), 'f', 9);
                SCOPED_TRACE(v.toStdString() + " in axis " + std::to_string(eje));
                const bool dentro = d <= 0;
                EXPECT_EQ(Dentro_Del_Alcance(v.toDouble()), dentro);
                EXPECT_EQ(landxml_toma(eje, v), dentro);
                EXPECT_EQ(dxf_toma(eje, v), dentro);
                if (eje == 2) EXPECT_EQ(kml_toma(v), dentro);
            }
}
