#include "pinta_prueba.h"
#include "platform/cede.h"
#include "prueba_util.h"
#include "view/ajustes_shell.h"
#include "view/pinta_geometria.h"
#include "view/pinta_letras.h"
#include "view/pinta_mdt_marco.h"
#include "view/pinta_puntos.h"
#include "view/pinta_lienzo.h"
#include "view/pintores.h"
#include "work/ventana.h"
#include "work/ventana_fija.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <set>
#include <utility>

using namespace qlm;
using namespace qlm::prueba;

TEST(Puntos_Tamanos, LabelHeightAndEraseBox) {
    struct Caso { int ancho, h, caja; };
    for (auto c : {Caso{1, 15, 4}, Caso{5, 15, 4}, Caso{6, 18, 4}, Caso{7, 21, 4}, Caso{8, 24, 5}, Caso{9, 27, 6},
                   Caso{11, 33, 6}, Caso{25, 75, 14}}) {
        EXPECT_EQ(pinta::Altura_Rotulo(c.ancho, false, 0, 1), c.h) << c.ancho;
        EXPECT_EQ(pinta::Caja_Borrado(c.ancho), c.caja) << c.ancho;
    }
    EXPECT_EQ(pinta::Altura_Rotulo(1, true, 2000, 0.1), 20);
    EXPECT_EQ(pinta::Altura_Rotulo(1, true, 2000, 0), 0);
    // Sizes a damaged work may hold are drawn at what a screen shows.
    EXPECT_EQ(pinta::Altura_Rotulo(1, true, INT32_MAX, 0.001), pinta::Rotulo_Maximo);
    EXPECT_EQ(pinta::Altura_Rotulo(1000, false, 0, 1), pinta::Rotulo_Maximo);
    for (auto [guardado, dibujado] : {std::pair{4, 4}, {0, 1}, {-7, 1}, {20, 20}, {21, 20}, {1000, 20}, {INT32_MAX, 20}})
        EXPECT_EQ(pinta::Simbolo_Pixeles(guardado), dibujado) << guardado;
    // ring radius CLng(H * 0.05): 15 -> 1 (0.75), 30 -> 2 (1.5)
    EXPECT_EQ(pinta::CLng(15 * 0.05), 1);
    EXPECT_EQ(pinta::CLng(30 * 0.05), 2);
}

TEST(Puntos_Tamanos, LabelCorners) {
    struct Caso { int pos; bool vertical; double X, Y; };
    for (auto c : {Caso{1, false, 110, 70}, Caso{2, false, 110, 90}, Caso{3, false, 110, 110},
                   Caso{1, true, 67, 90}, Caso{2, true, 85, 90}, Caso{3, true, 103, 110}}) {
        double X = -1, Y = -1;
        pinta::Punto_Rotulo_Posicion(c.pos, 10, c.vertical, 100, 100, X, Y);
        EXPECT_DOUBLE_EQ(X, c.X) << c.pos << c.vertical;
        EXPECT_DOUBLE_EQ(Y, c.Y) << c.pos << c.vertical;
    }
    double X = 5, Y = 6;
    pinta::Punto_Rotulo_Posicion(4, 10, false, 100, 100, X, Y);
    EXPECT_EQ(X, 5);
    EXPECT_EQ(Y, 6);
}

class Pinta_Puntos : public testing::Test {
protected:
    void SetUp() override {
        Vista_Pon();
        Capas_Pon();
        W.Ver_Flags.Puntos_Ver() = 1;
        W.Ver_Flags.Puntos_Color_Modo() = 1;
        W.Ver_Flags.Rotulo_Pixeles() = 4;     // H = 15, ring radius 1, pen 4
        W.Ver_Flags.Puntos_Color_Fijo() = RGB(255, 255, 0);
    }
    Picture pic = Lienzo_Negro();
};

