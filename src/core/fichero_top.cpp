#include "core/fichero_top.h"

#include "core/puntos_arreglos.h"
#include "core/textos_compartidos.h"
#include "platform/cp1252.h"
#include "platform/disco.h"
#include "platform/memoria.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <limits>
#include <type_traits>
#include <unistd.h>

static_assert(std::endian::native == std::endian::little, "the .top codec copies numbers as they lie in memory");

namespace qlm {

namespace {

// A failure inside the codec; caught at its boundary and turned into the error text.
struct Top_Fallo {
    QString texto;
};

// Minimum stored size of one element, to bound every count by the bytes that remain.
constexpr qsizetype kMinDibujo = 592;
constexpr qsizetype kMinPoli = 14;
constexpr qsizetype kMinTexto = 104;
constexpr qsizetype kMinCapa = 14;
constexpr qsizetype kMinCurva = 12;

static_assert(sizeof(Vertice_3D) == 24);

// ---------------------------------------------------------------------------------------------
// Reading

// Reads bytes held in memory, or a file piece by piece through a window of its own: a file is
// never held whole besides what is made of it, and arrays of numbers are read straight into
// their storage.
class Lector {
public:
    static constexpr bool escribe = false;

    Lector(const char* p, qsizetype n) : base_(p), p_(p), fin_(p + n) {}
    Lector(QIODevice& f, qint64 total) : dispositivo_(&f), total_(total) {
        ventana_ = QByteArray(kVentana, Qt::Uninitialized);
        base_ = p_ = fin_ = ventana_.constData();
    }

    // Bytes consumed so far.
    qsizetype Posicion() const { return dispositivo_ ? qsizetype(leido_) - (fin_ - p_) : p_ - base_; }
    // Bytes not consumed yet (as far as the file's size says).
    qint64 Restantes() const { return (fin_ - p_) + (total_ - leido_); }
    // The next n bytes without consuming them.
    const char* Mira(qsizetype n) {
        necesita(n);
        return p_;
    }
    int32_t dibujo = -1;                   // record being read (-1: the document itself)
    const char* miembro = "cabecera";
    const char* cuenta_de = "";            // what the count of the array being read counts

    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(T& v) {
        necesita(sizeof(T));
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
    }
    template <class T, size_t N>
    void operator()(std::array<T, N>& a) {
        necesita(qsizetype(sizeof(T) * N));
        std::memcpy(a.data(), p_, sizeof(T) * N);
        p_ += sizeof(T) * N;
    }
    void operator()(QString& s) {
        uint16_t n = 0;
        (*this)(n);
        necesita(n);
        s = textos_.Decodifica(p_, n);
        p_ += n;
    }

    // Each array below is read for a count `n` read before it (points, triangles, vertices ...):
    // one that holds fewer than elements 0..n leaves entities without their data, and the file
    // is refused as damaged, as a cut one is, rather than opened with those entities gone.

    // Array of plain numbers (or plain number records): copied in one block.
    template <class T>
    void num(Arreglo<T>& a, int32_t n) {
        int32_t cuenta = 0;
        if (!descriptor(cuenta, qsizetype(sizeof(T)), n)) {
            a = Arreglo<T>();
            return;
        }
        Arreglo<T> r;
        r.Redim_Sin_Valores(cuenta - 1);
        if (cuenta > 0) copia(r.Datos_Escritura().data(), qsizetype(cuenta) * qsizetype(sizeof(T)));
        a = std::move(r);
    }
    // Array of texts: decoded straight into the array's buffer of characters.
    void str(Arreglo<QString>& a, int32_t n) {
        int32_t cuenta = 0;
        if (!descriptor(cuenta, 2, n)) {
            a = Arreglo<QString>();
            return;
        }
        Arreglo<QString> r;
        {
            // The texts that lie whole in the window are read in one run; the one cut by the
            // window's end goes through a refill. An empty stored text reads as a null one.
            Arreglo<QString>::Lectura lectura(r, cuenta);
            while (!lectura.Completa()) {
                p_ = lectura.Lee(p_, fin_);
                if (lectura.Completa()) break;
                uint16_t n = 0;
                (*this)(n);
                necesita(n);
                lectura.Anade(p_, n);
                p_ += n;
            }
        }
        a = std::move(r);
    }
    template <class T, class F>
    void arr(Arreglo<T>& a, int32_t n, qsizetype minimo, F&& elemento) {
        int32_t cuenta = 0;
        if (!descriptor(cuenta, minimo, n)) {
            a = Arreglo<T>();
            return;
        }
        // Reserved and appended: each element is built once, never zeroed and then overwritten.
        Arreglo<T> r;
        r.Redim(-1);
        r.Reserva(cuenta);
        for (int32_t i = 0; i < cuenta; ++i) {
            T x{};
            elemento(*this, x);
            r.Anade(x);
        }
        a = std::move(r);
    }

