#include "commands/arnes.h"
#include "work/constructores.h"
#include "work/deshacer.h"
#include "core/estado.h"
#include "core/prueba_obra.h"
#include "model/arbol_navega.h"
#include "prueba_util.h"

#include <gtest/gtest.h>

using namespace qlm;
using prueba::Obra;
using prueba::Obra_Lista;

namespace {
int ranuras_deshacer() {
    int n = 0;
    for (int32_t d : Deshacer_Estado.Dibujo_De) n += d != 0;
    return n;
}
} // namespace

TEST(M_Dibujo, MovesWrapAndPackTheDrawingLeft) {
    Obra({{tipos::Planta, "a"}, {tipos::Planta, "b"}, {tipos::Planta, "c"}}, 3);
    Punto_crea("1", 1, 2, 3, QString(), 0);     // an edit of drawing 3, not packed yet
    M_Dibujo("+", 0);
    EXPECT_EQ(Doc.Dibujo_Actual, 1);
    EXPECT_EQ(Doc.Dibujos[3].Puntos.NPuntos, 1);
    EXPECT_EQ(W.NPuntos, 0);
    M_Dibujo("-", 0);
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    EXPECT_EQ(W.NPuntos, 1);
    struct Caso {
        const char* op;
        int32_t n, desde, hacia;
    };
    for (const Caso& c : {Caso{"I", 0, 3, 1}, Caso{"F", 0, 1, 3}, Caso{"D", 2, 1, 2}, Caso{"D", 9, 2, 1},
                          Caso{"D", -1, 2, 2}, Caso{"d", 3, 2, 2}}) {
        M_Dibujo("D", c.desde);
        M_Dibujo(c.op, c.n);
        EXPECT_EQ(Doc.Dibujo_Actual, c.hacia) << c.op << ' ' << c.n;
    }
    // The undo ring never crosses a switch: it holds the snapshot of the drawing entered.
    M_Dibujo("D", 3);
    Deshacer(0);
    Deshacer(0);
    EXPECT_EQ(ranuras_deshacer(), 3);
    M_Dibujo("D", 3);
    EXPECT_EQ(ranuras_deshacer(), 1);
}

TEST(M_Dibujo, HomeAndEndPassOverTheDataDrawing) {
    Obra({{tipos::Planta, "a"}, {tipos::Planta, "b"}, {tipos::Planta, "c"}, {tipos::Planta, "d"},
          {tipos::Datos1, "x"}},
         2);
    Dibujo_Datos1_Navega("F");
    EXPECT_EQ(Doc.Dibujo_Actual, 4);
    Obra({{tipos::Datos1, "x"}, {tipos::Planta, "b"}, {tipos::Planta, "c"}}, 3);
    Dibujo_Datos1_Navega("I");
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    // The Home and End keys of the main window.
    prueba::Tecla(35);
    EXPECT_EQ(Doc.Dibujo_Actual, 3);
    prueba::Tecla(36);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
}

TEST(Dibujos_Tabla, CountsTestsAndAppendsByKind) {
    Obra({{tipos::Planta, "a"}, {tipos::Longitudinal, "Planta"}, {tipos::Planta, "b"}});
    EXPECT_EQ(Dibujos_Cuenta_Tipo("planta"), "2");
    EXPECT_EQ(Dibujos_Cuenta_Tipo("BLOQUE"), "0");
    EXPECT_EQ(Dibujo_Existe("a"), -1);
    EXPECT_EQ(Dibujo_Existe("A"), 0);
    EXPECT_EQ(Dibujo_Existe("a "), 0);
    EXPECT_EQ(Dib_Vacio(), 0);

    // Three drawings: only one is appended, and the working arrays carry over into it.
    Punto_crea("1", 0, 0, 0, QString(), 0);
    Dibujo_Anade_Tipo(1, "LONGITUDINAL", 1, "Guitarra");
    EXPECT_EQ(Obra_Lista(), QStringList({"PLANTA:a", "LONGITUDINAL:Planta", "PLANTA:b", "LONGITUDINAL:Guitarra"}));
    EXPECT_EQ(Doc.Dibujo_Actual, 4);
    EXPECT_EQ(W.NPuntos, 1);

    // One drawing: it is renewed with the current content, then the new one follows.
    Obra({{tipos::Planta, "p"}});
    EXPECT_EQ(Dib_Vacio(), -1);
    Crea_Texto("t", 0, 0, 0, 1, QString(), 0, 0);
    EXPECT_EQ(Dib_Vacio(), 0);
    Dibujo_Anade_Tipo(1, "LONGITUDINAL", 1, "Guitarra");
    EXPECT_EQ(Obra_Lista(), QStringList({"LONGITUDINAL:LONGITUDINAL", "LONGITUDINAL:Guitarra"}));
    EXPECT_EQ(Doc.Dibujos[1].Textos.NTex, 1);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    Obra({{tipos::Planta, "p"}, {tipos::Planta, "q"}});
    EXPECT_EQ(Dib_Vacio(), 0);
}

