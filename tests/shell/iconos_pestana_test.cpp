// The horizontal bar laid out for a menu tab: kinds of icons, groups, separators, position keys
// and the fit to the window.
#include "shell/iconos_pestana.h"

#include <gtest/gtest.h>

using namespace qlm;

namespace {

Menu_Opcion orden(const char* codigo, const char* texto) {
    Menu_Opcion o;
    o.Codigo = QString::fromLatin1(codigo);
    o.Texto = QString::fromUtf8(texto);
    return o;
}

Menu_Opcion separador() {
    Menu_Opcion o;
    o.Tipo = Menu_Tipo_Sin_Entrada;
    return o;
}

Menu_Opcion grupo(const char* texto, std::initializer_list<const char*> codigos) {
    Menu_Opcion o;
    o.Tipo = Menu_Tipo_Submenu;
    o.Texto = QString::fromUtf8(texto);
    for (const char* c : codigos) o.Sub.push_back({QImage(), QStringLiteral("Sub ") + QString::fromLatin1(c), QString::fromLatin1(c), {}, {}});
    return o;
}

// Small icons 300 wide; a caption adds 100 a character of its longer line; a large icon is 800; a
// group's caption 100 a character.
const Pestana_Mide mide = [](int16_t tipo, const QString& clave, const QString& leyenda) {
    qsizetype largo = 0;
    for (const QString& l : leyenda.split(u'\n')) largo = std::max(largo, l.size());
    return tipo == 15 ? 800 : tipo == 8 ? 100 * int(clave.size()) : 300 + 100 * int(largo);
};

} // namespace

TEST(IconosPestana, PositionKeys) {
    EXPECT_EQ(Pestana_NumeroI(3, 12, 4), QStringLiteral(" 312 4"));
    EXPECT_EQ(Pestana_NumeroI(10, 2), QStringLiteral("10 2"));
}

TEST(IconosPestana, GroupsSeparatorsAndColumns) {
    Menu_Titulo m;
    m.Opcion = {grupo("G", {"2001", "2002", "2003"}), separador(), separador(), orden("2010", "Uno"),
                orden("2011", "Dos"), orden("2012", "Grande"), orden("2013", "Tres")};
    const Pestana_Tipo tipo = [](const QString& c) -> int16_t { return c == u"2012" ? 1 : 0; };
    const auto v = Pestana_Coloca(m, 3, 20, tipo, mide);
    // No separator before a first group; the group's caption under its column; one separator
    // after the group however many separator items follow; a closing separator.
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0].Tipo, 8);
    EXPECT_EQ(v[0].Clave, QStringLiteral("G"));
    EXPECT_EQ(QPoint(v[0].Left, v[0].Top), QPoint(0, 1140));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(v[size_t(i)].Tipo, 1);
        EXPECT_EQ(QPoint(v[size_t(i)].Left, v[size_t(i)].Top), QPoint(0, 30 + 360 * (i - 1)));
    }
    EXPECT_EQ(v[3].NumeroI, QStringLiteral(" 3 1 3"));
    EXPECT_EQ(v[4].Tipo, 5);
    EXPECT_EQ(v[4].Left, 320);
    // Two small icons, then a large one in a column of its own right of them.
    EXPECT_EQ(QPoint(v[5].Left, v[5].Top), QPoint(400, 30));
    EXPECT_EQ(QPoint(v[6].Left, v[6].Top), QPoint(400, 390));
    EXPECT_EQ(v[6].NumeroI, QStringLiteral(" 3 5"));
    EXPECT_EQ(v[7].Tipo, 15);
    EXPECT_EQ(QPoint(v[7].Left, v[7].Top), QPoint(720, 30));
    EXPECT_EQ(v[7].Leyenda, QStringLiteral("Grande"));
    EXPECT_EQ(QPoint(v[8].Left, v[8].Top), QPoint(1540, 30));
    EXPECT_EQ(v[9].Tipo, 5);
    EXPECT_EQ(Pestana_Ancho(v), 1860 + 60);
}

TEST(IconosPestana, FirstTabLeavesItsLastFourItems) {
    Menu_Titulo m;
    for (int i = 0; i < 7; ++i) m.Opcion.push_back(orden(QByteArray::number(1101 + i).constData(), "x"));
    const Pestana_Tipo normal = [](const QString&) -> int16_t { return 0; };
    size_t ordenes = 0;
    for (const Pestana_Icono& c : Pestana_Coloca(m, 1, 20, normal, mide)) ordenes += c.Tipo == 1;
    EXPECT_EQ(ordenes, 3u);
    ordenes = 0;
    for (const Pestana_Icono& c : Pestana_Coloca(m, 2, 20, normal, mide)) ordenes += c.Tipo == 1;
    EXPECT_EQ(ordenes, 7u);
}