    // The array descriptor: false when never sized; the count is checked against what remains
    // and against the `n` entities (elements 0..n) the array must hold.
    bool descriptor(int32_t& cuenta, qsizetype minimo, int32_t n) {
        uint16_t dims = 0;
        (*this)(dims);
        if (dims == 0) {
            if (n > 0) faltan(n, 0);
            return false;
        }
        if (dims != 1) falla(QStringLiteral("tabla de %1 dimensiones").arg(dims));
        int32_t inferior = 0;
        (*this)(cuenta);
        (*this)(inferior);
        if (cuenta < 0) falla(QStringLiteral("faltan datos: tabla de %1 %2").arg(cuenta).arg(QString::fromUtf8(cuenta_de)));
        if (inferior != 0) falla(QStringLiteral("tabla de %1 elementos desde %2").arg(cuenta).arg(inferior));
        if (n > 0 && cuenta <= n) faltan(n, cuenta);
        if (qint64(cuenta) * minimo > Restantes())
            falla(QStringLiteral("tabla de %1 elementos mayor que el fichero").arg(cuenta));
        return true;
    }
    [[noreturn]] void faltan(int32_t n, int32_t cuenta) const {
        falla(QStringLiteral("faltan datos: %1 %2 y la tabla tiene %3 elementos").arg(n).arg(QString::fromUtf8(cuenta_de)).arg(cuenta));
    }
    // A count below what any work holds (a negative number of points): the entities it stood
    // for are lost, and the file is refused as one whose count is raised is.
    [[noreturn]] void negativa(int32_t n) const {
        falla(QStringLiteral("faltan datos: %1 %2").arg(n).arg(QString::fromUtf8(cuenta_de)));
    }

    [[noreturn]] void falla(const QString& que) const {
        QString donde = QStringLiteral("en el byte %1").arg(Posicion());
        if (dibujo >= 0) donde += QStringLiteral(" (dibujo %1, %2)").arg(dibujo).arg(QLatin1String(miembro));
        throw Top_Fallo{QStringLiteral("Fichero dañado: %1 %2").arg(que, donde)};
    }

private:
    // Room for the longest text (65535 bytes) many times over.
    static constexpr qsizetype kVentana = qsizetype(1) << 20;

    void necesita(qsizetype n) {
        if (n > fin_ - p_) [[unlikely]]
            trae(n);
    }
    [[gnu::noinline]] void trae(qsizetype n) {
        if (dispositivo_) rellena();
        if (n > fin_ - p_) falla(QStringLiteral("fichero truncado"));
    }
    // Moves what is left to the start of the window and fills the rest from the file. A file
    // that ends early (shortened by another program meanwhile) ends the reading there.
    void rellena() {
        char* b = ventana_.data();
        const qsizetype quedan = fin_ - p_;
        std::memmove(b, p_, size_t(quedan));
        qsizetype lleno = quedan;
        while (lleno < ventana_.size() && leido_ < total_) {
            const qint64 k = dispositivo_->read(b + lleno, std::min<qint64>(ventana_.size() - lleno, total_ - leido_));
            if (k <= 0) {
                total_ = leido_;
                break;
            }
            lleno += qsizetype(k);
            leido_ += k;
        }
        base_ = p_ = b;
        fin_ = b + lleno;
    }
    // n bytes to `destino`: what the window holds, then straight from the file.
    void copia(void* destino, qsizetype n) {
        char* d = static_cast<char*>(destino);
        const qsizetype aqui = std::min(n, qsizetype(fin_ - p_));
        std::memcpy(d, p_, size_t(aqui));
        p_ += aqui;
        for (qsizetype hecho = aqui; hecho < n;) {
            const qint64 k = dispositivo_ && leido_ < total_
                                 ? dispositivo_->read(d + hecho, std::min<qint64>(n - hecho, total_ - leido_))
                                 : 0;
            if (k <= 0) {
                total_ = leido_;
                falla(QStringLiteral("fichero truncado"));
            }
            hecho += qsizetype(k);
            leido_ += k;
        }
    }

