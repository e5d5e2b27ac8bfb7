#include "view/en3d_orden.h"

#include "view/poli_tipo_hay.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/orden_radix.h"
#include "core/vector_sin_ceros.h"
#include "work/proceso.h"
#include "core/z_interpola.h"
#include "work/ventana.h"
#include "work/en3d_estado.h"
#include "work/giro_3d.h"
#include "view/transformaciones.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace qlm {

namespace {

// Point value k of a span, 0 beyond it (a damaged corner does not stop the order).
inline double valor_orden(std::span<const double> v, int32_t k) {
    return k >= 0 && size_t(k) < v.size() ? v[size_t(k)] : 0.0;
}

// The triangles the three spans hold in common, up to n.
int32_t cuenta_orden(std::span<const int32_t> t1, std::span<const int32_t> t2, std::span<const int32_t> t3,
                     int32_t n) {
    return std::min<int64_t>({int64_t(n), int64_t(t1.size()) - 1, int64_t(t2.size()) - 1, int64_t(t3.size()) - 1});
}

template <class F>
std::vector<double> claves_orden(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, F&& clave) {
    const int32_t m = cuenta_orden(t1, t2, t3, n);
    std::vector<double> r(size_t(std::max(m, -1) + 1));
    for (int32_t t = 0; t <= m; ++t) r[size_t(t)] = clave(t1[size_t(t)], t2[size_t(t)], t3[size_t(t)]);
    return r;
}

uint64_t mezcla_sello(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// The triangle order of the model with keys `claves`, and its mark.
void pon_orden_tri(std::vector<int32_t>& orden, uint64_t& sello, std::vector<int32_t> nuevo) {
    orden = std::move(nuevo);
    sello = Sello_Triangulos(W);
    Orden_Pintado.Rango_De = nullptr;
}
void pon_orden_tri(std::vector<int32_t>& orden, uint64_t& sello, const std::vector<double>& claves) {
    pon_orden_tri(orden, sello, Orden_Estable(claves));
}

// The room the 3D view's order is worked out in, kept from one step to the next: taken afresh, its
// tens of megabytes cost more in page faults than the sort.
// A point's coordinates side by side: a triangle's corners are scattered over the point arrays,
// and each is then fetched as one piece of memory instead of from three arrays.
struct Xyz_Orden {
    double x, y, z;
};
struct Memoria_Orden_3D {
    // The centroids of the model's triangles, which no turn of the view changes, and the arrays
    // they were worked out from (shared, not copied: an edit leaves them behind).
    Vector_Sin_Ceros<Xyz_Orden> Centros;
    Arreglo<double> De_X, De_Y, De_Z;
    Arreglo<int32_t> De_1, De_2, De_3;
    int32_t De_NTri = -1;
    Vector_Sin_Ceros<double> Claves;
    Orden_Memoria Radix;
    // The last order made, each place with its triangle, that triangle's key and its centroid: the
    // next step works its keys out place after place (no centroid fetched out of its place) and
    // moves only the triangles that change places. Its centroids are those above unless they were
    // worked out again since (the order itself still serves to start from).
    Vector_Sin_Ceros<Orden_Elemento> En_Orden;
    Vector_Sin_Ceros<Xyz_Orden> Centros_En_Orden;
    bool Ordenados = false, Centros_Al_Dia = false;
};
Memoria_Orden_3D Memoria_3D;
const Reinicio_Registrado Memoria_3D_reinicio{[] { Memoria_3D = Memoria_Orden_3D{}; }};

bool orden_vale(const std::vector<int32_t>& orden, uint64_t sello) {
    const Trabajo& w = W;
    return Hay_Triangulos(w) && orden.size() == size_t(w.NTri) + 1 && sello == Sello_Triangulos(w);
}

// The drawing area's size in pixels.
void area_orden(double& ancho, double& alto) {
    const auto& v = W.Vista_Estado;
    ancho = v.Ancho_Pantalla;
    alto = v.Alto_Pantalla;
}

// The key of Claves_Vista for a triangle of centroid (xm, ym, zm).
template <class Pixel>
inline double clave_vista_centro(double xm, double ym, double zm, double px0, double py0, const Pixel& pixel) {
    double px = 0, py = 0;
    pixel(xm, ym, zm, px, py);
    const double d = std::sqrt((py0 - py) * (py0 - py) + (px0 - px) * (px0 - px));
    return zm * 100000 - d / 100;
}

// The centroid of a triangle of corners (x1, y1, z1) .. (x3, y3, z3), as the key takes it.
inline void centro_vista(double x1, double x2, double x3, double y1, double y2, double y3, double z1, double z2,
                         double z3, double& xm, double& ym, double& zm) {
    xm = (x1 + x2 + x3) / 3;
    ym = (y1 + y2 + y3) / 3;
    zm = (z1 + z2 + z3) / 3;
}

// The key of Claves_Vista for a triangle of corners (x1, y1, z1) .. (x3, y3, z3).
template <class Pixel>
inline double clave_vista(double x1, double x2, double x3, double y1, double y2, double y3, double z1, double z2,
                          double z3, double px0, double py0, const Pixel& pixel) {
    double xm = 0, ym = 0, zm = 0;
    centro_vista(x1, x2, x3, y1, y2, y3, z1, z2, z3, xm, ym, zm);
    return clave_vista_centro(xm, ym, zm, px0, py0, pixel);
}


// The keys of Claves_Vista for the model's triangles with the projection of the view in force,
// worked out by a few threads over parts of the triangles (each key is the same wherever it is
// worked out).
// The centroids of the model's triangles 0..m, worked out again only when the points or the
// triangles changed.
const Vector_Sin_Ceros<Xyz_Orden>& centros_modelo(int32_t m, size_t hilos) {
    const Trabajo& w = W;
    Memoria_Orden_3D& c = Memoria_3D;
    if (c.De_NTri == m && c.Centros.size() == size_t(m) + 1 && c.De_X.Comparte_Con(w.PtoX) && c.De_Y.Comparte_Con(w.PtoY) &&
        c.De_Z.Comparte_Con(w.PtoZ) && c.De_1.Comparte_Con(w.Tri1) && c.De_2.Comparte_Con(w.Tri2) &&
        c.De_3.Comparte_Con(w.Tri3))
        return c.Centros;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const auto x = w.PtoX.Datos(), y = w.PtoY.Datos(), z = w.PtoZ.Datos();
    // Marked undone until all are worked out (a thread may fail).
    c.De_NTri = -1;
    c.Centros_Al_Dia = false;
    c.Centros.resize(size_t(m) + 1);
    const size_t n = c.Centros.size();
    // The corners lie scattered over the point arrays: those some triangles ahead are asked for.
    auto pide = [&](int32_t k) {
        if (k >= 0 && size_t(k) < x.size() && size_t(k) < y.size() && size_t(k) < z.size()) {
            __builtin_prefetch(&x[size_t(k)]);
            __builtin_prefetch(&y[size_t(k)]);
            __builtin_prefetch(&z[size_t(k)]);
        }
    };
    En_Paralelo(hilos, [&](size_t h) {
        const size_t hasta = n * (h + 1) / hilos;
        for (size_t t = n * h / hilos; t < hasta; ++t) {
            if (t + 12 < hasta) pide(t1[t + 12]), pide(t2[t + 12]), pide(t3[t + 12]);
            const int32_t p = t1[t], q = t2[t], r = t3[t];
            Xyz_Orden& e = c.Centros[t];
            centro_vista(valor_orden(x, p), valor_orden(x, q), valor_orden(x, r), valor_orden(y, p), valor_orden(y, q),
                         valor_orden(y, r), valor_orden(z, p), valor_orden(z, q), valor_orden(z, r), e.x, e.y, e.z);
        }
    });
    c.De_X = w.PtoX, c.De_Y = w.PtoY, c.De_Z = w.PtoZ;
    c.De_1 = w.Tri1, c.De_2 = w.Tri2, c.De_3 = w.Tri3;
    c.De_NTri = m;
    return c.Centros;
}

// Pantalla_X and Pantalla_Y of the view in force, set up once for many points (the same values,
// worked out the same way).
struct Pixel_Vista {
    double x0, y0, escala, alto, k;
    Giro_3D g;

    Pixel_Vista() : g(En3D_Giro()) {
        const auto& v = W.Vista_Estado;
        x0 = v.X0, y0 = v.Y0, escala = v.Escala, alto = v.Alto_Pantalla;
        k = v.K == 0 ? 1.0 : v.K;
    }
    // A whole double into a Long held to ±32000; 0 when it does not fit a Long.
    static double largo(double d) {
        if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0) return 0;
        const int32_t r = static_cast<int32_t>(d);
        return r > 32000 ? 32000 : (r < -32000 ? -32000 : r);
    }
    void operator()(double xm, double ym, double zm, double& px, double& py) const {
        const Punto_Vista p = g.Proyecta(xm, ym, zm);
        px = escala == 0 ? 0 : largo(std::floor((p.x - x0) / escala));
        py = escala == 0 ? 0 : largo(std::nearbyint(alto - std::floor((p.y - y0) * k / escala)));
    }
};

// The keys of Claves_Vista for the model's triangles with the projection of the view in force,
// worked out by a few threads over parts of the triangles (each key is the same wherever it is
// worked out).
void claves_vista_modelo(double px0, double py0, Vector_Sin_Ceros<double>& r) {
    const Trabajo& w = W;
    const int32_t m = cuenta_orden(w.Tri1.Datos(), w.Tri2.Datos(), w.Tri3.Datos(), w.NTri);
    r.resize(size_t(std::max(m, -1) + 1));
    if (r.empty()) return;
    const size_t n = r.size();
    const size_t hilos = n < En3D_Orden_Hilos_Desde ? 1 : Hilos_Disponibles(4);
    const Vector_Sin_Ceros<Xyz_Orden>& centros = centros_modelo(m, hilos);
    const Pixel_Vista pixel;
    En_Paralelo(hilos, [&](size_t h) {
        const size_t hasta = n * (h + 1) / hilos;
        for (size_t t = n * h / hilos; t < hasta; ++t) {
            const Xyz_Orden& e = centros[t];
            r[t] = clave_vista_centro(e.x, e.y, e.z, px0, py0, pixel);
        }
    });
}

inline bool antes_en_orden(const Orden_Elemento& a, const Orden_Elemento& b) {
    return a.clave != b.clave ? a.clave < b.clave : a.posicion < b.posicion;
}

// Keeps `orden` (made from Memoria_3D.Claves) as the last order, each place with its key and its
// triangle's centroid.
void guarda_en_orden(const std::vector<int32_t>& orden, size_t hilos) {
    Memoria_Orden_3D& c = Memoria_3D;
    const size_t n = orden.size();
    c.Ordenados = false;
    if (n != c.Claves.size() || n != c.Centros.size()) return;
    c.En_Orden.resize(n);
    c.Centros_En_Orden.resize(n);
    c.Centros_Al_Dia = true;
    En_Paralelo(hilos, [&](size_t h) {
        const size_t hasta = n * (h + 1) / hilos;
        for (size_t j = n * h / hilos; j < hasta; ++j) {
            const int32_t p = orden[j];
            c.En_Orden[j] = {Orden_Clave(c.Claves[size_t(p)]), p};
            c.Centros_En_Orden[j] = c.Centros[size_t(p)];
        }
    });
    c.Ordenados = true;
}

// The order of the keys of the view in force, from the last order kept (guarda_en_orden): each
// place's key worked out again where it is, then each triangle moved back past the greater ones
// before it, a part of the places a thread, then across the parts' seams. False when that takes
// more than `tope` moves: the places are then left part-sorted (each triangle still once, with its
// centroid) and the order is to be made afresh.
bool retoca_en_orden(double px0, double py0, size_t hilos, size_t tope) {
    Memoria_Orden_3D& c = Memoria_3D;
    const size_t n = c.En_Orden.size();
    Orden_Elemento* e = c.En_Orden.data();
    Xyz_Orden* x = c.Centros_En_Orden.data();
    const Pixel_Vista pixel;
    // Moves place j back to where it belongs among [desde, j); false past `tope` moves in all.
    auto atras = [&](size_t desde, size_t j, size_t tope, size_t& hechos) {
        const Orden_Elemento a = e[j];
        const Xyz_Orden b = x[j];
        size_t i = j;
        do {
            e[i] = e[i - 1], x[i] = x[i - 1];
            --i;
        } while (i > desde && antes_en_orden(a, e[i - 1]));
        e[i] = a, x[i] = b;
        hechos += j - i;
        return hechos <= tope;
    };
    std::vector<size_t> usados(hilos, 0);
    std::atomic<bool> bien{true};
    En_Paralelo(hilos, [&](size_t h) {
        const size_t desde = n * h / hilos, hasta = n * (h + 1) / hilos;
        for (size_t j = desde; j < hasta; ++j) e[j].clave = Orden_Clave(clave_vista_centro(x[j].x, x[j].y, x[j].z, px0, py0, pixel));
        for (size_t j = desde + 1; j < hasta; ++j)
            if (antes_en_orden(e[j], e[j - 1]) && !atras(desde, j, tope / hilos, usados[h])) {
                bien = false;
                return;
            }
    });
    if (!bien) return false;
    size_t hechos = 0;
    for (const size_t u : usados) hechos += u;
    // Each part is in order: past a seam only its first places may belong before it, and once one
    // stays where it is, so does the rest of its part.
    for (size_t h = 1; h < hilos; ++h)
        for (size_t j = n * h / hilos; j > 0 && j < n && antes_en_orden(e[j], e[j - 1]); ++j)
            if (!atras(0, j, tope, hechos)) return false;
    return hechos <= tope;
}


} // namespace

