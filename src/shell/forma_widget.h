// A top-level widget seen as the window whose position and size the settings keep.
#pragma once

#include "platform/posicion.h"

class QWidget;

namespace qlm {

// A top-level widget seen as a Forma_Ventana; a position that leaves it on no screen is moved
// back to the primary screen's corner.
class Forma_Widget : public Forma_Ventana {
public:
    explicit Forma_Widget(QWidget* w) : w_(w) {}
    int Estado() const override;
    void Maximiza() override;
    int Top() const override;
    int Left() const override;
    int Width() const override;
    int Height() const override;
    void Pon_Top(int) override;
    void Pon_Left(int) override;
    void Pon_Width(int) override;
    void Pon_Height(int) override;

private:
    QWidget* w_;
};

} // namespace qlm
