// The allocator set at start-up keeps a large freed array in the process for the next command.
#include "platform/memoria.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

TEST(Memoria, UnBloqueGrandeLiberadoSeQuedaEnElProceso) {
#if defined(__GLIBC__)
    qlm::Memoria_Inicia();
    constexpr size_t n = size_t(96) << 20;   // beyond any size the allocator would map alone
    const size_t mapeados = mallinfo2().hblkhd;
    char* a = static_cast<char*>(std::malloc(n));
    ASSERT_NE(a, nullptr);
    std::memset(a, 1, n);
    EXPECT_EQ(mallinfo2().hblkhd, mapeados) << "the block was mapped on its own";
    std::free(a);
    // Freed, it stays in the heap as free memory the next large array takes.
    EXPECT_GE(mallinfo2().fordblks, n);
    char* b = static_cast<char*>(std::malloc(n));
    ASSERT_NE(b, nullptr);
    EXPECT_LT(mallinfo2().fordblks, n);
    std::free(b);
#else
    GTEST_SKIP() << "glibc's allocator only";
#endif
}
