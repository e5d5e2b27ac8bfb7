// Drawing edits (a polyline drawn, edited or deleted, a text put in, moved or deleted) repaint only
// the areas the entity covered before and covers now: the picture left must be, pixel for pixel,
// the one a redraw of the whole picture gives for the same work.
#include "arnes.h"
#include "view/indices_edicion.h"
#include "commands/iniciar.h"
#include "commands/ordenes_servicios.h"
#include "core/codigos_orden.h"
#include "model/poli_suprime.h"
#include "terrain/curvado.h"
#include "obra_colina.h"
#include "sel_fixture.h"
#include "view/redibujo.h"
#include "view/redibujo_ligero.h"
#include "view/redibujo_zona.h"
#include "view/redibujo_zona_consultas.h"
#include "view/terreno_vista.h"
#include "work/constructores.h"
#include "work/deshacer.h"
#include "work/sel_indices.h"
#include "work/vista.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

using namespace qlm;
using namespace qlm::prueba;

namespace {

// 20 × 16 points 10 m apart on a shaded hill with its triangles' lines, on a picture of 640 × 400 at
// half a metre a pixel; two polylines that cross (the later one painted over the earlier), a wide
// one on the second layer, and three texts.
void ent_obra() {
    Obra_Vista(2, 640, 400, 0.5, 1005, 1005, 1020, 1020, 1210, 1170);
    const Colina colina{1020, 1020, 10, 5, 7};
    for (int32_t f = 0; f < 16; ++f)
        for (int32_t c = 0; c < 20; ++c) colina.Punto(c, f, 1 + (c * f) % 2);
    Triangulos_Malla(20, 19, 15);
    Polilinea({21, 43, 65, 87});
    Polilinea({81, 62, 43, 24});
    Polilinea({205, 206, 207, 227}, 0, 2);
    W.Capa_Datos[1].Grosor = 1;
    W.Capa_Datos[2].Color = 65535, W.Capa_Datos[2].Grosor = 3;
    Crea_Texto(QStringLiteral("Arqueta"), 1060, 1100, 0, 4, QString(), 0, 0);
    Crea_Texto(QStringLiteral("Camino"), 1150, 1060, 50, 6, QString(), 0, 0);
    Crea_Texto(QStringLiteral("Pozo"), 1100, 1140, 0, 3, QString(), 0, 0);
    W.Texto_Datos[3].Capa = 2;
    auto& t = W.Ver_Flags.Terreno;
    t.MDT_Ver = 1, t.Curvas_Ver = 1, t.MDT_Coloreado = 2, t.Curvas_Metodo = 0, t.MDT_Coloreado_Opcion = 1;
    t.Equidistancia_Finas = 1, t.Equidistancia_Maestras = 5;
    Terreno_Vista.Sombreado_MDT = -1;
    Deshacer(-1);
}

// The picture left, against a redraw of the whole picture for the work as it is now.
void ent_como_entero() {
    const QImage zona = std::as_const(Pic_Dibujo()).Imagen().copy();
    Dibuja(0, 0);
    EXPECT_FALSE(Redibujo_Zona_Ultima());
    const QImage entera = std::as_const(Pic_Dibujo()).Imagen().copy();
    EXPECT_TRUE(Imagenes_Iguales(zona, entera)) << Imagenes_Diferencia(zona, entera);
}

void ent_redibuja() { Dibuja(0, 0); }

} // namespace

