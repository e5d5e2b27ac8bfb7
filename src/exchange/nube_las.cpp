#include "exchange/nube_las.h"

#include "core/en_paralelo.h"
#include "core/numeros_texto.h"
#include "core/texto_corto.h"
#include "kernels/nube_laz.h"
#include "platform/memoria.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

namespace qlm {

namespace {

template <class T>
T le_las(const uchar* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

// The shortest record of each point format, and where its colour starts (0: none).
constexpr int kLargo_Las[11] = {20, 28, 26, 34, 57, 63, 30, 36, 38, 59, 67};
constexpr int kColor_Las[11] = {0, 0, 20, 28, 0, 28, 0, 30, 30, 0, 30};

} // namespace

QString Nube_Demasiados_Puntos(uint64_t cuenta) {
    return QStringLiteral("declara ") + QString::number(cuenta) + QStringLiteral(" puntos, más de los que caben en un dibujo (") +
           QString::number(kMax_Puntos_Nube) + QStringLiteral("): recórtela con una polilínea");
}

namespace {

// The records read past a header that counts none, and the bytes of one left unfinished.
QString sin_cuenta_nb(const Nube_Lectura& l) {
    const uint64_t n = l.Sin_Cuenta_Registros, bytes = l.Sin_Cuenta_Bytes;
    const QString t = QStringLiteral("La cabecera del fichero declara 0 puntos, pero el fichero tiene ");
    if (n == 0)
        return t + QString::number(bytes) + QStringLiteral(" bytes de un registro de puntos sin terminar: no hay ningún punto que leer.");
    const QString cuantos = Texto_Millares(double(n)).mid(1);
    return t + cuantos + (n == 1 ? QStringLiteral(" registro de puntos") : QStringLiteral(" registros de puntos")) +
           (bytes > 0 ? QStringLiteral(" y ") + QString::number(bytes) + QStringLiteral(" bytes de otro sin terminar") : QString()) +
           (n == 1 ? QStringLiteral(": se ha leído.") : QStringLiteral(": se han leído los ") + cuantos + u'.');
}

} // namespace

QString Nube_Avisos(const Nube_Lectura& l) {
    QStringList lineas;
    if (l.Sin_Cuenta) lineas << sin_cuenta_nb(l);
    if (l.No_Finitos > 0)
        lineas << Mensaje_Lista(Texto_Millares(double(l.No_Finitos)).mid(1) +
                                    (l.No_Finitos == 1 ? QStringLiteral(" punto sin leer por una coordenada que no es un número finito: ")
                                                       : QStringLiteral(" puntos sin leer por coordenadas que no son números finitos: ")),
                                QStringList(l.No_Finitos_Nombres.begin(), l.No_Finitos_Nombres.end()), l.No_Finitos);
    return lineas.join(QStringLiteral("\r\n"));
}

QString Nube_Clase_Nombre(int clase) {
    static const char* const nombres[] = {"Creado sin clasificar", "Sin clasificar", "Suelo", "Vegetación baja", "Vegetación media",
                                          "Vegetación alta", "Edificios", "Puntos bajos", "Puntos clave", "Agua", "Ferrocarril",
                                          "Calzada", "Solapes", "Cable de protección", "Cable conductor", "Torre de transmisión",
                                          "Conector de cables", "Tablero de puente", "Ruido alto"};
    if (clase >= 0 && clase < int(std::size(nombres))) return QString::fromUtf8(nombres[clase]);
    return QStringLiteral("Clase ") + QString::number(clase);
}

namespace {

// Where the point records of an uncompressed file end: at the first structure the header announces
// after them, or at the file's end. A structure is announced by what says it is in the file, not by
// its offset alone: the extended records (from LAS 1.4) when the header counts some, the waveform
// data (from LAS 1.3) when the point format carries waveform packets (4, 5, 9, 10) and the global
// encoding says the data are inside the file. An offset nothing announces is left alone, as writers
// leave it set with nothing behind it. An announced structure placed where it cannot be, before the
// points or where its 60-byte record header no longer fits in the file, is damaged, and named.
struct Fin_Registros {
    size_t fin;
    QString limite;                        // what begins at `fin` ("" for the file's end)
    QString danada;                        // an announced structure placed where it cannot be, and where, or ""
};

bool formato_con_ondas(int formato) { return formato == 4 || formato == 5 || formato == 9 || formato == 10; }

Fin_Registros fin_registros(const uchar* d, size_t n, int menor, int formato, uint16_t cabecera, uint32_t inicio) {
    Fin_Registros f{n, QString(), QString()};
    constexpr size_t kCabeza_Registro = 60;          // the header of an extended record (and of the waveform data)
    auto toma = [&](uint64_t donde, const QString& nombre) {
        const QString en = nombre + QStringLiteral(" en el byte ") + QString::number(donde);
        if (donde < inicio) {
            if (f.danada.isEmpty()) f.danada = en + QStringLiteral(", antes de los puntos (byte ") + QString::number(inicio) + u')';
        } else if (donde > n - kCabeza_Registro) {
            if (f.danada.isEmpty()) f.danada = en + QStringLiteral(", donde no cabe (el fichero tiene ") + QString::number(n) + QStringLiteral(" bytes)");
        } else if (donde < f.fin) {
            f.fin = size_t(donde), f.limite = nombre;
        }
    };
    // A field is read where both the header and the file hold it. A waveform offset of 0 says there
    // is no waveform data in the file, whatever the encoding says.
    const size_t hasta = std::min<size_t>(cabecera, n);
    const bool ondas_dentro = (le_las<uint16_t>(d + 6) & 2) != 0;
    if (menor >= 3 && hasta >= 235 && formato_con_ondas(formato) && ondas_dentro) {
        if (const uint64_t v = le_las<uint64_t>(d + 227); v != 0) toma(v, QStringLiteral("los datos de forma de onda"));
    }
    if (menor >= 4 && hasta >= 247) {
        if (const uint32_t registros = le_las<uint32_t>(d + 243); registros > 0)
            toma(le_las<uint64_t>(d + 235), registros == 1 ? QStringLiteral("el registro extendido") : QStringLiteral("los registros extendidos"));
    }
    return f;
}

// Where a point format keeps what is read of a record, and the header's scale and offset.
struct Campos_Las {
    int col;                               // where the colour starts (0: none)
    int byte_clase;
    uint8_t mascara;
    double esc[3], off[3];
    Campos_Las(int formato, const double* e, const double* o)
        : col(kColor_Las[formato]), byte_clase(formato >= 6 ? 16 : 15), mascara(formato >= 6 ? 0xFF : 0x1F) {
        for (int k = 0; k < 3; ++k) esc[k] = e[k], off[k] = o[k];
    }
};

// The arrays points are written to, from their first slot.
struct Destino_Las {
    double *x, *y, *z;
    uint8_t* clase;
    int32_t* color;                        // null without colours
    Destino_Las(Nube_Lectura& r, size_t desde)
        : x(r.X.data() + desde), y(r.Y.data() + desde), z(r.Z.data() + desde), clase(r.Clase.data() + desde),
          color(r.Color.empty() ? nullptr : r.Color.data() + desde) {}
};

// Writes the record at p as point i of `a`; with colours, takes them as 16-bit values and returns
// the bits they set (whether every colour of a file fits in 8 bits is known only at the end).
template <bool kColor>
inline uint32_t decodifica_las(const Campos_Las& c, const uchar* p, const Destino_Las& a, size_t i) {
    a.x[i] = le_las<int32_t>(p) * c.esc[0] + c.off[0];
    a.y[i] = le_las<int32_t>(p + 4) * c.esc[1] + c.off[1];
    a.z[i] = le_las<int32_t>(p + 8) * c.esc[2] + c.off[2];
    a.clase[i] = p[c.byte_clase] & c.mascara;
    if constexpr (kColor) {
        const uint32_t r = le_las<uint16_t>(p + c.col), g = le_las<uint16_t>(p + c.col + 2), b = le_las<uint16_t>(p + c.col + 4);
        a.color[i] = int32_t((r >> 8) | (g & 0xFF00) | (b >> 8 << 16));
        return r | g | b;
    }
    return 0;
}

// Writes the n records from d as points 0..n-1 of `a`; returns the bits the colours set.
template <bool kColor>
uint32_t decodifica_las(const Campos_Las& campos, const uchar* d, size_t n, size_t largo, const Destino_Las& destino) {
    // Copies of their own, which the compiler keeps in registers: the byte written for the class
    // could otherwise alias the originals, to be read again after every point.
    const Campos_Las c = campos;
    const Destino_Las a = destino;
    uint32_t bits = 0;   // 32 bits: a narrower one, spilled to the stack, stalls every point
    for (size_t i = 0; i < n; ++i, d += largo) bits |= decodifica_las<kColor>(c, d, a, i);
    return bits;
}

// The records of points i with bit i set in `dentro` (from point 0 of d), written one after
// another from point 0 of `a`.
template <bool kColor>
void decodifica_las(const Campos_Las& campos, const uchar* d, size_t n, size_t largo, const uint64_t* dentro, const Destino_Las& destino) {
    const Campos_Las c = campos;
    const Destino_Las a = destino;
    size_t k = 0;
    for (size_t w = 0; w < (n + 63) / 64; ++w)
        for (uint64_t m = dentro[w]; m; m &= m - 1) decodifica_las<kColor>(c, d + (64 * w + size_t(std::countr_zero(m))) * largo, a, k++);
}

// When every colour of the file fits in 8 bits, the colours are kept as stored: read again from
// the records (the points i with bit i set in `dentro`, or every point without it).
void colores_de_8_bits(const Campos_Las& c, const uchar* d, size_t n, size_t largo, const uint64_t* dentro, int32_t* color) {
    auto toma = [&](const uchar* p) {
        return int32_t(p[c.col]) | int32_t(p[c.col + 2]) << 8 | int32_t(p[c.col + 4]) << 16;
    };
    if (!dentro) {
        for (size_t i = 0; i < n; ++i) color[i] = toma(d + i * largo);
        return;
    }
    size_t k = 0;
    for (size_t w = 0; w < (n + 63) / 64; ++w)
        for (uint64_t m = dentro[w]; m; m &= m - 1) color[k++] = toma(d + (64 * w + size_t(std::countr_zero(m))) * largo);
}

// The points of n uncompressed records as a file holds them, into `r`, on `hilos` threads by
// ranges of points: every point sized once and written in its place; with a polygon, first which
// points fall inside it and then only those, in file order.
void lee_registros(Nube_Lectura& r, const Campos_Las& c, const uchar* d, size_t n, size_t largo, const Poligono_Recorte* poligono,
                   size_t hilos) {
    auto dimensiona = [&](size_t m) {
        r.X.resize(m), r.Y.resize(m), r.Z.resize(m), r.Clase.resize(m);
        if (c.col) r.Color.resize(m);
    };
    if (!poligono) {
        // By ranges of points, each written by the thread that first touches its memory.
        dimensiona(n);
        const size_t t = std::clamp<size_t>(n / 262144, 1, hilos ? hilos : Hilos_Disponibles(8));
        auto tramo = [&](size_t h) { return std::pair{n * h / t, n * (h + 1) / t}; };
        std::vector<uint32_t> bits(t, 0);
        En_Paralelo(t, [&](size_t h) {
            const auto [desde, hasta] = tramo(h);
            const Destino_Las a(r, desde);
            if (c.col) bits[h] = decodifica_las<true>(c, d + desde * largo, hasta - desde, largo, a);
            else decodifica_las<false>(c, d + desde * largo, hasta - desde, largo, a);
        });
        if (!c.col || std::any_of(bits.begin(), bits.end(), [](uint32_t b) { return b & 0xFF00; })) return;
        En_Paralelo(t, [&](size_t h) {
            const auto [desde, hasta] = tramo(h);
            colores_de_8_bits(c, d + desde * largo, hasta - desde, largo, nullptr, r.Color.data() + desde);
        });
        return;
    }
    // Which points fall inside, a bit each (at most a 160th of the file's bytes), on ranges of
    // whole 64-point words so that each thread writes words of its own; then the arrays are sized
    // once and each range writes its points.
    const size_t palabras = (n + 63) / 64;
    hilos = std::clamp<size_t>(std::min(hilos ? hilos : Hilos_Disponibles(8), n / 16384), 1, palabras ? palabras : 1);
    std::vector<uint64_t> dentro(palabras);
    std::vector<size_t> cuantos(hilos + 1, 0);
    std::vector<uint32_t> bits(hilos, 0);
    const Recorte_Poligono recorte(*poligono);
    auto tramo = [&](size_t h) { return std::pair{std::min(n, palabras * h / hilos * 64), std::min(n, palabras * (h + 1) / hilos * 64)}; };
    En_Paralelo(hilos, [&](size_t h) {
        const auto [desde, hasta] = tramo(h);
        size_t k = 0;
        uint32_t b = 0;
        for (size_t i = desde; i < hasta; ++i) {
            const uchar* p = d + i * largo;
            if (c.col) b |= le_las<uint16_t>(p + c.col) | le_las<uint16_t>(p + c.col + 2) | le_las<uint16_t>(p + c.col + 4);
            const double x = le_las<int32_t>(p) * c.esc[0] + c.off[0], y = le_las<int32_t>(p + 4) * c.esc[1] + c.off[1];
            if (recorte.Dentro(x, y)) dentro[i / 64] |= uint64_t(1) << (i % 64), ++k;
        }
        cuantos[h + 1] = k, bits[h] = b;
    });
    uint32_t todos = 0;
    for (size_t h = 0; h < hilos; ++h) cuantos[h + 1] += cuantos[h], todos |= bits[h];
    dimensiona(cuantos[hilos]);
    const bool ocho = (todos & 0xFF00) == 0;
    En_Paralelo(hilos, [&](size_t h) {
        const auto [desde, hasta] = tramo(h);
        const Destino_Las a(r, cuantos[h]);
        const uchar* p = d + desde * largo;
        const uint64_t* m = dentro.data() + desde / 64;
        if (!c.col) return decodifica_las<false>(c, p, hasta - desde, largo, m, a);
        decodifica_las<true>(c, p, hasta - desde, largo, m, a);
        if (ocho) colores_de_8_bits(c, p, hasta - desde, largo, m, a.color);
    });
}

// Takes the points out of the records of a compressed file, chunk by chunk: coordinates, class
// and colour, only those inside the polygon when there is one. Colours of 16 bits come down to 8
// at the end, unless every point of the file (kept or not) stores 8-bit values.
class Toma_Las {
public:
    Toma_Las(Nube_Lectura& r, const Campos_Las& c, const Poligono_Recorte* poligono) : r_(&r), c_(c) {
        if (poligono) recorte_.emplace(*poligono);
    }
    Toma_Las(Nube_Lectura& r, const Toma_Las& como) : r_(&r), c_(como.c_), recorte_(como.recorte_) {}
    // Appends the n records from d (those inside the polygon when there is one).
    void Toma(const uchar* d, size_t n, size_t largo) {
        // Which to keep first, so that the arrays grow once a block.
        dentro_.assign((n + 63) / 64, recorte_ ? 0 : ~uint64_t(0));
        size_t k = recorte_ ? 0 : n;
        for (size_t i = 0; recorte_ && i < n; ++i) {
            const uchar* p = d + i * largo;
            const double x = le_las<int32_t>(p) * c_.esc[0] + c_.off[0], y = le_las<int32_t>(p + 4) * c_.esc[1] + c_.off[1];
            if (recorte_->Dentro(x, y)) dentro_[i / 64] |= uint64_t(1) << (i % 64), ++k;
        }
        if (n % 64) dentro_.back() &= ~uint64_t(0) >> (64 - n % 64);
        const size_t antes = r_->size();
        r_->X.resize(antes + k), r_->Y.resize(antes + k), r_->Z.resize(antes + k), r_->Clase.resize(antes + k);
        Destino_Las a(*r_, antes);
        decodifica_las<false>(c_, d, n, largo, dentro_.data(), a);
        if (!c_.col) return;
        // The colours as stored, 16 bits each, of every point (kept or not) for the bits they set.
        uint32_t bits = 0;
        rgb_.resize(3 * (antes + k));
        uint16_t* c = rgb_.data() + 3 * antes;
        for (size_t i = 0, j = 0; i < n; ++i) {
            const uchar* p = d + i * largo;
            const uint16_t v[3] = {le_las<uint16_t>(p + c_.col), le_las<uint16_t>(p + c_.col + 2), le_las<uint16_t>(p + c_.col + 4)};
            bits |= v[0] | v[1] | v[2];
            if (dentro_[i / 64] >> (i % 64) & 1) c[j] = v[0], c[j + 1] = v[1], c[j + 2] = v[2], j += 3;
        }
        sube_bits(bits);
    }
    // Room for m points, to be written in place by Pon on the decoding threads (unset until then,
    // so that each page is first touched by the thread that fills it).
    void Dimensiona(size_t m) {
        r_->X.resize(m), r_->Y.resize(m), r_->Z.resize(m), r_->Clase.resize(m);
        if (c_.col) rgb_.resize(3 * m);
    }
    // Writes n points as points desde.. of the arrays sized by Dimensiona (no polygon); several
    // threads may write apart from each other at once.
    void Pon(const uchar* d, size_t n, size_t largo, size_t desde) {
        decodifica_las<false>(c_, d, n, largo, Destino_Las(*r_, desde));
        if (!c_.col) return;
        uint32_t bits = 0;
        uint16_t* c = rgb_.data() + 3 * desde;
        for (size_t i = 0; i < n; ++i)
            for (int k = 0; k < 3; ++k) bits |= c[3 * i + k] = le_las<uint16_t>(d + i * largo + c_.col + 2 * k);
        sube_bits(bits);
    }
    // Appends what another taker of the same file took.
    void Junta(const Toma_Las& o) {
        for (auto [a, b] : {std::pair{&r_->X, &o.r_->X}, {&r_->Y, &o.r_->Y}, {&r_->Z, &o.r_->Z}}) a->insert(a->end(), b->begin(), b->end());
        r_->Clase.insert(r_->Clase.end(), o.r_->Clase.begin(), o.r_->Clase.end());
        rgb_.insert(rgb_.end(), o.rgb_.begin(), o.rgb_.end());
        sube_bits(o.bits_);
    }
    // Frees what this taker took.
    void Suelta() {
        *r_ = Nube_Lectura();
        Vector_Sin_Ceros<uint16_t>().swap(rgb_);
    }
    void Termina() {
        if (!c_.col) return;
        const int desplaza = bits_ & 0xFF00 ? 8 : 0;
        r_->Color.resize(r_->X.size());
        for (size_t i = 0; i < r_->Color.size(); ++i)
            r_->Color[i] = (rgb_[3 * i] >> desplaza) + 256 * (rgb_[3 * i + 1] >> desplaza) + 65536 * (rgb_[3 * i + 2] >> desplaza);
    }

private:
    void sube_bits(uint32_t b) { bits_.fetch_or(b, std::memory_order_relaxed); }

