#include "view/en3d_orden.h"

#include "view/poli_tipo_hay.h"
#include "core/en_paralelo.h"
#include "core/error_vb.h"
#include "core/geometria.h"
#include "core/orden_radix.h"
#include "work/proceso.h"
#include "core/z_interpola.h"
#include "work/ventana.h"
#include "view/en3d_estado.h"
#include "view/giro_3d.h"
#include "view/transformaciones.h"

#include <algorithm>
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

// Orden_Estable of many keys by a few threads: each quarter of the keys put in order on its own,
// then the quarters merged. Ascending keys with not-a-number last, the position between equals,
// is one order only, so it is the one Orden_Estable gives.
std::vector<int32_t> orden_estable_hilos(const std::vector<double>& claves) {
    const size_t n = claves.size();
    constexpr size_t partes = 4;
    if (n < 200000 || Hilos_Disponibles(partes) < 2) return Orden_Estable(claves);
    auto menor = [&claves](int32_t a, int32_t b) {
        const double x = claves[size_t(a)], y = claves[size_t(b)];
        const bool nx = std::isnan(x), ny = std::isnan(y);
        if (nx || ny) return nx && ny ? a < b : ny;
        return x < y || (!(y < x) && a < b);
    };
    std::vector<int32_t> o[partes];
    auto parte = [&](size_t k) {
        const size_t desde = n * k / partes, hasta = n * (k + 1) / partes;
        o[k] = Orden_Estable(std::span<const double>(claves).subspan(desde, hasta - desde));
        for (int32_t& i : o[k]) i += int32_t(desde);
    };
    En_Paralelo(partes, parte);
    std::vector<int32_t> a(o[0].size() + o[1].size()), b(o[2].size() + o[3].size()), r(n);
    En_Paralelo(2, [&](size_t k) {
        if (k == 0) std::merge(o[0].begin(), o[0].end(), o[1].begin(), o[1].end(), a.begin(), menor);
        else std::merge(o[2].begin(), o[2].end(), o[3].begin(), o[3].end(), b.begin(), menor);
    });
    std::merge(a.begin(), a.end(), b.begin(), b.end(), r.begin(), menor);
    return r;
}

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

// The key of Claves_Vista for a triangle of corners (x1, y1, z1) .. (x3, y3, z3).
template <class Pixel>
inline double clave_vista(double x1, double x2, double x3, double y1, double y2, double y3, double z1, double z2,
                          double z3, double px0, double py0, const Pixel& pixel) {
    const double xm = (x1 + x2 + x3) / 3;
    const double ym = (y1 + y2 + y3) / 3;
    const double zm = (z1 + z2 + z3) / 3;
    double px = 0, py = 0;
    pixel(xm, ym, zm, px, py);
    const double d = std::sqrt((py0 - py) * (py0 - py) + (px0 - px) * (px0 - px));
    return zm * 100000 - d / 100;
}

// A point's coordinates side by side: a triangle's corners are scattered over the point arrays,
// and each is then fetched as one piece of memory instead of from three arrays.
struct Xyz_Orden {
    double x, y, z;
};

// The keys of Claves_Vista for the model's triangles with the projection of the view in force,
// worked out by a few threads over parts of the triangles (each key is the same wherever it is
// worked out).
std::vector<double> claves_vista_modelo(double px0, double py0) {
    const Trabajo& w = W;
    const auto t1 = w.Tri1.Datos(), t2 = w.Tri2.Datos(), t3 = w.Tri3.Datos();
    const auto x = w.PtoX.Datos(), y = w.PtoY.Datos(), z = w.PtoZ.Datos();
    const int32_t m = cuenta_orden(t1, t2, t3, w.NTri);
    std::vector<double> r(size_t(std::max(m, -1) + 1));
    if (r.empty()) return r;
    std::vector<Xyz_Orden> pts(std::max({x.size(), y.size(), z.size()}));
    for (size_t i = 0; i < pts.size(); ++i)
        pts[i] = {valor_orden(x, int32_t(i)), valor_orden(y, int32_t(i)), valor_orden(z, int32_t(i))};
    const Giro_3D g = En3D_Giro();
    // As Pantalla_X and Pantalla_Y give them (the caller has made K valid already).
    auto pixel = [&g](double xm, double ym, double zm, double& px, double& py) {
        const Punto_Vista p = g.Proyecta(xm, ym, zm);
        px = Pantalla_X(p.x);
        py = Pantalla_Y(p.y);
    };
    const Xyz_Orden cero{0, 0, 0};
    auto esquina = [&](int32_t k) -> const Xyz_Orden& {
        return k >= 0 && size_t(k) < pts.size() ? pts[size_t(k)] : cero;
    };
    auto tramo = [&](size_t desde, size_t hasta) {
        for (size_t t = desde; t < hasta; ++t) {
            const Xyz_Orden &a = esquina(t1[t]), &b = esquina(t2[t]), &c = esquina(t3[t]);
            r[t] = clave_vista(a.x, b.x, c.x, a.y, b.y, c.y, a.z, b.z, c.z, px0, py0, pixel);
        }
    };
    const size_t n = r.size();
    const size_t hilos = Hilos_Disponibles(4);
    if (n < 200000 || hilos < 2) {
        tramo(0, n);
        return r;
    }
    const size_t parte = (n + hilos - 1) / hilos;
    En_Paralelo(hilos, [&](size_t h) { tramo(std::min(n, h * parte), std::min(n, (h + 1) * parte)); });
    return r;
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
        pon_orden_tri(o.Tri_3D, o.Sello_3D, orden_estable_hilos(claves_vista_modelo(px0, py0)));
    });
    Termina();
}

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