std::vector<double> Claves_MDT(const Arreglo<double>& valor, int16_t plano) {
    const Trabajo& w = W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    if (plano != -1) return Claves_Media(t1, t2, t3, w.NTri, valor.Datos());
    if (En3D_Estado.Activa == -1) {
        double ancho = 0, alto = 0;
        area_orden(ancho, alto);
        return Claves_Distancia(t1, t2, t3, w.NTri, w.PtoX.Datos(), w.PtoY.Datos(), ancho / 2, alto);
    }
    return Claves_Plano(t1, t2, t3, w.NTri, w.PtoX.Datos(), w.PtoY.Datos(), w.PtoZ.Datos());
}

std::vector<double> Claves_Media(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, std::span<const double> valor) {
    return claves_orden(t1, t2, t3, n, [&](int32_t p, int32_t q, int32_t r) {
        return (valor_orden(valor, p) + valor_orden(valor, q) + valor_orden(valor, r)) / 3;
    });
}

std::vector<double> Claves_Plano(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, std::span<const double> x,
                                 std::span<const double> y, std::span<const double> z) {
    return claves_orden(t1, t2, t3, n, [&](int32_t p, int32_t q, int32_t r) {
        const double xp = valor_orden(x, p), yp = valor_orden(y, p), zp = valor_orden(z, p);
        const double xq = valor_orden(x, q), yq = valor_orden(y, q), zq = valor_orden(z, q);
        const double xr = valor_orden(x, r), yr = valor_orden(y, r), zr = valor_orden(z, r);
        return Z_Interpola_Tramo(xp, yp, zp, xq, yq, zq, xr, yr, zr, (xp + xq + xr) / 3, (yp + yq + yr) / 3);
    });
}

