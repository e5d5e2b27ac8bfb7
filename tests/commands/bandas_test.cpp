// The rubber bands of the shape commands (overlays of the drawing picture), the guards of the
// commands and the delete command.
#include "arnes.h"
#include "commands/bandas.h"
#include "commands/comandos_tabla.h"
#include "qlm_rutas.h"
#include "shell/menu_fichero.h"
#include "commands/iniciar.h"
#include "commands/ordenes_estado.h"
#include "work/seleccion_estado.h"
#include "work/constructores.h"
#include "work/vista.h"
#include "view/desplazamiento.h"
#include "view/redibujo.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::prueba;

namespace {

const std::vector<Superpuesto>& capas() { return Pic_Dibujo().Superpuestos(); }

std::vector<Superpuesto> de_tipo(Superpuesto::Tipo t) {
    std::vector<Superpuesto> r;
    for (const auto& s : capas())
        if (s.tipo == t) r.push_back(s);
    return r;
}

void mueve(double x, double y) { Raton_Mueve(0, 0, Pantalla_X(x), Pantalla_Y(y)); }

void corners_are(int32_t p, std::initializer_list<QPointF> esperados) {
    ASSERT_EQ(W.Poli_Datos[p].NVertices, int32_t(esperados.size()) + 1);
    int32_t v = 1;
    for (const QPointF& e : esperados) {
        EXPECT_NEAR(Vertice(p, v).x(), e.x(), 1e-8) << "vertex " << v;
        EXPECT_NEAR(Vertice(p, v).y(), e.y(), 1e-8) << "vertex " << v;
        ++v;
    }
    EXPECT_EQ(W.Poli_Datos[p].Vertices[1], W.Poli_Datos[p].Vertices[v]); // closed
}

} // namespace

TEST(Bandas, CajaSigueAlPunteroYSeVaAlTerminar) {
    Vista_Fija();
    Inter.Goma_Forma = 1; // the shape bands alone, without the distance and angle figures
    Ejecuta_Orden(QStringLiteral("2216"));
    Clic(10, 10);
    mueve(40, 30);
    const Superpuesto caja{Superpuesto::Caja, {{10, 990}, {40, 970}}, 0, RGB(255, 255, 255), 1, 0, {}, {}, 0};
    ASSERT_EQ(de_tipo(Superpuesto::Caja), std::vector<Superpuesto>{caja});
    // The cross at the pointer: two green diagonals, 3 wide.
    const auto cruz = de_tipo(Superpuesto::Linea);
    ASSERT_EQ(cruz.size(), 2u);
    EXPECT_EQ(cruz[0].puntos, (std::vector<QPointF>{{35, 965}, {45, 975}}));
    EXPECT_EQ(cruz[0].color, RGB(0, 255, 0));
    EXPECT_EQ(cruz[0].ancho, 3);
    EXPECT_FALSE(Inter.Linea_2P.Visible);
    // The next move replaces both; the picture keeps the copy pen for the painters.
    mueve(50, 20);
    ASSERT_EQ(de_tipo(Superpuesto::Caja).size(), 1u);
    EXPECT_EQ(de_tipo(Superpuesto::Caja)[0].puntos[1], QPointF(50, 980));
    EXPECT_EQ(de_tipo(Superpuesto::Linea).size(), 2u);
    EXPECT_EQ(Pic_Dibujo().DrawMode, Picture::Modo_Copia);
    // Esc takes the band off (the first closes the selection window the press opened).
    Tecla(27);
    Tecla(27);
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    EXPECT_TRUE(capas().empty());
}

TEST(Bandas, UnRedibujoNoDejaFantasmas) {
    Vista_Fija();
    Inter.Goma_Forma = 1; // the shape bands alone, without the distance and angle figures
    Ejecuta_Orden(QStringLiteral("2311"));
    Clic(100, 100);
    mueve(130, 140);
    ASSERT_EQ(de_tipo(Superpuesto::Circulo).size(), 1u);
    EXPECT_DOUBLE_EQ(de_tipo(Superpuesto::Circulo)[0].radio, 50.0);
    Pic_Dibujo().Cls(); // a redraw wipes the overlays
    mueve(110, 100);
    ASSERT_EQ(de_tipo(Superpuesto::Circulo).size(), 1u);
    EXPECT_DOUBLE_EQ(de_tipo(Superpuesto::Circulo)[0].radio, 10.0);
    // The centre-and-point segment ends every figure but the boxes.
    const auto lineas = de_tipo(Superpuesto::Linea);
    EXPECT_NE(std::find_if(lineas.begin(), lineas.end(),
                           [](const Superpuesto& s) { return s.color == RGB(255, 255, 255); }),
              lineas.end());
}

