// The earthwork listing against the grade line: looking at the drawings changes no figure, and a
// grade line moved lists the sections to box again.
#include "obra_listados.h"

#include "commands/despachador.h"
#include "platform/ventana_obra.h"
#include "road/rasante_obra.h"
#include "view/redibujo.h"
#include "work/ejemplos.h"
#include "work/empaquetado.h"
#include "work/fichero_estado.h"
#include "work/fichero_obra.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

// Every drawing of the example looked at through the work tree, going back to the plan after each:
// the sections keep the grade elevations and topsoil areas the boxing stored, the work stays as
// saved, and the earthwork listing reads as before (topsoil 4.17, 3.78 ... m2, 2057.026 m3).
TEST(ListadosObra, MirarLosDibujosNoCambiaLaObra) {
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
    const QString antes = volumenes_ejemplo();
    ASSERT_TRUE(antes.contains(QStringLiteral("  0+020             20.000          3.78          0.00         12.35")));
    Trabajo_Guardado();
    const QString planta = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
    Quiloma_Haz();
    const Documento abierto = Doc;
    QStringList nombres;
    for (const Arbol_Nodo& n : Arbol_Estado.Modelo.Nodos)
        if (!n.Padre.isEmpty()) nombres << n.Texto;
    ASSERT_TRUE(nombres.contains(QStringLiteral("Rasante Eje 1")));
    for (const QString& nombre : nombres) {
        clic(nombre);
        clic(planta);
        EXPECT_FALSE(Trabajo_Sin_Guardar()) << nombre.toStdString();
        for (int32_t i = 1; i <= abierto.NDibujos; ++i) {
            const Perfil_Bloque &b = Doc.Dibujos[i].Perfil_Bloque, &a = abierto.Dibujos[i].Perfil_Bloque;
            EXPECT_TRUE(b == a) << nombre.toStdString() << ": " << abierto.Dibujos[i].Nombre.toStdString() << " holds "
                                << b.Marca.toStdString() << " " << b.Valores[2] << ", was " << a.Marca.toStdString() << " "
                                << a.Valores[2];
        }
    }
    EXPECT_EQ(volumenes_ejemplo(), antes);

    // Saved after the looks, opened again and looked at once more: the same listing.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("mirada.top"));
    Guion().ficheros.push_back(ruta);
    ASSERT_TRUE(Guarda_Fichero(0));
    Salida_Obra_Nueva();
    ASSERT_EQ(Fichero_Carga(ruta, 0), -1);
    clic(QStringLiteral("Rasante Eje 1"));
    clic(planta);
    EXPECT_FALSE(Trabajo_Sin_Guardar());
    EXPECT_EQ(volumenes_ejemplo(), antes);
}

// A grade vertex moved after the boxing: the sections whose grade elevation moved list no figures
// but say that they are to be boxed again, and so does the end of the listing in place of the
// totals; the sections away from the vertex keep theirs. Boxed again, the listing is whole.
TEST(ListadosObra, RasanteMovidaPideCubicarDeNuevo) {
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
    const QString planta = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
    clic(QStringLiteral("Rasante Eje 1"));
    int32_t rasante = 0;
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == Tipo_Rasante_Pol) rasante = i;
    ASSERT_GT(rasante, 0);
    ASSERT_GE(W.Poli_Datos[rasante].NVertices, 4);
    // Vertex 2 (0+174.91) half a metre up: the grade moves from the first vertex to the end of the
    // curve at the third, 0+360.934; the straight after it comes back from the dense line with
    // rounding noise alone.
    W.PtoY[W.Poli_Datos[rasante].Vertices[2]] += 0.5;
    Dibuja(0, 0);
    clic(planta);
    const QString movida = volumenes_ejemplo();
    EXPECT_EQ(movida.count(QStringLiteral("     Sin cubicar\r\n")), 24);
    EXPECT_TRUE(movida.contains(QStringLiteral("  0+020             20.000     Sin cubicar\r\n")));
    EXPECT_TRUE(movida.contains(QStringLiteral("  0+360.934          0.934     Sin cubicar\r\n")));
    EXPECT_TRUE(movida.contains(QStringLiteral("  0+000              0.000          4.17          0.00         16.21\r\n")));
    EXPECT_TRUE(movida.contains(QRegularExpression(QStringLiteral("  0\\+370\\.516          9\\.582 +\\d+\\.\\d\\d "))));
    EXPECT_TRUE(movida.endsWith(QStringLiteral(" Faltan por cubicar 24 de 36 perfiles: vuelve a cubicar la Obra Lineal.\r\n")))
        << movida.right(300).toStdString();
    EXPECT_FALSE(movida.contains(QStringLiteral(" Desmonte   =")));

    Ventana_Obra_Guion_Instala().usuarios.push_back(
        [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 5}); });
    Ejecuta_Orden(QStringLiteral("5113"));
    const QString cubicada = volumenes_ejemplo();
    EXPECT_FALSE(cubicada.contains(QStringLiteral("cubicar"))) << cubicada.toStdString();
    EXPECT_TRUE(cubicada.contains(QStringLiteral(" Desmonte   =")));
    EXPECT_TRUE(cubicada.contains(QStringLiteral("  0+000              0.000          4.17")));
}

// A grade elevation within a micrometre of the one a section holds is that one; further off it is
// written with the status that asks for the boxing.
TEST(ListadosObra, CotaDeRasanteMovidaMasDeUnMicrometro) {
    Salida_Obra_Nueva();
    ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
    const QString planta = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
    struct Caso {
        double desvio;
        bool escrita;
    };
    const Caso casos[] = {{0, false}, {9e-7, false}, {-9e-7, false}, {1.1e-6, true}, {-1.1e-6, true}, {0.001, true}};
    std::vector<int32_t> secciones;
    for (int32_t i = 1; i <= Doc.NDibujos && secciones.size() < std::size(casos); ++i)
        if (Doc.Dibujos[i].Tipo == tipos::Perfil) secciones.push_back(i);
    ASSERT_EQ(secciones.size(), std::size(casos));
    std::vector<Perfil_Bloque> guardado;
    for (size_t k = 0; k < secciones.size(); ++k) {
        Perfil_Bloque& b = Doc.Dibujos[secciones[k]].Perfil_Bloque;
        b.Valores[2] += casos[k].desvio;
        guardado.push_back(b);
    }
    clic(QStringLiteral("Rasante Eje 1"));
    clic(planta);
    for (size_t k = 0; k < secciones.size(); ++k) {
        const Perfil_Bloque& b = Doc.Dibujos[secciones[k]].Perfil_Bloque;
        const double desvio = casos[k].desvio;
        if (!casos[k].escrita) {
            EXPECT_TRUE(b == guardado[k]) << desvio;
            continue;
        }
        EXPECT_EQ(b.Marca, QStringLiteral("Seccion")) << desvio;
        EXPECT_NEAR(b.Valores[2], guardado[k].Valores[2] - desvio, 1e-9) << desvio;
    }
}

