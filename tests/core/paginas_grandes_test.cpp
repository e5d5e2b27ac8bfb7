// Arrays in room offered for large pages hold what is put in them, small and large, as they grow.
#include "core/paginas_grandes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace qlm;

TEST(Paginas_Grandes, GuardanLoQueSePone) {
    struct alignas(32) Dato {
        double a, b;
        int32_t c;
    };
    std::vector<Dato, Paginas_Grandes<Dato>> v;
    // Past the size that takes the large room, and back through a copy.
    for (int32_t i = 0; i < 300000; ++i) v.push_back({double(i), -double(i), i});
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.data()) % Paginas_Grandes<Dato>::Pagina, 0u);
    const auto copia = v;
    for (int32_t i = 0; i < 300000; i += 997) {
        EXPECT_EQ(copia[size_t(i)].c, i);
        EXPECT_EQ(copia[size_t(i)].b, -double(i));
    }
    std::vector<Dato, Paginas_Grandes<Dato>> poco(3);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(poco.data()) % alignof(Dato), 0u);
}
