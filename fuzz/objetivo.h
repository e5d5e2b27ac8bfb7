// Fuzzing targets: one for every reader of files the program has.
//
// A target takes the bytes of one file and hands them to its reader the way the program does.
// Whatever the bytes, the reader must not crash, hang, throw past the program's own guards or
// hold memory out of proportion to the file, and what it accepts must make sense (a work that
// reads must write back). A broken rule is a finding: the target stops the program with a message.
//
// A reader added later gets its target with one file in fuzz/objetivos/, for instance:
//
//     #include "objetivo.h"
//     #include "exchange/dxf.h"
//
//     QLM_OBJETIVO(dxf, 32) {                 // name; heap allowed per byte of the file
//         qlm::Dxf_Documento d;
//         QString error;
//         if (qlm::Dxf_Lee(datos, d, error)) QLM_EXIGE(!d.Entidades.empty() || error.isEmpty());
//     }
//     QLM_SEMILLAS(dxf) { return {qlm::fuzz::Fichero_Proyecto("tests/data/plano.dxf")}; }
//
// scripts/fuzz builds each target as a libFuzzer program of its own, with its seeds as the
// starting corpus; the normal test suite runs every target on its seeds and on every input kept
// under tests/data/fuzz/<name>/ (the inputs that once broke it).
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qlm::fuzz {

using Prueba = void (*)(const QByteArray& datos);
using Semillas = std::vector<QByteArray> (*)();

struct Objetivo {
    const char* nombre = "";
    Prueba prueba = nullptr;
    Semillas semillas = nullptr;
    double memoria_por_byte = 0;   // peak heap allowed per byte of input...
    size_t memoria_fija = 0;       // ...above kMemoriaFija and this (see QLM_MEMORIA_FIJA)
};
// The fixed allowance: the program's own pictures, tables and caches.
inline constexpr size_t kMemoriaFija = size_t(24) << 20;

// Every target linked into this program, in registration order.
std::vector<Objetivo>& Objetivos();
const Objetivo* Objetivo_Por_Nombre(const char* nombre);

struct Registro {
    Registro(const char* nombre, Prueba prueba, double memoria_por_byte);
    Registro(const char* nombre, Semillas semillas);
    Registro(const char* nombre, size_t memoria_fija);
};

// Runs one input through a target under the rules common to all: a fresh program state and
// scripted dialogs before, nothing thrown out of it, and a peak heap within the target's
// allowance (checked where the build can measure it).
void Ejecuta(const Objetivo& o, const QByteArray& datos);

// A broken rule: reports it and aborts, so that the fuzzer keeps the input.
[[noreturn]] void Hallazgo(const char* que, const char* fichero, int linea);

// A file of the project's own sources (seeds are made by the project, never taken elsewhere).
QByteArray Fichero_Proyecto(const char* ruta_relativa);

// The peak heap of one input. The build's allocation hooks report every block reserved (+) and
// freed (-); Memoria_Pico is the highest the heap has been above its level at Memoria_Reinicia.
void Memoria_Anota(int64_t bytes);
void Memoria_Reinicia();
size_t Memoria_Pico();
bool Memoria_Medible();  // false where the build has no hooks

} // namespace qlm::fuzz

#define QLM_EXIGE(condicion) \
    ((condicion) ? void() : ::qlm::fuzz::Hallazgo("no se cumple: " #condicion, __FILE__, __LINE__))

#define QLM_OBJETIVO(nombre, memoria_por_byte)                                                       \
    static void qlm_objetivo_##nombre(const QByteArray& datos);                                     \
    static const ::qlm::fuzz::Registro qlm_registro_##nombre(#nombre, qlm_objetivo_##nombre,        \
                                                             memoria_por_byte);                     \
    static void qlm_objetivo_##nombre([[maybe_unused]] const QByteArray& datos)

// A further fixed allowance for a target whose reader feeds a computation of bounded size however
// small the file (a grade line sampled into at most so many points): say why where it is used.
#define QLM_MEMORIA_FIJA(nombre, bytes) \
    static const ::qlm::fuzz::Registro qlm_registro_memoria_##nombre(#nombre, size_t(bytes))

#define QLM_SEMILLAS(nombre)                                                                         \
    static std::vector<QByteArray> qlm_semillas_##nombre();                                          \
    static const ::qlm::fuzz::Registro qlm_registro_semillas_##nombre(#nombre, qlm_semillas_##nombre); \
    static std::vector<QByteArray> qlm_semillas_##nombre()