TEST(Polilinea_a_Copiar, CopiesIntoTheChosenDrawingAndStaysThere) {
    // 1001 drawings: the destination is told by its whole index, not by its last three digits.
    std::vector<std::pair<QString, QString>> obra(1001, {tipos::Planta, "p"});
    obra[1] = {tipos::Datos1, "datos"};
    Obra(obra, 1);
    for (int i = 1; i <= 4; ++i) Punto_crea(QString::number(i), i, i * 2, i * 3, QString(), 0);
    Arreglo<int32_t> v;
    v.Redim(5);
    for (int j = 1; j <= 4; ++j) v[j] = j;
    v[5] = 1;   // closed on its first point
    Pol_crea_de_Ptos(5, v, 1);
    auto& g = prueba::Guion();
    // The list leaves DATOS1 out: entry 1000 is drawing 1001.
    g.propiedades.push_back({false, {{4, "1000"}}});
    Polilinea_a_Copiar(1);
    ASSERT_EQ(g.formularios.size(), 1u);
    const Campo_Propiedad& lista = g.formularios[0].campos[3];
    EXPECT_EQ(lista.elementos[0], "PLANTA-> p      1");
    EXPECT_EQ(lista.elementos.size(), 1000);
    EXPECT_EQ(Doc.Dibujo_Actual, 1001);
    EXPECT_EQ(W.NPuntos, 4);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.Poli_Datos[1].Vertices[5], W.Poli_Datos[1].Vertices[1]);
    EXPECT_EQ(W.PtoZ[4], 12);

    // A cancelled dialog copies nothing and switches nothing.
    g.propiedades.push_back({true, {}});
    Polilinea_a_Copiar(1);
    EXPECT_EQ(Doc.Dibujo_Actual, 1001);
    EXPECT_EQ(W.NPol, 1);
    Polilinea_a_Copiar(7);  // no such polyline: no dialog
    EXPECT_EQ(g.formularios.size(), 2u);
}

TEST(Polilinea_a_Copiar, CommandCopiesThePolylineUnderTheClick) {
    Obra({{tipos::Planta, "a"}, {tipos::Planta, "b"}}, 1);
    prueba::Vista_Fija();
    Punto_crea("1", 100, 100, 5, QString(), 1);
    Punto_crea("2", 300, 100, 6, QString(), 1);
    Pol_crea_2_Vertices(1, 2, 1);
    W.Ver_Flags.Polilineas_Ver = 1;
    prueba::Guion().propiedades.push_back({false, {{4, "2"}}});
    Ejecuta_Orden("3022");
    EXPECT_EQ(Inter.Orden_Actual, "Copia_Polilinea");
    prueba::Clic(200, 100);
    EXPECT_EQ(prueba::Guion().formularios.size(), 1u);
    EXPECT_EQ(Doc.Dibujo_Actual, 2);
    ASSERT_EQ(W.NPol, 1);
    EXPECT_EQ(W.NPuntos, 2);
    EXPECT_EQ(W.PtoZ[2], 6);
    EXPECT_EQ(Doc.Dibujos[1].Polilineas.NPol, 1);   // the original stays in the drawing left
}
