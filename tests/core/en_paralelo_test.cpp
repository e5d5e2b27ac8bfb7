// Work split over threads: every part runs and every thread is waited for, and a part that throws
// hands its exception to the caller instead of ending the program.
#include "core/en_paralelo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <vector>

namespace qlm {
namespace {

TEST(EnParalelo, CadaParteUnaVez) {
    std::vector<std::atomic<int>> hechas(6);
    En_Paralelo(6, [&](size_t k) { ++hechas[k]; });
    for (const auto& h : hechas) EXPECT_EQ(h.load(), 1);
    En_Paralelo(0, [](size_t) { FAIL(); });
}

TEST(EnParalelo, ElFalloDeUnHiloLlegaAlQueLlamaTrasTerminarTodos) {
    std::atomic<int> terminadas{0};
    auto parte = [&](size_t k) {
        if (k == 3) throw std::runtime_error("parte 3");
        if (k == 2) throw std::bad_alloc();
        ++terminadas;
    };
    // The lowest-numbered failure comes back, after the other parts have all run.
    EXPECT_THROW(En_Paralelo(5, parte), std::bad_alloc);
    EXPECT_EQ(terminadas.load(), 3);

    // A failure before the part begins (the hook of the helper threads) is handed back the same way.
    En_Paralelo_Al_Empezar = [](size_t k) {
        if (k == 1) throw std::bad_alloc();
    };
    terminadas = 0;
    EXPECT_THROW(En_Paralelo(3, [&](size_t) { ++terminadas; }), std::bad_alloc);
    En_Paralelo_Al_Empezar = nullptr;
    EXPECT_EQ(terminadas.load(), 2);
}

} // namespace
} // namespace qlm
