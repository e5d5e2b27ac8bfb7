// Key X, the singular points' listing ("P.Singulares"), on the shipped linear work opened in the
// real window: straight after opening it prints the crossfall every section is built with, the
// same text as after the superelevation drawing (key B) or another command.
#include "core/codigos_orden.h"
#include "shell/area_dibujo.h"
#include "view/eje_estado.h"
#include "work/constructores.h"
#include "ventana_ejemplo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace qlm;

namespace {

class Singulares_Tecla : public Ventana_Con_Ejemplo {
protected:
    void SetUp() override {
        Ventana_Con_Ejemplo::SetUp();
        Abre(QStringLiteral("Obra Lineal.top"));
    }

    // A key pressed over the drawing, as the user presses it.
    void pulsa(Qt::Key tecla, const QString& texto) {
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(f.draw, &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(f.draw, &soltada);
        QCoreApplication::processEvents();
    }

    // The listing key X shows.
    QString listado() {
        const size_t antes = prueba::Guion().mostrados.size();
        pulsa(Qt::Key_X, QStringLiteral("x"));
        EXPECT_EQ(prueba::Guion().mostrados.size(), antes + 1);
        if (prueba::Guion().mostrados.size() != antes + 1) return {};
        EXPECT_EQ(prueba::Guion().mostrados.back().titulo, QStringLiteral("P.Singulares"));
        return prueba::Guion().mostrados.back().texto;
    }
};

} // namespace

TEST_F(Singulares_Tecla, LaMismaNadaMasAbrirQueTrasOtraOrden) {
    const QString abierto = listado();
    // The section lines (the last block) carry the side and both crossfalls: the example is boxed
    // at 8 %, and its first section lies on a straight at the 2 % crown.
    QStringList secciones;
    for (const QString& l : abierto.split(QStringLiteral("\r\n\r\n")).back().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        secciones << l.simplified();
    ASSERT_EQ(secciones.size(), 36);
    for (const QString& l : secciones) EXPECT_EQ(l.count(u' '), 3) << l.toStdString();
    EXPECT_EQ(secciones.front(), QStringLiteral("0.000 Dch -2.000 -2.000"));
    EXPECT_TRUE(secciones.contains(QStringLiteral("120.000 Izq -8.000 8.000")));

    pulsa(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(listado(), abierto);
}

// The plan's exports with a second alignment in it (two curves computed from its vertices' codes)
// leave the axis the sections were cut from, and its copy: key X lists axis 1's singular points
// and crossfalls after each as before it.
TEST_F(Singulares_Tecla, UnaExportacionDejaElEjeDeLaObra) {
    ASSERT_EQ(Doc.Dibujos[Doc.Dibujo_Actual].Tipo, tipos::Planta);
    const double x = W.PtoX[1], y = W.PtoY[1];
    const std::pair<QPointF, QString> vertices[] = {{{0, 0}, {}},
                                                    {{200, 0}, QStringLiteral("R=100 L=30")},
                                                    {{300, 150}, QStringLiteral("R=120 L=0")},
                                                    {{500, 150}, {}}};
    Arreglo<int32_t> v;
    v.Redim(4);
    for (int32_t k = 1; k <= 4; ++k) {
        const auto& [p, codigo] = vertices[k - 1];
        Punto_crea(QString(), x + p.x(), y + p.y(), 0, codigo, 1);
        v[k] = W.NPuntos;
    }
    Crea_Pol_Capa(4, v);
    W.Poli_Datos[W.NPol].Vertices[0] = -3200;
    const QString antes = listado();
    const Eje_Copia_Datos copia = Eje_Estado.Eje_Copia;

    QTemporaryDir dir;
    prueba::Guion().ficheros.push_back(dir.filePath(QStringLiteral("plano.xml")));
    Ejecuta_Orden(QString(Cod::Exportar_LandXML));
    QCoreApplication::processEvents();
    QFile xml(dir.filePath(QStringLiteral("plano.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll().count("<Alignment "), 2);
    EXPECT_EQ(listado(), antes);

    prueba::Guion().ficheros.push_back(dir.filePath(QStringLiteral("plano.dxf")));
    prueba::Guion().propiedades.push_back({});
    Ejecuta_Orden(QString(Cod::Exportar_DXF_en_planta));
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plano.dxf"))));
    EXPECT_EQ(listado(), antes);
    // The copy the regeneration compares the axis against is still axis 1's.
    EXPECT_TRUE(Eje_Estado.Eje_Copia == copia);
}
