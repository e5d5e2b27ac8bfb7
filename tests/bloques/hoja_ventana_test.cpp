// The window a sheet format's mask leaves to the drawing: its frame less the title block, found in
// the format's own lines, on the shipped formats and on formats of other shapes.
#include "recursos_bloques.h"

#include "view/hoja_ventana.h"

#include <gtest/gtest.h>

using namespace qlm;
using namespace qlm::recursos;

namespace {

// The window's foot for a format drawing, from its points 6 and 8 (the frame's corners) as the
// mask reads them.
double pie_de(const Documento& formato) {
    Dibujo_Carga_Aux(formato.Dibujos[1], 0, 0);
    const auto& a = Sesion.Dibujo_Aux;
    return Hoja_Ventana_Pie(a, a.Puntos.PtoX[6], a.Puntos.PtoX[8], a.Puntos.PtoY[8], a.Puntos.PtoY[6]);
}

// An A3 sheet with its frame from (20, 10) to (410, 287) and the lines `cajetin` on a layer of
// their own, on or off.
Documento hoja(std::function<void()> cajetin, bool encendido = true) {
    return Obra_Bloque(QStringLiteral("*Hoja"), [&] {
        Capa_Anade(QStringLiteral("Formato"), -1, 0, 0);
        Linea({{0, 0}, {0, 297}, {420, 297}, {420, 0}}, true);
        Linea({{20, 10}, {20, 287}, {410, 287}, {410, 10}}, true);
        Capa_Anade(QStringLiteral("Cajetin"), encendido ? -1 : 0, 0, 0);
        cajetin();
    });
}

} // namespace

TEST(Hoja_Ventana, PieEnElTechoDelCajetin) {
    // Every shipped format: the title block's top is the paper table's bottom margin (A4's two
    // bands give three lines across the frame; the top one counts).
    for (const Papel_Formato& p : Papeles_Formato) EXPECT_DOUBLE_EQ(pie_de(Formato_Papel(p)), p.inf) << p.nombre;
    struct Caso {
        const char* que;
        std::function<void()> cajetin;
        bool encendido;
        double pie;
    };
    const Caso casos[] = {
        // The first A3 pattern works were saved with: a title block 12 mm high, a half line across
        // part of it.
        {"first A3 pattern", [] { Linea({{20, 22}, {410, 22}}), Linea({{220, 16}, {410, 16}}), Linea({{220, 10}, {220, 22}}); }, true, 22},
        {"its line drawn right to left, in two pieces", [] { Linea({{410, 30}, {200, 30}, {20, 30}}); }, true, 30},
        {"no title block", [] {}, true, 10},
        {"a title block on a layer that is off", [] { Linea({{20, 22}, {410, 22}}); }, false, 10},
        {"a line short of the frame's side", [] { Linea({{20, 22}, {400, 22}}); }, true, 10},
        {"a band at the frame's top, not its foot", [] { Linea({{20, 270}, {410, 270}}); }, true, 10},
        {"a circle touching both sides", [] { Circulo(20, 40, 390); }, true, 10},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(pie_de(hoja(c.cajetin, c.encendido)), c.pie) << c.que;
}
