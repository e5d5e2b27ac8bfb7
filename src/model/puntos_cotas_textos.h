// Heights from texts: points without height take the number written in the height text that
// stands beside them, at the displacement shown by one example pair of a point and its text.
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qlm {

// The height a text holds: after its first lower-case "l" when it has one, else the whole text
// when it holds a "." or a ","; none for a whole number written bare. A text beginning with "\"
// that holds "\o\l" followed by something is first cut to what follows (`texto` is changed).
std::optional<double> Cota_De_Texto(QString& texto);

// Kernel: for each point 1..NPuntos (in order, layer on) the first text (lowest number, layer on,
// holding a height, not yet taken) whose insertion point minus (xd, yd) lies strictly within t of
// the point in X and in Y. The texts' strings may be cut as above.
struct Cota_Emparejada {
    int32_t punto = 0, texto = 0;
    double cota = 0;
};
std::vector<Cota_Emparejada> Cotas_Textos_Empareja(Trabajo& t, double xd, double yd, double tolerancia);

// The dialog of the displacement and the tolerance; `cancela` -1 when cancelled.
void Cotas_a_Textos(double& xd, double& yd, double& tolerancia, int16_t& cancela);

// The text on a layer that is on whose insertion point lies nearest to (x, y); 0 when none.
int32_t Texto_Cercano_Activo(double x, double y);

// The command's work from the example pair: point `p`, text `tx`.
void Calcula_Cota(int32_t p, int32_t tx);

} // namespace qlm
