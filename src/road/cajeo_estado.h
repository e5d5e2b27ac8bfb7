// The state of boxing a road: the typical sections by station range, the section chosen for each
// cross section, the station table the fitting leaves for the stake-out plan, and the switches
// that keep a batch of boxing runs quiet.
#pragma once

#include "core/arreglo.h"
#include "core/estado.h"
#include "road/seccion_pto.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace qlm {

inline constexpr int32_t Tipo_Seccion_Encajada = -505;  // the fitted typical section of a cross section
inline constexpr int32_t Tipo_Desbroce_Pol = -63;       // the topsoil polygon
inline constexpr int32_t Tipo_Corte_BIM = -72;          // a cut through a 3D solid

// One row of the published range table: from station `PK` on, typical-section drawing
// `Dibujo_Seccion` applies.
struct PK_Seccion {
    double PK = 0;
    int32_t Dibujo_Seccion = 0;
};

// The sides of a fitted section whose slope met no ground: its end was put on the vertical
// through the terrain line's end vertex, or left where the typical section drew it.
struct Taludes_Sin_Suelo {
    bool Izq = false, Dch = false;
    bool operator==(const Taludes_Sin_Suelo&) const = default;
};

// One station of the fitted road: the cross-section drawing, the absolute X of the fitted
// section's outer vertices, their elevations, and the grade elevation.
struct Cajeo_Estacion {
    int32_t Dibujo = 0;
    double Ancho_Izq = 0, Ancho_Dch = 0;
    double Cota_Izq = 0, Cota_Dch = 0;
    double Cota_Rasante = 0;
    QString Lados;                          // "Seccion" and the side letters ("D" cut, "T" fill)
    Linea_Sec Encajada;                     // the fitted section's vertices left to right (offset, elevation)
    Taludes_Sin_Suelo Sin_Suelo;
};

struct Cajeo_Estado_Datos {
    std::vector<PK_Seccion> PK_Secciones;           // rows 1..n in element 0..n-1, in table order
    std::vector<Cajeo_Estacion> Cajeo_Estaciones;   // one per cross section of the axis, in drawing order
    int32_t Seccion_Tipo_Pol = 0;                   // the typical-section polyline of the SECCION drawings
    std::vector<int32_t> Seccion_Tipo_de_Perfil;    // per drawing (1..NDibujos), the typical section used
    int16_t Sec_Tipo_Insertados = 0;                // -1: dummy vertices "Ins-" were added
    // -1 while boxing runs in batch: no redraw and no message (the balancing passes).
    int16_t Sin_Dibujar = 0;
    int16_t Sin_Avisar = 0;
    int32_t Replanteo = 0;                          // the stake-out plan drawing of the last run
    QString Estado_Encaje;                          // status of the section fitted last
    Taludes_Sin_Suelo Sin_Suelo_Encaje;             // and the sides whose slope met no ground
    // What the last fitting run tells with its result: slopes that met no ground, curves too
    // close for their superelevation run-outs.
    QString Avisos_Encaje;
    QString Avisos;                                 // messages gathered during a batch, shown once after it
};

// The current axis (1 when none was chosen), the drawings of the work, a polyline's kind.
inline int32_t Cajeo_Eje() { return std::max<int32_t>(1, Sesion.Eje_Actual); }
inline int32_t Cajeo_NDibujos() { return std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()); }
inline int32_t Cajeo_NPol() { return std::min(W.NPol, W.Poli_Datos.Limite_Superior()); }
inline int32_t Cajeo_Tipo(const Poli_Datos& p) { return p.Vertices.Limite_Superior() >= 0 ? p.Vertices[0] : 0; }

inline Cajeo_Estado_Datos Cajeo_Estado;
inline const Reinicio_Registrado Cajeo_Estado_reinicio{[] { Cajeo_Estado = Cajeo_Estado_Datos{}; }};

// Sets the quiet switches for its lifetime and puts back what they were on every way out.
class Cajeo_Silencio {
public:
    Cajeo_Silencio(int16_t dibujar, int16_t avisar)
        : dibujar_(Cajeo_Estado.Sin_Dibujar), avisar_(Cajeo_Estado.Sin_Avisar) {
        Cajeo_Estado.Sin_Dibujar = dibujar;
        Cajeo_Estado.Sin_Avisar = avisar;
    }
    ~Cajeo_Silencio() {
        Cajeo_Estado.Sin_Dibujar = dibujar_;
        Cajeo_Estado.Sin_Avisar = avisar_;
    }
    Cajeo_Silencio(const Cajeo_Silencio&) = delete;
    Cajeo_Silencio& operator=(const Cajeo_Silencio&) = delete;

private:
    int16_t dibujar_, avisar_;
};

} // namespace qlm
