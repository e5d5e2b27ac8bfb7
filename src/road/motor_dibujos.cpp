// The drawings the section builder makes from a profile or a section: the longitudinal drawing of
// the terrain along a polyline and the PERFIL drawing of one cross section.
#include "core/numeros_texto.h"
#include "platform/picture.h"
#include "road/dibujo_nuevo.h"
#include "road/motor_transversales.h"

#include <algorithm>
#include <cmath>

namespace qlm {

namespace {

constexpr int32_t Motor_Verde = RGB(0, 255, 0);
constexpr int32_t Motor_Blanco = RGB(255, 255, 255);
constexpr int32_t Motor_Rojo = RGB(255, 0, 0);
constexpr int32_t Motor_Gris = RGB(128, 128, 128);
constexpr int32_t Motor_Naranja = RGB(255, 140, 0);

// At most this many grid lines each way: a tiny interval on a long profile takes a multiple.
constexpr double Lineas_Maximas = 500;

double paso_rejilla(double paso, double largo) {
    if (!(paso > 0)) return 0;
    while (largo / paso > Lineas_Maximas) paso *= 10;
    return paso;
}

struct Extension {
    double dmin = 0, dmax = 0, zmin = 0, zmax = 0;
    bool hay = false;
    void mete(double d, double z) {
        if (!hay) {
            dmin = dmax = d;
            zmin = zmax = z;
            hay = true;
            return;
        }
        dmin = std::min(dmin, d);
        dmax = std::max(dmax, d);
        zmin = std::min(zmin, z);
        zmax = std::max(zmax, z);
    }
};

Extension extension(const Perfil_Datos& r) {
    Extension e;
    for (int32_t i = 1; i <= r.NPerfil; ++i) e.mete(r.Perfil_D[i], r.Perfil_Z[i]);
    for (int32_t k = 1; k <= r.NTramos; ++k) {
        e.mete(r.Tramo_D1[k], r.Tramo_Z1[k]);
        e.mete(r.Tramo_D2[k], r.Tramo_Z2[k]);
    }
    return e;
}

// The spans as two-vertex lines on `capa`, each in its span's colour.
void tramos(Dibujo_Nuevo& b, const Perfil_Datos& r, int32_t capa) {
    for (int32_t k = 1; k <= r.NTramos; ++k) {
        const int32_t p = b.Punto(r.Tramo_D1[k], r.Tramo_Z1[k], 0, QString(), capa);
        const int32_t q = b.Punto(r.Tramo_D2[k], r.Tramo_Z2[k], 0, QString(), capa);
        b.Poli({0, p, q}, capa, 0, r.Tramo_Color[k]);
    }
}

// Grid lines over [d0, d1] × [z0, z1] at the record's intervals, with their labels of height h.
// A step too small to move coordinates that large ends the lines instead of looping for ever.
void rejilla(Dibujo_Nuevo& b, const Perfil_Datos& r, double d0, double d1, double z0, double z1, double h,
             int32_t capa, int32_t capa_textos, bool pk) {
    const double ph = paso_rejilla(r.P_CuH, d1 - d0), pv = paso_rejilla(r.P_CuV, z1 - z0);
    if (ph > 0)
        for (double x = std::ceil(d0 / ph) * ph; x <= d1 + 1e-9 && x + ph != x; x += ph) {
            b.Linea(x, z0, x, z1, capa);
            b.Texto(pk ? Formato_PK(x) : Formato_Num(x, 2), x + h / 2, z0 - h / 2, -100, h, capa_textos);
        }
    if (pv > 0)
        for (double z = std::ceil(z0 / pv) * pv; z <= z1 + 1e-9 && z + pv != z; z += pv) {
            b.Linea(d0, z, d1, z, capa);
            b.Texto(Formato_Num(z, 2), d0 - 6 * h, z + h / 2, 0, h, capa_textos);
        }
}

double datum(double zmin, double paso) {
    if (paso > 0) return std::floor(zmin / paso) * paso - paso;
    return std::floor(zmin) - 1;
}

void muestra_todo(Dibujo& d) {
    auto& v = d.Visualizacion.Ver_Flags;
    v.Puntos_Ver() = 1;
    v.Textos_Ver() = 1;
    v.Polilineas_Ver = 1;
    d.Visualizacion.Vista_Estado.K = 1;
}

} // namespace

Dibujo Motor_Transversales::Longitudinal_Dibujo(const Perfil_Datos& r, const QString& titulo,
                                                const Arreglo<Capa_Datos>&) const {
    Dibujo_Nuevo b(QStringLiteral("LONGITUDINAL"), titulo);
    const int32_t terreno = b.Capa(QStringLiteral("Terreno"), Motor_Verde, 2);
    const int32_t cuadricula = b.Capa(QStringLiteral("Cuadricula"), r.P_CuC > 0 ? r.P_CuC : Motor_Gris, 1);
    const int32_t textos = b.Capa(QStringLiteral("Textos"), Motor_Blanco, 1);
    const int32_t bim = b.Capa(QStringLiteral("BIM"), Motor_Blanco, 2);
    std::vector<int32_t> v{0};
    for (int32_t i = 1; i <= r.NPerfil; ++i) v.push_back(b.Punto(r.Perfil_D[i], r.Perfil_Z[i], 0, QString(), terreno));
    if (r.NPerfil >= 2) b.Poli(v, terreno, -300);
    tramos(b, r, bim);
    const Extension e = extension(r);
    if (e.hay) {
        const double h = r.P_HRo > 0 ? r.P_HRo : 1;
        const double z0 = datum(e.zmin, r.P_CuV), ztop = e.zmax + std::max(r.P_CuV, 2 * h);
        rejilla(b, r, e.dmin, e.dmax, z0, ztop, h, cuadricula, textos, true);
        // The start and end texts: their third points stand on the datum, which the grade-line
        // markers take as their base level.
        b.Texto(QStringLiteral("INICIO"), e.dmin, ztop + h, 0, h, textos);
        b.Texto_Ultimo().X3 = e.dmin;
        b.Texto_Ultimo().Y3 = z0;
        b.Texto(QStringLiteral("FINAL"), e.dmax, ztop + h, 0, h, textos);
        b.Texto_Ultimo().X3 = e.dmax;
        b.Texto_Ultimo().Y3 = z0;
    }
    Dibujo d = b.Termina();
    muestra_todo(d);
    return d;
}

namespace {

// One terrain line of a section drawing: its cut and its layer's name and colour.
struct Terreno_Seccion {
    const Perfil_Datos* r;
    QString capa;
    int32_t color;
};

// The section drawing of one or two terrains cut along the same line (settings, axis point and
// ends from `r`): the terrain points first, each line's in increasing offset, and each line as the
// next polyline; then the spans of `r`, the texts (name, datum), axis, grid and labels.
Dibujo seccion_dibujo(const std::vector<Terreno_Seccion>& terrenos, const Perfil_Datos& r, const QString& nombre,
                      int32_t eje) {
    Dibujo_Nuevo b(QStringLiteral("PERFIL"), nombre);
    bool hay = r.NTramos >= 1;
    for (const Terreno_Seccion& t : terrenos) hay = hay || t.r->NPerfil >= 2;
    if (!hay) {
        Dibujo vacio = b.Termina();
        vacio.Nombre.clear();
        return vacio;
    }
    std::vector<int32_t> capas;
    for (const Terreno_Seccion& t : terrenos) capas.push_back(b.Capa(t.capa, t.color, 2));
    const int32_t cuadricula = b.Capa(QStringLiteral("Cuadricula"), r.P_CuC > 0 ? r.P_CuC : Motor_Gris, 1);
    const int32_t textos = b.Capa(QStringLiteral("Textos"), Motor_Blanco, 1);
    const int32_t bim = b.Capa(QStringLiteral("BIM"), Motor_Blanco, 2);
    const int32_t ejes = b.Capa(QStringLiteral("Eje"), Motor_Rojo, 1);
    std::vector<std::vector<int32_t>> lineas;
    Extension e = extension(r);
    for (size_t k = 0; k < terrenos.size(); ++k) {
        const Perfil_Datos& t = *terrenos[k].r;
        std::vector<int32_t> v{0};
        for (int32_t i = 1; i <= t.NPerfil; ++i) {
            v.push_back(b.Punto(t.Perfil_D[i], t.Perfil_Z[i], 0, QString(), capas[k]));
            e.mete(t.Perfil_D[i], t.Perfil_Z[i]);
        }
        lineas.push_back(std::move(v));
    }
    for (size_t k = 0; k < terrenos.size(); ++k)
        if (lineas[k].size() > 2) b.Poli(lineas[k], capas[k], 0);
    tramos(b, r, bim);

    const double h = r.P_HRo > 0 ? r.P_HRo : 1;
    const double d0 = std::min({e.dmin, -r.P_Izq, 0.0}), d1 = std::max({e.dmax, r.P_Dch, 0.0});
    const double z0 = datum(std::min(e.zmin, r.Eje_Z), r.P_CuV), ztop = std::max(e.zmax, r.Eje_Z) + 2 * h;
    // Text 1 the section's name over it, text 2 the datum: the area labels stand at its X.
    b.Texto(nombre, (d0 + d1) / 2 - 2 * h * nombre.size() / 3, ztop + h, 0, 1.5 * h, textos);
    b.Texto(QStringLiteral("PC= ") + Formato_Num(z0, 2), d0, z0 + 0.2 * h, 0, h, textos);
    if (r.P_PcE == 1 || r.P_PcE == -1) {
        b.Linea(d0, z0, d1, z0, cuadricula);
        b.Linea(0, z0, 0, ztop, ejes);
        b.Texto(QStringLiteral("Z= ") + Formato_Num(r.Eje_Z, 3), h / 2, r.Eje_Z + h / 2, 0, h, textos);
    }
    if (r.P_CDb != 0) rejilla(b, r, d0, d1, z0, ztop - 2 * h, h, cuadricula, textos, false);
    if (r.P_NPe == 1 || r.P_NPe == -1) b.Texto(nombre, d0, z0 - 3 * h, 0, h, textos);

    Dibujo d = b.Termina();
    auto& pb = d.Perfil_Bloque;
    pb.Eje = eje;
    pb.Valores[1] = r.Eje_Z;
    pb.Datos = {r.X1, r.Y1, r.Eje_X, r.Eje_Y, r.X2, r.Y2};
    muestra_todo(d);
    return d;
}

} // namespace

Dibujo Motor_Transversales::Seccion_Crea_Dibujo(const Perfil_Datos& r, const QString& nombre,
                                                const Arreglo<Capa_Datos>&, int32_t eje) const {
    return seccion_dibujo({{&r, QStringLiteral("Terreno"), Motor_Verde}}, r, nombre, eje);
}

Dibujo Motor_Transversales::Seccion_Crea_Dibujo_2MDT(const Perfil_Datos& inicial, const Perfil_Datos& final,
                                                     const QString& nombre, int32_t eje) const {
    return seccion_dibujo({{&inicial, QStringLiteral("Terreno_inicial"), Motor_Verde},
                           {&final, QStringLiteral("Terreno_final"), Motor_Naranja}},
                          inicial, nombre, eje);
}

Dibujo Motor_Transversales::Longitudinal_Dibujo_2MDT(const Perfil_Datos& inicial, const Perfil_Datos& final,
                                                     const QString& titulo) const {
    Dibujo d = Longitudinal_Dibujo(inicial, titulo, Arreglo<Capa_Datos>());
    if (final.NPerfil < 2) return d;
    // The final terrain beside the initial one, on a layer of its own.
    auto& c = d.Capas;
    c.Capa_Datos.Redim_Preserve(++c.NCapas);
    Capa_Datos& capa = c.Capa_Datos[c.NCapas];
    capa.Nombre = QStringLiteral("Terreno_final");
    capa.Activa = -1;
    capa.Color = Motor_Naranja;
    capa.Grosor = 2;
    Entidades_Lote e;
    std::vector<int32_t> v{0};
    for (int32_t i = 1; i <= final.NPerfil; ++i)
        v.push_back(d.Puntos.NPuntos + e.Punto(QString(), final.Perfil_D[i], final.Perfil_Z[i], 0, QString(), c.NCapas));
    e.Poli(v, c.NCapas);
    auto& p = d.Puntos;
    e.Vuelca_Puntos(p.NPuntos, p.PtoNum, p.PtoX, p.PtoY, p.PtoZ, p.PtoCod, p.PtoTxt, p.PtoCapa);
    e.Vuelca_Polis(d.Polilineas.NPol, d.Polilineas.Poli_Datos);
    return d;
}

} // namespace qlm
