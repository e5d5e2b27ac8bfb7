#include "shell/iconos_herramientas.h"

#include <algorithm>
#include <initializer_list>

namespace qlm {

namespace {

constexpr Ico2_Fila Tabla[] = {
    {0, "9101", "FraEnti", false},     {11, "9131", "FraEnti", true},     {89, "9355", "FraEnti", false},
    {96, "9054", "FraEnti", true},     {7, "9111", "Fra1(4)", false},     {8, "9112", "Fra1(4)", false},
    {9, "9113", "Fra1(4)", false},     {10, "9114", "Fra1(4)", false},    {22, "2144", "Fra1(4)", false},
    {12, "9122", "Fra1(9)", false},    {13, "9121", "Fra1(9)", false},    {14, "9142", "FrsAtr", false},
    {15, "9145", "FrsAtr", false},     {16, "9146", "FrsAtr", false},     {17, "9143", "FrsAtr", false},
    {18, "9144", "FrsAtr", false},     {19, "9141", "FrsAtr", false},     {20, "9148", "FrsAtr", false},
    {21, "9147", "FrsAtr", false},     {1, "9201", "Fra1(2)", false},     {2, "9301", "Fra1(2)", false},
    {3, "9401", "Fra1(2)", false},     {4, "9501", "Fra1(2)", false},     {5, "9551", "Fra1(2)", false},
    {6, "9601", "Fra1(2)", false},     {74, "9258", "Fra1(2)", false},    {80, "6022", "Fra1(2)", false},
    {24, "9311", "Fra1(1)", false},    {25, "9321", "Fra1(1)", false},    {26, "9322", "Fra1(1)", false},
    {27, "9323", "Fra1(1)", false},    {28, "2641", "Fra1(1)", false},    {65, "9324", "Fra1(1)", false},
    {68, "2615", "Fra1(1)", false},    {29, "9411", "Fra1(3)", false},    {30, "9412", "Fra1(3)", false},
    {31, "9421", "Fra1(3)", false},    {32, "9422", "Fra1(3)", false},    {33, "2743", "Fra1(3)", false},
    {83, "4315", "Fra1(3)", false},    {23, "2281", "Fra1(5)", false},    {43, "9204", "Fra1(5)", false},
    {54, "9204", "Fra1(5)", true},     {64, "9202", "Fra1(5)", false},    {34, "2385", "Fra1(6)", false},
    {35, "9611", "Fra1(7)", false},    {67, "5311", "Fra1(7)", false},    {81, "6021", "Fra1(8)", false},
    {82, "6023", "Fra1(8)", false},    {90, "4319", "fraColor", false},   {92, "9055", "fraColor", false},
    {93, "9056", "fraColor", false},   {36, "1822", "fraCapP", true},     {37, "2461", "fraCapP", true},
    {47, "2411", "fraCapP", false},    {48, "2441", "fraCapP", false},    {75, "9892", "fraCapP", false},
    {95, "6007", "FraArbol", false},   {40, "1892", "fraSt(0)", false},   {56, "1864", "fraSt(0)", false},
    {57, "1866", "fraSt(0)", false},   {58, "1863", "fraSt(0)", false},   {59, "1869", "fraSt(0)", false},
    {66, "1891", "fraSt(0)", false},   {76, "6005", "fraSt(0)", false},   {77, "1867", "fraSt(0)", false},
    {79, "6015", "fraSt(0)", true},    {94, "6006", "fraSt(0)", false},   {38, "6006", "fraGoogle(0)", false},
    {41, "6009", "fraGoogle(0)", false}, {42, "6011", "fraGoogle(0)", true}, {78, "6014", "fraGoogle(0)", false},
    {98, "6012", "fraGoogle(0)", false}, {45, "1499", "Frame3", true},    {61, "1815", "Frame3", false},
    {72, "4315", "Frame3", false},     {73, "1631", "Frame3", true},      {84, "1813", "Frame3", false},
    {91, "1814", "Frame3", false},     {46, "9890", "FraBot", false},     {52, "1710", "FraBot", false},
    {60, "1850", "FraBot", false},     {49, "1831", "Frame2(1)", true},   {50, "1832", "Frame2(1)", true},
    {53, "1874", "Frame2(1)", false},  {63, "1873", "Frame2(1)", false},  {85, "8801", "Frame2(1)", false},
    {86, "9054", "Frame2(1)", true},   {87, "9055", "Frame2(1)", false},  {88, "9056", "Frame2(1)", false},
    {55, "6012", "Frame1(0)", false},  {62, "6012", "Frame1(0)", false},  {71, "6012", "Frame1(0)", false},
    {69, "1875", "Frame4", false},     {70, "1821", "CooBarH1", false},   {44, "1415", "fraaPDF", false},
};

bool en(int n, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }
bool entre(int n, int a, int b) { return n >= a && n <= b; }

QString designado(int indice) {
    const Ico2_Fila* f = Ico2_Busca(indice);
    return f ? QString::fromLatin1(f->Codigo) : QString();
}

} // namespace

std::span<const Ico2_Fila> Ico2_Tabla() { return Tabla; }

const Ico2_Fila* Ico2_Busca(int indice) {
    for (const Ico2_Fila& f : Tabla)
        if (f.Indice == indice) return &f;
    return nullptr;
}

Ico2_Destino Ico2_Ruta(int indice, const QString& clave) {
    if (indice == 40) return {Ico2_Accion::Ajustes_Rapidas, QString()};
    if (indice == 63) return {Ico2_Accion::Bloqueo, QString()};
    if (en(indice, {79, 77, 43, 78, 44, 41, 38, 42, 91})) return {Ico2_Accion::Orden, designado(indice)};
    if (entre(indice, 1, 35) || en(indice, {65, 83, 90, 72})) return {Ico2_Accion::Propiedad, designado(indice)};
    if (indice == 52) return {Ico2_Accion::Orden, QStringLiteral("7120")};
    if (indice == 60) return {Ico2_Accion::Orden, QStringLiteral("1850")};
    return {Ico2_Accion::Orden, clave};
}

Ico2_Tip Ico2_Tip_Fila(int n) {
    if (en(n, {63, 69})) return Ico2_Tip::Bajo_Barra_H;
    if (en(n, {38, 41, 42, 44, 78, 79})) return Ico2_Tip::Herramientas;
    if (en(n, {49, 50})) return Ico2_Tip::Marco2;
    if (en(n, {46, 52, 53, 60, 70})) return Ico2_Tip::Herramientas;
    if (en(n, {40, 66, 77, 84}) || entre(n, 55, 59)) return Ico2_Tip::Estado;
    if (en(n, {36, 37, 47, 48})) return Ico2_Tip::Capas;
    if (entre(n, 1, 6) || entre(n, 24, 35) || en(n, {65, 74, 83})) return Ico2_Tip::Entidades_Inferior;
    if (n == 95) return Ico2_Tip::Arbol;
    if (n == 0 || entre(n, 7, 23) || en(n, {43, 64})) return Ico2_Tip::Entidades;
    if (en(n, {54, 61, 72, 91})) return Ico2_Tip::Marco3;
    return Ico2_Tip::Sin_Mover;
}

bool IcoM1_Es_Vista(int indice) { return en(indice, {0, 1, 2, 7}); }

int IcoM1_Estado(int tab, int pulsado, int vista) {
    if (!IcoM1_Es_Vista(tab)) return 2;
    const int elegido = IcoM1_Es_Vista(pulsado) ? pulsado : vista;
    return tab == elegido ? 1 : 2;
}

std::optional<Tip_Obra> IcoN1_Tip(const QString& clase, int icono, bool rojo, int eje) {
    const QString n = QString::number(eje);
    const QString dos = QStringLiteral("\r\n\r\n");
    const QString c = clase.trimmed().toUpper();
    if (c == u"PLANTA") {
        if (icono == 1)
            return Tip_Obra{QStringLiteral("Obra Lineal"), QStringLiteral("Activa o desactiva Los Volúmenes"),
                            QStringLiteral("Activa o desactiva la presentación de los volumenes de desmonte y "
                                           "terraplén en este panel.")};
        return Tip_Obra{QStringLiteral("Obra Lineal"), QStringLiteral("Activa o desactiva La Planta Modificada"),
                        QStringLiteral("Activa o desactiva el dibujo de la planta <Replanteo Eje ") + n +
                            QStringLiteral("> encima del dibujo actual. Los cambios que hagamos en el dibujo de "
                                           "Replanteo saldrán aquí instantáneamnete.")};
    }
    if (c == u"SECCION") {
        const QString t = QStringLiteral("Sección Tipo");
        if (icono == 2)
            return Tip_Obra{t, QStringLiteral("Desactiva La Sección Tipo"),
                            QStringLiteral("Desactiva la polilínea seleccionada como Sección Tipo.") + dos +
                                QStringLiteral("La Sección Tipo quedará desactivada y no participará en los "
                                               "calculos de la Obra Lineal.")};
        if (rojo)
            return Tip_Obra{t, QStringLiteral("Activa o desactiva La Guitarra"),
                            QStringLiteral("Activa o desactiva el dibujo de La Guitarra de la Sección Tipo y "
                                           "presenta el cuadro de dialogo de los valores de la sección Tipo. ") +
                                dos +
                                QStringLiteral("Si indicas un peralte se producirá una animación de la Sección "
                                               "Tipo si este es mayor que el bombeo existente.")};
        return Tip_Obra{t, QStringLiteral("Activa la Sección Tipo"),
                        QStringLiteral("Activa solicitando que indiques la polilínea que define la Sección Tipo y "
                                       "presenta el cuadro de dialogo de los valores de la sección Tipo. ") +
                            dos +
                            QStringLiteral("Si indicas un peralte se producirá una animación de de la sección tipo "
                                           "si el peralte es mayor que el bombeo existente.")};
    }
    if (c == u"LONGITUDINAL") {
        const QString t = QStringLiteral("Longitudinal");
        if (icono == 2)
            return Tip_Obra{t, QStringLiteral("Desactiva La Rasante"),
                            QStringLiteral("Desactiva la polilínea que define La Rasante.")};
        if (rojo)
            return Tip_Obra{t, QStringLiteral("Activa o desactiva la Guitarra"),
                            QStringLiteral("Activa o desactiva el dibujo de La Guitarra del longitudinal.")};
        return Tip_Obra{t, QStringLiteral("Activa la Rasante"),
                        QStringLiteral("Solicita que indiques la polilínea que define la rasante.") + dos +
                            QStringLiteral("La obra Lineal siempre cojerá la rasante seleccionada en el dibujo "
                                           "llamado <Rasante Eje") +
                            n + QStringLiteral("> cuyo nombre no se podrá modificar.")};
    }
    return std::nullopt;
}

} // namespace qlm
