// The allocator set at start-up keeps a large freed array in the process for the next command.
#include "platform/memoria.h"

#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

// The allocator these tests look at is glibc's; a sanitizer's build brings its own.
#if defined(__GLIBC__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define ASIGNADOR_GLIBC 1
#endif

TEST(Memoria, UnBloqueGrandeLiberadoSeQuedaEnElProceso) {
#if defined(ASIGNADOR_GLIBC)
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
    const size_t heap = mallinfo2().arena;
    char* b = static_cast<char*>(std::malloc(n));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(mallinfo2().arena, heap) << "the heap grew instead of reusing the freed block";
    std::free(b);
#else
    GTEST_SKIP() << "glibc's allocator only";
#endif
}

// The flags of the mapping that holds `p`, from the kernel's own list ("" when not found).
static QByteArray marcas_de(const void* p) {
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto a = reinterpret_cast<quintptr>(p);
    bool dentro = false;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const qsizetype guion = l.indexOf('-'), blanco = l.indexOf(' ');
        if (guion > 0 && blanco > guion && !l.left(blanco).contains(':')) {
            bool ok1 = false, ok2 = false;
            const quintptr desde = l.left(guion).toULongLong(&ok1, 16);
            const quintptr hasta = l.mid(guion + 1, blanco - guion - 1).toULongLong(&ok2, 16);
            dentro = ok1 && ok2 && desde <= a && a < hasta;
        } else if (dentro && l.startsWith("VmFlags:")) {
            return l;
        }
    }
    return {};
}

TEST(Memoria, LosBloquesGrandesVanEnPaginasEnormes) {
#if defined(ASIGNADOR_GLIBC)
    if (!QFileInfo::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled")))
        GTEST_SKIP() << "the kernel has no huge pages";
    if (double(sysconf(_SC_PHYS_PAGES)) * double(sysconf(_SC_PAGESIZE)) < 2e9)
        GTEST_SKIP() << "under 2 GB of memory the stretch is too small for the blocks below";
    qlm::Memoria_Inicia();
    // A large array taken after start-up, and one taken after a smaller one was freed: both lie
    // in memory asked for in huge pages.
    constexpr size_t n = size_t(64) << 20;
    char* a = static_cast<char*>(std::malloc(n));
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(marcas_de(a + n / 2).contains(" hg")) << marcas_de(a + n / 2).constData();
    char* b = static_cast<char*>(std::malloc(n / 2));
    std::free(a);
    char* c = static_cast<char*>(std::malloc(n * 2));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(marcas_de(c + n).contains(" hg")) << marcas_de(c + n).constData();
    std::free(b);
    std::free(c);
#else
    GTEST_SKIP() << "glibc's allocator only";
#endif
}

// Memory written ahead by a thread of its own is given back to the heap, where the next large
// array takes it without the heap growing; given back before it is all written, the thread
// stops where it was. A small block is not worth a thread.
TEST(Memoria, LoEscritoDeAntemanoQuedaParaElSiguienteArreglo) {
#if defined(ASIGNADOR_GLIBC)
    qlm::Memoria_Inicia();
    constexpr size_t n = size_t(48) << 20;
    {
        qlm::Memoria_Adelantada previa(n);
        while (previa.Escritos() < n) std::this_thread::yield();
        previa.Suelta();
        EXPECT_EQ(previa.Escritos(), n);
    }
    EXPECT_GE(mallinfo2().fordblks, n);
    const size_t heap = mallinfo2().arena;
    char* a = static_cast<char*>(std::malloc(n));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(mallinfo2().arena, heap) << "the heap grew instead of reusing the block written ahead";
    std::free(a);
    qlm::Memoria_Adelantada cortada(n);
    cortada.Suelta();
    EXPECT_LE(cortada.Escritos(), n);
    qlm::Memoria_Adelantada pequena(size_t(1) << 20);
    pequena.Suelta();
    EXPECT_EQ(pequena.Escritos(), 0u);
#else
    GTEST_SKIP() << "glibc's allocator only";
#endif
}

// The room a reader fills while its pages are faulted in ahead beside it: what the reader writes,
// before, during or after the faulting reaches its page, is what it reads back.
TEST(Memoria, LoPobladoDeAntemanoGuardaLoQueSeEscribe) {
#if defined(ASIGNADOR_GLIBC)
    qlm::Memoria_Inicia();
    constexpr size_t n = size_t(40) << 20;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        std::vector<uint32_t*> bloques;
        {
            const qlm::Memoria_Preparada preparada(3 * n, n);
            // Blocks taken and written as a reader does, each page as soon as it is taken.
            for (int k = 0; k < 8; ++k) {
                auto* b = static_cast<uint32_t*>(std::malloc(n / 8));
                ASSERT_NE(b, nullptr);
                for (size_t i = 0; i < n / 8 / 4; i += 97) b[i] = uint32_t(i * 2654435761u + k + vuelta);
                bloques.push_back(b);
            }
        }
        for (int k = 0; k < 8; ++k) {
            for (size_t i = 0; i < n / 8 / 4; i += 97)
                ASSERT_EQ(bloques[size_t(k)][i], uint32_t(i * 2654435761u + k + vuelta)) << k << " " << i;
            std::free(bloques[size_t(k)]);
        }
    }
#else
    GTEST_SKIP() << "glibc's allocator only";
#endif
}
