// The typical-section library: the shipped sections are the program's own, one is added from the
// gallery, the work's sections are replaced by a chosen one (nothing lost when the choice fails),
// and the removal keeps the shown drawing's new place.
#include "core/fichero_top.h"
#include "core/ficheros.h"
#include "obra_cajeo.h"
#include "qlm_rutas.h"
#include "road/secciones_tipo_biblioteca.h"

using namespace qlm;
using namespace qlm::prueba;

namespace {

using Biblioteca = Obra_Cajeo;

const QString Carpeta = QStringLiteral(QLM_RESOURCES_DIR "/Secciones Tipo/");

QStringList tipos_de_dibujos() {
    QStringList r;
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) r << Doc.Dibujos[i].Tipo + QLatin1Char(':') + Doc.Dibujos[i].Nombre;
    return r;
}

} // namespace

// Run with QLM_REGENERA_EJEMPLOS=1 to write them again after a deliberate change.
TEST(Secciones_Tipo_Biblioteca, ShippedSectionsAreMadeByThisProgram) {
    int32_t n = 0;
    Arreglo<QString> listados;
    for (const QString& f : Secciones_Tipo_Propias()) {
        QByteArray hecho;
        QString error;
        ASSERT_TRUE(Top_Escribe(Seccion_Tipo_Propia(f), hecho, error)) << error.toStdString();
        if (qEnvironmentVariableIsSet("QLM_REGENERA_EJEMPLOS")) {
            ASSERT_TRUE(Top_Fichero_Escribe(Carpeta + f, hecho, error));
        }
        QFile fichero(Carpeta + f);
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << f.toStdString();
        EXPECT_EQ(fichero.readAll(), hecho) << f.toStdString();
        const Top_Lectura l = Top_Fichero_Lee(Carpeta + f);
        ASSERT_TRUE(l.ok);
        const Dibujo& d = l.documento.Dibujos[1];
        EXPECT_EQ(d.Tipo, tipos::Seccion);
        EXPECT_EQ(d.Polilineas.Poli_Datos[1].Vertices[0], -500);
        // Left to right, both sides of the axis, at least 4 vertices, no vertical wall.
        const auto& p = d.Polilineas.Poli_Datos[1];
        ASSERT_GE(p.NVertices, 4);
        EXPECT_LT(d.Puntos.PtoX[p.Vertices[1]], 0);
        EXPECT_GT(d.Puntos.PtoX[p.Vertices[p.NVertices]], 0);
        for (int32_t k = 2; k <= p.NVertices; ++k) EXPECT_GT(d.Puntos.PtoX[p.Vertices[k]], d.Puntos.PtoX[p.Vertices[k - 1]]);
    }
    // The library lists them whatever the case of their extension.
    Fichero_Instalacion_Lee(Carpeta_Secciones_Tipo, QStringLiteral(".Top"), n, listados, 0);
    EXPECT_GE(n, 3);
}

TEST_F(Biblioteca, AnadirYSustituir) {
    Obra(3);
    const int32_t antes = Doc.NDibujos;
    Guion().obras.push_back(Carpeta + QStringLiteral("Camino.top"));
    EXPECT_EQ(Clo_Seccion_Tipo(), -1);
    EXPECT_EQ(Doc.NDibujos, antes + 1);
    EXPECT_EQ(Doc.Dibujo_Actual, antes + 1);
    EXPECT_EQ(Doc.Dibujos[antes + 1].Nombre, QStringLiteral("Camino"));
    EXPECT_EQ(Secciones_Tipo_Estado.Sec_Tipo_Nombre, QStringLiteral("Camino.top"));
    // A cancelled gallery changes nothing.
    EXPECT_EQ(Clo_Seccion_Tipo(), 0);
    EXPECT_EQ(Doc.NDibujos, antes + 1);

    // Replacing: from the plan, both typical sections go and the chosen one comes; the plan is
    // shown again. A file that cannot be read removes nothing.
    Dibujo_Recarga(1);
    Guion().obras.push_back(Carpeta + QStringLiteral("No existe.top"));
    EXPECT_EQ(Clo_Elige_Una_Secc(), 0);
    EXPECT_EQ(Doc.NDibujos, antes + 1);
    Guion().obras.push_back(Carpeta + QStringLiteral("Autovia dos calzadas.top"));
    EXPECT_EQ(Clo_Elige_Una_Secc(), -1);
    QStringList secciones;
    for (const QString& t : tipos_de_dibujos())
        if (t.startsWith(tipos::Seccion)) secciones << t;
    EXPECT_EQ(secciones, QStringList{QStringLiteral("SECCION:Autovía de dos calzadas")});
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Doc.Dibujos[1].Tipo, tipos::Planta);
    EXPECT_EQ(Secciones_Tipo_Estado.Sec_Tipo_Ruta_Elegida, Carpeta + QStringLiteral("Autovia dos calzadas.top"));
    // The remembered one added again without asking, the plan still shown.
    const int32_t n = Doc.NDibujos;
    Clo_Crea_Seccion_Tipo();
    EXPECT_EQ(Doc.NDibujos, n + 1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_TRUE(Guion().informes.empty());
}

TEST_F(Biblioteca, EliminarSigueAlDibujoMostrado) {
    // A plan, a typical section, the plan shown, DATOS1.
    Doc.Dibujos[1].Tipo = tipos::Planta;
    Crear(tipos::Seccion, QStringLiteral("S"));
    Crear(tipos::Planta, QStringLiteral("Mostrada"));
    Crear(tipos::Datos1, QString());
    Dibujo_Recarga(3);
    Clo_Secciones_Elimina();
    EXPECT_EQ(Doc.NDibujos, 3);
    EXPECT_EQ(Secciones_Tipo_Estado.Dibujo_Guardado, 2);
    EXPECT_EQ(Doc.Dibujos[2].Nombre, QStringLiteral("Mostrada"));
    EXPECT_EQ(Doc.Dibujos[3].Tipo, tipos::Datos1);
}
