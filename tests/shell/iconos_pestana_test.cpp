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
    // after the group however many separator items follow; a closing separator. Every command
    // is named, whatever its stored display type.
    ASSERT_EQ(v.size(), 10u);
    EXPECT_EQ(v[0].Tipo, 8);
    EXPECT_EQ(v[0].Clave, QStringLiteral("G"));
    EXPECT_EQ(QPoint(v[0].Left, v[0].Top), QPoint(0, 1140));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(v[size_t(i)].Tipo, 16);
        EXPECT_EQ(v[size_t(i)].Leyenda, QStringLiteral("Sub 200") + QString::number(i));
        EXPECT_EQ(QPoint(v[size_t(i)].Left, v[size_t(i)].Top), QPoint(0, 30 + 360 * (i - 1)));
    }
    EXPECT_EQ(v[3].NumeroI, QStringLiteral(" 3 1 3"));
    EXPECT_EQ(v[4].Tipo, 5);
    EXPECT_EQ(v[4].Left, 1120);
    // Two small icons, then a large one in a column of its own right of them.
    EXPECT_EQ(QPoint(v[5].Left, v[5].Top), QPoint(1200, 30));
    EXPECT_EQ(QPoint(v[6].Left, v[6].Top), QPoint(1200, 390));
    EXPECT_EQ(v[6].NumeroI, QStringLiteral(" 3 5"));
    EXPECT_EQ(v[7].Tipo, 15);
    EXPECT_EQ(QPoint(v[7].Left, v[7].Top), QPoint(1820, 30));
    EXPECT_EQ(v[7].Leyenda, QStringLiteral("Grande"));
    EXPECT_EQ(QPoint(v[8].Left, v[8].Top), QPoint(2640, 30));
    EXPECT_EQ(v[9].Tipo, 5);
    EXPECT_EQ(Pestana_Ancho(v), 3360 + 60);
}

TEST(IconosPestana, FirstTabLeavesItsLastFourItems) {
    Menu_Titulo m;
    for (int i = 0; i < 7; ++i) m.Opcion.push_back(orden(QByteArray::number(1101 + i).constData(), "x"));
    const Pestana_Tipo normal = [](const QString&) -> int16_t { return 0; };
    size_t ordenes = 0;
    for (const Pestana_Icono& c : Pestana_Coloca(m, 1, 20, normal, mide)) ordenes += c.Tipo == 16;
    EXPECT_EQ(ordenes, 3u);
    ordenes = 0;
    for (const Pestana_Icono& c : Pestana_Coloca(m, 2, 20, normal, mide)) ordenes += c.Tipo == 16;
    EXPECT_EQ(ordenes, 7u);
}

// A narrower window first breaks the captions onto two lines, then (with no group to fold) puts
// the last commands into "Más órdenes": no caption is ever cut.
TEST(IconosPestana, CaptionsBreakThenTheRestGoesIntoMore) {
    Menu_Titulo m;
    for (int i = 0; i < 7; ++i) m.Opcion.push_back(orden(QByteArray::number(2001 + i).constData(), "Veinticinco caracteres ya"));
    const Pestana_Tipo con_texto = [](const QString&) -> int16_t { return 2; };
    int16_t largo = 0;
    auto v = Pestana_Ajusta(m, 2, largo, 100000, con_texto, mide);
    EXPECT_EQ(largo, Pestana_Largo_Maximo);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veinticinco caracteres ya"));
    v = Pestana_Ajusta(m, 2, largo, 6000, con_texto, mide);
    EXPECT_EQ(largo, 20);
    EXPECT_EQ(v[0].Leyenda, QStringLiteral("Veinticinco\ncaracteres ya"));
    EXPECT_LT(Pestana_Ancho(v), 6000);
    v = Pestana_Ajusta(m, 2, largo, 4000, con_texto, mide);
    EXPECT_LT(Pestana_Ancho(v), 4000);
    std::vector<const Pestana_Icono*> ordenes;
    const Pestana_Icono* mas = nullptr;
    for (const Pestana_Icono& c : v) {
        if (!c.Plegadas.empty()) mas = &c;
        else if (c.Tipo == 16) ordenes.push_back(&c);
    }
    ASSERT_EQ(ordenes.size(), 3u);
    for (const Pestana_Icono* c : ordenes) EXPECT_EQ(Pestana_Leyenda_Linea(c->Leyenda), QStringLiteral("Veinticinco caracteres ya"));
    ASSERT_NE(mas, nullptr);
    EXPECT_EQ(mas->Leyenda, Pestana_Mas);
    EXPECT_EQ(mas->Plegadas, (std::vector<std::pair<int, int>>{{4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    // A window that has grown gets every command back on the strip at once.
    v = Pestana_Ajusta(m, 2, largo, 100000, con_texto, mide);
    EXPECT_EQ(largo, Pestana_Largo_Maximo);
    EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const Pestana_Icono& c) { return !c.Plegadas.empty(); }));
}

TEST(IconosPestana, CaptionsWholeOnOneOrTwoLines) {
    const struct {
        const char* texto;
        int largo;
        const char* leyenda;
    } casos[] = {
        {"Calcular MDT", 20, "Calcular MDT"},
        {"Importar rejilla ASC en una polilínea", 20, "Importar rejilla ASC\nen una polilínea"},
        {"Importar puntos ASCII con código", 15, "Importar puntos\nASCII con código"},
        {"Importar puntos ASCII con código", 10, "Importar puntos\nASCII con código"},
        {"Veinticinco caracteres", 5, "Veinticinco\ncaracteres"},
        {"Supercalifragilístico", 5, "Supercalifragilístico"},
        {"Uno dos", 0, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Pestana_Leyenda(QString::fromUtf8(c.texto), c.largo), QString::fromUtf8(c.leyenda)) << c.texto;
}

// When breaking the captions is not enough, the group of most commands folds into a drop-down
// named by the group first; a smaller group stays open under its caption while the strip fits.
TEST(IconosPestana, GroupsFoldLargestFirst) {
    Menu_Titulo m;
    m.Opcion = {orden("2001", "Uno"), grupo("Grande", {"2011", "2012", "2013", "2014", "2015"}), grupo("Chico", {"2021", "2022"})};
    const Pestana_Tipo normal = [](const QString&) -> int16_t { return 0; };
    int16_t largo = 0;
    auto plegado = [](const std::vector<Pestana_Icono>& v, const char* nombre) -> const Pestana_Icono* {
        for (const Pestana_Icono& c : v)
            if (!c.Plegadas.empty() && c.Leyenda == QString::fromUtf8(nombre)) return &c;
        return nullptr;
    };
    auto v = Pestana_Ajusta(m, 2, largo, 4000, normal, mide);
    EXPECT_LT(Pestana_Ancho(v), 4000);
    const Pestana_Icono* grande = plegado(v, "Grande");
    ASSERT_NE(grande, nullptr);
    EXPECT_EQ(grande->Item, 2);
    EXPECT_EQ(grande->Plegadas.size(), 5u);
    EXPECT_EQ(grande->Plegadas.front(), std::make_pair(2, 1));
    EXPECT_EQ(plegado(v, "Chico"), nullptr);
    EXPECT_TRUE(std::any_of(v.begin(), v.end(), [](const Pestana_Icono& c) { return c.Tipo == 8 && c.Clave == u"Chico"; }));
    v = Pestana_Ajusta(m, 2, largo, 2000, normal, mide);
    EXPECT_LT(Pestana_Ancho(v), 2000);
    EXPECT_NE(plegado(v, "Grande"), nullptr);
    EXPECT_NE(plegado(v, "Chico"), nullptr);
}