std::vector<double> Claves_Distancia(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                     std::span<const int32_t> t3, int32_t n, std::span<const double> x,
                                     std::span<const double> y, double rx, double ry) {
    return claves_orden(t1, t2, t3, n, [&](int32_t p, int32_t q, int32_t r) {
        const double xm = (valor_orden(x, p) + valor_orden(x, q) + valor_orden(x, r)) / 3;
        const double ym = (valor_orden(y, p) + valor_orden(y, q) + valor_orden(y, r)) / 3;
        return Distancia_Puntos(rx, ry, xm, ym);
    });
}

std::vector<double> Claves_Vista(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                 std::span<const int32_t> t3, int32_t n, std::span<const double> x,
                                 std::span<const double> y, std::span<const double> z, double px0, double py0,
                                 const std::function<void(double, double, double, double&, double&)>& pixel) {
    return claves_orden(t1, t2, t3, n, [&](int32_t p, int32_t q, int32_t r) {
        return clave_vista(valor_orden(x, p), valor_orden(x, q), valor_orden(x, r), valor_orden(y, p),
                           valor_orden(y, q), valor_orden(y, r), valor_orden(z, p), valor_orden(z, q),
                           valor_orden(z, r), px0, py0, pixel);
    });
}

std::vector<int32_t> Orden_Caras(int32_t npol, std::span<const int32_t> huecos, std::span<const double> claves) {
    std::vector<int32_t> r(size_t(std::max(npol, 0)) + 1);
    for (size_t i = 0; i < r.size(); ++i) r[i] = int32_t(i);
    const size_t k = std::min(huecos.size(), claves.size());
    const std::vector<int32_t> o = Orden_Estable(claves.first(k));
    for (size_t m = 0; m < k; ++m) {
        const int32_t destino = huecos[m];
        if (destino >= 0 && size_t(destino) < r.size()) r[size_t(destino)] = huecos[size_t(o[m])];
    }
    return r;
}