TEST(IconosPestana, CaptionsShortenUntilTheBarFits) {
    Menu_Titulo m;
    for (int i = 0; i < 6; ++i) m.Opcion.push_back(orden(QByteArray::number(2001 + i).constData(), "Veinticinco caracteres ya"));
    const Pestana_Tipo con_texto = [](const QString&) -> int16_t { return 2; };
    int16_t largo = 20;
    // With room to spare the captions grow whole, on one line.
    auto v = Pestana_Ajusta(m, 2, largo, 100000, con_texto, mide);
    EXPECT_EQ(largo, Pestana_Largo_Maximo);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veinticinco caracteres ya"));
    // Narrower: on two lines.
    v = Pestana_Ajusta(m, 2, largo, 4000, con_texto, mide);
    EXPECT_EQ(largo, 20);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veinticinco\ncaracteres ya"));
    v = Pestana_Ajusta(m, 2, largo, 2000, con_texto, mide);
    EXPECT_EQ(largo, 5);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veint"));
    EXPECT_LT(Pestana_Ancho(v), 2000);
    // Laid out again in the same window (another tab and back), it still fits.
    v = Pestana_Ajusta(m, 2, largo, 2000, con_texto, mide);
    EXPECT_EQ(largo, 5);
    EXPECT_LT(Pestana_Ancho(v), 2000);
    // Too narrow for anything: no captions, every command small.
    v = Pestana_Ajusta(m, 2, largo, 100, con_texto, mide);
    EXPECT_EQ(largo, -5);
    EXPECT_TRUE(v[0].Leyenda.isEmpty());
    EXPECT_EQ(v[0].Tipo, 1);
    // A window that has grown gets the captions back at once.
    v = Pestana_Ajusta(m, 2, largo, 100000, con_texto, mide);
    EXPECT_EQ(largo, Pestana_Largo_Maximo);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veinticinco caracteres ya"));
}

TEST(IconosPestana, CaptionsOnTwoLines) {
    const struct {
        const char* texto;
        int largo;
        const char* leyenda;
    } casos[] = {
        {"Calcular MDT", 20, "Calcular MDT"},
        {"Importar rejilla ASC en una polilínea", 20, "Importar rejilla ASC\nen una polilínea"},
        {"Importar puntos ASCII con código", 15, "Importar puntos\nASCII con códig"},
        {"Importar puntos ASCII con código", 10, "Importar\npuntos ASC"},
        {"Veinticinco caracteres", 5, "Veint"},
        {"Uno dos", 0, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pestana_Leyenda(QString::fromUtf8(c.texto), c.largo), QString::fromUtf8(c.leyenda)) << c.texto;
}

// Commands whose shortened captions would read the same get longer ones, until they differ; a
// group is as wide as its caption, so the next group's caption does not run into it.
TEST(IconosPestana, CaptionsTellCommandsApartAndGroupsKeepTheirCaptions) {
    Menu_Titulo m;
    m.Opcion = {orden("2001", "Importar puntos ASCII con código"), orden("2002", "Importar puntos ASCII sin código"),
                orden("2003", "Bases"), grupo("Un grupo de nombre largo", {"2011"}), grupo("Otro", {"2021"})};
    const Pestana_Tipo con_texto = [](const QString& c) -> int16_t { return c.startsWith(u"200") ? 2 : 0; };
    const auto v = Pestana_Coloca(m, 2, 10, con_texto, mide);
    ASSERT_GE(v.size(), 8u);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Importar puntos\nASCII con códig"));
    EXPECT_EQ(v[1].Leyenda, QStringLiteral("Importar puntos\nASCII sin códig"));
    EXPECT_EQ(v[2].Leyenda, QStringLiteral("Bases"));
    std::vector<const Pestana_Icono*> grupos;
    for (const Pestana_Icono& c : v)
        if (c.Tipo == 8) grupos.push_back(&c);
    ASSERT_EQ(grupos.size(), 2u);
    EXPECT_GE(grupos[1]->Left, grupos[0]->Left + grupos[0]->Ancho);
}

// The room that the fit leaves over goes to the captions it would cut: one command is named whole
// while the others keep two lines.
TEST(IconosPestana, RoomLeftOverLengthensSomeCaptions) {
    Menu_Titulo m;
    m.Opcion = {orden("2001", "Veinticinco caracteres ya"), separador(), orden("2002", "Veinticinco caracteres yb"),
                separador(), orden("2003", "Veinticinco caracteres yc")};
    const Pestana_Tipo con_texto = [](const QString&) -> int16_t { return 2; };
    int16_t largo = 0;
    const auto v = Pestana_Ajusta(m, 2, largo, 6300, con_texto, mide);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_LT(Pestana_Ancho(v), 6300);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veinticinco caracteres ya"));
    EXPECT_EQ(v[2].Leyenda, QStringLiteral("Veinticinco\ncaracteres yb"));
    EXPECT_EQ(v[4].Leyenda, QStringLiteral("Veinticinco\ncaracteres yc"));
    EXPECT_EQ(largo, 20);
}
