#include "exchange/nube_las.h"

#include "kernels/nube_laz.h"
#include "platform/memoria.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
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

QString Nube_Clase_Nombre(int clase) {
    static const char* const nombres[] = {"Creado sin clasificar", "Sin clasificar", "Suelo", "Vegetación baja", "Vegetación media",
                                          "Vegetación alta", "Edificios", "Puntos bajos", "Puntos clave", "Agua", "Ferrocarril",
                                          "Calzada", "Solapes", "Cable de protección", "Cable conductor", "Torre de transmisión",
                                          "Conector de cables", "Tablero de puente", "Ruido alto"};
    if (clase >= 0 && clase < int(std::size(nombres))) return QString::fromUtf8(nombres[clase]);
    return QStringLiteral("Clase ") + QString::number(clase);
}

namespace {

// Takes the points out of uncompressed records: coordinates, class and colour, only those inside
// the polygon when there is one. Colours of 16 bits come down to 8 at the end, unless every
// point of the file (kept or not) stores 8-bit values.
class Toma_Las {
public:
    Toma_Las(Nube_Lectura& r, int formato, const double* esc, const double* off, const Poligono_Recorte* poligono)
        : r_(&r), col_(kColor_Las[formato]), byte_clase_(formato >= 6 ? 16 : 15), mascara_(formato >= 6 ? 0xFF : 0x1F),
          poligono_(poligono) {
        for (int k = 0; k < 3; ++k) esc_[k] = esc[k], off_[k] = off[k];
    }
    Toma_Las(Nube_Lectura& r, const Toma_Las& como) : Toma_Las(como) { r_ = &r; }
    void Toma(const uchar* d, size_t n, size_t largo) {
        uint16_t max = 0;
        for (size_t i = 0; i < n; ++i) {
            const uchar* p = d + i * largo;
            uint16_t c[3] = {0, 0, 0};
            if (col_) {
                for (int k = 0; k < 3; ++k) c[k] = le_las<uint16_t>(p + col_ + 2 * k);
                max = std::max({max, c[0], c[1], c[2]});
            }
            if (anade(p) && col_) rgb_.insert(rgb_.end(), c, c + 3);
        }
        sube_max(max);
    }
    // Uncompressed records held whole, as a file gives them: each colour goes straight to 8 bits
    // as if stored in 16, the usual case, with no copy of the stored colours kept aside. When
    // every colour of the file turns out to fit in 8 bits, the records are read again keeping
    // them as stored.
    void Toma_Todo(const uchar* d, size_t n, size_t largo) {
        if (!poligono_) r_->X.reserve(n), r_->Y.reserve(n), r_->Z.reserve(n), r_->Clase.reserve(n);
        if (!col_) {
            Toma(d, n, largo);
            return;
        }
        auto& color = r_->Color;
        if (!poligono_) color.reserve(n);
        uint16_t max = 0;
        for (size_t i = 0; i < n; ++i) {
            const uchar* p = d + i * largo;
            const uint16_t c[3] = {le_las<uint16_t>(p + col_), le_las<uint16_t>(p + col_ + 2), le_las<uint16_t>(p + col_ + 4)};
            max = std::max({max, c[0], c[1], c[2]});
            if (anade(p))
                color.push_back((c[0] >> 8) + 256 * (c[1] >> 8) + 65536 * (c[2] >> 8));
        }
        if (max > 255) {
            hecho_ = true;
            return;
        }
        for (auto* v : {&r_->X, &r_->Y, &r_->Z}) v->clear();
        r_->Clase.clear();
        color.clear();
        if (!poligono_) rgb_.reserve(3 * n);
        Toma(d, n, largo);
    }
    // Room for m points, to be written in place by Pon on the decoding threads (unset until then,
    // so that each page is first touched by the thread that fills it).
    void Dimensiona(size_t m) {
        r_->X.resize(m), r_->Y.resize(m), r_->Z.resize(m), r_->Clase.resize(m);
        if (col_) rgb_.resize(3 * m);
    }
    // Writes n points as points desde.. of the arrays sized by Dimensiona (no polygon); several
    // threads may write apart from each other at once.
    void Pon(const uchar* d, size_t n, size_t largo, size_t desde) {
        uint16_t max = 0;
        double* x = r_->X.data() + desde;
        double* y = r_->Y.data() + desde;
        double* z = r_->Z.data() + desde;
        uint8_t* clase = r_->Clase.data() + desde;
        for (size_t i = 0; i < n; ++i) {
            const uchar* p = d + i * largo;
            x[i] = le_las<int32_t>(p) * esc_[0] + off_[0];
            y[i] = le_las<int32_t>(p + 4) * esc_[1] + off_[1];
            z[i] = le_las<int32_t>(p + 8) * esc_[2] + off_[2];
            clase[i] = p[byte_clase_] & mascara_;
        }
        if (col_) {
            uint16_t* c = rgb_.data() + 3 * desde;
            for (size_t i = 0; i < n; ++i)
                for (int k = 0; k < 3; ++k) max = std::max(max, c[3 * i + k] = le_las<uint16_t>(d + i * largo + col_ + 2 * k));
        }
        sube_max(max);
    }
    // Appends what another taker of the same file took.
    void Junta(const Toma_Las& o) {
        for (auto [a, b] : {std::pair{&r_->X, &o.r_->X}, {&r_->Y, &o.r_->Y}, {&r_->Z, &o.r_->Z}}) a->insert(a->end(), b->begin(), b->end());
        r_->Clase.insert(r_->Clase.end(), o.r_->Clase.begin(), o.r_->Clase.end());
        rgb_.insert(rgb_.end(), o.rgb_.begin(), o.rgb_.end());
        sube_max(o.max_);
    }
    // Frees what this taker took.
    void Suelta() {
        *r_ = Nube_Lectura();
        Vector_Sin_Ceros<uint16_t>().swap(rgb_);
    }
    void Termina() {
        if (!col_ || hecho_) return;
        const int desplaza = max_ > 255 ? 8 : 0;
        r_->Color.resize(r_->X.size());
        for (size_t i = 0; i < r_->Color.size(); ++i)
            r_->Color[i] = (rgb_[3 * i] >> desplaza) + 256 * (rgb_[3 * i + 1] >> desplaza) + 65536 * (rgb_[3 * i + 2] >> desplaza);
    }

private:
    Toma_Las(const Toma_Las& o)
        : r_(o.r_), col_(o.col_), byte_clase_(o.byte_clase_), mascara_(o.mascara_), poligono_(o.poligono_) {
        for (int k = 0; k < 3; ++k) esc_[k] = o.esc_[k], off_[k] = o.off_[k];
    }
    // Appends the point of the record at p, unless the polygon leaves it out.
    bool anade(const uchar* p) {
        const double x = le_las<int32_t>(p) * esc_[0] + off_[0];
        const double y = le_las<int32_t>(p + 4) * esc_[1] + off_[1];
        if (poligono_ && !Punto_En_Poligono(x, y, *poligono_)) return false;
        r_->X.push_back(x);
        r_->Y.push_back(y);
        r_->Z.push_back(le_las<int32_t>(p + 8) * esc_[2] + off_[2]);
        r_->Clase.push_back(p[byte_clase_] & mascara_);
        return true;
    }
    void sube_max(uint16_t m) {
        uint16_t antes = max_.load(std::memory_order_relaxed);
        while (m > antes && !max_.compare_exchange_weak(antes, m, std::memory_order_relaxed)) {
        }
    }

