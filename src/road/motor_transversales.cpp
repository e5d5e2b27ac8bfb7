/*
 * Holds a terrain model and a set of polylines, cuts the model along lines, and leaves the result
 * in a Perfil_Datos record through Perfil_Registro_Pon. The model and its points (mx_, mt1_ and
 * their companions) are kept apart from the points that polyline vertices refer to (px_, py_,
 * pz_), but loading a terrain replaces both. Terrain and polylines must be loaded before a profile
 * is asked for, and the const profile methods then change nothing but the record they are given.
 */
#include "road/motor_transversales.h"

#include "core/geometria.h"
#include "core/numeros_texto.h"

#include <algorithm>
#include <cmath>

namespace qlm {

// The cut is counted from 0 and the record from 1. An empty cut gives a profile of 0 points, which
// is how callers here report that nothing was found. The listing comes last because it is made
// from the arrays just filled.
void Perfil_Registro_Pon(Perfil_Datos& r, const std::vector<Corte_Punto>& c) {
    const int32_t n = int32_t(c.size());
    r.NPerfil = n;
    r.Perfil_D.Redim(n);
    r.Perfil_Z.Redim(n);
    r.Perfil_Txt.Redim(n);
    for (int32_t i = 1; i <= n; ++i) {
        r.Perfil_D[i] = c[size_t(i - 1)].D;
        r.Perfil_Z[i] = c[size_t(i - 1)].Z;
    }
    r.Listado = Perfil_Listado(n, r.Perfil_D, r.Perfil_Z);
}

QString Perfil_Listado(int32_t n, const Arreglo<double>& D, const Arreglo<double>& Z) {
    QString t;
    // The count is held to the shorter array, so a record whose count exceeds its arrays is listed
    // as far as both reach.
    const int32_t ub = std::min({n, D.Limite_Superior(), Z.Limite_Superior()});
    for (int32_t i = 1; i <= ub; ++i) {
        t += Formato_Num(double(i), 0, 6) + QStringLiteral("   ") + Formato_PK(D[i]) + QStringLiteral("   ") +
             Formato_Num(Z[i], 3, 6) + QStringLiteral("\r\n");
    }
    return t;
}

// The points go in twice: as the model's, for Modelo_Vigente to compare, and as the ones polyline
// vertices index. Polylines kept from before are from now on read with these coordinates.
void Motor_Transversales::Carga_Puntos(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y,
                                       const Arreglo<double>& Z) {
    mx_ = X;
    my_ = Y;
    mz_ = Z;
    px_ = X;
    py_ = Y;
    pz_ = Z;
    (void)n;
}

// A model made from edges holds empty triangle arrays, so it does not match a drawing that has
// triangles, and Modelo_Prepara then builds it again.
bool Motor_Transversales::Modelo_Vigente(const Arreglo<double>& X, const Arreglo<double>& Y, const Arreglo<double>& Z,
                                         const Arreglo<int32_t>& T1, const Arreglo<int32_t>& T2,
                                         const Arreglo<int32_t>& T3) {
    return Tiene_Modelo() && Copia_Al_Dia(mx_, X) && Copia_Al_Dia(my_, Y) && Copia_Al_Dia(mz_, Z) && Copia_Al_Dia(mt1_, T1) &&
           Copia_Al_Dia(mt2_, T2) && Copia_Al_Dia(mt3_, T3);
}

// The model held is not touched: until Modelo_Prepara or another load runs, cuts still come from
// the former terrain, though along the new polylines.
void Motor_Transversales::Dibujo_Toma(const Dibujo& d) {
    dibujo_ = d;
    polilineas_ = d.Polilineas;
    px_ = d.Puntos.PtoX;
    py_ = d.Puntos.PtoY;
    pz_ = d.Puntos.PtoZ;
}

void Motor_Transversales::Modelo_Prepara(int16_t forzar) {
    const auto& p = dibujo_.Puntos;
    const auto& t = dibujo_.Triangulos;
    const bool igual = Modelo_Vigente(p.PtoX, p.PtoY, p.PtoZ, t.Tri1, t.Tri2, t.Tri3);
    if (forzar == 0 && igual) return;
    Terreno_Carga(p.NPuntos, p.PtoX, p.PtoY, p.PtoZ, t.NTri, t.Tri1, t.Tri2, t.Tri3);
}

void Motor_Transversales::Terreno_Carga(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y,
                                        const Arreglo<double>& Z, int32_t ntri, const Arreglo<int32_t>& T1,
                                        const Arreglo<int32_t>& T2, const Arreglo<int32_t>& T3) {
    Carga_Puntos(n, X, Y, Z);
    mt1_ = T1;
    mt2_ = T2;
    mt3_ = T3;
    modelo_.Carga_Triangulos(n, X, Y, Z, ntri, T1, T2, T3);
}

// Vertices looks the vertex numbers up in the points last loaded, so these polylines must belong
// to them; the triangle arguments are not used.
void Motor_Transversales::Polilineas_Carga(int32_t npol, const Arreglo<Poli_Datos>& polilineas, int32_t,
                                           const Arreglo<int32_t>&, const Arreglo<int32_t>&,
                                           const Arreglo<int32_t>&) {
    polilineas_.NPol = npol;
    polilineas_.Poli_Datos = polilineas;
}

void Motor_Transversales::Aristas_Carga(int32_t n, const Arreglo<double>& X, const Arreglo<double>& Y,
                                        const Arreglo<double>& Z, int32_t m, const Arreglo<int32_t>& A,
                                        const Arreglo<int32_t>& B) {
    const auto& t = dibujo_.Triangulos;
    // Shared storage settles the question at once; otherwise the values are compared one by one
    // and must be exactly equal.
    auto mismos = [](const Arreglo<double>& a, const Arreglo<double>& b) {
        if (a.Comparte_Con(b)) return true;
        const auto x = a.Datos(), y = b.Datos();
        return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
    };
    // Heights are left out of the comparison: the triangles join points by number, and the Z
    // passed in is the one that enters the model.
    if (dibujo_.Puntos.NPuntos == n && Hay_Triangulos(t) && mismos(dibujo_.Puntos.PtoX, X) && mismos(dibujo_.Puntos.PtoY, Y)) {
        Terreno_Carga(n, X, Y, Z, t.NTri, t.Tri1, t.Tri2, t.Tri3);
        return;
    }
    Carga_Puntos(n, X, Y, Z);
    mt1_ = mt2_ = mt3_ = Arreglo<int32_t>();
    modelo_.Carga_Aristas(n, X, Y, Z, m, A, B);
}

// Element 0 is a filler, so vertex k stands at index k. On a false return the vectors may hold the
// vertices read before a bad one, so callers must test the result before using them.
bool Motor_Transversales::Vertices(int32_t pol, std::vector<double>& X, std::vector<double>& Y,
                                   std::vector<double>& Z) const {
    X.assign(1, 0);
    Y.assign(1, 0);
    Z.assign(1, 0);
    if (pol < 1 || pol > polilineas_.NPol || pol > polilineas_.Poli_Datos.Limite_Superior()) return false;
    const Poli_Datos& p = polilineas_.Poli_Datos[pol];
    const int32_t n = std::min(p.NVertices, p.Vertices.Limite_Superior());
    const int32_t ub = std::min({px_.Limite_Superior(), py_.Limite_Superior(), pz_.Limite_Superior()});
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t v = p.Vertices[k];
        if (v < 1 || v > ub) return false;
        X.push_back(px_[v]);
        Y.push_back(py_[v]);
        Z.push_back(pz_[v]);
    }
    return n >= 1;
}

