// One file, one road: a work opened through the open command lists, boxes and sums up the same
// whatever work was open before it, with its own superelevation settings or, when it has none, the
// store's, and lists the crossfalls its sections are built with.
#include "commands/arnes.h"
#include "commands/despachador.h"
#include "core/arreglo.h"
#include "core/fichero_top.h"
#include "core/numeros_texto.h"
#include "ejemplo_cajeado.h"
#include "obra_pulsada.h"
#include "platform/ajustes.h"
#include "platform/dialogos.h"
#include "platform/ventana_obra.h"
#include "prueba_util.h"
#include "qlm_rutas.h"
#include "road/cajeo_volumen.h"
#include "road/cubicacion_estado.h"
#include "road/peralte_ajustes.h"
#include "road/peralte_obra.h"
#include "terrain/calcula_mdt.h"
#include "view/eje_ajustes.h"
#include "work/constructores.h"
#include "work/fichero_estado.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// What a work gives straight after it is opened: the singular points' listing (key X), the
// crossfalls at PK 200, the volumes summary, and the result of "Cubicar" in the linear-work
// window, with the sections it fitted.
struct Vista_Obra {
    QString Listado, Peralte_200, Resumen, Cubicado;
    std::vector<Seccion_Encajada> Encajadas;
};

QString ultimo(const QString& titulo) {
    QString r;
    for (const auto& m : Guion().mostrados)
        if (m.titulo == titulo) r = m.texto;
    return r;
}

// Opens `ruta` through the open command.
void abre(const QString& ruta) {
    Trabajo_Guardado();
    Guion().ficheros.push_back(ruta);
    Ejecuta_Orden(QStringLiteral("1201"));
    QCoreApplication::processEvents();   // the regeneration the opening leaves for its first redraw
    ASSERT_EQ(Fichero_Estado.Ruta, ruta);
    Sesion.Eje_Actual = 1;
}

QString listado_x() {
    Guion().mostrados.clear();
    Tecla('X');
    return ultimo(QStringLiteral("P.Singulares"));
}

Vista_Obra mira(const QString& ruta) {
    abre(ruta);
    Vista_Obra v;
    double desmonte = 0, terraplen = 0, diferencia = 0, vegetal = 0;
    int32_t documento = 0;
    Volumen_Seccion_Tipo(v.Resumen, desmonte, terraplen, diferencia, -1, documento, QString(), vegetal);
    v.Listado = listado_x();
    int16_t lado = 0;
    double izq = 0, dch = 0;
    Clo_Peralte_de_PK(200, lado, izq, dch);
    v.Peralte_200 = Formato_Num(izq, 3) + u' ' + Formato_Num(dch, 3);
    Guion().mostrados.clear();
    Ventana_Obra_Guion_Instala().usuarios.push_back(
        [](Formulario_Obra&, const std::function<bool(const Evento_Obra&)>& envia) { envia({Evento_Obra::Boton, 5}); });
    Ejecuta_Orden(QStringLiteral("5113"));
    v.Cubicado = ultimo(QStringLiteral("Cubicar Obra Lineal"));
    v.Encajadas = secciones_encajadas();
    return v;
}