    const char* base_ = nullptr;
    const char* p_ = nullptr;
    const char* fin_ = nullptr;
    QIODevice* dispositivo_ = nullptr;
    qint64 total_ = 0;                     // size of the file
    qint64 leido_ = 0;                     // bytes taken from it so far
    QByteArray ventana_;
    Textos_Decodificador textos_;
};

// ---------------------------------------------------------------------------------------------
// Writing

} // namespace

QString Top_Texto_Que_Cabe(const QString& s) {
    constexpr qsizetype kMax = 65535, kCola = 2048;
    if (s.size() <= kMax) return s;
    static const QString marca = QStringLiteral("[...]\r\n");
    // The end: the whole lines of the last 2048 characters.
    const qsizetype desde = s.indexOf(QLatin1String("\r\n"), s.size() - kCola);
    const QString cola = desde >= 0 && desde + 2 < s.size() ? s.mid(desde + 2) : QString();
    // The start: its whole lines that fit before the mark and the end.
    const qsizetype sitio = kMax - cola.size() - marca.size();
    const qsizetype fin = s.lastIndexOf(QLatin1String("\r\n"), sitio - 2);
    if (fin < 0) return s.left(kMax);
    return s.left(fin + 2) + (cola.isEmpty() ? QString() : marca + cola);
}

namespace {


class Escritor {
public:
    static constexpr bool escribe = true;

    explicit Escritor(QByteArray& b, QIODevice* destino = nullptr) : b_(b), destino_(destino) {}
    ~Escritor() = default;

    QString nombre_dibujo;                 // for the message of an over-long text
    const char* miembro = "";
    int perdidos = 0;
    QStringList cortados;                  // the texts cut to the 16-bit count, as "drawing (member)"
    bool fallo_escritura = false;          // the device refused bytes (the thrown text is the reason)

    // Cuts the buffer to what was written.
    void Termina() {
        if (destino_) {
            vacia();
        } else {
            b_.resize(n_);
        }
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    void operator()(T& v) { pon(&v, sizeof(T)); }
    template <class T, size_t N>
    void operator()(std::array<T, N>& a) { pon(a.data(), sizeof(T) * N); }
    void operator()(QString& s) { texto(QStringView(s)); }
    void texto(QStringView s) {
        // A text longer than its 16-bit count can say (a long listing) is cut to whole lines
        // that fit, keeping its end (a listing's totals), and named, rather than leaving the
        // whole work unsaved.
        QString cortado;
        if (s.size() > 65535) {
            cortado = Top_Texto_Que_Cabe(s.toString());
            cortados << QStringLiteral("\"%1\" (%2, %3 caracteres)")
                            .arg(nombre_dibujo, QLatin1String(miembro))
                            .arg(s.size());
        }
        const QStringView t = cortado.isNull() ? s : QStringView(cortado);
        const uint16_t n = uint16_t(t.size());
        reserva(2 + qsizetype(n));
        char* out = b_.data() + n_;
        std::memcpy(out, &n, 2);
        out += 2;
        const QChar* c = t.data();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = c[i].unicode();
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
                out[i] = char(u);
            } else {
                int malos = 0;
                const QByteArray x = Cp1252_Codifica(QString(c[i]), &malos);
                out[i] = x.isEmpty() ? '?' : x[0];
                perdidos += malos;
            }
        }
        n_ += 2 + n;
    }
    // Each array is written holding at least elements 0..n of the count `n` written before it:
    // one that holds fewer (a drift in memory) gets empty elements after its own, so that no
    // file written here is one the reader refuses.
    const char* cuenta_de = "";
    template <class T>
    void num(Arreglo<T>& a, int32_t n) {
        const int32_t faltan = descriptor(a, n);
        if (faltan < 0) return;
        const auto d = a.Datos();
        pon(d.data(), d.size() * sizeof(T));
        const T cero{};
        for (int32_t i = 0; i < faltan; ++i) pon(&cero, sizeof(T));
    }
    void str(Arreglo<QString>& a, int32_t n) {
        const int32_t faltan = descriptor(a, n);
        if (faltan < 0) return;
        for (int32_t i = 0; i < a.Tamano(); ++i) texto(a.Vista_De(i));
        for (int32_t i = 0; i < faltan; ++i) texto(QStringView());
    }
    template <class T, class F>
    void arr(Arreglo<T>& a, int32_t n, qsizetype, F&& elemento) {
        const int32_t faltan = descriptor(a, n);
        if (faltan < 0) return;
        for (const T& x : a.Datos()) elemento(*this, const_cast<T&>(x));
        for (int32_t i = 0; i < faltan; ++i) {
            T vacio{};
            elemento(*this, vacio);
        }
    }

private:
    // Room for n more bytes. Writing to a device, the buffer is emptied into it in pieces, so a
    // large work is never held twice in memory.
    void reserva(qsizetype n) {
        if (n_ + n <= b_.size()) return;
        if (destino_) {
            vacia();
            if (n <= b_.size()) return;
        }
        b_.resize(std::max(b_.size() * 3 / 2, n_ + n + 4096));
    }
    void vacia() {
        if (n_ > 0) {
            errno = 0;
            if (destino_->write(b_.constData(), n_) != n_) {
                const int e = errno;
                fallo_escritura = true;
                const auto* f = qobject_cast<const QFileDevice*>(destino_);
                throw Top_Fallo{f ? Motivo_Escritura(*f, e) : destino_->errorString()};
            }
        }
        n_ = 0;
    }
    void pon(const void* p, size_t n) {
        if (n == 0) return; // a sized but empty array has no storage: its data pointer is null
        reserva(qsizetype(n));
        std::memcpy(b_.data() + n_, p, n);
        n_ += qsizetype(n);
    }
    // Writes the descriptor of `a` grown to hold elements 0..n; returns the elements to add
    // after its own, or -1 for an array written as never sized.
    template <class T>
    int32_t descriptor(const Arreglo<T>& a, int32_t n) {
        const int32_t faltan = n > 0 ? std::max(0, n + 1 - a.Tamano()) : 0;
        uint16_t dims = a.Dimensionado() || faltan > 0 ? 1 : 0;
        (*this)(dims);
        if (!dims) return -1;
        int32_t cuenta = a.Tamano() + faltan, inferior = 0;
        (*this)(cuenta);
        (*this)(inferior);
        return faltan;
    }

