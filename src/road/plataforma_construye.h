// Building a platform: the outline at the platform elevation with its cut and fill slopes run out
// to the terrain, the contact line, the isolated platform with its own terrain model and its cut
// and fill zones and, in the normal variant, the terrain with the platform set into it; and the
// platform commands that pick the outline, fix its elevation and ask for the settings.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

enum class Plataforma_Variante {
    Tanteo,                                // one try of the balancing: "Plataforma aislada", left active
    Normal,                                // "Plataforma Aislada" and "Terreno modificado" (active)
    Automatica                             // one "Plataforma_Aislada" kept; the user's drawing active again
};

// Builds the platform of outline `poli` of the active drawing at elevation `zmd`. `k` is the try
// number written into the name of the working copy; it becomes 0 when nothing was built. `polr`:
// polylines on the outline's layer, the outline included (above 1 asks whether they are breaklines).
// True when the platform was built.
bool Plataforma_Construye(Plataforma_Variante v, int32_t poli, int32_t& k, double zmd, int32_t polr);

// The terrain of drawing record `base` (the user's drawing as it was), without outline `outline`,
// with the isolated platform of drawing `iso` set into it, in place of drawing `destino`:
// "Terreno modificado" at platform elevation `cota`, left active.
struct Dibujo;
void Plataforma_En_Terreno(int32_t destino, const Dibujo& base, int32_t outline, int32_t iso, double cota);

// The elevation step: the mean of the outline's vertex elevations, or the typed elevation written
// to every vertex when none has one of its own. False when the prompt was cancelled (nothing changed).
bool Plataforma_Cota(int32_t poli, double& cota);

// Commands 5403 (`automatica` false) and 5411 on the picked outline.
void Plataforma1(int32_t poli, bool automatica);

// Command 5407: the platform elevation that balances cut (with its swell) and fill.
void Plataforma_Compensa(int32_t poli);

} // namespace qlm
