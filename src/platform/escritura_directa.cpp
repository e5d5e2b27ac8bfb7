#include "platform/escritura_directa.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qlm {

namespace {

// The block of direct writes: places, lengths and the buffer's address are multiples of it
// (4 KB covers the disks' logical blocks of 512 bytes and 4 KB).
constexpr size_t Bloque = 4096;
} // namespace

Escritura_Directa::Escritura_Directa(int fd, size_t capacidad) : fd_(fd) {
    banderas_ = ::fcntl(fd_, F_GETFL);
    if (banderas_ < 0) {
        banderas_ = 0;
        return;
    }
#ifdef O_DIRECT
    // Large writes keep the disk busy.
    capacidad = std::max<size_t>((capacidad + Bloque - 1) / Bloque, 1) * Bloque;
    buf_ = static_cast<char*>(std::aligned_alloc(Bloque, capacidad));
    if (!buf_) return;
    capacidad_ = capacidad;
    directa_ = ::fcntl(fd_, F_SETFL, banderas_ | O_DIRECT) == 0;
    if (!directa_) {
        std::free(buf_);
        buf_ = nullptr;
        capacidad_ = 0;
    }
#endif
}

Escritura_Directa::~Escritura_Directa() {
    if (directa_) sin_directa();
    std::free(buf_);
}

void Escritura_Directa::sin_directa() {
    ::fcntl(fd_, F_SETFL, banderas_);
    directa_ = false;
}

bool Escritura_Directa::escribe_normal(const char* p, size_t n, int64_t en) {
    while (n > 0) {
        const ssize_t r = ::pwrite(fd_, p, n, off_t(en));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            error_ = r < 0 ? errno : ENOSPC;
            return ok_ = false;
        }
        p += r, n -= size_t(r), en += r;
    }
    return true;
}

bool Escritura_Directa::vacia(size_t n) {
    size_t hecho = 0;
    while (directa_ && hecho < n) {
        const ssize_t r = ::pwrite(fd_, buf_ + hecho, n - hecho, off_t(pos_ + int64_t(hecho)));
        if (r < 0 && errno == EINTR) continue;
        if (r > 0 && size_t(r) % Bloque == 0) {
            hecho += size_t(r);
            continue;
        }
        if (r < 0 && errno != EINVAL) {
            error_ = errno;
            return ok_ = false;
        }
        // Refused (the file system or the disk wants other blocks) or cut short at an odd
        // length: the rest goes the usual way, from where the direct writes stopped.
        if (r > 0) hecho += size_t(r);
        sin_directa();
    }
    if (hecho < n && !escribe_normal(buf_ + hecho, n - hecho, pos_ + int64_t(hecho))) return false;
    pos_ += int64_t(n);
    return true;
}

bool Escritura_Directa::Escribe(const char* p, size_t n) {
    if (!ok_ || cerrada_) return false;
    if (!directa_) {
        if (!escribe_normal(p, n, pos_)) return false;
        pos_ += int64_t(n);
        return true;
    }
    while (n > 0) {
        const size_t k = std::min(n, capacidad_ - lleno_);
        std::memcpy(buf_ + lleno_, p, k);
        lleno_ += k, p += k, n -= k;
        if (lleno_ < capacidad_) break;
        lleno_ = 0;
        if (!vacia(capacidad_)) return false;
        if (!directa_) {
            // Direct writing was given up: no more gathering.
            if (!escribe_normal(p, n, pos_)) return false;
            pos_ += int64_t(n);
            return true;
        }
    }
    return true;
}

bool Escritura_Directa::Cierra() {
    if (cerrada_) return ok_;
    cerrada_ = true;
    if (ok_ && lleno_ > 0) {
        const size_t n = lleno_;
        lleno_ = 0;
        if (directa_) {
            // The last block padded with zeros, then the file cut to its length.
            const size_t relleno = (n + Bloque - 1) / Bloque * Bloque;
            std::memset(buf_ + n, 0, relleno - n);
            const int64_t en = pos_;
            if (vacia(relleno)) {
                pos_ = en + int64_t(n);
                while (::ftruncate(fd_, off_t(pos_)) != 0) {
                    if (errno == EINTR) continue;
                    error_ = errno;
                    ok_ = false;
                    break;
                }
            }
        } else if (escribe_normal(buf_, n, pos_)) {
            pos_ += int64_t(n);
        }
    }
    if (directa_) sin_directa();
    ::lseek(fd_, off_t(pos_), SEEK_SET);
    return ok_;
}

} // namespace qlm