    QByteArray& b_;
    QIODevice* destino_;
    qsizetype n_ = 0;
};

// ---------------------------------------------------------------------------------------------
// The layout, one description for both directions.

// A count and what it counts (`que`, for the message of a damaged file); returns the count the
// arrays after it must hold. `minimo` is the least it may say: 0, or -1 for the triangles' count
// (the highest index in use, -1 when there are none). Written, it is no more than the arrays `a`
// that carry the entities hold and no less than `minimo` (the record is left as it is), so that
// a drift in memory is never written as entities the file does not have nor as a count no reader
// takes; read, it is the count as stored, and one below `minimo` is a damaged file.
template <class IO, class... A>
int32_t io_cuenta(IO& io, int32_t& n, const char* que, int32_t minimo, const A&... a) {
    io.cuenta_de = que;
    if constexpr (IO::escribe) {
        const int32_t m = std::min({a.Limite_Superior()...});
        int32_t c = n > m ? std::max(m, 0) : std::max(n, minimo);
        io(c);
        return c;
    } else {
        io(n);
        if (n < minimo) io.negativa(n);
        return n;
    }
}

template <class IO>
void io_poli(IO& io, Poli_Datos& p) {
    const int32_t n = io_cuenta(io, p.NVertices, "vértices", 0, p.Vertices);
    io.num(p.Vertices, n);
    io(p.Color);
    io(p.Capa);
}

template <class IO>
void io_texto(IO& io, Texto_Datos& t) {
    io(t.Texto);
    io(t.Capa);
    io(t.X); io(t.Y); io(t.X2); io(t.Y2); io(t.X3); io(t.Y3);
    io(t.Orientacion); io(t.Altura);
    io(t.Reservado8);
    io(t.Color);
    io(t.Fuente);
    io(t.Estilo);
    io(t.Reservado2);
    io(t.Curvado);
    io(t.Ancla_X); io(t.Ancla_Y);
}

template <class IO>
void io_capa(IO& io, Capa_Datos& c) {
    io(c.Nombre); io(c.Activa); io(c.Color); io(c.Tipo); io(c.Grosor);
}

template <class IO>
void io_curva(IO& io, Curva_Nivel& c) {
    const int32_t n = io_cuenta(io, c.NVertices, "vértices", 0, c.Vertices);
    io.num(c.Vertices, n);
    io(c.Dato);
    io(c.Maestra);
}

template <class IO>
void io_puntos(IO& io, Conjunto_Puntos& p) {
    io.miembro = "puntos";
    // A point is its coordinates: they bound the count written; its other arrays are filled out.
    const int32_t n = io_cuenta(io, p.NPuntos, "puntos", 0, p.PtoX, p.PtoY, p.PtoZ);
    io.str(p.PtoNum, n);
    io.num(p.PtoX, n); io.num(p.PtoY, n); io.num(p.PtoZ, n);
    io.str(p.PtoCod, n); io.str(p.PtoTxt, n);
    io.num(p.PtoCapa, n);
}

template <class IO>
void io_triangulos(IO& io, Conjunto_Triangulos& t) {
    io.miembro = "triangulos";
    const int32_t n = io_cuenta(io, t.NTri, "triángulos", -1, t.Tri1, t.Tri2, t.Tri3);
    io.num(t.Tri1, n); io.num(t.Tri2, n); io.num(t.Tri3, n);
    io(t.Extra);
}

template <class IO>
void io_polilineas(IO& io, Conjunto_Polilineas& p) {
    io.miembro = "polilineas";
    const int32_t n = io_cuenta(io, p.NPol, "polilíneas", 0, p.Poli_Datos);
    io.arr(p.Poli_Datos, n, kMinPoli, [](IO& x, Poli_Datos& e) { io_poli(x, e); });
}

template <class IO>
void io_capas(IO& io, Conjunto_Capas& c) {
    io.miembro = "capas";
    const int32_t n = io_cuenta(io, c.NCapas, "capas", 0, c.Capa_Datos);
    io(c.CapaActual);
    io.cuenta_de = "capas";
    io.arr(c.Capa_Datos, n, kMinCapa, [](IO& x, Capa_Datos& e) { io_capa(x, e); });
}

template <class IO>
void io_curvado(IO& io, Curvado_Datos& c) {
    io.miembro = "curvas";
    const int32_t n = io_cuenta(io, c.NCurvas, "curvas", 0, c.Curvas);
    Curvado_Ajustes& a = c.Ajustes;
    io(a.Color_Finas); io(a.Color_Maestras);
    io(a.Equidistancia_Maestras); io(a.Equidistancia_Finas);
    io(a.Motor_Enteros); io(a.Motor_Largos);
    io(a.Usar_Ajustes);
    io.cuenta_de = "curvas";
    io.arr(c.Curvas, n, kMinCurva, [](IO& x, Curva_Nivel& e) { io_curva(x, e); });
}

template <class IO>
void io_visualizacion(IO& io, Bloques_Visualizacion& b) {
    io.miembro = "visualizacion";
    Vista_Estado& v = b.Vista_Estado;
    io(v.XMax); io(v.XMin); io(v.YMax); io(v.YMin); io(v.ZMax); io(v.ZMin);
    io(v.Ancho); io(v.Alto); io(v.Desnivel);
    io(v.Extremos_Hechos);
    io(v.Y0); io(v.X0); io(v.Escala); io(v.Ancho_Pantalla); io(v.Alto_Pantalla); io(v.Factor_Zoom);
    io(v.DC_Inicial);
    io(v.K);
    Ver_Flags& f = b.Ver_Flags;
    io(f.Entidades);
    io(f.Polilineas_Ver);
    Bloque_Terreno& t = f.Terreno;
    io(t.MDT_Ver); io(t.Curvas_Ver);
    io(t.Equidistancia_Finas); io(t.Equidistancia_Maestras);
    io(t.MDT_Color); io(t.Color_Finas); io(t.Color_Maestras); io(t.MDT_Lineas);
    io(t.MDT_Metodo);
    io(t.Mapa_Pendientes); io(t.MDT_Coloreado); io(t.MDT_Coloreado_Opcion); io(t.Curvas_Metodo);
    Bloque_Cuadricula& c = f.Cuadricula;
    io(c.Cuadricula_Paso_X); io(c.Cuadricula_Paso_Y);
    io(c.Largos1); io(c.Entero); io(c.Largos2);
    io(f.Reservado);
}

template <class IO>
void io_dibujo(IO& io, Dibujo& d) {
    io.miembro = "tipo";
    io(d.Tipo);
    io.miembro = "nombre";
    io(d.Nombre);
    io.miembro = "perfil";
    Perfil_Bloque& p = d.Perfil_Bloque;
    io(p.Eje); io(p.Texto); io(p.Valores); io(p.Marca); io(p.Datos);
    io_puntos(io, d.Puntos);
    io_triangulos(io, d.Triangulos);
    io_polilineas(io, d.Polilineas);
    io.miembro = "textos";
    const int32_t ntex = io_cuenta(io, d.Textos.NTex, "textos", 0, d.Textos.Texto_Datos);
    io.arr(d.Textos.Texto_Datos, ntex, kMinTexto, [](IO& x, Texto_Datos& e) { io_texto(x, e); });
    io_capas(io, d.Capas);
    io_curvado(io, d.Curvado_Datos);
    io_visualizacion(io, d.Visualizacion);
    io.miembro = "opciones";
    io(d.Dibujo_Opciones);
}

template <class IO>
void io_antiguo(IO& io, Dibujo_Antiguo& d) {
    io.miembro = "texto";
    io(d.Texto);
    io_puntos(io, d.Puntos);
    io_triangulos(io, d.Triangulos);
    io_polilineas(io, d.Polilineas);
    io_capas(io, d.Capas);
    io_curvado(io, d.Curvado_Datos);
    io.miembro = "vista";
    io(d.Vista);
    io(d.Ajustes);
}

// ---------------------------------------------------------------------------------------------
// After a read every count lies between its least value and what its arrays hold (the reader
// refused the file otherwise); the current layer is an index, brought within the layers.

template <class T>
int32_t ub(const Arreglo<T>& a) {
    return std::max<int32_t>(0, a.Limite_Superior());
}

void repara_capa_actual(Conjunto_Capas& c) { c.CapaActual = std::clamp(c.CapaActual, 0, c.NCapas); }

template <class F>
bool protegido(QString& error, F&& cuerpo) {
    try {
        cuerpo();
        return true;
    } catch (const Top_Fallo& f) {
        error = f.texto;
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("Fichero dañado: no cabe en memoria");
    } catch (const std::exception&) {
        error = QStringLiteral("Fichero dañado");
    }
    return false;
}

} // namespace

