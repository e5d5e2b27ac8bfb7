// The shell's settings: what the main window reads at start-up and writes at exit. Each value is
// converted on its own and falls back to its default when the stored text does not convert, so
// one damaged value never leaves the others at zero.
#pragma once

#include "core/colores.h"
#include "core/estado.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace qlm {

struct Ajustes_Shell {
    int32_t Quiloma_2015 = 0;              // 1 = restore the window placement
    int16_t Autoguardado_Tiempo = 1;       // minutes, at least 1
    bool Cursor_Activado = true;
    int32_t Color_Pantalla = Color_Gris_Fondo; // a stored 0 is a chosen black
    int32_t MDT_Color = 0xFF00;
    int32_t Color_Finas = 0xBCFF;
    int32_t Color_Maestras = 0xC0BCC0;
    int32_t Color_Fijo_Puntos = 0xFFFF;
    int32_t Tipo_Color_Puntos = 1;
    int32_t Altura_Textos_D = 2000;
    float Arbol_Alto = 1500;
    float Arbol_Alto_2 = 4700;
    bool Lateral_Estado = true;
    float Barra_Vertical = 780;            // width of the vertical icon bar (twips)
    bool Barra_Vertical_Visible = true;    // shown only when exactly 780 wide
    float Barra_Horizontal = 1400;         // height of the horizontal icon bar (twips)
    // point labels: number, name, code, height
    int32_t Color_Atributo_Numero = 0xFFFFFF, Color_Atributo_Nombre = 0xFFFF,
            Color_Atributo_Codigo = 0xFF00, Color_Atributo_Cota = 0xFF;
    int32_t Pos_Atributo_Nombre = 1, Pos_Atributo_Numero = 2, Pos_Atributo_Codigo = 1, Pos_Atributo_Cota = 3;
    int16_t Ayuda_Activar_2 = 0;
    int16_t Decimales_X = 2, Decimales_Y = 2, Decimales_Z = 2;
    QString Cad_Version = QStringLiteral("AutoCad 2010-12");
    int16_t Polilinea_Ver_Datos = 1;
    double Reja = 10;                      // grid spacing; not above 0 becomes 5
    int16_t Fija_H1 = 0;
    // read by the later start-up steps
    QString Idioma = QStringLiteral("ES");
    int16_t Fija_Iconos = 5;
    bool Acotar_Lado = true;
    bool Escal_Grafica = true;
    bool Escal_Color = true;
    float Situa_X = 30, Situa_Y = 1530;    // properties panel Top and Left (twips)
    int32_t Tamano_Punto = 4;              // point symbol size, written at exit
};

// Every shell setting as the work in progress holds it (read at start, written at exit).
inline Ajustes_Shell Preferencias;
inline const Reinicio_Registrado Preferencias_reinicio{[] { Preferencias = Ajustes_Shell{}; }};

// Reads the start-up table in its order. `fallos` receives the key of every value that did not
// convert (its default was kept).
Ajustes_Shell Ajustes_Shell_Lee(QStringList* fallos = nullptr);

// Writes the values the shell itself changes, in the exit order (after the clean-end mark and
// the window placement).
void Ajustes_Shell_Guarda(const Ajustes_Shell& a);

// The conversions of stored texts. Each throws the type-mismatch error when the text is not a
// value of its kind (booleans: "True"/"False" in any case or a number; longs: decimal or &H hex,
// rounded half to even; integers also raise overflow out of 16 bits).
bool Texto_A_Booleano(const QString& t);
int32_t Texto_A_Long(const QString& t);
int16_t Texto_A_Entero(const QString& t);
double Texto_A_Doble(const QString& t);

} // namespace qlm
