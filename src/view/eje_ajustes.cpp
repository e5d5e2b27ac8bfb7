#include "view/eje_ajustes.h"

#include "core/dibujo_datos1.h"
#include "core/error_vb.h"
#include "core/estado.h"
#include "core/numeros_texto.h"
#include "platform/ajustes.h"
#include "kernels/eje_calculo.h"
#include "view/eje_estado.h"

#include <cmath>

namespace qlm {

namespace {

const std::array<QString, 4> Claves_Talud = {QStringLiteral("Talud Terraplen Iz H/V"),
                                             QStringLiteral("Talud desmonte Iz H/V"),
                                             QStringLiteral("Talud Terraplen Dc H/V"),
                                             QStringLiteral("Talud desmonte Dc H/V")};
const std::array<QString, 4> Taludes_Defecto = {QStringLiteral("2/1"), QStringLiteral("1/2"), QStringLiteral("2/1"),
                                                QStringLiteral("1/2")};
constexpr double Intervalo_Defecto = 20;

QString lee_eje(const QString& clave, const QVariant& defecto) {
    return Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, clave, defecto);
}

// Reads the settings from the store. Strict: a value that is not a number raises error 13 (the
// load reports it); otherwise it takes the default.
struct Lector_Almacen {
    bool estricto = true;
    double num(const QString& clave, double defecto) const {
        const QString t = lee_eje(clave, defecto);
        if (estricto) return Eje_Valor_Texto(t);
        bool ok = false;
        const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        return ok ? v : defecto;
    }
    int32_t color(const QString& clave, int32_t defecto) const { return int32_t(std::lround(num(clave, defecto))); }
    QString bandera(const QString& clave) const { return lee_eje(clave, 1); }
};

// The numbers held in a slot are written back as the text of a whole number when they are one.
QString texto_numero(double v) { return Texto_General(v); }

// The DATOS1 drawing when the work has one (nothing is created).
const Dibujo* datos1_existente() {
    const int32_t n = std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior());
    for (int32_t i = 1; i <= n; ++i)
        if (Doc.Dibujos.Datos()[size_t(i)].Tipo == tipos::Datos1) return &Doc.Dibujos.Datos()[size_t(i)];
    return nullptr;
}

const Texto_Datos* ranura_existente(const Dibujo* d, int32_t n) {
    if (!d || n > d->Textos.Texto_Datos.Limite_Superior()) return nullptr;
    return &d->Textos.Texto_Datos.Datos()[size_t(n)];
}

// The sixteen axis settings taken from the work's slots.
void desde_ranuras(Eje_Ajustes_Datos& a, const Texto_Datos& t105, const Texto_Datos& t106, const Texto_Datos& t107,
                   const Texto_Datos& t108, const Texto_Datos& t109) {
    a.PK_Origen = t105.X;
    a.Intervalo = t105.Y;
    a.Ancho_Izq = t106.X;
    a.Ancho_Drc = t106.Y2;
    a.Desplado_Izqu = t107.X;
    a.Desplado_Dcha = t107.Y2;
    a.Dibujar_Trans = texto_numero(t108.X);
    a.Etiq_Tras = texto_numero(t108.Y);
    a.Etiq_Vert = texto_numero(t108.X2);
    a.Altura = t108.Y3;
    a.Altura_Esp = t108.Y2;
    a.Etiq_Esp = texto_numero(t108.X3);
    a.Color_Eje = int32_t(std::lround(t109.X));
    a.Color_Espec = int32_t(std::lround(t109.Y));
    a.Colro_Texto = int32_t(std::lround(t109.X2));
    a.Colro_Tex_ESp = int32_t(std::lround(t109.Y2));
}

// The settings of the store, with the load's defaults.
void desde_almacen(Eje_Ajustes_Datos& a, const Lector_Almacen& l) {
    a.Cr_Ancho_Izqu = l.num(QStringLiteral("Cr_Ancho Izqu"), 0);
    a.Cr_Ancho_Dcha = l.num(QStringLiteral("Cr_Ancho Dcha"), 0);
    a.PK_Origen = l.num(QStringLiteral("PK Origen"), 0);
    a.Intervalo = l.num(QStringLiteral("Intervalo"), Intervalo_Defecto);
    a.Altura = l.num(QStringLiteral("Altura"), 1);
    a.Ancho_Izq = l.num(QStringLiteral("Ancho Izq"), 30);
    a.Ancho_Drc = l.num(QStringLiteral("Ancho Drc"), 30);
    a.Desplado_Dcha = l.num(QStringLiteral("Desplado_Dcha"), 3);
    a.Desplado_Izqu = l.num(QStringLiteral("Desplado_Izqu"), 3);
    a.Dibujar_Trans = l.bandera(QStringLiteral("Dibujar Trans"));
    a.Etiq_Tras = l.bandera(QStringLiteral("Etiq Tras"));
    a.Etiq_Vert = l.bandera(QStringLiteral("Etiq Vert"));
    a.Altura_Esp = l.num(QStringLiteral("Altura Esp"), 1);
    a.Etiq_Esp = l.bandera(QStringLiteral("Etiq Esp"));
    a.Color_Eje = l.color(QStringLiteral("Color Eje"), 65280);
    a.Color_Espec = l.color(QStringLiteral("Color Espec"), 65535);
    a.Colro_Texto = l.color(QStringLiteral("Colro Texto"), 65535);
    a.Colro_Tex_ESp = l.color(QStringLiteral("Colro Tex ESp"), 255);
    // A station interval of 0 or less would stop (or never end) the station loops.
    if (!(a.Intervalo > 0)) a.Intervalo = Intervalo_Defecto;
}

