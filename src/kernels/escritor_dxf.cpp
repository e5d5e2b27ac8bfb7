#include "kernels/escritor_dxf.h"

#include "core/colores.h"
#include "core/en_paralelo.h"
#include "core/vector_sin_ceros.h"
#include "platform/cp1252.h"
#include "platform/escritura_directa.h"

#include <QFileDevice>
#include <QIODevice>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace qlm {

namespace {

// Characters a table name may not hold.
bool prohibido(QChar c) {
    static const QString p = QStringLiteral("<>/\\\":;?*|=`,");
    return c.unicode() < 32 || p.contains(c);
}

// Text as the file keeps it: Windows-1252 bytes, and any character that code page lacks as the
// format's \U+XXXX escape; line breaks become blanks.
std::string bytes_texto(const QString& s) {
    std::string r;
    r.reserve(size_t(s.size()));
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == u'\t') {
            r += ' ';
        } else if (u < 128) {
            r += char(u);
        } else {
            int perdidos = 0;
            const QByteArray b = Cp1252_Codifica(QString(c), &perdidos);
            if (perdidos == 0 && b.size() == 1) {
                r += b[0];
            } else {
                char e[12];
                std::snprintf(e, sizeof e, "\\U+%04X", unsigned(u));
                r += e;
            }
        }
    }
    return r;
}

// The nearest whole number, halves away from zero, as std::llround gives it, without the call:
// the part cut off by the conversion is exact for any value below 2^63 in size.
inline long long redondea(double x) {
    long long n = static_cast<long long>(x);
    const double f = x - static_cast<double>(n);
    if (f >= 0.5) ++n;
    else if (f <= -0.5) --n;
    return n;
}

// Decimal text of a number: up to six decimals without trailing zeros, "." as separator. Large
// values and values beyond what a whole count of micro-units holds go through the general form.
// The short form (a non-finite value is 0) at p, which must have room for 24 characters; false,
// with nothing written, for a value only the general form takes.
inline bool numero_corto(char*& p, double v) {
    if (!std::isfinite(v)) v = 0;
    if (!(std::fabs(v) < 9.0e12)) return false;
    long long n = redondea(v * 1e6);
    if (n < 0) {
        *p++ = '-';
        n = -n;
    }
    const long long ent = n / 1000000, fr = n % 1000000;
    p = std::to_chars(p, p + 16, ent).ptr;
    *p++ = '.';
    if (fr == 0) {
        *p++ = '0';
        return true;
    }
    long long x = fr;
    for (int i = 5; i >= 0; --i) {
        p[i] = char('0' + x % 10);
        x /= 10;
    }
    int k = 6;
    while (k > 0 && p[k - 1] == '0') --k;
    p += k;
    return true;
}

// A number's text in a slot of its own: its length and characters, or Solo_General when only
// the general form writes it.
struct Num_Texto {
    uint8_t n;
    char c[23];
};
constexpr uint8_t Solo_General = 0xFF;

inline void num_texto(Num_Texto& t, double v) {
    char b[32];
    char* p = b;
    if (!numero_corto(p, v) || p - b > 23) {
        t.n = Solo_General;
        return;
    }
    t.n = uint8_t(p - b);
    std::memcpy(t.c, b, size_t(p - b));
}

void numero(std::string& out, double v) {
    char b[400];   // room for the fixed form of any double
    char* p = b;
    if (!numero_corto(p, v)) p = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed).ptr;
    out.append(b, p);
}