TEST_F(Pinta_Puntos, ColourRulesAndCodeColours) {
    Punto(50, 100);                                        // red layer
    Punto(150, 100, 0, QString(), QStringLiteral("C16711680"));  // blue by its code under rule 3
    Punto(100, 50, 0, QString(), QStringLiteral("C"));      // "C" alone: the fixed colour
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Pixel(pic, 50, 100), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(pic, 150, 100), RGB(255, 0, 0));       // rule 1 ignores codes
    pic.Cls();
    W.Ver_Flags.Puntos_Color_Modo() = 3;
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Pixel(pic, 50, 100), RGB(255, 255, 0));
    EXPECT_EQ(Pixel(pic, 150, 100), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(pic, 100, 150), RGB(255, 255, 0));
    EXPECT_EQ(Pintores.Ptos_Visibles, 3);
}

// The symbols written straight into the pixels leave what the painter drawing each stamp leaves
// (a clip the size of the picture makes it draw them), for every symbol size, at the picture's
// edges too.
TEST_F(Pinta_Puntos, StampsWrittenAsDrawn) {
    for (const QPointF q : {QPointF(50, 100), QPointF(0, 0), QPointF(199, 3), QPointF(-2, 120), QPointF(100, 199.6)})
        Punto(q.x(), 200 - q.y());
    Punto(120, 80, 0, QString(), QString(), 2);
    for (int ancho = 1; ancho <= 9; ++ancho) {
        SCOPED_TRACE(ancho);
        W.Ver_Flags.Rotulo_Pixeles() = ancho;
        pic.Cls();
        Dibuja_Puntos1(pic, 0);
        Picture ref = Lienzo_Negro();
        ref.Pintor().setClipRect(QRect(0, 0, ref.Ancho(), ref.Alto()));
        Dibuja_Puntos1(ref, 0);
        EXPECT_EQ(pic.Imagen(), ref.Imagen());
        EXPECT_GT(Cuenta(pic, RGB(255, 0, 0), 0, 0) + Cuenta(pic, RGB(0, 255, 0), 0, 0), 0);
    }
}

