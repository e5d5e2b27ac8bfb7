// The labels a full redraw paints last, over the points and texts drawn after the polylines they
// belong to: the axes' labels and the grade lines' vertex boxes, whose plates then hide what lies
// beneath them.
#pragma once

namespace qlm {

class Picture;

// While one lives the painters keep those labels; Dibuja paints them. A pass left early or failed
// drops them, so that no later painting keeps them.
class Rotulos_Aplazados {
public:
    Rotulos_Aplazados();
    ~Rotulos_Aplazados();
    Rotulos_Aplazados(const Rotulos_Aplazados&) = delete;
    Rotulos_Aplazados& operator=(const Rotulos_Aplazados&) = delete;
    void Dibuja(Picture& img);
};

} // namespace qlm
