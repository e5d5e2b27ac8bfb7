// Arreglo<T>: the growable array of the work's records.
//
// Indexed from 0 like the stored arrays; a distinct "never sized" state (written to files as a
// bare zero descriptor) is kept apart from "sized and empty". Indexing is bounds-checked and
// raises run-time error 9. The storage is implicitly shared (copy-on-write): copying a drawing
// for an undo snapshot or a pack costs nothing until one side writes.
#pragma once

#include "core/error_vb.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <type_traits>

namespace qlm {

template <class T>
class Arreglo {
public:
    Arreglo() = default;

    // True once the array was sized (Redim, Redim_Preserve); false when never sized or erased.
    bool Dimensionado() const { return dimensionado_; }

    // Highest index, -1 when never sized (or sized to nothing).
    int32_t Limite_Superior() const { return dimensionado_ ? int32_t(v_.size()) - 1 : -1; }

    // Number of elements held (0 when never sized).
    int32_t Tamano() const { return int32_t(v_.size()); }

    // Sizes the array to 0..ub with fresh elements. ub = -1 gives a sized empty array.
    void Redim(int32_t ub) {
        if (ub < -1) Lanza_Subindice();
        v_ = QList<T>(qsizetype(ub) + 1);
        dimensionado_ = true;
    }

    // Sizes the array to 0..ub leaving the elements unset, for an array of plain values written
    // whole right after (a reader copying a stored array): its memory is touched once, by that
    // writing, not first by zeros.
    void Redim_Sin_Valores(int32_t ub)
        requires std::is_trivially_copyable_v<T>
    {
        if (ub < -1) Lanza_Subindice();
        const qsizetype n = qsizetype(ub) + 1;
        if (n > 0) {
            auto bloque = QTypedArrayData<T>::allocate(n);
            if (!bloque.second) throw std::bad_alloc();
            v_ = QList<T>(QArrayDataPointer<T>(bloque, n));
        } else {
            v_ = QList<T>();
        }
        dimensionado_ = true;
    }

    // Sizes the array to 0..ub keeping the elements that remain; new elements are fresh.
    void Redim_Preserve(int32_t ub) {
        if (ub < -1) Lanza_Subindice();
        v_.resize(qsizetype(ub) + 1);
        dimensionado_ = true;
    }

    // Makes room for n elements without changing the size (appending then does not reallocate).
    void Reserva(int32_t n) {
        if (n > 0) v_.reserve(n);
    }

    // Back to the never-sized state.
    void Erase() {
        v_.clear();
        v_.squeeze();
        dimensionado_ = false;
    }

    T& operator[](int32_t i) {
        if (i < 0 || i >= v_.size()) Lanza_Subindice();
        return v_[i];
    }
    const T& operator[](int32_t i) const {
        if (i < 0 || i >= v_.size()) Lanza_Subindice();
        return v_[i];
    }

    // Read-only view of all elements, for kernels.
    std::span<const T> Datos() const { return std::span<const T>(v_.constData(), size_t(v_.size())); }
    // Writable view (detaches shared storage first).
    std::span<T> Datos_Escritura() { return std::span<T>(v_.data(), size_t(v_.size())); }

    // Appends one element after the last (sizes a never-sized array).
    void Anade(const T& x) {
        v_.append(x);
        dimensionado_ = true;
    }

    // True when both share the same storage (for tests of copy-on-write).
    bool Comparte_Con(const Arreglo& o) const { return v_.constData() == o.v_.constData() && !v_.isEmpty(); }

    // Takes out the elements at `quita` (ascending, in range, no repeats); those after them close
    // up in order. Done in place: no copy of the array unless its storage is shared.
    void Quita(std::span<const int32_t> quita) {
        if (quita.empty()) return;
        T* d = v_.data();
        const qsizetype n = v_.size();
        qsizetype o = quita[0];
        for (size_t k = 0; k < quita.size(); ++k) {
            const qsizetype fin = k + 1 < quita.size() ? quita[k + 1] : n;
            o = std::move(d + quita[k] + 1, d + fin, d + o) - d;
        }
        v_.resize(o);
    }
    // The reverse of Quita: makes room at `abre` (ascending, the indices they will have), fresh
    // elements there and the others after them moved up in order.
    void Abre(std::span<const int32_t> abre) {
        if (abre.empty()) return;
        const qsizetype n = v_.size(), m = qsizetype(abre.size());
        v_.resize(n + m);
        T* d = v_.data();
        qsizetype fin = n + m;
        for (qsizetype k = m - 1; k >= 0; --k) {
            std::move_backward(d + abre[k] + 1 - (k + 1), d + fin - (k + 1), d + fin);
            d[abre[k]] = T{};
            fin = abre[k];
        }
    }

    friend bool operator==(const Arreglo& a, const Arreglo& b) {
        return a.dimensionado_ == b.dimensionado_ && a.v_ == b.v_;
    }

private:
    QList<T> v_;
    bool dimensionado_ = false;
};

// Limite_Superior of the stored arrays: -1 for a never-sized array.
template <class T>
int32_t Limite_Superior(const Arreglo<T>& a) { return a.Limite_Superior(); }

} // namespace qlm

// The texts' array keeps its characters in one buffer (see there).
#include "core/arreglo_textos.h"