TEST_F(Pinta_Puntos, PorFranjasComoEnOrden) {
    // Thousands of symbols of two colours covering each other, some beyond the picture's edges:
    // painted strip by strip by a few threads they leave the picture, the count and the colour
    // of the painter in order. A point whose name asks for a cross leaves the pass to that painter.
    // Under rule 3 every point has a colour of its own from its code (a few codes give none, one
    // gives the background), on black and on the dark grey background that is one of the codes'.
    // Over the model's bands every symbol lies on its halo.
    struct Caso {
        int32_t regla, simbolo;
        bool ventana = false, apagada = false, cruz = false, rotulos = false, franjas = true;
        int32_t fondo = 0;
        bool bandas = false;
    } casos[] = {{1, 4}, {1, 1}, {1, 9}, {4, 4}, {2, 3}, {0, 4}, {1, 4, true}, {1, 4, false, true},
                 {1, 4, false, false, true, false, false}, {1, 4, false, false, false, true, false},
                 {3, 4}, {3, 1}, {3, 6, false, true}, {3, 4, false, false, false, false, true, Color_Gris_Fondo},
                 {1, 4, false, false, false, false, true, 0, true}, {3, 1, false, false, false, false, true, 0, true},
                 {2, 9, true, false, false, false, true, 0, true}};
    const size_t desde = pinta::Puntos_Franjas_Desde;
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << "regla " << k.regla << " simbolo " << k.simbolo << " ventana " << k.ventana
                                        << " apagada " << k.apagada << " cruz " << k.cruz << " rotulos " << k.rotulos
                                        << " bandas " << k.bandas);
        Estado_Reiniciar();
        SetUp();
        if (k.bandas) {
            W.NTri = 1;
            W.Ver_Flags.Terreno.Curvas_Ver = 1;
            W.Ver_Flags.Terreno.MDT_Coloreado = 1;
        }
        std::mt19937 rng(11), colores(5);
        std::uniform_real_distribution<double> u(-30, 230), z(90, 140);
        const QString raros[] = {QStringLiteral("C"), QStringLiteral("C-5"), QStringLiteral("Cx"), QStringLiteral("C3159088"),
                                 QStringLiteral("C16777216"), QStringLiteral("C0")};
        for (int i = 0; i < 3000; ++i) {
            QString cod = i % 97 == 0 ? QStringLiteral("/") : QStringLiteral("C%1").arg(i % 5);
            if (k.regla == 3 && i % 97 != 0)
                cod = i % 50 == 1 ? raros[size_t(i / 50 % 6)] : QStringLiteral("C%1").arg(1 + colores() % 0xFFFFFF);
            const QString num = k.cruz && i == 2500 ? QStringLiteral("+7") : QString::number(i + 1);
            Punto(u(rng), u(rng), i % 13 == 0 ? 0 : z(rng), num, cod, int16_t(1 + i % 2));
        }
        W.Ver_Flags.Puntos_Color_Modo() = k.regla;
        W.Ver_Flags.Rotulo_Pixeles() = k.simbolo;
        W.Ver_Flags.Entidades[13] = k.rotulos ? 1 : 0;  // labels
        W.Ver_Flags.Entidades[7] = k.rotulos ? 1 : 0;   // heights
        if (k.apagada) W.Capa_Datos[2].Activa = 0;
        if (k.ventana) Ventana_Fija = {-1, 20, 40, 150, 170, 1000, -1000};
        W.PtoCapa[5] = 9;                  // repaired to the first layer by either pass
        pinta::Puntos_Franjas_Desde = 0;
        auto lienzo = [&k] {
            Picture p = Lienzo_Negro();
            p.BackColor = k.fondo;
            p.Cls();
            return p;
        };
        Picture a = lienzo();
        Dibuja_Puntos1(a, 0);
        EXPECT_EQ(pinta::Puntos_Por_Franjas, k.franjas);
        const int32_t visibles = Pintores.Ptos_Visibles, color = a.ForeColor;
        pinta::Puntos_Franjas_Desde = SIZE_MAX;
        Picture b = lienzo();
        Dibuja_Puntos1(b, 0);
        EXPECT_EQ(a.Imagen(), b.Imagen());
        EXPECT_EQ(visibles, Pintores.Ptos_Visibles);
        EXPECT_EQ(color, b.ForeColor);
        int pintados = 0;
        std::set<int32_t> vistos;
        for (int y = 0; y < b.Alto(); ++y)
            for (int x = 0; x < b.Ancho(); ++x) {
                pintados += Pixel(b, x, y) != k.fondo;
                vistos.insert(Pixel(b, x, y));
            }
        EXPECT_GT(pintados, 5000);
        if (k.regla == 1) {
            EXPECT_GT(Cuenta(b, RGB(0, 255, 0), 0, 0), k.apagada ? -1 : 1000);
        }
        if (k.regla == 3) {
            EXPECT_GT(vistos.size(), 500u);
        }
        Ventana_Fija = {};
    }
    pinta::Puntos_Franjas_Desde = desde;
}

// Points lying on the pixels' edges, and a hair either side, at a scale that is no binary fraction
// and over an exaggerated height: painted by strips every one lands on the pixel the painter in
// order puts it on.
TEST_F(Pinta_Puntos, PorFranjasEnLosBordesDeLosPixeles) {
    Vista_Pon(0.1);
    W.Vista_Estado.X0 = 0.3, W.Vista_Estado.Y0 = -0.7, W.Vista_Estado.K = 3;
    W.Ver_Flags.Rotulo_Pixeles() = 1;
    int i = 0;
    for (int a = 0; a < 190; ++a)
        for (const double d : {-1e-13, 0.0, 1e-13})
            Punto(0.3 + a * 0.1 + d, -0.7 + (a * 7 % 190) * 0.1 / 3 + d, 0, QString(), QString(), int16_t(1 + i++ % 2));
    const size_t desde = pinta::Puntos_Franjas_Desde;
    pinta::Puntos_Franjas_Desde = 0;
    Picture a = Lienzo_Negro();
    Dibuja_Puntos1(a, 0);
    EXPECT_TRUE(pinta::Puntos_Por_Franjas);
    pinta::Puntos_Franjas_Desde = SIZE_MAX;
    Picture b = Lienzo_Negro();
    Dibuja_Puntos1(b, 0);
    pinta::Puntos_Franjas_Desde = desde;
    EXPECT_EQ(a.Imagen(), b.Imagen());
}

