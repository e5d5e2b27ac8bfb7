// The command help card over the window's central area: shows what Tarjeta holds.
#pragma once

#include <QWidget>

namespace qlm {

class Tarjeta_Vista : public QWidget {
public:
    explicit Tarjeta_Vista(QWidget* padre);
    // Follows the card's state: shown or hidden, place, size and texts.
    void Refresca();

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace qlm
