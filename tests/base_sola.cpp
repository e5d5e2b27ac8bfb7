// A program of the base library alone (platform, core and kernels, with every object of the
// archive linked in): it builds only while the base calls nothing defined above it. Run, it
// orders a few points for insertion and asks a question, which with no window answers itself.
#include "kernels/orden_hilbert.h"
#include "platform/dialogos.h"

#include <cstdio>

int main() {
    const int32_t x[4] = {0, 10, 0, 10}, y[4] = {0, 0, 10, 10};
    const std::vector<int32_t> orden = qlm::Orden_Insercion(x, y, 4);
    const int r = qlm::MsgBox(QStringLiteral("¿Seguir?"), qlm::msg::SiNo, QStringLiteral("Quiloma"));
    std::printf("%zu points ordered, answer %d\n", orden.size(), r);
    return orden.size() == 4 && r == qlm::msg::RespSi ? 0 : 1;
}