// A work without axis settings of its own receives the store's in its slots, read into `a`.
void almacen_a_obra(Eje_Ajustes_Datos& a) {
    const Lector_Almacen l;
    desde_almacen(a, l);
    if (a.Ancho_Izq == 0) a.Ancho_Izq = 20;
    if (a.Ancho_Drc == 0) a.Ancho_Drc = 20;
    Ranuras_Geometria_Escribe(a);
    Ranuras_Dibujo_Escribe(a);
}

// The settings the load gives, into `a`: the work's own when it holds them; else the store's as a
// work without its own receives them (a width of 0 as 20). Neither the work nor the store is
// written, so that opening a work leaves the store as the user last set it, and the next new work
// takes the user's values, not those of a work merely opened before. `estricto`: a store value
// that is not a number raises error 13, as the load reports it.
void lee_ajustes(Eje_Ajustes_Datos& a, bool estricto) {
    const Dibujo* d = datos1_existente();
    const Texto_Datos* t105 = ranura_existente(d, 105);
    const Texto_Datos* t109 = ranura_existente(d, 109);
    const bool propios = t105 && t109 && t105->Y > 0;
    desde_almacen(a, Lector_Almacen{estricto && !propios});
    if (propios) {
        desde_ranuras(a, *t105, *ranura_existente(d, 106), *ranura_existente(d, 107), *ranura_existente(d, 108), *t109);
        if (!(a.Intervalo > 0)) a.Intervalo = Intervalo_Defecto;
        return;
    }
    if (a.Ancho_Izq == 0) a.Ancho_Izq = 20;
    if (a.Ancho_Drc == 0) a.Ancho_Drc = 20;
}

// The load of the slopes and the axis settings. `obra`: the work takes part (the DATOS1 drawing
// made when missing, a work without settings of its own given the store's); otherwise nothing of
// the work is written and the settings are those the full load would give.
void carga(bool obra) {
    Guarda_Procedimiento(QStringLiteral("Clo_Propiedades_Taludes"), [obra] {
        if (obra) Dibujo_DATOS1(QString());
        const Dibujo* d = datos1_existente();
        Obra_Taludes_Datos& o = Eje_Estado.Obra_Taludes;
        std::array<QString, 4> t;
        bool vacio = false;
        for (int k = 0; k < 4; ++k) {
            const Texto_Datos* r = ranura_existente(d, 100 + k);
            t[size_t(k)] = r ? r->Texto : QString();
            vacio = vacio || t[size_t(k)].isEmpty();
        }
        for (int k = 0; k < 4; ++k)
            if (vacio || t[size_t(k)].size() < 3) t[size_t(k)] = Taludes_Defecto[size_t(k)];
        for (int k = 0; k < 4; ++k) {
            Talud_Obra& s = o.Talud[size_t(k)];
            s.Texto = t[size_t(k)];
            const double r = Talud_Razon(s.Texto);
            if (r != s.Razon) Eje_Estado.Obra_Calculada = 0;
            s.Razon = r;
            s.Texto_Seccion = s.Texto;
            s.Paso_H = 1;
            s.Paso_V = r;
        }
        if (obra) Ajustes_Eje_A_Obra();
        lee_ajustes(Eje_Estado.Eje_Ajustes, true);
    });
}

} // namespace

double Talud_Razon(const QString& texto) {
    const qsizetype barra = texto.indexOf(u'/');
    if (texto.size() > 2 && barra >= 0) {
        const double H = Val_Punto(QStringView(texto).left(barra)), V = Val_Punto(QStringView(texto).mid(barra + 1));
        if (!(H > 0 && V > 0)) return -1;
    }
    double H = 0, V = 0;
    return HV(texto, 0, H, V);
}

Texto_Datos& Ranura_DATOS1(int32_t n) {
    const int32_t k = Dibujos_Estado.Indice_DATOS1;
    const bool listo = k >= 1 && k <= std::min(Doc.NDibujos, Doc.Dibujos.Limite_Superior()) &&
                       Doc.Dibujos.Datos()[size_t(k)].Tipo == tipos::Datos1 &&
                       Doc.Dibujos.Datos()[size_t(k)].Textos.Texto_Datos.Limite_Superior() >= 1000;
    if (!listo) Dibujo_DATOS1(QString());
    return Doc.Dibujos[Dibujos_Estado.Indice_DATOS1].Textos.Texto_Datos[n];
}

