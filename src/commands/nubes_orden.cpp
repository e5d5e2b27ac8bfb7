#include "commands/nubes_orden.h"

#include "model/captura_punto.h"
#include "view/sel_estado.h"
#include "work/dibujos_obra.h"
#include "work/empaquetado.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/ficheros.h"
#include "work/proceso.h"
#include "exchange/nube_e57.h"
#include "exchange/nube_las.h"
#include "model/arbol_trabajo.h"
#include "model/puntos_ordenar.h"
#include "platform/dialogos.h"
#include "platform/mapeo.h"
#include "view/tri_region.h"
#include "view/bloques_cuenta.h"
#include "view/puntos_marcas.h"
#include "core/en_paralelo.h"
#include "core/ordenar.h"
#include "core/vector_sin_ceros.h"
#include "view/redibujo_ligero.h"
#include "view/zoom.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <span>
#include <vector>

namespace qlm {

namespace {

// Colours of the classification layers (ground brown, vegetation greens, buildings red...).
int32_t color_clase_nb(int c) {
    static const int32_t colores[] = {0xC0C0C0, 0xFFFFFF, 0x1E69D2, 0x90EE90, 0x32CD32, 0x006400, 0x0000FF, 0x808080,
                                      0x00FFFF, 0xFF0000, 0x404040, 0x808000, 0xFF00FF, 0x00A5FF, 0x00D7FF, 0x800080,
                                      0xCBC0FF, 0x2A2AA5, 0x0000A0};
    return c >= 0 && c < int(std::size(colores)) ? colores[c] : 0xFFFFFF;
}

// A colour's code: "C" and its number.
qsizetype codigo_color_nb(int32_t c, char16_t* b) {
    char16_t cifras[10];
    int k = 10;
    for (uint32_t r = uint32_t(c); r; r /= 10) cifras[--k] = char16_t(u'0' + r % 10);
    b[0] = u'C';
    std::copy(cifras + k, cifras + 10, b + 1);
    return 1 + 10 - k;
}

// A height's sort key as a whole number: its thousandths as Clave_Orden_Numero keys them, those of
// heights from 0 up moved down next to those of the heights below 0 (their keys lie 1e14 apart),
// so that a cloud on both sides of 0 spans few keys.
inline bool milesimas_nb(double z, uint64_t& r) {
    if (!Clave_Orden_Milesimas(z, r)) return false;
    if (r >= 300000000000000u) r -= 99999999999999u;
    return true;
}

// The cloud's points written by height into x, y, z, capas (the layer of each class) and, when
// given, colores (no colour below 0), from index 0: equal heights to the thousandth in the file's
// order. One pass deals the points, whole, to at most 256 buckets by the keys' leading bits, in
// place in the arrays (so few places written in turn stay in the cache); each bucket is then put
// in order on its own, mostly in the cache too. False, nothing written, for heights outside the
// keys in thousandths (or not numbers), or more than 2,147 km (2^31 thousandths) from the first.
bool por_cota_nb(const Nube_Lectura& l, const std::array<int16_t, 256>& capa, double* x, double* y, double* z, int16_t* capas,
                 int32_t* colores) {
    const size_t n = l.size();
    const size_t hilos = n >= 200000 ? Hilos_Disponibles(8) : 1;
    const auto desde = [&](size_t h) { return h * n / hilos; };
    const double *lx = l.X.data(), *ly = l.Y.data(), *lz = l.Z.data();
    const uint8_t* clase = l.Clase.data();
    const int32_t* color = colores && !l.Color.empty() ? l.Color.data() : nullptr;
    if (n == 0) return false;
    // Each height's key worked out once, kept as its distance from a base 2^31 keys below the
    // first height's (a cloud's heights lie far closer together than that).
    uint64_t base = 0;
    if (!milesimas_nb(lz[0], base)) return false;
    base = base >= (uint64_t(1) << 31) ? base - (uint64_t(1) << 31) : 0;
    Vector_Sin_Ceros<uint32_t> desde_base(n);
    std::vector<uint32_t> menores(hilos, ~uint32_t(0)), mayores(hilos, 0);
    std::atomic<bool> fuera{false};
    En_Paralelo(hilos, [&](size_t h) {
        uint32_t lo = ~uint32_t(0), hi = 0;
        bool bien = true;
        for (size_t i = desde(h); i < desde(h + 1); ++i) {
            uint64_t r = 0;
            bien &= milesimas_nb(lz[i], r) && r >= base && r - base < (uint64_t(1) << 32);
            const uint32_t k = uint32_t(r - base);
            desde_base[i] = k;
            lo = std::min(lo, k), hi = std::max(hi, k);
        }
        if (!bien) fuera = true;
        menores[h] = lo, mayores[h] = hi;
    });
    if (fuera) return false;
    const uint32_t menor = *std::min_element(menores.begin(), menores.end());
    const uint32_t tramo = *std::max_element(mayores.begin(), mayores.end()) - menor;
    // Buckets of a few hundred points or more, at most 256 of them (more would spread the writes
    // of the pass below over too many places), or one for every key when there are fewer keys.
    const int ancho = int(std::bit_width(tramo));
    const int bits = std::clamp(int(std::bit_width(n)) - 8, 0, std::min(ancho, 8));
    const int desplaza = ancho - bits;
    const size_t cubos = size_t(1) << bits;
    const auto clave = [&](size_t i) { return desde_base[i] - menor; };
    // A key's bucket: its leading bits, shifted in 64 bits since the keys may span all 32 bits
    // with a single bucket (fewer than 256 points), a shift of 32.
    const auto cubo = [desplaza](uint32_t k) { return size_t(uint64_t(k) >> desplaza); };
    // Each part of the points counts its own per bucket and writes them after those of the parts
    // before it, so every bucket holds its points in the file's order.
    std::vector<std::vector<uint32_t>> cuenta(hilos, std::vector<uint32_t>(cubos, 0));
    En_Paralelo(hilos, [&](size_t h) {
        uint32_t* c = cuenta[h].data();
        for (size_t i = desde(h); i < desde(h + 1); ++i) ++c[cubo(clave(i))];
    });
    std::vector<uint32_t> inicio(cubos + 1, 0);
    uint32_t suma = 0;
    for (size_t c = 0; c < cubos; ++c) {
        inicio[c] = suma;
        for (size_t h = 0; h < hilos; ++h) suma += std::exchange(cuenta[h][c], suma);
    }
    inicio[cubos] = suma;
    Vector_Sin_Ceros<uint32_t> claves(desplaza > 0 ? n : 0);
    En_Paralelo(hilos, [&](size_t h) {
        uint32_t* c = cuenta[h].data();
        for (size_t i = desde(h); i < desde(h + 1); ++i) {
            const uint32_t k = clave(i);
            const uint32_t d = c[cubo(k)]++;
            if (desplaza > 0) claves[d] = k;
            x[d] = lx[i], y[d] = ly[i], z[d] = lz[i];
            capas[d] = capa[clase[i]];
            if (colores) colores[d] = color ? std::max(color[i], 0) : 0;
        }
    });
    if (desplaza == 0) return true;
    // Each bucket by the keys' other bits, a thread taking the buckets that begin in its share of
    // the points: counted when they are few bits (each value's points in the bucket's order),
    // else sorted with each point's place in the bucket below its key. Either way stable.
    const uint32_t mascara = uint32_t((uint64_t(1) << desplaza) - 1);
    En_Paralelo(hilos, [&](size_t h) {
        const size_t c0 = size_t(std::lower_bound(inicio.begin(), inicio.end() - 1, uint32_t(desde(h))) - inicio.begin());
        const size_t c1 = size_t(std::lower_bound(inicio.begin(), inicio.end() - 1, uint32_t(desde(h + 1))) - inicio.begin());
        std::vector<uint32_t> lugar, conteo(desplaza <= 12 ? (size_t(1) << desplaza) + 1 : 0);
        std::vector<uint64_t> orden;
        std::vector<double> t;
        std::vector<int32_t> tc;
        std::vector<int16_t> tk;
        for (size_t c = c0; c < c1 && c < cubos; ++c) {
            const size_t a = inicio[c], m = inicio[c + 1] - a;
            if (m < 2) continue;
            const uint32_t* k = claves.data() + a;
            bool ordenado = true;
            for (size_t j = 1; j < m && ordenado; ++j) ordenado = (k[j] & mascara) >= (k[j - 1] & mascara);
            if (ordenado) continue;
            // lugar[j]: the point of the bucket that goes j-th.
            lugar.resize(m);
            if (!conteo.empty()) {
                std::fill(conteo.begin(), conteo.end(), 0);
                for (size_t j = 0; j < m; ++j) ++conteo[(k[j] & mascara) + 1];
                for (size_t v = 1; v < conteo.size(); ++v) conteo[v] += conteo[v - 1];
                for (size_t j = 0; j < m; ++j) lugar[conteo[k[j] & mascara]++] = uint32_t(j);
            } else {
                orden.resize(m);
                for (size_t j = 0; j < m; ++j) orden[j] = uint64_t(k[j] & mascara) << 32 | j;
                std::sort(orden.begin(), orden.end());
                for (size_t j = 0; j < m; ++j) lugar[j] = uint32_t(orden[j]);
            }
            t.resize(m);
            for (double* v : {x, y, z}) {
                for (size_t j = 0; j < m; ++j) t[j] = v[a + lugar[j]];
                std::copy(t.begin(), t.end(), v + a);
            }
            tk.resize(m);
            for (size_t j = 0; j < m; ++j) tk[j] = capas[a + lugar[j]];
            std::copy(tk.begin(), tk.end(), capas + a);
            if (colores) {
                tc.resize(m);
                for (size_t j = 0; j < m; ++j) tc[j] = colores[a + lugar[j]];
                std::copy(tc.begin(), tc.end(), colores + a);
            }
        }
    });
    return true;
}

// The cloud read into a new plan drawing named after the file: a layer per classification, the
// points ordered by height (equal heights in the file's order), each coloured point's code "C"
// and its colour number, the display of a dense cloud and the view fitted. The cloud as read is
// let go once its points are written, so the codes and the redraw reuse its memory. Then what the
// user should know of the points left out, under `titulo`.
void nube_a_dibujo_nb(Nube_Lectura& l, const QString& ruta, const QString& titulo) {
    const QString avisos = Nube_Avisos(l);
    Trabajo& w = W;
    Quiloma_Haz();
    const QString nombre = QFileInfo(ruta).completeBaseName();
    M_Anade_planta(nombre, 0);
    const int32_t n = int32_t(l.size());
    // One layer per classification present, in class order.
    std::array<bool, 256> hay{};
    for (const uint8_t c : l.Clase) hay[c] = true;
    std::array<int16_t, 256> capa{};
    int16_t k = 0;
    for (size_t c = 0; c < hay.size(); ++c)
        if (hay[c]) capa[c] = ++k;
    w.NCapas = k;
    w.Capa_Datos.Redim(w.NCapas);
    for (size_t c = 0; c < hay.size(); ++c) {
        if (!hay[c]) continue;
        auto& d = w.Capa_Datos[capa[c]];
        d.Nombre = Nube_Clase_Nombre(int(c));
        d.Activa = -1;
        d.Color = color_clase_nb(int(c));
    }
    w.CapaActual = 1;
    w.NPuntos = n;
    w.PtoNum.Redim(n), w.PtoTxt.Redim(n);
    w.PtoX.Redim_Sin_Valores(n), w.PtoY.Redim_Sin_Valores(n), w.PtoZ.Redim_Sin_Valores(n), w.PtoCapa.Redim_Sin_Valores(n);
    const auto x = w.PtoX.Datos_Escritura(), y = w.PtoY.Datos_Escritura(), z = w.PtoZ.Datos_Escritura();
    const auto capas = w.PtoCapa.Datos_Escritura();
    x[0] = y[0] = z[0] = 0, capas[0] = 0;
    // Each point's colour, 1..n, as its code is written from it.
    Vector_Sin_Ceros<int32_t> colores(l.Color.empty() ? 0 : size_t(n) + 1);
    if (!colores.empty()) colores[0] = 0;
    // The points written once, straight into their places by height (a single point too); heights
    // that are not numbers leave it to the sort after.
    bool ordenados = n == 0 || por_cota_nb(l, capa, &x[1], &y[1], &z[1], &capas[1], colores.empty() ? nullptr : &colores[1]);
    if (!ordenados) {
        const std::vector<int32_t> orden = Orden_Estable_Numeros(std::span<const double>(l.Z.data(), l.Z.size()));
        ordenados = !orden.empty();
        const size_t partes = n >= 200000 ? Hilos_Disponibles(8) : 1;
        En_Paralelo(partes, [&](size_t h) {
            for (size_t i = h * size_t(n) / partes; i < (h + 1) * size_t(n) / partes; ++i) {
                const size_t j = orden.empty() ? i : size_t(orden[i]);
                x[i + 1] = l.X[j], y[i + 1] = l.Y[j], z[i + 1] = l.Z[j];
                capas[i + 1] = capa[l.Clase[j]];
                if (!colores.empty()) colores[i + 1] = std::max(l.Color[j], 0);
            }
        });
    }
    l = Nube_Lectura{};
    if (colores.empty()) w.PtoCod.Redim(n);
    else w.PtoCod.Llena_Por_Claves(std::span<const int32_t>(colores).subspan(1), codigo_color_nb);
    if (n > 1) {
        Doc.Dibujos[Doc.Dibujo_Actual].Nombre = QFileInfo(ruta).fileName();
        if (!ordenados) Ordenar_puntos(QStringLiteral("Z"), 0, -1);
        else {
            // No code written is a block's, and each gives the colour it was written from.
            Bloques_Cuenta_Pon(w.PtoCod, n, 0);
            if (colores.empty()) colores.assign(size_t(n) + 1, 0);
            Puntos_Marcas_Pon(w, std::move(colores));
        }
        w.Ver_Flags.Puntos_Color_Modo() = 3;
        w.Ver_Flags.Puntos_Ver() = 1;
        w.Ver_Flags.Rotulo_Pixeles() = n <= 300000 ? 2 : 1;
        Visibles_Activa();
        Vista_Refresca();
        if (Captura.Cercano_Activo == -1 && n > 33000) Cercano_Pon();
    }
    Arbol_de_Trabajo();
    if (!avisos.isEmpty()) MsgBox(avisos, msg::Informacion, titulo);
}

// The bytes of the chosen file, mapped when it can be; refuses with a message. A file that
// another program shortens while it is read is refused as truncated.
bool lee_nube_nb(const QString& ruta, const QString& titulo, Nube_Lectura (*lector)(const uchar*, size_t, const Poligono_Recorte*),
                 const Poligono_Recorte* poligono, Nube_Lectura& l) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        MsgBox(QStringLiteral("No se puede abrir el fichero ") + ruta + QStringLiteral(": ") + f.errorString(), msg::Exclamacion, titulo);
        return false;
    }
    {
        Proceso_En_Curso proceso(QStringLiteral("Leyendo la nube de puntos"));
        const Fichero_Mapeado m(ruta);
        if (m.Datos()) {
            l = lector(m.Datos(), m.Tamano(), poligono);
            if (m.Truncado()) {
                l = Nube_Lectura{};
                l.Error = QStringLiteral("fichero truncado");
            }
        } else {
            const QByteArray b = f.readAll();
            l = lector(reinterpret_cast<const uchar*>(b.constData()), size_t(b.size()), poligono);
        }
    }
    // A failed read adds nothing: the work stays as it was.
    if (!l.Error.isEmpty()) {
        MsgBox(QStringLiteral("El fichero ") + ruta + QStringLiteral(" no se puede leer: ") + l.Error, msg::Exclamacion, titulo);
        return false;
    }
    if (l.size() > kMax_Puntos_Nube) {
        MsgBox(QStringLiteral("La nube tiene demasiados puntos para un dibujo: recórtela con una polilínea."), msg::Exclamacion, titulo);
        return false;
    }
    // A cloud of no points (a header alone, an empty chunk table, none inside the polyline) adds
    // no drawing: the user is told why, with what the reader found.
    if (l.size() == 0) {
        QString texto = QStringLiteral("El fichero ") + ruta +
                        (poligono ? QStringLiteral(" no tiene ningún punto dentro de la polilínea") : QStringLiteral(" no tiene ningún punto que leer")) +
                        QStringLiteral(": no se ha añadido ningún dibujo.");
        if (const QString avisos = Nube_Avisos(l); !avisos.isEmpty()) texto += QStringLiteral("\r\n") + avisos;
        MsgBox(texto, msg::Exclamacion, titulo);
        return false;
    }
    return true;
}

} // namespace