Top_Version Top_Cabecera(const char* datos, qsizetype n) {
    if (n <= 0) return Top_Version::Vacio;
    if (n < Top_Cabecera_Largo) return Top_Version::No_Valido;
    auto es = [datos](const char* c) { return std::memcmp(datos, c, Top_Cabecera_Largo) == 0; };
    if (es(Top_Cabecera_600)) return Top_Version::V600;
    if (es(Top_Cabecera_120)) return Top_Version::V120;
    if (es(Top_Cabecera_700)) return Top_Version::V700;
    return Top_Version::No_Valido;
}

namespace {

// Whether the first bytes of a file read as text in the work's code page: no control byte but
// tab and line ends, no byte the code page leaves undefined, and signs beyond ASCII no more than
// a quarter of them (a Spanish text has a few accents; random or packed bytes have half).
bool parece_texto(const char* datos, qsizetype n) {
    qsizetype altos = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = uint8_t(datos[i]);
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n') return false;
        if (b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) return false;
        if (b >= 0x80) ++altos;
    }
    return altos * 4 <= n;
}

} // namespace

QString Top_Cabecera_Extracto(const char* datos, qsizetype n) {
    if (!parece_texto(datos, std::min<qsizetype>(n, Top_Muestra_Texto))) return QString();
    QString r;
    for (qsizetype i = 0; i < std::min<qsizetype>(n, Top_Cabecera_Largo); ++i) {
        const char c = datos[i];
        if (c == ',' || c == '\r' || c == '\n') break;
        r += Cp1252_Decodifica(&datos[i], 1);
    }
    // Letters of any language, digits, blanks and the ASCII signs read as text; a sign beyond
    // ASCII that is no letter ("¶", "³", "Ÿ") says the bytes are not text.
    for (QChar c : r)
        if (!(c.isLetterOrNumber() || (c.unicode() >= 0x20 && c.unicode() < 0x7F))) return QString();
    return r.trimmed();
}

