// A program of the work's libraries without the window's: every object of quiloma_trabajo and
// quiloma_base is linked in and nothing of quiloma_shell, so it builds only while the work, the
// view and the subsystems call nothing of the main window, its dialogs or the start-up wiring (they
// reach those through the services that the program connects at start-up). Run, it orders a few
// points for insertion, as the base's own program does.
#include "kernels/orden_hilbert.h"

#include <cstdio>

int main() {
    const int32_t x[4] = {0, 10, 0, 10}, y[4] = {0, 0, 10, 10};
    const std::vector<int32_t> orden = qlm::Orden_Insercion(x, y, 4);
    std::printf("%zu points ordered by the work's libraries without the window's\n", orden.size());
    return orden.size() == 4 ? 0 : 1;
}