uint64_t Sello_Triangulos(const Trabajo& w) {
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    uint64_t h = mezcla_sello(0, uint64_t(uint32_t(w.NTri)));
    const int64_t n = std::min<int64_t>({int64_t(w.NTri) + 1, int64_t(t1.size()), int64_t(t2.size()), int64_t(t3.size())});
    if (n <= 0) return h;
    // 64 triangles spread over the model, the first and the last among them.
    constexpr int64_t muestras = 64;
    for (int64_t m = 0; m < muestras; ++m) {
        const size_t t = size_t(n == 1 ? 0 : m * (n - 1) / (muestras - 1));
        h = mezcla_sello(h, uint64_t(uint32_t(t1[t])) | uint64_t(uint32_t(t2[t])) << 32);
        h = mezcla_sello(h, uint64_t(uint32_t(t3[t])));
    }
    return h;
}

const std::vector<int32_t>* Triangulos_En_Orden() {
    auto& o = Orden_Pintado;
    const bool en3d = En3D_Estado.Activa == -1;
    const std::vector<int32_t>& orden = en3d ? o.Tri_3D : o.Tri_Planta;
    return orden_vale(orden, en3d ? o.Sello_3D : o.Sello_Planta) ? &orden : nullptr;
}

const std::vector<int32_t>* Triangulos_Rango() {
    const std::vector<int32_t>* orden = Triangulos_En_Orden();
    if (!orden) return nullptr;
    auto& o = Orden_Pintado;
    if (o.Rango_De != orden || o.Rango.size() != orden->size()) {
        o.Rango.assign(orden->size(), 0);
        for (size_t k = 0; k < orden->size(); ++k) o.Rango[size_t((*orden)[k])] = int32_t(k);
        o.Rango_De = orden;
    }
    return &o.Rango;
}