void Motor_Transversales::Perfil_Linea(double x1, double y1, double x2, double y2, Perfil_Datos& r) const {
    Perfil_Registro_Pon(r, modelo_.Corta(x1, y1, x2, y2));
}

void Motor_Transversales::Perfil_Aproximado(double x1, double y1, double x2, double y2, Perfil_Datos& r,
                                            int32_t muestras) const {
    if (muestras < 2) muestras = 200;
    std::vector<Corte_Punto> c;
    const double L = Distancia_Puntos(x1, y1, x2, y2);
    for (int32_t k = 0; k < muestras; ++k) {
        // Both ends are sampled: 5 samples over 100 m fall at 0, 25, 50, 75 and 100. At least 2
        // samples are ensured above, which keeps the divisor from being 0.
        const double t = double(k) / double(muestras - 1);
        double z = 0;
        if (modelo_.Cota(x1 + t * (x2 - x1), y1 + t * (y2 - y1), z)) c.push_back({t * L, z, k});
    }
    Perfil_Registro_Pon(r, c);
}

void Motor_Transversales::Perfil_Polilinea(int32_t pol, Perfil_Datos& r) const {
    std::vector<double> X, Y, Z;
    if (!Vertices(pol, X, Y, Z)) {
        Perfil_Registro_Pon(r, {});
        return;
    }
    const auto c = modelo_.Corta_Polilinea(X, Y);
    Perfil_Registro_Pon(r, c);
    // The vertices of the polyline name the profile points that fall on them.
    double acumulado = 0;
    int32_t j = 1;
    // Both distances grow, so j only moves forward. Vertices at 0, 30 and 70 against profile
    // points at 0, 12.5, 30 and 70 name points 1, 3 and 4. A vertex off the terrain finds no point
    // within 0.001 and gives no label; a repeated vertex overwrites the label with its own number.
    for (size_t k = 1; k < X.size(); ++k) {
        if (k > 1) acumulado += Distancia_Puntos(X[k - 1], Y[k - 1], X[k], Y[k]);
        while (j <= r.NPerfil && r.Perfil_D[j] < acumulado - 0.001) ++j;
        if (j <= r.NPerfil && std::fabs(r.Perfil_D[j] - acumulado) < 0.001)
            r.Perfil_Txt[j] = QStringLiteral("V-") + QString::number(k);
    }
}

