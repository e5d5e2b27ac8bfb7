// A std::vector whose resize leaves new elements unset, for arrays written whole right after
// they are sized: their memory is touched once, by the writing, instead of first by zeros.
#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace qlm {

template <class T>
struct Sin_Ceros : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Sin_Ceros<U>;
    };
    Sin_Ceros() = default;
    template <class U>
    Sin_Ceros(const Sin_Ceros<U>&) noexcept {}
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

template <class T>
using Vector_Sin_Ceros = std::vector<T, Sin_Ceros<T>>;

} // namespace qlm
