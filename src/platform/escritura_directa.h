// Writing a large file straight to the disk. Written through the page cache, a file of hundreds
// of megabytes is copied by the kernel on the one writing thread (a file system serialises the
// buffered writes to one file), and a process that has written little before must first win that
// much memory back from the cache. Written around the cache (O_DIRECT), the disk takes the bytes
// from the program's own memory. Such writes go in whole aligned blocks at aligned places: the
// bytes are gathered here in an aligned buffer, and the last, short block goes padded, the file
// then cut to its true length. Where the system or the file system refuses direct writing the
// same bytes are written the usual way.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qlm {

class Escritura_Directa {
public:
    // Takes over the writing of the open, empty file `fd` from its start; direct when the system
    // allows it. The bytes go to the disk in pieces of `capacidad` (rounded up to whole blocks).
    explicit Escritura_Directa(int fd, size_t capacidad = size_t(16) << 20);
    ~Escritura_Directa();
    Escritura_Directa(const Escritura_Directa&) = delete;
    Escritura_Directa& operator=(const Escritura_Directa&) = delete;

    // Appends n bytes. False once any write has failed (`Error` then holds its errno).
    bool Escribe(const char* p, size_t n);
    // Writes what is gathered, sets the file's length and gives the file back as it was opened,
    // its position at its end. False when any write failed.
    bool Cierra();

    bool Directa() const { return directa_; }
    bool Correcta() const { return ok_; }
    int Error() const { return error_; }
    int64_t Escritos() const { return pos_ + int64_t(lleno_); }

private:
    // Writes the first n bytes of the buffer (n a whole number of blocks when direct) at pos_.
    bool vacia(size_t n);
    // Writes at `en` the way the file was opened (no longer direct), all n bytes.
    bool escribe_normal(const char* p, size_t n, int64_t en);
    void sin_directa();

    int fd_ = -1;
    int banderas_ = 0;                 // the file's status flags as opened
    bool directa_ = false;
    bool ok_ = true;
    bool cerrada_ = false;
    int error_ = 0;
    char* buf_ = nullptr;              // aligned; lleno_ bytes gathered for the file at pos_
    size_t capacidad_ = 0, lleno_ = 0;
    int64_t pos_ = 0;
};

} // namespace qlm