// The crossfalls the listing gives its sections: the lines of its last block that carry values.
int32_t secciones_con_peralte(const QString& listado) {
    int32_t n = 0;
    for (const QString& l : listado.split(QStringLiteral("\r\n\r\n")).last().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        n += l.split(u' ', Qt::SkipEmptyParts).size() == 4;
    return n;
}

// The example road written to `nombre` in `carpeta` with its DATOS1 slots changed by `cambia`.
QString escribe_ejemplo(const QTemporaryDir& carpeta, const char* nombre, const std::function<void(Arreglo<Texto_Datos>&)>& cambia) {
    const Top_Lectura ejemplo = Top_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Ejemplos/Obra Lineal.top"));
    EXPECT_TRUE(ejemplo.ok);
    Documento d = ejemplo.documento;
    for (int32_t i = 1; i <= d.NDibujos; ++i)
        if (d.Dibujos[i].Tipo == tipos::Datos1) cambia(d.Dibujos[i].Textos.Texto_Datos);
    const QString ruta = carpeta.filePath(QString::fromUtf8(nombre));
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(Top_Escribe(d, bytes, error) && Top_Fichero_Escribe(ruta, bytes, error)) << error.toStdString();
    return ruta;
}

// A fresh session with an empty settings store; with `sin_peralte`, the store holding
// superelevation off at 3 % and a topsoil depth of 0.10 m ("Aplicar Peraltes" unticked in the
// linear-work window writes it so).
void de_cero(bool sin_peralte) {
    Estado_Reiniciar();
    Ajustes_Reabre();
    QFile::remove(Ajustes_Fichero());
    Dialogos_Guion_Instala();
    if (!sin_peralte) return;
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Peralte_SiNo"), 0);
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Peralte"), 3);
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Desbroce"), 0.10);
}

// A linear work made as a user makes it from a survey of their own: a new work (1101), survey
// points over a hillside and their terrain model, a polyline through three points of the axis,
// then "Crear o recalcular obra lineal" (5106), "Crear" in its window and a click on the polyline.
// What the window's fourth panel showed, and the cross sections cut: station and the ends of the
// terrain each side.
struct Obra_Hecha {
    std::array<QString, 4> Geo;
    std::vector<std::array<double, 3>> Secciones;
};

Obra_Hecha obra_de_levantamiento() {
    Obra_Hecha r;
    Trabajo_Guardado();
    Ejecuta_Orden(QStringLiteral("1101"));
    Sesion.Eje_Actual = 1;
    auto& v = W.Vista_Estado;
    v.Escala = 1, v.X0 = -100, v.Y0 = -300, v.K = 1, v.Alto_Pantalla = 1000, v.Ancho_Pantalla = 800;
    W.Ver_Flags.Polilineas_Ver = 1;
    for (double x = 0; x <= 400; x += 20)
        for (double y = -100; y <= 100; y += 20)
            Ptos_crea_uno_NXYZC(QString(), x, y, 100 + 0.02 * x + 0.15 * y + 0.5 * std::sin(x / 37 + y / 23), QString(), 1);
    Calcula_MDT2(0, 0, 10, 0);
    Arreglo<int32_t> lista;
    lista.Redim(3);
    for (const auto& [k, x, y] : {std::tuple{1, 20.0, -10.0}, {2, 200.0, 10.0}, {3, 380.0, -5.0}}) {
        Ptos_crea_uno_NXYZC(QString(), x, y, 0, QString(), 1);
        lista[k] = W.NPuntos;
    }
    Pol_crea_de_Ptos(3, lista, 1);
    const int32_t p = W.NPol;
    Ventana_Obra_Guion_Instala().usuarios.push_back([&r](Formulario_Obra& f, const std::function<bool(const Evento_Obra&)>& envia) {
        r.Geo = f.Geo;
        envia({Evento_Obra::Boton, 9});
    });
    Ejecuta_Orden(QStringLiteral("5106"));
    Pulsa_Poli(p);
    EXPECT_EQ(W.Poli_Datos[p].Vertices[0], -3001);
    for (int32_t i = 1; i <= Doc.NDibujos; ++i) {
        const Dibujo& d = Doc.Dibujos[i];
        if (d.Tipo != tipos::Perfil) continue;
        std::array<double, 3> s{d.Perfil_Bloque.Valores[0], 0, 0};
        for (int32_t q = 1; q <= d.Puntos.NPuntos; ++q) s[1] = std::min(s[1], d.Puntos.PtoX[q]), s[2] = std::max(s[2], d.Puntos.PtoX[q]);
        r.Secciones.push_back(s);
    }
    return r;
}

} // namespace