void Motor_Transversales::Perfil_Polilinea_Sin_MDT(int32_t pol, Perfil_Datos& r) const {
    std::vector<double> X, Y, Z;
    std::vector<Corte_Punto> c;
    if (Vertices(pol, X, Y, Z)) {
        double d = 0;
        for (size_t k = 1; k < X.size(); ++k) {
            if (k > 1) d += Distancia_Puntos(X[k - 1], Y[k - 1], X[k], Y[k]);
            c.push_back({d, Z[k], int32_t(k)});
        }
    }
    Perfil_Registro_Pon(r, c);
    // Every vertex gave one point, so the point number is also the vertex number.
    for (int32_t i = 1; i <= r.NPerfil; ++i) r.Perfil_Txt[i] = QStringLiteral("V-") + QString::number(i);
}

void Motor_Transversales::Seccion_Dibuja(Perfil_Datos& r, int16_t) const {
    auto c = modelo_.Corta(r.X1, r.Y1, r.X2, r.Y2);
    // Offsets from the axis point: the cut runs from the left end, the axis lies this far along.
    const double a = Distancia_Puntos(r.X1, r.Y1, r.Eje_X, r.Eje_Y);
    // With the axis 20 m from the left end, a crossing 5 m along becomes -15 and one 32 m along
    // becomes 12. This needs the axis point to lie on the line between the ends.
    for (auto& p : c) p.D -= a;
    Perfil_Registro_Pon(r, c);
    const int32_t n = r.NPerfil;
    r.Seccion.NSec = n;
    r.Seccion.Desvio = r.Perfil_D;
    r.Seccion.Cota = r.Perfil_Z;
    r.Seccion.Tercero.Redim(n);
    for (int32_t i = 1; i <= n; ++i) r.Seccion.Tercero[i] = i;
    double z = 0;
    if (modelo_.Cota(r.Eje_X, r.Eje_Y, z)) {
        r.Eje_Z = z;
    } else {
        // Without triangles the height at the axis comes from the cut itself.
        r.Eje_Z = 0;
        for (int32_t i = 2; i <= n; ++i) {
            const double d1 = r.Perfil_D[i - 1], d2 = r.Perfil_D[i];
            if (d1 <= 0 && 0 <= d2) {
                // Straight interpolation at offset 0: points (-4, 100) and (6, 105) give 100 + 4 *
                // 5 / 10 = 102. Two points at the same offset would divide by 0, so the second
                // one's height is taken.
                r.Eje_Z = d2 == d1 ? r.Perfil_Z[i] : r.Perfil_Z[i - 1] + (0 - d1) * (r.Perfil_Z[i] - r.Perfil_Z[i - 1]) / (d2 - d1);
                break;
            }
        }
    }
    r.Sin_Seccion = n < 2 ? int16_t(-1) : int16_t(0);
}

} // namespace qlm
