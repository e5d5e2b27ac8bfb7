/*
 * Numbers new points, polylines and texts before they reach the working arrays, holds them in the
 * batch e_, and appends them together in Vuelca. An index given out is the count in W taken at
 * construction or at the last Vuelca plus the place in the batch. Nothing else may therefore add
 * entities to W while some are pending, or the indices already given out would point at the wrong
 * ones.
 */
#include "road/lote_trabajo.h"

#include "core/estado.h"

namespace qlm {

Lote_Trabajo::Lote_Trabajo() : base_puntos_(W.NPuntos), base_polis_(W.NPol), base_textos_(W.NTex) {}

// An exception leaving a destructor would end the program, so a failure here is dropped; a caller
// that must know of it calls Vuelca itself first.
Lote_Trabajo::~Lote_Trabajo() {
    try {
        Vuelca();
    } catch (...) {
    }
}

int32_t Lote_Trabajo::Punto(const QString& numero, double x, double y, double z, const QString& codigo, int32_t capa) {
    if (capa < 1 || capa > W.NCapas) {
        if (W.CapaActual == 0) W.CapaActual = 1;
        capa = W.CapaActual;
    }
    return base_puntos_ + e_.Punto(numero, x, y, z, codigo, capa);
}

int32_t Lote_Trabajo::Poli(const std::vector<int32_t>& v, int32_t capa, int32_t tipo) {
    if (capa == 0) {
        if (W.CapaActual == 0 || W.CapaActual > W.NCapas) W.CapaActual = int16_t(W.NCapas);
        capa = W.CapaActual;
    }
    return base_polis_ + e_.Poli(v, capa, tipo);
}

void Lote_Trabajo::Linea(int32_t a, int32_t b, int32_t capa, int32_t tipo) {
    // Last valid index, pending points included: 100 in W and 3 in the batch give 103.
    const int32_t n = base_puntos_ + int32_t(e_.X.size());
    if (a > n || b > n) return;
    if (capa < 1 || capa > W.NCapas) capa = W.CapaActual;
    Poli({0, a, b}, capa, tipo > 0 ? tipo : 0);
}

int32_t Lote_Trabajo::Texto(const QString& texto, double x, double y, double orientacion, double altura,
                            const QString& fuente, int32_t capa) {
    return base_textos_ + e_.Texto(texto, x, y, orientacion, altura, fuente, capa);
}

double Lote_Trabajo::X(int32_t p) const {
    // With a base of 100, point 101 is element 0 of the batch and point 100 is still read from W.
    return p > base_puntos_ ? e_.X[size_t(p - base_puntos_ - 1)] : std::as_const(W.PtoX)[p];
}

double Lote_Trabajo::Y(int32_t p) const {
    return p > base_puntos_ ? e_.Y[size_t(p - base_puntos_ - 1)] : std::as_const(W.PtoY)[p];
}

void Lote_Trabajo::Vuelca() {
    e_.Vuelca_Puntos(W.NPuntos, W.PtoNum, W.PtoX, W.PtoY, W.PtoZ, W.PtoCod, W.PtoTxt, W.PtoCapa);
    base_puntos_ = W.NPuntos;
    e_.Vuelca_Polis(W.NPol, W.Poli_Datos);
    base_polis_ = W.NPol;
    if (!e_.Textos.empty()) W.Ver_Flags.Textos_Ver() = 1;
    e_.Vuelca_Textos(W.NTex, W.Texto_Datos);
    base_textos_ = W.NTex;
}

} // namespace qlm
