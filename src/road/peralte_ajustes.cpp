/*
 * Loads the superelevation settings into the shared Peralte_Ajustes, taking them whole either from
 * the work's own slot or from the settings store, then caps the superelevation and lets the
 * typical section's crown prevail. A live Peralte_Ajustes_Fijos short-circuits that load with the
 * copy it holds. Peralte_Ranura_Escribe is the counterpart that fills the slot, and its field
 * layout must match the one the load reads.
 */
#include "road/peralte_ajustes.h"

#include "core/error_vb.h"
#include "platform/ajustes.h"
#include "road/bombeo.h"
#include "view/eje_ajustes.h"
#include "kernels/eje_calculo.h"

#include <cmath>

namespace qlm {

namespace {

double lee_peralte(const QString& clave, const QVariant& defecto) {
    return Eje_Valor_Texto(Ajuste_Lee(Grupo_Quiloma, Sub_Clotoide, clave, defecto));
}

int32_t entero_peralte(double v) {
    const double r = std::nearbyint(v);
    if (!(std::fabs(r) <= 2147483647.0)) Lanza_Desbordamiento();
    return int32_t(r);
}

} // namespace

void Clo_Propiedades_Peralte(int16_t& modo) {
    (void)modo;
    // Tested before anything is read; the shared settings are still assigned, so changes made to
    // them inside the scope are undone by the next load.
    if (Peralte_Ajustes_Fijados) {
        Peralte_Ajustes = *Peralte_Ajustes_Fijados;
        return;
    }
    Guarda_Procedimiento(QStringLiteral("Clo_Propiedades_Peralte"), [] {
        auto& a = Peralte_Ajustes;
        const Texto_Datos* propios = Ranura_DATOS1_Existente(Ranura_Peralte);
        // The slot counts only when it exists and X is -1; otherwise not one of its fields is
        // used.
        if (propios && propios->X == -1) {
            const Texto_Datos& t = *propios;
            a.Peralte_SiNo = entero_peralte(t.Altura);
            // Signs are dropped, so a stored -8 loads as 8.
            a.Peralte = std::fabs(t.Y);
            a.Bombeo = std::fabs(t.X2);
            a.Sobreancho = std::fabs(t.Y2);
            a.Trancision = t.X3;
            a.Sobreancho_Dbl = entero_peralte(t.Y3);
            a.Transv_P_Sing = t.Capa;
            a.Desbroce = t.Ancla_Y;
        } else {
            // Every setting from the store, the switch too: what the work open before left in
            // memory is not this work's.
            const Peralte_Ajustes_Datos d = Peralte_Ajustes_Defecto();
            a.Peralte_SiNo = entero_peralte(lee_peralte(QStringLiteral("Peralte_SiNo"), d.Peralte_SiNo));
            a.Peralte = lee_peralte(QStringLiteral("Peralte"), d.Peralte);
            a.Bombeo = lee_peralte(QStringLiteral("Bombeo"), d.Bombeo);
            a.Sobreancho = lee_peralte(QStringLiteral("Sobreancho"), d.Sobreancho);
            a.Sobreancho_Dbl = entero_peralte(lee_peralte(QStringLiteral("Sobreancho_Dbl"), d.Sobreancho_Dbl));
            a.Trancision = lee_peralte(QStringLiteral("Trancision"), d.Trancision);
            a.Transv_P_Sing = entero_peralte(lee_peralte(QStringLiteral("Transv_P_Sing"), d.Transv_P_Sing));
            a.Desbroce = Desbroce_Obra();
        }
        // Applies to both sources: 20 becomes 15, while 8 stays.
        if (a.Peralte > Peralte_Maximo) a.Peralte = Peralte_Maximo;
        // The sections are drawn with the typical section's crown: a crown kept in the work or
        // the store (as works saved before carry) is not the one they are built with.
        double bombeo = 0;
        QString seccion;
        // The crown already loaded stands when the typical section gives none.
        if (Bombeo_Seccion_Tipo(bombeo, seccion)) a.Bombeo = bombeo;
    });
}

// Reads the slot or the store directly and leaves Peralte_Ajustes untouched, so it may be called
// in the middle of a load.
double Desbroce_Obra() {
    const Texto_Datos* t = Ranura_DATOS1_Existente(Ranura_Peralte);
    return t && t->X == -1 ? t->Ancla_Y : lee_peralte(QStringLiteral("Desbroce"), Peralte_Ajustes_Defecto().Desbroce);
}

Peralte_Ajustes_Datos Peralte_Ajustes_Defecto() {
    Peralte_Ajustes_Datos a;
    a.Peralte_SiNo = 1;
    a.Peralte = 8;
    a.Bombeo = 2;
    a.Sobreancho = 1.5;
    a.Sobreancho_Dbl = 0;
    a.Trancision = 30;
    a.Transv_P_Sing = 1;
    a.Desbroce = 0.30;
    return a;
}

void Clo_Propiedades_Peralte() {
    int16_t modo = -1;
    Clo_Propiedades_Peralte(modo);
}

Peralte_Ajustes_Datos Peralte_Ajustes_Carga() {
    Clo_Propiedades_Peralte();
    return Peralte_Ajustes;
}

// The outer scope's settings are saved first. The reset is needed because a moved-from optional
// still counts as holding a value, and the load would then return early instead of reading afresh.
Peralte_Ajustes_Fijos::Peralte_Ajustes_Fijos() : previos_(std::move(Peralte_Ajustes_Fijados)) {
    Peralte_Ajustes_Fijados.reset();
    Peralte_Ajustes_Fijados = Peralte_Ajustes_Carga();
}

// Gives the outer scope its settings back, or leaves none held when this was the outermost, so
// scopes must end in reverse order of creation.
Peralte_Ajustes_Fijos::~Peralte_Ajustes_Fijos() { Peralte_Ajustes_Fijados = std::move(previos_); }

void Peralte_Ranura_Escribe(const Peralte_Ajustes_Datos& a) {
    Texto_Datos& t = Ranura_DATOS1(Ranura_Peralte);
    // This mark makes later loads take the slot instead of the store.
    t.X = -1;
    t.Y = a.Peralte;
    t.X2 = a.Bombeo;
    t.Y2 = a.Sobreancho;
    t.X3 = a.Trancision;
    t.Y3 = a.Sobreancho_Dbl;
    t.Altura = a.Peralte_SiNo;
    t.Capa = int16_t(a.Transv_P_Sing);
    t.Ancla_Y = a.Desbroce;
}

} // namespace qlm