// The example saved without settings of its own, and with its own at a topsoil depth of 0.10 m,
// each opened alone, after the example with its own superelevation on (8 %) and after one with its
// own off, the store holding superelevation off at 3 % and a topsoil depth of 0.10 m ("Aplicar
// Peraltes" unticked in the linear-work window writes it so): the listing, the crossfall at a
// station, the summary and the volumes are the same. Without settings of its own the work lists no
// crossfall and boxes with the store's 0.10 m (it gave 1,829.199 / 5,070.816 / 710.222 m3, its
// sections at -3/+3, after the work at 8 %); the summary counts the topsoil of a work whose depth is
// above 0 (opened first it had no topsoil line, memory holding no depth yet).
// A crown of 2.5 % kept in the store, or in the work's own settings as works saved before carry,
// is not the 2 % crown of the typical section the sections are built with: straight after opening,
// the listing gives the crossfalls of the sections the boxing fits (19 of its 36 lines were 0.5 %
// off, the straights at -2.5/-2.5, and the crossfall at PK 200 was -3.312 against -2.886).
TEST(Obra_Tras_Otra, MismaCarreteraSeaCualSeaLaAnterior) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // The example with its superelevation slot changed by `cambia` and no summary kept (the summary
    // is made again), written to `nombre`.
    const auto escribe = [&](const char* nombre, const std::function<void(Texto_Datos&)>& cambia) {
        return escribe_ejemplo(carpeta, nombre, [&](Arreglo<Texto_Datos>& r) {
            EXPECT_EQ(r[Ranura_Peralte].X, -1);
            cambia(r[Ranura_Peralte]);
            r[121].Texto.clear();
        });
    };
    const QString con_peralte = escribe("con peralte.top", [](Texto_Datos& t) { t.Altura = 1, t.Y = 8; });
    const QString sin_peralte = escribe("sin peralte.top", [](Texto_Datos& t) { t.Altura = 0; });
    const QString sin_ajustes = escribe("sin ajustes.top", [](Texto_Datos& t) { t = Texto_Datos{}; });
    struct Caso {
        QString ruta;
        bool almacen_sin_peralte;              // the store as de_cero leaves it
        double almacen_bombeo;                 // a crown kept in the store (0: none)
        int32_t con_peralte;                   // sections the listing gives a crossfall
        const char* cubicado;                  // cut, fill and topsoil lines of the result
    };
    const char* como_viene = "Desmonte   =       1345.142 m3\r\nTerraplén  =       6001.735 m3\r\nT. Vegetal =       2057.514 m3";
    const Caso casos[] = {
        {sin_ajustes, true, 0, 0,
         "Desmonte   =       1651.503 m3\r\nTerraplén  =       4447.165 m3\r\nT. Vegetal =        638.970 m3"},
        {escribe("desbroce.top", [](Texto_Datos& t) { t.Ancla_Y = 0.10; }), true, 0, 36,
         "Desmonte   =       1739.028 m3\r\nTerraplén  =       5028.949 m3\r\nT. Vegetal =        690.827 m3"},
        {sin_ajustes, false, 2.5, 36, como_viene},
        {escribe("bombeo propio.top", [](Texto_Datos& t) { t.X2 = 2.5; }), true, 0, 36, como_viene},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ruta.toStdString() << ", store crown " << c.almacen_bombeo);
        std::map<QString, Vista_Obra> vistas;
        for (const QString& antes : {QString(), con_peralte, sin_peralte}) {
            de_cero(c.almacen_sin_peralte);
            if (c.almacen_bombeo > 0) Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, QStringLiteral("Bombeo"), c.almacen_bombeo);
            if (!antes.isEmpty()) {
                abre(antes);
                listado_x();
            }
            vistas[antes] = mira(c.ruta);
        }
        const Vista_Obra& sola = vistas[QString()];
        EXPECT_EQ(Listado_Contra_Secciones(sola.Listado, sola.Encajadas, c.con_peralte > 0), c.con_peralte);
        const auto a_200 = std::find_if(sola.Encajadas.begin(), sola.Encajadas.end(), [](const Seccion_Encajada& e) { return e.PK == 200; });
        ASSERT_NE(a_200, sola.Encajadas.end());
        double izq = 0, dch = 0;
        pendientes_seccion(*a_200, izq, dch);
        EXPECT_EQ(sola.Peralte_200, c.con_peralte > 0 ? Formato_Num(izq, 3) + u' ' + Formato_Num(dch, 3) : QStringLiteral("0.000 0.000"));
        EXPECT_TRUE(sola.Resumen.contains(QStringLiteral("T. Vegetal =       2057.514 m3"))) << sola.Resumen.toStdString();
        EXPECT_TRUE(sola.Cubicado.contains(QString::fromUtf8(c.cubicado))) << sola.Cubicado.toStdString();
        for (const auto& [antes, v] : vistas) {
            SCOPED_TRACE(antes.toStdString());
            EXPECT_EQ(v.Listado.toStdString(), sola.Listado.toStdString());
            EXPECT_EQ(v.Peralte_200.toStdString(), sola.Peralte_200.toStdString());
            EXPECT_EQ(v.Resumen.toStdString(), sola.Resumen.toStdString());
            EXPECT_EQ(v.Cubicado.toStdString(), sola.Cubicado.toStdString());
        }
    }
}

