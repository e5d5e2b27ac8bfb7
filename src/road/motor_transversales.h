// The cross-section builder: one object is created at start-up and held by the main window for
// the cross-section commands, released at exit.
#pragma once

namespace qlm {

class Motor_Transversales {
public:
    Motor_Transversales() = default;
};

} // namespace qlm
