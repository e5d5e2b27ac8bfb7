// Decoding the many short Windows-1252 texts of a work (point numbers, codes, layer names)
// without one heap allocation per text.
//
// Short texts are decoded into shared blocks of characters: each QString points at its own
// characters inside a block and holds one reference to it, so the block lives while any of its
// texts does, and writing to a text that still shares its block copies it first, as for any
// shared QString. A text met again (a code repeated on thousands of points) shares the first
// one's characters outright. The result is the same text as a plain decode; only the memory and
// the time differ.
#pragma once

#include <QString>
#include <array>

namespace qlm {

class Textos_Decodificador {
public:
    Textos_Decodificador();
    ~Textos_Decodificador();
    Textos_Decodificador(const Textos_Decodificador&) = delete;
    Textos_Decodificador& operator=(const Textos_Decodificador&) = delete;

    // The text of the n bytes at p.
    QString Decodifica(const char* p, qsizetype n);
    // A new series of texts begins (an array of codes after one of numbers): texts are looked
    // for among the recent ones again.
    void Serie_Nueva() { pausa_ = 0, consultas_ = aciertos_ = 0; }

private:
    // A short text decoded lately, by its bytes.
    static constexpr qsizetype kClave = 30;
    struct Reciente {
        char bytes[kClave];
        qsizetype n = 0;
        QString texto;
    };
    QString en_bloque(const char* p, qsizetype n);

    std::array<Reciente, 1024> recientes_;
    // A series that seldom repeats itself (point numbers) stops being looked up for a while.
    int32_t consultas_ = 0, aciertos_ = 0, pausa_ = 0;
    QArrayDataPointer<char16_t> bloque_;   // the block being filled; holds one reference of its own
    qsizetype libres_ = 0;                 // characters still free at its end
};

} // namespace qlm