namespace {

// The header test and the body, from any reader; `n` is the whole size.
Top_Lectura lee(Lector& io, qint64 n) {
    Top_Lectura r;
    const qsizetype nc = qsizetype(std::min<qint64>(n, Top_Cabecera_Largo));
    const qsizetype nm = qsizetype(std::min<qint64>(n, Top_Muestra_Texto));
    const char* cabecera = nullptr;
    if (n > 0 && !protegido(r.error, [&] { cabecera = io.Mira(nm); })) return r;
    r.version = Top_Cabecera(cabecera, nc);
    switch (r.version) {
    case Top_Version::Vacio:
        r.error = QStringLiteral("Fichero vacío ");
        return r;
    case Top_Version::No_Valido:
        r.error = QStringLiteral("Fichero no valido ");
        if (const QString extracto = Top_Cabecera_Extracto(cabecera, nm); !extracto.isEmpty())
            r.error += QStringLiteral(" >> ") + extracto;
        return r;
    case Top_Version::V700:
        r.error = QStringLiteral("Versión de fichero no admitida: ") + QLatin1String(Top_Cabecera_700);
        return r;
    default:
        break;
    }
    r.ok = protegido(r.error, [&] {
        for (int i = 0; i < Top_Cabecera_Largo; ++i) {
            uint8_t b = 0;
            io(b);
        }
        if (r.version == Top_Version::V120) {
            Dibujo_Antiguo a;
            io.dibujo = 1;
            io_antiguo(io, a);
            repara_capa_actual(a.Capas);
            r.antiguo = std::move(a);
            return;
        }
        Documento doc;
        io.cuenta_de = "dibujos";
        io(doc.NDibujos);
        if (doc.NDibujos < 0) io.negativa(doc.NDibujos);
        io(doc.Dibujo_Actual);
        int32_t cuenta = 0;
        if (!io.descriptor(cuenta, kMinDibujo, doc.NDibujos) || cuenta < 1)
            io.falla(QStringLiteral("tabla de dibujos vacía"));
        doc.Dibujos.Redim(cuenta - 1);
        auto d = doc.Dibujos.Datos_Escritura();
        for (int32_t i = 0; i < cuenta; ++i) {
            io.dibujo = i;
            io_dibujo(io, d[size_t(i)]);
        }
        // The table keeps exactly NDibujos+1 records: records beyond the count are not the work's.
        if (cuenta - 1 > doc.NDibujos) doc.Dibujos.Redim_Preserve(doc.NDibujos);
        for (int32_t i = 1; i <= doc.NDibujos; ++i) repara_capa_actual(doc.Dibujos[i].Capas);
        doc.Dibujo_Actual = doc.NDibujos > 0 ? std::clamp(doc.Dibujo_Actual, 1, doc.NDibujos) : 0;
        r.documento = std::move(doc);
    });
    return r;
}

} // namespace

