// The road listings against the grade line as it is: looking at the drawings changes no figure; a
// grade line moved (by a redraw, in its vertex table, undone) lists the sections to box again in the
// earthwork listing and the line's elevations in the composite longitudinal and the grade-line
// listing; a linear work never boxed lists none as boxed.
#include "obra_listados.h"

#include "commands/arnes.h"
#include "commands/despachador.h"
#include "commands/sel_enfoca.h"
#include "core/codigos_orden.h"
#include "core/numeros_texto.h"
#include "kernels/estado_seccion.h"
#include "kernels/listados_textos.h"
#include "platform/dialogos.h"
#include "platform/ventana_obra.h"
#include "road/clo_pinta.h"
#include "road/peralte_ajustes.h"
#include "road/rasante_obra.h"
#include "road/transversales_eje.h"
#include "view/sel_estado.h"
#include "view/eje_estado.h"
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

namespace {

// The line of section `pk` in an earthwork listing says it is to be boxed again.
bool lista_sin_cubicar(const QString& listado, double pk) {
    const QString inicio = QStringLiteral("  ") + Texto_Hasta(Formato_PK(pk, 0), 12);
    for (const QString& l : listado.split(CRLF))
        if (l.startsWith(inicio)) return l.endsWith(QStringLiteral("Sin cubicar"));
    ADD_FAILURE() << "no line for PK " << pk;
    return false;
}

// The grade polyline of the active longitudinal drawing.
int32_t poli_rasante() {
    for (int32_t i = 1; i <= W.NPol; ++i)
        if (W.Poli_Datos[i].Vertices[0] == Tipo_Rasante_Pol) return i;
    return 0;
}

// V-2 of the grade line of the active longitudinal raised `dz` in its vertex table ("Modificar
// polilínea"), as a user does it: the command, a click on the line, the vertex's new elevation. The
// longitudinal is not drawn again. Returns V-2's point (0 when the edit could not be made).
int32_t sube_v2(double dz) {
    const int32_t rasante = poli_rasante();
    if (rasante == 0) return 0;
    const int32_t v1 = W.Poli_Datos[rasante].Vertices[1], v2 = W.Poli_Datos[rasante].Vertices[2];
    Ejecuta_Orden(QString::fromLatin1(Cod::Modificar_polilinea));
    Clic((W.PtoX[v1] + W.PtoX[v2]) / 2, (W.PtoY[v1] + W.PtoY[v2]) / 2);
    EXPECT_EQ(Captura.Enfoca_Modo, 1);
    const Enfoca_Punto p{W.PtoNum[v2], W.PtoCod[v2], W.PtoX[v2], W.PtoY[v2] + dz, W.PtoZ[v2], W.PtoCapa[v2]};
    return EnfocaPol_Punto_Edita(rasante, v2, p) ? v2 : 0;
}

// The lines of `despues` that are not the same line of `antes`.
QStringList lineas_cambiadas(const QString& antes, const QString& despues) {
    const QStringList a = antes.split(CRLF), d = despues.split(CRLF);
    QStringList r;
    EXPECT_EQ(a.size(), d.size());
    for (qsizetype i = 0; i < std::min(a.size(), d.size()); ++i)
        if (a[i] != d[i]) r << d[i];
    return r;
}

// The work saved to a file and opened again from it.
void guarda_y_abre() {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("obra.top"));
    Guion().ficheros.push_back(ruta);
    ASSERT_TRUE(Guarda_Fichero(0));
    Salida_Obra_Nueva();
    ASSERT_EQ(Fichero_Carga(ruta, 0), -1);
}

} // namespace

// Every drawing of the example looked at through the work tree, going back to the plan after each:
// the sections keep the grade elevations and topsoil areas the boxing stored, the work stays as
// saved, and the earthwork listing reads as before (topsoil 4.17, 3.78 ... m2, 2057.513 m3).
TEST(ListadosRasante, MirarLosDibujosNoCambiaLaObra) {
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
    ASSERT_NO_FATAL_FAILURE(guarda_y_abre());
    clic(QStringLiteral("Rasante Eje 1"));
    clic(planta);
    EXPECT_FALSE(Trabajo_Sin_Guardar());
    EXPECT_EQ(volumenes_ejemplo(), antes);
}