const std::vector<int32_t>* Polilineas_En_Orden() {
    const Trabajo& w = W;
    const auto& o = Orden_Pintado;
    if (o.Polilineas.size() != size_t(std::max(w.NPol, 0)) + 1) return nullptr;
    // The slots must still hold faces, or the order was made for other polylines.
    for (int32_t s : o.Huecos)
        if (s > w.Poli_Datos.Limite_Superior() || w.Poli_Datos[s].Vertices.Limite_Superior() < 0 ||
            w.Poli_Datos[s].Vertices[0] != -71)
            return nullptr;
    return &o.Polilineas;
}

void MDT_Ordena_Pintado(const Arreglo<double>& valor, int16_t plano) {
    if (!Hay_Triangulos(W)) return;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("MDT_Ordena X - Error nº "); }, [&] {
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Ordenando MDT "));
        // The order of the view in force: in the 3D view it holds until the next projection sorts
        // the triangles again.
        auto& o = Orden_Pintado;
        if (En3D_Estado.Activa == -1) pon_orden_tri(o.Tri_3D, o.Sello_3D, Claves_MDT(valor, plano));
        else pon_orden_tri(o.Tri_Planta, o.Sello_Planta, Claves_MDT(valor, plano));
    });
    Termina();
}

void En3d_Sort() {
    const Trabajo& w = W;
    if (En3D_Estado.Activa == 0 || !Hay_Triangulos(w)) return;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("En3d_Sort - Error nº "); }, [&] {
        Ventana().Etiqueta_XYZ_Pon(0, QStringLiteral("Ordenando MDT "));
        // The reference: the view-plane point 100 units below the view centre, in pixels.
        const double px0 = Pantalla_X(0), py0 = Pantalla_Y(-100);
        auto& o = Orden_Pintado;
        Memoria_Orden_3D& c = Memoria_3D;
        o.Retocado_3D = false;
        const int32_t m = cuenta_orden(w.Tri1.Datos(), w.Tri2.Datos(), w.Tri3.Datos(), w.NTri);
        const size_t n = size_t(std::max(m, -1) + 1);
        const size_t hilos = n < En3D_Orden_Hilos_Desde ? 1 : Hilos_Disponibles(4);
        // A small turn moves few triangles in the order: the last step's order, put right, is the
        // same order sooner. One that needs many moves is sorted afresh.
        if (n > 0 && n >= En3D_Orden_Retoque_Desde) {
            const auto& centros = centros_modelo(m, hilos);
            if (c.Ordenados && c.En_Orden.size() == n && !c.Centros_Al_Dia) {
                // The points or the triangles changed: the last order, with the new centroids.
                En_Paralelo(hilos, [&](size_t h) {
                    const size_t hasta = n * (h + 1) / hilos;
                    for (size_t j = n * h / hilos; j < hasta; ++j) c.Centros_En_Orden[j] = centros[size_t(c.En_Orden[j].posicion)];
                });
                c.Centros_Al_Dia = true;
            }
            if (c.Ordenados && c.En_Orden.size() == n) {
                if (retoca_en_orden(px0, py0, hilos, n / 4)) {
                    std::vector<int32_t> orden = std::move(o.Tri_3D);
                    orden.resize(n);
                    En_Paralelo(hilos, [&](size_t h) {
                        const size_t hasta = n * (h + 1) / hilos;
                        for (size_t j = n * h / hilos; j < hasta; ++j) orden[j] = c.En_Orden[j].posicion;
                    });
                    pon_orden_tri(o.Tri_3D, o.Sello_3D, std::move(orden));
                    o.Retocado_3D = true;
                    return;
                }
                c.Ordenados = false;
            }
        }
        claves_vista_modelo(px0, py0, c.Claves);
        std::vector<int32_t> orden = Orden_Estable_Hilos(c.Claves, hilos, c.Radix);
        if (n > 0 && n >= En3D_Orden_Retoque_Desde) guarda_en_orden(orden, hilos);
        pon_orden_tri(o.Tri_3D, o.Sello_3D, std::move(orden));
    });
    Termina();
}