Top_Lectura Top_Lee(const char* datos, qsizetype n) {
    Lector io(datos, n);
    return lee(io, n);
}

bool Top_Lee_Dibujo(const char* datos, qsizetype n, Dibujo& d, QString& error) {
    Lector io(datos, n);
    Dibujo nuevo;
    io.dibujo = 0;
    if (!protegido(error, [&] { io_dibujo(io, nuevo); })) return false;
    repara_capa_actual(nuevo.Capas);
    d = std::move(nuevo);
    return true;
}

namespace {

qsizetype estimacion(const Dibujo& d) {
    const auto& p = d.Puntos;
    return kMinDibujo + qsizetype(p.PtoX.Tamano()) * 40 + qsizetype(p.PtoNum.Tamano()) * 8 + qsizetype(d.Triangulos.Tri1.Tamano()) * 12 +
           qsizetype(d.Polilineas.Poli_Datos.Tamano()) * 40 + qsizetype(d.Textos.Texto_Datos.Tamano()) * 140 +
           d.Dibujo_Opciones.size();
}

} // namespace

namespace {

// The hidden data drawing as it is written: its slots up to the last one in use. In memory it
// holds 1000 point and 1000 text slots, nearly all empty, which would make every work 130 kB
// larger; opening a work sizes them to 1000 again, and a reader that finds fewer slots treats
// the missing ones as empty.
Dibujo datos1_recortado(const Dibujo& d) {
    Dibujo r = d;
    const Conjunto_Puntos& p = d.Puntos;
    auto usado = [&](int32_t i) {
        auto no_vacio = [i](const auto& a) {
            using T = std::decay_t<decltype(a.Datos()[0])>;
            return i <= a.Limite_Superior() && !(a.Datos()[size_t(i)] == T{});
        };
        return no_vacio(p.PtoNum) || no_vacio(p.PtoX) || no_vacio(p.PtoY) || no_vacio(p.PtoZ) ||
               no_vacio(p.PtoCod) || no_vacio(p.PtoTxt) || no_vacio(p.PtoCapa);
    };
    int32_t np = std::clamp(p.NPuntos, 0, ub(p.PtoX));
    while (np > 0 && !usado(np)) --np;
    if (np < p.NPuntos) {
        r.Puntos.NPuntos = np;
        Puntos_Arreglos_Redim_Preserve(r.Puntos, np);
    }
    const auto& t = d.Textos.Texto_Datos;
    int32_t nt = std::clamp(d.Textos.NTex, 0, ub(t));
    while (nt > 0 && t.Datos()[size_t(nt)] == Texto_Datos{}) --nt;
    if (nt < d.Textos.NTex) {
        r.Textos.NTex = nt;
        r.Textos.Texto_Datos.Redim_Preserve(nt);
    }
    return r;
}

// The header and the document through a writer.
void escribe_documento(Escritor& io, const Documento& doc) {
    const int32_t n = std::max(0, std::min(doc.NDibujos, doc.Dibujos.Limite_Superior()));
    std::array<char, Top_Cabecera_Largo> cab;
    std::memcpy(cab.data(), Top_Cabecera_600, Top_Cabecera_Largo);
    io(cab);
    int32_t nd = n, actual = doc.Dibujo_Actual, cuenta = n + 1, inferior = 0;
    uint16_t dims = 1;
    io(nd); io(actual); io(dims); io(cuenta); io(inferior);
    // Record 0 holds no drawing: written as held (empty in a work; the autosave copy keeps the
    // work's path there).
    Dibujo vacio;
    io.nombre_dibujo = QString();
    io_dibujo(io, doc.Dibujos.Limite_Superior() >= 0 ? const_cast<Dibujo&>(doc.Dibujos.Datos()[0]) : vacio);
    for (int32_t i = 1; i <= n; ++i) {
        Dibujo& d = const_cast<Dibujo&>(doc.Dibujos.Datos()[size_t(i)]);
        io.nombre_dibujo = d.Nombre;
        if (d.Tipo == tipos::Datos1) {
            Dibujo recortado = datos1_recortado(d);
            io_dibujo(io, recortado);
        } else {
            io_dibujo(io, d);
        }
    }
    io.Termina();
}

} // namespace