// The painters' line types by number, and their patterns.
struct Tipo_Linea {
    const char* nombre;
    const char* descripcion;
    std::vector<double> trazos;
};
const std::vector<Tipo_Linea>& tipos_linea() {
    static const std::vector<Tipo_Linea> t = {
        {"CONTINUOUS", "Solid line", {}},
        {"DASHED", "__ __ __ __", {0.5, -0.25}},
        {"DOT", ". . . . . .", {0.0, -0.25}},
        {"DASHDOT", "__ . __ . __", {0.5, -0.25, 0.0, -0.25}},
        {"DIVIDE", "__ . . __ . .", {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
    };
    return t;
}

} // namespace

int32_t Color_DXF(int32_t rgb) { return Color_ACI_Cercano(rgb); }

QString Dxf_Nombre_Tabla(const QString& nombre) {
    QString r = nombre.trimmed();
    for (QChar& c : r)
        if (prohibido(c)) c = u'_';
    return r.isEmpty() ? QStringLiteral("0") : r;
}

Escritor_DXF::Escritor_DXF(QIODevice& destino) : destino_(&destino) {}

Escritor_DXF::~Escritor_DXF() = default;

bool Escritor_DXF::sale(const char* p, size_t n) {
    if (directa_) return directa_->Escribe(p, n);
    return destino_->write(p, qint64(n)) == qint64(n);
}

void Escritor_DXF::codigo(int c) {
    // The codes written, right-aligned in three places as CAD programs write them.
    static const auto tabla = [] {
        std::array<std::array<char, 8>, 1072> t{};
        for (size_t i = 0; i < t.size(); ++i) std::snprintf(t[i].data(), t[i].size(), "%3d\r\n", int(i));
        return t;
    }();
    if (c >= 0 && size_t(c) < tabla.size()) {
        const char* t = tabla[size_t(c)].data();
        buf_.append(t, c >= 1000 ? 6 : 5);
        return;
    }
    char b[16];
    const int n = std::snprintf(b, sizeof b, "%3d\r\n", c);
    buf_.append(b, size_t(n));
}

void Escritor_DXF::par(int c, const char* s) {
    codigo(c);
    buf_ += s;
    buf_ += "\r\n";
}

void Escritor_DXF::par(int c, const QString& s) {
    codigo(c);
    buf_ += bytes_texto(s);
    buf_ += "\r\n";
}

void Escritor_DXF::par(int c, double v) {
    codigo(c);
    numero(buf_, v);
    buf_ += "\r\n";
}

void Escritor_DXF::par_entero(int c, int64_t v) {
    codigo(c);
    char b[24];
    auto [p, ec] = std::to_chars(b, b + sizeof b, v);
    buf_.append(b, p);
    buf_ += "\r\n";
}

void Escritor_DXF::capa_color(const QString& capa, int32_t color) {
    // Copies of one name share their characters: most entities end here at the first test.
    if (ultima_capa_bytes_.empty() || (capa.constData() != ultima_capa_.constData() && capa != ultima_capa_)) {
        ultima_capa_ = capa;
        ultima_capa_bytes_ = bytes_texto(Dxf_Nombre_Tabla(capa));
    }
    codigo(8);
    buf_ += ultima_capa_bytes_;
    buf_ += "\r\n";
    if (color >= 1 && color <= 255) par_entero(62, color);
    ++cuenta_;
    vuelca(false);
}

void Escritor_DXF::vuelca(bool todo) {
    if (!destino_ || (buf_.size() < (size_t(4) << 20) && !todo)) return;
    if (!buf_.empty() && !sale(buf_.data(), buf_.size())) ok_ = false;
    buf_.clear();
}

void Escritor_DXF::Abrir(const Dxf_Tablas& t) {
    // A new file, empty and written from its start, goes straight to the disk: nothing has been
    // written through the device, so its own buffer holds nothing.
    auto* f = qobject_cast<QFileDevice*>(destino_);
    if (f && f->handle() >= 0 && f->pos() == 0 && f->size() == 0 && !(f->openMode() & QIODevice::Append)) {
        directa_ = std::make_unique<Escritura_Directa>(f->handle());
        if (!directa_->Directa()) directa_.reset();
    }
    buf_.reserve(size_t(4) << 20);
    par(0, "SECTION");
    par(2, "HEADER");
    par(9, "$ACADVER");
    par(1, "AC1009");
    par(9, "$DWGCODEPAGE");
    par(3, "ANSI_1252");
    par(9, "$INSBASE");
    par(10, 0.0), par(20, 0.0), par(30, 0.0);
    par(9, "$EXTMIN");
    par(10, t.XMin), par(20, t.YMin), par(30, 0.0);
    par(9, "$EXTMAX");
    par(10, t.XMax), par(20, t.YMax), par(30, 0.0);
    par(0, "ENDSEC");

    par(0, "SECTION");
    par(2, "TABLES");

    const auto& lt = tipos_linea();
    par(0, "TABLE");
    par(2, "LTYPE");
    par_entero(70, int64_t(lt.size()));
    for (const Tipo_Linea& l : lt) {
        par(0, "LTYPE");
        par(2, l.nombre);
        par_entero(70, 0);
        par(3, l.descripcion);
        par_entero(72, 65);
        par_entero(73, int64_t(l.trazos.size()));
        double total = 0;
        for (double d : l.trazos) total += std::fabs(d);
        par(40, total);
        for (double d : l.trazos) par(49, d);
    }
    par(0, "ENDTAB");

    // Layer "0" first and the export's own layers after the drawing's, each name once (names
    // compare without case, as CAD programs compare them).
    std::vector<Dxf_Capa> capas;
    QStringList vistas;
    auto anade = [&](const Dxf_Capa& c) {
        Dxf_Capa d = c;
        d.Nombre = Dxf_Nombre_Tabla(c.Nombre);
        const QString k = d.Nombre.toUpper();
        if (vistas.contains(k)) return;
        vistas << k;
        capas.push_back(d);
    };
    anade({QStringLiteral("0"), Color_Blanco, 0, true});
    for (const Dxf_Capa& c : t.Capas) anade(c);
    anade({QStringLiteral("Cv"), Color_ACI_RGB(t.Color_Cv), 0, true});
    anade({QStringLiteral("Cvd"), Color_ACI_RGB(t.Color_Cvd), 0, true});
    anade({QStringLiteral("TRI"), Color_ACI_RGB(t.Color_TRI), 0, true});
    anade({QStringLiteral("FLECHAS_PTE"), Color_Blanco, 0, true});
    par(0, "TABLE");
    par(2, "LAYER");
    par_entero(70, int64_t(capas.size()));
    for (size_t i = 0; i < capas.size(); ++i) {
        const Dxf_Capa& c = capas[i];
        par(0, "LAYER");
        par(2, c.Nombre);
        par_entero(70, 0);
        // The table's own colour numbers for Cv, Cvd and TRI; the nearest palette colour elsewhere.
        int32_t n = Color_DXF(c.Color);
        if (c.Nombre == QLatin1String("Cv")) n = t.Color_Cv;
        else if (c.Nombre == QLatin1String("Cvd")) n = t.Color_Cvd;
        else if (c.Nombre == QLatin1String("TRI")) n = t.Color_TRI;
        else if (c.Nombre == QLatin1String("FLECHAS_PTE")) n = 7;
        if (n < 1 || n > 255) n = 7;
        par_entero(62, c.Activa ? n : -n);
        const size_t tipo = c.Tipo >= 0 && size_t(c.Tipo) < lt.size() ? size_t(c.Tipo) : 0;
        par(6, lt[tipo].nombre);
    }
    par(0, "ENDTAB");

    QStringList estilos{QStringLiteral("STANDARD"), QStringLiteral("Txt")};
    for (const QString& e : t.Estilos) {
        const QString n = Dxf_Nombre_Tabla(e.isEmpty() ? QStringLiteral("Txt") : e);
        bool hay = false;
        for (const QString& x : estilos) hay = hay || x.compare(n, Qt::CaseInsensitive) == 0;
        if (!hay) estilos << n;
    }
    par(0, "TABLE");
    par(2, "STYLE");
    par_entero(70, estilos.size());
    for (const QString& e : estilos) {
        par(0, "STYLE");
        par(2, e);
        par_entero(70, 0);
        par(40, 0.0);
        par(41, 1.0);
        par(50, 0.0);
        par_entero(71, 0);
        par(42, 2.5);
        const bool txt = e == QLatin1String("STANDARD") || e == QLatin1String("Txt");
        par(3, txt ? QStringLiteral("txt") : e.toLower().remove(u' ') + QStringLiteral(".ttf"));
        par(4, "");
    }
    par(0, "ENDTAB");
    par(0, "ENDSEC");

    par(0, "SECTION");
    par(2, "BLOCKS");
    en_bloques_ = true;
    vuelca(false);
}

void Escritor_DXF::Bloque_Inicio(const QString& nombre, const QString& capa, double x, double y) {
    par(0, "BLOCK");
    par(8, Dxf_Nombre_Tabla(capa));
    par(2, Dxf_Nombre_Tabla(nombre));
    par_entero(70, 0);
    par(10, x), par(20, y), par(30, 0.0);
    par(3, Dxf_Nombre_Tabla(nombre));
}

void Escritor_DXF::Bloque_Fin(const QString& capa) {
    par(0, "ENDBLK");
    par(8, Dxf_Nombre_Tabla(capa));
}

void Escritor_DXF::Entidades() {
    if (en_entidades_) return;
    if (en_bloques_) par(0, "ENDSEC");
    en_bloques_ = false;
    par(0, "SECTION");
    par(2, "ENTITIES");
    en_entidades_ = true;
}

void Escritor_DXF::Punto(double x, double y, double z, const QString& capa, int32_t color) {
    par(0, "POINT");
    capa_color(capa, color);
    par(10, x), par(20, y), par(30, z);
}

void Escritor_DXF::Texto(const QString& texto, double x, double y, double giro_gon, const QString& capa,
                         int32_t color, double altura, const QString& estilo, bool arriba) {
    par(0, "TEXT");
    capa_color(capa, color);
    par(10, x), par(20, y), par(30, 0.0);
    par(40, altura > 0 ? altura : 1.0);
    par(1, texto);
    double g = std::fmod(90.0 - giro_gon * 0.9, 360.0);
    if (g < 0) g += 360;
    if (std::fabs(g) > 1e-9 && std::fabs(g - 360) > 1e-9) par(50, g);
    par(7, Dxf_Nombre_Tabla(estilo.trimmed().isEmpty() ? QStringLiteral("Txt") : estilo.trimmed()));
    if (arriba) {
        par(11, x), par(21, y), par(31, 0.0);
        par_entero(73, 3);
    }
}

void Escritor_DXF::Polilinea(const double* x, const double* y, const double* z, int32_t n, const QString& capa,
                             int32_t color, bool tres_d, bool cerrada) {
    if (n < 2) return;
    par(0, "POLYLINE");
    capa_color(capa, color);
    par_entero(66, 1);
    par(10, 0.0), par(20, 0.0), par(30, 0.0);
    par_entero(70, (tres_d ? 8 : 0) | (cerrada ? 1 : 0));
    const QString c = Dxf_Nombre_Tabla(capa);
    for (int32_t i = 0; i < n; ++i) {
        par(0, "VERTEX");
        par(8, c);
        par(10, x[i]), par(20, y[i]), par(30, tres_d && z ? z[i] : 0.0);
        if (tres_d) par_entero(70, 32);
    }
    par(0, "SEQEND");
    par(8, c);
}

void Escritor_DXF::Arco(double cx, double cy, double cz, double r, double a1, double a2, const QString& capa,
                        int32_t color) {
    par(0, "ARC");
    capa_color(capa, color);
    par(10, cx), par(20, cy), par(30, cz);
    par(40, r);
    par(50, a1);
    par(51, a2);
}

void Escritor_DXF::Circulo(double cx, double cy, double cz, double r, const QString& capa, int32_t color) {
    par(0, "CIRCLE");
    capa_color(capa, color);
    par(10, cx), par(20, cy), par(30, cz);
    par(40, r);
}

void Escritor_DXF::Cara3D(const double* x, const double* y, const double* z, const QString& capa, int32_t color) {
    par(0, "3DFACE");
    capa_color(capa, color);
    for (int i = 0; i < 4; ++i) par(10 + i, x[i]), par(20 + i, y[i]), par(30 + i, z[i]);
}

void Escritor_DXF::Caras3D_Triangulos(std::span<const int32_t> t1, std::span<const int32_t> t2,
                                      std::span<const int32_t> t3, std::span<const double> x,
                                      std::span<const double> y, std::span<const double> z, bool tres_d,
                                      const QString& capa, int32_t color, const std::function<void(int64_t)>& avance) {
    const size_t nt = std::min({t1.size(), t2.size(), t3.size()});
    const int64_t np = int64_t(std::min({x.size(), y.size(), z.size()}));
    // What each face begins with, as Cara3D writes it.
    std::string cabeza;
    cabeza.swap(buf_);
    par(0, "3DFACE");
    codigo(8);
    buf_ += bytes_texto(Dxf_Nombre_Tabla(capa));
    buf_ += "\r\n";
    if (color >= 1 && color <= 255) par_entero(62, color);
    cabeza.swap(buf_);
    vuelca(true);
    if (!ok_) return;

    // Each face is a pure function of its triangle: runs of triangles are written on a few threads.
    static constexpr char codigos[12][6] = {" 10\r\n", " 20\r\n", " 30\r\n", " 11\r\n", " 21\r\n", " 31\r\n",
                                            " 12\r\n", " 22\r\n", " 32\r\n", " 13\r\n", " 23\r\n", " 33\r\n"};
    // A model's point is a corner of about six faces: with many faces, each point's coordinates
    // are put in text once (on the threads) and the faces copy the texts of their corners.
    const size_t columnas = tres_d ? 3 : 2;
    Vector_Sin_Ceros<Num_Texto> textos_punto;
    if (nt >= 65536 && nt * 2 >= size_t(np) && np > 0) {
        textos_punto.resize(size_t(np) * columnas);
        const size_t hilos = Hilos_Disponibles(4);
        En_Paralelo(hilos, [&](size_t h) {
            const size_t desde = size_t(np) * h / hilos, hasta = size_t(np) * (h + 1) / hilos;
            for (size_t q = desde; q < hasta; ++q) {
                Num_Texto* t = textos_punto.data() + q * columnas;
                num_texto(t[0], x[q]);
                num_texto(t[1], y[q]);
                if (tres_d) num_texto(t[2], z[q]);
            }
        });
    }
    const Num_Texto* tp = textos_punto.empty() ? nullptr : textos_punto.data();
    auto tramo = [&](size_t desde, size_t hasta, std::string& out) {
        int64_t hechas = 0;
        std::string lento;
        for (size_t t = desde; t < hasta; ++t) {
            const int32_t v[3] = {t1[t], t2[t], t3[t]};
            if (v[0] < 1 || v[1] < 1 || v[2] < 1 || v[0] >= np || v[1] >= np || v[2] >= np) continue;
            ++hechas;
            // Room for the 23 characters of a slot copied whole after the last number.
            char cara[12 * 32 + 32];
            char* p = cara;
            bool corto = true;
            if (tp) {
                for (int k = 0; k < 4 && corto; ++k) {
                    const Num_Texto* c = tp + size_t(v[std::min(k, 2)]) * columnas;
                    for (int j = 0; j < 3; ++j) {
                        std::memcpy(p, codigos[k * 3 + j], 5);
                        p += 5;
                        if (j == 2 && !tres_d) {
                            std::memcpy(p, "0.0", 3);
                            p += 3;
                        } else if (c[j].n == Solo_General) {
                            corto = false;
                            break;
                        } else {
                            std::memcpy(p, c[j].c, sizeof c[j].c);
                            p += c[j].n;
                        }
                        *p++ = '\r', *p++ = '\n';
                    }
                }
            } else {
                for (int k = 0; k < 12 && corto; ++k) {
                    const size_t q = size_t(v[std::min(k / 3, 2)]);
                    const double c = k % 3 == 0 ? x[q] : k % 3 == 1 ? y[q] : tres_d ? z[q] : 0.0;
                    std::memcpy(p, codigos[k], 5);
                    p += 5;
                    corto = numero_corto(p, c);
                    *p++ = '\r', *p++ = '\n';
                }
            }
            out += cabeza;
            if (corto) {
                out.append(cara, size_t(p - cara));
                continue;
            }
            lento.clear();
            for (int k = 0; k < 12; ++k) {
                const size_t q = size_t(v[std::min(k / 3, 2)]);
                lento.append(codigos[k], 5);
                numero(lento, k % 3 == 0 ? x[q] : k % 3 == 1 ? y[q] : tres_d ? z[q] : 0.0);
                lento += "\r\n";
            }
            out += lento;
        }
        return hechas;
    };
    rondas(nt, 16384, cabeza.size() + 12 * 28, tramo, avance);
}

template <class F>
void Escritor_DXF::rondas(size_t n, size_t tramo_items, size_t bytes_item, F&& tramo,
                          const std::function<void(int64_t)>& avance) {
    vuelca(true);
    if (!ok_) return;
    // The texts of one round are written while the caller's thread hands the round before them
    // to the device, in order.
    const size_t hilos = Hilos_Disponibles(4);
    // The texts stay with the writer, so that the next family reuses their memory.
    auto& textos = textos_;
    for (auto& t : textos) {
        t.resize(hilos);
        // Room for a whole run at once: no text is copied as it grows, and memory only taken is
        // not yet touched. The points' texts are then large enough for the faces'.
        for (std::string& s : t)
            if (s.capacity() < tramo_items * bytes_item) s.reserve(tramo_items * bytes_item);
    }
    std::vector<int64_t> cuentas[2] = {std::vector<int64_t>(hilos), std::vector<int64_t>(hilos)};
    auto entrega = [&](int lado) {
        for (size_t h = 0; h < hilos; ++h) {
            cuenta_ += cuentas[lado][h];
            cuentas[lado][h] = 0;
            std::string& s = textos[lado][h];
            if (ok_ && !s.empty() && !sale(s.data(), s.size())) ok_ = false;
            s.clear();
        }
    };
    const size_t ronda = tramo_items * hilos;
    int lado = 0;
    for (size_t ini = 0; ini < n && ok_; ini += ronda, lado = 1 - lado) {
        En_Paralelo(hilos + 1, [&](size_t h) {
            if (h == 0) return entrega(1 - lado);
            const size_t a = std::min(n, ini + (h - 1) * tramo_items), b = std::min(n, a + tramo_items);
            std::string& out = textos[lado][h - 1];
            out.clear();
            cuentas[lado][h - 1] = tramo(a, b, out);
        });
        if (avance) avance(int64_t(std::min(n, ini + ronda)));
    }
    entrega(1 - lado);
}

void Escritor_DXF::En_Tramos(int64_t n, const std::function<void(int64_t, int64_t, Escritor_DXF&)>& escribe,
                             const std::function<void(int64_t)>& avance) {
    if (n <= 0) return;
    rondas(size_t(n), 65536, 96, [&](size_t desde, size_t hasta, std::string& out) {
        Escritor_DXF parte;
        parte.en_entidades_ = en_entidades_;
        parte.en_bloques_ = en_bloques_;
        parte.buf_.swap(out);
        escribe(int64_t(desde), int64_t(hasta), parte);
        parte.buf_.swap(out);
        return parte.cuenta_;
    }, avance);
}

void Escritor_DXF::Insertar(const QString& nombre, const QString& capa, double x, double y, double giro,
                            double escala) {
    par(0, "INSERT");
    capa_color(capa, 256);
    par(2, Dxf_Nombre_Tabla(nombre));
    par(10, x), par(20, y), par(30, 0.0);
    if (escala != 1 && escala > 0) par(41, escala), par(42, escala), par(43, escala);
    if (giro != 0) par(50, giro);
}

bool Escritor_DXF::Cerrar() {
    if (!en_entidades_) Entidades();
    par(0, "ENDSEC");
    par(0, "EOF");
    vuelca(true);
    if (directa_) {
        if (!directa_->Cierra()) ok_ = false;
        directa_.reset();
    }
    return ok_;
}

} // namespace qlm