// A full redraw, and the wheel's zoom, leave the pending band on the new picture once, where the
// pointer left it: the band's overlays are taken off only where the picture still holds them, so
// the redraw needs no mark that the band is off the screen.
TEST(Bandas, ElRedibujoYLaRuedaDejanLaBandaUnaVez) {
    Vista_Fija();
    Ptos_crea_uno_NXYZC(QStringLiteral("1"), 500, 500, 0, QString(), 1);  // a drawing with something to draw
    W.Vista_Estado.Extremos_Hechos = -1;
    Inter.Goma_Forma = 1;
    Ejecuta_Orden(QStringLiteral("2311"));
    Clic(100, 100);
    mueve(130, 140);
    ASSERT_EQ(de_tipo(Superpuesto::Circulo).size(), 1u);
    Dibuja(0, 0);
    ASSERT_EQ(de_tipo(Superpuesto::Circulo).size(), 1u);
    EXPECT_DOUBLE_EQ(de_tipo(Superpuesto::Circulo)[0].radio, 50.0);
    Puntero.Raton_Fuera = 0;
    VScroll1_Change(5001);
    EXPECT_EQ(de_tipo(Superpuesto::Circulo).size(), 1u);
    mueve(110, 100);
    EXPECT_EQ(de_tipo(Superpuesto::Circulo).size(), 1u);
}

TEST(Bandas, PoligonoCerradoParaCualquierNumeroDeLados) {
    for (int lados : {5, 6, 7, 9, 11}) {
        Estado_Reiniciar();
        Vista_Fija();
    Inter.Goma_Forma = 1; // the shape bands alone, without the distance and angle figures
        Guion().entradas = {QString::number(lados)};
        Ejecuta_Orden(QStringLiteral("2316"));
        Clic(200, 200);
        mueve(230, 260);
        const auto p = de_tipo(Superpuesto::Polilinea);
        ASSERT_EQ(p.size(), 1u) << lados;
        ASSERT_EQ(p[0].puntos.size(), size_t(lados + 1)) << lados;
        EXPECT_EQ(p[0].puntos.front(), p[0].puntos.back()) << lados;
        EXPECT_NEAR(p[0].puntos.front().x(), 230, 1) << lados; // vertex 0 at the pointer
        EXPECT_NEAR(p[0].puntos.front().y(), 740, 1) << lados;
    }
}

TEST(Bandas, TresPuntosCreaConElTercerPuntoTecleado) {
    Vista_Fija();
    Inter.Goma_Forma = 1; // the shape bands alone, without the distance and angle figures
    // Rotated rectangle: axis from the first point to the foot of the third, as wide each side.
    Ejecuta_Orden(QStringLiteral("2318"));
    Teclea(QStringLiteral("0,0"));
    Teclea(QStringLiteral("10,0"));
    EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Rectang 3PS"));
    mueve(8, 7); // the pointer elsewhere: the typed point counts, not the last band drawn
    ASSERT_FALSE(de_tipo(Superpuesto::Linea).empty());
    Teclea(QStringLiteral("5,3"));
    ASSERT_EQ(W.NPol, 1);
    corners_are(1, {{5, 3}, {5, -3}, {0, -3}, {0, 3}});
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    // Rectangle on one side of the base, reaching the third point.
    Ejecuta_Orden(QStringLiteral("2317"));
    Teclea(QStringLiteral("0,0"));
    Teclea(QStringLiteral("10,0"));
    mueve(20, 20);
    Teclea(QStringLiteral("5,3"));
    ASSERT_EQ(W.NPol, 2);
    corners_are(2, {{0, 0}, {0, 3}, {10, 3}, {10, 0}});
    EXPECT_TRUE(capas().empty());
}

TEST(Bandas, VentanaGiradaDejaLaSeleccion) {
    Vista_Fija();
    Inter.Goma_Forma = 1; // the shape bands alone, without the distance and angle figures
    Punto_crea(QStringLiteral("1"), 5, 1, 0, QString(), 1);
    Punto_crea(QStringLiteral("2"), 5, 8, 0, QString(), 1);
    Ejecuta_Orden(QStringLiteral("9057"));
    Teclea(QStringLiteral("0,0"));
    Teclea(QStringLiteral("10,0"));
    mueve(5, 3);
    // The rotated window is a filled band.
    const auto p = de_tipo(Superpuesto::Polilinea);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NE(p[0].radio, 0);
    Teclea(QStringLiteral("5,3"));
    EXPECT_TRUE(Inter.Orden_Actual.isEmpty());
    ASSERT_EQ(Seleccion.NSelPto, 1);
    EXPECT_EQ(Seleccion.SelPto[1], 1);
}