bool Top_Escribe(const Documento& doc, QByteArray& salida, QString& error, int* perdidos, QStringList* cortados) {
    QByteArray b;
    qsizetype total = 33 + kMinDibujo;
    for (int32_t i = 1; i <= std::min(doc.NDibujos, doc.Dibujos.Limite_Superior()); ++i)
        total += estimacion(doc.Dibujos.Datos()[size_t(i)]);
    b.resize(total);
    Escritor io(b);
    const bool ok = protegido(error, [&] { escribe_documento(io, doc); });
    if (perdidos) *perdidos = io.perdidos;
    if (cortados) *cortados = io.cortados;
    if (ok) salida = std::move(b);
    return ok;
}

namespace {

QString no_guardado(const QString& ruta, const QString& por_que) {
    return QStringLiteral("No se ha podido guardar ") + ruta + QStringLiteral(": ") + por_que;
}

// Writes through `escribe` into a temporary file renamed over `ruta` once complete, then syncs
// the folder so that the rename itself survives a power cut. Nothing replaces the previous file
// unless the whole of it was written.
template <class F>
bool guarda_atomico(const QString& ruta, QString& error, F&& escribe, const std::function<bool()>& antes = {}) {
    error.clear();
    QSaveFile f(ruta);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        error = no_guardado(ruta, Motivo_Escritura(f, errno));
        return false;
    }
    if (!escribe(f)) {
        if (error.isEmpty()) error = no_guardado(ruta, Motivo_Escritura(f, errno));
        f.cancelWriting();
        return false;
    }
    if (antes) {
        // On disk first, so that what is asked is the last thing before the rename.
        errno = 0;
        int r = f.flush() ? 0 : -1;
        if (r == 0) do {
                r = ::fsync(f.handle());
            } while (r != 0 && errno == EINTR);
        if (r != 0) {
            error = no_guardado(ruta, Motivo_Escritura(f, errno));
            f.cancelWriting();
            return false;
        }
        if (!antes()) {
            f.cancelWriting();
            return false;
        }
    }
    errno = 0;
    if (!f.commit()) {
        error = no_guardado(ruta, Motivo_Escritura(f, errno));
        return false;
    }
    QString por_que;
    if (!Carpeta_Sincroniza(ruta, &por_que)) {
        error = no_guardado(ruta, por_que);
        return false;
    }
    return true;
}

} // namespace

bool Top_Fichero_Guarda(const QString& ruta, const Documento& doc, QString& error, int* perdidos, QStringList* cortados,
                        const std::function<bool()>& antes_de_sustituir) {
    return guarda_atomico(
        ruta, error,
        [&](QSaveFile& f) {
            QByteArray b;
            b.resize(qsizetype(1) << 22);
            Escritor io(b, &f);
            const bool ok = protegido(error, [&] { escribe_documento(io, doc); });
            if (io.fallo_escritura) error = no_guardado(ruta, error);
            if (perdidos) *perdidos = io.perdidos;
            if (cortados) *cortados = io.cortados;
            return ok;
        },
        antes_de_sustituir);
}

bool Top_Escribe_Dibujo(const Dibujo& d, QByteArray& salida, QString& error, int* perdidos, QStringList* cortados) {
    QByteArray b;
    b.resize(estimacion(d));
    Escritor io(b);
    io.nombre_dibujo = d.Nombre;
    const bool ok = protegido(error, [&] {
        io_dibujo(io, const_cast<Dibujo&>(d));
        io.Termina();
    });
    if (perdidos) *perdidos = io.perdidos;
    if (cortados) *cortados = io.cortados;
    if (ok) salida = std::move(b);
    return ok;
}

Top_Lectura Top_Fichero_Lee(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        Top_Lectura r;
        r.error = QStringLiteral("No se puede abrir ") + ruta + QStringLiteral(": ") + f.errorString();
        return r;
    }
    // Read, never mapped: a mapped file that another program shortens while it is read (or a
    // network share that goes away) kills the reader with SIGBUS. A file that shrinks meanwhile
    // reads short and is reported as truncated; one that grows is read up to its first size.
    // An open work holds about its file's size in memory; the room asked for leaves space for
    // what the open builds beside it, and the pages of the arrays to come are faulted in ahead
    // on a thread of its own while the reader fills them.
    const Memoria_Preparada memoria(size_t(f.size()) * 3, size_t(f.size()));
    Lector io(f, f.size());
    Top_Lectura r = lee(io, f.size());
    if (!r.ok && f.error() != QFileDevice::NoError)
        r.error = QStringLiteral("No se puede leer ") + ruta + QStringLiteral(": ") + f.errorString();
    return r;
}

QByteArray Top_Fichero_Cabecera(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(Top_Cabecera_Largo);
}

bool Top_Fichero_Escribe(const QString& ruta, const QByteArray& bytes, QString& error) {
    return guarda_atomico(ruta, error, [&](QSaveFile& f) { return f.write(bytes) == bytes.size(); });
}

} // namespace qlm