void En3D_Orden_Libera() { Memoria_3D = Memoria_Orden_3D{}; }

void En3d_Sort_Solido() {
    const Trabajo& w = W;
    int32_t primera = 0;
    if (w.NPol < 1 || Poli_Tipo_Hay(-71, primera) != -1) return;
    Guarda_Procedimiento_Literal([] { return QStringLiteral("En3d_Sort_Solido - Error nº "); }, [&] {
        std::vector<int32_t> huecos;
        std::vector<double> claves;
        double ancho = 0, alto = 0;
        area_orden(ancho, alto);
        const double z0 = w.Vista_Estado.ZMin;
        for (int32_t i = 1; i <= w.NPol; ++i) {
            const Poli_Datos& p = w.Poli_Datos[i];
            if (p.Vertices.Limite_Superior() < 0 || p.Vertices[0] != -71) continue;
            if (p.Capa < 0 || p.Capa > w.NCapas || w.Capa_Datos[p.Capa].Activa != -1) continue;
            double mx = 0, my = 0, mz = 0;
            for (int32_t v = 1; v <= p.NVertices; ++v) {
                const int32_t k = p.Vertices[v];
                mx += w.PtoX[k], my += w.PtoY[k], mz += w.PtoZ[k];
            }
            // A face without vertices has no mean: the order stays as it was.
            if (p.NVertices < 1) throw ErrorVB(errores::Division_Por_Cero, Error_Descripcion(errores::Division_Por_Cero));
            mx /= p.NVertices, my /= p.NVertices, mz /= p.NVertices;
            huecos.push_back(i);
            claves.push_back(Distancia_Puntos(ancho / 2, alto / 2, mx, my) * (mz - z0 + 1));
        }
        auto& o = Orden_Pintado;
        if (huecos.empty()) {
            o.Polilineas.clear();
            o.Huecos.clear();
            return;
        }
        o.Polilineas = Orden_Caras(w.NPol, huecos, claves);
        o.Huecos = std::move(huecos);
    });
}

} // namespace qlm