TEST(Iniciar, GuardasDeLoQueNecesita) {
    Vista_Fija();
    Ordenes.Orden_Ultima = QStringLiteral("2315");
    struct Caso {
        const char* necesita;
        const char* mensaje; // nullptr: starts
    };
    Crea_Pol(2); // a polyline, no point, no terrain model
    const Caso casos[] = {{"PPM", "No hay puntos,ni MDT"}, {"pun", "No hay Puntos"}, {"Mdt", "No hay MDT creado"},
                          {"TEX", "No hay textos"},        {"CURV", "No hay curvado suavizado creado"},
                          {"POL", nullptr},                {"PUM", nullptr}, {"", nullptr}};
    for (const Caso& c : casos) {
        Guion().mostrados.clear();
        Inter.Orden_Actual.clear();
        int16_t cancela = 0;
        Iniciar(QString::fromUtf8(c.necesita), QStringLiteral("Nueva"), QString(), cancela, 0, QString(), QString());
        if (c.mensaje) {
            EXPECT_EQ(cancela, -1) << c.necesita;
            EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << c.necesita;
            ASSERT_EQ(Guion().mostrados.size(), 1u) << c.necesita;
            EXPECT_EQ(Guion().mostrados[0].texto, QString::fromUtf8(c.mensaje));
            EXPECT_EQ(Guion().mostrados[0].estilo & msg::Informacion, msg::Informacion);
        } else {
            EXPECT_EQ(cancela, 0) << c.necesita;
            EXPECT_EQ(Inter.Orden_Actual, QStringLiteral("Nueva")) << c.necesita;
            EXPECT_TRUE(Guion().mostrados.empty()) << c.necesita;
        }
    }
}

// A guard's message goes under the caption of the command that starts, not under the prompt of
// its first click ("No hay textos" came titled "Señala un texto..."); a code the icon bars keep
// beside a menu command's runs that command's row and takes its caption.
TEST(Iniciar, LaGuardaLlevaElTituloDeLaOrden) {
    Menu_Datos m;
    ASSERT_TRUE(Menu_Fichero_Lee(QStringLiteral(QLM_RESOURCES_DIR "/Menu 2021.txt"), m));
    const struct {
        const char* codigo;
        const char* titulo;
    } casos[] = {{"2371", "Mover texto"},   {"2571", "Mover texto"},   {"2572", "Girar texto"},
                 {"2573", "Ajustar texto"}, {"2563", "Borrar textos de una capa"}};
    for (const auto& c : casos) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Menu_Etiquetas(m, -1);
        Obra_Un_Dibujo();
        Vista_Fija();
        Ejecuta_Orden(QString::fromLatin1(c.codigo));
        ASSERT_EQ(Guion().mostrados.size(), 1u) << c.codigo;
        EXPECT_EQ(Guion().mostrados[0].texto, QStringLiteral("No hay textos")) << c.codigo;
        EXPECT_EQ(Guion().mostrados[0].titulo, QString::fromUtf8(c.titulo)) << c.codigo;
        EXPECT_TRUE(Inter.Orden_Actual.isEmpty()) << c.codigo;
    }
}

TEST(Borrar, SegunPuntosVisiblesYRespuesta) {
    struct Caso {
        int puntos_ver;
        int respuesta; // 0: no question expected
        int32_t puntos, polilineas, seleccionadas;
    };
    const Caso casos[] = {
        {1, 0, 1, 0, 0},                 // points shown: the polyline and its points go at once
        {0, msg::RespNo, 3, 0, 0},       // hidden, No: only the polyline
        {0, msg::RespSi, 1, 0, 0},       // hidden, Yes: its points too
        {0, msg::RespCancelar, 3, 1, 1}, // Cancel: nothing, the selection stays
    };
    for (const Caso& c : casos) {
        Estado_Reiniciar();
        Dialogos_Guion_Instala();
        Doc.NDibujos = 1; // one plan drawing, for the undo snapshot
        Doc.Dibujos.Redim(1);
        Doc.Dibujos[1].Tipo = tipos::Planta;
        Doc.Dibujo_Actual = 1;
        Vista_Fija();
        W.Ver_Flags.Puntos_Ver() = int16_t(c.puntos_ver);
        Punto_crea(QStringLiteral("1"), 0, 0, 0, QString(), 1);
        Punto_crea(QStringLiteral("2"), 10, 0, 0, QString(), 1);
        Punto_crea(QStringLiteral("3"), 20, 20, 0, QString(), 1);
        Pol_crea_2_Vertices(1, 2, 1);
        Seleccion.NSelPol = 1;
        Seleccion.SelPol.Redim(1);
        Seleccion.SelPol[1] = 1;
        if (c.respuesta) Guion().respuestas = {c.respuesta};
        Ejecuta_Orden(QStringLiteral("1000"));
        EXPECT_EQ(W.NPuntos, c.puntos) << c.puntos_ver << " " << c.respuesta;
        EXPECT_EQ(W.NPol, c.polilineas) << c.puntos_ver << " " << c.respuesta;
        EXPECT_EQ(Seleccion.NSelPol, c.seleccionadas);
        if (c.respuesta) {
            ASSERT_FALSE(Guion().mostrados.empty());
            EXPECT_EQ(Guion().mostrados.back().texto, QStringLiteral("¿Eliminamos los puntos de las 1 Polilíneas seleccionadas?"));
            EXPECT_EQ(Guion().mostrados.back().titulo, QStringLiteral("Elimiar Entidades seleccionadas:"));
        } else {
            EXPECT_TRUE(Guion().mostrados.empty());
        }
    }
}