// Labels painted strip by strip by a few threads, over symbols and over each other, leave what the
// painter in order leaves: every kind of label and the positions the user may give them, texts the
// character stamps hold and others (accented, turned), labels crossing the strips' borders and the
// picture's edges, a label colour that is the background's.
TEST_F(Pinta_Puntos, RotulosPorFranjasComoEnOrden) {
    struct Caso {
        const char* que;
        std::function<void()> pon;
        bool franjas = true;
    };
    auto rotulos = [](bool numero, bool nombre, bool cota, bool codigo) {
        auto& e = W.Ver_Flags.Entidades;
        e[13] = 1, e[5] = numero, e[6] = nombre, e[7] = cota, e[10] = codigo;
    };
    const Caso casos[] = {
        {"heights", [&] { rotulos(false, false, true, false); }},
        {"all four", [&] { rotulos(true, true, true, true); }},
        {"X and Y alone", [&] { rotulos(false, false, false, false), Pintores.Rotulo_X = 1, Pintores.Rotulo_Y = 1; }},
        {"number, X and Y, height", [&] { rotulos(true, false, true, false), Pintores.Rotulo_X = 1, Pintores.Rotulo_Y = 1; }},
        {"all at one position",
         [&] {
             rotulos(true, true, true, true);
             auto& a = Preferencias;
             a.Pos_Atributo_Nombre = a.Pos_Atributo_Numero = a.Pos_Atributo_Codigo = a.Pos_Atributo_Cota = 2;
             a.Decimales_Z = 3;
         }},
        {"turned", [&] { rotulos(true, true, true, true), W.Ver_Flags.Rotulos_Vertical() = 1; }},
        {"number white on white",
         [&] {
             rotulos(true, false, true, false);
             W.Ver_Flags.Rotulo_Pixeles() = 9;
         }},
        {"a position not offered", [&] { rotulos(false, true, true, false), Preferencias.Pos_Atributo_Cota = 7; }, false},
    };
    const size_t desde = pinta::Rotulos_Franjas_Desde;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        Estado_Reiniciar();
        SetUp();
        std::mt19937 rng(17);
        std::uniform_real_distribution<double> u(-40, 240), z(-20, 1500);
        const QString nombres[] = {QStringLiteral("P"), QStringLiteral(" 12 "), QString(), QStringLiteral("Ñandú"),
                                   QStringLiteral("E-4"), QStringLiteral("+X")};
        const QString codigos[] = {QStringLiteral("ARB"), QString(), QStringLiteral("\\"), QStringLiteral("/"),
                                   QStringLiteral("Muro ñ"), QStringLiteral("B 2")};
        for (int i = 0; i < 1500; ++i) {
            // One point asks for a cross in the case without strips alone (a cross leaves the pass
            // to the painter in order too).
            const QString& num = nombres[size_t(i % 6 == 5 && !k.franjas ? 5 : i % 5)];
            Punto(u(rng), u(rng), i % 11 == 0 ? 0 : z(rng), num, codigos[size_t(i % 6)], int16_t(1 + i % 2));
        }
        W.Capa_Datos[2].Color = RGB(255, 255, 255);
        k.pon();
        auto lienzo = [&k] {
            Picture p = Lienzo_Negro();
            if (std::string(k.que) == "number white on white") p.BackColor = RGB(255, 255, 255);
            p.Cls();
            return p;
        };
        pinta::Rotulos_Franjas_Desde = 0;
        Picture a = lienzo();
        Dibuja_Puntos1(a, 0);
        EXPECT_EQ(pinta::Puntos_Por_Franjas, k.franjas && mdt::Hilos_Pintura() > 1);
        const int32_t visibles = Pintores.Ptos_Visibles, color = a.ForeColor;
        pinta::Rotulos_Franjas_Desde = SIZE_MAX;
        Picture b = lienzo();
        Dibuja_Puntos1(b, 0);
        EXPECT_FALSE(pinta::Puntos_Por_Franjas);
        EXPECT_EQ(a.Imagen(), b.Imagen());
        EXPECT_EQ(visibles, Pintores.Ptos_Visibles);
        EXPECT_EQ(color, b.ForeColor);
        // Labels of every colour set show (the height's light red at least), not symbols alone.
        EXPECT_GT(Cuenta(b, W.Ver_Flags.Entidades[7] == 1 ? RGB(255, 0, 0) : RGB(255, 255, 255)), 500);
        // The points an edit's area lists, painted over what the pass left; one of a layer that is
        // not a layer is left out, not repaired.
        std::vector<int32_t> lista;
        for (int32_t i = 2; i <= W.NPuntos; i += 3) lista.push_back(i);
        W.PtoCapa[lista[4]] = 9;
        pinta::Rotulos_Franjas_Desde = 0;
        Dibuja_Puntos_Lista(a, lista);
        pinta::Rotulos_Franjas_Desde = SIZE_MAX;
        Dibuja_Puntos_Lista(b, lista);
        EXPECT_EQ(a.Imagen(), b.Imagen());
        EXPECT_EQ(a.ForeColor, b.ForeColor);
        EXPECT_EQ(W.PtoCapa[lista[4]], 9);
        Pintores.Rotulo_X = Pintores.Rotulo_Y = 0;
        Preferencias = Ajustes_Shell{};
    }
    pinta::Rotulos_Franjas_Desde = desde;
}