// A grade vertex moved after the boxing: the sections whose grade elevation moved list no figures
// but say that they are to be boxed again, and so does the end of the listing in place of the
// totals; the sections away from the vertex keep theirs. Boxed again, the listing is whole.
TEST(ListadosRasante, RasanteMovidaPideCubicarDeNuevo) {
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

// A grade elevation within a micrometre of the one a section holds is that one; further off, the
// listing itself names the section as waiting for a new boxing, and so it does once a look at the
// longitudinal drawing has written the line's elevation into the section, which keeps what its
// boxing left (its topsoil area) beside the elevation it was boxed at.
TEST(ListadosRasante, CotaDeRasanteMovidaMasDeUnMicrometro) {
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
    const QString listado = volumenes_ejemplo();
    for (size_t k = 0; k < secciones.size(); ++k)
        EXPECT_EQ(lista_sin_cubicar(listado, guardado[k].Valores[0]), casos[k].escrita) << casos[k].desvio;
    EXPECT_TRUE(listado.endsWith(QStringLiteral(" Faltan por cubicar 3 de 36 perfiles: vuelve a cubicar la Obra Lineal.\r\n")));

    clic(QStringLiteral("Rasante Eje 1"));
    clic(planta);
    for (size_t k = 0; k < secciones.size(); ++k) {
        const Perfil_Bloque& b = Doc.Dibujos[secciones[k]].Perfil_Bloque;
        const double desvio = casos[k].desvio;
        if (!casos[k].escrita) {
            EXPECT_TRUE(b == guardado[k]) << desvio;
            continue;
        }
        EXPECT_NEAR(b.Valores[2], guardado[k].Valores[2] - desvio, 1e-9) << desvio;
        EXPECT_TRUE(b.Marca.startsWith(QStringLiteral("Seccion|"))) << desvio;
        EXPECT_EQ(Seccion_Desbroce(b.Marca), Val_Punto(guardado[k].Marca)) << desvio;
    }
    EXPECT_EQ(volumenes_ejemplo(), listado);
    // Saved and opened again, the sections still know what their boxing left.
    ASSERT_NO_FATAL_FAILURE(guarda_y_abre());
    EXPECT_EQ(volumenes_ejemplo(), listado);
}

// V-2 of the example's grade line raised half a metre in its vertex table ("Modificar polilínea"),
// the longitudinal not drawn again: the listing run straight after names the 24 sections whose
// grade moved and gives no total. Undone, the listing is the one before, whether or not the
// longitudinal was drawn in between (a zoom, a pan), which writes the moved grade into the sections.
// (Going to another drawing empties the undo ring: the undo is made in the longitudinal.)
TEST(ListadosRasante, RasanteCambiadaEnLaTablaDeVerticesYDeshecha) {
    for (const bool redibujada : {false, true}) {
        SCOPED_TRACE(redibujada ? "drawn again" : "not drawn again");
        Salida_Obra_Nueva();
        ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
        const QString planta = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
        const QString antes = volumenes_ejemplo();
        ASSERT_TRUE(antes.contains(QStringLiteral(" Desmonte   =       1345.143 m3\r\n")));
        clic(QStringLiteral("Rasante Eje 1"));
        const Documento abierto = Doc;
        ASSERT_GT(poli_rasante(), 0);
        const double z2 = W.PtoY[W.Poli_Datos[poli_rasante()].Vertices[2]];
        const int32_t v2 = sube_v2(0.5);
        ASSERT_GT(v2, 0);
        int32_t escritas = 0;
        if (redibujada) {
            Dibuja(0, 0);
            for (int32_t i = 1; i <= Doc.NDibujos; ++i)
                escritas += Doc.Dibujos[i].Perfil_Bloque.Valores[2] != abierto.Dibujos[i].Perfil_Bloque.Valores[2];
        }
        EXPECT_EQ(escritas, redibujada ? 24 : 0);

        const QString movida = Listado_Volumenes_Obra(36).Documento();
        EXPECT_EQ(movida.count(QStringLiteral("     Sin cubicar\r\n")), 24);
        EXPECT_TRUE(movida.contains(QStringLiteral("  0+020             20.000     Sin cubicar\r\n")));
        EXPECT_TRUE(movida.contains(QStringLiteral("  0+360.934          0.934     Sin cubicar\r\n")));
        EXPECT_TRUE(movida.contains(QStringLiteral("  0+000              0.000          4.17          0.00         16.21\r\n")));
        EXPECT_TRUE(movida.endsWith(QStringLiteral(" Faltan por cubicar 24 de 36 perfiles: vuelve a cubicar la Obra Lineal.\r\n")));
        EXPECT_FALSE(movida.contains(QStringLiteral(" Desmonte   =")));

        Ejecuta_Orden(QString::fromLatin1(Cod::Deshacer));
        EXPECT_EQ(W.PtoY[v2], z2);
        // The sections as the boxing left them, and so the listing.
        for (int32_t i = 1; i <= abierto.NDibujos; ++i)
            EXPECT_TRUE(Doc.Dibujos[i].Perfil_Bloque == abierto.Dibujos[i].Perfil_Bloque) << abierto.Dibujos[i].Nombre.toStdString();
        clic(planta);
        EXPECT_EQ(volumenes_ejemplo(), antes);
    }
}

// The composite longitudinal and the grade-line listing run straight after V-2 was raised half a
// metre in its vertex table, with no look at the longitudinal: the 24 sections whose grade moved
// list the line's elevation (0+100: 326.781 before, 327.067 after, its fill 0.644 then 0.930), the
// rest lists as the untouched example does, and the sections hold what they held. A look at the
// longitudinal, which writes the line's elevations into the sections, changes no figure.
TEST(ListadosRasante, PerfilCompuestoYRasanteConLaRasanteDeHoy) {
    struct Caso {
        void (*orden)(int16_t);
        const char* documento;
        const char *antes_100, *despues_100;
        int cambiadas;
    };
    const Caso casos[] = {
        {Listado__Guitarra, "PERFIL LONGITUDINAL COMPUESTO - EJE 1",
         "\t    7\t    100.000\t   20.000\t     326.137\t     326.781\t    0.000\t    0.644",
         "\t    7\t    100.000\t   20.000\t     326.137\t     327.067\t    0.000\t    0.930", 24},
        // V-2's own line in the table of vertices moves too.
        {Listado_Eje_Alzado, "RASANTE 1", "\t\t\t    7\t\t 0+100                          326.781",
         "\t\t\t    7\t\t 0+100                          327.067", 25},
    };
    for (const Caso& c : casos) {
        const QString documento = QString::fromUtf8(c.documento);
        SCOPED_TRACE(c.documento);
        Salida_Obra_Nueva();
        ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
        const QString planta = Doc.Dibujos[Doc.Dibujo_Actual].Nombre;
        const QString antes = listado_obra(c.orden, documento);
        EXPECT_TRUE(antes.split(CRLF).contains(QString::fromUtf8(c.antes_100))) << antes.toStdString();
        clic(QStringLiteral("Rasante Eje 1"));
        ASSERT_GT(sube_v2(0.5), 0);
        const Documento editado = Doc;

        const QString despues = listado_obra(c.orden, documento);
        const QStringList cambiadas = lineas_cambiadas(antes, despues);
        EXPECT_EQ(cambiadas.size(), c.cambiadas) << cambiadas.join(u'\n').toStdString();
        EXPECT_TRUE(cambiadas.contains(QString::fromUtf8(c.despues_100))) << cambiadas.join(u'\n').toStdString();
        int32_t secciones = 0, escritas = 0;
        for (int32_t i = 1; i <= editado.NDibujos; ++i) {
            if (editado.Dibujos[i].Tipo != tipos::Perfil) continue;
            ++secciones;
            EXPECT_TRUE(Doc.Dibujos[i].Perfil_Bloque == editado.Dibujos[i].Perfil_Bloque) << editado.Dibujos[i].Nombre.toStdString();
        }
        EXPECT_EQ(secciones, 36);

        clic(QStringLiteral("Rasante Eje 1"));
        clic(planta);
        for (int32_t i = 1; i <= editado.NDibujos; ++i)
            escritas += Doc.Dibujos[i].Perfil_Bloque.Valores[2] != editado.Dibujos[i].Perfil_Bloque.Valores[2];
        EXPECT_EQ(escritas, 24);
        EXPECT_EQ(listado_obra(c.orden, documento).toStdString(), despues.toStdString());
    }
}

// A linear work whose sections were cut but never boxed lists no figure for any of them, with or
// without topsoil, with or without a grade line: never the direction a terrain model's sections
// keep read as a topsoil area, never a total of zeros. Its sections cut as the linear work cuts
// them (no status), and cut along the axis from the terrain model (their direction as status).
TEST(ListadosRasante, ObraSinCubicarNoListaCifras) {
    for (const bool a_lo_largo : {false, true})
        for (const bool con_rasante : {true, false}) {
            Salida_Obra_Nueva();
            ASSERT_EQ(Ejemplo_Abre(Ejemplo_Obra), -1);
            int32_t eje = 0;
            ASSERT_EQ(Eje_Poli_Busca(eje, -3001), 1);
            if (a_lo_largo) {
                const QPointF a = Vertice(eje, 1), b = Vertice(eje, 2);
                Guion().respuestas.push_back(msg::RespSi);   // the boxed sections go
                Guion().propiedades.push_back({false, {{2, QStringLiteral("20")}, {3, QStringLiteral("15")}, {4, QStringLiteral("15")}}});
                Ejecuta_Orden(QStringLiteral("4205"));
                Clic((a.x() + b.x()) / 2, (a.y() + b.y()) / 2);
            } else {
                // The axis computed as the plan draws it, and its sections cut anew.
                Clo_Pinta(eje, -1);
                ASSERT_GT(Eje_Estado.PK_Final, 0);
                int16_t cancelado = 0;
                Clo_Perf_Transversales(cancelado);
                ASSERT_EQ(cancelado, 0);
            }
            int32_t n = 0;
            for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
                Dibujo& d = Doc.Dibujos[i];
                if (d.Tipo == tipos::Perfil) {
                    ++n;
                    // The status the section was made with: a direction is a number as a topsoil area is.
                    const QString& estado = d.Perfil_Bloque.Marca;
                    EXPECT_EQ(estado, a_lo_largo ? Formato_Num(Val_Punto(estado), 5) : QString()) << d.Nombre.toStdString();
                }
                if (!con_rasante && d.Nombre == Rasante_Nombre(1)) d.Nombre = QStringLiteral("Otra rasante");
            }
            ASSERT_GT(n, 2);
            for (double desbroce : {0.0, 0.3}) {
                SCOPED_TRACE(QStringLiteral("along %1, grade line %2, topsoil %3").arg(a_lo_largo).arg(con_rasante).arg(desbroce).toStdString());
                Peralte_Ajustes_Datos a = Peralte_Ajustes_Defecto();
                a.Desbroce = desbroce;
                Peralte_Ranura_Escribe(a);
                const QString listado = volumenes_ejemplo();
                EXPECT_EQ(listado.contains(QStringLiteral("Sup.T.Veg")), desbroce > 0);
                EXPECT_EQ(listado.count(QStringLiteral("     Sin cubicar\r\n")), n);
                EXPECT_TRUE(listado.endsWith(QStringLiteral(" Faltan por cubicar %1 de %1 perfiles: vuelve a cubicar la Obra Lineal.\r\n").arg(n)))
                    << listado.right(300).toStdString();
                EXPECT_FALSE(listado.contains(QStringLiteral("Desmonte   =")));
            }
        }
}
