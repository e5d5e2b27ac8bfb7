// Window placement kept in the settings store between runs: state ("Estado": 0 normal,
// 1 minimised, 2 maximised) and position ("Top", "Left", "Width", "Height") in the window's
// section "group sub". Positions are screen pixels, read and written as 32-bit whole numbers.
#pragma once

#include <QString>

namespace qlm {

// Anything with a state and a position that can be read and set.
class Forma_Ventana {
public:
    virtual ~Forma_Ventana() = default;
    virtual int Estado() const = 0;        // 0 normal, 1 minimised, 2 maximised
    virtual void Maximiza() = 0;
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Pon_Top(int) = 0;
    virtual void Pon_Left(int) = 0;
    virtual void Pon_Width(int) = 0;
    virtual void Pon_Height(int) = 0;
};

// With defaults for a first run; a stored value that is no number gives top and left 1000.
void Form_Posicion_Lee(Forma_Ventana& f, const QString& grupo, const QString& sub, int top0, int left0, int width0,
                       int height0);
// The main window: defaults 100/100 and its current size; a top or left beyond 25000 or below
// -100 becomes 100.
void Form_Posicion_Lee_Principal(Forma_Ventana& f, const QString& grupo, const QString& sub);
// Top and left only (defaults 100, the same guard); failures give 100/100.
void Form_Posicion_Lee_Corta(Forma_Ventana& f, const QString& grupo, const QString& sub);
// A maximised or minimised window writes only its state, keeping the last normal position.
void Form_Posicion_Guarda(const Forma_Ventana& f, const QString& grupo, const QString& sub);
void Form_Posicion_Guarda_Corta(const Forma_Ventana& f, const QString& grupo, const QString& sub);

} // namespace qlm