// The labels' characters written from stamps leave what the painter's drawText leaves, for every
// label height a symbol size gives and texts of every printable character.
TEST(Letras_Sellos, EscritasComoDibujadas) {
    std::mt19937 rng(5);
    for (int ancho : {1, 6, 10, 20}) {
        const int h = pinta::Altura_Rotulo(ancho, false, 0, 0);
        SCOPED_TRACE(h);
        const QFont f = pinta::Fuente(QStringLiteral("Courier New"), h);
        const double ascenso = QFontMetricsF(f).ascent();
        const pinta::Letras_Sellos letras(f, ascenso);
        ASSERT_TRUE(letras.Validas());
        for (int vez = 0; vez < 40; ++vez) {
            QString t;
            for (int c = int(1 + rng() % 14); c > 0; --c) t += QChar(char16_t(0x20 + rng() % 95));
            QImage a(400, 3 * h, QImage::Format_RGB32), b = a.copy();
            a.fill(Qt::black), b.fill(Qt::black);
            const int x = int(rng() % 40) - 10, y = int(rng() % h) - h / 2;
            {
                QPainter p(&a);
                p.setFont(f);
                p.setPen(QColor(0, 255, 0));
                p.drawText(QPointF(x, y + ascenso), t);
            }
            letras.Escribe(b.bits(), b.bytesPerLine(), b.width(), t, x, y, QColor(0, 255, 0).rgb(), 0, b.height());
            EXPECT_EQ(a, b) << t.toStdString();
        }
        EXPECT_FALSE(letras.Tiene(QStringLiteral("Ñ")));
    }
}

TEST_F(Pinta_Puntos, LayersOffHiddenAndBadLayersRepaired) {
    Punto(50, 100, 0, QString(), QString(), 2);
    int32_t b = Punto(150, 100);
    W.PtoCapa[b] = 9;
    W.Capa_Datos[2].Activa = 0;
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Pixel(pic, 50, 100), 0);
    EXPECT_EQ(W.PtoCapa[b], 1);
    EXPECT_EQ(Pixel(pic, 150, 100), RGB(255, 0, 0));
    EXPECT_EQ(Pintores.Ptos_Visibles, 1);
    pic.Cls();
    W.Ver_Flags.Puntos_Ver() = 0;
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0), 1, 1), 0);  // (0, 0) holds the entry dot
}

TEST_F(Pinta_Puntos, LabelsGoToTheirPositions) {
    Punto(60, 100, 0, QStringLiteral("P7"));
    W.Ver_Flags.Entidades[13] = 1;            // labels
    W.Ver_Flags.Entidades[7] = 1;             // height, below the point in light red
    Dibuja_Puntos1(pic, 0);
    // H = 15, so w is about 9: the "0.00" cell starts near (69, 109) and is about 15 high
    EXPECT_GT(Cuenta(pic, RGB(255, 0, 0), 65, 105, 110, 130), 5);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0), 65, 60, 110, 95), 0);
    W.Ver_Flags.Entidades[6] = 1;             // name above, yellow
    Dibuja_Puntos1(pic, 0);
    EXPECT_GT(Cuenta(pic, RGB(255, 255, 0), 65, 60, 110, 95), 5);
    // a code "\" keeps the symbol but has no labels
    pic.Cls();
    W.PtoCod[1] = QStringLiteral("\\");
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 255, 0)), 0);
    EXPECT_EQ(Pixel(pic, 60, 100), RGB(255, 0, 0));
}

