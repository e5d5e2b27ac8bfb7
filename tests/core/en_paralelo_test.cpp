// Work split over threads: every part runs and every thread is waited for, and a part that throws
// hands its exception to the caller instead of ending the program. The threads are kept between
// calls, so calls made from parts and from several threads at once must all finish.
#include "core/en_paralelo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>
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

// Part 0 is the caller's own; calls made from within parts, from several threads at once and with
// more parts than threads all run each part once, and the pool does not grow with the calls.
TEST(EnParalelo, LlamadasAnidadasYSimultaneasTerminan) {
    const auto llamante = std::this_thread::get_id();
    std::thread::id de_la_0;
    En_Paralelo(3, [&](size_t k) {
        if (k == 0) de_la_0 = std::this_thread::get_id();
    });
    EXPECT_EQ(de_la_0, llamante);

    constexpr int kLlamantes = 4, kFuera = 9, kDentro = 7;
    std::vector<std::atomic<int>> hechas(size_t(kLlamantes * kFuera * kDentro));
    std::vector<std::thread> llamantes;
    for (int c = 0; c < kLlamantes; ++c)
        llamantes.emplace_back([&, c] {
            for (int vuelta = 0; vuelta < 20; ++vuelta)
                En_Paralelo(kFuera, [&](size_t f) {
                    En_Paralelo(kDentro, [&](size_t d) { ++hechas[size_t((c * kFuera + int(f)) * kDentro) + d]; });
                });
        });
    for (std::thread& t : llamantes) t.join();
    for (const auto& h : hechas) EXPECT_EQ(h.load(), 20);
    EXPECT_LE(paralelo::Hilos_Del_Conjunto(), std::max<size_t>(std::thread::hardware_concurrency(), 2) - 1);

    // A failure inside a call made from a part reaches that part, and through it the caller.
    std::atomic<int> terminadas{0};
    EXPECT_THROW(En_Paralelo(4,
                             [&](size_t f) {
                                 En_Paralelo(4, [&](size_t d) {
                                     if (f == 2 && d == 3) throw std::runtime_error("dentro");
                                     ++terminadas;
                                 });
                             }),
                 std::runtime_error);
    EXPECT_EQ(terminadas.load(), 15);
}

} // namespace
} // namespace qlm
