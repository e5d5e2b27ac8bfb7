// State the text, dimension and labelling commands share: the pending text that the text and
// dimension dialogs fill and the next click uses, and the few values kept between the clicks of
// one command. The picked text is the view's (Vista.Texto_Elegido), the flag of a step that picks
// texts the engine's (Inter.Busca_Textos), the default height the shell's settings'
// (Preferencias.Altura_Textos_D, thousandths of a metre).
#pragma once

#include "core/estado.h"

#include <QString>
#include <cstdint>

namespace qlm {

// Text kinds, as the number-as-text field (`Estilo`) of a text record holds them.
namespace tipo_texto {
inline const QString Plano = QString();                          // also "0"
inline const QString Coordenada = QStringLiteral("1");           // coordinate label of a point
inline const QString Alineada = QStringLiteral("5");             // aligned dimension
inline const QString Horizontal = QStringLiteral("6");
inline const QString Vertical = QStringLiteral("7");
inline const QString Angular = QStringLiteral("8");
inline const QString Cuadricula = QStringLiteral("11");          // grid dimension
inline const QString Escala = QStringLiteral("12");              // scale dimension
inline const QString Cota_Terreno = QStringLiteral("21");        // terrain height label
} // namespace tipo_texto

struct Textos_Estado_Datos {
    QString Texto_Nuevo;                   // text of the next text; "" after a cancelled dialog
    double Altura_Texto = 0;               // metres (also Texto_Altura); 0: the next command asks
    QString Estilo_Texto;                  // font name of the next text
    int16_t Fondo_Texto = 0;               // 1 opaque background, 0 transparent
    int32_t Cuadro_Pol = 0;                // polyline of the construction table between its clicks
    double Altura_Cuadro = 0;              // and its label height

    // The text picker and the mouse edits of one text.
    int32_t Texto_Resaltado = 0;           // text drawn highlighted under the cursor (0 none)
    int32_t Texto_Siguiendo = 0;           // text following the mouse (0 none) ...
    Texto_Datos Texto_Guardado;            // ... and its record before the edit, put back on Esc
    int16_t Goma_Forma_Previa = -32768;    // the distance and angle display before a dimension
                                           // command switched it off (-32768: not switched)
};

inline Textos_Estado_Datos Textos_Estado;
inline const Reinicio_Registrado Textos_Estado_reinicio{[] { Textos_Estado = Textos_Estado_Datos{}; }};

// The numeric value of a text's kind field (0 for a plain text or an unreadable field).
int Texto_Tipo_Valor(const Texto_Datos& t);
// Kinds 5 and above: dimensions and terrain height labels, whose points the mouse edits treat
// as a dimension's.
inline bool Texto_Es_Cota(const Texto_Datos& t) { return Texto_Tipo_Valor(t) >= 5; }

} // namespace qlm
