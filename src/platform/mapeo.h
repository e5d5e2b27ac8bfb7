// A file mapped into memory for reading, guarded against the file shrinking meanwhile. Reading a
// plain mapping past a new end of file (another program truncating it, a network share going
// away) raises SIGBUS and ends the program; here the pages beyond the new end read as zeros
// instead, and `Truncado()` says so, so that the reader's result can be refused with a message.
#pragma once

#include <QString>
#include <cstddef>

namespace qlm {

class Fichero_Mapeado {
public:
    // Maps the whole file; `Datos()` is null when it cannot be opened or mapped (an empty file,
    // a pipe), with the reason in `Error()`.
    explicit Fichero_Mapeado(const QString& ruta);
    ~Fichero_Mapeado();
    Fichero_Mapeado(const Fichero_Mapeado&) = delete;
    Fichero_Mapeado& operator=(const Fichero_Mapeado&) = delete;

    const unsigned char* Datos() const { return datos_; }
    size_t Tamano() const { return tamano_; }
    const QString& Error() const { return error_; }
    // True when some page could not be read because the file had become shorter than it was
    // when mapped (or a read of it failed): what was read from there is zeros.
    bool Truncado() const;

private:
    unsigned char* datos_ = nullptr;
    size_t tamano_ = 0;
    int hueco_ = -1;   // its slot among the guarded mappings
    QString error_;
};

} // namespace qlm