    Nube_Lectura* r_;
    const Campos_Las c_;
    std::optional<Recorte_Poligono> recorte_;
    Vector_Sin_Ceros<uint16_t> rgb_;
    std::vector<uint64_t> dentro_;         // the points of the block in hand that are kept
    std::atomic<uint32_t> bits_{0};        // the bits every colour of the file sets
};

} // namespace

Nube_Lectura Las_Lee(const uchar* d, size_t n, const Poligono_Recorte* poligono) { return Las_Lee(d, n, poligono, 0); }

Nube_Lectura Las_Lee(const uchar* d, size_t n, const Poligono_Recorte* poligono, size_t hilos) {
    Nube_Lectura r;
    if (n < 227 || std::memcmp(d, "LASF", 4) != 0) {
        r.Error = QStringLiteral("no es un fichero LAS");
        return r;
    }
    const int mayor = d[24], menor = d[25];
    const uint16_t cabecera = le_las<uint16_t>(d + 94);
    const uint32_t inicio = le_las<uint32_t>(d + 96);
    const uint8_t formato_byte = d[104];
    const int formato = formato_byte & 0x3F;
    const bool comprimido = formato_byte & 0xC0;
    const uint16_t largo = le_las<uint16_t>(d + 105);
    uint64_t cuenta = le_las<uint32_t>(d + 107);
    r.Variante = (comprimido ? QStringLiteral("LAZ %1.%2, formato de puntos %3") : QStringLiteral("LAS %1.%2, formato de puntos %3"))
                     .arg(mayor)
                     .arg(menor)
                     .arg(formato);
    if (mayor != 1 || menor > 4) {
        r.Error = QStringLiteral("la versión ") + QString::number(mayor) + u'.' + QString::number(menor) + QStringLiteral(" no se lee");
        return r;
    }
    if (formato > 10) {
        r.Error = QStringLiteral("el formato de puntos ") + QString::number(formato) + QStringLiteral(" no se lee");
        return r;
    }
    if (menor >= 4 && cabecera >= 375 && n >= 255) {
        const uint64_t c14 = le_las<uint64_t>(d + 247);
        if (cuenta == 0 || c14 > cuenta) cuenta = c14;
    }
    const double esc[3] = {le_las<double>(d + 131), le_las<double>(d + 139), le_las<double>(d + 147)};
    const double off[3] = {le_las<double>(d + 155), le_las<double>(d + 163), le_las<double>(d + 171)};
    // A coordinate is a 32-bit whole number times the scale plus the offset: a scale so large that
    // some whole number would carry it beyond the numbers gives no coordinate at all.
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(esc[k]) || esc[k] == 0 || !std::isfinite(off[k]) ||
            !std::isfinite(std::abs(esc[k]) * 2147483648.0 + std::abs(off[k]))) {
            r.Error = QStringLiteral("la cabecera tiene escalas o desplazamientos que no valen");
            return r;
        }
    if (cabecera < 227 || inicio < cabecera || largo < kLargo_Las[formato]) {
        r.Error = QStringLiteral("la cabecera está dañada");
        return r;
    }
    // The records run from the point data's offset to the first structure the header announces
    // after them (or the file's end), and never into it.
    const Fin_Registros tras = comprimido ? Fin_Registros{n, QString(), QString()} : fin_registros(d, n, menor, formato, cabecera, inicio);
    const size_t fin = tras.fin;
    // A header that counts no points before records that follow it, as a writer that stopped before
    // writing its count leaves them: the whole records are read, and the user told. Where the
    // header places a structure it announces where it cannot be, where the points end is not known:
    // nothing of the file is taken for points. With a count, the count bounds them.
    if (cuenta == 0 && !comprimido && inicio < n) {
        if (!tras.danada.isEmpty()) {
            r.Error = QStringLiteral("la cabecera declara 0 puntos y sitúa ") + tras.danada + QStringLiteral(": no se sabe dónde acaban los puntos");
            return r;
        }
        if (fin > inicio) {
            r.Sin_Cuenta = true;
            r.Sin_Cuenta_Registros = cuenta = (fin - inicio) / largo;
            r.Sin_Cuenta_Bytes = (fin - inicio) % largo;
        }
    }
    // A compressed file whose header counts none: its chunk table may say how many points it
    // holds.
    if (cuenta == 0 && comprimido) {
        const Laz_Cabecera c{cabecera, le_las<uint32_t>(d + 100), inicio, formato, largo, 0};
        if (QString e = Laz_Cuenta_Sin_Cabecera(d, n, c, cuenta); !e.isEmpty()) {
            r.Error = QStringLiteral("es una nube comprimida (") + r.Variante + QStringLiteral(") y ") + e;
            return r;
        }
        if (cuenta > 0) r.Sin_Cuenta = true, r.Sin_Cuenta_Registros = cuenta;
    }
    if (!poligono && cuenta > kMax_Puntos_Nube) {
        r.Error = Nube_Demasiados_Puntos(cuenta);
        return r;
    }
    const Campos_Las campos(formato, esc, off);
    // What the arrays of every point take: coordinates and class, and with colours the colours
    // as kept (and, from a compressed file, as stored).
    const size_t por_punto = 3 * sizeof(double) + 1 + (campos.col ? sizeof(int32_t) + (comprimido ? 6 : 0) : 0);
    if (comprimido) {
        Toma_Las toma(r, campos, poligono);
        const Laz_Cabecera c{cabecera, le_las<uint32_t>(d + 100), inicio, formato, largo, cuenta};
        // A compressed point takes a byte or a few. Without a polygon, and with a count the file's
        // bytes can plausibly hold (64 points a byte is far beyond any real cloud), each point is
        // written straight to its place; otherwise each chunk's points are gathered apart and
        // joined in file order, so a count far beyond the file is never reserved.
        const bool en_su_sitio = !poligono && cuenta <= uint64_t(64) * (n - std::min<size_t>(n, inicio));
        std::vector<Nube_Lectura> partes;
        std::deque<Toma_Las> tomas;
        if (en_su_sitio) {
            Memoria_Prepara(size_t(cuenta) * por_punto);
            toma.Dimensiona(size_t(cuenta));
        }
        auto prepara = [&](size_t trozos) {
            if (en_su_sitio) return;
            partes.resize(trozos);
            for (Nube_Lectura& p : partes) tomas.emplace_back(p, toma);
        };
        QString e = Laz_Recorre(
            d, n, c, prepara,
            [&](size_t trozo, uint64_t primero, const uint8_t* registros, size_t m) {
                if (en_su_sitio) toma.Pon(registros, m, largo, size_t(primero));
                else tomas[trozo].Toma(registros, m, largo);
            },
            hilos);
        for (Toma_Las& t : tomas) {
            if (e.isEmpty()) toma.Junta(t);
            t.Suelta();
        }
        if (e.isEmpty() && r.size() > kMax_Puntos_Nube)
            e = QStringLiteral("tiene más puntos de los que caben en un dibujo dentro de la polilínea");
        if (!e.isEmpty()) {
            Nube_Lectura vacia;
            vacia.Variante = r.Variante;
            vacia.Error = QStringLiteral("es una nube comprimida (") + r.Variante + QStringLiteral(") y ") + e;
            return vacia;
        }
        toma.Termina();
        return r;
    }
    if (inicio > fin || cuenta > (fin - inicio) / largo) {
        const QString caben = QString::number(inicio > fin ? 0 : (fin - inicio) / largo);
        if (fin < n)
            r.Error = QStringLiteral("el fichero está dañado: declara ") + QString::number(cuenta) + QStringLiteral(" puntos y solo caben ") +
                      caben + QStringLiteral(" hasta el byte ") + QString::number(fin) + QStringLiteral(", donde la cabecera sitúa ") + tras.limite;
        else
            r.Error = QStringLiteral("el fichero está incompleto: declara ") + QString::number(cuenta) + QStringLiteral(" puntos y solo caben ") +
                      caben;
        return r;
    }
    if (!poligono) Memoria_Prepara(size_t(cuenta) * por_punto);
    lee_registros(r, campos, d + inicio, size_t(cuenta), largo, poligono, hilos);
    return r;
}

} // namespace qlm