    Nube_Lectura* r_;
    const int col_, byte_clase_;
    const uint8_t mascara_;
    const Poligono_Recorte* poligono_;
    double esc_[3], off_[3];
    Vector_Sin_Ceros<uint16_t> rgb_;
    std::atomic<uint16_t> max_{0};
    bool hecho_ = false;                   // the colours went straight to their 8-bit form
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
    if (!poligono && cuenta > kMax_Puntos_Nube) {
        r.Error = Nube_Demasiados_Puntos(cuenta);
        return r;
    }
    Toma_Las toma(r, formato, esc, off, poligono);
    // What the arrays of every point take: coordinates and class, and with colours the colours
    // as stored and as kept.
    const size_t por_punto = 3 * sizeof(double) + 1 + (kColor_Las[formato] ? 6 + sizeof(int32_t) : 0);
    if (comprimido) {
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
    if (inicio > n || cuenta > (n - inicio) / largo) {
        r.Error = QStringLiteral("el fichero está incompleto: declara ") + QString::number(cuenta) + QStringLiteral(" puntos y solo caben ") +
                  QString::number(inicio > n ? 0 : (n - inicio) / largo);
        return r;
    }
    if (!poligono) Memoria_Prepara(size_t(cuenta) * por_punto);
    toma.Toma_Todo(d + inicio, size_t(cuenta), largo);
    toma.Termina();
    return r;
}

} // namespace qlm