TEST_F(Pinta_Puntos, MetresModeAndBlockMarks) {
    int32_t p = Punto(100, 100, 0, QString(), QStringLiteral("**Arbol/1/0"));
    W.Ver_Bloques = 1;
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Pixel(pic, 100, 100), 255);   // red mark and red symbol
    pic.Cls();
    W.PtoCod[p].clear();
    W.Ver_Flags.Rotulo_Unidad() = 1;
    W.Ver_Flags.Rotulo_Metros() = 3000;       // 3 px labels: a single dot
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0), 1, 1), 1);
    W.Vista_Estado.Escala = 0;                // metres without a scale: nothing, no report
    pic.Cls();
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0), 1, 1), 0);
    EXPECT_TRUE(Guion().informes.empty());
}

// A point-symbol size read from a damaged work (a thousand pixels) is drawn at the largest size
// a symbol has, not as a disc over the whole picture (one per point: seconds per redraw); the
// stored size stays as it was.
TEST_F(Pinta_Puntos, DamagedSymbolSizeIsDrawnAtScreenSize) {
    Vista_Pon(1, 600);
    pic = Lienzo_Negro(600, 600);
    Punto(300, 300);
    for (int32_t guardado : {1000, INT32_MAX}) {
        W.Ver_Flags.Rotulo_Pixeles() = guardado;
        pic.Cls();
        Dibuja_Puntos1(pic, 0);
        const int lado = 2 * pinta::Simbolo_Maximo + 1;
        EXPECT_GT(Cuenta(pic, RGB(255, 0, 0)), 0) << guardado;
        EXPECT_LE(600 * 600 - Cuenta(pic, 0), lado * lado) << guardado;
        EXPECT_EQ(W.Ver_Flags.Rotulo_Pixeles(), guardado);
    }
}

// A cloud coloured point by point: more colours than the stamps kept, through a painter that
// cannot be written around (a clip the size of the picture), leave what writing every symbol's
// pixels leaves; each point alone shows its code's colour.
TEST_F(Pinta_Puntos, MoreColoursThanStampsKept) {
    W.Ver_Flags.Puntos_Color_Modo() = 3;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-5, 205);
    std::vector<int32_t> colores;
    for (int i = 0; i < 1500; ++i) {
        colores.push_back(int32_t(1 + rng() % 0xFFFFFF));
        Punto(u(rng), u(rng), 0, QString(), QStringLiteral("C%1").arg(colores.back()));
    }
    const int32_t solo = Punto(100.2, 100.4, 0, QString(), QStringLiteral("C%1").arg(RGB(12, 34, 56)));
    const size_t maximo = pinta::Sellos_Maximo;
    for (int ancho : {1, 4, 9}) {
        SCOPED_TRACE(ancho);
        W.Ver_Flags.Rotulo_Pixeles() = ancho;
        pic.Cls();
        Dibuja_Puntos1(pic, 0);
        pinta::Sellos_Maximo = 7;
        Picture ref = Lienzo_Negro();
        ref.Pintor().setClipRect(QRect(0, 0, ref.Ancho(), ref.Alto()));
        Dibuja_Puntos1(ref, 0);
        pinta::Sellos_Maximo = maximo;
        EXPECT_EQ(pic.Imagen(), ref.Imagen());
        EXPECT_GT(Cuenta(pic, RGB(12, 34, 56), 95, 95, 105, 105), 0);
        EXPECT_EQ(pic.ForeColor, RGB(12, 34, 56));
    }
    EXPECT_EQ(solo, 1501);
}

