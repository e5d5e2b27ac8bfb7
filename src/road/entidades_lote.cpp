/*
 * Entities pile up in vectors, and each kind has its own Vuelca method that copies them behind the
 * caller's existing elements and empties that part of the batch. The vectors count from 0 and the
 * target arrays from 1, hence the + 1 in the copies. Vertex numbers are copied as given: if the
 * points land after n0 existing ones, the caller must already have added n0 to them.
 */
#include "road/entidades_lote.h"

namespace qlm {

// The six vectors run in parallel and must grow together, since Vuelca_Puntos reads them all up to
// the size of X.
int32_t Entidades_Lote::Punto(const QString& numero, double x, double y, double z, const QString& codigo, int32_t capa) {
    X.push_back(x);
    Y.push_back(y);
    Z.push_back(z);
    Num.push_back(numero);
    Cod.push_back(codigo);
    Capa.push_back(int16_t(capa));
    return int32_t(X.size());
}

int32_t Entidades_Lote::Poli(const std::vector<int32_t>& v, int32_t capa, int32_t tipo, int32_t color) {
    Poli_Datos p;
    // Element 0 of v is a filler, so {0, 4, 5, 6} gives three vertices; in the polyline that place
    // holds the kind. An empty v gives none.
    const int32_t n = v.empty() ? 0 : int32_t(v.size()) - 1;
    p.NVertices = n;
    p.Vertices.Redim(n);
    p.Vertices[0] = tipo;
    for (int32_t k = 1; k <= n; ++k) p.Vertices[k] = v[size_t(k)];
    p.Capa = capa;
    p.Color = color;
    Polis.push_back(p);
    return int32_t(Polis.size());
}

int32_t Entidades_Lote::Texto(const QString& texto, double x, double y, double orientacion, double altura,
                              const QString& fuente, int32_t capa) {
    Texto_Datos t;
    t.Texto = texto;
    t.X = x;
    t.Y = y;
    t.Orientacion = orientacion;
    t.Altura = altura;
    t.Fuente = fuente;
    t.Capa = int16_t(capa);
    Textos.push_back(t);
    return int32_t(Textos.size());
}

void Entidades_Lote::Vuelca_Puntos(int32_t& n, Arreglo<QString>& num, Arreglo<double>& x, Arreglo<double>& y,
                                   Arreglo<double>& z, Arreglo<QString>& cod, Arreglo<QString>& txt,
                                   Arreglo<int16_t>& capa) {
    if (X.empty()) return;
    // With n = 10 and three points, the arrays grow to 13 and slots 11 to 13 are filled.
    const int32_t n0 = n, m = n0 + int32_t(X.size());
    for (auto* a : {&x, &y, &z}) a->Redim_Preserve(m);
    // txt grows with the others to keep the arrays the same length, though the batch has no text
    // to put in it.
    for (auto* a : {&num, &cod, &txt}) a->Redim_Preserve(m);
    capa.Redim_Preserve(m);
    for (size_t k = 0; k < X.size(); ++k) {
        const int32_t i = n0 + 1 + int32_t(k);
        num[i] = Num[k];
        x[i] = X[k];
        y[i] = Y[k];
        z[i] = Z[k];
        cod[i] = Cod[k];
        capa[i] = Capa[k];
    }
    n = m;
    X.clear();
    Y.clear();
    Z.clear();
    Num.clear();
    Cod.clear();
    Capa.clear();
}

void Entidades_Lote::Vuelca_Polis(int32_t& n, Arreglo<Poli_Datos>& polis) {
    if (Polis.empty()) return;
    const int32_t m = n + int32_t(Polis.size());
    polis.Redim_Preserve(m);
    for (size_t k = 0; k < Polis.size(); ++k) polis[n + 1 + int32_t(k)] = Polis[k];
    // Count and batch change after the copy, so a resize that throws leaves both as they were.
    n = m;
    Polis.clear();
}

void Entidades_Lote::Vuelca_Textos(int32_t& n, Arreglo<Texto_Datos>& textos) {
    if (Textos.empty()) return;
    const int32_t m = n + int32_t(Textos.size());
    textos.Redim_Preserve(m);
    for (size_t k = 0; k < Textos.size(); ++k) textos[n + 1 + int32_t(k)] = Textos[k];
    n = m;
    Textos.clear();
}

} // namespace qlm
