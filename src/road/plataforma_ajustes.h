// The platform settings ("Plataforma:"): the outline's heights against the terrain, the
// calculation interval, the cut and fill slopes and the colours, kept in the settings store
// (group "Quiloma", sub-section "Esplanada") where the platform construction reads them.
#pragma once

#include <QString>
#include <cstdint>

namespace qlm {

inline const QString Sub_Esplanada = QStringLiteral("Esplanada");

struct Plataforma_Ajustes {
    double Distancia = 0;                  // calculation interval; 0 when cancelled or no area
    double Talud_Desmonte = 0, Talud_Terraplen = 0; // H / V
    QString Capa_Plataforma, Capa_Contacto;
    int32_t Color_Plataforma = 0, Color_Contacto = 0, Color_Desmonte = 0, Color_Terraplen = 0;
    QString Modificado;                    // "Si" or "No"
    QString Cota_Media;                    // the outline's mean vertex elevation, 3 decimals
    int16_t Talud_Redondo = 0;
    int32_t N_Pol_Capa = 0;                // polylines on the outline's layer, the outline included
};

// Measures outline `poli` of the active drawing and the terrain under it, shows the dialog and
// stores the accepted settings. `a.Color_Contacto` 0 on entry reads the stored contact colour.
void Prop_Esplanada2(Plataforma_Ajustes& a, int32_t poli);

} // namespace qlm