// A large pass yields to the window, which shows or resizes the picture meanwhile and so closes
// the painter the pass holds: the pass takes it again and paints every point.
TEST_F(Pinta_Puntos, PassSurvivesThePictureShownOrResizedWhileItYields) {
    struct Caso { const char* que; std::function<void(Picture&)> accion; };
    const Caso casos[] = {
        {"shown", [](Picture& p) { std::as_const(p).Imagen(); }},
        {"resized", [](Picture& p) { p.Redimensiona(p.Ancho() + 10, p.Alto() + 10); }},
        {"cleared", [](Picture& p) { p.Cls(); }},
    };
    for (int i = 0; i < 3000; ++i) Punto(10 + i % 150, 10 + i / 150);
    for (const auto& c : casos) {
        pic = Lienzo_Negro();
        // From the clock's present reading: a yield lets events through 50 ms after the last one.
        int64_t reloj = Reloj_Ms();
        int cesiones = 0;
        Reloj_Fuente_Pon([&] { return reloj += 100; });   // every chance to yield is taken
        Cede_Gancho_Pon([&] { ++cesiones, c.accion(pic); });
        Dibuja_Puntos1(pic, 0);
        Cede_Gancho_Pon(nullptr);
        Reloj_Fuente_Pon(nullptr);
        EXPECT_EQ(cesiones, 2) << c.que;
        EXPECT_EQ(Pixel(pic, 159, 171), RGB(255, 0, 0)) << c.que;   // the last point, after both yields
        EXPECT_EQ(Pintores.Ptos_Visibles, 3000) << c.que;
    }
}

// A pass long enough to yield shows the progress bar while its half-done picture is on screen,
// the bar's value growing, and hides the bar when done.
TEST_F(Pinta_Puntos, PassThatYieldsShowsItsProgress) {
    struct Registro : IVentana {
        bool barra = false;
        int maximo = -1;
        std::vector<int> valores;
        void Progreso_Ver(bool v) override { barra = v; }
        void Progreso_Rango(int, int b) override { maximo = b; }
        void Progreso_Valor(int v) override { valores.push_back(v); }
    } v;
    for (int i = 0; i < 3000; ++i) Punto(10 + i % 150, 10 + i / 150);
    int64_t reloj = Reloj_Ms();
    std::vector<bool> vista;
    Reloj_Fuente_Pon([&] { return reloj += 100; });
    Cede_Gancho_Pon([&] { vista.push_back(v.barra); });
    Ventana_Pon(&v);
    Dibuja_Puntos1(pic, 0);
    Ventana_Pon(nullptr);
    Cede_Gancho_Pon(nullptr);
    Reloj_Fuente_Pon(nullptr);
    EXPECT_EQ(vista, (std::vector<bool>{true, true}));
    EXPECT_EQ(v.valores, (std::vector<int>{34, 68}));   // at points 1024 and 2048 of 3000
    EXPECT_EQ(v.maximo, 100);
    EXPECT_FALSE(v.barra);
}

TEST_F(Pinta_Puntos, ViewWithoutScaleDrawsNothing) {
    Punto(50, 100);
    Punto(150, 100);
    W.Vista_Estado.Escala = 0;
    Dibuja_Puntos1(pic, 0);
    EXPECT_EQ(Cuenta(pic, RGB(255, 0, 0)), 0);   // not a pile on the corner pixel
    EXPECT_TRUE(Guion().informes.empty());
}

// The canvas of a pass outlives a closing of the picture's painter: it draws on the new one with
// the pass's font, and gives back nothing it no longer holds.
TEST(Lienzo_Pintor, TakenAgainAfterThePictureClosedIt) {
    Picture pic = prueba::Lienzo_Negro(20, 20);
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(17);
    {
        pinta::Lienzo L(pic);
        L.Fuente_Pon(f);
        std::as_const(pic).Imagen();
        L.P().fillRect(0, 0, 5, 5, Qt::white);
        EXPECT_EQ(L.P().font().pixelSize(), 17);
        L.Suelta();
        pic.Redimensiona(30, 30);
        L.Punto(25, 25);
    }
    EXPECT_EQ(Pixel(pic, 2, 2), RGB(255, 255, 255));
    EXPECT_NE(Pixel(pic, 25, 25), 0);
}
