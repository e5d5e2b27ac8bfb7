#include "core/textos_compartidos.h"

#include "platform/cp1252.h"

#include <cstring>

namespace qlm {

namespace {

// Characters of one block (32 KB); a text longer than a quarter of it gets its own allocation.
constexpr qsizetype kBloque = 16384;
constexpr qsizetype kLargoCompartido = kBloque / 4;

size_t hueco(const char* p, qsizetype n, size_t huecos) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ uint64_t(n);
    for (qsizetype i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 0x100000001B3ull;
    return size_t(h ^ (h >> 29)) & (huecos - 1);
}

} // namespace

Textos_Decodificador::Textos_Decodificador() = default;
Textos_Decodificador::~Textos_Decodificador() = default;

QString Textos_Decodificador::en_bloque(const char* p, qsizetype n) {
    if (n > kLargoCompartido) return Cp1252_Decodifica(p, n);
    if (libres_ < n + 1) {
        // A new block; the texts of the old one keep it alive as long as they need it.
        auto [cabecera, datos] = QTypedArrayData<char16_t>::allocate(kBloque);
        if (!cabecera) throw std::bad_alloc();
        bloque_ = QArrayDataPointer<char16_t>(cabecera, datos, 0);
        libres_ = kBloque;
    }
    char16_t* destino = bloque_.data() + (kBloque - libres_);
    Cp1252_Decodifica_En(p, n, destino);
    destino[n] = u'\0'; // QString hands its characters out as a terminated array
    libres_ -= n + 1;
    bloque_.d_ptr()->ref();
    return QString(QString::DataPointer(bloque_.d_ptr(), destino, n));
}

QString Textos_Decodificador::Decodifica(const char* p, qsizetype n) {
    if (n <= 0) return QString(); // no storage at all for the many empty codes and texts
    if (n > kClave) return en_bloque(p, n);
    if (pausa_ > 0) {
        --pausa_;
        return en_bloque(p, n);
    }
    if (++consultas_ == 4096) {
        // Fewer than one in sixteen found: the next 64K texts are not looked for.
        if (aciertos_ < consultas_ / 16) pausa_ = 65536;
        consultas_ = aciertos_ = 0;
    }
    static_assert((std::tuple_size_v<decltype(recientes_)> & (std::tuple_size_v<decltype(recientes_)> - 1)) == 0);
    Reciente& r = recientes_[hueco(p, n, recientes_.size())];
    if (r.n == n && std::memcmp(r.bytes, p, size_t(n)) == 0) {
        ++aciertos_;
        return r.texto;
    }
    std::memcpy(r.bytes, p, size_t(n));
    r.n = n;
    r.texto = en_bloque(p, n);
    return r.texto;
}

} // namespace qlm