TEST(Redibujo_Entidades, CadaEdicionDelDibujoDejaElCuadroDeUnRedibujoEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;       // the edit and the redraw that follows it
        bool orden = false;                // through a command: its undo and redo too
    };
    const std::vector<Caso> casos = {
        // Through the command: two clicks (the first on a point, the second off every point, which
        // puts a point in) and the right button.
        {"polilinea de dos clics",
         [] {
             Ejecuta_Orden(QString(Cod::Polilinea));
             Clic(std::as_const(W).PtoX[150], std::as_const(W).PtoY[150]);
             Clic(1123.3, 1104.2);
             Clic(1123.3, 1104.2, 2);
         },
         true},
        // By the command, a click on a side of the earlier of the crossing polylines.
        {"polilinea borrada por la orden",
         [] {
             const Trabajo& w = W;
             Ejecuta_Orden(QString(Cod::Borrar_polilinea));
             Clic((w.PtoX[65] + w.PtoX[87]) / 2, (w.PtoY[65] + w.PtoY[87]) / 2);
         },
         true},
        // The earlier of the crossing polylines goes (the later ones move down a place) by the
        // command's own repaint.
        {"polilinea borrada", [] { Polilinea_Suprime(1, 0); }},
        {"ultima polilinea borrada", [] { Polilinea_Suprime(3, 0); }},
        // A vertex of the wide polyline to another point.
        {"vertice cambiado", [] { W.Poli_Datos[3].Vertices[2] = 186, ent_redibuja(); }},
        // A polyline put in between the others: those after it are painted over it.
        {"polilinea intercalada",
         [] {
             Poli_Datos p;
             p.NVertices = 3, p.Capa = 1;
             p.Vertices.Redim(3);
             p.Vertices[1] = 40, p.Vertices[2] = 64, p.Vertices[3] = 63;
             W.Poli_Datos.Redim_Preserve(W.NPol + 1);
             for (int32_t q = W.NPol; q >= 2; --q) W.Poli_Datos[q + 1] = std::as_const(W).Poli_Datos[q];
             W.Poli_Datos[2] = p;
             ++W.NPol;
             ent_redibuja();
         }},
        {"texto nuevo", [] { Crea_Texto(QStringLiteral("Nuevo"), 1120, 1080, 30, 5, QString(), 0, 0), ent_redibuja(); }},
        {"texto movido", [] { W.Texto_Datos[2].X += 7, W.Texto_Datos[2].Y -= 3, ent_redibuja(); }},
        {"texto cambiado", [] { W.Texto_Datos[1].Texto = QStringLiteral("Arqueta de registro"), ent_redibuja(); }},
        {"texto borrado",
         [] {
             W.Texto_Datos[1] = std::as_const(W).Texto_Datos[2], W.Texto_Datos[2] = std::as_const(W).Texto_Datos[3];
             W.NTex = 2, W.Texto_Datos.Redim_Preserve(2);
             ent_redibuja();
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ent_obra();
        Dibuja(0, 0);
        const auto pol = W.Poli_Datos;
        const auto tex = W.Texto_Datos;
        k.edita();
        ASSERT_FALSE(W.Poli_Datos == pol && W.Texto_Datos == tex) << "the edit changed nothing";
        EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        EXPECT_GT(Redibujo_Zona_Areas(), 0);
        ent_como_entero();
        // Its undo and redo, as the menu runs them.
        for (const char* orden : {Cod::Deshacer, Cod::Rehacer}) {
            if (!k.orden) break;
            SCOPED_TRACE(orden);
            Ejecuta_Orden(QString(orden));
            EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
            ent_como_entero();
        }
    }
}

// What cannot be told from the polylines and texts alone is painted whole: points changed with no
// step to say where, a polyline whose drawing leaves its vertices' box, a view moved, too many
// texts at once.
TEST(Redibujo_Entidades, LoQueNoSeAcotaSePintaEntero) {
    struct Caso {
        const char* nombre;
        std::function<void()> edita;
        int motivo;
    };
    const std::vector<Caso> casos = {
        {"punto sin paso", [] { W.PtoX[43] += 2, W.Poli_Datos[1].Capa = 2; }, 0},
        {"tipo sin caja", [] { W.Poli_Datos[2].Vertices[0] = -71; }, 10},
        {"vista", [] { W.Vista_Estado.X0 += 3, W.Poli_Datos[1].Capa = 2; }, 2},
        {"muchos textos",
         [] {
             for (int i = 0; i < 20; ++i) Crea_Texto(QStringLiteral("T%1").arg(i), 1030 + 8 * i, 1030, 0, 2, QString(), 0, 0);
         },
         6},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ent_obra();
        Dibuja(0, 0);
        k.edita();
        Dibuja(0, 0);
        EXPECT_FALSE(Redibujo_Zona_Ultima());
        EXPECT_EQ(Redibujo_Zona_Motivo(), k.motivo);
        ent_como_entero();
    }
}

// The light repaint of the whole picture (the one commands end with) leaves the picture a full
// redraw leaves: the next edit is repainted by areas over it, also after "Calcular curvado" (which
// ends with it) with the stored set shown, a point moved or a text.
TEST(Redibujo_Entidades, TrasElRepintadoLigeroSeRepintaPorAreas) {
    struct Caso {
        const char* nombre;
        std::function<void()> repinta, edita;
    };
    const std::vector<Caso> casos = {
        {"repintado", [] { Pic_Dibujo().Cls(), Dibuja_1(0); }, [] { W.Texto_Datos[3].Y += 5; }},
        {"curvado y texto", [] { Calcula_Curvado(0); }, [] { W.Texto_Datos[3].Y += 5; }},
        {"curvado y punto",
         [] { Calcula_Curvado(0); },
         [] {
             Deshacer_Si_Cambia();
             Punto_Coloca(150, std::as_const(W).PtoX[150] + 3.2, std::as_const(W).PtoY[150] - 1.7);
         }},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        ent_obra();
        W.Ver_Flags.Terreno.Color_Finas = 0x30a050, W.Ver_Flags.Terreno.Color_Maestras = 0x1020c0;
        Dibuja(0, 0);
        const int contador = Vista.Redibujo_Contador;
        k.repinta();
        ASSERT_EQ(Vista.Redibujo_Contador, contador) << "a whole redraw ran";
        k.edita();
        Dibuja(0, 0);
        EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
        ent_como_entero();
    }
}

// A window selection paints its marks over the picture; Esc drops it and puts back the picture as
// it was before them, with no redraw of the whole: the picture of a whole redraw.
TEST(Redibujo_Entidades, EscTrasUnaSeleccionQuitaLasMarcasSinPintarEntero) {
    ent_obra();
    Dibuja(0, 0);
    const QImage antes = std::as_const(Pic_Dibujo()).Imagen().copy();
    Clic(1061, 1061);
    Clic(1131, 1101);
    ASSERT_GT(Seleccion.NSelPto, 0);
    ASSERT_FALSE(Imagenes_Iguales(antes, std::as_const(Pic_Dibujo()).Imagen())) << "the selection painted no marks";
    const int contador = Vista.Redibujo_Contador;
    Tecla(27);
    EXPECT_EQ(Seleccion.NSelPto, 0);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo() << ", redraws " << Vista.Redibujo_Contador - contador;
    EXPECT_EQ(Redibujo_Zona_Areas(), 0);
    EXPECT_TRUE(Imagenes_Iguales(antes, std::as_const(Pic_Dibujo()).Imagen()));
    ent_como_entero();
    // An edit after it is still repainted by areas.
    W.Texto_Datos[2].X += 4;
    Dibuja(0, 0);
    EXPECT_TRUE(Redibujo_Zona_Ultima()) << "motivo " << Redibujo_Zona_Motivo();
    ent_como_entero();
}

// The polylines that reach a box of the area repaint, looked at by threads, are those a single
// pass finds, in order; a polyline that cannot be repainted by areas refuses the box either way.
TEST(Redibujo_Entidades, LasPolilineasDeUnaCajaEnHilosSonLasDeUnaPasada) {
    Estado_Reiniciar();
    Dibujo_Base(2);
    W.Capa_Datos[2].Activa = 0;
    Ptos_Redim(4000);
    for (int32_t i = 1; i <= 4000; ++i) W.PtoX[i] = (i * 7919) % 1000 + 0.25, W.PtoY[i] = (i * 104729) % 997;
    for (int32_t q = 0; q < 9000; ++q) {
        const int32_t n = 2 + q % 4, a = 1 + (q * 17) % 3990;
        Arreglo<int32_t> v;
        v.Redim(n);
        v[0] = q % 11 == 0 ? -200 : 0;
        for (int32_t k = 1; k <= n; ++k) v[k] = a + k;
        Pol_crea_de_Ptos(n, v, 1 + (q % 5 == 0));
    }
    const auto en_caja = [](const Caja_Mundo& c, int32_t desde, bool& vale) {
        const int32_t antes = Zona_Polilineas_Hilos_Desde;
        Zona_Polilineas_Hilos_Desde = desde;
        std::vector<int32_t> r;
        vale = Zona_Polilineas_En_Caja(c, r);
        Zona_Polilineas_Hilos_Desde = antes;
        return r;
    };
    for (const auto& [x0, y0, x1, y1] : std::vector<std::array<double, 4>>{{100, 100, 140, 130}, {0, 0, 1000, 1000}, {990, 5, 999, 20}}) {
        Caja_Mundo c;
        c.Pon(x0, y0), c.Pon(x1, y1);
        bool uno = false, hilos = false;
        const auto a = en_caja(c, INT32_MAX, uno), b = en_caja(c, 1, hilos);
        ASSERT_TRUE(uno && hilos);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b);
    }
    // A polyline of the last run on a layer beyond the table.
    W.Poli_Datos[8990].Capa = 7;
    Caja_Mundo c;
    c.Pon(0, 0), c.Pon(10, 10);
    bool uno = true, hilos = true;
    en_caja(c, INT32_MAX, uno), en_caja(c, 1, hilos);
    EXPECT_FALSE(uno);
    EXPECT_FALSE(hilos);
}