// The linear-work window shows the boxes "Volúmenes" and "Guitarra" as the opened work keeps them,
// not as the work open before left them: the example saved with both ticked, then opened after
// itself saved with both clear, and the other way round.
TEST(Obra_Tras_Otra, VentanaConLasCasillasDeLaObra) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const auto escribe = [&](const char* nombre, double casillas) {
        return escribe_ejemplo(carpeta, nombre, [&](Arreglo<Texto_Datos>& r) { r[121].X = r[121].Y = casillas; });
    };
    const QString marcadas = escribe("marcadas.top", 1), vacias = escribe("vacias.top", 0);
    for (const auto& [antes, obra, marca] : {std::tuple{marcadas, vacias, false}, std::tuple{vacias, marcadas, true}}) {
        de_cero(false);
        abre(antes);
        abre(obra);
        Ventana_Obra_Guion& ventana = Ventana_Obra_Guion_Instala();
        Ejecuta_Orden(QStringLiteral("5113"));   // shown, then cancelled
        ASSERT_EQ(ventana.vistos.size(), 1u);
        EXPECT_EQ(ventana.vistos[0].Volumenes, marca);
        EXPECT_EQ(ventana.vistos[0].Guitarra, marca);
    }
}

// A new work after one with its own settings (superelevation on at 8 %, a topsoil depth of
// 0.30 m, both boxes ticked) holds the store's settings, as a work opened without its own.
TEST(Obra_Tras_Otra, TrabajoNuevoConLosAjustesDelAlmacen) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = escribe_ejemplo(carpeta, "propios.top", [](Arreglo<Texto_Datos>& r) {
        r[Ranura_Peralte].Altura = 1, r[Ranura_Peralte].Y = 8, r[Ranura_Peralte].Ancla_Y = 0.30;
        r[121].X = r[121].Y = 1;
    });
    de_cero(true);
    abre(ruta);
    EXPECT_EQ(Peralte_Ajustes.Peralte_SiNo, 1);
    EXPECT_EQ(Obra_Cubicacion.Obra_Volumenes, 1);
    Trabajo_Guardado();
    Guion().mostrados.clear();
    Ejecuta_Orden(QStringLiteral("1101"));
    EXPECT_TRUE(Guion().mostrados.empty());
    EXPECT_NE(Fichero_Estado.Ruta, ruta);
    // Reading them adds nothing to the work: it holds its one plan, no hidden data drawing.
    EXPECT_EQ(Doc.NDibujos, 1);
    EXPECT_EQ(Peralte_Ajustes.Peralte_SiNo, 0);
    EXPECT_EQ(Peralte_Ajustes.Peralte, 3);
    EXPECT_EQ(Peralte_Ajustes.Desbroce, 0.10);
    EXPECT_EQ(Obra_Cubicacion.Obra_Volumenes, 0);
    EXPECT_EQ(Obra_Cubicacion.Obra_Guitarra, 0);
    EXPECT_EQ(Obra_Cubicacion.Desbroce, 0.10);
}

// A linear work made from the same survey points and axis in a new work, alone and after only
// opening the example (whose own widths are 15 m, its interval 20 m), takes the axis settings of the
// store, or its defaults: the same window and the same sections. The store kept the example's
// settings once it was opened, and the new work's sections were cut at 15 m where they reached
// 30 m alone.
TEST(Obra_Tras_Otra, ObraNuevaConLosAjustesDelAlmacen) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ejemplo = escribe_ejemplo(carpeta, "ejemplo.top", [](Arreglo<Texto_Datos>& r) {
        EXPECT_EQ(r[105].Y, 20);
        EXPECT_EQ(r[106].X, 15);
    });
    // The store empty, then holding widths of 25 m the user gave before.
    for (const double ancho : {0.0, 25.0}) {
        SCOPED_TRACE(testing::Message() << "store width " << ancho);
        std::vector<Obra_Hecha> hechas;
        for (const bool tras_ejemplo : {false, true}) {
            de_cero(false);
            if (ancho > 0)
                for (const char* clave : {"Ancho Izq", "Ancho Drc"}) Ajuste_Eje_Guarda(QString::fromUtf8(clave), ancho);
            if (tras_ejemplo) abre(ejemplo);
            hechas.push_back(obra_de_levantamiento());
        }
        const double esperado = ancho > 0 ? ancho : 30;
        const QString campo = Formato_Num(esperado, 2);
        EXPECT_EQ(hechas[0].Geo, (std::array<QString, 4>{QStringLiteral("20.00"), QStringLiteral("0.00"), campo, campo}));
        EXPECT_EQ(hechas[1].Geo, hechas[0].Geo);
        ASSERT_EQ(hechas[0].Secciones.size(), 20u);
        for (const auto& [pk, izq, dch] : hechas[0].Secciones) {
            EXPECT_NEAR(izq, -esperado, 1e-9) << pk;
            EXPECT_NEAR(dch, esperado, 1e-9) << pk;
        }
        EXPECT_EQ(hechas[1].Secciones, hechas[0].Secciones);
    }
}