void Laz_Pol(const QString& ruta0, int32_t pol) {
    Guarda_Procedimiento(QStringLiteral("Laz_Pol"), [&] {
        Trabajo& w = W;
        Poligono_Recorte poligono;
        if (pol != 0) {
            if (pol < 1 || pol > w.NPol || w.Poli_Datos[pol].NVertices < 3) return;
            if (Pol_Cerrada_XYZ(pol) != -1) {
                MsgBox(QStringLiteral("La polilínea debe estar cerrada"), msg::Informacion, QStringLiteral("Laz por polilínea:"));
                return;
            }
            poligono = Poligono_De_Polilinea(w, pol);
        }
        QString ruta = ruta0;
        if (ruta.isEmpty())
            Fichero_Elige(ruta, QStringLiteral("LAZ"), QStringLiteral("Leer nube de puntos:"),
                          QStringLiteral("Nubes de puntos (*.las *.laz)|*.las;*.laz|Todos los Archivos [*.*]|*.*"));
        if (ruta.isEmpty()) return;
        Nube_Lectura l;
        const QString titulo = QStringLiteral("Leer nube de puntos:");
        if (lee_nube_nb(ruta, titulo, Las_Lee, pol != 0 ? &poligono : nullptr, l)) nube_a_dibujo_nb(l, ruta, titulo);
    });
}

void E57(const QString& ruta0) {
    Guarda_Procedimiento(QStringLiteral("E57"), [&] {
        QString ruta = ruta0;
        if (ruta.isEmpty())
            Fichero_Elige(ruta, QStringLiteral("E57"), QStringLiteral("Leer nube E57:"), QStringLiteral("Nubes E57 (*.e57)|*.e57"));
        if (ruta.isEmpty()) return;
        Nube_Lectura l;
        const QString titulo = QStringLiteral("Leer nube E57:");
        if (lee_nube_nb(ruta, titulo, E57_Lee, nullptr, l)) nube_a_dibujo_nb(l, ruta, titulo);
    });
}

} // namespace qlm