const Texto_Datos* Ranura_DATOS1_Existente(int32_t n) { return n >= 0 ? ranura_existente(datos1_existente(), n) : nullptr; }

bool Obra_Con_Ajustes() {
    const Texto_Datos* t = ranura_existente(datos1_existente(), 105);
    return t && t->Y > 0;
}

void Ajuste_Eje_Guarda(const QString& clave, const QVariant& valor) {
    Ajuste_Guarda(Grupo_Quiloma, Sub_Clotoide, clave, valor);
}

void Ranuras_Geometria_Escribe(const Eje_Ajustes_Datos& a) {
    Texto_Datos& t105 = Ranura_DATOS1(105);
    t105.X = a.PK_Origen;
    t105.Y = a.Intervalo;
    Texto_Datos& t106 = Ranura_DATOS1(106);
    t106.X = a.Ancho_Izq;
    t106.Y2 = a.Ancho_Drc;
}

void Ranuras_Desplazadas_Escribe(const Eje_Ajustes_Datos& a) {
    Texto_Datos& t107 = Ranura_DATOS1(107);
    t107.X = a.Desplado_Izqu;
    t107.Y2 = a.Desplado_Dcha;
}

void Ranuras_Dibujo_Escribe(const Eje_Ajustes_Datos& a) {
    Texto_Datos& t108 = Ranura_DATOS1(108);
    t108.X = Eje_Valor_Texto(a.Dibujar_Trans);
    t108.Y = Eje_Valor_Texto(a.Etiq_Tras);
    t108.X2 = Eje_Valor_Texto(a.Etiq_Vert);
    t108.Y3 = a.Altura;
    t108.Y2 = a.Altura_Esp;
    t108.X3 = Eje_Valor_Texto(a.Etiq_Esp);
    Texto_Datos& t109 = Ranura_DATOS1(109);
    t109.X = a.Color_Eje;
    t109.Y = a.Color_Espec;
    t109.X2 = a.Colro_Texto;
    t109.Y2 = a.Colro_Tex_ESp;
    Ranuras_Desplazadas_Escribe(a);
    Ranura_DATOS1(105).Y = a.Intervalo;
}

void Ajustes_Eje_Almacena(const Eje_Ajustes_Datos& a) {
    Ajustes_Lote lote;
    Ajuste_Eje_Guarda(QStringLiteral("PK Origen"), a.PK_Origen);
    Ajuste_Eje_Guarda(QStringLiteral("Intervalo"), a.Intervalo);
    Ajuste_Eje_Guarda(QStringLiteral("Ancho Izq"), a.Ancho_Izq);
    Ajuste_Eje_Guarda(QStringLiteral("Ancho Drc"), a.Ancho_Drc);
    Ajuste_Eje_Guarda(QStringLiteral("Desplado_Dcha"), a.Desplado_Dcha);
    Ajuste_Eje_Guarda(QStringLiteral("Desplado_Izqu"), a.Desplado_Izqu);
    Ajuste_Eje_Guarda(QStringLiteral("Dibujar Trans"), a.Dibujar_Trans);
    Ajuste_Eje_Guarda(QStringLiteral("Etiq Tras"), a.Etiq_Tras);
    Ajuste_Eje_Guarda(QStringLiteral("Etiq Esp"), a.Etiq_Esp);
    Ajuste_Eje_Guarda(QStringLiteral("Etiq Vert"), a.Etiq_Vert);
    Ajuste_Eje_Guarda(QStringLiteral("Altura"), a.Altura);
    Ajuste_Eje_Guarda(QStringLiteral("Altura Esp"), a.Altura_Esp);
    Ajuste_Eje_Guarda(QStringLiteral("Color Eje"), a.Color_Eje);
    Ajuste_Eje_Guarda(QStringLiteral("Color Espec"), a.Color_Espec);
    Ajuste_Eje_Guarda(QStringLiteral("Colro Texto"), a.Colro_Texto);
    Ajuste_Eje_Guarda(QStringLiteral("Colro Tex ESp"), a.Colro_Tex_ESp);
}

void Ajustes_Eje_A_Obra() {
    if (Obra_Con_Ajustes()) return;
    Eje_Ajustes_Datos a;
    almacen_a_obra(a);
}

void Clo_Propiedades_Taludes() { carga(true); }

void Clo_Propiedades_Taludes_Lee() { carga(false); }

Eje_Ajustes_Datos Eje_Ajustes_Vigentes() {
    Eje_Ajustes_Datos a;
    lee_ajustes(a, false);
    return a;
}

int32_t Transv_P_Sing_Lee() {
    if (const Texto_Datos* t = ranura_existente(datos1_existente(), Ranura_Peralte); t && t->X == -1) return t->Capa;
    return int32_t(std::lround(Val_Punto(lee_eje(QStringLiteral("Transv_P_Sing"), 1))));
}

int32_t Obra_Tipo_Acuerdo_Lee() { return int32_t(std::lround(Val_Punto(lee_eje(QStringLiteral("Tipo"), 1)))); }

} // namespace qlm
